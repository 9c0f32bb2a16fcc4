-- Rugs, round and rectangular, woven in concentric shapes and colours, lying flat on the floor.
--
--   roundRug { position = {-1, 0, 2}, radius = 6.5 }
--   rug { position = {0, 0, 0}, size = {9, 6} }
--   doormat { position = {8, 0, 6}, turn = 90 }
--
-- Each layer lies a hair above the last, so nothing fights for the same depth; a rug is 0.1 thick.
local S = require "kit.shape"
local palettes = require "kit.palettes"

local rugs = {}

local step = 0.012

-- Concentric rings from `rings` (outermost first: { radius, colour }), a ring of diamonds on
-- the band `motifRadius`, and a star in the middle.
function rugs.roundRug(t)
  t = t or {}
  local c = t.palette or palettes.study
  local r = t.radius or 6.5
  local rings = t.rings or {
    { r, t.outer or c.rugOuter },
    { r * 0.9, t.inner or c.rugInner },
    { r * 0.8, t.outer or c.rugOuter },
    { r * 0.5, t.motif or c.rugMotif },
    { r * 0.44, t.inner or c.rugInner },
  }
  local byColor, order = {}, {}
  local function add(color, shape)
    if not byColor[color] then
      byColor[color] = {}
      order[#order + 1] = color
    end
    local list = byColor[color]
    list[#list + 1] = shape
  end
  local y = 0.04
  for i, ring in ipairs(rings) do
    add(ring[2], S.cylinder(ring[1], 0.08, { 0, y, 0 }, i == 1 and 0.04 or 0.02,
                            { subdivide = i == 1 and 0.55 or nil }))
    y = y + step
  end
  -- Diamonds round the wide band, and small dots between them.
  local band = t.motifRadius or r * 0.65
  local count = t.count or 14
  for i = 0, count - 1 do
    local a = 360 * i / count
    local x, z = S.clockPoint(band, i / count)
    add(t.motif or c.rugMotif, S.extrude(S.polygon({ { 0, 0.5 }, { 0.28, 0 }, { 0, -0.5 },
                                                     { -0.28, 0 } }, 0.05), 0.02,
                                         { x, y + 0.03, z }, 0,
                                         { rotation = { 90, a, 0 }, scale = { r * 0.16, r * 0.16,
                                                                              1 } }))
    local dx, dz = S.clockPoint(band, (i + 0.5) / count)
    add(t.inner or c.rugInner, S.cylinder(r * 0.025, 0.02, { dx, y + 0.03, dz }, 0.005))
  end
  y = y + step
  add(t.star or c.rugMotif, S.extrude(S.star(t.points or 8, r * 0.36, r * 0.15, 0.04), 0.02,
                                      { 0, y + 0.03, 0 }, 0, { rotation = { 90, 0, 0 } }))
  add(t.inner or c.rugOuter, S.extrude(S.star(t.points or 8, r * 0.15, r * 0.07, 0.02), 0.02,
                                       { 0, y + 0.045, 0 }, 0, { rotation = { 90, 22.5, 0 } }))
  add(c.cream, S.cylinder(r * 0.05, 0.02, { 0, y + 0.06, 0 }, 0.005))
  local children = {}
  for i, color in ipairs(order) do
    children[#children + 1] = S.part("Weave" .. i, S.cloth(color), byColor[color])
  end
  return S.prop(t, "Rug", 0, children)
end

-- A rectangular rug: size {width, depth} (default {10, 7}), bands (outermost first: { inset,
-- colour }), a diamond medallion, and fringes on the short ends (fringe = false for none).
function rugs.rug(t)
  t = t or {}
  local c = t.palette or palettes.study
  local size = t.size or { 10, 7 }
  local w, d = size[1], size[2]
  local bands = t.bands or {
    { 0, t.outer or c.rugOuter },
    { 0.5, t.motif or c.rugMotif },
    { 0.7, t.outer or c.rugOuter },
    { 1.2, t.inner or c.rugInner },
  }
  local children = {}
  local y = 0.04
  for i, b in ipairs(bands) do
    children[#children + 1] = S.part("Band" .. i, S.cloth(b[2]), {
      S.box({ w - 2 * b[1], 0.08, d - 2 * b[1] }, { 0, y, 0 }, i == 1 and 0.04 or 0.02,
            { subdivide = i == 1 and 0.55 or nil }),
    })
    y = y + step
  end
  local m = math.min(w, d) * 0.36
  children[#children + 1] = S.part("Medallion", S.cloth(t.motif or c.rugMotif), {
    S.extrude(S.polygon({ { 0, m }, { m * 0.8, 0 }, { 0, -m }, { -m * 0.8, 0 } }, 0.1), 0.02,
              { 0, y + 0.03, 0 }, 0, { rotation = { 90, 0, 0 }, scale = { w / d, 1, 1 } }),
    S.extrude(S.polygon({ { 0, m * 0.3 }, { m * 0.24, 0 }, { 0, -m * 0.3 }, { -m * 0.24, 0 } },
                        0.05), 0.02, { 0, y + 0.05, 0 }, 0, { rotation = { 90, 0, 0 } }),
  })
  if t.fringe ~= false then
    local fringe = {}
    for _, side in ipairs({ -1, 1 }) do
      for i = 0, math.floor(d / 0.35) do
        local z = -d / 2 + 0.2 + i * 0.35
        if z < d / 2 - 0.1 then
          fringe[#fringe + 1] = S.capsule(0.05, 0.55, { side * (w / 2 + 0.15), 0.05, z },
                                          { rotation = { 0, 0, 90 } })
        end
      end
    end
    children[#children + 1] = S.part("Fringe", S.cloth(t.fringeColor or c.cream), fringe)
  end
  return S.prop(t, "Rug", 0, children)
end

-- A coir doormat by a door: size (default {4.2, 2.4}), a border.
function rugs.doormat(t)
  t = t or {}
  local c = t.palette or palettes.study
  local size = t.size or { 4.2, 2.4 }
  return S.prop(t, "Doormat", 0, {
    S.part("Mat", S.cloth(t.color or c.accent), {
      S.box({ size[1], 0.1, size[2] }, { 0, 0.05, 0 }, 0.04),
    }),
    S.part("Field", S.cloth(t.field or c.rugMotif), {
      S.box({ size[1] - 0.5, 0.1, size[2] - 0.5 }, { 0, 0.06, 0 }, 0.03),
    }),
  })
end

return rugs
