-- The stair door's key: the prism's triangle for its bow, a brass sun in it, the bit to the right.
local prismroom = require "kit.props.prismroom"

return {
  name = "stair_key",
  children = {
    prismroom.key { position = { 0, 1.2, 0 }, rotation = { 0, 0, 15 }, size = 1.4 },
  },
}
