-- The telescope's eyepiece from her coat's pocket: a brass barrel with a knurled collar.
local observatory = require "kit.props.observatory"

return {
  name = "eyepiece",
  children = {
    observatory.eyepiece { size = 1.6, position = { 0, -1.0, 0 }, rotation = { 0, 0, -30 } },
  },
}
