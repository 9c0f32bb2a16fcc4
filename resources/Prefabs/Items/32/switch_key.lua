-- The switch box's key as the item close-up shows it: small and brass, her mark on its bow.
local belfry = require "kit.props.belfry"

return {
  name = "switch_key",
  children = {
    belfry.switchKey { scale = { 1.6, 1.6, 1.6 }, position = { 0, 0, 0 },
                       rotation = { 0, 0, -30 } },
  },
}
