-- The UV lamp's tube, as the item close-up shows it: violet glass between two steel caps, held
-- on a slant.
local minerals = require "kit.props.minerals"

return {
  name = "uv_tube",
  children = {
    minerals.tube { size = 2.8, rotation = { 0, 25, 30 }, position = { 0, 0, 0 } },
  },
}
