-- The tomb gallery's props: its sandstone shell and flagged floor, the five glyphs (bird, reed,
-- eye, water, sun) and the lotus that marks where a procession starts, the painted procession
-- with its shadowed end, the sarcophagus with its sliding lid and the seals on its side, and the
-- bronze gate in its stone doorway. The gallery's other exhibits are in tomb_exhibits.lua.
--
--   local tomb = require "kit.props.tomb"
--   tomb.mural { wall = "right", along = -1, height = 4.4, order = { "reed", ... } }
--   tomb.sarcophagus { position = { 6.8, 0, -1 }, turn = 0 }
--
-- Every prop takes `palette` (default tomb.palette) and stands as the kit's props do
-- (kit/shape.lua): on a wall with wall, along, height and offset, or freely with position and
-- turn.
local S = require "kit.shape"
local museum = require "kit.props.museum"
local events = require "kit.events"
local rows = require "kit.puzzles_rows"

local tomb = {}

-- The museum's palette (its furniture's colours) turned to the tomb's: sandstone, lapis, ochre,
-- gold and basalt.
tomb.palette = S.with(museum.palette, {
  wall = "#B89A6C", wallPattern = "#A88B5F", wainscot = "#2A2826", cap = "#8C6E48",
  floor = "#C8A878", floorSeam = "#9C8058", floorBorder = "#3C3936",
  stone = "#D8C49C", stoneDark = "#A88A5E", rope = "#2E4A8A", velvet = "#22386A",
  leather = "#6A3A28", cushion = "#2E4A8A", ivory = "#EDE2C8", spot = { 0.34, 0.28, 0.2 },
  wood = "#6A4A30", woodDark = "#4A3222", trim = "#D8C4A0",
  cream = "#EDE2C8", paper = "#E8DCC0", ink = "#2A2826",
  brass = "#D2A84A", iron = "#3A3836",
  accent = "#2E4A8A", accent2 = "#A4563A",
  cloth = "#2E4A8A", leaf = "#5E7A48", pot = "#A4563A",
  rugInner = "#A4563A", rugOuter = "#2E4A8A", rugMotif = "#D2A84A",
  sky = "#E8C890", skyLow = "#C8A070", sun = "#F4E4B8",
  sandstone = "#B39466", sandDark = "#94774E", lapis = "#2E4A8A", lapisDark = "#22386A",
  ochre = "#A4563A", gold = "#D2A84A", basalt = "#2A2826", basaltLight = "#3C3936",
  plaster = "#E2CFA4", alabaster = "#D9C59C", bronze = "#B08448", turquoise = "#3E8A86",
  shadow = "#3A3128", shadowShape = "#2F2820", glass = "#DCE6E4",
})

local function pal(t)
  return t.palette or tomb.palette
end

-- Points listed clockwise, turned round for the extrusions (counter-clockwise).
local function ccw(points)
  local out = {}
  for i = #points, 1, -1 do
    out[#out + 1] = points[i]
  end
  return out
end

local function scaled(points, k, dx, dy)
  local out = {}
  for i, p in ipairs(points) do
    out[i] = { p[1] * k + (dx or 0), p[2] * k + (dy or 0) }
  end
  return out
end

-- ---- the glyphs ------------------------------------------------------------------------------

-- The five symbols, in the order a seal shows them as it turns (face 1 to 5), and the shapes of
-- each `s` high, standing `d` out of a face toward -z, centred on the origin. They differ in
-- outline, so they read without their colour.
tomb.glyphs = { "bird", "reed", "eye", "water", "sun" }

local bird = ccw({ { -0.48, 0.17 }, { -0.3, 0.24 }, { -0.24, 0.34 }, { -0.1, 0.36 },
                   { -0.02, 0.26 }, { 0.02, 0.14 }, { 0.2, 0.1 }, { 0.48, 0.06 },
                   { 0.47, -0.03 }, { 0.22, -0.08 }, { 0.02, -0.2 }, { -0.16, -0.18 },
                   { -0.24, -0.04 }, { -0.26, 0.12 } })

local glyphShapes = {
  bird = function(s, d)
    local r = 0.05 * s
    return {
      S.extrude(S.polygon(scaled(bird, s), 0.01 * s), d, nil, 0.008),
      S.tube({ { -0.1 * s, -0.17 * s, 0 }, { -0.14 * s, -0.46 * s, 0 } }, r * 0.7),
      S.tube({ { 0.02 * s, -0.17 * s, 0 }, { 0.04 * s, -0.46 * s, 0 } }, r * 0.7),
    }
  end,
  reed = function(s, d)
    local leaf = ccw({ { -0.05, -0.05 }, { -0.12, 0.14 }, { -0.1, 0.34 }, { 0.02, 0.5 },
                       { 0.1, 0.32 }, { 0.1, 0.12 }, { 0.05, -0.05 } })
    local side = ccw({ { 0.02, -0.18 }, { 0.14, -0.06 }, { 0.3, 0.02 }, { 0.2, -0.14 },
                       { 0.05, -0.24 } })
    return {
      S.extrude(S.polygon(scaled(leaf, s), 0.01 * s), d, nil, 0.008),
      S.extrude(S.polygon(scaled(side, s), 0.01 * s), d, nil, 0.008),
      S.tube({ { 0, -0.48 * s, 0 }, { 0.005 * s, -0.2 * s, 0 }, { 0, 0, 0 } }, 0.045 * s,
             { smooth = true }),
    }
  end,
  eye = function(s, d)
    local r = 0.05 * s
    local upper, lower = {}, {}
    for i = 0, 8 do
      local x = -0.42 + 0.84 * i / 8
      local f = 1 - (x / 0.42) ^ 2
      upper[#upper + 1] = { x * s, (0.2 * f + 0.02) * s, 0 }
      lower[#lower + 1] = { x * s, (-0.14 * f + 0.02) * s, 0 }
    end
    return {
      S.tube(upper, r, { smooth = true }),
      S.tube(lower, r, { smooth = true }),
      S.extrude(S.circle(0.11 * s), d, { 0, 0.03 * s, 0 }, 0.008),
      -- The brow above and the tail that falls from the eye's corner.
      S.tube({ { -0.4 * s, 0.36 * s, 0 }, { 0, 0.42 * s, 0 }, { 0.42 * s, 0.34 * s, 0 } }, r * 0.8,
             { smooth = true }),
      S.tube({ { -0.02 * s, -0.12 * s, 0 }, { -0.06 * s, -0.36 * s, 0 },
               { -0.22 * s, -0.44 * s, 0 } }, r * 0.8, { smooth = true }),
    }
  end,
  water = function(s)
    local out = {}
    for row = 0, 2 do
      local points = {}
      local y = (0.26 - row * 0.26) * s
      for i = 0, 8 do
        points[#points + 1] = { (-0.46 + 0.92 * i / 8) * s, y + (i % 2 == 0 and -0.06 or 0.06) * s,
                                0 }
      end
      out[#out + 1] = S.tube(points, 0.045 * s)
    end
    return out
  end,
  sun = function(s, d)
    local out = { S.extrude(S.circle(0.24 * s), d, nil, 0.008) }
    for i = 0, 7 do
      local a = i * 45
      local x, y = S.clockPoint(0.39 * s, a / 360)
      out[#out + 1] = S.box({ 0.07 * s, 0.15 * s, d }, { x, y, 0 }, 0.008,
                            { rotation = { 0, 0, -a } })
    end
    return out
  end,
}

function tomb.glyph(name, s, d)
  local make = glyphShapes[name]
  assert(make, "tomb.glyph: unknown glyph " .. tostring(name))
  return make(s, d or 0.03)
end

-- The lotus: three petals fanned from a cup on a short stem, `s` high. Where a procession sets
-- out, on the mural and on the seals' panel alike.
function tomb.lotus(s, d)
  d = d or 0.03
  local mid = ccw({ { -0.1, -0.05 }, { -0.12, 0.2 }, { 0, 0.48 }, { 0.12, 0.2 }, { 0.1, -0.05 } })
  local left = ccw({ { -0.06, -0.1 }, { -0.3, 0.0 }, { -0.44, 0.3 }, { -0.24, 0.18 },
                     { -0.1, 0.06 } })
  local right = {}
  for i, p in ipairs(left) do
    right[#left + 1 - i] = { -p[1], p[2] }
  end
  return {
    S.extrude(S.polygon(scaled(mid, s), 0.01 * s), d, nil, 0.008),
    S.extrude(S.polygon(scaled(left, s), 0.01 * s), d, nil, 0.008),
    S.extrude(S.polygon(scaled(right, s), 0.01 * s), d, nil, 0.008),
    S.extrude(S.polygon(ccw({ { -0.2 * s, -0.06 * s }, { 0.2 * s, -0.06 * s },
                              { 0.1 * s, -0.18 * s }, { -0.1 * s, -0.18 * s } }), 0.01 * s), d,
              nil, 0.008),
    S.tube({ { 0, -0.18 * s, 0 }, { 0.02 * s, -0.34 * s, 0 }, { 0, -0.5 * s, 0 } }, 0.04 * s,
           { smooth = true }),
  }
end

-- ---- the shell ---------------------------------------------------------------------------------

-- Sandstone walls in courses of blocks, with a basalt dado and a painted band under the ceiling.
function tomb.walls(t)
  t = t or {}
  local c = pal(t)
  local h = t.wallHeight or 19.4
  local joints = {}
  local course = 1.6
  for wall = 1, 2 do
    for row = 0, math.floor((h - 3) / course) do
      local y = 3 + row * course
      if wall == 1 then
        joints[#joints + 1] = S.box({ 0.04, 0.05, 24 }, { 11.99, y, 0 }, 0)
      else
        joints[#joints + 1] = S.box({ 24, 0.05, 0.04 }, { 0, y, -11.99 }, 0)
      end
      local shift = (row % 2) * 1.6
      for k = -4, 4 do
        local a = k * 3.2 + shift
        if y + course < h - 1.2 then
          if wall == 1 then
            joints[#joints + 1] = S.box({ 0.04, course, 0.05 }, { 11.99, y + course / 2, a }, 0)
          else
            joints[#joints + 1] = S.box({ 0.05, course, 0.04 }, { a, y + course / 2, -11.99 }, 0)
          end
        end
      end
    end
  end
  return S.node(t.name or "Walls", { children = {
    S.part("LeftWall", S.paint(c.sandstone, 0.15), {
      S.box({ 0.6, h, 24.6 }, { 12.3, h / 2 - 0.4, 0.3 }, 0.12,
            { subdivide = 0.55, sharp = { "bottom" } }) }),
    S.part("RightWall", S.paint(c.sandstone, 0.15), {
      S.box({ 25.2, h, 0.6 }, { 0, h / 2 - 0.4, -12.3 }, 0.12,
            { subdivide = 0.55, sharp = { "bottom" } }) }),
    S.part("Joints", S.paint(c.sandDark, 0.1), joints),
    S.part("Dado", S.paint(c.basalt, 0.35), {
      S.box({ 0.22, 3.0, 24 }, { 11.9, 1.5, 0 }, 0.05, { sharp = { "back" } }),
      S.box({ 24, 3.0, 0.22 }, { 0, 1.5, -11.9 }, 0.05, { sharp = { "back" } }),
    }),
    S.part("DadoCap", S.metal(c.gold, 0.6), {
      S.box({ 0.3, 0.12, 24 }, { 11.86, 3.02, 0 }, 0.04),
      S.box({ 24, 0.12, 0.3 }, { 0, 3.02, -11.86 }, 0.04),
    }),
    tomb.band { palette = c, wall = "left", height = h - 2.6 },
    tomb.band { palette = c, wall = "right", height = h - 2.6 },
  } })
end

-- A painted band high on a wall: lapis and ochre stripes under a row of rounded tabs. Placed as a
-- wall prop (wall, height); it runs the whole wall.
function tomb.band(t)
  local c = pal(t)
  local tabs, tabsDark = {}, {}
  for i = 0, 29 do
    local list = i % 2 == 0 and tabs or tabsDark
    list[#list + 1] = S.extrude(S.arch(0.5, 0.9, 0.25), 0.06, { -11.6 + i * 0.8, 1.25, -0.05 },
                                0.01)
  end
  return S.prop(S.with(t, { along = 0 }), "Band", 0, {
    S.part("Stripes", S.paint(c.lapis, 0.3), {
      S.box({ 24, 0.3, 0.08 }, { 0, 0.15, -0.04 }, 0.02),
      S.box({ 24, 0.14, 0.08 }, { 0, 0.65, -0.04 }, 0.02),
    }),
    S.part("Ochre", S.paint(c.ochre, 0.3), { S.box({ 24, 0.2, 0.07 }, { 0, 0.42, -0.035 }, 0.02) }),
    S.part("Tabs", S.paint(c.gold, 0.35), tabs),
    S.part("TabsDark", S.paint(c.turquoise, 0.35), tabsDark),
  }, nil, 0.02)
end

-- ---- the procession ----------------------------------------------------------------------------

-- Points turned counter-clockwise whichever way they were listed (a mirrored outline turns).
local function counterClockwise(points)
  local area = 0
  for i, p in ipairs(points) do
    local q = points[i % #points + 1]
    area = area + p[1] * q[2] - q[1] * p[2]
  end
  return area < 0 and ccw(points) or points
end

-- A bearer in profile, walking to the left (or to the right with `facing = 1`): the face, the
-- kilt's point, the leading leg and both feet point the way the bearer goes, and both arms hold
-- a lapis disc with `glyph` up before the face. Feet at y = 0; `k` a scale (1: about 4.7 high
-- with the disc). `dark`: drawn as a shape in the shadow, its disc blank.
local function bearer(name, x, glyph, c, k, facing, dark)
  local s = facing == 1 and -1 or 1
  local z = -0.16 -- in front of the plaster, whose face is 0.1 out from the wall
  local function P(px, py)
    return { x + px * k * s, py * k }
  end
  local function flat(points, depth, dz)
    local pts = {}
    for i, p in ipairs(points) do
      pts[i] = P(p[1], p[2])
    end
    return S.extrude(S.polygon(counterClockwise(pts), 0.015), depth or 0.04,
                     { 0, 0, z - (dz or 0) }, 0.01)
  end
  local function limb(points, r)
    local pts = {}
    for i, p in ipairs(points) do
      local q = P(p[1], p[2])
      pts[i] = { q[1], q[2], z - 0.03 }
    end
    return S.tube(pts, r * k, { smooth = true })
  end
  local function foot(heel, toe)
    return flat({ { heel, 0 }, { toe, 0 }, { toe + 0.06, 0.08 }, { heel - 0.02, 0.16 } }, 0.05,
                0.02)
  end
  local shade = S.paint(c.shadowShape, 0.2)
  local skin = dark and shade or S.paint(c.ochre, 0.3)
  local kiltM = dark and shade or S.paint(c.alabaster, 0.3)
  local wigM = dark and shade or S.paint(c.basalt, 0.3)
  local body = {
    flat({ { -0.32, 2.62 }, { 0.3, 2.62 }, { 0.16, 1.72 }, { -0.14, 1.72 } }),
    -- The head in profile: the nose and chin lead.
    flat({ { 0.2, 3.0 }, { 0.05, 3.28 }, { -0.18, 3.2 }, { -0.24, 3.06 }, { -0.34, 2.96 },
           { -0.24, 2.9 }, { -0.26, 2.82 }, { -0.16, 2.7 }, { -0.02, 2.68 }, { -0.06, 2.58 },
           { 0.12, 2.58 } }),
    -- A stride: the leading leg reaches ahead, the other pushes off behind.
    limb({ { -0.08, 1.08 }, { -0.3, 0.56 }, { -0.46, 0.12 } }, 0.1),
    limb({ { 0.08, 1.08 }, { 0.2, 0.56 }, { 0.36, 0.12 } }, 0.1),
    foot(-0.38, -0.82),
    foot(0.44, 0.02),
    -- Both arms forward and up under the disc.
    limb({ { -0.24, 2.52 }, { -0.6, 3.0 }, { -0.58, 3.52 } }, 0.075),
    limb({ { 0.2, 2.52 }, { 0.16, 3.04 }, { -0.04, 3.52 } }, 0.075),
  }
  local discX = P(-0.3, 0)[1]
  local discY = 4.12 * k
  local children = {
    S.part("Body", skin, body),
    S.part("Kilt", kiltM, { flat({ { -0.2, 1.76 }, { 0.2, 1.76 }, { 0.26, 1.0 },
                                   { -0.52, 1.02 } }, 0.05, 0.01) }),
    S.part("Wig", wigM, { flat({ { -0.16, 3.22 }, { 0.02, 3.36 }, { 0.26, 3.24 }, { 0.34, 2.7 },
                                 { 0.12, 2.6 }, { 0.08, 2.92 }, { -0.08, 3.08 } }, 0.06, 0.01) }),
    S.part("Disc", dark and shade or S.paint(c.lapis, 0.35), {
      S.extrude(S.circle(0.72 * k), 0.05, { discX, discY, z - 0.02 }, 0.02) }),
  }
  if not dark then
    children[#children + 1] = S.part("Eye", S.paint(c.cream, 0.3), {
      flat({ { -0.2, 3.06 }, { -0.1, 3.1 }, { -0.04, 3.05 }, { -0.12, 3.01 } }, 0.03, 0.03) })
    children[#children + 1] = S.part("Collar", S.metal(c.gold, 0.6), {
      flat({ { -0.32, 2.66 }, { 0.3, 2.66 }, { 0.24, 2.44 }, { -0.26, 2.44 } }, 0.07, 0.01) })
    children[#children + 1] = S.part("Rim", S.metal(c.gold, 0.6), {
      S.torus(0.72 * k, 0.04 * k, { discX, discY, z - 0.05 }, { rotation = { 90, 0, 0 } }) })
    if glyph then
      children[#children + 1] = S.part("Glyph", S.metal(c.gold, 0.55),
                                       tomb.glyph(glyph, 0.94 * k, 0.03),
                                       { position = { discX, discY, z - 0.07 } })
    end
  end
  return S.node(name, { children = children })
end
tomb.bearer = bearer

-- The painted procession on a wall: five bearers (order, left to right as one faces it) facing
-- and striding to the left, away from the lotus at the right end. `shadowFrom` (an x, default
-- 0.9): what lies right of it is built twice, as "Lit" (hidden) and as "Dark", shapes in the
-- shadow with nothing to read, until the lamps light it. Parts: "Plaster", "Border", "Left",
-- "Lit", "Dark". Size 12.4 by 6.6, hung at `height` (its foot).
tomb.muralSize = { 10.8, 6.6 }
function tomb.mural(t)
  local c = pal(t)
  local w, h = tomb.muralSize[1], tomb.muralSize[2]
  local split = t.shadowFrom or 0.38
  local order = t.order
  assert(order and #order == 5, "tomb.mural: five glyphs in order")
  local xs = { -3.95, -2.1, -0.25, 1.6, 3.4 }
  local lotusX = 4.56
  local k = 0.98
  local foot = 0.75
  local left, lit, dark = {}, {}, {}
  for i = 1, 5 do
    local name = "Bearer" .. i
    if xs[i] < split then
      left[#left + 1] = bearer(name, xs[i], order[i], c, k)
    else
      lit[#lit + 1] = bearer(name, xs[i], order[i], c, k)
      dark[#dark + 1] = bearer(name, xs[i], order[i], c, k, nil, true)
    end
  end
  local function plaster(from, to)
    return S.box({ to - from, h - 0.6, 0.1 }, { (from + to) / 2, h / 2, -0.05 }, 0.03,
                 { sharp = { "back" } })
  end
  local ground = function(from, to) return S.box({ to - from, 0.12, 0.05 },
                                                 { (from + to) / 2, 0.7, -0.12 }, 0.02) end
  -- The lotus on its roundel and the line of footprints that leads from it.
  lit[#lit + 1] = S.part("LotusDisc", S.paint(c.lapis, 0.35), {
    S.extrude(S.circle(0.5), 0.05, { lotusX, 2.1, -0.14 }, 0.02) })
  lit[#lit + 1] = S.part("Lotus", S.metal(c.gold, 0.55), tomb.lotus(0.8, 0.03),
                         { position = { lotusX, 2.1, -0.19 } })
  lit[#lit + 1] = S.part("LotusStem", S.paint(c.leaf, 0.3), {
    S.tube({ { lotusX, 1.5, -0.14 }, { lotusX + 0.05, 1.1, -0.14 }, { lotusX, 0.76, -0.14 } },
           0.06, { smooth = true }) })
  table.insert(lit, 1, S.part("Plaster", S.paint(c.plaster, 0.2), { plaster(split, w / 2 - 0.3) }))
  table.insert(lit, 2, S.part("Ground", S.paint(c.ochre, 0.3), { ground(split, w / 2 - 0.3) }))
  table.insert(dark, 1, S.part("Plaster", S.paint(c.shadow, 0.15),
                               { plaster(split, w / 2 - 0.3) }))
  -- The shadow's edge: a few strips from the plaster's colour to the dark, standing a hair out.
  for i = 1, 3 do
    local from = split + (i - 1) * 0.22
    dark[#dark + 1] = S.part("Edge" .. i, S.paint(S.mix(c.plaster, c.shadow, i / 4), 0.15), {
      S.box({ 0.22, h - 0.6, 0.02 }, { from + 0.11, h / 2, -0.11 }, 0) })
  end
  dark[#dark + 1] = S.part("LotusDisc", S.paint(c.shadowShape, 0.2), {
    S.extrude(S.circle(0.5), 0.05, { lotusX, 2.1, -0.14 }, 0.02) })
  table.insert(left, 1, S.part("Plaster", S.paint(c.plaster, 0.2),
                               { plaster(-w / 2 + 0.3, split) }))
  table.insert(left, 2, S.part("Ground", S.paint(c.ochre, 0.3), { ground(-w / 2 + 0.3, split) }))
  for _, list in ipairs({ left, lit, dark }) do
    for _, child in ipairs(list) do
      child.position = child.position or { 0, 0, 0 }
      child.position = { child.position[1], child.position[2] + foot, child.position[3] }
    end
  end
  local frame = {
    S.box({ w, 0.32, 0.2 }, { 0, h - 0.16, -0.1 }, 0.05),
    S.box({ w, 0.32, 0.2 }, { 0, 0.16, -0.1 }, 0.05),
    S.box({ 0.32, h, 0.2 }, { -w / 2 + 0.16, h / 2, -0.1 }, 0.05),
    S.box({ 0.32, h, 0.2 }, { w / 2 - 0.16, h / 2, -0.1 }, 0.05),
  }
  return S.prop(t, "Mural", 0.2, {
    S.part("Border", S.paint(c.lapis, 0.3), frame),
    S.part("Fillet", S.metal(c.gold, 0.6), {
      S.box({ w - 0.6, 0.06, 0.06 }, { 0, h - 0.34, -0.2 }, 0.02),
      S.box({ w - 0.6, 0.06, 0.06 }, { 0, 0.34, -0.2 }, 0.02),
    }),
    S.node("Left", { children = left }),
    S.node("Lit", { active = false, children = lit }),
    S.node("Dark", { children = dark }),
  })
end

-- Where a zoom's camera stands before a face `width` by `height`: far enough back that the
-- whole face shows on the tallest phone the game is played on (9:21), where a view at the same
-- height is narrowest; the kit's views are fitted to 9:16.
function tomb.zoomView(width, height)
  return rows.zoomView(width * 21 / 16, height)
end

-- ---- the seals ---------------------------------------------------------------------------------

-- One seal: a lapis drum of five faces, each with a gold glyph, rolled about an axis that runs
-- along the panel; face `start` toward the viewer. Its first child is the stone window it turns
-- behind, its second the drum the piece turns (about the drum's own z, a fifth a touch).
-- Face k sits -(k - 1) fifths round the axis, so that after k - 1 turns it faces front.
tomb.seal = { radius = 0.64, length = 0.9, pitch = 1.22, shift = 0.55 }
function tomb.sealDrum(c, start)
  local R, L = tomb.seal.radius, tomb.seal.length
  local apothem = R * math.cos(math.pi / 5)
  local pentagon = {}
  for i = 0, 4 do
    local a = 2 * math.pi * i / 5
    pentagon[#pentagon + 1] = { R * math.cos(a + math.pi / 5), R * math.sin(a + math.pi / 5) }
  end
  -- Rotate the pentagon so that a face (not a corner) lies on +x.
  local faces = {}
  for k, g in ipairs(tomb.glyphs) do
    faces[k] = { name = "Face" .. k, rotation = { 0, 0, -(k - 1) * 72 }, children = {
      { name = "Glyph", position = { apothem + 0.005, 0, 0 }, rotation = { 0, -90, 0 },
        components = { S.merge(S.mesh(S.metal(c.gold, 0.55), tomb.glyph(g, 0.58, 0.03)),
                               { bake = false }) } },
    } }
  end
  local function moving(material, shapes)
    return S.merge(S.mesh(material, shapes), { bake = false })
  end
  return {
    name = "Drum", rotation = { 0, 90, (start - 1) * 72 },
    components = { moving(S.paint(c.lapis, 0.45), {
      S.extrude(S.polygon(pentagon, 0.03), L, nil, 0.03),
    }) },
    children = S.append({
      { name = "Caps", components = { moving(S.metal(c.gold, 0.6), {
        S.cylinder(R * 0.55, 0.06, { 0, 0, -L / 2 - 0.03 }, 0.02, { rotation = { 90, 0, 0 } }),
        S.cylinder(R * 0.55, 0.06, { 0, 0, L / 2 + 0.03 }, 0.02, { rotation = { 90, 0, 0 } }),
      }) } },
    }, faces),
  }
end

-- ---- the sarcophagus ---------------------------------------------------------------------------

-- A stone sarcophagus on a stepped plinth, long along z, its front (the side that shows the
-- seals) toward -x as placed with turn 0 is toward -z; size {length, height of the box}. Parts:
-- "Plinth", "Chest", "Lid" (moved away to open it), "Inner" (the painted coffin inside), "Bands".
-- `sideAt` is where the side's face lies (local z of the face toward -z).
tomb.sarcophagusSize = { 8.6, 3.4, 3.8 }
function tomb.sarcophagus(t)
  local c = pal(t)
  local L, H, W = tomb.sarcophagusSize[1], tomb.sarcophagusSize[2], tomb.sarcophagusSize[3]
  local base = 1.0
  local top = base + H
  local stone = S.paint(c.basaltLight, 0.45)
  local lidShapes = {
    S.box({ L + 0.3, 0.5, W + 0.3 }, { 0, 0.25, 0 }, 0.12),
    S.box({ L - 0.2, 0.5, W - 0.6 }, { 0, 0.7, 0 }, 0.2),
  }
  return S.prop(t, "Sarcophagus", 0, {
    S.part("Plinth", S.paint(c.sandDark, 0.3), {
      S.box({ L + 1.4, 0.5, W + 1.4 }, { 0, 0.25, 0 }, 0.1),
      S.box({ L + 0.8, 0.5, W + 0.8 }, { 0, 0.75, 0 }, 0.1),
    }),
    S.part("Chest", stone, {
      S.box({ L, H, W }, { 0, base + H / 2, 0 }, 0.1),
      -- A thin open cavity is drawn by the inner coffin over the chest's top.
    }),
    S.part("Bands", S.metal(c.gold, 0.6), {
      S.box({ L + 0.06, 0.14, W + 0.06 }, { 0, top - 0.3, 0 }, 0.04),
      S.box({ L + 0.06, 0.14, W + 0.06 }, { 0, base + 0.3, 0 }, 0.04),
    }),
    S.part("Well", S.paint(c.basalt, 0.2), {
      S.box({ L - 0.6, 0.06, W - 0.6 }, { 0, top + 0.01, 0 }, 0.02) }),
    S.part("Inner", S.paint(c.lapis, 0.4), {
      S.lathe({ { 0, 0 }, { 1.0, 0 }, { 1.05, 0.12 }, { 0.9, 0.22 }, { 0, 0.22 } },
              { 0, top, 0 }, 0.02, { scale = { 3.4, 1, 1.2 } }),
    }),
    S.part("InnerFace", S.metal(c.gold, 0.6), {
      S.ellipsoid({ 0.5, 0.2, 0.42 }, { 2.9, top + 0.2, 0 }),
      S.box({ 2.6, 0.06, 0.3 }, { 0.8, top + 0.24, 0 }, 0.03),
      S.box({ 0.12, 0.06, 2.0 }, { -0.6, top + 0.24, 0 }, 0.03),
    }),
    S.part("Lid", stone, lidShapes, { position = { 0, top, 0 }, children = {
      S.part("LidInlay", S.metal(c.gold, 0.55), {
        S.box({ L - 1.2, 0.05, 0.12 }, { 0, 0.97, 0 }, 0.02),
        S.box({ 0.12, 0.05, W - 1.2 }, { -L / 2 + 1.0, 0.97, 0 }, 0.02),
        S.box({ 0.12, 0.05, W - 1.2 }, { L / 2 - 1.0, 0.97, 0 }, 0.02),
      }),
    } }),
  })
end

-- The seals' panel, set in the sarcophagus's side: a basalt plate with a stone window over each
-- seal, the lotus and a small bearer stepping right into the row at its left end. Built facing
-- -z; its width fits five seals.
tomb.sealPanelSize = { 7.6, 1.9 }
function tomb.sealPanel(c)
  local w, h = tomb.sealPanelSize[1], tomb.sealPanelSize[2]
  local P = tomb.seal.pitch
  local holes = {}
  for i = 1, 5 do
    local x = (i - 3) * P + tomb.seal.shift
    holes[i] = ccw(scaled(S.rectPoints(0.98, 0.82), 1, x, 0))
  end
  local plate = S.polygon(S.rectPoints(w, h), 0.04, holes)
  local lotusX = -w / 2 + 0.62
  return S.node("Panel", { children = {
    S.part("Back", S.paint(c.basalt, 0.3), {
      S.box({ w - 0.1, h - 0.1, 0.3 }, { 0, 0, 0.2 }, 0.04) }),
    S.part("Plate", S.paint(c.basalt, 0.5), { S.extrude(plate, 0.12, { 0, 0, -0.62 }, 0.03) }),
    S.part("Frame", S.metal(c.gold, 0.6), {
      S.extrude(S.ring(S.rectPoints(w + 0.16, h + 0.16), S.rectPoints(w - 0.08, h - 0.08)), 0.1,
                { 0, 0, -0.66 }, 0.02) }),
    S.part("LotusDisc", S.paint(c.lapis, 0.4), {
      S.extrude(S.circle(0.36), 0.04, { lotusX, 0.45, -0.7 }, 0.015) }),
    S.part("Lotus", S.metal(c.gold, 0.55), tomb.lotus(0.56, 0.03),
           { position = { lotusX, 0.47, -0.74 } }),
    -- The small bearer: faces right, into the seals, and steps that way.
    S.node("Walker", { position = { lotusX + 0.1, -0.9, -0.69 }, scale = { 0.3, 0.22, 1 },
                       children = { bearer("Figure", 0, nil, c, 1, 1, false) } }),
  } })
end

-- The seals as a lock: a zoom spot over the panel, its five seals the children of "Dice" in
-- order from the lotus (left to right as one faces them), each a turning piece of stage 19 whose
-- drum rolls a fifth a touch. `answer` and `start` are faces 1..5 (tomb.glyphs); `solved` plays
-- once all five show their answer. Placed as a prop (position and rotation, its face toward -z).
function tomb.seals(t)
  local c = pal(t)
  local w, h = tomb.sealPanelSize[1], tomb.sealPanelSize[2]
  local P = tomb.seal.pitch
  local dice = {}
  for i = 1, 5 do
    local start = t.start[i]
    dice[i] = {
      name = "Seal" .. i, position = { (i - 3) * P + tomb.seal.shift, 0, -0.05 },
      components = {
        { type = "Puzzle_S19_Locker_Puzzle", rotZ = 72, duration = 0.35, curve = "OutBack",
          num = start },
        { type = "BoxCollider", size = { 1.1, 1.0, 0.6 }, center = { 0, 0, -0.45 } },
      },
      children = { { name = "Window" }, tomb.sealDrum(c, start) },
    }
  end
  local camera, target = tomb.zoomView(w, h)
  return events.spot({
    name = t.name or "Seals", position = t.position, rotation = t.rotation,
    size = { w, math.max(S.tap, h), 1.6 }, center = { 0, 0, -0.8 }, hint = t.hint,
    camera = camera, target = target,
    components = { { type = "Puzzle_S19_Locker_Manager",
                     dic_obj = events.own("Dice", "Transform"), dic_num_clear = t.answer,
                     myEvent_clear = events.own("Solved", "MyEventCtrl") } },
    children = { tomb.sealPanel(c), { name = "Dice", children = dice },
                 events.object({ name = "Solved", steps = t.solved }) },
  })
end

-- ---- the gate ----------------------------------------------------------------------------------

-- The way on: a stone doorway with a cavetto cornice round a bronze gate of bars, and a lit
-- passage behind it. `size` {width, height} of the opening. Parts: "Doorway", "Passage",
-- "Leaf" (hinged on the left as one faces it; turn it about y to open), "Lock".
function tomb.gate(t)
  local c = pal(t)
  local w, h = (t.size or {})[1] or 5.2, (t.size or {})[2] or 10.4
  local jamb = 1.1
  local bars = {}
  for i = 1, 6 do
    local x = i * w / 7
    bars[#bars + 1] = S.cylinder(0.07, h - 0.6, { x, h / 2, 0 }, 0)
  end
  local rails = {
    S.box({ w - 0.1, 0.22, 0.16 }, { w / 2, 0.3, 0 }, 0.04),
    S.box({ w - 0.1, 0.22, 0.16 }, { w / 2, h - 0.3, 0 }, 0.04),
    S.box({ w - 0.1, 0.16, 0.14 }, { w / 2, h * 0.55, 0 }, 0.04),
    S.box({ 0.22, h - 0.2, 0.16 }, { 0.11, h / 2, 0 }, 0.04),
    S.box({ 0.22, h - 0.2, 0.16 }, { w - 0.11, h / 2, 0 }, 0.04),
  }
  local finials = {}
  for i = 1, 6 do
    finials[#finials + 1] = S.sphere(0.13, { i * w / 7, h * 0.55 + 0.22, 0 })
  end
  return S.prop(t, "Gate", 0.3, {
    S.part("Doorway", S.paint(c.sandstone, 0.25), {
      S.box({ jamb, h + 0.2, 1.2 }, { -w / 2 - jamb / 2, (h + 0.2) / 2, -0.3 }, 0.08),
      S.box({ jamb, h + 0.2, 1.2 }, { w / 2 + jamb / 2, (h + 0.2) / 2, -0.3 }, 0.08),
      S.box({ w + 2 * jamb + 0.4, 1.2, 1.4 }, { 0, h + 0.8, -0.35 }, 0.08),
    }),
    -- The cavetto: a quarter hollow flaring out under a flat top, run across the doorway.
    S.part("Cornice", S.paint(c.sandDark, 0.25), {
      S.extrude(S.polygon(ccw({ { 0, 0 }, { 0, 1.3 }, { 1.5, 1.3 }, { 1.5, 1.1 }, { 0.9, 0.9 },
                                { 0.5, 0.6 }, { 0.3, 0.25 }, { 0.25, 0 } }), 0.03),
                w + 2 * jamb + 0.6, { 0, h + 1.4, 0.2 }, 0.03, { rotation = { 0, 90, 0 } }),
    }),
    S.part("CorniceBands", S.paint(c.lapis, 0.3), {
      S.box({ w + 2 * jamb + 0.44, 0.2, 1.44 }, { 0, h + 0.55, -0.35 }, 0.04) }),
    S.part("WingedDisc", S.metal(c.gold, 0.6), {
      S.extrude(S.circle(0.36), 0.08, { 0, h + 0.9, -1.08 }, 0.02),
      S.extrude(S.polygon(ccw({ { -2.2, 0.1 }, { -0.4, 0.28 }, { -0.4, -0.12 }, { -1.8, -0.12 } }),
                          0.05), 0.05, { 0, h + 0.9, -1.07 }, 0.01),
      S.extrude(S.polygon({ { 2.2, 0.1 }, { 0.4, 0.28 }, { 0.4, -0.12 }, { 1.8, -0.12 } }, 0.05),
                0.05, { 0, h + 0.9, -1.07 }, 0.01),
    }),
    S.part("Passage", S.paint(c.shadow, 0.1), {
      S.box({ w, h, 0.1 }, { 0, h / 2, 0.32 }, 0),
      S.box({ 0.1, h, 1.0 }, { -w / 2 + 0.05, h / 2, -0.15 }, 0),
      S.box({ 0.1, h, 1.0 }, { w / 2 - 0.05, h / 2, -0.15 }, 0),
    }),
    S.part("Beyond", { color = "#6A5A78", unlit = true, emission = { 0.16, 0.12, 0.2 } }, {
      S.box({ w * 0.5, h * 0.72, 0.05 }, { 0.4, h * 0.36, 0.26 }, 0) }),
    S.part("Crystal", { color = "#9A7AC0", unlit = true, emission = { 0.7, 0.45, 1.1 } }, {
      S.extrude(S.polygon(ccw({ { -0.5, 0 }, { -0.2, 1.6 }, { 0.2, 2.2 }, { 0.45, 0.9 },
                                { 0.3, 0 } })), 0.04, { 0.9, 0.2, 0.22 }, 0) }),
    S.node("Leaf", { position = { -w / 2, 0, -0.4 }, children = {
      S.part("Bars", S.metal(c.bronze, 0.65), S.append(bars, rails, finials)),
      S.part("Lock", S.metal(c.gold, 0.65), {
        S.box({ 0.9, 1.3, 0.3 }, { w - 0.65, h * 0.46, -0.12 }, 0.06),
        S.cylinder(0.1, 0.1, { w - 0.65, h * 0.44, -0.3 }, 0.02, { rotation = { 90, 0, 0 } }),
      }),
      S.part("Keyhole", S.paint(c.basalt, 0.2), {
        S.box({ 0.08, 0.3, 0.04 }, { w - 0.65, h * 0.44 - 0.18, -0.3 }, 0.01) }),
    } }),
  })
end

return tomb
