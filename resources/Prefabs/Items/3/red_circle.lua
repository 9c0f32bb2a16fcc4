-- The sorter's red circle, as the item close-up shows it: a painted wooden disc with a hole in
-- its middle, turned a little to the light.
local playroom = require "kit.props.playroom"

return {
  name = "red_circle",
  children = {
    playroom.piece { kind = "circle", size = 1.5, depth = 0.4, rotation = { 12, 25, 0 },
                     position = { 0, 0.75, 0 } },
  },
}
