-- The crest's left half, the lion's head, as the item close-up shows it.
local ls = require "kit.props.locksmith"

return {
  name = "lion_half",
  children = {
    ls.crestHalf { side = "lion", size = 2.6, position = { 0.55, 0, 0 }, rotation = { 0, 0, 0 } },
  },
}
