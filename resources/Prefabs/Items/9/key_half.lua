-- The crest's right half, the great key's side, as the item close-up shows it.
local ls = require "kit.props.locksmith"

return {
  name = "key_half",
  children = {
    ls.crestHalf { side = "key", size = 2.6, position = { -0.55, 0, 0 }, rotation = { 0, 0, 0 } },
  },
}
