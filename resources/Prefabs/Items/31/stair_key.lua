-- The stair door's key, as the item close-up shows it: standing on its bit, its bow (her mark,
-- a cog round a star) toward the light.
local archive = require "kit.props.archive"

return {
  name = "stair_key",
  children = {
    archive.stairKey { size = 0.9, position = { 0, -0.3, 0 }, rotation = { 0, 20, -20 } },
  },
}
