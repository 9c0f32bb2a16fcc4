-- The bird stamp, as the item close-up shows it: standing up, a little turned to the light.
local po = require "kit.props.postoffice"

return {
  name = "bird_stamp",
  children = {
    po.stamp { size = 1.7, rotation = { 0, 15, -8 }, position = { 0, 0.1, 0 } },
  },
}
