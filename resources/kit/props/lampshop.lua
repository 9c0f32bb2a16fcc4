-- The lamp shop's props: its teal shell and dark plank floor, the round table with its ring of
-- lamps (an oil lamp, a bulb on a stand, a lantern and a shaded lamp, each dark or lit), the
-- fuse box, the broken lamp with the spare fuse in its base, the screwdriver, the repair bench's
-- tray, soldering iron, flex and magnifier, the counter with its till, case of bulbs and her
-- order slip, the shelf of shades, the ladder on its rail, the iron shutter over the shop door,
-- the birdcage chandelier, a globe lamp, and the lantern hung over the street as the shop's sign.
--
--   local ls = require "kit.props.lampshop"
--   ls.fuseBox { wall = "left", along = 4, height = 6.5 }
--   ls.tableLamp(3)    -- the dark and lit looks of the table's third lamp
--
-- Every prop takes `palette` (default ls.palette) and stands as the kit's props do
-- (kit/shape.lua): on a wall with wall, along, height and offset, or freely with position and
-- turn.
local S = require "kit.shape"
local palettes = require "kit.palettes"
local marks = require "kit.props.marks"
local kitchen = require "kit.props.kitchen"
local street = require "kit.props.street"

local ls = {}

ls.palette = S.with(palettes.hall, {
  wall = "#2F4F57", wallPattern = "#3A5C64", wainscot = "#22393F", cap = "#4A3424",
  floor = "#5E4432", floorSeam = "#4A3426",
  wood = "#6B4A30", woodDark = "#4A3222", trim = "#EBDDBE",
  cream = "#EBDDBE", paper = "#F0E6D0", ink = "#2A2420",
  brass = "#D6A450", iron = "#34383C", amber = "#E0A24A", smoke = "#5A5248",
  accent = "#B5643A", accent2 = "#E0A24A",
  cloth = "#8E4A32", leaf = "#5E8A55", pot = "#B86A4B",
  rugInner = "#8E4A32", rugOuter = "#22393F", rugMotif = "#E0A24A",
  sky = "#C9D6DF", skyLow = "#E4D8C8", sun = "#F4EAD2",
  roof = "#6E4A42", town = "#A9A49A", snow = "#F4F2EC",
  red = "#A2463A", flex = "#3A2A22", flexRed = "#7A2E26", porcelain = "#F2EEE4",
})

local function pal(t)
  return t.palette or ls.palette
end

local brass = function(c) return S.metal(c.brass, 0.7) end
-- A lit glass or shade: bright and glowing; the dark one is smoked and matt.
local function litGlass(color, k)
  k = k or 1
  return { color = color, unlit = true, emission = { 2.6 * k, 1.6 * k, 0.7 * k } }
end
local function halo(radius, at)
  return S.part("Halo", S.light({ 0.16, 0.1, 0.04 }), { S.sphere(radius, at) })
end

-- Unlit glass: smoked, shiny and without any glow of its own.
local function darkGlass(c)
  return { color = S.mix(c.smoke, c.cream, 0.25), smoothness = 0.9, metalness = 0.2 }
end

-- A shade or a chimney as a turned shell with a wall `thick` thick, so that it shows from
-- above and inside as well as from the side: its outer profile from bottom to top.
local function shell(outer, thick, at, more)
  local points = {}
  for i, p in ipairs(outer) do
    points[i] = p
  end
  for i = #outer, 1, -1 do
    points[#points + 1] = { math.max(outer[i][1] - thick, 0.005), outer[i][2] }
  end
  return S.lathe(points, at, 0, S.with(more or {}, { loop = true }))
end

-- ---- the shell ------------------------------------------------------------------------------

function ls.walls(t)
  t = t or {}
  return kitchen.walls(S.with(t, { palette = pal(t) }))
end

-- The floor: dark oiled planks running toward the window, with a brass-edged border.
function ls.floor(t)
  t = t or {}
  local c = pal(t)
  local planks, seams = {}, {}
  local rand = S.random(10)
  for i = 0, 15 do
    local x = -12 + 1.5 * (i + 0.5)
    local z = -12
    while z < 12 do
      local len = math.min(rand(4, 9), 12 - z)
      planks[#planks + 1] = S.box({ 1.44, 0.06, len - 0.06 }, { x, 0, z + len / 2 }, 0.025,
                                  { sharp = { "bottom" } })
      z = z + len
    end
    seams[#seams + 1] = S.box({ 0.06, 0.04, 24 }, { x + 0.75, -0.01, 0 }, 0)
  end
  return S.node(t.name or "Floor", { children = {
    S.part("Base", S.paint(c.floorSeam, 0.3), {
      S.box({ 24.6, 0.8, 24.6 }, { -0.3, -0.43, 0.3 }, 0.12, { subdivide = 0.55 }) }),
    S.part("Planks", S.wood(c.floor), planks),
    S.part("Seams", S.paint(c.floorSeam, 0.2), seams),
  } })
end

-- ---- the lamps of the table ------------------------------------------------------------------

-- Four kinds, in turn round the ring; each is about 1 high, its foot at y = 0. Each returns the
-- lamp as it stands dark, its glowing parts when lit, and the height of its light's middle.
local kinds = {}

function kinds.oil(c)
  local body = S.lathe({ { 0, 0 }, { 0.3, 0 }, { 0.32, 0.06 }, { 0.16, 0.14 }, { 0.1, 0.3 },
                         { 0.24, 0.38 }, { 0.26, 0.46 }, { 0.12, 0.54 }, { 0, 0.55 } })
  local chimney = shell({ { 0.07, 0.55 }, { 0.16, 0.68 }, { 0.17, 0.8 }, { 0.08, 0.98 },
                          { 0.08, 1.05 } }, 0.02)
  return {
    at = 0.76,
    dark = {
      S.part("Body", brass(c), { body }),
      S.part("Chimney", darkGlass(c), { chimney }),
    },
    lit = {
      S.part("Flame", litGlass("#FFE2A8", 1.6), {
        S.ellipsoid({ 0.06, 0.13, 0.06 }, { 0, 0.74, 0 }) }),
      S.part("Chimney", litGlass("#F3D9A0", 0.7), {
        shell({ { 0.075, 0.55 }, { 0.165, 0.68 }, { 0.175, 0.8 }, { 0.085, 0.98 },
                { 0.085, 1.05 } }, 0.03) }),
      halo(0.26, { 0, 0.76, 0 }),
    },
  }
end

function kinds.bulb(c)
  return {
    at = 0.82,
    dark = {
      S.part("Stand", brass(c), {
        S.cylinder(0.26, 0.08, { 0, 0.04, 0 }, 0.03),
        S.cylinder(0.04, 0.5, { 0, 0.3, 0 }, 0.01),
        S.cylinder(0.09, 0.12, { 0, 0.6, 0 }, 0.02),
      }),
      S.part("Bulb", darkGlass(c), {
        S.sphere(0.2, { 0, 0.84, 0 }), S.cylinder(0.08, 0.1, { 0, 0.68, 0 }, 0.02) }),
    },
    lit = {
      S.part("Bulb", litGlass("#FFF0C8", 1.5), { S.sphere(0.205, { 0, 0.84, 0 }) }),
      halo(0.3, { 0, 0.84, 0 }),
    },
  }
end

function kinds.lantern(c)
  local frame = {
    S.box({ 0.5, 0.06, 0.5 }, { 0, 0.03, 0 }, 0.02),
    S.extrude(S.polygon({ { -0.3, 0 }, { 0.3, 0 }, { 0, 0.2 } }, 0.02), 0.5, { 0, 0.66, 0 }, 0.02,
              { rotation = { 0, 0, 0 } }),
    S.torus(0.08, 0.02, { 0, 0.92, 0 }),
  }
  for _, p in ipairs({ { -0.22, -0.22 }, { 0.22, -0.22 }, { -0.22, 0.22 }, { 0.22, 0.22 } }) do
    frame[#frame + 1] = S.box({ 0.05, 0.6, 0.05 }, { p[1], 0.36, p[2] }, 0.01)
  end
  return {
    at = 0.38,
    dark = {
      S.part("Frame", S.paint(c.iron, 0.5), frame),
      S.part("Glass", darkGlass(c), { S.box({ 0.4, 0.56, 0.4 }, { 0, 0.36, 0 }, 0.01) }),
    },
    lit = {
      S.part("Glass", litGlass("#F6D48C", 0.9), { S.box({ 0.41, 0.57, 0.41 }, { 0, 0.36, 0 },
                                                          0.01) }),
      halo(0.34, { 0, 0.38, 0 }),
    },
  }
end

function kinds.shade(c)
  local shade = shell({ { 0.36, 0.6 }, { 0.34, 0.62 }, { 0.14, 1.0 } }, 0.025)
  return {
    at = 0.72,
    dark = {
      S.part("Base", brass(c), {
        S.lathe({ { 0, 0 }, { 0.24, 0 }, { 0.2, 0.1 }, { 0.06, 0.2 }, { 0.05, 0.7 }, { 0, 0.7 } }),
      }),
      S.part("Shade", S.cloth(S.mix(c.cream, c.smoke, 0.55)), { shade }),
    },
    lit = {
      S.part("Shade", litGlass("#F6CC88", 0.55), {
        shell({ { 0.365, 0.595 }, { 0.345, 0.62 }, { 0.145, 1.005 } }, 0.035) }),
      halo(0.4, { 0, 0.76, 0 }),
    },
  }
end

local order = { "oil", "bulb", "lantern", "shade" }

-- The looks of the table's lamp i, for the lamp table of kit.puzzles_switches.
function ls.tableLamp(i, palette)
  return kinds[order[(i - 1) % #order + 1]](palette or ls.palette)
end

-- A lamp of one kind standing alone, dark or lit (lit = true), as a ware on a shelf or counter.
-- kind: "oil", "bulb", "lantern" or "shade"; size scales it.
function ls.ware(t)
  t = t or {}
  local look = kinds[t.kind or "oil"](pal(t))
  local children = S.append({}, look.dark)
  if t.lit then S.append(children, look.lit) end
  local k = t.size or 1
  return S.with(S.prop(t, "Ware", 0, children), { scale = { k, k, k } })
end

-- ---- the round table ------------------------------------------------------------------------

-- A round pedestal table: its top at `height` (default 3.4) and `radius` (3.4), a brass band
-- round the edge with nine notches cut in it, a turned column and a foot of four claws.
-- Parts: "Top", "Band", "Notches", "Column", "Feet".
function ls.roundTable(t)
  t = t or {}
  local c = pal(t)
  local h, r = t.height or 3.4, t.radius or 3.4
  local notches = {}
  for i = 0, 8 do
    local a = math.rad(i * 40)
    notches[#notches + 1] = S.box({ 0.16, 0.2, 0.1 }, { (r + 0.04) * math.sin(a), h - 0.15,
                                                         (r + 0.04) * math.cos(a) }, 0.02,
                                  { rotation = { 0, i * 40, 0 } })
  end
  local feet = {}
  for i = 0, 3 do
    local a = math.rad(45 + i * 90)
    local dx, dz = math.sin(a), math.cos(a)
    feet[#feet + 1] = S.tube({ { 0.3 * dx, 0.9, 0.3 * dz }, { 1.1 * dx, 0.5, 1.1 * dz },
                               { 1.7 * dx, 0.12, 1.7 * dz } }, 0.16, { smooth = true })
  end
  return S.prop(t, "RoundTable", 0, {
    S.part("Top", S.wood(c.wood), { S.cylinder(r, 0.26, { 0, h - 0.13, 0 }, 0.08) }),
    S.part("Cloth", S.paint(c.wainscot, 0.2), { S.cylinder(r - 0.25, 0.02, { 0, h + 0.005, 0 },
                                                           0.01) }),
    S.part("Band", brass(c), { S.torus(r + 0.01, 0.05, { 0, h - 0.22, 0 }) }),
    S.part("Notches", S.paint(c.woodDark, 0.3), notches),
    S.part("Column", S.wood(c.woodDark), {
      S.lathe({ { 0, 0.9 }, { 0.55, 0.9 }, { 0.35, 1.3 }, { 0.28, 2.2 }, { 0.45, 2.8 },
                { 0.6, h - 0.26 }, { 0, h - 0.26 } }) }),
    S.part("Feet", S.wood(c.woodDark), feet),
  })
end

-- The hub in the table's middle where the flex meets: a brass drum, its pilot lamp (hidden
-- "Pilot", shown once the board has power) and nine notches round its rim. Parts: "Drum",
-- "Notches", "Pilot", "PilotDark".
function ls.hub(t)
  t = t or {}
  local c = pal(t)
  local notches = {}
  for i = 0, 8 do
    local a = math.rad(i * 40)
    notches[#notches + 1] = S.box({ 0.08, 0.1, 0.06 }, { 0.46 * math.sin(a), 0.34,
                                                          0.46 * math.cos(a) }, 0.01,
                                  { rotation = { 0, i * 40, 0 } })
  end
  return S.prop(t, "Hub", 0, {
    S.part("Drum", brass(c), { S.cylinder(0.45, 0.36, { 0, 0.18, 0 }, 0.05),
                               S.cylinder(0.2, 0.2, { 0, 0.44, 0 }, 0.04) }),
    S.part("Notches", S.paint(c.ink, 0.3), notches),
    S.part("PilotDark", { color = "#4A2A20", smoothness = 0.8 }, {
      S.sphere(0.12, { 0, 0.58, 0 }) }),
    S.part("Pilot", { color = "#FF9A50", unlit = true, emission = { 3, 1.1, 0.3 } }, {
      S.sphere(0.13, { 0, 0.58, 0 }) }, { active = false,
                                           children = { halo(0.34, { 0, 0.58, 0 }) } }),
  })
end

-- ---- the fuse box ---------------------------------------------------------------------------

-- A wooden fuse box on the wall: a porcelain socket inside and a cover screwed shut with four
-- brass screws. The cover hinges at its foot ("Cover", origin on the hinge: turning it about its
-- local x by -100 lets it down). Parts: "Box", "Socket", "Fuse" (hidden until put in), "Spark"
-- (hidden), "Cover" with "Screws", "Handle" (a knife switch beside it).
function ls.fuseBox(t)
  t = t or {}
  local c = pal(t)
  local w, h = 2.6, 3.2
  -- In the cover's frame: its hinge at the box's foot, its face 0.16 out.
  local screws = {}
  for _, p in ipairs({ { -1, 1.3 }, { 1, 1.3 }, { -1, -1.3 }, { 1, -1.3 } }) do
    local y = h / 2 - 0.1 + p[2]
    screws[#screws + 1] = S.cylinder(0.1, 0.06, { p[1], y, -0.16 }, 0.02,
                                     { rotation = { 90, 0, 0 } })
    screws[#screws + 1] = S.box({ 0.16, 0.03, 0.03 }, { p[1], y, -0.2 }, 0.01,
                                { rotation = { 0, 0, 35 } })
  end
  local cover = S.node("Cover", { position = { 0, 0.1, -0.42 }, children = {
    S.part("Lid", S.wood(c.woodDark), {
      S.panel({ w - 0.1, h - 0.2, 0.14 }, { 0, h / 2 - 0.1, -0.07 }, {
        columns = 1, rows = 1, margin = 0.3, relief = 0.04, fieldBevel = 0.08, moulding = 0.05,
        mouldingRelief = 0.03, bevel = 0.04 }) }),
    S.part("Bolt", S.paint(c.amber, 0.5), {
      S.extrude(S.polygon({ { -0.25, 0.45 }, { 0.12, 0.45 }, { -0.05, 0.05 }, { 0.25, 0.05 },
                            { -0.15, -0.5 }, { 0, -0.1 }, { -0.28, -0.1 } }, 0.02), 0.03,
                { 0, h / 2 - 0.1, -0.16 }) }),
    S.part("Screws", brass(c), screws),
  } })
  return S.prop(t, "FuseBox", 0, {
    S.part("Box", S.wood(c.wood), {
      S.box({ w, h, 0.4 }, { 0, h / 2, -0.2 }, S.bevel.furniture, { sharp = { "back" } }) }),
    S.part("Inside", S.paint("#1E1A18", 0.2), { S.box({ w - 0.4, h - 0.4, 0.05 },
                                                      { 0, h / 2, -0.42 }, 0.02) }),
    S.part("Socket", S.ceramic(c.porcelain), {
      S.box({ 1.1, 1.5, 0.3 }, { 0, h / 2, -0.55 }, 0.08),
      S.cylinder(0.08, 0.2, { 0, h / 2 + 0.55, -0.72 }, 0.02, { rotation = { 90, 0, 0 } }),
      S.cylinder(0.08, 0.2, { 0, h / 2 - 0.55, -0.72 }, 0.02, { rotation = { 90, 0, 0 } }),
    }),
    S.part("Clips", brass(c), {
      S.box({ 0.3, 0.14, 0.2 }, { 0, h / 2 + 0.5, -0.8 }, 0.03),
      S.box({ 0.3, 0.14, 0.2 }, { 0, h / 2 - 0.5, -0.8 }, 0.03),
    }),
    S.node("Fuse", { position = { 0, h / 2, -0.86 }, active = false,
                     children = { ls.fuseModel { palette = c, rotation = { 0, 0, 0 } } } }),
    S.part("Spark", { color = "#CFE8FF", unlit = true, emission = { 3, 3.4, 4 } }, {
      S.extrude(S.star(6, 0.4, 0.12, 0.02), 0.02, { 0.4, h / 2 + 0.5, -0.95 }),
    }, { active = false }),
    cover,
    S.part("Cable", S.cloth(c.flex), {
      S.tube({ { 0, 0, -0.2 }, { 0, -1.2, -0.25 }, { 0.4, -2.4, -0.2 } }, 0.08,
             { smooth = true }) }),
  })
end

-- ---- the items ------------------------------------------------------------------------------

-- A porcelain cartridge fuse with brass caps, standing up. Parts: "Body", "Caps".
function ls.fuseModel(t)
  t = t or {}
  local c = pal(t)
  local k = t.size or 1
  return S.prop(t, "FuseModel", 0, {
    S.part("Body", S.ceramic(c.porcelain), { S.cylinder(0.16 * k, 0.7 * k, { 0, 0, 0 },
                                                        0.03 * k) }),
    S.part("Band", S.paint(c.red, 0.4), { S.cylinder(0.165 * k, 0.08 * k, { 0, 0.1 * k, 0 },
                                                     0.01) }),
    S.part("Caps", brass(c), {
      S.cylinder(0.18 * k, 0.14 * k, { 0, 0.38 * k, 0 }, 0.03 * k),
      S.cylinder(0.18 * k, 0.14 * k, { 0, -0.38 * k, 0 }, 0.03 * k),
    }),
  })
end

-- A screwdriver lying along x: a red wooden handle with brass ferrule, a steel shaft.
-- Parts: "Handle", "Ferrule", "Shaft".
function ls.screwdriver(t)
  t = t or {}
  local c = pal(t)
  local k = t.size or 1
  local rot = { rotation = { 0, 0, 90 } }
  return S.prop(t, "Screwdriver", 0, {
    S.part("Handle", S.paint(c.red, 0.55), {
      S.lathe({ { 0, -0.55 * k }, { 0.12 * k, -0.55 * k }, { 0.16 * k, -0.35 * k },
                { 0.14 * k, 0.1 * k }, { 0.1 * k, 0.18 * k }, { 0, 0.18 * k } }, nil, nil, rot),
    }),
    S.part("Ferrule", brass(c), { S.cylinder(0.08 * k, 0.14 * k, { -0.24 * k, 0, 0 }, 0.01,
                                             rot) }),
    S.part("Shaft", S.metal("#B8BCC0", 0.8), {
      S.cylinder(0.035 * k, 0.9 * k, { -0.76 * k, 0, 0 }, 0, rot),
      S.box({ 0.08 * k, 0.1 * k, 0.02 * k }, { -1.22 * k, 0, 0 }, 0.005),
    }),
  })
end

-- ---- the repair bench -----------------------------------------------------------------------

-- The broken lamp, brought in for repair and plainly broken: a brass base with a dent, a bent
-- column ending in a bare socket with the stub of a smashed bulb, a frayed flex hanging from it,
-- its shade fallen off onto the bench beside it and a repair tag tied round the column. "Base"
-- (unscrews: turn it about y and lift it) holds the "Fuse" inside it, hidden under the cap.
-- Parts: "Foot", "Base" (with "Cap", "Dent", "Thread", "Column", "Socket", "Shards", "Flex",
-- "Tag"), "Shade".
function ls.brokenLamp(t)
  t = t or {}
  local c = pal(t)
  local top = { 0.35, 2.4, 0.1 }
  local shards = {}
  for i = 0, 5 do
    local a = i * math.pi / 3
    local h = 0.12 + (i % 3) * 0.07
    shards[#shards + 1] = S.box({ 0.07, h, 0.03 }, { top[1] + 0.11 * math.cos(a),
                                                     top[2] + 0.2 + h / 2,
                                                     top[3] + 0.11 * math.sin(a) }, 0,
                                { rotation = { 0, -math.deg(a), (i % 2 == 0) and 14 or -10 } })
  end
  return S.prop(t, "BrokenLamp", 0, {
    S.part("Foot", brass(c), { S.cylinder(0.75, 0.18, { 0, 0.09, 0 }, 0.05) }),
    S.node("Base", { position = { 0, 0.18, 0 }, children = {
      S.part("Cap", brass(c), {
        S.lathe({ { 0, 0 }, { 0.6, 0 }, { 0.62, 0.12 }, { 0.4, 0.5 }, { 0.2, 0.62 },
                  { 0, 0.62 } }),
        S.cylinder(0.045, 0.62, { 0.5, 0.24, 0 }, 0, { rotation = { 0, 0, 38 } }),
      }),
      S.part("Dent", S.metal(S.mix(c.brass, "#000000", 0.45), 0.6), {
        S.ellipsoid({ 0.2, 0.12, 0.06 }, { 0.32, 0.32, -0.4 }) }),
      S.part("Thread", S.metal("#B8A070", 0.6), {
        S.cylinder(0.26, 0.1, { 0, -0.02, 0 }, 0.01) }),
      S.part("Column", brass(c), {
        S.tube({ { 0, 0.6, 0 }, { 0.05, 1.6, 0 }, top }, 0.08, { smooth = true }),
        S.cylinder(0.17, 0.26, { top[1], top[2] + 0.08, top[3] }, 0.03),
      }),
      S.part("Socket", S.ceramic(c.porcelain), {
        S.cylinder(0.12, 0.12, { top[1], top[2] + 0.25, top[3] }, 0.02) }),
      S.part("Shards", { color = "#9FB4B8", smoothness = 0.95 }, shards),
      S.part("Flex", S.cloth(c.flexRed), {
        S.tube({ { top[1] - 0.1, top[2], top[3] }, { top[1] - 0.45, top[2] - 0.5, top[3] - 0.1 },
                 { top[1] - 0.5, top[2] - 1.3, top[3] - 0.3 },
                 { top[1] - 0.3, top[2] - 1.9, top[3] - 0.45 } }, 0.04, { smooth = true }),
        S.tube({ { top[1] - 0.3, top[2] - 1.9, top[3] - 0.45 },
                 { top[1] - 0.22, top[2] - 2.05, top[3] - 0.4 } }, 0.02),
        S.tube({ { top[1] - 0.3, top[2] - 1.9, top[3] - 0.45 },
                 { top[1] - 0.4, top[2] - 2.06, top[3] - 0.52 } }, 0.02),
      }),
      S.part("Tag", S.paint(c.porcelain, 0.3), {
        S.box({ 0.5, 0.32, 0.02 }, { 0.28, 1.25, -0.25 }, 0.02, { rotation = { 0, 20, -12 } }),
        S.tube({ { 0.07, 1.5, -0.03 }, { 0.2, 1.42, -0.2 } }, 0.012),
      }),
      S.part("TagMark", S.paint(c.red, 0.4), {
        S.box({ 0.4, 0.07, 0.025 }, { 0.28, 1.27, -0.26 }, 0.01, { rotation = { 0, 20, -12 } }),
      }),
    } }),
    -- The shade has come off and lies on its side on the bench, its rim dented.
    S.part("Shade", S.cloth(S.mix(c.cream, "#6E5A48", 0.3)), {
      shell({ { 0.63, 0.05 }, { 0.6, 0.1 }, { 0.25, 0.9 } }, 0.04, { -1.05, 0.6, 0.55 },
            { rotation = { 12, 30, 96 } }) }),
  })
end

-- The repair tray: a shallow tin tray with a coil of wire, a spare bulb and pliers on it.
-- Parts: "Tray", "Wire", "Bulb", "Pliers".
function ls.tray(t)
  t = t or {}
  local c = pal(t)
  local coil = {}
  for i = 0, 3 do
    coil[#coil + 1] = S.torus(0.36 - i * 0.02, 0.03, { 0.7, 0.1 + i * 0.05, 0.15 })
  end
  return S.prop(t, "Tray", 0, {
    S.part("Tray", S.metal("#7C8286", 0.5), {
      S.extrude(S.ring(S.rectPoints(3, 1.8), S.rectPoints(2.8, 1.6), 0.1), 0.16, { 0, 0.08, 0 },
                0.02, { rotation = { 90, 0, 0 } }),
      S.box({ 2.9, 0.04, 1.7 }, { 0, 0.02, 0 }, 0.01),
    }),
    S.part("Wire", S.metal("#C07A48", 0.7), coil),
    S.part("Bulb", { color = "#E6EEF0", smoothness = 0.95 }, {
      S.sphere(0.22, { 0.05, 0.24, -0.45 }), S.cylinder(0.09, 0.14, { -0.2, 0.22, -0.45 }, 0.02,
                                                         { rotation = { 0, 0, 90 } }) }),
    S.part("Pliers", S.paint(c.red, 0.5), {
      S.box({ 0.9, 0.06, 0.1 }, { -0.9, 0.06, 0.3 }, 0.03, { rotation = { 0, 12, 0 } }),
      S.box({ 0.9, 0.06, 0.1 }, { -0.9, 0.06, 0.48 }, 0.03, { rotation = { 0, -12, 0 } }),
    }),
  })
end

-- A soldering iron in its wire stand, its tip glowing and a thread of smoke over it.
-- Parts: "Stand", "Iron", "Tip", "Smoke".
function ls.solderingIron(t)
  t = t or {}
  local c = pal(t)
  local smoke = {}
  for i = 0, 4 do
    smoke[#smoke + 1] = S.sphere(0.09 + i * 0.03, { -1.0 + math.sin(i) * 0.1, 0.9 + i * 0.28,
                                                     0 })
  end
  return S.prop(t, "SolderingIron", 0, {
    S.part("Stand", S.paint(c.iron, 0.5), {
      S.box({ 1.4, 0.12, 0.8 }, { 0, 0.06, 0 }, 0.04),
      S.tube({ { 0.4, 0.1, 0 }, { 0.3, 0.6, 0 } }, 0.04),
      S.torus(0.16, 0.04, { 0.3, 0.66, 0 }, { rotation = { 0, 0, 70 } }),
    }),
    S.part("Sponge", S.paint("#C9A64A", 0.1), { S.box({ 0.5, 0.1, 0.5 }, { -0.35, 0.16, 0 },
                                                      0.04) }),
    S.node("Iron", { children = {
      S.part("Handle", S.wood(c.wood), { S.cylinder(0.12, 0.8, { 0.6, 0.78, 0 }, 0.04,
                                                    { rotation = { 0, 0, 70 } }) }),
      S.part("Shaft", S.metal("#A8ACB0", 0.7), { S.cylinder(0.04, 1.2, { -0.3, 0.5, 0 }, 0,
                                                            { rotation = { 0, 0, 70 } }) }),
      S.part("Tip", { color = "#FF8A40", unlit = true, emission = { 2.6, 0.9, 0.2 } }, {
        S.sphere(0.06, { -0.86, 0.3, 0 }) }),
    } }),
    S.part("Smoke", { color = { 0.85, 0.85, 0.82, 0.25 }, blend = 1, castShadows = false },
           smoke),
  })
end

-- Coils of lamp flex, one red and one brown, lying on their sides. Parts: "Coils".
function ls.flexCoils(t)
  t = t or {}
  local c = pal(t)
  local coils = {}
  for i = 0, 4 do
    coils[#coils + 1] = S.torus(0.55, 0.07, { 0, 0.08 + i * 0.12, 0 })
  end
  local red = {}
  for i = 0, 3 do
    red[#red + 1] = S.torus(0.42, 0.07, { 1.3, 0.08 + i * 0.12, 0.2 })
  end
  return S.prop(t, "FlexCoils", 0, {
    S.part("Coils", S.cloth(c.flex), coils),
    S.part("RedCoil", S.cloth(c.flexRed), red),
  })
end

-- A magnifier lamp clamped to the bench: an arm of two jointed struts holding a ring with a
-- lens. "Arm" swings about y at its clamp. Parts: "Clamp", "Arm" (with "Ring", "Lens").
function ls.magnifier(t)
  t = t or {}
  local c = pal(t)
  return S.prop(t, "Magnifier", 0, {
    S.part("Clamp", S.paint(c.iron, 0.5), { S.box({ 0.4, 0.5, 0.4 }, { 0, 0.25, 0 }, 0.05),
                                            S.cylinder(0.1, 0.4, { 0, 0.6, 0 }, 0.02) }),
    S.node("Arm", { position = { 0, 0.8, 0 }, children = {
      S.part("Struts", S.paint(c.cream, 0.5), {
        S.tube({ { 0, 0, 0 }, { -0.3, 1.6, 0 } }, 0.05),
        S.tube({ { -0.3, 1.6, 0 }, { -1.5, 1.8, 0 } }, 0.05),
        S.sphere(0.1, { -0.3, 1.6, 0 }),
      }),
      S.part("Ring", S.paint(c.cream, 0.5), {
        S.torus(0.5, 0.09, { -1.95, 1.6, 0 }, { rotation = { 0, 0, 80 } }) }),
      S.part("Lens", { color = { 0.85, 0.92, 0.95, 0.3 }, blend = 1, smoothness = 0.95 }, {
        S.cylinder(0.46, 0.04, { -1.95, 1.6, 0 }, 0, { rotation = { 0, 0, 80 } }) }),
    } }),
  })
end

-- ---- the counter side -----------------------------------------------------------------------

-- The shop counter: a panelled body and a top. size {width, height, depth} (default {8, 4.2,
-- 2.6}). Parts: "Body", "Top", "Kick".
function ls.counter(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 8, 4.2, 2.6 })
  return S.prop(t, "Counter", d, {
    S.part("Body", S.wood(c.wood), {
      S.panel({ w, h - 0.3, d }, { 0, (h - 0.3) / 2, 0 }, {
        columns = 4, rows = 1, margin = 0.35, gap = 0.3, relief = 0.05, fieldBevel = 0.1,
        moulding = 0.06, mouldingRelief = 0.04, bevel = S.bevel.furniture }) }),
    S.part("Top", S.wood(c.woodDark), { S.box({ w + 0.3, 0.3, d + 0.3 }, { 0, h - 0.15, -0.1 },
                                              0.08) }),
    S.part("Kick", S.paint(c.wainscot, 0.3), { S.box({ w - 0.2, 0.3, d - 0.2 },
                                                     { 0, 0.15, 0.1 }, 0.04) }),
  })
end

-- A brass till with a row of keys and a cash drawer. Parts: "Body", "Keys", "Drawer", "Flag".
function ls.till(t)
  t = t or {}
  local c = pal(t)
  local keys = {}
  for i = 0, 4 do
    for j = 0, 1 do
      keys[#keys + 1] = S.cylinder(0.08, 0.12, { -0.5 + i * 0.25, 0.85 + j * 0.15,
                                                 -0.55 - j * 0.1 }, 0.02,
                                   { rotation = { 60, 0, 0 } })
    end
  end
  return S.prop(t, "Till", 0, {
    S.part("Body", brass(c), {
      S.box({ 1.8, 0.6, 1.4 }, { 0, 0.3, 0 }, 0.08),
      S.extrude(S.polygon({ { -0.7, 0 }, { 0.7, 0 }, { 0.5, 0.9 }, { -0.5, 0.9 } }, 0.06), 1.2,
                { 0, 0.6, 0.1 }, 0.04, { rotation = { 0, 0, 0 } }),
    }),
    S.part("Keys", S.ceramic(c.cream), keys),
    S.part("Drawer", S.wood(c.woodDark), { S.box({ 1.7, 0.3, 0.1 }, { 0, 0.2, -0.72 }, 0.03) }),
    S.part("Flag", S.paint(c.paper, 0.3), { S.box({ 0.6, 0.35, 0.04 }, { 0, 1.7, 0.1 }, 0.02) }),
  })
end

-- A glass case of light bulbs in rows, on a brass frame. Parts: "Frame", "Glass", "Bulbs".
function ls.bulbCase(t)
  t = t or {}
  local c = pal(t)
  local bulbs = {}
  for i = 0, 4 do
    for j = 0, 1 do
      local x, z = -1.0 + i * 0.5, -0.25 + j * 0.5
      bulbs[#bulbs + 1] = S.sphere(0.18 - j * 0.03, { x, 0.42, z })
      bulbs[#bulbs + 1] = S.cylinder(0.07, 0.14, { x, 0.22, z }, 0.02)
    end
  end
  return S.prop(t, "BulbCase", 0, {
    S.part("Frame", brass(c), {
      S.box({ 2.8, 0.12, 1.4 }, { 0, 0.06, 0 }, 0.03),
      S.box({ 2.8, 0.08, 1.4 }, { 0, 0.9, 0 }, 0.03),
    }),
    S.part("Bulbs", { color = "#EEF2EE", smoothness = 0.9 }, bulbs),
    S.part("Glass", { color = { 0.85, 0.92, 0.95, 0.16 }, blend = 1, smoothness = 0.95,
                      castShadows = false }, { S.box({ 2.7, 0.8, 1.3 }, { 0, 0.5, 0 }, 0.02) }),
  })
end

-- Her order slip, pinned flat: her mark at the top and nine small lamp drawings in three rows,
-- each with a tick beside it. Lies in the xy plane facing -z. Parts: "Paper", "Pin", "Lamps",
-- "Ticks", and the mark.
function ls.orderSlip(t)
  t = t or {}
  local c = pal(t)
  local w, h = 1.6, 2.2
  local lampShapes, ticks = {}, {}
  for i = 0, 8 do
    local col, row = i % 3, i // 3
    local x, y = -0.48 + col * 0.48, 0.22 - row * 0.5
    -- A little lamp: a shade over a stem and a foot.
    lampShapes[#lampShapes + 1] = S.extrude(S.polygon({ { -0.12, 0 }, { 0.12, 0 }, { 0.07, 0.14 },
                                                        { -0.07, 0.14 } }, 0.01), 0.01,
                                            { x - 0.06, y + 0.04, -0.02 })
    lampShapes[#lampShapes + 1] = S.box({ 0.03, 0.12, 0.01 }, { x - 0.06, y - 0.02, -0.02 }, 0)
    lampShapes[#lampShapes + 1] = S.box({ 0.14, 0.03, 0.01 }, { x - 0.06, y - 0.09, -0.02 }, 0)
    ticks[#ticks + 1] = S.box({ 0.04, 0.09, 0.01 }, { x + 0.12, y - 0.04, -0.021 }, 0,
                              { rotation = { 0, 0, 35 } })
    ticks[#ticks + 1] = S.box({ 0.04, 0.2, 0.01 }, { x + 0.18, y, -0.021 }, 0,
                              { rotation = { 0, 0, -30 } })
  end
  return S.prop(t, "OrderSlip", 0, {
    S.part("Paper", S.paint(c.paper, 0.2), { S.box({ w, h, 0.02 }, { 0, 0, 0 }, 0.005) }),
    S.part("Pin", S.paint(c.red, 0.6), { S.sphere(0.07, { 0, h / 2 - 0.12, -0.04 }) }),
    S.part("Lamps", S.paint(c.ink, 0.2), lampShapes),
    S.part("Ticks", S.paint(c.red, 0.3), ticks),
    marks.makersMark { position = { 0, 0.62, -0.02 }, size = 0.3, metal = c.ink },
  })
end

-- A shelf of lamp shades on brackets: `count` shades in a row, their colours in turn.
-- size {width} (default 6). A shade named by `lifted` (its index) sits tilted up on one side,
-- so what lies under it shows. Parts: "Board", "Brackets", "Shades".
function ls.shadeShelf(t)
  t = t or {}
  local c = pal(t)
  local w = S.size(t, { 6, 0.2, 1.4 })
  local count = t.count or 4
  local colors = { c.cream, c.amber, "#B8C8B0", c.red }
  local children = {
    S.part("Board", S.wood(c.woodDark), { S.box({ w, 0.2, 1.4 }, { 0, 0, -0.7 }, 0.05) }),
    S.part("Brackets", S.paint(c.iron, 0.5), {
      S.box({ 0.12, 0.9, 1.0 }, { -w / 2 + 0.5, -0.55, -0.5 }, 0.03),
      S.box({ 0.12, 0.9, 1.0 }, { w / 2 - 0.5, -0.55, -0.5 }, 0.03),
    }),
  }
  for i = 1, count do
    local x = -w / 2 + (i - 0.5) * w / count
    local tilt = (i == t.lifted) and { 0, 0, 14 } or { 0, 0, 0 }
    children[#children + 1] = S.part("Shade" .. i, S.cloth(colors[(i - 1) % #colors + 1]), {
      shell({ { 0.65, 0.08 }, { 0.62, 0.12 }, { 0.3, 1.0 } }, 0.04),
      S.torus(0.64, 0.03, { 0, 0.1, 0 }),
    }, { position = { x, 0.1, -0.7 }, rotation = tilt })
  end
  return S.prop(t, "ShadeShelf", 0, children)
end

-- A tall glass-fronted cabinet of lamps for sale: `shelves` shelves (default 3), each with two
-- or three wares, dark and lit in turn, and a blank brass price tag under each. size {width,
-- height, depth} (default {3.2, 9, 1.6}). Parts: "Carcass", "Shelves", "Glass", "Tags", "Wares".
function ls.lampCabinet(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 3.2, 9, 1.6 })
  local n = t.shelves or 3
  local boards, wares, tags = {}, {}, {}
  local kindsInTurn = { "shade", "oil", "lantern", "bulb", "oil", "shade", "bulb", "lantern" }
  local k = 0
  for i = 1, n do
    local y = 0.9 + (i - 1) * (h - 1.4) / n
    boards[#boards + 1] = S.box({ w - 0.3, 0.12, d - 0.2 }, { 0, y, 0.05 }, 0.03)
    local per = (i % 2 == 0) and 3 or 2
    for j = 1, per do
      k = k + 1
      local x = -w / 2 + (j - 0.5) * w / per
      wares[#wares + 1] = ls.ware { palette = c, kind = kindsInTurn[(k - 1) % 8 + 1],
                                    position = { x, y + 0.06, 0.1 }, size = per == 3 and 1.3 or 1.7,
                                    lit = (k % 3 == 1) }
      tags[#tags + 1] = S.box({ 0.34, 0.18, 0.03 }, { x, y - 0.02, -d / 2 + 0.12 }, 0.01)
    end
  end
  local children = {
    S.part("Carcass", S.wood(c.woodDark), {
      S.box({ w, 0.4, d }, { 0, 0.2, 0 }, 0.05),
      S.box({ w + 0.2, 0.3, d + 0.2 }, { 0, h - 0.15, 0 }, 0.06),
      S.box({ 0.18, h, d }, { -w / 2 + 0.09, h / 2, 0 }, 0.04),
      S.box({ 0.18, h, d }, { w / 2 - 0.09, h / 2, 0 }, 0.04),
      S.box({ w, h, 0.1 }, { 0, h / 2, d / 2 - 0.05 }, 0.02),
    }),
    S.part("Shelves", S.wood(c.wood), boards),
    S.part("Tags", brass(c), tags),
    S.part("Glass", { color = { 0.85, 0.92, 0.95, 0.12 }, blend = 1, smoothness = 0.95,
                      castShadows = false }, { S.box({ w - 0.3, h - 0.7, 0.04 },
                                                     { 0, h / 2 + 0.05, -d / 2 + 0.04 }, 0) }),
    S.node("Wares", { children = wares }),
  }
  return S.prop(t, "LampCabinet", d / 2, children)
end

-- Cardboard boxes of bulbs stacked on the floor, each with a printed bulb on its side.
-- Parts: "Boxes", "Prints".
function ls.bulbBoxes(t)
  t = t or {}
  local c = pal(t)
  local boxes, prints = {}, {}
  local stack = { { 0, 0, 0, 1.6, 1.2, 1.4, 4 }, { 0.1, 1.2, 0.05, 1.4, 1.0, 1.2, -6 },
                  { 1.7, 0, 0.2, 1.3, 0.9, 1.2, 10 }, { 0.2, 2.2, 0, 1.0, 0.8, 0.9, 14 } }
  for _, b in ipairs(stack) do
    boxes[#boxes + 1] = S.box({ b[4], b[5], b[6] }, { b[1], b[2] + b[5] / 2, b[3] }, 0.04,
                              { rotation = { 0, b[7], 0 } })
    prints[#prints + 1] = S.sphere(0.2, { b[1], b[2] + b[5] * 0.55, b[3] - b[6] / 2 - 0.01 },
                                   { scale = { 1, 1, 0.08 } })
  end
  return S.prop(t, "BulbBoxes", 0, {
    S.part("Boxes", S.paint("#B89368", 0.2), boxes),
    S.part("Prints", S.paint(c.wainscot, 0.3), prints),
  })
end

-- A library ladder hooked on a brass rail along the wall. size {length of rail}. Parts: "Rail",
-- "Ladder".
function ls.ladder(t)
  t = t or {}
  local c = pal(t)
  local len = t.rail or 8
  local rungs = {}
  for i = 1, 9 do
    rungs[#rungs + 1] = S.cylinder(0.06, 1.5, { 0, i * 1.3, -0.45 - i * 0.1 }, 0,
                                   { rotation = { 0, 0, 90 } })
  end
  return S.prop(t, "Ladder", 0, {
    S.part("Rail", brass(c), { S.cylinder(0.08, len, { 0, 13, -0.3 }, 0,
                                          { rotation = { 0, 0, 90 } }) }),
    S.part("Ladder", S.wood(c.wood), S.append({
      S.box({ 0.16, 13.4, 0.16 }, { -0.8, 6.6, -0.9 }, 0.04, { rotation = { -4.5, 0, 0 } }),
      S.box({ 0.16, 13.4, 0.16 }, { 0.8, 6.6, -0.9 }, 0.04, { rotation = { -4.5, 0, 0 } }),
    }, rungs)),
  })
end

-- ---- the shop front -------------------------------------------------------------------------

-- The shop door with an iron roller shutter lowered over its glass. Parts: "Door" (a kit door
-- built by the caller goes beside it), "Box" (the shutter's roll housing), "Slats" (move up
-- along y to raise it), "Lock".
function ls.shutter(t)
  t = t or {}
  local c = pal(t)
  local w, h = S.size(t, { 5.6, 11 })
  local slats = {}
  for i = 0, math.floor(h / 0.5) - 1 do
    slats[#slats + 1] = S.box({ w - 0.2, 0.44, 0.12 }, { 0, 0.25 + i * 0.5, -0.06 }, 0.04)
  end
  return S.prop(t, "Shutter", 0, {
    S.part("Box", S.paint(c.iron, 0.45), { S.box({ w + 0.4, 1.0, 1.0 }, { 0, h + 0.5, -0.5 },
                                                 0.1) }),
    S.part("Guides", S.paint(c.iron, 0.45), {
      S.box({ 0.2, h, 0.3 }, { -w / 2 - 0.05, h / 2, -0.15 }, 0.03),
      S.box({ 0.2, h, 0.3 }, { w / 2 + 0.05, h / 2, -0.15 }, 0.03),
    }),
    S.node("Slats", { children = {
      S.part("Iron", S.metal("#5A6066", 0.45), slats),
      S.part("Bar", brass(c), { S.box({ w - 0.2, 0.2, 0.2 }, { 0, 0.35, -0.16 }, 0.05) }),
      S.part("Lock", brass(c), { S.box({ 0.5, 0.6, 0.14 }, { 0, 0.7, -0.24 }, 0.05),
                                 S.cylinder(0.08, 0.1, { 0, 0.75, -0.32 }, 0.02,
                                            { rotation = { 90, 0, 0 } }) }),
    } }),
  })
end

-- The birdcage chandelier: brass ribs under a crown, candle bulbs round its waist and drops
-- hanging from its ring, on a chain from the ceiling. Its origin is where the chain meets the
-- crown. Parts: "Chain", "Cage", "Candles", "Flames", "Drops".
function ls.chandelier(t)
  t = t or {}
  local c = pal(t)
  local r, h = 1.5, 2.6
  local ribs, candles, flames, drops = {}, {}, {}, {}
  for i = 0, 7 do
    local a = math.rad(i * 45)
    local x, z = math.sin(a), math.cos(a)
    ribs[#ribs + 1] = S.tube({ { 0, 0, 0 }, { x * r * 0.8, -h * 0.3, z * r * 0.8 },
                               { x * r, -h * 0.75, z * r }, { x * r * 0.7, -h, z * r * 0.7 } },
                             0.04, { smooth = true })
    drops[#drops + 1] = S.ellipsoid({ 0.08, 0.16, 0.08 }, { x * r * 0.95, -h * 0.82 - 0.2,
                                                            z * r * 0.95 })
    if i % 2 == 0 then
      candles[#candles + 1] = S.cylinder(0.07, 0.35, { x * 0.9, -h * 0.7, z * 0.9 }, 0.02)
      flames[#flames + 1] = S.ellipsoid({ 0.06, 0.12, 0.06 }, { x * 0.9, -h * 0.7 + 0.3,
                                                                z * 0.9 })
    end
  end
  return S.prop(t, "Chandelier", 0, {
    S.part("Chain", S.metal(c.brass, 0.6), { S.cylinder(0.04, t.chain or 4, {
      0, (t.chain or 4) / 2, 0 }, 0) }),
    S.part("Cage", brass(c), S.append(ribs, {
      S.sphere(0.22, { 0, 0, 0 }), S.torus(r * 0.98, 0.05, { 0, -h * 0.75, 0 }),
      S.cylinder(r * 0.72, 0.1, { 0, -h, 0 }, 0.04),
    })),
    S.part("Candles", S.ceramic(c.cream), candles),
    S.part("Flames", { color = "#FFE2A8", unlit = true, emission = { 2.4, 1.4, 0.5 } }, flames),
    S.part("Drops", { color = "#E8F0F4", smoothness = 0.95, metalness = 0.3 }, drops),
    {
      name = "Light", position = { 0, -h * 0.6, 0 },
      components = { { type = "Light", kind = 1, color = { 1, 0.5, 0.2 },
                       intensity = t.intensity or 28, range = 16 } },
    },
  })
end

-- A globe lamp on a brass stand: a glass sphere with a brass meridian. "Globe" turns about y.
-- Parts: "Stand", "Globe" (with "Glass", "Meridian").
function ls.globeLamp(t)
  t = t or {}
  local c = pal(t)
  return S.prop(t, "GlobeLamp", 0, {
    S.part("Stand", brass(c), {
      S.lathe({ { 0, 0 }, { 0.6, 0 }, { 0.55, 0.12 }, { 0.15, 0.3 }, { 0.1, 1.0 }, { 0.2, 1.1 },
                { 0, 1.1 } }) }),
    S.node("Globe", { position = { 0, 1.85, 0 }, children = {
      S.part("Glass", S.glow("#F2D8A4", { 0.9, 0.55, 0.2 }), { S.sphere(0.8, { 0, 0, 0 }) }),
      S.part("Meridian", brass(c), { S.torus(0.84, 0.04, { 0, 0, 0 },
                                             { rotation = { 90, 0, 20 } }),
                                     S.torus(0.82, 0.03, { 0, 0, 0 }) }),
    } }),
  })
end

-- A lamp hung from the ceiling on its flex, as the shop shows its wares: a shade (kind
-- "shade", "dome" or "globe") over a bulb, lit or dark (lit = true). `drop` is the flex's length
-- down from the ceiling (y = 19.4) to the shade's top; position's y is ignored. Parts: "Flex",
-- "Shade", "Bulb".
function ls.pendant(t)
  t = t or {}
  local c = pal(t)
  local drop = t.drop or 4
  local p = t.position or { 0, 0, 0 }
  local kind = t.kind or "shade"
  local color = t.color or c.cream
  local shapes
  if kind == "globe" then
    shapes = { S.sphere(0.6, { 0, -0.65, 0 }) }
  elseif kind == "dome" then
    shapes = { shell({ { 0.85, -0.9 }, { 0.8, -0.6 }, { 0.45, -0.2 }, { 0.12, 0 } }, 0.05) }
  else
    shapes = { shell({ { 0.7, -1.0 }, { 0.66, -0.95 }, { 0.26, 0 } }, 0.04) }
  end
  local shade = t.lit and litGlass(S.mix(color, "#FFF0C8", 0.4), 0.45)
                or (kind == "globe" and darkGlass(c) or S.cloth(color))
  local children = {
    S.part("Flex", S.cloth(c.flex), { S.cylinder(0.03, drop, { 0, drop / 2, 0 }, 0) }),
    S.part("Cap", brass(c), { S.cylinder(0.13, 0.2, { 0, -0.05, 0 }, 0.03) }),
    S.part("Shade", shade, shapes),
  }
  if t.lit and kind ~= "globe" then
    children[#children + 1] = S.part("Bulb", litGlass("#FFF2D6", 1.4), {
      S.sphere(0.2, { 0, -0.55, 0 }) })
  end
  local root = S.node(t.name or "Pendant", { position = { p[1], 19.4 - drop, p[3] },
                                             children = children })
  return root
end

-- The trade sign: a wrought-iron street lantern on the bracket over the door, its glass lit.
function ls.lanternSign(t)
  t = t or {}
  local c = pal(t)
  local frame = {
    S.extrude(S.polygon({ { -0.55, 0 }, { 0.55, 0 }, { 0, 0.45 } }, 0.04), 1.1, { 0, -0.45, 0 },
              0.03),
    S.cylinder(0.42, 0.12, { 0, -2.0, 0 }, 0.03),
    S.sphere(0.1, { 0, 0.05, 0 }),
  }
  for _, p in ipairs({ { -0.42, -0.42 }, { 0.42, -0.42 }, { -0.42, 0.42 }, { 0.42, 0.42 } }) do
    frame[#frame + 1] = S.box({ 0.07, 1.5, 0.07 }, { p[1] * 0.9, -1.25, p[2] * 0.9 }, 0.02)
  end
  return street.hangingSign(S.with(t, { palette = c, name = t.name or "LanternSign", sign = {
    S.part("Iron", S.paint(c.iron, 0.5), frame),
    S.part("Glass", litGlass("#F6D48C", 0.8), { S.box({ 0.72, 1.4, 0.72 }, { 0, -1.25, 0 },
                                                       0.02) }),
  } }))
end

return ls
