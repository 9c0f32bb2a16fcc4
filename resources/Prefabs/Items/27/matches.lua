-- The keeper's matches: a blue box, its drawer half out, three red-headed matches in it.
local lighthouse = require "kit.props.lighthouse"

return {
  name = "matches",
  children = {
    lighthouse.matchbox { size = 2.2, position = { 0, -0.4, 0 }, rotation = { 20, 30, 0 } },
  },
}
