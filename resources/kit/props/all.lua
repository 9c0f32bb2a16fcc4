-- Every family of props in one table: `local props = require "kit.props.all"`, then
-- props.door { ... }, props.bookcase { ... }. Each family is also its own module.
local props = {}

local families = { "doors", "windows", "lamps", "tables", "chairs", "shelves", "cabinets",
                   "chests", "pictures", "rugs", "plants", "walls", "clocks", "tock", "gold",
                   "smalls" }

for _, family in ipairs(families) do
  for name, make in pairs(require("kit.props." .. family)) do
    assert(props[name] == nil, "two props are called " .. name)
    props[name] = make
  end
end

return props
