-- The watering can, filled at the tap: water glints in its mouth.
local greenhouse = require "kit.props.greenhouse"

return {
  name = "watering_can_full",
  children = {
    greenhouse.wateringCan { size = 1.3, full = true, position = { 0.3, -1.1, 0 },
                             rotation = { 20, -70, 0 } },
  },
}
