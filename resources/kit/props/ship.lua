-- The ship's own furniture, shared by its rooms so that they read as one vessel: planked or
-- riveted walls between their frames under the deck beams, the planked deck, round portholes
-- with their brass dogs and the night sea beyond, the cool band of sea light they throw low on
-- the walls, coiled and belayed rope, brass cleats, a life ring, and oil lamps in gimbals that
-- sway with the swell. A room passes its own palette (ship.palette's keys) and adds its own.
--
--   local ship = require "kit.props.ship"
--   ship.walls { palette = c, kind = "plank", frames = { -9, -3, 3, 9 } }
--   ship.deck { palette = c }
--   ship.porthole { wall = "left", along = -4, height = 9 }
--   ship.seaLight { wall = "left", from = -8, to = 0 }
--   ship.ropeCoil { position = { 6, 0, 6 } }
--   ship.pinRail { wall = "right", along = -6, height = 6, pins = 5 }
--   ship.gimbalLamp { wall = "left", along = 6, height = 11 }
--   ship.lifeRing { wall = "right", along = 8, height = 8 }
--
-- Wall things stand as the kit's props do (kit/shape.lua): wall, along, height, offset.
local S = require "kit.shape"
local palettes = require "kit.palettes"

local ship = {}

-- Weathered oak, tarred seams, black iron, brass, hemp and the night sea: the ship's colours.
ship.palette = S.with(palettes.hall, {
  wall = "#5C4632", plank = "#6A5139", plankDark = "#4E3A28", seam = "#2A1F16",
  frame = "#3E2E20", beam = "#35281C", iron = "#2C2E31", rivet = "#50545A",
  plate = "#3F4A4C", plateDark = "#323B3D",
  deck = "#A0825C", deckDark = "#8A6E4C", deckSeam = "#2B2119",
  brass = "#C49A48", rope = "#B09A6C", ropeDark = "#8A7650",
  sea = "#1E4A55", seaDeep = "#10303A", sky = "#2A3F5C", skyLow = "#3F5A74",
  moon = "#E8E6D8", glass = { 0.8, 0.92, 0.95, 0.08 },
  ring = "#D8D2C4", ringBand = "#B23E36",
  seaGlow = { 0.03, 0.1, 0.095 }, lampGlow = { 0.32, 0.2, 0.08 },
})

local function pal(t)
  return t.palette or ship.palette
end

local arc, circlePoints = S.arcPoints, S.circlePoints

-- Whether `along` falls inside one of the gaps ({ from, to }).
local function inGap(along, gaps)
  for _, g in ipairs(gaps or {}) do
    if along >= g[1] and along <= g[2] then return true end
  end
  return false
end

-- ---- the shell --------------------------------------------------------------------------------

-- One wall's dressing, in the wall's own frame (x along it, y up, -z into the room): planks
-- laid fore and aft with tarred seams, or iron plates with rivet rows; the frames standing
-- proud of it at `frames` (along positions) but where a gap ({ from, to }) keeps a door or a
-- porthole clear; the deck beam along its top, with a knee under it at each frame.
local function wallDressing(t, c, wall, height)
  local planks, dark, seams, frames, beam, rivets = {}, {}, {}, {}, {}, {}
  local rand = S.random(t.seed or (wall == "left" and 3 or 8))
  local iron = t.kind == "plate"
  local course = iron and 3.2 or 0.95
  local y = 0
  while y < height - 1.2 do
    local h = math.min(course, height - 1.2 - y)
    local list = (rand() > 0.55) and dark or planks
    list[#list + 1] = S.box({ 24.2, h - 0.06, 0.06 }, { 0, y + h / 2, -0.03 }, 0.02)
    seams[#seams + 1] = S.box({ 24.2, 0.07, 0.04 }, { 0, y + h, -0.02 }, 0)
    if iron then
      for x = -11.6, 11.6, 0.8 do
        rivets[#rivets + 1] = S.sphere(0.07, { x, y + h - 0.22, -0.07 })
      end
      for x = -12 + 4, 11, 4 do
        seams[#seams + 1] = S.box({ 0.07, h, 0.04 }, { x, y + h / 2, -0.02 }, 0)
      end
    else
      -- Butt joints, staggered from one course to the next.
      for x = -12 + 2 + rand() * 3, 11, 5.5 do
        seams[#seams + 1] = S.box({ 0.05, h - 0.06, 0.04 }, { x, y + h / 2, -0.02 }, 0)
      end
    end
    y = y + h
  end
  for _, along in ipairs(t.frames or { -8, 0, 8 }) do
    if not inGap(along, t.gaps) then
      local top = height - 1.2
      frames[#frames + 1] = S.box({ 0.55, top, 0.42 }, { along, top / 2, -0.21 }, 0.06)
      -- The knee: a bracket of timber from the frame up under the beam.
      frames[#frames + 1] = S.extrude(S.polygon({ { 0, 0 }, { 0.7, 1.4 }, { 0, 1.4 } }), 0.45,
                                      { along, height - 2.6, -0.42 }, 0.04,
                                      { rotation = { 0, 90, 0 } })
      if iron then
        for ry = 0.6, height - 1.8, 0.9 do
          rivets[#rivets + 1] = S.sphere(0.07, { along, ry, -0.44 })
        end
      end
    end
  end
  beam[#beam + 1] = S.box({ 24.4, 1.2, 1.1 }, { 0, height - 0.6, -0.55 }, 0.08)
  local plankColor = iron and c.plate or c.plank
  local darkColor = iron and c.plateDark or c.plankDark
  local children = {
    S.part("Planks", iron and S.paint(plankColor, 0.35) or S.wood(plankColor), planks),
    S.part("PlanksDark", iron and S.paint(darkColor, 0.35) or S.wood(darkColor), dark),
    S.part("Seams", S.paint(c.seam, 0.2), seams),
    S.part("Frames", S.wood(c.frame), frames),
    S.part("Beam", S.wood(c.beam), beam),
  }
  if #rivets > 0 then
    children[#children + 1] = S.part("Rivets", S.metal(c.rivet, 0.5), rivets)
  end
  return S.prop({ wall = wall, along = 0, offset = 0, name = wall == "left" and "LeftSide"
                    or "RightSide" }, "Side", 0, children, nil, 0)
end

-- The two walls: their plain body as the rooms' walls have it, dressed with planks (kind
-- "plank", default) or riveted plates (kind "plate"), frames at `frames` (or per wall with
-- leftFrames, rightFrames) outside `gaps` (or leftGaps, rightGaps), and the deck beams.
function ship.walls(t)
  t = t or {}
  local c = pal(t)
  local h = t.wallHeight or 19.4
  local paint = S.paint(t.color or c.wall, 0.2)
  local function side(wall)
    local frames = t[wall .. "Frames"] or t.frames
    local gaps = t[wall .. "Gaps"] or t.gaps
    return wallDressing(S.with(t, { frames = frames, gaps = gaps }), c, wall, h - 0.4)
  end
  return S.node(t.name or "Walls", { children = {
    S.part("LeftWall", paint, {
      S.box({ 0.6, h, 24.6 }, { 12.3, h / 2 - 0.4, 0.3 }, 0.12,
            { subdivide = 0.55, sharp = { "bottom" } }) }),
    S.part("RightWall", paint, {
      S.box({ 25.2, h, 0.6 }, { 0, h / 2 - 0.4, -12.3 }, 0.12,
            { subdivide = 0.55, sharp = { "bottom" } }) }),
    side("left"),
    side("right"),
  } })
end

-- The deck: narrow planks fore and aft (along x) with black caulked seams, some a shade darker,
-- and the butt joints staggered. Parts: "Base", "Planks", "PlanksDark", "Seams".
function ship.deck(t)
  t = t or {}
  local c = pal(t)
  local rand = S.random(t.seed or 11)
  local planks, dark, seams = {}, {}, {}
  local width = 0.8
  for i = 0, 29 do
    local z = -12 + width * (i + 0.5)
    local joint = -12 + 1 + rand() * 7
    for _, run in ipairs({ { -12, joint }, { joint, 12 } }) do
      local len = run[2] - run[1]
      local list = rand() > 0.6 and dark or planks
      list[#list + 1] = S.box({ len - 0.05, 0.06, width - 0.06 }, { (run[1] + run[2]) / 2, 0, z },
                              0.02, { sharp = { "bottom" } })
    end
    seams[#seams + 1] = S.box({ 24, 0.04, 0.05 }, { 0, 0.005, z + width / 2 }, 0)
  end
  return S.node(t.name or "Floor", { children = {
    S.part("Base", S.paint(c.deckSeam, 0.2), {
      S.box({ 24.6, 0.8, 24.6 }, { -0.3, -0.43, 0.3 }, 0.12, { subdivide = 0.55 }) }),
    S.part("Planks", S.wood(c.deck), planks),
    S.part("PlanksDark", S.wood(c.deckDark), dark),
    S.part("Seams", S.paint(c.deckSeam, 0.2), seams),
  } })
end

-- ---- portholes and the sea light -----------------------------------------------------------

-- The night sea through the glass, a disc of `r` in the xy plane facing -z at depth z: the sky
-- paling to the horizon, the sea below it, a moon and its path on the water. `view` may name
-- "storm" (no moon, a darker sky, white crests) or "harbour" (the lights of a town on the
-- horizon).
local function seaView(r, z, c, view)
  local sky = view == "storm" and "#1C2634" or c.sky
  local skyLow = view == "storm" and "#2C3A48" or c.skyLow
  local horizon = -0.1 * r
  local lower = arc(r, math.pi + math.asin(0.1), 2 * math.pi - math.asin(0.1), 20)
  local band = {}
  for _, p in ipairs(arc(r, -math.asin(0.1), math.asin(0.35), 6)) do band[#band + 1] = p end
  for _, p in ipairs(arc(r, math.pi - math.asin(0.35), math.pi + math.asin(0.1), 6)) do
    band[#band + 1] = p
  end
  local parts = {
    S.part("Sky", { color = sky, unlit = true }, {
      S.extrude(S.polygon(circlePoints(r, 32)), 0.02, { 0, 0, z }, 0) }),
    S.part("SkyLow", { color = skyLow, unlit = true }, {
      S.extrude(S.polygon(band), 0.02, { 0, 0, z - 0.01 }, 0) }),
    S.part("Sea", { color = view == "storm" and c.seaDeep or c.sea, unlit = true }, {
      S.extrude(S.polygon(lower), 0.02, { 0, 0, z - 0.02 }, 0) }),
  }
  local shine = {}
  if view == "storm" then
    for i = 1, 5 do
      local x = -0.7 * r + (i - 1) * 0.35 * r
      shine[#shine + 1] = S.box({ 0.3 * r, 0.04 * r, 0.01 }, { x, horizon - 0.2 * r * (i % 3 + 1),
                                                               z - 0.03 }, 0)
    end
  else
    if view == "harbour" then
      for i = 1, 9 do
        shine[#shine + 1] = S.sphere(0.035 * r, { -0.6 * r + i * 0.12 * r, horizon + 0.03 * r,
                                                  z - 0.03 })
      end
    else
      shine[#shine + 1] = S.cylinder(0.12 * r, 0.01, { 0.3 * r, 0.45 * r, z - 0.03 }, 0,
                                     { rotation = { 90, 0, 0 } })
    end
    for i = 1, 4 do
      shine[#shine + 1] = S.box({ (0.28 - i * 0.05) * r, 0.03 * r, 0.01 },
                                { 0.3 * r, horizon - i * 0.16 * r, z - 0.03 }, 0)
    end
  end
  parts[#parts + 1] = S.part("Shine", { color = c.moon, unlit = true }, shine)
  return parts
end

-- A round porthole: a heavy brass rim bolted to the wall, four dogs (wing nuts) round it, the
-- glass and the night sea beyond. radius (of the glass, default 1.2), view (nil, "storm" or
-- "harbour"). Parts: "Rim", "Bolts", "Dogs", "Glass" and the view's "Sky", "SkyLow", "Sea",
-- "Shine"; a tap area.
function ship.porthole(t)
  t = t or {}
  local c = pal(t)
  local r = t.radius or 1.2
  local bolts, dogs = {}, {}
  for i = 0, 11 do
    local a = i / 12 * 2 * math.pi
    bolts[#bolts + 1] = S.sphere(0.07 * (r / 1.2 + 0.5), { (r + 0.42) * math.cos(a),
                                                           (r + 0.42) * math.sin(a), -0.24 })
  end
  for i = 0, 3 do
    local a = (i + 0.5) / 4 * 2 * math.pi
    local x, y = (r + 0.75) * math.cos(a), (r + 0.75) * math.sin(a)
    dogs[#dogs + 1] = S.cylinder(0.12, 0.34, { x, y, -0.3 }, 0.03, { rotation = { 90, 0, 0 } })
    dogs[#dogs + 1] = S.box({ 0.62, 0.12, 0.1 }, { x, y, -0.5 }, 0.04,
                            { rotation = { 0, 0, math.deg(a) + 90 } })
  end
  local children = {
    S.part("Rim", S.metal(c.brass, 0.75), {
      S.torus(r + 0.12, 0.16, { 0, 0, -0.2 }, { rotation = { 90, 0, 0 } }),
      S.extrude(S.ring(circlePoints(r + 0.62, 40), circlePoints(r + 0.1, 40)), 0.16,
                { 0, 0, -0.1 }, 0.04),
    }),
    S.part("Bolts", S.metal(c.brass, 0.6), bolts),
    S.part("Dogs", S.metal(c.brass, 0.7), dogs),
  }
  -- In front of the planks, which stand a little proud of the wall's face.
  S.append(children, seaView(r, -0.05, c, t.view))
  children[#children + 1] = S.part("Glass", { color = c.glass, blend = 1, smoothness = 0.95,
                                              castShadows = false }, {
    S.cylinder(r + 0.05, 0.04, { 0, 0, -0.14 }, 0, { rotation = { 90, 0, 0 } }) })
  return S.prop(t, "Porthole", 0.05, children,
                { S.tapBox({ 2 * r + 1.2, 2 * r + 1.2, 0.8 }, { 0, 0, -0.4 }, 0.8) }, 0)
end

-- The cool light of the sea through the portholes, lying in a soft band low on a wall from
-- `from` to `to` (along it): rounded strips over each other, brightest low. glow (emission,
-- default the palette's seaGlow). Part "Band".
function ship.seaLight(t)
  t = t or {}
  local c = pal(t)
  local from, to = t.from or -10, t.to or 10
  local e = t.glow or c.seaGlow
  local strips = {}
  -- Many faint strips, each narrower and lower than the last, so that the band fades out at its
  -- top and its ends rather than standing as a pane of colour.
  local n = 6
  for k = 1, n do
    local f = 1 - (k - 1) / n
    local h = 4.2 * f
    local w = (to - from) * (0.55 + 0.45 * f)
    strips[#strips + 1] = S.extrude(S.rect(w, h, h / 2), 0.01,
                                    { 0, 0.3 + h / 2, -0.02 - 0.004 * k })
  end
  local placed = S.with(t, { along = (from + to) / 2, offset = t.offset or 0.08 })
  return S.prop(placed, "SeaLight", 0, {
    S.part("Band", S.light({ e[1] / n, e[2] / n, e[3] / n }), strips),
  }, nil, 0.08)
end

-- ---- rope -------------------------------------------------------------------------------------

-- A rope coiled flat on the deck (a Flemish coil): `radius` (default 1.1), `turns` (default 5),
-- its end led off along local +x. color. Part "Rope"; a tap area.
function ship.ropeCoil(t)
  t = t or {}
  local c = pal(t)
  local r, turns = t.radius or 1.1, t.turns or 5
  local thick = t.thickness or 0.1
  local points = {}
  local steps = turns * 24
  for i = 0, steps do
    local a = i / 24 * 2 * math.pi
    local rr = r * (0.2 + 0.8 * i / steps)
    points[#points + 1] = { rr * math.cos(a), thick, rr * math.sin(a) }
  end
  points[#points + 1] = { r + 0.6, thick, 0.3 }
  points[#points + 1] = { r + 1.6, thick, 0.1 }
  return S.prop(S.with(t, { position = t.position or { 0, 0, 0 } }), "RopeCoil", 0, {
    S.part("Rope", S.cloth(t.color or c.rope), { S.tube(points, thick, { smooth = true }) }),
  }, { S.tapBox({ 2 * r + 1.6, 1, 2 * r }, { 0.8, 0.5, 0 }) })
end

-- A pin rail on a wall: an oak rail on two brackets with `pins` belaying pins (default 4), rope
-- made fast to every other pin and hanging in a loop. Parts: "Rail", "Pins", "Rope"; a tap area.
function ship.pinRail(t)
  t = t or {}
  local c = pal(t)
  local count = t.pins or 4
  local w = count * 0.9 + 0.4
  local pins, rope = {}, {}
  local bracket = { { 0, 0 }, { 0, -0.8 }, { 0.7, 0 } }
  for i = 1, count do
    local x = -w / 2 + 0.2 + (i - 0.5) * 0.9
    pins[#pins + 1] = S.cylinder(0.07, 1.2, { x, -0.1, -0.5 }, 0.02)
    pins[#pins + 1] = S.sphere(0.13, { x, 0.55, -0.5 })
    if i % 2 == 1 then
      rope[#rope + 1] = S.torus(0.16, 0.07, { x, 0.2, -0.5 })
      rope[#rope + 1] = S.tube({ { x - 0.1, 0.1, -0.55 }, { x - 0.35, -1.6, -0.6 },
                                 { x, -2.6, -0.62 }, { x + 0.35, -1.6, -0.6 },
                                 { x + 0.1, 0.1, -0.55 } }, 0.065, { smooth = true })
    end
  end
  return S.prop(t, "PinRail", 0, {
    S.part("Rail", S.wood(c.frame), {
      S.box({ w, 0.3, 0.8 }, { 0, 0, -0.4 }, 0.05),
      S.extrude(S.polygon(bracket), 0.2, { -w / 2 + 0.3, -0.15, 0 }, 0.03,
                { rotation = { 0, 90, 0 } }),
      S.extrude(S.polygon(bracket), 0.2, { w / 2 - 0.3, -0.15, 0 }, 0.03,
                { rotation = { 0, 90, 0 } }),
    }),
    S.part("Pins", S.wood(c.plankDark), pins),
    S.part("Rope", S.cloth(c.rope), rope),
  }, { S.tapBox({ w, 3.2, 1 }, { 0, -1, -0.5 }, 1) }, 0)
end

-- A brass cleat, on the deck (position) or on a wall, with a turn of rope round its horns.
-- Parts: "Cleat", "Rope".
function ship.cleat(t)
  t = t or {}
  local c = pal(t)
  return S.prop(t, "Cleat", 0.1, {
    S.part("Cleat", S.metal(c.brass, 0.7), {
      S.box({ 0.5, 0.24, 0.26 }, { 0, 0.12, 0 }, 0.06),
      S.capsule(0.1, 1.3, { 0, 0.32, 0 }, { rotation = { 0, 0, 90 } }),
    }),
    S.part("Rope", S.cloth(c.rope), {
      S.torus(0.2, 0.07, { -0.3, 0.32, 0 }, { rotation = { 0, 0, 90 } }),
      S.torus(0.2, 0.07, { 0.3, 0.32, 0 }, { rotation = { 0, 0, 90 } }),
    }),
  })
end

-- A life ring on a wall: white with four red bands, on a peg, a grab line round it. radius
-- (default 1.1). Parts: "Ring", "Bands", "Line", "Peg"; a tap area.
function ship.lifeRing(t)
  t = t or {}
  local c = pal(t)
  local r = t.radius or 1.1
  local bands = {}
  for i = 0, 3 do
    local a = (i + 0.5) / 4 * 2 * math.pi
    bands[#bands + 1] = S.cylinder(0.36, 0.42, { r * math.cos(a), r * math.sin(a), -0.4 }, 0.1,
                                   { rotation = { 0, 0, math.deg(a) } })
  end
  return S.prop(t, "LifeRing", 0.1, {
    S.part("Peg", S.wood(c.frame), { S.cylinder(0.12, 0.6, { 0, r - 0.1, -0.3 }, 0.03,
                                                { rotation = { 90, 0, 0 } }) }),
    S.part("Ring", S.paint(c.ring, 0.35), { S.torus(r, 0.32, { 0, 0, -0.4 },
                                                    { rotation = { 90, 0, 0 } }) }),
    S.part("Bands", S.paint(c.ringBand, 0.35), bands),
    S.part("Line", S.cloth(c.rope), { S.torus(r + 0.34, 0.04, { 0, 0, -0.4 },
                                              { rotation = { 90, 0, 0 } }) }),
  }, { S.tapBox({ 2 * r + 0.8, 2 * r + 0.8, 1 }, { 0, 0, -0.4 }, 1) })
end

-- ---- lamps ------------------------------------------------------------------------------------

-- An oil lamp in gimbals on a wall bracket: the bracket, the gimbal ring on its pivots, and the
-- lamp that hangs level in it (its brass fount, a glass chimney, the flame), swaying slowly
-- with the swell unless `still`; its warm light on the wall behind. Parts: "Bracket", "Gimbal",
-- "Swing/Pivot/Lamp", "Swing/Pivot/Chimney", "Swing/Pivot/Flame", "Glow"; a tap area.
function ship.gimbalLamp(t)
  t = t or {}
  local c = pal(t)
  local out = 1.3
  -- The lamp's parts hang from the gimbal's pivots (the "Pivot" node, which the sway turns).
  local hung = {
    S.part("Lamp", S.metal(c.brass, 0.75), {
      S.lathe({ { 0, -1.0 }, { 0.34, -0.95 }, { 0.42, -0.7 }, { 0.36, -0.4 }, { 0.2, -0.3 },
                { 0.22, -0.1 }, { 0, -0.1 } }, { 0, -0.95, 0 }, 0.02),
      S.cylinder(0.3, 0.08, { 0, 0.1, 0 }, 0.02),
      S.tube({ { -0.6, 0, 0 }, { -0.5, 0, 0 }, { -0.5, 0.05, 0 } }, 0.035),
      S.tube({ { 0.6, 0, 0 }, { 0.5, 0, 0 }, { 0.5, 0.05, 0 } }, 0.035),
    }),
    S.part("Chimney", { color = { 0.95, 0.92, 0.85, 0.3 }, blend = 1, smoothness = 0.9,
                        castShadows = false }, {
      S.lathe({ { 0, -0.1 }, { 0.2, -0.1 }, { 0.3, 0.25 }, { 0.18, 0.6 }, { 0.16, 1.0 },
                { 0, 1.0 } }, { 0, -0.95, 0 }, 0.02) }),
    S.part("Flame", { color = "#FFD890", unlit = true, emission = { 5.2, 3.4, 1.2 } }, {
      S.ellipsoid({ 0.08, 0.2, 0.08 }, { 0, -0.83, 0 }) }),
  }
  for _, part in ipairs(hung) do part.components[1].bake = false end
  local swing = S.node("Swing", {
    position = { 0, 0.95, -out },
    components = (not t.still) and { { type = "Animation", playAutomatically = true,
                                      clips = { "Animations/ship_sway" } } } or nil,
    children = { S.node("Pivot", { children = hung }) },
  })
  local e = t.glow or c.lampGlow
  local glow = {}
  for k, f in ipairs({ 1, 0.66, 0.38 }) do
    glow[#glow + 1] = S.cylinder(2.4 * f, 0.01, { 0, 0.3, -0.03 - 0.005 * k }, 0,
                                 { rotation = { 90, 0, 0 } })
  end
  return S.prop(t, "GimbalLamp", 0, {
    S.part("Bracket", S.metal(c.iron, 0.5), {
      S.box({ 0.5, 0.9, 0.12 }, { 0, 1.3, -0.06 }, 0.03),
      S.tube({ { 0, 1.3, -0.1 }, { 0, 1.3, -out + 0.2 }, { 0, 1.0, -out } }, 0.06),
    }),
    S.part("Gimbal", S.metal(c.brass, 0.7), {
      S.torus(0.62, 0.04, { 0, 0.95, -out }),
      S.sphere(0.07, { -0.62, 0.95, -out }),
      S.sphere(0.07, { 0.62, 0.95, -out }),
    }),
    swing,
    S.part("Glow", S.light({ e[1] / 3, e[2] / 3, e[3] / 3 }), glow),
  }, { S.tapBox({ 1.6, 2.6, 1.8 }, { 0, 0.2, -out }, 1.8) }, 0)
end

return ship
