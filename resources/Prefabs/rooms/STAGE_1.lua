-- Kitchen. Garden door (back) is locked <- its key has rolled far under the range (front), out of
-- reach <- the broom by the door (back) sweeps it out. So: take the broom, select it, use it on
-- the range; take the key, select it, use it on the door; the door opens onto the garden.
-- Each use only frees the next step and raises a flag; the show it starts is played from the
-- shared part, which no turn hides. Broom 101, garden key 102. Tock sits on the dresser (back);
-- the gold bag hides behind the basket of onions left of the chimney (front).
local room = require "kit.room"
local events = require "kit.events"
local props = require "kit.props.all"
local kitchen = require "kit.props.kitchen"
local S = require "kit.shape"

local c = kitchen.palette
local broom, key = 101, 102

-- A touch area that only answers with a line (and gives `shake` a nudge).
local function answers(t)
  return events.object {
    name = t.name, size = t.size or { 3.6, 3.6, 3.6 }, center = t.center,
    steps = {
      events.say(t.say),
      t.shake and events.shake { target = t.shake, by = { 0, 8, 0 }, seconds = 0.08,
                                 sfx = "sfx_interactive" } or nil,
    },
  }
end

-- ---- the back half: the garden door, the sink under the window, the dresser ---------------

local back = {
  kitchen.walls { palette = c },
  props.dressing { palette = c, wall = "left", pattern = "dots", wainscot = 4.4 },
  props.dressing { palette = c, wall = "right", pattern = "dots", wainscot = 4.4,
                   gaps = { { from = 1.2, to = 7.8, top = 13.2 },
                            { from = -8.8, to = -2.2, bottom = 4.8, top = 15.6 } } },

  -- The right wall: the sink under the window, the peg rail, the garden door and the broom.
  kitchen.tiles { palette = c, wall = "right", along = -5.5, height = 5, columns = 8, rows = 2,
                  tile = 0.82 },
  props.window { palette = c, wall = "right", along = -5.5, height = 7.4, size = { 5, 7 },
                 arched = false, curtainWidth = 1.3, curtainLength = 4.2,
                 curtainColor = c.cream, patch = { near = 2.5, far = 7.5, shift = -1.5 } },
  events.object {
    name = "Sink", size = { 6.4, 8.7, 3.6 }, center = { 5.5, 4.35, -10.2 },
    children = { kitchen.sink { palette = c, wall = "right", along = -5.5 } },
    steps = {
      events.say(106),
      events.show { show = { "Back/Sink/Sink/Drop" } },
      events.move { target = "Back/Sink/Sink/Drop", by = { 0, -1.5, 0 }, seconds = 0.35,
                    back = true },
      events.show { hide = { "Back/Sink/Sink/Drop" } },
    },
  },
  props.pottedPlant { palette = c, position = { 3.2, 5, -10.9 }, kind = "round", size = 0.55 },
  props.cup { palette = c, position = { 8.1, 4.85, -10.4 }, color = c.tileBlue },
  kitchen.pegRail { palette = c, wall = "right", along = 0.2, height = 10.6, width = 2.4,
                    pegs = 2 },
  props.plateClock { palette = c, wall = "right", along = 0.2, height = 15.6, radius = 0.9,
                     time = { 4, 50 } },

  events.object {
    -- Shallow, so that the mat before the door is not the door.
    name = "GardenDoor", size = { 6, 12.2, 2.4 }, center = { -4.5, 6.1, -10.8 }, wants = { key },
    hint = { "Back/GardenDoor/Door" },
    children = { kitchen.gardenDoor { palette = c, wall = "right", along = 4.5, name = "Door" } },
    -- The key's use only raises a flag: the opening is played from the shared part, so that
    -- turning the room away in the middle of it cannot stop it half done.
    steps = {
      events.show { show = { "Unlocked" } },
      events.colliders { off = { "Back/GardenDoor" } },
    },
    missing = {
      events.say(101),
      events.shake { target = "Back/GardenDoor/Door/Leaf", by = { 0, 1.2, 0 }, seconds = 0.06,
                     sfx = "sfx_locked" },
    },
  },
  props.doormat { palette = c, position = { -4.5, 0, -9.2 }, size = { 4.6, 2.4 } },
  answers { name = "DoormatTap", center = { -4.5, 0.3, -8.6 }, size = { 4.6, 0.6, 3.0 },
            say = 112 },
  props.wallShelf { palette = c, wall = "right", along = 4.5, height = 15.2,
                    size = { 5.4, 0.2, 1.2 },
    children = {
      props.vase { palette = c, position = { -1.8, 0.1, 0 }, size = 1.3, shape = 1,
                   color = c.tileBlue },
      props.pottedPlant { palette = c, position = { 0.1, 0.1, 0 }, kind = "trailing", size = 0.55,
                          spill = { toward = 0, reach = 0.6, drop = 2.4 } },
      props.vase { palette = c, position = { 1.9, 0.1, 0 }, size = 1.0, shape = 3,
                   color = c.copper },
    } },
  events.object {
    name = "Broom", cursor = "get", size = { 3.6, 8, 3.6 }, center = { -9.7, 4, -10.4 },
    hint = { "Back/Broom/Model" },
    children = { kitchen.broom { palette = c, name = "Model", position = { -9.7, 0, -10.3 },
                                 rotation = { -12, 0, 7 }, size = 9.5 } },
    steps = { events.get_item(broom) },
  },
  -- In front of the broom: its own tap area, so that the boots are not the broom.
  events.object {
    name = "Boots", size = { 3.6, 2.6, 3.6 }, center = { -10.4, 1.3, -7.2 },
    children = { kitchen.boots { palette = c, name = "Pair", position = { -10.4, 0, -7.6 },
                                 turn = 80 } },
    steps = {
      events.say(111),
      events.shake { target = "Back/Boots/Pair", by = { 0, 6, 0 }, seconds = 0.08,
                     sfx = "sfx_cloth" },
    },
  },
  kitchen.wateringCan { palette = c, name = "WateringCan", position = { 0.4, 0, -10.6 },
                        turn = 160 },
  answers { name = "WateringCanTap", center = { 0.4, 1.4, -10.2 }, say = 113,
            shake = "Back/WateringCan" },

  -- The left wall: the dresser with Tock on top, the clock over the jar shelf, herbs drying.
  events.object {
    -- From the floor to the top shelf: a touch on the cupboard below answers too.
    name = "Dresser", size = { 3.6, 14, 8.4 }, center = { 10.4, 7.1, 1.5 },
    children = { kitchen.dresser { palette = c, wall = "left", along = -1.5 } },
    steps = {
      events.say(104),
      events.shake { target = "Back/Dresser/Dresser/Plates", by = { 0, 0, 0.06 }, position = true,
                     seconds = 0.05, sfx = "sfx_cabinet" },
    },
  },
  events.object {
    name = "Tock", size = { 4, 4.8, 4 }, center = { 10.2, 16, 3.4 },
    children = { props.tock { palette = c, name = "Owl", wall = "left", along = -3.4,
                              height = 14.2, offset = 1.1, turn = -20 } },
    steps = {
      events.shake { target = "Back/Tock/Owl/Owl/Head", by = { 0, 25, 0 }, seconds = 0.18 },
      events.talk(101, "Back/Speaker"),
    },
  },
  { name = "Speaker", position = { 10.4, 18.5, 3.4 } },
  props.vase { palette = c, position = { 10.6, 14.2, -1.4 }, size = 1.3, shape = 2,
               color = c.tileBlue },
  props.teapot { palette = c, position = { 10.3, 5.3, -1.2 }, turn = 120, color = c.cream },
  kitchen.bread { palette = c, position = { 10.2, 5.3, 2.6 }, turn = 80, size = 2.4 },
  props.vase { palette = c, position = { 10.8, 5.3, 4.9 }, size = 1.3, shape = 1,
               color = c.accent2 },

  events.object {
    name = "Clock", size = { 3.6, 5.6, 4.2 }, center = { 10.6, 14.4, -7.2 },
    children = { props.wallClock { palette = c, wall = "left", along = 7.2, height = 14.8,
                                   radius = 1.5, gears = false, pendulumLength = 2.2,
                                   time = { 10, 10 }, name = "WallClock" } },
    steps = {
      events.say(105),
      events.shake { target = "Back/Clock/WallClock/Pendulum", by = { 0, 0, 14 },
                     seconds = 0.35, sfx = "sfx_interactive" },
    },
  },
  kitchen.jarShelf { palette = c, wall = "left", along = 7.2, height = 6.4,
                     size = { 4.4, 5.4, 1.3 },
                     seed = 6 },
  kitchen.stool { palette = c, position = { 9.4, 0, -7.4 } },
  props.wallLamp { palette = c, wall = "left", along = 3.9, height = 10.4 },
  kitchen.basket { palette = c, name = "Apples", position = { 10.3, 0, -10.2 }, fill = "apples",
                   size = 0.9 },
  answers { name = "ApplesTap", center = { 10.2, 1.2, -10.0 }, size = { 3.0, 2.6, 3.0 },
            say = 114, shake = "Back/Apples" },

  props.picture { palette = c, wall = "left", along = -9.2, height = 9.4, size = { 2.4, 3 },
                  motif = "flower", wood = true },
  kitchen.pegRail { palette = c, wall = "left", along = -9.2, height = 14.2, width = 3.6, pegs = 3,
                    apron = false },
  kitchen.herbs { palette = c, wall = "left", along = -10.2, height = 14.1, seed = 2, size = 2.4 },
  kitchen.herbs { palette = c, wall = "left", along = -8.2, height = 14.1, seed = 5, size = 2,
                  leaf = "#8BA36A" },
  kitchen.basket { palette = c, name = "Onions", position = { 10.2, 0, 9.6 }, fill = "onions",
                   size = 1.0 },
  answers { name = "OnionsTap", center = { 10.1, 1.2, 9.5 }, size = { 3.0, 2.6, 3.0 },
            say = 115, shake = "Back/Onions" },
}

-- ---- the front half: the range under the chimney breast, pans, the pantry shelves ----------

local front = {
  kitchen.walls { palette = c },
  props.dressing { palette = c, wall = "left", pattern = "dots", wainscot = 4.4,
                   gaps = { { from = -7, to = 3, top = 11.2 } } },
  props.dressing { palette = c, wall = "right", pattern = "dots", wainscot = 4.4,
                   gaps = { { from = 2.3, to = 7.7, bottom = 5, top = 15.6 } } },

  kitchen.chimney { palette = c, wall = "left", along = -2, size = { 10, 11, 1.6 }, opening = 7.6,
                    name = "Chimney" },
  kitchen.range { palette = c, wall = "left", along = -2, name = "Range" },
  events.object {
    name = "UnderRange", size = { 4.8, 3.6, 7 }, center = { 9.7, 1.6, 2 }, wants = { broom },
    hint = { "Front/Range", "Front/Key" },
    children = {
      { name = "Sweep", active = false, position = { 6.4, 0, 2.2 }, children = {
        kitchen.broom { palette = c, name = "Model", rotation = { 0, 0, -62 } } } },
    },
    -- As at the door: the key is free at once, and the sweep plays from the shared part.
    steps = {
      events.colliders { on = { "Front/Key" }, off = { "Front/UnderRange" } },
      events.show { show = { "Swept" } },
    },
    missing = { events.say(102) },
  },
  (function()
    local o = events.object {
      name = "Key", position = { 9.7, 0, 1.8 }, cursor = "get", size = { 3.6, 3.6, 3.6 },
      center = { 0, 1.2, 0 },
      children = {
        kitchen.key { palette = c, name = "Model", position = { 0, 0.12, 0 }, flat = true,
                      turn = 30, size = 3 },
        -- A glint off the bow, facing the room, so that the key shows in the dark under the range.
        S.part("Glint", S.glow("#FFF1C2", { 4, 3.2, 1.6 }), {
          S.extrude(S.star(4, 0.55, 0.09, 0.02), 0.02, { -0.4, 0.45, -0.2 }, 0,
                    { rotation = { 0, -45, 0 } }) }),
      },
      steps = { events.get_item(key) },
    }
    o.components[1].isCollider = false
    return o
  end)(),
  events.object {
    name = "Kettle", size = { 3.6, 3.6, 3.6 }, center = { 10, 6.8, 3.5 },
    children = { kitchen.kettle { palette = c, name = "Model", position = { 10, 5.34, 3.54 },
                                  turn = 90 } },
    steps = {
      events.say(107),
      events.shake { target = "Front/Kettle/Model/Lid", by = { 0, 0.12, 0 }, position = true,
                     seconds = 0.06, sfx = "sfx_button_metal_normal" },
    },
  },

  events.object {
    name = "Pans", size = { 3.6, 5.4, 7.6 }, center = { 10, 14.6, 2 },
    children = { kitchen.panRail { palette = c, wall = "left", along = -2, height = 17.6,
                                   offset = 1.3, width = 7.4, name = "Rail", items = {
                                     { kind = "pan", at = -2.7, radius = 1.15 },
                                     { kind = "spoon", at = -1.2, length = 2.6 },
                                     { kind = "pan", at = 0.1, radius = 0.95 },
                                     { kind = "ladle", at = 1.4, length = 3.2 },
                                     { kind = "pan", at = 2.8, radius = 0.75 },
                                   } } },
    steps = {
      events.shake { target = "Front/Pans/Rail/Hang1", by = { 10, 0, 0 }, seconds = 0.12,
                     sfx = "sfx_button_metal_heavy" },
      events.shake { target = "Front/Pans/Rail/Hang3", by = { -8, 0, 0 }, seconds = 0.1 },
      events.shake { target = "Front/Pans/Rail/Hang5", by = { 8, 0, 0 }, seconds = 0.08 },
    },
  },

  -- The mantel shelf: a clock, candles, tins.
  props.mantelClock { palette = c, position = { 10.9, 11, 0.6 }, turn = 90, width = 1.4,
                      time = { 10, 10 } },
  props.candle { palette = c, position = { 10.9, 11, -1.6 } },
  props.candle { palette = c, position = { 10.9, 11, 5.6 }, size = 0.8 },
  props.vase { palette = c, position = { 11, 11, 4.2 }, size = 1.1, shape = 3, color = c.copper },

  -- Left of the chimney: herbs and onions; right of it: the pans over the flour sack.
  kitchen.pegRail { palette = c, wall = "left", along = -9.6, height = 13.6, width = 3.4, pegs = 3,
                    apron = false },
  kitchen.herbs { palette = c, wall = "left", along = -10.5, height = 13.5, seed = 7, size = 2.4 },
  kitchen.herbs { palette = c, wall = "left", along = -8.7, height = 13.5, seed = 9, size = 2,
                  leaf = "#8BA36A" },
  kitchen.basket { palette = c, position = { 10.1, 0, 9.7 }, fill = "onions", size = 0.95 },
  props.goldBag { palette = c, position = { 11.2, 0, 8.1 }, turn = 200, size = 0.85 },
  room.gold { position = { 11.2, 0.6, 8.1 } },

  props.wallLamp { palette = c, wall = "left", along = 7.6, height = 10.2 },
  props.picture { palette = c, wall = "left", along = 7.6, height = 14.8, size = { 2.6, 2.2 },
                  motif = "sunset", wood = true },
  events.object {
    name = "Sack", size = { 3.6, 4, 3.6 }, center = { 10.2, 2, -8.2 },
    children = { kitchen.sack { palette = c, name = "Flour", position = { 10.2, 0, -8.2 },
                                turn = 20 } },
    steps = {
      events.say(110),
      events.shake { target = "Front/Sack/Flour", by = { 0, 0, 3 }, seconds = 0.08,
                     sfx = "sfx_cloth" },
    },
  },


  -- The right wall: the pantry cupboard and its shelves of jars, the window with herb pots, the
  -- kitchen clock.
  props.cabinet { palette = c, wall = "right", along = -5.2, size = { 6.4, 4.8, 2.8 }, drawers = 2,
                  pullKind = "knob", name = "Cupboard",
    children = {
      kitchen.bread { palette = c, position = { -1.4, 4.8, -0.1 }, turn = 10 },
      props.vase { palette = c, position = { 1.9, 4.8, 0.3 }, size = 1.5, shape = 1,
                   color = c.cream },
    } },
  kitchen.jarShelf { palette = c, wall = "right", along = -5.2, height = 7.6,
                     size = { 6, 7.2, 1.4 },
                     seed = 11 },
  props.window { palette = c, wall = "right", along = 5, height = 5.6, size = { 5, 8.4 },
                 curtainColor = c.cream, curtainWidth = 1.4,
                 patch = { near = 6, far = 13, shift = 2 } },
  props.pottedPlant { palette = c, position = { -3.9, 5.6, -11.3 }, kind = "fern", size = 0.5 },
  props.pottedPlant { palette = c, position = { -5.1, 5.6, -11.3 }, kind = "round", size = 0.45 },
  props.pottedPlant { palette = c, position = { -6.2, 5.6, -11.3 }, kind = "leafy", size = 0.45 },
  props.wallClock { palette = c, wall = "right", along = 10, height = 13, radius = 1.3,
                    gears = false, pendulum = false, time = { 10, 10 } },
  props.picture { palette = c, wall = "right", along = 10, height = 8.6, size = { 2.2, 2.8 },
                  motif = "mountain", wood = true },
}

-- ---- always shown: the floor, the table in the middle ---------------------------------------

local shared = {
  kitchen.tileFloor { palette = c },

  -- What the two uses set going: flags, and the lists they start, which no turn can cut short.
  { name = "Swept", active = false },
  { name = "Unlocked", active = false },
  room.conditions {
    { when = { "Swept" }, play = "SweepOut" },
    { when = { "Unlocked" }, play = "DoorOpens" },
  },
  events.object {
    name = "SweepOut",
    steps = {
      events.show { show = { "Front/UnderRange/Sweep" }, sfx = "sfx_swoosh" },
      events.say(103),
      events.move { target = "Front/UnderRange/Sweep", by = { 2.2, 0, 0 }, seconds = 0.35,
                    back = true, sfx = "sfx_rolling_rough" },
      events.move { target = "Front/Key", by = { -2.6, 0, 0.5 }, seconds = 0.6 },
      events.show { hide = { "Front/UnderRange/Sweep" } },
    },
  },
  events.object {
    name = "DoorOpens",
    steps = {
      events.show { show = { "Back/GardenDoor/Door/Leaf/KeyInLock" }, sfx = "sfx_equip_normal" },
      events.turn { target = "Back/GardenDoor/Door/Leaf/KeyInLock", by = { 0, 0, -90 },
                    seconds = 0.4, sfx = "sfx_door_metal" },
      events.turn_to { target = "Back/GardenDoor/Door/Leaf", to = { 0, 70, 0 }, seconds = 1.1,
                       sfx = "sfx_door_open" },
      events.show { show = { "Back/GardenDoor/Door/Patch" } },
      events.say(109),
      events.clear(),
    },
  },
  props.rug { palette = c, position = { 0, 0, 0 }, size = { 11, 8 }, turn = 90 },
  props.table { palette = c, position = { 0, 0, 0 }, size = { 6.6, 4.6, 4.4 }, cloth = c.cream,
    children = {
      props.teapot { palette = c, position = { -1.8, 4.6, 0.4 }, color = c.tileBlue, turn = 30 },
      props.cup { palette = c, position = { -0.4, 4.6, 1.2 } },
      props.cup { palette = c, position = { 0.6, 4.6, -1.2 } },
      kitchen.basket { palette = c, position = { 1.8, 4.6, 0.3 }, fill = "apples", size = 0.7 },
    } },
  events.object {
    name = "Teacups", size = { 5, 3.6, 3.6 }, center = { 0, 5.4, 0 },
    steps = {
      events.say(108),
      events.shake { target = "Teacups/Cups", by = { 0, 0.12, 0 }, position = true, seconds = 0.05,
                     sfx = "sfx_button_plastic_light" },
    },
    children = { { name = "Cups" } },
  },
  props.chair { palette = c, position = { 0, 0, 3.2 }, cushion = c.accent },
  props.chair { palette = c, position = { 0, 0, -3.2 }, turn = 180, cushion = c.accent },
}

return room.room {
  stage = 1, music = "bgm_1", ambient = { 0.25, 0.32, 0.48 },
  back = back, front = front, shared = shared,
}
