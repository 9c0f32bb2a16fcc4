-- Bedroom, at night. The door (back) has no knob, only a bare square spindle in its rose <- the
-- knob lies on top of the wardrobe (back), unseen in the dark <- the glowing bead of the bracket
-- lamp's pull cord (front) lights the room. So: pull the cord; the lamps come on and the knob
-- glints on the wardrobe; take it, fit it on the spindle (on the door, or zoomed into its rose);
-- it turns, the latch clicks and the door opens on the landing stair.
-- The pull and the fitting only raise flags (LightsOn, KnobOn): the shows they start play from the
-- shared part, which no turn hides. Glass knob 201. Tock perches on the bed's foot post (back);
-- the gold bag is tucked under the foot of the bed, beside the slippers.
local room = require "kit.room"
local events = require "kit.events"
local props = require "kit.props.all"
local hall = require "kit.props.hall"
local bedroom = require "kit.props.bedroom"
local S = require "kit.shape"

local c = bedroom.palette
local knob = 201

-- Narration (Dialogue_Normal) and Tock's lines (Dialogue_Event).
local say = {
  noKnob = 201, lit = 202, tooDark = 203, bed = 204, alarm = 205, suitcase = 206, mirror = 207,
  window = 208, jewels = 209, fire = 210, opened = 211, bright = 212, slippers = 213,
  dresses = 215, noBulb = 216, wardrobeDark = 217,
}
local tockLines = 201

local function with(t)
  t.palette = c
  return t
end

-- Moonlight: a cool light in the glass and its panes thrown on the floor, in both halves.
local moon = { lightColor = { 0.42, 0.55, 1 }, intensity = 11, sun = "#EEE9D2" }
local function moonPatch(near, far, shift)
  return { near = near, far = far, shift = shift, color = { 0.1, 0.13, 0.25 } }
end

-- The parts a lamp built dark shows to come on, and the unlit shade it hides.
local function lampOn(path, list, off)
  S.append(list, { path .. "/Light", path .. "/Bulb", path .. "/LitShade" })
  off[#off + 1] = path .. "/Shade"
end

-- Tock, his eyes catching the moon: a faint ring of light round each, hidden with the lamps.
local function moonEyes(tock)
  for _, owl in ipairs(tock.children) do
    for _, part in ipairs(owl.children or {}) do
      if part.name == "Head" then
        local rings = {}
        for _, side in ipairs({ -1, 1 }) do
          rings[#rings + 1] = S.torus(0.35, 0.045, { side * 0.34, 2.02, -0.77 },
                                      { rotation = { 90, -side * 24, 0 } })
        end
        part.children[#part.children + 1] = S.part("EyeGlow", S.glow(c.luminous,
                                                                     { 0.5, 0.7, 0.9 }), rings)
      end
    end
  end
  return tock
end

-- A prop without its own tap area, where an object round it takes the taps and a zoom beside
-- it must reach past it.
local function untapped(prop)
  local kept = {}
  for _, component in ipairs(prop.components) do
    if component.type ~= "BoxCollider" then kept[#kept + 1] = component end
  end
  prop.components = kept
  return prop
end

-- ---- the back half: the door and the bed wall ------------------------------------------------

local doorAlong = 5
local doorway = { from = doorAlong - 2.45, to = doorAlong + 2.45, top = 11.6 }

local exitDoor = events.object({
  wall = "right", along = doorAlong,
  name = "ExitDoor", size = { 6, 12.2, 1.4 }, center = { 0, 6.1, -0.7 }, wants = { knob },
  hint = { "Back/ExitDoor/Door/Leaf/Handle" },
  -- The knob's fitting only raises a flag: the door opens from the shared part.
  steps = {
    events.show { show = { "KnobOn" } },
    events.colliders { off = { "Back/ExitDoor", "Back/Spindle" } },
  },
  missing = { events.say(say.noKnob), events.rattle("Back/ExitDoor/Door/Leaf") },
  children = {
    props.door(with { color = c.wood, hinge = "left", handle = "spindle", columns = 2,
                      rowWeights = { 1, 1.6 }, doorway = false }),
    hall.passage(with { name = "Beyond", size = { 4.8, 11.6 }, active = false }),
  },
})

-- The rose and its bare spindle, close: the knob fits here too. A tap on the door near its handle
-- zooms in here; one anywhere else rattles the door.
local spindle = events.spot {
  name = "Spindle", position = { -doorAlong - 1.9, 5.55, -11.45 }, rotation = { 0, 180, 0 },
  size = { 3.6, 3.6, 2.6 }, center = { 0, 0, -1.3 }, hint = { "Back/Spindle" },
  -- Nearly square on, so that the stub's square end shows.
  camera = { 0.8, 1.0, -4.8 }, target = { 0, -0.1, 0 },
  children = {
    events.object {
      -- Out in front of the door's own tap area, which would take the tap otherwise.
      name = "Stub", size = { 1.6, 1.6, 1.4 }, center = { 0, 0, -1.1 }, wants = { knob },
      steps = {
        events.show { show = { "KnobOn" } },
        events.colliders { off = { "Back/ExitDoor", "Back/Spindle/Stub" } },
      },
      missing = { events.say(say.noKnob), events.rattle("Back/ExitDoor/Door/Leaf") },
    },
  },
}

local back = S.append(hall.walls { palette = c, openings = { right = { doorway } } }, {
  props.dressing(with { wall = "right", pattern = "fleur", wainscot = 4.4,
                        gaps = { { from = doorAlong - 3.4, to = doorAlong + 3.4, top = 12.8 },
                                 { from = -8, to = -2.6, bottom = 4.9, top = 12.6 } } }),
  props.dressing(with { wall = "left", pattern = "fleur", wainscot = 4.4 }),

  -- The right wall: the window with the moon, the door in its light, a mirror, the scarf.
  hall.react(props.window(with {
    name = "Window", wall = "right", along = -5.3, height = 5.4, size = { 4.6, 7 },
    curtainColor = c.velvet, curtainWidth = 1.4, curtainLength = 8.6, tap = true,
    lightColor = moon.lightColor, intensity = moon.intensity, sun = moon.sun,
    patch = moonPatch(2.2, 8.5, 4.5),
  }), events.object { steps = {
    events.say(say.window),
    events.sway("Back/Window/RightCurtain", 4, 0.25, "sfx_cloth"),
  } }),
  exitDoor,
  spindle,
  -- The moon's light on the door, so that the way out and its bare spindle show in the dark.
  { name = "MoonOnDoor", position = { -3.6, 9, -7.4 },
    components = { { type = "Light", kind = 1, color = { 0.45, 0.56, 1 }, intensity = 16,
                     range = 12 } } },
  props.doormat(with { position = { -doorAlong, 0, -9.8 }, size = { 4.6, 2.4 } }),
  props.wallLamp(with { name = "DoorLamp", wall = "right", along = 0.9, height = 10.6,
                        on = false }),
  hall.mirror(with { wall = "right", along = -10.6, height = 10.4, size = { 1.9, 4.4 } }),
  bedroom.hookScarf(with { wall = "right", along = 9.7, height = 10.6, color = c.mustard,
                           stripe = c.cloth }),
  props.picture(with { wall = "right", along = 9.7, height = 14.6, size = { 2, 2.4 },
                       motif = "moon", wood = true }),

  -- The left wall: the wardrobe with the knob on top, the bed, the nightstand.
  events.object {
    name = "WardrobeDark", size = { 3.6, 12, 6.2 }, center = { 9.6, 7.6, 6.5 },
    children = { bedroom.wardrobe(with { name = "Wardrobe", wall = "left", along = -6.5 }) },
    steps = {
      events.say(say.wardrobeDark),
      events.shake { target = "Back/WardrobeDark/Wardrobe/LeftDoor", by = { 0, -2, 0 },
                     seconds = 0.08, sfx = "sfx_cabinet" },
    },
  },
  (function()
    local o = events.object {
      name = "WardrobeLit", size = { 3.6, 12, 6.2 }, center = { 9.6, 7.6, 6.5 },
      steps = {
        events.shake { target = "Back/WardrobeDark/Wardrobe/LeftDoor", by = { 0, -9, 0 },
                       seconds = 0.15, sfx = "sfx_cabinet" },
        events.say(say.dresses),
      },
    }
    o.components[1].isCollider = false
    return o
  end)(),
  events.object {
    name = "WardrobeTop", size = { 3.6, 3.6, 5 }, center = { 10, 16.4, 6 },
    steps = { events.say(say.tooDark) },
  },
  events.object {
    name = "Knob", active = false, position = { 9.6, 14.6, 5 }, cursor = "get",
    size = { 3.6, 3.6, 3.6 }, center = { 0, 1.2, 0 }, hint = { "Back/Knob" },
    children = {
      props.glassKnob(with { name = "Model", position = { 0.3, 0.44, 0 },
                             rotation = { 0, 20, 90 } }),
      -- A glint off its facets toward the room, now that there is light to catch.
      S.part("Glint", S.glow("#FFF6DA", { 4, 3.6, 2.6 }), {
        S.extrude(S.star(4, 0.95, 0.1, 0.02), 0.02, { -0.5, 1.0, 0.2 }, 0,
                  { rotation = { 0, -45, 0 } }) }),
    },
    steps = { events.get_item(knob) },
  },
  hall.hatBoxes(with { position = { 10.7, 14.6, 8.2 }, colors = { c.cream, "#B9A6C9" } }),

  props.wallShelf(with { wall = "left", along = -1.8, height = 10.4, size = { 3.2, 0.2, 1.2 },
                         books = true, booksHeight = 1.6 }),
  props.chair(with { position = { 10, 0, 1.7 }, turn = -120, cushion = c.cloth }),
  props.picture(with { wall = "left", along = 1.6, height = 11.8, size = { 1.8, 2.2 },
                       motif = "flower", wood = true }),
  props.picture(with { wall = "left", along = 5.2, height = 11.8, size = { 1.8, 2.2 },
                       motif = "diamond", wood = true }),

  events.object {
    name = "Bed", size = { 10.4, 4.4, 6.6 }, center = { 6.5, 2.2, -3.4 },
    children = { bedroom.bed(with { name = "Bed", wall = "left", along = 3.4 }) },
    steps = {
      events.say(say.bed),
      events.shake { target = "Back/Bed/Bed/Pillows", by = { 0, 0.18, 0 }, position = true,
                     seconds = 0.12, sfx = "sfx_cloth" },
    },
  },
  events.object {
    name = "Tock", size = { 3.6, 3.6, 3.6 }, center = { 1.6, 7, -0.25 },
    children = { moonEyes(props.tock(with { name = "Owl", position = { 1.6, 5.3, -0.25 },
                                            turn = 120, perch = "none" })) },
    steps = {
      events.shake { target = "Back/Tock/Owl/Owl/Head", by = { 0, 25, 0 }, seconds = 0.18 },
      events.talk(tockLines, "Back/Speaker"),
    },
  },
  { name = "Speaker", position = { 1.6, 9.6, -0.25 } },
  props.rug(with { position = { 5.4, 0, 1.5 }, size = { 7.4, 3.2 }, bands = {
    { 0, c.cloth }, { 0.35, c.mustard }, { 0.5, c.cloth } } }),
  events.object {
    name = "Slippers", size = { 3.6, 1.6, 3.6 }, center = { 0.4, 0.8, -6.6 },
    children = { bedroom.slippers(with { name = "Pair", position = { 0.4, 0, -6.6 },
                                         turn = 70, size = 1.2 }) },
    steps = {
      events.say(say.slippers),
      events.shake { target = "Back/Slippers/Pair/Left", by = { 0, 0, 0.25 }, position = true,
                     seconds = 0.07, sfx = "sfx_cloth" },
      events.shake { target = "Back/Slippers/Pair/Right", by = { 0, 0, -0.2 }, position = true,
                     seconds = 0.06 },
    },
  },
  props.goldBag(with { position = { 1.1, 0, -3.8 }, turn = 150, size = 0.85 }),
  room.gold { position = { 1.1, 0.6, -3.8 } },

  -- The nightstand: the bedside lamp that will not light, a candle, the alarm clock.
  props.cabinet(with { name = "Nightstand", wall = "left", along = 9.6, size = { 3.2, 3.4, 2.4 },
                       drawers = 2, pullKind = "knob" }),
  events.object {
    name = "BedsideLamp", size = { 3.6, 3.6, 3.6 }, center = { 10.5, 7.3, -10.3 },
    children = { untapped(props.tableLamp(with { name = "Lamp", position = { 10.5, 3.4, -10.3 },
                                                 on = false, shadeColor = c.cloth })) },
    steps = {
      events.shake { target = "Back/BedsideLamp/Lamp/Shade", by = { 0, 0, 3 }, seconds = 0.05,
                     sfx = "sfx_button_plastic_light" },
      events.say(say.noBulb),
    },
  },
  props.candle(with { name = "Candle", position = { 11.3, 3.4, -8.4 }, size = 0.9 }),
  -- The alarm clock, close: its hands glow in the dark. The lamp's foot and the candle beside it
  -- answer in the close view too, and the clock's tap area keeps to the clock.
  events.spot {
    name = "AlarmClock", position = { 10, 3.4, -8.9 }, size = { 3.6, 3.2, 3.6 },
    center = { 0, 0.8, 0 }, hint = { "Back/AlarmClock" },
    camera = { -5.4, 2.1, 2 }, target = { 0, 1.25, 0 },
    children = {
      events.object {
        name = "LampFoot", size = { 1.4, 2.2, 1.4 }, center = { 0.5, 1.1, -1.4 },
        steps = {
          events.shake { target = "Back/BedsideLamp/Lamp/Shade", by = { 0, 0, 3 },
                         seconds = 0.05, sfx = "sfx_button_plastic_light" },
          events.say(say.noBulb),
        },
      },
      events.object {
        name = "CandleStick", size = { 0.9, 1.8, 0.9 }, center = { 1.3, 0.9, 0.5 },
        steps = {
          events.shake { target = "Back/Candle", by = { 0, 0, 4 }, seconds = 0.06,
                         sfx = "sfx_interactive" },
        },
      },
      events.object {
        name = "Clock", size = { 1.4, 1.9, 1.4 }, center = { 0, 1, 0 },
        children = { bedroom.alarmClock(with { name = "Model", turn = 110, size = 1.3 }) },
        steps = {
          events.shake { target = "Back/AlarmClock/Clock/Model", by = { 0.06, 0, 0 },
                         position = true, seconds = 0.04, sfx = "sfx_button_metal_normal" },
          events.shake { target = "Back/AlarmClock/Clock/Model", by = { -0.06, 0, 0 },
                         position = true, seconds = 0.04 },
          events.say(say.alarm),
        },
      },
    },
  },
})

-- ---- the front half: the dressing wall and the fireplace -------------------------------------

local front = S.append(hall.walls { palette = c }, {
  props.dressing(with { wall = "right", pattern = "fleur", wainscot = 4.4,
                        gaps = { { from = -8.8, to = -3.6, bottom = 3.9, top = 11.8 } } }),
  props.dressing(with { wall = "left", pattern = "fleur", wainscot = 4.4,
                        gaps = { { from = -1.8, to = 5, top = 6.4 } } }),

  -- The right wall: the window seat, the bracket lamp and its cord, the dressing table.
  hall.react(props.window(with {
    name = "Window", wall = "right", along = -6.2, height = 4.4, size = { 4.6, 6.8 },
    curtainColor = c.velvet, curtainWidth = 1.3, curtainLength = 7.8, tap = true,
    lightColor = moon.lightColor, intensity = moon.intensity, sun = moon.sun,
    patch = moonPatch(2.6, 9, -3),
  }), events.object { steps = {
    events.say(say.window),
    events.sway("Front/Window/LeftCurtain", -4, 0.25, "sfx_cloth"),
  } }),
  bedroom.windowSeat(with { wall = "right", along = -6.2 }),
  props.wallLamp(with { name = "BracketLamp", wall = "right", along = -0.6, height = 11,
                        on = false, reach = 1.4 }),
  events.object {
    name = "PullCord", wall = "right", along = 1, size = { 3.6, 6.4, 2.4 },
    center = { 0, 7.9, -1 }, hint = { "Front/PullCord" },
    -- The bead is the one thing that glows in the dark half: large enough to find at once.
    children = { props.pullCord(with { name = "Cord", position = { 0, 11.3, 0 },
                                       length = 4.2, beadSize = 1.9, halo = 6 }) },
    -- The pull only raises a flag: the room lights from the shared part.
    steps = {
      events.show { show = { "LightsOn" } },
      events.colliders { on = { "Front/PulledCord" }, off = { "Front/PullCord" } },
    },
  },
  (function()
    local o = events.object {
      name = "PulledCord", wall = "right", along = 1, size = { 3.6, 6.4, 2.4 },
      center = { 0, 7.9, -1 },
      steps = {
        events.move { target = "Front/PullCord/Cord/Pull", by = { 0, -0.5, 0 }, seconds = 0.12,
                      back = true, sfx = "sfx_button_plastic_normal" },
        events.say(say.bright),
      },
    }
    o.components[1].isCollider = false
    return o
  end)(),

  events.object {
    name = "DressingTable", wall = "right", along = 5.6, size = { 6.4, 4.6, 1.8 },
    center = { 0, 6.7, -0.9 },
    children = { bedroom.dressingTable(with { name = "Table", position = { 0, 0, -1.5 } }) },
    steps = { events.say(say.mirror) },
  },
  events.object {
    name = "JewelleryBox", wall = "right", along = 3.5, height = 4.2, offset = 1.2,
    size = { 3.6, 2.6, 3.6 }, center = { 0, 0.8, 0 },
    children = { bedroom.jewelleryBox(with { name = "Box", size = 1.2, turn = -10 }) },
    steps = {
      events.turn { target = "Front/JewelleryBox/Box/Lid", by = { 14, 0, 0 }, seconds = 0.3,
                    sfx = "sfx_interactive" },
      events.say(say.jewels),
      events.hold("Front/JewelleryBox/Box", 0.6),
      events.turn { target = "Front/JewelleryBox/Box/Lid", by = { -14, 0, 0 }, seconds = 0.2 },
    },
  },
  events.object {
    name = "Perfume", wall = "right", along = 7.8, height = 4.2, offset = 1.3,
    size = { 3.6, 2.6, 3.6 }, center = { 0, 0.8, 0 },
    children = { bedroom.perfume(with { name = "Bottle", size = 1.1 }) },
    steps = {
      events.shake { target = "Front/Perfume/Bottle", by = { 0, 0, 9 }, seconds = 0.09,
                     sfx = "sfx_button_plastic_light" },
    },
  },
  bedroom.hairbrush(with { wall = "right", along = 6.3, height = 4.2, offset = 0.9, turn = 30 }),
  bedroom.stool(with { position = { -5.6, 0, -8.4 } }),
  props.picture(with { wall = "right", along = 5.6, height = 12.6, size = { 2.6, 2 },
                       motif = "moon", wood = true }),
  props.picture(with { wall = "right", along = 10.5, height = 11.4, size = { 1.9, 2.4 },
                       motif = "flower" }),

  -- The left wall: the chest of drawers with her nightdress, the fireplace, her suitcase, the
  -- washstand.
  props.cabinet(with { name = "Drawers", wall = "left", along = 8.8, size = { 5, 4.6, 2.4 },
                       drawers = 3, pullKind = "knob", children = {
    bedroom.folded(with { position = { -1.1, 4.6, 0.1 }, turn = 8 }),
    props.tableLamp(with { name = "ChestLamp", position = { 1.4, 4.6, 0.3 }, on = false,
                           shadeColor = c.mustard }),
  } }),
  props.wallShelf(with { wall = "left", along = 8.8, height = 11.4, size = { 4.2, 0.2, 1.2 },
                         books = true, booksHeight = 1.7 }),
  events.object {
    name = "Fireplace", wall = "left", along = 1.6, size = { 4.6, 4, 3.6 },
    center = { 0, 2, -1.8 },
    children = { bedroom.fireplace(with { name = "Fire", size = { 6.4, 6, 1 },
                                          position = { 0, 0, -0.8 } }) },
    steps = {
      events.say(say.fire),
      events.shake { target = "Front/Fireguard", by = { 0, 2, 0 }, seconds = 0.06,
                     sfx = "sfx_button_metal_heavy" },
    },
  },
  bedroom.fireguard(with { name = "Fireguard", wall = "left", along = 1.6, offset = 2.4 }),
  props.candle(with { position = { 11.2, 6, 1.1 }, size = 1.1 }),
  props.candle(with { position = { 11.2, 6, -4.3 }, size = 0.8 }),
  props.mantelClock(with { position = { 11.2, 6, -1.6 }, turn = 90, width = 1.4,
                           time = { 10, 10 } }),
  bedroom.photo(with { position = { 11.1, 6, -3.1 }, turn = 100 }),
  props.picture(with { wall = "left", along = 1.6, height = 10.6, size = { 3.2, 2.4 },
                       motif = "mountain", wood = true }),

  props.pottedPlant(with { position = { 10.7, 0, 2.4 }, kind = "fern", size = 0.8, seed = 4 }),
  events.object {
    name = "Suitcase", wall = "left", along = -5, size = { 4.4, 4.2, 3.6 },
    center = { 0, 2.9, -1.6 },
    children = { bedroom.luggageRack(with { name = "Rack", position = { 0, 0, -1.5 }, children = {
      bedroom.suitcase(with { name = "Case", position = { 0, 2.25, 0 }, size = { 3.8, 1.1, 2 } }),
    } }) },
    steps = {
      events.say(say.suitcase),
      events.shake { target = "Front/Suitcase/Rack/Case/Lid", by = { 6, 0, 0 }, seconds = 0.1,
                     sfx = "sfx_equip_heavy" },
    },
  },
  bedroom.washstand(with { wall = "left", along = -9.7, size = { 3.6, 4, 2.2 } }),
  props.picture(with { wall = "left", along = -9.7, height = 10, size = { 1.8, 2.2 },
                       motif = "sunset", wood = true }),
})

-- ---- always shown: the floor, the flags and what they set going -----------------------------

local lit, unlit = { "Front/PullCord/Cord/Pull/Bead", "Warmth" }, {
  "Back/Bed/Bed/Stars", "Back/Tock/Owl/Owl/Head/EyeGlow", "Front/PullCord/Cord/Pull/Glow",
}
lampOn("Back/DoorLamp", lit, unlit)
lampOn("Front/BracketLamp", lit, unlit)
lampOn("Front/Drawers/ChestLamp", lit, unlit)

local shared = {
  bedroom.floor { palette = c },
  props.roundRug(with { position = { -3.2, 0, 2.8 }, radius = 4.4 }),
  -- The lamps' warmth over the whole room once they are lit.
  { name = "Warmth", active = false, position = { 0, 13, 0 },
    components = { { type = "Light", kind = 1, color = { 1, 0.6, 0.32 }, intensity = 150,
                     range = 34 } } },
  { name = "LightsOn", active = false },
  { name = "KnobOn", active = false },
  room.conditions {
    { when = { "LightsOn" }, play = "LightsUp" },
    { when = { "KnobOn" }, play = "DoorOpens" },
  },
  events.object {
    name = "LightsUp",
    steps = {
      events.move { target = "Front/PullCord/Cord/Pull", by = { 0, -0.6, 0 }, seconds = 0.14,
                    back = true, sfx = "sfx_button_plastic_normal" },
      events.light(true),
      events.show { show = lit, hide = unlit },
      events.show { show = { "Back/Knob" } },
      events.colliders { on = { "Back/WardrobeLit" },
                         off = { "Back/WardrobeTop", "Back/WardrobeDark" } },
      events.say(say.lit),
    },
  },
  events.object {
    name = "DoorOpens",
    steps = {
      events.show { show = { "Back/ExitDoor/Door/Leaf/Handle/Knob" }, sfx = "sfx_equip_normal" },
      events.turn { target = "Back/ExitDoor/Door/Leaf/Handle/Knob", by = { 0, 90, 0 },
                    seconds = 0.4, sfx = "sfx_door_metal" },
      events.zoom_out(),
      events.show { show = { "Back/ExitDoor/Beyond" } },
      events.turn_to { target = "Back/ExitDoor/Door/Leaf", to = { 0, 70, 0 }, seconds = 1.1,
                       sfx = "sfx_door_open" },
      events.say(say.opened),
      events.clear(),
    },
  },
}

return room.room {
  stage = 2, music = "bgm_1", light = false, ambient = { 0.13, 0.16, 0.3 },
  back = back, front = front, shared = shared,
}
