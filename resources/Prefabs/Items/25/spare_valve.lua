-- The spare valve from the chest's drawer, as the item close-up shows it: standing on its pins,
-- tipped toward the light.
local radio = require "kit.props.radio"

return {
  name = "spare_valve",
  children = {
    radio.valve { size = 1.6, rotation = { 0, 20, 15 }, position = { 0, -1.2, 0 } },
  },
}
