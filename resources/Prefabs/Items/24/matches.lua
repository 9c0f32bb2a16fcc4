-- The cook's matches from the bread bin, as the item close-up shows it: a red box, its strip
-- and a flame on its label, tilted to the light.
local galley = require "kit.props.galley"

return {
  name = "matches",
  children = {
    galley.matchbox { size = 2.6, position = { 0, -0.3, 0 }, rotation = { -35, 25, 0 } },
  },
}
