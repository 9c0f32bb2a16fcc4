-- The gallery gate's bronze key, its scarab bow up, turned to the light.
local exhibits = require "kit.props.tomb_exhibits"

return {
  name = "gate_key",
  children = {
    exhibits.key { size = 1.4, rotation = { 0, 0, 35 }, position = { 0.1, 0, 0 } },
  },
}
