-- Engine room. The hatch up to the deck (front) opens when the line of lights on the left wall
-- (back) is green through all three locks: the symbol set, whose three orders light on the
-- telegraph (front) <- once the carrier has every engine part home under its own outline
-- <- whose levers are cold until the boiler has steam <- coal shovelled into its fire door
-- (front), the shovel from the bunker; the symbol set is also behind a shutter that the row of
-- four buttons drops <- pressed in the engine's firing order 1-4-2-3 <- on the plate under the
-- soot (back), wiped with the rag from the workbench (front).
-- Two threads open from the start: the shovel, the steam and the carrier; the rag, the plate
-- and the row. Shovel 2101, rag 2102. Tock perches on the flywheel's guard (back); the gold bag
-- lies on the coal spilled at the bunker's foot (front).
local room = require "kit.room"
local events = require "kit.events"
local props = require "kit.props.all"
local engine = require "kit.props.engineroom"
local ship = require "kit.props.ship"
local carrier = require "kit.puzzles_carrier"
local seq = require "kit.puzzles_sequence"
local selector = require("kit.puzzles_selector").selector

local c = engine.palette
local shovel, rag = 2101, 2102
local say = {
  cold = 2101, soot = 2102, wiped = 2103, plate = 2104, shutter = 2105, rowDone = 2106,
  carrierDone = 2107, fireDoor = 2108, steam = 2109, fireRead = 2110, hatch = 2111,
  hatchOpens = 2112, cylinders = 2113, flywheel = 2114, gauges = 2115, tube = 2116, bench = 2117,
  page = 2118, lamp = 2119, bunker = 2120, boiler = 2121, pipes = 2122, oilCan = 2123,
  buckets = 2124, stool = 2125, slate = 2126, drums = 2127, toolbox = 2128, porthole = 2129,
  rope = 2130, lifeRing = 2131, shovel = 2132, teleDark = 2133, teleLit = 2134,
  valve = 2136, selLine = 2137,
}
local tock = { perch = 2101 }

local function with(t)
  t = t or {}
  t.palette = c
  return t
end

local dormant, answers, reacts = events.dormant, events.answers, events.reacts

-- A steam line high along a half's right wall, from `from` to `to` (along) at `height`, dropping
-- to `foot` at its `to` end, with a stop valve on it at `valveAt` that answers a tap.
local function steamLine(half, from, to, height, foot, valveAt)
  local z = -(12 - 0.55)
  return {
    engine.pipe(with { name = "SteamLine", points = { { -from, height, z }, { -to, height, z },
                                                      { -to, foot, z } }, flanges = true }),
    engine.valveWheel(with { name = "StopValve", wall = "right", along = valveAt,
                             height = height }),
    reacts { name = "StopValveTap", wall = "right", along = valveAt, height = height,
             size = { 3.6, 3.6, 1.6 }, center = { 0, 0, -0.9 }, say = say.valve,
             motion = events.turn { target = half .. "/StopValve/Wheel", by = { 0, 0, 30 },
                                    seconds = 0.3, sfx = "sfx_rolling_rough" } },
  }
end

-- ---- the back half: the line of lights, the engine --------------------------------------

-- Left wall, from the room's left: the carrier, the row, the symbol set; their lamps make one
-- line at y = 9 along the conduit.
local lineY = 9.0
local carrierAt = { along = -6.2, height = lineY - 2.0 }
local rowAt = { along = 0.4, height = lineY - 0.4 }
local selAt = { along = 5.6, height = lineY - 0.545 }
local ring = { "sun", "moon", "star", "triangle", "ring", "cross" }
local orders = { "triangle", "star", "ring" }
local enginePos = { -1.2, 0, -7.6 }
local platePos = { enginePos[1] + engine.plateAt[1], engine.plateAt[2],
                   enginePos[3] + engine.plateAt[3] }

local symbolSet = selector {
  kind = 21, name = "Selector", wall = "left", along = selAt.along, height = selAt.height,
  symbols = ring, answer = orders, hint = { "Back/Selector", "Front/Telegraph" },
  solved = {},
  next = { events.show { show = { "HatchFree" } } },
}
-- Its red line over the keys answers a tap with what turns it green.
table.insert(symbolSet.children, events.object {
  name = "LineTap", position = { 0, 0.545, -0.3 }, size = { 1.9, 0.5, 0.3 },
  steps = {
    events.shake { target = "Back/Selector/RedLine", by = { 0, 0, 0.04 }, position = true,
                   seconds = 0.05, sfx = "sfx_button_metal_normal" },
    events.say(say.selLine),
  },
})

local back = {
  engine.walls { palette = c, leftFrames = { -10.4, 9.2 }, rightFrames = { -9.4, -2.6, 8.6 } },
  ship.seaLight(with { wall = "left", from = -11, to = 11 }),
  ship.seaLight(with { wall = "right", from = -11, to = 11 }),
  answers(ship.porthole(with { name = "PortholeL", wall = "left", along = 1.6, height = 13.6,
                               radius = 1.0 }), { events.say(say.porthole) }),
  answers(ship.porthole(with { name = "PortholeR", wall = "right", along = 3.6, height = 12.4,
                               radius = 1.1 }), { events.say(say.porthole) }),
  answers(ship.porthole(with { name = "PortholeL2", wall = "left", along = -6.2, height = 13.6,
                               radius = 1.0 }), { events.say(say.porthole) }),
  engine.conduit(with { from = -9.6, to = 8.4, height = lineY }),
  engine.lockPlate(with { name = "CarrierPlate", wall = "left", along = carrierAt.along,
                          height = carrierAt.height, offset = 0.2, size = { 5.8, 5.4 } }),
  engine.lockPlate(with { name = "RowPlate", wall = "left", along = rowAt.along,
                          height = rowAt.height - 0.2, offset = 0.2, size = { 4.6, 2.2 } }),
  engine.lockPlate(with { name = "SelectorPlate", wall = "left", along = selAt.along,
                          height = selAt.height - 0.1, offset = 0.2, size = { 3.3, 2.4 } }),

  dormant(carrier.wheels {
    name = "Wheels", wall = "left", along = carrierAt.along, height = carrierAt.height,
    start = { 5, 3, 6, 1, 2, 7, 4 }, marks = engine.marks, plaque = 0.26, relief = 0.07,
    hint = { "Back/Wheels" },
    solved = {
      events.show { show = { "Front/Telegraph/Model/Lit3", "Front/Telegraph/Model/Lit4",
                             "Front/Telegraph/Model/Lit5" }, sfx = "sfx_pulse" },
      events.colliders { off = { "Front/Telegraph/Dial" }, on = { "Front/Telegraph/DialLit" } },
      events.say(say.carrierDone),
    },
  }),
  engine.steamCock(with { wall = "left", along = carrierAt.along,
                          height = carrierAt.height - 2.6 }),
  events.object {
    name = "ColdCarrier", wall = "left", along = carrierAt.along, height = carrierAt.height,
    size = { 6, 5.5, 1.2 }, center = { 0, 0, -1.6 }, hint = { "Front/Boiler" },
    steps = {
      events.say(say.cold),
      events.shake { target = "Back/SteamCock/Handle", by = { 0, 0, 8 }, seconds = 0.06,
                     sfx = "sfx_locked" },
    },
  },

  seq.row {
    name = "Row", wall = "left", along = rowAt.along, height = rowAt.height,
    symbols = { "1", "2", "3", "4" }, answer = { "1", "4", "2", "3" }, bolt = "Back/SelShutter",
    hint = { "Back/Row", "Back/Engine/Plate" },
    solved = { events.say(say.rowDone) },
  },

  symbolSet,
  events.object {
    name = "SelShutter", wall = "left", along = selAt.along, height = selAt.height - 0.1,
    size = { 3.8, 3.6, 1.6 }, center = { 0, 0, -1.7 }, hint = { "Back/Row" },
    children = { engine.shutter(with { name = "Model", size = { 3.2, 2.2 } }) },
    steps = {
      events.say(say.shutter),
      events.shake { target = "Back/SelShutter/Model", by = { 0.04, 0, 0 }, position = true,
                     seconds = 0.05, sfx = "sfx_locked" },
    },
  },

  -- The engine along the right wall, the gauges over it.
  engine.engine(with { name = "Engine", position = enginePos }),
  events.object {
    name = "FiringPlate", position = platePos, size = { 3.6, 3.0, 2.4 }, wants = { rag },
    hint = { "Back/Engine/Plate" },
    steps = {
      events.show { hide = { "Back/Engine/Soot" }, sfx = "sfx_cloth" },
      events.colliders { on = { "Back/PlateRead" }, off = { "Back/FiringPlate" } },
      events.say(say.wiped),
    },
    missing = {
      events.say(say.soot),
    },
  },
  dormant(events.object {
    name = "PlateRead", position = platePos, size = { 3.6, 3.0, 2.4 },
    steps = { events.say(say.plate) },
  }),
  reacts { name = "CylindersTap", position = { enginePos[1], 5.6, enginePos[3] + 0.6 },
           size = { 9.4, 5.0, 2.4 }, say = say.cylinders,
           motion = events.shake { target = "Back/Engine/Steam", by = { 0, 0.03, 0 },
                                   position = true, seconds = 0.05,
                                   sfx = "sfx_button_metal_heavy" } },
  reacts { name = "FlywheelTap", position = { enginePos[1] - 6.0, 3.4, enginePos[3] },
           size = { 1.6, 5.2, 5.2 }, say = say.flywheel,
           motion = events.turn { target = "Back/Engine/Flywheel", by = { 0, 0, 20 },
                                  seconds = 0.5, sfx = "sfx_rolling_rough" } },
  events.object {
    name = "Tock", position = { enginePos[1] - 6.1, 2.66, enginePos[3] + 2.2 },
    size = { 3.6, 3.6, 3.6 }, center = { 0, 1.4, 0 },
    children = { props.tock(with { name = "Owl", turn = 200, perch = "bar",
                                   scale = { 0.75, 0.75, 0.75 } }) },
    steps = {
      events.shake { target = "Back/Tock/Owl/Owl/Head", by = { 0, 25, 0 }, seconds = 0.18 },
      events.talk(tock.perch, "Back/Speaker"),
    },
  },
  { name = "Speaker", position = { enginePos[1] - 6.1, 6.6, enginePos[3] + 2.2 } },
  engine.gaugeBoard(with { name = "Gauges", wall = "right", along = -6.4, height = 11.2 }),
  reacts { name = "GaugesTap", wall = "right", along = -6.4, height = 11.2,
           size = { 4.6, 3.6, 1.2 }, center = { 0, 0, -0.6 }, say = say.gauges,
           motion = events.shake { target = "Back/Gauges/G2/Needle", by = { 0, 0, 10 },
                                   seconds = 0.1, sfx = "sfx_button_metal_normal" } },
  engine.pipe(with { name = "Overhead", points = { { -11.8, 15.4, -11.2 }, { 11.2, 15.4, -11.2 },
                                                    { 11.2, 15.4, 11.8 } } }),
  engine.drum(with { name = "Drum1", position = { -9.6, 0, -3.0 } }),
  engine.drum(with { name = "Drum2", position = { -9.9, 0, -0.9 }, color = c.black }),
  reacts { name = "DrumsTap", position = { -9.7, 1.6, -2.0 }, size = { 3.6, 3.6, 4.2 },
           say = say.drums,
           motion = events.shake { target = "Back/Drum1", by = { 0, 0, 2 }, seconds = 0.08,
                                   sfx = "sfx_button_metal_heavy" } },
  engine.toolbox(with { name = "Toolbox", position = { 3.4, 0, 2.4 }, turn = -30 }),
  reacts { name = "ToolboxTap", position = { 3.4, 0.8, 2.4 }, say = say.toolbox,
           motion = events.shake { target = "Back/Toolbox/Lid", by = { 8, 0, 0 }, seconds = 0.1,
                                   sfx = "sfx_button_metal_normal" } },
  engine.oilCan(with { name = "OilCan", position = { 5.6, 0, -5.4 }, turn = 30 }),
  reacts { name = "OilCanTap", position = { 5.6, 1.0, -5.4 }, say = say.oilCan,
           motion = events.shake { target = "Back/OilCan", by = { 0, 12, 0 }, seconds = 0.1,
                                   sfx = "sfx_button_metal_normal" } },
  engine.fireBuckets(with { name = "Buckets", wall = "left", along = 10.2, height = 4.6 }),
  reacts { name = "BucketsTap", wall = "left", along = 10.2, height = 4.2,
           size = { 4.0, 3.6, 1.6 }, center = { 0, 0, -0.8 }, say = say.buckets,
           motion = events.sway("Back/Buckets", 3, 0.15, "sfx_button_metal_normal") },
  answers(ship.gimbalLamp(with { name = "LampR", wall = "right", along = 8.6, height = 11.6 }),
          { events.say(say.lamp) }),
  answers(ship.gimbalLamp(with { name = "LampL", wall = "left", along = -2.6, height = 13.4 }),
          { events.say(say.lamp) }),
  answers(ship.ropeCoil(with { name = "Rope", position = { -6.2, 0, 4.6 } }),
          { events.say(say.rope) }),
}
for _, o in ipairs(steamLine("Back", -11.6, 1.4, 13.6, 10.0, -3.2)) do back[#back + 1] = o end

-- ---- the front half: the stokehold ---------------------------------------------------------

local bunkerAlong = -6.6
local shovelPos = { 9.0, 1.05, -bunkerAlong - 1.2 }
local goldPos = { 8.4, 0.05, -bunkerAlong - 3.4 }
local benchAlong = 6.0
local ragPos = { -benchAlong - 1.6, 3.3, -10.9 }
local telePos = { -0.6, 0, -8.4 }

-- What a touch on the zoomed telegraph does: its line, the handle swung and back.
local function telegraphDial(name, line)
  return events.object {
    name = name, size = { 3.9, 8.4, 1.4 }, center = { 0, 4.5, -0.5 },
    steps = {
      events.shake { target = "Front/Telegraph/Model/Handle", by = { 0, 0, -25 }, seconds = 0.15,
                     sfx = "sfx_lever" },
      events.say(line),
    },
  }
end

local front = {
  engine.walls { palette = c, leftFrames = { -10.8, 7.6 }, rightFrames = { -10.2, 0.2, 9.8 } },
  ship.seaLight(with { wall = "left", from = -11, to = 11 }),
  ship.seaLight(with { wall = "right", from = -11, to = 11 }),
  answers(ship.porthole(with { name = "Porthole", wall = "right", along = 5.4, height = 11.8,
                               radius = 1.1 }), { events.say(say.porthole) }),
  answers(ship.porthole(with { name = "PortholeL", wall = "left", along = -3.8, height = 12.2,
                               radius = 1.0 }), { events.say(say.porthole) }),
  answers(ship.lifeRing(with { name = "LifeRing", wall = "right", along = -4.6, height = 9.6 }),
          { events.say(say.lifeRing) }),

  -- The left wall: the boiler's face with its fire door, the coal bunker beside it.
  engine.boiler(with { name = "Boiler", wall = "left", along = 1.4, height = 0 }),
  events.object {
    name = "FireDoor", wall = "left", along = 1.4, height = 2.4, size = { 3.6, 3.0, 1.6 },
    center = { 0, 0, -1.8 }, wants = { shovel }, hint = { "Front/Boiler/Door" },
    steps = {
      events.turn_to { target = "Front/Boiler/Door", to = { 0, -100, 0 }, seconds = 0.5,
                       sfx = "sfx_door_metal" },
      events.show { show = { "Front/Boiler/Fire" }, sfx = "sfx_equip_heavy" },
      events.say(say.steam),
      events.show { show = { "SteamUp" } },
      events.colliders { off = { "Front/FireDoor" }, on = { "Front/FireRead" } },
    },
    missing = {
      events.say(say.fireDoor),
      events.rattle("Front/Boiler/Door"),
    },
  },
  dormant(events.object {
    name = "FireRead", wall = "left", along = 1.4, height = 2.4, size = { 3.6, 3.0, 1.6 },
    center = { 0, 0, -1.8 }, steps = { events.say(say.fireRead) },
  }),
  reacts { name = "BoilerTap", wall = "left", along = 1.4, height = 7.6, size = { 6, 4, 2 },
           center = { 0, 0, -1.8 }, say = say.boiler,
           motion = events.shake { target = "Front/Boiler/Gauge/Needle", by = { 0, 0, 6 },
                                   seconds = 0.1, sfx = "sfx_button_metal_normal" } },
  engine.stool(with { name = "Stool", position = { 5.8, 0, -6.4 }, turn = 20 }),
  reacts { name = "StoolTap", position = { 5.8, 1.4, -6.4 }, say = say.stool,
           motion = events.shake { target = "Front/Stool", by = { 0, 8, 0 }, seconds = 0.08,
                                   sfx = "sfx_cabinet" } },
  engine.bunker(with { name = "Bunker", wall = "left", along = bunkerAlong, height = 0 }),
  reacts { name = "BunkerTap", wall = "left", along = bunkerAlong - 1.4, height = 2.4,
           size = { 3.6, 3.6, 3.0 }, center = { 0, 0, -1.4 }, say = say.bunker,
           motion = events.shake { target = "Front/Bunker", by = { 0, 0.03, 0 }, position = true,
                                   seconds = 0.05, sfx = "sfx_rolling_rough" } },
  events.object {
    name = "Shovel", position = shovelPos, rotation = { 0, 90, -68 }, cursor = "get",
    size = { 3.6, 3.6, 3.6 }, center = { 0, 0.4, 0 }, hint = { "Front/Shovel/Model" },
    children = { engine.shovel(with { name = "Model", scale = { 1.3, 1.3, 1.3 } }) },
    steps = { events.say(say.shovel), events.get_item(shovel) },
  },
  props.goldBag(with { position = goldPos, turn = 200, size = 0.55 }),
  room.gold { position = { goldPos[1], goldPos[2] + 0.6, goldPos[3] }, size = { 3.8, 3.8, 3.8 } },

  -- The right wall: the hatch, the speaking tube, the telegraph, the workbench.
  engine.hatch(with { name = "Hatch", wall = "right", along = -7.4, height = 3.6 }),
  events.object {
    name = "HatchTap", wall = "right", along = -7.4, height = 3.6, size = { 4.0, 5.4, 1.4 },
    center = { 0, 0, -0.8 }, hint = { "Back/Selector" },
    steps = {
      events.say(say.hatch),
      events.shake { target = "Front/Hatch/Leaf/Wheel", by = { 0, 0, 10 }, seconds = 0.06,
                     sfx = "sfx_locked" },
    },
  },
  engine.speakingTube(with { name = "Tube", wall = "right", along = -2.6, height = 4.4 }),
  reacts { name = "TubeTap", wall = "right", along = -2.6, height = 4.6,
           size = { 4.2, 3.6, 2.4 }, center = { 0, 0, -1.2 }, say = say.tube,
           motion = events.shake { target = "Front/Tube/Cap", by = { 20, 0, 0 }, seconds = 0.1,
                                   sfx = "sfx_interactive" } },
  -- The telegraph faces the room: its zoom reads the dial. Zoomed, the dial and its pedestal
  -- take the touches (the spot's own collider is off then), so nothing behind it answers; the
  -- handle swings toward an order and back. Dark until the carrier rings it, then lit.
  events.spot {
    name = "Telegraph", position = telePos, rotation = { 0, 135, 0 }, size = { 4.4, 9.0, 3.0 },
    center = { 0, 4.5, 0 }, camera = { 0, 5.2, -10.5 }, target = { 0, 5.2, 0 },
    hint = { "Front/Telegraph" },
    children = {
      engine.telegraph(with { name = "Model", symbols = ring }),
      telegraphDial("Dial", say.teleDark),
      dormant(telegraphDial("DialLit", say.teleLit)),
    },
  },
  engine.watchSlate(with { name = "Slate", wall = "right", along = 2.4, height = 9.4,
                          scale = { 1.4, 1.4, 1.4 } }),
  reacts { name = "SlateTap", wall = "right", along = 2.4, height = 9.4,
           size = { 4.2, 3.6, 1.4 }, center = { 0, 0, -0.7 }, say = say.slate,
           motion = events.shake { target = "Front/Slate", by = { 0, 0, 3 }, seconds = 0.1,
                                   sfx = "sfx_scroll" } },
  engine.workbench(with { name = "Bench", wall = "right", along = benchAlong }),
  reacts { name = "BenchTap", wall = "right", along = benchAlong - 2.0, height = 1.8,
           size = { 4.2, 3.2, 2.6 }, center = { 0, 0, -1.3 }, say = say.bench,
           motion = events.shake { target = "Front/Bench/Nuts", by = { 0, 0.04, 0 },
                                   position = true, seconds = 0.05,
                                   sfx = "sfx_button_metal_normal" } },
  events.object {
    name = "Rag", position = ragPos, cursor = "get", size = { 3.6, 3.0, 3.0 },
    center = { 0, 0.3, 0 }, hint = { "Front/Rag/Model" },
    children = { engine.rag(with { name = "Model" }) },
    steps = { events.get_item(rag) },
  },
  engine.notePage(with { name = "Page", wall = "right", along = benchAlong - 0.8, height = 6.6,
                         offset = 0.5 }),
  reacts { name = "PageTap", wall = "right", along = benchAlong - 0.8, height = 6.6,
           size = { 4.2, 3.6, 1.6 }, center = { 0, 0, -0.8 }, say = say.page,
           motion = events.shake { target = "Front/Page", by = { 0, 0, 4 }, seconds = 0.1,
                                   sfx = "sfx_scroll" } },
  engine.pipe(with { name = "Overhead", points = { { -11.8, 16.2, -11.2 }, { 11.2, 16.2, -11.2 },
                                                    { 11.2, 16.2, 11.8 } } }),
  answers(ship.gimbalLamp(with { name = "LampR", wall = "right", along = 1.4, height = 13.2 }),
          { events.say(say.lamp) }),
  answers(ship.gimbalLamp(with { name = "LampL", wall = "left", along = -8.0, height = 12.6 }),
          { events.say(say.lamp) }),
  reacts { name = "PipesTap", wall = "left", along = 7.6, height = 12.0, size = { 3.6, 3.6, 2 },
           center = { 0, 0, -1.0 }, say = say.pipes,
           motion = events.shake { target = "Front/Overhead", by = { 0, 0.03, 0 },
                                   position = true, seconds = 0.05, sfx = "sfx_swoosh" } },
}
for _, o in ipairs(steamLine("Front", -11.6, -6.2, 14.2, 11.6, -9.0)) do front[#front + 1] = o end

-- ---- always shown: the deck, the flags and their shows ---------------------------------------

local shared = {
  engine.floor { palette = c },

  { name = "SteamUp", active = false },
  { name = "HatchFree", active = false },
  room.conditions {
    { when = { "SteamUp" }, play = "Steam" },
    { when = { "HatchFree" }, play = "HatchOpens" },
  },
  events.object {
    name = "Steam",
    steps = {
      events.turn_to { target = "Front/Boiler/Gauge/Needle", to = { 0, 0, -40 }, seconds = 1.2,
                       sfx = "sfx_stabilization" },
      events.turn_to { target = "Back/SteamCock/Handle", to = { 0, 0, 90 }, seconds = 0.2 },
      events.colliders { on = { "Back/Wheels" }, off = { "Back/ColdCarrier" } },
    },
  },
  events.object {
    name = "HatchOpens",
    steps = {
      events.turn { target = "Front/Hatch/Leaf/Wheel", by = { 0, 0, 360 }, seconds = 0.5,
                    sfx = "sfx_rolling_rough" },
      events.say(say.hatchOpens),
      events.turn_to { target = "Front/Hatch/Leaf", to = { 0, -100, 0 }, seconds = 1.0,
                       sfx = "sfx_door_metal" },
      events.hold("Front/Hatch", 0.4),
      events.clear(),
    },
  },
}

return room.room {
  stage = 21, music = "bgm_4", ambient = { 0.36, 0.33, 0.3 },
  back = back, front = front, shared = shared,
}
