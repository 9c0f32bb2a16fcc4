-- Plants in pots.
--
--   pottedPlant { position = {10, 0, -9}, kind = "leafy" }
--   pottedPlant { position = {0, 13.7, 0}, kind = "trailing", size = 0.6 }  -- on a bookcase
--
-- Kinds: "leafy" (broad pointed leaves on arching stems), "fern" (many narrow fronds), "round"
-- (a small clipped bush) and "trailing" (vines hanging over the pot's rim). Parts: "Pot", "Soil",
-- "Stems", "Leaves" (two greens, "Leaves1" and "Leaves2").
local S = require "kit.shape"
local palettes = require "kit.palettes"

local plants = {}

local leafOutline = S.polygon({ { 0, 0 }, { 0.32, 0.25 }, { 0.42, 0.6 }, { 0.3, 1.0 },
                                { 0, 1.4 }, { -0.3, 1.0 }, { -0.42, 0.6 }, { -0.32, 0.25 } }, 0.05)

local function potShapes(r, h)
  return {
    S.lathe({ { 0, 0 }, { r * 0.7, 0 }, { r * 0.92, h * 0.82 }, { r * 1.06, h * 0.84 },
              { r * 1.06, h }, { r * 0.9, h }, { r * 0.88, h * 0.86 }, { 0, h * 0.86 } },
            { 0, 0, 0 }, 0.05),
  }
end

-- The leaves of one kind, in two greens; the stems.
local function foliage(kind, k, top, rand, opts)
  local greens = { {}, {} }
  local stems = {}
  if kind == "round" then
    for i = 1, 9 do
      local x, z = rand(-0.6, 0.6) * k, rand(-0.6, 0.6) * k
      greens[i % 2 + 1][#greens[i % 2 + 1] + 1] = S.sphere(rand(0.5, 0.75) * k,
                                                           { x, top + rand(0.5, 1.2) * k, z })
    end
    stems[1] = S.cylinder(0.1 * k, 0.6 * k, { 0, top + 0.2 * k, 0 }, 0.02)
  elseif kind == "trailing" then
    -- Vines over the rim: with `spill`, most of them run to an edge and hang over it.
    local spill = opts.spill
    for i = 0, 8 do
      local a, reach, drop
      if spill and i < 6 then
        a = math.rad(-(spill.toward or 0) + (i - 2.5) * 22 + rand(-8, 8) - 90)
        reach = (spill.reach or 1.2) + rand(0, 0.3) * k
        drop = (spill.drop or 3) * rand(0.55, 1.1)
      else
        a = math.rad(360 * i / 9 + rand(-15, 15))
        reach = (spill and 0.9 or rand(0.8, 1.1)) * k
        drop = spill and 0.15 * k or rand(1.2, 2.4) * k
      end
      local out = 0.8 * k
      local path = {
        { 0.2 * k * math.cos(a), top + 0.1 * k, 0.2 * k * math.sin(a) },
        { out * math.cos(a), top + 0.25 * k, out * math.sin(a) },
        { reach * math.cos(a), opts.base + 0.12 * k, reach * math.sin(a) },
        { (reach + 0.12 * k) * math.cos(a), opts.base - drop * 0.45,
          (reach + 0.12 * k) * math.sin(a) },
        { (reach + 0.05 * k) * math.cos(a + 0.15), opts.base - drop,
          (reach + 0.05 * k) * math.sin(a + 0.15) },
      }
      if drop < 0.5 then
        -- A short vine lying on the surface: it ends where it lands.
        path = { path[1], path[2],
                 { reach * math.cos(a), opts.base + 0.08 * k, reach * math.sin(a) } }
      end
      stems[#stems + 1] = S.tube(path, 0.03 * k, { smooth = true })
      -- Small leaves along the vine.
      local n = #path - 1
      for j = 1, 3 * n do
        local f = j / (3 * n)
        local seg = math.min(n, 1 + math.floor(f * n))
        local p1, p2 = path[seg], path[math.min(#path, seg + 1)]
        local u = f * n - (seg - 1)
        local at = { p1[1] + (p2[1] - p1[1]) * u, p1[2] + (p2[2] - p1[2]) * u,
                     p1[3] + (p2[3] - p1[3]) * u }
        local list = greens[(i + j) % 2 + 1]
        list[#list + 1] = S.ellipsoid({ 0.26 * k, 0.06 * k, 0.17 * k }, at,
                                      { rotation = { rand(-40, 40), rand(0, 360), 0 },
                                        segments = 8 })
      end
    end
    for i = 1, 6 do
      local list = greens[i % 2 + 1]
      list[#list + 1] = S.ellipsoid({ 0.3 * k, 0.08 * k, 0.2 * k },
                                    { rand(-0.5, 0.5) * k, top + rand(0.15, 0.45) * k,
                                      rand(-0.5, 0.5) * k },
                                    { rotation = { rand(-30, 30), rand(0, 360), 0 },
                                      segments = 8 })
    end
  else
    local narrow = kind == "fern"
    local count = narrow and 18 or 15
    for i = 0, count - 1 do
      local yaw = 360 * i / count + rand(-12, 12)
      local pitch = rand(20, 68)
      local length = (narrow and rand(1.4, 2.1) or rand(1.2, 1.8)) * k
      local a, p = math.rad(yaw), math.rad(pitch)
      -- A stem rising and bowing out; the leaf continues from its end.
      local reach = length * math.sin(p)
      local rise = length * math.cos(p) + 0.6 * k
      local tip = { reach * math.sin(a), top + rise, reach * math.cos(a) }
      stems[#stems + 1] = S.tube({ { 0, top, 0 }, { tip[1] * 0.4, top + rise * 0.75,
                                                    tip[3] * 0.4 }, tip }, 0.04 * k,
                                 { smooth = true })
      local scale = narrow and { 0.35 * k, length * 0.75, 1 } or { 1.1 * k, length * 0.62, 1 }
      local list = greens[i % 2 + 1]
      list[#list + 1] = S.extrude(leafOutline, 0.05, tip, 0.02,
                                  { rotation = { pitch + 15, yaw, rand(-10, 10) },
                                    scale = scale })
    end
  end
  return greens, stems
end

-- A plant in a terracotta pot: kind, size (a scale, default 1: a pot 1.4 across), seed, pot
-- (its colour), leaf and leafDark (the greens), palette. A trailing plant takes spill = {
-- toward (the side its vines hang over, degrees about y from the front, -z), reach (how far
-- from the pot's middle the edge is), drop (how far they hang, default 3) }.
function plants.pottedPlant(t)
  t = t or {}
  local c = t.palette or palettes.study
  local k = t.size or 1
  local r, h = 0.7 * k, 1.5 * k
  local rand = S.random(t.seed or 11)
  local top = h * 0.84
  local greens, stems = foliage(t.kind or "leafy", k, top, rand, { spill = t.spill, base = 0 })
  local leaf = t.leaf or c.leaf
  local children = {
    S.part("Pot", S.ceramic(t.pot or c.pot), potShapes(r, h)),
    S.part("Soil", S.paint("#4A3426", 0.1), { S.cylinder(r * 0.86, 0.08, { 0, top, 0 }, 0.02) }),
    S.part("Stems", S.paint(t.stem or "#52703F", 0.2), stems),
    S.part("Leaves1", S.paint(leaf, 0.35), greens[1]),
    S.part("Leaves2", S.paint(t.leafDark or "#4F7A49", 0.35), greens[2]),
  }
  return S.prop(t, "Plant", r, children)
end

return plants
