-- Greenhouse. The terrace door (back) lets go once every lamp of the lamp bed (front) is lit <-
-- the four lamps to press are where four seedlings shoot up in the seed tray (back), laid out
-- four by three like the bed, her mark on both far rims <- the tray watered with the can, filled
-- at the tap (back) <- the tap's handle, under a pot on the potting table (front), and the can,
-- by the table (front). Meanwhile the bed is dead until its fuse, on her tool roll in the barrow
-- (front), is put in the fuse box by the door (back).
-- Two threads open from the start: the water (can, handle, tap, tray) and the current (fuse).
-- Watering can 3001, tap handle 3002, fuse 3003, full can 3004. Tock perches on the orchid
-- staging's top tier (back); the gold bag lies half behind the barrow's wheel (front).
local room = require "kit.room"
local events = require "kit.events"
local props = require "kit.props.all"
local greenhouse = require "kit.props.greenhouse"
local tower = require "kit.props.tower"
local lightsOut = require("kit.puzzles_lightsout").lightsOut
local S = require "kit.shape"

local c = greenhouse.palette
local emptyCan, handle, fuse, fullCan = 3001, 3002, 3003, 3004
local say = {
  door = 3001, boxEmpty = 3002, fuseIn = 3003, tapBare = 3004, tapOpens = 3005, noCan = 3006,
  canFilled = 3007, trayDry = 3008, watered = 3009, tray = 3010, bedDead = 3011,
  opens = 3013, potLifted = 3014, orchids = 3015, thermometer = 3016, barrow = 3017,
  basket = 3018, bench = 3019, sky = 3020, table = 3021, sacks = 3022, packets = 3023,
  hose = 3025, trough = 3026, palm = 3027, tools = 3028, boxOn = 3030, pots = 3031,
  tapRuns = 3032, fern = 3033, coldFrame = 3034, works = 3035, lantern = 3036, citrus = 3037,
  bench2 = 3038, sill = 3039, pots2 = 3040,
}
local tock = { perch = 3001, grown = 3002, awake = 3003 }

-- The lamps she pressed last, rows from the far rim: where the seedlings shoot up, and what
-- scrambled the bed from all lit.
local pressed = { { 1, 1 }, { 1, 4 }, { 2, 3 }, { 3, 2 } }
local bedStart = { "..x.", ".x.x", "..xx" }

local function with(t)
  t = t or {}
  t.palette = c
  return t
end

local function reacts(t)
  return events.reacts(t)
end

local function shake(target, by, sound, seconds)
  return events.shake { target = target, by = by, seconds = seconds or 0.08, sfx = sound }
end

-- A still copy of furniture: its meshes only, for a stand-in that looks the same and does
-- nothing.
local function still(o)
  local copy = { name = o.name, position = o.position, rotation = o.rotation, scale = o.scale,
                 active = o.active, components = {}, children = {} }
  for _, comp in ipairs(o.components or {}) do
    if comp.type == "MeshRenderer" then copy.components[#copy.components + 1] = comp end
  end
  for _, child in ipairs(o.children or {}) do
    copy.children[#copy.children + 1] = still(child)
  end
  return copy
end

-- ---- the back half: the terrace door, the fuse box, the tap, the orchids, the seed tray -----

local doorAlong = -4.8
local trayAt = { 3.2, 0, 1.6 }
local trayTop = greenhouse.trayTop

local back = {
  greenhouse.walls(with { gaps = { right = { { from = -7.2, to = -2.4, top = 10.8 } } } }),

  -- The right wall: the terrace door and its latch, the fuse box wired to it, the bench.
  greenhouse.terraceDoor(with { name = "TerraceDoor", wall = "right", along = doorAlong }),
  events.object {
    name = "DoorTap", wall = "right", along = doorAlong, height = 5.4, offset = 0.3,
    size = { 4.8, 10.6, 1.4 }, center = { 0, 0, -0.6 }, hint = { "Back/TerraceDoor/Latch" },
    steps = { events.say(say.door), events.rattle("Back/TerraceDoor/Leaf") },
  },
  greenhouse.fuseBox(with { name = "FuseBox", wall = "right", along = 0.2, height = 4.6 }),
  events.object {
    name = "FuseTap", wall = "right", along = 0.2, height = 4.6, offset = 0.3,
    size = { 3.6, 3.6, 1.6 }, center = { 0, 0, -0.7 }, wants = { fuse },
    hint = { "Back/FuseBox/Clips" },
    steps = {
      events.show { show = { "Power" } },
      events.colliders { on = { "Back/FuseOn" }, off = { "Back/FuseTap" } },
    },
    missing = { events.say(say.boxEmpty), shake("Back/FuseBox", { 0, 0, 2 }, "sfx_locked") },
  },
  events.dormant(reacts { name = "FuseOn", wall = "right", along = 0.2, height = 4.6,
                          offset = 0.3, size = { 3.6, 3.6, 1.6 }, center = { 0, 0, -0.7 },
                          say = say.boxOn }),
  greenhouse.gardenBench(with { name = "Bench", wall = "right", along = 6.4 }),
  reacts { name = "BenchTap", wall = "right", along = 6.4, height = 2.2, offset = 0.3,
           size = { 5.0, 3.6, 2.0 }, center = { 0, 0, -0.9 }, say = say.bench,
           motion = shake("Back/Bench/Steam", { 0, 0, 0.2 }, "sfx_cloth", 0.3) },
  greenhouse.palm(with { name = "Palm", position = { -10.2, 0, -9.8 }, size = 0.95 }),
  reacts { name = "PalmTap", position = { -10.2, 3.6, -9.8 }, size = { 3.6, 7.0, 3.6 },
           say = say.palm, motion = shake("Back/Palm/Fronds", { 0, 4, 0 }, "sfx_cloth", 0.3) },
  greenhouse.hangingBasket(with { name = "Basket", position = { 8.8, 17.6, -9.6 } }),
  reacts { name = "BasketTap", position = { 8.8, 14.6, -9.6 }, size = { 3.6, 3.6, 3.6 },
           say = say.basket, motion = events.sway("Back/Basket", 6, 0.4, "sfx_cloth") },
  reacts { name = "SkyR", wall = "right", along = 5.0, height = 14.6, offset = 0.1,
           size = { 9.0, 4.0, 0.6 }, say = say.sky },

  -- The left wall: the orchid staging with Tock on its top tier and the sprinklers over it,
  -- the tap over its trough, the hose reel.
  greenhouse.staging(with { name = "Staging", wall = "left", along = 6.4, width = 8.4 }),
  reacts { name = "OrchidsTap", wall = "left", along = 5.6, height = 3.8, offset = 0.3,
           size = { 6.8, 5.0, 2.8 }, center = { 0, 0, -1.2 }, say = say.orchids,
           motion = shake("Back/Staging/Orchids", { 0, 2, 0 }, "sfx_cloth", 0.2) },
  events.object {
    name = "Tock", wall = "left", along = 9.6, height = 5.3, offset = 0.6,
    size = { 3.6, 3.6, 3.6 }, center = { 0, 1.4, 0 },
    children = { props.tock(with { name = "Owl", turn = -45, scale = { 0.8, 0.8, 0.8 } }) },
    steps = {
      shake("Back/Tock/Owl/Owl/Head", { 0, 25, 0 }, nil, 0.18),
      events.talk(tock.perch, "Back/Speaker"),
    },
  },
  { name = "Speaker", position = { 11.0, 10.5, -9.6 } },
  greenhouse.sprinkler(with { name = "Sprinkler", wall = "left", along = 6.4, height = 13.8,
                              offset = 1.6, length = 8.4 }),
  greenhouse.tapTrough(with { name = "TapTrough", wall = "left", along = -0.6 }),
  events.object {
    name = "Tap", wall = "left", along = -0.6, height = 5.0, offset = 0.3,
    size = { 3.6, 3.6, 2.0 }, center = { 0, 0, -0.6 }, wants = { handle },
    hint = { "Back/TapTrough/Tap" },
    steps = {
      events.show { show = { "TapOn" } },
      events.colliders { on = { "Back/Faucet" }, off = { "Back/Tap" } },
    },
    missing = { events.say(say.tapBare), shake("Back/TapTrough/Tap", { 0, 6, 0 }, "sfx_locked") },
  },
  events.dormant(events.object {
    name = "Faucet", wall = "left", along = -0.6, height = 3.8, offset = 0.3,
    size = { 3.6, 5.0, 2.4 }, center = { 0, 0, -1.0 }, wants = { emptyCan },
    hint = { "Back/TapTrough/Water" },
    steps = {
      events.say(say.canFilled),
      events.colliders { on = { "Back/TapDone" } },
      events.get_item(fullCan),
    },
    missing = { events.say(say.noCan) },
  }),
  events.dormant(reacts { name = "TapDone", wall = "left", along = -0.6, height = 3.8,
                          offset = 0.3, size = { 3.6, 5.0, 2.4 }, center = { 0, 0, -1.0 },
                          say = say.tapRuns }),
  reacts { name = "TroughTap", wall = "left", along = -0.6, height = 1.0, offset = 0.3,
           size = { 3.8, 2.0, 2.4 }, center = { 0, 0, -1.0 }, say = say.trough },
  greenhouse.hoseReel(with { name = "Hose", wall = "left", along = -4.6, height = 6.4 }),
  reacts { name = "HoseTap", wall = "left", along = -4.6, height = 5.2, offset = 0.3,
           size = { 3.6, 4.4, 2.4 }, center = { 0, 0, -1.0 }, say = say.hose,
           motion = events.turn { target = "Back/Hose/Crank", by = { 60, 0, 0 }, seconds = 0.4,
                                  sfx = "sfx_button_metal_normal" } },
  reacts { name = "SkyL", wall = "left", along = -6.0, height = 14.0, offset = 0.1,
           size = { 10.0, 4.4, 0.6 }, say = say.sky },

  -- The middle: the seed tray on its bench, a fern and potted palms on the tiles.
  events.spot {
    name = "Tray", position = trayAt, rotation = { 0, 90, 0 },
    size = { 5.0, 4.2, 3.8 }, center = { 0, 2.1, 0 }, hint = { "Back/Tray/SeedTray/Pots" },
    camera = { 0, trayTop + 7.6, -4.3 }, target = { 0, trayTop + 0.4, -0.3 },
    steps = {},
    children = {
      greenhouse.seedTray(with { name = "SeedTray", grown = pressed }),
      events.object {
        name = "Soil", position = { 0, trayTop + 0.8, 0 }, size = { 4.2, 0.9, 3.2 },
        wants = { fullCan }, hint = { "Back/Tray/SeedTray/DrySoil" },
        steps = {
          events.show { show = { "Watered" } },
          events.colliders { on = { "Back/Tray/Seedlings" }, off = { "Back/Tray/Soil" } },
        },
        missing = { events.say(say.trayDry) },
      },
      events.dormant(reacts { name = "Seedlings", position = { 0, trayTop + 1.2, 0 },
                              size = { 4.2, 1.8, 3.2 }, say = say.tray }),
    },
  },
  props.pottedPlant(with { name = "Fern", position = { -3.6, 0, 5.6 }, kind = "fern",
                           size = 1.5, seed = 4 }),
  reacts { name = "FernTap", position = { -3.6, 1.6, 5.6 }, size = { 3.6, 3.6, 3.6 },
           say = say.fern, motion = shake("Back/Fern", { 0, 6, 0 }, "sfx_cloth") },
  greenhouse.sillPots(with { name = "SillPotsL", wall = "left", from = -11.2, to = -7.2,
                            every = 1.6, seed = 1 }),
  greenhouse.sillPots(with { name = "SillPotsR", wall = "right", from = -11.2, to = -8.0,
                            every = 1.6, seed = 2 }),
  greenhouse.sillPots(with { name = "SillPotsR2", wall = "right", from = 1.8, to = 3.4,
                            every = 1.6, seed = 7 }),
  props.pottedPlant(with { name = "Leafy", position = { 9.4, 0, 9.2 }, kind = "leafy",
                           size = 1.3, seed = 8 }),
  reacts { name = "LeafyTap", position = { 9.4, 1.6, 9.2 }, size = { 3.6, 3.6, 3.6 },
           say = say.pots2, motion = shake("Back/Leafy", { 0, 6, 0 }, "sfx_cloth") },
  props.pottedPlant(with { name = "Round", position = { -1.2, 0, -8.6 }, kind = "round",
                           size = 1.1, seed = 2 }),
  reacts { name = "RoundTap", position = { -1.2, 1.4, -8.6 }, size = { 3.6, 3.0, 3.0 },
           say = say.pots2, motion = shake("Back/Round", { 0, 6, 0 }, "sfx_cloth") },
  reacts { name = "SillTap", wall = "left", along = -9.2, height = 3.9, offset = 0.2,
           size = { 4.8, 1.8, 1.4 }, center = { 0, 0, -0.6 }, say = say.sill },
}

-- ---- the front half: the lamp bed, the potting table, the barrow -----------------------------

local bedAt = { -0.6, 0, -0.4 }
local bedTop = greenhouse.bedTop

local bed = lightsOut {
  kind = 30, name = "LightsOut", position = { bedAt[1], bedTop, bedAt[3] }, turn = 90,
  start = bedStart, leds = 12, active = false, hint = { "Front/LightsOut/Buttons" },
  solved = { events.zoom_out(), events.show { show = { "Solved" } } },
}
local asleep = still(bed)
asleep.name, asleep.active, asleep.position = "Asleep", true, { 0, -0.4, 0 }

local tableAlong = -4.2
local potsAt = { 6.6, 3.4, -10.6 }

local front = {
  greenhouse.walls(with { sides = { "left" } }),
  greenhouse.towerSide {},

  -- The middle: the lamp bed on its bench, dark until the fuse is in; a cold frame.
  greenhouse.lampBench(with { name = "LampBench", position = bedAt, turn = 90, width = 7.0,
                              depth = 6.0 }),
  bed,
  events.object {
    name = "Dead", position = { bedAt[1], bedTop + 0.4, bedAt[3] }, size = { 4.2, 1.6, 4.6 },
    hint = { "Back/FuseBox" },
    steps = { events.say(say.bedDead), shake("Front/LampBench", { 0, 1, 0 }, "sfx_locked") },
    children = { asleep },
  },
  reacts { name = "BenchTap", position = { bedAt[1], 1.3, bedAt[3] }, size = { 6.2, 2.6, 7.0 },
           say = say.bench2 },
  greenhouse.coldFrame(with { name = "ColdFrame", position = { -8.6, 0, -1.6 }, turn = 90 }),
  reacts { name = "ColdFrameTap", position = { -8.6, 1.0, -1.6 }, size = { 3.6, 2.4, 4.4 },
           say = say.coldFrame, motion = shake("Front/ColdFrame/Lid", { 4, 0, 0 }, "sfx_cabinet") },

  -- The right wall is the tower's own: the clock's works turning in it, a lantern, the potting
  -- table with its pots (the handle under the top one), the seed packets, the can.
  events.answers(tower.works { name = "Works", wall = "right", along = 7.4, height = 4.2 }, {
    events.say(say.works), events.hold("Front/Works", 0.2) }),
  events.answers(tower.lantern { name = "Lantern", wall = "right", along = 1.2, height = 10.6 }, {
    events.say(say.lantern),
    events.sway("Front/Lantern/Lantern", 5, 0.3, "sfx_button_metal_normal"),
  }),
  greenhouse.pottingTable(with { name = "PottingTable", wall = "right", along = tableAlong,
                                 size = { 8, 3.4, 3.0 } }),
  reacts { name = "TableTap", wall = "right", along = tableAlong - 2.2, height = 4.0,
           offset = 0.3, size = { 3.6, 3.6, 2.8 }, center = { 0, 0, -1.3 }, say = say.table,
           motion = shake("Front/PottingTable/Trowel", { 0, 20, 0 }, "sfx_button_metal_normal") },
  props.pottedPlant(with { name = "TablePlant1", position = { 1.4, 3.4, -10.9 }, kind = "round",
                           size = 0.6, seed = 3 }),
  props.pottedPlant(with { name = "TablePlant2", position = { 2.6, 3.4, -11.1 }, kind = "leafy",
                           size = 0.55, seed = 6 }),
  greenhouse.potStack(with { name = "PotStack", position = potsAt }),
  events.object {
    name = "Pots", position = potsAt, size = { 3.6, 3.6, 3.6 }, center = { 0, 1.2, 0 },
    cursor = "get", hint = { "Front/Pots/Handle" },
    children = { greenhouse.tapHandle(with { name = "Handle", position = { 0, 1.64, 0 },
                                             rotation = { -90, 0, 20 }, size = 1.7,
                                             glint = true }) },
    steps = {
      events.move { target = "Front/PotStack/Top", by = { 0.6, 1.4, 0 }, seconds = 0.5,
                    sfx = "sfx_button_plastic_light" },
      events.say(say.potLifted),
      events.colliders { on = { "Front/PotsEmpty" } },
      events.get_item(handle),
    },
  },
  events.dormant(reacts { name = "PotsEmpty", position = potsAt, size = { 3.6, 3.6, 3.6 },
                          center = { 0, 1.2, 0 }, say = say.pots }),
  events.object {
    name = "Can", position = { -1.2, 0, -9.6 }, size = { 3.6, 3.6, 3.6 }, center = { 0, 1.0, 0 },
    cursor = "get", hint = { "Front/Can/Model" },
    children = { greenhouse.wateringCan(with { name = "Model", turn = -60, size = 1.4 }) },
    steps = { events.get_item(emptyCan) },
  },
  greenhouse.seedRack(with { name = "SeedRack", wall = "right", along = -2.6, height = 6.4 }),
  props.wallShelf(with { name = "PotShelf", wall = "right", along = -6.6, height = 8.4,
                         size = { 4.6, 0.2, 1.3 }, children = {
                           props.pottedPlant(with { name = "P1", position = { -1.5, 0.1, 0 },
                                                    kind = "trailing", size = 0.5, seed = 21,
                                                    spill = { toward = 0, reach = 0.6 } }),
                           props.pottedPlant(with { name = "P2", position = { 0, 0.1, 0 },
                                                    kind = "fern", size = 0.55, seed = 22 }),
                           props.pottedPlant(with { name = "P3", position = { 1.5, 0.1, 0 },
                                                    kind = "round", size = 0.5, seed = 23 }),
                         } }),
  reacts { name = "PotShelfTap", wall = "right", along = -6.6, height = 9.2, offset = 0.3,
           size = { 4.6, 3.6, 1.6 }, center = { 0, 0, -0.7 }, say = say.sill,
           motion = shake("Front/PotShelf", { 0, 0, 1.5 }, "sfx_cloth") },
  reacts { name = "SeedRackTap", wall = "right", along = -2.6, height = 7.7, offset = 0.3,
           size = { 3.6, 3.6, 1.2 }, center = { 0, 0, -0.5 }, say = say.packets,
           motion = shake("Front/SeedRack", { 0, 0, 2 }, "sfx_scroll") },

  -- The left wall: pots along the sill, the thermometer, the sacks, the tools, baskets
  -- overhead; the barrow with her tool roll and the fuse on it.
  greenhouse.sillPots(with { wall = "left", from = -11.2, to = 11.2, every = 1.6, seed = 3 }),
  reacts { name = "SillTap", wall = "left", along = 0, height = 3.9, offset = 0.2,
           size = { 22.4, 1.8, 1.4 }, center = { 0, 0, -0.6 }, say = say.sill },
  greenhouse.thermometer(with { name = "Thermometer", wall = "left", along = 1.2, height = 5.6 }),
  reacts { name = "ThermometerTap", wall = "left", along = 1.2, height = 8.0, offset = 0.3,
           size = { 3.6, 5.0, 1.2 }, center = { 0, 0, -0.5 }, say = say.thermometer,
           motion = shake("Front/Thermometer", { 0, 0, 1.5 }, "sfx_interactive") },
  greenhouse.sacks(with { name = "Sacks", wall = "left", along = 5.2, offset = 1.2 }),
  reacts { name = "SacksTap", wall = "left", along = 5.2, height = 1.4, offset = 0.6,
           size = { 3.6, 3.0, 2.4 }, center = { 0, 0, -1.0 }, say = say.sacks,
           motion = shake("Front/Sacks", { 0, 0, 3 }, "sfx_cloth") },
  greenhouse.tools(with { name = "Tools", wall = "left", along = 9.4, offset = 1.0 }),
  reacts { name = "ToolsTap", wall = "left", along = 9.4, height = 3.2, offset = 0.6,
           size = { 3.6, 5.6, 1.6 }, center = { 0, 0, -0.6 }, say = say.tools,
           motion = shake("Front/Tools", { 0, 0, 2 }, "sfx_button_metal_normal") },
  greenhouse.hangingBasket(with { name = "Basket", position = { 9.4, 17.6, -3.0 }, seed = 4 }),
  reacts { name = "BasketTap", position = { 9.4, 14.6, -3.0 }, size = { 3.6, 3.6, 3.6 },
           say = say.basket, motion = events.sway("Front/Basket", 6, 0.4, "sfx_cloth") },
  greenhouse.hangingBasket(with { name = "Basket2", position = { 9.4, 17.6, 6.0 }, seed = 7 }),
  reacts { name = "Basket2Tap", position = { 9.4, 14.6, 6.0 }, size = { 3.6, 3.6, 3.6 },
           say = say.basket, motion = events.sway("Front/Basket2", 6, 0.4, "sfx_cloth") },
  greenhouse.barrow(with { name = "Barrow", position = { 7.2, 0, 4.4 }, turn = 200,
                           scale = { 1.2, 1.2, 1.2 } }),
  reacts { name = "BarrowTap", position = { 7.2, 1.6, 4.4 }, size = { 3.6, 3.2, 4.8 },
           say = say.barrow, motion = shake("Front/Barrow", { 0, 2, 0 }, "sfx_cabinet") },
  events.object {
    name = "Fuse", position = { 7.1, 3.3, 4.7 }, size = { 3.6, 2.0, 3.6 }, cursor = "get",
    hint = { "Front/Fuse/Model" },
    children = { greenhouse.fuse(with { name = "Model", turn = 30, size = 1.3 }) },
    steps = { events.get_item(fuse) },
  },
  reacts { name = "SkyL", wall = "left", along = -5.0, height = 14.0, offset = 0.1,
           size = { 10.0, 4.4, 0.6 }, say = say.sky },
  props.pottedPlant(with { name = "Citrus", position = { -9.6, 0, 9.4 }, kind = "round",
                           size = 2.0, seed = 12, children = {
                             S.part("Lemon", S.paint("#D8C040", 0.4),
                                    { S.ellipsoid({ 0.26, 0.32, 0.26 }, { -0.9, 3.0, -0.9 }) }),
                           } }),
  reacts { name = "CitrusTap", position = { -9.6, 2.2, 9.4 }, size = { 3.6, 4.4, 3.6 },
           say = say.citrus, motion = shake("Front/Citrus", { 0, 5, 0 }, "sfx_cloth") },
  props.goldBag(with { position = { -10.6, 0, 6.6 }, turn = 150, size = 0.7 }),
  room.gold { position = { -10.6, 0.5, 6.6 }, size = { 2.8, 2.8, 2.8 } },
}

-- ---- always shown: the floor, the flags and their shows -------------------------------------

local shared = {
  greenhouse.floor(with {}),

  { name = "Power", active = false },
  { name = "TapOn", active = false },
  { name = "Watered", active = false },
  { name = "Solved", active = false },
  room.conditions {
    { when = { "Power" }, play = "Wake" },
    { when = { "TapOn" }, play = "TapOpens" },
    { when = { "Watered" }, play = "Grow" },
    { when = { "Solved" }, play = "Opens" },
  },
  events.object {
    name = "Wake",
    steps = {
      events.show { show = { "Back/FuseBox/Fuse", "Back/FuseBox/Lamp" }, sfx = "sfx_equip_normal" },
      events.hold("Back/FuseBox", 0.3),
      events.show { show = { "Front/LightsOut" }, hide = { "Front/Dead" },
                    sfx = "sfx_stabilization" },
      events.say(say.fuseIn),
      events.talk(tock.awake, "Back/Speaker"),
    },
  },
  events.object {
    name = "TapOpens",
    steps = {
      events.show { show = { "Back/TapTrough/Tap/Handle" }, sfx = "sfx_equip_normal" },
      events.turn { target = "Back/TapTrough/Tap/Handle", by = { 0, 0, 180 }, seconds = 0.6,
                    sfx = "sfx_pulse" },
      events.show { show = { "Back/TapTrough/Water", "Back/TapTrough/Pool" } },
      events.say(say.tapOpens),
    },
  },
  events.object {
    name = "Grow",
    steps = {
      events.show { show = { "Back/Tray/SeedTray/WetSoil" },
                    hide = { "Back/Tray/SeedTray/DrySoil" }, sfx = "sfx_pulse" },
      events.hold("Back/Tray", 0.4),
      events.show { show = { "Back/Tray/SeedTray/Grown" } },
      events.move { target = "Back/Tray/SeedTray/Grown", by = { 0, 0.4, 0 }, seconds = 1.2,
                    sfx = "sfx_scifi_apear" },
      events.say(say.watered),
      events.talk(tock.grown, "Back/Speaker"),
    },
  },
  events.object {
    name = "Opens",
    steps = {
      events.show { show = { "Back/TerraceDoor/Latch/Green" },
                    hide = { "Back/TerraceDoor/Latch/Red" }, sfx = "sfx_door_electronic" },
      events.colliders { off = { "Back/DoorTap" } },
      events.turn_to { target = "Back/TerraceDoor/Leaf", to = { 0, 75, 0 }, seconds = 1.2,
                       sfx = "sfx_door_metal" },
      events.show { show = { "Back/Sprinkler/Spray" }, sfx = "sfx_pulse" },
      events.say(say.opens),
      events.hold("Back/TerraceDoor", 1.2),
      events.clear(),
    },
  },
}

return room.room {
  stage = 30, music = "bgm_5", ambient = { 0.3, 0.28, 0.4 },
  back = back, front = front, shared = shared,
}
