-- The attic's things: a shell under the roof (bare boards, a gable wall on the left, a low eaves
-- wall on the right with the roof sloping up from it on its rafters), a round window, a low door
-- under the eaves, a slate on an easel, a steamer trunk, a sheeted mirror, a nailed crate and the
-- stored odds and ends of a house: a gramophone, a birdcage, a dressmaker's dummy, a rocking chair,
-- a pram, a workbench and clock cases waiting for their movements.
--
--   local attic = require "kit.props.attic"
--   attic.walls { openings = { { from = 0.4, to = 4.6, top = 8.2 } } }
--   attic.roundWindow { wall = "left", along = 2, height = 12, mark = "circle", digit = "5" }
--
-- Chalked or painted clues are `mark` (attic.marks: circle, triangle, star, square) beside a
-- `digit`. Every prop takes `palette` (default attic.palette) and stands as the kit's props do
-- (kit/shape.lua).
local S = require "kit.shape"
local palettes = require "kit.palettes"
local chests = require "kit.props.chests"

local attic = {}

attic.palette = S.with(palettes.attic, {
  beam = "#6E5440", beamDark = "#4F3B2C", plaster = "#8C9096", lath = "#9C8062",
  chalk = "#E9DDC3", slate = "#353B40", sheet = "#D9D1C1", straw = "#CFAE6C",
  leather = "#6B4632", canvas = "#B9A98C", glass = "#A9C2C6", paint = "#7E8B7A",
})

-- The roof: the eaves wall stands `knee` high, the slope rises from it at 60 degrees up to the
-- gable's top, `top` high.
attic.knee, attic.top = 11.5, 19.4
attic.slope = math.rad(60)
attic.run = (attic.top - attic.knee) / math.tan(attic.slope)

local function pal(t)
  return t.palette or attic.palette
end

-- The points of a circle, for rings cut out of a circle.
local function circlePoints(r, n)
  return S.circlePoints(r, n or 24)
end

-- ---- clues ----------------------------------------------------------------------------------

-- A closed outline of one of the clue shapes, `r` its half size, in the xy plane.
local function outline(kind, r)
  local points = {}
  local function ring(n, start, radii)
    for i = 0, n do
      local a = math.rad(start) + 2 * math.pi * i / n
      local k = radii and radii[i % #radii + 1] or 1
      points[#points + 1] = { r * k * math.cos(a), r * k * math.sin(a) }
    end
  end
  if kind == "circle" then
    ring(24, 90)
  elseif kind == "triangle" then
    ring(3, 90)
  elseif kind == "square" then
    ring(4, 45)
  elseif kind == "star" then
    ring(10, 90, { 1, 0.45 })
  else
    error("a clue's mark is circle, triangle, square or star, not " .. tostring(kind))
  end
  return points
end

-- Strokes drawing a shape, `size` across, centred on `at`, `radius` thick, facing -z.
function attic.mark(kind, size, at, radius)
  local r = size / 2
  if kind == "square" then r = r * 1.3 end
  if kind == "triangle" then r = r * 1.15 end
  local points = {}
  for i, p in ipairs(outline(kind, r)) do
    points[i] = { at[1] + p[1], at[2] + p[2], at[3] }
  end
  local shapes = { S.tube(points, radius, { smooth = kind == "circle" }) }
  if kind ~= "circle" then
    -- A dab at each corner, so that the strokes meet as chalk does.
    for i = 1, #points - 1 do
      shapes[#shapes + 1] = S.sphere(radius, points[i])
    end
  end
  return shapes
end

-- A shape and a digit side by side, `size` high, centred on `at`. The shape is drawn larger and
-- bolder than the digit and stands apart from it, so that a circle beside a 5 never reads as
-- "05".
function attic.clue(kind, digit, size, at, radius)
  local shapeAt = { at[1] - size * 0.72, at[2], at[3] }
  local shapes
  if kind == "circle" then
    -- A ring beside a digit is read as a nought; a solid disc is not.
    shapes = { S.cylinder(size * 0.5, radius * 2, shapeAt, 0, { rotation = { 90, 0, 0 } }) }
  else
    shapes = attic.mark(kind, size * 1.1, shapeAt, radius * 1.5)
  end
  return S.append(shapes, S.digits(digit, size, { at[1] + size * 0.6, at[2], at[3] }, radius))
end

-- ---- the shell ------------------------------------------------------------------------------

-- The floor: wide boards on joists, their ends staggered, on the plinth. color, seam, palette.
function attic.floor(t)
  t = t or {}
  local c = pal(t)
  local rand = S.random(t.seed or 3)
  local boards = { {}, {}, {} }
  local width, n = 1.15, 22
  for i = 0, n - 1 do
    local z = -12.6 + width * (i + 0.5)
    -- Each run in two lengths, the joint somewhere along it.
    local cut = rand(-6, 6)
    for _, r in ipairs({ { -12.6, cut }, { cut, 12.6 } }) do
      local list = boards[math.floor(rand() * 3) + 1]
      list[#list + 1] = S.box({ r[2] - r[1] - 0.06, 0.2, width - 0.07 },
                              { (r[1] + r[2]) / 2, -0.1, z }, 0.035,
                              { sharp = { "bottom" }, subdivide = 0.55 })
    end
  end
  local wood = t.color or c.floor
  return S.node(t.name or "Floor", { children = {
    S.part("Boards1", S.wood(wood), boards[1]),
    S.part("Boards2", S.wood(S.mix(wood, c.woodDark, 0.12)), boards[2]),
    S.part("Boards3", S.wood(S.mix(wood, c.cream, 0.1)), boards[3]),
    S.part("Seams", S.paint(t.seam or c.floorSeam, 0.2), {
      S.box({ 25.2, 0.8, 25.2 }, { 0, -0.6, 0 }, 0.08, { sharp = { "bottom" } }),
    }),
    require("kit.props.walls").plinth({ palette = c, top = -1 }),
  } })
end

-- Runs of the eaves wall along x, whole or over an opening.
local function kneeRuns(openings, h)
  local runs, u, half = {}, -12.6, 12.6
  table.sort(openings, function(a, b) return a.from < b.from end)
  for _, o in ipairs(openings) do
    if o.from > u then runs[#runs + 1] = { u, o.from, -1 } end
    runs[#runs + 1] = { o.from, o.to, o.top }
    u = o.to
  end
  if u < half then runs[#runs + 1] = { u, half, -1 } end
  local boxes = {}
  for _, r in ipairs(runs) do
    local mid, len = (r[1] + r[2]) / 2, r[2] - r[1]
    boxes[#boxes + 1] = S.box({ len, h - r[3], 0.6 }, { -mid, (h + r[3]) / 2, -12.3 }, 0.12,
                              { subdivide = 0.55, sharp = r[3] < 0 and { "bottom" } or {} })
  end
  return boxes
end

-- A half's walls under the roof: the gable on the left (x = 12), the eaves wall on the right
-- (z = -12) `attic.knee` high and the roof's slope over it, plastered inside. openings: doorways
-- through the eaves wall ({ from, to, top }, along it as a prop's `along` counts). color,
-- palette. Parts: "LeftWall", "RightWall", "Roof", "Skirting".
function attic.walls(t)
  t = t or {}
  local c = pal(t)
  local k, h, run = attic.knee, attic.top, attic.run
  local paint = S.paint(t.color or c.plaster, 0.15)
  local corner = 12 - run  -- along the gable, where the slope meets its top
  local left = {
    S.box({ 0.6, k + 1, 24.6 }, { 12.3, (k - 1) / 2, 0.3 }, 0.12,
          { subdivide = 0.55, sharp = { "bottom" } }),
    S.box({ 0.6, h - k, 12.6 + corner }, { 12.3, (h + k) / 2, (12.6 - corner) / 2 }, 0.12,
          { subdivide = 0.55 }),
    -- The triangle under the slope, by the corner.
    S.extrude(S.polygon({ { corner, k }, { 12, k }, { corner, h } }), 0.6, { 12.3, 0, 0 }, 0,
              { rotation = { 0, 90, 0 } }),
  }
  local openings = {}
  for i, o in ipairs(t.openings or {}) do
    openings[i] = { from = math.min(o.from, o.to), to = math.max(o.from, o.to), top = o.top }
  end
  local slopeLength = math.sqrt(run * run + (h - k) ^ 2) + 0.5
  local dz, dy = math.cos(attic.slope), math.sin(attic.slope)
  local thick = 0.4
  local mid = { 0, k + dy * slopeLength / 2 - 0.2, -12.3 + dz * slopeLength / 2 }
  local skirting = {}
  for _, r in ipairs(kneeRuns(S.with({}, openings), 1)) do
    if r.size[2] > 0.5 then
      skirting[#skirting + 1] = S.box({ r.size[1], 0.7, 0.24 }, { r.position[1], 0.35, -11.88 },
                                      S.bevel.trim, { sharp = { "back" } })
    end
  end
  skirting[#skirting + 1] = S.box({ 0.24, 0.7, 24 }, { 11.88, 0.35, 0 }, S.bevel.trim,
                                  { sharp = { "back" } })
  return S.node(t.name or "Walls", { children = {
    S.part("LeftWall", paint, left),
    S.part("RightWall", paint, kneeRuns(openings, k)),
    S.part("Roof", paint, {
      S.box({ 25.2, thick, slopeLength }, { mid[1], mid[2] + dz * thick / 2,
                                            mid[3] - dy * thick / 2 }, 0.1,
            { rotation = { 360 - 60, 0, 0 }, subdivide = 0.55 }),
    }),
    S.part("Skirting", S.wood(c.cap), skirting),
  } })
end

-- Points on the slope's inner face: `u` along x, `s` up the slope from the eaves, `out` into the
-- room from the plaster.
local function onSlope(u, s, out)
  local dz, dy = math.cos(attic.slope), math.sin(attic.slope)
  return { u, attic.knee + dy * s - dz * out, -12 + dz * s + dy * out }
end

-- The roof's timbers: rafters up the slope every `spacing` (default 3.4), a wall plate along the
-- eaves, a ridge beam along the slope's top, and on the gable a tie beam, posts and braces.
-- skip: x ranges where no rafter goes ({ { -8, -5 } } over a skylight). color, palette.
-- Parts: "Rafters", "Frame".
function attic.rafters(t)
  t = t or {}
  local c = pal(t)
  local k, h, run = attic.knee, attic.top, attic.run
  local length = math.sqrt(run * run + (h - k) ^ 2)
  local beams, frame = {}, {}
  local spacing = t.spacing or 3.4
  local function skipped(x)
    for _, r in ipairs(t.skip or {}) do
      if x > r[1] and x < r[2] then return true end
    end
    return false
  end
  for x = -12 + spacing / 2, 11.6, spacing do
    if not skipped(x) then
      local a, b = onSlope(x, -0.2, 0.3), onSlope(x, length + 0.9, 0.3)
      beams[#beams + 1] = S.tube({ a, b }, 0.28, { sides = 4, ends = "flat" })
    end
  end
  -- The end rafter against the gable, and the plate and ridge along x.
  beams[#beams + 1] = S.tube({ onSlope(11.7, -0.2, 0.3), onSlope(11.7, length + 0.9, 0.3) }, 0.3,
                             { sides = 4 })
  local plate, ridge = onSlope(0, 0.2, 0.55), onSlope(0, length, 0.45)
  beams[#beams + 1] = S.box({ 24.4, 0.75, 0.75 }, { 0, plate[2], plate[3] }, S.bevel.trim)
  beams[#beams + 1] = S.box({ 24.4, 0.8, 0.8 }, { 0, ridge[2] + 0.3, ridge[3] + 0.2 },
                            S.bevel.trim)
  -- The gable's frame: a tie beam under its top, posts down to the floor and a brace or two.
  local along = function(a) return -a end
  local cornerAlong = 12 - run
  frame[#frame + 1] = S.box({ 0.5, 0.8, 12.6 + cornerAlong }, { 11.75, h - 0.4,
                                                                along((cornerAlong - 12.6) / 2) },
                            S.bevel.trim)
  for _, a in ipairs(t.posts or { -11.6, cornerAlong }) do
    frame[#frame + 1] = S.box({ 0.45, h - 0.8, 0.6 }, { 11.78, (h - 0.8) / 2, along(a) },
                              S.bevel.trim)
  end
  for _, b in ipairs(t.braces or {}) do
    frame[#frame + 1] = S.tube({ { 11.72, b[2], along(b[1]) }, { 11.72, b[4], along(b[3]) } },
                               0.22, { sides = 4 })
  end
  return S.node(t.name or "Rafters", { children = {
    S.part("Rafters", S.wood(t.color or c.beam), beams),
    S.part("Frame", S.wood(t.color or c.beam), frame),
  } })
end

-- ---- the back half ----------------------------------------------------------------------------

-- A round window deep in the gable: four panes about a brass hub where the glazing bars cross,
-- the clue scratched on the hub, a deep reveal, the sky and the town's roofs beyond, and its
-- light on the boards. radius (default 2.6), mark, digit, patch ({ near, far, shift }), palette.
-- Parts: "Reveal", "Frame", "Bars", "Hub" (with "Clue"), "View", "Patch", "Light".
function attic.roundWindow(t)
  t = t or {}
  local c = pal(t)
  local r = t.radius or 2.6
  local trim = S.paint(c.trim, 0.3)
  local glassR = r - 0.35
  local hubR = 0.62
  local bars = {
    S.box({ 2 * glassR, 0.2, 0.14 }, { 0, 0, -0.12 }, 0.05),
    S.box({ 0.2, 2 * glassR, 0.14 }, { 0, 0, -0.12 }, 0.05),
  }
  local view = {
    S.part("Sky", { color = c.sky, unlit = true }, {
      S.cylinder(glassR, 0.02, { 0, 0, -0.02 }, 0, { rotation = { 90, 0, 0 } }) }),
    S.part("Roofs", { color = S.mix(c.skyLow, c.ink, 0.35), unlit = true }, {
      S.extrude(S.polygon({ { -glassR, -glassR }, { glassR, -glassR }, { glassR, -0.9 },
                            { 1.4, -0.9 }, { 1.4, -0.2 }, { 0.9, 0.4 }, { 0.4, -0.2 },
                            { 0.4, -1.1 }, { -0.8, -1.1 }, { -1.3, -0.5 }, { -1.8, -1.1 },
                            { -glassR, -1.1 } }), 0.02, { 0, 0, -0.045 }, 0),
    }),
  }
  local patch = t.patch or {}
  local height = t.height or 12
  -- The light on the boards: four quarter discs thrown long into the room.
  local near, far, shift = patch.near or 6, patch.far or 14, patch.shift or -2
  local quarters = {}
  for q = 0, 3 do
    local pts = { { 0.15 * (q % 2 == 0 and 1 or -1), 0.15 * (q < 2 and 1 or -1) } }
    for i = 0, 8 do
      local a = math.rad(q * 90 + i * 90 / 8)
      pts[#pts + 1] = { (glassR - 0.1) * math.cos(a), (glassR - 0.1) * math.sin(a) }
    end
    local floor = {}
    for j, p in ipairs(pts) do
      local f = (p[2] + glassR) / (2 * glassR)
      floor[j] = { p[1] * 1.1 + shift * f, -(near + (far - near) * f) }
    end
    quarters[#quarters + 1] = S.extrude(S.polygon(floor, 0.1), 0.01, { 0, 0.03 - height, 0 }, 0,
                                        { rotation = { 90, 0, 0 } })
  end
  local clue = attic.clue(t.mark or "circle", t.digit or "5", 0.46, { 0, 0, -0.31 }, 0.035)
  return S.prop(t, "RoundWindow", 0, {
    S.part("Reveal", S.paint(S.mix(c.plaster, c.cream, 0.3), 0.2), {
      S.extrude(S.ring(S.archPoints(2 * r + 1.2, 2 * r + 1.2, r + 0.6),
                       S.archPoints(2 * r, 2 * r, r), 0.05), 0.08, { 0, 0, -0.04 }, 0.03),
      -- The deep splay of the wall round the glass.
      S.extrude(S.ring(S.archPoints(2 * r + 0.2, 2 * r + 0.2, r + 0.1),
                       S.archPoints(2 * glassR, 2 * glassR, glassR)), 0.66, { 0, 0, -0.35 }, 0),
    }),
    S.part("Frame", trim, {
      S.torus(r, 0.3, { 0, 0, -0.68 }, { rotation = { 90, 0, 0 } }),
      S.torus(glassR, 0.1, { 0, 0, -0.14 }, { rotation = { 90, 0, 0 } }),
    }),
    S.part("Bars", trim, bars),
    S.part("Hub", S.metal(c.brass, 0.55), {
      S.cylinder(hubR, 0.16, { 0, 0, -0.22 }, 0.05, { rotation = { 90, 0, 0 } }),
    }, { children = {
      S.part("Clue", S.paint(c.ink, 0.3), clue),
    } }),
    S.node("View", { children = view }),
    S.part("Patch", S.light({ 0.09, 0.1, 0.11 }), quarters),
    { name = "Light", position = { 0, 0, -3 },
      components = { { type = "Light", kind = 1, color = { 0.78, 0.86, 1 }, intensity = 16,
                       range = 16 } } },
  }, nil, t.offset or 0)
end

-- A patch where the plaster has come away, the lath strips showing in it: size ({ width,
-- height }, default 2 by 1.4), palette. Parts: "Edge", "Lath".
function attic.lathPatch(t)
  t = t or {}
  local c = pal(t)
  local size = t.size or { 2, 1.4 }
  local w, h = size[1], size[2]
  local rand = S.random(t.seed or math.floor(w * 10 + h))
  local edge = {}
  for i = 0, 9 do
    local a = 2 * math.pi * i / 10
    local k = rand(0.8, 1.05)
    edge[#edge + 1] = { w / 2 * k * math.cos(a), h / 2 * k * math.sin(a) }
  end
  local lath = {}
  for y = -h / 2 + 0.2, h / 2 - 0.15, 0.22 do
    local span = w * math.sqrt(math.max(0, 1 - (2 * y / h) ^ 2)) * 0.85
    if span > 0.3 then
      lath[#lath + 1] = S.box({ span, 0.13, 0.04 }, { rand(-0.05, 0.05), y, -0.04 }, 0.015)
    end
  end
  return S.prop(t, "LathPatch", 0, {
    S.part("Edge", S.paint(S.mix(c.plaster, c.ink, 0.45), 0.2), {
      S.extrude(S.polygon(edge, 0.1), 0.02, { 0, 0, -0.01 }, 0) }),
    S.part("Lath", S.wood(c.lath), lath),
  }, nil, 0)
end

-- The low door under the eaves: vertical planks on ledges, iron strap hinges and a ring pull,
-- a bolt across at the handle side, in a plain frame. size ({ width, height }, default 4.2 by 8.2),
-- palette. Parts: "Frame", "Leaf" (its origin on the hinge line at the left; +y turns it into the
-- room) with "Planks", "Straps", "Ring" and "Bolt" (slides along its local +x to open).
function attic.eavesDoor(t)
  t = t or {}
  local c = pal(t)
  local size = t.size or { 4.2, 8.2 }
  local w, h = size[1], size[2]
  local planks, ledges, straps = {}, {}, {}
  local n = 5
  for i = 0, n - 1 do
    planks[#planks + 1] = S.box({ w / n - 0.05, h - 0.1, 0.28 }, { w / n * (i + 0.5), h / 2, 0 },
                                0.05)
  end
  for _, y in ipairs({ 1.2, h - 1.3 }) do
    ledges[#ledges + 1] = S.box({ w - 0.3, 0.5, 0.14 }, { w / 2, y, -0.18 }, 0.04)
    straps[#straps + 1] = S.box({ w * 0.82, 0.3, 0.05 }, { w * 0.41, y, -0.27 }, 0.02)
    straps[#straps + 1] = S.cylinder(0.2, 0.05, { w * 0.82, y, -0.27 }, 0.02,
                                     { rotation = { 90, 0, 0 } })
    for _, x in ipairs({ 0.3, w * 0.3, w * 0.6 }) do
      straps[#straps + 1] = S.sphere(0.07, { x, y, -0.31 })
    end
  end
  local frame = S.wood(c.beamDark)
  return S.prop(t, "EavesDoor", 0, {
    S.part("Frame", frame, {
      S.box({ 0.4, h + 0.4, 0.6 }, { -w / 2 - 0.2, (h + 0.4) / 2, -0.05 }, S.bevel.trim),
      S.box({ 0.4, h + 0.4, 0.6 }, { w / 2 + 0.2, (h + 0.4) / 2, -0.05 }, S.bevel.trim),
      S.box({ w + 1.2, 0.55, 0.7 }, { 0, h + 0.25, -0.05 }, S.bevel.trim),
    }),
    { name = "Leaf", position = { -w / 2, 0, 0.1 }, children = {
      S.part("Planks", S.wood(c.wood), S.append(planks, ledges)),
      S.part("Straps", S.metal(c.iron, 0.45), straps),
      S.part("Ring", S.metal(c.iron, 0.5), {
        S.cylinder(0.16, 0.1, { w - 0.7, h * 0.5, -0.2 }, 0.03, { rotation = { 90, 0, 0 } }),
        S.torus(0.32, 0.06, { w - 0.7, h * 0.5 - 0.32, -0.28 }),
      }),
      S.part("Staple", S.metal(c.iron, 0.45), {
        S.box({ 0.5, 0.6, 0.12 }, { w - 0.55, h * 0.62, -0.2 }, 0.03),
      }),
      S.part("Bolt", S.metal(c.iron, 0.55), {
        S.cylinder(0.1, 1.5, { w - 0.4, h * 0.62, -0.3 }, 0.03, { rotation = { 0, 0, 90 } }),
        S.sphere(0.16, { w - 1.1, h * 0.62, -0.3 }),
      }),
    } },
  }, nil, 0)
end

-- A rail of pegs with a saw, the crowbar's empty peg, a coil of rope and a lantern. width
-- (default 5.6), palette. Parts: "Rail", "Saw", "Rope", "Lantern" (with its "Glass").
function attic.toolRail(t)
  t = t or {}
  local c = pal(t)
  local w = t.width or 5.6
  local pegs = { S.box({ w, 0.5, 0.3 }, { 0, 0, -0.15 }, S.bevel.furniture) }
  for _, x in ipairs({ -w * 0.4, -w * 0.1, w * 0.2, w * 0.43 }) do
    pegs[#pegs + 1] = S.cylinder(0.09, 0.6, { x, 0, -0.5 }, 0.03, { rotation = { 90, 0, 0 } })
  end
  local sx = -w * 0.4
  return S.prop(t, "ToolRail", 0, {
    S.part("Rail", S.wood(c.beamDark), pegs),
    S.part("Saw", S.metal("#9AA0A4", 0.6), {
      S.extrude(S.polygon({ { -0.35, -0.5 }, { 0.45, -0.5 }, { 0.2, -3.4 }, { -0.35, -3.4 } },
                          0.05), 0.04, { sx, 0, -0.45 }, 0),
    }, { children = { S.part("Handle", S.wood(c.accent), {
      S.extrude(S.ring(S.rectPoints(0.9, 1.0), S.rectPoints(0.42, 0.45), 0.15), 0.18,
                { sx + 0.05, -0.35, -0.45 }, 0.05),
    }) } }),
    S.part("Rope", S.cloth(c.straw), {
      S.torus(0.75, 0.17, { w * 0.2, -0.9, -0.5 }, { rotation = { 90, 0, 0 } }),
      S.torus(0.7, 0.17, { w * 0.2 + 0.05, -1.0, -0.62 }, { rotation = { 86, 0, 8 } }),
      S.torus(0.68, 0.17, { w * 0.2 - 0.04, -0.95, -0.38 }, { rotation = { 94, 0, -6 } }),
      S.tube({ { w * 0.2 + 0.2, -1.7, -0.6 }, { w * 0.2 + 0.3, -2.4, -0.55 },
               { w * 0.2 + 0.1, -2.9, -0.5 } }, 0.14, { smooth = true }),
    }),
    { name = "Lantern", position = { w * 0.43, -0.3, -0.6 }, children = {
      S.part("Cage", S.metal(c.iron, 0.5), {
        S.torus(0.16, 0.04, { 0, 0, 0 }, { rotation = { 90, 0, 0 } }),
        S.cylinder(0.5, 0.15, { 0, -0.4, 0 }, 0.04),
        S.cylinder(0.55, 0.2, { 0, -1.9, 0 }, 0.05),
        S.tube({ { -0.45, -0.45, 0 }, { -0.45, -1.8, 0 } }, 0.04),
        S.tube({ { 0.45, -0.45, 0 }, { 0.45, -1.8, 0 } }, 0.04),
        S.tube({ { 0, -0.45, -0.45 }, { 0, -1.8, -0.45 } }, 0.04),
      }),
      S.part("Glass", { color = "#E9DCB8", smoothness = 0.8, emission = { 0.25, 0.18, 0.08 } }, {
        S.cylinder(0.4, 1.3, { 0, -1.15, 0 }, 0.1),
      }),
    } },
  }, nil, 0)
end

-- The crowbar: an iron bar, hooked at one end and split at the other, with a red painted grip.
-- length (default 3.2), palette. It hangs on a peg from its hook, the bar pointing down.
-- Parts: "Bar", "Grip".
function attic.crowbar(t)
  t = t or {}
  local c = pal(t)
  local l = t.length or 3.2
  return S.prop(t, "Crowbar", 0, {
    S.part("Bar", S.metal("#3C3F44", 0.55), {
      S.tube({ { 0.25, -0.05, 0 }, { 0.32, 0.3, 0 }, { 0.05, 0.5, 0 }, { -0.22, 0.3, 0 },
               { -0.2, 0, 0 }, { -0.2, -l + 0.4, 0 } }, 0.09, { smooth = true }),
      S.tube({ { -0.2, -l + 0.4, 0 }, { -0.12, -l + 0.1, 0 }, { 0.05, -l, 0 } }, 0.08,
             { smooth = true }),
    }),
    S.part("Grip", S.paint(c.accent == nil and "#A23A30" or "#A8392E", 0.4), {
      S.cylinder(0.14, 1.1, { -0.2, -1.3, 0 }, 0.05),
    }),
  }, nil, 0)
end

-- Picture frames stacked face to the wall, their backs of brown board and stretchers showing.
-- count (default 4), palette.
function attic.frames(t)
  t = t or {}
  local c = pal(t)
  local backs, rims = {}, {}
  local sizes = { { 3.4, 4.2 }, { 3, 3.4 }, { 2.4, 2.9 }, { 1.9, 2.3 } }
  for i = 1, t.count or 4 do
    local s = sizes[i]
    local z = -0.3 - (i - 1) * 0.35
    local lean = 12
    local node = { rotation = { -lean, 0, 0 } }
    local y = s[2] / 2 * math.cos(math.rad(lean))
    local x = (i % 2 == 0 and 0.4 or -0.3)
    backs[#backs + 1] = S.box({ s[1] - 0.25, s[2] - 0.25, 0.06 }, { x, y, z }, 0.02, node)
    rims[#rims + 1] = S.extrude(S.ring(S.rectPoints(s[1], s[2]),
                                       S.rectPoints(s[1] - 0.4, s[2] - 0.4), 0.04), 0.2,
                                { x, y, z + 0.08 }, 0.05, node)
    rims[#rims + 1] = S.box({ 0.16, s[2] - 0.4, 0.08 }, { x, y, z - 0.02 }, 0.02, node)
  end
  return S.prop(t, "Frames", 0.2, {
    S.part("Backs", S.paint("#8E6E4E", 0.2), backs),
    S.part("Rims", S.wood(c.accent2), rims),
  })
end

-- A gramophone on a low cupboard: the case with its turntable and a record, the tone arm and
-- the brass horn flaring up and out. palette. Parts: "Stand", "Case", "Record" (turns about its
-- local y), "Horn".
function attic.gramophone(t)
  t = t or {}
  local c = pal(t)
  local top = 2.8
  local horn = {}
  local profile = {}
  for i = 0, 10 do
    local f = i / 10
    profile[#profile + 1] = { 0.12 + 1.35 * f ^ 2.6, f * 3 }
  end
  for i = #profile, 1, -1 do
    profile[#profile + 1] = { profile[i][1] - 0.05, profile[i][2] }
  end
  horn[1] = S.lathe(profile, { 0.6, top + 1.3, 0.2 }, 0,
                    { rotation = { -35, 0, 0 }, loop = true })
  return S.prop(t, "Gramophone", 1.1, {
    S.part("Stand", S.wood(c.woodDark), {
      S.box({ 2.6, top - 0.2, 2.2 }, { 0, (top - 0.2) / 2, 0 }, S.bevel.furniture),
      S.panel({ 2.2, top - 0.8, 0.08 }, { 0, (top - 0.2) / 2, -1.12 },
              { columns = 1, rows = 1, margin = 0.2, relief = 0.04, moulding = 0.05 }),
    }),
    S.part("Case", S.wood(c.wood), {
      S.box({ 2.2, 0.9, 2.0 }, { 0, top + 0.25, 0 }, S.bevel.furniture),
      S.cylinder(0.08, 0.8, { 1.15, top + 0.3, -0.3 }, 0.02, { rotation = { 0, 0, 90 } }),
    }),
    { name = "Record", position = { 0, top + 0.72, 0 }, children = {
      S.part("Disc", S.paint("#1E1C1E", 0.7), { S.cylinder(0.85, 0.05, { 0, 0, 0 }, 0.01) }),
      S.part("Label", S.paint(c.accent, 0.3), { S.cylinder(0.28, 0.06, { 0.05, 0, 0 }, 0.01) }),
    } },
    S.part("Horn", S.metal(c.brass, 0.7), S.append(horn, {
      S.tube({ { 0.5, top + 0.85, 0.5 }, { 0.6, top + 1.3, 0.2 } }, 0.12),
      S.tube({ { 0.5, top + 0.9, 0.5 }, { 0.2, top + 0.9, 0.1 }, { -0.2, top + 0.8, -0.2 } },
             0.05),
    })),
  })
end

-- An easel of three legs with a slate on its ledge, chalked with `marks`: a list of
-- { kind, x, y, size, turn } in the slate's face (its middle at 0, 0). size ({ width, height } of
-- the slate, default 4.4 by 3.2), height (the slate's middle, default 6), palette. Parts:
-- "Easel", "Slate" (its frame) with "Face" and "Chalk".
function attic.easel(t)
  t = t or {}
  local c = pal(t)
  local size = t.size or { 4.4, 3.2 }
  local w, h = size[1], size[2]
  local y = t.height or 6
  local top = y + h / 2 + 1
  local chalk = {}
  for _, m in ipairs(t.marks or {}) do
    local shapes = attic.mark(m[1], m[4] or 0.5, { 0, 0, 0 }, 0.035)
    for _, s in ipairs(shapes) do
      -- Turned and moved into place: each mark's points are its own.
      local a = math.rad(m[5] or 0)
      local function place(p)
        return { m[2] + p[1] * math.cos(a) - p[2] * math.sin(a),
                 m[3] + p[1] * math.sin(a) + p[2] * math.cos(a), -0.1 }
      end
      if s.kind == "tube" then
        for i, p in ipairs(s.points) do s.points[i] = place(p) end
      else
        s.position = place(s.position)
      end
      chalk[#chalk + 1] = s
    end
  end
  local legs = {
    S.tube({ { -1.7, 0, -0.6 }, { -0.25, top, 0 } }, 0.13, { sides = 6 }),
    S.tube({ { 1.7, 0, -0.6 }, { 0.25, top, 0 } }, 0.13, { sides = 6 }),
    S.tube({ { 0, 0, 2.2 }, { 0, top - 0.3, 0.2 } }, 0.12, { sides = 6 }),
    S.box({ w + 0.4, 0.22, 0.7 }, { 0, y - h / 2 - 0.2, -0.35 }, 0.05),
    S.box({ 1.2, 0.3, 0.3 }, { 0, top - 0.4, -0.1 }, 0.05),
  }
  return S.prop(t, "Easel", 0.6, {
    S.part("Easel", S.wood(c.wood), legs),
    S.part("Slate", S.wood(c.accent2), {
      S.extrude(S.ring(S.rectPoints(w, h), S.rectPoints(w - 0.4, h - 0.4), 0.04), 0.22,
                { 0, y, -0.45 }, 0.05),
    }, { children = {
      S.part("Face", S.paint(c.slate, 0.2), {
        S.box({ w - 0.3, h - 0.3, 0.1 }, { 0, y, -0.4 }, 0.02) }),
      S.part("Chalk", S.paint(c.chalk, 0.1), chalk, { position = { 0, y, -0.4 } }),
      S.part("Stub", S.paint(c.chalk, 0.1), {
        S.cylinder(0.07, 0.5, { 1.2, y - h / 2 - 0.02, -0.5 }, 0.03, { rotation = { 0, 0, 90 } }),
      }),
    } }),
  })
end

-- A steamer trunk: a chest with two leather straps buckled round it, and inside its lid a
-- luggage label with the clue; old clothes and a toy inside. size, mark, digit, palette.
-- Parts as kit.props.chests, and "Straps" (they fall away) on the root, "Label" in the lid,
-- "Clothes" inside.
function attic.steamerTrunk(t)
  t = t or {}
  local c = pal(t)
  local size = t.size or { 4.4, 2.2, 2.6 }
  local w, h, d = size[1], size[2], size[3]
  local trunk = chests.chest { palette = c, size = size, color = c.accent, metal = c.brass,
                               rise = 0.6, name = t.name or "Trunk", position = t.position,
                               turn = t.turn, wall = t.wall, along = t.along, offset = t.offset }
  local lid
  for _, child in ipairs(trunk.children) do
    if child.name == "Lid" then lid = child end
  end
  local label = S.node("Label", { position = { 0, -0.03, -d / 2 }, rotation = { 270, 0, 0 },
                                  children = {
    S.part("Card", S.paint(c.paper, 0.2), {
      S.box({ 2.2, 1.25, 0.04 }, { 0, 0, 0 }, 0.03),
    }),
    S.part("Clue", S.paint(c.ink, 0.3), attic.clue(t.mark or "star", t.digit or "9", 0.8,
                                                  { 0, 0, -0.04 }, 0.05)),
  } })
  lid.children[#lid.children + 1] = label
  -- The trunk's own object takes the taps, and once open the label's spot: the lid takes none.
  for i = #lid.components, 1, -1 do
    if lid.components[i].type == "BoxCollider" then table.remove(lid.components, i) end
  end
  local y0 = 0.22
  local straps = {}
  for _, x in ipairs({ -w / 4, w / 4 }) do
    straps[#straps + 1] = S.box({ 0.36, h + 0.75, 0.06 }, { x, y0 + (h + 0.75) / 2, -d / 2 - 0.06 },
                                0.02)
    straps[#straps + 1] = S.box({ 0.36, 0.06, d * 0.6 }, { x, y0 + h + 0.7, -d / 2 + d * 0.3 },
                                0.02)
  end
  trunk.children[#trunk.children + 1] = S.part("Straps", S.cloth(c.leather), straps, {
    children = { S.part("Buckles", S.metal(c.brass), {
      S.extrude(S.ring(S.rectPoints(0.5, 0.45), S.rectPoints(0.3, 0.25), 0.03), 0.06,
                { -w / 4, y0 + h - 0.3, -d / 2 - 0.1 }, 0.02),
      S.extrude(S.ring(S.rectPoints(0.5, 0.45), S.rectPoints(0.3, 0.25), 0.03), 0.06,
                { w / 4, y0 + h - 0.3, -d / 2 - 0.1 }, 0.02),
    }) } })
  trunk.children[#trunk.children + 1] = {
    name = "Clothes", position = { 0, y0 + h - 0.5, 0 }, children = {
      S.part("Cloth", S.cloth(c.sheet), {
        S.ellipsoid({ 1.3, 0.35, 0.9 }, { -0.7, 0, 0 }),
        S.ellipsoid({ 1.0, 0.3, 0.8 }, { 0.9, 0.05, 0.1 }),
      }),
      S.part("Scarf", S.cloth(c.accent2), { S.ellipsoid({ 0.9, 0.25, 0.5 }, { 0.2, 0.25, -0.3 }) }),
      S.part("Toy", S.paint(c.paint, 0.4), {
        S.sphere(0.35, { 1.3, 0.45, -0.2 }), S.sphere(0.22, { 1.3, 0.85, -0.2 }),
      }),
    } }
  return trunk
end

-- A birdcage on a tall turned stand: wires in a dome round a floor tray, rings, and its little
-- door standing open. radius (default 1.2), height (of the wires, default 2.4), stand (its
-- height, default 5.2), palette. Tock perches on the top ring, `birdcage.top` over the floor for
-- the default sizes. Parts: "Stand", "Cage" with "Wires", "Tray" and "Door" (swings about its
-- local y).
function attic.birdcage(t)
  t = t or {}
  local c = pal(t)
  local r, h, stand = t.radius or 1.2, t.height or 2.4, t.stand or 5.2
  local wires = {}
  local n = 14
  for i = 0, n - 1 do
    local a = 2 * math.pi * i / n
    local x, z = math.cos(a), math.sin(a)
    if not (i == 10 or i == 11) then
      wires[#wires + 1] = S.tube({ { r * x, 0.3, r * z }, { r * x, h * 0.7, r * z },
                                   { r * 0.6 * x, h * 0.95, r * 0.6 * z }, { 0, h, 0 } }, 0.03,
                                 { smooth = true })
    else
      wires[#wires + 1] = S.tube({ { r * x, h * 0.55, r * z }, { r * x, h * 0.7, r * z },
                                   { r * 0.6 * x, h * 0.95, r * 0.6 * z }, { 0, h, 0 } }, 0.03,
                                 { smooth = true })
    end
  end
  for _, y in ipairs({ 0.3, h * 0.35, h * 0.7 }) do
    wires[#wires + 1] = S.torus(r, 0.04, { 0, y, 0 })
  end
  wires[#wires + 1] = S.torus(0.3, 0.06, { 0, h + 0.3, 0 }, { rotation = { 90, 0, 0 } })
  wires[#wires + 1] = S.tube({ { -r * 0.9, 0.9, 0 }, { r * 0.9, 0.9, 0 } }, 0.05)
  local metal = S.metal(c.brass, 0.6)
  local a = 2 * math.pi * 10.5 / n
  return S.prop(t, "Birdcage", 1.3, {
    S.part("Stand", S.wood(c.woodDark), {
      S.lathe({ { 0, 0 }, { 0.25, 0 }, { 0.14, 0.5 }, { 0.09, stand - 0.4 }, { 0.2, stand - 0.1 },
                { 0.3, stand }, { 0, stand } }, { 0, 0, 0 }, 0.03),
      S.tube({ { 0, 0.5, 0 }, { 1.1, 0.06, 0 } }, 0.08),
      S.tube({ { 0, 0.5, 0 }, { -0.55, 0.06, 0.95 } }, 0.08),
      S.tube({ { 0, 0.5, 0 }, { -0.55, 0.06, -0.95 } }, 0.08),
    }),
    { name = "Cage", position = { 0, stand, 0 }, children = {
      S.part("Wires", metal, wires),
      S.part("Tray", S.wood(c.woodDark), {
        S.cylinder(r + 0.15, 0.3, { 0, 0.15, 0 }, 0.06),
        S.cylinder(r * 0.3, 0.2, { 0, -0.05, 0 }, 0.04),
      }),
      S.part("Door", metal, {
        S.extrude(S.ring(S.rectPoints(0.75, 1.0), S.rectPoints(0.65, 0.9)), 0.03, { 0.37, 0, 0 }),
        S.box({ 0.03, 0.9, 0.02 }, { 0.2, 0, 0 }, 0), S.box({ 0.03, 0.9, 0.02 }, { 0.5, 0, 0 }, 0),
      }, { position = { r * math.cos(a) - 0.1, 0.85, r * math.sin(a) },
           rotation = { 0, 200, 0 } }),
    } },
  })
end

-- A rug rolled up and lying along the wall, tied with string, its spiral showing at the ends.
-- length (default 5.5), radius (default 0.7), palette. Parts: "Roll", "Ends", "Ties".
function attic.rolledRug(t)
  t = t or {}
  local c = pal(t)
  local l, r = t.length or 5.5, t.radius or 0.7
  local ends = {}
  for _, x in ipairs({ -l / 2, l / 2 }) do
    for i = 1, 3 do
      ends[#ends + 1] = S.torus(r * i / 3.4, 0.07, { x, r, 0 }, { rotation = { 0, 0, 90 } })
    end
  end
  return S.prop(t, "RolledRug", r, {
    S.part("Roll", S.cloth(c.rugOuter), {
      S.cylinder(r, l, { 0, r, 0 }, 0.12, { rotation = { 0, 0, 90 } }) }),
    S.part("Ends", S.cloth(c.rugInner), ends),
    S.part("Ties", S.cloth(c.straw), {
      S.torus(r + 0.02, 0.05, { -l * 0.3, r, 0 }, { rotation = { 0, 0, 90 } }),
      S.torus(r + 0.02, 0.05, { l * 0.3, r, 0 }, { rotation = { 0, 0, 90 } }),
    }),
  })
end

-- A hat stand with a straw summer hat on its top and a scarf on a hook. height (default 7.4),
-- palette. Parts: "Stand", "Hat".
function attic.hatStand(t)
  t = t or {}
  local c = pal(t)
  local h = t.height or 7.4
  local hooks = {}
  for i = 0, 3 do
    local a = math.rad(i * 90 + 45)
    local x, z = math.cos(a), math.sin(a)
    hooks[#hooks + 1] = S.tube({ { 0, h - 0.9, 0 }, { 0.6 * x, h - 0.7, 0.6 * z },
                                 { 0.75 * math.cos(a), h - 0.4, 0.75 * math.sin(a) } }, 0.06,
                               { smooth = true })
  end
  return S.prop(t, "HatStand", 0, {
    S.part("Stand", S.wood(c.woodDark), S.append({
      S.lathe({ { 0, 0 }, { 0.9, 0 }, { 0.9, 0.2 }, { 0.2, 0.5 }, { 0.12, 0.6 }, { 0.1, h },
                { 0.2, h + 0.1 }, { 0, h + 0.25 } }, { 0, 0, 0 }, 0.04),
    }, hooks)),
    { name = "Hat", position = { 0, h + 0.1, 0 }, rotation = { 8, 0, -6 }, children = {
      S.part("Straw", S.cloth(c.straw), {
        S.cylinder(1.2, 0.08, { 0, 0, 0 }, 0.04),
        S.lathe({ { 0, 0 }, { 0.6, 0 }, { 0.56, 0.5 }, { 0.4, 0.62 }, { 0, 0.64 } }, { 0, 0, 0 },
                0.1),
      }),
      S.part("Ribbon", S.cloth(c.accent), { S.cylinder(0.61, 0.16, { 0, 0.12, 0 }, 0.03) }),
    } },
  })
end

-- A bare bulb on a twisted flex from the ridge: length (of the flex, default 4.5), palette.
-- The root is the flex's top; parts: "Lamp" (swings about its local z) with "Flex", "Socket",
-- "Bulb" and "Light".
function attic.hangingBulb(t)
  t = t or {}
  local l = t.length or 4.5
  return S.prop(t, "HangingBulb", 0, {
    { name = "Lamp", children = {
      S.part("Flex", S.paint("#3A3430", 0.3), { S.tube({ { 0, 0, 0 }, { 0, -l, 0 } }, 0.05) }),
      S.part("Socket", S.metal("#B08A56", 0.6), {
        S.cylinder(0.2, 0.5, { 0, -l - 0.2, 0 }, 0.04) }),
      S.part("Bulb", { color = "#FFF2D6", unlit = true, emission = { 3.2, 2.2, 1.1 } }, {
        S.lathe({ { 0, 0 }, { 0.3, 0.1 }, { 0.4, 0.45 }, { 0.15, 0.7 }, { 0, 0.72 } },
                { 0, -l - 1.15, 0 }, 0) }),
      { name = "Light", position = { 0, -l - 0.9, 0 },
        components = { { type = "Light", kind = 1, color = { 1, 0.6, 0.3 },
                         intensity = t.intensity or 34, range = 18 } } },
    } },
  })
end

-- ---- the front half ---------------------------------------------------------------------------

-- A cheval mirror frame with no glass: two posts on splayed feet, the empty oval frame between
-- them, and a foot board low across, chalked with the clue. mark, digit, palette. Parts:
-- "Stand", "Frame", "FootBoard" with "Clue".
function attic.chevalMirror(t)
  t = t or {}
  local c = pal(t)
  local w, h = 3.4, 7.6
  local stand = {}
  for _, x in ipairs({ -w / 2, w / 2 }) do
    stand[#stand + 1] = S.box({ 0.3, h - 0.4, 0.3 }, { x, (h - 0.4) / 2 + 0.2, 0 }, 0.06)
    stand[#stand + 1] = S.box({ 0.3, 0.3, 2 }, { x, 0.15, 0 }, 0.06)
    stand[#stand + 1] = S.sphere(0.22, { x, h - 0.15, 0 })
  end
  return S.prop(t, "Mirror", 1, {
    S.part("Stand", S.wood(c.wood), stand),
    S.part("Frame", S.wood(c.accent2), {
      S.extrude(S.ring(S.archPoints(w - 0.5, 5, (w - 0.5) / 2), S.archPoints(w - 1.1, 4.4,
                                                                               (w - 1.1) / 2),
                       0.05), 0.2, { 0, 4.5, 0 }, 0.05),
    }),
    S.part("Backing", S.paint(S.mix(c.woodDark, c.ink, 0.3), 0.2), {
      S.box({ w - 1.2, 3.2, 0.05 }, { 0, 4.1, 0.08 }, 0.01),
    }),
    S.part("FootBoard", S.wood(S.mix(c.wood, c.cream, 0.15)), {
      S.box({ w, 1.3, 0.16 }, { 0, 1.05, -0.1 }, 0.05) }, { children = {
      S.part("Clue", S.paint(c.chalk, 0.1), attic.clue(t.mark or "triangle", t.digit or "2", 0.85,
                                                      { 0, 1.05, -0.2 }, 0.05)),
    } }),
  })
end

-- A dust sheet over a tall thing, falling in folds to a hem trimmed in red, and the heap it
-- makes once pulled off. size ({ width, height }, default 4 by 8.2), palette. Parts: "Sheet"
-- (with "Trim"), "Heap" (hidden).
function attic.dustSheet(t)
  t = t or {}
  local c = pal(t)
  local size = t.size or { 4, 8.2 }
  local w, h = size[1], size[2]
  local folds = {}
  for i = 0, 5 do
    local x = -w / 2 + 0.3 + (w - 0.6) * i / 5
    folds[#folds + 1] = S.capsule(0.32, h - 1.2, { x, (h - 1.2) / 2 + 0.2, -0.9 - 0.12 * (i % 2) },
                                  { rotation = { 0, 0, (i - 2.5) * 1.2 } })
  end
  local heap = {}
  local rand = S.random(9)
  for _ = 1, 7 do
    heap[#heap + 1] = S.ellipsoid({ rand(0.7, 1.3), rand(0.25, 0.45), rand(0.6, 1.0) },
                                  { rand(-1.6, 1.6), 0.2, rand(-1.6, -0.4) })
  end
  return S.prop(t, "Sheet", 1, {
    S.part("Sheet", S.cloth(c.sheet), S.append({
      S.box({ w, h - 0.3, 2.2 }, { 0, (h - 0.3) / 2, 0 }, 0.55),
      S.ellipsoid({ w / 2 + 0.1, 0.6, 1.2 }, { 0, h - 0.35, 0 }),
    }, folds), { children = {
      S.part("Trim", S.cloth(c.accent), { S.box({ w + 0.12, 0.3, 2.32 }, { 0, 0.25, 0 }, 0.1) }),
    } }),
    S.part("Heap", S.cloth(c.sheet), heap, { active = false, children = {
      S.part("Trim", S.cloth(c.accent), { S.torus(0.9, 0.1, { 0.3, 0.15, -1.1 },
                                                  { scale = { 1.3, 1, 0.6 } }) }),
    } }),
  })
end

-- A crate of boards nailed shut, the clockmaker's cog stencilled on its front, straw and a
-- wrapped clock face inside, the clue painted inside its lid. size (default { 4, 2.6, 3 }), mark,
-- digit, palette. Parts: "Box", "Stencil", "Straw", "Parcel", "Lid" (its origin on the box's top;
-- it lies on it) with "Nails" and "Clue" on its underside.
function attic.crate(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 4, 2.6, 3 })
  local boards = {}
  for i = 0, 2 do
    local y = 0.1 + (h - 0.2) / 3 * (i + 0.5)
    boards[#boards + 1] = S.box({ w, (h - 0.2) / 3 - 0.08, 0.16 }, { 0, y, -d / 2 + 0.08 }, 0.04)
    boards[#boards + 1] = S.box({ w, (h - 0.2) / 3 - 0.08, 0.16 }, { 0, y, d / 2 - 0.08 }, 0.04)
    boards[#boards + 1] = S.box({ 0.16, (h - 0.2) / 3 - 0.08, d - 0.3 }, { -w / 2 + 0.08, y, 0 },
                                0.04)
    boards[#boards + 1] = S.box({ 0.16, (h - 0.2) / 3 - 0.08, d - 0.3 }, { w / 2 - 0.08, y, 0 },
                                0.04)
  end
  for _, x in ipairs({ -1, 1 }) do
    boards[#boards + 1] = S.box({ 0.3, h, 0.22 }, { x * (w / 2 - 0.15), h / 2, -d / 2 - 0.02 },
                                0.05)
  end
  boards[#boards + 1] = S.box({ w - 0.2, 0.1, d - 0.2 }, { 0, 0.1, 0 }, 0.02)
  local lidBoards, nails = {}, {}
  for i = 0, 3 do
    local z = -d / 2 + d / 4 * (i + 0.5)
    lidBoards[#lidBoards + 1] = S.box({ w + 0.1, 0.16, d / 4 - 0.06 }, { 0, 0.08, z }, 0.04)
    for _, x in ipairs({ -w / 2 + 0.2, w / 2 - 0.2 }) do
      nails[#nails + 1] = S.cylinder(0.06, 0.03, { x, 0.17, z }, 0.01)
    end
  end
  lidBoards[#lidBoards + 1] = S.box({ 0.3, 0.1, d - 0.3 }, { -w / 2 + 0.5, -0.05, 0 }, 0.03)
  lidBoards[#lidBoards + 1] = S.box({ 0.3, 0.1, d - 0.3 }, { w / 2 - 0.5, -0.05, 0 }, 0.03)
  -- The stencilled cog: a ring of teeth about a star.
  local cog = {
    S.extrude(S.ring(circlePoints(0.6), circlePoints(0.38)), 0.01, { 0, h * 0.5, -d / 2 - 0.01 }),
    S.extrude(S.star(5, 0.3, 0.13, 0.01), 0.01, { 0, h * 0.5, -d / 2 - 0.01 }),
  }
  for i = 0, 7 do
    local a = 2 * math.pi * i / 8
    cog[#cog + 1] = S.box({ 0.18, 0.2, 0.01 }, { 0.68 * math.sin(a), h * 0.5 + 0.68 * math.cos(a),
                                                 -d / 2 - 0.01 }, 0,
                          { rotation = { 0, 0, -math.deg(a) } })
  end
  local straw = {}
  local rand = S.random(4)
  for _ = 1, 10 do
    straw[#straw + 1] = S.ellipsoid({ rand(0.4, 0.8), 0.2, rand(0.3, 0.6) },
                                    { rand(-w / 2 + 0.6, w / 2 - 0.6), h - 0.35,
                                      rand(-d / 2 + 0.5, d / 2 - 0.5) })
  end
  local clue = S.node("Painted", { position = { 0, -0.11, 0 }, rotation = { 270, 0, 0 },
                                   children = {
    S.part("Clue", S.paint(c.ink, 0.3), attic.clue(t.mark or "square", t.digit or "7", 0.95,
                                                  { 0, 0, 0 }, 0.06)),
  } })
  return S.prop(t, "Crate", d / 2, {
    S.part("Box", S.wood(S.mix(c.floor, c.wood, 0.35)), boards),
    S.part("Stencil", S.paint(c.ink, 0.2), cog),
    S.part("Straw", S.cloth(c.straw), straw),
    S.part("Parcel", S.cloth(c.canvas), { S.cylinder(0.8, 0.3, { 0.3, h - 0.25, 0 }, 0.12) }),
    -- The lid's origin is its back edge: turned about its local x it lifts its front.
    { name = "Lid", position = { 0, h, d / 2 }, children = { S.node("Top", {
      position = { 0, 0, -d / 2 }, children = {
        S.part("Boards", S.wood(S.mix(c.floor, c.wood, 0.2)), lidBoards),
        S.part("Nails", S.metal(c.iron, 0.5), nails),
        S.part("Underside", S.wood(S.mix(c.floor, c.cream, 0.3)), {
          S.box({ w - 0.4, 0.02, d - 0.4 }, { 0, -0.1, 0 }, 0.01) }),
        clue,
      } }) } },
  })
end

-- A tall wardrobe, painted out in a soft green long ago: two panelled doors under a cornice, a
-- drawer below. size (default { 5, 10.4, 2.6 }), palette.
function attic.wardrobe(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 5, 10.4, 2.6 })
  local paint = S.paint(t.color or c.paint, 0.35)
  return S.prop(t, "Wardrobe", d / 2, {
    S.part("Carcass", paint, {
      S.box({ w, h - 0.6, d }, { 0, (h - 0.6) / 2 + 0.4, 0 }, S.bevel.furniture),
      S.box({ w + 0.4, 0.45, d + 0.3 }, { 0, h - 0.1, -0.1 }, S.bevel.trim),
      S.box({ w + 0.2, 0.4, d + 0.15 }, { 0, 0.4, -0.05 }, S.bevel.trim),
      S.panel({ w / 2 - 0.25, h - 3.2, 0.1 }, { -w / 4, h / 2 + 0.8, -d / 2 - 0.04 },
              { columns = 1, rows = 2, margin = 0.3, relief = 0.06, moulding = 0.06 }),
      S.panel({ w / 2 - 0.25, h - 3.2, 0.1 }, { w / 4, h / 2 + 0.8, -d / 2 - 0.04 },
              { columns = 1, rows = 2, margin = 0.3, relief = 0.06, moulding = 0.06 }),
      S.panel({ w - 0.4, 1.3, 0.1 }, { 0, 1.35, -d / 2 - 0.04 },
              { columns = 1, rows = 1, margin = 0.2, relief = 0.05, moulding = 0.05 }),
    }),
    S.part("Knobs", S.metal(c.brass), {
      S.sphere(0.14, { -0.3, h / 2 + 0.5, -d / 2 - 0.15 }),
      S.sphere(0.14, { 0.3, h / 2 + 0.5, -d / 2 - 0.15 }),
      S.sphere(0.14, { 0, 1.35, -d / 2 - 0.15 }),
    }),
  })
end

-- A dressmaker's dummy on a turned stand, a coat half sewn on it with pins along a seam.
-- palette. Parts: "Stand", "Body" (turns about its local y) with "Form", "Coat" and "Pins".
function attic.dummy(t)
  t = t or {}
  local c = pal(t)
  local pins = {}
  for i = 0, 6 do
    pins[#pins + 1] = S.sphere(0.06, { 0.35, 4.6 + i * 0.35, -0.55 })
  end
  return S.prop(t, "Dummy", 0, {
    S.part("Stand", S.wood(c.woodDark), {
      S.cylinder(0.1, 4.2, { 0, 2.1, 0 }, 0.03),
      S.tube({ { 0, 0.6, 0 }, { 1.1, 0.05, 0.4 } }, 0.09),
      S.tube({ { 0, 0.6, 0 }, { -1.1, 0.05, 0.4 } }, 0.09),
      S.tube({ { 0, 0.6, 0 }, { 0, 0.05, -1.2 } }, 0.09),
    }),
    { name = "Body", children = {
      S.part("Form", S.cloth(c.canvas), {
        S.lathe({ { 0, 3.9 }, { 0.7, 3.95 }, { 0.9, 4.6 }, { 0.72, 5.5 }, { 0.95, 6.3 },
                  { 0.85, 6.9 }, { 0.3, 7.2 }, { 0.18, 7.5 }, { 0, 7.55 } }, { 0, 0, 0 }, 0.1,
                { scale = { 1.15, 1, 0.75 } }),
        S.sphere(0.2, { 0, 7.65, 0 }),
      }),
      S.part("Coat", S.cloth(c.accent), {
        S.lathe({ { 0, 3.4 }, { 1.1, 3.45 }, { 0.98, 4.6 }, { 0.78, 5.5 }, { 1.0, 6.3 },
                  { 0.9, 6.9 }, { 0.35, 7.22 }, { 0, 7.25 } }, { 0, 0, 0 }, 0.1,
                { scale = { 1.2, 1, 0.8 } }),
      }),
      S.part("Pins", S.metal("#C9CED2", 0.7), pins),
    } },
  })
end

-- A rocking chair: bent rockers, a seat and a back of spindles under a curved top rail.
-- palette. Parts: "Chair" (rocks about its local x) with "Frame" and "Cushion".
function attic.rockingChair(t)
  t = t or {}
  local c = pal(t)
  local frame = {}
  for _, x in ipairs({ -1.05, 1.05 }) do
    local arc = {}
    for i = 0, 8 do
      local a = math.rad(-40 + i * 10)
      arc[#arc + 1] = { x, 6 - 6 * math.cos(a) + 0.1, 6 * math.sin(a) }
    end
    frame[#frame + 1] = S.tube(arc, 0.12, { smooth = true })
    frame[#frame + 1] = S.tube({ { x, 0.2, -1 }, { x, 2.7, -1.05 } }, 0.1)
    frame[#frame + 1] = S.tube({ { x, 0.2, 1 }, { x, 6, 1.6 } }, 0.12)
    frame[#frame + 1] = S.tube({ { x, 4.1, 1.3 }, { x, 4.2, -0.8 }, { x, 4.0, -1.2 } }, 0.1,
                               { smooth = true })
  end
  for i = 0, 4 do
    local x = -0.8 + i * 0.4
    frame[#frame + 1] = S.tube({ { x, 2.8, 1.1 }, { x, 5.6, 1.55 } }, 0.06)
  end
  frame[#frame + 1] = S.box({ 2.4, 0.45, 0.4 }, { 0, 5.9, 1.6 }, 0.12, { rotation = { 8, 0, 0 } })
  frame[#frame + 1] = S.box({ 2.3, 0.2, 2.3 }, { 0, 2.6, 0 }, 0.07)
  return S.prop(t, "RockingChair", 0, {
    { name = "Chair", children = {
      S.part("Frame", S.wood(c.wood), frame),
      S.part("Cushion", S.cloth(c.accent2), { S.box({ 2, 0.35, 2 }, { 0, 2.85, 0 }, 0.17) }),
    } },
  })
end

-- Boxes stacked, each stencilled with her cog: sizes, a list of { w, h, d, x, z } from the bottom
-- up (default three), palette. Parts: "Boxes", "Stencils".
function attic.boxes(t)
  t = t or {}
  local c = pal(t)
  local list = t.sizes or { { 3.4, 2.4, 2.8, 0, 0 }, { 2.8, 2, 2.4, 0.3, 0.1 },
                            { 2, 1.5, 1.8, -0.2, 0 } }
  local boxes, stencils = {}, {}
  local y = 0
  for i, b in ipairs(list) do
    boxes[#boxes + 1] = S.box({ b[1], b[2], b[3] }, { b[4], y + b[2] / 2, b[5] }, 0.08)
    boxes[#boxes + 1] = S.box({ b[1] + 0.02, 0.25, b[3] + 0.02 }, { b[4], y + b[2] - 0.3, b[5] },
                              0.04)
    local at = { b[4] + (i % 2 == 0 and 0.6 or -0.5), y + b[2] * 0.42, b[5] - b[3] / 2 - 0.01 }
    local r = math.min(b[2] * 0.28, 0.55)
    stencils[#stencils + 1] = S.extrude(S.ring(circlePoints(r), circlePoints(r * 0.6)), 0.01, at)
    stencils[#stencils + 1] = S.extrude(S.star(5, r * 0.5, r * 0.22, 0.01), 0.01, at)
    y = y + b[2]
  end
  return S.prop(t, "Boxes", 1.4, {
    S.part("Boxes", S.paint("#A98A64", 0.25), boxes),
    S.part("Stencils", S.paint(c.ink, 0.2), stencils),
  })
end

-- An old pram: a deep body on leaf springs, four spoked wheels, a folded hood and a handle, a
-- doll sitting up in it. palette. Parts: "Pram", "Wheels", "Doll" with "Arm" (waves about its
-- local z).
function attic.pram(t)
  t = t or {}
  local c = pal(t)
  local wheels = {}
  for _, x in ipairs({ -1.7, 1.7 }) do
    for _, z in ipairs({ -0.9, 0.9 }) do
      wheels[#wheels + 1] = S.torus(0.7, 0.08, { x, 0.75, z }, { rotation = { 90, 0, 0 } })
      for k = 0, 3 do
        wheels[#wheels + 1] = S.box({ 1.3, 0.05, 0.05 }, { x, 0.75, z }, 0,
                                    { rotation = { 0, 0, k * 45 } })
      end
    end
  end
  return S.prop(t, "Pram", 0, {
    S.part("Pram", S.paint(c.ink, 0.5), {
      S.box({ 3.6, 1.5, 1.9 }, { 0, 2.4, 0 }, 0.45),
      S.extrude(S.ring(S.archPoints(2, 2, 1), S.archPoints(1.7, 1.7, 0.85)), 1.9,
                { 1.2, 3.3, 0 }, 0.08, { rotation = { 0, 90, 0 } }),
      S.tube({ { -1.8, 2.6, -0.8 }, { -2.8, 4.2, -0.8 }, { -2.8, 4.2, 0.8 }, { -1.8, 2.6, 0.8 } },
             0.07),
    }),
    S.part("Wheels", S.metal(c.iron, 0.5), wheels),
    S.part("Trim", S.metal(c.brass), { S.box({ 3.65, 0.1, 1.95 }, { 0, 3.1, 0 }, 0.04) }),
    { name = "Doll", position = { -0.4, 3.1, 0 }, children = {
      S.part("Head", S.ceramic("#EED8C0"), { S.sphere(0.42, { 0, 0.95, 0 }) }),
      S.part("Hair", S.cloth("#9A6A3A"), { S.sphere(0.44, { 0.05, 1.05, 0 },
                                                    { scale = { 1, 0.8, 1.02 } }) }),
      S.part("Dress", S.cloth(c.cloth), { S.lathe({ { 0, 0 }, { 0.6, 0 }, { 0.35, 0.6 },
                                                     { 0, 0.62 } }, { 0, 0, 0 }, 0.08) }),
      S.part("Arm", S.cloth(c.cloth), { S.capsule(0.12, 0.6, { 0, -0.3, 0 }) },
             { position = { 0, 0.5, -0.5 }, rotation = { 0, 0, 150 } }),
    } },
  })
end

-- A workbench with a vise at one end, a clock movement and tools on its top: size (default
-- { 7, 4.2, 2.8 }), palette. Parts: "Bench", "Vise" (with "Screw"), "Things".
function attic.workbench(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 7, 4.2, 2.8 })
  local legs = {}
  for _, x in ipairs({ -w / 2 + 0.4, w / 2 - 0.4 }) do
    for _, z in ipairs({ -d / 2 + 0.35, d / 2 - 0.35 }) do
      legs[#legs + 1] = S.box({ 0.45, h - 0.4, 0.45 }, { x, (h - 0.4) / 2, z }, 0.06)
    end
    legs[#legs + 1] = S.box({ 0.3, 0.3, d - 0.6 }, { x, 0.8, 0 }, 0.05)
  end
  legs[#legs + 1] = S.box({ w - 0.8, 0.2, d - 0.7 }, { 0, 0.9, 0 }, 0.05)
  local vx = w / 2 - 0.6
  return S.prop(t, "Workbench", d / 2, {
    S.part("Bench", S.wood(c.wood), S.append(legs, {
      S.box({ w, 0.45, d }, { 0, h - 0.22, 0 }, S.bevel.furniture),
    })),
    S.part("Vise", S.metal(c.iron, 0.5), {
      S.box({ 1.1, 0.8, 0.5 }, { vx, h + 0.1, -d / 2 + 0.2 }, 0.08),
      S.box({ 1.1, 0.8, 0.35 }, { vx, h + 0.1, -d / 2 - 0.5 }, 0.08),
      S.cylinder(0.12, 1.6, { vx, h + 0.05, -d / 2 - 0.5 }, 0.03, { rotation = { 90, 0, 0 } }),
      S.cylinder(0.06, 1.4, { vx, h - 0.5, -d / 2 - 1.3 }, 0.02, { rotation = { 0, 0, 90 } }),
    }),
    S.part("Things", S.metal(c.brass), {
      S.extrude(S.gear { teeth = 14, radius = 0.55, depth = 0.1, hole = 0.12 }, 0.12,
                { -1.6, h + 0.06, 0.1 }, 0.02, { rotation = { 90, 0, 0 } }),
      S.extrude(S.gear { teeth = 10, radius = 0.35, depth = 0.08, hole = 0.08 }, 0.1,
                { -0.6, h + 0.05, -0.4 }, 0.02, { rotation = { 90, 0, 0 } }),
      S.cylinder(0.7, 0.4, { 0.8, h + 0.2, 0.3 }, 0.05),
    }),
  })
end

-- A wall shelf of clock cases waiting for their movements: each an empty case with a round hole
-- where its dial goes. count (default 3), width (default 7), palette. Parts: "Shelf", "Cases",
-- "Holes".
function attic.clockCases(t)
  t = t or {}
  local c = pal(t)
  local n, w = t.count or 3, t.width or 7
  local cases, holes = {}, {}
  for i = 0, n - 1 do
    local x = -w / 2 + w / n * (i + 0.5)
    local k = 1 - (i % 2) * 0.2
    cases[#cases + 1] = S.extrude(S.polygon(S.archPoints(1.6 * k, 2.6 * k, 0.8 * k), 0.05), 1.1,
                                  { x, 0.25 + 1.3 * k, -0.7 }, 0.07)
    holes[#holes + 1] = S.cylinder(0.55 * k, 0.05, { x, 0.25 + 1.55 * k, -1.24 }, 0.02,
                                   { rotation = { 90, 0, 0 } })
  end
  return S.prop(t, "ClockCases", 0, {
    S.part("Shelf", S.wood(c.beamDark), {
      S.box({ w + 0.4, 0.25, 1.5 }, { 0, 0.12, -0.75 }, 0.05),
      S.box({ 0.2, 0.9, 1.2 }, { -w / 2 + 0.4, -0.4, -0.6 }, 0.04),
      S.box({ 0.2, 0.9, 1.2 }, { w / 2 - 0.4, -0.4, -0.6 }, 0.04),
    }),
    S.part("Cases", S.wood(c.woodDark), cases),
    S.part("Holes", S.paint("#1F1A16", 0.2), holes),
  }, nil, 0)
end

-- A skylight in the roof's slope, looking out on the tower's top with its great clock face: x
-- (its middle along the eaves wall), s (how far up the slope, default 2), size ({ 3, 3.4 }),
-- palette. Parts: "Frame", "View" with "Tower" and "Face".
function attic.skylight(t)
  t = t or {}
  local c = pal(t)
  local size = t.size or { 3, 3.4 }
  local w, h = size[1], size[2]
  local s = t.s or 2.1
  local at = onSlope(t.x or 0, s + h / 2, 0.02)
  local hands = {}
  for _, a in ipairs({ { 300, 0.35 }, { 60, 0.5 } }) do
    local r = math.rad(a[1])
    hands[#hands + 1] = S.tube({ { 0.15, 0.35, 0.08 }, { 0.15 + a[2] * math.sin(r),
                                                         0.35 + a[2] * math.cos(r), 0.08 } }, 0.04)
  end
  -- Turned so that its local +z looks down into the room and its y runs up the slope; the view
  -- lies just in front of the roof's plaster, the frame deeper.
  return S.node(t.name or "Skylight", { position = at, rotation = { 30, 0, 0 }, children = {
    S.part("Frame", S.wood(c.beamDark), {
      S.extrude(S.ring(S.rectPoints(w + 0.8, h + 0.8), S.rectPoints(w, h), 0.05), 0.16,
                { 0, 0, 0.1 }, 0.05),
      S.box({ 0.12, h, 0.08 }, { 0, 0, 0.1 }, 0.03),
    }),
    S.node("View", { children = {
      S.part("Sky", { color = c.sky, unlit = true }, { S.box({ w, h, 0.02 }, { 0, 0, 0.02 }, 0) }),
      S.part("Tower", { color = S.mix(c.skyLow, c.ink, 0.45), unlit = true }, {
        S.extrude(S.polygon({ { -0.8, -h / 2 }, { 1.1, -h / 2 }, { 1.1, 1.1 }, { 0.15, 1.7 },
                              { -0.8, 1.1 } }), 0.02, { 0, 0, 0.04 }, 0),
      }),
      S.part("Face", { color = c.cream, unlit = true }, {
        S.cylinder(0.62, 0.02, { 0.15, 0.35, 0.06 }, 0, { rotation = { 90, 0, 0 } }),
      }),
      S.part("Hands", { color = c.ink, unlit = true }, hands),
    } }),
  } })
end

-- A box of glass jars, odd sizes, some with lids. palette. Parts: "Box", "Jars", "Lids".
function attic.jars(t)
  t = t or {}
  local c = pal(t)
  local jars, lids = {}, {}
  local list = { { -0.7, -0.2, 0.38, 1.1 }, { 0.1, 0.15, 0.32, 0.9 }, { 0.75, -0.25, 0.28, 1.3 },
                 { -0.2, -0.4, 0.25, 0.7 } }
  for _, j in ipairs(list) do
    jars[#jars + 1] = S.lathe({ { 0, 0 }, { j[3], 0 }, { j[3], j[4] * 0.8 }, { j[3] * 0.7, j[4] },
                                { 0, j[4] } }, { j[1], 0.25, j[2] }, 0.04)
    lids[#lids + 1] = S.cylinder(j[3] * 0.75, 0.12, { j[1], 0.25 + j[4] + 0.04, j[2] }, 0.03)
  end
  return S.prop(t, "Jars", 0, {
    S.part("Box", S.wood(S.mix(c.floor, c.wood, 0.4)), {
      S.box({ 2.3, 0.8, 1.4 }, { 0, 0.4, 0 }, 0.05),
    }),
    S.part("Jars", { color = c.glass, smoothness = 0.9 }, jars),
    S.part("Lids", S.metal(c.iron, 0.5), lids),
  })
end

-- A cobweb in a corner: threads from a point out along two edges, with rings between. size
-- (default 2), palette. It lies in its own xy plane, the corner at the origin.
function attic.cobweb(t)
  t = t or {}
  local k = t.size or 2
  local threads = {}
  for i = 0, 4 do
    local a = math.rad(i * 22.5)
    threads[#threads + 1] = S.tube({ { 0, 0, 0 }, { -k * math.cos(a), -k * math.sin(a), 0 } },
                                     0.015)
  end
  for r = 1, 3 do
    local pts = {}
    for i = 0, 4 do
      local a = math.rad(i * 22.5)
      local rr = k * r / 3.4
      pts[#pts + 1] = { -rr * math.cos(a), -rr * math.sin(a), 0 }
    end
    threads[#threads + 1] = S.tube(pts, 0.012, { smooth = true })
  end
  return S.prop(t, "Cobweb", 0, {
    S.part("Threads", { color = "#E8E4DA", smoothness = 0.2, emission = { 0.05, 0.05, 0.05 } },
           threads),
  }, nil, 0)
end

-- ---- the middle -------------------------------------------------------------------------------

-- The trapdoor the apprentice came up by: a framed hole in the boards, its hatch laid open on
-- the floor, a ladder's top showing. palette. Parts: "Frame", "Hole", "Hatch", "Ladder".
function attic.trapdoor(t)
  t = t or {}
  local c = pal(t)
  local w, d = 3.4, 3
  local ladder = {}
  for _, x in ipairs({ -0.9, 0.9 }) do
    ladder[#ladder + 1] = S.box({ 0.22, 2.4, 0.22 }, { x, 0.2, -d / 2 + 0.6 }, 0.05,
                                { rotation = { -14, 0, 0 } })
  end
  ladder[#ladder + 1] = S.cylinder(0.08, 1.8, { 0, 0.2, -d / 2 + 0.55 }, 0,
                                   { rotation = { 0, 0, 90 } })
  return S.prop(t, "Trapdoor", 0, {
    S.part("Hole", { color = "#1B1612", unlit = true }, {
      S.box({ w, 0.02, d }, { 0, 0.02, 0 }, 0) }),
    S.part("Frame", S.wood(c.beamDark), {
      S.extrude(S.ring(S.rectPoints(w + 0.5, d + 0.5), S.rectPoints(w, d), 0.03), 0.1,
                { 0, 0.05, 0 }, 0.03, { rotation = { 90, 0, 0 } }),
    }),
    S.part("Hatch", S.wood(c.wood), {
      S.box({ w - 0.1, 0.2, d - 0.1 }, { 0, 0.1, d + 0.3 }, 0.05),
      S.box({ w - 0.6, 0.08, 0.3 }, { 0, 0.24, d - 0.3 }, 0.03),
      S.box({ w - 0.6, 0.08, 0.3 }, { 0, 0.24, d + 0.9 }, 0.03),
    }),
    S.part("Ring", S.metal(c.iron, 0.5), { S.torus(0.25, 0.05, { 0, 0.22, d + 1.3 }) }),
    S.part("Ladder", S.wood(c.woodDark), ladder),
  })
end

-- Her letter, folded, sealed with her cog in red wax: palette. Parts: "Paper", "Seal".
function attic.letter(t)
  t = t or {}
  local c = pal(t)
  return S.prop(t, "Letter", 0, {
    S.part("Paper", { color = c.paper, smoothness = 0.2, emission = { 0.15, 0.13, 0.1 } }, {
      S.box({ 1.6, 0.05, 1.1 }, { 0, 0.03, 0 }, 0.02),
      S.box({ 1.6, 0.04, 0.55 }, { 0, 0.08, 0.25 }, 0.02, { rotation = { 6, 0, 0 } }),
    }),
    S.part("Seal", S.paint(c.accent, 0.5), {
      S.extrude(S.gear { teeth = 8, radius = 0.2, depth = 0.05 }, 0.06, { 0, 0.12, 0.05 }, 0.01,
                { rotation = { 90, 0, 0 } }) }),
  })
end

return attic
