-- Tomb gallery. The gate (back) is locked <- its key lies in the sarcophagus (back), whose lid
-- the five seals on its side hold <- the seals' order is the mural's procession (front), read
-- from the lotus the way the bearers walk: the seals from the left, the mural from the right
-- <- the mural's right end is dark until the oil lamps before it burn (front) <- lit with the
-- flint and steel from the falcon-headed canopic jar (front), where her ticket pokes out.
-- Two threads open from the start: the flame, and the seals tried from the lit part of the wall.
-- Flint and steel 1901, gate key 1902. Tock perches on the jackal's head (back); the gold bag
-- lies half in the reed boat's hull (front).
local room = require "kit.room"
local events = require "kit.events"
local props = require "kit.props.all"
local tomb = require "kit.props.tomb"
local ex = require "kit.props.tomb_exhibits"
local museum = require "kit.props.museum"

local c = tomb.palette
local flint, key = 1901, 1902
local say = {
  gate = 1901, lid = 1902, jar = 1903, lidOpens = 1904, lamps = 1905, muralDark = 1906,
  lampsLit = 1907, stela = 1908, gateOpens = 1911, jars = 1912, amulets = 1913, boat = 1914,
  statue = 1915, falcon = 1916, bricks = 1917, papyrus = 1918, vases = 1919, ceiling = 1909,
  coffin = 1920, chair = 1921, bench = 1922, rope = 1923,
}
local tock = { perch = 1901 }

-- The mural, left to right as one faces it; the procession sets out from the lotus at its right
-- end, so it reads eye, water, bird, sun, reed: faces 3, 4, 1, 5, 2 of the seals.
local muralOrder = { "reed", "sun", "bird", "water", "eye" }
local answer = { 3, 4, 1, 5, 2 }

local function with(t)
  t = t or {}
  t.palette = c
  return t
end

local reacts = events.reacts

-- ---- the back half: the sarcophagus and its seals, the gate, the statues -------------------

-- The sarcophagus lies along the left wall, its long side (with the seals) toward the room.
local sarc = { x = 7.3, z = 0.6 }
local sarcTop = 1.0 + tomb.sarcophagusSize[2]
local sideX = sarc.x - tomb.sarcophagusSize[3] / 2
local gateAlong = 1.2

local back = {
  tomb.walls { palette = c },

  -- The left wall: the sarcophagus under a painted false door, offering vases, the falcon.
  ex.falseDoor(with { name = "FalseDoor", wall = "left", along = -sarc.z, height = 3.1 }),
  reacts { name = "FalseDoorTap", wall = "left", along = -sarc.z, height = 9.6,
           size = { 4.6, 4.0, 1.2 }, center = { 0, 0, -0.6 }, say = say.stela,
           motion = events.shake { target = "Back/FalseDoor/Niche", by = { 0, 0, -0.04 },
                                   position = true, seconds = 0.2, sfx = "sfx_scroll" } },
  tomb.sarcophagus(with { name = "Sarcophagus", position = { sarc.x, 0, sarc.z }, turn = 90 }),
  tomb.seals(with {
    name = "Seals", position = { sideX, 1.0 + tomb.sarcophagusSize[2] / 2, sarc.z },
    rotation = { 0, 90, 0 }, start = { 1, 2, 3, 4, 5 }, answer = answer,
    hint = { "Back/Seals" },
    solved = { events.show { show = { "SealsOpen" } } },
  }),
  events.object {
    name = "LidTap", position = { sarc.x, sarcTop + 0.7, sarc.z }, size = { 4.0, 1.8, 8.6 },
    hint = { "Back/Seals" },
    steps = {
      events.say(say.lid),
      events.shake { target = "Back/Sarcophagus/Lid", by = { 0.04, 0, 0 }, position = true,
                     seconds = 0.05, sfx = "sfx_locked" },
    },
  },
  events.object {
    name = "Key", active = false, position = { sarc.x, sarcTop + 0.26, sarc.z + 2.6 },
    cursor = "get", size = { 3.6, 1.6, 3.6 }, center = { 0, 0.4, 0 }, hint = { "Back/Key" },
    children = { ex.key(with { name = "Model", size = 1.6, position = { 0, 0.1, 0 },
                               rotation = { 90, 60, 0 } }) },
    steps = { events.get_item(key) },
  },
  ex.vase(with { position = { 5.4, 0, -6.6 }, size = 1.8 }),
  ex.vase(with { position = { 4.6, 0, -5.7 }, size = 1.3, color = c.sandDark }),
  reacts { name = "VasesTap", position = { 5.0, 1.2, -6.2 }, say = say.vases,
           motion = events.shake { target = "Back/Vase", by = { 0, 0, 5 }, seconds = 0.08,
                                   sfx = "sfx_interactive" } },
  ex.falconPillar(with { name = "Falcon", position = { 9.4, 0, 9.6 } }),
  reacts { name = "FalconTap", position = { 9.4, 4.2, 9.6 }, size = { 3.6, 8.4, 3.6 },
           say = say.falcon,
           motion = events.shake { target = "Back/Falcon/Falcon", by = { 0, 20, 0 },
                                   seconds = 0.15, sfx = "sfx_interactive" } },

  museum.spotTrack(with { wall = "left", height = 17.4, from = -10, to = 9,
                          spots = { { along = -sarc.z - 2.4, reach = 6.9, radius = 2.2 },
                                    { along = -sarc.z + 2.4, reach = 6.9, radius = 2.2 },
                                    { along = -8.8, reach = 4.4, radius = 1.6 } } }),
  museum.label(with { wall = "left", along = -sarc.z - 5.2, height = 2.2, number = "1" }),
  museum.label(with { wall = "left", along = -10.6, height = 2.2, number = "2" }),
  museum.ropeBarrier(with { name = "Rope", position = { 7.2, 0, 5.8 }, length = 5.2, posts = 2 }),
  reacts { name = "RopeTap", position = { 7.2, 1.6, 5.8 }, size = { 6.0, 3.6, 3.6 },
           say = say.rope,
           motion = events.sway("Back/Rope/Rope", 4, 0.2, "sfx_cloth") },

  -- The right wall: the gate, the jackal on his shrine with Tock, the seated statue.
  museum.spotTrack(with { wall = "right", height = 17.4, from = -10, to = 10,
                          spots = { { along = gateAlong, reach = 4.2, radius = 2.0 },
                                    { along = 7.6, reach = 4.0, radius = 1.8 },
                                    { along = -7.4, reach = 4.0, radius = 1.8 } } }),
  museum.label(with { wall = "right", along = 4.8, height = 2.2, number = "3" }),
  museum.label(with { wall = "right", along = -4.9, height = 2.2, number = "4" }),
  museum.attendantChair(with { name = "Chair", position = { -9.4, 0, -6.2 }, turn = 150 }),
  reacts { name = "ChairTap", position = { -9.4, 2.9, -6.2 }, size = { 3.6, 5.8, 3.6 },
           say = say.chair,
           motion = events.shake { target = "Back/Chair", by = { 0, 4, 0 }, seconds = 0.08,
                                   sfx = "sfx_cabinet" } },
  tomb.gate(with { name = "Gate", wall = "right", along = gateAlong }),
  events.object {
    name = "GateTap", wall = "right", along = gateAlong, height = 5.2, size = { 5.6, 10.4, 1.6 },
    center = { 0, 0, -0.8 }, wants = { key }, hint = { "Back/Gate/Leaf/Lock" },
    steps = {
      events.show { show = { "Unlocked" }, sfx = "sfx_equip_normal" },
      events.colliders { off = { "Back/GateTap" } },
    },
    missing = {
      events.say(say.gate),
      events.rattle("Back/Gate/Leaf"),
    },
  },
  ex.jackalShrine(with { name = "Jackal", wall = "right", along = 7.6 }),
  events.object {
    name = "Tock", position = { -7.6 + 1.15, 2.4 + 3.0, -10.4 }, size = { 3.6, 3.6, 3.6 },
    center = { 0, 1.2, 0 },
    children = { props.tock(with { name = "Owl", turn = 160, scale = { 0.7, 0.7, 0.7 } }) },
    steps = {
      events.shake { target = "Back/Tock/Owl/Owl/Head", by = { 0, 25, 0 }, seconds = 0.18 },
      events.talk(tock.perch, "Back/Speaker"),
    },
  },
  { name = "Speaker", position = { -6.45, 10.4, -10.4 } },
  ex.papyrus(with { name = "Papyrus", position = { 3.7, 0, -10.2 } }),
  reacts { name = "PapyrusTap", position = { 3.7, 3.0, -10.2 }, say = say.papyrus,
           motion = events.sway("Back/Papyrus", 5, 0.3, "sfx_cloth") },
  ex.seatedStatue(with { name = "Statue", wall = "right", along = -7.4, size = 1.1 }),
  reacts { name = "StatueTap", position = { 7.4, 3.6, -10.0 }, size = { 3.6, 7.2, 3.6 },
           say = say.statue,
           motion = events.shake { target = "Back/Statue", by = { 0, 0.05, 0 }, position = true,
                                   seconds = 0.06, sfx = "sfx_button_metal_heavy" } },
}

-- ---- the front half: the mural and its lamps, the jars, the amulets, the boat ---------------

local muralAlong, muralFoot = -0.6, 4.2
local lampAlong = { 6.7, 9.2 }
local tableAlong = -0.4
local falconAlong = tableAlong + 3.6
local jarAlongs = { tableAlong - 3.6, tableAlong - 1.7, tableAlong + 0.2 }
local tableTop = 1.6

local muralCamera, muralTarget = tomb.zoomView(tomb.muralSize[1], tomb.muralSize[2])
local function muralSpot(name, active, steps)
  return events.spot {
    name = name, active = active, wall = "right", along = muralAlong,
    height = muralFoot + tomb.muralSize[2] / 2,
    size = { tomb.muralSize[1], tomb.muralSize[2], 1.4 },
    center = { 0, 0, -0.7 }, camera = muralCamera, target = muralTarget,
    hint = { "Front/MuralWall" }, steps = steps,
  }
end

local front = {
  tomb.walls { palette = c },

  -- The right wall: the mural, its right end dark until the lamps burn.
  tomb.mural(with { name = "MuralWall", wall = "right", along = muralAlong, height = muralFoot,
                    order = muralOrder }),
  muralSpot("MuralDim", nil, { events.say(say.muralDark) }),
  muralSpot("Mural", false),
  ex.oilLamp(with { name = "LampA", wall = "right", along = lampAlong[1], offset = 1.6,
                      size = 6.6, scale = { 1.3, 1.3, 1.3 } }),
  ex.oilLamp(with { name = "LampB", wall = "right", along = lampAlong[2], offset = 1.6,
                      size = 4.4, turn = 30, scale = { 1.3, 1.3, 1.3 } }),
  events.object {
    name = "Lamps", position = { -(lampAlong[1] + lampAlong[2]) / 2, 3.2, -10.1 },
    size = { 4.6, 6.4, 3.0 }, wants = { flint }, hint = { "Front/LampA", "Front/LampB" },
    steps = {
      events.show { show = { "LampsLit" }, sfx = "sfx_swoosh" },
      events.colliders { off = { "Front/Lamps" } },
    },
    missing = {
      events.say(say.lamps),
      events.shake { target = "Front/LampA/Bowl", by = { 0, 0, 4 }, seconds = 0.08,
                     sfx = "sfx_interactive" },
    },
  },
  ex.coffin(with { name = "Coffin", wall = "right", along = -9.3, size = 1.1 }),
  reacts { name = "CoffinTap", wall = "right", along = -9.3, height = 3.8, offset = 1.0,
           size = { 3.6, 7.2, 2.4 }, say = say.coffin,
           motion = events.shake { target = "Front/Coffin", by = { 0, 3, 0 }, seconds = 0.1,
                                   sfx = "sfx_cabinet" } },
  museum.spotTrack(with { wall = "right", height = 17.4, from = -8, to = 10,
                          spots = { { along = muralAlong - 3.6, reach = 5.2, radius = 2.2 },
                                    { along = muralAlong + 1.6, reach = 5.2, radius = 2.2 },
                                    { along = -9.3, reach = 3.4, radius = 1.6 } } }),
  museum.label(with { wall = "right", along = muralAlong + 5.2, height = 2.2, number = "5" }),
  museum.label(with { wall = "right", along = -7.8, height = 2.2, number = "6" }),
  museum.ropeBarrier(with { name = "Rope", position = { 0.4, 0, -6.6 }, length = 8.4, posts = 3 }),
  reacts { name = "RopeTap", position = { 0.4, 1.6, -6.6 }, size = { 9.0, 3.6, 3.6 },
           say = say.rope,
           motion = events.sway("Front/Rope/Rope", 4, 0.2, "sfx_cloth") },
  museum.bench(with { name = "Bench", position = { 0.4, 0, -0.8 }, length = 6 }),
  reacts { name = "BenchTap", position = { 0.4, 1.1, -0.8 }, size = { 6.0, 3.6, 3.6 },
           say = say.bench,
           motion = events.shake { target = "Front/Bench", by = { 0, 2, 0 }, seconds = 0.08,
                                   sfx = "sfx_cabinet" } },
  ex.bricks(with { name = "Bricks", position = { -3.6, 0, -9.6 }, turn = 8 }),
  reacts { name = "BricksTap", position = { -3.6, 1.2, -9.6 }, say = say.bricks,
           motion = events.shake { target = "Front/Bricks", by = { 0, 4, 0 }, seconds = 0.06,
                                   sfx = "sfx_cabinet" } },

  -- The left wall: the canopic jars on their table under a piece of starred ceiling, the case of
  -- amulets, the reed boat.
  ex.ceilingFragment(with { name = "Ceiling", wall = "left", along = tableAlong, height = 8.2,
                            size = { 7.0, 3.6 } }),
  reacts { name = "CeilingTap", wall = "left", along = tableAlong, height = 8.2,
           size = { 7.0, 3.8, 1.2 }, center = { 0, 0, -0.6 }, say = say.ceiling,
           motion = events.shake { target = "Front/Ceiling", by = { 0, 0, 1 }, seconds = 0.1,
                                   sfx = "sfx_interactive" } },
  ex.offeringTable(with { wall = "left", along = tableAlong, size = { 9.6, tableTop, 2.2 } }),
  ex.canopicJar(with { name = "JarJackal", position = { 10.6, tableTop, -jarAlongs[1] },
                         turn = 90, head = "jackal", size = 1.3 }),
  ex.canopicJar(with { name = "JarBaboon", position = { 10.6, tableTop, -jarAlongs[2] },
                         turn = 90, head = "baboon", size = 1.3 }),
  ex.canopicJar(with { name = "JarHuman", position = { 10.6, tableTop, -jarAlongs[3] },
                         turn = 90, head = "human", size = 1.3 }),
  events.object {
    name = "Jars", position = { 10.6, tableTop + 1.5, -jarAlongs[2] }, size = { 3.6, 3.6, 5.6 },
    steps = {
      events.say(say.jars),
      events.shake { target = "Front/JarJackal/Lid", by = { 0, 0.25, 0 }, position = true,
                     seconds = 0.12, sfx = "sfx_interactive" },
      events.shake { target = "Front/JarHuman/Lid", by = { 0, 0.25, 0 }, position = true,
                     seconds = 0.12 },
    },
  },
  ex.canopicJar(with { name = "JarFalcon", position = { 10.6, tableTop, -falconAlong },
                         turn = 90, head = "falcon", size = 1.3 }),
  ex.ticket(with { name = "Ticket", position = { 10.4, tableTop + 2.24, -falconAlong - 0.05 },
                     turn = -70 }),
  events.object {
    name = "FalconJar", position = { 10.6, tableTop + 1.5, -falconAlong }, cursor = "get",
    size = { 3.6, 3.6, 3.6 }, hint = { "Front/JarFalcon" },
    children = { ex.flint(with { name = "Model", position = { 0, 0.35, 0 }, size = 0.5 }) },
    steps = {
      events.move { target = "Front/JarFalcon/Lid", by = { 0, 1.1, 0 }, seconds = 0.4,
                    sfx = "sfx_interactive" },
      events.say(say.jar),
      events.get_item(flint),
    },
  },
  museum.spotTrack(with { wall = "left", height = 17.4, from = -10, to = 9,
                          spots = { { along = jarAlongs[2], reach = 4.0, radius = 2.0 },
                                    { along = falconAlong, reach = 4.0, radius = 1.8 },
                                    { along = -8.4, reach = 4.0, radius = 1.8 } } }),
  museum.label(with { wall = "left", along = tableAlong - 5.4, height = 2.2, number = "7" }),
  museum.label(with { wall = "left", along = 5.2, height = 2.2, number = "8" }),
  ex.amuletCase(with { name = "Amulets", wall = "left", along = 7.5 }),
  reacts { name = "AmuletsTap", wall = "left", along = 7.5, height = 4.4, offset = 1.4,
           say = say.amulets,
           motion = events.shake { target = "Front/Amulets/Glass", by = { 0, 0.02, 0 },
                                   position = true, seconds = 0.05,
                                   sfx = "sfx_button_plastic_light" } },
  { name = "BoatStand", position = { 9.6, 0, 8.7 }, rotation = { 0, 90, 0 }, children = {
    ex.offeringTable(with { name = "Plinth", size = { 5.8, 2.0, 2.0 } }),
    ex.reedBoat(with { name = "Boat", position = { 0, 2.0, 0 } }),
  } },
  props.goldBag(with { position = { 9.3, 3.0, 10.2 }, turn = 120, size = 0.5 }),
  room.gold { position = { 9.3, 3.6, 10.2 } },
  reacts { name = "BoatTap", position = { 9.6, 3.4, 7.4 }, size = { 3.6, 3.0, 3.6 },
           say = say.boat,
           motion = events.sway("Front/BoatStand/Boat/Boat", 6, 0.3, "sfx_swoosh") },
}

-- ---- always shown: the floor, the flags and their shows -----------------------------------

local shared = {
  museum.floor { palette = c },

  { name = "LampsLit", active = false },
  { name = "SealsOpen", active = false },
  { name = "Unlocked", active = false },
  room.conditions {
    { when = { "LampsLit" }, play = "LampsLight" },
    { when = { "SealsOpen" }, play = "LidOpens" },
    { when = { "Unlocked" }, play = "GateOpens" },
  },
  events.object {
    name = "LampsLight",
    steps = {
      events.show { show = { "Front/LampA/Flame", "Front/LampA/Light" }, sfx = "sfx_swoosh" },
      events.hold("Front/LampA", 0.4),
      events.show { show = { "Front/LampB/Flame", "Front/LampB/Light" }, sfx = "sfx_swoosh" },
      events.show { show = { "Front/MuralWall/Lit", "Front/Mural" },
                    hide = { "Front/MuralWall/Dark", "Front/MuralDim" } },
      events.say(say.lampsLit),
    },
  },
  events.object {
    name = "LidOpens",
    steps = {
      events.hold("Back/Seals", 0.5),
      events.zoom_out(),
      events.colliders { off = { "Back/LidTap" } },
      events.move { target = "Back/Sarcophagus/Lid", by = { 0, 0.7, 0 }, seconds = 0.6,
                    sfx = "sfx_rolling_rough" },
      events.move { target = "Back/Sarcophagus/Lid", by = { 3.8, 0, 0 }, seconds = 1.2,
                    sfx = "sfx_rolling_rough" },
      events.show { show = { "Back/Key" } },
      events.say(say.lidOpens),
    },
  },
  events.object {
    name = "GateOpens",
    steps = {
      events.turn_to { target = "Back/Gate/Leaf", to = { 0, -100, 0 }, seconds = 1.2,
                       sfx = "sfx_door_metal" },
      events.say(say.gateOpens),
      events.clear(),
    },
  },
}

return room.room {
  stage = 19, music = "bgm_3", ambient = { 0.2, 0.22, 0.3 },
  back = back, front = front, shared = shared,
}
