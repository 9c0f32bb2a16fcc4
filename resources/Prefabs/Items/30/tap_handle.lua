-- The tap's handle: a four-spoked brass wheel with its square socket.
local greenhouse = require "kit.props.greenhouse"

return {
  name = "tap_handle",
  children = {
    greenhouse.tapHandle { size = 2.4, rotation = { -30, 25, 0 } },
  },
}
