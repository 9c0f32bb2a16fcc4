-- The restorer's studio: its grey north-lit shell and paint-flecked stone floor, the big easel
-- with the cracked harbour at dusk, the lamp on its arm that takes a coloured lens, the three
-- lenses, the tall cabinet with its glass fronts over the four painted blocks, the crust of old
-- paint on them and the solvent rag, the key in the cabinet, a trolley of pigments, a magnifier
-- on a stand, a microscope, a rack of frames, a sink with jars, a roller blind, a shelf of
-- varnish tins, a second easel with a portrait under tissue, jars of brushes and a plan chest.
--
--   local rs = require "kit.props.restorer"
--   rs.easel { position = { 0, 0, -8.6 }, turn = 180 }
--   rs.cabinet { wall = "right", along = 1 }
--
-- Every prop takes `palette` (default rs.palette) and stands as the kit's props do
-- (kit/shape.lua): on a wall with wall, along, height and offset, or freely with position and
-- turn. The harbour's four motifs (rs.motifs) mark the painting's four columns and the four
-- blocks alike, so that a mark over one is read on the other.
local S = require "kit.shape"
local kitchen = require "kit.props.kitchen"
local museum = require "kit.props.museum"
local marks = require "kit.props.marks"

local rs = {}

rs.palette = S.with(museum.palette, {
  wall = "#6F777E", wallPattern = "#7A8289", wainscot = "#35508A", cap = "#2A3036",
  floor = "#C4BEB2", floorSeam = "#A09A8E", floorBorder = "#3A4048",
  wood = "#8A6A44", woodDark = "#5E4830", trim = "#EDE8DC",
  cream = "#EDE8DC", paper = "#F2EEE4", ink = "#26282C",
  brass = "#C9A24E", iron = "#4A4E52", steel = "#8C9296",
  accent = "#35508A", accent2 = "#B8463A",
  cloth = "#EDE8DC", leaf = "#6E8A5E", pot = "#A8644A",
  rugInner = "#35508A", rugOuter = "#6B5236", rugMotif = "#D8B24A",
  sky = "#D8DEE2", skyLow = "#C4CCD2", sun = "#F4F2EC",
  linseed = "#C9A96A", ultramarine = "#35508A", vermilion = "#B8463A", chrome = "#D8B24A",
  smock = "#EDE8DC", grey = "#A9ADB0", velvet = "#28386A",
})

-- The lenses' colours and the glow of the marks each lights (linear, into the bloom).
rs.lens = {
  red = { glass = "#C8362C", glow = { 1.6, 0.14, 0.08, 1 }, wash = { 0.07, 0.006, 0.004, 1 } },
  yellow = { glass = "#E8BC36", glow = { 1.5, 1.0, 0.12, 1 }, wash = { 0.06, 0.04, 0.004, 1 } },
  blue = { glass = "#2F6AD8", glow = { 0.16, 0.5, 1.8, 1 }, wash = { 0.006, 0.018, 0.07, 1 } },
}

local function pal(t)
  return t.palette or rs.palette
end

-- Clear glass one can see through, faintly tinted.
local function clearGlass(alpha)
  return { color = { 0.84, 0.9, 0.92, alpha or 0.25 }, blend = 1, smoothness = 0.95,
           castShadows = false }
end

-- ---- the shell ------------------------------------------------------------------------------

function rs.walls(t)
  t = t or {}
  return kitchen.walls(S.with(t, { palette = pal(t) }))
end

-- The museum's stone floor, flecked with dropped paint in the four colours. Parts: "Stone" (the
-- museum's floor), "Vermilion", "Ultramarine", "Chrome", "White".
function rs.floor(t)
  t = t or {}
  local c = pal(t)
  local flecks = { {}, {}, {}, {} }
  local rand = S.random(t.seed or 15)
  for k = 1, 30 do
    local list = flecks[(k % 4) + 1]
    list[#list + 1] = S.cylinder(rand(0.06, 0.2), 0.02, { rand(-11, 11), 0.06, rand(-11, 11) },
                                 0.01)
  end
  return S.node(t.name or "Floor", { children = {
    museum.floor { name = "Stone", palette = c },
    S.part("Vermilion", S.paint(c.vermilion, 0.5), flecks[1]),
    S.part("Ultramarine", S.paint(c.ultramarine, 0.5), flecks[2]),
    S.part("Chrome", S.paint(c.chrome, 0.5), flecks[3]),
    S.part("White", S.paint(c.smock, 0.5), flecks[4]),
  } })
end

-- ---- the harbour's motifs -------------------------------------------------------------------

rs.motifs = { "lighthouse", "boat", "sun", "gull" }

-- A motif's flat shapes, `size` tall, centred on {x, y}, at depth z, facing -z.
local motifShapes = {
  lighthouse = function(x, y, s, z)
    return {
      S.extrude(S.polygon({ { -0.16, -0.5 }, { 0.16, -0.5 }, { 0.1, 0.28 }, { -0.1, 0.28 } }),
                0.02, { x, y, z }, 0, { scale = { s, s, 1 } }),
      S.box({ 0.3 * s, 0.14 * s, 0.02 }, { x, y + 0.35 * s, z }, 0),
      S.extrude(S.polygon({ { -0.14, 0 }, { 0.14, 0 }, { 0, 0.14 } }), 0.02,
                { x, y + 0.42 * s, z }, 0, { scale = { s, s, 1 } }),
    }
  end,
  boat = function(x, y, s, z)
    return {
      S.extrude(S.polygon({ { -0.46, -0.32 }, { 0.46, -0.32 }, { 0.32, -0.5 }, { -0.32, -0.5 } }),
                0.02, { x, y, z }, 0, { scale = { s, s, 1 } }),
      S.extrude(S.polygon({ { -0.02, -0.28 }, { -0.02, 0.5 }, { -0.38, -0.26 } }), 0.02,
                { x, y, z }, 0, { scale = { s, s, 1 } }),
      S.extrude(S.polygon({ { 0.04, -0.28 }, { 0.04, 0.34 }, { 0.3, -0.26 } }), 0.02,
                { x, y, z }, 0, { scale = { s, s, 1 } }),
    }
  end,
  sun = function(x, y, s, z)
    local pts = {}
    for k = 0, 16 do
      local a = math.pi * k / 16
      pts[#pts + 1] = { 0.42 * math.cos(a), 0.42 * math.sin(a) - 0.3 }
    end
    local out = { S.extrude(S.polygon(pts), 0.02, { x, y, z }, 0, { scale = { s, s, 1 } }) }
    for k = 1, 5 do
      local a = math.pi * k / 6
      out[#out + 1] = S.box({ 0.05 * s, 0.2 * s, 0.02 },
                            { x + 0.6 * s * math.cos(a), y + (0.6 * math.sin(a) - 0.3) * s, z },
                            0, { rotation = { 0, 0, math.deg(a) - 90 } })
    end
    return out
  end,
  gull = function(x, y, s, z)
    return {
      S.tube({ { x - 0.45 * s, y + 0.12 * s, z }, { x - 0.2 * s, y + 0.2 * s, z },
               { x, y - 0.05 * s, z } }, 0.045 * s, { smooth = true }),
      S.tube({ { x, y - 0.05 * s, z }, { x + 0.2 * s, y + 0.2 * s, z },
               { x + 0.45 * s, y + 0.12 * s, z } }, 0.045 * s, { smooth = true }),
    }
  end,
}

function rs.motifShapes(name, x, y, size, z)
  return motifShapes[name](x, y, size, z)
end

-- ---- the harbour at dusk --------------------------------------------------------------------

rs.canvas = { width = 5.6, height = 3.8 }

-- The painting's column of motif k (1..4), across the canvas.
function rs.column(k)
  return (k - 2.5) * 1.32
end

-- The painting on its stretcher in a gilt frame, facing -z, centred on its origin: a dusk sky
-- over a dark harbour, the lighthouse, a boat, the sun going down and a gull, in four columns,
-- with cracks through the varnish. Parts: "Frame", "Sky", "Sea", "Motifs", "Cracks".
function rs.harbour(t)
  local c = pal(t)
  local w, h = rs.canvas.width, rs.canvas.height
  local z = -0.08
  local motifs = {}
  local ys = { -0.05, -0.55, -0.25, 0.55 }
  for k, name in ipairs(rs.motifs) do
    S.append(motifs, motifShapes[name](rs.column(k), ys[k], 1.3, z - 0.02))
  end
  local cracks = {}
  local rand = S.random(t.seed or 7)
  for _ = 1, 7 do
    local x, y = rand(-w / 2 + 0.3, w / 2 - 0.3), rand(-h / 2 + 0.3, h / 2 - 0.3)
    local pts = { { x, y, z - 0.035 } }
    for _ = 1, 3 do
      x, y = x + rand(-0.5, 0.5), y + rand(-0.5, 0.1)
      pts[#pts + 1] = { x, y, z - 0.035 }
    end
    cracks[#cracks + 1] = S.tube(pts, 0.012)
  end
  return S.node(t.name or "Harbour", { position = t.position, rotation = t.rotation, children = {
    S.part("Stretcher", S.paint(c.linseed, 0.2), { S.box({ w, h, 0.1 }, nil, 0.02) }),
    S.part("Frame", S.metal(c.brass, 0.7), {
      S.extrude(S.ring(S.rectPoints(w + 0.5, h + 0.5), S.rectPoints(w - 0.1, h - 0.1), 0.03),
                0.22, { 0, 0, -0.02 }, 0.05) }),
    S.part("Sky", { color = "#3A3C66", unlit = true }, {
      S.box({ w - 0.12, h * 0.55, 0.02 }, { 0, h * 0.225 - 0.03, z }, 0) }),
    S.part("Dusk", { color = "#C9805A", unlit = true }, {
      S.box({ w - 0.12, h * 0.16, 0.02 }, { 0, -h * 0.05 - 0.2, z - 0.005 }, 0) }),
    S.part("Sea", S.paint("#22345E", 0.3), {
      S.box({ w - 0.12, h * 0.36, 0.02 }, { 0, -h * 0.32, z - 0.008 }, 0) }),
    S.part("Motifs", S.paint("#15182A", 0.3), motifs),
    S.part("Cracks", S.paint("#0E0F16", 0.2), cracks),
  } })
end

-- A mark of `count` shapes of a lens's kind, centred on its origin, facing -z: dots for red,
-- bars for yellow, rings for blue, so that a share reads by shape as well as by colour.
function rs.markShapes(colour, count)
  local out = {}
  for i = 1, count do
    local off = (i - (count + 1) / 2)
    if colour == "red" then
      out[i] = S.cylinder(0.17, 0.03, { off * 0.44, 0, 0 }, 0.01, { rotation = { 90, 0, 0 } })
    elseif colour == "yellow" then
      out[i] = S.box({ 0.7, 0.15, 0.03 }, { 0, -off * 0.3, 0 }, 0.02)
    else
      out[i] = S.torus(0.16, 0.045, { off * 0.46, 0, 0 }, { rotation = { 90, 0, 0 } })
    end
  end
  return out
end

-- ---- the big easel --------------------------------------------------------------------------

-- A studio easel: two raked legs and a back leg, a tray, and a top bar; `canvasHeight` the
-- middle of what it holds (default 6.6). Parts: "Easel".
function rs.easel(t)
  local c = pal(t)
  local mid = t.canvasHeight or 6.6
  local h = rs.canvas.height
  local top = mid + h / 2 + 0.9
  return S.prop(t, "Easel", 0, {
    S.part("Easel", S.wood(c.wood), {
      S.box({ 0.28, top, 0.28 }, { -1.6, top / 2, 0.1 }, 0.05, { rotation = { 0, 0, -5 } }),
      S.box({ 0.28, top, 0.28 }, { 1.6, top / 2, 0.1 }, 0.05, { rotation = { 0, 0, 5 } }),
      S.box({ 0.24, top - 0.6, 0.24 }, { 0, (top - 0.6) / 2, 1.4 }, 0.04,
            { rotation = { 16, 0, 0 } }),
      S.box({ 6.2, 0.3, 0.7 }, { 0, mid - h / 2 - 0.4, -0.2 }, 0.05),
      S.box({ 0.3, 0.5, 0.3 }, { 0, mid + h / 2 + 0.25, 0.05 }, 0.04),
      S.box({ 3.8, 0.3, 0.34 }, { 0, top - 0.15, 0.1 }, 0.05),
      S.box({ 3.4, 0.14, 0.14 }, { 0, 1.6, 0.12 }, 0.03),
    }),
    -- Tubes of paint and a rag left on the tray.
    S.part("Tubes", S.metal(c.steel, 0.5), {
      S.capsule(0.09, 0.5, { -2.2, mid - h / 2 - 0.17, -0.3 }, { rotation = { 0, 0, 90 } }),
      S.capsule(0.09, 0.45, { 2.3, mid - h / 2 - 0.17, -0.35 }, { rotation = { 0, 20, 90 } }),
    }),
  })
end

-- ---- the lamp and its lenses ----------------------------------------------------------------

-- A lens in its brass ring, `radius` across, facing -z; `lit` makes it glow, as it does in
-- the lamp. Parts: "Ring", "Glass".
function rs.lensModel(t)
  local c = pal(t)
  local r = t.radius or 0.45
  local colour = rs.lens[t.colour or "red"]
  return S.node(t.name or "Lens", { position = t.position, rotation = t.rotation,
                                    scale = t.scale, active = t.active, children = {
    S.part("Ring", S.metal(c.brass, 0.8), {
      S.torus(r, 0.07, nil, { rotation = { 90, 0, 0 } }),
      S.box({ 0.12, 0.34, 0.08 }, { 0, -r - 0.16, 0 }, 0.03),
    }),
    S.part("Glass", S.glow(colour.glass, t.lit and colour.glow or { 0.25, 0.25, 0.25, 1 }), {
      S.cylinder(r - 0.03, 0.06, nil, 0.02, { rotation = { 90, 0, 0 } }) }),
  } })
end

-- The lamp on its arm, built from the painting's frame (facing -z, the wall at +z `reach`
-- behind): a bracket on the wall, a jointed arm and a round head over the painting's top with a
-- lens ring at its mouth. Parts: "Bracket", "Arm", "Head", "Holder".
function rs.armLamp(t)
  local c = pal(t)
  local reach = t.reach or 3.2
  local head = t.head or { 0, 2.75, -0.9 }
  local elbow = { 0, head[2] + 2.0, reach * 0.45 }
  local iron = S.paint(c.iron, 0.5)
  return S.node(t.name or "Lamp", { children = {
    S.part("Bracket", iron, { S.box({ 0.8, 1.2, 0.2 }, { 0, head[2] + 1.2, reach - 0.1 }, 0.04) }),
    S.part("Arm", iron, {
      S.tube({ { 0, head[2] + 1.2, reach - 0.2 }, elbow }, 0.07),
      S.tube({ elbow, { head[1], head[2] + 0.5, head[3] + 0.3 } }, 0.07),
      S.sphere(0.14, elbow),
    }),
    S.part("Head", S.paint(c.ultramarine, 0.45), {
      S.lathe({ { 0.3, 0 }, { 0.42, 0.3 }, { 0.62, 0.85 }, { 0.66, 0.95 }, { 0, 0.95 } },
              { head[1], head[2] - 0.35, head[3] }, 0.02, { rotation = { 180 - 35, 0, 0 } }),
    }),
    S.part("Holder", S.metal(c.brass, 0.8), {
      S.torus(0.62, 0.06, { head[1], head[2] - 0.96, head[3] - 0.45 },
              { rotation = { 90 - 35, 0, 0 } }),
    }),
    S.part("Bulb", S.glow("#FFF6E0", { 1.2, 1.1, 0.9, 1 }), {
      S.sphere(0.22, { head[1], head[2] - 0.65, head[3] - 0.25 }) }),
  } })
end

-- ---- the cabinet of blocks ------------------------------------------------------------------

rs.cabinetSize = { 6.6, 13.2, 2.2 }
-- Heights in the cabinet: the blocks' board's middle, the vitrine's bottom and top.
rs.boardHeight, rs.vitrineBottom, rs.vitrineTop = 6.05, 7.9, 12.9

-- The tall restorer's cabinet: a cupboard below, a waist with a recess for the blocks' board,
-- and a vitrine lined in blue velvet behind two glass doors. Parts: "Carcass", "Velvet",
-- "Shelf", "LeftGlass" and "RightGlass" (each turns about its local y on its outer hinge: +angle
-- opens the left one, -angle the right one), "Handles".
function rs.cabinet(t)
  local c = pal(t)
  local w, d = rs.cabinetSize[1], rs.cabinetSize[3]
  local vb, vt = rs.vitrineBottom, rs.vitrineTop
  local gw = w / 2 - 0.25
  local function glass(name, side)
    local x = side * (w / 2 - 0.2)
    local cx = -side * gw / 2
    return S.node(name, { position = { x, vb, -d - 0.02 }, children = {
      S.part("Sash", S.wood(c.wood), {
        S.extrude(S.ring(S.rectPoints(gw, vt - vb), S.rectPoints(gw - 0.36, vt - vb - 0.36),
                         0.03), 0.12, { cx, (vt - vb) / 2, 0 }, 0.03) }),
      S.part("Pane", clearGlass(0.2), {
        S.box({ gw - 0.3, vt - vb - 0.3, 0.03 }, { cx, (vt - vb) / 2, 0.02 }, 0) }),
      S.part("Knob", S.metal(c.brass, 0.8), {
        S.sphere(0.12, { -side * (gw - 0.25), (vt - vb) / 2, -0.12 }) }),
    } })
  end
  return S.prop(t, "Cabinet", 0, {
    S.part("Carcass", S.wood(c.woodDark), {
      S.box({ w, 4.2, d }, { 0, 2.1, -d / 2 }, S.bevel.furniture, { sharp = { "back" } }),
      S.box({ w + 0.3, 0.3, d + 0.3 }, { 0, 4.35, -d / 2 - 0.1 }, 0.06),
      S.box({ w, 3.1, 0.3 }, { 0, 6.05, -0.15 }, 0.04),
      S.box({ 0.4, 3.1, d }, { -w / 2 + 0.2, 6.05, -d / 2 }, 0.04),
      S.box({ 0.4, 3.1, d }, { w / 2 - 0.2, 6.05, -d / 2 }, 0.04),
      S.box({ w + 0.3, 0.3, d + 0.3 }, { 0, vb - 0.15, -d / 2 - 0.1 }, 0.06),
      S.box({ 0.3, vt - vb, d }, { -w / 2 + 0.15, (vb + vt) / 2, -d / 2 }, 0.04),
      S.box({ 0.3, vt - vb, d }, { w / 2 - 0.15, (vb + vt) / 2, -d / 2 }, 0.04),
      S.box({ w + 0.5, 0.7, d + 0.4 }, { 0, vt + 0.35, -d / 2 - 0.15 }, 0.08),
      S.box({ w - 0.6, 0.35, 0.3 }, { 0, vt + 0.85, -d / 2 }, 0.06),
    }),
    S.part("Doors", S.wood(c.wood), {
      S.box({ w / 2 - 0.2, 3.6, 0.14 }, { -w / 4, 2.1, -d - 0.05 }, 0.05),
      S.box({ w / 2 - 0.2, 3.6, 0.14 }, { w / 4, 2.1, -d - 0.05 }, 0.05),
    }),
    S.part("Handles", S.metal(c.brass, 0.8), {
      S.sphere(0.14, { -0.4, 2.3, -d - 0.18 }),
      S.sphere(0.14, { 0.4, 2.3, -d - 0.18 }),
    }),
    S.part("Velvet", S.cloth(c.velvet), {
      S.box({ w - 0.6, vt - vb, 0.1 }, { 0, (vb + vt) / 2, -0.1 }, 0.02) }),
    S.part("Shelf", S.wood(c.wood), {
      S.box({ w - 0.6, 0.12, d - 0.4 }, { 0, 9.2, -d / 2 }, 0.03) }),
    S.part("Cushion", S.cloth(c.vermilion), {
      S.box({ 2.2, 0.4, 1.2 }, { 0, 9.46, -d / 2 - 0.2 }, 0.18) }),
    glass("LeftGlass", -1),
    glass("RightGlass", 1),
  })
end

-- The crust of old overpaint on the blocks: a grey-white skin with drips, `size` {width,
-- height}, facing -z. Parts: "Skin", "Drips".
function rs.crust(t)
  local w, h = S.size(t, { 4.2, 1.1 })
  local rand = S.random(t.seed or 5)
  local drips = {}
  for _ = 1, 9 do
    local x = rand(-w / 2 + 0.2, w / 2 - 0.2)
    local len = rand(0.2, 0.55)
    drips[#drips + 1] = S.capsule(0.06, len, { x, -h / 2 - len / 2 + 0.1, -0.01 })
  end
  for _ = 1, 6 do
    drips[#drips + 1] = S.ellipsoid({ rand(0.2, 0.45), rand(0.12, 0.25), 0.04 },
                                    { rand(-w / 2, w / 2), rand(-h / 2, h / 2), -0.03 })
  end
  return S.node(t.name or "Crust", { position = t.position, children = {
    S.part("Skin", S.paint("#B9B6AC", 0.15), { S.box({ w, h, 0.05 }, nil, 0.03) }),
    S.part("Drips", S.paint("#CFCBC0", 0.25), drips),
  } })
end

-- A motif plaque for a block: a little ivory enamel with the harbour's motif, facing -z.
function rs.plaque(t)
  local c = pal(t)
  return S.node(t.name or "Plaque", { position = t.position, children = {
    S.part("Enamel", S.ceramic(c.smock), { S.box({ 0.78, 0.62, 0.05 }, nil, 0.03) }),
    S.part("Motif", S.paint(c.ultramarine, 0.3), motifShapes[t.motif](0, 0.04, 0.52, -0.04)),
  } })
end

-- ---- small wares ----------------------------------------------------------------------------

-- The solvent rag, a crumpled white cloth with a blue stain. Parts: "Cloth", "Stain".
function rs.rag(t)
  local c = pal(t)
  return S.prop(t, "Rag", 0, {
    S.part("Cloth", S.cloth(c.smock), {
      S.ellipsoid({ 0.7, 0.22, 0.5 }, { 0, 0.15, 0 }),
      S.ellipsoid({ 0.45, 0.26, 0.4 }, { 0.35, 0.22, 0.15 }),
      S.ellipsoid({ 0.4, 0.2, 0.35 }, { -0.35, 0.2, -0.12 }),
      S.box({ 0.5, 0.05, 0.9 }, { -0.6, 0.05, 0.3 }, 0.02, { rotation = { 0, 30, 0 } }),
    }),
    S.part("Stain", S.cloth(c.ultramarine), {
      S.ellipsoid({ 0.25, 0.1, 0.2 }, { 0.2, 0.36, 0.05 }) }),
  })
end

-- The cabinet's key: a steel key with an ultramarine tag on a string. Parts: "Key", "Tag".
function rs.key(t)
  local c = pal(t)
  local s = t.size or 1
  return S.prop(t, "Key", 0, {
    S.part("Key", S.metal(c.steel, 0.8), {
      S.torus(0.3 * s, 0.08 * s, { -0.6 * s, 0, 0 }, { rotation = { 90, 0, 0 } }),
      S.cylinder(0.07 * s, 1.1 * s, { 0.1 * s, 0, 0 }, 0.02, { rotation = { 0, 0, 90 } }),
      S.box({ 0.1 * s, 0.3 * s, 0.08 * s }, { 0.55 * s, -0.14 * s, 0 }, 0.02),
      S.box({ 0.1 * s, 0.22 * s, 0.08 * s }, { 0.35 * s, -0.1 * s, 0 }, 0.02),
    }),
    S.part("Tag", S.paint(c.ultramarine, 0.3), {
      S.box({ 0.5 * s, 0.34 * s, 0.04 * s }, { -0.6 * s, -0.62 * s, 0 }, 0.04) }),
    S.part("String", S.cloth(c.smock), {
      S.tube({ { -0.6 * s, -0.28 * s, 0 }, { -0.6 * s, -0.45 * s, 0 } }, 0.02 * s) }),
  })
end

-- A glass jar, `tall` high (default 1), with something in it: `brushes` (a fan of brushes),
-- or a liquid of `fill` colour. Parts: "Jar", "Fill", "Brushes".
function rs.jar(t)
  local c = pal(t)
  local h = t.tall or 1
  local r = t.radius or 0.38
  local children = {
    S.part("Jar", clearGlass(0.3), {
      S.lathe({ { 0, 0 }, { r, 0 }, { r, h * 0.92 }, { r * 0.85, h }, { 0, h } }, nil, 0.02) }),
  }
  if t.fill then
    children[#children + 1] = S.part("Fill", S.paint(t.fill, 0.4), {
      S.cylinder(r - 0.04, h * 0.55, { 0, h * 0.3, 0 }, 0.01) })
  end
  if t.brushes then
    local handles, tips, ferrules = {}, {}, {}
    local colours = { c.vermilion, c.chrome, c.ultramarine, c.woodDark, c.smock }
    for i = 1, 5 do
      local a = (i - 3) * 9
      local len = 1.6 + (i % 3) * 0.3
      local rot = { (i % 2 == 0) and 6 or -6, 0, a }
      local top = { -math.sin(math.rad(a)) * len, len, 0 }
      handles[#handles + 1] = S.cylinder(0.045, len, { top[1] / 2, len / 2, 0 }, 0.01,
                                         { rotation = rot })
      ferrules[#ferrules + 1] = S.cylinder(0.055, 0.22, { top[1], top[2], 0 }, 0.01,
                                           { rotation = rot })
      tips[i] = S.part("Tip" .. i, S.paint(colours[i], 0.3), {
        S.capsule(0.06, 0.2, { top[1] * 1.06, top[2] + 0.2, 0 }, { rotation = rot }) })
    end
    children[#children + 1] = S.node("Brushes", { children = S.append({
      S.part("Handles", S.wood(c.linseed), handles),
      S.part("Ferrules", S.metal(c.steel, 0.7), ferrules),
    }, tips) })
  end
  return S.prop(t, "Jar", 0, children)
end

-- A round varnish tin with a lid (its own part, lifted by moving it) and a paper label band in
-- `label` colour. Parts: "Tin", "Label", "Lid".
function rs.tin(t)
  local c = pal(t)
  local r, h = t.radius or 0.5, t.tall or 0.9
  return S.prop(t, "Tin", 0, {
    S.part("Tin", S.metal(c.steel, 0.55), { S.cylinder(r, h, { 0, h / 2, 0 }, 0.03) }),
    S.part("Label", S.paint(t.label or c.linseed, 0.3), {
      S.cylinder(r + 0.01, h * 0.45, { 0, h * 0.45, 0 }, 0) }),
    S.part("Lid", S.metal(c.steel, 0.7), {
      S.cylinder(r + 0.04, 0.08, { 0, h + 0.04, 0 }, 0.02),
      S.cylinder(0.08, 0.06, { 0, h + 0.1, 0 }, 0.01) }),
  })
end

-- A trolley of pigments: a two-tier steel trolley on castors, jars of coloured powder and a
-- slab with a muller. Parts: "Frame", "Trays", "Jars", "Muller".
function rs.pigmentTrolley(t)
  local c = pal(t)
  local w, h, d = S.size(t, { 3.6, 3.4, 2.0 })
  local frame = {}
  for _, x in ipairs({ -w / 2 + 0.1, w / 2 - 0.1 }) do
    for _, z in ipairs({ -d / 2 + 0.1, d / 2 - 0.1 }) do
      frame[#frame + 1] = S.cylinder(0.06, h - 0.3, { x, h / 2 + 0.15, z }, 0.01)
      frame[#frame + 1] = S.sphere(0.14, { x, 0.14, z })
    end
  end
  local powders = { c.vermilion, c.chrome, c.ultramarine, "#3E7A5A", "#8A4A2E", c.smock,
                    "#6A3A7A", c.linseed }
  local jars = {}
  for i, colour in ipairs(powders) do
    local row = i <= 4 and h or 1.2
    local x = ((i - 1) % 4 - 1.5) * (w / 4.4)
    jars[#jars + 1] = S.part("Powder" .. i, S.paint(colour, 0.2), {
      S.cylinder(0.28, 0.35, { x, row + 0.2, -0.2 }, 0.02) })
    jars[#jars + 1] = S.part("Glass" .. i, clearGlass(0.3),
                             { S.cylinder(0.32, 0.6, { x, row + 0.3, -0.2 }, 0.03) })
  end
  return S.prop(t, "Trolley", 0, S.append({
    S.part("Frame", S.metal(c.steel, 0.6), frame),
    S.part("Trays", S.paint(c.grey, 0.4), {
      S.box({ w, 0.1, d }, { 0, h, 0 }, 0.03), S.box({ w, 0.1, d }, { 0, 1.2, 0 }, 0.03) }),
    S.part("Slab", S.ceramic("#E6E2DA"), { S.box({ 1.0, 0.1, 0.8 }, { 0.9, h + 0.1, 0.5 }, 0.02) }),
    S.part("Muller", clearGlass(0.5), {
      S.lathe({ { 0, 0 }, { 0.24, 0 }, { 0.1, 0.2 }, { 0.06, 0.45 }, { 0, 0.5 } },
              { 0.9, h + 0.15, 0.5 }, 0.01) }),
  }, jars))
end

-- A magnifier on a stand: a heavy foot, a jointed upright and a big round lens. Parts: "Stand",
-- "Lens".
function rs.magnifier(t)
  local c = pal(t)
  return S.prop(t, "Magnifier", 0, {
    S.part("Stand", S.paint(c.iron, 0.5), {
      S.cylinder(0.7, 0.2, { 0, 0.1, 0 }, 0.05),
      S.cylinder(0.07, 5.2, { 0, 2.7, 0 }, 0.01),
      S.tube({ { 0, 5.3, 0 }, { 0, 5.9, -0.6 }, { 0, 5.8, -1.1 } }, 0.06, { smooth = true }),
    }),
    S.part("Rim", S.metal(c.brass, 0.8), {
      S.torus(0.7, 0.08, { 0, 5.4, -1.5 }, { rotation = { 60, 0, 0 } }) }),
    S.part("Lens", clearGlass(0.25), {
      S.cylinder(0.66, 0.05, { 0, 5.4, -1.5 }, 0.02, { rotation = { 60, 0, 0 } }) }),
  })
end

-- A brass microscope on a slab foot: its stage (where a slide or a lens lies), tube and knobs.
-- Parts: "Body", "Stage", "Knobs".
function rs.microscope(t)
  local c = pal(t)
  return S.prop(t, "Microscope", 0, {
    S.part("Foot", S.paint(c.iron, 0.5), { S.box({ 1.4, 0.2, 1.2 }, { 0, 0.1, 0 }, 0.06) }),
    S.part("Body", S.metal(c.brass, 0.75), {
      S.box({ 0.3, 1.8, 0.3 }, { 0, 1.0, 0.35 }, 0.05),
      S.tube({ { 0, 1.9, 0.35 }, { 0, 2.4, 0 }, { 0, 2.5, -0.2 } }, 0.12, { smooth = true }),
      S.cylinder(0.18, 1.3, { 0, 2.0, -0.2 }, 0.03),
      S.cylinder(0.14, 0.4, { 0, 2.8, -0.2 }, 0.02),
      S.cylinder(0.12, 0.4, { 0, 1.2, -0.2 }, 0.02),
    }),
    S.part("Stage", S.paint("#2A2C30", 0.4), {
      S.box({ 1.1, 0.08, 1.0 }, { 0, 0.95, -0.1 }, 0.02) }),
    S.part("Knobs", S.metal(c.brass, 0.8), {
      S.cylinder(0.2, 0.1, { 0.25, 1.7, 0.35 }, 0.02, { rotation = { 0, 0, 90 } }),
      S.cylinder(0.2, 0.1, { -0.25, 1.7, 0.35 }, 0.02, { rotation = { 0, 0, 90 } }),
    }),
  })
end

-- A plain workbench of scrubbed wood, `size` {width, height, depth}. Parts: "Top", "Legs".
function rs.bench(t)
  local c = pal(t)
  local w, h, d = S.size(t, { 6, 3.6, 2.4 })
  local legs = {}
  for _, x in ipairs({ -w / 2 + 0.3, w / 2 - 0.3 }) do
    for _, z in ipairs({ -d / 2 + 0.3, d / 2 - 0.3 }) do
      legs[#legs + 1] = S.box({ 0.3, h - 0.2, 0.3 }, { x, (h - 0.2) / 2, z }, 0.04)
    end
  end
  legs[#legs + 1] = S.box({ w - 0.6, 0.12, d - 0.6 }, { 0, 0.8, 0 }, 0.03)
  return S.prop(t, "Bench", d / 2, {
    S.part("Top", S.wood(c.linseed), { S.box({ w, 0.2, d }, { 0, h - 0.1, 0 }, 0.05) }),
    S.part("Legs", S.wood(c.wood), legs),
  })
end

-- A rack of frames waiting their turn: upright slots with empty and wrapped frames leaning in
-- them. Parts: "Rack", "Frames".
function rs.frameRack(t)
  local c = pal(t)
  local w = t.width or 5
  local rack, frames, wrapped = {}, {}, {}
  for i = 0, 5 do
    rack[#rack + 1] = S.box({ 0.1, 3.2, 1.6 }, { -w / 2 + i * w / 5, 1.6, -0.8 }, 0.02)
  end
  rack[#rack + 1] = S.box({ w, 0.2, 1.6 }, { 0, 0.1, -0.8 }, 0.03)
  local sizes = { { 2.6, 3.4 }, { 3.2, 2.6 }, { 2.2, 2.8 }, { 3.6, 4.0 }, { 2.4, 2.0 } }
  for i, s in ipairs(sizes) do
    local x = -w / 2 + (i - 0.5) * w / 5
    local shape = S.extrude(S.ring(S.rectPoints(s[2], s[1]), S.rectPoints(s[2] - 0.5, s[1] - 0.5),
                                   0.02), 0.16, { x, s[1] / 2 + 0.2, -0.8 }, 0.03,
                            { rotation = { 0, 90, 4 - i } })
    if i % 2 == 0 then
      wrapped[#wrapped + 1] = S.box({ 0.2, s[1], s[2] }, { x, s[1] / 2 + 0.2, -0.8 }, 0.04,
                                    { rotation = { 0, 0, 3 - i } })
    else
      frames[#frames + 1] = shape
    end
  end
  return S.prop(t, "FrameRack", 0, {
    S.part("Rack", S.wood(c.woodDark), rack),
    S.part("Frames", S.metal(c.brass, 0.6), frames),
    S.part("Wrapped", S.paint("#B49A74", 0.2), wrapped),
  })
end

-- A deep white sink on a cupboard, with a swan-neck tap and jars of soaking brushes on its
-- drainer. Parts: "Cupboard", "Basin", "Tap".
function rs.sink(t)
  local c = pal(t)
  local w, h, d = S.size(t, { 4.4, 3.6, 2.2 })
  return S.prop(t, "Sink", 0, {
    S.part("Cupboard", S.wood(c.ultramarine), {
      S.box({ w, h - 0.9, d }, { 0, (h - 0.9) / 2, -d / 2 }, S.bevel.furniture,
            { sharp = { "back" } }) }),
    S.part("Basin", S.ceramic(c.smock), {
      S.box({ w, 0.9, 0.2 }, { 0, h - 0.45, -d + 0.1 }, 0.06),
      S.box({ w, 0.9, 0.2 }, { 0, h - 0.45, -0.1 }, 0.06),
      S.box({ 0.2, 0.9, d }, { -w / 2 + 0.1, h - 0.45, -d / 2 }, 0.06),
      S.box({ 0.2, 0.9, d }, { w / 2 - 0.1, h - 0.45, -d / 2 }, 0.06),
      S.box({ w, 0.15, d }, { 0, h - 0.85, -d / 2 }, 0.04),
    }),
    S.part("Water", S.paint("#7E96A6", 0.9), { S.box({ w - 0.4, 0.02, d - 0.4 },
                                                      { 0, h - 0.5, -d / 2 }, 0) }),
    S.part("Tap", S.metal(c.steel, 0.85), {
      S.tube({ { 0, h, -0.3 }, { 0, h + 1.1, -0.3 }, { 0, h + 1.3, -0.8 }, { 0, h + 0.9, -1.1 } },
             0.08, { smooth = true }),
      S.cylinder(0.14, 0.1, { 0.4, h + 0.3, -0.3 }, 0.02, { rotation = { 90, 0, 0 } }),
    }),
  })
end

-- A roller blind half down over a window: its roller, the cloth and a ring pull, `width` across,
-- the roller at the origin. Parts: "Roller", "Cloth", "Pull".
function rs.blind(t)
  local c = pal(t)
  local w, drop = t.width or 5, t.drop or 3
  return S.prop(t, "Blind", 0, {
    S.part("Roller", S.paint(c.iron, 0.5), {
      S.cylinder(0.16, w + 0.3, { 0, 0, -0.2 }, 0.02, { rotation = { 0, 0, 90 } }) }),
    S.part("Cloth", S.cloth("#DCD6C6"), { S.box({ w, drop, 0.04 }, { 0, -drop / 2, -0.28 }, 0) }),
    S.part("Bar", S.wood(c.wood), { S.box({ w + 0.1, 0.12, 0.1 }, { 0, -drop, -0.28 }, 0.03) }),
    S.part("Pull", S.metal(c.brass, 0.8), {
      S.cylinder(0.02, 0.6, { 0, -drop - 0.3, -0.3 }, 0),
      S.torus(0.12, 0.03, { 0, -drop - 0.7, -0.3 }, { rotation = { 0, 90, 0 } }) }),
  })
end

-- A wall shelf on two brackets, `width` across. Parts: "Board", "Brackets".
function rs.shelf(t)
  local c = pal(t)
  local w, d = t.width or 5, t.depth or 1.4
  return S.prop(t, "Shelf", 0, {
    S.part("Board", S.wood(c.wood), { S.box({ w, 0.16, d }, { 0, 0, -d / 2 }, 0.04) }),
    S.part("Brackets", S.paint(c.iron, 0.5), {
      S.box({ 0.1, 0.8, d * 0.8 }, { -w / 2 + 0.5, -0.45, -d * 0.4 }, 0.02),
      S.box({ 0.1, 0.8, d * 0.8 }, { w / 2 - 0.5, -0.45, -d * 0.4 }, 0.02),
    }),
  })
end

-- A portrait under tissue on a small easel: a lady's shape barely seen through the sheet
-- pinned over it. Parts: "Easel", "Portrait", "Tissue".
function rs.portraitEasel(t)
  local c = pal(t)
  local mid = 5.2
  return S.prop(t, "PortraitEasel", 0, {
    S.part("Easel", S.wood(c.wood), {
      S.box({ 0.22, 7.8, 0.22 }, { -1.2, 3.9, 0.1 }, 0.04, { rotation = { 0, 0, -5 } }),
      S.box({ 0.22, 7.8, 0.22 }, { 1.2, 3.9, 0.1 }, 0.04, { rotation = { 0, 0, 5 } }),
      S.box({ 0.2, 7.2, 0.2 }, { 0, 3.5, 1.2 }, 0.04, { rotation = { 16, 0, 0 } }),
      S.box({ 3.4, 0.24, 0.6 }, { 0, mid - 1.85, -0.2 }, 0.04),
    }),
    S.part("Portrait", S.paint("#4A3A2E", 0.3), {
      S.box({ 2.8, 3.4, 0.1 }, { 0, mid, -0.3 }, 0.02) }),
    S.part("Sitter", S.paint("#8A6A50", 0.3), {
      S.ellipsoid({ 0.45, 0.55, 0.04 }, { 0, mid + 0.5, -0.36 }),
      S.ellipsoid({ 0.9, 0.8, 0.04 }, { 0, mid - 0.9, -0.36 }) }),
    S.part("Tissue", { color = { 0.95, 0.93, 0.89, 0.8 }, blend = 1, smoothness = 0.1 }, {
      S.box({ 2.9, 2.6, 0.02 }, { 0, mid + 0.35, -0.42 }, 0) }),
    S.part("Pins", S.metal(c.brass, 0.8), {
      S.sphere(0.07, { -1.3, mid + 1.6, -0.45 }), S.sphere(0.07, { 1.3, mid + 1.6, -0.45 }) }),
  })
end

-- A plan chest: a wide low chest of shallow drawers, `size` {width, height, depth}. Parts:
-- "Carcass", "Drawers", "Pulls".
function rs.planChest(t)
  local c = pal(t)
  local w, h, d = S.size(t, { 6.4, 3.6, 2.6 })
  local drawers, pulls = {}, {}
  for i = 1, 6 do
    local y = 0.35 + (i - 0.5) * (h - 0.5) / 6
    drawers[#drawers + 1] = S.box({ w - 0.3, (h - 0.5) / 6 - 0.08, 0.08 }, { 0, y, -d - 0.02 },
                                  0.02)
    pulls[#pulls + 1] = S.box({ 0.8, 0.1, 0.1 }, { 0, y, -d - 0.1 }, 0.03)
  end
  return S.prop(t, "PlanChest", 0, {
    S.part("Carcass", S.wood(c.woodDark), {
      S.box({ w, h, d }, { 0, h / 2, -d / 2 }, S.bevel.furniture, { sharp = { "back" } }) }),
    S.part("Drawers", S.wood(c.wood), drawers),
    S.part("Pulls", S.metal(c.brass, 0.8), pulls),
  })
end

-- A drop cloth on the floor, `size` {width, depth}, its folds raised and spattered. Parts:
-- "Cloth", "Folds", "Spatter".
function rs.dropCloth(t)
  local c = pal(t)
  local w, d = S.size(t, { 7, 5 })
  local rand = S.random(t.seed or 9)
  local folds, spatter = {}, {}
  for i = 1, 4 do
    folds[#folds + 1] = S.capsule(0.12, w * rand(0.3, 0.6),
                                  { rand(-w / 4, w / 4), 0.06, -d / 2 + i * d / 5 },
                                  { rotation = { 0, rand(-20, 20), 90 } })
  end
  local colours = { c.vermilion, c.ultramarine, c.chrome, "#5E4830" }
  for k = 1, 4 do
    local list = {}
    for _ = 1, 6 do
      list[#list + 1] = S.cylinder(rand(0.06, 0.22), 0.02,
                                   { rand(-w / 2 + 0.3, w / 2 - 0.3), 0.07,
                                     rand(-d / 2 + 0.3, d / 2 - 0.3) }, 0.01)
    end
    spatter[k] = S.part("Spatter" .. k, S.paint(colours[k], 0.4), list)
  end
  return S.prop(t, "DropCloth", 0, S.append({
    S.part("Cloth", S.cloth("#D9D2C0"), { S.box({ w, 0.05, d }, { 0, 0.03, 0 }, 0.02) }),
    S.part("Folds", S.cloth("#CFC7B4"), folds),
  }, spatter))
end

-- A board of colour swatches pinned to the wall: rows of little painted cards, the test strips
-- of a restorer matching old paint, `size` {width, height}, facing -z. Parts: "Board", "Cards",
-- "Pins".
function rs.swatches(t)
  local c = pal(t)
  local w, h = S.size(t, { 3.6, 2.6 })
  local colours = { c.vermilion, c.chrome, c.ultramarine, "#3E7A5A", "#8A4A2E", "#6A3A7A",
                    c.linseed, "#2A2C30", "#C98A6A", "#5E7A9A", "#9A9A5A", "#B8A890" }
  local children = {
    S.part("Board", S.paint("#C8B89A", 0.2), { S.box({ w, h, 0.08 }, { 0, 0, -0.04 }, 0.02) }),
  }
  local pins = {}
  for i, colour in ipairs(colours) do
    local col, row = (i - 1) % 4, math.floor((i - 1) / 4)
    local x, y = -w / 2 + 0.5 + col * (w - 1) / 3, h / 2 - 0.5 - row * (h - 1) / 2
    children[#children + 1] = S.part("Card" .. i, S.paint(colour, 0.3), {
      S.box({ 0.6, 0.45, 0.02 }, { x, y, -0.1 }, 0, { rotation = { 0, 0, (i % 3 - 1) * 4 } }) })
    pins[#pins + 1] = S.sphere(0.05, { x, y + 0.2, -0.13 })
  end
  children[#children + 1] = S.part("Pins", S.metal(c.brass, 0.8), pins)
  return S.prop(t, "Swatches", 0, children)
end

-- A canvas hung half cleaned: brown varnish over a meadow, with the clean square of a test
-- patch where the true colours show. `size` {width, height}, facing -z. Parts: "Frame",
-- "Varnish", "Clean".
function rs.cleaningCanvas(t)
  local c = pal(t)
  local w, h = S.size(t, { 4.4, 3.2 })
  return S.prop(t, "CleaningCanvas", 0, {
    S.part("Frame", S.wood(c.woodDark), {
      S.extrude(S.ring(S.rectPoints(w + 0.4, h + 0.4), S.rectPoints(w, h), 0.02), 0.2,
                { 0, 0, -0.02 }, 0.04) }),
    S.part("Varnish", S.paint("#6E5430", 0.6), { S.box({ w, h, 0.06 }, { 0, 0, -0.05 }, 0) }),
    S.part("Hills", S.paint("#4E4020", 0.6), {
      S.extrude(S.polygon({ { -w / 2, -h / 2 }, { w / 2, -h / 2 }, { w / 2, -0.1 }, { 0.6, 0.3 },
                            { -0.4, -0.2 }, { -w / 2, 0.2 } }), 0.02, { 0, 0, -0.09 }, 0) }),
    S.part("Clean", S.paint("#8EB4D8", 0.3), {
      S.box({ 1.1, 0.9, 0.02 }, { w / 2 - 1.0, h / 2 - 0.8, -0.1 }, 0) }),
    S.part("CleanMeadow", S.paint("#7AA04A", 0.3), {
      S.box({ 1.1, 0.35, 0.02 }, { w / 2 - 1.0, h / 2 - 1.08, -0.11 }, 0) }),
  })
end

-- A low work table on trestles with a small painting lying face up under restoration, a jar of
-- cotton swabs and a scalpel. `size` {width, height, depth}. Parts: "Top", "Trestles", "Work".
function rs.workTable(t)
  local c = pal(t)
  local w, h, d = S.size(t, { 6, 3.2, 3 })
  local trestles = {}
  for _, x in ipairs({ -w / 2 + 0.8, w / 2 - 0.8 }) do
    trestles[#trestles + 1] = S.box({ 0.2, h - 0.2, 0.2 }, { x, (h - 0.2) / 2, -d / 2 + 0.5 },
                                    0.03, { rotation = { 12, 0, 0 } })
    trestles[#trestles + 1] = S.box({ 0.2, h - 0.2, 0.2 }, { x, (h - 0.2) / 2, d / 2 - 0.5 },
                                    0.03, { rotation = { -12, 0, 0 } })
    trestles[#trestles + 1] = S.box({ 0.24, 0.24, d - 0.6 }, { x, h - 0.32, 0 }, 0.03)
  end
  return S.prop(t, "WorkTable", 0, {
    S.part("Top", S.wood(c.linseed), { S.box({ w, 0.2, d }, { 0, h - 0.1, 0 }, 0.05) }),
    S.part("Trestles", S.wood(c.wood), trestles),
    S.part("PaintingFrame", S.metal(c.brass, 0.7), {
      S.box({ 2.8, 0.14, 2.1 }, { -0.8, h + 0.07, 0 }, 0.04) }),
    S.part("PaintingSky", S.paint("#C9A070", 0.4), {
      S.box({ 2.4, 0.02, 0.9 }, { -0.8, h + 0.15, -0.4 }, 0) }),
    S.part("PaintingSea", S.paint("#35508A", 0.4), {
      S.box({ 2.4, 0.02, 0.8 }, { -0.8, h + 0.15, 0.45 }, 0) }),
    S.part("Swabs", S.cloth(c.smock), {
      S.sphere(0.1, { 1.6, h + 0.9, -0.5 }), S.sphere(0.1, { 1.75, h + 0.85, -0.4 }),
      S.sphere(0.1, { 1.5, h + 0.88, -0.35 }) }),
    S.part("SwabJar", clearGlass(0.35), { S.cylinder(0.3, 0.7, { 1.6, h + 0.35, -0.45 }, 0.02) }),
    S.part("Sticks", S.wood(c.linseed), {
      S.cylinder(0.025, 0.7, { 1.6, h + 0.55, -0.5 }, 0),
      S.cylinder(0.025, 0.7, { 1.75, h + 0.5, -0.4 }, 0, { rotation = { 8, 0, 0 } }) }),
    S.part("Scalpel", S.metal(c.steel, 0.85), {
      S.box({ 0.9, 0.05, 0.08 }, { 1.4, h + 0.03, 0.6 }, 0.01, { rotation = { 0, 20, 0 } }) }),
  })
end

-- A visitor's ticket, her mark stamped on it, lying flat: a cream stub with a torn edge and a
-- printed band. Parts: "Card", "Band", "Mark".
function rs.ticket(t)
  local c = pal(t)
  return S.prop(t, "Ticket", 0, {
    S.part("Card", S.paint(c.cream, 0.3), { S.box({ 1.3, 0.03, 0.7 }, { 0, 0.015, 0 }, 0.01) }),
    S.part("Band", S.paint(c.ultramarine, 0.3), {
      S.box({ 0.22, 0.035, 0.7 }, { -0.45, 0.02, 0 }, 0) }),
    marks.makersMark { position = { 0.2, 0.05, 0 }, size = 0.42, palette = c,
                       rotation = { 90, 0, 0 }, engraved = true, ink = c.vermilion },
  })
end

return rs
