-- The locksmith's props: the room's shell in gunmetal and pale plaster, an oiled-oak floor, the
-- iron-bound back door hung with padlocks, the carved crest (a lion holding a key) in two halves
-- over the sliding-key board, the bench vice, the key-cutting machine, a horseshoe magnet on its
-- string, the floor grate, hooks of key blanks, a rack of padlocks, a safe, a wall of tiny key
-- drawers, a grindstone on its treadle, a chest with a many-levered lock, the giant gilded key
-- the shop hangs over the street, and the keys strung across its window.
--
--   local ls = require "kit.props.locksmith"
--   ls.crest { wall = "left", along = -3, height = 8.5 }
--   ls.vice { position = { 9, 4.4, 2 }, turn = 90 }
--
-- Every prop takes `palette` (default ls.palette) and stands as the kit's props do
-- (kit/shape.lua): on a wall with wall, along, height and offset, or freely with position and
-- turn.
local S = require "kit.shape"
local palettes = require "kit.palettes"
local kitchen = require "kit.props.kitchen"
local street = require "kit.props.street"

local ls = {}

ls.palette = S.with(palettes.hall, {
  wall = "#D8D0C0", wallPattern = "#CCC3B1", wainscot = "#4E5358", cap = "#7A3A34",
  floor = "#7A5A3A", floorSeam = "#5E4430",
  wood = "#7A5A3A", woodDark = "#563E28", trim = "#D8D0C0",
  cream = "#ECE4D2", paper = "#EFE7D4", ink = "#2A2420",
  brass = "#C69A4A", darkBrass = "#8E6A2E", iron = "#4E5358", ironDark = "#33373B",
  steel = "#9AA0A6", accent = "#7A3A34", accent2 = "#C69A4A",
  cloth = "#7A3A34", leaf = "#5E8A55", pot = "#9A5A3E",
  rugInner = "#7A3A34", rugOuter = "#4E5358", rugMotif = "#C69A4A",
  oxblood = "#7A3A34", stone = "#A8A298", grind = "#B9B2A4", dark = "#1E1C1A",
  sky = "#C9D6DF", skyLow = "#E4D8C8", roof = "#6E4A42", town = "#A9A49A", snow = "#F4F2EC",
})

local function pal(t)
  return t.palette or ls.palette
end

-- ---- the shell ------------------------------------------------------------------------------

-- The two walls of one half, in the locksmith's plaster.
function ls.walls(t)
  t = t or {}
  return kitchen.walls(S.with(t, { palette = pal(t) }))
end

-- The floor: oiled oak boards laid across the room, alternate ones a shade darker, with an iron
-- border strip along the walls.
function ls.floor(t)
  t = t or {}
  local c = pal(t)
  local light, dark = {}, {}
  local n = 16
  local w = 24 / n
  for i = 0, n - 1 do
    local x = -12 + w * (i + 0.5)
    -- Each row of boards is broken at a different point, as boards are laid.
    local cut = -12 + ((i * 7) % 5 + 2) * 3.1
    for _, piece in ipairs({ { -12, cut }, { cut, 12 } }) do
      local len = piece[2] - piece[1]
      local list = (i % 2 == 0) and light or dark
      list[#list + 1] = S.box({ w - 0.06, 0.06, len - 0.06 }, { x, 0, (piece[1] + piece[2]) / 2 },
                              0.02, { sharp = { "bottom" } })
    end
  end
  return S.node(t.name or "Floor", { children = {
    S.part("Base", S.paint(c.woodDark, 0.3), {
      S.box({ 24.6, 0.8, 24.6 }, { -0.3, -0.43, 0.3 }, 0.12, { subdivide = 0.55 }) }),
    S.part("Boards", S.wood(c.floor), light),
    S.part("BoardsDark", S.wood(S.mix(c.floor, c.woodDark, 0.35)), dark),
  } })
end

-- ---- keys and locks, small ------------------------------------------------------------------

-- The shapes of a plain key lying in its own x-y plane, its bow at the top, `size` long, facing
-- -z: a ring, a collar, a shank and a bit with two notches.
function ls.keyShapes(size, at, turn)
  local k = size or 1
  local x, y, z = at and at[1] or 0, at and at[2] or 0, at and at[3] or 0
  local rot = { 90, 0, turn or 0 }
  local function p(dx, dy)
    local a = math.rad(turn or 0)
    return { x + dx * math.cos(a) - dy * math.sin(a), y + dx * math.sin(a) + dy * math.cos(a), z }
  end
  return {
    S.torus(0.2 * k, 0.055 * k, p(0, 0.3 * k), { rotation = rot }),
    S.box({ 0.16 * k, 0.1 * k, 0.08 * k }, p(0, 0.06 * k), 0.02 * k,
          { rotation = { 0, 0, turn or 0 } }),
    S.box({ 0.08 * k, 0.62 * k, 0.07 * k }, p(0, -0.28 * k), 0.02 * k,
          { rotation = { 0, 0, turn or 0 } }),
    S.box({ 0.2 * k, 0.08 * k, 0.07 * k }, p(0.12 * k, -0.52 * k), 0.015 * k,
          { rotation = { 0, 0, turn or 0 } }),
    S.box({ 0.14 * k, 0.07 * k, 0.07 * k }, p(0.09 * k, -0.38 * k), 0.015 * k,
          { rotation = { 0, 0, turn or 0 } }),
  }
end

-- A padlock hanging from its shackle: a body of `size` (its width, default 0.8) with a keyhole,
-- the shackle open or shut. Parts: "Shackle", "Body", "Hole".
function ls.padlockShapes(size, at, open)
  local k = size or 0.8
  local x, y, z = at[1], at[2], at[3]
  local shackleY = open and y + k * 0.95 or y + k * 0.7
  return {
    body = { S.box({ k, k * 0.85, k * 0.38 }, { x, y, z }, k * 0.12) },
    shackle = { S.torus(k * 0.3, k * 0.07, { x, shackleY, z }, { rotation = { 90, 0, 0 } }),
                S.cylinder(k * 0.07, k * 0.4, { x - k * 0.3, shackleY - k * 0.22, z }, 0),
                S.cylinder(k * 0.07, k * 0.4, { x + k * 0.3, y + k * 0.5, z }, 0) },
    hole = { S.cylinder(k * 0.08, 0.03, { x, y + k * 0.05, z - k * 0.2 }, 0.01,
                        { rotation = { 90, 0, 0 } }),
             S.box({ k * 0.06, k * 0.18, 0.03 }, { x, y - k * 0.1, z - k * 0.2 }, 0.01) },
  }
end

-- ---- the crest ------------------------------------------------------------------------------

-- A shield's outline `w` x `h` about its middle: a flat top, straight sides and a rounded point.
-- side "left" or "right" gives that half only, the cut at x = 0 (or `gap` short of it).
local function shieldPoints(w, h, side, gap)
  gap = gap or 0
  local pts = {}
  local hw, top, shoulder = w / 2, h / 2, -h * 0.05
  local function add(x, y)
    if side == "left" and x > -gap then x = -gap end
    if side == "right" and x < gap then x = gap end
    pts[#pts + 1] = { x, y }
  end
  add(-hw, top)
  add(-hw, shoulder)
  for i = 1, 9 do
    local a = i / 10
    add(-hw * math.cos(a * math.pi / 2), shoulder - (top + shoulder) * math.sin(a * math.pi / 2))
  end
  add(0, -h / 2)
  for i = 9, 1, -1 do
    local a = i / 10
    add(hw * math.cos(a * math.pi / 2), shoulder - (top + shoulder) * math.sin(a * math.pi / 2))
  end
  add(hw, shoulder)
  add(hw, top)
  -- Drop repeats along the cut.
  local out = {}
  for _, p in ipairs(pts) do
    local last = out[#out]
    if not last or math.abs(last[1] - p[1]) > 1e-4 or math.abs(last[2] - p[2]) > 1e-4 then
      out[#out + 1] = p
    end
  end
  return out
end

-- The lion's half: a maned head seen from the front, its left side only, the cut down its nose.
-- Shapes in the half's own frame, the cut at x = 0, facing -z at depth z.
local function lionShapes(k, z)
  local mane = {}
  for i = 0, 6 do
    local a = 90 + i * 30
    local r = 1.15 * k
    local at = { r * math.cos(math.rad(a)), 0.9 * k + r * math.sin(math.rad(a)), z }
    mane[#mane + 1] = S.extrude(S.polygon({ { 0, -0.16 * k }, { 0.62 * k, 0 }, { 0, 0.16 * k } }),
                                0.12, at, 0.03, { rotation = { 0, 0, a } })
  end
  return {
    mane = mane,
    face = {
      S.extrude(S.polygon({ { 0, 1.8 * k }, { -0.7 * k, 1.6 * k }, { -1.0 * k, 1.0 * k },
                            { -0.9 * k, 0.3 * k }, { -0.4 * k, -0.1 * k }, { 0, -0.15 * k } },
                          0.2 * k), 0.16, { 0, 0, z - 0.04 }, 0.04),
      -- The ear.
      S.extrude(S.circle(0.22 * k), 0.14, { -0.85 * k, 1.75 * k, z - 0.04 }, 0.04),
    },
    features = {
      S.extrude(S.polygon({ { 0, 0.55 * k }, { -0.28 * k, 0.62 * k }, { -0.2 * k, 0.35 * k },
                            { 0, 0.3 * k } }, 0.05 * k), 0.08, { 0, 0, z - 0.14 }, 0.02),
      S.sphere(0.11 * k, { -0.45 * k, 1.1 * k, z - 0.16 }),
      S.box({ 0.45 * k, 0.06 * k, 0.05 }, { -0.45 * k, 1.33 * k, z - 0.15 }, 0.02,
            { rotation = { 0, 0, -12 } }),
    },
  }
end

-- The key's half: a great key standing upright, its bow a ring at the top, the bit below to the
-- right; the cut runs down the shield's middle, so only the key's right side shows.
local function keyHalfShapes(k, z)
  return {
    S.torus(0.75 * k, 0.2 * k, { 0, 1.1 * k, z - 0.08 }, { rotation = { 90, 0, 0 } }),
    S.box({ 0.22 * k, 2.4 * k, 0.16 }, { 0.11 * k, -0.5 * k, z - 0.08 }, 0.04),
    S.box({ 0.6 * k, 0.3 * k, 0.16 }, { 0.3 * k, 0.2 * k, z - 0.08 }, 0.04),
    S.box({ 0.9 * k, 0.36 * k, 0.16 }, { 0.45 * k, -1.45 * k, z - 0.08 }, 0.04),
    S.box({ 0.55 * k, 0.3 * k, 0.16 }, { 0.3 * k, -1.0 * k, z - 0.08 }, 0.04),
  }
end

-- One half of the crest as a loose piece (the item, and the piece set in the shield): a carved
-- oak half-shield, `size` its full height (default 4), side "lion" (the left) or "key" (the
-- right), with a brass rim. Its origin is the middle of the cut. Parts: "Wood", "Rim", "Carving".
function ls.crestHalf(t)
  t = t or {}
  local c = pal(t)
  local h = t.size or 4
  local w = h * 0.86
  local k = h / 5
  local side = t.side == "key" and "right" or "left"
  local outline = shieldPoints(w, h, side)
  local carving
  if side == "left" then
    local lion = lionShapes(k, -0.2)
    carving = {
      S.part("Mane", S.wood(c.darkBrass), lion.mane, { position = { 0, -0.9 * k, 0 } }),
      S.part("Face", S.metal(c.brass, 0.6), lion.face, { position = { 0, -0.9 * k, 0 } }),
      S.part("Features", S.paint(c.ironDark, 0.3), lion.features,
             { position = { 0, -0.9 * k, 0 } }),
    }
  else
    carving = { S.part("Key", S.metal(c.steel, 0.7), keyHalfShapes(k, -0.2)) }
  end
  local children = {
    S.part("Wood", S.wood(c.oxblood), { S.extrude(S.polygon(outline, 0.08), 0.3, { 0, 0, 0 },
                                                          0.06) }),
    S.part("Rim", S.metal(c.brass, 0.7), {
      S.extrude(S.ring(outline, shieldPoints(w - 0.24, h - 0.24, side, 0.12), 0.02), 0.08,
                { 0, 0, -0.17 }, 0.02) }),
    S.part("Inner", S.wood(S.mix(c.oxblood, c.wood, 0.4)), {
      S.extrude(S.polygon(shieldPoints(w - 0.4, h - 0.4, side), 0.06), 0.1,
                { 0, 0, -0.2 }, 0.03) }),
  }
  S.append(children, carving)
  return S.prop(t, "CrestHalf", 0, children)
end

-- The crest over the sliding-key board: an oak leaf shaped as a shield, `size` {w, h} (default
-- {8.4, 9.6}), hung on two iron hinges at its right edge (the side toward the corner on the left
-- wall) so that it swings aside flat along the wall (turn "Leaf" about its local y by a negative
-- angle). Sunk in its face, the outlines of the two halves it wants: a lion's head left, a key
-- right. Parts: "Hinges", "Leaf" (its origin on the hinge line) with "Board", "Outlines", and
-- "Lion" and "Key" (the halves once set, hidden).
function ls.crest(t)
  t = t or {}
  local c = pal(t)
  local w, h = S.size(t, { 8.4, 9.6 })
  local depth = 0.4
  local hingeX = w / 2 + 0.1
  local z0 = -0.75  -- the leaf's back face, clear of the board's frame
  local half = h * 0.52
  local outline = shieldPoints(w, h)
  local ghost = S.paint(S.mix(c.oxblood, c.dark, 0.45), 0.2)
  local k = half / 5
  local lion = lionShapes(k, 0)
  local leafChildren = {
    S.part("Board", S.wood(S.mix(c.wood, c.woodDark, 0.3)), {
      S.extrude(S.polygon(outline, 0.1), depth, { -hingeX, 0, z0 - depth / 2 }, 0.08) }),
    S.part("Border", S.metal(c.brass, 0.7), {
      S.extrude(S.ring(outline, shieldPoints(w - 0.5, h - 0.5), 0.06), 0.1,
                { -hingeX, 0, z0 - depth - 0.04 }, 0.03) }),
    -- The sunk places of the halves: dark, with the shapes they take outlined in relief, so the
    -- item's carving matches the hole it goes in.
    S.part("Recess", ghost, {
      S.extrude(S.polygon(shieldPoints(half * 0.86, half), 0.08), 0.04,
                { -hingeX, 0.2, z0 - depth - 0.01 }, 0.01) }),
    S.part("Outlines", S.paint(S.mix(c.oxblood, c.cream, 0.25), 0.3), {
      S.extrude(S.ring(shieldPoints(half * 0.86, half, "left"),
                       shieldPoints(half * 0.86 - 0.14, half - 0.14, "left", 0.07), 0.02), 0.03,
                { -hingeX - 0.03, 0.2, z0 - depth - 0.035 }, 0.005),
      S.extrude(S.ring(shieldPoints(half * 0.86, half, "right"),
                       shieldPoints(half * 0.86 - 0.14, half - 0.14, "right", 0.07), 0.02), 0.03,
                { -hingeX + 0.03, 0.2, z0 - depth - 0.035 }, 0.005),
    }),
    S.part("LionGhost", ghost, lion.mane, { position = { -hingeX - 0.03, 0.2 - 0.9 * k,
                                                         z0 - depth - 0.04 } }),
    S.part("KeyGhost", ghost, keyHalfShapes(k, 0), { position = { -hingeX + 0.03, 0.2,
                                                                  z0 - depth - 0.0 } }),
    -- Studs round the edge and a ring pull on the far side.
    S.part("Studs", S.metal(c.darkBrass, 0.6), (function()
      local list = {}
      for i = 1, 6 do
        list[#list + 1] = S.sphere(0.12, { -hingeX - w / 2 + 0.35, h / 2 - 0.5 - (i - 1) * 1.0,
                                           z0 - depth - 0.1 })
        list[#list + 1] = S.sphere(0.12, { -hingeX + w / 2 - 0.35, h / 2 - 0.5 - (i - 1) * 1.0,
                                           z0 - depth - 0.1 })
      end
      return list
    end)()),
    S.part("Pull", S.metal(c.iron, 0.6), {
      S.torus(0.32, 0.06, { -hingeX - w / 2 + 0.6, -0.6, z0 - depth - 0.12 },
              { rotation = { 90, 0, 0 } }) }),
    ls.crestHalf(S.with(t, { name = "Lion", side = "lion", size = half, active = false,
                             position = { -hingeX - 0.02, 0.2, z0 - depth - 0.02 } })),
    ls.crestHalf(S.with(t, { name = "Key", side = "key", size = half, active = false,
                             position = { -hingeX + 0.02, 0.2, z0 - depth - 0.02 } })),
  }
  local hinges = {}
  for _, y in ipairs({ h * 0.32, -h * 0.2 }) do
    hinges[#hinges + 1] = S.box({ 1.4, 0.4, 0.08 }, { hingeX - 0.6, y, z0 - depth - 0.04 }, 0.03)
    hinges[#hinges + 1] = S.cylinder(0.16, 0.9, { hingeX, y, z0 - 0.1 }, 0.04)
    hinges[#hinges + 1] = S.box({ 0.5, 0.9, 0.6 }, { hingeX + 0.15, y, -0.4 }, 0.04)
  end
  return S.prop(t, "Crest", 0, {
    S.part("Hinges", S.metal(c.ironDark, 0.5), hinges),
    S.node("Leaf", { position = { hingeX, 0, 0 }, children = leafChildren }),
  })
end

-- ---- the workbench and its vice -------------------------------------------------------------

-- A heavy workbench: an oak top on trestle legs with a shelf of tins below. size (default
-- {7, 4.4, 2.8}). Things on the top go in `children` (the top at y = height). Parts: "Top",
-- "Legs", "Shelf", "Tins".
function ls.bench(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 7, 4.4, 2.8 })
  local legs = {}
  for _, x in ipairs({ -w / 2 + 0.45, w / 2 - 0.45 }) do
    for _, z in ipairs({ -d / 2 + 0.35, d / 2 - 0.35 }) do
      legs[#legs + 1] = S.box({ 0.42, h - 0.35, 0.42 }, { x, (h - 0.35) / 2, z }, 0.05)
    end
    legs[#legs + 1] = S.box({ 0.3, 0.3, d - 0.7 }, { x, 0.9, 0 }, 0.04)
  end
  local tins = {}
  local rand = S.random(t.seed or 5)
  for i = 0, 4 do
    local x = -w / 2 + 1.0 + i * (w - 2) / 4
    tins[#tins + 1] = S.cylinder(rand(0.3, 0.45), rand(0.5, 0.8), { x, 1.15, rand(-0.3, 0.3) },
                                 0.04)
  end
  return S.prop(t, "Bench", 0, {
    S.part("Top", S.wood(c.wood), { S.box({ w, 0.35, d }, { 0, h - 0.175, 0 }, 0.06) }),
    S.part("Legs", S.wood(c.woodDark), legs),
    S.part("Shelf", S.wood(c.woodDark), { S.box({ w - 0.6, 0.15, d - 0.5 }, { 0, 0.9, 0 }, 0.03) }),
    S.part("Tins", S.metal(c.steel, 0.5), tins),
  })
end

-- A bench vice, its base at y = 0, its jaws along x: a cast-iron body in gunmetal with a fixed
-- jaw (+x) and a sliding one (-x) on a screw turned by a tommy bar. Parts: "Body", "FixedJaw",
-- "Jaw" (moves along its local x to open), "Screw" with "Handle" (turns about the local x).
function ls.vice(t)
  t = t or {}
  local c = pal(t)
  local iron = S.metal(c.iron, 0.45)
  return S.prop(t, "Vice", 0, {
    S.part("Body", iron, {
      S.box({ 2.0, 0.35, 1.1 }, { 0.3, 0.18, 0 }, 0.08),
      S.cylinder(0.45, 0.2, { 0.6, 0.1, 0 }, 0.05),
      S.box({ 1.6, 0.45, 0.5 }, { 0.1, 0.55, 0 }, 0.08),
    }),
    S.part("FixedJaw", iron, {
      S.box({ 0.55, 1.3, 1.2 }, { 0.95, 1.0, 0 }, 0.08),
    }, { children = {
      S.part("Plate", S.metal(c.steel, 0.6), {
        S.box({ 0.08, 0.4, 1.1 }, { 0.64, 1.45, 0 }, 0.02) }),
    } }),
    S.node("Jaw", { children = {
      S.part("Block", iron, { S.box({ 0.55, 1.3, 1.2 }, { -0.1, 1.0, 0 }, 0.08),
                              S.box({ 1.2, 0.35, 0.45 }, { -0.55, 0.55, 0 }, 0.06) }),
      S.part("Plate", S.metal(c.steel, 0.6), {
        S.box({ 0.08, 0.4, 1.1 }, { 0.21, 1.45, 0 }, 0.02) }),
      S.node("Screw", { position = { -0.45, 1.0, 0 }, children = {
        S.part("Thread", S.metal(c.steel, 0.7), {
          S.cylinder(0.12, 1.4, { -0.5, 0, 0 }, 0.03, { rotation = { 0, 0, 90 } }) }),
        S.node("Handle", { position = { -1.2, 0, 0 }, children = {
          S.part("Bar", S.metal(c.steel, 0.7), {
            S.cylinder(0.15, 0.3, { 0, 0, 0 }, 0.04, { rotation = { 0, 0, 90 } }),
            S.cylinder(0.06, 2.0, { 0, 0, 0 }, 0.02, { rotation = { 90, 0, 0 } }),
          }),
          S.part("Knobs", S.paint(c.oxblood, 0.5), {
            S.sphere(0.13, { 0, 0, 1.0 }), S.sphere(0.13, { 0, 0, -1.0 }) }),
        } }),
      } }),
    } }),
  })
end

-- ---- the key-cutting machine ----------------------------------------------------------------

-- A key-cutting machine on its own base: a gunmetal housing, two clamps that hold the pattern
-- and the blank, a cutter wheel behind a guard and a lever at the side. Parts: "Housing",
-- "Clamps", "Cutter" (turns about its local x), "Lever", "Keys".
function ls.keyCutter(t)
  t = t or {}
  local c = pal(t)
  local teeth = {}
  for i = 0, 15 do
    local a = math.rad(i * 22.5)
    teeth[#teeth + 1] = S.box({ 0.12, 0.12, 0.12 }, { 0, 0.5 * math.cos(a), 0.5 * math.sin(a) },
                              0.02)
  end
  return S.prop(t, "KeyCutter", 0, {
    S.part("Housing", S.paint(c.iron, 0.45), {
      S.box({ 3.0, 0.5, 1.8 }, { 0, 0.25, 0 }, 0.1),
      S.box({ 1.2, 1.6, 1.0 }, { 0.6, 1.2, 0.35 }, 0.12),
      S.box({ 2.6, 0.3, 0.5 }, { -0.1, 0.65, -0.35 }, 0.06),
    }),
    S.part("Clamps", S.metal(c.steel, 0.6), {
      S.box({ 0.5, 0.35, 0.45 }, { -0.9, 0.95, -0.35 }, 0.05),
      S.box({ 0.5, 0.35, 0.45 }, { 0.2, 0.95, -0.35 }, 0.05),
      S.cylinder(0.1, 0.3, { -0.9, 1.25, -0.35 }, 0.02),
      S.cylinder(0.1, 0.3, { 0.2, 1.25, -0.35 }, 0.02),
    }),
    S.part("Keys", S.metal(c.brass, 0.7), S.append(ls.keyShapes(0.8, { -1.25, 1.2, -0.6 }, 90),
                                                   ls.keyShapes(0.8, { -0.15, 1.2, -0.6 }, 90))),
    S.node("Cutter", { position = { 0.6, 1.45, -0.3 }, children = {
      S.part("Wheel", S.metal(c.steel, 0.8), S.append({
        S.cylinder(0.48, 0.12, { 0, 0, 0 }, 0.02, { rotation = { 0, 0, 90 } }) }, teeth)),
    } }),
    S.part("Guard", S.paint(c.oxblood, 0.45), {
      S.cylinder(0.62, 0.2, { 0.85, 1.45, -0.3 }, 0.05, { rotation = { 0, 0, 90 } }) }),
    S.part("Lever", S.metal(c.steel, 0.7), {
      S.cylinder(0.06, 1.2, { 1.3, 1.6, 0.2 }, 0.02, { rotation = { 0, 0, -30 } }),
      S.sphere(0.16, { 1.6, 2.1, 0.2 }) }),
  })
end

-- A horseshoe magnet, red with bright poles, iron filings clinging to them, on a loop of string
-- from its bend. size (its height, default 1). Parts: "Horseshoe", "Poles", "Filings", "String".
function ls.magnet(t)
  t = t or {}
  local c = pal(t)
  local k = t.size or 1
  local arc = {}
  for i = 0, 12 do
    local a = math.rad(180 + i * 15)
    arc[#arc + 1] = { 0.32 * k * math.cos(a), 0.32 * k * math.sin(a) * -1 + 0.1 * k, 0 }
  end
  local filings = {}
  local rand = S.random(7)
  for i = 1, 14 do
    local side = i % 2 == 0 and 1 or -1
    filings[#filings + 1] = S.box({ 0.03 * k, rand(0.05, 0.1) * k, 0.03 * k },
                                  { side * 0.32 * k + rand(-0.08, 0.08) * k,
                                    -0.42 * k - rand(0, 0.08) * k, rand(-0.08, 0.08) * k }, 0,
                                  { rotation = { rand(-40, 40), 0, rand(-40, 40) } })
  end
  local children = {
    S.part("Horseshoe", S.paint(t.color or "#B0302A", 0.5), {
      S.tube(arc, 0.1 * k, { smooth = true }),
      S.cylinder(0.1 * k, 0.32 * k, { -0.32 * k, -0.06 * k, 0 }, 0.02 * k),
      S.cylinder(0.1 * k, 0.32 * k, { 0.32 * k, -0.06 * k, 0 }, 0.02 * k),
    }),
    S.part("Poles", S.metal(c.steel, 0.8), {
      S.cylinder(0.105 * k, 0.12 * k, { -0.32 * k, -0.28 * k, 0 }, 0.02 * k),
      S.cylinder(0.105 * k, 0.12 * k, { 0.32 * k, -0.28 * k, 0 }, 0.02 * k),
    }),
    S.part("Filings", S.metal(c.ironDark, 0.4), filings),
  }
  if t.string ~= false then
    children[#children + 1] = S.part("String", S.cloth(c.cream), {
      S.cylinder(0.025 * k, t.stringLength or 0.8 * k,
                 { 0, 0.42 * k + (t.stringLength or 0.8 * k) / 2, 0 }, 0) })
  end
  return S.prop(t, "Magnet", 0, children)
end

-- A square iron grate let into the floor, `size` across (default 3), over a dark drain. Lies
-- flat, its top at y = 0.06. Parts: "Pit", "Frame", "Bars", "Glint" (a gleam of carving below).
function ls.grate(t)
  t = t or {}
  local c = pal(t)
  local w = t.size or 3
  local bars = {}
  for i = 1, 6 do
    local x = -w / 2 + i * w / 7
    bars[#bars + 1] = S.box({ 0.1, 0.1, w - 0.3 }, { x, 0.06, 0 }, 0.02)
  end
  bars[#bars + 1] = S.box({ w - 0.3, 0.08, 0.1 }, { 0, 0.05, 0 }, 0.02)
  return S.prop(t, "Grate", 0, {
    S.part("Pit", S.paint(c.dark, 0.1), { S.box({ w - 0.2, 0.02, w - 0.2 }, { 0, 0.035, 0 }, 0) }),
    S.part("Frame", S.metal(c.ironDark, 0.4), {
      S.extrude(S.ring(S.rectPoints(w, w), S.rectPoints(w - 0.3, w - 0.3), 0.02), 0.1,
                { 0, 0.06, 0 }, 0.02, { rotation = { 90, 0, 0 } }) }),
    S.part("Bars", S.metal(c.iron, 0.45), bars),
    S.part("Glint", { color = c.brass, emission = { 0.35, 0.26, 0.1 } }, {
      S.box({ 0.5, 0.02, 0.25 }, { 0.45, 0.045, 0.4 }, 0, { rotation = { 0, 30, 0 } }),
      S.sphere(0.06, { 0.3, 0.05, 0.35 }) }),
  })
end

-- ---- the back door --------------------------------------------------------------------------

-- A chain slung across a door with `count` padlocks hanging from it (all open, the shop's
-- stock), `width` across (default 5). Parts: "Chain", "Locks" with "Lock1".. (each swings about
-- its local z).
function ls.padlockChain(t)
  t = t or {}
  local c = pal(t)
  local w = t.width or 5
  local n = t.count or 5
  local links = {}
  local sag = 0.7
  for i = 0, 30 do
    local f = i / 30
    local x = -w / 2 + f * w
    local y = -sag * 4 * f * (1 - f)
    links[#links + 1] = S.torus(0.1, 0.03, { x, y, 0 }, { rotation = { 90, (i % 2) * 90, 0 } })
  end
  local locks = {}
  local colors = { c.brass, c.iron, c.brass, c.steel, c.brass }
  for i = 1, n do
    local f = i / (n + 1)
    local x = -w / 2 + f * w
    local y = -sag * 4 * f * (1 - f)
    local size = 0.5 + (i % 3) * 0.15
    local sh = ls.padlockShapes(size, { 0, -size * 0.8, 0 }, true)
    locks[#locks + 1] = S.node("Lock" .. i, { position = { x, y, 0 }, children = {
      S.part("Body", S.metal(colors[(i - 1) % #colors + 1], 0.65), sh.body),
      S.part("Shackle", S.metal(c.steel, 0.75), sh.shackle),
      S.part("Hole", S.paint(c.dark, 0.2), sh.hole),
    } })
  end
  return S.prop(t, "PadlockChain", 0, {
    S.part("Chain", S.metal(c.ironDark, 0.6), links),
    S.node("Locks", { children = locks }),
  })
end

-- The back door: an oak leaf bound with three iron straps studded with rivets, a great box lock
-- with a keyhole, in a stone frame. size (default {5.6, 11.6}). Its leaf turns about its hinge
-- line at the left edge (local y). Parts: "Frame", "Doorway", "Leaf" with "Planks", "Straps",
-- "Rivets", "BoxLock", "Bolt" (slides along its local x to draw).
function ls.backDoor(t)
  t = t or {}
  local c = pal(t)
  local w, h = S.size(t, { 5.6, 11.6 })
  local fw = 0.6
  local lw, lh = w - 2 * fw + 0.1, h - fw + 0.05
  local planks = {}
  local n = 5
  for i = 0, n - 1 do
    planks[#planks + 1] = S.box({ lw / n - 0.05, lh, 0.3 }, { (i + 0.5) * lw / n, lh / 2, -0.35 },
                                0.04)
  end
  local straps, rivets = {}, {}
  for _, y in ipairs({ 1.4, lh / 2, lh - 1.4 }) do
    straps[#straps + 1] = S.box({ lw * 0.92, 0.42, 0.06 }, { lw * 0.46, y, -0.53 }, 0.03)
    for i = 0, 6 do
      rivets[#rivets + 1] = S.sphere(0.08, { 0.3 + i * (lw * 0.86) / 6, y, -0.56 })
    end
  end
  local lockX, lockY = lw - 0.9, 5.4
  return S.prop(t, "BackDoor", 0, {
    S.part("Frame", S.paint(c.stone, 0.25), {
      S.box({ fw, h, 0.8 }, { -w / 2 + fw / 2, h / 2, -0.4 }, 0.08),
      S.box({ fw, h, 0.8 }, { w / 2 - fw / 2, h / 2, -0.4 }, 0.08),
      S.box({ w, fw, 0.8 }, { 0, h - fw / 2, -0.4 }, 0.08),
    }),
    S.part("Doorway", S.paint("#15120F", 0.1), { S.box({ w - 2 * fw, h - fw, 0.1 },
                                                      { 0, (h - fw) / 2, -0.05 }, 0) }),
    S.node("Leaf", { position = { -w / 2 + fw - 0.05, 0, 0 }, children = {
      S.part("Planks", S.wood(c.woodDark), planks),
      S.part("Straps", S.metal(c.ironDark, 0.45), straps),
      S.part("Rivets", S.metal(c.iron, 0.6), rivets),
      S.part("BoxLock", S.metal(c.iron, 0.5), {
        S.box({ 1.3, 1.7, 0.35 }, { lockX, lockY, -0.68 }, 0.08) }, { children = {
        S.part("Plate", S.metal(c.brass, 0.7), {
          S.box({ 0.6, 0.8, 0.05 }, { lockX, lockY, -0.87 }, 0.03) }),
        S.part("Hole", S.paint(c.dark, 0.2), {
          S.cylinder(0.1, 0.04, { lockX, lockY + 0.1, -0.9 }, 0.01, { rotation = { 90, 0, 0 } }),
          S.box({ 0.08, 0.24, 0.04 }, { lockX, lockY - 0.08, -0.9 }, 0.01) }),
      } }),
      S.part("Bolt", S.metal(c.steel, 0.7), {
        S.box({ 0.9, 0.22, 0.22 }, { lockX + 0.9, lockY - 0.5, -0.68 }, 0.04) }),
      S.part("Ring", S.metal(c.ironDark, 0.5), {
        S.torus(0.35, 0.06, { lockX, lockY - 1.6, -0.62 }, { rotation = { 90, 0, 0 } }) }),
    } }),
  })
end

-- ---- the shop's wares -----------------------------------------------------------------------

-- A board of key blanks on hooks in rows: `rows` x `columns` (default 4 x 7) brass and steel
-- blanks, each with a blank tag, `size` {w, h} (default {5, 3.6}). Parts: "Board", "Hooks",
-- "Brass", "Steel", "Tags".
function ls.keyBoard(t)
  t = t or {}
  local c = pal(t)
  local w, h = S.size(t, { 5, 3.6 })
  local rows, cols = t.rows or 4, t.columns or 7
  local hooks, brass, steel, tags = {}, {}, {}, {}
  for r = 1, rows do
    for col = 1, cols do
      local x = -w / 2 + (col - 0.5) * w / cols
      local y = h - (r - 0.5) * h / rows + 0.25
      hooks[#hooks + 1] = S.cylinder(0.04, 0.3, { x, y + 0.25, -0.2 }, 0,
                                     { rotation = { 90, 0, 0 } })
      local list = ((r + col) % 3 == 0) and steel or brass
      S.append(list, ls.keyShapes(0.62, { x, y - 0.05, -0.3 }, 0))
      if col % 2 == 1 then
        tags[#tags + 1] = S.box({ 0.22, 0.14, 0.02 }, { x + 0.18, y + 0.12, -0.34 }, 0.01,
                                { rotation = { 0, 0, -15 } })
      end
    end
  end
  return S.prop(t, "KeyBoard", 0, {
    S.part("Board", S.wood(c.woodDark), {
      S.box({ w + 0.3, h + 0.3, 0.15 }, { 0, h / 2 + 0.15, -0.08 }, 0.05) }),
    S.part("Hooks", S.metal(c.ironDark, 0.5), hooks),
    S.part("Brass", S.metal(c.brass, 0.7), brass),
    S.part("Steel", S.metal(c.steel, 0.75), steel),
    S.part("Tags", S.paint(c.cream, 0.3), tags),
  })
end

-- A rack of padlocks on pegs, large at the bottom and small at the top: `rows` (default 4),
-- width (default 4.4). Parts: "Rack", "Locks" ("Row1".. each a row that can shake).
function ls.padlockRack(t)
  t = t or {}
  local c = pal(t)
  local w = t.width or 4.4
  local rows = t.rows or 4
  local rowNodes = {}
  local y = 0.3
  local metals = { c.brass, c.steel, c.iron, c.brass }
  for r = 1, rows do
    local size = 0.95 - r * 0.15
    local n = math.floor((w - 0.4) / (size + 0.25))
    local bodies, shackles, holes = {}, {}, {}
    for i = 1, n do
      local x = -w / 2 + 0.2 + (i - 0.5) * (w - 0.4) / n
      local sh = ls.padlockShapes(size, { x, y + size * 0.42, -0.35 }, false)
      S.append(bodies, sh.body)
      S.append(shackles, sh.shackle)
      S.append(holes, sh.hole)
    end
    rowNodes[#rowNodes + 1] = S.node("Row" .. r, { children = {
      S.part("Bodies", S.metal(metals[r], 0.65), bodies),
      S.part("Shackles", S.metal(c.steel, 0.8), shackles),
      S.part("Holes", S.paint(c.dark, 0.2), holes),
    } })
    y = y + size * 1.5 + 0.35
  end
  local bars = {}
  local yy = 0.3
  for r = 1, rows do
    local size = 0.95 - r * 0.15
    bars[#bars + 1] = S.box({ w, 0.14, 0.5 }, { 0, yy + size * 1.15, -0.2 }, 0.03)
    yy = yy + size * 1.5 + 0.35
  end
  return S.prop(t, "PadlockRack", 0, {
    S.part("Rack", S.wood(c.wood), S.append({
      S.box({ w + 0.3, yy + 0.3, 0.15 }, { 0, (yy + 0.3) / 2, -0.08 }, 0.05) }, bars)),
    S.node("Locks", { children = rowNodes }),
  })
end

-- A small iron safe on its plinth, its door ajar: size (default {3, 3.6, 2.6}), ajar (degrees,
-- default 25). Parts: "Body", "Door" (turns about its local y at the left edge) with "Dial" and
-- "Handle".
function ls.safe(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 3, 3.6, 2.6 })
  return S.prop(t, "Safe", 0, {
    S.part("Body", S.metal(c.ironDark, 0.45), {
      S.box({ w, h - 0.3, d }, { 0, 0.3 + (h - 0.3) / 2, 0 }, 0.12),
      S.box({ w - 0.2, 0.3, d - 0.2 }, { 0, 0.15, 0 }, 0.04),
    }),
    S.part("Inside", S.paint(c.dark, 0.1), {
      S.box({ w - 0.5, h - 0.8, 0.1 }, { 0, 0.3 + (h - 0.3) / 2, -d / 2 - 0.01 }, 0) }),
    S.part("Trim", S.metal(c.brass, 0.7), {
      S.box({ w - 0.1, 0.08, 0.08 }, { 0, h - 0.1, -d / 2 - 0.03 }, 0.02) }),
    S.node("Door", { position = { -w / 2 + 0.1, 0, -d / 2 - 0.05 },
                     rotation = { 0, -(t.ajar or 25), 0 }, children = {
      S.part("Leaf", S.metal(S.mix(c.iron, c.oxblood, 0.35), 0.5), {
        S.box({ w - 0.3, h - 0.7, 0.3 }, { (w - 0.3) / 2, 0.3 + (h - 0.3) / 2, -0.15 }, 0.08) }),
      S.part("Dial", S.metal(c.brass, 0.75), {
        S.cylinder(0.4, 0.12, { (w - 0.3) / 2, 0.3 + h * 0.55, -0.36 }, 0.03,
                   { rotation = { 90, 0, 0 } }) }),
      S.part("Handle", S.metal(c.steel, 0.75), {
        S.box({ 0.8, 0.12, 0.12 }, { (w - 0.3) / 2, 0.3 + h * 0.28, -0.4 }, 0.04) }),
    } }),
  })
end

-- A wall of tiny drawers of keys: `columns` x `rows` (default 6 x 5), size {w, h, d} (default
-- {4.8, 4.2, 1.4}), each with a brass pull and a key drawn on its blank label. Parts: "Carcass",
-- "Drawers" with "D<col>_<row>" (each slides along its local -z to open), "Pulls".
function ls.tinyDrawers(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 4.8, 4.2, 1.4 })
  local cols, rows = t.columns or 6, t.rows or 5
  local cw, ch = (w - 0.3) / cols, (h - 0.3) / rows
  local drawers = {}
  for col = 1, cols do
    for row = 1, rows do
      local x = -w / 2 + 0.15 + (col - 0.5) * cw
      local y = 0.15 + (row - 0.5) * ch
      drawers[#drawers + 1] = S.node("D" .. col .. "_" .. row, { position = { x, y, -d / 2 },
                                                                 children = {
        S.part("Front", S.wood(S.mix(c.wood, c.woodDark, (col + row) % 2 * 0.3)), {
          S.box({ cw - 0.06, ch - 0.06, 0.1 }, { 0, 0, -0.05 }, 0.02) }),
        S.part("Pull", S.metal(c.brass, 0.75), { S.sphere(0.06, { 0, -0.08, -0.13 }) }),
        S.part("Label", S.paint(c.cream, 0.3), {
          S.box({ cw * 0.45, ch * 0.22, 0.02 }, { 0, ch * 0.18, -0.11 }, 0.005) }),
      } })
    end
  end
  return S.prop(t, "TinyDrawers", 0, {
    S.part("Carcass", S.wood(c.woodDark), { S.box({ w, h, d }, { 0, h / 2, 0 }, 0.06) }),
    S.node("Drawers", { children = drawers }),
  })
end

-- A grindstone on a wooden frame with a foot treadle: the stone wheel (turns about its local x)
-- in a water trough. Parts: "Frame", "Trough", "Wheel" with "Stone", "Treadle" (rocks about its
-- local x), "Sparks" (hidden, a fan of bright sparks shown while it spins).
function ls.grindstone(t)
  t = t or {}
  local c = pal(t)
  local frame = {
    S.box({ 0.3, 2.6, 0.3 }, { -0.8, 1.3, -0.8 }, 0.04, { rotation = { 8, 0, 0 } }),
    S.box({ 0.3, 2.6, 0.3 }, { 0.8, 1.3, -0.8 }, 0.04, { rotation = { 8, 0, 0 } }),
    S.box({ 0.3, 2.6, 0.3 }, { -0.8, 1.3, 0.8 }, 0.04, { rotation = { -8, 0, 0 } }),
    S.box({ 0.3, 2.6, 0.3 }, { 0.8, 1.3, 0.8 }, 0.04, { rotation = { -8, 0, 0 } }),
    S.box({ 1.9, 0.25, 2.0 }, { 0, 2.55, 0 }, 0.04),
  }
  local sparks = {}
  for i = 0, 7 do
    local a = math.rad(-20 - i * 9)
    sparks[#sparks + 1] = S.box({ 0.04, 0.04, 0.5 + (i % 3) * 0.2 },
                                { 0, 3.1 + math.sin(a) * 0.4, -1.2 + math.cos(a) * -0.3 }, 0,
                                { rotation = { 25 + i * 8, (i - 3.5) * 6, 0 } })
  end
  return S.prop(t, "Grindstone", 0, {
    S.part("Frame", S.wood(c.wood), frame),
    S.part("Trough", S.wood(c.woodDark), { S.box({ 1.0, 0.5, 1.8 }, { 0, 2.85, 0 }, 0.05) }),
    S.node("Wheel", { position = { 0, 3.7, 0 }, children = {
      S.part("Stone", S.paint(c.grind, 0.15), {
        S.cylinder(1.0, 0.45, { 0, 0, 0 }, 0.1, { rotation = { 0, 0, 90 } }) }),
      S.part("Axle", S.metal(c.iron, 0.6), {
        S.cylinder(0.1, 2.2, { 0, 0, 0 }, 0.02, { rotation = { 0, 0, 90 } }),
        S.box({ 0.1, 0.6, 0.1 }, { 1.1, -0.3, 0 }, 0.02) }),
      S.part("Mark", S.paint(c.stone, 0.2), {
        S.box({ 0.47, 0.3, 0.1 }, { 0, 0.9, 0 }, 0.02) }),
    } }),
    S.node("Treadle", { position = { 0, 0.25, -1.0 }, children = {
      S.part("Board", S.wood(c.woodDark), { S.box({ 1.2, 0.12, 1.6 }, { 0, 0, -0.3 }, 0.03) }),
      S.part("Rod", S.metal(c.iron, 0.6), {
        S.cylinder(0.05, 3.3, { 1.1, 1.7, 0.4 }, 0.01, { rotation = { 15, 0, 0 } }) }),
    } }),
    S.part("Sparks", { color = "#FFC870", unlit = true, emission = { 1.6, 1.0, 0.4 } }, sparks,
           { active = false }),
  })
end

-- The trade sign: a giant gilded key hanging by a chain from the shop's bracket, its bow near
-- the wall and its bit out over the street, broad side on. size (a scale, default 1.5): the
-- shank's top lies 0.88 * size under the arm, from the wall out. Parts: "Bracket", then under
-- "Sign/Key": "Chain", "Bow", "Shank", "Bit".
function ls.keySign(t)
  t = t or {}
  local c = pal(t)
  local k = t.size or 1.5
  local gilt = S.metal("#D8AE4E", 0.8)
  -- In the key's own plane: x from the wall outwards along the arm, y down from the arm's end.
  local y = -1.0
  return street.hangingSign(S.with(t, { palette = S.with(street.palette, { iron = c.ironDark }),
                                        name = t.name or "KeySign", sign = {
    S.node("Key", { rotation = { 0, 90, 0 }, scale = { k, k, k }, children = {
      S.part("Chain", S.metal(c.ironDark, 0.5), { S.tube({ { 0, 0, 0 }, { 0, y + 0.12, 0 } },
                                                         0.035) }),
      S.part("Bow", gilt, { S.torus(0.48, 0.12, { -0.62, y, 0 }, { rotation = { 90, 0, 0 } }),
                            S.torus(0.2, 0.06, { -0.62, y, 0 }, { rotation = { 90, 0, 0 } }) }),
      S.part("Shank", gilt, {
        S.cylinder(0.12, 2.5, { 1.12, y, 0 }, 0.03, { rotation = { 0, 0, 90 } }),
        S.torus(0.16, 0.06, { 0.0, y, 0 }, { rotation = { 0, 0, 90 } }),
        S.torus(0.16, 0.06, { -0.12, y, 0 }, { rotation = { 0, 0, 90 } }) }),
      S.part("Bit", gilt, {
        S.box({ 0.26, 0.8, 0.12 }, { 2.2, y - 0.38, 0 }, 0.03),
        S.box({ 0.26, 0.55, 0.12 }, { 1.8, y - 0.26, 0 }, 0.03),
        S.box({ 0.2, 0.3, 0.12 }, { 1.45, y - 0.15, 0 }, 0.03) }),
    } }),
  } }))
end

-- Keys hanging on strings from the top of a window like a bead curtain: `count` strings (default
-- 9) across `width` (default 7), each with two to four keys. Parts: "Strings", "Keys".
function ls.keyCurtain(t)
  t = t or {}
  local c = pal(t)
  local w = t.width or 7
  local n = t.count or 9
  local rand = S.random(t.seed or 3)
  local strings, brass, steel = {}, {}, {}
  for i = 0, n - 1 do
    local x = -w / 2 + (i + 0.5) * w / n
    local len = rand(1.4, 2.6)
    strings[#strings + 1] = S.cylinder(0.015, len, { x, -len / 2, 0 }, 0)
    local keys = 2 + math.floor(rand(0, 2.99))
    for k = 1, keys do
      local list = (i + k) % 2 == 0 and brass or steel
      S.append(list, ls.keyShapes(0.55, { x, -len * k / keys + 0.15, -0.02 }, rand(-12, 12)))
    end
  end
  return S.prop(t, "KeyCurtain", 0, {
    S.part("Strings", S.cloth(c.cream), strings),
    S.part("Brass", S.metal(c.brass, 0.75), brass),
    S.part("Steel", S.metal(c.steel, 0.75), steel),
  })
end

-- A shop window onto the street, in the locksmith's paint.
function ls.shopWindow(t)
  t = t or {}
  return street.shopWindow(S.with(t, { palette = S.with(street.palette, {
    accent = pal(t).oxblood, trim = pal(t).cream, cream = pal(t).cream, brass = pal(t).brass }) }))
end

-- A counter with a ledger open on it and a brass bell: size (default {6, 4, 2.4}). Parts:
-- "Body", "Top", "Panels", "Ledger", "Bell" with "Dome".
function ls.counter(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 6, 4, 2.4 })
  local panels = {}
  for i = 0, 2 do
    panels[#panels + 1] = S.box({ w / 3 - 0.5, h - 1.2, 0.06 },
                                { -w / 2 + (i + 0.5) * w / 3, h / 2 - 0.1, -d / 2 - 0.03 }, 0.03)
  end
  return S.prop(t, "Counter", 0, {
    S.part("Body", S.wood(c.woodDark), {
      S.box({ w - 0.2, h - 0.3, d - 0.2 }, { 0, (h - 0.3) / 2, 0 }, 0.05) }),
    S.part("Panels", S.wood(c.wood), panels),
    S.part("Top", S.wood(c.wood), { S.box({ w, 0.3, d }, { 0, h - 0.15, 0 }, 0.06) }),
    S.part("Ledger", S.paint(c.oxblood, 0.3), {
      S.box({ 2.2, 0.1, 1.5 }, { -1.2, h + 0.05, 0 }, 0.03, { rotation = { 0, 8, 0 } }) },
      { children = { S.part("Pages", S.paint(c.paper, 0.2), {
        S.box({ 1.0, 0.06, 1.35 }, { -1.72, h + 0.13, -0.07 }, 0.01, { rotation = { 0, 8, -3 } }),
        S.box({ 1.0, 0.06, 1.35 }, { -0.72, h + 0.13, 0.07 }, 0.01, { rotation = { 0, 8, 3 } }) }),
        S.part("Lines", S.paint(c.ink, 0.2), (function()
          local list = {}
          for i = 0, 5 do
            list[#list + 1] = S.box({ 0.8, 0.01, 0.03 }, { -1.72, h + 0.165, -0.55 + i * 0.2 }, 0,
                                    { rotation = { 0, 8, 0 } })
            list[#list + 1] = S.box({ 0.8, 0.01, 0.03 }, { -0.72, h + 0.165, -0.45 + i * 0.2 }, 0,
                                    { rotation = { 0, 8, 0 } })
          end
          return list
        end)()) } }),
    S.node("Bell", { position = { 1.6, h, -0.2 }, children = {
      S.part("Base", S.wood(c.woodDark), { S.cylinder(0.38, 0.12, { 0, 0.06, 0 }, 0.03) }),
      S.part("Dome", S.metal(c.brass, 0.85), {
        S.lathe({ { 0, 0.12 }, { 0.34, 0.14 }, { 0.3, 0.3 }, { 0.18, 0.45 }, { 0, 0.5 } }, nil,
                0.02),
        S.sphere(0.06, { 0, 0.55, 0 }) }),
    } }),
  })
end

-- A glass-fronted cabinet of locks for sale on short legs: three shelves of padlocks and box
-- locks behind two glazed doors, a blank price tag under each. size (default {3.6, 6.4, 1.6}).
-- Parts: "Carcass", "Shelves", "Locks", "Shackles", "Tags", "Glass", "Doors" (the glazing bars).
function ls.lockCabinet(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 3.6, 6.4, 1.6 })
  local shelves, bodies, shackles, tags = {}, {}, {}, {}
  local metals = { brass = {}, steel = {} }
  local legs = 0.5
  for i = 0, 2 do
    local y = legs + 0.3 + i * (h - legs - 0.6) / 3
    shelves[#shelves + 1] = S.box({ w - 0.3, 0.1, d - 0.3 }, { 0, y, 0 }, 0.02)
    local n = 3 - (i == 1 and 1 or 0)
    for j = 1, n do
      local x = -w / 2 + 0.15 + j * (w - 0.3) / (n + 1)
      local size = i == 1 and 0.9 or 0.6
      local sh = ls.padlockShapes(size, { x, y + 0.05 + size * 0.45, -0.1 }, false)
      S.append((i + j) % 2 == 0 and metals.brass or metals.steel, sh.body)
      S.append(shackles, sh.shackle)
      S.append(bodies, sh.hole)
      tags[#tags + 1] = S.box({ 0.35, 0.2, 0.02 }, { x, y - 0.12, -d / 2 + 0.12 }, 0.01)
    end
  end
  local bars = {
    S.box({ 0.12, h - legs - 0.3, 0.1 }, { 0, legs + (h - legs) / 2, -d / 2 - 0.02 }, 0.02),
    S.box({ w - 0.2, 0.12, 0.1 }, { 0, legs + (h - legs) / 2, -d / 2 - 0.02 }, 0.02),
  }
  return S.prop(t, "LockCabinet", 0, {
    S.part("Carcass", S.wood(c.woodDark), {
      S.box({ w, 0.25, d }, { 0, legs + 0.12, 0 }, 0.04),
      S.box({ w, 0.3, d + 0.1 }, { 0, h - 0.15, 0 }, 0.05),
      S.box({ 0.15, h - legs, d }, { -w / 2 + 0.075, legs + (h - legs) / 2, 0 }, 0.03),
      S.box({ 0.15, h - legs, d }, { w / 2 - 0.075, legs + (h - legs) / 2, 0 }, 0.03),
      S.box({ w, h - legs, 0.1 }, { 0, legs + (h - legs) / 2, d / 2 - 0.05 }, 0.02),
      S.box({ 0.25, legs, 0.25 }, { -w / 2 + 0.2, legs / 2, -d / 2 + 0.2 }, 0.04),
      S.box({ 0.25, legs, 0.25 }, { w / 2 - 0.2, legs / 2, -d / 2 + 0.2 }, 0.04),
    }),
    S.part("Back", S.paint(c.oxblood, 0.2), {
      S.box({ w - 0.3, h - legs - 0.5, 0.02 }, { 0, legs + (h - legs) / 2, d / 2 - 0.12 }, 0) }),
    S.part("Shelves", S.wood(c.wood), shelves),
    S.part("Brass", S.metal(c.brass, 0.7), metals.brass),
    S.part("Steel", S.metal(c.steel, 0.75), metals.steel),
    S.part("Shackles", S.metal(c.steel, 0.8), shackles),
    S.part("Holes", S.paint(c.dark, 0.2), bodies),
    S.part("Tags", S.paint(c.cream, 0.3), tags),
    S.part("Doors", S.wood(c.wood), bars),
    S.part("Glass", { color = { 0.85, 0.92, 0.95, 0.12 }, blend = 1, smoothness = 0.95,
                      castShadows = false }, {
      S.box({ w - 0.3, h - legs - 0.55, 0.03 }, { 0, legs + (h - legs) / 2, -d / 2 + 0.02 }, 0) }),
  })
end

-- A framed chart on the wall: a key's profile drawn large in ink with its cuts marked, and a row
-- of smaller keys under it, on cream paper. size {w, h} (default {3.4, 2.6}). Parts: "Frame",
-- "Paper", "Ink".
function ls.keyChart(t)
  t = t or {}
  local c = pal(t)
  local w, h = S.size(t, { 3.4, 2.6 })
  local ink = ls.keyShapes(w * 0.42, { -w * 0.05, h * 0.62, -0.14 }, 90)
  for i = 0, 3 do
    S.append(ink, ls.keyShapes(0.5, { -w / 2 + 0.55 + i * (w - 1.1) / 3, h * 0.22, -0.14 }, 90))
  end
  for i = 0, 4 do
    ink[#ink + 1] = S.box({ 0.02, 0.3, 0.01 }, { w * 0.05 + i * 0.22, h * 0.5, -0.14 }, 0)
  end
  return S.prop(t, "KeyChart", 0, {
    S.part("Frame", S.wood(c.woodDark), {
      S.extrude(S.ring(S.rectPoints(w, h), S.rectPoints(w - 0.3, h - 0.3), 0.02), 0.14,
                { 0, h / 2, -0.07 }, 0.03) }),
    S.part("Paper", S.paint(c.paper, 0.2), { S.box({ w - 0.3, h - 0.3, 0.03 },
                                                   { 0, h / 2, -0.06 }, 0) }),
    S.part("Ink", S.paint(c.ink, 0.2), ink),
  })
end

-- A row of `count` (default 3) small oak boxes of locks along `width` (default 4), each with a
-- padlock lying on its lid and a blank label on its front. Parts: "Boxes", "Labels", "Locks".
function ls.lockBoxes(t)
  t = t or {}
  local c = pal(t)
  local n, w = t.count or 3, t.width or 4
  local boxes, labels, locks, shackles = {}, {}, {}, {}
  for i = 1, n do
    local x = -w / 2 + (i - 0.5) * w / n
    local bh = 0.7 + (i % 2) * 0.25
    boxes[#boxes + 1] = S.box({ w / n - 0.2, bh, 0.9 }, { x, bh / 2, 0 }, 0.04)
    labels[#labels + 1] = S.box({ 0.5, 0.25, 0.02 }, { x, bh / 2, -0.46 }, 0.01)
    local sh = ls.padlockShapes(0.4, { x, bh + 0.17, 0 }, false)
    S.append(locks, sh.body)
    S.append(shackles, sh.shackle)
  end
  return S.prop(t, "LockBoxes", 0, {
    S.part("Boxes", S.wood(c.wood), boxes),
    S.part("Labels", S.paint(c.cream, 0.3), labels),
    S.part("Locks", S.metal(c.brass, 0.7), locks),
    S.part("Shackles", S.metal(c.steel, 0.8), shackles),
  })
end

-- An anvil on an oak stump, a hammer lying across its face. Parts: "Stump", "Anvil", "Hammer"
-- (turns about its local z as if lifted).
function ls.anvil(t)
  t = t or {}
  local c = pal(t)
  local top = 2.6
  return S.prop(t, "Anvil", 0, {
    S.part("Stump", S.wood(c.woodDark), {
      S.cylinder(0.95, 1.9, { 0, 0.95, 0 }, 0.12),
      S.cylinder(0.8, 0.03, { 0, 1.91, 0 }, 0.01) }),
    S.part("Anvil", S.metal(c.ironDark, 0.5), {
      S.box({ 1.0, 0.3, 0.8 }, { 0, 2.05, 0 }, 0.06),
      S.box({ 0.55, 0.35, 0.5 }, { 0, 2.35, 0 }, 0.05),
      S.box({ 1.6, 0.4, 0.75 }, { 0.1, top - 0.2 + 0.15, 0 }, 0.06),
      S.capsule(0.22, 1.0, { 1.15, top - 0.05, 0 }, { rotation = { 0, 0, 90 } }),
    }),
    S.node("Hammer", { position = { -0.1, top + 0.2, 0 }, children = {
      S.part("Head", S.metal(c.steel, 0.7), { S.box({ 0.25, 0.25, 0.6 }, { 0.3, 0.1, 0 }, 0.04) }),
      S.part("Handle", S.wood(c.wood), {
        S.cylinder(0.06, 1.3, { -0.3, 0.1, 0 }, 0.02, { rotation = { 0, 0, 90 } }) }),
    } }),
  })
end

return ls
