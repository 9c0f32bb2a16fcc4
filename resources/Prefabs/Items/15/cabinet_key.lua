-- The cabinet's key, as the item close-up shows it: steel, with its blue tag hanging below.
local rs = require "kit.props.restorer"

return {
  name = "cabinet_key",
  children = {
    rs.key { size = 1.5, rotation = { -10, 20, 0 }, position = { 0.2, 0.3, 0 } },
  },
}
