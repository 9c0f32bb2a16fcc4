-- The brass card, as the item close-up shows it: upright, its heart and diamond to the front.
local cardroom = require "kit.props.cardroom"

return {
  name = "brass_card",
  children = {
    cardroom.brassCard { size = 3.2, rotation = { 0, 20, -8 }, position = { 0, 0, 0 } },
  },
}
