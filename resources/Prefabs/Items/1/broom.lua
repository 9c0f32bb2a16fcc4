-- The broom from beside the garden door, as the item close-up shows it: upright, a little
-- tilted, its middle on the turntable.
local kitchen = require "kit.props.kitchen"

local length = 9.5
local scale = 0.21

return {
  name = "broom",
  children = {
    {
      name = "Upright", position = { 0, 0.6, 0 }, rotation = { 0, 20, 14 },
      scale = { scale, scale, scale },
      children = { kitchen.broom { position = { 0, -length / 2, 0 }, size = length } },
    },
  },
}
