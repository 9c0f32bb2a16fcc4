-- The back door's key from the chess table's drawer, its bow a knight's head.
local cafe = require "kit.props.chesscafe"

return {
  name = "back_door_key",
  children = {
    cafe.key { size = 1.9, position = { -0.2, 0.1, 0 }, rotation = { -20, 20, 25 } },
  },
}
