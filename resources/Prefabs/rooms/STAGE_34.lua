-- Observatory, the tower's top and the end of her trail. The dome opens (the finale) when the
-- nine star tiles (back) add up to 6 in every row and column <- the chart painted on the shutter
-- gives one such order by the stars in its fields, read through the telescope (back) once its
-- eyepiece is fitted <- the eyepiece, in her coat's pocket (front); the tray's lid lifts when the
-- dome's drive (back) runs <- the drive wants its escapement, mended, in her vice (front).
-- Two threads open from the start: the eyepiece for the chart, the escapement for the tray.
-- Eyepiece 3401, escapement 3402. Tock perches on the drive's frame (back); the gold bag lies half
-- behind the globe's stand (front).
local room = require "kit.room"
local events = require "kit.events"
local props = require "kit.props.all"
local observatory = require "kit.props.observatory"
local tower = require "kit.props.tower"
local swaps = require "kit.puzzles_swaps"

local c = observatory.palette
local eyepiece, escapement = 3401, 3402
local say = {
  arrive = 3401, telescope = 3402, fitted = 3403, chart = 3404, shutter = 3405, drive = 3406,
  driveRuns = 3407, lid = 3408, lidOpens = 3409, tiles = 3410, coat = 3411, coatEmpty = 3412,
  vice = 3413, viceEmpty = 3414, window = 3415, charts = 3416, globe = 3417, clock = 3418,
  lantern = 3419, ending = 3420, books = 3421, chair = 3422, domeOpens = 3423, her = 3424,
  thermos = 3425, case = 3426, desk = 3427, running = 3428, slate = 3429, ladder = 3430,
  log = 3431, stool = 3432, wheel = 3433, atlases = 3434,
}
local tock = { perch = 3401, her = 3402 }
local tockAlong, tockHeight = 4.6, 9.2

-- The tiles as they lie at first, three to a row from the far left as the tray's zoom sees
-- them, and the chart's answer: rows and columns of 6.
local tiles = { 1, 3, 2, 1, 3, 2, 1, 3, 2 }
local chart = { 3, 1, 2, 1, 2, 3, 2, 3, 1 }

local function with(t)
  t = t or {}
  t.palette = c
  return t
end

local function shake(target, by, sound, seconds)
  return events.shake { target = target, by = by, seconds = seconds or 0.08, sfx = sound }
end

-- An iron lantern on a wall, answering a tap with a line and a small swing.
local function lantern(half, name, wall, along)
  return events.answers(observatory.lantern(with { name = name, wall = wall, along = along,
                                                   height = 9.4 }),
                        { events.say(say.lantern),
                          events.sway(half .. "/" .. name .. "/Lantern", 2, 0.4,
                                      "sfx_button_metal_normal") })
end

-- One stroke of the great clock, felt in its wheels on the wall.
local function strike()
  return events.shake { target = "Back/Drive/Wheels/Great", by = { 0, 0, 3 }, seconds = 0.45,
                        sfx = "sfx_button_metal_heavy" }
end

-- ---- the back half: the telescope, the shutter, the dome's drive, the star tray -------------

-- The pier stands to the left, its tube aimed across the room at the chart on the shutter.
local pierAt = { 5.0, 0, 3.0 }
local aim = 165
local tableAt = { -2.0, 0, -6.4 }
-- Where she stands at the finale: behind the eyepiece once the tube has lifted to the sky.
local finalElevation = 26
local herAt = (function()
  local back = (observatory.tubeLength * 0.43 + 0.9) * math.cos(math.rad(finalElevation)) + 1.6
  local a = math.rad(aim)
  return { pierAt[1] - back * math.sin(a), 0, pierAt[3] - back * math.cos(a) }
end)()
-- Tock's flight to her right shoulder at the end, in his own frame (turned half round on the
-- right wall): from (-along, height, -12 + offset) to over her shoulder.
local tockFlight = (function()
  local a = math.rad(aim + 90)
  local to = { herAt[1] + 0.8 * math.sin(a), 6.8, herAt[3] + 0.8 * math.cos(a) }
  local from = { -tockAlong, tockHeight, -12 + 0.9 }
  return { -(to[1] - from[1]), to[2] - from[2], -(to[3] - from[3]) }
end)()
local tableTop = observatory.tableHeight + 0.25
local driveAlong = 7.0
local chartAt = observatory.chartAt

local back = {
  observatory.walls(with { slit = true, posts = { right = { 11.4, 2.6, -5.45 } } }),
  observatory.dome(with { slit = true }),
  observatory.sky(with {}),
  observatory.shutter(with { counts = chart }),
  observatory.starlight(with { to = { herAt[1], 1, herAt[3] } }),
  events.reacts { name = "ShutterTap", wall = "right", along = -8.4, height = 12.6, offset = 0.2,
                  size = { 7.0, 12.0, 1.0 }, center = { 0, 0, -0.5 }, say = say.shutter,
                  motion = shake("Back/Shutter/LeafR", { 0, 0.4, 0 }, "sfx_locked") },
  events.reacts { name = "ShutterTapL", wall = "left", along = 8.4, height = 12.6,
                  offset = 0.2, size = { 7.0, 12.0, 1.0 }, center = { 0, 0, -0.5 },
                  say = say.shutter,
                  motion = shake("Back/Shutter/LeafL", { 0, 0.4, 0 }, "sfx_locked") },

  -- The great refractor on its pier, aimed low at the shutter.
  observatory.telescope(with { name = "Telescope", position = pierAt, turn = aim,
                               elevation = 13 }),
  events.object {
    name = "TelescopeTap", position = { pierAt[1], 6.0, pierAt[3] }, size = { 4.0, 9.0, 4.0 },
    wants = { eyepiece }, hint = { "Back/Telescope/Tube/Focuser" },
    steps = {
      events.show { show = { "Back/Telescope/Tube/Eyepiece" }, sfx = "sfx_equip_normal" },
      events.say(say.fitted),
      events.colliders { on = { "Back/Eyepiece" }, off = { "Back/TelescopeTap" } },
    },
    missing = {
      events.say(say.telescope),
      shake("Back/Telescope/Tube", { 0, 3, 0 }, "sfx_button_metal_heavy"),
    },
  },
  events.dormant(events.spot {
    name = "Eyepiece", position = { pierAt[1], 6.0, pierAt[3] }, size = { 4.0, 9.0, 4.0 },
    hint = { "Back/Shutter/LeafR/Chart" },
    -- Along the tube to the chart on the shutter's right leaf (in the spot's frame).
    camera = { chartAt[1] - pierAt[1], chartAt[2] - 7.4, 1.0 - pierAt[3] },
    target = { chartAt[1] - pierAt[1], chartAt[2] - 7.4, -12.0 - pierAt[3] },
    steps = { events.say(say.chart) },
  }),

  -- The dome's drive on the right wall, Tock on its frame.
  observatory.drive(with { name = "Drive", wall = "right", along = driveAlong, height = 1.0 }),
  events.object {
    name = "DriveTap", wall = "right", along = driveAlong, height = 5.0, offset = 0.3,
    size = { 7.6, 8.0, 1.6 }, center = { 0, 0, -0.8 }, wants = { escapement },
    hint = { "Back/Drive/Gap" },
    steps = {
      events.show { show = { "Back/Drive/Anchor", "DriveRuns" }, sfx = "sfx_equip_heavy" },
      events.colliders { on = { "Back/DriveRunning" }, off = { "Back/DriveTap" } },
    },
    missing = {
      events.say(say.drive),
      shake("Back/Drive/Wheels/Great", { 0, 0, 4 }, "sfx_locked"),
    },
  },
  events.dormant(events.reacts {
    name = "DriveRunning", wall = "right", along = driveAlong, height = 5.0, offset = 0.3,
    size = { 7.6, 8.0, 1.6 }, center = { 0, 0, -0.8 }, say = say.running,
    motion = events.sway("Back/Drive/Pendulum", 6, 0.5, "sfx_interactive"),
  }),
  events.object {
    name = "Tock", wall = "right", along = tockAlong, height = tockHeight, offset = 0.9,
    size = { 3.6, 3.6, 3.6 }, center = { 0, 1.2, 0 },
    children = { props.tock(with { name = "Owl", turn = 0, scale = { 0.75, 0.75, 0.75 } }) },
    steps = {
      shake("Back/Tock/Owl/Owl/Head", { 0, 25, 0 }, nil, 0.18),
      events.talk(tock.perch, "Back/Speaker"),
    },
  },
  { name = "Speaker", position = { -4.0, 10.5, -10.0 } },

  -- The star table, its lid shut over the tray.
  observatory.starTable(with { name = "StarTable", position = tableAt, turn = 135 }),
  events.object {
    name = "LidTap", position = { tableAt[1], tableTop, tableAt[3] }, size = { 5.6, 1.6, 5.6 },
    hint = { "Back/StarTable/Lid" },
    steps = { events.say(say.lid), shake("Back/StarTable/Lid", { 2, 0, 0 }, "sfx_locked") },
  },
  swaps.tiles {
    name = "Tiles", position = { tableAt[1], tableTop, tableAt[3] }, turn = 135, active = false,
    numbers = tiles, hint = { "Back/Tiles" },
    solved = { events.show { show = { "DomeOpen" } } },
  },
  events.reacts { name = "TableTap", position = { tableAt[1], 2.0, tableAt[3] },
                  size = { 4.0, 3.2, 4.0 }, say = say.tiles },

  -- Herself, unseen until the dome opens.
  observatory.clockmaker(with { name = "Her", position = herAt, turn = aim, active = false,
                                scale = { 1.2, 1.2, 1.2 } }),
  observatory.meteor(with { name = "Meteor", position = { 12.84, 18.2, -5.6 } }),

  -- Lanterns, her chair, the star clock and the rope of the shutter's brake.
  lantern("Back", "LanternL", "left", -6.0),
  lantern("Back", "LanternR", "right", 1.4),
  events.quiet(props.wallClock(with { name = "Clock", wall = "left", along = 0.6, height = 12.4,
                                      time = { 3, 40 } })),
  events.reacts { name = "ClockTap", wall = "left", along = 0.6, height = 12.4,
                  size = { 3.6, 3.6, 1.6 }, center = { 0, 0, -0.8 }, say = say.clock,
                  motion = events.sway("Back/Clock/Pendulum", 8, 0.3, "sfx_interactive") },
  props.chair(with { name = "Chair", position = { -4.6, 0, 5.4 }, turn = 200 }),
  events.reacts { name = "ChairTap", position = { -4.6, 1.8, 5.4 }, say = say.chair,
                  motion = shake("Back/Chair", { 0, 6, 0 }, "sfx_cabinet") },
  observatory.handWheel(with { name = "HandWheel", wall = "left", along = 3.6, height = 4.6 }),
  events.reacts { name = "HandWheelTap", wall = "left", along = 3.6, height = 4.6, offset = 0.3,
                  size = { 3.6, 3.6, 1.4 }, center = { 0, 0, -0.6 }, say = say.wheel,
                  motion = shake("Back/HandWheel/Wheel", { 0, 0, 6 }, "sfx_locked") },
  props.bookStack(with { name = "Atlases", position = { 2.6, 0, -5.6 }, turn = 20, count = 4,
                         seed = 9 }),
  events.reacts { name = "AtlasesTap", position = { 2.6, 0.8, -5.6 }, size = { 3.6, 2.0, 3.6 },
                  say = say.atlases,
                  motion = shake("Back/Atlases", { 0, 4, 0 }, "sfx_button_plastic_light") },
  observatory.ladder(with { name = "Ladder", wall = "left", along = -8.6 }),
  events.reacts { name = "LadderTap", wall = "left", along = -8.6, height = 6.0, offset = 0.4,
                  size = { 3.6, 10.0, 1.2 }, center = { 0, 0, -0.6 }, say = say.ladder,
                  motion = shake("Back/Ladder", { 0, 0, 1 }, "sfx_button_metal_heavy") },
  props.sideTable(with { name = "LogTable", position = { 9.6, 0, 0.2 }, children = {
    props.bookStack(with { position = { 0.2, 2.9, 0 }, count = 3, seed = 4 }),
    props.candle(with { position = { -0.8, 2.9, 0.6 }, lit = true }),
  } }),
  events.reacts { name = "LogTap", position = { 9.6, 2.0, 0.2 }, size = { 3.6, 4.0, 3.6 },
                  say = say.log, motion = shake("Back/LogTable", { 0, 3, 0 }, "sfx_scroll") },
  props.roundRug(with { name = "Rug", position = { pierAt[1], 0, pierAt[3] }, radius = 4.4,
                        rings = { { 4.4, c.indigo }, { 4.0, c.brass }, { 3.8, c.indigoLight },
                                  { 2.2, c.silver }, { 2.0, c.indigo } } }),
}

-- ---- the front half: her desk and vice, her coat, the charts, the town --------------------------

local deskAlong = 1.0
local windowAlong, windowSize = 1.4, { 4.6, 9.0 }
local coatAt = { -6.6, 0, -8.4 }

local front = {
  observatory.walls(with {
    posts = { right = { 11.4, 6.0, -4.0 } },
    gaps = { right = { { from = windowAlong - windowSize[1] / 2 - 0.8,
                         to = windowAlong + windowSize[1] / 2 + 0.8,
                         bottom = 4.0, top = 4.6 + windowSize[2] + 0.8 } } },
  }),
  observatory.dome(with {}),

  -- The left wall: her desk with the vice and her things, charts above.
  props.desk(with { name = "Desk", wall = "left", along = deskAlong, size = { 9.0, 4.6, 4.0 },
                    drawers = 3, children = {
                      observatory.vice(with { name = "Vice", position = { -2.6, 4.6, -0.6 } }),
                      props.papers(with { position = { 0.2, 4.6, 0.4 }, count = 4 }),
                      observatory.toolRoll(with { position = { 0.4, 4.6, -1.0 }, turn = -8 }),
                      observatory.thermos(with { position = { 3.5, 4.6, 0.4 } }),
                      props.candle(with { position = { 2.4, 4.6, 1.0 }, lit = true }),
                    } }),
  events.reacts { name = "ThermosTap", wall = "left", along = deskAlong + 3.5, height = 5.6,
                  offset = 2.3, size = { 3.6, 3.0, 3.0 }, say = say.thermos,
                  motion = shake("Front/Desk/Thermos", { 0, 0, 4 }, "sfx_button_metal_normal") },
  events.object {
    name = "ViceTap", wall = "left", along = deskAlong - 2.6, height = 5.6, offset = 2.5,
    size = { 3.6, 3.0, 3.6 }, cursor = "get", hint = { "Front/Desk/Vice/Held" },
    steps = {
      events.turn { target = "Front/Desk/Vice/Handle", by = { 0, 0, 90 }, seconds = 0.4,
                    sfx = "sfx_button_metal_normal" },
      events.say(say.vice),
      events.colliders { on = { "Front/ViceEmpty" } },
      events.get_item(escapement),
    },
  },
  events.dormant(events.reacts {
    name = "ViceEmpty", wall = "left", along = deskAlong - 2.6, height = 5.6, offset = 2.5,
    size = { 3.6, 3.0, 3.6 }, say = say.viceEmpty,
    motion = events.turn { target = "Front/Desk/Vice/Handle", by = { 0, 0, 90 },
                           seconds = 0.3, sfx = "sfx_button_metal_normal" },
  }),
  events.reacts { name = "DeskTap", wall = "left", along = deskAlong + 2.4, height = 2.4,
                  offset = 2.4, size = { 4.0, 4.4, 1.6 }, center = { 0, 0, -0.6 },
                  say = say.desk, motion = shake("Front/Desk", { 0, 1, 0 }, "sfx_cabinet") },
  observatory.starChart(with { name = "ChartA", wall = "left", along = -1.6, height = 8.2,
                               figures = { { { 0.2, 0.3 }, { 0.4, 0.55 }, { 0.7, 0.5 },
                                             { 0.8, 0.8 } } }, seed = 4 }),
  observatory.starChart(with { name = "ChartB", wall = "left", along = 3.0, height = 8.2,
                               figures = { { { 0.3, 0.2 }, { 0.5, 0.5 }, { 0.3, 0.8 } },
                                           { { 0.7, 0.3 }, { 0.75, 0.6 } } }, seed = 9 }),
  events.reacts { name = "ChartsTap", wall = "left", along = 0.7, height = 10.3, offset = 0.2,
                  size = { 8.2, 4.4, 1.0 }, center = { 0, 0, -0.5 }, say = say.charts,
                  motion = shake("Front/ChartA", { 0, 0, 2 }, "sfx_scroll") },
  events.quiet(props.bookcase(with { name = "Books", wall = "left", along = -7.4,
                                     size = { 5.0, 11.0, 1.8 } })),
  events.reacts { name = "BooksTap", wall = "left", along = -7.4, height = 5.5, offset = 0.3,
                  size = { 5.0, 10.0, 2.0 }, center = { 0, 0, -1.0 }, say = say.books,
                  motion = shake("Front/Books", { 0, 0, 1 }, "sfx_button_plastic_light") },
  lantern("Front", "Lantern", "left", 8.6),

  -- The right wall: the window on the whole town, her coat on its stand.
  events.answers(tower.window(with { name = "Window", wall = "right", along = windowAlong,
                                    height = 4.6, size = windowSize, hour = "starlight",
                                    seed = 34 }),
                 { events.say(say.window) }),
  observatory.coatStand(with { name = "Coat", position = coatAt, turn = 200,
                               scale = { 1.12, 1.12, 1.12 } }),
  events.object {
    name = "CoatTap", position = { coatAt[1], 5.6, coatAt[3] }, size = { 3.6, 7.0, 3.6 },
    cursor = "get", hint = { "Front/Coat/Pocket" },
    steps = {
      events.sway("Front/Coat", 3, 0.4, "sfx_cloth"),
      events.say(say.coat),
      events.colliders { on = { "Front/CoatEmpty" } },
      events.get_item(eyepiece),
    },
  },
  events.dormant(events.reacts {
    name = "CoatEmpty", position = { coatAt[1], 5.6, coatAt[3] }, size = { 3.6, 7.0, 3.6 },
    say = say.coatEmpty, motion = events.sway("Front/Coat", 3, 0.4, "sfx_cloth"),
  }),

  lantern("Front", "LanternR", "right", -6.4),
  observatory.starChart(with { name = "ChartC", wall = "right", along = 7.6, height = 7.0,
                               size = { 4.2, 5.2 },
                               figures = { { { 0.2, 0.7 }, { 0.35, 0.6 }, { 0.5, 0.62 },
                                             { 0.62, 0.5 }, { 0.8, 0.55 }, { 0.75, 0.3 } },
                                           { { 0.25, 0.25 }, { 0.4, 0.3 } } }, seed = 6 }),
  events.reacts { name = "ChartCTap", wall = "right", along = 7.6, height = 9.6, offset = 0.2,
                  size = { 4.4, 5.4, 1.0 }, center = { 0, 0, -0.5 }, say = say.charts,
                  motion = shake("Front/ChartC", { 0, 0, 2 }, "sfx_scroll") },
  observatory.slate(with { name = "Slate", position = { 6.0, 0, -6.6 }, turn = -30 }),
  events.reacts { name = "SlateTap", position = { 6.0, 4.0, -6.6 }, size = { 3.6, 6.0, 3.0 },
                  say = say.slate, motion = shake("Front/Slate", { 0, 0, 2 }, "sfx_cabinet") },
  props.chest(with { name = "Chest", position = { 8.6, 0, 6.6 }, turn = -100 }),
  events.reacts { name = "ChestTap", position = { 8.6, 1.2, 6.6 }, say = say.case,
                  motion = shake("Front/Chest", { 0, 3, 0 }, "sfx_cabinet") },
  props.chair(with { name = "Stool", position = { 7.2, 0, 0.6 }, turn = -80 }),
  events.reacts { name = "StoolTap", position = { 7.2, 1.8, 0.6 }, say = say.stool,
                  motion = shake("Front/Stool", { 0, 6, 0 }, "sfx_cabinet") },

  -- The middle: the globe of the sky, the gold behind its stand, a stool and a rug.
  props.globe(with { name = "Globe", position = { -1.0, 0, 5.4 }, size = 4.6,
                     seaColor = c.indigoLight, landColor = c.brass, woodColor = c.wood }),
  events.reacts { name = "GlobeTap", position = { -1.0, 2.8, 5.4 }, size = { 3.6, 4.6, 3.6 },
                  say = say.globe,
                  motion = events.turn { target = "Front/Globe", by = { 0, 60, 0 }, seconds = 0.6,
                                         sfx = "sfx_rolling_rough" } },
  events.quiet(props.goldBag(with { position = { -2.4, 0, 6.8 }, turn = 20, size = 0.7 })),
  room.gold { position = { -2.4, 0.5, 6.8 }, size = { 2.8, 2.8, 2.8 } },
  props.roundRug(with { name = "Rug", position = { 2.0, 0, 0.0 }, radius = 4.6,
                        rings = { { 4.6, c.indigo }, { 4.2, c.brass }, { 4.0, c.cushion },
                                  { 2.4, c.star }, { 2.2, c.indigo } } }),
}

-- ---- always shown: the floor, the flags and their shows -----------------------------------------

local shared = {
  observatory.floor(with {}),

  { name = "DriveRuns", active = false },
  { name = "DomeOpen", active = false },
  { name = "Parting", active = false },
  room.conditions {
    { when = { "DriveRuns" }, play = "LidOpens" },
    { when = { "DomeOpen" }, play = "Finale" },
    { when = { "Parting" }, play = "RightLeaf" },
  },
  events.object { name = "Arrive", steps = { events.say(say.arrive) } },
  events.object {
    name = "LidOpens",
    steps = {
      events.say(say.driveRuns),
      events.turn { target = "Back/Drive/Wheels/Great", by = { 0, 0, 30 }, seconds = 0.8,
                    sfx = "sfx_rolling_rough" },
      events.sway("Back/Drive/Pendulum", 8, 0.6, "sfx_interactive"),
      events.turn_to { target = "Back/StarTable/Lid", to = { 80, 0, 0 }, seconds = 1.0,
                       sfx = "sfx_door_metal" },
      events.show { show = { "Back/Tiles" } },
      events.colliders { off = { "Back/LidTap" } },
      events.say(say.lidOpens),
    },
  },
  -- The finale: the great clock strikes, the shutter slides open on the night (its right leaf
  -- and cap by a list of their own, so the two leaves part together), the telescope lifts to
  -- the stars, a star falls, and she is there at it.
  events.object {
    name = "RightLeaf",
    steps = {
      events.turn_to { target = "Back/Dome/Cap/CapR", to = { 0, 334, 0 }, seconds = 0.8 },
      events.move { target = "Back/Shutter/LeafR", by = { -observatory.slide, 0, 0 },
                    seconds = 2.6, curve = "InOutSine" },
    },
  },
  events.object {
    name = "Finale",
    steps = {
      events.zoom_out(),
      events.hold("Back/Telescope", 0.6),
      strike(), strike(), strike(),
      events.say(say.domeOpens),
      events.show { show = { "Parting" } },
      events.turn_to { target = "Back/Dome/Cap/CapL", to = { 0, 26, 0 }, seconds = 0.8,
                       sfx = "sfx_door_metal" },
      events.move { target = "Back/Shutter/LeafL", by = { 0, 0, observatory.slide },
                    seconds = 2.6, curve = "InOutSine", sfx = "sfx_rolling_rough" },
      events.turn_to { target = "Back/Telescope/Tube", to = { 360 - finalElevation, 0, 0 },
                       seconds = 1.6, sfx = "sfx_rolling_rough" },
      events.show { show = { "Back/Starlight", "Back/Her" }, sfx = "sfx_scifi_apear" },
      events.say(say.her),
      events.show { show = { "Back/Meteor" } },
      events.move { target = "Back/Meteor", by = { 0, -4.2, -5.4 }, seconds = 0.9,
                    curve = "InQuad" },
      events.show { hide = { "Back/Meteor" } },
      events.turn { target = "Back/Her/Head", by = { 0, 65, 0 }, seconds = 1.0 },
      -- Tock flies from the drive to her shoulder (his frame is turned half round, so the
      -- offset is given in it).
      events.move { target = "Back/Tock", by = tockFlight, seconds = 1.4, curve = "InOutSine",
                    sfx = "sfx_cloth" },
      events.hold("Back/Her", 1.0),
      events.ending(say.ending),
      -- Tock has the last word, once her page is read, so that nothing lies over the sky before.
      events.talk(tock.her, "Back/Speaker"),
      events.hold("Back/Her", 0.6),
      events.clear(),
    },
  },
}

return room.room {
  stage = 34, music = "bgm_5", ambient = { 0.18, 0.2, 0.34 }, start = "Arrive",
  back = back, front = front, shared = shared,
}
