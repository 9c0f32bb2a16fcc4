-- Prism room, at night, behind the great clock face. The stair door up (back) is locked <- its
-- key stands in the drawer of the lamp console under the face (back), which slides out once the
-- nine colour buttons show the face's pattern: the green group green, the yellow group yellow,
-- the rest dark <- which group is which the centre switch on the hands' arbor (front) shows in
-- turn, green lamps (each a leaf) then yellow (each a sun) <- but its lamps have no light to
-- show until a prism stands in the cradle before the signal lamp, and the spare prism is in its
-- velvet case on the back's lamp shelf; meanwhile the buttons are behind a brass shutter that
-- the crank from her tool roll (front) winds down into the console's plinth.
-- Two threads open from the start: the crank and the shutter, the prism and the switch.
-- Crank 3301, prism 3302, stair key 3303. Tock perches on the lamp shelf (back); the gold bag
-- lies half behind the straw crate (front).
local room = require "kit.room"
local events = require "kit.events"
local props = require "kit.props.all"
local tower = require "kit.props.tower"
local prismroom = require "kit.props.prismroom"
local buttons = require "kit.puzzles_buttons"

local c = prismroom.palette
local item = { crank = 3301, prism = 3302, key = 3303 }
local say = {
  door = 3301, shutter = 3302, shutterUp = 3303, case = 3304, caseEmpty = 3305,
  switchDark = 3306, cradle = 3307, prismSet = 3308, solved = 3309, doorOpen = 3310,
  roll = 3311, rollEmpty = 3312, coat = 3313, thermos = 3314, window = 3315, stands = 3316,
  face = 3317, faceLamp = 3318, chart = 3319, crate = 3320, arbor = 3321, chimneys = 3322,
  works = 3323, drawer = 3324, lamp = 3325, lantern = 3327, gear = 3328, panes = 3329,
  ladder = 3330, slides = 3331, rug = 3332,
}
local tock = { perch = 3301, solved = 3302 }

-- The answer, as the switch shows it and the buttons must: numbered from the top left.
local green, yellow = { 1, 5, 8 }, { 3, 4, 9 }

local function with(t)
  t = t or {}
  t.palette = c
  return t
end

-- ---- the back half: the clock face, the lamp console, the stair door -------------------------

local faceAlong, faceHeight, faceRadius = 0, 12.6, 5.3
local console = { along = 0, width = 6.4, height = 6.8, depth = 2.4, plinth = 2.0 }
console.panel = prismroom.consolePanel { tall = console.height, plinth = console.plinth }
console.front = console.depth + 0.75
local doorAlong = -5.2

-- The colour buttons, set in the console's recess behind its shutter.
local colours = buttons.colours {
  name = "Colours", wall = "right", along = console.along, height = console.panel,
  offset = console.depth - 0.2, green = green, yellow = yellow,
  hint = { "Back/Colours", "Front/CentreSwitch" },
  solved = { events.zoom_out(), events.show { show = { "Solved" } } },
}
colours.scale = { 1.15, 1.15, 1.15 }
-- It takes taps once the shutter is off it.
events.dormant(colours)

local back = {
  tower.walls { palette = c, kind = "ashlar", posts = { -11.2, 11.2 },
                leftGaps = { { from = doorAlong - 3.1, to = doorAlong + 3.1, top = 9.6 } },
                rightGaps = { { from = -6.7, to = 6.7, bottom = 0, top = 19 } } },

  -- The right wall: the great face, the console under it, the lamps that light it.
  prismroom.clockFace(with { name = "Face", wall = "right", along = faceAlong,
                             height = faceHeight, radius = faceRadius }),
  -- The face zooms: the signature is worth a close look, and the town shows through it.
  events.spot {
    name = "FaceTap", wall = "right", along = faceAlong, height = faceHeight,
    offset = 0.3, size = { 10.6, 10.4, 1.6 }, center = { 0, 0, -0.8 },
    camera = { 0, -0.4, -18.5 }, target = { 0, -0.4, 0 }, hint = { "Back/Face" },
    steps = { events.say(say.face) },
  },
  prismroom.console(with { name = "Console", wall = "right", along = console.along,
                           width = console.width, tall = console.height,
                           depth = console.depth, plinth = console.plinth }),
  colours,
  -- The shutter over the buttons: a crank winds it down into the console's foot.
  events.object {
    name = "Shutter", wall = "right", along = console.along, height = console.panel,
    offset = console.depth + 0.4, size = { 4.6, 4.6, 1.2 }, center = { 0, 0, -0.3 },
    wants = { item.crank },
    hint = { "Back/Console/Winder" },
    steps = {
      events.colliders { off = { "Back/Shutter" } },
      events.show { show = { "Back/Console/Winder/Crank", "ShutterWound" },
                    sfx = "sfx_equip_normal" },
    },
    missing = {
      events.say(say.shutter),
      events.shake { target = "Back/Console/Shutter", by = { 0, 0, 0.04 }, position = true,
                     seconds = 0.06, sfx = "sfx_locked" },
    },
  },
  events.object {
    name = "DrawerTap", wall = "right", along = console.along, height = 1.0,
    offset = console.front, size = { 4.4, 2.0, 4.2 }, center = { 0, 0, -2.1 },
    hint = { "Back/Colours" },
    steps = {
      events.say(say.drawer),
      events.shake { target = "Back/Console/Drawer", by = { 0, 0, 0.05 }, position = true,
                     seconds = 0.05, sfx = "sfx_locked" },
    },
  },
  events.dormant(events.object {
    name = "Key", wall = "right", along = console.along + 0.4, height = 0.55,
    offset = console.front + 0.72, active = false, cursor = "get", size = { 3.6, 3.6, 2.4 },
    center = { 0, 1.4, -0.4 }, hint = { "Back/Key/Model" },
    children = {
      -- Standing in its holder, bow up, so that it shows over the open drawer's front.
      prismroom.key(with { name = "Model", position = { 0, 1.3, 0 }, rotation = { 0, 0, -90 },
                           size = 1.45 }),
      { name = "Glint", position = { 0, 2.4, -1.2 },
        components = { { type = "Light", kind = 1, color = { 1, 0.85, 0.55 }, intensity = 14,
                         range = 5 } } },
    },
    steps = { events.get_item(item.key) },
  }),
  prismroom.faceLamp(with { name = "LampL", position = { 5.6, 0, -8.4 }, turn = 20, tilt = -28 }),
  prismroom.faceLamp(with { name = "LampR", position = { -5.6, 0, -8.4 }, turn = -20,
                            tilt = -28 }),
  events.reacts { name = "LampLTap", position = { 5.6, 3.6, -8.4 }, size = { 3.6, 7, 3.6 },
                  say = say.faceLamp,
                  motion = events.shake { target = "Back/LampL/Head", by = { 4, 0, 0 },
                                          seconds = 0.1, sfx = "sfx_button_metal_normal" } },
  events.reacts { name = "LampRTap", position = { -5.6, 3.6, -8.4 }, size = { 3.6, 7, 3.6 },
                  say = say.faceLamp,
                  motion = events.shake { target = "Back/LampR/Head", by = { 4, 0, 0 },
                                          seconds = 0.1, sfx = "sfx_button_metal_normal" } },
  prismroom.spectrum { wall = "right", along = -9.4, height = 12.5, angle = -20, length = 2.2 },
  prismroom.spectrum { wall = "right", along = 9.2, height = 4.2, angle = 12, length = 1.8 },
  events.answers(tower.gear(with { name = "Gear", wall = "right", along = -9.6, height = 6.4,
                                   radius = 1.6, spin = true }),
                 { events.say(say.gear) }),
  events.answers(tower.gear(with { name = "Gear2", wall = "right", along = 9.4, height = 10.6,
                                   radius = 1.2, spin = "back", metal = "iron" }),
                 { events.say(say.gear) }),

  -- The light the face gives the room.
  { name = "FaceLight", position = { 0, 11.5, -7.6 },
    components = { { type = "Light", kind = 1, color = { 0.72, 0.8, 1 },
                     intensity = 34, range = 22 } } },
  prismroom.paneRack(with { name = "PaneRack", wall = "right", along = 8.4 }),
  events.reacts { name = "PaneRackTap", wall = "right", along = 8.4, height = 1.4, offset = 0.3,
                  size = { 3.6, 3.6, 2.4 }, center = { 0, 0, -1.2 }, say = say.panes,
                  motion = events.shake { target = "Back/PaneRack/Panes", by = { 0, 0, 2 },
                                          seconds = 0.08, sfx = "sfx_interactive" } },
  prismroom.stepladder(with { name = "Stepladder", position = { -9.6, 0, -6.4 }, turn = -60 }),
  events.reacts { name = "StepladderTap", position = { -9.6, 2.8, -6.4 }, size = { 3.6, 5.6, 3.6 },
                  say = say.ladder,
                  motion = events.shake { target = "Back/Stepladder", by = { 0, 0, 2 },
                                          seconds = 0.08, sfx = "sfx_cabinet" } },

  -- The left wall: the stair door and her coat, the lamp shelf with the prism's case, Tock.
  prismroom.stairDoor(with { name = "StairDoor", wall = "left", along = doorAlong }),
  events.object {
    name = "Door", wall = "left", along = doorAlong, height = 4.3, offset = 0.3,
    size = { 4.6, 8.6, 0.8 }, center = { 0, 0, -0.4 }, wants = { item.key },
    hint = { "Back/StairDoor/Leaf/Body/Lock" },
    steps = {
      events.colliders { off = { "Back/Door" } },
      events.show { show = { "Unlocked" } },
    },
    missing = {
      events.say(say.door),
      events.shake { target = "Back/StairDoor/Leaf/Body/Lock", by = { 0, 0, 12 },
                     seconds = 0.08, sfx = "sfx_locked" },
    },
  },
  prismroom.slideRack(with { name = "Slides", wall = "left", along = -0.2, height = 3.2 }),
  events.reacts { name = "SlidesTap", wall = "left", along = -0.2, height = 4.3, offset = 0.3,
                  size = { 3.8, 3.6, 1.6 }, center = { 0, 0, -0.8 }, say = say.slides,
                  motion = events.shake { target = "Back/Slides/Slide2", by = { 0, 0, 6 },
                                          seconds = 0.1, sfx = "sfx_interactive" } },
  prismroom.coat(with { name = "Coat", wall = "left", along = doorAlong - 3.9, height = 9.4 }),
  events.reacts { name = "CoatTap", wall = "left", along = doorAlong - 3.9, height = 7.2,
                  offset = 0.3, size = { 3.6, 5, 1.6 }, center = { 0, 0, -0.8 }, say = say.coat,
                  motion = events.sway("Back/Coat", 3, 0.2, "sfx_cloth") },
  prismroom.chimneyShelf(with { name = "UpperShelf", wall = "left", along = 4.2, height = 9.6,
                                width = 5.2 }),
  events.reacts { name = "ChimneysTap", wall = "left", along = 3.2, height = 10.4, offset = 0.3,
                  size = { 3.6, 3.6, 1.6 }, center = { 0, 0, -0.8 }, say = say.chimneys,
                  motion = events.shake { target = "Back/UpperShelf/Chimneys", by = { 0, 0, 3 },
                                          seconds = 0.08, sfx = "sfx_interactive" } },
  events.object {
    name = "Tock", wall = "left", along = 5.8, height = 9.7, offset = 0.9,
    size = { 3.6, 3.6, 3.6 }, center = { 0, 1.5, 0 },
    children = { props.tock(with { name = "Owl", turn = 200, scale = { 0.75, 0.75, 0.75 } }) },
    steps = {
      events.shake { target = "Back/Tock/Owl/Owl/Head", by = { 0, 25, 0 }, seconds = 0.18 },
      events.talk(tock.perch, "Back/TockSpeaker"),
    },
  },
  { name = "TockSpeaker", position = { 10.4, 13.6, -5.8 } },
  prismroom.chimneyShelf(with { name = "LowerShelf", wall = "left", along = 4.2, height = 5.6,
                                width = 5.2, chimneys = 0 }),
  prismroom.prismCase(with { name = "CaseModel", wall = "left", along = 3.6, height = 5.7,
                             offset = 0.9 }),
  events.object {
    name = "Case", wall = "left", along = 3.6, height = 6.1, offset = 0.3,
    size = { 3.6, 3.6, 1.6 }, center = { 0, 0, -0.8 }, cursor = "get",
    hint = { "Back/CaseModel" },
    steps = {
      events.turn_to { target = "Back/CaseModel/Lid", to = { -105, 0, 0 }, seconds = 0.4,
                       sfx = "sfx_cabinet" },
      events.show { show = { "Back/CaseEmpty" }, hide = { "Back/CaseModel/Prism" } },
      events.say(say.case),
      events.get_item(item.prism),
    },
  },
  events.reacts { name = "CaseEmpty", active = false, wall = "left", along = 3.6, height = 6.1,
                  offset = 0.3, size = { 3.6, 3.6, 1.6 }, center = { 0, 0, -0.8 },
                  say = say.caseEmpty,
                  motion = events.shake { target = "Back/CaseModel", by = { 0, 4, 0 },
                                          seconds = 0.08, sfx = "sfx_cabinet" } },
  events.answers(tower.lantern(with { name = "Lantern", wall = "left", along = 9.2,
                                      height = 11.5 }),
                 { events.say(say.lantern) }),
  { name = "LanternLight", position = { 10.4, 12, -9.2 },
    components = { { type = "Light", kind = 1, color = { 1, 0.7, 0.4 },
                     intensity = 22, range = 13 } } },
  events.answers(tower.lantern(with { name = "DoorLantern", wall = "left", along = doorAlong + 3.6,
                                      height = 9.8 }),
                 { events.say(say.lantern) }),
  { name = "DoorLight", position = { 10.4, 10.3, 1.6 },
    components = { { type = "Light", kind = 1, color = { 1, 0.7, 0.4 },
                     intensity = 18, range = 12 } } },
  prismroom.spectrum { wall = "left", along = 8.6, height = 5.4, angle = 25, length = 2 },
  prismroom.prismStand(with { name = "Stand", position = { 8.4, 0, 5.4 }, turn = 60, top = 3 }),
  events.reacts { name = "StandTap", position = { 8.4, 1.8, 5.4 }, size = { 3.6, 3.6, 3.6 },
                  say = say.stands,
                  motion = events.shake { target = "Back/Stand/Prism", by = { 0, 20, 0 },
                                          seconds = 0.12, sfx = "sfx_interactive" } },
}

-- ---- the front half: the hands' arbor and the centre switch, the window, her bench -----------

local worksAlong, pedestal = -1.6, 6.6
local switchHeight = 3.5
local benchAlong = -6.8
local windowAlong = 3.4

-- The centre switch on the motion works' pedestal; its lamps carry a leaf, a sun or a dot.
local switch = buttons.switch {
  name = "CentreSwitch", wall = "right", along = worksAlong, height = switchHeight,
  offset = 2.6, green = green, yellow = yellow, hint = { "Front/CentreSwitch" },
}
switch.scale = { 1.3, 1.3, 1.3 }
prismroom.markLamps(switch, green, yellow)
events.dormant(switch)

local front = {
  tower.walls { palette = c, kind = "ashlar", posts = { -11.2, 11.2 },
                leftGaps = { { from = windowAlong - 3.3, to = windowAlong + 3.3, bottom = 3.4,
                               top = 15.6 } } },

  -- The right wall: the motion works, the signal lamp and its cradle, the centre switch.
  prismroom.motionWorks(with { name = "Works", wall = "right", along = worksAlong,
                               pedestal = pedestal, offset = 0 }),
  events.reacts { name = "ArborTap", wall = "right", along = worksAlong, height = pedestal + 3.2,
                  offset = 0.4, size = { 5.6, 5.4, 2.4 }, center = { 0, 0, -1.2 },
                  say = say.arbor,
                  motion = events.turn { target = "Front/Works/Wheel", by = { 0, 0, 15 },
                                         seconds = 0.4, sfx = "sfx_rolling_rough" } },
  switch,
  -- Until a prism splits the lamp's light over it, the switch's lamps show nothing.
  events.object {
    name = "SwitchDark", wall = "right", along = worksAlong, height = switchHeight,
    offset = 2.7, size = { 4.2, 4.4, 2.6 }, center = { 0, 0, -1.1 },
    hint = { "Front/Cradle" },
    steps = {
      events.say(say.switchDark),
      events.shake { target = "Front/CentreSwitch/Switch", by = { 0, 0, 0.04 }, position = true,
                     seconds = 0.06, sfx = "sfx_button_metal_normal" },
    },
  },
  prismroom.signalLamp(with { name = "SignalLamp", wall = "right", along = worksAlong - 2.2,
                              height = pedestal, offset = 1.4, scale = { 1.5, 1.5, 1.5 } }),
  events.reacts { name = "LampTap", wall = "right", along = worksAlong - 2.5,
                  height = pedestal + 1.5, offset = 0.6, size = { 3.6, 3.6, 2 },
                  center = { 0, 0, -0.6 }, say = say.lamp,
                  motion = events.shake { target = "Front/SignalLamp", by = { 0, 0, 3 },
                                          seconds = 0.08, sfx = "sfx_button_metal_normal" } },
  prismroom.prismStand(with { name = "CradleModel", wall = "right", along = worksAlong + 0.6,
                              height = pedestal, offset = 1.6, top = 1.3, empty = true,
                              scale = { 1.3, 1.3, 1.3 } }),
  prismroom.prism(with { name = "SetPrism", active = false, wall = "right",
                         along = worksAlong + 0.6, height = pedestal + 1.69, offset = 1.6,
                         rotation = { 0, 180, 0 }, scale = { 1.3, 1.3, 1.3 } }),
  prismroom.fan { name = "Fan", active = false, wall = "right", along = worksAlong + 0.4,
                  height = pedestal + 0.6, offset = 2.63, length = 3.2 },
  events.object {
    name = "Cradle", wall = "right", along = worksAlong + 0.6, height = pedestal + 1.4,
    offset = 1.0, size = { 3.6, 3.2, 3 }, center = { 0, 0, -1 }, wants = { item.prism },
    hint = { "Front/CradleModel" },
    steps = {
      events.colliders { off = { "Front/Cradle" } },
      events.show { show = { "PrismSet" }, sfx = "sfx_equip_normal" },
    },
    missing = {
      events.say(say.cradle),
      events.shake { target = "Front/CradleModel", by = { 0, 6, 0 }, seconds = 0.08,
                     sfx = "sfx_button_metal_normal" },
    },
  },
  prismroom.chart(with { name = "Chart", wall = "right", along = 6.4, height = 10.2 }),
  events.reacts { name = "ChartTap", wall = "right", along = 6.4, height = 10.2, offset = 0.3,
                  size = { 3.6, 3.6, 0.8 }, center = { 0, 0, -0.4 }, say = say.chart,
                  motion = events.sway("Front/Chart", 3, 0.15, "sfx_cloth") },
  prismroom.strawCrate(with { name = "Crate", position = { -7.4, 0, -9.6 }, turn = 12 }),
  events.reacts { name = "CrateTap", position = { -7.4, 1.4, -9.6 }, size = { 3.8, 3.6, 3.6 },
                  say = say.crate,
                  motion = events.shake { target = "Front/Crate", by = { 0, 0.05, 0 },
                                          position = true, seconds = 0.06, sfx = "sfx_cloth" } },
  events.quiet(props.goldBag(with { position = { -9.6, 0.1, -10.6 }, turn = 150, size = 0.5 })),
  room.gold { position = { -9.8, 0.9, -10.4 }, size = { 3.6, 3.6, 3.6 } },
  events.answers(tower.works(with { name = "Works2", wall = "right", along = 7.4,
                                    height = 2.4 }),
                 { events.say(say.works) }),

  { name = "Moonlight", position = { 8.6, 9, -3.4 },
    components = { { type = "Light", kind = 1, color = { 0.62, 0.72, 1 },
                     intensity = 20, range = 15 } } },
  { name = "BenchLight", position = { 10.4, 9.2, 6.8 },
    components = { { type = "Light", kind = 1, color = { 1, 0.7, 0.4 },
                     intensity = 22, range = 13 } } },
  -- The left wall: the window on the town far below, prisms on stands, her bench.
  events.answers(tower.window(with { name = "Window", wall = "left", along = windowAlong,
                                     height = 4.2, hour = "night", size = { 4.6, 10.2 } }),
                 { events.say(say.window) }),
  prismroom.prismStand(with { name = "StandA", position = { 9.4, 0, -windowAlong + 2.8 },
                              turn = 80, top = 3.8, scale = { 1.25, 1.25, 1.25 } }),
  prismroom.prismStand(with { name = "StandB", position = { 8.8, 0, -windowAlong - 0.1 },
                              turn = 100, top = 2.8, tilt = -25, scale = { 1.25, 1.25, 1.25 } }),
  prismroom.prismStand(with { name = "StandC", position = { 9.4, 0, -windowAlong - 3.0 },
                              turn = 70, top = 3.3, scale = { 1.25, 1.25, 1.25 } }),
  events.reacts { name = "StandsTap", position = { 9.2, 2.4, -windowAlong },
                  size = { 3.6, 4.8, 7 },
                  say = say.stands,
                  motion = events.shake { target = "Front/StandB/Prism", by = { 0, 25, 0 },
                                          seconds = 0.12, sfx = "sfx_interactive" } },
  prismroom.spectrum { wall = "left", along = windowAlong + 5.4, height = 7.4, angle = -15 },
  prismroom.spectrum { wall = "left", along = windowAlong - 5.6, height = 12.2, angle = 18,
                       length = 1.8 },
  prismroom.bench(with { name = "Bench", wall = "left", along = benchAlong,
                         size = { 6.8, 3.3, 2.8 } }),
  { name = "WorksLight", position = { 2.2, 8.6, -6.4 },
    components = { { type = "Light", kind = 1, color = { 1, 0.76, 0.46 }, intensity = 20,
                     range = 12 } } },
  prismroom.toolRoll(with { name = "Roll", wall = "left", along = benchAlong - 0.8, height = 3.3,
                            offset = 1.1 }),
  prismroom.crank(with { name = "CrankModel", wall = "left", along = benchAlong - 0.4,
                         height = 3.42, offset = 1.2, rotation = { 90, 0, 0 } }),
  events.object {
    name = "Crank", wall = "left", along = benchAlong - 0.6, height = 3.8, offset = 0.4,
    size = { 3.6, 3.6, 2.4 }, center = { 0, 0, -1 }, cursor = "get",
    hint = { "Front/CrankModel" },
    steps = {
      events.show { show = { "Front/RollEmpty" }, hide = { "Front/CrankModel" } },
      events.say(say.roll),
      events.get_item(item.crank),
    },
  },
  events.reacts { name = "RollEmpty", active = false, wall = "left", along = benchAlong - 0.6,
                  height = 3.8, offset = 0.4, size = { 3.6, 3.6, 2.4 }, center = { 0, 0, -1 },
                  say = say.rollEmpty },
  prismroom.thermos(with { name = "Thermos", wall = "left", along = benchAlong + 2.2,
                           height = 3.3, offset = 1.2 }),
  events.reacts { name = "ThermosTap", wall = "left", along = benchAlong + 2.4, height = 4.2,
                  offset = 0.4, size = { 3.6, 3.6, 2.4 }, center = { 0, 0, -1 },
                  say = say.thermos,
                  motion = events.shake { target = "Front/Thermos", by = { 0, 0, 4 },
                                          seconds = 0.08, sfx = "sfx_interactive" } },
  events.answers(tower.lantern(with { name = "Lantern", wall = "left", along = benchAlong,
                                      height = 8.4 }),
                 { events.say(say.lantern) }),
}

-- ---- always shown: the floor, the flags and their shows --------------------------------------

local shared = {
  tower.floor { palette = c, kind = "flags" },
  props.roundRug(with { position = { 0.6, 0, 0.6 }, radius = 4.6, outer = "#2C3654",
                       inner = "#5C4A34", motif = "#B08A3E" }),
  events.reacts { name = "RugTap", position = { 0.6, 0.3, 0.6 }, size = { 6.4, 0.6, 6.4 },
                  say = say.rug },

  { name = "ShutterWound", active = false },
  { name = "PrismSet", active = false },
  { name = "Solved", active = false },
  { name = "Unlocked", active = false },
  room.conditions {
    { when = { "ShutterWound" }, play = "ShutterUp" },
    { when = { "PrismSet" }, play = "SwitchLit" },
    { when = { "Solved" }, play = "DrawerOpens" },
    { when = { "Unlocked" }, play = "DoorOpens" },
  },
  events.object {
    name = "ShutterUp",
    steps = {
      events.turn { target = "Back/Console/Winder", by = { 0, 0, -720 }, seconds = 1.2,
                    sfx = "sfx_rolling_rough" },
      events.move { target = "Back/Console/Shutter", by = { 0, -4.3, 0 }, seconds = 1.0,
                    sfx = "sfx_scroll" },
      events.show { hide = { "Back/Console/Winder/Crank" } },
      events.colliders { on = { "Back/Colours" } },
      events.say(say.shutterUp),
    },
  },
  events.object {
    name = "SwitchLit",
    steps = {
      events.show { show = { "Front/SetPrism" }, sfx = "sfx_button_plastic_light" },
      events.show { show = { "Front/Fan" }, sfx = "sfx_scifi_apear" },
      events.colliders { off = { "Front/SwitchDark" }, on = { "Front/CentreSwitch" } },
      events.say(say.prismSet),
    },
  },
  events.object {
    name = "DrawerOpens",
    steps = {
      events.show { show = { "Back/Face/Glow", "Back/LampL/Head/Lit", "Back/LampR/Head/Lit" },
                    sfx = "sfx_stabilization" },
      events.colliders { off = { "Back/DrawerTap" } },
      events.move { target = "Back/Console/Drawer", by = { 0, 0, -1.4 }, seconds = 0.5,
                    sfx = "sfx_drawer" },
      events.show { show = { "Back/Key" } },
      events.colliders { on = { "Back/Key" } },
      events.say(say.solved),
      events.talk(tock.solved, "Back/TockSpeaker"),
    },
  },
  events.object {
    name = "DoorOpens",
    steps = {
      events.move { target = "Back/StairDoor/Leaf/Body/Lock/Shackle", by = { 0, 0.3, 0 },
                    seconds = 0.2, sfx = "sfx_equip_normal" },
      events.move { target = "Back/StairDoor/Leaf/Body/Lock", by = { 0, -1, -0.2 },
                    seconds = 0.3, sfx = "sfx_door_metal" },
      events.show { show = { "Back/StairDoor/Beyond" } },
      events.turn_to { target = "Back/StairDoor/Leaf", to = { 0, -100, 0 }, seconds = 1.1,
                       sfx = "sfx_door_open" },
      events.say(say.doorOpen),
      events.clear(),
    },
  },
}

return room.room {
  stage = 33, music = "bgm_5", light = false, ambient = { 0.2, 0.23, 0.34 },
  back = back, front = front, shared = shared,
}
