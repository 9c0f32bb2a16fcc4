-- The bell chamber's own furniture: the oak frame of six bells with their signal lamps and
-- ropes, the switch box of the lamps, the spiral stair that the tower's works raise through a
-- round hatch in the floor to a doorway high in the wall, the lever that does it, the ringing
-- chart, and the ringers' things (peal boards, a spare clapper, a bell wheel, a cracked bell, a
-- crate of old fittings under a tarp, her tool bag and thermos). The shell, the windows, the
-- lanterns and the clock's works are the tower's (kit/props/tower.lua), in this palette at night.
--
--   local belfry = require "kit.props.belfry"
--   belfry.bellFrame { wall = "right", along = -2, marks = { "star", ... }, lit = { 3, 6, ... },
--                      ropeTo = { x, y, z } }
--   belfry.switchBox { wall = "left", along = 6, height = 6, lamps = "Back/Bells/Lamps" }
--   belfry.stair { position = { -4, 0, -7 } }   -- the hatch, its covers and the stair under it
--   belfry.lever { wall = "left", along = -8, height = 5, stair = "Front/Stair" }
--   belfry.ringingChart { wall = "right", along = 6, height = 8 }
--
-- Wall things stand as the kit's props do (kit/shape.lua): wall, along, height, offset.
local S = require "kit.shape"
local events = require "kit.events"
local rows = require "kit.puzzles_rows"
local tower = require "kit.props.tower"
local makers = require "kit.props.marks"

local belfry = {}

-- Bronze, hemp, grey dressed stone and the night outside: the bell chamber's colours.
belfry.palette = S.with(tower.palette, {
  bronze = "#A87E42", bronzeDark = "#6E5028", rope = "#B8A070", ropeDark = "#8A7650",
  sally = "#9A2E2A", sallyBand = "#E2D6B8",
  stone = "#8A8478", stoneDark = "#6E6A60", stoneLight = "#A29C8E", mortar = "#5A564E",
  oak = "#5E4630", oakDark = "#3E2E20", iron = "#2C2E31", ironLight = "#4A4D52",
  night = "#1C2A48", nightLow = "#2E3F62", star = "#E8E4D0", townLight = "#F2C66A",
  chalkboard = "#2E3A2E", chalk = "#E8E2CC", gilt = "#C9A24E", canvas = "#7C7458",
  leather = "#6A4A2E", thermos = "#3E5E4A", paper = "#E6DCC0", ink = "#2A2018",
  lampDark = "#1E2A22", brass = "#C49A48",
  wood = "#5E4630", woodDark = "#3E2E20", cream = "#E6DCC0", gold = "#D8B048",
  metal = "#C49A48", cloth = "#7A3A30", accent = "#9A2E2A", accent2 = "#B8A070",
  rugOuter = "#5A3A2A", rugInner = "#8A5A3A", rugMotif = "#B8A070",
  floor = "#7A5E40", floorSeam = "#2A2018", board = "#7A5E40", boardDark = "#684E34",
  timber = "#4A3826", timberDark = "#34261A",
  lanternGlow = { 0.4, 0.25, 0.1 },
})

local function pal(t)
  return t.palette or belfry.palette
end

-- Marks every mesh under an object that a puzzle's code moves for good, so that no baked shade
-- travels with it. Returns the object.
local function moving(object)
  for _, c in ipairs(object.components or {}) do
    if c.type == "MeshRenderer" then c.bake = false end
  end
  for _, child in ipairs(object.children or {}) do
    moving(child)
  end
  return object
end

-- ---- the bells ------------------------------------------------------------------------------

-- A bell's profile (radius, height), one unit from lip to crown: the flared lip, the waist, the
-- shoulder and the crown.
local bellProfile = {
  { 0, 0.06 }, { 0.42, 0.02 }, { 0.5, 0 }, { 0.49, 0.08 }, { 0.4, 0.2 }, { 0.33, 0.4 },
  { 0.3, 0.62 }, { 0.3, 0.8 }, { 0.26, 0.92 }, { 0.16, 0.99 }, { 0, 1 },
}

-- One bell, its crown at y = 0 (hung from there), `size` high: the bronze body, the canons on
-- its crown, the clapper's ball showing under the lip, and its mark cast on the waist (a shape
-- toward -z). Parts: "Body", "Clapper", "Mark".
function belfry.bell(t)
  local c = pal(t)
  local k = t.size or 2
  local profile = {}
  for i, p in ipairs(bellProfile) do
    profile[i] = { p[1] * k, (p[2] - 1) * k }
  end
  local children = {
    S.part("Body", S.metal(c.bronze, 0.55), {
      S.lathe(profile, nil, 0.02, { segments = 48 }),
      S.torus(0.49 * k, 0.035 * k, { 0, -0.97 * k, 0 }, { segments = 48 }),
      S.torus(0.3 * k, 0.02 * k, { 0, -0.3 * k, 0 }, { segments = 48 }),
      S.box({ 0.24 * k, 0.12 * k, 0.08 * k }, { 0, 0.04 * k, 0 }, 0.02),
    }),
    S.part("Clapper", S.metal(c.iron, 0.4), {
      S.cylinder(0.03 * k, 0.8 * k, { 0, -0.5 * k, 0 }, 0),
      S.sphere(0.09 * k, { 0, -0.95 * k, 0 }),
    }),
    { name = "Mark", position = { 0, -0.52 * k, -0.36 * k }, rotation = { -10, 0, 0 },
      components = { rows.symbol(t.mark, 0.34 * k, c.chalk) } },
  }
  return S.prop(t, "Bell", 0, children)
end

-- The bell frame: heavy oak posts and head beam, six bells hung in a row from headstocks, a rail
-- of six signal lamps over each bell and a rope from each bell's clapper down to `ropeTo` (a
-- list of points in the frame's own coordinates, one a bell). marks: each bell's shape, left to
-- right; lit: how many of its lamps each bell's row lights. The lamps are the children of
-- "Lamps", the lit ones first, so that a light button lighting the first of them lights them
-- all. Parts: "Frame", "Headstocks", "Bell1".. "Bell6", "Lamps", "LampRails", "Ropes".
belfry.bellPitch = 2.5
belfry.bellSizes = { 2.3, 2.1, 1.9, 1.75, 1.6, 1.45 }
belfry.lampHeight = 12.4

function belfry.bellFrame(t)
  local c = pal(t)
  local marks, lit = t.marks, t.lit
  assert(#marks == 6 and #lit == 6, "six bells, each with its mark and its lamps")
  local pitch = belfry.bellPitch
  local width = pitch * 6 + 0.8
  local headY, depth = 11.2, 1.6
  local posts, beams = {}, {}
  for i = 0, 6 do
    local x = -width / 2 + 0.4 + i * pitch
    local tall = i == 0 or i == 6
    posts[#posts + 1] = S.box({ 0.5, tall and headY + 0.4 or 1.2, 0.5 },
                              { x, tall and (headY + 0.4) / 2 or headY - 0.3, -depth / 2 }, 0.06)
  end
  beams[1] = S.box({ width, 0.6, 0.6 }, { 0, headY + 0.1, -depth / 2 }, 0.08)
  beams[2] = S.box({ width + 0.4, 0.4, 0.6 }, { 0, 0.2, -depth / 2 }, 0.06)
  -- The braces from the end posts up under the head beam.
  for _, s in ipairs({ -1, 1 }) do
    beams[#beams + 1] = S.box({ 0.35, 3.2, 0.35 }, { s * (width / 2 - 1.3), headY - 1.4,
                                                     -depth / 2 }, 0.04,
                              { rotation = { 0, 0, s * 40 } })
  end
  local stocks, bells, lamps, dark, rails, ropes, sallies = {}, {}, {}, {}, {}, {}, {}
  for i = 1, 6 do
    local x = -width / 2 + 0.4 + (i - 0.5) * pitch
    local size = belfry.bellSizes[i]
    stocks[#stocks + 1] = S.box({ 1.2, 0.4, 0.7 }, { x, headY - 0.4, -depth / 2 }, 0.05)
    stocks[#stocks + 1] = S.box({ 0.16, 0.6, 0.16 }, { x, headY - 0.8, -depth / 2 }, 0.03)
    bells[i] = belfry.bell { palette = c, name = "Bell" .. i, size = size, mark = marks[i],
                             position = { x, headY - 1.05, -depth / 2 } }
    -- Six lamps on a little rail over the head beam; the first `lit[i]` of them light.
    rails[#rails + 1] = S.box({ 2.4, 0.22, 0.3 }, { x, belfry.lampHeight - 0.32, -depth / 2 - 0.3 },
                              0.04)
    for j = 1, 6 do
      local lamp = { name = "Lamp" .. i .. "_" .. j,
                     position = { x + (j - 3.5) * 0.38, belfry.lampHeight, -depth / 2 - 0.36 },
                     components = { { type = "MeshRenderer", color = c.lampDark, smoothness = 0.8,
                                      emission = { 0, 0, 0, 1 }, bake = false,
                                      shape = S.sphere(0.19) } } }
      if j <= lit[i] then lamps[#lamps + 1] = lamp else dark[#dark + 1] = lamp end
      rails[#rails + 1] = S.cylinder(0.2, 0.12, { x + (j - 3.5) * 0.38, belfry.lampHeight - 0.17,
                                                   -depth / 2 - 0.36 }, 0.02)
    end
    local from = { x, headY - 1.05 - size * 0.95, -depth / 2 }
    local to = t.ropeTo and t.ropeTo[i] or { x, 3, -depth / 2 }
    ropes[#ropes + 1] = S.tube({ from, to }, 0.06)
    -- The sally: the woollen grip, a third of the way down.
    local f = 0.35
    local at = { from[1] + (to[1] - from[1]) * f, from[2] + (to[2] - from[2]) * f,
                 from[3] + (to[3] - from[3]) * f }
    local g = f + 0.09
    local below = { from[1] + (to[1] - from[1]) * g, from[2] + (to[2] - from[2]) * g,
                    from[3] + (to[3] - from[3]) * g }
    sallies[#sallies + 1] = S.tube({ at, below }, 0.15)
  end
  for _, lamp in ipairs(dark) do
    lamps[#lamps + 1] = lamp
  end
  t.lamps = #lamps - #dark
  local children = {
    S.part("Frame", S.wood(c.oak), S.append(posts, beams)),
    S.part("Headstocks", S.wood(c.oakDark), stocks),
    S.part("LampRails", S.metal(c.ironLight, 0.5), rails),
    S.node("Lamps", { children = lamps }),
    S.part("Ropes", S.cloth(c.rope), ropes),
    S.part("Sallies", S.cloth(c.sally), sallies),
  }
  S.append(children, bells)
  return S.prop(t, "Bells", 0, children)
end

-- How many lamps a frame of `lit` lights (the light button's count).
function belfry.litCount(lit)
  local n = 0
  for _, k in ipairs(lit) do
    n = n + k
  end
  return n
end

-- ---- the switch box -------------------------------------------------------------------------

-- The lamps' switch box: an iron box on the wall, its door locked over a round push button that
-- lights the first `count` lamps of `lamps` (a path to their parent) once pressed. Its door
-- swings about its left edge (turn "Door/Hinge" about local y). Parts: "Box", "Door" (its tap
-- area), "Button" (the light button, its own tap area), "Cable".
function belfry.switchBox(t)
  local c = pal(t)
  local w, h = 2.2, 2.6
  -- The door takes the key (t.key): `opened` plays with it, `locked` without; its hinge child
  -- "Hinge" swings it about the box's left edge.
  local leaf = S.node("Hinge", { children = {
    S.part("Leaf", S.metal(c.ironLight, 0.45), {
      S.box({ w, h, 0.08 }, { w / 2, 0, 0 }, 0.03),
      S.box({ w - 0.4, h - 0.4, 0.04 }, { w / 2, 0, -0.05 }, 0.02),
    }),
    S.part("Lock", S.metal(c.brass, 0.7), {
      S.cylinder(0.14, 0.08, { w - 0.3, 0, -0.08 }, 0.02, { rotation = { 90, 0, 0 } }),
      S.box({ 0.05, 0.14, 0.04 }, { w - 0.3, 0, -0.13 }, 0.01),
    }),
    makers.makersMark { palette = c, position = { w - 0.3, 0.4, -0.06 }, size = 0.3 },
    S.part("Lightning", S.paint(c.townLight, 0.4), {
      S.extrude(S.polygon({ { 0.05, 0.45 }, { -0.2, -0.02 }, { 0, -0.02 }, { -0.1, -0.45 },
                            { 0.22, 0.08 }, { 0.02, 0.08 } }, 0.01), 0.02,
                { w / 2 - 0.1, 0.1, -0.08 }, 0),
    }),
  } })
  local door = events.object {
    name = "Door", position = { -w / 2, 0, -0.88 }, size = { w + 0.2, h + 0.2, 0.3 },
    center = { w / 2, 0, -0.1 }, wants = { t.key }, steps = t.opened, missing = t.locked,
    hint = t.doorHint, children = { leaf },
  }
  return S.prop(t, "SwitchBox", 0, {
    S.part("Box", S.metal(c.iron, 0.4), {
      S.box({ w + 0.1, h + 0.1, 0.15 }, { 0, 0, -0.075 }, 0.03),
      S.extrude(S.ring(S.rectPoints(w + 0.1, h + 0.1), S.rectPoints(w - 0.1, h - 0.1), 0.02), 0.7,
                { 0, 0, -0.5 }, 0.02),
    }),
    S.part("Inside", S.paint("#15171A", 0.2), { S.box({ w - 0.1, h - 0.1, 0.02 }, { 0, 0, -0.16 },
                                                      0.01) }),
    S.part("Cable", S.paint("#1A1A1A", 0.3), {
      S.tube({ { 0, h / 2, -0.2 }, { 0, h / 2 + 0.6, -0.12 }, { 0, t.cable or 12, -0.12 } },
             0.06) }),
    S.part("ButtonRing", S.metal(c.brass, 0.7), {
      S.torus(0.46, 0.06, { 0, 0, -0.18 }, { rotation = { 90, 0, 0 }, segments = 40 }) }),
    -- Pressed in for good by its code.
    moving {
      name = "Button", position = { 0, 0, -0.2 },
      components = {
        { type = "TurnOn_Light", led_obj = events.ref(t.lamps, "Transform"), count = t.count,
          moveZ = 0.12, duration = 0.15, curve = "OutQuad" },
        S.exactBox({ 1.4, 1.4, 0.3 }, { 0, 0, -0.15 }),
        S.mesh(S.paint("#B8322A", 0.5), {
          S.cylinder(0.36, 0.3, { 0, 0, -0.15 }, 0.08,
                     { rotation = { 90, 0, 0 }, segments = 40 }) }),
      },
    },
    door,
  })
end

-- ---- the stair and its hatch ----------------------------------------------------------------

-- The round hatch in the floor and the spiral stair under it: two half-round oak covers that
-- part along x, a dark pit, and the stair ("Stair", its foot `rise` below the floor) that comes
-- up through it to the floor above. Parts: "Rim", "Pit", "LeftCover", "RightCover", "Stair".
belfry.stairRise = 12.5
belfry.hatchRadius = 2.6
function belfry.stair(t)
  local c = pal(t)
  local r = belfry.hatchRadius
  local rise = belfry.stairRise
  local steps, rail, posts = {}, {}, {}
  local n = 22
  for i = 0, n - 1 do
    local a = i * 28
    local y = 0.5 + i * (rise - 2.5) / (n - 1)
    steps[#steps + 1] = S.extrude(S.polygon({ { 0, -0.25 }, { r - 0.15, -0.55 }, { r - 0.15, 0.55 },
                                              { 0, 0.25 } }, 0.02), 0.14, { 0, y, 0 }, 0.02,
                                  { rotation = { 90, a, 0 } })
    local ra = math.rad(-a)
    posts[#posts + 1] = S.cylinder(0.04, 1.5, { (r - 0.25) * math.cos(ra), y + 0.75,
                                                (r - 0.25) * math.sin(ra) }, 0)
    rail[#rail + 1] = { (r - 0.25) * math.cos(ra), y + 1.5, (r - 0.25) * math.sin(ra) }
  end
  local stair = S.node("Stair", { position = { 0, -rise, 0 }, children = {
    -- All of it under the floor while it waits: its top stays below `rise`.
    S.part("Newel", S.wood(c.oakDark), {
      S.cylinder(0.3, rise - 0.4, { 0, (rise - 0.4) / 2, 0 }, 0.04),
      S.sphere(0.36, { 0, rise - 0.5, 0 }),
    }),
    S.part("Treads", S.wood(c.oak), steps),
    S.part("Balusters", S.metal(c.iron, 0.4), posts),
    S.part("Rail", S.metal(c.iron, 0.4), { S.tube(rail, 0.06) }),
    -- The landing at the top, out along -z to a doorway's sill `reach` away.
    S.part("Landing", S.wood(c.oak), {
      S.box({ 1.8, 0.16, t.reach or 3.6 }, { 0, rise - 1.9, -(t.reach or 3.6) / 2 }, 0.03),
    }),
  } })
  -- A half disc, its straight edge along local z at x = 0, bulging toward `side`.
  local function half(side)
    local points = {}
    for i = 0, 16 do
      local a = math.rad(-90 + i * 180 / 16)
      points[#points + 1] = { side * r * math.cos(a), r * math.sin(a) }
    end
    if side < 0 then
      local rev = {}
      for i = #points, 1, -1 do
        rev[#rev + 1] = points[i]
      end
      points = rev
    end
    return S.extrude(S.polygon(points, 0.02), 0.1, { 0, 0.06, 0 }, 0.02,
                     { rotation = { 90, 0, 0 } })
  end
  local boards = function(side)
    local out = { half(side) }
    for k = 1, 3 do
      out[#out + 1] = S.box({ 0.05, 0.03, 2 * r * math.sqrt(1 - (k * 0.6 / r) ^ 2) },
                            { side * k * 0.6, 0.12, 0 }, 0)
    end
    out[#out + 1] = S.torus(0.18, 0.04, { side * 0.6, 0.14, 0 })
    return out
  end
  -- Two iron straps across each cover.
  local function straps(side)
    local out = {}
    for _, zz in ipairs({ -0.9, 0.9 }) do
      local len = math.sqrt(r * r - zz * zz) - 0.15
      out[#out + 1] = S.box({ len, 0.05, 0.24 }, { side * len / 2, 0.14, zz }, 0.01)
    end
    return S.part("Straps", S.metal(c.iron, 0.45), out)
  end
  local rivets = {}
  local band = {}
  local inner = {}
  for i = 0, 47 do
    local a = i * math.pi / 24
    band[#band + 1] = { (r + 0.5) * math.cos(a), (r + 0.5) * math.sin(a) }
    inner[#inner + 1] = { r * math.cos(a), r * math.sin(a) }
    if i % 2 == 0 then
      local x, z = (r + 0.3) * math.cos(a), (r + 0.3) * math.sin(a)
      rivets[#rivets + 1] = S.sphere(0.07, { x, 0.1, z })
    end
  end
  return S.prop(t, "Hatch", 0, {
    S.part("Rim", S.metal(c.iron, 0.5), {
      S.extrude(S.ring(band, inner, 0.02), 0.1, { 0, 0.05, 0 }, 0.02, { rotation = { 90, 0, 0 } }),
      S.torus(r + 0.02, 0.06, { 0, 0.08, 0 }, { segments = 48 }),
    }),
    S.part("Rivets", S.metal(c.brass, 0.6), rivets),
    S.part("Pit", S.paint("#0E0C0A", 0.1), { S.cylinder(r, 0.02, { 0, 0.02, 0 }, 0,
                                                        { segments = 48 }) }),
    moving(stair),
    moving(S.part("LeftCover", S.wood(c.oak), boards(-1), { children = { straps(-1) } })),
    moving(S.part("RightCover", S.wood(c.oak), boards(1), { children = { straps(1) } })),
  })
end

-- ---- the lever ------------------------------------------------------------------------------

-- The stair's lever, in a zoom spot on the wall: an iron quadrant on an oak board with a slot,
-- its socket empty until its handle is fitted, and a bolt across the slot that the bells' right
-- peal draws back. t.stair names the hatch (a path); pulled: the steps played after the zoom
-- out. Children of the spot: "Board" (the look), "Socket" (wants the handle: item t.handle),
-- "Bolt", "Handle" (the lever itself, hidden until fitted), "Stuck" (the handle fitted but held
-- by the bolt: a stand-in that rattles).
function belfry.lever(t)
  local c = pal(t)
  local hatch = function(part) return events.ref(t.stair .. "/" .. part, "Transform") end
  local zoomOut = { events.zoom_out() }
  S.append(zoomOut, t.pulled or {})
  local position, rotation = S.place(t, 0)
  local handleShapes = {
    S.cylinder(0.09, 1.3, { 0, 0, -0.65 }, 0.02, { rotation = { 90, 0, 0 } }),
    S.capsule(0.14, 0.7, { 0, 0, -1.35 }, { rotation = { 0, 0, 90 } }),
  }
  -- The arm stands out of the socket and up, so that it reads as a lever face on.
  local handleArm = function()
    return { name = "Arm", rotation = { 35, 0, 0 },
             components = { S.mesh(S.metal(c.iron, 0.5), handleShapes) } }
  end
  local spot = events.spot({
    name = t.name or "Lever", position = position, rotation = rotation,
    size = { 3.6, 4.6, 1.8 }, center = { 0, 0, -0.9 }, camera = { 0, 0, -9 },
    target = { 0, 0, 0 }, hint = t.hint,
    children = {
      S.part("Board", S.wood(c.oakDark), { S.box({ 2.4, 4, 0.2 }, { 0, 0, -0.1 }, 0.06) }),
      S.part("Plate", S.metal(c.ironLight, 0.45), {
        S.box({ 1.5, 3.2, 0.08 }, { 0, 0, -0.24 }, 0.04) }),
      S.part("Slot", S.paint("#0E0C0A", 0.1), {
        S.box({ 0.26, 2.6, 0.04 }, { 0, 0, -0.29 }, 0.02) }),
      S.part("Arrow", S.paint(c.chalk, 0.4), {
        S.extrude(S.polygon({ { 0, -0.3 }, { 0.18, 0 }, { 0.06, 0 }, { 0.06, 0.3 },
                              { -0.06, 0.3 }, { -0.06, 0 }, { -0.18, 0 } }, 0.01), 0.02,
                  { 0.5, -0.7, -0.29 }, 0.006),
      }),
      -- The stair drawn on the plate: what the lever raises.
      S.part("StairMark", S.paint(c.chalk, 0.4), {
        S.tube({ { -0.75, -1.1, -0.29 }, { -0.75, -0.95, -0.29 }, { -0.6, -0.95, -0.29 },
                 { -0.6, -0.8, -0.29 }, { -0.45, -0.8, -0.29 }, { -0.45, -0.65, -0.29 },
                 { -0.3, -0.65, -0.29 }, { -0.3, -0.5, -0.29 } }, 0.025),
      }),
      S.part("Bolt", S.metal(c.brass, 0.7), {
        S.box({ 0.9, 0.16, 0.14 }, { 0, 0, 0 }, 0.03),
        S.cylinder(0.07, 0.16, { 0.35, 0, -0.12 }, 0.01, { rotation = { 90, 0, 0 } }),
      }, { position = { 0.0, 0.2, -0.34 } }),
      S.part("BoltKeep", S.metal(c.iron, 0.5), {
        S.box({ 0.2, 0.3, 0.16 }, { -0.55, 0.2, -0.32 }, 0.02),
        S.box({ 0.2, 0.3, 0.16 }, { 0.55, 0.2, -0.32 }, 0.02),
      }),
      S.part("Collar", S.metal(c.iron, 0.5), {
        S.cylinder(0.2, 0.2, { 0, 1.1, -0.36 }, 0.03, { rotation = { 90, 0, 0 } }) }),
      events.object {
        name = "Socket", position = { 0, 1.1, -0.3 }, size = { 1.6, 1.6, 0.8 },
        center = { 0, 0, -0.4 }, wants = { t.handle }, hint = t.socketHint,
        steps = t.fitted, missing = t.empty,
      },
      events.object {
        name = "Stuck", position = { 0, 1.1, -0.36 }, active = false, size = { 1.6, 1.6, 1.2 },
        center = { 0, 0, -0.7 }, steps = t.stuck,
        children = { handleArm() },
      },
      events.ownedByParent {
        name = "Handle", position = { 0, 1.1, -0.36 }, active = false,
        components = {
          { type = "UseLever", zoom_out = events.own("Pulled", "MyEventCtrl"),
            left_cover = hatch("LeftCover"), right_cover = hatch("RightCover"),
            ground_obj = hatch("Stair"), moveY = -2.2, duration = 0.6,
            moveX = -belfry.hatchRadius - 0.1,
            g_moveY = belfry.stairRise, g_duration = 3, curve = "InOutQuad" },
          { type = "BoxCollider", size = { 1.6, 1.6, 1.2 }, center = { 0, 0, -0.7 } },
        },
        children = { moving(handleArm()) },
      },
      events.object({ name = "Pulled", steps = zoomOut }),
    },
  })
  return spot
end

-- ---- the ringing chart ----------------------------------------------------------------------

-- The ringers' chart, a framed board of pictures read left to right: a bell under one lamp, then
-- two, up to six, an arrow from each to the next and its turn in the peal written under it, 1 to
-- 6: ring them in the order of their lamps. Parts: "Frame", "Board", "Pictures", "Lamps".
function belfry.ringingChart(t)
  local c = pal(t)
  local w, h = 5.8, 2.6
  local pitch = 0.9
  local z = -0.14
  local pictures, lamps = {}, {}
  for k = 1, 6 do
    local x = (k - 3.5) * pitch
    -- A bell, its rope and sally.
    pictures[#pictures + 1] = S.extrude(S.polygon({ { -0.26, -0.22 }, { 0.26, -0.22 },
                                                    { 0.18, -0.12 }, { 0.15, 0.14 }, { 0, 0.24 },
                                                    { -0.15, 0.14 }, { -0.18, -0.12 } }, 0.02),
                                        0.02, { x, 0.2, z }, 0)
    pictures[#pictures + 1] = S.box({ 0.03, 0.36, 0.02 }, { x, -0.2, z }, 0)
    pictures[#pictures + 1] = S.box({ 0.09, 0.16, 0.02 }, { x, -0.34, z }, 0.01)
    -- Its lamps, in a row over it.
    for j = 1, k do
      lamps[#lamps + 1] = S.extrude(S.circle(0.058), 0.02,
                                    { x + (j - (k + 1) / 2) * 0.135, 0.66, z }, 0)
    end
    -- Its turn, under it.
    S.append(pictures, S.digits(tostring(k), 0.36, { x, -0.8, z }, 0.03))
    -- The arrow on to the next.
    if k < 6 then
      pictures[#pictures + 1] = S.extrude(S.polygon({ { -0.07, -0.09 }, { 0.09, 0 },
                                                      { -0.07, 0.09 } }), 0.02,
                                          { x + pitch / 2, 0.2, z }, 0)
    end
  end
  return S.prop(t, "Chart", 0, {
    S.part("Frame", S.wood(c.oakDark), {
      S.box({ w + 0.3, h + 0.3, 0.12 }, { 0, 0, -0.04 }, 0.04) }),
    S.part("Board", S.paint(c.chalkboard, 0.2), { S.box({ w, h, 0.04 }, { 0, 0, -0.1 }, 0.01) }),
    S.part("Pictures", S.paint(c.chalk, 0.3), pictures),
    S.part("Lamps", S.glow("#9FE6B8", { 0.25, 0.6, 0.35 }), lamps),
  })
end

-- ---- the ringers' things --------------------------------------------------------------------

-- A peal board: a varnished board with a gilt border and rows of tally strokes (past peals).
function belfry.pealBoard(t)
  local c = pal(t)
  local w, h = t.width or 3.4, t.boardHeight or 2.4
  local rows_ = {}
  local rand = S.random(t.seed or 3)
  for r = 1, 6 do
    local y = h / 2 - 0.4 - (r - 1) * 0.32
    local len = 1.2 + rand() * (w - 1.8)
    rows_[#rows_ + 1] = S.box({ len, 0.06, 0.02 }, { -w / 2 + 0.35 + len / 2, y, -0.1 }, 0)
  end
  S.append(rows_, { S.sphere(0.12, { 0, h / 2 - 0.18, -0.12 }, { scale = { 1.2, 1, 0.3 } }) })
  return S.prop(t, "PealBoard", 0, {
    S.part("Board", S.wood("#3A2414"), { S.box({ w, h, 0.1 }, { 0, 0, -0.05 }, 0.03) }),
    S.part("Border", S.metal(c.gilt, 0.6), { S.extrude(S.ring(S.rectPoints(w - 0.12, h - 0.12),
                                                              S.rectPoints(w - 0.24, h - 0.24),
                                                              0.02), 0.02, { 0, 0, -0.11 }, 0) }),
    S.part("Lines", S.paint(c.gilt, 0.5), rows_),
  })
end

-- A spare clapper standing against the wall: a long iron shank with its ball.
function belfry.clapper(t)
  local c = pal(t)
  return S.prop(t, "Clapper", 0, {
    S.part("Iron", S.metal(c.iron, 0.4), {
      S.cylinder(0.09, 2.6, { 0, 1.5, 0 }, 0.02),
      S.sphere(0.34, { 0, 0.34, 0 }),
      S.torus(0.16, 0.05, { 0, 2.86, 0 }, { rotation = { 90, 0, 0 } }),
    }),
  }, nil, nil)
end

-- A crate of old bell fittings under a canvas tarp. Parts: "Crate", "Tarp" (lifts off: move it).
function belfry.crate(t)
  local c = pal(t)
  local w, h, d = 3.2, 1.8, 2.2
  return S.prop(t, "Crate", 0, {
    S.part("Crate", S.wood("#7A5E40"), {
      S.box({ w, h, d }, { 0, h / 2, 0 }, 0.05),
      S.box({ w + 0.06, 0.2, d + 0.06 }, { 0, 0.3, 0 }, 0.03),
      S.box({ w + 0.06, 0.2, d + 0.06 }, { 0, h - 0.3, 0 }, 0.03),
    }),
    S.part("Tarp", S.cloth(c.canvas), {
      S.box({ w + 0.3, 0.16, d + 0.3 }, { 0, h + 0.1, 0 }, 0.08),
      S.box({ w + 0.3, 0.9, 0.08 }, { 0, h - 0.35, -d / 2 - 0.16 }, 0.04,
            { rotation = { 6, 0, 0 } }),
      S.box({ 0.08, 0.7, d + 0.3 }, { w / 2 + 0.16, h - 0.25, 0 }, 0.04,
            { rotation = { 0, 0, 6 } }),
    }),
  })
end

-- The lever's handle as it lies loose: an iron bar with a round grip. Item model too.
function belfry.handle(t)
  local c = pal(t)
  return S.prop(t, "Handle", 0, {
    S.part("Bar", S.metal(c.iron, 0.5), {
      S.cylinder(0.09, 1.3, { 0, 0, 0 }, 0.02, { rotation = { 90, 0, 0 } }),
      S.capsule(0.14, 0.7, { 0, 0, -0.7 }, { rotation = { 0, 0, 90 } }),
      S.cylinder(0.13, 0.2, { 0, 0, 0.6 }, 0.02, { rotation = { 90, 0, 0 } }),
    }),
  })
end

-- Her tool bag, open, and her thermos beside it. Parts: "Bag", "Tools", "Thermos".
function belfry.toolBag(t)
  local c = pal(t)
  return S.prop(t, "ToolBag", 0, {
    S.part("Bag", S.paint(c.leather, 0.35), {
      S.box({ 2.2, 1.0, 1.1 }, { 0, 0.5, 0 }, 0.25),
      S.tube({ { -0.7, 1.0, 0 }, { -0.5, 1.6, 0 }, { 0.5, 1.6, 0 }, { 0.7, 1.0, 0 } }, 0.06),
    }),
    S.part("Tools", S.metal("#9AA0A6", 0.6), {
      S.box({ 0.08, 0.9, 0.08 }, { -0.5, 1.2, 0.1 }, 0.02, { rotation = { 0, 0, 12 } }),
      S.box({ 0.12, 0.7, 0.06 }, { 0.3, 1.1, -0.1 }, 0.02, { rotation = { 0, 0, -10 } }),
    }),
    S.part("Thermos", S.metal(c.thermos, 0.5), {
      S.cylinder(0.3, 1.3, { 1.7, 0.65, 0.2 }, 0.06),
      S.cylinder(0.33, 0.3, { 1.7, 1.45, 0.2 }, 0.04),
    }),
  })
end

-- The small brass key of the switch box (item model too), her mark on its bow.
function belfry.switchKey(t)
  local c = pal(t)
  return S.prop(t, "Key", 0, {
    S.part("Brass", S.metal(c.brass, 0.75), {
      S.torus(0.3, 0.08, { 0, 0.55, 0 }, { rotation = { 90, 0, 0 } }),
      S.cylinder(0.06, 1.0, { 0, -0.15, 0 }, 0.01),
      S.box({ 0.3, 0.1, 0.06 }, { 0.14, -0.5, 0 }, 0.01),
      S.box({ 0.22, 0.1, 0.06 }, { 0.1, -0.32, 0 }, 0.01),
    }),
    makers.makersMark { palette = c, position = { 0, 0.55, -0.06 }, size = 0.36, engraved = true },
  })
end

-- ---- more of the chamber's furniture ------------------------------------------------------

-- The ringers' bench: a thick oak plank on two trestles. size { length, height, depth }.
function belfry.bench(t)
  local c = pal(t)
  local l, h, d = S.size(t, { 4.6, 1.7, 1.2 })
  return S.prop(t, "Bench", 0, {
    S.part("Top", S.wood(c.oak), { S.box({ l, 0.24, d }, { 0, h - 0.12, 0 }, 0.06) }),
    S.part("Legs", S.wood(c.oakDark), {
      S.box({ 0.24, h - 0.24, d - 0.2 }, { -l / 2 + 0.5, (h - 0.24) / 2, 0 }, 0.04),
      S.box({ 0.24, h - 0.24, d - 0.2 }, { l / 2 - 0.5, (h - 0.24) / 2, 0 }, 0.04),
      S.box({ l - 1.2, 0.16, 0.16 }, { 0, 0.5, 0 }, 0.03),
    }),
  })
end

-- A ladder leaning on the wall up to the bell frame: length along its slope, its foot `foot`
-- out from the wall. Parts: "Rails", "Rungs".
function belfry.ladder(t)
  local c = pal(t)
  local len, foot = t.length or 10, t.foot or 2.4
  local lean = math.deg(math.asin(foot / len))
  local rungs = {}
  for y = 0.8, len - 0.4, 0.9 do
    rungs[#rungs + 1] = S.cylinder(0.07, 1.3, { 0, y, 0 }, 0, { rotation = { 0, 0, 90 } })
  end
  return S.prop(t, "Ladder", 0, {
    S.node("Lean", { position = { 0, 0, -foot }, rotation = { -lean, 0, 0 }, children = {
      S.part("Rails", S.wood(c.oak), {
        S.box({ 0.16, len, 0.22 }, { -0.65, len / 2, 0 }, 0.04),
        S.box({ 0.16, len, 0.22 }, { 0.65, len / 2, 0 }, 0.04),
      }),
      S.part("Rungs", S.wood(c.oakDark), rungs),
    } }),
  })
end

-- A bell wheel leant on the wall: the big spoked wooden wheel a swinging bell is hung in, its
-- rope groove round the rim. radius (default 2).
function belfry.wheel(t)
  local c = pal(t)
  local r = t.radius or 2
  local spokes = {}
  for i = 0, 5 do
    spokes[#spokes + 1] = S.box({ 0.16, 2 * r - 0.2, 0.14 }, { 0, 0, 0 }, 0.03,
                                { rotation = { 0, 0, i * 30 } })
  end
  return S.prop(t, "Wheel", 0, {
    S.node("Rim", { position = { 0, r, -0.3 }, rotation = { -6, 0, 0 }, children = {
      S.part("Rim", S.wood(c.oak), {
        S.torus(r, 0.16, nil, { rotation = { 90, 0, 0 }, segments = 48 }),
        S.torus(r - 0.28, 0.1, nil, { rotation = { 90, 0, 0 }, segments = 48 }),
      }),
      S.part("Spokes", S.wood(c.oakDark), spokes),
      S.part("Hub", S.metal(c.iron, 0.5), {
        S.cylinder(0.34, 0.4, nil, 0.05, { rotation = { 90, 0, 0 } }) }),
    } }),
  })
end

-- An old cracked bell, retired to the floor, its mouth down, a dark crack up its waist.
function belfry.oldBell(t)
  local c = pal(t)
  local k = t.size or 2.2
  local bell = belfry.bell { palette = c, name = "Bell", size = k, mark = t.mark or "ring",
                             position = { 0, k, 0 }, rotation = { 0, 0, 0 } }
  return S.prop(t, "OldBell", 0, {
    bell,
    S.part("Crack", S.paint("#1A120C", 0.2), {
      S.box({ 0.06, 0.7 * k, 0.04 }, { 0.18 * k, 0.4 * k, -0.37 * k }, 0.01,
            { rotation = { -10, 0, 12 } }),
    }),
    S.part("Blocks", S.wood(c.oakDark), {
      S.box({ 0.6, 0.3, 0.6 }, { -0.4 * k, 0.15, 0 }, 0.04),
      S.box({ 0.6, 0.3, 0.6 }, { 0.4 * k, 0.15, 0 }, 0.04),
    }),
  })
end

-- Pegs on a board with spare ropes hanging in loops, their sallies striped. count (default 3).
function belfry.ropePegs(t)
  local c = pal(t)
  local n = t.count or 3
  local w = n * 1.1 + 0.4
  local pegs, ropes, sallies, bands = {}, {}, {}, {}
  for i = 1, n do
    local x = -w / 2 + 0.2 + (i - 0.5) * 1.1
    pegs[#pegs + 1] = S.cylinder(0.08, 0.5, { x, 0, -0.35 }, 0.02, { rotation = { 90, 0, 0 } })
    ropes[#ropes + 1] = S.tube({ { x - 0.08, 0, -0.45 }, { x - 0.3, -1.6, -0.4 },
                                 { x, -2.6, -0.38 }, { x + 0.3, -1.6, -0.4 },
                                 { x + 0.08, 0, -0.45 } }, 0.05, { smooth = true })
    sallies[#sallies + 1] = S.cylinder(0.14, 0.7, { x, -2.3 - (i % 2) * 0.3, -0.38 }, 0.05)
    bands[#bands + 1] = S.cylinder(0.15, 0.1, { x, -2.3 - (i % 2) * 0.3, -0.38 }, 0.02)
  end
  return S.prop(t, "RopePegs", 0, {
    S.part("Board", S.wood(c.oakDark), { S.box({ w, 0.5, 0.14 }, { 0, 0, -0.07 }, 0.04) }),
    S.part("Pegs", S.wood(c.oak), pegs),
    S.part("Ropes", S.cloth(c.rope), ropes),
    S.part("Sallies", S.cloth(c.sally), sallies),
    S.part("Bands", S.cloth(c.sallyBand), bands),
  })
end

-- A little oil can for the bearings, a tall spout.
function belfry.oilCan(t)
  local c = pal(t)
  return S.prop(t, "OilCan", 0, {
    S.part("Can", S.metal(c.brass, 0.6), {
      S.lathe({ { 0, 0 }, { 0.4, 0 }, { 0.42, 0.3 }, { 0.2, 0.55 }, { 0.08, 0.6 }, { 0, 0.6 } },
              nil, 0.02),
      S.tube({ { 0, 0.55, 0 }, { 0.25, 0.9, 0 }, { 0.5, 1.2, 0 } }, 0.04),
    }),
  })
end

-- A stool of three legs, the ringers' perch between peals.
function belfry.stool(t)
  local c = pal(t)
  local h = t.height or 1.9
  local legs = {}
  for i = 0, 2 do
    local a = math.rad(i * 120)
    legs[#legs + 1] = S.box({ 0.14, h, 0.14 }, { 0.45 * math.cos(a), h / 2, 0.45 * math.sin(a) },
                            0.03)
  end
  return S.prop(t, "Stool", 0, {
    S.part("Seat", S.wood(c.oak), { S.cylinder(0.75, 0.18, { 0, h, 0 }, 0.05) }),
    S.part("Legs", S.wood(c.oakDark), legs),
  })
end

-- The way on: an arched doorway high in the wall, its sill at the wall's `height`, a few steps
-- climbing away into the dark beyond and lamplight falling down them from the floor above.
-- size { width, height }. Parts: "Frame", "Dark", "Steps", "Glow", "Sill".
function belfry.highDoor(t)
  local c = pal(t)
  local w, h = S.size(t, { 3, 4.8 })
  local steps = {}
  for i = 0, 4 do
    steps[#steps + 1] = S.box({ w - 0.3 - i * 0.35, 0.3, 0.04 }, { 0.15 * i, 0.2 + i * 0.55, 0.12 },
                              0.01)
  end
  return S.prop(t, "HighDoor", 0, {
    S.part("Dark", { color = "#120E0A", unlit = true }, {
      S.extrude(S.polygon(S.archPoints(w, h)), 0.02, { 0, h / 2, 0.2 }, 0) }),
    S.part("Glow", { color = "#4A3018", unlit = true }, {
      S.extrude(S.polygon(S.archPoints(w * 0.55, h * 0.5)), 0.02,
                { 0.3, h * 0.68, 0.18 }, 0) }),
    S.part("Steps", { color = "#8A6A46", unlit = true }, steps),
    S.part("Frame", S.paint(c.stoneLight, 0.2), {
      S.extrude(S.ring(S.archPoints(w + 0.8, h + 0.4), S.archPoints(w, h), 0.02), 0.55,
                { 0, h / 2 + 0.2, -0.1 }, 0.04),
    }),
    S.part("Sill", S.paint(c.stoneLight, 0.2), {
      S.box({ w + 0.8, 0.3, 1.2 }, { 0, -0.15, -0.3 }, 0.05) }),
  })
end

return belfry
