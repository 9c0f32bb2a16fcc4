-- The spare fuse, as the item close-up shows it: a porcelain cartridge between its brass caps.
local el = require "kit.props.electric"

return {
  name = "fuse",
  children = {
    el.fuse { size = 1.7, rotation = { 15, 25, 20 } },
  },
}
