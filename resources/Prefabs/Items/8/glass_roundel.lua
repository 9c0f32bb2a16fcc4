-- The glass roundel from the kiln, her mark set in its middle, as the item close-up shows it.
local gl = require "kit.props.glaziers"

return {
  name = "glass_roundel",
  children = {
    { name = "Turn", rotation = { 0, 0, 0 }, children = {
      gl.roundel { size = 1.6, position = { 0, 0, 0 } } } },
  },
}
