-- Chests with a domed lid and brass bands.
--
--   chest { position = {8, 0, -2}, turn = -15 }
--
-- Parts: "Body" (hollow, with its "Inside" dark), "Bands", "Lock" and "Lid". The lid's origin is
-- its hinge line along the back top edge: turning it about its local x by +angle (up to about
-- 110) lifts its front; `open` starts it so. The lid takes the taps.
local S = require "kit.shape"
local palettes = require "kit.palettes"

local chests = {}

-- The lid's section: a flat bottom of `depth`, a curved top `rise` high, centred on x = 0.
local function dome(depth, rise, grow)
  local points = { { depth / 2 + grow, -grow } }
  local n = 12
  for i = 0, n do
    local a = math.pi * i / n
    points[#points + 1] = { (depth / 2 + grow) * math.cos(a), rise * math.sin(a) + grow * 0.6 }
  end
  points[#points + 1] = { -(depth / 2 + grow), -grow }
  return S.polygon(points, 0.04)
end

-- A chest: size of the body (default {3.5, 1.7, 2.3}), rise of the lid above it (default 0.75),
-- color, metal, open (degrees), palette.
function chests.chest(t)
  t = t or {}
  local c = t.palette or palettes.study
  local w, h, d = S.size(t, { 3.5, 1.7, 2.3 })
  local rise = t.rise or 0.75
  local feet = 0.22
  local wall = 0.16
  local y0 = feet
  local body = {
    S.box({ w, wall, d }, { 0, y0 + wall / 2, 0 }, S.bevel.furniture),
    S.box({ w, h, wall }, { 0, y0 + h / 2, -d / 2 + wall / 2 }, S.bevel.furniture),
    S.box({ w, h, wall }, { 0, y0 + h / 2, d / 2 - wall / 2 }, S.bevel.furniture),
    S.box({ wall, h, d }, { -w / 2 + wall / 2, y0 + h / 2, 0 }, S.bevel.furniture),
    S.box({ wall, h, d }, { w / 2 - wall / 2, y0 + h / 2, 0 }, S.bevel.furniture),
    -- A moulded rim round the top of the body, open in the middle.
    S.extrude(S.ring(S.rectPoints(w + 0.08, d + 0.08), S.rectPoints(w - 2 * wall, d - 2 * wall),
                     0.04), 0.16, { 0, y0 + h - 0.08, 0 }, 0.06, { rotation = { 90, 0, 0 } }),
  }
  for _, x in ipairs({ -1, 1 }) do
    for _, z in ipairs({ -1, 1 }) do
      body[#body + 1] = S.sphere(feet * 1.1, { x * (w / 2 - 0.3), feet, z * (d / 2 - 0.3) },
                                 { scale = { 1, 0.9, 1 } })
    end
  end
  local bands = {}
  local lidBands = {}
  for _, x in ipairs({ -(w / 2 - 0.6), w / 2 - 0.6 }) do
    -- Straps down the front and the back (the chest is hollow, so not through it).
    for _, z in ipairs({ -1, 1 }) do
      bands[#bands + 1] = S.box({ 0.24, h + 0.02, 0.06 }, { x, y0 + h / 2, z * (d / 2 + 0.01) },
                                0.025)
    end
    lidBands[#lidBands + 1] = S.extrude(dome(d, rise, 0.03), 0.26, { x, 0, -d / 2 }, 0.03,
                                        { rotation = { 0, 90, 0 } })
  end
  -- Brass corners.
  for _, x in ipairs({ -1, 1 }) do
    for _, z in ipairs({ -1, 1 }) do
      bands[#bands + 1] = S.box({ 0.26, 0.3, 0.26 }, { x * (w / 2 - 0.02), y0 + 0.14,
                                                       z * (d / 2 - 0.02) }, 0.06)
    end
  end
  local lid = {
    name = "Lid",
    position = { 0, y0 + h, d / 2 },
    rotation = { t.open or 0, 0, 0 },
    components = {
      S.mesh(S.wood(t.color or c.wood), {
        S.extrude(dome(d, rise, 0), w, { 0, 0, -d / 2 }, S.bevel.furniture,
                  { rotation = { 0, 90, 0 } }),
        S.box({ w + 0.08, 0.16, d + 0.08 }, { 0, 0.08, -d / 2 }, 0.06),
      }),
      S.tapBox({ w, rise, d }, { 0, rise / 2, -d / 2 }, 1),
    },
    children = {
      S.part("Bands", S.metal(t.metal or c.brass), S.append(lidBands, {
        -- The hasp, hanging over the lock.
        S.box({ 0.34, 0.6, 0.07 }, { 0, -0.05, -d - 0.08 }, 0.04),
      })),
    },
  }
  local children = {
    S.part("Body", S.wood(t.color or c.wood), body),
    S.part("Inside", S.wood(t.innerColor or c.woodDark), {
      S.box({ w - 2 * wall - 0.02, 0.04, d - 2 * wall - 0.02 }, { 0, y0 + wall + 0.02, 0 }, 0.01),
    }),
    S.part("Bands", S.metal(t.metal or c.brass), bands),
    S.part("Lock", S.metal(t.metal or c.brass), {
      S.box({ 0.7, 0.6, 0.08 }, { 0, y0 + h - 0.45, -d / 2 - 0.06 }, 0.05),
      S.box({ 0.08, 0.22, 0.04 }, { 0, y0 + h - 0.5, -d / 2 - 0.11 }, 0.02),
    }),
    lid,
  }
  return S.prop(t, "Chest", d / 2, children)
end

return chests
