-- Hall of electricity. The iron door (back) opens by its four dials <- set by the wiring symbols
-- under them to the digit tubes behind the generator's panel (front) <- which slides aside once
-- all twelve keys of its grid are lit <- the keys take presses once the generator has power: the
-- power lever (front) wants its handle, from the Tesla coil's base (back), which drops open only
-- when the coil's knife switch (back) stops it; and the lever's fuse clips (front) want the fuse
-- in the telegraph desk's drawer (front). The handle and the fuse are two threads, either first.
-- Lever handle 1801, fuse 1802. Tock perches on the static machine's dome (back); the gold bag
-- stands under the telegraph desk (front).
local room = require "kit.room"
local events = require "kit.events"
local props = require "kit.props.all"
local el = require "kit.props.electric"
local museum = require "kit.props.museum"
local dial = require "kit.puzzles_dial"
local lightsOut = require("kit.puzzles_lightsout").lightsOut
local S = require "kit.shape"

local c = el.palette
local handle, fuse = 1801, 1802
local say = {
  door = 1801, waits = 1802, coil = 1803, switched = 1804, lever = 1805, dead = 1806,
  clips = 1807, tubes = 1808, power = 1809, handleOn = 1810, fuseIn = 1811, drawer = 1812,
  key = 1813, phone = 1814, switches = 1815, lamp = 1816, dynamo = 1817, dome = 1818,
  jars = 1819, insulators = 1820, tower = 1821, storm = 1822, generator = 1823, through = 1824,
  bench = 1825, chair = 1826, ticket = 1827, stub = 1828, banner = 1829,
}
local tock = { perch = 1801 }

local function with(t)
  t = t or {}
  t.palette = c
  return t
end

local dormant = events.dormant

local reacts = events.reacts

-- A prop with a tap area of its own (the museum's furniture) that answers with these steps.
local function speaks(prop, steps)
  local tap = events.object { name = prop.name, steps = steps }
  prop.components[#prop.components + 1] = tap.components[1]
  prop.children = S.append(prop.children or {}, tap.children)
  return prop
end

-- A prop whose own tap area is taken off, so that what stands behind it takes the touch.
local function silent(prop)
  prop.components = {}
  return prop
end

-- ---- the back half: the hall of sparks, the iron door and its dials --------------------------

-- The code: the tubes behind the panel show these digits over these symbols, left to right;
-- the dials carry the symbols in another order.
local tubes = { { "coil", 4 }, { "lamp", 9 }, { "resistor", 7 }, { "condenser", 2 } }
local dialSymbols = { "resistor", "condenser", "coil", "lamp" }
local answer = "7249"
local doorAlong, dialsAlong, dialsHeight = 5, 10, 6.6
local leaf = "Back/ExitDoor/Leaf"
local coilAt = { 7.4, 0, -3.2 }

-- The iron door: its leaf answers while shut and carries its own tap area, so that once the
-- dials swing it open the way through behind it can be tapped.
local function exitDoor()
  local door = props.door(with { name = "ExitDoor", wall = "right", along = doorAlong,
                                 hinge = "left", color = "#3C4146", frameColor = c.copper,
                                 metal = c.brass })
  local leafNode = door.children[3]
  local tap = events.object { name = "Tap", steps = { events.say(say.door),
                                                      events.rattle(leaf) } }
  -- A little wider than the leaf, over the latch-side jamb, so that nothing behind it shows
  -- past its edge to a slanting touch while it is shut.
  leafNode.components[2] = { type = "BoxCollider", size = { 5.5, 11.65, 1 },
                             center = { 2.75, 5.83, 0.15 } }
  leafNode.components[#leafNode.components + 1] = tap.components[1]
  S.append(leafNode.children, tap.children)
  return door
end

-- The door's dials, with the wiring symbols on a copper strip over them, one over each dial.
local function doorDials()
  local dials = dial.dials { kind = 18, name = "Dials", wall = "right", along = dialsAlong,
                             height = dialsHeight, answer = answer, start = "0000", opens = leaf,
                             hint = { "Back/Dials" } }
  local plates = {}
  for i, kind in ipairs(dialSymbols) do
    plates[i] = el.symbolPlate(with { name = "Symbol" .. i, kind = kind,
                                      position = { (i - 2.5) * 0.58, 1.5, -0.08 },
                                      rotation = { 0, 0, 0 }, size = { 0.5, 0.44 } })
  end
  S.append(dials.children, {
    S.part("Strip", S.metal(c.copper, 0.6), { S.box({ 2.6, 0.62, 0.08 }, { 0, 1.5, -0.04 },
                                                    0.03) }),
    S.node("Symbols", { children = plates }),
  })
  return dials
end

-- The cable from the knife switch down the wall and over the floor into the coil's plinth.
local cable = S.part("Cable", S.paint("#1A1A1C", 0.5), {
  S.tube({ { 11.72, 4.3, -2.4 }, { 11.72, 0.5, -2.4 }, { 11.5, 0.12, -2.5 }, { 10.6, 0.12, -2.9 },
           { coilAt[1] + 1.75, 0.12, coilAt[3] } }, 0.09, { smooth = true }) })

local back = {
  el.walls { palette = c },
  props.dressing(with { wall = "left", pattern = "stripes", wainscot = 3.4 }),
  props.dressing(with { wall = "right", pattern = "stripes", wainscot = 3.4,
                        gaps = { { from = doorAlong - 3.1, to = doorAlong + 3.1 } } }),

  el.cableRun(with { wall = "right", from = -11.6, to = 11.6, height = 15.2 }),
  el.cableRun(with { wall = "left", from = -11.6, to = 11.6, height = 15.2, drop = 2.4 }),

  -- The right wall: the iron door and its dials, the insulators, the tower, the jars.
  exitDoor(),
  events.object {
    -- Behind the shut leaf, in the doorway: only the open door lets a touch reach it.
    name = "Through", wall = "right", along = doorAlong - 0.05, height = 5.6, offset = -0.5,
    size = { 5.1, 8, 0.4 },
    steps = { events.say(say.through), events.hold(leaf, 1.0), events.clear() },
  },
  el.warningPlaque(with { wall = "right", along = doorAlong, height = 13.4 }),
  speaks(el.banner(with { name = "Banner2", wall = "right", along = -0.4, height = 14.4,
                          size = { 2.6, 6.2 }, color = "#3A2030" }),
         { events.say(say.banner), events.shake { target = "Back/Banner2", by = { 0, 0, 1.5 },
                                                  seconds = 0.2, sfx = "sfx_interactive" } }),
  doorDials(),
  speaks(museum.case(with { name = "Insulators", wall = "right", along = -9.4,
                           size = { 4.4, 1.9, 2.2 },
                           children = { el.insulators(with { name = "Pots",
                                                             position = { 0, 3.46, 0 } }) } }),
         { events.say(say.insulators),
           events.shake { target = "Back/Insulators/Pots", by = { 0, 0, 2 }, seconds = 0.06,
                          sfx = "sfx_button_plastic_light" } }),
  museum.label(with { wall = "right", along = -6.6, height = 4.3, number = "3" }),
  el.leydenJars(with { name = "Jars", wall = "right", along = -7.2, height = 8.6 }),
  reacts { name = "JarsTap", wall = "right", along = -7.2, height = 9.6, size = { 4.6, 3.6, 2 },
           center = { 0, 0, -0.8 }, say = say.jars,
           motion = events.shake { target = "Back/Jars/Rods", by = { 0, 0.05, 0 },
                                   position = true, seconds = 0.05, sfx = "sfx_pulse" } },
  el.lightningRod(with { name = "Tower", position = { 3.0, 0, -9.6 }, turn = 10 }),
  reacts { name = "TowerTap", position = { 3.0, 4.6, -9.6 }, size = { 3.6, 9, 3.6 },
           say = say.tower,
           motion = events.shake { target = "Back/Tower/Rod", by = { 0, 0, 3 }, seconds = 0.08,
                                   sfx = "sfx_pulse" } },
  museum.label(with { wall = "right", along = -0.6, height = 2.2, number = "4" }),
  museum.spotTrack(with { wall = "right", from = -11, to = 11, height = 17.4,
                          spots = { { along = -3.0, reach = 2.6, radius = 2.2 },
                                    { along = 5, reach = 3.4, radius = 2.4 },
                                    { along = -9.4, reach = 2.2, radius = 2.0 } } }),

  -- The left wall: the Tesla coil and its switch, the storm, the static dome with Tock.
  el.teslaCoil(with { name = "Coil", position = coilAt, turn = 135, scale = { 1.2, 1.2, 1.2 } }),
  events.object {
    name = "CoilTap", position = { coilAt[1], 3.5, coilAt[3] }, size = { 3.2, 7, 3.2 },
    hint = { "Back/Switch" },
    steps = {
      events.say(say.coil),
      events.shake { target = "Back/Coil/Sparks", by = { 0, 20, 0 }, seconds = 0.06,
                     sfx = "sfx_pulse" },
      events.shake { target = "Back/Coil/Hatch", by = { 2, 0, 0 }, seconds = 0.05,
                     sfx = "sfx_locked" },
    },
  },
  dormant(events.object {
    name = "Handle", position = { coilAt[1], 1.5, coilAt[3] }, rotation = { 0, 135, 0 },
    size = { 3.8, 3, 3.8 }, cursor = "get", hint = { "Back/Handle/Model" },
    children = { el.leverHandle(with { name = "Model", position = { 0, -0.38, -1.6 },
                                       rotation = { 0, 15, 0 }, size = 0.8 }) },
    steps = { events.get_item(handle) },
  }),
  el.knifeSwitch(with { name = "Switch", wall = "left", along = 2.4, height = 5.8 }),
  cable,
  events.object {
    name = "SwitchTap", wall = "left", along = 2.4, height = 5.8, size = { 3.6, 3.8, 1.6 },
    center = { 0, 0, -0.8 }, hint = { "Back/Switch" },
    steps = {
      events.colliders { off = { "Back/SwitchTap", "Back/CoilTap" } },
      events.turn { target = "Back/Switch/Blade", by = { -130, 0, 0 }, seconds = 0.35,
                    sfx = "sfx_lever" },
      events.show { show = { "CoilOff" } },
    },
  },
  el.stormChart(with { name = "Storm", wall = "left", along = -2.6, height = 9.6 }),
  speaks(el.banner(with { name = "Banner", wall = "left", along = 8.2, height = 14.4,
                          size = { 3, 6.6 } }),
         { events.say(say.banner), events.shake { target = "Back/Banner", by = { 0, 0, 1.5 },
                                                  seconds = 0.2, sfx = "sfx_interactive" } }),
  reacts { name = "StormTap", wall = "left", along = -2.6, height = 9.6, size = { 3.9, 4.7, 1.2 },
           center = { 0, 0, -0.6 }, say = say.storm,
           motion = events.shake { target = "Back/Storm", by = { 0, 0, 2 }, seconds = 0.1,
                                   sfx = "sfx_interactive" } },
  el.staticDome(with { name = "Dome", position = { 8.6, 0, 7.0 }, turn = 135 }),
  reacts { name = "DomeTap", position = { 8.6, 4.0, 7.0 }, size = { 3.6, 6.4, 3.6 },
           say = say.dome,
           motion = events.shake { target = "Back/Dome/Wand", by = { 0, 0, 4 }, seconds = 0.08,
                                   sfx = "sfx_pulse" } },
  events.object {
    name = "Tock", position = { 8.6, 8.3, 7.0 }, size = { 3.6, 3.6, 3.6 }, center = { 0, 1.5, 0 },
    children = { props.tock(with { name = "Owl", turn = 135, perch = "none", wings = 25,
                                   scale = { 0.8, 0.8, 0.8 } }) },
    steps = {
      events.shake { target = "Back/Tock/Owl/Owl/Head", by = { 0, 25, 0 }, seconds = 0.18 },
      events.talk(tock.perch, "Back/Speaker"),
    },
  },
  { name = "Speaker", position = { 8.6, 12.4, 7.0 } },
  museum.label(with { wall = "left", along = 5.4, height = 4.3, number = "1" }),
  museum.label(with { wall = "left", along = -9.8, height = 4.3, number = "2" }),
  museum.spotTrack(with { wall = "left", from = -11, to = 11, height = 17.4,
                          spots = { { along = 3.2, reach = 4.6, radius = 3.0 },
                                    { along = -7.0, reach = 3.4, radius = 2.4 },
                                    { along = -2.6, reach = 0.6, radius = 1.2 } } }),
  silent(museum.ropeBarrier(with { name = "Rope", length = 5.6, posts = 3,
                                   position = { coilAt[1] - 0.2, 0, coilAt[3] + 3.2 } })),
  silent(museum.ropeBarrier(with { name = "Rope2", length = 5.6, posts = 3, turn = 90,
                                   position = { coilAt[1] - 3.0, 0, coilAt[3] + 0.2 } })),
  -- The visitors' bench, facing the coil, and her ticket on it.
  speaks(museum.bench(with { name = "Bench", position = { 1.6, 0, 2.6 }, turn = -45, length = 5 }),
         { events.say(say.bench),
           events.shake { target = "Back/Bench", by = { 0, 2, 0 }, seconds = 0.08,
                          sfx = "sfx_cloth" } }),
  events.object {
    name = "Ticket", position = { 1.6, 2.1, 2.6 }, rotation = { 0, -45, 0 },
    size = { 2.4, 1.2, 1.6 },
    children = { el.ticket(with { name = "Card", turn = 20 }) },
    steps = { events.say(say.ticket),
              events.shake { target = "Back/Ticket/Card", by = { 0, 8, 0 }, seconds = 0.1,
                             sfx = "sfx_scroll" } },
  },
}

-- ---- the front half: the generator hall ----------------------------------------------------

local gearAlong, gridAlong, gridHeight = -1.8, 3.5, 6.5
local deskAlong = -2.5
local dynamoAt = { 4.6, 0, 4.0 }

-- The four tubes and their symbols, standing in the niche the panel uncovers; lit once solved.
local function tubeRow()
  local out = {
    S.part("Shelf", S.metal(c.copper, 0.6), { S.box({ 3.3, 0.12, 0.5 }, { 0, -0.42, -0.45 },
                                                    0.03) }),
  }
  for i, t in ipairs(tubes) do
    local x = (i - 2.5) * 0.8
    out[#out + 1] = el.digitTube(with { name = "Tube" .. i, digit = t[2],
                                        position = { x, -0.36, -0.6 }, scale = { 0.9, 0.9, 0.9 } })
    out[#out + 1] = el.symbolPlate(with { name = "Symbol" .. i, kind = t[1],
                                          position = { x, -0.8, -0.24 }, rotation = { 0, 0, 0 },
                                          size = { 0.66, 0.42 } })
  end
  return { S.node("Tubes", { active = false, children = out }) }
end

local function tubePaths(part)
  local out = {}
  for i = 1, #tubes do
    out[i] = "Front/LightsOut/Tubes/Tube" .. i .. "/" .. part
  end
  return out
end

local front = {
  el.walls { palette = c },
  props.dressing(with { wall = "left", pattern = "stripes", wainscot = 3.4 }),
  props.dressing(with { wall = "right", pattern = "stripes", wainscot = 3.4 }),

  el.cableRun(with { wall = "right", from = -11.6, to = 11.6, height = 15.2, drop = -1.8 }),
  el.cableRun(with { wall = "left", from = -11.6, to = 11.6, height = 15.2 }),

  -- The right wall: the generator, the switchgear board, the panel with the grid.
  el.generator(with { name = "Generator", wall = "right", along = -7.6 }),
  reacts { name = "GeneratorTap", wall = "right", along = -7.6, height = 3.4,
           size = { 7, 6, 3.6 }, center = { 0, 0, -1.8 }, say = say.generator,
           motion = events.turn { target = "Front/Generator/Flywheel", by = { 0, 0, 30 },
                                  seconds = 0.5, sfx = "sfx_rolling_rough" } },
  el.switchgear(with { name = "Gear", wall = "right", along = gearAlong, height = 1 }),
  events.object {
    name = "Lever", wall = "right", along = gearAlong, height = 7, size = { 3.6, 3.6, 1.6 },
    center = { 0, 0, -0.8 }, wants = { handle }, hint = { "Front/Gear/Lever" },
    steps = {
      events.show { show = { "Front/Gear/Lever/Handle", "HandleOn" }, sfx = "sfx_equip_normal" },
      events.colliders { on = { "Front/LeverWaits" }, off = { "Front/Lever" } },
      events.say(say.handleOn),
    },
    missing = { events.say(say.lever),
                events.shake { target = "Front/Gear/Lever", by = { 4, 0, 0 }, seconds = 0.05,
                               sfx = "sfx_locked" } },
  },
  dormant(events.object {
    -- The handle is on, the fuse not yet in: the lever answers, but will not go down.
    name = "LeverWaits", wall = "right", along = gearAlong, height = 7, size = { 3.6, 3.6, 1.6 },
    center = { 0, 0, -0.8 }, hint = { "Front/Gear/Clips" },
    steps = { events.say(say.waits),
              events.shake { target = "Front/Gear/Lever", by = { -6, 0, 0 }, seconds = 0.06,
                             sfx = "sfx_locked" } },
  }),
  -- Until the power comes, the panel's keys and reset take no presses; zoomed, a press on them
  -- lands here and says so.
  events.object {
    name = "DeadKeys", wall = "right", along = gridAlong, height = gridHeight, offset = 0.9,
    size = { 4.0, 4.3, 0.2 }, hint = { "Front/Lever", "Front/Clips" },
    steps = { events.say(say.dead),
              events.shake { target = "Front/LightsOut/Power", by = { 0, 0, 0 }, seconds = 0.1,
                             sfx = "sfx_button_plastic_light" } },
  },
  events.object {
    name = "Clips", wall = "right", along = gearAlong, height = 3, size = { 3.6, 3.6, 1.6 },
    center = { 0, 0, -0.8 }, wants = { fuse }, hint = { "Front/Gear/Clips" },
    steps = {
      events.show { show = { "Front/Gear/Fuse", "FuseIn" }, sfx = "sfx_equip_normal" },
      events.colliders { off = { "Front/Clips" } },
      events.say(say.fuseIn),
    },
    missing = { events.say(say.clips),
                events.shake { target = "Front/Gear/Clips", by = { 0, 0, 3 }, seconds = 0.05,
                               sfx = "sfx_locked" } },
  },
  lightsOut { kind = 18, wall = "right", along = gridAlong, height = gridHeight,
              start = { ".xx.", "x...", "xx.x" }, powered = false, marks = el.keyFaces,
              hint = { "Front/LightsOut" }, behind = tubeRow(),
              solved = {
                events.show { show = { "Front/LightsOut/Tubes" }, sfx = "sfx_scifi_apear" },
                events.say(say.tubes),
                events.show { show = tubePaths("Lit"), every = 0.2, sfx = "sfx_pulse" },
              } },
  museum.label(with { wall = "right", along = -11.3, height = 1.6, number = "5" }),
  museum.spotTrack(with { wall = "right", from = -11, to = 11, height = 17.4,
                          spots = { { along = -7.6, reach = 3.4, radius = 3.2 },
                                    { along = 3.5, reach = 2.4, radius = 2.2 } } }),

  -- The left wall: the telegraph desk with its drawer, the telephone, the wall of switches, the
  -- street lamp; the hand dynamo on its plinth.
  el.telegraphDesk(with { name = "Desk", wall = "left", along = deskAlong }),
  events.object {
    name = "Drawer", wall = "left", along = deskAlong + 0.9, height = 3.1, offset = 1.1,
    size = { 3.6, 3.6, 3.6 }, center = { 0, 0, -1.6 }, cursor = "get", hint = { "Front/Drawer" },
    children = { el.fuse(with { name = "Model", position = { 0, -0.05, -1.8 }, turn = 70,
                                size = 0.5, active = false }) },
    steps = {
      events.move { target = "Front/Desk/Drawer", by = { 0, 0, -1.3 }, seconds = 0.4,
                    sfx = "sfx_drawer" },
      events.show { show = { "Front/Drawer/Model" } },
      events.say(say.drawer),
      events.hold("Front/Desk/Drawer", 0.5),
      events.get_item(fuse),
    },
  },
  reacts { name = "KeyTap", position = { 10.3, 4.4, -deskAlong + 2.3 }, size = { 3.6, 3.0, 2.8 },
           say = say.key,
           motion = events.shake { target = "Front/Desk", by = { 0, 0, 0 }, seconds = 0.1,
                                   sfx = "sfx_beep" } },
  el.wallTelephone(with { name = "Phone", wall = "left", along = -8.4, height = 7.6 }),
  speaks(el.banner(with { name = "Banner", wall = "left", along = -1.6, height = 14.4,
                          size = { 3, 6.6 }, color = "#3A2030" }),
         { events.say(say.banner), events.shake { target = "Front/Banner", by = { 0, 0, 1.5 },
                                                  seconds = 0.2, sfx = "sfx_interactive" } }),
  reacts { name = "PhoneTap", wall = "left", along = -8.4, height = 7.6, size = { 3.6, 3.8, 1.8 },
           center = { 0, 0, -0.8 }, say = say.phone,
           motion = events.turn { target = "Front/Phone/Crank", by = { 360, 0, 0 }, seconds = 0.5,
                                  sfx = "sfx_beep" } },
  el.switchWall(with { name = "Switches", wall = "left", along = 4.8, height = 8.4 }),
  reacts { name = "SwitchesTap", wall = "left", along = 4.8, height = 8.4,
           size = { 5.2, 4.8, 1.2 }, center = { 0, 0, -0.6 }, say = say.switches,
           motion = events.shake { target = "Front/Switches/Switch2", by = { -60, 0, 0 },
                                   seconds = 0.12, sfx = "sfx_lever" } },
  el.streetLamp(with { name = "StreetLamp", position = { 10.2, 0, -10.2 } }),
  reacts { name = "StreetLampTap", position = { 10.2, 5.5, -10.2 }, size = { 3.6, 11, 3.6 },
           say = say.lamp,
           motion = events.sway("Front/StreetLamp", 1.5, 0.2, "sfx_interactive") },
  el.handDynamo(with { name = "Dynamo", position = dynamoAt, turn = 135 }),
  events.object {
    name = "DynamoTap", position = { dynamoAt[1], 3.2, dynamoAt[3] }, size = { 3.6, 4.2, 3.6 },
    steps = {
      events.say(say.dynamo),
      events.show { show = { "Front/Dynamo/BulbLit" } },
      events.turn { target = "Front/Dynamo/Crank", by = { 720, 0, 0 }, seconds = 0.7,
                    sfx = "sfx_rolling_rough" },
      events.show { hide = { "Front/Dynamo/BulbLit" } },
    },
  },
  props.goldBag(with { position = { 10.4, 0, -deskAlong + 1.4 }, turn = 40, size = 0.55 }),
  room.gold { position = { 10.4, 0.6, -deskAlong + 1.4 }, size = { 2.6, 2.6, 2.6 } },
  museum.label(with { wall = "left", along = 0.8, height = 2.2, number = "6" }),
  speaks(museum.attendantChair(with { name = "Chair", position = { -9.4, 0, -5.0 }, turn = 160 }),
         { events.say(say.chair),
           events.shake { target = "Front/Chair", by = { 0, 4, 0 }, seconds = 0.08,
                          sfx = "sfx_cabinet" } }),
  museum.label(with { wall = "left", along = -8.4, height = 5.2, number = "7" }),
  museum.spotTrack(with { wall = "left", from = -11, to = 11, height = 17.4,
                          spots = { { along = -2.5, reach = 2.6, radius = 2.4 },
                                    { along = -4.0, reach = 7.6, radius = 2.2 },
                                    { along = 4.8, reach = 0.6, radius = 1.2 } } }),
}

-- ---- always shown: the floor, the flags and their shows -----------------------------------

local shared = {
  museum.floor { palette = c },

  { name = "CoilOff", active = false },
  { name = "HandleOn", active = false },
  { name = "FuseIn", active = false },
  room.conditions {
    { when = { "CoilOff" }, play = "CoilStops" },
    { when = { "HandleOn", "FuseIn" }, play = "PowerUp" },
  },
  events.object {
    name = "CoilStops",
    steps = {
      events.show { hide = { "Back/Coil/Sparks" }, sfx = "sfx_pulse" },
      events.turn { target = "Back/Coil/Hatch", by = { -100, 0, 0 }, seconds = 0.5,
                    sfx = "sfx_cabinet" },
      events.colliders { on = { "Back/Handle" } },
      events.say(say.switched),
    },
  },
  events.object {
    name = "PowerUp",
    steps = {
      events.turn { target = "Front/Gear/Lever", by = { -120, 0, 0 }, seconds = 0.4,
                    sfx = "sfx_lever" },
      events.colliders { off = { "Front/LeverWaits", "Front/DeadKeys" } },
      events.show { show = { "Front/Gear/LampLit", "Front/LightsOut/Power" },
                    sfx = "sfx_stabilization" },
      events.turn { target = "Front/Generator/Flywheel", by = { 0, 0, 360 }, seconds = 1.2,
                    sfx = "sfx_rolling_rough" },
      events.say(say.power),
    },
  },
}

return room.room {
  stage = 18, music = "bgm_3", ambient = { 0.26, 0.29, 0.36 },
  back = back, front = front, shared = shared,
}
