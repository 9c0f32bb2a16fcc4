-- The cargo hook, as the item close-up shows it: its swivel eye up, the bill to the right.
local hold = require "kit.props.hold"

return {
  name = "cargo_hook",
  children = {
    hold.cargoHook { size = 1.4, rotation = { 0, 20, -10 }, position = { -0.3, 1.4, 0 } },
  },
}
