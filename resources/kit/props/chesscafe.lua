-- The chess café's props: the room's shell (cream walls over coffee-brown panelling, a parquet
-- floor laid in squares), the café counter, a copper coffee machine, cups on a rail, the sugar
-- bowl, a cake stand under a glass dome, a menu board of pictures, the framed chess problem
-- under its cloth, a long bench with cushions, framed photographs of players, a hat stand with
-- her coat and umbrella, a chess clock, a small board with a game left half played, a shelf of
-- boxed games, an iron stove, the knight's-head trade sign and the back door's key.
--
--   local cafe = require "kit.props.chesscafe"
--   cafe.counter { wall = "right", along = -3.5 }
--   cafe.problem { wall = "left", along = -4, height = 7, stops = { ... } }
--
-- Every prop takes `palette` (default cafe.palette) and stands as the kit's props do
-- (kit/shape.lua): on a wall with wall, along, height and offset, or freely with position and
-- turn.
local S = require "kit.shape"
local palettes = require "kit.palettes"
local marks = require "kit.props.marks"
local kitchen = require "kit.props.kitchen"
local street = require "kit.props.street"
local seq = require "kit.puzzles_sequence"

local cafe = {}

cafe.palette = S.with(palettes.hall, {
  wall = "#E3D3B4", wallPattern = "#C4A97E", wainscot = "#5A3E2E", cap = "#232226",
  floor = "#B98A5E", floorSeam = "#9A6E48",
  wood = "#5A3E2E", woodDark = "#3E2A20", trim = "#EEE3CB",
  cream = "#EEE3CB", paper = "#F2E9D6", ink = "#232226",
  brass = "#D4A452", iron = "#2E2E31", copper = "#B66E44",
  lacquer = "#232226", ivory = "#E8DCC2", baize = "#3E6B4E", baizeDark = "#2F5540",
  accent = "#3E6B4E", accent2 = "#B66E44",
  cloth = "#3E6B4E", leaf = "#5E8A55", pot = "#B86A4B",
  rugInner = "#3E6B4E", rugOuter = "#5A3E2E", rugMotif = "#EEE3CB",
  sky = "#C9D6DF", skyLow = "#E4D8C8", sun = "#F4EAD2",
  red = "#A8402E", sugar = "#F6F1E6", cake = "#C98A5A", cream2 = "#F3E7CF", berry = "#9E2F3A",
  coat = "#6E4F6A", coatDark = "#523A50", umbrella = "#2F4A5E",
})

local function pal(t)
  return t.palette or cafe.palette
end

-- ---- the shell ------------------------------------------------------------------------------

function cafe.walls(t)
  t = t or {}
  return kitchen.walls(S.with(t, { palette = pal(t) }))
end

-- The floor: 24 by 24 of oak parquet in 3 x 3 squares, each of three strips laid across its
-- neighbours' (a basket weave), the squares in two tones.
function cafe.floor(t)
  t = t or {}
  local c = pal(t)
  local n, size = 8, 3
  local light, dark = {}, {}
  for i = 0, n - 1 do
    for j = 0, n - 1 do
      local cx, cz = -12 + size * (i + 0.5), -12 + size * (j + 0.5)
      local across = (i + j) % 2 == 0
      local into = across and light or dark
      for k = -1, 1 do
        local off = k * size / 3
        local strip = across and { size - 0.08, 0.06, size / 3 - 0.07 }
          or { size / 3 - 0.07, 0.06, size - 0.08 }
        local at = across and { cx, 0, cz + off } or { cx + off, 0, cz }
        into[#into + 1] = S.box(strip, at, 0.025, { sharp = { "bottom" } })
      end
    end
  end
  return S.node(t.name or "Floor", { children = {
    S.part("Base", S.paint(c.floorSeam, 0.3), {
      S.box({ 24.6, 0.8, 24.6 }, { -0.3, -0.43, 0.3 }, 0.12, { subdivide = 0.55 }) }),
    S.part("Light", S.wood(c.floor), light),
    S.part("Dark", S.wood(S.mix(c.floor, c.floorSeam, 0.45)), dark),
  } })
end

-- ---- the counter side -------------------------------------------------------------------------

-- The café counter: a coffee-brown body of panels, a black lacquered top, a brass foot rail.
-- size {width, height, depth} (default {8.6, 4.4, 2.8}). Parts: "Body", "Top", "Rail".
function cafe.counter(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 8.6, 4.4, 2.8 })
  local rail = { S.cylinder(0.07, w - 0.6, { 0, 0.7, -d / 2 - 0.35 }, 0,
                            { rotation = { 0, 0, 90 } }) }
  for _, x in ipairs({ -w / 2 + 0.6, 0, w / 2 - 0.6 }) do
    rail[#rail + 1] = S.box({ 0.1, 0.1, 0.45 }, { x, 0.7, -d / 2 - 0.15 }, 0.03)
  end
  return S.prop(t, "Counter", d / 2, {
    S.part("Body", S.wood(c.wood), {
      S.box({ w, h - 0.3, d - 0.3 }, { 0, (h - 0.3) / 2, 0.15 }, S.bevel.furniture),
      S.panel({ w - 0.5, h - 1.2, 0.14 }, { 0, (h - 1.2) / 2 + 0.45, -d / 2 + 0.08 },
              { columns = 3, rows = 1, margin = 0.3, gap = 0.3, relief = 0.06, moulding = 0.06,
                fieldBevel = 0.1 }),
    }),
    S.part("Top", S.paint(c.lacquer, 0.7), {
      S.box({ w + 0.4, 0.3, d + 0.3 }, { 0, h - 0.15, 0 }, 0.1) }),
    S.part("Kick", S.paint(c.lacquer, 0.5), {
      S.box({ w - 0.1, 0.4, 0.1 }, { 0, 0.2, -d / 2 + 0.08 }, 0.03) }),
    S.part("Rail", S.metal(c.brass, 0.8), rail),
  })
end

-- A copper coffee machine with a brass eagle-less dome, two group heads, pressure gauge and a
-- steam wand: size (its height, default 3.4). Parts: "Body", "Brass", "Gauge", "Wand", "Steam"
-- (a puff, hidden; scaled up and hidden again when it hisses).
function cafe.coffeeMachine(t)
  t = t or {}
  local c = pal(t)
  local h = t.size or 3.4
  local copper, brass = S.metal(c.copper, 0.75), S.metal(c.brass, 0.8)
  local r = 0.95
  local groups = {}
  for _, x in ipairs({ -0.6, 0.6 }) do
    S.append(groups, {
      S.cylinder(0.22, 0.3, { x, h * 0.42, -r - 0.05 }, 0.04, { rotation = { 90, 0, 0 } }),
      S.cylinder(0.18, 0.25, { x, h * 0.36, -r - 0.25 }, 0.04),
      S.box({ 0.08, 0.08, 0.55 }, { x, h * 0.36, -r - 0.6 }, 0.03),
    })
  end
  return S.prop(t, "CoffeeMachine", r, {
    S.part("Body", copper, {
      S.cylinder(r, h * 0.62, { 0, h * 0.09 + h * 0.31, 0 }, 0.08, { segments = 48 }),
      S.lathe({ { 0, 0 }, { r + 0.02, 0 }, { r * 0.85, h * 0.12 }, { r * 0.4, h * 0.2 },
                { 0, h * 0.22 } }, { 0, h * 0.71, 0 }, 0.04),
    }),
    S.part("Brass", brass, S.append({
      S.cylinder(r + 0.1, h * 0.09, { 0, h * 0.045, 0 }, 0.04, { segments = 48 }),
      S.torus(r + 0.02, 0.05, { 0, h * 0.3, 0 }, { segments = 48 }),
      S.torus(r + 0.02, 0.05, { 0, h * 0.7, 0 }, { segments = 48 }),
      S.sphere(0.16, { 0, h * 0.95, 0 }),
      S.box({ 2.0, 0.08, 1.0 }, { 0, h * 0.1, -r - 0.3 }, 0.03),
    }, groups)),
    S.part("Gauge", S.paint(c.ivory, 0.6), {
      S.cylinder(0.28, 0.06, { 0, h * 0.6, -r - 0.02 }, 0.02, { rotation = { 90, 0, 0 } }) }),
    S.part("Needle", S.paint(c.ink, 0.4), {
      S.box({ 0.04, 0.22, 0.02 }, { 0.05, h * 0.63, -r - 0.07 }, 0.01,
            { rotation = { 0, 0, -35 } }) }),
    S.part("Wand", S.metal("#C9C4BC", 0.85), {
      S.tube({ { r - 0.1, h * 0.5, -0.3 }, { r + 0.35, h * 0.5, -0.45 },
               { r + 0.4, h * 0.2, -0.55 } }, 0.05, { smooth = true }) }),
    S.part("Steam", { color = { 1, 1, 1, 0.55 }, blend = 1, castShadows = false }, {
      S.sphere(0.35, { 0, 0, 0 }), S.sphere(0.28, { 0.25, 0.3, 0 }),
      S.sphere(0.22, { -0.15, 0.55, 0.05 }),
    }, { position = { r + 0.4, h * 0.12, -0.55 }, active = false }),
  })
end

-- A cup on its saucer, in cream with a band: color, band.
local function cupShapes(at, k)
  local x, y, z = at[1], at[2], at[3]
  return {
    S.cylinder(0.38 * k, 0.05 * k, { x, y + 0.025 * k, z }, 0.02),
    S.lathe({ { 0, 0 }, { 0.16 * k, 0 }, { 0.26 * k, 0.28 * k }, { 0.24 * k, 0.3 * k },
              { 0, 0.3 * k } }, { x, y + 0.05 * k, z }, 0.02),
    S.torus(0.09 * k, 0.025 * k, { x + 0.26 * k, y + 0.2 * k, z }, { rotation = { 90, 0, 0 } }),
  }
end

-- Cups with saucers in a row along x, standing on y = 0: count (default 3), spacing.
function cafe.cups(t)
  t = t or {}
  local c = pal(t)
  local n, gap = t.count or 3, t.spacing or 0.9
  local shapes = {}
  for i = 1, n do
    S.append(shapes, cupShapes({ (i - (n + 1) / 2) * gap, 0, 0 }, t.size or 1))
  end
  return S.prop(t, "Cups", 0, { S.part("China", S.ceramic(t.color or c.cream), shapes) })
end

-- A brass rail on the wall with cups hanging from its hooks by their handles: width (default
-- 5), count (default 6); height places it. Parts: "Rail", "Cup1".. (each swings about its z).
function cafe.cupRail(t)
  t = t or {}
  local c = pal(t)
  local w, n = t.width or 5, t.count or 6
  local rail = {
    S.cylinder(0.06, w, { 0, 0, -0.35 }, 0, { rotation = { 0, 0, 90 } }),
    S.box({ 0.14, 0.4, 0.35 }, { -w / 2 + 0.2, 0, -0.18 }, 0.04),
    S.box({ 0.14, 0.4, 0.35 }, { w / 2 - 0.2, 0, -0.18 }, 0.04),
  }
  local children = {}
  local colors = { c.cream, c.baize, c.cream, c.copper, c.cream, c.baize }
  for i = 1, n do
    local x = (i - (n + 1) / 2) * (w - 0.8) / math.max(n - 1, 1)
    rail[#rail + 1] = S.tube({ { x, 0.02, -0.35 }, { x, -0.2, -0.35 }, { x + 0.08, -0.3, -0.35 } },
                             0.025, { smooth = true })
    children[#children + 1] = S.part("Cup" .. i, S.ceramic(colors[(i - 1) % #colors + 1]), {
      S.lathe({ { 0, 0 }, { 0.17, 0 }, { 0.27, 0.34 }, { 0.25, 0.36 }, { 0, 0.36 } },
              { -0.26, -0.68, 0 }, 0.02),
      S.torus(0.1, 0.03, { 0, -0.42, 0 }, { rotation = { 90, 0, 0 } }),
    }, { position = { x + 0.08, -0.26, -0.35 } })
  end
  table.insert(children, 1, S.part("Rail", S.metal(c.brass, 0.8), rail))
  return S.prop(t, "CupRail", 0, children)
end

-- The sugar bowl: a round china bowl with a lid, its knob a little sugar loaf, and the cubes
-- inside: size (scale, default 1; about 1.2 high with the lid). Parts: "Bowl", "Band", "Cubes",
-- "Lid" (its own object, origin at the rim's back edge, so a turn about x tips it open).
function cafe.sugarBowl(t)
  t = t or {}
  local c = pal(t)
  local k = t.size or 1
  local r = 0.62 * k
  local cubes = {}
  local rand = S.random(5)
  for i = 0, 6 do
    local a = i * 0.9
    cubes[#cubes + 1] = S.box({ 0.2 * k, 0.2 * k, 0.2 * k },
                              { math.cos(a) * 0.3 * k * (i % 2 + 0.3), 0.6 * k + rand(0, 0.06),
                                math.sin(a) * 0.3 * k * (i % 2 + 0.3) }, 0.03,
                              { rotation = { rand(-20, 20), rand(0, 90), rand(-20, 20) } })
  end
  return S.prop(t, "SugarBowl", 0, {
    S.part("Bowl", S.ceramic(c.ivory), {
      S.lathe({ { 0, 0 }, { 0.3 * k, 0 }, { 0.32 * k, 0.08 * k }, { r, 0.3 * k },
                { r, 0.62 * k }, { r - 0.05 * k, 0.66 * k }, { r - 0.08 * k, 0.2 * k },
                { 0, 0.2 * k } }, nil, 0.02),
      S.torus(0.09 * k, 0.03 * k, { r + 0.06 * k, 0.45 * k, 0 }, { rotation = { 90, 0, 0 } }),
      S.torus(0.09 * k, 0.03 * k, { -r - 0.06 * k, 0.45 * k, 0 }, { rotation = { 90, 0, 0 } }),
    }),
    S.part("Band", S.paint(c.baize, 0.6), {
      S.torus(r + 0.005, 0.03 * k, { 0, 0.42 * k, 0 }, { segments = 48 }) }),
    S.part("Cubes", S.paint(c.sugar, 0.2), cubes),
    S.part("Lid", S.ceramic(c.ivory), {
      S.lathe({ { 0, 0 }, { r + 0.04 * k, 0 }, { r * 0.8, 0.16 * k }, { 0.12 * k, 0.26 * k },
                { 0, 0.26 * k } }, { 0, 0, r }, 0.02),
      S.lathe({ { 0, 0 }, { 0.1 * k, 0 }, { 0.13 * k, 0.12 * k }, { 0, 0.2 * k } },
              { 0, 0.24 * k, r }, 0.02),
    }, { position = { 0, 0.66 * k, -r } }),
  })
end

-- A cake stand under a glass dome with a brass knob: radius (of the plate, default 1.1). Parts:
-- "Stand", "Cake", "Dome" (its own object at the plate's top: it lifts along y), in it "Glass"
-- and "Knob" (the top of the knob is at y = 1.96 of the dome), and onDome (objects that ride
-- on the dome, in its coordinates).
function cafe.cakeStand(t)
  t = t or {}
  local c = pal(t)
  local r = t.radius or 1.1
  local slice = S.polygon({ { 0, 0 }, { 0.8, -0.3 }, { 0.8, 0.3 } }, 0.02)
  return S.prop(t, "CakeStand", 0, {
    S.part("Stand", S.ceramic(c.ivory), {
      S.lathe({ { 0, 0 }, { 0.5, 0 }, { 0.45, 0.1 }, { 0.12, 0.25 }, { 0.1, 0.6 }, { r, 0.65 },
                { r, 0.72 }, { 0, 0.72 } }, nil, 0.03),
    }),
    S.part("Cake", S.paint(c.cake, 0.3), {
      S.lathe({ { 0, 0 }, { 0.75, 0 }, { 0.75, 0.5 }, { 0, 0.5 } }, { 0, 0.72, 0 }, 0.06),
    }, { children = {
      S.part("Icing", S.paint(c.cream2, 0.5), {
        S.lathe({ { 0, 0 }, { 0.78, 0 }, { 0.76, 0.12 }, { 0, 0.14 } }, { 0, 1.2, 0 }, 0.05) }),
      S.part("Berries", S.paint(c.berry, 0.7), (function()
        local out = {}
        for i = 0, 5 do
          local a = i * math.pi / 3
          out[#out + 1] = S.sphere(0.09, { math.cos(a) * 0.48, 1.36, math.sin(a) * 0.48 })
        end
        return out
      end)()),
      S.part("Slice", S.paint(c.cake, 0.3), {
        S.extrude(slice, 0.5, { 0.95, 0.72 + 0.05, -0.4 }, 0.03, { rotation = { 90, 0, 0 } }) }),
    } }),
    S.node("Dome", { position = { 0, 0.72, 0 }, children = S.append({
      S.part("Glass", { color = { 0.9, 0.95, 0.97, 0.2 }, blend = 1, smoothness = 0.95,
                        castShadows = false }, {
        S.lathe({ { r - 0.05, 0 }, { r - 0.02, 0.9 }, { r * 0.75, 1.45 }, { 0, 1.65 },
                  { 0, 1.6 }, { r * 0.7, 1.4 }, { r - 0.1, 0.9 }, { r - 0.1, 0 } }, nil, 0.02),
      }),
      S.part("Knob", S.metal(c.brass, 0.8), {
        S.cylinder(0.12, 0.1, { 0, 1.65, 0 }, 0.02),
        S.sphere(0.16, { 0, 1.8, 0 }),
      }),
    }, t.onDome or {}) }),
  })
end

-- The menu board: a black board in a wooden frame with chalk pictures, no words: a cup, a slice
-- of cake and a coffee pot, each with its price in digits. size {width, height} (default {3.4,
-- 4.4}); height places its bottom.
function cafe.menuBoard(t)
  t = t or {}
  local c = pal(t)
  local w, h = S.size(t, { 3.4, 4.4 })
  local chalk = {}
  local rows = { 0.78, 0.5, 0.22 }
  local function at(row, dx, dy) return { -w * 0.18 + dx, h * rows[row] + dy, -0.13 } end
  -- a cup
  S.append(chalk, {
    S.tube({ at(1, -0.35, 0.25), at(1, -0.28, -0.2), at(1, 0.28, -0.2), at(1, 0.35, 0.25),
             at(1, -0.35, 0.25) }, 0.04),
    S.tube({ at(1, 0.33, 0.15), at(1, 0.5, 0.08), at(1, 0.3, -0.08) }, 0.035, { smooth = true }),
    S.tube({ at(1, -0.5, -0.3), at(1, 0.5, -0.3) }, 0.035),
    S.tube({ at(1, -0.1, 0.35), at(1, -0.05, 0.55), at(1, -0.12, 0.7) }, 0.03, { smooth = true }),
    S.tube({ at(1, 0.1, 0.35), at(1, 0.15, 0.55), at(1, 0.08, 0.7) }, 0.03, { smooth = true }),
  })
  -- a slice of cake
  S.append(chalk, {
    S.tube({ at(2, -0.5, -0.25), at(2, 0.5, -0.25), at(2, 0.5, 0.15), at(2, -0.5, 0.3),
             at(2, -0.5, -0.25) }, 0.04),
    S.tube({ at(2, -0.5, 0.02), at(2, 0.5, -0.05) }, 0.03),
    S.tube({ at(2, 0.0, 0.3), at(2, 0.0, 0.42) }, 0.05),
  })
  -- a coffee pot
  S.append(chalk, {
    S.tube({ at(3, -0.3, -0.3), at(3, 0.3, -0.3), at(3, 0.22, 0.2), at(3, -0.22, 0.2),
             at(3, -0.3, -0.3) }, 0.04),
    S.tube({ at(3, 0.27, -0.05), at(3, 0.5, 0.15), at(3, 0.55, 0.25) }, 0.035, { smooth = true }),
    S.tube({ at(3, -0.28, 0.05), at(3, -0.48, -0.05), at(3, -0.3, -0.2) }, 0.035,
           { smooth = true }),
    S.tube({ at(3, -0.05, 0.3), at(3, 0.05, 0.3) }, 0.06),
  })
  S.append(chalk, S.digits("2", 0.45, { w * 0.28, h * rows[1], -0.13 }, 0.035))
  S.append(chalk, S.digits("3", 0.45, { w * 0.28, h * rows[2], -0.13 }, 0.035))
  S.append(chalk, S.digits("5", 0.45, { w * 0.28, h * rows[3], -0.13 }, 0.035))
  return S.prop(t, "MenuBoard", 0, {
    S.part("Frame", S.wood(c.woodDark), {
      S.extrude(S.ring(S.rectPoints(w, h), S.rectPoints(w - 0.4, h - 0.4), 0.05), 0.18,
                { 0, h / 2, -0.09 }, 0.05),
    }),
    S.part("Slate", S.paint("#2C302E", 0.15), { S.box({ w - 0.35, h - 0.35, 0.06 },
                                                      { 0, h / 2, -0.05 }, 0.01) }),
    S.part("Chalk", S.paint("#E9E6DC", 0.1), chalk),
  })
end

-- Coffee tins in a row along x, standing on y = 0, in the café's colours with a pale band:
-- count (default 4), spacing (default 1). Parts: "Tins1".. by colour, "Lids", "Bands".
function cafe.tins(t)
  t = t or {}
  local c = pal(t)
  local n, gap = t.count or 4, t.spacing or 1
  local colors = { c.baize, c.copper, c.lacquer, c.red }
  local byColor, lids, bands = {}, {}, {}
  for i = 1, n do
    local x = (i - (n + 1) / 2) * gap
    local h = 1.1 + (i % 3) * 0.25
    local ci = (i - 1) % #colors + 1
    byColor[ci] = byColor[ci] or {}
    byColor[ci][#byColor[ci] + 1] = S.cylinder(0.38, h, { x, h / 2, 0 }, 0.04)
    lids[#lids + 1] = S.cylinder(0.4, 0.12, { x, h + 0.04, 0 }, 0.03)
    bands[#bands + 1] = S.cylinder(0.385, 0.3, { x, h * 0.5, 0 }, 0.01)
  end
  local children = { S.part("Lids", S.metal(c.brass, 0.7), lids),
                     S.part("Bands", S.paint(c.cream, 0.4), bands) }
  for ci, list in pairs(byColor) do
    children[#children + 1] = S.part("Tins" .. ci, S.paint(colors[ci], 0.5), list)
  end
  table.sort(children, function(a, b) return a.name < b.name end)
  return S.prop(t, "Tins", 0, children)
end

-- Chess trophies in a row along x on y = 0: brass cups on black plinths, the middle one the
-- tallest with a knight's head on its lid: count (default 3).
function cafe.trophies(t)
  t = t or {}
  local c = pal(t)
  local n = t.count or 3
  local cups, bases = {}, {}
  for i = 1, n do
    local x = (i - (n + 1) / 2) * 1.1
    local k = (i == math.ceil(n / 2)) and 1.25 or 0.95
    bases[#bases + 1] = S.box({ 0.7 * k, 0.35, 0.7 * k }, { x, 0.175, 0 }, 0.04)
    cups[#cups + 1] = S.lathe({ { 0, 0 }, { 0.25 * k, 0 }, { 0.08 * k, 0.15 * k },
                                { 0.06 * k, 0.5 * k }, { 0.32 * k, 0.75 * k },
                                { 0.36 * k, 1.15 * k }, { 0.3 * k, 1.15 * k }, { 0, 0.9 * k } },
                              { x, 0.35, 0 }, 0.02)
    cups[#cups + 1] = S.torus(0.14 * k, 0.03 * k, { x - 0.38 * k, 0.35 + 0.9 * k, 0 },
                              { rotation = { 90, 0, 0 } })
    cups[#cups + 1] = S.torus(0.14 * k, 0.03 * k, { x + 0.38 * k, 0.35 + 0.9 * k, 0 },
                              { rotation = { 90, 0, 0 } })
  end
  return S.prop(t, "Trophies", 0, {
    S.part("Bases", S.paint(c.lacquer, 0.6), bases),
    S.part("Cups", S.metal(c.brass, 0.8), cups),
  })
end

-- ---- the problem on the wall ------------------------------------------------------------------

-- The framed chess problem: a board of 6 x 6 squares in a black frame, the clockmaker's mark on
-- one square and the figures' outlines on others, arrows running from the mark through each
-- figure in turn. stops: the path, { { column, row } of the mark, then { kind, column, row } for
-- each figure in order } (columns left to right, rows bottom up, 1..6). size (the board's side,
-- default 4.2); height places the frame's bottom. Parts: "Frame", "Squares", "Figures",
-- "Arrows", "Mark", and "Cloth" (the cover, its own object: moved down and hidden to uncover).
function cafe.problem(t)
  t = t or {}
  local c = pal(t)
  local side = t.size or 4.2
  local cell = side / 6
  local fw = 0.45
  local y0 = fw + side / 2
  local function centre(col, row)
    return (col - 3.5) * cell, y0 + (row - 3.5) * cell
  end
  local dark, pieces, cuts, arrows = {}, {}, {}, {}
  for col = 1, 6 do
    for row = 1, 6 do
      if (col + row) % 2 == 0 then
        local x, y = centre(col, row)
        dark[#dark + 1] = S.box({ cell, cell, 0.02 }, { x, y, -0.12 }, 0)
      end
    end
  end
  local stops = t.stops or {}
  local points = {}
  for i, s in ipairs(stops) do
    local col, row = s[#s - 1], s[#s]
    local x, y = centre(col, row)
    points[i] = { x, y }
    if i > 1 then
      local outline, cut = seq.silhouette(s[1], 0.03, { x, y - cell * 0.46, -0.15 }, cell * 0.46)
      S.append(pieces, outline)
      S.append(cuts, cut)
    end
  end
  -- Each arrow stops short of both squares' middles; its head is a triangle at the far end.
  for i = 2, #points do
    local a, b = points[i - 1], points[i]
    local dx, dy = b[1] - a[1], b[2] - a[2]
    local len = math.sqrt(dx * dx + dy * dy)
    local ux, uy = dx / len, dy / len
    local from = { a[1] + ux * cell * 0.42, a[2] + uy * cell * 0.42 }
    local to = { b[1] - ux * cell * 0.55, b[2] - uy * cell * 0.55 }
    local angle = math.deg(math.atan(uy, ux))
    local shaft = math.sqrt((to[1] - from[1]) ^ 2 + (to[2] - from[2]) ^ 2)
    arrows[#arrows + 1] = S.box({ shaft, cell * 0.13, 0.03 },
                                { (from[1] + to[1]) / 2, (from[2] + to[2]) / 2, -0.17 }, 0.01,
                                { rotation = { 0, 0, angle } })
    local head = cell * 0.3
    arrows[#arrows + 1] = S.extrude(S.polygon({ { 0, head * 0.55 }, { head, 0 },
                                                { 0, -head * 0.55 } }, 0.01), 0.03,
                                    { to[1], to[2], -0.17 }, 0,
                                    { rotation = { 0, 0, angle } })
  end
  local children = {
    S.part("Frame", S.paint(c.lacquer, 0.6), {
      S.extrude(S.ring(S.rectPoints(side + 2 * fw, side + 2 * fw), S.rectPoints(side, side),
                       0.06), 0.3, { 0, y0, -0.15 }, 0.08),
    }),
    S.part("Gilt", S.metal(c.brass, 0.8), {
      S.extrude(S.ring(S.rectPoints(side + 0.12, side + 0.12), S.rectPoints(side, side), 0),
                0.04, { 0, y0, -0.3 }, 0),
    }),
    S.part("Board", S.paint(c.ivory, 0.3), { S.box({ side, side, 0.08 }, { 0, y0, -0.06 }, 0) }),
    S.part("Squares", S.paint("#C9AE86", 0.3), dark),
    S.part("Figures", S.paint(c.lacquer, 0.4), pieces),
    S.part("Cuts", S.paint(c.ivory, 0.3), cuts),
    S.part("Arrows", S.paint(c.red, 0.4), arrows),
  }
  if points[1] then
    children[#children + 1] = marks.makersMark { palette = c, name = "Mark",
                                                  position = { points[1][1], points[1][2], -0.15 },
                                                  size = cell * 0.8 }
  end
  -- The cover: a baize cloth hung over the frame, its folds and a weighted hem.
  local cw, ch = side + 2 * fw + 0.5, side + 2 * fw + 0.6
  local folds = {}
  for i = 0, 5 do
    local x = -cw / 2 + 0.4 + i * (cw - 0.8) / 5
    folds[#folds + 1] = S.capsule(0.12, ch - 0.6, { x, -ch / 2, -0.1 })
  end
  children[#children + 1] = S.node("Cloth", { position = { 0, y0 + ch / 2 + 0.1, -0.45 },
    children = {
      S.part("Cover", S.cloth(c.baize), S.append({
        S.box({ cw, ch, 0.12 }, { 0, -ch / 2, 0 }, 0.05),
        S.box({ cw + 0.1, 0.5, 0.5 }, { 0, -0.1, 0.15 }, 0.2),
      }, folds)),
      S.part("Hem", S.cloth(c.baizeDark), {
        S.box({ cw + 0.05, 0.2, 0.2 }, { 0, -ch + 0.05, -0.02 }, 0.08) }),
    } })
  return S.prop(t, "Problem", 0, children)
end

-- A framed photograph of two players over a board, in silhouette: size {width, height} (default
-- {2, 2.6}), seed (which of three poses).
function cafe.photo(t)
  t = t or {}
  local c = pal(t)
  local w, h = S.size(t, { 2, 2.6 })
  local pose = (t.seed or 1) % 3
  local ink = {}
  local function person(x, lean, facing)
    S.append(ink, {
      S.sphere(0.22, { x + facing * lean, h * 0.62, -0.09 }, { scale = { 1, 1.1, 0.2 } }),
      S.box({ 0.5, 0.8, 0.02 }, { x, h * 0.38, -0.09 }, 0.12,
            { rotation = { 0, 0, -facing * lean * 40 } }),
    })
  end
  person(-w * 0.24, pose == 0 and 0.1 or 0.05, 1)
  person(w * 0.24, pose == 1 and 0.12 or 0.0, -1)
  S.append(ink, { S.box({ w * 0.55, 0.08, 0.02 }, { 0, h * 0.28, -0.09 }, 0.01),
                  S.box({ 0.08, h * 0.2, 0.02 }, { 0, h * 0.17, -0.09 }, 0.01) })
  if pose == 2 then ink[#ink + 1] = S.box({ 0.1, 0.25, 0.02 }, { 0.05, h * 0.34, -0.09 }, 0.02) end
  return S.prop(t, "Photo", 0, {
    S.part("Frame", S.wood(c.woodDark), {
      S.extrude(S.ring(S.rectPoints(w, h), S.rectPoints(w - 0.3, h - 0.3), 0.03), 0.12,
                { 0, h / 2, -0.06 }, 0.03) }),
    S.part("Print", S.paint("#D8CBB0", 0.2), { S.box({ w - 0.3, h - 0.3, 0.03 },
                                                     { 0, h / 2, -0.04 }, 0) }),
    S.part("Players", S.paint("#4A3E34", 0.2), ink),
  })
end

-- The long bench under the problem: a padded seat on a panelled base, cushions along its back.
-- size {length, seat height, depth} (default {9, 2.4, 2.2}). Parts: "Base", "Seat", "Back",
-- "Cushions" (its own object: the gold lies under it, and a shake lifts it).
function cafe.bench(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 9, 2.4, 2.2 })
  local cushions = {}
  local n = math.floor(w / 2.2)
  for i = 1, n do
    local x = (i - (n + 1) / 2) * (w - 0.6) / n
    cushions[#cushions + 1] = S.box({ (w - 0.6) / n - 0.2, 1.5, 0.5 }, { x, h + 0.95, d / 2 - 0.5 },
                                    0.24, { rotation = { -12, (i % 2) * 4 - 2, 0 } })
  end
  return S.prop(t, "Bench", d / 2, {
    S.part("Base", S.wood(c.wood), {
      S.box({ w, h - 0.5, d - 0.2 }, { 0, (h - 0.5) / 2, 0.1 }, S.bevel.furniture),
      S.panel({ w - 0.3, h - 0.9, 0.1 }, { 0, (h - 0.9) / 2 + 0.25, -d / 2 + 0.12 },
              { columns = 4, rows = 1, margin = 0.2, gap = 0.25, relief = 0.05 }),
      S.box({ w + 0.1, 2.6, 0.3 }, { 0, h + 1.0, d / 2 - 0.1 }, S.bevel.furniture),
    }),
    S.part("Seat", S.cloth(c.baize), {
      S.box({ w - 0.1, 0.5, d - 0.2 }, { 0, h - 0.25, -0.05 }, 0.22) }),
    S.part("Cushions", S.cloth(c.ivory), cushions),
  })
end

-- ---- the café window side ---------------------------------------------------------------------

-- A hat stand with her coat on one hook, its pocket bulging, and her umbrella hung from another:
-- size (its height, default 9.6). Parts: "Stand", "Coat" (with "Pocket", its flap "Flap"
-- turning about its top edge), "Umbrella", "Hat".
function cafe.hatStand(t)
  t = t or {}
  local c = pal(t)
  local h = t.size or 9.6
  local wood = S.wood(c.woodDark)
  local stand = {
    S.lathe({ { 0, 0 }, { 0.16, 0 }, { 0.12, h * 0.5 }, { 0.1, h * 0.95 }, { 0.2, h * 0.97 },
              { 0, h } }, nil, 0.03),
    S.sphere(0.22, { 0, h + 0.05, 0 }),
  }
  for i = 0, 3 do
    local a = math.rad(90 * i + 45)
    stand[#stand + 1] = S.tube({ { 0, 1.0, 0 }, { 0.9 * math.cos(a), 0.35, 0.9 * math.sin(a) },
                                 { 1.4 * math.cos(a), 0.06, 1.4 * math.sin(a) } }, 0.1,
                               { smooth = true })
    local x, z = math.cos(a), math.sin(a)
    stand[#stand + 1] = S.tube({ { 0, h * 0.9, 0 }, { 0.5 * x, h * 0.9, 0.5 * z },
                                 { 0.6 * x, h * 0.9 + 0.35, 0.6 * z } }, 0.05, { smooth = true })
  end
  -- The coat hangs from the front hook (toward -z): shoulders, a long body and sleeves.
  local top = h * 0.9 + 0.2
  local coat = {
    S.capsule(0.35, 1.3, { 0, top - 0.45, -0.5 }, { rotation = { 0, 0, 90 } }),
    S.lathe({ { 0, 0 }, { 0.95, 0 }, { 0.8, 2.5 }, { 0.6, 4.4 }, { 0.35, 4.8 }, { 0, 4.8 } },
            { 0, top - 5.3, -0.55 }, 0.15, { scale = { 1, 1, 0.55 } }),
    S.capsule(0.22, 2.8, { -0.72, top - 2.3, -0.62 }, { rotation = { 0, 0, -5 } }),
    S.capsule(0.22, 2.8, { 0.72, top - 2.3, -0.62 }, { rotation = { 0, 0, 5 } }),
  }
  local pocketY = top - 3.6
  return S.prop(t, "HatStand", 0, {
    S.part("Stand", wood, stand),
    S.part("Coat", S.cloth(c.coat), coat, { children = {
      S.part("Collar", S.cloth(c.coatDark), {
        S.box({ 1.1, 0.9, 0.12 }, { -0.3, top - 0.9, -0.9 }, 0.1, { rotation = { 0, 0, 20 } }),
        S.box({ 1.1, 0.9, 0.12 }, { 0.3, top - 0.9, -0.9 }, 0.1, { rotation = { 0, 0, -20 } }),
      }),
      S.part("Buttons", S.metal(c.brass, 0.7), {
        S.sphere(0.08, { 0, top - 1.8, -1.05 }), S.sphere(0.08, { 0, top - 2.5, -1.03 }),
        S.sphere(0.08, { 0, top - 3.2, -1.01 }),
      }),
      S.part("Pocket", S.cloth(c.coatDark), {
        S.ellipsoid({ 0.42, 0.42, 0.18 }, { 0.45, pocketY - 0.3, -1.0 }) }, { children = {
        S.part("Flap", S.cloth(c.coat), {
          S.box({ 0.78, 0.32, 0.1 }, { 0, -0.16, 0 }, 0.05) },
          { position = { 0.45, pocketY + 0.02, -1.14 } }),
      } }),
    } }),
    S.part("Umbrella", S.cloth(c.umbrella), {
      S.lathe({ { 0, 0 }, { 0.06, 0 }, { 0.3, 1.2 }, { 0.33, 2.6 }, { 0.12, 3.4 }, { 0, 3.5 } },
              { 0.7, top - 4.5, 0.3 }, 0.05, { rotation = { 0, 0, -4 } }),
    }, { children = { S.part("Crook", S.wood(c.wood), {
      S.tube({ { 0.7, top - 1.0, 0.3 }, { 0.66, top - 0.3, 0.3 }, { 0.5, top, 0.3 },
               { 0.35, top - 0.25, 0.3 } }, 0.06, { smooth = true }) }) } }),
    S.part("Hat", S.cloth(c.lacquer), {
      S.cylinder(0.85, 0.07, { 0, 0, 0 }, 0.03),
      S.lathe({ { 0, 0 }, { 0.5, 0 }, { 0.46, 0.6 }, { 0, 0.66 } }, nil, 0.12),
    }, { position = { -0.55, h * 0.9 + 0.5, 0.2 }, rotation = { 0, 0, 14 } }),
  })
end

-- A chess clock: a wooden case with two faces and a rocker with two brass buttons. Parts:
-- "Case", "Faces", "Hands", "Rocker" (tips about its local z).
function cafe.chessClock(t)
  t = t or {}
  local c = pal(t)
  local k = t.size or 1
  local hands = {}
  for _, x in ipairs({ -0.45, 0.45 }) do
    hands[#hands + 1] = S.box({ 0.04 * k, 0.24 * k, 0.02 }, { x * k, 0.72 * k, -0.33 * k }, 0.01,
                              { rotation = { 0, 0, x < 0 and 60 or -20 } })
  end
  return S.prop(t, "ChessClock", 0, {
    S.part("Case", S.wood(c.wood), {
      S.extrude(S.polygon({ { -0.95 * k, 0 }, { 0.95 * k, 0 }, { 0.85 * k, 1.05 * k },
                            { -0.85 * k, 1.05 * k } }, 0.06), 0.6 * k, { 0, 0, 0 }, 0.05,
                { rotation = { 0, 0, 0 } }),
    }),
    S.part("Faces", S.paint(c.ivory, 0.5), {
      S.cylinder(0.32 * k, 0.05, { -0.45 * k, 0.6 * k, -0.3 * k }, 0.02,
                 { rotation = { 90, 0, 0 } }),
      S.cylinder(0.32 * k, 0.05, { 0.45 * k, 0.6 * k, -0.3 * k }, 0.02,
                 { rotation = { 90, 0, 0 } }),
    }),
    S.part("Hands", S.paint(c.ink, 0.4), hands),
    S.part("Rocker", S.metal(c.brass, 0.8), {
      S.box({ 1.3 * k, 0.06 * k, 0.14 * k }, { 0, 0, 0 }, 0.02),
      S.cylinder(0.1 * k, 0.12 * k, { -0.55 * k, 0.08 * k, 0 }, 0.02),
      S.cylinder(0.1 * k, 0.12 * k, { 0.55 * k, 0.12 * k, 0 }, 0.02),
    }, { position = { 0, 1.1 * k, 0 }, rotation = { 0, 0, 4 } }),
  })
end

-- A small board with a game left half played: the board, and figures of both colours here and
-- there on it: size (the board's side, default 2.4).
function cafe.gameBoard(t)
  t = t or {}
  local c = pal(t)
  local side = t.size or 2.4
  local cell = side / 8
  local dark = {}
  for i = 0, 7 do
    for j = 0, 7 do
      if (i + j) % 2 == 0 then
        dark[#dark + 1] = S.box({ cell, 0.02, cell }, { (i - 3.5) * cell, 0.16, (j - 3.5) * cell },
                                0)
      end
    end
  end
  local light, black = {}, {}
  local placed = t.pieces or {
    { "king", 4, 0, true }, { "rook", 0, 1, true }, { "pawn", 2, 2, true }, { "pawn", 5, 1, true },
    { "knight", 3, 4, true }, { "queen", 6, 6, false }, { "king", 5, 7, false },
    { "pawn", 1, 5, false }, { "bishop", 2, 6, false }, { "pawn", 6, 4, false },
  }
  for _, p in ipairs(placed) do
    local shapes = seq.figureShapes(p[1], cell * 0.55)
    for _, s in ipairs(shapes) do
      local at = s.position or { 0, 0, 0 }
      s.position = { at[1] + (p[2] - 3.5) * cell, at[2] + 0.17, at[3] + (p[3] - 3.5) * cell }
    end
    S.append(p[4] and light or black, shapes)
  end
  return S.prop(t, "GameBoard", 0, {
    S.part("Board", S.wood(c.wood), { S.box({ side + 0.25, 0.15, side + 0.25 }, { 0, 0.075, 0 },
                                            0.05) }),
    S.part("Light", S.wood("#D9C09A"), {
      S.box({ side, 0.02, side }, { 0, 0.155, 0 }, 0) }),
    S.part("Squares", S.wood("#4A3226"), dark),
    S.part("White", S.paint("#EFE3C8", 0.55), light),
    S.part("Black", S.paint("#3B2A24", 0.55), black),
  })
end

-- A tall shelf of boxed board games, lying in stacks and standing: size {width, height, depth}
-- (default {7, 12, 1.8}), shelves (default 4), seed.
function cafe.gamesShelf(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 7, 12, 1.8 })
  local n = t.shelves or 4
  local rand = S.random(t.seed or 3)
  local carcass = {
    S.box({ 0.25, h, d }, { -w / 2 + 0.125, h / 2, 0 }, S.bevel.furniture),
    S.box({ 0.25, h, d }, { w / 2 - 0.125, h / 2, 0 }, S.bevel.furniture),
    S.box({ w + 0.3, 0.3, d + 0.2 }, { 0, h + 0.15, 0 }, S.bevel.trim),
    S.box({ w, 0.6, d }, { 0, 0.3, 0 }, S.bevel.furniture),
    S.box({ w - 0.3, h, 0.1 }, { 0, h / 2, d / 2 - 0.05 }, 0.02),
  }
  local colors = { c.baize, c.copper, c.ivory, c.red, "#3E5878", "#C9A24E", c.lacquer }
  local boxes = {}
  for i = 1, #colors do
    boxes[i] = {}
  end
  local lids = {}
  for s = 0, n - 1 do
    local y = 0.6 + s * (h - 0.6) / n
    carcass[#carcass + 1] = S.box({ w - 0.3, 0.16, d - 0.1 }, { 0, y, 0 }, 0.04)
    local x = -w / 2 + 0.35
    while x < w / 2 - 1.2 do
      local kind = rand()
      local ci = math.floor(rand(1, #colors + 0.99))
      if kind < 0.7 then
        -- a stack of flat boxes
        local bw = rand(1.6, 2.2)
        if x + bw > w / 2 - 0.3 then break end
        local yy = y + 0.08
        for _ = 1, math.floor(rand(2, 4.9)) do
          local bh = rand(0.22, 0.4)
          local col = math.floor(rand(1, #colors + 0.99))
          boxes[col][#boxes[col] + 1] = S.box({ bw, bh, d - 0.4 },
                                              { x + bw / 2 + rand(-0.05, 0.05), yy + bh / 2,
                                                -0.05 }, 0.03, { rotation = { 0, rand(-4, 4), 0 } })
          lids[#lids + 1] = S.box({ bw * 0.5, bh * 0.4, 0.02 }, { x + bw / 2, yy + bh / 2,
                                                                  -(d - 0.4) / 2 - 0.06 }, 0.01)
          yy = yy + bh
        end
        x = x + bw + 0.15
      else
        -- boxes standing on their edges
        local bh = rand(1.4, math.min(2.2, (h - 0.6) / n - 0.4))
        for _ = 1, math.floor(rand(2, 4.9)) do
          local bw = rand(0.25, 0.45)
          if x + bw > w / 2 - 0.3 then break end
          boxes[ci][#boxes[ci] + 1] = S.box({ bw, bh, d - 0.4 }, { x + bw / 2, y + 0.08 + bh / 2,
                                                                  -0.05 }, 0.03)
          lids[#lids + 1] = S.box({ bw * 0.1, bh * 0.5, 0.02 }, { x + bw / 2, y + 0.08 + bh / 2,
                                                                  -(d - 0.4) / 2 - 0.06 }, 0.005)
          x = x + bw + 0.02
          ci = ci % #colors + 1
        end
        x = x + 0.2
      end
    end
  end
  local children = { S.part("Carcass", S.wood(c.wood), carcass),
                     S.part("Labels", S.paint(c.paper, 0.3), lids) }
  for i, col in ipairs(colors) do
    if #boxes[i] > 0 then
      children[#children + 1] = S.part("Boxes" .. i, S.paint(col, 0.35), boxes[i])
    end
  end
  return S.prop(t, "GamesShelf", d / 2, children)
end

-- A round iron stove on feet with its pipe up the wall: size (the body's height, default 5).
-- Parts: "Body", "Trim", "Door" (turns about its hinge, local y, at the left edge), "Glow",
-- "Pipe".
function cafe.stove(t)
  t = t or {}
  local c = pal(t)
  local h = t.size or 5
  local r = 1.2
  local iron, brass = S.paint(c.iron, 0.5), S.metal(c.brass, 0.75)
  local feet = {}
  for i = 0, 2 do
    local a = math.rad(120 * i + 90)
    feet[#feet + 1] = S.tube({ { math.cos(a) * 0.8, 0.8, math.sin(a) * 0.8 },
                               { math.cos(a) * 1.2, 0.3, math.sin(a) * 1.2 },
                               { math.cos(a) * 1.3, 0, math.sin(a) * 1.3 } }, 0.1,
                             { smooth = true })
  end
  local pipeTop = t.pipe or 15
  return S.prop(t, "Stove", 1.6, {
    S.part("Body", iron, S.append({
      S.lathe({ { 0, 0 }, { r, 0 }, { r + 0.1, 0.3 }, { r, h * 0.6 }, { r * 0.85, h * 0.85 },
                { r + 0.15, h * 0.88 }, { r + 0.15, h * 0.95 }, { 0, h * 0.95 } },
              { 0, 0.7, 0 }, 0.06, { segments = 40 }),
      S.cylinder(0.35, 0.6, { 0, 0.7 + h * 0.95 + 0.3, 0 }, 0.03),
    }, feet)),
    S.part("Trim", brass, {
      S.torus(r + 0.05, 0.05, { 0, 0.7 + h * 0.3, 0 }, { segments = 40 }),
      S.torus(r + 0.17, 0.04, { 0, 0.7 + h * 0.95, 0 }, { segments = 40 }),
      S.sphere(0.15, { 0, 0.7 + h * 0.95 + 0.05, -0.9 }),
    }),
    S.part("Glow", S.glow("#F08A3A", { 1.2, 0.42, 0.1 }), {
      S.box({ 0.9, 0.8, 0.04 }, { 0, 0.7 + h * 0.45, -r - 0.02 }, 0.02) }),
    S.part("Door", iron, {
      S.extrude(S.ring(S.rectPoints(1.1, 1.0), S.rectPoints(0.8, 0.7), 0.05), 0.08,
                { 0.55, 0, 0 }, 0.02),
      S.box({ 0.06, 0.5, 0.04 }, { 0.35, 0, -0.03 }, 0.01),
      S.box({ 0.06, 0.5, 0.04 }, { 0.55, 0, -0.03 }, 0.01),
      S.box({ 0.06, 0.5, 0.04 }, { 0.75, 0, -0.03 }, 0.01),
      S.sphere(0.09, { 1.0, 0, -0.1 }),
    }, { position = { -0.55, 0.7 + h * 0.45, -r - 0.08 } }),
    S.part("Pipe", iron, {
      S.tube({ { 0, 0.7 + h * 0.95 + 0.6, 0 }, { 0, 0.7 + h * 0.95 + 1.6, 0 },
               { 0, 0.7 + h * 0.95 + 2.3, 1.2 }, { 0, pipeTop, 1.2 } }, 0.3, { smooth = true }),
    }),
  })
end

-- The trade sign: a knight's head cut from a black board with a gilt edge, hung over the
-- street from the street's bracket. Parts: "Bracket", "Sign".
function cafe.knightSign(t)
  t = t or {}
  local c = pal(t)
  local gilt = seq.silhouette("knight", 0.16, { 0, -2.6, 0 }, 1.55)
  local black = seq.silhouette("knight", 0.24, { 0, -2.5, 0 }, 1.45)
  return street.hangingSign(S.with(t, { name = t.name or "Sign", palette = S.with(
    street.palette, { iron = c.iron }), sign = {
      S.part("Chains", S.metal(c.brass, 0.7), {
        S.tube({ { 0, 0, 0 }, { -0.3, -0.5, 0 } }, 0.03), S.tube({ { 0, 0, 0 }, { 0.3, -0.5, 0 } },
                                                                0.03) }),
      S.part("Gilt", S.metal(c.brass, 0.8), gilt, { rotation = { 0, 90, 0 } }),
      S.part("Head", S.paint(c.lacquer, 0.6), black, { rotation = { 0, 90, 0 } }),
    } }))
end

-- The back door's key: a long brass key with a bow shaped like a knight's head, lying flat in
-- the xz plane (flat = true) or standing in the xy plane facing -z. size (its length, default
-- 1.5).
function cafe.key(t)
  t = t or {}
  local c = pal(t)
  local k = (t.size or 1.5) / 1.5
  local shapes = {
    S.cylinder(0.06 * k, 1.0 * k, { 0.45 * k, 0, 0 }, 0.02, { rotation = { 0, 0, 90 } }),
    S.box({ 0.08 * k, 0.28 * k, 0.08 * k }, { 0.85 * k, -0.12 * k, 0 }, 0.02),
    S.box({ 0.08 * k, 0.2 * k, 0.08 * k }, { 0.7 * k, -0.1 * k, 0 }, 0.02),
    S.torus(0.09 * k, 0.03 * k, { -0.1 * k, 0, 0 }, { rotation = { 0, 0, 90 } }),
  }
  S.append(shapes, seq.silhouette("knight", 0.12 * k, { -0.35 * k, -0.82 * k, 0 }, 0.55 * k))
  return S.prop(t, "Key", 0, {
    S.part("Key", S.metal(c.brass, 0.85), shapes,
           { rotation = t.flat and { 90, 0, 0 } or { 0, 0, 0 } }),
  })
end

return cafe
