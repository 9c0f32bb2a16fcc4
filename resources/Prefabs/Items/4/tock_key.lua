-- Tock's little steel key, as the item close-up shows it: hanging from its green ribbon, turned
-- a little to the light.
local study = require "kit.props.study"

return {
  name = "tock_key",
  children = {
    study.ribbonKey { hanging = true, size = 1.5, rotation = { 0, 20, 12 },
                      position = { 0, 0.55, 0 } },
  },
}
