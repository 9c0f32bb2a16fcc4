-- Small things for shelves, tables and floors: vases, a teapot and cups, a globe, an hourglass,
-- candles, papers, a stack of books and loose gears. Each stands on y = 0 of its own frame and
-- takes position, rotation (or turn), palette and its colours.
local S = require "kit.shape"
local palettes = require "kit.palettes"

local smalls = {}

local function free(t, name, children, components)
  return S.prop({ name = t.name, position = t.position or { 0, 0, 0 }, rotation = t.rotation,
                  turn = t.turn, scale = t.scale, active = t.active, children = t.children,
                  components = t.components }, name, 0, children, components)
end

-- Vase outlines, one unit high and one wide at their widest.
local vaseProfiles = {
  { { 0, 0 }, { 0.32, 0 }, { 0.5, 0.3 }, { 0.44, 0.62 }, { 0.2, 0.82 }, { 0.26, 1 }, { 0.2, 1 },
    { 0.16, 0.84 }, { 0, 0.84 } },
  { { 0, 0 }, { 0.28, 0 }, { 0.36, 0.1 }, { 0.5, 0.55 }, { 0.34, 0.92 }, { 0.36, 1 },
    { 0.3, 1 }, { 0, 0.96 } },
  { { 0, 0 }, { 0.36, 0 }, { 0.42, 0.5 }, { 0.5, 0.96 }, { 0.46, 1 }, { 0, 0.97 } },
}

-- A turned vase: size (its height, default 1.4), width (default 0.6 of it), shape (1..3), color.
function smalls.vase(t)
  t = t or {}
  local c = t.palette or palettes.study
  local h = t.size or 1.4
  local w = t.width or h * 0.6
  local profile = vaseProfiles[t.shape or 1]
  return free(t, "Vase", {
    S.part("Body", S.ceramic(t.color or c.cream), {
      S.lathe(profile, { 0, 0, 0 }, 0.04, { scale = { w, h, w } }) }),
  })
end

-- A round teapot with a spout, a handle and a knob: size (its height, default 1.1), color.
function smalls.teapot(t)
  t = t or {}
  local c = t.palette or palettes.study
  local h = t.size or 1.1
  local k = h / 1.1
  return free(t, "Teapot", {
    S.part("Body", S.ceramic(t.color or c.cream), {
      S.lathe({ { 0, 0 }, { 0.38, 0 }, { 0.6, 0.28 }, { 0.58, 0.62 }, { 0.32, 0.86 }, { 0, 0.86 } },
              { 0, 0, 0 }, 0.05, { scale = { k, k, k } }),
      S.tube({ { 0.45 * k, 0.32 * k, 0 }, { 0.72 * k, 0.5 * k, 0 }, { 0.86 * k, 0.78 * k, 0 } },
             0.07 * k, { smooth = true }),
      S.tube({ { -0.5 * k, 0.66 * k, 0 }, { -0.82 * k, 0.6 * k, 0 }, { -0.78 * k, 0.3 * k, 0 },
               { -0.5 * k, 0.22 * k, 0 } }, 0.055 * k, { smooth = true }),
      S.sphere(0.1 * k, { 0, 0.94 * k, 0 }),
    }),
  })
end

-- A cup on a saucer: color.
function smalls.cup(t)
  t = t or {}
  local c = t.palette or palettes.study
  return free(t, "Cup", {
    S.part("Cup", S.ceramic(t.color or c.cream), {
      S.cylinder(0.42, 0.06, { 0, 0.03, 0 }, 0.025),
      S.lathe({ { 0, 0.06 }, { 0.18, 0.06 }, { 0.28, 0.34 }, { 0.25, 0.34 }, { 0.16, 0.12 },
                { 0, 0.12 } }, { 0, 0, 0 }, 0.015),
      S.torus(0.09, 0.025, { 0.3, 0.22, 0 }, { rotation = { 90, 0, 0 } }),
    }),
  })
end

-- A globe on a turned stand: size (its height, default 4.2), seaColor, landColor, woodColor,
-- metal.
function smalls.globe(t)
  t = t or {}
  local c = t.palette or palettes.study
  local h = t.size or 4.2
  local k = h / 4.2
  local r = 1.15 * k
  local centre = h - r - 0.15 * k
  local land = {}
  -- Continents as flattened lumps on the sphere, placed by latitude and longitude.
  for _, p in ipairs({ { 30, 20, 0.42 }, { 10, 45, 0.3 }, { -15, 70, 0.34 }, { 45, 150, 0.45 },
                       { 25, 175, 0.3 }, { -30, 200, 0.32 }, { 10, 270, 0.4 },
                       { 55, 300, 0.28 }, { -45, 320, 0.25 } }) do
    local lat, lon, size = math.rad(p[1]), math.rad(p[2]), p[3] * k
    local x = math.cos(lat) * math.cos(lon)
    local y = math.sin(lat)
    local z = math.cos(lat) * math.sin(lon)
    land[#land + 1] = S.ellipsoid({ size, 0.08 * k, size * 0.7 },
                                  { x * (r - 0.03 * k), y * (r - 0.03 * k), z * (r - 0.03 * k) },
                                  { rotation = { 90 - p[1], -p[2] + 90, 0 } })
  end
  return free(t, "Globe", {
    S.part("Stand", S.wood(t.woodColor or c.wood), {
      S.lathe({ { 0, 0 }, { 0.9 * k, 0 }, { 0.95 * k, 0.12 * k }, { 0.3 * k, 0.35 * k },
                { 0.14 * k, 0.6 * k }, { 0.2 * k, 1.2 * k }, { 0.1 * k, 1.5 * k },
                { 0.1 * k, centre - r - 0.1 * k }, { 0, centre - r - 0.1 * k } },
              { 0, 0, 0 }, 0.06),
    }),
    S.node("Ball", {
      position = { 0, centre, 0 },
      rotation = { 0, 0, 23 },
      children = {
        S.part("Sea", S.paint(t.seaColor or c.wainscot, 0.5), { S.sphere(r, { 0, 0, 0 }) }),
        S.part("Land", S.paint(t.landColor or "#CDBB8E", 0.3), land),
      },
    }),
    S.part("Meridian", S.metal(t.metal or c.brass), {
      S.torus(r + 0.12 * k, 0.05 * k, { 0, centre, 0 }, { rotation = { 90, 0, 23 } }),
      S.cylinder(0.08 * k, 0.3 * k, { 0, centre - r - 0.12 * k, 0 }, 0.02),
    }),
  })
end

-- An hourglass: size (its height, default 1.6), glass in two bulbs with sand, turned posts.
function smalls.hourglass(t)
  t = t or {}
  local c = t.palette or palettes.study
  local h = t.size or 1.6
  local k = h / 1.6
  local posts = {
    S.cylinder(0.5 * k, 0.12 * k, { 0, 0.06 * k, 0 }, 0.04),
    S.cylinder(0.5 * k, 0.12 * k, { 0, h - 0.06 * k, 0 }, 0.04),
  }
  for i = 0, 2 do
    local a = math.rad(120 * i + 30)
    posts[#posts + 1] = S.lathe({ { 0, 0 }, { 0.05 * k, 0 }, { 0.07 * k, 0.35 * k },
                                  { 0.05 * k, 0.7 * k }, { 0.07 * k, 1.05 * k },
                                  { 0.05 * k, h - 0.24 * k }, { 0, h - 0.24 * k } },
                                { 0.4 * k * math.cos(a), 0.12 * k, 0.4 * k * math.sin(a) })
  end
  return free(t, "Hourglass", {
    S.part("Frame", S.wood(t.woodColor or c.wood), posts),
    S.part("Sand", S.paint(t.sandColor or c.accent2, 0.2), {
      S.lathe({ { 0, 0.12 * k }, { 0.26 * k, 0.12 * k }, { 0.2 * k, 0.42 * k }, { 0, 0.5 * k } },
              { 0, 0, 0 }),
      S.lathe({ { 0, 1.12 * k }, { 0.16 * k, 1.12 * k }, { 0.06 * k, 0.8 * k }, { 0, 0.78 * k } },
              { 0, 0, 0 }),
    }),
    S.part("Glass", { color = { 0.85, 0.9, 0.92, 0.35 }, blend = 1, smoothness = 0.9,
                      castShadows = false }, {
      S.lathe({ { 0, 0.12 * k }, { 0.3 * k, 0.12 * k }, { 0.3 * k, 0.4 * k },
                { 0.05 * k, 0.8 * k }, { 0.3 * k, 1.2 * k }, { 0.3 * k, h - 0.12 * k },
                { 0, h - 0.12 * k } }, { 0, 0, 0 }, 0.05),
    }),
  })
end

-- A candle in a brass holder: size (the candle's length, default 1), lit (a small flame), color.
function smalls.candle(t)
  t = t or {}
  local c = t.palette or palettes.study
  local h = t.size or 1
  local children = {
    S.part("Holder", S.metal(t.metal or c.brass), {
      S.lathe({ { 0, 0 }, { 0.42, 0 }, { 0.44, 0.05 }, { 0.14, 0.14 }, { 0.12, 0.3 },
                { 0.2, 0.34 }, { 0, 0.34 } }, { 0, 0, 0 }, 0.02),
      S.torus(0.2, 0.03, { 0.47, 0.1, 0 }, { rotation = { 90, 0, 0 } }),
    }),
    S.part("Wax", S.paint(t.color or c.cream, 0.4),
           { S.cylinder(0.12, h, { 0, 0.3 + h / 2, 0 }, 0.03) }),
  }
  if t.lit then
    children[#children + 1] = S.part("Flame", S.glow("#FFD59A", { 4, 2.2, 0.8 }),
                                     { S.ellipsoid({ 0.07, 0.16, 0.07 },
                                                   { 0, 0.3 + h + 0.18, 0 }) })
  end
  return free(t, "Candle", children)
end

-- Loose papers, slightly fanned: count (default 3), size (default {1.7, 2.2}), color.
function smalls.papers(t)
  t = t or {}
  local c = t.palette or palettes.study
  local size = t.size or { 1.7, 2.2 }
  local shapes = {}
  for i = 1, t.count or 3 do
    shapes[#shapes + 1] = S.box({ size[1], 0.02, size[2] }, { 0.05 * i, 0.012 + 0.022 * (i - 1),
                                  -0.04 * i }, 0.008, { rotation = { 0, (i - 2) * 7, 0 } })
  end
  local children = { S.part("Sheets", S.paint(t.color or c.paper, 0.2), shapes) }
  if t.lines ~= false then
    local lines = {}
    local top = 0.012 + 0.022 * ((t.count or 3) - 1) + 0.012
    for row = 0, 5 do
      local w = (row == 5) and size[1] * 0.4 or size[1] * 0.7
      lines[#lines + 1] = S.box({ w, 0.01, 0.06 },
                                { 0.05 * (t.count or 3) - (size[1] * 0.7 - w) / 2, top,
                                  -0.04 * (t.count or 3) + size[2] * 0.3 - row * 0.26 },
                                0.004, { rotation = { 0, ((t.count or 3) - 2) * 7, 0 } })
    end
    children[#children + 1] = S.part("Writing", S.paint(t.inkColor or c.ink, 0.2), lines)
  end
  return free(t, "Papers", children)
end

-- Books lying in a stack, each a little turned, with covers, a spine and cream pages between:
-- count (default 3), seed, colors.
function smalls.bookStack(t)
  t = t or {}
  local c = t.palette or palettes.study
  local rand = S.random(t.seed or 3)
  local colors = t.colors or { c.accent, c.wainscot, c.accent2, c.woodDark, c.leaf }
  local covers, order, pages = {}, {}, {}
  local y = 0
  for i = 1, t.count or 3 do
    local w, th, d = rand(1.5, 2.1), rand(0.26, 0.38), rand(1.1, 1.5)
    local color = colors[(i + (t.seed or 3)) % #colors + 1]
    if not covers[color] then
      covers[color] = {}
      order[#order + 1] = color
    end
    local list = covers[color]
    local turn = { rotation = { 0, rand(-12, 12), 0 } }
    local x, z = rand(-0.1, 0.1), rand(-0.1, 0.1)
    local function at(dx, dy, dz)
      local a = math.rad(turn.rotation[2])
      return { x + dx * math.cos(a) + dz * math.sin(a), y + dy,
               z - dx * math.sin(a) + dz * math.cos(a) }
    end
    list[#list + 1] = S.box({ w, 0.05, d }, at(0, 0.025, 0), 0.02, turn)
    list[#list + 1] = S.box({ w, 0.05, d }, at(0, th - 0.025, 0), 0.02, turn)
    list[#list + 1] = S.box({ 0.1, th, d }, at(-w / 2 + 0.05, th / 2, 0), 0.04, turn)
    pages[#pages + 1] = S.box({ w - 0.12, th - 0.08, d - 0.08 }, at(0.03, th / 2, 0), 0.015, turn)
    y = y + th
  end
  local children = { S.part("Pages", S.paint(c.paper, 0.2), pages) }
  for i, color in ipairs(order) do
    children[#children + 1] = S.part("Books" .. i, S.paint(color, 0.3), covers[color])
  end
  return free(t, "BookStack", children)
end

-- A loose gear lying flat: radius (default 0.5), teeth, metal colour.
function smalls.gear(t)
  t = t or {}
  local c = t.palette or palettes.study
  local r = t.radius or 0.5
  return free(t, "Gear", {
    S.part("Gear", S.metal(t.metal or c.brass), {
      S.extrude(S.gear({ teeth = t.teeth or 10, radius = r, depth = r * 0.18, hole = r * 0.18,
                         spokes = t.spokes or 0, rim = r * 0.18, hub = r * 0.35,
                         spokeWidth = r * 0.16, round = r * 0.03 }),
                r * 0.18, { 0, r * 0.09, 0 }, r * 0.05, { rotation = { 90, 0, 0 } }),
    }),
  })
end

-- Toys and party things, which a child's room and an attic of old toys share.

-- Bunting along a wall: a cord sagging between `from` and `to` (along) at `height`, with painted
-- cloth pennants in turn of `colors`. Parts: "Cord", "Flags" (its parts "Flags1".. by colour,
-- each sways about its local z).
function smalls.bunting(t)
  t = t or {}
  local c = t.palette or palettes.study
  local from, to, y = t.from or -10, t.to or 10, 0
  local sag = t.sag or 0.8
  local colors = t.colors or { c.cloth, c.accent2, c.accent, c.cream }
  local n = t.count or math.floor((to - from) / 1.1)
  local cord, groups = {}, {}
  for i = 0, 20 do
    local f = i / 20
    cord[#cord + 1] = { from + (to - from) * f, y - sag * 4 * f * (1 - f), -0.25 }
  end
  for i = 1, n do
    local f = (i - 0.5) / n
    local x = from + (to - from) * f
    local yy = y - sag * 4 * f * (1 - f)
    local k = (i - 1) % #colors + 1
    groups[k] = groups[k] or {}
    local list = groups[k]
    list[#list + 1] = S.extrude(S.polygon({ { -0.38, 0 }, { 0.38, 0 }, { 0, -0.9 } }, 0.05), 0.04,
                                { x, yy - 0.02, -0.25 }, 0)
  end
  local flags = {}
  for k, list in ipairs(groups) do
    flags[#flags + 1] = S.part("Flags" .. k, S.cloth(colors[k]), list)
  end
  return S.prop(t, "Bunting", 0, {
    S.part("Cord", S.paint(c.cream, 0.3), { S.tube(cord, 0.03, { smooth = true }) }),
    S.node("Flags", { children = flags }),
  }, nil, 0)
end

-- A stack of painted wooden blocks, each with a star or a moon on its faces: count (default 4),
-- size (default 1.1), seed, colors. Parts: "Blocks", "Signs".
function smalls.blocks(t)
  t = t or {}
  local c = t.palette or palettes.study
  local n, s = t.count or 4, t.size or 1.1
  local rand = S.random(t.seed or 2)
  local colors = t.colors or { c.accent, c.cloth, c.accent2, c.rugOuter }
  local groups, signs = {}, {}
  local placed = t.layout or {}
  for i = 1, n do
    local p = placed[i] or { 0, (i - 1) * s, 0, rand(-20, 20) }
    local k = (i - 1) % #colors + 1
    groups[k] = groups[k] or {}
    local at = { p[1], p[2] + s / 2, p[3] }
    groups[k][#groups[k] + 1] = S.box({ s, s, s }, at, 0.1, { rotation = { 0, p[4] or 0, 0 } })
    local a = math.rad(p[4] or 0)
    -- The front face's middle after the block's turn: -z turned by its angle about y.
    local fx, fz = -math.sin(a) * (s / 2 + 0.01), -math.cos(a) * (s / 2 + 0.01)
    local shape = (i % 2 == 0) and S.star(5, s * 0.3, s * 0.13, 0.02)
        or S.polygon({ { 0, 0.32 }, { 0.2, 0.2 }, { 0.26, 0 }, { 0.2, -0.2 }, { 0, -0.32 },
                       { 0.1, -0.18 }, { 0.12, 0 }, { 0.1, 0.18 } }, 0.02)
    signs[#signs + 1] = S.extrude(shape, 0.03, { at[1] + fx, at[2], at[3] + fz }, 0,
                                  { rotation = { 0, p[4] or 0, 0 } })
  end
  local children = {}
  for k, list in ipairs(groups) do
    children[#children + 1] = S.part("Blocks" .. k, S.paint(colors[k], 0.45), list)
  end
  children[#children + 1] = S.part("Signs", S.paint(c.cream, 0.4), signs)
  return free(t, "Blocks", children)
end

return smalls
