-- Her tracing from under the chart table's glass, as the item close-up shows it: loosely
-- rolled, the pencil line showing through and her mark in the corner.
local chart = require "kit.props.chartroom"

return {
  name = "tracing",
  children = {
    chart.tracingRoll { rotation = { -20, 15, 10 }, position = { 0, 0.2, 0 },
                        scale = { 1.3, 1.3, 1.3 } },
  },
}
