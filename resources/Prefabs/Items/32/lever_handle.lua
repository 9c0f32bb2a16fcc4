-- The stair lever's handle, out of its socket: an iron bar with a round grip.
local belfry = require "kit.props.belfry"

return {
  name = "lever_handle",
  children = {
    belfry.handle { scale = { 1.5, 1.5, 1.5 }, position = { 0, 0, 0 }, rotation = { 20, 50, 30 } },
  },
}
