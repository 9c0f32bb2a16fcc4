-- The post office's props: the room's shell and its stone floor, the counter with its brass
-- grille and glass hatch, a parcel scale, the parcel, the wall of pigeonholes under its roller
-- shutter, the mail trolley and its sacks, the crank that winds the shutter, rubber stamps, the
-- boxes of the town's post, a pillar box, a franking machine, a wall telephone, a waiting bench,
-- the shop window onto the street, and the clockmaker's mark.
--
--   local po = require "kit.props.postoffice"
--   po.counter { wall = "right", along = -2, offset = 3.2 }
--   po.pigeonholes { wall = "left", along = 1, height = 4.6 }
--
-- Every prop takes `palette` (default po.palette) and stands as the kit's props do
-- (kit/shape.lua): on a wall with wall, along, height and offset, or freely with position and
-- turn.
local S = require "kit.shape"
local palettes = require "kit.palettes"
local marks = require "kit.props.marks"
local kitchen = require "kit.props.kitchen"
local street = require "kit.props.street"

local po = {}

po.palette = S.with(palettes.hall, {
  wall = "#6F8C78", wallPattern = "#7F9C88", wainscot = "#3F5E4E", cap = "#5A3628",
  floor = "#D8CBB0", floorSeam = "#B8AA8E",
  wood = "#6A4030", woodDark = "#4E2E22", trim = "#EFE4CC",
  cream = "#EFE4CC", paper = "#F2E9D6", ink = "#2A2420",
  brass = "#D4A452", iron = "#3E4246",
  accent = "#B5463A", accent2 = "#D6A852",
  cloth = "#B5463A", leaf = "#5E8A55", pot = "#B86A4B",
  rugInner = "#B5463A", rugOuter = "#3F5E4E", rugMotif = "#EFE4CC",
  sky = "#C9D6DF", skyLow = "#E4D8C8", sun = "#F4EAD2",
  red = "#B5463A", redDark = "#8E3128", kraft = "#B89368", kraftDark = "#96714C",
  string = "#E8DCC0", wax = "#9E2F2A", slate = "#545A5E", stone = "#8E8A80",
  tileDark = "#5D6B70", canvas = "#C9B994", canvasDark = "#A8966E",
  roof = "#6E4A42", roofDark = "#4E3430", town = "#A9A49A", snow = "#F4F2EC",
})

local function pal(t)
  return t.palette or po.palette
end

-- ---- the shell ------------------------------------------------------------------------------

-- The two walls of one half: the kitchen's shell, in the post office's paint.
function po.walls(t)
  t = t or {}
  return kitchen.walls(S.with(t, { palette = pal(t) }))
end

-- The floor: 24 by 24 of square stone flags (3 across) in cream, with a slate-blue diamond set
-- at every corner where four flags meet, and a slate border.
function po.floor(t)
  t = t or {}
  local c = pal(t)
  local n, size = 8, 3
  local flags, insets = {}, {}
  for i = 0, n - 1 do
    for j = 0, n - 1 do
      flags[#flags + 1] = S.box({ size - 0.1, 0.06, size - 0.1 },
                                { -12 + size * (i + 0.5), 0.0, -12 + size * (j + 0.5) }, 0.03,
                                { sharp = { "bottom" } })
    end
  end
  for i = 1, n - 1 do
    for j = 1, n - 1 do
      insets[#insets + 1] = S.box({ 0.7, 0.07, 0.7 }, { -12 + size * i, 0.005, -12 + size * j },
                                  0.02, { rotation = { 0, 45, 0 }, sharp = { "bottom" } })
    end
  end
  return S.node(t.name or "Floor", { children = {
    S.part("Base", S.paint(c.slate, 0.3), {
      S.box({ 24.6, 0.8, 24.6 }, { -0.3, -0.43, 0.3 }, 0.12, { subdivide = 0.55 }) }),
    S.part("Flags", S.paint(c.floor, 0.45), flags),
    S.part("Insets", S.paint(c.tileDark, 0.5), insets),
  } })
end

-- ---- the counter ----------------------------------------------------------------------------

-- The post-office counter: a mahogany body with panels, a slate top, and a brass grille with a
-- glass hatch in its middle. size {width, height, depth} (default {11, 4.4, 2.8}); grille
-- height above the top (default 5). Parts: "Body", "Top", "Grille", "Hatch" (the glass pane,
-- moving up along its local y opens it), "Slip" (the postage slip under the hatch) with
-- "Slip/Stamp" (hidden until stuck on), "Bell", "Sign" (a brass plate with a post horn).
function po.counter(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 11, 4.4, 2.8 })
  local gh = t.grille or 5
  local hatchW, hatchH = 2.8, 2.2
  local wood = S.wood(t.color or c.wood)
  local body = {
    S.box({ w, h - 0.5, d - 0.3 }, { 0, (h - 0.5) / 2 + 0.25, 0.15 }, S.bevel.furniture),
    S.box({ w + 0.1, 0.3, d - 0.1 }, { 0, 0.15, 0.1 }, S.bevel.furniture),
    S.panel({ w - 0.6, h - 1.3, 0.16 }, { 0, (h - 1.3) / 2 + 0.5, -d / 2 + 0.1 },
            { columns = 4, rows = 1, margin = 0.3, gap = 0.3, relief = 0.06, moulding = 0.06,
              fieldBevel = 0.1 }),
  }
  local top = { S.box({ w + 0.4, 0.25, d + 0.3 }, { 0, h - 0.125, 0 }, 0.08) }
  -- The grille: a frame on the top's middle line, bars on both sides of the hatch, an arched
  -- crest, and the hatch's own frame.
  local gz = 0.1
  local grille = {
    S.box({ w, 0.18, 0.18 }, { 0, h + gh, gz }, 0.05),
    S.box({ w, 0.14, 0.18 }, { 0, h + 0.1, gz }, 0.05),
    S.box({ 0.2, gh, 0.2 }, { -w / 2 + 0.1, h + gh / 2, gz }, 0.05),
    S.box({ 0.2, gh, 0.2 }, { w / 2 - 0.1, h + gh / 2, gz }, 0.05),
    S.box({ 0.16, gh, 0.18 }, { -hatchW / 2 - 0.08, h + gh / 2, gz }, 0.04),
    S.box({ 0.16, gh, 0.18 }, { hatchW / 2 + 0.08, h + gh / 2, gz }, 0.04),
    S.box({ hatchW, 0.16, 0.18 }, { 0, h + hatchH + 0.1, gz }, 0.04),
  }
  local x = -w / 2 + 0.5
  while x < w / 2 - 0.3 do
    if math.abs(x) > hatchW / 2 + 0.25 then
      grille[#grille + 1] = S.cylinder(0.045, gh - 0.2, { x, h + gh / 2, gz }, 0,
                                       { segments = 8 })
      grille[#grille + 1] = S.sphere(0.1, { x, h + gh * 0.55, gz })
    end
    x = x + 0.42
  end
  -- Over the hatch, a little arched crest with a round plate for the sign.
  grille[#grille + 1] = S.extrude(S.ring(S.archPoints(hatchW + 0.4, 1.2, 0.6),
                                         S.archPoints(hatchW, 0.9, 0.45), 0.04), 0.12,
                                  { 0, h + gh + 0.6, gz })
  -- The fascia: a moulded board along the grille's top, as long as the counter.
  body[#body + 1] = S.box({ w + 0.3, 0.7, 0.5 }, { 0, h + gh + 0.45, gz + 0.05 }, 0.08)
  body[#body + 1] = S.box({ w + 0.6, 0.18, 0.7 }, { 0, h + gh + 0.88, gz + 0.05 }, 0.06)
  local hatchY = h + 0.15
  local children = {
    S.part("Body", wood, body),
    S.part("Top", S.paint(c.slate, 0.55), top),
    S.part("Grille", S.metal(c.brass, 0.7), grille),
    S.node("Hatch", { position = { 0, hatchY, gz }, children = {
      S.part("Glass", { color = { 0.85, 0.92, 0.95, 0.22 }, blend = 1, smoothness = 0.95,
                        castShadows = false }, {
        S.box({ hatchW, hatchH - 0.1, 0.05 }, { 0, (hatchH - 0.1) / 2, 0 }, 0) }),
      S.part("Rim", S.metal(c.brass, 0.75), {
        S.box({ hatchW, 0.12, 0.12 }, { 0, 0.06, 0 }, 0.03),
        S.box({ 0.5, 0.14, 0.16 }, { 0, 0.2, -0.08 }, 0.04),
      }),
    } }),
    S.part("Sign", S.metal(c.brass, 0.7), {
      S.cylinder(0.62, 0.1, { 0, h + gh + 1.05, gz - 0.25 }, 0.03, { rotation = { 90, 0, 0 } }),
    }, { children = {
      S.part("Horn", S.paint(c.red, 0.4), po.hornShapes(0.8, { -0.05, h + gh + 1.05,
                                                                gz - 0.32 })),
    } }),
    -- The postage slip, on the top before the hatch: a cream card with a dotted bird's outline
    -- where the stamp must go.
    S.node("Slip", { position = { 0.2, h + 0.01, -0.75 }, rotation = { 0, -6, 0 }, children = {
      S.part("Card", S.paint(c.paper, 0.2), { S.box({ 1.6, 0.03, 1.0 }, { 0, 0.015, 0 }, 0.01) }),
      S.part("Outline", S.paint(c.ink, 0.2), po.dottedFrame(0.5, 0.62, { 0.45, 0.04, 0 })),
      S.part("Lines", S.paint("#8C8478", 0.2), {
        S.box({ 0.75, 0.01, 0.05 }, { -0.3, 0.035, 0.25 }, 0.004),
        S.box({ 0.6, 0.01, 0.05 }, { -0.37, 0.035, 0.05 }, 0.004),
        S.box({ 0.7, 0.01, 0.05 }, { -0.32, 0.035, -0.15 }, 0.004),
      }),
      S.part("Bird", S.paint("#9A9288", 0.2), po.birdShapes(0.32, { 0.45, 0.036, 0 }, true)),
      S.node("Stamp", { active = false, position = { 0.45, 0.05, 0 }, children = {
        po.stamp { palette = c, flat = true, size = 0.56 } } }),
    } }),
    S.node("Bell", { position = { -w / 2 + 1.6, h, -0.7 }, children = {
      S.part("Dome", S.metal(c.brass, 0.85), {
        S.lathe({ { 0, 0.12 }, { 0.42, 0.12 }, { 0.4, 0.22 }, { 0.3, 0.42 }, { 0.1, 0.52 },
                  { 0, 0.53 } }, { 0, 0, 0 }, 0.02),
        S.cylinder(0.05, 0.14, { 0, 0.58, 0 }, 0.02),
      }),
      S.part("Foot", S.wood(c.woodDark), { S.cylinder(0.5, 0.12, { 0, 0.06, 0 }, 0.04) }),
    } }),
  }
  return S.prop(t, "Counter", d / 2, children)
end

-- A post horn: a coiled horn with its bell to the right, flat in the xy plane facing -z,
-- `size` across. Returns shapes.
function po.hornShapes(size, at)
  local k = size
  local x, y, z = at[1], at[2], at[3]
  local coil = {}
  for i = 0, 20 do
    local a = math.pi * 2 * i / 20
    coil[#coil + 1] = { x + math.cos(a) * 0.28 * k, y + math.sin(a) * 0.24 * k, z }
  end
  return {
    S.tube(coil, 0.05 * k, { smooth = true }),
    S.tube({ { x + 0.28 * k, y, z }, { x + 0.55 * k, y + 0.05 * k, z },
             { x + 0.7 * k, y + 0.12 * k, z } }, 0.06 * k, { smooth = true }),
    -- The bell, flaring to the right.
    S.lathe({ { 0, 0 }, { 0.07 * k, 0 }, { 0.12 * k, 0.12 * k }, { 0.26 * k, 0.24 * k },
              { 0.26 * k, 0.27 * k }, { 0, 0.27 * k } }, { x + 0.62 * k, y + 0.12 * k, z }, 0.01,
            { rotation = { 0, 0, -90 } }),
    S.tube({ { x - 0.28 * k, y, z }, { x - 0.5 * k, y - 0.02 * k, z } }, 0.035 * k),
  }
end

-- A small bird in profile (a swallow: body, wing and forked tail), flat in the xz plane when
-- `flat`, else in the xy plane facing -z; `size` across. Returns shapes.
function po.birdShapes(size, at, flat)
  local k = size
  local outline = S.polygon({
    { -0.5 * k, 0.02 * k }, { -0.22 * k, 0.14 * k }, { 0.08 * k, 0.18 * k },
    { 0.32 * k, 0.1 * k }, { 0.46 * k, 0.16 * k }, { 0.5 * k, 0.08 * k }, { 0.34 * k, -0.02 * k },
    { 0.1 * k, -0.12 * k }, { -0.18 * k, -0.1 * k }, { -0.5 * k, -0.26 * k },
    { -0.36 * k, -0.06 * k },
  }, 0.01 * k)
  local wing = S.polygon({ { -0.12 * k, 0.1 * k }, { 0.05 * k, 0.42 * k }, { 0.2 * k, 0.44 * k },
                           { 0.1 * k, 0.12 * k } }, 0.01 * k)
  local rotation = flat and { 90, 0, 0 } or { 0, 0, 0 }
  return {
    S.extrude(outline, 0.012, at, 0, { rotation = rotation }),
    S.extrude(wing, 0.012, at, 0, { rotation = rotation }),
  }
end

-- A rectangle of dots, width x height, flat in the xz plane at `at`: the outline where a stamp
-- goes. Returns shapes.
function po.dottedFrame(width, height, at)
  local shapes = {}
  local function dot(x, z)
    shapes[#shapes + 1] = S.cylinder(0.022, 0.01, { at[1] + x, at[2], at[3] + z }, 0,
                                     { segments = 6 })
  end
  local n = 7
  for i = 0, n do
    local f = i / n
    dot(-width / 2 + width * f, -height / 2)
    dot(-width / 2 + width * f, height / 2)
    dot(-width / 2, -height / 2 + height * f)
    dot(width / 2, -height / 2 + height * f)
  end
  return shapes
end

-- A postage stamp: a perforated white-edged stamp with a blue field and a cream bird on it.
-- size (its width, default 1; 1.24 high), flat (lying in the xz plane, else standing in xy
-- facing -z), color (the field). Parts: "Paper", "Field", "Bird".
function po.stamp(t)
  t = t or {}
  local k = t.size or 1
  local w, h = k, k * 1.24
  local n = 8
  -- Perforations: small notches all round, as bumps of the paper's own colour.
  local perf = {}
  for i = 0, n do
    local f = i / n - 0.5
    perf[#perf + 1] = S.cylinder(0.04 * k, 0.02, { f * w, 0, -h / 2 }, 0, { segments = 6 })
    perf[#perf + 1] = S.cylinder(0.04 * k, 0.02, { f * w, 0, h / 2 }, 0, { segments = 6 })
  end
  for i = 0, 10 do
    local f = i / 10 - 0.5
    perf[#perf + 1] = S.cylinder(0.04 * k, 0.02, { -w / 2, 0, f * h }, 0, { segments = 6 })
    perf[#perf + 1] = S.cylinder(0.04 * k, 0.02, { w / 2, 0, f * h }, 0, { segments = 6 })
  end
  local paper = { S.box({ w, 0.02, h }, { 0, 0.01, 0 }, 0.005) }
  S.append(paper, perf)
  local children = {
    S.part("Paper", S.paint("#F7F2E6", 0.2), paper),
    -- The print lies on the paper's top face only, so that the back stays plain paper.
    S.part("Field", S.paint(t.color or "#3C6E9A", 0.3), {
      S.box({ w * 0.78, 0.008, h * 0.8 }, { 0, 0.024, 0 }, 0.002) }),
    S.part("Bird", S.paint("#F2E6C8", 0.3), po.birdShapes(w * 0.62, { 0, 0.034, -h * 0.05 }, true)),
    S.part("Value", S.paint("#F2E6C8", 0.3), {
      S.cylinder(0.1 * k, 0.008, { w * 0.24, 0.032, h * 0.28 }, 0, { segments = 12 }) }),
  }
  local node = S.node(t.name or "Stamp", { position = t.position or { 0, 0, 0 },
                                           rotation = t.rotation or { 0, t.turn or 0, 0 },
                                           children = children })
  if not t.flat then
    node = S.node(t.name or "Stamp", { position = t.position, rotation = t.rotation,
      children = { S.node("Upright", { rotation = { -90, 0, 0 }, children = children }) } })
  end
  return node
end

-- ---- the scale and the parcel ---------------------------------------------------------------

-- A parcel scale: an iron foot, a column and a brass platform, with a round dial facing front.
-- size (platform width, default 1.8). Parts: "Foot", "Platform", "Dial", "Needle".
function po.scale(t)
  t = t or {}
  local c = pal(t)
  local k = (t.size or 1.8) / 1.8
  local children = {
    S.part("Foot", S.paint(c.iron, 0.5), {
      S.box({ 1.6 * k, 0.3 * k, 1.4 * k }, { 0, 0.15 * k, 0 }, 0.08),
      S.cylinder(0.16 * k, 0.8 * k, { 0, 0.7 * k, 0 }, 0.02),
    }),
    S.part("Platform", S.metal(c.brass, 0.7), {
      S.box({ 1.8 * k, 0.1 * k, 1.6 * k }, { 0, 1.15 * k, 0 }, 0.04) }),
    S.part("Dial", S.ceramic(c.cream), {
      S.cylinder(0.5 * k, 0.1 * k, { 0, 0.62 * k, -0.74 * k }, 0.03, { rotation = { 90, 0, 0 } }),
    }, { children = {
      S.part("Rim", S.metal(c.brass, 0.8), {
        S.torus(0.5 * k, 0.06 * k, { 0, 0.62 * k, -0.8 * k }, { rotation = { 90, 0, 0 } }) }),
      S.part("Needle", S.paint(c.redDark, 0.3), {
        S.box({ 0.05 * k, 0.4 * k, 0.02 }, { 0.1 * k, 0.75 * k, -0.81 * k }, 0.005,
              { rotation = { 0, 0, -30 } }) }),
    } }),
  }
  return S.prop(S.with(t, { position = t.position or { 0, 0, 0 } }), "Scale", 0, children)
end

-- A parcel in brown paper tied with string, its knot and a wax seal with her mark on top; with
-- plan = true its underside carries an ink plan of the pigeonhole wall (`rows` x `columns`, one
-- square marked: `mark` = {row, column}, counted from the top left as one faces it).
-- size {width, height, depth} (default {1.5, 0.9, 1.1}). Parts: "Paper", "String", "Seal",
-- "Label", "Plan".
function po.parcel(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 1.5, 0.9, 1.1 })
  local s = 0.035
  local children = {
    S.part("Paper", S.paint(c.kraft, 0.25), {
      S.box({ w, h, d }, { 0, h / 2, 0 }, 0.06),
      -- The folded ends.
      S.box({ 0.02, h * 0.7, d * 0.5 }, { -w / 2 - 0.005, h / 2, 0 }, 0.005),
      S.box({ 0.02, h * 0.7, d * 0.5 }, { w / 2 + 0.005, h / 2, 0 }, 0.005),
    }),
    S.part("String", S.cloth(c.string), {
      S.box({ w + 0.02, s, s }, { 0, h + 0.005, 0 }, 0.01),
      S.box({ s, s, d + 0.02 }, { 0, h + 0.005, 0 }, 0.01),
      S.box({ s, h + 0.02, s }, { 0, h / 2, -d / 2 - 0.005 }, 0.01),
      S.box({ s, h + 0.02, s }, { 0, h / 2, d / 2 + 0.005 }, 0.01),
      S.box({ s, h + 0.02, s }, { -w / 2 - 0.005, h / 2, 0 }, 0.01),
      S.box({ s, h + 0.02, s }, { w / 2 + 0.005, h / 2, 0 }, 0.01),
      S.box({ w + 0.02, s, s }, { 0, -0.005, 0 }, 0.01),
      S.box({ s, s, d + 0.02 }, { 0, -0.005, 0 }, 0.01),
      S.torus(0.09, 0.025, { -0.08, h + 0.04, 0.02 }, { rotation = { 90, 30, 0 } }),
      S.torus(0.09, 0.025, { 0.08, h + 0.04, -0.02 }, { rotation = { 90, -30, 0 } }),
    }),
    S.part("Seal", S.paint(c.wax, 0.45), {
      S.cylinder(0.2, 0.06, { w * 0.28, h + 0.03, d * 0.24 }, 0.025, { segments = 14 }) },
      { children = {
        marks.makersMark { position = { w * 0.28, h + 0.07, d * 0.24 }, rotation = { 90, 0, 0 },
                           size = 0.28, engraved = true, ink = "#6A1E1A" },
      } }),
    S.part("Label", S.paint(c.paper, 0.2), {
      S.box({ w * 0.34, 0.02, d * 0.3 }, { -w * 0.26, h + 0.01, -d * 0.26 }, 0.005) },
      { children = {
        S.part("Lines", S.paint(c.ink, 0.2), {
          S.box({ w * 0.24, 0.01, 0.03 }, { -w * 0.26, h + 0.022, -d * 0.3 }, 0.003),
          S.box({ w * 0.2, 0.01, 0.03 }, { -w * 0.28, h + 0.022, -d * 0.22 }, 0.003),
        }),
      } }),
  }
  if t.plan then
    children[#children + 1] = po.planUnder(c, w, d, t.rows or 4, t.columns or 5,
                                           t.mark or { 2, 4 })
  end
  return S.prop(S.with(t, { position = t.position or { 0, 0, 0 } }), "Parcel", 0, children)
end

-- The plan on a parcel's underside: a cream sheet pasted on, a grid of squares in ink with the
-- shutter's box drawn over the top row, and her mark filling one square. It reads upright when
-- the parcel is tipped toward the viewer, its front edge going down: the top row lies toward -z
-- and the first column toward -x.
function po.planUnder(c, w, d, rows, columns, mark)
  local sheetW, sheetD = w * 0.86, d * 0.86
  local cell = math.min(sheetW / (columns + 1), sheetD / (rows + 2))
  local gridW, gridD = cell * columns, cell * rows
  local lines = {}
  local y = -0.016
  local gridZ = cell * 0.55
  for i = 0, columns do
    local x = -gridW / 2 + cell * i
    lines[#lines + 1] = S.box({ 0.02, 0.008, gridD }, { x, y, gridZ }, 0)
  end
  for j = 0, rows do
    local z = gridZ - gridD / 2 + cell * j
    lines[#lines + 1] = S.box({ gridW, 0.008, 0.02 }, { 0, y, z }, 0)
  end
  -- Over the top row, the tall casing the shutter rolls into, with the round plate of its post
  -- horn, as the wall has it: the plan has an unmistakable top.
  local topZ = gridZ - gridD / 2
  local casing = cell * 1.1
  local casingZ = topZ - casing / 2 - 0.02
  lines[#lines + 1] = S.box({ gridW + 0.08, 0.008, 0.03 }, { 0, y, topZ - casing - 0.02 }, 0)
  lines[#lines + 1] = S.box({ 0.03, 0.008, casing }, { -gridW / 2 - 0.04, y, casingZ }, 0)
  lines[#lines + 1] = S.box({ 0.03, 0.008, casing }, { gridW / 2 + 0.04, y, casingZ }, 0)
  local function round(r)
    local points = {}
    for i = 0, 23 do
      points[#points + 1] = { r * math.cos(i * math.pi / 12), r * math.sin(i * math.pi / 12) }
    end
    return points
  end
  local plate = S.ring(round(cell * 0.38), round(cell * 0.3))
  lines[#lines + 1] = S.extrude(plate, 0.008, { 0, y, casingZ }, 0, { rotation = { 90, 0, 0 } })
  local r, col = mark[1], mark[2]
  local mx = -gridW / 2 + cell * (col - 0.5)
  local mz = topZ + cell * (r - 0.5)
  return S.node("Plan", { children = {
    S.part("Sheet", S.paint(c.paper, 0.2), { S.box({ sheetW, 0.012, sheetD }, { 0, -0.006, 0 },
                                                   0.004) }),
    S.part("Ink", S.paint(c.ink, 0.2), lines),
    marks.makersMark { position = { mx, y - 0.01, mz }, rotation = { -90, 0, 0 }, size = cell * 0.8,
                       engraved = true, ink = c.redDark },
  } })
end

-- ---- the pigeonholes and their shutter ------------------------------------------------------

po.pigeon = { cell = 1.7, rows = 4, columns = 5 }

-- Where pigeonhole (row, column) sits on the wall of pigeonholes, in its own frame: rows from
-- the top, columns from the left as one faces it.
function po.pigeonholeAt(row, column, rows, columns, cell)
  rows, columns, cell = rows or po.pigeon.rows, columns or po.pigeon.columns, cell or po.pigeon.cell
  local x = -columns * cell / 2 + cell * (column - 0.5)
  local y = 0.5 + cell * (rows - row + 0.5)
  return x, y
end

-- One pigeonhole's little door on its hinge (its left edge), with a brass pull and a card
-- holder, `cell` square. Its node sits on the hinge line; turning it by +angle about y opens it
-- toward the room. Parts: "Leaf" (with "Wood", "Pull", "Card").
function po.pigeonDoor(t)
  local c = pal(t)
  local s = (t.cell or po.pigeon.cell) - 0.14
  local leaf = S.node("Leaf", { children = {
    S.part("Wood", S.wood(t.color or c.wood), {
      S.box({ s, s, 0.12 }, { s / 2, 0, -0.06 }, 0.04),
      S.box({ s - 0.3, s - 0.3, 0.04 }, { s / 2, 0, -0.13 }, 0.03),
    }),
    S.part("Pull", S.metal(c.brass, 0.8), {
      S.cylinder(0.09, 0.12, { s - 0.28, -0.1, -0.18 }, 0.03, { rotation = { 90, 0, 0 } }),
      S.box({ 0.62, 0.36, 0.03 }, { s / 2, 0.36, -0.16 }, 0.02),
    }),
    S.part("Card", S.paint(c.paper, 0.2), {
      S.box({ 0.5, 0.24, 0.02 }, { s / 2, 0.36, -0.18 }, 0.005) }),
  } })
  return S.node(t.name or "Door", { position = t.position, children = { leaf } })
end

-- The wall of pigeonholes: a mahogany case of rows x columns square holes, each holding a few
-- letters behind its own little door, a cornice on top and a plinth. Parts: "Case", "Backs",
-- "Letters", and "Door<r>_<c>" (see pigeonDoor); `open` lists doors to leave open
-- ({ {r, c} }). The origin is at the case's foot, its middle, its back against the wall.
function po.pigeonholes(t)
  t = t or {}
  local c = pal(t)
  local rows, columns, cell = t.rows or po.pigeon.rows, t.columns or po.pigeon.columns,
                              t.cell or po.pigeon.cell
  local w, h, d = columns * cell + 0.3, rows * cell + 0.5, 1.4
  local case = {
    S.box({ w, 0.5, d }, { 0, 0.25, -d / 2 }, 0.06, { sharp = { "back", "bottom" } }),
    S.box({ w + 0.4, 0.35, d + 0.25 }, { 0, h + 0.18, -(d + 0.25) / 2 }, 0.08,
          { sharp = { "back" } }),
    S.box({ 0.15, h, d }, { -w / 2 + 0.075, h / 2, -d / 2 }, 0.04, { sharp = { "back" } }),
    S.box({ 0.15, h, d }, { w / 2 - 0.075, h / 2, -d / 2 }, 0.04, { sharp = { "back" } }),
  }
  for r = 1, rows - 1 do
    case[#case + 1] = S.box({ w - 0.2, 0.1, d - 0.05 }, { 0, 0.5 + cell * r, -d / 2 }, 0.02,
                            { sharp = { "back" } })
  end
  for col = 1, columns - 1 do
    case[#case + 1] = S.box({ 0.1, h - 0.5, d - 0.05 },
                            { -columns * cell / 2 + cell * col, 0.5 + (h - 0.5) / 2, -d / 2 },
                            0.02, { sharp = { "back" } })
  end
  local letters, children = {}, {}
  local rand = S.random(t.seed or 4)
  for r = 1, rows do
    for col = 1, columns do
      local x, y = po.pigeonholeAt(r, col, rows, columns, cell)
      for k = 1, 2 do
        letters[#letters + 1] = S.box({ cell * 0.62, 0.02, cell * 0.5 },
                                      { x + rand(-0.1, 0.1), y - cell * 0.4 + 0.03 * k,
                                        -d * 0.45 }, 0.005,
                                      { rotation = { 0, rand(-10, 10), 0 } })
      end
      local open = false
      for _, o in ipairs(t.open or {}) do
        if o[1] == r and o[2] == col then open = true end
      end
      children[#children + 1] = S.node("Door" .. r .. "_" .. col, {
        position = { x - (cell - 0.14) / 2, y, -d },
        children = { S.with(po.pigeonDoor { palette = c, cell = cell, name = "Hinge" },
                            { rotation = { 0, open and 100 or 0, 0 } }) },
      })
    end
  end
  S.append(children, {
    S.part("Case", S.wood(t.color or c.woodDark), case),
    S.part("Backs", S.paint("#2E2420", 0.2), {
      S.box({ w - 0.2, h - 0.5, 0.05 }, { 0, 0.5 + (h - 0.5) / 2, -0.05 }, 0) }),
    S.part("Letters", S.paint(c.paper, 0.2), letters),
  })
  return S.prop(t, "Pigeonholes", 0, children, nil, 0.05)
end

-- A roller shutter over the pigeonholes: painted slats from its box down to the plinth, the box
-- across the top with a square socket at its right end, and the crank (hidden until fitted) in
-- the socket. size {width, height} of the slatted part; casing, the height of the panelled
-- casing over it that the slats roll up into (default the shutter's own, so that they vanish).
-- Parts: "Box", "Slats" (move it up along its local y to roll the shutter up), "Socket", "Plate",
-- "Crank" (inactive; turn it about its local z).
function po.shutter(t)
  t = t or {}
  local c = pal(t)
  local w, h = S.size(t, { 8.9, 7.3 })
  local slats = {}
  local n = math.floor(h / 0.36)
  for i = 0, n - 1 do
    slats[#slats + 1] = S.box({ w, 0.32, 0.12 }, { 0, 0.18 + i * 0.36, 0 }, 0.05)
  end
  slats[#slats + 1] = S.box({ w + 0.1, 0.22, 0.2 }, { 0, 0.1, 0 }, 0.05)
  local casing = t.casing or h + 0.3
  local boxY = h + 0.6
  local children = {
    S.node("Slats", { position = { 0, 0, -1.7 }, children = {
      S.part("Metal", S.paint(t.color or "#6E7E78", 0.5), slats),
      S.part("Pull", S.metal(c.brass, 0.8), {
        S.box({ 0.9, 0.16, 0.18 }, { 0, 0.35, -0.12 }, 0.05) }),
    } }),
    -- The casing the slats roll up into: as tall as the shutter, panelled, with a cornice.
    S.part("Box", S.wood(c.woodDark), {
      S.box({ w + 0.6, casing, 2.1 }, { 0, h + casing / 2, -1.05 }, 0.1, { sharp = { "back" } }),
      S.box({ w + 1.0, 0.35, 2.4 }, { 0, h + casing + 0.17, -1.2 }, 0.08, { sharp = { "back" } }),
      S.box({ w + 0.7, 0.2, 2.2 }, { 0, h + 0.1, -1.1 }, 0.05, { sharp = { "back" } }),
      S.box({ 0.3, h, 0.4 }, { -w / 2 - 0.15, h / 2, -1.7 }, 0.06),
      S.box({ 0.3, h, 0.4 }, { w / 2 + 0.15, h / 2, -1.7 }, 0.06),
      S.panel({ w - 0.2, casing - 0.8, 0.14 }, { 0, h + casing / 2, -2.12 },
              { columns = 3, rows = 1, margin = 0.3, gap = 0.35, relief = 0.06, moulding = 0.06,
                fieldBevel = 0.1 }),
    }),
    S.part("Plate", S.metal(c.brass, 0.75), {
      S.cylinder(0.9, 0.1, { 0, h + casing / 2, -2.25 }, 0.03, { rotation = { 90, 0, 0 } }) },
      { children = { S.part("Horn", S.paint(c.red, 0.4),
                            po.hornShapes(1.2, { -0.08, h + casing / 2, -2.32 })) } }),
    S.part("Socket", S.metal(c.iron, 0.6), {
      S.cylinder(0.3, 0.12, { w / 2 - 0.2, boxY, -2.18 }, 0.03, { rotation = { 90, 0, 0 } }),
    }, { children = {
      S.part("Hole", S.paint("#141414", 0.1), {
        S.box({ 0.2, 0.2, 0.04 }, { w / 2 - 0.2, boxY, -2.25 }, 0) }),
    } }),
    S.node("Crank", { active = false, position = { w / 2 - 0.2, boxY, -2.25 }, children = {
      po.crankHandle { palette = c, turn = 0, rotation = { 0, 180, 0 } } } }),
  }
  return S.prop(t, "Shutter", 0, children, nil, 0.05)
end

-- A crank handle: a square-ended iron shaft, an arm and a turned grip painted red (grip).
-- Built with its shaft along +z from the origin (so that it plugs into a socket), the arm up;
-- size (default 1).
-- Parts: "Iron", "Grip".
function po.crankHandle(t)
  t = t or {}
  local c = pal(t)
  local k = t.size or 1
  local children = {
    S.part("Iron", S.metal(c.iron, 0.55), {
      S.box({ 0.16 * k, 0.16 * k, 0.9 * k }, { 0, 0, 0.45 * k }, 0.02),
      S.cylinder(0.1 * k, 0.12 * k, { 0, 0, 0.92 * k }, 0.02, { rotation = { 90, 0, 0 } }),
      S.box({ 0.16 * k, 1.0 * k, 0.14 * k }, { 0, 0.45 * k, 0.95 * k }, 0.04),
      S.cylinder(0.06 * k, 0.35 * k, { 0, 0.9 * k, 1.15 * k }, 0.01, { rotation = { 90, 0, 0 } }),
    }),
    S.part("Grip", S.paint(t.grip or c.red, 0.5), {
      S.lathe({ { 0, 0 }, { 0.11 * k, 0 }, { 0.14 * k, 0.2 * k }, { 0.12 * k, 0.48 * k },
                { 0.08 * k, 0.55 * k }, { 0, 0.55 * k } }, { 0, 0.9 * k, 1.2 * k }, 0.02,
              { rotation = { 90, 0, 0 } }),
    }),
  }
  return S.node(t.name or "CrankHandle", { position = t.position,
                                           rotation = t.rotation or { 0, t.turn or 0, 0 },
                                           children = children })
end

-- ---- the mail trolley and sacks -------------------------------------------------------------

-- A canvas mail sack, slumped, its neck tied with cord and a brass tag, a red post horn
-- stencilled on it. size (default 1: about 2.6 high). Parts: "Sack", "Cord", "Horn".
function po.sack(t)
  t = t or {}
  local c = pal(t)
  local k = t.size or 1
  local children = {
    S.part("Sack", S.cloth(t.color or c.canvas), {
      S.lathe({ { 0, 0 }, { 0.9, 0 }, { 1.1, 0.5 }, { 1.05, 1.4 }, { 0.7, 2.0 }, { 0.28, 2.2 },
                { 0, 2.2 } }, { 0, 0, 0 }, 0.15, { scale = { k, k, k * 0.82 } }),
      S.ellipsoid({ 0.3 * k, 0.36 * k, 0.26 * k }, { 0.04 * k, 2.45 * k, 0 }),
    }),
    S.part("Cord", S.cloth(c.redDark), {
      S.torus(0.24 * k, 0.05 * k, { 0, 2.2 * k, 0 }),
      S.tube({ { 0.2 * k, 2.2 * k, -0.1 * k }, { 0.35 * k, 1.9 * k, -0.3 * k },
               { 0.3 * k, 1.6 * k, -0.4 * k } }, 0.03 * k, { smooth = true }),
    }),
    S.part("Horn", S.paint(c.red, 0.3),
           po.hornShapes(0.9 * k, { -0.1 * k, 1.05 * k, -0.9 * k * 0.82 - 0.02 })),
  }
  return S.prop(S.with(t, { position = t.position or { 0, 0, 0 } }), "Sack", 0, children)
end

-- A mail trolley: an iron frame on four wheels, a slatted wooden bed and a push handle, loaded
-- with sacks and parcels, with a hook on its end. size {length, height, width} (default
-- {5.4, 2.8, 2.6}). Parts: "Frame", "Bed", "Wheels", "Hook", "Load".
function po.trolley(t)
  t = t or {}
  local c = pal(t)
  local l, h, w = S.size(t, { 5.4, 2.8, 2.6 })
  local bedY = 1.2
  local wheels = {}
  for _, x in ipairs({ -l / 2 + 0.7, l / 2 - 0.7 }) do
    for _, z in ipairs({ -w / 2 + 0.1, w / 2 - 0.1 }) do
      wheels[#wheels + 1] = S.cylinder(0.5, 0.18, { x, 0.5, z }, 0.05,
                                       { rotation = { 90, 0, 0 }, segments = 18 })
    end
  end
  local slats = {}
  for i = 0, 5 do
    slats[#slats + 1] = S.box({ l - 0.3, 0.12, w / 7 }, { 0, bedY, -w / 2 + w / 7 * (i + 0.75) },
                              0.03)
  end
  local frame = {
    S.box({ l, 0.14, 0.14 }, { 0, bedY - 0.12, -w / 2 + 0.1 }, 0.04),
    S.box({ l, 0.14, 0.14 }, { 0, bedY - 0.12, w / 2 - 0.1 }, 0.04),
    S.cylinder(0.06, w, { -l / 2 + 0.7, 0.5, 0 }, 0, { rotation = { 90, 0, 0 } }),
    S.cylinder(0.06, w, { l / 2 - 0.7, 0.5, 0 }, 0, { rotation = { 90, 0, 0 } }),
    -- The push handle at the left end, and a low rail at the right.
    S.tube({ { -l / 2 + 0.1, bedY, -w / 2 + 0.1 }, { -l / 2 - 0.1, h, -w / 2 + 0.1 },
             { -l / 2 - 0.1, h, w / 2 - 0.1 }, { -l / 2 + 0.1, bedY, w / 2 - 0.1 } }, 0.07),
    S.box({ 0.1, 0.8, w - 0.2 }, { l / 2 - 0.1, bedY + 0.4, 0 }, 0.03),
  }
  local children = {
    S.part("Frame", S.paint(c.iron, 0.45), frame),
    S.part("Bed", S.wood(c.wood), slats),
    S.part("Wheels", S.paint("#2A2A2A", 0.35), wheels),
    S.part("Hubs", S.metal(c.brass, 0.7), (function()
      local hubs = {}
      for _, wh in ipairs(wheels) do
        hubs[#hubs + 1] = S.cylinder(0.16, 0.24, wh.position, 0.03, { rotation = { 90, 0, 0 } })
      end
      return hubs
    end)()),
    S.node("Load", { position = { 0, bedY + 0.06, 0 }, children = {
      po.sack { palette = c, position = { -1.3, 0, 0.1 }, size = 0.72, turn = 20 },
      po.sack { palette = c, position = { 0.35, 0, -0.2 }, size = 0.62, turn = -35,
                color = c.canvasDark },
      po.parcel { palette = c, position = { 1.7, 0, 0.35 }, turn = 10, size = { 1.3, 0.8, 1.0 } },
      po.parcel { palette = c, position = { 1.7, 0.8, 0.3 }, turn = -8, size = { 0.9, 0.6, 0.7 } },
    } }),
  }
  return S.prop(S.with(t, { position = t.position or { 0, 0, 0 } }), "Trolley", 0, children)
end

-- ---- the staff-door key ---------------------------------------------------------------------

-- A brass key with a round bow and a cardboard tag on a loop of string, her mark on the tag.
-- Lies flat (in the xz plane) by default; size (its length, default 2). Parts: "Iron", "Tag",
-- "String", "Mark".
function po.tagKey(t)
  t = t or {}
  local c = pal(t)
  local k = (t.size or 2) / 2
  local iron = {
    S.torus(0.32 * k, 0.08 * k, { -0.7 * k, 0.08 * k, 0 }, { segments = 20 }),
    S.cylinder(0.07 * k, 1.3 * k, { 0.05 * k, 0.08 * k, 0 }, 0.02, { rotation = { 0, 0, 90 } }),
    S.box({ 0.12 * k, 0.1 * k, 0.34 * k }, { 0.6 * k, 0.08 * k, 0.15 * k }, 0.02),
    S.box({ 0.12 * k, 0.1 * k, 0.22 * k }, { 0.42 * k, 0.08 * k, 0.1 * k }, 0.02),
  }
  local children = {
    S.part("Iron", S.metal(t.metal or c.brass, 0.7), iron),
    S.part("String", S.cloth(c.string), {
      S.tube({ { -0.95 * k, 0.08 * k, 0 }, { -1.2 * k, 0.06 * k, -0.2 * k },
               { -1.35 * k, 0.04 * k, -0.35 * k } }, 0.02 * k, { smooth = true }) }),
    S.part("Tag", S.paint(c.kraft, 0.25), {
      S.box({ 0.5 * k, 0.03, 0.8 * k }, { -1.45 * k, 0.03, -0.7 * k }, 0.01,
            { rotation = { 0, 25, 0 } }) }),
    marks.makersMark { position = { -1.48 * k, 0.06, -0.72 * k }, rotation = { 90, 0, 0 },
                       size = 0.36 * k, engraved = true, ink = c.redDark },
  }
  return S.node(t.name or "Key", { position = t.position,
                                   rotation = t.rotation or { 0, t.turn or 0, 0 },
                                   children = children })
end

-- ---- the counter's wall and the waiting side ------------------------------------------------

-- A wall rack of rubber stamps: a mahogany board with two rails, each holding a row of stamps
-- (turned handles over inked rubber feet). width (default 3). Parts: "Board", "Handles", "Feet".
function po.stampRack(t)
  t = t or {}
  local c = pal(t)
  local w = t.width or 3
  local handles, feet = {}, {}
  local colours = { "#7A4A30", "#3F5E4E", "#8E3128", "#2E3A4E" }
  local parts = {}
  for row = 0, 1 do
    for i = 0, 5 do
      local x = -w / 2 + 0.35 + i * (w - 0.7) / 5
      local y = 0.55 + row * 1.1
      handles[#handles + 1] = S.lathe({ { 0, 0 }, { 0.09, 0 }, { 0.07, 0.35 }, { 0.14, 0.5 },
                                        { 0.1, 0.62 }, { 0, 0.64 } }, { x, y, -0.35 }, 0.02)
      feet[#feet + 1] = S.box({ 0.26, 0.1, 0.26 }, { x, y - 0.05, -0.35 }, 0.02)
      parts[#parts + 1] = S.part("Ink" .. row .. i, S.paint(colours[(row * 6 + i) % 4 + 1], 0.3),
                                 { S.box({ 0.22, 0.03, 0.22 }, { x, y - 0.115, -0.35 }, 0.01) })
    end
  end
  local children = {
    S.part("Board", S.wood(c.wood), {
      S.box({ w, 2.6, 0.12 }, { 0, 1.2, -0.06 }, 0.05),
      S.box({ w, 0.1, 0.6 }, { 0, 0.45, -0.3 }, 0.03),
      S.box({ w, 0.1, 0.6 }, { 0, 1.55, -0.3 }, 0.03),
    }),
    S.part("Handles", S.wood("#C89868"), handles),
    S.part("Feet", S.paint("#2A2420", 0.3), feet),
  }
  S.append(children, parts)
  return S.prop(t, "StampRack", 0, children)
end

-- The town's post-office boxes: a wall of small brass doors, each with a little glazed window
-- and a round lock, rows x columns (default 3 x 4) in a mahogany frame. Parts: "Frame",
-- "Doors", "Glass", "Locks".
function po.boxes(t)
  t = t or {}
  local c = pal(t)
  local rows, columns = t.rows or 3, t.columns or 4
  local bw, bh = 1.25, 1.25
  local w, h = columns * bw + 0.4, rows * bh + 0.4
  local doorsList, glass, locks = {}, {}, {}
  for r = 0, rows - 1 do
    for col = 0, columns - 1 do
      local x = -w / 2 + 0.2 + bw * (col + 0.5)
      local y = 0.2 + bh * (r + 0.5)
      doorsList[#doorsList + 1] = S.box({ bw - 0.14, bh - 0.14, 0.08 }, { x, y, -0.34 }, 0.03)
      glass[#glass + 1] = S.box({ bw * 0.5, bh * 0.3, 0.02 }, { x, y + bh * 0.15, -0.39 }, 0.01)
      locks[#locks + 1] = S.cylinder(0.08, 0.05, { x, y - bh * 0.22, -0.4 }, 0.01,
                                     { rotation = { 90, 0, 0 }, segments = 10 })
    end
  end
  local children = {
    S.part("Frame", S.wood(c.woodDark), {
      S.box({ w, h, 0.3 }, { 0, h / 2, -0.15 }, 0.06, { sharp = { "back" } }),
      S.box({ w + 0.3, 0.25, 0.5 }, { 0, h + 0.12, -0.25 }, 0.06, { sharp = { "back" } }),
    }),
    S.part("Doors", S.metal(c.brass, 0.65), doorsList),
    S.part("Glass", S.paint("#3A3C3E", 0.8), glass),
    S.part("Locks", S.paint("#2A2420", 0.4), locks),
  }
  return S.prop(t, "Boxes", 0, children)
end

-- A waiting bench: a slatted seat and back on cast-iron ends. size {length, height, depth}
-- (default {5, 3.4, 1.8}). Parts: "Ends", "Slats".
function po.bench(t)
  t = t or {}
  local c = pal(t)
  local l, h, d = S.size(t, { 5, 3.4, 1.8 })
  local seatY = 1.6
  local slats = {}
  for i = 0, 3 do
    slats[#slats + 1] = S.box({ l, 0.1, d / 5 }, { 0, seatY, -d / 2 + d / 5 * (i + 0.6) }, 0.03)
  end
  for i = 0, 2 do
    slats[#slats + 1] = S.box({ l, 0.3, 0.1 }, { 0, seatY + 0.55 + i * 0.45, d / 2 - 0.1 }, 0.04,
                              { rotation = { -10, 0, 0 } })
  end
  local ends = {}
  for _, x in ipairs({ -l / 2 + 0.3, l / 2 - 0.3 }) do
    ends[#ends + 1] = S.tube({ { x, 0, -d / 2 + 0.1 }, { x, seatY - 0.05, -d / 2 + 0.15 },
                               { x, seatY - 0.05, d / 2 - 0.05 }, { x, 0, d / 2 - 0.2 } },
                             0.08)
    ends[#ends + 1] = S.tube({ { x, seatY - 0.05, d / 2 - 0.05 }, { x, h, d / 2 + 0.05 } }, 0.08)
    ends[#ends + 1] = S.tube({ { x, seatY + 0.6, -d / 2 + 0.2 },
                               { x, seatY + 0.65, d / 2 - 0.05 } }, 0.07)
  end
  local children = {
    S.part("Ends", S.paint(c.iron, 0.45), ends),
    S.part("Slats", S.wood(t.color or "#8E5E3E"), slats),
  }
  return S.prop(t, "Bench", d / 2, children)
end

-- A wooden wall telephone: a box with two bells on top, a mouthpiece on an arm, a crank at its
-- side and the earpiece hanging on its hook. Parts: "Box", "Bells", "Mouthpiece", "Crank",
-- "Earpiece" (hangs from the hook; sway it).
function po.wallPhone(t)
  t = t or {}
  local c = pal(t)
  local children = {
    S.part("Box", S.wood(c.wood), {
      S.box({ 1.3, 2.0, 0.7 }, { 0, 1.0, -0.35 }, 0.08),
      S.box({ 1.5, 0.15, 0.9 }, { 0, 2.05, -0.45 }, 0.04),
      S.box({ 1.1, 0.3, 0.5 }, { 0, 0.15, -0.25 }, 0.04),
    }),
    S.part("Bells", S.metal(c.brass, 0.85), {
      S.sphere(0.26, { -0.32, 2.25, -0.45 }, { scale = { 1, 0.7, 1 } }),
      S.sphere(0.26, { 0.32, 2.25, -0.45 }, { scale = { 1, 0.7, 1 } }),
    }),
    S.part("Mouthpiece", S.paint("#1E1E1E", 0.5), {
      S.tube({ { 0, 1.2, -0.7 }, { 0, 1.25, -1.1 } }, 0.06),
      S.lathe({ { 0, 0 }, { 0.12, 0 }, { 0.2, 0.25 }, { 0, 0.25 } }, { 0, 1.25, -1.1 }, 0.02,
              { rotation = { -90, 0, 0 } }),
    }),
    S.part("Crank", S.metal(c.iron, 0.6), {
      S.tube({ { 0.66, 1.1, -0.35 }, { 0.8, 1.1, -0.35 }, { 0.8, 0.8, -0.35 },
               { 0.95, 0.8, -0.35 } }, 0.04) }),
    S.node("Earpiece", { position = { -0.75, 1.5, -0.4 }, children = {
      S.part("Horn", S.paint("#1E1E1E", 0.5), {
        S.cylinder(0.1, 0.7, { -0.05, -0.45, 0 }, 0.03),
        S.lathe({ { 0, 0 }, { 0.18, 0 }, { 0.14, 0.18 }, { 0, 0.18 } }, { -0.05, -0.9, 0 }, 0.02,
                { rotation = { 180, 0, 0 } }),
      }),
      S.part("Hook", S.metal(c.brass, 0.7), { S.box({ 0.3, 0.08, 0.1 }, { 0.12, 0, 0 }, 0.02) }),
    } }),
  }
  return S.prop(t, "WallPhone", 0, children)
end

-- A framed poster of the post's routes: a steamship and a biplane over a sea and a coast, with
-- dotted lines between, on cream. size {width, height} (default {3, 4}). Parts: "Frame",
-- "Paper", "Sea", "Ship", "Plane", "Route".
function po.poster(t)
  t = t or {}
  local c = pal(t)
  local w, h = S.size(t, { 3, 4 })
  local z = -0.12
  local route = {}
  for i = 0, 7 do
    local f = i / 7
    route[#route + 1] = S.cylinder(0.05, 0.02, { -w * 0.3 + w * 0.6 * f,
                                                 h * 0.5 + math.sin(f * math.pi) * h * 0.12,
                                                 z - 0.02 }, 0, { rotation = { 90, 0, 0 } })
  end
  local children = {
    S.part("Frame", S.wood(c.woodDark), {
      S.extrude(S.ring(S.rectPoints(w, h), S.rectPoints(w - 0.3, h - 0.3), 0.04), 0.14,
                { 0, h / 2, -0.07 }, 0.03) }),
    S.part("Paper", S.paint(c.cream, 0.2), {
      S.box({ w - 0.28, h - 0.28, 0.04 }, { 0, h / 2, -0.06 }, 0) }),
    S.part("Sky", S.paint("#E8C79A", 0.2), {
      S.box({ w - 0.5, h * 0.45, 0.02 }, { 0, h * 0.62, -0.09 }, 0) }),
    S.part("Sea", S.paint("#3C6E9A", 0.3), {
      S.box({ w - 0.5, h * 0.3, 0.02 }, { 0, h * 0.26, -0.09 }, 0) }),
    S.part("Ship", S.paint(c.ink, 0.3), {
      S.extrude(S.polygon({ { -0.6, 0 }, { 0.6, 0 }, { 0.75, 0.3 }, { -0.75, 0.3 } }, 0.03), 0.02,
                { w * 0.12, h * 0.38, z }),
      S.box({ 0.7, 0.3, 0.02 }, { w * 0.1, h * 0.38 + 0.45, z }, 0.02),
      S.box({ 0.16, 0.45, 0.02 }, { w * 0.14, h * 0.38 + 0.75, z }, 0.02),
    }),
    S.part("Funnel", S.paint(c.red, 0.3), {
      S.box({ 0.16, 0.14, 0.02 }, { w * 0.14, h * 0.38 + 0.95, z - 0.005 }, 0.01) }),
    S.part("Plane", S.paint(c.redDark, 0.3), {
      S.box({ 0.9, 0.1, 0.02 }, { -w * 0.18, h * 0.74, z }, 0.03),
      S.box({ 0.9, 0.1, 0.02 }, { -w * 0.18, h * 0.74 + 0.28, z }, 0.03),
      S.box({ 0.14, 0.38, 0.02 }, { -w * 0.18, h * 0.74 + 0.14, z }, 0.02),
      S.extrude(S.polygon({ { -0.5, 0 }, { 0.4, 0.04 }, { 0.45, 0.12 }, { -0.45, 0.16 } }, 0.02),
                0.02, { -w * 0.18, h * 0.74 + 0.06, z - 0.01 }),
    }),
    S.part("Route", S.paint(c.ink, 0.2), route),
  }
  return S.prop(t, "Poster", 0, children)
end

-- A red pillar box: a round column with a domed cap, a posting slot under the cap's brim, a
-- little door with a plate, and a post horn in relief. size (its height, default 5.6). Parts:
-- "Body", "Cap", "Slot", "Plate", "Horn".
function po.pillarBox(t)
  t = t or {}
  local c = pal(t)
  local k = (t.size or 5.6) / 5.6
  local red = S.paint(c.red, 0.55)
  local children = {
    S.part("Body", red, {
      S.lathe({ { 0, 0 }, { 1.15, 0 }, { 1.15, 0.35 }, { 1.0, 0.45 }, { 1.0, 4.3 }, { 1.12, 4.45 },
                { 1.12, 4.6 }, { 0, 4.6 } }, { 0, 0, 0 }, 0.05, { scale = { k, k, k } }),
    }),
    S.part("Cap", red, {
      S.lathe({ { 0, 0 }, { 1.22, 0 }, { 1.22, 0.15 }, { 1.05, 0.3 }, { 0.7, 0.8 }, { 0.2, 1.0 },
                { 0, 1.0 } }, { 0, 4.6 * k, 0 }, 0.05, { scale = { k, k, k } }),
      S.sphere(0.18 * k, { 0, 5.65 * k, 0 }),
    }),
    S.part("Slot", S.paint("#1A1412", 0.2), {
      S.box({ 1.0 * k, 0.14 * k, 0.3 }, { 0, 4.1 * k, -0.92 * k }, 0.04) }),
    S.part("Plate", S.paint(c.ink, 0.4), {
      S.box({ 0.9 * k, 0.55 * k, 0.1 }, { 0, 3.35 * k, -0.98 * k }, 0.03),
      S.box({ 1.1 * k, 1.5 * k, 0.06 }, { 0, 1.9 * k, -0.99 * k }, 0.03),
    }),
    S.part("Plaque", S.paint(c.cream, 0.3), {
      S.box({ 0.74 * k, 0.38 * k, 0.04 }, { 0, 3.35 * k, -1.04 * k }, 0.02) }),
    S.part("Horn", S.metal(c.brass, 0.7), po.hornShapes(0.8 * k, { -0.1 * k, 1.95 * k,
                                                                    -1.04 * k })),
  }
  return S.prop(S.with(t, { position = t.position or { 0, 0, 0 } }), "PillarBox", 0, children)
end

-- A franking machine on its stand: a black iron body with gold lines, a date drum, an inking
-- roller and a lever on its side. Parts: "Stand", "Body", "Lines", "Drum", "Lever" (turn it
-- about its local x to pull it).
function po.frankingMachine(t)
  t = t or {}
  local c = pal(t)
  local children = {
    S.part("Body", S.paint("#23221F", 0.55), {
      S.box({ 1.8, 1.0, 1.2 }, { 0, 0.5, 0 }, 0.12),
      S.box({ 1.5, 0.8, 1.0 }, { 0, 1.35, 0.05 }, 0.2),
    }),
    S.part("Lines", S.metal(c.brass, 0.75), {
      S.box({ 1.82, 0.05, 0.05 }, { 0, 0.85, -0.6 }, 0.01),
      S.box({ 1.52, 0.05, 0.05 }, { 0, 1.6, -0.47 }, 0.01),
      S.cylinder(0.2, 0.04, { 0, 1.3, -0.46 }, 0.01, { rotation = { 90, 0, 0 } }),
    }),
    S.part("Drum", S.metal("#A8A298", 0.6), {
      S.cylinder(0.3, 1.3, { 0, 0.55, -0.5 }, 0.03, { rotation = { 0, 0, 90 } }) }),
    S.node("Lever", { position = { 0.95, 1.1, 0 }, children = {
      S.part("Arm", S.metal(c.iron, 0.6), { S.box({ 0.1, 0.12, 1.2 }, { 0.05, 0, -0.5 }, 0.03) }),
      S.part("Knob", S.paint(c.red, 0.5), { S.sphere(0.16, { 0.05, 0, -1.1 }) }),
    } }),
  }
  return S.node(t.name or "Franker", { position = t.position,
                                       rotation = t.rotation or { 0, t.turn or 0, 0 },
                                       children = children })
end

-- A cork notice board in a thin frame, with pinned pictures: a child's drawing of a cat, a
-- postcard of the sea, a lost-dog card with a paw, a little map. size {width, height}
-- (default {3.6, 2.6}). Parts: "Frame", "Cork", "Pins", and one part a card.
function po.noticeBoard(t)
  t = t or {}
  local c = pal(t)
  local w, h = S.size(t, { 3.6, 2.6 })
  local z = -0.12
  local children = {
    S.part("Frame", S.wood(c.wood), {
      S.extrude(S.ring(S.rectPoints(w, h), S.rectPoints(w - 0.24, h - 0.24), 0.03), 0.14,
                { 0, h / 2, -0.07 }, 0.03) }),
    S.part("Cork", S.paint("#B88E5E", 0.15), {
      S.box({ w - 0.22, h - 0.22, 0.06 }, { 0, h / 2, -0.05 }, 0) }),
    S.part("CatCard", S.paint("#F4EEDD", 0.2), {
      S.box({ 1.1, 0.9, 0.02 }, { -w * 0.25, h * 0.66, z }, 0.01, { rotation = { 0, 0, 5 } }) }),
    S.part("Cat", S.paint("#D8883E", 0.3), {
      S.ellipsoid({ 0.26, 0.16, 0.01 }, { -w * 0.25, h * 0.62, z - 0.02 }),
      S.sphere(0.12, { -w * 0.25 + 0.26, h * 0.7, z - 0.02 }, { scale = { 1, 1, 0.1 } }),
      S.tube({ { -w * 0.25 - 0.24, h * 0.6, z - 0.02 }, { -w * 0.25 - 0.38, h * 0.75,
                                                          z - 0.02 } }, 0.03),
    }),
    S.part("Postcard", S.paint("#5E8FB0", 0.3), {
      S.box({ 1.2, 0.8, 0.02 }, { w * 0.22, h * 0.64, z }, 0.01, { rotation = { 0, 0, -4 } }) }),
    S.part("Beach", S.paint("#E8D3A2", 0.3), {
      S.box({ 1.2, 0.25, 0.02 }, { w * 0.22 + 0.01, h * 0.64 - 0.28, z - 0.01 }, 0.005,
            { rotation = { 0, 0, -4 } }) }),
    S.part("Sun", S.paint("#F2D27A", 0.3), {
      S.cylinder(0.12, 0.02, { w * 0.22 + 0.3, h * 0.64 + 0.2, z - 0.012 }, 0,
                 { rotation = { 90, 0, 0 } }) }),
    S.part("Map", S.paint("#E9E2CE", 0.2), {
      S.box({ 1.3, 0.8, 0.02 }, { -w * 0.12, h * 0.27, z }, 0.01, { rotation = { 0, 0, -2 } }) }),
    S.part("Roads", S.paint(c.redDark, 0.3), {
      S.tube({ { -w * 0.12 - 0.5, h * 0.2, z - 0.02 }, { -w * 0.12, h * 0.3, z - 0.02 },
               { -w * 0.12 + 0.5, h * 0.34, z - 0.02 } }, 0.025, { smooth = true }),
      S.tube({ { -w * 0.12 - 0.2, h * 0.42, z - 0.02 }, { -w * 0.12 - 0.05, h * 0.16, z - 0.02 } },
             0.02),
    }),
    S.part("PawCard", S.paint("#F7E7B8", 0.2), {
      S.box({ 0.8, 0.9, 0.02 }, { w * 0.3, h * 0.26, z }, 0.01, { rotation = { 0, 0, 6 } }) }),
    S.part("Paw", S.paint(c.ink, 0.3), {
      S.cylinder(0.14, 0.02, { w * 0.3, h * 0.22, z - 0.02 }, 0, { rotation = { 90, 0, 0 } }),
      S.cylinder(0.06, 0.02, { w * 0.3 - 0.15, h * 0.33, z - 0.02 }, 0,
                 { rotation = { 90, 0, 0 } }),
      S.cylinder(0.06, 0.02, { w * 0.3, h * 0.37, z - 0.02 }, 0, { rotation = { 90, 0, 0 } }),
      S.cylinder(0.06, 0.02, { w * 0.3 + 0.15, h * 0.33, z - 0.02 }, 0,
                 { rotation = { 90, 0, 0 } }),
    }),
    S.part("Pins", S.paint(c.red, 0.5), {
      S.sphere(0.06, { -w * 0.25, h * 0.66 + 0.4, z - 0.04 }),
      S.sphere(0.06, { w * 0.22, h * 0.64 + 0.36, z - 0.04 }),
      S.sphere(0.06, { -w * 0.12, h * 0.27 + 0.36, z - 0.04 }),
      S.sphere(0.06, { w * 0.3, h * 0.26 + 0.4, z - 0.04 }),
    }),
  }
  return S.prop(t, "NoticeBoard", 0, children)
end

-- ---- the shop window ------------------------------------------------------------------------

-- The shop window onto the street, in the post office's paint.
function po.shopWindow(t)
  t = t or {}
  return street.shopWindow(S.with(t, { palette = pal(t) }))
end

-- The trade sign: a red post horn on a round plate, hanging from a wrought-iron bracket.
-- Parts: "Bracket", "Plate", "Horn".
function po.hornSign(t)
  t = t or {}
  local c = pal(t)
  local horn = po.hornShapes(1.1, { 0, -0.85, 0 })
  for _, sh in ipairs(horn) do sh.rotation = { 0, 90, 0 } end
  return street.hangingSign(S.with(t, { palette = c, name = t.name or "HornSign", sign = {
    S.part("Plate", S.paint(c.cream, 0.4), {
      S.cylinder(0.85, 0.12, { 0, -0.85, 0 }, 0.04, { rotation = { 0, 0, 90 } }) }),
    S.part("Rim", S.metal(c.brass, 0.75), {
      S.torus(0.85, 0.06, { 0, -0.85, 0 }, { rotation = { 0, 0, 90 } }) }),
    S.part("Horn", S.paint(c.red, 0.4), horn),
  } }))
end

-- A framed map of the town and the country round it: a river, roads in red, the old town's
-- blocks, woods as dots and a compass rose. size {width, height} (default {5, 3.6}). Parts:
-- "Frame", "Land", "River", "Roads", "Blocks", "Woods", "Rose".
function po.townMap(t)
  t = t or {}
  local c = pal(t)
  local w, h = S.size(t, { 5, 3.6 })
  local z = -0.1
  local rand = S.random(t.seed or 5)
  local blocks, woods = {}, {}
  for i = 0, 8 do
    blocks[#blocks + 1] = S.box({ rand(0.25, 0.45), rand(0.2, 0.4), 0.02 },
                                { w * 0.05 + (i % 3) * 0.5 - 0.3,
                                  h * 0.48 + math.floor(i / 3) * 0.42 - 0.3, z - 0.02 }, 0)
  end
  for _ = 0, 14 do
    woods[#woods + 1] = S.cylinder(0.09, 0.02, { -w * 0.38 + rand(0, 1.2), h * 0.2 + rand(0, 1.0),
                                                 z - 0.02 }, 0, { rotation = { 90, 0, 0 },
                                                                   segments = 8 })
  end
  local children = {
    S.part("Frame", S.wood(c.woodDark), {
      S.extrude(S.ring(S.rectPoints(w, h), S.rectPoints(w - 0.3, h - 0.3), 0.04), 0.14,
                { 0, h / 2, -0.07 }, 0.03) }),
    S.part("Land", S.paint("#E6DCBE", 0.2), {
      S.box({ w - 0.28, h - 0.28, 0.04 }, { 0, h / 2, -0.06 }, 0) }),
    S.part("River", S.paint("#6F9DB8", 0.3), {
      S.tube({ { -w / 2 + 0.2, h * 0.85, z - 0.01 }, { -w * 0.1, h * 0.62, z - 0.01 },
               { w * 0.05, h * 0.35, z - 0.01 }, { w / 2 - 0.2, h * 0.15, z - 0.01 } }, 0.09,
             { smooth = true }) }),
    S.part("Roads", S.paint(c.redDark, 0.3), {
      S.tube({ { -w / 2 + 0.2, h * 0.3, z - 0.02 }, { w * 0.05, h * 0.5, z - 0.02 },
               { w / 2 - 0.2, h * 0.72, z - 0.02 } }, 0.04, { smooth = true }),
      S.tube({ { w * 0.05, h - 0.2, z - 0.02 }, { w * 0.05, h * 0.5, z - 0.02 },
               { w * 0.15, 0.2, z - 0.02 } }, 0.04, { smooth = true }),
    }),
    S.part("Blocks", S.paint(c.roof, 0.3), blocks),
    S.part("Woods", S.paint(c.leaf, 0.3), woods),
    S.part("Rose", S.paint(c.ink, 0.3), {
      S.extrude(S.star(4, 0.4, 0.1, 0.01), 0.02, { w / 2 - 0.55, h - 0.55, z - 0.02 }) }),
  }
  return S.prop(t, "TownMap", 0, children)
end

-- A queue barrier: brass posts on round feet with a red rope swagged between them, in a line
-- along x from the origin. posts (default 3), gap (default 3.2). Parts: "Posts", "Rope".
function po.barrier(t)
  t = t or {}
  local c = pal(t)
  local n, gap = t.posts or 3, t.gap or 3.2
  local posts, rope = {}, {}
  for i = 0, n - 1 do
    local x = (i - (n - 1) / 2) * gap
    posts[#posts + 1] = S.cylinder(0.45, 0.12, { x, 0.06, 0 }, 0.04)
    posts[#posts + 1] = S.cylinder(0.08, 3.0, { x, 1.6, 0 }, 0.02)
    posts[#posts + 1] = S.sphere(0.18, { x, 3.2, 0 })
    if i < n - 1 then
      local points = {}
      for k = 0, 8 do
        local f = k / 8
        points[#points + 1] = { x + gap * f, 3.0 - math.sin(f * math.pi) * 0.7, 0 }
      end
      rope[#rope + 1] = S.tube(points, 0.07, { smooth = true })
    end
  end
  return S.prop(S.with(t, { position = t.position or { 0, 0, 0 } }), "Barrier", 0, {
    S.part("Posts", S.metal(c.brass, 0.8), posts),
    S.part("Rope", S.cloth(c.red), rope),
  })
end

-- A wicker hamper of letters, its lid propped open: size (default 1: about 2.4 high, 3 long).
-- Parts: "Wicker", "Bands", "Lid", "Letters".
function po.hamper(t)
  t = t or {}
  local c = pal(t)
  local k = t.size or 1
  local rand = S.random(t.seed or 8)
  local letters = {}
  for _ = 1, 9 do
    letters[#letters + 1] = S.box({ 0.8 * k, 0.03, 0.55 * k },
                                  { rand(-1, 1) * k, 2.05 * k + rand(0, 0.2), rand(-0.5, 0.5) * k },
                                  0.01,
                                  { rotation = { rand(-25, 25), rand(0, 180), rand(-20, 20) } })
  end
  local children = {
    S.part("Wicker", S.cloth("#B8925A"), {
      S.box({ 3 * k, 2 * k, 1.9 * k }, { 0, 1 * k, 0 }, 0.15 * k) }),
    S.part("Bands", S.wood("#7A5630"), {
      S.box({ 3.05 * k, 0.18 * k, 1.95 * k }, { 0, 0.25 * k, 0 }, 0.05),
      S.box({ 3.05 * k, 0.18 * k, 1.95 * k }, { 0, 1.85 * k, 0 }, 0.05),
      S.box({ 0.2 * k, 2.02 * k, 1.95 * k }, { -1.2 * k, 1 * k, 0 }, 0.05),
      S.box({ 0.2 * k, 2.02 * k, 1.95 * k }, { 1.2 * k, 1 * k, 0 }, 0.05),
    }),
    S.node("Lid", { position = { 0, 2 * k, 0.95 * k }, rotation = { -105, 0, 0 }, children = {
      S.part("Wicker", S.cloth("#B8925A"), {
        S.box({ 3 * k, 0.16 * k, 1.9 * k }, { 0, 0.08 * k, -0.95 * k }, 0.08) }),
    } }),
    S.part("Letters", S.paint(c.paper, 0.2), letters),
  }
  return S.prop(S.with(t, { position = t.position or { 0, 0, 0 } }), "Hamper", 0, children)
end

return po
