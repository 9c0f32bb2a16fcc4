-- The galley's props: the ship's cast-iron range with its fiddle rails, five burners, oven and
-- control plate; the hood above it with the soot of each burner under its grease; the
-- bulkhead door; the pots on their rail, the plate rack; the galley table, the bread bin, the
-- water cask, the flour sacks, the knife rack, the cook's apron; and the items: the recipe
-- card, the grease cloth, the matches and the door key.
--
--   local galley = require "kit.props.galley"
--   galley.range { wall = "left", along = -1 }
--   galley.hoodSoot { rings = { 3, 5, 2, 4, 1 } }   -- the underside, burner by burner
--   galley.card { flames = { 3, 5, 2, 4, 1 }, smudged = { 2, 5 } }
--
-- The five burners stand three at the back and two in front, and everything that speaks of
-- them (the control plate's knobs, the card's pots, the soot under the hood) is laid out the
-- same way, so that one is read onto the other by position alone.
--
-- Every prop takes `palette` (default galley.palette) and stands as the kit's props do
-- (kit/shape.lua): on a wall with wall, along, height and offset, or freely with position and
-- turn.
local S = require "kit.shape"
local ship = require "kit.props.ship"

local galley = {}

-- The galley: iron black, copper, scrubbed pine, tile white and tomato, on the ship's own
-- colours: its planking painted white between dark frames, and a scrubbed deck.
galley.palette = S.with(ship.palette, {
  wall = "#B9B09C", wallPattern = "#A39A86", wainscot = "#6B4A34", cap = "#4E3424",
  plank = "#CFC8B6", plankDark = "#C1B9A5", seam = "#5E5444", frame = "#4E3A28",
  beam = "#3E2E20", deck = "#B79B72", deckDark = "#A3875F", deckSeam = "#2E241A",
  floor = "#B79B72", floorSeam = "#7A6048",
  wood = "#C9AE84", woodDark = "#8E7556", trim = "#E8E4DA",
  cream = "#E8E4DA", paper = "#EFE9DA", ink = "#2A2622",
  brass = "#C49A48", iron = "#2E2C2A",
  accent = "#B5463A", accent2 = "#B8703E",
  cloth = "#B5463A", leaf = "#6E8A4A", pot = "#B8703E",
  copper = "#B8703E", copperDark = "#8A4E2A", pine = "#C9AE84", pineDark = "#A88E66",
  tile = "#E8E4DA", grout = "#B8B0A0", tomato = "#B5463A", steel = "#6E7276", soot = "#1E1C1A",
  grease = "#6A5230", flour = "#E4DCC8", sack = "#C2AE88", hessian = "#9E8A64",
})

local function pal(t)
  return t.palette or galley.palette
end

-- The layout shared by everything that speaks of the burners: burner k at { x, depth } on a
-- plate `width` by `depth`, three at the back (1, 2, 3 from the left) and two in front (4, 5).
function galley.burnerAt(k, width, depth)
  if k <= 3 then return (k - 2) * width * 0.26, depth * 0.28 end
  return (k - 4.5) * width * 0.26, -depth * 0.2
end

-- ---- the range ----------------------------------------------------------------------------

galley.range_ = { width = 11, top = 4.5, depth = 4.2, plateX = 2.75, plateY = 2.45 }

-- A five-burner flame: a blue heart and an orange crown, the count of tongues round it.
local function flame(name, at, size, active)
  local k = size or 1
  local tongues, heart = {}, {}
  for i = 0, 5 do
    local a = math.rad(60 * i)
    local x, z = 0.28 * k * math.cos(a), 0.28 * k * math.sin(a)
    heart[#heart + 1] = S.ellipsoid({ 0.09 * k, 0.12 * k, 0.09 * k }, { x, 0.1 * k, z })
    tongues[#tongues + 1] = S.ellipsoid({ 0.08 * k, 0.3 * k, 0.08 * k }, { x * 1.05, 0.32 * k,
                                                                            z * 1.05 })
  end
  return S.node(name, { position = at, active = active, children = {
    S.part("Heart", { color = "#3F6FD0", unlit = true, emission = { 0.08, 0.22, 0.9 } }, heart),
    S.part("Crown", { color = "#E8903A", unlit = true, emission = { 0.7, 0.28, 0.05 } },
           tongues),
  } })
end
galley.flame = flame

-- The range: size (default galley.range_), an iron body on a steel plinth, a hob with five
-- burners in brass fiddle rails, the oven on the left of its front and a place for the control
-- plate on the right. Parts: "Body", "Hob", "Rails", "Burners", "Flames" (five, "Flame1".. all
-- hidden), "Oven" (its cavity and "Tin", the roasting tin) and "OvenDoor" (turns about its
-- local x at its foot: -85 drops it open), "Towel".
function galley.range(t)
  t = t or {}
  local c = pal(t)
  local g = galley.range_
  local w, top, d = g.width, g.top, g.depth
  local iron = S.metal(c.iron, 0.4)
  local fz = -d / 2
  local body = {
    S.box({ w, top - 0.75, d }, { 0, 0.45 + (top - 0.75) / 2, 0 }, 0.08, { sharp = { "back" } }),
    -- The steel foot it is bolted down by, and the fire box's ash lip.
    S.box({ w + 0.2, 0.45, d + 0.1 }, { 0, 0.225, 0.05 }, 0.06, { sharp = { "back" } }),
    -- The frame round the control plate.
    S.box({ 5.3, 3.95, 0.14 }, { g.plateX, g.plateY, fz - 0.02 }, 0.05),
    -- The oven's frame.
    S.box({ 4.9, 3.2, 0.14 }, { -2.9, 2.3, fz - 0.02 }, 0.05),
  }
  -- Rivets along the top and the foot.
  local rivets = {}
  for i = 0, 21 do
    local x = -w / 2 + 0.3 + i * (w - 0.6) / 21
    rivets[#rivets + 1] = S.sphere(0.07, { x, top - 0.45, fz - 0.02 })
    rivets[#rivets + 1] = S.sphere(0.07, { x, 0.6, fz - 0.02 })
  end
  local hob = {
    S.box({ w + 0.3, 0.28, d + 0.2 }, { 0, top - 0.14, -0.1 }, 0.07, { sharp = { "back" } }),
  }
  local burners, rails = {}, {}
  local flames = {}
  for k = 1, 5 do
    local x, z = galley.burnerAt(k, w, d)
    z = z - 0.1
    burners[#burners + 1] = S.cylinder(0.95, 0.08, { x, top + 0.02, z }, 0.03)
    burners[#burners + 1] = S.torus(0.62, 0.07, { x, top + 0.1, z })
    burners[#burners + 1] = S.cylinder(0.32, 0.14, { x, top + 0.1, z }, 0.04)
    -- The trivet arms the pots stand on.
    for a = 0, 2 do
      local r = math.rad(a * 120 + 30)
      burners[#burners + 1] = S.box({ 0.12, 0.1, 0.8 }, { x + 0.62 * math.sin(r), top + 0.2,
                                                          z + 0.62 * math.cos(r) }, 0.03,
                                     { rotation = { 0, a * 120 + 30, 0 } })
    end
    flames[k] = flame("Flame" .. k, { x, top + 0.14, z }, 1.15, false)
  end
  -- Fiddle rails: brass bars on posts round the front and the ends, that keep pots on in a sea.
  local ry = top + 0.65
  local corners = { { -w / 2 - 0.05, fz - 0.05 }, { w / 2 + 0.05, fz - 0.05 } }
  for _, p in ipairs(corners) do
    rails[#rails + 1] = S.cylinder(0.07, 0.65, { p[1], top + 0.33, p[2] }, 0.02)
    rails[#rails + 1] = S.sphere(0.11, { p[1], ry, p[2] })
    rails[#rails + 1] = S.cylinder(0.07, 0.65, { p[1], top + 0.33, d / 2 - 0.3 }, 0.02)
  end
  for i = 1, 4 do
    rails[#rails + 1] = S.cylinder(0.05, 0.65, { -w / 2 + i * w / 5, top + 0.33, fz - 0.05 },
                                   0.02)
  end
  S.append(rails, {
    S.tube({ { -w / 2 - 0.05, ry, fz - 0.05 }, { w / 2 + 0.05, ry, fz - 0.05 } }, 0.07),
    S.tube({ { -w / 2 - 0.05, ry, fz - 0.05 }, { -w / 2 - 0.05, ry, d / 2 - 0.3 } }, 0.07),
    S.tube({ { w / 2 + 0.05, ry, fz - 0.05 }, { w / 2 + 0.05, ry, d / 2 - 0.3 } }, 0.07),
    -- The towel rail under the hob's lip.
    S.tube({ { -w / 2 + 0.2, top - 0.62, fz - 0.45 }, { -0.5, top - 0.62, fz - 0.45 } }, 0.06),
    S.box({ 0.1, 0.16, 0.5 }, { -w / 2 + 0.3, top - 0.62, fz - 0.22 }, 0.03),
    S.box({ 0.1, 0.16, 0.5 }, { -0.6, top - 0.62, fz - 0.22 }, 0.03),
  })
  -- The oven: a dark cavity behind a door hinged at its foot, the roasting tin on its shelf.
  local ox, oy, ow, oh = -2.9, 0.85, 4.4, 2.8
  local oven = S.node("Oven", { children = {
    S.part("Cavity", S.paint("#14110F", 0.1), {
      S.box({ ow - 0.3, oh - 0.3, 0.1 }, { ox, oy + oh / 2, fz + 2.2 }, 0.02),
      S.box({ 0.1, oh - 0.3, 2.3 }, { ox - ow / 2 + 0.2, oy + oh / 2, fz + 1.1 }, 0.02),
      S.box({ 0.1, oh - 0.3, 2.3 }, { ox + ow / 2 - 0.2, oy + oh / 2, fz + 1.1 }, 0.02),
      S.box({ ow - 0.3, 0.1, 2.3 }, { ox, oy + 0.2, fz + 1.1 }, 0.02),
      S.box({ ow - 0.3, 0.1, 2.3 }, { ox, oy + oh - 0.2, fz + 1.1 }, 0.02),
    }),
    S.part("Shelf", S.metal(c.steel, 0.5), {
      S.box({ ow - 0.5, 0.06, 2.0 }, { ox, oy + 0.9, fz + 1.1 }, 0.02) }),
    S.part("Glow", S.glow("#5A2A14", { 0.5, 0.16, 0.04 }), {
      S.box({ ow - 0.6, 0.04, 0.1 }, { ox, oy + 0.3, fz + 2.1 }, 0.01) }),
    -- The oven's own warm light, shown when it opens, so that the tin and the key read.
    { name = "Light", active = false, position = { ox, oy + 1.6, fz - 0.6 },
      components = { { type = "Light", kind = 1, color = { 1, 0.55, 0.25 }, intensity = 14,
                       range = 7 } } },
    S.node("Tin", { position = { ox, oy + 0.25, fz + 1.0 }, children = {
      S.part("Pan", S.metal("#5E5A56", 0.45), {
        S.box({ 2.6, 0.42, 1.5 }, { 0, 0.21, 0 }, 0.12),
        S.torus(0.12, 0.04, { -1.45, 0.3, 0 }, { rotation = { 0, 0, 90 } }),
        S.torus(0.12, 0.04, { 1.45, 0.3, 0 }, { rotation = { 0, 0, 90 } }),
      }),
      S.part("Fat", S.paint("#8A6A3A", 0.6), { S.box({ 2.3, 0.04, 1.2 }, { 0, 0.4, 0 }, 0.02) }),
    } }),
  } })
  local door = {
    name = "OvenDoor", position = { ox, oy, fz - 0.1 },
    children = {
      S.part("Leaf", iron, {
        S.panel({ ow, oh, 0.2 }, { 0, oh / 2, 0 },
                { columns = 1, rows = 1, margin = 0.32, relief = 0.05, moulding = 0.06,
                  fieldBevel = 0.08 }),
      }),
      S.part("Brass", S.metal(c.brass, 0.75), {
        S.tube({ { -ow * 0.32, oh - 0.45, -0.28 }, { ow * 0.32, oh - 0.45, -0.28 } }, 0.08),
        S.box({ 0.14, 0.3, 0.22 }, { -ow * 0.32, oh - 0.45, -0.17 }, 0.04),
        S.box({ 0.14, 0.3, 0.22 }, { ow * 0.32, oh - 0.45, -0.17 }, 0.04),
        S.cylinder(0.4, 0.08, { 0, oh * 0.45, -0.14 }, 0.03, { rotation = { 90, 0, 0 } }),
        S.box({ 0.6, 0.16, 0.3 }, { -ow / 2 + 0.5, 0.1, -0.05 }, 0.04),
        S.box({ 0.6, 0.16, 0.3 }, { ow / 2 - 0.5, 0.1, -0.05 }, 0.04),
      }),
      -- The oven thermometer's face on the door.
      S.part("Dial", S.ceramic(c.cream), {
        S.cylinder(0.32, 0.04, { 0, oh * 0.45, -0.2 }, 0.01, { rotation = { 90, 0, 0 } }) }),
      S.part("Needle", S.paint(c.tomato, 0.4), {
        S.box({ 0.04, 0.26, 0.02 }, { -0.06, oh * 0.45 + 0.1, -0.23 }, 0.005,
              { rotation = { 0, 0, 30 } }) }),
    },
  }
  local towel = S.part("Towel", S.cloth(c.tomato), {
    S.box({ 1.2, 1.3, 0.06 }, { -w / 2 + 1.4, top - 1.25, fz - 0.5 }, 0.03),
    S.box({ 1.2, 0.14, 0.16 }, { -w / 2 + 1.4, top - 0.6, fz - 0.45 }, 0.05),
  })
  local stripes = S.part("TowelStripes", S.cloth(c.cream), {
    S.box({ 1.22, 0.12, 0.07 }, { -w / 2 + 1.4, top - 1.55, fz - 0.5 }, 0.02),
    S.box({ 1.22, 0.12, 0.07 }, { -w / 2 + 1.4, top - 1.75, fz - 0.5 }, 0.02),
  })
  return S.prop(t, "Range", d / 2, {
    S.part("Body", iron, body),
    S.part("Rivets", S.metal("#4A4642", 0.5), rivets),
    S.part("Hob", S.metal("#3A3836", 0.55), hob),
    S.part("Burners", S.metal("#1C1B1A", 0.5), burners),
    S.part("Rails", S.metal(c.brass, 0.8), rails),
    S.node("Flames", { children = flames }),
    oven, door, towel, stripes,
  })
end

-- The control plate the knobs stand on: iron in a brass rim, `width` by `height`, its face at
-- z = -0.2 (as a mechanism's board), with the pilot's window at `pilot` (x, y).
function galley.controlPlate(t)
  local c = pal(t)
  local w, h = t.width, t.height
  return S.node("Body", { children = {
    S.part("Plate", S.metal("#34322F", 0.5), {
      S.box({ w, h, 0.16 }, { 0, 0, -0.08 }, 0.06, { sharp = { "back" } }) }),
    S.part("Rim", S.metal(c.brass, 0.75), {
      S.extrude(S.ring(S.rectPoints(w, h), S.rectPoints(w - 0.22, h - 0.22), 0.04), 0.06,
                { 0, 0, -0.19 }, 0.02),
    }),
    -- A small brass map of the hob at its foot: five burners, three at the back over two in
    -- front, as the knobs stand.
    S.part("Map", S.metal(c.brass, 0.75), {
      S.extrude(S.rect(0.9, 0.7, 0.08), 0.05, { -1.85, -0.78, -0.2 }, 0.015) }),
    S.part("MapBurners", S.paint(c.ink, 0.4), (function()
      local out = {}
      for k = 1, 5 do
        local x, y = galley.burnerAt(k, 1.15, 0.85)
        out[k] = S.cylinder(0.08, 0.02, { -1.85 + x, -0.78 + y, -0.235 }, 0.005,
                            { rotation = { 90, 0, 0 } })
      end
      return out
    end)()),
    S.part("Bolts", S.metal(c.brass, 0.75), {
      S.sphere(0.07, { -w / 2 + 0.24, h / 2 - 0.24, -0.18 }),
      S.sphere(0.07, { w / 2 - 0.24, h / 2 - 0.24, -0.18 }),
      S.sphere(0.07, { -w / 2 + 0.24, -h / 2 + 0.24, -0.18 }),
      S.sphere(0.07, { w / 2 - 0.24, -h / 2 + 0.24, -0.18 }),
    }),
  } })
end

-- The pilot light's window on the control plate, its face toward -z: a brass bezel round dark
-- glass, a flame shown behind it once lit. Parts: "Bezel", "Glass", "Lit" (hidden: the flame
-- and its glow).
function galley.pilot(t)
  local c = pal(t)
  return S.node(t.name or "PilotWindow", { position = t.position, children = {
    S.part("Bezel", S.metal(c.brass, 0.8), {
      S.torus(0.34, 0.07, { 0, 0, -0.24 }, { rotation = { 90, 0, 0 } }),
      S.cylinder(0.08, 0.12, { 0, -0.5, -0.24 }, 0.03, { rotation = { 90, 0, 0 } }),
    }),
    S.part("Glass", S.paint("#101214", 0.9), {
      S.cylinder(0.32, 0.04, { 0, 0, -0.21 }, 0.01, { rotation = { 90, 0, 0 } }) }),
    S.node("Lit", { active = false, children = {
      S.part("Blue", { color = "#7FB4FF", unlit = true, emission = { 0.8, 1.6, 4.0 } }, {
        S.ellipsoid({ 0.09, 0.2, 0.03 }, { 0, -0.02, -0.24 }) }),
      S.part("Tip", { color = "#FFC070", unlit = true, emission = { 2.6, 1.4, 0.5 } }, {
        S.ellipsoid({ 0.05, 0.1, 0.03 }, { 0, 0.2, -0.245 }) }),
      { name = "Glow", position = { 0, 0, -0.8 },
        components = { { type = "Light", kind = 1, color = { 0.45, 0.6, 1 }, intensity = 4,
                         range = 4 } } },
    } }),
  } })
end

-- The brass clip on the hob's fiddle rail that the day's card is pinned in, the card standing
-- up from it (its model, "Card", hidden until pinned: show it).
function galley.cardClip(t)
  local c = pal(t)
  return S.prop(t, "CardClip", 0, {
    S.part("Clip", S.metal(c.brass, 0.8), {
      S.box({ 1.0, 0.28, 0.12 }, { 0, 0, -0.06 }, 0.04),
      S.box({ 0.7, 0.12, 0.1 }, { 0, -0.12, -0.16 }, 0.03),
      S.sphere(0.08, { -0.38, 0, -0.14 }),
      S.sphere(0.08, { 0.38, 0, -0.14 }),
    }),
    galley.card(S.with(t, { name = "Card", position = { 0, 1.3, -0.14 }, active = false,
                            rotation = { 0, 0, 0 }, wall = false, size = t.cardSize or 3.4 })),
  })
end

-- ---- the hood and its soot ----------------------------------------------------------------

-- The hood: `width` wide, `depth` out from the wall, its underside at y = 0 of the prop, its
-- iron casing going on up to the deckhead (`casing` high).
galley.hood_ = { width = 11.4, depth = 4.4, casing = 6.6 }

-- The hood over the range: an iron casing with a copper band round its lip, open below.
-- Parts: "Casing", "Seams", "Band", "Rivets".
function galley.hood(t)
  t = t or {}
  local c = pal(t)
  local g = galley.hood_
  local w, d, h = g.width, g.depth, g.casing
  local fz = -d / 2
  local rivets = {}
  for i = 0, 18 do
    local x = -w / 2 + 0.3 + i * (w - 0.6) / 18
    rivets[#rivets + 1] = S.sphere(0.06, { x, 0.12, fz - 0.2 })
    rivets[#rivets + 1] = S.sphere(0.06, { x, 2.4, fz - 0.04 })
    rivets[#rivets + 1] = S.sphere(0.06, { x, 5.3, fz - 0.04 })
  end
  return S.prop(t, "Hood", d / 2, {
    S.part("Casing", S.metal("#363432", 0.4), {
      S.box({ w, h, 0.2 }, { 0, h / 2, fz + 0.1 }, 0.06),
      S.box({ 0.2, h, d }, { -w / 2 + 0.1, h / 2, 0 }, 0.06, { sharp = { "back" } }),
      S.box({ 0.2, h, d }, { w / 2 - 0.1, h / 2, 0 }, 0.06, { sharp = { "back" } }),
      S.box({ w, 0.2, d }, { 0, h - 0.1, 0 }, 0.06, { sharp = { "back" } }),
      S.box({ w, 0.2, d }, { 0, 0.3, 0 }, 0.04, { sharp = { "back" } }),
    }),
    -- Copper straps over the casing's seams, so that the great iron face reads as made.
    S.part("Seams", S.metal(c.copper, 0.75), {
      S.box({ w + 0.06, 0.24, 0.1 }, { 0, 2.35, fz - 0.04 }, 0.04),
      S.box({ w + 0.06, 0.24, 0.1 }, { 0, 5.25, fz - 0.04 }, 0.04),
      S.box({ 0.24, h - 0.4, 0.1 }, { -w / 6, h / 2 + 0.1, fz - 0.04 }, 0.04),
      S.box({ 0.24, h - 0.4, 0.1 }, { w / 6, h / 2 + 0.1, fz - 0.04 }, 0.04),
    }),
    S.part("Band", S.metal(c.copper, 0.8), {
      S.box({ w + 0.2, 0.5, 0.3 }, { 0, 0.15, fz - 0.05 }, 0.1),
      S.box({ 0.3, 0.5, d }, { -w / 2 - 0.05, 0.15, 0 }, 0.1, { sharp = { "back" } }),
      S.box({ 0.3, 0.5, d }, { w / 2 + 0.05, 0.15, 0 }, 0.1, { sharp = { "back" } }),
    }),
    S.part("Rivets", S.metal(c.brass, 0.7), rivets),
  })
end

-- The underside of the hood seen from below: a tile-white lining (facing down, at y = 0 of the
-- prop, placed as galley.hood), with the soot each burner has left on it: `rings[k]` dark
-- rings round the spot over burner k. Seen from below its rows come the other way up: the
-- front pair nearest the lip, the back three by the wall. Parts: "Lining", "Soot".
function galley.hoodSoot(t)
  local c = pal(t)
  local g = galley.hood_
  local r = galley.range_
  local soot = {}
  for k, n in ipairs(t.rings) do
    local x, z = galley.burnerAt(k, r.width, r.depth)
    z = z - 0.1
    -- Thick rings spaced well apart, so that each count reads from below.
    soot[#soot + 1] = S.cylinder(0.14, 0.02, { x, 0, z }, 0.01)
    for i = 1, n do
      soot[#soot + 1] = S.torus(0.1 + i * 0.2, 0.045, { x, 0, z })
    end
  end
  return S.prop(t, "Soot", 0, {
    S.part("Lining", S.glow(c.tile, { 0.1, 0.095, 0.085 }), {
      S.box({ g.width - 0.5, 0.06, g.depth - 0.2 }, { 0, 0.06, 0 }, 0.02) }),
    S.part("Soot", S.paint(c.soot, 0.2), soot),
  })
end

-- The grease over the hood's underside: a brown film, blotched, just under the lining so that
-- it hides the soot. Parts: "Film", "Blots".
function galley.grease(t)
  local c = pal(t)
  local g = galley.hood_
  local w, d = g.width - 0.6, g.depth - 0.3
  local rand = S.random(t.seed or 7)
  local blots = {}
  for _ = 1, 30 do
    local x, z = (rand() - 0.5) * (w - 1), (rand() - 0.5) * (d - 0.8)
    blots[#blots + 1] = S.ellipsoid({ 0.4 + rand() * 0.8, 0.04, 0.3 + rand() * 0.5 },
                                    { x, -0.22, z })
  end
  return S.prop(t, "Grease", 0, {
    S.part("Film", S.paint(c.grease, 0.75), {
      S.box({ w, 0.04, d }, { 0, -0.16, 0 }, 0.01) }),
    S.part("Blots", S.paint("#4E3A20", 0.85), blots),
  })
end

-- ---- the recipe card ----------------------------------------------------------------------

-- A pot's outline drawn in ink: a body, a lid, two handles; `s` across, centred at (x, y).
local function potShapes(x, y, s, z)
  return {
    S.box({ s, s * 0.62, 0.012 }, { x, y, z }, 0.005),
    S.box({ s * 1.1, s * 0.1, 0.012 }, { x, y + s * 0.36, z }, 0.005),
    S.box({ s * 0.22, s * 0.1, 0.012 }, { x, y + s * 0.45, z }, 0.005),
    S.box({ s * 0.16, s * 0.1, 0.012 }, { x - s * 0.58, y + s * 0.12, z }, 0.005),
    S.box({ s * 0.16, s * 0.1, 0.012 }, { x + s * 0.58, y + s * 0.12, z }, 0.005),
  }
end

local function flameOutline(s)
  return S.polygon({ { 0, s * 0.55 }, { s * 0.2, s * 0.12 }, { s * 0.22, -s * 0.12 },
                     { s * 0.1, -s * 0.25 }, { -s * 0.1, -s * 0.25 }, { -s * 0.22, -s * 0.12 },
                     { -s * 0.2, s * 0.12 } }, s * 0.04)
end

-- The cook's recipe card: a stiff card `size` wide (default 2.4, 3 : 4), its face toward -z,
-- drawn with five pots in the burners' layout and under each its count of flames
-- (`flames[k]`); the pots numbered in `smudged` are lost under a grease stain. Parts: "Card",
-- "Ink", "Flames", "Stain".
function galley.card(t)
  local c = pal(t)
  local w = t.size or 2.4
  local h = w * 0.75
  local z = -0.03
  local ink, flames, stain = {}, {}, {}
  local hidden = {}
  for _, k in ipairs(t.smudged or {}) do
    hidden[k] = true
  end
  local s = w * 0.15
  for k, n in ipairs(t.flames) do
    local x, y
    if k <= 3 then
      x, y = (k - 2) * w * 0.31, h * 0.2
    else
      x, y = (k - 4.5) * w * 0.31, -h * 0.26
    end
    S.append(ink, potShapes(x, y + s * 0.42, s, z))
    local fs = s * 0.5
    for i = 1, n do
      local fx = x + (i - (n + 1) / 2) * fs * 0.56
      flames[#flames + 1] = S.extrude(flameOutline(fs), 0.012, { fx, y - s * 0.12, z }, 0.002)
    end
    if hidden[k] then
      stain[#stain + 1] = S.ellipsoid({ s * 0.95, s * 0.78, 0.01 }, { x + s * 0.05, y, z - 0.012 })
      stain[#stain + 1] = S.ellipsoid({ s * 0.5, s * 0.4, 0.01 }, { x - s * 0.55, y - s * 0.3,
                                                                     z - 0.014 })
    end
  end
  -- The card's ruled border and a small drawn ladle, the cook's own sign.
  S.append(ink, {
    S.extrude(S.ring(S.rectPoints(w - 0.12, h - 0.12), S.rectPoints(w - 0.17, h - 0.17), 0.01),
              0.01, { 0, 0, z }, 0.002),
  })
  return S.prop(t, "RecipeCard", 0, {
    S.part("Card", S.paint(c.paper, 0.2), { S.box({ w, h, 0.04 }, { 0, 0, 0 }, 0.015) }),
    S.part("Ink", S.paint(c.ink, 0.3), ink),
    S.part("Flames", S.paint(c.tomato, 0.3), flames),
    S.part("Stain", S.paint("#7A5A2E", 0.8), stain),
  })
end

-- ---- the door -----------------------------------------------------------------------------

-- A steel bulkhead door with round corners in a riveted frame over a raised sill, dogged shut
-- by four levers, a keyhole plate under its handle. size (default {6, 12}). Parts: "Frame",
-- "Leaf" (hinged on its left edge as one faces it: turn its y to swing it into the room), and in
-- the leaf "Plate", "Dogs" (each "Dog1".. turns about its local z), "Handle" (turns about its
-- local z), "Keyhole".
function galley.bulkheadDoor(t)
  t = t or {}
  local c = pal(t)
  local w, h = S.size(t, { 6, 12 })
  local sill = 1.0
  local steel = S.metal(t.color or "#5E6B68", 0.5)
  local frame = {
    S.extrude(S.ring(S.rectPoints(w + 1.2, h + 1.0), S.rectPoints(w, h), 0.9), 0.4,
              { 0, sill + h / 2, -0.2 }, 0.08),
    S.box({ w + 1.2, sill, 0.6 }, { 0, sill / 2, -0.3 }, 0.08),
  }
  local rivets = {}
  for i = 0, 9 do
    local y = sill + 0.4 + i * (h - 0.8) / 9
    rivets[#rivets + 1] = S.sphere(0.08, { -w / 2 - 0.3, y, -0.42 })
    rivets[#rivets + 1] = S.sphere(0.08, { w / 2 + 0.3, y, -0.42 })
  end
  local leafBody = {
    S.extrude(S.rect(w - 0.1, h - 0.1, 0.8), 0.25, { w / 2, h / 2, 0 }, 0.06),
    S.extrude(S.rect(w - 1.0, h - 1.4, 0.5), 0.08, { w / 2, h / 2, -0.15 }, 0.03),
  }
  local dogs = {}
  for i, p in ipairs({ { 0.15, h * 0.25 }, { 0.15, h * 0.75 }, { w - 0.15, h * 0.25 },
                       { w - 0.15, h * 0.75 } }) do
    dogs[i] = S.part("Dog" .. i, S.metal(c.brass, 0.75), {
      S.cylinder(0.16, 0.3, { 0, 0, -0.25 }, 0.04, { rotation = { 90, 0, 0 } }),
      S.box({ 0.2, 0.8, 0.12 }, { 0, 0.3, -0.4 }, 0.04),
    }, { position = { p[1], p[2], 0 }, rotation = { 0, 0, i <= 2 and -20 or 20 } })
  end
  local hx, hy = w - 1.0, h * 0.47
  return S.prop(t, "Door", 0.6, {
    S.part("Frame", steel, frame),
    S.part("Rivets", S.metal("#4A5451", 0.5), rivets),
    {
      name = "Leaf", position = { -w / 2, sill, -0.25 },
      children = {
        S.part("Plate", steel, leafBody),
        S.node("Dogs", { children = dogs }),
        S.part("Handle", S.metal(c.brass, 0.8), {
          S.cylinder(0.22, 0.2, { 0, 0, -0.2 }, 0.05, { rotation = { 90, 0, 0 } }),
          S.capsule(0.09, 1.3, { -0.55, 0, -0.35 }, { rotation = { 0, 0, 90 } }),
        }, { position = { hx, hy, 0 } }),
        S.part("Keyhole", S.metal(c.brass, 0.8), {
          S.extrude(S.rect(0.5, 0.8, 0.12), 0.06, { hx, hy - 1.0, -0.2 }, 0.02) }, {
          children = { S.part("Hole", S.paint("#0E0D0C", 0.1), {
            S.cylinder(0.08, 0.02, { hx, hy - 0.92, -0.24 }, 0, { rotation = { 90, 0, 0 } }),
            S.box({ 0.07, 0.22, 0.02 }, { hx, hy - 1.08, -0.24 }, 0),
          }) } }),
        -- A brass plate with a ladle and a fork on it: the galley's own door.
        S.part("Sign", S.metal(c.brass, 0.75), {
          S.extrude(S.rect(1.6, 1.0, 0.15), 0.06, { w / 2, h * 0.8, -0.18 }, 0.02) }),
        S.part("SignMark", S.paint(c.ink, 0.3), {
          S.capsule(0.05, 0.6, { w / 2 - 0.25, h * 0.8 - 0.05, -0.22 }),
          S.sphere(0.14, { w / 2 - 0.25, h * 0.8 + 0.28, -0.22 }),
          S.capsule(0.05, 0.6, { w / 2 + 0.25, h * 0.8 - 0.05, -0.22 }),
          S.box({ 0.3, 0.07, 0.03 }, { w / 2 + 0.25, h * 0.8 + 0.25, -0.22 }, 0.01),
          S.box({ 0.04, 0.22, 0.03 }, { w / 2 + 0.14, h * 0.8 + 0.36, -0.22 }, 0.01),
          S.box({ 0.04, 0.22, 0.03 }, { w / 2 + 0.36, h * 0.8 + 0.36, -0.22 }, 0.01),
        }),
      },
    },
    -- The passage beyond, lit, seen once the leaf swings.
    S.part("Beyond", S.glow("#C8B48A", { 0.5, 0.42, 0.3 }), {
      S.box({ w, h, 0.1 }, { 0, sill + h / 2, 0.5 }, 0.02) }),
  })
end

-- ---- the wares of the galley --------------------------------------------------------------

-- A copper pot with a lid and two handles: size (its width, default 1.6), handle (a loop on top
-- to hang it by).
function galley.pot(t)
  t = t or {}
  local c = pal(t)
  local k = (t.size or 1.6) / 1.6
  return S.prop(t, "Pot", 0, {
    S.part("Body", S.metal(c.copper, 0.7), {
      S.lathe({ { 0, 0 }, { 0.75 * k, 0 }, { 0.8 * k, 0.1 * k }, { 0.8 * k, 1.0 * k },
                { 0.84 * k, 1.05 * k }, { 0.76 * k, 1.05 * k }, { 0, 1.0 * k } },
              { 0, 0, 0 }, 0.03),
    }),
    S.part("Trim", S.metal(c.brass, 0.75), {
      S.lathe({ { 0, 0 }, { 0.78 * k, 0 }, { 0.7 * k, 0.14 * k }, { 0.16 * k, 0.2 * k },
                { 0.1 * k, 0.36 * k }, { 0, 0.36 * k } }, { 0, 1.05 * k, 0 }, 0.02),
      S.torus(0.18 * k, 0.05 * k, { -0.92 * k, 0.8 * k, 0 }, { rotation = { 90, 0, 0 } }),
      S.torus(0.18 * k, 0.05 * k, { 0.92 * k, 0.8 * k, 0 }, { rotation = { 90, 0, 0 } }),
    }),
  })
end

-- A pan hung by its handle's ring: a copper pan facing out, its handle up. size (diameter,
-- default 1.6).
function galley.hangingPan(t)
  t = t or {}
  local c = pal(t)
  local r = (t.size or 1.6) / 2
  return S.prop(t, "Pan", 0, {
    S.part("Pan", S.metal(c.copper, 0.72), {
      S.cylinder(r, 0.3, { 0, -r - 1.0, -0.2 }, 0.05, { rotation = { 90, 0, 0 } }),
    }),
    S.part("Inside", S.metal(c.copperDark, 0.6), {
      S.cylinder(r * 0.85, 0.02, { 0, -r - 1.0, -0.36 }, 0, { rotation = { 90, 0, 0 } }) }),
    S.part("Handle", S.metal(c.brass, 0.7), {
      S.box({ 0.16, 1.0, 0.1 }, { 0, -0.55, -0.2 }, 0.04),
      S.torus(0.14, 0.04, { 0, 0, -0.2 }, { rotation = { 90, 0, 0 } }),
    }),
  })
end

-- The rail of pots along a wall: a brass bar on two brackets, `length` long (default 6), with
-- hooks, pans hanging from it and a ladle. Parts: "Rail", "Hooks", "Pans" (each "Pan1"..,
-- hanging from its hook: sway them about local z).
function galley.potRail(t)
  t = t or {}
  local c = pal(t)
  local len = t.length or 6
  local hooks, pans = {}, {}
  local sizes = t.sizes or { 1.8, 1.3, 1.6, 1.0 }
  for i, s in ipairs(sizes) do
    local x = -len / 2 + len * (i - 0.5) / #sizes
    hooks[#hooks + 1] = S.tube({ { x, 0, -0.45 }, { x, -0.35, -0.45 }, { x + 0.12, -0.48, -0.42 } },
                               0.04, { smooth = true })
    pans[i] = galley.hangingPan(S.with(t, { name = "Pan" .. i, position = { x, -0.25, -0.25 },
                                            size = s, wall = nil }))
  end
  return S.prop(t, "PotRail", 0, {
    S.part("Rail", S.metal(c.brass, 0.8), {
      S.tube({ { -len / 2, 0, -0.45 }, { len / 2, 0, -0.45 } }, 0.08),
      S.box({ 0.3, 0.4, 0.5 }, { -len / 2 + 0.2, 0, -0.25 }, 0.06),
      S.box({ 0.3, 0.4, 0.5 }, { len / 2 - 0.2, 0, -0.25 }, 0.06),
    }),
    S.part("Hooks", S.metal(c.steel, 0.6), hooks),
    S.node("Pans", { children = pans }),
  })
end

-- A plate rack: pine uprights with plates stood in slots behind a rail that holds them in a
-- sea; `plates` a row (default 8), two shelves. Parts: "Frame", "Plates", "Rail".
function galley.plateRack(t)
  t = t or {}
  local c = pal(t)
  local n = t.plates or 8
  local w = n * 0.55 + 0.8
  local frame, plates, bowls = {}, {}, {}
  for _, y in ipairs({ 0, 2.3 }) do
    frame[#frame + 1] = S.box({ w, 0.16, 1.4 }, { 0, y + 0.08, -0.7 }, 0.05,
                              { sharp = { "back" } })
  end
  frame[#frame + 1] = S.box({ 0.2, 4.6, 1.4 }, { -w / 2, 2.3, -0.7 }, 0.05)
  frame[#frame + 1] = S.box({ 0.2, 4.6, 1.4 }, { w / 2, 2.3, -0.7 }, 0.05)
  frame[#frame + 1] = S.box({ w, 0.3, 0.2 }, { 0, 4.5, -0.1 }, 0.05)
  for i = 1, n do
    local x = -w / 2 + 0.4 + (i - 0.5) * (w - 0.8) / n
    plates[#plates + 1] = S.cylinder(0.82, 0.06, { x, 1.0, -0.6 }, 0.02,
                                     { rotation = { 0, 90, 8 } })
    bowls[#bowls + 1] = S.lathe({ { 0, 0 }, { 0.2, 0 }, { 0.34, 0.3 }, { 0.3, 0.32 },
                                  { 0.15, 0.05 }, { 0, 0.05 } },
                                { x, 2.39, -0.7 }, 0.01)
  end
  return S.prop(t, "PlateRack", 0, {
    S.part("Frame", S.wood(c.pine), frame),
    S.part("Plates", S.ceramic(c.tile), plates),
    S.part("Bowls", S.ceramic("#D7D0C0"), bowls),
    S.part("Rims", S.paint(c.tomato, 0.5), (function()
      local out = {}
      for i = 1, n do
        local x = -w / 2 + 0.4 + (i - 0.5) * (w - 0.8) / n
        out[#out + 1] = S.torus(0.72, 0.025, { x, 1.0, -0.6 },
                                { rotation = { 90, 90, 0 }, scale = { 1, 1, 1 } })
      end
      return out
    end)()),
    S.part("Rail", S.metal(c.brass, 0.8), {
      S.tube({ { -w / 2, 1.2, -1.45 }, { w / 2, 1.2, -1.45 } }, 0.06),
      S.tube({ { -w / 2, 3.2, -1.45 }, { w / 2, 3.2, -1.45 } }, 0.06),
    }),
  })
end

-- The galley table: scrubbed pine on four stout legs, bolted to the deck, with a fiddle edge.
-- size (default {7, 3.6, 3.6}). Parts: "Top", "Legs", "Fiddle".
function galley.table(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 7, 3.6, 3.6 })
  local legs = {}
  for _, x in ipairs({ -1, 1 }) do
    for _, z in ipairs({ -1, 1 }) do
      legs[#legs + 1] = S.box({ 0.4, h - 0.3, 0.4 }, { x * (w / 2 - 0.4), (h - 0.3) / 2,
                                                     z * (d / 2 - 0.4) }, 0.06)
    end
  end
  legs[#legs + 1] = S.box({ w - 0.9, 0.25, 0.2 }, { 0, 0.6, 0 }, 0.05)
  return S.prop(t, "GalleyTable", 0, {
    S.part("Top", S.wood(c.pine), { S.box({ w, 0.3, d }, { 0, h - 0.15, 0 }, 0.08) }),
    S.part("Legs", S.wood(c.pineDark), legs),
    S.part("Fiddle", S.wood(c.woodDark), {
      S.box({ w, 0.2, 0.12 }, { 0, h + 0.1, -d / 2 + 0.06 }, 0.04),
      S.box({ w, 0.2, 0.12 }, { 0, h + 0.1, d / 2 - 0.06 }, 0.04),
      S.box({ 0.12, 0.2, d }, { -w / 2 + 0.06, h + 0.1, 0 }, 0.04),
      S.box({ 0.12, 0.2, d }, { w / 2 - 0.06, h + 0.1, 0 }, 0.04),
    }),
    S.part("Bolts", S.metal(c.brass, 0.7), (function()
      local out = {}
      for _, x in ipairs({ -1, 1 }) do
        for _, z in ipairs({ -1, 1 }) do
          out[#out + 1] = S.box({ 0.7, 0.1, 0.7 }, { x * (w / 2 - 0.4), 0.05, z * (d / 2 - 0.4) },
                                0.03)
        end
      end
      return out
    end)()),
  })
end

-- A bench: a pine plank on two ends. size (default {5, 1.9, 1.2}).
function galley.bench(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 5, 1.9, 1.2 })
  return S.prop(t, "Bench", 0, {
    S.part("Seat", S.wood(c.pine), { S.box({ w, 0.24, d }, { 0, h - 0.12, 0 }, 0.06) }),
    S.part("Ends", S.wood(c.pineDark), {
      S.box({ 0.24, h - 0.24, d - 0.1 }, { -w / 2 + 0.5, (h - 0.24) / 2, 0 }, 0.05),
      S.box({ 0.24, h - 0.24, d - 0.1 }, { w / 2 - 0.5, (h - 0.24) / 2, 0 }, 0.05),
    }),
  })
end

-- The bread bin: a pine box with a copper roll top that slides up and back. size (default
-- {2.6, 1.8, 1.6}). Parts: "Box", "Lid" (move it by { 0, 0.5, 0.7 } to open), "Bread",
-- "Matches" (a box of matches on the loaf's side: hide it when they are taken).
function galley.breadBin(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 2.6, 1.8, 1.6 })
  return S.prop(t, "BreadBin", 0, {
    S.part("Box", S.wood(c.pine), {
      S.box({ w, 0.16, d }, { 0, 0.08, 0 }, 0.04),
      S.box({ 0.14, h, d }, { -w / 2 + 0.07, h / 2, 0 }, 0.04),
      S.box({ 0.14, h, d }, { w / 2 - 0.07, h / 2, 0 }, 0.04),
      S.box({ w, h, 0.14 }, { 0, h / 2, d / 2 - 0.07 }, 0.04),
      S.box({ w, 0.4, 0.12 }, { 0, 0.3, -d / 2 + 0.06 }, 0.04),
    }),
    {
      name = "Lid",
      children = {
        S.part("Roll", S.metal(c.copper, 0.7), {
          S.cylinder(d / 2, w - 0.3, { 0, h - 0.1, 0 }, 0.04, { rotation = { 0, 0, 90 } }),
          S.box({ w - 0.3, h - 0.6, 0.1 }, { 0, (h - 0.1) / 2 + 0.25, -d / 2 + 0.05 }, 0.03),
        }),
        S.part("Knob", S.metal(c.brass, 0.8), {
          S.sphere(0.14, { 0, 0.8, -d / 2 - 0.05 }) }),
      },
    },
    S.part("Bread", S.paint("#B98A4E", 0.3), {
      S.ellipsoid({ 0.75, 0.42, 0.5 }, { -0.35, 0.55, 0.1 }) }),
    S.node("Matches", { position = { 0.75, 0.16, -0.2 }, children = galley.matchbox({}).children }),
  })
end

-- A box of matches: a red tray with a striking strip, a few heads showing. size (a scale).
function galley.matchbox(t)
  t = t or {}
  local c = pal(t)
  local k = t.size or 1
  local heads = {}
  for i = 0, 4 do
    heads[#heads + 1] = S.sphere(0.045 * k, { (i - 2) * 0.09 * k, 0.2 * k, -0.28 * k })
  end
  return S.prop(t, "Matchbox", 0, {
    S.part("Box", S.paint(c.tomato, 0.35), { S.box({ 0.6 * k, 0.22 * k, 0.9 * k },
                                                   { 0, 0.11 * k, 0 }, 0.02 * k) }),
    S.part("Strip", S.paint("#4A3A2E", 0.2), {
      S.box({ 0.62 * k, 0.12 * k, 0.8 * k }, { 0, 0.11 * k, 0 }, 0.01 * k) }),
    S.part("Label", S.paint(c.cream, 0.3), {
      S.extrude(flameOutline(0.36 * k), 0.01, { 0, 0.225 * k, 0.05 * k }, 0.002,
                { rotation = { 90, 0, 0 } }) }),
    S.part("Heads", S.paint("#7A2A20", 0.4), heads),
  })
end

-- The water cask: oak staves in iron hoops, lying in a chock, a brass tap in its head. Parts:
-- "Cask", "Hoops", "Chock", "Tap".
function galley.cask(t)
  t = t or {}
  local c = pal(t)
  local r, l = 1.4, 3.2
  local profile = { { 0, 0 } }
  for i = 0, 8 do
    local y = l * i / 8
    local s = math.sin(math.pi * i / 8)
    profile[#profile + 1] = { r * (0.82 + 0.18 * s), y }
  end
  profile[#profile + 1] = { 0, l }
  local hoops = {}
  for _, f in ipairs({ 0.08, 0.3, 0.7, 0.92 }) do
    local s = math.sin(math.pi * f)
    hoops[#hoops + 1] = S.torus(r * (0.83 + 0.18 * s), 0.06, { 0, l * f, 0 })
  end
  local body = S.node("Body", { position = { -l / 2, r + 0.5, 0 }, rotation = { 0, 0, -90 },
                                children = {
    S.part("Cask", S.wood("#8A6440"), { S.lathe(profile, { 0, 0, 0 }, 0.05) }),
    S.part("Hoops", S.metal("#3A3632", 0.5), hoops),
  } })
  return S.prop(t, "Cask", 0, {
    body,
    S.part("Chock", S.wood(c.woodDark), {
      S.box({ 0.5, 0.9, 2.6 }, { -1.0, 0.45, 0 }, 0.06),
      S.box({ 0.5, 0.9, 2.6 }, { 1.0, 0.45, 0 }, 0.06),
    }),
    S.part("Tap", S.metal(c.brass, 0.8), {
      S.cylinder(0.12, 0.6, { -l / 2 - 0.3, r + 0.2, 0 }, 0.03, { rotation = { 0, 0, 90 } }),
      S.box({ 0.14, 0.4, 0.14 }, { -l / 2 - 0.55, r - 0.05, 0 }, 0.03),
      S.box({ 0.1, 0.1, 0.5 }, { -l / 2 - 0.45, r + 0.4, 0 }, 0.03),
    }),
  })
end

-- A grease cloth: a blue-checked rag, crumpled, or hung over something (hung = true).
function galley.cloth(t)
  t = t or {}
  local k = t.size or 1
  local checks = {}
  for i = 0, 3 do
    for j = 0, 3 do
      if (i + j) % 2 == 0 then
        checks[#checks + 1] = S.box({ 0.26 * k, 0.26 * k, 0.02 }, { (i - 1.5) * 0.28 * k,
                                    (j - 1.5) * 0.28 * k, -0.045 }, 0.005)
      end
    end
  end
  return S.prop(t, "Cloth", 0, {
    S.part("Rag", S.cloth("#D8D2C2"), {
      S.box({ 1.2 * k, 1.2 * k, 0.08 }, { 0, 0, 0 }, 0.03),
      S.ellipsoid({ 0.3 * k, 0.12 * k, 0.1 }, { 0.2 * k, -0.45 * k, -0.02 }),
    }),
    S.part("Checks", S.cloth("#3E6A8A"), checks),
    S.part("Grease", S.paint("#6A5230", 0.7), {
      S.ellipsoid({ 0.25 * k, 0.2 * k, 0.02 }, { -0.2 * k, 0.2 * k, -0.05 }) }),
  })
end

-- The door key: a long iron key with a brass bow, the galley's fork cut in its bit.
function galley.key(t)
  t = t or {}
  local c = pal(t)
  local k = t.size or 1
  return S.prop(t, "Key", 0, {
    S.part("Bow", S.metal(c.brass, 0.8), {
      S.torus(0.26 * k, 0.07 * k, { -0.75 * k, 0, 0 }, { rotation = { 90, 0, 0 } }),
      S.cylinder(0.09 * k, 0.2 * k, { -0.45 * k, 0, 0 }, 0.02, { rotation = { 0, 0, 90 } }),
    }),
    S.part("Shank", S.metal("#6A6E70", 0.65), {
      S.cylinder(0.055 * k, 1.1 * k, { 0.15 * k, 0, 0 }, 0.01, { rotation = { 0, 0, 90 } }),
      S.box({ 0.26 * k, 0.3 * k, 0.06 * k }, { 0.55 * k, -0.14 * k, 0 }, 0.015),
      S.box({ 0.08 * k, 0.14 * k, 0.07 * k }, { 0.47 * k, -0.3 * k, 0 }, 0.01),
      S.box({ 0.08 * k, 0.14 * k, 0.07 * k }, { 0.63 * k, -0.3 * k, 0 }, 0.01),
    }),
  })
end

-- A sack of flour, tied at the neck, slumped: size (its height, default 2.4), open (its top
-- rolled down on white flour).
function galley.sack(t)
  t = t or {}
  local c = pal(t)
  local k = (t.size or 2.4) / 2.4
  local shapes = {
    S.lathe({ { 0, 0 }, { 0.9 * k, 0.02 }, { 1.05 * k, 0.5 * k }, { 1.0 * k, 1.5 * k },
              { 0.7 * k, 2.0 * k }, { 0.25 * k, 2.2 * k }, { 0, 2.25 * k } }, { 0, 0, 0 }, 0.08,
            { scale = { 1, 1, 0.8 } }),
  }
  local more = {}
  if t.open then
    shapes[1] = S.lathe({ { 0, 0 }, { 0.9 * k, 0.02 }, { 1.05 * k, 0.5 * k },
                          { 1.0 * k, 1.6 * k }, { 0.92 * k, 1.8 * k }, { 0, 1.8 * k } },
                        { 0, 0, 0 }, 0.08, { scale = { 1, 1, 0.8 } })
    more[1] = S.part("Flour", S.paint(c.flour, 0.1), {
      S.ellipsoid({ 0.85 * k, 0.25 * k, 0.68 * k }, { 0, 1.8 * k, 0 }) })
    more[2] = S.part("Scoop", S.metal(c.steel, 0.6), {
      S.cylinder(0.22 * k, 0.3 * k, { 0.3 * k, 1.95 * k, 0 }, 0.02),
      S.box({ 0.1 * k, 0.1 * k, 0.7 * k }, { 0.3 * k, 2.1 * k, -0.45 * k }, 0.02),
    })
  else
    more[1] = S.part("Tie", S.cloth(c.hessian), {
      S.torus(0.3 * k, 0.07 * k, { 0, 2.05 * k, 0 }) })
  end
  more[#more + 1] = S.part("Stamp", S.paint(c.tomato, 0.3), {
    S.extrude(S.star(5, 0.32 * k, 0.14 * k, 0.02), 0.02, { 0, 1.05 * k, -0.83 * k }, 0.005) })
  return S.prop(t, "Sack", 0, S.append({ S.part("Sack", S.cloth(c.sack), shapes) }, more))
end

-- A magnetic knife rack: an iron bar on the wall with knives hanging by their blades, handles
-- down. Parts: "Bar", "Blades", "Handles".
function galley.knifeRack(t)
  t = t or {}
  local c = pal(t)
  local blades, handles = {}, {}
  local lens = { 1.6, 1.1, 1.3, 0.8, 1.4 }
  for i, len in ipairs(lens) do
    local x = (i - 3) * 0.55
    blades[#blades + 1] = S.extrude(S.polygon({ { 0, 0 }, { 0.2, 0 }, { 0.2, -len + 0.3 },
                                                { 0.0, -len } }, 0.02), 0.04,
                                    { x - 0.1, 0.2, -0.2 }, 0.005)
    handles[#handles + 1] = S.box({ 0.2, 0.8, 0.14 }, { x, -len - 0.2, -0.2 }, 0.05)
  end
  return S.prop(t, "KnifeRack", 0, {
    S.part("Bar", S.metal(c.iron, 0.5), { S.box({ 3.2, 0.3, 0.16 }, { 0, 0.25, -0.08 }, 0.04) }),
    S.part("Blades", S.metal("#B8BCC0", 0.85), blades),
    S.part("Handles", S.wood("#4A2E1E"), handles),
  })
end

-- The cook's apron on a peg: a long tomato-red apron with a white bib pocket, its ties hanging,
-- the card's corner out of the pocket (hide "CardCorner" when it is taken).
function galley.apron(t)
  t = t or {}
  local c = pal(t)
  return S.prop(t, "Apron", 0, {
    S.part("Peg", S.wood(c.woodDark), {
      S.cylinder(0.16, 0.6, { 0, 0, -0.3 }, 0.04, { rotation = { 90, 0, 0 } }) }),
    {
      name = "Cloth",
      children = {
        S.part("Apron", S.cloth(c.tomato), {
          S.box({ 1.3, 1.5, 0.12 }, { 0, -0.9, -0.25 }, 0.05),
          S.lathe({ { 0, 0 }, { 1.1, 0 }, { 1.0, 2.6 }, { 0, 2.6 } }, { 0, -4.3, -0.25 }, 0.04,
                  { scale = { 1, 1, 0.12 } }),
          S.tube({ { -0.6, -0.2, -0.25 }, { 0, 0.1, -0.3 }, { 0.6, -0.2, -0.25 } }, 0.05,
                 { smooth = true }),
        }),
        S.part("Pocket", S.cloth(c.cream), {
          S.box({ 1.2, 0.8, 0.06 }, { 0, -2.4, -0.42 }, 0.03),
        }),
        S.part("Ties", S.cloth(c.tomato), {
          S.tube({ { -1.0, -1.6, -0.3 }, { -1.2, -2.8, -0.2 }, { -1.1, -3.6, -0.2 } }, 0.05,
                 { smooth = true }),
          S.tube({ { 1.0, -1.6, -0.3 }, { 1.15, -2.6, -0.2 }, { 1.25, -3.3, -0.2 } }, 0.05,
                 { smooth = true }),
        }),
        S.part("CardCorner", S.paint(c.paper, 0.2), {
          S.box({ 0.8, 0.5, 0.03 }, { 0.1, -1.95, -0.46 }, 0.01, { rotation = { 0, 0, 12 } }) }),
      },
    },
  })
end

-- A fire bucket of red-painted iron on a wall bracket, full of sand.
function galley.fireBucket(t)
  t = t or {}
  local c = pal(t)
  return S.prop(t, "FireBucket", 0, {
    S.part("Bucket", S.paint(c.tomato, 0.4), {
      S.lathe({ { 0, 0 }, { 0.5, 0 }, { 0.7, 1.2 }, { 0.64, 1.2 }, { 0.46, 0.08 }, { 0, 0.08 } },
              { 0, 0, -0.8 }, 0.02),
    }),
    S.part("Sand", S.paint("#C8B48A", 0.1), { S.cylinder(0.62, 0.05, { 0, 1.05, -0.8 }, 0) }),
    S.part("Bracket", S.metal(c.iron, 0.5), {
      S.box({ 0.5, 1.2, 0.12 }, { 0, 0.6, -0.06 }, 0.03),
      S.torus(0.68, 0.04, { 0, 0.9, -0.8 }),
    }),
  })
end

-- A string of onions hung from a nail.
function galley.onions(t)
  t = t or {}
  local shapes = { S.cylinder(0.04, 3.0, { 0, -3.0, -0.3 }, 0) }
  for i = 0, 6 do
    local y = -0.6 - i * 0.38
    local x = (i % 2 == 0) and -0.22 or 0.22
    shapes[#shapes + 1] = S.lathe({ { 0, 0 }, { 0.22, 0.06 }, { 0.28, 0.22 }, { 0.16, 0.42 },
                                    { 0.03, 0.52 }, { 0, 0.52 } }, { x, y - 0.26, -0.35 }, 0.01)
  end
  return S.prop(t, "Onions", 0, { S.part("Onions", S.paint("#B88A4A", 0.45), shapes) })
end

-- A tin mug, enamelled tile white with a dark rim; `mark` carries her mark on its side.
function galley.mug(t)
  t = t or {}
  local c = pal(t)
  return S.prop(t, "Mug", 0, {
    S.part("Mug", S.ceramic(c.tile), {
      S.lathe({ { 0, 0 }, { 0.32, 0 }, { 0.34, 0.62 }, { 0.29, 0.62 }, { 0.28, 0.06 },
                { 0, 0.06 } }, { 0, 0, 0 }, 0.02),
      S.torus(0.16, 0.04, { 0.38, 0.32, 0 }, { rotation = { 90, 0, 0 } }),
    }),
    S.part("Rim", S.paint("#2C3C4E", 0.5), { S.torus(0.32, 0.025, { 0, 0.62, 0 }) }),
    S.part("Tea", S.paint("#6A4426", 0.7), { S.cylinder(0.28, 0.02, { 0, 0.12, 0 }, 0) }),
  })
end

-- A chopping board with a heap of cut potatoes and a knife.
function galley.choppingBoard(t)
  t = t or {}
  local c = pal(t)
  local rand = S.random(t.seed or 3)
  local cubes = {}
  for _ = 1, 9 do
    cubes[#cubes + 1] = S.box({ 0.2, 0.2, 0.2 }, { 0.4 + rand() * 0.6, 0.25, (rand() - 0.5) * 0.7 },
                              0.04, { rotation = { 0, rand() * 90, 0 } })
  end
  return S.prop(t, "Board", 0, {
    S.part("Board", S.wood(c.pineDark), { S.box({ 2.2, 0.16, 1.4 }, { 0, 0.08, 0 }, 0.05) }),
    S.part("Potatoes", S.paint("#E4D6A8", 0.3), cubes),
    S.part("Whole", S.paint("#A8885A", 0.3), {
      S.ellipsoid({ 0.3, 0.22, 0.24 }, { -0.5, 0.36, 0.2 }),
      S.ellipsoid({ 0.26, 0.2, 0.22 }, { -0.2, 0.34, -0.3 }),
    }),
    S.part("Knife", S.metal("#B8BCC0", 0.85), {
      S.box({ 1.0, 0.03, 0.2 }, { -0.2, 0.18, -0.52 }, 0.01, { rotation = { 0, 10, 0 } }) }),
  })
end

-- A shelf of the cook's jars and tins behind a fiddle rail, on two brackets: `length` (default
-- 5), jars of tomato red, tile white and copper, each with a lid. Parts: "Shelf", "Rail",
-- "Jars", "Lids".
function galley.jarShelf(t)
  t = t or {}
  local c = pal(t)
  local len = t.length or 5
  local rand = S.random(t.seed or 11)
  local jars, lids, tins = {}, {}, {}
  local x = -len / 2 + 0.45
  while x < len / 2 - 0.4 do
    local r = 0.22 + rand() * 0.14
    local h = 0.6 + rand() * 0.6
    if rand() < 0.4 then
      tins[#tins + 1] = S.cylinder(r, h, { x, 0.2 + h / 2, -0.6 }, 0.03)
    else
      jars[#jars + 1] = S.lathe({ { 0, 0 }, { r, 0 }, { r + 0.03, h * 0.8 }, { r * 0.7, h },
                                  { 0, h } }, { x, 0.2, -0.6 }, 0.03)
    end
    lids[#lids + 1] = S.cylinder(r * 0.75, 0.1, { x, 0.2 + h + 0.04, -0.6 }, 0.02)
    x = x + r * 2 + 0.12
  end
  return S.prop(t, "JarShelf", 0, {
    S.part("Shelf", S.wood(c.pine), {
      S.box({ len, 0.2, 1.2 }, { 0, 0.1, -0.6 }, 0.05, { sharp = { "back" } }),
      S.box({ 0.16, 0.8, 0.9 }, { -len / 2 + 0.4, -0.35, -0.45 }, 0.04),
      S.box({ 0.16, 0.8, 0.9 }, { len / 2 - 0.4, -0.35, -0.45 }, 0.04),
    }),
    S.part("Rail", S.metal(c.brass, 0.8), {
      S.tube({ { -len / 2, 0.55, -1.15 }, { len / 2, 0.55, -1.15 } }, 0.045),
      S.cylinder(0.04, 0.45, { -len / 2 + 0.1, 0.35, -1.15 }, 0.01),
      S.cylinder(0.04, 0.45, { len / 2 - 0.1, 0.35, -1.15 }, 0.01),
    }),
    S.part("Jars", S.ceramic(c.tile), jars),
    S.part("Tins", S.metal(c.copper, 0.65), tins),
    S.part("Lids", S.paint(c.tomato, 0.4), lids),
  })
end

-- A mop in a galvanised bucket. Parts: "Bucket", "Handle", "Mop".
function galley.mopBucket(t)
  t = t or {}
  local c = pal(t)
  return S.prop(t, "MopBucket", 0, {
    S.part("Bucket", S.metal("#8A9094", 0.55), {
      S.lathe({ { 0, 0 }, { 0.75, 0 }, { 0.95, 1.6 }, { 0.88, 1.6 }, { 0.7, 0.1 }, { 0, 0.1 } },
              { 0, 0, 0 }, 0.03),
      S.torus(0.96, 0.05, { 0, 1.6, 0 }),
    }),
    S.part("Water", S.paint("#4A5A5E", 0.9), { S.cylinder(0.86, 0.04, { 0, 1.3, 0 }, 0) }),
    S.part("Handle", S.wood(c.pineDark), {
      S.cylinder(0.09, 5.6, { 0.2, 3.6, 0.1 }, 0.03, { rotation = { 0, 0, -8 } }) }),
    S.part("Mop", S.cloth("#CFC6B0"), {
      S.ellipsoid({ 0.55, 0.5, 0.55 }, { 0.05, 1.3, 0.1 }) }),
  })
end

-- A slatted crate of potatoes. size (default {2.6, 1.6, 1.8}).
function galley.potatoCrate(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 2.6, 1.6, 1.8 })
  local rand = S.random(t.seed or 5)
  local slats, spuds = {}, {}
  for i = 0, 2 do
    local y = 0.25 + i * (h - 0.3) / 2
    slats[#slats + 1] = S.box({ w, 0.3, 0.1 }, { 0, y, -d / 2 + 0.05 }, 0.03)
    slats[#slats + 1] = S.box({ w, 0.3, 0.1 }, { 0, y, d / 2 - 0.05 }, 0.03)
    slats[#slats + 1] = S.box({ 0.1, 0.3, d }, { -w / 2 + 0.05, y, 0 }, 0.03)
    slats[#slats + 1] = S.box({ 0.1, 0.3, d }, { w / 2 - 0.05, y, 0 }, 0.03)
  end
  slats[#slats + 1] = S.box({ w, 0.1, d }, { 0, 0.05, 0 }, 0.03)
  for _ = 1, 14 do
    spuds[#spuds + 1] = S.ellipsoid({ 0.28, 0.22, 0.24 }, { (rand() - 0.5) * (w - 0.6),
                                    h - 0.2 + rand() * 0.25, (rand() - 0.5) * (d - 0.6) })
  end
  return S.prop(t, "Crate", 0, {
    S.part("Slats", S.wood(c.pineDark), slats),
    S.part("Potatoes", S.paint("#A8885A", 0.3), spuds),
  })
end

return galley
