-- The glazier's tongs, as the item close-up shows them.
local gl = require "kit.props.glaziers"

return {
  name = "tongs",
  children = {
    -- Laid across the close-up, jaws to the right, turned a little toward the viewer.
    { name = "Turn", rotation = { 20, 0, 18 }, children = {
      gl.tongs { size = 2.6, position = { 0, 0, 0 } } } },
  },
}
