-- Lamps: a warm point light (the look's lamp colour, falling off as 1 / (d^2 + 4)) and a shade
-- that glows.
--
--   tableLamp { position = {2, 5.2, -10} }        -- on a desk: its base at the desk's top
--   wallLamp { wall = "left", along = -1, height = 9.5 }
--   floorLamp { position = {-8, 0, -9} }
--
-- Parts: "Base" or "Bracket", "Shade", "Bulb" and "Light". Hiding "Light" and "Bulb" puts the
-- lamp out (the shade keeps a faint glow only while lit: `on = false` builds it dark, with a
-- glowing "LitShade" hidden beside it: show "Light", "Bulb" and "LitShade" and hide "Shade" to
-- light it).
--
--   pullCord { wall = "right", along = 2, height = 11 }  -- a luminous bead on a cord (beadSize)
local S = require "kit.shape"
local palettes = require "kit.palettes"

local lamps = {}

local lampColor = { 1, 0.43, 0.15 }

local function light(at, t, intensity)
  return {
    name = "Light",
    position = at,
    active = t.on ~= false,
    components = { { type = "Light", kind = 1, color = t.lightColor or lampColor,
                     intensity = t.intensity or intensity or 50, range = t.range or 20 } },
  }
end

local function shadeMaterial(t, c)
  if t.on == false then return S.cloth(t.shadeColor or c.cream) end
  return S.glow(t.shadeColor or c.cream, t.glow or { 1.3, 0.8, 0.38 })
end

-- The shade as built, and for a lamp built dark its lit twin, hidden.
local function shades(t, c, shapes)
  local out = { S.part("Shade", shadeMaterial(t, c), shapes) }
  if t.on == false then
    out[2] = S.part("LitShade", shadeMaterial(S.with(t, { on = true }), c), shapes,
                    { active = false })
  end
  return out
end

local function bulb(at, radius, t)
  return S.part("Bulb", { color = "#FFF2D6", unlit = true, emission = { 4, 2.6, 1.2 } },
                { S.sphere(radius, at) }, { active = t.on ~= false })
end

-- A turned brass lamp with a cloth shade: size (its height, default 3.2), shadeColor, metal, on,
-- intensity.
function lamps.tableLamp(t)
  t = t or {}
  local c = t.palette or palettes.study
  local h = t.size or 3.2
  local k = h / 3.2
  local shadeY = h - 1.15 * k
  local base = S.lathe({ { 0, 0 }, { 0.72 * k, 0 }, { 0.74 * k, 0.1 * k }, { 0.55 * k, 0.24 * k },
                         { 0.2 * k, 0.36 * k }, { 0.14 * k, 0.6 * k }, { 0.3 * k, 0.95 * k },
                         { 0.12 * k, 1.3 * k }, { 0.08 * k, shadeY + 0.3 * k },
                         { 0, shadeY + 0.3 * k } }, { 0, 0, 0 }, 0.04)
  local shade = S.lathe({ { 0.98 * k, 0 }, { 0.58 * k, 1.15 * k }, { 0.52 * k, 1.15 * k },
                          { 0.92 * k, 0.02 } }, { 0, shadeY, 0 }, 0, { loop = true })
  return S.prop(t, "TableLamp", 0, S.append({
    S.part("Base", S.metal(t.metal or c.brass), { base,
      S.torus(0.55 * k, 0.035 * k, { 0, shadeY + 1.15 * k, 0 }) }),
  }, shades(t, c, { shade }), {
    bulb({ 0, shadeY + 0.35 * k, 0 }, 0.26 * k, t),
    light({ 0, shadeY + 0.3 * k, 0 }, t),
  }), { S.tapBox({ 2 * k, h, 2 * k }, { 0, h / 2, 0 }) })
end

-- A sconce: a brass back plate and a curved arm holding a tulip shade up; height places it on
-- the wall (the plate's middle). shadeColor, metal, on, intensity (default 40).
function lamps.wallLamp(t)
  t = t or {}
  local c = t.palette or palettes.study
  local reach = t.reach or 1.2
  local shadeAt = { 0, 0.75, -reach }
  return S.prop(t, "WallLamp", 0, S.append({
    S.part("Bracket", S.metal(t.metal or c.brass), {
      S.extrude(S.polygon(S.archPoints(0.7, 1.4, 0.35), 0.08), 0.12, { 0, 0, -0.06 }, 0.04),
      S.tube({ { 0, -0.2, -0.1 }, { 0, -0.25, -reach * 0.6 }, { 0, 0.1, -reach },
               { 0, shadeAt[2] - 0.35, -reach } }, 0.07, { smooth = true }),
      S.lathe({ { 0, 0 }, { 0.2, 0 }, { 0.24, 0.12 }, { 0.12, 0.26 }, { 0, 0.26 } },
              { 0, shadeAt[2] - 0.42, -reach }, 0.03),
    }),
  }, shades(t, c, {
    S.lathe({ { 0.12, 0 }, { 0.42, 0.25 }, { 0.55, 0.8 }, { 0.48, 0.82 }, { 0.36, 0.3 },
              { 0.1, 0.06 } }, { shadeAt[1], shadeAt[2] - 0.18, shadeAt[3] }, 0,
            { loop = true }),
  }), {
    bulb({ shadeAt[1], shadeAt[2] + 0.2, shadeAt[3] }, 0.22, t),
    light({ shadeAt[1], shadeAt[2] + 0.4, shadeAt[3] - 0.3 }, t, 40),
  }), { S.tapBox({ 1.2, 2, reach }, { 0, 0.4, -reach / 2 }, 1) }, t.offset or 0.02)
end

-- A standard lamp: size (its height, default 8.5), a weighted foot, a brass pole and a wide
-- shade.
function lamps.floorLamp(t)
  t = t or {}
  local c = t.palette or palettes.study
  local h = t.size or 8.5
  local shadeY = h - 1.6
  return S.prop(t, "FloorLamp", 0, S.append({
    S.part("Base", S.metal(t.metal or c.brass), {
      S.lathe({ { 0, 0 }, { 1.0, 0 }, { 1.02, 0.12 }, { 0.5, 0.35 }, { 0.14, 0.5 }, { 0, 0.5 } },
              { 0, 0, 0 }, 0.05),
      S.cylinder(0.08, shadeY - 0.3, { 0, 0.5 + (shadeY - 0.3) / 2, 0 }, 0.02),
      S.sphere(0.16, { 0, shadeY * 0.55, 0 }),
      S.torus(0.7, 0.04, { 0, h, 0 }),
    }),
  }, shades(t, c, {
    S.lathe({ { 1.5, 0 }, { 0.75, 1.6 }, { 0.68, 1.6 }, { 1.43, 0.02 } }, { 0, shadeY, 0 }, 0,
            { loop = true }),
  }), {
    bulb({ 0, shadeY + 0.45, 0 }, 0.3, t),
    light({ 0, shadeY + 0.4, 0 }, t),
  }), { S.tapBox({ 3, h, 3 }, { 0, h / 2, 0 }) })
end

-- A pull cord for a lamp, hanging from a small brass pulley on the wall: its bead painted with
-- luminous paint, the one thing that shows in a dark room. height places the pulley; length
-- (the cord's, default 4.4), glow (the paint's emission), palette. Parts: "Pulley", "Pull" (the
-- cord and its bead, origin at the pulley: moving it down tugs the cord), in it "Cord", "Bead"
-- (the painted bead) and "Glow" (its shine: hide it once the room is lit).
function lamps.pullCord(t)
  t = t or {}
  local c = t.palette or palettes.study
  local length = t.length or 4.4
  local k = t.beadSize or 1
  local profile = {}
  for i, p in ipairs({ { 0, 0 }, { 0.14, 0.04 }, { 0.25, 0.22 }, { 0.22, 0.42 }, { 0.1, 0.56 },
                       { 0, 0.58 } }) do
    profile[i] = { p[1] * k, p[2] * k }
  end
  local bead = S.lathe(profile, { 0, -length - 0.58 * k, -0.5 }, 0.02)
  return S.prop(t, "PullCord", 0, {
    S.part("Pulley", S.metal(t.metal or c.brass), {
      S.cylinder(0.3, 0.1, { 0, 0, -0.05 }, 0.03, { rotation = { 90, 0, 0 } }),
      S.box({ 0.12, 0.14, 0.5 }, { 0, 0, -0.3 }, 0.03),
      S.torus(0.16, 0.05, { 0, -0.08, -0.5 }),
    }),
    S.node("Pull", { children = {
      S.part("Cord", S.cloth(t.cord or c.cream), {
        S.tube({ { 0, -0.2, -0.5 }, { 0, -length, -0.5 } }, 0.035) }),
      S.part("Bead", S.paint(t.bead or "#CFE0C8", 0.5), { bead }),
      S.part("Glow", S.glow("#D9FFE4", t.glow or { 1.6, 2.8, 1.8 }), {
        S.sphere(0.34 * k, { 0, -length - 0.3 * k, -0.5 }, { scale = { 1, 1.1, 1 } }) }, {
        -- Its faint green halo on the wall behind.
        children = { { name = "Halo", position = { 0, -length - 0.3 * k, -0.9 },
                       components = { { type = "Light", kind = 1, color = { 0.5, 1, 0.65 },
                                        intensity = t.halo or 3, range = 5 } } } },
      }),
    } }),
  }, nil, t.offset or 0)
end

return lamps
