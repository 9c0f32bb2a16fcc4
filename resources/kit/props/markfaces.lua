-- Clock faces of eight marks and one hand, in cases whose shape is a motif: a face on a wall
-- or a door that a clue and its lock can share (a hand to be set, and the hand that shows where).
--
--   markFace { shape = "octagon", radius = 1.4, mark = 3 }
--
-- Not part of kit.props.all: the rooms and mechanisms that use it require it.
local S = require "kit.shape"
local palettes = require "kit.palettes"

local markFaces = {}

-- The outline of a case: "round", "octagon" (flat on top) or "arch" (round-headed, taller), about
-- a face of radius r. Arch cases reach `r * 0.6` further down than up, so the face sits high.
local function caseOutline(shape, r)
  if shape == "octagon" then
    local points, R = {}, r / math.cos(math.pi / 8)
    for i = 0, 7 do
      local x, y = S.clockPoint(R, (i + 0.5) / 8)
      points[#points + 1] = { x, y }
    end
    return points, 0
  elseif shape == "arch" then
    local h = 2 * r + r * 0.6
    local points = S.archPoints(2 * r, h, r)
    for _, p in ipairs(points) do
      p[2] = p[2] + r - h / 2
    end
    return points, -r * 0.6 / 2
  end
  return nil, 0
end

-- A face of eight marks and one hand, in a case whose shape is the motif that ties it to its
-- clue: radius (default 1.4), shape ("round", "octagon", "arch"), mark (where the hand points,
-- counted clockwise from the top, default 0), case (its colour, wood unless painted = true;
-- round cases are all metal), face, ink, metal, depth (default 0.5), palette. The case reaches
-- `rim` past the face (default a third of the radius). The top mark is a wedge, so the
-- counting start shows; the others are bars. `handTurn` turns the "Hand" node about y while
-- its blade is turned back, so that the hand can turn about an axis of the room rather than of
-- the face (a puzzle that reads the hand's angle in the room's axes needs it); the hand then
-- starts at the top.
-- Parts: "Case", "Bezel", "Face", "Marks", "Hand" (its origin on the pin: it turns about its
-- local z, -45 a mark clockwise) with "Blade", and "Pin".
function markFaces.markFace(t)
  t = t or {}
  local c = t.palette or palettes.study
  local r = t.radius or 1.4
  local shape = t.shape or "round"
  local depth = t.depth or 0.5
  local metal = S.metal(t.metal or c.brass)
  local faceZ = -depth - 0.05
  local margin = t.rim or r * 0.32
  local outline, drop = caseOutline(shape, r + margin)
  local caseShapes
  if outline then
    caseShapes = { S.extrude(S.polygon(outline, 0.12), depth, { 0, drop, -depth / 2 },
                             S.bevel.furniture) }
  else
    caseShapes = { S.cylinder(r + margin * 0.7, depth, { 0, 0, -depth / 2 }, S.bevel.trim,
                              { rotation = { 90, 0, 0 } }) }
  end
  local marks = {}
  for i = 0, 7 do
    local x, y = S.clockPoint(r * 0.8, i / 8)
    if i == 0 then
      marks[#marks + 1] = S.extrude(S.polygon({ { -r * 0.13, r * 0.1 }, { r * 0.13, r * 0.1 },
                                                { 0, -r * 0.14 } }, 0.01), 0.04,
                                    { x, y, faceZ - 0.02 }, 0.01)
    else
      marks[#marks + 1] = S.box({ r * 0.07, r * 0.2, 0.04 }, { x, y, faceZ - 0.02 }, 0.015,
                                { rotation = { 0, 0, -45 * i } })
    end
  end
  local ink = S.paint(t.ink or c.ink, 0.4)
  local blade = S.part("Blade", ink, {
    S.extrude(S.polygon({ { -r * 0.09, -r * 0.28 }, { r * 0.09, -r * 0.28 }, { r * 0.05, r * 0.5 },
                          { r * 0.1, r * 0.52 }, { 0, r * 0.7 }, { -r * 0.1, r * 0.52 },
                          { -r * 0.05, r * 0.5 } }, 0.015), 0.05, { 0, 0, 0 }, 0.012),
    S.cylinder(r * 0.12, 0.05, { 0, -r * 0.28, 0 }, 0.012, { rotation = { 90, 0, 0 } }),
  }, { rotation = t.handTurn and { 0, t.handTurn, 0 } or nil })
  blade.components[1].bake = false
  local hand = S.node("Hand", {
    position = { 0, 0, faceZ - 0.08 },
    rotation = t.handTurn and { 0, -t.handTurn, 0 } or { 0, 0, -45 * (t.mark or 0) },
    children = { blade },
  })
  local children = {
    S.part("Case", not outline and metal or t.painted and S.paint(t.case or c.accent, 0.35) or
      S.wood(t.case or c.wood), caseShapes),
    S.part("Bezel", metal, { S.torus(r + 0.04, 0.09, { 0, 0, faceZ - 0.01 },
                                     { rotation = { 90, 0, 0 } }) }),
    S.part("Face", S.paint(t.face or c.cream, 0.45), {
      S.cylinder(r, 0.06, { 0, 0, faceZ + 0.03 }, 0.02, { rotation = { 90, 0, 0 } }) }),
    S.part("Marks", ink, marks),
    hand,
    S.part("Pin", metal, { S.cylinder(r * 0.07, 0.2, { 0, 0, faceZ - 0.1 }, 0.02,
                                      { rotation = { 90, 0, 0 } }) }),
  }
  return S.prop(t, "MarkFace", 0, children, nil, t.offset or 0.02)
end

return markFaces
