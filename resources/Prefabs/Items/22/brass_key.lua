-- The captain's locker key from the sextant case, as the item close-up shows it: a small brass
-- key with a round bow, on a slant.
local chart = require "kit.props.chartroom"

return {
  name = "brass_key",
  children = {
    chart.brassKey { size = 2.6, rotation = { 0, 20, 30 }, position = { 0, 0, 0 } },
  },
}
