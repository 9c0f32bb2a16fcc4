-- The sorter's yellow triangle, as the item close-up shows it: a wooden wedge with rounded
-- corners, as Jack held it.
local playroom = require "kit.props.playroom"

return {
  name = "yellow_triangle",
  children = {
    playroom.piece { kind = "triangle", size = 1.6, depth = 0.45, rotation = { 10, -25, 0 },
                     position = { 0, 0.75, 0 } },
  },
}
