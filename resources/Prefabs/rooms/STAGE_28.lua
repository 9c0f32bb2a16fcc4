-- Aviary. The stair door (back) opens with the key from the dial cabinet's drawer (front) <- the
-- four hour dials in the cabinet, each set to the blinks the mended cuckoo clock gives at its
-- hour <- the dials' glass opens once the bird panel (back) is pressed in the order the birds
-- flew to their numbered perches <- the birds fly, and the clock goes, once the clock has both
-- its pendulum (the birds' swing in the big cage, back) and its cuckoo (in the seed hopper,
-- front). Two threads open from the start: the pendulum and the cuckoo.
-- Pendulum 2801, cuckoo 2802, stair key 2803. Tock perches on a swing ring by the perch board
-- (back); the gold bag peeks out of the birdhouse's door (front).
local room = require "kit.room"
local S = require "kit.shape"
local events = require "kit.events"
local props = require "kit.props.all"
local tower = require "kit.props.tower"
local aviary = require "kit.props.aviary"
local watch = require "kit.puzzles_props"
local seq = require "kit.puzzles_sequence"
local dials = require "kit.puzzles_dials"

local c = aviary.palette
local pendulum, cuckoo, stairKey = 2801, 2802, 2803
local say = {
  door = 2801, face = 2802, hook = 2803, gable = 2804, hung = 2805, home = 2806, fly = 2807,
  swing = 2808, hopper = 2809, panel = 2810, glass = 2811, key = 2812, opens = 2813, cage = 2814,
  bigCage = 2815, perches = 2816, window = 2817, lantern = 2818, bench = 2819, sacks = 2820,
  birdhouse = 2821, works = 2822, bath = 2823, jars = 2824, can = 2825, nest = 2826,
  seed = 2827, bowls = 2828, cabinet = 2829, trellis = 2830, plant = 2831,
  tools = 2832, basket = 2833,
}
local tock = { perch = 2801 }

local function with(t)
  t = t or {}
  t.palette = c
  return t
end


-- A basket of ivy hung from the beam at a room point, and its answer.
local function basket(half, name, at, drop)
  return {
    aviary.hangingBasket(with { name = name, position = at, drop = drop, seed = #name + drop }),
    events.reacts { name = name .. "Tap", position = { at[1], at[2] - drop - 1.4, at[3] },
                    size = { 2.4, 3.6, 2.4 }, say = say.basket,
                    motion = events.sway(half .. "/" .. name, 5, 0.3, "sfx_cloth") },
  }
end

-- ---- the birds and their flight --------------------------------------------------------------

-- The cages along the right wall, left to right, and the bird in each; the order they fly in is
-- the order of the perches they land on, which is the panel's answer.
local kinds = { "finch", "crest", "longtail", "wren", "longbill" }
local cageAt = {
  { along = -10.4, height = 9.8 }, { along = -8.1, height = 10.9 }, { along = -5.8, height = 9.5 },
  { along = -3.5, height = 10.7 }, { along = -1.2, height = 9.9 },
}
local cage = { radius = 0.86, tall = 2.0 }
local perchOf = { 2, 4, 5, 1, 3 } -- cage i's bird lands on perch perchOf[i]
local perchBoard = { wall = "left", along = -5.6, height = 9.4 }
local answer = {}
for i, p in ipairs(perchOf) do
  answer[p] = kinds[i]
end

local function sub(a, b)
  return { a[1] - b[1], a[2] - b[2], a[3] - b[3] }
end

-- Where bird i sits at first: on the perch in its cage.
local function birdStart(i)
  local t = { wall = "right", along = cageAt[i].along, height = cageAt[i].height }
  return aviary.onWall(t, { 0, cage.tall * 0.36 + 0.03, -aviary.cageCentre(cage) })
end

-- Bird i's flight, after `delay` seconds: its cage door opens, it hops out, rises and lands on
-- its perch, and turns to face the room.
local function flight(i, delay)
  local bird = "Back/Bird" .. i
  local from = birdStart(i)
  local out = { 0, 0.1, 1.7 }
  local to = aviary.onWall(perchBoard, aviary.perchAt(perchOf[i]))
  local rest = sub(sub(to, from), out)
  -- Up and out into the room, clear of the clock and the lantern on the wall, and down again.
  local bulge = { -3.2, 2.4, 1.2 }
  return {
    events.hold(bird, delay),
    events.turn_to { target = "Back/Cage" .. i .. "/Door", to = { 0, 100, 0 }, seconds = 0.25,
                     sfx = "sfx_button_metal_normal" },
    events.move { target = bird, by = out, seconds = 0.3, sfx = "sfx_swoosh" },
    events.move { target = bird, by = { rest[1] / 2 + bulge[1], rest[2] / 2 + bulge[2],
                                        rest[3] / 2 + bulge[3] }, seconds = 0.6,
                  curve = "OutQuad" },
    events.move { target = bird, by = { rest[1] / 2 - bulge[1], rest[2] / 2 - bulge[2],
                                        rest[3] / 2 - bulge[3] }, seconds = 0.6,
                  curve = "InOutQuad", sfx = "sfx_cloth" },
    events.turn_to { target = bird .. "/Model", to = { 0, 90, 0 }, seconds = 0.25 },
  }
end

local birds, cages = {}, {}
for i, kind in ipairs(kinds) do
  local at = cageAt[i]
  birds[#birds + 1] = { name = "Bird" .. i, position = birdStart(i), children = {
    aviary.bird { name = "Model", kind = kind, position = { 0, 0, 0 }, turn = 180, size = 1.0 } } }
  cages[#cages + 1] = aviary.cage(with { name = "Cage" .. i, wall = "right", along = at.along,
                                         height = at.height, offset = aviary.cageOut,
                                         radius = cage.radius, tall = cage.tall })
  cages[#cages + 1] = events.reacts {
    name = "CageTap" .. i, wall = "right", along = at.along, height = at.height + 1.2,
    size = { 2.2, 3.6, 2.6 }, center = { 0, 0, -1.2 }, say = say.cage,
    motion = events.shake { target = "Back/Bird" .. i .. "/Model", by = { 0, 0, 14 },
                            seconds = 0.12, sfx = "sfx_cloth" },
  }
end

-- ---- the back half: the cuckoo clock, the perch board and panel, the cages, the stair door ---

local clockAt = { wall = "left", along = 2.4, height = 6.9 }
local clock = "Back/Clock"

local panelButtons = {}
for _, kind in ipairs(kinds) do
  panelButtons[kind] = aviary.birdPicture { kind = kind, size = 0.36, z = -0.012 }
end
local panel = seq.panel {
  name = "Panel", kind = 28, wall = "left", along = perchBoard.along, height = 5.3,
  symbols = kinds, answer = answer, faces = panelButtons, hint = { "Back/Panel" },
  solved = { events.zoom_out(), events.show { show = { "BirdsHome" } } },
}
-- The panel's close-up stands back to take in the perch board above it.
for _, child in ipairs(panel.children) do
  if child.name == "Camera" then
    child.position = { 0, 1.95, -8.6 }
  elseif child.name == "Target" then
    child.position = { 0, 1.95, 0 }
  end
end

local back = {
  tower.walls { palette = c, kind = "plaster", dado = 3.4, leftPosts = { -9.3, 6.4 },
                rightPosts = { 3.7 }, rightGaps = { { from = 4.4, to = 10.4, top = 13 } } },

  -- The left wall: the cuckoo clock, the perch board over the bird panel, Tock's ring.
  events.spot {
    name = "Clock", wall = clockAt.wall, along = clockAt.along, height = clockAt.height,
    offset = 0.3, size = { 4.6, 8.4, 1.8 }, center = { 0, 1.3, -0.9 }, scale = { 1.3, 1.3, 1.3 },
    camera = { 0, 0.5, -10.0 }, target = { 0, 0.5, 0 },
    hint = { clock .. "/Hook", clock .. "/Gable" },
    children = {
      aviary.cuckooClock(with { name = "Model", position = { 0, 0, 0 }, rotation = { 0, 0, 0 },
                                watch = { clock .. "/Model/Pendulum", clock .. "/Model/Cuckoo" },
                                speed = 18 }),
      events.object {
        name = "Hook", position = { 0, -1.2, -0.6 }, size = { 1.6, 2.4, 0.8 }, wants = { pendulum },
        steps = {
          events.show { show = { clock .. "/Model/Pendulum" }, sfx = "sfx_equip_normal" },
          events.colliders { off = { clock .. "/Hook" } },
          events.say(say.hung),
        },
        missing = {
          events.say(say.hook),
          events.shake { target = clock .. "/Model", by = { 0, 0, 1.5 }, seconds = 0.06,
                         sfx = "sfx_interactive" },
        },
      },
      events.object {
        name = "Gable", position = { 0, aviary.clock_.doorY, -1.3 }, size = { 1.5, 1.3, 0.5 },
        wants = { cuckoo },
        steps = {
          events.turn_to { target = clock .. "/Model/GableDoor", to = { 0, -110, 0 },
                           seconds = 0.3, sfx = "sfx_cabinet" },
          events.show { show = { clock .. "/Model/Cuckoo" }, sfx = "sfx_equip_normal" },
          events.colliders { off = { clock .. "/Gable" } },
          events.say(say.home),
        },
        missing = {
          events.say(say.gable),
          events.shake { target = clock .. "/Model/GableDoor", by = { 0, 12, 0 }, seconds = 0.08,
                         sfx = "sfx_cabinet" },
        },
      },
      events.reacts {
        name = "Face", position = { 0, aviary.clock_.dialY, -1.3 }, size = { 2.4, 2.4, 0.4 },
        say = say.face, motion = events.hold(clock .. "/Model", 0.2),
      },
    },
  },
  aviary.perches(with { name = "Perches", wall = perchBoard.wall, along = perchBoard.along,
                        height = perchBoard.height }),
  events.reacts { name = "PerchesTap", wall = "left", along = perchBoard.along,
                  height = perchBoard.height, size = { 5.9, 2.8, 1.4 }, center = { 0, -0.2, -0.7 },
                  say = say.perches },
  panel,
  { name = "Speaker", position = { 10.4, 15.4, 10.4 } },
  events.object {
    name = "Tock", wall = "left", along = -10.4, height = 10.6, offset = 1.2,
    size = { 3.6, 3.6, 3.6 }, center = { 0, 1.4, 0 },
    children = {
      S.part("Ring", S.metal(c.brass, 0.7), {
        S.torus(1.1, 0.06, { 0, 1.1, 0 }, { rotation = { 90, 0, 0 } }),
        S.cylinder(0.05, 2.1, { 0, 0.05, 0 }, 0.01, { rotation = { 0, 0, 90 } }),
        S.cylinder(0.02, 5.6, { 0, 5.0, 0 }, 0),
      }),
      props.tock(with { name = "Owl", perch = "none", turn = 0, scale = { 0.7, 0.7, 0.7 },
                        position = { 0, 0.1, 0 } }),
    },
    steps = {
      events.shake { target = "Back/Tock/Owl/Owl/Head", by = { 0, 25, 0 }, seconds = 0.18 },
      events.talk(tock.perch, "Back/Speaker"),
    },
  },
  events.answers(tower.lantern(with { name = "Lantern", wall = "left", along = 8.0,
                                      height = 10.4 }),
                 { events.say(say.lantern) }),
  aviary.lanternLight({ 10.5, 10.9, -8.0 }),
  aviary.trellis(with { name = "Trellis", wall = "left", along = 10.1, height = 3.6, width = 2.9,
                        tall = 8.4 }),
  events.reacts { name = "TrellisTap", wall = "left", along = 10.1, height = 9.0,
                  size = { 2.9, 6.0, 1.0 }, center = { 0, 0, -0.5 }, say = say.trellis },
  events.reacts { name = "PalmTap", position = { 10.2, 1.8, -10.3 }, say = say.plant,
                  motion = events.shake { target = "Back/Palm", by = { 0, 8, 0 }, seconds = 0.1,
                                          sfx = "sfx_cloth" } },
  props.pottedPlant(with { name = "Palm", position = { 10.2, 0, -10.3 }, kind = "leafy",
                                  size = 1.6, leaf = c.leafLight, leafDark = c.leaf,
                                  pot = c.terracotta }),
  events.answers(tower.gear(with { name = "Gear", wall = "left", along = 9.4, height = 15.2,
                                   radius = 1.5, spin = true }),
                 { events.say(say.works) }),

  -- The right wall: five cages over the seed shelf, the big cage, the stair door.
  aviary.jarShelf(with { name = "Bowls", wall = "right", along = -5.8, height = 6.6,
                         length = 9.4 }),
  events.reacts { name = "BowlsTap", wall = "right", along = -5.8, height = 7.4,
                  size = { 9.4, 2.0, 1.4 }, center = { 0, 0, -0.6 }, say = say.bowls },
  aviary.seedSack(with { name = "Sack", position = { 5.6, 0, -10.2 }, turn = -20, size = 1.7 }),
  events.reacts { name = "SackTap", position = { 5.6, 1.2, -10.2 }, size = { 3.0, 3.0, 3.0 },
                  say = say.sacks,
                  motion = events.shake { target = "Back/Sack", by = { 0, 0, 4 }, seconds = 0.1,
                                          sfx = "sfx_cloth" } },
  aviary.feeder(with { name = "Feeder", position = { -1.9, 18.6, -9.6 }, drop = 3.4 }),
  events.reacts { name = "FeederTap", position = { -1.9, 14.2, -9.6 }, size = { 2.4, 3.6, 2.4 },
                  say = say.seed,
                  motion = events.sway("Back/Feeder", 6, 0.25, "sfx_swoosh") },
  aviary.cage(with { name = "BigCage", wall = "right", along = 1.7, height = 0.9, radius = 1.3,
                     tall = 3.4, hung = false }),
  events.reacts { name = "BigCageTap", wall = "right", along = 1.7, height = 2.6,
                  size = { 3.0, 4.6, 2.8 }, center = { 0, 0, -1.5 }, say = say.bigCage,
                  motion = events.shake { target = "Back/BigCage", by = { 0, 2, 0 },
                                          seconds = 0.06, sfx = "sfx_button_metal_normal" } },
  events.object {
    name = "Swing", wall = "right", along = 1.7, height = 4.1, offset = 0.3,
    size = { 3.0, 3.6, 3.2 }, center = { 0, -1.0, -1.6 }, cursor = "get",
    hint = { "Back/Swing" },
    children = { aviary.pendulumModel { name = "Model", palette = c,
                                        position = { 0, 0, -1.6 }, rotation = { 0, 0, 4 } } },
    steps = {
      events.turn_to { target = "Back/BigCage/Door", to = { 0, 100, 0 }, seconds = 0.3,
                       sfx = "sfx_button_metal_normal" },
      events.say(say.swing),
      events.get_item(pendulum),
    },
  },
  aviary.toolRoll(with { name = "Tools", position = { 9.6, 0, -2.6 }, turn = 80 }),
  events.reacts { name = "ToolsTap", position = { 9.6, 0.6, -2.6 }, size = { 3.0, 1.6, 3.0 },
                  say = say.tools },
  events.quiet(props.door(with { name = "Door", wall = "right", along = 7.4, color = c.leaf })),
  events.object {
    name = "DoorTap", wall = "right", along = 7.4, height = 6.2, size = { 5.6, 10.4, 1.2 },
    center = { 0, 0, -0.6 }, wants = { stairKey }, hint = { "Back/Door" },
    steps = { events.show { show = { "Unlocked" }, sfx = "sfx_equip_normal" } },
    missing = { events.say(say.door), events.rattle("Back/Door/Leaf") },
  },
  aviary.nest(with { name = "Nest", position = { -1.7, 5.15, -10.4 } }),
  events.reacts { name = "NestTap", position = { -1.7, 5.5, -10.4 }, size = { 2.4, 1.4, 2.4 },
                  say = say.nest },
  aviary.feather(with { position = { 3.5, 0.02, -8.6 }, turn = 30 }),
  aviary.feather(with { position = { -4.4, 0.02, -9.2 }, turn = -50, color = c.rose }),
  aviary.feather(with { position = { 9.2, 0.02, -2.5 }, turn = 80, color = "#3D6896" }),
}
S.append(back, basket("Back", "Basket", { 9.8, 18.6, 5.2 }, 2.6))
S.append(back, basket("Back", "Basket2", { 9.4, 18.6, -10.2 }, 1.8))
S.append(back, birds)
S.append(back, cages)

-- ---- the front half: the window at dusk, the potting bench, the hopper, the dial cabinet ------

local cab = aviary.cabinet_
local cabinetAt = { wall = "right", along = -5.8 }

-- Round each hour dial: its one to four pips at the quarters, and over it a little clock whose
-- hand names the hour whose blinks it takes (the dials left to right: two, five, eight, eleven).
local hours = { 2, 5, 8, 11 }
local function dialDecor(i, x, y, r)
  return {
    S.part("Plate" .. i, S.wood(c.walnut), {
      S.cylinder(r + 0.26, 0.03, { x, y, -0.19 }, 0.01, { rotation = { 90, 0, 0 } }) }),
    S.part("Pips" .. i, S.paint(c.cream, 0.4), aviary.pipsAround(x, y, r + 0.14, -0.215)),
    aviary.hourPlaque(x, y + r + 0.5, hours[i], -0.2, c),
  }
end

local hourDials = events.dormant(dials.quarters {
  name = "Dials", wall = cabinetAt.wall, along = cabinetAt.along, height = cab.dials,
  offset = 0.3 + cab.depth - 0.42, answers = { 2, 3, 4, 1 }, starts = { 4, 2, 1, 3 },
  radius = 0.36, pitch = 1.3, board = { 5.7, 3.6 }, camera = 9.2, decor = dialDecor,
  hint = { "Front/Dials" },
  solved = { events.zoom_out(), events.show { show = { "DialsSet" } } },
})

local front = {
  tower.walls { palette = c, kind = "plaster", dado = 3.4, leftPosts = { -0.9, 11.2 },
                rightPosts = { -1.9, 5.6 },
                leftGaps = { { from = -7.6, to = -1.4, bottom = 3.2, top = 14.0 } } },

  -- The left wall: the window at dusk, the potting bench, the seed hopper.
  events.answers(tower.window(with { name = "Window", wall = "left", along = -4.5, height = 3.8,
                                     size = { 4.6, 9.2 }, hour = "dusk" }),
                 { events.say(say.window) }),
  { name = "Patch", position = { 7.4, 0.06, 4.5 },
    components = { S.mesh(S.light({ 0.16, 0.09, 0.06 }),
                          { S.cylinder(3.2, 0.01, nil, 0, { scale = { 1.5, 1, 0.8 } }) }) } },
  aviary.pottingBench(with { name = "Bench", wall = "left", along = 3.4 }),
  aviary.pot(with { position = { 10.4, aviary.bench_.top, -1.0 }, size = 0.9 }),
  aviary.pot(with { position = { 10.6, aviary.bench_.top, -2.2 }, size = 0.7, sprouts = 4 }),
  aviary.pot(with { position = { 10.3, aviary.bench_.top, -5.6 }, size = 1.0, sprouts = 6 }),
  aviary.pot(with { position = { 11.3, aviary.bench_.top + 2.3, -1.3 }, size = 0.6, sprouts = 0 }),
  aviary.pot(with { position = { 11.3, aviary.bench_.top + 2.3, -4.8 }, size = 0.7 }),
  aviary.trowel(with { position = { 10.0, aviary.bench_.top, -3.6 }, turn = 70 }),
  aviary.wateringCan(with { name = "Can", position = { 9.0, 0, -6.2 }, turn = 200 }),
  events.reacts { name = "CanTap", position = { 9.0, 1.0, -6.2 }, size = { 3.0, 3.0, 3.0 },
                  say = say.can,
                  motion = events.shake { target = "Front/Can", by = { 0, 0, 6 }, seconds = 0.1,
                                          sfx = "sfx_interactive" } },
  events.reacts { name = "BenchTap", wall = "left", along = 3.4, height = 3.8,
                  size = { 6.0, 2.6, 2.8 }, center = { 0, 0, -1.3 }, say = say.bench,
                  motion = events.shake { target = "Front/Trowel", by = { 0, 10, 0 },
                                          seconds = 0.08, sfx = "sfx_interactive" } },
  aviary.jarShelf(with { name = "Jars", wall = "left", along = 3.4, height = 8.4, length = 5.4 }),
  events.reacts { name = "JarsTap", wall = "left", along = 3.4, height = 9.0,
                  size = { 5.4, 2.2, 1.4 }, center = { 0, 0, -0.6 }, say = say.jars },
  aviary.hopper(with { name = "Hopper", wall = "left", along = 9.6, height = 4.9 }),
  aviary.trellis(with { name = "Trellis", wall = "left", along = -9.9, height = 3.6, width = 3.0,
                        tall = 9.2, seed = 12 }),
  props.pottedPlant(with { name = "Fern", position = { 9.9, 0, 9.6 }, kind = "fern",
                                  size = 1.3, leaf = c.leafLight, leafDark = c.leaf,
                                  pot = c.terracotta }),
  events.reacts { name = "TrellisTap", wall = "left", along = -9.9, height = 8.2,
                  size = { 3.0, 6.0, 1.0 }, center = { 0, 0, -0.5 }, say = say.trellis },
  events.reacts { name = "FernTap", position = { 9.9, 1.8, 9.6 }, say = say.plant,
                  motion = events.shake { target = "Front/Fern", by = { 0, 8, 0 }, seconds = 0.1,
                                          sfx = "sfx_cloth" } },
  events.reacts { name = "HopperSeed", wall = "left", along = 9.6, height = 7.0,
                  size = { 3.0, 3.6, 1.4 }, center = { 0, 0, -0.7 }, say = say.seed },
  events.object {
    name = "HopperTap", wall = "left", along = 9.6, height = 7.0, size = { 3.4, 4.0, 2.4 },
    center = { 0, 0, -1.1 }, cursor = "get", hint = { "Front/HopperTap" },
    children = {
      -- The cuckoo half buried in the seed, its tail and head up against the glass.
      aviary.bird { name = "Cuckoo", kind = "cuckoo", size = 0.9, position = { 0.3, -0.5, -0.8 },
                    rotation = { -25, 200, 20 } },
    },
    steps = {
      events.turn { target = "Front/Hopper/Crank", by = { 360, 0, 0 }, seconds = 0.8,
                    sfx = "sfx_rolling_rough" },
      events.show { show = { "Front/Hopper/Spill" } },
      events.say(say.hopper),
      events.get_item(cuckoo),
    },
  },

  -- The right wall: the dial cabinet, the birdhouse, the clock's works, the seed sacks.
  aviary.dialCabinet(with { name = "DialCabinet", wall = cabinetAt.wall, along = cabinetAt.along }),
  hourDials,
  events.reacts { name = "CabinetTap", wall = cabinetAt.wall, along = cabinetAt.along, height = 2.9,
                  offset = 0.3 + cab.depth, size = { 6.4, 5.6, 0.8 }, center = { 0, 0, -0.3 },
                  say = say.cabinet,
                  motion = events.rattle("Front/DialCabinet/Drawer") },
  events.object {
    name = "DialGlass", wall = cabinetAt.wall, along = cabinetAt.along, height = cab.dials,
    offset = 0.3 + cab.depth, size = { 5.6, 4.2, 0.6 }, center = { 0, 0, -0.3 },
    hint = { "Front/DialCabinet" },
    steps = {
      events.say(say.glass),
      events.rattle("Front/DialCabinet/LeftDoor"),
    },
  },
  events.answers(tower.lantern(with { name = "Lantern", wall = "right", along = -1.9,
                                      height = 11.6 }),
                 { events.say(say.lantern) }),
  aviary.lanternLight({ 1.9, 12.0, -10.6 }),
  aviary.trellis(with { name = "Trellis2", wall = "right", along = 2.2, height = 3.6, width = 3.6,
                        tall = 9.0, seed = 21 }),
  aviary.birdhouse(with { name = "Birdhouse", wall = "right", along = 2.2, height = 8.0,
                          offset = 0.6 }),
  aviary.feeder(with { name = "Feeder", position = { -5.6, 18.6, -8.6 }, drop = 4.2 }),
  events.reacts { name = "FeederTap", position = { -5.6, 13.4, -8.6 }, size = { 2.4, 3.6, 2.4 },
                  say = say.seed,
                  motion = events.sway("Front/Feeder", 6, 0.25, "sfx_swoosh") },
  events.quiet(props.goldBag(with { position = { -2.2, 9.02, -10.25 }, turn = 160,
                                     size = 0.42 })),
  room.gold { position = { -2.2, 9.2, -9.9 }, size = { 2.8, 2.8, 2.6 } },
  events.reacts { name = "BirdhouseTap", wall = "right", along = 2.2, height = 9.0,
                  size = { 3.6, 3.6, 1.6 }, center = { 0, 0, -0.7 }, say = say.birdhouse },
  events.answers(tower.works(with { name = "Works", wall = "right", along = 8.4, height = 5.4 }),
                 { events.say(say.works) }),
  aviary.seedSack(with { name = "Sack1", position = { -7.0, 0, -10.4 }, turn = 20 }),
  aviary.seedSack(with { name = "Sack2", position = { -9.2, 0, -10.0 }, turn = -25, size = 1.6 }),
  aviary.seedSack(with { name = "Sack3", position = { -10.4, 0, -7.6 }, turn = 60, size = 2.1 }),
  events.reacts { name = "SacksTap", position = { -8.6, 1.2, -9.8 }, size = { 4.6, 3.6, 3.6 },
                  say = say.sacks,
                  motion = events.shake { target = "Front/Sack1", by = { 0, 0, 4 }, seconds = 0.1,
                                          sfx = "sfx_cloth" } },
}

S.append(front, basket("Front", "Basket", { -0.6, 18.6, -9.8 }, 2.4))
S.append(front, basket("Front", "Basket2", { 9.8, 18.6, 2.0 }, 3.0))

-- ---- always shown: the floor, the bird bath, the flags and their shows -----------------------

local shared = {
  tower.floor { palette = c, kind = "flags" },
  aviary.birdBath(with { name = "BirdBath", position = { 0, 0, 0 }, scale = { 1.5, 1.5, 1.5 } }),
  events.reacts { name = "BathTap", position = { 0, 2.4, 0 }, size = { 4.6, 4.8, 4.6 },
                  say = say.bath,
                  motion = events.shake { target = "BirdBath/Sparrow", by = { 0, 15, 0 },
                                          seconds = 0.1, sfx = "sfx_interactive" } },
  aviary.feather(with { position = { 2.6, 0.02, 2.4 }, turn = 120, color = "#D8AE3A" }),

  -- The clock goes once both its parts are in, and the birds fly to their perches.
  watch.birdWatch {
    watch = { clock .. "/Model/Pendulum", clock .. "/Model/Cuckoo" },
    lists = (function()
      local lists = {}
      for i = 1, 5 do
        lists[i] = flight(i, 0.8 + (perchOf[i] - 1) * 1.9)
      end
      table.insert(lists[1], 1, events.say(say.fly))
      return lists
    end)(),
  },

  { name = "BirdsHome", active = false },
  { name = "DialsSet", active = false },
  { name = "Unlocked", active = false },
  room.conditions {
    { when = { "BirdsHome" }, play = "GlassOpens" },
    { when = { "DialsSet" }, play = "DrawerOpens" },
    { when = { "Unlocked" }, play = "DoorOpens" },
  },
  events.object {
    name = "GlassOpens",
    steps = {
      events.say(say.panel),
      events.turn_to { target = "Front/DialCabinet/LeftDoor", to = { 0, -115, 0 }, seconds = 0.7,
                       sfx = "sfx_cabinet" },
      events.turn_to { target = "Front/DialCabinet/RightDoor", to = { 0, 115, 0 }, seconds = 0.7 },
      events.colliders { on = { "Front/Dials" }, off = { "Front/DialGlass" } },
    },
  },
  events.object {
    name = "DrawerOpens",
    steps = {
      events.move { target = "Front/DialCabinet/Drawer", by = { 0, 0, -1.0 }, seconds = 0.5,
                    sfx = "sfx_drawer" },
      events.hold("Front/DialCabinet/Drawer", 0.6),
      events.say(say.key),
      events.show { hide = { "Front/DialCabinet/Drawer/Key" } },
      events.get_item(stairKey),
    },
  },
  events.object {
    name = "DoorOpens",
    steps = {
      events.turn_to { target = "Back/Door/Leaf", to = { 0, 80, 0 }, seconds = 1.2,
                       sfx = "sfx_door_open" },
      events.say(say.opens),
      events.hold("Back/Door", 0.6),
      events.clear(),
    },
  },
}

return room.room {
  stage = 28, music = "bgm_5", ambient = { 0.3, 0.27, 0.36 },
  back = back, front = front, shared = shared,
}
