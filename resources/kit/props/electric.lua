-- The hall of electricity's props: its graphite shell and the cables on porcelain knobs round
-- its walls; the Tesla coil on its plinth with the hatch in its base and the knife switch that
-- stops it, the static machine's dome, a shelf of Leyden jars, porcelain insulators for a case,
-- a church tower with its lightning rod, the high-voltage plaque, a storm picture; the
-- generator, the switchgear board with its power lever and fuse clips, the digit tubes and the
-- wiring symbols (coil, lamp, resistor, condenser); the telegraph desk, a wall telephone, a wall
-- of switches, a street lamp and a hand dynamo; her visitor's ticket; the lever's handle and the
-- fuse, and the grid's lamp-bulb key faces.
--
--   local el = require "kit.props.electric"
--   el.teslaCoil { position = { 7, 0, -2 } }
--   el.symbolPlate { kind = "coil", wall = "right", along = 3, height = 4 }
--
-- Every prop takes `palette` (default el.palette) and stands as the kit's props do
-- (kit/shape.lua): on a wall with wall, along, height and offset, or freely with position and
-- turn.
local S = require "kit.shape"
local kitchen = require "kit.props.kitchen"
local marks = require "kit.props.marks"
local museum = require "kit.props.museum"

local el = {}

-- The museum's colours, with the hall's graphite walls, copper, spark blue, porcelain and the
-- yellow of its warning plates.
el.palette = S.with(museum.palette, {
  wall = "#465060", wallPattern = "#4E5969", wainscot = "#262A30", cap = "#5A4A3E",
  wood = "#5C3F2C", woodDark = "#3E2A1E", trim = "#E8E6E0", velvet = "#22303E",
  cream = "#E8E6E0", paper = "#EFEBE0", ink = "#1E2024",
  brass = "#CFA55A", iron = "#2A2C30", copper = "#B66E44", spark = "#58A8E0",
  porcelain = "#E8E6E0", warning = "#D8B23E", slate = "#2E3236", bakelite = "#231C18",
  post = "#24302C",
  accent = "#B66E44", accent2 = "#D8B23E", cloth = "#3E4C5E", spot = { 0.26, 0.3, 0.36 },
})

local function pal(t)
  return t.palette or el.palette
end

local function copper(c) return S.metal(c.copper, 0.7) end
local function brass(c) return S.metal(c.brass, 0.65) end
local function iron(c) return S.paint(c.iron, 0.45) end
local function porcelain(c) return S.ceramic(c.porcelain) end
local sparkGlow = { color = "#BFE4FF", unlit = true, emission = { 1.6, 3.2, 5.2 } }
local filamentGlow = { color = "#FFE6B0", unlit = true, emission = { 5.0, 2.9, 1.0 } }
local bulbGlow = { color = "#FFF2D6", unlit = true, emission = { 1.5, 1.1, 0.55 } }
local tubeGlow = { color = "#FFB070", unlit = true, emission = { 5.5, 1.9, 0.45 } }

-- ---- the shell ------------------------------------------------------------------------------

function el.walls(t)
  t = t or {}
  return kitchen.walls(S.with(t, { palette = pal(t) }))
end

-- ---- the wiring symbols ---------------------------------------------------------------------

-- A wiring symbol drawn in tubes in the xy plane, `size` wide, centred on `at`, facing -z:
-- "coil" (four loops), "lamp" (a ring with a cross), "resistor" (a zigzag) or "condenser" (two
-- plates). Each has its leads out to the left and right.
function el.symbol(kind, size, at, thick)
  local k, r = size / 2, thick or size * 0.045
  local x, y, z = at[1], at[2], at[3]
  local function p(u, v) return { x + u * k, y + v * k, z } end
  local shapes = {}
  local function line(points) shapes[#shapes + 1] = S.tube(points, r) end
  if kind == "resistor" then
    line({ p(-1, 0), p(-0.6, 0), p(-0.5, 0.35), p(-0.3, -0.35), p(-0.1, 0.35), p(0.1, -0.35),
           p(0.3, 0.35), p(0.5, -0.35), p(0.6, 0), p(1, 0) })
  elseif kind == "coil" then
    local points = { p(-1, 0) }
    for i = 0, 32 do
      local a = i / 32 * 4 * math.pi
      points[#points + 1] = p(-0.64 + i / 32 * 1.28, 0.34 * math.abs(math.sin(a / 4 * 2)))
    end
    points[#points + 1] = p(1, 0)
    shapes[#shapes + 1] = S.tube(points, r, { smooth = true })
  elseif kind == "condenser" then
    line({ p(-1, 0), p(-0.14, 0) })
    line({ p(0.14, 0), p(1, 0) })
    line({ p(-0.14, -0.5), p(-0.14, 0.5) })
    line({ p(0.14, -0.5), p(0.14, 0.5) })
  else
    line({ p(-1, 0), p(-0.45, 0) })
    line({ p(0.45, 0), p(1, 0) })
    shapes[#shapes + 1] = S.torus(0.45 * k, r, { x, y, z }, { rotation = { 90, 0, 0 } })
    line({ p(-0.3, -0.3), p(0.3, 0.3) })
    line({ p(-0.3, 0.3), p(0.3, -0.3) })
  end
  return shapes
end

el.symbols = { "coil", "lamp", "resistor", "condenser" }

-- An enamel plate with a wiring symbol `kind` on it: cream, with a black symbol and a copper rim;
-- size {width, height} (default {1, 0.62}).
function el.symbolPlate(t)
  t = t or {}
  local c = pal(t)
  local size = t.size or { 1.0, 0.62 }
  local w, h = size[1], size[2]
  return S.prop(t, "Plate", 0.06, {
    S.part("Rim", copper(c), { S.box({ w + 0.08, h + 0.08, 0.05 }, { 0, 0, -0.025 }, 0.02) }),
    S.part("Enamel", porcelain(c), { S.box({ w, h, 0.05 }, { 0, 0, -0.06 }, 0.02) }),
    S.part("Symbol", S.paint(c.ink, 0.3), el.symbol(t.kind, w * 0.78, { 0, 0, -0.09 })),
  })
end

-- ---- the back half: the hall of sparks ------------------------------------------------------

-- The Tesla coil on its drum plinth: parts "Plinth", "Hatch" (hinged at its foot: turning it
-- about its local x by -100 drops it open), "Coil", "Toroid" and "Sparks" (shown while it runs,
-- t.sparks ~= false). The recess behind the hatch is at (0, 0.9, -1.35).
function el.teslaCoil(t)
  t = t or {}
  local c = pal(t)
  local r, ph = 1.7, 2.4
  local rings, primary = {}, {}
  for i = 0, 11 do
    rings[#rings + 1] = S.torus(0.48, 0.035, { 0, ph + 0.5 + i * 0.32, 0 })
  end
  for i = 0, 3 do
    primary[#primary + 1] = S.torus(0.8 + i * 0.18, 0.045, { 0, ph + 0.25, 0 })
  end
  local sparks = {}
  local rand = S.random(7)
  for i = 1, 6 do
    local a = i / 6 * 2 * math.pi + 0.3
    local points, y = {}, ph + 4.6
    for s = 0, 4 do
      local d = 1.2 + s * 0.45
      points[#points + 1] = { math.sin(a) * d + rand(-0.2, 0.2), y + rand(-0.35, 0.35),
                              math.cos(a) * d + rand(-0.2, 0.2) }
    end
    sparks[#sparks + 1] = S.tube(points, 0.035)
  end
  return S.prop(t, "TeslaCoil", 0, {
    S.part("Plinth", S.paint(c.slate, 0.35), {
      S.cylinder(r, ph - 0.3, { 0, (ph - 0.3) / 2, 0 }, 0.08, { segments = 40 }),
      S.cylinder(r + 0.12, 0.3, { 0, ph - 0.15, 0 }, 0.06, { segments = 40 }) }),
    S.part("Bands", copper(c), {
      S.torus(r + 0.02, 0.06, { 0, 0.3, 0 }), S.torus(r + 0.02, 0.06, { 0, ph - 0.5, 0 }) }),
    S.part("Recess", S.paint("#0E0F11", 0.2),
           { S.box({ 1.3, 1.1, 0.6 }, { 0, 0.95, -r + 0.32 }, 0.04) }),
    S.node("Hatch", { position = { 0, 0.35, -r - 0.02 }, children = {
      S.part("Door", iron(c), { S.box({ 1.4, 1.25, 0.1 }, { 0, 0.62, 0 }, 0.04) }),
      S.part("Knob", brass(c), { S.sphere(0.1, { 0, 1.0, -0.1 }),
                                 S.box({ 0.9, 0.08, 0.04 }, { 0, 0.35, -0.06 }, 0.02) }),
    } }),
    S.part("Coil", copper(c), S.append({
      S.cylinder(0.44, 4.0, { 0, ph + 2.2, 0 }, 0.03, { segments = 32 }) }, rings)),
    S.part("Primary", copper(c), primary),
    S.part("Stand", porcelain(c), { S.cylinder(0.6, 0.3, { 0, ph + 0.15, 0 }, 0.06) }),
    S.part("Toroid", S.metal("#C8CCD0", 0.85), {
      S.torus(0.85, 0.34, { 0, ph + 4.4, 0 }), S.cylinder(0.55, 0.2, { 0, ph + 4.4, 0 }, 0.05) }),
    S.part("Sparks", sparkGlow, sparks, { active = t.sparks ~= false }),
  })
end

-- A knife switch on a slate base: copper jaws at the top, the blade "Blade" hinged at its foot
-- (turning about its local x by -130 throws it out and down), an ebony grip and a lightning
-- plaque.
function el.knifeSwitch(t)
  t = t or {}
  local c = pal(t)
  return S.prop(t, "KnifeSwitch", 0.2, {
    S.part("Base", S.paint(c.slate, 0.5), { S.box({ 1.8, 2.8, 0.2 }, { 0, 0, -0.1 }, 0.06) }),
    S.part("Jaws", copper(c), {
      S.box({ 0.08, 0.5, 0.3 }, { -0.12, 0.9, -0.35 }, 0.02),
      S.box({ 0.08, 0.5, 0.3 }, { 0.12, 0.9, -0.35 }, 0.02),
      S.box({ 0.5, 0.3, 0.2 }, { 0, -0.95, -0.3 }, 0.03) }),
    S.node("Blade", { position = { 0, -0.95, -0.42 }, children = {
      S.part("Bar", copper(c), { S.box({ 0.1, 2.0, 0.14 }, { 0, 1.0, 0 }, 0.02) }),
      S.part("Grip", S.paint(c.bakelite, 0.6), {
        S.cylinder(0.11, 0.6, { 0, 2.05, -0.25 }, 0.04, { rotation = { 90, 0, 0 } }),
        S.box({ 0.5, 0.12, 0.12 }, { 0, 2.05, 0 }, 0.03) }),
    } }),
    S.part("Plaque", S.paint(c.warning, 0.4), { S.box({ 0.7, 0.7, 0.04 }, { 0, 0.25, -0.23 },
                                                      0.02, { rotation = { 0, 0, 45 } }) }),
    S.part("Bolt", S.paint(c.ink, 0.3), {
      S.extrude(S.polygon({ { 0.06, 0.28 }, { -0.12, -0.02 }, { 0.0, -0.02 }, { -0.06, -0.28 },
                            { 0.12, 0.04 }, { 0.0, 0.04 } }), 0.02, { 0, 0.25, -0.25 }) }),
  })
end

-- The dome of a static machine on its column: a belt box at the foot, a cream column, a
-- polished sphere on top (its top at about 8.4), and a discharging wand on a stand beside it.
function el.staticDome(t)
  t = t or {}
  local c = pal(t)
  return S.prop(t, "StaticDome", 0, {
    S.part("Box", S.wood(c.woodDark), { S.box({ 2.4, 1.2, 2.4 }, { 0, 0.6, 0 }, 0.07) }),
    S.part("Column", S.ceramic("#D9CFB8"), { S.cylinder(0.45, 5.4, { 0, 3.9, 0 }, 0.05) }),
    S.part("Dome", S.metal("#C9CDD2", 0.9), { S.sphere(1.6, { 0, 6.8, 0 }, { segments = 40 }) }),
    S.part("Wand", brass(c), { S.cylinder(0.06, 3.6, { 1.7, 1.8, -0.6 }, 0),
                               S.sphere(0.3, { 1.7, 3.7, -0.6 }),
                               S.cylinder(0.4, 0.12, { 1.7, 0.06, -0.6 }, 0.03) }),
  })
end

-- A wall shelf of four Leyden jars: glass jars coated in copper to half their height, each with
-- a rod and a ball through its stopper.
function el.leydenJars(t)
  t = t or {}
  local c = pal(t)
  local glass, foil, rods = {}, {}, {}
  for i = 1, 4 do
    local x, k = (i - 2.5) * 1.05, 1 - (i % 2) * 0.15
    glass[#glass + 1] = S.cylinder(0.38 * k, 1.5 * k, { x, 0.2 + 0.75 * k, -0.6 }, 0.05)
    foil[#foil + 1] = S.cylinder(0.4 * k, 0.75 * k, { x, 0.2 + 0.375 * k, -0.6 }, 0.04)
    rods[#rods + 1] = S.cylinder(0.04, 0.8, { x, 0.2 + 1.5 * k + 0.3, -0.6 }, 0)
    rods[#rods + 1] = S.sphere(0.12, { x, 0.2 + 1.5 * k + 0.75, -0.6 })
  end
  return S.prop(t, "LeydenJars", 0, {
    S.part("Shelf", S.wood(c.wood), { S.box({ 4.6, 0.2, 1.3 }, { 0, 0.1, -0.65 }, 0.05),
                                      S.box({ 0.2, 0.8, 1.0 }, { -2, -0.4, -0.5 }, 0.04),
                                      S.box({ 0.2, 0.8, 1.0 }, { 2, -0.4, -0.5 }, 0.04) }),
    S.part("Glass", { color = "#A9C4C8", smoothness = 0.95, metalness = 0.1 }, glass),
    S.part("Foil", copper(c), foil),
    S.part("Rods", brass(c), rods),
  })
end

-- Porcelain insulators of the overhead lines: stacked bells on a pin, `count` of them stepping
-- down in size, on a shelf inside a glass-topped case on legs.
local function insulator(x, y, k)
  local shapes = {}
  for i = 0, 2 do
    shapes[#shapes + 1] = S.lathe({ { 0, 0 }, { 0.42 * k, 0 }, { 0.36 * k, 0.08 * k },
                                    { 0.16 * k, 0.2 * k }, { 0, 0.22 * k } },
                                  { x, y + i * 0.26 * k, 0 }, 0.02)
  end
  return shapes
end

-- Four insulators in a row, stepping down in size, standing on y = 0 (to go in a case).
function el.insulators(t)
  t = t or {}
  local c = pal(t)
  local pots = {}
  for i = 1, 4 do
    S.append(pots, insulator((i - 2.5) * 0.95, 0, 1.15 - i * 0.1))
  end
  return S.prop(t, "Insulators", 0, { S.part("Porcelain", porcelain(c), pots) })
end

-- A model of a church tower on a plinth, a copper lightning rod on its spire and its cable down
-- the tower's side into the ground.
function el.lightningRod(t)
  t = t or {}
  local c = pal(t)
  return S.prop(t, "LightningRod", 0, {
    S.part("Plinth", S.paint(c.wainscot, 0.3), { S.box({ 2.4, 2.6, 2.4 }, { 0, 1.3, 0 }, 0.07) }),
    S.part("Tower", S.paint("#B8AFA0", 0.3), {
      S.box({ 1.3, 3.2, 1.3 }, { 0, 4.2, 0 }, 0.05),
      S.box({ 1.5, 0.25, 1.5 }, { 0, 5.9, 0 }, 0.04) }),
    S.part("Windows", S.paint("#1C1E22", 0.2), {
      S.box({ 0.34, 0.7, 0.04 }, { 0, 5.0, -0.66 }, 0.02),
      S.box({ 0.34, 0.5, 0.04 }, { 0, 3.6, -0.66 }, 0.02) }),
    S.part("Spire", S.paint("#5E6E6A", 0.4), {
      S.lathe({ { 0, 0 }, { 0.85, 0 }, { 0.08, 2.2 }, { 0, 2.25 } }, { 0, 6.0, 0 }, 0.02,
              { segments = 4, rotation = { 0, 45, 0 } }) }),
    S.part("Rod", copper(c), {
      S.cylinder(0.04, 1.4, { 0, 8.8, 0 }, 0), S.sphere(0.07, { 0, 9.5, 0 }),
      S.tube({ { 0, 8.2, 0 }, { 0.2, 7.4, -0.3 }, { 0.7, 6.0, -0.7 }, { 0.7, 2.6, -0.7 } },
             0.03) }),
  })
end

-- Two cables run along a wall on porcelain knobs, from `from` to `to` (along the wall) at
-- `height`, with a drop down to the floor at `drop` (along, optional).
function el.cableRun(t)
  t = t or {}
  local c = pal(t)
  local from, to = t.from or -11, t.to or 11
  local half = (to - from) / 2
  local knobs, cables = {}, {}
  local n = math.max(2, math.floor((to - from) / 2.4))
  for i = 0, n do
    local x = -half + (to - from) * i / n
    for _, y in ipairs({ 0.3, -0.3 }) do
      knobs[#knobs + 1] = S.lathe({ { 0, 0 }, { 0.16, 0 }, { 0.14, 0.12 }, { 0.1, 0.2 },
                                    { 0.13, 0.3 }, { 0, 0.32 } }, { x, y, 0 }, 0.02,
                                  { rotation = { -90, 0, 0 } })
    end
  end
  for _, y in ipairs({ 0.3, -0.3 }) do
    cables[#cables + 1] = S.tube({ { -half, y, -0.26 }, { half, y, -0.26 } }, 0.05)
  end
  if t.drop then
    local x = t.drop - (from + to) / 2
    cables[#cables + 1] = S.tube({ { x, -0.3, -0.26 }, { x, -t.height + 0.3, -0.26 } }, 0.05)
  end
  local placed = S.with(t, { along = (from + to) / 2 })
  return S.prop(placed, "CableRun", 0, {
    S.part("Knobs", porcelain(c), knobs),
    S.part("Cables", S.paint("#1A1A1C", 0.5), cables),
  }, nil, 0.02)
end

-- The yellow high-voltage plaque: a triangle with a black lightning bolt.
function el.warningPlaque(t)
  t = t or {}
  local c = pal(t)
  local k = t.size or 1
  return S.prop(t, "Warning", 0.06, {
    S.part("Plate", S.paint(c.warning, 0.4), {
      S.extrude(S.polygon({ { 0, 0.95 * k }, { 1.05 * k, -0.7 * k }, { -1.05 * k, -0.7 * k } },
                          0.12), 0.06, { 0, 0, -0.03 }) }),
    S.part("Bolt", S.paint(c.ink, 0.3), {
      S.extrude(S.polygon({ { 0.12 * k, 0.55 * k }, { -0.24 * k, -0.05 * k }, { 0, -0.05 * k },
                            { -0.12 * k, -0.55 * k }, { 0.24 * k, 0.08 * k }, { 0, 0.08 * k } }),
                0.03, { 0, 0, -0.07 }) }),
  })
end

-- A picture of a storm: a dark sky, a town's roofs and a forked bolt, in a copper frame.
function el.stormChart(t)
  t = t or {}
  local c = pal(t)
  local w, h = t.width or 3.6, t.height or 4.4
  return S.prop(t, "StormChart", 0.1, {
    S.part("Frame", copper(c), { S.box({ w + 0.3, h + 0.3, 0.12 }, { 0, 0, -0.06 }, 0.05) }),
    S.part("Sky", S.paint("#27324A", 0.2), { S.box({ w, h, 0.05 }, { 0, 0, -0.13 }, 0.02) }),
    S.part("Roofs", S.paint("#161A22", 0.2), {
      S.extrude(S.polygon({ { -w / 2, -h / 2 }, { -w / 2, -h / 4 }, { -w / 4, -h / 6 },
                            { -w / 8, -h / 4 }, { w / 8, -h / 4 }, { w / 6, -h / 10 },
                            { w / 3, -h / 4 }, { w / 2, -h / 5 }, { w / 2, -h / 2 } }),
                0.02, { 0, 0, -0.16 }) }),
    S.part("Bolt", sparkGlow, {
      S.tube({ { -0.2, h / 2 - 0.2, -0.17 }, { 0.2, 0.9, -0.17 }, { -0.3, 0.3, -0.17 },
               { 0.15, -0.5, -0.17 }, { 0, -h / 4 + 0.1, -0.17 } }, 0.05),
      S.tube({ { -0.3, 0.3, -0.17 }, { -0.9, -0.1, -0.17 }, { -0.8, -0.7, -0.17 } }, 0.035) }),
  })
end

-- A gallery banner hanging high on a wall from a brass rod: deep blue cloth with a swallowtail
-- foot, a copper border, and the hall's emblem (a bolt in a ring) over three bands. size {width,
-- height} (default {3.2, 7}); its top is at the height it hangs at. Parts: "Rod", "Cloth",
-- "Border", "Emblem"; a tap area.
function el.banner(t)
  t = t or {}
  local c = pal(t)
  local w, h = (t.size or {})[1] or 3.2, (t.size or {})[2] or 7
  local tail = 0.9
  local cloth = S.polygon({ { -w / 2, -h }, { 0, -h + tail }, { w / 2, -h }, { w / 2, 0 },
                            { -w / 2, 0 } })
  local inset = 0.25
  local border = {}
  for _, x in ipairs({ -w / 2 + inset, w / 2 - inset }) do
    border[#border + 1] = S.box({ 0.08, h - tail - 2 * inset, 0.02 },
                                { x, -(h - tail) / 2 - inset / 2, -0.07 }, 0)
  end
  border[#border + 1] = S.box({ w - 2 * inset, 0.08, 0.02 }, { 0, -inset, -0.07 }, 0)
  for k = 1, 3 do
    border[#border + 1] = S.box({ w - 2 * inset - 0.3, 0.12, 0.02 },
                                { 0, -h * 0.62 - k * 0.42, -0.07 }, 0)
  end
  local ey = -h * 0.33
  local emblem = {
    S.torus(w * 0.3, 0.07, { 0, ey, -0.08 }, { rotation = { 90, 0, 0 } }),
    S.extrude(S.polygon({ { 0.1, 0.9 }, { -0.45, -0.05 }, { -0.05, -0.05 }, { -0.2, -0.9 },
                          { 0.45, 0.15 }, { 0.05, 0.15 } }), 0.02, { 0, ey, -0.08 }),
  }
  return S.prop(t, "Banner", 0.3, {
    S.part("Rod", brass(c), {
      S.cylinder(0.06, w + 0.8, { 0, 0.05, -0.1 }, 0, { rotation = { 0, 0, 90 } }),
      S.sphere(0.14, { -w / 2 - 0.45, 0.05, -0.1 }),
      S.sphere(0.14, { w / 2 + 0.45, 0.05, -0.1 }),
      S.box({ 0.1, 0.4, 0.3 }, { -w / 2 + 0.2, 0.15, 0.1 }, 0.02),
      S.box({ 0.1, 0.4, 0.3 }, { w / 2 - 0.2, 0.15, 0.1 }, 0.02),
    }),
    S.part("Cloth", S.cloth(t.color or "#1E2B40"), { S.extrude(cloth, 0.04, { 0, 0, -0.04 }) }),
    S.part("Border", S.metal(c.copper, 0.5), border),
    S.part("Emblem", S.paint(c.warning, 0.35), emblem),
  }, { S.tapBox({ w, h, 0.6 }, { 0, -h / 2, -0.2 }, 0.6) })
end

-- ---- the front half: the generator hall -----------------------------------------------------

-- The generator: a cast-iron bedplate, a drum between two field magnets wound in copper, the
-- flywheel "Flywheel" (turns about its local z), a brass nameplate and two gauges. About 7 wide,
-- 6 high, 3 deep.
function el.generator(t)
  t = t or {}
  local c = pal(t)
  local windings, spokes = {}, {}
  for i = 0, 9 do
    windings[#windings + 1] = S.cylinder(1.45, 0.16, { -1.6 + i * 0.36, 3.0, -0.4 }, 0.03,
                                         { rotation = { 0, 0, 90 } })
  end
  for i = 0, 5 do
    local a = i * 60
    spokes[#spokes + 1] = S.box({ 0.18, 3.8, 0.16 }, { 0, 0, 0 }, 0.04, { rotation = { 0, 0, a } })
  end
  return S.prop(t, "Generator", 1.6, {
    S.part("Bed", iron(c), { S.box({ 7.4, 0.9, 3.2 }, { 0, 0.45, -0.2 }, 0.08),
                             S.box({ 1.0, 4.6, 2.6 }, { -2.6, 3.0, -0.3 }, 0.1),
                             S.box({ 1.0, 4.6, 2.6 }, { 1.3, 3.0, -0.3 }, 0.1) }),
    S.part("Drum", S.paint("#3A3D42", 0.5), {
      S.cylinder(1.35, 3.6, { -0.65, 3.0, -0.4 }, 0.08,
                 { rotation = { 0, 0, 90 }, segments = 40 }) }),
    S.part("Windings", copper(c), windings),
    S.part("Axle", S.metal("#A8ACB0", 0.8), { S.cylinder(0.22, 7.6, { 0, 3.0, -0.4 }, 0.02,
                                                          { rotation = { 0, 0, 90 } }) }),
    S.node("Flywheel", { position = { 3.0, 3.0, -0.6 }, rotation = { 0, 90, 0 }, children = {
      S.part("Rim", iron(c), {
        S.torus(1.9, 0.28, nil, { rotation = { 90, 0, 0 }, segments = 48 }) }),
      S.part("Spokes", iron(c), spokes),
      S.part("Hub", brass(c), { S.cylinder(0.4, 0.5, nil, 0.05, { rotation = { 90, 0, 0 } }) }),
    } }),
    S.part("Nameplate", brass(c), { S.box({ 1.8, 0.6, 0.06 }, { -0.65, 1.3, -1.82 }, 0.03) }),
    S.part("Gauges", brass(c), {
      S.cylinder(0.5, 0.2, { -2.6, 5.9, -1.1 }, 0.05, { rotation = { 90, 0, 0 } }),
      S.cylinder(0.5, 0.2, { 1.3, 5.9, -1.1 }, 0.05, { rotation = { 90, 0, 0 } }) }),
    S.part("Faces", porcelain(c), {
      S.cylinder(0.42, 0.04, { -2.6, 5.9, -1.22 }, 0, { rotation = { 90, 0, 0 } }),
      S.cylinder(0.42, 0.04, { 1.3, 5.9, -1.22 }, 0, { rotation = { 90, 0, 0 } }) }),
    S.part("Needles", S.paint("#A03A2A", 0.3), {
      S.box({ 0.05, 0.36, 0.02 }, { -2.7, 5.98, -1.25 }, 0.01, { rotation = { 0, 0, 35 } }),
      S.box({ 0.05, 0.36, 0.02 }, { 1.2, 5.98, -1.25 }, 0.01, { rotation = { 0, 0, 35 } }) }),
  })
end

-- The switchgear board: a slate board on the wall with the power lever at the top ("Lever",
-- hinged at its foot, thrown down by turning it about its local x by -120; its ebony "Handle"
-- hidden until fitted), a pair of copper fuse clips below ("Fuse" hidden until fitted), and a
-- lamp "Lamp" (dark) and "LampLit" (hidden).
function el.switchgear(t)
  t = t or {}
  local c = pal(t)
  return S.prop(t, "Switchgear", 0.2, {
    S.part("Board", S.paint(c.slate, 0.5), { S.box({ 2.6, 7.4, 0.22 }, { 0, 3.7, -0.11 }, 0.07) }),
    S.part("Frame", S.wood(c.wood), {
      S.extrude(S.ring(S.rectPoints(2.9, 7.7), S.rectPoints(2.6, 7.4), 0.05), 0.3,
                { 0, 3.7, -0.15 }, 0.03) }),
    S.part("Pivot", brass(c), { S.box({ 1.0, 0.5, 0.3 }, { 0, 4.6, -0.32 }, 0.05) }),
    S.node("Lever", { position = { 0, 4.6, -0.5 }, children = {
      S.part("Arm", iron(c), { S.box({ 0.16, 1.8, 0.16 }, { 0, 0.9, 0 }, 0.03) }),
      S.part("Stub", brass(c), { S.cylinder(0.07, 0.3, { 0, 1.95, 0 }, 0.01) }),
      S.part("Handle", S.paint(c.bakelite, 0.6), {
        S.capsule(0.17, 0.9, { 0, 2.4, 0 }),
        S.cylinder(0.12, 0.16, { 0, 1.9, 0 }, 0.03) }, { active = false }),
    } }),
    S.part("Clips", copper(c), {
      S.box({ 0.22, 0.5, 0.4 }, { -0.6, 1.7, -0.36 }, 0.04),
      S.box({ 0.22, 0.5, 0.4 }, { 0.6, 1.7, -0.36 }, 0.04) }),
    S.node("Fuse", { position = { 0, 1.75, -0.5 }, active = false,
                     children = el.fuse({ palette = c, name = "Model" }).children }),
    S.part("Lamp", S.paint("#3A1A14", 0.8), { S.sphere(0.2, { 0, 6.6, -0.3 }) }),
    S.part("LampLit", { color = "#FFC46A", unlit = true, emission = { 4, 2.2, 0.6 } },
           { S.sphere(0.21, { 0, 6.6, -0.3 }) }, { active = false }),
    S.part("LampRing", brass(c), { S.torus(0.24, 0.05, { 0, 6.6, -0.24 },
                                           { rotation = { 90, 0, 0 } }) }),
  })
end

-- A digit tube: a bakelite foot, a cage of thin wires, the digit as bent wire "Digit" (dark)
-- and glowing "Lit" (hidden), about 1.6 high.
function el.digitTube(t)
  t = t or {}
  local c = pal(t)
  local rods = {}
  for i = 0, 5 do
    local a = i / 6 * 2 * math.pi
    rods[#rods + 1] = S.cylinder(0.015, 1.1, { math.sin(a) * 0.3, 0.85, math.cos(a) * 0.3 }, 0)
  end
  local digit = tostring(t.digit or 0)
  return S.prop(t, "Tube", 0, {
    S.part("Foot", S.paint(c.bakelite, 0.55), { S.cylinder(0.36, 0.3, { 0, 0.15, 0 }, 0.05) }),
    S.part("Cage", S.metal("#8C9096", 0.6), S.append(rods, {
      S.torus(0.3, 0.02, { 0, 1.4, 0 }), S.torus(0.3, 0.02, { 0, 0.3, 0 }) })),
    S.part("Glass", S.light({ 0.05, 0.045, 0.04 }), { S.capsule(0.38, 1.0, { 0, 0.9, 0 }) }),
    S.part("Digit", S.paint("#4A3A30", 0.4), S.digits(digit, 0.8, { 0, 0.85, 0 }, 0.035)),
    S.part("Lit", tubeGlow, S.digits(digit, 0.8, { 0, 0.85, -0.01 }, 0.045), { active = false }),
  })
end

-- The telegraph desk: a desk with a drawer ("Drawer", which slides out along -z), a morse key,
-- a sounder and a tape register on top.
function el.telegraphDesk(t)
  t = t or {}
  local c = pal(t)
  local w, top = t.width or 5.4, 3.6
  local legs = {}
  for _, x in ipairs({ -w / 2 + 0.25, w / 2 - 0.25 }) do
    for _, z in ipairs({ -0.9, 0.9 }) do
      legs[#legs + 1] = S.box({ 0.3, top - 0.2, 0.3 }, { x, (top - 0.2) / 2, z }, 0.05)
    end
  end
  return S.prop(t, "TelegraphDesk", 1.1, {
    S.part("Legs", S.wood(c.wood), legs),
    S.part("Top", S.wood(c.wood), { S.box({ w, 0.22, 2.3 }, { 0, top - 0.11, 0 }, 0.07),
                                    S.box({ w - 0.4, 0.6, 2.0 }, { 0, top - 0.5, 0.05 }, 0.05) }),
    S.part("Baize", S.cloth("#3E5A48"), { S.box({ w - 0.5, 0.03, 1.8 }, { 0, top + 0.01, 0.05 },
                                                0.01) }),
    S.node("Drawer", { position = { 0.9, top - 0.5, -1.0 }, children = {
      S.part("Front", S.wood(c.woodDark), { S.box({ 2.2, 0.5, 0.1 }, { 0, 0, -0.02 }, 0.04),
                                            S.box({ 2.0, 0.4, 1.6 }, { 0, 0, 0.8 }, 0.03) }),
      S.part("Pull", brass(c), { S.box({ 0.6, 0.1, 0.12 }, { 0, 0, -0.12 }, 0.03) }),
    } }),
    S.part("Key", brass(c), {
      S.box({ 1.0, 0.12, 0.5 }, { -1.6, top + 0.06, -0.3 }, 0.03),
      S.box({ 1.0, 0.08, 0.1 }, { -1.6, top + 0.26, -0.3 }, 0.02, { rotation = { 0, 0, -6 } }),
      S.cylinder(0.06, 0.2, { -1.6, top + 0.16, -0.3 }, 0) }),
    S.part("KeyKnob", S.paint(c.bakelite, 0.6), { S.cylinder(0.16, 0.1, { -2.05, top + 0.36, -0.3 },
                                                             0.03) }),
    S.part("Sounder", copper(c), {
      S.cylinder(0.16, 0.5, { -0.4, top + 0.3, 0.3 }, 0.03),
      S.cylinder(0.16, 0.5, { 0.0, top + 0.3, 0.3 }, 0.03) }),
    S.part("SounderBase", S.wood(c.woodDark), {
      S.box({ 0.9, 0.1, 0.7 }, { -0.2, top + 0.05, 0.3 }, 0.03),
      S.box({ 0.9, 0.08, 0.12 }, { -0.2, top + 0.6, 0.3 }, 0.02) }),
    S.part("Register", S.wood(c.woodDark), { S.box({ 1.2, 0.7, 0.9 }, { 1.6, top + 0.35, 0.3 },
                                                   0.05) }),
    S.part("Reel", brass(c), { S.cylinder(0.35, 0.2, { 1.6, top + 1.05, 0.5 }, 0.03,
                                          { rotation = { 90, 0, 0 } }) }),
    S.part("Tape", S.paint(c.paper, 0.3), {
      S.box({ 0.14, 0.02, 1.2 }, { 1.6, top + 0.72, -0.6 }, 0.005) }),
  })
end

-- A wall telephone: an oak box with two bells on top, a crank at its side ("Crank", turns
-- about its local x), a horn mouthpiece and an earpiece hanging on its hook.
function el.wallTelephone(t)
  t = t or {}
  local c = pal(t)
  return S.prop(t, "Telephone", 0.5, {
    S.part("Box", S.wood(c.wood), { S.box({ 1.5, 2.4, 0.8 }, { 0, 0, -0.4 }, 0.07),
                                    S.box({ 1.2, 0.3, 1.0 }, { 0, -0.9, -0.7 }, 0.05) }),
    S.part("Bells", S.metal("#C9CDD2", 0.85), {
      S.sphere(0.3, { -0.35, 1.45, -0.5 }, { scale = { 1, 0.6, 1 } }),
      S.sphere(0.3, { 0.35, 1.45, -0.5 }, { scale = { 1, 0.6, 1 } }) }),
    S.part("Horn", S.paint(c.bakelite, 0.6), {
      S.cylinder(0.06, 0.5, { 0, 0.3, -1.05 }, 0, { rotation = { 90, 0, 0 } }),
      S.cylinder(0.22, 0.2, { 0, 0.3, -1.3 }, 0.04, { rotation = { 90, 0, 0 } }),
      S.capsule(0.12, 0.7, { -0.95, 0.2, -0.5 }) }),
    S.part("Hook", brass(c), { S.box({ 0.3, 0.06, 0.3 }, { -0.85, 0.65, -0.5 }, 0.02) }),
    S.node("Crank", { position = { 0.8, 0.1, -0.4 }, children = {
      S.part("Arm", iron(c), { S.box({ 0.08, 0.8, 0.1 }, { 0.05, -0.3, 0 }, 0.02),
                               S.cylinder(0.08, 0.3, { 0.2, -0.65, 0 }, 0.02,
                                          { rotation = { 0, 0, 90 } }) }),
    } }),
  })
end

-- A wall of switches: a marble board with two rows of three knife switches ("Switch1" to
-- "Switch6", each turning about its local x) under a row of three meters.
function el.switchWall(t)
  t = t or {}
  local c = pal(t)
  local children = {
    S.part("Board", S.paint("#CFCBC2", 0.6), { S.box({ 5.0, 4.6, 0.2 }, { 0, 0, -0.1 }, 0.07) }),
    S.part("Frame", S.wood(c.woodDark), {
      S.extrude(S.ring(S.rectPoints(5.3, 4.9), S.rectPoints(5.0, 4.6), 0.05), 0.28,
                { 0, 0, -0.14 }, 0.03) }),
    S.part("Meters", brass(c), {
      S.cylinder(0.5, 0.16, { -1.6, 1.6, -0.28 }, 0.04, { rotation = { 90, 0, 0 } }),
      S.cylinder(0.5, 0.16, { 0, 1.6, -0.28 }, 0.04, { rotation = { 90, 0, 0 } }),
      S.cylinder(0.5, 0.16, { 1.6, 1.6, -0.28 }, 0.04, { rotation = { 90, 0, 0 } }) }),
    S.part("Dials", porcelain(c), {
      S.cylinder(0.42, 0.03, { -1.6, 1.6, -0.37 }, 0, { rotation = { 90, 0, 0 } }),
      S.cylinder(0.42, 0.03, { 0, 1.6, -0.37 }, 0, { rotation = { 90, 0, 0 } }),
      S.cylinder(0.42, 0.03, { 1.6, 1.6, -0.37 }, 0, { rotation = { 90, 0, 0 } }) }),
  }
  local jaws = {}
  for i = 1, 6 do
    local x, y = ((i - 1) % 3 - 1) * 1.6, i <= 3 and 0.1 or -1.5
    jaws[#jaws + 1] = S.box({ 0.36, 0.24, 0.2 }, { x, y + 0.75, -0.25 }, 0.03)
    jaws[#jaws + 1] = S.box({ 0.36, 0.24, 0.2 }, { x, y - 0.05, -0.25 }, 0.03)
    children[#children + 1] = S.node("Switch" .. i, {
      position = { x, y - 0.05, -0.38 }, rotation = { i == 5 and -150 or 0, 0, 0 }, children = {
        S.part("Blade", copper(c), { S.box({ 0.08, 0.85, 0.1 }, { 0, 0.42, 0 }, 0.02) }),
        S.part("Grip", S.paint(c.bakelite, 0.6), {
          S.cylinder(0.08, 0.35, { 0, 0.85, -0.15 }, 0.03, { rotation = { 90, 0, 0 } }) }),
      } })
  end
  children[#children + 1] = S.part("Jaws", copper(c), jaws)
  return S.prop(t, "SwitchWall", 0.2, children)
end

-- An electric street lamp: a cast-iron post on a fluted base, a lantern of four panes with a
-- glowing bulb, about 11 high.
function el.streetLamp(t)
  t = t or {}
  local c = pal(t)
  return S.prop(t, "StreetLamp", 0, {
    S.part("Post", S.paint(c.post, 0.5), {
      S.lathe({ { 0, 0 }, { 0.7, 0 }, { 0.7, 0.3 }, { 0.45, 0.5 }, { 0.4, 1.6 }, { 0.2, 2.2 },
                { 0.16, 9.0 }, { 0.3, 9.3 }, { 0, 9.35 } }, nil, 0.04),
      S.box({ 1.3, 0.12, 0.2 }, { 0, 8.4, 0 }, 0.03) }),
    S.part("Lantern", S.paint(c.post, 0.5), {
      S.lathe({ { 0, 0 }, { 0.55, 0 }, { 0.62, 0.08 }, { 0.2, 0.3 }, { 0, 0.35 } },
              { 0, 10.5, 0 }, 0.02, { segments = 4, rotation = { 0, 45, 0 } }),
      S.box({ 0.9, 0.1, 0.9 }, { 0, 9.35, 0 }, 0.03) }),
    S.part("Panes", { color = "#FFE9B8", unlit = true, emission = { 1.3, 1.0, 0.55 } }, {
      S.lathe({ { 0.3, 0 }, { 0.5, 1.05 }, { 0.01, 1.05 }, { 0.01, 0 } }, { 0, 9.42, 0 }, 0,
              { segments = 4, rotation = { 0, 45, 0 } }) }),
    S.part("Bulb", filamentGlow, { S.sphere(0.18, { 0, 9.95, 0 }) }),
    { name = "Light", position = { 0, 9.9, 0 },
      components = { { type = "Light", kind = 1, color = { 1, 0.7, 0.4 }, intensity = 30,
                       range = 14 } } },
  })
end

-- A hand dynamo on a small plinth: a magneto box with a crank ("Crank", turning about its local
-- x) and a bulb on top, "Bulb" dark and "BulbLit" (hidden) glowing.
function el.handDynamo(t)
  t = t or {}
  local c = pal(t)
  return S.prop(t, "Dynamo", 0, {
    S.part("Plinth", S.paint(c.wainscot, 0.3), { S.box({ 2.2, 2.6, 2.2 }, { 0, 1.3, 0 }, 0.07) }),
    S.part("Magnets", S.paint("#7A2E26", 0.5), {
      S.torus(0.5, 0.16, { -0.2, 3.15, 0 }, { rotation = { 0, 0, 90 } }),
      S.torus(0.5, 0.16, { 0.2, 3.15, 0 }, { rotation = { 0, 0, 90 } }) }),
    S.part("Base", S.wood(c.woodDark), { S.box({ 1.7, 0.3, 1.3 }, { 0, 2.75, 0 }, 0.05) }),
    S.part("Frame", brass(c), { S.box({ 0.1, 1.1, 0.1 }, { -0.55, 3.3, 0 }, 0.02),
                                S.box({ 0.1, 1.1, 0.1 }, { 0.55, 3.3, 0 }, 0.02),
                                S.cylinder(0.06, 0.5, { 0, 4.1, 0 }, 0) }),
    S.node("Crank", { position = { 0.75, 3.15, 0 }, children = {
      S.part("Arm", iron(c), { S.box({ 0.08, 0.8, 0.12 }, { 0.05, 0.3, 0 }, 0.02),
                               S.cylinder(0.08, 0.36, { 0.22, 0.65, 0 }, 0.02,
                                          { rotation = { 0, 0, 90 } }) }),
    } }),
    S.part("Bulb", { color = "#3A3632", smoothness = 0.9 }, { S.sphere(0.28, { 0, 4.55, 0 }) }),
    S.part("BulbLit", bulbGlow, { S.sphere(0.29, { 0, 4.55, 0 }) }, { active = false }),
  })
end

-- A visitor's ticket: a cream card with its torn stub, two printed rules and her mark stamped
-- in its corner, lying flat (its face up).
function el.ticket(t)
  t = t or {}
  local c = pal(t)
  return S.prop(t, "Ticket", 0, {
    S.part("Card", S.paint(c.paper, 0.3), { S.box({ 1.1, 0.03, 0.6 }, { 0, 0.015, 0 }, 0.01) }),
    S.part("Print", S.paint(c.copper, 0.3), {
      S.box({ 0.6, 0.01, 0.05 }, { -0.1, 0.035, 0.12 }, 0),
      S.box({ 0.45, 0.01, 0.05 }, { -0.17, 0.035, -0.02 }, 0),
      S.box({ 0.03, 0.01, 0.56 }, { 0.3, 0.035, 0 }, 0) }),
    marks.makersMark({ position = { 0.42, 0.04, -0.14 }, rotation = { 90, 0, 0 }, size = 0.2,
                       engraved = true }),
  })
end

-- ---- the items ------------------------------------------------------------------------------

-- The power lever's handle: a black ebonite grip with a brass ferrule and a socket, about 1.4
-- long, lying along x.
function el.leverHandle(t)
  t = t or {}
  local c = pal(t)
  local k = t.size or 1
  return S.prop(t, "Handle", 0, {
    S.part("Grip", S.paint(c.bakelite, 0.65), { S.capsule(0.2 * k, 1.0 * k, { 0.2 * k, 0, 0 },
                                                          { rotation = { 0, 0, 90 } }) }),
    S.part("Ferrule", brass(c), {
      S.cylinder(0.16 * k, 0.3 * k, { -0.55 * k, 0, 0 }, 0.03, { rotation = { 0, 0, 90 } }),
      S.torus(0.19 * k, 0.04 * k, { -0.4 * k, 0, 0 }, { rotation = { 0, 0, 90 } }) }),
  })
end

-- A cartridge fuse: a porcelain body between two brass caps, about 1.5 long, lying along x.
function el.fuse(t)
  t = t or {}
  local c = pal(t)
  local k = t.size or 1
  return S.prop(t, "Fuse", 0, {
    S.part("Body", porcelain(c), { S.cylinder(0.2 * k, 1.0 * k, nil, 0.04,
                                              { rotation = { 0, 0, 90 } }) }),
    S.part("Caps", brass(c), {
      S.cylinder(0.23 * k, 0.25 * k, { -0.6 * k, 0, 0 }, 0.04, { rotation = { 0, 0, 90 } }),
      S.cylinder(0.23 * k, 0.25 * k, { 0.6 * k, 0, 0 }, 0.04, { rotation = { 0, 0, 90 } }) }),
    S.part("Band", S.paint("#A03A2A", 0.4), { S.cylinder(0.205 * k, 0.12 * k, nil, 0.01,
                                                          { rotation = { 0, 0, 90 } }) }),
  })
end

-- ---- the grid's keys ------------------------------------------------------------------------

-- What a key of the grid shows in its face, by its state: lit, a clear bulb round a glowing
-- filament; dark, a black bulb round a broken one. For kit.puzzles_lightsout's `marks`.
function el.keyFaces(on, z)
  local bulb = { 0, 0.02, z - 0.08 }
  local f = z - 0.235  -- just proud of the bulb's front
  local function filament(broken)
    local y0, y1 = -0.05, 0.09
    if broken then
      return { S.tube({ { -0.09, y0, f }, { -0.05, y1, f }, { -0.015, 0.03, f } }, 0.014),
               S.tube({ { 0.025, -0.01, f }, { 0.05, y1, f }, { 0.09, y0, f } }, 0.014) }
    end
    return { S.tube({ { -0.09, y0, f }, { -0.045, y1, f }, { 0, y0, f }, { 0.045, y1, f },
                      { 0.09, y0, f } }, 0.02) }
  end
  local base = S.cylinder(0.08, 0.1, { 0, -0.17, z - 0.06 }, 0.02, { rotation = { 90, 0, 0 } })
  return {
    S.node("On", { active = on, children = {
      S.part("Bulb", S.with(bulbGlow, { bake = false }), { S.sphere(0.15, bulb) }),
      S.part("Filament", S.with(filamentGlow, { bake = false }), filament(false)),
      S.part("Cap", S.with(S.metal("#CFA55A", 0.6), { bake = false }), { base }),
    } }),
    S.node("Off", { active = not on, children = {
      S.part("Bulb", S.with({ color = "#141416", smoothness = 0.95 }, { bake = false }),
             { S.sphere(0.15, bulb) }),
      S.part("Filament", S.with(S.paint("#6A6660", 0.3), { bake = false }), filament(true)),
      S.part("Cap", S.with(S.metal("#8A7A5A", 0.5), { bake = false }), { base }),
    } }),
  }
end

return el
