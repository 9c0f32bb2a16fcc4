-- The hatch key, as the item close-up shows it: standing on its bow's cord, turned to the light.
local hold = require "kit.props.hold"

return {
  name = "hatch_key",
  children = {
    hold.hatchKey { size = 1.5, rotation = { 0, 20, -70 }, position = { 0, 0, 0 } },
  },
}
