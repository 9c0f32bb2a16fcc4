-- The keeper's oil can, filled at the tank: oil glints in its mouth.
local lighthouse = require "kit.props.lighthouse"

return {
  name = "oil_can_full",
  children = {
    lighthouse.oilCan { size = 1.9, full = true, position = { -0.3, -1.1, 0 },
                        rotation = { 0, 20, 0 } },
  },
}
