-- Cloakroom. The gallery door (back) opens with the gallery key <- under the key box's foot plate
-- (back), which swings aside once all three keys have risen <- each key rises when its token,
-- given to its own mouth, is pushed home <- token one lies in the attendant's tip saucer (back),
-- token two in locker one, token three in locker two (front), each locker opened by the key
-- before it <- lockers two and three are behind the coat rack, pulled along its rail by its brass
-- handle (front). Locker three holds her umbrella and her ticket.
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

local c = cloak.palette
local keys = { 1401, 1402, 1403 }
local galleryKey = 1404
local tokens = { 1405, 1406, 1407 }
local say = {
  door = 1401, mouth = 1402, seated = 1403, keyUp = 1404, locker = 1405, lockerOpen = 1406,
  herLocker = 1407, lidOpen = 1408, coats = 1409, railEnd = 1410, opened = 1411, bell = 1412,
  book = 1413, umbrellas = 1414, poster = 1415, clock = 1416, leaflets = 1417, radiator = 1418,
  bench = 1419, mirror = 1420, pegs = 1421, lost = 1422, shoes = 1423, stand = 1424,
  window = 1425, saucer = 1426, plan = 1427, tree = 1429, chair = 1430,
}
local tock = { perch = 1401 }

local function with(t)
  t = t or {}
  t.palette = c
  return t
end

-- An object whose collider starts off: it takes taps once a list switches it on.
local function dormant(o)
  o.components[1].isCollider = false
  return o
end

-- A prop that only answers with a line and a small motion.
local function reacts(t)
  return events.object {
    name = t.name, position = t.position, wall = t.wall, along = t.along, height = t.height,
    size = t.size or { 3.6, 3.6, 3.6 }, center = t.center,
    steps = { events.say(t.say), t.motion },
  }
end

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
    inside = {
      events.object {
        name = "GalleryKey", cursor = "get", size = { 3.0, 1.3, 0.6 }, center = { 0, 0, -0.3 },
        children = { cloak.galleryKey(with { name = "Model", position = { 0.2, 0.15, -0.12 },
                                             scale = { 0.95, 0.95, 0.95 } }) },
        steps = { events.get_item(galleryKey) },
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
  props.wallLamp(with { wall = "left", along = -3.2, height = 12.2 }),
  props.wallLamp(with { wall = "left", along = 6.0, height = 12.2 }),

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
  reacts { name = "PlanTap", wall = "right", along = -3.0, height = 9.6,
           size = { 2.4, 3.6, 1.0 }, center = { 0, 0, -0.5 }, say = say.plan,
           motion = events.shake { target = "Back/Plan", by = { 0, 0, 3 }, seconds = 0.1,
                                   sfx = "sfx_interactive" } },
  props.wallLamp(with { wall = "right", along = counter.along, height = 12.6 }),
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

local lockers = { along = -6, bay = 3.6 }
local rackWidth = 7.2
-- The rack stands out from the wall, so it is set a little further along than the lockers it
-- hides: seen from above at the room's angle, it then covers lockers two and three.
local rackStart = lockers.along - lockers.bay / 2 + 1.4
-- The handle's post, where the rack is pulled, stands at the rack's right end; after two pulls
-- it is against the rail's end, where the stop's tap area covers it.
local handleAlong = rackStart + rackWidth - 0.2
local railEnd = handleAlong + 2 * lockers.bay

local function lockerAlong(n)
  return lockers.along + (n - 2) * lockers.bay
end

local function locker(n)
  local leaf = "Front/Lockers/Door" .. n .. "/Leaf"
  return events.object {
    name = "Locker" .. n, wall = "right", along = lockerAlong(n), height = 0,
    size = { lockers.bay - 0.1, cloak.lockerHeight, 1.8 },
    center = { 0, cloak.lockerBottom + cloak.lockerHeight / 2, -cloak.lockerDepth - 0.6 },
    wants = { keys[n] }, hint = { "Front/Locker" .. n },
    steps = {
      events.show { show = { "Opened" .. n }, sfx = "sfx_equip_normal" },
      events.colliders { off = { "Front/Locker" .. n } },
    },
    missing = {
      events.say(say.locker),
      events.rattle(leaf),
    },
  }
end

local front = {
  cloak.walls { palette = c },
  props.dressing(with { wall = "left", pattern = "diamonds", wainscot = 3.2 }),
  props.dressing(with { wall = "right", pattern = "diamonds", wainscot = 3.2,
                        gaps = { { from = -11.6, to = -0.3, top = 7 } } }),
  cloak.frieze(with { wall = "left", height = 15.6 }),
  cloak.frieze(with { wall = "right", height = 15.6 }),

  -- The right wall: the lockers, the rail and the rack before them, the umbrella stand.
  cloak.lockers(with {
    name = "Lockers", wall = "right", along = lockers.along, bay = lockers.bay,
    inside = function(n, at)
      if n ~= 3 then return nil end
      return {
        { name = "Hers", active = false, children = {
          cloak.herUmbrella(with { position = { at[1], at[2], at[3] }, turn = 8,
                                   scale = { 1.0, 1.0, 1.0 } }),
          props.papers(with { position = { at[1] + 0.3, at[2] + 0.05, at[3] + 0.1 },
                              count = 1, turn = 12 }),
          marks.makersMark { position = { at[1] + 0.3, at[2] + 0.12, at[3] + 0.1 },
                             rotation = { 90, 0, 0 }, size = 0.3, palette = c },
        } },
      }
    end,
  }),
  locker(1), locker(2), locker(3),
  cloak.rail(with { wall = "right", from = lockers.along - 1.5 * lockers.bay - 0.2,
                    to = railEnd + 0.8 }),
  {
    name = "Rack", position = { -(rackStart + rackWidth / 2), 0, -11.7 }, rotation = { 0, 180, 0 },
    components = {
      { type = "Test", xoffset = lockers.bay, duration = 0.9 },
      { type = "BoxCollider", size = { 2.8, 9.0, 2.8 },
        center = { rackWidth / 2 - 0.2, 4.8, -cloak.rackOut } },
    },
    children = {
      cloak.rack(with { name = "Model", width = rackWidth }),
      events.object {
        name = "Coats", position = { -0.9, 5.2, -cloak.rackOut },
        size = { rackWidth - 2.0, 6.4, 2.4 },
        hint = { "Front/Rack" },
        steps = {
          events.say(say.coats),
          events.sway("Front/Rack/Model/Coat3", 5, 0.2, "sfx_cloth"),
        },
      },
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
  -- Wider than the handle's tap area all round it (the rack stands 0.3 off the wall's face), so
  -- that once the rack is against the rail's end every touch there is the stop's.
  reacts { name = "RailEnd", wall = "right", along = railEnd, height = 0,
           size = { 3.4, 9.6, 3.4 }, center = { 0, 4.8, -cloak.rackOut - 0.3 }, say = say.railEnd,
           motion = events.shake { target = "Front/Rail", by = { 0, 0, 0.04 }, position = true,
                                   seconds = 0.05, sfx = "sfx_button_metal_normal" } },
  cloak.umbrellaStand(with { name = "Stand", position = { -10.6, 0, -9.6 }, count = 3, seed = 7 }),
  reacts { name = "StandTap", position = { -10.6, 2.2, -9.6 }, size = { 3, 4.4, 3 },
           say = say.stand,
           motion = events.sway("Front/Stand/Umbrella2", 8, 0.2, "sfx_cloth") },
  cloak.hatShelf(with { wall = "right", from = -11.4, to = 11.4, height = 12.6 }),
  props.wallLamp(with { wall = "right", along = -6, height = 14.2 }),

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
  props.wallLamp(with { wall = "left", along = -1.8, height = 12.2 }),
  museum.spotTrack(with { wall = "right", height = 17.2, from = -10, to = 10,
                          spots = { { along = lockerAlong(1), reach = 4.4, radius = 2.2 },
                                    { along = lockerAlong(3), reach = 4.8, radius = 2.2 } } }),
  museum.spotTrack(with { wall = "left", height = 17.2, from = -10, to = 10,
                          spots = { { along = 1.4, reach = 4.6 }, { along = 7.6, reach = 3.6 } } }),
  props.picture(with { name = "Print", wall = "left", along = 7.6, height = 12.2,
                       size = { 3.6, 2.6 }, motif = "mountain", frameColor = c.brass }),
  cloak.coatTree(with { name = "CoatTree", position = { 8.6, 0, 3.4 }, turn = 30 }),
  reacts { name = "CoatTreeTap", position = { 8.6, 5.0, 3.4 }, size = { 3.2, 8, 3.2 },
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
    events.turn_to { target = "Front/Lockers/Door" .. n .. "/Leaf", to = { 0, 100, 0 },
                     seconds = 0.8, sfx = "sfx_cabinet" },
  }
  if gives then
    steps[#steps + 1] = events.say(say.lockerOpen)
    steps[#steps + 1] = events.get_item(gives)
  else
    steps[#steps + 1] = events.show { show = { "Front/Lockers/Inside3/Hers" } }
    steps[#steps + 1] = events.say(say.herLocker)
  end
  return events.object { name = "Open" .. n, steps = steps }
end

local shared = {
  museum.floor { palette = c },
  props.rug(with { position = { 0.5, 0, 0.5 }, size = { 11, 7 } }),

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
  lockerOpens(1, tokens[2]), lockerOpens(2, tokens[3]), lockerOpens(3),
  events.object {
    name = "LidOpen",
    steps = { events.hold(boxPath, 0.6), events.say(say.lidOpen) },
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
