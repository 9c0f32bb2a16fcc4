-- The ship's deck key, as the item close-up shows it: its anchor bow and red tag to the light.
local cabin = require "kit.props.cabin"

return {
  name = "deck_key",
  children = {
    cabin.deckKey { size = 1.4, rotation = { -75, 15, 0 }, position = { 0.3, 0, 0 } },
  },
}
