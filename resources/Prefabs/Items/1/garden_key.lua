-- The garden door's key, as the item close-up shows it: standing on its tip, turned to the
-- light, with its red ribbon.
local kitchen = require "kit.props.kitchen"

return {
  name = "garden_key",
  children = {
    kitchen.key { size = 1.55, rotation = { 0, 18, 58 }, position = { 0.05, 0.65, 0 } },
  },
}
