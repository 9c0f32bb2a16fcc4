-- The winding crank, as the item close-up shows it: its socket toward the viewer's left, the
-- turned knob standing up toward the light.
local clockroom = require "kit.props.clockroom"

return {
  name = "winding_crank",
  children = {
    clockroom.crank { size = 1.5, position = { -0.75, 0.1, 0 }, rotation = { -35, 20, 15 } },
  },
}
