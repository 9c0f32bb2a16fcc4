-- The keeper's oil can, empty, as the item close-up shows it: brass, its spout up and out.
local lighthouse = require "kit.props.lighthouse"

return {
  name = "oil_can_empty",
  children = {
    lighthouse.oilCan { size = 1.9, position = { -0.3, -1.1, 0 }, rotation = { 0, 20, 0 } },
  },
}
