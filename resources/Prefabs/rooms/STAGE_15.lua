-- Restorer's studio. The door to the next gallery (back) opens with the cabinet's key <- shown
-- behind the cabinet's glass fronts (front) once its four painted blocks are turned to their
-- counts <- each block's count is the sum of the marks over its motif on the harbour painting
-- (back), lit a colour at a time by the lens in the lamp over the easel: red dots, yellow bars,
-- blue rings <- the red lens from the jar of brushes (front), the yellow one on the microscope's
-- stage (back), the blue one under the lid of a varnish tin (front); meanwhile the blocks are
-- crusted over with old paint (front) until the solvent rag from the sink (back) lifts it.
-- The lamp holds one lens at a time, a tap takes it back, and no other thing takes a lens, so
-- any order of lenses recovers.
-- Red, yellow and blue lenses 1, 2, 3; solvent rag 1501, cabinet key 1502. Tock perches on the
-- easel's top bar (back); the gold bag lies on the stepladder's bottom step behind a tin (front).
local room = require "kit.room"
local events = require "kit.events"
local props = require "kit.props.all"
local S = require "kit.shape"
local rs = require "kit.props.restorer"
local museum = require "kit.props.museum"
local gl = require "kit.props.glaziers"
local rotary = require "kit.puzzles_rotary"
local rows = require "kit.puzzles_rows"

local c = rs.palette
local lens = { red = 1, yellow = 2, blue = 3 }
local rag, key = 1501, 1502
local say = {
  door = 1501, notLens = 1503, painting = 1504, crust = 1505, cleaned = 1506,
  vitrine = 1507, opened = 1508, doorOpens = 1509, microscope = 1510, sink = 1511, tin = 1512,
  tins = 1513, trolley = 1514, magnifier = 1515, rack = 1516, portrait = 1517, chest = 1518,
  ladder = 1519, blind = 1520, brushes = 1521, bench = 1522, chair = 1523,
  clockFace = 1524, frames = 1525,
}
local tock = { perch = 1501 }

local function with(t)
  t = t or {}
  t.palette = c
  return t
end

-- A prop whose own tap area gives way to the list that answers for it.
local function withoutTapArea(o)
  o.components = {}
  return o
end

local reacts = events.reacts

-- An empty gilt frame hung high, its painting away on an easel: only its backing board shows.
-- It answers with the frames' line and swings a little on its nail.
local function emptyFrame(t)
  local frame = props.picture(with { name = t.name, wall = t.wall, along = t.along,
                                     height = t.height, size = t.size, motif = "blank",
                                     frame = 0.42, mount = false, frameColor = c.brass })
  local tap = events.object { name = "Tap", size = { t.size[1], t.size[2], 0.6 },
                              center = { 0, 0, -0.3 },
                              steps = { events.say(say.frames),
                                        events.shake { target = "Front/" .. t.name,
                                                       by = { 0, 0, 1.5 }, seconds = 0.15,
                                                       sfx = "sfx_interactive" } } }
  frame.components[#frame.components + 1] = tap.components[1]
  frame.children = S.append(frame.children, tap.children)
  return frame
end

-- ---- the back half: the easel under the lamp, the microscope, the sink --------------------

-- The shares: which block (1..4, the painting's columns left to right) each lens's three marks
-- stand over, and how many dots, bars or rings each shows. The blocks' counts are the sums.
local shares = {
  red = { { 1, 1 }, { 3, 1 }, { 4, 2 } },
  yellow = { { 1, 1 }, { 2, 1 }, { 3, 1 } },
  blue = { { 2, 1 }, { 3, 1 }, { 4, 1 } },
}
local answer = { 0, 0, 0, 0 }
for _, marks in pairs(shares) do
  for _, m in ipairs(marks) do
    answer[m[1]] = answer[m[1]] + m[2]
  end
end

local easelX, easelZ, canvasY = 0.4, -8.3, 6.6
local canvasZ = easelZ + 0.3
local head = { 0, 2.75, -0.9 }
local markY = 1.3

-- The nine marks on the painting, each a colour's object shown while its lens is in the lamp;
-- the first of each colour also carries the lens in the lamp's ring and the light on the canvas.
-- The lamp stands at its head, so its children are placed from the painting's middle less that.
local function fromHead(p)
  return { p[1] - head[1], p[2] - head[2], p[3] - head[3] }
end

local function lampChildren()
  local children = {
    S.node("Model", { position = fromHead({ 0, 0, 0 }), children = {
      rs.armLamp(with { name = "Arm", head = head, reach = -canvasZ - 11.7 }) } }),
  }
  for _, colour in ipairs({ "red", "yellow", "blue" }) do
    local tint = rs.lens[colour]
    for k, m in ipairs(shares[colour]) do
      local node = S.part(colour:sub(1, 1):upper() .. colour:sub(2) .. k,
                          S.glow(tint.glass, tint.glow), rs.markShapes(colour, m[2]),
                          { position = fromHead({ rs.column(m[1]), markY, -0.13 }),
                            active = false })
      if k == 1 then
        node.children = {
          rs.lensModel(with { name = "Lens", colour = colour, radius = 0.56, lit = true,
                              position = { head[1] - rs.column(m[1]), head[2] - 0.97 - markY,
                                           head[3] - 0.45 + 0.13 },
                              rotation = { -35, 0, 0 } }),
          S.part("Wash", S.light(tint.wash), {
            S.box({ rs.canvas.width - 0.2, rs.canvas.height - 0.2, 0.01 },
                  { -rs.column(m[1]), -markY, 0.02 }, 0) }),
        }
      end
      children[#children + 1] = node
    end
  end
  children[#children + 1] = events.object {
    name = "Use", wants = { lens.red, lens.yellow, lens.blue },
    missing = { events.say(say.notLens) },
  }
  return children
end

local function lamp()
  local point = { type = "CheckUseItem", use_event = events.own("Use", "MyEventCtrl") }
  for _, colour in ipairs({ "red", "yellow", "blue" }) do
    local name = colour:sub(1, 1):upper() .. colour:sub(2)
    point[colour .. "_obj"] = events.own(name .. "1", "Transform")
    point[colour .. "_obj2"] = events.own(name .. "2", "Transform")
    point[colour .. "_obj3"] = events.own(name .. "3", "Transform")
  end
  return {
    name = "Lamp", position = head, components = {
      point, S.exactBox({ 2.4, 2.2, 2.0 }, { 0, -0.5, -0.3 }),
    },
    children = lampChildren(),
  }
end

local camera, target = rows.zoomView(6.6, 6.6)
local lift = 0.6

local back = {
  rs.walls { palette = c },
  props.dressing(with { wall = "left", pattern = "none", wainscot = 3.2 }),
  props.dressing(with { wall = "right", pattern = "none", wainscot = 3.2,
                        gaps = { { from = 5.6, to = 11.6, top = 12.2 } } }),

  -- The right wall: the easel under its lamp, the pigments, the magnifier, the door on.
  rs.easel(with { name = "Easel", position = { easelX, 0, easelZ }, turn = 180,
                  canvasHeight = canvasY }),
  events.spot {
    name = "Painting", position = { easelX, canvasY, canvasZ }, rotation = { 0, 180, 0 },
    size = { 6.6, 6.2, 3.0 }, center = { 0, 0.9, -1.5 }, hint = { "Back/Painting/Lamp" },
    camera = { camera[1], camera[2] + lift, camera[3] }, target = { 0, target[2] + lift, 0 },
    children = {
      rs.harbour(with { name = "Harbour" }),
      events.object {
        name = "Canvas", size = { 5.4, 3.4, 0.3 }, center = { 0, 0, -0.1 },
        steps = { events.say(say.painting) },
      },
      lamp(),
    },
  },
  events.object {
    name = "Tock", position = { easelX - 1.5, canvasY + rs.canvas.height / 2 + 0.9, easelZ - 0.1 },
    size = { 3.2, 3.6, 3.0 }, center = { 0, 2.2, 0 },
    children = { props.tock(with { name = "Owl", turn = 200, scale = { 0.62, 0.62, 0.62 } }) },
    steps = {
      events.shake { target = "Back/Tock/Owl/Owl/Head", by = { 0, 25, 0 }, seconds = 0.18 },
      events.talk(tock.perch, "Back/Speaker"),
    },
  },
  { name = "Speaker", position = { easelX - 1.2, canvasY + 6.6, easelZ } },

  rs.pigmentTrolley(with { name = "Trolley", position = { 6.6, 0, -9.6 }, turn = 180 }),
  reacts { name = "TrolleyTap", position = { 6.6, 2.2, -9.6 }, size = { 3.8, 4.2, 3.6 },
           say = say.trolley,
           motion = events.shake { target = "Back/Trolley", by = { 0.08, 0, 0 }, position = true,
                                   seconds = 0.08, sfx = "sfx_button_metal_normal" } },
  rs.magnifier(with { name = "Magnifier", position = { -4.6, 0, -9.4 }, turn = 160 }),
  reacts { name = "MagnifierTap", position = { -4.6, 4.4, -9.0 }, size = { 3.2, 4.4, 3.2 },
           say = say.magnifier,
           motion = events.shake { target = "Back/Magnifier", by = { 0, 10, 0 }, seconds = 0.2,
                                   sfx = "sfx_interactive" } },
  events.object {
    name = "ExitDoor", size = { 6, 11.8, 2.4 }, center = { -8.6, 5.9, -10.8 }, wants = { key },
    hint = { "Back/ExitDoor/Door" },
    children = {
      props.door(with { name = "Door", wall = "right", along = 8.6, size = { 5.6, 11.6 },
                        color = c.ultramarine, handle = "knob", hinge = "left" }),
    },
    steps = {
      events.show { show = { "Unlocked" }, sfx = "sfx_equip_normal" },
      events.colliders { off = { "Back/ExitDoor" } },
    },
    missing = {
      events.say(say.door),
      events.rattle("Back/ExitDoor/Door/Leaf"),
    },
  },
  props.doormat(with { position = { -8.6, 0, -9.3 }, size = { 4.6, 2.4 } }),
  museum.spotTrack(with { wall = "right", height = 17.4, from = -10, to = 6, spots = {
    { along = -easelX, reach = 5.4, radius = 3.2 }, { along = -6.6, reach = 3.6 } } }),
  museum.attendantChair(with { name = "Chair", position = { -10.0, 0, -6.4 }, turn = 120 }),
  reacts { name = "ChairTap", position = { -10.0, 2.6, -6.4 }, say = say.chair,
           motion = events.shake { target = "Back/Chair", by = { 0, 4, 0 }, seconds = 0.08,
                                   sfx = "sfx_cabinet" } },
  museum.label(with { wall = "right", along = -6.4, height = 8.3, number = "112" }),
  rs.cleaningCanvas(with { wall = "right", along = -6.4, height = 10.4 }),
  rs.dropCloth(with { position = { easelX - 0.4, 0, easelZ + 2.2 }, size = { 7.4, 4.6 } }),
  rs.workTable(with { name = "WorkTable", position = { 3.0, 0, 2.4 }, turn = 100 }),
  rs.swatches(with { wall = "left", along = 7.2, height = 8.6 }),

  -- The left wall: the microscope's bench, the sink under the window, the rack of frames.
  rs.bench(with { name = "Bench", wall = "left", along = 7.2, size = { 6, 3.6, 2.4 } }),
  rs.microscope(with { name = "Microscope", position = { 10.3, 3.6, -6.2 }, turn = 90,
                       scale = { 1.5, 1.5, 1.5 } }),
  events.object {
    name = "YellowLens", position = { 9.9, 3.6 + 1.5 * 1.05, -6.2 }, cursor = "get",
    size = { 3.6, 3.6, 3.6 }, center = { 0, 0.2, 0 }, hint = { "Back/YellowLens/Model" },
    children = { rs.lensModel(with { name = "Model", colour = "yellow", radius = 0.55,
                                     rotation = { 70, 90, 0 } }) },
    steps = { events.get_item(lens.yellow) },
  },
  reacts { name = "MicroscopeTap", position = { 10.6, 5.4, -8.8 }, size = { 3.0, 3.6, 2.6 },
           say = say.microscope,
           motion = events.shake { target = "Back/Microscope", by = { 0, 6, 0 }, seconds = 0.1,
                                   sfx = "sfx_button_metal_normal" } },
  props.papers(with { position = { 10.4, 3.6, -8.8 }, count = 3, turn = 80 }),
  rs.sink(with { name = "Sink", wall = "left", along = 0, size = { 4.4, 3.6, 2.2 } }),
  rs.jar(with { name = "SinkJar1", position = { 10.9, 3.6, 1.6 }, fill = "#8AA0B0", tall = 0.9 }),
  rs.jar(with { name = "SinkJar2", position = { 10.9, 3.6, 2.4 }, brushes = true, tall = 0.8,
                radius = 0.3 }),
  reacts { name = "SinkTap", position = { 10.4, 4.4, 0.6 }, size = { 3.0, 3.0, 3.6 },
           say = say.sink,
           motion = events.shake { target = "Back/Sink/Tap", by = { 0, 12, 0 }, seconds = 0.15,
                                   sfx = "sfx_interactive" } },
  events.object {
    name = "Rag", position = { 10.2, 3.6, -1.6 }, cursor = "get", size = { 3.0, 3.0, 3.0 },
    center = { 0, 0.4, 0 }, hint = { "Back/Rag/Model" },
    children = { rs.rag(with { name = "Model", turn = 70, scale = { 1.3, 1.3, 1.3 } }) },
    steps = { events.get_item(rag) },
  },
  props.window(with { name = "Window", wall = "left", along = 0, height = 6.2,
                      size = { 4.8, 6 } }),
  rs.blind(with { name = "Blind", wall = "left", along = 0, height = 12.6, offset = 0.5,
                  width = 5.2, drop = 2.6 }),
  reacts { name = "BlindTap", wall = "left", along = 0, height = 10.8, offset = 0.4,
           size = { 4.8, 3.6, 1.2 }, center = { 0, 0, -0.6 }, say = say.blind,
           motion = events.shake { target = "Back/Blind/Cloth", by = { 0, 0.1, 0 },
                                   position = true, seconds = 0.1, sfx = "sfx_cloth" } },
  rs.frameRack(with { name = "Rack", wall = "left", along = -7.4, width = 5.6 }),
  reacts { name = "RackTap", wall = "left", along = -7.4, height = 2.2, size = { 5, 4, 1.8 },
           center = { 0, 0, -0.9 }, say = say.rack,
           motion = events.shake { target = "Back/Rack", by = { 0, 0, 2 }, seconds = 0.08,
                                   sfx = "sfx_cabinet" } },
  museum.spotTrack(with { wall = "left", height = 17.4, from = -10, to = 10, spots = {
    { along = 7.2, reach = 4 }, { along = -7.4, reach = 3.6 } } }),
}

-- ---- the front half: the cabinet of blocks, the varnish shelf, the portrait -----------------

local cabAlong = 1.2
local cabDepth = rs.cabinetSize[3]
local glassPath = "Front/Cabinet/"
local pitch = 0.95

local plaques = {}
for k, motif in ipairs(rs.motifs) do
  plaques[k] = rs.plaque(with { name = "Plaque" .. k, motif = motif,
                                position = { (k - 2.5) * pitch, -0.8, -0.3 } })
end
plaques[#plaques + 1] = events.object {
  name = "Crust", position = { 0, 0.35, -0.62 }, size = { 4.2, 1.1, 0.2 }, wants = { rag },
  hint = { "Front/Blocks/Crust" },
  children = { rs.crust(with { name = "Model", position = { 0, 0, 0.12 } }) },
  steps = {
    events.show { show = { "Cleaned" }, sfx = "sfx_cloth" },
    events.colliders { off = { "Front/Blocks/Crust" } },
  },
  missing = {
    events.say(say.crust),
    events.shake { target = "Front/Blocks/Crust/Model", by = { 0.04, 0, 0 }, position = true,
                   seconds = 0.05, sfx = "sfx_locked" },
  },
}

local tinAlong, tinShelfY = -7.2, 6.4

local front = {
  rs.walls { palette = c },
  props.dressing(with { wall = "left", pattern = "none", wainscot = 3.2 }),
  props.dressing(with { wall = "right", pattern = "none", wainscot = 3.2,
                        gaps = { { from = cabAlong - 3.5, to = cabAlong + 3.5, top = 14 } } }),

  -- The right wall: the tall cabinet, the varnish shelf, the stepladder.
  rs.cabinet(with { name = "Cabinet", wall = "right", along = cabAlong }),
  rotary.blocks {
    name = "Blocks", wall = "right", along = cabAlong, height = rs.boardHeight, offset = 0.6,
    answer = answer, key = "Front/CabinetKey", hint = { "Front/Blocks" },
    children = plaques,
    left = {
      events.zoom_out(),
      events.turn_to { target = glassPath .. "LeftGlass", to = { 0, 115, 0 }, seconds = 0.9,
                       sfx = "sfx_cabinet" },
    },
    right = {
      events.turn_to { target = glassPath .. "RightGlass", to = { 0, -115, 0 }, seconds = 0.9,
                       sfx = "sfx_door_open" },
      events.colliders { off = { "Front/Vitrine" } },
      events.say(say.opened),
    },
  },
  reacts { name = "Vitrine", wall = "right", along = cabAlong, height = 10.4,
           offset = 0.3 + cabDepth, size = { 5.8, 4.6, 0.6 }, center = { 0, 0, -0.3 },
           say = say.vitrine,
           motion = events.rattle(glassPath .. "LeftGlass") },
  events.object {
    name = "CabinetKey", wall = "right", along = cabAlong, height = 10.3, offset = 1.2,
    active = false, cursor = "get", size = { 4.2, 3.6, 2.4 }, center = { 0, 0, -0.6 },
    hint = { "Front/CabinetKey/Model" },
    children = { rs.key(with { name = "Model", size = 1.4, rotation = { 0, 0, 20 } }) },
    steps = { events.get_item(key) },
  },
  rs.shelf(with { name = "TinShelf", wall = "right", along = tinAlong, height = tinShelfY,
                  width = 5.4 }),
  rs.tin(with { name = "Tin1", wall = "right", along = tinAlong - 2.0, height = tinShelfY + 0.08,
                offset = 1.0 }),
  rs.tin(with { name = "Tin2", wall = "right", along = tinAlong - 1.0, height = tinShelfY + 0.08,
                offset = 1.0, label = c.vermilion, radius = 0.4, tall = 0.7 }),
  rs.tin(with { name = "BlueTin", wall = "right", along = tinAlong + 1.9,
                height = tinShelfY + 0.08, offset = 1.0, label = c.ultramarine, radius = 0.6,
                children = { rs.lensModel(with { name = "Lens", colour = "blue", radius = 0.42,
                                                 position = { 0, 1.0, 0 }, active = false }) } }),
  rs.tin(with { name = "Tin4", wall = "right", along = tinAlong, height = tinShelfY + 0.08,
                offset = 1.0, label = c.chrome, radius = 0.42 }),
  events.object {
    name = "TinTap", wall = "right", along = tinAlong + 1.9, height = tinShelfY + 0.6,
    offset = 1.0, size = { 3.6, 3.6, 1.8 }, hint = { "Front/BlueTin" }, cursor = "get",
    steps = {
      events.move { target = "Front/BlueTin/Lid", by = { 0.6, 0.7, 0 }, seconds = 0.4,
                    sfx = "sfx_button_metal_normal" },
      events.show { show = { "Front/BlueTin/Lens" } },
      events.say(say.tin),
      events.get_item(lens.blue),
    },
  },
  reacts { name = "TinsTap", wall = "right", along = tinAlong - 1.2, height = tinShelfY + 0.6,
           offset = 1.0, size = { 3.4, 3.6, 1.8 },
           say = say.tins,
           motion = events.shake { target = "Front/Tin2", by = { 0, 15, 0 }, seconds = 0.1,
                                   sfx = "sfx_button_metal_normal" } },
  rs.swatches(with { wall = "right", along = tinAlong, height = 10.6 }),
  gl.stepladder { name = "Ladder", position = { -8.6, 0, -9.6 }, turn = 0, size = 6.4 },
  rs.tin(with { name = "LadderTin", position = { -8.2, 6.4 / 5 + 0.06, -9.6 }, radius = 0.4,
                label = c.vermilion }),
  props.goldBag(with { position = { -9.2, 6.4 / 5 + 0.06, -9.7 }, turn = 30, size = 0.5 }),
  room.gold { position = { -9.2, 1.8, -9.4 }, size = { 2.6, 2.6, 2.6 } },
  reacts { name = "LadderTap", position = { -8.6, 4.6, -9.6 }, size = { 3.2, 3.6, 3.0 },
           say = say.ladder,
           motion = events.shake { target = "Front/Ladder", by = { 0, 0, 2 }, seconds = 0.08,
                                   sfx = "sfx_cabinet" } },
  museum.spotTrack(with { wall = "right", height = 17.4, from = -10, to = 8, spots = {
    { along = cabAlong, reach = 6, radius = 3.0 }, { along = tinAlong, reach = 3.6 } } }),
  withoutTapArea(museum.bench(with { name = "Bench", position = { -0.6, 0, -4.4 }, length = 5.4,
                                     children = { rs.ticket(with { name = "Ticket",
                                       position = { 1.4, 1.95, 0.1 }, turn = 20 }) } })),
  reacts { name = "BenchTap", position = { -0.6, 1.6, -4.4 }, size = { 5.4, 3.6, 3.6 },
           say = say.bench,
           motion = events.shake { target = "Front/Bench/Ticket", by = { 0, 0.1, 0 },
                                   position = true, seconds = 0.15, sfx = "sfx_scroll" } },

  -- High on both walls, the empty gilt frames whose paintings are down on the easels.
  emptyFrame { name = "FrameHigh1", wall = "right", along = -6.2, height = 12.6,
               size = { 4.6, 3.4 } },
  emptyFrame { name = "FrameHigh2", wall = "right", along = 6.8, height = 12.8,
               size = { 2.8, 3.8 } },
  emptyFrame { name = "FrameHigh3", wall = "left", along = 3.6, height = 12.4,
               size = { 5.6, 3.8 } },
  emptyFrame { name = "FrameHigh4", wall = "left", along = -6.4, height = 12.8,
               size = { 2.6, 3.2 } },

  -- The left wall: the plan chest and its jars of brushes, the portrait under tissue.
  rs.planChest(with { name = "PlanChest", wall = "left", along = -3.4 }),
  reacts { name = "ChestTap", wall = "left", along = -5.2, height = 1.8, offset = 0.3,
           size = { 3.6, 3.6, 3.0 }, center = { 0, 0, -1.5 }, say = say.chest,
           motion = events.shake { target = "Front/PlanChest/Drawers", by = { 0, 0, -0.15 },
                                   position = true, seconds = 0.1, sfx = "sfx_drawer" } },
  rs.jar(with { name = "BrushJar1", position = { 10.6, 3.6, 4.6 }, brushes = true }),
  rs.jar(with { name = "BrushJar2", position = { 10.4, 3.6, 1.2 }, brushes = true,
                radius = 0.34, tall = 0.9 }),
  reacts { name = "BrushesTap", position = { 10.4, 5.0, 4.8 }, size = { 2.8, 3.6, 2.8 },
           say = say.brushes,
           motion = events.sway("Front/BrushJar1/Brushes", 8, 0.2, "sfx_interactive") },
  rs.jar(with { name = "LensJar", position = { 10.5, 3.6, 2.9 }, brushes = true, radius = 0.4 }),
  events.object {
    name = "RedLens", position = { 10.2, 4.9, 2.9 }, cursor = "get", size = { 3.0, 3.6, 3.0 },
    hint = { "Front/RedLens/Model" },
    children = { rs.lensModel(with { name = "Model", colour = "red", radius = 0.55,
                                     rotation = { 0, 90, 12 } }) },
    steps = { events.get_item(lens.red) },
  },
  rs.portraitEasel(with { name = "Portrait", position = { 8.4, 0, -7.4 }, turn = 115 }),
  reacts { name = "PortraitTap", position = { 8.4, 5.2, -7.4 }, size = { 3.6, 4.4, 3.0 },
           say = say.portrait,
           motion = events.shake { target = "Front/Portrait/Tissue", by = { 0, 0.05, 0 },
                                   position = true, seconds = 0.2, sfx = "sfx_scroll" } },
  museum.spotTrack(with { wall = "left", height = 17.4, from = -10, to = 10, spots = {
    { along = -3.4, reach = 4 }, { along = 7.4, reach = 4.6 } } }),
  museum.label(with { wall = "left", along = 5.6, height = 6.6, number = "47" }),
  -- The clock face she restored here once, under glass on the case by the wall.
  withoutTapArea(museum.case(with { name = "ClockCase", wall = "left", along = 2.4,
                                    size = { 3.6, 2.0, 2.2 }, lining = c.velvet, children = {
    props.plateClock(with { name = "Face", position = { 0, 3.5, 0 }, rotation = { 70, 90, 0 },
                            radius = 0.8, time = { 10, 10 } }) } })),
  reacts { name = "ClockCaseTap", wall = "left", along = 2.4, height = 2.4, offset = 0.3,
           size = { 3.6, 4.8, 2.4 }, center = { 0, 0, -1.1 }, say = say.clockFace,
           motion = events.shake { target = "Front/ClockCase", by = { 0, 0.04, 0 },
                                   position = true, seconds = 0.08,
                                   sfx = "sfx_button_plastic_light" } },
  rs.swatches(with { wall = "left", along = 2.4, height = 10.2, size = { 4.2, 2.8 } }),
  museum.ropeBarrier(with { position = { 5.2, 0, -6.6 }, length = 5, posts = 2, turn = 70 }),
  rs.cleaningCanvas(with { wall = "left", along = -3.4, height = 7.6, size = { 4.8, 3.0 } }),
}

-- ---- always shown: the floor, the flags and their shows -----------------------------------

local shared = {
  rs.floor { palette = c },

  { name = "Cleaned", active = false },
  { name = "Unlocked", active = false },
  room.conditions {
    { when = { "Cleaned" }, play = "CrustLifts" },
    { when = { "Unlocked" }, play = "DoorOpens" },
  },
  events.object {
    name = "CrustLifts",
    steps = {
      events.move { target = "Front/Blocks/Crust/Model", by = { 0, 0, -0.3 }, seconds = 0.5,
                    sfx = "sfx_cloth" },
      events.show { hide = { "Front/Blocks/Crust" } },
      events.say(say.cleaned),
    },
  },
  events.object {
    name = "DoorOpens",
    steps = {
      events.turn_to { target = "Back/ExitDoor/Door/Leaf", to = { 0, 75, 0 }, seconds = 1.0,
                       sfx = "sfx_door_open" },
      events.say(say.doorOpens),
      events.hold("Back/ExitDoor", 0.6),
      events.clear(),
    },
  },
}

return room.room {
  stage = 15, music = "bgm_3", ambient = { 0.24, 0.27, 0.33 },
  back = back, front = front, shared = shared,
}
