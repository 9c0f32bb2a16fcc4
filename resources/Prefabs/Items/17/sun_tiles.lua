-- The sun tiles, as the item close-up shows them: the stack tipped toward the light.
local planets = require "kit.props.planets"

return {
  name = "sun_tiles",
  children = {
    planets.sunTiles { scale = { 2.2, 2.2, 2.2 }, rotation = { -50, -20, 0 },
                       position = { 0, -0.4, 0 } },
  },
}
