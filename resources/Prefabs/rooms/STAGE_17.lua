-- Hall of planets. The door to the next gallery (back) opens with the gallery key <- in the tile
-- box (front), whose lid opens once its moon tiles and its sun tiles stand in the order the
-- painted sky bands show (front: the moon waxing left to right, the sun climbing from dawn to
-- noon) <- the moon tiles lie in the drawer of the orrery maze's case (back), reached when the
-- brass ball has been rolled through the three orbits onto the switch; the sun tiles lie behind
-- the projector's shutter (front), which its crank lifts when turned to the noon sun on its dial.
-- Two threads open from the start: the maze and the crank.
-- Moon tiles 1701, sun tiles 1702, gallery key 1703. Tock perches on the great orrery's Saturn
-- (back); the gold bag lies half behind the tile box's table (front).
local room = require "kit.room"
local events = require "kit.events"
local props = require "kit.props.all"
local planets = require "kit.props.planets"
local museum = require "kit.props.museum"
local marks = require "kit.props.marks"
local maze = require "kit.puzzles_maze"
local swaps = require "kit.puzzles_swaps"

local c = planets.palette
local moonTiles, sunTiles, galleryKey = 1701, 1702, 1703
local say = {
  door = 1701, doorOpens = 1702, shutter = 1703, shutterUp = 1704, sockets = 1705,
  setIn = 1706, boxOpens = 1707, orrery = 1708, telescope = 1709, chart = 1710,
  meteorite = 1711, bench = 1712, ticket = 1713, moons = 1714, suns = 1715, globe = 1716,
  armillary = 1719, astrolabes = 1720, portrait = 1721,
  chair = 1722, skyGlobe = 1723, models = 1724,
}
local tock = { perch = 1701 }

local function with(t)
  t = t or {}
  t.palette = c
  return t
end

-- The museum's furniture, in this hall's colours, without the tap area of its own: the room
-- gives each piece its answer (reacts) where it must have one.
local function quiet(o)
  o.components = {}
  return o
end

local reacts = events.reacts

-- ---- the back half: the door on, the orrery maze, the great orrery ---------------------------

local doorAlong = 3.5
local caseAlong, caseHeight = 2.2, 7.6
local orrery = { position = { -1.5, 0, 1.5 } }
local saturn = {
  orrery.position[1] + planets.saturn[1], planets.saturn[2], orrery.position[3] + planets.saturn[3],
}

local back = {
  planets.walls { palette = c },
  props.dressing(with { wall = "left", pattern = "none", wainscot = 3.6,
                        gaps = { { from = doorAlong - 3.1, to = doorAlong + 3.1 } } }),
  props.dressing(with { wall = "right", pattern = "none", wainscot = 3.6 }),
  planets.stars(with { wall = "left", seed = 4,
                       gaps = { { doorAlong - 3.4, doorAlong + 3.4, 0, 12.8 },
                                { -10, -5, 6, 13 } } }),
  planets.stars(with { wall = "right", seed = 8,
                       gaps = { { caseAlong - 3.2, caseAlong + 3.2, 2.5, 11.5 },
                                { -10.5, -5.5, 6.5, 13.5 } } }),
  planets.cornice(with { wall = "left", height = 17.4 }),
  planets.cornice(with { wall = "right", height = 17.4 }),

  -- The left wall: the door to the next gallery, a star chart, a lamp.
  planets.door(with { name = "Door", wall = "left", along = doorAlong }),
  events.object {
    name = "DoorTap", wall = "left", along = doorAlong, height = 6, size = { 5, 11.4, 1.4 },
    center = { 0, 0, -0.8 }, wants = { galleryKey }, hint = { "Back/Door" },
    steps = {
      events.colliders { off = { "Back/DoorTap" } },
      events.show { show = { "Unlocked" }, sfx = "sfx_equip_normal" },
    },
    missing = {
      events.say(say.door),
      events.rattle("Back/Door/Leaf"),
    },
  },
  museum.label(with { wall = "left", along = doorAlong + 3.6, height = 5.2, number = "17" }),
  museum.spotTrack(with { wall = "left", height = 17.0, from = -10, to = 10,
                          spots = { { along = -7.5, reach = 2.5, radius = 1.4 },
                                    { along = 3.5, reach = 5, radius = 2 } } }),
  planets.portrait(with { name = "Saturn", wall = "left", along = 9.6, height = 9,
                          size = { 2.2, 3 }, color = c.saturn, ringed = true, seed = 3 }),
  reacts { name = "SaturnTap", wall = "left", along = 9.6, height = 9, size = { 3.6, 3.6, 1.2 },
           center = { 0, 0, -0.6 }, say = say.portrait,
           motion = events.shake { target = "Back/Saturn", by = { 0, 0, 2 }, seconds = 0.1,
                                   sfx = "sfx_interactive" } },
  quiet(museum.plinth(with { name = "ArmillaryPlinth", position = { 9.2, 0, -9.4 },
                             size = { 2.2, 3.2, 2.2 } })),
  planets.armillary(with { name = "Armillary", position = { 9.2, 3.2, -9.4 } }),
  reacts { name = "ArmillaryTap", position = { 9.2, 3.4, -9.4 }, size = { 3.6, 6.4, 3.6 },
           say = say.armillary,
           motion = events.turn { target = "Back/Armillary/Rings", by = { 0, 90, 0 },
                                  seconds = 0.6, sfx = "sfx_rolling_rough" } },
  planets.starChart(with { name = "ChartLeft", wall = "left", along = -7.5, height = 9.5,
                           size = { 4.2, 5.2 }, seed = 6 }),
  reacts { name = "ChartLeftTap", wall = "left", along = -7.5, height = 9.5,
           size = { 4.4, 5.4, 1.2 }, center = { 0, 0, -0.6 }, say = say.chart,
           motion = events.shake { target = "Back/ChartLeft", by = { 0, 0, 2 }, seconds = 0.1,
                                   sfx = "sfx_interactive" } },
  props.wallLamp(with { wall = "left", along = -7.5, height = 13.6 }),
  quiet(museum.bench(with { name = "Bench", position = { 8.6, 0, 6 }, turn = 90, length = 5,
                           color = c.violet })),
  planets.ticket(with { position = { 8.7, 2.26, 7.2 }, turn = 70 }),
  marks.makersMark { position = { 8.75, 2.3, 7.15 }, rotation = { 90, 70, 0 }, size = 0.16,
                     palette = c },
  quiet(museum.attendantChair(with { name = "Chair", position = { 9.6, 0, 10.2 }, turn = 210,
                                     cushion = c.verdigris, cardigan = c.violet })),
  reacts { name = "ChairTap", position = { 9.6, 2.9, 10.2 }, size = { 3, 5.8, 3 },
           say = say.chair,
           motion = events.shake { target = "Back/Chair", by = { 0, 4, 0 }, seconds = 0.08,
                                   sfx = "sfx_cabinet" } },
  reacts { name = "BenchTap", position = { 8.6, 1.8, 6 }, size = { 3.6, 3.6, 5 },
           say = say.ticket,
           motion = events.shake { target = "Back/Bench", by = { 0, 3, 0 }, seconds = 0.08,
                                   sfx = "sfx_cloth" } },

  -- The right wall: the orrery maze in its case between two star charts; the telescope.
  maze.orrery { name = "Orrery", wall = "right", along = caseAlong, height = caseHeight,
                gaps = { 40, 250, 110 }, dragged = { 1 }, ballDrag = 1.5,
                hint = { "Back/Orrery/Circles" },
                inside = {
                  events.object {
                    name = "MoonTiles", position = { 0, -2.85, -0.6 }, size = { 2.4, 1.1, 0.8 },
                    cursor = "get", hint = { "Back/Orrery/MoonTiles/Model" },
                    children = { planets.moonTiles(with { name = "Model", position = { 0, -0.4, 0 },
                                                          turn = 15, scale = { 1.3, 1.3, 1.3 } }) },
                    steps = { events.get_item(moonTiles) },
                  },
                } },
  planets.starChart(with { name = "ChartRight", wall = "right", along = -7.8, height = 10.2,
                           size = { 4.2, 5 }, seed = 12 }),
  reacts { name = "ChartRightTap", wall = "right", along = -7.8, height = 10.2,
           size = { 4.4, 5.2, 1.2 }, center = { 0, 0, -0.6 }, say = say.chart,
           motion = events.shake { target = "Back/ChartRight", by = { 0, 0, -2 }, seconds = 0.1,
                                   sfx = "sfx_interactive" } },
  museum.label(with { wall = "right", along = caseAlong + 3.6, height = 4.6, number = "3" }),
  museum.spotTrack(with { wall = "right", height = 17.0, from = -10, to = 10,
                          spots = { { along = caseAlong, reach = 4, radius = 2.2 },
                                    { along = -7.8, reach = 2.6, radius = 1.6 } } }),
  quiet(museum.case(with { name = "Astrolabes", wall = "right", along = -7.8,
                           size = { 4, 1.8, 2 }, stand = 3.2, children = {
                             planets.astrolabe(with { position = { -1.1, 3.2, 0.1 }, turn = 20 }),
                             planets.astrolabe(with { position = { 0.1, 3.2, -0.2 }, turn = 80,
                                                      radius = 0.55 }),
                             planets.astrolabe(with { position = { 1.2, 3.2, 0.2 }, turn = -30,
                                                      radius = 0.38 }),
                           } })),
  reacts { name = "AstrolabesTap", wall = "right", along = -7.8, height = 2.6,
           size = { 4.2, 5.2, 2.4 }, center = { 0, 0, -1.2 }, say = say.astrolabes,
           motion = events.shake { target = "Back/Astrolabes", by = { 0, 0.02, 0 }, position = true,
                                   seconds = 0.05, sfx = "sfx_button_metal_normal" } },
  planets.portrait(with { name = "Mars", wall = "right", along = 8.2, height = 11.6,
                          size = { 2.4, 2.8 }, color = c.mars, seed = 7 }),
  planets.telescope(with { name = "Telescope", position = { -8.2, 0, -7.2 }, turn = 30 }),
  reacts { name = "TelescopeTap", position = { -8.2, 3.6, -7.2 }, size = { 3.6, 4.4, 3.6 },
           say = say.telescope,
           motion = events.shake { target = "Back/Telescope/Tube", by = { 4, 0, 0 },
                                   seconds = 0.2, sfx = "sfx_scroll" } },

  -- The floor: the great orrery turning on its drum; Tock on Saturn.
  planets.orrery(with { name = "GreatOrrery", position = orrery.position,
                        turning = "Animations/planets_orrery" }),
  reacts { name = "GreatOrreryTap", position = { orrery.position[1], 3, orrery.position[3] },
           size = { 4.6, 6, 4.6 }, say = say.orrery,
           motion = events.turn { target = "Back/GreatOrrery/Arms", by = { 0, 30, 0 },
                                  seconds = 0.6, sfx = "sfx_rolling_rough" } },
  events.object {
    name = "Tock", position = saturn, size = { 3.6, 3.6, 3.6 }, center = { 0, 1.2, 0 },
    children = { props.tock(with { name = "Owl", position = { 0, 0.45, 0 }, turn = 120,
                                   scale = { 0.7, 0.7, 0.7 } }) },
    steps = {
      events.shake { target = "Back/Tock/Owl/Owl/Head", by = { 0, 25, 0 }, seconds = 0.18 },
      events.talk(tock.perch, "Back/Speaker"),
    },
  },
  { name = "Speaker", position = { saturn[1], saturn[2] + 4, saturn[3] } },
  quiet(museum.ropeBarrier(with { position = { -1.5, 0, 8.2 }, length = 7, posts = 3 })),
}

-- ---- the front half: the painted sky, the projector, the tile box ---------------------------

local projector = { position = { -2.6, 0, -6.2 } }
-- The slide case faces the room: the projector stands turned half round.
local caseAt = {
  projector.position[1] - planets.projectorCase[1], planets.projectorCase[2],
  projector.position[3] - planets.projectorCase[3],
}
local box = { position = { 8.6, 2.6, -1.5 } }
local meteorite = { position = { -8.4, 0, 5.6 } }

-- The crank: a tap turns it a quarter clockwise; the third brings it round to the noon sun,
-- lifts the shutter and gives the sun tiles. One object a position, each passing to the next.
local function crank(from, to, last)
  local steps = {
    events.turn { target = "Front/Projector/Case/Dial/Crank", by = { 0, 0, -90 }, seconds = 0.35,
                  sfx = "sfx_lever" },
  }
  if last then
    steps[#steps + 1] = events.colliders { off = { "Front/SlideCase/Shutter" } }
    steps[#steps + 1] = events.move { target = "Front/Projector/Case/Shutter", by = { 0, 1.5, 0 },
                                      seconds = 0.7, sfx = "sfx_scroll" }
    steps[#steps + 1] = events.say(say.shutterUp)
    steps[#steps + 1] = events.get_item(sunTiles)
  else
    steps[#steps + 1] = events.colliders { on = { "Front/SlideCase/" .. to },
                                           off = { "Front/SlideCase/" .. from } }
  end
  local o = events.object {
    name = from, position = { 1.9, 0, -0.35 }, size = { 2.0, 2.0, 0.5 },
    hint = { "Front/Projector/Case/Dial" }, steps = steps,
  }
  return o
end

local dormant = events.dormant

local front = {
  planets.walls { palette = c },
  props.dressing(with { wall = "left", pattern = "none", wainscot = 3.6 }),
  props.dressing(with { wall = "right", pattern = "none", wainscot = 3.6 }),
  planets.stars(with { wall = "left", seed = 14, top = 13.6 }),
  planets.stars(with { wall = "right", seed = 18, top = 13.6 }),
  planets.skyBand(with { name = "MoonBand", wall = "left", height = 14, kind = "moons" }),
  planets.skyBand(with { name = "SunBand", wall = "right", height = 14, kind = "suns" }),
  planets.cornice(with { wall = "left", height = 17.4 }),
  planets.cornice(with { wall = "right", height = 17.4 }),
  reacts { name = "MoonBandTap", wall = "left", along = 0, height = 15.6, size = { 14, 3.6, 1 },
           center = { 0, 0, -0.5 }, say = say.moons,
           motion = events.hold("Front/MoonBand", 0.4) },
  reacts { name = "SunBandTap", wall = "right", along = 0, height = 15.6, size = { 14, 3.6, 1 },
           center = { 0, 0, -0.5 }, say = say.suns,
           motion = events.hold("Front/SunBand", 0.4) },

  -- The left wall: the tile box on its table, lamps, a star chart, the sky globe.
  props.table(with { name = "BoxTable", position = { 8.6, 0, -1.5 }, size = { 5.4, 2.6, 3.8 },
                     turn = 90 }),
  swaps.box { name = "TileBox", position = box.position, turn = 90, moons = { 3, 1, 4, 2 },
              suns = { 5, 3, 6, 4 }, moonsShown = false, sunsShown = false,
              woodColor = c.wood, hint = { "Front/TileBox" },
              key = { steps = { events.get_item(galleryKey) } },
              opened = { events.say(say.setIn) },
              onLid = {
                events.object {
                  name = "MoonSocket", position = { 0, 0.85, 0.3 }, size = { 4.2, 1.0, 0.4 },
                  wants = { moonTiles }, hint = { "Front/TileBox" },
                  children = { planets.hollows(with { z = -0.165, kind = "moon" }) },
                  steps = {
                    events.colliders { off = { "Front/TileBox/Lid/MoonSocket" } },
                    events.show { show = { "Front/TileBox/Lid/Moons" },
                                  sfx = "sfx_button_plastic_normal" },
                  },
                  missing = { events.say(say.sockets) },
                },
                events.object {
                  name = "SunSocket", position = { 0, 2.05, 0.3 }, size = { 4.2, 1.0, 0.4 },
                  wants = { sunTiles }, hint = { "Front/TileBox" },
                  children = { planets.hollows(with { z = -0.165, kind = "sun" }) },
                  steps = {
                    events.colliders { off = { "Front/TileBox/Lid/SunSocket" } },
                    events.show { show = { "Front/TileBox/Lid/Suns" },
                                  sfx = "sfx_button_plastic_normal" },
                  },
                  missing = { events.say(say.sockets) },
                },
              } },
  props.wallLamp(with { wall = "left", along = 1.5, height = 10.5 }),
  props.wallLamp(with { wall = "left", along = -8.6, height = 12.2 }),
  planets.starChart(with { name = "Chart", wall = "left", along = -8.6, height = 8.4,
                           size = { 3.4, 4 }, seed = 21 }),
  reacts { name = "ChartTap", wall = "left", along = -8.6, height = 8.4, size = { 3.6, 4.2, 1.2 },
           center = { 0, 0, -0.6 }, say = say.chart,
           motion = events.shake { target = "Front/Chart", by = { 0, 0, 2 }, seconds = 0.1,
                                   sfx = "sfx_interactive" } },

  quiet(museum.case(with { name = "Models", wall = "left", along = -5.2, size = { 3.4, 1.8, 1.8 },
                           stand = 3.2, children = planets.models(with { y = 3.2 }) })),
  reacts { name = "ModelsTap", wall = "left", along = -5.2, height = 2.6,
           size = { 3.6, 5.2, 2.2 }, center = { 0, 0, -1.1 }, say = say.models,
           motion = events.shake { target = "Front/Models", by = { 0, 0.02, 0 }, position = true,
                                   seconds = 0.05, sfx = "sfx_button_metal_normal" } },

  -- The right wall's side: the projector, its slide case a zoom; Jupiter.
  planets.projector(with { name = "Projector", position = projector.position, turn = 180 }),
  reacts { name = "GlobeTap", position = { projector.position[1], 6.4, projector.position[3] },
           size = { 3.6, 3.6, 3.6 }, say = say.globe,
           motion = events.turn { target = "Front/Projector/Globe", by = { 0, 40, 0 },
                                  seconds = 0.5, sfx = "sfx_rolling_rough" } },
  events.spot {
    name = "SlideCase", position = caseAt, rotation = { 0, 180, 0 }, size = { 5, 3.6, 1.6 },
    center = { 0.9, 0, -0.6 }, camera = { 0.95, 0.6, -6.2 }, target = { 0.95, 0, 0 },
    hint = { "Front/SlideCase" },
    children = {
      events.object {
        name = "Shutter", position = { 0, 0.1, -0.5 }, size = { 2.0, 1.5, 0.4 },
        steps = {
          events.say(say.shutter),
          events.shake { target = "Front/Projector/Case/Shutter", by = { 0, 0.04, 0 },
                         position = true, seconds = 0.05, sfx = "sfx_locked" },
        },
      },
      crank("Crank3", "Crank6"),
      dormant(crank("Crank6", "Crank9")),
      dormant(crank("Crank9", nil, true)),
    },
  },
  museum.spotTrack(with { wall = "right", height = 13.4, from = -10, to = 10,
                          spots = { { along = 2.6, reach = 6, radius = 2.4 },
                                    { along = -8, reach = 2.4, radius = 1.4 } } }),
  museum.spotTrack(with { wall = "left", height = 13.4, from = -10, to = 10,
                          spots = { { along = 1.5, reach = 3.4, radius = 2.2 },
                                    { along = -8.4, reach = 6, radius = 1.6 } } }),
  planets.starChart(with { name = "ChartFar", wall = "right", along = 6.6, height = 8.6,
                           size = { 3.6, 4.4 }, seed = 27 }),
  reacts { name = "ChartFarTap", wall = "right", along = 6.6, height = 8.6,
           size = { 3.8, 4.6, 1.2 }, center = { 0, 0, -0.6 }, say = say.chart,
           motion = events.shake { target = "Front/ChartFar", by = { 0, 0, 2 }, seconds = 0.1,
                                   sfx = "sfx_interactive" } },
  planets.portrait(with { name = "Jupiter", wall = "right", along = -8, height = 8.4,
                          size = { 3, 3.4 }, color = c.jupiter, seed = 9 }),
  reacts { name = "JupiterTap", wall = "right", along = -8, height = 8.4, size = { 3.6, 3.8, 1.2 },
           center = { 0, 0, -0.6 }, say = say.portrait,
           motion = events.shake { target = "Front/Jupiter", by = { 0, 0, -2 }, seconds = 0.1,
                                   sfx = "sfx_interactive" } },
  quiet(museum.plinth(with { name = "GlobePlinth", position = { 7.8, 0, -9.6 },
                             size = { 2.2, 2.6, 2.2 } })),
  planets.skyGlobe(with { name = "SkyGlobe", position = { 7.8, 2.6, -9.6 } }),
  reacts { name = "SkyGlobeTap", position = { 7.8, 3.2, -9.6 }, size = { 3.6, 5.4, 3.6 },
           say = say.skyGlobe,
           motion = events.turn { target = "Front/SkyGlobe/Globe", by = { 0, 120, 0 },
                                  seconds = 0.8, sfx = "sfx_rolling_rough" } },
  quiet(museum.label(with { position = { projector.position[1] + 2.6, 0.6,
                                         projector.position[3] + 3.6 }, turn = 180,
                            number = "9" })),
  quiet(museum.bench(with { name = "Bench", position = { 1.4, 0, 4.2 }, length = 5.4,
                           color = c.violet })),
  reacts { name = "BenchTap", position = { 1.4, 1.8, 4.2 }, size = { 5.4, 3.6, 3.6 },
           say = say.bench,
           motion = events.shake { target = "Front/Bench", by = { 0, 3, 0 }, seconds = 0.08,
                                   sfx = "sfx_cloth" } },

  -- The near corner: the meteorite on its plinth behind a rope.
  quiet(museum.plinth(with { name = "Plinth", position = meteorite.position,
                             size = { 2.4, 2.4, 2.4 } })),
  planets.meteorite(with { name = "Meteorite", position = meteorite.position, plinth = 2.4,
                           stand = false }),
  reacts { name = "MeteoriteTap", position = { meteorite.position[1], 2.6, meteorite.position[3] },
           size = { 3.6, 3.8, 3.6 }, say = say.meteorite,
           motion = events.shake { target = "Front/Meteorite", by = { 0, 0.05, 0 },
                                   position = true, seconds = 0.05,
                                   sfx = "sfx_button_metal_heavy" } },
  props.goldBag(with { position = { 10.3, 0, 1.9 }, turn = 40, size = 0.5 }),
  room.gold { position = { 10.3, 0.8, 1.9 }, size = { 2.6, 2.6, 2.6 } },
  quiet(museum.ropeBarrier(with { position = { -8.4, 0, 8.6 }, length = 4 })),
}

-- ---- always shown: the floor, the flag and its show ---------------------------------------

local shared = {
  museum.floor { palette = c },
  planets.rose(with { position = { -1.5, 0, 1.5 } }),
  { name = "Unlocked", active = false },
  room.conditions {
    { when = { "Unlocked" }, play = "DoorOpens" },
    { when = { "Front/TileBox/Key" }, play = "BoxOpens" },
  },
  events.object {
    name = "BoxOpens",
    steps = { events.hold("Front/TileBox", 0.9), events.say(say.boxOpens) },
  },
  events.object {
    name = "DoorOpens",
    steps = {
      events.turn { target = "Back/Door/Leaf/Handle", by = { 0, 0, -40 }, seconds = 0.3,
                    sfx = "sfx_lever" },
      events.turn_to { target = "Back/Door/Leaf", to = { 0, 75, 0 }, seconds = 1.2,
                       sfx = "sfx_door_open" },
      events.say(say.doorOpens),
      events.hold("Back/Door", 0.6),
      events.clear(),
    },
  },
}

return room.room {
  stage = 17, music = "bgm_2", ambient = { 0.24, 0.26, 0.34 },
  back = back, front = front, shared = shared,
}
