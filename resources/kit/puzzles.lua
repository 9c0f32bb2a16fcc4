-- What the kit's mechanisms share: where a mechanism hangs on a wall, its materials, the glyphs
-- drawn on keys and dials, and pieces that have to be tapped.
--
-- A mechanism is built in its own frame: its back on the wall at z = 0, its face toward -z, y up.
-- On a wall, `along` runs to the right as one faces the wall (toward the corner on the left wall,
-- away from it on the right one) and `height` is the height of its middle. Mechanisms go inside
-- room.room, which turns their own references into paths (see kit.events).
local P = {}

-- The look's palette for mechanisms (colours as the look gives them).
P.colors = {
  brass = "#DEAA5C", darkBrass = "#8A6A3A", cream = "#F0E0BE", ivory = "#F4DDB2", ink = "#3A271D",
  mahogany = "#6A3026", slate = "#252E37", glass = "#071318", socket = "#2A1C17",
  navy = "#2C3C4E", red = "#A24C42", leaf = "#659058", mustard = "#D29C4E",
}
-- Edge radii: keys 0.035, trim 0.12, furniture 0.07.
P.bevel = { key = 0.035, trim = 0.12, furniture = 0.07 }
-- The wall faces, and the least tap area of the room view (10 % of its 36 units).
P.wallFace = 12
P.roomTap = 3.6

-- The root's position and rotation for t.wall ("left" or "right"), t.along and t.height, standing
-- t.offset (default `gap`) clear of the wall face. Without a wall, t.position and t.rotation.
function P.place(t, gap)
  if not t.wall then
    return t.position or { 0, 0, 0 }, t.rotation or { 0, 0, 0 }
  end
  local out = P.wallFace - (t.offset or gap or 0)
  local along, height = t.along or 0, t.height or 0
  if t.wall == "left" then
    return { out, height, -along }, { 0, 90, 0 }
  elseif t.wall == "right" then
    return { -along, height, -out }, { 0, 180, 0 }
  end
  error("wall must be \"left\" or \"right\", not " .. tostring(t.wall))
end

-- A MeshRenderer of one shape or a list of them, in a material: color, and optional metal
-- (0..1), smooth (0..1), emission, unlit.
function P.mesh(shape, m)
  return {
    type = "MeshRenderer", shape = shape, color = m.color, metalness = m.metal or 0,
    smoothness = m.smooth or 0.3, emission = m.emission, unlit = m.unlit,
  }
end

P.materials = {
  brass = { color = P.colors.brass, metal = 1, smooth = 0.5 },
  -- Large brass faces a shade deeper, so the trim on them stands out.
  plate = { color = "#CC9A52", metal = 0.85, smooth = 0.4 },
  darkBrass = { color = P.colors.darkBrass, metal = 1, smooth = 0.5 },
  wood = { color = P.colors.mahogany, smooth = 0.45 },
  slate = { color = P.colors.slate, smooth = 0.25 },
  glass = { color = P.colors.glass, smooth = 0.9 },
  socket = { color = P.colors.socket, smooth = 0.35 },
  key = { color = P.colors.ivory, smooth = 0.55 },
  darkKey = { color = P.colors.navy, smooth = 0.4 },
}

function P.box(size, at, bevel, more)
  local s = { kind = "box", size = size, position = at, bevel = bevel or 0 }
  for k, v in pairs(more or {}) do
    s[k] = v
  end
  return s
end

-- ---- glyphs -----------------------------------------------------------------------------------
-- Strokes on a glyph one unit tall (y from -0.5 to 0.5, x about -0.3..0.3), drawn as tubes that
-- stand out of a face: digits, * and #. A stroke is a list of points, with smooth = true for a
-- curve through them and loop = true for a closed one. Kept to the kit (a list with named members
-- is not data).

local function ellipse(cx, cy, rx, ry, n)
  local points = { smooth = true, loop = true }
  for i = 0, n - 1 do
    local a = 2 * math.pi * i / n
    points[#points + 1] = { cx + rx * math.sin(a), cy + ry * math.cos(a) }
  end
  return points
end

local function turned(strokes)
  local out = {}
  for i, s in ipairs(strokes) do
    local points = { smooth = s.smooth, loop = s.loop }
    for j, p in ipairs(s) do
      points[j] = { -p[1], -p[2] }
    end
    out[i] = points
  end
  return out
end

local six = {
  { { 0.22, 0.44 }, { 0.02, 0.5 }, { -0.2, 0.36 }, { -0.29, 0.02 }, { -0.25, -0.34 },
    { -0.02, -0.5 }, { 0.2, -0.43 }, { 0.28, -0.22 }, { 0.19, -0.03 }, { -0.02, 0.03 },
    { -0.2, -0.04 }, { -0.28, -0.16 }, smooth = true },
}

local function spokes(cx, cy, r, angles)
  local out = {}
  for _, a in ipairs(angles) do
    local dx, dy = r * math.cos(math.rad(a)), r * math.sin(math.rad(a))
    out[#out + 1] = { { cx - dx, cy - dy }, { cx + dx, cy + dy } }
  end
  return out
end

local glyphs = {
  ["0"] = { ellipse(0, 0, 0.29, 0.5, 12) },
  ["1"] = {
    { { -0.15, 0.3 }, { 0.04, 0.5 }, { 0.04, -0.5 } },
    { { -0.17, -0.5 }, { 0.25, -0.5 } },
  },
  ["2"] = {
    { { -0.26, 0.28 }, { -0.12, 0.45 }, { 0.06, 0.5 }, { 0.22, 0.4 }, { 0.26, 0.2 },
      { 0.12, -0.05 }, { -0.28, -0.48 }, smooth = true },
    { { -0.28, -0.5 }, { 0.3, -0.5 } },
  },
  ["3"] = {
    { { -0.25, 0.36 }, { -0.05, 0.5 }, { 0.18, 0.44 }, { 0.24, 0.25 }, { 0.12, 0.07 },
      { -0.06, 0.03 }, smooth = true },
    { { -0.06, 0.03 }, { 0.16, -0.02 }, { 0.27, -0.2 }, { 0.22, -0.4 }, { 0.0, -0.5 },
      { -0.27, -0.38 }, smooth = true },
  },
  ["4"] = { { { 0.14, -0.5 }, { 0.14, 0.5 }, { -0.3, -0.18 }, { 0.32, -0.18 } } },
  ["5"] = {
    { { 0.26, 0.5 }, { -0.2, 0.5 }, { -0.24, 0.05 } },
    { { -0.24, 0.05 }, { 0.0, 0.12 }, { 0.22, 0.04 }, { 0.28, -0.2 }, { 0.2, -0.42 },
      { -0.02, -0.5 }, { -0.27, -0.4 }, smooth = true },
  },
  ["6"] = six,
  ["7"] = { { { -0.28, 0.5 }, { 0.29, 0.5 }, { -0.06, -0.5 } } },
  ["8"] = {
    ellipse(0, 0.27, 0.21, 0.23, 10),
    ellipse(0, -0.24, 0.26, 0.26, 10),
  },
  ["9"] = turned(six),
  ["*"] = spokes(0, 0.08, 0.28, { 90, 30, 150 }),
  ["#"] = {
    { { -0.07, 0.42 }, { -0.15, -0.42 } }, { { 0.15, 0.42 }, { 0.07, -0.42 } },
    { { -0.3, 0.15 }, { 0.3, 0.15 } }, { { -0.32, -0.15 }, { 0.28, -0.15 } },
  },
}

-- The shapes of a glyph `height` tall in the xy plane at z = 0, its strokes `weight` of the
-- height across; nil for a text without a glyph.
function P.glyph(text, height, weight)
  local strokes = glyphs[text]
  if not strokes then return nil end
  local shapes = {}
  for _, s in ipairs(strokes) do
    local points = {}
    for i, p in ipairs(s) do
      points[i] = { p[1] * height, p[2] * height, 0 }
    end
    shapes[#shapes + 1] = { kind = "tube", points = points, radius = height * (weight or 0.12) / 2,
                            smooth = s.smooth, loop = s.loop, tolerance = height * 0.01 }
  end
  return shapes
end

return P
