-- The frame shop's props: its shell and floor of oiled boards, the six road symbols (anchor,
-- bell, leaf, moon, star, fish), the block of nine turning frames with its painted door and her
-- mark, the brown paper it came wrapped in, the framer's press, the rack of mouldings, the mitre
-- saw, the board of sample corners, the mat-cutting table and its knife, the gilding bench with
-- its glue pot, brush and little brass key, books of gold leaf, empty gilt frames, an easel with
-- the clock tower at night, a library ladder and the shop's sign: an empty gilt frame.
--
--   local fs = require "kit.props.frameshop"
--   fs.frameBlock { tiles = { ... nine ... }, door = 2, mark = "right" }   -- see its comment
--   fs.press { wall = "right", along = 2 }
--
-- Every prop takes `palette` (default fs.palette) and stands as the kit's props do
-- (kit/shape.lua): on a wall with wall, along, height and offset, or freely with position and
-- turn.
local S = require "kit.shape"
local palettes = require "kit.palettes"
local marks = require "kit.props.marks"
local kitchen = require "kit.props.kitchen"

local fs = {}

fs.palette = S.with(palettes.hall, {
  wall = "#8A9A7A", wallPattern = "#97A688", wainscot = "#6E2E34", cap = "#5C4030",
  floor = "#B08A62", floorSeam = "#8C6A48",
  wood = "#5C4030", woodDark = "#45301F", trim = "#E3D8BE",
  cream = "#E3D8BE", paper = "#EEE4CC", ink = "#2A2018",
  brass = "#C9A24E", gilt = "#C9A24E", giltDark = "#9C7A34", iron = "#3E4246",
  accent = "#6E2E34", accent2 = "#C9A24E",
  cloth = "#6E2E34", leaf = "#6E8A5E", pot = "#A8644A",
  rugInner = "#6E2E34", rugOuter = "#5C4030", rugMotif = "#C9A24E",
  sky = "#C9D6DF", skyLow = "#E4D8C8", sun = "#F4EAD2",
  canvas = "#E3D8BE", canvasDark = "#C8BA98", kraft = "#A9825A", kraftDark = "#8A6644",
  string = "#E8DCC0", road = "#6E2E34", roadEdge = "#4E1E24", sage = "#8A9A7A",
  roof = "#6E4A42", town = "#A9A49A", snow = "#F4F2EC",
})

local function pal(t)
  return t.palette or fs.palette
end

local gilt = function(c) return S.metal(c.gilt, 0.75) end

-- ---- the shell --------------------------------------------------------------------------------

function fs.walls(t)
  t = t or {}
  return kitchen.walls(S.with(t, { palette = pal(t) }))
end

-- The floor: 24 by 24 of long oiled boards running along x, their ends staggered, on a dark base.
function fs.floor(t)
  t = t or {}
  local c = pal(t)
  local boards, dark = {}, {}
  local rand = S.random(12)
  local width = 1.2
  for j = 0, 19 do
    local z = -12 + width * (j + 0.5)
    local x = -12 - rand(0, 4)
    local k = 0
    while x < 12 do
      local len = rand(4, 7)
      local from, to = math.max(x, -12), math.min(x + len, 12)
      local list = (k + j) % 3 == 0 and dark or boards
      list[#list + 1] = S.box({ to - from - 0.06, 0.06, width - 0.06 },
                              { (from + to) / 2, 0, z }, 0.025, { sharp = { "bottom" } })
      x, k = x + len, k + 1
    end
  end
  return S.node(t.name or "Floor", { children = {
    S.part("Base", S.paint(c.floorSeam, 0.3), {
      S.box({ 24.6, 0.8, 24.6 }, { -0.3, -0.43, 0.3 }, 0.12, { subdivide = 0.55 }) }),
    S.part("Boards", S.wood(c.floor), boards),
    S.part("DarkBoards", S.wood(S.mix(c.floor, c.floorSeam, 0.45)), dark),
  } })
end

-- ---- the six road symbols ----------------------------------------------------------------------

local function arc(cx, cy, r, from, to, n)
  local out = {}
  for i = 0, n do
    local a = math.rad(from + (to - from) * i / n)
    out[#out + 1] = { cx + r * math.cos(a), cy + r * math.sin(a) }
  end
  return out
end

local function join(...)
  local out = {}
  for _, list in ipairs({ ... }) do
    for _, p in ipairs(list) do
      out[#out + 1] = p
    end
  end
  return out
end

-- Each returns outlines (for S.extrude) of a symbol `r` in radius, centred on the origin.
local outlines = {
  star = function(r) return { S.star(5, r, r * 0.45, 0.01) } end,
  moon = function(r)
    return { S.polygon(join(arc(0, 0, r, 50, 310, 24), arc(0.5 * r, 0, 0.78 * r, 280.6, 79.4, 18)),
                       0.01) }
  end,
  leaf = function(r)
    local pts = {}
    for i = 0, 16 do
      local x = -r + 2 * r * i / 16
      pts[#pts + 1] = { x, -0.42 * r * math.sin(math.pi * i / 16) }
    end
    for i = 15, 1, -1 do
      local x = -r + 2 * r * i / 16
      pts[#pts + 1] = { x, 0.42 * r * math.sin(math.pi * i / 16) }
    end
    local turned = {}
    local a = math.rad(40)
    for _, p in ipairs(pts) do
      turned[#turned + 1] = { p[1] * math.cos(a) - p[2] * math.sin(a) + 0.1 * r,
                              p[1] * math.sin(a) + p[2] * math.cos(a) + 0.1 * r }
    end
    return { S.polygon(turned, 0.01),
             S.polygon({ { -0.62 * r, -0.5 * r }, { -0.55 * r, -0.57 * r }, { -0.9 * r, -0.92 * r },
                         { -0.97 * r, -0.85 * r } }, 0.01) }
  end,
  bell = function(r)
    local right = { { 0.9 * r, -0.62 * r }, { 0.7 * r, -0.45 * r }, { 0.56 * r, -0.05 * r },
                    { 0.5 * r, 0.35 * r }, { 0.34 * r, 0.62 * r }, { 0, 0.7 * r } }
    local pts = {}
    for _, p in ipairs(right) do
      pts[#pts + 1] = p
    end
    for i = #right - 1, 1, -1 do
      pts[#pts + 1] = { -right[i][1], right[i][2] }
    end
    return { S.polygon(pts, 0.02),
             S.polygon(arc(0, -0.78 * r, 0.17 * r, 0, 360, 12), 0),
             S.ring(arc(0, 0.82 * r, 0.17 * r, 0, 360, 12),
                    arc(0, 0.82 * r, 0.08 * r, 0, -360, 12)) }
  end,
  fish = function(r)
    return { S.polygon(arc(-0.18 * r, 0, 0.62 * r, 0, 360, 24), 0),
             S.polygon({ { 0.3 * r, 0 }, { 0.95 * r, 0.48 * r }, { 0.85 * r, 0 },
                         { 0.95 * r, -0.48 * r } }, 0.01) }
  end,
  anchor = function(r)
    return {
      S.ring(arc(0, 0.72 * r, 0.2 * r, 0, 360, 16), arc(0, 0.72 * r, 0.1 * r, 0, -360, 16)),
      S.rect(0.16 * r, 1.3 * r, 0.01),
      S.polygon(join(arc(0, 0.05 * r, 0.78 * r, 200, 340, 14),
                     arc(0, 0.05 * r, 0.6 * r, 340, 200, 14)), 0.01),
      S.polygon({ { -0.95 * r, -0.05 * r }, { -0.62 * r, -0.12 * r }, { -0.82 * r, -0.4 * r } }),
      S.polygon({ { 0.95 * r, -0.05 * r }, { 0.82 * r, -0.4 * r }, { 0.62 * r, -0.12 * r } }),
    }
  end,
}
-- The rectangle of the anchor's shank sits at its middle; its stock crosses it near the top.
local offsets = { anchor = { { 0, 0 }, { 0, 0.05 }, { 0, 0 }, { 0, 0 }, { 0, 0 } } }

fs.symbols = { "anchor", "bell", "leaf", "moon", "star", "fish" }
-- Each symbol's own ink, so that it differs in colour as well as in shape.
fs.inks = { anchor = "#2C3C4E", bell = "#9C7A34", leaf = "#3F5E3A", moon = "#4A4E78",
            star = "#B5463A", fish = "#2F6A72" }

-- The shapes of a symbol `size` across in the xy plane, standing `depth` out toward -z.
function fs.symbolShapes(name, size, depth)
  local make = outlines[name]
  assert(make, "no road symbol " .. tostring(name))
  local shapes = {}
  for i, o in ipairs(make(size / 2)) do
    local off = (offsets[name] or {})[i] or { 0, 0 }
    shapes[i] = S.extrude(o, depth or 0.03, { off[1] * size, off[2] * size, -(depth or 0.03) / 2 },
                          0.008)
  end
  if name == "anchor" then
    shapes[#shapes + 1] = S.box({ 0.62 * size / 2, 0.1 * size / 2, depth or 0.03 },
                                { 0, 0.42 * size / 2, -(depth or 0.03) / 2 }, 0.005)
  end
  return shapes
end

-- A node showing a symbol in its ink (or `color`): a label for a button or a tile.
function fs.symbol(name, size, color, more)
  return S.part(more and more.name or "Symbol", S.paint(color or fs.inks[name], 0.45),
                fs.symbolShapes(name, size, more and more.depth), more)
end

-- ---- the block of nine frames ----------------------------------------------------------------

fs.tile = 1.6     -- a painted square's side
fs.pitch = 2.05   -- from one frame's middle to the next

-- A painted square: canvas ground, a road from the middle of its top edge to the middle of its
-- bottom (straight) or of its right (bend), as a quarter ring about the top-right corner, and a
-- symbol on the road's middle, drawn `upright` quarter turns back so that it reads upright when
-- the frame has turned that many times. In the xy plane, facing -z.
local function roadSquare(c, kind, symbol, upright)
  local s, h = fs.tile, fs.tile / 2
  local band = 0.5
  local road, edges
  local mid
  if kind == "straight" then
    road = { S.box({ band, s, 0.02 }, { 0, 0, -0.03 }, 0.005) }
    edges = { S.box({ 0.05, s, 0.025 }, { -band / 2, 0, -0.03 }, 0),
              S.box({ 0.05, s, 0.025 }, { band / 2, 0, -0.03 }, 0) }
    mid = { 0, 0 }
  else
    road = { S.extrude(S.polygon(join(arc(h, h, h + band / 2, 180, 270, 16),
                                      arc(h, h, h - band / 2, 270, 180, 16)), 0), 0.02,
                       { 0, 0, -0.03 }, 0) }
    edges = {
      S.extrude(S.polygon(join(arc(h, h, h + band / 2 + 0.03, 180, 270, 16),
                               arc(h, h, h + band / 2 - 0.02, 270, 180, 16)), 0), 0.025,
                { 0, 0, -0.03 }, 0),
      S.extrude(S.polygon(join(arc(h, h, h - band / 2 + 0.02, 180, 270, 16),
                               arc(h, h, h - band / 2 - 0.03, 270, 180, 16)), 0), 0.025,
                { 0, 0, -0.03 }, 0),
    }
    mid = { h - h * math.cos(math.rad(45)), h - h * math.sin(math.rad(45)) }
  end
  local children = {
    S.part("Ground", S.paint(c.canvas, 0.25), { S.box({ s, s, 0.04 }, { 0, 0, -0.01 }, 0.01) }),
    -- The road's kind is its part's name: the frames' check reads it.
    S.part(kind == "straight" and "Straight" or "Bend", S.paint(c.road, 0.35), road),
    S.part("Edges", S.paint(c.roadEdge, 0.35), edges),
  }
  if symbol then
    children[#children + 1] = S.node("Stop", {
      position = { mid[1], mid[2], -0.05 }, rotation = { 0, 0, (upright or 0) * 90 },
      children = {
        S.part("Disc", S.paint(c.cream, 0.4), {
          S.cylinder(0.46, 0.03, nil, 0.01, { rotation = { 90, 0, 0 }, segments = 32 }) }),
        fs.symbol(symbol, 0.7, nil, { name = "Sym_" .. symbol,
                                       position = { 0, 0, -0.02 } }),
      },
    })
  end
  return children
end

-- A turning thing takes no baked light: every mesh under `node`.
local function unbaked(node)
  for _, comp in ipairs(node.components or {}) do
    if comp.type == "MeshRenderer" then comp.bake = false end
  end
  for _, child in ipairs(node.children or {}) do
    unbaked(child)
  end
end

-- The nine frames in a 3 x 3 block, each a painted square in a gilt moulding that turns a
-- quarter clockwise at a touch (TurnFrame). tiles: nine in rows from the top left, each
-- { kind = "straight" | "bend", start = quarter turns it hangs at, upright = the turn at which
-- its symbol reads upright, symbol = a name of fs.symbols or nil }. A bend at turn 0 joins the
-- top and the right, a straight the top and the bottom; each turn a quarter clockwise. door: the
-- column (1 to 3) under the painted door over the top row; mark: "right" puts her mark at the
-- right of the top row. Its middle is its origin, in the xy plane facing -z; the frames are
-- "F<row><column>", each with a "Tile" child that turns.
function fs.frameBlock(t)
  local c = pal(t)
  local p = fs.pitch
  local frames = {}
  for i, tile in ipairs(t.tiles) do
    local r, col = (i - 1) // 3 + 1, (i - 1) % 3 + 1
    local x, y = (col - 2) * p, (2 - r) * p
    local moulding = {
      S.extrude(S.ring(S.rectPoints(fs.tile + 0.36, fs.tile + 0.36),
                       S.rectPoints(fs.tile - 0.04, fs.tile - 0.04), 0.03), 0.16,
                { 0, 0, -0.12 }, 0.05),
    }
    -- The frame's own x looks out of the wall, so that its quarter turns are clockwise as seen;
    -- the face inside turns back to the block's axes.
    frames[i] = {
      name = "F" .. r .. col, position = { x, y, -0.5 }, rotation = { 0, 90, 0 },
      components = {
        { type = "TurnFrame", frame = { ["$own"] = "Tile", component = "Transform" } },
        { type = "BoxCollider", size = { 0.4, p - 0.05, p - 0.05 }, center = { 0.1, 0, 0 } },
      },
      children = {
        { name = "Tile", rotation = { (tile.start or 0) * 90, 0, 0 }, children = {
          S.node("Face", { rotation = { 0, -90, 0 }, children = S.append({
            S.part("Moulding", gilt(c), moulding),
          }, roadSquare(c, tile.kind, tile.symbol, tile.upright)) }),
        } },
      },
    }
    unbaked(frames[i])
  end
  local w = 3 * p + 1.9
  local doorX = ((t.door or 2) - 2) * p
  local children = {
    S.part("Board", S.wood(c.woodDark), {
      S.box({ w, w + 1.6, 0.2 }, { 0, 0.3, -0.1 }, S.bevel.furniture, { sharp = { "back" } }) }),
    S.part("Cloth", S.cloth(c.sage), {
      S.box({ w - 0.4, w + 1.2, 0.04 }, { 0, 0.3, -0.21 }, 0.02) }),
    S.part("Trim", gilt(c), {
      S.extrude(S.ring(S.rectPoints(w + 0.3, w + 1.9), S.rectPoints(w - 0.1, w + 1.5), 0.04),
                0.3, { 0, 0.3, -0.15 }, 0.06) }),
    -- The little painted door the road sets out from, over its column.
    S.node("Door", { position = { doorX, 1.5 * p + 0.55, -0.24 }, children = {
      S.part("Leaf", S.paint(c.road, 0.4), { S.extrude(S.arch(0.7, 0.95, 0.02), 0.04, nil, 0.01) }),
      S.part("Frame", S.paint(c.cream, 0.4), {
        S.extrude(S.ring(S.archPoints(0.9, 1.1), S.archPoints(0.7, 0.95), 0.01), 0.05, nil,
                  0.01) }),
      S.part("Knob", S.metal(c.gilt, 0.7), { S.sphere(0.06, { 0.18, -0.05, -0.04 }) }),
      S.part("Step", S.paint(c.road, 0.35), { S.box({ 0.5, 0.2, 0.03 }, { 0, -0.58, 0 }, 0.005) }),
    } }),
  }
  -- Her mark, where the road ends.
  local markAt = t.mark == "right" and { 1.5 * p + 0.4, p, -0.3 } or { 0, -1.5 * p - 0.3, -0.26 }
  children[#children + 1] = S.node("End", { position = markAt, children = {
    S.part("Plate", S.paint(c.cream, 0.4), {
      S.cylinder(0.5, 0.04, nil, 0.01, { rotation = { 90, 0, 0 }, segments = 32 }) }),
    S.part("Rim", S.metal(c.gilt, 0.7), {
      S.torus(0.5, 0.05, nil, { rotation = { 90, 0, 0 }, segments = 40 }) }),
    marks.makersMark { position = { 0, 0, -0.04 }, size = 0.7 },
  } })
  children[#children + 1] = S.node("Frames", { children = frames })
  return S.prop(t, "FrameBlock", 0, children)
end

-- Brown paper tied round the block with string, a label tag hanging from the knot; it covers
-- `size` (the block's), in the xy plane facing -z. Parts: "Paper", "String", "Tag".
function fs.wrapping(t)
  local c = pal(t)
  local w, h = S.size(t, { 7.4, 9 })
  local creases = {}
  local rand = S.random(5)
  for i = 1, 5 do
    creases[i] = S.box({ w * rand(0.3, 0.6), 0.04, 0.02 },
                       { rand(-w / 4, w / 4), rand(-h / 2.5, h / 2.5), -0.34 }, 0.01,
                       { rotation = { 0, 0, rand(-30, 30) } })
  end
  return S.prop(t, "Wrapping", 0, {
    S.part("Paper", S.cloth(c.kraft), { S.box({ w, h, 0.3 }, { 0, 0, -0.15 }, 0.1) }),
    S.part("Creases", S.paint(c.kraftDark, 0.3), creases),
    S.part("String", S.cloth(c.string), {
      S.box({ 0.08, h + 0.04, 0.34 }, { 0.3, 0, -0.16 }, 0.02),
      S.box({ w + 0.04, 0.08, 0.34 }, { 0, 0.6, -0.16 }, 0.02),
      S.torus(0.16, 0.04, { 0.12, 0.78, -0.36 }, { rotation = { 90, 0, 20 } }),
      S.torus(0.16, 0.04, { 0.5, 0.78, -0.36 }, { rotation = { 90, 0, -20 } }),
      S.tube({ { 0.3, 0.6, -0.36 }, { 0.5, 0.1, -0.38 }, { 0.62, -0.5, -0.36 } }, 0.035,
             { smooth = true }),
    }),
    S.part("Tag", S.paint(c.paper, 0.3), {
      S.box({ 0.7, 0.45, 0.03 }, { 0.66, -0.75, -0.36 }, 0.02, { rotation = { 0, 0, -14 } }) }),
    S.node("TagMark", { position = { 0.66, -0.75, -0.39 }, children = {
      marks.makersMark { size = 0.3 } } }),
  })
end

-- ---- the framer's press ------------------------------------------------------------------------

-- A framer's stamping press on its walnut cabinet: a cast-iron arch on a base plate, the screw
-- through the arch's head with a balance bar and two iron balls across its top, the platen over
-- the bed. The template hangs the button panel on the cabinet's face, behind a hinged cover.
-- panelHeight: the cabinet's top. Parts: "Stand", "Frame", "Screw" (turn about its local y to
-- spin it) with "Bar", "Bed".
function fs.press(t)
  local c = pal(t)
  local top = t.panelHeight or 6.4
  local iron = S.paint(c.iron, 0.55)
  local arch = S.extrude(S.polygon({ { -1.6, 0 }, { 1.6, 0 }, { 1.6, 0.5 }, { 0.75, 0.7 },
                                     { 0.6, 3.6 }, { 1.0, 4.1 }, { 1.0, 4.9 }, { -1.0, 4.9 },
                                     { -1.0, 4.1 }, { -0.6, 3.6 }, { -0.75, 0.7 },
                                     { -1.6, 0.5 } }, 0.12), 1.0, { 0, top, 0.6 }, 0.08,
                         { rotation = { 0, 90, 0 } })
  return S.prop(t, "Press", 1.6, {
    S.part("Stand", S.wood(c.wood), {
      S.box({ 4.6, top - 0.3, 2.8 }, { 0, (top - 0.3) / 2, 0 }, S.bevel.furniture),
      S.box({ 4.9, 0.3, 3.1 }, { 0, top - 0.15, 0 }, S.bevel.trim),
      S.box({ 4.8, 0.3, 3.0 }, { 0, 0.15, 0 }, S.bevel.furniture),
    }),
    S.part("Frame", iron, {
      arch,
      S.box({ 3.2, 0.3, 2.2 }, { 0, top + 0.15, 0.1 }, 0.06),
      S.cylinder(0.55, 0.5, { 0, top + 4.4, -0.5 }, 0.06, { segments = 32 }),
    }),
    S.part("Bed", S.metal(c.gilt, 0.6), {
      S.box({ 2.0, 0.25, 1.6 }, { 0, top + 0.42, -0.4 }, 0.04) }),
    S.node("Screw", { position = { 0, top + 1.2, -0.5 }, children = {
      S.part("Shaft", S.metal("#8E9296", 0.8), {
        S.cylinder(0.18, 4.6, { 0, 2.6, 0 }, 0.02),
        S.cylinder(0.6, 0.3, { 0, 0, 0 }, 0.05, { segments = 32 }),
      }),
      S.part("Bar", iron, {
        S.cylinder(0.1, 5.2, { 0, 4.8, 0 }, 0.02, { rotation = { 0, 0, 90 } }),
        S.sphere(0.5, { -2.7, 4.8, 0 }), S.sphere(0.5, { 2.7, 4.8, 0 }),
        S.cylinder(0.3, 0.4, { 0, 4.8, 0 }, 0.04),
      }),
    } }),
  })
end

-- The press's cover over its panel: a brass plate hinged at its top with a little keyhole.
-- size {width, height}. Parts: "Hinge" (turn about its local x to lift it) with "Plate".
function fs.pressCover(t)
  local c = pal(t)
  local w, h = S.size(t, { 4.4, 2.0 })
  return S.prop(t, "Cover", 0, {
    S.node("Hinge", { position = { 0, h / 2, -0.45 }, children = {
      S.part("Plate", S.metal(c.gilt, 0.65), {
        S.box({ w, h, 0.1 }, { 0, -h / 2, -0.05 }, 0.04),
        S.cylinder(0.06, w - 0.2, { 0, 0, 0 }, 0.01, { rotation = { 0, 0, 90 } }),
      }, { children = {
        S.part("Keyhole", S.paint("#1C1814", 0.2), {
          S.cylinder(0.08, 0.03, { 0, -h / 2 + 0.08, -0.11 }, 0, { rotation = { 90, 0, 0 } }),
          S.box({ 0.06, 0.18, 0.03 }, { 0, -h / 2 - 0.04, -0.11 }, 0) }),
        S.part("Screws", S.metal(c.giltDark, 0.5), {
          S.cylinder(0.07, 0.03, { -w / 2 + 0.25, -h + 0.25, -0.11 }, 0.01,
                     { rotation = { 90, 0, 0 } }),
          S.cylinder(0.07, 0.03, { w / 2 - 0.25, -h + 0.25, -0.11 }, 0.01,
                     { rotation = { 90, 0, 0 } }),
        }),
      } }),
    } }),
  })
end

-- ---- the workroom -----------------------------------------------------------------------------

-- A wall rack of picture mouldings: lengths of profiled wood and gilt on pegs, in rows.
-- size {width, height}. Parts: "Rack", "Lengths".
function fs.mouldingRack(t)
  local c = pal(t)
  local w, h = S.size(t, { 5, 5 })
  local rand = S.random(t.seed or 3)
  local pegs, lengths, giltLengths = {}, {}, {}
  for row = 0, 2 do
    local y = 1 + row * (h - 1.2) / 2
    pegs[#pegs + 1] = S.box({ w, 0.18, 0.3 }, { 0, y - 0.2, -0.15 }, 0.04)
    for k = 0, 3 do
      local list = (k + row) % 2 == 0 and giltLengths or lengths
      list[#list + 1] = S.box({ w - rand(0.2, 0.9), 0.22, 0.28 },
                              { rand(-0.3, 0.3), y + 0.04 + k * 0.01, -0.3 - k * 0.3 }, 0.05)
    end
  end
  return S.prop(t, "MouldingRack", 0, {
    S.part("Rack", S.wood(c.woodDark), S.append(pegs, {
      S.box({ 0.2, h, 0.2 }, { -w / 2 + 0.2, h / 2, -0.1 }, 0.04),
      S.box({ 0.2, h, 0.2 }, { w / 2 - 0.2, h / 2, -0.1 }, 0.04),
    })),
    S.part("Lengths", S.wood(S.mix(c.wood, c.floor, 0.5)), lengths),
    S.part("GiltLengths", gilt(c), giltLengths),
  })
end

-- Mouldings stood on end against the wall, leaning, `count` of them. Parts: "Stack".
function fs.mouldingStack(t)
  local c = pal(t)
  local count = t.count or 7
  local wood, gold = {}, {}
  for i = 1, count do
    local list = i % 3 == 0 and gold or wood
    local h = 6 + (i % 4) * 0.8
    list[#list + 1] = S.box({ 0.26, h, 0.22 },
                            { -1.2 + i * 0.34, h / 2 - 0.1, -0.2 - (i % 2) * 0.2 }, 0.05,
                            { rotation = { -6 - (i % 3) * 2, 0, (i % 2) * 2 - 1 } })
  end
  return S.prop(t, "Mouldings", 0.4, {
    S.part("Wood", S.wood(c.wood), wood),
    S.part("Gilt", gilt(c), gold),
  })
end

-- A mitre saw on its bench block: the back saw in its guide, the dial of angles. Parts: "Block",
-- "Saw" (turning about its local x lifts it), "Dial".
function fs.mitreSaw(t)
  local c = pal(t)
  return S.prop(t, "MitreSaw", 0, {
    S.part("Block", S.wood(c.wood), {
      S.box({ 3.2, 0.5, 1.8 }, { 0, 0.25, 0 }, 0.06),
      S.box({ 3.0, 0.8, 0.25 }, { 0, 0.9, 0.5 }, 0.05),
    }),
    S.part("Dial", S.metal(c.brass, 0.6), {
      S.cylinder(0.7, 0.06, { 0, 0.53, -0.3 }, 0.02, { segments = 40 }) }),
    S.node("Saw", { position = { 0, 1.3, 0.6 }, rotation = { 0, 30, 0 }, children = {
      S.part("Blade", S.metal("#B8BCC0", 0.85), {
        S.box({ 3.6, 0.8, 0.04 }, { 0, 0.1, -0.6 }, 0.01) }),
      S.part("Back", S.metal(c.brass, 0.6), {
        S.box({ 3.6, 0.14, 0.1 }, { 0, 0.52, -0.6 }, 0.02) }),
      S.part("Handle", S.wood(c.accent), {
        S.box({ 0.5, 0.8, 0.2 }, { 1.95, 0.45, -0.6 }, 0.1) }),
    } }),
  })
end

-- A board of sample corners: `count` short mitred corners of different mouldings, each in its
-- own wood or gilt, in rows. size {width, height}. Parts: "Board", "Corners".
function fs.cornerBoard(t)
  local c = pal(t)
  local w, h = S.size(t, { 3.6, 4.4 })
  local colors = { c.gilt, c.wood, c.accent, c.giltDark, "#2A2420", c.cream }
  local children = {
    S.part("Board", S.cloth(c.sage), { S.box({ w, h, 0.14 }, { 0, 0, -0.07 }, 0.05) }),
    S.part("Edge", S.wood(c.woodDark), {
      S.extrude(S.ring(S.rectPoints(w + 0.2, h + 0.2), S.rectPoints(w - 0.1, h - 0.1), 0.02),
                0.2, { 0, 0, -0.1 }, 0.04) }),
  }
  local k = 0
  for row = 0, 2 do
    for col = 0, 1 do
      k = k + 1
      local x, y = -w / 4 + col * w / 2, h / 3 - row * h / 3
      local thick = 0.22 + (k % 3) * 0.06
      local material = (k % 2 == 1) and S.metal(colors[k], 0.7) or S.wood(colors[k])
      children[#children + 1] = S.part("Corner" .. k, material, {
        S.box({ 1.2, thick, 0.16 }, { x + 0.05, y + 0.45, -0.2 }, 0.04),
        S.box({ thick, 1.2, 0.16 }, { x - 0.5, y, -0.2 }, 0.04),
      })
    end
  end
  return S.prop(t, "CornerBoard", 0, children)
end

-- Empty frames of many shapes hung about a wall: `frames` is a list of { x, y, w, h, kind }
-- (kind "gilt", "wood", "oval" or "dark"), in the xy plane facing -z.
function fs.emptyFrames(t)
  local c = pal(t)
  local parts = { gilt = {}, wood = {}, dark = {}, back = {} }
  for _, f in ipairs(t.frames) do
    local x, y, w, h, kind = f[1], f[2], f[3], f[4], f[5]
    local band = math.min(w, h) * 0.14 + 0.08
    local list = kind == "wood" and parts.wood or (kind == "dark" and parts.dark or parts.gilt)
    if kind == "oval" then
      local outer, inner = {}, {}
      for i = 0, 31 do
        local a = 2 * math.pi * i / 32
        outer[#outer + 1] = { w / 2 * math.cos(a), h / 2 * math.sin(a) }
      end
      for i = 31, 0, -1 do
        local a = 2 * math.pi * i / 32
        inner[#inner + 1] = { (w / 2 - band) * math.cos(a), (h / 2 - band) * math.sin(a) }
      end
      list[#list + 1] = S.extrude(S.polygon(outer, 0, { inner }), 0.2, { x, y, -0.12 }, 0.05)
    else
      list[#list + 1] = S.extrude(S.ring(S.rectPoints(w, h), S.rectPoints(w - 2 * band,
                                                                          h - 2 * band), 0.02),
                                  0.2, { x, y, -0.12 }, 0.05)
    end
    parts.back[#parts.back + 1] = S.cylinder(0.04, 0.1, { x, y + h / 2 + 0.1, -0.05 }, 0,
                                             { rotation = { 90, 0, 0 } })
  end
  return S.prop(t, "EmptyFrames", 0, {
    S.part("Gilt", gilt(c), parts.gilt),
    S.part("Wood", S.wood(c.wood), parts.wood),
    S.part("Dark", S.wood("#2E2620"), parts.dark),
    S.part("Nails", S.metal(c.iron, 0.5), parts.back),
  })
end

-- A library ladder leaning on the wall: two rails and `rungs`. height (default 12).
function fs.ladder(t)
  local c = pal(t)
  local h = t.length or 12
  local rungs = {}
  for i = 1, (t.rungs or 9) do
    rungs[i] = S.cylinder(0.08, 1.6, { 0, i * h / 10, 0 }, 0.01, { rotation = { 0, 0, 90 } })
  end
  return S.prop(t, "Ladder", 0.6, {
    S.node("Lean", { rotation = { -12, 0, 0 }, children = {
      S.part("Rails", S.wood(c.wood), {
        S.box({ 0.16, h, 0.26 }, { -0.85, h / 2, 0 }, 0.05),
        S.box({ 0.16, h, 0.26 }, { 0.85, h / 2, 0 }, 0.05),
      }),
      S.part("Rungs", S.wood(S.mix(c.wood, c.floor, 0.4)), rungs),
    } }),
  })
end

-- A frame being put together, lying flat: three sides of gilt moulding mitred at the corners,
-- the fourth beside them, an iron corner clamp on one corner, a glue bottle and a pin hammer.
-- Its origin is on the table top. Parts: "Sides", "Clamp", "Bottle", "Hammer".
function fs.frameInAssembly(t)
  local c = pal(t)
  local w, d = 3.2, 2.4
  return S.prop(t, "FrameInAssembly", 0, {
    S.part("Sides", gilt(c), {
      S.box({ w, 0.2, 0.36 }, { 0, 0.1, -d / 2 }, 0.05),
      S.box({ 0.36, 0.2, d }, { -w / 2, 0.1, 0 }, 0.05),
      S.box({ 0.36, 0.2, d }, { w / 2, 0.1, 0 }, 0.05),
      S.box({ w, 0.2, 0.36 }, { 0.3, 0.1, d / 2 + 0.7 }, 0.05, { rotation = { 0, 8, 0 } }),
    }),
    S.part("Clamp", S.paint(c.iron, 0.5), {
      S.box({ 0.9, 0.3, 0.2 }, { w / 2 - 0.2, 0.35, -d / 2 - 0.3 }, 0.04),
      S.box({ 0.2, 0.3, 0.9 }, { w / 2 + 0.3, 0.35, -d / 2 + 0.2 }, 0.04),
      S.cylinder(0.05, 0.8, { w / 2 + 0.3, 0.35, -d / 2 - 0.5 }, 0.01,
                 { rotation = { 0, 0, 90 } }),
    }),
    S.part("Bottle", S.ceramic(c.cream), {
      S.lathe({ { 0, 0 }, { 0.25, 0 }, { 0.25, 0.6 }, { 0.1, 0.75 }, { 0.05, 0.95 }, { 0, 0.95 } },
              { -w / 2 - 0.9, 0, 0.4 }, 0.02) }),
    S.part("Hammer", S.wood(c.woodDark), {
      S.box({ 1.3, 0.1, 0.12 }, { 0, 0.05, 0.2 }, 0.03, { rotation = { 0, 30, 0 } }) }, {
        children = { S.part("Head", S.metal("#8E9296", 0.7), {
          S.box({ 0.14, 0.16, 0.45 }, { 0.55, 0.08, -0.1 }, 0.03, { rotation = { 0, 30, 0 } })
        }) } }),
  })
end

-- ---- the shop ----------------------------------------------------------------------------------

-- The mat-cutting table: a long board on trestles with a cutting mat, a steel straight edge and
-- offcuts of mount board. size {width, height, depth}. Parts: "Table", "Mat", "Edge", "Offcuts".
function fs.matTable(t)
  local c = pal(t)
  local w, h, d = S.size(t, { 6.4, 4.2, 3.2 })
  local legs = {}
  for _, x in ipairs({ -w / 2 + 0.5, w / 2 - 0.5 }) do
    legs[#legs + 1] = S.box({ 0.25, h - 0.3, 0.25 }, { x, (h - 0.3) / 2, -d / 2 + 0.4 }, 0.05,
                            { rotation = { 8, 0, 0 } })
    legs[#legs + 1] = S.box({ 0.25, h - 0.3, 0.25 }, { x, (h - 0.3) / 2, d / 2 - 0.4 }, 0.05,
                            { rotation = { -8, 0, 0 } })
    legs[#legs + 1] = S.box({ 0.2, 0.2, d - 0.6 }, { x, h * 0.35, 0 }, 0.04)
  end
  local grid = {}
  for i = -5, 5 do
    grid[#grid + 1] = S.box({ 0.02, 0.01, d - 1.0 }, { i * 0.45, h + 0.03, 0 }, 0)
  end
  for j = -2, 2 do
    grid[#grid + 1] = S.box({ w - 1.4, 0.01, 0.02 }, { 0, h + 0.03, j * 0.42 }, 0)
  end
  return S.prop(t, "MatTable", 0, {
    S.part("Table", S.wood(c.wood), S.append(legs, {
      S.box({ w, 0.22, d }, { 0, h - 0.11, 0 }, S.bevel.furniture) })),
    S.part("Mat", S.paint("#3F5E4E", 0.3), { S.box({ w - 1.2, 0.04, d - 0.8 }, { 0, h + 0.02, 0 },
                                                  0.01) }),
    S.part("Grid", S.paint("#8FB0A0", 0.3), grid),
    S.part("Edge", S.metal("#A8ACB0", 0.85), {
      S.box({ w - 1.6, 0.05, 0.22 }, { 0, h + 0.07, -0.7 }, 0.01, { rotation = { 0, 4, 0 } }) }),
    S.part("Offcuts", S.paint(c.cream, 0.25), {
      S.box({ 1.6, 0.04, 1.2 }, { -w / 2 + 1.4, h + 0.08, 0.5 }, 0.01, { rotation = { 0, 15, 0 } }),
      S.box({ 1.0, 0.04, 0.8 }, { -w / 2 + 1.6, h + 0.12, 0.3 }, 0.01, { rotation = { 0, -8, 0 } }),
    }),
    S.part("Burgundy", S.paint(c.accent, 0.3), {
      S.box({ 1.4, 0.04, 1.0 }, { w / 2 - 1.3, h + 0.08, 0.6 }, 0.01, { rotation = { 0, -12, 0 } }),
    }),
  })
end

-- The framer's knife: a brass-ferruled walnut handle and a short angled blade, lying along x.
function fs.knife(t)
  local c = pal(t)
  return S.prop(t, "Knife", 0, {
    S.part("Handle", S.wood(c.woodDark), {
      S.capsule(0.12, 1.3, { -0.4, 0, 0 }, { rotation = { 0, 0, 90 } }) }),
    S.part("Ferrule", S.metal(c.brass, 0.7), {
      S.cylinder(0.13, 0.2, { 0.35, 0, 0 }, 0.02, { rotation = { 0, 0, 90 } }) }),
    S.part("Blade", S.metal("#C8CCD0", 0.9), {
      S.extrude(S.polygon({ { 0.42, -0.12 }, { 1.35, -0.12 }, { 1.0, 0.22 }, { 0.42, 0.22 } },
                          0.01), 0.05, { 0, 0, 0 }, 0.005, { rotation = { 90, 0, 0 } }) }),
  })
end

-- The gilding bench: a low bench with a leather gilder's cushion, books of gold leaf, burnishers
-- in a pot, and the glue pot with its brush standing in it. size {width, height, depth}.
-- Parts: "Bench", "Cushion", "LeafBooks" with "Leaf" (the loose sheet), "Burnishers", "GluePot"
-- with "Brush" (its bristles at the bottom; move it up to lift it out).
function fs.gildingBench(t)
  local c = pal(t)
  local w, h, d = S.size(t, { 6.4, 4.2, 3 })
  local books = {}
  for i = 0, 3 do
    books[#books + 1] = S.box({ 0.8, 0.08, 0.8 }, { 0.4 + i * 0.05, h + 0.05 + i * 0.09, -0.3 },
                              0.02, { rotation = { 0, i * 9, 0 } })
  end
  local legs = {}
  for _, x in ipairs({ -w / 2 + 0.35, w / 2 - 0.35 }) do
    for _, z in ipairs({ -d / 2 + 0.35, d / 2 - 0.35 }) do
      legs[#legs + 1] = S.box({ 0.3, h - 0.2, 0.3 }, { x, (h - 0.2) / 2, z }, 0.05)
    end
  end
  local potX = t.potAt or -w / 2 + 1.2
  return S.prop(t, "GildingBench", 0, {
    S.part("Bench", S.wood(c.wood), S.append(legs, {
      S.box({ w, 0.24, d }, { 0, h - 0.12, 0 }, S.bevel.furniture),
      S.box({ w - 0.7, 0.6, 0.15 }, { 0, h - 0.5, -d / 2 + 0.3 }, 0.04),
      S.box({ w - 0.8, 0.16, d - 0.8 }, { 0, 0.9, 0 }, 0.04),
    })),
    S.part("Cushion", S.paint("#5A3A2A", 0.35), {
      S.box({ 1.8, 0.25, 1.2 }, { 1.9, h + 0.12, 0.1 }, 0.1),
      S.box({ 0.1, 0.5, 1.2 }, { 2.75, h + 0.35, 0.1 }, 0.03),
    }),
    S.part("LeafBooks", S.paint("#B5463A", 0.3), books, { children = {
      S.part("Leaf", S.metal("#E2BE5A", 0.8), {
        S.box({ 0.7, 0.01, 0.7 }, { 1.9, h + 0.27, 0.1 }, 0.002, { rotation = { 0, 20, 0 } }) }),
    } }),
    S.part("Burnishers", S.metal("#B9BDC2", 0.8), {
      S.capsule(0.05, 1.3, { -0.3, h + 0.9, 0.6 }, { rotation = { 8, 0, 6 } }),
      S.capsule(0.05, 1.3, { -0.1, h + 0.9, 0.65 }, { rotation = { -6, 0, -5 } }),
    }, { children = {
      S.part("Jar", S.ceramic(c.sage), {
        S.lathe({ { 0, 0 }, { 0.3, 0 }, { 0.32, 0.6 }, { 0.28, 0.62 }, { 0, 0.5 } },
                { -0.2, h, 0.62 }, 0.02) }),
    } }),
    S.node("GluePot", { position = { potX, h, 0 }, children = {
      S.part("Pot", S.ceramic(c.pot), {
        S.lathe({ { 0, 0 }, { 0.48, 0 }, { 0.55, 0.15 }, { 0.55, 0.85 }, { 0.62, 0.95 },
                  { 0.5, 1.0 }, { 0.45, 0.3 }, { 0, 0.3 } }, nil, 0.02, { segments = 32 }) }),
      S.part("Glue", S.paint("#C89A48", 0.8), {
        S.cylinder(0.47, 0.04, { 0, 0.82, 0 }, 0, { segments = 32 }) }),
    } }),
  })
end

-- The glue brush: a round brush, its handle up, its bristles at its origin. The key stuck to
-- its bristles is the template's (it is taken away alone). Parts: "Handle", "Ferrule",
-- "Bristles".
function fs.brush(t)
  local c = pal(t)
  return S.prop(t, "Brush", 0, {
    S.part("Handle", S.wood(c.accent), { S.capsule(0.07, 1.6, { 0, 1.35, 0 }) }),
    S.part("Ferrule", S.metal(c.brass, 0.7), { S.cylinder(0.11, 0.3, { 0, 0.45, 0 }, 0.02) }),
    S.part("Bristles", S.paint("#5A3E24", 0.3), {
      S.lathe({ { 0, 0 }, { 0.1, 0.02 }, { 0.14, 0.2 }, { 0.12, 0.32 }, { 0, 0.32 } }, nil, 0) }),
  })
end

-- The little brass key of the press's cover: a round bow, a short shank, a small bit, lying in
-- its xy plane along y. Parts: "Key".
function fs.littleKey(t)
  local c = pal(t)
  return S.prop(t, "LittleKey", 0, {
    S.part("Key", S.metal(c.brass, 0.75), {
      S.extrude(S.ring(arc(0, 0, 0.19, 0, 360, 20), arc(0, 0, 0.09, 360, 0, 14)), 0.05,
                { 0, 0.3, 0 }, 0.01),
      S.box({ 0.07, 0.55, 0.05 }, { 0, -0.12, 0 }, 0.01),
      S.box({ 0.16, 0.1, 0.05 }, { 0.09, -0.32, 0 }, 0.01),
      S.box({ 0.12, 0.08, 0.05 }, { 0.07, -0.18, 0 }, 0.01),
    }),
  })
end

-- An easel with a canvas: `motif` "tower" paints the clock tower at night over the roofs. size
-- {width, height} of the canvas; height is the canvas's middle. Parts: "Easel", "Canvas" with
-- "Painting".
function fs.easel(t)
  local c = pal(t)
  local w, h = S.size(t, { 3, 3.8 })
  local mid = t.canvasHeight or 5.4
  local paint = {}
  local night = S.paint("#2C3452", 0.3)
  local roofs, tower, face, lit, moon = {}, {}, {}, {}, {}
  for i = 0, 4 do
    local x = -w / 2 + 0.4 + i * (w - 0.6) / 5
    roofs[#roofs + 1] = S.extrude(S.polygon({ { x - 0.35, 0 }, { x + 0.35, 0 },
                                              { x, 0.5 + (i % 2) * 0.2 } }), 0.02,
                                  { 0, -h / 2 + 0.9, -0.1 })
    roofs[#roofs + 1] = S.box({ 0.7, 0.8, 0.02 }, { x, -h / 2 + 0.5, -0.1 }, 0)
    lit[#lit + 1] = S.box({ 0.14, 0.18, 0.02 }, { x + 0.1, -h / 2 + 0.55, -0.11 }, 0)
  end
  tower[1] = S.box({ 0.55, h * 0.62, 0.02 }, { w * 0.1, -h / 2 + h * 0.31 + 0.1, -0.105 }, 0)
  tower[2] = S.extrude(S.polygon({ { w * 0.1 - 0.4, 0 }, { w * 0.1 + 0.4, 0 }, { w * 0.1, 0.6 } }),
                       0.02, { 0, -h / 2 + h * 0.62 + 0.1, -0.105 })
  face[1] = S.cylinder(0.2, 0.02, { w * 0.1, -h / 2 + h * 0.52, -0.12 }, 0,
                       { rotation = { 90, 0, 0 } })
  moon[1] = S.cylinder(0.22, 0.02, { -w * 0.28, h * 0.3, -0.1 }, 0, { rotation = { 90, 0, 0 } })
  paint[1] = S.part("Sky", night, { S.box({ w - 0.2, h - 0.2, 0.04 }, { 0, 0, -0.08 }, 0) })
  paint[2] = S.part("Roofs", S.paint("#171A28", 0.3), roofs)
  paint[3] = S.part("Tower", S.paint("#3E4462", 0.3), tower)
  paint[4] = S.part("Face", { color = "#F2D98A", unlit = true }, face)
  paint[5] = S.part("Lit", { color = "#F2C46A", unlit = true }, lit)
  paint[6] = S.part("Moon", { color = "#F4EED8", unlit = true }, moon)
  return S.prop(t, "Easel", 0, {
    S.part("Easel", S.wood(c.wood), {
      S.box({ 0.2, mid + h / 2 + 1, 0.2 }, { -w / 2 + 0.3, (mid + h / 2 + 1) / 2, 0 }, 0.04,
            { rotation = { 0, 0, -8 } }),
      S.box({ 0.2, mid + h / 2 + 1, 0.2 }, { w / 2 - 0.3, (mid + h / 2 + 1) / 2, 0 }, 0.04,
            { rotation = { 0, 0, 8 } }),
      S.box({ 0.2, mid + h / 2, 0.2 }, { 0, (mid + h / 2) / 2 - 0.2, 1.0 }, 0.04,
            { rotation = { 14, 0, 0 } }),
      S.box({ w + 0.2, 0.25, 0.5 }, { 0, mid - h / 2 - 0.15, -0.15 }, 0.04),
    }),
    S.node("Canvas", { position = { 0, mid, -0.3 }, children = S.append({
      S.part("Stretcher", S.paint(c.canvas, 0.2), { S.box({ w, h, 0.12 }, nil, 0.03) }),
      S.part("Frame", gilt(c), { S.extrude(S.ring(S.rectPoints(w + 0.3, h + 0.3),
                                                  S.rectPoints(w - 0.2, h - 0.2), 0.02), 0.24,
                                           { 0, 0, -0.05 }, 0.05) }),
    }, paint) }),
  })
end

-- A cash till: a walnut drawer box under a brass body of number keys (blank, round) and a
-- little glass window with its flags, the crank at its side. Parts: "Box", "Body", "Keys",
-- "Flags", "Drawer".
function fs.till(t)
  local c = pal(t)
  local keys = {}
  for row = 0, 2 do
    for col = 0, 4 do
      keys[#keys + 1] = S.cylinder(0.09, 0.12, { -0.6 + col * 0.3, 0.75 + row * 0.22,
                                                 -0.75 + row * 0.18 }, 0.02,
                                   { rotation = { -30, 0, 0 } })
    end
  end
  return S.prop(t, "Till", 0, {
    S.part("Box", S.wood(c.wood), { S.box({ 2.2, 0.6, 1.8 }, { 0, 0.3, 0 }, 0.05) }),
    S.part("Drawer", S.wood(c.woodDark), {
      S.box({ 1.8, 0.36, 0.05 }, { 0, 0.3, -0.92 }, 0.02) }),
    S.part("Body", S.metal(c.gilt, 0.7), {
      S.box({ 2.0, 0.9, 1.3 }, { 0, 1.0, 0.15 }, 0.12, { rotation = { -22, 0, 0 } }),
      S.box({ 1.6, 0.7, 0.7 }, { 0, 1.75, 0.45 }, 0.12),
      S.cylinder(0.06, 0.6, { 1.15, 1.0, 0.2 }, 0.01, { rotation = { 0, 0, 90 } }),
      S.sphere(0.12, { 1.45, 1.0, 0.2 }),
    }),
    S.part("Keys", S.paint(c.cream, 0.5), keys),
    S.part("Flags", S.paint("#F4EED8", 0.6), {
      S.box({ 1.1, 0.36, 0.04 }, { 0, 1.85, 0.08 }, 0.01) }),
  })
end

-- The shop bell on its curled spring, on the wall by the door. Parts: "Spring", "Bell".
function fs.shopBell(t)
  local c = pal(t)
  local coil = {}
  for i = 0, 24 do
    local a = i * math.pi / 4
    coil[#coil + 1] = { 0.12 * math.cos(a), -0.05 * i, -0.3 - 0.12 * math.sin(a) - 0.02 * i }
  end
  return S.prop(t, "ShopBell", 0, {
    S.part("Plate", S.metal(c.gilt, 0.6), {
      S.box({ 0.4, 0.6, 0.08 }, { 0, 0, -0.04 }, 0.03) }),
    S.part("Spring", S.metal(c.iron, 0.6), S.append({
      S.tube({ { 0, 0, -0.05 }, { 0, 0, -0.3 } }, 0.03) }, { S.tube(coil, 0.025) })),
    S.node("Bell", { position = { 0, -1.2, -0.8 }, children = {
      S.part("Dome", S.metal(c.brass, 0.8), {
        S.lathe({ { 0, 0.45 }, { 0.12, 0.44 }, { 0.22, 0.3 }, { 0.3, 0.05 }, { 0.38, -0.02 },
                  { 0, -0.02 } }, { 0, -0.45, 0 }, 0.02) }),
      S.part("Clapper", S.metal(c.iron, 0.5), { S.sphere(0.07, { 0, -0.55, 0 }) }),
    } }),
  })
end

-- The shop's sign for the street: an empty gilt frame on chains, the sky through it. Parts for
-- street.hangingSign's `sign`.
function fs.signFrame(c)
  c = c or fs.palette
  return {
    S.part("Chains", S.metal(c.iron, 0.5), {
      S.cylinder(0.03, 0.5, { -0.7, -0.25, 0 }, 0), S.cylinder(0.03, 0.5, { 0.7, -0.25, 0 }, 0) }),
    S.part("Frame", gilt(c), {
      S.extrude(S.ring(S.rectPoints(2.2, 1.8), S.rectPoints(1.4, 1.0), 0.04), 0.22,
                { 0, -1.4, 0 }, 0.07, { rotation = { 0, 90, 0 } }),
      S.sphere(0.14, { 0, -0.42, 0 }), S.sphere(0.1, { 0, -2.36, 0 }),
    }),
  }
end

return fs
