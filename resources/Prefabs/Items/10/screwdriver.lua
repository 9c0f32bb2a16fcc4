-- The screwdriver, as the item close-up shows it: lying a little tilted, its red handle near.
local ls = require "kit.props.lampshop"

return {
  name = "screwdriver",
  children = {
    ls.screwdriver { size = 1.15, rotation = { 10, 20, 28 }, position = { 0.5, 0, 0 } },
  },
}
