-- The horseshoe magnet on its string, filings clinging to its poles.
local ls = require "kit.props.locksmith"

return {
  name = "magnet",
  children = {
    ls.magnet { size = 1.6, position = { 0, -0.3, 0 }, rotation = { 0, 20, 10 },
                stringLength = 0.6 },
  },
}
