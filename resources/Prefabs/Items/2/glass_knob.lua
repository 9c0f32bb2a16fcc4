-- The bedroom door's glass knob, as the item close-up shows it: lying a little tilted on its
-- side, its facets to the light and the square socket of its brass collar in view.
local doors = require "kit.props.doors"
local palettes = require "kit.palettes"

return {
  name = "glass_knob",
  children = {
    doors.glassKnob { palette = palettes.bedroom, size = 1.9, position = { -0.75, 0, 0 },
                      rotation = { 20, -35, -80 } },
  },
}
