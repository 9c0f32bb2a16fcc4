-- The tomb gallery's exhibits and smalls: oil lamps on stands, canopic jars with their head lids
-- and the table they stand on, a reclining jackal on its shrine, a seated statue, a falcon on a
-- pillar, a painted false door, a fragment of a starred ceiling, an upright coffin, a case of
-- amulets, a reed boat model, offering vases, a stack of mud bricks, a papyrus pot, the gate's
-- key, the flint and steel and her ticket.
--
--   local exhibits = require "kit.props.tomb_exhibits"
--   exhibits.oilLamp { wall = "right", along = 7, offset = 1.6, size = 6 }
--
-- Every prop takes `palette` (default the gallery's, kit.props.tomb) and stands as the kit's
-- props do (kit/shape.lua).
local S = require "kit.shape"
local tomb = require "kit.props.tomb"

local exhibits = {}

local function pal(t)
  return t.palette or tomb.palette
end

-- Points listed clockwise, turned round for the extrusions (counter-clockwise).
local function ccw(points)
  local out = {}
  for i = #points, 1, -1 do
    out[#out + 1] = points[i]
  end
  return out
end

-- ---- lamps, jars and their table ---------------------------------------------------------------

-- A bronze oil lamp on a tripod stand, `size` its height; unlit. Parts: "Stand", "Bowl", "Wick",
-- "Flame" and "Light" (both hidden: show them to light it).
function exhibits.oilLamp(t)
  local c = pal(t)
  local h = t.size or 5.6
  local legs = {}
  for i = 0, 2 do
    local a = math.rad(i * 120 + 30)
    legs[#legs + 1] = S.tube({ { 0, 1.6, 0 }, { 0.55 * math.cos(a), 0.8, 0.55 * math.sin(a) },
                               { 0.9 * math.cos(a), 0.02, 0.9 * math.sin(a) } }, 0.07,
                             { smooth = true })
  end
  local bowlY = h - 0.5
  return S.prop(t, "OilLamp", 0, {
    S.part("Stand", S.metal(c.bronze, 0.6), S.append(legs, {
      S.cylinder(0.09, h - 2.0, { 0, 1.6 + (h - 2.0) / 2, 0 }, 0),
      S.lathe({ { 0, 0 }, { 0.22, 0 }, { 0.28, 0.15 }, { 0.16, 0.3 }, { 0, 0.3 } },
              { 0, 1.45, 0 }, 0.02),
      S.lathe({ { 0, 0 }, { 0.12, 0 }, { 0.5, 0.3 }, { 0.6, 0.42 }, { 0, 0.42 } },
              { 0, bowlY - 0.42, 0 }, 0.02),
    })),
    S.part("Bowl", S.metal(c.gold, 0.65), {
      S.lathe({ { 0, 0 }, { 0.5, 0 }, { 0.72, 0.18 }, { 0.76, 0.36 }, { 0.66, 0.38 },
                { 0.6, 0.24 }, { 0, 0.22 } }, { 0, bowlY, 0 }, 0.02),
      S.capsule(0.12, 0.5, { -0.8, bowlY + 0.26, 0 }, { rotation = { 0, 0, 75 } }),
    }),
    S.part("Oil", S.paint("#3A2A18", 0.8), { S.cylinder(0.6, 0.04, { 0, bowlY + 0.24, 0 }, 0) }),
    S.part("Wick", S.paint(c.basalt, 0.2), {
      S.cylinder(0.05, 0.22, { -1.02, bowlY + 0.42, 0 }, 0.02) }),
    S.part("Flame", { color = "#FFD890", unlit = true, emission = { 5, 2.8, 0.9 } }, {
      S.lathe({ { 0, 0 }, { 0.13, 0.08 }, { 0.15, 0.22 }, { 0.08, 0.42 }, { 0, 0.56 } },
              { -1.02, bowlY + 0.5, 0 }, 0),
    }, { active = false }),
    { name = "Light", active = false, position = { -1.0, bowlY + 0.8, -1.6 },
      components = { { type = "Light", kind = 1, color = { 1, 0.55, 0.22 },
                       intensity = t.intensity or 16, range = 14 } } },
  })
end

-- A canopic jar of alabaster, its lid a head: "jackal", "falcon", "baboon" or "human". Parts:
-- "Jar", "Lid" (with the head).
function exhibits.canopicJar(t)
  local c = pal(t)
  local k = t.size or 1
  local head = t.head or "human"
  local jarTop = 1.7 * k
  local headShapes, headM, extra
  headM = S.paint(c.alabaster, 0.55)
  if head == "jackal" then
    headM = S.paint(c.basalt, 0.45)
    headShapes = {
      S.ellipsoid({ 0.34 * k, 0.32 * k, 0.36 * k }, { 0, 0.36 * k, 0.04 * k }),
      S.capsule(0.13 * k, 0.5 * k, { 0, 0.3 * k, -0.38 * k }, { rotation = { 80, 0, 0 } }),
      S.extrude(S.polygon({ { -0.1, 0 }, { 0.1, 0 }, { 0, 0.4 } }), 0.06 * k,
                { -0.17 * k, 0.6 * k, 0.1 * k }, 0.01, { scale = { k, k, 1 } }),
      S.extrude(S.polygon({ { -0.1, 0 }, { 0.1, 0 }, { 0, 0.4 } }), 0.06 * k,
                { 0.17 * k, 0.6 * k, 0.1 * k }, 0.01, { scale = { k, k, 1 } }),
    }
  elseif head == "falcon" then
    headShapes = {
      S.ellipsoid({ 0.34 * k, 0.38 * k, 0.36 * k }, { 0, 0.4 * k, 0 }),
      S.capsule(0.08 * k, 0.22 * k, { 0, 0.32 * k, -0.38 * k }, { rotation = { 120, 0, 0 } }),
    }
    extra = S.part("Markings", S.paint(c.lapis, 0.4), {
      S.ellipsoid({ 0.35 * k, 0.12 * k, 0.3 * k }, { 0, 0.62 * k, 0.05 * k }),
      S.box({ 0.05 * k, 0.22 * k, 0.05 * k }, { 0.2 * k, 0.22 * k, -0.3 * k }, 0.02),
      S.box({ 0.05 * k, 0.22 * k, 0.05 * k }, { -0.2 * k, 0.22 * k, -0.3 * k }, 0.02),
    })
  elseif head == "baboon" then
    headShapes = {
      S.ellipsoid({ 0.36 * k, 0.34 * k, 0.34 * k }, { 0, 0.36 * k, 0 }),
      S.ellipsoid({ 0.2 * k, 0.16 * k, 0.18 * k }, { 0, 0.26 * k, -0.3 * k }),
      S.ellipsoid({ 0.46 * k, 0.2 * k, 0.3 * k }, { 0, 0.3 * k, 0.12 * k }),
    }
  else
    headShapes = {
      S.ellipsoid({ 0.3 * k, 0.36 * k, 0.32 * k }, { 0, 0.4 * k, 0 }),
    }
    extra = S.part("Wig", S.paint(c.lapis, 0.4), {
      S.ellipsoid({ 0.4 * k, 0.34 * k, 0.34 * k }, { 0, 0.48 * k, 0.08 * k }),
      S.box({ 0.16 * k, 0.42 * k, 0.2 * k }, { 0.3 * k, 0.16 * k, -0.08 * k }, 0.05),
      S.box({ 0.16 * k, 0.42 * k, 0.2 * k }, { -0.3 * k, 0.16 * k, -0.08 * k }, 0.05),
    })
  end
  local lidChildren = { S.part("Head", headM, headShapes) }
  if extra then lidChildren[2] = extra end
  return S.prop(t, "Canopic", 0, {
    S.part("Jar", S.paint(c.alabaster, 0.6), {
      S.lathe({ { 0, 0 }, { 0.36 * k, 0 }, { 0.4 * k, 0.1 * k }, { 0.56 * k, 0.6 * k },
                { 0.58 * k, 1.1 * k }, { 0.46 * k, 1.55 * k }, { 0.36 * k, jarTop },
                { 0, jarTop } }, nil, 0.03),
    }),
    S.part("Band", S.paint(c.lapis, 0.4), {
      S.box({ 0.3 * k, 0.6 * k, 0.05 }, { 0, 0.85 * k, -0.57 * k }, 0.02) }),
    S.node("Lid", { position = { 0, jarTop, 0 }, children = S.append({
      S.part("Cap", S.paint(c.alabaster, 0.6), {
        S.cylinder(0.4 * k, 0.12 * k, { 0, 0.06 * k, 0 }, 0.03) }),
    }, lidChildren) }),
  })
end

-- A low offering table of dark wood with gilt legs' feet, `size` {width, height, depth}.
function exhibits.offeringTable(t)
  local c = pal(t)
  local w, h, d = S.size(t, { 6.4, 1.6, 2.0 })
  local legs = {}
  for _, sx in ipairs({ -1, 1 }) do
    for _, sz in ipairs({ -1, 1 }) do
      legs[#legs + 1] = S.box({ 0.3, h - 0.2, 0.3 }, { sx * (w / 2 - 0.3), (h - 0.2) / 2, sz *
                                                        (d / 2 - 0.3) }, 0.06)
    end
  end
  return S.prop(t, "OfferingTable", d / 2, {
    S.part("Top", S.wood(c.woodDark), { S.box({ w, 0.24, d }, { 0, h - 0.12, 0 }, 0.07) }),
    S.part("Legs", S.wood(c.wood), legs),
    S.part("Stretcher", S.metal(c.gold, 0.6), {
      S.box({ w - 0.5, 0.08, 0.08 }, { 0, h - 0.3, -d / 2 + 0.02 }, 0.03) }),
  })
end

-- ---- on the walls ------------------------------------------------------------------------------

-- A false door carved in a slab and painted: nested frames stepping in to a narrow niche, a lapis
-- lintel with a roll above the niche, ochre jambs. `size` {width, height}. Parts: "Slab",
-- "Frames", "Lintel", "Niche".
function exhibits.falseDoor(t)
  local c = pal(t)
  local w, h = (t.size or {})[1] or 5.2, (t.size or {})[2] or 8.4
  local frames = {}
  for i = 0, 2 do
    local fw, fh = w - 0.9 - i * 1.0, h - 0.9 - i * 0.9
    frames[#frames + 1] = S.extrude(S.ring(S.rectPoints(fw, fh), S.rectPoints(fw - 0.5, fh - 0.5)),
                                    0.08, { 0, h / 2 - i * 0.45, -0.14 - i * 0.06 }, 0.02)
  end
  return S.prop(t, "FalseDoor", 0.1, {
    S.part("Slab", S.paint(c.sandDark, 0.25), {
      S.box({ w, h, 0.2 }, { 0, h / 2, -0.1 }, 0.06) }),
    S.part("Frames", S.paint(c.ochre, 0.3), frames),
    S.part("Lintel", S.paint(c.lapis, 0.35), {
      S.box({ w - 0.4, 0.7, 0.16 }, { 0, h - 0.6, -0.28 }, 0.04),
      S.cylinder(0.16, w - 3.4, { 0, h - 2.7, -0.38 }, 0.02, { rotation = { 0, 0, 90 } }),
    }),
    S.part("Niche", S.paint(c.basalt, 0.2), {
      S.box({ w - 3.6, h - 3.8, 0.08 }, { 0, (h - 3.8) / 2 + 0.4, -0.33 }, 0.02) }),
    S.part("Stars", S.metal(c.gold, 0.6), {
      S.extrude(S.star(5, 0.2, 0.08, 0.01), 0.04, { -1.2, h - 0.6, -0.38 }, 0.01),
      S.extrude(S.star(5, 0.2, 0.08, 0.01), 0.04, { 0, h - 0.6, -0.38 }, 0.01),
      S.extrude(S.star(5, 0.2, 0.08, 0.01), 0.04, { 1.2, h - 0.6, -0.38 }, 0.01),
    }),
  })
end

-- A fragment of a tomb's ceiling, lapis with rows of gold stars, broken along one edge and framed
-- by the museum; `size` {width, height}. Parts: "Frame", "Field", "Stars".
function exhibits.ceilingFragment(t)
  local c = pal(t)
  local w, h = (t.size or {})[1] or 5.0, (t.size or {})[2] or 3.4
  local outline = ccw({ { -w / 2, h / 2 }, { w / 2, h / 2 }, { w / 2, -h / 2 + 0.9 },
                        { w / 4, -h / 2 + 0.5 }, { 0.2, -h / 2 + 0.8 }, { -w / 4, -h / 2 + 0.3 },
                        { -w / 2, -h / 2 + 0.6 } })
  local stars = {}
  for row = 0, 2 do
    for col = 0, 5 do
      local x, y = -w / 2 + 0.5 + col * (w - 1) / 5 + (row % 2) * 0.35, h / 2 - 0.55 - row * 0.85
      if x < w / 2 - 0.3 and y > -h / 2 + 1.0 then
        stars[#stars + 1] = S.extrude(S.star(5, 0.2, 0.08, 0.01), 0.04, { x, y, -0.22 }, 0.01)
      end
    end
  end
  return S.prop(t, "CeilingFragment", 0.15, {
    S.part("Frame", S.wood(c.woodDark), {
      S.extrude(S.ring(S.rectPoints(w + 0.6, h + 0.6), S.rectPoints(w + 0.1, h + 0.1)), 0.16,
                { 0, 0, -0.08 }, 0.04),
      S.box({ w + 0.1, h + 0.1, 0.06 }, { 0, 0, -0.03 }, 0.01),
    }),
    S.part("Field", S.paint(c.lapis, 0.3), { S.extrude(S.polygon(outline, 0.02), 0.1,
                                                       { 0, 0, -0.14 }, 0.02) }),
    S.part("Stars", S.metal(c.gold, 0.6), stars),
  })
end

-- An anthropoid coffin standing upright in a frame: a face, a striped wig, a broad collar and
-- crossed arms painted on it. Parts: "Case", "Face", "Wig", "Collar", "Stand".
function exhibits.coffin(t)
  local c = pal(t)
  local k = t.size or 1
  local profile = {}
  for _, p in ipairs({ { 0, 0 }, { 0.55, 0 }, { 0.62, 1.6 }, { 0.78, 3.6 }, { 0.86, 4.4 },
                       { 0.76, 5.2 }, { 0.62, 5.6 }, { 0.5, 6.0 }, { 0.2, 6.3 }, { 0, 6.35 } }) do
    profile[#profile + 1] = { p[1] * k, p[2] * k }
  end
  local stripes = {}
  for i = 0, 4 do
    stripes[#stripes + 1] = S.box({ 0.12 * k, 0.9 * k, 0.05 }, { (-0.6 + i * 0.3) * k, 5.3 * k,
                                                                 -0.52 * k }, 0.02)
  end
  return S.prop(t, "Coffin", 0.6 * k, {
    S.part("Stand", S.wood(c.woodDark), {
      S.box({ 2.2 * k, 0.3, 1.6 * k }, { 0, 0.15, 0 }, 0.05),
      S.box({ 2.2 * k, 6.4 * k, 0.16 }, { 0, 3.5 * k, 0.6 * k }, 0.05),
    }),
    S.part("Case", S.paint(c.gold, 0.45), {
      S.lathe(profile, { 0, 0.3, 0 }, 0.04, { scale = { 1, 1, 0.6 } }) }),
    S.part("Face", S.paint(c.ochre, 0.4), {
      S.ellipsoid({ 0.34 * k, 0.44 * k, 0.2 * k }, { 0, 5.5 * k, -0.42 * k }) }),
    S.part("Wig", S.paint(c.lapis, 0.35), S.append({
      S.box({ 0.3 * k, 1.3 * k, 0.1 }, { -0.56 * k, 5.0 * k, -0.38 * k }, 0.05),
      S.box({ 0.3 * k, 1.3 * k, 0.1 }, { 0.56 * k, 5.0 * k, -0.38 * k }, 0.05),
    }, stripes)),
    S.part("Collar", S.paint(c.turquoise, 0.4), {
      S.ellipsoid({ 0.8 * k, 0.5 * k, 0.1 * k }, { 0, 4.4 * k, -0.46 * k }) }),
    S.part("Arms", S.paint(c.ochre, 0.4), {
      S.capsule(0.1 * k, 1.0 * k, { -0.1 * k, 3.7 * k, -0.5 * k }, { rotation = { 0, 0, 60 } }),
      S.capsule(0.1 * k, 1.0 * k, { 0.1 * k, 3.7 * k, -0.5 * k }, { rotation = { 0, 0, -60 } }),
    }),
    S.part("Bands", S.paint(c.basalt, 0.35), {
      S.box({ 0.14 * k, 2.8 * k, 0.05 }, { 0, 1.9 * k, -0.46 * k }, 0.02),
      S.box({ 1.1 * k, 0.12 * k, 0.05 }, { 0, 2.6 * k, -0.46 * k }, 0.02),
    }),
  })
end

-- ---- statues and exhibits -----------------------------------------------------------------------

-- A black jackal lying on a gilt shrine-chest, its ears up. Parts: "Chest", "Jackal" (with
-- "Head"), "Collar". The head's top is at about y = chest + 4.4.
function exhibits.jackalShrine(t)
  local c = pal(t)
  local ch = t.chest or 2.4
  local black = S.paint(c.basalt, 0.55)
  return S.prop(t, "JackalShrine", 1.3, {
    S.part("Chest", S.wood(c.woodDark), {
      S.box({ 4.2, ch, 2.4 }, { 0, ch / 2, 0 }, 0.07),
      S.box({ 4.4, 0.25, 2.6 }, { 0, ch, 0 }, 0.07),
    }),
    S.part("ChestGilt", S.metal(c.gold, 0.6), {
      S.box({ 3.6, 0.14, 0.06 }, { 0, ch * 0.7, -1.22 }, 0.03),
      S.box({ 3.6, 0.14, 0.06 }, { 0, ch * 0.3, -1.22 }, 0.03),
      S.box({ 0.14, ch * 0.4, 0.06 }, { 0, ch * 0.5, -1.22 }, 0.03),
    }),
    S.node("Jackal", { position = { 0, ch + 0.12, 0 }, children = {
      S.part("Body", black, {
        S.ellipsoid({ 1.4, 0.6, 0.7 }, { 0.3, 0.6, 0 }),
        S.capsule(0.22, 1.4, { -1.3, 0.25, -0.3 }, { rotation = { 0, 0, 90 } }),
        S.capsule(0.22, 1.4, { -1.3, 0.25, 0.3 }, { rotation = { 0, 0, 90 } }),
        S.capsule(0.16, 1.2, { 1.9, 0.2, 0.2 }, { rotation = { 0, 20, 80 } }),
        S.ellipsoid({ 0.5, 0.8, 0.5 }, { -0.95, 1.3, 0 }),
      }),
      S.node("Head", { position = { -1.15, 2.1, 0 }, children = {
        S.part("Skull", black, {
          S.ellipsoid({ 0.46, 0.42, 0.42 }, { 0, 0, 0 }),
          S.capsule(0.18, 0.8, { -0.5, -0.1, 0 }, { rotation = { 0, 0, 80 } }),
          S.extrude(S.polygon({ { -0.14, 0 }, { 0.14, 0 }, { 0, 0.62 } }), 0.08,
                    { 0.1, 0.3, -0.2 }, 0.02, { rotation = { 0, 90, 0 } }),
          S.extrude(S.polygon({ { -0.14, 0 }, { 0.14, 0 }, { 0, 0.62 } }), 0.08,
                    { 0.1, 0.3, 0.2 }, 0.02, { rotation = { 0, 90, 0 } }),
        }),
        S.part("Eyes", S.metal(c.gold, 0.6), {
          S.sphere(0.06, { -0.3, 0.1, -0.3 }), S.sphere(0.06, { -0.3, 0.1, 0.3 }) }),
      } }),
      S.part("Collar", S.metal(c.gold, 0.6), {
        S.torus(0.42, 0.06, { -0.95, 1.7, 0 }, { rotation = { 0, 0, 12 } }) }),
    } }),
  })
end

-- A seated figure on a block throne, hands on knees, a striped headcloth; `size` a scale
-- (1: about 6 high). Parts: "Throne", "Figure".
function exhibits.seatedStatue(t)
  local c = pal(t)
  local k = t.size or 1
  local stone = S.paint(c.sandDark, 0.3)
  return S.prop(t, "SeatedStatue", 1.2 * k, {
    S.part("Base", S.paint(c.basalt, 0.4), { S.box({ 2.6 * k, 0.5 * k, 3.2 * k },
                                                   { 0, 0.25 * k, 0 }, 0.08) }),
    S.part("Throne", stone, { S.box({ 2.2 * k, 2.0 * k, 2.0 * k }, { 0, 1.5 * k, 0.4 * k },
                                    0.08) }),
    S.part("Figure", S.paint(c.sandstone, 0.3), {
      S.box({ 1.6 * k, 2.2 * k, 1.0 * k }, { 0, 3.6 * k, 0.6 * k }, 0.25),
      S.box({ 1.5 * k, 0.6 * k, 1.8 * k }, { 0, 2.8 * k, -0.3 * k }, 0.2),
      S.box({ 0.5 * k, 2.0 * k, 0.5 * k }, { -0.4 * k, 1.5 * k, -1.0 * k }, 0.15),
      S.box({ 0.5 * k, 2.0 * k, 0.5 * k }, { 0.4 * k, 1.5 * k, -1.0 * k }, 0.15),
      S.ellipsoid({ 0.45 * k, 0.55 * k, 0.45 * k }, { 0, 5.2 * k, 0.5 * k }),
      S.capsule(0.2 * k, 1.2 * k, { -0.85 * k, 3.4 * k, 0 }, { rotation = { 70, 0, 0 } }),
      S.capsule(0.2 * k, 1.2 * k, { 0.85 * k, 3.4 * k, 0 }, { rotation = { 70, 0, 0 } }),
    }),
    S.part("Headcloth", S.paint(c.lapis, 0.35), {
      S.ellipsoid({ 0.55 * k, 0.45 * k, 0.5 * k }, { 0, 5.4 * k, 0.56 * k }),
      S.box({ 0.3 * k, 0.9 * k, 0.3 * k }, { -0.48 * k, 4.7 * k, 0.4 * k }, 0.1),
      S.box({ 0.3 * k, 0.9 * k, 0.3 * k }, { 0.48 * k, 4.7 * k, 0.4 * k }, 0.1),
    }),
    S.part("Stripes", S.metal(c.gold, 0.6), {
      S.torus(0.5 * k, 0.05 * k, { 0, 5.3 * k, 0.56 * k }),
      S.box({ 0.32 * k, 0.08 * k, 0.32 * k }, { -0.48 * k, 4.6 * k, 0.4 * k }, 0.02),
      S.box({ 0.32 * k, 0.08 * k, 0.32 * k }, { 0.48 * k, 4.6 * k, 0.4 * k }, 0.02),
    }),
  })
end

-- A falcon standing on a round pillar. Parts: "Pillar", "Falcon".
function exhibits.falconPillar(t)
  local c = pal(t)
  local h = t.size or 4.6
  return S.prop(t, "FalconPillar", 0, {
    S.part("Pillar", S.paint(c.sandstone, 0.3), {
      S.lathe({ { 0, 0 }, { 0.9, 0 }, { 0.9, 0.3 }, { 0.7, 0.45 }, { 0.66, h - 0.5 },
                { 0.9, h - 0.3 }, { 0.9, h }, { 0, h } }, nil, 0.04),
    }),
    S.part("Rings", S.paint(c.ochre, 0.35), {
      S.torus(0.68, 0.05, { 0, h - 0.9, 0 }), S.torus(0.68, 0.05, { 0, h - 1.2, 0 }) }),
    S.node("Falcon", { position = { 0, h, 0 }, children = {
      S.part("Body", S.paint(c.basalt, 0.5), {
        S.ellipsoid({ 0.45, 0.75, 0.55 }, { 0, 0.8, 0.1 }, { rotation = { -10, 0, 0 } }),
        S.ellipsoid({ 0.3, 0.32, 0.32 }, { 0, 1.7, -0.12 }),
        S.box({ 0.5, 0.12, 0.7 }, { 0, 0.2, 0.6 }, 0.05, { rotation = { 30, 0, 0 } }),
      }),
      S.part("Beak", S.metal(c.gold, 0.6), {
        S.capsule(0.07, 0.2, { 0, 1.62, -0.44 }, { rotation = { 110, 0, 0 } }) }),
      S.part("Crown", S.paint(c.ochre, 0.4), {
        S.cylinder(0.2, 0.3, { 0, 2.1, -0.1 }, 0.04) }),
    } }),
  })
end

-- A museum case of amulets: a dark plinth-cabinet under a glass box, amulets on a lapis cloth:
-- scarabs, small eyes, a heart. `size` {width, height of the plinth, depth}.
function exhibits.amuletCase(t)
  local c = pal(t)
  local w, h, d = S.size(t, { 4.2, 3.6, 2.2 })
  local smalls, gold = {}, {}
  local rand = S.random(t.seed or 7)
  for i = 1, 6 do
    local x, z = -w / 2 + 0.6 + (i - 1) * (w - 1.2) / 5, rand(-0.3, 0.3)
    if i % 2 == 1 then
      smalls[#smalls + 1] = S.ellipsoid({ 0.22, 0.1, 0.3 }, { x, h + 0.22, z })
    else
      gold[#gold + 1] = S.torus(0.14, 0.04, { x, h + 0.2, z }, { rotation = { 70, 0, 0 } })
    end
  end
  return S.prop(t, "AmuletCase", d / 2, {
    S.part("Plinth", S.wood(c.woodDark), { S.box({ w, h, d }, { 0, h / 2, 0 }, 0.07) }),
    S.part("Cloth", S.cloth(c.lapis), { S.box({ w - 0.2, 0.08, d - 0.2 }, { 0, h + 0.06, 0 },
                                               0.03) }),
    S.part("Scarabs", S.paint(c.turquoise, 0.6), smalls),
    S.part("Gilt", S.metal(c.gold, 0.65), S.append(gold, {
      S.ellipsoid({ 0.2, 0.26, 0.08 }, { 0, h + 0.4, 0.2 }) })),
    S.part("Glass", { color = { 0.82, 0.9, 0.92, 0.2 }, blend = 1, smoothness = 0.95,
                      castShadows = false }, {
      S.box({ w - 0.1, 1.6, d - 0.1 }, { 0, h + 0.8, 0 }, 0.02) }),
    S.part("Edges", S.metal(c.gold, 0.6), {
      S.box({ w, 0.08, 0.08 }, { 0, h + 1.6, -d / 2 + 0.05 }, 0.02),
      S.box({ w, 0.08, 0.08 }, { 0, h + 1.6, d / 2 - 0.05 }, 0.02),
      S.box({ 0.08, 1.6, 0.08 }, { -w / 2 + 0.05, h + 0.8, -d / 2 + 0.05 }, 0.02),
      S.box({ 0.08, 1.6, 0.08 }, { w / 2 - 0.05, h + 0.8, -d / 2 + 0.05 }, 0.02),
    }),
  })
end

-- A model of a reed boat on a stand: a curved bundled hull, a cabin, a steering oar. Parts:
-- "Hull", "Cabin", "Oar". `size` a scale (1: about 5 long).
function exhibits.reedBoat(t)
  local c = pal(t)
  local k = t.size or 1
  local hull = {}
  for i = -1, 1 do
    hull[#hull + 1] = S.tube({ { -2.6 * k, 1.5 * k, i * 0.22 * k }, { -1.8 * k, 0.5 * k,
                                                                      i * 0.38 * k },
                               { 0, 0.3 * k, i * 0.44 * k }, { 1.8 * k, 0.5 * k, i * 0.38 * k },
                               { 2.6 * k, 1.6 * k, i * 0.22 * k } }, 0.2 * k, { smooth = true })
  end
  local ties = {}
  for i = -3, 3 do
    ties[#ties + 1] = S.torus(0.42 * k, 0.04 * k, { i * 0.6 * k, 0.38 * k, 0 },
                              { rotation = { 0, 0, 90 }, scale = { 1, 0.7, 1.2 } })
  end
  return S.prop(t, "ReedBoat", 0, {
    S.part("Stand", S.wood(c.woodDark), {
      S.box({ 1.0, 0.9, 0.8 }, { -1.2 * k, 0.45, 0 }, 0.05),
      S.box({ 1.0, 0.9, 0.8 }, { 1.2 * k, 0.45, 0 }, 0.05),
    }),
    S.node("Boat", { position = { 0, 0.7, 0 }, children = {
      S.part("Hull", S.paint("#B8A060", 0.2), hull),
      S.part("Ties", S.paint(c.ochre, 0.3), ties),
      S.part("Cabin", S.paint(c.sandDark, 0.3), {
        S.box({ 1.2 * k, 0.7 * k, 0.6 * k }, { 0.4 * k, 0.85 * k, 0 }, 0.05) }),
      S.part("Canopy", S.cloth(c.lapis), {
        S.box({ 1.4 * k, 0.08 * k, 0.8 * k }, { 0.4 * k, 1.25 * k, 0 }, 0.03) }),
      S.part("Oar", S.wood(c.wood), {
        S.cylinder(0.05 * k, 2.2 * k, { 2.1 * k, 1.3 * k, 0.3 * k }, 0,
                   { rotation = { 0, 0, 35 } }),
        S.box({ 0.1 * k, 0.7 * k, 0.3 * k }, { 2.7 * k, 0.5 * k, 0.3 * k }, 0.03,
              { rotation = { 0, 0, 35 } }),
      }),
    } }),
  })
end

-- An offering vase of ochre clay with a painted band; `size` its height.
function exhibits.vase(t)
  local c = pal(t)
  local h = t.size or 1.6
  return S.prop(t, "Vase", 0, {
    S.part("Clay", S.paint(t.color or c.ochre, 0.35), {
      S.lathe({ { 0, 0 }, { 0.22 * h, 0 }, { 0.34 * h, 0.35 * h }, { 0.3 * h, 0.7 * h },
                { 0.16 * h, 0.9 * h }, { 0.2 * h, h }, { 0, h } }, nil, 0.02),
    }),
    S.part("Band", S.paint(c.basalt, 0.35), {
      S.torus(0.33 * h, 0.018 * h, { 0, 0.5 * h, 0 }), S.torus(0.3 * h, 0.018 * h,
                                                              { 0, 0.62 * h, 0 }) }),
  })
end

-- A stack of sun-dried mud bricks, as found in the dig.
function exhibits.bricks(t)
  local list = {}
  local rand = S.random(t.seed or 11)
  for row = 0, 2 do
    for i = 0, 2 - row do
      list[#list + 1] = S.box({ 1.1, 0.45, 0.6 }, { (i - (2 - row) / 2) * 1.16, 0.23 + row * 0.46,
                                                    rand(-0.05, 0.05) }, 0.06,
                              { rotation = { 0, rand(-4, 4), 0 } })
    end
  end
  return S.prop(t, "Bricks", 0, { S.part("Bricks", S.paint("#8E6E4E", 0.15), list) })
end

-- Papyrus in a tall clay pot: thin stems with a fan of threads at each top.
function exhibits.papyrus(t)
  local c = pal(t)
  local stems, tufts = {}, {}
  local rand = S.random(t.seed or 3)
  for _ = 1, 7 do
    local a, lean = rand(0, 2 * math.pi), rand(0.2, 0.9)
    local h = rand(3.4, 4.8)
    local top = { lean * math.cos(a), 1.6 + h, lean * math.sin(a) }
    stems[#stems + 1] = S.tube({ { 0, 1.4, 0 }, { top[1] * 0.5, 1.4 + h * 0.5, top[3] * 0.5 },
                                 top }, 0.04, { smooth = true })
    tufts[#tufts + 1] = S.lathe({ { 0, 0 }, { 0.1, 0.05 }, { 0.45, 0.4 }, { 0.5, 0.5 },
                                  { 0, 0.2 } }, top, 0)
  end
  return S.prop(t, "Papyrus", 0, {
    S.part("Pot", S.paint(c.ochre, 0.3), {
      S.lathe({ { 0, 0 }, { 0.5, 0 }, { 0.8, 0.8 }, { 0.65, 1.4 }, { 0.7, 1.5 }, { 0, 1.5 } }, nil,
              0.03) }),
    S.part("Stems", S.paint(c.leaf, 0.3), stems),
    S.part("Tufts", S.paint("#7E9A58", 0.25), tufts),
  })
end

-- ---- items -------------------------------------------------------------------------------------

-- The gate's bronze key: a bow in the shape of a scarab ring, a long shank, a square bit.
function exhibits.key(t)
  local c = pal(t)
  local k = t.size or 1
  return S.prop(t, "Key", 0, {
    S.part("Key", S.metal(c.bronze, 0.7), {
      S.torus(0.34 * k, 0.08 * k, { -0.9 * k, 0, 0 }, { rotation = { 90, 0, 0 } }),
      S.cylinder(0.07 * k, 1.5 * k, { 0.1 * k, 0, 0 }, 0.02, { rotation = { 0, 0, 90 } }),
      S.box({ 0.1 * k, 0.38 * k, 0.08 * k }, { 0.72 * k, -0.2 * k, 0 }, 0.02),
      S.box({ 0.1 * k, 0.24 * k, 0.08 * k }, { 0.5 * k, -0.14 * k, 0 }, 0.02),
    }),
    S.part("Scarab", S.paint(c.turquoise, 0.6), {
      S.ellipsoid({ 0.2 * k, 0.1 * k, 0.15 * k }, { -0.9 * k, 0, 0 }) }),
  })
end

-- A flint and a curved steel striker, tied together with a cord.
function exhibits.flint(t)
  local c = pal(t)
  local k = t.size or 1
  return S.prop(t, "Flint", 0, {
    S.part("Flint", S.paint("#5A5654", 0.55), {
      S.ellipsoid({ 0.36 * k, 0.24 * k, 0.28 * k }, { -0.3 * k, 0.2 * k, 0 },
                  { rotation = { 0, 20, 15 } }),
      S.ellipsoid({ 0.2 * k, 0.16 * k, 0.18 * k }, { -0.1 * k, 0.3 * k, 0.1 * k }),
    }),
    S.part("Steel", S.metal("#8A8C90", 0.7), {
      S.tube({ { 0.1 * k, 0.08 * k, -0.2 * k }, { 0.5 * k, 0.08 * k, -0.34 * k },
               { 0.9 * k, 0.08 * k, -0.2 * k }, { 0.9 * k, 0.08 * k, 0.1 * k },
               { 0.5 * k, 0.08 * k, 0.2 * k }, { 0.1 * k, 0.08 * k, 0.1 * k } }, 0.06 * k,
             { smooth = true }),
    }),
    S.part("Cord", S.cloth(c.ochre), {
      S.tube({ { -0.2 * k, 0.3 * k, 0 }, { 0.1 * k, 0.2 * k, -0.1 * k },
               { 0.3 * k, 0.1 * k, -0.25 * k } }, 0.03 * k, { smooth = true }) }),
  })
end

-- Her visitor's ticket, a slip of card with her mark, lying flat; parts "Card", "Mark".
function exhibits.ticket(t)
  local c = pal(t)
  local marks = require "kit.props.marks"
  return S.prop(t, "Ticket", 0, {
    S.part("Card", S.paint(c.cream, 0.3), { S.box({ 1.1, 0.03, 0.55 }, { 0, 0.015, 0 }, 0.01) }),
    S.part("Stripe", S.paint(c.ochre, 0.3), { S.box({ 0.18, 0.035, 0.55 }, { -0.4, 0.02, 0 },
                                                    0.005) }),
    marks.makersMark { name = "Mark", position = { 0.15, 0.04, 0 }, rotation = { 90, 0, 0 },
                       size = 0.16, palette = c },
  })
end

return exhibits
