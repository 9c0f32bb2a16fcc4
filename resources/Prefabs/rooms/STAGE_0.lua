-- Entrance hall. The inner door on the right wall is the way on; a red lamp over it and a brass
-- pipe to the keypad beside it say what holds it shut (tap it: it rattles). Turn the room: on
-- the front door behind you hangs a card with four figures and a keypad drawn beside them; zoom
-- into it. Turn back, zoom into the keypad and tap the four figures (any four digits open it):
-- the lamp turns green, the door swings open on a lit passage, and the hall is cleared.
-- Tock sits on the coat rack's hat shelf. The gold is under the bench, behind the boots.
local room = require "kit.room"
local events = require "kit.events"
local props = require "kit.props.all"
local hall = require "kit.props.hall"
local S = require "kit.shape"
local palettes = require "kit.palettes"
local keypad = require("kit.puzzles_keypad").keypad

local c = palettes.hall
local code = "2704"

-- Narration (Dialogue_Normal) and Tock's lines (Dialogue_Event).
local say = {
  locked = 1, frontDoor = 2, mirror = 3, coats = 4, clock = 5, keys = 6, letters = 7,
  barometer = 8, card = 9, window = 10, umbrellas = 11, opened = 12, suitcase = 13,
  flowers = 14, list = 15, plateClock = 16, keyRack = 17,
}
local tockLines = 1

local function with(t)
  t.palette = c
  return t
end

-- ---- the back half: the way on ---------------------------------------------------------------

local exitDoor = events.object({
  wall = "right", along = 1,
  name = "ExitDoor", size = { 6.4, 12.6, 2.4 }, center = { 0, 6.3, -1.2 },
  hint = { "Back/ExitDoor" },
  steps = { events.say(say.locked), events.rattle("Back/ExitDoor/Door/Leaf") },
  children = {
    props.door(with { color = c.accent, hinge = "left", handle = "lever", columns = 2,
                      rowWeights = { 1, 1.6 }, doorway = false }),
    -- The passage beyond the doorway, lit, hidden behind the leaf until it swings.
    hall.passage(with { name = "Beyond", size = { 4.8, 11.6 }, active = false }),
  },
})

-- The way on is a real doorway: the wall is cut behind the exit door's leaf.
local doorway = { from = -1.4, to = 3.4, top = 11.6 }
local back = S.append(hall.walls { palette = c, openings = { right = { doorway } } }, {
  props.dressing(with { wall = "right", pattern = "diamonds", wainscot = 5.2, wallHeight = 19.4,
                        gaps = { { from = -2.4, to = 4.4, top = 12.8 } } }),
  props.dressing(with { wall = "left", pattern = "diamonds", wainscot = 5.2, wallHeight = 19.4,
                        gaps = { { from = 3.3, to = 8.7, bottom = 5.2, top = 14 } } }),

  -- The right wall: the door, its lamp and keypad; the umbrella stand, a picture, lamps.
  exitDoor,
  hall.signalLamp(with { name = "SignalLamp", wall = "right", along = 1, height = 13.7 }),
  hall.conduit(with { wall = "right", points = { { -5, 9.0 }, { -5, 13.7 }, { 0.3, 13.7 } } }),
  -- On the handle's side, left of the door: the keypad's tap area reaches into the room, and
  -- seen from the camera it then falls on the wall beside the door, not on the door.
  keypad {
    kind = 0, wall = "right", along = -5, height = 7.2, hint = { "Back/Keypad" },
    solved = {
      -- A moment to see the figures taken before the camera leaves.
      events.hold("Back/Keypad/Display", 0.7),
      events.zoom_out(),
      events.show { show = { "Back/SignalLamp/Green" }, hide = { "Back/SignalLamp/Red" },
                    sfx = "sfx_beep" },
      events.show { show = { "Back/ExitDoor/Beyond" } },
      events.turn { target = "Back/ExitDoor/Door/Leaf", by = { 0, 105, 0 }, seconds = 1.1,
                    sfx = "sfx_door_open" },
      events.say(say.opened),
      events.clear(),
    },
  },
  props.wallLamp(with { wall = "right", along = -6.6, height = 10.8 }),
  props.wallLamp(with { wall = "right", along = 6.6, height = 10.8 }),
  props.picture(with { wall = "right", along = -9.2, height = 12.2, size = { 2.6, 3.2 },
                       motif = "sunset", wood = true }),
  hall.react(hall.umbrellaStand(with { name = "UmbrellaStand", position = { 9.9, 0, -10.4 } }),
             events.object { steps = {
               events.say(say.umbrellas),
               events.sway("Back/UmbrellaStand/Umbrella1", 6, 0.08, "sfx_equip_normal"),
               events.sway("Back/UmbrellaStand/Cane", -6, 0.08),
             } }),
  props.chair(with { position = { -9.2, 0, -10 }, turn = 200, cushion = c.accent2 }),
  props.picture(with { wall = "right", along = 9.2, height = 12.4, size = { 2.2, 2.6 },
                       motif = "flower" }),

  -- The left wall: the coat rack over the bench, Tock on its shelf; the window by the corner.
  hall.coatRack(with { name = "CoatRack", wall = "left", along = -5.4, height = 10.8, children = {
    hall.react(props.tock(with { name = "Tock", position = { 2.1, 1.95, -0.75 }, perch = "none",
                                 turn = 30, children = {
                                   { name = "Voice", position = { 0, 3.4, 0 } } } }),
               events.object { steps = {
                 events.talk(tockLines, "Back/CoatRack/Tock/Voice"),
                 events.sway("Back/CoatRack/Tock/Owl/Head", 18, 0.15),
                 events.shake { target = "Back/CoatRack/Tock/Owl/LeftWing", by = { 0, 0, 30 },
                                seconds = 0.12 },
               } }),
  } }),
  events.object({
    wall = "left", along = -7.6, height = 8.2, offset = 0.8,
    name = "Coats", size = { 4.4, 5.2, 1.6 },
    steps = { events.say(say.coats), events.sway("Back/CoatRack/Coat1", 5, 0.2, "sfx_cloth") },
  }),
  events.object({
    wall = "left", along = -7.8, height = 13.2, offset = 1.1,
    name = "Hat", size = { 3.6, 3.6, 2 },
    steps = { events.sway("Back/CoatRack/Hat", 12, 0.12, "sfx_cloth") },
  }),
  hall.react(hall.hatBoxes(with { name = "HatBoxes", wall = "left", along = -0.4, offset = 0.4 }),
             events.object { steps = {
               events.move { target = "Back/HatBoxes/Box3/Lid", by = { 0, 0.7, 0 }, back = true,
                             seconds = 0.2, sfx = "sfx_cabinet" },
             } }),
  hall.bench(with { wall = "left", along = -5.4, size = { 7.2, 2.7, 2.2 }, children = {
    hall.boots(with { position = { 1.7, 0.75, 0.05 }, turn = 8 }),
  } }),
  hall.react(props.goldBag(with { name = "Gold", position = { 9.9, 0.75, 6.6 }, turn = 210,
                                  size = 0.85 }),
             { components = { { type = "GoldItem" } } }),
  hall.react(props.window(with { name = "Window", wall = "left", along = 6, height = 5.6,
                                 size = { 5, 7.6 }, curtainLength = 8.8, tap = true,
                                 curtainColor = c.cloth,
                                 patch = { near = 5, far = 11, shift = -1.5 } }),
             events.object { steps = {
               events.say(say.window),
               events.sway("Back/Window/LeftCurtain", 4, 0.25, "sfx_cloth"),
             } }),
  props.wallLamp(with { wall = "left", along = 0.6, height = 10.8 }),
  props.picture(with { wall = "left", along = -9.6, height = 15.4, size = { 2, 2.4 },
                       motif = "moon", wood = true }),
  hall.react(props.plateClock(with { name = "PlateClock", wall = "left", along = 0.6, height = 15.3,
                                     radius = 1, wood = true, time = { 10, 10 }, tap = true }),
             events.object { steps = {
               events.say(say.plateClock),
               events.sway("Back/PlateClock", 4, 0.1, "sfx_interactive"),
             } }),
})

-- ---- the front half: the way in ---------------------------------------------------------------

local frontDoor = events.object({
  wall = "right", along = -1,
  -- The door's lower half: the card pinned over its middle takes the taps there.
  name = "FrontDoor", size = { 6.4, 6, 1.6 }, center = { 0, 3, -0.8 },
  steps = { events.say(say.frontDoor), events.rattle("Front/FrontDoor/Door/Leaf") },
  children = {
    props.door(with { color = c.wood, hinge = "right", handle = "knob", columns = 1,
                      rowWeights = { 1, 1, 1.4 }, children = {
      S.part("Letterbox", S.metal(c.brass), {
        S.box({ 1.5, 0.5, 0.08 }, { 0.3, 3.4, -0.55 }, 0.04),
        S.box({ 1.1, 0.14, 0.06 }, { 0.3, 3.4, -0.6 }, 0.03),
      }),
    } }),
  },
})

local front = S.append(hall.walls { palette = c }, {
  props.dressing(with { wall = "right", pattern = "diamonds", wainscot = 5.2, wallHeight = 19.4,
                        gaps = { { from = -4.4, to = 2.4, top = 15.8 } } }),
  props.dressing(with { wall = "left", pattern = "diamonds", wainscot = 5.2, wallHeight = 19.4,
                        gaps = { { from = 2.4, to = 5.6, top = 14.4 } } }),

  -- The right wall: the front door under its fanlight, the card on it, the mat and the letters.
  frontDoor,
  hall.fanlight(with { wall = "right", along = -1, height = 12.75, width = 5.6 }),
  events.spot {
    name = "Card", position = { 1, 7.6, -11.35 }, rotation = { 0, 180, 0 },
    size = { 4.4, 3.6, 3.6 }, center = { 0, 0, -1.8 }, hint = { "Front/Card" },
    camera = { 0, 0, -11.5 }, target = { 0, 0, 0 },
    steps = { events.say(say.card) },
    children = { hall.codeCard(with { code = code, position = { 0, 0, 0 } }) },
  },
  props.doormat(with { position = { 1, 0, -9.9 }, size = { 4.6, 2.6 } }),
  hall.react(hall.letters(with { name = "Letters", position = { 0.4, 0.12, -9.6 } }),
             events.object { size = { 3.6, 1.6, 3.6 }, steps = { events.say(say.letters) } }),
  hall.react(hall.keyRack(with { name = "KeyRack", wall = "right", along = 4.6, height = 9 }),
             events.object { size = { 3.6, 3.6, 1.6 }, center = { 0, 0, -0.8 },
                             steps = { events.say(say.keyRack) } }),
  hall.react(hall.barometer(with { name = "Barometer", wall = "right", along = -6.4,
                                   height = 7.6 }),
             events.object { steps = {
               events.say(say.barometer),
               events.sway("Front/Barometer/Needle", 14, 0.12, "sfx_interactive"),
             } }),
  props.wallLamp(with { wall = "right", along = 7.4, height = 10.6 }),
  props.picture(with { wall = "right", along = 9.6, height = 13.2, size = { 2, 2.4 },
                       motif = "sunset" }),
  props.picture(with { wall = "right", along = 9.6, height = 9.8, size = { 2, 2.4 },
                       motif = "flower" }),
  props.pottedPlant(with { position = { 10, 0, -10 }, kind = "leafy", size = 1.4, seed = 7 }),
  hall.react(hall.suitcase(with { name = "Suitcase", wall = "right", along = 6.6, offset = 0.4,
                                  turn = 12 }),
             events.object { steps = {
               events.say(say.suitcase),
               events.shake { target = "Front/Suitcase", by = { 0, 0, 3 }, seconds = 0.1,
                              sfx = "sfx_equip_heavy" },
             } }),

  -- The left wall: the hall table under the mirror, the bowl of keys; the longcase clock.
  props.table(with { wall = "left", along = -5.2, size = { 8.4, 4.6, 2.6 }, cloth = c.cream,
                     children = {
    hall.react(hall.keyBowl(with { name = "KeyBowl", position = { -1.6, 4.6, -0.1 } }),
               -- The bowl's tap area leans away from the list beside it, which has its own.
               events.object { size = { 3.6, 3.6, 3.6 }, center = { 0.6, 0.4, -0.6 }, steps = {
                 events.say(say.keys),
                 events.shake { target = "Front/Table/KeyBowl/Keys", by = { 0, 0.12, 0 },
                                position = true, seconds = 0.05, sfx = "sfx_equip_normal" },
               } }),
    props.tableLamp(with { position = { 2.7, 4.6, 0.3 } }),
    props.vase(with { position = { 0.9, 4.6, 0.5 }, size = 1.5, shape = 2, color = c.accent }),
    events.object {
      name = "List", position = { -3.3, 4.62, -0.2 }, size = { 3.6, 3, 3.6 },
      center = { -1.3, 0.4, -0.4 },
      steps = { events.say(say.list),
                events.sway("Front/Table/List/Papers", 4, 0.1, "sfx_scroll") },
      children = { props.papers(with { name = "Papers", count = 2, turn = -10 }) },
    },
  } }),
  hall.react(hall.mirror(with { name = "Mirror", wall = "left", along = -5.2, height = 11,
                                size = { 3.6, 4.8 } }),
             events.object { steps = { events.say(say.mirror) } }),
  hall.react(hall.longcaseClock(with { name = "Clock", wall = "left", along = 4,
                                       time = { 10, 10 } }),
             events.object { steps = {
               events.say(say.clock),
               events.sway("Front/Clock/Pendulum", 10, 0.3, "sfx_interactive"),
             } }),
  props.picture(with { wall = "left", along = 9, height = 12, size = { 2.2, 2.8 },
                       motif = "moon" }),
  props.picture(with { wall = "left", along = -8.8, height = 11.6, size = { 1.7, 2.1 },
                       motif = "flower", wood = true }),
  props.picture(with { wall = "left", along = -1.6, height = 11.6, size = { 1.7, 2.1 },
                       motif = "diamond", wood = true }),
})

return room.room {
  stage = 0, music = "bgm_1",
  back = back,
  front = front,
  shared = {
    hall.floor { palette = c },
    -- A runner from door to door, and the round table on it with the flowers.
    hall.runner(with { position = { -1, 0, 0 }, size = { 5.2, 17 }, outer = c.accent,
                       inner = c.cloth, motif = c.cream }),
    events.object {
      name = "RoundTable", position = { -1, 0, -2.2 }, size = { 4.4, 6, 4.4 }, center = { 0, 3, 0 },
      steps = { events.say(say.flowers), events.sway("RoundTable/Table/Bouquet", 6, 0.12) },
      children = {
        props.sideTable(with { name = "Table", size = { 4.4, 3.6, 4.4 }, children = {
          hall.bouquet(with { position = { 0, 3.6, 0 }, size = 1.4 }),
        } }),
      },
    },
  },
}
