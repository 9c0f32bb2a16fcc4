-- The spare fuse, as the item close-up shows it: a porcelain cartridge standing up, a little
-- turned so that both its brass caps catch the light.
local ls = require "kit.props.lampshop"

return {
  name = "fuse",
  children = {
    ls.fuseModel { size = 2.2, rotation = { 0, 20, -18 } },
  },
}
