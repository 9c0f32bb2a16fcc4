-- The power lever's handle, as the item close-up shows it: tilted up, its brass ferrule toward
-- the light.
local el = require "kit.props.electric"

return {
  name = "lever_handle",
  children = {
    el.leverHandle { size = 1.8, rotation = { 10, 30, 35 }, position = { 0.1, 0, 0 } },
  },
}
