-- The hall of planets: its night-blue shell with painted stars and a slate floor inlaid with a
-- brass compass, the great orrery on its drum, the telescope on its tripod, star charts, the
-- painted sky bands (the moon's phases, the sun climbing from dawn to noon), the planetarium's
-- projector with its shutter and crank, the meteorite, the door to the next gallery, and the
-- things carried out of the room: the moon tiles, the sun tiles and the gallery key.
--
--   local planets = require "kit.props.planets"
--   planets.orrery { position = { 0, 0, 0 } }
--   planets.skyBand { wall = "right", height = 14, kind = "suns" }
--
-- Every prop takes `palette` (default planets.palette) and stands as the kit's props do
-- (kit/shape.lua): on a wall with wall, along, height and offset, or freely with position and
-- turn.
local S = require "kit.shape"
local kitchen = require "kit.props.kitchen"
local doors = require "kit.props.doors"
local museum = require "kit.props.museum"

local planets = {}

planets.palette = S.with(museum.palette, {
  wall = "#1E2A48", wallPattern = "#2A3858", wainscot = "#4A3E66", cap = "#C89A48",
  floor = "#3A4050", floorSeam = "#2A2F3C", floorBorder = "#4A3E66",
  wood = "#4A3428", woodDark = "#33241C", trim = "#C89A48",
  cream = "#EDEAD8", paper = "#E8E2C8", ink = "#1A2036",
  brass = "#C89A48", iron = "#3A3F4A", verdigris = "#5E8F80", violet = "#4A3E66",
  night = "#1E2A48", nightDeep = "#151D33", star = "#EDEAD8", slate = "#5A6070",
  rope = "#4A3E66", cushion = "#5E8F80", spot = { 0.22, 0.24, 0.3 },
  accent = "#5E8F80", accent2 = "#C89A48",
  cloth = "#4A3E66", leaf = "#5E8F80", pot = "#C89A48",
  rugInner = "#4A3E66", rugOuter = "#1E2A48", rugMotif = "#C89A48",
  sky = "#2A3858", skyLow = "#4A3E66", sun = "#F2C66A",
  mars = "#C9603E", earth = "#4F86C6", saturn = "#D9B45A", jupiter = "#C89A78",
  rock = "#3B3633", rockDark = "#262220",
})

local function pal(t)
  return t.palette or planets.palette
end

local function brass(c)
  return S.metal(c.brass, 0.7)
end

-- A colour that gives off light of its own, `k` times its strength.
local function glow(hex, k)
  local r, g, b = tonumber(hex:sub(2, 3), 16), tonumber(hex:sub(4, 5), 16),
                  tonumber(hex:sub(6, 7), 16)
  return S.glow(hex, { k * r / 255, k * g / 255, k * b / 255, 1 })
end

-- Points round a circle, for an outline with a round hole.
local circlePoints = S.circlePoints

-- ---- the shell ----------------------------------------------------------------------------

-- The two walls of one half, painted night blue.
function planets.walls(t)
  t = t or {}
  return kitchen.walls(S.with(t, { palette = pal(t) }))
end

-- Painted stars over a wall: small pale dots and a few brighter four-pointed ones, between
-- `from` and `to` along it and `bottom` to `top` up it, kept out of the `gaps` ({ from, to,
-- bottom, top }).
function planets.stars(t)
  t = t or {}
  local c = pal(t)
  local rand = S.random(t.seed or 5)
  local dots, bright = {}, {}
  local from, to, bottom, top = t.from or -12, t.to or 12, t.bottom or 5, t.top or 18.5
  local function free(x, y)
    for _, g in ipairs(t.gaps or {}) do
      if x > g[1] and x < g[2] and y > g[3] and y < g[4] then return false end
    end
    return true
  end
  for _ = 1, t.count or 90 do
    local x, y = rand(from, to), rand(bottom, top)
    if free(x, y) then
      dots[#dots + 1] = S.cylinder(rand(0.03, 0.07), 0.02, { x, y, -0.01 }, 0,
                                   { rotation = { 90, 0, 0 }, segments = 8 })
    end
  end
  for _ = 1, math.floor((t.count or 90) / 8) do
    local x, y = rand(from, to), rand(bottom, top)
    if free(x, y) then
      bright[#bright + 1] = S.extrude(S.star(4, rand(0.16, 0.26), 0.05, 0.01), 0.02,
                                      { x, y, -0.012 })
    end
  end
  return S.prop(S.with(t, { height = 0, along = 0 }), "Stars", 0, {
    S.part("Dots", glow(c.star, 0.35), dots),
    S.part("Bright", glow(c.star, 0.8), bright),
  }, nil, 0)
end

-- The floor: dark slate slabs with pale seams, a violet border, and a brass compass rose let
-- into the middle.
function planets.floor(t)
  t = t or {}
  local c = pal(t)
  local slabs, border = {}, {}
  local n, size = 8, 3
  for i = 0, n - 1 do
    for j = 0, n - 1 do
      local edge = i == 0 or j == 0 or i == n - 1 or j == n - 1
      local list = edge and border or slabs
      list[#list + 1] = S.box({ size - 0.06, 0.06, size - 0.06 },
                              { -12 + size * (i + 0.5), 0, -12 + size * (j + 0.5) }, 0.025,
                              { sharp = { "bottom" } })
    end
  end
  local rose = {
    S.torus(4.2, 0.06, { 0, 0.04, 0 }),
    S.torus(3.6, 0.04, { 0, 0.04, 0 }),
    S.extrude(S.star(8, 3.4, 0.9, 0.02), 0.02, { 0, 0.045, 0 }, 0, { rotation = { 90, 0, 0 } }),
  }
  return S.node(t.name or "Floor", { children = {
    S.part("Base", S.paint(c.nightDeep, 0.3), {
      S.box({ 24.6, 0.8, 24.6 }, { -0.3, -0.43, 0.3 }, 0.12, { subdivide = 0.55 }) }),
    S.part("Slabs", S.paint(c.floor, 0.45), slabs),
    S.part("Border", S.paint(c.violet, 0.45), border),
    S.part("Rose", S.metal(c.brass, 0.6), rose),
  } })
end

-- A brass rail along a wall's top with a row of small gilt stars, `height` its foot.
function planets.cornice(t)
  t = t or {}
  local c = pal(t)
  local from, to = t.from or -12, t.to or 12
  local w, mid = to - from, (from + to) / 2
  local gilt = {
    S.box({ w, 0.14, 0.3 }, { mid, 0.07, -0.15 }, 0.04, { sharp = { "back" } }),
    S.box({ w, 0.1, 0.22 }, { mid, 0.9, -0.11 }, 0.03, { sharp = { "back" } }),
  }
  local n = math.floor(w / 1.6)
  for i = 0, n - 1 do
    gilt[#gilt + 1] = S.extrude(S.star(5, 0.22, 0.09, 0.01), 0.04,
                                { from + (i + 0.5) * w / n, 0.48, -0.1 })
  end
  return S.prop(S.with(t, { along = 0 }), "Cornice", 0, {
    S.part("Band", S.paint(c.violet, 0.4), {
      S.box({ w, 0.8, 0.12 }, { mid, 0.48, -0.06 }, 0.02, { sharp = { "back" } }) }),
    S.part("Gilt", brass(c), gilt),
  }, nil, 0)
end

-- ---- the sky bands -------------------------------------------------------------------------

-- A moon of phase p (1 a thin crescent .. 4 full) as two discs, as the box's tiles draw it.
local function moonDisc(c, p, r, x, y)
  local shapes = { { c.cream, S.extrude(S.circle(r), 0.03, { x, y, -0.05 }) } }
  local bite = ({ { 0.96, 0.3 }, { 0.89, 0.63 }, { 0.74, 0.85 } })[p]
  if bite then
    shapes[2] = { c.violet, S.extrude(S.circle(r * bite[1]), 0.03,
                                      { x - r * bite[2], y, -0.065 }) }
  end
  return shapes
end

-- A sun of `rays` rays, r its disc's radius.
local function sunDisc(c, rays, r, x, y)
  return {
    { c.sun, S.extrude(S.star(rays, r * 2.2, r * 1.15, 0.03), 0.03, { x, y, -0.05 }) },
    { "#F6DC98", S.extrude(S.circle(r), 0.03, { x, y, -0.065 }) },
  }
end

-- The painted band high on a wall, like the rim of a dome: dusk violet between brass fillets,
-- 24 long and 3.2 high, `height` its foot. kind "moons": the moon's four phases waxing from
-- left to right, between stars; kind "suns": the sun climbing from the horizon on the left to
-- noon on the right, one more ray each time it climbs (3 at dawn, 6 at noon), over hills.
function planets.skyBand(t)
  t = t or {}
  local c = pal(t)
  local h = 3.2
  local byColour = {}
  local function add(list)
    for _, s in ipairs(list) do
      byColour[s[1]] = byColour[s[1]] or {}
      table.insert(byColour[s[1]], s[2])
    end
  end
  local xs = { -7.5, -2.5, 2.5, 7.5 }
  if t.kind == "suns" then
    local heights = { 0.75, 1.35, 1.95, 2.5 }
    for i, x in ipairs(xs) do
      add(sunDisc(c, i + 2, 0.32, x, heights[i]))
    end
    -- The sun's path, dotted, and hills along the foot.
    local dots = {}
    for k = 0, 40 do
      local x = -10 + 20 * k / 40
      local y = 0.5 + 2.1 * math.sin(math.pi / 2 * (x + 10) / 17.5)
      if (k % 2) == 0 then dots[#dots + 1] = S.sphere(0.045, { x, math.min(y, 2.6), -0.05 }) end
    end
    add({ { c.cream, dots[1] } })
    for k = 2, #dots do
      table.insert(byColour[c.cream], dots[k])
    end
    local hills = {}
    for k = -5, 5 do
      hills[#hills + 1] = S.ellipsoid({ 1.6, 0.5, 0.05 }, { k * 2.3, 0.18, -0.03 })
    end
    add({ { c.nightDeep, hills[1] } })
    for k = 2, #hills do
      table.insert(byColour[c.nightDeep], hills[k])
    end
  else
    for i, x in ipairs(xs) do
      add(moonDisc(c, i, 0.7, x, 1.6))
    end
    local rand = S.random(t.seed or 11)
    local stars = {}
    for _ = 1, 26 do
      stars[#stars + 1] = S.extrude(S.star(4, rand(0.08, 0.16), 0.03, 0.01), 0.02,
                                    { rand(-11.5, 11.5), rand(0.4, 2.8), -0.045 })
    end
    add({ { c.star, stars[1] } })
    for k = 2, #stars do
      table.insert(byColour[c.star], stars[k])
    end
  end
  local children = {
    S.part("Band", S.paint(c.violet, 0.3), {
      S.box({ 24, h, 0.04 }, { 0, h / 2, -0.02 }, 0.01, { sharp = { "back" } }) }),
    S.part("Fillets", brass(c), {
      S.box({ 24, 0.14, 0.14 }, { 0, 0.07, -0.07 }, 0.03, { sharp = { "back" } }),
      S.box({ 24, 0.14, 0.14 }, { 0, h - 0.07, -0.07 }, 0.03, { sharp = { "back" } }),
    }),
  }
  local k = 0
  for colour, shapes in pairs(byColour) do
    k = k + 1
    children[#children + 1] = S.part("Paint" .. k, S.paint(colour, 0.35), shapes)
  end
  table.sort(children, function(a, b) return a.name < b.name end)
  return S.prop(S.with(t, { along = 0 }), t.kind == "suns" and "SunBand" or "MoonBand", 0,
                children, nil, 0)
end

-- ---- the great orrery ----------------------------------------------------------------------

-- The great orrery: a drum of dark wood with a brass rim, a column, the gilt sun on top and
-- five planets on arms round it. The four inner planets ride "Arms/Spin", which an Animation
-- named by `turning` turns about y; Saturn, the outermost with its ring, stands still on its
-- own arm ("Saturn"), where an owl may perch.
function planets.orrery(t)
  t = t or {}
  local c = pal(t)
  local top = 6.2
  local arms, saturnArm = {}, {}
  local plan = {
    { "Mercury", 1.3, 0.22, c.slate, 20 }, { "Venus", 2.0, 0.3, c.cream, 95 },
    { "Earth", 2.8, 0.34, c.earth, 170 }, { "Mars", 3.6, 0.28, c.mars, 250 },
    { "Saturn", 4.6, 0.5, c.saturn, 320 },
  }
  local spinning, still = {}, {}
  for i, p in ipairs(plan) do
    local a = math.rad(p[5])
    local x, z = math.cos(a) * p[2], math.sin(a) * p[2]
    local h = top - 0.6 - 0.25 * i
    local rods = p[1] == "Saturn" and saturnArm or arms
    rods[#rods + 1] = S.tube({ { 0, h, 0 }, { x, h, z } }, 0.05)
    rods[#rods + 1] = S.tube({ { x, h, z }, { x, h + 0.5, z } }, 0.04)
    local planet = { S.sphere(p[3], { x, h + 0.5 + p[3], z }) }
    local list = spinning
    if p[1] == "Saturn" then
      planet[2] = S.torus(p[3] * 1.7, 0.05, { x, h + 0.5 + p[3], z }, { rotation = { 20, 0, 10 } })
      list = still
    end
    list[#list + 1] = S.part(p[1], S.paint(p[4], 0.6), planet)
  end
  spinning[#spinning + 1] = S.part("Rods", brass(c), arms)
  still[#still + 1] = S.part("SaturnArm", brass(c), saturnArm)
  local drum = {
    S.cylinder(2.3, 1.4, { 0, 0.7, 0 }, 0.08),
    S.cylinder(1.8, 0.3, { 0, 1.55, 0 }, 0.06),
  }
  local rim = {
    S.torus(2.3, 0.07, { 0, 1.38, 0 }), S.torus(2.3, 0.07, { 0, 0.1, 0 }),
    S.cylinder(0.22, top - 1.7, { 0, 1.7 + (top - 1.7) / 2, 0 }, 0.04),
    S.cylinder(0.5, 0.3, { 0, top - 1.2, 0 }, 0.05),
  }
  for k = 0, 11 do
    local a = 2 * math.pi * k / 12
    rim[#rim + 1] = S.sphere(0.08, { math.cos(a) * 2.33, 0.74, math.sin(a) * 2.33 })
  end
  local children = {
    S.part("Drum", S.wood(c.wood), drum),
    S.part("Brass", brass(c), rim),
    S.part("Sun", glow(c.sun, 0.6), { S.sphere(0.75, { 0, top, 0 }) }),
    S.node("Arms", {
      components = t.turning and { { type = "Animation", playAutomatically = true,
                                     clips = { t.turning } } } or nil,
      children = { S.node("Spin", { children = spinning }) } }),
  }
  S.append(children, still)
  return S.prop(t, "Orrery", 0, children)
end

-- Where the great orrery's Saturn stands at rest, in the orrery's frame.
planets.saturn = { math.cos(math.rad(320)) * 4.6, 6.2 - 0.6 - 1.25 + 1.0, math.sin(math.rad(320))
                   * 4.6 }

-- The brass compass rose let into the middle of the floor, over the museum's flags.
function planets.rose(t)
  t = t or {}
  local c = pal(t)
  return S.prop(S.with(t, { position = t.position or { 0, 0, 0 } }), "Rose", 0, {
    S.part("Rings", S.metal(c.brass, 0.6), {
      S.torus(4.2, 0.06, { 0, 0.04, 0 }), S.torus(3.6, 0.04, { 0, 0.04, 0 }) }),
    S.part("Star", S.metal(c.brass, 0.6), {
      S.extrude(S.star(8, 3.4, 0.9, 0.02), 0.02, { 0, 0.045, 0 }, 0, { rotation = { 90, 0, 0 } }),
    }),
    S.part("Inlay", S.paint(c.violet, 0.4), {
      S.cylinder(3.55, 0.02, { 0, 0.035, 0 }, 0, { segments = 48 }) }),
  })
end

-- An armillary sphere on a turned wooden stand: brass rings round a small gilt ball, tilted
-- like the sky. Parts: "Stand", "Rings" (which may be turned about y), "Core".
function planets.armillary(t)
  t = t or {}
  local c = pal(t)
  local r, y = t.radius or 0.9, t.top or 2.2
  local rings = {
    S.torus(r, 0.04, { 0, 0, 0 }, { rotation = { 90, 0, 0 } }),
    S.torus(r, 0.04, { 0, 0, 0 }, { rotation = { 90, 60, 0 } }),
    S.torus(r, 0.04, { 0, 0, 0 }, { rotation = { 90, 120, 0 } }),
    S.torus(r * 0.98, 0.05, { 0, 0, 0 }, { rotation = { 23, 0, 0 } }),
    S.tube({ { 0, -r * 1.15, 0 }, { 0, r * 1.15, 0 } }, 0.03),
  }
  return S.prop(t, "Armillary", 0, {
    S.part("Stand", S.wood(c.woodDark), {
      S.lathe({ { 0, 0 }, { 0.6, 0 }, { 0.6, 0.15 }, { 0.2, 0.35 }, { 0.14, y - r - 0.3 },
                { 0.3, y - r - 0.1 }, { 0, y - r - 0.05 } }, { 0, 0, 0 }, 0.03),
    }),
    S.node("Rings", { position = { 0, y, 0 }, rotation = { 0, 0, 20 }, children = {
      S.part("Hoops", S.metal(c.brass, 0.75), rings),
      S.part("Core", glow(c.sun, 0.3), { S.sphere(r * 0.22, { 0, 0, 0 }) }),
    } }),
  })
end

-- A framed painting of a planet on a wall: the planet on a night sky, with a ring when
-- `ringed`. size {w, h}; color the planet's. Parts: "Frame", "Sky", "Planet".
function planets.portrait(t)
  t = t or {}
  local c = pal(t)
  local w, h = (t.size or { 2.6, 3.2 })[1], (t.size or { 2.6, 3.2 })[2]
  local r = math.min(w, h) * 0.28
  local planet = { S.extrude(S.circle(r), 0.03, { 0, 0.1, -0.1 }) }
  local shade = { S.extrude(S.circle(r * 0.92), 0.03, { r * 0.3, 0.1 + r * 0.12, -0.11 }) }
  local ring = {}
  if t.ringed then
    local function oval(a, b)
      local points = {}
      for k = 0, 39 do
        local u = 2 * math.pi * k / 40
        points[#points + 1] = { a * math.cos(u), b * math.sin(u) }
      end
      return points
    end
    ring[1] = S.extrude(S.ring(oval(r * 1.75, r * 0.56), oval(r * 1.45, r * 0.4), 0.01), 0.02,
                        { 0, 0.1, -0.125 }, 0, { rotation = { 0, 0, -12 } })
  end
  local rand = S.random(t.seed or 2)
  local stars = {}
  for _ = 1, 14 do
    local x, y = rand(-w / 2 + 0.2, w / 2 - 0.2), rand(-h / 2 + 0.2, h / 2 - 0.2)
    stars[#stars + 1] = S.cylinder(rand(0.02, 0.045), 0.02, { x, y, -0.09 }, 0,
                                   { rotation = { 90, 0, 0 }, segments = 6 })
  end
  local children = {
    S.part("Frame", S.metal(c.brass, 0.65), {
      S.extrude(S.ring(S.rectPoints(w + 0.36, h + 0.36), S.rectPoints(w, h), 0.02), 0.14,
                { 0, 0, -0.07 }, 0.03) }),
    S.part("Sky", S.paint(c.nightDeep, 0.3), { S.box({ w, h, 0.06 }, { 0, 0, -0.05 }, 0.01) }),
    S.part("Stars", glow(c.star, 0.4), stars),
    S.part("Planet", S.paint(t.color or c.mars, 0.4), planet),
    S.part("Shade", S.paint(S.mix(t.color or c.mars, "#000000", 0.45), 0.4), shade),
  }
  if #ring > 0 then children[#children + 1] = S.part("Ring", S.paint(c.cream, 0.4), ring) end
  return S.prop(t, "Portrait", 0, children)
end

-- A celestial globe on a low wooden stand, its stars picked out in gilt. Parts: "Stand",
-- "Globe" (turning about its tilted axis), "Meridian".
function planets.skyGlobe(t)
  t = t or {}
  local c = pal(t)
  local r, y = t.radius or 0.7, t.top or 1.5
  local rand = S.random(t.seed or 31)
  local dots = {}
  for _ = 1, 30 do
    local u, v = rand(0, 2 * math.pi), rand(-1.3, 1.3)
    dots[#dots + 1] = S.sphere(0.035, { math.cos(u) * math.cos(v) * r, math.sin(v) * r,
                                        math.sin(u) * math.cos(v) * r })
  end
  return S.prop(t, "SkyGlobe", 0, {
    S.part("Stand", S.wood(c.wood), {
      S.lathe({ { 0, 0 }, { 0.5, 0 }, { 0.5, 0.12 }, { 0.12, 0.3 }, { 0.1, y - r - 0.1 },
                { 0, y - r - 0.1 } }, { 0, 0, 0 }, 0.02) }),
    S.node("Globe", { position = { 0, y, 0 }, rotation = { 0, 0, 23 }, children = {
      S.part("Ball", S.paint(c.night, 0.5), { S.sphere(r, { 0, 0, 0 }) }),
      S.part("Gilt", S.metal(c.brass, 0.7), dots),
      S.part("Meridian", S.metal(c.brass, 0.7), {
        S.torus(r + 0.08, 0.035, { 0, 0, 0 }, { rotation = { 90, 0, 0 } }) }),
    } }),
  })
end

-- A small astrolabe lying on its back: a brass disc with a pierced star plate and a pointer.
function planets.astrolabe(t)
  t = t or {}
  local c = pal(t)
  local r = t.radius or 0.45
  return S.prop(t, "Astrolabe", 0, {
    S.part("Body", S.metal(c.brass, 0.7), {
      S.cylinder(r, 0.06, { 0, 0.03, 0 }, 0.015),
      S.torus(r, 0.035, { 0, 0.07, 0 }),
      S.torus(0.08, 0.03, { 0, 0.07, r + 0.06 }, { rotation = { 0, 0, 90 } }),
    }),
    S.part("Plate", S.metal(c.verdigris, 0.5), {
      S.extrude(S.star(6, r * 0.8, r * 0.35, 0.01), 0.02, { 0, 0.08, 0 }, 0,
                { rotation = { 90, 0, 0 } }) }),
    S.part("Pointer", S.paint(c.ink, 0.4), {
      S.box({ 0.04, 0.02, r * 1.8 }, { 0, 0.1, 0 }, 0.005, { rotation = { 0, 35, 0 } }) }),
  })
end

-- ---- the back's furniture ------------------------------------------------------------------

-- A brass telescope on a wooden tripod, looking up at the painted sky. Parts: "Tube", "Legs".
function planets.telescope(t)
  t = t or {}
  local c = pal(t)
  local legs = {}
  for k = 0, 2 do
    local a = 2 * math.pi * k / 3
    legs[#legs + 1] = S.tube({ { 0, 4.2, 0 }, { math.cos(a) * 1.5, 0, math.sin(a) * 1.5 } }, 0.09)
  end
  return S.prop(t, "Telescope", 0, {
    S.part("Legs", S.wood(c.wood), legs),
    S.part("Head", brass(c), { S.sphere(0.3, { 0, 4.25, 0 }) }),
    S.node("Tube", { position = { 0, 4.4, 0 }, rotation = { -35, 0, 0 }, children = {
      S.part("Barrel", brass(c), {
        S.cylinder(0.32, 4.2, { 0, 0, 0.6 }, 0.04, { rotation = { 90, 0, 0 } }),
        S.cylinder(0.4, 0.4, { 0, 0, 2.6 }, 0.04, { rotation = { 90, 0, 0 } }),
        S.cylinder(0.16, 0.8, { 0, 0, -1.8 }, 0.03, { rotation = { 90, 0, 0 } }),
      }),
      S.part("Bands", S.paint(c.night, 0.5), {
        S.cylinder(0.34, 0.3, { 0, 0, 0 }, 0.03, { rotation = { 90, 0, 0 } }),
        S.cylinder(0.34, 0.3, { 0, 0, 1.6 }, 0.03, { rotation = { 90, 0, 0 } }),
      }),
    } }),
  })
end

-- A framed star chart on a wall: a night-blue sheet with a ring of the zodiac, stars and the
-- lines between them. size {w, h}; seed picks the stars.
function planets.starChart(t)
  t = t or {}
  local c = pal(t)
  local w, h = (t.size or { 3.2, 4 })[1], (t.size or { 3.2, 4 })[2]
  local rand = S.random(t.seed or 3)
  local stars, lines = {}, {}
  local last
  for k = 1, 12 do
    local x, y = rand(-w / 2 + 0.4, w / 2 - 0.4), rand(-h / 2 + 0.4, h / 2 - 0.4)
    stars[#stars + 1] = S.extrude(S.star(5, rand(0.07, 0.14), 0.04, 0.01), 0.02,
                                  { x, y, -0.13 })
    if last and k % 4 ~= 1 then
      lines[#lines + 1] = S.tube({ { last[1], last[2], -0.125 }, { x, y, -0.125 } }, 0.012)
    end
    last = { x, y }
  end
  local r = math.min(w, h) / 2 - 0.3
  return S.prop(t, "StarChart", 0, {
    S.part("Frame", brass(c), {
      S.extrude(S.ring(S.rectPoints(w + 0.3, h + 0.3), S.rectPoints(w, h), 0.02), 0.12,
                { 0, 0, -0.06 }, 0.02) }),
    S.part("Sheet", S.paint(c.nightDeep, 0.3), { S.box({ w, h, 0.06 }, { 0, 0, -0.05 }, 0.01) }),
    S.part("Ring", S.paint(c.cream, 0.3), {
      S.extrude(S.ring(circlePoints(r), circlePoints(r - 0.06), 0.01), 0.02, { 0, 0, -0.11 }) }),
    S.part("Stars", glow(c.star, 0.5), stars),
    S.part("Lines", S.paint(c.verdigris, 0.4), lines),
  })
end

-- A low drum plinth of pale stone with a brass collar; `height` (default 2.4), radius.
function planets.plinth(t)
  t = t or {}
  local c = pal(t)
  local h, r = t.height or 2.4, t.radius or 1.3
  return S.prop(t, "Plinth", 0, {
    S.part("Stone", S.paint(c.slate, 0.4), {
      S.cylinder(r, h - 0.2, { 0, (h - 0.2) / 2, 0 }, 0.06),
      S.cylinder(r + 0.2, 0.2, { 0, h - 0.1, 0 }, 0.05),
      S.cylinder(r + 0.2, 0.2, { 0, 0.1, 0 }, 0.05),
    }),
    S.part("Collar", brass(c), { S.torus(r + 0.2, 0.04, { 0, h - 0.2, 0 }) }),
  })
end

-- The meteorite: a pitted lump of dark iron-stone on a drum plinth `plinth` high (default 2.4),
-- or on whatever stands under it with stand = false.
function planets.meteorite(t)
  t = t or {}
  local c = pal(t)
  local h = t.plinth or 2.4
  local rand = S.random(t.seed or 9)
  local lumps, pits = {}, {}
  for _ = 1, 7 do
    lumps[#lumps + 1] = S.ellipsoid({ rand(0.5, 0.8), rand(0.4, 0.6), rand(0.5, 0.75) },
                                    { rand(-0.35, 0.35), h + 0.55 + rand(-0.1, 0.2),
                                      rand(-0.3, 0.3) })
  end
  for _ = 1, 10 do
    local a, y = rand(0, 2 * math.pi), h + rand(0.3, 0.95)
    pits[#pits + 1] = S.sphere(rand(0.06, 0.12), { math.cos(a) * 0.78, y, math.sin(a) * 0.78 })
  end
  local children = {
    S.part("Rock", S.paint(c.rock, 0.55), lumps),
    S.part("Pits", S.paint(c.rockDark, 0.2), pits),
  }
  if t.stand ~= false then
    table.insert(children, 1, planets.plinth({ palette = c, height = h, radius = 1.1,
                                               position = { 0, 0, 0 } }))
  end
  return S.prop(t, "Meteorite", 0, children)
end

-- A visitors' bench: a slab seat of dark wood on two brass-capped stone feet; along x.
function planets.bench(t)
  t = t or {}
  local c = pal(t)
  local w = t.width or 5
  return S.prop(t, "Bench", 0, {
    S.part("Seat", S.wood(c.wood), { S.box({ w, 0.3, 1.4 }, { 0, 1.55, 0 }, 0.08) }),
    S.part("Feet", S.paint(c.slate, 0.4), {
      S.box({ 0.5, 1.4, 1.2 }, { -w / 2 + 0.6, 0.7, 0 }, 0.06),
      S.box({ 0.5, 1.4, 1.2 }, { w / 2 - 0.6, 0.7, 0 }, 0.06),
    }),
    S.part("Caps", brass(c), {
      S.box({ 0.6, 0.08, 1.3 }, { -w / 2 + 0.6, 1.38, 0 }, 0.02),
      S.box({ 0.6, 0.08, 1.3 }, { w / 2 - 0.6, 1.38, 0 }, 0.02),
    }),
  })
end

-- The door to the next gallery: the kit's door in this hall's colours, violet in a brass frame.
-- Parts as doors.door's.
function planets.door(t)
  t = t or {}
  local c = pal(t)
  return doors.door(S.with(t, { palette = S.with(c, { accent = c.violet, trim = c.brass }),
                                size = t.size or { 6, 12.2 } }))
end

-- ---- the front's furniture -----------------------------------------------------------------

-- The planetarium's projector: a dark, studded sphere of lenses on a brass yoke over a drum,
-- and at its side a slide case whose shutter lifts ("Case/Shutter"), worked by a crank on a
-- dial ("Case/Crank", turning about its local z) whose face shows the sun's path from one
-- side to the other with the noon sun at the top. The case faces the projector's -z.
function planets.projector(t)
  t = t or {}
  local c = pal(t)
  local lenses = {}
  local rand = S.random(t.seed or 21)
  for _ = 1, 22 do
    local u, v = rand(0, 2 * math.pi), rand(-1.1, 1.1)
    local x, y, z = math.cos(u) * math.cos(v), math.sin(v), math.sin(u) * math.cos(v)
    lenses[#lenses + 1] = S.cylinder(0.16, 0.12, { 1.3 * x, 6.4 + 1.3 * y, 1.3 * z }, 0.03,
                                     { rotation = { 90 - math.deg(v), -math.deg(u) + 90, 0 } })
  end
  local caseAt = { 0, 2.9, -1.9 }
  local dial = {}
  for k = 0, 3 do
    local x, y = S.clockPoint(0.72, k / 4)
    dial[#dial + 1] = S.sphere(k == 0 and 0.001 or 0.08, { x, y, -0.04 })
  end
  local sunMark = S.extrude(S.star(6, 0.24, 0.12, 0.01), 0.03, { 0, 0.72, -0.06 })
  return S.prop(t, "Projector", 0, {
    S.part("Drum", S.paint(c.nightDeep, 0.5), {
      S.cylinder(1.9, 2.2, { 0, 1.1, 0 }, 0.1), S.cylinder(1.2, 1.4, { 0, 2.9, 0 }, 0.08),
    }),
    S.part("Yoke", brass(c), {
      S.torus(1.9, 0.07, { 0, 2.2, 0 }), S.torus(1.9, 0.07, { 0, 0.1, 0 }),
      S.tube({ { -1.55, 3.5, 0 }, { -1.55, 6.4, 0 } }, 0.12),
      S.tube({ { 1.55, 3.5, 0 }, { 1.55, 6.4, 0 } }, 0.12),
      S.cylinder(1.65, 0.2, { 0, 3.5, 0 }, 0.05),
      S.sphere(0.22, { -1.55, 6.4, 0 }), S.sphere(0.22, { 1.55, 6.4, 0 }),
    }),
    S.part("Globe", S.metal(c.night, 0.6), { S.sphere(1.3, { 0, 6.4, 0 }) }),
    S.part("Lenses", glow("#BFD8FF", 0.5), lenses),
    S.node("Case", { position = caseAt, children = {
      S.part("Box", S.wood(c.wood), {
        S.box({ 2.4, 1.9, 0.7 }, { 0, 0, 0 }, 0.06),
      }),
      S.part("Slot", S.paint(c.nightDeep, 0.3),
             { S.box({ 1.9, 1.3, 0.04 }, { 0, 0.1, -0.36 }, 0.01) }),
      S.part("Shutter", brass(c), {
        S.box({ 2.0, 1.4, 0.06 }, { 0, 0.1, -0.4 }, 0.02),
        S.box({ 1.8, 0.08, 0.04 }, { 0, 0.4, -0.44 }, 0.01),
        S.box({ 1.8, 0.08, 0.04 }, { 0, 0.1, -0.44 }, 0.01),
        S.box({ 1.8, 0.08, 0.04 }, { 0, -0.2, -0.44 }, 0.01),
      }),
      S.node("Dial", { position = { 1.9, 0, -0.1 }, children = {
        S.part("Face", S.paint(c.violet, 0.4), {
          S.cylinder(0.95, 0.1, { 0, 0, 0 }, 0.03, { rotation = { 90, 0, 0 } }) }),
        S.part("Rim", brass(c), { S.torus(0.95, 0.05, { 0, 0, -0.05 }, { rotation = { 90, 0, 0 } }),
                                  S.box({ 0.4, 0.4, 0.3 }, { -0.55, 0, 0.05 }, 0.04) }),
        S.part("Marks", S.paint(c.cream, 0.4), dial),
        S.part("SunMark", glow(c.sun, 0.4), { sunMark }),
        S.node("Crank", { position = { 0, 0, -0.1 }, rotation = { 0, 0, -90 }, children = {
          S.part("Arm", brass(c), {
            S.cylinder(0.16, 0.12, { 0, 0, 0 }, 0.03, { rotation = { 90, 0, 0 } }),
            S.box({ 0.14, 0.72, 0.08 }, { 0, 0.34, -0.08 }, 0.03),
          }),
          S.part("Grip", S.wood(c.woodDark), {
            S.cylinder(0.09, 0.45, { 0, 0.62, -0.3 }, 0.03, { rotation = { 90, 0, 0 } }) }),
        } }),
      } }),
    } }),
  })
end

-- Where the projector's slide case stands, in the projector's frame.
planets.projectorCase = { 0, 2.9, -1.9 }

-- A rope barrier: two brass posts with a violet rope sagging between them, `width` apart.
function planets.rope(t)
  t = t or {}
  local c = pal(t)
  local w = t.width or 4
  local rope = {}
  for k = 0, 10 do
    local x = -w / 2 + w * k / 10
    rope[#rope + 1] = { x, 2.6 - 0.5 * math.sin(math.pi * k / 10), 0 }
  end
  local posts = {}
  for _, x in ipairs({ -w / 2, w / 2 }) do
    posts[#posts + 1] = S.cylinder(0.1, 2.7, { x, 1.35, 0 }, 0.03)
    posts[#posts + 1] = S.cylinder(0.45, 0.12, { x, 0.06, 0 }, 0.04)
    posts[#posts + 1] = S.sphere(0.18, { x, 2.8, 0 })
  end
  return S.prop(t, "Rope", 0, {
    S.part("Posts", brass(c), posts),
    S.part("Cord", S.cloth(c.violet), { S.tube(rope, 0.07, { smooth = true }) }),
  })
end

-- A small brass number label on a wall or a plinth: a plate with the number in dark figures.
function planets.label(t)
  t = t or {}
  local c = pal(t)
  return S.prop(t, "Label", 0, {
    S.part("Plate", brass(c), { S.box({ 0.9, 0.5, 0.06 }, { 0, 0, -0.03 }, 0.02) }),
    S.part("Figures", S.paint(c.ink, 0.3), S.digits(t.text or "17", 0.3, { 0, 0, -0.07 }, 0.025)),
  })
end

-- A spotlight on the ceiling track's drop: a brass can tilted down, its lens glowing.
function planets.spot(t)
  t = t or {}
  local c = pal(t)
  return S.prop(t, "Spot", 0, {
    S.part("Can", S.metal(c.iron, 0.6), {
      S.cylinder(0.35, 0.9, { 0, -0.5, -0.5 }, 0.05, { rotation = { 50, 0, 0 } }),
      S.box({ 0.5, 0.5, 0.5 }, { 0, 0, -0.25 }, 0.05),
    }),
    S.part("Lens", glow("#FFF2D0", 1.2), {
      S.cylinder(0.3, 0.04, { 0, -0.82, -0.88 }, 0.01, { rotation = { 50, 0, 0 } }) }),
  })
end

-- Little planets on brass pins for a case's floor, from the sun outward in a row along x, their
-- feet at `y`. Returns the list of objects.
function planets.models(t)
  t = t or {}
  local c = pal(t)
  local y = t.y or 0
  local list = {}
  local plan = { { 0.34, c.sun, true }, { 0.1, c.slate }, { 0.15, c.cream }, { 0.17, c.earth },
                 { 0.13, c.mars }, { 0.28, c.jupiter } }
  local x = -1.35
  for i, p in ipairs(plan) do
    x = x + p[1] + 0.2
    local top = y + 0.45 + p[1]
    list[#list + 1] = S.node("Model" .. i, { children = {
      S.part("Pin", S.metal(c.brass, 0.7), {
        S.cylinder(0.18, 0.06, { x, y + 0.03, 0 }, 0.02),
        S.cylinder(0.025, 0.45, { x, y + 0.25, 0 }, 0) }),
      S.part("Ball", p[3] and glow(p[2], 0.5) or S.paint(p[2], 0.5), {
        S.sphere(p[1], { x, top, 0 }) }),
    } })
    x = x + p[1]
  end
  return list
end

-- A row of four dark hollows on the tile box's lid, where a set of tiles is laid, with the
-- set's sign (kind "moon" a crescent, "sun" a star) at its left end; in the lid's frame, facing
-- its +z, `z` out from the row's object.
function planets.hollows(t)
  t = t or {}
  local c = pal(t)
  local z = t.z or 0
  local holes = {}
  for i = 1, 4 do
    holes[i] = S.box({ 0.88, 0.88, 0.02 }, { (i - 2.5) * 1.0, 0, z }, 0.01)
  end
  local sign = t.kind == "sun" and S.star(6, 0.15, 0.07, 0.01) or S.circle(0.12)
  local parts = {
    S.part("Hollows", S.paint(c.nightDeep, 0.3), holes),
    S.part("Sign", S.paint(t.kind == "sun" and c.sun or c.cream, 0.4),
           { S.extrude(sign, 0.02, { -2.12, 0, z + 0.005 }, 0, { rotation = { 0, 180, 0 } }) }),
  }
  if t.kind ~= "sun" then
    parts[3] = S.part("Bite", S.paint(c.brass, 0.4), {
      S.extrude(S.circle(0.1), 0.02, { -2.07, 0, z + 0.01 }, 0, { rotation = { 0, 180, 0 } }) })
  end
  return S.node(t.name or "Row", { children = parts })
end

-- A visitor's ticket lying on a seat: a cream card with a torn stub and a blue band.
function planets.ticket(t)
  t = t or {}
  local c = pal(t)
  return S.prop(t, "Ticket", 0, {
    S.part("Card", S.paint(c.cream, 0.3), { S.box({ 0.9, 0.02, 0.5 }, { 0, 0.01, 0 }, 0.005) }),
    S.part("Band", S.paint(c.night, 0.3), { S.box({ 0.16, 0.022, 0.5 }, { -0.3, 0.012, 0 }, 0) }),
  })
end

-- ---- what is carried -----------------------------------------------------------------------

-- The moon tiles: four slate tiles in a stack, each with a moon's phase, tied with a ribbon.
function planets.moonTiles(t)
  t = t or {}
  local c = pal(t)
  local plates, faces = {}, {}
  for k = 0, 3 do
    plates[#plates + 1] = S.box({ 0.86, 0.12, 0.86 }, { k * 0.06, 0.06 + 0.13 * k, -k * 0.04 },
                                0.03)
  end
  for _, s in ipairs(moonDisc(c, 2, 0.27, 0, 0)) do
    faces[#faces + 1] = s
  end
  return S.prop(t, "MoonTiles", 0, {
    S.part("Plates", S.paint("#49505C", 0.45), plates),
    S.part("Ribbon", S.cloth(c.violet), { S.box({ 0.12, 0.58, 0.9 }, { 0.1, 0.28, -0.06 }, 0.02) }),
    S.node("Face", { position = { 0.18, 0.53, -0.12 }, rotation = { 90, 0, 0 }, children = {
      S.part("Moon", S.paint(c.cream, 0.35), { faces[1][2] }),
      S.part("Shadow", S.paint("#49505C", 0.35), { faces[2][2] }),
    } }),
  })
end

-- The sun tiles: four slate tiles in a stack, the top one showing a sun, tied with a ribbon.
function planets.sunTiles(t)
  t = t or {}
  local c = pal(t)
  local plates = {}
  for k = 0, 3 do
    plates[#plates + 1] = S.box({ 0.86, 0.12, 0.86 }, { -k * 0.05, 0.06 + 0.13 * k, k * 0.04 },
                                0.03)
  end
  local sun = sunDisc(c, 5, 0.16, 0, 0)
  return S.prop(t, "SunTiles", 0, {
    S.part("Plates", S.paint("#49505C", 0.45), plates),
    S.part("Ribbon", S.cloth(c.verdigris),
           { S.box({ 0.9, 0.58, 0.12 }, { -0.08, 0.28, 0.1 }, 0.02) }),
    S.node("Face", { position = { -0.15, 0.53, 0.12 }, rotation = { 90, 0, 0 }, children = {
      S.part("Rays", S.paint(c.sun, 0.35), { sun[1][2] }),
      S.part("Disc", S.paint("#F6DC98", 0.35), { sun[2][2] }),
    } }),
  })
end

-- The gallery key: a long brass key whose bow is a ringed planet.
function planets.key(t)
  t = t or {}
  local c = pal(t)
  local s = t.size or 1
  return S.prop(t, "GalleryKey", 0, {
    S.part("Shaft", brass(c), {
      S.cylinder(0.07 * s, 1.3 * s, { 0.75 * s, 0, 0 }, 0.015, { rotation = { 0, 0, 90 } }),
      S.box({ 0.1 * s, 0.34 * s, 0.1 * s }, { 1.3 * s, -0.15 * s, 0 }, 0.02),
      S.box({ 0.1 * s, 0.24 * s, 0.1 * s }, { 1.1 * s, -0.1 * s, 0 }, 0.02),
      S.torus(0.4 * s, 0.05 * s, { 0, 0, 0 }, { rotation = { 70, 0, 20 } }),
    }),
    S.part("Planet", S.paint(c.saturn, 0.6), { S.sphere(0.24 * s, { 0, 0, 0 }) }),
  })
end

return planets
