-- The hurricane lantern, as the item close-up shows it: upright, burning, its bail up.
local hold = require "kit.props.hold"

return {
  name = "lantern",
  children = {
    hold.lantern { size = 1.2, lit = true, light = false, rotation = { 10, 25, 0 },
                   position = { 0, -1.5, 0 } },
  },
}
