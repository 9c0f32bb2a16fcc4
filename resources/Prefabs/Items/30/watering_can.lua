-- Her watering can, empty: green paint, brass bands and a brass rose on its long spout.
local greenhouse = require "kit.props.greenhouse"

return {
  name = "watering_can",
  children = {
    greenhouse.wateringCan { size = 1.3, position = { 0.3, -1.1, 0 }, rotation = { 0, -70, 0 } },
  },
}
