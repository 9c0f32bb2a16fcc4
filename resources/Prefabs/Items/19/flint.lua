-- The flint and steel from the falcon jar, as the item close-up shows it: the striker's curve
-- toward the light, the flint resting in it.
local exhibits = require "kit.props.tomb_exhibits"

return {
  name = "flint",
  children = {
    exhibits.flint { size = 1.6, rotation = { -60, 30, 0 }, position = { -0.3, -0.2, 0 } },
  },
}
