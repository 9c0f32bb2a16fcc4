-- The observatory at the top of the tower: its drum of dressed stone under a ribbed dome, the
-- shutter in the dome's back corner that slides open on the night, the sky behind it, the great
-- refractor on its iron pier, the clockmaker herself, the dome's drive (a wall of the great
-- clock's wheels, waiting for its escapement), the star tray's brass lid, and her things: the
-- coat on its stand, the vice on her desk, framed star charts and a window on the whole town.
--
--   local observatory = require "kit.props.observatory"
--   observatory.walls { slit = true }       -- the back half: the shutter in the corner
--   observatory.dome { slit = true }
--   observatory.telescope { position = { 3, 0, -3 }, turn = 135 }
--
-- Every prop takes `palette` (default observatory.palette) and stands as the kit's props do
-- (kit/shape.lua): on a wall with wall, along, height and offset, or freely with position and
-- turn.
local S = require "kit.shape"
local museum = require "kit.props.museum"
local tower = require "kit.props.tower"

local observatory = {}

-- Starlight, night indigo, brass and silver, over cool dressed stone.
observatory.palette = S.with(museum.palette, {
  wall = "#6E7088", wallPattern = "#5E6078", stone = "#7E8096", stoneLight = "#8E90A6",
  stoneDark = "#66687E", mortar = "#45475A", board = "#8A6446", boardDark = "#6E4E36",
  joint = "#3A2E26", flag = "#7A7A8A", flagLight = "#8A8A9A", flagDark = "#6A6A7A",
  glass = { 0.8, 0.86, 0.95, 0.07 }, lanternGlow = { 0.34, 0.22, 0.09 },
  steel = "#7C8088", plaster = "#2A3056", indigo = "#1C2240", indigoLight = "#2E3866",
  floor = "#9A7452", floorSeam = "#4A3A30", floorBorder = "#4A4C60",
  timber = "#4A3426", timberDark = "#2E2018", brass = "#D2A65A", silver = "#C8CCD8",
  iron = "#2A2C36", star = "#E8E8F0", ink = "#1A1E34", paper = "#E6DEC6", cream = "#EDE6D2",
  cloth = "#6A3A3A", coat = "#5A4A6A", coatLining = "#B8863E", skin = "#E2B89A",
  hair = "#8A8C96", dress = "#3E4A6E", apron = "#D8D0BC", leather = "#5A3A26",
  wood = "#5A3E2A", woodDark = "#3A281C", trim = "#D2A65A", cushion = "#4A5078",
  spot = { 0.22, 0.24, 0.36 },
})

local function pal(t)
  return t.palette or observatory.palette
end

local function unlit(color, emission)
  return { color = color, unlit = true, emission = emission, castShadows = false }
end
observatory.unlit = unlit

local glass = { color = { 0.75, 0.82, 0.95, 0.14 }, blend = 1, smoothness = 0.95 }

-- ---- the shell -------------------------------------------------------------------------------

local wallH, wallTop = 19.4, 19.0
-- The shutter's opening in the back corner: from the corner to `slitEdge` along each wall, and
-- from the sill up through the dome.
local slitEdge, sill = 5.0, 6.0
observatory.sill = sill

-- The drum: the tower's dressed stone between timber posts under its beam (kit.props.tower),
-- in the observatory's cool stone. slit = true leaves the corner open from the sill up, for the
-- shutter, with timber jambs each side and a stone sill; posts = { left = { along.. }, right =
-- { along.. } } and gaps = { left = { ... }, right = { ... } } (tower.walls' gaps) place the posts
-- and leave room for what stands in the walls. Parts: tower.walls' "LeftSide", "RightSide";
-- "Stone" (the body); with the slit "Jambs" and "Sill".
function observatory.walls(t)
  t = t or {}
  local c = pal(t)
  local slit = t.slit
  local posts, gaps = t.posts or {}, t.gaps or {}
  local leftGaps, rightGaps = S.append({}, gaps.left or {}), S.append({}, gaps.right or {})
  if slit then
    leftGaps[#leftGaps + 1] = { from = slitEdge - 0.2, to = 12.6, bottom = sill }
    rightGaps[#rightGaps + 1] = { from = -12.6, to = -slitEdge + 0.2, bottom = sill }
  end
  local shell = tower.walls { palette = c, kind = "ashlar", seed = t.seed or 34,
                              leftPosts = posts.left or { -11.4, -4.0, slit and 5.45 or 4.0 },
                              rightPosts = posts.right or { 11.4, 4.0, slit and -5.45 or -4.0 },
                              leftGaps = leftGaps, rightGaps = rightGaps }
  local bodies = {}
  local function body(size, at)
    bodies[#bodies + 1] = S.box(size, at, 0.1, { subdivide = 0.55, sharp = { "bottom" } })
  end
  if slit then
    body({ 0.6, wallH, 24.6 - (12 - slitEdge) }, { 12.3, wallH / 2 - 0.4, (12.6 - slitEdge) / 2 })
    body({ 0.6, sill + 0.4, 12.6 - slitEdge }, { 12.3, sill / 2 - 0.2, -(12.6 + slitEdge) / 2 })
    body({ 25.2 - (12.6 - slitEdge), wallH, 0.6 },
         { -(12.6 - slitEdge) / 2, wallH / 2 - 0.4, -12.3 })
    body({ 12.6 - slitEdge, sill + 0.4, 0.6 }, { (12.6 + slitEdge) / 2, sill / 2 - 0.2, -12.3 })
  else
    body({ 0.6, wallH, 24.6 }, { 12.3, wallH / 2 - 0.4, 0.3 })
    body({ 25.2, wallH, 0.6 }, { 0, wallH / 2 - 0.4, -12.3 })
  end
  -- The tower's plain bodies give way to these, open in the corner where the slit is.
  local kept = {}
  for _, child in ipairs(shell.children) do
    if child.name ~= "LeftWall" and child.name ~= "RightWall" then kept[#kept + 1] = child end
  end
  table.insert(kept, 1, S.part("Stone", S.paint(c.mortar, 0.1), bodies))
  if slit then
    kept[#kept + 1] = S.part("Jambs", S.wood(c.timber), {
      S.box({ 0.8, wallTop - sill, 0.5 }, { 11.6, (wallTop + sill) / 2, -slitEdge + 0.1 }, 0.07),
      S.box({ 0.5, wallTop - sill, 0.8 }, { slitEdge - 0.1, (wallTop + sill) / 2, -11.6 }, 0.07),
    })
    kept[#kept + 1] = S.part("Sill", S.paint(c.stoneDark, 0.3), {
      S.box({ 1.2, 0.4, 12.4 - slitEdge }, { 11.5, sill + 0.2, -(12.2 + slitEdge) / 2 }, 0.08),
      S.box({ 12.4 - slitEdge, 0.4, 1.2 }, { (12.2 + slitEdge) / 2, sill + 0.2, -11.5 }, 0.08),
    })
  end
  shell.name = t.name or "Walls"
  shell.children = kept
  return shell
end

-- The floor: the tower's oak boards, in the observatory's colours.
function observatory.floor(t)
  t = t or {}
  return tower.floor { palette = pal(t), kind = "boards", seed = t.seed or 34 }
end

-- ---- the dome ----------------------------------------------------------------------------------

-- The dome stands on the ring beam: a half ellipsoid about the room's middle, `R` across and
-- `H` high, drawn for the half before the camera's back corner (azimuths -90..90 from it).
local R, H, base = 12.0, 10.2, wallTop + 0.3
local corner = math.rad(-45) -- the corner's direction: +x, -z

-- A point of the dome at azimuth a (radians from the back corner's direction) and elevation e.
local function domePoint(a, e, out)
  local r = (R + (out or 0)) * math.cos(e)
  local dir = corner + a
  return { r * math.cos(dir), base + (H + (out or 0)) * math.sin(e), r * math.sin(dir) }
end

-- A panel between azimuths a0..a1 and elevations e0..e1, `out` outside the dome's face.
local function domePanel(a0, a1, e0, e1, out, thick)
  local am, em = (a0 + a1) / 2, (e0 + e1) / 2
  local p0, p1 = domePoint(am, e0, out), domePoint(am, e1, out)
  local mid = { (p0[1] + p1[1]) / 2, (p0[2] + p1[2]) / 2, (p0[3] + p1[3]) / 2 }
  local hr = math.sqrt((p1[1] - p0[1]) ^ 2 + (p1[3] - p0[3]) ^ 2)
  local len = math.sqrt(hr ^ 2 + (p1[2] - p0[2]) ^ 2)
  local lean = math.deg(math.atan(hr, p1[2] - p0[2]))
  local r = (R + out) * math.cos(em)
  local w = r * (a1 - a0) + 0.12
  local dir = corner + am
  local yaw = math.deg(math.atan(math.cos(dir), math.sin(dir)))
  return S.box({ w, len + 0.1, thick or 0.25 }, mid, 0.05, { rotation = { -lean, yaw, 0 } })
end

-- The dome's ribs and its panels; with slit = true the corner gore is the shutter's top, a
-- node "Cap" whose two halves ("CapL", "CapR") turn aside about the dome's axis. Parts: "Panels",
-- "PanelsDark", "Ribs", "Crown", "Corners" (the stone between the ring beam and the walls).
function observatory.dome(t)
  t = t or {}
  local c = pal(t)
  local gores, rings = 12, 5
  local gap = math.rad(12) -- half the slit's width at the dome
  local da = math.pi / gores
  local panels, dark, ribs = {}, {}, {}
  local capL, capR = {}, {}
  for g = 0, gores - 1 do
    local a0 = -math.pi / 2 + g * da
    local a1 = a0 + da
    for j = 0, rings - 1 do
      local e0 = j / rings * math.rad(84)
      local e1 = (j + 1) / rings * math.rad(84)
      local inSlit = t.slit and a1 > -gap - 0.01 and a0 < gap + 0.01
      if not inSlit then
        local list = (g + j) % 2 == 0 and panels or dark
        list[#list + 1] = domePanel(a0, a1, e0, e1, 0.2)
      end
    end
  end
  if t.slit then
    for j = 0, rings - 1 do
      local e0 = j / rings * math.rad(84)
      local e1 = (j + 1) / rings * math.rad(84)
      capL[#capL + 1] = domePanel(-gap, 0, e0, e1, 0.0, 0.22)
      capR[#capR + 1] = domePanel(0, gap, e0, e1, 0.0, 0.22)
    end
  end
  for g = 0, gores do
    local a = -math.pi / 2 + g * da
    local skip = t.slit and math.abs(a) < gap
    if not skip then
      local pts = {}
      for k = 0, 8 do
        pts[#pts + 1] = domePoint(a, k / 8 * math.rad(84), -0.1)
      end
      ribs[#ribs + 1] = S.tube(pts, 0.16, { smooth = true })
    end
  end
  -- Rings of brass between the courses of panels.
  for j = 1, rings - 1 do
    local e = j / rings * math.rad(84)
    local pts = {}
    for k = 0, 24 do
      local a = -math.pi / 2 + k / 24 * math.pi
      if not (t.slit and math.abs(a) < gap) then pts[#pts + 1] = domePoint(a, e, -0.05) end
    end
    if not t.slit then ribs[#ribs + 1] = S.tube(pts, 0.08, { smooth = true }) end
  end
  -- The stone corners between the round ring beam and the square walls, laid flat: outline
  -- points are (x, -z). With the slit the corner is left open over the shutter.
  local function arc(from, to)
    local pts = {}
    for k = 0, 8 do
      local a = math.rad(from + (to - from) * k / 8)
      pts[#pts + 1] = { 12.05 * math.cos(a), 12.05 * math.sin(a) }
    end
    return pts
  end
  local slabs = {}
  local function slab(points)
    slabs[#slabs + 1] = S.extrude(S.polygon(points, 0.05), 0.5, { 0, base - 0.05, 0 }, 0.05,
                                  { rotation = { -90, 0, 0 } })
  end
  if t.slit then
    local edge = 45 - math.deg(gap)
    slab(S.append({ { 12.6, 0 } }, arc(0, edge), { { 12.6, slitEdge } }))
    slab(S.append({ { slitEdge, 12.6 } }, arc(90 - edge, 90), { { 0, 12.6 } }))
  else
    slab(S.append({ { 12.6, 12.6 } }, arc(90, 0)))
  end
  local children = {
    S.part("Panels", S.paint(c.plaster, 0.3), panels),
    S.part("PanelsDark", S.paint(c.indigo, 0.3), dark),
    S.part("Ribs", S.metal(c.brass, 0.6), ribs),
    S.part("Crown", S.metal(c.brass, 0.7), {
      S.torus(1.4, 0.22, { 0, base + H * math.sin(math.rad(84)) + 0.1, 0 }),
    }),
    S.part("Corners", S.paint(c.stoneDark, 0.2), slabs),
  }
  if t.slit then
    children[#children + 1] = S.node("Cap", { children = {
      S.node("CapL", { children = { S.part("Plates", S.paint(c.indigoLight, 0.35), capL) } }),
      S.node("CapR", { children = { S.part("Plates", S.paint(c.indigoLight, 0.35), capR) } }),
    } })
  end
  return S.node(t.name or "Dome", { children = children })
end
observatory.domePoint = domePoint

-- ---- the shutter and the sky -----------------------------------------------------------------

-- The chart painted on the shutter's right leaf: a 3 by 3 grid of constellations, `counts`
-- stars in each from the top left, pale on the indigo, too fine to count from the floor.
-- Parts "Grid" and "Stars" in a node "Chart" whose face looks along +z.
local function chart(c, counts, at, cell)
  local grid, stars, lines = {}, {}, {}
  local w = cell * 3
  for k = 0, 3 do
    local u = -w / 2 + k * cell
    grid[#grid + 1] = S.box({ 0.05, w, 0.03 }, { u, 0, 0 }, 0)
    grid[#grid + 1] = S.box({ w, 0.05, 0.03 }, { 0, u, 0 }, 0)
  end
  -- Where the stars of a constellation of n lie in its cell, as fractions of the cell.
  local layouts = {
    { { 0, 0.05 } },
    { { -0.22, -0.18 }, { 0.22, 0.2 } },
    { { -0.26, -0.2 }, { 0.02, 0.24 }, { 0.28, -0.08 } },
    { { -0.28, -0.22 }, { -0.1, 0.22 }, { 0.18, 0.26 }, { 0.28, -0.18 } },
  }
  for i, n in ipairs(counts) do
    local col, row = (i - 1) % 3, (i - 1) // 3
    local cx, cy = (col - 1) * cell, (1 - row) * cell
    local pts = layouts[n]
    for s, p in ipairs(pts) do
      stars[#stars + 1] = S.extrude(S.star(5, 0.2, 0.09, 0.01), 0.03,
                                    { cx + p[1] * cell, cy + p[2] * cell, -0.02 })
      if s > 1 then
        local q = pts[s - 1]
        lines[#lines + 1] = S.tube({ { cx + q[1] * cell, cy + q[2] * cell, -0.01 },
                                     { cx + p[1] * cell, cy + p[2] * cell, -0.01 } }, 0.025)
      end
    end
  end
  return S.node("Chart", { position = at, rotation = { 0, 180, 0 }, children = {
    S.part("Grid", S.metal(c.brass, 0.5), grid),
    S.part("Lines", S.paint(c.silver, 0.4), lines),
    S.part("Stars", S.glow(c.star, { 0.5, 0.5, 0.6 }), stars),
  } })
end

-- The shutter: two leaves of riveted indigo plates in the corner opening, each sliding into its
-- wall ("LeafL" along +z, "LeafR" along -x, by about `observatory.slide`). counts: the chart on
-- the right leaf. Parts of each leaf: "Plates", "Straps", "Rivets"; "LeafR/Chart".
observatory.slide = 12.6 - slitEdge + 0.3
-- The middle of the chart on the right leaf (world x and y).
observatory.chartAt = { 9.0, 12.9 }
function observatory.shutter(t)
  local c = pal(t)
  local len, h = 12.6 - slitEdge, wallTop - sill - 0.4
  local function leaf(name, left)
    local plates, straps, rivets = {}, {}, {}
    local size = left and { 0.3, h, len } or { len, h, 0.3 }
    local mid = left and { 12.4, sill + 0.4 + h / 2, -(12.6 + slitEdge) / 2 }
                  or { (12.6 + slitEdge) / 2, sill + 0.4 + h / 2, -12.4 }
    plates[1] = S.box(size, mid, 0.06)
    for k = 1, 4 do
      local y = sill + 0.4 + h * k / 5
      local s = left and { 0.12, 0.3, len - 0.2 } or { len - 0.2, 0.3, 0.12 }
      local p = left and { 12.2, y, mid[3] } or { mid[1], y, -12.2 }
      straps[#straps + 1] = S.box(s, p, 0.04)
      for r = -3, 3 do
        local q = left and { 12.17, y, mid[3] + r * len / 7.5 } or
                    { mid[1] + r * len / 7.5, y, -12.17 }
        rivets[#rivets + 1] = S.sphere(0.07, q)
      end
    end
    local children = {
      S.part("Plates", S.paint(c.indigoLight, 0.35), plates),
      S.part("Straps", S.metal(c.brass, 0.55), straps),
      S.part("Rivets", S.metal(c.brass, 0.6), rivets),
    }
    if not left then
      local at = observatory.chartAt
      children[#children + 1] = chart(c, t.counts, { at[1], at[2], -12.06 }, 1.8)
      -- The chart is painted over the straps: a plain field behind it.
      children[#children + 1] = S.part("Field", S.paint(c.indigo, 0.3), {
        S.box({ 6.0, 6.0, 0.06 }, { at[1], at[2], -12.12 }, 0.02) })
    end
    return S.node(name, { children = children })
  end
  return S.node(t.name or "Shutter", { children = { leaf("LeafL", true), leaf("LeafR", false) } })
end

-- The night behind the shutter: sky in bands from the horizon's haze up to deep indigo, stars
-- (a few bright with a glint), the milky way and a thin moon, the far hills and the lights of a
-- town below; and a cap of the same sky over the dome's corner gore. Parts "Sky1".., "Stars",
-- "Bright", "Milky", "Moon", "Hills", "Lights", "Cap".
function observatory.sky(t)
  t = t or {}
  local rand = S.random(t.seed or 7)
  local parts = {}
  local y0, y1 = sill - 0.6, wallTop + 0.6
  local bands = 14
  local low, high = "#3A4A80", "#0C1030"
  for i = 0, bands - 1 do
    local ya = y0 + (y1 - y0) * i / bands
    local hb = (y1 - y0) / bands + 0.02
    parts[#parts + 1] = S.part("Sky" .. (i + 1), unlit(S.mix(low, high, (i / (bands - 1)) ^ 0.7)), {
      S.box({ 0.05, hb, 9.6 }, { 12.95, ya + hb / 2, -8.4 }, 0),
      S.box({ 9.6, hb, 0.05 }, { 8.4, ya + hb / 2, -12.95 }, 0),
    })
  end
  local stars, bright, milky = {}, {}, {}
  for _ = 1, 90 do
    local u, y = 3.8 + rand() * 9.2, sill + 1.2 + rand() * (y1 - sill - 1.4)
    local r = 0.03 + 0.05 * rand() ^ 2
    if rand() < 0.5 then
      stars[#stars + 1] = S.sphere(r, { 12.9, y, -u }, { segments = 6 })
    else
      stars[#stars + 1] = S.sphere(r, { u, y, -12.9 }, { segments = 6 })
    end
  end
  for _ = 1, 7 do
    local u, y = 4.6 + rand() * 7.6, sill + 3 + rand() * (y1 - sill - 4)
    if rand() < 0.5 then
      bright[#bright + 1] = S.extrude(S.star(4, 0.32, 0.05, 0.01), 0.02, { 12.88, y, -u }, 0,
                                      { rotation = { 0, 90, 0 } })
    else
      bright[#bright + 1] = S.extrude(S.star(4, 0.32, 0.05, 0.01), 0.02, { u, y, -12.88 })
    end
  end
  -- The milky way: a band of faint star dust rising to the left across both panes, thickest
  -- along its middle, over a wash of soft light.
  local dust = {}
  for _ = 1, 260 do
    local f = rand()
    local spread = (rand() - 0.5) * (rand() < 0.6 and 1.2 or 2.6)
    local y = sill + 1.6 + f * (y1 - sill - 2.4) + spread * 0.6
    local u = 12.4 - f * 7.8 + spread * 0.8
    local at = rand() < 0.5 and { 12.91, y, -u } or { u, y, -12.91 }
    dust[#dust + 1] = S.sphere(0.018 + 0.02 * rand(), at, { segments = 4 })
  end
  for k = 0, 9 do
    local f = k / 9
    local y = sill + 2 + f * (y1 - sill - 3)
    local u = 12.4 - f * 7.8
    milky[#milky + 1] = S.cylinder(0.9, 0.02, { 12.93, y, -u }, 0, { rotation = { 0, 0, 90 } })
    milky[#milky + 1] = S.cylinder(0.9, 0.02, { u, y, -12.93 }, 0, { rotation = { 90, 0, 0 } })
  end
  parts[#parts + 1] = S.part("Dust", unlit("#C8D0EC", { 0.35, 0.38, 0.5 }), dust)
  parts[#parts + 1] = S.part("Milky", S.light({ 0.012, 0.014, 0.024 }), milky)
  parts[#parts + 1] = S.part("Stars", unlit("#E8ECF8", { 0.8, 0.82, 0.9 }), stars)
  parts[#parts + 1] = S.part("Bright", unlit("#F4F2E8", { 1.6, 1.55, 1.4 }), bright)
  -- A thin moon low on the left pane: a lit disc bitten by the sky's own colour.
  parts[#parts + 1] = S.part("Moon", unlit("#F2ECD6", { 1.0, 0.95, 0.8 }), {
    S.cylinder(0.7, 0.02, { 12.9, sill + 4.2, -9.6 }, 0, { rotation = { 0, 0, 90 } }) })
  parts[#parts + 1] = S.part("Bite", unlit(S.mix(low, high, 0.25)), {
    S.cylinder(0.62, 0.02, { 12.88, sill + 4.35, -9.35 }, 0, { rotation = { 0, 0, 90 } }) })
  -- The hills and the town far below, along the foot of both panes.
  local hills, lights = {}, {}
  for k = 0, 9 do
    local u = 3.9 + k * 0.95
    local hh = 0.5 + 0.6 * rand()
    hills[#hills + 1] = S.box({ 0.04, hh, 1.2 }, { 12.93, sill - 0.6 + hh / 2 + 0.4, -u }, 0)
    hills[#hills + 1] = S.box({ 1.2, hh, 0.04 }, { u, sill - 0.6 + hh / 2 + 0.4, -12.93 }, 0)
    for _ = 1, 2 do
      local y = sill + 0.0 + rand() * 0.3
      lights[#lights + 1] = S.box({ 0.03, 0.08, 0.1 }, { 12.9, y, -(u + rand() - 0.5) }, 0)
      lights[#lights + 1] = S.box({ 0.1, 0.08, 0.03 }, { u + rand() - 0.5, y, -12.9 }, 0)
    end
  end
  parts[#parts + 1] = S.part("Hills", unlit("#141A34"), hills)
  parts[#parts + 1] = S.part("Lights", unlit("#F0C070", { 1.2, 0.8, 0.3 }), lights)
  -- The gore of sky over the dome's corner, seen once its cap turns aside.
  local cap = {}
  for j = 0, 5 do
    local e0, e1 = j / 6 * math.rad(86), (j + 1) / 6 * math.rad(86)
    cap[#cap + 1] = domePanel(math.rad(-16), math.rad(16), e0, e1, 0.9, 0.05)
  end
  parts[#parts + 1] = S.part("Cap", unlit(S.mix(low, high, 0.8)), cap)
  local capStars = {}
  for _ = 1, 26 do
    capStars[#capStars + 1] = S.sphere(0.05 + 0.04 * rand(),
                                       domePoint(math.rad(-13 + 26 * rand()),
                                                 math.rad(4 + 78 * rand()), 0.8),
                                       { segments = 6 })
  end
  parts[#parts + 1] = S.part("CapStars", unlit("#E8ECF8", { 0.8, 0.82, 0.9 }), capStars)
  return S.node(t.name or "Sky", { children = parts })
end

-- A falling star on the sky behind the left leaf, hidden until the room shows it: a bright head
-- and its fading tail, drawn along the way it falls (down and along -z). Parts "Head", "Tail".
function observatory.meteor(t)
  local dir = { 0, -4.2, -5.4 }
  local l = math.sqrt(dir[2] ^ 2 + dir[3] ^ 2)
  local u = { 0, dir[2] / l, dir[3] / l }
  local function back(d) return { 0, -u[2] * d, -u[3] * d } end
  return S.node(t.name or "Meteor", { position = t.position, active = false, children = {
    S.part("Head", unlit("#FFFFFF", { 2.4, 2.4, 2.6 }), { S.sphere(0.09, nil, { segments = 8 }) }),
    S.part("Tail", unlit("#C8D4F8", { 0.6, 0.7, 1.0 }), { S.tube({ back(0.1), back(1.6) }, 0.04) }),
    S.part("Trail", S.light({ 0.05, 0.06, 0.1 }), { S.tube({ back(0.4), back(2.6) }, 0.03) }),
  } })
end

-- Starlight through the opened shutter: soft shafts from the slit down onto the pier, hidden
-- until the room shows them. Part "Shafts".
function observatory.starlight(t)
  local to = t.to or { 3, 1, -3 }
  return S.node(t.name or "Starlight", { active = false, children = {
    S.part("Shafts", S.light({ 0.025, 0.03, 0.05 }), {
      S.tube({ { 11.4, 16, -11.4 }, to }, 1.1),
      S.tube({ { 11.8, 12, -9 }, to }, 0.7),
      S.tube({ { 9, 17, -11.8 }, to }, 0.7),
    }),
    S.part("Pool", S.light({ 0.06, 0.07, 0.11 }), {
      S.cylinder(2.6, 0.02, { to[1], 0.05, to[3] }, 0),
    }),
    -- The night's own light, cool, falling through the slit onto whoever stands below.
    { name = "Light", position = { to[1] + 2, 11, to[3] - 2 },
      components = { { type = "Light", kind = 1, color = { 0.62, 0.72, 1.0 }, intensity = 70,
                       range = 20 } } },
  } })
end

-- ---- the great refractor ---------------------------------------------------------------------

observatory.tubeLength = 11.0
-- The telescope's head, where the tube turns, above its foot.
observatory.headHeight = 8.4

-- The great refractor on its iron pier: a fluted column on a stepped foot, the polar axis in
-- its fork, the long tube of indigo enamel banded in brass, the dew cap at its far end, the
-- finder, the counterweight and the setting circles. It points along its local +z, lifted by
-- `elevation` (degrees, default 32). Parts: "Pier", "Head", "Tube" (turns about its local x;
-- in it "Body", "Bands", "Lens", "Finder", "Focuser", "Eyepiece", hidden until fitted).
function observatory.telescope(t)
  local c = pal(t)
  local L = observatory.tubeLength
  local hh = observatory.headHeight
  local iron = S.paint(c.iron, 0.45)
  local brass = S.metal(c.brass, 0.75)
  local pier = {
    S.lathe({ { 0, 0 }, { 1.6, 0 }, { 1.6, 0.35 }, { 1.3, 0.5 }, { 1.3, 0.8 }, { 0.85, 1.1 },
              { 0.62, 1.6 }, { 0.52, hh - 1.6 }, { 0.7, hh - 1.2 }, { 0.9, hh - 0.9 },
              { 0.9, hh - 0.6 }, { 0, hh - 0.6 } }, nil, 0.06, { segments = 32 }),
  }
  for k = 0, 7 do
    local a = k / 8 * 2 * math.pi
    pier[#pier + 1] = S.box({ 0.12, hh - 3.4, 0.12 }, { 0.56 * math.cos(a), hh / 2 - 0.2,
                                                      0.56 * math.sin(a) }, 0.04)
  end
  local head = {
    S.box({ 1.8, 0.4, 1.8 }, { 0, hh - 0.4, 0 }, 0.08),
    S.box({ 0.3, 1.8, 0.9 }, { -0.75, hh + 0.5, 0 }, 0.08),
    S.box({ 0.3, 1.8, 0.9 }, { 0.75, hh + 0.5, 0 }, 0.08),
  }
  local circle = S.torus(0.7, 0.07, { 0, hh - 0.15, 0 })
  local body = {
    S.cylinder(0.62, L * 0.75, { 0, 0, L * 0.08 }, 0.05, { rotation = { 90, 0, 0 },
                                                          segments = 36 }),
    S.cylinder(0.72, L * 0.22, { 0, 0, L * 0.52 }, 0.06, { rotation = { 90, 0, 0 },
                                                          segments = 36 }),
    S.cylinder(0.42, L * 0.12, { 0, 0, -L * 0.34 }, 0.04, { rotation = { 90, 0, 0 } }),
  }
  local bands = {}
  for _, z in ipairs({ -L * 0.29, -L * 0.1, L * 0.12, L * 0.3, L * 0.41, L * 0.63 }) do
    bands[#bands + 1] = S.torus(z > L * 0.4 and 0.74 or 0.63, 0.07, { 0, 0, z },
                                { rotation = { 90, 0, 0 } })
  end
  local counter = {
    S.cylinder(0.12, 2.0, { 0, -0.9, 0 }, 0.02),
    S.cylinder(0.45, 0.7, { 0, -1.9, 0 }, 0.08),
  }
  return S.prop(t, "Telescope", 0, {
    S.part("Pier", iron, pier),
    S.part("Head", iron, head),
    S.part("Circle", brass, { circle }),
    S.node("Tube", { position = { 0, hh + 1.0, 0 }, rotation = { -(t.elevation or 32), 0, 0 },
                     children = {
      S.part("Body", S.paint(c.indigoLight, 0.55), body),
      S.part("Bands", brass, bands),
      S.part("Trunnion", brass, { S.cylinder(0.25, 1.9, nil, 0.04, { rotation = { 0, 0, 90 } }) }),
      S.part("Counter", iron, counter),
      S.part("Lens", glass, { S.cylinder(0.64, 0.03, { 0, 0, L * 0.63 - 0.05 }, 0,
                                         { rotation = { 90, 0, 0 } }) }),
      S.part("Finder", brass, {
        S.cylinder(0.16, 2.6, { 0.55, 0.62, -L * 0.08 }, 0.03, { rotation = { 90, 0, 0 } }),
        S.box({ 0.12, 0.5, 0.12 }, { 0.45, 0.45, -L * 0.14 }, 0.02),
        S.box({ 0.12, 0.5, 0.12 }, { 0.45, 0.45, L * 0.0 }, 0.02),
      }),
      S.part("Focuser", brass, {
        S.cylinder(0.26, 0.9, { 0, 0, -L * 0.43 }, 0.03, { rotation = { 90, 0, 0 } }),
        S.cylinder(0.1, 0.9, { 0, -0.3, -L * 0.43 }, 0.02, { rotation = { 0, 0, 90 } }),
        S.sphere(0.14, { 0.45, -0.3, -L * 0.43 }),
        S.sphere(0.14, { -0.45, -0.3, -L * 0.43 }),
      }),
      S.node("Eyepiece", { active = t.eyepiece == true, children = {
        S.part("Brass", brass, {
          S.cylinder(0.16, 0.7, { 0, 0, -L * 0.43 - 0.7 }, 0.03, { rotation = { 90, 0, 0 } }),
          S.cylinder(0.22, 0.22, { 0, 0, -L * 0.43 - 1.05 }, 0.04, { rotation = { 90, 0, 0 } }),
        }),
      } }),
    } }),
  })
end

-- The eyepiece, as it lies in her coat's pocket and in the hand: a brass barrel, a knurled
-- collar and the eye lens. Parts "Barrel", "Lens".
function observatory.eyepiece(t)
  local c = pal(t)
  local s = t.size or 1
  return S.prop(t, "Eyepiece", 0, {
    S.part("Barrel", S.metal(c.brass, 0.8), {
      S.cylinder(0.22 * s, 0.9 * s, { 0, 0.45 * s, 0 }, 0.03 * s),
      S.cylinder(0.32 * s, 0.36 * s, { 0, 1.05 * s, 0 }, 0.05 * s, { segments = 24 }),
      S.torus(0.32 * s, 0.04 * s, { 0, 0.95 * s, 0 }),
      S.torus(0.32 * s, 0.04 * s, { 0, 1.15 * s, 0 }),
    }),
    S.part("Lens", S.glow("#9FB4E8", { 0.1, 0.14, 0.26 }), {
      S.cylinder(0.24 * s, 0.02 * s, { 0, 1.24 * s, 0 }, 0) }),
  })
end

-- ---- the clockmaker --------------------------------------------------------------------------

-- Herself: a small woman in a long indigo dress and a brass-buttoned waistcoat, a grey shawl,
-- her grey hair up in a bun, her spectacles pushed up, bent to an eyepiece before her (+z) at
-- `reach` (default 1.4) and about 6.6 high. Parts: "Skirt", "Bodice", "Shawl", "Arms", "Hands",
-- "Head" (turns about its local y: in it "Face", "Hair", "Spectacles").
function observatory.clockmaker(t)
  local c = pal(t)
  local reach = t.reach or 1.4
  local skin = S.paint(c.skin, 0.35)
  local skirt = S.lathe({ { 0, 0.05 }, { 1.25, 0.05 }, { 1.2, 0.4 }, { 1.0, 2.0 },
                          { 0.72, 3.6 }, { 0.6, 4.2 }, { 0, 4.2 } }, nil, 0.1, { segments = 32 })
  local body = {
    S.lathe({ { 0, 4.0 }, { 0.62, 4.0 }, { 0.66, 4.6 }, { 0.72, 5.3 }, { 0.6, 5.75 },
              { 0.25, 5.95 }, { 0, 5.95 } }, nil, 0.1, { segments = 28 }),
  }
  local apron = {
    S.box({ 1.3, 3.0, 0.1 }, { 0, 2.7, 0.98 }, 0.05, { rotation = { -7, 0, 0 } }),
  }
  local shawl = {
    S.lathe({ { 0, 5.55 }, { 0.98, 5.2 }, { 1.02, 5.35 }, { 0.5, 6.0 }, { 0, 6.05 } }, nil, 0.12,
            { segments = 28 }),
  }
  local sh, hand = { 0.62, 5.55, 0.15 }, { 0.32, 5.9, reach - 0.1 }
  local elbow = { 0.78, 4.9, 0.6 }
  local arms = {
    S.tube({ sh, elbow, hand }, 0.2, { smooth = true }),
    S.tube({ { -sh[1], sh[2], sh[3] }, { -elbow[1], elbow[2], elbow[3] },
             { -hand[1], hand[2], hand[3] } }, 0.2, { smooth = true }),
  }
  local hands = { S.sphere(0.2, hand), S.sphere(0.2, { -hand[1], hand[2], hand[3] }) }
  local buttons = {}
  for k = 0, 3 do
    buttons[#buttons + 1] = S.sphere(0.05, { 0, 4.4 + k * 0.32, 0.66 + k * 0.01 })
  end
  -- The skirt's folds, falling from the waist to the hem.
  local folds = {}
  for k = 0, 9 do
    local a = (k + 0.5) / 10 * 2 * math.pi
    folds[#folds + 1] = S.tube({ { 0.58 * math.sin(a), 4.1, 0.58 * math.cos(a) },
                                 { 0.98 * math.sin(a), 2.0, 0.98 * math.cos(a) },
                                 { 1.2 * math.sin(a), 0.12, 1.2 * math.cos(a) } }, 0.07,
                               { smooth = true })
  end
  -- Her mark, worn at the back of the shawl's knot: a small cog with a star in its middle.
  local mark = {
    S.extrude(S.gear({ teeth = 10, radius = 0.2, depth = 0.05, hole = 0.01, round = 0.01 }), 0.04,
              { 0, 0, 0 }, 0.01),
  }
  local star = { S.extrude(S.star(5, 0.11, 0.05, 0.01), 0.03, { 0, 0, -0.03 }) }
  return S.prop(t, "Clockmaker", 0, {
    S.part("Skirt", S.cloth(c.dress), { skirt }),
    S.part("Apron", S.cloth(c.apron), apron),
    S.part("Bodice", S.cloth(S.mix(c.dress, "#000000", 0.2)), body),
    S.part("Buttons", S.metal(c.brass, 0.7), buttons),
    S.part("Shawl", S.cloth("#8A8C9A"), shawl),
    S.part("Folds", S.cloth(S.mix(c.dress, "#000000", 0.12)), folds),
    S.part("Ties", S.cloth(c.apron), {
      S.tube({ { -0.35, 4.2, -0.62 }, { -0.2, 3.5, -0.72 } }, 0.06),
      S.tube({ { 0.35, 4.2, -0.62 }, { 0.25, 3.4, -0.7 } }, 0.06),
      S.torus(0.14, 0.05, { 0, 4.25, -0.66 }, { rotation = { 90, 0, 0 } }),
    }),
    S.part("Mark", S.metal(c.brass, 0.8), mark, { position = { 0, 5.45, -0.98 },
                                                  rotation = { -30, 180, 0 } }),
    S.part("MarkStar", S.glow(c.star, { 0.6, 0.6, 0.7 }), star,
           { position = { 0, 5.45, -0.98 }, rotation = { -30, 180, 0 } }),
    S.part("Watch", S.metal(c.brass, 0.8), {
      S.tube({ { 0.2, 4.7, 0.68 }, { 0.45, 4.45, 0.6 }, { 0.6, 4.6, 0.5 } }, 0.025,
             { smooth = true }) }),
    S.part("Arms", S.cloth(c.dress), arms),
    S.part("Hands", skin, hands),
    S.part("Neck", skin, { S.cylinder(0.2, 0.5, { 0, 6.1, 0.1 }, 0.05) }),
    S.node("Head", { position = { 0, 6.6, 0.25 }, rotation = { 0, t.look or 0, 0 },
                     children = {
      S.part("Face", skin, {
        S.ellipsoid({ 0.46, 0.54, 0.5 }, { 0, 0, 0.05 }),
        S.sphere(0.09, { 0, -0.02, 0.56 }),
        S.sphere(0.1, { 0.46, 0, 0.02 }),
        S.sphere(0.1, { -0.46, 0, 0.02 }),
      }),
      S.part("Hair", S.cloth(c.hair), {
        S.ellipsoid({ 0.5, 0.5, 0.5 }, { 0, 0.1, -0.05 }),
        S.sphere(0.3, { 0, 0.42, -0.38 }),
        S.torus(0.2, 0.08, { 0, 0.42, -0.38 }, { rotation = { 60, 0, 0 } }),
      }),
      S.part("Pin", S.metal(c.brass, 0.7), {
        S.cylinder(0.025, 0.9, { 0, 0.45, -0.4 }, 0, { rotation = { 0, 0, 70 } }) }),
      S.part("Spectacles", S.metal(c.silver, 0.8), {
        S.torus(0.13, 0.025, { 0.17, 0.46, 0.3 }, { rotation = { 70, 0, 0 } }),
        S.torus(0.13, 0.025, { -0.17, 0.46, 0.3 }, { rotation = { 70, 0, 0 } }),
      }),
    } }),
  })
end

-- ---- the dome's drive ------------------------------------------------------------------------

-- The great clock's wheels that turn the dome and work its shutter, on an iron frame against
-- the wall, about 8 wide and 9 high: the great wheel, the train, the escape wheel with the
-- place for its anchor, the pendulum, and the shaft up to the ring beam. Parts: "Frame",
-- "Wheels" ("Great", "Train", "Escape" turn about their local z), "Anchor" (hidden until the
-- escapement is fitted; it rocks about its local z), "Pendulum" (swings about its local z),
-- "Shaft", "Bevel" (turns about its local y), "Gap" (the empty place's dark mark).
function observatory.drive(t)
  local c = pal(t)
  local iron = S.paint(c.iron, 0.45)
  local brass = S.metal(c.brass, 0.75)
  local function wheel(name, r, teeth, at, spokes)
    local shapes = { S.extrude(S.gear({ teeth = teeth, radius = r, depth = 0.2, hole = 0.15,
                                        round = 0.03 }), 0.18, { 0, 0, 0 }, 0.02) }
    S.append(shapes, { S.cylinder(0.18, 0.5, { 0, 0, 0.1 }, 0.03, { rotation = { 90, 0, 0 } }) })
    for k = 0, (spokes or 0) - 1 do
      local a = k / spokes * 2 * math.pi
      shapes[#shapes + 1] = S.box({ 0.16, r * 1.6, 0.16 }, { 0, 0, -0.02 }, 0.03,
                                  { rotation = { 0, 0, math.deg(a) } })
    end
    return S.part(name, brass, shapes, { position = at })
  end
  local frame = {
    S.box({ 7.6, 0.4, 0.5 }, { 0, 0.2, 0.1 }, 0.07),
    S.box({ 7.6, 0.4, 0.5 }, { 0, 7.8, 0.1 }, 0.07),
    S.box({ 0.4, 8.0, 0.5 }, { -3.6, 4.0, 0.1 }, 0.07),
    S.box({ 0.4, 8.0, 0.5 }, { 3.6, 4.0, 0.1 }, 0.07),
    S.box({ 7.0, 0.3, 0.4 }, { 0, 4.6, 0.25 }, 0.06),
  }
  for _, x in ipairs({ -3.6, 3.6 }) do
    for _, y in ipairs({ 0.2, 7.8 }) do
      frame[#frame + 1] = S.sphere(0.22, { x, y, -0.2 })
    end
  end
  local anchor = {
    S.tube({ { -0.9, -0.35, 0 }, { 0, 0.35, 0 }, { 0.9, -0.35, 0 } }, 0.11),
    S.box({ 0.2, 0.4, 0.2 }, { -0.9, -0.5, 0 }, 0.04),
    S.box({ 0.2, 0.4, 0.2 }, { 0.9, -0.5, 0 }, 0.04),
    S.cylinder(0.16, 0.4, { 0, 0.35, 0.05 }, 0.03, { rotation = { 90, 0, 0 } }),
  }
  return S.prop(t, "Drive", 0.3, {
    S.part("Frame", iron, frame),
    S.part("Backboard", S.wood(c.timberDark), { S.box({ 7.4, 7.8, 0.2 }, { 0, 4.0, 0.3 }, 0.06) }),
    S.node("Wheels", { children = {
      wheel("Great", 2.0, 48, { -1.6, 3.0, -0.3 }, 4),
      wheel("Train", 1.1, 24, { 1.3, 4.2, -0.5 }, 3),
      wheel("Escape", 0.8, 15, { 1.8, 6.4, -0.3 }, 0),
      wheel("Pinion", 0.5, 10, { -1.6, 6.1, -0.5 }, 0),
    } }),
    S.part("Gap", S.paint("#101018", 0.2), {
      S.box({ 2.2, 0.9, 0.05 }, { 1.8, 7.25, 0.18 }, 0.1) }),
    S.node("Anchor", { position = { 1.8, 7.3, -0.6 }, active = false, children = {
      S.part("Steel", S.metal(c.silver, 0.8), anchor) } }),
    S.node("Pendulum", { position = { 1.8, 7.3, -0.7 }, children = {
      S.part("Rod", brass, { S.cylinder(0.07, 6.6, { 0, -3.3, 0 }, 0.02) }),
      S.part("Bob", brass, { S.cylinder(0.7, 0.3, { 0, -6.9, 0 }, 0.08,
                                        { rotation = { 90, 0, 0 }, segments = 32 }) }),
    } }),
    S.part("Shaft", iron, {
      S.cylinder(0.16, 11.5, { -1.6, 12.4, -0.3 }, 0.03),
      S.box({ 0.6, 0.5, 0.8 }, { -1.6, 11.0, 0 }, 0.06),
      S.box({ 0.6, 0.5, 0.8 }, { -1.6, 15.5, 0 }, 0.06),
    }),
    S.part("Bevel", brass, { S.lathe({ { 0.15, 0 }, { 0.7, 0 }, { 0.45, 0.35 }, { 0.15, 0.35 } },
                                     { -1.6, 17.4, -0.3 }, 0.03, { segments = 24 }) }),
  })
end

-- The escapement as she left it mended on her vice and as the hand holds it: the steel anchor
-- with its two pallets, on a brass arbor. Parts "Steel", "Arbor".
function observatory.escapement(t)
  local c = pal(t)
  local s = t.size or 1
  return S.prop(t, "Escapement", 0, {
    S.part("Steel", S.metal(c.silver, 0.85), {
      S.tube({ { -0.9 * s, 0.2 * s, 0 }, { 0, 0.9 * s, 0 }, { 0.9 * s, 0.2 * s, 0 } }, 0.11 * s),
      S.box({ 0.22 * s, 0.42 * s, 0.22 * s }, { -0.9 * s, 0.05 * s, 0 }, 0.04 * s),
      S.box({ 0.22 * s, 0.42 * s, 0.22 * s }, { 0.9 * s, 0.05 * s, 0 }, 0.04 * s),
    }),
    S.part("Arbor", S.metal(c.brass, 0.8), {
      S.cylinder(0.16 * s, 0.5 * s, { 0, 0.9 * s, 0 }, 0.03 * s, { rotation = { 90, 0, 0 } }),
      S.cylinder(0.05 * s, 1.1 * s, { 0, 0.9 * s, 0 }, 0.01 * s, { rotation = { 90, 0, 0 } }),
    }),
  })
end

-- ---- the star table --------------------------------------------------------------------------

observatory.tableHeight = 4.2

-- The stand the star tray lies on: a stone drum with a brass-bound top, 4.2 high, and the tray's
-- lid of brass with her mark's star, hinged at its far (+z) edge. Parts: "Drum", "Top", "Lid"
-- (turns about its local x to open: in it "Plate", "Star").
function observatory.starTable(t)
  local c = pal(t)
  local h = observatory.tableHeight
  local w = 5.2
  return S.prop(t, "StarTable", 0, {
    S.part("Drum", S.paint(c.stone, 0.25), {
      S.lathe({ { 0, 0 }, { 2.0, 0 }, { 2.0, 0.4 }, { 1.6, 0.7 }, { 1.4, h - 0.9 },
                { 2.0, h - 0.5 }, { 0, h - 0.5 } }, nil, 0.08, { segments = 36 }),
    }),
    S.part("Top", S.metal(c.brass, 0.6), {
      S.box({ w + 0.4, 0.5, w + 0.4 }, { 0, h - 0.25, 0 }, 0.1),
    }),
    S.node("Lid", { position = { 0, h + 0.05, w / 2 - 0.1 }, children = {
      S.part("Plate", S.metal(c.brass, 0.65), {
        S.box({ w, 0.4, w }, { 0, 0.2, -w / 2 + 0.1 }, 0.1) }),
      S.part("Star", S.metal(c.silver, 0.8), {
        S.extrude(S.star(8, 1.3, 0.55, 0.04), 0.1, { 0, 0.43, -w / 2 + 0.1 }, 0.02,
                  { rotation = { 90, 0, 0 } }),
        S.torus(1.7, 0.06, { 0, 0.42, -w / 2 + 0.1 }),
      }),
    } }),
  })
end

-- ---- her things ------------------------------------------------------------------------------

-- Her coat on a turned stand, its pocket bulging with something round: a long coat of plum
-- wool with a mustard lining, a scarf over the hook, her hat on the top. Parts: "Stand", "Coat",
-- "Scarf", "Hat", "Pocket".
function observatory.coatStand(t)
  local c = pal(t)
  local wood = S.wood(c.wood)
  local hooks = {}
  for k = 0, 3 do
    local a = k / 4 * 2 * math.pi
    hooks[#hooks + 1] = S.tube({ { 0, 8.6, 0 }, { 0.5 * math.cos(a), 8.9, 0.5 * math.sin(a) },
                                 { 0.7 * math.cos(a), 9.3, 0.7 * math.sin(a) } }, 0.06)
  end
  return S.prop(t, "CoatStand", 0, {
    S.part("Stand", wood, {
      S.lathe({ { 0, 0 }, { 1.1, 0 }, { 1.1, 0.2 }, { 0.3, 0.5 }, { 0.16, 1.0 }, { 0.14, 9.2 },
                { 0.25, 9.4 }, { 0, 9.6 } }, nil, 0.04, { segments = 24 }),
    }),
    S.part("Hooks", S.metal(c.brass, 0.7), hooks),
    S.part("Coat", S.cloth(c.coat), {
      S.lathe({ { 0, 2.2 }, { 1.15, 2.2 }, { 1.0, 4.6 }, { 0.85, 7.2 }, { 0.9, 8.0 },
                { 0.35, 8.75 }, { 0, 8.8 } }, nil, 0.14, { segments = 28, scale = { 1, 1, 0.75 } }),
      S.tube({ { 0.8, 8.1, 0 }, { 1.0, 6.6, -0.2 }, { 0.95, 4.9, -0.3 } }, 0.25),
      S.tube({ { -0.8, 8.1, 0 }, { -1.0, 6.6, -0.2 }, { -0.95, 4.9, -0.3 } }, 0.25),
    }),
    S.part("Lining", S.cloth(c.coatLining), {
      S.box({ 0.5, 5.8, 0.05 }, { 0, 5.2, -0.83 }, 0.05, { rotation = { -3, 0, 0 } }) }),
    S.part("Pocket", S.cloth(S.mix(c.coat, "#000000", 0.15)), {
      S.box({ 0.9, 0.9, 0.2 }, { 0.5, 4.6, -0.78 }, 0.12) }),
    S.part("Scarf", S.cloth(c.cloth), {
      S.tube({ { -0.9, 8.7, -0.4 }, { 0, 8.95, -0.55 }, { 0.9, 8.7, -0.4 } }, 0.22),
      S.box({ 0.45, 2.6, 0.14 }, { -0.55, 7.3, -0.9 }, 0.07),
    }),
    S.part("Hat", S.cloth("#2E2A3A"), {
      S.cylinder(0.9, 0.1, { 0, 9.6, 0 }, 0.04),
      S.cylinder(0.55, 0.7, { 0, 9.95, 0 }, 0.15),
    }),
    S.part("Band", S.cloth(c.coatLining), { S.cylinder(0.57, 0.14, { 0, 9.72, 0 }, 0.03) }),
  })
end

-- Her bench vice, clamped to a desk's edge, its jaws open on the mended escapement: `held`
-- (default true) shows the escapement in the jaws. Parts: "Body", "Jaws", "Screw", "Handle",
-- "Held" (the escapement).
function observatory.vice(t)
  local c = pal(t)
  local iron = S.paint("#4A5A6A", 0.5)
  return S.prop(t, "Vice", 0, {
    S.part("Body", iron, {
      S.box({ 1.0, 0.5, 1.4 }, { 0, 0.25, 0 }, 0.08),
      S.box({ 0.9, 0.9, 0.4 }, { 0, 0.9, 0.45 }, 0.08),
      S.box({ 0.9, 0.9, 0.4 }, { 0, 0.9, -0.35 }, 0.08),
    }),
    S.part("Jaws", S.paint("#2A2C30", 0.4), {
      S.box({ 0.95, 0.3, 0.08 }, { 0, 1.25, 0.24 }, 0.02),
      S.box({ 0.95, 0.3, 0.08 }, { 0, 1.25, -0.14 }, 0.02),
    }),
    S.part("Screw", S.metal(c.silver, 0.7), {
      S.cylinder(0.07, 1.6, { 0, 0.8, -0.9 }, 0.01, { rotation = { 90, 0, 0 } }) }),
    S.part("Handle", S.metal(c.silver, 0.7), {
      S.cylinder(0.05, 1.3, { 0, 0.8, -1.6 }, 0.01, { rotation = { 0, 0, 90 } }),
      S.sphere(0.1, { 0.65, 0.8, -1.6 }), S.sphere(0.1, { -0.65, 0.8, -1.6 }),
    }),
    observatory.escapement { name = "Held", position = { 0, 1.2, 0.05 }, size = 0.55,
                             palette = c, active = t.held ~= false },
  })
end

-- A framed star chart: constellations in silver on indigo paper, a brass frame. stars: lists
-- of {x, y} (fractions of the sheet) joined in turn; size {w, h}. Parts: "Frame", "Sheet",
-- "Stars", "Lines".
function observatory.starChart(t)
  local c = pal(t)
  local size = t.size or { 3.4, 4.2 }
  local w, h = size[1], size[2]
  local stars, lines = {}, {}
  for _, figure in ipairs(t.figures or {}) do
    for i, p in ipairs(figure) do
      local at = { (p[1] - 0.5) * (w - 0.6), (p[2] - 0.5) * (h - 0.6) + h / 2, -0.12 }
      stars[#stars + 1] = S.extrude(S.star(5, 0.13, 0.06, 0.01), 0.02, at)
      if i > 1 then
        local q = figure[i - 1]
        lines[#lines + 1] = S.tube({ { (q[1] - 0.5) * (w - 0.6), (q[2] - 0.5) * (h - 0.6) + h / 2,
                                       -0.1 }, { at[1], at[2], -0.1 } }, 0.02)
      end
    end
  end
  local rand = S.random(t.seed or 3)
  for _ = 1, 24 do
    stars[#stars + 1] = S.sphere(0.03, { (rand() - 0.5) * (w - 0.5), 0.3 + rand() * (h - 0.6),
                                         -0.1 }, { segments = 6 })
  end
  return S.prop(t, "StarChart", 0.1, {
    S.part("Frame", S.metal(c.brass, 0.6), {
      S.extrude(S.ring(S.rectPoints(w + 0.3, h + 0.3), S.rectPoints(w - 0.1, h - 0.1), 0.04), 0.16,
                { 0, h / 2, 0 }, 0.03) }),
    S.part("Sheet", S.paint(c.indigo, 0.2), { S.box({ w - 0.05, h - 0.05, 0.05 }, { 0, h / 2, 0 },
                                                    0) }),
    S.part("Lines", S.paint(c.silver, 0.4), lines),
    S.part("Stars", S.paint(c.star, 0.5), stars),
    S.part("Rim", S.paint(c.paper, 0.3), {
      S.torus(math.min(w, h) * 0.45, 0.02, { 0, h / 2, -0.09 }, { rotation = { 90, 0, 0 } }) }),
  })
end

-- The window on the whole town, far below under the stars: an arched window in a deep stone
-- reveal, the town's roofs and lit windows, the river, the hills, the sky. size {w, h}. Parts:
-- "View", "Frame", "Glass".
function observatory.townWindow(t)
  local c = pal(t)
  local size = t.size or { 6.0, 10.0 }
  local w, h = size[1], size[2]
  local rand = S.random(t.seed or 11)
  local view = {}
  local zb = 0.3
  local bands = 5
  for i = 0, bands - 1 do
    local y0 = h * 0.35 + (h * 0.65) * i / bands
    view[#view + 1] = S.part("Sky" .. (i + 1), unlit(S.mix("#34447A", "#0E1232", i / (bands - 1))),
                             { S.box({ w, h * 0.65 / bands + 0.02, 0.02 },
                                     { 0, y0 + h * 0.65 / bands / 2, zb }, 0) })
  end
  local stars = {}
  for _ = 1, 40 do
    stars[#stars + 1] = S.sphere(0.03 + 0.04 * rand() ^ 2,
                                 { (rand() - 0.5) * w * 0.95, h * 0.45 + rand() * h * 0.55,
                                   zb - 0.03 }, { segments = 6 })
  end
  view[#view + 1] = S.part("Stars", unlit("#E8ECF8", { 0.7, 0.72, 0.8 }), stars)
  view[#view + 1] = S.part("Hills", unlit("#1A2040"), {
    S.box({ w, h * 0.35, 0.02 }, { 0, h * 0.175, zb - 0.01 }, 0),
    S.box({ w * 0.6, h * 0.06, 0.02 }, { -w * 0.2, h * 0.37, zb - 0.015 }, 0.05),
    S.box({ w * 0.5, h * 0.04, 0.02 }, { w * 0.25, h * 0.36, zb - 0.015 }, 0.05),
  })
  local roofs, lights = {}, {}
  for row = 0, 5 do
    local y = h * (0.05 + row * 0.05)
    local x = -w / 2
    while x < w / 2 do
      local bw, bh = 0.3 + rand() * 0.35, 0.25 + rand() * 0.3
      roofs[#roofs + 1] = S.box({ bw, bh, 0.02 },
                                { x + bw / 2, y + bh / 2, zb - 0.02 - row * 0.001 }, 0)
      if rand() > 0.4 then
        lights[#lights + 1] = S.box({ 0.06, 0.07, 0.02 },
                                    { x + bw * (0.3 + 0.4 * rand()), y + bh * 0.4, zb - 0.04 }, 0)
      end
      x = x + bw + 0.05 + rand() * 0.1
    end
  end
  view[#view + 1] = S.part("Town", unlit("#0E1226"), roofs)
  view[#view + 1] = S.part("TownLights", unlit("#F2C26A", { 1.1, 0.7, 0.25 }), lights)
  view[#view + 1] = S.part("River", unlit("#4A5C94", { 0.1, 0.12, 0.2 }), {
    S.box({ w, 0.12, 0.02 }, { 0, h * 0.33, zb - 0.025 }, 0, { rotation = { 0, 0, 4 } }) })
  local arch = S.archPoints(w, h)
  local outer = S.archPoints(w + 1.0, h + 0.5)
  return S.prop(t, "TownWindow", 0, {
    S.node("View", { children = view }),
    S.part("Frame", S.paint(c.stoneDark, 0.3), {
      S.extrude(S.ring(outer, arch, 0.05), 0.7, { 0, h / 2, 0 }, 0.06) }),
    S.part("Bars", S.metal(c.brass, 0.6), {
      S.box({ 0.1, h, 0.1 }, { 0, h / 2, 0.1 }, 0.02),
      S.box({ w, 0.1, 0.1 }, { 0, h * 0.42, 0.1 }, 0.02),
      S.box({ w, 0.1, 0.1 }, { 0, h * 0.72, 0.1 }, 0.02),
    }),
    S.part("SillStone", S.paint(c.stone, 0.3), { S.box({ w + 1.2, 0.4, 1.2 }, { 0, -0.2, -0.3 },
                                                       0.08) }),
    S.part("Glass", glass, { S.extrude(S.polygon(arch), 0.03, { 0, h / 2, 0.15 }, 0) }),
  })
end

-- The tower's iron lantern, lit, throwing a warm light on the stone about it. Parts as
-- tower.lantern's, and "Light".
function observatory.lantern(t)
  local lantern = tower.lantern(S.with(t, { palette = pal(t) }))
  lantern.children[#lantern.children + 1] = {
    name = "Light", position = { 0, 0.6, -1.6 },
    components = { { type = "Light", kind = 1, color = { 1, 0.5, 0.2 },
                     intensity = t.intensity or 40, range = t.range or 16 } },
  }
  return lantern
end

-- Her thermos: a tall enamel flask with its cup for a lid. Parts "Flask", "Cup".
function observatory.thermos(t)
  local c = pal(t)
  return S.prop(t, "Thermos", 0, {
    S.part("Flask", S.paint(t.color or "#3E6A5A", 0.55), {
      S.lathe({ { 0, 0 }, { 0.34, 0 }, { 0.36, 0.1 }, { 0.36, 1.5 }, { 0.3, 1.7 }, { 0, 1.7 } },
              nil, 0.04, { segments = 24 }) }),
    S.part("Cup", S.metal(c.silver, 0.7), {
      S.lathe({ { 0, 1.68 }, { 0.3, 1.68 }, { 0.34, 2.1 }, { 0, 2.1 } }, nil, 0.03,
              { segments = 24 }) }),
  })
end

-- Her tools laid down on a leather roll: screwdrivers, tweezers, a loupe and an oilcan. Parts
-- "Roll", "Handles", "Steel", "Loupe".
function observatory.toolRoll(t)
  local c = pal(t)
  local handles, steel = {}, {}
  for k = 0, 4 do
    local x = -0.9 + k * 0.42
    handles[#handles + 1] = S.cylinder(0.09, 0.55, { x, 0.12, 0.35 }, 0.03,
                                       { rotation = { 90, 0, 0 } })
    steel[#steel + 1] = S.cylinder(0.03, 0.7 - k * 0.06, { x, 0.12, -0.25 + k * 0.03 }, 0.01,
                                   { rotation = { 90, 0, 0 } })
  end
  steel[#steel + 1] = S.tube({ { 1.2, 0.08, 0.5 }, { 1.3, 0.08, -0.6 } }, 0.03)
  steel[#steel + 1] = S.tube({ { 1.35, 0.08, 0.5 }, { 1.3, 0.08, -0.6 } }, 0.03)
  return S.prop(t, "ToolRoll", 0, {
    S.part("Roll", S.cloth(c.leather), {
      S.box({ 3.0, 0.05, 1.6 }, { 0, 0.02, 0 }, 0.02),
      S.cylinder(0.16, 1.6, { -1.55, 0.16, 0 }, 0.04, { rotation = { 90, 0, 0 } }),
    }),
    S.part("Handles", S.wood("#8A4A2A"), handles),
    S.part("Steel", S.metal(c.silver, 0.8), steel),
    S.part("Loupe", S.paint("#1E1E24", 0.5), {
      S.lathe({ { 0.12, 0 }, { 0.22, 0 }, { 0.18, 0.3 }, { 0.12, 0.3 } }, { 0.7, 0.05, -0.5 },
              0.02, { segments = 20 }) }),
  })
end

-- A slate on an easel with orbits chalked on it: rings round a sun, a comet's path and sums.
-- Parts "Easel", "Slate", "Chalk".
function observatory.slate(t)
  local c = pal(t)
  local wood = S.wood(c.wood)
  local chalk = {}
  for k = 1, 3 do
    chalk[#chalk + 1] = S.torus(0.45 * k, 0.025, { -0.3, 4.6, -0.16 },
                                { rotation = { 90, 0, 0 }, scale = { 1, 1, 0.7 } })
  end
  chalk[#chalk + 1] = S.sphere(0.14, { -0.3, 4.6, -0.18 })
  chalk[#chalk + 1] = S.tube({ { 0.6, 5.8, -0.16 }, { 1.2, 5.0, -0.16 }, { 1.3, 3.8, -0.16 } },
                             0.025, { smooth = true })
  for k = 0, 3 do
    chalk[#chalk + 1] = S.box({ 0.7 - k * 0.1, 0.05, 0.02 }, { 0.9, 3.5 - k * 0.25, -0.16 }, 0)
  end
  return S.prop(t, "Slate", 0, {
    S.part("Easel", wood, {
      S.tube({ { -1.3, 0, 0.6 }, { -0.9, 6.6, 0 } }, 0.09),
      S.tube({ { 1.3, 0, 0.6 }, { 0.9, 6.6, 0 } }, 0.09),
      S.tube({ { 0, 0, 1.6 }, { 0, 6.4, 0.1 } }, 0.08),
      S.box({ 3.2, 0.2, 0.4 }, { 0, 2.9, -0.05 }, 0.05),
    }),
    S.part("Slate", S.paint("#22262C", 0.2), { S.box({ 3.2, 3.4, 0.12 }, { 0, 4.65, -0.05 },
                                                     0.06) }),
    S.part("SlateFrame", wood, {
      S.extrude(S.ring(S.rectPoints(3.4, 3.6), S.rectPoints(3.1, 3.3), 0.03), 0.18,
                { 0, 4.65, -0.05 }, 0.03) }),
    S.part("Chalk", S.paint("#DCDCD6", 0.2), chalk),
  })
end

-- A timber ladder leaning on the wall, up to the dome's ring. Parts "Rails", "Rungs".
function observatory.ladder(t)
  local c = pal(t)
  local h = t.length or 17
  local rungs = {}
  for k = 1, math.floor(h / 1.2) do
    rungs[#rungs + 1] = S.cylinder(0.08, 1.5, { 0, k * 1.2, -0.05 }, 0.02,
                                   { rotation = { 0, 0, 90 } })
  end
  return S.prop(t, "Ladder", 0.4, {
    S.part("Rails", S.wood(c.timber), {
      S.box({ 0.18, h, 0.22 }, { -0.75, h / 2, 0 }, 0.05),
      S.box({ 0.18, h, 0.22 }, { 0.75, h / 2, 0 }, 0.05),
    }),
    S.part("Rungs", S.wood(S.mix(c.timber, "#C8A070", 0.3)), rungs),
  }, nil, t.offset)
end

-- The shutter's hand wheel on its bracket beside the opening: a spoked brass wheel with a
-- handle, and the chain that runs up to the leaves. Parts "Bracket", "Wheel" (turns about its
-- local z), "Chain".
function observatory.handWheel(t)
  local c = pal(t)
  local spokes = {}
  for k = 0, 5 do
    spokes[#spokes + 1] = S.box({ 0.12, 1.6, 0.1 }, { 0, 0, 0 }, 0.03,
                                { rotation = { 0, 0, k * 30 } })
  end
  S.append(spokes, { S.torus(0.85, 0.09, nil, { rotation = { 90, 0, 0 } }),
                     S.cylinder(0.2, 0.3, nil, 0.05, { rotation = { 90, 0, 0 } }),
                     S.cylinder(0.08, 0.6, { 0.8, 0, -0.3 }, 0.02, { rotation = { 90, 0, 0 } }) })
  local links = {}
  for k = 0, 22 do
    links[#links + 1] = S.torus(0.09, 0.025, { -0.85, 0.2 + k * 0.24, 0.05 },
                                { rotation = { 0, (k % 2) * 90, 90 } })
  end
  return S.prop(t, "HandWheel", 0.3, {
    S.part("Bracket", S.paint(c.iron, 0.45), {
      S.box({ 0.5, 0.5, 0.5 }, { 0, 0, 0.1 }, 0.08),
      S.box({ 0.3, 2.2, 0.2 }, { 0, 0, 0.25 }, 0.05),
    }),
    S.node("Wheel", { position = { 0, 0, -0.3 }, children = {
      S.part("Brass", S.metal(c.brass, 0.7), spokes) } }),
    S.part("Chain", S.metal("#6A6A74", 0.6), links),
  })
end

return observatory
