-- The companionway key from the chart table's drawer, as the item close-up shows it: long and
-- dark, its brass bow cut as a ship's wheel.
local chart = require "kit.props.chartroom"

return {
  name = "companion_key",
  children = {
    chart.companionKey { size = 3.0, rotation = { 0, 20, 30 }, position = { 0, 0, 0 } },
  },
}
