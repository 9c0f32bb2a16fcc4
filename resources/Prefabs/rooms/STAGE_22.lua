-- Chart room. The companionway door (back) opens with the companionway key <- in the chart
-- table's drawer (back), which slides out when the four flag keys on the table's brass rim
-- show the flags of the four harbours of her route <- each cross of her tracing, pinned over the
-- great chart (back), lies in a coast whose plan and flag the pilot book gives (laid open on the
-- book rest, back) <- the pilot book is in the captain's locker (front), opened with the brass
-- key from the sextant case (front); her tracing lies under the chart table's glass (back),
-- prised up with the dividers from the navigator's desk (front).
-- Two threads open from the start: the key, the locker and the book; the dividers, the glass
-- and the tracing.
-- Brass key 2201, pilot book 2202, dividers 2203, tracing 2204, companionway key 2205. Tock
-- perches on the globe (front); the gold bag lies in the flag locker's bottom pigeonhole
-- (front).
local room = require "kit.room"
local events = require "kit.events"
local props = require "kit.props.all"
local ship = require "kit.props.ship"
local chart = require "kit.props.chartroom"
local S = require "kit.shape"

local c = chart.palette
local brassKey, pilotBook, dividers, tracing, companionKey = 2201, 2202, 2203, 2204, 2205
local say = {
  door = 2201, glass = 2202, glassOpen = 2203, chart = 2204, chartPinned = 2205, rest = 2206,
  restBook = 2207, sextant = 2208, sextantSpent = 2209, locker = 2210, lockerOpen = 2211,
  lockerSpent = 2212, drawerOpens = 2213, opened = 2214, chronometers = 2215, barometer = 2216,
  flagLocker = 2217, bookshelf = 2218, globe = 2219, lamp = 2220, rulers = 2221, porthole = 2222,
  stool = 2223, desk = 2224, tableSpent = 2225, chartRack = 2226, telescope = 2227,
  clock = 2228, flagLine = 2229, lifeRing = 2230,
}
local tock = { perch = 2201 }

local function with(t)
  t = t or {}
  t.palette = c
  return t
end

local dormant = events.dormant

local reacts = events.reacts

-- The flag keys' zoom spot reaches down over the drawer they hold, so that a tap on either
-- zooms to them (the plate alone is too low and small to tap in the room).
local function flagKeys(t)
  local o = chart.flagKeys(t)
  for _, component in ipairs(o.components) do
    if component.type == "BoxCollider" then
      component.size, component.center = { 7.6, 3.8, 2.4 }, { 0, -0.9, -1.2 }
    end
  end
  return o
end

-- ---- the back half: the chart table, the great chart and the companionway -----------------

-- Her route on the great chart: the coasts (the pilot book's plans) where they lie, the line
-- from the little ship and the four crosses in the order she plotted them: the hook's harbour,
-- the breakwater, the fjord, the bay behind its island. Each leg goes in by a harbour's mouth
-- and leaves by it.
local coasts = {
  { "hook", -2.2, 2.75 }, { "twin", 2.1, 2.85 }, { "breakwater", 1.6, 0.05 },
  { "spit", -2.0, -0.05 }, { "fjord", -1.9, -2.85 }, { "islandBay", 1.7, -2.85 },
}
local k = 0.95
local function cross(name, x, y, digitAt)
  local p = chart.anchorage(name, k, { x, y })
  return { p[1], p[2], digit = digitAt }
end
local crosses = { cross("hook", -2.2, 2.75), cross("breakwater", 1.6, 0.05),
                  cross("fjord", -1.9, -2.85, { 0.5, 0.0 }),
                  cross("islandBay", 1.7, -2.85, { -0.5, 0.3 }) }
local route = {
  { 0.0, 3.75 }, { -0.7, 2.75 }, crosses[1], { -0.7, 2.75 }, { 0.15, 1.4 }, { 1.6, 1.4 },
  crosses[2], { 1.6, 1.4 }, { 0.15, 1.4 }, { 0.15, -1.45 }, { -1.9, -1.45 }, crosses[3],
  { -1.9, -1.45 }, { 1.45, -1.45 }, crosses[4],
}

local chartAt = { wall = "left", along = 0.6, height = 9.6 }
local restAt = { wall = "left", along = 0.6, height = 3.1 }
local tableAt = { wall = "right", along = 0.2 }
local rimHeight = 3.2
local doorAt = { wall = "right", along = 8.2 }
local chartView = { camera = { 0, -2.0, -14.3 }, target = { 0, -2.0, 0 } }

local back = {
  ship.walls { palette = c, kind = "plank", leftFrames = { -7.6, 5.0 },
               rightFrames = { -11.2, -5.4, 4.95 } },
  ship.porthole(with { name = "Porthole", wall = "left", along = -9.6, height = 8.6 }),
  reacts { name = "PortholeTap", wall = "left", along = -9.6, height = 8.6,
           size = { 3.6, 3.6, 1.2 }, center = { 0, 0, -0.6 }, say = say.porthole,
           motion = events.shake { target = "Back/Porthole", by = { 0, 0, 1 }, seconds = 0.06,
                                   sfx = "sfx_button_metal_normal" } },
  ship.seaLight(with { wall = "left", from = -11.6, to = -3.6 }),
  ship.gimbalLamp(with { name = "TableLamp", wall = "right", along = 0.2, height = 9.6 }),
  reacts { name = "TableLampTap", wall = "right", along = 0.2, height = 9.6,
           size = { 3.6, 3.6, 2.0 }, center = { 0, 0, -1.0 }, say = say.lamp,
           motion = events.sway("Back/TableLamp/Swing", 6, 0.3, "sfx_button_metal_normal") },
  ship.ropeCoil(with { name = "Rope", position = { -6.6, 0, -5.6 } }),
  ship.cleat(with { wall = "right", along = 5.6, height = 1.2 }),

  -- The left wall: the great chart, the book rest under it.
  chart.greatChart(with { name = "GreatChart", wall = chartAt.wall, along = chartAt.along,
                          height = chartAt.height, coasts = coasts, route = route,
                          crosses = crosses, coastScale = k, rose = { -0.55, 0.25, 0.45 } }),
  dormant(events.spot {
    name = "ChartRoute", wall = chartAt.wall, along = chartAt.along, height = chartAt.height,
    size = { 8.0, 9.2, 1.2 }, center = { 0, 0, -0.7 }, camera = chartView.camera,
    target = chartView.target, hint = { "Back/GreatChart/Tracing" },
  }),
  events.object {
    -- Before her tracing is pinned the chart is only looked at: tapped, it zooms in all the same.
    name = "ChartPin", wall = chartAt.wall, along = chartAt.along, height = chartAt.height,
    size = { 8.0, 9.2, 1.4 }, center = { 0, 0, -0.8 }, wants = { tracing }, cursor = "zoom",
    hint = { "Back/GreatChart" },
    steps = {
      events.show { show = { "TracingPinned" }, sfx = "sfx_scroll" },
      events.colliders { off = { "Back/ChartPin" } },
    },
    missing = { events.zoom_in("Back/ChartRoute/Camera", "Back/ChartRoute/Target"),
                events.say(say.chart) },
  },
  chart.bookRest(with { name = "BookRest", wall = restAt.wall, along = restAt.along,
                        height = restAt.height }),
  events.object {
    name = "Rest", wall = restAt.wall, along = restAt.along, height = restAt.height,
    size = { 6.0, 3.6, 3.0 }, center = { 0, 0.2, -1.2 }, wants = { pilotBook },
    hint = { "Back/BookRest" },
    steps = {
      events.show { show = { "BookOnRest" }, sfx = "sfx_scroll" },
      events.colliders { off = { "Back/Rest" } },
    },
    missing = { events.say(say.rest),
                events.shake { target = "Back/BookRest", by = { 0, 0, 0.05 }, position = true,
                               seconds = 0.06, sfx = "sfx_cabinet" } },
  },
  dormant(events.spot {
    name = "Book", wall = restAt.wall, along = restAt.along, height = restAt.height,
    size = { 6.0, 3.6, 3.0 }, center = { 0, 0.2, -1.2 },
    camera = { 0, -0.5 + 9.0 * math.sin(math.rad(chart.restTilt)),
               -1.15 - 9.0 * math.cos(math.rad(chart.restTilt)) },
    target = { 0, -0.5, -1.15 }, hint = { "Back/BookRest/Slope/Book" },
  }),
  props.wallLamp(with { wall = "left", along = -5.3, height = 11.4 }),
  chart.barometer(with { name = "Barometer", wall = "left", along = -5.3, height = 7.4 }),
  reacts { name = "BarometerTap", wall = "left", along = -5.3, height = 7.4,
           size = { 3.6, 3.6, 1.2 }, center = { 0, 0, -0.6 }, say = say.barometer,
           motion = events.shake { target = "Back/Barometer/Needle", by = { 0, 0, 12 },
                                   seconds = 0.2, sfx = "sfx_button_metal_normal" } },
  props.wallShelf(with { name = "ChronoShelf", wall = "left", along = 7.6, height = 6.2,
                         size = { 4.4, 0.3, 2.0 } }),
  chart.chronometers(with { name = "Chronometers", wall = "left", along = 7.6, height = 6.35,
                            offset = 1.1 }),
  reacts { name = "ChronoTap", wall = "left", along = 7.6, height = 6.4,
           size = { 3.8, 3.6, 2.0 }, center = { 0, 1.0, -1.2 }, say = say.chronometers,
           motion = events.shake { target = "Back/Chronometers", by = { 0, 0, 2 },
                                   seconds = 0.12, sfx = "sfx_interactive" } },
  props.wallLamp(with { wall = "left", along = 7.6, height = 11.4 }),

  -- The right wall: the chart table under its lamp, the companionway door.
  chart.chartTable(with { name = "ChartTable", wall = tableAt.wall, along = tableAt.along,
                          drawerChildren = {
                            chart.companionKey(with { name = "Key", position = { 0, 0.5, -0.6 },
                                                      rotation = { 90, 0, 15 }, size = 1.6 }),
                          } }),
  flagKeys {
    kind = 22, name = "Flags", wall = tableAt.wall, along = tableAt.along, height = rimHeight,
    offset = 4.42, hint = { "Back/Flags" }, palette = c,
    answer = { "saltire", "border", "crescent", "quarters" },
    solved = {
      events.zoom_out(),
      events.colliders { off = { "Back/Flags" } },
      events.move { target = "Back/ChartTable/Drawer", by = { 0, 0, -2.2 }, seconds = 0.8,
                    sfx = "sfx_drawer" },
      events.say(say.drawerOpens),
      events.show { hide = { "Back/ChartTable/Drawer/Key" } },
      events.get_item(companionKey),
    },
  },
  S.prop(with { wall = tableAt.wall, along = tableAt.along, height = rimHeight - 0.73,
                offset = 4.42 }, "KeyNumbers", 0, {
    S.part("Digits", S.paint(c.ink, 0.3), (function()
      local shapes = {}
      for i = 1, 4 do
        S.append(shapes, S.digits(tostring(i), 0.15, { (i - 2.5) * 0.66, 0, -0.24 }, 0.018))
      end
      return shapes
    end)()),
  }),
  events.object {
    name = "Glass", wall = tableAt.wall, along = tableAt.along, height = 4.7,
    size = { 5.8, 1.6, 4.6 }, center = { 0.9, 0, -2.3 }, wants = { dividers },
    hint = { "Back/ChartTable/Glass" },
    steps = {
      events.turn_to { target = "Back/ChartTable/Glass", to = { -28, 0, 0 }, seconds = 0.7,
                       sfx = "sfx_cabinet" },
      events.say(say.glassOpen),
      events.show { show = { "GlassUp" }, hide = { "Back/ChartTable/Tracing" } },
      events.get_item(tracing),
    },
    missing = { events.say(say.glass),
                events.shake { target = "Back/ChartTable/Glass", by = { 1, 0, 0 },
                               seconds = 0.05, sfx = "sfx_locked" } },
  },
  dormant(reacts { name = "TableSpent", wall = tableAt.wall, along = tableAt.along, height = 4.7,
                   size = { 5.8, 1.6, 4.6 }, center = { 0.9, 0, -2.3 }, say = say.tableSpent,
                   motion = events.shake { target = "Back/ChartTable/Glass", by = { 2, 0, 0 },
                                           seconds = 0.08, sfx = "sfx_cabinet" } }),
  reacts { name = "RulersTap", wall = tableAt.wall, along = tableAt.along - 3.3, height = 4.7,
           size = { 3.0, 1.6, 4.6 }, center = { 0, 0, -2.3 }, say = say.rulers,
           motion = events.shake { target = "Back/ChartTable", by = { 0, 0.5, 0 },
                                   seconds = 0.06, sfx = "sfx_button_plastic_light" } },
  props.wallLamp(with { wall = "right", along = -3.2, height = 10.6 }),
  chart.chartRack(with { name = "ChartRack", wall = "right", along = -8.6, height = 5.4 }),
  reacts { name = "ChartRackTap", wall = "right", along = -8.6, height = 5.4,
           size = { 4.6, 3.6, 2.0 }, center = { 0, 1.4, -1.0 }, say = say.chartRack,
           motion = events.shake { target = "Back/ChartRack", by = { 0, 0, 1.5 }, seconds = 0.08,
                                   sfx = "sfx_scroll" } },
  props.wallShelf(with { name = "RackShelf", wall = "right", along = -8.6, height = 4.7,
                         size = { 5.0, 0.3, 1.4 } }),
  chart.telescope(with { name = "Telescope", wall = "right", along = 2.2, height = 13.4 }),
  reacts { name = "TelescopeTap", wall = "right", along = 2.2, height = 13.4,
           size = { 4.4, 3.6, 1.6 }, center = { 0, 0, -0.8 }, say = say.telescope,
           motion = events.shake { target = "Back/Telescope/Tube", by = { 0, 8, 0 },
                                   seconds = 0.15, sfx = "sfx_button_metal_normal" } },
  props.papers(with { position = { 3.4, 4.62, -9.2 }, turn = 20, count = 3 }),
  props.candle(with { position = { -3.6, 4.6, -10.6 }, size = 0.9 }),
  events.object {
    name = "ExitDoor", size = { 6, 11.8, 2.4 }, center = { -doorAt.along, 5.9, -10.8 },
    wants = { companionKey }, hint = { "Back/ExitDoor/Door" },
    children = {
      props.door(with { name = "Door", wall = doorAt.wall, along = doorAt.along,
                        size = { 5.4, 11.4 }, color = c.wood, frameColor = c.woodDark,
                        handle = "knob", hinge = "left" }),
    },
    steps = { events.show { show = { "DoorUnlocked" }, sfx = "sfx_equip_normal" },
              events.colliders { off = { "Back/ExitDoor" } } },
    missing = { events.say(say.door), events.rattle("Back/ExitDoor/Door/Leaf") },
  },
  props.chair(with { name = "Stool", position = { 5.4, 0, -6.6 }, turn = 230, color = c.wood,
                     back = 0.6, cushion = c.leather }),
  reacts { name = "StoolTap", position = { 5.4, 1.6, -6.6 }, say = say.stool,
           motion = events.shake { target = "Back/Stool", by = { 0, 6, 0 }, seconds = 0.08,
                                   sfx = "sfx_cabinet" } },
  props.rug(with { position = { 2, 0, -2 }, size = { 10, 7 } }),
}

-- ---- the front half: the captain's side ------------------------------------------------------

local lockerAt = { wall = "left", along = -4.6 }
local deskAt = { wall = "right", along = -5.4 }
local flagsAt = { wall = "right", along = 6.0 }
local globeAt = { 4.6, 0, 4.2 }

local front = {
  ship.walls { palette = c, kind = "plank", leftFrames = { -7.6, -1.2 },
               rightFrames = { -10.6, 2.6, 9.6 } },
  ship.porthole(with { name = "Porthole", wall = "right", along = 0.6, height = 8.8,
                       view = "harbour" }),
  reacts { name = "PortholeTap", wall = "right", along = 0.6, height = 8.8,
           size = { 3.6, 3.6, 1.2 }, center = { 0, 0, -0.6 }, say = say.porthole,
           motion = events.shake { target = "Front/Porthole", by = { 0, 0, 1 }, seconds = 0.06,
                                   sfx = "sfx_button_metal_normal" } },
  ship.seaLight(with { wall = "right", from = -1.6, to = 2.8 }),
  ship.porthole(with { name = "Porthole2", wall = "left", along = -9.6, height = 8.8 }),
  ship.seaLight(with { wall = "left", from = -11.6, to = -7.8 }),
  ship.ropeCoil(with { name = "Rope", position = { -8.6, 0, 7.4 } }),
  ship.lifeRing(with { name = "LifeRing", wall = "left", along = 10.0, height = 8.6 }),
  reacts { name = "LifeRingTap", wall = "left", along = 10.0, height = 8.6,
           size = { 3.6, 3.6, 1.2 }, center = { 0, 0, -0.6 }, say = say.lifeRing,
           motion = events.sway("Front/LifeRing", 6, 0.25, "sfx_cloth") },
  ship.pinRail(with { name = "PinRail", wall = "right", along = 10.4, height = 6.4, pins = 3 }),

  -- The left wall: the captain's locker, the bookshelf.
  chart.captainsLocker(with { name = "Locker", wall = lockerAt.wall, along = lockerAt.along }),
  events.object {
    name = "LockerTap", wall = lockerAt.wall, along = lockerAt.along, size = { 4.4, 9.4, 2.6 },
    center = { 0, 4.6, -1.3 }, wants = { brassKey }, hint = { "Front/Locker/Door" },
    steps = {
      events.turn_to { target = "Front/Locker/Door", to = { 0, 105, 0 }, seconds = 0.9,
                       sfx = "sfx_door_open" },
      events.say(say.lockerOpen),
      events.show { hide = { "Front/Locker/Book" } },
      events.colliders { on = { "Front/LockerSpent" } },
      events.get_item(pilotBook),
    },
    missing = { events.say(say.locker), events.rattle("Front/Locker/Door") },
  },
  dormant(reacts { name = "LockerSpent", wall = lockerAt.wall, along = lockerAt.along,
                   size = { 4.4, 9.4, 2.6 }, center = { 0, 4.6, -1.3 }, say = say.lockerSpent,
                   motion = events.shake { target = "Front/Locker/Door", by = { 0, 4, 0 },
                                           seconds = 0.1, sfx = "sfx_cabinet" } }),
  props.bookcase(with { name = "Bookcase", wall = "left", along = 4.4, size = { 7.2, 12.4, 2.4 },
                        color = c.wood, backColor = c.woodDark, shelves = 4 }),
  reacts { name = "BookcaseTap", wall = "left", along = 4.4, size = { 7.2, 12.4, 2.6 },
           center = { 0, 6.2, -1.3 }, say = say.bookshelf,
           motion = events.shake { target = "Front/Bookcase", by = { 0, 0, 0.6 },
                                   seconds = 0.08, sfx = "sfx_cabinet" } },
  props.wallLamp(with { wall = "left", along = -9.6, height = 12.4 }),
  props.wallClock(with { name = "Clock", wall = "left", along = -4.6, height = 12.6,
                         radius = 1.3, pendulum = false, gears = false, figures = "bars",
                         caseColor = c.wood, time = { 10, 10 } }),
  reacts { name = "ClockTap", wall = "left", along = -4.6, height = 12.6,
           size = { 3.6, 3.6, 1.6 }, center = { 0, 0, -0.8 }, say = say.clock,
           motion = events.shake { target = "Front/Clock", by = { 0, 0, 4 }, seconds = 0.1,
                                   sfx = "sfx_interactive" } },

  -- The right wall: the navigator's desk with the sextant case and the dividers, the signal-flag
  -- locker.
  props.desk(with { name = "Desk", wall = deskAt.wall, along = deskAt.along,
                    size = { 7.6, 4.4, 3.6 }, color = c.wood, leather = c.baize }),
  chart.sextantCase(with { name = "SextantCase", wall = deskAt.wall, along = deskAt.along - 1.6,
                           height = 4.4, offset = 1.6 }),
  events.object {
    name = "SextantTap", wall = deskAt.wall, along = deskAt.along - 1.6, height = 4.4,
    offset = 1.6, size = { 3.6, 3.0, 3.6 }, center = { 0, 0.8, 0 },
    hint = { "Front/SextantCase" },
    steps = {
      events.turn_to { target = "Front/SextantCase/Lid", to = { 100, 0, 0 }, seconds = 0.6,
                       sfx = "sfx_cabinet" },
      events.say(say.sextant),
      events.show { hide = { "Front/SextantCase/Lid/Key" } },
      events.colliders { on = { "Front/SextantSpent" } },
      events.get_item(brassKey),
    },
  },
  dormant(reacts { name = "SextantSpent", wall = deskAt.wall, along = deskAt.along - 1.6,
                   height = 4.4, offset = 1.6, size = { 3.6, 3.0, 3.6 }, center = { 0, 0.8, 0 },
                   say = say.sextantSpent,
                   motion = events.shake { target = "Front/SextantCase", by = { 0, 4, 0 },
                                           seconds = 0.08, sfx = "sfx_cabinet" } }),
  events.object {
    name = "Dividers", wall = deskAt.wall, along = deskAt.along + 1.9, height = 4.45,
    offset = 1.8, size = { 3.6, 2.0, 3.6 }, center = { 0, 0.3, 0 }, cursor = "get",
    hint = { "Front/Dividers/Model" },
    children = { chart.dividers(with { name = "Model", position = { 0, 0.1, 0 },
                                       rotation = { 90, 0, 35 }, size = 1.9 }) },
    steps = { events.get_item(dividers) },
  },
  reacts { name = "DeskTap", wall = deskAt.wall, along = deskAt.along, height = 1.8,
           size = { 7.6, 3.6, 3.0 }, center = { 0, 0, -2.2 }, say = say.desk,
           motion = events.shake { target = "Front/Desk", by = { 0, 0.5, 0 }, seconds = 0.06,
                                   sfx = "sfx_drawer" } },
  props.chair(with { name = "DeskChair", position = { 5.4, 0, -6.8 }, turn = 170, color = c.wood,
                     cushion = c.leather }),
  props.wallLamp(with { wall = "right", along = -5.4, height = 10.4 }),
  chart.flagLine(with { name = "FlagLine", wall = "right", along = 1.0, height = 14.2,
                        length = 18, flags = { "pennant", "bars", "disc", "nordic", "hoist",
                                               "diamond", "pale", "star" } }),
  reacts { name = "FlagLineTap", wall = "right", along = 1.0, height = 13.2,
           size = { 14, 3.6, 1.2 }, center = { 0, 0, -0.6 }, say = say.flagLine,
           motion = events.sway("Front/FlagLine", 1.5, 0.25, "sfx_cloth") },
  props.papers(with { position = { 6.6, 4.45, -10.4 }, turn = -10, count = 2 }),
  chart.flagLocker(with { name = "FlagLocker", wall = flagsAt.wall, along = flagsAt.along,
                          cell = 1.2, empty = 4 }),
  reacts { name = "FlagLockerTap", wall = flagsAt.wall, along = flagsAt.along,
           size = { 4.2, 4.4, 2.2 }, center = { 0, 2.6, -1.2 }, say = say.flagLocker,
           motion = events.sway("Front/FlagLocker/Hanging", 8, 0.2, "sfx_cloth") },
  -- The gold, in the one pigeonhole without a flag (the bottom row's last, as one faces it).
  props.goldBag(with { position = { -flagsAt.along - 1.8, 0.52, -10.9 }, turn = 20, size = 0.5 }),
  room.gold { position = { -flagsAt.along - 1.8, 1.1, -9.8 }, size = { 3.6, 3.6, 2.4 } },

  -- The floor: the globe, Tock on it.
  props.globe(with { name = "Globe", position = globeAt, size = 4.2 }),
  reacts { name = "GlobeTap", position = { globeAt[1], 2.6, globeAt[3] },
           size = { 3.6, 3.6, 3.6 }, say = say.globe,
           motion = events.turn { target = "Front/Globe", by = { 0, 120, 0 }, seconds = 0.8,
                                  sfx = "sfx_rolling_rough" } },
  events.object {
    name = "Tock", position = { globeAt[1], 4.2, globeAt[3] }, size = { 3.6, 3.6, 3.6 },
    center = { 0, 1.6, 0 },
    children = { props.tock(with { name = "Owl", perch = "none", turn = 40,
                                   scale = { 0.7, 0.7, 0.7 } }) },
    steps = {
      events.shake { target = "Front/Tock/Owl/Owl/Head", by = { 0, 25, 0 }, seconds = 0.18 },
      events.talk(tock.perch, "Front/Speaker"),
    },
  },
  { name = "Speaker", position = { globeAt[1], 7.4, globeAt[3] } },
  props.rug(with { position = { 1, 0, 1 }, size = { 9, 7 }, turn = 90 }),
}

-- ---- always shown: the floor, the flags and their shows ------------------------------------

local shared = {
  ship.deck { palette = c },

  { name = "GlassUp", active = false },
  { name = "TracingPinned", active = false },
  { name = "BookOnRest", active = false },
  { name = "DoorUnlocked", active = false },
  room.conditions {
    { when = { "GlassUp" }, play = "GlassStaysUp" },
    { when = { "TracingPinned" }, play = "RoutePinned" },
    { when = { "BookOnRest" }, play = "BookLaid" },
    { when = { "DoorUnlocked" }, play = "DoorOpens" },
  },
  events.object {
    name = "GlassStaysUp",
    steps = { events.colliders { on = { "Back/TableSpent" } },
              events.show { show = { "Back/ChartPin" } } },
  },
  events.object {
    name = "RoutePinned",
    steps = {
      events.show { show = { "Back/GreatChart/Tracing" } },
      events.colliders { on = { "Back/ChartRoute" } },
      events.say(say.chartPinned),
    },
  },
  events.object {
    name = "BookLaid",
    steps = {
      events.show { show = { "Back/BookRest/Slope/Book" } },
      events.colliders { on = { "Back/Book" } },
      events.say(say.restBook),
    },
  },
  events.object {
    name = "DoorOpens",
    steps = {
      events.turn_to { target = "Back/ExitDoor/Door/Leaf", to = { 0, 75, 0 }, seconds = 1.0,
                       sfx = "sfx_door_open" },
      events.say(say.opened),
      events.clear(),
    },
  },
}

return room.room {
  stage = 22, music = "bgm_4", ambient = { 0.24, 0.27, 0.32 },
  back = back, front = front, shared = shared,
}
