-- Every general family of props in one table: `local props = require "kit.props.all"`, then
-- props.door { ... }, props.bookcase { ... }. Each family is also its own module. A room's own
-- family (kit/props/kitchen.lua) is required by that room alone.
-- The families are named one by one, so that a room's hint video goes stale only when a family
-- it can use changes.
local families = {
  doors = require "kit.props.doors",
  windows = require "kit.props.windows",
  lamps = require "kit.props.lamps",
  tables = require "kit.props.tables",
  chairs = require "kit.props.chairs",
  shelves = require "kit.props.shelves",
  cabinets = require "kit.props.cabinets",
  chests = require "kit.props.chests",
  pictures = require "kit.props.pictures",
  rugs = require "kit.props.rugs",
  plants = require "kit.props.plants",
  walls = require "kit.props.walls",
  clocks = require "kit.props.clocks",
  tock = require "kit.props.tock",
  gold = require "kit.props.gold",
  smalls = require "kit.props.smalls",
}

local props = {}
for family, makers in pairs(families) do
  for name, make in pairs(makers) do
    assert(props[name] == nil, "two props are called " .. name .. " (the second in " .. family
                               .. ")")
    props[name] = make
  end
end

return props
