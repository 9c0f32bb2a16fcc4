-- Lamp shop. The shop door (front) is behind an iron shutter that the lamp table raises once
-- exactly nine of its twelve lamps are lit (the count is on her order slip, pinned to the counter,
-- back) <- the table is dead until a fuse is in the fuse box (front) <- the box's cover is
-- screwed shut (the screwdriver lies on the repair tray, back) and the spare fuse is inside the
-- dented base of the broken lamp on the repair bench (back).
-- Two threads open from the start: the screwdriver and the fuse box's cover, the broken lamp and
-- its fuse. Screwdriver 1001, fuse 1002. Tock sits inside the birdcage chandelier (front); the
-- gold bag peeps from under a tilted shade on the high shelf behind the counter (back).
local room = require "kit.room"
local events = require "kit.events"
local props = require "kit.props.all"
local ls = require "kit.props.lampshop"
local street = require "kit.props.street"
local lampTable = require("kit.puzzles_switches").lampTable

local c = ls.palette
local screwdriver, fuse = 1001, 1002
local say = {
  door = 1001, dead = 1002, fuseBox = 1003, coverOff = 1004, powered = 1005, baseOff = 1006,
  till = 1007, bulbs = 1008, window = 1009, socket = 1010, opened = 1011, ladder = 1012,
  magnifier = 1013, iron = 1014, shades = 1015, globe = 1016, lanterns = 1017, slip = 1018,
  drops = 1019, standards = 1020, cabinet = 1021, drawers = 1022, doormat = 1023,
  sconces = 1024, wares = 1025,
}

local function with(t)
  t.palette = c
  return t
end

-- An object whose collider starts off: it takes taps once a list switches it on.
local function dormant(o)
  o.components[1].isCollider = false
  return o
end

-- A tap that only says something and gives its prop a nudge.
local function remark(t)
  return events.object {
    name = t.name, position = t.position, wall = t.wall, along = t.along, height = t.height,
    size = t.size, center = t.center,
    steps = { events.say(t.say), t.nudge },
  }
end

-- ---- the back half: the counter and the repair bench -----------------------------------------

local benchX, benchTop = 9.5, 4
local counterAlong, counterTop = -3, 4.2

local back = {
  ls.walls { palette = c },
  props.dressing(with { wall = "left", pattern = "diamonds", wainscot = 4.4 }),
  props.dressing(with { wall = "right", pattern = "diamonds", wainscot = 4.4 }),

  -- The right wall: the counter with the till, the case of bulbs and her order slip, the shelves
  -- of shades over it, the ladder on its rail.
  ls.counter(with { name = "Counter", wall = "right", along = counterAlong, size = { 9, 4.2,
                                                                                      2.6 } }),
  ls.till(with { name = "Till", position = { 5.6, counterTop, -9.4 }, turn = 180 }),
  -- The counter's tap areas keep behind its front, where the order slip's close-up looks.
  remark { name = "TillTap", position = { 5.6, counterTop + 1.4, -9.7 }, size = { 3.6, 3, 2.4 },
           say = say.till,
           nudge = events.shake { target = "Back/Till/Drawer", by = { 0, 0, -0.15 },
                                  position = true, seconds = 0.08,
                                  sfx = "sfx_button_metal_normal" } },
  ls.bulbCase(with { name = "BulbCase", position = { 1.4, counterTop, -9.3 }, turn = 180 }),
  remark { name = "BulbsTap", position = { 1.4, counterTop + 1.2, -9.7 },
           size = { 3.6, 3, 2.4 }, say = say.bulbs,
           nudge = events.shake { target = "Back/BulbCase/Bulbs", by = { 0, 0.04, 0 },
                                  position = true, seconds = 0.05, sfx = "sfx_interactive" } },
  ls.orderSlip(with { name = "SlipModel", position = { 3.8, 2.3, -7.62 },
                      rotation = { 0, 180, 3 } }),
  events.spot {
    name = "Slip", position = { 3.8, 2.3, -7.7 }, size = { 4.4, 4, 1.2 },
    hint = { "Back/SlipModel" }, camera = { 0, -0.6, 4.8 }, target = { 0, -0.6, 0 },
    steps = { events.say(say.slip) },
  },
  ls.shadeShelf(with { name = "LowShades", wall = "right", along = counterAlong, height = 8.6,
                       size = { 8 }, count = 4 }),
  ls.shadeShelf(with { name = "HighShades", wall = "right", along = counterAlong, height = 12.4,
                       size = { 8 }, count = 4, lifted = 3 }),
  props.goldBag(with { position = { 2.1, 12.55, -11.0 }, turn = 20, size = 0.55 }),
  room.gold { position = { 2.1, 12.9, -11.0 } },
  remark { name = "ShadesTap", wall = "right", along = counterAlong - 2.5, height = 9.2,
           size = { 4, 3.6, 1.8 }, center = { 0, 0, -0.9 }, say = say.shades,
           nudge = events.shake { target = "Back/LowShades/Shade2", by = { 0, 0, 9 },
                                  seconds = 0.12, sfx = "sfx_cloth" } },
  ls.ladder(with { name = "Ladder", wall = "right", along = 6.8, rail = 9 }),
  remark { name = "LadderTap", wall = "right", along = 6.8, height = 6, size = { 3.6, 8, 2 },
           center = { 0, 0, -1 }, say = say.ladder,
           nudge = events.shake { target = "Back/Ladder/Ladder", by = { 0.2, 0, 0 },
                                  position = true, seconds = 0.1, sfx = "sfx_rolling_rough" } },
  props.wallLamp(with { wall = "right", along = 2.2, height = 16, on = true, intensity = 30 }),
  props.wallLamp(with { wall = "right", along = -8.4, height = 16, on = true, intensity = 30 }),

  -- The left wall: the repair bench with the broken lamp, the tray, the soldering iron and the
  -- magnifier; the wares above it.
  props.table(with { name = "Bench", position = { benchX, 0, 0.6 }, turn = 90,
                     size = { 9, benchTop, 3.4 }, color = c.woodDark }),
  ls.flexCoils(with { position = { benchX - 0.3, 0, 2.6 }, turn = 30 }),
  ls.brokenLamp(with { name = "BrokenLamp", position = { benchX + 0.2, benchTop, -1.6 },
                       turn = -40 }),
  events.object {
    name = "LampBase", position = { benchX + 0.2, benchTop + 1.2, -1.6 },
    size = { 3.6, 3.6, 3.6 }, hint = { "Back/BrokenLamp/Base" },
    steps = {
      events.turn { target = "Back/BrokenLamp/Base", by = { 0, 540, 0 }, seconds = 0.7,
                    sfx = "sfx_rolling_rough" },
      events.move { target = "Back/BrokenLamp/Base", by = { 0, 0.5, 0 }, seconds = 0.3 },
      events.show { show = { "Back/Fuse" } },
      events.move { target = "Back/Fuse", by = { -1.1, -0.5, 0.6 }, seconds = 0.4,
                    sfx = "sfx_equip_normal" },
      events.colliders { on = { "Back/Fuse" }, off = { "Back/LampBase" } },
      events.say(say.baseOff),
    },
  },
  events.object {
    name = "Fuse", position = { benchX + 0.4, benchTop + 0.7, -1.6 }, active = false,
    cursor = "get", size = { 3.6, 3.6, 3.6 }, hint = { "Back/Fuse/Model" },
    children = { ls.fuseModel(with { name = "Model", rotation = { 0, 30, 90 }, size = 0.9 }) },
    steps = { events.get_item(fuse) },
  },
  ls.tray(with { name = "Tray", position = { benchX - 0.2, benchTop, 2.4 }, turn = 90 }),
  events.object {
    name = "Screwdriver", position = { benchX - 0.4, benchTop + 0.2, 2.6 }, cursor = "get",
    size = { 3.6, 3.6, 3.6 }, hint = { "Back/Screwdriver/Model" },
    children = { ls.screwdriver(with { name = "Model", rotation = { 0, 70, 0 } }) },
    steps = { events.get_item(screwdriver) },
  },
  ls.solderingIron(with { name = "Iron", position = { benchX, benchTop, 4.6 }, turn = 80 }),
  remark { name = "IronTap", position = { benchX, benchTop + 1, 4.6 }, size = { 3.6, 3.6, 2.8 },
           say = say.iron,
           nudge = events.shake { target = "Back/Iron/Smoke", by = { 0, 0.5, 0 },
                                  position = true, seconds = 0.3, sfx = "sfx_swoosh" } },
  ls.magnifier(with { name = "Magnifier", position = { benchX + 0.9, benchTop, -4.4 },
                      turn = -60 }),
  remark { name = "MagnifierTap", position = { benchX - 0.2, benchTop + 2.6, -4.6 },
           size = { 3.6, 3.6, 3.6 }, say = say.magnifier,
           nudge = events.shake { target = "Back/Magnifier/Arm", by = { 0, 30, 0 },
                                  seconds = 0.25, sfx = "sfx_lever" } },
  props.wallShelf(with { wall = "left", along = -1, height = 10.4, size = { 7, 0.2, 1.4 },
    children = {
      ls.ware(with { kind = "oil", position = { -2.6, 0.1, 0 }, size = 1.6 }),
      ls.ware(with { kind = "lantern", position = { -1.0, 0.1, 0 }, size = 1.7 }),
      ls.ware(with { kind = "shade", position = { 0.7, 0.1, 0 }, size = 1.6 }),
      ls.ware(with { kind = "bulb", position = { 2.4, 0.1, 0 }, size = 1.7 }),
    } }),
  props.wallShelf(with { wall = "left", along = -1, height = 14.2, size = { 7, 0.2, 1.4 },
    children = {
      ls.ware(with { kind = "lantern", position = { -2.4, 0.1, 0 }, size = 1.5 }),
      ls.ware(with { kind = "shade", position = { -0.6, 0.1, 0 }, size = 1.5 }),
      ls.ware(with { kind = "oil", position = { 1.2, 0.1, 0 }, size = 1.5 }),
      ls.ware(with { kind = "lantern", position = { 2.8, 0.1, 0 }, size = 1.3 }),
    } }),
  props.wallLamp(with { wall = "left", along = -1, height = 7.6, on = true, intensity = 26 }),
  props.floorLamp(with { position = { 10.3, 0, -6.9 }, on = true, intensity = 30 }),
  ls.lampCabinet(with { name = "Cabinet", wall = "right", along = -9.9, size = { 3.2, 10, 1.6 },
                        shelves = 4 }),
  remark { name = "CabinetTap", wall = "right", along = -9.9, height = 5, size = { 3.6, 10, 1.8 },
           center = { 0, 0, -0.9 }, say = say.cabinet },
  remark { name = "WaresTap", wall = "left", along = -1, height = 12.3, size = { 7, 5.6, 1.8 },
           center = { 0, 0, -0.9 }, say = say.wares },
  ls.bulbBoxes(with { position = { 6.8, 0, 7.6 }, turn = 20 }),
  ls.pendant(with { position = { -0.4, 0, -8.6 }, drop = 3.4, kind = "dome", color = c.amber,
                    lit = true }),
  ls.pendant(with { position = { 4.8, 0, -8.2 }, drop = 4.4, kind = "globe", lit = true }),
  ls.pendant(with { position = { 8.8, 0, 1.2 }, drop = 3.8, kind = "shade", color = c.red }),
  ls.pendant(with { position = { 8.6, 0, -2.6 }, drop = 5.2, kind = "dome", lit = true }),
  props.pottedPlant(with { position = { 10, 0, 9.6 }, kind = "leafy", size = 1.1 }),
}

-- ---- the front half: the shop window and door, the fuse box and the chandelier ---------------

local doorAlong = 6.2
local fuseAlong, fuseHeight = 0.5, 5.4

local front = {
  ls.walls { palette = c },
  props.dressing(with { wall = "left", pattern = "diamonds", wainscot = 4.4 }),
  props.dressing(with { wall = "right", pattern = "diamonds", wainscot = 4.4,
                        gaps = { { from = -7.6, to = 1.6, bottom = 3.2, top = 12.4 },
                                 { from = doorAlong - 3.2, to = doorAlong + 3.2 } } }),

  -- The right wall: the shop door behind its shutter, the window with lamps hung in it.
  events.object {
    name = "ExitDoor", size = { 6, 11.8, 2.4 }, center = { -doorAlong, 5.9, -10.8 },
    hint = { "Front/Shutter" },
    children = { props.door(with { name = "Door", wall = "right", along = doorAlong,
                                   size = { 5.6, 11.6 }, color = c.accent, hinge = "left" }) },
    steps = {
      events.say(say.door),
      events.shake { target = "Front/Shutter/Slats", by = { 0, 0, 0.08 }, position = true,
                     seconds = 0.05, sfx = "sfx_locked" },
    },
  },
  ls.shutter(with { name = "Shutter", wall = "right", along = doorAlong, offset = 1.2,
                    size = { 5.8, 11 } }),
  props.doormat(with { position = { -doorAlong, 0, -9.0 }, size = { 4.6, 2.4 } }),
  remark { name = "DoormatTap", position = { -doorAlong, 0.5, -8.4 }, size = { 4.6, 1, 2.4 },
           say = say.doormat },
  ls.lanternSign(with { name = "Sign", wall = "right", along = doorAlong + 4.4, height = 15.4 }),
  street.shopWindow(with { name = "Window", wall = "right", along = -3, height = 3.6,
                           size = { 9, 8.6 }, patch = false }),
  remark { name = "WindowTap", wall = "right", along = -3, height = 8.2, size = { 8.4, 7, 1.6 },
           center = { 0, 0, -0.8 }, say = say.window,
           nudge = events.sway("Front/Sign/Sign", 10, 0.25, "sfx_swoosh") },
  props.cabinet(with { wall = "right", along = -3, size = { 9, 3.2, 2 }, drawers = 3,
                       pullKind = "bar" }),
  remark { name = "DrawersTap", wall = "right", along = -3, height = 1.6, size = { 9, 3.2, 2.2 },
           center = { 0, 0, -1.1 }, say = say.drawers },
  ls.ware(with { kind = "shade", position = { 6.2, 3.2, -11 }, size = 1.6, lit = true }),
  ls.ware(with { kind = "oil", position = { 3.6, 3.2, -11 }, size = 1.6 }),
  ls.ware(with { kind = "bulb", position = { 1.2, 3.2, -11 }, size = 1.5, lit = true }),
  props.floorLamp(with { name = "Standard1", position = { 9.4, 0, -9.8 }, on = false }),
  props.floorLamp(with { name = "Standard2", position = { 10.2, 0, -7.4 }, on = false,
                         size = 7.4 }),
  remark { name = "StandardsTap", position = { 9.8, 5, -8.6 }, size = { 3.6, 8, 3.6 },
           say = say.standards,
           nudge = events.shake { target = "Front/Standard2", by = { 0, 0, 3 },
                                  seconds = 0.1, sfx = "sfx_cloth" } },

  -- The left wall: the fuse box, the lanterns on their shelf, the sconces, the globe lamp.
  ls.fuseBox(with { name = "FuseBox", wall = "left", along = fuseAlong, height = fuseHeight }),
  events.object {
    name = "FuseCover", wall = "left", along = fuseAlong, height = fuseHeight + 1.6,
    size = { 3.6, 3.8, 1.6 }, center = { 0, 0, -0.8 }, wants = { screwdriver },
    hint = { "Front/FuseBox/Cover" },
    steps = {
      events.show { show = { "Unscrewed" }, sfx = "sfx_equip_normal" },
      events.colliders { off = { "Front/FuseCover" } },
    },
    missing = {
      events.say(say.fuseBox),
      events.shake { target = "Front/FuseBox/Cover", by = { 2, 0, 0 }, seconds = 0.05,
                     sfx = "sfx_locked" },
    },
  },
  dormant(events.object {
    name = "FuseSocket", wall = "left", along = fuseAlong, height = fuseHeight + 1.6,
    size = { 3.6, 3.8, 1.8 }, center = { 0, 0, -0.9 }, wants = { fuse },
    hint = { "Front/FuseBox/Socket" },
    steps = {
      events.show { show = { "Fused" }, sfx = "sfx_equip_normal" },
      events.colliders { off = { "Front/FuseSocket" } },
    },
    missing = {
      events.say(say.socket),
      events.shake { target = "Front/FuseBox/Clips", by = { 0, 0, 0.04 }, position = true,
                     seconds = 0.05, sfx = "sfx_interactive" },
    },
  }),
  props.wallShelf(with { name = "Lanterns", wall = "left", along = 7, height = 9.6,
                         size = { 6.4, 0.2, 1.4 },
    children = {
      ls.ware(with { kind = "lantern", position = { -2.2, 0.1, 0 }, size = 1.8 }),
      ls.ware(with { kind = "lantern", position = { -0.4, 0.1, 0 }, size = 1.5, lit = true }),
      ls.ware(with { kind = "lantern", position = { 1.3, 0.1, 0 }, size = 1.9 }),
      ls.ware(with { kind = "lantern", position = { 2.7, 0.1, 0 }, size = 1.3 }),
    } }),
  remark { name = "LanternsTap", wall = "left", along = 7, height = 10.6, size = { 6, 3.6, 1.8 },
           center = { 0, 0, -0.9 }, say = say.lanterns,
           nudge = events.shake { target = "Front/Lanterns", by = { 0, 0, 0.04 },
                                  position = true, seconds = 0.06, sfx = "sfx_interactive" } },
  props.cabinet(with { wall = "left", along = 7, size = { 6, 4, 2.4 }, drawers = 2,
                       pullKind = "knob" }),
  remark { name = "SideDrawersTap", wall = "left", along = 7, height = 2, size = { 6, 4, 2.6 },
           center = { 0, 0, -1.3 }, say = say.drawers },
  remark { name = "SconcesTap", wall = "left", along = 7.2, height = 15, size = { 6.4, 4.4, 1.6 },
           center = { 0, 0, -0.8 }, say = say.sconces },
  props.wallLamp(with { wall = "left", along = 4.8, height = 13.6, on = true, intensity = 22 }),
  props.wallLamp(with { wall = "left", along = 7.2, height = 14.6, on = false }),
  props.wallLamp(with { wall = "left", along = 9.6, height = 13.6, on = true, intensity = 22 }),
  props.wallLamp(with { wall = "left", along = 6, height = 16.6, on = false }),
  props.wallLamp(with { wall = "left", along = 8.4, height = 16.6, on = false }),
  props.sideTable(with { position = { 9.6, 0, 6.4 } }),
  ls.globeLamp(with { name = "Globe", position = { 9.6, 2.9, 6.4 } }),
  remark { name = "GlobeTap", position = { 9.6, 4.6, 6.4 }, size = { 3.6, 3.6, 3.6 },
           say = say.globe,
           nudge = events.turn { target = "Front/Globe/Globe", by = { 0, 120, 0 },
                                 seconds = 0.6, sfx = "sfx_rolling_rough" } },

  ls.bulbBoxes(with { position = { 10, 0, 2.8 }, turn = -70 }),
  ls.pendant(with { position = { 5.6, 0, -10.6 }, drop = 5.6, kind = "shade", color = c.amber,
                    lit = true }),
  ls.pendant(with { position = { 3.2, 0, -10.6 }, drop = 6.4, kind = "globe", lit = true }),
  ls.pendant(with { position = { 0.8, 0, -10.6 }, drop = 5.2, kind = "dome", color = c.red }),
  ls.pendant(with { position = { 0.6, 0, -5.8 }, drop = 3.6, kind = "dome", color = c.cream,
                    lit = true }),

  -- The birdcage chandelier, hung low, with Tock in it.
  ls.chandelier(with { name = "Chandelier", position = { 5.4, 15.2, -5.4 }, chain = 4.8 }),
  events.object {
    name = "Tock", position = { 5.4, 12.4, -5.4 }, size = { 3.6, 3.6, 3.6 },
    center = { 0, 0.6, 0 },
    children = { props.tock(with { name = "Owl", perch = "bar", turn = 200,
                                   scale = { 0.55, 0.55, 0.55 } }) },
    steps = {
      events.shake { target = "Front/Chandelier/Drops", by = { 0, 0, 4 }, seconds = 0.12,
                     sfx = "sfx_interactive" },
      events.talk(1001, "Front/Speaker"),
    },
  },
  { name = "Speaker", position = { 5.4, 16, -5.4 } },
}

-- ---- always shown: the floor, the lamp table in the middle, the flags and their shows --------

local tableTop = 3.4

local shared = {
  ls.floor { palette = c },
  props.rug(with { position = { 0, 0, 0 }, size = { 10, 10 } }),
  ls.roundTable(with { name = "Table", position = { 0, 0, 0 }, height = tableTop, radius = 3.4,
                       turn = 135 }),
  ls.hub(with { name = "Hub", position = { 0, tableTop, 0 } }),
  dormant(lampTable {
    name = "LampTable", position = { 0, tableTop + 0.01, 0 }, turn = 135, radius = 3.2,
    lamps = 12, lampSize = 1.45, hint = { "LampTable" },
    camera = { 0, 9.6, -6.2 }, target = { 0, -0.6, -2.1 },
    flexColors = { "#6E3A28", "#B89A62", "#3E5A48", "#8E2E2A", "#D8CCB0", "#2E2A28" },
    wiring = { { 6, 10, 12 }, { 3, 5, 7, 8, 11, 12 }, { 1, 4, 8 }, { 1, 2, 3, 6, 9, 11 },
               { 5, 6, 7, 11, 12 }, { 1, 3, 4, 7, 8, 12 } },
    lamp = function(i) return ls.tableLamp(i, c) end,
    solved = {
      events.move { target = "Front/Shutter/Slats", by = { 0, 10.4, 0 }, seconds = 1.0,
                    sfx = "sfx_rolling_rough" },
      events.turn_to { target = "Front/ExitDoor/Door/Leaf", to = { 0, 70, 0 }, seconds = 0.8,
                       sfx = "sfx_door_open" },
      events.say(say.opened),
      events.clear(),
    },
  }),
  events.object {
    name = "DeadTable", position = { 0, tableTop + 0.8, 0 }, size = { 7, 2.4, 7 },
    hint = { "LampTable" },
    steps = {
      events.say(say.dead),
      events.shake { target = "LampTable/Stands", by = { 0, 0.03, 0 }, position = true,
                     seconds = 0.05, sfx = "sfx_button_metal_normal" },
    },
  },

  { name = "Unscrewed", active = false },
  { name = "Fused", active = false },
  room.conditions {
    { when = { "Unscrewed" }, play = "CoverOff" },
    { when = { "Fused" }, play = "PowerOn" },
  },
  events.object {
    name = "CoverOff",
    steps = {
      events.hold("Front/FuseBox", 0.3),
      events.turn_to { target = "Front/FuseBox/Cover", to = { -100, 0, 0 }, seconds = 0.6,
                       sfx = "sfx_cabinet" },
      events.colliders { on = { "Front/FuseSocket" } },
      events.say(say.coverOff),
    },
  },
  events.object {
    name = "PowerOn",
    steps = {
      events.show { show = { "Front/FuseBox/Fuse", "Front/FuseBox/Spark" },
                    sfx = "sfx_stabilization" },
      events.hold("Front/FuseBox", 0.3),
      events.show { hide = { "Front/FuseBox/Spark" }, show = { "Hub/Pilot" },
                    sfx = "sfx_pulse" },
      events.colliders { on = { "LampTable" }, off = { "DeadTable" } },
      events.say(say.powered),
    },
  },
}

return room.room {
  stage = 10, music = "bgm_2", ambient = { 0.13, 0.16, 0.21 },
  back = back, front = front, shared = shared,
}
