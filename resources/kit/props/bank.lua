-- The bank's props: its marble shell and floor, the round vault door with its wheel and bolt
-- cover, the wall of deposit boxes with the steel shutter over the tile rows, the teller's
-- counter with its brass grille and cash tray, coin scales, the manager's coin case and the
-- three coins on their stand, the seal stamp, the clerk's key, a banker's lamp, the founder's
-- portrait, a trolley of ledgers, a step stool, marble pilasters, a brass rail, a bench, her
-- deposit card and the beehive that hangs over the street.
--
--   local bank = require "kit.props.bank"
--   bank.vaultDoor { wall = "left", along = 1, height = 8 }
--   bank.depositWall { wall = "right", gap = { along = 1.5, height = 7.2, size = { 7, 4.8 } } }
--
-- Every prop takes `palette` (default bank.palette) and stands as the kit's props do
-- (kit/shape.lua): on a wall with wall, along, height and offset, or freely with position and
-- turn.
local S = require "kit.shape"
local palettes = require "kit.palettes"
local kitchen = require "kit.props.kitchen"
local street = require "kit.props.street"
local marks = require "kit.props.marks"
local rows = require "kit.puzzles_rows"

local bank = {}

bank.palette = S.with(palettes.hall, {
  wall = "#E6DFD0", wallPattern = "#DCD3C1", wainscot = "#2F4B3C", cap = "#5E3328",
  floor = "#E6DFD0", floorSeam = "#BFB5A2",
  wood = "#5E3328", woodDark = "#42231B", trim = "#EFE8DA",
  cream = "#EFE8DA", paper = "#F3ECDC", ink = "#26241F",
  brass = "#D2A64E", iron = "#3A3E42", steel = "#7D8488", steelDark = "#4C5256",
  gold = "#CFA84A", green = "#2F4B3C", greenDark = "#223A2E", marbleVein = "#CFC6B4",
  accent = "#2F4B3C", accent2 = "#CFA84A",
  cloth = "#2F4B3C", leaf = "#4E7A4A", pot = "#C49A48",
  rugInner = "#7A2F2A", rugOuter = "#2F4B3C", rugMotif = "#CFA84A",
  sky = "#C9D6DF", skyLow = "#E4D8C8", sun = "#F4EAD2",
  red = "#8E2F25", wax = "#8E2420", glass = "#DCE6E4",
  roof = "#6E4A42", town = "#A9A49A", snow = "#F4F2EC",
})

local function pal(t)
  return t.palette or bank.palette
end

local circle = S.circlePoints

-- ---- the shell ------------------------------------------------------------------------------

-- The two walls of one half, in cream marble.
function bank.walls(t)
  t = t or {}
  return kitchen.walls(S.with(t, { palette = pal(t) }))
end

-- Faint grey veins over a wall, so that the cream reads as marble: a few long, wandering
-- strokes between `from` and `to` along the wall, from the wainscot up to `top`.
function bank.veins(t)
  t = t or {}
  local c = pal(t)
  local rand = S.random(t.seed or 3)
  local strokes = {}
  local from, to, top = t.from or -12, t.to or 12, t.top or 18
  for _ = 1, t.count or 14 do
    local x, y = rand(from, to), rand(5.5, top)
    local pts = { { x, y, -0.01 } }
    for _ = 1, 3 do
      x, y = x + rand(-1.4, 1.4), y + rand(-1.6, -0.4)
      pts[#pts + 1] = { x, y, -0.01 }
    end
    strokes[#strokes + 1] = S.tube(pts, rand(0.015, 0.035), { smooth = true })
  end
  return S.prop(S.with(t, { height = 0 }), "Veins", 0,
                { S.part("Veins", S.paint(c.marbleVein, 0.5), strokes) }, nil, 0)
end

-- The floor: large cream marble slabs with a green border and thin brass strips between them,
-- and a green and cream star at the middle.
function bank.floor(t)
  t = t or {}
  local c = pal(t)
  local slabs, dark, strips = {}, {}, {}
  local n, size = 6, 4
  for i = 0, n - 1 do
    for j = 0, n - 1 do
      local edge = i == 0 or j == 0 or i == n - 1 or j == n - 1
      local list = edge and dark or slabs
      list[#list + 1] = S.box({ size - 0.08, 0.06, size - 0.08 },
                              { -12 + size * (i + 0.5), 0, -12 + size * (j + 0.5) }, 0.03,
                              { sharp = { "bottom" } })
    end
  end
  for i = 1, n - 1 do
    strips[#strips + 1] = S.box({ 0.06, 0.065, 24 }, { -12 + size * i, 0, 0 }, 0)
    strips[#strips + 1] = S.box({ 24, 0.065, 0.06 }, { 0, 0, -12 + size * i }, 0)
  end
  local star = S.extrude(S.star(8, 2.4, 1.1, 0.02), 0.02, { 0, 0.04, 0 }, 0,
                         { rotation = { 90, 0, 0 } })
  return S.node(t.name or "Floor", { children = {
    S.part("Base", S.paint(c.greenDark, 0.3), {
      S.box({ 24.6, 0.8, 24.6 }, { -0.3, -0.43, 0.3 }, 0.12, { subdivide = 0.55 }) }),
    S.part("Slabs", S.paint(c.floor, 0.6), slabs),
    S.part("Border", S.paint(c.green, 0.6), dark),
    S.part("Strips", S.metal(c.brass, 0.7), strips),
    S.part("Star", S.paint(c.green, 0.6), { star }),
  } })
end

-- A bottle-green frieze high along a wall, between gilt fillets, with gilt roundels in a row:
-- from and to (along the wall, default -12..12), `height` its foot, placed at along 0. Parts:
-- "Band", "Gilt".
function bank.frieze(t)
  t = t or {}
  local c = pal(t)
  local from, to = t.from or -12, t.to or 12
  local w, mid = to - from, (from + to) / 2
  local gilt = {
    S.box({ w, 0.12, 0.34 }, { mid, 0.06, -0.17 }, 0.03, { sharp = { "back" } }),
    S.box({ w, 0.12, 0.34 }, { mid, 1.14, -0.17 }, 0.03, { sharp = { "back" } }),
  }
  local n = math.floor(w / 2.4)
  for i = 0, n - 1 do
    local x = from + (i + 0.5) * w / n
    gilt[#gilt + 1] = S.cylinder(0.3, 0.06, { x, 0.6, -0.27 }, 0.02, { rotation = { 90, 0, 0 } })
    gilt[#gilt + 1] = S.torus(0.38, 0.035, { x, 0.6, -0.27 }, { rotation = { 90, 0, 0 } })
  end
  return S.prop(S.with(t, { along = 0 }), "Frieze", 0, {
    S.part("Band", S.paint(c.green, 0.55), {
      S.box({ w, 1.2, 0.24 }, { mid, 0.6, -0.12 }, 0.02, { sharp = { "back" } }) }),
    S.part("Gilt", S.metal(c.gold, 0.75), gilt),
  }, nil, 0)
end

-- A marble pilaster against a wall: a fluted shaft on a plinth, with a capital. size {width,
-- height} (default {1.6, 15.4}, up to the frieze). Parts: "Shaft", "Caps".
function bank.pilaster(t)
  t = t or {}
  local c = pal(t)
  local w, h = S.size(t, { 1.6, 15.4 })
  local flutes = {}
  for i = -2, 2 do
    flutes[#flutes + 1] = S.box({ 0.12, h - 3, 0.05 }, { i * w * 0.16, h / 2, -0.42 }, 0.02)
  end
  return S.prop(t, "Pilaster", 0, {
    S.part("Shaft", S.paint(c.cream, 0.55), {
      S.box({ w, h, 0.8 }, { 0, h / 2, -0.4 }, 0.05, { sharp = { "back" } }) }),
    S.part("Flutes", S.paint(c.marbleVein, 0.5), flutes),
    S.part("Caps", S.paint(c.green, 0.6), {
      S.box({ w + 0.5, 1.1, 1.1 }, { 0, 0.55, -0.55 }, 0.08, { sharp = { "back" } }),
      S.box({ w + 0.6, 0.5, 1.2 }, { 0, h - 0.25, -0.6 }, 0.08, { sharp = { "back" } }),
      S.box({ w + 0.3, 0.4, 1.0 }, { 0, h - 0.7, -0.5 }, 0.06, { sharp = { "back" } }),
    }),
    S.part("Gilt", S.metal(c.gold, 0.75), {
      S.box({ w + 0.35, 0.1, 1.05 }, { 0, 1.15, -0.52 }, 0.02, { sharp = { "back" } }),
      S.box({ w + 0.35, 0.1, 1.05 }, { 0, h - 0.95, -0.52 }, 0.02, { sharp = { "back" } }),
    }),
  }, nil, 0)
end

-- ---- the vault door --------------------------------------------------------------------------

bank.vault = { radius = 5, hubY = 1.8, dialY = -3.1, coverY = -0.8, face = -0.92 }

-- The round vault door in its steel frame, its centre `height` up. Its leaf hinges on its own +x
-- side (on the left wall, the side toward the corner); turn "Leaf" about its y by -95 to swing
-- it open toward the room. Parts: "Frame", "Inside" (the shelves and her box behind the
-- leaf), "Leaf" with "Face", "Bolts" (slide along their x to draw them), "Wheel" (turn about its
-- z), "Recess" and "Lever" (the bolt lever under the cover; turn it about its z). inside: more
-- children behind the leaf, on the shelves (their tops at y = -0.3 + 2.2 k, k = -1, 0, 1).
-- leafChildren go on the leaf: the room's dial plate and the cover over the lever, at
-- bank.vault's dialY and coverY, x = -radius, z = face.
function bank.vaultDoor(t)
  t = t or {}
  local c = pal(t)
  local R = bank.vault.radius
  local steel, dark = S.metal(c.steel, 0.55), S.metal(c.steelDark, 0.45)
  local shelves = {}
  for i = -1, 1 do
    local y = i * 2.2
    local half = math.sqrt(R * R - (y - 0.3) ^ 2) - 0.4
    shelves[#shelves + 1] = S.box({ half * 2, 0.16, 0.9 }, { 0, y - 0.3, -0.5 }, 0.03)
  end
  local drawers = {}
  for i = -2, 2 do
    for j = 0, 1 do
      drawers[#drawers + 1] = S.box({ 1.0, 0.9, 0.2 }, { i * 1.1, -3.1 + j * 1.0, -0.15 }, 0.04)
    end
  end
  -- The leaf: a disc in concentric steps, a ring of bolt heads, the wheel on its hub.
  local boltHeads = {}
  for i = 0, 15 do
    local a = 2 * math.pi * i / 16
    boltHeads[#boltHeads + 1] = S.cylinder(0.18, 0.12, { -R + (R - 0.55) * math.cos(a),
                                                         (R - 0.55) * math.sin(a), -1.0 }, 0.04,
                                           { rotation = { 90, 0, 0 } })
  end
  local bolts = {}
  for _, y in ipairs({ -2.4, 0, 2.4 }) do
    bolts[#bolts + 1] = S.cylinder(0.3, 1.6, { -2 * R + 0.5, y, -0.45 }, 0.06,
                                   { rotation = { 0, 0, 90 } })
  end
  local spokes = {}
  for i = 0, 3 do
    spokes[#spokes + 1] = S.box({ 0.22, 3.0, 0.18 }, { 0, 0, -0.35 }, 0.06,
                                { rotation = { 0, 0, 45 * i } })
  end
  local knobs = {}
  for i = 0, 7 do
    local a = 2 * math.pi * (i + 0.5) / 8
    knobs[#knobs + 1] = S.sphere(0.2, { 1.55 * math.cos(a), 1.55 * math.sin(a), -0.38 })
  end
  local leaf = S.node("Leaf", { position = { R, 0, -1.0 }, children = {
    S.part("Face", steel, {
      S.cylinder(R, 0.9, { -R, 0, -0.45 }, 0.12, { rotation = { 90, 0, 0 }, segments = 64 }),
      S.cylinder(R - 1.2, 0.1, { -R, 0, -0.93 }, 0.04, { rotation = { 90, 0, 0 }, segments = 64 }),
    }),
    S.part("Rings", S.metal(c.brass, 0.7), {
      S.torus(R - 0.15, 0.07, { -R, 0, -0.9 }, { segments = 64, rotation = { 90, 0, 0 } }),
      S.torus(R - 1.2, 0.05, { -R, 0, -0.98 }, { segments = 64, rotation = { 90, 0, 0 } }),
    }),
    S.part("BoltHeads", dark, boltHeads),
    S.part("Bolts", S.metal(c.brass, 0.8), bolts),
    S.part("Hinge", dark, {
      S.box({ 0.8, 4.2, 1.2 }, { 0.1, 0, -0.5 }, 0.1),
      S.cylinder(0.35, 4.6, { 0.2, 0, -0.6 }, 0.06),
    }),
    S.part("Plaque", S.metal(c.gold, 0.8), {
      S.box({ 2.2, 0.5, 0.06 }, { -R, 3.9, -0.96 }, 0.03) }),
    S.node("Wheel", { position = { -R, bank.vault.hubY, -0.95 }, children = {
      S.part("Spokes", S.metal(c.brass, 0.8), S.append({
        S.torus(1.55, 0.13, { 0, 0, -0.38 }, { segments = 48, rotation = { 90, 0, 0 } }),
        S.cylinder(0.45, 0.5, { 0, 0, -0.25 }, 0.08, { rotation = { 90, 0, 0 } }),
      }, spokes)),
      S.part("Knobs", S.paint(c.woodDark, 0.6), knobs),
    } }),
    S.part("Recess", S.paint("#1C1E20", 0.3), {
      S.box({ 2.0, 1.1, 0.05 }, { -R, bank.vault.coverY - 0.6, -0.92 }, 0.02) }),
    S.node("Lever", { position = { -R, bank.vault.coverY - 0.6, -0.95 }, children = {
      S.part("Arm", S.metal(c.brass, 0.85), {
        S.cylinder(0.14, 0.2, { 0, 0, -0.08 }, 0.03, { rotation = { 90, 0, 0 } }),
        S.box({ 1.3, 0.18, 0.14 }, { 0, 0, -0.2 }, 0.05),
        S.sphere(0.16, { 0.66, 0, -0.2 }), S.sphere(0.16, { -0.66, 0, -0.2 }),
      }),
    } }),
  } })
  S.append(leaf.children, t.leafChildren or {})
  local children = {
    S.part("Frame", dark, {
      S.extrude(S.ring(circle(R + 1.0, 64), circle(R + 0.05, 64)), 1.4, { 0, 0, -0.7 }, 0.12),
    }),
    S.part("FrameRim", S.metal(c.brass, 0.7), {
      S.torus(R + 0.95, 0.08, { 0, 0, -1.42 }, { segments = 64, rotation = { 90, 0, 0 } }) }),
    S.node("Inside", { children = S.append({
      S.part("Back", S.paint("#2B2F32", 0.35), {
        S.cylinder(R + 0.05, 0.1, { 0, 0, -0.05 }, 0, { rotation = { 90, 0, 0 }, segments = 64 }),
      }),
      S.part("Shelves", S.wood(c.wood), shelves),
      S.part("Drawers", S.metal(c.steel, 0.5), drawers),
      S.part("Glow", S.light({ 0.16, 0.13, 0.08 }), {
        S.cylinder(R - 0.3, 0.02, { 0, 0, -0.12 }, 0, { rotation = { 90, 0, 0 }, segments = 48 }),
      }),
    }, t.inside or {}) }),
    leaf,
  }
  return S.prop(t, "VaultDoor", 0, children, nil, 0)
end

-- The steel cover over the bolt lever, hanging from its hinge at the origin (turn it +90 about
-- its own x to lift it toward the room), with her mark. Parts: "Plate", "Hinge", "Mark".
function bank.boltCover(t)
  t = t or {}
  local c = pal(t)
  return S.prop(S.with(t, { position = t.position or { 0, 0, 0 } }), "BoltCover", 0, {
    S.part("Plate", S.metal(c.steel, 0.6), {
      S.box({ 2.3, 1.15, 0.45 }, { 0, -0.6, -0.225 }, 0.05) }),
    S.part("Hinge", S.metal(c.steelDark, 0.5), {
      S.cylinder(0.09, 2.1, { 0, 0, -0.4 }, 0.02, { rotation = { 0, 0, 90 } }) }),
    marks.makersMark { name = "Mark", position = { 0, -0.6, -0.47 }, size = 0.42,
                       palette = c },
  })
end

-- ---- the deposit boxes -----------------------------------------------------------------------

-- A wall of deposit boxes from `from` to `to` along the wall and from `bottom` to `top` up, small
-- steel doors with blank brass name plates and keyholes in a bottle-green frame; gaps lists
-- {from, to, bottom, top} openings kept clear (for the tile rows). Parts: "Frame", "Doors",
-- "Plates", "Holes".
function bank.depositWall(t)
  t = t or {}
  local c = pal(t)
  local from, to, bottom, top = t.from or -6, t.to or 6, t.bottom or 1, t.top or 14
  local w, h = t.cell and t.cell[1] or 1.5, t.cell and t.cell[2] or 1.1
  local doors, plates, holes = {}, {}, {}
  local function clear(x, y)
    for _, g in ipairs(t.gaps or {}) do
      if x + w / 2 > g[1] and x - w / 2 < g[2] and y + h / 2 > g[3] and y - h / 2 < g[4] then
        return false
      end
    end
    return true
  end
  local columns = math.floor((to - from) / w)
  local rowsCount = math.floor((top - bottom) / h)
  for i = 0, columns - 1 do
    for j = 0, rowsCount - 1 do
      -- Larger boxes in the two lowest rows: two cells tall.
      local x, y = from + w * (i + 0.5), bottom + h * (j + 0.5)
      if clear(x, y) then
        doors[#doors + 1] = S.box({ w - 0.12, h - 0.12, 0.1 }, { x, y, -0.3 }, 0.03)
        plates[#plates + 1] = S.box({ 0.5, 0.16, 0.03 }, { x, y + 0.22, -0.36 }, 0.01)
        holes[#holes + 1] = S.cylinder(0.06, 0.03, { x + 0.45, y - 0.15, -0.36 }, 0.01,
                                       { rotation = { 90, 0, 0 }, segments = 10 })
      end
    end
  end
  local fw, fh = to - from, top - bottom
  local children = {
    S.part("Frame", S.paint(c.green, 0.5), {
      S.box({ fw + 0.5, fh + 0.5, 0.25 }, { (from + to) / 2, (bottom + top) / 2, -0.13 }, 0.05,
            { sharp = { "back" } }),
      S.box({ fw + 0.9, 0.45, 0.6 }, { (from + to) / 2, top + 0.3, -0.3 }, 0.08,
            { sharp = { "back" } }),
    }),
    S.part("Doors", S.metal(c.steel, 0.55), doors),
    S.part("Plates", S.metal(c.brass, 0.75), plates),
    S.part("Holes", S.paint("#17191A", 0.3), holes),
  }
  -- Placed at along 0, the prop's own x is the wall's along.
  return S.prop(S.with(t, { height = 0, along = 0 }), "DepositWall", 0, children, nil, 0)
end

-- The steel shutter over the tile rows: a ribbed plate with a keyhole, in a frame whose
-- housing above it takes the plate when it rises. size {width, height} (default {7, 4.8}).
-- Parts: "Plate" (move it up along its local y), "Housing".
function bank.shutter(t)
  t = t or {}
  local c = pal(t)
  local w, h = S.size(t, { 7, 4.8 })
  local ribs = {}
  for i = 1, 7 do
    ribs[#ribs + 1] = S.box({ w - 0.5, 0.12, 0.06 }, { 0, -h / 2 + i * h / 8, -0.62 }, 0.02)
  end
  return S.prop(t, "Shutter", 0, {
    S.node("Plate", { children = {
      S.part("Steel", S.metal(c.steel, 0.6), S.append({
        S.box({ w, h, 0.14 }, { 0, 0, -0.52 }, 0.04) }, ribs)),
      S.part("Escutcheon", S.metal(c.brass, 0.8), {
        S.cylinder(0.34, 0.06, { 0, -h / 2 + 0.7, -0.64 }, 0.02, { rotation = { 90, 0, 0 } }) }),
      S.part("Keyhole", S.paint("#121314", 0.2), {
        S.cylinder(0.09, 0.04, { 0, -h / 2 + 0.76, -0.68 }, 0.01, { rotation = { 90, 0, 0 } }),
        S.box({ 0.08, 0.22, 0.04 }, { 0, -h / 2 + 0.62, -0.68 }, 0.01) }),
      S.part("Grip", S.metal(c.brass, 0.8), {
        S.box({ 1.4, 0.14, 0.16 }, { 0, -h / 2 + 0.22, -0.66 }, 0.05) }),
    } }),
    S.part("Rails", S.paint(c.green, 0.5), {
      S.box({ 0.3, h + 0.4, 0.5 }, { -w / 2 - 0.15, 0, -0.3 }, 0.05),
      S.box({ 0.3, h + 0.4, 0.5 }, { w / 2 + 0.15, 0, -0.3 }, 0.05),
      S.box({ w + 0.6, 0.3, 0.5 }, { 0, -h / 2 - 0.15, -0.3 }, 0.05),
    }),
  }, nil, 0)
end

-- Her deposit card, shown in the niche under the tile rows once they open: four digits on
-- cream card, each with one to four dots over it. digits: four {digit, dots}. Parts: "Card",
-- "Ink", "Dots".
function bank.depositCard(t)
  t = t or {}
  local c = pal(t)
  local ink, dots = {}, {}
  for i, d in ipairs(t.digits) do
    local x = (i - 2.5) * 0.36
    S.append(ink, S.digits(tostring(d[1]), 0.32, { x, -0.1, -0.03 }, 0.035))
    for k = 1, d[2] do
      dots[#dots + 1] = S.cylinder(0.045, 0.02, { x + (k - (d[2] + 1) / 2) * 0.11, 0.2, -0.03 },
                                   0.005, { rotation = { 90, 0, 0 }, segments = 10 })
    end
  end
  return S.prop(S.with(t, { position = t.position or { 0, 0, 0 } }), "Card", 0, {
    S.part("Card", S.paint(c.paper, 0.2), { S.box({ 1.5, 0.72, 0.03 }, nil, 0.01) }),
    S.part("Ink", S.paint(c.ink, 0.3), ink),
    S.part("Dots", S.paint(c.red, 0.3), dots),
  })
end

-- ---- the banking hall ------------------------------------------------------------------------

-- The teller's counter: a mahogany body with panels and a green marble top, a tall brass grille
-- with a wicket arch in its middle and a brass cash tray dished under it. size {width, height,
-- depth} (default {10, 4.4, 2.8}). Parts: "Body", "Top", "Grille", "Tray".
function bank.tellerCounter(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 10, 4.4, 2.8 })
  local gh = t.grille or 5.4
  local bars = {}
  for i = 0, 24 do
    local x = -w / 2 + 0.2 + (w - 0.4) * i / 24
    if math.abs(x) > 1.9 then
      bars[#bars + 1] = S.cylinder(0.045, gh, { x, h + gh / 2, 0 }, 0)
    end
  end
  S.append(bars, {
    S.box({ w, 0.2, 0.2 }, { 0, h + gh, 0 }, 0.05),
    S.box({ w, 0.14, 0.18 }, { 0, h + 2.6, 0 }, 0.04),
    S.box({ 0.2, gh, 0.22 }, { -1.9, h + gh / 2, 0 }, 0.05),
    S.box({ 0.2, gh, 0.22 }, { 1.9, h + gh / 2, 0 }, 0.05),
    S.extrude(S.ring(S.archPoints(3.8, 3.1, 1.2), S.archPoints(3.5, 2.95, 1.05), 0.02), 0.16,
              { 0, h + 0.1, 0 }, 0.03),
  })
  for i = 0, 6 do
    bars[#bars + 1] = S.sphere(0.1, { -w / 2 + 0.4 + (w - 0.8) * i / 6, h + gh + 0.2, 0 })
  end
  return S.prop(t, "TellerCounter", d / 2, {
    S.part("Body", S.wood(c.wood), {
      S.box({ w, h - 0.5, d - 0.3 }, { 0, (h - 0.5) / 2 + 0.25, 0.15 }, S.bevel.furniture),
      S.box({ w + 0.1, 0.3, d - 0.1 }, { 0, 0.15, 0.1 }, S.bevel.furniture),
      S.panel({ w - 0.6, h - 1.3, 0.16 }, { 0, (h - 1.3) / 2 + 0.5, -d / 2 + 0.1 },
              { columns = 5, rows = 1, margin = 0.3, gap = 0.3, relief = 0.06, moulding = 0.06,
                fieldBevel = 0.1 }),
    }),
    S.part("Top", S.paint(c.green, 0.7), {
      S.box({ w + 0.4, 0.25, d + 0.3 }, { 0, h - 0.125, 0 }, 0.08) }),
    S.part("Grille", S.metal(c.brass, 0.75), bars),
    S.part("Tray", S.metal(c.brass, 0.8), {
      S.box({ 4.0, 0.08, 1.7 }, { 0, h + 0.04, -0.35 }, 0.03),
      S.box({ 4.0, 0.2, 0.08 }, { 0, h + 0.12, -1.18 }, 0.02),
      S.box({ 0.08, 0.2, 1.7 }, { -1.98, h + 0.12, -0.35 }, 0.02),
      S.box({ 0.08, 0.2, 1.7 }, { 1.98, h + 0.12, -0.35 }, 0.02),
    }),
  }, nil, 0)
end

-- The clerk's key: a long steel key on a brass ring with a green tag. size (default 1), laid
-- flat unless standing. Parts: "Steel", "Ring", "Tag".
function bank.clerkKey(t)
  t = t or {}
  local c = pal(t)
  local k = t.size or 1
  local children = {
    S.part("Steel", S.metal(c.steel, 0.75), {
      S.torus(0.2 * k, 0.05 * k, { -0.55 * k, 0, 0 }),
      S.cylinder(0.05 * k, 1.0 * k, { 0.05 * k, 0, 0 }, 0.01, { rotation = { 0, 0, 90 } }),
      S.box({ 0.1 * k, 0.06 * k, 0.26 * k }, { 0.4 * k, 0, 0.12 * k }, 0.01),
      S.box({ 0.1 * k, 0.06 * k, 0.18 * k }, { 0.25 * k, 0, 0.09 * k }, 0.01),
    }),
    S.part("Ring", S.metal(c.brass, 0.8), {
      S.torus(0.16 * k, 0.03 * k, { -0.85 * k, 0, 0 }) }),
    S.part("Tag", S.paint(c.green, 0.4), {
      S.box({ 0.4 * k, 0.03 * k, 0.26 * k }, { -1.15 * k, 0, 0.05 * k }, 0.02) }),
  }
  return S.prop(S.with(t, { position = t.position or { 0, 0, 0 } }), "ClerkKey", 0, children)
end

-- The bank's seal stamp: a turned mahogany handle on a brass foot whose face carries a beehive.
-- size (its height, default 1.2). Parts: "Handle", "Foot", "Face".
function bank.sealStamp(t)
  t = t or {}
  local c = pal(t)
  local k = (t.size or 1.2) / 1.2
  return S.prop(S.with(t, { position = t.position or { 0, 0, 0 } }), "SealStamp", 0, {
    S.part("Handle", S.wood(c.wood), {
      S.lathe({ { 0, 0.3 * k }, { 0.16 * k, 0.3 * k }, { 0.1 * k, 0.55 * k }, { 0.12 * k, 0.8 * k },
                { 0.22 * k, 1.0 * k }, { 0.18 * k, 1.16 * k }, { 0, 1.2 * k } }, nil, 0.02) }),
    S.part("Foot", S.metal(c.brass, 0.8), {
      S.cylinder(0.3 * k, 0.22 * k, { 0, 0.19 * k, 0 }, 0.03),
      S.cylinder(0.34 * k, 0.08 * k, { 0, 0.04 * k, 0 }, 0.02),
    }),
  })
end

-- A beehive of gilt rings, the bank's old sign of thrift, `size` high (default 1.4), standing on
-- its foot. Shapes only, for the sign, the seal and the portrait's frame.
function bank.hiveShapes(size, at)
  local k = size / 1.4
  local x, y, z = at[1], at[2], at[3]
  local shapes = {}
  local radii = { 0.62, 0.7, 0.66, 0.56, 0.42, 0.24 }
  for i, r in ipairs(radii) do
    shapes[#shapes + 1] = S.torus(r * k, 0.11 * k, { x, y + (0.12 + (i - 1) * 0.22) * k, z },
                                  { rotation = { 0, 0, 0 } })
    shapes[#shapes + 1] = S.cylinder((r - 0.05) * k, 0.2 * k,
                                     { x, y + (0.12 + (i - 1) * 0.22) * k, z }, 0.02)
  end
  shapes[#shapes + 1] = S.sphere(0.12 * k, { x, y + 1.35 * k, z })
  return shapes
end

-- The trade sign: a gilded beehive on a green board, hanging from the street's bracket. Parts:
-- "Bracket", "Board", "Hive", "Door".
function bank.hiveSign(t)
  t = t or {}
  local c = pal(t)
  return street.hangingSign(S.with(t, { palette = c, name = t.name or "HiveSign", sign = {
    S.part("Chains", S.metal(c.iron, 0.5), {
      S.cylinder(0.025, 0.5, { 0, -0.25, -0.5 }, 0), S.cylinder(0.025, 0.5, { 0, -0.25, 0.5 }, 0),
    }),
    S.part("Board", S.paint(c.green, 0.45), {
      S.box({ 0.14, 0.16, 1.5 }, { 0, -0.55, 0 }, 0.04) }),
    S.part("Hive", S.metal(c.gold, 0.85), bank.hiveShapes(2.2, { 0, -2.95, 0 })),
    S.part("Door", S.paint("#2A1C12", 0.3), {
      S.box({ 0.05, 0.36, 0.42 }, { -1.0, -2.55, 0 }, 0.02),
      S.box({ 0.05, 0.36, 0.42 }, { 1.0, -2.55, 0 }, 0.02),
    }),
  } }))
end

-- The coin case on the manager's desk: a low mahogany vitrine with a frosted glass lid hinged at
-- its back and a brass socket for the bank's seal on its front. size {width, height, depth}
-- (default {2.6, 1.8, 2.0}). Parts: "Box", "Lid" (turn it about its x, +105, to lift it),
-- "Socket", "Seal" (inactive: the pressed wax).
function bank.coinCase(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 2.6, 1.8, 2.0 })
  local wall, rail = 0.12, 0.45
  local frost = { color = { 0.86, 0.9, 0.88, 0.85 }, blend = 1, smoothness = 0.6 }
  return S.prop(S.with(t, { position = t.position or { 0, 0, 0 } }), "CoinCase", 0, {
    S.part("Box", S.wood(c.wood), {
      S.box({ w, 0.2, d }, { 0, 0.1, 0 }, 0.05),
      S.box({ w, rail, wall }, { 0, rail / 2, -d / 2 + wall / 2 }, 0.03),
      S.box({ w, h, wall }, { 0, h / 2, d / 2 - wall / 2 }, 0.03),
      S.box({ wall, h, d }, { -w / 2 + wall / 2, h / 2, 0 }, 0.03),
      S.box({ wall, h, d }, { w / 2 - wall / 2, h / 2, 0 }, 0.03),
    }),
    S.part("Velvet", S.cloth(c.green), {
      S.box({ w - 0.2, 0.04, d - 0.2 }, { 0, 0.21, 0 }, 0) }),
    -- The lid: the glass top and front in one brass frame, hinged along the back.
    S.node("Lid", { position = { 0, h, d / 2 }, children = {
      S.part("Frame", S.metal(c.brass, 0.75), {
        S.box({ w + 0.06, 0.1, 0.14 }, { 0, 0.05, -d + 0.07 }, 0.03),
        S.box({ w + 0.06, 0.1, 0.14 }, { 0, 0.05, -0.07 }, 0.03),
        S.box({ 0.14, 0.1, d }, { -w / 2 + 0.04, 0.05, -d / 2 }, 0.03),
        S.box({ 0.14, 0.1, d }, { w / 2 - 0.04, 0.05, -d / 2 }, 0.03),
        S.box({ w + 0.06, 0.1, 0.1 }, { 0, rail - h + 0.02, -d + 0.05 }, 0.03),
      }),
      S.part("Frost", frost, {
        S.box({ w - 0.2, 0.04, d - 0.2 }, { 0, 0.05, -d / 2 }, 0),
        S.box({ w - 0.2, h - rail, 0.04 }, { 0, (rail - h) / 2, -d + 0.06 }, 0),
      }),
    } }),
    S.part("Socket", S.metal(c.brass, 0.8), {
      S.cylinder(0.2, 0.06, { 0, rail * 0.5, -d / 2 - 0.03 }, 0.02, { rotation = { 90, 0, 0 } }) },
      { children = { S.part("Hollow", S.paint(c.greenDark, 0.4),
                            { S.cylinder(0.14, 0.03, { 0, rail * 0.5, -d / 2 - 0.06 }, 0.01,
                                         { rotation = { 90, 0, 0 } }) }) } }),
    S.node("Seal", { active = false, children = {
      S.part("Wax", S.paint(c.wax, 0.5), {
        S.cylinder(0.19, 0.05, { 0, rail * 0.5, -d / 2 - 0.08 }, 0.02,
                   { rotation = { 90, 0, 0 } }) }),
    } }),
  })
end

-- The coin stand inside the case: three steps rising toward the back, each with one gold coin
-- leaning back on it, facing -z, with its symbol (a name of kit.puzzles_rows' symbols):
-- symbols, top (back) to bottom (front). Parts: "Stand", "Coin1".."Coin3".
function bank.coinStand(t)
  t = t or {}
  local c = pal(t)
  local children = {
    S.part("Stand", S.wood(c.woodDark), {
      S.box({ 2.0, 0.3, 1.5 }, { 0, 0.15, 0 }, 0.03),
      S.box({ 2.0, 0.36, 1.0 }, { 0, 0.48, 0.25 }, 0.03),
      S.box({ 2.0, 0.36, 0.5 }, { 0, 0.84, 0.5 }, 0.03),
    }),
    marks.makersMark { position = { 0.82, 0.15, -0.76 }, size = 0.2, palette = c },
  }
  for i, symbol in ipairs(t.symbols) do
    local tier = 4 - i
    local y, z = 0.52 + 0.36 * (tier - 1), -0.45 + 0.5 * (tier - 1)
    children[#children + 1] = S.node("Coin" .. i, { position = { 0, y, z },
                                                     rotation = { 18, 0, 0 }, children = {
      S.part("Gold", S.metal(c.gold, 0.85), {
        S.cylinder(0.25, 0.06, nil, 0.02, { rotation = { 90, 0, 0 }, segments = 32 }),
        S.torus(0.23, 0.02, { 0, 0, -0.035 }, { rotation = { 90, 0, 0 } }),
      }),
      { name = "Symbol", position = { 0, 0, -0.04 },
        components = { rows.symbol(symbol, 0.34, "#5A3A0E") } },
    } })
  end
  return S.prop(S.with(t, { position = t.position or { 0, 0, 0 } }), "CoinStand", 0, children)
end

-- A green-shaded banker's lamp on a brass foot, its pull chain hanging. Parts: "Foot", "Shade",
-- "Chain", "Bulb" (lit).
function bank.bankerLamp(t)
  t = t or {}
  local c = pal(t)
  return S.prop(S.with(t, { position = t.position or { 0, 0, 0 } }), "BankerLamp", 0, {
    S.part("Foot", S.metal(c.brass, 0.8), {
      S.cylinder(0.5, 0.12, { 0, 0.06, 0 }, 0.04),
      S.cylinder(0.06, 1.4, { 0, 0.8, 0 }, 0.01),
      S.cylinder(0.05, 1.8, { 0, 1.5, 0 }, 0.01, { rotation = { 0, 0, 90 } }),
    }),
    S.part("Shade", S.glow(c.green, { 0.03, 0.09, 0.05, 1 }), {
      S.cylinder(0.4, 1.9, { 0, 1.7, 0 }, 0.05, { rotation = { 0, 0, 90 }, scale = { 1, 1, 0.8 } }),
    }),
    S.part("Bulb", { color = "#FFF2D6", unlit = true, emission = { 3, 2.2, 1.1 } }, {
      S.box({ 1.6, 0.06, 0.5 }, { 0, 1.36, 0 }, 0.02) }),
    S.node("Chain", { position = { 0.75, 1.4, -0.2 }, children = {
      S.part("Links", S.metal(c.brass, 0.8), {
        S.cylinder(0.015, 0.5, { 0, -0.25, 0 }, 0), S.sphere(0.05, { 0, -0.52, 0 }) }),
    } }),
  })
end

-- A balance for coins: a brass column with a beam and two pans on chains. Parts: "Column",
-- "Beam" (tip it about its z).
function bank.coinScales(t)
  t = t or {}
  local c = pal(t)
  local brass = S.metal(c.brass, 0.8)
  local pan = function(x)
    return {
      S.cylinder(0.01, 0.7, { x, -0.35, 0 }, 0),
      S.lathe({ { 0, 0 }, { 0.35, 0.02 }, { 0.45, 0.12 }, { 0.43, 0.14 }, { 0.32, 0.06 },
                { 0, 0.04 } }, { x, -0.8, 0 }, 0.01),
    }
  end
  return S.prop(S.with(t, { position = t.position or { 0, 0, 0 } }), "CoinScales", 0, {
    S.part("Column", S.wood(c.woodDark), { S.box({ 1.3, 0.2, 0.7 }, { 0, 0.1, 0 }, 0.04) },
           { children = { S.part("Post", brass, {
             S.cylinder(0.06, 1.8, { 0, 1.1, 0 }, 0.01), S.sphere(0.1, { 0, 2.05, 0 }) }) } }),
    S.node("Beam", { position = { 0, 1.95, 0 }, children = {
      S.part("Arms", brass, S.append({ S.box({ 1.8, 0.06, 0.06 }, nil, 0.02) }, pan(-0.85),
                                     pan(0.85))),
      S.part("Coins", S.metal(c.gold, 0.85), {
        S.cylinder(0.13, 0.04, { -0.85, -0.74, 0 }, 0.01),
        S.cylinder(0.13, 0.04, { -0.82, -0.7, 0.03 }, 0.01),
      }),
    } }),
  })
end

-- The founder's portrait: a gentleman in a dark coat with white side-whiskers on a green ground,
-- in a gilt frame with a beehive on its crest. size {width, height} (default {3, 3.8}). Parts:
-- "Frame", "Ground", "Coat", "Face", "Whiskers", "Eyes" (a glint: scale them).
function bank.portrait(t)
  t = t or {}
  local c = pal(t)
  local w, h = S.size(t, { 3, 3.8 })
  local z = -0.12
  return S.prop(t, "Portrait", 0, {
    S.part("Frame", S.metal(c.gold, 0.7), {
      S.extrude(S.ring(S.rectPoints(w, h), S.rectPoints(w - 0.5, h - 0.5), 0.04), 0.18,
                { 0, h / 2, -0.09 }, 0.04) }),
    S.part("Crest", S.metal(c.gold, 0.8), bank.hiveShapes(0.6, { 0, h + 0.0, -0.1 })),
    S.part("Ground", S.paint(c.greenDark, 0.3), {
      S.box({ w - 0.45, h - 0.45, 0.04 }, { 0, h / 2, -0.04 }, 0) }),
    S.part("Coat", S.paint("#1E1C1A", 0.35), {
      S.extrude(S.polygon({ { -1.1, 0.25 }, { 1.1, 0.25 }, { 0.95, 1.4 }, { 0.45, 1.75 },
                            { -0.45, 1.75 }, { -0.95, 1.4 } }, 0.1), 0.04, { 0, 0, z + 0.03 }) }),
    S.part("Collar", S.paint("#EDE6D6", 0.3), {
      S.extrude(S.polygon({ { -0.3, 1.78 }, { 0.3, 1.78 }, { 0, 1.35 } }), 0.03, { 0, 0, z }) }),
    S.part("Face", S.paint("#D9B08C", 0.35), {
      S.ellipsoid({ 0.5, 0.64, 0.12 }, { 0, 2.45, z + 0.02 }) }),
    S.part("Whiskers", S.paint("#E9E4DA", 0.3), {
      S.ellipsoid({ 0.2, 0.4, 0.1 }, { -0.44, 2.25, z }),
      S.ellipsoid({ 0.2, 0.4, 0.1 }, { 0.44, 2.25, z }),
      S.ellipsoid({ 0.42, 0.18, 0.1 }, { 0, 3.05, z }),
    }),
    S.node("Eyes", { position = { 0, 2.55, z - 0.1 }, children = {
      S.part("Dots", S.paint("#1E1C1A", 0.9), {
        S.sphere(0.05, { -0.17, 0, 0 }), S.sphere(0.05, { 0.17, 0, 0 }) }),
      S.part("Glint", { color = "#FFFFFF", unlit = true }, {
        S.sphere(0.018, { -0.155, 0.015, -0.04 }), S.sphere(0.018, { 0.185, 0.015, -0.04 }) }),
    } }),
  }, nil, 0)
end

-- A brass trolley with two shelves of green and red ledgers. Parts: "Frame", "Ledgers" (their
-- covers: the top one riffles), "Top".
function bank.ledgerTrolley(t)
  t = t or {}
  local c = pal(t)
  local brass = S.metal(c.brass, 0.75)
  local frame = {}
  for _, x in ipairs({ -1.5, 1.5 }) do
    for _, z in ipairs({ -0.8, 0.8 }) do
      frame[#frame + 1] = S.cylinder(0.06, 3.2, { x, 1.9, z }, 0.01)
      frame[#frame + 1] = S.sphere(0.16, { x, 0.2, z })
    end
  end
  local shelfShapes = {
    S.box({ 3.3, 0.1, 1.8 }, { 0, 0.9, 0 }, 0.03), S.box({ 3.3, 0.1, 1.8 }, { 0, 2.5, 0 }, 0.03),
  }
  local colors = { c.green, c.red, "#2C3C4E", c.green, "#5E3328" }
  local children = {
    S.part("Frame", brass, frame),
    S.part("Shelves", S.wood(c.woodDark), shelfShapes),
    S.part("Handle", brass, { S.cylinder(0.05, 1.7, { 1.85, 3.4, 0 }, 0.01,
                                         { rotation = { 90, 0, 0 } }) }),
  }
  local rand = S.random(t.seed or 4)
  for shelf, y in ipairs({ 0.95, 2.55 }) do
    local x = -1.45
    local books = {}
    local pages = {}
    while x < 1.2 do
      local bw = rand(0.28, 0.42)
      local bh = rand(1.0, 1.35)
      books[#books + 1] = { S.box({ bw, bh, 1.3 }, { x + bw / 2, y + bh / 2, 0 }, 0.03),
                            colors[(#books + shelf) % #colors + 1] }
      pages[#pages + 1] = S.box({ bw - 0.1, bh - 0.1, 1.32 }, { x + bw / 2, y + bh / 2, 0.02 }, 0)
      x = x + bw + 0.02
    end
    for i, b in ipairs(books) do
      children[#children + 1] = S.part("Ledger" .. shelf .. "_" .. i, S.paint(b[2], 0.4),
                                       { b[1] })
    end
    children[#children + 1] = S.part("Pages" .. shelf, S.paint(c.paper, 0.2), pages)
  end
  children[#children + 1] = S.node("Top", { position = { 0.4, 3.62, 0 }, children = {
    S.part("Cover", S.paint(c.red, 0.4), { S.box({ 1.5, 0.06, 1.1 }, { 0, 0.12, 0 }, 0.02) }),
    S.part("Block", S.paint(c.paper, 0.2), { S.box({ 1.4, 0.14, 1.0 }, { 0, 0.04, 0 }, 0.01) }),
  } })
  return S.prop(S.with(t, { position = t.position or { 0, 0, 0 } }), "LedgerTrolley", 0, children)
end

-- A two-step library stool in mahogany with brass treads.
function bank.stepStool(t)
  t = t or {}
  local c = pal(t)
  return S.prop(S.with(t, { position = t.position or { 0, 0, 0 } }), "StepStool", 0, {
    S.part("Wood", S.wood(c.wood), {
      S.box({ 2.0, 1.3, 1.0 }, { 0, 0.65, 0.5 }, 0.06),
      S.box({ 2.0, 2.5, 1.0 }, { 0, 1.25, -0.5 }, 0.06),
    }),
    S.part("Treads", S.metal(c.brass, 0.7), {
      S.box({ 2.02, 0.06, 0.9 }, { 0, 1.32, 0.5 }, 0.02),
      S.box({ 2.02, 0.06, 0.9 }, { 0, 2.52, -0.5 }, 0.02),
    }),
  })
end

-- A brass rail on two stanchions with a green rope between, to keep a queue. gap (default 3.6).
function bank.rail(t)
  t = t or {}
  local c = pal(t)
  local g = t.gap or 3.6
  local posts = {}
  for _, x in ipairs({ -g / 2, g / 2 }) do
    posts[#posts + 1] = S.cylinder(0.5, 0.12, { x, 0.06, 0 }, 0.04)
    posts[#posts + 1] = S.cylinder(0.08, 3.0, { x, 1.6, 0 }, 0.01)
    posts[#posts + 1] = S.sphere(0.2, { x, 3.15, 0 })
  end
  return S.prop(S.with(t, { position = t.position or { 0, 0, 0 } }), "Rail", 0, {
    S.part("Posts", S.metal(c.brass, 0.8), posts),
    S.part("Rope", S.cloth(c.green), {
      S.tube({ { -g / 2, 2.9, 0 }, { 0, 2.2, 0 }, { g / 2, 2.9, 0 } }, 0.08, { smooth = true }) }),
  })
end

-- A long customers' bench in mahogany with a green leather seat.
function bank.bench(t)
  t = t or {}
  local c = pal(t)
  local w = t.width or 5
  local legs = {}
  for _, x in ipairs({ -w / 2 + 0.3, w / 2 - 0.3 }) do
    legs[#legs + 1] = S.box({ 0.3, 1.8, 1.4 }, { x, 0.9, 0 }, 0.05)
  end
  return S.prop(t, "Bench", 0.8, {
    S.part("Wood", S.wood(c.wood), S.append(legs, {
      S.box({ w, 0.2, 1.5 }, { 0, 1.8, 0 }, 0.05),
      S.box({ w, 1.6, 0.18 }, { 0, 2.9, 0.7 }, 0.05),
    })),
    S.part("Seat", S.paint(c.green, 0.35), {
      S.box({ w - 0.2, 0.22, 1.3 }, { 0, 2.0, -0.05 }, 0.1) }),
  }, nil, 0.35)
end

-- Iron bars for the bank's front window: `count` bars over a width, `height` of the sill.
function bank.windowBars(t)
  t = t or {}
  local c = pal(t)
  local w, h = S.size(t, { 9, 8 })
  local bars = {}
  local n = t.count or 9
  for i = 1, n do
    local x = -w / 2 + w * i / (n + 1)
    bars[#bars + 1] = S.cylinder(0.06, h, { x, h / 2, -0.95 }, 0)
    bars[#bars + 1] = S.sphere(0.1, { x, h + 0.05, -0.95 })
  end
  bars[#bars + 1] = S.box({ w - 0.4, 0.1, 0.1 }, { 0, h * 0.55, -0.95 }, 0.02)
  return S.prop(t, "WindowBars", 0, { S.part("Bars", S.metal(c.iron, 0.5), bars) }, nil, 0)
end

-- Her letter's second page, folded once, lying in her open box. Parts: "Box", "Page".
function bank.letterBox(t)
  t = t or {}
  local c = pal(t)
  return S.prop(S.with(t, { position = t.position or { 0, 0, 0 } }), "LetterBox", 0, {
    S.part("Box", S.metal(c.steel, 0.6), {
      S.box({ 2.0, 0.5, 1.0 }, { 0, 0.25, 0 }, 0.04) }),
    S.part("Lid", S.metal(c.steel, 0.6), {
      S.box({ 2.0, 0.9, 0.06 }, { 0, 0.9, 0.5 }, 0.02, { rotation = { -12, 0, 0 } }) }),
    S.part("Page", S.glow(c.paper, { 0.3, 0.28, 0.22, 1 }), {
      S.box({ 1.4, 0.03, 0.9 }, { 0.05, 0.55, -0.1 }, 0.01, { rotation = { 18, 8, 0 } }) }),
    marks.makersMark { position = { 0, 0.28, -0.52 }, size = 0.3, palette = c },
  })
end

-- The shop window onto the street, in the bank's paint.
function bank.shopWindow(t)
  t = t or {}
  return street.shopWindow(S.with(t, { palette = pal(t) }))
end

return bank
