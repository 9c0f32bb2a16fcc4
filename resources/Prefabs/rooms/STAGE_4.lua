-- Study. Tock drops the key he wears (back) -> it opens the desk's top drawer (front) -> her
-- pocket watch, lifted close and turned over, has four figures under her mark on its back ->
-- they open the keypad by the door (back), which carries the same mark -> the door opens on the
-- stair to the clock room. Tock's key 401. Tock stands on top of the bookcase (back); the gold
-- hides behind the books fallen on the floor by the armchair (back).
local room = require "kit.room"
local events = require "kit.events"
local props = require "kit.props.all"
local hall = require "kit.props.hall"
local study = require "kit.props.study"
local marks = require "kit.props.marks"
local S = require "kit.shape"
local fx = require "kit.fx"
local keypad = require("kit.puzzles_keypad").keypad

local c = study.palette
local key = 401
local code = "3816"

-- Narration (Dialogue_Normal) and Tock's lines (Dialogue_Event).
local say = {
  door = 401, drawer = 402, shawl = 403, globe = 404, armchair = 405, telescope = 406,
  hourglass = 407, basket = 408, watch = 409, cabinet = 410, opened = 411, drawerOpens = 412,
  chest = 413, keyTaken = 414, plateClock = 415, barometer = 416, map = 417, moon = 418,
  sunset = 419, plants = 420, floorLamp = 421, lamps = 422, redLamp = 423, bookcase = 424,
  sideTable = 425, rug = 426, footstool = 427, inkwell = 428, papers = 429, gears = 430,
  candle = 431, window = 432, chair = 433, mapRolls = 434, mapChest = 435, certificate = 436,
  wallClock = 437, deskLamp = 438, diamond = 439,
}
local tockKey, tockAfter = 401, 402

local function with(t)
  t = S.merge({}, t)
  t.palette = c
  return t
end

local react = hall.react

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

-- ---- the back half: the door and the bookcase wall --------------------------------------------

local doorAlong = 5
local exitDoor = events.object({
  wall = "right", along = doorAlong,
  -- Shallow, so that its tap area does not reach over the keypad beside it.
  name = "ExitDoor", size = { 5.6, 12.6, 1.0 }, center = { 0, 6.3, -0.5 },
  hint = { "Back/ExitDoor" },
  steps = { events.say(say.door), events.rattle("Back/ExitDoor/Door/Leaf") },
  children = {
    props.door(with { color = c.woodDark, frameColor = c.wood, hinge = "right", handle = "knob",
                      columns = 2, rowWeights = { 1, 1.4, 0.8 }, doorway = false }),
    -- The landing beyond: the foot of the stair up to the clock room, hidden till it opens.
    hall.passage(with { name = "Beyond", size = { 4.8, 11.6 }, active = false }),
  },
})

local function keypadWithMark()
  local pad = keypad {
    kind = 4, wall = "right", along = 0.4, height = 7.4, answer = code,
    hint = { "Back/Keypad" },
    solved = {
      events.hold("Back/Keypad/Display", 0.7),
      events.zoom_out(),
      events.show { show = { "Back/SignalLamp/Green" }, hide = { "Back/SignalLamp/Red" },
                    sfx = "sfx_beep" },
      events.show { show = { "Back/ExitDoor/Beyond" } },
      events.turn { target = "Back/ExitDoor/Door/Leaf", by = { 0, -100, 0 }, seconds = 1.1,
                    sfx = "sfx_door_open" },
      events.say(say.opened),
      events.clear(),
    },
  }
  -- Her mark stamped at the plate's foot, between the lower screws: the watch's back has it too.
  pad.children[#pad.children + 1] = marks.makersMark(with {
    name = "Mark", position = { 0, -1.6, -0.245 }, size = 0.21, engraved = true,
    ink = "#5A3E1A" })
  return pad
end

local doorway = { from = doorAlong - 2.4, to = doorAlong + 2.4, top = 11.6 }

-- Tock on the bookcase's top, the key on its ribbon round his neck; once he has shaken it off,
-- a second tap area (TockAfter) takes his place, and the key lies on the floor at the bookcase's
-- foot, in the open and the lamp's light.
local bookcaseAlong = 3.4
local tockAt = { 10.3, 13.7, -5.5 }
local tockTurn = 118
local keyNeck = { 9.45, 14.72, -5.5 }
local keyLanding = { 7.2, 0.08, -4.6 }

local function tockObject(name, steps, on)
  local o = events.object {
    name = name, position = { tockAt[1] - 0.3, tockAt[2], tockAt[3] }, size = { 3.6, 4, 3.6 },
    center = { 0, 2, 0 }, steps = steps, hint = on and { "Back/Owl" } or nil,
  }
  o.components[1].isCollider = on
  return o
end

local back = S.append(hall.walls { palette = c, openings = { right = { doorway } } }, {
  props.dressing(with { wall = "right", pattern = "fleur", wainscot = 4.8, wallHeight = 19.4,
                        gaps = { { from = doorAlong - 3.4, to = doorAlong + 3.4, top = 12.8 } } }),
  props.dressing(with { wall = "left", pattern = "fleur", wainscot = 4.8, wallHeight = 19.4 }),

  -- The right wall: the door, its lamp and the keypad; the plate clock over it, the barometer
  -- and her map; the coat stand with her shawl.
  exitDoor,
  hall.signalLamp(with { name = "SignalLamp", wall = "right", along = doorAlong, height = 13.5 }),
  charm({ name = "RedLampTap", wall = "right", along = doorAlong, height = 13.5,
          size = { 3.6, 2.6, 1.2 }, center = { 0, 0, -0.6 } }, say.redLamp),
  keypadWithMark(),
  speaks(props.plateClock(with { wall = "right", along = doorAlong, height = 16.4, radius = 1.15,
                                 wood = true, time = { 10, 10 }, figures = "digits",
                                 tap = true }), say.plateClock),
  speaks(props.wallLamp(with { wall = "right", along = -2.4, height = 10.8 }), say.lamps),
  speaks(hall.barometer(with { name = "Barometer", wall = "right", along = -5.6, height = 8.4 }),
         say.barometer, { events.sway("Back/Barometer/Needle", 16, 0.14, "sfx_interactive") }),
  speaks(props.picture(with { wall = "right", along = -6.2, height = 14.2, size = { 3.6, 2.8 },
                              motif = "mountain", wood = true, tap = true }), say.map),
  speaks(props.picture(with { wall = "right", along = -9.8, height = 11.2, size = { 1.8, 2.3 },
                              motif = "moon", tap = true }), say.moon),
  react(study.coatStand(with { name = "CoatStand", position = { -10.3, 0, -9.9 }, turn = 140 }),
        events.object { size = { 3.6, 10.5, 3.6 }, center = { 0, 5.6, 0 }, steps = {
          events.say(say.shawl),
          events.sway("Back/CoatStand/Shawl", 6, 0.2, "sfx_cloth"),
        } }),

  -- The left wall: the tall bookcase with Tock on top; the reading corner with its armchair, lamp
  -- and side table; the globe in the corner; the books on the floor.
  speaks(props.bookcase(with { name = "Bookcase", wall = "left", along = bookcaseAlong, seed = 4,
                               keep = { [4] = { { 1.1, 3.1 } } } }), say.bookcase),
  props.pottedPlant(with { position = { 10.5, 13.7, -0.2 }, kind = "trailing", size = 0.9,
                           spill = { toward = 270, reach = 0.9, drop = 4 }, seed = 3 }),
  props.bookStack(with { position = { 10.2, 13.7, -2.4 }, count = 2, seed = 8 }),
  (function()
    local owl = props.tock(with { name = "Owl", position = tockAt, turn = tockTurn,
                                  perch = "none", children = {
      { name = "Voice", position = { 0, 3.6, 0 } },
      study.neckKey(with { name = "NeckKey", size = 0.85 }),
    } })
    -- Its own tap area goes: the two event objects below take the taps.
    for i = #owl.components, 1, -1 do
      if owl.components[i].type == "BoxCollider" then table.remove(owl.components, i) end
    end
    return owl
  end)(),
  tockObject("Tock", {
    events.talk(tockKey, "Back/Owl/Voice"),
    events.shake { target = "Back/Owl/Owl/Body", by = { 0, 0, 9 }, seconds = 0.08,
                   sfx = "sfx_equip_normal" },
    events.show { show = { "Back/DrawerKey" }, hide = { "Back/Owl/NeckKey" } },
    events.move { target = "Back/DrawerKey", by = { -1.0, 0.5, 0 }, seconds = 0.16 },
    events.move { target = "Back/DrawerKey",
                  by = { keyLanding[1] - keyNeck[1] + 1.0, keyLanding[2] - keyNeck[2] - 0.5,
                         keyLanding[3] - keyNeck[3] }, seconds = 0.5,
                  sfx = "sfx_button_metal_normal" },
    events.move { target = "Back/DrawerKey", by = { 0, 0.5, 0 }, seconds = 0.1, back = true,
                  sfx = "sfx_button_metal_normal" },
    events.colliders { on = { "Back/TockAfter" }, off = { "Back/Tock" } },
  }, true),
  tockObject("TockAfter", {
    events.shake { target = "Back/Owl/Owl/Head", by = { 0, 28, 0 }, seconds = 0.16 },
    events.talk(tockAfter, "Back/Owl/Voice"),
  }, false),
  events.object {
    name = "DrawerKey", active = false, cursor = "get", size = { 3.6, 3.6, 3.6 },
    position = keyNeck,
    -- Over the key where it comes to rest: the drop moves the whole object there.
    center = { 0, 0.9, 0 },
    hint = { "Back/DrawerKey" },
    -- Larger than on Tock's neck, on its green ribbon, and glinting on the boards in the open.
    children = {
      study.ribbonKey(with { name = "Model", position = { 0, 0.08, 0 }, turn = 70, size = 2.2 }),
      S.part("Glint", S.glow("#FFF1C2", { 4, 3.2, 1.6 }), {
        S.extrude(S.star(4, 0.9, 0.12, 0.02), 0.02, { 0.6, 0.7, 0.3 }, 0,
                  { rotation = { 0, 45, 0 } }) }),
      { name = "Sparkles", position = { 0, 0.4, 0 },
        components = { fx.sparkles { shape = { kind = "box", size = { 1.6, 0.5, 0.8 },
                                               randomDirection = 1 } } } },
    },
    steps = { events.say(say.keyTaken), events.get_item(key) },
  },
  react(props.floorLamp(with { name = "FloorLamp", position = { 10.2, 0, 7.6 } }),
        events.object { steps = {
          events.say(say.floorLamp),
          events.show { hide = { "Back/FloorLamp/Light", "Back/FloorLamp/Bulb" },
                        sfx = "sfx_button_plastic_light" },
          events.show { show = { "Back/FloorLamp/Light", "Back/FloorLamp/Bulb" }, every = 0.08 },
          events.show { hide = { "Back/FloorLamp/Light", "Back/FloorLamp/Bulb" }, every = 0.06 },
          events.show { show = { "Back/FloorLamp/Light", "Back/FloorLamp/Bulb" }, every = 0.1 },
        } }),
  react(props.armchair(with { name = "Armchair", position = { 6.6, 0, 3.8 }, turn = 115,
                              color = c.accent2, cushion = c.wainscot, motif = c.cream }),
        events.object { steps = {
          events.say(say.armchair),
          events.shake { target = "Back/Armchair/Cushion", by = { 0, 0.1, 0 }, position = true,
                         seconds = 0.08, sfx = "sfx_cloth" },
        } }),
  events.object {
    name = "SideTable", position = { 4.4, 0, 9.0 }, size = { 3.6, 4.4, 3.6 }, center = { 0, 2, 0 },
    steps = { events.say(say.sideTable),
              events.turn { target = "Back/SideTable/Table/Book/Leaf", by = { 0, 0, 164 },
                            seconds = 0.35, sfx = "sfx_scroll" },
              events.turn { target = "Back/SideTable/Table/Book/Leaf", by = { 0, 0, -164 },
                            seconds = 0.01 } },
    children = {
      props.sideTable(with { name = "Table", children = {
        props.cup(with { position = { 0.7, 2.9, 0.6 } }),
        study.openBook(with { name = "Book", position = { -0.4, 2.9, -0.3 }, turn = 100,
                              size = 1.8 }),
      } }),
    },
  },
  react(props.globe(with { name = "Globe", position = { 9.2, 0, -9.6 }, size = 4.6 }),
        events.object { size = { 3.6, 4.8, 3.6 }, center = { 0, 2.4, 0 }, steps = {
          events.say(say.globe),
          events.turn { target = "Back/Globe/Ball", by = { 0, 200, 0 }, seconds = 0.9,
                        sfx = "sfx_rolling_rough" },
        } }),
  -- Books fallen from the stack by the armchair; the bag's corner shows between two of them.
  props.bookStack(with { name = "FloorBooks", position = { 10.0, 0, 10.4 }, count = 4, seed = 5,
                         turn = 20 }),
  props.bookStack(with { position = { 8.3, 0, 11.0 }, count = 1, seed = 2, turn = -35 }),
  props.goldBag(with { position = { 10.9, 0, 11.4 }, turn = 200, size = 0.8 }),
  room.gold { position = { 10.5, 0.6, 11.2 } },
  react(props.pottedPlant(with { name = "Palm", position = { 2.8, 0, -10.4 }, kind = "leafy",
                                 size = 1.1, seed = 11 }),
        events.object { size = { 3.6, 4.4, 3.6 }, center = { 0, 2.2, 0 }, steps = sayThen(
          say.plants, { events.shake { target = "Back/Palm", by = { 0, 0, 4 }, seconds = 0.12,
                                       sfx = "sfx_cloth" } }) }),
  -- Her chest of letters and notebooks, on the open side of the room: it opens on nothing locked.
  react(props.chest(with { name = "Chest", position = { -9.4, 0, 3.6 }, turn = 100 }),
        events.object { size = { 3.8, 3.6, 3.6 }, center = { 0, 1.5, 0 }, steps = {
          events.shake { target = "Back/Chest/Lid", by = { -32, 0, 0 }, seconds = 0.25,
                         sfx = "sfx_cabinet" },
          events.say(say.chest),
        } }),
  speaks(props.picture(with { wall = "left", along = -6.6, height = 12.6, size = { 2.4, 3 },
                              motif = "sunset", wood = true, tap = true }), say.sunset),
  speaks(props.wallLamp(with { wall = "left", along = -2.6, height = 10.8 }), say.lamps),
})

-- ---- the front half: the desk under the window -------------------------------------------------

local deskAlong = 1.6
local deskDepth = 4.6
-- The desk stands in its zoom spot, so that its drawer is a piece of it; the spot is where
-- S.place would stand the desk on the right wall.
local deskSpot = events.spot {
  name = "DeskSpot", position = { -deskAlong, 0, -(12 - 0.35 - deskDepth / 2) },
  rotation = { 0, 180, 0 },
  -- Over the whole desk, reaching out into the room: any tap on the desk looks closer.
  size = { 10.4, 4.2, 5.6 }, center = { 0, 3.4, -1.6 },
  camera = { 2.6, 9.6, -9.6 }, target = { 3.2, 3.6, -3.1 },
  hint = { "Front/DeskSpot/Desk/Drawer1", "Front/DeskSpot/Desk/Drawer1/Watch" },
  children = {
    (function()
      local desk = props.desk(with { name = "Desk", position = { 0, 0, 0 }, children = {
        speaks(props.tableLamp(with { position = { -4.1, 5.2, 0.9 } }), say.deskLamp),
        events.object {
          name = "Inkwell", position = { -2.2, 5.2, 0.7 }, size = { 1.4, 2, 1.4 },
          center = { 0, 0.9, 0 }, steps = { events.say(say.inkwell) },
          children = { study.inkwell(with {}) },
        },
        events.object {
          name = "Papers", position = { -0.8, 5.2, -0.6 }, size = { 2.4, 0.6, 1.8 },
          center = { 0, 0.2, 0 }, steps = { events.say(say.papers) },
          children = { props.papers(with { count = 3, turn = 8 }) },
        },
        events.object {
          name = "Candle", position = { 4.3, 5.2, 1.3 }, size = { 0.9, 2, 0.9 },
          center = { 0, 1, 0 },
          steps = { events.say(say.candle),
                    events.shake { target = "Front/DeskSpot/Desk/Candle/Stick", by = { 0, 0, 5 },
                                   seconds = 0.06, sfx = "sfx_interactive" } },
          children = { props.candle(with { name = "Stick", size = 0.8 }) },
        },
        events.object {
          name = "Hourglass", position = { 3.2, 5.2, 0.9 }, size = { 1.5, 2.4, 1.5 },
          center = { 0, 1.2, 0 },
          steps = { events.say(say.hourglass),
                    events.turn { target = "Front/DeskSpot/Desk/Hourglass/Glass",
                                  by = { 0, 0, 180 }, seconds = 0.5, sfx = "sfx_interactive" } },
          children = { props.hourglass(with { name = "Glass", position = { 0, 0.8, 0 },
                                              size = 1.6, children = {} }) },
        },
        events.object {
          name = "Gears", position = { 1.2, 5.2, -0.7 }, size = { 3.6, 3.6, 3.6 },
          center = { -0.4, 0.6, 0 },
          steps = {
            events.say(say.gears),
            events.shake { target = "Front/DeskSpot/Desk/Gears/Big", by = { 0.25, 0, 0 },
                           position = true, seconds = 0.12, sfx = "sfx_rolling_rough" },
            events.shake { target = "Front/DeskSpot/Desk/Gears/Small", by = { -0.2, 0, 0.1 },
                           position = true, seconds = 0.1 },
          },
          children = {
            props.gear(with { name = "Big", position = { 0, 0, 0 }, radius = 0.55, teeth = 12,
                              spokes = 4 }),
            props.gear(with { name = "Small", position = { -0.9, 0, 0.3 }, radius = 0.34,
                              teeth = 9 }),
          },
        },
      } })
      -- The top drawer: locked till Tock's key turns in it; it slides out on the watch.
      local drawer
      for _, child in ipairs(desk.children) do
        if child.name == "Drawer1" then drawer = child end
      end
      local watch = events.object {
        name = "Watch", position = { 0.2, -0.24, 1.3 }, rotation = { 90, 0, 15 },
        size = { 1.8, 2.2, 0.6 }, center = { 0, 0.2, 0 }, cursor = "zoom",
        hint = { "Front/DeskSpot/Desk/Drawer1/Watch" },
        steps = { events.view("Front/DeskSpot/Desk/Drawer1/Watch/Model", 5.6),
                  events.say(say.watch) },
        children = { study.pocketWatch(with { name = "Model", code = code, radius = 0.7 }) },
      }
      watch.components[1].isCollider = false
      -- A keyhole over the pull, with a bow of the green ribbon Tock's key hangs on: the one
      -- lock in the room his key could fit.
      drawer.children[#drawer.children + 1] = S.node("Keyhole", { children = {
        S.part("Plate", S.metal(c.brass, 0.7), {
          S.cylinder(0.2, 0.05, { 0, 0.46, -0.05 }, 0.015, { rotation = { 90, 0, 0 } }) }),
        S.part("Hole", S.paint("#1A120D", 0.1), {
          S.cylinder(0.06, 0.03, { 0, 0.5, -0.08 }, 0.01, { rotation = { 90, 0, 0 } }),
          S.box({ 0.05, 0.12, 0.03 }, { 0, 0.42, -0.08 }, 0.01) }),
        S.part("Bow", S.cloth(c.ribbon), {
          S.torus(0.13, 0.035, { -0.16, 0.7, -0.08 }, { rotation = { 90, 0, 30 },
                                                       scale = { 1.4, 1, 1 } }),
          S.torus(0.13, 0.035, { 0.16, 0.7, -0.08 }, { rotation = { 90, 0, -30 },
                                                      scale = { 1.4, 1, 1 } }),
          S.sphere(0.07, { 0, 0.7, -0.09 }),
        }),
      } })
      react(drawer, events.object {
        wants = { key }, hint = { "Front/DeskSpot/Desk/Drawer1" },
        steps = {
          events.colliders { on = { "Front/DeskSpot/Desk/Drawer1/Watch" },
                             off = { "Front/DeskSpot/Desk/Drawer1" } },
          events.move { target = "Front/DeskSpot/Desk/Drawer1", by = { 0, 0, -2.3 },
                        seconds = 0.5, sfx = "sfx_drawer" },
          events.say(say.drawerOpens),
        },
        missing = { events.say(say.drawer),
                    events.shake { target = "Front/DeskSpot/Desk/Drawer1", by = { 0, 0, -0.08 },
                                   position = true, seconds = 0.05, sfx = "sfx_locked" } },
        children = { watch },
      })
      return desk
    end)(),
  },
}

local front = S.append(hall.walls { palette = c }, {
  props.dressing(with { wall = "right", pattern = "fleur", wainscot = 4.8, wallHeight = 19.4,
                        gaps = { { from = deskAlong - 3, to = deskAlong + 3, bottom = 5.6,
                                   top = 15 } } }),
  props.dressing(with { wall = "left", pattern = "fleur", wainscot = 4.8, wallHeight = 19.4 }),

  -- The right wall: the desk under the window with red curtains; the telescope by it, the
  -- wastepaper basket, the chair.
  deskSpot,
  props.window(with { name = "Window", wall = "right", along = deskAlong, height = 6.4,
                      size = { 5.4, 8.4 }, curtainColor = c.accent, curtainLength = 10,
                      patch = { near = 6, far = 12, shift = 1.5, lift = 0.2 } }),
  -- The window's upper panes, over the desk's tap area.
  charm({ name = "WindowTap", wall = "right", along = deskAlong, height = 11.6,
          size = { 5.4, 3.8, 1.0 }, center = { 0, 0, -0.5 } }, say.window),
  react(props.chair(with { name = "Chair", position = { 0, 0, -5.9 }, turn = 4,
                           cushion = c.accent }),
        events.object { size = { 3.6, 6, 3.6 }, center = { 0, 3, 0 }, steps = sayThen(
          say.chair, { events.shake { target = "Front/Chair", by = { 0, 6, 0 }, seconds = 0.1,
                                      sfx = "sfx_interactive" } }) }),
  react(study.telescope(with { name = "Telescope", position = { -9.0, 0, -8.8 }, turn = 200 }),
        events.object { steps = {
          events.say(say.telescope),
          events.shake { target = "Front/Telescope/Tube", by = { 7, 0, 0 }, seconds = 0.25,
                         sfx = "sfx_interactive" },
        } }),
  react(study.wastebasket(with { name = "Basket", position = { -8.4, 0, -4.8 }, turn = 30 }),
        events.object { size = { 3.6, 3.6, 3.6 }, center = { 0.8, 1.2, -0.2 }, steps = {
          events.say(say.basket),
          events.shake { target = "Front/Basket/Crumpled", by = { 0, 0.15, 0 }, position = true,
                         seconds = 0.08, sfx = "sfx_scroll" },
        } }),
  react(study.mapRolls(with { name = "MapRolls", position = { -9.8, 0, 1.8 } }),
        events.object { size = { 3.6, 4.4, 3.6 }, center = { 0, 2.2, 0 }, steps = sayThen(
          say.mapRolls, { events.shake { target = "Front/MapRolls", by = { 0, 0, 5 },
                                         seconds = 0.1, sfx = "sfx_scroll" } }) }),
  speaks(props.picture(with { wall = "right", along = -8.6, height = 12.4, size = { 2, 2.6 },
                              motif = "moon", wood = true, tap = true }), say.moon),
  speaks(props.picture(with { wall = "right", along = 8.6, height = 13.8, size = { 2.2, 2.2 },
                              motif = "diamond", tap = true }), say.diamond),
  speaks(props.wallLamp(with { wall = "right", along = -5.2, height = 11.2 }), say.lamps),

  -- The left wall: the map chest under her certificate, the instrument cabinet, the wall clock.
  study.mapChest(with { name = "MapChest", wall = "left", along = -6.4 }),
  charm({ name = "MapChestTap", wall = "left", along = -6.4, size = { 6.4, 4.6, 3.2 },
          center = { 0, 2.3, -1.6 } },
        say.mapChest, { events.shake { target = "Front/MapChest/Drawer2", by = { 0, 0, -0.3 },
                                       position = true, seconds = 0.12, sfx = "sfx_drawer" } }),
  props.candle(with { position = { 10.2, 3.8, 4.4 }, size = 0.9 }),
  speaks(props.picture(with { wall = "left", along = -6.4, height = 9.8, size = { 3.4, 2.6 },
                              motif = "diamond", wood = true, tap = true }), say.certificate),
  react(study.instrumentCabinet(with { name = "Cabinet", wall = "left", along = 1.2 }),
        events.object { steps = {
          events.say(say.cabinet),
          events.shake { target = "Front/Cabinet/Instruments", by = { 0, 0, 0.04 }, position = true,
                         seconds = 0.05, sfx = "sfx_button_metal_heavy" },
        } }),
  speaks(props.wallClock(with { name = "WallClock", wall = "left", along = 7.4, height = 13.4,
                                radius = 1.4, time = { 10, 10 } }), say.wallClock,
         { events.sway("Front/WallClock/Pendulum", 6, 0.3) }),
  speaks(props.wallLamp(with { wall = "left", along = -2.6, height = 11.4 }), say.lamps),
  react(props.pottedPlant(with { name = "Fern", position = { 10.3, 0, -10.3 }, kind = "fern",
                                 size = 1.1, seed = 5 }),
        events.object { size = { 3.6, 4.4, 3.6 }, center = { 0, 2.2, 0 }, steps = sayThen(
          say.plants, { events.shake { target = "Front/Fern", by = { 0, 0, 4 }, seconds = 0.12,
                                       sfx = "sfx_cloth" } }) }),
})

-- ---- always shown: the floor and the rug ----------------------------------------------------

local shared = {
  study.floor { palette = c },
  react(props.roundRug(with { position = { 0.4, 0, 0.6 }, radius = 6.4 }),
        events.object { size = { 11, 0.3, 11 }, center = { 0, 0.15, 0 },
                        steps = { events.say(say.rug) } }),
  react(study.footstool(with { name = "Footstool", position = { 3.4, 0, 1.2 }, turn = 25 }),
        events.object { size = { 3.6, 2.2, 3.6 }, center = { 0, 1, 0 }, steps = sayThen(
          say.footstool, { events.shake { target = "Footstool", by = { 0, 8, 0 }, seconds = 0.1,
                                          sfx = "sfx_cloth" } }) }),
}

return room.room {
  stage = 4, music = "bgm_2", ambient = { 0.25, 0.32, 0.48 },
  back = back, front = front, shared = shared,
}
