-- The grease cloth from the water cask, as the item close-up shows it: a blue-checked rag.
local galley = require "kit.props.galley"

return {
  name = "grease_cloth",
  children = {
    galley.cloth { size = 2.2, position = { 0, 0, 0 }, rotation = { 10, 20, -8 } },
  },
}
