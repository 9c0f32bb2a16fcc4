-- The greenhouse on the tower's first terrace: its shell of white-iron glazing over a terracotta
-- brick sill, the twilight and the town far below behind the glass, the glass roof's ribs, the
-- terracotta-tiled floor, the glazed terrace door with its wired latch, the fuse box, the brass
-- tap over its stone trough and the hose reel, the orchid staging and the orchids, the seed tray
-- with its twelve seedlings, the lamp bed's bench, the potting table and its pots, the watering
-- can, the barrow with her tool roll, the fuse, the thermometer, the hanging basket, the garden
-- bench with her thermos, the palm in its tub, the sacks, the seed-packet rack and the tools.
--
--   local greenhouse = require "kit.props.greenhouse"
--   greenhouse.walls { gaps = { right = { { from = -7.2, to = -2.4, top = 10.8 } } } }
--   greenhouse.terraceDoor { wall = "right", along = -4.8 }
--   greenhouse.seedTray { grown = { { 1, 1 }, { 2, 3 } } }
--
-- Every prop takes `palette` (default greenhouse.palette) and stands as the kit's props do
-- (kit/shape.lua): on a wall with wall, along, height and offset, or freely with position and
-- turn.
local S = require "kit.shape"
local palettes = require "kit.palettes"
local marks = require "kit.props.marks"
local plants = require "kit.props.plants"
local tower = require "kit.props.tower"

local greenhouse = {}

-- Glass green, terracotta, white iron and the violet of the last light.
greenhouse.palette = S.with(palettes.study, {
  wall = "#6E9A7A", wallPattern = "#5E8A6C", wainscot = "#B8663E", cap = "#D8D2C4",
  floor = "#C07A52", floorSeam = "#7A4A34", floorDark = "#A4603E",
  wood = "#7A5A3C", woodDark = "#5A4028", trim = "#E6E6E0", iron = "#E6E6E0",
  ironShade = "#C4C6C0", brick = "#B8663E", brickDark = "#9A5232", mortar = "#D9C7AE",
  stone = "#CFC8B8", stoneDark = "#A8A090", brass = "#D6A552", darkBrass = "#9A7434",
  pot = "#B8663E", potDark = "#94502E", soil = "#4A3426", soilDry = "#9C8468",
  leaf = "#5E8A52", leafDark = "#3F6A44", leafLight = "#8FB86A",
  violet = "#5A4A82", violetDeep = "#332C58", rose = "#C98A9A", dusk = "#E0A888",
  orchidWhite = "#F2EEF4", orchidPink = "#D87AA8", orchidViolet = "#8A5AB4",
  paper = "#EFE6CF", ink = "#2A241C", cream = "#F0E6CC", accent = "#3E6E5A",
  accent2 = "#B8663E", cloth = "#8C7A58", leather = "#6A4028", canGreen = "#4E7A5E",
  sky = "#5A4A82", skyLow = "#C98A9A", sun = "#F2C79A",
})

local function pal(t)
  return t.palette or greenhouse.palette
end

local function unlit(color, emission)
  return { color = color, unlit = true, emission = emission, castShadows = false }
end

local glass = { color = { 0.7, 0.88, 0.8, 0.1 }, blend = 1, smoothness = 0.95 }
greenhouse.glass = glass

-- ---- the shell ------------------------------------------------------------------------------

local bay = 2.4        -- the glazing bars' pitch along a wall
local sillTop = 3.0    -- the brick sill's coping
local head = 17.6      -- the top rail of the glazing

-- Where a point of a wall lies: `along` the wall as one faces it, `y` up, `out` into the room
-- from the wall's face; and the turn that faces a wall prop into the room.
local function wallPoint(wall, along, y, out)
  if wall == "left" then return { 12 - out, y, -along } end
  return { -along, y, -12 + out }
end
local function wallBox(wall, length, height, depth)
  if wall == "left" then return { depth, height, length } end
  return { length, height, depth }
end

-- The twilight outside one wall, `far` beyond its face: bands from violet overhead to rose at
-- the horizon, the first stars, the hills and the town's roofs far below with their lamps lit.
local function twilight(c, wall, seed)
  local rand = S.random(seed)
  local far = -1.6
  local stars, hills, roofs, lights = {}, {}, {}, {}
  -- The tower's twilight, with the last rose of the sun along the horizon.
  local hour = tower.hours.twilight
  local colors = { c.rose, hour.low, S.mix(hour.low, c.violet, 0.5), c.violet,
                   S.mix(c.violet, hour.top, 0.5), hour.top }
  local parts = {}
  for i, color in ipairs(colors) do
    local y0 = 2 + (i - 1) * 3.2
    parts[#parts + 1] = S.part("Sky" .. i, unlit(color), {
      S.box(wallBox(wall, 27, 3.3, 0.05), wallPoint(wall, 0, y0 + 1.6, far), 0) })
  end
  for _ = 1, 34 do
    local y = 11 + rand() * 9
    stars[#stars + 1] = S.sphere(0.035 + 0.04 * rand(),
                                 wallPoint(wall, (rand() - 0.5) * 24, y, far + 0.08))
  end
  for i = 0, 5 do
    hills[#hills + 1] = S.ellipsoid(wallBox(wall, 3.2 + rand() * 2, 1.2 + rand() * 0.8, 0.1),
                                    wallPoint(wall, -12 + i * 4.6 + rand(), 3.2, far + 0.1))
  end
  local x = -12.5
  while x < 12.5 do
    local w, h = 0.5 + rand() * 0.7, 0.3 + rand() * 0.6
    roofs[#roofs + 1] = S.box(wallBox(wall, w, h, 0.04), wallPoint(wall, x + w / 2, 2.9 + h / 2,
                                                                 far + 0.16), 0)
    if rand() > 0.3 then
      lights[#lights + 1] = S.box(wallBox(wall, 0.1, 0.12, 0.04),
                                  wallPoint(wall, x + w * (0.25 + 0.5 * rand()),
                                            2.9 + h * 0.45, far + 0.2), 0)
    end
    x = x + w + 0.05
  end
  S.append(parts, {
    S.part("Stars", unlit("#F4EEF8", { 0.6, 0.58, 0.66 }), stars),
    S.part("Hills", unlit(hour.hills), hills),
    S.part("Town", unlit(hour.roofs), roofs),
    S.part("TownLights", unlit("#F2C070", { 0.95, 0.7, 0.3 }), lights),
  })
  return parts
end

-- The two walls of a half: a brick sill with a stone coping, white-iron glazing bars and rails
-- over glass, the twilight behind, and the glass roof's ribs springing from the head rail.
-- `gaps` = { left = { ... }, right = { { from, to, top } } } leaves a doorway in a wall (the
-- sill and the glass stop there and a rail crosses at `top`); `sides` names the walls drawn
-- (default both), where the tower's own wall stands for the other. Parts: "Sill", "Mortar",
-- "Coping", "Bars", "Ribs", "Glass", and the twilight's "Sky1".."Sky6", "Stars", "Hills",
-- "Town", "TownLights".
function greenhouse.walls(t)
  t = t or {}
  local c = pal(t)
  local brick, mortar, coping, bars, ribs, panes, sky = {}, {}, {}, {}, {}, {}, {}
  for w, wall in ipairs(t.sides or { "left", "right" }) do
    local gaps = (t.gaps or {})[wall]
    -- The sill, in runs between the doorways.
    local runs, from = {}, -12.4
    for _, g in ipairs(gaps or {}) do
      runs[#runs + 1] = { from, g.from }
      from = g.to
    end
    runs[#runs + 1] = { from, 12.4 }
    for _, r in ipairs(runs) do
      local len, mid = r[2] - r[1], (r[1] + r[2]) / 2
      if len > 0.1 then
        brick[#brick + 1] = S.box(wallBox(wall, len, sillTop, 0.9), wallPoint(wall, mid,
                                                                            sillTop / 2, 0.3),
                                  0.04, { sharp = { "bottom" } })
        coping[#coping + 1] = S.box(wallBox(wall, len, 0.22, 1.2),
                                    wallPoint(wall, mid, sillTop + 0.11, 0.45), 0.06)
        for y = 0.5, sillTop - 0.2, 0.5 do
          mortar[#mortar + 1] = S.box(wallBox(wall, len - 0.05, 0.05, 0.04),
                                      wallPoint(wall, mid, y, 0.76), 0)
        end
        for a = r[1] + 0.6, r[2] - 0.3, 1.0 do
          for y = 0.25, sillTop - 0.2, 1.0 do
            mortar[#mortar + 1] = S.box(wallBox(wall, 0.05, 0.45, 0.04),
                                        wallPoint(wall, a, y, 0.76), 0)
            if a + 0.5 < r[2] - 0.1 then
              mortar[#mortar + 1] = S.box(wallBox(wall, 0.05, 0.45, 0.04),
                                          wallPoint(wall, a + 0.5, y + 0.5, 0.76), 0)
            end
          end
        end
      end
    end
    -- The glazing: upright bars a bay apart, rails across, a round fret in each bay's head.
    for k = 0, 24 / bay do
      local a = -12 + k * bay
      -- A bar inside a doorway starts over the door's head rail.
      local bottom = sillTop + 0.2
      for _, g in ipairs(gaps or {}) do
        if a > g.from + 0.05 and a < g.to - 0.05 then bottom = g.top end
      end
      bars[#bars + 1] = S.box(wallBox(wall, 0.2, head - bottom, 0.24),
                              wallPoint(wall, a, (head + bottom) / 2, 0.12), 0.04)
      if k < 24 / bay then
        local mid = a + bay / 2
        bars[#bars + 1] = S.torus(bay * 0.3, 0.06, wallPoint(wall, mid, head - 1.3, 0.1), {
          rotation = wall == "left" and { 0, 0, 90 } or { 90, 0, 0 } })
        local paneLow = sillTop + 0.2
        for _, g in ipairs(gaps or {}) do
          if mid > g.from and mid < g.to then paneLow = g.top end
        end
        panes[#panes + 1] = S.box(wallBox(wall, bay, head - paneLow, 0.03),
                                  wallPoint(wall, mid, (head + paneLow) / 2, 0.02), 0)
      end
    end
    for _, y in ipairs({ sillTop + 0.25, 9.2, 13.6, head }) do
      for _, r in ipairs(y < 10.8 and runs or { { -12.4, 12.4 } }) do
        local len, mid = r[2] - r[1], (r[1] + r[2]) / 2
        if len > 0.1 then
          bars[#bars + 1] = S.box(wallBox(wall, len, 0.22, 0.26), wallPoint(wall, mid, y, 0.13),
                                  0.04)
        end
      end
    end
    for _, g in ipairs(gaps or {}) do
      bars[#bars + 1] = S.box(wallBox(wall, g.to - g.from + 0.2, 0.3, 0.3),
                              wallPoint(wall, (g.from + g.to) / 2, g.top, 0.15), 0.04)
    end
    -- The head rail's gutter and the roof's ribs leaning in over the room.
    coping[#coping + 1] = S.box(wallBox(wall, 24.6, 0.4, 0.7), wallPoint(wall, 0, head + 0.3,
                                                                       0.35), 0.08)
    for k = 0, 24 / bay do
      local a = -12 + k * bay
      local p0, p1 = wallPoint(wall, a, head + 0.4, 0.3), wallPoint(wall, a, head + 2.2, 2.6)
      ribs[#ribs + 1] = S.tube({ p0, p1 }, 0.09)
    end
    S.append(sky, twilight(c, wall, 30 + w))
  end
  -- The corner post where the walls meet.
  bars[#bars + 1] = S.box({ 0.5, head + 0.6, 0.5 }, { 11.75, (head + 0.6) / 2, -11.75 }, 0.06)
  local children = {
    S.part("Sill", S.paint(c.brick, 0.25), brick),
    S.part("Mortar", S.paint(c.mortar, 0.15), mortar),
    S.part("Coping", S.paint(c.stone, 0.3), coping),
    S.part("Bars", S.paint(c.iron, 0.5), bars),
    S.part("Ribs", S.paint(c.ironShade, 0.5), ribs),
    S.part("Glass", glass, panes),
  }
  S.append(children, sky)
  return { name = t.name or "Walls", children = children }
end

-- The floor: terracotta tiles in two tones, the grout between, a brass drain in the middle.
-- Parts: "Grout", "Tiles", "TilesDark", "Drain".
function greenhouse.floor(t)
  t = t or {}
  local c = pal(t)
  local light, dark = {}, {}
  local n, size = 12, 2.0
  for i = 0, n - 1 do
    for j = 0, n - 1 do
      local x, z = -12 + size * (i + 0.5), -12 + size * (j + 0.5)
      local list = (i + j) % 2 == 0 and light or dark
      list[#list + 1] = S.box({ size - 0.1, 0.1, size - 0.1 }, { x, -0.05, z }, 0.03)
    end
  end
  return { name = t.name or "Floor", children = {
    S.part("Grout", S.paint(c.mortar, 0.1), { S.box({ 24.4, 0.6, 24.4 }, { 0, -0.36, 0 }, 0) }),
    S.part("Tiles", S.paint(c.floor, 0.3), light),
    S.part("TilesDark", S.paint(c.floorDark, 0.3), dark),
    S.part("Drain", S.metal("#5A5048", 0.5), {
      S.cylinder(0.5, 0.04, { -5.5, 0.01, 5.5 }, 0.01), }),
  } }
end

-- ---- the terrace door, its latch and the fuse box --------------------------------------------

-- A glazed white-iron door onto the terrace: jambs, a leaf of four panes over a solid lower
-- panel on its left hinge, and an electric latch box on the right jamb whose lamp shows red
-- while it holds ("Latch/Red", shown from the start) and green once it lets go ("Latch/Green").
-- Beyond it, the terrace: its flags, the balustrade and a clipped bay tree. The leaf's origin is
-- its hinge: turn it about its local y by +open to swing it into the room. Parts: "Frame",
-- "Leaf" (with "Glass", "Panel", "Knob"), "Latch", "Terrace", "Wire".
function greenhouse.terraceDoor(t)
  t = t or {}
  local c = pal(t)
  local w, h = 4.8, 10.8
  local leafW, leafH = w - 0.5, h - 0.4
  local bars = {
    S.box({ 0.16, leafH, 0.2 }, { 0.08, leafH / 2, 0 }, 0.03),
    S.box({ 0.16, leafH, 0.2 }, { leafW - 0.08, leafH / 2, 0 }, 0.03),
    S.box({ leafW, 0.18, 0.2 }, { leafW / 2, leafH - 0.09, 0 }, 0.03),
    S.box({ leafW, 0.18, 0.2 }, { leafW / 2, 3.0, 0 }, 0.03),
    S.box({ 0.12, leafH - 3.1, 0.16 }, { leafW / 2, 3.0 + (leafH - 3.1) / 2, 0 }, 0.03),
    S.box({ leafW, 0.12, 0.16 }, { leafW / 2, 6.8, 0 }, 0.03),
    S.torus(leafW * 0.22, 0.05, { leafW / 2, leafH - 1.3, 0 }, { rotation = { 90, 0, 0 } }),
  }
  local leaf = {
    name = "Leaf", position = { -leafW / 2, 0.1, -0.1 }, rotation = { 0, t.open or 0, 0 },
    children = {
      S.part("Bars", S.paint(c.iron, 0.5), bars),
      S.part("Panel", S.paint(c.accent, 0.35), {
        S.panel({ leafW - 0.2, 2.9, 0.14 }, { leafW / 2, 1.5, 0 },
                { columns = 2, rows = 1, margin = 0.25, gap = 0.25, relief = 0.04 }) }),
      S.part("Glass", glass, { S.box({ leafW - 0.2, leafH - 3.2, 0.03 },
                                     { leafW / 2, 3.1 + (leafH - 3.2) / 2, 0 }, 0) }),
      S.part("Knob", S.metal(c.brass), { S.sphere(0.16, { leafW - 0.45, 4.2, -0.22 }),
                                         S.cylinder(0.05, 0.2, { leafW - 0.45, 4.2, -0.12 }, 0,
                                                    { rotation = { 90, 0, 0 } }) }),
    },
  }
  local latch = {
    name = "Latch", position = { w / 2 + 0.05, 4.6, -0.3 },
    children = {
      S.part("Box", S.paint("#3C4A44", 0.4), { S.box({ 0.6, 1.1, 0.36 }, nil, 0.05) }),
      S.part("Bezel", S.metal(c.brass), { S.torus(0.17, 0.04, { 0, 0.25, -0.19 },
                                                  { rotation = { 90, 0, 0 } }) }),
      S.part("Red", S.with(S.glow("#6A1A12", { 1.0, 0.12, 0.06 }), { bake = false }),
             { S.sphere(0.14, { 0, 0.25, -0.2 }) }),
      S.part("Green", S.with(S.glow("#1A5A2A", { 0.15, 1.0, 0.35 }), { bake = false }),
             { S.sphere(0.14, { 0, 0.25, -0.2 }) }, { active = false }),
      S.part("Bolt", S.metal(c.ironShade), { S.box({ 0.5, 0.16, 0.16 }, { -0.45, -0.25, 0 },
                                                    0.03) }),
    },
  }
  local terrace = {
    S.box({ w + 4, 0.2, 1.5 }, { 0, -0.05, 0.85 }, 0.04),
  }
  local balusters = {}
  for x = -w / 2 - 1.6, w / 2 + 1.6, 0.7 do
    balusters[#balusters + 1] = S.lathe({ { 0, 0 }, { 0.16, 0 }, { 0.1, 0.5 }, { 0.2, 1.3 },
                                          { 0.1, 2.2 }, { 0.14, 2.5 }, { 0, 2.5 } },
                                        { x, 0.05, 1.25 }, 0.02)
  end
  local rail = { S.box({ w + 4, 0.3, 0.5 }, { 0, 2.7, 1.25 }, 0.06) }
  local children = {
    S.part("Frame", S.paint(c.iron, 0.5), {
      S.box({ 0.3, h, 0.5 }, { -w / 2, h / 2, 0 }, 0.05),
      S.box({ 0.3, h, 0.5 }, { w / 2, h / 2, 0 }, 0.05),
      S.box({ w + 0.3, 0.2, 0.6 }, { 0, 0.05, 0 }, 0.03),
    }),
    leaf,
    latch,
    S.part("Wire", S.paint("#2A2A28", 0.3), {
      S.tube({ { w / 2 + 0.05, 4.05, -0.3 }, { w / 2 + 0.05, 0.4, -0.3 },
               { w / 2 + 0.2, 0.1, -0.5 } }, 0.05) }),
    S.part("Terrace", S.paint(c.stone, 0.25), terrace),
    S.part("Balusters", S.paint(c.stone, 0.3), S.append(balusters, rail)),
    S.part("Bay", S.paint(c.leafDark, 0.3), {
      S.sphere(0.75, { w / 2 + 1.0, 3.9, 0.8 }), S.sphere(0.6, { -w / 2 - 1.0, 3.5, 0.8 }) }),
    S.part("BayPots", S.ceramic(c.pot), {
      S.cylinder(0.45, 1.4, { w / 2 + 1.0, 0, 0.8 }, 0.05),
      S.cylinder(0.4, 1.2, { -w / 2 - 1.0, 0, 0.8 }, 0.05) }),
    S.part("BayStems", S.paint(c.woodDark, 0.3), {
      S.cylinder(0.06, 1.8, { w / 2 + 1.0, 1.4, 0.8 }, 0),
      S.cylinder(0.05, 1.8, { -w / 2 - 1.0, 1.2, 0.8 }, 0) }),
  }
  return S.prop(t, "TerraceDoor", 0, children, nil, 0)
end

-- The fuse box of the lamp bed and the door's latch: a green iron box with a glass lid, a pair
-- of brass clips, the fuse they hold ("Fuse", hidden until it is put in), a lamp that glows
-- once there is current ("Lamp", hidden), the maker's mark on the lid, and the conduit down to
-- the floor. Parts: "Box", "Clips", "Fuse", "Lamp", "Conduit", "Lid".
function greenhouse.fuseBox(t)
  t = t or {}
  local c = pal(t)
  local children = {
    S.part("Box", S.paint("#3C5A4A", 0.4), { S.box({ 1.8, 2.4, 0.6 }, { 0, 0, 0.3 }, 0.08) }),
    S.part("Plate", S.paint("#1E2A24", 0.3), { S.box({ 1.4, 1.7, 0.04 }, { 0, -0.1, -0.01 },
                                                       0.02) }),
    S.part("Clips", S.metal(c.brass), {
      S.box({ 0.3, 0.18, 0.2 }, { 0, 0.45, -0.08 }, 0.03),
      S.box({ 0.3, 0.18, 0.2 }, { 0, -0.65, -0.08 }, 0.03),
    }),
    S.part("Fuse", S.with(greenhouse.fuseGlass, { bake = false }), {
      S.cylinder(0.15, 1.0, { 0, -0.6, -0.15 }, 0.02) }, { active = false, children = {
        S.part("Caps", S.metal(c.brass), {
          S.cylinder(0.17, 0.18, { 0, -0.62, -0.15 }, 0.03),
          S.cylinder(0.17, 0.18, { 0, 0.26, -0.15 }, 0.03) }),
      } }),
    S.part("Lamp", S.with(S.glow("#2A6A3A", { 0.3, 1.0, 0.45 }), { bake = false }),
           { S.sphere(0.12, { 0.6, 0.95, -0.06 }) }, { active = false }),
    S.part("LampDark", S.paint("#1A2A20", 0.6), { S.sphere(0.11, { 0.6, 0.95, -0.05 }) }),
    S.part("Lid", glass, { S.box({ 1.6, 2.2, 0.04 }, { 0, 0, -0.12 }, 0.02) }),
    S.part("Hinge", S.metal(c.darkBrass), { S.cylinder(0.05, 2.0, { -0.85, -1.0, -0.1 }, 0) }),
    S.part("Conduit", S.paint("#2A2A28", 0.3), {
      S.tube({ { 0, -1.2, 0.3 }, { 0, -4.2, 0.3 }, { 0, -4.5, -0.2 } }, 0.08),
      S.tube({ { -0.9, 0.6, 0.3 }, { -2.4, 0.6, 0.3 } }, 0.06),
    }),
    marks.makersMark { palette = c, position = { -0.5, 0.95, -0.16 }, size = 0.3 },
  }
  return S.prop(t, "FuseBox", 0.6, children)
end

-- A glass cartridge fuse with brass caps, lying along x; the box and the item share it.
greenhouse.fuseGlass = { color = { 0.85, 0.95, 0.92, 0.45 }, blend = 1, smoothness = 0.95,
                         emission = { 0.1, 0.16, 0.12 } }
function greenhouse.fuse(t)
  t = t or {}
  local c = pal(t)
  local k = t.size or 1
  local children = {
    S.part("Glass", greenhouse.fuseGlass, {
      S.cylinder(0.16 * k, 0.9 * k, { -0.45 * k, 0, 0 }, 0.02, { rotation = { 0, 0, -90 } }) }),
    S.part("Wire", S.metal("#C8C8C0"), {
      S.cylinder(0.02 * k, 0.9 * k, { -0.45 * k, 0, 0 }, 0, { rotation = { 0, 0, -90 } }) }),
    S.part("Caps", S.metal(c.brass, 0.85), {
      S.cylinder(0.19 * k, 0.24 * k, { -0.6 * k, 0, 0 }, 0.04, { rotation = { 0, 0, -90 } }),
      S.cylinder(0.19 * k, 0.24 * k, { 0.36 * k, 0, 0 }, 0.04, { rotation = { 0, 0, -90 } }),
    }),
  }
  return S.prop(t, "Fuse", 0, children)
end

-- ---- water: the tap, the trough, the hose reel, the can --------------------------------------

-- A brass tap on its standpipe over a stone trough on two brick piers. The tap's square spindle
-- is bare until its handle is put on ("Tap/Handle", hidden; it turns about its local z), and
-- water runs once it is open ("Water", hidden; "Pool" is the water in the trough). Parts:
-- "Trough", "Piers", "Pipe", "Tap" (with "Spindle" and "Handle"), "Water", "Pool".
function greenhouse.tapTrough(t)
  t = t or {}
  local c = pal(t)
  local th = 2.2
  local tapY = 5.0
  local handle = {
    name = "Handle", position = { 0, tapY + 0.45, -0.55 }, active = false,
    children = {
      S.part("Wheel", S.metal(c.brass, 0.8), {
        S.torus(0.42, 0.07, { 0, 0, 0 }, { rotation = { 90, 0, 0 } }),
        S.box({ 0.84, 0.08, 0.08 }, nil, 0.02), S.box({ 0.08, 0.84, 0.08 }, nil, 0.02),
        S.cylinder(0.12, 0.2, { 0, 0, -0.1 }, 0.03, { rotation = { 90, 0, 0 } }),
      }),
    },
  }
  local children = {
    S.part("Trough", S.paint(c.stone, 0.3), {
      S.box({ 3.6, 0.9, 2.0 }, { 0, th - 0.45, -0.9 }, 0.1),
    }),
    S.part("TroughInside", S.paint(c.stoneDark, 0.2), {
      S.box({ 3.2, 0.1, 1.6 }, { 0, th - 0.05, -0.9 }, 0.02),
    }),
    S.part("Piers", S.paint(c.brick, 0.25), {
      S.box({ 0.7, th - 0.9, 1.6 }, { -1.2, (th - 0.9) / 2, -0.9 }, 0.04),
      S.box({ 0.7, th - 0.9, 1.6 }, { 1.2, (th - 0.9) / 2, -0.9 }, 0.04),
    }),
    S.part("Pipe", S.metal(c.darkBrass, 0.6), {
      S.cylinder(0.12, tapY - th, { 0, th, 0.05 }, 0.02),
      S.tube({ { 0, tapY, 0.05 }, { 0, tapY + 0.1, -0.3 } }, 0.12),
    }),
    { name = "Tap", children = {
      S.part("Body", S.metal(c.brass, 0.8), {
        S.sphere(0.24, { 0, tapY + 0.1, -0.35 }),
        S.tube({ { 0, tapY + 0.05, -0.4 }, { 0, tapY - 0.05, -0.75 }, { 0, tapY - 0.45, -0.85 } },
               0.09),
        S.cylinder(0.1, 0.3, { 0, tapY + 0.25, -0.35 }, 0.02),
      }),
      S.part("Spindle", S.metal(c.ironShade, 0.6), { S.box({ 0.1, 0.22, 0.1 },
                                                            { 0, tapY + 0.55, -0.35 }, 0.01) }),
      handle,
    } },
    S.part("Water", S.with({ color = { 0.75, 0.88, 0.95, 0.55 }, blend = 1, smoothness = 0.95,
                             emission = { 0.12, 0.16, 0.2 } }, { bake = false }), {
      S.cylinder(0.07, tapY - 0.45 - th, { 0, th, -0.86 }, 0) }, { active = false }),
    S.part("Pool", S.with({ color = { 0.5, 0.7, 0.78, 0.7 }, blend = 1, smoothness = 0.95 },
                          { bake = false }), {
      S.box({ 3.1, 0.06, 1.5 }, { 0, th - 0.12, -0.9 }, 0.02) }, { active = false }),
  }
  -- The tap turns about the spindle's axis, up from the body; its handle sits across it.
  handle.rotation = { 90, 0, 0 }
  handle.position = { 0, tapY + 0.6, -0.35 }
  return S.prop(t, "TapTrough", 0.2, children)
end

-- A brass tap handle, a four-spoked wheel with its square boss; the tap and the item share it.
-- glint = true gives it a little light of its own, so it shows where it lies half hidden.
function greenhouse.tapHandle(t)
  t = t or {}
  local c = pal(t)
  local k = t.size or 1
  local brass = S.metal(c.brass, 0.85)
  if t.glint then brass.emission = { 0.32, 0.22, 0.06 } end
  return S.prop(t, "TapHandle", 0, {
    S.part("Wheel", brass, {
      S.torus(0.42 * k, 0.08 * k, nil, { rotation = { 90, 0, 0 } }),
      S.box({ 0.84 * k, 0.09 * k, 0.09 * k }, nil, 0.02),
      S.box({ 0.09 * k, 0.84 * k, 0.09 * k }, nil, 0.02),
      S.cylinder(0.14 * k, 0.24 * k, { 0, 0, -0.12 * k }, 0.03, { rotation = { 90, 0, 0 } }),
    }),
    S.part("Socket", S.paint("#2A2014", 0.3), {
      S.box({ 0.1 * k, 0.1 * k, 0.02 }, { 0, 0, -0.25 * k }, 0) }),
  })
end

-- A hose wound on a wall reel with a crank. Parts: "Bracket", "Reel", "Hose", "Nozzle".
function greenhouse.hoseReel(t)
  t = t or {}
  local c = pal(t)
  local coils = {}
  for i = 0, 5 do
    coils[#coils + 1] = S.torus(0.75, 0.13, { -0.45 + i * 0.18, 0, -0.9 },
                                { rotation = { 0, 0, 90 } })
  end
  return S.prop(t, "HoseReel", 0.2, {
    S.part("Bracket", S.paint(c.iron, 0.5), {
      S.box({ 1.6, 0.3, 0.2 }, { 0, 0, 0.1 }, 0.04),
      S.box({ 0.12, 1.4, 1.1 }, { -0.7, 0, -0.45 }, 0.03),
      S.box({ 0.12, 1.4, 1.1 }, { 0.7, 0, -0.45 }, 0.03),
    }),
    S.part("Reel", S.paint(c.ironShade, 0.5), {
      S.cylinder(0.5, 1.3, { -0.65, 0, -0.9 }, 0.02, { rotation = { 0, 0, -90 } }) }),
    S.part("Hose", S.paint("#3E6A44", 0.45), S.append(coils, {
      S.tube({ { 0.3, -0.7, -1.0 }, { 0.5, -2.4, -1.2 }, { 0.2, -3.6, -1.6 } }, 0.12) })),
    S.part("Nozzle", S.metal(c.brass), {
      S.cylinder(0.12, 0.5, { 0.2, -4.1, -1.6 }, 0.03) }),
    S.part("Crank", S.metal(c.darkBrass), {
      S.box({ 0.1, 0.6, 0.1 }, { 0.85, -0.3, -0.9 }, 0.02),
      S.sphere(0.12, { 0.95, -0.6, -0.9 }) }),
  })
end

-- A watering can, green-painted with a brass rose on its long spout; `full` shows water
-- glinting in its mouth. Parts: "Can", "Spout", "Rose", "Handle", "Water".
function greenhouse.wateringCan(t)
  t = t or {}
  local c = pal(t)
  local k = t.size or 1
  local children = {
    S.part("Can", S.metal(c.canGreen, 0.45), {
      S.lathe({ { 0, 0 }, { 0.62 * k, 0 }, { 0.66 * k, 0.1 * k }, { 0.62 * k, 1.1 * k },
                { 0.5 * k, 1.22 * k }, { 0, 1.22 * k } }, nil, 0.03) }),
    S.part("Bands", S.metal(c.brass, 0.8), {
      S.torus(0.645 * k, 0.035 * k, { 0, 0.12 * k, 0 }),
      S.torus(0.6 * k, 0.035 * k, { 0, 1.08 * k, 0 }) }),
    S.part("Spout", S.metal(c.canGreen, 0.45), {
      S.tube({ { 0, 0.3 * k, -0.55 * k }, { 0, 0.9 * k, -1.2 * k }, { 0, 1.5 * k, -1.7 * k } },
             0.08 * k) }),
    S.part("Rose", S.metal(c.brass, 0.8), {
      S.cylinder(0.18 * k, 0.12 * k, { 0, 1.55 * k, -1.78 * k }, 0.03,
                 { rotation = { -40, 0, 0 } }) }),
    S.part("Handle", S.metal(c.canGreen, 0.45), {
      S.tube({ { 0, 1.2 * k, -0.35 * k }, { 0, 1.75 * k, 0 }, { 0, 1.2 * k, 0.5 * k },
               { 0, 0.5 * k, 0.64 * k } }, 0.06 * k) }),
  }
  if t.full then
    children[#children + 1] = S.part("Water", { color = { 0.55, 0.75, 0.85, 0.8 }, blend = 1,
                                                smoothness = 0.95,
                                                emission = { 0.1, 0.14, 0.18 } }, {
      S.cylinder(0.48 * k, 0.03, { 0, 1.2 * k, 0 }, 0) })
  end
  return S.prop(t, "WateringCan", 0, children)
end

-- ---- plants ----------------------------------------------------------------------------------

-- An orchid in a small pot: strap leaves, a cane with its spike arching over, flowers along it.
-- `flower` its colour. Parts: "Pot", "Leaves", "Cane", "Flowers", "Lips".
function greenhouse.orchid(t)
  t = t or {}
  local c = pal(t)
  local k = t.size or 1
  local rand = S.random(t.seed or 5)
  local leaves, flowers, lips = {}, {}, {}
  for i = 1, 4 do
    local a = i * 90 + rand() * 40
    leaves[#leaves + 1] = S.ellipsoid({ 0.16 * k, 0.06 * k, 0.55 * k },
                                      { math.sin(math.rad(a)) * 0.35 * k, 0.85 * k,
                                        math.cos(math.rad(a)) * 0.35 * k },
                                      { rotation = { -15, a, 0 } })
  end
  local spike = {}
  for i = 0, 6 do
    local f = i / 6
    spike[#spike + 1] = { 0.5 * k * f * f, (0.9 + 1.5 * f - 0.5 * f * f * f) * k, -0.2 * k * f }
  end
  for i = 3, 7 do
    local p = spike[i]
    local at = { p[1] + 0.05, p[2] - 0.12 * k, p[3] - 0.12 * k }
    for j = 0, 4 do
      local a = j * 72
      flowers[#flowers + 1] = S.ellipsoid({ 0.13 * k, 0.13 * k, 0.03 * k },
                                          { at[1] + math.sin(math.rad(a)) * 0.12 * k,
                                            at[2] + math.cos(math.rad(a)) * 0.12 * k, at[3] })
    end
    lips[#lips + 1] = S.sphere(0.07 * k, { at[1], at[2] - 0.03 * k, at[3] - 0.05 * k })
  end
  return S.prop(t, "Orchid", 0, {
    S.part("Pot", S.ceramic(t.pot or c.pot), {
      S.lathe({ { 0, 0 }, { 0.3 * k, 0 }, { 0.4 * k, 0.7 * k }, { 0.44 * k, 0.72 * k },
                { 0.44 * k, 0.8 * k }, { 0, 0.8 * k } }, nil, 0.02) }),
    S.part("Leaves", S.paint(c.leaf, 0.45), leaves),
    S.part("Cane", S.paint("#5A6A3A", 0.3), { S.tube(spike, 0.025 * k) }),
    S.part("Flowers", S.paint(t.flower or c.orchidWhite, 0.35), flowers),
    S.part("Lips", S.paint(t.lip or c.orchidPink, 0.35), lips),
  })
end

-- Tiered staging against a wall: three slatted shelves stepping back and up on white-iron
-- frames, `width` long, with orchids along each tier (`flowers`, colours in turn). Parts:
-- "Frame", "Slats", "Orchids".
function greenhouse.staging(t)
  t = t or {}
  local c = pal(t)
  local width = t.width or 8
  local tiers = { { y = 2.0, z = -2.2 }, { y = 3.6, z = -1.3 }, { y = 5.2, z = -0.4 } }
  local frame, slats, orchids = {}, {}, {}
  for _, x in ipairs({ -width / 2 + 0.2, 0, width / 2 - 0.2 }) do
    frame[#frame + 1] = S.box({ 0.14, 2.0, 0.14 }, { x, 1.0, -2.6 }, 0.02)
    frame[#frame + 1] = S.box({ 0.14, 5.2, 0.14 }, { x, 2.6, 0 }, 0.02)
    frame[#frame + 1] = S.tube({ { x, 2.0, -2.6 }, { x, 5.2, 0 } }, 0.07)
    frame[#frame + 1] = S.tube({ { x, 0.2, -2.6 }, { x, 1.4, 0 } }, 0.05)
  end
  local flowers = t.flowers or { c.orchidWhite, c.orchidPink, c.orchidViolet }
  local n = 0
  for ti, tier in ipairs(tiers) do
    for s = -1, 1 do
      slats[#slats + 1] = S.box({ width, 0.08, 0.24 }, { 0, tier.y, tier.z + s * 0.3 }, 0.02)
    end
    local count = 5 - ti % 2
    for i = 1, count do
      n = n + 1
      local x = -width / 2 + width * (i - 0.5) / count
      orchids[#orchids + 1] = greenhouse.orchid {
        palette = c, name = "Orchid" .. n, position = { x, tier.y + 0.04, tier.z },
        turn = n * 37, seed = n * 3, size = 0.95 + 0.1 * ((n * 7) % 3),
        flower = flowers[(n - 1) % #flowers + 1],
        lip = n % 2 == 0 and c.violet or c.orchidPink,
      }
    end
  end
  return S.prop(t, "Staging", 0.2, {
    S.part("Frame", S.paint(c.iron, 0.5), frame),
    S.part("Slats", S.wood(c.wood), slats),
    { name = "Orchids", children = orchids },
  })
end

-- A seed tray of twelve small pots, four by three, on a little potting bench, her mark on its
-- far rim. Each pot holds a seedling ("Sprouts"); those in `grown` ({ row, column }, rows from
-- the far rim) also have a tall one ("Grown/G<r><c>", hidden, sunk 0.4 into the pot: shown and
-- raised once the soil is watered). "DrySoil" shows pale until "WetSoil" is shown instead.
-- The tray lies along local x (columns) and z (rows, the far rim at +z). Parts: "Bench",
-- "Tray", "Pots", "DrySoil", "WetSoil", "Sprouts", "Grown".
greenhouse.trayTop = 3.0
function greenhouse.seedTray(t)
  t = t or {}
  local c = pal(t)
  local top = greenhouse.trayTop
  local pitch = 0.95
  local pots, dry, wet, sprouts = {}, {}, {}, {}
  local tall = {}
  local isGrown = {}
  for _, g in ipairs(t.grown or {}) do
    isGrown[g[1] * 10 + g[2]] = true
  end
  for r = 1, 3 do
    for col = 1, 4 do
      local x, z = (col - 2.5) * pitch, (2 - r) * pitch
      pots[#pots + 1] = S.lathe({ { 0, 0 }, { 0.28, 0 }, { 0.38, 0.5 }, { 0.42, 0.52 },
                                  { 0.42, 0.58 }, { 0.36, 0.58 }, { 0.33, 0.42 }, { 0, 0.42 } },
                                { x, top + 0.22, z }, 0.02)
      dry[#dry + 1] = S.cylinder(0.35, 0.04, { x, top + 0.66, z }, 0.01)
      wet[#wet + 1] = S.cylinder(0.355, 0.045, { x, top + 0.665, z }, 0.01)
      sprouts[#sprouts + 1] = S.cylinder(0.025, 0.26, { x, top + 0.68, z }, 0)
      sprouts[#sprouts + 1] = S.ellipsoid({ 0.1, 0.025, 0.055 }, { x - 0.08, top + 0.94, z },
                                          { rotation = { 0, 0, 20 } })
      sprouts[#sprouts + 1] = S.ellipsoid({ 0.1, 0.025, 0.055 }, { x + 0.08, top + 0.94, z },
                                          { rotation = { 0, 0, -20 } })
      if isGrown[r * 10 + col] then
        local leaves = {}
        for j = 0, 3 do
          local a = j * 90 + 45
          leaves[#leaves + 1] = S.ellipsoid({ 0.22, 0.035, 0.1 },
                                            { x + math.sin(math.rad(a)) * 0.18,
                                              top + 1.25 + j * 0.22,
                                              z + math.cos(math.rad(a)) * 0.18 },
                                            { rotation = { 0, a + 90, 15 } })
        end
        tall[#tall + 1] = {
          name = "G" .. r .. col, position = { 0, -0.4, 0 },
          children = {
            S.part("Stem", S.with(S.paint(c.leafDark, 0.3), { bake = false }), {
              S.cylinder(0.045, 1.4, { x, top + 0.65, z }, 0) }),
            S.part("Leaves", S.with(S.paint(c.leafLight, 0.4), { bake = false }), leaves),
            S.part("Bud", S.with(S.paint(c.orchidPink, 0.4), { bake = false }), {
              S.sphere(0.13, { x, top + 2.1, z }) }),
          },
        }
      end
    end
  end
  local legs = {}
  for _, x in ipairs({ -2.1, 2.1 }) do
    for _, z in ipairs({ -1.4, 1.4 }) do
      legs[#legs + 1] = S.box({ 0.22, top - 0.2, 0.22 }, { x, (top - 0.2) / 2, z }, 0.04)
    end
  end
  local children = {
    S.part("Bench", S.wood(c.wood), S.append(legs, {
      S.box({ 4.8, 0.2, 3.4 }, { 0, top - 0.1, 0 }, 0.05),
      S.box({ 4.4, 0.12, 3.0 }, { 0, 0.7, 0 }, 0.03),
    })),
    S.part("Tray", S.wood(c.woodDark), {
      S.box({ 4.3, 0.12, 3.3 }, { 0, top + 0.06, 0 }, 0.03),
      S.box({ 4.3, 0.4, 0.12 }, { 0, top + 0.2, 1.6 }, 0.03),
      S.box({ 4.3, 0.4, 0.12 }, { 0, top + 0.2, -1.6 }, 0.03),
      S.box({ 0.12, 0.4, 3.3 }, { 2.1, top + 0.2, 0 }, 0.03),
      S.box({ 0.12, 0.4, 3.3 }, { -2.1, top + 0.2, 0 }, 0.03),
    }),
    S.part("Pots", S.ceramic(c.pot), pots),
    S.part("DrySoil", S.with(S.paint(c.soilDry, 0.1), { bake = false }), dry),
    S.part("WetSoil", S.with(S.paint(c.soil, 0.55), { bake = false }), wet, { active = false }),
    S.part("Sprouts", S.paint(c.leafLight, 0.35), sprouts),
    { name = "Grown", active = false, children = tall },
    S.part("Strip", S.metal(c.brass), { S.box({ 1.4, 0.05, 0.5 }, { 0, top + 0.42, 1.6 },
                                               0.02) }),
    marks.makersMark { palette = c, position = { 0, top + 0.46, 1.6 }, rotation = { 90, 0, 0 },
                       size = 0.4, engraved = true },
  }
  return S.prop(t, "SeedTray", 0, children)
end

-- ---- the lamp bed's bench -------------------------------------------------------------------

-- The bench the lamp bed stands on: a heavy wooden frame, a soil-filled bed round the lamps'
-- console with seedlings in rows, low glass sides in white-iron corners, her mark on the near
-- rail. Its top (where the console stands) is at greenhouse.bedTop. Parts: "Frame", "Soil",
-- "Rows", "Sides", "Corners".
greenhouse.bedTop = 2.6
function greenhouse.lampBench(t)
  t = t or {}
  local c = pal(t)
  local top = greenhouse.bedTop
  local w, d = t.width or 6.2, t.depth or 5.6
  local legs, rows = {}, {}
  for _, x in ipairs({ -w / 2 + 0.3, w / 2 - 0.3 }) do
    for _, z in ipairs({ -d / 2 + 0.3, d / 2 - 0.3 }) do
      legs[#legs + 1] = S.box({ 0.36, top, 0.36 }, { x, top / 2, z }, 0.05)
    end
  end
  local rand = S.random(t.seed or 30)
  for i = 0, 7 do
    local x = -w / 2 + 0.45 + i * (w - 0.9) / 7
    for _, z in ipairs({ -d / 2 + 0.5, d / 2 - 0.5 }) do
      local h = 0.08 + rand() * 0.06
      -- The far row leaves room for her mark's plate.
      if z < 0 or math.abs(x) > 1.0 then
        rows[#rows + 1] = S.ellipsoid({ 0.14, h, 0.14 }, { x, top + 0.1, z })
      end
    end
  end
  local corners = {}
  for _, x in ipairs({ -w / 2 + 0.06, w / 2 - 0.06 }) do
    for _, z in ipairs({ -d / 2 + 0.06, d / 2 - 0.06 }) do
      corners[#corners + 1] = S.box({ 0.14, 0.9, 0.14 }, { x, top + 0.35, z }, 0.02)
    end
  end
  return S.prop(t, "LampBench", 0, {
    S.part("Frame", S.wood(c.wood), S.append(legs, {
      S.box({ w, 0.5, d }, { 0, top - 0.25, 0 }, 0.06),
      S.box({ w - 0.6, 0.14, d - 0.6 }, { 0, 0.6, 0 }, 0.03),
    })),
    S.part("Rim", S.wood(c.woodDark), {
      S.box({ w, 0.2, 0.2 }, { 0, top + 0.08, -d / 2 + 0.1 }, 0.04),
      S.box({ w, 0.2, 0.2 }, { 0, top + 0.08, d / 2 - 0.1 }, 0.04),
      S.box({ 0.2, 0.2, d }, { -w / 2 + 0.1, top + 0.08, 0 }, 0.04),
      S.box({ 0.2, 0.2, d }, { w / 2 - 0.1, top + 0.08, 0 }, 0.04),
    }),
    S.part("Soil", S.paint(c.soil, 0.2), {
      S.box({ w - 0.3, 0.12, d - 0.3 }, { 0, top, 0 }, 0.02) }),
    S.part("Rows", S.paint(c.leafLight, 0.35), rows),
    S.part("Sides", glass, {
      S.box({ w, 0.8, 0.03 }, { 0, top + 0.4, -d / 2 + 0.06 }, 0),
      S.box({ 0.03, 0.8, d }, { -w / 2 + 0.06, top + 0.4, 0 }, 0),
      S.box({ 0.03, 0.8, d }, { w / 2 - 0.06, top + 0.4, 0 }, 0),
    }),
    S.part("Corners", S.paint(c.iron, 0.5), corners),
    -- Her mark on the far rim, as on the seed tray's.
    S.part("Plate", S.metal(c.brass), { S.box({ 1.4, 0.05, 0.5 }, { 0, top + 0.2, d / 2 - 0.3 },
                                               0.02) }),
    marks.makersMark { palette = c, position = { 0, top + 0.24, d / 2 - 0.3 },
                       rotation = { 90, 0, 0 }, size = 0.4, engraved = true },
  })
end

-- ---- the potting side: table, pots, barrow, sacks, tools -------------------------------------

-- A slatted potting table against a wall, a back board with a shelf, a stack of seed trays and
-- a ball of twine. Parts: "Table", "Slats", "Shelf", "Trays", "Twine", "Trowel".
function greenhouse.pottingTable(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 7, 3.2, 2.6 })
  local legs, slats = {}, {}
  for _, x in ipairs({ -w / 2 + 0.25, w / 2 - 0.25 }) do
    for _, z in ipairs({ -d / 2 + 0.25, d / 2 - 0.25 }) do
      legs[#legs + 1] = S.box({ 0.26, h, 0.26 }, { x, h / 2, z - d / 2 }, 0.04)
    end
  end
  for i = 0, 6 do
    slats[#slats + 1] = S.box({ w, 0.12, d / 7 - 0.06 }, { 0, h - 0.06, -d + (i + 0.5) * d / 7 },
                              0.03)
  end
  return S.prop(t, "PottingTable", 0, {
    S.part("Table", S.wood(c.woodDark), S.append(legs, {
      S.box({ w - 0.3, 0.12, d - 0.4 }, { 0, 0.8, -d / 2 }, 0.03),
      S.box({ w, 2.2, 0.14 }, { 0, h + 1.1, -0.07 }, 0.04),
    })),
    S.part("Slats", S.wood(c.wood), slats),
    S.part("Shelf", S.wood(c.wood), { S.box({ w, 0.12, 0.7 }, { 0, h + 1.9, -0.4 }, 0.03) }),
    S.part("Trays", S.wood("#8A6A48"), {
      S.box({ 1.8, 0.25, 1.2 }, { w / 2 - 1.2, 0.98, -d / 2 }, 0.03),
      S.box({ 1.8, 0.25, 1.2 }, { w / 2 - 1.25, 1.25, -d / 2 + 0.05 }, 0.03),
      S.box({ 1.8, 0.25, 1.2 }, { w / 2 - 1.2, 1.52, -d / 2 }, 0.03),
    }),
    S.part("Twine", S.cloth("#C8B080"), { S.sphere(0.3, { -w / 2 + 0.8, h + 2.25, -0.4 }) }),
    S.part("Trowel", S.metal(c.ironShade, 0.6), {
      S.ellipsoid({ 0.3, 0.04, 0.55 }, { w / 2 - 1.0, h + 0.05, -d * 0.6 },
                  { rotation = { 0, 30, 0 } }) }),
    S.part("TrowelHandle", S.wood(c.wood), {
      S.cylinder(0.07, 0.6, { w / 2 - 1.25, h + 0.08, -d * 0.6 + 0.45 }, 0.03,
                 { rotation = { 90, 30, 0 } }) }),
  })
end

-- A stack of terracotta pots, nested rims up, with one upturned on top ("Top", which lifts).
-- Parts: "Pots", "Top".
function greenhouse.potStack(t)
  t = t or {}
  local c = pal(t)
  local pots = {}
  for i = 0, 3 do
    pots[#pots + 1] = S.lathe({ { 0, 0 }, { 0.42, 0 }, { 0.56, 0.8 }, { 0.62, 0.82 },
                                { 0.62, 0.95 }, { 0.5, 0.95 }, { 0.46, 0.2 }, { 0, 0.2 } },
                              { 0, i * 0.22, 0 }, 0.02)
  end
  return S.prop(t, "PotStack", 0, {
    S.part("Pots", S.ceramic(c.pot), pots),
    S.part("Top", S.with(S.ceramic(c.potDark), { bake = false }), {
      S.lathe({ { 0, 0 }, { 0.62, 0 }, { 0.62, 0.12 }, { 0.56, 0.14 }, { 0.42, 0.95 },
                { 0, 0.95 } },
              { 0, 1.62, 0 }, 0.02) }),
  })
end

-- A wooden wheelbarrow with a heap of compost and a leather tool roll open over its rim.
-- Parts: "Barrow", "Wheel", "Compost", "Roll", "Tools".
function greenhouse.barrow(t)
  t = t or {}
  local c = pal(t)
  return S.prop(t, "Barrow", 0, {
    S.part("Barrow", S.wood(c.wood), {
      S.box({ 2.6, 0.14, 3.2 }, { 0, 1.3, 0 }, 0.04),
      S.box({ 2.9, 1.1, 0.14 }, { 0, 1.9, 1.6 }, 0.04, { rotation = { -15, 0, 0 } }),
      S.box({ 2.9, 1.1, 0.14 }, { 0, 1.9, -1.6 }, 0.04, { rotation = { 15, 0, 0 } }),
      S.box({ 0.14, 1.1, 3.4 }, { 1.4, 1.9, 0 }, 0.04, { rotation = { 0, 0, 15 } }),
      S.box({ 0.14, 1.1, 3.4 }, { -1.4, 1.9, 0 }, 0.04, { rotation = { 0, 0, -15 } }),
      S.box({ 0.16, 0.16, 2.6 }, { -0.9, 1.1, 2.6 }, 0.04, { rotation = { 10, 0, 0 } }),
      S.box({ 0.16, 0.16, 2.6 }, { 0.9, 1.1, 2.6 }, 0.04, { rotation = { 10, 0, 0 } }),
      S.box({ 0.16, 1.2, 0.16 }, { -0.9, 0.6, 1.2 }, 0.03),
      S.box({ 0.16, 1.2, 0.16 }, { 0.9, 0.6, 1.2 }, 0.03),
    }),
    S.part("Wheel", S.paint(c.iron, 0.4), {
      S.torus(0.62, 0.12, { 0, 0.7, -2.0 }, { rotation = { 0, 0, 90 } }),
      S.cylinder(0.12, 0.3, { -0.15, 0.7, -2.0 }, 0.02, { rotation = { 0, 0, 90 } }),
    }),
    S.part("Compost", S.paint(c.soil, 0.15), {
      S.ellipsoid({ 1.25, 0.55, 1.5 }, { 0, 2.2, 0 }) }),
    S.part("Roll", S.paint(c.leather, 0.35), {
      S.box({ 2.4, 0.06, 1.2 }, { 0.1, 2.7, -0.3 }, 0.03, { rotation = { 0, 12, 4 } }) }),
    S.part("Tools", S.metal(c.ironShade, 0.6), {
      S.box({ 0.1, 0.04, 0.9 }, { -0.6, 2.75, -0.3 }, 0.02, { rotation = { 0, 12, 0 } }),
      S.box({ 0.1, 0.04, 0.8 }, { -0.2, 2.75, -0.3 }, 0.02, { rotation = { 0, 12, 0 } }),
      S.box({ 0.14, 0.04, 0.7 }, { 0.9, 2.75, -0.2 }, 0.02, { rotation = { 0, 12, 0 } }),
    }),
  })
end

-- Sacks slumped against each other. Parts: "Sacks", "Ties".
function greenhouse.sacks(t)
  t = t or {}
  local c = pal(t)
  return S.prop(t, "Sacks", 0, {
    S.part("Sacks", S.cloth("#B8A27A"), {
      S.ellipsoid({ 1.0, 1.4, 0.8 }, { -0.6, 1.3, 0 }),
      S.ellipsoid({ 0.9, 1.2, 0.75 }, { 0.9, 1.1, 0.2 }, { rotation = { 0, 0, -10 } }),
    }),
    S.part("Ties", S.cloth("#6A5A3A"), {
      S.torus(0.3, 0.06, { -0.6, 2.55, 0 }), S.torus(0.28, 0.06, { 1.05, 2.2, 0.2 }) }),
    S.part("Labels", S.paint(c.paper, 0.2), {
      S.box({ 0.7, 0.5, 0.03 }, { -0.6, 1.3, -0.8 }, 0.02),
      S.box({ 0.6, 0.45, 0.03 }, { 0.9, 1.1, -0.58 }, 0.02, { rotation = { 0, 0, -10 } }) }),
  })
end

-- A rack of seed packets on the wall: three rows of little paper packets, each with a picture
-- of its plant in a colour. Parts: "Rack", "Packets", "Pictures".
function greenhouse.seedRack(t)
  t = t or {}
  local c = pal(t)
  local packets, pictures = {}, {}
  local colors = { c.orchidPink, "#E0B040", c.leafLight, c.orchidViolet, "#D8603A" }
  local rack = { S.box({ 3.4, 2.6, 0.14 }, { 0, 1.3, 0.07 }, 0.04) }
  local pics = {}
  for r = 0, 2 do
    rack[#rack + 1] = S.box({ 3.4, 0.1, 0.4 }, { 0, 0.25 + r * 0.8, -0.15 }, 0.02)
    for i = 0, 4 do
      local x = -1.3 + i * 0.65
      packets[#packets + 1] = S.box({ 0.5, 0.7, 0.04 }, { x, 0.6 + r * 0.8, -0.2 }, 0.02,
                                    { rotation = { -8, 0, 0 } })
      local k = (r * 5 + i) % #colors + 1
      pics[k] = pics[k] or {}
      pics[k][#pics[k] + 1] = S.sphere(0.14, { x, 0.7 + r * 0.8, -0.24 },
                                       { scale = { 1, 1, 0.3 } })
    end
  end
  for k, list in pairs(pics) do
    pictures[#pictures + 1] = S.part("Picture" .. k, S.paint(colors[k], 0.3), list)
  end
  return S.prop(t, "SeedRack", 0.14, S.append({
    S.part("Rack", S.wood(c.woodDark), rack),
    S.part("Packets", S.paint(c.paper, 0.2), packets),
  }, pictures))
end

-- A tall wall thermometer on an enamelled board: its tube, the red column and the scale.
-- Parts: "Board", "Tube", "Column", "Scale", "Bulb".
function greenhouse.thermometer(t)
  t = t or {}
  local c = pal(t)
  local ticks = {}
  for i = 0, 10 do
    ticks[#ticks + 1] = S.box({ i % 5 == 0 and 0.4 or 0.22, 0.05, 0.02 },
                              { -0.25, 0.8 + i * 0.36, -0.09 }, 0)
  end
  return S.prop(t, "Thermometer", 0.1, {
    S.part("Board", S.paint(c.cream, 0.5), { S.box({ 1.2, 5.0, 0.12 }, { 0, 2.4, 0.04 }, 0.08) }),
    S.part("Frame", S.metal(c.brass), { S.box({ 1.34, 0.14, 0.16 }, { 0, 4.9, 0.04 }, 0.04),
                                        S.box({ 1.34, 0.14, 0.16 }, { 0, -0.1, 0.04 }, 0.04) }),
    S.part("Tube", glass, { S.cylinder(0.09, 4.0, { 0.15, 0.6, -0.1 }, 0.04) }),
    S.part("Column", S.glow("#B02A20", { 0.35, 0.04, 0.02 }), {
      S.cylinder(0.045, 2.4, { 0.15, 0.6, -0.1 }, 0) }),
    S.part("Bulb", S.glow("#B02A20", { 0.35, 0.04, 0.02 }), {
      S.sphere(0.17, { 0.15, 0.55, -0.1 }) }),
    S.part("Scale", S.paint(c.ink, 0.3), ticks),
  })
end

-- A hanging basket on three chains from a hook: a moss ball with trailing leaves and flowers.
-- Its origin is the hook, so a sway swings it. Parts: "Hook", "Chains", "Basket", "Trails",
-- "Flowers".
function greenhouse.hangingBasket(t)
  t = t or {}
  local c = pal(t)
  local chains, trails, flowers = {}, {}, {}
  for i = 0, 2 do
    local a = math.rad(i * 120)
    chains[#chains + 1] = S.tube({ { 0, 0, 0 }, { math.sin(a) * 0.9, -2.2, math.cos(a) * 0.9 } },
                                 0.03)
  end
  local rand = S.random(t.seed or 9)
  for i = 0, 7 do
    local a = math.rad(i * 45)
    local x, z = math.sin(a) * 0.95, math.cos(a) * 0.95
    local drop = 1.2 + rand() * 1.2
    trails[#trails + 1] = S.tube({ { x, -2.4, z }, { x * 1.2, -2.9, z * 1.2 },
                                   { x * 1.1, -2.4 - drop, z * 1.1 } }, 0.05)
    for j = 1, 3 do
      trails[#trails + 1] = S.ellipsoid({ 0.16, 0.05, 0.12 },
                                        { x * 1.15, -2.6 - drop * j / 3, z * 1.15 },
                                        { rotation = { 20, i * 45, 0 } })
    end
    flowers[#flowers + 1] = S.sphere(0.12, { x * 1.05, -2.35, z * 1.05 })
  end
  return S.prop(t, "Basket", 0, {
    S.part("Hook", S.paint(c.iron, 0.5), { S.torus(0.15, 0.04, { 0, 0.1, 0 }) }),
    S.part("Chains", S.metal(c.darkBrass, 0.6), chains),
    S.part("Basket", S.paint("#6A7A3A", 0.15), {
      S.ellipsoid({ 1.0, 0.7, 1.0 }, { 0, -2.7, 0 }) }),
    S.part("Trails", S.paint(c.leaf, 0.4), trails),
    S.part("Flowers", S.paint(c.orchidPink, 0.4), flowers),
  })
end

-- A slatted garden bench with her thermos and a folded cloth on it. Parts: "Bench", "Frame",
-- "Thermos", "Cup", "Cloth".
function greenhouse.gardenBench(t)
  t = t or {}
  local c = pal(t)
  local slats = {}
  for i = 0, 3 do
    slats[#slats + 1] = S.box({ 5.0, 0.1, 0.32 }, { 0, 1.8, -1.4 + i * 0.38 }, 0.03)
  end
  for i = 0, 2 do
    slats[#slats + 1] = S.box({ 5.0, 0.3, 0.08 }, { 0, 2.5 + i * 0.45, -0.1 }, 0.03,
                              { rotation = { -10, 0, 0 } })
  end
  local frame = {}
  for _, x in ipairs({ -2.2, 2.2 }) do
    frame[#frame + 1] = S.tube({ { x, 0, -1.5 }, { x, 1.75, -1.45 }, { x, 1.9, -1.2 } }, 0.08)
    frame[#frame + 1] = S.tube({ { x, 0, -0.1 }, { x, 1.75, -0.1 }, { x, 3.6, 0 } }, 0.08)
    frame[#frame + 1] = S.tube({ { x, 2.4, -1.5 }, { x, 2.5, -0.3 } }, 0.07)
    frame[#frame + 1] = S.box({ 0.12, 0.6, 0.12 }, { x, 2.1, -1.5 }, 0.02)
  end
  return S.prop(t, "GardenBench", 0.2, {
    S.part("Bench", S.wood(c.wood), slats),
    S.part("Frame", S.paint(c.iron, 0.5), frame),
    S.part("Thermos", S.metal("#3E5E7A", 0.5), {
      S.cylinder(0.26, 1.1, { 1.3, 1.85, -0.9 }, 0.06) }),
    S.part("Cup", S.metal(c.ironShade, 0.7), {
      S.cylinder(0.28, 0.32, { 1.3, 2.95, -0.9 }, 0.04),
      S.cylinder(0.2, 0.22, { 0.6, 1.85, -1.1 }, 0.03) }),
    S.part("Steam", { color = { 1, 1, 1, 0.25 }, blend = 1, unlit = true }, {
      S.ellipsoid({ 0.1, 0.3, 0.1 }, { 0.6, 2.4, -1.1 }),
      S.ellipsoid({ 0.08, 0.25, 0.08 }, { 0.66, 2.85, -1.05 }) }),
    S.part("Cloth", S.cloth(c.orchidViolet), {
      S.box({ 1.4, 0.12, 1.0 }, { -1.3, 1.91, -0.8 }, 0.05) }),
  })
end

-- A palm in a wooden tub: a ringed trunk and fronds arching out. Parts: "Tub", "Bands",
-- "Trunk", "Fronds".
function greenhouse.palm(t)
  t = t or {}
  local c = pal(t)
  local k = t.size or 1
  local fronds = {}
  local top = 6.2 * k
  for i = 0, 8 do
    local a = math.rad(i * 40)
    local dx, dz = math.sin(a), math.cos(a)
    local pts = {}
    for j = 0, 5 do
      local f = j / 5
      pts[#pts + 1] = { dx * 3.0 * k * f, top + (1.2 * f - 2.4 * f * f) * k, dz * 3.0 * k * f }
    end
    fronds[#fronds + 1] = S.tube(pts, 0.06 * k)
    for j = 1, 5 do
      local p = pts[j + 1]
      fronds[#fronds + 1] = S.ellipsoid({ 0.55 * k, 0.04, 0.18 * k }, p,
                                        { rotation = { 0, i * 40 + 90, -20 } })
    end
  end
  local rings = {}
  for y = 1.6, top - 0.3, 0.45 do
    rings[#rings + 1] = S.torus(0.2 * k, 0.05 * k, { 0, y * 1, 0 })
  end
  return S.prop(t, "Palm", 0, {
    S.part("Tub", S.wood(c.wood), { S.cylinder(1.0 * k, 1.6 * k, nil, 0.06) }),
    S.part("Bands", S.metal(c.darkBrass, 0.6), {
      S.torus(1.01 * k, 0.05, { 0, 0.3 * k, 0 }), S.torus(1.01 * k, 0.05, { 0, 1.3 * k, 0 }) }),
    S.part("Trunk", S.paint("#7A6448", 0.2), S.append({
      S.cylinder(0.18 * k, top - 1.5 * k, { 0, 1.5 * k, 0 }, 0) }, rings)),
    S.part("Fronds", S.paint(c.leafDark, 0.4), fronds),
  })
end

-- A rake and a spade leaning on the wall. Parts: "Shafts", "Heads".
function greenhouse.tools(t)
  t = t or {}
  local c = pal(t)
  return S.prop(t, "Tools", 0.3, {
    S.part("Shafts", S.wood("#A08058"), {
      S.cylinder(0.07, 5.2, { -0.4, 0.4, -0.6 }, 0.02, { rotation = { -6, 0, 6 } }),
      S.cylinder(0.07, 4.6, { 0.6, 0.8, -0.6 }, 0.02, { rotation = { -6, 0, -5 } }),
    }),
    S.part("Heads", S.metal(c.ironShade, 0.55), {
      S.box({ 1.4, 0.1, 0.1 }, { -1.0, 5.5, -0.1 }, 0.02),
      S.box({ 0.7, 1.0, 0.06 }, { 0.6, 0.55, -0.6 }, 0.03),
    }),
    S.part("Tines", S.metal(c.ironShade, 0.55), (function()
      local out = {}
      for i = 0, 6 do
        out[#out + 1] = S.box({ 0.04, 0.3, 0.04 }, { -1.6 + i * 0.2, 5.35, -0.1 }, 0.01)
      end
      return out
    end)()),
  })
end

-- The sprinkler line along a wall's head: a pipe with roses, and the spray they give once
-- water runs ("Spray", hidden). `length` along the wall. Parts: "Pipe", "Roses", "Spray".
function greenhouse.sprinkler(t)
  t = t or {}
  local c = pal(t)
  local length = t.length or 10
  local roses, spray = {}, {}
  for x = -length / 2 + 1, length / 2 - 1, 2 do
    roses[#roses + 1] = S.cylinder(0.16, 0.2, { x, -0.3, -0.2 }, 0.03)
    for j = 0, 5 do
      local a = math.rad(j * 60)
      spray[#spray + 1] = S.tube({ { x, -0.35, -0.2 },
                                   { x + math.sin(a) * 0.7, -1.3, -0.2 + math.cos(a) * 0.7 },
                                   { x + math.sin(a) * 1.0, -2.6, -0.2 + math.cos(a) * 1.0 } },
                                 0.025)
    end
  end
  return S.prop(t, "Sprinkler", 0.2, {
    S.part("Pipe", S.metal(c.darkBrass, 0.6), {
      S.cylinder(0.1, length, { -length / 2, 0, -0.2 }, 0, { rotation = { 0, 0, -90 } }) }),
    S.part("Roses", S.metal(c.brass, 0.8), roses),
    S.part("Spray", S.with({ color = { 0.8, 0.92, 1.0, 0.5 }, blend = 1, unlit = true,
                             emission = { 0.2, 0.25, 0.3 } }, { bake = false }), spray,
           { active = false }),
  })
end

-- The tower's own right wall, which the greenhouse leans against: its dressed stone between two
-- timber posts, under the beam. Parts of tower.walls' "RightWall" and "RightSide".
function greenhouse.towerSide(t)
  t = t or {}
  local walls = tower.walls { palette = S.with(tower.palette, t.stones or {}), kind = "ashlar",
                              posts = t.posts or { -10.5, 10.5 }, seed = t.seed }
  local kept = {}
  for _, child in ipairs(walls.children) do
    if child.name == "RightWall" or child.name == "RightSide" then kept[#kept + 1] = child end
  end
  walls.name, walls.children = t.name or "TowerSide", kept
  return walls
end

-- Small potted plants standing along a wall's sill coping, `from` to `to` along it, `every`
-- apart, each of a kind in turn. Parts: "Pot1".. (plants.pottedPlant's).
function greenhouse.sillPots(t)
  local c = pal(t)
  local kinds = t.kinds or { "round", "leafy", "fern", "trailing" }
  local out, n = {}, 0
  for a = t.from, t.to, t.every or 1.6 do
    n = n + 1
    local p = wallPoint(t.wall, a, sillTop + 0.22, 0.45)
    local kind = kinds[(n - 1) % #kinds + 1]
    out[#out + 1] = plants.pottedPlant {
      palette = c, name = "Pot" .. n, position = p, turn = n * 53, kind = kind,
      size = 0.42 + 0.08 * (n % 3), seed = n * 5 + (t.seed or 0),
      spill = kind == "trailing" and { toward = t.wall == "left" and -90 or 180, reach = 0.35,
                                       drop = 1.2 } or nil,
    }
  end
  return { name = t.name or "SillPots", children = out }
end

-- A cold frame on the floor: a low wooden box of seedlings under a glass lid propped open on a
-- stick. Parts: "Box", "Soil", "Seedlings", "Lid", "LidGlass", "Stick".
function greenhouse.coldFrame(t)
  t = t or {}
  local c = pal(t)
  local w, d = 4.0, 2.6
  local seedlings = {}
  for i = 0, 5 do
    for j = 0, 2 do
      local at = { -w / 2 + 0.5 + i * 0.6, 1.0, -d / 2 + 0.5 + j * 0.8 }
      seedlings[#seedlings + 1] = S.ellipsoid({ 0.2, 0.16, 0.2 }, at)
    end
  end
  return S.prop(t, "ColdFrame", 0, {
    S.part("Box", S.wood(c.wood), {
      S.box({ w, 1.0, 0.16 }, { 0, 0.5, -d / 2 }, 0.04),
      S.box({ w, 1.4, 0.16 }, { 0, 0.7, d / 2 }, 0.04),
      S.box({ 0.16, 1.2, d }, { -w / 2, 0.6, 0 }, 0.04),
      S.box({ 0.16, 1.2, d }, { w / 2, 0.6, 0 }, 0.04),
    }),
    S.part("Soil", S.paint(c.soil, 0.2), { S.box({ w - 0.2, 0.1, d - 0.2 }, { 0, 0.85, 0 }, 0) }),
    S.part("Seedlings", S.paint(c.leafLight, 0.35), seedlings),
    { name = "Lid", position = { 0, 1.4, d / 2 }, rotation = { -40, 0, 0 }, children = {
      S.part("LidFrame", S.paint(c.iron, 0.5), {
        S.box({ w, 0.12, 0.12 }, { 0, 0, -d }, 0.03),
        S.box({ 0.12, 0.12, d }, { -w / 2, 0, -d / 2 }, 0.03),
        S.box({ 0.12, 0.12, d }, { w / 2, 0, -d / 2 }, 0.03),
        S.box({ 0.08, 0.1, d }, { 0, 0, -d / 2 }, 0.02),
      }),
      S.part("LidGlass", glass, { S.box({ w - 0.1, 0.03, d - 0.1 }, { 0, 0, -d / 2 }, 0) }),
    } },
    S.part("Stick", S.wood("#A08058"), {
      S.cylinder(0.05, 1.7, { w / 2 - 0.4, 0.9, -d / 2 + 0.2 }, 0, { rotation = { -25, 0, 0 } }) }),
  })
end

return greenhouse
