-- Lighthouse. The stair hatch (back) opens by its four figure wheels, in any order <- the figures
-- the beam throws on the four lantern windows (two each half) <- the beam, once the lamp burns
-- and the four prisms are aimed <- each prism's aim is a mark on the gallery rail outside the
-- gallery door (front): its sign and a count of dots <- the lamp burns with oil in its burner
-- and a flame <- the can, filled at the oil tank (front), and the matches in the keeper's desk
-- (front).
-- Two threads open from the start: the door and the rail's marks for the prisms; the can, the
-- oil and the matches for the lamp.
-- Empty oil can 2701, matches 2702, full oil can 2703. Tock perches on the lens's cap (back);
-- the gold bag lies half behind the oil tank (front).
local room = require "kit.room"
local events = require "kit.events"
local props = require "kit.props.all"
local lighthouse = require "kit.props.lighthouse"
local rows = require "kit.puzzles_rows"
local dial = require "kit.puzzles_dial"
local S = require "kit.shape"

local ship = lighthouse.ship
local c = lighthouse.palette
local emptyCan, matches, fullCan = 2701, 2702, 2703
local say = {
  hatch = 2701, lensDry = 2702, oiled = 2703, noFlame = 2704, lit = 2705, prisms = 2706,
  beam = 2708, doorOpens = 2709, rail = 2710, tankNoCan = 2711, canFilled = 2712,
  drawer = 2713, logbook = 2714, foghorn = 2715, barometer = 2716, telescope = 2717,
  clockwork = 2718, window = 2719, ending = 2720, ladder = 2721, curtain = 2722, bucket = 2723,
  stove = 2724, chair = 2725, clock = 2726, almanacs = 2727, hatchOpens = 2730, rope = 2731,
  lifeRing = 2732, lamp = 2733, porthole = 2734, desk = 2735, chimneys = 2736, canTaken = 2737,
  windowLit = 2738,
}
local tock = { perch = 2701 }

-- The prisms, left to right: their signs, where each starts and the aim its mark on the rail
-- gives (1 up, then clockwise). The rail shows the marks in another order.
local prisms = {
  { sign = "triangle", start = 2, aim = 3 },
  { sign = "square", start = 3, aim = 1 },
  { sign = "circle", start = 1, aim = 4 },
  { sign = "diamond", start = 4, aim = 2 },
}
local railOrder = { 2, 3, 1, 4 }
-- The figures the beam throws: back left, back right, front left, front right.
local figures = { "4", "9", "2", "7" }

local function with(t)
  t = t or {}
  t.palette = c
  return t
end

-- Where a zoom stands to see a `width` by `height` face whose middle is `middle` above the
-- spot's origin: camera, target.
local function view(width, height, middle)
  local camera, target = rows.zoomView(width, height)
  camera[2], target[2] = camera[2] + middle, target[2] + middle
  return camera, target
end

local reacts = events.reacts

-- Ship furniture without its own tap area: the room's objects over it answer instead.
local function quiet(o)
  o.components = {}
  return o
end

local function shake(target, by, sound, seconds)
  return events.shake { target = target, by = by, seconds = seconds or 0.08, sfx = sound }
end

-- ---- the back half: the lens and its prisms, the hatch and its wheels ----------------------

local lensAt = { 3.5, 0, -3.5 }
local lensTop = lighthouse.lensTop
-- The prism bar stands before the lens, square to the room's view.
local prismAt = { lensAt[1] - 3.4 * 0.7071, 4.3, lensAt[3] + 3.4 * 0.7071 }
local hatchAt = { 6.6, 0, 6.2 }
local hatchHole = { hatchAt[1] - 2.1, hatchAt[3] - 2.1, hatchAt[1] + 2.1, hatchAt[3] + 2.1 }
local postAt = { 9.6, 0, 1.6 }

local function prismPieces()
  local children = {
    lighthouse.prismBar(with { width = 8.6 }),
  }
  for i, p in ipairs(prisms) do
    local x = (i - 2.5) * 2.3
    children[#children + 1] = lighthouse.prismDial(with { name = "Dial" .. i, shape = p.sign,
                                                          position = { x, 0, 0 } })
    children[#children + 1] = {
      name = "Prism" .. i, position = { x, 0, -0.15 },
      components = {
        { type = "Puzzle_S27_Locker_Puzzle", rotZ = -90, duration = 0.3, curve = "OutBack",
          current_count = p.start, clear_count = p.aim },
        { type = "BoxCollider", size = { 2.0, 2.2, 0.7 }, center = { 0, 0.1, -0.2 } },
      },
      children = {
        lighthouse.prism(with { rotation = { 0, 0, -(p.start - 1) * 90 },
                                scale = { 0.64, 0.64, 1 } }),
      },
    }
  end
  children[#children + 1] = {
    name = "Aim",
    components = { { type = "Puzzle_S27_Locker_Manager",
                     myEvent_clear = events.ref("Back/Prisms/Solved", "MyEventCtrl") } },
  }
  children[#children + 1] = events.object {
    name = "Solved",
    steps = { events.show { show = { "Aimed" }, sfx = "sfx_lever" } },
  }
  return children
end

local prismCamera, prismTarget = view(9.2, 4.2, 0.4)

local back = {
  lighthouse.walls(with {}),

  -- The lens on its pedestal, the burner inside, Tock on the cap.
  lighthouse.lens(with { name = "Lens", position = lensAt, turn = 135 }),
  events.object {
    name = "LensTap", position = { lensAt[1], lensTop + 3.6, lensAt[3] },
    size = { 5.4, 6.0, 5.4 }, wants = { fullCan }, hint = { "Back/Lens/Burner" },
    steps = {
      events.show { show = { "Back/Lens/Burner/Oil" }, sfx = "sfx_equip_normal" },
      events.say(say.oiled),
      events.colliders { on = { "Back/Wick" }, off = { "Back/LensTap" } },
    },
    missing = {
      events.say(say.lensDry),
      shake("Back/Lens/Burner", { 0, 6, 0 }, "sfx_button_metal_normal"),
    },
  },
  (function()
    local o = events.object {
      name = "Wick", position = { lensAt[1], lensTop + 3.6, lensAt[3] },
      size = { 5.4, 6.0, 5.4 }, wants = { matches }, hint = { "Back/Lens/Burner" },
      steps = {
        events.show { show = { "LampLit" }, sfx = "sfx_stabilization" },
        events.colliders { off = { "Back/Wick" }, on = { "Back/LensLit" } },
      },
      missing = { events.say(say.noFlame) },
    }
    o.components[1].isCollider = false
    return o
  end)(),
  (function()
    local o = reacts { name = "LensLit", position = { lensAt[1], lensTop + 3.6, lensAt[3] },
                       size = { 5.4, 6.0, 5.4 }, say = say.lit }
    o.components[1].isCollider = false
    return o
  end)(),
  events.object {
    name = "Tock", position = { lensAt[1], lensTop + 9.3, lensAt[3] },
    size = { 3.6, 3.6, 3.6 }, center = { 0, 1.2, 0 },
    children = { props.tock(with { name = "Owl", turn = 135, scale = { 0.7, 0.7, 0.7 } }) },
    steps = {
      shake("Back/Tock/Owl/Owl/Head", { 0, 25, 0 }, nil, 0.18),
      events.talk(tock.perch, "Back/Speaker"),
    },
  },
  { name = "Speaker", position = { lensAt[1], lensTop + 13, lensAt[3] } },

  -- The beam's two shafts to the figures on this half's windows (each on its right-hand pane),
  -- shown once it is thrown.
  lighthouse.beam { name = "BeamL", from = { lensAt[1], lensTop + 3.5, lensAt[3] },
                    to = { 11.6, 9.3, 6.4 - 1.4 } },
  lighthouse.beam { name = "BeamR", from = { lensAt[1], lensTop + 3.5, lensAt[3] },
                    to = { -3.4 - 1.4, 9.3, -11.6 } },

  -- The prisms on their bar before the lens.
  events.spot {
    name = "Prisms", position = prismAt, rotation = { 0, 135, 0 },
    size = { 9.0, 3.8, 1.8 }, center = { 0, 0.4, -0.9 }, hint = { "Back/Prisms" },
    camera = prismCamera, target = prismTarget,
    steps = { events.say(say.prisms) },
    children = prismPieces(),
  },

  -- The left wall: a lantern window with its curtain, the ladder to the roof.
  lighthouse.window(with { name = "WindowL", wall = "left", along = -6.4, height = 3.4,
                           size = { 5.6, 11.2 }, digit = figures[1], seed = 3 }),
  reacts { name = "WindowLTap", wall = "left", along = -6.4, height = 9.0, offset = 0.3,
           size = { 5.6, 11.0, 1.0 }, center = { 0, 0, -0.5 }, say = say.window },
  reacts { name = "WindowLLitTap", active = false,
           wall = "left", along = -6.4, height = 9.0, offset = 0.3,
           size = { 5.6, 11.0, 1.0 }, center = { 0, 0, -0.5 }, say = say.windowLit },
  lighthouse.window(with { name = "WindowL2", wall = "left", along = -0.4, height = 3.4,
                           size = { 5.2, 11.2 }, seed = 5 }),
  reacts { name = "WindowL2Tap", wall = "left", along = -0.4, height = 9.0, offset = 0.3,
           size = { 5.2, 11.0, 1.0 }, center = { 0, 0, -0.5 }, say = say.window },
  ship.seaLight(with { wall = "left", from = -11, to = 3 }),
  lighthouse.curtain(with { name = "Curtain", wall = "left", along = -10.5, height = 3.2,
                            offset = 0.2, drop = 11 }),
  reacts { name = "CurtainTap", wall = "left", along = -10.5, height = 8.6, offset = 0.2,
           size = { 3.6, 9.0, 1.2 }, center = { 0, 0, -0.6 }, say = say.curtain,
           motion = events.sway("Back/Curtain", 6, 0.4, "sfx_cloth") },
  lighthouse.ladder(with { name = "Ladder", wall = "left", along = 5.0, height = 0,
                           offset = 0.3 }),
  reacts { name = "LadderTap", wall = "left", along = 5.0, height = 5.5, offset = 0.3,
           size = { 3.6, 9.0, 1.4 }, center = { 0, 0, -0.7 }, say = say.ladder,
           motion = shake("Back/Ladder", { 0, 0, 1.5 }, "sfx_button_metal_heavy") },
  lighthouse.fireBucket(with { name = "Bucket", wall = "left", along = -10.8, height = 0.1 }),
  reacts { name = "BucketTap", wall = "left", along = -10.8, height = 1.0, offset = 0.2,
           size = { 3.6, 3.6, 2.4 }, center = { 0, 0, -1.0 }, say = say.bucket,
           motion = shake("Back/Bucket", { 0, 8, 0 }, "sfx_button_metal_normal") },

  -- The right wall: the second window, the clockwork that turns the lens.
  lighthouse.window(with { name = "WindowR", wall = "right", along = 3.4, height = 3.4,
                           size = { 5.6, 11.2 }, digit = figures[2], seed = 9 }),
  reacts { name = "WindowRTap", wall = "right", along = 3.4, height = 9.0, offset = 0.3,
           size = { 5.6, 11.0, 1.0 }, center = { 0, 0, -0.5 }, say = say.window },
  reacts { name = "WindowRLitTap", active = false,
           wall = "right", along = 3.4, height = 9.0, offset = 0.3,
           size = { 5.6, 11.0, 1.0 }, center = { 0, 0, -0.5 }, say = say.windowLit },
  ship.seaLight(with { wall = "right", from = -2, to = 11 }),
  quiet(ship.gimbalLamp(with { name = "Lamp", wall = "right", along = 7.2, height = 11.2,
                               still = true })),
  reacts { name = "LampTap", wall = "right", along = 7.2, height = 10.4, offset = 0.6,
           size = { 3.6, 3.6, 2.0 }, say = say.lamp,
           motion = events.sway("Back/Lamp/Swing/Pivot", 12, 0.4, "sfx_button_metal_normal") },
  lighthouse.chimneyCrate(with { name = "Crate", position = { -5.2, 0, 3.6 }, turn = 115 }),
  reacts { name = "CrateTap", position = { -5.2, 1.2, 3.6 }, size = { 3.6, 3.0, 3.6 },
           say = say.chimneys,
           motion = shake("Back/Crate", { 0, 4, 0 }, "sfx_button_plastic_light") },
  quiet(ship.ropeCoil(with { name = "Rope", position = { -0.4, 0, 8.6 }, turn = 30 })),
  reacts { name = "RopeTap", position = { -0.4, 0.6, 8.6 }, size = { 3.6, 1.6, 3.6 },
           say = say.rope, motion = shake("Back/Rope", { 0, 10, 0 }, "sfx_cloth") },
  lighthouse.clockwork(with { name = "Clockwork", wall = "right", along = 9.4, height = 6.2 }),
  reacts { name = "ClockworkTap", wall = "right", along = 9.4, height = 7.8, offset = 0.3,
           size = { 3.6, 3.6, 1.4 }, center = { 0, 0, -0.7 }, say = say.clockwork,
           motion = events.turn { target = "Back/Clockwork/Wheels/Wheel1", by = { 0, 0, 30 },
                                  seconds = 0.4, sfx = "sfx_button_metal_heavy" } },

  -- The stair hatch in the floor and the post that holds its wheels.
  lighthouse.hatch(with { name = "Hatch", position = hatchAt, turn = 90 }),
  events.object {
    name = "HatchTap", position = { hatchAt[1], 0.4, hatchAt[3] }, size = { 4.6, 1.2, 4.6 },
    hint = { "Back/Post/Wheels" },
    steps = { events.say(say.hatch), shake("Back/Hatch/Lid", { 2, 0, 0 }, "sfx_locked", 0.06) },
  },
  lighthouse.lockPost(with {
    name = "Post", position = postAt, turn = 135,
    children = {
      dial.wheels { name = "Wheels", position = { 0, 5.2, 0.19 }, rotation = { 0, 0, 0 },
                    answer = table.concat(figures), start = "0000", hint = { "Back/Post/Wheels" },
                    solved = { events.zoom_out(), events.show { show = { "HatchOpen" } } } },
    },
  }),
}

-- ---- the front half: the gallery door, the keeper's desk, the oil tank ----------------------

local doorAlong = -1.6
local deskAlong = -3.6
local tankAt = { 8.8, 0, -8.8 }

local railMarks = {}
for i, k in ipairs(railOrder) do
  railMarks[i] = { prisms[k].sign, prisms[k].aim }
end
local railCamera, railTarget = view(5.2, 3.0, 0)

local front = {
  lighthouse.walls(with {}),
  -- The floor's piece over the opening of the back half's stair, in the floor's own frame.
  { name = "FloorPatch", rotation = { 0, 180, 0 }, children = {
    lighthouse.floor(with { name = "Patch", only = hatchHole }) } },

  -- The right wall: the gallery door onto the night, the rail's marks outside it.
  lighthouse.galleryDoor(with { name = "GalleryDoor", wall = "right", along = doorAlong,
                                marks = railMarks }),
  events.object {
    name = "DoorTap", wall = "right", along = doorAlong, height = 4.5, offset = 0.3,
    size = { 5.0, 8.8, 1.4 }, center = { 0, 0, -0.8 }, hint = { "Front/GalleryDoor/Leaf" },
    steps = {
      events.turn { target = "Front/GalleryDoor/Leaf", by = { 0, 105, 0 }, seconds = 0.9,
                    sfx = "sfx_door_metal" },
      events.colliders { on = { "Front/Rail" }, off = { "Front/DoorTap" } },
      events.say(say.doorOpens),
    },
  },
  (function()
    local o = events.spot {
      name = "Rail", wall = "right", along = doorAlong, height = 2.1, offset = 0.3,
      size = { 5.0, 3.6, 1.4 }, center = { 0, 0, -0.4 }, hint = { "Front/GalleryDoor/Marks" },
      camera = railCamera, target = railTarget,
      steps = { events.say(say.rail) },
    }
    o.components[1].isCollider = false
    return o
  end)(),
  lighthouse.window(with { name = "WindowFR", wall = "right", along = 6.6, height = 5.2,
                           size = { 4.6, 8 }, digit = figures[4], seed = 13, town = true }),
  reacts { name = "WindowFRTap", wall = "right", along = 6.6, height = 9.2, offset = 0.3,
           size = { 4.6, 7.6, 1.0 }, center = { 0, 0, -0.5 }, say = say.window },
  reacts { name = "WindowFRLitTap", active = false,
           wall = "right", along = 6.6, height = 9.2, offset = 0.3,
           size = { 4.6, 7.6, 1.0 }, center = { 0, 0, -0.5 }, say = say.windowLit },
  props.wallClock(with { name = "Clock", wall = "right", along = doorAlong, height = 14.6,
                         time = { 9, 42 } }),
  reacts { name = "ClockTap", wall = "right", along = doorAlong, height = 14.6,
           size = { 3.6, 3.6, 1.6 }, center = { 0, 0, -0.8 }, say = say.clock,
           motion = events.sway("Front/Clock/Pendulum", 8, 0.3, "sfx_interactive") },
  lighthouse.foghorn(with { name = "Foghorn", position = { -5.0, 0, -10.3 }, turn = 35 }),
  reacts { name = "FoghornTap", position = { -5.0, 3.2, -10.3 }, size = { 3.6, 4.8, 2.4 },
           say = say.foghorn,
           motion = events.turn { target = "Front/Foghorn/Handle", by = { 0, 0, -35 },
                                  seconds = 0.5, sfx = "sfx_pulse" } },
  lighthouse.stove(with { name = "Stove", wall = "right", along = 10.0 }),
  reacts { name = "StoveTap", wall = "right", along = 10.0, height = 1.6, offset = 1.0,
           size = { 3.6, 3.6, 2.4 }, say = say.stove,
           motion = shake("Front/Stove/Kettle", { 0, 0, 5 }, "sfx_button_metal_normal") },

  -- The left wall: the keeper's desk with the logbook and the matches, the almanacs, the
  -- second window.
  props.desk(with { name = "Desk", wall = "left", along = deskAlong, size = { 8.4, 4.6, 3.8 },
                    drawers = 3, children = {
                      lighthouse.logbook(with { name = "Logbook", position = { -1.4, 4.6, -0.2 },
                                                turn = 8 }),
                      lighthouse.matchbox(with { name = "MatchboxModel", active = false,
                                                 position = { 2.0, 4.6, -1.2 }, size = 0.8 }),
                    } }),
  reacts { name = "DeskTap", wall = "left", along = deskAlong + 2.6, height = 2.4,
           offset = 0.35 + 1.9, size = { 3.6, 4.4, 1.6 }, center = { 0, 0, -0.6 },
           say = say.desk, motion = shake("Front/Desk", { 0, 1, 0 }, "sfx_cabinet") },
  events.object {
    name = "Logbook", wall = "left", along = deskAlong + 1.4, height = 5.0, offset = 0.35 + 1.9,
    size = { 3.6, 1.6, 3.0 }, hint = { "Front/Desk/Logbook" },
    steps = { events.say(say.logbook),
              shake("Front/Desk/Logbook", { 0, 4, 0 }, "sfx_scroll") },
  },
  events.object {
    name = "Drawer", wall = "left", along = deskAlong - 2.2, height = 3.6, offset = 0.35 + 1.9,
    size = { 3.6, 3.6, 2.0 }, center = { 0, 0, -0.8 }, cursor = "get",
    hint = { "Front/Desk/Drawer1" },
    steps = {
      events.move { target = "Front/Desk/Drawer1", by = { 0, 0, -1.4 }, seconds = 0.4,
                    sfx = "sfx_drawer" },
      events.say(say.drawer),
      events.get_item(matches),
    },
  },
  props.bookcase(with { name = "Almanacs", wall = "left", along = 7.6, size = { 4.0, 9.0, 1.6 } }),
  reacts { name = "AlmanacsTap", wall = "left", along = 7.6, height = 5.0, offset = 0.3,
           size = { 4.0, 8.0, 1.8 }, center = { 0, 0, -0.9 }, say = say.almanacs,
           motion = shake("Front/Almanacs", { 0, 0, 1 }, "sfx_button_plastic_light") },
  lighthouse.window(with { name = "WindowFL", wall = "left", along = -3.6, height = 7.6,
                           size = { 4.6, 6.4 }, digit = figures[3], seed = 17 }),
  reacts { name = "WindowFLTap", wall = "left", along = -3.6, height = 10.8, offset = 0.3,
           size = { 4.6, 6.0, 1.0 }, center = { 0, 0, -0.5 }, say = say.window },
  reacts { name = "WindowFLLitTap", active = false,
           wall = "left", along = -3.6, height = 10.8, offset = 0.3,
           size = { 4.6, 6.0, 1.0 }, center = { 0, 0, -0.5 }, say = say.windowLit },
  lighthouse.barometer(with { name = "Barometer", wall = "left", along = 4.2, height = 9.4 }),
  reacts { name = "BarometerTap", wall = "left", along = 4.2, height = 9.0, offset = 0.3,
           size = { 3.6, 3.6, 1.2 }, center = { 0, 0, -0.6 }, say = say.barometer,
           motion = events.turn { target = "Front/Barometer/Needle", by = { 0, 0, 10 },
                                  seconds = 0.3, sfx = "sfx_interactive" } },

  quiet(ship.porthole(with { name = "Porthole", wall = "left", along = 1.2, height = 12.6,
                             view = "harbour", radius = 1.0 })),
  reacts { name = "PortholeTap", wall = "left", along = 1.2, height = 12.6, offset = 0.3,
           size = { 3.6, 3.6, 1.2 }, center = { 0, 0, -0.6 }, say = say.porthole },
  quiet(ship.lifeRing(with { name = "LifeRing", wall = "left", along = -10.2, height = 8.4 })),
  reacts { name = "LifeRingTap", wall = "left", along = -10.2, height = 8.4, offset = 0.3,
           size = { 3.6, 3.6, 1.2 }, center = { 0, 0, -0.6 }, say = say.lifeRing,
           motion = events.sway("Front/LifeRing", 8, 0.4, "sfx_cloth") },
  quiet(ship.gimbalLamp(with { name = "Lamp", wall = "right", along = -6.4, height = 10.6,
                               still = true })),
  reacts { name = "LampTap", wall = "right", along = -6.4, height = 9.8, offset = 0.6,
           size = { 3.6, 3.6, 2.0 }, say = say.lamp,
           motion = events.sway("Front/Lamp/Swing/Pivot", 12, 0.4, "sfx_button_metal_normal") },
  ship.seaLight(with { wall = "left", from = -11, to = 11 }),
  quiet(ship.ropeCoil(with { name = "Rope", position = { -9.4, 0, 5.0 }, turn = -40 })),
  reacts { name = "RopeTap", position = { -9.4, 0.6, 5.0 }, size = { 3.6, 1.6, 3.6 },
           say = say.rope, motion = shake("Front/Rope", { 0, 10, 0 }, "sfx_cloth") },
  props.roundRug(with { name = "Rug", position = { 2.0, 0, 2.6 }, radius = 4.2,
                        rings = { { 4.2, c.ironRed }, { 3.7, c.cream }, { 3.4, c.sea },
                                  { 2.2, c.gold }, { 1.9, c.sea } } }),

  -- The middle: the keeper's chair, the telescope, the oil tank with the can and the gold.
  props.chair(with { name = "Chair", position = { 7.4, 0, 3.4 }, turn = -90 }),
  reacts { name = "ChairTap", position = { 7.4, 1.8, 3.4 }, say = say.chair,
           motion = shake("Front/Chair", { 0, 6, 0 }, "sfx_cabinet") },
  lighthouse.telescope(with { name = "Telescope", position = { -8.4, 0, -4.6 }, turn = 200 }),
  reacts { name = "TelescopeTap", position = { -8.4, 3.4, -4.6 }, size = { 3.6, 4.4, 3.6 },
           say = say.telescope,
           motion = shake("Front/Telescope/Tube", { 0, 6, 0 }, "sfx_button_metal_normal") },
  lighthouse.oilTank(with { name = "OilTank", position = tankAt, turn = 135 }),
  events.object {
    name = "TankTap", position = { tankAt[1], 3.4, tankAt[3] }, size = { 3.8, 6.8, 3.8 },
    wants = { emptyCan }, hint = { "Front/OilTank/Tap" },
    steps = {
      events.turn { target = "Front/OilTank/Tap/Wheel", by = { 0, 0, 180 }, seconds = 0.6,
                    sfx = "sfx_pulse" },
      events.say(say.canFilled),
      events.get_item(fullCan),
    },
    missing = {
      events.say(say.tankNoCan),
      shake("Front/OilTank/Tap/Wheel", { 0, 0, 15 }, "sfx_locked", 0.06),
    },
  },
  events.object {
    name = "OilCan", position = { 5.8, 0, -10.4 }, size = { 3.6, 3.6, 3.6 },
    center = { 0, 0.8, 0 }, cursor = "get", hint = { "Front/OilCan/Model" },
    children = { lighthouse.oilCan(with { name = "Model", turn = 150, size = 1.3 }) },
    steps = { events.get_item(emptyCan), events.say(say.canTaken) },
  },
  props.goldBag(with { position = { 9.9, 0, -5.0 }, turn = 150, size = 0.7 }),
  room.gold { position = { 9.9, 0.5, -5.0 }, size = { 2.8, 2.8, 2.8 } },
}

-- ---- always shown: the floor, the flags and their shows -------------------------------------

local windows = { "Back/WindowL", "Back/WindowR", "Front/WindowFL", "Front/WindowFR" }

local shared = {
  -- Open under the hatch, so that its stair is seen going down when the lid lifts; the front
  -- half lays the piece that closes it there.
  lighthouse.floor(with { hole = hatchHole }),

  { name = "LampLit", active = false },
  { name = "Aimed", active = false },
  { name = "HatchOpen", active = false },
  room.conditions {
    { when = { "LampLit" }, play = "LampLights" },
    { when = { "LampLit", "Aimed" }, play = "BeamThrown" },
    { when = { "HatchOpen" }, play = "HatchOpens" },
  },
  events.object {
    name = "LampLights",
    steps = {
      events.show { show = { "Back/Lens/Flame", "Back/Lens/Glow" }, sfx = "sfx_stabilization" },
      events.say(say.lit),
    },
  },
  events.object {
    name = "BeamThrown",
    steps = (function()
      local show = {}
      for i, w in ipairs(windows) do
        show[i] = w .. "/Digit"
      end
      S.append(show, { "Back/BeamL", "Back/BeamR" })
      -- The windows' lines now tell of the figures on them.
      local hide = {}
      for _, w in ipairs(windows) do
        show[#show + 1] = w .. "LitTap"
        hide[#hide + 1] = w .. "Tap"
      end
      -- Out of the prisms' zoom, so that the figures are seen landing on the windows.
      return {
        events.zoom_out(),
        events.hold("Back/Lens", 0.4),
        events.show { show = show, hide = hide, sfx = "sfx_scifi_apear" },
        events.say(say.beam),
      }
    end)(),
  },
  events.object {
    name = "HatchOpens",
    steps = {
      events.turn_to { target = "Back/Hatch/Lid", to = { 100, 0, 0 }, seconds = 1.0,
                       sfx = "sfx_door_metal" },
      events.say(say.hatchOpens),
      events.hold("Back/Hatch", 0.4),
      events.ending(say.ending),
      events.hold("Back/Hatch", 1.2),
      events.clear(),
    },
  },
}

return room.room {
  stage = 27, music = "bgm_4", ambient = { 0.2, 0.24, 0.34 },
  back = back, front = front, shared = shared,
}
