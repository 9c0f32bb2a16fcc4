-- The staff door's key on its tag with her mark, as the item close-up shows it.
local po = require "kit.props.postoffice"

return {
  name = "staff_key",
  children = {
    po.tagKey { size = 1.5, rotation = { -70, 0, 30 }, position = { 0.5, 0.2, 0 } },
  },
}
