-- The tower's own furniture, shared by its rooms so that they read as one building climbing above
-- the town: dressed-stone walls (or limewash over a stone dado) between timber posts under a
-- heavy beam, stone-flag or board floors, tall arched windows on the town far below at the
-- room's hour, the great clock's works (wheels that turn, shafts rising to the clock above) and
-- iron lanterns. A room passes its own palette (tower.palette's keys) and its hour.
--
--   local tower = require "kit.props.tower"
--   tower.walls { palette = c, kind = "ashlar", posts = { -6, 6 },
--                 gaps = { { from = -2, to = 2, bottom = 5, top = 14 } } }
--   tower.floor { palette = c, kind = "flags" }
--   tower.window { wall = "left", along = 0, height = 5, hour = "dusk" }
--   tower.works { wall = "right", along = 6, height = 6 }
--   tower.gear { wall = "right", along = -6, height = 12, radius = 1.4, spin = true }
--   tower.lantern { wall = "left", along = 8, height = 10 }
--
-- Wall things stand as the kit's props do (kit/shape.lua): wall, along, height, offset. The hours,
-- from the tower's foot to its top: "dusk", "sunset", "twilight", "lamplight", "night",
-- "starlight".
local S = require "kit.shape"
local palettes = require "kit.palettes"

local tower = {}

-- Grey-gold limestone, old oak, black iron and brass: the tower's colours.
tower.palette = S.with(palettes.hall, {
  stone = "#A39A8A", stoneLight = "#B3AA99", stoneDark = "#8C8374", mortar = "#6F685D",
  plaster = "#E4DCCB", timber = "#4C3826", timberDark = "#3A2A1C",
  flag = "#8E877B", flagLight = "#9D968A", flagDark = "#7C766B", joint = "#4F4A43",
  board = "#7A5A3C", boardDark = "#684B31",
  iron = "#2B2C2F", brass = "#C09648", steel = "#7C8088",
  glass = { 0.8, 0.88, 0.95, 0.07 },
  lanternGlow = { 0.34, 0.22, 0.09 },
})

-- The sky and the town at each hour: the sky's top and its low band, the sun (or the moon) and
-- where it stands (0 on the horizon, 1 at the top of the glass), how many stars show, the share
-- of the town's windows lit, and the colours of the far hills and the roofs.
tower.hours = {
  dusk = { top = "#5B6A94", low = "#EBA87C", sun = "#FBD9A0", sunAt = 0.12, sunSize = 0.09,
           stars = 0, lit = 0.2, hills = "#6E5F78", roofs = "#4A3F4C" },
  sunset = { top = "#5E4C7E", low = "#F28A4E", sun = "#FFB35C", sunAt = 0.02, sunSize = 0.13,
             stars = 0, lit = 0.3, hills = "#5B4566", roofs = "#3C2E3E" },
  twilight = { top = "#2F3868", low = "#A47FAE", stars = 8, lit = 0.5, hills = "#40395E",
               roofs = "#2C2840" },
  lamplight = { top = "#1E2652", low = "#53507F", moon = "#E6E2CC", moonAt = 0.7, stars = 16,
                lit = 0.75, hills = "#2D2C4A", roofs = "#211F34" },
  night = { top = "#0F172E", low = "#252F58", moon = "#EEEAD6", moonAt = 0.78, stars = 34,
            lit = 0.85, hills = "#1E2138", roofs = "#15172A" },
  starlight = { top = "#080D22", low = "#1B2348", stars = 80, lit = 0.55, hills = "#151A30",
                roofs = "#0E1122", band = true },
}

local function pal(t)
  return t.palette or tower.palette
end

-- The parts of [from, to] outside the gaps that reach into the height [low, high]; a gap is
-- { from, to, bottom, top } (bottom and top optional: the whole height).
local function spans(from, to, gaps, low, high)
  local pieces = { { from, to } }
  for _, g in ipairs(gaps or {}) do
    if (g.bottom or -1) < high and (g.top or 100) > low then
      local next = {}
      for _, p in ipairs(pieces) do
        if g.to <= p[1] or g.from >= p[2] then
          next[#next + 1] = p
        else
          if g.from > p[1] then next[#next + 1] = { p[1], g.from } end
          if g.to < p[2] then next[#next + 1] = { g.to, p[2] } end
        end
      end
      pieces = next
    end
  end
  return pieces
end

-- ---- the shell --------------------------------------------------------------------------------

-- Courses of dressed stone from `low` to `high` on a wall's face (x along it, y up, -z into the
-- room): blocks of varied length, each a little proud of the mortar behind, in three shades,
-- their joints staggered from course to course; cut round the gaps.
local function masonry(lists, t, low, high, rand)
  local y = low
  while y < high - 0.05 do
    local h = math.min(0.95 + rand() * 0.3, high - y)
    local x = -12 - rand() * 1.5
    while x < 12 do
      local len = 1.6 + rand() * 1.4
      local a, b = math.max(x, -12), math.min(x + len, 12)
      local shade = rand()
      local list = shade < 0.3 and lists.dark or (shade > 0.75 and lists.light or lists.mid)
      for _, p in ipairs(spans(a, b, t.gaps, y, y + h)) do
        local w = p[2] - p[1] - 0.09
        if w > 0.12 then
          list[#list + 1] = S.box({ w, h - 0.09, 0.14 }, { (p[1] + p[2]) / 2, y + h / 2, -0.07 },
                                  0.05, { sharp = { "back" } })
        end
      end
      x = x + len
    end
    y = y + h
  end
end

-- One wall's dressing. kind "ashlar" is stone to the beam; "plaster" is limewash above a stone
-- dado of `dado` (default 4.2). Timber posts stand at `posts` and the beam runs along the top
-- with a stone corbel under each post's head; `band` (a height) adds a moulded string course.
local function wallDressing(t, c, wall, height)
  local rand = S.random(t.seed or (wall == "left" and 5 or 9))
  local lists = { mid = {}, light = {}, dark = {} }
  local plaster, timber, band = {}, {}, {}
  local top = height - 1.3
  if t.kind == "plaster" then
    local dado = t.dado or 4.2
    masonry(lists, t, 0, dado, rand)
    -- In bands between the gaps' bottoms and tops, so that a gap leaves plaster above and
    -- below it.
    local cuts = { dado, top }
    for _, g in ipairs(t.gaps or {}) do
      for _, y in ipairs({ g.bottom, g.top }) do
        if y and y > dado and y < top then cuts[#cuts + 1] = y end
      end
    end
    table.sort(cuts)
    for i = 1, #cuts - 1 do
      local y0, y1 = cuts[i], cuts[i + 1]
      if y1 - y0 > 0.02 then
        for _, p in ipairs(spans(-12, 12, t.gaps, y0 + 0.01, y1 - 0.01)) do
          plaster[#plaster + 1] = S.box({ p[2] - p[1], y1 - y0, 0.1 },
                                        { (p[1] + p[2]) / 2, (y0 + y1) / 2, -0.05 }, 0.02)
        end
      end
    end
    -- The dado's coping: a rounded stone rail.
    for _, p in ipairs(spans(-12, 12, t.gaps, dado, dado + 0.3)) do
      band[#band + 1] = S.box({ p[2] - p[1], 0.3, 0.3 }, { (p[1] + p[2]) / 2, dado + 0.1, -0.15 },
                              0.1)
    end
  else
    masonry(lists, t, 0, top, rand)
  end
  if t.band then
    for _, p in ipairs(spans(-12, 12, t.gaps, t.band - 0.3, t.band + 0.3)) do
      band[#band + 1] = S.box({ p[2] - p[1], 0.45, 0.36 }, { (p[1] + p[2]) / 2, t.band, -0.2 },
                              0.12)
    end
  end
  for _, along in ipairs(t.posts or {}) do
    local low = t.kind == "plaster" and (t.dado or 4.2) + 0.25 or 0
    timber[#timber + 1] = S.box({ 0.62, top - low, 0.46 }, { along, (low + top) / 2, -0.23 }, 0.06)
    band[#band + 1] = S.box({ 1.1, 0.5, 0.7 }, { along, top - 0.2, -0.35 }, 0.1)
  end
  timber[#timber + 1] = S.box({ 24.4, 1.3, 1.0 }, { 0, height - 0.65, -0.5 }, 0.08)
  local children = {
    S.part("Stone", S.paint(c.stone, 0.12), lists.mid),
    S.part("StoneLight", S.paint(c.stoneLight, 0.12), lists.light),
    S.part("StoneDark", S.paint(c.stoneDark, 0.12), lists.dark),
    S.part("Timber", S.wood(c.timber), timber),
  }
  if #plaster > 0 then
    children[#children + 1] = S.part("Plaster", S.paint(c.plaster, 0.08), plaster)
  end
  if #band > 0 then
    children[#children + 1] = S.part("Band", S.paint(c.stoneLight, 0.15), band)
  end
  return S.prop({ wall = wall, along = 0, offset = 0, name = wall == "left" and "LeftSide"
                    or "RightSide" }, "Side", 0, children, nil, 0)
end

-- The two walls: their plain body (the mortar colour) and its dressing as wallDressing gives it:
-- kind, dado, band, posts (or leftPosts, rightPosts), gaps (or leftGaps, rightGaps: each
-- { from, to, bottom, top }, left clear for what stands in the wall), seed, wallHeight.
function tower.walls(t)
  t = t or {}
  local c = pal(t)
  local h = t.wallHeight or 19.4
  local paint = S.paint(t.color or c.mortar, 0.1)
  local function side(wall)
    local more = { posts = t[wall .. "Posts"] or t.posts, gaps = t[wall .. "Gaps"] or t.gaps }
    return wallDressing(S.with(t, more), c, wall, h - 0.4)
  end
  return S.node(t.name or "Walls", { children = {
    S.part("LeftWall", paint, {
      S.box({ 0.6, h, 24.6 }, { 12.3, h / 2 - 0.4, 0.3 }, 0.12,
            { subdivide = 0.55, sharp = { "bottom" } }) }),
    S.part("RightWall", paint, {
      S.box({ 25.2, h, 0.6 }, { 0, h / 2 - 0.4, -12.3 }, 0.12,
            { subdivide = 0.55, sharp = { "bottom" } }) }),
    side("left"),
    side("right"),
  } })
end

-- Stone flags in rows of varied depth, each row cut into slabs of varied width, in three shades
-- over dark joints (kind "flags", default), or broad oak boards running into the room (kind
-- "boards"). Parts: "Base", and "Flags", "FlagsLight", "FlagsDark" or "Boards", "BoardsDark".
function tower.floor(t)
  t = t or {}
  local c = pal(t)
  local rand = S.random(t.seed or 17)
  local a, b, d = {}, {}, {}
  if t.kind == "boards" then
    local width = 1.2
    for i = 0, 19 do
      local x = -12 + width * (i + 0.5)
      local joint = -12 + 2 + rand() * 14
      for _, run in ipairs({ { -12, joint }, { joint, 12 } }) do
        local list = rand() > 0.6 and b or a
        list[#list + 1] = S.box({ width - 0.07, 0.08, run[2] - run[1] - 0.06 },
                                { x, 0, (run[1] + run[2]) / 2 }, 0.03, { sharp = { "bottom" } })
      end
    end
  else
    local z = -12
    while z < 12 do
      local depth = math.min(1.7 + rand() * 1.1, 12 - z)
      local x = -12 - rand() * 1.2
      while x < 12 do
        local w = 1.8 + rand() * 1.6
        local x0, x1 = math.max(x, -12), math.min(x + w, 12)
        local shade = rand()
        local list = shade < 0.3 and d or (shade > 0.72 and b or a)
        if x1 - x0 > 0.2 then
          list[#list + 1] = S.box({ x1 - x0 - 0.1, 0.1, depth - 0.1 },
                                  { (x0 + x1) / 2, 0, z + depth / 2 }, 0.04,
                                  { sharp = { "bottom" } })
        end
        x = x + w
      end
      z = z + depth
    end
  end
  local boards = t.kind == "boards"
  local children = {
    S.part("Base", S.paint(c.joint, 0.1), {
      S.box({ 24.6, 0.8, 24.6 }, { -0.3, -0.43, 0.3 }, 0.12, { subdivide = 0.55 }) }),
  }
  if boards then
    children[#children + 1] = S.part("Boards", S.wood(c.board), a)
    children[#children + 1] = S.part("BoardsDark", S.wood(c.boardDark), b)
  else
    children[#children + 1] = S.part("Flags", S.paint(c.flag, 0.15), a)
    children[#children + 1] = S.part("FlagsLight", S.paint(c.flagLight, 0.15), b)
    children[#children + 1] = S.part("FlagsDark", S.paint(c.flagDark, 0.15), d)
  end
  return S.node(t.name or "Floor", { children = children })
end

-- ---- the windows and the town below ----------------------------------------------------------

-- Whether (x, y) lies inside an arched opening `w` wide and `h` tall whose bottom is at y = 0.
local function inArch(x, y, w, h, margin)
  local r = w / 2 - margin
  local spring = h - w / 2
  if math.abs(x) > r or y < margin then return false end
  if y <= spring then return true end
  return x * x + (y - spring) ^ 2 <= r * r
end

-- The town far below at `hour`, seen through an arched opening `w` by `h` (bottom at y = 0),
-- laid on planes from depth z towards the room: the sky and its low glow, the sun or the moon,
-- stars, the far hills, and three rows of roofs, nearer ones larger and darker, their windows
-- lit by the hour's share.
local function townView(w, h, z, hour, seed)
  local v = tower.hours[hour] or tower.hours.dusk
  local rand = S.random(seed or 23)
  local horizon = 0.4 * h
  local spring = h - w / 2
  local unlit = function(color) return { color = color, unlit = true } end
  local arch = S.archPoints(w, h)
  for _, p in ipairs(arch) do p[2] = p[2] + h / 2 end
  local lowTop = math.min(horizon + 0.22 * h, spring)
  local midTop = math.min(horizon + 0.42 * h, spring)
  local parts = {
    S.part("Sky", unlit(v.top), { S.extrude(S.polygon(arch), 0.02, { 0, 0, z }, 0) }),
    S.part("SkyMid", unlit(S.mix(v.low, v.top, 0.55)), {
      S.box({ w, midTop - horizon, 0.01 }, { 0, (horizon + midTop) / 2, z - 0.01 }, 0) }),
    S.part("SkyLow", unlit(v.low), {
      S.box({ w, lowTop - horizon, 0.01 }, { 0, (horizon + lowTop) / 2, z - 0.02 }, 0) }),
  }
  local lights = {}
  if v.sun then
    local r = v.sunSize * w
    lights[#lights + 1] = S.cylinder(r, 0.01, { 0.18 * w, horizon + v.sunAt * h, z - 0.03 }, 0,
                                     { rotation = { 90, 0, 0 } })
    parts[#parts + 1] = S.part("Sun", unlit(v.sun), lights)
  end
  if v.moon then
    parts[#parts + 1] = S.part("Moon", unlit(v.moon), {
      S.cylinder(0.07 * w, 0.01, { -0.2 * w, v.moonAt * h, z - 0.03 }, 0,
                 { rotation = { 90, 0, 0 } }) })
  end
  local stars = {}
  for _ = 1, v.stars do
    local x, y = (rand() - 0.5) * w, horizon + 0.12 * h + rand() * (h - horizon)
    if inArch(x, y, w, h, 0.12) then
      stars[#stars + 1] = S.box({ 0.05, 0.05, 0.01 }, { x, y, z - 0.03 }, 0,
                                { rotation = { 0, 0, 45 } })
    end
  end
  if v.band then
    -- The faint river of stars across the top of the sky.
    for i = 1, 40 do
      local f = i / 40
      local x = (f - 0.5) * w
      local y = spring - 0.1 * h + f * 0.35 * h + (rand() - 0.5) * 0.12 * h
      if inArch(x, y, w, h, 0.1) then
        stars[#stars + 1] = S.box({ 0.035, 0.035, 0.01 }, { x, y, z - 0.03 }, 0)
      end
    end
  end
  if #stars > 0 then parts[#parts + 1] = S.part("Stars", unlit("#F4F2FF"), stars) end
  -- The hills along the horizon, a soft row of bumps.
  local hills = { { -w / 2, horizon - 0.06 * h } }
  for i = 0, 12 do
    local x = -w / 2 + w * i / 12
    hills[#hills + 1] = { x, horizon + (0.015 + 0.025 * rand()) * h }
  end
  hills[#hills + 1] = { w / 2, horizon - 0.06 * h }
  parts[#parts + 1] = S.part("Hills", unlit(v.hills), {
    S.extrude(S.polygon(hills), 0.01, { 0, 0, z - 0.04 }, 0) })
  local roofs, walls, windows = {}, {}, {}
  for row = 1, 3 do
    local scale = 0.08 + 0.05 * row
    local base = horizon - 0.035 * h - (row - 1) * 0.12 * h
    local x = -w / 2 - rand() * scale * w
    local zr = z - 0.04 - 0.01 * row
    local bottom = base - 0.14 * h
    while x < w / 2 do
      local hw = (0.7 + rand() * 0.7) * scale * w
      local x0, x1 = math.max(x, -w / 2), math.min(x + hw, w / 2)
      local span = x1 - x0
      -- Now and then a church: a tall tower with a spire.
      local church = rand() < 0.08
      local wall = (church and 1.6 or 0.5 + rand() * 0.35) * scale * w
      local peak = wall + (church and 1.1 or 0.22 + rand() * 0.16) * (church and 0.5 or 1) * span
      if church then
        x0, x1 = (x0 + x1) / 2 - span * 0.22, (x0 + x1) / 2 + span * 0.22
      end
      if x1 - x0 > 0.05 then
        local mid = (x0 + x1) / 2
        walls[#walls + 1] = S.box({ x1 - x0, base + wall - bottom, 0.01 },
                                  { mid, (base + wall + bottom) / 2, zr }, 0)
        roofs[#roofs + 1] = S.extrude(S.polygon({ { x0 - 0.03, base + wall }, { x1 + 0.03,
                                                    base + wall }, { mid, base + peak } }),
                                      0.01, { 0, 0, zr - 0.003 }, 0)
        -- Its windows: a lit pane or two by the hour's share.
        for k = 1, 2 do
          if rand() < v.lit then
            local s = 0.045 + 0.025 * row
            local wx = x0 + (x1 - x0) * (k == 1 and 0.3 or 0.7)
            windows[#windows + 1] = S.box({ s, s * 1.3, 0.01 },
                                          { wx, base + wall * (church and 0.7 or 0.45),
                                            zr - 0.006 }, 0)
          end
        end
      end
      x = x + hw
    end
  end
  local roofColor = v.roofs
  parts[#parts + 1] = S.part("Houses", unlit(S.mix(v.low, roofColor, 0.6)), walls)
  parts[#parts + 1] = S.part("Roofs", unlit(roofColor), roofs)
  if #windows > 0 then
    parts[#parts + 1] = S.part("TownLights", { color = "#FFD68A", unlit = true }, windows)
  end
  return parts
end

-- A tall arched window in a deep stone surround with a keystone and a sill, leaded panes, and the
-- town below at `hour` (tower.hours' keys). size ({ w, h } of the glass, default { 4.2, 8.4 }),
-- height (of the sill), seed (the town's houses). Parts: "Surround", "Sill", "Leads", "Glass"
-- and the view's "Sky", "SkyMid", "SkyLow", "Sun" or "Moon", "Stars", "Hills", "Houses",
-- "Roofs", "TownLights"; a tap area.
function tower.window(t)
  t = t or {}
  local c = pal(t)
  local size = t.size or { 4.2, 8.4 }
  local w, h = size[1], size[2]
  local spring = h - w / 2
  -- Dressed stone round the glass: square outside (it fills the wall's gap), arched within.
  local outer = S.rectPoints(w + 1.5, h + 1.35)
  for _, p in ipairs(outer) do p[2] = p[2] + (h + 1.35) / 2 - 0.6 end
  local inner = S.archPoints(w, h)
  for _, p in ipairs(inner) do p[2] = p[2] + h / 2 end
  local leads = {}
  for _, x in ipairs({ -w / 6, w / 6 }) do
    local topY = spring + math.sqrt((w / 2) ^ 2 - x * x)
    leads[#leads + 1] = S.box({ 0.07, topY, 0.05 }, { x, topY / 2, -0.12 }, 0)
  end
  for y = 1.2, spring, 1.3 do
    leads[#leads + 1] = S.box({ w, 0.06, 0.05 }, { 0, y, -0.12 }, 0)
  end
  local head = {}
  for _, q in ipairs(S.arcPoints(w / 2 - 0.02, 0, math.pi, 16)) do
    head[#head + 1] = { q[1], spring + q[2], -0.12 }
  end
  leads[#leads + 1] = S.tube(head, 0.035)
  local children = {
    S.part("Surround", S.paint(c.stoneLight, 0.15), {
      S.extrude(S.ring(outer, inner), 0.42, { 0, 0, -0.21 }, 0.06),
      S.box({ 0.7, 0.9, 0.5 }, { 0, h + 0.35, -0.3 }, 0.06),
    }),
    S.part("Sill", S.paint(c.stone, 0.15), {
      S.box({ w + 1.9, 0.36, 0.95 }, { 0, -0.3, -0.45 }, 0.08) }),
    S.part("Leads", S.metal(c.iron, 0.4), leads),
    S.part("Glass", { color = c.glass, blend = 1, smoothness = 0.95, castShadows = false }, {
      S.extrude(S.polygon(inner), 0.02, { 0, 0, -0.1 }, 0) }),
  }
  S.append(children, townView(w, h, -0.02, t.hour, t.seed))
  return S.prop(t, "TowerWindow", 0.05, children,
                { S.tapBox({ w + 1.2, h + 0.8, 1.0 }, { 0, h / 2, -0.5 }, 1.0) }, 0)
end

-- ---- the clock's works -----------------------------------------------------------------------

-- A wheel on its arbor, drawn unbaked since it turns.
local function wheel(name, radius, teeth, spokes, depth, material, at)
  local part = S.part(name, material, {
    S.extrude(S.gear({ teeth = teeth, radius = radius, depth = 0.16, hole = 0.08,
                       spokes = spokes, spokeWidth = radius * 0.12, rim = radius * 0.12,
                       hub = radius * 0.2, round = 0.02 }), depth, { 0, 0, 0 }, 0.02),
    S.cylinder(radius * 0.16, depth + 0.2, { 0, 0, 0 }, 0.02, { rotation = { 90, 0, 0 } }),
  }, { position = at })
  part.components[1].bake = false
  return part
end

-- One wheel of the clock on a wall, on its boss and arbor: radius (default 1.4), teeth (default
-- radius * 20), spokes (default 5), metal ("brass", default, or "iron"), spin (true: once round
-- in two minutes; "back": the other way). Parts: "Boss", "Wheel"; a tap area.
function tower.gear(t)
  t = t or {}
  local c = pal(t)
  local r = t.radius or 1.4
  local metal = S.metal(t.metal == "iron" and c.iron or c.brass, t.metal == "iron" and 0.45 or 0.7)
  local spin = S.node("Spin", {
    position = { 0, 0, -0.5 },
    components = t.spin and { { type = "Animation", playAutomatically = true,
                                clips = { t.spin == "back" and "Animations/tower_turn_back"
                                            or "Animations/tower_turn" } } } or nil,
    children = { wheel("Wheel", r, t.teeth or math.floor(r * 20), t.spokes or 5, 0.18, metal) },
  })
  return S.prop(t, "ClockWheel", 0, {
    S.part("Boss", S.metal(c.iron, 0.45), {
      S.cylinder(r * 0.3, 0.3, { 0, 0, -0.15 }, 0.05, { rotation = { 90, 0, 0 } }) }),
    spin,
  }, { S.tapBox({ 2 * r + 0.4, 2 * r + 0.4, 1.2 }, { 0, 0, -0.5 }, 1.8) }, 0)
end

-- A train of the great clock's wheels on a wall, turning: an iron frame on stone corbels, a great
-- wheel driving a pinion that carries a second wheel, which drives the fast pinion, and the
-- shaft rising from the frame's top to the clock above (to the wall's top unless shaft = false).
-- size (a number, default 1) scales the train. Parts: "Frame", "Corbels", "Shaft"; the wheels
-- "Wheel1" .. "Wheel3" and "Pinion1", "Pinion2"; a tap area.
function tower.works(t)
  t = t or {}
  local c = pal(t)
  local k = t.size or 1
  local brass = S.metal(c.brass, 0.7)
  local steel = S.metal(c.steel, 0.6)
  local iron = S.metal(c.iron, 0.45)
  -- Wheels of one tooth size, so that their radii go with their teeth: a tooth of 0.157 k.
  local module = 0.05 * k
  local function radius(teeth) return teeth * module end
  local d = 0.16
  local r1, p1, r2, p2 = radius(36), radius(12), radius(30), radius(10)
  local at1 = { 0, 3.2 * k, -0.9 }
  local a12 = math.rad(-35)
  local at2 = { at1[1] + (r1 + p1 - d) * math.cos(a12), at1[2] + (r1 + p1 - d) * math.sin(a12),
                -0.9 }
  local a23 = math.rad(60)
  local at3 = { at2[1] + (r2 + p2 - d) * math.cos(a23), at2[2] + (r2 + p2 - d) * math.sin(a23),
                -0.5 }
  local train = S.node("Train", {
    components = { { type = "Animation", playAutomatically = true,
                     clips = { "Animations/tower_works" } } },
    children = {
      S.node("Turn1", { position = at1, children = {
        wheel("Wheel1", r1, 36, 6, 0.2, brass) } }),
      S.node("Turn2", { position = at2, children = {
        wheel("Pinion1", p1, 12, 0, 0.3, steel),
        wheel("Wheel2", r2, 30, 5, 0.18, brass, { 0, 0, 0.4 }),
      } }),
      S.node("Turn3", { position = { at3[1], at3[2], -0.5 }, children = {
        wheel("Pinion2", p2, 10, 0, 0.3, steel) } }),
    },
  })
  local w = 2 * r1 + 2 * r2 + 0.6
  local frameTop = at1[2] + r1 + 0.5
  local shaftTop = t.shaftTop or 18
  local children = {
    S.part("Frame", iron, {
      S.box({ 0.28, frameTop, 0.22 }, { -r1 - 0.4, frameTop / 2, -0.3 }, 0.04),
      S.box({ 0.28, frameTop, 0.22 }, { w - r1 - 0.6, frameTop / 2, -0.3 }, 0.04),
      S.box({ w + 0.2, 0.26, 0.26 }, { w / 2 - r1 - 0.5, frameTop, -0.3 }, 0.04),
      S.box({ w + 0.2, 0.22, 0.22 }, { w / 2 - r1 - 0.5, 0.9 * k, -0.3 }, 0.04),
      S.tube({ { at1[1], at1[2], -0.3 }, { at1[1], at1[2], -1.3 } }, 0.09),
    }),
    S.part("Corbels", S.paint(c.stoneLight, 0.15), {
      S.box({ 0.8, 0.5, 0.7 }, { -r1 - 0.4, -0.2, -0.35 }, 0.08),
      S.box({ 0.8, 0.5, 0.7 }, { w - r1 - 0.6, -0.2, -0.35 }, 0.08),
    }),
    train,
  }
  if t.shaft ~= false then
    children[#children + 1] = S.part("Shaft", steel, {
      S.cylinder(0.09, shaftTop - frameTop, { at1[1], (frameTop + shaftTop) / 2, -0.7 }, 0.02),
      S.cylinder(0.45, 0.3, { at1[1], frameTop + 0.45, -0.7 }, 0.05),
      S.cylinder(0.22, 0.2, { at1[1], frameTop + 4, -0.7 }, 0.04),
    })
  end
  return S.prop(t, "ClockWorks", 0, children,
                { S.tapBox({ w + 1, frameTop + 0.6, 1.8 }, { w / 2 - r1 - 0.5, frameTop / 2,
                                                           -0.8 }, 1.8) }, 0)
end

-- ---- light ---------------------------------------------------------------------------------

-- An iron lantern on a wall bracket: four panes round a candle, a pointed cap and a ring, and
-- its warm light on the stone. lit (default true), glow (emission). Parts: "Bracket", "Lantern",
-- "Panes", "Flame", "Glow"; a tap area.
function tower.lantern(t)
  t = t or {}
  local c = pal(t)
  local iron = S.metal(c.iron, 0.45)
  local out = 1.1
  local children = {
    S.part("Bracket", iron, {
      S.box({ 0.45, 1.0, 0.12 }, { 0, 0.6, -0.06 }, 0.03),
      S.tube({ { 0, 0.9, -0.1 }, { 0, 1.2, -out * 0.6 }, { 0, 1.15, -out } }, 0.05),
      S.tube({ { 0, 0.3, -0.1 }, { 0, 0.95, -out * 0.8 } }, 0.04),
    }),
    S.part("Lantern", iron, {
      S.box({ 0.72, 0.08, 0.72 }, { 0, -0.05, -out }, 0.02),
      S.lathe({ { 0, 0.95 }, { 0.46, 0.78 }, { 0.42, 0.72 }, { 0, 0.72 } }, { 0, 0, -out }, 0.01,
              { segments = 4, rotation = { 0, 45, 0 } }),
      S.torus(0.12, 0.025, { 0, 1.15, -out }, { rotation = { 90, 0, 0 } }),
      S.box({ 0.06, 0.8, 0.06 }, { 0.33, 0.35, -out - 0.33 }, 0),
      S.box({ 0.06, 0.8, 0.06 }, { -0.33, 0.35, -out - 0.33 }, 0),
      S.box({ 0.06, 0.8, 0.06 }, { 0.33, 0.35, -out + 0.33 }, 0),
      S.box({ 0.06, 0.8, 0.06 }, { -0.33, 0.35, -out + 0.33 }, 0),
    }),
    S.part("Panes", { color = { 1, 0.93, 0.78, 0.22 }, blend = 1, smoothness = 0.9,
                      castShadows = false }, {
      S.box({ 0.62, 0.72, 0.62 }, { 0, 0.35, -out }, 0) }),
  }
  if t.lit ~= false then
    local e = t.glow or c.lanternGlow
    local glow = {}
    for k, f in ipairs({ 1, 0.62, 0.34 }) do
      glow[#glow + 1] = S.cylinder(2.6 * f, 0.01, { 0, 0.4, -0.03 - 0.005 * k }, 0,
                                   { rotation = { 90, 0, 0 } })
    end
    children[#children + 1] = S.part("Flame", { color = "#FFD890", unlit = true,
                                                emission = { 5.2, 3.4, 1.2 } }, {
      S.cylinder(0.07, 0.28, { 0, 0.16, -out }, 0.02),
      S.ellipsoid({ 0.06, 0.14, 0.06 }, { 0, 0.42, -out }),
    })
    children[#children + 1] = S.part("Glow", S.light({ e[1] / 3, e[2] / 3, e[3] / 3 }), glow)
  end
  return S.prop(t, "Lantern", 0, children,
                { S.tapBox({ 1.4, 1.8, 1.6 }, { 0, 0.4, -out }, 1.8) }, 0)
end

return tower
