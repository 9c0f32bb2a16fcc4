-- The great clock's escapement, mended: the new steel anchor on its brass arbor.
local observatory = require "kit.props.observatory"

return {
  name = "escapement",
  children = {
    observatory.escapement { size = 1.5, position = { 0, -0.8, 0 }, rotation = { 0, 20, 0 } },
  },
}
