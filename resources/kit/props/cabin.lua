-- The captain's cabin's own furniture, beside the ship's (kit/props/ship.lua): the sea chest
-- with its sealed brass plate and the pennants over its dials, the bunk, the captain's logbook,
-- a cutlass, the washstand with its shaving mirror on a swinging arm, the ship in a bottle on its
-- turning stand (and that ship as the mirror shows it), a stick barometer, his sea coat, a sea
-- chart, a painting of the ship, the chart table, a settee, a telescope, boots, the penknife and
-- the deck key.
--
--   local cabin = require "kit.props.cabin"
--   cabin.seaChest { wall = "left", along = 2 }
--   cabin.bottleShip { digits = { "2", nil, "7", nil } }
--
-- The ship in the bottle carries the chest's code: four masts, bow to stern, each flying a
-- pennant of 1 to 4 stripes, the place of its digit on the dials. Two sails are painted with a
-- digit backwards, so they read rightly only in a mirror; the other two carry a red seal, for the
-- two digits under the chest's wax. Every prop takes `palette` (default cabin.palette) and
-- stands as the kit's props do (kit/shape.lua).
local S = require "kit.shape"
local ship = require "kit.props.ship"

local cabin = {}

-- Navy planking on mahogany frames, a scrubbed deck, brass, sailcloth and rope: the ship's keys
-- (kit/props/ship.lua) in the cabin's colours.
cabin.palette = S.with(ship.palette, {
  wall = "#2C4360", wallPattern = "#34506E", wainscot = "#5A2E24", cap = "#42211A",
  plank = "#2E4662", plankDark = "#283E58", seam = "#151F30", frame = "#4A261E", beam = "#3E1F18",
  deck = "#B89266", deckDark = "#A38058", deckSeam = "#3A2A1E",
  floor = "#B08A5E", floorSeam = "#5E4630",
  wood = "#5A2E24", woodDark = "#3E1F18", trim = "#E6DEC8",
  cream = "#E6DEC8", paper = "#EFE6CF", ink = "#241C18",
  brass = "#D8A85A", iron = "#3C4248",
  accent = "#233449", accent2 = "#A88E62",
  cloth = "#3B5573", leaf = "#5F8A55", pot = "#A88E62",
  rugInner = "#7A3A2C", rugOuter = "#233449", rugMotif = "#E6DEC8",
  rope = "#A88E62", sail = "#E6DEC8", wax = "#7A2420",
  steel = "#B8BEC2",
})

local function pal(t)
  return t.palette or cabin.palette
end

-- ---- the sea chest --------------------------------------------------------------------------

cabin.chestSize = { 5.6, 3.0, 3.2 }
cabin.lidDepth = 0.5

-- The captain's sea chest: a navy body with brass corners and rope beckets at its ends, a
-- mahogany lid hinged at the back (its origin on the hinge line: turning it about its local x by
-- a positive angle lifts its front), a brass plate let into the lid's top, and inside her letter
-- under the deck key. Parts: "Body", "Corners", "Beckets", "Lid" (with "Plate"), "Inside".
function cabin.seaChest(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = cabin.chestSize[1], cabin.chestSize[2], cabin.chestSize[3]
  local wall = 0.2
  local body = {
    S.box({ w, wall, d }, { 0, 0.3, 0 }, S.bevel.furniture),
    S.box({ w, h, wall }, { 0, h / 2 + 0.2, -d / 2 + wall / 2 }, S.bevel.furniture),
    S.box({ w, h, wall }, { 0, h / 2 + 0.2, d / 2 - wall / 2 }, S.bevel.furniture),
    S.box({ wall, h, d }, { -w / 2 + wall / 2, h / 2 + 0.2, 0 }, S.bevel.furniture),
    S.box({ wall, h, d }, { w / 2 - wall / 2, h / 2 + 0.2, 0 }, S.bevel.furniture),
  }
  local skid = { S.box({ w + 0.1, 0.25, 0.5 }, { 0, 0.12, -d / 2 + 0.35 }, 0.06),
                 S.box({ w + 0.1, 0.25, 0.5 }, { 0, 0.12, d / 2 - 0.35 }, 0.06) }
  local corners = {}
  for _, x in ipairs({ -1, 1 }) do
    for _, z in ipairs({ -1, 1 }) do
      corners[#corners + 1] = S.box({ 0.5, h - 0.2, 0.5 },
                                    { x * (w / 2 - 0.2), h / 2 + 0.25, z * (d / 2 - 0.2) }, 0.08)
    end
  end
  -- A brass band round the body under the lid.
  corners[#corners + 1] = S.box({ w + 0.08, 0.16, d + 0.08 }, { 0, h + 0.05, 0 }, 0.05)
  local beckets = {}
  for _, x in ipairs({ -1, 1 }) do
    local ex = x * (w / 2 + 0.06)
    beckets[#beckets + 1] = S.tube({ { ex, h * 0.72, -0.6 }, { ex + x * 0.28, h * 0.5, -0.45 },
                                     { ex + x * 0.34, h * 0.42, 0 },
                                     { ex + x * 0.28, h * 0.5, 0.45 }, { ex, h * 0.72, 0.6 } },
                                   0.09, { smooth = true })
    beckets[#beckets + 1] = S.cylinder(0.15, 0.3, { ex, h * 0.72, -0.6 }, 0.04,
                                       { rotation = { 0, 0, 90 } })
    beckets[#beckets + 1] = S.cylinder(0.15, 0.3, { ex, h * 0.72, 0.6 }, 0.04,
                                       { rotation = { 0, 0, 90 } })
  end
  local lidY = h + 0.2
  local lid = {
    name = "Lid", position = { 0, lidY, d / 2 },
    rotation = { t.open or 0, 0, 0 },
    children = {
      S.part("Board", S.wood(c.wood), {
        S.box({ w + 0.2, cabin.lidDepth, d + 0.2 }, { 0, cabin.lidDepth / 2, -d / 2 }, 0.1) }),
      S.part("Moulding", S.wood(c.woodDark), {
        S.box({ w + 0.3, 0.14, d + 0.3 }, { 0, 0.07, -d / 2 }, 0.05) }),
      S.part("Lining", S.cloth(c.sail), {
        S.box({ w - 0.4, 0.04, d - 0.4 }, { 0, -0.01, -d / 2 }, 0.02) }),
      S.part("Plate", S.metal(c.brass, 0.55), {
        S.box({ 2.5, 0.06, 1.5 }, { 0, cabin.lidDepth + 0.02, -d / 2 }, 0.04) }),
    },
  }
  return S.prop(t, "SeaChest", d / 2, {
    S.part("Body", S.paint(c.accent, 0.35), body),
    S.part("Skids", S.wood(c.woodDark), skid),
    S.part("Corners", S.metal(c.brass, 0.6), corners),
    S.part("Beckets", S.cloth(c.rope), beckets),
    S.part("Inside", S.paint("#1B1410", 0.1), {
      S.box({ w - 2 * wall, 0.05, d - 2 * wall }, { 0, h - 0.3, 0 }, 0.02) }),
    lid,
  })
end

-- A pennant flying from its staff at the origin toward +x (or -x with `dir` -1): a cream
-- triangle `length` long with `stripes` dark bands across it, both faces.
function cabin.pennantShapes(length, half, stripes, dir, z, depth)
  dir = dir or 1
  local function h(x)
    return half * (1 - x / length)
  end
  local function pts(list)
    local out = {}
    for i = #list, 1, -1 do
      local p = list[dir > 0 and (#list - i + 1) or i]
      out[#out + 1] = { p[1] * dir, p[2] }
    end
    return out
  end
  local cloth = { S.extrude(S.polygon(pts({ { 0, -half }, { length, 0 }, { 0, half } }), 0.01),
                            depth, { 0, 0, z }, 0) }
  local bands = {}
  local bw, gap = length * 0.1, length * 0.075
  for i = 1, stripes do
    local a = length * 0.12 + (i - 1) * (bw + gap)
    local b = a + bw
    bands[#bands + 1] = S.extrude(S.polygon(pts({ { a, -h(a) }, { b, -h(b) }, { b, h(b) },
                                                  { a, h(a) } }), 0), depth * 1.6,
                                  { 0, 0, z }, 0)
  end
  return cloth, bands
end

-- The brass strip over the dials: four pennants of one to four stripes, one over each dial (0.58
-- apart), so the dials read in the order the bottle ship's masts fly them.
function cabin.pennantStrip(t)
  t = t or {}
  local c = pal(t)
  local cloth, bands, staffs = {}, {}, {}
  for i = 1, 4 do
    local x = (i - 2.5) * 0.58 - 0.22
    local cl, bd = cabin.pennantShapes(0.46, 0.13, i, 1, -0.05, 0.03)
    for _, s in ipairs(cl) do
      s.position = { x, 0, -0.05 }
      cloth[#cloth + 1] = s
    end
    for _, s in ipairs(bd) do
      s.position = { x, 0, -0.05 }
      bands[#bands + 1] = s
    end
    staffs[#staffs + 1] = S.cylinder(0.025, 0.42, { x, 0, -0.07 }, 0)
  end
  return S.prop(t, "Pennants", 0, {
    S.part("Strip", S.metal(c.brass, 0.5), { S.box({ 2.6, 0.46, 0.05 }, { 0, 0, -0.02 }, 0.03) }),
    S.part("Cloth", S.paint(c.sail, 0.4), cloth),
    S.part("Bands", S.paint(c.ink, 0.3), bands),
    S.part("Staffs", S.metal("#7A5A30", 0.5), staffs),
  }, nil, 0)
end

-- The plate on the chest's lid as it is under the wax: two digits, each beside the pennant of
-- its mast, engraved dark in the brass; and the wax over it ("Wax", lifted off by the penknife).
-- digits: { { "6", 2 }, { "1", 4 } } (a digit and its pennant's stripes). Lies flat, facing up.
function cabin.plateMarks(t)
  local c = pal(t)
  local cloth, bands, figures = {}, {}, {}
  for i, entry in ipairs(t.digits) do
    local x = (i - 1.5) * 1.2
    local cl, bd = cabin.pennantShapes(0.42, 0.13, entry[2], 1, 0, 0.02)
    for _, s in ipairs(cl) do
      s.position = { x - 0.5, 0.25, 0 }
      cloth[#cloth + 1] = s
    end
    for _, s in ipairs(bd) do
      s.position = { x - 0.5, 0.25, 0 }
      bands[#bands + 1] = s
    end
    S.append(figures, S.digits(entry[1], 0.62, { x + 0.22, -0.05, -0.01 }, 0.045))
  end
  return S.node(t.name or "Marks", { position = t.position, rotation = { 90, 0, 0 }, children = {
    S.part("Cloth", S.paint(c.cream, 0.4), cloth),
    S.part("Bands", S.paint(c.ink, 0.3), bands),
    S.part("Figures", S.paint(c.ink, 0.3), figures),
  } })
end

-- A blob of red sealing wax with a stamped rim, lying on the plate. Its origin is its bottom.
function cabin.waxSeal(t)
  t = t or {}
  local c = pal(t)
  return S.prop(t, "Wax", 0, {
    S.part("Blob", S.paint(c.wax, 0.55), {
      S.lathe({ { 0, 0 }, { 1.05, 0 }, { 1.1, 0.1 }, { 0.95, 0.2 }, { 0.4, 0.26 }, { 0, 0.27 } },
              { 0, 0, 0 }, 0.04, { scale = { 1.2, 1, 0.8 } }),
      S.torus(0.55, 0.06, { 0, 0.26, 0 }),
      S.extrude(S.star(5, 0.3, 0.13, 0.02), 0.06, { 0, 0.27, 0 }, 0,
                { rotation = { 90, 0, 0 } }),
    }),
  })
end

-- ---- the ship in a bottle -------------------------------------------------------------------

-- Mirrors a list of shapes across the plane x = 0 (as a mirror on that plane shows them).
local function mirrored(shape)
  local s = S.with(shape, {})
  if s.position then s.position = { -s.position[1], s.position[2], s.position[3] } end
  if s.rotation then s.rotation = { s.rotation[1], -s.rotation[2], -s.rotation[3] } end
  if s.points then
    local pts = {}
    for i, p in ipairs(s.points) do
      pts[i] = { -p[1], p[2], p[3] }
    end
    s.points = pts
  end
  if s.outline and s.outline.points then
    local o = S.with(s.outline, {})
    local pts = {}
    for i = #o.points, 1, -1 do
      local p = o.points[i]
      pts[#pts + 1] = { -p[1], p[2] }
    end
    o.points = pts
    s.outline = o
  end
  return s
end

local function mirrorAll(list)
  local out = {}
  for i, s in ipairs(list) do
    out[i] = mirrored(s)
  end
  return out
end

-- Backwards digits: each stroke of S.digits flipped about the sail's middle `cx`.
local function backwards(shapes, cx)
  for _, s in ipairs(shapes) do
    for _, p in ipairs(s.points) do
      p[1] = 2 * cx - p[1]
    end
  end
  return shapes
end

local masts = { -0.95, -0.32, 0.3, 0.92 }  -- bow (at -x) to stern
local mastHeights = { 1.75, 2.05, 1.95, 1.55 }

-- The ship's parts as shape lists, its bow toward -x, its painted side toward -z.
local function shipShapes(t)
  local hull = S.extrude(S.polygon({ { -0.85, 0 }, { 1.05, 0 }, { 1.3, 0.22 }, { 1.42, 0.66 },
                                     { 0.95, 0.56 }, { -1.15, 0.52 }, { -1.62, 0.66 },
                                     { -1.3, 0.18 } }, 0.06), 0.5, { 0, 0, 0 }, 0.04)
  local shapes = {
    hull = { hull },
    wale = { S.box({ 2.8, 0.07, 0.54 }, { -0.05, 0.4, 0 }, 0.02),
             S.box({ 2.5, 0.05, 0.54 }, { 0.0, 0.12, 0 }, 0.02) },
    deck = { S.box({ 2.6, 0.05, 0.42 }, { -0.05, 0.53, 0 }, 0.02),
             S.box({ 0.45, 0.2, 0.4 }, { 1.05, 0.65, 0 }, 0.03) },
    spars = { S.tube({ { -1.5, 0.62, 0 }, { -2.05, 0.9, 0 } }, 0.022) },
    rigging = {}, sails = {}, cloth = {}, bands = {}, figures = {}, seals = {},
  }
  for i, x in ipairs(masts) do
    local top = 0.55 + mastHeights[i]
    S.append(shapes.spars, {
      S.cylinder(0.03, mastHeights[i], { x, 0.55 + mastHeights[i] / 2, 0 }, 0),
      S.cylinder(0.018, 0.78, { x, top - 0.55, 0 }, 0, { rotation = { 0, 0, 90 } }),
      S.cylinder(0.018, 0.9, { x, 1.25, 0 }, 0, { rotation = { 0, 0, 90 } }),
    })
    -- Two sails a mast, bellied a little toward the painted side; the lower one bears the mark.
    local lowY, highY = 0.92 + (mastHeights[i] - 1.55) * 0.3, top - 0.78
    shapes.sails[#shapes.sails + 1] = S.box({ 0.7, 0.62, 0.035 }, { x, lowY, -0.05 }, 0.015,
                                            { rotation = { 0, 0, 0 } })
    shapes.sails[#shapes.sails + 1] = S.box({ 0.58, 0.42, 0.035 }, { x, highY, -0.05 }, 0.015)
    local cl, bd = cabin.pennantShapes(0.46, 0.1, i, 1, 0, 0.02)
    for _, s in ipairs(cl) do
      s.position = { x + 0.02, top - 0.06, 0 }
      shapes.cloth[#shapes.cloth + 1] = s
    end
    for _, s in ipairs(bd) do
      s.position = { x + 0.02, top - 0.06, 0 }
      shapes.bands[#shapes.bands + 1] = s
    end
    shapes.rigging[#shapes.rigging + 1] = S.tube({ { x, top, 0 }, { x - 0.6, 0.6, 0.22 } },
                                                 0.008)
    shapes.rigging[#shapes.rigging + 1] = S.tube({ { x, top, 0 }, { x + 0.55, 0.6, -0.22 } },
                                                 0.008)
    if t.painted then
      local digit = t.digits and t.digits[i]
      if digit then
        S.append(shapes.figures,
                 backwards(S.digits(digit, 0.44, { x, lowY, -0.075 }, 0.032), x))
      else
        shapes.seals[#shapes.seals + 1] = S.cylinder(0.14, 0.03, { x, lowY, -0.075 }, 0.01,
                                                     { rotation = { 90, 0, 0 } })
      end
    end
  end
  return shapes
end

-- The ship's model: digits (four entries, a digit or nil, bow to stern), painted (false: the
-- bare side, all sails plain), mirror (true: as a mirror shows it, the digits then reading
-- rightly). Its waterline is at y = 0, its middle at x = 0. Parts: "Hull", "Sails", ...
function cabin.shipModel(t)
  t = t or {}
  local c = pal(t)
  local sh = shipShapes(t)
  local function list(l)
    return t.mirror and mirrorAll(l) or l
  end
  local m = t.dim or 1
  local function tone(hex)
    return S.mix("#000000", hex, m)
  end
  local children = {
    S.part("Hull", S.wood(tone("#3A2018")), list(sh.hull)),
    S.part("Wale", S.paint(tone(c.cream), 0.4), list(sh.wale)),
    S.part("Deck", S.wood(tone("#B89468")), list(sh.deck)),
    S.part("Spars", S.wood(tone("#6A4A30")), list(sh.spars)),
    S.part("Rigging", S.paint(tone("#2A2420"), 0.2), list(sh.rigging)),
    S.part("Sails", S.cloth(tone(c.sail)), list(sh.sails)),
    S.part("Pennants", S.paint(tone("#F2EADA"), 0.3), list(sh.cloth)),
    S.part("Stripes", S.paint(tone("#7A1E1A"), 0.3), list(sh.bands)),
  }
  if #sh.figures > 0 then
    children[#children + 1] = S.part("Figures", S.paint(tone(c.ink), 0.3), list(sh.figures))
  end
  if #sh.seals > 0 then
    children[#children + 1] = S.part("Seals", S.paint(tone(c.wax), 0.5), list(sh.seals))
  end
  return S.node(t.name or "Ship", { position = t.position, rotation = t.rotation,
                                    scale = t.scale, active = t.active, children = children })
end

-- The bottle's glass round the ship: lying along x, its neck toward +x (toward -x when
-- `mirror`), faint and bright where the light catches it.
function cabin.bottleParts(c, mirror)
  local len, r = 4.1, 0.98
  local profile = { { 0, 0 }, { r * 0.9, 0 }, { r, 0.15 }, { r, len * 0.72 },
                    { r * 0.42, len * 0.86 }, { r * 0.3, len * 0.9 }, { r * 0.3, len },
                    { 0, len } }
  local function list(l)
    return mirror and mirrorAll(l) or l
  end
  return {
    S.part("Glass", S.light({ 0.035, 0.05, 0.05 }), list({
      S.lathe(profile, { -len * 0.45, r, 0 }, 0, { rotation = { 0, 0, -90 }, segments = 32 }) })),
    S.part("Shine", S.light({ 0.22, 0.25, 0.25 }), list({
      S.tube({ { -len * 0.38, r * 1.82, -r * 0.4 }, { len * 0.25, r * 1.82, -r * 0.4 } }, 0.03),
      S.tube({ { -len * 0.3, r * 0.35, -r * 0.78 }, { len * 0.1, r * 0.35, -r * 0.78 } }, 0.02),
    })),
    S.part("Cork", S.wood("#A77E52"), list({
      S.cylinder(r * 0.27, 0.35, { len * 0.6, r, 0 }, 0.03, { rotation = { 0, 0, 90 } }) })),
    S.part("Sea", S.paint(c.sea, 0.6), list({
      S.box({ len * 0.68, 0.16, r * 1.3 }, { -len * 0.1, 0.22, 0 }, 0.08) })),
  }
end

-- The ship in its bottle on a turning stand, as it stands on the shelf: digits (bow to stern),
-- turned (degrees the stand starts turned, default 180: the bare side toward the room). Parts:
-- "Base" (the fixed foot) and "Turn" (the cradle, bottle and ship, turning about y).
function cabin.bottleShip(t)
  t = t or {}
  local c = pal(t)
  local turn = {
    S.part("Cradle", S.wood(c.wood), {
      S.box({ 0.5, 0.5, 1.6 }, { -1.1, 0.25, 0 }, 0.06),
      S.box({ 0.5, 0.5, 1.6 }, { 1.0, 0.25, 0 }, 0.06),
      S.box({ 3.2, 0.14, 0.8 }, { -0.05, 0.07, 0 }, 0.04),
    }),
    cabin.shipModel({ palette = c, name = "Ship", position = { -0.25, 0.42, 0 },
                      digits = t.digits, painted = true }),
  }
  for _, g in ipairs(cabin.bottleParts(c)) do
    g.position = { 0, 0.2, 0 }
    turn[#turn + 1] = g
  end
  return S.prop(t, "BottleShip", 0, {
    S.part("Base", S.wood(c.woodDark), {
      S.cylinder(1.1, 0.16, { 0, 0.08, 0 }, 0.05, { segments = 32 }),
    }),
    S.part("Brass", S.metal(c.brass, 0.6), { S.torus(1.1, 0.04, { 0, 0.16, 0 }) }),
    S.node("Turn", { position = { 0, 0.16, 0 }, rotation = { 0, t.turned or 180, 0 },
                     children = turn }),
  })
end

-- ---- the washstand and its mirror -----------------------------------------------------------

-- A washstand: a mahogany cupboard with a marble top, a basin and a jug, a towel on a rail.
function cabin.washstand(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 4.6, 3.6, 2.2 })
  return S.prop(t, "Washstand", d / 2, {
    S.part("Carcass", S.wood(c.wood), {
      S.box({ w, h - 0.3, d }, { 0, (h - 0.3) / 2 + 0.3, 0 }, S.bevel.furniture),
      S.box({ w - 0.2, 0.3, d - 0.2 }, { 0, 0.15, 0 }, 0.05),
    }),
    S.part("Doors", S.wood(c.woodDark), {
      S.panel({ w / 2 - 0.3, h - 1.0, 0.1 }, { -w / 4, h / 2, -d / 2 - 0.05 },
              { columns = 1, rows = 1, margin = 0.25, relief = 0.04 }),
      S.panel({ w / 2 - 0.3, h - 1.0, 0.1 }, { w / 4, h / 2, -d / 2 - 0.05 },
              { columns = 1, rows = 1, margin = 0.25, relief = 0.04 }),
    }),
    S.part("Knobs", S.metal(c.brass, 0.6), {
      S.sphere(0.1, { -0.3, h / 2, -d / 2 - 0.16 }), S.sphere(0.1, { 0.3, h / 2, -d / 2 - 0.16 }),
    }),
    S.part("Top", S.ceramic("#E4E0D6"), {
      S.box({ w + 0.2, 0.2, d + 0.2 }, { 0, h + 0.1, 0 }, 0.06),
      S.box({ w + 0.2, 0.6, 0.12 }, { 0, h + 0.5, d / 2 + 0.04 }, 0.05),
    }),
    S.part("Basin", S.ceramic("#F2EEE4"), {
      S.lathe({ { 0, 0 }, { 0.6, 0 }, { 1.1, 0.45 }, { 1.15, 0.55 }, { 1.05, 0.56 },
                { 0.55, 0.1 }, { 0, 0.1 } }, { -0.7, h + 0.2, 0 }, 0.03),
    }),
    S.part("Jug", S.ceramic("#C9D6DA"), {
      S.lathe({ { 0, 0 }, { 0.35, 0 }, { 0.48, 0.4 }, { 0.4, 0.9 }, { 0.26, 1.1 }, { 0.34, 1.3 },
                { 0, 1.3 } }, { 1.4, h + 0.2, 0.2 }, 0.03),
      S.tube({ { 1.8, h + 1.3, 0.2 }, { 2.05, h + 0.95, 0.2 }, { 1.85, h + 0.6, 0.2 } }, 0.06,
             { smooth = true }),
    }),
    S.part("Rail", S.metal(c.brass, 0.6), {
      S.cylinder(0.05, w - 0.4, { 0, h - 0.5, -d / 2 - 0.35 }, 0, { rotation = { 0, 0, 90 } }),
    }),
    S.part("Towel", S.cloth(c.cream), {
      S.box({ 1.4, 1.5, 0.12 }, { -1.2, h - 1.2, -d / 2 - 0.38 }, 0.05),
      S.box({ 1.4, 0.15, 0.14 }, { -1.2, h - 1.8, -d / 2 - 0.38 }, 0.05),
    }),
    S.part("TowelStripes", S.cloth(c.cloth), {
      S.box({ 1.42, 0.12, 0.13 }, { -1.2, h - 1.55, -d / 2 - 0.38 }, 0.03),
      S.box({ 1.42, 0.12, 0.13 }, { -1.2, h - 1.75, -d / 2 - 0.38 }, 0.03),
    }),
  })
end

cabin.mirrorSize = { 2.4, 3.0 }

-- The captain's shaving mirror: an oval glass in a mahogany frame on a brass arm that swings from
-- a wall bracket, behind a wooden cover hinged at its left. Parts: "Bracket", "Arm" (turns about
-- its local y at the wall), and in it "Head" with "Frame", "Glass", "Sky" (what the glass shows
-- first), "Reflection" (hidden: what it shows turned toward the bottle, `reflection` its
-- children) and "Cover" (turns about its local y at its hinge; +110 opens it).
function cabin.shavingMirror(t)
  t = t or {}
  local c = pal(t)
  local mw, mh = cabin.mirrorSize[1], cabin.mirrorSize[2]
  local arm = 1.2
  local function oval(sx, sy, n)
    local pts = {}
    for i = 0, (n or 40) - 1 do
      local a = 2 * math.pi * i / (n or 40)
      pts[#pts + 1] = { sx / 2 * math.cos(a), sy / 2 * math.sin(a) }
    end
    return pts
  end
  local head = {
    S.part("Frame", S.wood(c.wood), {
      S.extrude(S.ring(oval(mw + 0.4, mh + 0.4), oval(mw, mh), 0.05), 0.22, { 0, 0, 0 }, 0.06),
      S.box({ mw + 0.2, 0.16, 0.3 }, { 0, -mh / 2 - 0.25, 0.05 }, 0.05),
    }),
    S.part("Back", S.wood(c.woodDark), {
      S.extrude(S.polygon(oval(mw + 0.1, mh + 0.1)), 0.06, { 0, 0, 0.1 }, 0) }),
    S.part("Glass", S.metal("#9FB0B6", 0.92), {
      S.extrude(S.polygon(oval(mw, mh)), 0.04, { 0, 0, 0.03 }, 0) }),
    S.part("Sky", S.paint("#6E8692", 0.9), {
      S.extrude(S.polygon(oval(mw - 0.2, mh - 0.2)), 0.01, { 0, 0, 0.005 }, 0) }),
    S.part("Sheen", S.light({ 0.12, 0.14, 0.15 }), {
      S.extrude(S.polygon({ { -0.9, 0.5 }, { -0.35, 1.2 }, { -0.15, 1.05 }, { -0.75, 0.3 } }, 0.02),
                0.01, { 0, 0, -0.03 }, 0) }),
    S.node("Reflection", { active = false, position = { 0, 0, -0.02 },
                           children = t.reflection }),
    S.node("Cover", { position = { -mw / 2 - 0.1, 0, -0.16 }, children = {
      S.part("Board", S.wood(c.woodDark), {
        S.extrude(S.polygon(oval(mw + 0.3, mh + 0.3)), 0.1, { mw / 2 + 0.1, 0, 0 }, 0.04) }),
      S.part("Inlay", S.wood("#8A5A3A"), {
        S.extrude(S.star(8, 0.5, 0.22, 0.02), 0.03, { mw / 2 + 0.1, 0, -0.06 }, 0),
        S.extrude(S.ring(oval(mw - 0.1, mh - 0.1), oval(mw - 0.3, mh - 0.3)), 0.03,
                  { mw / 2 + 0.1, 0, -0.06 }, 0),
      }),
      S.part("Pull", S.metal(c.brass, 0.6), {
        S.sphere(0.12, { mw + 0.05, 0, -0.1 }), S.cylinder(0.08, 0.8, { -0.02, 0.7, -0.02 }, 0),
        S.cylinder(0.08, 0.8, { -0.02, -0.7, -0.02 }, 0),
      }),
    } }),
  }
  return S.prop(t, "ShavingMirror", 0, {
    S.part("Bracket", S.metal(c.brass, 0.6), {
      S.box({ 0.5, 1.4, 0.12 }, { 0, 0, -0.06 }, 0.04),
      S.cylinder(0.1, 1.2, { 0, 0, -0.25 }, 0.03),
    }),
    S.node("Arm", { position = { 0, 0, -0.25 }, rotation = { 0, t.swung or 0, 0 }, children = {
      S.part("Rod", S.metal(c.brass, 0.6), {
        S.cylinder(0.07, arm, { 0, 0, -arm / 2 }, 0, { rotation = { 90, 0, 0 } }),
        S.sphere(0.12, { 0, 0, -arm }),
      }),
      S.node("Head", { position = { 0, 0, -arm - 0.2 }, children = head }),
    } }),
  })
end

-- ---- furniture ------------------------------------------------------------------------------

-- The captain's bunk along a wall: a mahogany box bed with a high side board, a navy blanket, a
-- pillow, a curtain on a rail and a turned post at its foot ("Post", Tock's perch: its top is at
-- `postTop`). size (default {9, 3.6, 4}).
cabin.bunkPostTop = 5.2
function cabin.bunk(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 9, 3.6, 4 })
  local px = w / 2 - 0.25
  return S.prop(t, "Bunk", d / 2, {
    S.part("Box", S.wood(c.wood), {
      S.box({ w, 1.4, d }, { 0, 0.7, 0 }, S.bevel.furniture),
      S.box({ w, h - 1.4 + 0.6, 0.25 }, { 0, (h + 0.6) / 2 + 0.35, -d / 2 + 0.12 }, 0.08),
      S.box({ 0.3, h + 0.4, d }, { -w / 2 + 0.15, (h + 0.4) / 2, 0 }, 0.08),
    }),
    S.part("Drawers", S.wood(c.woodDark), {
      S.box({ w / 2 - 0.5, 0.9, 0.1 }, { -w / 4, 0.7, -d / 2 - 0.04 }, 0.05),
      S.box({ w / 2 - 0.5, 0.9, 0.1 }, { w / 4, 0.7, -d / 2 - 0.04 }, 0.05),
    }),
    S.part("DrawerPulls", S.metal(c.brass, 0.6), {
      S.box({ 0.6, 0.12, 0.1 }, { -w / 4, 0.75, -d / 2 - 0.12 }, 0.04),
      S.box({ 0.6, 0.12, 0.1 }, { w / 4, 0.75, -d / 2 - 0.12 }, 0.04),
    }),
    S.part("Mattress", S.cloth(c.cream), {
      S.box({ w - 0.5, 0.7, d - 0.4 }, { 0.1, 1.75, 0.1 }, 0.3) }),
    S.part("Blanket", S.cloth(c.cloth), {
      S.box({ w * 0.62, 0.5, d - 0.25 }, { w * 0.17, 2.1, 0.05 }, 0.22),
      S.box({ w * 0.62, 0.12, 0.5 }, { w * 0.17, 2.3, -d / 2 + 0.5 }, 0.05),
    }),
    S.part("BlanketStripe", S.cloth(c.cream), {
      S.box({ 0.3, 0.52, d - 0.2 }, { w * 0.17 - w * 0.2, 2.11, 0.05 }, 0.1) }),
    S.part("Pillow", S.cloth("#F2ECDE"), {
      S.box({ 1.6, 0.6, 2.4 }, { -w / 2 + 1.3, 2.35, 0.3 }, 0.3) }),
    S.part("Post", S.wood(c.woodDark), {
      S.lathe({ { 0, 0 }, { 0.3, 0 }, { 0.3, 2 }, { 0.22, 2.3 }, { 0.26, 4.4 }, { 0.36, 4.7 },
                { 0.3, cabin.bunkPostTop }, { 0, cabin.bunkPostTop } }, { px, 0, -d / 2 + 0.2 },
              0.05),
    }),
    S.part("CurtainRail", S.metal(c.brass, 0.6), {
      S.cylinder(0.06, w - 0.6, { 0, h + 4.2, -d / 2 + 0.1 }, 0, { rotation = { 0, 0, 90 } }) }),
    S.part("Curtain", S.cloth("#6E2F2A"), {
      S.box({ 1.6, 4.6, 0.2 }, { -w / 2 + 1.1, h + 1.9, -d / 2 + 0.1 }, 0.1, { subdivide = 0.5 }),
      S.box({ 0.25, 4.4, 0.28 }, { -w / 2 + 1.1, h + 1.9, -d / 2 + 0.1 }, 0.1),
    }),
  })
end

-- A cutlass on two pegs: a curved steel blade, a brass hand guard, a leather grip.
function cabin.cutlass(t)
  t = t or {}
  local c = pal(t)
  local blade = {}
  for i = 0, 8 do
    local x = -3 + i * 0.55
    blade[#blade + 1] = { x, 0.06 * (i - 4) ^ 2 * 0.25 - 0.3, -0.15 }
  end
  return S.prop(t, "Cutlass", 0, {
    S.part("Blade", S.metal(c.steel, 0.85), { S.tube(blade, 0.1, { smooth = true }) }),
    S.part("Guard", S.metal(c.brass, 0.65), {
      S.tube({ { 1.55, -0.15, -0.15 }, { 1.8, -0.65, -0.18 }, { 2.5, -0.6, -0.18 },
               { 2.9, -0.15, -0.15 } }, 0.06, { smooth = true }),
      S.box({ 0.2, 0.5, 0.2 }, { 1.55, -0.2, -0.15 }, 0.06),
      S.sphere(0.17, { 2.95, -0.1, -0.15 }),
    }),
    S.part("Grip", S.paint("#2A1A14", 0.4), {
      S.cylinder(0.12, 1.2, { 2.25, -0.12, -0.15 }, 0.05, { rotation = { 0, 0, 90 } }) }),
    S.part("Pegs", S.wood(c.woodDark), {
      S.cylinder(0.12, 0.4, { -1.2, -0.55, -0.2 }, 0.03, { rotation = { 90, 0, 0 } }),
      S.cylinder(0.12, 0.4, { 1.2, -0.55, -0.2 }, 0.03, { rotation = { 90, 0, 0 } }),
    }),
  })
end

-- The captain's logbook lying open: two pages of ruled lines on a leather cover.
function cabin.logbook(t)
  t = t or {}
  local c = pal(t)
  local lines = {}
  for i = 0, 6 do
    lines[#lines + 1] = S.box({ 0.85, 0.012, 0.03 }, { -0.55, 0.13, -0.6 + i * 0.2 }, 0)
    lines[#lines + 1] = S.box({ 0.85, 0.012, 0.03 }, { 0.55, 0.13, -0.6 + i * 0.2 }, 0)
  end
  return S.prop(t, "Logbook", 0, {
    S.part("Cover", S.paint("#3A2520", 0.35), { S.box({ 2.5, 0.08, 1.8 }, { 0, 0.04, 0 }, 0.03) }),
    S.part("Pages", S.paint(c.paper, 0.3), {
      S.box({ 1.15, 0.06, 1.65 }, { -0.6, 0.1, 0 }, 0.03, { rotation = { 0, 0, 3 } }),
      S.box({ 1.15, 0.06, 1.65 }, { 0.6, 0.1, 0 }, 0.03, { rotation = { 0, 0, -3 } }),
    }),
    S.part("Lines", S.paint("#5A6A7A", 0.3), lines),
  })
end

-- A stick barometer: a mahogany case with a cream dial, a needle ("Needle", turning about its
-- local z) and a cistern at its foot; height is its dial's middle.
function cabin.barometer(t)
  t = t or {}
  local c = pal(t)
  local ticks = {}
  for i = -5, 5 do
    local a = math.rad(i * 14)
    ticks[#ticks + 1] = S.box({ 0.04, 0.18, 0.02 }, { 0.75 * math.sin(a), 0.75 * math.cos(a),
                                                      -0.2 }, 0, { rotation = { 0, 0, -i * 14 } })
  end
  return S.prop(t, "Barometer", 0, {
    S.part("Case", S.wood(c.wood), {
      S.cylinder(1.15, 0.25, { 0, 0, -0.12 }, 0.08, { rotation = { 90, 0, 0 }, segments = 40 }),
      S.box({ 0.5, 4.6, 0.25 }, { 0, -2.9, -0.12 }, 0.08),
      S.lathe({ { 0, 0 }, { 0.4, 0 }, { 0.45, 0.5 }, { 0.3, 0.8 }, { 0, 0.8 } },
              { 0, -5.9, -0.2 }, 0.04),
    }),
    S.part("Bezel", S.metal(c.brass, 0.7), {
      S.torus(0.98, 0.07, { 0, 0, -0.26 }, { rotation = { 90, 0, 0 } }) }),
    S.part("Dial", S.paint(c.cream, 0.5), {
      S.cylinder(0.95, 0.02, { 0, 0, -0.25 }, 0, { rotation = { 90, 0, 0 }, segments = 40 }) }),
    S.part("Ticks", S.paint(c.ink, 0.3), ticks),
    S.part("Tube", S.glow("#C9D8DA", { 0.02, 0.02, 0.02 }), {
      S.cylinder(0.06, 3.8, { 0, -3.1, -0.28 }, 0) }),
    S.node("Needle", { position = { 0, 0, -0.3 }, rotation = { 0, 0, 18 }, children = {
      S.part("Hand", S.metal("#2A2A2A", 0.5), {
        S.box({ 0.05, 0.8, 0.02 }, { 0, 0.32, 0 }, 0), S.sphere(0.07) }),
    } }),
  })
end

-- The captain's oilskin hung on a hook rail by its collar: yellow oilcloth, horn buttons, a pocket
-- (its flap's middle is `pocket`, for what peeks from it), a peaked cap on the next hook.
cabin.coatPocket = { 0.55, 3.2, -0.55 }
function cabin.seaCoat(t)
  t = t or {}
  local c = pal(t)
  local buttons = {}
  for i = 0, 3 do
    buttons[#buttons + 1] = S.sphere(0.09, { -0.35, 5.4 - i * 0.6, -0.56 })
    buttons[#buttons + 1] = S.sphere(0.09, { 0.35, 5.4 - i * 0.6, -0.56 })
  end
  return S.prop(t, "SeaCoat", 0, {
    S.part("Rail", S.wood(c.woodDark), { S.box({ 4.4, 0.45, 0.2 }, { 0.9, 6.6, -0.1 }, 0.06) }),
    S.part("Hooks", S.metal(c.brass, 0.6), {
      S.tube({ { 0, 6.6, -0.2 }, { 0, 6.6, -0.55 }, { 0, 6.85, -0.62 } }, 0.05, { smooth = true }),
      S.tube({ { 2.2, 6.6, -0.2 }, { 2.2, 6.6, -0.55 }, { 2.2, 6.85, -0.62 } }, 0.05,
             { smooth = true }),
    }),
    S.node("Coat", { children = {
      S.part("Oilskin", S.paint("#C49A3A", 0.45), {
        S.box({ 2.0, 4.8, 0.7 }, { 0, 3.7, -0.3 }, 0.3, { subdivide = 0.5 }),
        S.box({ 2.6, 0.9, 0.75 }, { 0, 5.9, -0.3 }, 0.35),
        S.box({ 0.55, 3.6, 0.6 }, { -1.25, 4.2, -0.25 }, 0.25, { rotation = { 0, 0, -4 } }),
        S.box({ 0.55, 3.6, 0.6 }, { 1.25, 4.2, -0.25 }, 0.25, { rotation = { 0, 0, 4 } }),
      }),
      S.part("Collar", S.paint("#A8822E", 0.4), {
        S.box({ 1.4, 0.6, 0.2 }, { 0, 6.2, -0.68 }, 0.1) }),
      S.part("Flap", S.paint("#A8822E", 0.4), {
        S.box({ 0.8, 0.3, 0.1 }, { cabin.coatPocket[1], cabin.coatPocket[2] + 0.2, -0.68 },
              0.05) }),
      S.part("Buttons", S.paint("#3A2A1E", 0.5), buttons),
    } }),
    S.part("Cap", S.cloth("#1E2B3D"), {
      S.cylinder(0.62, 0.45, { 2.2, 6.65, -0.6 }, 0.15, { segments = 28 }),
      S.box({ 1.0, 0.06, 0.5 }, { 2.2, 6.45, -1.1 }, 0.03),
    }),
    S.part("CapBand", S.metal(c.brass, 0.7), {
      S.torus(0.6, 0.04, { 2.2, 6.55, -0.6 }) }),
  })
end

-- A wall shelf with a fiddle rail (so nothing slides off in a swell), on two brackets.
function cabin.fiddleShelf(t)
  t = t or {}
  local c = pal(t)
  local w = t.width or 5
  local posts = {}
  for i = 0, 6 do
    posts[#posts + 1] = S.cylinder(0.04, 0.45, { -w / 2 + 0.2 + i * (w - 0.4) / 6, 0.3, -1.05 }, 0)
  end
  return S.prop(t, "Shelf", 0.7, {
    S.part("Board", S.wood(c.wood), {
      S.box({ w, 0.18, 1.4 }, { 0, -0.09, 0 }, 0.05),
      S.box({ 0.25, 1.2, 1.1 }, { -w / 2 + 0.5, -0.75, 0.1 }, 0.05),
      S.box({ 0.25, 1.2, 1.1 }, { w / 2 - 0.5, -0.75, 0.1 }, 0.05),
    }),
    S.part("Fiddle", S.metal(c.brass, 0.6), S.append(posts, {
      S.cylinder(0.05, w - 0.3, { 0, 0.52, -1.05 }, 0, { rotation = { 0, 0, 90 } }) })),
  })
end

-- A sea chart pinned in a narrow frame: pale paper, two coasts, soundings, the course pencilled
-- in dots from one to the other, a compass rose and the lighthouse on the far cape. size.
function cabin.seaChart(t)
  t = t or {}
  local c = pal(t)
  local w, h = S.size(t, { 5.4, 3.8, 0 })
  local fw = 0.22
  local dots = {}
  for i = 0, 11 do
    local f = i / 11
    dots[#dots + 1] = S.sphere(0.05, { -w * 0.3 + f * w * 0.55, -h * 0.22 + math.sin(f * 3.0) *
                                       h * 0.22 + f * h * 0.18, -0.1 })
  end
  return S.prop(t, "SeaChart", 0, {
    S.part("Frame", S.wood(t.frameColor or c.woodDark), {
      S.extrude(S.ring(S.rectPoints(w, h), S.rectPoints(w - 2 * fw, h - 2 * fw), 0.04), 0.16,
                { 0, 0, -0.08 }, 0.04) }),
    S.part("Paper", S.paint("#E3D7B6", 0.3), {
      S.box({ w - 2 * fw, h - 2 * fw, 0.04 }, { 0, 0, -0.04 }, 0) }),
    S.part("Land", S.paint("#B9A67A", 0.3), {
      S.extrude(S.polygon({ { -w / 2 + fw, -h / 2 + fw }, { -w * 0.18, -h / 2 + fw },
                            { -w * 0.24, -h * 0.2 }, { -w * 0.36, -h * 0.05 },
                            { -w / 2 + fw, h * 0.1 } }, 0.05), 0.02, { 0, 0, -0.07 }, 0),
      S.extrude(S.polygon({ { w * 0.2, h / 2 - fw }, { w * 0.28, h * 0.15 }, { w * 0.4, h * 0.05 },
                            { w / 2 - fw, h * 0.02 }, { w / 2 - fw, h / 2 - fw } }, 0.05), 0.02,
                { 0, 0, -0.07 }, 0),
    }),
    S.part("Course", S.paint("#3A3028", 0.3), dots),
    S.part("Rose", S.paint("#7A2F2A", 0.3), {
      S.extrude(S.star(8, 0.55, 0.16, 0.01), 0.02, { -w * 0.05, h * 0.2, -0.08 }, 0) }),
    S.part("Light", S.glow("#F2D58A", { 0.6, 0.45, 0.15 }), {
      S.box({ 0.14, 0.34, 0.04 }, { w * 0.27, h * 0.16, -0.09 }, 0.02) }),
  }, nil, 0)
end

-- A brass telescope resting on two wall hooks.
function cabin.telescope(t)
  t = t or {}
  local c = pal(t)
  return S.prop(t, "Telescope", 0, {
    S.part("Tube", S.metal(c.brass, 0.8), {
      S.cylinder(0.22, 1.6, { -1.2, 0, -0.4 }, 0.03, { rotation = { 0, 0, 90 } }),
      S.cylinder(0.18, 1.4, { 0.2, 0, -0.4 }, 0.03, { rotation = { 0, 0, 90 } }),
      S.cylinder(0.14, 1.2, { 1.4, 0, -0.4 }, 0.03, { rotation = { 0, 0, 90 } }),
      S.torus(0.23, 0.04, { -0.4, 0, -0.4 }, { rotation = { 0, 0, 90 } }),
    }),
    S.part("Leather", S.paint("#3A2520", 0.4), {
      S.cylinder(0.24, 0.9, { -1.3, 0, -0.4 }, 0.05, { rotation = { 0, 0, 90 } }) }),
    S.part("Hooks", S.metal(c.iron, 0.5), {
      S.tube({ { -1.0, 0.3, 0 }, { -1.0, -0.3, -0.1 }, { -1.0, -0.3, -0.7 }, { -1.0, 0, -0.75 } },
             0.05, { smooth = true }),
      S.tube({ { 1.0, 0.3, 0 }, { 1.0, -0.3, -0.1 }, { 1.0, -0.3, -0.7 }, { 1.0, 0, -0.75 } },
             0.05, { smooth = true }),
    }),
  }, nil, 0)
end

-- A painting of the captain's ship under sail: a gilt frame round a sky and a sea, the ship
-- itself in low relief. size {width, height}.
function cabin.shipPicture(t)
  t = t or {}
  local c = pal(t)
  local w, h = S.size(t, { 4.2, 3.2, 0 })
  local fw = 0.3
  return S.prop(t, "ShipPicture", 0, {
    S.part("Frame", S.metal("#B8904A", 0.55), {
      S.extrude(S.ring(S.rectPoints(w, h), S.rectPoints(w - 2 * fw, h - 2 * fw), 0.05), 0.2,
                { 0, 0, -0.1 }, 0.06) }),
    S.part("Sky", S.paint("#C9B88E", 0.3), {
      S.box({ w - 2 * fw, h - 2 * fw, 0.04 }, { 0, 0, -0.04 }, 0) }),
    S.part("Sea", S.paint("#3E6468", 0.3), {
      S.box({ w - 2 * fw, (h - 2 * fw) * 0.35, 0.04 }, { 0, -(h - 2 * fw) * 0.325, -0.06 }, 0) }),
    cabin.shipModel({ palette = c, name = "Ship", position = { 0, -h * 0.28, -0.1 },
                      scale = { 0.8, 0.8, 0.08 }, rotation = { 0, 180, 0 } }),
  }, nil, 0)
end

-- The captain's chart table, fixed to the deck in the middle of the cabin: a mahogany top with a
-- raised rim on a heavy pedestal, a chart held down by brass weights, dividers and a mug.
function cabin.chartTable(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 5.2, 3.4, 3.6 })
  return S.prop(t, "ChartTable", 0, {
    S.part("Top", S.wood(c.wood), {
      S.box({ w, 0.25, d }, { 0, h - 0.12, 0 }, 0.08),
      S.box({ w + 0.1, 0.22, 0.16 }, { 0, h + 0.08, -d / 2 }, 0.06),
      S.box({ w + 0.1, 0.22, 0.16 }, { 0, h + 0.08, d / 2 }, 0.06),
      S.box({ 0.16, 0.22, d }, { -w / 2, h + 0.08, 0 }, 0.06),
      S.box({ 0.16, 0.22, d }, { w / 2, h + 0.08, 0 }, 0.06),
    }),
    S.part("Pedestal", S.wood(c.woodDark), {
      S.lathe({ { 0, 0 }, { 1.4, 0 }, { 1.4, 0.25 }, { 0.6, 0.5 }, { 0.42, 1.0 }, { 0.5, h - 0.6 },
                { 0.9, h - 0.25 }, { 0, h - 0.25 } }, { 0, 0, 0 }, 0.05),
    }),
    S.part("Chart", S.paint("#E3D7B6", 0.3), {
      S.box({ w * 0.72, 0.03, d * 0.66 }, { -0.2, h + 0.01, 0.1 }, 0.01,
            { rotation = { 0, 6, 0 } })
    }),
    S.part("Coast", S.paint("#B9A67A", 0.3), {
      S.box({ w * 0.3, 0.035, d * 0.25 }, { -1.1, h + 0.015, 0.6 }, 0.01,
            { rotation = { 0, 20, 0 } })
    }),
    S.part("Weights", S.metal(c.brass, 0.7), {
      S.cylinder(0.2, 0.2, { -1.9, h + 0.1, -0.9 }, 0.04),
      S.cylinder(0.2, 0.2, { 1.4, h + 0.1, 1.1 }, 0.04),
      S.tube({ { 0.2, h + 0.05, -0.2 }, { 0.9, h + 0.35, -0.5 }, { 1.5, h + 0.05, -0.7 } }, 0.03),
    }),
    S.part("Mug", S.ceramic("#E9E2D4"), {
      S.lathe({ { 0, 0 }, { 0.28, 0 }, { 0.3, 0.55 }, { 0.24, 0.55 }, { 0.22, 0.08 }, { 0, 0.08 } },
              { 1.8, h, -0.9 }, 0.02),
      S.torus(0.16, 0.04, { 2.1, h + 0.28, -0.9 }, { rotation = { 90, 0, 0 } }),
    }),
  })
end

-- A settee built in under the portholes: a mahogany frame, a buttoned navy seat and back
-- cushions, a rolled bolster at each end and a folded rug over one arm. size.
function cabin.settee(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 7.4, 2.0, 2.8 })
  local buttons = {}
  for i = 1, 5 do
    buttons[#buttons + 1] = S.sphere(0.07, { -w / 2 + i * w / 6, h + 1.25, d / 2 - 0.62 })
  end
  return S.prop(t, "Settee", d / 2, {
    S.part("Frame", S.wood(c.wood), {
      S.box({ w, h, d }, { 0, h / 2, 0 }, S.bevel.furniture),
      S.box({ w, 2.4, 0.4 }, { 0, h + 1.0, d / 2 - 0.2 }, 0.1),
      S.box({ 0.35, 1.2, d }, { -w / 2 + 0.18, h + 0.4, 0 }, 0.1),
      S.box({ 0.35, 1.2, d }, { w / 2 - 0.18, h + 0.4, 0 }, 0.1),
    }),
    S.part("Kick", S.wood(c.woodDark), { S.box({ w - 0.4, 1.2, 0.1 }, { 0, 0.9, -d / 2 - 0.03 },
                                               0.04) }),
    S.part("Cushions", S.cloth(c.cloth), {
      S.box({ w - 0.8, 0.55, d - 0.5 }, { 0, h + 0.25, -0.15 }, 0.25),
      S.box({ w - 0.8, 1.6, 0.45 }, { 0, h + 1.15, d / 2 - 0.6 }, 0.22,
            { rotation = { -8, 0, 0 } }),
    }),
    S.part("Buttons", S.cloth("#22364E"), buttons),
    S.part("Bolsters", S.cloth(c.cream), {
      S.cylinder(0.38, 1.6, { -w / 2 + 0.75, h + 0.72, -0.1 }, 0.2, { rotation = { 90, 0, 0 } }),
      S.cylinder(0.38, 1.6, { w / 2 - 0.75, h + 0.72, -0.1 }, 0.2, { rotation = { 90, 0, 0 } }),
    }),
    S.part("Rug", S.cloth("#7A3A2C"), {
      S.box({ 0.9, 0.3, d + 0.1 }, { w / 2 - 0.2, h + 1.05, 0 }, 0.12),
      S.box({ 0.2, 1.0, d - 0.2 }, { w / 2 + 0.05, h + 0.4, 0 }, 0.08),
    }),
  })
end

-- The captain's sea boots, one standing, one fallen on its side.
function cabin.boots(t)
  t = t or {}
  local leather = S.paint("#231A16", 0.5)
  return S.prop(t, "Boots", 0, {
    S.part("Boot", leather, {
      S.cylinder(0.4, 2.4, { 0, 1.3, 0 }, 0.15),
      S.box({ 0.8, 0.5, 1.4 }, { 0, 0.25, -0.35 }, 0.22),
      S.cylinder(0.4, 2.2, { 1.2, 0.42, -0.6 }, 0.15, { rotation = { 90, 30, 0 } }),
      S.box({ 0.8, 1.3, 0.5 }, { 1.55, 0.42, -1.65 }, 0.22, { rotation = { 0, 30, 0 } }),
    }),
    S.part("Tops", S.paint("#4A3428", 0.4), {
      S.torus(0.4, 0.07, { 0, 2.5, 0 }),
    }),
  })
end

-- The warm light of an oil lamp hung on a wall (where ship.gimbalLamp hangs it), for the lamps
-- to throw on the room: intensity (default 38).
function cabin.lampLight(t)
  t = t or {}
  return S.prop(t, "LampLight", 0, {
    { name = "Light", position = { 0, 0.3, -1.3 },
      components = { { type = "Light", kind = 1, color = { 1, 0.5, 0.2 },
                       intensity = t.intensity or 55, range = 22 } } },
  }, nil, 0)
end

-- ---- items ----------------------------------------------------------------------------------

-- The captain's penknife, open: a steel blade out of a red bone handle with brass bolsters.
-- Lies along x, its blade toward +x.
function cabin.penknife(t)
  t = t or {}
  local c = pal(t)
  local k = t.size or 1
  return S.prop(t, "Penknife", 0, {
    S.part("Handle", S.paint("#A8342A", 0.55), {
      S.box({ 1.1 * k, 0.16 * k, 0.3 * k }, { -0.55 * k, 0.08 * k, 0 }, 0.07 * k) }),
    S.part("Bolsters", S.metal(c.brass, 0.7), {
      S.box({ 0.14 * k, 0.18 * k, 0.32 * k }, { -0.05 * k, 0.09 * k, 0 }, 0.04 * k),
      S.box({ 0.14 * k, 0.18 * k, 0.32 * k }, { -1.07 * k, 0.09 * k, 0 }, 0.04 * k),
    }),
    S.part("Blade", S.metal(c.steel, 0.9), {
      S.extrude(S.polygon({ { 0, -0.12 * k }, { 0.95 * k, -0.1 * k }, { 1.05 * k, 0.06 * k },
                            { 0.8 * k, 0.12 * k }, { 0, 0.12 * k } }, 0.01), 0.05 * k,
                { 0, 0.09 * k, 0 }, 0.01, { rotation = { 90, 0, 0 } }),
    }),
  })
end

-- The ship's deck key: a heavy brass key with an anchor bow on a red tag. Lies along x, its bit
-- toward +x.
function cabin.deckKey(t)
  t = t or {}
  local c = pal(t)
  local k = t.size or 1
  local brass = S.metal(c.brass, 0.75)
  return S.prop(t, "DeckKey", 0, {
    S.part("Key", brass, {
      S.torus(0.32 * k, 0.08 * k, { -0.9 * k, 0.08 * k, 0 }),
      S.cylinder(0.07 * k, 1.5 * k, { 0.1 * k, 0.08 * k, 0 }, 0.02, { rotation = { 0, 0, 90 } }),
      S.box({ 0.3 * k, 0.08 * k, 0.42 * k }, { 0.7 * k, 0.08 * k, 0.22 * k }, 0.02 * k),
      S.box({ 0.1 * k, 0.08 * k, 0.16 * k }, { 0.55 * k, 0.08 * k, 0.36 * k }, 0.02 * k),
    }),
    S.part("Anchor", brass, {
      S.box({ 0.06 * k, 0.06 * k, 0.36 * k }, { -0.9 * k, 0.1 * k, 0 }, 0.02 * k),
      S.box({ 0.3 * k, 0.06 * k, 0.06 * k }, { -0.9 * k, 0.1 * k, 0.08 * k }, 0.02 * k),
    }),
    S.part("Tag", S.paint("#9A2A22", 0.4), {
      S.box({ 0.5 * k, 0.04 * k, 0.36 * k }, { -1.55 * k, 0.02 * k, -0.1 * k }, 0.05 * k,
            { rotation = { 0, 20, 0 } }) }),
  })
end

-- Her letter, folded once, lying flat: cream paper with her mark in blue ink.
function cabin.letter(t)
  t = t or {}
  local c = pal(t)
  return S.prop(t, "Letter", 0, {
    S.part("Paper", S.paint(c.paper, 0.3), {
      S.box({ 2.2, 0.04, 1.5 }, { 0, 0.02, 0 }, 0.02),
      S.box({ 2.2, 0.04, 0.75 }, { 0, 0.07, 0.36 }, 0.02, { rotation = { 8, 0, 0 } }) }),
    S.part("Ink", S.paint("#2C4A7A", 0.3), {
      S.box({ 1.4, 0.01, 0.04 }, { -0.1, 0.045, -0.45 }, 0),
      S.box({ 1.6, 0.01, 0.04 }, { 0, 0.045, -0.3 }, 0),
      S.box({ 1.2, 0.01, 0.04 }, { -0.2, 0.045, -0.15 }, 0),
    }),
  })
end

return cabin
