-- An entrance hall's things, and the shell any room stands in: a tiled floor on a plinth and
-- two papered walls.
--
--   floor { palette = c }                          -- shared by both halves
--   walls { palette = c }                          -- one pair in each half
--   coatRack { wall = "left", along = -5, height = 10.6 }
--   umbrellaStand { position = { 8, 0, -10 } }
--   longcaseClock { wall = "left", along = 6, time = { 7, 4 } }
--   codeCard { code = "2704", position = { 0, 7, -0.6 } }
--
-- Each stands on y = 0 of its own frame, front toward -z, and takes wall/along/height or
-- position/turn like the kit's other props (kit.shape's S.place). Part names are given with each.
local S = require "kit.shape"
local palettes = require "kit.palettes"
local walls = require "kit.props.walls"
local clocks = require "kit.props.clocks"

local hall = {}

-- ---- the shell --------------------------------------------------------------------------------

-- The floor: chequered tiles inside a border of boards, on a plinth with a brass line, its top at
-- y = 0 and its edges under both halves' walls. Parameters: tiles (two colours), border (boards'
-- colour), plinth, metal, count (tiles each way, default 12), palette.
function hall.floor(t)
  t = t or {}
  local c = t.palette or palettes.hall
  local half = 12.6
  local border = t.borderWidth or 1.3
  local n = t.count or 10
  local field = 2 * (half - border)
  local each = field / n
  local tiles = { {}, {} }
  for i = 0, n - 1 do
    for j = 0, n - 1 do
      local list = tiles[(i + j) % 2 + 1]
      list[#list + 1] = S.box({ each - 0.07, 0.12, each - 0.07 },
                              { -field / 2 + each * (i + 0.5), -0.06,
                                -field / 2 + each * (j + 0.5) }, 0.03,
                              { sharp = { "bottom" } })
    end
  end
  local boards = {}
  -- Four runs of boards round the field, mitred by leaving the corners square.
  for _, side in ipairs({ -1, 1 }) do
    for k = 0, 1 do
      local x = side * (half - border / 2)
      local w = { border - 0.06, 0.12, 2 * half - 0.06 }
      if k == 1 then
        boards[#boards + 1] = S.box({ w[3], w[2], w[1] }, { 0, -0.06, x }, 0.04)
      else
        boards[#boards + 1] = S.box(w, { x, -0.06, 0 }, 0.04)
      end
    end
  end
  return S.node(t.name or "Floor", { children = {
    S.part("Tiles1", S.ceramic(t.tiles and t.tiles[1] or c.floorLight or "#D9CCAE"), tiles[1]),
    S.part("Tiles2", S.ceramic(t.tiles and t.tiles[2] or c.floorDark or "#B69679"), tiles[2]),
    S.part("Border", S.wood(t.border or c.floor), boards),
    S.part("Grout", S.paint(c.floorSeam, 0.2), {
      S.box({ 2 * half, 0.9, 2 * half }, { 0, -0.55, 0 }, 0.08, { sharp = { "bottom" } }),
    }),
    walls.plinth({ palette = c, wood = t.plinth, metal = t.metal }),
  } })
end

-- A half's two walls, left (x = +12) and right (z = -12), 0.6 thick and `wallHeight` high (default
-- 19.4), under a capping rail. Parameters: color, cap, palette, and openings: doorways cut through
-- a wall, { left = { { from = a, to = b, top = y } }, right = { ... } }, `from` and `to` along the
-- wall as a prop's `along` counts, for a passage to be seen through (hall.passage).
local function wallBoxes(side, h, half, openings)
  -- The wall as runs along its length (u, from -half to half), each run whole or under an opening.
  local runs, u = {}, -half
  table.sort(openings, function(a, b) return math.min(a.from, a.to) < math.min(b.from, b.to) end)
  for _, o in ipairs(openings) do
    local a, b = math.min(o.from, o.to), math.max(o.from, o.to)
    if a > u then runs[#runs + 1] = { u, a, 0 } end
    runs[#runs + 1] = { a, b, o.top }
    u = b
  end
  if u < half then runs[#runs + 1] = { u, half, 0 } end
  local boxes = {}
  for _, r in ipairs(runs) do
    local len, mid = r[2] - r[1], (r[1] + r[2]) / 2
    -- A whole run stands from below the floor; the lintel over an opening from its top.
    local bottom = r[3] > 0 and r[3] or -1
    local tall = h - bottom
    local y = bottom + tall / 2
    local cut = r[3] > 0 and {} or { "bottom" }
    if side == "left" then
      -- Along the left wall, `along` runs toward -z.
      boxes[#boxes + 1] = S.box({ 0.6, tall, len }, { 12.3, y, -mid }, 0.12,
                                { subdivide = 0.55, sharp = cut })
    else
      boxes[#boxes + 1] = S.box({ len, tall, 0.6 }, { -mid, y, -12.3 }, 0.12,
                                { subdivide = 0.55, sharp = cut })
    end
  end
  return boxes
end

function hall.walls(t)
  t = t or {}
  local c = t.palette or palettes.hall
  local h = t.wallHeight or 19.4
  local half = 12.6
  local paint = S.paint(t.color or c.wall, 0.2)
  local openings = t.openings or {}
  return {
    S.part("LeftWall", paint, wallBoxes("left", h, half, openings.left or {})),
    S.part("RightWall", paint, wallBoxes("right", h, half, openings.right or {})),
    S.part("Cap", S.wood(t.cap or c.cap), {
      S.box({ 0.95, 0.4, 2 * half + 0.35 }, { 12.3, h + 0.2, 0.17 }, S.bevel.trim),
      S.box({ 2 * half + 0.35, 0.4, 0.95 }, { -0.17, h + 0.2, -12.3 }, S.bevel.trim),
    }),
  }
end

-- ---- helpers ----------------------------------------------------------------------------------

-- A coat hanging from its hook at y = 0: a flared body with a collar, sleeves and buttons.
local function coat(name, c, at, color, length, width)
  local w = width or 2.3
  local body = S.extrude(S.polygon({
    { -0.35, 0 }, { 0.35, 0 }, { w / 2, -0.55 }, { w / 2 + 0.15, -length },
    { -(w / 2 + 0.15), -length }, { -w / 2, -0.55 } }, 0.25), 0.7, { 0, 0, 0 }, 0.3)
  local sleeves = {}
  for _, side in ipairs({ -1, 1 }) do
    sleeves[#sleeves + 1] = S.capsule(0.32, length * 0.62,
                                      { side * (w / 2 + 0.05), -0.55 - length * 0.31, -0.12 },
                                      { rotation = { 0, 0, side * 4 } })
  end
  local buttons = {}
  for i = 1, 3 do
    buttons[#buttons + 1] = S.sphere(0.09, { 0.12, -1.2 - i * 0.75, -0.38 })
  end
  return S.part(name, S.cloth(color), S.append({ body }, sleeves), {
    position = at,
    children = {
      S.part("Collar", S.cloth(S.mix(color, "#000000", 0.25)), {
        S.extrude(S.polygon({ { -0.55, 0.05 }, { 0.55, 0.05 }, { 0.1, -1.3 }, { -0.1, -1.3 } },
                            0.1), 0.2, { 0, 0, -0.36 }, 0.08),
      }),
      S.part("Buttons", S.metal(c.brass, 0.6), buttons),
    },
  })
end

-- A key hanging in the xy plane (or lying in the xz plane with flat), its bow at `at` and its
-- bit `turn` degrees from straight down.
local function keyShapes(k, at, turn, flat)
  local r = math.rad(turn or 0)
  local function p(u, v)
    local x, y = (u * math.cos(r) - v * math.sin(r)) * k, (u * math.sin(r) + v * math.cos(r)) * k
    if flat then return { at[1] + x, at[2], at[3] + y } end
    return { at[1] + x, at[2] + y, at[3] }
  end
  local ring = flat and {} or { rotation = { 90, 0, 0 } }
  local bit = { rotation = flat and { 0, -(turn or 0), 0 } or { 0, 0, turn or 0 } }
  return {
    S.torus(0.2 * k, 0.06 * k, p(0, 0), ring),
    S.tube({ p(0, -0.2), p(0, -1.05) }, 0.055 * k),
    S.box({ 0.26 * k, 0.1 * k, 0.07 * k }, p(0.13, -0.95), 0.02, bit),
    S.box({ 0.18 * k, 0.09 * k, 0.07 * k }, p(0.09, -0.75), 0.02, bit),
  }
end
hall.keyShapes = keyShapes

-- ---- on the walls -----------------------------------------------------------------------------

-- A row of brass hooks on an oak board under a hat shelf, with coats, a scarf and a hat on them.
-- width (default 7.5), hooks (default 5), coats (colours, default two), metal, palette.
-- Parts: "Board", "Shelf" (its top at y = 1.95, in the rack's frame: things set on it go in
-- `children`), "Hooks", "Coat1".., "Scarf", "Hat" (on the shelf at hatAt; it tips about its
-- local z).
function hall.coatRack(t)
  t = t or {}
  local c = t.palette or palettes.hall
  local w = t.width or 7.5
  local n = t.hooks or 5
  local metal = S.metal(t.metal or c.brass)
  local hooks = {}
  local xs = {}
  for i = 1, n do
    local x = -w / 2 + 0.75 + (w - 1.5) * (i - 1) / (n - 1)
    xs[i] = x
    hooks[#hooks + 1] = S.cylinder(0.16, 0.1, { x, 0, -0.32 }, 0.03, { rotation = { 90, 0, 0 } })
    hooks[#hooks + 1] = S.tube({ { x, 0, -0.35 }, { x, -0.12, -0.7 }, { x, 0.1, -0.95 },
                                 { x, 0.32, -0.9 } }, 0.065, { smooth = true, ends = "round" })
    hooks[#hooks + 1] = S.sphere(0.1, { x, 0.34, -0.88 })
    -- The upper hook of each pair, shorter, for hats.
    hooks[#hooks + 1] = S.tube({ { x, 0.25, -0.35 }, { x, 0.4, -0.6 }, { x, 0.62, -0.64 } }, 0.05,
                               { smooth = true, ends = "round" })
  end
  local children = {
    S.part("Board", S.wood(t.color or c.wood), {
      S.panel({ w, 1.3, 0.28 }, { 0, 0.05, -0.14 }, { columns = 1, rows = 1, margin = 0.18,
                                                       relief = 0.04, fieldBevel = 0.08,
                                                       bevel = S.bevel.furniture }),
    }),
    S.part("Shelf", S.wood(t.color or c.wood), {
      S.box({ w + 0.5, 0.22, 1.6 }, { 0, 1.84, -0.8 }, S.bevel.furniture),
      S.box({ w + 0.2, 0.5, 0.2 }, { 0, 1.5, -0.1 }, S.bevel.furniture),
      S.extrude(S.polygon({ { 0, 0 }, { 0, -1.1 }, { 0.25, -1.1 }, { 1.35, -0.15 }, { 1.35, 0 } },
                          0.1), 0.2, { -w / 2 + 0.3, 1.73, 0 }, 0.05, { rotation = { 0, 90, 0 } }),
      S.extrude(S.polygon({ { 0, 0 }, { 0, -1.1 }, { 0.25, -1.1 }, { 1.35, -0.15 }, { 1.35, 0 } },
                          0.1), 0.2, { w / 2 - 0.3, 1.73, 0 }, 0.05, { rotation = { 0, 90, 0 } }),
    }),
    S.part("Hooks", metal, hooks),
  }
  local colors = t.coats or { c.cloth, "#4E5A66" }
  local coatAt = { 1, 3 }
  for i, color in ipairs(colors) do
    local x = xs[coatAt[i]] or xs[i]
    children[#children + 1] = coat("Coat" .. i, c, { x, -0.05, -0.75 }, color, 5.2 - 0.5 * i)
  end
  -- A striped scarf over the hook after the coats.
  local sx = xs[4] or xs[n]
  local scarf, stripes = {}, {}
  for _, dz in ipairs({ -0.2, 0.2 }) do
    local len = dz < 0 and 3.4 or 2.9
    scarf[#scarf + 1] = S.box({ 0.8, len, 0.12 }, { sx + dz * 0.6, -0.05 - len / 2, -0.85 + dz },
                              0.05, { rotation = { 0, 0, dz * 10 } })
    for _, f in ipairs({ 0.72, 0.8, 0.88 }) do
      stripes[#stripes + 1] = S.box({ 0.82, 0.12, 0.14 }, { sx + dz * 0.6 - dz * f * len * 0.17,
                                                             -0.05 - len * f, -0.85 + dz }, 0.03,
                                    { rotation = { 0, 0, dz * 10 } })
    end
  end
  children[#children + 1] = S.part("Scarf", S.cloth(t.scarf or c.accent2), scarf, { children = {
    S.part("Stripes", S.cloth(c.cream), stripes),
  } })
  -- A bowler hat on the shelf.
  children[#children + 1] = S.part("Hat", S.cloth(t.hat or "#3A3430"), {
    S.lathe({ { 0, 0 }, { 0.95, 0 }, { 1.02, 0.06 }, { 0.95, 0.12 }, { 0.62, 0.14 },
              { 0.6, 0.55 }, { 0.5, 0.85 }, { 0.25, 0.98 }, { 0, 1.0 } }, { 0, 0, 0 }, 0.04),
  }, { position = t.hatAt or { -w / 2 + 1.4, 1.95, -0.8 }, rotation = { 0, 0, -6 }, children = {
    S.part("Band", S.cloth(c.accent), { S.cylinder(0.63, 0.16, { 0, 0.24, 0 }, 0.02) }),
  } })
  return S.prop(t, "CoatRack", 0, children)
end

-- An oval mirror in a gilt frame with a shell on top, its glass catching the light in bands.
-- size (default {3.2, 4.4}), metal, glass, palette. Parts: "Frame", "Glass", "Shine".
function hall.mirror(t)
  t = t or {}
  local c = t.palette or palettes.hall
  local size = t.size or { 3.2, 4.4 }
  local w, h = size[1], size[2]
  local function oval(rx, ry)
    local points = {}
    for i = 0, 31 do
      local a = 2 * math.pi * i / 32
      points[#points + 1] = { rx * math.cos(a), ry * math.sin(a) }
    end
    return points
  end
  local shine = {}
  for i, dx in ipairs({ -0.5, 0.05, 0.35 }) do
    local bw = ({ 0.35, 0.16, 0.08 })[i]
    shine[#shine + 1] = S.box({ bw, h * 0.6, 0.01 }, { dx * w * 0.5, 0.1 * h, -0.2 }, 0,
                              { rotation = { 0, 0, -28 } })
  end
  return S.prop(t, "Mirror", 0, {
    S.part("Frame", S.metal(t.metal or c.brass, 0.65), {
      S.extrude(S.ring(oval(w / 2, h / 2), oval(w / 2 - 0.32, h / 2 - 0.32), 0), 0.26,
                { 0, 0, -0.13 }, 0.1),
      S.extrude(S.polygon({ { -0.7, 0 }, { -0.45, 0.45 }, { 0, 0.62 }, { 0.45, 0.45 },
                            { 0.7, 0 } }, 0.12), 0.2, { 0, h / 2 - 0.05, -0.16 }, 0.06),
      S.sphere(0.14, { 0, -h / 2 + 0.02, -0.2 }),
    }),
    S.part("Glass", { color = t.glass or "#9FB2B4", metalness = 0.6, smoothness = 0.95 }, {
      S.extrude(S.polygon(oval(w / 2 - 0.28, h / 2 - 0.28)), 0.04, { 0, 0, -0.1 }, 0),
    }, { children = {
      S.part("Shine", { color = { 0.2, 0.22, 0.22 }, unlit = true, blend = 2,
                        castShadows = false }, shine),
    } }),
  }, { S.tapBox({ w, h, 0.4 }, { 0, 0, -0.2 }, 1) }, t.offset or 0.02)
end

-- A banjo barometer: a round dial over a thermometer in a waisted case. Parts: "Case", "Dial",
-- "Needle" (turns about its local z at the dial's middle). needle (its angle, degrees).
function hall.barometer(t)
  t = t or {}
  local c = t.palette or palettes.hall
  local r = 1.15
  local metal = S.metal(t.metal or c.brass)
  local marks = {}
  for i = -5, 5 do
    local a = math.rad(i * 13)
    marks[#marks + 1] = S.box({ 0.05, i % 5 == 0 and 0.26 or 0.15, 0.03 },
                              { (r - 0.22) * math.sin(a), (r - 0.22) * math.cos(a), -0.5 }, 0,
                              { rotation = { 0, 0, -i * 13 } })
  end
  return S.prop(t, "Barometer", 0, {
    S.part("Case", S.wood(t.color or c.wood), {
      S.cylinder(r + 0.3, 0.4, { 0, 0, -0.2 }, S.bevel.trim, { rotation = { 90, 0, 0 } }),
      S.extrude(S.polygon({ { -0.35, 0 }, { 0.35, 0 }, { 0.25, 2.2 }, { -0.25, 2.2 } }, 0.1), 0.34,
                { 0, r, -0.17 }, 0.07),
      S.cylinder(0.55, 0.36, { 0, r + 2.55, -0.18 }, 0.1, { rotation = { 90, 0, 0 } }),
      S.sphere(0.28, { 0, r + 3.2, -0.2 }),
    }),
    S.part("Dial", S.paint(c.cream, 0.5), {
      S.cylinder(r, 0.06, { 0, 0, -0.44 }, 0.02, { rotation = { 90, 0, 0 } }),
      S.cylinder(0.38, 0.04, { 0, r + 2.55, -0.38 }, 0.02, { rotation = { 90, 0, 0 } }),
      S.box({ 0.14, 1.5, 0.04 }, { 0, r + 1.15, -0.36 }, 0.02),
    }, { children = {
      S.part("Marks", S.paint(c.ink, 0.3), marks),
      S.part("Mercury", S.paint(c.accent2, 0.4), {
        S.box({ 0.05, 1.0, 0.03 }, { 0, r + 0.95, -0.39 }, 0),
        S.sphere(0.09, { 0, r + 0.42, -0.38 }),
      }),
    } }),
    S.part("Bezel", metal, {
      S.torus(r + 0.04, 0.08, { 0, 0, -0.46 }, { rotation = { 90, 0, 0 } }),
      S.torus(0.4, 0.05, { 0, r + 2.55, -0.4 }, { rotation = { 90, 0, 0 } }),
    }),
    S.part("Needle", S.paint(c.ink, 0.5), {
      S.extrude(S.polygon({ { -0.05, -0.25 }, { 0.05, -0.25 }, { 0.02, r - 0.3 }, { 0, r - 0.2 },
                            { -0.02, r - 0.3 } }), 0.03, { 0, 0, 0 }, 0),
      S.cylinder(0.09, 0.08, { 0, 0, 0.02 }, 0.02, { rotation = { 90, 0, 0 } }),
    }, { position = { 0, 0, -0.52 }, rotation = { 0, 0, t.needle or -20 } }),
  }, { S.tapBox({ 2 * r, 4.8, 0.5 }, { 0, 1.4, -0.25 }, 1) }, t.offset or 0.02)
end

-- A little house-shaped board of hooks with keys on them. keys (how many hang, default 3).
function hall.keyRack(t)
  t = t or {}
  local c = t.palette or palettes.hall
  local keys, hooks = {}, {}
  for i = 1, 4 do
    local x = -1.05 + (i - 1) * 0.7
    hooks[#hooks + 1] = S.tube({ { x, -0.35, -0.12 }, { x, -0.4, -0.4 }, { x, -0.25, -0.45 } },
                               0.04, { smooth = true, ends = "round" })
    if i <= (t.keys or 3) and i ~= 3 then
      S.append(keys, keyShapes(0.85, { x, -0.6, -0.42 }, (i - 2) * 6))
    end
  end
  return S.prop(t, "KeyRack", 0, {
    S.part("Board", S.wood(t.color or c.wood), {
      S.extrude(S.polygon({ { -1.5, -0.8 }, { 1.5, -0.8 }, { 1.5, 0.3 }, { 0, 1.0 },
                            { -1.5, 0.3 } }, 0.08), 0.18, { 0, 0, -0.09 }, 0.06),
    }),
    S.part("Roof", S.wood(c.woodDark), {
      S.box({ 1.9, 0.14, 0.3 }, { -0.78, 0.68, -0.18 }, 0.04, { rotation = { 0, 0, 26 } }),
      S.box({ 1.9, 0.14, 0.3 }, { 0.78, 0.68, -0.18 }, 0.04, { rotation = { 0, 0, -26 } }),
    }),
    S.part("Hooks", S.metal(t.metal or c.brass), hooks),
    S.part("Keys", S.metal(t.keyMetal or "#B98A4E", 0.7), keys),
  }, nil, t.offset or 0.02)
end

-- A pipe along a wall's face through points { along, height }, with clips, as S.place reckons a
-- wall: a brass conduit from a lock's keypad to what it works. wall, points, radius, metal.
function hall.conduit(t)
  local c = t.palette or palettes.hall
  local r = t.radius or 0.09
  local points, clips = {}, {}
  local out = -(r + 0.04)
  for i, p in ipairs(t.points) do
    points[i] = { p[1], p[2], out }
  end
  for i = 1, #t.points - 1 do
    local a, b = t.points[i], t.points[i + 1]
    clips[#clips + 1] = S.box({ 0.32, 0.32, 0.12 }, { (a[1] + b[1]) / 2, (a[2] + b[2]) / 2,
                                                     -0.06 }, 0.03)
  end
  return S.prop({ name = t.name, wall = t.wall, along = 0, height = 0, offset = t.offset or 0.02 },
                "Conduit", 0, {
                  S.part("Pipe", S.metal(t.metal or c.brass, 0.7), { S.tube(points, r) }),
                  S.part("Clips", S.metal(t.metal or c.brass, 0.5), clips),
                })
end

-- A round lamp over a door: a brass housing and two domes, "Red" lit and "Green" hidden, so the
-- lock's state shows in the room. Parts: "Housing", "Red", "Green", "Glow" (a small light).
function hall.signalLamp(t)
  t = t or {}
  local c = t.palette or palettes.hall
  local function dome(name, color, emission, active)
    return S.part(name, { color = color, smoothness = 0.85, emission = emission }, {
      S.sphere(0.6, { 0, 0, -0.55 }, { scale = { 1, 1, 0.8 } }),
    }, { active = active })
  end
  return S.prop(t, "SignalLamp", 0, {
    S.part("Housing", S.metal(t.metal or c.brass), {
      S.cylinder(0.85, 0.26, { 0, 0, -0.13 }, 0.08, { rotation = { 90, 0, 0 } }),
      S.torus(0.62, 0.08, { 0, 0, -0.34 }, { rotation = { 90, 0, 0 } }),
      S.tube({ { -0.6, 0, -0.62 }, { 0.6, 0, -0.62 } }, 0.04),
      S.tube({ { 0, -0.6, -0.62 }, { 0, 0.6, -0.62 } }, 0.04),
    }),
    dome("Red", "#B8322A", { 2.6, 0.12, 0.06 }, true),
    dome("Green", "#5FAE6A", { 0.2, 1.5, 0.35 }, false),
  }, nil, t.offset or 0.02)
end

-- What a doorway opens on: a lit passage behind the wall, seen through an opening cut in it
-- (hall.walls' openings): floorboards and a runner leading off, papered sides with a lamp and a
-- picture, and the foot of a stair climbing away at its end. Its origin is the doorway's foot at
-- the wall's face; it runs away along local +z, behind the wall. size ({width, height} of the
-- opening, default {4.8, 11.5}), depth (default 7), palette. Parts: "Floor", "Runner", "Sides",
-- "Stair", "StairRunner", "Rods", "Lamp", "Picture", "Light".
function hall.passage(t)
  t = t or {}
  local c = t.palette or palettes.hall
  local size = t.size or { 4.8, 11.5 }
  local w, h = size[1], size[2]
  local d = t.depth or 7
  local inner = w + 0.6
  local paper = S.paint(S.mix(c.wall, c.cream, 0.35), 0.2)
  -- The stair climbs away from the doorway, a runner held down on each tread by a brass rod.
  local steps, treads, rods = {}, {}, {}
  local rise, tread = 0.9, 0.9
  for i = 0, 5 do
    local top, z = rise * (i + 1), d - 0.6 - (5 - i) * tread
    steps[#steps + 1] = S.box({ inner, top, tread }, { 0, top / 2, z }, 0.06,
                              { sharp = { "bottom" } })
    treads[#treads + 1] = S.box({ w * 0.46, 0.06, tread + 0.02 }, { 0, top + 0.02, z }, 0.02)
    treads[#treads + 1] = S.box({ w * 0.46, rise, 0.05 },
                                { 0, top - rise / 2, z - tread / 2 - 0.02 }, 0.02)
    rods[#rods + 1] = S.cylinder(0.05, w * 0.5, { 0, top - 0.02, z - tread / 2 - 0.04 }, 0,
                                 { rotation = { 0, 0, 90 } })
  end
  return S.prop(t, "Passage", 0, {
    S.part("Floor", S.wood(c.floor), {
      S.box({ inner, 0.3, d + 0.6 }, { 0, -0.15, d / 2 - 0.3 }, 0.04, { sharp = { "bottom" } }),
    }),
    S.part("Runner", S.cloth(c.cloth), {
      S.box({ w * 0.46, 0.06, d - 1.2 }, { 0, 0.03, d / 2 - 0.9 }, 0.02),
    }),
    S.part("Sides", paper, {
      S.box({ 0.4, h + 2, d + 0.6 }, { -inner / 2 - 0.2, h / 2 + 0.5, d / 2 - 0.3 }, 0),
      S.box({ 0.4, h + 2, d + 0.6 }, { inner / 2 + 0.2, h / 2 + 0.5, d / 2 - 0.3 }, 0),
      S.box({ inner + 0.8, 0.4, d + 0.6 }, { 0, h + 1.2, d / 2 - 0.3 }, 0),
      S.box({ inner + 0.8, h + 2, 0.4 }, { 0, h / 2 + 0.5, d + 0.2 }, 0),
    }),
    S.part("Skirting", S.wood(c.woodDark), {
      S.box({ 0.12, 0.8, d }, { -inner / 2 + 0.06, 0.4, d / 2 }, 0.04),
      S.box({ 0.12, 0.8, d }, { inner / 2 - 0.06, 0.4, d / 2 }, 0.04),
    }),
    S.part("Stair", S.wood(c.wood), steps),
    S.part("StairRunner", S.cloth(c.cloth), treads),
    S.part("Rods", S.metal(c.brass), rods),
    S.part("Lamp", S.glow("#FFE3A8", { 1, 0.72, 0.4 }), {
      S.sphere(0.35, { -inner / 2 + 0.4, h * 0.62, d * 0.35 }),
    }),
    S.part("Picture", S.paint(c.accent2, 0.3), {
      S.box({ 0.08, 1.6, 1.3 }, { inner / 2 - 0.05, h * 0.55, d * 0.4 }, 0.03),
    }),
    { name = "Light", position = { 0, h * 0.7, d * 0.4 },
      components = { { type = "Light", kind = 1, color = { 1, 0.74, 0.45 }, intensity = 36,
                       range = 14 } } },
  }, nil, 0)
end

-- A fanlight: a half-round window over a door, its glass bright with the day outside.
-- width (default 5.6), metal, palette. Parts: "Frame", "Glass", "Bars".
function hall.fanlight(t)
  t = t or {}
  local c = t.palette or palettes.hall
  local w = t.width or 5.6
  local r = w / 2
  -- A half disc on a base `lift` above y = 0 (a hole must not touch its outline's base).
  local function half(radius, lift)
    local points = { { -radius, lift }, { radius, lift } }
    for i = 1, 15 do
      local a = math.pi * i / 16
      points[#points + 1] = { radius * math.cos(a), lift + radius * math.sin(a) }
    end
    return points
  end
  -- The frame is a moulding bent round the arch.
  local arc = {}
  for i = 0, 24 do
    local a = math.pi * i / 24
    arc[#arc + 1] = { (r - 0.2) * math.cos(a), 0.3 + (r - 0.2) * math.sin(a), -0.25 }
  end
  local bars = {}
  for i = 1, 5 do
    local a = math.pi * i / 6
    bars[#bars + 1] = S.tube({ { 0.3 * math.cos(a), 0.3 * math.sin(a), -0.42 },
                               { (r - 0.35) * math.cos(a), (r - 0.35) * math.sin(a), -0.42 } },
                             0.06)
  end
  bars[#bars + 1] = S.extrude(S.ring(half(0.6, 0), half(0.4, 0.12), 0), 0.14, { 0, 0, -0.42 },
                              0.03)
  bars[#bars + 1] = S.box({ 2 * r - 0.5, 0.2, 0.16 }, { 0, 0.2, -0.42 }, 0.04)
  return S.prop(t, "Fanlight", 0, {
    S.part("Frame", S.paint(t.frameColor or c.trim, 0.35), {
      S.tube(arc, 0.22, { smooth = true, ends = "round" }),
      S.box({ 2 * r + 0.3, 0.36, 0.55 }, { 0, 0.18, -0.27 }, S.bevel.trim),
    }),
    S.part("Glass", { color = t.sky or S.mix(c.skyLow, c.ink, 0.2), unlit = true }, {
      S.extrude(S.polygon(half(r - 0.3, 0.25)), 0.04, { 0, 0, -0.36 }, 0),
    }),
    S.part("Bars", S.paint(t.frameColor or c.trim, 0.35), bars),
  }, nil, t.offset or 0)
end

-- Four digits as a lock's display shows them, in seven strokes each, and a drawing of the keypad
-- beside them: a card that answers the keypad and looks like it. code (four digits), ink, card,
-- metal, palette. Parts: "Card", "Pin", "Keypad" (the drawing), "Code".
local segments = {
  ["0"] = "abcdef", ["1"] = "bc", ["2"] = "abdeg", ["3"] = "abcdg", ["4"] = "bcfg",
  ["5"] = "acdfg", ["6"] = "acdefg", ["7"] = "abc", ["8"] = "abcdefg", ["9"] = "abcdfg",
}

local function sevenSegment(text, at, h, stroke)
  local w = h * 0.55
  local bars = {
    a = { 0, h / 2, w, stroke }, d = { 0, -h / 2, w, stroke }, g = { 0, 0, w, stroke },
    b = { w / 2, h / 4, stroke, h / 2 }, c = { w / 2, -h / 4, stroke, h / 2 },
    e = { -w / 2, -h / 4, stroke, h / 2 }, f = { -w / 2, h / 4, stroke, h / 2 },
  }
  local pitch = w + h * 0.32
  local shapes = {}
  for i = 1, #text do
    local ox = at[1] + (i - (#text + 1) / 2) * pitch
    for s in (segments[text:sub(i, i)] or ""):gmatch(".") do
      local b = bars[s]
      shapes[#shapes + 1] = S.box({ b[3], b[4], 0.03 }, { ox + b[1], at[2] + b[2], at[3] },
                                  stroke * 0.45)
    end
  end
  return shapes
end
hall.sevenSegment = sevenSegment

function hall.codeCard(t)
  t = t or {}
  local c = t.palette or palettes.hall
  local code = t.code or "0000"
  local w, h = t.width or 4.1, t.cardHeight or 2.2
  local dots = {}
  local kx, ky = -w / 2 + 0.6, 0
  for row = 0, 3 do
    for col = 0, 2 do
      dots[#dots + 1] = S.box({ 0.16, 0.16, 0.03 }, { kx + (col - 1) * 0.22, ky + 0.16 - row * 0.22,
                                                     -0.075 }, 0.02)
    end
  end
  return S.prop(t, "CodeCard", 0, {
    S.part("Card", S.paint(t.card or c.paper, 0.25), {
      S.box({ w, h, 0.05 }, { 0, 0, -0.025 }, 0.02, { rotation = { 0, 0, t.tilt or -3 } }),
    }, { children = {
      S.part("Keypad", S.metal(t.metal or c.brass, 0.5), {
        S.box({ 0.78, 1.3, 0.04 }, { kx, ky, -0.06 }, 0.05),
      }, { children = {
        S.part("Keys", S.paint(c.cream, 0.4), dots),
        S.part("Screen", S.paint("#253239", 0.4), {
          S.box({ 0.6, 0.22, 0.03 }, { kx, ky + 0.44, -0.075 }, 0.02),
        }),
      } }),
      S.part("Code", S.paint(t.ink or c.ink, 0.3),
             sevenSegment(code, { kx + 1.97, 0, -0.06 }, 0.9, 0.13)),
    }, rotation = { 0, 0, t.tilt or -3 } }),
    S.part("Pin", S.paint(t.pin or "#B8473C", 0.6), {
      S.sphere(0.16, { 0, h / 2 - 0.22, -0.14 }),
    }),
  }, nil, t.offset or 0.02)
end

-- ---- on the floor and on tables ---------------------------------------------------------------

-- A hall bench: a slatted oak seat with a long cushion on turned legs, a shelf under it for boots.
-- size (default {6.4, 2.5, 2}: the seat's height is the second), cushion (colour), palette.
-- Parts: "Frame", "Cushion"; boots and the like go in `children`, the shelf's top at y = 0.75.
function hall.bench(t)
  t = t or {}
  local c = t.palette or palettes.hall
  local w, seat, d = S.size(t, { 6.4, 2.5, 2 })
  local frame = {
    S.box({ w, 0.26, d }, { 0, seat - 0.13, 0 }, S.bevel.trim),
    S.box({ w - 0.6, 0.45, 0.14 }, { 0, seat - 0.45, -d / 2 + 0.2 }, S.bevel.furniture),
    S.box({ w - 0.5, 0.14, d - 0.4 }, { 0, 0.68, 0 }, S.bevel.furniture),
  }
  for _, x in ipairs({ -1, 1 }) do
    for _, z in ipairs({ -1, 1 }) do
      frame[#frame + 1] = S.lathe({ { 0, 0 }, { 0.16, 0 }, { 0.2, 0.2 }, { 0.13, 0.8 },
                                    { 0.18, seat * 0.55 }, { 0.14, seat - 0.26 },
                                    { 0, seat - 0.26 } },
                                  { x * (w / 2 - 0.3), 0, z * (d / 2 - 0.25) }, 0.04)
    end
  end
  local children = {
    S.part("Frame", S.wood(t.color or c.wood), frame),
    S.part("Cushion", S.cloth(t.cushion or c.cloth), {
      S.box({ w - 0.35, 0.5, d - 0.25 }, { 0, seat + 0.22, -0.02 }, 0.22),
    }, { children = {
      S.part("Buttons", S.cloth(S.mix(t.cushion or c.cloth, "#000000", 0.3)), {
        S.sphere(0.08, { -w / 4, seat + 0.48, 0 }), S.sphere(0.08, { 0, seat + 0.48, 0 }),
        S.sphere(0.08, { w / 4, seat + 0.48, 0 }),
      }),
    } }),
  }
  return S.prop(t, "Bench", d / 2, children)
end

-- A pair of boots standing side by side: color, size (a scale).
function hall.boots(t)
  t = t or {}
  local k = t.size or 1
  local shafts, soles = {}, {}
  for i, x in ipairs({ -0.45, 0.45 }) do
    local lean = i == 2 and 6 or 0
    shafts[#shafts + 1] = S.lathe({ { 0, 0 }, { 0.34, 0 }, { 0.33, 1.2 }, { 0.38, 1.9 },
                                    { 0.32, 1.95 }, { 0, 1.95 } }, { x * k, 0.1 * k, 0.25 * k },
                                  0.05, { scale = { k, k, k }, rotation = { 0, 0, lean } })
    shafts[#shafts + 1] = S.ellipsoid({ 0.33 * k, 0.32 * k, 0.6 * k },
                                      { x * k, 0.34 * k, -0.25 * k })
    soles[#soles + 1] = S.box({ 0.7 * k, 0.12 * k, 1.45 * k }, { x * k, 0.06 * k, -0.05 * k },
                              0.05)
  end
  return S.prop(t, "Boots", 0, {
    S.part("Leather", S.paint(t.color or "#5A3F2E", 0.45), shafts),
    S.part("Soles", S.paint("#2A2420", 0.3), soles),
  })
end

-- A round stand of glazed earthenware with brass bands, holding two furled umbrellas and a cane.
-- color, metal, palette. Parts: "Pot", "Bands", "Umbrella1", "Umbrella2", "Cane" (each leans
-- from the stand's floor: shaking them rattles the lot).
function hall.umbrellaStand(t)
  t = t or {}
  local c = t.palette or palettes.hall
  local h = 2.8
  local function umbrella(name, color, lean, turn, length)
    local canopy = S.lathe({ { 0, 0.4 }, { 0.12, 0.5 }, { 0.34, 1.4 }, { 0.36, 2.4 },
                             { 0.22, length - 0.9 }, { 0.05, length - 0.6 }, { 0, length - 0.6 } },
                           { 0, 0, 0 }, 0.05)
    return S.part(name, S.cloth(color), { canopy }, {
      rotation = { lean, turn, 0 },
      children = {
        S.part("Handle", S.wood(c.woodDark), {
          S.tube({ { 0, length - 0.7, 0 }, { 0, length, 0 }, { 0.15, length + 0.35, 0 },
                   { 0.45, length + 0.4, 0 }, { 0.6, length + 0.15, 0 } }, 0.09,
                 { smooth = true, ends = "round" }),
          S.cylinder(0.03, 0.5, { 0, 0.2, 0 }),
        }),
        S.part("Tie", S.cloth(S.mix(color, "#000000", 0.3)), {
          S.cylinder(0.3, 0.12, { 0, 1.9, 0 }, 0.04),
        }),
      },
    })
  end
  return S.prop(t, "UmbrellaStand", 0.8, {
    S.part("Pot", S.ceramic(t.color or c.accent), {
      S.lathe({ { 0, 0 }, { 0.72, 0 }, { 0.8, 0.2 }, { 0.74, h - 0.2 }, { 0.84, h },
                { 0.72, h }, { 0.66, 0.2 }, { 0, 0.2 } }, { 0, 0, 0 }, 0.05),
    }),
    S.part("Bands", S.metal(t.metal or c.brass), {
      S.torus(0.8, 0.06, { 0, 0.35, 0 }), S.torus(0.77, 0.06, { 0, h - 0.35, 0 }),
    }),
    umbrella("Umbrella1", t.umbrella or c.cloth, 8, 20, 4.6),
    umbrella("Umbrella2", t.umbrella2 or "#2F3A45", -7, 130, 4.2),
    S.part("Cane", S.wood(c.wood), {
      S.cylinder(0.08, 4.6, { 0, 2.5, 0 }, 0.03),
      S.sphere(0.2, { 0, 4.85, 0 }),
    }, { rotation = { 5, 0, -10 }, children = {
      S.part("Knob", S.metal(c.brass), { S.sphere(0.16, { 0, 4.9, 0 }) }),
    } }),
  }, { S.tapBox({ 1.8, 5.4, 1.8 }, { 0, 2.7, 0 }) })
end

-- A shallow bowl of keys for a table top: a glazed bowl, a heap of keys, one over the rim. color,
-- metal, palette. Parts: "Bowl", "Keys" (shake them to jingle).
function hall.keyBowl(t)
  t = t or {}
  local c = t.palette or palettes.hall
  local keys = {}
  for i, at in ipairs({ { -0.3, 0.1, 30 }, { 0.25, -0.15, -50 }, { 0.05, 0.3, 100 },
                          { -0.1, -0.3, 160 } }) do
    S.append(keys, keyShapes(0.55, { at[1], 0.36 + 0.05 * i, at[2] }, at[3], true))
  end
  S.append(keys, keyShapes(0.6, { 0.95, 0.5, 0 }, 0))
  return S.prop(t, "KeyBowl", 0, {
    S.part("Bowl", S.ceramic(t.color or c.accent2), {
      S.lathe({ { 0, 0 }, { 0.45, 0 }, { 0.5, 0.12 }, { 0.95, 0.4 }, { 1.05, 0.55 }, { 0.98, 0.56 },
                { 0.86, 0.45 }, { 0.45, 0.3 }, { 0, 0.3 } }, { 0, 0, 0 }, 0.03),
    }),
    S.node("Keys", { children = {
      S.part("Brass", S.metal(t.metal or c.brass, 0.75), keys),
    } }),
  })
end

-- Letters fallen through a door's slot: envelopes fanned on the floor, with a seal and a stamp.
-- count (default 4), seed, palette. Parts: "Envelopes", "Seals".
function hall.letters(t)
  t = t or {}
  local c = t.palette or palettes.hall
  local rand = S.random(t.seed or 4)
  local envelopes, seals, stamps = {}, {}, {}
  for i = 1, t.count or 4 do
    local turn = rand(-40, 40)
    local x, z = rand(-0.9, 0.9), rand(-0.6, 0.6)
    local y = 0.02 + 0.03 * i
    envelopes[#envelopes + 1] = S.box({ 1.5, 0.03, 1.0 }, { x, y, z }, 0.01,
                                      { rotation = { 0, turn, 0 } })
    local a = math.rad(turn)
    seals[#seals + 1] = S.cylinder(0.13, 0.04, { x, y + 0.02, z }, 0.01)
    stamps[#stamps + 1] = S.box({ 0.26, 0.02, 0.3 },
                                { x + 0.5 * math.cos(a) - 0.3 * math.sin(a), y + 0.02,
                                  z - 0.5 * math.sin(a) - 0.3 * math.cos(a) }, 0.005,
                                { rotation = { 0, turn, 0 } })
  end
  return S.prop(t, "Letters", 0, {
    S.part("Envelopes", S.paint(c.paper, 0.2), envelopes),
    S.part("Seals", S.paint("#A5443A", 0.4), seals),
    S.part("Stamps", S.paint(c.accent, 0.3), stamps),
  })
end

-- A longcase clock: a plinth, a trunk with a glazed door over its pendulum and weights, and a
-- hood with an arched crest and finials round the dial. time, face, palette. Parts: "Case",
-- "Glass", "Pendulum" (its origin at the pivot: it swings about its local z), "Weights",
-- "Finials", "Dial" (a wall clock's face: "HourHand" and "MinuteHand" turn about local z).
function hall.longcaseClock(t)
  t = t or {}
  local c = t.palette or palettes.hall
  local wood = S.wood(t.color or c.wood)
  local metal = S.metal(t.metal or c.brass)
  local w, d = 3.0, 1.9
  local plinth, trunkTop, hoodTop = 2.4, 9.2, 12.6
  local case = {
    S.box({ w + 0.3, 0.35, d + 0.2 }, { 0, 0.17, 0 }, S.bevel.trim, { sharp = { "bottom" } }),
    S.panel({ w, plinth - 0.35, d }, { 0, 0.35 + (plinth - 0.35) / 2, 0 },
            { columns = 1, rows = 1, margin = 0.35, relief = 0.05, fieldBevel = 0.1,
              bevel = S.bevel.furniture }),
    S.box({ w + 0.2, 0.3, d + 0.15 }, { 0, plinth, 0 }, S.bevel.trim),
    -- The trunk's sides and back; its front is the door's frame.
    S.box({ 0.3, trunkTop - plinth, d - 0.3 }, { -(w - 0.5) / 2 + 0.15, (plinth + trunkTop) / 2,
                                                 0.05 }, S.bevel.furniture),
    S.box({ 0.3, trunkTop - plinth, d - 0.3 }, { (w - 0.5) / 2 - 0.15, (plinth + trunkTop) / 2,
                                                 0.05 }, S.bevel.furniture),
    S.box({ w - 0.5, trunkTop - plinth, 0.2 }, { 0, (plinth + trunkTop) / 2, d / 2 - 0.25 },
          S.bevel.furniture),
    S.extrude(S.ring(S.rectPoints(w - 0.5, trunkTop - plinth - 0.6),
                     S.archPoints(w - 1.3, trunkTop - plinth - 1.6, 0.6), 0.04), 0.16,
              { 0, (plinth + trunkTop) / 2, -(d - 0.3) / 2 }, S.bevel.furniture),
    S.box({ w + 0.25, 0.35, d + 0.2 }, { 0, trunkTop + 0.1, 0 }, S.bevel.trim),
    -- The hood round the dial, its arched crest and a cornice.
    S.extrude(S.ring(S.rectPoints(w + 0.1, hoodTop - trunkTop - 0.3),
                     S.rectPoints(w - 0.6, hoodTop - trunkTop - 0.8), 0.05), d,
              { 0, (trunkTop + hoodTop) / 2 + 0.1, 0 }, S.bevel.furniture),
    S.box({ w - 0.6, hoodTop - trunkTop - 0.8, 0.2 }, { 0, (trunkTop + hoodTop) / 2 + 0.1,
                                                        d / 2 - 0.1 }, 0.03),
    S.extrude(S.polygon(S.archPoints(w + 0.2, 1.3, 0.9), 0.06), d + 0.15,
              { 0, hoodTop + 0.5, 0 }, S.bevel.trim),
    S.box({ w + 0.55, 0.25, d + 0.3 }, { 0, hoodTop - 0.05, -0.02 }, S.bevel.trim),
  }
  local glassH = trunkTop - plinth - 1.6
  local pendulumY = trunkTop - 0.6
  local length = trunkTop - plinth - 2.2
  local children = {
    S.part("Case", wood, case),
    S.part("Inside", S.wood(t.innerColor or c.woodDark), {
      S.box({ w - 1.1, trunkTop - plinth - 0.4, 0.1 }, { 0, (plinth + trunkTop) / 2,
                                                          d / 2 - 0.4 }, 0.02),
    }),
    {
      name = "Pendulum", position = { 0, pendulumY, 0.1 }, rotation = { 0, 0, t.swing or 4 },
      components = { S.mesh(metal, {
        S.box({ 0.1, length, 0.05 }, { 0, -length / 2, 0 }, 0.02),
        S.cylinder(0.5, 0.16, { 0, -length, 0 }, 0.06, { rotation = { 90, 0, 0 } }),
      }) },
    },
    S.part("Weights", metal, {
      S.tube({ { -0.65, pendulumY + 0.2, 0.3 }, { -0.65, pendulumY - 1.6, 0.3 } }, 0.03),
      S.tube({ { 0.65, pendulumY + 0.2, 0.3 }, { 0.65, pendulumY - 2.4, 0.3 } }, 0.03),
      S.cylinder(0.2, 1.3, { -0.65, pendulumY - 2.25, 0.3 }, 0.05),
      S.cylinder(0.2, 1.3, { 0.65, pendulumY - 3.05, 0.3 }, 0.05),
    }),
    S.part("Glass", { color = { 0.75, 0.85, 0.88, 0.22 }, blend = 1, smoothness = 0.95,
                      castShadows = false }, {
      S.extrude(S.polygon(S.archPoints(w - 1.3, glassH, 0.6)), 0.03,
                { 0, (plinth + trunkTop) / 2, -(d - 0.3) / 2 + 0.02 }, 0),
    }),
    S.part("Finials", metal, {
      S.sphere(0.22, { 0, hoodTop + 1.35, -0.1 }),
      S.lathe({ { 0, 0 }, { 0.18, 0 }, { 0.1, 0.2 }, { 0.2, 0.42 }, { 0, 0.7 } },
              { -(w / 2 - 0.05), hoodTop + 0.1, -0.5 }, 0.03),
      S.lathe({ { 0, 0 }, { 0.18, 0 }, { 0.1, 0.2 }, { 0.2, 0.42 }, { 0, 0.7 } },
              { w / 2 - 0.05, hoodTop + 0.1, -0.5 }, 0.03),
    }),
  }
  -- The dial: a wall clock's face without its pendulum and gears, in the hood; the clock's own
  -- tap area is the case's.
  local dial = clocks.wallClock({
    name = "Dial", palette = c, position = { 0, (trunkTop + hoodTop) / 2 + 0.1, -d / 2 + 0.75 },
    radius = 1.2, time = t.time or { 7, 4 }, pendulum = false, gears = false,
    case = t.color or c.wood, face = t.face,
  })
  dial.components = {}
  children[#children + 1] = dial
  return S.prop(t, "LongcaseClock", d / 2, children,
                { S.tapBox({ w, hoodTop + 1.5, d }, { 0, (hoodTop + 1.5) / 2, 0 }) })
end

-- A long runner from door to door along its local z: a border, a field of small diamonds in a
-- row, and fringes on its ends. size ({width, length}, default {5, 17}), outer, inner, motif,
-- fringe (colour), palette.
function hall.runner(t)
  t = t or {}
  local c = t.palette or palettes.hall
  local size = t.size or { 5, 17 }
  local w, l = size[1], size[2]
  local y = 0.04
  local function band(name, inset, color)
    y = y + 0.012
    return S.part(name, S.cloth(color), {
      S.box({ w - 2 * inset, 0.08, l - 2 * inset }, { 0, y, 0 }, inset == 0 and 0.04 or 0.02,
            { subdivide = inset == 0 and 0.55 or nil }),
    })
  end
  local children = {
    band("Border", 0, t.outer or c.rugOuter),
    band("Line", 0.45, t.motif or c.rugMotif),
    band("Field", 0.62, t.inner or c.rugInner),
  }
  local diamonds, dots = {}, {}
  local n = math.floor((l - 2) / 2.2)
  for i = 0, n - 1 do
    local z = -((n - 1) / 2) * 2.2 + i * 2.2
    diamonds[#diamonds + 1] = S.extrude(S.polygon({ { 0, 0.85 }, { 0.75, 0 }, { 0, -0.85 },
                                                    { -0.75, 0 } }, 0.06), 0.02,
                                        { 0, y + 0.055, z }, 0, { rotation = { 90, 0, 0 } })
    dots[#dots + 1] = S.extrude(S.polygon({ { 0, 0.3 }, { 0.26, 0 }, { 0, -0.3 }, { -0.26, 0 } },
                                          0.03), 0.02, { 0, y + 0.075, z }, 0,
                                { rotation = { 90, 0, 0 } })
    for _, side in ipairs({ -1, 1 }) do
      dots[#dots + 1] = S.cylinder(0.14, 0.02, { side * (w / 2 - 1.05), y + 0.055, z }, 0.005)
    end
  end
  children[#children + 1] = S.part("Diamonds", S.cloth(t.motif or c.rugMotif), diamonds)
  children[#children + 1] = S.part("Dots", S.cloth(t.outer or c.rugOuter), dots)
  local fringe = {}
  for _, side in ipairs({ -1, 1 }) do
    for i = 0, math.floor(w / 0.32) - 1 do
      local x = -w / 2 + 0.2 + i * 0.32
      fringe[#fringe + 1] = S.capsule(0.05, 0.5, { x, 0.05, side * (l / 2 + 0.14) },
                                      { rotation = { 90, 0, 0 } })
    end
  end
  children[#children + 1] = S.part("Fringe", S.cloth(t.fringe or c.cream), fringe)
  return S.prop(t, "Runner", 0, children)
end

-- Flowers in a vase: stems rising and leaning out, each with a round bloom of petals and a few
-- leaves. count (default 7), colors (of the blooms), vase (its colour), seed, size (a scale),
-- palette. Parts: "Vase", "Stems", "Leaves", "Blooms1".., "Hearts".
function hall.bouquet(t)
  t = t or {}
  local c = t.palette or palettes.hall
  local k = t.size or 1
  local rand = S.random(t.seed or 9)
  local colors = t.colors or { "#E8C8A0", c.accent2, "#D98A7A" }
  local vh = 1.5 * k
  local stems, leaves, hearts = {}, {}, {}
  local blooms = {}
  for i = 1, t.count or 7 do
    local a = math.rad(360 * i / (t.count or 7) + rand(-20, 20))
    local out = rand(0.35, 0.9) * k
    local top = vh + rand(1.0, 1.9) * k
    local tip = { out * math.cos(a), top, out * math.sin(a) }
    stems[#stems + 1] = S.tube({ { 0, vh - 0.3 * k, 0 }, { tip[1] * 0.3, vh + 0.5 * k,
                                                          tip[3] * 0.3 }, tip }, 0.035 * k,
                               { smooth = true })
    leaves[#leaves + 1] = S.ellipsoid({ 0.28 * k, 0.05 * k, 0.12 * k },
                                      { tip[1] * 0.45, vh + 0.55 * k, tip[3] * 0.45 },
                                      { rotation = { rand(-30, 30), math.deg(-a), 25 } })
    local color = colors[i % #colors + 1]
    blooms[color] = blooms[color] or {}
    local list = blooms[color]
    for j = 0, 5 do
      local pa = 2 * math.pi * j / 6
      list[#list + 1] = S.sphere(0.16 * k, { tip[1] + 0.17 * k * math.cos(pa), tip[2] + 0.04 * k,
                                             tip[3] + 0.17 * k * math.sin(pa) },
                                 { scale = { 1, 0.55, 1 } })
    end
    hearts[#hearts + 1] = S.sphere(0.11 * k, { tip[1], tip[2] + 0.1 * k, tip[3] })
  end
  local children = {
    S.part("Vase", S.ceramic(t.vase or c.cream), {
      S.lathe({ { 0, 0 }, { 0.3 * k, 0 }, { 0.46 * k, 0.5 * k }, { 0.4 * k, 1.1 * k },
                { 0.24 * k, 1.35 * k }, { 0.3 * k, vh }, { 0.24 * k, vh }, { 0, vh - 0.1 * k } },
              { 0, 0, 0 }, 0.04),
    }),
    S.part("Stems", S.paint("#52703F", 0.2), stems),
    S.part("Leaves", S.paint(c.leaf, 0.35), leaves),
    S.part("Hearts", S.paint("#E9C25A", 0.4), hearts),
  }
  local i = 0
  for _, color in ipairs(colors) do
    if blooms[color] then
      i = i + 1
      children[#children + 1] = S.part("Blooms" .. i, S.cloth(color), blooms[color])
    end
  end
  return S.prop(t, "Bouquet", 0, children)
end

-- A travelling case standing on its end: leather over a frame, brass corners and catches, two
-- straps, a handle on top and a paper label on a string. size (default {3.2, 2.3, 1.1}), color,
-- metal, palette. Parts: "Case", "Straps", "Brass", "Label".
function hall.suitcase(t)
  t = t or {}
  local c = t.palette or palettes.hall
  local w, h, d = S.size(t, { 3.2, 2.3, 1.1 })
  local brass = {}
  for _, x in ipairs({ -1, 1 }) do
    for _, y in ipairs({ 0, 1 }) do
      brass[#brass + 1] = S.box({ 0.34, 0.34, d + 0.08 },
                                { x * (w / 2 - 0.12), 0.12 + y * (h - 0.24), 0 }, 0.08)
    end
    brass[#brass + 1] = S.box({ 0.3, 0.22, 0.08 }, { x * w * 0.22, h - 0.35, -d / 2 - 0.03 }, 0.03)
  end
  local straps = {}
  for _, x in ipairs({ -w * 0.3, w * 0.3 }) do
    straps[#straps + 1] = S.box({ 0.26, h + 0.04, d + 0.05 }, { x, h / 2, 0 }, 0.03)
  end
  return S.prop(t, "Suitcase", d / 2, {
    S.part("Case", S.paint(t.color or "#8A5A3C", 0.45), {
      S.box({ w, h, d }, { 0, h / 2, 0 }, 0.16),
      S.box({ w + 0.06, 0.12, d + 0.06 }, { 0, h - 0.5, 0 }, 0.04),
    }),
    S.part("Straps", S.paint(t.strap or "#4A3426", 0.35), straps),
    S.part("Brass", S.metal(t.metal or c.brass), S.append(brass, {
      S.tube({ { -0.45, h, 0 }, { -0.4, h + 0.35, 0 }, { 0.4, h + 0.35, 0 }, { 0.45, h, 0 } }, 0.08,
             { smooth = true }),
    })),
    S.part("Label", S.paint(c.paper, 0.2), {
      S.box({ 0.6, 0.9, 0.03 }, { 0.75, h - 0.25, -d / 2 - 0.1 }, 0.02,
            { rotation = { 0, 0, 12 } }),
    }, { children = {
      S.part("String", S.paint(c.accent, 0.3), {
        S.tube({ { 0.4, h + 0.3, -0.1 }, { 0.62, h + 0.15, -d / 2 - 0.08 },
                 { 0.8, h + 0.12, -d / 2 - 0.1 } }, 0.025, { smooth = true }),
      }),
    } }),
  }, { S.tapBox({ w, h, d }, { 0, h / 2, 0 }) })
end

-- Round hatboxes stacked on the floor, each a little turned, striped, the top one's lid loose.
-- colors (one a box, from the bottom), palette. Parts: "Box1"..; the top box's "Lid" lifts.
function hall.hatBoxes(t)
  t = t or {}
  local c = t.palette or palettes.hall
  local colors = t.colors or { c.cream, c.accent2, "#C9B7D6" }
  local y = 0
  local children = {}
  for i, color in ipairs(colors) do
    local r = 1.25 - 0.2 * (i - 1)
    local h = 1.1 - 0.12 * (i - 1)
    local stripes = {}
    for k = 0, 11 do
      local a = math.rad(30 * k)
      stripes[#stripes + 1] = S.box({ 0.14, h * 0.8, 0.05 }, { r * math.cos(a), h * 0.45,
                                                              r * math.sin(a) }, 0.02,
                                    { rotation = { 0, -30 * k + 90, 0 } })
    end
    local lid = S.part("Lid", S.paint(color, 0.35), {
      S.cylinder(r + 0.06, 0.24, { 0, 0.12, 0 }, 0.06),
    }, { position = { 0, h - 0.12, 0 }, children = {
      S.part("Ribbon", S.cloth(c.accent), {
        S.box({ 2 * r + 0.16, 0.05, 0.18 }, { 0, 0.25, 0 }, 0.02),
      }),
    } })
    children[#children + 1] = S.part("Box" .. i, S.paint(color, 0.35), {
      S.cylinder(r, h - 0.1, { 0, (h - 0.1) / 2, 0 }, 0.05),
    }, { position = { 0, y, 0 }, rotation = { 0, 25 * i, 0 }, children = {
      S.part("Stripes", S.paint(S.mix(color, c.ink, 0.25), 0.3), stripes),
      lid,
    } })
    y = y + h + 0.02
  end
  return S.prop(t, "HatBoxes", 1.25, children, { S.tapBox({ 2.5, y, 2.5 }, { 0, y / 2, 0 }) })
end

-- ---- wiring -----------------------------------------------------------------------------------

-- Gives a prop the event lists of an events.object (its MyEventCtrl and the steps' children):
-- the prop keeps its own tap area, and a tap on it plays the lists.
--   react(props.tock { ... }, events.object { steps = { ... } })
function hall.react(prop, lists)
  prop.components = S.append(lists.components or {}, prop.components or {})
  prop.children = S.append(prop.children or {}, lists.children or {})
  return prop
end

return hall
