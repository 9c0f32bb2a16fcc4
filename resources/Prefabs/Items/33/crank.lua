-- The shutter's crank, as the item close-up shows it: its socket to the left, the grip up.
local prismroom = require "kit.props.prismroom"

return {
  name = "crank",
  children = {
    prismroom.crank { position = { 0, 1.2, 0 }, rotation = { 0, 20, -10 },
                      scale = { 1.6, 1.6, 1.6 } },
  },
}
