-- The little brass key of the press's cover, as the item close-up shows it: a speck of glue
-- still on its bow.
local fs = require "kit.props.frameshop"

return {
  name = "little_key",
  children = {
    fs.littleKey { scale = { 2.4, 2.4, 2.4 }, rotation = { 0, 25, 20 } },
  },
}
