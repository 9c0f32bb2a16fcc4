-- Radio room. The steel door (back) is bolted by the signal-flag locker beside it <- whose six
-- flag keys take the message the set sends <- read on the scope (back), whose signal lamp blinks
-- the six flags in turn, drawn on the screen only with the headphones in its jack <- the set
-- sends once it is tuned: the three tuning rows (back) show the log's waves in their framed
-- cells <- drawn in the operator's log (front), under the headphones <- and the rows wake only
-- once the set is warm, with the spare valve (front) in its empty socket <- in the spares chest,
-- whose drawers the operator's chair, latched on its rail before them, keeps shut.
-- Two threads open from the start: the valve and the set, the phones and the log.
-- Headphones 2501, spare valve 2502. Tock perches on the aerial lead's bracket (back); the gold
-- bag lies half in the waste-paper basket beside the desk (front).
local S = require "kit.shape"
local room = require "kit.room"
local events = require "kit.events"
local props = require "kit.props.all"
local ship = require "kit.props.ship"
local radio = require "kit.props.radio"
local marks = require "kit.props.marks"
local rows = require "kit.puzzles_rows"
local selector = require("kit.puzzles_selector").selector
local shelves = require "kit.props.shelves"

local c = radio.palette
local phones, valve = 2501, 2502
local say = {
  door = 2501, setCold = 2503, warm = 2504, rowsCold = 2505, awake = 2506, scopeDim = 2507,
  phonesIn = 2508, chair = 2510, drawer = 2512, log = 2513, doorOpens = 2514,
  key = 2515, porthole = 2516, clock = 2517, cells = 2518, aerial = 2519, lamp = 2520,
  ring = 2521, telegram = 2522, basket = 2523, deskLamp = 2524, flags = 2525, notices = 2526,
  rope = 2527, hum = 2528, oilskin = 2532, chairBack = 2529, portholeBack = 2530, chest = 2531,
  switchboard = 2533, horn = 2534, bucket = 2535, spares = 2536, desk = 2537, shelf = 2538,
  cleat = 2539, knobs = 2540, scope = 2541, lockLamp = 2542, clockRead = 2543,
}
local tock = { perch = 2501 }

-- The message: the six flags the set sends, in order, which the locker's keys must show.
local message = { "flagDisc", "flagPennant", "flagCross", "flagChequer", "flagSwallow",
                  "flagHalf" }
local flagRing = { "flagCross", "flagSaltire", "flagHalf", "flagDisc", "flagStripes",
                   "flagChequer", "flagPennant", "flagSwallow" }
-- The tuning: row, the tile in that row's list, the window cell it must come to.
local waveRows = {
  { "waveSteps", "waveSine", "waveBlip", "waveSquare", "waveSaw", "waveZigzag", "waveHump" },
  { "waveHump", "waveSquare", "waveSaw", "waveSteps", "waveZigzag", "waveSine", "waveBlip" },
  { "waveZigzag", "waveBlip", "waveSine", "waveSquare", "waveSteps", "waveHump", "waveSaw" },
}
local targets = { { 1, 2, 2 }, { 2, 2, 4 }, { 3, 7, 3 } }
local logMarks = { { 1, 2, "waveSine" }, { 2, 4, "waveSquare" }, { 3, 3, "waveSaw" } }

local function with(t)
  t = t or {}
  t.palette = c
  return t
end

local dormant = events.dormant

-- A prop stripped of its own tap areas: the room's objects over it take its taps.
local function bare(o)
  local kept = {}
  for _, comp in ipairs(o.components or {}) do
    if comp.type ~= "BoxCollider" then kept[#kept + 1] = comp end
  end
  o.components = kept
  for _, child in ipairs(o.children or {}) do
    bare(child)
  end
  return o
end

local reacts = events.reacts

-- ---- the back half: the wireless set and its scope, the flag locker and the door -----------

local bench = { along = -0.8, top = 3.6, depth = 3.4 }
local set = { along = -4.2 }
local setFace = 0.3 + radio.setSize[3]
local scope = { along = 3.3 }
local doorAlong, lockerAlong = -5.4, 3.0
local aerial = { along = -10.4, top = 19 }

-- The position of a spot's child by its name (its camera or target).
local function childAt(spot, name)
  for _, child in ipairs(spot.children) do
    if child.name == name then return child.position end
  end
end

local rowsBoard = rows.tileRows {
  stage = 25, wall = "right", along = set.along, height = bench.top + radio.rowsAt[2],
  offset = setFace, framed = true, rise = 0.7, hint = { "Back/TileRows" },
  colors = { "#6E3A1E", "#2F4B3C", "#2C3C4E" }, rows = waveRows, targets = targets,
  solved = { events.show { show = { "Tuned" } } },
}

local flagKeys = selector {
  kind = 25, wall = "left", along = lockerAlong, height = 3.7, offset = 0.3 + 2.2,
  symbols = flagRing, answer = message, hint = { "Back/Selector" },
  start = { "flagCross", "flagSaltire", "flagSwallow", "flagStripes", "flagHalf", "flagDisc" },
  solved = { events.show { show = { "Unbolted" } } },
}
-- The keys' places in the message, engraved over the top row and under the bottom one.
do
  local figures = {}
  for i = 1, 6 do
    local col, row = (i - 1) % 3, (i - 1) // 3
    local x, y = (col - 1) * 0.66, row == 0 and 0.63 or -1.06
    figures[#figures + 1] = { name = "Place" .. i, position = { x, y, -0.215 },
                              components = { S.mesh(S.paint(c.ink, 0.5),
                                S.digits(tostring(i), 0.14, { 0, 0, 0 }, 0.016)) } }
  end
  table.insert(flagKeys.children, { name = "Places", children = figures })
  -- The red lamp over the keys looks like a button to press: it says how the lock opens.
  table.insert(flagKeys.children, events.object {
    name = "LampTap", position = { 0, 0.875, -0.3 }, size = { 0.62, 0.62, 0.3 },
    steps = {
      events.shake { target = "Back/Selector/Led", by = { 0, 0, 0.06 }, position = true,
                     seconds = 0.06, sfx = "sfx_error" },
      events.say(say.lockLamp),
    },
  })
end

local back = {
  radio.walls { palette = c, leftFrames = { -9.8, -0.9, 7.2 }, rightFrames = { -11, 6.4 },
                leftGaps = { { -8.6, -2.2 } } },

  -- The right wall: the bench with the wireless set, its tuning rows and the scope; the aerial
  -- lead down from the deckhead, where Tock perches; the accumulators.
  radio.bench(with { name = "Bench", wall = "right", along = bench.along,
                     size = { 16.2, bench.top, bench.depth } }),
  radio.wireless(with { name = "Set", wall = "right", along = set.along, height = bench.top }),
  dormant(rowsBoard),
  -- Cold, the tuning window zooms all the same, from where the rows' own zoom looks, so its
  -- waves can be read; a glass over its buttons answers that the set is cold. Hidden once warm.
  events.spot {
    name = "RowsCold", wall = "right", along = set.along, height = bench.top + radio.rowsAt[2],
    offset = setFace, size = { 6.4, 3.6, 1.6 }, center = { 0, 0, -0.8 },
    camera = childAt(rowsBoard, "Camera"), target = childAt(rowsBoard, "Target"),
    hint = { "Back/Set/Socket" }, steps = { events.say(say.rowsCold) },
    children = {
      events.object {
        name = "Glass", size = { 6.2, 3.4, 0.3 }, center = { 0, 0, -0.75 },
        steps = {
          events.say(say.rowsCold),
          events.shake { target = "Back/Set/Needle", by = { 0, 0, 4 }, seconds = 0.08,
                         sfx = "sfx_button_plastic_light" },
        },
      },
    },
  },
  reacts { name = "KnobsTap", wall = "right", along = set.along, height = bench.top + 0.55,
           offset = setFace, size = { 7.8, 1.0, 0.8 }, center = { 0, 0, -0.3 }, say = say.knobs,
           motion = events.shake { target = "Back/Set/Needle", by = { 0, 0, 3 }, seconds = 0.08,
                                   sfx = "sfx_button_plastic_light" } },
  events.object {
    name = "SetTap", wall = "right", along = set.along,
    height = bench.top + radio.setSize[2] + 1.0, offset = 0.3, size = { 6.6, 3.6, 2.4 },
    center = { 0, 0, -1.0 }, wants = { valve }, hint = { "Back/Set/Socket" },
    steps = {
      events.show { show = { "ValveIn" }, sfx = "sfx_equip_normal" },
      events.colliders { off = { "Back/SetTap" }, on = { "Back/SetHum" } },
    },
    missing = {
      events.say(say.setCold),
      events.shake { target = "Back/Set/Hood", by = { 0, 0.03, 0 }, position = true,
                     seconds = 0.05, sfx = "sfx_button_metal_normal" },
    },
  },
  dormant(reacts { name = "SetHum", wall = "right", along = set.along,
                   height = bench.top + radio.setSize[2] + 1.0, offset = 0.3,
                   size = { 6.6, 3.6, 2.4 }, center = { 0, 0, -1.0 }, say = say.hum,
                   motion = events.shake { target = "Back/Set/Needle", by = { 0, 0, 3 },
                                           seconds = 0.1, sfx = "sfx_pulse" } }),
  radio.scope(with { name = "Scope", wall = "right", along = scope.along, height = bench.top,
                     flags = message }),
  events.spot {
    name = "ScopeView", wall = "right", along = scope.along, height = bench.top + 2.2,
    offset = 0.3, size = { 3.6, 4.6, 2.4 }, center = { 0, 0, -1.4 },
    camera = { 0, -1.2, -10.5 }, target = { 0, -1.2, 0 }, hint = { "Back/Scope/Screen" },
    children = {
      events.object {
        name = "Case", position = { 0, -0.2, -1.75 }, size = { radio.scopeSize[1], 4.0, 0.3 },
        steps = {
          events.shake { target = "Back/Scope/Bezel", by = { 0, 0, 2 }, seconds = 0.06,
                         sfx = "sfx_button_plastic_light" },
          events.say(say.scope),
        },
      },
      events.object {
        name = "Jack", position = { radio.scopeSize[1] / 2 - 0.55, -1.65, -2.1 },
        size = { 1.0, 1.0, 0.4 }, wants = { phones }, hint = { "Back/Scope/Jack" },
        steps = {
          events.show { show = { "PhonesIn", "Back/Scope/Phones" }, sfx = "sfx_equip_normal" },
          events.colliders { off = { "Back/ScopeView/Jack" } },
          events.say(say.phonesIn),
        },
        missing = {
          events.say(say.scopeDim),
          events.shake { target = "Back/Scope/Bezel", by = { 0, 0, 3 }, seconds = 0.06,
                         sfx = "sfx_button_plastic_light" },
        },
      },
    },
  },
  radio.telegraphKey(with { name = "Key", position = { -scope.along - 3.3, bench.top, -9.6 },
                            turn = 10 }),
  events.object {
    name = "KeyTap", position = { -scope.along - 3.3, bench.top + 0.5, -9.6 },
    size = { 3.6, 1.8, 2.0 }, center = { 0, 0, 0.2 },
    steps = {
      events.shake { target = "Back/Key/Lever", by = { 6, 0, 0 }, seconds = 0.06,
                     sfx = "sfx_beep" },
      events.say(say.key),
    },
  },
  radio.aerialLead(with { name = "Aerial", wall = "right", along = aerial.along,
                          from = aerial.top, to = bench.top + radio.setSize[2] + 0.6,
                          drop = 2.4 }),
  reacts { name = "AerialTap", wall = "right", along = aerial.along, height = 11.5,
           offset = 0.3, size = { 3.6, 4.4, 2.0 }, center = { 0, 0, -0.8 }, say = say.aerial,
           motion = events.shake { target = "Back/Aerial/Wire", by = { 0, 0, 1.5 },
                                   seconds = 0.12, sfx = "sfx_pulse" } },
  events.object {
    name = "Tock", position = { -aerial.along, aerial.top - 3.2, -12 + 0.3 + 0.85 },
    size = { 3.6, 3.6, 3.6 }, center = { 0, 1.2, 0 },
    children = { props.tock(with { name = "Owl", turn = 200, scale = { 0.62, 0.62, 0.62 } }) },
    steps = {
      events.shake { target = "Back/Tock/Owl/Owl/Head", by = { 0, 25, 0 }, seconds = 0.18 },
      events.talk(tock.perch, "Back/Speaker"),
    },
  },
  { name = "Speaker", position = { -aerial.along, aerial.top - 0.6, -10.8 } },
  radio.radioClock(with { name = "Clock", wall = "right", along = scope.along, height = 13.2,
                          radius = 1.25 }),
  -- The clock zooms so that its red silent periods read; a tap on its face there says them.
  events.spot {
    name = "ClockView", wall = "right", along = scope.along, height = 13.2,
    size = { 4.0, 3.6, 1.2 }, center = { 0, 0, -0.6 }, camera = { 0, -0.3, -6.2 },
    target = { 0, -0.3, 0 }, steps = { events.say(say.clock) },
    children = {
      reacts { name = "Face", position = { 0, 0, -0.3 }, size = { 2.6, 2.6, 0.4 },
               say = say.clockRead,
               motion = events.shake { target = "Back/Clock/Hands", by = { 0, 0, 6 },
                                       seconds = 0.1, sfx = "sfx_interactive" } },
    },
  },
  radio.accumulators(with { name = "Cells", wall = "right", along = 9.4, count = 3 }),
  reacts { name = "CellsTap", wall = "right", along = 9.4, height = 1.2, size = { 3.8, 3.6, 2 },
           center = { 0, 0, -0.9 }, say = say.cells,
           motion = events.shake { target = "Back/Cells/Wires", by = { 0, 0.04, 0 },
                                   position = true, seconds = 0.06, sfx = "sfx_pulse" } },
  bare(ship.porthole(with { name = "Porthole", wall = "right", along = 9.0, height = 9.6 })),
  ship.seaLight(with { wall = "right", from = 4.6, to = 11.8 }),
  reacts { name = "PortholeTap", wall = "right", along = 9.7, height = 10.2,
           size = { 3.6, 3.6, 1.2 }, center = { 0, 0, -0.6 }, say = say.portholeBack,
           motion = events.shake { target = "Back/Porthole/Dogs", by = { 0, 0, 4 },
                                   seconds = 0.08, sfx = "sfx_button_metal_normal" } },

  radio.switchboard(with { name = "Switchboard", wall = "right", along = 6.9, height = 6.6 }),
  reacts { name = "SwitchboardTap", wall = "right", along = 6.9, height = 6.6,
           size = { 3.6, 3.6, 1.2 }, center = { 0, 0, -0.6 }, say = say.switchboard,
           motion = events.shake { target = "Back/Switchboard/Needle", by = { 0, 0, 8 },
                                   seconds = 0.1, sfx = "sfx_button_metal_normal" } },
  radio.cables(with { wall = "right", from = -11.6, to = 11.6, height = 15.6 }),

  -- The left wall: the steel door, bolted from the flag locker by the rod between them; a lamp
  -- and the life ring.
  radio.steelDoor(with { name = "Door", wall = "left", along = doorAlong }),
  radio.boltRod(with { name = "Rod", wall = "left", from = doorAlong + 2.7,
                       to = lockerAlong - 2.8, height = 5.2 }),
  events.object {
    name = "DoorTap", wall = "left", along = doorAlong, height = 5.8, size = { 4.6, 10.4, 1.6 },
    center = { 0, 0, -0.8 }, hint = { "Back/Selector" },
    steps = {
      events.say(say.door),
      events.rattle("Back/Door/Leaf"),
    },
  },
  radio.flagLocker(with { name = "Locker", wall = "left", along = lockerAlong }),
  flagKeys,
  reacts { name = "FlagsTap", wall = "left", along = lockerAlong, height = 7.3, offset = 0.3,
           size = { 5.2, 3.6, 2.4 }, center = { 0, 0, -1.2 }, say = say.flags,
           motion = events.shake { target = "Back/Locker/Rolls1", by = { 0, 0, -0.15 },
                                   position = true, seconds = 0.12, sfx = "sfx_cloth" } },
  bare(ship.gimbalLamp(with { name = "Lamp", wall = "left", along = -10.4, height = 10.6 })),
  reacts { name = "LampTap", wall = "left", along = -10.4, height = 11.4, offset = 0.3,
           size = { 3.0, 3.6, 2.4 }, center = { 0, 0, -1.3 }, say = say.lamp,
           motion = events.sway("Back/Lamp/Swing/Pivot", 14, 0.25, "sfx_button_metal_normal") },
  bare(ship.lifeRing(with { name = "Ring", wall = "left", along = 9.6, height = 9.8 })),
  reacts { name = "RingTap", wall = "left", along = 9.6, height = 9.8, size = { 3.6, 3.6, 1.2 },
           center = { 0, 0, -0.6 }, say = say.ring,
           motion = events.sway("Back/Ring", 8, 0.2, "sfx_cloth") },
  bare(ship.gimbalLamp(with { name = "Lamp2", wall = "left", along = 7.6, height = 13.4 })),
  reacts { name = "Lamp2Tap", wall = "left", along = 7.6, height = 14.2, offset = 0.3,
           size = { 3.0, 3.6, 2.4 }, center = { 0, 0, -1.3 }, say = say.lamp,
           motion = events.sway("Back/Lamp2/Swing/Pivot", 14, 0.25, "sfx_button_metal_normal") },
  radio.fireBucket(with { name = "Bucket", wall = "left", along = 7.4, height = 5.6 }),
  reacts { name = "BucketTap", wall = "left", along = 7.4, height = 5.0,
           size = { 3.6, 3.6, 1.6 }, center = { 0, 0, -0.8 }, say = say.bucket,
           motion = events.sway("Back/Bucket", 6, 0.2, "sfx_button_metal_normal") },
  radio.speaker(with { name = "Horn", wall = "left", along = -1.0, height = 13.2 }),
  reacts { name = "HornTap", wall = "left", along = -1.0, height = 12.8,
           size = { 3.6, 3.6, 2.0 }, center = { 0, 0, -1.0 }, say = say.horn,
           motion = events.shake { target = "Back/Horn", by = { 0, 0, 2 }, seconds = 0.08,
                                   sfx = "sfx_pulse" } },
  radio.cables(with { wall = "left", from = -11.6, to = 11.6, height = 15.6 }),
  bare(ship.ropeCoil(with { name = "Rope", position = { 8.4, 0, 8.6 }, turn = 30 })),
  reacts { name = "RopeTap", position = { 8.4, 0.8, 8.6 }, say = say.rope,
           motion = events.shake { target = "Back/Rope", by = { 0, 8, 0 }, seconds = 0.1,
                                   sfx = "sfx_cloth" } },
}

-- ---- the front half: the operator's log desk, the chair on its rail, the spares chest -------

local desk = { along = 0.6, top = 4.0, depth = 3.4 }
local spares = { along = 7.6 }
local railX = 12 - 0.3 - desk.depth - 1.7
local chairFrom, chairTo = -spares.along, -desk.along - 0.4
local bookAt = { 12 - 0.3 - 1.5, desk.top, -desk.along + 0.4 }
local basketAt = { 10.3, 0, -desk.along + 5.0 }

local front = {
  radio.walls { palette = c, leftFrames = { -10.2, -4.4, 10.0 }, rightFrames = { -6.5, 5.0 } },

  -- The left wall: the desk with the log and the phones on it, her telegram, the lamp; the
  -- chair on its rail latched before the spares chest; the porthole on the storm.
  bare(props.desk(with { name = "Desk", wall = "left", along = desk.along,
                         size = { 8, desk.top, desk.depth }, leather = c.cloth,
                         pullKind = "knob" })),
  reacts { name = "DeskTap", wall = "left", along = desk.along, height = 1.5,
           size = { 7.6, 2.6, 3.0 }, center = { 0, 0, -1.7 }, say = say.desk,
           motion = events.shake { target = "Front/Desk", by = { 0, 0, 0.6 }, seconds = 0.06,
                                   sfx = "sfx_cabinet" } },
  radio.logBook(with { name = "LogBook", position = bookAt, turn = 90, marks = logMarks }),
  dormant(events.spot {
    name = "Log", position = bookAt, rotation = { 0, 90, 0 }, size = { 4.2, 1.6, 3.0 },
    center = { 0, 0.4, 0.15 }, camera = { 0.45, 4.4, -1.1 }, target = { 0.45, 0.1, 0.25 },
    hint = { "Front/LogBook" }, steps = { events.say(say.log) },
  }),
  events.object {
    name = "Phones", position = { bookAt[1] - 0.05, bookAt[2] + 0.3, bookAt[3] - 0.9 },
    rotation = { 90, 90, 0 }, cursor = "get", size = { 3.6, 3.6, 3.6 },
    hint = { "Front/Phones/Model" },
    children = { radio.headphones(with { name = "Model", size = 2.0 }) },
    steps = {
      events.colliders { on = { "Front/Log" } },
      events.get_item(phones),
    },
  },
  props.papers(with { name = "Telegram", position = { 10.2, desk.top, -desk.along - 3.0 },
                      count = 2, turn = 75 }),
  marks.makersMark { position = { 10.2, desk.top + 0.09, -desk.along - 3.0 },
                     rotation = { 90, 75, 0 }, size = 0.36, palette = c },
  reacts { name = "TelegramTap", position = { 10.2, desk.top + 0.4, -desk.along - 3.0 },
           size = { 3.0, 1.4, 2.4 }, say = say.telegram,
           motion = events.shake { target = "Front/Telegram", by = { 0, 5, 0 }, seconds = 0.1,
                                   sfx = "sfx_scroll" } },
  bare(props.tableLamp(with { name = "DeskLamp", position = { 10.6, desk.top, -desk.along + 3.2 },
                         shadeColor = "#3E6A4E", size = 2.6 })),
  reacts { name = "DeskLampTap", position = { 10.6, desk.top + 1.5, -desk.along + 3.2 },
           size = { 2.4, 3.0, 2.0 }, say = say.deskLamp,
           motion = events.shake { target = "Front/DeskLamp", by = { 0, 0, 3 }, seconds = 0.08,
                                   sfx = "sfx_button_plastic_light" } },
  radio.basket(with { name = "Basket", position = basketAt }),
  props.goldBag(with { position = { basketAt[1] - 0.1, 1.05, basketAt[3] + 0.15 }, turn = 40,
                       size = 0.45 }),
  room.gold { position = { basketAt[1], 1.3, basketAt[3] }, size = { 3.0, 3.0, 3.0 } },
  radio.sparesChest(with { name = "Spares", wall = "left", along = spares.along }),
  -- The chest says what holds it shut: the chair on its rail, before its drawers.
  events.object {
    name = "SparesTap", wall = "left", along = spares.along, height = 3.4, offset = 0.3,
    size = { 3.6, 3.6, 1.6 }, center = { 0, 0, -1.0 }, hint = { "Front/Chair/Slide/Latch" },
    steps = {
      events.say(say.spares),
      events.shake { target = "Front/Chair/Slide", by = { 0, 0, 0.08 }, position = true,
                     seconds = 0.05, sfx = "sfx_locked" },
    },
  },
  dormant(events.object {
    name = "Drawer", wall = "left", along = spares.along, height = 2.0, offset = 0.3,
    size = { 3.6, 3.6, 1.6 }, center = { 0, 0, -2.8 }, cursor = "get",
    hint = { "Front/Spares/Drawer2" },
    children = { radio.valve(with { name = "Valve", position = { 0, -0.15, -2.2 },
                                    rotation = { 0, 0, 90 }, size = 0.7 }) },
    steps = {
      events.move { target = "Front/Spares/Drawer2", by = { 0, 0, -1.4 }, seconds = 0.35,
                    sfx = "sfx_drawer" },
      events.say(say.drawer),
      events.get_item(valve),
    },
  }),
  radio.railChair(with { name = "Chair", position = { railX, 0, (chairFrom + chairTo) / 2 },
                         length = chairTo - chairFrom + 3, at = (chairFrom - chairTo) / 2,
                         turn = 0 }),
  events.object {
    name = "ChairTap", position = { railX, 2.6, chairFrom }, size = { 3.6, 4.4, 3.6 },
    hint = { "Front/Chair/Slide/Latch" },
    steps = {
      events.colliders { off = { "Front/ChairTap", "Front/SparesTap" },
                         on = { "Front/ChairMoved", "Front/Drawer" } },
      events.turn { target = "Front/Chair/Slide/Latch", by = { 0, 0, 0 }, seconds = 0.05,
                    sfx = "sfx_lever" },
      events.move { target = "Front/Chair/Slide", by = { 0, 0, chairTo - chairFrom },
                    seconds = 0.9, sfx = "sfx_rolling_rough" },
      events.say(say.chair),
    },
  },
  dormant(reacts { name = "ChairMoved", position = { railX, 2.6, chairTo },
                   size = { 3.6, 4.4, 3.6 }, say = say.chairBack,
                   motion = events.shake { target = "Front/Chair/Slide/Seat", by = { 0, 20, 0 },
                                           seconds = 0.2, sfx = "sfx_cabinet" } }),
  bare(ship.porthole(with { name = "Porthole", wall = "left", along = -6.8, height = 9.4,
                       view = "storm" })),
  ship.seaLight(with { wall = "left", from = -10.5, to = -3 }),
  reacts { name = "PortholeTap", wall = "left", along = -6.8, height = 9.4,
           size = { 3.6, 3.6, 1.2 }, center = { 0, 0, -0.6 }, say = say.porthole,
           motion = events.shake { target = "Front/Porthole/Dogs", by = { 0, 0, 4 },
                                   seconds = 0.08, sfx = "sfx_button_metal_normal" } },
  bare(ship.gimbalLamp(with { name = "Lamp", wall = "left", along = desk.along, height = 11.8 })),
  reacts { name = "LampTap", wall = "left", along = desk.along, height = 12.6, offset = 0.3,
           size = { 3.0, 3.6, 2.4 }, center = { 0, 0, -1.3 }, say = say.lamp,
           motion = events.sway("Front/Lamp/Swing/Pivot", 14, 0.25, "sfx_button_metal_normal") },

  reacts { name = "LogsTap", wall = "left", along = 3.4, height = 9.2,
           size = { 4.4, 3.6, 1.6 }, center = { 0, 0, -0.8 }, say = say.shelf,
           motion = events.shake { target = "Front/Logs", by = { 0, 0, 2 }, seconds = 0.08,
                                   sfx = "sfx_scroll" } },
  radio.wallShelf(with { name = "Logs", wall = "left", along = 3.4, height = 8.4, width = 4.2,
                         children = { shelves.books(with { position = { 0, 0, -0.7 },
                                                           size = { 3.8, 1.8, 1.1 },
                                                           seed = 9 }) } }),
  radio.cables(with { wall = "left", from = -11.6, to = 11.6, height = 15.6 }),

  -- The right wall: the notices, the pin rail, a sea chest for the watch's oilskins.
  radio.noticeBoard(with { name = "Notices", wall = "right", along = -3.2, height = 9.0 }),
  reacts { name = "NoticesTap", wall = "right", along = -3.2, height = 9.0,
           size = { 5.0, 3.6, 1.2 }, center = { 0, 0, -0.6 }, say = say.notices,
           motion = events.shake { target = "Front/Notices", by = { 0, 0, 1.5 }, seconds = 0.1,
                                   sfx = "sfx_scroll" } },
  bare(ship.pinRail(with { name = "PinRail", wall = "right", along = 5.4, height = 8.6,
                          pins = 5 })),
  reacts { name = "PinRailTap", wall = "right", along = 5.4, height = 7.6,
           size = { 4.8, 3.6, 1.4 }, center = { 0, 0, -0.7 }, say = say.rope,
           motion = events.sway("Front/PinRail/Rope", 5, 0.25, "sfx_cloth") },
  bare(props.chest(with { name = "Chest", position = { 4.2, 0, -10.2 }, color = c.wood })),
  reacts { name = "ChestTap", position = { 4.2, 1.4, -10.2 }, say = say.chest,
           motion = events.shake { target = "Front/Chest/Lid", by = { -4, 0, 0 }, seconds = 0.08,
                                   sfx = "sfx_cabinet" } },
  bare(ship.gimbalLamp(with { name = "Lamp2", wall = "right", along = -9.4, height = 11.6 })),
  reacts { name = "Lamp2Tap", wall = "right", along = -9.4, height = 12.4, offset = 0.3,
           size = { 3.0, 3.6, 2.4 }, center = { 0, 0, -1.3 }, say = say.lamp,
           motion = events.sway("Front/Lamp2/Swing/Pivot", 14, 0.25, "sfx_button_metal_normal") },
  radio.oilskin(with { name = "Oilskin", wall = "right", along = -6.8, height = 11.2 }),
  reacts { name = "OilskinTap", wall = "right", along = -6.8, height = 9.2,
           size = { 3.6, 5.0, 1.6 }, center = { 0, 0, -0.8 }, say = say.oilskin,
           motion = events.sway("Front/Oilskin/Coat", 5, 0.25, "sfx_cloth") },
  radio.wallShelf(with { name = "Manuals", wall = "right", along = 5.4, height = 12.4, width = 5,
                         children = { shelves.books(with { position = { 0, 0, -0.7 },
                                                           size = { 4.6, 1.8, 1.1 },
                                                           seed = 3 }) } }),
  radio.fireBucket(with { name = "Bucket", wall = "right", along = 1.0, height = 5.2 }),
  reacts { name = "BucketTap", wall = "right", along = 1.0, height = 4.6,
           size = { 3.6, 3.6, 1.6 }, center = { 0, 0, -0.8 }, say = say.bucket,
           motion = events.sway("Front/Bucket", 6, 0.2, "sfx_button_metal_normal") },
  reacts { name = "ManualsTap", wall = "right", along = 5.4, height = 13.2,
           size = { 5.0, 3.6, 1.6 }, center = { 0, 0, -0.8 }, say = say.shelf,
           motion = events.shake { target = "Front/Manuals", by = { 0, 0, 2 }, seconds = 0.08,
                                   sfx = "sfx_scroll" } },
  radio.cables(with { wall = "right", from = -11.6, to = 11.6, height = 15.6 }),
  ship.cleat(with { name = "Cleat", wall = "right", along = 9.6, height = 4.0 }),
  reacts { name = "CleatTap", wall = "right", along = 9.6, height = 4.0,
           size = { 3.6, 3.6, 1.2 }, center = { 0, 0, -0.6 }, say = say.cleat,
           motion = events.shake { target = "Front/Cleat", by = { 0, 0, 3 }, seconds = 0.06,
                                   sfx = "sfx_button_metal_normal" } },
}

-- ---- always shown: the deck, the flags and their shows -------------------------------------

local shared = {
  ship.deck { palette = c },

  { name = "ValveIn", active = false },
  { name = "Tuned", active = false },
  { name = "PhonesIn", active = false },
  { name = "Unbolted", active = false },
  room.conditions {
    { when = { "ValveIn" }, play = "SetWarms" },
    { when = { "Tuned" }, play = "SetWakes" },
    { when = { "Tuned", "PhonesIn" }, play = "ScopeReads" },
    { when = { "Unbolted" }, play = "DoorOpens" },
  },
  events.object {
    name = "SetWarms",
    steps = {
      events.show { show = { "Back/Set/FittedValve" }, hide = { "Back/Set/ColdFilaments" } },
      events.hold("Back/Set", 0.4),
      events.show { show = { "Back/Set/ValveGlow" }, sfx = "sfx_stabilization" },
      events.show { show = { "Back/Set/DialLit" } },
      events.turn_to { target = "Back/Set/Needle", to = { 0, 0, 30 }, seconds = 0.6 },
      events.show { hide = { "Back/RowsCold" } },
      events.colliders { on = { "Back/TileRows" } },
      events.say(say.warm),
    },
  },
  events.object {
    name = "SetWakes",
    steps = {
      events.hold("Back/TileRows", 0.6),
      events.zoom_out(),
      events.turn { target = "Back/Set/Needle", by = { 0, 0, -48 }, seconds = 0.8,
                    sfx = "sfx_scifi_apear" },
      events.show { show = { "Back/Scope/Live" } },
      events.say(say.awake),
    },
  },
  events.object {
    name = "ScopeReads",
    steps = {
      events.show { show = { "Back/Scope/Live/Pictures" }, hide = { "Back/Scope/Live/Static" },
                    sfx = "sfx_pulse" },
    },
  },
  events.object {
    name = "DoorOpens",
    steps = {
      events.hold("Back/Selector", 0.6),
      events.zoom_out(),
      events.move { target = "Back/Rod/Rod", by = { 1.2, 0, 0 }, seconds = 0.5,
                    sfx = "sfx_lever" },
      events.turn_to { target = "Back/Door/Leaf", to = { 0, -100, 0 }, seconds = 1.3,
                       sfx = "sfx_door_metal" },
      events.say(say.doorOpens),
      events.clear(),
    },
  },
}

return room.room {
  stage = 25, music = "bgm_4", ambient = { 0.2, 0.23, 0.27 },
  back = back, front = front, shared = shared,
}
