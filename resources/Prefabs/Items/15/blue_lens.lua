-- The blue lens, as the item close-up shows it: its brass ring and tab, turned to the light.
local rs = require "kit.props.restorer"

return {
  name = "blue_lens",
  children = {
    rs.lensModel { colour = "blue", radius = 0.8, lit = true, rotation = { -10, 25, 0 } },
  },
}
