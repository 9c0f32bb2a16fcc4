-- Bell chamber. The stair to the floor above (front) rises when its lever is pulled <- the lever
-- needs its handle, lying in the crate of old fittings under the tarp (front), and its bolt drawn
-- back, which the six bells rung in the right order do (back) <- the order is the lamps' count
-- over each bell, one lamp first, six last (the ringing chart on the front shows the rule) <- the
-- lamps are dark until the button in the switch box lights them (front) <- the box is locked, and
-- its key hangs on a nail over her tool bag (back). Two threads open at once: the handle, and the
-- key, the lamps and the bells.
-- Switch key 3201, lever handle 3202. Tock perches on the left wall over the tool bag (back); the
-- gold bag lies behind the end post of the bell frame, in the corner (back).
local room = require "kit.room"
local events = require "kit.events"
local props = require "kit.props.all"
local ship = require "kit.props.ship"
local tower = require "kit.props.tower"
local belfry = require "kit.props.belfry"
local seq = require "kit.puzzles_sequence"
local rows = require "kit.puzzles_rows"
local S = require "kit.shape"

local c = belfry.palette
local key, handle = 3201, 3202
local say = {
  box = 3201, boxOpen = 3202, bolt = 3203, socket = 3204, fitted = 3205, stuck = 3206,
  stair = 3207, bag = 3208, peal = 3209, clapper = 3210, window = 3211, crate = 3212,
  hatch = 3213, lantern = 3214, rope = 3215, rod = 3216, gears = 3217, bench = 3218,
  ladder = 3219, wheel = 3220, oldBell = 3221, pegs = 3222, stool = 3223, oil = 3224,
  highDoor = 3225, works = 3226, gear = 3227,
}

-- The warm light a lantern throws on the stone round it.
local function lanternLight()
  return { name = "Light", position = { 0, 0.5, -1.8 },
           components = { { type = "Light", kind = 1, color = { 1, 0.72, 0.42 }, intensity = 36,
                            range = 16 } } }
end

local function with(t)
  t = t or {}
  t.palette = c
  return t
end

-- The bells, left to right: the mark cast on each, and how many of the lamps over it light. Rung
-- in the order of their lamps, one lamp first: triangle, diamond, star, square, cross, circle.
local marks = { "star", "circle", "triangle", "square", "diamond", "cross" }
local lit = { 3, 6, 1, 4, 2, 5 }
local answer = {}
for n = 1, 6 do
  for i, k in ipairs(lit) do
    if k == n then answer[n] = marks[i] end
  end
end

-- The frame hangs on the back's right wall; the ropes come down to the chiming panel under it.
local frameAlong, panelHeight = -2, 4.4
local ropeTo = {}
for i = 1, 6 do
  ropeTo[i] = { (i - 3.5) * 0.6, panelHeight + 1.0, -0.2 }
end
local faces = {}
for _, m in ipairs(marks) do
  faces[m] = { components = { rows.symbol(m, 0.3, "#3A1F16") } }
end

-- A zoom on three of the bells and their lamps (first = 1 or 4).
local function bellsView(name, first)
  local x = -belfry.bellPitch * 3 + (first + 0.5) * belfry.bellPitch
  return events.spot {
    name = name, wall = "right", along = frameAlong + x, height = 10.2,
    size = { 7.4, 6.2, 2.6 }, center = { 0, 0, -1.3 }, camera = { 0, 0, -16 },
    target = { 0, 0, 0 }, hint = { "Back/" .. name },
  }
end

-- ---- the back half: the bells -------------------------------------------------------------------

local back = {
  tower.walls(with { wallHeight = 20, rightPosts = { -11, 11 }, leftPosts = { -11, -5 } }),

  -- The right wall: the bell frame, its lamps and ropes, and the chiming panel the ropes come to.
  belfry.bellFrame(with { name = "Bells", wall = "right", along = frameAlong, marks = marks,
                          lit = lit, ropeTo = ropeTo }),
  bellsView("BellsLeft", 1),
  bellsView("BellsRight", 4),
  seq.panel {
    kind = 32, name = "Panel", wall = "right", along = frameAlong, height = panelHeight,
    symbols = marks, answer = answer, faces = faces, hint = { "Back/Panel" },
    solved = {
      events.zoom_out(),
      events.show { show = { "Rung" } },
      events.sway("Back/Bells/Bell3", 12, 0.25, "sfx_button_metal_heavy"),
      events.sway("Back/Bells/Bell5", 12, 0.25, "sfx_button_metal_heavy"),
      events.sway("Back/Bells/Bell2", 12, 0.25, "sfx_button_metal_heavy"),
    },
  },

  -- The left wall: her tool bag with the key on a nail over it, Tock, the peal boards, the lamp,
  -- the clock's striking rod, and the spare clapper with the gold behind it.
  belfry.toolBag(with { name = "ToolBag", wall = "left", along = -7, offset = 1.4 }),
  events.reacts { name = "BagTap", wall = "left", along = -7, height = 1.4, offset = 1.4,
                  size = { 3.6, 3, 3 }, say = say.bag,
                  motion = events.shake { target = "Back/ToolBag", by = { 0, 4, 0 }, seconds = 0.1,
                                          sfx = "sfx_cloth" } },
  S.part("Nail", S.metal(c.iron, 0.4), { S.cylinder(0.06, 0.5, { 0, 0, -0.25 }, 0,
                                                    { rotation = { 90, 0, 0 } }) },
         { position = { 11.7, 5.9, 7 } }),
  events.object {
    name = "Key", wall = "left", along = -7, height = 5.2, offset = 0.6, cursor = "get",
    size = { 3.6, 3.6, 2 }, center = { 0, 0, -0.6 }, hint = { "Back/Key/Model" },
    children = { belfry.switchKey(with { name = "Model", scale = { 1.8, 1.8, 1.8 } }) },
    steps = { events.get_item(key) },
  },
  events.object {
    name = "Tock", wall = "left", along = -2.4, height = 8.6, offset = 1.0, size = { 4, 4.2, 3 },
    center = { 0, 2, 0 },
    children = {
      S.part("Bracket", S.wood(c.oakDark), { S.box({ 2.4, 0.3, 2 }, { 0, -0.15, 0.3 }, 0.05) }),
      events.quiet(props.tock(with { name = "Owl", turn = 20, scale = { 0.85, 0.85, 0.85 } })),
    },
    steps = {
      events.shake { target = "Back/Tock/Owl/Owl/Head", by = { 0, 25, 0 }, seconds = 0.18 },
      events.talk(3201, "Back/Speaker"),
    },
  },
  { name = "Speaker", position = { 10.6, 13, 2.4 } },
  belfry.pealBoard(with { name = "PealBoard", wall = "left", along = -7, height = 12.2 }),
  events.reacts { name = "PealTap", wall = "left", along = -7, height = 12.2,
                  size = { 3.6, 3.6, 1.2 }, center = { 0, 0, -0.6 }, say = say.peal },
  belfry.pealBoard(with { name = "PealBoard2", wall = "left", along = 8.4, height = 14.6,
                          width = 2.8, boardHeight = 2, seed = 8 }),
  events.reacts { name = "PealTap2", wall = "left", along = 8.4, height = 14.6,
                  size = { 3.6, 3.6, 1.2 }, center = { 0, 0, -0.6 }, say = say.peal },
  events.answers(tower.works(with { name = "Works", wall = "left", along = 3, height = 4.4,
                                    shaftTop = 15.2 }),
                 { events.say(say.works) }),
  events.answers(tower.lantern(with { name = "Lantern", wall = "left", along = -10, height = 9.6,
                                      children = { lanternLight() } }),
                 { events.say(say.lantern) }),
  -- The clock's striking rod, down from the works above to the hammer at the tenor.
  S.part("Rod", S.metal(c.iron, 0.5), {
    S.cylinder(0.12, 8.6, { 9.6, 15.4, -10.2 }, 0.02),
    S.box({ 0.5, 0.5, 0.5 }, { 9.6, 11.0, -10.2 }, 0.06),
    S.box({ 1.2, 0.18, 0.18 }, { 9.0, 11.0, -10.2 }, 0.04),
  }),
  S.part("RodGear", S.metal(c.brass, 0.6), {
    S.extrude(S.gear({ teeth = 14, radius = 0.9, depth = 0.2, hole = 0.15, spokes = 4, rim = 0.16,
                       hub = 0.3, spokeWidth = 0.14, round = 0.03 }), 0.2, { 9.6, 18.2, -10.2 },
              0.04, { rotation = { 90, 0, 0 } }),
  }),
  events.reacts { name = "RodTap", position = { 9.6, 15.5, -10.2 }, size = { 3.6, 6, 3.6 },
                  say = say.rod },
  belfry.clapper(with { name = "Clapper", position = { 10.8, 0, -6.4 },
                        rotation = { 0, 0, 8 }, scale = { 1.5, 1.5, 1.5 } }),
  events.reacts { name = "ClapperTap", position = { 10.4, 2.4, -6.4 }, size = { 2.4, 4.6, 2.4 },
                  say = say.clapper,
                  motion = events.shake { target = "Back/Clapper", by = { 0, 0, 3 }, seconds = 0.1,
                                          sfx = "sfx_button_metal_heavy" } },
  events.quiet(props.goldBag(with { position = { 10.6, 0, -11.0 }, turn = 30, size = 0.7 })),
  room.gold { position = { 10.0, 0.9, -10.2 }, size = { 3, 3, 3 } },
  belfry.bench(with { name = "Bench", wall = "left", along = 1.4, offset = 1.0 }),
  belfry.oilCan(with { name = "OilCan", position = { 10.3, 1.7, -0.2 }, turn = 30 }),
  props.cup(with { name = "Cup", position = { 10.5, 1.7, -2.6 } }),
  events.reacts { name = "BenchTap", wall = "left", along = 1.4, height = 1.4, offset = 1.0,
                  size = { 4.6, 3.6, 2 }, say = say.oil,
                  motion = events.shake { target = "Back/OilCan", by = { 0, 0, 8 }, seconds = 0.1,
                                          sfx = "sfx_interactive" } },
  belfry.ladder(with { name = "Ladder", wall = "right", along = 7.6, length = 11.6, foot = 2.6 }),
  events.reacts { name = "LadderTap", wall = "right", along = 7.6, height = 5, offset = 1.3,
                  size = { 3.6, 8, 2.6 }, say = say.ladder,
                  motion = events.shake { target = "Back/Ladder/Lean", by = { 1.5, 0, 0 },
                                          seconds = 0.1, sfx = "sfx_interactive" } },
  belfry.ropePegs(with { name = "RopePegs", wall = "right", along = 10.2, height = 10 }),
  events.reacts { name = "PegsTap", wall = "right", along = 10.2, height = 8.8,
                  size = { 3.6, 3.6, 1.2 }, center = { 0, 0, -0.6 }, say = say.pegs },
  belfry.stool(with { name = "Stool", position = { -3.2, 0, -6.4 } }),
  events.reacts { name = "StoolTap", position = { -3.2, 1.2, -6.4 }, size = { 2.4, 3.6, 2.4 },
                  say = say.stool,
                  motion = events.shake { target = "Back/Stool", by = { 0, 12, 0 }, seconds = 0.12,
                                          sfx = "sfx_interactive" } },
  ship.ropeCoil(with { name = "RopeCoil", position = { 6.4, 0, 3.4 }, radius = 1.0 }),
}
-- The coil's own tap area answers.
back[#back] = events.answers(back[#back], { events.say(say.rope) })

-- ---- the front half: the stair ------------------------------------------------------------------

-- The hatch stands back by the corner, so that the stair under it stays hidden below the floor.
local hatchAt = { 6, 0, -8.4 }

local front = {
  tower.walls(with { wallHeight = 20, rightPosts = { -11, 2.8 }, leftPosts = { -11, 1.2, 11 },
                     rightGaps = { { from = 3.8, to = 9.2, bottom = 4.2, top = 15.2 },
                                   { from = -7.7, to = -4.3, bottom = 10.3, top = 16 } } }),

  -- The right wall: the hatch and the stair under it, the night window, the ringing chart.
  belfry.stair(with { name = "Hatch", position = hatchAt, reach = 12 + hatchAt[3] + 0.3 }),
  belfry.highDoor(with { name = "HighDoor", wall = "right", along = -hatchAt[1], height = 10.7 }),
  events.reacts { name = "HighDoorTap", wall = "right", along = -hatchAt[1], height = 13,
                  size = { 3.8, 5, 1.4 }, center = { 0, 0, -0.7 }, say = say.highDoor },
  events.object {
    name = "HatchTap", position = { hatchAt[1], 0.5, hatchAt[3] }, size = { 5, 1, 5 },
    hint = { "Front/Hatch" },
    steps = {
      events.say(say.hatch),
      events.shake { target = "Front/Hatch/LeftCover", by = { 0, 0.06, 0 }, position = true,
                     seconds = 0.06, sfx = "sfx_locked" },
    },
  },
  events.answers(tower.window(with { name = "Window", wall = "right", along = 6.5, height = 5,
                                     size = { 3.8, 8.4 }, hour = "night" }),
                 { events.say(say.window) }),
  events.spot {
    name = "Chart", wall = "right", along = -0.8, height = 8.4, size = { 6.2, 3.6, 1.4 },
    center = { 0, 0, -0.7 }, camera = { 0, 0, -12.6 }, target = { 0, 0, 0 },
    hint = { "Front/Chart" },
    children = { belfry.ringingChart(with { name = "Board", position = { 0, 0, -0.3 } }) },
  },
  events.answers(tower.lantern(with { name = "Lantern", wall = "right", along = 2.8,
                                      height = 10.5, children = { lanternLight() } }),
                 { events.say(say.lantern) }),

  -- The left wall: the switch box, the lever beside the stair, the crate under its tarp.
  events.spot {
    name = "SwitchBox", wall = "left", along = -3, height = 6.6, size = { 3.8, 3.8, 2 },
    center = { 0, 0, -1 }, camera = { 0, 0, -6.4 }, target = { 0, 0, 0 },
    hint = { "Front/SwitchBox" },
    children = {
      belfry.switchBox(with {
        name = "Box", position = { 0, 0, 0 }, lamps = "Back/Bells/Lamps",
        count = belfry.litCount(lit), key = key, doorHint = { "Front/SwitchBox/Box/Door" },
        opened = { events.show { show = { "BoxUnlocked" }, sfx = "sfx_equip_normal" } },
        locked = {
          events.say(say.box),
          events.shake { target = "Front/SwitchBox/Box/Door/Hinge", by = { 0, 2, 0 },
                         seconds = 0.05, sfx = "sfx_locked" },
        },
      }),
    },
  },
  belfry.lever(with {
    name = "Lever", wall = "left", along = 4.2, height = 5.6, stair = "Front/Hatch",
    handle = handle, hint = { "Front/Lever" }, socketHint = { "Front/Lever/Socket" },
    fitted = { events.show { show = { "HandleOn" }, sfx = "sfx_equip_heavy" } },
    empty = { events.say(say.socket) },
    stuck = { events.rattle("Front/Lever/Stuck"), events.say(say.stuck) },
    pulled = {
      events.colliders { off = { "Front/HatchTap" } },
      events.hold("Front/Lever", 0.8),
      events.say(say.stair),
      events.hold("Front/Lever", 3),
      events.clear(),
    },
  }),
  events.answers(tower.gear(with { name = "Gear", wall = "left", along = -7.6, height = 13,
                                   radius = 1.8, spin = true }),
                 { events.say(say.gear) }),
  events.answers(tower.gear(with { name = "Gear2", wall = "left", along = -4.3, height = 14.2,
                                   radius = 1.1, spin = "back" }),
                 { events.say(say.gear) }),
  belfry.crate(with { name = "Crate", wall = "left", along = -8, offset = 1.6 }),
  events.object {
    name = "Handle", wall = "left", along = -8.8, height = 2.1, offset = 2.6, cursor = "get",
    size = { 3.6, 3.6, 3.6 }, hint = { "Front/Handle/Model" },
    children = { belfry.handle(with { name = "Model", rotation = { 0, 60, -12 },
                                      scale = { 1.4, 1.4, 1.4 } }) },
    steps = {
      events.move { target = "Front/Crate/Tarp", by = { 0, 0.2, -0.4 }, seconds = 0.3,
                    sfx = "sfx_cloth" },
      events.get_item(handle),
    },
  },
  events.reacts { name = "CrateTap", wall = "left", along = -6.6, height = 1, offset = 1.6,
                  size = { 3.6, 2, 3 }, say = say.crate },
  belfry.bench(with { name = "Bench", wall = "right", along = 6.5, offset = 0.9,
                      size = { 4.2, 1.7, 1.2 } }),
  events.reacts { name = "BenchTap", wall = "right", along = 6.5, height = 1.2, offset = 0.9,
                  size = { 4.2, 3, 2 }, say = say.bench },
  belfry.stool(with { name = "Stool", position = { -2.2, 0, -5.6 } }),
  events.reacts { name = "StoolTap", position = { -2.2, 1.2, -5.6 }, size = { 2.4, 3.6, 2.4 },
                  say = say.stool,
                  motion = events.shake { target = "Front/Stool", by = { 0, 12, 0 }, seconds = 0.12,
                                          sfx = "sfx_interactive" } },
  belfry.wheel(with { name = "Wheel", wall = "left", along = 0.6, offset = 0.4 }),
  events.reacts { name = "WheelTap", wall = "left", along = 0.6, height = 2, offset = 0.6,
                  size = { 4, 4, 1.6 }, say = say.wheel,
                  motion = events.shake { target = "Front/Wheel/Rim", by = { 0, 0, 10 },
                                          seconds = 0.2, sfx = "sfx_rolling_rough" } },
  belfry.oldBell(with { name = "OldBell", position = { 2.6, 0, 1.6 }, turn = 200, size = 3 }),
  events.reacts { name = "OldBellTap", position = { 2.6, 1.6, 1.6 }, size = { 3.4, 3.6, 3.4 },
                  say = say.oldBell,
                  motion = events.shake { target = "Front/OldBell/Bell", by = { 0, 0, 4 },
                                          seconds = 0.12, sfx = "sfx_button_metal_heavy" } },
  belfry.ropePegs(with { name = "RopePegs", wall = "right", along = -10, height = 11.5,
                         count = 2 }),
  events.reacts { name = "PegsTap", wall = "right", along = -10, height = 10.2,
                  size = { 3.6, 3.6, 1.2 }, center = { 0, 0, -0.6 }, say = say.pegs },
  props.gear(with { name = "Gear1", position = { 8.6, 0, 2.2 }, radius = 0.7, teeth = 16 }),
  props.gear(with { name = "Gear2", position = { 9.4, 0.13, 3.4 }, radius = 0.45, teeth = 10,
                    rotation = { 0, 30, 0 } }),
  events.reacts { name = "GearsTap", position = { 9, 0.5, 2.8 }, size = { 3.6, 1.6, 3.6 },
                  say = say.gears },
}

-- ---- always shown: the floor, the flags and their shows -----------------------------------------

local shared = {
  tower.floor(with { kind = "boards" }),
  props.roundRug(with { name = "Mat", position = { 0, 0, 0 }, radius = 3.6 }),
  { name = "BoxUnlocked", active = false },
  { name = "Rung", active = false },
  { name = "HandleOn", active = false },
  room.conditions {
    { when = { "BoxUnlocked" }, play = "BoxOpens" },
    { when = { "Rung" }, play = "BoltBack" },
    { when = { "HandleOn" }, play = "HandleFits" },
    { when = { "HandleOn", "Rung" }, play = "LeverFree" },
  },
  events.object {
    name = "BoxOpens",
    steps = {
      events.turn_to { target = "Front/SwitchBox/Box/Door/Hinge", to = { 0, 110, 0 },
                       seconds = 0.6, sfx = "sfx_cabinet" },
      events.colliders { off = { "Front/SwitchBox/Box/Door" } },
      events.say(say.boxOpen),
    },
  },
  events.object {
    name = "BoltBack",
    steps = {
      events.say(say.bolt),
      events.move { target = "Front/Lever/Bolt", by = { 0.7, 0, 0 }, seconds = 0.4,
                    sfx = "sfx_door_metal" },
    },
  },
  events.object {
    name = "HandleFits",
    steps = {
      events.show { show = { "Front/Lever/Stuck" } },
      events.colliders { off = { "Front/Lever/Socket" } },
      events.say(say.fitted),
    },
  },
  events.object {
    name = "LeverFree",
    steps = {
      events.hold("Front/Lever", 0.8),
      events.show { show = { "Front/Lever/Handle" }, hide = { "Front/Lever/Stuck" } },
    },
  },
}

return room.room {
  stage = 32, music = "bgm_5", ambient = { 0.2, 0.22, 0.34 },
  back = back, front = front, shared = shared,
}
