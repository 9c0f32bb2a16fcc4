-- Clocks: a wall clock with a turned case, a cream face with its figures, hands, brass gears and a
-- swinging pendulum; plate clocks for a row over a door; a mantel clock for a shelf.
--
--   wallClock { wall = "right", along = 2, height = 14, time = { 10, 10 } }
--   plateClock { wall = "left", along = -9, height = 15, radius = 0.9 }
--
-- `height` is the face's middle above the floor. Parts: "Case", "Face", "Figures", "HourHand",
-- "MinuteHand" (both turn about their local z: -30 is an hour on the hour hand, -6 a minute on
-- the minute hand, clockwise as seen from the room), "Gears" (each gear "Gear1".."GearN" turns
-- about its local z) and "Pendulum" (its origin at the pivot: it swings about its local z).
local S = require "kit.shape"
local palettes = require "kit.palettes"

local clocks = {}

-- Hands for a face of radius r, at a time {hours, minutes}; z is the face's front.
local function hands(r, time, z, metal)
  local hour, minute = time[1] % 12, time[2]
  local function hand(name, length, width, angle, zz)
    return S.part(name, metal, {
      S.extrude(S.polygon({ { -width / 2, -length * 0.18 }, { width / 2, -length * 0.18 },
                            { width * 0.32, length * 0.72 }, { width * 0.9, length * 0.78 },
                            { 0, length }, { -width * 0.9, length * 0.78 },
                            { -width * 0.32, length * 0.72 } }, width * 0.2), 0.04,
                { 0, 0, 0 }, 0.012),
    }, { position = { 0, 0, zz }, rotation = { 0, 0, angle } })
  end
  return {
    hand("HourHand", r * 0.55, r * 0.1, -(hour + minute / 60) * 30, z - r * 0.04 - 0.05),
    hand("MinuteHand", r * 0.8, r * 0.075, -minute * 6, z - r * 0.04 - 0.1),
    S.part("Pin", metal, { S.cylinder(r * 0.06, r * 0.04 + 0.14, { 0, 0, z - r * 0.02 - 0.07 },
                                      0.02,
                                      { rotation = { 90, 0, 0 } }) }),
  }
end

-- The figures 1..12 round a face of radius r (or bars, figures = "bars"), on its front at z.
local function figures(r, kind, z)
  local shapes = {}
  for i = 1, 12 do
    local x, y = S.clockPoint(r * 0.78, i / 12)
    if kind == "bars" or (kind == "quarters" and i % 3 ~= 0) then
      local long = i % 3 == 0
      shapes[#shapes + 1] = S.box({ r * (long and 0.07 or 0.045), r * (long and 0.22 or 0.13),
                                    0.04 }, { x, y, z - 0.02 }, 0.015,
                                  { rotation = { 0, 0, -30 * i } })
    else
      S.append(shapes, S.digits(tostring(i), r * 0.2, { x, y, z - 0.02 }, r * 0.022))
    end
  end
  -- Minute dots on a ring.
  for i = 0, 59 do
    if i % 5 ~= 0 then
      local x, y = S.clockPoint(r * 0.93, i / 60)
      shapes[#shapes + 1] = S.box({ r * 0.024, r * 0.024, 0.02 }, { x, y, z - 0.01 }, 0,
                                  { rotation = { 0, 0, 45 - 6 * i } })
    end
  end
  return shapes
end

local function gear(name, at, radius, teeth, spokes, metal, turn)
  return S.part(name, metal, {
    S.extrude(S.gear({ teeth = teeth, radius = radius, depth = radius * 0.16, hole = radius * 0.12,
                       spokes = spokes, spokeWidth = radius * 0.14, rim = radius * 0.16,
                       hub = radius * 0.3, round = radius * 0.03 }),
              0.14, { 0, 0, 0 }, 0.04),
    S.cylinder(radius * 0.14, 0.24, { 0, 0, -0.02 }, 0.03, { rotation = { 90, 0, 0 } }),
  }, { position = at, rotation = { 0, 0, turn or 0 } })
end

-- A wall clock: radius of the face (default 2.2), time ({hours, minutes}, default {10, 10}),
-- figures ("digits", "quarters" or "bars"), pendulum (default true) and its length, gears
-- (default true), case and face colours, metal, palette.
function clocks.wallClock(t)
  t = t or {}
  local c = t.palette or palettes.study
  local r = t.radius or 2.2
  local metal = S.metal(t.metal or c.brass)
  local depth = 0.6
  local caseShapes = {
    S.cylinder(r + 0.45, depth, { 0, 0, -depth / 2 }, S.bevel.trim, { rotation = { 90, 0, 0 } }),
    S.torus(r + 0.2, 0.16, { 0, 0, -depth - 0.02 }, { rotation = { 90, 0, 0 } }),
  }
  local children = {}
  local faceZ = -depth - 0.04
  children[#children + 1] = S.part("Face", S.paint(t.face or c.cream, 0.5), {
    S.cylinder(r, 0.08, { 0, 0, faceZ + 0.04 }, 0.03, { rotation = { 90, 0, 0 } }),
  })
  children[#children + 1] = S.part("Figures", S.paint(t.ink or c.ink, 0.3),
                                   figures(r, t.figures or "digits", faceZ))
  S.append(children, hands(r, t.time or { 10, 10 }, faceZ, S.paint(t.ink or c.ink, 0.5)))
  children[#children + 1] = S.part("Bezel", metal, {
    S.torus(r + 0.02, 0.09, { 0, 0, faceZ - 0.02 }, { rotation = { 90, 0, 0 } }),
  })
  if t.gears ~= false then
    children[#children + 1] = S.node("Gears", { children = {
      gear("Gear1", { -r - 0.55, r * 0.75, -0.25 }, r * 0.42, 12, 0, metal, 8),
      gear("Gear2", { r + 0.5, -r * 0.45, -0.25 }, r * 0.5, 14, 5, metal, 0),
      gear("Gear3", { r + 0.25, -r * 1.0, -0.4 }, r * 0.28, 9, 0, metal, 12),
    } })
  end
  if t.pendulum ~= false then
    local length = t.pendulumLength or r * 1.7
    children[#children + 1] = S.part("Pendulum", metal, {
      S.box({ 0.12, length, 0.05 }, { 0, -length / 2, 0 }, 0.02),
      S.cylinder(r * 0.28, 0.12, { 0, -length, 0 }, 0.05, { rotation = { 90, 0, 0 } }),
    }, { position = { 0, -r * 0.6, -0.08 }, rotation = { 0, 0, t.swing or 0 } })
    -- Two weights on chains beside it.
    local chains = {}
    for _, x in ipairs({ -0.55, 0.55 }) do
      local drop = length * (x < 0 and 0.75 or 0.55)
      chains[#chains + 1] = S.tube({ { x, -r * 0.6, -0.12 }, { x, -r * 0.6 - drop, -0.12 } }, 0.03)
      chains[#chains + 1] = S.lathe({ { 0, 0 }, { 0.14, 0 }, { 0.2, 0.15 }, { 0.2, 1.0 },
                                      { 0.08, 1.12 }, { 0, 1.12 } },
                                    { x, -r * 0.6 - drop - 1.1, -0.12 }, 0.04)
    end
    children[#children + 1] = S.part("Weights", metal, chains)
  end
  table.insert(children, 1, S.part("Case", S.wood(t.case or c.wood), caseShapes))
  return S.prop(t, "WallClock", 0, children,
                { S.tapBox({ 2 * r + 0.9, 2 * r + 0.9, depth }, { 0, 0, -depth / 2 }, 1) },
                t.offset or 0.02)
end

-- A plain round clock in a brass rim: radius (default 0.9), time, figures (default
-- "quarters"), face, metal, palette.
function clocks.plateClock(t)
  t = t or {}
  local c = t.palette or palettes.study
  local r = t.radius or 0.9
  local metal = S.metal(t.metal or c.brass)
  local faceZ = -0.3
  local children = {
    S.part("Case", t.wood and S.wood(t.case or c.wood) or metal, {
      S.cylinder(r + 0.16, 0.26, { 0, 0, -0.13 }, 0.1, { rotation = { 90, 0, 0 } }),
    }),
    S.part("Face", S.paint(t.face or c.cream, 0.5), {
      S.cylinder(r, 0.06, { 0, 0, faceZ + 0.03 }, 0.02, { rotation = { 90, 0, 0 } }),
    }),
    S.part("Figures", S.paint(t.ink or c.ink, 0.3), figures(r, t.figures or "quarters", faceZ)),
  }
  S.append(children, hands(r, t.time or { 3, 0 }, faceZ, S.paint(t.ink or c.ink, 0.5)))
  return S.prop(t, "PlateClock", 0, children,
                t.tap and { S.tapBox({ 2 * r, 2 * r, 0.3 }, { 0, 0, -0.15 }, 1) },
                t.offset or 0.02)
end

-- A mantel clock for a shelf or a desk, standing on y = 0: width (default 1.6), time, case,
-- face, metal, palette.
function clocks.mantelClock(t)
  t = t or {}
  local c = t.palette or palettes.study
  local w = t.width or 1.6
  local r = w * 0.3
  local h = w * 1.05
  local faceY = h * 0.58
  local faceZ = -w * 0.3 - 0.02
  local children = {
    S.part("Case", S.wood(t.case or c.wood), {
      S.extrude(S.polygon(S.archPoints(w, h, w * 0.42), 0.08), w * 0.55, { 0, h / 2, 0 },
                S.bevel.furniture),
      S.box({ w + 0.2, 0.16, w * 0.65 }, { 0, 0.08, 0 }, 0.05),
    }),
    S.part("Face", S.paint(t.face or c.cream, 0.5), {
      S.cylinder(r, 0.04, { 0, faceY, faceZ + 0.02 }, 0.015, { rotation = { 90, 0, 0 } }),
    }),
    S.part("Bezel", S.metal(t.metal or c.brass), {
      S.torus(r + 0.02, 0.04, { 0, faceY, faceZ }, { rotation = { 90, 0, 0 } }),
    }),
  }
  local dial = S.node("Dial", { position = { 0, faceY, 0 }, children = S.append(
    { S.part("Figures", S.paint(t.ink or c.ink, 0.3), figures(r, "bars", faceZ)) },
    hands(r, t.time or { 4, 40 }, faceZ, S.paint(t.ink or c.ink, 0.5))) })
  children[#children + 1] = dial
  return S.prop(t, "MantelClock", w * 0.3, children)
end

return clocks
