-- The shutter's crank handle, as the item close-up shows it.
local po = require "kit.props.postoffice"

return {
  name = "crank_handle",
  children = {
    -- Turned about its own middle, so that it sits in the middle of the close-up.
    { name = "Turn", rotation = { 0, 120, 0 }, children = {
      po.crankHandle { size = 1.2, position = { 0, -0.6, -0.8 } } } },
  },
}
