-- Doors on a wall: a frame, a leaf of raised panels on brass hinges, a handle, and the dark of
-- the doorway behind, which shows when the leaf swings.
--
--   door { name = "Door", wall = "right", along = 4 }
--
-- Parts: "Frame", "Hinges", "Doorway" and "Leaf". The leaf's origin lies on its hinge line:
-- turning it about its local y by +open (hinge on the left, as seen from the room) or -open
-- (hinge on the right) swings it into the room. `open` sets that turn from the start;
-- `doorway = false` leaves out the dark behind the leaf, for a wall cut open behind it.
local S = require "kit.shape"
local palettes = require "kit.palettes"

local doors = {}

local function handle(t, c, x, y, z)
  local metal = S.metal(t.metal or c.brass)
  local s = t.hinge == "right" and -1 or 1
  local shapes = {
    S.box({ 0.42, 1.2, 0.1 }, { x, y - 0.15, z - 0.05 }, 0.04),
    S.cylinder(0.14, 0.2, { x, y + 0.15, z - 0.18 }, 0.04, { rotation = { 90, 0, 0 } }),
  }
  if t.handle == "knob" then
    shapes[#shapes + 1] = S.lathe({ { 0, 0 }, { 0.1, 0 }, { 0.08, 0.2 }, { 0.28, 0.38 },
                                    { 0.22, 0.52 }, { 0, 0.54 } },
                                  { x, y + 0.15, z - 0.1 }, 0.04, { rotation = { -90, 0, 0 } })
  else
    -- A lever pointing away from the hinge, rounded at its end.
    shapes[#shapes + 1] = S.tube({ { x, y + 0.15, z - 0.2 }, { x, y + 0.15, z - 0.42 },
                                   { x - s * 0.15, y + 0.15, z - 0.5 },
                                   { x - s * 0.95, y + 0.12, z - 0.5 } },
                                 0.075, { smooth = true })
  end
  shapes[#shapes + 1] = S.cylinder(0.07, 0.06, { x, y - 0.5, z - 0.1 }, 0.02,
                                   { rotation = { 90, 0, 0 } })  -- keyhole escutcheon
  return S.part("Handle", metal, shapes)
end

-- A door of size {width, height} overall, its frame included (default {6, 12.2}).
-- Parameters: color (the leaf), frameColor, metal, hinge ("left" or "right"), handle ("lever"
-- or "knob"), columns and rowWeights of the leaf's fields, open (degrees), palette.
-- A door frame's shapes, its back on the wall: two jambs, a head, a bead and cornice block over
-- it, and a plinth block at the foot of each jamb. Garden and cellar doors share it.
function doors.frameShapes(width, height, frame, frameDepth)
  local shapes = {
    S.box({ frame, height, frameDepth }, { -(width - frame) / 2, height / 2, -frameDepth / 2 },
          S.bevel.trim, { sharp = { "back", "bottom" } }),
    S.box({ frame, height, frameDepth }, { (width - frame) / 2, height / 2, -frameDepth / 2 },
          S.bevel.trim, { sharp = { "back", "bottom" } }),
    S.box({ width + 0.5, frame + 0.15, frameDepth + 0.12 },
          { 0, height - frame / 2 + 0.05, -(frameDepth + 0.12) / 2 }, S.bevel.trim,
          { sharp = { "back" } }),
    S.box({ width + 0.8, 0.22, frameDepth + 0.25 }, { 0, height + 0.2, -(frameDepth + 0.25) / 2 },
          S.bevel.trim, { sharp = { "back" } }),
  }
  for _, side in ipairs({ -1, 1 }) do
    shapes[#shapes + 1] = S.box({ frame + 0.12, 1.1, frameDepth + 0.08 },
                                { side * (width - frame) / 2, 0.55, -(frameDepth + 0.08) / 2 },
                                S.bevel.trim, { sharp = { "back", "bottom" } })
  end
  return shapes
end

function doors.door(t)
  t = t or {}
  local c = t.palette or palettes.study
  local width, height = S.size(t, { 6, 12.2 })
  local frame, frameDepth = t.frameWidth or 0.6, 0.72
  local leafW, leafH, leafD = width - 2 * frame + 0.1, height - frame + 0.05, 0.3
  local leafZ = -0.2  -- the leaf's back face, in front of the wall's dressing
  -- The leaf turns about its front edge on the hinge side, where the barrels are.
  local s = t.hinge == "right" and -1 or 1
  local trim = S.paint(t.frameColor or c.trim, 0.35)

  local frameShapes = doors.frameShapes(width, height, frame, frameDepth)

  -- Three hinges on the frame's inner edge, their barrels on the leaf's turning line.
  local hx = -s * leafW / 2
  local hingeShapes = {}
  for _, y in ipairs({ 1.6, leafH / 2, leafH - 1.6 }) do
    hingeShapes[#hingeShapes + 1] = S.cylinder(0.13, 1.0, { hx, y, leafZ - leafD - 0.02 }, 0.05)
    hingeShapes[#hingeShapes + 1] = S.sphere(0.12, { hx, y + 0.56, leafZ - leafD - 0.02 })
    hingeShapes[#hingeShapes + 1] = S.box({ 0.35, 0.9, 0.05 },
                                          { hx + s * 0.2, y, leafZ - leafD - 0.01 }, 0.02)
  end

  local leafShapes = {
    S.panel({ leafW, leafH, leafD }, { s * leafW / 2, leafH / 2, leafD / 2 }, {
      columns = t.columns or 2, rows = #(t.rowWeights or { 1, 1.5 }),
      rowWeights = t.rowWeights or { 1, 1.5 }, margin = 0.55, gap = 0.45, relief = 0.06,
      fieldBevel = 0.14, moulding = 0.09, mouldingRelief = 0.06, bevel = S.bevel.furniture,
    }),
  }
  local leaf = {
    name = "Leaf",
    position = { hx, 0.02, leafZ - leafD },
    rotation = { 0, s * (t.open or 0), 0 },
    components = {
      S.mesh(S.paint(t.color or c.accent, 0.35), leafShapes),
      S.tapBox({ leafW, leafH, leafD }, { s * leafW / 2, leafH / 2, leafD / 2 }, 1),
    },
    children = { handle(t, c, s * (leafW - 0.55), 5.4, 0) },
  }

  local children = {
    S.part("Frame", trim, frameShapes),
    S.part("Hinges", S.metal(t.metal or c.brass), hingeShapes),
    leaf,
  }
  -- The dark of the doorway, unless a passage is to be seen through it (doorway = false).
  if t.doorway ~= false then
    children[#children + 1] = S.part("Doorway", S.paint(t.darkColor or "#16120F", 0.1),
                                     { S.box({ leafW + 0.1, leafH, 0.3 }, { 0, leafH / 2, -0.14 },
                                             0.03, { sharp = { "back" } }) })
  end
  return S.prop(t, "Door", 0, children, nil, 0)
end

return doors
