-- The playroom's props: painted wooden and tin toys, soft-edged and bright. A board floor, the
-- door whose lower panel is a shape sorter, a tin crane that turns and lowers its block, a
-- jack-in-the-box, a wooden train on its track, a rocking horse, a dolls' house, a puppet theatre,
-- a toy chest and the smaller toys of a child's room. Bunting and painted blocks, which other
-- rooms share, are the general smalls' (props.bunting, props.blocks).
--
--   local playroom = require "kit.props.playroom"
--   playroom.sorterDoor { wall = "right", along = 4.5 }
--   playroom.toyCrane { position = { 0.3, 2.2, -10.55 }, turn = 180, jib = 3.6 }
--
-- Every prop takes `palette` (default playroom.palette: the house's playroom colours with the
-- toy paints this family needs) and stands as the kit's props do (kit/shape.lua). The shapes of
-- the sorter (circle, triangle, square) are one outline each, shared by the holes, the pieces
-- seated in them and the pieces carried about (playroom.shapeOutline).
local S = require "kit.shape"
local palettes = require "kit.palettes"
local doors = require "kit.props.doors"

local playroom = {}

playroom.palette = S.with(palettes.playroom, {
  tomato = "#C8604E", butter = "#E2B64E", teal = "#5E8F8A", coral = "#E08E74",
  sky = "#BFDCE6", navy = "#34506A", blue = "#4E7FB0", red = "#C4493E", yellow = "#EBC547",
  green = "#6FA068", tin = "#C4483C", tinDark = "#8E2F2A", dapple = "#C9CBC8",
  dappleDark = "#8F9493", plush = "#B7834F", plushDark = "#8C5F36", hole = "#2A2420",
})

local function pal(t)
  return t.palette or playroom.palette
end

local function free(t, name, children, components)
  return S.prop({ name = t.name, position = t.position or { 0, 0, 0 }, rotation = t.rotation,
                  turn = t.turn, scale = t.scale, active = t.active, children = t.children,
                  components = t.components }, name, 0, children, components)
end

-- ---- the sorter's shapes ---------------------------------------------------------------------

-- The outline points of a sorter shape `size` across, centred on the origin, counter-clockwise:
-- "circle", "triangle" (pointing up, its middle at the centre of its height) or "square".
function playroom.shapePoints(kind, size)
  local r = size / 2
  if kind == "circle" then
    local points = {}
    for i = 0, 31 do
      local a = 2 * math.pi * i / 32
      points[#points + 1] = { r * math.cos(a), r * math.sin(a) }
    end
    return points
  elseif kind == "triangle" then
    local h = size * 0.9
    return { { -r, -h / 2 }, { r, -h / 2 }, { 0, h / 2 } }
  end
  return S.rectPoints(size * 0.9, size * 0.9)
end

-- The outline of one piece: a polygon with rounded corners, the circle with its middle hole.
function playroom.shapeOutline(kind, size)
  local holes = nil
  if kind == "circle" then holes = { playroom.shapePoints("circle", size * 0.3) } end
  return S.polygon(playroom.shapePoints(kind, size), kind == "circle" and 0 or size * 0.09, holes)
end

playroom.shapeColors = { circle = "red", triangle = "yellow", square = "blue" }

-- One painted wooden piece, its face toward -z: kind, size (default 1.1), depth (0.38), color.
-- Parts: "Piece" (and a lighter "Edge" round its face).
function playroom.piece(t)
  t = t or {}
  local c = pal(t)
  local kind, size = t.kind or "circle", t.size or 1.1
  local depth = t.depth or 0.38
  local color = t.color or c[playroom.shapeColors[kind]]
  return free(t, t.kind and (kind:sub(1, 1):upper() .. kind:sub(2)) or "Piece", {
    S.part("Piece", S.paint(color, 0.45), {
      S.extrude(playroom.shapeOutline(kind, size), depth, { 0, 0, 0 }, 0.08) }),
  })
end

-- ---- the shell --------------------------------------------------------------------------------

-- Honey boards running into the room, their seams and nail heads, on the plinth every room has.
function playroom.floor(t)
  t = t or {}
  local c = pal(t)
  local walls = require "kit.props.walls"
  local boards, seams = {}, {}
  local rand = S.random(t.seed or 3)
  local w = 2
  for i = 0, 11 do
    local x = -12 + w * (i + 0.5)
    -- Boards of two lengths, butted at a staggered joint.
    local joint = -12 + 24 * rand(0.25, 0.75)
    seams[#seams + 1] = S.box({ 0.05, 0.02, 24 }, { x - w / 2, 0.005, 0 }, 0.01)
    seams[#seams + 1] = S.box({ w, 0.02, 0.05 }, { x, 0.005, joint }, 0.01)
    boards[#boards + 1] = S.box({ w - 0.04, 0.8, 24.6 }, { x, -0.4, 0.3 }, 0.05,
                                { subdivide = 0.55 })
  end
  return S.node(t.name or "Floor", { children = {
    S.part("Boards", S.wood(t.color or c.floor), boards),
    S.part("Seams", S.paint(c.floorSeam, 0.2), seams),
    walls.plinth({ palette = c, top = -0.8 }),
  } })
end

-- ---- the exit --------------------------------------------------------------------------------

-- The playroom door: a cream leaf with a teal and a coral panel, and in its lower part a
-- butter-yellow shape sorter with a circle, a triangle and a square hole, each outlined in a
-- teal groove. size {width, height} (default {6, 12.2}); hinge on the right as seen from the
-- room. Parts: "Frame", "Hinges", "Doorway" (the dark landing, its "Stairs" lit), "Leaf" (turns
-- about its local y, -angle swings it into the room) and on the leaf "Latch" (lifts about its
-- local z), "Sorter" with "Circle", "Triangle" and "Square" (the seated pieces, hidden) and the
-- holes' middles "CircleAt", "TriangleAt", "SquareAt"; "Bell" on its bracket over the frame
-- (sways about its local z).
playroom.sorterHoles = { { "square", -1.25 }, { "circle", 0 }, { "triangle", 1.25 } }
playroom.sorterHeight = 2.55
playroom.sorterFace = 0.55 + 0.5  -- how far the sorter's face stands out of the wall

function playroom.sorterDoor(t)
  t = t or {}
  local c = pal(t)
  local width, height = S.size(t, { 6, 12.2 })
  local frame = 0.6
  local leafW, leafH, leafD = width - 2 * frame + 0.1, height - frame + 0.05, 0.3
  local hx = leafW / 2
  local paint = S.paint(c.cream, 0.35)
  -- The leaf in its own frame: x from -leafW (the latch side) to 0 (the hinge), back at z = 0.
  local mid = -leafW / 2
  local leafShapes = {
    S.box({ leafW, leafH, leafD }, { mid, leafH / 2, leafD / 2 }, S.bevel.trim),
  }
  local fieldW = (leafW - 1.5) / 2
  local teal, coral = {}, {}
  for i, x in ipairs({ mid - fieldW / 2 - 0.25, mid + fieldW / 2 + 0.25 }) do
    local list = i == 1 and teal or coral
    list[#list + 1] = S.panel({ fieldW, 4.8, 0.14 }, { x, 8.6, -0.05 },
                              { columns = 1, rows = 1, margin = 0.32, relief = 0.06,
                                fieldBevel = 0.12, moulding = 0.06 })
    local other = i == 1 and coral or teal
    other[#other + 1] = S.panel({ fieldW, 1.6, 0.12 }, { x, 5.15, -0.05 },
                                { columns = 1, rows = 1, margin = 0.22, relief = 0.05,
                                  fieldBevel = 0.08, moulding = 0.05 })
  end
  -- The sorter: a butter box set into the lower panel, a rim round it.
  local sy = playroom.sorterHeight
  local sw, sh, sd = leafW - 0.7, 3.1, 0.55
  local face = -sd
  local box = {
    S.box({ sw, sh, sd }, { mid, sy, -sd / 2 + 0.02 }, 0.16),
  }
  local rim = {
    S.extrude(S.ring(S.rectPoints(sw + 0.3, sh + 0.3), S.rectPoints(sw - 0.1, sh - 0.1), 0.12),
              0.12, { mid, sy, -0.06 }, 0.05),
  }
  local holes, grooves, marks = {}, {}, {}
  local sorterChildren = {}
  for _, h in ipairs(playroom.sorterHoles) do
    local kind, at = h[1], mid + h[2]
    local size = 1.0
    holes[#holes + 1] = S.extrude(S.polygon(playroom.shapePoints(kind, size * 1.02),
                                            kind == "circle" and 0 or 0.08),
                                  0.04, { at, sy, face - 0.005 }, 0)
    grooves[#grooves + 1] = S.extrude(
      S.ring(playroom.shapePoints(kind, size * 1.32), playroom.shapePoints(kind, size * 1.1),
             kind == "circle" and 0 or 0.08), 0.06, { at, sy, face - 0.02 }, 0.02)
    sorterChildren[#sorterChildren + 1] = playroom.piece {
      palette = c, kind = kind, size = size * 0.98, depth = 0.3, active = false,
      position = { at, sy, face - 0.3 },
    }
    sorterChildren[#sorterChildren + 1] = { name = kind:sub(1, 1):upper() .. kind:sub(2) .. "At",
                                            position = { at, sy, face - 0.3 } }
  end
  -- Painted dots round the box, as on a toy.
  for i = 0, 6 do
    local x = mid - sw / 2 + 0.45 + i * (sw - 0.9) / 6
    marks[#marks + 1] = S.cylinder(0.08, 0.04, { x, sy + sh / 2 - 0.28, face - 0.01 }, 0,
                                   { rotation = { 90, 0, 0 }, segments = 10 })
    marks[#marks + 1] = S.cylinder(0.08, 0.04, { x, sy - sh / 2 + 0.28, face - 0.01 }, 0,
                                   { rotation = { 90, 0, 0 }, segments = 10 })
  end
  local sorter = S.node("Sorter", { children = S.append({
    S.part("Box", S.paint(c.butter, 0.45), box),
    S.part("Rim", S.paint(c.tomato, 0.4), rim),
    S.part("Holes", S.paint(c.hole, 0.1), holes),
    S.part("Grooves", S.paint(c.teal, 0.4), grooves),
    S.part("Dots", S.paint(c.cream, 0.3), marks),
  }, sorterChildren) })
  local latch = S.part("Latch", S.metal(c.brass), {
    S.box({ 1.1, 0.16, 0.12 }, { 0.45, 0, -0.1 }, 0.04),
    S.sphere(0.14, { 1.0, 0, -0.14 }),
    S.cylinder(0.12, 0.12, { 0, 0, -0.06 }, 0.03, { rotation = { 90, 0, 0 } }),
  }, { position = { -leafW + 0.35, 6.6, -0.02 } })
  local knob = S.part("Knob", S.metal(c.brass), {
    S.cylinder(0.22, 0.1, { -leafW + 0.55, 5.9, -0.05 }, 0.03, { rotation = { 90, 0, 0 } }),
    S.lathe({ { 0, 0 }, { 0.1, 0 }, { 0.08, 0.18 }, { 0.3, 0.34 }, { 0.24, 0.48 }, { 0, 0.5 } },
            { -leafW + 0.55, 5.9, -0.08 }, 0.04, { rotation = { -90, 0, 0 } }),
  })
  local leaf = {
    name = "Leaf",
    position = { hx, 0.02, -0.5 },
    children = {
      S.part("Panel", paint, leafShapes),
      S.part("Teal", S.paint(c.teal, 0.35), teal),
      S.part("Coral", S.paint(c.coral, 0.35), coral),
      knob, latch, sorter,
    },
  }
  -- A catch on the frame for the latch to drop into.
  local catch = S.part("Catch", S.metal(c.brass), {
    S.box({ 0.3, 0.5, 0.2 }, { -leafW / 2 - 0.2, 6.6, -0.62 }, 0.04) })
  local hinges = {}
  for _, y in ipairs({ 1.6, leafH / 2, leafH - 1.6 }) do
    hinges[#hinges + 1] = S.cylinder(0.13, 1.0, { hx, y, -0.52 }, 0.05)
    hinges[#hinges + 1] = S.sphere(0.12, { hx, y + 0.56, -0.52 })
  end
  -- The landing behind: dark, with the lit edges of stairs going up to the right.
  local stairs = {}
  for i = 0, 6 do
    stairs[#stairs + 1] = S.box({ 1.1, 0.1, 0.05 }, { -2.0 + i * 0.7, 0.8 + i * 1.1, -0.3 }, 0.02)
  end
  local bell = S.node("Bell", { position = { width / 2 - 0.4, height + 0.75, -0.5 }, children = {
    S.part("Bracket", S.metal(c.brass, 0.6), {
      S.tube({ { 0, 0.4, 0.5 }, { 0, 0.4, 0 }, { 0, 0.15, 0 } }, 0.05, { smooth = true }) }),
    S.part("Cup", S.metal(c.brass, 0.8), {
      S.lathe({ { 0, -0.35 }, { 0.32, -0.35 }, { 0.3, -0.25 }, { 0.2, 0.05 }, { 0.1, 0.15 },
                { 0, 0.16 } }, { 0, 0, 0 }, 0.03) }),
  } })
  local children = {
    S.part("Frame", S.paint(c.trim, 0.35), doors.frameShapes(width, height, frame, 0.72)),
    S.part("Hinges", S.metal(c.brass), hinges),
    catch,
    {
      name = "Doorway",
      children = {
        S.part("Dark", S.paint("#1C1612", 0.1), {
          S.box({ leafW + 0.1, leafH, 0.3 }, { 0, leafH / 2, -0.14 }, 0.03,
                { sharp = { "back" } }) }),
        S.part("Stairs", S.glow("#E8C58C", { 0.5, 0.36, 0.2 }), stairs),
      },
    },
    leaf,
    bell,
  }
  return S.prop(t, "Door", 0, children, nil, 0)
end

-- ---- the crane --------------------------------------------------------------------------------

-- A red tin crane on a turntable: a cab with a winding handle, a lattice tower and a jib
-- `jib` long (default 3.6) pointing to -z at `jibHeight` (default 4), a counterweight behind, and
-- a hook on a cable `cable` long (default 1.8) holding a blue square block. Parts: "Base"; "Top"
-- (turns about its local y on the turntable: -90 swings the jib to +x), in it "Cab", "Tower",
-- "Jib", "Handle" (turns about its local x) and "Hook" (lowered along its local -y by up to
-- `drop`, default 0.8, its cable paying out with it) holding "Block".
function playroom.toyCrane(t)
  t = t or {}
  local c = pal(t)
  local L, J = t.jib or 3.6, t.jibHeight or 4
  local cable, drop = t.cable or 1.8, t.drop or 0.8
  local tin, tinDark = S.paint(c.tin, 0.55), S.paint(c.tinDark, 0.5)
  local base = S.part("Base", S.paint(c.navy, 0.5), {
    S.cylinder(1.05, 0.28, { 0, 0.14, 0 }, 0.08),
    S.cylinder(0.85, 0.16, { 0, 0.36, 0 }, 0.05),
  })
  local rivets = {}
  for i = 0, 11 do
    local a = 2 * math.pi * i / 12
    rivets[#rivets + 1] = S.sphere(0.06, { 0.95 * math.cos(a), 0.29, 0.95 * math.sin(a) })
  end
  local cab = {
    S.box({ 1.5, 1.25, 1.5 }, { 0, 0.44 + 0.62, 0.1 }, 0.14),
    -- The cab's roof, a little wider, and its chimney.
    S.box({ 1.7, 0.16, 1.7 }, { 0, 1.78, 0.1 }, 0.07),
  }
  local windows = {
    S.box({ 0.7, 0.5, 0.04 }, { 0, 1.2, -0.66 }, 0.08),
    S.box({ 0.04, 0.5, 0.6 }, { -0.76, 1.2, 0.1 }, 0.06),
    S.box({ 0.04, 0.5, 0.6 }, { 0.76, 1.2, 0.1 }, 0.06),
  }
  -- The lattice tower from the cab's roof up to the jib.
  local tower = {}
  local tw, top = 0.5, J
  for _, x in ipairs({ -tw / 2, tw / 2 }) do
    for _, z in ipairs({ -tw / 2, tw / 2 }) do
      tower[#tower + 1] = S.tube({ { x, 1.8, z + 0.1 }, { x, top, z + 0.1 } }, 0.05)
    end
  end
  local n = 4
  for i = 0, n - 1 do
    local y0 = 1.8 + (top - 1.8) * i / n
    local y1 = 1.8 + (top - 1.8) * (i + 1) / n
    local s = (i % 2 == 0) and 1 or -1
    tower[#tower + 1] = S.tube({ { -tw / 2 * s, y0, -tw / 2 + 0.1 }, { tw / 2 * s, y1,
                                                                          -tw / 2 + 0.1 } }, 0.03)
    tower[#tower + 1] = S.tube({ { -tw / 2, y0, tw / 2 * s + 0.1 }, { -tw / 2, y1,
                                                                       -tw / 2 * s + 0.1 } }, 0.03)
    tower[#tower + 1] = S.tube({ { tw / 2, y0, -tw / 2 * s + 0.1 }, { tw / 2, y1,
                                                                       tw / 2 * s + 0.1 } }, 0.03)
  end
  -- The jib: two booms to the tip with zigzag struts, and the counter-jib behind with its weight.
  local jib = {
    S.tube({ { -0.2, top, 0.1 }, { -0.12, top, -L } }, 0.06),
    S.tube({ { 0.2, top, 0.1 }, { 0.12, top, -L } }, 0.06),
    S.tube({ { 0, top + 0.55, 0.1 }, { 0, top + 0.1, -L } }, 0.05),
    S.tube({ { 0, top + 0.55, 0.1 }, { 0, top + 0.3, 1.4 } }, 0.04),
    S.box({ 0.6, 0.12, 1.7 }, { 0, top, 0.9 }, 0.05),
    S.cylinder(0.2, 0.32, { 0, top - 0.04, -L }, 0.05, { rotation = { 0, 0, 90 } }),
  }
  local steps = 7
  for i = 0, steps - 1 do
    local z0 = 0.1 - (L + 0.1) * i / steps
    local z1 = 0.1 - (L + 0.1) * (i + 1) / steps
    local rise = 0.5 * (1 - (i + 0.5) / steps) + 0.05
    jib[#jib + 1] = S.tube({ { -0.18, top, z0 }, { 0, top + rise, (z0 + z1) / 2 },
                             { 0.18, top, z1 } }, 0.025)
  end
  local weight = S.part("Weight", S.paint(c.butter, 0.5), {
    S.box({ 0.9, 0.7, 0.7 }, { 0, top - 0.1, 1.45 }, 0.14),
  })
  local handle = S.node("Handle", { position = { 0.8, 1.1, 0.3 }, children = {
    S.part("Arm", S.metal(c.iron, 0.6), {
      S.cylinder(0.1, 0.2, { 0.1, 0, 0 }, 0.03, { rotation = { 0, 0, 90 } }),
      S.box({ 0.1, 0.8, 0.14 }, { 0.22, -0.3, 0 }, 0.04),
    }),
    S.part("Grip", S.paint(c.cream, 0.5), {
      S.capsule(0.1, 0.45, { 0.45, -0.65, 0 }, { rotation = { 0, 0, 90 } }) }),
  } })
  -- The hook, its cable hanging from the jib's tip; the part of the cable that pays out runs
  -- inside the fixed one until the hook goes down.
  local hookTop = top - 0.2 - cable
  local hook = S.node("Hook", { position = { 0, hookTop, -L }, children = {
    S.part("Cable", S.paint(c.ink, 0.3), {
      S.cylinder(0.026, drop + 0.1, { 0, (drop + 0.1) / 2, 0 }, 0) }),
    S.part("Hook", S.metal(c.iron, 0.7), {
      S.box({ 0.34, 0.28, 0.2 }, { 0, -0.1, 0 }, 0.06),
      S.tube({ { 0, -0.22, 0 }, { 0, -0.4, 0 }, { 0.12, -0.5, 0 }, { 0.18, -0.4, 0 } }, 0.04,
             { smooth = true }),
    }),
    S.part("Block", S.paint(c.blue, 0.45), {
      S.extrude(playroom.shapeOutline("square", 1.0), 0.8, { 0, -0.95, 0 }, 0.08) }),
    S.part("Strap", S.paint(c.ink, 0.3), {
      S.torus(0.2, 0.03, { 0, -0.48, 0 }, { rotation = { 0, 0, 90 } }) }),
  } })
  local topNode = S.node("Top", { rotation = { 0, t.swing or 0, 0 }, children = {
    S.part("Cab", tin, cab),
    S.part("Windows", S.paint(c.sky, 0.6), windows),
    S.part("Tower", tinDark, tower),
    S.part("Jib", tin, jib),
    S.part("Fixed", S.paint(c.ink, 0.3), {
      S.cylinder(0.03, cable, { 0, top - 0.2 - cable / 2, -L }, 0) }),
    weight,
    handle,
    hook,
  } })
  return S.prop(t, "Crane", 0, {
    base,
    S.part("Rivets", S.metal(c.brass, 0.6), rivets),
    topNode,
  })
end

-- ---- the jack-in-the-box ----------------------------------------------------------------------

-- A painted cube (size, default 2.3) with a crank on its right side and a hinged lid; Jack on his
-- coil inside, holding a yellow triangle. Parts: "Box", "Lid" (its hinge along the back top
-- edge: +angle about its local x lifts its front), "Crank" (turns about its local x), "Jack"
-- (raised along its local y by `spring`, default 2.2, to stand out of the box; sways about its
-- local z) with "Hands" at the height the triangle is held (`held`: objects put in them).
function playroom.jackInTheBox(t)
  t = t or {}
  local c = pal(t)
  local s = t.size or 2.3
  local box = { S.box({ s, s, s }, { 0, s / 2, 0 }, 0.14) }
  local trim, paintings = {}, {}
  -- Red edges round each face, a star on the front and a diamond on the side.
  for _, y in ipairs({ 0.1, s - 0.1 }) do
    trim[#trim + 1] = S.box({ s + 0.08, 0.16, s + 0.08 }, { 0, y, 0 }, 0.06)
  end
  paintings[#paintings + 1] = S.extrude(S.star(5, s * 0.3, s * 0.13, 0.03), 0.04,
                                        { 0, s / 2, -s / 2 - 0.02 }, 0)
  paintings[#paintings + 1] = S.extrude(S.polygon({ { 0, 0.45 }, { 0.32, 0 }, { 0, -0.45 },
                                                    { -0.32, 0 } }, 0.04),
                                        0.04, { 0, s / 2, 0 }, 0,
                                        { rotation = { 0, 90, 0 },
                                          position = { s / 2 + 0.02, s / 2, 0 } })
  local lid = S.node("Lid", { position = { 0, s, s / 2 }, children = {
    S.part("Board", S.paint(c.tomato, 0.45), {
      S.box({ s + 0.16, 0.2, s + 0.16 }, { 0, 0.1, -s / 2 }, 0.08) }),
    S.part("Knob", S.paint(c.butter, 0.5), { S.sphere(0.14, { 0, 0.26, -s / 2 }) }),
  } })
  local crank = S.node("Crank", { position = { s / 2 + 0.08, s * 0.55, 0 }, children = {
    S.part("Arm", S.metal(c.brass, 0.7), {
      S.cylinder(0.12, 0.2, { 0.1, 0, 0 }, 0.04, { rotation = { 0, 0, 90 } }),
      S.box({ 0.1, 0.12, 0.8 }, { 0.22, 0, 0.32 }, 0.04),
    }),
    S.part("Grip", S.paint(c.tomato, 0.5), {
      S.capsule(0.1, 0.42, { 0.42, 0, 0.68 }, { rotation = { 0, 0, 90 } }) }),
  } })
  -- Jack: a spring, a ruff, a round face with a red nose, a two-pointed cap with bells, arms up
  -- before him. He stands inside the box, his cap just under the lid.
  local coil = {}
  local turns, coilH = 6, t.spring or 2.2
  for i = 0, turns * 8 do
    local a = 2 * math.pi * i / 8
    coil[#coil + 1] = { 0.38 * math.cos(a), 0.2 + coilH * i / (turns * 8), 0.38 * math.sin(a) }
  end
  local base = -coilH + 0.1
  local jack = S.node("Jack", { position = { 0, base, 0 }, children = {
    S.part("Coil", S.metal(c.iron, 0.6), { S.tube(coil, 0.05, { smooth = true }) }),
    S.part("Body", S.paint(c.teal, 0.45), {
      S.lathe({ { 0, 0 }, { 0.45, 0 }, { 0.52, 0.35 }, { 0.3, 0.65 }, { 0, 0.7 } },
              { 0, coilH + 0.1, 0 }, 0.04) }),
    S.part("Ruff", S.paint(c.cream, 0.3), {
      S.torus(0.38, 0.14, { 0, coilH + 0.8, 0 }) }),
    S.part("Face", S.paint("#F3D6B8", 0.4), { S.sphere(0.5, { 0, coilH + 1.3, 0 }) }),
    S.part("Nose", S.paint(c.red, 0.5), { S.sphere(0.12, { 0, coilH + 1.25, -0.5 }) }),
    S.part("Eyes", S.paint(c.ink, 0.3), {
      S.sphere(0.06, { -0.17, coilH + 1.45, -0.45 }), S.sphere(0.06, { 0.17, coilH + 1.45, -0.45 }),
      S.tube({ { -0.2, coilH + 1.1, -0.44 }, { 0, coilH + 1.02, -0.49 },
               { 0.2, coilH + 1.1, -0.44 } }, 0.03, { smooth = true }),
    }),
    S.part("Cap", S.paint(c.tomato, 0.45), {
      S.tube({ { -0.45, coilH + 1.5, 0 }, { -0.7, coilH + 1.9, 0 }, { -0.9, coilH + 1.75, 0 } },
             0.16, { smooth = true }),
      S.tube({ { 0.45, coilH + 1.5, 0 }, { 0.7, coilH + 1.9, 0 }, { 0.9, coilH + 1.75, 0 } },
             0.16, { smooth = true }),
      S.ellipsoid({ 0.52, 0.28, 0.5 }, { 0, coilH + 1.62, 0 }),
    }),
    S.part("Bells", S.metal(c.brass, 0.8), {
      S.sphere(0.13, { -0.95, coilH + 1.65, 0 }), S.sphere(0.13, { 0.95, coilH + 1.65, 0 }) }),
    S.part("Arms", S.paint(c.teal, 0.45), {
      S.tube({ { -0.42, coilH + 0.55, 0 }, { -0.55, coilH + 0.55, -0.4 },
               { -0.3, coilH + 0.6, -0.7 } }, 0.11, { smooth = true }),
      S.tube({ { 0.42, coilH + 0.55, 0 }, { 0.55, coilH + 0.55, -0.4 },
               { 0.3, coilH + 0.6, -0.7 } }, 0.11, { smooth = true }),
    }),
    S.part("Mitts", S.paint(c.cream, 0.4), {
      S.sphere(0.14, { -0.28, coilH + 0.62, -0.74 }),
      S.sphere(0.14, { 0.28, coilH + 0.62, -0.74 }),
    }),
    { name = "Hands", position = { 0, coilH + 0.62, -0.8 }, children = t.held },
  } })
  return free(t, "JackInTheBox", {
    S.part("Box", S.paint(c.teal, 0.45), box),
    S.part("Edges", S.paint(c.butter, 0.45), trim),
    S.part("Painted", S.paint(c.cream, 0.4), paintings),
    lid, crank, jack,
  })
end

-- ---- the train --------------------------------------------------------------------------------

local function wheels(list, xs, z, r, y)
  for _, x in ipairs(xs) do
    for _, side in ipairs({ -1, 1 }) do
      list[#list + 1] = S.cylinder(r, 0.16, { x, y or r, side * z }, 0.05,
                                   { rotation = { 90, 0, 0 } })
    end
  end
end

-- A wooden engine and two wagons along local x (the engine at +x), on the floor: the engine's
-- boiler, cab and funnel, wagons with low sides; the last wagon holds `load` (a list of objects
-- in its frame, its bed at y = 0). Parts: "Engine", "Wagon1", "Wagon2" (its "Load"), "Wheels".
function playroom.woodenTrain(t)
  t = t or {}
  local c = pal(t)
  local wheelShapes, hubs = {}, {}
  local engine = {
    S.box({ 2.6, 0.35, 1.3 }, { 1.3, 0.55, 0 }, 0.1),
    S.cylinder(0.55, 1.6, { 1.7, 1.25, 0 }, 0.12, { rotation = { 0, 0, 90 } }),
    S.box({ 1.0, 1.5, 1.3 }, { 0.45, 1.45, 0 }, 0.12),
  }
  local engineTrim = {
    S.box({ 1.25, 0.16, 1.45 }, { 0.45, 2.25, 0 }, 0.07),
    S.lathe({ { 0, 0 }, { 0.2, 0 }, { 0.2, 0.4 }, { 0.32, 0.6 }, { 0, 0.62 } },
            { 2.2, 1.7, 0 }, 0.04),
    S.sphere(0.22, { 1.5, 1.85, 0 }),
  }
  wheels(wheelShapes, { 0.5, 1.4, 2.2 }, 0.65, 0.36)
  local wagon = {
    S.box({ 2.0, 0.3, 1.3 }, { 0, 0.5, 0 }, 0.1),
    S.box({ 2.0, 0.55, 0.12 }, { 0, 0.9, -0.59 }, 0.05),
    S.box({ 2.0, 0.55, 0.12 }, { 0, 0.9, 0.59 }, 0.05),
    S.box({ 0.12, 0.55, 1.3 }, { -0.94, 0.9, 0 }, 0.05),
    S.box({ 0.12, 0.55, 1.3 }, { 0.94, 0.9, 0 }, 0.05),
  }
  local wagon1 = S.node("Wagon1", { position = { -1.6, 0, 0 }, children = {
    S.part("Body", S.paint(c.butter, 0.45), wagon),
    -- A load of little barrels.
    S.part("Barrels", S.wood(c.wood), {
      S.cylinder(0.28, 0.6, { -0.45, 0.95, 0 }, 0.08),
      S.cylinder(0.28, 0.6, { 0.25, 0.95, -0.1 }, 0.08),
    }),
  } })
  local w2 = { position = { -3.9, 0, 0 } }
  local wagon2 = S.node("Wagon2", { position = w2.position, children = {
    S.part("Body", S.paint(c.teal, 0.45), wagon),
    S.node("Load", { position = { 0, 0.65, 0 }, children = t.load }),
  } })
  wheels(wheelShapes, { -2.1, -1.1, -4.4, -3.4 }, 0.65, 0.3)
  for _, w in ipairs(wheelShapes) do
    hubs[#hubs + 1] = S.cylinder(0.1, 0.2, w.position, 0.03, { rotation = { 90, 0, 0 } })
  end
  local couplings = {
    S.box({ 0.6, 0.1, 0.14 }, { -0.3, 0.55, 0 }, 0.03),
    S.box({ 0.5, 0.1, 0.14 }, { -2.75, 0.55, 0 }, 0.03),
  }
  return free(t, "Train", {
    S.part("Engine", S.paint(c.red, 0.45), engine),
    S.part("EngineTrim", S.paint(c.navy, 0.45), engineTrim),
    wagon1, wagon2,
    S.part("Wheels", S.paint(c.ink, 0.4), wheelShapes),
    S.part("Hubs", S.paint(c.butter, 0.5), hubs),
    S.part("Couplings", S.metal(c.iron, 0.6), couplings),
  })
end

-- A loop of wooden track on the floor: two straights `length` long (default 9) joined by half
-- circles of radius `radius` (default 2.6), along local x; the rails' grooves painted darker.
function playroom.track(t)
  t = t or {}
  local c = pal(t)
  local len, r = t.length or 9, t.radius or 2.6
  local path = {}
  local n = 14
  for i = 0, n do
    local a = math.pi * i / n - math.pi / 2
    path[#path + 1] = { len / 2 + r * math.cos(a), r * math.sin(a) }
  end
  for i = 0, n do
    local a = math.pi * i / n + math.pi / 2
    path[#path + 1] = { -len / 2 + r * math.cos(a), r * math.sin(a) }
  end
  path[#path + 1] = path[1]
  local function loop(radiusOut, y)
    local points = {}
    for i, p in ipairs(path) do
      local q = path[i + 1] or path[2]
      local o = path[i - 1] or path[#path - 1]
      local dx, dz = q[1] - o[1], q[2] - o[2]
      local l = math.sqrt(dx * dx + dz * dz)
      local k = radiusOut / r
      local nx, nz = -dz / l, dx / l
      points[#points + 1] = { p[1] + nx * (radiusOut - r) * (k > 0 and 1 or 1), y,
                              p[2] + nz * (radiusOut - r) }
    end
    return points
  end
  return free(t, "Track", {
    S.part("Bed", S.wood(S.mix(c.floor, "#F2DDB0", 0.35)), {
      S.tube(loop(r, 0.08), 0.55, { scale = { 1, 0.15, 1 } }) }),
    S.part("Grooves", S.paint(c.wood, 0.3), {
      S.tube(loop(r - 0.3, 0.14), 0.06), S.tube(loop(r + 0.3, 0.14), 0.06) }),
  })
end

-- ---- the rocking horse ------------------------------------------------------------------------

-- A dapple-grey horse on red rockers, along local x (its head at -x), 5 long and about 5 high:
-- a red saddle and bridle, a dark mane and tail. Parts: "Horse" (rocks about its local z at the
-- rockers' foot) with "Body", "Dapples", "Mane", "Saddle", "Rockers".
function playroom.rockingHorse(t)
  t = t or {}
  local c = pal(t)
  local rockers = {}
  for _, z in ipairs({ -0.75, 0.75 }) do
    local pts = {}
    for i = 0, 16 do
      local a = math.rad(-32 + 64 * i / 16)
      pts[#pts + 1] = { 7 * math.sin(a), 7 - 7 * math.cos(a) + 0.15, z }
    end
    rockers[#rockers + 1] = S.tube(pts, 0.17, { smooth = true, scale = { 1, 1, 1 } })
  end
  local stand = {}
  for _, x in ipairs({ -1.2, 1.2 }) do
    stand[#stand + 1] = S.box({ 0.25, 0.25, 1.75 }, { x, 0.35, 0 }, 0.08)
  end
  local body = {
    S.ellipsoid({ 1.55, 0.8, 0.72 }, { 0, 3.1, 0 }),
    -- Neck and head, leaning forward.
    S.capsule(0.42, 1.3, { -1.35, 3.9, 0 }, { rotation = { 0, 0, -35 } }),
    S.ellipsoid({ 0.72, 0.38, 0.36 }, { -1.95, 4.45, 0 }, { rotation = { 0, 0, 28 } }),
    S.ellipsoid({ 0.14, 0.28, 0.12 }, { -1.55, 5.0, -0.18 }),
    S.ellipsoid({ 0.14, 0.28, 0.12 }, { -1.55, 5.0, 0.18 }),
  }
  -- Legs splayed on the rockers' stands.
  for _, leg in ipairs({ { -1.05, -0.4 }, { -1.05, 0.4 }, { 1.05, -0.4 }, { 1.05, 0.4 } }) do
    local sx = leg[1] < 0 and -1 or 1
    body[#body + 1] = S.capsule(0.2, 1.9, { leg[1] + sx * 0.25, 1.55, leg[2] },
                                { rotation = { 0, 0, -sx * 12 } })
  end
  local rand = S.random(t.seed or 5)
  local dapples = {}
  for _ = 1, 18 do
    local a, b = rand(-2.8, 2.8), rand(-0.9, 0.9)
    local x, y = 1.3 * math.cos(a), 3.1 + 0.55 * math.sin(a) * b
    local z = (rand() > 0.5 and -1 or 1) * 0.62 * math.sqrt(math.max(0, 1 - (x / 1.55) ^ 2))
    dapples[#dapples + 1] = S.ellipsoid({ 0.16, 0.13, 0.08 }, { x, y, z })
  end
  local mane = {
    S.tube({ { -0.9, 3.7, 0 }, { -1.35, 4.3, 0 }, { -1.7, 4.8, 0 } }, 0.16, { smooth = true }),
    S.tube({ { 1.45, 3.3, 0 }, { 1.9, 3.1, 0 }, { 2.1, 2.4, 0 }, { 2.0, 1.9, 0 } }, 0.16,
           { smooth = true }),
  }
  local saddle = {
    S.ellipsoid({ 0.7, 0.18, 0.78 }, { 0.1, 3.85, 0 }),
    S.box({ 0.22, 0.9, 1.52 }, { 0.1, 3.3, 0 }, 0.08),
    S.tube({ { -2.25, 4.35, -0.34 }, { -1.7, 4.2, -0.4 }, { -1.0, 3.95, -0.45 } }, 0.045,
           { smooth = true }),
    S.tube({ { -2.25, 4.35, 0.34 }, { -1.7, 4.2, 0.4 }, { -1.0, 3.95, 0.45 } }, 0.045,
           { smooth = true }),
  }
  local eyes = { S.sphere(0.07, { -2.0, 4.6, -0.3 }), S.sphere(0.07, { -2.0, 4.6, 0.3 }) }
  return free(t, "RockingHorse", {
    S.node("Horse", { children = {
      S.part("Rockers", S.paint(c.tomato, 0.45), rockers),
      S.part("Stands", S.wood(c.woodDark), stand),
      S.part("Body", S.paint(c.dapple, 0.4), body),
      S.part("Dapples", S.paint(c.dappleDark, 0.35), dapples),
      S.part("Mane", S.paint("#4A3A33", 0.3), mane),
      S.part("Saddle", S.paint(c.red, 0.5), saddle),
      S.part("Eyes", S.paint(c.ink, 0.6), eyes),
      S.part("Stirrups", S.metal(c.brass), {
        S.torus(0.14, 0.04, { 0.1, 2.75, -0.82 }), S.torus(0.14, 0.04, { 0.1, 2.75, 0.82 }) }),
    } }),
  })
end

-- ---- the dolls' house -------------------------------------------------------------------------

-- A dolls' house on the floor against a wall: size {width, height to the eaves, depth} (default
-- {5, 5.6, 2.6}), a pitched red roof, windows, a front door and a front that swings open on its
-- left edge. Parts: "House", "Roof", "Inside" (two floors of tiny furniture), "Front" (turns
-- about its local y: -angle opens it) and "RoofTop" (a point on the ridge, for a perch).
function playroom.dollsHouse(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 5, 5.6, 2.6 })
  local shell = {
    S.box({ w, 0.2, d }, { 0, 0.1, 0 }, 0.06),
    S.box({ w, h, 0.16 }, { 0, h / 2, d / 2 - 0.08 }, 0.06),
    S.box({ 0.16, h, d }, { -w / 2 + 0.08, h / 2, 0 }, 0.06),
    S.box({ 0.16, h, d }, { w / 2 - 0.08, h / 2, 0 }, 0.06),
    S.box({ w, 0.16, d }, { 0, h / 2, 0 }, 0.05),
    S.box({ w, 0.16, d }, { 0, h, 0 }, 0.05),
    -- The gable over the front.
    S.extrude(S.polygon({ { -w / 2, 0 }, { w / 2, 0 }, { 0, 2.2 } }, 0.08), d - 0.1,
              { 0, h, 0 }, 0.04),
  }
  local roof = {}
  local slope = math.sqrt((w / 2 + 0.35) ^ 2 + 2.4 ^ 2)
  local ang = math.deg(math.atan(2.4, w / 2 + 0.35))
  for _, s in ipairs({ -1, 1 }) do
    roof[#roof + 1] = S.box({ slope, 0.18, d + 0.5 },
                            { s * (w / 4 + 0.05), h + 1.15, 0 }, 0.07,
                            { rotation = { 0, 0, -s * ang } })
  end
  roof[#roof + 1] = S.cylinder(0.14, d + 0.6, { 0, h + 2.35, 0 }, 0.05,
                               { rotation = { 90, 0, 0 } })
  -- The chimney stack.
  local chimney = { S.box({ 0.5, 1.0, 0.5 }, { w / 4 + 0.3, h + 2.0, 0.4 }, 0.06) }
  -- Inside: a tiny table and chairs downstairs, a bed upstairs, wallpaper in stripes.
  local inside = {
    S.box({ 1.0, 0.08, 0.6 }, { -0.6, 0.9, 0.2 }, 0.03),
    S.cylinder(0.06, 0.7, { -0.6, 0.55, 0.2 }, 0),
    S.box({ 0.35, 0.06, 0.35 }, { -1.35, 0.6, 0.2 }, 0.02),
    S.box({ 0.06, 0.5, 0.35 }, { -1.5, 0.85, 0.2 }, 0.02),
    S.box({ 0.35, 0.06, 0.35 }, { 0.15, 0.6, 0.2 }, 0.02),
    S.box({ 0.06, 0.5, 0.35 }, { 0.3, 0.85, 0.2 }, 0.02),
    S.box({ 1.5, 0.35, 0.9 }, { 0.6, h / 2 + 0.35, 0.4 }, 0.08),
    S.box({ 0.1, 0.8, 0.9 }, { -0.2, h / 2 + 0.55, 0.4 }, 0.04),
  }
  local cups = {
    S.cylinder(0.07, 0.08, { -0.8, 0.98, 0.1 }, 0.01),
    S.cylinder(0.07, 0.08, { -0.4, 0.98, 0.3 }, 0.01),
  }
  -- The front: a board with windows, a door and a flower box, on its hinge at the left.
  local fw = w - 0.05
  local front = {
    S.box({ fw, h - 0.05, 0.14 }, { fw / 2, h / 2, 0 }, 0.06),
  }
  local frames, panes, door = {}, {}, {}
  for _, p in ipairs({ { 1.1, h * 0.73 }, { fw - 1.1, h * 0.73 }, { fw - 1.1, h * 0.25 } }) do
    frames[#frames + 1] = S.box({ 1.2, 1.2, 0.06 }, { p[1], p[2], -0.09 }, 0.05)
    panes[#panes + 1] = S.box({ 0.9, 0.9, 0.04 }, { p[1], p[2], -0.12 }, 0.04)
    frames[#frames + 1] = S.box({ 0.08, 0.9, 0.03 }, { p[1], p[2], -0.14 }, 0.01)
    frames[#frames + 1] = S.box({ 0.9, 0.08, 0.03 }, { p[1], p[2], -0.14 }, 0.01)
  end
  door[#door + 1] = S.extrude(S.arch(1.0, 1.7, 0.05), 0.06, { 1.1, 0.95, -0.09 }, 0.03)
  local knob = { S.sphere(0.07, { 1.45, 0.9, -0.16 }) }
  local frontNode = S.node("Front", { position = { -w / 2, 0, -d / 2 - 0.08 }, children = {
    S.part("Board", S.paint(c.cream, 0.4), front),
    S.part("Frames", S.paint(c.trim, 0.4), frames),
    S.part("Panes", S.paint(c.sky, 0.7), panes),
    S.part("Door", S.paint(c.teal, 0.45), door),
    S.part("Knob", S.metal(c.brass), knob),
  } })
  return free(t, "DollsHouse", {
    S.part("House", S.paint(c.coral, 0.4), shell),
    S.part("Roof", S.paint(c.tomato, 0.45), roof),
    S.part("Chimney", S.paint(c.cream, 0.4), chimney),
    S.part("Inside", S.wood(c.wood), inside),
    S.part("Cups", S.paint(c.blue, 0.5), cups),
    frontNode,
    { name = "RoofTop", position = { 0, h + 2.45, 0 } },
  })
end

-- ---- the puppet theatre -----------------------------------------------------------------------

-- A painted booth, size {width, height, depth} (default {5, 7.6, 1.8}), a stage opening with red
-- curtains and a scalloped pelmet, and an owl puppet peeking over the ledge. Parts: "Booth",
-- "Curtains", "Owl" (nods about its local x).
function playroom.puppetTheatre(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 5, 7.6, 1.8 })
  local oy, ow, oh = h * 0.62, w * 0.66, h * 0.34
  local booth = {
    S.box({ w, oy - oh / 2, d }, { 0, (oy - oh / 2) / 2, 0 }, 0.1),
    S.box({ w, h - oy - oh / 2, d }, { 0, h - (h - oy - oh / 2) / 2, 0 }, 0.1),
    S.box({ (w - ow) / 2, oh, d }, { -(w + ow) / 4, oy, 0 }, 0.1),
    S.box({ (w - ow) / 2, oh, d }, { (w + ow) / 4, oy, 0 }, 0.1),
    S.box({ ow, oh, 0.1 }, { 0, oy, d / 2 - 0.05 }, 0.03),
    -- The ledge the puppets play on.
    S.box({ ow + 0.4, 0.22, 0.5 }, { 0, oy - oh / 2, -d / 2 - 0.15 }, 0.08),
  }
  local trim = {
    S.extrude(S.arch(w + 0.3, 1.3, 0.1), 0.2, { 0, h + 0.5, -d / 2 - 0.05 }, 0.06),
  }
  for i = 0, 6 do
    trim[#trim + 1] = S.sphere(0.2, { -ow / 2 + ow * i / 6, oy + oh / 2 - 0.1, -d / 2 - 0.12 })
  end
  local curtains = {}
  for _, s in ipairs({ -1, 1 }) do
    for k = 0, 3 do
      curtains[#curtains + 1] = S.capsule(0.16, oh - 0.3,
                                          { s * (ow / 2 - 0.2 - k * 0.25), oy, -d / 2 + 0.1 })
    end
  end
  curtains[#curtains + 1] = S.box({ ow, 0.5, 0.2 }, { 0, oy + oh / 2 - 0.25, -d / 2 + 0.05 }, 0.1)
  local stars = {}
  for _, p in ipairs({ { -w / 3, oy - oh / 2 - 1.5 }, { 0, oy - oh / 2 - 2.4 },
                       { w / 3, oy - oh / 2 - 1.5 } }) do
    stars[#stars + 1] = S.extrude(S.star(5, 0.45, 0.2, 0.03), 0.04, { p[1], p[2], -d / 2 - 0.02 })
  end
  local owlY = oy - oh / 2 + 0.1
  local owl = S.node("Owl", { position = { ow * 0.15, owlY, -d / 2 + 0.2 }, children = {
    S.part("Body", S.cloth(c.plush), {
      S.ellipsoid({ 0.55, 0.75, 0.45 }, { 0, 0.6, 0 }),
      S.sphere(0.5, { 0, 1.35, 0 }),
      S.ellipsoid({ 0.12, 0.3, 0.1 }, { -0.32, 1.8, 0 }, { rotation = { 0, 0, 20 } }),
      S.ellipsoid({ 0.12, 0.3, 0.1 }, { 0.32, 1.8, 0 }, { rotation = { 0, 0, -20 } }),
    }),
    S.part("Eyes", S.paint(c.cream, 0.4), {
      S.sphere(0.19, { -0.2, 1.42, -0.38 }), S.sphere(0.19, { 0.2, 1.42, -0.38 }) }),
    S.part("Pupils", S.paint(c.ink, 0.6), {
      S.sphere(0.09, { -0.2, 1.42, -0.54 }), S.sphere(0.09, { 0.2, 1.42, -0.54 }) }),
    S.part("Beak", S.paint(c.butter, 0.5), { S.sphere(0.1, { 0, 1.22, -0.48 }) }),
  } })
  return S.prop(t, "PuppetTheatre", d / 2, {
    S.part("Booth", S.paint(c.teal, 0.4), booth),
    S.part("Trim", S.paint(c.butter, 0.45), trim),
    S.part("Curtains", S.cloth(c.red), curtains),
    S.part("Stars", S.paint(c.cream, 0.4), stars),
    owl,
  }, nil, t.offset)
end

-- ---- the toy chest ----------------------------------------------------------------------------

-- A painted toy chest, size {width, height, depth} (default {5.4, 3.2, 2.8}), on a plinth with a
-- drawer in it standing half open (`pull`, default 0.9), a lid with rounded edges and painted
-- stars on the front. Things laid in the drawer go in `inDrawer` (its bed at y = 0). Parts:
-- "Chest", "Lid", "Drawer" and "Stars"; "Top" is a point on the lid's middle.
function playroom.toyChest(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 5.4, 3.2, 2.8 })
  local plinth = 1.0
  local pull = t.pull or 0.9
  local carcass = {
    S.box({ w, h - plinth, d }, { 0, plinth + (h - plinth) / 2, 0 }, 0.14),
    S.box({ w, 0.18, d }, { 0, 0.09, 0 }, 0.06),
    S.box({ 0.2, plinth, d }, { -w / 2 + 0.1, plinth / 2, 0 }, 0.06),
    S.box({ 0.2, plinth, d }, { w / 2 - 0.1, plinth / 2, 0 }, 0.06),
    S.box({ w, plinth, 0.15 }, { 0, plinth / 2, d / 2 - 0.08 }, 0.05),
  }
  local lid = { S.box({ w + 0.25, 0.35, d + 0.2 }, { 0, h + 0.17, 0 }, 0.16) }
  local dw = w - 0.5
  local drawer = S.node("Drawer", { position = { 0, 0.2, -d / 2 - pull }, children = {
    S.part("Box", S.paint(c.butter, 0.45), {
      S.box({ dw, plinth - 0.3, 0.14 }, { 0, (plinth - 0.3) / 2, 0 }, 0.06),
      S.box({ dw, 0.1, d - 0.4 }, { 0, 0.05, (d - 0.4) / 2 }, 0.03),
      S.box({ 0.1, 0.5, d - 0.4 }, { -dw / 2 + 0.05, 0.3, (d - 0.4) / 2 }, 0.03),
      S.box({ 0.1, 0.5, d - 0.4 }, { dw / 2 - 0.05, 0.3, (d - 0.4) / 2 }, 0.03),
    }),
    S.part("Pull", S.metal(c.brass), { S.sphere(0.14, { 0, (plinth - 0.3) / 2, -0.14 }) }),
    S.node("Inside", { position = { 0, 0.1, 0.7 }, children = t.inDrawer }),
  } })
  local stars = {}
  for i, x in ipairs({ -w / 3, 0, w / 3 }) do
    stars[#stars + 1] = S.extrude(S.star(5, i == 2 and 0.55 or 0.4, i == 2 and 0.24 or 0.17, 0.03),
                                  0.04, { x, plinth + (h - plinth) / 2, -d / 2 - 0.02 })
  end
  local band = {
    S.box({ w + 0.06, 0.18, d + 0.06 }, { 0, plinth + 0.1, 0 }, 0.06),
    S.box({ w + 0.06, 0.18, d + 0.06 }, { 0, h - 0.1, 0 }, 0.06),
  }
  return free(t, "ToyChest", {
    S.part("Chest", S.paint(c.tomato, 0.4), carcass),
    S.part("Bands", S.paint(c.cream, 0.4), band),
    S.part("Lid", S.paint(c.teal, 0.45), lid),
    S.part("Stars", S.paint(c.butter, 0.45), stars),
    S.part("Dark", S.paint("#2A201A", 0.1), {
      S.box({ w - 0.4, plinth - 0.2, 0.1 }, { 0, plinth / 2, -d / 2 + 0.3 }, 0.02) }),
    drawer,
    { name = "Top", position = { 0, h + 0.35, 0 } },
  })
end

-- A low painted toy shelf, size {width, height, depth} (default {5, 2.2, 3}), open cubbies in
-- front (`cubbies`, default 3) holding what `fill` lists per cubby (objects in that cubby's
-- frame, its floor at y = 0). Parts: "Shelf", "Top" (a point on its top's middle).
function playroom.toyShelf(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 5, 2.2, 3 })
  local n = t.cubbies or 3
  local board = 0.18
  local carcass = {
    S.box({ w, board, d }, { 0, h - board / 2, 0 }, 0.08),
    S.box({ w, board, d }, { 0, board / 2 + 0.15, 0 }, 0.06),
    S.box({ w, h, 0.12 }, { 0, h / 2, d / 2 - 0.06 }, 0.04),
  }
  local fill = {}
  for i = 0, n do
    local x = -w / 2 + board / 2 + (w - board) * i / n
    carcass[#carcass + 1] = S.box({ board, h, d }, { x, h / 2, 0 }, 0.06)
    if i < n then
      local cx = -w / 2 + (w - board) * (i + 0.5) / n + board / 2
      fill[#fill + 1] = S.node("Cubby" .. (i + 1), { position = { cx, board + 0.15, 0 },
                                                   children = (t.fill or {})[i + 1] })
    end
  end
  local children = {
    S.part("Shelf", S.paint(t.color or c.teal, 0.4), carcass),
    S.part("Edge", S.paint(c.butter, 0.45), {
      S.box({ w + 0.08, 0.1, 0.1 }, { 0, h - 0.05, -d / 2 }, 0.04) }),
    { name = "Top", position = { 0, h, 0 } },
  }
  return S.prop(t, "ToyShelf", d / 2, S.append(children, fill))
end

-- ---- small toys ------------------------------------------------------------------------------

-- A teddy bear sitting, about 2.6 high: plush, a muzzle, button eyes, one ear chewed, a bow.
-- Parts: "Bear" (shakes about its local z).
function playroom.teddy(t)
  t = t or {}
  local c = pal(t)
  local k = t.size or 1
  local function p(x, y, z) return { x * k, y * k, z * k } end
  return free(t, "Teddy", {
    S.node("Bear", { children = {
      S.part("Plush", S.cloth(c.plush), {
        S.ellipsoid({ 0.75 * k, 0.85 * k, 0.65 * k }, p(0, 0.85, 0)),
        S.sphere(0.58 * k, p(0, 2.05, 0)),
        S.sphere(0.22 * k, p(-0.45, 2.55, 0)),
        S.ellipsoid({ 0.2 * k, 0.14 * k, 0.1 * k }, p(0.45, 2.5, 0)),
        S.capsule(0.22 * k, 0.7 * k, p(-0.75, 1.2, -0.1), { rotation = { 0, 0, -40 } }),
        S.capsule(0.22 * k, 0.7 * k, p(0.75, 1.2, -0.1), { rotation = { 0, 0, 40 } }),
        S.capsule(0.26 * k, 0.8 * k, p(-0.4, 0.3, -0.55), { rotation = { 90, 0, 0 } }),
        S.capsule(0.26 * k, 0.8 * k, p(0.4, 0.3, -0.55), { rotation = { 90, 0, 0 } }),
      }),
      S.part("Muzzle", S.cloth("#E3C49A"), {
        S.ellipsoid({ 0.26 * k, 0.2 * k, 0.2 * k }, p(0, 1.92, -0.48)),
        S.ellipsoid({ 0.32 * k, 0.4 * k, 0.1 * k }, p(0, 0.85, -0.6)),
        S.sphere(0.17 * k, p(-0.4, 0.3, -0.98)), S.sphere(0.17 * k, p(0.4, 0.3, -0.98)),
      }),
      S.part("Eyes", S.paint(c.ink, 0.7), {
        S.sphere(0.07 * k, p(-0.2, 2.18, -0.5)), S.sphere(0.07 * k, p(0.2, 2.18, -0.5)),
        S.sphere(0.08 * k, p(0, 1.98, -0.68)),
      }),
      S.part("Bow", S.cloth(t.bow or c.teal), {
        S.ellipsoid({ 0.25 * k, 0.16 * k, 0.1 * k }, p(-0.2, 1.55, -0.5),
                    { rotation = { 0, 0, 20 } }),
        S.ellipsoid({ 0.25 * k, 0.16 * k, 0.1 * k }, p(0.2, 1.55, -0.5),
                    { rotation = { 0, 0, -20 } }),
      }),
    } }),
  })
end

-- A drum on the floor: radius (default 1.1), a red shell with cream zigzag cords, two sticks
-- on top. Parts: "Drum".
function playroom.drum(t)
  t = t or {}
  local c = pal(t)
  local r, h = t.radius or 1.1, t.height or 1.3
  local cords = {}
  local n = 8
  for i = 0, n - 1 do
    local a0, a1 = 2 * math.pi * i / n, 2 * math.pi * (i + 0.5) / n
    cords[#cords + 1] = S.tube({ { (r + 0.03) * math.cos(a0), 0.22, (r + 0.03) * math.sin(a0) },
                                 { (r + 0.03) * math.cos(a1), h - 0.22,
                                   (r + 0.03) * math.sin(a1) } }, 0.03)
  end
  return free(t, "Drum", { S.node("Drum", { children = {
    S.part("Shell", S.paint(c.red, 0.5), { S.cylinder(r, h, { 0, h / 2, 0 }, 0.08) }),
    S.part("Hoops", S.paint(c.butter, 0.5), {
      S.torus(r + 0.02, 0.09, { 0, 0.12, 0 }), S.torus(r + 0.02, 0.09, { 0, h - 0.1, 0 }) }),
    S.part("Skin", S.paint(c.cream, 0.3), { S.cylinder(r - 0.05, 0.04, { 0, h, 0 }, 0.02) }),
    S.part("Cords", S.paint(c.cream, 0.3), cords),
    S.part("Sticks", S.wood(c.wood), {
      S.capsule(0.05, 1.4, { -0.2, h + 0.08, 0 }, { rotation = { 90, 30, 0 } }),
      S.capsule(0.05, 1.4, { 0.25, h + 0.08, 0.1 }, { rotation = { 90, -20, 0 } }),
    }),
  } }) })
end

-- Skittles in a row or a triangle on the floor: count (default 5), spacing, colors. Parts:
-- "Skittle1".."SkittleN" (each wobbles about its local z), "Ball".
function playroom.skittles(t)
  t = t or {}
  local c = pal(t)
  local n = t.count or 5
  local colors = t.colors or { c.cream, c.cream }
  local stripe = { c.tomato, c.teal, c.butter, c.blue, c.green }
  local children = {}
  local spots = t.spots or {}
  for i = 1, n do
    local at = spots[i] or { (i - (n + 1) / 2) * (t.spacing or 0.8), 0, 0 }
    children[#children + 1] = S.node("Skittle" .. i, { position = at, children = {
      S.part("Body", S.paint(colors[(i - 1) % #colors + 1], 0.5), {
        S.lathe({ { 0, 0 }, { 0.24, 0 }, { 0.32, 0.35 }, { 0.26, 0.75 }, { 0.12, 1.0 },
                  { 0.16, 1.2 }, { 0.1, 1.38 }, { 0, 1.4 } }, { 0, 0, 0 }, 0.03) }),
      S.part("Band", S.paint(stripe[(i - 1) % #stripe + 1], 0.5), {
        S.cylinder(0.2, 0.14, { 0, 0.9, 0 }, 0.03),
        S.cylinder(0.3, 0.1, { 0, 0.4, 0 }, 0.03),
      }),
    } })
  end
  return free(t, "Skittles", children)
end

-- A spinning top standing on its point, size (its height, default 1), painted in bands. Parts:
-- "Top" (its origin at the point: it spins about its local y and tips about z).
function playroom.spinningTop(t)
  t = t or {}
  local c = pal(t)
  local k = t.size or 1
  return free(t, "SpinningTop", { S.node("Top", { children = {
    S.part("Body", S.paint(c.teal, 0.5), {
      S.lathe({ { 0, 0 }, { 0.08 * k, 0.05 * k }, { 0.5 * k, 0.45 * k }, { 0.55 * k, 0.6 * k },
                { 0.3 * k, 0.75 * k }, { 0, 0.78 * k } }, { 0, 0, 0 }, 0.03) }),
    S.part("Band", S.paint(c.tomato, 0.5), { S.torus(0.5 * k, 0.06 * k, { 0, 0.52 * k, 0 }) }),
    S.part("Stem", S.wood(c.wood), { S.cylinder(0.07 * k, 0.4 * k, { 0, 0.95 * k, 0 }, 0.02) }),
  } }) })
end

-- A toy sailboat on its stand: size (a scale, default 1: about 2 long), a red hull, a cream
-- sail and a pennant. Parts: "Boat".
function playroom.sailboat(t)
  t = t or {}
  local c = pal(t)
  local k = t.size or 1
  local function p(x, y, z) return { x * k, y * k, z * k } end
  return free(t, "Sailboat", { S.node("Boat", { children = {
    S.part("Stand", S.wood(c.woodDark), {
      S.box({ 1.2 * k, 0.12 * k, 0.5 * k }, p(0, 0.06, 0), 0.04),
      S.box({ 0.1 * k, 0.4 * k, 0.1 * k }, p(-0.3, 0.3, 0), 0.02),
      S.box({ 0.1 * k, 0.4 * k, 0.1 * k }, p(0.3, 0.3, 0), 0.02),
    }),
    S.part("Hull", S.paint(c.red, 0.5), {
      S.extrude(S.polygon({ { -1.0 * k, 0.2 * k }, { 1.1 * k, 0.2 * k }, { 0.7 * k, -0.2 * k },
                            { -0.8 * k, -0.2 * k } }, 0.08 * k), 0.5 * k, p(0, 0.7, 0), 0.06,
                { rotation = { 0, 0, 0 } }) }),
    S.part("Deck", S.wood(c.cream), { S.box({ 2.0 * k, 0.06 * k, 0.42 * k }, p(0.05, 0.92, 0),
                                           0.03) }),
    S.part("Mast", S.wood(c.wood), { S.cylinder(0.05 * k, 2.0 * k, p(0, 1.9, 0), 0.02) }),
    S.part("Sail", S.cloth(c.cream), {
      S.extrude(S.polygon({ { 0.08 * k, 0 }, { 0.95 * k, 0 }, { 0.08 * k, 1.6 * k } }, 0.05 * k),
                0.04 * k, p(0, 1.15, 0), 0),
      S.extrude(S.polygon({ { -0.08 * k, 0 }, { -0.6 * k, 0 }, { -0.08 * k, 1.2 * k } },
                          0.05 * k), 0.04 * k, p(0, 1.15, 0), 0),
    }),
    S.part("Pennant", S.cloth(c.teal), {
      S.extrude(S.polygon({ { 0, 0 }, { 0.45 * k, -0.1 * k }, { 0, -0.2 * k } }, 0.02), 0.03,
                p(0.02, 2.85, 0), 0) }),
  } }) })
end

-- A ball painted in segments: radius (default 0.8), colors. Parts: "Ball".
function playroom.ball(t)
  t = t or {}
  local c = pal(t)
  local r = t.radius or 0.8
  local colors = t.colors or { c.tomato, c.cream }
  return free(t, "Ball", { S.node("Ball", { position = { 0, r, 0 }, children = {
    S.part("A", S.paint(colors[1], 0.5), { S.sphere(r, { 0, 0, 0 }) }),
    S.part("B", S.paint(colors[2], 0.5), {
      S.torus(r * 0.98, r * 0.12, { 0, 0, 0 }, { rotation = { 90, 0, 0 } }),
      S.torus(r * 0.98, r * 0.12, { 0, 0, 0 }, { rotation = { 90, 90, 0 } }),
      S.torus(r * 0.98, r * 0.12, { 0, 0, 0 }),
    }),
  } }) })
end

-- A toy trumpet hanging on a peg: size (a scale, default 1, about 2 long), brass and a red
-- tassel. Parts: "Peg", "Trumpet" (hangs from the peg: it sways about its local z).
function playroom.trumpet(t)
  t = t or {}
  local c = pal(t)
  local k = t.size or 1
  return S.prop(t, "Trumpet", 0, {
    S.part("Peg", S.wood(c.wood), {
      S.cylinder(0.1, 0.5, { 0, 0, -0.25 }, 0.03, { rotation = { 90, 0, 0 } }) }),
    S.node("Trumpet", { position = { 0, 0, -0.45 }, children = {
      S.part("Brass", S.metal(c.brass, 0.8), {
        S.tube({ { -0.9 * k, -0.35 * k, 0 }, { 0.6 * k, -0.35 * k, 0 } }, 0.07 * k),
        S.lathe({ { 0, 0 }, { 0.07 * k, 0 }, { 0.14 * k, 0.3 * k }, { 0.45 * k, 0.55 * k },
                  { 0.42 * k, 0.6 * k }, { 0, 0.5 * k } }, { 0.55 * k, -0.35 * k, 0 }, 0.02,
                { rotation = { 0, 0, -90 } }),
        S.torus(0.18 * k, 0.04 * k, { -0.1 * k, -0.55 * k, 0 }, { rotation = { 90, 0, 0 } }),
      }),
      S.part("Cord", S.paint(c.red, 0.4), {
        S.tube({ { -0.5 * k, -0.35 * k, 0 }, { -0.2 * k, 0.05 * k, 0 }, { 0.2 * k, -0.35 * k, 0 } },
               0.035, { smooth = true }),
        S.sphere(0.1 * k, { 0.2 * k, -0.55 * k, 0 }),
      }),
    } }),
  }, nil, t.offset or 0)
end

-- A sun-shaped wall clock: a butter face with rays, radius (default 1.3), at `time`
-- ({hours, minutes}, default ten past ten). Parts: "Rays", "Face", "HourHand", "MinuteHand".
function playroom.sunClock(t)
  t = t or {}
  local c = pal(t)
  local r = t.radius or 1.3
  local time = t.time or { 10, 10 }
  local rays = {}
  for i = 0, 11 do
    local a = 2 * math.pi * i / 12
    rays[#rays + 1] = S.extrude(S.polygon({ { -0.28, 0 }, { 0.28, 0 }, { 0, 0.7 } }, 0.06), 0.12,
                                { (r + 0.2) * math.sin(a), (r + 0.2) * math.cos(a), -0.1 }, 0.03,
                                { rotation = { 0, 0, -math.deg(a) } })
  end
  local marks = {}
  for i = 0, 11 do
    local x, y = S.clockPoint(r * 0.78, i / 12)
    marks[#marks + 1] = S.cylinder(i % 3 == 0 and 0.1 or 0.06, 0.04, { x, y, -0.27 }, 0,
                                   { rotation = { 90, 0, 0 }, segments = 10 })
  end
  local hourA = -(time[1] % 12 + time[2] / 60) * 30
  local minA = -time[2] * 6
  return S.prop(t, "SunClock", 0, {
    S.part("Rays", S.paint(c.butter, 0.5), rays),
    S.part("Face", S.paint(c.cream, 0.4), {
      S.cylinder(r, 0.2, { 0, 0, -0.15 }, 0.08, { rotation = { 90, 0, 0 } }) }),
    S.part("Rim", S.paint(c.tomato, 0.45), {
      S.torus(r, 0.09, { 0, 0, -0.25 }, { rotation = { 90, 0, 0 } }) }),
    S.part("Marks", S.paint(c.ink, 0.3), marks),
    S.part("HourHand", S.paint(c.ink, 0.4), {
      S.box({ 0.12, r * 0.5, 0.04 }, { 0, r * 0.22, 0 }, 0.02) },
      { position = { 0, 0, -0.3 }, rotation = { 0, 0, hourA } }),
    S.part("MinuteHand", S.paint(c.ink, 0.4), {
      S.box({ 0.08, r * 0.75, 0.04 }, { 0, r * 0.34, 0 }, 0.02) },
      { position = { 0, 0, -0.33 }, rotation = { 0, 0, minA } }),
    S.part("Pin", S.metal(c.brass), { S.sphere(0.1, { 0, 0, -0.36 }) }),
  }, nil, 0.05)
end

-- A height chart on the wall: a painted strip with notches cut at a child's heights and no
-- numbers, a giraffe on top. size {width, height} (default {0.9, 7}). Parts: "Strip", "Notches".
function playroom.heightChart(t)
  t = t or {}
  local c = pal(t)
  local w, h = S.size(t, { 0.9, 7 })
  local notches, ticks = {}, {}
  for i = 0, 13 do
    ticks[#ticks + 1] = S.box({ i % 2 == 0 and 0.4 or 0.22, 0.05, 0.03 },
                              { -w / 2 + 0.25, i * h / 14 + 0.2, -0.12 }, 0.01)
  end
  for _, y in ipairs({ 2.2, 3.1, 3.7, 4.6 }) do
    notches[#notches + 1] = S.box({ w * 0.7, 0.08, 0.04 }, { 0.05, y, -0.13 }, 0.02)
  end
  return S.prop(t, "HeightChart", 0, {
    S.part("Strip", S.paint(c.cream, 0.35), { S.box({ w, h, 0.1 }, { 0, h / 2, -0.05 }, 0.05) }),
    S.part("Ticks", S.paint(c.teal, 0.3), ticks),
    S.part("Notches", S.paint(c.tomato, 0.4), notches),
    S.part("Giraffe", S.paint(c.butter, 0.45), {
      S.ellipsoid({ 0.4, 0.3, 0.08 }, { 0, h + 0.35, -0.08 }),
      S.capsule(0.1, 0.8, { 0.25, h + 0.8, -0.08 }, { rotation = { 0, 0, -20 } }),
      S.ellipsoid({ 0.2, 0.12, 0.08 }, { 0.45, h + 1.2, -0.08 }),
    }),
  }, nil, t.offset or 0.05)
end

-- A child's drawing pinned to the wall: a paper (size, default {2.6, 2}) with crayon strokes
-- of `kind` ("house": the house with its tower and a setting sun; "kite": a kite on its string
-- in a blue sky), pinned at its corners. Parts: "Paper", "Crayon", "Pins".
function playroom.drawing(t)
  t = t or {}
  local c = pal(t)
  local w, h = S.size(t, { 2.6, 2 })
  local z = -0.07
  local strokes = {}
  local function stroke(color, points, radius)
    strokes[color] = strokes[color] or {}
    local list = strokes[color]
    local pts = {}
    for _, p in ipairs(points) do pts[#pts + 1] = { p[1] * w / 2, p[2] * h / 2, z } end
    list[#list + 1] = S.tube(pts, radius or 0.035, { smooth = true })
  end
  if t.kind == "kite" then
    stroke(c.blue, { { -0.9, 0.85 }, { -0.3, 0.9 }, { 0.4, 0.85 }, { 0.9, 0.9 } }, 0.05)
    stroke(c.tomato, { { 0.1, 0.7 }, { 0.45, 0.25 }, { 0.1, -0.3 }, { -0.25, 0.25 }, { 0.1, 0.7 } })
    stroke(c.butter, { { 0.1, 0.7 }, { 0.1, -0.3 } })
    stroke(c.butter, { { -0.25, 0.25 }, { 0.45, 0.25 } })
    stroke(c.ink, { { 0.1, -0.3 }, { -0.1, -0.55 }, { -0.4, -0.6 }, { -0.7, -0.9 } }, 0.02)
    stroke(c.green, { { -0.95, -0.85 }, { -0.3, -0.75 }, { 0.4, -0.85 }, { 0.95, -0.78 } }, 0.05)
  else
    stroke(c.butter, { { 0.55, 0.55 }, { 0.7, 0.7 }, { 0.85, 0.55 }, { 0.7, 0.4 }, { 0.55, 0.55 } },
           0.06)
    stroke(c.tomato, { { -0.6, -0.75 }, { -0.6, 0.1 }, { 0.2, 0.1 }, { 0.2, -0.75 } })
    stroke(c.tomato, { { -0.7, 0.05 }, { -0.2, 0.5 }, { 0.3, 0.05 } })
    stroke(c.teal, { { -0.15, 0.35 }, { -0.15, 0.85 }, { 0.05, 0.85 }, { 0.05, 0.25 } })
    stroke(c.teal, { { -0.22, 0.85 }, { -0.05, 1.0 }, { 0.12, 0.85 } })
    stroke(c.green, { { -0.95, -0.8 }, { 0, -0.85 }, { 0.95, -0.78 } }, 0.05)
    stroke(c.ink, { { -0.35, -0.75 }, { -0.35, -0.35 }, { -0.15, -0.35 }, { -0.15, -0.75 } },
           0.025)
  end
  local parts = { S.part("Paper", S.paint(c.paper, 0.2), {
    S.box({ w, h, 0.04 }, { 0, 0, -0.04 }, 0.015, { rotation = { 0, 0, t.tilt or 3 } }) }) }
  local i = 0
  for color, list in pairs(strokes) do
    i = i + 1
    parts[#parts + 1] = S.part("Crayon" .. color:sub(2), S.paint(color, 0.25), list,
                               { rotation = { 0, 0, t.tilt or 3 } })
  end
  table.sort(parts, function(a, b) return a.name < b.name end)
  parts[#parts + 1] = S.part("Pins", S.paint(c.red, 0.6), {
    S.sphere(0.09, { -w / 2 + 0.15, h / 2 - 0.15, -0.1 }),
    S.sphere(0.09, { w / 2 - 0.15, h / 2 - 0.1, -0.1 }),
  })
  return S.prop(t, "Drawing", 0, parts, nil, t.offset or 0.05)
end

-- A beanbag slumped on the floor: size (a scale, default 1: about 3.4 across), color.
function playroom.beanbag(t)
  t = t or {}
  local c = pal(t)
  local k = t.size or 1
  return free(t, "Beanbag", {
    S.part("Bag", S.cloth(t.color or c.teal), {
      S.ellipsoid({ 1.7 * k, 0.9 * k, 1.6 * k }, { 0, 0.85 * k, 0 }),
      S.ellipsoid({ 1.2 * k, 0.8 * k, 1.0 * k }, { 0, 1.25 * k, 0.55 * k }),
    }),
    S.part("Seam", S.cloth(c.cream), {
      S.torus(1.55 * k, 0.05 * k, { 0, 0.8 * k, 0 }, { scale = { 1, 1, 0.94 } }) }),
  })
end

-- A rag rug, round: rings of braided cloth in turn of `colors`, radius (default 5.5).
function playroom.ragRug(t)
  t = t or {}
  local c = pal(t)
  local r = t.radius or 5.5
  local colors = t.colors or { c.teal, c.cream, c.tomato, c.butter }
  local groups = {}
  local ring = 0.34
  local k = 0
  for rr = r - ring / 2, 0.3, -ring do
    k = k % #colors + 1
    groups[k] = groups[k] or {}
    groups[k][#groups[k] + 1] = S.torus(rr, ring * 0.55, { 0, 0.04, 0 },
                                        { scale = { 1, 0.22, 1 } })
  end
  local parts = {}
  for i, list in ipairs(groups) do
    parts[#parts + 1] = S.part("Ring" .. i, S.cloth(colors[i]), list)
  end
  parts[#parts + 1] = S.part("Middle", S.cloth(colors[1]), {
    S.cylinder(0.35, 0.06, { 0, 0.03, 0 }, 0.02) })
  return free(t, "RagRug", parts)
end

-- A workbench corner for toy-making: a low bench (size, default {3.4, 2.6, 1.8}) with a
-- half-built wooden toy on it (a horse's body without legs, pencil lines), a pencil, shavings
-- and a small saw. Parts: "Bench", "Toy", "Pencil".
function playroom.toyBench(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 3.4, 2.6, 1.8 })
  local bench = {
    S.box({ w, 0.25, d }, { 0, h - 0.12, 0 }, 0.07),
    S.box({ w - 0.4, 0.12, d - 0.4 }, { 0, 0.6, 0 }, 0.05),
  }
  for _, x in ipairs({ -w / 2 + 0.2, w / 2 - 0.2 }) do
    for _, z in ipairs({ -d / 2 + 0.2, d / 2 - 0.2 }) do
      bench[#bench + 1] = S.box({ 0.22, h - 0.2, 0.22 }, { x, (h - 0.2) / 2, z }, 0.05)
    end
  end
  local toy = {
    S.box({ 1.3, 0.55, 0.4 }, { -0.3, h + 0.3, 0 }, 0.1),
    S.box({ 0.35, 0.7, 0.3 }, { -1.05, h + 0.55, 0 }, 0.08, { rotation = { 0, 0, -25 } }),
    S.box({ 0.3, 0.6, 0.3 }, { 0.7, h + 0.3, 0.1 }, 0.06),
  }
  local lines = {
    S.tube({ { -0.85, h + 0.58, -0.21 }, { 0.25, h + 0.58, -0.21 } }, 0.015),
    S.tube({ { -0.55, h + 0.04, -0.21 }, { -0.55, h + 0.56, -0.21 } }, 0.015),
    S.tube({ { -0.05, h + 0.04, -0.21 }, { -0.05, h + 0.56, -0.21 } }, 0.015),
  }
  -- Her mark: a small cog with a star in its middle, stamped on the toy's side.
  local mark = {
    S.extrude(S.gear({ teeth = 8, radius = 0.17 }), 0.02,
              { 0.1, h + 0.3, -0.21 }, 0),
  }
  return S.prop(t, "ToyBench", d / 2, {
    S.part("Bench", S.wood(c.wood), bench),
    S.part("Toy", S.wood("#E2C596"), toy),
    S.part("Lines", S.paint(c.ink, 0.2), lines),
    S.part("Mark", S.metal(c.brass, 0.6), mark),
    S.part("Pencil", S.paint(c.butter, 0.5), {
      S.capsule(0.04, 0.9, { 0.5, h + 0.05, -0.45 }, { rotation = { 90, 60, 0 } }) }),
    S.part("Shavings", S.wood("#EBD3A8"), {
      S.torus(0.12, 0.03, { 1.0, h + 0.05, -0.3 }), S.torus(0.09, 0.03, { 1.2, h + 0.05, 0.1 }),
      S.torus(0.1, 0.03, { -1.3, 0.05, -0.6 }),
    }),
  }, nil, t.offset)
end

return playroom
