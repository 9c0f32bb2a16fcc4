-- The chart room's props: sixteen port flags, harbour coasts drawn as plans, the great chart on
-- its wall with the tracing of her route that can be pinned over it, the pilot book open on its
-- harbour plates, the chart table with its glazed top, brass rim and drawer, the sextant case,
-- the captain's locker, chronometers in gimbal boxes, an aneroid barometer, the signal-flag
-- locker, parallel rulers, and the room's items (brass key, dividers, tracing, pilot book,
-- companionway key).
--
--   local chart = require "kit.props.chartroom"
--   chart.greatChart { wall = "left", along = 0, height = 6.5 }
--   chart.chartTable { wall = "right", along = -1 }
--   chart.flag("saltire", 0.36, 0.26)   -- the children that draw a flag, facing -z
--
-- Every prop takes `palette` (default chartroom.palette) and stands as the kit's props do
-- (kit/shape.lua): on a wall with wall, along, height and offset, or freely with position and
-- turn.
local S = require "kit.shape"
local ship = require "kit.props.ship"
local marks = require "kit.props.marks"
local selector = require("kit.puzzles_selector").selector

local chart = {}

-- Chart cream, sea blue, mahogany, brass and pencil grey, over the ship's colours: the chart
-- room is panelled in mahogany planks.
chart.palette = S.with(ship.palette, {
  wall = "#5C3428", plank = "#6A3A2A", plankDark = "#56301F", seam = "#24140E",
  frame = "#3E2218", beam = "#321C13", deck = "#B08A5E", deckDark = "#98764E",
  wood = "#5C3428", woodDark = "#3A2018", woodLight = "#7A4A34", trim = "#C9A24A",
  cream = "#E9DFC4", paper = "#F1E9D4", sea = "#4A7EA6", seaDeep = "#2E5470",
  land = "#E4D6B0", pencil = "#6A6A66", ink = "#2A2622",
  brass = "#C9A24A", darkBrass = "#8E6E34", iron = "#34373A", leather = "#4A2E22",
  green = "#3F5E48", baize = "#3F5E48", red = "#A8362E", blue = "#2C5482",
  yellow = "#E0B440", black = "#24221F", white = "#F2EDE0",
  rugInner = "#2E4A62", rugOuter = "#5C3428", rugMotif = "#C9A24A",
})

local function pal(t)
  return t.palette or chart.palette
end

local function arc(cx, cy, r, from, to, n)
  local out = {}
  for i = 0, n do
    local a = math.rad(from + (to - from) * i / n)
    out[#out + 1] = { cx + r * math.cos(a), cy + r * math.sin(a) }
  end
  return out
end

local function join(...)
  local out = {}
  for _, list in ipairs({ ... }) do
    for _, p in ipairs(list) do
      out[#out + 1] = p
    end
  end
  return out
end

-- ---- the flags --------------------------------------------------------------------------------

-- The ring of the selectors, in the order a key steps through them. Each reads by its pattern
-- alone, so they hold in greyscale; the colours only make them prettier.
chart.flags = { "halves", "pale", "quarters", "nordic", "cross", "saltire", "diagonal", "disc",
                "border", "hoist", "bars", "stripes", "star", "crescent", "diamond", "pennant" }

-- Each flag: its field's colour, its charge's colour and the charge's shapes on a flag w by h
-- (centred, in the xy plane).
local flagDraw = {
  halves = { "white", "red", function(w, h) return { S.rect(w, h / 2), { 0, -h / 4 } } end },
  pale = { "yellow", "blue", function(w, h) return { S.rect(w / 2, h), { w / 4, 0 } } end },
  quarters = { "white", "blue", function(w, h)
    return { S.rect(w / 2, h / 2), { -w / 4, h / 4 } }, { S.rect(w / 2, h / 2), { w / 4, -h / 4 } }
  end },
  nordic = { "red", "white", function(w, h)
    return { S.rect(w, h * 0.2), { 0, 0 } }, { S.rect(h * 0.2, h), { -w * 0.18, 0 } }
  end },
  cross = { "blue", "white", function(w, h)
    return { S.rect(w, h * 0.2), { 0, 0 } }, { S.rect(h * 0.2, h), { 0, 0 } }
  end },
  saltire = { "white", "blue", function(w, h)
    local t = h * 0.13
    return { S.polygon({ { -w / 2, -h / 2 }, { -w / 2 + t * 1.4, -h / 2 }, { w / 2, h / 2 - t },
                         { w / 2, h / 2 }, { w / 2 - t * 1.4, h / 2 }, { -w / 2, -h / 2 + t } }),
             { 0, 0 } },
           { S.polygon({ { w / 2, -h / 2 }, { w / 2, -h / 2 + t }, { -w / 2 + t * 1.4, h / 2 },
                         { -w / 2, h / 2 }, { -w / 2, h / 2 - t }, { w / 2 - t * 1.4, -h / 2 } }),
             { 0, 0 } }
  end },
  diagonal = { "yellow", "red", function(w, h)
    return { S.polygon({ { -w / 2, h / 2 }, { -w / 2, -h / 2 }, { w / 2, h / 2 } }), { 0, 0 } }
  end },
  disc = { "white", "red", function(_, h) return { S.circle(h * 0.3), { 0, 0 } } end },
  border = { "blue", "white", function(w, h) return { S.rect(w * 0.5, h * 0.42), { 0, 0 } } end },
  hoist = { "white", "black", function(w, h)
    return { S.polygon({ { -w / 2, h / 2 }, { -w / 2, -h / 2 }, { w * 0.05, 0 } }), { 0, 0 } }
  end },
  bars = { "white", "black", function(w, h)
    return { S.rect(w, h / 5), { 0, h * 0.3 } }, { S.rect(w, h / 5), { 0, -h * 0.3 } }
  end },
  stripes = { "white", "red", function(w, h)
    return { S.rect(w / 5, h), { -w * 0.3, 0 } }, { S.rect(w / 5, h), { w * 0.3, 0 } }
  end },
  star = { "blue", "yellow", function(_, h)
    return { S.star(5, h * 0.38, h * 0.16), { 0, 0 } }
  end },
  crescent = { "red", "white", function(_, h)
    local r = h * 0.34
    local points = join(arc(0, 0, r, 45, 315, 20), arc(r * 0.55, 0, r * 0.75, 292, 68, 14))
    return { S.polygon(points), { -h * 0.05, 0 } }
  end },
  diamond = { "yellow", "black", function(w, h)
    return { S.polygon({ { 0, -h * 0.4 }, { w * 0.4, 0 }, { 0, h * 0.4 }, { -w * 0.4, 0 } }),
             { 0, 0 } }
  end },
  pennant = { "red", "yellow", function(w, h)
    return { S.rect(w * 0.18, h), { -w * 0.41, 0 } }
  end },
}

-- The children that draw flag `name`, `w` by `h`, its face toward -z from z = 0 (a pole on the
-- hoist side, a dark edge round the field). A pennant's field tapers to a point.
function chart.flag(name, w, h, palette)
  local c = palette or chart.palette
  local draw = assert(flagDraw[name], "no flag called " .. tostring(name))
  local d = 0.02
  local field
  if name == "pennant" then
    field = S.polygon({ { -w / 2, h / 2 }, { -w / 2, -h / 2 }, { w / 2, 0 } })
  else
    field = S.rect(w, h, 0.008)
  end
  local edge = name == "pennant"
    and S.polygon({ { -w / 2 - 0.025, h / 2 + 0.025 }, { -w / 2 - 0.025, -h / 2 - 0.025 },
                    { w / 2 + 0.05, 0 } })
    or S.rect(w + 0.05, h + 0.05, 0.012)
  local charge = {}
  for _, piece in ipairs({ draw[3](w, h) }) do
    charge[#charge + 1] = S.extrude(piece[1], d, { piece[2][1], piece[2][2], -d * 1.5 }, 0.003)
  end
  return {
    S.part("Edge", S.with(S.paint(c.ink, 0.3), { bake = false }),
           { S.extrude(edge, d, { 0, 0, 0 }, 0.004) }),
    S.part("Field", S.with(S.paint(c[draw[1]], 0.35), { bake = false }),
           { S.extrude(field, d, { 0, 0, -d * 0.6 }, 0.003) }),
    S.part("Charge", S.with(S.paint(c[draw[2]], 0.35), { bake = false }), charge),
  }
end

-- The four flag keys: the four-key symbol lock (kit/puzzles_selector.lua) with each key's ring
-- of symbols swapped for the sixteen flags, in their own colours. `answer` names four flags;
-- the other fields are the lock's (wall, along, height, offset, name, hint, solved).
local keyFace = -0.075  -- a key's face, in the key's frame
local function findAll(o, pattern, out)
  if o.name and o.name:match(pattern) then out[#out + 1] = o end
  for _, child in ipairs(o.children or {}) do
    findAll(child, pattern, out)
  end
  return out
end

function chart.flagKeys(t)
  local c = pal(t)
  local indices = {}
  for i, name in ipairs(chart.flags) do
    indices[name] = i - 1
  end
  local lock = selector(S.with(t, { symbols = { "sun", "moon" },
                                    answer = { "sun", "sun", "sun", "sun" } }))
  local keys = findAll(lock, "^Sel%d$", {})
  assert(#keys == 4 and #t.answer == 4, "the flag keys are four")
  for _, key in ipairs(keys) do
    local i = tonumber(key.name:sub(4))
    key.components[1].clear_count = assert(indices[t.answer[i]], "no flag " .. t.answer[i])
    local faces = {}
    for n, name in ipairs(chart.flags) do
      faces[n] = { name = name, position = { 0, 0, keyFace }, active = n == 1,
                   children = chart.flag(name, 0.38, 0.27, c) }
    end
    key.children[1].children = faces
  end
  return lock
end

-- ---- the coasts ---------------------------------------------------------------------------------

-- Harbour plans, about two units across: each the land's outline (the sea round it), islands as
-- circles { x, y, r }, and where its anchorage is. The great chart and the pilot book draw the
-- same plans, so a cross on the chart is found by its coast in the book.
chart.coasts = {
  hook = { land = join(arc(0, 0, 1, 50, 310, 28), arc(0, 0, 0.52, 310, 50, 20)),
           at = { 0.05, 0 } },
  fjord = { land = { { -1, -0.9 }, { 1, -0.9 }, { 1, 0.8 }, { 0.16, 0.8 }, { 0.16, -0.12 },
                     { 0.6, -0.12 }, { 0.6, -0.46 }, { -0.16, -0.46 }, { -0.16, 0.8 },
                     { -1, 0.8 } },
            at = { 0, 0.3 } },
  breakwater = { land = { { -1, -0.9 }, { 1, -0.9 }, { 1, 0.3 }, { 0.62, 0.3 }, { 0.62, 0.78 },
                          { 0.14, 0.78 }, { 0.14, 0.6 }, { 0.46, 0.6 }, { 0.46, -0.32 },
                          { -0.46, -0.32 }, { -0.46, 0.6 }, { -0.14, 0.6 }, { -0.14, 0.78 },
                          { -0.62, 0.78 }, { -0.62, 0.3 }, { -1, 0.3 } },
                 at = { 0, 0.16 } },
  islandBay = { land = join({ { -1, -0.9 }, { 1, -0.9 }, { 1, 0.5 } },
                            arc(0, 0.5, 0.62, 0, -180, 20), { { -1, 0.5 } }),
                islands = { { 0.34, 0.56, 0.2 } }, at = { -0.12, 0.12 } },
  twin = { land = { { -1, -0.8 }, { 1, -0.8 }, { 1, 0.6 }, { 0.58, 0.6 }, { 0.58, 0.02 },
                    { 0.16, 0.02 }, { 0.16, 0.6 }, { -0.16, 0.6 }, { -0.16, 0.02 }, { -0.58, 0.02 },
                    { -0.58, 0.6 }, { -1, 0.6 } },
           at = { 0.37, 0.3 } },
  spit = { land = { { -1, -0.9 }, { 0.3, -0.9 }, { 0.32, -0.25 }, { 0.55, 0.12 }, { 0.82, 0.6 },
                    { 0.92, 0.92 }, { 0.76, 0.94 }, { 0.6, 0.64 }, { 0.32, 0.22 }, { 0.04, 0.02 },
                    { -0.4, 0.18 }, { -1, 0.3 } },
           at = { 0.5, 0.5 } },
  trident = { land = { { -1, -0.9 }, { 1, -0.9 }, { 1, -0.1 }, { 0.86, 0.86 }, { 0.62, 0.86 },
                       { 0.5, -0.1 }, { 0.15, -0.1 }, { 0.12, 0.86 }, { -0.12, 0.86 },
                       { -0.15, -0.1 }, { -0.5, -0.1 }, { -0.62, 0.86 }, { -0.86, 0.86 },
                       { -1, -0.1 } },
              at = { 0.3, 0.4 } },
  atoll = { islands = { { -0.42, 0.05, 0.42 }, { 0.46, 0.16, 0.32 }, { 0.08, -0.62, 0.17 } },
            at = { 0, 0.2 } },
}

-- The land of a coast at `at` (x, y, z of its middle), `k` its scale, its face toward -z.
function chart.coastShapes(name, k, at, depth)
  local coast = assert(chart.coasts[name], "no coast called " .. tostring(name))
  local shapes = {}
  if coast.land then
    local points = {}
    for i, p in ipairs(coast.land) do
      points[i] = { p[1] * k, p[2] * k }
    end
    shapes[1] = S.extrude(S.polygon(points, 0.02 * k), depth, at, 0.004)
  end
  for _, c in ipairs(coast.islands or {}) do
    shapes[#shapes + 1] = S.extrude(S.circle(c[3] * k), depth,
                                    { at[1] + c[1] * k, at[2] + c[2] * k, at[3] }, 0.004)
  end
  return shapes
end

-- Where a coast's anchorage lies, drawn at `at` with scale `k`.
function chart.anchorage(name, k, at)
  local p = chart.coasts[name].at
  return { at[1] + p[1] * k, at[2] + p[2] * k }
end

-- ---- the great chart --------------------------------------------------------------------------

-- The great chart: a framed sea of six coasts, a compass rose, the meridians and parallels in
-- thin ink, soundings dotted about. Her tracing ("Tracing", hidden until pinned) lays her
-- pencilled route over it: from a little ship, through four crosses numbered 1 to 4.
-- `coasts` places { name, x, y } (`coastScale` sizes them); `route` lists the points of the line,
-- `crosses` the numbered stops ({ x, y, digit = { dx, dy } } each: where its number is pencilled
-- beside it); `rose` is { x, y, radius }. Parts: "Frame", "Sea", "Land", "Ink", "Rose", "Tracing".
chart.chartSize = { 7.4, 8.6 }
function chart.greatChart(t)
  local c = pal(t)
  local w, h = chart.chartSize[1], chart.chartSize[2]
  local k = t.coastScale or 1.05
  local land, ink = {}, {}
  for _, place in ipairs(t.coasts) do
    S.append(land, chart.coastShapes(place[1], k, { place[2], place[3], -0.2 }, 0.06))
  end
  -- Meridians and parallels.
  for i = 1, 4 do
    local x = -w / 2 + i * w / 5
    ink[#ink + 1] = S.box({ 0.025, h - 0.2, 0.01 }, { x, 0, -0.175 }, 0)
  end
  for j = 1, 2 do
    local y = -h / 2 + j * h / 3
    ink[#ink + 1] = S.box({ w - 0.2, 0.025, 0.01 }, { 0, y, -0.175 }, 0)
  end
  local rand = S.random(22)
  local dots = {}
  for _ = 1, 40 do
    local x, y = (rand() - 0.5) * (w - 0.8), (rand() - 0.5) * (h - 0.8)
    dots[#dots + 1] = S.cylinder(0.035, 0.01, { x, y, -0.18 }, 0, { rotation = { 90, 0, 0 } })
  end
  -- The compass rose, low in the open sea.
  local rose = t.rose or { 0, 0, 0.7 }
  local roseShapes = {
    S.extrude(S.star(8, rose[3] * 0.9, rose[3] * 0.2, 0.01), 0.03, { rose[1], rose[2], -0.2 },
              0.004),
    S.torus(rose[3], 0.025, { rose[1], rose[2], -0.2 }, { rotation = { 90, 0, 0 } }),
  }
  local tracing = {}
  local pencil = {}
  local points = {}
  for i, p in ipairs(t.route) do
    points[i] = { p[1], p[2], -0.29 }
  end
  pencil[#pencil + 1] = S.tube(points, 0.03)
  for i, p in ipairs(t.crosses) do
    for _, a in ipairs({ 45, -45 }) do
      pencil[#pencil + 1] = S.box({ 0.5, 0.07, 0.03 }, { p[1], p[2], -0.3 }, 0.01,
                                  { rotation = { 0, 0, a } })
    end
    local at = p.digit or { 0.42, 0.36 }
    S.append(pencil, S.digits(tostring(i), 0.42, { p[1] + at[1], p[2] + at[2], -0.3 }, 0.035))
  end
  local start = t.route[1]
  tracing[#tracing + 1] = S.part("Sheet", { color = { 0.95, 0.93, 0.86, 0.05 }, blend = 1,
                                            smoothness = 0.3, castShadows = false },
                                 { S.box({ w - 0.5, h - 0.5, 0.02 }, { 0, 0, -0.26 }, 0.01) })
  tracing[#tracing + 1] = S.part("Pencil", S.paint(c.ink, 0.2), pencil)
  tracing[#tracing + 1] = S.part("Ship", S.paint(c.ink, 0.2), {
    S.extrude(S.polygon({ { -0.3, 0 }, { 0.3, 0 }, { 0.2, -0.14 }, { -0.2, -0.14 } }), 0.03,
              { start[1], start[2] - 0.02, -0.3 }, 0.004),
    S.box({ 0.03, 0.34, 0.03 }, { start[1], start[2] + 0.17, -0.3 }, 0.005),
    S.extrude(S.polygon({ { 0, 0 }, { 0.22, 0 }, { 0, 0.26 } }), 0.03,
              { start[1] + 0.03, start[2] + 0.06, -0.3 }, 0.004),
  })
  tracing[#tracing + 1] = S.part("Pins", S.metal(c.brass, 0.7), {
    S.sphere(0.09, { -w / 2 + 0.45, h / 2 - 0.45, -0.32 }),
    S.sphere(0.09, { w / 2 - 0.45, h / 2 - 0.45, -0.32 }),
    S.sphere(0.09, { -w / 2 + 0.45, -h / 2 + 0.45, -0.32 }),
    S.sphere(0.09, { w / 2 - 0.45, -h / 2 + 0.45, -0.32 }),
  })
  tracing[#tracing + 1] = marks.makersMark { palette = c, position = { w / 2 - 0.9, -h / 2 + 0.9,
                                                                      -0.29 },
                                             size = 0.5, rotation = { 0, 180, 0 } }
  return S.prop(t, "GreatChart", 0, {
    S.part("Frame", S.wood(c.wood), {
      S.box({ w + 0.5, 0.3, 0.3 }, { 0, h / 2 + 0.1, -0.15 }, 0.08),
      S.box({ w + 0.5, 0.3, 0.3 }, { 0, -h / 2 - 0.1, -0.15 }, 0.08),
      S.box({ 0.3, h + 0.5, 0.3 }, { -w / 2 - 0.1, 0, -0.15 }, 0.08),
      S.box({ 0.3, h + 0.5, 0.3 }, { w / 2 + 0.1, 0, -0.15 }, 0.08) }),
    S.part("Rollers", S.metal(c.brass, 0.7), {
      S.cylinder(0.09, w + 0.9, { 0, h / 2 + 0.1, -0.32 }, 0.02, { rotation = { 0, 0, 90 } }),
      S.cylinder(0.09, w + 0.9, { 0, -h / 2 - 0.1, -0.32 }, 0.02, { rotation = { 0, 0, 90 } }) }),
    S.part("Sea", S.paint(c.sea, 0.35), { S.box({ w, h, 0.1 }, { 0, 0, -0.1 }, 0.02) }),
    S.part("Land", S.paint(c.land, 0.4), land),
    S.part("Ink", S.paint(c.seaDeep, 0.3), S.append(ink, dots)),
    S.part("Rose", S.paint(c.cream, 0.4), roseShapes),
    S.node("Tracing", { active = false, children = tracing }),
  }, nil, 0)
end

-- ---- the pilot book ---------------------------------------------------------------------------

-- An open pilot book, its pages facing -z: on each page four harbour plates, each a coast's plan
-- (land on sea, framed) with the harbour's flag under it. `harbours` lists eight { coast, flag }
-- pairs, four a page, read along the rows. size: the spread's width (default 4.8). Parts:
-- "Cover", "Pages", "Plates", "Land", and a "FlagN" holder a plate.
function chart.pilotBook(t)
  local c = pal(t)
  local w = t.size or 4.8
  local k = w / 4.8
  local pageW, pageH = 2.3 * k, 3.1 * k
  local plates, land, flags = {}, {}, {}
  for i, harbour in ipairs(t.harbours) do
    local page = (i - 1) // 4
    local n = (i - 1) % 4
    local col, row = n % 2, n // 2
    local x = (page == 0 and -1 or 1) * (pageW / 2 + 0.06 * k) + (col - 0.5) * 1.06 * k
    local y = (0.5 - row) * 1.45 * k - 0.02 * k
    plates[#plates + 1] = S.box({ 0.94 * k, 0.86 * k, 0.02 }, { x, y + 0.26 * k, -0.1 }, 0.01)
    land[#land + 1] = S.node("Coast" .. i, { children = {
      S.part("Land", S.paint(c.land, 0.4), chart.coastShapes(harbour[1], 0.33 * k,
                                                             { x, y + 0.26 * k, -0.12 }, 0.02)),
    } })
    flags[#flags + 1] = S.node("Flag" .. i, { position = { x, y - 0.42 * k, -0.1 },
                                              children = chart.flag(harbour[2], 0.5 * k,
                                                                    0.34 * k, c) })
  end
  local children = {
    S.part("Cover", S.cloth(c.blue), {
      S.box({ w + 0.24 * k, pageH + 0.2 * k, 0.08 }, { 0, 0, 0.02 }, 0.03) }),
    S.part("Pages", S.paint(c.paper, 0.25), {
      S.box({ pageW, pageH, 0.1 }, { -pageW / 2 - 0.04 * k, 0, -0.04 }, 0.03),
      S.box({ pageW, pageH, 0.1 }, { pageW / 2 + 0.04 * k, 0, -0.04 }, 0.03) }),
    S.part("Plates", S.paint(c.sea, 0.35), plates),
    S.part("Gutter", S.paint(S.mix(c.paper, c.ink, 0.25), 0.25), {
      S.box({ 0.05, pageH - 0.1, 0.02 }, { 0, 0, -0.09 }, 0.005) }),
  }
  S.append(children, land, flags)
  return S.prop(t, "PilotBook", 0, children, nil, 0)
end

-- The pilot book's harbours in the order of its pages: each coast with its flag. Four of them
-- lie on her route.
chart.harbours = {
  { "atoll", "stripes" }, { "fjord", "crescent" }, { "spit", "nordic" }, { "hook", "saltire" },
  { "breakwater", "border" }, { "trident", "disc" }, { "islandBay", "quarters" },
  { "twin", "star" },
}

-- A book rest on the wall: a slanted mahogany board on two brackets with a lip to hold a book
-- open. The pilot book lies on it once put there ("Book", hidden at first). `tilt` leans the
-- board back from upright (default 55 degrees). Parts: "Board", "Brackets", "Lip", "Book".
chart.restTilt = 55
chart.restBookAt = { 0, 0.55, -1.15 }
function chart.bookRest(t)
  local c = pal(t)
  local tilt = t.tilt or chart.restTilt
  local board = S.node("Slope", { position = { 0, 0.4, -1.1 }, rotation = { tilt, 0, 0 },
    children = {
      S.part("Board", S.wood(c.wood), { S.box({ 5.6, 3.6, 0.16 }, { 0, 0, 0.1 }, 0.06) }),
      S.part("Lip", S.wood(c.woodDark), { S.box({ 5.6, 0.2, 0.4 }, { 0, -1.8, -0.1 }, 0.05) }),
      S.node("Book", { active = false, position = { 0, 0.05, 0 }, children = {
        chart.pilotBook { palette = c, harbours = chart.harbours, position = { 0, 0, 0 } } } }),
    } })
  return S.prop(t, "BookRest", 0, {
    S.part("Brackets", S.wood(c.woodDark), {
      S.box({ 0.24, 1.6, 2.0 }, { -2.4, -0.3, -1.0 }, 0.05),
      S.box({ 0.24, 1.6, 2.0 }, { 2.4, -0.3, -1.0 }, 0.05) }),
    S.part("Shelf", S.wood(c.wood), { S.box({ 5.8, 0.2, 2.4 }, { 0, -1.1, -1.1 }, 0.06) }),
    board,
  }, nil, 0)
end

-- ---- the chart table --------------------------------------------------------------------------

-- The chart table: a mahogany cabinet under a glazed top, a fiddle rail round it, a brass rim
-- band along its front (the flag keys are set into it, hung apart at `rimHeight`) and a wide
-- drawer under it. The glass lifts on its back edge ("Glass", turned about its local x); under it
-- the working chart and her tracing ("Tracing"). size: width, height, depth (default 9, 4.6,
-- 4.4). Parts: "Carcass", "Top", "Rail", "Rim", "Chart", "Tracing", "Glass", "Drawer" (slides
-- toward -z; `drawerChildren` rest in it), "Rulers".
function chart.chartTable(t)
  local c = pal(t)
  local w, h, d = S.size(t, { 9, 4.6, 4.4 })
  local wood, dark, brass = S.wood(c.wood), S.wood(c.woodDark), S.metal(c.brass, 0.75)
  local topY = h - 0.15
  local drawerY = 1.35
  local drawer = S.node("Drawer", { position = { 0, drawerY, 0 }, children = S.append({
    S.part("Front", wood, { S.box({ w - 1.2, 1.1, 0.16 }, { 0, 0, -d / 2 - 0.02 },
                                  S.bevel.furniture),
                            S.panel({ w - 1.8, 0.7, 0.06 }, { 0, 0, -d / 2 - 0.12 },
                                    { relief = 0.03 }) }),
    S.part("Box", dark, { S.box({ w - 1.3, 0.9, d - 0.5 }, { 0, 0, 0.1 }, 0.04) }),
    S.part("Pulls", brass, {
      S.tube({ { -1.7, 0.1, -d / 2 - 0.14 }, { -1.7, 0.1, -d / 2 - 0.34 },
               { -0.7, 0.1, -d / 2 - 0.34 }, { -0.7, 0.1, -d / 2 - 0.14 } }, 0.05),
      S.tube({ { 0.7, 0.1, -d / 2 - 0.14 }, { 0.7, 0.1, -d / 2 - 0.34 },
               { 1.7, 0.1, -d / 2 - 0.34 }, { 1.7, 0.1, -d / 2 - 0.14 } }, 0.05),
      S.box({ 0.5, 0.36, 0.04 }, { 0, 0.05, -d / 2 - 0.13 }, 0.03) }),
    S.part("Keyhole", S.paint(c.ink, 0.2), {
      S.cylinder(0.06, 0.05, { 0, 0.1, -d / 2 - 0.16 }, 0.01, { rotation = { 90, 0, 0 } }),
      S.box({ 0.05, 0.14, 0.05 }, { 0, -0.0, -d / 2 - 0.16 }, 0.01) }),
  }, t.drawerChildren or {}) })
  local glassAt = { 0.9, topY + 0.14, d / 2 - 0.3 }
  return S.prop(t, "ChartTable", d / 2, {
    S.part("Carcass", wood, {
      S.box({ w, h - 0.5, d }, { 0, (h - 0.5) / 2 + 0.15, 0 }, S.bevel.furniture),
      S.box({ w + 0.2, 0.3, d + 0.2 }, { 0, 0.15, 0 }, S.bevel.furniture),
      S.panel({ 1.1, 2.6, 0.08 }, { -w / 2 + 0.5, 2.2, -d / 2 - 0.04 }, { relief = 0.04 }),
      S.panel({ 1.1, 2.6, 0.08 }, { w / 2 - 0.5, 2.2, -d / 2 - 0.04 }, { relief = 0.04 }) }),
    S.part("Top", dark, {
      S.box({ w + 0.5, 0.3, d + 0.4 }, { 0, topY, 0 }, S.bevel.furniture) }),
    S.part("Rail", wood, {
      S.box({ w + 0.5, 0.32, 0.16 }, { 0, topY + 0.3, d / 2 + 0.12 }, 0.06),
      S.box({ 0.16, 0.32, d + 0.4 }, { -w / 2 - 0.17, topY + 0.3, 0 }, 0.06),
      S.box({ 0.16, 0.32, d + 0.4 }, { w / 2 + 0.17, topY + 0.3, 0 }, 0.06) }),
    S.part("Rim", brass, {
      S.box({ w + 0.3, 0.16, 0.08 }, { 0, topY - 0.3, -d / 2 - 0.06 }, 0.03),
      S.box({ w + 0.3, 0.1, 0.06 }, { 0, 2.0, -d / 2 - 0.04 }, 0.02) }),
    S.part("Chart", S.paint(c.sea, 0.35), {
      S.box({ 5.6, 0.04, d - 0.7 }, { glassAt[1], topY + 0.16, 0 }, 0.01) }),
    S.part("ChartLand", S.paint(c.land, 0.4), {
      S.box({ 1.6, 0.05, 1.1 }, { glassAt[1] - 1.8, topY + 0.17, 0.6 }, 0.2),
      S.box({ 1.2, 0.05, 0.8 }, { glassAt[1] + 1.9, topY + 0.17, -0.8 }, 0.2) }),
    S.node("Tracing", { children = {
      S.part("Sheet", S.paint(c.paper, 0.3), {
        S.box({ 2.6, 0.02, 1.9 }, { glassAt[1] + 0.3, topY + 0.2, -0.1 }, 0.005,
              { rotation = { 0, 8, 0 } }) }),
      S.part("Line", S.paint(c.pencil, 0.2), {
        S.tube({ { glassAt[1] - 0.7, topY + 0.22, 0.4 }, { glassAt[1] + 0.2, topY + 0.22, -0.4 },
                 { glassAt[1] + 0.9, topY + 0.22, 0.3 }, { glassAt[1] + 1.3, topY + 0.22, -0.5 } },
               0.025) }),
      marks.makersMark { palette = c, position = { glassAt[1] + 1.2, topY + 0.23, 0.5 },
                         size = 0.36, rotation = { 90, 0, 0 } },
    } }),
    S.node("Glass", { position = glassAt, children = {
      S.part("Pane", { color = { 0.8, 0.9, 0.92, 0.22 }, blend = 1, smoothness = 0.95,
                       castShadows = false },
             { S.box({ 5.8, 0.06, d - 0.5 }, { 0, 0.0, -(d - 0.5) / 2 }, 0.01) }),
      S.part("Clips", brass, {
        S.box({ 0.5, 0.1, 0.3 }, { -2.7, 0.05, -(d - 0.5) + 0.1 }, 0.03),
        S.box({ 0.5, 0.1, 0.3 }, { 2.7, 0.05, -(d - 0.5) + 0.1 }, 0.03),
        S.box({ 5.9, 0.08, 0.12 }, { 0, 0.04, -(d - 0.5) }, 0.03) }),
    } }),
    S.part("Rulers", S.paint("#2A2420", 0.5), {
      S.box({ 2.4, 0.06, 0.36 }, { -w / 2 + 1.7, topY + 0.18, 1.2 }, 0.02,
            { rotation = { 0, -12, 0 } }),
      S.box({ 2.4, 0.06, 0.36 }, { -w / 2 + 1.75, topY + 0.18, 0.5 }, 0.02,
            { rotation = { 0, -12, 0 } }) }),
    S.part("RulerLinks", brass, {
      S.box({ 0.1, 0.05, 0.8 }, { -w / 2 + 1.2, topY + 0.22, 0.85 }, 0.02,
            { rotation = { 0, 20, 0 } }),
      S.box({ 0.1, 0.05, 0.8 }, { -w / 2 + 2.2, topY + 0.22, 0.85 }, 0.02,
            { rotation = { 0, 20, 0 } }) }),
    drawer,
  }, nil, 0)
end

-- ---- the small furniture ------------------------------------------------------------------------

-- The sextant case: a dovetailed box, its lid ("Lid", hinged at the back, turned about local x)
-- lined in green baize, the sextant bedded in it and a small brass key in the lid's pocket
-- ("Key", hidden once taken).
function chart.sextantCase(t)
  local c = pal(t)
  local w, h, d = 2.6, 1.1, 2.0
  return S.prop(t, "SextantCase", 0, {
    S.part("Box", S.wood(c.woodLight), { S.box({ w, h, d }, { 0, h / 2, 0 }, 0.06) }),
    S.part("Lining", S.cloth(c.baize), { S.box({ w - 0.25, 0.08, d - 0.25 }, { 0, h - 0.02, 0 },
                                               0.02) }),
    S.part("Sextant", S.metal(c.brass, 0.75), {
      S.extrude(S.polygon(join({ { 0, 0 } }, arc(0, 0, 0.8, 240, 300, 10)), 0.02), 0.06,
                { 0, h + 0.02, 0.45 }, 0.01, { rotation = { 90, 0, 0 } }),
      S.cylinder(0.07, 0.7, { 0.25, h + 0.08, -0.1 }, 0.02, { rotation = { 0, 0, 90 } }) }),
    S.part("Clasps", S.metal(c.brass, 0.75), {
      S.box({ 0.26, 0.3, 0.06 }, { -0.7, h - 0.15, -d / 2 - 0.03 }, 0.02),
      S.box({ 0.26, 0.3, 0.06 }, { 0.7, h - 0.15, -d / 2 - 0.03 }, 0.02) }),
    S.node("Lid", { position = { 0, h, d / 2 }, children = {
      S.part("Wood", S.wood(c.woodLight), { S.box({ w, 0.22, d }, { 0, 0.11, -d / 2 }, 0.06) }),
      S.part("Plate", S.metal(c.brass, 0.75), { S.box({ 0.8, 0.03, 0.4 },
                                                       { 0, 0.235, -d / 2 }, 0.01) }),
      S.node("Key", { position = { 0, 0.0, -d / 2 }, children = {
        chart.brassKey { palette = c, position = { 0, -0.05, 0 }, rotation = { 90, 0, 0 },
                         size = 0.7 } } }),
    } }),
  }, nil, 0)
end

-- A small brass key with a round bow: the captain's locker's. size: its length.
function chart.brassKey(t)
  local c = pal(t)
  local k = (t.size or 1) / 1
  return S.prop(t, "BrassKey", 0, {
    S.part("Brass", S.metal(c.brass, 0.8), {
      S.torus(0.2 * k, 0.05 * k, { -0.35 * k, 0, 0 }, { rotation = { 90, 0, 0 } }),
      S.cylinder(0.045 * k, 0.6 * k, { 0.05 * k, 0, 0 }, 0.01, { rotation = { 0, 0, 90 } }),
      S.box({ 0.1 * k, 0.2 * k, 0.05 * k }, { 0.3 * k, -0.1 * k, 0 }, 0.01),
      S.box({ 0.06 * k, 0.14 * k, 0.05 * k }, { 0.18 * k, -0.08 * k, 0 }, 0.01) }),
  })
end

-- The companionway key: long, iron-dark with a brass bow cut as a ship's wheel. size: length.
function chart.companionKey(t)
  local c = pal(t)
  local k = (t.size or 1.4) / 1.4
  local spokes = {}
  for i = 0, 7 do
    local a = i * 45
    spokes[#spokes + 1] = S.cylinder(0.03 * k, 0.56 * k, { -0.55 * k, 0, 0 }, 0.005,
                                     { rotation = { 0, 0, a } })
  end
  return S.prop(t, "CompanionKey", 0, {
    S.part("Bow", S.metal(c.brass, 0.8), S.append({
      S.torus(0.22 * k, 0.05 * k, { -0.55 * k, 0, 0 }, { rotation = { 90, 0, 0 } }) }, spokes)),
    S.part("Shank", S.metal(c.iron, 0.6), {
      S.cylinder(0.06 * k, 1.1 * k, { 0.2 * k, 0, 0 }, 0.01, { rotation = { 0, 0, 90 } }),
      S.box({ 0.14 * k, 0.3 * k, 0.06 * k }, { 0.62 * k, -0.14 * k, 0 }, 0.01),
      S.box({ 0.08 * k, 0.2 * k, 0.06 * k }, { 0.42 * k, -0.1 * k, 0 }, 0.01) }),
  })
end

-- A pair of brass dividers, legs slightly open. size: length.
function chart.dividers(t)
  local c = pal(t)
  local k = (t.size or 1.6) / 1.6
  return S.prop(t, "Dividers", 0, {
    S.part("Legs", S.metal(c.brass, 0.8), {
      S.tube({ { 0, 0.8 * k, 0 }, { -0.22 * k, -0.75 * k, 0 } }, 0.045 * k),
      S.tube({ { 0, 0.8 * k, 0 }, { 0.22 * k, -0.75 * k, 0 } }, 0.045 * k),
      S.cylinder(0.12 * k, 0.1 * k, { 0, 0.8 * k, 0 }, 0.02, { rotation = { 90, 0, 0 } }),
      S.sphere(0.07 * k, { 0, 0.95 * k, 0 }) }),
    S.part("Points", S.metal(c.iron, 0.7), {
      S.tube({ { -0.22 * k, -0.75 * k, 0 }, { -0.25 * k, -0.92 * k, 0 } }, 0.02 * k),
      S.tube({ { 0.22 * k, -0.75 * k, 0 }, { 0.25 * k, -0.92 * k, 0 } }, 0.02 * k) }),
  })
end

-- Her tracing, rolled loosely: a pale sheet with the pencil line showing through.
function chart.tracingRoll(t)
  local c = pal(t)
  return S.prop(t, "TracingRoll", 0, {
    S.part("Sheet", S.paint(c.paper, 0.3), {
      S.cylinder(0.32, 2.2, { 0, 0, 0 }, 0.04, { rotation = { 0, 0, 90 } }),
      S.box({ 1.6, 0.03, 1.0 }, { 0.2, -0.3, -0.5 }, 0.01, { rotation = { 20, 0, 0 } }) }),
    S.part("Pencil", S.paint(c.pencil, 0.2), {
      S.tube({ { -0.4, -0.31, -0.2 }, { 0.2, -0.33, -0.7 }, { 0.8, -0.35, -0.5 } }, 0.02) }),
    marks.makersMark { palette = c, position = { 0.6, -0.3, -0.8 }, size = 0.3,
                       rotation = { 110, 0, 0 } },
  })
end

-- The captain's locker: a tall mahogany press, its door ("Door", hinged on the left, turned
-- about its local y) with a brass escutcheon; inside, shelves with logbooks and the pilot book
-- lying ready ("Book", hidden once taken).
function chart.captainsLocker(t)
  local c = pal(t)
  local w, h, d = 4.2, 9.2, 2.2
  local books = {}
  local rand = S.random(7)
  local x = -w / 2 + 0.45
  while x < w / 2 - 0.6 do
    local bw = 0.22 + rand() * 0.18
    local bh = 1.0 + rand() * 0.4
    books[#books + 1] = S.box({ bw, bh, 1.3 }, { x + bw / 2, 6.3 + bh / 2, 0.1 }, 0.03)
    x = x + bw + 0.03
  end
  return S.prop(t, "CaptainsLocker", d / 2, {
    S.part("Carcass", S.wood(c.wood), {
      S.box({ w, h, d }, { 0, h / 2, 0.05 }, S.bevel.furniture),
      S.box({ w + 0.3, 0.35, d + 0.3 }, { 0, h + 0.1, 0.05 }, S.bevel.trim) }),
    S.part("Inside", S.wood(c.woodDark), {
      S.box({ w - 0.4, h - 0.8, 0.1 }, { 0, h / 2, -d / 2 + 0.3 }, 0.02) }),
    S.part("Shelves", S.wood(c.woodLight), {
      S.box({ w - 0.4, 0.12, d - 0.5 }, { 0, 6.2, 0.05 }, 0.03),
      S.box({ w - 0.4, 0.12, d - 0.5 }, { 0, 3.6, 0.05 }, 0.03) }),
    S.part("Logbooks", S.cloth(c.leather), books),
    S.node("Book", { position = { 0, 3.66, -0.1 }, children = {
      S.part("Closed", S.cloth(c.blue), { S.box({ 2.2, 0.36, 1.5 }, { 0, 0.18, 0 }, 0.05) }),
      S.part("Edge", S.paint(c.paper, 0.3), { S.box({ 2.1, 0.26, 1.4 }, { 0, 0.18, -0.06 },
                                                    0.02) }),
    } }),
    S.node("Door", { position = { -w / 2 + 0.1, 0, -d / 2 - 0.05 }, children = {
      S.part("Leaf", S.wood(c.wood), {
        S.box({ w - 0.2, h - 0.4, 0.18 }, { (w - 0.2) / 2, h / 2, 0 }, S.bevel.furniture),
        S.panel({ w - 1.0, 3.6, 0.08 }, { (w - 0.2) / 2, h * 0.7, -0.11 }, { relief = 0.04 }),
        S.panel({ w - 1.0, 3.6, 0.08 }, { (w - 0.2) / 2, h * 0.27, -0.11 }, { relief = 0.04 }) }),
      S.part("Brass", S.metal(c.brass, 0.75), {
        S.box({ 0.36, 0.7, 0.05 }, { w - 0.65, h * 0.5, -0.12 }, 0.03),
        S.sphere(0.14, { w - 0.65, h * 0.5 + 0.5, -0.2 }) }),
      S.part("Keyhole", S.paint(c.ink, 0.2), {
        S.cylinder(0.06, 0.04, { w - 0.65, h * 0.5 + 0.08, -0.15 }, 0.01,
                   { rotation = { 90, 0, 0 } }),
        S.box({ 0.05, 0.16, 0.04 }, { w - 0.65, h * 0.5 - 0.04, -0.15 }, 0.01) }),
    } }),
  }, nil, 0)
end

-- Two chronometers in gimballed brass bowls, in a mahogany box with its lid up.
function chart.chronometers(t)
  local c = pal(t)
  local parts = {}
  local faces, hands = {}, {}
  for i, x in ipairs({ -0.85, 0.85 }) do
    parts[#parts + 1] = S.torus(0.62, 0.05, { x, 1.15, 0 }, { rotation = { 90, 0, 0 } })
    parts[#parts + 1] = S.cylinder(0.6, 0.2, { x, 1.15, 0.1 }, 0.03, { rotation = { 90, 0, 0 } })
    faces[#faces + 1] = S.cylinder(0.52, 0.04, { x, 1.15, -0.02 }, 0.01,
                                   { rotation = { 90, 0, 0 } })
    local a = i * 70
    hands[#hands + 1] = S.box({ 0.04, 0.4, 0.02 }, { x, 1.15, -0.06 }, 0.005,
                              { rotation = { 0, 0, a } })
    hands[#hands + 1] = S.box({ 0.04, 0.28, 0.02 }, { x, 1.15, -0.07 }, 0.005,
                              { rotation = { 0, 0, a + 140 } })
  end
  return S.prop(t, "Chronometers", 0, {
    S.part("Box", S.wood(c.wood), {
      S.box({ 3.6, 0.6, 1.6 }, { 0, 0.3, 0 }, 0.06),
      S.box({ 3.6, 1.6, 0.12 }, { 0, 1.3, 0.8 }, 0.05) }),
    S.part("Bowls", S.metal(c.brass, 0.75), parts),
    S.part("Faces", S.paint(c.paper, 0.5), faces),
    S.part("Hands", S.paint(c.ink, 0.3), hands),
  }, nil, 0)
end

-- An aneroid barometer: a brass-rimmed dial on a carved mahogany board, its needle ("Needle")
-- turning about local z.
function chart.barometer(t)
  local c = pal(t)
  local ticks = {}
  for i = 0, 12 do
    local x, y = S.clockPoint(0.75, -0.35 + i * 0.7 / 12)
    ticks[#ticks + 1] = S.box({ 0.03, 0.14, 0.02 }, { x, y, -0.24 }, 0.005,
                              { rotation = { 0, 0, -(-0.35 + i * 0.7 / 12) * 360 } })
  end
  return S.prop(t, "Barometer", 0, {
    S.part("Board", S.wood(c.wood), { S.extrude(S.circle(1.25), 0.16, { 0, 0, -0.08 }, 0.05) }),
    S.part("Rim", S.metal(c.brass, 0.8), { S.torus(0.98, 0.09, { 0, 0, -0.2 },
                                                   { rotation = { 90, 0, 0 } }) }),
    S.part("Face", S.paint(c.paper, 0.45), { S.cylinder(0.95, 0.04, { 0, 0, -0.2 }, 0.01,
                                                        { rotation = { 90, 0, 0 } }) }),
    S.part("Ticks", S.paint(c.ink, 0.3), ticks),
    S.node("Needle", { position = { 0, 0, -0.27 }, rotation = { 0, 0, -20 }, children = {
      S.part("Steel", S.paint(c.ink, 0.4), { S.box({ 0.05, 0.8, 0.02 }, { 0, 0.3, 0 }, 0.01),
                                             S.cylinder(0.07, 0.04, { 0, 0, 0 }, 0.01,
                                                        { rotation = { 90, 0, 0 } }) }) } }),
  }, nil, 0)
end

-- The signal-flag locker: a cabinet of square pigeonholes, a rolled flag in each showing its
-- colours on its end, two flags hanging out over the front; `empty` leaves one hole bare
-- (numbered along the rows from the bottom left, as seen from the front; cell: a hole's size).
-- Parts: "Carcass", "Holes", "Rolls", "Hanging".
function chart.flagLocker(t)
  local c = pal(t)
  local cols, rows = 4, 4
  local cell = t.cell or 0.9
  local w, h, d = cols * cell + 0.4, rows * cell + 0.5, 1.8
  local holes, rolls, ends = {}, {}, {}
  local order = { "red", "white", "blue", "yellow", "black", "white", "red", "blue", "yellow",
                  "red", "white", "black", "blue", "yellow", "white", "red" }
  local rollParts = {}
  for r = 0, rows - 1 do
    for col = 0, cols - 1 do
      local x = (col - (cols - 1) / 2) * cell
      local y = 0.45 + (r + 0.5) * cell
      holes[#holes + 1] = S.box({ cell - 0.1, cell - 0.1, 0.2 }, { x, y, -d / 2 + 0.05 }, 0.02)
      local index = r * cols + col + 1
      if index ~= t.empty then
        local colour = order[index]
        rollParts[colour] = rollParts[colour] or {}
        local list = rollParts[colour]
        list[#list + 1] = S.cylinder(cell / 3, 1.2, { x, y - 0.08, -d / 2 + 0.5 }, 0.05,
                                     { rotation = { 90, 0, 0 } })
        ends[#ends + 1] = S.torus(cell / 4.5, 0.03, { x, y - 0.08, -d / 2 - 0.11 },
                                  { rotation = { 90, 0, 0 } })
      end
    end
  end
  for colour, shapes in pairs(rollParts) do
    rolls[#rolls + 1] = S.part("Roll" .. colour, S.cloth(c[colour]), shapes)
  end
  local hanging = S.node("Hanging", { position = { -0.45, 0.45 + 3 * cell, -d / 2 - 0.12 },
    children = chart.flag("cross", 0.8, 0.6, c) })
  local hanging2 = S.node("Hanging2", { position = { 0.9, 0.45 + 1 * cell - 0.1, -d / 2 - 0.12 },
    children = chart.flag("halves", 0.8, 0.6, c) })
  return S.prop(t, "FlagLocker", d / 2, S.append({
    S.part("Carcass", S.wood(c.wood), {
      S.box({ w, h, d }, { 0, h / 2, 0 }, S.bevel.furniture),
      S.box({ w + 0.3, 0.3, d + 0.3 }, { 0, h + 0.1, 0 }, S.bevel.trim) }),
    S.part("Holes", S.wood(c.woodDark), holes),
    S.part("Ends", S.paint(S.mix(c.cream, c.ink, 0.3), 0.3), ends),
    hanging, hanging2,
  }, rolls), nil, 0)
end

-- A rack of rolled charts on the wall: three rails of pigeonhole bars holding rolls of many
-- lengths, their ends cream and tied with tape. Parts: "Rack", "Rolls", "Tapes".
function chart.chartRack(t)
  local c = pal(t)
  local w = t.size or 4.4
  local rand = S.random(t.seed or 3)
  local rolls, tapes, bars = {}, {}, {}
  for row = 0, 2 do
    local y = 0.5 + row * 1.1
    bars[#bars + 1] = S.box({ w, 0.14, 0.9 }, { 0, y - 0.42, -0.45 }, 0.04)
    local x = -w / 2 + 0.35
    while x < w / 2 - 0.3 do
      local r = 0.16 + rand() * 0.1
      local len = 1.2 + rand() * 0.9
      rolls[#rolls + 1] = S.cylinder(r, len, { x, y - 0.42 + r + 0.07, -len / 2 + 0.2 }, 0.05,
                                     { rotation = { 90, 0, 0 } })
      tapes[#tapes + 1] = S.torus(r + 0.01, 0.025, { x, y - 0.42 + r + 0.07, -len * 0.7 + 0.2 },
                                  { rotation = { 90, 0, 0 } })
      x = x + 2 * r + 0.06
    end
  end
  return S.prop(t, "ChartRack", 0, {
    S.part("Rack", S.wood(c.woodDark), S.append(bars, {
      S.box({ 0.16, 3.4, 1.0 }, { -w / 2 - 0.08, 1.5, -0.5 }, 0.05),
      S.box({ 0.16, 3.4, 1.0 }, { w / 2 + 0.08, 1.5, -0.5 }, 0.05) })),
    S.part("Rolls", S.paint(c.paper, 0.3), rolls),
    S.part("Tapes", S.cloth(c.red), tapes),
  }, nil, 0)
end

-- A brass telescope laid in two wall brackets, drawn out one stage. Parts: "Tube" and
-- "Brackets"; the tube turns about its local y in the brackets.
function chart.telescope(t)
  local c = pal(t)
  local k = t.size or 1.6
  return S.prop(S.with(t, { scale = { k, k, k } }), "Telescope", 0, {
    S.part("Brackets", S.wood(c.woodDark), {
      S.box({ 0.2, 0.7, 0.7 }, { -1.0, -0.2, -0.35 }, 0.04),
      S.box({ 0.2, 0.7, 0.7 }, { 1.0, -0.2, -0.35 }, 0.04) }),
    S.node("Tube", { position = { 0, 0.25, -0.45 }, children = {
      S.part("Brass", S.metal(c.brass, 0.8), {
        S.cylinder(0.2, 1.9, { -0.3, 0, 0 }, 0.03, { rotation = { 0, 0, 90 } }),
        S.cylinder(0.15, 1.0, { 1.1, 0, 0 }, 0.03, { rotation = { 0, 0, 90 } }),
        S.cylinder(0.24, 0.3, { -1.3, 0, 0 }, 0.04, { rotation = { 0, 0, 90 } }),
        S.cylinder(0.1, 0.3, { 1.7, 0, 0 }, 0.02, { rotation = { 0, 0, 90 } }) }),
      S.part("Leather", S.cloth(c.leather), {
        S.cylinder(0.215, 0.7, { -0.3, 0, 0 }, 0.03, { rotation = { 0, 0, 90 } }) }),
    } }),
  }, nil, 0)
end

-- A dressing line of signal flags strung along a wall, sagging a little between its two cleats:
-- `length`, `flags` (names of chart.flags, left to right). Parts: "Line", "Cleats", "FlagN".
function chart.flagLine(t)
  local c = pal(t)
  local length = t.length or 10
  local names = t.flags or chart.flags
  local n = #names
  local sag = t.sag or 0.5
  local function lineY(x)
    local u = x / (length / 2)
    return -sag * (1 - u * u)
  end
  local points = {}
  for i = 0, 16 do
    local x = -length / 2 + length * i / 16
    points[#points + 1] = { x, lineY(x), -0.3 }
  end
  local children = {
    S.part("Line", S.cloth(c.rope or c.cream), { S.tube(points, 0.03, { smooth = true }) }),
    S.part("Cleats", S.metal(c.brass, 0.7), {
      S.box({ 0.4, 0.12, 0.3 }, { -length / 2, 0, -0.15 }, 0.04),
      S.box({ 0.4, 0.12, 0.3 }, { length / 2, 0, -0.15 }, 0.04) }),
  }
  for i, name in ipairs(names) do
    local x = -length / 2 + length * i / (n + 1)
    children[#children + 1] = S.node("Flag" .. i, {
      position = { x, lineY(x) - 0.5, -0.32 }, rotation = { 0, 0, (i % 2 == 0) and 3 or -3 },
      children = chart.flag(name, 1.3, 0.92, c) })
  end
  return S.prop(t, "FlagLine", 0, children, nil, 0)
end

return chart
