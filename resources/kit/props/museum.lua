-- The museum's own furniture, shared by its galleries so that they read as one building: stone
-- floors, plinths, glass cases on brass feet, rope barriers, spotlights on a track with the
-- pools of light they throw, small numbered labels, the visitors' bench and the attendant's
-- chair. A gallery passes its own palette (museum.palette's keys) and adds its own exhibits.
--
--   local museum = require "kit.props.museum"
--   museum.floor { palette = c }
--   museum.plinth { position = { 2, 0, 3 }, size = { 2.4, 3.6, 2.4 }, children = { ... } }
--   museum.case { wall = "left", along = 4, size = { 5, 2.4, 2.2 }, children = { ... } }
--   museum.ropeBarrier { position = { 0, 0, 4 }, length = 7, posts = 3 }
--   museum.spotTrack { wall = "right", height = 17.4, from = -8, to = 6,
--                      spots = { { along = -5, reach = 5 }, { along = 2, reach = 3 } } }
--   museum.label { wall = "left", along = 6, height = 4.2, number = "12" }
--   museum.bench { position = { -2, 0, 6 }, length = 5, turn = 90 }
--   museum.attendantChair { position = { 8, 0, -8 }, turn = 200 }
local S = require "kit.shape"
local chairs = require "kit.props.chairs"
local palettes = require "kit.palettes"

local museum = {}

-- Deep cool walls, pale stone, brass and a claret rope: the museum's own colours. A gallery's
-- palette overrides what it must and keeps the rest.
museum.palette = S.with(palettes.hall, {
  wall = "#3E4A57", wallPattern = "#4B5866", wainscot = "#2C353F", cap = "#1F262D",
  floor = "#C9C2B4", floorSeam = "#A39C8E", floorBorder = "#6B645A",
  stone = "#E2DCD0", stoneDark = "#B9B1A2", wood = "#4A3A2E", woodDark = "#2F251E",
  brass = "#CDA35A", iron = "#2B2E33", rope = "#7A2634", velvet = "#3A2630",
  leather = "#5B3A2C", cushion = "#3C5246", ivory = "#EDE6D4", ink = "#23211E",
  trim = "#D9D0BE", cream = "#E8DFCB", spot = { 0.3, 0.28, 0.23 },
})

local function pal(t)
  return t.palette or museum.palette
end

-- ---- the floor --------------------------------------------------------------------------------

-- A rectangle { x0, z0, x1, z1 } less the `hole` { x0, z0, x1, z1 } (nil for none): the pieces
-- of it that lie outside the hole, up to four.
local function cut(r, hole)
  if not hole or hole[1] >= r[3] or hole[3] <= r[1] or hole[2] >= r[4] or hole[4] <= r[2] then
    return { r }
  end
  local out = {}
  local function keep(x0, z0, x1, z1)
    if x1 - x0 > 0.08 and z1 - z0 > 0.08 then out[#out + 1] = { x0, z0, x1, z1 } end
  end
  keep(r[1], r[2], hole[1], r[4])
  keep(hole[3], r[2], r[3], r[4])
  keep(math.max(r[1], hole[1]), r[2], math.min(r[3], hole[3]), hole[2])
  keep(math.max(r[1], hole[1]), hole[4], math.min(r[3], hole[3]), r[4])
  return out
end

-- The part of a rectangle inside `only` (the same form), as a list of none or one.
local function within(r, only)
  local x0, z0 = math.max(r[1], only[1]), math.max(r[2], only[2])
  local x1, z1 = math.min(r[3], only[3]), math.min(r[4], only[4])
  if x1 - x0 > 0.08 and z1 - z0 > 0.08 then return { { x0, z0, x1, z1 } } end
  return {}
end

-- Large pale stone flags, a little uneven in tone, laid in rows with thin joints and a dark
-- border round the room; `hole` ({ x0, z0, x1, z1 }) leaves an opening through it, for a
-- stair, and `only` (the same form) lays only the piece of floor that fills such an opening, to
-- close it where the stair is not (its flags the same as the whole floor's). Parts: "Base",
-- "Flags", "FlagsDark", "Border".
function museum.floor(t)
  t = t or {}
  local c = pal(t)
  local rand = S.random(t.seed or 5)
  local flags, darker, border = {}, {}, {}
  local n, size = 8, 3
  for i = 0, n - 1 do
    for j = 0, n - 1 do
      local x, z = -12 + size * (i + 0.5), -12 + size * (j + 0.5)
      local edge = i == 0 or j == 0 or i == n - 1 or j == n - 1
      local list = edge and border or (rand() > 0.7 and darker or flags)
      local r0 = { x - size / 2, z - size / 2, x + size / 2, z + size / 2 }
      for _, r in ipairs(t.only and within(r0, t.only) or cut(r0, t.hole)) do
        list[#list + 1] = S.box({ r[3] - r[1] - 0.07, 0.06, r[4] - r[2] - 0.07 },
                                { (r[1] + r[3]) / 2, 0, (r[2] + r[4]) / 2 }, 0.025,
                                { sharp = { "bottom" } })
      end
    end
  end
  local base = {}
  local whole = { -12.6, -12, 12, 12.6 }
  for _, r in ipairs(t.only and within(whole, t.only) or cut(whole, t.hole)) do
    base[#base + 1] = S.box({ r[3] - r[1], 0.8, r[4] - r[2] },
                            { (r[1] + r[3]) / 2, -0.43, (r[2] + r[4]) / 2 }, 0.12,
                            { subdivide = 0.55 })
  end
  return S.node(t.name or "Floor", { children = {
    S.part("Base", S.paint(c.floorSeam, 0.2), base),
    S.part("Flags", S.paint(c.floor, 0.45), flags),
    S.part("FlagsDark", S.paint(S.mix(c.floor, c.floorSeam, 0.35), 0.45), darker),
    S.part("Border", S.paint(c.floorBorder, 0.5), border),
  } })
end

-- ---- plinths and cases ------------------------------------------------------------------------

-- A stone plinth: a plinth block on a stepped foot under a moulded cap, its top at the size's
-- height (things on it are its children, their feet at that height). size {width, height,
-- depth} (default {2.4, 3.6, 2.4}), color. Parts: "Foot", "Body", "Cap"; a tap area.
function museum.plinth(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 2.4, 3.6, 2.4 })
  local stone = t.color or c.stone
  return S.prop(t, "Plinth", d / 2, {
    S.part("Foot", S.paint(c.stoneDark, 0.35), {
      S.box({ w + 0.4, 0.35, d + 0.4 }, { 0, 0.175, 0 }, 0.06) }),
    S.part("Body", S.paint(stone, 0.4), {
      S.box({ w, h - 0.7, d }, { 0, 0.35 + (h - 0.7) / 2, 0 }, 0.04) }),
    S.part("Cap", S.paint(stone, 0.45), {
      S.box({ w + 0.3, 0.2, d + 0.3 }, { 0, h - 0.25, 0 }, 0.06),
      S.box({ w + 0.12, 0.16, d + 0.12 }, { 0, h - 0.08, 0 }, 0.04),
    }),
  }, { S.tapBox({ w + 0.4, h, d + 0.4 }, { 0, h / 2, 0 }) })
end

-- A glass case on a dark wooden stand with brass feet: size {width, height, depth} is the glass
-- (default {4, 2.4, 2.2}); `stand` is the height of its floor (default 3.4), where its children
-- stand. The floor is lined in velvet. Parts: "Feet", "Stand", "Lining", "Frame", "Glass"; a tap
-- area over it all. A gallery that opens the glass builds its own lid from "Glass".
function museum.case(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 4, 2.4, 2.2 })
  local stand = t.stand or 3.4
  local feet, frame = {}, {}
  for _, x in ipairs({ -1, 1 }) do
    for _, z in ipairs({ -1, 1 }) do
      local at = { x * (w / 2 - 0.25), 0, z * (d / 2 - 0.25) }
      feet[#feet + 1] = S.tube({ at, { at[1], stand - 0.6, at[3] } }, 0.09, { ends = "round" })
      feet[#feet + 1] = S.sphere(0.16, { at[1], 0.12, at[3] })
      -- The glass's brass corner posts.
      frame[#frame + 1] = S.box({ 0.08, h, 0.08 }, { x * w / 2, stand + h / 2, z * d / 2 }, 0.02)
    end
  end
  for _, y in ipairs({ stand, stand + h }) do
    for _, z in ipairs({ -1, 1 }) do
      frame[#frame + 1] = S.box({ w + 0.08, 0.08, 0.08 }, { 0, y, z * d / 2 }, 0.02)
    end
    for _, x in ipairs({ -1, 1 }) do
      frame[#frame + 1] = S.box({ 0.08, 0.08, d }, { x * w / 2, y, 0 }, 0.02)
    end
  end
  return S.prop(t, "Case", d / 2, {
    S.part("Feet", S.metal(c.brass, 0.8), feet),
    S.part("Stand", S.wood(c.woodDark), {
      S.box({ w + 0.2, 0.7, d + 0.2 }, { 0, stand - 0.35, 0 }, 0.06),
      S.box({ w - 0.2, 0.12, d - 0.2 }, { 0, stand - 0.75, 0 }, 0.03),
    }),
    S.part("Lining", S.cloth(t.lining or c.velvet), {
      S.box({ w - 0.1, 0.06, d - 0.1 }, { 0, stand + 0.03, 0 }, 0) }),
    S.part("Frame", S.metal(c.brass, 0.8), frame),
    S.part("Glass", { color = { 0.86, 0.93, 0.96, 0.14 }, blend = 1, smoothness = 0.95,
                      castShadows = false }, {
      S.box({ w, h, d }, { 0, stand + h / 2, 0 }, 0) }),
  }, { S.tapBox({ w + 0.2, stand + h, d + 0.2 }, { 0, (stand + h) / 2, 0 }) })
end

-- ---- rope barriers ----------------------------------------------------------------------------

-- Brass stanchions along local x with a velvet rope sagging between them: `length` from the
-- first post to the last (default 6), `posts` (default 2). Parts: "Posts", "Rope".
function museum.ropeBarrier(t)
  t = t or {}
  local c = pal(t)
  local length, count = t.length or 6, math.max(2, t.posts or 2)
  local posts, rope = {}, {}
  local top = 3.1
  for i = 0, count - 1 do
    local x = -length / 2 + length * i / (count - 1)
    posts[#posts + 1] = S.cylinder(0.45, 0.14, { x, 0.07, 0 }, 0.05)
    posts[#posts + 1] = S.cylinder(0.08, top, { x, top / 2, 0 }, 0.01)
    posts[#posts + 1] = S.sphere(0.19, { x, top + 0.12, 0 })
    if i > 0 then
      local x0 = x - length / (count - 1)
      rope[#rope + 1] = S.tube({ { x0, top - 0.25, 0 }, { (x0 + x) / 2, top - 0.95, 0 },
                                 { x, top - 0.25, 0 } }, 0.09, { smooth = true })
    end
  end
  return S.prop(S.with(t, { position = t.position or { 0, 0, 0 } }), "RopeBarrier", 0, {
    S.part("Posts", S.metal(c.brass, 0.8), posts),
    S.part("Rope", S.cloth(t.rope or c.rope), rope),
  }, { S.tapBox({ length + 0.9, top + 0.3, 0.9 }, { 0, (top + 0.3) / 2, 0 }) })
end

-- ---- spotlights -------------------------------------------------------------------------------

-- One spot can hanging from the track at `x`, tilted down toward the floor `reach` out from the
-- wall, its lens glowing. The can's shapes go to `cans`, the lens to `lenses`.
local function spotCan(x, reach, height, cans, lenses)
  local tilt = math.deg(math.atan(height, reach))
  local more = { rotation = { 90 - tilt, 0, 0 } }
  local down, out = math.sin(math.rad(tilt)), math.cos(math.rad(tilt))
  cans[#cans + 1] = S.box({ 0.16, 0.5, 0.16 }, { x, -0.3, -0.2 }, 0.03)
  cans[#cans + 1] = S.cylinder(0.42, 1.3, { x, -0.75, -0.5 }, 0.06, more)
  cans[#cans + 1] = S.torus(0.44, 0.06, { x, -0.75 + 0.5 * down, -0.5 + 0.5 * out }, more)
  lenses[#lenses + 1] = S.cylinder(0.34, 0.04, { x, -0.75 - 0.66 * down, -0.5 - 0.66 * out }, 0,
                                   more)
end

-- A dark track along a wall at `height` from `from` to `to` (along the wall, default -10..10),
-- with spot cans at `spots` ({ along, reach, radius }: each aimed at the floor `reach` out from
-- the wall, default 5, throwing a pool `radius` wide, default 1.8). `pools = false` leaves the
-- floor unlit (a spot aimed at a wall thing). Parts: "Track", "Cans", "Lenses", "Pools".
function museum.spotTrack(t)
  t = t or {}
  local c = pal(t)
  local from, to = t.from or -10, t.to or 10
  local height = t.height or 17.4
  local cans, lenses, pools = {}, {}, {}
  for _, spot in ipairs(t.spots or {}) do
    local x = (spot.along or 0) - (from + to) / 2
    local reach = spot.reach or 5
    spotCan(x, reach, height, cans, lenses)
    -- Three discs laid over each other: the pool is brightest at its middle and fades out.
    local r = spot.radius or 1.8
    for k, f in ipairs({ 1, 0.74, 0.46 }) do
      pools[#pools + 1] = S.cylinder(r * f, 0.01, { x, -height + 0.04 + 0.01 * k, -reach }, 0)
    end
  end
  local children = {
    S.part("Track", S.metal(c.iron, 0.5), {
      S.box({ to - from, 0.22, 0.3 }, { 0, 0, -0.15 }, 0.03) }),
    S.part("Cans", S.metal(c.iron, 0.55), cans),
    S.part("Lenses", { color = "#FFF4DC", unlit = true, emission = { 3, 2.6, 1.9 } }, lenses),
  }
  if t.pools ~= false and #pools > 0 then
    local e = t.spot or c.spot
    children[#children + 1] = S.part("Pools", S.light({ e[1] / 3, e[2] / 3, e[3] / 3 }), pools)
  end
  local placed = S.with(t, { along = (from + to) / 2, height = height })
  return S.prop(placed, "SpotTrack", 0, children, nil, 0.05)
end

-- ---- labels, bench and chair ------------------------------------------------------------------

-- A small exhibit label: an ivory card in a thin brass frame with a number on it (numbers only:
-- the museum's labels are for the catalogue). number (text, default "1"), size {width, height}
-- (default {0.9, 0.6}). On a wall it faces the room; elsewhere it faces -z. Parts: "Frame",
-- "Card", "Number".
function museum.label(t)
  t = t or {}
  local c = pal(t)
  local w, h = S.size(t, { 0.9, 0.6 })
  local text = tostring(t.number or "1")
  return S.prop(t, "Label", 0.05, {
    S.part("Frame", S.metal(c.brass, 0.7), { S.box({ w + 0.08, h + 0.08, 0.05 }, { 0, 0, 0 }, 0) }),
    S.part("Card", S.paint(c.ivory, 0.3), { S.box({ w, h, 0.03 }, { 0, 0, -0.03 }, 0) }),
    S.part("Number", S.paint(c.ink, 0.3), S.digits(text, h * 0.55, { 0, 0, -0.05 }, 0.025)),
  }, nil, 0.02)
end

-- The visitors' bench: a long tufted leather seat on a dark wooden frame, no back, to sit and
-- look. length (default 5), color (the leather). Parts: "Frame", "Seat", "Buttons".
function museum.bench(t)
  t = t or {}
  local c = pal(t)
  local w, d, seat = t.length or 5, 1.7, 1.9
  local frame, buttons = {}, {}
  for _, x in ipairs({ -w / 2 + 0.3, w / 2 - 0.3 }) do
    for _, z in ipairs({ -d / 2 + 0.25, d / 2 - 0.25 }) do
      frame[#frame + 1] = S.box({ 0.24, seat - 0.4, 0.24 }, { x, (seat - 0.4) / 2, z }, 0.04)
    end
  end
  frame[#frame + 1] = S.box({ w, 0.3, d }, { 0, seat - 0.4, 0 }, 0.06)
  frame[#frame + 1] = S.box({ w - 0.6, 0.12, 0.12 }, { 0, 0.5, 0 }, 0.03)
  for i = 1, math.floor(w / 0.8) do
    local x = -w / 2 + w * (i - 0.5) / math.floor(w / 0.8)
    buttons[#buttons + 1] = S.sphere(0.05, { x, seat + 0.15, 0 })
  end
  return S.prop(t, "Bench", d / 2, {
    S.part("Frame", S.wood(c.woodDark), frame),
    S.part("Seat", S.paint(t.color or c.leather, 0.35), {
      S.box({ w - 0.1, 0.45, d - 0.1 }, { 0, seat - 0.05, 0 }, 0.2) }),
    S.part("Buttons", S.paint(S.mix(t.color or c.leather, "#000000", 0.35), 0.4), buttons),
  }, { S.tapBox({ w, seat + 0.3, d }, { 0, (seat + 0.3) / 2, 0 }) }, 0.35)
end

-- The gallery attendant's chair: a plain wooden chair with a green seat, where the attendant sits
-- out the day (a folded cardigan over its back unless `cardigan = false`).
function museum.attendantChair(t)
  t = t or {}
  local c = pal(t)
  local chair = chairs.chair(S.with(t, { palette = S.with(c, { wood = c.wood }),
                                         cushion = t.cushion or c.cushion, seat = 2.9 }))
  if t.cardigan ~= false then
    chair.children[#chair.children + 1] = S.part("Cardigan", S.cloth(t.cardigan or c.rope), {
      S.box({ 1.9, 0.9, 0.34 }, { 0, 5.2, 1.02 }, 0.16, { rotation = { -6, 0, 0 } }),
      S.box({ 0.5, 1.3, 0.3 }, { -0.55, 4.4, 1.18 }, 0.14),
    })
  end
  chair.components[#chair.components + 1] = S.tapBox({ 2.6, 5.8, 2.6 }, { 0, 2.9, 0 })
  return chair
end

return museum
