-- The street outside the old town's shops: the view through a shop window (winter sky, roofs
-- with snow on their ridges, the clock tower far off, a lamp-post), the shop window itself, and
-- the wrought-iron bracket from which each shop hangs its trade sign over the street.
--
--   local street = require "kit.props.street"
--   street.shopWindow { wall = "right", along = -3.5, height = 4.2, palette = myPalette }
--   street.hangingSign { wall = "right", along = -9.8, height = 15.6, sign = { ...parts } }
--
-- A shop passes its own palette; the keys read are those of street.palette.
local S = require "kit.shape"
local palettes = require "kit.palettes"

local street = {}

street.palette = S.with(palettes.hall, {
  trim = "#EFE4CC", cream = "#EFE4CC", brass = "#D4A452", iron = "#3E4246", accent = "#B5463A",
  sky = "#C9D6DF", skyLow = "#E4D8C8", roof = "#6E4A42", town = "#A9A49A", snow = "#F4F2EC",
})

-- The street seen through a window `w` x `h`: a winter sky, the roofs of the old town with
-- chimneys and snow on their ridges, the clock tower far off, and a lamp-post near. Flat and
-- unlit, its back at z = 0, its bottom at y = 0.
function street.view(c, w, h)
  local unlit = function(color) return { color = color, unlit = true } end
  local roofs, snow, walls, lit = {}, {}, {}, {}
  local x = -w / 2
  local rand = S.random(11)
  local z = -0.02
  while x < w / 2 do
    local bw = rand(1.1, 1.9)
    local top = h * rand(0.38, 0.55)
    local right = math.min(x + bw, w / 2)
    walls[#walls + 1] = S.box({ right - x, top, 0.02 }, { (x + right) / 2, top / 2, z - 0.02 }, 0)
    roofs[#roofs + 1] = S.extrude(S.polygon({ { x - 0.1, top }, { right + 0.1, top },
                                              { (x + right) / 2, top + bw * 0.45 } }), 0.02,
                                  { 0, 0, z - 0.04 })
    snow[#snow + 1] = S.extrude(S.polygon({ { (x + right) / 2 - 0.35, top + bw * 0.45 - 0.18 },
                                            { (x + right) / 2 + 0.35, top + bw * 0.45 - 0.18 },
                                            { (x + right) / 2, top + bw * 0.45 + 0.02 } }), 0.02,
                                { 0, 0, z - 0.06 })
    if rand() > 0.4 then
      walls[#walls + 1] = S.box({ 0.25, 0.6, 0.02 }, { x + bw * 0.75, top + bw * 0.35, z - 0.03 },
                                0)
    end
    for k = 0, 1 do
      if rand() > 0.35 then
        lit[#lit + 1] = S.box({ 0.28, 0.38, 0.02 }, { x + bw * (0.3 + 0.4 * k), top * 0.55,
                                                      z - 0.05 }, 0)
      end
    end
    x = right
  end
  -- The tower, far off over the roofs, its clock face pale.
  local tx = w * 0.22
  local tower = {
    S.box({ 0.9, h * 0.85, 0.02 }, { tx, h * 0.42, z - 0.01 }, 0),
    S.extrude(S.polygon({ { tx - 0.6, h * 0.85 }, { tx + 0.6, h * 0.85 }, { tx, h * 0.98 } }), 0.02,
              { 0, 0, z - 0.015 }),
  }
  return S.node("Street", { children = {
    S.part("Sky", unlit(c.sky), { S.box({ w, h, 0.02 }, { 0, h / 2, z }, 0) }),
    S.part("SkyLow", unlit(c.skyLow), {
      S.box({ w, h * 0.35, 0.02 }, { 0, h * 0.3, z - 0.005 }, 0) }),
    S.part("Tower", unlit("#9A9AA4"), tower),
    S.part("Face", unlit("#F2EEDC"), {
      S.cylinder(0.3, 0.02, { tx, h * 0.74, z - 0.02 }, 0, { rotation = { 90, 0, 0 } }) }),
    S.part("Houses", unlit(c.town), walls),
    S.part("Roofs", unlit(c.roof), roofs),
    S.part("Snow", unlit(c.snow), snow),
    S.part("Lit", unlit("#F2C46A"), lit),
    S.part("LampPost", unlit("#2E2E30"), {
      S.box({ 0.12, h * 0.7, 0.02 }, { -w * 0.3, h * 0.35, z - 0.08 }, 0),
      S.box({ 0.4, 0.5, 0.02 }, { -w * 0.3, h * 0.72, z - 0.08 }, 0),
    }),
    S.part("Lamp", unlit("#FFE3A0"), {
      S.box({ 0.28, 0.34, 0.02 }, { -w * 0.3, h * 0.72, z - 0.09 }, 0) }),
  } })
end

-- A shop window: a wide painted frame of `columns` x `rows` panes (default 3 x 2) over a deep
-- sill, the street beyond, a brass rail with a half curtain, and the light it throws on the
-- floor. size {width, height} (default {8, 7}); `height` is the sill's height. Parts: "Frame",
-- "Glass", "Sill", "Rail", "Curtain", "Street", "Patch".
function street.shopWindow(t)
  t = t or {}
  local c = t.palette or street.palette
  local w, h = S.size(t, { 8, 7 })
  local columns, rows = t.columns or 3, t.rows or 2
  local frame = {
    S.extrude(S.ring(S.rectPoints(w, h), S.rectPoints(w - 0.7, h - 0.7), 0.05), 0.5,
              { 0, h / 2, -0.25 }, 0.05),
  }
  for i = 1, columns - 1 do
    frame[#frame + 1] = S.box({ 0.16, h - 0.6, 0.2 }, { -w / 2 + w * i / columns, h / 2, -0.3 },
                              0.04)
  end
  for j = 1, rows - 1 do
    frame[#frame + 1] = S.box({ w - 0.6, 0.16, 0.2 }, { 0, h * j / rows + 0.6, -0.3 }, 0.04)
  end
  local curtainH = h * 0.3
  local curtain = {}
  for i = 0, 23 do
    local x = -w / 2 + 0.5 + (w - 1.0) * i / 23
    curtain[#curtain + 1] = S.box({ (w - 1.0) / 23 + 0.08, curtainH, 0.06 },
                                  { x, h * 0.35 - curtainH / 2 + 0.1, -0.6 + (i % 2) * 0.1 }, 0.03,
                                  { rotation = { 0, (i % 2 == 0) and 25 or -25, 0 } })
  end
  local children = {
    S.node("StreetView", { position = { 0, 0.3, -0.02 },
                           children = { street.view(c, w - 0.6, h - 0.6) } }),
    S.part("Frame", S.paint(t.frameColor or c.accent, 0.45), frame),
    S.part("Glass", { color = { 0.85, 0.92, 0.95, 0.12 }, blend = 1, smoothness = 0.95,
                      castShadows = false }, {
      S.box({ w - 0.6, h - 0.6, 0.03 }, { 0, h / 2, -0.22 }, 0) }),
    S.part("Sill", S.paint(c.trim, 0.4), {
      S.box({ w + 0.6, 0.3, 1.4 }, { 0, -0.15, -0.55 }, 0.06, { sharp = { "back" } }) }),
    S.part("Rail", S.metal(c.brass, 0.8), {
      S.cylinder(0.06, w - 0.5, { 0, h * 0.35 + 0.15, -0.6 }, 0, { rotation = { 0, 0, 90 } }) }),
    S.part("Curtain", S.cloth(t.curtainColor or c.cream), curtain),
  }
  if t.patch ~= false then
    local floorY = -(t.height or 0) + 0.04
    children[#children + 1] = S.part("Patch", S.light({ 0.2, 0.19, 0.16 }), {
      S.extrude(S.polygon({ { -w / 2, 0 }, { w / 2, 0 }, { w / 2 + 1.5, -6 },
                            { -w / 2 + 1.5, -6 } }, 0.3), 0.01, { 0, floorY, -1.2 }, 0,
                { rotation = { 90, 0, 0 } }),
    })
  end
  return S.prop(t, "ShopWindow", 0, children, nil, 0)
end

-- A trade sign hanging over the street from a wrought-iron bracket fixed to the wall: the
-- bracket's arm reaches 1.9 out, and `sign` (a list of nodes and parts, drawn about its own
-- origin, hanging downwards from it) swings under the arm's end. Parts: "Bracket", then the
-- sign's own under "Sign".
function street.hangingSign(t)
  t = t or {}
  local c = t.palette or street.palette
  local children = {
    S.part("Bracket", S.paint(c.iron, 0.45), {
      S.box({ 0.15, 0.15, 2.2 }, { 0, 0, -1.1 }, 0.04),
      S.tube({ { 0, -0.9, -0.05 }, { 0, -0.3, -0.9 }, { 0, -0.05, -1.8 } }, 0.05,
             { smooth = true }),
      S.cylinder(0.03, 0.4, { 0, -0.2, -1.9 }, 0),
    }),
    S.node("Sign", { position = { 0, -0.4, -1.9 }, children = t.sign or {} }),
  }
  return S.prop(t, "HangingSign", 0, children)
end

return street
