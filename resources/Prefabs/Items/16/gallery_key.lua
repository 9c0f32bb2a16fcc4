-- The gallery key, as the item close-up shows it: its bow of the four suits, turned a little.
local cardroom = require "kit.props.cardroom"

return {
  name = "gallery_key",
  children = {
    cardroom.galleryKey { size = 1.8, rotation = { 0, 15, 30 }, position = { 0.2, 0, 0 } },
  },
}
