-- Locksmith's. The back door (back) opens when the great key of the sliding-key board leaves
-- through its keyhole <- the board (back, left wall) is hidden behind a carved crest, a lion
-- holding a key, that swings aside once both its halves are set in it <- the lion's half is held
-- in the bench vice (front): turn its handle and it drops <- the key's half lies down the floor
-- grate (front), out of reach until the horseshoe magnet on the key-cutting machine (back) is
-- lowered on its string. Two threads open from the start: the vice, and the magnet and grate.
-- Lion half 901, key half 902, magnet 903. Tock perches on the giant key hung as the shop's sign
-- (front); the gold bag lies behind the padlock rack, under its lowest row (back).
local room = require "kit.room"
local events = require "kit.events"
local props = require "kit.props.all"
local ls = require "kit.props.locksmith"
local clockroom = require "kit.props.clockroom"
local kitchen = require "kit.props.kitchen"
local marks = require "kit.props.marks"
local sliding = require "kit.puzzles_sliding"
local S = require "kit.shape"

local c = ls.palette
local lion, keyHalf, magnet = 901, 902, 903
local say = {
  door = 901, lionMissing = 902, grate = 903, fished = 904, viceOpens = 905, keyMissing = 906,
  crestOpens = 907, grindstone = 908, chest = 909, safe = 910, opened = 911, drawers = 912,
  blanks = 913, window = 914, bell = 915, oilCan = 916, clock = 918,
  cutter = 919, rack = 920, ticket = 921, cabinet = 922, anvil = 923,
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

-- A prop that answers a tap with a line and a little movement of its own.
local function reacts(name, at, size, line, motion)
  local steps = { motion }
  if line then steps[#steps + 1] = events.say(line) end
  return events.object { name = name, position = at, size = size, steps = steps }
end

-- ---- the back half: the workroom ----------------------------------------------------------

-- The board and the crest over it, on the left wall; the crest's hinges are on its corner side.
local lockAlong, lockHeight = -3.2, 8.6
local crestW, crestH = 7.6, 10.4

local board = dormant(sliding.lock {
  wall = "left", along = lockAlong, height = lockHeight, cols = 4, rows = 6, exit = 3, cell = 1.2,
  hint = { "Back/SlidingLock/Keys/MainKey" },
  keys = {
    { main = true, up = true, col = 3, row = 1, length = 2 },
    { up = true, col = 2, row = 1, length = 3 },
    { col = 3, row = 3, length = 2 },
    { up = true, col = 4, row = 5, length = 2 },
    { col = 2, row = 6, length = 2 },
    { up = true, col = 1, row = 2, length = 2 },
    { up = true, col = 1, row = 4, length = 3 },
  },
  solved = {
    events.zoom_out(),
    events.show { show = { "Unlocked" } },
  },
})

-- A crest half's place on the shield: its tap area over that side, wanting its half.
local function crestPlace(name, item, side, half, missingLine)
  local x = (side == "left" and -1 or 1) * crestW / 4
  local position, rotation = S.place { wall = "left", along = lockAlong + x, height = lockHeight }
  return events.object {
    name = name, position = position, rotation = rotation, size = { crestW / 2, crestH - 1, 2.2 },
    center = { 0, 0, -1.4 }, wants = { item }, hint = { "Back/Crest" },
    steps = {
      events.show { show = { "Back/Crest/Leaf/" .. half }, sfx = "sfx_equip_heavy" },
      events.colliders { off = { "Back/" .. name } },
    },
    missing = {
      events.say(missingLine),
      events.shake { target = "Back/Crest/Leaf", by = { 0, 1.2, 0 }, seconds = 0.05,
                     sfx = "sfx_locked" },
    },
  }
end

local back = {
  ls.walls(with()),
  props.dressing(with { wall = "left", pattern = "diamonds", wainscot = 3.4 }),
  props.dressing(with { wall = "right", pattern = "diamonds", wainscot = 3.4,
                        gaps = { { from = 4.8, to = 10.4, top = 12.6 } } }),

  -- The left wall: the crest over the board, the safe and the stool, the padlock rack.
  board,
  ls.crest(with { name = "Crest", wall = "left", along = lockAlong, height = lockHeight,
                  size = { crestW, crestH } }),
  crestPlace("CrestLion", lion, "left", "Lion", say.lionMissing),
  crestPlace("CrestKey", keyHalf, "right", "Key", say.keyMissing),
  ls.safe(with { name = "Safe", wall = "left", along = 5.6, offset = 1.6, size = { 3, 3.4, 2.6 } }),
  reacts("SafeTap", { 10.2, 1.8, -5.6 }, { 3.6, 3.6, 3.6 }, say.safe,
         events.shake { target = "Back/Safe/Door", by = { 0, 14, 0 }, seconds = 0.3,
                        sfx = "sfx_door_metal" }),
  ls.padlockRack(with { name = "Rack", wall = "left", along = -9.4, height = 3.6, width = 4 }),
  props.goldBag(with { position = { 11.3, 3.45, 9.6 }, turn = 100, size = 0.55 }),
  room.gold { position = { 11.2, 3.8, 9.4 } },
  reacts("RackTap", { 11, 6.4, 9.4 }, { 3.6, 4.6, 1.6 }, say.rack,
         events.shake { target = "Back/Rack/Locks/Row2", by = { 0, 0, 4 }, seconds = 0.1,
                        sfx = "sfx_button_metal_heavy" }),
  kitchen.stool(with { position = { 7.6, 0, 4.2 }, turn = 20 }),
  ls.anvil(with { name = "Anvil", position = { 2.4, 0, 1.6 }, turn = 30,
                  scale = { 1.4, 1.4, 1.4 } }),
  reacts("AnvilTap", { 2.4, 2.4, 1.6 }, { 3.6, 4.2, 3.6 }, say.anvil,
         events.shake { target = "Back/Anvil/Hammer", by = { 0, 0, 25 }, seconds = 0.1,
                        sfx = "sfx_button_metal_heavy" }),
  props.wallLamp(with { wall = "left", along = -9.4, height = 13.2 }),
  ls.keyChart(with { wall = "left", along = -9.4, height = 9.6, size = { 3.6, 2.6 } }),

  -- The right wall: the bench with the key-cutting machine and its magnet, the key blanks, the
  -- tool rack, the clock, and the back door hung with padlocks.
  ls.bench(with { name = "CutterBench", wall = "right", along = -2.6, offset = 1.7,
                  size = { 6.4, 4.4, 2.8 } }),
  ls.keyCutter(with { name = "Cutter", position = { 3.2, 4.4, -10.0 }, turn = 180 }),
  reacts("CutterTap", { 3.8, 5.6, -9.8 }, { 3.6, 3.6, 3.6 }, say.cutter,
         events.turn { target = "Back/Cutter/Cutter", by = { 720, 0, 0 }, seconds = 0.8,
                       sfx = "sfx_rolling_rough" }),
  events.object {
    name = "Magnet", position = { 0.6, 4.4, -9.6 }, cursor = "get", size = { 3.6, 3.6, 3.6 },
    center = { 0, 0.8, 0 }, hint = { "Back/Magnet/Model" },
    children = { ls.magnet(with { name = "Model", position = { 0, 0.52, 0 }, turn = 160,
                                  size = 1.1, stringLength = 0.5 }) },
    steps = { events.get_item(magnet) },
  },
  ls.keyBoard(with { name = "Blanks", wall = "right", along = -2.6, height = 7.4,
                     size = { 5.4, 3.6 } }),
  reacts("BlanksTap", { 2.6, 9.2, -11.2 }, { 5.4, 3.8, 1.4 }, say.blanks,
         events.shake { target = "Back/Blanks", by = { 0, 0, 1.5 }, seconds = 0.08,
                        sfx = "sfx_button_metal_normal" }),
  -- Her order on the blanks' board: a ticket with her mark, a great key drawn under it.
  S.node("Ticket", { position = { -0.3, 7.6, -11.45 }, rotation = { 0, 180, 4 }, children = {
    S.part("Card", S.paint(c.paper, 0.2), { S.box({ 1.1, 1.5, 0.03 }, { 0, 0, 0 }, 0.01) }),
    S.part("Pin", S.metal(c.brass, 0.7), { S.sphere(0.07, { 0, 0.62, -0.04 }) }),
    S.part("Drawn", S.paint(c.ink, 0.2), ls.keyShapes(0.75, { 0, -0.32, -0.03 }, 90)),
    marks.makersMark { position = { 0, 0.25, -0.03 }, size = 0.5, engraved = true,
                       ink = c.oxblood },
  } }),
  reacts("TicketTap", { -0.3, 7.6, -10.8 }, { 4.4, 3.6, 2.4 }, say.ticket,
         events.shake { target = "Back/Ticket", by = { 0, 0, 8 }, seconds = 0.12,
                        sfx = "sfx_scroll" }),
  clockroom.toolRack(with { name = "Tools", wall = "right", along = -8.4, height = 6.2,
                            width = 5 }),
  props.wallClock(with { name = "Clock", wall = "right", along = 1.8, height = 14.2,
                         radius = 1.2, gears = false, pendulum = false, time = { 11, 40 } }),
  reacts("ClockTap", { -1.8, 14.2, -11.2 }, { 3.6, 3.6, 1.6 }, say.clock,
         events.shake { target = "Back/Clock", by = { 0, 0, 6 }, seconds = 0.1,
                        sfx = "sfx_interactive" }),
  props.wallLamp(with { wall = "right", along = -5.6, height = 12.4 }),
  props.wallShelf(with { wall = "right", along = -8.4, height = 11.4, size = { 4.6, 0.2, 1.4 },
    children = {
      ls.lockBoxes(with { position = { 0, 0.1, 0 }, count = 3, width = 4.0 }),
    } }),

  events.object {
    name = "ExitDoor", size = { 6, 11.8, 2.4 }, center = { -7.6, 5.9, -10.8 },
    hint = { "Back/ExitDoor/Door" },
    children = { ls.backDoor(with { name = "Door", wall = "right", along = 7.6,
                                    size = { 5.6, 11.6 } }),
                 ls.padlockChain(with { name = "Chain", wall = "right", along = 7.6,
                                        height = 7.2, offset = 1.2, width = 4.8 }) },
    steps = {
      events.say(say.door),
      events.rattle("Back/ExitDoor/Door/Leaf"),
      events.sway("Back/ExitDoor/Chain/Locks/Lock2", 14, 0.2, "sfx_button_metal_normal"),
    },
  },
  props.doormat(with { position = { -7.6, 0, -9.3 }, size = { 4.6, 2.4 } }),
}

-- ---- the front half: the shop -------------------------------------------------------------

local benchTop = 4.4
local viceAt = { 9.6, benchTop, -2.6 }

local front = {
  ls.walls(with()),
  props.dressing(with { wall = "left", pattern = "diamonds", wainscot = 3.4 }),
  props.dressing(with { wall = "right", pattern = "diamonds", wainscot = 3.4,
                        gaps = { { from = -8.2, to = 1.2, bottom = 3.6, top = 13 } } }),

  -- The left wall: the workbench with the vice, the grindstone, the chest, the counter.
  ls.bench(with { name = "Workbench", wall = "left", along = 3.2, offset = 1.7,
                  size = { 7.2, benchTop, 2.8 } }),
  ls.vice(with { name = "Vice", position = viceAt, turn = 90 }),
  events.object {
    name = "ViceHandle", position = { viceAt[1], viceAt[2] + 1.2, viceAt[3] + 1.8 },
    size = { 3.6, 3.6, 3.6 }, hint = { "Front/Vice/Jaw/Screw/Handle" },
    steps = {
      events.turn { target = "Front/Vice/Jaw/Screw/Handle", by = { 720, 0, 0 }, seconds = 0.8,
                    sfx = "sfx_rolling_rough" },
      events.move { target = "Front/Vice/Jaw", by = { -0.7, 0, 0 }, seconds = 0.5,
                    sfx = "sfx_lever" },
      events.move { target = "Front/Lion/Model", by = { 0, -1.4, -1.7 }, seconds = 0.3,
                    sfx = "sfx_equip_heavy" },
      events.colliders { on = { "Front/Lion" }, off = { "Front/ViceHandle" } },
      events.say(say.viceOpens),
    },
  },
  -- Clamped upright between the jaws, its carved face to the room; it drops onto the bench.
  dormant(events.object {
    name = "Lion", position = { viceAt[1], viceAt[2] + 1.0, viceAt[3] - 0.42 }, cursor = "get",
    size = { 3.6, 3.6, 3.6 }, center = { 0, 0, 0.8 }, hint = { "Front/Lion/Model" },
    children = { ls.crestHalf(with { name = "Model", side = "lion", size = 2.2,
                                     position = { 0, 1.55, 0 }, rotation = { 0, 180, 0 } }) },
    steps = { events.get_item(lion) },
  }),
  clockroom.oilCan(with { name = "OilCan", position = { 10.2, benchTop, -0.2 }, turn = 120 }),
  reacts("OilTap", { 10.2, benchTop + 1.2, 0.6 }, { 3.6, 3.6, 3.6 }, say.oilCan,
         events.shake { target = "Front/OilCan", by = { 0, 0, 12 }, seconds = 0.15,
                        sfx = "sfx_interactive" }),
  ls.grindstone(with { name = "Grindstone", position = { 9.4, 0, -9.0 }, turn = 90 }),
  events.object {
    name = "GrindTap", position = { 9.4, 3, -9.0 }, size = { 3.6, 5, 3.6 },
    steps = {
      events.show { show = { "Front/Grindstone/Sparks" } },
      events.turn { target = "Front/Grindstone/Wheel", by = { 1080, 0, 0 }, seconds = 1.2,
                    sfx = "sfx_rolling_rough" },
      events.show { hide = { "Front/Grindstone/Sparks" } },
      events.say(say.grindstone),
    },
  },
  props.chest(with { name = "Chest", position = { 9.6, 0, 8.2 }, turn = -90,
                     size = { 3.6, 1.8, 2.4 } }),
  reacts("ChestTap", { 9.6, 1.6, 8.2 }, { 3.6, 3.6, 3.6 }, say.chest,
         events.shake { target = "Front/Chest", by = { 0, 3, 0 }, seconds = 0.06,
                        sfx = "sfx_locked" }),
  ls.tinyDrawers(with { name = "Drawers", wall = "left", along = 3.2, height = 8.6,
                        size = { 5.6, 4.2, 1.4 } }),
  events.object {
    name = "DrawersTap", wall = "left", along = 3.2, height = 10.7, size = { 5.6, 4.2, 1.6 },
    center = { 0, 0, -0.8 },
    steps = {
      events.move { target = "Front/Drawers/Drawers/D2_3", by = { 0, 0, -0.6 }, back = false,
                    seconds = 0.2, sfx = "sfx_drawer" },
      events.say(say.drawers),
    },
  },
  props.wallLamp(with { wall = "left", along = -6.4, height = 11.8 }),

  -- The right wall: the shop window hung with keys, the grate before it, the counter, the sign.
  ls.shopWindow(with { name = "Window", wall = "right", along = -3.5, height = 4.2,
                       size = { 9, 8.4 } }),
  ls.keyCurtain(with { name = "Keys", wall = "right", along = -3.5, height = 12.2, offset = 1.0,
                       width = 7.8 }),
  events.object {
    name = "WindowTap", wall = "right", along = -3.5, height = 8.4, size = { 8.4, 7.6, 1.6 },
    center = { 0, 0, -0.8 },
    steps = {
      events.say(say.window),
      events.sway("Front/Keys", 3, 0.25, "sfx_button_metal_normal"),
    },
  },
  props.cabinet(with { wall = "right", along = -3.5, size = { 8.4, 3.8, 2 }, drawers = 3,
                       pullKind = "bar" }),
  ls.keySign(with { name = "Sign", wall = "right", along = -8, height = 16.2 }),
  ls.grate(with { name = "GrateModel", position = { 0.4, 0, -6.8 }, size = 2.6 }),
  events.object {
    name = "Grate", position = { 0.4, 0.6, -6.8 }, size = { 3.6, 1.6, 3.6 }, wants = { magnet },
    hint = { "Front/GrateModel" },
    children = {
      ls.magnet(with { name = "Magnet", position = { 0.2, 3.2, 0 }, size = 1.1, active = false,
                       stringLength = 3.4 }),
    },
    steps = {
      events.show { show = { "Front/Grate/Magnet" }, sfx = "sfx_equip_normal" },
      events.move { target = "Front/Grate/Magnet", by = { 0, -2.9, 0 }, seconds = 0.8,
                    sfx = "sfx_scroll" },
      events.show { show = { "Front/KeyHalf" }, hide = { "Front/GrateModel/Glint" },
                    sfx = "sfx_button_metal_heavy" },
      events.move { target = "Front/Grate/Magnet", by = { 0, 2.9, 0 }, back = true,
                    seconds = 0.8, sfx = "sfx_scroll" },
      events.show { hide = { "Front/Grate/Magnet" } },
      events.colliders { on = { "Front/KeyHalf" }, off = { "Front/Grate" } },
      events.say(say.fished),
    },
    missing = {
      events.say(say.grate),
      events.shake { target = "Front/GrateModel/Bars", by = { 0, 0.03, 0 }, position = true,
                     seconds = 0.05, sfx = "sfx_locked" },
    },
  },
  dormant(events.object {
    name = "KeyHalf", active = false, position = { 2.6, 0, -6.4 }, cursor = "get",
    size = { 3.6, 3.6, 3.6 }, center = { 0, 1, 0 }, hint = { "Front/KeyHalf/Model" },
    children = { ls.crestHalf(with { name = "Model", side = "key", size = 2.2,
                                     position = { 0, 0.2, 0 }, rotation = { -80, 20, 0 } }) },
    steps = { events.get_item(keyHalf) },
  }),
  ls.counter(with { name = "Counter", position = { -3.6, 0, 4.2 }, turn = 180 }),
  reacts("BellTap", { -5.2, 4.6, 4.4 }, { 3.6, 3.6, 3.6 }, say.bell,
         events.shake { target = "Front/Counter/Bell/Dome", by = { 0, 0, 8 }, seconds = 0.06,
                        sfx = "sfx_button_metal_normal" }),
  props.wallLamp(with { wall = "right", along = 4.2, height = 12.4 }),
  ls.lockCabinet(with { name = "Cabinet", wall = "right", along = 6.2, offset = 0.5 }),
  reacts("CabinetTap", { -6.2, 3.6, -10.6 }, { 3.8, 6, 2.4 }, say.cabinet,
         events.shake { target = "Front/Cabinet", by = { 0, 0, 1.2 }, seconds = 0.06,
                        sfx = "sfx_button_metal_normal" }),
  ls.keyChart(with { wall = "right", along = 6.2, height = 8.4, size = { 3.4, 2.4 } }),
  props.pottedPlant(with { position = { -10.2, 0, -10.4 }, kind = "fern", size = 1.0 }),

  events.object {
    name = "Tock", position = { 8, 14.48, -8.0 }, size = { 4, 4.4, 4 }, center = { 0, 1.6, 0 },
    children = { props.tock(with { name = "Owl", perch = "none", turn = 210,
                                   scale = { 0.7, 0.7, 0.7 } }) },
    steps = {
      events.shake { target = "Front/Tock/Owl/Owl/Head", by = { 0, 25, 0 }, seconds = 0.18 },
      events.talk(901, "Front/Speaker"),
    },
  },
  { name = "Speaker", position = { 8, 17.2, -8.0 } },
}

-- ---- always shown: the floor, the watchers and the shows ----------------------------------

local shared = {
  ls.floor(with()),
  props.rug(with { position = { -1.5, 0, 1.5 }, size = { 8, 3.2 } }),
  sliding.rocker {
    halves = { "Back/Crest/Leaf/Key", "Back/Crest/Leaf/Lion" },
    steps = {
      events.turn { target = "Back/Crest/Leaf", by = { 0, -168, 0 }, seconds = 1.4,
                    sfx = "sfx_door_open" },
      events.colliders { on = { "Back/SlidingLock" } },
      events.say(say.crestOpens),
    },
  },
  { name = "Unlocked", active = false },
  room.conditions {
    { when = { "Unlocked" }, play = "DoorOpens" },
  },
  events.object {
    name = "DoorOpens",
    steps = {
      events.move { target = "Back/ExitDoor/Door/Leaf/Bolt", by = { -0.9, 0, 0 }, seconds = 0.3,
                    sfx = "sfx_lever" },
      events.sway("Back/ExitDoor/Chain/Locks/Lock3", 18, 0.25, "sfx_button_metal_normal"),
      events.turn_to { target = "Back/ExitDoor/Door/Leaf", to = { 0, 72, 0 }, seconds = 1.1,
                       sfx = "sfx_door_open" },
      events.say(say.opened),
      events.clear(),
    },
  },
}

return room.room {
  stage = 9, music = "bgm_2", ambient = { 0.3, 0.29, 0.28 },
  back = back, front = front, shared = shared,
}
