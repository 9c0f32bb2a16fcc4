-- The stair key from the dial cabinet's drawer: iron, a bird on the ring of its bow.
local aviary = require "kit.props.aviary"

return {
  name = "stair_key",
  children = {
    aviary.key { name = "Model", size = 1.3, position = { 0, 0.2, 0 },
                 rotation = { -15, 20, -25 } },
  },
}
