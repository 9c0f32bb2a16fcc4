-- The mineral hall's props: its slate shell and strata frieze, the great specimen cabinet whose
-- handle two clamped stones bar, the split geode, the strata wall of cut slabs, the display
-- cases that hold the dice, crystal clusters that glow under the UV lamp in their velvet niche,
-- the drawers of specimens, a meteorite, a miner's lamp and pick, and the items: the geode's
-- little key and the lamp's tube.
--
--   local minerals = require "kit.props.minerals"
--   minerals.cabinet { wall = "left", along = -1 }
--   minerals.strata { wall = "right", along = -4, height = 5, layers = { 4, 2, 5, 3 } }
--
-- Every prop takes `palette` (default minerals.palette) and stands as the kit's props do
-- (kit/shape.lua): on a wall with wall, along, height and offset, or freely with position and
-- turn.
local S = require "kit.shape"
local museum = require "kit.props.museum"
local kitchen = require "kit.props.kitchen"
local marks = require "kit.props.marks"

local minerals = {}

-- The museum's colours, cooled to slate, with the hall's minerals.
minerals.palette = S.with(museum.palette, {
  wall = "#3E4650", wallPattern = "#47515C", wainscot = "#2C323A", cap = "#23272D",
  floor = "#9A9894", floorSeam = "#76746F", floorBorder = "#3E444C",
  stone = "#D6D6D8", stoneDark = "#A8A8AC", spot = { 0.3, 0.29, 0.27 },
  wood = "#4A3828", woodDark = "#33261B", trim = "#C8A84A",
  cream = "#E6E6EE", paper = "#EDE6D2", ink = "#22252A",
  brass = "#C8A84A", iron = "#2E3236", steel = "#767C82",
  accent = "#7A5A9A", accent2 = "#3E8A6A",
  cloth = "#2E5A4C", leaf = "#4E7A4A", pot = "#8E8A82",
  rugInner = "#3E8A6A", rugOuter = "#2C323A", rugMotif = "#C8A84A",
  amethyst = "#7A5A9A", amethystDeep = "#4E3466", quartz = "#E6E6EE", malachite = "#3E8A6A",
  pyrite = "#C8A84A", slate = "#3E4650", velvet = "#15181D", rock = "#6A625A",
  rockDark = "#4A443E", sand = "#C8B894",
})

local function pal(t)
  return t.palette or minerals.palette
end

local glass = { color = { 0.8, 0.9, 0.95, 0.18 }, blend = 1, smoothness = 0.95 }
minerals.glass = glass

-- ---- the shell ------------------------------------------------------------------------------

function minerals.walls(t)
  t = t or {}
  return kitchen.walls(S.with(t, { palette = pal(t) }))
end

-- A frieze of stone courses high along a wall, like a cliff's strata: bands of four tones
-- between two brass fillets, its foot at `height` (default 15.2), from..to along the wall.
-- Parts: "Bands", "Fillets".
function minerals.frieze(t)
  local c = pal(t)
  local from, to = t.from or -12, t.to or 12
  local w, mid = to - from, (from + to) / 2
  local tones = { "#5A6470", "#8A7F72", "#2F343B", "#6E5A4C" }
  local depths = { 0.45, 0.3, 0.55, 0.35 }
  local children, y = {}, 0.1
  for k, tone in ipairs(tones) do
    children[k] = S.part("Band" .. k, S.paint(tone, 0.3), {
      S.box({ w, depths[k], 0.2 + 0.03 * k }, { mid, y + depths[k] / 2, -0.1 - 0.015 * k }, 0.02,
            { sharp = { "back" } }) })
    y = y + depths[k]
  end
  children[#children + 1] = S.part("Fillets", S.metal(c.brass, 0.7), {
    S.box({ w, 0.1, 0.36 }, { mid, 0.05, -0.18 }, 0.02, { sharp = { "back" } }),
    S.box({ w, 0.12, 0.4 }, { mid, y + 0.06, -0.2 }, 0.02, { sharp = { "back" } }),
  })
  return S.prop(S.with(t, { along = 0, height = t.height or 15.2 }), "Frieze", 0, children, nil,
                0)
end

-- A pool of spotlight on the floor or a wall: an ellipse of light laid over it, brightest in
-- the middle and fading out in three rings, `radius` and `strength` (default 2.2, 0.16),
-- facing up (floor = true) or out of a wall (`stretch`: taller than wide).
function minerals.pool(t)
  local r = t.radius or 2.2
  local e = (t.strength or 0.16) / 3
  local tint = t.tint or { 1.0, 0.95, 0.84 }
  local rings = {}
  for k = 1, 3 do
    local rk = r * (1.25 - 0.25 * k)
    local shape
    if t.floor then
      shape = S.cylinder(rk, 0.01, { 0, 0.04 + 0.004 * k, 0 }, 0,
                         { scale = { 1, 1, t.stretch or 1 } })
    else
      shape = S.cylinder(rk, 0.01, { 0, 0, -0.02 - 0.004 * k }, 0,
                         { rotation = { 90, 0, 0 }, scale = { 1, t.stretch or 1.4, 1 } })
    end
    rings[k] = S.part("Light" .. k, S.light({ tint[1] * e, tint[2] * e, tint[3] * e }), { shape })
  end
  return S.prop(t, "Pool", 0, rings, nil, 0)
end

-- ---- rocks and crystals --------------------------------------------------------------------

-- A lump of rock: a few ellipsoids about its middle, `size` across (default 1).
local function lump(size, seed, at)
  local rand = S.random(seed or 1)
  local x, y, z = at and at[1] or 0, at and at[2] or 0, at and at[3] or 0
  local out = { S.ellipsoid({ size * 0.5, size * 0.42, size * 0.45 }, { x, y, z }) }
  for _ = 1, 3 do
    out[#out + 1] = S.ellipsoid({ size * rand(0.22, 0.34), size * rand(0.2, 0.3),
                                  size * rand(0.22, 0.32) },
                                { x + size * rand(-0.3, 0.3), y + size * rand(-0.15, 0.2),
                                  z + size * rand(-0.25, 0.15) })
  end
  return out
end
minerals.lump = lump

-- A crystal point: a six-sided prism with a pointed tip, `length` long from its foot, leaning
-- `lean` degrees from upright toward the side (about z).
local function point(radius, length, at, lean)
  local tip = radius * 1.5
  return S.lathe({ { 0, 0 }, { radius, 0 }, { radius, length - tip }, { 0, length } }, at, 0,
                 { rotation = { 0, 0, lean or 0 }, segments = 6 })
end
minerals.point = point

-- A crystal cluster on its lump of matrix, facing -z: `glow` points that fluoresce under the UV
-- lamp and `dull` ones that do not, fanned out apart so that each is counted at a glance.
-- Parts: "Matrix", "Points" (all points, dull grey), "Glow" (inactive: the glowing points
-- again, lit, shown with the lamp).
function minerals.cluster(t)
  local c = pal(t)
  local g, d = t.glow or 3, t.dull or 2
  local n = g + d
  local order = t.order or {}
  if #order == 0 then
    -- Dull points between glowing ones, so that the glowing ones stand apart.
    for i = 1, n do
      order[i] = (i % 2 == 0 and d > 0 and #order - g < d) and "dull" or "glow"
    end
    local ng = 0
    for i = 1, n do
      if order[i] == "glow" then ng = ng + 1 end
    end
    for i = n, 1, -1 do
      if ng > g and order[i] == "glow" then
        order[i], ng = "dull", ng - 1
      elseif ng < g and order[i] == "dull" then
        order[i], ng = "glow", ng + 1
      end
    end
  end
  local all, lit = {}, {}
  -- The points stand side by side like a palisade, feet apart and tips leaning out a little,
  -- so that no two cross.
  local spread, pitch = t.spread or 34, t.pitch or 0.26
  local r = t.radius or 0.18
  for i = 1, n do
    local f = n == 1 and 0 or (i - 1) / (n - 1) - 0.5
    local a = -spread * f
    local len = (t.length or 1.7) * (0.85 + 0.15 * ((i * 7) % 3) / 2)
    local foot = { f * pitch * (n - 1), 0.3, -0.1 }
    all[#all + 1] = point(r, len, foot, a)
    if order[i] == "glow" then
      lit[#lit + 1] = point(r * 1.08, len * 1.02, { foot[1], foot[2], -0.11 }, a)
    end
  end
  return S.prop(t, "Cluster", 0, {
    S.part("Matrix", S.paint(c.rockDark, 0.2), lump(1.2, t.seed, { 0, 0.2, 0.1 })),
    S.part("Points", S.paint(t.dim or "#6E7078", 0.7), all),
    S.part("Glow", S.glow(t.color or "#7CF0A0", t.emission or { 0.35, 0.9, 0.45 }), lit,
           { active = false }),
  })
end

-- The velvet niche for the clusters, set into a wall: `width`, `height`, a shelf at its foot and
-- a dark hood above it holding the UV tube. Parts: "Box", "Velvet", "Hood", "Tube" (inactive),
-- "Wash" (inactive: the violet light over the velvet), "Clusters" (the children).
function minerals.niche(t)
  local c = pal(t)
  local w, h = t.width or 9.8, t.height or 3.8
  local depth = 1.6
  return S.prop(t, "Niche", 0, {
    S.part("Box", S.wood(c.woodDark), {
      S.box({ w + 0.6, 0.3, depth + 0.2 }, { 0, -0.15, -depth / 2 }, 0.05),
      S.box({ w + 0.6, 0.5, depth + 0.4 }, { 0, h + 0.25, -depth / 2 - 0.1 }, 0.05),
      S.box({ 0.3, h + 0.8, depth + 0.2 }, { -w / 2 - 0.15, h / 2, -depth / 2 }, 0.05),
      S.box({ 0.3, h + 0.8, depth + 0.2 }, { w / 2 + 0.15, h / 2, -depth / 2 }, 0.05),
    }),
    S.part("Velvet", S.cloth(t.velvet or "#2A2E36"), {
      S.box({ w, h, 0.1 }, { 0, h / 2, -0.05 }, 0),
      S.box({ w, 0.05, depth }, { 0, 0.02, -depth / 2 }, 0),
    }),
    S.part("Hood", S.metal(c.iron, 0.5), {
      S.box({ w - 0.4, 0.4, 0.6 }, { 0, h - 0.3, -depth + 0.2 }, 0.06),
    }),
    S.part("Tube", S.glow("#B898FF", { 1.6, 0.9, 3.2 }), {
      S.cylinder(0.1, w - 1, { 0, h - 0.55, -depth + 0.2 }, 0.03, { rotation = { 0, 0, 90 } }),
    }, { active = false }),
    S.part("Wash", S.light({ 0.05, 0.02, 0.12 }), {
      S.box({ w, h - 0.7, 0.01 }, { 0, (h - 0.7) / 2, -0.12 }, 0),
    }, { active = false }),
  })
end

-- The great geode split open, standing on its cut edge with its hollow toward -z, leant back a
-- little: a rough round shell, a pale rind round the cut, and the hollow lined with amethyst
-- points, `size` across (default 3.2). `lip` is where a thing laid in the hollow's foot rests,
-- in the geode's frame. Parts: "Shell", "Rind", "Lining", "Points".
function minerals.geodeLip(size)
  local r = (size or 3.2) / 2
  return { 0, r * 0.42, -r * 0.42 }
end

function minerals.geode(t)
  local c = pal(t)
  local s = t.size or 3.2
  local r = s / 2
  local points = {}
  local rand = S.random(t.seed or 7)
  for _ = 1, 34 do
    local a = rand(0, 2 * math.pi)
    local d = math.sqrt(rand(0.02, 1)) * r * 0.72
    local x, y = math.cos(a) * d, math.sin(a) * d
    -- Each point grows from the lining toward the hollow's middle and out of it.
    local lean = math.deg(math.atan(x, r * 0.9))
    local tip = math.deg(math.atan(-y, r * 0.9))
    points[#points + 1] = S.lathe({ { 0, 0 }, { 0.1, 0 }, { 0.1, 0.2 }, { 0, 0.38 } },
                                  { x, y, 0 }, 0,
                                  { segments = 6, rotation = { -90 - tip * 0.6, lean * 0.6, 0 },
                                    scale = { 1, rand(0.8, 1.5), 1 } })
  end
  return S.prop(t, "Geode", 0, {
    S.node("Half", { position = { 0, r, 0 }, rotation = { -14, 0, 0 }, children = {
      S.part("Shell", S.paint(c.rock, 0.12), {
        S.ellipsoid({ r, r, r * 0.62 }, { 0, 0, r * 0.36 }),
        S.ellipsoid({ r * 0.5, r * 0.4, r * 0.4 }, { r * 0.5, r * 0.45, r * 0.45 }),
        S.ellipsoid({ r * 0.45, r * 0.35, r * 0.4 }, { -r * 0.55, -r * 0.5, r * 0.4 }),
      }),
      S.part("Rind", S.paint("#D9D4CC", 0.4), {
        S.cylinder(r * 0.98, 0.08, { 0, 0, -r * 0.27 }, 0.02, { rotation = { 90, 0, 0 } }) }),
      S.part("Lining", S.paint(c.amethystDeep, 0.5), {
        S.cylinder(r * 0.84, 0.06, { 0, 0, -r * 0.3 }, 0, { rotation = { 90, 0, 0 } }) }),
      S.part("Points", S.paint(c.amethyst, 0.85), points, { position = { 0, 0, -r * 0.32 } }),
    } }),
  })
end

-- ---- the strata wall -----------------------------------------------------------------------

local strataTones = {
  { "#D8CDB0", "plain" }, { "#5A5358", "dots" }, { "#B0744A", "plain" },
  { "#2F3338", "plain" }, { "#E6E0D2", "dots" }, { "#7A5440", "plain" },
}

-- Cut rock slabs side by side in one frame, each with its number of layers (`layers`, left to
-- right), the layers of unequal depth in tones that alternate light and dark, some speckled,
-- with a dark seam between each two. Parts: "Frame", "Slab1".., "Seams".
function minerals.strata(t)
  local c = pal(t)
  local counts = t.layers
  local sw, sh, gap = t.slabWidth or 2.3, t.slabHeight or 5.2, 0.5
  local n = #counts
  local w = n * sw + (n - 1) * gap + 1.0
  local h = sh + 1.0
  local children = {
    S.part("Frame", S.wood(c.woodDark), {
      S.extrude(S.ring(S.rectPoints(w, h), S.rectPoints(w - 0.6, h - 0.6), 0.04), 0.3,
                { 0, h / 2, -0.15 }, 0.04),
      S.box({ w - 0.5, h - 0.5, 0.1 }, { 0, h / 2, -0.05 }, 0),
    }),
  }
  local seams = {}
  local rand = S.random(t.seed or 11)
  for k, count in ipairs(counts) do
    local x = -w / 2 + 0.5 + sw / 2 + (k - 1) * (sw + gap)
    -- Layer depths: uneven, but none thin enough to be missed.
    local weights, total = {}, 0
    for i = 1, count do
      weights[i] = 0.7 + ((i * 5 + k * 3) % 4) * 0.25
      total = total + weights[i]
    end
    local y = 0.5
    local slab = { name = "Slab" .. k, children = {} }
    for i = 1, count do
      local lh = sh * weights[i] / total
      local tone = strataTones[((i + k) % #strataTones) + 1]
      local shape = { S.box({ sw, lh, 0.2 }, { x, y + lh / 2, -0.2 }, 0.02) }
      if tone[2] == "dots" then
        for _ = 1, math.floor(sw * lh * 3) do
          shape[#shape + 1] = S.sphere(0.05, { x + rand(-sw / 2 + 0.1, sw / 2 - 0.1),
                                               y + rand(0.1, lh - 0.1), -0.31 })
        end
      end
      slab.children[i] = S.part("Layer" .. i, S.paint(tone[1], 0.25), shape)
      if i < count then
        seams[#seams + 1] = S.box({ sw + 0.04, 0.07, 0.24 }, { x, y + lh, -0.21 }, 0.01)
      end
      y = y + lh
    end
    children[#children + 1] = slab
  end
  children[#children + 1] = S.part("Seams", S.paint("#16181B", 0.3), seams)
  return S.prop(t, "Strata", 0.3, children)
end

-- ---- display cases ---------------------------------------------------------------------------

-- A display case against a wall: a walnut base (`baseHeight`, the dice panel goes on its front)
-- and a glass box on it whose top is two lids hinged at the back, lifted (turn about x, -100)
-- by the solve. size {width, glassHeight, depth}. Parts: "Base", "Frame", "Sides",
-- "LeftGlass", "RightGlass" (each with "Pane" and "Rim"), "Bed" (the velvet floor; the
-- `inside` children stand on it).
function minerals.case(t)
  local c = pal(t)
  local w, gh, d = S.size(t, { 6.0, 2.2, 2.6 })
  local bh = t.baseHeight or 3.4
  local lid = function(name, x)
    return S.node(name, { position = { x, bh + gh, d / 2 }, children = {
      S.part("Pane", glass, { S.box({ w / 2 - 0.1, 0.04, d - 0.1 }, { 0, 0, -d / 2 }, 0) }),
      S.part("Rim", S.metal(c.brass, 0.75), {
        S.extrude(S.ring(S.rectPoints(w / 2, d), S.rectPoints(w / 2 - 0.16, d - 0.16), 0.02),
                  0.08, { 0, 0, -d / 2 }, 0.01, { rotation = { 90, 0, 0 } }),
      }),
    } })
  end
  local inside = S.node("Bed", { position = { 0, bh + 0.05, 0 }, children = t.inside })
  return S.prop(t, "Case", d / 2, {
    S.part("Base", S.wood(c.wood), {
      S.box({ w, bh - 0.2, d }, { 0, (bh - 0.2) / 2 + 0.2, 0 }, S.bevel.furniture),
      S.box({ w - 0.2, 0.2, d - 0.2 }, { 0, 0.1, 0 }, 0.04),
      S.box({ w + 0.12, 0.16, d + 0.12 }, { 0, bh - 0.08, 0 }, 0.04),
    }),
    S.part("Velvet", S.cloth(t.cloth or c.cloth), {
      S.box({ w - 0.2, 0.05, d - 0.2 }, { 0, bh + 0.02, 0 }, 0) }),
    S.part("Frame", S.metal(c.brass, 0.75), {
      S.box({ 0.1, gh, 0.1 }, { -w / 2 + 0.05, bh + gh / 2, -d / 2 + 0.05 }, 0.02),
      S.box({ 0.1, gh, 0.1 }, { w / 2 - 0.05, bh + gh / 2, -d / 2 + 0.05 }, 0.02),
      S.box({ 0.1, gh, 0.1 }, { 0, bh + gh / 2, -d / 2 + 0.05 }, 0.02),
      S.box({ 0.1, gh, 0.1 }, { -w / 2 + 0.05, bh + gh / 2, d / 2 - 0.05 }, 0.02),
      S.box({ 0.1, gh, 0.1 }, { w / 2 - 0.05, bh + gh / 2, d / 2 - 0.05 }, 0.02),
    }),
    S.part("Sides", glass, {
      S.box({ w - 0.1, gh, 0.03 }, { 0, bh + gh / 2, -d / 2 + 0.05 }, 0),
      S.box({ 0.03, gh, d - 0.1 }, { -w / 2 + 0.05, bh + gh / 2, 0 }, 0),
      S.box({ 0.03, gh, d - 0.1 }, { w / 2 - 0.05, bh + gh / 2, 0 }, 0),
    }),
    lid("LeftGlass", -w / 4),
    lid("RightGlass", w / 4),
    inside,
  })
end

-- The emblems that tie a case to its clamp: "crystal" (a pointed crystal) or "strata" (three
-- bands), on a small brass plate facing -z, `size` high (default 0.6).
function minerals.emblem(t)
  local c = pal(t)
  local s = t.size or 0.6
  local shapes
  if t.kind == "crystal" then
    shapes = { S.extrude(S.polygon({ { 0, s * 0.42 }, { s * 0.2, s * 0.18 }, { s * 0.2, -s * 0.4 },
                                     { -s * 0.2, -s * 0.4 }, { -s * 0.2, s * 0.18 } }, 0.01),
                         0.04, { 0, 0, -0.06 }, 0.01) }
  else
    shapes = {}
    for i = -1, 1 do
      shapes[#shapes + 1] = S.box({ s * 0.8, s * 0.16, 0.04 }, { 0, i * s * 0.27, -0.06 }, 0.01)
    end
  end
  return S.prop(t, "Emblem", 0, {
    S.part("Plate", S.metal(c.brass, 0.7), {
      S.cylinder(s * 0.62, 0.06, { 0, 0, -0.02 }, 0.02, { rotation = { 90, 0, 0 } }) }),
    S.part("Sign", S.paint(c.ink, 0.4), shapes),
  }, nil, 0)
end

-- ---- the great cabinet ---------------------------------------------------------------------

-- The great specimen cabinet: drawers below, two glazed doors above with her drawings behind
-- them, and between the doors the handle's place, with an iron clamp above it and one below,
-- each holding a stone. size {width, height, depth} (default {7.6, 12, 2.4}); `handleY` the
-- handle's height. Parts: "Body", "Drawers", "LeftDoor", "RightDoor" (hinged at the outer
-- edges: turn about y, -/+100), "Drawings" (rolled and flat sheets on the shelf),
-- "TopClamp", "BottomClamp" (each with "Jaw", turned about z to open), "Tray" (the sand tray
-- at the foot) with "TopFallen" and "BottomFallen" (inactive).
-- The stones themselves are the room's objects (they must go inactive); `stoneAt(top)` gives
-- where each sits, in the cabinet's frame.
minerals.cabinetHandleY = 5.6
local stoneX, stoneRise, face = 0.8, 0.66, -1.2
function minerals.stoneAt(top)
  return { stoneX, minerals.cabinetHandleY + (top and stoneRise or -stoneRise), face - 0.5 }
end

-- An iron clamp round a stone on the cabinet's face: a back plate, a fixed arm on the right and
-- a jaw on the left that swings open (turn "Jaw" about z), with the case's emblem beside it.
local function clamp(c, name, top, emblem)
  local at = minerals.stoneAt(top)
  return S.node(name, { position = { at[1], at[2], face }, children = {
    S.part("Bracket", S.metal(c.steel, 0.6), {
      S.box({ 1.5, 1.2, 0.1 }, { 0, 0, -0.05 }, 0.03),
      S.box({ 0.16, 1.1, 0.9 }, { 0.68, 0, -0.5 }, 0.03),
      S.box({ 1.5, 0.14, 0.9 }, { 0, top and 0.62 or -0.62, -0.5 }, 0.03),
    }),
    S.node("Jaw", { position = { -0.68, top and 0.55 or -0.55, -0.5 }, children = {
      S.part("Arm", S.metal(c.steel, 0.6), {
        S.box({ 0.16, 1.1, 0.9 }, { 0, top and -0.55 or 0.55, 0 }, 0.03) }),
    } }),
    minerals.emblem { palette = c, kind = emblem, size = 0.5, position = { -1.4, 0, -0.06 } },
  } })
end

function minerals.cabinet(t)
  local c = pal(t)
  local w, h, d = S.size(t, { 7.6, 12, 2.4 })
  local hy = minerals.cabinetHandleY
  local lower = 3.4
  local dw = w / 2 - 0.25
  local door = function(name, side)
    local hinge = side * (w / 2 - 0.15)
    return S.node(name, { position = { hinge, lower + 0.2, -d / 2 }, children = {
      S.part("Frame", S.wood(c.wood), {
        S.extrude(S.ring(S.rectPoints(dw, h - lower - 1.2), S.rectPoints(dw - 0.5, h - lower - 1.7),
                         0.03), 0.16, { -side * dw / 2, (h - lower - 1.2) / 2, -0.08 }, 0.03),
      }),
      S.part("Pane", glass, { S.box({ dw - 0.5, h - lower - 1.7, 0.03 },
                                    { -side * dw / 2, (h - lower - 1.2) / 2, -0.05 }, 0) }),
      S.part("Pull", S.metal(c.brass, 0.8), {
        S.box({ 0.1, 0.9, 0.12 }, { -side * (dw - 0.25), (h - lower - 1.2) / 2 - 1.5, -0.2 },
              0.03) }),
    } })
  end
  local drawers = {}
  for i = 0, 2 do
    for j = -1, 1, 2 do
      drawers[#drawers + 1] = S.box({ w / 2 - 0.4, 0.9, 0.12 }, { j * w / 4, 0.7 + i * 1.0,
                                                                    -d / 2 - 0.04 }, 0.04)
    end
  end
  local pulls = {}
  for i = 0, 2 do
    for j = -1, 1, 2 do
      pulls[#pulls + 1] = S.box({ 0.6, 0.12, 0.1 }, { j * w / 4, 0.7 + i * 1.0, -d / 2 - 0.14 },
                                0.03)
    end
  end
  -- Rolled drawings and a flat sheet on the shelves behind the glass.
  local rolls = {}
  for i = 0, 3 do
    rolls[#rolls + 1] = S.cylinder(0.24, w - 1.8, { -0.2 + (i % 2) * 0.3, lower + 1.0 + i * 0.5,
                                                   0.1 - i * 0.05 }, 0.03,
                                   { rotation = { 0, 0, 90 } })
  end
  return S.prop(t, "Cabinet", d / 2, {
    S.part("Body", S.wood(c.woodDark), {
      S.box({ w, lower, d }, { 0, lower / 2, 0 }, S.bevel.furniture),
      S.box({ w, h - lower, 0.2 }, { 0, lower + (h - lower) / 2, d / 2 - 0.1 }, 0.04),
      S.box({ 0.3, h - lower, d }, { -w / 2 + 0.15, lower + (h - lower) / 2, 0 }, 0.04),
      S.box({ 0.3, h - lower, d }, { w / 2 - 0.15, lower + (h - lower) / 2, 0 }, 0.04),
      S.box({ w + 0.4, 0.5, d + 0.3 }, { 0, h - 0.25, -0.05 }, 0.06),
      S.box({ w - 0.4, 0.1, d - 0.4 }, { 0, lower + 0.7, 0 }, 0.02),
      S.box({ w - 0.4, 0.1, d - 0.4 }, { 0, lower + 4.0, 0 }, 0.02),
      S.box({ w - 0.4, 0.4, 0.2 }, { 0, hy, -d / 2 - 0.1 }, 0.04),
    }),
    S.part("Back", S.cloth(c.malachite), {
      S.box({ w - 0.6, h - lower - 0.6, 0.05 }, { 0, lower + (h - lower) / 2, d / 2 - 0.23 }, 0),
    }),
    S.part("Drawers", S.wood(c.wood), drawers),
    S.part("Pulls", S.metal(c.brass, 0.8), pulls),
    S.node("Drawings", { children = {
      S.part("Rolls", S.paint(c.paper, 0.3), rolls),
      S.part("Sheet", S.paint(c.paper, 0.3), {
        S.box({ w - 2.2, 0.04, 1.4 }, { 0, lower + 4.1, -0.1 }, 0.01, { rotation = { -20, 0, 0 } }),
      }),
      S.part("Ties", S.paint("#8E2F25", 0.4), {
        S.cylinder(0.26, 0.1, { -1.2, lower + 1.0, 0.1 }, 0, { rotation = { 0, 0, 90 } }),
        S.cylinder(0.26, 0.1, { 1.3, lower + 2.0, 0 }, 0, { rotation = { 0, 0, 90 } }),
      }),
      S.part("Ink", S.paint("#2B3A5C", 0.4), {
        S.torus(0.4, 0.03, { -0.6, lower + 4.2, -0.2 }, { rotation = { 70, 0, 0 } }),
        S.torus(0.22, 0.03, { 0.4, lower + 4.2, -0.2 }, { rotation = { 70, 0, 0 } }),
      }),
    } }),
    door("LeftDoor", -1),
    door("RightDoor", 1),
    clamp(c, "TopClamp", true, "crystal"),
    clamp(c, "BottomClamp", false, "strata"),
    S.node("Tray", { position = { 0, 0, -d / 2 - 0.9 }, children = {
      S.part("Box", S.wood(c.wood), {
        S.extrude(S.ring(S.rectPoints(3.4, 1.4), S.rectPoints(3.1, 1.1), 0.02), 0.4,
                  { 0, 0.2, 0 }, 0.02, { rotation = { 90, 0, 0 } }),
      }),
      S.part("Sand", S.paint(c.sand, 0.1), { S.box({ 3.1, 0.3, 1.1 }, { 0, 0.15, 0 }, 0.02) }),
      S.part("TopFallen", S.paint("#A39A8E", 0.2), lump(0.9, 3, { -0.7, 0.45, 0 }),
             { active = false }),
      S.part("BottomFallen", S.paint("#7E766C", 0.2), lump(0.9, 5, { 0.7, 0.45, 0 }),
             { active = false }),
    } }),
  })
end

-- A stone for the cabinet's clamp, `dark` for the bottom one.
function minerals.stone(t)
  return S.part(t.name or "Stone", S.paint(t.dark and "#7E766C" or "#A39A8E", 0.2),
                lump(t.size or 1.05, t.seed or 3))
end

-- ---- the front's furniture -------------------------------------------------------------------

-- The drawers of specimens: a low chest of shallow drawers on a wall, one with a brass lock
-- plate. size {width, height, depth} (default {5, 4.2, 2.2}). Parts: "Body", "Fronts",
-- "Drawer" (the locked one, top right: it slides out along -z, with the `inDrawer` children).
function minerals.drawers(t)
  local c = pal(t)
  local w, h, d = S.size(t, { 5, 4.2, 2.2 })
  local rows, cols = 5, 2
  local fronts, pulls = {}, {}
  local dh = (h - 0.6) / rows
  local dwid = (w - 0.3) / cols
  for i = 0, rows - 1 do
    for j = 0, cols - 1 do
      if not (i == rows - 1 and j == cols - 1) then
        local x, y = -w / 2 + 0.15 + dwid * (j + 0.5), 0.3 + dh * (i + 0.5)
        fronts[#fronts + 1] = S.box({ dwid - 0.1, dh - 0.1, 0.1 }, { x, y, -d / 2 - 0.03 }, 0.03)
        pulls[#pulls + 1] = S.box({ 0.5, 0.1, 0.1 }, { x, y, -d / 2 - 0.12 }, 0.03)
        pulls[#pulls + 1] = S.box({ 0.5, 0.22, 0.03 }, { x, y + 0.22, -d / 2 - 0.1 }, 0.01)
      end
    end
  end
  local tx, ty = -w / 2 + 0.15 + dwid * 1.5, 0.3 + dh * (rows - 0.5)
  return S.prop(t, "Drawers", d / 2, {
    S.part("Body", S.wood(c.woodDark), {
      S.box({ w, h, d }, { 0, h / 2, 0 }, S.bevel.furniture),
      S.box({ w + 0.2, 0.2, d + 0.2 }, { 0, h + 0.1, 0 }, 0.05),
    }),
    S.part("Fronts", S.wood(c.wood), fronts),
    S.part("Pulls", S.metal(c.brass, 0.8), pulls),
    S.node("Drawer", { position = { tx, ty, 0 }, children = S.append({
      S.part("Front", S.wood(c.wood), {
        S.box({ dwid - 0.1, dh - 0.1, 0.1 }, { 0, 0, -d / 2 - 0.03 }, 0.03),
        S.box({ dwid - 0.3, dh - 0.3, d - 0.3 }, { 0, -0.05, 0.1 }, 0.02),
      }),
      S.part("Plate", S.metal(c.brass, 0.8), {
        S.cylinder(0.2, 0.05, { 0, 0, -d / 2 - 0.1 }, 0.01, { rotation = { 90, 0, 0 } }) }),
      S.part("Keyhole", S.paint(c.ink, 0.3), {
        S.box({ 0.06, 0.16, 0.03 }, { 0, -0.03, -d / 2 - 0.13 }, 0.01),
        S.cylinder(0.05, 0.03, { 0, 0.04, -d / 2 - 0.13 }, 0, { rotation = { 90, 0, 0 } }) }),
    }, t.inDrawer or {}) }),
  })
end

-- The UV tube (item and its model): a violet glass tube with two metal caps, `size` long.
function minerals.tube(t)
  local c = pal(t)
  local l = t.size or 1.4
  return S.prop(t, "Tube", 0, {
    S.part("Glass", S.glow("#9A7AE0", { 0.3, 0.15, 0.6 }), {
      S.cylinder(0.09, l - 0.2, { 0, 0, 0 }, 0.03, { rotation = { 0, 0, 90 } }) }),
    S.part("Caps", S.metal(c.steel, 0.8), {
      S.cylinder(0.11, 0.16, { -l / 2 + 0.08, 0, 0 }, 0.02, { rotation = { 0, 0, 90 } }),
      S.cylinder(0.11, 0.16, { l / 2 - 0.08, 0, 0 }, 0.02, { rotation = { 0, 0, 90 } }),
      S.cylinder(0.015, 0.3, { -l / 2 - 0.05, 0.04, 0 }, 0, { rotation = { 0, 0, 90 } }),
      S.cylinder(0.015, 0.3, { l / 2 + 0.05, 0.04, 0 }, 0, { rotation = { 0, 0, 90 } }),
    }),
  })
end

-- The geode's little brass key, lying flat, `size` long (default 0.9).
function minerals.key(t)
  local c = pal(t)
  local s = t.size or 0.9
  return S.prop(t, "Key", 0, {
    S.part("Brass", S.metal(c.brass, 0.85), {
      S.torus(s * 0.17, s * 0.05, { -s * 0.32, 0, 0 }, { rotation = { 90, 0, 0 } }),
      S.cylinder(s * 0.045, s * 0.6, { s * 0.05, 0, 0 }, 0, { rotation = { 0, 0, 90 } }),
      S.box({ s * 0.06, s * 0.16, s * 0.05 }, { s * 0.3, -s * 0.07, 0 }, 0.01),
      S.box({ s * 0.06, s * 0.11, s * 0.05 }, { s * 0.2, -s * 0.05, 0 }, 0.01),
    }),
  })
end

-- A meteorite: a dark pitted iron lump on a small stand, `size` across.
function minerals.meteorite(t)
  local c = pal(t)
  local s = t.size or 1.6
  local pits = {}
  local rand = S.random(t.seed or 9)
  for _ = 1, 9 do
    local a, b = rand(0, 2 * math.pi), rand(-0.6, 0.6)
    pits[#pits + 1] = S.sphere(s * 0.08, { math.cos(a) * s * 0.46, s * 0.5 + b * s * 0.35,
                                           math.sin(a) * s * 0.4 })
  end
  return S.prop(t, "Meteorite", 0, {
    S.part("Iron", S.metal("#7A726A", 0.45), lump(s, t.seed or 9, { 0, s * 0.5, 0 })),
    S.part("Pits", S.paint("#231F1C", 0.2), pits),
    S.part("Stand", S.metal(c.brass, 0.7), {
      S.cylinder(s * 0.4, 0.1, { 0, 0.05, 0 }, 0.02) }),
  })
end

-- A miner's lamp: a brass bottle with a glass chimney and a hook, hanging from `height`.
-- Parts: "Lamp" (swings), "Flame".
function minerals.minersLamp(t)
  local c = pal(t)
  return S.prop(t, "MinersLamp", 0.3, {
    S.part("Hook", S.metal(c.iron, 0.5), {
      S.box({ 0.1, 0.1, 0.6 }, { 0, 0, 0.05 }, 0.02),
      S.torus(0.1, 0.03, { 0, -0.1, -0.25 }, { rotation = { 0, 90, 0 } }),
    }),
    S.node("Lamp", { position = { 0, -0.2, -0.25 }, children = {
      S.part("Body", S.metal(c.brass, 0.75), {
        S.torus(0.18, 0.03, { 0, -0.2, 0 }, { rotation = { 0, 90, 0 } }),
        S.cylinder(0.04, 0.3, { 0, -0.45, 0 }, 0),
        S.lathe({ { 0, 0 }, { 0.32, 0 }, { 0.34, 0.5 }, { 0.22, 0.6 }, { 0, 0.62 } },
                { 0, -2.0, 0 }, 0.02),
        S.lathe({ { 0, 0 }, { 0.3, 0 }, { 0.2, 0.15 }, { 0, 0.2 } }, { 0, -0.8, 0 }, 0.02),
      }),
      S.part("Chimney", glass, { S.cylinder(0.22, 0.6, { 0, -1.2, 0 }, 0.02) }),
      S.part("Flame", S.glow("#FFC46A", { 2.0, 1.3, 0.5 }), {
        S.ellipsoid({ 0.07, 0.14, 0.07 }, { 0, -1.25, 0 }) }),
    } }),
  })
end

-- A miner's pick hung on two pegs on a wall, head up.
function minerals.pick(t)
  local c = pal(t)
  return S.prop(t, "Pick", 0.2, {
    S.part("Haft", S.wood("#8A6A48"), { S.cylinder(0.09, 3.0, { 0, 1.5, -0.15 }, 0.03) }),
    S.part("Head", S.metal(c.iron, 0.45), {
      S.lathe({ { 0, 0 }, { 0.14, 0 }, { 0.09, 0.9 }, { 0, 1.2 } }, { 0, 3.0, -0.15 }, 0,
              { rotation = { 0, 0, -80 } }),
      S.lathe({ { 0, 0 }, { 0.14, 0 }, { 0.1, 0.7 }, { 0, 0.8 } }, { 0, 3.0, -0.15 }, 0,
              { rotation = { 0, 0, 80 } }),
      S.box({ 0.3, 0.35, 0.3 }, { 0, 3.0, -0.15 }, 0.04),
    }),
    S.part("Pegs", S.wood(c.woodDark), {
      S.cylinder(0.06, 0.3, { -0.3, 2.2, -0.1 }, 0, { rotation = { 90, 0, 0 } }),
      S.cylinder(0.06, 0.3, { 0.3, 2.2, -0.1 }, 0, { rotation = { 90, 0, 0 } }),
    }),
  })
end

-- Her visitor's ticket with her mark, lying flat.
function minerals.ticket(t)
  local c = pal(t)
  return S.prop(t, "Ticket", 0, {
    S.part("Card", S.paint("#E8D9A8", 0.3), { S.box({ 0.9, 0.02, 0.45 }, { 0, 0.01, 0 }, 0.005) }),
    S.part("Stripe", S.paint(c.amethyst, 0.3), {
      S.box({ 0.14, 0.025, 0.45 }, { -0.3, 0.012, 0 }, 0.003) }),
    marks.makersMark { position = { 0.18, 0.03, 0 }, rotation = { 90, 0, 0 }, size = 0.24,
                       palette = c, engraved = true },
  })
end

-- ---- the hall's wares ------------------------------------------------------------------------

-- A great quartz point standing on its own foot of matrix, `size` tall (default 5), with two
-- smaller points beside it.
function minerals.quartzColumn(t)
  local c = pal(t)
  local h = t.size or 5
  local r = h * 0.13
  return S.prop(t, "Quartz", 0, {
    S.part("Matrix", S.paint(c.rockDark, 0.2), lump(h * 0.36, 4, { 0, h * 0.05, 0 })),
    S.part("Points", S.paint(t.color or c.quartz, 0.9), {
      point(r, h, { 0, h * 0.05, 0 }, 4),
      point(r * 0.55, h * 0.5, { r * 1.2, h * 0.05, -r * 0.3 }, -22),
      point(r * 0.45, h * 0.38, { -r * 1.1, h * 0.05, -r * 0.2 }, 28),
    }),
  })
end

-- A polished agate slice on a brass easel, its rings toward -z, `size` across (default 1.8).
function minerals.agate(t)
  local c = pal(t)
  local r = (t.size or 1.8) / 2
  local rings = { "#6A3E5E", "#D8D0E4", "#8A5A8E", "#EDE8F0", "#4E3466", "#B8A4C8" }
  local parts = {}
  for k, color in ipairs(rings) do
    local rk = r * (1 - (k - 1) * 0.15)
    parts[k] = S.part("Ring" .. k, S.paint(color, 0.8), {
      S.cylinder(rk, 0.06 + k * 0.01, { 0, r + 0.35, 0 }, 0.02,
                 { rotation = { 90, 0, 0 }, scale = { 1, 0.82, 1 }, segments = 9 + k }) })
  end
  parts[#parts + 1] = S.part("Easel", S.metal(c.brass, 0.7), {
    S.box({ 0.1, r * 2 + 0.4, 0.1 }, { -r * 0.5, r + 0.2, 0.3 }, 0.02,
          { rotation = { -12, 0, 8 } }),
    S.box({ 0.1, r * 2 + 0.4, 0.1 }, { r * 0.5, r + 0.2, 0.3 }, 0.02,
          { rotation = { -12, 0, -8 } }),
    S.box({ r * 1.6, 0.1, 0.3 }, { 0, 0.4, -0.05 }, 0.02),
  })
  return S.prop(t, "Agate", 0, parts)
end

-- A chart of crystal forms in a frame: six outlines (cube, prism, point, plate, octahedron,
-- twin) drawn on a pale board. size {width, height} (default {4.4, 3.2}).
function minerals.chart(t)
  local c = pal(t)
  local w, h = S.size(t, { 4.4, 3.2, 0 })
  local ink = {}
  local forms = {
    { { -0.3, -0.3 }, { 0.3, -0.3 }, { 0.3, 0.3 }, { -0.3, 0.3 } },
    { { -0.2, -0.4 }, { 0.2, -0.4 }, { 0.2, 0.2 }, { 0, 0.45 }, { -0.2, 0.2 } },
    { { 0, -0.45 }, { 0.3, 0 }, { 0, 0.45 }, { -0.3, 0 } },
    { { -0.4, -0.12 }, { 0.4, -0.12 }, { 0.25, 0.14 }, { -0.25, 0.14 } },
    { { 0, -0.42 }, { 0.35, -0.1 }, { 0.22, 0.4 }, { -0.22, 0.4 }, { -0.35, -0.1 } },
    { { -0.3, -0.4 }, { 0.3, -0.4 }, { 0.1, 0.4 }, { 0, 0.1 }, { -0.1, 0.4 } },
  }
  for k, f in ipairs(forms) do
    local col, row = (k - 1) % 3, math.floor((k - 1) / 3)
    local x, y = (col - 1) * w * 0.3, h * 0.5 + (0.5 - row) * h * 0.42
    local inner = {}
    for i, p in ipairs(f) do
      inner[i] = { p[1] * 0.8, p[2] * 0.8 }
    end
    ink[#ink + 1] = S.extrude(S.ring(f, inner, 0.01), 0.03, { x, y, -0.12 }, 0)
  end
  return S.prop(t, "Chart", 0.1, {
    S.part("Frame", S.wood(c.woodDark), {
      S.extrude(S.ring(S.rectPoints(w, h), S.rectPoints(w - 0.3, h - 0.3), 0.02), 0.14,
                { 0, h / 2, -0.07 }, 0.02) }),
    S.part("Board", S.paint(c.paper, 0.2), { S.box({ w - 0.3, h - 0.3, 0.04 }, { 0, h / 2, -0.06 },
                                                   0) }),
    S.part("Forms", S.paint(c.slate, 0.3), ink),
  }, nil, 0)
end

-- A mine cart on a short length of rail, heaped with ore: pyrite and dark rock. Parts: "Body",
-- "Wheels", "Ore", "Rails".
function minerals.mineCart(t)
  local c = pal(t)
  local ore = {}
  local rand = S.random(t.seed or 13)
  for _ = 1, 9 do
    ore[#ore + 1] = S.ellipsoid({ rand(0.25, 0.4), rand(0.2, 0.32), rand(0.25, 0.4) },
                                { rand(-0.8, 0.8), 1.75 + rand(0, 0.3), rand(-0.5, 0.5) })
  end
  local nuggets = {}
  for _ = 1, 6 do
    nuggets[#nuggets + 1] = S.box({ 0.24, 0.24, 0.24 }, { rand(-0.8, 0.8), 2.0 + rand(0, 0.2),
                                                          rand(-0.5, 0.5) }, 0.02,
                                  { rotation = { rand(0, 40), rand(0, 90), 0 } })
  end
  local wheels = {}
  for _, x in ipairs({ -0.8, 0.8 }) do
    for _, z in ipairs({ -0.75, 0.75 }) do
      wheels[#wheels + 1] = S.cylinder(0.34, 0.12, { x, 0.44, z }, 0.02,
                                       { rotation = { 90, 0, 0 } })
    end
  end
  return S.prop(t, "MineCart", 0, {
    S.part("Rails", S.metal(c.iron, 0.5), {
      S.box({ 3.4, 0.1, 0.12 }, { 0, 0.05, -0.75 }, 0.02),
      S.box({ 3.4, 0.1, 0.12 }, { 0, 0.05, 0.75 }, 0.02),
    }),
    S.part("Sleepers", S.wood(c.woodDark), {
      S.box({ 0.3, 0.08, 2.0 }, { -1.2, 0.04, 0 }, 0.02),
      S.box({ 0.3, 0.08, 2.0 }, { 0, 0.04, 0 }, 0.02),
      S.box({ 0.3, 0.08, 2.0 }, { 1.2, 0.04, 0 }, 0.02),
    }),
    S.part("Body", S.metal("#5E4A3A", 0.45), {
      S.lathe({ { 0, 0 }, { 1.0, 0 }, { 1.25, 1.1 }, { 1.15, 1.1 }, { 0.9, 0.1 }, { 0, 0.1 } },
              { 0, 0.7, 0 }, 0.02, { segments = 4, rotation = { 0, 45, 0 },
                                      scale = { 1, 1, 0.72 } }),
    }),
    S.part("Wheels", S.metal(c.iron, 0.5), wheels),
    S.part("Ore", S.paint(c.rockDark, 0.2), ore),
    S.part("Pyrite", S.metal(c.pyrite, 0.8), nuggets),
  })
end

-- A wall shelf of small specimens on labelled stands: rocks and crystals in a row.
function minerals.shelf(t)
  local c = pal(t)
  local w = t.width or 4.4
  local n = t.count or 5
  local children = {
    S.part("Board", S.wood(c.wood), {
      S.box({ w, 0.16, 1.0 }, { 0, 0, -0.5 }, 0.03),
      S.box({ 0.14, 0.6, 0.9 }, { -w / 2 + 0.5, -0.36, -0.45 }, 0.03),
      S.box({ 0.14, 0.6, 0.9 }, { w / 2 - 0.5, -0.36, -0.45 }, 0.03),
    }),
  }
  local colors = { c.amethyst, c.pyrite, c.quartz, c.malachite, "#B0744A", "#7AC8E0" }
  local items = {}
  for i = 1, n do
    local x = -w / 2 + (i - 0.5) * w / n
    local color = colors[(i - 1) % #colors + 1]
    if i % 2 == 0 then
      items[#items + 1] = S.part("Piece" .. i, S.paint(color, 0.7),
                                 lump(0.5, i, { x, 0.3, -0.5 }))
    else
      items[#items + 1] = S.part("Piece" .. i, S.paint(color, 0.85), {
        point(0.1, 0.6, { x - 0.1, 0.08, -0.5 }, 12), point(0.08, 0.45, { x + 0.12, 0.08, -0.5 },
                                                            -18) })
    end
  end
  S.append(children, items)
  return S.prop(t, "Shelf", 0, children, nil, 0)
end

-- Cut gems and crystals for a case's velvet: pyrite cubes, octahedra, a cluster of points.
function minerals.gems(t)
  local c = pal(t)
  local cubes, octs = {}, {}
  for i = 0, 2 do
    cubes[#cubes + 1] = S.box({ 0.32, 0.32, 0.32 }, { -0.9 + i * 0.36, 0.16 + (i % 2) * 0.12,
                                                      0.1 * i }, 0.01,
                              { rotation = { 0, 20 * i, (i % 2) * 30 } })
  end
  for i = 0, 3 do
    octs[#octs + 1] = S.lathe({ { 0, 0 }, { 0.22, 0.22 }, { 0, 0.44 } },
                              { 0.5 + i * 0.45, 0.05, -0.2 + (i % 2) * 0.35 }, 0,
                              { segments = 4, rotation = { 0, 30 * i, 0 } })
  end
  return S.prop(t, "Gems", 0, {
    S.part("Pyrite", S.metal(c.pyrite, 0.85), cubes),
    S.part("Spinel", S.paint("#C83A5A", 0.9), { octs[1], octs[3] }),
    S.part("Beryl", S.paint("#3EA88A", 0.9), { octs[2], octs[4] }),
  })
end

-- Drill cores lying on a case's velvet: banded cylinders of rock side by side.
function minerals.cores(t)
  local tones = { "#D8CDB0", "#5A5358", "#B0744A", "#2F3338", "#E6E0D2" }
  local parts = {}
  for k = 1, t.count or 3 do
    local z = (k - 2) * 0.55
    local shapes = {}
    local x = -2.0
    local i = 0
    while x < 2.0 do
      local len = 0.35 + ((k * 3 + i * 5) % 4) * 0.15
      shapes[#shapes + 1] = { tone = tones[(k + i) % #tones + 1],
                              shape = S.cylinder(0.2, len - 0.02, { x + len / 2, 0.2, z }, 0.02,
                                                 { rotation = { 0, 0, 90 } }) }
      x, i = x + len, i + 1
    end
    for j, sh in ipairs(shapes) do
      parts[#parts + 1] = S.part("Core" .. k .. "_" .. j, S.paint(sh.tone, 0.35), { sh.shape })
    end
  end
  return S.prop(t, "Cores", 0, parts)
end

-- The mouth of a mine gallery built against a wall: a timbered frame (two posts and a lintel on
-- their caps) round a dark opening, rough rock about it, and rails running out of it onto the
-- floor. size {width, height} of the opening (default {4.4, 6.4}). Parts: "Rock", "Dark",
-- "Timber", "Rails".
function minerals.adit(t)
  local c = pal(t)
  local w, h = S.size(t, { 4.4, 6.4, 0 })
  local rocks = {}
  local rand = S.random(t.seed or 17)
  for i = 0, 13 do
    local a = math.pi * i / 13
    local x, y = math.cos(a) * (w / 2 + 1.1), math.sin(a) * (h - 1) + 0.6
    rocks[#rocks + 1] = S.ellipsoid({ rand(0.8, 1.2), rand(0.7, 1.1), 0.5 },
                                    { x * rand(0.95, 1.05), y, -0.3 })
  end
  local railLength = t.rails or 6
  return S.prop(t, "Adit", 0, {
    S.part("Rock", S.paint(c.rock, 0.15), rocks),
    S.part("Dark", S.paint("#0C0D10", 0.1), { S.box({ w, h, 0.1 }, { 0, h / 2, -0.05 }, 0) }),
    S.part("Timber", S.wood("#6A4E34"), {
      S.box({ 0.5, h, 0.5 }, { -w / 2 - 0.1, h / 2, -0.45 }, 0.06),
      S.box({ 0.5, h, 0.5 }, { w / 2 + 0.1, h / 2, -0.45 }, 0.06),
      S.box({ w + 1.4, 0.6, 0.6 }, { 0, h + 0.3, -0.45 }, 0.06),
      S.box({ 0.3, 0.3, 0.5 }, { -w / 2 + 0.35, h - 0.15, -0.45 }, 0.04),
      S.box({ 0.3, 0.3, 0.5 }, { w / 2 - 0.35, h - 0.15, -0.45 }, 0.04),
    }),
    S.part("Sleepers", S.wood(c.woodDark), (function()
      local out = {}
      for i = 0, math.floor(railLength / 1.1) do
        out[#out + 1] = S.box({ 2.2, 0.08, 0.32 }, { 0, 0.04, -0.4 - i * 1.1 }, 0.02)
      end
      return out
    end)()),
    S.part("Rails", S.metal(c.iron, 0.5), {
      S.box({ 0.12, 0.12, railLength + 0.4 }, { -0.75, 0.12, -railLength / 2 }, 0.02),
      S.box({ 0.12, 0.12, railLength + 0.4 }, { 0.75, 0.12, -railLength / 2 }, 0.02),
    }),
  }, nil, 0)
end

-- A great ammonite in its slab of grey limestone, hung on a wall: the coiled shell in relief,
-- its ribs fanning out round the coil. radius (of the shell, default 1.6). Parts: "Slab",
-- "Body", "Shell", "Ribs"; a tap area.
function minerals.ammonite(t)
  t = t or {}
  local c = pal(t)
  local r = t.radius or 1.6
  local coil, ribs = {}, {}
  local turns, steps = 3.2, 120
  local function at(i)
    local a = i / steps * turns * 2 * math.pi
    local rr = r * math.exp(-0.32 * (turns * 2 * math.pi - a) / (2 * math.pi) * 1.6)
    return a, rr
  end
  for i = 0, steps do
    local a, rr = at(i)
    coil[#coil + 1] = { rr * math.cos(a), rr * math.sin(a), -0.45 }
  end
  for i = 6, steps, 3 do
    local a, rr = at(i)
    local inner = rr * 0.62
    ribs[#ribs + 1] = S.tube({ { inner * math.cos(a), inner * math.sin(a), -0.45 },
                               { rr * math.cos(a), rr * math.sin(a), -0.45 } },
                             0.015 + 0.03 * rr / r)
  end
  -- The shell's body: the outline of its last whorl, filled.
  local outline = {}
  for i = steps - 37, steps - 1 do
    local a, rr = at(i)
    outline[#outline + 1] = { rr * math.cos(a) * 1.04, rr * math.sin(a) * 1.04 }
  end
  local w = 2 * r + 1.2
  local dark = S.mix(c.sand, c.rockDark, 0.55)
  return S.prop(t, "Ammonite", 0.1, {
    S.part("Slab", S.paint(S.mix(c.rock, c.rockDark, 0.3), 0.25), {
      S.box({ w, w * 0.92, 0.3 }, { 0, 0, -0.15 }, 0.14, { subdivide = 0.5 }) }),
    S.part("Body", S.paint(c.sand, 0.4), { S.extrude(S.polygon(outline, 0.05), 0.12,
                                                     { 0, 0, -0.33 }, 0.05) }),
    S.part("Shell", S.paint(dark, 0.35), { S.tube(coil, 0.07 * r / 1.6, { smooth = true }) }),
    S.part("Ribs", S.paint(dark, 0.35), ribs),
  }, { S.tapBox({ w, w, 0.6 }, { 0, 0, -0.3 }, 0.6) })
end

-- A framed cut through the earth: a half disc of rings, crust to core, on a pale board.
-- size {width, height} (default {4.6, 3.0}).
function minerals.earth(t)
  local c = pal(t)
  local w, h = S.size(t, { 4.6, 3.0, 0 })
  local tones = { "#6E5A4C", "#B0744A", "#D8A848", "#E8D8A0" }
  local parts = {
    S.part("Frame", S.wood(c.woodDark), {
      S.extrude(S.ring(S.rectPoints(w, h), S.rectPoints(w - 0.3, h - 0.3), 0.02), 0.14,
                { 0, h / 2, -0.07 }, 0.02) }),
    S.part("Board", S.paint(c.paper, 0.2), {
      S.box({ w - 0.3, h - 0.3, 0.04 }, { 0, h / 2, -0.06 }, 0) }),
  }
  local r = math.min(w / 2 - 0.4, h - 0.6)
  for k, tone in ipairs(tones) do
    local rk = r * (1 - (k - 1) * 0.24)
    local pts = {}
    for i = 0, 24 do
      local a = math.pi * i / 24
      pts[#pts + 1] = { math.cos(a) * rk, math.sin(a) * rk }
    end
    parts[#parts + 1] = S.part("Ring" .. k, S.paint(tone, 0.3), {
      S.extrude(S.polygon(pts, 0), 0.03, { 0, 0.45, -0.1 - k * 0.012 }, 0) })
  end
  return S.prop(t, "Earth", 0.1, parts, nil, 0)
end

return minerals
