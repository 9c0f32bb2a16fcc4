-- Doors on a wall: a frame, a leaf of raised panels on brass hinges, a handle, and the dark of
-- the doorway behind, which shows when the leaf swings.
--
--   door { name = "Door", wall = "right", along = 4 }
--
-- Parts: "Frame", "Hinges", "Doorway" and "Leaf". The leaf's origin lies on its hinge line:
-- turning it about its local y by +open (hinge on the left, as seen from the room) or -open
-- (hinge on the right) swings it into the room. `open` sets that turn from the start;
-- `doorway = false` leaves out the dark behind the leaf, for a wall cut open behind it.
-- `handle = "spindle"` gives a bare square spindle in a round rose, its knob pulled off: the
-- handle's "Knob" (a glassKnob, hidden) is put on by showing it, and turns about its local y.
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
  if t.handle == "spindle" then
    shapes[2] = S.cylinder(0.3, 0.08, { x, y + 0.15, z - 0.1 }, 0.03, { rotation = { 90, 0, 0 } })
    shapes[#shapes + 1] = S.box({ 0.13, 0.13, 0.42 }, { x, y + 0.15, z - 0.34 }, 0.015)
    local part = S.part("Handle", metal, shapes)
    part.children = { doors.glassKnob({ palette = c, name = "Knob", position = { x, y + 0.15,
                                                                               z - 0.14 },
                                        rotation = { -90, 0, 0 }, active = false }) }
    return part
  elseif t.handle == "knob" then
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

-- A faceted glass door knob on a brass collar with a square socket, standing on its collar at
-- y = 0 along +y (turn it -90 about x to point it out of a door): size (a scale, default 1: 0.85
-- high), glass, metal, palette. Parts: "Collar", "Glass" and "Glint" (a bright facet).
function doors.glassKnob(t)
  t = t or {}
  local c = t.palette or palettes.study
  local k = t.size or 1
  local collar = {
    S.lathe({ { 0, 0 }, { 0.2, 0 }, { 0.22, 0.06 }, { 0.15, 0.14 }, { 0.13, 0.3 },
              { 0.2, 0.34 }, { 0, 0.36 } }, { 0, 0, 0 }, 0.02, { scale = { k, k, k } }),
  }
  local glass = {
    S.lathe({ { 0, 0.34 }, { 0.22, 0.36 }, { 0.4, 0.52 }, { 0.44, 0.66 }, { 0.38, 0.8 },
              { 0.18, 0.86 }, { 0, 0.86 } }, { 0, 0, 0 }, 0.02,
            { segments = 10, scale = { k, k, k } }),
  }
  return S.prop(t, "GlassKnob", 0, {
    S.part("Collar", S.metal(t.metal or c.brass), collar, { children = {
      -- The square socket the spindle goes into, dark in the collar's foot.
      S.part("Socket", S.paint("#1C1814", 0.2), {
        S.box({ 0.15 * k, 0.02 * k, 0.15 * k }, { 0, -0.006 * k, 0 }, 0.005) }),
    } }),
    S.part("Glass", { color = t.glass or "#BCD6DE", smoothness = 0.95, metalness = 0.35,
                      emission = { 0.03, 0.05, 0.06 } }, glass),
    S.part("Glint", { color = "#FFFFFF", unlit = true, emission = { 1.2, 1.2, 1.1 } }, {
      S.sphere(0.045 * k, { -0.2 * k, 0.74 * k, -0.28 * k }),
      S.sphere(0.03 * k, { 0.26 * k, 0.6 * k, -0.3 * k }),
    }),
  })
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
