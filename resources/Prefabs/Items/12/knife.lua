-- The framer's knife from the mat-cutting table, as the item close-up shows it.
local fs = require "kit.props.frameshop"

return {
  name = "knife",
  children = {
    fs.knife { scale = { 1.6, 1.6, 1.6 }, position = { -0.5, 0, 0 }, rotation = { -70, 0, 25 } },
  },
}
