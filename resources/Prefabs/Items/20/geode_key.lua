-- The little brass key from the geode's hollow, as the item close-up shows it: standing on its
-- bow, turned to the light.
local minerals = require "kit.props.minerals"

return {
  name = "geode_key",
  children = {
    minerals.key { size = 2.4, rotation = { 0, 20, 70 }, position = { 0, 0, 0 } },
  },
}
