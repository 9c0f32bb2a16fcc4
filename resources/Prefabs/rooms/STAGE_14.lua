-- Cloakroom. The gallery door (back) opens with the gallery key <- in locker three (front), with
-- her umbrella <- each locker opens with its key, locker one giving token two and locker two
-- token three <- each key rises into its window of the key box (back) when its token, given to
-- its own mouth, is pushed home <- token one lies in the attendant's tip saucer (back); lockers two
-- and three are behind the coat rack, which rolls aside along its rail at a touch (front). Once
-- all three keys have risen the plate at the box's foot swings aside on her ticket.
-- Tokens and mouths, keys and lockers share their count of drilled holes.
-- Keys one to three 1401 to 1403, gallery key 1404, tokens one to three 1405 to 1407. Tock
-- perches on the coat rack's left post (front); the gold bag lies behind the lantern on the
-- lost-property shelf (front).
local room = require "kit.room"
local events = require "kit.events"
local props = require "kit.props.all"
local cloak = require "kit.props.cloakroom"
local museum = require "kit.props.museum"
local marks = require "kit.props.marks"
local rows = require "kit.puzzles_rows"

local c = cloak.palette
local keys = { 1401, 1402, 1403 }
local galleryKey = 1404
local tokens = { 1405, 1406, 1407 }
local say = {
  door = 1401, mouth = 1402, seated = 1403, keyUp = 1404, locker = 1405, lockerOpen = 1406,
  herLocker = 1407, lidOpen = 1408, railEnd = 1410, opened = 1411, bell = 1412,
  book = 1413, umbrellas = 1414, poster = 1415, clock = 1416, leaflets = 1417, radiator = 1418,
  bench = 1419, mirror = 1420, pegs = 1421, lost = 1422, shoes = 1423, stand = 1424,
  window = 1425, saucer = 1426, plan = 1427, tree = 1429, chair = 1430,
  rug = 1428, hats = 1409, lamp = 1431, print = 1432, keyWindow = 1433, plate = 1434,
  ticket = 1435, lockers = { 1405, 1436, 1437 },
}
local tock = { perch = 1401 }

local function with(t)
  t = t or {}
  t.palette = c
  return t
end

local dormant = events.dormant

local reacts = events.reacts

-- ---- the back half: the attendant's counter, the key box and the gallery door -------------

local box = { along = 1.5, height = 8.6 }
local boxPath = "Back/KeyBox"
local counter = { along = 2.4, top = 4.2 }
local saucerAt = { -counter.along - 2.2, counter.top, -10.6 }

local function seated(n)
  return {
    events.show { show = { boxPath .. "/Slot" .. n }, sfx = "sfx_equip_normal" },
    events.colliders { off = { boxPath .. "/Mouth" .. n } },
    events.say(say.seated),
  }
end

local function refused(n)
  return {
    events.say(say.mouth),
    events.shake { target = boxPath .. "/Mouth" .. n, by = { 0, 0, 0 }, seconds = 0.05,
                   sfx = "sfx_locked" },
  }
end

local back = {
  cloak.walls { palette = c },
  props.dressing(with { wall = "left", pattern = "diamonds", wainscot = 3.2,
                        gaps = { { from = box.along - 4, to = box.along + 4, bottom = 4,
                                   top = 13 } } }),
  props.dressing(with { wall = "right", pattern = "diamonds", wainscot = 3.2,
                        gaps = { { from = -10.8, to = -4.2, top = 12.8 } } }),
  cloak.frieze(with { wall = "left", height = 15.6 }),
  cloak.frieze(with { wall = "right", height = 15.6 }),

  -- The left wall: the key box over the radiator, the museum's poster over the bench, the
  -- pendulum clock and the leaflets by the corner.
  cloak.keyBox(with {
    name = "KeyBox", wall = "left", along = box.along, height = box.height, tokens = tokens,
    keys = keys, seated = seated, refused = refused, hint = { boxPath },
    window = function(n)
      return { events.say(say.keyWindow),
               events.shake { target = boxPath .. "/Window" .. n, by = { 0, 0, 0 },
                              seconds = 0.05, sfx = "sfx_button_metal_normal" } }
    end,
    plate = { events.say(say.plate), events.rattle(boxPath .. "/Cover") },
    inside = {
      events.object {
        name = "Ticket", size = { 1.6, 1.2, 0.4 }, center = { 0, 0, -0.2 },
        children = {
          cloak.ticket(with { name = "Card", position = { 0, 0, -0.05 }, rotation = { 0, 0, 6 } }),
          marks.makersMark { position = { 0.18, -0.06, -0.09 }, size = 0.4, palette = c },
        },
        steps = {
          events.say(say.ticket),
          events.shake { target = boxPath .. "/Inside/Ticket/Card", by = { 0, 0, 6 },
                         seconds = 0.1, sfx = "sfx_scroll" },
        },
      },
    },
  }),
  cloak.radiator(with { wall = "left", along = box.along, sections = 11 }),
  reacts { name = "RadiatorTap", wall = "left", along = box.along, height = 1.8,
           size = { 4.8, 3.6, 1.8 }, center = { 0, 0, -0.9 }, say = say.radiator,
           motion = events.shake { target = "Back/Radiator", by = { 0, 0, 0.03 },
                                   position = true, seconds = 0.05,
                                   sfx = "sfx_button_metal_heavy" } },
  cloak.museumPoster(with { name = "Poster", wall = "left", along = -7, height = 10.4,
                            size = { 5, 3.8 } }),
  reacts { name = "PosterTap", wall = "left", along = -7, height = 10.4,
           size = { 5, 3.8, 1.2 }, center = { 0, 0, -0.6 }, say = say.poster,
           motion = events.shake { target = "Back/Poster", by = { 0, 0, 2 }, seconds = 0.1,
                                   sfx = "sfx_interactive" } },
  props.wallClock(with { name = "Clock", wall = "left", along = 9.4, height = 12.4,
                         radius = 1.2, pendulum = true, time = { 10, 10 } }),
  reacts { name = "ClockTap", wall = "left", along = 9.4, height = 11.6,
           size = { 3.2, 4.4, 1.6 }, center = { 0, 0, -0.8 }, say = say.clock,
           motion = events.shake { target = "Back/Clock", by = { 0, 0, 5 }, seconds = 0.1,
                                   sfx = "sfx_interactive" } },
  cloak.leafletStand(with { name = "Leaflets", position = { 10.4, 0, -9.4 }, turn = 135 }),
  reacts { name = "LeafletsTap", position = { 10.4, 2.8, -9.4 }, size = { 3.0, 5.2, 3.0 },
           say = say.leaflets,
           motion = events.shake { target = "Back/Leaflets", by = { 0, 4, 0 }, seconds = 0.08,
                                   sfx = "sfx_scroll" } },
  museum.bench(with { name = "Bench", wall = "left", along = -7, length = 5.6 }),
  reacts { name = "BenchTap", wall = "left", along = -7, height = 0, size = { 6, 4, 4 },
           center = { 0, 1.1, -1.15 }, say = say.bench,
           motion = events.shake { target = "Back/Bench", by = { 0, 2, 0 }, seconds = 0.08,
                                   sfx = "sfx_cloth" } },
  museum.spotTrack(with { wall = "left", height = 17.2, from = -10, to = 10,
                          spots = { { along = box.along, reach = 4.5, radius = 2.2 },
                                    { along = -7, reach = 3.4 } } }),
  props.wallLamp(with { name = "LampLeft", wall = "left", along = -3.2, height = 12.2 }),
  reacts { name = "LampLeftTap", wall = "left", along = -3.2, height = 12.2,
           size = { 1.8, 2.2, 1.6 }, center = { 0, 0, -0.8 }, say = say.lamp,
           motion = events.shake { target = "Back/LampLeft", by = { 0, 0, 4 }, seconds = 0.08,
                                   sfx = "sfx_interactive" } },
  props.wallLamp(with { name = "LampRight", wall = "left", along = 6.0, height = 12.2 }),
  reacts { name = "LampRightTap", wall = "left", along = 6.0, height = 12.2,
           size = { 1.8, 2.2, 1.6 }, center = { 0, 0, -0.8 }, say = say.lamp,
           motion = events.shake { target = "Back/LampRight", by = { 0, 0, 4 }, seconds = 0.08,
                                   sfx = "sfx_interactive" } },

  -- The right wall: the gallery door and its plan, the counter with its window.
  events.object {
    name = "Exit", size = { 6, 11.8, 2.4 }, center = { 7.5, 5.9, -10.8 },
    wants = { galleryKey }, hint = { "Back/Exit/Door" },
    children = { props.door(with { name = "Door", wall = "right", along = -7.5,
                                   size = { 6, 12.2 }, color = c.woodDark, handle = "knob",
                                   hinge = "left", columns = 2 }) },
    steps = {
      events.show { show = { "Unlocked" } },
      events.colliders { off = { "Back/Exit" } },
    },
    missing = {
      events.say(say.door),
      events.rattle("Back/Exit/Door/Leaf"),
    },
  },
  cloak.counter(with { name = "Counter", wall = "right", along = counter.along,
                       size = { 9, counter.top, 2.8 } }),
  reacts { name = "WindowTap", wall = "right", along = counter.along, height = counter.top + 2.4,
           size = { 7.6, 3.6, 1.0 }, center = { 0, 0, -0.6 }, say = say.window,
           motion = events.shake { target = "Back/Counter", by = { 0, 0, 0.02 }, position = true,
                                   seconds = 0.05, sfx = "sfx_button_metal_normal" } },
  cloak.bell(with { name = "Bell", position = { -counter.along + 1.4, counter.top, -10.7 } }),
  reacts { name = "BellTap", position = { -counter.along + 1.4, counter.top + 0.5, -10.7 },
           size = { 2.8, 3, 2.8 }, say = say.bell,
           motion = events.shake { target = "Back/Bell/Dome", by = { 0, 0.08, 0 },
                                   position = true, seconds = 0.06,
                                   sfx = "sfx_button_metal_normal" } },
  cloak.saucer(with { name = "Saucer", position = saucerAt }),
  events.object {
    name = "Token", position = { saucerAt[1], saucerAt[2] + 0.3, saucerAt[3] }, cursor = "get",
    size = { 2.8, 2.8, 2.8 }, hint = { "Back/Token" },
    children = { cloak.token(with { name = "Model", holes = 1, radius = 0.62,
                                    rotation = { 70, 20, 0 } }) },
    steps = {
      events.colliders { on = { "Back/SaucerTap" } },
      events.get_item(tokens[1]),
    },
  },
  dormant(reacts { name = "SaucerTap", position = { saucerAt[1], saucerAt[2] + 0.3, saucerAt[3] },
                   size = { 2.8, 2.8, 2.8 }, say = say.saucer,
                   motion = events.shake { target = "Back/Saucer", by = { 0, 8, 0 },
                                           seconds = 0.06, sfx = "sfx_button_metal_normal" } }),
  cloak.visitorsBook(with { name = "Book", position = { -counter.along - 0.4, counter.top,
                                                        -10.6 }, turn = 4 }),
  marks.makersMark { position = { -counter.along - 0.4 - 0.6, counter.top + 0.21, -10.45 },
                     rotation = { 90, 184, 0 }, size = 0.34, palette = c },
  reacts { name = "BookTap", position = { -counter.along - 0.4, counter.top + 0.4, -10.6 },
           size = { 3.0, 2.2, 2.4 }, say = say.book,
           motion = events.shake { target = "Back/Book", by = { 0, 3, 0 }, seconds = 0.08,
                                   sfx = "sfx_scroll" } },
  cloak.umbrellaStand(with { name = "Umbrellas", position = { -10.4, 0, -10.2 }, count = 5 }),
  reacts { name = "UmbrellasTap", position = { -10.4, 2.2, -10.2 }, size = { 3, 4.4, 3 },
           say = say.umbrellas,
           motion = events.sway("Back/Umbrellas/Umbrella1", 8, 0.2, "sfx_cloth") },
  cloak.museumPoster(with { name = "Plan", wall = "right", along = -3.0, height = 9.6,
                            size = { 2.0, 2.8 } }),
  reacts { name = "PlanTap", wall = "right", along = -3.0, height = 9.0,
           size = { 2.4, 4.8, 1.0 }, center = { 0, 0, -0.5 }, say = say.plan,
           motion = events.shake { target = "Back/Plan", by = { 0, 0, 3 }, seconds = 0.1,
                                   sfx = "sfx_interactive" } },
  props.wallLamp(with { name = "LampCounter", wall = "right", along = counter.along,
                        height = 12.6 }),
  reacts { name = "LampCounterTap", wall = "right", along = counter.along, height = 12.6,
           size = { 1.8, 2.2, 1.6 }, center = { 0, 0, -0.8 }, say = say.lamp,
           motion = events.shake { target = "Back/LampCounter", by = { 0, 0, 4 }, seconds = 0.08,
                                   sfx = "sfx_interactive" } },
  museum.attendantChair(with { name = "Chair", position = { -counter.along - 1.0, 0, -6.2 },
                               turn = 200 }),
  reacts { name = "ChairTap", position = { -counter.along - 1.0, 2.9, -6.2 },
           size = { 4, 6.2, 4 }, say = say.chair,
           motion = events.shake { target = "Back/Chair", by = { 0, 5, 0 }, seconds = 0.08,
                                   sfx = "sfx_cabinet" } },
  museum.spotTrack(with { wall = "right", height = 17.2, from = -10, to = 10,
                          spots = { { along = -7.5, reach = 4.2, radius = 2.4 },
                                    { along = counter.along, reach = 6.4, radius = 2.2 } } }),
  museum.label(with { wall = "right", along = -3.0, height = 7.6, number = "1" }),
}

-- ---- the front half: the coat hall, its rack and the lockers ------------------------------

local lockers = { along = -6, bay = 3.6, middle = 3.9 }
local lockersPath = "Front/Lockers"
local rackWidth = 7.2
-- The rack stands out from the wall, so it is set a little further along than the lockers it
-- hides: seen from above at the room's angle, it then covers lockers two and three.
local rackStart = lockers.along - lockers.bay / 2 + 1.4
-- One touch anywhere on the rack rolls it its own width along the rail, clear of the lockers; there
-- the rail's end stands over it, its tap area holding the rack's all round, so the rack stays.
local rackTravel = rackWidth
local railEnd = rackStart + rackWidth + rackTravel

local function lockerAlong(n)
  return (n - 2) * lockers.bay
end

local function locker(n)
  local leaf = lockersPath .. "/Row/Door" .. n .. "/Leaf"
  return events.object {
    name = "Locker" .. n, position = { lockerAlong(n), 0, 0 },
    size = { lockers.bay - 0.1, cloak.lockerHeight, 1.2 },
    center = { 0, cloak.lockerBottom + cloak.lockerHeight / 2 - lockers.middle,
               -cloak.lockerDepth - 0.3 },
    wants = { keys[n] }, hint = { lockersPath .. "/Locker" .. n },
    steps = {
      events.show { show = { "Opened" .. n }, sfx = "sfx_equip_normal" },
      events.colliders { off = { lockersPath .. "/Locker" .. n } },
    },
    missing = {
      events.say(say.lockers[n]),
      events.rattle(leaf),
    },
  }
end

local lockerRowWidth = 3 * lockers.bay + 0.6
local lockerCamera, lockerTarget = rows.zoomView(lockerRowWidth, 7.4)

local front = {
  cloak.walls { palette = c },
  props.dressing(with { wall = "left", pattern = "diamonds", wainscot = 3.2 }),
  props.dressing(with { wall = "right", pattern = "diamonds", wainscot = 3.2,
                        gaps = { { from = -11.6, to = -0.3, top = 7 } } }),
  cloak.frieze(with { wall = "left", height = 15.6 }),
  cloak.frieze(with { wall = "right", height = 15.6 }),

  -- The right wall: the lockers (a zoom), the rail and the rack before them, the umbrella stand.
  events.spot {
    name = "Lockers", wall = "right", along = lockers.along, height = lockers.middle,
    size = { lockerRowWidth, 7.4, 2.0 }, center = { 0, 0, -1.0 },
    -- Raised a little over the kit's view, so that the row stands clear of the inventory.
    camera = { 0, lockerCamera[2] + 1.2, lockerCamera[3] },
    target = { 0, lockerTarget[2] + 1.2, 0 },
    hint = { lockersPath },
    children = {
      cloak.lockers(with {
        name = "Row", position = { 0, -lockers.middle, 0 }, bay = lockers.bay,
        inside = function(n, at)
          if n ~= 3 then return nil end
          return {
            { name = "Hers", active = false, children = {
              cloak.herUmbrella(with { position = { at[1], at[2], at[3] }, turn = 8 }),
            } },
          }
        end,
      }),
      locker(1), locker(2), locker(3),
    },
  },
  cloak.rail(with { wall = "right", from = lockers.along - 1.5 * lockers.bay - 0.2,
                    to = railEnd + 0.8 }),
  {
    name = "Rack", position = { -(rackStart + rackWidth / 2), 0, -11.7 }, rotation = { 0, 180, 0 },
    components = {
      { type = "Test", xoffset = rackTravel, duration = 1.2 },
      { type = "BoxCollider", size = { rackWidth - 0.2, 9.2, 2.8 },
        center = { 0, 4.6, -cloak.rackOut } },
    },
    children = {
      cloak.rack(with { name = "Model", width = rackWidth }),
      events.object {
        name = "Tock", position = { -rackWidth / 2 + 0.2, 9.9, -cloak.rackOut },
        size = { 3.6, 3.6, 3.6 }, center = { 0, 1.6, 0 },
        children = { props.tock(with { name = "Owl", perch = "none", turn = 20,
                                       scale = { 0.8, 0.8, 0.8 },
                                       position = { 0, 0.35, 0 } }) },
        steps = {
          events.shake { target = "Front/Rack/Tock/Owl/Owl/Head", by = { 0, 25, 0 },
                         seconds = 0.18 },
          events.talk(tock.perch, "Front/Rack/Speaker"),
        },
      },
      { name = "Speaker", position = { -rackWidth / 2 + 0.2, 13.6, -cloak.rackOut } },
    },
  },
  -- Where the rack comes to rest: a little larger than the rack's tap area every way, so that
  -- once the rack stands here every touch on it is the stop's.
  reacts { name = "RailEnd", wall = "right", along = railEnd - rackWidth / 2 + 0.15, height = 0,
           size = { rackWidth + 0.3, 9.6, 3.2 }, center = { 0, 4.8, -cloak.rackOut - 0.3 },
           say = say.railEnd,
           motion = events.shake { target = "Front/Rack/Model/Coat3", by = { 0, 0, 4 },
                                   seconds = 0.12, sfx = "sfx_cloth" } },
  cloak.umbrellaStand(with { name = "Stand", position = { -10.6, 0, -9.6 }, count = 3, seed = 7 }),
  reacts { name = "StandTap", position = { -10.6, 2.2, -9.6 }, size = { 3, 4.4, 3 },
           say = say.stand,
           motion = events.sway("Front/Stand/Umbrella2", 8, 0.2, "sfx_cloth") },
  cloak.hatShelf(with { name = "HatShelf", wall = "right", from = -11.4, to = 11.4,
                       height = 12.6 }),
  reacts { name = "HatShelfTap", wall = "right", along = 4.5, height = 12.9,
           size = { 13, 1.6, 2.2 }, center = { 0, 0, -1.1 }, say = say.hats,
           motion = events.shake { target = "Front/HatShelf", by = { 0, 0, 0.03 }, position = true,
                                   seconds = 0.05, sfx = "sfx_cloth" } },
  props.wallLamp(with { name = "LampLockers", wall = "right", along = -6, height = 14.2 }),
  reacts { name = "LampLockersTap", wall = "right", along = -6, height = 14.4,
           size = { 1.8, 2.2, 1.6 }, center = { 0, 0, -0.8 }, say = say.lamp,
           motion = events.shake { target = "Front/LampLockers", by = { 0, 0, 4 }, seconds = 0.08,
                                   sfx = "sfx_interactive" } },

  -- The left wall: pegs with bags, the mirror, the lost-property shelf, the shoe-shine box.
  cloak.pegBoard(with { name = "Pegs", wall = "left", along = -6.4, height = 9.2 }),
  reacts { name = "PegsTap", wall = "left", along = -6.4, height = 8.2,
           size = { 7.2, 3.6, 1.6 }, center = { 0, 0, -0.8 }, say = say.pegs,
           motion = events.sway("Front/Pegs/Bags", 4, 0.2, "sfx_cloth") },
  cloak.mirror(with { name = "Mirror", wall = "left", along = 1.4, height = 8.6,
                      size = { 3, 6 } }),
  reacts { name = "MirrorTap", wall = "left", along = 1.4, height = 8.6,
           size = { 3.6, 6, 1.0 }, center = { 0, 0, -0.5 }, say = say.mirror,
           motion = events.shake { target = "Front/Mirror", by = { 0, 0, 1.5 }, seconds = 0.1,
                                   sfx = "sfx_interactive" } },
  cloak.lostProperty(with { name = "LostProperty", wall = "left", along = 7.6, height = 7.2 }),
  reacts { name = "LostTap", wall = "left", along = 6.6, height = 8.2,
           size = { 4.2, 2.6, 1.8 }, center = { 0, 0, -0.9 }, say = say.lost,
           motion = events.sway("Front/LostProperty/Boat", 10, 0.2, "sfx_interactive") },
  props.goldBag(with { position = { 12 - 0.9, 7.35, -(7.6 + 2.35) }, turn = 70, size = 0.42 }),
  room.gold { position = { 12 - 0.9, 7.6, -(7.6 + 2.35) }, size = { 3.6, 3.6, 3.6 } },
  cloak.shoeShine(with { name = "ShoeShine", wall = "left", along = -10, height = 0 }),
  reacts { name = "ShoeShineTap", wall = "left", along = -10, height = 1.2,
           size = { 3, 3, 2 }, center = { 0, 0, -1 }, say = say.shoes,
           motion = events.shake { target = "Front/ShoeShine", by = { 0, 4, 0 }, seconds = 0.08,
                                   sfx = "sfx_cabinet" } },
  props.wallLamp(with { name = "LampMirror", wall = "left", along = -1.8, height = 12.2 }),
  reacts { name = "LampMirrorTap", wall = "left", along = -1.8, height = 12.2,
           size = { 1.8, 2.2, 1.6 }, center = { 0, 0, -0.8 }, say = say.lamp,
           motion = events.shake { target = "Front/LampMirror", by = { 0, 0, 4 }, seconds = 0.08,
                                   sfx = "sfx_interactive" } },
  museum.spotTrack(with { wall = "right", height = 17.2, from = -10, to = 10,
                          spots = { { along = lockers.along + lockerAlong(1), reach = 4.4,
                                      radius = 2.2 },
                                    { along = lockers.along + lockerAlong(3), reach = 4.8,
                                      radius = 2.2 } } }),
  museum.spotTrack(with { wall = "left", height = 17.2, from = -10, to = 10,
                          spots = { { along = 1.4, reach = 4.6 }, { along = 7.6, reach = 3.6 } } }),
  props.picture(with { name = "Print", wall = "left", along = 7.6, height = 12.2,
                       size = { 3.6, 2.6 }, motif = "mountain", frameColor = c.brass }),
  reacts { name = "PrintTap", wall = "left", along = 7.6, height = 12.2,
           size = { 3.8, 2.8, 1.0 }, center = { 0, 0, -0.5 }, say = say.print,
           motion = events.shake { target = "Front/Print", by = { 0, 0, 2 }, seconds = 0.1,
                                   sfx = "sfx_interactive" } },
  cloak.coatTree(with { name = "CoatTree", position = { 9.8, 0, 5.6 }, turn = 30 }),
  reacts { name = "CoatTreeTap", position = { 9.8, 5.0, 5.6 }, size = { 3.2, 8, 3.2 },
           say = say.tree,
           motion = events.shake { target = "Front/CoatTree", by = { 0, 0, 3 }, seconds = 0.12,
                                   sfx = "sfx_cloth" } },
}

-- ---- always shown: the floor, the flags and their shows -----------------------------------

local function keyUp(n)
  return events.object {
    name = "KeyUp" .. n,
    steps = {
      events.colliders { off = { boxPath .. "/Slot" .. n } },
      events.move { target = boxPath .. "/Slot" .. n .. "/Token", by = { 0, 0, 0.22 },
                    seconds = 0.2, sfx = "sfx_button_metal_normal" },
      events.say(say.keyUp),
    },
  }
end

local function lockerOpens(n, gives)
  local steps = {
    events.turn_to { target = lockersPath .. "/Row/Door" .. n .. "/Leaf", to = { 0, 100, 0 },
                     seconds = 0.8, sfx = "sfx_cabinet" },
  }
  if n < 3 then
    steps[#steps + 1] = events.say(say.lockerOpen)
  else
    steps[#steps + 1] = events.show { show = { lockersPath .. "/Row/Inside3/Hers" } }
    steps[#steps + 1] = events.say(say.herLocker)
  end
  steps[#steps + 1] = events.get_item(gives)
  return events.object { name = "Open" .. n, steps = steps }
end

local shared = {
  museum.floor { palette = c },
  props.rug(with { name = "Rug", position = { 0.5, 0, 0.5 }, size = { 11, 7 } }),
  reacts { name = "RugTap", position = { 0.5, 0.1, 0.5 }, size = { 10.6, 0.3, 6.6 },
           say = say.rug,
           motion = events.shake { target = "Rug", by = { 0, 0.04, 0 }, position = true,
                                   seconds = 0.05, sfx = "sfx_cloth" } },

  { name = "Opened1", active = false },
  { name = "Opened2", active = false },
  { name = "Opened3", active = false },
  { name = "Unlocked", active = false },
  room.conditions {
    { when = { boxPath .. "/Key1" }, play = "KeyUp1" },
    { when = { boxPath .. "/Key2" }, play = "KeyUp2" },
    { when = { boxPath .. "/Key3" }, play = "KeyUp3" },
    { when = { boxPath .. "/Inside" }, play = "LidOpen" },
    { when = { "Opened1" }, play = "Open1" },
    { when = { "Opened2" }, play = "Open2" },
    { when = { "Opened3" }, play = "Open3" },
    { when = { "Unlocked" }, play = "DoorOpens" },
  },
  keyUp(1), keyUp(2), keyUp(3),
  lockerOpens(1, tokens[2]), lockerOpens(2, tokens[3]), lockerOpens(3, galleryKey),
  events.object {
    name = "LidOpen",
    steps = {
      events.colliders { off = { boxPath .. "/Plate" } },
      events.hold(boxPath, 0.6),
      events.say(say.lidOpen),
    },
  },
  events.object {
    name = "DoorOpens",
    steps = {
      events.turn_to { target = "Back/Exit/Door/Leaf", to = { 0, 80, 0 }, seconds = 1.1,
                       sfx = "sfx_door_open" },
      events.say(say.opened),
      events.clear(),
    },
  },
}

return room.room {
  stage = 14, music = "bgm_3", ambient = { 0.24, 0.29, 0.34 },
  back = back, front = front, shared = shared,
}
