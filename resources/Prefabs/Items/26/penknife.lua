-- The captain's penknife, open, as the item close-up shows it: turned to show its blade.
local cabin = require "kit.props.cabin"

return {
  name = "penknife",
  children = {
    cabin.penknife { size = 1.6, rotation = { -60, 20, 0 }, position = { 0.1, 0, 0 } },
  },
}
