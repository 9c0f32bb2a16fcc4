-- The scoreboard's key, as the item close-up shows it: its heart bow turned to the light.
local cardroom = require "kit.props.cardroom"

return {
  name = "scoreboard_key",
  children = {
    cardroom.scoreboardKey { size = 2.4, rotation = { 0, 15, 30 }, position = { 0.1, 0, 0 } },
  },
}
