-- Captain's cabin. The cabin door (back) opens with the deck key <- in the sea chest (back),
-- opened by its four dials <- whose order is the pennants over them, one to four stripes, as the
-- bottle ship's masts fly them (front); the digits of masts 1 and 3 are painted backwards on its
-- sails and come right in the shaving mirror (front) <- once its cover is swung aside, the glass
-- turned on its arm toward the bottle, and the bottle's stand turned so the painted side shows;
-- the digits of masts 2 and 4 (their sails marked with a seal) are on the chest's brass plate
-- under a wax seal (back) <- lifted with the captain's penknife from his desk (back).
-- Two threads open from the start: the penknife and the seal, the mirror and the bottle.
-- Penknife 2601, deck key 2602. Tock perches on the bunk's post (back); the gold bag peeks from
-- the sea coat's pocket (front).
local S = require "kit.shape"
local room = require "kit.room"
local events = require "kit.events"
local props = require "kit.props.all"
local ship = require "kit.props.ship"
local cabin = require "kit.props.cabin"
local dial = require "kit.puzzles_dial"

local c = cabin.palette
local penknife, deckKey = 2601, 2602
local say = {
  door = 2601, sealed = 2603, unsealed = 2604, cover = 2605, swung = 2606, stand = 2607,
  reflection = 2608, chestOpens = 2609, doorOpens = 2610, backwards = 2612, bunk = 2613,
  cutlass = 2614, logbook = 2615, lamp = 2616, porthole = 2617, barometer = 2618, coat = 2619,
  washstand = 2620, chart = 2621, plate = 2624, lifeRing = 2625,
  chartTable = 2626, picture = 2627, gimbal = 2635, settee = 2628, boots = 2629,
  telescope = 2630, books = 2631, locker = 2632, clock = 2633, desk = 2634,
}
local tock = { perch = 2601 }

-- Masts 1 and 3 carry their digits on the sails, 2 and 4 theirs on the chest's plate.
local answer = "2671"
local sails = { "2", nil, "7", nil }
local plateDigits = { { "6", 2 }, { "1", 4 } }

local function with(t)
  t = t or {}
  t.palette = c
  return t
end

local dormant = events.dormant

-- A prop without its own tap area, for an object over it to answer in its place.
local function quiet(prop)
  local kept = {}
  for _, component in ipairs(prop.components or {}) do
    if component.type ~= "BoxCollider" then kept[#kept + 1] = component end
  end
  prop.components = kept
  return prop
end

local reacts = events.reacts

-- An oil lamp in its gimbals on a wall, its warm light, and a knock that sets it swinging.
local function lamp(t)
  local at = { wall = t.wall, along = t.along, height = t.height }
  return {
    quiet(ship.gimbalLamp(with { name = t.name, wall = t.wall, along = t.along,
                                 height = t.height })),
    cabin.lampLight(at),
    reacts { name = t.name .. "Tap", wall = t.wall, along = t.along, height = t.height + 0.2,
             size = { 3.6, 3.6, 2.2 }, center = { 0, 0, -1.1 }, say = say.gimbal,
             motion = events.shake { target = t.half .. "/" .. t.name .. "/Swing",
                                     by = { 0, 0, 12 }, seconds = 0.3, sfx = "sfx_swoosh" } },
  }
end

-- ---- the back half: the bunk and the sea chest, the captain's desk and the door ----------------

local h, d = cabin.chestSize[2], cabin.chestSize[3]
local chestAlong = 5.2
local chestX = 12 - 0.3 - d / 2
local chestFront = chestX - d / 2
local lidTop = h + 0.2 + cabin.lidDepth
local chest = "Back/Chest"
local bunkAlong = -6.2
local desk = { along = -1.2, top = 4.4 }

local back = {
  ship.walls { palette = c, leftFrames = { -10.8, -1.4, 8.6 }, rightFrames = { -5.6, 2.2, 11.0 } },
  props.dressing(with { wall = "left", pattern = "none", wainscot = 4.4 }),
  props.dressing(with { wall = "right", pattern = "none", wainscot = 4.4,
                        gaps = { { from = 4.2, to = 10.2 } } }),

  -- The left wall: the bunk, Tock on its post, the sea chest at its foot, a chart over it.
  cabin.bunk(with { name = "Bunk", wall = "left", along = bunkAlong }),
  reacts { name = "BunkTap", position = { 9.8, 2.4, -bunkAlong + 1.5 }, size = { 4, 3.6, 6 },
           say = say.bunk,
           motion = events.shake { target = "Back/Bunk", by = { 0, 0.04, 0 }, position = true,
                                   seconds = 0.1, sfx = "sfx_cloth" } },
  events.object {
    name = "Tock", position = { 8.3, cabin.bunkPostTop, -bunkAlong - 4.25 },
    size = { 3.6, 3.6, 3.6 }, center = { 0, 1.4, 0 },
    children = { props.tock(with { name = "Owl", perch = "none", turn = -60,
                                   scale = { 0.75, 0.75, 0.75 } }) },
    steps = {
      events.shake { target = "Back/Tock/Owl/Owl/Head", by = { 0, 25, 0 }, seconds = 0.18 },
      events.talk(tock.perch, "Back/Speaker"),
    },
  },
  { name = "Speaker", position = { 8.3, cabin.bunkPostTop + 4, -bunkAlong - 4.25 } },
  cabin.seaChest(with { name = "Chest", wall = "left", along = chestAlong }),
  cabin.pennantStrip(with { name = "Pennants", position = { chestFront - 0.01, 2.76, -chestAlong },
                            rotation = { 0, 90, 0 } }),
  dial.dials { kind = 26, name = "Dials", position = { chestFront - 0.01, 1.45, -chestAlong },
               rotation = { 0, 90, 0 }, answer = answer, start = "0000",
               hint = { "Back/Dials", "Back/Pennants" },
               solved = { events.zoom_out(), events.show { show = { "ChestUnlocked" } } } },
  events.spot {
    name = "Plate", position = { chestX, lidTop, -chestAlong }, rotation = { 0, 90, 0 },
    size = { 5.6, 1.4, 3.6 }, center = { 0, 0.4, -0.2 },
    camera = { 0, 5.6, -2.6 }, target = { 0, 0, -0.1 }, hint = { "Back/Plate/Seal" },
    children = {
      cabin.plateMarks(with { name = "Marks", position = { 0, 0.06, 0 }, digits = plateDigits }),
      events.object {
        name = "Seal", position = { 0, 0.05, 0 }, size = { 2.8, 0.8, 1.8 }, center = { 0, 0.2, 0 },
        wants = { penknife }, hint = { "Back/Plate/Seal" },
        children = { cabin.waxSeal(with { name = "Wax", scale = { 1.05, 1, 1.5 } }) },
        steps = {
          events.move { target = "Back/Plate/Seal/Wax", by = { 0, 0.5, 0 }, seconds = 0.3,
                        sfx = "sfx_equip_normal" },
          events.show { hide = { "Back/Plate/Seal/Wax" } },
          events.colliders { off = { "Back/Plate/Seal" }, on = { "Back/Plate/Read" } },
          events.say(say.unsealed),
        },
        missing = {
          events.say(say.sealed),
          events.shake { target = "Back/Plate/Seal/Wax", by = { 0, 0, 3 }, seconds = 0.06,
                         sfx = "sfx_locked" },
        },
      },
      dormant(events.object {
        name = "Read", position = { 0, 0.05, 0 }, size = { 2.8, 0.8, 1.8 },
        center = { 0, 0.2, 0 }, steps = { events.say(say.plate) },
      }),
    },
  },
  dormant(events.object {
    name = "Key", position = { chestX - 0.4, h - 0.15, -chestAlong + 0.6 }, cursor = "get",
    size = { 3.6, 2.4, 3.6 }, center = { 0, 0.4, 0 }, hint = { "Back/Key" },
    children = { cabin.deckKey(with { name = "Model", turn = 100, size = 1.6 }) },
    steps = { events.get_item(deckKey) },
  }),
  cabin.letter(with { name = "Letter", position = { chestX + 0.3, h - 0.24, -chestAlong - 0.9 },
                      turn = 80 }),
  cabin.seaChart(with { name = "Chart", wall = "left", along = chestAlong, height = 11.2 }),
  reacts { name = "ChartTap", wall = "left", along = chestAlong, height = 11.2,
           size = { 5.4, 3.8, 1.2 }, center = { 0, 0, -0.6 }, say = say.chart,
           motion = events.shake { target = "Back/Chart", by = { 0, 0, 2 }, seconds = 0.1,
                                   sfx = "sfx_interactive" } },
  quiet(ship.porthole(with { name = "PortholeL", wall = "left", along = bunkAlong,
                            height = 11.6 })),
  ship.seaLight(with { wall = "left", from = bunkAlong - 4, to = bunkAlong + 4 }),
  reacts { name = "PortholeLTap", wall = "left", along = bunkAlong, height = 11.6,
           size = { 3.6, 3.6, 1.2 }, center = { 0, 0, -0.6 }, say = say.porthole,
           motion = events.hold("Back/PortholeL", 0.3) },

  -- The right wall: the desk with the logbook, the lamp and the penknife, the cutlass over it,
  -- and the cabin door to the deck.
  props.desk(with { name = "Desk", wall = "right", along = desk.along,
                    size = { 7.6, desk.top, 3.6 }, leather = c.cloth }),
  reacts { name = "DeskTap", wall = "right", along = desk.along + 2.2, height = 2.0,
           size = { 3.6, 3.6, 3.6 }, center = { 0, 0, -1.8 }, say = say.desk,
           motion = events.shake { target = "Back/Desk", by = { 0, 1, 0 }, seconds = 0.08,
                                   sfx = "sfx_drawer" } },
  cabin.logbook(with { name = "Logbook", position = { -desk.along - 0.4, desk.top, -10.0 },
                       turn = 6 }),
  reacts { name = "LogbookTap", position = { -desk.along - 0.6, desk.top + 0.4, -10.0 },
           size = { 3.0, 2.2, 2.4 }, say = say.logbook,
           motion = events.shake { target = "Back/Logbook", by = { 0, 4, 0 }, seconds = 0.08,
                                   sfx = "sfx_scroll" } },
  events.object {
    name = "Penknife", position = { -desk.along + 2.2, desk.top + 0.02, -9.6 }, cursor = "get",
    size = { 3.6, 3.0, 3.6 }, center = { 0, 0.6, 0 }, hint = { "Back/Penknife/Model" },
    children = { cabin.penknife(with { name = "Model", turn = -30, size = 1.6 }) },
    steps = { events.get_item(penknife) },
  },
  quiet(props.tableLamp(with { name = "Lamp", position = { -desk.along - 3.0, desk.top, -10.6 },
                               size = 2.8 })),
  reacts { name = "LampTap", position = { -desk.along - 3.0, desk.top + 1.6, -10.6 },
           size = { 2.2, 3.2, 2.2 }, say = say.lamp,
           motion = events.shake { target = "Back/Lamp", by = { 0, 0, 4 }, seconds = 0.15,
                                   sfx = "sfx_button_plastic_light" } },
  props.chair(with { position = { -desk.along + 0.6, 0, -7.4 }, turn = 172, color = c.wood,
                     cushion = c.cloth }),
  cabin.cutlass(with { name = "Cutlass", wall = "right", along = desk.along, height = 10.4 }),
  reacts { name = "CutlassTap", wall = "right", along = desk.along, height = 10.2,
           size = { 6.4, 2.4, 1.2 }, center = { 0, 0, -0.6 }, say = say.cutlass,
           motion = events.shake { target = "Back/Cutlass", by = { 0, 0, 3 }, seconds = 0.08,
                                   sfx = "sfx_button_metal_normal" } },
  events.object {
    name = "Door", wall = "right", along = 7.2, size = { 5.4, 11.6, 0.8 },
    center = { 0, 5.8, -0.5 }, wants = { deckKey }, hint = { "Back/Door" },
    children = { props.door(with { name = "Model", color = c.wood, frameColor = c.woodDark,
                                   hinge = "right" }) },
    steps = {
      events.show { show = { "Unlocked" }, sfx = "sfx_equip_heavy" },
      events.colliders { off = { "Back/Door" } },
    },
    missing = {
      events.say(say.door),
      events.rattle("Back/Door/Model/Leaf"),
    },
  },
  quiet(ship.lifeRing(with { name = "LifeRing", wall = "left", along = 10.0, height = 8.2 })),
  reacts { name = "LifeRingTap", wall = "left", along = 10.0, height = 8.2,
           size = { 3.6, 3.6, 1.2 }, center = { 0, 0, -0.6 }, say = say.lifeRing,
           motion = events.sway("Back/LifeRing", 6, 0.2, "sfx_cloth") },
  cabin.telescope(with { name = "Telescope", wall = "left", along = bunkAlong, height = 8.4 }),
  reacts { name = "TelescopeTap", wall = "left", along = bunkAlong, height = 8.4,
           size = { 4.4, 1.6, 1.2 }, center = { 0, 0, -0.6 }, say = say.telescope,
           motion = events.shake { target = "Back/Telescope", by = { 0, 0, 3 }, seconds = 0.1,
                                   sfx = "sfx_button_metal_normal" } },
  quiet(ship.porthole(with { name = "PortholeR", wall = "right", along = -8.6, height = 11.6 })),
  ship.seaLight(with { wall = "right", from = -11.6, to = -4.6 }),
  reacts { name = "PortholeRTap", wall = "right", along = -8.6, height = 11.6,
           size = { 3.6, 3.6, 1.2 }, center = { 0, 0, -0.6 }, say = say.porthole,
           motion = events.hold("Back/PortholeR", 0.3) },
  cabin.fiddleShelf(with { name = "BookShelf", wall = "right", along = -1.2, height = 13.6,
                           width = 6.4 }),
  props.books(with { name = "Books", position = { 1.2, 13.6, -11.1 }, size = { 5.6, 1.9, 1.1 },
                     turn = 180 }),
  reacts { name = "BooksTap", wall = "right", along = -1.2, height = 14.4,
           size = { 6.0, 2.4, 1.4 }, center = { 0, 0, -0.7 }, say = say.books,
           motion = events.shake { target = "Back/Books", by = { 0, 0, 2 }, seconds = 0.1,
                                   sfx = "sfx_scroll" } },
  cabin.shipPicture(with { name = "Picture", wall = "right", along = -8.6, height = 6.8 }),
  reacts { name = "PictureTap", wall = "right", along = -8.6, height = 6.8,
           size = { 4.2, 3.6, 1.2 }, center = { 0, 0, -0.6 }, say = say.picture,
           motion = events.shake { target = "Back/Picture", by = { 0, 0, 3 }, seconds = 0.1,
                                   sfx = "sfx_interactive" } },
}

S.append(back, lamp { name = "LampL", half = "Back", wall = "left", along = -0.6, height = 10.6 },
         lamp { name = "LampR", half = "Back", wall = "right", along = 3.2, height = 10.6 })

-- ---- the front half: the washstand and its mirror, the bottle ship, the coat and the glass ----

local mirror = { along = -4.2, height = 9.4 }
local shelf = { along = 2.6, height = 8.2 }
local coatAlong = 8.6
local mirrorPath = "Front/Mirror/Model/Arm/Head"

-- What the mirror shows turned toward the shelf: the bottle ship as a mirror gives it back, first
-- its bare side, then, once the stand is turned, the painted side with its digits come right.
local function reflection(painted)
  local parts = { cabin.shipModel(with { name = "Ship", position = { 0.14, 0.42, 0 },
                                         mirror = true, digits = sails, painted = painted,
                                         dim = 0.85 }) }
  for _, part in ipairs(cabin.bottleParts(c, true)) do
    part.position = { 0, 0.2, 0 }
    parts[#parts + 1] = part
  end
  return { name = painted and "Painted" or "Bare", active = not painted,
           position = { 0, -0.75, 0 }, scale = { 0.5, 0.5, 0.12 }, children = parts }
end

local front = {
  ship.walls { palette = c, leftFrames = { -9.4, 0.2, 6.2 }, rightFrames = { -7.2, -1.4, 8.6 } },
  props.dressing(with { wall = "left", pattern = "none", wainscot = 4.4,
                        gaps = { { from = -7, to = -1.4, top = 4.4 } } }),
  props.dressing(with { wall = "right", pattern = "none", wainscot = 4.4 }),

  -- The left wall: the washstand under the shaving mirror, the bottle ship on its shelf, the
  -- captain's coat on its hook.
  cabin.washstand(with { name = "Washstand", wall = "left", along = mirror.along }),
  reacts { name = "WashstandTap", wall = "left", along = mirror.along, height = 2.4,
           size = { 4.6, 3.8, 2.4 }, center = { 0, 0, -1.2 }, say = say.washstand,
           motion = events.shake { target = "Front/Washstand", by = { 0, 2, 0 }, seconds = 0.08,
                                   sfx = "sfx_button_plastic_light" } },
  events.spot {
    name = "Mirror", wall = "left", along = mirror.along, height = mirror.height, offset = 0.3,
    size = { 4.2, 4.6, 2.2 }, center = { 0, 0, -1.1 }, camera = { 1.6, 0, -8.2 },
    target = { 0.4, 0, -1.4 }, hint = { "Front/Mirror/Cover" },
    children = {
      cabin.shavingMirror(with { name = "Model", reflection = { reflection(false),
                                                                 reflection(true) } }),
      events.object {
        name = "Cover", position = { 0, 0, -1.6 }, size = { 2.8, 3.4, 0.6 },
        steps = {
          events.turn_to { target = mirrorPath .. "/Cover", to = { 0, 110, 0 }, seconds = 0.6,
                           sfx = "sfx_cabinet" },
          events.colliders { off = { "Front/Mirror/Cover" }, on = { "Front/Mirror/Glass" } },
          events.say(say.cover),
        },
      },
      dormant(events.object {
        name = "Glass", position = { 0, 0, -1.5 }, size = { 2.8, 3.4, 0.6 },
        hint = { "Front/Mirror/Glass" },
        steps = {
          events.turn_to { target = "Front/Mirror/Model/Arm", to = { 0, -28, 0 }, seconds = 0.8,
                           sfx = "sfx_swoosh" },
          events.show { show = { mirrorPath .. "/Reflection" } },
          events.colliders { off = { "Front/Mirror/Glass" }, on = { "Front/Mirror/Look" } },
          events.say(say.swung),
        },
      }),
      dormant(events.object {
        name = "Look", position = { 0.4, 0, -1.5 }, size = { 2.8, 3.4, 0.6 },
        steps = { events.say(say.reflection) },
      }),
    },
  },
  cabin.fiddleShelf(with { name = "Shelf", wall = "left", along = shelf.along,
                           height = shelf.height, width = 5.6 }),
  events.spot {
    name = "Bottle", wall = "left", along = shelf.along, height = shelf.height, offset = 1.2,
    size = { 5.4, 3.6, 2.6 }, center = { 0, 1.2, 0 }, camera = { 0, 1.6, -6.4 },
    target = { 0, 1.3, 0 }, hint = { "Front/Bottle/Stand" },
    children = {
      cabin.bottleShip(with { name = "Model", digits = sails }),
      events.object {
        name = "Stand", position = { 0, 1.1, 0 }, size = { 4.4, 2.4, 2.2 },
        steps = {
          events.turn_to { target = "Front/Bottle/Model/Turn", to = { 0, 0, 0 }, seconds = 1.0,
                           sfx = "sfx_rolling_rough" },
          events.show { show = { mirrorPath .. "/Reflection/Painted" },
                        hide = { mirrorPath .. "/Reflection/Bare" } },
          events.colliders { off = { "Front/Bottle/Stand" }, on = { "Front/Bottle/Ship" } },
          events.say(say.stand),
        },
      },
      dormant(events.object {
        name = "Ship", position = { 0, 1.1, 0 }, size = { 4.4, 2.4, 2.2 },
        steps = { events.say(say.backwards) },
      }),
    },
  },
  cabin.seaCoat(with { name = "Coat", wall = "left", along = coatAlong, height = 4.6 }),
  reacts { name = "CoatTap", wall = "left", along = coatAlong, height = 8.6,
           size = { 3.6, 4.6, 1.6 }, center = { 0, 0, -0.8 }, say = say.coat,
           motion = events.sway("Front/Coat/Coat", 4, 0.25, "sfx_cloth") },
  props.goldBag(with { position = { 11.1, 4.6 + cabin.coatPocket[2] - 0.05, -coatAlong - 0.55 },
                       turn = 60, size = 0.55 }),
  room.gold { position = { 11.1, 4.6 + cabin.coatPocket[2] + 0.2, -coatAlong - 0.55 },
              size = { 3.0, 3.0, 3.0 } },

  -- The right wall: two portholes on the sea, the barometer between them, the captain's boots.
  quiet(ship.porthole(with { name = "Porthole", wall = "right", along = -4.4, height = 10.6 })),
  ship.seaLight(with { wall = "right", from = -11.8, to = -1.2 }),
  reacts { name = "PortholeTap", wall = "right", along = -4.4, height = 10.6,
           size = { 3.6, 3.6, 1.2 }, center = { 0, 0, -0.6 }, say = say.porthole,
           motion = events.hold("Front/Porthole", 0.3) },
  quiet(ship.porthole(with { name = "Porthole2", wall = "right", along = -9.4, height = 10.6,
                            radius = 1.0 })),
  cabin.barometer(with { name = "Barometer", wall = "right", along = 0.6, height = 12.4 }),
  reacts { name = "BarometerTap", wall = "right", along = 0.6, height = 10.4,
           size = { 3.6, 6.4, 1.2 }, center = { 0, 0, -0.6 }, say = say.barometer,
           motion = events.shake { target = "Front/Barometer/Needle", by = { 0, 0, -30 },
                                   seconds = 0.3, sfx = "sfx_interactive" } },
  cabin.settee(with { name = "Settee", wall = "right", along = -5.6 }),
  reacts { name = "SetteeTap", wall = "right", along = -5.6, height = 2.4,
           size = { 7.0, 3.6, 2.8 }, center = { 0, 0, -1.4 }, say = say.settee,
           motion = events.shake { target = "Front/Settee/Bolsters", by = { 0, 0.12, 0 },
                                   position = true, seconds = 0.12, sfx = "sfx_cloth" } },
  props.cabinet(with { name = "Locker", wall = "right", along = 5.6, size = { 4.6, 6.4, 2.2 },
                       drawers = 4, pullKind = "knob" }),
  props.bookStack(with { position = { -4.6, 6.4, -10.8 }, count = 3 }),
  quiet(props.wallClock(with { name = "Clock", wall = "right", along = 5.6, height = 12.6,
                               radius = 1.1, gears = false, pendulum = false, time = { 4, 40 },
                               metal = c.brass })),
  reacts { name = "ClockTap", wall = "right", along = 5.6, height = 12.6,
           size = { 3.0, 3.0, 1.2 }, center = { 0, 0, -0.6 }, say = say.clock,
           motion = events.shake { target = "Front/Clock", by = { 0, 0, 4 }, seconds = 0.1,
                                   sfx = "sfx_interactive" } },
  reacts { name = "LockerTap", wall = "right", along = 5.6, height = 3.2,
           size = { 4.6, 5.6, 2.2 }, center = { 0, 0, -1.1 }, say = say.locker,
           motion = events.shake { target = "Front/Locker", by = { 0, 1.5, 0 }, seconds = 0.08,
                                   sfx = "sfx_drawer" } },
  cabin.boots(with { name = "Boots", position = { -9.4, 0, -10.2 }, turn = 20 }),
  reacts { name = "BootsTap", position = { -9.2, 1.4, -9.8 }, say = say.boots,
           motion = events.shake { target = "Front/Boots", by = { 0, 8, 0 }, seconds = 0.1,
                                   sfx = "sfx_cloth" } },
}

S.append(front, lamp { name = "LampL", half = "Front", wall = "left", along = -0.4, height = 11 },
         lamp { name = "LampR", half = "Front", wall = "right", along = 3.0, height = 11 })

-- ---- always shown: the floor, the rug, the flags and their shows ------------------------------

local shared = {
  ship.deck { palette = c },
  props.rug(with { position = { -0.6, 0, -0.6 }, size = { 10, 7 } }),
  cabin.chartTable(with { name = "ChartTable", position = { -1.2, 0, -1.2 } }),
  reacts { name = "ChartTableTap", position = { -1.2, 3.2, -1.2 }, size = { 4.4, 3.6, 4.4 },
           say = say.chartTable,
           motion = events.shake { target = "ChartTable/Mug", by = { 0, 20, 0 }, seconds = 0.1,
                                   sfx = "sfx_button_plastic_light" } },
  { name = "ChestUnlocked", active = false },
  { name = "Unlocked", active = false },
  room.conditions {
    { when = { "ChestUnlocked" }, play = "ChestOpens" },
    { when = { "Unlocked" }, play = "DoorOpens" },
  },
  events.object {
    name = "ChestOpens",
    steps = {
      events.colliders { off = { "Back/Dials", "Back/Plate" } },
      events.turn_to { target = chest .. "/Lid", to = { 78, 0, 0 }, seconds = 0.9,
                       sfx = "sfx_cabinet" },
      events.colliders { on = { "Back/Key" } },
      events.say(say.chestOpens),
    },
  },
  events.object {
    name = "DoorOpens",
    steps = {
      events.turn_to { target = "Back/Door/Model/Leaf", to = { 0, -80, 0 }, seconds = 1.2,
                       sfx = "sfx_door_open" },
      events.say(say.doorOpens),
      events.hold("Back/Door", 0.6),
      events.clear(),
    },
  },
}

return room.room {
  stage = 26, music = "bgm_4", ambient = { 0.26, 0.3, 0.36 },
  back = back, front = front, shared = shared,
}
