-- The screwdriver, as the item close-up shows it: lying a little tilted, its red handle near.
local ls = require "kit.props.lampshop"

return {
  name = "screwdriver",
  children = {
    ls.screwdriver { size = 1.5, rotation = { 10, 20, 28 }, position = { 0.6, 0, 0 } },
  },
}
