-- Bank vault. The vault door (back) opens by its bolt lever <- under a steel cover lifted by the
-- door's four dials <- whose digits are on her deposit card, each with dots for its place <- in
-- the niche under the three tile rows (back), which open once the framed cells hold the coins'
-- symbols, row by row <- the coins stand in the manager's coin case (front), opened with the
-- bank's seal stamp from the desk beside it (front); meanwhile the rows are behind a steel
-- shutter (back) unlocked with the clerk's key from the teller's cash tray (front).
-- Two threads open from the start: the key and the shutter, the seal and the coins.
-- Clerk's key 1301, seal stamp 1302. Tock perches on the vault door's wheel (back); the gold bag
-- lies half under the grille in the cash tray's corner (front).
local room = require "kit.room"
local events = require "kit.events"
local props = require "kit.props.all"
local bank = require "kit.props.bank"
local marks = require "kit.props.marks"
local rows = require "kit.puzzles_rows"
local dial = require "kit.puzzles_dial"

local c = bank.palette
local clerkKey, seal = 1301, 1302
local say = {
  wheel = 1301, shutter = 1302, shutterUp = 1303, case = 1304, caseOpen = 1305, card = 1306,
  cover = 1307, scales = 1310, letter = 1311, lamp = 1312, portrait = 1313,
  ledgers = 1314, palm = 1315, window = 1316, boxes = 1317, clock = 1318, bench = 1319,
  ending = 1320, stool = 1321, wax = 1322,
}
local tock = { perch = 1301 }

local function with(t)
  t = t or {}
  t.palette = c
  return t
end

local dormant = events.dormant

local reacts = events.reacts

-- ---- the back half: the vault door, the wall of deposit boxes ----------------------------

-- The card in her deposit box: the dials' digits in a jumble, each with its place in dots.
local answer = "2658"
local cardDigits = { { 5, 3 }, { 2, 1 }, { 8, 4 }, { 6, 2 } }
local R, vault = bank.vault.radius, bank.vault
local vaultAlong, vaultHeight = 0, 8
local rowsAlong, rowsHeight = -2.5, 7.6
local leaf = "Back/Vault/Leaf"

local back = {
  bank.walls { palette = c },
  props.dressing(with { wall = "left", pattern = "none", wainscot = 3.2,
                        gaps = { { from = vaultAlong - 6.1, to = vaultAlong + 6.1 } } }),
  props.dressing(with { wall = "right", pattern = "none", wainscot = 3.2,
                        gaps = { { from = -11.2, to = 5.2 } } }),
  bank.veins(with { wall = "left", from = -12, to = 12, seed = 4 }),
  bank.veins(with { wall = "right", from = 5, to = 12, seed = 8, count = 6 }),
  bank.frieze(with { wall = "left", height = 15.4 }),
  bank.frieze(with { wall = "right", height = 15.4 }),

  -- The left wall: the round vault door between two pilasters, the clock, the rail.
  bank.vaultDoor(with { name = "Vault", wall = "left", along = vaultAlong, height = vaultHeight,
    inside = { bank.letterBox(with { position = { -1.0, -0.22, -0.42 }, turn = 6,
                                     scale = { 1.2, 1.2, 1.2 } }) },
    leafChildren = {
      dial.dials { kind = 13, name = "Dials", wall = "left",
                   position = { -R, vault.dialY, vault.face }, rotation = { 0, 0, 0 },
                   answer = answer, opens = leaf .. "/Cover", hint = { leaf .. "/Dials" } },
      events.object {
        -- The cover over the bolt lever: lifted by the dials, it uncovers the lever.
        name = "Cover", position = { -R, vault.coverY, vault.face }, size = { 2.4, 1.25, 0.5 },
        center = { 0, -0.6, -0.3 }, children = { bank.boltCover(with { name = "Model" }) },
        steps = {
          events.say(say.cover),
          events.shake { target = leaf .. "/Cover/Model", by = { 0.03, 0, 0 }, position = true,
                         seconds = 0.05, sfx = "sfx_locked" },
        },
      },
      events.object {
        name = "Bolt", position = { -R, vault.coverY - 0.6, vault.face }, size = { 2.0, 1.0, 0.3 },
        center = { 0, 0, -0.12 }, hint = { leaf .. "/Lever" },
        steps = {
          events.colliders { off = { leaf .. "/Bolt", leaf .. "/WheelTap" } },
          events.zoom_out(),
          events.turn { target = leaf .. "/Lever", by = { 0, 0, -90 }, seconds = 0.3,
                        sfx = "sfx_lever" },
          events.show { show = { "Unbolted" } },
        },
      },
      events.object {
        name = "WheelTap", position = { -R, vault.hubY, vault.face }, size = { 4.4, 4.2, 1.2 },
        center = { 0, 0, -0.6 }, hint = { leaf .. "/Dials" },
        steps = {
          events.say(say.wheel),
          events.shake { target = leaf .. "/Wheel", by = { 0, 0, 4 }, seconds = 0.06,
                         sfx = "sfx_locked" },
        },
      },
      events.object {
        name = "Tock", position = { -R, vault.hubY + 1.62, -1.35 }, size = { 3.6, 3.6, 3.6 },
        center = { 0, 2, 0 },
        children = { props.tock(with { name = "Owl", turn = 15, scale = { 0.8, 0.8, 0.8 } }) },
        steps = {
          events.shake { target = leaf .. "/Tock/Owl/Owl/Head", by = { 0, 25, 0 },
                         seconds = 0.18 },
          events.talk(tock.perch, leaf .. "/Speaker"),
        },
      },
      { name = "Speaker", position = { -R, vault.hubY + 5.2, -1.6 } },
    } }),
  bank.pilaster(with { wall = "left", along = vaultAlong - 7.4 }),
  bank.pilaster(with { wall = "left", along = vaultAlong + 7.4 }),
  props.wallClock(with { name = "Clock", wall = "left", along = -10.1, height = 12.6,
                         radius = 1.3, gears = false, pendulum = false, time = { 10, 10 } }),
  events.object {
    name = "ClockTap", wall = "left", along = -10.1, height = 12.6, size = { 3.2, 3.6, 1.6 },
    center = { 0, 0, -0.8 },
    steps = {
      events.say(say.clock),
      events.shake { target = "Back/Clock", by = { 0, 0, 6 }, seconds = 0.1,
                     sfx = "sfx_interactive" },
    },
  },
  props.wallLamp(with { wall = "left", along = -10.1, height = 8.4 }),
  props.wallLamp(with { wall = "left", along = vaultAlong + 9.9, height = 11 }),
  bank.rail(with { position = { 7.4, 0, 8.6 }, turn = 90, gap = 3.4 }),
  props.rug(with { position = { 4.6, 0, 1.2 }, size = { 10, 3.2 }, turn = 90 }),

  -- The right wall: the deposit boxes round the tile rows under their shutter.
  bank.depositWall(with { wall = "right", from = -11.2, to = 4.6, bottom = 0.8, top = 14,
                          gaps = { { rowsAlong - 3.7, rowsAlong + 3.7, rowsHeight - 2.6,
                                     rowsHeight + 2.6 } } }),
  dormant(rows.tileRows {
    stage = 13, wall = "right", along = rowsAlong, height = rowsHeight, framed = true, rise = 0.7,
    hint = { "Back/TileRows" }, colors = { "#7A2F2A", "#2F4B3C", "#2C3C4E" },
    rows = {
      { "crown", "bell", "fish", "lamp", "wheat", "key", "ship" },
      { "ship", "wheat", "crown", "key", "lamp", "fish", "bell" },
      { "lamp", "fish", "bell", "wheat", "ship", "crown", "key" },
    },
    targets = { { 1, 2, 4 }, { 2, 1, 2 }, { 3, 7, 3 } },
    prize = { bank.depositCard(with { name = "Card", digits = cardDigits }) },
  }),
  marks.makersMark { position = { -rowsAlong, rowsHeight + 1.78, -11.45 }, turn = 180,
                     size = 0.3, palette = c },
  events.object {
    name = "Shutter", wall = "right", along = rowsAlong, height = rowsHeight, offset = 0.6,
    size = { 7.2, 5, 0.8 }, center = { 0, 0, -0.6 }, wants = { clerkKey },
    hint = { "Back/Shutter" },
    children = { bank.shutter(with { name = "Model" }) },
    steps = {
      events.show { show = { "ShutterOpen" }, sfx = "sfx_equip_normal" },
      events.colliders { off = { "Back/Shutter" } },
    },
    missing = {
      events.say(say.shutter),
      events.shake { target = "Back/Shutter/Model/Plate", by = { 0, 0, 0.05 }, position = true,
                     seconds = 0.05, sfx = "sfx_locked" },
    },
  },
  reacts { name = "BoxesTap", wall = "right", along = -9, height = 3.2, size = { 4.4, 4.4, 1.2 },
           center = { 0, 0, -0.6 }, say = say.boxes,
           motion = events.shake { target = "Back/DepositWall", by = { 0, 0.03, 0 },
                                   position = true, seconds = 0.05,
                                   sfx = "sfx_button_metal_heavy" } },
  bank.stepStool(with { name = "Stool", position = { 7.6, 0, -10.3 }, turn = 8 }),
  reacts { name = "StoolTap", position = { 7.6, 1.4, -10.3 }, say = say.stool,
           motion = events.shake { target = "Back/Stool", by = { 0, 6, 0 }, seconds = 0.08,
                                   sfx = "sfx_cabinet" } },
  bank.ledgerTrolley(with { name = "Trolley", position = { -5.6, 0, -8.4 }, turn = 6 }),
  reacts { name = "LedgersTap", position = { -5.6, 2.4, -8.4 }, size = { 3.8, 4.4, 3.6 },
           say = say.ledgers,
           motion = events.turn { target = "Back/Trolley/Top", by = { 0, 0, 25 }, seconds = 0.2,
                                  sfx = "sfx_scroll" } },
  props.cabinet(with { wall = "right", along = 8.8, size = { 4.4, 4.6, 2.2 }, drawers = 3,
                       pullKind = "bar" }),
  props.bookStack(with { position = { -8.8, 4.6, -10.6 }, count = 3 }),
  props.wallLamp(with { wall = "right", along = 8.8, height = 11.6 }),
  props.picture(with { wall = "right", along = 8.8, height = 7.4, size = { 3.4, 2.6 },
                       motif = "mountain", frameColor = c.gold }),
}

-- ---- the front half: the manager's desk, the teller's counter and the street ---------------

local desk = { along = 1.4, top = 4.4 }
local case = { position = { 9.4, desk.top, -3.9 } }
local counter = { along = 3.4, top = 4.4 }
-- The cash tray runs along the counter under the grille's wicket; the key and the bag lie at
-- its two ends.
local trayZ = -10.6 + 0.35
local keyX, goldX = -counter.along + 1.4, -counter.along - 1.75

local front = {
  bank.walls { palette = c },
  props.dressing(with { wall = "left", pattern = "none", wainscot = 3.2 }),
  props.dressing(with { wall = "right", pattern = "none", wainscot = 3.2,
                        gaps = { { from = -11.6, to = -3.6, bottom = 3.6, top = 12.6 } } }),
  bank.veins(with { wall = "left", seed = 6 }),
  bank.veins(with { wall = "right", seed = 9 }),
  bank.frieze(with { wall = "left", height = 15.4 }),
  bank.frieze(with { wall = "right", height = 15.4 }),

  -- The left wall: the manager's desk with the coin case, the seal, the lamp; his portrait.
  props.desk(with { name = "Desk", wall = "left", along = desk.along, size = { 8.4, desk.top, 3.8 },
                    leather = c.green, pullKind = "knob" }),
  props.papers(with { position = { 9.8, desk.top, 0.2 }, count = 3, turn = 80 }),
  events.object {
    name = "CoinCase", position = case.position, rotation = { 0, 90, 0 }, wants = { seal },
    size = { 3.4, 3.0, 3.0 }, center = { 0, 0.8, 0 }, hint = { "Front/CoinCase/Model" },
    children = { bank.coinCase(with { name = "Model" }) },
    steps = {
      events.show { show = { "Front/CoinCase/Model/Seal", "Sealed" },
                    sfx = "sfx_button_plastic_normal" },
      events.colliders { off = { "Front/CoinCase" } },
    },
    missing = {
      events.say(say.case),
      events.shake { target = "Front/CoinCase/Model/Lid", by = { 3, 0, 0 }, seconds = 0.05,
                     sfx = "sfx_locked" },
    },
  },
  dormant(events.spot {
    name = "Coins", position = case.position, rotation = { 0, 90, 0 }, size = { 3.0, 2.6, 3.0 },
    center = { 0, 0.9, 0 }, camera = { 0, 3.0, -3.6 }, target = { 0, 0.75, 0.1 },
    hint = { "Front/Coins" },
    children = {
      bank.coinStand(with { name = "Stand", position = { 0, 0.23, 0 },
                            symbols = { "bell", "ship", "key" } }),
      -- The wax on the case's front, seen in the close-up: it answers, and hides no button.
      events.object {
        name = "Wax", position = { 0, 0.22, -1.1 }, size = { 0.7, 0.6, 0.3 },
        steps = { events.say(say.wax) },
      },
    },
  }),
  events.object {
    name = "Seal", position = { 9.8, desk.top, 2.0 }, cursor = "get", size = { 3.6, 3.6, 3.6 },
    center = { 0, 0.6, 0 }, hint = { "Front/Seal/Model" },
    children = { bank.sealStamp(with { name = "Model" }) },
    steps = { events.get_item(seal) },
  },
  bank.bankerLamp(with { name = "Lamp", position = { 10.6, desk.top, -1.0 }, turn = 90 }),
  reacts { name = "LampTap", position = { 10.4, desk.top + 1.6, -1.0 }, size = { 2.4, 3, 2.4 },
           say = say.lamp,
           motion = events.sway("Front/Lamp/Chain", 20, 0.2, "sfx_button_plastic_light") },
  props.armchair(with { position = { 5.4, 0, -1.4 }, turn = -90, color = c.green,
                        size = { 4.2, 5.2, 4 } }),
  bank.portrait(with { name = "Portrait", wall = "left", along = desk.along, height = 8.2 }),
  reacts { name = "PortraitTap", wall = "left", along = desk.along, height = 10.1,
           size = { 3.6, 4.2, 1.2 }, center = { 0, 0, -0.6 }, say = say.portrait,
           motion = events.shake { target = "Front/Portrait/Eyes", by = { 0.08, 0, 0 },
                                   position = true, seconds = 0.2, sfx = "sfx_interactive" } },
  bank.pilaster(with { wall = "left", along = -6.4 }),
  bank.pilaster(with { wall = "left", along = 8.8 }),
  props.wallLamp(with { wall = "left", along = -9.4, height = 11 }),
  props.pottedPlant(with { position = { 10, 0, 10 }, kind = "round", size = 1.1,
                           pot = c.brass }),

  -- The right wall: the teller's counter with the cash tray, the scales; the barred window on
  -- the street under the hive, the bench and the palm.
  bank.tellerCounter(with { name = "Counter", wall = "right", along = counter.along,
                            size = { 10, counter.top, 2.8 } }),
  events.object {
    name = "Key", position = { keyX, counter.top + 0.12, trayZ }, cursor = "get",
    size = { 3.4, 2.8, 3.0 }, center = { 0, 0.4, 0 }, hint = { "Front/Key/Model" },
    children = { bank.clerkKey(with { name = "Model", turn = 20, size = 1.1 }) },
    steps = { events.get_item(clerkKey) },
  },
  props.goldBag(with { position = { goldX, counter.top + 0.1, trayZ - 0.3 }, turn = 150,
                       size = 0.5 }),
  room.gold { position = { goldX, counter.top + 0.6, trayZ - 0.3 }, size = { 2.8, 2.8, 2.8 } },
  bank.coinScales(with { name = "Scales", position = { -counter.along + 4.4, counter.top,
                                                       -9.9 } }),
  reacts { name = "ScalesTap", position = { -counter.along + 4.4, counter.top + 1.2, -9.9 },
           size = { 2.2, 3, 2.4 }, say = say.scales,
           motion = events.shake { target = "Front/Scales/Beam", by = { 0, 0, 12 },
                                   seconds = 0.25, sfx = "sfx_button_metal_normal" } },
  bank.shopWindow(with { name = "Window", wall = "right", along = -7.6, height = 4.2,
                         size = { 7.4, 8 } }),
  bank.windowBars(with { wall = "right", along = -7.6, height = 4.2, size = { 7.4, 7.6 } }),
  reacts { name = "WindowTap", wall = "right", along = -7.6, height = 8.4,
           size = { 6.8, 7, 1.6 }, center = { 0, 0, -0.8 }, say = say.window,
           motion = events.sway("Front/Sign/Sign", 10, 0.25, "sfx_swoosh") },
  props.cabinet(with { wall = "right", along = -7.6, size = { 7.4, 3.8, 1.6 }, drawers = 2,
                       pullKind = "bar" }),
  bank.hiveSign(with { name = "Sign", wall = "right", along = -2.4, height = 15.8 }),
  bank.bench(with { name = "Bench", position = { 4.4, 0, 5.2 }, turn = 90 }),
  reacts { name = "BenchTap", position = { 4.4, 2.2, 5.2 }, size = { 3.6, 3.6, 4.6 },
           say = say.bench,
           motion = events.shake { target = "Front/Bench", by = { 0, 3, 0 }, seconds = 0.08,
                                   sfx = "sfx_cabinet" } },
  props.pottedPlant(with { name = "Palm", position = { -10.2, 0, -9.6 }, kind = "fern",
                           size = 1.4, pot = c.brass }),
  reacts { name = "PalmTap", position = { -10.2, 3, -9.6 }, say = say.palm,
           motion = events.sway("Front/Palm", 6, 0.3, "sfx_cloth") },
  props.wallLamp(with { wall = "right", along = counter.along, height = 12.4 }),
  props.wallClock(with { wall = "right", along = 7.6, height = 12.6, radius = 1.1, gears = false,
                         pendulum = false, time = { 10, 10 } }),
}

-- ---- always shown: the floor, the flags and their shows -----------------------------------

local shared = {
  bank.floor { palette = c },

  { name = "ShutterOpen", active = false },
  { name = "Sealed", active = false },
  { name = "Unbolted", active = false },
  room.conditions {
    { when = { "ShutterOpen" }, play = "ShutterUp" },
    { when = { "Sealed" }, play = "CaseOpens" },
    { when = { "Back/TileRows/Key" }, play = "CardShown" },
    { when = { "Unbolted" }, play = "VaultOpens" },
  },
  events.object {
    name = "ShutterUp",
    steps = {
      events.move { target = "Back/Shutter/Model/Plate", by = { 0, 4.9, 0 }, seconds = 1.1,
                    sfx = "sfx_scroll" },
      events.colliders { on = { "Back/TileRows" } },
      events.say(say.shutterUp),
    },
  },
  events.object {
    name = "CaseOpens",
    steps = {
      events.hold("Front/CoinCase", 0.4),
      events.turn_to { target = "Front/CoinCase/Model/Lid", to = { 105, 0, 0 }, seconds = 0.8,
                       sfx = "sfx_cabinet" },
      events.colliders { on = { "Front/Coins" } },
      events.say(say.caseOpen),
    },
  },
  events.object {
    name = "CardShown",
    steps = {
      events.hold("Back/TileRows", 0.8),
      events.say(say.card),
    },
  },
  -- Short enough to reach her letter within a few seconds of the lever: the wheel spins, the
  -- bolts draw, the door swings on the shelves and her box.
  events.object {
    name = "VaultOpens",
    steps = {
      events.turn { target = leaf .. "/Wheel", by = { 0, 0, 540 }, seconds = 0.8,
                    sfx = "sfx_rolling_rough" },
      events.move { target = leaf .. "/Bolts", by = { 1.2, 0, 0 }, seconds = 0.25,
                    sfx = "sfx_door_metal" },
      events.turn_to { target = leaf, to = { 0, -95, 0 }, seconds = 1.4, sfx = "sfx_door_open" },
      events.say(say.letter),
      events.hold(leaf, 0.4),
      events.ending(say.ending),
      events.hold(leaf, 1.2),
      events.clear(),
    },
  },
}

return room.room {
  stage = 13, music = "bgm_2", ambient = { 0.3, 0.31, 0.3 },
  back = back, front = front, shared = shared,
}
