-- The left piece of the torn manifest, as the item close-up shows it: held up to the light, its
-- torn edges showing where it joins the others.
local hold = require "kit.props.hold"

return {
  name = "manifest_left",
  children = {
    hold.manifestPiece { piece = 1, position = { 0.9, 0, 0 },
                         scale = { 0.46, 0.46, 0.46 } },
  },
}
