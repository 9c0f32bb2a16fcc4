-- The punch card from her box on the top shelf, as the item close-up shows it: face on, its
-- pinhole at the top right and its seven holes over the printed grid.
local archive = require "kit.props.archive"

return {
  name = "punch_card_right",
  children = {
    archive.card { holes = archive.cards.right, pin = "right", position = { 0, 0.22, 0 },
                   scale = { 0.45, 0.45, 0.45 } },
  },
}
