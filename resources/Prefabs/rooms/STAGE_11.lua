-- Chess café. The back door (back) is locked <- its key lies in the drawer of the chess table
-- (middle), which opens when its six figures are pressed down in the order the framed problem's
-- arrows run, from her mark (back) <- the problem is under a cloth until the board is whole <-
-- two figures are missing: the knight in her coat's pocket on the hat stand (front) and the
-- queen in the sugar bowl on the counter (back), under its lid. Both threads open at once.
-- Knight 1101, queen 1102, back-door key 1103. Tock perches on the cake dome's knob (back); the
-- gold bag lies under the cushions at the end of the long bench (back).
local room = require "kit.room"
local events = require "kit.events"
local props = require "kit.props.all"
local cafe = require "kit.props.chesscafe"
local kitchen = require "kit.props.kitchen"
local street = require "kit.props.street"
local seq = require "kit.puzzles_sequence"
local S = require "kit.shape"

local c = cafe.palette

local function kitchenStool(t)
  t.palette, t.color, t.size = c, c.woodDark, 3.2
  return kitchen.stool(t)
end
local knight, queen, key = 1101, 1102, 1103
local say = {
  door = 1101, pocket = 1102, bowl = 1103, square = 1104, problem = 1106, drawer = 1108,
  covered = 1109, opened = 1111, machine = 1112, cake = 1113, clock = 1114, stove = 1115,
  curtain = 1116, window = 1117, bench = 1118, game = 1119, games = 1120, photos = 1121,
  wallClock = 1122, menu = 1123, umbrella = 1124, cups = 1125, entrance = 1126, coat = 1127,
  tins = 1129, trophies = 1130,
}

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

-- A tap that only answers: a line and a little motion.
local function react(t)
  return events.object {
    name = t.name, position = t.position, wall = t.wall, along = t.along, height = t.height,
    size = t.size or { 3.6, 3.6, 3.6 }, center = t.center,
    steps = { t.motion, events.say(t.say) },
  }
end

-- ---- the back half: the counter, the back door, the bench under the problem ---------------

local counterAlong, counterTop = -3.2, 4.4
local bowlX = 1.6
local cakeX = -1.4

local back = {
  cafe.walls { palette = c },
  props.dressing(with { wall = "left", pattern = "diamonds", wainscot = 4.8 }),
  props.dressing(with { wall = "right", pattern = "diamonds", wainscot = 4.8,
                        gaps = { { from = 4.6, to = 10.4, top = 12.6 } } }),

  -- The right wall: the counter and what stands on it, the back door at its far end.
  cafe.counter(with { name = "Counter", wall = "right", along = counterAlong, offset = 0.3,
                      size = { 9.4, counterTop, 2.8 } }),
  cafe.coffeeMachine(with { name = "Machine", position = { 5.6, counterTop, -10.2 },
                            size = 4 }),
  events.object {
    name = "MachineTap", position = { 5.6, counterTop + 1.8, -10 }, size = { 3.6, 4, 3.6 },
    steps = {
      events.show { show = { "Back/Machine/Steam" }, sfx = "sfx_swoosh" },
      events.hold("Back/Machine", 0.5),
      events.show { hide = { "Back/Machine/Steam" } },
      events.say(say.machine),
    },
  },
  cafe.sugarBowl(with { name = "Bowl", position = { bowlX, counterTop, -9.6 }, size = 1.5 }),
  dormant(events.object {
    name = "Queen", position = { bowlX, counterTop + 0.75, -9.6 }, cursor = "get",
    size = { 3.6, 3.6, 3.6 }, hint = { "Back/Queen/Model" },
    children = { S.part("Model", S.paint("#3B2A24", 0.55), seq.figureShapes("queen", 0.55),
                        { rotation = { 0, 30, 62 }, position = { 0.35, 0.05, 0 } }) },
    steps = { events.get_item(queen) },
  }),
  events.object {
    name = "SugarBowl", position = { bowlX, counterTop + 0.8, -9.6 }, size = { 3.6, 3.6, 3.6 },
    hint = { "Back/Bowl" },
    steps = {
      events.turn_to { target = "Back/Bowl/Lid", to = { 115, 0, 0 }, seconds = 0.5,
                       sfx = "sfx_button_plastic_light" },
      events.colliders { on = { "Back/Queen" }, off = { "Back/SugarBowl" } },
      events.say(say.bowl),
    },
  },
  cafe.cakeStand(with { name = "Cake", position = { cakeX, counterTop, -9.8 }, radius = 1.15,
    onDome = {
      events.object {
        name = "Tock", position = { 0, 1.96, 0 }, size = { 3.6, 3.6, 3.6 },
        center = { 0, 1.6, 0 },
        children = { props.tock(with { name = "Owl", perch = "none", turn = 200,
                                       scale = { 0.8, 0.8, 0.8 } }) },
        steps = {
          events.shake { target = "Back/Cake/Dome/Tock/Owl/Owl/Head", by = { 0, 25, 0 },
                         seconds = 0.18 },
          events.talk(1101, "Back/Speaker"),
        },
      },
    } }),
  react { name = "CakeTap", position = { cakeX, counterTop + 0.9, -9.6 }, size = { 3.6, 2.6, 3.6 },
          say = say.cake,
          motion = events.shake { target = "Back/Cake/Dome", by = { 0, 0.45, 0 }, position = true,
                                  seconds = 0.2, sfx = "sfx_button_plastic_light" } },
  { name = "Speaker", position = { cakeX, counterTop + 6.4, -9.8 } },
  cafe.cups(with { position = { -3.6, counterTop, -9.4 }, count = 2, spacing = 0.95 }),
  cafe.cupRail(with { name = "CupRail", wall = "right", along = counterAlong, height = 8.6,
                      width = 7, count = 7 }),
  react { name = "CupsTap", wall = "right", along = counterAlong, height = 8, offset = 1.6,
          size = { 7, 3.6, 2 }, say = say.cups,
          motion = events.sway("Back/CupRail/Cup4", 14, 0.2, "sfx_button_plastic_light") },
  cafe.menuBoard(with { name = "Menu", wall = "right", along = -8.4, height = 10.4,
                        size = { 3.4, 4.4 } }),
  props.wallShelf(with { name = "TinsShelf", wall = "right", along = -2.6, height = 11.2,
                         size = { 5.4, 0.2, 1.4 },
                         children = { cafe.tins(with { position = { 0, 0.1, 0 }, count = 5 }) } }),
  react { name = "TinsTap", wall = "right", along = -2.6, height = 12.1, offset = 0.7,
          size = { 5.4, 3.6, 1.4 }, say = say.tins,
          motion = events.shake { target = "Back/TinsShelf", by = { 0, 0, 1.5 }, seconds = 0.08,
                                  sfx = "sfx_button_metal_normal" } },
  kitchenStool { position = { 3.6, 0, -7.6 } },
  kitchenStool { position = { -0.4, 0, -7.6 } },
  react { name = "MenuTap", wall = "right", along = -8.4, height = 12.6, offset = 0.6,
          size = { 3.6, 4.4, 1.2 }, say = say.menu,
          motion = events.shake { target = "Back/Menu", by = { 0, 0, 3 }, seconds = 0.1,
                                  sfx = "sfx_scroll" } },
  props.wallLamp(with { wall = "right", along = 1.6, height = 12.4 }),
  props.wallLamp(with { wall = "right", along = -5.8, height = 12.4 }),

  events.object {
    name = "ExitDoor", size = { 6, 11.8, 2.4 }, center = { -7.5, 5.9, -10.8 }, wants = { key },
    hint = { "Back/ExitDoor/Door" },
    children = { props.door(with { name = "Door", wall = "right", along = 7.5,
                                   size = { 5.8, 11.8 }, color = c.lacquer, frameColor = c.cream,
                                   handle = "knob", hinge = "left" }) },
    steps = {
      events.show { show = { "Unlocked" } },
      events.colliders { off = { "Back/ExitDoor" } },
    },
    missing = {
      events.say(say.door),
      events.rattle("Back/ExitDoor/Door/Leaf"),
    },
  },
  props.doormat(with { position = { -7.5, 0, -9.3 }, size = { 4.6, 2.4 } }),
  props.pottedPlant(with { position = { -10.6, 0, -10.4 }, kind = "fern", size = 0.9 }),

  -- The left wall: the long bench under the framed problem, photographs of players, the clock.
  cafe.bench(with { name = "Bench", wall = "left", along = -4.2, size = { 9.6, 2.4, 2.2 } }),
  props.goldBag(with { position = { 10.1, 2.55, 8.2 }, turn = 120, size = 0.65 }),
  room.gold { position = { 10.1, 3.0, 8.4 } },
  react { name = "BenchTap", position = { 10, 3.2, 3 }, size = { 3.6, 3.6, 6 }, say = say.bench,
          motion = events.shake { target = "Back/Bench/Cushions", by = { 0, 0.25, 0 },
                                  position = true, seconds = 0.12, sfx = "sfx_cloth" } },
  cafe.problem(with { name = "Problem", wall = "left", along = -4.2, height = 6.2, size = 4.2,
                      stops = { { 1, 1 }, { "pawn", 1, 4 }, { "knight", 3, 6 },
                                { "queen", 5, 5 }, { "rook", 6, 2 }, { "king", 4, 1 },
                                { "bishop", 3, 3 } } }),
  events.object {
    name = "ProblemTap", wall = "left", along = -4.2, height = 8.8, size = { 6.2, 6.4, 1.6 },
    center = { 0, 0, -0.9 }, hint = { "Back/Problem/Cloth" },
    steps = {
      events.shake { target = "Back/Problem/Cloth", by = { 0, 0, 2 }, seconds = 0.1,
                     sfx = "sfx_cloth" },
      events.say(say.covered),
    },
  },
  dormant(events.spot {
    name = "ProblemSpot", wall = "left", along = -4.2, height = 6.2, size = { 6.2, 6.4, 1.6 },
    center = { 0, 2.6, -0.9 }, hint = { "Back/Problem" },
    camera = { 0, 1.6, -12 }, target = { 0, 1.6, 0 },
  }),
  cafe.photo(with { name = "Photo1", wall = "left", along = 3.2, height = 9.2, seed = 1 }),
  cafe.photo(with { name = "Photo2", wall = "left", along = 5.8, height = 9.6, seed = 2,
                    size = { 2.2, 2.8 } }),
  cafe.photo(with { name = "Photo3", wall = "left", along = 8.4, height = 9.2, seed = 3 }),
  react { name = "PhotosTap", wall = "left", along = 5.8, height = 10.8, offset = 0.6,
          size = { 7.6, 3.6, 1.2 }, say = say.photos,
          motion = events.shake { target = "Back/Photo2", by = { 0, 0, 4 }, seconds = 0.1,
                                  sfx = "sfx_interactive" } },
  props.wallClock(with { name = "Clock", wall = "left", along = 5.8, height = 14.8,
                         radius = 1.3, gears = false, pendulum = false, time = { 4, 25 } }),
  react { name = "ClockTap", wall = "left", along = 5.8, height = 14.8, offset = 0.6,
          size = { 3.6, 3.6, 1.2 }, say = say.wallClock,
          motion = events.shake { target = "Back/Clock", by = { 0, 0, 6 }, seconds = 0.1,
                                  sfx = "sfx_interactive" } },
  props.wallLamp(with { wall = "left", along = 0.8, height = 12.2 }),
  props.wallShelf(with { name = "TrophyShelf", wall = "left", along = -9.2, height = 11.6,
                         size = { 3.8, 0.2, 1.3 },
                         children = { cafe.trophies(with { position = { 0, 0.1, 0 } }) } }),
  react { name = "TrophiesTap", wall = "left", along = -9.2, height = 12.6, offset = 0.7,
          size = { 3.8, 3.6, 1.4 }, say = say.trophies,
          motion = events.shake { target = "Back/TrophyShelf", by = { 0, 0, 2 }, seconds = 0.08,
                                  sfx = "sfx_button_metal_normal" } },
  props.floorLamp(with { position = { 10.2, 0, -10.2 } }),
  props.pottedPlant(with { position = { 10.4, 0, -7.6 }, kind = "leafy", size = 1.1 }),
}

-- ---- the front half: the café door and window, the hat stand, tables, games, the stove ------

local standX, standZ = -1.6, -9.6

local front = {
  cafe.walls { palette = c },
  props.dressing(with { wall = "left", pattern = "diamonds", wainscot = 4.8 }),
  props.dressing(with { wall = "right", pattern = "diamonds", wainscot = 4.8,
                        gaps = { { from = -9, to = 0, bottom = 3.6, top = 12.2 },
                                 { from = 3.6, to = 9.4, top = 12.6 } } }),

  -- The right wall: the window on the street with its curtains, the café door, the hat stand.
  street.shopWindow(with { name = "Window", wall = "right", along = -4.5, height = 3.6,
                           size = { 9, 8.6 }, frameColor = c.lacquer, curtainColor = c.cream }),
  react { name = "WindowTap", wall = "right", along = -4.5, height = 9.6, offset = 0.8,
          size = { 8.4, 4.4, 1.6 }, say = say.window,
          motion = events.sway("Front/Sign/Sign", 10, 0.25, "sfx_swoosh") },
  react { name = "CurtainTap", wall = "right", along = -4.5, height = 5.8, offset = 1.2,
          size = { 8.4, 3.6, 1.6 }, say = say.curtain,
          motion = events.shake { target = "Front/Window/Curtain", by = { 0.35, 0, 0 },
                                  position = true, seconds = 0.15, sfx = "sfx_scroll" } },
  props.cabinet(with { wall = "right", along = -4.5, size = { 8.6, 3.4, 1.8 }, drawers = 3,
                       pullKind = "knob", color = c.wood }),
  cafe.knightSign(with { name = "Sign", wall = "right", along = -1.8, height = 17.2,
                         scale = { 1.35, 1.35, 1.35 } }),
  props.door(with { name = "CafeDoor", wall = "right", along = 6.5, size = { 5.8, 12.2 },
                    color = c.baize, frameColor = c.cream, handle = "lever", hinge = "right",
                    columns = 1, rowWeights = { 1.6, 1 } }),
  react { name = "CafeDoorTap", position = { -6.5, 6, -10.8 }, size = { 5.6, 11, 2.4 },
          say = say.entrance, motion = events.rattle("Front/CafeDoor/Leaf") },
  props.doormat(with { position = { -6.5, 0, -9.3 }, size = { 4.6, 2.4 } }),
  -- The stand is turned so that the coat's front, and the pocket with the knight's head peeping
  -- out of it, face the room.
  cafe.hatStand(with { name = "HatStand", position = { standX, 0, standZ }, turn = 135 }),
  events.object {
    name = "Knight", position = { standX - 1.03, 4.85, standZ + 0.39 }, cursor = "get",
    size = { 3.6, 3.6, 3.6 }, hint = { "Front/Knight/Model" },
    children = { S.part("Model", S.paint("#EFE3C8", 0.55), seq.figureShapes("knight", 0.68),
                        { rotation = { 0, 135, -8 } }) },
    steps = {
      events.shake { target = "Front/HatStand/Coat/Pocket/Flap", by = { -50, 0, 0 },
                     seconds = 0.15, sfx = "sfx_cloth" },
      events.say(say.pocket),
      events.get_item(knight),
    },
  },
  react { name = "CoatTap", position = { standX - 0.28, 9.2, standZ + 0.28 },
          size = { 3.6, 3.6, 2 },
          say = say.coat,
          motion = events.sway("Front/HatStand/Coat", 3, 0.2, "sfx_cloth") },
  react { name = "UmbrellaTap", position = { standX - 0.28, 1.8, standZ - 0.71 },
          size = { 3.6, 3.6, 3.6 }, say = say.umbrella,
          motion = events.sway("Front/HatStand/Umbrella", 4, 0.15, "sfx_cloth") },

  -- A table for two before the window, with a chess clock and cups.
  props.sideTable(with { name = "TwoTable", position = { 4.4, 0, -6.6 }, size = { 3.4, 3.6, 3.4 },
                         color = c.wood }),
  cafe.chessClock(with { name = "ChessClock", position = { 4.1, 3.6, -6.6 }, turn = 8,
                         size = 0.9 }),
  cafe.cups(with { position = { 4.9, 3.6, -7.4 }, count = 1 }),
  react { name = "ChessClockTap", position = { 4.2, 4.2, -6.6 }, say = say.clock,
          motion = events.shake { target = "Front/ChessClock/Rocker", by = { 0, 0, -8 },
                                  seconds = 0.08, sfx = "sfx_button_metal_normal" } },
  props.chair(with { position = { 1.6, 0, -6.4 }, turn = 90, color = c.woodDark,
                     cushion = c.baize }),
  props.chair(with { position = { 7.2, 0, -6.8 }, turn = -90, color = c.woodDark,
                     cushion = c.baize }),

  -- The left wall: the shelf of boxed games, the table with a game left half played, the stove.
  cafe.gamesShelf(with { name = "Games", wall = "left", along = 5.6, size = { 7.4, 12.4, 1.8 } }),
  react { name = "GamesTap", wall = "left", along = 5.6, height = 6.4, offset = 1.2,
          size = { 7, 9, 1.8 }, say = say.games,
          motion = events.shake { target = "Front/Games", by = { 0, 0, 1.2 }, seconds = 0.08,
                                  sfx = "sfx_cabinet" } },
  cafe.stove(with { name = "Stove", wall = "left", along = -2.6, size = 4.6, pipe = 16 }),
  react { name = "StoveTap", wall = "left", along = -2.6, height = 3.6, offset = 2.2,
          size = { 3.6, 4.4, 3 }, say = say.stove,
          motion = events.shake { target = "Front/Stove/Door", by = { 0, -25, 0 },
                                  seconds = 0.12, sfx = "sfx_door_metal" } },
  props.table(with { name = "GameTable", position = { 7.4, 0, 7.6 }, size = { 4, 3.8, 4 },
                     color = c.wood }),
  cafe.gameBoard(with { name = "Game", position = { 7.4, 3.8, 7.6 }, turn = 20, size = 2.6 }),
  react { name = "GameTap", position = { 7.4, 4.4, 7.6 }, say = say.game,
          motion = events.shake { target = "Front/Game", by = { 0, 6, 0 }, seconds = 0.08,
                                  sfx = "sfx_button_plastic_light" } },
  props.chair(with { position = { 4.6, 0, 8.2 }, turn = 100, color = c.woodDark,
                     cushion = c.baize }),
  props.wallLamp(with { wall = "left", along = 0.8, height = 12 }),
  props.picture(with { wall = "left", along = -6.8, height = 10.6, size = { 2.6, 3.2 },
                       motif = "diamond" }),
  cafe.photo(with { wall = "left", along = -9.6, height = 10.2, seed = 2, size = { 1.8, 2.4 } }),
  cafe.photo(with { wall = "right", along = 1.6, height = 10.4, seed = 3, size = { 2, 2.6 } }),
  props.wallLamp(with { wall = "right", along = 10.2, height = 12 }),
  props.pottedPlant(with { position = { 10.2, 0, 10.2 }, kind = "leafy", size = 1.1 }),
}

-- ---- always shown: the floor, the chess table in the middle, the flags and their shows ------

local pieces = { "rook", "knight", "bishop", "queen", "king", "pawn" }
local knightPlace, queenPlace = 2, 4

-- An empty place on the plinth: it takes its figure and shows it.
local function emptyPlace(name, place, item, flag)
  return events.object {
    name = name, position = { seq.figureX(place, #pieces), seq.raised + 1, 0 },
    size = { 1.2, 2.4, 1.3 }, wants = { item }, hint = { "Figures/Plates" },
    steps = {
      events.show { show = { "Figures/Figure/F" .. place, flag },
                    sfx = "sfx_button_metal_heavy" },
      events.colliders { off = { "Figures/" .. name } },
    },
    missing = { events.say(say.square) },
  }
end

local shared = {
  cafe.floor { palette = c },
  props.roundRug(with { position = { 0.4, 0, 0.4 }, rings = { { 6.4, c.baizeDark },
                                                            { 5.7, c.cream }, { 5.4, c.baize } },
                        motifRadius = 4.6 }),
  seq.figures {
    name = "Figures", position = { 0.4, 0, 0.4 }, turn = 135, pieces = pieces,
    answer = { 6, 2, 4, 1, 5, 3 }, hidden = { knightPlace, queenPlace }, wood = c.wood,
    hint = { "Figures/Figure" },
    -- High enough to look over the front half's tables, which stand between the plinth and the
    -- zoom when the room is turned.
    camera = { 0, 12.5, -14 },
    drawer = { children = {
      dormant(events.object {
        name = "Key", position = { 0, 0.12, 0 }, cursor = "get", size = { 3.8, 3, 3.8 },
        center = { 0, 0.3, 0 }, hint = { "Figures/Drawer/Key/Model" },
        children = { cafe.key(with { name = "Model", flat = true, size = 1.6, turn = 15 }) },
        steps = { events.get_item(key) },
      }),
    } },
    children = {
      emptyPlace("KnightSquare", knightPlace, knight, "KnightSet"),
      emptyPlace("QueenSquare", queenPlace, queen, "QueenSet"),
    },
    solved = {
      events.hold("Figures", 0.6),
      events.zoom_out(),
      events.colliders { on = { "Figures/Drawer/Key" } },
      events.move { target = "Figures/Drawer", by = { 0, 0, -1.5 }, seconds = 0.6,
                    sfx = "sfx_drawer" },
      events.say(say.drawer),
    },
  },
  -- The players' chairs at the plinth's two ends, facing each other along it.
  props.chair(with { position = { -4.1, 0, -4.1 }, turn = 45, color = c.woodDark,
                     cushion = c.baize }),
  props.chair(with { position = { 4.9, 0, 4.9 }, turn = -135, color = c.woodDark,
                     cushion = c.baize }),

  { name = "KnightSet", active = false },
  { name = "QueenSet", active = false },
  { name = "Unlocked", active = false },
  room.conditions {
    { when = { "KnightSet", "QueenSet" }, play = "Uncover" },
    { when = { "Unlocked" }, play = "DoorOpens" },
  },
  events.object {
    name = "Uncover",
    steps = {
      events.hold("Figures", 0.4),
      events.move { target = "Back/Problem/Cloth", by = { 0, -7.2, 0 }, seconds = 0.8,
                    curve = "InQuad", sfx = "sfx_cloth" },
      events.show { hide = { "Back/Problem/Cloth" } },
      events.colliders { on = { "Back/ProblemSpot" }, off = { "Back/ProblemTap" } },
      events.say(say.problem),
    },
  },
  events.object {
    name = "DoorOpens",
    steps = {
      events.turn_to { target = "Back/ExitDoor/Door/Leaf", to = { 0, 72, 0 }, seconds = 1.1,
                       sfx = "sfx_door_open" },
      events.say(say.opened),
      events.clear(),
    },
  },
}

return room.room {
  stage = 11, music = "bgm_2", ambient = { 0.28, 0.27, 0.3 },
  back = back, front = front, shared = shared,
}
