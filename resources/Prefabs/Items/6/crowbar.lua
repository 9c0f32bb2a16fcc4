-- The crowbar from the attic's tool rail, as the item close-up shows it: leaning, its hook at
-- the top, its middle on the turntable.
local attic = require "kit.props.attic"

local length = 3.2
local scale = 0.55

return {
  name = "crowbar",
  children = {
    {
      name = "Leaning", position = { 0, 0.1, 0 }, rotation = { 0, 15, -28 },
      scale = { scale, scale, scale },
      children = { attic.crowbar { position = { 0, length / 2, 0 }, length = length } },
    },
  },
}
