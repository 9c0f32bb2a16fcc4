-- The shutter's crank handle, as the item close-up shows it.
local po = require "kit.props.postoffice"

return {
  name = "crank_handle",
  children = {
    po.crankHandle { size = 1.2, rotation = { 0, 120, 0 }, position = { 0, -0.6, -0.6 } },
  },
}
