-- Card room. The gallery door (back) opens with the gallery key <- in the dealer's bureau's
-- drawer (front), which slides out when both rows of suit keys show their counts <- read on the
-- scoreboard (back) once every line's joker stands in the cap's row: the heart row and the
-- diamond row then give the pips <- the scoreboard's glass is unlocked with the key from the
-- croupier's cash box (front); meanwhile the bureau's fall front is held by a card lock that
-- takes the brass card dealt by the shuffling machine (front).
-- Two threads open from the start: the key and the glass, the card and the fall front.
-- Scoreboard key 1601, brass card 1602, gallery key 1603. Tock perches on the chandelier
-- (front); the gold bag lies half under the armchair's cushion (front).
local room = require "kit.room"
local events = require "kit.events"
local props = require "kit.props.all"
local cardroom = require "kit.props.cardroom"
local museum = require "kit.props.museum"
local selector = require("kit.puzzles_selector").selector
local S = require "kit.shape"

local c = cardroom.palette
local boardKey, brassCard, galleryKey = 1601, 1602, 1603
local say = {
  door = 1601, glass = 1602, glassOpen = 1603, flap = 1604, flapOpen = 1605, drawer = 1606,
  cashBox = 1607, shuffler = 1608, shufflerSpent = 1609, cashSpent = 1610, opened = 1611,
  ticket = 1612, table = 1613, roulette = 1614, bar = 1615, clock = 1616, armchair = 1617,
  prints = 1618, humidor = 1619, marks = 1620, bench = 1621, chair = 1622, chandelier = 1623,
  keyTaken = 1624,
}
local tock = { perch = 1601 }

local function with(t)
  t = t or {}
  t.palette = c
  return t
end

local dormant = events.dormant

local reacts = events.reacts

-- ---- the back half: the games room ----------------------------------------------------------

-- The scoreboard's lines, top of the window first: every line holds the joker and one card of
-- each count of both suits. Slid so that the jokers stand in the cap's row (the window's
-- fourth), the heart row (second) reads 3, 1, 4, 2 and the diamond row (sixth) 2, 4, 1, 3.
local lines = {
  { "H3", "D4", "J", "H1", "D2", "D3", "H4", "D1", "H2" },
  { "D1", "H4", "D2", "H3", "H1", "H2", "J", "D3", "D4" },
  { "J", "H2", "D1", "D3", "H1", "D4", "H3", "H4", "D2" },
  { "D2", "H1", "D4", "H2", "H4", "J", "D1", "D3", "H3" },
}
local jokers = {}
for l, line in ipairs(lines) do
  for i, name in ipairs(line) do
    if name == "J" then jokers[l] = i end
  end
end

local board = { wall = "left", along = 0.5, height = 7.8, offset = 0.3 }
local function onBoard(t)
  return S.with(board, t)
end

-- Over each line a lamp, dark under its cap until that line's joker first reaches the cap's row.
local function capLamps()
  local children = {}
  for l = 1, 4 do
    children[l] = {
      name = "Lamp" .. l, layer = 2,
      position = { cardroom.lineX(l), cardroom.rowY(4), cardroom.tileZ },
      components = {
        { type = "BoxCollider", isTrigger = true, size = { 0.2, 0.2, 0.2 } },
        { type = "WallCheck",
          right_wall = events.ref("Back/TileLines/Lines/Line" .. l .. "/T" .. jokers[l]) },
      },
      children = { cardroom.lampCap {
        position = { 0, cardroom.lines.height / 2 + 0.42 - cardroom.rowY(4),
                     -0.26 - cardroom.tileZ } } },
    }
  end
  return S.prop(onBoard {}, "CapLamps", 0, children)
end

local back = {
  cardroom.walls { palette = c },
  props.dressing(with { wall = "left", pattern = "diamonds", wainscot = 3.6 }),
  props.dressing(with { wall = "right", pattern = "diamonds", wainscot = 3.6,
                        gaps = { { from = 2.2, to = 7.8 } } }),
  cardroom.frieze(with { wall = "left" }),
  cardroom.frieze(with { wall = "right" }),

  -- The left wall: the scoreboard behind its glass.
  cardroom.scoreboard(with(onBoard { name = "Scoreboard" })),
  dormant(cardroom.cardLines(onBoard { hint = { "Back/TileLines" }, cards = lines })),
  capLamps(),
  events.object(onBoard {
    name = "Glass", size = { 6.1, 6.8, 1.8 }, center = { 0, 0, -0.9 }, wants = { boardKey },
    hint = { "Back/Glass" },
    children = { cardroom.glassFront(with { name = "Model" }) },
    steps = {
      events.show { show = { "GlassUnlocked" }, sfx = "sfx_equip_normal" },
      events.colliders { off = { "Back/Glass" } },
    },
    missing = {
      events.say(say.glass),
      events.shake { target = "Back/Glass/Model/Leaf", by = { 0, 1.2, 0 }, seconds = 0.05,
                     sfx = "sfx_locked" },
    },
  }),
  events.object(onBoard {
    -- The marks beside the window, outside the glass: they answer even while it is locked.
    name = "Marks", size = { 1.2, 3.6, 1.2 }, center = { -2.7, 0, -0.5 }, hint = { "Back/Marks" },
    steps = { events.say(say.marks),
              events.shake { target = "Back/Scoreboard", by = { 0, 0, 0 }, seconds = 0.05,
                             sfx = "sfx_interactive" } },
  }),
  props.wallLamp(with { wall = "left", along = -4.4, height = 11.6 }),
  props.wallLamp(with { wall = "left", along = 9.4, height = 11.6 }),
  cardroom.barCabinet(with { name = "Bar", wall = "left", along = -8.4 }),
  reacts { name = "BarTap", wall = "left", along = -8.4, height = 3.6, size = { 4.6, 6.4, 2.4 },
           center = { 0, 0, -1.0 }, say = say.bar,
           motion = events.shake { target = "Back/Bar/Crystal", by = { 0, 0, 2 }, seconds = 0.06,
                                   sfx = "sfx_button_plastic_light" } },
  cardroom.cardPrint(with { name = "AcePrint", wall = "left", along = -8.4, height = 10.6,
                            card = "ace-hearts", size = { 2.4, 3.0 } }),
  cardroom.cardPrint(with { name = "KingPrint", wall = "left", along = 9.4, height = 7.4,
                            card = "king", size = { 2.6, 3.4 } }),
  reacts { name = "PrintsTap", wall = "left", along = 9.4, height = 7.4, size = { 3.6, 3.8, 1.2 },
           center = { 0, 0, -0.6 }, say = say.prints,
           motion = events.shake { target = "Back/KingPrint", by = { 0, 0, 3 }, seconds = 0.08,
                                   sfx = "sfx_interactive" } },

  -- The right wall: the gallery door.
  events.object {
    name = "ExitDoor", size = { 6, 11.8, 2.4 }, center = { -5, 5.9, -10.8 }, wants = { galleryKey },
    hint = { "Back/ExitDoor/Door" },
    children = {
      props.door(with { name = "Door", wall = "right", along = 5, size = { 5.6, 11.6 },
                        color = c.claret, frameColor = c.gilt, handle = "knob", hinge = "left" }),
    },
    steps = { events.show { show = { "DoorUnlocked" }, sfx = "sfx_equip_normal" },
              events.colliders { off = { "Back/ExitDoor" } } },
    missing = { events.say(say.door), events.rattle("Back/ExitDoor/Door/Leaf") },
  },
  cardroom.suitsPlate(with { wall = "right", along = 5, height = 12.9 }),
  props.doormat(with { position = { -5, 0, -9.4 }, size = { 4.6, 2.4 } }),
  props.wallClock(with { name = "Clock", wall = "right", along = -1.2, height = 12.4,
                         radius = 1.2, gears = false, pendulum = false, time = { 10, 10 } }),
  reacts { name = "ClockTap", wall = "right", along = -1.2, height = 12.4,
           size = { 3.2, 3.6, 1.6 }, center = { 0, 0, -0.8 }, say = say.clock,
           motion = events.shake { target = "Back/Clock", by = { 0, 0, 6 }, seconds = 0.1,
                                   sfx = "sfx_interactive" } },

  cardroom.roulette(with { name = "Roulette", position = { 9.2, 0, -9.4 } }),
  reacts { name = "RouletteTap", position = { 9.2, 2.6, -9.4 }, size = { 3.6, 5.2, 3.6 },
           say = say.roulette,
           motion = events.shake { target = "Back/Roulette/Cloth", by = { 0, 0.12, 0 },
                                   position = true, seconds = 0.15, sfx = "sfx_cloth" } },
  cardroom.cardPrint(with { name = "QueenPrint", wall = "right", along = -6.6, height = 9.8,
                            card = "queen", size = { 2.6, 3.4 } }),
  cardroom.cardPrint(with { name = "DiamondPrint", wall = "right", along = 10.2, height = 9.2,
                            card = "ace-diamonds", size = { 2.2, 2.8 } }),
  props.wallLamp(with { wall = "right", along = 1.4, height = 9.2 }),
  props.wallLamp(with { wall = "right", along = 8.6, height = 9.2 }),
  props.pottedPlant(with { name = "Palm", position = { 10.4, 0, 11 }, kind = "fern",
                           size = 1.3, pot = c.brass }),

  -- The floor: the baize card table, her ticket on it, chairs round it.
  props.rug(with { position = { 2.6, 0, -5.8 }, size = { 11, 8 } }),
  cardroom.cardTable(with { name = "CardTable", position = { 2.6, 0, -5.8 } }),
  reacts { name = "TableTap", position = { 2.6, 2.1, -5.8 }, size = { 7.4, 4.2, 4.8 },
           say = say.table,
           motion = events.shake { target = "Back/CardTable/Backs", by = { 0, 0.05, 0 },
                                   position = true, seconds = 0.08, sfx = "sfx_scroll" } },
  reacts { name = "Ticket", position = { 1.6, 4.6, -8.0 }, size = { 3.6, 1.6, 2.2 },
           say = say.ticket,
           motion = events.shake { target = "Back/CardTable/Ticket", by = { 0, 8, 0 },
                                   seconds = 0.1, sfx = "sfx_scroll" } },
  props.chair(with { position = { 2.6, 0, -9.3 }, turn = 0, color = c.ebony }),

  -- The gallery's own: spots on their tracks, the visitors' bench, the attendant's chair, a
  -- rope before the roulette and the exhibits' numbers.
  museum.spotTrack(with { wall = "left", height = 17.6, from = -11, to = 10, pools = false,
                          spots = { { along = -8.4, reach = 4 }, { along = 0.5, reach = 3 } } }),
  museum.spotTrack(with { wall = "right", height = 17.6, from = -10, to = 9,
                          spots = { { along = -2.6, reach = 6.2, radius = 3.2 },
                                    { along = -8.6, reach = 2.6, radius = 1.8 } } }),
  museum.bench(with { name = "Bench", position = { 3.4, 0, 6.0 }, length = 5, turn = 80 }),
  museum.attendantChair(with { name = "AttendantChair", position = { -9.4, 0, -9.6 },
                               turn = 190 }),
  reacts { name = "ChairTap", position = { -9.4, 1.8, -9.6 }, say = say.chair,
           motion = events.shake { target = "Back/AttendantChair", by = { 0, 4, 0 },
                                   seconds = 0.08, sfx = "sfx_cabinet" } },
  reacts { name = "BenchTap", position = { 3.4, 1.0, 6.0 }, size = { 3.6, 3.6, 5.2 },
           say = say.bench,
           motion = events.shake { target = "Back/Bench", by = { 0, 2, 0 }, seconds = 0.08,
                                   sfx = "sfx_cabinet" } },
  museum.ropeBarrier(with { position = { 9.2, 0, -6.6 }, length = 4.4, posts = 2 }),
  museum.label(with { wall = "left", along = 3.6, height = 3.0, number = "1" }),
  museum.label(with { wall = "left", along = -8.4, height = 7.0, number = "2" }),
  museum.label(with { wall = "right", along = -7.2, height = 4.4, number = "3" }),
  props.chair(with { position = { -1.8, 0, -5.8 }, turn = 90, color = c.ebony }),
  props.chair(with { position = { 7.0, 0, -5.6 }, turn = -90, color = c.ebony }),
}

-- ---- the front half: the smoking room -------------------------------------------------------

local keys = { wall = "right", along = 2.4, height = 7.6 }
local shufflerAt = { wall = "left", along = 0.6 }
local cashAt = { position = { 8.8, 2.9, 5.2 } }
local hang = { 3.4, 19, -3.6 }  -- the chandelier's ceiling rose
-- Tock sits on the chandelier's ring, between two candles, on the side toward the room.
local perch = { hang[1] + 1.7 * math.cos(math.rad(157.5)), hang[2] - 4.2,
                hang[3] + 1.7 * math.sin(math.rad(157.5)) }

local front = {
  cardroom.walls { palette = c },
  props.dressing(with { wall = "left", pattern = "diamonds", wainscot = 3.6 }),
  props.dressing(with { wall = "right", pattern = "diamonds", wainscot = 3.6,
                        gaps = { { from = -1, to = 5.8 } } }),
  cardroom.frieze(with { wall = "left" }),
  cardroom.frieze(with { wall = "right" }),

  -- The right wall: the dealer's bureau round the suit keys.
  cardroom.bureau(with { name = "Bureau", wall = "right", along = keys.along,
                         keysHeight = keys.height, drawerChildren = {
    dormant(events.object {
      name = "Key", position = { 0, -0.25, 0.8 }, cursor = "get", size = { 3.6, 2.6, 3.0 },
      center = { 0, 0.6, -0.4 }, hint = { "Front/Bureau/Drawer/Key/Model" },
      children = { cardroom.galleryKey(with { name = "Model", position = { 0, 0.06, 0 },
                                              rotation = { 90, 0, 20 }, size = 1.2 }) },
      steps = { events.get_item(galleryKey), events.say(say.keyTaken) },
    }),
  } }),
  dormant(selector {
    kind = 16, name = "Keys", wall = keys.wall, along = keys.along, height = keys.height,
    hint = { "Front/Keys" },
    symbols = { hearts = { "hearts1", "hearts2", "hearts3", "hearts4" },
                diamonds = { "diamonds1", "diamonds2", "diamonds3", "diamonds4" } },
    answer = { hearts = { "hearts3", "hearts1", "hearts4", "hearts2" },
               diamonds = { "diamonds2", "diamonds4", "diamonds1", "diamonds3" } },
    solved = {
      events.zoom_out(),
      events.colliders { off = { "Front/Keys" } },
      events.move { target = "Front/Bureau/Drawer", by = { 0, 0, -1.5 }, seconds = 0.7,
                    sfx = "sfx_drawer" },
      events.colliders { on = { "Front/Bureau/Drawer/Key" } },
      events.say(say.drawer),
    },
  }),
  events.object {
    name = "FallFront", wall = keys.wall, along = keys.along, height = keys.height,
    size = { 4.8, 3.8, 1.2 }, center = { 0, 0, -1.0 }, wants = { brassCard },
    hint = { "Front/FallFront" },
    steps = {
      events.show { show = { "CardFitted" }, sfx = "sfx_equip_normal" },
      events.colliders { off = { "Front/FallFront" } },
    },
    missing = {
      events.say(say.flap),
      events.shake { target = "Front/Bureau/Flap", by = { 1.5, 0, 0 }, seconds = 0.05,
                     sfx = "sfx_locked" },
    },
  },

  -- The left wall: the shuffling machine, the side table with the cash box.
  cardroom.shuffler(with { name = "Shuffler", wall = shufflerAt.wall, along = shufflerAt.along,
                           offset = 1.2 }),
  events.object {
    name = "ShufflerTap", wall = shufflerAt.wall, along = shufflerAt.along, offset = 1.2,
    size = { 3.6, 3.6, 3.0 }, center = { 0, 4.4, -0.2 }, cursor = "get",
    hint = { "Front/Shuffler" },
    steps = {
      events.turn { target = "Front/Shuffler/Crank", by = { 720, 0, 0 }, seconds = 0.9,
                    sfx = "sfx_rolling_rough" },
      events.colliders { on = { "Front/ShufflerSpent" } },
      events.say(say.shuffler),
      events.get_item(brassCard),
    },
  },
  dormant(reacts {
    name = "ShufflerSpent", wall = shufflerAt.wall, along = shufflerAt.along, height = 0,
    size = { 3.6, 3.6, 3.0 }, center = { 0, 4.4, -1.4 }, say = say.shufflerSpent,
    motion = events.turn { target = "Front/Shuffler/Crank", by = { 360, 0, 0 }, seconds = 0.5,
                           sfx = "sfx_rolling_rough" },
  }),
  props.sideTable(with { position = { cashAt.position[1], 0, cashAt.position[3] },
                         size = { 2.6, 2.9, 2.6 } }),
  cardroom.cashBox(with { name = "CashBox", position = cashAt.position, turn = 90 }),
  events.object {
    name = "CashBoxTap", position = cashAt.position, size = { 3.6, 3.6, 3.6 },
    center = { 0, 0.4, 0 }, cursor = "get", hint = { "Front/CashBox" },
    steps = {
      events.turn_to { target = "Front/CashBox/Lid", to = { 80, 0, 0 }, seconds = 0.4,
                       sfx = "sfx_cabinet" },
      events.colliders { on = { "Front/CashSpent" } },
      events.say(say.cashBox),
      events.get_item(boardKey),
    },
  },
  dormant(reacts {
    name = "CashSpent", position = cashAt.position, center = { 0, 0.4, 0 }, say = say.cashSpent,
    motion = events.shake { target = "Front/CashBox", by = { 0, 8, 0 }, seconds = 0.08,
                            sfx = "sfx_button_metal_normal" },
  }),
  props.armchair(with { name = "Armchair", position = { -5.4, 0, -6.2 }, turn = 150,
                        color = c.leather, size = { 4.4, 5.4, 4.2 } }),
  props.goldBag(with { position = { -4.2, 2.05, -6.0 }, turn = 40, size = 0.5 }),
  room.gold { position = { -4.2, 2.6, -6.0 }, size = { 2.8, 2.8, 2.8 } },
  reacts { name = "ArmchairTap", position = { -5.6, 2.6, -6.6 }, size = { 4.0, 5.2, 3.0 },
           say = say.armchair,
           motion = events.shake { target = "Front/Armchair", by = { 0, 3, 0 }, seconds = 0.08,
                                   sfx = "sfx_cloth" } },
  cardroom.cardPrint(with { name = "KingPrint", wall = "left", along = 0.6, height = 10.4,
                            card = "king", size = { 2.4, 3.2 } }),
  cardroom.cardPrint(with { name = "QueenPrint", wall = "left", along = -5.4, height = 10.4,
                            card = "queen", size = { 2.4, 3.2 } }),
  reacts { name = "PrintsTap", wall = "left", along = -5.4, height = 10.4,
           size = { 3.6, 3.8, 1.2 }, center = { 0, 0, -0.6 }, say = say.prints,
           motion = events.shake { target = "Front/QueenPrint", by = { 0, 0, 3 }, seconds = 0.08,
                                   sfx = "sfx_interactive" } },
  cardroom.chesterfield(with { name = "Sofa", wall = "left", along = 7.4, offset = 0.5,
                               size = 7 }),
  props.wallLamp(with { wall = "left", along = -9.6, height = 11 }),
  props.wallLamp(with { wall = "left", along = 7.4, height = 10.4 }),

  -- The right wall beside the bureau: the humidor, a smoking stand, a lamp and a print.
  cardroom.humidor(with { name = "Humidor", wall = "right", along = -5.4 }),
  reacts { name = "HumidorTap", wall = "right", along = -5.4, height = 2.2,
           size = { 3.6, 4.4, 2.4 }, center = { 0, 0, -1.0 }, say = say.humidor,
           motion = events.shake { target = "Front/Humidor", by = { 0, 0, 2 }, seconds = 0.06,
                                   sfx = "sfx_cabinet" } },
  cardroom.cardPrint(with { name = "AcePrint", wall = "right", along = -5.4, height = 8.6,
                            card = "ace-diamonds", size = { 2.2, 2.8 } }),
  cardroom.smokingStand(with { name = "Stand", position = { -7.6, 0, -8.4 } }),
  props.floorLamp(with { position = { -10.2, 0, -10 }, shadeColor = c.cream }),
  props.wallLamp(with { wall = "right", along = 8.6, height = 10.4 }),
  props.rug(with { position = { 3, 0, 3 }, size = { 10, 7 }, turn = 90 }),
  props.sideTable(with { position = { 3.2, 0, 3.4 }, size = { 2.4, 2.4, 2.4 } }),

  museum.spotTrack(with { wall = "left", height = 17.6, from = -10, to = 10, pools = false,
                          spots = { { along = 0.6, reach = 2.6 }, { along = 7.4, reach = 3 } } }),
  museum.spotTrack(with { wall = "right", height = 17.6, from = -8, to = 10, pools = false,
                          spots = { { along = 2.4, reach = 2.4 }, { along = -5.4, reach = 2 } } }),
  museum.label(with { wall = "left", along = -1.6, height = 3.6, number = "4" }),
  museum.label(with { wall = "right", along = -1.4, height = 4.0, number = "5" }),

  -- The chandelier, Tock on its ring.
  cardroom.chandelier(with { name = "Chandelier", position = { hang[1], 0, hang[3] },
                             height = hang[2] }),
  events.object {
    name = "Tock", position = perch, size = { 3.6, 3.6, 3.6 }, center = { 0, 1.2, 0 },
    children = { props.tock(with { name = "Owl", turn = 40, scale = { 0.7, 0.7, 0.7 } }) },
    steps = {
      events.shake { target = "Front/Tock/Owl/Owl/Head", by = { 0, 25, 0 }, seconds = 0.18 },
      events.talk(tock.perch, "Front/Speaker"),
    },
  },
  { name = "Speaker", position = { perch[1], perch[2] + 3.2, perch[3] } },
  reacts { name = "ChandelierTap", position = { hang[1], hang[2] - 4.6, hang[3] },
           size = { 3.6, 2.4, 3.6 }, say = say.chandelier,
           motion = events.shake { target = "Front/Chandelier/Crystal", by = { 0.04, 0, 0.04 },
                                   position = true, seconds = 0.12,
                                   sfx = "sfx_button_plastic_light" } },
}

-- ---- always shown: the floor, the flags and their shows -------------------------------------

local shared = {
  cardroom.floor { palette = c },

  { name = "GlassUnlocked", active = false },
  { name = "CardFitted", active = false },
  { name = "DoorUnlocked", active = false },
  room.conditions {
    { when = { "GlassUnlocked" }, play = "GlassOpens" },
    { when = { "CardFitted" }, play = "FrontFalls" },
    { when = { "DoorUnlocked" }, play = "DoorOpens" },
  },
  events.object {
    name = "GlassOpens",
    steps = {
      events.turn_to { target = "Back/Glass/Model/Leaf", to = { 0, -170, 0 }, seconds = 1.0,
                       sfx = "sfx_door_open" },
      events.colliders { on = { "Back/TileLines" } },
      events.say(say.glassOpen),
    },
  },
  events.object {
    name = "FrontFalls",
    steps = {
      events.turn_to { target = "Front/Bureau/Flap", to = { -85, 0, 0 }, seconds = 0.8,
                       sfx = "sfx_cabinet" },
      events.colliders { on = { "Front/Keys" } },
      events.say(say.flapOpen),
    },
  },
  events.object {
    name = "DoorOpens",
    steps = {
      events.turn_to { target = "Back/ExitDoor/Door/Leaf", to = { 0, 75, 0 }, seconds = 1.0,
                       sfx = "sfx_door_open" },
      events.say(say.opened),
      events.clear(),
    },
  },
}

return room.room {
  stage = 16, music = "bgm_3", ambient = { 0.26, 0.27, 0.26 },
  back = back, front = front, shared = shared,
}
