-- Clock room. Her workroom: the door in the gear wall (back) has no keyhole, only three painted
-- faces, each a hand on eight marks in the outline of one of the three clocks <- the clocks
-- (front: round brass and eight-sided walnut on the right wall, arched teal on the left) are set
-- by the buttons under them, a mark a press, but only once the great regulator (front) ticks <-
-- it wants winding with the crank <- which is in the cuckoo clock's cupboard (back), opened by
-- pulling its weights. Set from the front, the lock turns the room round to show the door's
-- bolts draw back: the halves are one room. Crank 502. Tock sits on the regulator's crown
-- (front); the gold hides on the workbench behind the movement on its stand (back).
local room = require "kit.room"
local events = require "kit.events"
local props = require "kit.props.all"
local clockroom = require "kit.props.clockroom"
local hall = require "kit.props.hall"
local dials = require "kit.puzzles_dials"
local kitchen = require "kit.props.kitchen"
local S = require "kit.shape"
local fx = require "kit.fx"

local c = clockroom.palette
local crank = 502

-- Narration (Dialogue_Normal) and Tock's lines (Dialogue_Event).
local say = {
  door = 501, asleep = 502, wound = 503, cuckoo = 504, gears = 505, workbench = 506,
  plateClocks = 507, hourglasses = 508, tower = 509, keys = 510, opened = 511, wrongItem = 512,
  wantsWinding = 513, ticking = 514, oilCan = 515, vise = 516, mantelClocks = 517, faces = 518,
  window = 519, carriageClock = 520, emptyCase = 521, drawers = 522, cupboardOpens = 523,
  towerDial = 524, wallClocks = 525, tools = 526, stool = 527, lamps = 528, hillTown = 529,
  chest = 530, cabinet = 531, smallShelf = 532, certificate = 533, fern = 534, rug = 535,
  hands = 536, barometer = 537,
}
local tockLines, tockAfter = 501, 502

-- The three clocks and their faces on the door share a case shape; the hands on the door give
-- the answers, in marks counted clockwise from the top.
local cases = {
  round = { shape = "round" },
  octagon = { shape = "octagon", case = c.octagon },
  arch = { shape = "arch", case = c.teal, painted = true },
}
local answers = { round = 3, octagon = 6, arch = 2 }

local function with(t)
  t.palette = c
  return t
end

-- A prop that answers a tap: the prop, with an events.object's list and tap area on its root.
local react = hall.react

-- An object whose tap area starts off: a list switches it on when its moment comes.
local function later(o)
  o.components[1].isCollider = false
  return o
end

-- ---- the back half: the door in the gear wall, the cuckoo clock, the workbench -------------

local doorAlong = 1
local doorway = { from = doorAlong - 2.4, to = doorAlong + 2.4, top = 11.6 }

-- Each face on the door carries its clock's hand, which the clock's button turns with it, over a
-- red pointer painted where that hand must come to rest.
local order = { "round", "octagon", "arch" }
local faces = {}
for i, name in ipairs(order) do
  faces[i] = S.with(cases[name], { handTurn = name == "arch" and 90 or nil })
end

local function child(object, name)
  for _, o in ipairs(object.children or {}) do
    if o.name == name then return o end
  end
end

-- The red pointer painted on a door face (radius 0.44, its face 0.19 out from the case's back),
-- under its hand, at the mark the hand must reach.
local function pointer(mark)
  local r = 0.44
  return S.part("Target", S.paint("#B4402F", 0.4), {
    S.extrude(S.polygon({ { -r * 0.15, 0 }, { r * 0.15, 0 }, { r * 0.07, r * 0.56 },
                          { r * 0.22, r * 0.56 }, { 0, r * 0.86 }, { -r * 0.22, r * 0.56 },
                          { -r * 0.07, r * 0.56 } }, 0.02), 0.01, { 0, 0, 0 }, 0.004),
  }, { position = { 0, 0, -0.2 }, rotation = { 0, 0, -45 * mark } })
end

local function gearDoor()
  local door = clockroom.gearDoor(with { name = "Door", faces = faces })
  local onLeaf = child(child(door, "Leaf"), "Faces")
  for i, name in ipairs(order) do
    local face = child(onLeaf, "Face" .. i)
    face.children[#face.children + 1] = pointer(answers[name])
  end
  return door
end

local function faceHand(name)
  for i, n in ipairs(order) do
    if n == name then return "Back/ExitDoor/Door/Leaf/Faces/Face" .. i .. "/Hand" end
  end
end

local function sayThen(id, steps)
  return S.append({ events.say(id) }, steps or {})
end

-- A line for a prop without a tap area: one of its own over it (wall, along, height, offset or
-- position; size, default 3.6 each way, and center).
local function charm(at, id, steps)
  return events.object(S.with(at, { size = at.size or { 3.6, 3.6, 3.6 },
                                    steps = sayThen(id, steps) }))
end

-- A line for a prop that has a tap area of its own.
local function speaks(prop, id, steps)
  return react(prop, events.object { steps = sayThen(id, steps) })
end

local exitDoor = events.object {
  wall = "right", along = doorAlong,
  -- The lower half: the faces above take their own taps, as a zoom.
  name = "ExitDoor", size = { 6.4, 7.4, 2.4 }, center = { 0, 3.7, -1.2 },
  hint = { "Back/ExitDoor", "Back/Faces" },
  steps = { events.say(say.door), events.rattle("Back/ExitDoor/Door/Leaf") },
  children = {
    gearDoor(),
    hall.passage(with { name = "Beyond", size = { 4.8, 11.6 }, active = false }),
  },
}

local cuckooAt = { wall = "right", along = -8.6, height = 8.8 }
local cuckooPosition, cuckooRotation = S.place(cuckooAt, 0, 0.05)
local cuckoo = {
  name = "Cuckoo", position = cuckooPosition, rotation = cuckooRotation,
  children = {
    clockroom.cuckooClock(with { name = "Clock", position = { 0, 0, 0 } }),
    -- Pulling a weight only frees the crank and raises a flag; the cuckoo's show plays from the
    -- shared part, so that a turn cannot stop the cupboard half open. A tap on the clock itself
    -- pulls too: its chains are thin, and the clock is what a player taps.
    events.object {
      name = "Weights", size = { 3.6, 8.6, 2.2 }, center = { 0, -1.6, -0.7 },
      hint = { "Back/Cuckoo/Weights" },
      steps = {
        events.colliders { on = { "Back/Cuckoo/Again" }, off = { "Back/Cuckoo/Weights" } },
        events.show { show = { "ChainPulled" } },
      },
    },
    later(events.object {
      name = "Again", size = { 3.6, 8.6, 2.2 }, center = { 0, -1.6, -0.7 },
      steps = {
        events.move { target = "Back/Cuckoo/Clock/Chains", by = { 0, -0.5, 0 }, seconds = 0.2,
                      back = true, sfx = "sfx_rolling_rough" },
        events.move { target = "Back/Cuckoo/Clock/Bird", by = { 0, 0, -0.6 }, seconds = 0.15,
                      back = true, sfx = "sfx_pulse" },
        events.say(say.cuckoo),
      },
    }),
    (function()
      local o = events.object {
        name = "Crank", cursor = "get", size = { 3.6, 3.6, 2.8 }, center = { 0, 0.9, -1.7 },
        hint = { "Back/Cuckoo/Crank" },
        children = {
          clockroom.crank(with { name = "Model", position = { -0.5, 0.72, -1.52 },
                                 rotation = { 0, 0, 12 }, size = 0.9, active = false }),
          -- A glint in the dark cupboard, so that what it opened on is seen.
          { name = "Sparkles", position = { 0, 0.78, -1.6 }, active = false,
            components = { fx.sparkles { shape = { kind = "box", size = { 1.2, 0.6, 0.3 },
                                                   randomDirection = 1 } } } },
        },
        steps = { events.get_item(crank) },
      }
      return later(o)
    end)(),
  },
}

local back = S.append(hall.walls(with { openings = { right = { doorway } } }), {
  props.dressing(with { wall = "right", pattern = "stripes", wainscot = 3.6, wallHeight = 19.4,
                        gaps = { { from = doorAlong - 3.4, to = doorAlong + 3.4, top = 12.8 } } }),
  props.dressing(with { wall = "left", pattern = "stripes", wainscot = 3.6, wallHeight = 19.4,
                        gaps = { { from = 5.0, to = 10.0, bottom = 3.6, top = 14.4 } } }),

  -- The right wall: the gears round the door, the cuckoo clock, winding keys, three towns' time.
  react(clockroom.gearWall(with { name = "GearWall", wall = "right", along = doorAlong }),
        events.object { size = { 5, 5, 1.4 }, center = { -4.7, 15, -0.7 }, steps = {
          events.say(say.gears),
          events.turn { target = "Back/GearWall/Gear1", by = { 0, 0, -12 }, seconds = 0.3,
                        sfx = "sfx_button_metal_heavy" },
        } }),
  exitDoor,
  cuckoo,
  react(clockroom.keyBoard(with { name = "KeyBoard", wall = "right", along = 9.4, height = 6.6 }),
        events.object { size = { 3.6, 3.8, 1.4 }, center = { 0, 0.3, -0.7 }, steps = {
          events.say(say.keys),
          events.shake { target = "Back/KeyBoard/Keys", by = { 0, 0, 4 }, seconds = 0.08,
                         sfx = "sfx_equip_normal" },
        } }),
  events.object {
    name = "PlateClocks", wall = "right", along = 9.4, height = 12.6, offset = 0.4,
    size = { 6, 3.6, 1.4 }, center = { 0, 0, -0.7 },
    steps = { events.say(say.plateClocks),
              events.sway("Back/PlateClock2", 5, 0.12, "sfx_interactive") },
  },
  props.plateClock(with { name = "PlateClock1", wall = "right", along = 7.7, height = 12.6,
                          radius = 0.7, time = { 10, 10 }, figures = "bars" }),
  props.plateClock(with { name = "PlateClock2", wall = "right", along = 9.4, height = 12.6,
                          radius = 0.7, time = { 10, 10 }, figures = "bars", wood = true }),
  props.plateClock(with { name = "PlateClock3", wall = "right", along = 11.1, height = 12.6,
                          radius = 0.7, time = { 10, 10 }, figures = "bars" }),
  speaks(props.wallLamp(with { wall = "right", along = 6.2, height = 9.8 }), say.lamps),
  -- A tower dial waiting to be mended, stood on the floor against the wall.
  speaks(props.wallClock(with { name = "TowerDial", wall = "right", along = 8.6, height = 2.25,
                                radius = 1.75, gears = false, pendulum = false, figures = "bars",
                                time = { 10, 10 }, case = c.iron, offset = 0.35 }), say.towerDial,
         { events.shake { target = "Back/TowerDial", by = { 0, 0, 2 }, seconds = 0.1,
                          sfx = "sfx_button_metal_heavy" } }),
  speaks(props.wallLamp(with { wall = "right", along = -5.6, height = 9.4 }), say.lamps),

  -- The left wall: her workbench under the tool rack, the tall window, the parts drawers.
  clockroom.workbench(with { name = "Workbench", wall = "left", along = -2.4 }),
  events.object {
    name = "Bench", wall = "left", along = -2.4, size = { 9, 4.4, 3.6 }, center = { -1, 2.2, -1.8 },
    steps = { events.say(say.workbench),
              events.turn { target = "Back/Workbench/Movement/Wheel1", by = { 0, 0, -22.5 },
                            seconds = 0.3, sfx = "sfx_interactive" },
              events.turn { target = "Back/Workbench/Movement/Wheel2", by = { 0, 0, 32.7 },
                            seconds = 0.3 } },
  },
  events.object {
    name = "Vise", wall = "left", along = -2.4, size = { 3.6, 3.6, 3.6 },
    center = { 4.6, 5, -3.2 },
    steps = { events.say(say.vise),
              events.turn { target = "Back/Workbench/Vise/Handle", by = { 0, 0, 90 },
                            seconds = 0.3, sfx = "sfx_lever" },
              events.shake { target = "Back/Workbench/Vise/Jaws", by = { 0, 0, -0.12 },
                             position = true, seconds = 0.15 } },
  },
  react(props.goldBag(with { name = "Gold", position = { 11.1, 4.4, 0.6 }, size = 0.7,
                            turn = 200 }),
        { components = { { type = "GoldItem" } } }),
  clockroom.toolRack(with { name = "ToolRack", wall = "left", along = -4.2, height = 10.6,
                           width = 6 }),
  charm({ name = "ToolRackTap", wall = "left", along = -4.2, height = 10.6,
          size = { 6, 3.6, 1.2 }, center = { 0, 0, -0.6 } }, say.tools),
  -- Over the bench, a wall clock with its gears out, the one she tests her mending on.
  speaks(props.wallClock(with { wall = "left", along = -4.2, height = 15.6, radius = 1.3,
                                pendulumLength = 1.6, time = { 10, 10 }, case = c.octagon }),
         say.wallClocks),
  speaks(props.plateClock(with { wall = "left", along = -9.2, height = 15.2, radius = 0.7,
                                 time = { 10, 10 }, wood = true, tap = true }), say.wallClocks),
  react(kitchen.stool(with { name = "Stool", position = { 7.4, 0, 1.6 } }),
        events.object { size = { 3.6, 3.6, 3.6 }, center = { 0, 1.6, 0 }, steps = sayThen(
          say.stool, { events.shake { target = "Back/Stool", by = { 0, 8, 0 }, seconds = 0.1,
                                      sfx = "sfx_interactive" } }) }),
  react(props.window(with { name = "Window", wall = "left", along = 7.5, height = 3.6,
                            size = { 4.6, 10.4 }, curtainLength = 11, tap = true,
                            curtainColor = c.accent,
                            patch = { near = 4, far = 11, shift = -1.5 } }),
        events.object { steps = {
          events.say(say.window),
          events.sway("Back/Window/LeftCurtain", 4, 0.25, "sfx_cloth"),
        } }),
  react(clockroom.partsDrawers(with { name = "Drawers", wall = "left", along = -10.2 }),
        events.object { size = { 3.6, 6, 2 }, center = { 0, 3, -1 }, steps = {
          events.say(say.drawers),
          events.shake { target = "Back/Drawers/Drawers", by = { 0, 0, -0.15 }, position = true,
                         seconds = 0.06, sfx = "sfx_drawer" },
        } }),
  speaks(props.wallLamp(with { wall = "left", along = -10.2, height = 10.6 }), say.lamps),
  speaks(props.picture(with { wall = "left", along = 3.6, height = 15.8, size = { 2, 2.4 },
                              motif = "mountain", wood = true, tap = true }), say.hillTown),
})

-- The faces on the door, close.
back[#back + 1] = events.spot {
  name = "Faces", position = { -doorAlong, 9.3, -11.3 }, rotation = { 0, 180, 0 },
  size = { 5, 3.6, 3.6 }, center = { 0, 0, -1.8 }, hint = { "Back/Faces" },
  camera = { 0, -1.4, -8 }, target = { 0, -1.4, 0 },
  steps = { events.say(say.faces) },
}

-- ---- the front half: the three clocks and the regulator ------------------------------------

local clockHeight = 10
local asleep = { events.say(say.asleep) }

-- Each button turns its face's hand on the door as well as its own clock's.
local function dial(name, wall, along)
  local d = dials.dial(S.with(cases[name], {
    name = name:sub(1, 1):upper() .. name:sub(2), palette = c, wall = wall, along = along,
    height = clockHeight, radius = 1.15, answer = answers[name], asleep = asleep,
  }))
  child(d, "Button").components[1].Copy = events.ref(faceHand(name), "Transform")
  return d
end

-- The front's left wall, seen from the room: along toward the corner is toward -z.
local function leftWall(along, height, out)
  return { 12 - out, height, -along }
end

local front = S.append(hall.walls(with {}), {
  props.dressing(with { wall = "right", pattern = "stripes", wainscot = 3.6, wallHeight = 19.4 }),
  props.dressing(with { wall = "left", pattern = "stripes", wainscot = 3.6, wallHeight = 19.4 }),

  dials.dialLock { name = "DialLock", solved = {
    events.zoom_out(),
    events.show { show = { "Unbolted" } },
  } },

  -- The right wall: the round and the eight-sided clocks over their consoles, mantel clocks.
  events.spot {
    name = "RightClocks", size = { 7.6, 6.8, 2.4 }, center = { 0, clockHeight - 1.2, -10.8 },
    hint = { "Front/RightClocks" },
    camera = { 0, clockHeight - 1.2, -12 + 14 }, target = { 0, clockHeight - 1.2, -12 },
    children = { dial("round", "right", -1.85), dial("octagon", "right", 1.85) },
  },
  props.wallShelf(with { wall = "right", along = 0, height = 13.6, size = { 6, 0.2, 1.3 },
                         children = {
    react(props.mantelClock(with { name = "Mantel1", position = { -1.9, 0.1, 0 }, width = 1.3,
                                   time = { 10, 10 } }),
          events.object { size = { 6, 3.6, 1.6 }, center = { 1.9, 0.8, 0 }, steps = {
            events.say(say.mantelClocks),
            events.shake { target = "Front/WallShelf/Mantel1", by = { 0, 0, 4 }, seconds = 0.08,
                           sfx = "sfx_interactive" },
            events.shake { target = "Front/WallShelf/Mantel2", by = { 0, 0, -4 }, seconds = 0.08,
                           sfx = "sfx_interactive" },
            events.shake { target = "Front/WallShelf/Mantel3", by = { 0, 0, 4 }, seconds = 0.08,
                           sfx = "sfx_interactive" },
          } }),
    props.mantelClock(with { name = "Mantel2", position = { 0, 0.1, 0 }, width = 1.6,
                             time = { 10, 10 }, case = c.octagon }),
    clockroom.carriageClock(with { name = "Mantel3", position = { 1.9, 0.1, 0 }, size = 1.3 }),
  } }),
  speaks(props.wallLamp(with { wall = "right", along = -5.8, height = 10.6 }), say.lamps),
  speaks(props.wallClock(with { wall = "right", along = -5.8, height = 15.4, radius = 1.2,
                                pendulumLength = 1.8, time = { 10, 10 }, case = c.octagon }),
         say.wallClocks),
  speaks(props.wallClock(with { wall = "right", along = 6.4, height = 15.2, radius = 1.0,
                                gears = false, pendulum = false, time = { 10, 10 },
                                figures = "quarters" }), say.wallClocks),
  react(props.chest(with { name = "Chest", position = { -8.8, 0, -9.9 }, turn = 180,
                           size = { 3.4, 2.4, 2.2 } }),
        events.object { size = { 3.8, 3.8, 3.6 }, center = { 0, 1.7, 0 }, steps = sayThen(
          say.chest, { events.shake { target = "Front/Chest/Lid", by = { -25, 0, 0 },
                                      seconds = 0.2, sfx = "sfx_cabinet" } }) }),
  speaks(hall.barometer(with { name = "Barometer", wall = "right", along = 6.4, height = 8.4 }),
         say.barometer, { events.sway("Front/Barometer/Needle", 14, 0.12, "sfx_interactive") }),
  charm({ name = "SmallShelfTap", wall = "right", along = 9.6, height = 12.2,
          size = { 3.6, 3.6, 1.6 }, center = { 0, 1.1, -0.8 } }, say.smallShelf),
  props.wallShelf(with { wall = "right", along = 9.6, height = 12.2, size = { 3.4, 0.2, 1.2 },
                         name = "SmallShelf", children = {
    props.mantelClock(with { position = { -0.7, 0.1, 0 }, width = 1.2, time = { 10, 10 } }),
    props.vase(with { position = { 0.9, 0.1, 0 }, size = 1.0, shape = 2, color = c.accent }),
  } }),
  charm({ name = "CabinetTap", wall = "right", along = -9.2, size = { 4.4, 4.4, 2.8 },
          center = { 0, 2.2, -1.4 } },
        say.cabinet, { events.shake { target = "Front/Cabinet", by = { 0, 0, -0.05 },
                                      position = true, seconds = 0.05, sfx = "sfx_drawer" } }),
  props.cabinet(with { wall = "right", along = -9.2, size = { 4.4, 4.6, 2.4 }, drawers = 2,
                       pullKind = "knob", children = {
    react(clockroom.emptyCase(with { name = "EmptyCase", position = { 0, 4.6, 0.2 }, size = 2.6 }),
          events.object { size = { 3.6, 3.6, 2.4 }, center = { 0, 1.3, 0 }, steps = {
            events.say(say.emptyCase),
            events.shake { target = "Front/Cabinet/EmptyCase", by = { 0, 3, 0 }, seconds = 0.08,
                           sfx = "sfx_cabinet" },
          } }),
  } }),
  react(clockroom.oilCan(with { name = "OilCan", position = { 6.8, 0, -10.6 }, turn = 30 }),
        events.object { size = { 3.6, 3.6, 3.6 }, center = { 0, 0.8, 0 }, steps = {
          events.say(say.oilCan),
          events.shake { target = "Front/OilCan", by = { 0, 0, 18 }, seconds = 0.12,
                         sfx = "sfx_equip_normal" },
        } }),

  -- The left wall: the great regulator with Tock on its crown, the arched clock, hourglasses.
  clockroom.regulator(with { name = "Regulator", wall = "left", along = -5 }),
  events.object {
    name = "Wind", wall = "left", along = -5, size = { 4.4, 9.6, 3 }, center = { 0, 5.8, -1.5 },
    wants = { crank }, hint = { "Front/Wind" },
    -- As at the cuckoo: the crank only raises a flag; the winding plays from the shared part.
    steps = {
      events.colliders { on = { "Front/Ticking" }, off = { "Front/Wind" } },
      events.show { show = { "Wound" } },
    },
    missing = {
      events.say(say.wantsWinding),
      events.rattle("Front/Regulator/Door"),
    },
  },
  later(events.object {
    name = "Ticking", wall = "left", along = -5, size = { 4.4, 9.6, 3 }, center = { 0, 5.8, -1.5 },

    steps = { events.say(say.ticking),
              events.shake { target = "Front/Regulator/Weights", by = { 0, 0.1, 0 },
                             position = true, seconds = 0.06 } },
  }),
  events.object {
    name = "Tock", wall = "left", along = -5, height = clockroom.regulatorTop,
    size = { 3.6, 3.8, 3.6 }, center = { 0, 1.8, -1.2 },
    children = { props.tock(with { name = "Owl", position = { 0, 0, -1.0 }, perch = "none",
                                   turn = 15 }),
                 { name = "Voice", position = { 0, 3.6, -1 } } },
    steps = {
      events.shake { target = "Front/Tock/Owl/Owl/Head", by = { 0, 25, 0 }, seconds = 0.18 },
      events.talk(tockLines, "Front/Tock/Voice"),
    },
  },
  later(events.object {
    name = "TockWound", wall = "left", along = -5, height = clockroom.regulatorTop,
    size = { 3.6, 3.8, 3.6 }, center = { 0, 1.8, -1.2 },
    steps = {
      events.sway("Front/Tock/Owl/Owl/Head", 12, 0.3),
      events.talk(tockAfter, "Front/Tock/Voice"),
    },
  }),
  events.spot {
    name = "ArchedClock", size = { 2.4, 6.4, 3.8 }, center = leftWall(1.6, clockHeight - 1.3, 1.2),
    hint = { "Front/ArchedClock" },
    camera = leftWall(1.6, clockHeight - 1.1, 10), target = leftWall(1.6, clockHeight - 1.1, 0),
    children = { dial("arch", "left", 1.6) },
  },
  react(props.picture(with { name = "Tower", wall = "left", along = 1.6, height = 15.6,
                             size = { 2.8, 3.2 }, motif = "mountain", tap = true }),
        events.object { steps = { events.say(say.tower) } }),
  props.wallShelf(with { wall = "left", along = 6.8, height = 8.2, size = { 4.6, 0.2, 1.3 },
                         name = "Hourglasses", children = {
    props.hourglass(with { name = "Glass1", position = { -1.5, 0.1, 0 }, size = 1.5 }),
    props.hourglass(with { name = "Glass2", position = { 0, 0.1, 0 }, size = 1.8 }),
    props.hourglass(with { name = "Glass3", position = { 1.5, 0.1, 0 }, size = 1.3 }),
  } }),
  events.object {
    name = "Sand", wall = "left", along = 6.8, height = 8.2, size = { 4.8, 3.6, 2 },
    center = { 0, 1, -0.8 },
    steps = { events.say(say.hourglasses),
              events.turn { target = "Front/Hourglasses/Glass1", by = { 0, 0, 180 },
                            seconds = 0.4, sfx = "sfx_swoosh" },
              events.turn { target = "Front/Hourglasses/Glass2", by = { 0, 0, 180 },
                            seconds = 0.4 },
              events.turn { target = "Front/Hourglasses/Glass3", by = { 0, 0, 180 },
                            seconds = 0.4 } },
  },
  speaks(props.wallLamp(with { wall = "left", along = 6.8, height = 12.4 }), say.lamps),
  speaks(props.wallClock(with { wall = "left", along = 6.8, height = 16.2, radius = 1.05,
                                pendulum = false, time = { 10, 10 }, figures = "bars" }),
         say.wallClocks),
  charm({ name = "PlateClocksTap", wall = "left", along = -9.8, height = 11.9,
          size = { 3.6, 4.4, 1.2 }, center = { 0, 0, -0.6 } }, say.wallClocks),
  props.plateClock(with { wall = "left", along = -9.8, height = 10.6, radius = 0.8,
                          time = { 10, 10 }, wood = true }),
  props.plateClock(with { wall = "left", along = -9.8, height = 13.2, radius = 0.65,
                          time = { 10, 10 } }),
  props.sideTable(with { name = "Pedestal", position = leftWall(-9.8, 0, 1.6),
                         size = { 2.6, 4.2, 2.6 }, children = {
    react(clockroom.carriageClock(with { name = "Carriage", position = { 0, 4.2, 0 }, turn = 90,
                                         size = 1.5 }),
          events.object { size = { 3.6, 3.6, 3.6 }, center = { 0, 0.8, 0 }, steps = {
            events.say(say.carriageClock),
            events.shake { target = "Front/Pedestal/Carriage", by = { 0, 8, 0 }, seconds = 0.08,
                           sfx = "sfx_interactive" },
          } }),
  } }),
  speaks(props.picture(with { wall = "left", along = 9.6, height = 12.6, size = { 2.2, 2.8 },
                              motif = "diamond", wood = true, tap = true }), say.certificate),
  react(props.pottedPlant(with { name = "Fern", position = leftWall(10.2, 0, 1.4),
                                 kind = "leafy", size = 1.1 }),
        events.object { size = { 3.6, 4.4, 3.6 }, center = { 0, 2.2, 0 }, steps = sayThen(
          say.fern, { events.shake { target = "Front/Fern", by = { 0, 0, 4 }, seconds = 0.12,
                                     sfx = "sfx_cloth" } }) }),
})

-- ---- always shown: the floor, the low table, and what the three flags set going -------------

local shared = {
  clockroom.floor(with {}),
  react(props.rug(with { position = { 0.6, 0, 0.6 }, size = { 15, 8.5 }, turn = 45 }),
        events.object { size = { 14, 0.4, 8 }, center = { 0, 0.2, 0 },
                        steps = { events.say(say.rug) } }),
  events.object {
    name = "LowTable", position = { 0.6, 0, 0.6 }, size = { 5.4, 3.6, 3.6 }, center = { 0, 3, 0 },
    steps = { events.say(say.hands),
              events.shake { target = "LowTable/Table/HandCase/Lid", by = { -10, 0, 0 },
                             seconds = 0.12, sfx = "sfx_cabinet" } },
    children = {
      props.table(with { name = "Table", size = { 6.4, 3, 3.6 }, turn = 45, children = {
        clockroom.handCase(with { name = "HandCase", position = { -0.8, 3, 0 }, size = 2.6 }),
        props.gear(with { position = { 1.6, 3, 0.6 }, radius = 0.55 }),
        props.gear(with { position = { 2.2, 3, -0.7 }, radius = 0.35, teeth = 8 }),
        props.papers(with { position = { 1.2, 3, -0.4 }, count = 2, turn = 15 }),
      } }),
    },
  },

  { name = "ChainPulled", active = false },
  { name = "Wound", active = false },
  { name = "Unbolted", active = false },
  room.conditions {
    { when = { "ChainPulled" }, play = "CuckooCalls" },
    { when = { "Wound" }, play = "Winding" },
    { when = { "Unbolted" }, play = "DoorOpens" },
  },
  events.object {
    name = "CuckooCalls",
    steps = {
      events.move { target = "Back/Cuckoo/Clock/Chains", by = { 0, -0.6, 0 }, seconds = 0.25,
                    back = true, sfx = "sfx_rolling_rough" },
      events.turn_to { target = "Back/Cuckoo/Clock/BirdDoor", to = { 0, 100, 0 }, seconds = 0.12 },
      events.move { target = "Back/Cuckoo/Clock/Bird", by = { 0, 0, -0.6 }, seconds = 0.15,
                    back = true, sfx = "sfx_pulse" },
      events.show { show = { "Back/Cuckoo/Crank/Model", "Back/Cuckoo/Crank/Sparkles" } },
      events.turn_to { target = "Back/Cuckoo/Clock/CupboardDoor", to = { 0, 105, 0 },
                       seconds = 0.5, sfx = "sfx_cabinet" },
      events.colliders { on = { "Back/Cuckoo/Crank" } },
      events.say(say.cupboardOpens),
    },
  },
  events.object {
    name = "Winding",
    steps = {
      events.colliders { on = { "Front/RightClocks/Round/Button",
                                "Front/RightClocks/Octagon/Button",
                                "Front/ArchedClock/Arch/Button", "Front/TockWound" },
                         off = { "Front/RightClocks/Round/Asleep",
                                 "Front/RightClocks/Octagon/Asleep",
                                 "Front/ArchedClock/Arch/Asleep", "Front/Tock" } },
      events.show { show = { "Front/Regulator/Crank" }, sfx = "sfx_equip_normal" },
      events.turn { target = "Front/Regulator/Crank", by = { 0, 0, -360 }, seconds = 0.4,
                    sfx = "sfx_scroll" },
      events.turn { target = "Front/Regulator/Crank", by = { 0, 0, -360 }, seconds = 0.4 },
      events.turn { target = "Front/Regulator/Crank", by = { 0, 0, -360 }, seconds = 0.4,
                    sfx = "sfx_scroll" },
      events.show { show = { "Front/Regulator/Swinging" }, hide = { "Front/Regulator/Pendulum" },
                    sfx = "sfx_stabilization" },
      events.say(say.wound),
      events.move { target = "Front/Regulator/Weights/LeftWeight", by = { 0, 2.4, 0 },
                    seconds = 0.5 },
      events.move { target = "Front/Regulator/Weights/RightWeight", by = { 0, 2.0, 0 },
                    seconds = 0.5 },
    },
  },
  events.object {
    name = "DoorOpens",
    steps = {
      -- The room turns first; the bolts draw one by one once the door is in view.
      events.hold("Back/ExitDoor/Door", 0.8),
      events.move { target = "Back/ExitDoor/Door/Leaf/Bolts/Bolt3", by = { -0.8, 0, 0 },
                    seconds = 0.12, sfx = "sfx_button_metal_normal" },
      events.move { target = "Back/ExitDoor/Door/Leaf/Bolts/Bolt2", by = { -0.8, 0, 0 },
                    seconds = 0.12, sfx = "sfx_button_metal_normal" },
      events.move { target = "Back/ExitDoor/Door/Leaf/Bolts/Bolt1", by = { -0.8, 0, 0 },
                    seconds = 0.12, sfx = "sfx_button_metal_normal" },
      events.say(say.opened),
      events.show { show = { "Back/ExitDoor/Beyond" } },
      events.turn_to { target = "Back/ExitDoor/Door/Leaf", to = { 0, 100, 0 }, seconds = 1.0,
                       sfx = "sfx_door_open" },
      events.clear(),
    },
  },
}

return room.room {
  stage = 5, music = "bgm_1", ambient = { 0.25, 0.3, 0.42 },
  back = back, front = front, shared = shared,
}
