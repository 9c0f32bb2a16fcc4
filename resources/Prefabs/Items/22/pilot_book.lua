-- The pilot book, as the item close-up shows it: open on its harbour plates, each coast drawn
-- from above with its flag under it.
local chart = require "kit.props.chartroom"

return {
  name = "pilot_book",
  children = {
    chart.pilotBook { harbours = chart.harbours, size = 4.0, rotation = { 12, 0, 0 },
                      position = { 0, 0, 0 } },
  },
}
