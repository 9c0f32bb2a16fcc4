-- Mineral hall. The great cabinet (back) opens by its handle <- barred by two clamped stones,
-- each freed by a case of dice <- the gemstone case (back) takes the glowing points of the four
-- crystal clusters (front) under the UV lamp <- whose tube lies in the locked specimen drawer
-- (front) <- opened with the little key from the great geode's hollow (back); and the core case
-- (front) takes the layers of the four cut slabs on the strata wall (back).
-- Two threads open from the start: the core case and its strata; the key, the tube and the lamp
-- for the gemstone case.
-- Geode key 2001, UV tube 2002. Tock perches on the geode's rim (back); the gold bag lies half
-- behind the meteorite's plinth (front).
local room = require "kit.room"
local events = require "kit.events"
local props = require "kit.props.all"
local museum = require "kit.props.museum"
local minerals = require "kit.props.minerals"
local rotary = require "kit.puzzles_rotary"
local rows = require "kit.puzzles_rows"

local c = minerals.palette
local geodeKey, uvTube = 2001, 2002
local say = {
  barred = 2001, drawings = 2002, free = 2003, geode = 2004, strata = 2005, gemCase = 2006,
  topDrops = 2007, bottomDrops = 2008, drawersLocked = 2009, tube = 2010, noTube = 2011,
  uvOn = 2012, meteorite = 2013, minersLamp = 2014, pick = 2015, bench = 2016, chair = 2017,
  ticket = 2018, notes = 2019, ending = 2020, coreCase = 2021, quartz = 2022, pebbles = 2023,
  cart = 2025, agate = 2026, amethyst = 2027, chart = 2028, earth = 2029, adit = 2030,
  shelf = 2031, picture = 2032, ammonite = 2033,
}
local tock = { perch = 2001 }

-- The answers: the glowing points of the clusters (front) and the layers of the slabs (back),
-- left to right as each is seen.
local glowing, dull = { 3, 5, 2, 4 }, { 2, 1, 3, 2 }
local layers = { 4, 2, 5, 3 }

local function with(t)
  t = t or {}
  t.palette = c
  return t
end

-- Where a zoom stands to see a `width` by `height` face whose middle is `middle` above the
-- spot's origin: { camera, target }.
local function view(width, height, middle)
  local camera, target = rows.zoomView(width, height)
  camera[2], target[2] = camera[2] + middle, target[2] + middle
  return { camera, target }
end

-- Museum furniture without its own tap area: the room's objects over it answer instead.
local function quiet(o)
  o.components = {}
  return o
end

local dormant = events.dormant

local reacts = events.reacts

-- ---- the back half: the great cabinet, the geode, the strata wall, the gemstone case -------

local cabinetAlong = -1
local hy = minerals.cabinetHandleY
local cab = "Back/Cabinet"
local gemAlong, gemDepth, gemBase = 6.4, 2.6, 3.4
local strataAlong, strataHeight = -5.2, 5.4
local geodeAt = { 2.0, 0, 2.6 }

local back = {
  minerals.walls { palette = c },
  props.dressing(with { wall = "left", pattern = "none", wainscot = 2.6 }),
  props.dressing(with { wall = "right", pattern = "none", wainscot = 2.6 }),
  minerals.frieze(with { wall = "left" }),
  minerals.frieze(with { wall = "right" }),

  -- The left wall: the great cabinet, the stones on its handle, the sand tray at its foot.
  minerals.cabinet(with { name = "Cabinet", wall = "left", along = cabinetAlong, children = {
    { name = "TopRock", position = minerals.stoneAt(true),
      children = { minerals.stone(with { name = "Stone", seed = 3 }) } },
    { name = "BottomRock", position = minerals.stoneAt(false),
      children = { minerals.stone(with { name = "Stone", seed = 5, dark = true }) } },
    rotary.handle { position = { 0, hy, -1.3 }, rotation = { 0, 0, 0 },
                    rocks = { cab .. "/TopRock", cab .. "/BottomRock" },
                    opened = {
                      events.turn { target = cab .. "/Handle/Lever", by = { 0, 0, -60 },
                                    seconds = 0.3, sfx = "sfx_lever" },
                      events.show { show = { "CabinetOpen" } },
                    } },
    -- While a stone is in its clamp the handle cannot be reached: this answers instead.
    events.object { name = "Stones", position = { 0.4, hy, -2.6 }, size = { 4.4, 4.4, 1.2 },
                    hint = { cab .. "/TopRock", cab .. "/BottomRock" },
                    steps = {
                      events.say(say.barred),
                      events.shake { target = cab .. "/Handle/Lever", by = { 0, 0, -4 },
                                     seconds = 0.06, sfx = "sfx_locked" },
                    } },
    events.object { name = "Glass", position = { 0, 9.2, -1.4 }, size = { 6.8, 3.6, 1.2 },
                    steps = {
                      events.say(say.drawings),
                      events.shake { target = cab .. "/LeftDoor", by = { 0, 1, 0 },
                                     seconds = 0.06, sfx = "sfx_locked" },
                    } },
    events.object { name = "DrawersTap", position = { 0, 1.7, -1.4 }, size = { 6.8, 3.6, 1.2 },
                    steps = {
                      events.say(say.pebbles),
                      events.shake { target = cab .. "/Drawers", by = { 0, 0, -0.06 },
                                     position = true, seconds = 0.05, sfx = "sfx_drawer" },
                    } },
  } }),

  -- The geode on its plinth, the key in its hollow, Tock on its rim.
  quiet(museum.plinth(with { name = "GeodePlinth", position = geodeAt, turn = 135,
                             size = { 3.0, 2.2, 3.0 } })),
  minerals.geode(with { name = "Geode", position = { geodeAt[1], 2.2, geodeAt[3] }, turn = 135,
                        size = 3.4 }),
  reacts { name = "GeodeTap", position = { geodeAt[1], 1.2, geodeAt[3] },
           size = { 3.6, 2.6, 3.6 }, say = say.geode,
           motion = events.shake { target = "Back/Geode", by = { 0, 4, 0 }, seconds = 0.1,
                                   sfx = "sfx_button_metal_heavy" } },
  events.object {
    name = "Key", position = { geodeAt[1] - 0.6, 2.95, geodeAt[3] + 0.6 }, cursor = "get",
    size = { 3.6, 1.8, 3.6 }, center = { 0, 0.3, 0 }, hint = { "Back/Key/Model" },
    children = { minerals.key(with { name = "Model", size = 1.1, rotation = { 0, 160, -10 } }) },
    steps = { events.get_item(geodeKey) },
  },
  events.object {
    name = "Tock", position = { geodeAt[1] + 0.3, 5.5, geodeAt[3] - 0.3 },
    size = { 3.6, 3.6, 3.6 }, center = { 0, 1.6, 0 },
    children = { props.tock(with { name = "Owl", turn = 135, scale = { 0.7, 0.7, 0.7 } }) },
    steps = {
      events.shake { target = "Back/Tock/Owl/Owl/Head", by = { 0, 25, 0 }, seconds = 0.18 },
      events.talk(tock.perch, "Back/Speaker"),
    },
  },
  { name = "Speaker", position = { geodeAt[1], 10.4, geodeAt[3] } },

  -- The right wall: the strata wall of four slabs, and the gemstone case with its dice.
  minerals.strata(with { name = "Strata", wall = "right", along = strataAlong,
                         height = strataHeight, layers = layers }),
  events.spot {
    name = "StrataView", wall = "right", along = strataAlong, height = strataHeight + 3.1,
    size = { 11.6, 6.2, 1.2 }, center = { 0, 0, -0.6 }, hint = { "Back/Strata" },
    camera = view(11.8, 6.4, 0)[1], target = view(11.8, 6.4, 0)[2],
    steps = { events.say(say.strata) },
  },
  minerals.case(with { name = "GemCase", wall = "right", along = gemAlong,
                       size = { 6.0, 2.2, gemDepth }, baseHeight = gemBase,
                       inside = {
                         minerals.gems(with { position = { -1.0, 0, 0.2 } }),
                         minerals.quartzColumn(with { position = { 1.0, 0, 0.4 }, size = 1.4,
                                                      color = c.amethyst }),
                         minerals.ticket(with { name = "TicketModel",
                                                position = { 2.2, 0, -0.6 }, turn = -20 }),
                       } }),
  minerals.emblem(with { kind = "crystal", size = 0.7, wall = "right", along = gemAlong,
                         height = gemBase - 0.25, offset = 0.3 + gemDepth + 0.02 }),
  events.object {
    name = "GemGlass", wall = "right", along = gemAlong, height = gemBase + 1.1,
    offset = 0.3 + gemDepth / 2, size = { 6.0, 2.4, gemDepth + 0.4 }, center = { 0, 0, 0 },
    hint = { "Back/GemDice" },
    steps = {
      events.say(say.gemCase),
      events.shake { target = "Back/GemCase/LeftGlass", by = { -2, 0, 0 }, seconds = 0.05,
                     sfx = "sfx_locked" },
    },
  },
  minerals.earth(with { name = "Earth", wall = "right", along = gemAlong, height = 9.4 }),
  reacts { name = "EarthTap", wall = "right", along = gemAlong, height = 10.9,
           size = { 4.6, 3.6, 1.6 }, center = { 0, 0, -0.8 }, say = say.earth,
           motion = events.shake { target = "Back/Earth", by = { 0, 0, 3 }, seconds = 0.08,
                                   sfx = "sfx_interactive" } },
  -- Her ticket in the case's corner, to be picked out once the lids are up.
  dormant(events.object {
    name = "Ticket", wall = "right", along = gemAlong + 2.0, height = gemBase + 0.6,
    offset = 0.3 + gemDepth / 2 - 0.6, size = { 3.6, 3.6, 3.6 }, center = { 0, 0, 0 },
    steps = {
      events.say(say.ticket),
      events.shake { target = "Back/GemCase/Bed/TicketModel", by = { 0, 15, 0 },
                     seconds = 0.1, sfx = "sfx_scroll" },
    },
  }),
  rotary.diceRow { name = "GemDice", wall = "right", along = gemAlong, height = 1.75,
                   offset = 0.3 + gemDepth + 0.02, back = true, dials = #glowing,
                   hint = { "Back/GemDice" } },

  -- The hall's wares: the great quartz, the chart of crystal forms, the agate slice.
  quiet(museum.plinth(with { name = "QuartzPlinth", position = { 9.4, 0, 8.6 }, turn = 90,
                             size = { 2.6, 1.2, 2.6 } })),
  minerals.quartzColumn(with { name = "Quartz", position = { 9.4, 1.2, 8.6 }, size = 5.6 }),
  reacts { name = "QuartzTap", position = { 9.4, 3.8, 8.6 }, size = { 3.6, 5.2, 3.6 },
           say = say.quartz,
           motion = events.shake { target = "Back/Quartz", by = { 0, 3, 0 }, seconds = 0.08,
                                   sfx = "sfx_button_metal_normal" } },
  minerals.chart(with { name = "Chart", wall = "left", along = -8.6, height = 8.4,
                        size = { 4.4, 3.4 } }),
  reacts { name = "ChartTap", wall = "left", along = -8.6, height = 10.1,
           size = { 4.4, 3.6, 1.6 }, center = { 0, 0, -0.8 }, say = say.chart,
           motion = events.shake { target = "Back/Chart", by = { 0, 0, 3 }, seconds = 0.08,
                                   sfx = "sfx_interactive" } },
  quiet(museum.plinth(with { name = "AgatePlinth", position = { 9.6, 0, -7.4 }, turn = 90,
                             size = { 1.8, 2.6, 1.8 } })),
  minerals.agate(with { name = "Agate", position = { 9.6, 2.6, -7.4 }, turn = 135 }),
  reacts { name = "AgateTap", position = { 9.6, 2.6, -7.4 }, center = { 0, 0.6, 0 },
           say = say.agate,
           motion = events.shake { target = "Back/Agate", by = { 0, 0, 5 }, seconds = 0.08,
                                   sfx = "sfx_button_metal_normal" } },
  museum.label(with { position = { 9.6, 1.6, -8.35 }, turn = 135, number = "7" }),
  museum.label(with { wall = "left", along = -1 - 4.3, height = 4.4, number = "1" }),
  museum.label(with { position = { geodeAt[1] - 1.1, 1.4, geodeAt[3] + 1.1 }, turn = 135,
                      number = "3" }),

  -- The hall's furniture: the attendant's chair in the corner, the bench, the spotlights.
  museum.attendantChair(with { name = "Chair", position = { 9.8, 0, -10.2 }, turn = 225,
                               size = { 2.4, 5.4, 2.4 } }),
  reacts { name = "ChairTap", position = { 9.8, 1.8, -10.2 }, say = say.chair,
           motion = events.shake { target = "Back/Chair", by = { 0, 6, 0 }, seconds = 0.08,
                                   sfx = "sfx_cabinet" } },
  quiet(museum.bench(with { name = "Bench", position = { -4.4, 0, 4.6 }, turn = 90,
                            length = 4.6 })),
  reacts { name = "BenchTap", position = { -4.4, 1.2, 4.6 }, say = say.bench,
           motion = events.shake { target = "Back/Bench", by = { 0, 3, 0 }, seconds = 0.08,
                                   sfx = "sfx_cabinet" } },
  quiet(museum.ropeBarrier(with { position = { strataAlong * -1, 0, -8.6 }, length = 9,
                                  posts = 3 })),
  museum.spotTrack(with { wall = "left", height = 17.4, from = -11, to = 11,
                          spots = { { along = -8.6, reach = 2.6, radius = 2.0 },
                                    { along = -3.0, reach = 4.4, radius = 2.2 },
                                    { along = 1.2, reach = 4.4, radius = 2.2 },
                                    { along = 7.4, reach = 2.4, radius = 1.6 } } }),
  museum.spotTrack(with { wall = "right", height = 17.4, from = -11, to = 11,
                          spots = { { along = -8.2, reach = 5, radius = 1.8 },
                                    { along = -2.2, reach = 5, radius = 1.8 },
                                    { along = 6.4, reach = 4.2, radius = 2.4 } } }),
}

-- ---- the front half: the crystal niche and its lamp, the drawers, the core case -------------

local nicheAlong, nicheHeight = -2.4, 5.2
local drawersAlong = 7.6
local coreAlong, coreDepth, coreBase = -6.0, 2.4, 3.4
local meteorAt = { -6.0, 0, 3.0 }
local niche = "Front/Niche"

local clusters = {}
local clusterColors = { "#8CFF9A", "#FFB45A", "#7AC8FF", "#FF8AD8" }
local clusterGlow = { { 0.3, 0.9, 0.4 }, { 0.95, 0.5, 0.15 }, { 0.25, 0.6, 1.0 },
                      { 0.95, 0.3, 0.75 } }
for i = 1, #glowing do
  clusters[i] = minerals.cluster(with {
    name = "Cluster" .. i, position = { (i - 2.5) * 2.35, 0.1, -0.7 }, glow = glowing[i],
    dull = dull[i], seed = i * 3, color = clusterColors[i], emission = clusterGlow[i],
  })
end

local front = {
  minerals.walls { palette = c },
  props.dressing(with { wall = "left", pattern = "none", wainscot = 2.6 }),
  props.dressing(with { wall = "right", pattern = "none", wainscot = 2.6 }),
  minerals.frieze(with { wall = "left" }),
  minerals.frieze(with { wall = "right" }),

  -- The left wall: the velvet niche of crystals under the UV lamp; the drawers of specimens.
  events.spot {
    name = "Niche", wall = "left", along = nicheAlong, height = nicheHeight,
    size = { 10.4, 4.6, 2.6 }, center = { 0, 2.0, -1.3 }, hint = { niche },
    camera = view(10.4, 4.6, 2.0)[1], target = view(10.4, 4.6, 2.0)[2],
    children = {
      minerals.niche(with { name = "Model", children = clusters }),
      events.object {
        name = "Lamp", position = { 0, 3.5, -1.4 }, size = { 9.0, 1.4, 1.0 },
        wants = { uvTube }, hint = { niche .. "/Lamp" },
        steps = {
          events.show { show = { "LampOn" }, sfx = "sfx_equip_normal" },
          events.colliders { off = { niche .. "/Lamp" } },
        },
        missing = {
          events.say(say.noTube),
          events.shake { target = niche .. "/Model/Hood", by = { 0, 0, 2 }, seconds = 0.05,
                         sfx = "sfx_locked" },
        },
      },
    },
  },
  props.picture(with { name = "Picture", wall = "left", along = nicheAlong, height = 11.2,
                       size = { 5.2, 3.2 }, motif = "mountain", frameColor = c.brass }),
  reacts { name = "PictureTap", wall = "left", along = nicheAlong, height = 12.8,
           size = { 5.2, 3.6, 1.6 }, center = { 0, 0, -0.8 }, say = say.picture,
           motion = events.shake { target = "Front/Picture", by = { 0, 0, 2 }, seconds = 0.08,
                                   sfx = "sfx_interactive" } },
  minerals.drawers(with { name = "Drawers", wall = "left", along = drawersAlong,
                          inDrawer = { minerals.tube(with { name = "TubeModel",
                                                             position = { 0, 0.1, -0.2 },
                                                             size = 1.3 }) } }),
  events.object {
    name = "LockedDrawer", wall = "left", along = drawersAlong + 1.25, height = 3.5,
    offset = 0.3 + 2.2, size = { 3.6, 3.6, 2.4 }, center = { 0, 0, -1.0 }, wants = { geodeKey },
    hint = { "Front/Drawers/Drawer" },
    steps = {
      events.move { target = "Front/Drawers/Drawer", by = { 0, 0, -1.5 }, seconds = 0.5,
                    sfx = "sfx_drawer" },
      events.say(say.tube),
      events.show { hide = { "Front/Drawers/Drawer/TubeModel" } },
      events.get_item(uvTube),
    },
    missing = {
      events.say(say.drawersLocked),
      events.shake { target = "Front/Drawers/Drawer", by = { 0, 0, -0.05 }, position = true,
                     seconds = 0.05, sfx = "sfx_locked" },
    },
  },

  -- The right wall: the core case with its dice, the great ammonite over it; the miner's lamp
  -- and pick.
  quiet(minerals.ammonite(with { name = "Ammonite", wall = "right", along = coreAlong - 0.2,
                                 height = 11.4, radius = 1.9 })),
  reacts { name = "AmmoniteTap", wall = "right", along = coreAlong - 0.2, height = 11.4,
           size = { 5.0, 4.6, 0.8 }, center = { 0, 0, -0.4 }, say = say.ammonite,
           motion = events.shake { target = "Front/Ammonite", by = { 0, 0, 0.8 }, seconds = 0.1,
                                   sfx = "sfx_interactive" } },
  minerals.case(with { name = "CoreCase", wall = "right", along = coreAlong,
                       size = { 6.0, 2.2, coreDepth }, baseHeight = coreBase, cloth = c.slate,
                       inside = { minerals.cores(with { position = { -0.2, 0, 0 } }) } }),
  minerals.emblem(with { kind = "strata", size = 0.7, wall = "right", along = coreAlong,
                         height = coreBase - 0.25, offset = 0.3 + coreDepth + 0.02 }),
  events.object {
    name = "CoreGlass", wall = "right", along = coreAlong, height = coreBase + 1.1,
    offset = 0.3 + coreDepth / 2, size = { 6.0, 2.4, coreDepth + 0.4 }, center = { 0, 0, 0 },
    hint = { "Front/CoreDice" },
    steps = {
      events.say(say.coreCase),
      events.shake { target = "Front/CoreCase/LeftGlass", by = { -2, 0, 0 }, seconds = 0.05,
                     sfx = "sfx_locked" },
    },
  },
  rotary.diceRow { name = "CoreDice", wall = "right", along = coreAlong, height = 1.75,
                   offset = 0.3 + coreDepth + 0.02, back = false, dials = #layers,
                   hint = { "Front/CoreDice" } },
  minerals.adit(with { name = "Adit", wall = "right", along = 4.6, offset = 0.3, rails = 5.5 }),
  reacts { name = "AditTap", wall = "right", along = 5.4, height = 5.2, offset = 0.3,
           size = { 4.0, 4.4, 1.2 }, center = { 0, 0, -0.6 }, say = say.adit,
           motion = events.shake { target = "Front/Adit/Timber", by = { 0, 0, 1.5 },
                                   seconds = 0.08, sfx = "sfx_cabinet" } },
  minerals.minersLamp(with { name = "MinersLamp", wall = "right", along = 2.4, height = 6.0,
                             offset = 1.0, scale = { 1.5, 1.5, 1.5 } }),
  reacts { name = "MinersLampTap", wall = "right", along = 2.0, height = 4.6, offset = 1.0,
           size = { 3.6, 3.6, 1.6 }, center = { 0, 0, -0.8 }, say = say.minersLamp,
           motion = events.sway("Front/MinersLamp/Lamp", 14, 0.3, "sfx_button_metal_normal") },
  minerals.pick(with { name = "Pick", wall = "right", along = 9.6, height = 0.2,
                       scale = { 1.4, 1.4, 1.4 } }),
  reacts { name = "PickTap", wall = "right", along = 9.6, height = 2.6, size = { 3.6, 4.4, 1.6 },
           center = { 0, 0, -0.8 }, say = say.pick,
           motion = events.shake { target = "Front/Pick", by = { 0, 0, 4 }, seconds = 0.08,
                                   sfx = "sfx_button_metal_heavy" } },

  -- The meteorite on its plinth, the gold half behind it.
  quiet(museum.plinth(with { name = "MeteorPlinth", position = meteorAt, turn = 135,
                             size = { 2.4, 2.4, 2.4 } })),
  quiet(museum.ropeBarrier(with { position = { meteorAt[1] + 1.9, 0, meteorAt[3] + 1.9 },
                                  turn = 45, length = 4.2, posts = 2 })),
  museum.label(with { position = { meteorAt[1] - 0.9, 1.5, meteorAt[3] + 0.9 }, turn = 135,
                      number = "14" }),
  minerals.meteorite(with { name = "Meteorite", position = { meteorAt[1], 2.4, meteorAt[3] },
                            size = 2.2 }),
  reacts { name = "MeteoriteTap", position = { meteorAt[1], 2.4, meteorAt[3] },
           size = { 3.6, 3.6, 3.6 }, center = { 0, 0.4, 0 }, say = say.meteorite,
           motion = events.shake { target = "Front/Meteorite", by = { 0, 8, 0 },
                                   seconds = 0.1, sfx = "sfx_button_metal_heavy" } },
  props.goldBag(with { position = { meteorAt[1] - 1.4, 0, meteorAt[3] - 2.6 }, turn = 150,
                       size = 0.55 }),
  room.gold { position = { meteorAt[1] - 1.4, 0.5, meteorAt[3] - 2.6 },
              size = { 2.8, 2.8, 2.8 } },

  minerals.mineCart(with { name = "MineCart", position = { -4.6, 0.12, -6.8 }, turn = 0,
                          scale = { 1.25, 1.25, 1.25 } }),
  reacts { name = "MineCartTap", position = { -4.6, 1.8, -6.8 }, size = { 3.6, 3.6, 3.6 },
           say = say.cart,
           motion = events.shake { target = "Front/MineCart", by = { 0.2, 0, 0 },
                                   position = true, seconds = 0.12,
                                   sfx = "sfx_rolling_rough" } },
  minerals.shelf(with { name = "Shelf", wall = "left", along = drawersAlong, height = 8.6,
                        width = 4.8 }),
  reacts { name = "ShelfTap", wall = "left", along = drawersAlong, height = 9.0,
           size = { 4.8, 3.6, 1.6 }, center = { 0, 0, -0.8 }, say = say.shelf,
           motion = events.shake { target = "Front/Shelf", by = { 0, 0, 2 }, seconds = 0.08,
                                   sfx = "sfx_button_plastic_light" } },
  quiet(museum.plinth(with { name = "AmethystPlinth", position = { 8.6, 0, 9.0 }, turn = 90,
                             size = { 2.4, 1.2, 2.4 } })),
  minerals.quartzColumn(with { name = "Amethyst", position = { 8.6, 1.2, 9.0 }, size = 4.2,
                               color = c.amethyst }),
  reacts { name = "AmethystTap", position = { 8.6, 3, 9.0 }, size = { 3.6, 4.4, 3.6 },
           say = say.amethyst,
           motion = events.shake { target = "Front/Amethyst", by = { 0, 3, 0 }, seconds = 0.08,
                                   sfx = "sfx_button_metal_normal" } },
  museum.spotTrack(with { wall = "left", height = 17.4, from = -11, to = 11,
                          spots = { { along = -6.0, reach = 4.0, radius = 2.0 },
                                    { along = 1.2, reach = 4.0, radius = 2.0 },
                                    { along = 7.6, reach = 4.2, radius = 2.0 } } }),
  museum.spotTrack(with { wall = "right", height = 17.4, from = -11, to = 11,
                          spots = { { along = -6.0, reach = 4.0, radius = 2.4 },
                                    { along = 5.0, reach = 5.0, radius = 2.0 } } }),
  quiet(museum.bench(with { name = "Bench", position = { 1.6, 0, 7.4 }, turn = 90,
                            length = 4.6 })),
  reacts { name = "BenchTap", position = { 1.6, 1.2, 7.4 }, say = say.bench,
           motion = events.shake { target = "Front/Bench", by = { 0, 3, 0 }, seconds = 0.08,
                                   sfx = "sfx_cabinet" } },
}

-- ---- always shown: the floor, the dice manager, the flags and their shows -------------------

local function concat(...)
  local out = {}
  for _, list in ipairs({ ... }) do
    for _, s in ipairs(list) do
      out[#out + 1] = s
    end
  end
  return out
end

local function caseOpens(case, sfxName)
  return { events.turn_to { target = case, to = { -100, 0, 0 }, seconds = 0.8, sfx = sfxName } }
end

local function stoneDrops(which, fallen, line)
  local clampPath = cab .. "/" .. which .. "Clamp/Jaw"
  local stone = cab .. "/" .. (which == "Top" and "TopRock" or "BottomRock")
  return {
    events.hold(cab, 0.6),
    events.turn_to { target = clampPath, to = { 0, 0, 80 }, seconds = 0.3, sfx = "sfx_lever" },
    events.move { target = stone, by = { 0, 0.5 - minerals.stoneAt(which == "Top")[2], -0.4 },
                  seconds = 0.45, curve = "InQuad" },
    events.show { show = { cab .. "/Tray/" .. fallen, which .. "Freed" }, hide = { stone },
                  sfx = "sfx_equip_heavy" },
    events.say(line),
  }
end

local shared = {
  museum.floor { palette = c },

  rotary.diceManager {
    back = { dice = "Back/GemDice/Dice", answer = glowing },
    front = { dice = "Front/CoreDice/Dice", answer = layers },
    backLeft = concat({ events.zoom_out() }, caseOpens("Back/GemCase/LeftGlass", "sfx_cabinet"),
                      { events.colliders { on = { "Back/Ticket" }, off = { "Back/GemGlass" } } }),
    backRight = concat(caseOpens("Back/GemCase/RightGlass"),
                       stoneDrops("Top", "TopFallen", say.topDrops)),
    frontLeft = concat({ events.zoom_out() },
                       caseOpens("Front/CoreCase/LeftGlass", "sfx_cabinet"),
                       { events.colliders { off = { "Front/CoreGlass" } } }),
    frontRight = concat(caseOpens("Front/CoreCase/RightGlass"),
                        stoneDrops("Bottom", "BottomFallen", say.bottomDrops)),
  },

  { name = "LampOn", active = false },
  { name = "TopFreed", active = false },
  { name = "BottomFreed", active = false },
  { name = "CabinetOpen", active = false },
  room.conditions {
    { when = { "LampOn" }, play = "LampLights" },
    { when = { "TopFreed", "BottomFreed" }, play = "HandleFree" },
    { when = { "CabinetOpen" }, play = "CabinetOpens" },
  },
  events.object {
    name = "LampLights",
    steps = (function()
      local show = { niche .. "/Model/Tube", niche .. "/Model/Wash" }
      for i = 1, #glowing do
        show[#show + 1] = niche .. "/Model/Cluster" .. i .. "/Glow"
      end
      return { events.show { show = show, sfx = "sfx_stabilization" }, events.say(say.uvOn) }
    end)(),
  },
  events.object {
    name = "HandleFree",
    steps = {
      events.colliders { off = { cab .. "/Stones" } },
      events.say(say.free),
    },
  },
  events.object {
    name = "CabinetOpens",
    steps = {
      events.turn_to { target = cab .. "/LeftDoor", to = { 0, -100, 0 }, seconds = 1.0,
                       sfx = "sfx_door_open" },
      events.turn_to { target = cab .. "/RightDoor", to = { 0, 100, 0 }, seconds = 0.8 },
      events.say(say.notes),
      events.hold(cab, 0.4),
      events.ending(say.ending),
      events.hold(cab, 1.2),
      events.clear(),
    },
  },
}

return room.room {
  stage = 20, music = "bgm_3", ambient = { 0.26, 0.3, 0.38 },
  back = back, front = front, shared = shared,
}
