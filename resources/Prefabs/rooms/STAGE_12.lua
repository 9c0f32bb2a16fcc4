-- Frame shop. The workroom door (back) opens to the framer's press <- six symbols pressed in the
-- order of the painted road <- the road shows whole only once the nine frames on the wall are
-- turned until it runs unbroken from the little door to her mark (back) <- the frames came
-- wrapped in brown paper, cut with the knife from the mat-cutting table (front); meanwhile the
-- press's cover is locked, and its little brass key is stuck to the brush in the glue pot on the
-- gilding bench (front). Two threads open from the start: the knife and the frames, the key and
-- the cover.
-- Knife 1201, little brass key 1202. Tock perches on the gilt mirror (back); the gold bag lies
-- behind the mouldings stood against the right wall (back).
local room = require "kit.room"
local events = require "kit.events"
local props = require "kit.props.all"
local street = require "kit.props.street"
local fs = require "kit.props.frameshop"
local seq = require "kit.puzzles_sequence"
local S = require "kit.shape"
local hall = require "kit.props.hall"
local attic = require "kit.props.attic"

local c = fs.palette
local knife, key = 1201, 1202
local say = {
  door = 1201, cover = 1202, wrapped = 1203, unwrapped = 1204, coverOpen = 1205, opened = 1206,
  brush = 1207, mirror = 1208, saw = 1209, corners = 1210, rack = 1211, frames = 1212,
  window = 1213, ledger = 1214, easel = 1215, leaf = 1216, mat = 1217, ladder = 1218,
  till = 1219, bell = 1220, work = 1221, doorFrames = 1222, doormat = 1223, chair = 1224,
  fern = 1225,
}

local function with(t)
  t = t or {}
  t.palette = c
  return t
end

-- A prop that only answers with a line.
local function remark(t)
  return events.object {
    name = t.name, position = t.position, wall = t.wall, along = t.along, height = t.height,
    size = t.size, center = t.center, steps = { events.say(t.say) },
  }
end

-- An object whose collider starts off: it takes taps once a list switches it on.
local function dormant(o)
  o.components[1].isCollider = false
  return o
end

-- ---- the road ---------------------------------------------------------------------------------

-- The nine frames, in rows from the top left. Turned right, the road runs from the little door
-- over the top middle frame through star, bell, anchor, leaf, bell and moon to her mark at the
-- right of the top row; the fish lies on the one frame the road never crosses. The start turns
-- were searched so that no frame starts right and no other road joins (docs/chapter-2.md).
local tiles = {
  { kind = "bend", start = 2, upright = 1 },
  { kind = "bend", start = 2, upright = 3, symbol = "star" },
  { kind = "bend", start = 2, upright = 1, symbol = "moon" },
  { kind = "straight", start = 1, upright = 0, symbol = "bell" },
  { kind = "bend", start = 0, upright = 1, symbol = "leaf" },
  { kind = "bend", start = 1, upright = 3, symbol = "bell" },
  { kind = "bend", start = 2, upright = 0, symbol = "anchor" },
  { kind = "bend", start = 2, upright = 3 },
  { kind = "straight", start = 1, upright = 0, symbol = "fish" },
}
local answer = { "star", "bell", "anchor", "leaf", "bell", "moon" }

-- ---- the back half: the workroom ---------------------------------------------------------------

local blockAlong, blockHeight = -2.2, 8.6
local pressAlong = 1.4
local panelHeight = 3.4
local pressFront = S.dressingDepth + 1.6 + 1.4

local faces = {}
for _, name in ipairs(fs.symbols) do
  faces[name] = { children = { fs.symbol(name, 0.34, nil, { position = { 0, 0, -0.01 } }) } }
end

local back = {
  fs.walls { palette = c },
  props.dressing(with { wall = "left", pattern = "stripes", wainscot = 4.2 }),
  props.dressing(with { wall = "right", pattern = "stripes", wainscot = 4.2,
                        gaps = { { from = 4.6, to = 10.6, top = 12.4 } } }),

  -- The left wall: the block of nine frames under its paper, empty frames about it, the ladder,
  -- the gilt mirror with Tock on top.
  dormant(events.spot {
    name = "Frames", wall = "left", along = blockAlong, height = blockHeight,
    size = { 8.4, 10, 2.4 }, center = { 0, 0.3, -1.2 }, hint = { "Back/Frames" },
    camera = { 0.2, -0.9, -20.5 }, target = { 0.2, -0.9, 0 },
    children = { fs.frameBlock(with { name = "Block", position = { 0, 0, -0.05 }, tiles = tiles,
                                      door = 2, mark = "right" }) },
  }),
  events.object {
    name = "Wrapping", wall = "left", along = blockAlong, height = blockHeight,
    size = { 8.4, 10, 2.4 }, center = { 0, 0.3, -1.2 }, wants = { knife },
    hint = { "Back/Wrapping" },
    children = { fs.wrapping(with { name = "Paper", position = { 0, 0.3, -0.95 },
                                    size = { 8.5, 10.1 } }) },
    steps = {
      events.show { show = { "Unwrapped" }, sfx = "sfx_cloth" },
      events.colliders { off = { "Back/Wrapping" } },
    },
    missing = {
      events.say(say.wrapped),
      events.shake { target = "Back/Wrapping/Paper", by = { 0, 0, 2 }, seconds = 0.08,
                     sfx = "sfx_cloth" },
    },
  },
  fs.emptyFrames(with { name = "EmptyFrames", wall = "left", along = blockAlong, height = 0,
    frames = {
      { -5.7, 11.6, 2.2, 2.8, "gilt" }, { -5.9, 7.6, 1.8, 2.4, "oval" },
      { -5.8, 4.6, 2.2, 1.6, "wood" },
      { -2.2, 15.2, 2.6, 1.8, "wood" }, { 1.6, 15.4, 3.0, 2.2, "gilt" },
      { 5.4, 15.6, 1.8, 1.8, "oval" },
    } }),
  events.object {
    name = "FramesTap", wall = "left", along = blockAlong - 5.7, height = 9.6,
    size = { 3.6, 6, 1.2 },
    center = { 0, 0, -0.6 },
    steps = {
      events.say(say.frames),
      events.shake { target = "Back/EmptyFrames", by = { 0, 0, 1.5 }, seconds = 0.08,
                     sfx = "sfx_interactive" },
    },
  },
  fs.ladder(with { name = "Ladder", wall = "left", along = -10.4, length = 13 }),
  events.object {
    name = "LadderTap", wall = "left", along = -10.4, height = 5, size = { 3.6, 8, 2.4 },
    center = { 0, 0, -1.6 },
    steps = {
      events.say(say.ladder),
      events.shake { target = "Back/Ladder/Lean", by = { 0, 0, 2 }, seconds = 0.1,
                     sfx = "sfx_interactive" },
    },
  },
  hall.mirror(with { name = "Mirror", wall = "left", along = 6.6, height = 8.4,
                      size = { 3.4, 4.6 }, metal = c.gilt }),
  events.object {
    name = "MirrorTap", wall = "left", along = 6.6, height = 8.4, size = { 3.6, 4.6, 1.2 },
    center = { 0, 0, -0.6 },
    steps = {
      events.say(say.mirror),
      events.shake { target = "Back/Tock/Owl", by = { 0, 20, 0 }, seconds = 0.18,
                     sfx = "sfx_swoosh" },
    },
  },
  events.object {
    name = "Tock", wall = "left", along = 6.6, height = 10.7, offset = 0.9, size = { 4, 4.2, 3 },
    center = { 0, 2, 0 },
    children = { props.tock(with { name = "Owl", turn = 25, scale = { 0.85, 0.85, 0.85 } }) },
    steps = {
      events.shake { target = "Back/Tock/Owl/Owl/Head", by = { 0, 25, 0 }, seconds = 0.18 },
      events.talk(1201, "Back/Speaker"),
    },
  },
  { name = "Speaker", position = { 10.6, 14.6, -6.6 } },
  props.wallLamp(with { wall = "left", along = 3.6, height = 12.4 }),
  attic.frames(with { name = "Leaning", wall = "left", along = 3.2, count = 3 }),
  props.table(with { name = "WorkTable", position = { -3.4, 0, 2.6 }, size = { 6.4, 4, 3.8 },
                     children = { fs.frameInAssembly(with { position = { 0.3, 4, 0 },
                                                            turn = -8 }) } }),
  events.object {
    name = "WorkTap", position = { -3.4, 4.6, 2.6 }, size = { 5, 3.6, 3.6 },
    steps = {
      events.say(say.work),
      events.shake { target = "Back/WorkTable/FrameInAssembly/Hammer", by = { 0, 0.3, 0 },
                     position = true, seconds = 0.12, sfx = "sfx_button_metal_heavy" },
    },
  },

  -- The right wall: the rack of mouldings and the mitre saw, the sample corners, the press, the
  -- workroom door with frames in its window.
  fs.mouldingRack(with { name = "Rack", wall = "right", along = -7.2, height = 8.6,
                         size = { 4.6, 5 } }),
  events.object {
    name = "RackTap", wall = "right", along = -7.2, height = 11.1, size = { 5.2, 5, 1.4 },
    center = { 0, 0, -0.7 },
    steps = {
      events.say(say.rack),
      events.shake { target = "Back/Rack/Lengths", by = { 0, 0.05, 0 }, position = true,
                     seconds = 0.06, sfx = "sfx_interactive" },
    },
  },
  props.table(with { name = "SawBench", wall = "right", along = -7.2, size = { 4.4, 4.2, 2.8 } }),
  fs.mitreSaw(with { name = "Saw", wall = "right", along = -7.2, height = 4.2, offset = 1.6 }),
  events.object {
    name = "SawTap", wall = "right", along = -7.2, height = 5.6, offset = 1.6,
    size = { 4, 3.6, 3.6 },
    steps = {
      events.say(say.saw),
      events.turn { target = "Back/Saw/Saw", by = { 0, 0, -12 }, seconds = 0.12,
                    sfx = "sfx_lever" },
      events.turn { target = "Back/Saw/Saw", by = { 0, 0, 12 }, seconds = 0.12,
                    sfx = "sfx_button_metal_heavy" },
    },
  },
  fs.cornerBoard(with { name = "Corners", wall = "right", along = -10.2, height = 8.4 }),
  events.object {
    name = "CornersTap", wall = "right", along = -10.2, height = 8.4, size = { 3.6, 4.4, 1.2 },
    center = { 0, 0, -0.6 },
    steps = {
      events.say(say.corners),
      events.shake { target = "Back/Corners", by = { 0, 0, 2 }, seconds = 0.08,
                     sfx = "sfx_interactive" },
    },
  },
  fs.mouldingStack(with { name = "Mouldings", wall = "right", along = -3.6 }),
  props.goldBag(with { position = { 3.7, 0.0, -11.3 }, turn = 30, size = 0.7 }),
  room.gold { position = { 4.4, 0.6, -10.6 } },

  fs.press(with { name = "Press", wall = "right", along = pressAlong, panelHeight = 6.4 }),
  dormant(seq.panel {
    kind = 12, name = "Panel", wall = "right", along = pressAlong, height = panelHeight,
    offset = pressFront + 0.02, symbols = fs.symbols, answer = answer, faces = faces,
    hint = { "Back/Panel" },
    solved = {
      events.zoom_out(),
      events.turn_to { target = "Back/ExitDoor/Door/Leaf", to = { 0, 75, 0 }, seconds = 1.0,
                       sfx = "sfx_door_open" },
      events.say(say.opened),
      events.clear(),
    },
  }),
  events.object {
    name = "Cover", wall = "right", along = pressAlong, height = panelHeight, offset = pressFront,
    size = { 4.6, 3.6, 1.4 }, center = { 0, 0, -0.6 }, wants = { key }, hint = { "Back/Cover" },
    children = { fs.pressCover(with { name = "Lid", size = { 4.6, 2.2 } }) },
    steps = {
      events.show { show = { "Unlocked" }, sfx = "sfx_equip_normal" },
      events.colliders { off = { "Back/Cover" } },
    },
    missing = {
      events.say(say.cover),
      events.shake { target = "Back/Cover/Lid/Hinge", by = { 3, 0, 0 }, seconds = 0.05,
                     sfx = "sfx_locked" },
    },
  },

  events.object {
    name = "ExitDoor", size = { 6, 11.8, 2.4 }, center = { -7.6, 5.9, -10.8 },
    hint = { "Back/ExitDoor/Door" },
    children = {
      props.door(with { name = "Door", wall = "right", along = 7.6, size = { 5.6, 11.6 },
                        color = c.wood, handle = "knob", hinge = "left" }),
    },
    steps = {
      events.say(say.door),
      events.rattle("Back/ExitDoor/Door/Leaf"),
    },
  },
  fs.emptyFrames(with { name = "DoorFrames", wall = "right", along = 7.6, height = 0,
    frames = { { -1.4, 13.3, 1.4, 1.0, "gilt" }, { 0, 13.5, 1.0, 1.4, "oval" },
               { 1.4, 13.3, 1.4, 1.0, "wood" } } }),
  remark { name = "DoorFramesTap", wall = "right", along = 7.6, height = 13.4,
           size = { 4.4, 2.2, 1.2 }, center = { 0, 0, -0.6 }, say = say.doorFrames },
  props.doormat(with { position = { -7.6, 0, -9.3 }, size = { 4.6, 2.4 } }),
  remark { name = "DoormatTap", position = { -7.6, 0.5, -8.7 }, size = { 4.6, 1, 2.4 },
           say = say.doormat },
  props.wallLamp(with { wall = "right", along = -2.6, height = 12.2 }),
}

-- ---- the front half: the shop ------------------------------------------------------------------

local benchAlong, benchTop = 4.2, 4.2
local potAlong = benchAlong - 2.0

local front = {
  fs.walls { palette = c },
  props.dressing(with { wall = "left", pattern = "stripes", wainscot = 4.2 }),
  props.dressing(with { wall = "right", pattern = "stripes", wainscot = 4.2,
                        gaps = { { from = -8.2, to = 1.2, bottom = 3.6, top = 13 } } }),

  -- The left wall: the mat-cutting table with the knife, the gilding bench with the glue pot,
  -- the easel with the tower painting.
  fs.matTable(with { name = "MatTable", wall = "left", along = -5.2, offset = 1.9 }),
  events.object {
    name = "MatTap", wall = "left", along = -7.4, height = 4.8, offset = 1.9,
    size = { 3.6, 3.6, 3.2 },
    steps = {
      events.say(say.mat),
      events.shake { target = "Front/MatTable/Offcuts", by = { 0, 6, 0 }, seconds = 0.1,
                     sfx = "sfx_scroll" },
    },
  },
  events.object {
    name = "Knife", wall = "left", along = -3.1, height = 4.35, offset = 1.6, cursor = "get",
    size = { 3.6, 3.6, 3.6 }, hint = { "Front/Knife/Model" },
    children = { fs.knife(with { name = "Model", rotation = { 0, 35, 0 },
                                 scale = { 1.8, 1.8, 1.8 } }) },
    steps = { events.get_item(knife) },
  },
  fs.gildingBench(with { name = "Bench", wall = "left", along = benchAlong, offset = 1.8,
                         potAt = -2.0 }),
  events.object {
    name = "GluePot", wall = "left", along = potAlong, height = benchTop + 0.9, offset = 1.8,
    size = { 3.6, 3.6, 3.6 }, hint = { "Front/GluePot" },
    children = {
      S.node("Brush", { position = { 0, -0.55, 0 }, rotation = { 0, 0, 6 }, children = {
        fs.brush(with { name = "Model", scale = { 1.4, 1.4, 1.4 } }),
        dormant(events.object {
          name = "Key", position = { 0, 0.05, -0.18 }, cursor = "get", size = { 3.6, 3.6, 3.6 },
          center = { 0, 0.8, -1.0 },
          children = { fs.littleKey(with { name = "Model", position = { 0.15, 0.2, -0.2 },
                                           rotation = { -10, 0, 28 },
                                           scale = { 2.6, 2.6, 2.6 } }) },
          steps = { events.get_item(key) },
        }),
      } }),
    },
    steps = {
      events.move { target = "Front/GluePot/Brush", by = { 0, 1.9, 0 }, seconds = 0.6,
                    sfx = "sfx_swoosh" },
      events.colliders { on = { "Front/GluePot/Brush/Key" }, off = { "Front/GluePot" } },
      events.say(say.brush),
    },
  },
  events.object {
    name = "LeafTap", wall = "left", along = benchAlong + 1.8, height = benchTop + 0.6,
    offset = 1.8,
    size = { 3.6, 3.6, 3.6 },
    steps = {
      events.say(say.leaf),
      events.shake { target = "Front/Bench/LeafBooks/Leaf", by = { 0, 0.4, 0 }, position = true,
                     seconds = 0.15, sfx = "sfx_swoosh" },
    },
  },
  fs.easel(with { name = "Easel", position = { -1.2, 0, -4.6 }, turn = 150 }),
  events.object {
    name = "EaselTap", position = { -1.2, 5.4, -4.9 }, size = { 3.6, 4, 3.6 },
    steps = {
      events.say(say.easel),
      events.shake { target = "Front/Easel", by = { 0, 0, 4 }, seconds = 0.15,
                     sfx = "sfx_interactive" },
    },
  },
  fs.emptyFrames(with { name = "Samples", wall = "left", along = 0, height = 0,
    frames = {
      { -9.0, 12.4, 2.2, 2.8, "gilt" }, { -1.9, 12.2, 2.0, 2.6, "oval" },
      { 1.2, 11.6, 2.6, 2.0, "wood" }, { 4.4, 12.0, 3.0, 3.6, "gilt" },
      { 7.4, 11.6, 1.8, 2.4, "dark" },
    } }),
  props.wallLamp(with { wall = "left", along = -1.6, height = 14.2 }),
  props.wallShelf(with { name = "Wares", wall = "left", along = -5.2, height = 8.2,
                         size = { 6.2, 0.2, 1.2 }, children = (function()
    local list, tags = {}, {}
    local motifs = { "sunset", "moon", "mountain", "flower" }
    for i, m in ipairs(motifs) do
      local x, h = -2.3 + (i - 1) * 1.55, 1.5 + (i % 2) * 0.4
      list[i] = props.picture(with { position = { x, 0.1 + h / 2, 0.1 }, rotation = { -8, 0, 0 },
                                     size = { 1.3, h }, motif = m, frame = 0.16,
                                     frameColor = i % 2 == 0 and c.wood or c.gilt,
                                     wood = i % 2 == 0 })
      tags[i] = S.box({ 0.34, 0.22, 0.02 }, { x + 0.45, 0.0, -0.62 }, 0.01,
                      { rotation = { 0, 0, 12 } })
    end
    list[#list + 1] = S.part("Tags", S.paint(c.paper, 0.3), tags)
    return list
  end)() }),

  -- The right wall: the shop window with pictures on easels, the sign, the counter and till.
  street.shopWindow(with { name = "Window", wall = "right", along = -3.5, height = 4.2,
                           size = { 9, 8.4 } }),
  events.object {
    name = "WindowTap", wall = "right", along = -3.5, height = 8.4, size = { 8.4, 7.6, 1.6 },
    center = { 0, 0, -0.8 },
    steps = {
      events.say(say.window),
      events.sway("Front/Sign/Sign", 10, 0.25, "sfx_swoosh"),
    },
  },
  props.cabinet(with { wall = "right", along = -3.5, size = { 8.4, 3.8, 2 }, drawers = 3,
                       pullKind = "bar" }),
  street.hangingSign(with { name = "Sign", wall = "right", along = -9.8, height = 15.6,
                            sign = fs.signFrame(c) }),
  props.picture(with { wall = "right", along = -5.8, height = 5.8, offset = 0.9,
                       size = { 1.8, 2.2 }, motif = "mountain", frameColor = c.gilt }),
  props.picture(with { wall = "right", along = -1.4, height = 5.6, offset = 0.9,
                       size = { 1.6, 2.0 }, motif = "flower", frameColor = c.wood, wood = true }),
  props.desk(with { name = "Counter", wall = "right", along = 6.6, size = { 6.4, 5, 3.4 } }),
  props.papers(with { name = "Ledger", position = { -4.7, 5, -10.2 }, count = 2,
                      size = { 2.0, 1.6 } }),
  events.object {
    name = "LedgerTap", position = { -4.7, 5.6, -10.0 }, size = { 3.0, 3.6, 3.6 },
    steps = {
      events.say(say.ledger),
      events.shake { target = "Front/Ledger", by = { 0, 4, 0 }, seconds = 0.1, sfx = "sfx_scroll" },
    },
  },
  props.tableLamp(with { position = { -9.4, 5, -10.8 } }),
  fs.till(with { name = "Till", position = { -7.3, 5, -10.5 }, turn = 180 }),
  events.object {
    name = "TillTap", position = { -7.3, 6.2, -10.2 }, size = { 2.8, 3.6, 3.6 },
    steps = {
      events.shake { target = "Front/Till/Drawer", by = { 0, 0, -0.6 }, position = true,
                     seconds = 0.2, sfx = "sfx_cabinet" },
      events.say(say.till),
    },
  },
  fs.shopBell(with { name = "ShopBell", wall = "right", along = -9.4, height = 12.2 }),
  events.object {
    name = "BellTap", wall = "right", along = -9.4, height = 11.2, size = { 3.6, 3.6, 2 },
    center = { 0, 0, -1 },
    steps = {
      events.sway("Front/ShopBell/Bell", 18, 0.25, "sfx_button_metal_normal"),
      events.say(say.bell),
    },
  },
  props.chair(with { position = { -6.6, 0, -7.4 }, turn = 180 }),
  remark { name = "ChairTap", position = { -6.6, 2.6, -7.4 }, size = { 2.6, 5.2, 2.6 },
           say = say.chair },
  props.pottedPlant(with { position = { 10, 0, -10.4 }, kind = "fern", size = 1.0 }),
  remark { name = "FernTap", position = { 10, 1.6, -10.4 }, size = { 2.6, 3.2, 2.6 },
           say = say.fern },
}

-- ---- always shown: the floor, the flags and their shows -----------------------------------------

local shared = {
  fs.floor { palette = c },
  props.rug(with { position = { 1.5, 0, -1.6 }, size = { 11, 3.4 } }),

  { name = "Unwrapped", active = false },
  { name = "Unlocked", active = false },
  room.conditions {
    { when = { "Unwrapped" }, play = "PaperFalls" },
    { when = { "Unlocked" }, play = "CoverUp" },
  },
  events.object {
    name = "PaperFalls",
    steps = {
      events.move { target = "Back/Wrapping/Paper", by = { 0, -8.2, -1.2 }, seconds = 0.7,
                    sfx = "sfx_cloth" },
      events.show { hide = { "Back/Wrapping/Paper" } },
      events.colliders { on = { "Back/Frames" } },
      events.say(say.unwrapped),
    },
  },
  events.object {
    name = "CoverUp",
    steps = {
      events.turn_to { target = "Back/Cover/Lid/Hinge", to = { -100, 0, 0 }, seconds = 0.6,
                       sfx = "sfx_cabinet" },
      events.colliders { on = { "Back/Panel" } },
      events.say(say.coverOpen),
    },
  },
}

return room.room {
  stage = 12, music = "bgm_2", ambient = { 0.27, 0.29, 0.33 },
  back = back, front = front, shared = shared,
}
