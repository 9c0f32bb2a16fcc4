-- The gallery key, as the item close-up shows it: lying across, its Saturn bow to the left.
local planets = require "kit.props.planets"

return {
  name = "gallery_key",
  children = {
    planets.key { size = 1.4, rotation = { -20, 10, 0 }, position = { -1.0, 0, 0 } },
  },
}
