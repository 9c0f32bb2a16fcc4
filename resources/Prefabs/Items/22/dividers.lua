-- The navigator's brass dividers, as the item close-up shows them: legs a little open.
local chart = require "kit.props.chartroom"

return {
  name = "dividers",
  children = {
    chart.dividers { size = 2.8, rotation = { 0, 20, -20 }, position = { 0, 0, 0 } },
  },
}
