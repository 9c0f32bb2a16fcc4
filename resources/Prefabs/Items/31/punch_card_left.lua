-- The sorter's punch card, as the item close-up shows it: face on, its pinhole at the top left
-- and its seven holes over the printed grid.
local archive = require "kit.props.archive"

return {
  name = "punch_card_left",
  children = {
    archive.card { holes = archive.cards.left, pin = "left", position = { 0, 0.22, 0 },
                   scale = { 0.45, 0.45, 0.45 } },
  },
}
