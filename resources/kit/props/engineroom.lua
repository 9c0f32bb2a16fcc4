-- The engine room's own props: its walls (the ship's plating in its paint, an oxide band low
-- down) and chequered deck, the engine of four cylinders with its flywheel and the firing-order
-- plate under soot, the gauge board, the plates behind the locks and the conduit that carries
-- the line of lights, the steam cock over the carrier's levers, the shutter over a lock, the
-- boiler's face with the fire door and its steam gauge, the coal bunker, the shovel and the rag,
-- the engine telegraph, the speaking tube, the workbench, the hatch up to the deck, her notebook
-- page, oil can, drums, toolbox, fire buckets, the stoker's stool, the watch slate, the stop
-- valves on the steam lines, and the seven engine marks the carrier's tokens wear.
--
--   local engine = require "kit.props.engineroom"
--   engine.engine { name = "Engine", position = { -1.5, 0, -8 } }
--   engine.boiler { name = "Boiler", wall = "left", along = 1, height = 0 }
--
-- Every prop takes `palette` (default engine.palette) and stands as the kit's props do
-- (kit/shape.lua): on a wall with wall, along, height and offset, or freely with position and
-- turn. Wall props face the room along their -z.
local S = require "kit.shape"
local palettes = require "kit.palettes"
local selector = require "kit.puzzles_selector"
local ship = require "kit.props.ship"

local engine = {}

engine.palette = S.with(palettes.hall, {
  wall = "#C9C4B4", wallPattern = "#B5B0A0", wainscot = "#8A3A2E", cap = "#C49A48",
  floor = "#80827C", floorSeam = "#54564F",
  wood = "#6A4A32", woodDark = "#4A3322", trim = "#E2E2DC",
  cream = "#EDE4C8", paper = "#EDE4C8", ink = "#26282A",
  brass = "#C49A48", iron = "#26282A", steel = "#8C918D", steelDark = "#4C504D",
  accent = "#8A3A2E", accent2 = "#C49A48", oxide = "#8A3A2E", oxideDark = "#5E2720",
  steam = "#E2E2DC", gauge = "#EDE4C8", black = "#26282A", coal = "#1B1C1D",
  cloth = "#B8A98A", leaf = "#5F8A55", pot = "#8A3A2E",
  rugInner = "#8A3A2E", rugOuter = "#26282A", rugMotif = "#C49A48",
  -- The ship's shell in the engine room's paint: steam-white plates, oxide frames.
  plate = "#CFCABA", plateDark = "#C2BDAD", seam = "#8E8A7E", rivet = "#A8A497",
  frame = "#7A3428", beam = "#3A3C3A", plank = "#6A5139", plankDark = "#4E3A28",
  deck = "#A0825C", deckDark = "#8A6E4C", deckSeam = "#2B2119",
  sea = "#1E4A55", seaDeep = "#10303A", sky = "#2A3F5C", skyLow = "#3F5A74",
  moon = "#E8E6D8", glass = { 0.8, 0.92, 0.95, 0.08 }, ring = "#D8D2C4", ringBand = "#B23E36",
  rope = "#B09A6C", ropeDark = "#8A7650",
  seaGlow = { 0.03, 0.1, 0.095 }, lampGlow = { 0.32, 0.2, 0.08 },
})

local function pal(t)
  return t.palette or engine.palette
end

local function circle(r, n, cx, cy)
  return S.circlePoints(r, n or 40, cx, cy)
end

-- A node whose children face +z (toward the room, for props standing freely with their backs
-- to the right wall): the kit draws flat things facing -z.
local function facingFront(name, at, children)
  return S.node(name, { position = at, rotation = { 0, 180, 0 }, children = children })
end

-- A row of rivet heads from a to b (points in a prop's frame), `n` of them.
local function rivets(a, b, n, r)
  local out = {}
  for i = 0, n - 1 do
    local f = n == 1 and 0.5 or i / (n - 1)
    out[#out + 1] = S.sphere(r or 0.07, { a[1] + (b[1] - a[1]) * f, a[2] + (b[2] - a[2]) * f,
                                          a[3] + (b[3] - a[3]) * f })
  end
  return out
end

-- A round gauge facing -z: brass bezel, cream face, ticks, a red mark and a needle ("Needle",
-- turning about its own z from `at` degrees, 0 at twelve, clockwise negative).
function engine.gaugeFace(name, radius, at, needle, c)
  local ticks = {}
  for i = 0, 8 do
    local x, y = S.clockPoint(radius * 0.72, -0.35 + 0.7 * i / 8)
    ticks[#ticks + 1] = S.box({ radius * 0.05, radius * 0.18, 0.02 }, { x, y, -0.09 }, 0,
                              { rotation = { 0, 0, -(-126 + 252 * i / 8) } })
  end
  local rx, ry = S.clockPoint(radius * 0.72, 0.3)
  return S.node(name, { position = at, children = {
    S.part("Bezel", S.metal(c.brass, 0.8), {
      S.cylinder(radius, 0.14, { 0, 0, 0 }, 0.03, { rotation = { 90, 0, 0 } }) }),
    S.part("Face", S.paint(c.gauge, 0.5), {
      S.cylinder(radius * 0.86, 0.04, { 0, 0, -0.07 }, 0.01, { rotation = { 90, 0, 0 } }) }),
    S.part("Ticks", S.paint(c.ink, 0.4), ticks),
    S.part("Red", S.paint("#B8322A", 0.5), {
      S.box({ radius * 0.09, radius * 0.22, 0.025 }, { rx, ry, -0.1 }, 0,
            { rotation = { 0, 0, -108 } }) }),
    S.part("Needle", S.with(S.paint(c.ink, 0.5), { bake = false }), {
      S.box({ radius * 0.06, radius * 0.7, 0.02 }, { 0, radius * 0.3, -0.11 }, 0.005),
      S.cylinder(radius * 0.09, 0.04, { 0, 0, -0.11 }, 0.01, { rotation = { 90, 0, 0 } }),
    }, { rotation = { 0, 0, needle or 120 } }),
  } })
end

-- ---- the shell ------------------------------------------------------------------------------

-- The two walls of one half: the ship's riveted plating in the engine room's paint, with an
-- oxide red band low down under a steam-white stripe. leftFrames, rightFrames: where the ship's
-- frames stand (along each wall), clear of what hangs there.
function engine.walls(t)
  t = t or {}
  local c = pal(t)
  return S.node(t.name or "Walls", { children = {
    ship.walls { palette = c, kind = "plate", color = c.plate, leftFrames = t.leftFrames,
                 rightFrames = t.rightFrames },
    S.part("Band", S.paint(c.oxide, 0.4), {
      S.box({ 0.14, 3.6, 24 }, { 11.9, 1.8, 0 }, 0.03),
      S.box({ 24, 3.6, 0.14 }, { 0, 1.8, -11.9 }, 0.03),
    }),
    S.part("Stripe", S.paint(c.steam, 0.4), {
      S.box({ 0.16, 0.22, 24 }, { 11.89, 3.75, 0 }, 0.02),
      S.box({ 24, 0.22, 0.16 }, { 0, 3.75, -11.89 }, 0.02),
    }),
  } })
end

-- The deck: steel chequer plates in a grid with raised studs, a grating down the middle.
function engine.floor(t)
  t = t or {}
  local c = pal(t)
  local seams, studs = {}, {}
  for k = -8, 8, 4 do
    seams[#seams + 1] = S.box({ 0.08, 0.05, 24 }, { k, 0.02, 0 }, 0)
    seams[#seams + 1] = S.box({ 24, 0.05, 0.08 }, { 0, 0.02, k }, 0)
  end
  for i = -11, 11, 1.5 do
    for j = -11, 11, 1.5 do
      studs[#studs + 1] = S.box({ 0.3, 0.04, 0.08 }, { i, 0.01, j }, 0.01,
                                { rotation = { 0, 45, 0 } })
    end
  end
  local bars = {}
  for k = -3.2, 3.2, 0.4 do
    bars[#bars + 1] = S.box({ 0.08, 0.08, 9 }, { k, 0.04, 4.5 }, 0)
  end
  return S.node(t.name or "Floor", { children = {
    S.part("Base", S.paint(c.floor, 0.45), {
      S.box({ 24.6, 0.8, 24.6 }, { -0.3, -0.43, 0.3 }, 0.12, { subdivide = 0.55 }) }),
    S.part("Seams", S.paint(c.floorSeam, 0.4), seams),
    S.part("Studs", S.metal(c.steel, 0.5), studs),
    S.part("Grating", S.paint(c.steelDark, 0.5), S.append({
      S.box({ 7, 0.04, 9.2 }, { 0, 0.0, 4.5 }, 0) }, bars)),
  } })
end

-- A pipe run along points (in the prop's frame), with flanges at the joints.
function engine.pipe(t)
  local c = pal(t)
  local flanges = {}
  for i, p in ipairs(t.points) do
    if i > 1 and i < #t.points or t.flanges then
      flanges[#flanges + 1] = S.sphere((t.radius or 0.22) * 1.45, p)
    end
  end
  return S.node(t.name or "Pipe", { position = t.position, children = {
    S.part("Run", S.metal(t.color or c.steam, 0.35), {
      S.tube(t.points, t.radius or 0.22, { smooth = false }) }),
    S.part("Flanges", S.metal(c.brass, 0.7), flanges),
  } })
end

-- ---- the engine -----------------------------------------------------------------------------

engine.cylinderX = { 3.6, 1.2, -1.2, -3.6 }  -- the cylinders' places, 1 to 4, along local x

-- The engine: a bedplate and crankcase, four oxide-red cylinders stencilled 1 to 4 from its
-- left as the room sees it, their heads and valve gear, steam pipes up to the deckhead, and the
-- flywheel at its right end behind a guard rail. Its front faces +z. Parts: "Cylinders",
-- "Flywheel" (turns about x), "Numbers", "Plate" (the firing order, its front at
-- engine.plateAt), "Soot" (over the plate).
engine.plateAt = { 0, 1.15, 1.62 }
function engine.engine(t)
  t = t or {}
  local c = pal(t)
  local bodies, bands, heads, studs, rods = {}, {}, {}, {}, {}
  local numbers = {}
  for k, x in ipairs(engine.cylinderX) do
    bodies[#bodies + 1] = S.cylinder(0.95, 4.6, { x, 4.6, 0 }, 0.08, { segments = 40 })
    bands[#bands + 1] = S.cylinder(1.02, 0.22, { x, 2.45, 0 }, 0.04, { segments = 40 })
    bands[#bands + 1] = S.cylinder(1.02, 0.22, { x, 6.75, 0 }, 0.04, { segments = 40 })
    heads[#heads + 1] = S.cylinder(1.08, 0.35, { x, 7.05, 0 }, 0.06, { segments = 40 })
    heads[#heads + 1] = S.cylinder(0.45, 0.7, { x, 7.5, 0 }, 0.05)
    for i = 0, 7 do
      local a = 2 * math.pi * i / 8
      studs[#studs + 1] = S.cylinder(0.07, 0.2, { x + 0.9 * math.cos(a), 7.3, 0.9 * math.sin(a) },
                                     0.02)
    end
    rods[#rods + 1] = S.cylinder(0.08, 1.4, { x + 0.55, 8.2, 0.5 }, 0.02)
    rods[#rods + 1] = S.box({ 0.9, 0.12, 0.16 }, { x + 0.3, 8.9, 0.5 }, 0.03,
                            { rotation = { 0, 0, (k % 2 == 0) and 12 or -12 } })
    -- The number stencilled on the cylinder's front, steam white on the red.
    numbers[#numbers + 1] = facingFront("N" .. k, { x, 4.8, 0.97 }, {
      S.part("Digit", S.paint(c.steam, 0.5), S.digits(tostring(k), 1.3, { 0, 0, 0 }, 0.075)) })
  end
  -- The flywheel: rim, eight spokes and hub, turning about the crankshaft (x).
  local spokes = {}
  for i = 0, 7 do
    spokes[#spokes + 1] = S.box({ 0.22, 4.6, 0.16 }, { 0, 0, 0 }, 0.04,
                                { rotation = { 0, 0, 22.5 * i } })
  end
  local fly = S.node("Flywheel", { position = { -6.0, 3.4, 0 }, rotation = { 0, 90, 0 },
                                   children = {
    S.part("Rim", S.paint(c.black, 0.55), {
      S.torus(2.45, 0.28, { 0, 0, 0 }, { rotation = { 90, 0, 0 }, segments = 64 }) }),
    S.part("Spokes", S.paint(c.oxide, 0.45), spokes),
    S.part("Hub", S.metal(c.brass, 0.8), {
      S.cylinder(0.5, 0.7, { 0, 0, 0 }, 0.08, { rotation = { 90, 0, 0 } }) }),
  } })
  local plate = engine.plateAt
  local order = { "1", "4", "2", "3" }
  local figures, dashes = {}, {}
  for i, d in ipairs(order) do
    local x = (i - 2.5) * 0.62
    S.append(figures, S.digits(d, 0.42, { x, 0, -0.06 }, 0.035))
    if i < 4 then dashes[#dashes + 1] = S.box({ 0.14, 0.05, 0.04 }, { x + 0.31, 0, -0.06 }, 0) end
  end
  local soot = {}
  local rand = S.random(t.seed or 21)
  for _ = 1, 9 do
    soot[#soot + 1] = S.ellipsoid({ rand(0.35, 0.6), rand(0.25, 0.38), 0.08 },
                                  { rand(-0.95, 0.95), rand(-0.25, 0.25), -0.12 })
  end
  return S.prop(t, "Engine", 0, {
    S.part("Bed", S.paint(c.black, 0.45), {
      S.box({ 10.6, 0.7, 3.2 }, { 0, 0.35, 0 }, 0.08),
      S.box({ 9.8, 1.55, 2.6 }, { 0, 1.45, 0 }, 0.1),
      S.box({ 1.2, 2.2, 2.2 }, { -6.0, 1.1, 0 }, 0.08),
    }),
    S.part("Doors", S.paint(c.oxideDark, 0.45), {
      S.box({ 1.6, 1.0, 0.1 }, { 3.6, 1.45, 1.32 }, 0.05),
      S.box({ 1.6, 1.0, 0.1 }, { -3.6, 1.45, 1.32 }, 0.05),
      S.box({ 1.6, 1.0, 0.1 }, { 1.6, 1.45, 1.32 }, 0.05),
      S.box({ 1.6, 1.0, 0.1 }, { -1.6, 1.45, 1.32 }, 0.05),
    }),
    S.part("Cylinders", S.paint(c.oxide, 0.5), bodies),
    S.part("Bands", S.metal(c.brass, 0.75), bands),
    S.part("Heads", S.paint(c.black, 0.5), heads),
    S.part("Studs", S.metal(c.steel, 0.6), studs),
    S.part("Gear", S.metal(c.steel, 0.7), S.append(rods, {
      S.cylinder(0.16, 10.2, { -0.6, 8.9, 0.5 }, 0.03, { rotation = { 0, 0, 90 } }),
      S.cylinder(0.3, 1.0, { -6.0, 3.4, 0 }, 0.04, { rotation = { 0, 0, 90 } }),
    })),
    numbers[1], numbers[2], numbers[3], numbers[4],
    fly,
    S.part("Guard", S.metal(c.brass, 0.7), {
      S.tube({ { -4.8, 0.05, 2.2 }, { -4.8, 2.6, 2.2 }, { -7.4, 2.6, 2.2 }, { -7.4, 0.05, 2.2 } },
             0.08, { smooth = false }),
      S.tube({ { -4.8, 1.3, 2.2 }, { -7.4, 1.3, 2.2 } }, 0.06),
    }),
    engine.pipe { palette = c, name = "Steam", points = {
      { 3.6, 7.85, 0 }, { 3.6, 9.6, 0 }, { -3.6, 9.6, 0 }, { -3.6, 7.85, 0 } } },
    engine.pipe { palette = c, name = "Main", radius = 0.34, points = {
      { 0, 9.6, 0 }, { 0, 17.2, 0 }, { 0, 17.2, -2.0 } } },
    facingFront("Plate", plate, {
      S.part("Brass", S.metal(c.brass, 0.75), {
        S.box({ 2.8, 0.9, 0.06 }, { 0, 0, 0 }, 0.03),
        S.box({ 2.5, 0.05, 0.03 }, { 0, 0.33, -0.04 }, 0) }),
      S.part("Figures", S.paint(c.ink, 0.45), S.append(figures, dashes)),
    }),
    facingFront("Soot", { plate[1], plate[2], plate[3] + 0.02 }, {
      S.part("Blots", S.with(S.paint(c.coal, 0.1), { bake = false }), soot) }),
  })
end

-- A stop valve on a wall's pipe run: its body on the pipe, the stem out of it and a brass
-- handwheel of six spokes ("Wheel", turning about its own z). Faces the room along -z.
function engine.valveWheel(t)
  t = t or {}
  local c = pal(t)
  local spokes = {}
  for i = 0, 2 do
    spokes[#spokes + 1] = S.box({ 0.08, 1.1, 0.06 }, { 0, 0, 0 }, 0.02,
                                { rotation = { 0, 0, 60 * i } })
  end
  return S.prop(t, "Valve", 0.1, {
    S.part("Body", S.paint(c.black, 0.5), {
      S.sphere(0.36, { 0, 0, -0.45 }),
      S.cylinder(0.07, 0.5, { 0, 0, -0.85 }, 0.02, { rotation = { 90, 0, 0 } }) }),
    S.part("Wheel", S.with(S.metal(c.brass, 0.75), { bake = false }), S.append({
      S.torus(0.55, 0.06, { 0, 0, 0 }, { rotation = { 90, 0, 0 }, segments = 40 }),
      S.cylinder(0.12, 0.16, { 0, 0, 0 }, 0.03, { rotation = { 90, 0, 0 } }) }, spokes),
      { position = { 0, 0, -1.1 } }),
  })
end

-- The gauge board on a wall: three gauges on an oxide board with a pipe feeding them.
function engine.gaugeBoard(t)
  t = t or {}
  local c = pal(t)
  return S.prop(t, "Gauges", 0.1, {
    S.part("Board", S.paint(c.oxideDark, 0.4), {
      S.box({ 4.4, 2.0, 0.14 }, { 0, 0, -0.07 }, 0.04) }),
    engine.gaugeFace("G1", 0.6, { -1.4, 0, -0.2 }, 40, c),
    engine.gaugeFace("G2", 0.75, { 0, 0.05, -0.2 }, 100, c),
    engine.gaugeFace("G3", 0.6, { 1.4, 0, -0.2 }, -30, c),
    S.part("Feed", S.metal(c.brass, 0.7), {
      S.tube({ { -1.4, -0.6, -0.22 }, { -1.4, -1.0, -0.22 }, { 1.4, -1.0, -0.22 },
               { 1.4, -0.6, -0.22 } }, 0.05, { smooth = false }),
      S.tube({ { 0, -0.75, -0.22 }, { 0, -3.2, -0.22 } }, 0.06) }),
  })
end

-- The conduit that carries the line of lights across the three locks on the left wall: a
-- brass tube with clips, from and to along the wall at `height`.
function engine.conduit(t)
  local c = pal(t)
  local clips = {}
  for a = t.from, t.to, 1.6 do
    clips[#clips + 1] = S.box({ 0.12, 0.34, 0.2 }, { -a, 0, 0 }, 0.03)
  end
  return S.prop({ wall = t.wall or "left", along = 0, height = t.height }, t.name or "Conduit",
                0, {
    S.part("Tube", S.metal(c.brass, 0.65), {
      S.cylinder(0.08, t.to - t.from, { -(t.from + t.to) / 2, 0, 0 }, 0.02,
                 { rotation = { 0, 0, 90 } }) }),
    S.part("Clips", S.paint(c.black, 0.5), clips),
  })
end

-- A plate of the line: the steel backing behind one lock, oxide bordered, riveted.
function engine.lockPlate(t)
  local c = pal(t)
  local w, h = t.size[1], t.size[2]
  return S.prop(t, t.name or "LockPlate", 0, {
    S.part("Back", S.paint(c.steelDark, 0.45), { S.box({ w, h, 0.1 }, { 0, 0, -0.05 }, 0.04) }),
    S.part("Border", S.paint(c.oxide, 0.45), {
      S.box({ w + 0.3, 0.15, 0.14 }, { 0, h / 2 + 0.07, -0.07 }, 0.03),
      S.box({ w + 0.3, 0.15, 0.14 }, { 0, -h / 2 - 0.07, -0.07 }, 0.03),
      S.box({ 0.15, h, 0.14 }, { -w / 2 - 0.07, 0, -0.07 }, 0.03),
      S.box({ 0.15, h, 0.14 }, { w / 2 + 0.07, 0, -0.07 }, 0.03) }),
    S.part("Rivets", S.metal(c.steel, 0.6), S.append(
      rivets({ -w / 2 + 0.2, h / 2 - 0.2, -0.12 }, { w / 2 - 0.2, h / 2 - 0.2, -0.12 }, 6),
      rivets({ -w / 2 + 0.2, -h / 2 + 0.2, -0.12 }, { w / 2 - 0.2, -h / 2 + 0.2, -0.12 }, 6))),
  })
end

-- The cold levers' stand-in over the carrier: a brass steam cock on its pipe across the levers,
-- shut (a red handle crosswise). Parts: "Pipe", "Handle".
function engine.steamCock(t)
  local c = pal(t)
  return S.prop(t, "SteamCock", 0, {
    S.part("Pipe", S.metal(c.steam, 0.35), {
      S.cylinder(0.12, 4.6, { 0, 0, -0.7 }, 0.02, { rotation = { 0, 0, 90 } }),
      S.cylinder(0.22, 0.5, { 0, 0, -0.7 }, 0.04, { rotation = { 0, 0, 90 } }) }),
    S.part("Handle", S.with(S.paint("#B8322A", 0.5), { bake = false }), {
      S.box({ 0.16, 0.9, 0.12 }, { 0, 0.3, -0.98 }, 0.04) }),
  })
end

-- The shutter over a lock: a steel plate on two guides, a slotted hasp at its side that the
-- row's bolt holds. Parts: "Plate", "Hasp". Its face at z = -0.3.
function engine.shutter(t)
  t = t or {}
  local c = pal(t)
  local w, h = t.size[1], t.size[2]
  local ribs = {}
  for i = 1, 3 do
    ribs[#ribs + 1] = S.box({ w - 0.3, 0.08, 0.06 }, { 0, -h / 2 + i * h / 4, -0.3 }, 0.02)
  end
  return S.prop(t, "Shutter", 0, {
    S.part("Plate", S.with(S.paint(c.steel, 0.45), { bake = false }),
           S.append({ S.box({ w, h, 0.12 }, { 0, 0, -0.2 }, 0.04) }, ribs)),
    S.part("Guides", S.paint(c.black, 0.5), {
      S.box({ 0.18, h + 0.4, 0.3 }, { -w / 2 - 0.09, 0, -0.15 }, 0.04),
      S.box({ 0.18, h + 0.4, 0.3 }, { w / 2 + 0.09, 0, -0.15 }, 0.04) }),
    S.part("Hasp", S.with(S.metal(c.brass, 0.75), { bake = false }), {
      S.box({ 0.7, 0.3, 0.1 }, { -w / 2 - 0.2, 0, -0.36 }, 0.03),
      S.cylinder(0.1, 0.2, { -w / 2 - 0.45, 0, -0.42 }, 0.02, { rotation = { 90, 0, 0 } }) }),
  })
end

-- ---- the stokehold ----------------------------------------------------------------------------

-- The boiler's face on a wall: a great black drum end with rivet rings, the arched fire door low
-- on it (its leaf "Door/Leaf" swings about its left hinge; "Fire" glows behind it once shown),
-- the gauge glass and the steam gauge ("Gauge/Needle") above, and the furnace's lagging.
function engine.boiler(t)
  t = t or {}
  local c = pal(t)
  local r = 4.6
  local ring1 = {}
  for i = 0, 35 do
    local x, y = S.clockPoint(r - 0.3, i / 36)
    ring1[#ring1 + 1] = S.sphere(0.08, { x, y + 5, -1.5 })
  end
  local ring2 = {}
  for i = 0, 23 do
    local x, y = S.clockPoint(2.6, i / 24)
    ring2[#ring2 + 1] = S.sphere(0.07, { x, y + 5, -1.5 })
  end
  local arch = S.archPoints(2.0, 1.7, 0.6)
  local bars = {}
  for i = -3, 3 do
    bars[#bars + 1] = S.box({ 0.12, 1.1, 0.06 }, { i * 0.24, 0, -0.08 }, 0.02)
  end
  return S.prop(t, "Boiler", 0, {
    S.part("Drum", S.paint(c.black, 0.45), {
      S.cylinder(r, 1.4, { 0, 5, -0.7 }, 0.2, { rotation = { 90, 0, 0 }, segments = 72 }) }),
    S.part("Rim", S.paint(c.oxide, 0.45), {
      S.torus(r - 0.05, 0.14, { 0, 5, -1.4 }, { rotation = { 90, 0, 0 }, segments = 72 }) }),
    S.part("Rivets", S.metal(c.steel, 0.6), S.append(ring1, ring2)),
    S.part("Frame", S.metal(c.brass, 0.7), {
      S.extrude(S.ring(S.archPoints(2.5, 2.1, 0.75), arch, 0.02), 0.12, { 0, 2.4, -1.47 }, 0.03),
      S.box({ 3.2, 0.24, 0.5 }, { 0, 1.25, -1.6 }, 0.05) }),
    { name = "Fire", position = { 0, 2.4, -1.38 }, active = false, components = {
      S.mesh(S.with(S.glow("#FF7A22", { 3.2, 1.0, 0.18 }), { bake = false }), {
        S.extrude(S.polygon(arch), 0.04, nil, 0) }) } },
    S.part("Mouth", S.paint(c.coal, 0.1), {
      S.extrude(S.polygon(arch), 0.04, { 0, 2.4, -1.42 }, 0) }),
    S.node("Door", { position = { -1.0, 2.4, -1.58 }, children = {
      S.part("Leaf", S.with(S.paint(c.black, 0.5), { bake = false }), {
        S.extrude(S.polygon(S.archPoints(2.0, 1.7, 0.6)), 0.12, { 1.0, 0, -0.06 }, 0.03),
      }, { children = {
        S.part("Vents", S.with(S.metal(c.brass, 0.7), { bake = false }),
               S.append({ S.box({ 1.9, 0.08, 0.05 }, { 1.0, 0.6, -0.15 }, 0) },
                        (function()
                          local out = {}
                          for _, b in ipairs(bars) do
                            b.position = { b.position[1] + 1.0, b.position[2], -0.16 }
                            out[#out + 1] = b
                          end
                          return out
                        end)())),
        S.part("Latch", S.with(S.metal(c.steel, 0.7), { bake = false }), {
          S.box({ 0.6, 0.12, 0.14 }, { 1.75, 0, -0.2 }, 0.03) }),
      } }),
    } }),
    engine.gaugeFace("Gauge", 0.75, { 1.9, 7.6, -1.55 }, 120, c),
    S.part("GaugeGlass", S.paint("#9FB8B0", 0.9), {
      S.cylinder(0.12, 1.8, { -2.0, 7.6, -1.65 }, 0.03) }),
    S.part("GlassFittings", S.metal(c.brass, 0.7), {
      S.box({ 0.36, 0.28, 0.3 }, { -2.0, 6.6, -1.6 }, 0.04),
      S.box({ 0.36, 0.28, 0.3 }, { -2.0, 8.6, -1.6 }, 0.04),
      S.box({ 0.36, 0.22, 0.22 }, { 1.9, 6.7, -1.55 }, 0.04) }),
    engine.pipe { palette = c, name = "Uptake", radius = 0.5, color = c.oxideDark, points = {
      { 0, 9.6, -0.9 }, { 0, 18.0, -0.9 } } },
  })
end

-- The coal bunker on a wall: an open bin of black-painted boards with an angle-iron rim, coal
-- heaped in it and spilled at its foot.
function engine.bunker(t)
  t = t or {}
  local c = pal(t)
  local rand = S.random(t.seed or 8)
  local coal = {}
  for _ = 1, 46 do
    local x, z = rand(-2.4, 2.4), rand(-2.2, -0.2)
    local top = 2.3 + 0.8 * (1 - math.abs(x) / 2.6) - 0.25 * (-z / 2.2)
    coal[#coal + 1] = S.ellipsoid({ rand(0.22, 0.38), rand(0.16, 0.26), rand(0.2, 0.34) },
                                  { x, top + rand(-0.2, 0.1), z },
                                  { rotation = { rand(0, 60), rand(0, 180), 0 } })
  end
  for _ = 1, 9 do
    coal[#coal + 1] = S.ellipsoid({ 0.2, 0.14, 0.18 }, { rand(-2.4, 2.4), 0.1, rand(-3.4, -2.6) })
  end
  local boards = {}
  for i = 0, 4 do
    boards[#boards + 1] = S.box({ 5.4, 0.5, 0.14 }, { 0, 0.3 + i * 0.52, -2.4 }, 0.04)
  end
  return S.prop(t, "Bunker", 0, {
    S.part("Boards", S.paint(c.oxideDark, 0.4), S.append(boards, {
      S.box({ 0.14, 2.8, 2.4 }, { -2.7, 1.4, -1.2 }, 0.04),
      S.box({ 0.14, 2.8, 2.4 }, { 2.7, 1.4, -1.2 }, 0.04) })),
    S.part("Rim", S.paint(c.black, 0.5), {
      S.box({ 5.7, 0.16, 0.22 }, { 0, 2.84, -2.42 }, 0.03),
      S.box({ 0.2, 2.9, 0.2 }, { -2.75, 1.45, -2.45 }, 0.03),
      S.box({ 0.2, 2.9, 0.2 }, { 2.75, 1.45, -2.45 }, 0.03) }),
    S.part("Coal", S.paint("#2A2B2E", 0.75), coal),
    S.part("Stencil", S.paint(c.steam, 0.4), S.digits("21", 0.5, { 0, 1.35, -2.48 }, 0.04)),
  })
end

-- The stoker's shovel, lying: a broad steel blade on an ash handle with a D grip, its blade
-- toward +x. Parts: "Blade", "Handle".
function engine.shovel(t)
  t = t or {}
  local c = pal(t)
  return S.prop(t, "Shovel", 0, {
    S.part("Blade", S.metal(c.steel, 0.55), {
      S.box({ 0.9, 0.05, 0.75 }, { 0.95, 0, 0 }, 0.03),
      S.box({ 0.9, 0.18, 0.05 }, { 0.95, 0.09, 0.37 }, 0.02),
      S.box({ 0.9, 0.18, 0.05 }, { 0.95, 0.09, -0.37 }, 0.02),
      S.cylinder(0.08, 0.4, { 0.4, 0.03, 0 }, 0.02, { rotation = { 0, 0, 90 } }) }),
    S.part("Handle", S.wood("#A07A4E"), {
      S.cylinder(0.06, 1.9, { -0.6, 0.06, 0 }, 0.02, { rotation = { 0, 0, 90 } }),
      S.torus(0.2, 0.045, { -1.7, 0.06, 0 }, { rotation = { 90, 0, 0 } }) }),
  })
end

-- The rag: a square of cream cotton dropped in a heap, folds and a loose corner, oil-streaked.
-- Parts: "Cloth".
function engine.rag(t)
  t = t or {}
  local c = pal(t)
  local rand = S.random(t.seed or 3)
  local folds = {
    -- The heap's body, then ridges of cloth lying across it every which way.
    S.ellipsoid({ 0.55, 0.14, 0.45 }, { 0, 0.1, 0 }, { rotation = { 0, 20, 0 } }),
  }
  for i = 1, 6 do
    local a = rand(0, 180)
    folds[#folds + 1] = S.capsule(rand(0.07, 0.11), rand(0.5, 0.8),
                                  { rand(-0.25, 0.25), rand(0.16, 0.26), rand(-0.2, 0.2) },
                                  { rotation = { 0, a, 90 + rand(-12, 12) } })
    if i <= 2 then
      folds[#folds + 1] = S.box({ 0.5, 0.03, 0.4 }, { 0.45 * (i * 2 - 3), 0.03, rand(-0.2, 0.3) },
                                0.02, { rotation = { 0, rand(-30, 30), rand(-8, 8) } })
    end
  end
  return S.prop(t, "Rag", 0, {
    S.part("Cloth", S.cloth(c.cloth), folds),
    S.part("Oil", S.paint("#4A3A2A", 0.6), {
      S.ellipsoid({ 0.16, 0.04, 0.1 }, { 0.12, 0.25, 0.08 }),
      S.ellipsoid({ 0.12, 0.04, 0.08 }, { -0.55, 0.05, 0.05 }),
      S.ellipsoid({ 0.1, 0.04, 0.14 }, { -0.2, 0.22, -0.12 }) }),
  })
end

-- The engine telegraph on its pedestal: a brass drum with a cream dial facing -z, the ring's
-- symbols round it (the orders), a handle on top, and a lamp beside each order that lights
-- ("Lit<n>", hidden at first) when the bridge rings one. Parts: "Dial", "Handle" (turning about
-- z at the dial's middle), "Lit1".."Lit6".
function engine.telegraph(t)
  t = t or {}
  local c = pal(t)
  local ring = t.symbols
  local marks, lamps, lit = {}, {}, {}
  for i, name in ipairs(ring) do
    local x, y = S.clockPoint(0.95, (i - 0.5) / #ring)
    local symbol = selector.symbols[name]
    local shapes = type(symbol) == "function" and symbol(0.03)
                   or { S.extrude(symbol, 0.03, nil, 0.006) }
    marks[#marks + 1] = S.part("O" .. i, S.paint(c.ink, 0.45), shapes,
                               { position = { x, y + 6.0, -0.85 }, scale = { 1.6, 1.6, 1 } })
    local lx, ly = S.clockPoint(1.45, (i - 0.5) / #ring)
    lamps[#lamps + 1] = S.cylinder(0.13, 0.08, { lx, ly + 6.0, -0.8 }, 0.02,
                                   { rotation = { 90, 0, 0 } })
    lit[#lit + 1] = { name = "Lit" .. i, position = { lx, ly + 6.0, -0.86 }, active = false,
                      components = { S.mesh(S.with(S.glow("#FFD27A", { 3.0, 2.0, 0.6 }),
                                                    { bake = false }),
                                            { S.sphere(0.14) }) } }
  end
  local sectors = {}
  for i = 1, #ring do
    local a = (i - 1) / #ring
    local x, y = S.clockPoint(0.75, a)
    local x2, y2 = S.clockPoint(1.6, a)
    sectors[#sectors + 1] = S.tube({ { x, y + 6.0, -0.84 }, { x2, y2 + 6.0, -0.84 } }, 0.02)
  end
  return S.prop(t, "Telegraph", 0, S.append({
    S.part("Pedestal", S.metal(c.brass, 0.7), {
      S.lathe({ { 0, 0 }, { 0.9, 0 }, { 0.9, 0.25 }, { 0.45, 0.5 }, { 0.32, 1.2 }, { 0.28, 4.0 },
                { 0.5, 4.3 }, { 0, 4.3 } }, nil, 0.04, { segments = 40 }) }),
    S.part("Drum", S.metal(c.brass, 0.75), {
      S.cylinder(1.95, 1.3, { 0, 6.0, 0 }, 0.12, { rotation = { 90, 0, 0 }, segments = 64 }),
      S.box({ 0.8, 1.5, 0.9 }, { 0, 4.6, 0 }, 0.1) }),
    S.part("Dial", S.paint(c.gauge, 0.5), {
      S.cylinder(1.72, 0.06, { 0, 6.0, -0.66 }, 0.02,
                 { rotation = { 90, 0, 0 }, segments = 64 }) }),
    S.part("Sectors", S.paint(c.oxide, 0.5), S.append(sectors, {
      S.torus(0.72, 0.025, { 0, 6.0, -0.82 }, { rotation = { 90, 0, 0 }, segments = 48 }) })),
    S.part("Sockets", S.paint(c.black, 0.5), lamps),
    -- Its pivot is the boss, so a turn about z swings it across the orders.
    S.part("Handle", S.with(S.metal(c.steam, 0.6), { bake = false }), {
      S.box({ 0.18, 2.4, 0.16 }, { 0, 1.2, -0.78 }, 0.05),
      S.capsule(0.2, 0.7, { 0, 2.5, -0.78 }, { rotation = { 0, 0, 90 } }) },
      { position = { 0, 6.0, 0 } }),
    S.part("Boss", S.metal(c.brass, 0.8), {
      S.cylinder(0.3, 0.2, { 0, 6.0, -0.84 }, 0.04, { rotation = { 90, 0, 0 } }) }),
  }, S.append(marks, lit)))
end

-- The speaking tube on a wall: a brass pipe down from the deckhead ending in a bell mouth with a
-- hinged whistle cap ("Cap").
function engine.speakingTube(t)
  t = t or {}
  local c = pal(t)
  return S.prop(t, "SpeakingTube", 0.1, {
    S.part("Tube", S.metal(c.brass, 0.75), {
      S.tube({ { 0, 10, -0.4 }, { 0, 0.9, -0.4 }, { 0, 0.3, -0.9 } }, 0.16, { smooth = true }),
      S.lathe({ { 0, 0 }, { 0.18, 0 }, { 0.42, 0.5 }, { 0.46, 0.56 }, { 0, 0.56 } },
              { 0, 0.3, -0.95 }, 0.02, { rotation = { -90, 0, 0 } }) }),
    S.part("Clips", S.paint(c.black, 0.5), {
      S.box({ 0.5, 0.16, 0.5 }, { 0, 3, -0.25 }, 0.03),
      S.box({ 0.5, 0.16, 0.5 }, { 0, 6.5, -0.25 }, 0.03) }),
    S.part("Cap", S.with(S.metal(c.brass, 0.85), { bake = false }), {
      S.cylinder(0.44, 0.08, { 0, 0, 0 }, 0.02, { rotation = { 90, 0, 0 } }),
      S.cylinder(0.08, 0.3, { 0, 0, -0.12 }, 0.02, { rotation = { 90, 0, 0 } }) },
      { position = { 0, 0.3, -1.53 } }),
  })
end

-- The workbench against a wall: a heavy top on iron legs, a vice at one end, a tray of spare
-- parts (nuts, a spare cog, a gasket), a shelf of tins below.
function engine.workbench(t)
  t = t or {}
  local c = pal(t)
  local w = t.width or 6
  local nuts = {}
  local rand = S.random(6)
  for _ = 1, 8 do
    nuts[#nuts + 1] = S.cylinder(0.1, 0.08, { rand(-0.6, 0.6), 3.3, rand(-1.3, -0.8) }, 0.01,
                                 { segments = 6 })
  end
  return S.prop(t, "Workbench", 0, {
    S.part("Top", S.wood(c.wood), { S.box({ w, 0.3, 2.2 }, { 0, 3.15, -1.1 }, 0.05) }),
    S.part("Legs", S.paint(c.black, 0.5), {
      S.box({ 0.2, 3.0, 0.2 }, { -w / 2 + 0.3, 1.5, -2.0 }, 0.03),
      S.box({ 0.2, 3.0, 0.2 }, { w / 2 - 0.3, 1.5, -2.0 }, 0.03),
      S.box({ 0.2, 3.0, 0.2 }, { -w / 2 + 0.3, 1.5, -0.2 }, 0.03),
      S.box({ 0.2, 3.0, 0.2 }, { w / 2 - 0.3, 1.5, -0.2 }, 0.03) }),
    S.part("Shelf", S.wood(c.woodDark), { S.box({ w - 0.4, 0.12, 1.9 }, { 0, 0.7, -1.1 }, 0.03) }),
    S.part("Tins", S.paint(c.oxide, 0.5), {
      S.cylinder(0.35, 0.7, { -1.6, 1.1, -1.2 }, 0.04),
      S.cylinder(0.3, 0.55, { -0.8, 1.03, -1.3 }, 0.04),
      S.cylinder(0.35, 0.7, { 1.8, 1.1, -1.1 }, 0.04) }),
    S.part("Vice", S.paint("#3F5A4E", 0.5), {
      S.box({ 0.9, 0.6, 0.8 }, { w / 2 - 0.8, 3.6, -1.8 }, 0.06),
      S.box({ 0.9, 0.6, 0.25 }, { w / 2 - 0.8, 3.6, -2.45 }, 0.05),
      S.cylinder(0.05, 1.0, { w / 2 - 0.8, 3.6, -2.8 }, 0.01, { rotation = { 90, 0, 0 } }) }),
    S.part("Tray", S.metal(c.steel, 0.5), {
      S.box({ 1.6, 0.12, 0.8 }, { 0, 3.36, -1.05 }, 0.03) }),
    S.part("Nuts", S.metal(c.brass, 0.7), S.append(nuts, {
      S.extrude(S.gear({ teeth = 12, radius = 0.38, depth = 0.07, hole = 0.1, round = 0.01 }),
                0.1, { -1.4, 3.32, -1.2 }, 0.02, { rotation = { 90, 0, 0 } }) })),
    S.part("Gasket", S.paint("#2E2E2C", 0.4), {
      S.torus(0.3, 0.05, { 1.3, 3.33, -1.3 }, { segments = 32 }) }),
    S.part("Board", S.wood(c.woodDark), { S.box({ w, 3.2, 0.1 }, { 0, 5.3, -0.05 }, 0.03) }),
    S.part("Tools", S.metal(c.steel, 0.6), {
      S.box({ 0.14, 1.6, 0.06 }, { -2.0, 5.4, -0.16 }, 0.02, { rotation = { 0, 0, 8 } }),
      S.box({ 0.12, 1.3, 0.06 }, { -1.4, 5.5, -0.16 }, 0.02),
      S.torus(0.2, 0.05, { -1.4, 6.25, -0.16 }, { rotation = { 90, 0, 0 } }),
      S.box({ 0.5, 0.25, 0.1 }, { 1.6, 6.2, -0.18 }, 0.02),
      S.box({ 0.1, 1.2, 0.08 }, { 1.6, 5.5, -0.16 }, 0.02) }),
  })
end

-- The watertight hatch on a wall: an oval steel door in a raised coaming, six dogs round it, a
-- handwheel, and a ladder glimpsed behind once it swings open. Parts: "Leaf" (hinged at its left
-- edge, swings about y), "Leaf/Wheel", "Dogs", "Beyond" (the lit trunk behind).
function engine.hatch(t)
  t = t or {}
  local c = pal(t)
  local oval = {}
  for i = 0, 47 do
    local a = 2 * math.pi * i / 48
    oval[#oval + 1] = { 1.55 * math.cos(a), 2.6 * math.sin(a) }
  end
  local hole = {}
  for i = 47, 0, -1 do
    local a = 2 * math.pi * i / 48
    hole[#hole + 1] = { 1.3 * math.cos(a), 2.35 * math.sin(a) }
  end
  local dogs = {}
  for _, p in ipairs({ { 1.45, 1.4 }, { 1.45, -1.4 }, { 1.6, 0 } }) do
    dogs[#dogs + 1] = S.box({ 0.4, 0.18, 0.2 }, { p[1] + 1.35, p[2], -0.25 }, 0.04)
  end
  local rungs = {}
  for y = -2.0, 2.2, 0.6 do
    rungs[#rungs + 1] = S.cylinder(0.05, 1.4, { 0, y, 0.6 }, 0.01, { rotation = { 0, 0, 90 } })
  end
  return S.prop(t, "Hatch", 0, {
    S.part("Coaming", S.paint(c.oxide, 0.45), {
      S.extrude(S.ring(circle(1.0), circle(0.9), 0), 0.01, { 0, 0, 0 }, 0,
                { scale = { 1.85, 3.0, 1 } }),
      S.extrude(S.polygon(oval, 0, { hole }), 0.3, { 0, 0, -0.15 }, 0.05) }),
    { name = "Beyond", position = { 0, 0, 0.2 }, components = {
      S.mesh(S.light({ 1.6, 1.5, 1.2 }), { S.box({ 2.5, 4.6, 0.1 }, { 0, 0, 0.7 }, 0) }) },
      children = { S.part("Ladder", S.paint(c.black, 0.5), S.append(rungs, {
        S.box({ 0.1, 4.6, 0.1 }, { -0.7, 0, 0.6 }, 0), S.box({ 0.1, 4.6, 0.1 }, { 0.7, 0, 0.6 }, 0),
      })) } },
    S.node("Leaf", { position = { -1.35, 0, -0.3 }, children = {
      S.part("Plate", S.with(S.paint(c.steelDark, 0.5), { bake = false }), {
        S.extrude(S.polygon(hole), 0.16, { 1.35, 0, 0 }, 0.05) }),
      S.part("Dogs", S.with(S.metal(c.steel, 0.6), { bake = false }), dogs),
      S.part("Wheel", S.with(S.metal(c.brass, 0.75), { bake = false }), {
        S.torus(0.55, 0.06, { 0, 0, 0 }, { rotation = { 90, 0, 0 }, segments = 40 }),
        S.box({ 1.1, 0.08, 0.06 }, { 0, 0, 0 }, 0.02),
        S.box({ 0.08, 1.1, 0.06 }, { 0, 0, 0 }, 0.02),
        S.cylinder(0.14, 0.2, { 0, 0, 0.05 }, 0.02, { rotation = { 90, 0, 0 } }) },
        { position = { 1.35, 0.3, -0.2 } }),
      S.part("Hinges", S.with(S.metal(c.steel, 0.6), { bake = false }), {
        S.box({ 0.5, 0.3, 0.2 }, { 0.05, 1.5, -0.05 }, 0.04),
        S.box({ 0.5, 0.3, 0.2 }, { 0.05, -1.5, -0.05 }, 0.04) }),
    } }),
  })
end

-- A page from her notebook, pinned: cream paper with a few ruled lines, a sketch of two
-- wheels, and her mark in the corner. Lies in the xy plane facing -z.
function engine.notePage(t)
  t = t or {}
  local c = pal(t)
  local lines = {}
  for i = 0, 4 do
    lines[#lines + 1] = S.box({ 0.8, 0.025, 0.01 }, { 0.1, 0.35 - i * 0.16, -0.02 }, 0)
  end
  local marks = require "kit.props.marks"
  return S.prop(t, "Page", 0, {
    S.part("Paper", S.paint(c.paper, 0.3), { S.box({ 1.3, 1.0, 0.02 }, { 0, 0, 0 }, 0.005) }),
    S.part("Ink", S.paint("#2E3A5A", 0.4), S.append(lines, {
      S.torus(0.16, 0.015, { -0.35, -0.25, -0.02 }, { rotation = { 90, 0, 0 } }),
      S.torus(0.16, 0.015, { -0.05, -0.25, -0.02 }, { rotation = { 90, 0, 0 } }) })),
    S.part("Pin", S.paint("#B8322A", 0.6), { S.sphere(0.06, { 0, 0.44, -0.05 }) }),
    marks.makersMark { position = { 0.45, -0.3, -0.03 }, size = 0.22, palette = c },
  })
end

-- A long-spouted oil can standing on the deck: a squat brass body, a thumb pump, the spout.
function engine.oilCan(t)
  t = t or {}
  local c = pal(t)
  return S.prop(t, "OilCan", 0, {
    S.part("Body", S.metal(c.brass, 0.75), {
      S.lathe({ { 0, 0 }, { 0.42, 0 }, { 0.45, 0.1 }, { 0.45, 0.35 }, { 0.2, 0.62 }, { 0.1, 0.7 },
                { 0, 0.7 } }, nil, 0.02, { segments = 32 }) }),
    S.part("Spout", S.metal(c.steel, 0.7), {
      S.tube({ { 0.05, 0.65, 0 }, { 0.35, 1.05, 0 }, { 0.95, 1.45, 0 } }, 0.035, { smooth = true }),
      S.box({ 0.12, 0.3, 0.1 }, { -0.15, 0.82, 0 }, 0.02) }),
  })
end

-- A row of fire buckets on hooks: red, white-lettered bands, sand to the brim.
function engine.fireBuckets(t)
  t = t or {}
  local c = pal(t)
  local bodies, bands, sand, hooks = {}, {}, {}, {}
  for i = -1, 1 do
    local x = i * 1.1
    bodies[#bodies + 1] = S.lathe({ { 0, 0 }, { 0.34, 0 }, { 0.46, 0.9 }, { 0.42, 0.9 },
                                    { 0.31, 0.06 }, { 0, 0.06 } }, { x, -0.9, -0.55 }, 0.02,
                                  { segments = 28 })
    bands[#bands + 1] = S.cylinder(0.43, 0.14, { x, -0.3, -0.55 }, 0.01, { segments = 28 })
    sand[#sand + 1] = S.cylinder(0.4, 0.06, { x, -0.08, -0.55 }, 0.02, { segments = 28 })
    hooks[#hooks + 1] = S.torus(0.46, 0.025, { x, 0.05, -0.55 }, { segments = 28 })
  end
  return S.prop(t, "Buckets", 0, {
    S.part("Bodies", S.paint("#B8322A", 0.55), bodies),
    S.part("Bands", S.paint(c.steam, 0.5), bands),
    S.part("Sand", S.paint("#C8B48A", 0.2), sand),
    S.part("Rail", S.paint(c.black, 0.5), S.append(hooks, {
      S.box({ 3.6, 0.14, 0.14 }, { 0, 0.3, -0.07 }, 0.03) })),
  })
end

-- The stoker's stool: a round seat on three splayed iron legs.
function engine.stool(t)
  t = t or {}
  local c = pal(t)
  local legs = {}
  for i = 0, 2 do
    local a = 2 * math.pi * i / 3
    legs[#legs + 1] = S.tube({ { 0.15 * math.cos(a), 1.8, 0.15 * math.sin(a) },
                               { 0.6 * math.cos(a), 0, 0.6 * math.sin(a) } }, 0.05)
  end
  return S.prop(t, "Stool", 0, {
    S.part("Seat", S.wood(c.wood), {
      S.cylinder(0.6, 0.16, { 0, 1.9, 0 }, 0.05, { segments = 32 }) }),
    S.part("Legs", S.paint(c.black, 0.5), S.append(legs, {
      S.torus(0.4, 0.03, { 0, 0.7, 0 }, { segments = 24 }) })),
  })
end

-- The watch slate on a wall: a framed black slate chalked with the watch's figures.
function engine.watchSlate(t)
  t = t or {}
  local c = pal(t)
  local chalk = {}
  for i = 0, 3 do
    chalk[#chalk + 1] = S.box({ 1.1 + 0.2 * (i % 2), 0.05, 0.01 }, { -0.3, 0.6 - i * 0.36, -0.1 },
                              0)
    S.append(chalk, S.digits(({ "180", "175", "182", "180" })[i + 1], 0.2,
                             { 0.75, 0.6 - i * 0.36, -0.1 }, 0.018))
  end
  return S.prop(t, "Slate", 0, {
    S.part("Frame", S.wood(c.wood), { S.box({ 2.6, 2.0, 0.12 }, { 0, 0, -0.06 }, 0.03) }),
    S.part("Slate", S.paint("#2C3230", 0.3), { S.box({ 2.3, 1.7, 0.04 }, { 0, 0, -0.12 }, 0) }),
    S.part("Chalk", S.paint("#D8D8D0", 0.2), chalk),
  })
end

-- An oil drum standing on the deck: ribbed, oxide or black, a bung and a stencilled band.
function engine.drum(t)
  t = t or {}
  local c = pal(t)
  return S.prop(t, "Drum", 0, {
    S.part("Body", S.paint(t.color or c.oxide, 0.5), {
      S.cylinder(0.9, 2.6, { 0, 1.3, 0 }, 0.06, { segments = 40 }) }),
    S.part("Ribs", S.paint(c.black, 0.5), {
      S.torus(0.91, 0.05, { 0, 0.9, 0 }, { segments = 40 }),
      S.torus(0.91, 0.05, { 0, 1.75, 0 }, { segments = 40 }) }),
    S.part("Bung", S.metal(c.brass, 0.7), { S.cylinder(0.12, 0.08, { 0.45, 2.62, 0.2 }, 0.02) }),
  })
end

-- A steel toolbox on the deck, its lid ajar on a tray of spanners.
function engine.toolbox(t)
  t = t or {}
  local c = pal(t)
  return S.prop(t, "Toolbox", 0, {
    S.part("Box", S.paint("#3F5A4E", 0.5), { S.box({ 2.0, 0.8, 0.9 }, { 0, 0.4, 0 }, 0.05) }),
    S.part("Lid", S.paint("#4A6A5C", 0.5), {
      S.box({ 2.0, 0.08, 0.9 }, { 0, 0.95, -0.25 }, 0.03, { rotation = { 35, 0, 0 } }) }),
    S.part("Handle", S.metal(c.steel, 0.7), {
      S.tube({ { -0.5, 0.8, 0 }, { -0.4, 1.05, 0 }, { 0.4, 1.05, 0 }, { 0.5, 0.8, 0 } }, 0.04) }),
    S.part("Spanners", S.metal(c.steel, 0.7), {
      S.box({ 1.2, 0.06, 0.12 }, { 0, 0.84, 0.15 }, 0.02, { rotation = { 0, 10, 0 } }),
      S.box({ 1.0, 0.06, 0.12 }, { 0.1, 0.86, 0.3 }, 0.02, { rotation = { 0, -8, 0 } }) }),
  })
end

-- ---- the carrier's marks ------------------------------------------------------------------

local function bellPoints(r)
  local profile = { { 0, 1.0 }, { 0.22, 0.95 }, { 0.3, 0.7 }, { 0.36, 0.2 }, { 0.5, -0.45 },
                    { 0.75, -0.7 }, { 0.75, -0.82 }, { 0.12, -0.82 }, { 0.12, -0.98 },
                    { 0, -1.0 } }
  -- Down the left side, then up the right: counter-clockwise.
  local out = {}
  for i = 1, #profile do out[#out + 1] = { -profile[i][1] * r, profile[i][2] * r } end
  for i = #profile - 1, 2, -1 do out[#out + 1] = { profile[i][1] * r, profile[i][2] * r } end
  return out
end

-- The seven engine marks, in slot order: name, outline(r), enamel colour. The gauge, the valve
-- wheel, the piston, the spanner, the lamp, the bell and the cog, each told by its outline.
engine.marks = {
  { "Gauge", function(r)
      -- A round face with its needle cut through it.
      local needle = { { 0.55 * r, 0.55 * r }, { 0.12 * r, -0.1 * r }, { -0.12 * r, 0.1 * r } }
      return S.polygon(circle(r, 28), 0.01, { needle })
    end, "#EDE4C8" },
  { "Valve", function(r) return S.star(5, r, r * 0.62, r * 0.18) end, "#B8322A" },
  { "Piston", function(r)
      return S.polygon({ { -0.15 * r, -r }, { 0.15 * r, -r }, { 0.15 * r, 0.2 * r },
                         { 0.7 * r, 0.2 * r }, { 0.7 * r, r }, { -0.7 * r, r },
                         { -0.7 * r, 0.2 * r }, { -0.15 * r, 0.2 * r } }, 0.01)
    end, "#7C817E" },
  { "Spanner", function(r)
      return S.polygon({ { -0.16 * r, -r }, { 0.16 * r, -r }, { 0.16 * r, 0.35 * r },
                         { 0.5 * r, 0.55 * r }, { 0.5 * r, r }, { 0.2 * r, r },
                         { 0.2 * r, 0.7 * r }, { -0.2 * r, 0.7 * r }, { -0.2 * r, r },
                         { -0.5 * r, r }, { -0.5 * r, 0.55 * r }, { -0.16 * r, 0.35 * r } },
                       0.01)
    end, "#3E7FB0" },
  { "Lamp", function(r)
      return S.polygon({ { -0.3 * r, -r }, { 0.3 * r, -r }, { 0.55 * r, -0.6 * r },
                         { 0.55 * r, 0.4 * r }, { 0.25 * r, 0.75 * r }, { 0.1 * r, r },
                         { -0.1 * r, r }, { -0.25 * r, 0.75 * r }, { -0.55 * r, 0.4 * r },
                         { -0.55 * r, -0.6 * r } }, 0.02)
    end, "#F0B43A" },
  { "Bell", function(r) return S.polygon(bellPoints(r), 0.01) end, "#4FA36A" },
  { "Cog", function(r)
      return S.gear({ teeth = 8, radius = r, depth = r * 0.22, hole = r * 0.3, round = r * 0.03 })
    end, "#8A5AB0" },
}

return engine
