-- Playroom. The door (back) locks with a shape sorter in its lower panel <- a circle, a triangle
-- and a square, each won a different way: the red circle rides in the wooden train's last wagon
-- (front); cranking the jack-in-the-box (front) springs Jack up with the yellow triangle in his
-- hands; winding the tin crane on the toy shelf (back) swings its blue square over the door and
-- lowers it into its hole. Posted in any order, the third seated shape lifts the latch and the
-- door swings open onto the landing. Circle 301, triangle 302. Tock sits on the dolls' house roof
-- (front), glaring at the jack-in-the-box; the gold bag peeps out of the toy chest's half-open
-- drawer behind the teddy (front).
local room = require "kit.room"
local events = require "kit.events"
local props = require "kit.props.all"
local playroom = require "kit.props.playroom"
local watch = require "kit.puzzles_watch"
local S = require "kit.shape"

local c = playroom.palette
local circle, triangle = 301, 302
local say = {
  door = 301, sorter = 302, jack = 303, horse = 304, dollsHouse = 305, drawing = 306, drum = 307,
  teddy = 308, puppet = 309, top = 310, opened = 311, wrongHole = 312, crane = 313, bench = 314,
}

-- The painted toys' colours, in turn.
local toys = { c.teal, c.tomato, c.butter, c.blue }

local function with(t)
  t.palette = c
  return t
end

-- A prop that answers a tap with its own lists: its tap area is the object's collider.
local function react(prop, lists)
  prop.components = S.append(lists.components or {}, prop.components or {})
  prop.children = S.append(prop.children or {}, lists.children or {})
  return prop
end

local leafPath = "Back/ExitDoor/Door/Leaf"
local seated = {
  circle = leafPath .. "/Sorter/Circle",
  triangle = leafPath .. "/Sorter/Triangle",
  square = leafPath .. "/Sorter/Square",
}
local doorAlong = 4.5
local craneAt = { 0.3, 2.2, -10.55 }

-- ---- the back half: the sorter door and the toy shelf, the rocking horse by the window -------

-- The sorter's holes, as the zoom takes them: each wants its own piece, and one tapped without
-- it says what it is for. The square's comes on the crane's hook, so that hole takes nothing.
local function hole(kind, x, item)
  local name = kind:sub(1, 1):upper() .. kind:sub(2)
  local notThis = {
    events.say(say.wrongHole),
    events.shake { target = leafPath .. "/Sorter", by = { 0, 0, 0.04 }, position = true,
                   seconds = 0.05, sfx = "sfx_button_plastic_light" },
  }
  local seat = {
    events.show { show = { seated[kind] }, sfx = "sfx_button_plastic_normal" },
    events.move { target = seated[kind], by = { 0, 0, 0.25 }, seconds = 0.22 },
    events.colliders { off = { "Back/Sorter/" .. name .. "Hole" } },
  }
  return events.object {
    name = name .. "Hole", position = { x, 0, -0.3 }, size = { 1.2, 1.2, 0.6 },
    wants = item and { item }, hint = { "Back/Sorter" },
    steps = item and seat or notThis, missing = item and notThis,
  }
end

local back = {
  require("kit.props.kitchen").walls { palette = c },
  props.dressing(with { wall = "left", pattern = "dots", wainscot = 4.6,
                        gaps = { { from = 3.3, to = 8.7, bottom = 4.6, top = 13.8 } } }),
  props.dressing(with { wall = "right", pattern = "dots", wainscot = 4.6,
                        gaps = { { from = 1.4, to = 7.6, top = 13.4 } } }),

  -- The right wall: the sorter door, the toy shelf with the crane, the kite, the height chart.
  events.object {
    name = "ExitDoor", size = { 6, 8, 2.4 }, center = { -doorAlong, 8.2, -10.8 },
    hint = { "Back/ExitDoor/Door/Leaf", "Back/Sorter" },
    children = { playroom.sorterDoor(with { name = "Door", wall = "right", along = doorAlong }) },
    steps = {
      events.say(say.door),
      events.shake { target = leafPath .. "/Latch", by = { 0, 0, 14 }, seconds = 0.06,
                     sfx = "sfx_locked" },
      events.rattle(leafPath),
    },
  },
  events.spot {
    name = "Sorter", position = { -doorAlong, playroom.sorterHeight + 0.02,
                                  -12 + playroom.sorterFace },
    -- Just deep enough to stand in front of the door's own tap area, and no further: deeper, it
    -- took taps meant for the crane and the mat.
    rotation = { 0, 180, 0 }, size = { 4.8, 3.6, 2.6 }, center = { 0, 0, -1.3 },
    hint = { "Back/Sorter" }, camera = { 0, 0.9, -8.8 }, target = { 0, -0.4, 0 },
    steps = { events.say(say.sorter) },
    children = {
      hole("square", -1.25, nil),
      hole("circle", 0, circle),
      hole("triangle", 1.25, triangle),
    },
  },
  props.doormat(with { position = { -doorAlong, 0, -9.4 }, size = { 4.6, 2.4 } }),
  react(playroom.heightChart(with { wall = "right", along = 8.5, height = 0.9, name = "Chart" }),
        events.object { size = { 3.6, 3.6, 1 }, center = { 0, 4.5, -0.5 },
                        steps = { events.shake { target = "Back/Chart", by = { 0, 0, 2 },
                                                 seconds = 0.08 } } }),
  playroom.toyShelf(with { name = "Shelf", position = { 1.2, 0, -10.2 }, turn = 180,
                           size = { 5, 2.2, 3 }, fill = {
                             { props.blocks(with { colors = toys, count = 2, size = 0.8,
                                                   seed = 4, position = { 0, 0, -0.3 } }) },
                             { props.bookStack(with { count = 3, seed = 6, position = { 0, 0, 0 },
                                                      turn = 80 }) },
                             { playroom.ball(with { radius = 0.55, position = { 0, 0, -0.3 },
                                                    colors = { c.teal, c.butter } }) },
                           } }),
  playroom.toyCrane(with { name = "Crane", position = craneAt, turn = 180, jib = 3.55 }),
  events.spot {
    name = "CraneSpot", position = { -1.4, 4.2, -10.2 }, size = { 6.4, 5.2, 3.6 },
    center = { 0, 0, 0.6 }, hint = { "Back/CraneSpot" },
    camera = { -0.9, 2.4, 15 }, target = { -0.9, -0.6, -0.4 },
    steps = { events.say(say.crane) },
    children = {
      -- The handle on the cab's side, and the cab with it: one wind sets the crane going.
      events.object {
        name = "Crane", position = { 1.7, -1.4, -0.35 }, size = { 2.6, 2.8, 2.4 },
        hint = { "Back/Crane/Top/Handle" },
        steps = {
          events.colliders { off = { "Back/CraneSpot/Crane" } },
          events.show { show = { "Wound" } },
        },
      },
    },
  },
  react(playroom.drum(with { name = "Drum", position = { 9.6, 0, -9.4 } }),
        events.object { size = { 3.6, 3.6, 3.6 }, center = { 0, 1, 0 }, steps = {
          events.say(say.drum),
          events.shake { target = "Back/Drum/Drum", by = { 0, 0.12, 0 }, position = true,
                         seconds = 0.05, sfx = "sfx_equip_heavy" },
        } }),
  react(playroom.skittles(with { name = "Skittles", position = { 5.8, 0, -9.6 }, count = 5,
                                 spacing = 0.75 }),
        events.object { size = { 4, 3.6, 3.6 }, center = { 0, 0.8, 0 }, steps = {
          events.shake { target = "Back/Skittles/Skittle2", by = { 0, 0, 14 }, seconds = 0.1,
                         sfx = "sfx_button_plastic_light" },
          events.shake { target = "Back/Skittles/Skittle4", by = { 0, 0, -12 }, seconds = 0.08 },
        } }),
  playroom.drawing(with { name = "Kite", wall = "right", along = -7.2, height = 11.5,
                          size = { 3, 2.4 },
                          kind = "kite", tilt = -3 }),
  props.wallLamp(with { wall = "right", along = -1.4, height = 10.4 }),
  props.wallShelf(with { wall = "right", along = -8, height = 7.2, size = { 4.2, 0.2, 1.3 },
    children = {
      playroom.sailboat(with { position = { -1.1, 0.1, 0 }, size = 0.75 }),
      props.blocks(with { colors = toys, position = { 0.9, 0.1, 0 }, count = 2, size = 0.7,
                          seed = 9 }),
    } }),

  props.picture(with { wall = "right", along = -4.4, height = 8.2, size = { 2, 2.4 },
                       motif = "flower", wood = true }),

  -- The left wall: the window with the kite in the sky, the rocking horse, the bookcase.
  props.window(with { wall = "left", along = 6, height = 4.6, size = { 5.4, 8.6 },
                      curtainColor = c.teal, curtainWidth = 1.4,
                      patch = { near = 4, far = 10, shift = -1.2 } }),
  react(playroom.spinningTop(with { name = "SpinningTop", position = { 11.35, 4.6, -4.7 },
                                    size = 0.7 }),
        events.object { size = { 3.6, 3.6, 3.6 }, center = { -0.6, 0.6, 0 }, steps = {
          events.say(say.top),
          events.turn { target = "Back/SpinningTop/Top", by = { 0, 720, 0 }, seconds = 0.8,
                        sfx = "sfx_scroll" },
          events.shake { target = "Back/SpinningTop/Top", by = { 0, 0, 25 }, seconds = 0.15 },
        } }),
  react(playroom.teddy(with { name = "Teddy", position = { 11.3, 4.6, -7.4 }, turn = 90,
                              size = 0.62 }),
        events.object { size = { 3.6, 3.6, 3.6 }, center = { -0.6, 0.9, 0 }, steps = {
          events.say(say.teddy),
          events.shake { target = "Back/Teddy/Bear", by = { 0, 0, 10 }, seconds = 0.12,
                         sfx = "sfx_cloth" },
        } }),
  react(playroom.rockingHorse(with { name = "RockingHorse", position = { 8.4, 0, -0.6 },
                                     turn = 90 }),
        events.object { size = { 3.6, 5.4, 5.4 }, center = { 0, 2.8, 0 }, steps = {
          events.say(say.horse),
          events.shake { target = "Back/RockingHorse/Horse", by = { 0, 0, 8 }, seconds = 0.35,
                         sfx = "sfx_cabinet" },
        } }),
  react(playroom.drawing(with { name = "Drawing", wall = "left", along = -1.2, height = 11,
                                size = { 3, 2.4 }, kind = "house" }),
        events.object { size = { 3.6, 3.6, 1.2 }, center = { 0, 0, -0.6 }, steps = {
          events.say(say.drawing),
          events.shake { target = "Back/Drawing", by = { 0, 0, 3 }, seconds = 0.08,
                         sfx = "sfx_scroll" },
        } }),
  props.bookcase(with { wall = "left", along = -6.5, size = { 5.6, 8, 2.2 }, shelves = 2,
                        cupboardHeight = 2.6, seed = 8 }),
  playroom.sailboat(with { position = { 10.6, 8, 6.5 }, turn = 90, size = 1.0 }),
  props.picture(with { wall = "left", along = -6.5, height = 12.4, size = { 2.6, 2.2 },
                       motif = "moon", wood = true }),

  props.pottedPlant(with { position = { 10.8, 8, 4.4 }, kind = "round", size = 0.5 }),
  playroom.beanbag(with { position = { 7.5, 0, 9.2 }, turn = 30, color = c.tomato }),
}

-- ---- the front half: the toy chest and the train, the puppet theatre and the dolls' tea -------

local front = {
  require("kit.props.kitchen").walls { palette = c },
  props.dressing(with { wall = "left", pattern = "dots", wainscot = 4.6,
                        gaps = { { from = -3.6, to = 3.6, top = 9.2 } } }),
  props.dressing(with { wall = "right", pattern = "dots", wainscot = 4.6,
                        gaps = { { from = -10.2, to = -4.8, top = 8.4 } } }),
  props.bunting(with { name = "Bunting", wall = "right", from = -11, to = 11, height = 17.6,
                          sag = 0.9 }),
  props.bunting(with { name = "LeftBunting", wall = "left", from = -11, to = 11,
                          height = 17.6, sag = 0.9,
                          colors = { c.butter, c.teal, c.tomato, c.cream } }),

  -- The right wall: the dolls' house with Tock on its roof, the toy chest with the
  -- jack-in-the-box on its lid, the train on its track.
  react(playroom.dollsHouse(with { name = "DollsHouse", position = { 7.5, 0, -10.4 },
                                   turn = 180 }),
        events.object { size = { 5, 5.6, 3.6 }, center = { 0, 2.8, -0.6 }, steps = {
          events.say(say.dollsHouse),
          events.shake { target = "Front/DollsHouse/Front", by = { 0, -80, 0 }, seconds = 0.5,
                         sfx = "sfx_cabinet" },
        } }),
  events.object {
    name = "Tock", size = { 3.6, 3.8, 3.6 }, center = { 7.5, 9.9, -10.4 },
    children = { props.tock(with { name = "Owl", position = { 7.5, 8.05, -10.4 }, turn = 150,
                                   perch = "none", look = 25 }) },
    steps = {
      events.shake { target = "Front/Tock/Owl/Owl/Head", by = { 0, 25, 0 }, seconds = 0.18 },
      events.talk(301, "Front/Speaker"),
    },
  },
  { name = "Speaker", position = { 7.5, 12.4, -10.4 } },
  playroom.sunClock(with { wall = "right", along = 0, height = 12.4, radius = 1.4 }),
  props.wallShelf(with { wall = "right", along = 7, height = 8.6, size = { 4.4, 0.2, 1.3 },
    children = {
      playroom.skittles(with { position = { 0, 0.1, 0 }, count = 4, spacing = 0.7 }),
    } }),
  props.picture(with { wall = "right", along = 7, height = 12.6, size = { 2.6, 2.2 },
                       motif = "mountain", wood = true }),
  props.wallLamp(with { wall = "right", along = 3.6, height = 10.4 }),

  playroom.toyChest(with { name = "ToyChest", position = { 0, 0, -10.2 }, turn = 180,
                           inDrawer = {
                             props.goldBag(with { position = { 0.6, 0, 0.2 }, size = 0.75,
                                                  turn = 20 }) } }),
  room.gold { position = { -0.6, 1.2, -8.4 } },
  playroom.teddy(with { name = "Teddy", position = { 1.9, 0, -7.6 }, turn = 200, size = 0.9,
                        bow = c.tomato }),
  {
    name = "Jack",
    children = {
      playroom.jackInTheBox(with { name = "Box", position = { -0.4, 3.55, -10.2 }, turn = 170,
        held = {
          (function()
            local o = events.object {
              name = "Triangle", cursor = "get", size = { 3.6, 3.6, 3.6 },
              center = { 0, 0.2, -0.4 },
              children = { playroom.piece(with { kind = "triangle", size = 1.1,
                                                 position = { 0, 0.25, -0.1 } }) },
              steps = {
                events.colliders { on = { "Front/Jack/JackCharm" } },
                events.get_item(triangle),
              },
            }
            o.components[1].isCollider = false
            return o
          end)(),
        } }),
      events.object {
        name = "Crank", size = { 3.6, 3.6, 3.6 }, center = { -0.4, 4.7, -9.6 },
        hint = { "Front/Jack/Box/Crank" },
        steps = {
          events.colliders { off = { "Front/Jack/Crank" } },
          events.turn { target = "Front/Jack/Box/Crank", by = { 720, 0, 0 }, seconds = 1.2,
                        sfx = "sfx_scroll" },
          events.turn_to { target = "Front/Jack/Box/Lid", to = { 115, 0, 0 }, seconds = 0.12,
                           sfx = "sfx_pulse" },
          events.move { target = "Front/Jack/Box/Jack", by = { 0, 2.5, 0 }, seconds = 0.25,
                        sfx = "sfx_swoosh" },
          events.shake { target = "Front/Jack/Box/Jack", by = { 0, 0, 12 }, seconds = 0.3 },
          events.colliders { on = { "Front/Jack/Box/Jack/Hands/Triangle" } },
          events.say(say.jack),
        },
      },
      (function()
        local o = events.object {
          name = "JackCharm", size = { 3.6, 3.6, 3.6 }, center = { -0.4, 7.2, -9.8 },
          steps = {
            events.shake { target = "Front/Jack/Box/Jack", by = { 0, 0, 14 }, seconds = 0.25,
                           sfx = "sfx_swoosh" },
          },
        }
        o.components[1].isCollider = false
        return o
      end)(),
    },
  },
  {
    name = "Train",
    children = {
      playroom.track(with { position = { -6.8, 0, -7.6 }, length = 5.6, radius = 2.3 }),
      playroom.woodenTrain(with { name = "Engine", position = { -4.6, 0.12, -5.3 }, turn = 0 }),
      (function()
        local o = events.object {
          name = "Circle", cursor = "get", position = { -8.5, 1.55, -5.3 },
          size = { 3.6, 3.6, 3.6 }, center = { 0, 0.3, 0 }, hint = { "Front/Train/Circle" },
          children = { playroom.piece(with { kind = "circle", size = 1.3, depth = 0.36,
                                             position = { 0, 0, 0 }, rotation = { 0, 150, 0 } }) },
          steps = { events.get_item(circle) },
        }
        return o
      end)(),
    },
  },

  -- The left wall: the puppet theatre with the half-made toy beside it, the dolls' tea table,
  -- the blocks, the trumpet on its peg.
  react(playroom.puppetTheatre(with { name = "Theatre", wall = "left", along = 0.4 }),
        events.object { size = { 3.6, 7.6, 5 }, center = { 0, 3.8, -0.9 }, steps = {
          events.say(say.puppet),
          events.shake { target = "Front/Theatre/Owl", by = { 18, 0, 0 }, seconds = 0.15,
                         sfx = "sfx_cloth" },
        } }),
  react(playroom.toyBench(with { name = "ToyBench", wall = "left", along = -4.6, offset = 0.4 }),
        events.object { size = { 3.6, 3.6, 3.6 }, center = { 0, 2.4, -0.4 }, steps = {
          events.say(say.bench),
          events.shake { target = "Front/ToyBench", by = { 0, 3, 0 }, seconds = 0.06,
                         sfx = "sfx_cabinet" },
        } }),
  props.picture(with { wall = "left", along = -4.6, height = 10.4, size = { 2.4, 2.8 },
                       motif = "flower", wood = true }),
  playroom.trumpet(with { name = "Trumpet", wall = "left", along = 4.8, height = 10.2 }),
  props.picture(with { wall = "left", along = -9.6, height = 11.6, size = { 2.2, 2.6 },
                       motif = "sunset", wood = true }),
  props.wallShelf(with { wall = "left", along = 6.4, height = 7, size = { 3.6, 0.2, 1.2 },
    children = {
      playroom.spinningTop(with { position = { -0.9, 0.1, 0 }, size = 0.6 }),
      playroom.ball(with { position = { 0.7, 0.1, 0 }, radius = 0.45,
                           colors = { c.blue, c.butter } }),
    } }),
  props.wallLamp(with { wall = "left", along = -7.2, height = 9.6 }),

  props.blocks(with { colors = toys, position = { 9.6, 0, -8.6 }, count = 5, size = 1.2,
                      seed = 7,
                      layout = { { 0, 0, 0, 10 }, { 1.3, 0, 0.2, -15 }, { 0.6, 1.2, 0.1, 30 },
                                 { -1.3, 0, -0.3, 25 }, { -0.6, 1.2, -0.1, -8 } } }),
  props.table(with { position = { 7.6, 0, 7 }, size = { 4, 2.4, 3 }, cloth = c.cream,
    children = {
      props.teapot(with { position = { -0.9, 2.4, 0.2 }, size = 0.8, color = c.blue, turn = 40 }),
      props.cup(with { position = { 0.4, 2.4, 0.7 }, color = c.cream }),
      props.cup(with { position = { 0.8, 2.4, -0.6 }, color = c.cream }),
    } }),
  props.chair(with { position = { 7.6, 0, 10 }, turn = 180, seat = 1.5, width = 1.7,
                     back = 1.8, cushion = c.tomato }),
  props.chair(with { position = { 4.9, 0, 7 }, turn = 90, seat = 1.5, width = 1.7,
                     back = 1.8, cushion = c.teal }),
}

-- ---- always shown: the floor, the rag rug, the flags and the lists they start -------------------

local shared = {
  playroom.floor { palette = c },
  playroom.ragRug(with { position = { 0, 0, 0 }, radius = 5.2 }),
  playroom.ball(with { position = { -2.4, 0, 2.6 }, radius = 0.75 }),

  -- The crane, once wound, plays from here: no turn can stop it half way.
  { name = "Wound", active = false },
  room.conditions { { when = { "Wound" }, play = "CraneDrop" } },
  events.object {
    name = "CraneDrop",
    steps = {
      events.turn { target = "Back/Crane/Top/Handle", by = { 720, 0, 0 }, seconds = 0.4,
                    sfx = "sfx_scroll" },
      events.turn_to { target = "Back/Crane/Top", to = { 0, -90, 0 }, seconds = 0.8,
                       sfx = "sfx_rolling_rough" },
      events.move { target = "Back/Crane/Top/Hook", by = { 0, -0.8, 0 }, seconds = 0.45,
                    sfx = "sfx_scroll" },
      events.show { show = { seated.square }, hide = { "Back/Crane/Top/Hook/Block" },
                    sfx = "sfx_button_plastic_normal" },
      events.move { target = seated.square, by = { 0, 0, 0.25 }, seconds = 0.2 },
      events.move { target = "Back/Crane/Top/Hook", by = { 0, 0.8, 0 }, seconds = 0.3 },
      events.zoom_out(),
      events.colliders { off = { "Back/CraneSpot", "Back/Sorter/SquareHole" } },
      events.turn { target = "Back/Crane/Top", by = { 0, 90, 0 }, seconds = 0.5 },
    },
  },
  -- The sorter full: the latch lifts, the bell rings, the door swings onto the landing.
  watch.shapes { circle = seated.circle, triangle = seated.triangle, square = seated.square,
                 solved = {
                   events.hold(leafPath .. "/Sorter", 0.5),
                   events.zoom_out(),
                   events.colliders { off = { "Back/Sorter", "Back/ExitDoor" } },
                   events.turn_to { target = leafPath .. "/Latch", to = { 0, 0, 35 },
                                    seconds = 0.2, sfx = "sfx_lever" },
                   events.sway("Back/ExitDoor/Door/Bell", 25, 0.25, "sfx_interactive"),
                   events.say(say.opened),
                   events.turn_to { target = leafPath, to = { 0, -80, 0 }, seconds = 1.1,
                                    sfx = "sfx_door_open" },
                   events.clear(),
                 } },
}

return room.room {
  stage = 3, music = "bgm_2", ambient = { 0.26, 0.32, 0.46 },
  back = back, front = front, shared = shared,
}
