-- The archive's own furniture: the punch cards of the clock's works and the light box that reads
-- them, the card sorter, the stand under the cabinet of doors with its key drawer, a library
-- ladder on its rail, a plan chest of drawings, a bin of rolled drawings, archive boxes, an open
-- ledger on its lectern, the catalogue's drawers and the stair door's key.
--
--   local archive = require "kit.props.archive"
--   archive.card { holes = archive.cards.left, pin = "left" }
--   archive.lightBox { wall = "right", along = -3, height = 7 }
--   archive.railLadder { wall = "left", along = 2, from = -8, to = 8 }
--
-- Wall things stand as the kit's props do (kit/shape.lua): wall, along, height, offset; free
-- ones take position and turn.
local S = require "kit.shape"
local tower = require "kit.props.tower"

local archive = {}

-- Archive buff, ink blue, oak and brass, in lamplight, over the tower's stone and timber: the
-- limewash above the dado is the buff of the cards.
archive.palette = S.with(tower.palette, {
  plaster = "#D3C39C", timber = "#5A3F28", timberDark = "#45301E",
  board = "#86623F", boardDark = "#714F31",
  wall = "#3C4660", wallPattern = "#4A5572", wainscot = "#5A3E28", cap = "#3E2A1B",
  floor = "#8E6C48", floorSeam = "#6E5236",
  wood = "#7A5434", woodDark = "#553823", oak = "#9A7048", oakDark = "#6B4A2E",
  trim = "#D8C8A0", cream = "#E6D9B6", paper = "#D8C8A0", paperDark = "#B8A67C",
  ink = "#2E3E5E", inkDark = "#1E2840", brass = "#D6A756", iron = "#3A3C42",
  accent = "#2E3E5E", accent2 = "#B5533C", cloth = "#2E3E5E", leaf = "#5E7A50",
  pot = "#A8603F", rugInner = "#2E3E5E", rugOuter = "#6E2E2A", rugMotif = "#D8C8A0",
  opal = "#FFF4D8", sky = "#3A4A78", skyLow = "#C9785A", sun = "#F4C88A",
})

local function pal(t)
  return t.palette or archive.palette
end

-- ---- the punch cards -------------------------------------------------------------------------

-- The cards are punched over a grid of three columns and four rows, the cabinet's own; a cell
-- is numbered from the top left, as the cabinet's doors are. Two cards: their holes that go
-- through both are the doors that stand open.
archive.grid = { columns = 3, rows = 4, pitch = 0.9 }
archive.cards = { left = { 1, 2, 4, 6, 8, 9, 11 }, right = { 2, 3, 4, 7, 9, 10, 11 } }
archive.card_size = { 3.2, 4.6 }

function archive.both()
  local on, out = {}, {}
  for _, i in ipairs(archive.cards.left) do
    on[i] = true
  end
  for _, i in ipairs(archive.cards.right) do
    if on[i] then out[#out + 1] = i end
  end
  return out
end

-- The middle of a cell of the card, in the card's frame (its middle at the origin, face to -z).
function archive.cell(i)
  local g = archive.grid
  local col, row = (i - 1) % g.columns, (i - 1) // g.columns
  return (col - (g.columns - 1) / 2) * g.pitch, ((g.rows - 1) / 2 - row) * g.pitch - 0.35
end

local hole = 0.5

local function circle(x, y, r)
  local out = {}
  for k = 0, 15 do
    local a = 2 * math.pi * k / 16
    out[#out + 1] = { x + r * math.cos(a), y + r * math.sin(a) }
  end
  return out
end

-- A punch card of stiff buff board, `holes` punched through it (cell numbers), its top corner
-- on the far side of `pin` clipped, a round pinhole in the `pin` corner ("left" or "right"), the
-- grid printed in ink blue round the cells and the clockmaker's mark in its head.
-- Parts: "Board", "Print", "Mark". lit = true makes the board glow as when held to a light.
function archive.card(t)
  t = t or {}
  local c = pal(t)
  local w, h = archive.card_size[1], archive.card_size[2]
  local s = t.pin == "right" and 1 or -1
  local g = archive.grid
  local fw, fh = g.columns * g.pitch, g.rows * g.pitch
  local fy = -0.35
  local top = fy + fh / 2
  -- The head above the punched field, its far corner clipped and the pinhole through it.
  local cut = 0.45
  local head = { { -w / 2, top }, { w / 2, top } }
  if s < 0 then
    S.append(head, { { w / 2, h / 2 - cut }, { w / 2 - cut, h / 2 }, { -w / 2, h / 2 } })
  else
    S.append(head, { { w / 2, h / 2 }, { -w / 2 + cut, h / 2 }, { -w / 2, h / 2 - cut } })
  end
  local board = {
    S.extrude(S.polygon(head), 0.04, { 0, 0, 0 }),
    S.box({ w, h / 2 + fy - fh / 2, 0.04 }, { 0, (-h / 2 + fy - fh / 2) / 2, 0 }, 0),
    S.box({ (w - fw) / 2, fh, 0.04 }, { -(w + fw) / 4, fy, 0 }, 0),
    S.box({ (w - fw) / 2, fh, 0.04 }, { (w + fw) / 4, fy, 0 }, 0),
  }
  -- The field, cell by cell: a punched cell is a frame round its square hole.
  local punched = {}
  for _, i in ipairs(t.holes or {}) do
    punched[i] = true
  end
  local bar = (g.pitch - hole) / 2
  for i = 1, g.columns * g.rows do
    local x, y = archive.cell(i)
    if punched[i] then
      for _, d in ipairs({ -1, 1 }) do
        board[#board + 1] = S.box({ g.pitch, bar, 0.04 }, { x, y + d * (hole + bar) / 2, 0 }, 0)
        board[#board + 1] = S.box({ bar, hole, 0.04 }, { x + d * (hole + bar) / 2, y, 0 }, 0)
      end
    else
      board[#board + 1] = S.box({ g.pitch, g.pitch, 0.04 }, { x, y, 0 }, 0)
    end
  end
  -- The printed grid: thin ink lines between the cells and round the field.
  local print = {}
  for k = 0, g.columns do
    print[#print + 1] = S.box({ 0.035, fh, 0.01 }, { -fw / 2 + k * g.pitch, fy, -0.03 }, 0)
  end
  for k = 0, g.rows do
    print[#print + 1] = S.box({ fw, 0.035, 0.01 }, { 0, fy - fh / 2 + k * g.pitch, -0.03 }, 0)
  end
  -- The pinhole: a dark hole in a brass eyelet.
  local pinAt = { s * (w / 2 - 0.38), h / 2 - 0.38 }
  local eyelet = {
    S.torus(0.17, 0.045, { pinAt[1], pinAt[2], -0.03 }, { rotation = { 90, 0, 0 } }),
  }
  local mark = {
    S.extrude(S.ring(circle(0, 0, 0.22), circle(0, 0, 0.13)), 0.01, { 0, h / 2 - 0.4,
                                                                           -0.03 }),
    S.extrude(S.star(5, 0.1, 0.045), 0.01, { 0, h / 2 - 0.4, -0.03 }),
  }
  for k = 0, 7 do
    local a = 2 * math.pi * k / 8
    mark[#mark + 1] = S.box({ 0.07, 0.07, 0.01 }, { 0.25 * math.cos(a), h / 2 - 0.4 +
                                                    0.25 * math.sin(a), -0.03 }, 0,
                            { rotation = { 0, 0, k * 45 } })
  end
  local paper = t.lit and S.glow(c.paper, { 0.5, 0.42, 0.28 }) or S.paint(c.paper, 0.15)
  return S.prop(t, "Card", 0, {
    S.part("Board", S.with(paper, { bake = false }), board),
    S.part("Print", S.with(S.paint(c.ink, 0.2), { bake = false }), print),
    S.part("Mark", S.with(S.paint(c.ink, 0.2), { bake = false }), mark),
    S.part("Eyelet", S.with(S.metal(c.brass), { bake = false }), eyelet),
    S.part("Pinhole", S.with(S.paint("#16130F", 0.1), { bake = false }), {
      S.cylinder(0.14, 0.01, { pinAt[1], pinAt[2], -0.026 }, 0,
                 { rotation = { 90, 0, 0 }, segments = 20 }) }),
  })
end

-- ---- the light box ---------------------------------------------------------------------------

archive.lightBox_size = { 5.6, 6.8 }

-- A viewer for cards hung on the wall: an oak case round a sheet of opal glass lit from
-- behind, two brass pins over the glass where a card hangs by its pinhole (left and right), a
-- brass switch plate and a shade over the top. Parts: "Case", "Glass", "Pins", "Shade", "Glow"
-- (a light in front). The glass's middle is at the origin's height + 0.2.
function archive.lightBox(t)
  t = t or {}
  local c = pal(t)
  local w, h = archive.lightBox_size[1], archive.lightBox_size[2]
  local gw, gh = archive.card_size[1] + 0.8, archive.card_size[2] + 0.7
  local gy = 0.2
  local inner = {}
  for i, p in ipairs(S.rectPoints(gw, gh)) do
    inner[i] = { p[1], p[2] + gy }
  end
  local case = {
    S.extrude(S.ring(S.rectPoints(w, h), inner, 0.05), 0.5, { 0, 0, -0.25 }, 0.08),
    S.box({ w - 0.2, h - 0.2, 0.2 }, { 0, 0, 0.2 }, 0.05),
    S.box({ w + 0.3, 0.35, 0.8 }, { 0, -h / 2 - 0.05, -0.3 }, 0.06),
  }
  local pins = {}
  local py = gy + archive.card_size[2] / 2 - 0.38
  for _, s in ipairs({ -1, 1 }) do
    local x = s * (archive.card_size[1] / 2 - 0.38)
    pins[#pins + 1] = S.cylinder(0.1, 0.5, { x, py, -0.45 }, 0.02, { rotation = { 90, 0, 0 } })
    pins[#pins + 1] = S.cylinder(0.2, 0.06, { x, py, -0.22 }, 0.02, { rotation = { 90, 0, 0 } })
  end
  pins[#pins + 1] = S.box({ 0.7, 0.9, 0.08 }, { w / 2 - 0.65, -h / 2 + 0.75, -0.56 }, 0.03)
  pins[#pins + 1] = S.box({ 0.14, 0.34, 0.22 }, { w / 2 - 0.65, -h / 2 + 0.85, -0.66 }, 0.04)
  local shade = {
    S.box({ w + 0.2, 0.12, 1.3 }, { 0, h / 2 + 0.2, -0.75 }, 0.04, { rotation = { -12, 0, 0 } }),
    S.cylinder(0.06, 1.2, { -w / 2 + 0.2, h / 2 + 0.05, -0.4 }, 0.02, { rotation = { 90, 0, 0 } }),
    S.cylinder(0.06, 1.2, { w / 2 - 0.2, h / 2 + 0.05, -0.4 }, 0.02, { rotation = { 90, 0, 0 } }),
  }
  return S.prop(t, "LightBox", 0, {
    S.part("Case", S.wood(t.color or c.oak), case),
    S.part("Glass", S.with(S.glow(c.opal, { 1.5, 1.42, 1.22 }), { bake = false }),
           { S.box({ gw + 0.1, gh + 0.1, 0.06 }, { 0, gy, -0.04 }, 0.01) }),
    S.part("Pins", S.metal(c.brass), pins),
    S.part("Shade", S.metal(c.brass, 0.5), shade),
    { name = "Glow", position = { 0, gy, -2.4 },
      components = { { type = "Light", kind = 1, color = { 1, 0.92, 0.74 }, intensity = 14,
                       range = 8 } } },
  })
end

-- ---- the card sorter -------------------------------------------------------------------------

-- A card sorter on its own cabinet: an oak case with a brass hopper on top, a row of ten
-- pockets along its front, each with a few cards standing in it, a crank at its side and a tray
-- at its foot. Parts: "Cabinet", "Case", "Pockets", "Cards", "Hopper", "Crank" (turns about its
-- local x), "Tray". size (default {6.4, 6.6, 3}).
function archive.cardSorter(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 6.4, 6.6, 3 })
  local base = h * 0.55
  local rand = S.random(t.seed or 31)
  local cabinet = {
    S.box({ w, base - 0.5, d }, { 0, base / 2 + 0.25, 0 }, S.bevel.furniture),
    S.box({ w + 0.2, 0.2, d + 0.2 }, { 0, base, 0 }, 0.05),
  }
  for _, x in ipairs({ -w / 2 + 0.3, w / 2 - 0.3 }) do
    cabinet[#cabinet + 1] = S.box({ 0.35, 0.5, 0.35 }, { x, 0.25, -d / 2 + 0.3 }, 0.06)
    cabinet[#cabinet + 1] = S.box({ 0.35, 0.5, 0.35 }, { x, 0.25, d / 2 - 0.3 }, 0.06)
  end
  local panels = {}
  for k = -1, 1, 2 do
    panels[#panels + 1] = S.box({ w / 2 - 0.6, base - 1.4, 0.06 }, { k * w / 4, base / 2 + 0.2,
                                                                     -d / 2 - 0.02 }, 0.03)
  end
  local top = h - base
  local case = {
    S.box({ w - 0.2, top * 0.55, d - 0.6 }, { 0, base + top * 0.3, 0.2 }, 0.06),
  }
  local pockets, cards = {}, {}
  local n = 10
  local pw = (w - 0.6) / n
  for k = 1, n do
    local x = -w / 2 + 0.3 + (k - 0.5) * pw
    pockets[#pockets + 1] = S.box({ 0.05, 0.9, 0.9 }, { x - pw / 2, base + 0.55, -d / 2 + 0.45 },
                                  0.01)
    for j = 1, 1 + math.floor(rand() * 3) do
      cards[#cards + 1] = S.box({ pw - 0.12, 0.7 + rand() * 0.2, 0.02 },
                                { x, base + 0.5, -d / 2 + 0.2 + j * 0.12 }, 0,
                                { rotation = { -8 - rand() * 8, 0, 0 } })
    end
  end
  pockets[#pockets + 1] = S.box({ w - 0.4, 0.12, 1 }, { 0, base + 0.1, -d / 2 + 0.45 }, 0.02)
  local hopperY = h - 0.6
  local hopper = {
    S.box({ 1.6, 0.9, 1.2 }, { -w / 2 + 1.3, hopperY, 0 }, 0.04),
    S.box({ 1.2, 0.14, 1.0 }, { -w / 2 + 1.3, hopperY + 0.5, 0 }, 0.03),
  }
  cards[#cards + 1] = S.box({ 1.1, 0.3, 0.8 }, { -w / 2 + 1.3, hopperY + 0.62, 0 }, 0.01)
  local crank = {
    S.cylinder(0.28, 0.14, nil, 0.03, { rotation = { 0, 0, 90 }, segments = 24 }),
    S.box({ 0.1, 1.1, 0.14 }, { 0.1, -0.5, 0 }, 0.03),
    S.cylinder(0.09, 0.5, { 0.3, -1.0, 0 }, 0.03, { rotation = { 0, 0, 90 } }),
  }
  local tray = {
    S.box({ 2.4, 0.1, 1.3 }, { 0, 0, 0 }, 0.02),
    S.box({ 2.4, 0.4, 0.08 }, { 0, 0.2, -0.62 }, 0.02),
    S.box({ 0.08, 0.4, 1.3 }, { -1.16, 0.2, 0 }, 0.02),
    S.box({ 0.08, 0.4, 1.3 }, { 1.16, 0.2, 0 }, 0.02),
  }
  return S.prop(S.with(t, { offset = t.offset or d / 2 + 0.35 }), "Sorter", 0, {
    S.part("Cabinet", S.wood(c.woodDark), cabinet),
    S.part("Panels", S.wood(c.wood), panels),
    S.part("Case", S.wood(c.oak), case),
    S.part("Pockets", S.metal(c.brass, 0.55), pockets),
    S.part("Cards", S.paint(c.paper, 0.15), cards),
    S.part("Hopper", S.metal(c.brass, 0.6), hopper),
    S.part("Crank", S.metal(c.iron, 0.5), crank,
           { position = { w / 2 + 0.1, base + top * 0.4, 0 } }),
    S.part("Tray", S.metal(c.brass, 0.5), tray, { position = { w / 2 - 1.5, base + 0.25,
                                                               -d / 2 - 0.75 } }),
  })
end

-- ---- the cabinet's stand and its drawer --------------------------------------------------------

-- The oak stand the cabinet of doors sits on: four square legs, a rail and one wide drawer
-- ("Drawer", pulled along its local -z) with a brass pull and a card holder. size (default
-- {6.6, 4.6, 2.6}). Parts: "Frame", "Drawer", "Inside" (the drawer's floor, in ink blue felt);
-- `inside` lists things lying in the drawer, in its frame (its floor at y = -0.38).
function archive.stand(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 6.6, 4.6, 2.6 })
  local frame = {}
  for _, x in ipairs({ -w / 2 + 0.25, w / 2 - 0.25 }) do
    for _, z in ipairs({ -d / 2 + 0.25, d / 2 - 0.25 }) do
      frame[#frame + 1] = S.box({ 0.45, h, 0.45 }, { x, h / 2, z }, 0.06)
    end
  end
  frame[#frame + 1] = S.box({ w, 1.3, d }, { 0, h - 0.65, 0 }, S.bevel.furniture)
  frame[#frame + 1] = S.box({ w - 0.4, 0.2, 0.3 }, { 0, 0.7, -d / 2 + 0.25 }, 0.04)
  local dw = w - 1.4
  local drawer = {
    S.box({ dw, 0.95, 0.12 }, { 0, 0, -0.06 }, 0.03),
    S.box({ dw - 0.1, 0.6, 0.08 }, { 0, -0.12, d - 0.6 }, 0.01),
    S.box({ 0.08, 0.6, d - 0.6 }, { -dw / 2 + 0.1, -0.12, d / 2 - 0.3 }, 0.01),
    S.box({ 0.08, 0.6, d - 0.6 }, { dw / 2 - 0.1, -0.12, d / 2 - 0.3 }, 0.01),
  }
  local pull = {
    S.box({ 1.0, 0.12, 0.12 }, { 0, 0, -0.28 }, 0.04),
    S.box({ 0.1, 0.12, 0.2 }, { -0.45, 0, -0.18 }, 0.02),
    S.box({ 0.1, 0.12, 0.2 }, { 0.45, 0, -0.18 }, 0.02),
  }
  return S.prop(S.with(t, { offset = t.offset or d / 2 + 0.35 }), "Stand", 0, {
    S.part("Frame", S.wood(t.color or c.wood), frame),
    S.part("Drawer", S.wood(c.oak), drawer, {
      position = { 0, h - 0.65, -d / 2 - 0.01 },
      children = S.append({
        S.part("Pull", S.metal(c.brass), pull),
        S.part("Inside", S.cloth(c.ink), { S.box({ dw - 0.2, 0.05, d - 0.7 },
                                                 { 0, -0.4, d / 2 - 0.25 }, 0) }),
      }, t.inside or {}),
    }),
  })
end

-- ---- the library ladder ----------------------------------------------------------------------

-- A library ladder hooked on a brass rail along a wall, its feet on castors: the rail runs the
-- along range [from, to] at `rail` height (default 13.5), `out` (default 0.75) from the wall,
-- in front of the shelves it serves; the ladder ("Ladder", moved along its local x) stands at
-- `at` along it, leaning from the rail. Parts: "Rail", "Brackets", "Ladder".
function archive.railLadder(t)
  t = t or {}
  local c = pal(t)
  local from, to = t.from or -8, t.to or 8
  local rail = t.rail or 13.5
  local lean = 2.6
  local out = t.out or 0.75
  local along = t.along or 0
  local bracket = {}
  for x = from, to, (to - from) / 3 do
    bracket[#bracket + 1] = S.box({ 0.16, 0.3, out + 0.05 }, { x - along, rail, -out / 2 }, 0.03)
  end
  local stiles, rungs = {}, {}
  local len = math.sqrt(rail * rail + lean * lean)
  local tilt = math.deg(math.atan(lean, rail))
  for _, s in ipairs({ -1, 1 }) do
    stiles[#stiles + 1] = S.box({ 0.2, len, 0.3 }, { s * 1.0, len / 2, 0 }, 0.05)
  end
  for y = 1.2, len - 0.8, 1.1 do
    rungs[#rungs + 1] = S.box({ 2.0, 0.12, 0.5 }, { 0, y, -0.05 }, 0.03)
  end
  local hooks = {
    S.torus(0.22, 0.06, { -1.0, len + 0.05, 0.1 }, { rotation = { 0, 90, 0 } }),
    S.torus(0.22, 0.06, { 1.0, len + 0.05, 0.1 }, { rotation = { 0, 90, 0 } }),
    S.cylinder(0.2, 0.16, { -1.0, 0.1, 0 }, 0.02, { rotation = { 0, 0, 90 } }),
    S.cylinder(0.2, 0.16, { 1.0, 0.1, 0 }, 0.02, { rotation = { 0, 0, 90 } }),
  }
  return S.prop(t, "RailLadder", 0, {
    S.part("Rail", S.metal(c.brass, 0.65), {
      S.cylinder(0.09, to - from, { (from + to) / 2 - along, rail, -out }, 0.02,
                 { rotation = { 0, 0, 90 } }) }),
    S.part("Brackets", S.metal(c.brass, 0.55), bracket),
    S.node("Ladder", { position = { t.at or 0, 0, -lean - out + 0.15 }, children = {
      S.node("Lean", { rotation = { tilt, 0, 0 }, children = {
        S.part("Stiles", S.wood(c.oak), stiles),
        S.part("Rungs", S.wood(c.oakDark), rungs),
        S.part("Hooks", S.metal(c.brass), hooks),
      } }),
    } }),
  })
end

-- ---- plan chest, drawings, boxes, ledger, catalogue ---------------------------------------------

-- A plan chest: a low, wide chest of shallow drawers for drawings, each with a brass pull and a
-- card holder, on a plinth; `open` pulls the second drawer out, sheets showing in it.
-- size (default {8, 4.2, 3.6}), drawers (default 5). Parts: "Carcass", "Drawer1".."DrawerN",
-- "Sheets".
function archive.planChest(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 8, 4.2, 3.6 })
  local n = t.drawers or 5
  local dh = (h - 0.9) / n
  local carcass = {
    S.box({ w, 0.5, d }, { 0, 0.25, 0 }, 0.05, { sharp = { "bottom" } }),
    S.box({ w + 0.3, 0.25, d + 0.3 }, { 0, h - 0.12, -0.05 }, 0.06),
    S.box({ 0.25, h - 0.6, d }, { -w / 2 + 0.12, h / 2, 0 }, 0.04),
    S.box({ 0.25, h - 0.6, d }, { w / 2 - 0.12, h / 2, 0 }, 0.04),
    S.box({ w - 0.3, h - 0.6, 0.1 }, { 0, h / 2, d / 2 - 0.05 }, 0),
  }
  local children = { S.part("Carcass", S.wood(c.woodDark), carcass) }
  for k = 1, n do
    local y = h - 0.25 - (k - 0.5) * dh
    local out = (t.open == k) and 1.4 or 0
    local shapes = {
      S.box({ w - 0.4, dh - 0.06, 0.1 }, { 0, 0, -0.05 }, 0.03),
      S.box({ w - 0.5, 0.06, d - 0.3 }, { 0, -dh / 2 + 0.08, d / 2 - 0.15 }, 0),
    }
    children[#children + 1] = S.part("Drawer" .. k, S.wood(c.oak), shapes, {
      position = { 0, y, -d / 2 - out },
      children = {
        S.part("Pull", S.metal(c.brass), {
          S.box({ 1.2, 0.1, 0.1 }, { 0, -0.05, -0.2 }, 0.03),
          S.box({ 0.6, 0.3, 0.04 }, { 0, 0.08, -0.12 }, 0.01),
        }),
        S.part("Label", S.paint(c.paper, 0.1), { S.box({ 0.5, 0.22, 0.03 }, { 0, 0.08, -0.15 },
                                                       0) }),
      },
    })
    if out > 0 then
      children[#children + 1] = S.part("Sheets", S.paint(c.cream, 0.1), {
        S.box({ w - 0.9, 0.04, 1.6 }, { 0, y - dh / 2 + 0.2, -d / 2 - 0.6 }, 0),
        S.box({ w - 1.3, 0.04, 1.4 }, { 0.2, y - dh / 2 + 0.25, -d / 2 - 0.7 }, 0,
              { rotation = { 0, 4, 0 } }),
      })
    end
  end
  return S.prop(S.with(t, { offset = t.offset or d / 2 + 0.35 }), "PlanChest", 0, children)
end

-- A tall basket of rolled drawings: a woven bin with a dozen rolls standing in it at angles,
-- a few tied with ink-blue tape. Parts: "Bin", "Rolls", "Tapes".
function archive.rollBin(t)
  t = t or {}
  local c = pal(t)
  local rand = S.random(t.seed or 9)
  local rolls, tapes = {}, {}
  for k = 1, 11 do
    local a = k * 2.4
    local r = 0.25 + 0.45 * rand()
    local x, z = r * math.cos(a), r * math.sin(a)
    local len = 3.4 + rand() * 1.6
    local lean = { (rand() - 0.5) * 18, 0, (rand() - 0.5) * 18 }
    rolls[#rolls + 1] = S.cylinder(0.16 + rand() * 0.06, len, { x, len / 2 + 0.2, z }, 0.03,
                                   { rotation = lean })
    if k % 3 == 0 then
      tapes[#tapes + 1] = S.cylinder(0.22, 0.12, { x, len * 0.75, z }, 0.01, { rotation = lean })
    end
  end
  return S.prop(t, "RollBin", 0, {
    S.part("Bin", S.wood(c.oakDark), {
      S.lathe({ { 0, 0 }, { 0.9, 0 }, { 1.05, 2.6 }, { 0.98, 2.62 }, { 0.85, 0.1 }, { 0, 0.1 } },
              nil, 0.02, { segments = 24 }) }),
    S.part("Rolls", S.paint(c.cream, 0.12), rolls),
    S.part("Tapes", S.cloth(c.ink), tapes),
  })
end

-- A row of archive boxes on a shelf or floor, `count` (default 4) of buff board, each with a
-- brass label frame and a pull hole, standing on y = 0 along x. Parts: "Boxes", "Frames".
function archive.boxes(t)
  t = t or {}
  local c = pal(t)
  local n = t.count or 4
  local bw, bh, bd = 1.1, t.tall or 1.9, 2
  local boxes, frames = {}, {}
  for k = 1, n do
    local x = (k - (n + 1) / 2) * (bw + 0.05)
    boxes[#boxes + 1] = S.box({ bw, bh, bd }, { x, bh / 2, 0 }, 0.03)
    frames[#frames + 1] = S.box({ 0.6, 0.4, 0.04 }, { x, bh * 0.65, -bd / 2 - 0.02 }, 0.01)
    frames[#frames + 1] = S.cylinder(0.12, 0.04, { x, bh * 0.3, -bd / 2 - 0.02 }, 0,
                                     { rotation = { 90, 0, 0 } })
  end
  return S.prop(t, "Boxes", 0, {
    S.part("Boxes", S.paint(t.color or c.paperDark, 0.15), boxes),
    S.part("Frames", S.metal(c.brass, 0.5), frames),
  })
end

-- A lectern with a great ledger open on it, its pages ruled in ink, a ribbon hanging from it.
-- Parts: "Stand", "Covers", "Pages", "Rules", "Ribbon".
function archive.lectern(t)
  t = t or {}
  local c = pal(t)
  local h = 4.2
  local rules = {}
  for k = 0, 9 do
    for _, s in ipairs({ -1, 1 }) do
      rules[#rules + 1] = S.box({ 1.1, 0.03, 0.01 }, { s * 0.75, 0.65 - k * 0.15, -0.09 }, 0)
    end
  end
  return S.prop(t, "Lectern", 0, {
    S.part("Stand", S.wood(c.woodDark), {
      S.lathe({ { 0, 0 }, { 0.9, 0 }, { 0.9, 0.2 }, { 0.25, 0.35 }, { 0.2, h - 0.5 },
                { 0.4, h - 0.3 }, { 0, h - 0.3 } }, nil, 0.03),
      S.box({ 3.2, 0.15, 2.2 }, { 0, h, 0 }, 0.04, { rotation = { -25, 0, 0 } }),
    }),
    S.node("Book", { position = { 0, h + 0.2, 0 }, rotation = { 65, 0, 0 }, children = {
      S.part("Covers", S.cloth(c.accent2), { S.box({ 3.4, 2.2, 0.1 }, { 0, 0, 0.02 }, 0.03) }),
      S.part("Pages", S.paint(c.cream, 0.1), {
        S.box({ 1.55, 2.0, 0.12 }, { -0.8, 0, -0.04 }, 0.03, { rotation = { 0, -5, 0 } }),
        S.box({ 1.55, 2.0, 0.12 }, { 0.8, 0, -0.04 }, 0.03, { rotation = { 0, 5, 0 } }),
      }),
      S.part("Rules", S.paint(c.ink, 0.2), rules),
      S.part("Ribbon", S.cloth(c.accent), { S.box({ 0.1, 1.6, 0.02 }, { 0.05, -1.6, -0.08 }, 0) }),
    } }),
  })
end

-- The catalogue: a cabinet of many small drawers (default 4 columns by 6 rows), each with a
-- brass pull and a label card. size (default {4.4, 5.6, 2.4}). Parts: "Carcass", "Fronts",
-- "Pulls", "Labels".
function archive.catalogue(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 4.4, 5.6, 2.4 })
  local cols, rows = t.columns or 4, t.rows or 6
  local fw, fh = (w - 0.3) / cols, (h - 0.9) / rows
  local fronts, pulls, labels = {}, {}, {}
  for r = 1, rows do
    for k = 1, cols do
      local x = -w / 2 + 0.15 + (k - 0.5) * fw
      local y = h - 0.2 - (r - 0.5) * fh
      fronts[#fronts + 1] = S.box({ fw - 0.06, fh - 0.06, 0.1 }, { x, y, -d / 2 - 0.05 }, 0.02)
      pulls[#pulls + 1] = S.box({ 0.3, 0.07, 0.1 }, { x, y - fh * 0.2, -d / 2 - 0.14 }, 0.02)
      labels[#labels + 1] = S.box({ 0.4, 0.16, 0.02 }, { x, y + fh * 0.12, -d / 2 - 0.11 }, 0)
    end
  end
  return S.prop(S.with(t, { offset = t.offset or d / 2 + 0.35 }), "Catalogue", 0, {
    S.part("Carcass", S.wood(c.woodDark), {
      S.box({ w, h - 0.5, d }, { 0, (h + 0.5) / 2, 0 }, S.bevel.furniture),
      S.box({ w + 0.2, 0.5, d + 0.2 }, { 0, 0.25, 0 }, 0.05, { sharp = { "bottom" } }),
    }),
    S.part("Fronts", S.wood(c.oak), fronts),
    S.part("Pulls", S.metal(c.brass), pulls),
    S.part("Labels", S.paint(c.paper, 0.1), labels),
  })
end

-- ---- drawings on the wall -------------------------------------------------------------------

-- A framed drawing of the clock's works in ink blue on buff: the dial with its hour ticks and
-- hands, and the train of wheels behind it as circles with their pitch rings, numbered by
-- nothing. size (default {4.2, 3.2}); `kind` "dial" (default) or "train". Parts: "Frame",
-- "Sheet", "Ink".
function archive.drawing(t)
  t = t or {}
  local c = pal(t)
  local size = t.size or { 4.2, 3.2 }
  local w, h = size[1], size[2]
  local ink = {}
  local function ring(x, y, r, thick)
    ink[#ink + 1] = S.torus(r, thick or 0.03, { x, y, -0.09 }, { rotation = { 90, 0, 0 } })
  end
  if (t.kind or "dial") == "dial" then
    local r = math.min(w, h) * 0.36
    ring(-w * 0.12, 0, r, 0.04)
    ring(-w * 0.12, 0, r * 0.82)
    for k = 0, 11 do
      local x, y = S.clockPoint(r * 0.9, k / 12)
      ink[#ink + 1] = S.box({ 0.05, 0.16, 0.01 }, { -w * 0.12 + x, y, -0.09 }, 0,
                            { rotation = { 0, 0, -k * 30 } })
    end
    ink[#ink + 1] = S.box({ 0.06, r * 0.55, 0.01 }, { -w * 0.12 - 0.14, r * 0.2, -0.09 }, 0,
                          { rotation = { 0, 0, 40 } })
    ink[#ink + 1] = S.box({ 0.05, r * 0.8, 0.01 }, { -w * 0.12 + 0.2, r * 0.32, -0.09 }, 0,
                          { rotation = { 0, 0, -35 } })
    ring(w * 0.32, h * 0.2, 0.35)
    ring(w * 0.32, -h * 0.18, 0.25)
  else
    for _, g in ipairs({ { -0.3, -0.1, 0.7 }, { 0.12, 0.2, 0.42 }, { 0.3, -0.22, 0.3 },
                         { -0.05, -0.32, 0.22 } }) do
      local r = g[3] * math.min(w, h) * 0.62
      ring(g[1] * w, g[2] * h, r, 0.035)
      ring(g[1] * w, g[2] * h, r * 0.78)
      ring(g[1] * w, g[2] * h, 0.06)
    end
  end
  for k = 0, 3 do
    ink[#ink + 1] = S.box({ w * 0.2, 0.03, 0.01 }, { w * 0.26, -h * 0.3 - k * 0.12, -0.09 }, 0)
  end
  return S.prop(t, "Drawing", 0, {
    S.part("Frame", S.wood(c.oakDark), {
      S.extrude(S.ring(S.rectPoints(w, h), S.rectPoints(w - 0.4, h - 0.4), 0.03), 0.16,
                { 0, 0, -0.08 }, 0.04) }),
    S.part("Sheet", S.paint(c.paper, 0.15), { S.box({ w - 0.36, h - 0.36, 0.04 },
                                                    { 0, 0, -0.05 }, 0) }),
    S.part("Ink", S.paint(c.ink, 0.2), ink),
  }, nil, t.offset or 0.02)
end

-- ---- the stair door's key ----------------------------------------------------------------------

-- A long brass key with a bow in the shape of her mark (a cog round a star) and a double bit,
-- lying in the xy plane, its bow up. size scales it (default 1). Parts: "Key", "Star".
function archive.stairKey(t)
  t = t or {}
  local c = pal(t)
  local k = t.size or 1
  local teeth = {}
  for i = 0, 7 do
    local a = 2 * math.pi * i / 8
    teeth[#teeth + 1] = S.box({ 0.18 * k, 0.18 * k, 0.12 * k }, { 0.5 * k * math.cos(a),
                                                                  1.5 * k + 0.5 * k * math.sin(a),
                                                                  0 }, 0.02,
                              { rotation = { 0, 0, i * 45 } })
  end
  local key = S.append(teeth, {
    S.torus(0.38 * k, 0.09 * k, { 0, 1.5 * k, 0 }, { rotation = { 90, 0, 0 } }),
    S.cylinder(0.08 * k, 2.4 * k, { 0, 0, 0 }, 0.02),
    S.box({ 0.22 * k, 0.16 * k, 0.16 * k }, { 0, 1.05 * k, 0 }, 0.03),
    S.box({ 0.5 * k, 0.2 * k, 0.1 * k }, { 0.25 * k, -0.95 * k, 0 }, 0.02),
    S.box({ 0.36 * k, 0.14 * k, 0.1 * k }, { 0.18 * k, -0.7 * k, 0 }, 0.02),
  })
  return S.prop(t, "StairKey", 0, {
    S.part("Key", S.with(S.metal(c.brass, 0.8), { bake = false }), key),
    S.part("Star", S.with(S.metal(c.brass, 0.9), { bake = false }),
           { S.extrude(S.star(5, 0.24 * k, 0.1 * k), 0.1 * k, { 0, 1.5 * k, -0.02 }) }),
  })
end

return archive
