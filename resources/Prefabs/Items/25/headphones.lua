-- The operator's headphones, as the item close-up shows them: the band up, the cups turned a
-- little toward the light, the red cord hanging with its plug.
local radio = require "kit.props.radio"

return {
  name = "headphones",
  children = {
    radio.headphones { size = 1.5, rotation = { 10, 25, 0 }, position = { 0, -0.2, 0 } },
  },
}
