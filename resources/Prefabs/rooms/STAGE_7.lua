-- Post office. The staff door (back) is locked <- its key waits in one of twenty pigeonholes
-- (front) <- which one is drawn on the underside of her parcel, seen by turning it over in the
-- item close-up <- the parcel sits behind the counter's hatch (back) until its postage is paid
-- with the bird stamp from the writing desk (front); meanwhile the pigeonholes are behind a
-- shutter (front) wound up with the crank handle hooked on the mail trolley (back).
-- Two threads open from the start: the stamp and the parcel, the handle and the shutter.
-- Bird stamp 701, parcel 702, crank handle 703, staff-door key 704. Tock perches on the counter's
-- grille (back); the gold bag lies between the sacks on the trolley (back).
local room = require "kit.room"
local events = require "kit.events"
local props = require "kit.props.all"
local po = require "kit.props.postoffice"
local S = require "kit.shape"

local c = po.palette
local stamp, parcel, crank, key = 701, 702, 703, 704
local say = {
  door = 701, shutter = 702, shutterUp = 703, hatch = 704, hatchOpen = 705, bell = 706,
  wrongHole = 707, rightHole = 708, window = 709, clock = 710, opened = 711,
  trolley = 713, poster = 714, pillarBox = 715, phone = 716, boxes = 717, franker = 718,
  notices = 719, sorting = 720, map = 721,
}

local function with(t)
  t.palette = c
  return t
end

-- An object whose collider starts off: it takes taps once a list switches it on.
local function dormant(o)
  o.components[1].isCollider = false
  return o
end

-- ---- the back half: the counter and its hatch, the staff door, the waiting side ------------

local counterAlong = -1.5
local hatchX = -counterAlong
local counterTop = 4.4

local back = {
  po.walls { palette = c },
  props.dressing(with { wall = "left", pattern = "stripes", wainscot = 4.6 }),
  props.dressing(with { wall = "right", pattern = "stripes", wainscot = 4.6,
                        gaps = { { from = 4.6, to = 10.4, top = 12.6 } } }),

  -- The right wall: the counter across it, the staff door at its far end.
  po.counter(with { name = "Counter", wall = "right", along = counterAlong, offset = 3.2 }),
  po.scale(with { name = "Scale", position = { hatchX, counterTop, -8.25 }, turn = 180 }),
  dormant(events.object {
    name = "Parcel", position = { hatchX, counterTop + 1.2, -8.25 }, cursor = "get",
    size = { 3.6, 3.6, 3.6 }, center = { 0, 0.45, 0 }, hint = { "Back/Parcel/Model" },
    children = { po.parcel(with { name = "Model", turn = 12 }) },
    steps = { events.get_item(parcel) },
  }),
  events.object {
    -- The hatch takes the stamp; the opening plays from the shared part.
    name = "Hatch", position = { hatchX, counterTop + 1.2, -6.6 }, size = { 3.6, 3.6, 1.8 },
    center = { 0, 0.3, 0 }, wants = { stamp }, hint = { "Back/Counter/Hatch" },
    steps = {
      events.show { show = { "Back/Counter/Slip/Stamp", "Stamped" },
                    sfx = "sfx_button_plastic_normal" },
      events.colliders { off = { "Back/Hatch" } },
    },
    missing = {
      events.say(say.hatch),
      events.shake { target = "Back/Counter/Hatch", by = { 0, 0.05, 0 }, position = true,
                     seconds = 0.05, sfx = "sfx_locked" },
    },
  },
  events.object {
    name = "Bell", position = { hatchX + 3.9, counterTop + 0.6, -6.7 }, size = { 3.6, 3.6, 2 },
    steps = {
      events.say(say.bell),
      events.shake { target = "Back/Counter/Bell/Dome", by = { 0, 0, 8 }, seconds = 0.06,
                     sfx = "sfx_button_metal_normal" },
    },
  },
  po.stampRack(with { wall = "right", along = -4.6, height = 6.2, width = 2.8 }),
  props.wallClock(with { name = "Clock", wall = "right", along = 1.2, height = 13.6,
                         radius = 1.3, gears = false, pendulum = false, time = { 10, 10 } }),
  events.object {
    name = "ClockTap", wall = "right", along = 1.2, height = 13.6, size = { 3.6, 3.6, 1.6 },
    center = { 0, 0, -0.8 },
    steps = {
      events.say(say.clock),
      events.shake { target = "Back/Clock", by = { 0, 0, 6 }, seconds = 0.1,
                     sfx = "sfx_interactive" },
    },
  },
  po.poster(with { name = "Poster", wall = "right", along = 4.6, height = 9.4,
                   size = { 2.6, 3.4 } }),
  props.wallLamp(with { wall = "right", along = -1.5, height = 11.6 }),
  events.object {
    name = "PosterTap", wall = "right", along = 4.6, height = 11.1, size = { 3.6, 3.8, 1.2 },
    center = { 0, 0, -0.6 },
    steps = {
      events.say(say.poster),
      events.shake { target = "Back/Poster", by = { 0, 0, 3 }, seconds = 0.1,
                     sfx = "sfx_scroll" },
    },
  },

  events.object {
    name = "ExitDoor", size = { 6, 11.8, 2.4 }, center = { -7.6, 5.9, -10.8 }, wants = { key },
    hint = { "Back/ExitDoor/Door" },
    children = { props.door(with { name = "Door", wall = "right", along = 7.6,
                                   size = { 5.6, 11.6 }, color = c.wainscot, handle = "knob",
                                   hinge = "left" }) },
    steps = {
      events.show { show = { "Unlocked" } },
      events.colliders { off = { "Back/ExitDoor" } },
    },
    missing = {
      events.say(say.door),
      events.rattle("Back/ExitDoor/Door/Leaf"),
    },
  },
  props.doormat(with { position = { -7.6, 0, -9.3 }, size = { 4.6, 2.4 } }),

  -- The left wall: the mail trolley with the crank on its end, the town's boxes, the telephone,
  -- the bench under the poster.
  po.trolley(with { name = "Trolley", position = { 9.2, 0, -5.2 }, turn = 90,
                    scale = { 1.2, 1.2, 1.2 } }),
  props.goldBag(with { position = { 8.6, 1.52, -4.7 }, turn = 150, size = 0.7 }),
  room.gold { position = { 8.6, 2.2, -4.7 } },
  events.object {
    name = "Sacks", position = { 9.6, 2.6, -6.6 }, size = { 3.6, 3.2, 3.6 },
    steps = {
      events.say(say.trolley),
      events.shake { target = "Back/Trolley/Load", by = { 0, 0, 3 }, seconds = 0.08,
                     sfx = "sfx_cloth" },
    },
  },
  events.object {
    name = "Crank", position = { 7.4, 1.7, -3.3 }, cursor = "get", size = { 3.6, 3.6, 3.6 },
    hint = { "Back/Crank/Model" },
    children = { po.crankHandle(with { name = "Model", position = { 0, 0, 0 },
                                       rotation = { 0, 200, 0 }, size = 1.7 }) },
    steps = { events.get_item(crank) },
  },
  po.boxes(with { name = "Boxes", wall = "left", along = -2.6, height = 4.8, rows = 4,
                  columns = 4 }),
  events.object {
    name = "BoxesTap", wall = "left", along = -2.6, height = 7.5, size = { 5.4, 5.4, 1.4 },
    center = { 0, 0, -0.7 },
    steps = {
      events.say(say.boxes),
      events.shake { target = "Back/Boxes", by = { 0, 0.04, 0 }, position = true, seconds = 0.05,
                     sfx = "sfx_button_metal_heavy" },
    },
  },
  po.wallPhone(with { name = "Phone", wall = "left", along = 2.2, height = 7.2,
                      scale = { 1.4, 1.4, 1.4 } }),
  events.object {
    name = "PhoneTap", wall = "left", along = 2.2, height = 8.8, size = { 3.6, 3.6, 2.4 },
    center = { 0, 0, -1.2 },
    steps = {
      events.say(say.phone),
      events.sway("Back/Phone/Earpiece", 12, 0.2, "sfx_button_plastic_light"),
    },
  },
  po.bench(with { wall = "left", along = -8.2 }),
  po.noticeBoard(with { name = "Notices", wall = "left", along = -8.2, height = 7.6,
                        size = { 4.4, 3 } }),
  events.object {
    name = "NoticesTap", wall = "left", along = -8.2, height = 9.1, size = { 4.6, 3.6, 1.2 },
    center = { 0, 0, -0.6 },
    steps = {
      events.say(say.notices),
      events.shake { target = "Back/Notices", by = { 0, 0, 2 }, seconds = 0.08,
                     sfx = "sfx_scroll" },
    },
  },
  po.pillarBox(with { name = "PillarBox", position = { 4.6, 0, 8.2 }, turn = -30 }),
  events.object {
    name = "PillarBoxTap", position = { 4.6, 3, 8.2 }, size = { 3.6, 6, 3.6 },
    steps = {
      events.say(say.pillarBox),
      events.shake { target = "Back/PillarBox", by = { 0, 4, 0 }, seconds = 0.08,
                     sfx = "sfx_button_metal_heavy" },
    },
  },
  po.barrier(with { position = { 1.6, 0, -3.4 }, posts = 3, gap = 3.4 }),
  props.pottedPlant(with { position = { 10, 0, 10.2 }, kind = "leafy", size = 1.2 }),
  po.townMap(with { name = "Map", wall = "left", along = -7.6, height = 12.2, size = { 6, 4.2 } }),
  events.object {
    name = "MapTap", wall = "left", along = -7.6, height = 14.3, size = { 6, 4.2, 1.2 },
    center = { 0, 0, -0.6 },
    steps = {
      events.say(say.map),
      events.shake { target = "Back/Map", by = { 0, 0, 2 }, seconds = 0.1, sfx = "sfx_scroll" },
    },
  },
  props.wallLamp(with { wall = "left", along = -2.6, height = 12.8 }),
  props.wallShelf(with { wall = "left", along = 4.8, height = 13.4, size = { 4.8, 0.2, 1.4 },
    children = {
      po.parcel(with { position = { -1.5, 0.1, 0 }, size = { 1.3, 0.9, 1.0 }, turn = 6 }),
      po.parcel(with { position = { 0.2, 0.1, 0 }, size = { 1.1, 1.5, 0.9 }, turn = -4 }),
      po.parcel(with { position = { 1.6, 0.1, 0 }, size = { 1.0, 0.7, 0.8 }, turn = 10 }),
    } }),

  events.object {
    name = "Tock", position = { hatchX - 4.4, counterTop + 6.55, -7.25 }, size = { 4, 4.4, 4 },
    center = { 0, 2, 0 },
    children = { props.tock(with { name = "Owl", turn = 200, scale = { 0.8, 0.8, 0.8 } }) },
    steps = {
      events.shake { target = "Back/Tock/Owl/Owl/Head", by = { 0, 25, 0 }, seconds = 0.18 },
      events.talk(701, "Back/Speaker"),
    },
  },
  { name = "Speaker", position = { hatchX - 4.4, counterTop + 10, -7.25 } },
}

-- ---- the front half: the shop window and the writing desk, the pigeonhole wall ------------

local holes = po.pigeon
local holeWallAlong, holeFoot = 0.6, 1.2
local rightHole = { 2, 4 }

-- The twenty little doors, each its own tap area in the pigeonholes' zoom; only one opens.
local function holeDoors()
  local list = {}
  for r = 1, holes.rows do
    for col = 1, holes.columns do
      local x, y = po.pigeonholeAt(r, col)
      local leaf = "Front/Holes/Pigeonholes/Door" .. r .. "_" .. col .. "/Hinge"
      local name = "H" .. r .. "_" .. col
      local steps
      if r == rightHole[1] and col == rightHole[2] then
        steps = {
          events.turn_to { target = leaf, to = { 0, 105, 0 }, seconds = 0.45,
                           sfx = "sfx_cabinet" },
          events.colliders { on = { "Front/Holes/Key" }, off = { "Front/Holes/" .. name } },
          events.say(say.rightHole),
        }
      else
        steps = {
          events.shake { target = leaf, by = { 0, 28, 0 }, seconds = 0.16, sfx = "sfx_cabinet" },
          events.say(say.wrongHole),
        }
      end
      list[#list + 1] = events.object {
        name = name, position = { x, holeFoot + y, -1.5 }, size = { holes.cell - 0.08,
                                                                  holes.cell - 0.08, 0.3 },
        steps = steps,
      }
    end
  end
  return list
end

local keyX, keyY = po.pigeonholeAt(rightHole[1], rightHole[2])

local front = {
  po.walls { palette = c },
  props.dressing(with { wall = "left", pattern = "stripes", wainscot = 4.6,
                        gaps = { { from = -4.2, to = 5.4 } } }),
  props.dressing(with { wall = "right", pattern = "stripes", wainscot = 4.6,
                        gaps = { { from = -8.2, to = 1.2, bottom = 3.6, top = 13 } } }),

  -- The left wall: the pigeonholes under their shutter, the sorting table, the franker.
  dormant(events.spot {
    name = "Holes", wall = "left", along = holeWallAlong, size = { 9.4, 8, 3 },
    center = { 0, holeFoot + 3.9, -1.5 }, hint = { "Front/Holes" },
    camera = { 0, holeFoot + 3.9, -18.5 }, target = { 0, holeFoot + 3.9, 0 },
    children = S.append({
      po.pigeonholes(with { name = "Pigeonholes", position = { 0, holeFoot, 0 } }),
      dormant(events.object {
        name = "Key", position = { keyX, holeFoot + keyY - 0.62, -1.1 }, cursor = "get",
        size = { 1.5, 1.2, 0.8 }, center = { 0, 0.4, 0 },
        children = {
          -- Hung on a hook at the front of the hole, standing up to face whoever opens it.
          po.tagKey(with { name = "Model", position = { -0.05, 0.75, -0.1 },
                           rotation = { -90, 0, 200 }, size = 1.3 }),
          -- A pale letter behind it, so that the key shows against the hole's dark back.
          S.part("Letter", S.paint(c.paper, 0.2), {
            S.box({ 1.3, 1.0, 0.04 }, { 0, 0.55, 0.35 }, 0.01, { rotation = { -8, 0, 0 } }) }),
        },
        steps = { events.get_item(key) },
      }),
    }, holeDoors()),
  }),
  events.object {
    name = "Shutter", wall = "left", along = holeWallAlong, size = { 9.4, 8.4, 2.4 },
    center = { 0, holeFoot + 4, -1.6 }, wants = { crank }, hint = { "Front/Shutter" },
    children = { po.shutter(with { name = "Roller", position = { 0, holeFoot - 0.1, 0 },
                                   size = { 8.9, 7.3 } }) },
    steps = {
      events.show { show = { "Front/Shutter/Roller/Crank", "Wound" }, sfx = "sfx_equip_normal" },
      events.colliders { off = { "Front/Shutter" } },
    },
    missing = {
      events.say(say.shutter),
      events.shake { target = "Front/Shutter/Roller/Slats", by = { 0, 0, 0.06 }, position = true,
                     seconds = 0.05, sfx = "sfx_locked" },
    },
  },

  props.table(with { name = "SortingTable", position = { 7.2, 0, 8.4 }, size = { 4.4, 4.2, 3.2 },
                     turn = 90,
    children = {
      props.papers(with { position = { -0.9, 4.2, 0 }, count = 4 }),
      props.papers(with { position = { 0.7, 4.2, 0.3 }, count = 3, size = { 1.3, 1.7 } }),
    } }),
  events.object {
    name = "Sorting", position = { 7.2, 5, 8.4 }, size = { 4.4, 3.6, 3.6 },
    steps = {
      events.say(say.sorting),
      events.shake { target = "Front/SortingTable", by = { 0, 0.05, 0 }, position = true,
                     seconds = 0.05, sfx = "sfx_scroll" },
    },
  },
  po.frankingMachine(with { name = "Franker", position = { 8.9, 4.2, -7.4 }, turn = 90 }),
  props.cabinet(with { wall = "left", along = 7.4, size = { 3.6, 4.2, 2.6 }, drawers = 2,
                       pullKind = "knob" }),
  events.object {
    name = "FrankerTap", position = { 8.9, 5.2, -7.4 }, size = { 3.6, 3.6, 3.6 },
    steps = {
      events.turn { target = "Front/Franker/Lever", by = { 40, 0, 0 }, seconds = 0.15,
                    sfx = "sfx_lever" },
      events.turn { target = "Front/Franker/Lever", by = { -40, 0, 0 }, seconds = 0.15,
                    sfx = "sfx_button_metal_heavy" },
      events.say(say.franker),
    },
  },
  props.wallShelf(with { wall = "left", along = 7.4, height = 12.2, size = { 4.4, 0.2, 1.4 },
    children = {
      po.parcel(with { position = { -1.2, 0.1, 0 }, size = { 1.4, 1.0, 1.0 }, turn = 8 }),
      po.parcel(with { position = { 0.6, 0.1, 0 }, size = { 1.0, 1.4, 0.8 }, turn = -5 }),
      po.parcel(with { position = { 1.7, 0.1, 0 }, size = { 0.8, 0.6, 0.7 }, turn = 12 }),
    } }),
  props.wallLamp(with { wall = "left", along = -6.4, height = 11.8 }),

  -- The right wall: the shop window on the street, the writing desk with the stamps, the sign.
  po.shopWindow(with { name = "Window", wall = "right", along = -3.5, height = 4.2,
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
  po.hornSign(with { name = "Sign", wall = "right", along = -9.8, height = 15.6 }),
  props.desk(with { name = "Desk", wall = "right", along = 6.6, size = { 6.4, 5, 3.4 } }),
  (function()
    local children = {}
    for i = 0, 2 do
      for j = 0, 1 do
        children[#children + 1] = po.stamp(with { flat = true, size = 0.7,
                                                  position = { -1.1 + i * 0.8, 0.02 * j,
                                                               -0.2 + j * 0.9 },
                                                  color = ({ "#3C6E9A", "#8E3128",
                                                             "#5E8A55" })[i + 1] })
      end
    end
    return props.papers(with { name = "StampSheets", position = { -5.2, 5, -10.6 }, count = 2,
                               size = { 2.8, 2.2 }, lines = false, children = children })
  end)(),
  events.object {
    name = "Stamp", position = { -7.6, 5.05, -9.0 }, cursor = "get", size = { 3.6, 3.6, 3.6 },
    center = { 0, 0.6, 0 }, hint = { "Front/Stamp/Model" },
    children = { po.stamp(with { name = "Model", flat = true, size = 1.3, turn = 18 }) },
    steps = { events.get_item(stamp) },
  },
  props.tableLamp(with { position = { -9.4, 5, -10.8 } }),
  props.chair(with { position = { -6.6, 0, -7.4 }, turn = 180 }),
  props.pottedPlant(with { position = { 10, 0, -10.4 }, kind = "fern", size = 1.0 }),
  po.hamper(with { name = "Hamper", position = { 4.2, 0, 4.6 }, turn = 30 }),
  events.object {
    name = "HamperTap", position = { 4.2, 1.6, 4.6 }, size = { 3.6, 3.6, 3.6 },
    steps = {
      events.say(say.sorting),
      events.shake { target = "Front/Hamper/Lid", by = { 8, 0, 0 }, seconds = 0.1,
                     sfx = "sfx_cloth" },
    },
  },
  po.poster(with { name = "Poster", wall = "right", along = -10.3, height = 8.2,
                   size = { 2.4, 3.2 } }),
  po.townMap(with { name = "Map", wall = "right", along = -3.5, height = 13.6,
                    size = { 6.4, 3.6 }, seed = 9 }),
}

-- ---- always shown: the floor, the pillar box in the middle, the flags and their shows ------

local shared = {
  po.floor { palette = c },
  props.rug(with { position = { 1.5, 0, -1.6 }, size = { 11, 3.4 } }),

  { name = "Stamped", active = false },
  { name = "Wound", active = false },
  { name = "Unlocked", active = false },
  room.conditions {
    { when = { "Stamped" }, play = "HatchOpens" },
    { when = { "Wound" }, play = "ShutterUp" },
    { when = { "Unlocked" }, play = "DoorOpens" },
  },
  events.object {
    name = "HatchOpens",
    steps = {
      events.hold("Back/Counter", 0.4),
      events.say(say.hatchOpen),
      events.move { target = "Back/Counter/Hatch", by = { 0, 2.1, 0 }, seconds = 0.5,
                    sfx = "sfx_scroll" },
      events.move { target = "Back/Parcel", by = { 0, -1.18, 1.65 }, seconds = 0.7,
                    sfx = "sfx_rolling_rough" },
      events.colliders { on = { "Back/Parcel" } },
    },
  },
  events.object {
    name = "ShutterUp",
    steps = {
      events.turn { target = "Front/Shutter/Roller/Crank", by = { 0, 0, 360 }, seconds = 0.5,
                    sfx = "sfx_rolling_rough" },
      events.move { target = "Front/Shutter/Roller/Slats", by = { 0, 7.4, 0 }, seconds = 1.2,
                    sfx = "sfx_scroll" },
      events.colliders { on = { "Front/Holes" } },
      events.say(say.shutterUp),
    },
  },
  events.object {
    name = "DoorOpens",
    steps = {
      events.turn_to { target = "Back/ExitDoor/Door/Leaf", to = { 0, 72, 0 }, seconds = 1.1,
                       sfx = "sfx_door_open" },
      events.say(say.opened),
      events.clear(),
    },
  },
}

return room.room {
  stage = 7, music = "bgm_2", ambient = { 0.27, 0.3, 0.36 },
  back = back, front = front, shared = shared,
}
