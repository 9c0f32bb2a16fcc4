-- The cook's recipe card, as the item close-up shows it: five pots laid out as the burners,
-- three over two, the flames under each; a grease stain over two of them.
local galley = require "kit.props.galley"

return {
  name = "recipe_card",
  children = {
    galley.card { size = 2.3, flames = { 3, 5, 2, 4, 1 }, smudged = { 2, 5 },
                  position = { 0, 0, 0 }, rotation = { 0, 0, 0 } },
  },
}
