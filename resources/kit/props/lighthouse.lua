-- The lighthouse's props: its whitewashed shell with the iron-red dado and cornice, the lantern
-- windows onto the night sea (each with a digit the beam can throw on its glass), the great
-- lens on its pedestal with its burner, the four prism mounts that aim the beam and their
-- pennant signs, the stair hatch and its lock post, the gallery door with the rail outside, the
-- clockwork that turns the lens, and the keeper's things: the oil tank, the oil can, the
-- matchbox, the logbook, the foghorn, the barometer, the telescope and the fire bucket.
--
--   local lighthouse = require "kit.props.lighthouse"
--   lighthouse.window { wall = "left", along = -4, height = 6, digit = "7" }
--   lighthouse.lens { position = { 3, 0, -3 } }
--   lighthouse.galleryDoor { wall = "right", along = 3, marks = { { "triangle", 3 }, ... } }
--
-- Every prop takes `palette` (default lighthouse.palette) and stands as the kit's props do
-- (kit/shape.lua): on a wall with wall, along, height and offset, or freely with position and
-- turn.
local S = require "kit.shape"
local museum = require "kit.props.museum"
local kitchen = require "kit.props.kitchen"
local marks = require "kit.props.marks"
local ship = require "kit.props.ship"

local lighthouse = {}

-- Whitewash, lamp gold, iron red and the night sea, with the keeper's brass and teak.
lighthouse.palette = S.with(museum.palette, {
  wall = "#EDEBE4", wallPattern = "#E2DFD6", wainscot = "#8A3A30", cap = "#6E2C25",
  floor = "#B3ADA2", floorSeam = "#8C867C", floorBorder = "#6E2C25",
  stone = "#D8D3C8", stoneDark = "#B5AFA3", wood = "#5C3E28", woodDark = "#3C2818",
  brass = "#C9A050", iron = "#2C2A2A", ironRed = "#8A3A30", ironRedDark = "#5E2620",
  gold = "#E8B04A", sea = "#22344A", seaDeep = "#16233A", sky = "#1B2A44", skyLow = "#2E4262",
  moon = "#F2EBD2", ink = "#231F1C", paper = "#EDE4CC", cream = "#EDEBE4", trim = "#EDEBE4",
  leather = "#6A3A26", cushion = "#2F4A5E", cloth = "#D9D2BF", rope = "#B89A68",
  spot = { 0.34, 0.27, 0.14 },
  -- What the ship's furniture reads: its sea, its hemp and its lamps, in the tower's colours.
  ropeDark = "#8A7650", glass = { 0.8, 0.92, 0.95, 0.08 }, ring = "#EDEBE4", ringBand = "#8A3A30",
  seaGlow = { 0.03, 0.08, 0.11 }, lampGlow = { 0.34, 0.22, 0.08 },
})
lighthouse.ship = ship

-- The four prisms' signs: a shape and a colour each, so a sign is read in grey as well.
lighthouse.signs = {
  triangle = "#C8402E", square = "#2F6FB0", circle = "#3E9A5A", diamond = "#E8B04A",
}

local function pal(t)
  return t.palette or lighthouse.palette
end

local function unlit(color, emission)
  return { color = color, unlit = true, emission = emission, castShadows = false }
end

local glass = { color = { 0.75, 0.85, 0.92, 0.16 }, blend = 1, smoothness = 0.95 }
local lensGlass = { color = { 0.95, 0.9, 0.7, 0.32 }, blend = 1, smoothness = 0.95 }
lighthouse.glass = glass

-- A row of rivet heads along x from x0 to x1 at (y, z), `n` of them.
local function rivets(x0, x1, y, z, n, r)
  local out = {}
  for i = 0, n - 1 do
    local x = x0 + (x1 - x0) * i / math.max(1, n - 1)
    out[#out + 1] = S.sphere(r or 0.07, { x, y, z }, { scale = { 1, 1, 0.6 } })
  end
  return out
end
lighthouse.rivets = rivets

-- ---- the shell ------------------------------------------------------------------------------

-- The whitewashed walls, an iron-red dado of riveted plates round their foot (its top at
-- `dado`, default 2.4), faint masonry courses, brass vents and an iron cornice under the
-- lantern's roof. Parts: "Dado", "Rivets", "Cornice", "Courses", "Vents", "VentHoles".
function lighthouse.walls(t)
  t = t or {}
  local c = pal(t)
  local d = t.dado or 2.4
  local shell = kitchen.walls { palette = S.with(c, { wall = c.wall }) }
  local dado, studs, cornice, vents, holes, courses = {}, {}, {}, {}, {}, {}
  -- Left wall runs along -z at x = 12; right wall along x at z = -12.
  for _, wall in ipairs({ "left", "right" }) do
    local function at(along, y, out)
      if wall == "left" then return { 12 - out, y, -along } end
      return { -along, y, -12 + out }
    end
    local rot = wall == "left" and { 0, 90, 0 } or { 0, 0, 0 }
    local size = wall == "left" and { 0.16, d, 24 } or { 24, d, 0.16 }
    dado[#dado + 1] = S.box(size, at(0, d / 2, 0.08), 0.03, { sharp = { "bottom" } })
    local band = wall == "left" and { 0.3, 0.18, 24 } or { 24, 0.18, 0.3 }
    dado[#dado + 1] = S.box(band, at(0, d + 0.09, 0.15), 0.04)
    local top = wall == "left" and { 0.9, 0.6, 24.6 } or { 24.6, 0.6, 0.9 }
    cornice[#cornice + 1] = S.box(top, at(0, 18.7, 0.45), 0.08)
    local lip = wall == "left" and { 0.5, 0.3, 24.6 } or { 24.6, 0.3, 0.5 }
    cornice[#cornice + 1] = S.box(lip, at(0, 18.25, 0.25), 0.06)
    for k = -11, 11, 2 do
      for _, y in ipairs({ 0.35, d - 0.3 }) do
        studs[#studs + 1] = S.sphere(0.08, at(k, y, 0.17), { scale = { 1, 1, 1 }, rotation = rot })
      end
    end
    -- The tower's masonry courses showing faintly through the whitewash.
    for y = d + 1.6, 17.2, 1.6 do
      local course = wall == "left" and { 0.04, 0.06, 24 } or { 24, 0.06, 0.04 }
      courses[#courses + 1] = S.box(course, at(0, y, 0.0), 0)
    end
    -- Brass vents under the cornice, where the lamp's heat goes out.
    for k = -10, 10, 4 do
      local p = at(k, 16.6, 0.06)
      vents[#vents + 1] = S.torus(0.42, 0.09, p, { rotation = wall == "left" and { 0, 90, 90 }
                                                                           or { 90, 0, 0 } })
      holes[#holes + 1] = S.cylinder(0.36, 0.04, p, 0, { rotation = wall == "left"
                                                         and { 0, 0, 90 } or { 90, 0, 0 } })
    end
    -- Upright seams between the plates.
    for k = -10, 10, 4 do
      local seam = wall == "left" and { 0.2, d - 0.1, 0.12 } or { 0.12, d - 0.1, 0.2 }
      dado[#dado + 1] = S.box(seam, at(k, d / 2, 0.17), 0.02)
    end
  end
  shell.children = S.append(shell.children, {
    S.part("Dado", S.paint(c.ironRed, 0.35), dado),
    S.part("Rivets", S.paint(c.ironRedDark, 0.5), studs),
    S.part("Cornice", S.paint(c.ironRed, 0.3), cornice),
    S.part("Courses", S.paint(c.wallPattern, 0.2), courses),
    S.part("Vents", S.metal(c.brass, 0.7), vents),
    S.part("VentHoles", S.paint("#2A2622", 0.3), holes),
  })
  return shell
end

-- The floor: pale stone flags in an iron-red border; hole and only as museum.floor's. Parts of
-- museum.floor.
function lighthouse.floor(t)
  t = t or {}
  local c = pal(t)
  return museum.floor { palette = c, seed = 27, hole = t.hole, only = t.only, name = t.name }
end

-- ---- the lantern windows --------------------------------------------------------------------

-- The night outside a pane `w` by `h`, its back at z: sky bands, stars, the moon, the sea with
-- the moon's path, and `town` (true: a line of lit harbour windows under dark roofs).
local function nightView(c, w, h, z, seed, town)
  local rand = S.random(seed or 1)
  local parts = {}
  local skyH, seaH = h * 0.62, h * 0.38
  local bands = {}
  for i = 0, 3 do
    bands[#bands + 1] = S.box({ w, skyH / 4 + 0.01, 0.02 },
                              { 0, seaH + skyH * (i + 0.5) / 4, z }, 0)
  end
  for i, b in ipairs(bands) do
    parts[#parts + 1] = S.part("Sky" .. i, unlit(S.mix(c.skyLow, c.sky, (i - 1) / 3)), { b })
  end
  parts[#parts + 1] = S.part("Sea", unlit(c.sea), {
    S.box({ w, seaH, 0.02 }, { 0, seaH / 2, z }, 0) })
  local stars, swell = {}, {}
  for _ = 1, math.floor(w * h / 3) do
    stars[#stars + 1] = S.sphere(0.035 + 0.03 * rand(),
                                 { (rand() - 0.5) * (w - 0.3), seaH + 0.6 + rand() * (skyH - 0.8),
                                   z - 0.03 })
  end
  for i = 1, 5 do
    swell[#swell + 1] = S.box({ w * (0.3 + 0.4 * rand()), 0.04, 0.02 },
                              { (rand() - 0.5) * w * 0.5, seaH * i / 6, z - 0.02 }, 0)
  end
  parts[#parts + 1] = S.part("Stars", unlit("#DCE4F2", { 0.5, 0.55, 0.6 }), stars)
  parts[#parts + 1] = S.part("Swell", unlit("#3C5474"), swell)
  local mx = (rand() - 0.5) * w * 0.5
  parts[#parts + 1] = S.part("Moon", unlit(c.moon, { 0.7, 0.66, 0.5 }), {
    S.cylinder(0.36, 0.02, { mx, seaH + skyH * 0.7, z - 0.04 }, 0, { rotation = { 90, 0, 0 } }),
  })
  local path = {}
  for i = 1, 6 do
    path[#path + 1] = S.box({ 0.5 - i * 0.05, 0.05, 0.02 },
                            { mx + (rand() - 0.5) * 0.2, seaH - i * 0.28, z - 0.03 }, 0)
  end
  parts[#parts + 1] = S.part("MoonPath", unlit("#B8C4D6", { 0.3, 0.32, 0.36 }), path)
  if town then
    local roofs, lights = {}, {}
    local x = -w / 2 + 0.1
    while x < w / 2 - 0.3 do
      local bw, bh = 0.35 + rand() * 0.4, 0.25 + rand() * 0.5
      roofs[#roofs + 1] = S.box({ bw, bh, 0.02 }, { x + bw / 2, seaH + bh / 2, z - 0.025 }, 0)
      if rand() > 0.35 then
        lights[#lights + 1] = S.box({ 0.07, 0.08, 0.02 },
                                    { x + bw * (0.3 + 0.4 * rand()), seaH + bh * 0.45, z - 0.035 },
                                    0)
      end
      x = x + bw + 0.02
    end
    -- The clock tower over the roofs, its face a small lit disc.
    roofs[#roofs + 1] = S.box({ 0.32, 1.5, 0.02 }, { w * 0.2, seaH + 0.75, z - 0.026 }, 0)
    lights[#lights + 1] = S.cylinder(0.1, 0.02, { w * 0.2, seaH + 1.25, z - 0.036 }, 0,
                                     { rotation = { 90, 0, 0 } })
    parts[#parts + 1] = S.part("Town", unlit("#121A28"), roofs)
    parts[#parts + 1] = S.part("TownLights", unlit(c.gold, { 0.9, 0.6, 0.2 }), lights)
  end
  return parts
end
lighthouse.nightView = nightView

-- A glowing digit thrown on a pane, with the pool of the beam round it. Parts: "Pool", "Shade",
-- "Figure".
local function thrownDigit(digit, at, size)
  return S.node("Digit", { active = false, position = at, children = {
    S.part("Pool", S.light({ 0.16, 0.11, 0.04 }), {
      S.cylinder(size * 0.8, 0.02, { 0, 0, 0.02 }, 0, { rotation = { 90, 0, 0 } }),
      S.cylinder(size * 1.1, 0.02, { 0, 0, 0.03 }, 0, { rotation = { 90, 0, 0 } }),
    }),
    -- A dark halo under the strokes keeps the figure readable against the lit pool.
    S.part("Shade", S.paint("#2A1A08", 0.2), S.digits(digit, size, { 0, 0, 0 }, size * 0.11)),
    S.part("Figure", S.glow("#FFE6A8", { 2.6, 1.9, 0.8 }), S.digits(digit, size, { 0, 0, -0.1 },
                                                                     size * 0.075)),
  } })
end

-- A lantern window: iron-red frame and glazing bars over the night. size {w, h} (default
-- {5.2, 8}), `height` its sill, `digit` (the figure the beam throws on its right-hand pane,
-- hidden: its part "Digit"), town, seed. Parts: "View", "Frame", "Glass", "Digit".
function lighthouse.window(t)
  local c = pal(t)
  local size = t.size or { 5.2, 8 }
  local w, h = size[1], size[2]
  local frame = {
    S.box({ w + 0.5, 0.35, 0.5 }, { 0, -0.05, -0.1 }, 0.06),
    S.box({ w + 0.5, 0.3, 0.4 }, { 0, h + 0.1, -0.05 }, 0.06),
    S.box({ 0.3, h + 0.4, 0.42 }, { -w / 2 - 0.1, h / 2, -0.05 }, 0.05),
    S.box({ 0.3, h + 0.4, 0.42 }, { w / 2 + 0.1, h / 2, -0.05 }, 0.05),
    S.box({ 0.12, h, 0.2 }, { 0, h / 2, 0.0 }, 0.03),
    S.box({ w, 0.12, 0.2 }, { 0, h * 0.36, 0.0 }, 0.03),
    S.box({ w, 0.12, 0.2 }, { 0, h * 0.7, 0.0 }, 0.03),
  }
  S.append(frame, rivets(-w / 2 + 0.2, w / 2 - 0.2, -0.05, -0.37, 7, 0.06))
  local children = {
    S.node("View", { children = nightView(c, w, h, 0.22, t.seed, t.town) }),
    S.part("Frame", S.paint(c.ironRed, 0.35), frame),
    S.part("Glass", glass, { S.box({ w, h, 0.04 }, { 0, h / 2, 0.08 }, 0) }),
  }
  if t.digit then
    -- In the middle of a pane (the right-hand one), clear of the glazing bars.
    children[#children + 1] = thrownDigit(t.digit, { w / 4, h * 0.53, -0.12 },
                                          t.digitSize or math.min(w * 0.42, 2.2))
  end
  return S.prop(t, "Window", 0, children, nil, t.offset or 0.3)
end

-- A shaft of the beam from `from` to `to` (room points), hidden until the room shows it: a
-- bright core in a wider soft sleeve. Part "Beam".
function lighthouse.beam(t)
  return S.node(t.name or "Beam", { active = false, children = {
    S.part("Core", S.light({ 0.2, 0.15, 0.05 }), { S.tube({ t.from, t.to }, 0.22) }),
    S.part("Sleeve", S.light({ 0.08, 0.06, 0.02 }), { S.tube({ t.from, t.to }, 0.6) }),
  } })
end

-- ---- the lens -------------------------------------------------------------------------------

lighthouse.lensTop = 5.2 -- the pedestal's table
lighthouse.lensRadius = 2.5

-- The great lens: a fluted iron-red pedestal, a brass table, the drum of glass rings between
-- brass bands round the burner, the bullseye panel toward the room, and the brass cap. The
-- burner's wick (hidden: "Burner/Oil"), its flame and the lens's glow ("Flame", "Glow") are
-- shown by the room. Parts: "Pedestal", "Table", "Drum", "Bands", "Bullseye", "Cap", "Burner".
function lighthouse.lens(t)
  local c = pal(t)
  local top, r = lighthouse.lensTop, lighthouse.lensRadius
  local brass = S.metal(c.brass, 0.75)
  local flutes = {}
  for i = 0, 11 do
    local a = math.rad(i * 30)
    flutes[#flutes + 1] = S.box({ 0.22, top - 1.4, 0.22 },
                                { 1.12 * math.sin(a), 0.9 + (top - 1.4) / 2, 1.12 * math.cos(a) },
                                0.06, { rotation = { 0, i * 30, 0 } })
  end
  local drumH = 6.2
  local bands, rings = {}, {}
  for i = 0, 6 do
    local y = top + 0.4 + drumH * i / 6
    bands[#bands + 1] = S.torus(r + 0.02, 0.09, { 0, y, 0 })
  end
  for i = 0, 7 do
    local a = i * 45
    bands[#bands + 1] = S.box({ 0.14, drumH, 0.14 },
                              { (r + 0.04) * math.sin(math.rad(a)), top + 0.4 + drumH / 2,
                                (r + 0.04) * math.cos(math.rad(a)) }, 0.03,
                              { rotation = { 0, a, 0 } })
  end
  -- The bullseye toward the room (-z): rings of glass round a boss, framed in brass.
  local bull = {}
  local by = top + 0.4 + drumH / 2
  for k = 1, 4 do
    rings[#rings + 1] = S.torus(0.35 * k, 0.1, { 0, by, -r - 0.05 }, { rotation = { 90, 0, 0 } })
  end
  bull[#bull + 1] = S.torus(1.65, 0.12, { 0, by, -r - 0.08 }, { rotation = { 90, 0, 0 } })
  return S.prop(t, "Lens", 0, {
    S.part("Pedestal", S.paint(c.ironRed, 0.4), S.append({
      S.lathe({ { 0, 0 }, { 1.9, 0 }, { 1.9, 0.5 }, { 1.5, 0.7 }, { 1.25, 0.9 },
                { 1.25, top - 0.5 },
                { 1.6, top - 0.3 }, { 1.6, top - 0.05 }, { 0, top - 0.05 } }, nil, 0.05,
              { segments = 40 }),
    }, flutes)),
    S.part("Table", brass, {
      S.cylinder(r + 0.4, 0.3, { 0, top + 0.1, 0 }, 0.08, { segments = 48 }),
      S.torus(r + 0.35, 0.08, { 0, top + 0.3, 0 }),
    }),
    S.part("Drum", lensGlass, {
      S.lathe({ { 0, 0 }, { r - 0.1, 0 }, { r, 0.5 }, { r - 0.15, 1.1 }, { r, 1.7 },
                { r - 0.15, 2.4 }, { r, 3.1 }, { r - 0.15, 3.8 }, { r, 4.5 }, { r - 0.15, 5.2 },
                { r, 5.8 }, { r - 0.1, drumH }, { 0, drumH } }, { 0, top + 0.4, 0 }, 0,
              { segments = 48 }),
    }),
    S.part("Bullseye", lensGlass, rings),
    S.part("Bands", brass, S.append(bands, bull)),
    S.part("Cap", brass, {
      S.lathe({ { 0, 0 }, { r + 0.2, 0 }, { r + 0.2, 0.3 }, { r * 0.8, 0.9 }, { r * 0.4, 1.5 },
                { 0.3, 1.8 }, { 0.3, 2.3 }, { 0, 2.4 } }, { 0, top + 0.4 + drumH, 0 }, 0.04,
              { segments = 40 }),
      S.sphere(0.28, { 0, top + 0.4 + drumH + 2.5, 0 }),
    }),
    S.node("Burner", { position = { 0, top + 0.4, 0 }, children = {
      S.part("Body", brass, {
        S.cylinder(0.7, 1.6, { 0, 0.8, 0 }, 0.06),
        S.cylinder(0.35, 1.0, { 0, 2.1, 0 }, 0.04),
        S.torus(0.42, 0.06, { 0, 2.6, 0 }),
      }),
      S.part("Oil", S.paint("#C89A3A", 0.9), { S.cylinder(0.26, 0.22, { 0, 2.62, 0 }, 0.02) },
             { active = false }),
    } }),
    S.part("Flame", S.glow("#FFE2A0", { 3.2, 2.2, 0.8 }), {
      S.ellipsoid({ 0.3, 0.75, 0.3 }, { 0, top + 0.4 + 3.3, 0 }),
    }, { active = false }),
    S.node("Glow", { active = false, children = {
      S.part("Halo", S.light({ 0.55, 0.42, 0.16 }), {
        S.cylinder(r - 0.05, drumH - 0.4, { 0, top + 0.4 + drumH / 2, 0 }, 0, { segments = 40 }),
      }),
      { name = "Lamp", position = { 0, top + 0.4 + 3.3, -r - 0.5 },
        components = { { type = "Light", kind = 1, color = { 1.0, 0.78, 0.42 }, intensity = 90,
                         range = 22 } } },
    } }),
  })
end

-- ---- the prism mounts -----------------------------------------------------------------------

-- A sign: a flat shape ("triangle", "square", "circle", "diamond") `size` across, in its own
-- colour on a whitewashed plate with a dark rim. Faces -z. Parts: "Plate", "Shape".
function lighthouse.sign(t)
  local c = pal(t)
  local k = t.size or 0.6
  local kinds = {
    triangle = S.polygon({ { -0.5, -0.42 }, { 0.5, -0.42 }, { 0, 0.46 } }, 0.03),
    square = S.rect(0.78, 0.78, 0.04),
    circle = S.circle(0.44),
    diamond = S.polygon({ { 0, -0.52 }, { 0.46, 0 }, { 0, 0.52 }, { -0.46, 0 } }, 0.03),
  }
  local outline = assert(kinds[t.shape], "a sign is a triangle, square, circle or diamond")
  return S.prop(t, "Sign", 0, {
    S.part("Plate", S.paint(c.cream, 0.4), {
      S.box({ k * 1.35, k * 1.35, 0.06 }, { 0, 0, 0 }, 0.03) }),
    S.part("Rim", S.paint(c.ink, 0.4), {
      S.extrude(S.ring(S.rectPoints(k * 1.42, k * 1.42), S.rectPoints(k * 1.3, k * 1.3), 0.02),
                0.08, { 0, 0, 0 }, 0.01) }),
    S.part("Shape", S.paint(lighthouse.signs[t.shape], 0.45), {
      S.extrude(outline, 0.04, { 0, 0, -0.05 }, 0.01, { scale = { k, k, 1 } }) }),
  })
end

-- `n` dots in a short row across at (x, y), facing -z at z, `r` each.
local function dotRow(n, x, y, z, r, vertical)
  local out, gap = {}, r * 2.7
  for i = 1, n do
    local o = (i - (n + 1) / 2) * gap
    out[i] = S.cylinder(r, 0.04, vertical and { x, y + o, z } or { x + o, y, z }, 0.01,
                        { rotation = { 90, 0, 0 } })
  end
  return out
end
lighthouse.dotRow = dotRow

-- A prism mount's dial: a dark plate with a brass rim and the four aims marked by one to four
-- gold dots, clockwise from the top, and its sign above. Faces -z. Parts: "Dial", "Rim",
-- "Dots", "Arm".
function lighthouse.prismDial(t)
  local c = pal(t)
  local dots = {}
  for k = 1, 4 do
    local x, y = S.clockPoint(0.8, (k - 1) / 4)
    S.append(dots, dotRow(k, x, y, -0.12, 0.085, k == 2 or k == 4))
  end
  return S.prop(t, "Dial", 0, {
    S.part("Dial", S.paint("#1E2838", 0.5), {
      S.cylinder(1.02, 0.12, { 0, 0, 0 }, 0.03, { rotation = { 90, 0, 0 }, segments = 40 }) }),
    S.part("Rim", S.metal(c.brass, 0.75), {
      S.torus(1.02, 0.07, { 0, 0, -0.06 }, { rotation = { 90, 0, 0 } }),
      S.cylinder(0.12, 0.25, { 0, 0, -0.12 }, 0.03, { rotation = { 90, 0, 0 } }) }),
    S.part("Dots", S.glow(c.gold, { 0.35, 0.25, 0.05 }), dots),
    S.part("Arm", S.metal(c.brass, 0.7), {
      S.box({ 0.22, 1.5, 0.22 }, { 0, -1.9, 0.25 }, 0.05) }),
    lighthouse.sign { palette = c, shape = t.shape, size = 0.5, position = { 0, 1.75, -0.02 } },
  })
end

-- The prism itself, the part that turns: a triangle of glass in a brass cradle, its apex (with
-- a gold tip) pointing at the dial's aim. Faces -z; turn it about its z.
function lighthouse.prism(t)
  local c = pal(t)
  return S.prop(t, "Glass", 0, {
    S.part("Prism", { color = { 0.85, 0.92, 1.0, 0.45 }, blend = 1, smoothness = 0.95 }, {
      S.extrude(S.polygon({ { -0.5, -0.36 }, { 0.5, -0.36 }, { 0, 0.66 } }, 0.04), 0.34,
                { 0, 0, -0.3 }, 0.03) }),
    S.part("Cradle", S.metal(c.brass, 0.75), {
      S.extrude(S.ring({ { -0.62, -0.44 }, { 0.62, -0.44 }, { 0, 0.8 } },
                       { { -0.5, -0.36 }, { 0.5, -0.36 }, { 0, 0.66 } }, 0.03),
                0.12, { 0, 0, -0.2 }, 0.02) }),
    S.part("Tip", S.glow(c.gold, { 0.8, 0.55, 0.12 }), {
      S.sphere(0.13, { 0, 0.78, -0.3 }) }),
  })
end

-- The bar the four mounts stand on, `width` across at y = 0 of its frame, on two stays down to
-- the pedestal. Parts: "Bar".
function lighthouse.prismBar(t)
  local c = pal(t)
  local w = t.width or 8
  return S.prop(t, "Bar", 0, {
    S.part("Bar", S.metal(c.brass, 0.7), {
      S.box({ w, 0.24, 0.4 }, { 0, -2.6, 0.3 }, 0.08),
      S.cylinder(0.1, 3.0, { -w / 2 + 0.5, -4.0, 0.5 }, 0.02),
      S.cylinder(0.1, 3.0, { w / 2 - 0.5, -4.0, 0.5 }, 0.02),
    }),
  })
end

-- ---- the hatch and its lock post -----------------------------------------------------------

-- The stair hatch let into the floor: an iron frame round a riveted iron-red lid with a ring
-- pull, hinged along its far edge (the lid's origin: turn it about its local x, +angle lifts
-- its near edge), and the lit well of the stair beneath. size {w, d} (default {4.4, 4.4}).
-- Parts: "Frame", "Well", "Lid".
function lighthouse.hatch(t)
  local c = pal(t)
  local size = t.size or { 4.4, 4.4 }
  local w, d = size[1], size[2]
  local lid = {
    S.box({ w - 0.3, 0.16, d - 0.3 }, { 0, 0.08, -(d - 0.3) / 2 }, 0.04),
  }
  S.append(lid, rivets(-w / 2 + 0.45, w / 2 - 0.45, 0.17, -0.25, 6, 0.07))
  S.append(lid, rivets(-w / 2 + 0.45, w / 2 - 0.45, 0.17, -(d - 0.55), 6, 0.07))
  local steps = {}
  for i = 1, 4 do
    steps[i] = S.box({ w - 0.6, 0.2, 0.9 }, { 0, -0.6 * i, d / 2 - 0.9 * i + 0.2 }, 0.03)
  end
  return S.prop(t, "Hatch", 0, {
    S.part("Frame", S.paint(c.iron, 0.5), {
      S.extrude(S.ring(S.rectPoints(w + 0.4, d + 0.4), S.rectPoints(w - 0.2, d - 0.2), 0.04),
                0.16, { 0, 0.03, 0 }, 0.03, { rotation = { 90, 0, 0 } }) }),
    -- The stair's handrail round two sides of the opening.
    S.part("Handrail", S.metal(c.brass, 0.7), {
      S.cylinder(0.08, 3.2, { -w / 2 - 0.1, 1.6, d / 2 + 0.1 }, 0.02),
      S.cylinder(0.08, 3.2, { w / 2 + 0.1, 1.6, d / 2 + 0.1 }, 0.02),
      S.cylinder(0.08, 3.2, { -w / 2 - 0.1, 1.6, -d / 2 - 0.1 }, 0.02),
      S.cylinder(0.07, w + 0.2, { 0, 3.2, d / 2 + 0.1 }, 0.02, { rotation = { 0, 0, 90 } }),
      S.cylinder(0.07, d + 0.2, { -w / 2 - 0.1, 3.2, 0 }, 0.02, { rotation = { 90, 0, 0 } }),
      S.cylinder(0.05, w + 0.2, { 0, 1.7, d / 2 + 0.1 }, 0.02, { rotation = { 0, 0, 90 } }),
      S.cylinder(0.05, d + 0.2, { -w / 2 - 0.1, 1.7, 0 }, 0.02, { rotation = { 90, 0, 0 } }),
    }),
    S.part("Well", unlit("#3A2A18"), { S.box({ w - 0.2, 0.1, d - 0.2 }, { 0, -3, 0 }, 0) }),
    -- The shaft's sides, down to the well's floor, seen through the floor's opening.
    S.part("Shaft", S.paint(c.stoneDark, 0.3), {
      S.box({ w - 0.2, 3, 0.1 }, { 0, -1.5, -d / 2 + 0.15 }, 0),
      S.box({ w - 0.2, 3, 0.1 }, { 0, -1.5, d / 2 - 0.15 }, 0),
      S.box({ 0.1, 3, d - 0.2 }, { -w / 2 + 0.15, -1.5, 0 }, 0),
      S.box({ 0.1, 3, d - 0.2 }, { w / 2 - 0.15, -1.5, 0 }, 0),
    }),
    S.part("Stairs", S.paint(c.stoneDark, 0.3), steps),
    S.part("WellLight", S.light({ 0.5, 0.34, 0.12 }), {
      S.box({ w - 0.3, 0.05, d - 0.3 }, { 0, -0.5, 0 }, 0) }),
    S.node("Lid", { position = { 0, 0, d / 2 - 0.15 }, children = {
      S.part("Plate", S.paint(c.ironRed, 0.35), lid),
      S.part("Ring", S.metal(c.brass, 0.7), {
        S.torus(0.32, 0.06, { 0, 0.22, -(d - 0.3) + 0.7 }, { scale = { 1, 0.5, 1 } }),
        S.box({ 0.3, 0.1, 0.2 }, { 0, 0.2, -(d - 0.3) + 0.35 }, 0.03) }),
      marks.makersMark { palette = c, position = { 0, 0.17, -(d - 0.3) / 2 }, size = 0.9,
                         rotation = { 90, 0, 0 } },
    } }),
  })
end

-- An iron post with a sloped head for a lock on its face, `height` to its head (default 4.6).
-- Parts: "Post".
function lighthouse.lockPost(t)
  local c = pal(t)
  local h = t.postHeight or 4.6
  return S.prop(t, "Post", 0, {
    S.part("Post", S.paint(c.iron, 0.45), {
      S.box({ 1.4, 0.3, 1.4 }, { 0, 0.15, 0 }, 0.06),
      S.box({ 0.7, h - 0.3, 0.7 }, { 0, h / 2, 0.4 }, 0.08),
      S.box({ 3.3, 2.2, 0.5 }, { 0, h + 0.6, 0.45 }, 0.1),
    }),
    S.part("Trim", S.paint(c.ironRed, 0.4), {
      S.box({ 3.5, 0.16, 0.6 }, { 0, h - 0.55, 0.45 }, 0.05),
      S.box({ 3.5, 0.16, 0.6 }, { 0, h + 1.75, 0.45 }, 0.05),
    }),
  })
end

-- ---- the gallery door -----------------------------------------------------------------------

-- The gallery door in a deep iron frame: outside, the night sea and the harbour town, and the
-- gallery's rail, its four marks each a sign and a count of dots (`marks`: { shape, count }
-- pairs, left to right). The leaf swings on its left hinge (its origin: turn it about its local
-- y, +angle opens it toward the room). size {w, h} (default {4.8, 9}). Parts: "Frame", "View",
-- "Rail", "Marks", "Leaf".
function lighthouse.galleryDoor(t)
  local c = pal(t)
  local size = t.size or { 4.8, 9 }
  local w, h, depth = size[1], size[2], 1.4
  local rail, posts = {}, {}
  for i = 0, 6 do
    posts[#posts + 1] = S.cylinder(0.07, 2.6, { -w / 2 + 0.3 + (w - 0.6) * i / 6, 1.3, 0.9 }, 0.02)
  end
  S.append(rail, {
    S.box({ w, 0.2, 0.24 }, { 0, 2.7, 0.9 }, 0.06),
    S.box({ w, 0.1, 0.12 }, { 0, 1.4, 0.9 }, 0.03),
    S.box({ w, 0.2, 1.0 }, { 0, 0.1, 0.9 }, 0.03),
  }, posts)
  local markParts = {}
  local n = #(t.marks or {})
  for i, m in ipairs(t.marks or {}) do
    local x = (i - (n + 1) / 2) * ((w - 0.6) / n)
    markParts[#markParts + 1] = S.node("Mark" .. i, { position = { x, 2.1, 0.74 }, children = {
      S.part("Board", S.paint(c.cream, 0.35), { S.box({ 0.9, 1.55, 0.06 }, { 0, 0, 0.05 }, 0.03) }),
      lighthouse.sign { palette = c, shape = m[1], size = 0.46, position = { 0, 0.35, -0.05 } },
      S.part("Dots", S.paint(c.ink, 0.4), dotRow(m[2], 0, -0.45, -0.05, 0.075)),
    } })
  end
  local leaf = {
    S.box({ w - 0.1, h - 0.1, 0.22 }, { (w - 0.1) / 2, h / 2, 0 }, 0.05),
  }
  S.append(leaf, rivets(0.3, w - 0.4, h - 0.4, -0.13, 6, 0.06))
  S.append(leaf, rivets(0.3, w - 0.4, 0.4, -0.13, 6, 0.06))
  local porthole = { S.torus(0.7, 0.12, { w / 2, h * 0.68, -0.12 }, { rotation = { 90, 0, 0 } }) }
  return S.prop(t, "GalleryDoor", depth, {
    S.part("Frame", S.paint(c.ironRed, 0.35), {
      S.box({ 0.4, h + 0.3, depth }, { -w / 2 - 0.2, h / 2, depth / 2 }, 0.06),
      S.box({ 0.4, h + 0.3, depth }, { w / 2 + 0.2, h / 2, depth / 2 }, 0.06),
      S.box({ w + 0.8, 0.5, depth }, { 0, h + 0.2, depth / 2 }, 0.06),
      S.box({ w + 0.8, 0.16, depth }, { 0, 0.08, depth / 2 }, 0.03),
    }),
    S.part("Step", S.paint(c.iron, 0.45), {
      S.box({ w + 1.0, 0.3, 0.9 }, { 0, 0.15, -0.45 }, 0.05),
    }),
    S.node("View", { children = nightView(c, w, h, depth - 0.05, 7, true) }),
    S.part("Rail", S.paint(c.ironRed, 0.35), rail),
    S.node("Marks", { children = markParts }),
    S.node("Leaf", { position = { -w / 2 + 0.05, 0, -0.05 }, children = {
      S.part("Plate", S.paint(c.ironRed, 0.35), leaf),
      S.part("Porthole", S.metal(c.brass, 0.7), {
        porthole[1],
      }),
      S.part("PortholeGlass", unlit(c.sea), {
        S.cylinder(0.62, 0.04, { w / 2, h * 0.68, -0.1 }, 0, { rotation = { 90, 0, 0 } }) }),
      S.part("Handle", S.metal(c.brass, 0.7), {
        S.box({ 0.16, 1.2, 0.16 }, { w - 0.6, h * 0.48, -0.28 }, 0.05),
        S.box({ 0.16, 0.16, 0.3 }, { w - 0.6, h * 0.48 + 0.5, -0.16 }, 0.04),
        S.box({ 0.16, 0.16, 0.3 }, { w - 0.6, h * 0.48 - 0.5, -0.16 }, 0.04),
      }),
    } }),
  })
end

-- ---- the keeper's things --------------------------------------------------------------------

-- The oil tank: a riveted iron-red drum on a cradle with a brass tap low on its front ("Tap")
-- and a gauge glass. Parts: "Drum", "Cradle", "Tap", "Gauge".
function lighthouse.oilTank(t)
  local c = pal(t)
  local r, h = 1.5, 5.2
  local bands = {}
  for _, y in ipairs({ 1.3, 3.2, 5.3 }) do
    bands[#bands + 1] = S.torus(r + 0.03, 0.07, { 0, y, 0 })
  end
  return S.prop(t, "OilTank", r, {
    S.part("Drum", S.paint(c.ironRed, 0.4), {
      S.cylinder(r, h, { 0, 0.9 + h / 2, 0 }, 0.15, { segments = 40 }),
      S.lathe({ { 0, 0 }, { r, 0 }, { r * 0.7, 0.5 }, { 0.3, 0.7 }, { 0, 0.7 } },
              { 0, 0.9 + h, 0 }, 0.05, { segments = 32 }),
    }),
    S.part("Bands", S.paint(c.ironRedDark, 0.5), bands),
    S.part("Cradle", S.paint(c.iron, 0.5), {
      S.box({ 2.8, 0.9, 0.3 }, { 0, 0.45, -0.9 }, 0.05),
      S.box({ 2.8, 0.9, 0.3 }, { 0, 0.45, 0.9 }, 0.05),
    }),
    S.part("Gauge", { color = { 0.9, 0.7, 0.3, 0.6 }, blend = 1, smoothness = 0.9 }, {
      S.cylinder(0.1, 3.2, { 0.8, 3.2, -r + 0.1 }, 0.02) }),
    S.node("Tap", { position = { 0, 1.6, -r }, children = {
      S.part("Body", S.metal(c.brass, 0.75), {
        S.cylinder(0.16, 0.6, { 0, 0, -0.25 }, 0.03, { rotation = { 90, 0, 0 } }),
        S.cylinder(0.12, 0.45, { 0, -0.25, -0.5 }, 0.03),
      }),
      S.part("Wheel", S.metal(c.brass, 0.75), {
        S.torus(0.28, 0.05, { 0, 0.3, -0.35 }, { rotation = { 0, 0, 0 } }),
      }),
    } }),
    S.part("Stencil", S.paint(c.cream, 0.4), {
      S.box({ 1.2, 0.12, 0.04 }, { 0, 4.6, -r - 0.01 }, 0.02),
      S.box({ 0.8, 0.12, 0.04 }, { 0, 4.3, -r - 0.01 }, 0.02) }),
  })
end

-- The keeper's oil can: a brass can with a long spout and a handle (`full`: oil brims in its
-- mouth, runs down its side and drops from the spout). Its base at y = 0. Parts: "Can", "Oil".
function lighthouse.oilCan(t)
  local c = pal(t)
  local k = t.size or 1
  local parts = {
    S.part("Can", S.metal(c.brass, 0.7), {
      S.lathe({ { 0, 0 }, { 0.5, 0 }, { 0.55, 0.1 }, { 0.55, 0.6 }, { 0.3, 0.95 }, { 0.12, 1.05 },
                { 0.12, 1.15 }, { 0, 1.15 } }, nil, 0.03, { scale = { k, k, k } }),
      S.tube({ { 0.3 * k, 0.45 * k, 0 }, { 0.8 * k, 1.0 * k, 0 }, { 1.2 * k, 1.45 * k, 0 } },
             0.05 * k, { smooth = true }),
      S.tube({ { -0.5 * k, 0.25 * k, 0 }, { -0.85 * k, 0.55 * k, 0 }, { -0.5 * k, 0.9 * k, 0 } },
             0.06 * k, { smooth = true }),
    }),
  }
  if t.full then
    -- Brimming: oil standing in the mouth, a run of it down the side and a drop at the spout,
    -- so that the full can reads apart from the empty one even as a small picture.
    parts[#parts + 1] = S.part("Oil", S.paint("#4A2C08", 0.98), {
      S.cylinder(0.13 * k, 0.05 * k, { 0, 1.16 * k, 0 }, 0),
      S.tube({ { 0.1 * k, 1.12 * k, 0.06 * k }, { 0.3 * k, 0.95 * k, 0.12 * k },
               { 0.52 * k, 0.62 * k, 0.14 * k }, { 0.56 * k, 0.3 * k, 0.12 * k } }, 0.045 * k,
             { smooth = true }),
      S.ellipsoid({ 0.09 * k, 0.14 * k, 0.09 * k }, { 1.22 * k, 1.33 * k, 0 }),
    })
  end
  return S.prop(t, "OilCan", 0, parts)
end

-- A box of matches, its drawer half out, three matches in it. Parts: "Box", "Drawer",
-- "Matches".
function lighthouse.matchbox(t)
  local c = pal(t)
  local k = t.size or 1
  local heads = {}
  for i = 1, 3 do
    heads[i] = S.sphere(0.06 * k, { (i - 2) * 0.13 * k, 0.2 * k, -0.62 * k })
  end
  return S.prop(t, "Matchbox", 0, {
    S.part("Box", S.paint("#2F5A8A", 0.4), {
      S.box({ 0.8 * k, 0.3 * k, 1.2 * k }, { 0, 0.15 * k, 0 }, 0.03) }),
    S.part("Label", S.paint(c.gold, 0.4), { S.box({ 0.5 * k, 0.02, 0.7 * k },
                                                  { 0, 0.31 * k, 0.1 * k }, 0.01) }),
    S.part("Drawer", S.paint(c.paper, 0.4), { S.box({ 0.72 * k, 0.22 * k, 1.1 * k },
                                                    { 0, 0.16 * k, -0.5 * k }, 0.02) }),
    S.part("Matches", S.paint("#D9B98A", 0.3), {
      S.box({ 0.06 * k, 0.06 * k, 0.9 * k }, { -0.13 * k, 0.2 * k, -0.3 * k }, 0.01),
      S.box({ 0.06 * k, 0.06 * k, 0.9 * k }, { 0, 0.2 * k, -0.3 * k }, 0.01),
      S.box({ 0.06 * k, 0.06 * k, 0.9 * k }, { 0.13 * k, 0.2 * k, -0.3 * k }, 0.01),
    }),
    S.part("Heads", S.paint("#9A2A1E", 0.5), heads),
  })
end

-- The keeper's logbook lying open: ruled pages, the last entry signed with her mark. Parts:
-- "Cover", "Pages", "Lines", "Mark".
function lighthouse.logbook(t)
  local c = pal(t)
  local lines = {}
  for side = -1, 1, 2 do
    for i = 1, 7 do
      lines[#lines + 1] = S.box({ 0.95, 0.01, 0.03 }, { side * 0.62, 0.14, -0.7 + i * 0.16 }, 0)
    end
  end
  return S.prop(t, "Logbook", 0, {
    S.part("Cover", S.paint("#2E3A52", 0.4), { S.box({ 2.7, 0.08, 1.7 }, { 0, 0.04, 0 }, 0.03) }),
    S.part("Pages", S.paint(c.paper, 0.2), {
      S.box({ 1.22, 0.06, 1.55 }, { -0.63, 0.1, 0 }, 0.02, { rotation = { 0, 0, 3 } }),
      S.box({ 1.22, 0.06, 1.55 }, { 0.63, 0.1, 0 }, 0.02, { rotation = { 0, 0, -3 } }),
    }),
    S.part("Lines", S.paint("#6E7A8E", 0.3), lines),
    marks.makersMark { palette = c, position = { 0.85, 0.15, 0.52 }, size = 0.32,
                       rotation = { 90, 0, 0 }, engraved = true },
  })
end

-- The foghorn on its iron stand: the bellows box in leather and brass on a column, the brass
-- trumpet rising from it toward the gallery, and the pump handle on the box's side ("Handle", its
-- origin at its pivot, turned about its local z). Parts: "Stand", "Bellows", "Horn", "Handle".
function lighthouse.foghorn(t)
  local c = pal(t)
  local profile = { { 0, 0 } }
  for i = 0, 10 do
    local f = i / 10
    profile[#profile + 1] = { 0.16 + 0.85 * f ^ 2.4, 3.4 * f }
  end
  profile[#profile + 1] = { 0, 3.4 }
  local legs = {}
  for i = 0, 2 do
    local a = math.rad(i * 120 + 30)
    legs[#legs + 1] = S.tube({ { 0, 1.2, 0 }, { 1.1 * math.sin(a), 0, 1.1 * math.cos(a) } }, 0.1)
  end
  return S.prop(t, "Foghorn", 0, {
    S.part("Stand", S.paint(c.iron, 0.45), S.append({
      S.cylinder(0.16, 2.6, { 0, 2.3, 0 }, 0.03),
      S.cylinder(0.3, 0.2, { 0, 1.1, 0 }, 0.05),
    }, legs)),
    S.part("Bellows", S.paint(c.leather, 0.3), {
      S.box({ 1.5, 0.8, 1.1 }, { 0, 3.9, 0 }, 0.12),
    }),
    S.part("Trim", S.metal(c.brass, 0.75), {
      S.box({ 1.6, 0.12, 1.2 }, { 0, 3.5, 0 }, 0.04),
      S.box({ 1.6, 0.12, 1.2 }, { 0, 4.3, 0 }, 0.04),
    }),
    S.part("Horn", S.metal(c.brass, 0.8), {
      S.lathe(profile, { 0, 4.3, -0.1 }, 0.02, { rotation = { -55, 0, 0 }, segments = 36 }),
    }),
    S.part("Throat", S.paint("#3A2A16", 0.3), {
      S.cylinder(0.9, 0.02, { 0, 4.3 + 3.4 * 0.57, -0.1 - 3.4 * 0.82 }, 0,
                 { rotation = { 35, 0, 0 } }) }),
    S.node("Handle", { position = { 0.85, 3.9, 0 }, children = {
      S.part("Lever", S.metal(c.brass, 0.7), {
        S.cylinder(0.06, 1.4, { 0, 0.7, 0 }, 0.02),
        S.sphere(0.15, { 0, 1.45, 0 }),
      }),
    } }),
  })
end

-- A brass barometer on a turned board, its needle at "change". Parts: "Board", "Face", "Needle".
function lighthouse.barometer(t)
  local c = pal(t)
  return S.prop(t, "Barometer", 0.15, {
    S.part("Board", S.wood(c.wood), { S.cylinder(0.95, 0.16, { 0, 0, 0 }, 0.05,
                                                 { rotation = { 90, 0, 0 }, segments = 40 }),
                                      S.box({ 0.5, 1.6, 0.14 }, { 0, -1.4, 0 }, 0.05) }),
    S.part("Rim", S.metal(c.brass, 0.8), { S.torus(0.8, 0.07, { 0, 0, -0.1 },
                                                   { rotation = { 90, 0, 0 } }) }),
    S.part("Face", S.paint(c.paper, 0.4), { S.cylinder(0.75, 0.02, { 0, 0, -0.1 }, 0,
                                                       { rotation = { 90, 0, 0 } }) }),
    S.part("Needle", S.paint(c.ink, 0.4), { S.box({ 0.05, 0.65, 0.02 }, { 0.12, 0.25, -0.13 },
                                                  0, { rotation = { 0, 0, -25 } }) }),
  })
end

-- A brass telescope on a wooden tripod, pointed out to sea. Parts: "Tripod", "Tube".
function lighthouse.telescope(t)
  local c = pal(t)
  local legs = {}
  for i = 0, 2 do
    local a = math.rad(i * 120)
    legs[#legs + 1] = S.tube({ { 0, 4.0, 0 }, { 1.2 * math.sin(a), 0, 1.2 * math.cos(a) } }, 0.08)
  end
  return S.prop(t, "Telescope", 0, {
    S.part("Tripod", S.wood(c.wood), legs),
    S.node("Tube", { position = { 0, 4.2, 0 }, rotation = { -12, 0, 0 }, children = {
      S.part("Brass", S.metal(c.brass, 0.8), {
        S.cylinder(0.22, 2.2, { 0, 0, 0.4 }, 0.03, { rotation = { 90, 0, 0 } }),
        S.cylinder(0.3, 1.4, { 0, 0, 2.0 }, 0.03, { rotation = { 90, 0, 0 } }),
        S.cylinder(0.14, 0.7, { 0, 0, -0.9 }, 0.03, { rotation = { 90, 0, 0 } }),
      }),
      S.part("Lens", glass, { S.cylinder(0.27, 0.02, { 0, 0, 2.71 }, 0,
                                         { rotation = { 90, 0, 0 } }) }),
    } }),
  })
end

-- A red fire bucket of sand on a hook. Parts: "Bucket", "Sand".
function lighthouse.fireBucket(t)
  local c = pal(t)
  return S.prop(t, "FireBucket", 0.7, {
    S.part("Bucket", S.paint("#B8322A", 0.45), {
      S.lathe({ { 0, 0 }, { 0.5, 0 }, { 0.7, 1.2 }, { 0.64, 1.2 }, { 0.45, 0.08 }, { 0, 0.08 } },
              nil, 0.03, { segments = 28 }),
      S.tube({ { -0.66, 1.15, 0 }, { 0, 1.7, 0 }, { 0.66, 1.15, 0 } }, 0.03, { smooth = true }),
    }),
    S.part("Sand", S.paint("#D8C08A", 0.1), { S.cylinder(0.62, 0.04, { 0, 1.05, 0 }, 0) }),
    S.part("Letters", S.paint(c.cream, 0.4), { S.box({ 0.7, 0.14, 0.02 }, { 0, 0.6, -0.62 }, 0,
                                                     { rotation = { -10, 0, 0 } }) }),
  })
end

-- The clockwork that turns the lens: an iron case of brass wheels behind glass, its weight
-- hanging on a chain. Parts: "Case", "Wheels" ("Wheel1".."Wheel3" turn about their z),
-- "Chain", "Weight".
function lighthouse.clockwork(t)
  local c = pal(t)
  local wheels = {}
  local spec = { { -0.5, 0.3, 0.62, 14 }, { 0.55, 0.5, 0.45, 10 }, { 0.3, -0.55, 0.5, 12 } }
  for i, g in ipairs(spec) do
    wheels[i] = S.part("Wheel" .. i, S.metal(c.brass, 0.75), {
      S.extrude(S.gear({ teeth = g[4], radius = g[3], depth = 0.08, hole = 0.08, round = 0.02 }),
                0.08, { 0, 0, 0 }, 0.01) }, { position = { g[1], g[2] + 1.6, -0.4 } })
  end
  local links = {}
  for i = 0, 14 do
    links[#links + 1] = S.torus(0.08, 0.025, { 1.3, -0.3 - i * 0.2, -0.3 },
                                { rotation = { 0, (i % 2) * 90, 90 } })
  end
  return S.prop(t, "Clockwork", 0.3, {
    S.part("Case", S.paint(c.iron, 0.5), {
      S.box({ 2.8, 2.6, 0.6 }, { 0, 1.6, 0 }, 0.08),
      S.box({ 3.0, 0.2, 0.8 }, { 0, 0.25, -0.1 }, 0.05),
      S.box({ 3.0, 0.2, 0.8 }, { 0, 2.95, -0.1 }, 0.05),
    }),
    S.part("Back", S.paint(c.cream, 0.3), { S.box({ 2.4, 2.2, 0.05 }, { 0, 1.6, -0.32 }, 0) }),
    -- The governor on top: two brass balls on arms that fly out as the lens turns.
    S.part("Governor", S.metal(c.brass, 0.8), {
      S.cylinder(0.06, 0.9, { 0, 3.4, -0.1 }, 0.01),
      S.tube({ { 0, 3.8, -0.1 }, { -0.45, 3.4, -0.1 } }, 0.03),
      S.tube({ { 0, 3.8, -0.1 }, { 0.45, 3.4, -0.1 } }, 0.03),
      S.sphere(0.17, { -0.48, 3.36, -0.1 }),
      S.sphere(0.17, { 0.48, 3.36, -0.1 }),
    }),
    S.node("Wheels", { children = wheels }),
    S.part("Glass", glass, { S.box({ 2.5, 2.3, 0.03 }, { 0, 1.6, -0.56 }, 0) }),
    S.part("Bezel", S.paint(c.iron, 0.5), {
      S.extrude(S.ring(S.rectPoints(2.8, 2.6), S.rectPoints(2.4, 2.2), 0.03), 0.3,
                { 0, 1.6, -0.44 }, 0.02) }),
    S.part("Chain", S.metal("#6A6660", 0.6), links),
    S.part("Weight", S.paint(c.iron, 0.5), {
      S.cylinder(0.3, 1.1, { 1.3, -3.7, -0.3 }, 0.06) }),
  })
end

-- An iron ladder up the wall to the roof's hatch, `rungs` (default 9) a unit apart, a brass
-- hook at its head for the keeper's line. Parts: "Ladder", "Hook".
function lighthouse.ladder(t)
  local c = pal(t)
  local n = t.rungs or 9
  local shapes = {
    S.box({ 0.14, n + 0.6, 0.14 }, { -0.7, (n + 0.6) / 2, -0.5 }, 0.04),
    S.box({ 0.14, n + 0.6, 0.14 }, { 0.7, (n + 0.6) / 2, -0.5 }, 0.04),
  }
  for i = 1, n do
    shapes[#shapes + 1] = S.cylinder(0.06, 1.4, { 0, i, -0.5 }, 0.01, { rotation = { 0, 0, 90 } })
  end
  for _, y in ipairs({ 1.2, n - 0.4 }) do
    shapes[#shapes + 1] = S.box({ 1.6, 0.1, 0.5 }, { 0, y, -0.25 }, 0.02)
  end
  return S.prop(t, "Ladder", 0, {
    S.part("Ladder", S.paint(c.ironRed, 0.4), shapes),
    S.part("Hook", S.metal(c.brass, 0.7), {
      S.torus(0.25, 0.05, { 0, n + 1.0, -0.5 }, { rotation = { 0, 90, 0 } }) }),
  })
end

-- A canvas curtain drawn aside on a brass rail and tied with a cord: the lens's day curtain.
-- Parts: "Rail", "Canvas", "Tie".
function lighthouse.curtain(t)
  local c = pal(t)
  local h = t.drop or 9
  local folds = {}
  for i = 0, 4 do
    folds[#folds + 1] = S.capsule(0.28, h - 1, { -0.5 + i * 0.26, h / 2, -0.3 - (i % 2) * 0.12 },
                                  { scale = { 1, 1, 0.7 } })
  end
  return S.prop(t, "Curtain", 0, {
    S.part("Rail", S.metal(c.brass, 0.7), {
      S.cylinder(0.08, 3.2, { 0.6, h + 0.2, -0.4 }, 0.02, { rotation = { 0, 0, 90 } }) }),
    S.part("Canvas", S.cloth(c.cloth), folds),
    S.part("Tie", S.cloth(c.rope), { S.torus(0.75, 0.09, { -0.0, h * 0.45, -0.35 },
                                             { scale = { 1, 0.5, 0.6 } }) }),
  })
end

-- A crate of spare lamp chimneys packed in straw, its lid leaning on it. Parts: "Crate",
-- "Straw", "Chimneys", "Lid".
function lighthouse.chimneyCrate(t)
  local chimneys = {}
  for i = 0, 2 do
    chimneys[#chimneys + 1] = S.lathe({ { 0, 0 }, { 0.32, 0 }, { 0.34, 0.3 }, { 0.24, 0.8 },
                                        { 0.2, 1.4 }, { 0, 1.4 } }, { -0.7 + i * 0.7, 1.1, 0 }, 0)
  end
  local slats = {}
  for i = 0, 2 do
    slats[#slats + 1] = S.box({ 2.4, 0.36, 1.6 }, { 0, 0.22 + i * 0.42, 0 }, 0.04)
  end
  return S.prop(t, "Crate", 0, {
    S.part("Crate", S.wood("#9A7A52"), slats),
    S.part("Straw", S.cloth("#D8BE7A"), { S.box({ 2.2, 0.1, 1.4 }, { 0, 1.15, 0 }, 0.05) }),
    S.part("Chimneys", glass, chimneys),
    S.part("Lid", S.wood("#8A6A44"), {
      S.box({ 2.4, 0.12, 1.6 }, { 0, 0.8, 1.0 }, 0.03, { rotation = { 70, 0, 0 } }) }),
  })
end

-- A small iron stove with its flue and a kettle. Parts: "Stove", "Flue", "Kettle".
function lighthouse.stove(t)
  local c = pal(t)
  return S.prop(t, "Stove", 1.0, {
    S.part("Stove", S.paint(c.iron, 0.5), {
      S.box({ 2.2, 2.4, 2.0 }, { 0, 1.4, 0 }, 0.12),
      S.box({ 2.4, 0.2, 2.2 }, { 0, 2.7, 0 }, 0.05),
      S.box({ 0.2, 0.4, 0.2 }, { -0.9, 0.2, -0.8 }, 0.05),
      S.box({ 0.2, 0.4, 0.2 }, { 0.9, 0.2, -0.8 }, 0.05),
      S.box({ 0.2, 0.4, 0.2 }, { -0.9, 0.2, 0.8 }, 0.05),
      S.box({ 0.2, 0.4, 0.2 }, { 0.9, 0.2, 0.8 }, 0.05),
    }),
    S.part("Fire", S.glow("#E8702A", { 1.4, 0.5, 0.1 }), {
      S.box({ 1.2, 0.5, 0.05 }, { 0, 1.4, -1.02 }, 0.02) }),
    S.part("Grate", S.paint(c.ironRedDark, 0.4), {
      S.box({ 0.08, 0.6, 0.08 }, { -0.3, 1.4, -1.07 }, 0.01),
      S.box({ 0.08, 0.6, 0.08 }, { 0, 1.4, -1.07 }, 0.01),
      S.box({ 0.08, 0.6, 0.08 }, { 0.3, 1.4, -1.07 }, 0.01),
    }),
    S.part("Flue", S.paint(c.iron, 0.5), {
      S.cylinder(0.3, 14, { 0.5, 9.8, 0.6 }, 0.02) }),
    S.part("Kettle", S.metal("#8A8F94", 0.6), {
      S.lathe({ { 0, 0 }, { 0.55, 0 }, { 0.6, 0.35 }, { 0.4, 0.7 }, { 0.1, 0.8 }, { 0, 0.8 } },
              { -0.4, 2.8, -0.2 }, 0.03),
      S.tube({ { -0.05, 3.0, -0.2 }, { 0.35, 3.35, -0.2 } }, 0.06),
    }),
  })
end

return lighthouse
