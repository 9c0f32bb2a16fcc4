-- Chairs and armchairs. Upholstery is soft: bevels of 0.3 to 0.55.
--
--   chair { position = {3, 0, -7}, turn = 10 }
--   armchair { position = {1, 0, -3}, turn = -30 }
--
-- An armchair's parts: "Frame" (the upholstered body), "Feet", "Cushion" (a loose cushion with
-- its "Motif"; a thing hidden behind it is found by moving it) and a tap area on the root.
local S = require "kit.shape"
local palettes = require "kit.palettes"

local chairs = {}

-- A wooden chair with a padded seat and a railed back: seat height (default 3), width (default
-- 2.5), back height above the seat (default 2.9), color, cushion (colour, or false), palette.
function chairs.chair(t)
  t = t or {}
  local c = t.palette or palettes.study
  local w, seat, back = t.width or 2.5, t.seat or 3, t.back or 2.9
  local d = w
  local wood = {}
  local inset = w / 2 - 0.22
  for _, x in ipairs({ -1, 1 }) do
    for _, z in ipairs({ -1, 1 }) do
      local topY = seat - 0.15
      if z > 0 then topY = seat + back end  -- back legs rise into the back posts
      wood[#wood + 1] = S.tube({ { x * (inset + 0.08), 0.05, z * (inset + 0.08) },
                                 { x * inset, seat - 0.3, z * inset },
                                 { x * inset, topY, z * (inset + (z > 0 and 0.12 or 0)) } },
                               0.12, { ends = "round" })
    end
    -- Stretchers between front and back legs on each side.
    wood[#wood + 1] = S.tube({ { x * (inset + 0.03), 0.9, -inset }, { x * (inset + 0.03), 0.9,
                                                                     inset } }, 0.07)
  end
  wood[#wood + 1] = S.tube({ { -inset, 1.2, -inset - 0.02 }, { inset, 1.2, -inset - 0.02 } }, 0.07)
  wood[#wood + 1] = S.box({ w, 0.26, d }, { 0, seat - 0.13, 0 }, S.bevel.trim)
  -- The back: a curved top rail, a middle rail and three splats.
  local by = seat + back - 0.25
  wood[#wood + 1] = S.tube({ { -inset, by, inset + 0.12 }, { 0, by + 0.18, inset + 0.24 },
                             { inset, by, inset + 0.12 } }, 0.17, { smooth = true })
  wood[#wood + 1] = S.tube({ { -inset, seat + 1, inset + 0.04 }, { inset, seat + 1,
                                                                   inset + 0.04 } }, 0.08)
  for i = -1, 1 do
    wood[#wood + 1] = S.box({ 0.32, back - 1.3, 0.1 }, { i * 0.62, seat + 1 + (back - 1.3) / 2,
                                                          inset + 0.08 }, 0.05,
                            { rotation = { -3, 0, 0 } })
  end
  local children = { S.part("Frame", S.wood(t.color or c.wood), wood) }
  if t.cushion ~= false then
    children[2] = S.part("Seat", S.cloth(t.cushion or c.accent), {
      S.box({ w - 0.2, 0.36, d - 0.2 }, { 0, seat + 0.16, -0.05 }, 0.17),
    })
  end
  return S.prop(t, "Chair", d / 2, children)
end

-- An upholstered armchair: size (default {4.8, 5.8, 4.4}), color, feet (wood colour), cushion
-- (colour, or false), motif (its colour), palette.
function chairs.armchair(t)
  t = t or {}
  local c = t.palette or palettes.study
  local w, h, d = S.size(t, { 4.8, 5.8, 4.4 })
  local feet = 0.5
  local arm = 1.0
  local body = {
    -- Base under the seat, the seat cushion and the back.
    S.box({ w - 2 * arm + 0.2, 1.6, d - 0.3 }, { 0, feet + 0.8, 0.05 }, 0.45),
    S.box({ w - 2 * arm + 0.05, 0.75, d - 1.3 }, { 0, feet + 1.6 + 0.3, -0.45 }, 0.34),
    S.extrude(S.rect(w - 0.9, h - feet - 0.4, 1.3), 1.1, { 0, feet + 0.2 + (h - feet - 0.4) / 2,
                                                           d / 2 - 0.55 }, 0.5),
  }
  for _, x in ipairs({ -1, 1 }) do
    local ax = x * (w / 2 - arm / 2)
    body[#body + 1] = S.box({ arm, 2.5, d - 0.2 }, { ax, feet + 1.25, 0 }, 0.45)
    body[#body + 1] = S.capsule(0.56, d - 0.05, { ax, feet + 2.6, -0.05 },
                                { rotation = { 90, 0, 0 } })
  end
  local legs = {}
  for _, x in ipairs({ -1, 1 }) do
    for _, z in ipairs({ -1, 1 }) do
      legs[#legs + 1] = S.lathe({ { 0, 0 }, { 0.16, 0 }, { 0.22, 0.2 }, { 0.2, feet + 0.1 },
                                  { 0, feet + 0.1 } },
                                { x * (w / 2 - 0.45), 0, z * (d / 2 - 0.45) }, 0.05)
    end
  end
  local children = {
    S.part("Frame", S.cloth(t.color or c.cloth), body),
    S.part("Feet", S.wood(t.feet or c.woodDark), legs),
  }
  if t.cushion ~= false then
    children[#children + 1] = {
      name = "Cushion",
      position = { 0, feet + 2.25, d / 2 - 1.35 },
      rotation = { -14, 0, 0 },
      components = {
        S.mesh(S.cloth(t.cushion or c.wainscot), { S.box({ 1.9, 1.9, 0.6 }, { 0, 0.95, 0 }, 0.3) }),
      },
      children = {
        S.part("Motif", S.cloth(t.motif or c.cream), {
          S.extrude(S.polygon({ { 0, 0.45 }, { 0.38, 0 }, { 0, -0.45 }, { -0.38, 0 } }, 0.08),
                    0.06, { 0, 0.95, -0.29 }, 0.025),
        }),
      },
    }
  end
  return S.prop(t, "Armchair", d / 2, children, { S.tapBox({ w, h, d }, { 0, h / 2, 0 }) })
end

return chairs
