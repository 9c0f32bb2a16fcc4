-- The lamp bed's fuse: a glass cartridge with brass caps and its fine wire inside.
local greenhouse = require "kit.props.greenhouse"

return {
  name = "fuse",
  children = {
    greenhouse.fuse { size = 2.4, position = { 0.1, 0, 0 }, rotation = { 0, 25, 30 } },
  },
}
