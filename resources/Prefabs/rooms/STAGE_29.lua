-- Portrait gallery. The door to the stair (front) is bolted from the marquetry cabinet <- whose
-- board of six tokens, each carried home to the socket engraved with its sign, draws the bolt <-
-- the cabinet's doors open once the keepers hang in the order of their years (back) <- the
-- frame board shows a keeper on each hook a wrapped portrait is hung on <- the four portraits
-- lie about the room: on the bench and behind the drape (back), in the packing crate and in the
-- cabinet's drawer (front).
-- Portraits 2901 (paper), 2902 (sacking), 2903 (felt), 2904 (satin). Tock perches on the frame
-- board's crest (back); the gold bag is tucked in the corner by the drape (back).
local room = require "kit.room"
local events = require "kit.events"
local props = require "kit.props.all"
local tower = require "kit.props.tower"
local museum = require "kit.props.museum"
local gallery = require "kit.props.gallery"
local swaps = require "kit.puzzles_swaps"
local watch = require "kit.puzzles_watch"
local neighbour = require "kit.puzzles_neighbour"

local c = gallery.palette
local portraits = { 2901, 2902, 2903, 2904 }
local say = {
  hook = 2901, hung = 2902, allHung = 2903, inOrder = 2904, cabinet = 2905, door = 2907,
  doorOpen = 2908, bench = 2909, thermos = 2910, bustCap = 2911, bustBare = 2912,
  window = 2913, works = 2914, easel = 2915, crate = 2916, drawer = 2917, drape = 2918,
  lantern = 2919, plates = 2920, home = 2921, gear = 2922, rope = 2923, painting = 2924,
  candles = 2925, chair = 2926, palm = 2927, vase = 2928,
}
local tock = { perch = 2901, allHung = 2902, tokens = 2903 }

local function with(t)
  t = t or {}
  t.palette = c
  return t
end

local function shake(target, by, sfx, seconds)
  return events.shake { target = target, by = by, seconds = seconds or 0.08, sfx = sfx }
end

-- A lantern of the tower that answers, swinging a little on its bracket.
local function lantern(path, t)
  t.name = path:match("[^/]+$")
  return events.answers(tower.lantern(with(t)),
                        { events.say(say.lantern),
                          events.sway(path, 4, 0.2, "sfx_button_metal_normal") })
end

-- ---- the back half: the keepers' wall, the bench, the store alcove ------------------------

-- The frame board hangs two by two; the keepers start out of the order of their years
-- (gallery.keepers gives them oldest first), none on its own place.
local board = { along = 0.5, height = 9.6 }
local hung = { "keeperSpectacles", "keeperBonnet", "keeperHat", "keeperBeard" }
local framePath = "Back/FrameBoard/Frames/"
local frameX, frameY = { -1.4, 1.4, -1.4, 1.4 }, { 1.7, 1.7, -1.7, -1.7 }

local function capital(s)
  return s:sub(1, 1):upper() .. s:sub(2)
end

-- A hook without its keeper: any wrapped portrait hangs on it, and the frame there shows. Its
-- tap area lies within the board's own, so it takes the portrait in the board's view.
local function hook(i)
  local name = "Hook" .. i
  return events.object {
    name = name, wall = "left", along = board.along + frameX[i], height = board.height + frameY[i],
    offset = 0.3, size = { 2.4, 3.0, 0.6 }, center = { 0, 0, -1.0 }, wants = portraits,
    hint = { "Back/" .. name },
    steps = {
      events.colliders { off = { "Back/" .. name } },
      events.show { show = { framePath .. capital(hung[i]) }, sfx = "sfx_equip_normal" },
      events.say(say.hung),
    },
    missing = {
      events.say(say.hook),
      shake("Back/FrameBoard/Board/Hooks", { 0, 0, 1.5 }, "sfx_button_metal_normal", 0.05),
    },
  }
end

-- The numbered plates stand in the board's margin beside each frame, outside the hooks' way.
-- Each answers in the board's view (the board's own tap area covers them in the room's).
local plates = {}
for i = 1, 4 do
  local along, height = board.along + frameX[i] * 2.04, board.height + frameY[i]
  plates[2 * i - 1] = gallery.numberPlate(with {
    wall = "left", along = along, height = height, number = tostring(i), offset = 0.3 + 0.16,
    size = { 0.5, 0.8 },
  })
  plates[2 * i] = events.reacts { name = "Plate" .. i, wall = "left", along = along,
                                  height = height, offset = 0.3, size = { 0.7, 1.0, 0.4 },
                                  center = { 0, 0, -0.4 }, say = say.plates }
end

-- Older paintings of the gallery, in gilt: they answer, and hold no clue.
local function painting(name, t)
  t.name, t.tap, t.frameColor, t.palette = name, true, c.gilt, c
  return events.answers(props.picture(t), { events.say(say.painting) })
end

local back = {
  tower.walls { palette = c, kind = "plaster", dado = 4.2, posts = { -10.4, 10.4 } },
  -- The left wall: the keepers' frame board over the bench, Tock on its crest.
  swaps.frames { wall = "left", along = board.along, height = board.height, cols = 2,
                 pictures = hung, palette = c, woodColor = c.oak,
                 answer = { "keeperBeard", "keeperHat", "keeperSpectacles", "keeperBonnet" },
                 shown = false, hint = { "Back/FrameBoard" },
                 solved = { events.zoom_out(), events.show { show = { "FramesInOrder" } } } },
  hook(1), hook(2), hook(3), hook(4),
  plates[1], plates[2], plates[3], plates[4], plates[5], plates[6], plates[7], plates[8],
  museum.spotTrack(with { wall = "left", height = 16.6, from = -3.6, to = 4.6, pools = false,
                          spots = { { along = -1.2, reach = 1 }, { along = 2.2, reach = 1 } } }),
  painting("SunsetPicture", { wall = "left", along = -7.2, height = 6.8, size = { 2.6, 3.2 },
                              motif = "sunset" }),
  painting("FlowerPicture", { wall = "left", along = 8.2, height = 6.8, size = { 2.6, 3.2 },
                              motif = "flower" }),
  painting("MountainPicture", { wall = "right", along = -0.4, height = 8.6, size = { 3.2, 2.6 },
                                motif = "mountain" }),
  events.object {
    name = "Tock", wall = "left", along = board.along + 1.6, height = board.height + 3.9,
    offset = 1.1, size = { 3.6, 3.6, 3.6 }, center = { 0, 1.4, 0 },
    children = { props.tock(with { name = "Owl", turn = -20, scale = { 0.7, 0.7, 0.7 } }) },
    steps = {
      shake("Back/Tock/Owl/Owl/Head", { 0, 25, 0 }, nil, 0.18),
      events.talk(tock.perch, "Back/Speaker"),
    },
  },
  { name = "Speaker", position = { 8.4, 17.2, -2.1 } },
  lantern("Back/Lantern", { wall = "left", along = -7.2, height = 10.4 }),
  lantern("Back/Lantern2", { wall = "left", along = 8.2, height = 10.4 }),
  events.quiet(museum.bench(with { name = "Bench", position = { 7.2, 0, -0.6 }, turn = 90,
                                   length = 6.4, color = c.velvet })),
  gallery.thermos(with { name = "Thermos", position = { 7.0, 1.9, -3.0 } }),
  events.reacts { name = "ThermosTap", position = { 7.0, 2.4, -3.0 }, size = { 3.0, 3.0, 2.8 },
                  say = say.thermos,
                  motion = shake("Back/Thermos", { 0, 0, 5 }, "sfx_button_metal_normal") },
  events.dormant(events.reacts { name = "BenchTap", position = { 7.2, 1.6, 1.0 },
                                 size = { 3.2, 3.2, 3.2 }, say = say.bench,
                                 motion = shake("Back/Bench", { 0, 2, 0 }, "sfx_cabinet") }),
  events.object {
    name = "Parcel1", position = { 7.1, 1.95, 1.0 }, rotation = { -90, 90, 0 }, cursor = "get",
    size = { 3.2, 3.4, 3.2 }, center = { 0, 1.45, 0 }, hint = { "Back/Parcel1" },
    children = { gallery.parcel(with { name = "Model", wrap = "paper" }) },
    steps = { events.colliders { on = { "Back/BenchTap" } }, events.get_item(portraits[1]) },
  },
  events.quiet(props.goldBag(with { position = { 9.2, 0, -10.2 }, turn = 40, size = 0.6 })),
  room.gold { position = { 9.2, 0.8, -10.2 }, size = { 2.8, 2.8, 2.8 } },
  props.rug(with { position = { 3.4, 0, 0.6 }, size = { 4.4, 16 }, turn = 0 }),

  -- The right wall: the store alcove behind its drape, the clock's train, the easel.
  gallery.drape(with { name = "Alcove", wall = "right", along = -5.2, height = 0.3,
                       size = { 4.6, 9.4 } }),
  events.object {
    name = "Parcel2", wall = "right", along = -5.2, height = 0.3, offset = 0.4,
    size = { 4.4, 6.0, 1.4 }, center = { 0, 3.0, -0.7 }, cursor = "get",
    hint = { "Back/Parcel2" },
    children = { gallery.parcel(with { name = "Model", wrap = "sacking", position = { 0.6, 0, 0 },
                                       rotation = { -8, 0, 0 } }) },
    steps = {
      events.move { target = "Back/Alcove/Drape", by = { 3.4, 0, 0 }, seconds = 0.6,
                    sfx = "sfx_cloth" },
      events.hold("Back/Alcove", 0.4),
      events.colliders { on = { "Back/DrapeTap" } },
      events.get_item(portraits[2]),
    },
  },
  events.dormant(events.reacts { name = "DrapeTap", wall = "right", along = -8.0, height = 4.6,
                                 size = { 2.2, 8.4, 1.2 }, center = { 0, 0, -0.6 },
                                 say = say.drape,
                                 motion = shake("Back/Alcove/Drape", { 0, 0, 1.5 }, "sfx_cloth",
                                                0.12) }),
  events.answers(tower.works(with { name = "Works", wall = "right", along = 5.2, height = 2.6 }),
                 { events.say(say.works) }),
  events.answers(museum.plinth(with { name = "Plinth", position = { -5.6, 0, 1.6 },
                                      size = { 2, 3.2, 2 }, color = c.marble,
                                      children = { props.vase(with { name = "Vase",
                                                                     position = { 0, 3.2, 0 },
                                                                     size = 1.6,
                                                                     color = "#34507A" }) } }),
                 { events.say(say.vase), shake("Back/Plinth/Vase", { 0, 0, 4 },
                                               "sfx_button_plastic_light") }),
  events.answers(gallery.easel(with { name = "Easel", position = { -3.4, 0, -8.6 }, turn = 20 }),
                 { events.say(say.easel), shake("Back/Easel", { 0, 0, 2 }, "sfx_cabinet") }),
  events.answers(tower.gear(with { name = "Gear", wall = "right", along = -10.4, height = 14,
                                   radius = 1.2, spin = true }), { events.say(say.gear) }),
}

-- ---- the front half: the marquetry cabinet, the busts, the door and the sunset ---------------

local cab = { along = 1.2, height = 8.2 }
local opening = { 5.4, 4.4 }
local door = { along = 5.4 }
local win = { along = -4.2, height = 4.6, size = { 4.2, 8.6 } }
local pieces = {
  -- Each token's home is the socket engraved with its sign; the start was searched under the
  -- moves the tokens' scans offer (see the test of the gallery's board).
  { from = { 1, 2 }, to = { 1, 1 } }, { from = { 2, 1 }, to = { 1, 4 } },
  { from = { 3, 2 }, to = { 2, 2 } }, { from = { 3, 1 }, to = { 2, 3 } },
  { from = { 3, 4 }, to = { 3, 1 } }, { from = { 2, 3 }, to = { 3, 4 } },
}

local front = {
  -- The door and the window stand proud of the limewash, which runs on behind them.
  tower.walls { palette = c, kind = "plaster", dado = 4.2, posts = { -10.4, 10.4 } },
  -- The left wall: the marquetry cabinet with the token board in its opening, the busts.
  gallery.cabinet(with { name = "Cabinet", wall = "left", along = cab.along, height = cab.height,
                         opening = opening, base = 3.6 }),
  events.dormant(neighbour.board {
    name = "Board", wall = "left", along = cab.along, height = cab.height, rows = 3, columns = 4,
    pieces = pieces, hint = { "Front/Board" },
    solved = { events.zoom_out(), events.show { show = { "TokensHome" } } },
  }),
  events.object {
    name = "CabinetTap", wall = "left", along = cab.along, height = cab.height, offset = 0.3,
    size = { 5.6, 4.8, 0.6 }, center = { 0, 0, -1.5 }, hint = { "Front/CabinetTap" },
    steps = {
      events.say(say.cabinet),
      shake("Front/Cabinet/LeafL", { 0, -1.2, 0 }, "sfx_locked", 0.05),
    },
  },
  events.object {
    name = "Parcel4", wall = "left", along = cab.along, height = cab.height - opening[2] / 2 - 1.9,
    offset = 0.3, size = { 5.0, 2.6, 0.8 }, center = { 0, 0, -1.7 }, cursor = "get",
    hint = { "Front/Parcel4" },
    children = { gallery.parcel(with { name = "Model", wrap = "satin", position = { 0, -0.6, -1.0 },
                                       rotation = { -90, 0, 90 }, scale = { 0.8, 0.8, 0.8 } }) },
    steps = {
      events.move { target = "Front/Cabinet/Drawer", by = { 0, 0, -1.3 }, seconds = 0.5,
                    sfx = "sfx_cabinet" },
      events.hold("Front/Cabinet", 0.3),
      events.colliders { on = { "Front/DrawerTap" } },
      events.get_item(portraits[4]),
    },
  },
  events.dormant(events.reacts { name = "DrawerTap", wall = "left", along = cab.along,
                                 height = cab.height - opening[2] / 2 - 1.9, offset = 0.3,
                                 size = { 5.0, 2.6, 0.8 }, center = { 0, 0, -2.4 },
                                 say = say.drawer }),
  events.answers(gallery.bust(with { name = "BustCap", position = { 9.6, 0, -6.8 }, turn = -70,
                                     look = "cap" }),
                 { events.say(say.bustCap),
                   shake("Front/BustCap/Bust", { 0, 6, 0 }, "sfx_button_metal_heavy") }),
  events.answers(gallery.bust(with { name = "BustBare", position = { 9.6, 0, 7.4 }, turn = -110 }),
                 { events.say(say.bustBare),
                   shake("Front/BustBare/Bust", { 0, -6, 0 }, "sfx_button_metal_heavy") }),
  lantern("Front/Lantern", { wall = "left", along = -6.2, height = 11.6 }),
  painting("MoonPicture", { wall = "left", along = -6.2, height = 7.4, size = { 2.6, 3.2 },
                            motif = "moon" }),
  painting("DiamondPicture", { wall = "left", along = 7.0, height = 10.8, size = { 2.4, 2.4 },
                               motif = "diamond" }),
  props.candle(with { name = "Candle1", position = { 11.4, 11.65, -3.0 }, lit = true }),
  props.candle(with { name = "Candle2", position = { 11.4, 11.65, 0.6 }, lit = true }),
  events.reacts { name = "CandlesTap", position = { 11.2, 12.4, -1.2 }, size = { 1.6, 2, 6.2 },
                  say = say.candles,
                  motion = events.sway("Front/Candle1", 4, 0.2) },
  museum.spotTrack(with { wall = "right", height = 16.6, from = -8, to = 2, pools = true,
                          spots = { { along = -6.4, reach = 6 }, { along = 0.6, reach = 8 } } }),

  -- The right wall: the door to the stair, the window on the town at sunset, the crate.
  props.door(with { name = "Door", wall = "right", along = door.along, size = { 6, 12.2 },
                    color = c.oak, hinge = "left", offset = 0.16 }),
  events.object {
    name = "DoorTap", wall = "right", along = door.along, height = 6.1, size = { 5.6, 12.2, 1.2 },
    center = { 0, 0, -0.6 }, hint = { "Front/Door" },
    steps = { events.say(say.door), events.rattle("Front/Door/Leaf") },
  },
  events.answers(tower.window(with { name = "Window", wall = "right", along = win.along,
                                    height = win.height, size = win.size, hour = "sunset",
                                    seed = 29, offset = 0.16 }),
                 { events.say(say.window) }),
  events.answers(museum.attendantChair(with { name = "Chair", position = { -9.4, 0, -3.6 },
                                              turn = 60, cushion = c.velvet }),
                 { events.say(say.chair), shake("Front/Chair", { 0, 3, 0 }, "sfx_cabinet") }),
  props.pottedPlant(with { name = "Palm", position = { 0.6, 0, -10.2 }, kind = "fern", size = 1.3,
                           pot = c.gilt }),
  events.reacts { name = "PalmTap", position = { 0.6, 2.4, -10.2 }, size = { 3.2, 4.2, 3.2 },
                  say = say.palm, motion = events.sway("Front/Palm", 6, 0.3, "sfx_cloth") },
  gallery.crate(with { name = "Crate", position = { -7.6, 0, -8.6 }, turn = 12 }),
  events.object {
    name = "Parcel3", position = { -7.6, 0, -8.6 }, rotation = { 0, 12, 0 }, cursor = "get",
    size = { 3.6, 3.6, 2.6 }, center = { 0, 1.6, 0 }, hint = { "Front/Parcel3" },
    children = { gallery.parcel(with { name = "Model", wrap = "felt", position = { 0, 0.9, 0 },
                                       rotation = { 0, 0, 6 }, scale = { 1, 0.7, 1 } }) },
    steps = {
      events.move { target = "Front/Crate/Lid", by = { 0, 0.9, 0.9 }, seconds = 0.5,
                    sfx = "sfx_cabinet" },
      events.hold("Front/Crate", 0.3),
      events.colliders { on = { "Front/CrateTap" } },
      events.get_item(portraits[3]),
    },
  },
  events.dormant(events.reacts { name = "CrateTap", position = { -7.6, 1.6, -8.6 },
                                 say = say.crate }),
  lantern("Front/Lantern2", { wall = "right", along = -0.4, height = 11.2 }),
  events.answers(museum.ropeBarrier(with { name = "Rope", position = { 5.6, 0, 1.2 }, length = 9,
                                            posts = 3, turn = 90 }),
                 { events.say(say.rope), shake("Front/Rope", { 0, 0, 1 }, "sfx_cloth") }),
  props.rug(with { position = { -1.4, 0, 1.6 }, size = { 5, 12 }, turn = 90 }),
}

-- ---- always shown: the floor, the flags and their shows -----------------------------------

local shared = {
  tower.floor { palette = c, kind = "boards" },
  { name = "FramesInOrder", active = false },
  { name = "TokensHome", active = false },
  watch.frames {
    frames = { framePath .. "KeeperBeard", framePath .. "KeeperHat",
               framePath .. "KeeperSpectacles", framePath .. "KeeperBonnet" },
    solved = { events.say(say.allHung), events.talk(tock.allHung, "Back/Speaker") },
  },
  room.conditions {
    { when = { "FramesInOrder" }, play = "CabinetOpens" },
    { when = { "TokensHome" }, play = "DoorOpens" },
  },
  events.object {
    name = "CabinetOpens",
    steps = {
      events.say(say.inOrder),
      events.colliders { off = { "Front/CabinetTap" } },
      events.turn_to { target = "Front/Cabinet/LeafL", to = { 0, -110, 0 }, seconds = 0.9,
                       sfx = "sfx_cabinet" },
      events.turn_to { target = "Front/Cabinet/LeafR", to = { 0, 110, 0 }, seconds = 0.9 },
      events.colliders { on = { "Front/Board" } },
      events.talk(tock.tokens, "Back/Speaker"),
    },
  },
  events.object {
    name = "DoorOpens",
    steps = {
      events.say(say.home),
      events.turn_to { target = "Front/Door/Leaf", to = { 0, 80, 0 }, seconds = 1.3,
                       sfx = "sfx_door_open" },
      events.colliders { off = { "Front/DoorTap" } },
      events.say(say.doorOpen),
      events.hold("Front/Door", 0.8),
      events.clear(),
    },
  },
}

return room.room {
  stage = 29, music = "bgm_5", ambient = { 0.36, 0.27, 0.24 },
  back = back, front = front, shared = shared,
}
