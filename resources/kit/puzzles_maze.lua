-- An orrery maze in a glass case: three brass orbits, each with one opening, round a ball that
-- rolls under gravity. A tap on an orbit selects it (it glows); the two buttons under the case
-- turn the selected orbit while held. Once the ball has dropped through all three openings it
-- rolls down the floor onto the switch, which sinks, and the glass lifts, opening the
-- compartment under the maze, which the glass kept out of reach until then.
--
--   local maze = require "kit.puzzles_maze"
--   maze.orrery { wall = "right", along = -3, height = 6, gaps = { 60, 300, 120 },
--                 inside = { events.object { name = "Key", ... } } }
--
-- gaps: for each orbit from the inside out, where its opening starts, in degrees clockwise
-- from twelve; none may start within 45 degrees of the bottom, where the ball would drop
-- through at once. inside: objects in the compartment (a pickup, a latch), in the case's own
-- frame: it is 4.6 wide and 1.2 high about (0, -2.85, -0.5). The case has no steps of its own:
-- lifting the glass is what it does. It hangs on the right wall, since the ball is held in the
-- wall's plane.
--
-- dragged: orbits that also turn by a drag round the centre (e.g. { 3 }), keeping their turn
-- from one drag to the next.
--
-- ballDrag: how quickly the ball's rolling dies away (1/s, default 0): with some, it settles at
-- the bottom of its channel instead of rocking there.
--
-- Other fields: name, along, height, offset, hint.
local S = require "kit.shape"
local P = require "kit.puzzles"
local events = require "kit.events"
local Parts = require "kit.puzzles_parts"

local M = {}

M.orbitCount = 3
M.ballRadius = 0.17
M.radii = { 0.7, 1.25, 1.8 }
M.gapLength = 0.75  -- of each opening, along its orbit
M.wall = 0.1        -- an orbit's thickness
M.power = 1.5       -- degrees a frame while a button is held

local centre = { 0, 0.35 }
local plane = -0.5      -- the ball's plane, from the back of the case
local inner, outerX = 2.3, 2.45
local openTop, openBottom = 2.9, -3.45   -- the case's opening, which the glass closes
local caseTop, caseBottom = 3.3, -4.5
local compartment = { -3.45, -2.2 }      -- under the maze's floor
local floorY, slope = -2.05, 0.2

local function gapDegrees(i)
  return math.deg(M.gapLength / M.radii[i])
end

-- The orbit's wall: chords round the circle, leaving out the opening.
local function wallBoxes(i, gap)
  local r, boxes = M.radii[i], {}
  local n = math.ceil(2 * math.pi * r / 0.2)
  local chord = 2 * math.pi * r / n
  local g = gapDegrees(i)
  for k = 0, n - 1 do
    local a = (k + 0.5) * 360 / n
    local rel = (a - gap) % 360
    local half = math.deg(chord / 2 / r)
    if rel > g + half and rel < 360 - half then
      local x, y = S.clockPoint(r, a / 360)
      boxes[#boxes + 1] = { size = { M.wall, chord * 1.12, 0.5 }, center = { x, y, 0 },
                            rotation = { 0, 0, 90 - a } }
    end
  end
  return boxes
end

local function arcPoints(r, from, to)
  local points, n = {}, math.max(4, math.ceil((to - from) / 6))
  for k = 0, n do
    local x, y = S.clockPoint(r, (from + (to - from) * k / n) / 360)
    points[#points + 1] = { x, y, 0 }
  end
  return points
end

local function orbit(i, gap, dragged)
  local r, g = M.radii[i], gapDegrees(i)
  local tube = S.tube(arcPoints(r, gap + g, gap + 360), M.wall / 2, { smooth = true })
  local ends = {}
  for _, a in ipairs({ gap + g, gap }) do
    local x, y = S.clockPoint(r, a / 360)
    ends[#ends + 1] = S.sphere(0.085, { x, y, 0 })
  end
  -- A bead rides each orbit opposite its opening: the planet of that orbit.
  local bx, by = S.clockPoint(r, (gap + 180 + g / 2) / 360)
  return S.node("Circle" .. i, { position = { centre[1], centre[2], plane }, children = {
    { name = "Marker",
      components = {
        { type = "MeshCollider", points = Parts.disc(r + 0.12, -0.3 - 0.04 * (M.orbitCount - i)) },
        { type = "HighlightEffect", color = "#9FE3FF" },
        -- The manager selects the orbit itself; the marker is at least a thing a touch takes.
        -- A dragged orbit's marker follows the finger round, and its walls with it (the sweep
        -- counts against its own z, which points away from the viewer: hence the negative power).
        dragged and { type = "Puzzle_S17_Locker_Puzzle", _spin = 2, power = -1 } or
          { type = "Touch_Event" },
        S.with(S.mesh(P.materials.brass, { tube }), { bake = false }),
      },
      children = {
        S.part("Ends", P.materials.darkBrass, ends),
        S.part("Planet", S.paint(({ "#C9603E", "#4F86C6", "#D9B45A" })[i], 0.7),
               { S.sphere(0.1, { bx, by, -0.06 }) }),
        { name = "Walls",
          components = { { type = "BoxCompoundCollider", boxes = wallBoxes(i, gap) } } },
      } },
  } })
end

-- The case's own walls: sides, top and a floor that falls gently to the switch in the middle.
local function caseWalls()
  local run = inner + 0.2
  local tilt = math.deg(math.atan(slope))
  local drop = function(side)
    return { size = { run / math.cos(math.atan(slope)), 0.2, 0.5 },
             center = { side * run / 2, floorY + slope * run / 2 - 0.1, plane },
             rotation = { 0, 0, side * tilt } }
  end
  return { name = "CaseWalls", components = { { type = "BoxCompoundCollider", boxes = {
    { size = { 0.2, 5.6, 0.5 }, center = { -inner - 0.1, 0.3, plane } },
    { size = { 0.2, 5.6, 0.5 }, center = { inner + 0.1, 0.3, plane } },
    { size = { 2 * inner + 0.4, 0.2, 0.5 }, center = { 0, 2.75, plane } },
    drop(-1), drop(1),
  } } } }
end

-- A rectangle's corners about (0, y), for a hole in an outline.
local function offsetRect(width, height, y)
  local points = S.rectPoints(width, height)
  for _, p in ipairs(points) do
    p[2] = p[2] + y
  end
  return points
end

local function caseBody()
  local stars, r = {}, S.random(17)
  for _ = 1, 40 do
    local x, y = r(-2.2, 2.2), r(-1.8, 2.6)
    stars[#stars + 1] = S.sphere(r(0.015, 0.035), { x, y, -0.13 })
  end
  local sun = {}
  for k = 0, 7 do
    local x, y = S.clockPoint(0.3, k / 8)
    sun[#sun + 1] = S.box({ 0.05, 0.14, 0.03 }, { centre[1] + x, centre[2] + y, -0.14 }, 0.01,
                          { rotation = { 0, 0, -45 * k } })
  end
  sun[#sun + 1] = S.cylinder(0.2, 0.04, { centre[1], centre[2], -0.14 }, 0.01,
                             { rotation = { 90, 0, 0 } })
  local floor = {}
  for _, side in ipairs({ -1, 1 }) do
    floor[#floor + 1] = S.box({ (inner + 0.2) * 1.02, 0.12, 0.75 },
                              { side * (inner + 0.2) / 2, floorY + slope * (inner + 0.2) / 2 - 0.06,
                                -0.5 }, 0.03,
                              { rotation = { 0, 0, side * math.deg(math.atan(slope)) } })
  end
  return S.node("Body", { children = {
    S.part("Case", P.materials.wood, {
      S.extrude(S.polygon(S.rectPoints(2 * outerX + 0.5, caseTop - caseBottom), 0.06,
                          { offsetRect(2 * inner, openTop - openBottom,
                                       (openTop + openBottom) / 2 - (caseTop + caseBottom) / 2) }),
                1.0, { 0, (caseTop + caseBottom) / 2, -0.5 }, 0.05),
      S.box({ 2 * outerX + 0.5, caseTop - caseBottom, 0.1 },
            { 0, (caseTop + caseBottom) / 2, -0.05 }, 0.03, { sharp = { "back" } }),
    }),
    S.part("Sky", S.paint(P.colors.navy, 0.2),
           { S.box({ 2 * inner, openTop - openBottom, 0.04 },
                   { 0, (openTop + openBottom) / 2, -0.11 }, 0.01) }),
    S.part("Shelf", P.materials.slate,
           { S.box({ 2 * inner, compartment[2] - compartment[1], 0.04 },
                   { 0, (compartment[1] + compartment[2]) / 2, -0.12 }, 0.01) }),
    S.part("Stars", { color = "#F4DDB2", emission = { 0.8, 0.65, 0.35, 1 }, smoothness = 0.3 },
           stars),
    S.part("Sun", S.metal(P.colors.brass, 0.6), sun),
    S.part("Floor", P.materials.darkBrass, floor),
    S.part("Trim", P.materials.plate, {
      S.extrude(S.ring(S.rectPoints(2 * inner + 0.3, openTop - openBottom + 0.3),
                       S.rectPoints(2 * inner + 0.05, openTop - openBottom + 0.05), 0.04), 0.06,
                { 0, (openTop + openBottom) / 2, -1.02 }, 0.015),
    }),
  } })
end

local function button(name, x, isRight)
  local arrow = S.polygon(isRight and { { -0.1, 0.12 }, { 0.12, 0 }, { -0.1, -0.12 } } or
                            { { 0.1, 0.12 }, { -0.12, 0 }, { 0.1, -0.12 } }, 0.02)
  return events.ownedByParent({
    name = name, position = { x, caseBottom + 0.5, -1.05 },
    components = {
      { type = "Puzzle_S17_Locker_Puzzle_Re", power = M.power, _spin = 2, isRight = isRight,
        moveZ = 0.08, duration = 0.12, curve = "OutQuad" },
      { type = "BoxCollider", size = { 1.0, 0.7, 0.3 } },
      S.with(S.mesh(P.materials.key, { S.box({ 0.8, 0.5, 0.16 }, nil, S.bevel.key) }),
             { bake = false }),
    },
    children = { S.part("Arrow", S.paint(P.colors.ink, 0.3),
                        { S.extrude(arrow, 0.02, { 0, 0, -0.09 }, 0.005) }) },
  })
end

local function glass()
  -- Hinged along its top edge: it lifts out toward the room about its own x.
  local h = openTop - openBottom
  local shield = compartment[2] - compartment[1]
  return { name = "Glass", position = { 0, openTop, -1.04 }, children = {
    S.part("Pane", { color = { 0.75, 0.88, 1, 0.16 }, blend = 1, smoothness = 0.95,
                     castShadows = false, bake = false },
           { S.box({ 2 * inner + 0.1, h, 0.03 }, { 0, -h / 2, 0 }, 0.01) },
           -- Over the compartment the glass stops a finger; over the maze it lets taps through.
           { components = { {
             type = "BoxCollider", size = { 2 * inner, shield, 0.1 },
             center = { 0, (compartment[1] + compartment[2]) / 2 - openTop, 0 } } } }),
    S.part("Rail", S.with(P.materials.brass, { bake = false }),
           { S.box({ 2 * inner + 0.2, 0.1, 0.06 }, { 0, -h, 0 }, 0.02),
             S.cylinder(0.05, 2 * inner + 0.3, { 0, 0, 0 }, 0.01, { rotation = { 0, 0, 90 } }) }),
  } }
end

function M.orrery(t)
  assert(t.wall == "right",
         "the orrery holds its ball in the wall's plane: hang it on the right wall")
  local gaps = t.gaps
  assert(type(gaps) == "table" and #gaps == M.orbitCount, "the orrery needs a gap for each orbit")
  for i, gap in ipairs(gaps) do
    local mid = (gap + gapDegrees(i) / 2) % 360
    assert(math.abs(mid - 180) > 45, "orbit " .. i .. "'s opening starts too near the bottom")
  end
  local dragged = {}
  for _, i in ipairs(t.dragged or {}) do
    assert(M.radii[i], "dragged names orbits 1 to " .. M.orbitCount)
    dragged[i] = true
  end
  local circles = {}
  for i = 1, M.orbitCount do
    circles[i] = orbit(i, gaps[i], dragged[i])
  end
  local children = {
    caseBody(),
    S.node("Circles", { children = circles }),
    caseWalls(),
    { name = "Ball", position = { centre[1], centre[2], plane },
      components = {
        { type = "SphereCollider", radius = M.ballRadius },
        { type = "Rigidbody", mass = 0.2, angularDrag = 0.4, drag = t.ballDrag,
          constraints = { freezePositionZ = true, freezePositionX = true } },
        S.with(S.mesh(S.paint("#3FA7A0", 0.85), { S.sphere(M.ballRadius) }), { bake = false }),
      } },
    events.ownedByParent({ name = "Switch", position = { 0, floorY + 0.04, plane },
      components = {
        { type = "Puzzle_S17_ClearCkeck", ball = events.own("Ball"), moveY = -0.1,
          duration = 0.25 },
        { type = "BoxCollider", isTrigger = true, size = { 0.55, 0.2, 0.5 } },
        S.with(S.mesh(S.metal("#B8C4C8", 0.7), { S.box({ 0.5, 0.08, 0.4 }, nil, 0.02) }),
               { bake = false }),
      } }),
    events.ownedByParent({ name = "Lock", components = { {
      type = "Puzzle_S17_Locker_Manager", Circles = events.own("Circles", "Transform"),
      targetObj = events.own("Circles/Circle1", "Transform"),
      Glass = events.own("Glass", "Transform"), duration = 0.8, curve = "InOutSine",
    } } }),
    button("TurnLeft", -0.65, false),
    button("TurnRight", 0.65, true),
    glass(),
  }
  S.append(children, t.inside or {})
  local position, rotation = S.place(t, 0)
  return events.spot({
    name = t.name or "Orrery", position = position, rotation = rotation, active = t.active,
    -- In front of the glass: the ball and the walls are never inside the tap area.
    size = { 6, caseTop - caseBottom + 0.6, 1.2 },
    center = { 0, (caseTop + caseBottom) / 2, -1.8 },
    camera = { 0, -0.8, -13 }, target = { 0, -0.8, 0 }, hint = t.hint, children = children,
  })
end

return M
