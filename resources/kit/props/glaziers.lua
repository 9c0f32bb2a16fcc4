-- The glazier's props: the workshop's shell and its board floor, the rose window's lily glass and
-- deep stone surround, the glass roundel for its hub, the half-glazed door with its latch rod,
-- the rack of coloured sheets, a sample board, a stepladder, the leading bench, the cutting
-- table, suncatchers, the brick kiln and its quench bucket, the tongs, a rack of blowpipes,
-- leather aprons, the crate of cullet, the light table with the glazier's drawing of the rose,
-- a shelf of jars and bottles, the till, baubles and a glass bird, and the trade sign.
--
--   local gl = require "kit.props.glaziers"
--   gl.kiln { wall = "right", along = -3, palette = gl.palette }
--   gl.lilyRose { wall = "right", along = -1, height = 12, answers = { 3, 6, 2 }, solved = ... }
--
-- Every prop takes `palette` (default gl.palette) and stands as the kit's props do
-- (kit/shape.lua): on a wall with wall, along, height and offset, or freely with position and
-- turn. Light is this shop's material: its glass glows with its own colour (gl.glass).
local S = require "kit.shape"
local palettes = require "kit.palettes"
local marks = require "kit.props.marks"
local kitchen = require "kit.props.kitchen"
local street = require "kit.props.street"
local doors = require "kit.props.doors"
local dials = require "kit.puzzles_dials"

local gl = {}

gl.palette = S.with(palettes.hall, {
  wall = "#E6E2D8", wallPattern = "#D6D2C8", wainscot = "#3E5E8E", cap = "#59595F",
  floor = "#C9B79C", floorSeam = "#A8967C",
  wood = "#6E5440", woodDark = "#4E3A2C", trim = "#E6E2D8",
  cream = "#EFE6D2", paper = "#F4EEE0", ink = "#2C2A30",
  brass = "#D4A452", iron = "#3C3D42", lead = "#59595F",
  accent = "#3E5E8E", accent2 = "#D59A3C",
  blue = "#3E5E8E", blueDeep = "#2A4270", amber = "#D59A3C", ruby = "#A2384A",
  rubyDeep = "#7C2636", green = "#5E8A52", greenLight = "#93C079", white = "#E6E2D8",
  cloth = "#8A5A3A", leaf = "#5E8A52", pot = "#B86A4B", leather = "#8A5A3A",
  brick = "#A4553E", brickDark = "#7E3E2E", mortar = "#CDBFA8", stone = "#BDB29E",
  stoneDark = "#9A8F7C", fire = "#FF8A2A",
  rugInner = "#3E5E8E", rugOuter = "#59595F", rugMotif = "#D59A3C",
  sky = "#C9D6DF", skyLow = "#E4D8C8", sun = "#F4EAD2",
  roof = "#6E4A42", town = "#A9A49A", snow = "#F4F2EC",
})

local function pal(t)
  return t.palette or gl.palette
end

-- Glass lit from behind: its colour, glowing `k` times its own linear colour.
function gl.glass(hex, k)
  local e = {}
  for i = 2, 6, 2 do
    e[#e + 1] = (tonumber(hex:sub(i, i + 1), 16) / 255) ^ 2.2 * (k or 0.6)
  end
  e[4] = 1
  return { color = hex, smoothness = 0.9, emission = e }
end

-- Clear glass one can see through, faintly tinted.
local function clearGlass(alpha)
  return { color = { 0.82, 0.9, 0.92, alpha or 0.25 }, blend = 1, smoothness = 0.95,
           castShadows = false }
end

local function lead(c)
  return S.metal(c.lead, 0.45)
end

-- A point turned `eighths` clockwise about the origin, as seen from the front (-z).
local function turned(x, y, eighths)
  local a = math.rad(45 * eighths)
  return x * math.cos(a) + y * math.sin(a), -x * math.sin(a) + y * math.cos(a)
end

-- A polygon of points given along and across a direction: `along` from the centre down the
-- direction, `across` to its right. The lily is drawn with its stem pointing down; `eighths`
-- turns it clockwise.
local function lilyPoints(list, eighths)
  local out = {}
  for i, p in ipairs(list) do
    local x, y = turned(p[2], -p[1], eighths)
    out[i] = { x, y }
  end
  return out
end

local function lilyPoint3(p, eighths, z)
  local x, y = turned(p[2], -p[1], eighths)
  return { x, y, z }
end

-- The outline of a pointed petal or leaf from `base` to `tip` (each { along, across }), `width`
-- at its widest, bowed by `bow` to its right.
local function bladePoints(base, tip, width, bow)
  local da, dc = tip[1] - base[1], tip[2] - base[2]
  local len = math.sqrt(da * da + dc * dc)
  local na, nc = -dc / len, da / len
  local left, right = {}, {}
  local n = 6
  for i = 0, n do
    local f = i / n
    local w = width / 2 * math.sin(math.pi * f) ^ 0.8
    local b = (bow or 0) * math.sin(math.pi * f)
    local a, cc = base[1] + da * f + na * b, base[2] + dc * f + nc * b
    right[#right + 1] = { a + na * w, cc + nc * w }
    left[#left + 1] = { a - na * w, cc - nc * w }
  end
  local out = {}
  for i = 1, #right do out[#out + 1] = right[i] end
  for i = #left - 1, 2, -1 do out[#out + 1] = left[i] end
  return out
end

-- The middle line of a blade, for its vein.
local function bladeVein(base, tip, bow)
  local da, dc = tip[1] - base[1], tip[2] - base[2]
  local len = math.sqrt(da * da + dc * dc)
  local na, nc = -dc / len, da / len
  local out = {}
  for i = 1, 5 do
    local f = 0.1 + 0.75 * (i - 1) / 4
    local b = (bow or 0) * math.sin(math.pi * f)
    out[#out + 1] = { base[1] + da * f + na * b, base[2] + dc * f + nc * b }
  end
  return out
end

local function polar(r, degrees)
  -- along the stem (0 degrees) or round from it, clockwise as seen.
  local a = math.rad(degrees)
  return { r * math.cos(a), -r * math.sin(a) }
end

-- The lily, ring by ring, drawn stem down: for each ring its pieces as blades, bars and blobs.
-- Ring 1 holds the bloom (three petals away from the stem, and the stem's top); ring 2 the stem
-- and a pair of long leaves; ring 3 the stem's foot, the bulb and its roots.
local function lilyParts(i)
  if i == 1 then
    return {
      petals = {
        { polar(0.13, 180), polar(0.6, 180), 0.32, 0 },
        { polar(0.14, 122), polar(0.58, 118), 0.28, -0.04 },
        { polar(0.14, 238), polar(0.58, 242), 0.28, 0.04 },
      },
      stamens = { polar(0.42, 150), polar(0.42, 210), polar(0.48, 180) },
      stem = { 0.12, 0.66 },
    }
  elseif i == 2 then
    return {
      leaves = {
        { { 1.08, 0.04 }, polar(0.96, 62), 0.2, 0.1 },
        { { 1.08, -0.04 }, polar(0.96, -62), 0.2, -0.1 },
      },
      stem = { 0.66, 1.18 },
    }
  end
  return {
    leaves = {
      { { 1.4, 0.04 }, polar(1.36, 26), 0.13, 0.05 },
      { { 1.4, -0.04 }, polar(1.36, -26), 0.13, -0.05 },
    },
    bulb = { 1.5, 0.15 },
    roots = { { { 1.58, 0 }, { 1.66, 0 } }, { { 1.57, 0.05 }, polar(1.66, 5) },
              { { 1.57, -0.05 }, polar(1.66, -5) } },
    stem = { 1.18, 1.46 },
  }
end

-- The stem's bar from `from` to `to` along it, `width` across.
local function stemPoints(from, to, width)
  return { { from, -width / 2 }, { to, -width / 2 }, { to, width / 2 }, { from, width / 2 } }
end

-- The glass of the rose window's rings, a function of a ring's number, its band and its answer
-- giving its parts: each ring a band of
-- cathedral-blue or ruby quarries with its piece of the lily on top, outlined in lead and
-- veined, so the picture reads by its pattern and brightness as well as its colour. A ring's
-- piece starts `answer` eighths anticlockwise of straight down: turned that far clockwise, the
-- stem points down and the lily is whole.
function gl.lilyGlass(t)
  t = t or {}
  local c = pal(t)
  local backs = { { c.ruby, c.rubyDeep }, { c.blue, c.blueDeep }, { c.blueDeep, c.blue } }
  return function(i, inner, outer, answer)
    local rot = -answer
    local parts = {}
    local quarries = { {}, {} }
    local leadLines = {
      S.torus(outer, 0.035, { 0, 0, -0.03 }, { rotation = { 90, 0, 0 } }),
      S.torus(inner, 0.035, { 0, 0, -0.03 }, { rotation = { 90, 0, 0 } }),
    }
    local n = 16
    for k = 0, n - 1 do
      local pts = {}
      for s = 0, 4 do
        local x, y = S.clockPoint(outer - 0.02, (k + s / 4) / n)
        pts[#pts + 1] = { x, y }
      end
      for s = 4, 0, -1 do
        local x, y = S.clockPoint(inner + 0.02, (k + s / 4) / n)
        pts[#pts + 1] = { x, y }
      end
      local list = quarries[k % 2 + 1]
      list[#list + 1] = S.extrude(S.polygon(pts), 0.03, { 0, 0, 0 }, 0)
      local x, y = S.clockPoint((inner + outer) / 2, k / n)
      leadLines[#leadLines + 1] = S.box({ 0.03, outer - inner, 0.05 }, { x, y, -0.02 }, 0.01,
                                        { rotation = { 0, 0, -360 * k / n } })
    end
    parts[#parts + 1] = S.part("Quarries", gl.glass(backs[i][1], 0.55), quarries[1])
    parts[#parts + 1] = S.part("Quarries2", gl.glass(backs[i][2], 0.55), quarries[2])

    local lily = lilyParts(i)
    local z = -0.045
    local outline = function(points)
      local p3 = {}
      for _, p in ipairs(points) do p3[#p3 + 1] = lilyPoint3(p, rot, z - 0.02) end
      p3[#p3 + 1] = p3[1]
      return S.tube(p3, 0.018)
    end
    local function blade(b)
      local pts = bladePoints(b[1], b[2], b[3], b[4])
      local vein = {}
      for _, p in ipairs(bladeVein(b[1], b[2], b[4])) do
        vein[#vein + 1] = lilyPoint3(p, rot, z - 0.025)
      end
      leadLines[#leadLines + 1] = outline(pts)
      leadLines[#leadLines + 1] = S.tube(vein, 0.012, { smooth = true })
      return S.extrude(S.polygon(lilyPoints(pts, rot)), 0.03, { 0, 0, z }, 0)
    end

    local stemPts = stemPoints(lily.stem[1], lily.stem[2], 0.11)
    parts[#parts + 1] = S.part("Stem", gl.glass("#B4D89A", 0.8), {
      S.extrude(S.polygon(lilyPoints(stemPts, rot)), 0.03, { 0, 0, z }, 0) })
    local sides = {}
    for _, side in ipairs({ -0.055, 0.055 }) do
      sides[#sides + 1] = lilyPoint3({ lily.stem[1], side }, rot, z - 0.02)
      sides[#sides + 1] = lilyPoint3({ lily.stem[2], side }, rot, z - 0.02)
    end
    leadLines[#leadLines + 1] = S.tube({ sides[1], sides[2] }, 0.016)
    leadLines[#leadLines + 1] = S.tube({ sides[3], sides[4] }, 0.016)

    if lily.petals then
      local petals = {}
      for _, b in ipairs(lily.petals) do petals[#petals + 1] = blade(b) end
      parts[#parts + 1] = S.part("Petals", gl.glass(c.white, 0.85), petals)
      local dots = {}
      for _, p in ipairs(lily.stamens) do
        dots[#dots + 1] = S.sphere(0.045, lilyPoint3(p, rot, z - 0.03))
      end
      parts[#parts + 1] = S.part("Stamens", gl.glass(c.amber, 1.1), dots)
    end
    if lily.leaves then
      local leaves = {}
      for _, b in ipairs(lily.leaves) do leaves[#leaves + 1] = blade(b) end
      parts[#parts + 1] = S.part("Leaves", gl.glass(c.greenLight, 0.7), leaves)
    end
    if lily.bulb then
      local a, r = lily.bulb[1], lily.bulb[2]
      local pts = {}
      for k = 0, 11 do
        local ang = 2 * math.pi * k / 12
        -- A bulb: round below, drawn to a point toward the stem.
        local along = a + r * math.cos(ang) * (math.cos(ang) < 0 and 1.25 or 0.8)
        pts[#pts + 1] = { along, r * math.sin(ang) * (1 - 0.35 * math.max(0, -math.cos(ang))) }
      end
      leadLines[#leadLines + 1] = outline(pts)
      parts[#parts + 1] = S.part("Bulb", gl.glass(c.amber, 0.8), {
        S.extrude(S.polygon(lilyPoints(pts, rot)), 0.03, { 0, 0, z }, 0) })
      for _, root in ipairs(lily.roots) do
        leadLines[#leadLines + 1] = S.tube({ lilyPoint3(root[1], rot, z - 0.02),
                                             lilyPoint3(root[2], rot, z - 0.02) }, 0.014)
      end
    end
    parts[#parts + 1] = S.part("Lead", lead(c), leadLines)
    return parts
  end
end

-- The rose window's rings' bands, inner and outer radius from the inside out, as the kit's rose
-- window builds them (kit.puzzles_dials).
gl.ringBands = { { 0.16, 0.62 }, { 0.7, 1.14 }, { 1.22, 1.66 } }

-- The kit's rose window (kit.puzzles_dials' rose, taking its fields) glazed as the glazier's
-- own: its rings carry the lily (gl.lilyGlass) in place of their panes, and its stone is the
-- deep surround of gl.roseBody. The rings' pieces, the lock and the zoom are the kit's.
function gl.lilyRose(t)
  local window = dials.rose(t)
  local art = gl.lilyGlass(t)
  for _, child in ipairs(window.children) do
    if child.name == "Body" then
      child.children = gl.roseBody(t)
    elseif child.name == "Circles" then
      for i, holder in ipairs(child.children) do
        local glass = holder.children[1]
        glass.children = art(i, gl.ringBands[i][1], gl.ringBands[i][2], t.answers[i])
        for _, part in ipairs(glass.children) do
          part.components[1].bake = false
        end
      end
    end
  end
  return window
end

-- The lily drawn flat in ink, stem down, as on the glazier's drawing: for a cartoon of the
-- window, `scale` times the window's size. Returns shapes in the xy plane, facing -z.
function gl.lilyDrawing(scale, z)
  local k = scale
  local shapes = {}
  local function flat(points)
    local out = {}
    for _, p in ipairs(lilyPoints(points, 0)) do out[#out + 1] = { p[1] * k, p[2] * k } end
    return S.extrude(S.polygon(out), 0.01, { 0, 0, z }, 0)
  end
  for i = 1, 3 do
    local lily = lilyParts(i)
    shapes[#shapes + 1] = flat(stemPoints(lily.stem[1], lily.stem[2], 0.11))
    for _, b in ipairs(lily.petals or {}) do
      shapes[#shapes + 1] = flat(bladePoints(b[1], b[2], b[3], b[4]))
    end
    for _, b in ipairs(lily.leaves or {}) do
      shapes[#shapes + 1] = flat(bladePoints(b[1], b[2], b[3], b[4]))
    end
    if lily.bulb then
      shapes[#shapes + 1] = S.extrude(S.circle(lily.bulb[2] * k), 0.01,
                                      { 0, -lily.bulb[1] * k, z }, 0)
    end
  end
  return shapes
end

-- ---- the shell ------------------------------------------------------------------------------

-- The two walls of one half: the kitchen's shell, limewashed.
function gl.walls(t)
  t = t or {}
  return kitchen.walls(S.with(t, { palette = pal(t) }))
end

-- The floor: 24 by 24 of scrubbed boards running across the room, with a few broken offcuts of
-- coloured glass swept to the skirting.
function gl.floor(t)
  t = t or {}
  local c = pal(t)
  local boards, seams = {}, {}
  local rand = S.random(8)
  local width = 1.5
  for i = 0, 15 do
    local z = -12 + width * (i + 0.5)
    local x = -12
    while x < 12 do
      local len = math.min(rand(5, 9), 12 - x)
      boards[#boards + 1] = S.box({ len - 0.06, 0.08, width - 0.06 }, { x + len / 2, -0.02, z },
                                  0.03, { sharp = { "bottom" } })
      x = x + len
    end
    seams[#seams + 1] = S.box({ 24, 0.02, 0.05 }, { 0, 0.01, z + width / 2 }, 0,
                              { sharp = { "bottom" } })
  end
  return S.node(t.name or "Floor", { children = {
    S.part("Base", S.paint(c.floorSeam, 0.3), {
      S.box({ 24.6, 0.8, 24.6 }, { -0.3, -0.43, 0.3 }, 0.12, { subdivide = 0.55 }) }),
    S.part("Boards", S.wood(c.floor), boards),
    S.part("Seams", S.paint(c.floorSeam, 0.2), seams),
  } })
end

-- Coloured light on the floor or a wall, as the rose throws it: blobs in the glass's colours.
-- `spots` lists { x, z, radius, colour } in the patch's plane; `strength` scales them.
function gl.lightPatch(t)
  t = t or {}
  local byColor, order = {}, {}
  for _, s in ipairs(t.spots or {}) do
    local key = s[4]
    if not byColor[key] then
      byColor[key] = {}
      order[#order + 1] = key
    end
    local list = byColor[key]
    list[#list + 1] = S.cylinder(s[3], 0.01, { s[1], 0, s[2] }, 0, { segments = 20 })
  end
  local children = {}
  for i, key in ipairs(order) do
    local e = {}
    for j = 2, 6, 2 do
      e[#e + 1] = (tonumber(key:sub(j, j + 1), 16) / 255) ^ 2.2 * (t.strength or 0.3)
    end
    children[#children + 1] = S.part("Light" .. i, S.light(e), byColor[key])
  end
  return S.prop(t, "Patch", 0, children)
end

-- ---- the rose window ------------------------------------------------------------------------

-- The rose window's surround: a deep stone block with a moulded round
-- opening and carved trefoils in its corners, the sunlit sky behind the glass, and the hub's
-- empty socket. In the window's own size (3.9 across); scale the window to enlarge it.
function gl.roseBody(t)
  t = t or {}
  local c = pal(t)
  local circle = {}
  for i = 0, 47 do
    local x, y = S.clockPoint(1.8, i / 48)
    circle[#circle + 1] = { x, y }
  end
  local trefoils = {}
  for _, corner in ipairs({ { 1, 1 }, { -1, 1 }, { 1, -1 }, { -1, -1 } }) do
    local cx, cy = corner[1] * 1.72, corner[2] * 1.72
    for k = 0, 2 do
      local a = math.rad(45 + 120 * k) + math.atan(-corner[2], -corner[1])
      trefoils[#trefoils + 1] = S.cylinder(0.09, 0.05, { cx + 0.1 * math.cos(a),
                                                         cy + 0.1 * math.sin(a), -0.21 }, 0.01,
                                           { rotation = { 90, 0, 0 } })
    end
  end
  return {
    S.part("Stone", S.paint(c.stone, 0.2), {
      S.extrude(S.ring(S.rectPoints(4.2, 4.2), circle, 0.06), 0.3, { 0, 0, -0.05 }, 0.05),
      S.box({ 4.5, 0.25, 0.5 }, { 0, -2.2, -0.15 }, 0.06),
      S.box({ 4.4, 0.2, 0.4 }, { 0, 2.18, -0.1 }, 0.06),
    }),
    S.part("Moulding", S.paint(c.stoneDark, 0.25), S.append({
      S.torus(1.8, 0.09, { 0, 0, -0.2 }, { rotation = { 90, 0, 0 } }),
      S.torus(1.95, 0.05, { 0, 0, -0.2 }, { rotation = { 90, 0, 0 } }),
    }, trefoils)),
    S.part("Sky", gl.glass("#F6E7C4", 0.9), {
      S.cylinder(1.76, 0.04, { 0, 0, 0.05 }, 0.01, { rotation = { 90, 0, 0 } }) }),
    S.part("Socket", S.metal(c.iron, 0.4), {
      S.cylinder(0.2, 0.08, { 0, 0, -0.05 }, 0.02, { rotation = { 90, 0, 0 } }),
      S.torus(0.17, 0.03, { 0, 0, -0.1 }, { rotation = { 90, 0, 0 } }),
    }),
  }
end

-- The glass roundel for the hub: a thick disc of pale amber glass in a lead rim with her mark,
-- a star in a cog, set in its middle. size: across (default 0.5). Lies in the xy plane facing
-- -z. Parts: "Glass", "Rim", "Mark".
function gl.roundel(t)
  t = t or {}
  local c = pal(t)
  local r = (t.size or 0.5) / 2
  return S.prop(t, "Roundel", 0, {
    S.part("Glass", gl.glass("#F2C979", 0.9), {
      S.lathe({ { 0, -0.06 * r / 0.25 }, { r, -0.04 }, { r, 0.04 }, { 0, 0.07 * r / 0.25 } },
              { 0, 0, 0 }, 0.01, { rotation = { 90, 0, 0 } }) }),
    S.part("Rim", lead(c), { S.torus(r, 0.035 * r / 0.25, { 0, 0, 0 },
                                     { rotation = { 90, 0, 0 } }) }),
    marks.makersMark { name = "Mark", position = { 0, 0, -0.08 * r / 0.25 }, size = r * 1.25,
                       palette = c, metal = "#B07A2A" },
  })
end

-- ---- the door -------------------------------------------------------------------------------

-- The workshop door: the kit's door with its upper half glazed in leaded diamonds, and a brass
-- latch on the leaf whose bar a rod lifts from the rose window. Parts as the kit's door, and on
-- "Leaf": "Glazing" (the diamonds), "Lit" (the same lit by sun through the rose, hidden),
-- "Latch" (the bar, turning about its pivot at the leaf's edge).
function gl.door(t)
  t = t or {}
  local c = pal(t)
  local w, h = S.size(t, { 5.6, 11.6 })
  local door = doors.door(S.with(t, { palette = c, size = { w, h }, handle = t.handle or "knob",
                                      color = t.color or c.wood, frameColor = c.trim,
                                      doorway = false }))
  local s = t.hinge == "right" and -1 or 1
  local leafW = w - 2 * 0.6 + 0.1
  local leafH = h - 0.6 + 0.05
  local gx, gw = s * leafW / 2, leafW - 1.3
  local gy0, gy1 = leafH * 0.56, leafH - 0.7
  local gh = gy1 - gy0
  local bars, amber = {}, {}
  local cols, rows = 4, 5
  local dw, dh = gw / cols, gh / rows
  for i = 0, cols - 1 do
    for j = 0, rows - 1 do
      if (i + j) % 3 == 0 then
        local x, y = gx - gw / 2 + dw * (i + 0.5), gy0 + dh * (j + 0.5)
        amber[#amber + 1] = S.extrude(S.polygon({ { 0, dh / 2 }, { dw / 2, 0 }, { 0, -dh / 2 },
                                                  { -dw / 2, 0 } }), 0.03, { x, y, -0.07 }, 0)
      end
    end
  end
  -- Lead on the diagonals through the diamonds' corners, clipped to the glazing.
  local function inside(x, y)
    return x >= gx - gw / 2 - 1e-6 and x <= gx + gw / 2 + 1e-6 and y >= gy0 - 1e-6
      and y <= gy1 + 1e-6
  end
  for k = -rows - 1, cols + rows do
    local x0 = gx - gw / 2 + dw * (k + 0.5)
    for _, dir in ipairs({ 1, -1 }) do
      local seg = {}
      for n = 0, 80 do
        local f = n / 80
        local x, y = x0 + dir * f * dw * rows * 2, gy0 + f * dh * rows * 2
        if inside(x, y) then seg[#seg + 1] = { x, y, -0.09 } end
      end
      if #seg >= 2 then bars[#bars + 1] = S.tube({ seg[1], seg[#seg] }, 0.03) end
    end
  end
  local pane = S.box({ gw, gh, 0.03 }, { gx, gy0 + gh / 2, -0.05 }, 0)
  -- Through the doorway, once it opens: the lane behind the shop, glass baubles strung across it.
  local baubles = {}
  for k = 0, 5 do
    baubles[#baubles + 1] = S.cylinder(0.16, 0.02, { -leafW / 2 + 0.6 + k * (leafW - 1.2) / 5,
                                                     leafH - 1.4 - (k % 2) * 0.5, -0.1 }, 0,
                                       { rotation = { 90, 0, 0 } })
  end
  door.children[#door.children + 1] = S.node("Lane", { position = { 0, 0.02, -0.02 }, children = {
    street.view(c, leafW, leafH),
    S.part("Baubles", { color = c.ruby, unlit = true, emission = { 0.4, 0.06, 0.08 } }, baubles),
    S.part("String", { color = "#6E6A60", unlit = true }, {
      S.box({ leafW, 0.03, 0.01 }, { 0, leafH - 1.2, -0.09 }, 0) }),
  } })
  local frame = S.extrude(S.ring(S.rectPoints(gw + 0.3, gh + 0.3), S.rectPoints(gw, gh), 0.03),
                          0.08, { gx, gy0 + gh / 2, -0.08 }, 0.02)
  local leaf
  for _, child in ipairs(door.children) do
    if child.name == "Leaf" then leaf = child end
  end
  local latchX = s * (leafW - 0.3)
  leaf.children = S.append(leaf.children or {}, {
    S.part("Glazing", gl.glass("#A9C4D8", 0.35), { pane }, { children = {
      S.part("Amber", gl.glass(c.amber, 0.45), amber),
    } }),
    S.part("Lit", gl.glass("#FFE2A8", 1.8), { S.with(pane, { position = { gx, gy0 + gh / 2,
                                                                         -0.075 } }) },
           { active = false }),
    S.part("Came", lead(c), S.append({ frame }, bars)),
    S.node("Latch", { position = { latchX, 6.6, -0.12 }, children = {
      S.part("Bar", S.metal(c.brass, 0.75), {
        S.box({ 1.1, 0.14, 0.1 }, { s * 0.45, 0, 0 }, 0.03),
        S.cylinder(0.08, 0.12, { 0, 0, 0 }, 0.02, { rotation = { 90, 0, 0 } }),
      }),
    } }),
  })
  return door
end

-- The latch rod: a brass rod from the rose window's frame down the wall to a keeper by the door,
-- on cranked brackets, so the door is plainly worked from the window. length (default 4).
-- Parts: "Rod", "Brackets", "Keeper".
function gl.latchRod(t)
  t = t or {}
  local c = pal(t)
  local len = t.length or 4
  local brackets = {}
  for _, y in ipairs({ 0.4, len / 2, len - 0.4 }) do
    brackets[#brackets + 1] = S.box({ 0.3, 0.12, 0.3 }, { 0, y, -0.15 }, 0.03)
  end
  return S.prop(t, "LatchRod", 0, {
    S.part("Rod", S.metal(c.brass, 0.8), {
      S.cylinder(0.06, len, { 0, len / 2, -0.3 }, 0) }),
    S.part("Brackets", S.metal(c.iron, 0.5), brackets),
    S.part("Keeper", S.metal(c.brass, 0.7), {
      S.box({ 0.5, 0.5, 0.35 }, { 0, 0, -0.3 }, 0.05),
      S.sphere(0.14, { 0, len + 0.05, -0.3 }),
    }),
  })
end

-- ---- the back wall's furniture ---------------------------------------------------------------

-- A rack of glass sheets: a timber A-frame on the floor, tall sheets in many colours leaning in
-- it, catching the light. size {width, height, depth} (default {5, 9, 2.2}). Parts: "Frame",
-- "Sheets" (with "Sheet1" .. "Sheet9"), "Top" (the rail Tock may perch on).
function gl.glassRack(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 5, 9, 2.2 })
  local frame = {
    S.box({ w, 0.3, d }, { 0, 0.15, 0 }, S.bevel.furniture),
    S.box({ 0.3, h, 0.3 }, { -w / 2 + 0.15, h / 2, d / 2 - 0.15 }, S.bevel.furniture),
    S.box({ 0.3, h, 0.3 }, { w / 2 - 0.15, h / 2, d / 2 - 0.15 }, S.bevel.furniture),
    S.box({ 0.3, 3.5, 0.3 }, { -w / 2 + 0.15, 1.75, -d / 2 + 0.15 }, S.bevel.furniture),
    S.box({ 0.3, 3.5, 0.3 }, { w / 2 - 0.15, 1.75, -d / 2 + 0.15 }, S.bevel.furniture),
    S.box({ w, 0.25, 0.3 }, { 0, 3.4, -d / 2 + 0.15 }, S.bevel.furniture),
    S.box({ w, 0.25, 0.3 }, { 0, h * 0.55, d / 2 - 0.15 }, S.bevel.furniture),
  }
  for k = 1, 5 do
    local x = -w / 2 + w * k / 6
    frame[#frame + 1] = S.box({ 0.08, 3.2, 0.08 }, { x, 1.85, -d / 2 + 0.15 }, 0.02)
  end
  local colors = { c.blue, c.amber, c.ruby, c.green, "#B9D3DA", c.amber, c.blueDeep, "#C88A9A",
                   c.greenLight }
  local sheets = {}
  local rand = S.random(4)
  for k = 1, #colors do
    local x = -w / 2 + 0.45 + (w - 0.9) * (k - 1) / (#colors - 1)
    local sh = h * rand(0.62, 0.95)
    sheets[#sheets + 1] = S.part("Sheet" .. k, gl.glass(colors[k], 0.45), {
      S.box({ 0.05, sh, d - 0.7 }, { 0, sh / 2, 0 }, 0.015),
    }, { position = { x, 0.3, 0 }, rotation = { -4 - 6 * rand(), 0, 3 * (rand() - 0.5) } })
  end
  return S.prop(t, "GlassRack", d / 2, {
    S.part("Frame", S.wood(c.wood), frame),
    S.node("Sheets", { children = sheets }),
    S.part("Top", S.wood(c.woodDark), {
      S.box({ w + 0.3, 0.3, 0.6 }, { 0, h, d / 2 - 0.2 }, S.bevel.furniture) }),
  })
end

-- A sample board: glass squares in a grid of colours on a pale board, lit from behind by the
-- light through the wall's window. size {width, height} (default {4, 3}). Parts: "Board",
-- "Squares".
function gl.sampleBoard(t)
  t = t or {}
  local c = pal(t)
  local w, h = S.size(t, { 4, 3 })
  local colors = { c.blue, c.amber, c.ruby, c.green, c.white, c.blueDeep, "#C88A9A",
                   c.greenLight, "#B9D3DA", c.rubyDeep }
  local cols, rows = 5, 4
  local byColor = {}
  local cw, ch = (w - 0.5) / cols, (h - 0.5) / rows
  for i = 0, cols - 1 do
    for j = 0, rows - 1 do
      local k = (i * 3 + j * 7) % #colors + 1
      byColor[k] = byColor[k] or {}
      local list = byColor[k]
      list[#list + 1] = S.box({ cw - 0.14, ch - 0.14, 0.06 },
                              { -w / 2 + 0.25 + cw * (i + 0.5), 0.25 + ch * (j + 0.5), -0.22 },
                              0.02)
    end
  end
  local squares = {}
  for k, list in pairs(byColor) do
    squares[#squares + 1] = { k, list }
  end
  table.sort(squares, function(a, b) return a[1] < b[1] end)
  local children = {
    S.part("Board", S.wood(c.woodDark), {
      S.box({ w, h, 0.2 }, { 0, h / 2, -0.1 }, S.bevel.furniture) }),
  }
  for n, entry in ipairs(squares) do
    children[#children + 1] = S.part("Square" .. n, gl.glass(colors[entry[1]], 0.5), entry[2])
  end
  return S.prop(t, "SampleBoard", 0, children)
end

-- A wooden stepladder, standing open. size: its height (default 6). Parts: "Ladder".
function gl.stepladder(t)
  t = t or {}
  local h = t.size or 6
  local spread = h * 0.28
  local rails = {
    S.box({ 0.18, h * 1.02, 0.22 }, { -0.9, h / 2, -spread / 2 }, 0.05,
          { rotation = { -14, 0, 0 } }),
    S.box({ 0.18, h * 1.02, 0.22 }, { 0.9, h / 2, -spread / 2 }, 0.05,
          { rotation = { -14, 0, 0 } }),
    S.box({ 0.16, h, 0.18 }, { -0.85, h / 2, spread / 2 }, 0.05, { rotation = { 14, 0, 0 } }),
    S.box({ 0.16, h, 0.18 }, { 0.85, h / 2, spread / 2 }, 0.05, { rotation = { 14, 0, 0 } }),
    S.box({ 2.1, 0.2, 0.9 }, { 0, h, 0 }, 0.05),
  }
  for k = 1, 4 do
    local y = h * k / 5
    rails[#rails + 1] = S.box({ 1.8, 0.12, 0.5 }, { 0, y, -spread / 2 * (1 - y / h) }, 0.03)
  end
  return S.prop(t, "Stepladder", 0, { S.part("Ladder", S.wood("#9C7A56"), rails) })
end

-- A leaded panel in the making: a rectangle of glass pieces with lead between them, `size`
-- {width, height} (default {2.4, 1.8}), lying in the xz plane (flat on a bench). Parts:
-- "Glass" pieces by colour, "Came".
local function leadedPanel(c, w, h, seed)
  local rand = S.random(seed or 3)
  local pieces, came = { {}, {}, {} }, {}
  local cols, rows = 3, 2
  for i = 0, cols - 1 do
    for j = 0, rows - 1 do
      local k = math.floor(rand() * 3) + 1
      local list = pieces[k]
      list[#list + 1] = S.box({ w / cols - 0.08, 0.03, h / rows - 0.08 },
                              { -w / 2 + w / cols * (i + 0.5), 0.02,
                                -h / 2 + h / rows * (j + 0.5) },
                              0.01)
    end
  end
  for i = 0, cols do
    came[#came + 1] = S.box({ 0.06, 0.06, h }, { -w / 2 + w / cols * i, 0.04, 0 }, 0.02)
  end
  for j = 0, rows do
    came[#came + 1] = S.box({ w, 0.06, 0.06 }, { 0, 0.04, -h / 2 + h / rows * j }, 0.02)
  end
  return {
    S.part("Glass1", gl.glass(c.blue, 0.35), pieces[1]),
    S.part("Glass2", gl.glass(c.amber, 0.35), pieces[2]),
    S.part("Glass3", gl.glass(c.ruby, 0.35), pieces[3]),
    S.part("Came", lead(c), came),
  }
end

-- The leading bench: a heavy workbench with a leaded panel half made on its board, a reel of
-- lead came, a grozing iron, a pot of putty and horseshoe nails. size {width, height, depth}
-- (default {7, 4, 3}). Parts: "Bench", "Panel", "Reel" (turns about its axle), "Iron", "Putty".
function gl.leadingBench(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 7, 4, 3 })
  local wood = S.wood(c.wood)
  local legs = {}
  for _, x in ipairs({ -w / 2 + 0.35, w / 2 - 0.35 }) do
    for _, z in ipairs({ -d / 2 + 0.35, d / 2 - 0.35 }) do
      legs[#legs + 1] = S.box({ 0.4, h - 0.4, 0.4 }, { x, (h - 0.4) / 2, z }, S.bevel.furniture)
    end
  end
  legs[#legs + 1] = S.box({ w - 0.6, 0.25, 0.25 }, { 0, 0.8, 0 }, S.bevel.furniture)
  legs[#legs + 1] = S.box({ w - 0.9, 0.15, d - 0.9 }, { 0, 0.95, 0 }, S.bevel.furniture)
  local nails = {}
  for k = 0, 7 do
    nails[#nails + 1] = S.cylinder(0.03, 0.3, { -0.9 + k * 0.28, h + 0.2, -0.5 + (k % 2) * 1.3 },
                                   0)
  end
  return S.prop(t, "LeadingBench", d / 2, {
    S.part("Bench", wood, S.append({
      S.box({ w, 0.4, d }, { 0, h - 0.2, 0 }, S.bevel.furniture),
      S.box({ 3.2, 0.06, 2.2 }, { -0.6, h + 0.03, 0 }, 0.02),
      -- Laths nailed to the board square the panel's corner.
      S.box({ 3.3, 0.12, 0.12 }, { -0.6, h + 0.08, 1.1 }, 0.03),
      S.box({ 0.12, 0.12, 2.3 }, { -2.2, h + 0.08, 0 }, 0.03),
    }, legs)),
    S.node("Panel", { position = { -0.7, h + 0.06, 0.05 }, children = leadedPanel(c, 2.7, 1.9) }),
    S.part("Nails", S.metal(c.iron, 0.5), nails),
    S.node("Reel", { position = { w / 2 - 1.1, h + 0.7, 0.5 }, children = {
      S.part("Drum", S.wood(c.woodDark), {
        S.cylinder(0.55, 0.1, { 0, 0, -0.35 }, 0.03, { rotation = { 90, 0, 0 } }),
        S.cylinder(0.55, 0.1, { 0, 0, 0.35 }, 0.03, { rotation = { 90, 0, 0 } }),
      }),
      S.part("Came", lead(c), {
        S.cylinder(0.4, 0.6, { 0, 0, 0 }, 0.05, { rotation = { 90, 0, 0 } }),
        S.tube({ { 0.1, -0.4, -0.1 }, { -0.5, -0.65, -0.2 }, { -1.3, -0.66, -0.4 } }, 0.04),
      }),
    } }),
    S.part("ReelStand", S.metal(c.iron, 0.5), {
      S.box({ 0.12, 0.7, 0.9 }, { w / 2 - 1.1, h + 0.35, 0.5 }, 0.03) }),
    S.node("Iron", { position = { w / 2 - 2.4, h + 0.08, -0.7 }, rotation = { 0, 35, 0 },
                     children = {
      S.part("Head", S.metal(c.iron, 0.55), {
        S.box({ 0.9, 0.08, 0.18 }, { 0.3, 0, 0 }, 0.03),
        S.box({ 0.25, 0.1, 0.25 }, { 0.8, 0, 0 }, 0.03),
      }),
      S.part("Handle", S.wood("#B58A5A"), {
        S.cylinder(0.1, 0.9, { -0.5, 0, 0 }, 0.04, { rotation = { 0, 0, 90 } }) }),
    } }),
    S.node("Putty", { position = { w / 2 - 0.8, h, -0.9 }, children = {
      S.part("Pot", S.ceramic("#8A6A4E"), {
        S.lathe({ { 0, 0 }, { 0.4, 0 }, { 0.44, 0.5 }, { 0.4, 0.52 }, { 0, 0.52 } }, { 0, 0, 0 },
                0.03) }),
      S.part("Paste", S.paint("#B9AC8C", 0.2), {
        S.ellipsoid({ 0.36, 0.1, 0.36 }, { 0, 0.52, 0 }) }),
      S.part("Knife", S.metal("#A8A8AA", 0.7), {
        S.box({ 0.12, 0.9, 0.03 }, { 0.1, 0.8, 0 }, 0.01, { rotation = { 0, 0, -15 } }) }),
    } }),
  })
end

-- The cutting table: a square table with a ruled mat (a grid of lines), a pane half cut along a
-- steel rule, the cutter beside it. size {width, height, depth} (default {5, 4, 4}). Parts:
-- "Table", "Mat", "Rule", "Pane", "Offcut", "Cutter".
function gl.cuttingTable(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 5, 4, 4 })
  local legs = {}
  for _, x in ipairs({ -w / 2 + 0.35, w / 2 - 0.35 }) do
    for _, z in ipairs({ -d / 2 + 0.35, d / 2 - 0.35 }) do
      legs[#legs + 1] = S.box({ 0.35, h - 0.3, 0.35 }, { x, (h - 0.3) / 2, z }, S.bevel.furniture)
    end
  end
  local grid = {}
  for k = -5, 5 do
    grid[#grid + 1] = S.box({ 0.025, 0.01, d - 0.7 }, { k * (w - 0.7) / 10, h + 0.045, 0 }, 0)
    grid[#grid + 1] = S.box({ w - 0.7, 0.01, 0.025 }, { 0, h + 0.045, k * (d - 0.7) / 10 }, 0)
  end
  return S.prop(t, "CuttingTable", d / 2, {
    S.part("Table", S.wood(c.woodDark), S.append({
      S.box({ w, 0.3, d }, { 0, h - 0.15, 0 }, S.bevel.furniture) }, legs)),
    S.part("Mat", S.paint("#3F5A4E", 0.2), {
      S.box({ w - 0.5, 0.04, d - 0.5 }, { 0, h + 0.02, 0 }, 0.01) }),
    S.part("Grid", S.paint("#B7C6B0", 0.2), grid),
    S.part("Pane", clearGlass(0.35), {
      S.box({ 2.6, 0.05, 2.0 }, { -0.3, h + 0.07, 0.2 }, 0.01, { rotation = { 0, 4, 0 } }) }),
    S.part("Offcut", gl.glass(c.ruby, 0.4), {
      S.box({ 1.2, 0.05, 0.9 }, { 1.4, h + 0.07, -0.9 }, 0.01, { rotation = { 0, -18, 0 } }) }),
    S.part("Rule", S.metal("#B8B8BA", 0.8), {
      S.box({ 0.22, 0.05, 3.1 }, { 0.35, h + 0.12, 0.1 }, 0.01, { rotation = { 0, 4, 0 } }) }),
    S.node("Cutter", { position = { 1.4, h + 0.12, 0.8 }, rotation = { 0, -30, 0 }, children = {
      S.part("Handle", S.wood("#B58A5A"), {
        S.cylinder(0.1, 0.9, { 0, 0, 0 }, 0.04, { rotation = { 90, 0, 0 } }) }),
      S.part("Head", S.metal("#A8A8AA", 0.7), {
        S.cylinder(0.1, 0.04, { 0, 0, 0.55 }, 0.01, { rotation = { 0, 0, 90 } }) }),
    } }),
  })
end

-- A suncatcher: a disc of coloured glass in lead, hung from a thread. kind "disc", "star" or
-- "drop"; size across (default 0.9); colour; string (the thread's length, default 1.5). Parts:
-- "Thread", then "Catcher" (turning about the thread) with "Glass" and "Lead".
function gl.suncatcher(t)
  t = t or {}
  local c = pal(t)
  local r = (t.size or 0.9) / 2
  local len = t.string or 1.5
  local outline
  if t.kind == "star" then
    outline = S.star(6, r, r * 0.5, 0.02)
  elseif t.kind == "drop" then
    local pts = {}
    for k = 0, 15 do
      local a = 2 * math.pi * k / 16
      pts[#pts + 1] = { r * 0.75 * math.sin(a), -r * math.cos(a) * (math.cos(a) > 0 and 1 or 1.5) }
    end
    outline = S.polygon(pts)
  else
    outline = S.circle(r)
  end
  return S.prop(t, "Suncatcher", 0, {
    S.part("Thread", S.paint("#DDD6C8", 0.2), {
      S.cylinder(0.015, len, { 0, -len / 2, 0 }, 0) }),
    S.node("Catcher", { position = { 0, -len - r, 0 }, children = {
      S.part("Glass", gl.glass(t.color or c.amber, 1.0), {
        S.extrude(outline, 0.04, { 0, 0, 0 }, 0.01) }),
      S.part("Lead", lead(c), {
        S.torus(r * 0.45, 0.025, { 0, 0, -0.03 }, { rotation = { 90, 0, 0 } }),
        S.sphere(0.05, { 0, r + 0.02, 0 }),
      }),
    } }),
  })
end

-- A finished leaded light hung on two chains: a window panel of quarries round an amber sun,
-- in a lead frame. size {width, height} (default {3, 4}). Parts: "Chains", "Quarries",
-- "Quarries2", "Sun", "Came".
function gl.leadedLight(t)
  t = t or {}
  local c = pal(t)
  local w, h = S.size(t, { 3, 4 })
  local cols, rows = 3, 4
  local qw, qh = w / cols, h / rows
  local quarries, quarries2, came = {}, {}, {}
  for i = 0, cols - 1 do
    for j = 0, rows - 1 do
      local list = (i + j) % 2 == 0 and quarries or quarries2
      list[#list + 1] = S.box({ qw - 0.04, qh - 0.04, 0.04 },
                              { -w / 2 + qw * (i + 0.5), -h + qh * (j + 0.5), 0 }, 0)
    end
  end
  for i = 0, cols do
    came[#came + 1] = S.box({ 0.06, h, 0.08 }, { -w / 2 + qw * i, -h / 2, -0.02 }, 0.02)
  end
  for j = 0, rows do
    came[#came + 1] = S.box({ w, 0.06, 0.08 }, { 0, -h + qh * j, -0.02 }, 0.02)
  end
  came[#came + 1] = S.torus(0.62, 0.04, { 0, -h / 2, -0.05 }, { rotation = { 90, 0, 0 } })
  local rays = {}
  for k = 0, 11 do
    local x, y = S.clockPoint(0.85, k / 12)
    rays[#rays + 1] = S.box({ 0.08, 0.3, 0.03 }, { x, -h / 2 + y, -0.05 }, 0.01,
                            { rotation = { 0, 0, -30 * k } })
  end
  return S.prop(t, "LeadedLight", 0, {
    S.part("Chains", S.metal(c.iron, 0.5), {
      S.cylinder(0.025, 1.2, { -w / 2 + 0.3, 0.6, -0.1 }, 0),
      S.cylinder(0.025, 1.2, { w / 2 - 0.3, 0.6, -0.1 }, 0),
    }),
    S.node("Panel", { position = { 0, 0, -0.15 }, children = {
      S.part("Quarries", gl.glass("#BFD3DC", 0.45), quarries),
      S.part("Quarries2", gl.glass(c.blue, 0.5), quarries2),
      S.part("Sun", gl.glass(c.amber, 1.0), S.append({
        S.cylinder(0.6, 0.05, { 0, -h / 2, -0.04 }, 0, { rotation = { 90, 0, 0 } }) }, rays)),
      S.part("Came", lead(c), came),
    } }),
  })
end

-- A rack of lead came: a wall rail with pegs, long strips of lead hanging from it. count
-- (default 7), width (default 4.4). Parts: "Rail", "Came".
function gl.cameRack(t)
  t = t or {}
  local c = pal(t)
  local n = t.count or 7
  local rw = t.width or 4.4
  local strips, pegs = {}, {}
  for k = 1, n do
    local x = (rw - 0.8) * ((k - 1) / (n - 1) - 0.5)
    local len = 3.2 + (k % 3) * 0.5
    strips[#strips + 1] = S.box({ 0.08, len, 0.08 }, { x, -len / 2, -0.35 }, 0.02,
                                { rotation = { 0, 0, (k % 2 == 0) and 2 or -2 } })
    pegs[#pegs + 1] = S.cylinder(0.06, 0.4, { x, 0.05, -0.3 }, 0.02, { rotation = { 90, 0, 0 } })
  end
  return S.prop(t, "CameRack", 0, {
    S.part("Rail", S.wood(c.woodDark), S.append({
      S.box({ rw, 0.4, 0.2 }, { 0, 0.1, -0.1 }, S.bevel.furniture) }, pegs)),
    S.part("Came", lead(c), strips),
  })
end

-- ---- the kiln and its corner -----------------------------------------------------------------

-- The brick kiln: a squat brick block on a plinth, an iron door whose seams glow orange, a
-- chimney pipe to the ceiling, and inside, behind the door, a glowing chamber with a shelf.
-- size {width, height, depth} (default {6, 6.4, 4}). Parts: "Bricks", "Mortar", "Plinth",
-- "Chamber" (glow), "Shelf", "Pipe", "Door" with "Leaf" (the iron door, turning on its left
-- hinges about local y) and "Leaf/Seams" (glow), "Leaf/Handle"; "Tongs" (on the handle, hidden).
function gl.kiln(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 6, 6.4, 4 })
  local bricks = {}
  local bw, bh = 0.9, 0.42
  local rows = math.floor((h - 0.6) / bh)
  local doorW, doorH, doorY = 2.4, 2.2, 2.0
  local recess = 0.8
  local function inOpening(x, y)
    return math.abs(x) < doorW / 2 + 0.3 and y > doorY - 0.3 and y < doorY + doorH + 0.3
  end
  for j = 0, rows - 1 do
    local y = 0.6 + bh * (j + 0.5)
    local shift = (j % 2) * bw / 2
    local x = -w / 2 - shift
    while x < w / 2 do
      local x0, x1 = math.max(x, -w / 2), math.min(x + bw, w / 2)
      if x1 - x0 > 0.1 and not inOpening((x0 + x1) / 2, y) then
        bricks[#bricks + 1] = S.box({ x1 - x0 - 0.06, bh - 0.06, 0.12 },
                                    { (x0 + x1) / 2, y, -d / 2 - 0.02 }, 0.025)
      end
      x = x + bw
    end
  end
  -- The body round the chamber's mouth: blocks to its sides, under and over it, and behind.
  local side = (w - doorW) / 2
  local body = (h - 0.6)
  local mortar = {
    S.box({ side, body, d }, { -w / 2 + side / 2, 0.6 + body / 2, 0 }, S.bevel.furniture),
    S.box({ side, body, d }, { w / 2 - side / 2, 0.6 + body / 2, 0 }, S.bevel.furniture),
    S.box({ doorW + 0.1, doorY - 0.6, d }, { 0, 0.6 + (doorY - 0.6) / 2, 0 }, 0.02),
    S.box({ doorW + 0.1, h - doorY - doorH, d }, { 0, (doorY + doorH + h) / 2, 0 }, 0.02),
    S.box({ doorW + 0.1, doorH + 0.1, d - recess }, { 0, doorY + doorH / 2, recess / 2 }, 0.02),
  }
  -- The side toward the room's open corner is bricked as well.
  for j = 0, rows - 1 do
    local y = 0.6 + bh * (j + 0.5)
    local z = -d / 2 - (j % 2) * bw / 2
    while z < d / 2 do
      local z0, z1 = math.max(z, -d / 2), math.min(z + bw, d / 2)
      if z1 - z0 > 0.1 then
        bricks[#bricks + 1] = S.box({ 0.12, bh - 0.06, z1 - z0 - 0.06 },
                                    { w / 2 + 0.02, y, (z0 + z1) / 2 }, 0.025)
      end
      z = z + bw
    end
  end
  local top = {
    S.box({ w + 0.4, 0.4, d + 0.4 }, { 0, h + 0.2, 0 }, S.bevel.furniture),
    S.box({ w - 0.6, 0.3, d - 0.6 }, { 0, h + 0.55, 0 }, S.bevel.furniture),
  }
  local chamber = {
    S.box({ doorW - 0.1, doorH - 0.1, 0.05 }, { 0, doorY + doorH / 2, -d / 2 + recess - 0.03 },
          0.01),
  }
  local leafShapes = {
    S.box({ doorW, doorH, 0.16 }, { doorW / 2, doorH / 2, -0.08 }, 0.05),
    S.box({ doorW - 0.5, doorH - 0.5, 0.06 }, { doorW / 2, doorH / 2, -0.19 }, 0.03),
  }
  local rivets = {}
  for _, x in ipairs({ 0.2, doorW - 0.2 }) do
    for _, y in ipairs({ 0.2, doorH / 2, doorH - 0.2 }) do
      rivets[#rivets + 1] = S.sphere(0.06, { x, y, -0.18 })
    end
  end
  local seams = {
    S.box({ doorW + 0.2, 0.1, 0.1 }, { doorW / 2, -0.06, 0.0 }, 0),
    S.box({ doorW + 0.2, 0.1, 0.1 }, { doorW / 2, doorH + 0.06, 0.0 }, 0),
    S.box({ 0.1, doorH + 0.2, 0.1 }, { doorW + 0.06, doorH / 2, 0.0 }, 0),
    S.box({ 0.1, doorH + 0.2, 0.1 }, { -0.06, doorH / 2, 0.0 }, 0),
    -- The spy-hole in the door, glowing.
    S.cylinder(0.16, 0.06, { doorW / 2, doorH - 0.55, -0.24 }, 0, { rotation = { 90, 0, 0 } }),
  }
  return S.prop(t, "Kiln", d / 2, {
    S.part("Mortar", S.paint(c.mortar, 0.15), mortar),
    S.part("Bricks", S.paint(c.brick, 0.25), bricks),
    S.part("Plinth", S.paint(c.brickDark, 0.2), S.append({
      S.box({ w + 0.3, 0.6, d + 0.3 }, { 0, 0.3, 0 }, S.bevel.furniture) }, top)),
    S.part("Arch", S.paint(c.brickDark, 0.2), {
      S.extrude(S.ring(S.rectPoints(doorW + 1.0, doorH + 0.9),
                       S.rectPoints(doorW + 0.1, doorH + 0.1), 0.05), 0.2,
                { 0, doorY + doorH / 2, -d / 2 - 0.08 }, 0.04) }),
    S.part("Chamber", S.glow("#FF9A40", { 2.6, 1.0, 0.25 }), chamber),
    S.part("Shelf", S.paint("#6B5A4E", 0.2), {
      S.box({ doorW - 0.1, 0.14, recess }, { 0, doorY + 0.5, -d / 2 + recess / 2 }, 0.03) }),
    S.part("Embers", S.glow("#FF7A30", { 1.6, 0.5, 0.12 }), {
      S.box({ doorW - 0.1, 0.05, recess }, { 0, doorY + 0.03, -d / 2 + recess / 2 }, 0.01) }),
    S.part("Pipe", S.metal("#4A4A4E", 0.5), {
      S.cylinder(0.45, 12, { w / 2 - 1.1, h + 6.5, 0.5 }, 0.02),
      S.cylinder(0.55, 0.3, { w / 2 - 1.1, h + 0.8, 0.5 }, 0.05),
      S.cylinder(0.52, 0.2, { w / 2 - 1.1, h + 5, 0.5 }, 0.03),
    }),
    S.part("Gauge", S.metal(c.brass, 0.8), {
      S.cylinder(0.32, 0.12, { -w / 2 + 0.9, h - 0.9, -d / 2 - 0.12 }, 0.03,
                 { rotation = { 90, 0, 0 } }),
    }, { children = {
      S.part("Dial", S.paint(c.cream, 0.4), {
        S.cylinder(0.25, 0.04, { -w / 2 + 0.9, h - 0.9, -d / 2 - 0.19 }, 0.01,
                   { rotation = { 90, 0, 0 } }) }),
      S.part("Needle", S.paint(c.ruby, 0.4), {
        S.box({ 0.04, 0.22, 0.02 }, { -w / 2 + 0.96, h - 0.84, -d / 2 - 0.22 }, 0.005,
              { rotation = { 0, 0, -50 } }) }),
    } }),
    S.node("Door", { position = { -doorW / 2, doorY, -d / 2 - 0.12 }, children = {
      { name = "Leaf", children = {
        S.part("Iron", S.metal(c.iron, 0.45), leafShapes),
        S.part("Rivets", S.metal("#56575C", 0.6), rivets),
        S.part("Seams", S.glow("#FF8A2A", { 3.2, 1.2, 0.25 }), seams),
        S.part("Handle", S.metal("#56575C", 0.6), {
          S.tube({ { doorW - 0.35, doorH / 2 - 0.45, -0.2 }, { doorW - 0.35, doorH / 2 - 0.45,
                                                                -0.5 },
                   { doorW - 0.35, doorH / 2 + 0.45, -0.5 }, { doorW - 0.35, doorH / 2 + 0.45,
                                                                -0.2 } }, 0.06) }),
        S.node("Tongs", { active = false, position = { doorW - 0.35, doorH / 2, -0.5 },
                          children = { gl.tongs { palette = c, position = { 0, 0, 0 },
                                                  rotation = { 0, 0, 70 }, size = 2.4 } } }),
      } },
    } }),
  })
end

-- Blacksmith's tongs: two long iron arms pinned near their jaws. size: length (default 3).
-- Lies along local x, jaws at +x. Parts: "Arms", "Pin", "Grips".
function gl.tongs(t)
  t = t or {}
  local c = pal(t)
  local l = t.size or 3
  return S.prop(t, "Tongs", 0, {
    S.part("Arms", S.metal(c.iron, 0.5), {
      S.tube({ { -l / 2, 0.2, 0 }, { l * 0.2, 0.07, 0 }, { l * 0.38, -0.05, 0 },
               { l / 2, 0.03, 0 } }, 0.07, { smooth = true }),
      S.tube({ { -l / 2, -0.2, 0 }, { l * 0.2, -0.07, 0 }, { l * 0.38, 0.05, 0 },
               { l / 2, -0.03, 0 } }, 0.07, { smooth = true }),
    }),
    S.part("Pin", S.metal(c.brass, 0.7), {
      S.cylinder(0.07, 0.22, { l * 0.3, 0, 0 }, 0.02, { rotation = { 90, 0, 0 } }) }),
    S.part("Grips", S.wood("#7A4E30"), {
      S.capsule(0.12, 0.9, { -l / 2 + 0.45, 0.2, 0 }, { rotation = { 0, 0, 90 } }),
      S.capsule(0.12, 0.9, { -l / 2 + 0.45, -0.2, 0 }, { rotation = { 0, 0, 90 } }),
    }),
  })
end

-- The quench bucket: a coopered oak bucket bound in iron, full of water. size: its height
-- (default 2.2). Parts: "Staves", "Hoops", "Water".
function gl.bucket(t)
  t = t or {}
  local c = pal(t)
  local h = t.size or 2.2
  local r = h * 0.55
  local staves = {}
  for k = 0, 15 do
    local x, z = S.clockPoint(r * 0.96, k / 16)
    staves[#staves + 1] = S.box({ r * 0.38, h, 0.12 }, { x, h / 2, z }, 0.03,
                                { rotation = { 0, 360 * k / 16, 0 } })
  end
  return S.prop(t, "Bucket", 0, {
    S.part("Staves", S.wood("#8C6A48"), S.append(staves, {
      S.cylinder(r * 0.95, 0.2, { 0, 0.1, 0 }, 0.03) })),
    S.part("Hoops", S.metal(c.iron, 0.5), {
      S.torus(r + 0.04, 0.05, { 0, h * 0.2, 0 }),
      S.torus(r + 0.04, 0.05, { 0, h * 0.8, 0 }),
    }),
    S.part("Water", { color = "#5F7F8C", smoothness = 0.95, emission = { 0.02, 0.04, 0.05 } }, {
      S.cylinder(r * 0.88, 0.04, { 0, h * 0.82, 0 }, 0) }),
  })
end

-- A wall rack of glassblowers' pipes: a board with pegs, long iron pipes resting in it.
-- count (default 5). Parts: "Board", "Pipes".
function gl.pipeRack(t)
  t = t or {}
  local c = pal(t)
  local n = t.count or 5
  local pipes = {}
  for k = 1, n do
    local x = -1.2 + 2.4 * (k - 1) / (n - 1)
    pipes[#pipes + 1] = S.cylinder(0.07, 7, { x, 3.6, -0.45 }, 0,
                                   { rotation = { 0, 0, 3 * k - 9 } })
    pipes[#pipes + 1] = S.cylinder(0.14, 0.4, { x, 6.9, -0.45 }, 0.03)
  end
  return S.prop(t, "PipeRack", 0, {
    S.part("Board", S.wood(c.woodDark), {
      S.box({ 3.4, 0.5, 0.6 }, { 0, 5.8, -0.3 }, S.bevel.furniture),
      S.box({ 3.4, 0.4, 0.8 }, { 0, 0.2, -0.4 }, S.bevel.furniture),
    }),
    S.part("Pipes", S.metal("#5A5B60", 0.55), pipes),
  })
end

-- A leather apron hanging from a peg. Parts: "Peg", "Apron", "Strap".
function gl.apron(t)
  t = t or {}
  local c = pal(t)
  local pts = { { -0.7, -3 }, { 0.7, -3 }, { 0.75, -1.2 }, { 0.45, -0.6 }, { 0.35, 0 },
                { -0.35, 0 }, { -0.45, -0.6 }, { -0.75, -1.2 } }
  return S.prop(t, "Apron", 0, {
    S.part("Peg", S.wood(c.woodDark), {
      S.cylinder(0.1, 0.5, { 0, 0, -0.25 }, 0.03, { rotation = { 90, 0, 0 } }) }),
    S.part("Apron", S.paint(t.color or c.leather, 0.25), {
      S.extrude(S.polygon(pts, 0.08), 0.08, { 0, -0.2, -0.2 }, 0.03) }),
    S.part("Strap", S.paint("#5A3A26", 0.25), {
      S.tube({ { -0.3, -0.2, -0.26 }, { 0, 0.1, -0.4 }, { 0.3, -0.2, -0.26 } }, 0.04,
             { smooth = true }),
      S.box({ 0.9, 0.5, 0.05 }, { 0, -2.0, -0.27 }, 0.02),
    }),
  })
end

-- A crate of cullet: a slatted crate heaped with broken glass in every colour. Parts: "Crate",
-- "Cullet" pieces by colour.
function gl.culletCrate(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 3.2, 1.8, 2.4 })
  local slats = {}
  for k = 0, 2 do
    local y = 0.3 + k * (h - 0.3) / 3 + 0.25
    slats[#slats + 1] = S.box({ w, 0.4, 0.1 }, { 0, y, -d / 2 + 0.05 }, 0.03)
    slats[#slats + 1] = S.box({ w, 0.4, 0.1 }, { 0, y, d / 2 - 0.05 }, 0.03)
    slats[#slats + 1] = S.box({ 0.1, 0.4, d }, { -w / 2 + 0.05, y, 0 }, 0.03)
    slats[#slats + 1] = S.box({ 0.1, 0.4, d }, { w / 2 - 0.05, y, 0 }, 0.03)
  end
  slats[#slats + 1] = S.box({ w, 0.15, d }, { 0, 0.1, 0 }, 0.03)
  local colors = { c.blue, c.amber, c.ruby, c.green, "#B9D3DA" }
  local bits = {}
  local rand = S.random(21)
  for k = 1, 46 do
    local i = (k - 1) % #colors + 1
    bits[i] = bits[i] or {}
    local list = bits[i]
    local x, z = rand(-w / 2 + 0.35, w / 2 - 0.35), rand(-d / 2 + 0.35, d / 2 - 0.35)
    local y = h - 0.25 + 0.3 * (1 - (x * x / (w * w / 4) + z * z / (d * d / 4))) + rand() * 0.2
    list[#list + 1] = S.extrude(S.polygon({ { 0, rand(0.15, 0.3) }, { rand(0.12, 0.3), 0 },
                                            { 0, -rand(0.1, 0.25) }, { -rand(0.1, 0.25), 0.05 } }),
                                0.04, { x, y, z }, 0.01,
                                { rotation = { rand(-80, 80), rand(0, 360), rand(-30, 30) } })
  end
  local children = {
    S.part("Crate", S.wood("#A07A52"), slats),
    S.part("Heap", S.paint("#6E6A60", 0.3), {
      S.ellipsoid({ w / 2 - 0.2, 0.4, d / 2 - 0.2 }, { 0, h - 0.45, 0 }) }),
  }
  for i = 1, #colors do
    children[#children + 1] = S.part("Cullet" .. i, gl.glass(colors[i], 0.6), bits[i])
  end
  return S.prop(t, "CulletCrate", 0, children)
end

-- The marver: a heavy table topped with polished steel, a gather of hot glass cooling on it and
-- the jacks beside. size {width, height, depth} (default {4, 3.6, 2.6}). Parts: "Table", "Top",
-- "Gather" (glowing), "Jacks".
function gl.marver(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 4, 3.6, 2.6 })
  local legs = {}
  for _, x in ipairs({ -w / 2 + 0.3, w / 2 - 0.3 }) do
    for _, z in ipairs({ -d / 2 + 0.3, d / 2 - 0.3 }) do
      legs[#legs + 1] = S.box({ 0.4, h - 0.4, 0.4 }, { x, (h - 0.4) / 2, z }, S.bevel.furniture)
    end
  end
  legs[#legs + 1] = S.box({ w - 0.6, 0.2, d - 0.6 }, { 0, 0.8, 0 }, S.bevel.furniture)
  return S.prop(t, "Marver", d / 2, {
    S.part("Table", S.wood(c.woodDark), legs),
    S.part("Top", S.metal("#9EA2A8", 0.85), {
      S.box({ w, 0.4, d }, { 0, h - 0.2, 0 }, 0.06) }),
    S.part("Gather", S.glow("#FFB050", { 2.4, 1.1, 0.3 }), {
      S.ellipsoid({ 0.4, 0.3, 0.35 }, { -0.6, h + 0.25, 0 }) }),
    S.part("Pipe", S.metal("#5A5B60", 0.55), {
      S.cylinder(0.06, 3.2, { 0.95, h + 0.35, 0.1 }, 0, { rotation = { 0, 0, 84 } }) }),
    S.node("Jacks", { position = { 1.1, h + 0.06, -0.7 }, rotation = { 0, -20, 0 }, children = {
      S.part("Arms", S.metal("#A8A8AA", 0.7), {
        S.box({ 1.2, 0.06, 0.08 }, { 0, 0, -0.1 }, 0.02, { rotation = { 0, 8, 0 } }),
        S.box({ 1.2, 0.06, 0.08 }, { 0, 0, 0.1 }, 0.02, { rotation = { 0, -8, 0 } }),
      }),
    } }),
  })
end

-- A round workshop stool on three splayed legs. size: its height (default 2.8). Parts: "Seat",
-- "Legs".
function gl.stool(t)
  t = t or {}
  local c = pal(t)
  local h = t.size or 2.8
  local legs = {}
  for k = 0, 2 do
    local x, z = S.clockPoint(0.55, k / 3)
    legs[#legs + 1] = S.tube({ { x * 0.5, h - 0.2, z * 0.5 }, { x * 1.3, 0, z * 1.3 } }, 0.09)
  end
  legs[#legs + 1] = S.torus(0.55, 0.05, { 0, h * 0.4, 0 })
  return S.prop(t, "Stool", 0, {
    S.part("Legs", S.wood(c.wood), legs),
    S.part("Seat", S.wood(c.woodDark), { S.cylinder(0.8, 0.25, { 0, h - 0.12, 0 }, 0.08) }),
  })
end

-- ---- the shop -------------------------------------------------------------------------------

-- The light table: a sloped glass desk on a cabinet, a sheet of drawing paper on its glass and a
-- lamp inside; a brass switch on its right side. Lit, the glazier's drawing shows through the
-- paper: the rose window in line, the lily whole, its stem pointing down to a little drawn door.
-- size {width, height, depth} (default {6, 4.6, 3.6}). Parts: "Cabinet", "Glass", "Paper",
-- "Drawing" (hidden until lit), "Glow" (hidden), "Light" (hidden), "Switch" with "Lever" (turns
-- about local x), "Top" (the sloped top's frame, whose local frame is the paper's).
gl.lightTableSlope = 20
function gl.lightTable(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 6, 4.6, 3.6 })
  local wood = S.wood(c.wood)
  local slope = gl.lightTableSlope
  -- The drawing is ink seen through lit paper: its own colour, whatever the lamp does.
  local ink = { color = "#1E2844", unlit = true }
  local drawing = {}
  local k = 0.55
  for _, r in ipairs({ 1.66, 1.14, 0.62, 0.16 }) do
    drawing[#drawing + 1] = S.torus(r * k, 0.025, { 0, 0.1, 0 }, {})
  end
  drawing[#drawing + 1] = S.torus(1.8 * k, 0.04, { 0, 0.1, 0 }, {})
  local flat = gl.lilyDrawing(k, 0)
  local inked = {}
  for _, sh in ipairs(flat) do
    -- The drawing is laid flat, its top toward the far edge (local +z).
    inked[#inked + 1] = S.with(sh, { position = { sh.position[1], 0.1, sh.position[2] },
                                     rotation = { 90, 0, 0 } })
  end
  -- The little door the stem points at, drawn under the rose.
  local doorShapes = {
    S.tube({ { -0.2, 0.11, -1.52 }, { -0.2, 0.11, -1.2 }, { -0.12, 0.11, -1.1 },
             { 0, 0.11, -1.07 }, { 0.12, 0.11, -1.1 }, { 0.2, 0.11, -1.2 },
             { 0.2, 0.11, -1.52 } }, 0.025, { smooth = true }),
    S.box({ 0.56, 0.012, 0.05 }, { 0, 0.1, -1.54 }, 0),
    S.sphere(0.035, { 0.12, 0.11, -1.35 }),
    -- An arrow down the stem's line, from the rose to the door.
    S.box({ 0.03, 0.012, 0.1 }, { 0, 0.1, -1.02 }, 0),
  }
  local children = {
    S.part("Cabinet", wood, {
      S.box({ w, h - 0.6, d }, { 0, (h - 0.6) / 2, 0 }, S.bevel.furniture),
      S.panel({ w - 0.6, h - 1.4, 0.14 }, { 0, (h - 1.4) / 2 + 0.4, -d / 2 - 0.02 },
              { columns = 2, rows = 1, margin = 0.25, gap = 0.3, relief = 0.05, moulding = 0.05,
                fieldBevel = 0.08 }),
    }),
    S.node("Top", { position = { 0, h - 0.2, 0 }, rotation = { -slope, 0, 0 }, children = {
      S.part("Frame", S.wood(c.woodDark), {
        S.extrude(S.ring(S.rectPoints(w + 0.2, d + 0.5), S.rectPoints(w - 0.6, d - 0.3), 0.04),
                  0.3, { 0, 0, 0 }, 0.05, { rotation = { 90, 0, 0 } }),
        S.box({ w + 0.2, 0.35, 0.2 }, { 0, 0.2, -d / 2 - 0.2 }, 0.05),
      }),
      S.part("Glass", gl.glass("#E8E4D6", 0.25), {
        S.box({ w - 0.6, 0.05, d - 0.3 }, { 0, 0.02, 0 }, 0.01) }),
      S.part("Paper", S.paint(c.paper, 0.2), {
        S.box({ 3.0, 0.03, 3.0 }, { 0, 0.08, 0.05 }, 0.005, { rotation = { 0, 3, 0 } }) }),
      S.part("Glow", S.glow(c.paper, { 0.55, 0.48, 0.34 }), {
        S.box({ 3.0, 0.03, 3.0 }, { 0, 0.085, 0.05 }, 0.005, { rotation = { 0, 3, 0 } }) },
        { active = false }),
      S.node("Drawing", { active = false, position = { 0, 0.0, 0.2 }, rotation = { 0, 3, 0 },
                          children = {
        S.part("Lines", ink, drawing),
        S.part("Lily", { color = "#4A5C86", unlit = true }, inked),
        S.part("Door", ink, doorShapes),
      } }),
      S.part("Weights", S.metal(c.brass, 0.8), {
        S.cylinder(0.18, 0.2, { -1.7, 0.15, 1.3 }, 0.04),
        S.cylinder(0.18, 0.2, { 1.7, 0.15, -1.2 }, 0.04),
      }),
    } }),
    { name = "Light", position = { 0, h + 2, -1 }, active = false,
      components = { { type = "Light", kind = 1, color = { 1, 0.9, 0.7 }, intensity = 14,
                       range = 10 } } },
    S.node("Switch", { position = { -w / 2 + 0.9, h - 1.9, -d / 2 - 0.12 }, children = {
      S.part("Plate", S.metal(c.brass, 0.75), {
        S.box({ 0.9, 1.3, 0.1 }, { 0, 0, 0 }, 0.04),
        S.cylinder(0.2, 0.12, { 0, 0, -0.08 }, 0.03, { rotation = { 90, 0, 0 } }),
      }),
      { name = "Lever", rotation = { 35, 0, 0 }, children = {
        S.part("Toggle", S.metal("#E8D8B0", 0.8), {
          S.cylinder(0.08, 0.6, { 0, 0.3, -0.1 }, 0.02),
          S.sphere(0.15, { 0, 0.6, -0.1 }),
        }),
      } },
      -- The lamp's flex, from the switch up into the cabinet.
      S.part("Flex", S.paint("#2C2A30", 0.3), {
        S.tube({ { 0, -0.65, -0.02 }, { 0.2, -1.0, -0.06 }, { 0.6, -1.2, -0.03 } }, 0.04,
               { smooth = true }) }),
    } }),
  }
  return S.prop(t, "LightTable", d / 2, children)
end

-- A display shelf of blown glass: an open case of three shelves with jars, bottles and bowls in
-- tinted glass. size {width, height, depth} (default {5, 8, 1.8}). Parts: "Case", "Glass" pieces
-- by colour.
function gl.jarShelf(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 5, 8, 1.8 })
  local case = {
    S.box({ w, 0.3, d }, { 0, 0.15, 0 }, S.bevel.furniture),
    S.box({ 0.25, h, d }, { -w / 2 + 0.125, h / 2, 0 }, S.bevel.furniture),
    S.box({ 0.25, h, d }, { w / 2 - 0.125, h / 2, 0 }, S.bevel.furniture),
    S.box({ w, 0.25, d }, { 0, h - 0.125, 0 }, S.bevel.furniture),
    S.box({ w - 0.3, h, 0.1 }, { 0, h / 2, d / 2 - 0.05 }, 0.02),
  }
  local shelfYs = { 0.3, h * 0.36, h * 0.68 }
  for _, y in ipairs({ h * 0.36, h * 0.68 }) do
    case[#case + 1] = S.box({ w - 0.3, 0.18, d - 0.1 }, { 0, y - 0.09, 0 }, 0.04)
  end
  local colors = { c.blue, c.amber, c.green, c.ruby, "#B9D3DA" }
  local forms = {
    { { 0, 0 }, { 0.35, 0 }, { 0.4, 0.5 }, { 0.3, 0.9 }, { 0.12, 1.1 }, { 0.12, 1.5 },
      { 0, 1.5 } },
    { { 0, 0 }, { 0.45, 0 }, { 0.5, 0.7 }, { 0.42, 0.9 }, { 0.44, 1.0 }, { 0, 1.0 } },
    { { 0, 0 }, { 0.25, 0 }, { 0.3, 0.9 }, { 0.12, 1.25 }, { 0.1, 1.9 }, { 0, 1.9 } },
    { { 0, 0 }, { 0.3, 0 }, { 0.6, 0.35 }, { 0.62, 0.45 }, { 0, 0.45 } },
  }
  local byColor = {}
  local rand = S.random(6)
  for s, y in ipairs(shelfYs) do
    local x = -w / 2 + 0.75
    local n = 0
    while x < w / 2 - 0.6 do
      n = n + 1
      local form = forms[(s * 3 + n) % #forms + 1]
      local col = (s + n * 2) % #colors + 1
      local scale = rand(0.8, 1.1)
      byColor[col] = byColor[col] or {}
      local list = byColor[col]
      list[#list + 1] = S.lathe(form, { x, y, rand(-0.2, 0.2) }, 0.02,
                                { scale = { scale, scale, scale }, segments = 14 })
      x = x + 1.05 * scale + 0.1
    end
  end
  local children = { S.part("Case", S.wood(c.wood), case) }
  for i = 1, #colors do
    if byColor[i] then
      children[#children + 1] = S.part("Glass" .. i, gl.glass(colors[i], 0.5), byColor[i])
    end
  end
  return S.prop(t, "JarShelf", d / 2, children)
end

-- The till: a brass cash register with a bell on its top, on its counter. Parts: "Body",
-- "Keys", "Drawer", "Bell" (with "Dome").
function gl.till(t)
  t = t or {}
  local c = pal(t)
  local keys = {}
  for i = 0, 3 do
    for j = 0, 2 do
      keys[#keys + 1] = S.cylinder(0.1, 0.12, { -0.5 + i * 0.33, 0.95 + j * 0.18,
                                               -0.75 + j * 0.12 }, 0.03,
                                   { rotation = { 60, 0, 0 } })
    end
  end
  return S.prop(t, "Till", 0, {
    S.part("Body", S.metal(c.brass, 0.7), {
      S.box({ 1.8, 0.9, 1.6 }, { 0, 0.45, 0 }, 0.08),
      S.box({ 1.6, 0.9, 0.9 }, { 0, 1.3, 0.3 }, 0.08, { rotation = { -10, 0, 0 } }),
      S.box({ 1.2, 0.45, 0.2 }, { 0, 1.9, 0.45 }, 0.05),
    }),
    S.part("Keys", S.paint(c.cream, 0.5), keys),
    S.part("Drawer", S.wood(c.woodDark), {
      S.box({ 1.9, 0.35, 1.5 }, { 0, 0.17, -0.08 }, 0.05) }),
    S.node("Bell", { position = { 0.75, 1.75, 0.2 }, children = {
      S.part("Dome", S.metal(c.brass, 0.85), {
        S.lathe({ { 0, 0.05 }, { 0.3, 0.05 }, { 0.28, 0.14 }, { 0.2, 0.3 }, { 0.06, 0.36 },
                  { 0, 0.37 } }, { 0, 0, 0 }, 0.02),
        S.cylinder(0.04, 0.12, { 0, 0.42, 0 }, 0.01),
      }),
    } }),
  })
end

-- A glass bird in flight: a swallow of clear blue glass with amber eyes, hung on a thread.
-- Parts: "Thread", "Bird".
function gl.glassBird(t)
  t = t or {}
  local c = pal(t)
  local len = t.string or 1.4
  return S.prop(t, "GlassBird", 0, {
    S.part("Thread", S.paint("#DDD6C8", 0.2), { S.cylinder(0.015, len, { 0, -len / 2, 0 }, 0) }),
    S.node("Bird", { position = { 0, -len - 0.2, 0 }, children = {
      S.part("Body", gl.glass("#8FB8D8", 0.9), {
        S.ellipsoid({ 0.5, 0.22, 0.22 }, { 0, 0, 0 }),
        S.sphere(0.17, { 0.45, 0.1, 0 }),
        S.extrude(S.polygon({ { -0.4, 0 }, { -0.9, 0.22 }, { -0.75, 0 }, { -0.9, -0.2 } }),
                  0.04, { 0, 0, 0 }, 0.01),
      }),
      S.part("Wings", gl.glass("#B9D3DA", 0.9), {
        S.extrude(S.polygon({ { 0.2, 0 }, { -0.2, 0.05 }, { -0.45, 0.7 }, { 0.05, 0.35 } }), 0.04,
                  { 0, 0.1, -0.12 }, 0.01, { rotation = { -30, 0, 0 } }),
        S.extrude(S.polygon({ { 0.2, 0 }, { -0.2, 0.05 }, { -0.45, 0.7 }, { 0.05, 0.35 } }), 0.04,
                  { 0, 0.1, 0.12 }, 0.01, { rotation = { 30, 0, 0 } }),
      }),
      S.part("Eye", gl.glass(c.amber, 1.4), { S.sphere(0.04, { 0.55, 0.15, -0.12 }) }),
    } }),
  })
end

-- A Christmas-bright bauble of blown glass on a thread. colour, size (default 0.6). Parts:
-- "Thread", "Ball", "Cap".
function gl.bauble(t)
  t = t or {}
  local c = pal(t)
  local r = (t.size or 0.6) / 2
  local len = t.string or 1
  return S.prop(t, "Bauble", 0, {
    S.part("Thread", S.paint("#DDD6C8", 0.2), { S.cylinder(0.012, len, { 0, -len / 2, 0 }, 0) }),
    S.part("Ball", gl.glass(t.color or c.ruby, 0.8), { S.sphere(r, { 0, -len - r, 0 }) }),
    S.part("Cap", S.metal(c.brass, 0.8), {
      S.cylinder(r * 0.3, 0.12, { 0, -len - 0.02, 0 }, 0.02) }),
  })
end

-- The shop window onto the street, in the glazier's paint.
function gl.shopWindow(t)
  t = t or {}
  return street.shopWindow(S.with(t, { palette = pal(t) }))
end

-- The trade sign: a great glass diamond in a lead frame, quartered in blue, amber, ruby and
-- green, hanging from the street's bracket. Parts: "Bracket", "Frame", "Pane1" .. "Pane4".
function gl.diamondSign(t)
  t = t or {}
  local c = pal(t)
  local r = 1.1
  local cy = -r - 0.15
  local quarters = {
    { { 0, 0 }, { 0, r }, { r * 0.75, 0 } }, { { 0, 0 }, { r * 0.75, 0 }, { 0, -r } },
    { { 0, 0 }, { 0, -r }, { -r * 0.75, 0 } }, { { 0, 0 }, { -r * 0.75, 0 }, { 0, r } },
  }
  local colors = { c.blue, c.amber, c.ruby, c.green }
  local sign = {
    S.part("Frame", lead(c), {
      S.extrude(S.ring({ { 0, r + 0.12 }, { r * 0.75 + 0.12, 0 }, { 0, -r - 0.12 },
                        { -r * 0.75 - 0.12, 0 } },
                       { { 0, r }, { r * 0.75, 0 }, { 0, -r }, { -r * 0.75, 0 } }, 0.02), 0.12,
                { 0, cy, 0 }, 0.02, { rotation = { 0, 90, 0 } }),
      S.box({ 0.06, 0.08, r * 1.5 }, { 0, cy, 0 }, 0.02),
      S.box({ 0.06, r * 2, 0.08 }, { 0, cy, 0 }, 0.02),
      S.cylinder(0.03, 0.2, { 0, -0.07, 0 }, 0),
    }),
  }
  for i, q in ipairs(quarters) do
    sign[#sign + 1] = S.part("Pane" .. i, gl.glass(colors[i], 0.8), {
      S.extrude(S.polygon(q), 0.05, { 0, cy, 0 }, 0.005, { rotation = { 0, 90, 0 } }) })
  end
  return street.hangingSign(S.with(t, { palette = c, name = t.name or "DiamondSign",
                                        sign = sign }))
end

-- Her order, spiked by the till: a slip with her mark stamped on it and a tick beside the
-- drawn roundel. Lies in the xz plane. Parts: "Spike", "Slip", "Mark", "Lines".
function gl.orderSlip(t)
  t = t or {}
  local c = pal(t)
  return S.prop(t, "OrderSlip", 0, {
    S.part("Spike", S.metal(c.iron, 0.5), {
      S.cylinder(0.3, 0.12, { 0, 0.06, 0 }, 0.04),
      S.cylinder(0.03, 0.9, { 0, 0.5, 0 }, 0),
    }),
    S.part("Slip", S.paint(c.paper, 0.2), {
      S.box({ 1.1, 0.02, 1.5 }, { 0, 0.35, 0 }, 0.005, { rotation = { 0, 12, 0 } }) }),
    S.part("Lines", S.paint("#8C8478", 0.2), {
      S.torus(0.22, 0.02, { -0.15, 0.37, -0.3 }, {}),
      S.box({ 0.4, 0.01, 0.04 }, { 0.2, 0.37, 0.3 }, 0),
      S.box({ 0.5, 0.01, 0.04 }, { 0.15, 0.37, 0.45 }, 0),
    }),
    marks.makersMark { name = "Mark", position = { 0.15, 0.38, -0.3 }, rotation = { 90, 0, 0 },
                       size = 0.4, palette = c, engraved = true, ink = "#7C2636" },
  })
end

return gl
