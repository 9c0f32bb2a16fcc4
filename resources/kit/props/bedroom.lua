-- The bedroom's props: a floor of boards, a carved bed with a painted star field on its headboard,
-- a tall wardrobe, a luminous alarm clock, slippers, a hook with a scarf, a window seat, a
-- dressing table with a triple mirror and its small things, a little fireplace with a guard, a
-- suitcase on a luggage rack, a folded nightdress and a washstand with its jug and bowl.
--
--   local bedroom = require "kit.props.bedroom"
--   bedroom.bed { wall = "left", along = 3 }
--   bedroom.wardrobe { wall = "left", along = -8 }
--
-- Every prop takes `palette` (default bedroom.palette: the house's bedroom colours with the
-- velvet, glass and luminous paint this family needs) and stands as the kit's props do
-- (kit/shape.lua): on y = 0 of its own frame, its front toward -z, its back on a wall.
local S = require "kit.shape"
local palettes = require "kit.palettes"
local doors = require "kit.props.doors"
local walls = require "kit.props.walls"

local bedroom = {}

bedroom.palette = S.with(palettes.bedroom, {
  velvet = "#6E3F5C", mustard = "#D3A15A", night = "#2C3356", starPaint = "#E9D9A6",
  luminous = "#D9FFE4", glass = "#AFC3CC", marble = "#E4DED3", linen = "#EDE6DA",
  leather = "#7A4A34", iron = "#34333A",
})

-- Luminous paint: a soft green-white that shows in the dark and is lost in lamplight.
local function luminous(c, strength)
  local k = strength or 1
  return S.glow(c.luminous, { 0.55 * k, 0.95 * k, 0.62 * k })
end

local function pal(t)
  return t.palette or bedroom.palette
end

-- ---- the shell ------------------------------------------------------------------------------

-- The floor: 24 by 24 about the origin, its top at y = 0, of boards running from wall to wall in
-- staggered lengths, on a plinth with a brass line. Parameters: color, seam, board (width,
-- default 1.2), seed, palette.
function bedroom.floor(t)
  t = t or {}
  local c = pal(t)
  local half, width = 12.6, t.board or 1.2
  local rand = S.random(t.seed or 3)
  local boards = {}
  local n = math.ceil(2 * half / width)
  for i = 0, n - 1 do
    local x = -half + width * (i + 0.5)
    local z = -half - rand(0, 6)
    while z < half do
      local len = rand(6, 11)
      local a, b = math.max(z, -half), math.min(z + len, half)
      boards[#boards + 1] = S.box({ width - 0.06, 0.14, b - a - 0.05 },
                                  { x, -0.07, (a + b) / 2 }, 0.03,
                                  { subdivide = 0.55, sharp = { "bottom" } })
      z = z + len
    end
  end
  return S.node(t.name or "Floor", { children = {
    S.part("Boards", S.wood(t.color or c.floor), boards),
    S.part("Seams", S.paint(t.seam or c.floorSeam, 0.2), {
      S.box({ 2 * half, 0.9, 2 * half }, { 0, -0.55, 0 }, 0.08, { sharp = { "bottom" } }) }),
    walls.plinth({ palette = c }),
  } })
end

-- ---- the bed wall ---------------------------------------------------------------------------

-- A five-pointed star's outline for painting and for luminous paint.
local function stars(list, at, rand, count, w, h, size)
  for _ = 1, count do
    local r = rand(0.6, 1) * size
    list[#list + 1] = S.extrude(S.star(5, r, r * 0.45, 0.01), 0.02,
                                { at[1] + rand(-w / 2, w / 2), at[2] + rand(-h / 2, h / 2),
                                  at[3] }, 0, { rotation = { 0, 0, rand(0, 72) } })
  end
  return list
end

-- A carved bed, its headboard against the wall: size {width, headboard height, length} (default
-- {6.6, 8.4, 10.4}); the mattress's top at 3.3. The headboard's arch holds a painted night sky
-- with stars, some of them in luminous paint. color, quilt, patches, palette. Parts: "Frame",
-- "StarField", "PaintedStars", "Stars" (the luminous ones), "Valance", "Mattress", "Sheet",
-- "Quilt", "Patches", "Pillows", "Bolster". bedroom.footPost gives where a foot post's top is.
function bedroom.bed(t)
  t = t or {}
  local c = pal(t)
  local w, hh, l = S.size(t, { 6.6, 8.4, 10.4 })
  local top = 3.3
  local headZ, footZ = l / 2 - 0.35, -l / 2 + 0.3
  local frame = {
    -- The headboard: an arched panel between two posts, with a rail across its foot.
    S.extrude(S.polygon(S.archPoints(w - 0.4, hh - 1.2, 1.4), 0.1), 0.32,
              { 0, (hh - 1.2) / 2 + 1.2, headZ }, S.bevel.furniture),
    S.box({ w, 0.5, 0.5 }, { 0, top + 0.2, headZ }, S.bevel.furniture),
    -- The footboard, lower, with a rounded top rail.
    S.box({ w - 0.4, 2.6, 0.28 }, { 0, 2.7, footZ }, S.bevel.furniture),
    S.tube({ { -w / 2 + 0.3, 4.15, footZ }, { w / 2 - 0.3, 4.15, footZ } }, 0.16),
    -- Side rails under the mattress.
    S.box({ 0.3, 0.7, l - 0.6 }, { -w / 2 + 0.3, 1.5, 0 }, S.bevel.furniture),
    S.box({ 0.3, 0.7, l - 0.6 }, { w / 2 - 0.3, 1.5, 0 }, S.bevel.furniture),
  }
  for _, x in ipairs({ -1, 1 }) do
    local px = x * (w / 2 - 0.15)
    frame[#frame + 1] = S.lathe({ { 0, 0 }, { 0.3, 0 }, { 0.32, 0.3 }, { 0.22, 0.5 },
                                  { 0.2, hh - 0.9 }, { 0.3, hh - 0.7 }, { 0.18, hh - 0.5 },
                                  { 0.26, hh - 0.25 }, { 0, hh } }, { px, 0, headZ }, 0.03)
    frame[#frame + 1] = S.lathe({ { 0, 0 }, { 0.3, 0 }, { 0.32, 0.3 }, { 0.22, 0.5 },
                                  { 0.2, 4.3 }, { 0.3, 4.5 }, { 0.14, 4.7 }, { 0, 4.7 } },
                                { px, 0, footZ }, 0.03)
    frame[#frame + 1] = S.sphere(0.34, { px, 5.0, footZ })
  end
  -- The night sky painted in the arch, and its stars.
  local skyH = hh - 1.2 - 1.6
  local skyAt = { 0, 1.2 + 0.8 + skyH / 2, headZ - 0.17 }
  local rand = S.random(t.seed or 11)
  local painted = stars({}, { skyAt[1], skyAt[2], skyAt[3] - 0.02 }, rand, 9, w - 1.8,
                        skyH - 1.6, 0.22)
  local glowing = stars({}, { skyAt[1], skyAt[2], skyAt[3] - 0.03 }, rand, 7, w - 1.8,
                        skyH - 1.6, 0.26)
  local quiltZ = -l * 0.12
  local quiltL = l * 0.7
  local patches, quilt = {}, {}
  for i = 0, 2 do
    for j = 0, 3 do
      local list = (i + j) % 2 == 0 and patches or quilt
      list[#list + 1] = S.box({ (w + 0.2) / 3 - 0.12, 0.24, quiltL / 4 - 0.12 },
                              { -(w + 0.2) / 3 + i * (w + 0.2) / 3, top + 0.72,
                                quiltZ - quiltL / 2 + (j + 0.5) * quiltL / 4 }, 0.11)
    end
  end
  S.append(quilt, {
    S.box({ w + 0.3, 0.7, quiltL }, { 0, top + 0.3, quiltZ }, 0.3),
    -- Over the sides and the foot, down toward the valance.
    S.box({ 0.3, 1.3, quiltL }, { -w / 2 - 0.05, top - 0.3, quiltZ }, 0.14),
    S.box({ 0.3, 1.3, quiltL }, { w / 2 + 0.05, top - 0.3, quiltZ }, 0.14),
  })
  local children = {
    S.part("Frame", S.wood(t.color or c.wood), frame),
    S.part("StarField", S.paint(c.night, 0.3), {
      S.extrude(S.polygon(S.archPoints(w - 1.4, skyH, 1.1), 0.2), 0.04, skyAt, 0.02) }),
    S.part("PaintedStars", S.paint(c.starPaint, 0.4), painted),
    S.part("Stars", luminous(c, 1.4), glowing),
    S.part("Valance", S.cloth(t.valance or c.cream), {
      S.box({ w - 0.1, 1.7, l - 0.9 }, { 0, 1.55, -0.1 }, 0.1) }),
    S.part("Mattress", S.cloth(c.linen), {
      S.box({ w - 0.4, 1, l - 0.9 }, { 0, top - 0.5, -0.1 }, 0.3) }),
    S.part("Quilt", S.cloth(t.quilt or c.cloth), quilt),
    S.part("Patches", S.cloth(t.patches or c.mustard), patches),
    S.part("Sheet", S.cloth(c.linen), {
      S.box({ w + 0.32, 0.3, 0.9 }, { 0, top + 0.62, quiltZ + quiltL / 2 + 0.2 }, 0.14) }),
    S.node("Pillows", { children = {
      S.part("Pair", S.cloth(c.cream), {
        S.box({ 2.7, 0.9, 1.7 }, { -1.5, top + 0.5, headZ - 1.3 }, 0.42,
              { rotation = { -18, 4, 0 } }),
        S.box({ 2.7, 0.9, 1.7 }, { 1.5, top + 0.5, headZ - 1.3 }, 0.42,
              { rotation = { -18, -5, 0 } }),
      }),
    } }),
    S.part("Bolster", S.cloth(c.mustard), {
      S.capsule(0.45, w - 1.2, { 0, top + 0.4, headZ - 2.5 }, { rotation = { 0, 0, 90 } }) }),
  }
  return S.prop(t, "Bed", l / 2, children)
end

-- Where the bed's foot posts end, in the bed's own frame: side -1 or 1.
function bedroom.footPost(t, side)
  local w, _, l = S.size(t, { 6.6, 8.4, 10.4 })
  return { side * (w / 2 - 0.15), 5.3, -l / 2 + 0.3 }
end

-- A tall wardrobe: size (default {6, 14.6, 2.6}) with a cornice on top (its top at size[2]), two
-- panelled doors with glass knobs on brass collars, and a drawer in its plinth. color, metal,
-- palette. Parts: "Carcass", "Cornice", "LeftDoor" and "RightDoor" (origins on their hinges:
-- a turn about local y of -angle opens the left one, +angle the right), "Drawer".
function bedroom.wardrobe(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 6, 14.6, 2.6 })
  local wood = S.wood(t.color or c.wood)
  local plinth, cornice = 1.6, 1.1
  local body = h - plinth - cornice
  local doorW, doorH = (w - 0.7) / 2, body - 0.6
  local function door(name, side)
    local hx = side * (w / 2 - 0.35)
    local knob = doors.glassKnob({ palette = c, size = 0.55, position = { -side * (doorW - 0.35),
                                                                           doorH / 2, -0.16 },
                                   rotation = { -90, 0, 0 } })
    return S.part(name, wood, {
      S.panel({ doorW, doorH, 0.2 }, { -side * doorW / 2, doorH / 2, -0.1 },
              { columns = 1, rows = 2, rowWeights = { 2.2, 1 }, margin = 0.45, gap = 0.4,
                relief = 0.06, fieldBevel = 0.12, moulding = 0.08, mouldingRelief = 0.05,
                bevel = S.bevel.furniture }),
    }, { position = { hx, plinth + 0.3, -d / 2 }, children = { knob } })
  end
  return S.prop(t, "Wardrobe", d / 2, {
    S.part("Carcass", wood, {
      S.box({ w, body, d }, { 0, plinth + body / 2, 0 }, S.bevel.furniture,
            { sharp = { "back" } }),
      S.box({ w + 0.2, plinth, d + 0.15 }, { 0, plinth / 2, -0.07 }, S.bevel.furniture,
            { sharp = { "back" } }),
    }),
    S.part("Cornice", S.wood(c.woodDark), {
      S.box({ w + 0.5, 0.35, d + 0.4 }, { 0, h - cornice + 0.17, -0.2 }, S.bevel.trim,
            { sharp = { "back" } }),
      S.box({ w + 0.2, 0.5, d + 0.2 }, { 0, h - cornice + 0.6, -0.1 }, S.bevel.furniture,
            { sharp = { "back" } }),
      S.box({ w + 0.7, 0.25, d + 0.5 }, { 0, h - 0.12, -0.25 }, S.bevel.trim,
            { sharp = { "back" } }),
    }),
    S.part("Drawer", wood, {
      S.panel({ w - 0.8, plinth - 0.5, 0.16 }, { 0, plinth / 2, -d / 2 - 0.12 },
              { columns = 1, rows = 1, margin = 0.2, relief = 0.04, moulding = 0.05,
                fieldBevel = 0.06 }),
    }, { children = {
      S.part("Pulls", S.metal(t.metal or c.brass), {
        S.sphere(0.14, { -w / 4, plinth / 2, -d / 2 - 0.3 }),
        S.sphere(0.14, { w / 4, plinth / 2, -d / 2 - 0.3 }),
      }),
    } }),
    door("LeftDoor", -1),
    door("RightDoor", 1),
  })
end

-- A little alarm clock on two feet, two bells on top with a hammer between, and luminous hands
-- at a time {hours, minutes} (default ten past ten): size (a scale, default 1: 1.6 high), color,
-- palette. Parts: "Body", "Face", "Marks", "Hands" (luminous), "Bells".
function bedroom.alarmClock(t)
  t = t or {}
  local c = pal(t)
  local k = t.size or 1
  local r, cy = 0.55 * k, 0.72 * k
  local time = t.time or { 10, 10 }
  local metal = S.metal(t.color or c.brass)
  local marks = {}
  for i = 0, 11 do
    local x, y = S.clockPoint(r * 0.74, i / 12)
    marks[#marks + 1] = S.sphere(i % 3 == 0 and 0.05 * k or 0.03 * k,
                                 { x, cy + y, -0.19 * k })
  end
  local function hand(fraction, length, width)
    local x, y = S.clockPoint(length, fraction)
    return S.tube({ { 0, cy, -0.21 * k }, { x, cy + y, -0.21 * k } }, width)
  end
  local hours = (time[1] % 12 + time[2] / 60) / 12
  return S.prop(t, "AlarmClock", 0.2 * k, {
    S.part("Body", metal, {
      S.cylinder(r, 0.36 * k, { 0, cy, 0 }, 0.06 * k, { rotation = { 90, 0, 0 } }),
      S.torus(r * 0.95, 0.05 * k, { 0, cy, -0.18 * k }, { rotation = { 90, 0, 0 } }),
      S.tube({ { -0.3 * k, cy - r * 0.7, 0 }, { -0.42 * k, 0.05 * k, 0 } }, 0.06 * k),
      S.tube({ { 0.3 * k, cy - r * 0.7, 0 }, { 0.42 * k, 0.05 * k, 0 } }, 0.06 * k),
      S.sphere(0.08 * k, { -0.43 * k, 0.06 * k, 0 }),
      S.sphere(0.08 * k, { 0.43 * k, 0.06 * k, 0 }),
      S.tube({ { 0, cy + r, 0 }, { 0, cy + r + 0.28 * k, 0 } }, 0.035 * k),
      S.tube({ { -0.12 * k, cy + r + 0.3 * k, 0 }, { 0.12 * k, cy + r + 0.3 * k, 0 } },
             0.03 * k),
    }),
    S.part("Bells", metal, {
      S.lathe({ { 0, 0 }, { 0.32 * k, 0 }, { 0.3 * k, 0.12 * k }, { 0.2 * k, 0.28 * k },
                { 0, 0.3 * k } }, { -0.34 * k, cy + r - 0.05 * k, 0 }, 0.02,
              { rotation = { 0, 0, 28 } }),
      S.lathe({ { 0, 0 }, { 0.32 * k, 0 }, { 0.3 * k, 0.12 * k }, { 0.2 * k, 0.28 * k },
                { 0, 0.3 * k } }, { 0.34 * k, cy + r - 0.05 * k, 0 }, 0.02,
              { rotation = { 0, 0, -28 } }),
    }),
    S.part("Face", S.paint(c.cream, 0.4), {
      S.cylinder(r * 0.9, 0.04 * k, { 0, cy, -0.17 * k }, 0, { rotation = { 90, 0, 0 } }) }),
    S.part("Marks", S.paint(c.ink, 0.3), marks),
    S.part("Hands", luminous(c, 1.2), {
      hand(hours, r * 0.46, 0.035 * k),
      hand(time[2] / 60, r * 0.7, 0.025 * k),
      S.sphere(0.05 * k, { 0, cy, -0.22 * k }),
    }),
  })
end

-- A pair of slippers side by side: color (the velvet), lining, size (a scale, default 1: 1.5
-- long), palette. Parts: "Left" and "Right", each turning on its heel.
function bedroom.slippers(t)
  t = t or {}
  local c = pal(t)
  local k = t.size or 1
  local function slipper(name, x, turn)
    return S.node(name, { position = { x * k, 0, 0 }, rotation = { 0, turn, 0 }, children = {
      S.part("Sole", S.paint(c.linen, 0.2), {
        S.ellipsoid({ 0.32 * k, 0.08 * k, 0.75 * k }, { 0, 0.07 * k, 0 }) }),
      S.part("Upper", S.cloth(t.color or c.velvet), {
        S.ellipsoid({ 0.32 * k, 0.26 * k, 0.45 * k }, { 0, 0.14 * k, -0.3 * k }),
        S.torus(0.25 * k, 0.06 * k, { 0, 0.14 * k, 0.3 * k }, { scale = { 1, 1, 1.5 } }),
      }),
      S.part("Pompom", S.cloth(t.pompom or c.mustard), {
        S.sphere(0.12 * k, { 0, 0.38 * k, -0.48 * k }) }),
    } })
  end
  return S.prop(t, "Slippers", 0, { slipper("Left", -0.38, -8), slipper("Right", 0.38, 6) })
end

-- A brass hook on a little plate with a knitted scarf hanging from it: length (default 4),
-- color, stripe, palette. Parts: "Hook", "Scarf" (its origin on the hook: it sways about local z).
function bedroom.hookScarf(t)
  t = t or {}
  local c = pal(t)
  local len = t.length or 4
  local knit, stripe = S.cloth(t.color or c.mustard), S.cloth(t.stripe or c.cloth)
  local bands, plain = {}, {}
  for side = -1, 1, 2 do
    local x, l = side * 0.42, side < 0 and len or len * 0.8
    local n = math.floor(l / 0.5)
    for i = 0, n - 1 do
      local list = i % 3 == 1 and bands or plain
      list[#list + 1] = S.box({ 0.78, 0.5, 0.14 }, { x, -0.35 - (i + 0.5) * l / n, -0.28 },
                              0.06, { rotation = { 0, 0, -side * 3 } })
    end
    for f = -2, 2 do
      plain[#plain + 1] = S.tube({ { x + f * 0.15, -0.35 - l, -0.28 },
                                   { x + f * 0.16, -0.7 - l, -0.3 } }, 0.03)
    end
  end
  plain[#plain + 1] = S.torus(0.42, 0.14, { 0, -0.25, -0.3 }, { scale = { 1.1, 0.5, 1 } })
  return S.prop(t, "HookScarf", 0, {
    S.part("Hook", S.metal(t.metal or c.brass), {
      S.cylinder(0.28, 0.08, { 0, 0.1, -0.04 }, 0.03, { rotation = { 90, 0, 0 } }),
      S.tube({ { 0, 0.1, -0.05 }, { 0, 0.05, -0.4 }, { 0, 0.3, -0.55 } }, 0.06,
             { smooth = true }),
      S.sphere(0.09, { 0, 0.32, -0.55 }),
    }),
    S.part("Scarf", knit, plain, { children = { S.part("Bands", stripe, bands) } }),
  }, nil, t.offset or 0)
end

-- ---- the dressing wall ----------------------------------------------------------------------

-- A window seat: a panelled box bench with a long pad and two cushions against the wall: size
-- (default {5.6, 2.6, 2.4}), color, cushion, palette. Parts: "Bench", "Pad", "Cushion1" and
-- "Cushion2" (things hidden behind one are found by moving it).
function bedroom.windowSeat(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 5.6, 2.6, 2.4 })
  return S.prop(t, "WindowSeat", d / 2, {
    S.part("Bench", S.paint(t.color or c.trim, 0.35), {
      S.box({ w, h - 0.4, d }, { 0, (h - 0.4) / 2, 0 }, S.bevel.furniture,
            { sharp = { "back" } }),
      S.panel({ w - 0.2, h - 0.7, 0.12 }, { 0, (h - 0.4) / 2, -d / 2 - 0.04 },
              { columns = 3, rows = 1, margin = 0.25, gap = 0.3, relief = 0.04,
                moulding = 0.05, fieldBevel = 0.06 }),
    }),
    S.part("Pad", S.cloth(t.cushion or c.cloth), {
      S.box({ w - 0.1, 0.45, d - 0.1 }, { 0, h - 0.2, 0 }, 0.2) }),
    S.part("Cushion1", S.cloth(c.mustard), {
      S.box({ 1.7, 1.6, 0.6 }, { 0, 0.8, 0 }, 0.28) },
           { position = { -w / 2 + 1.3, h, d / 2 - 0.55 }, rotation = { -12, 8, 4 } }),
    S.part("Cushion2", S.cloth(c.cream), {
      S.box({ 1.5, 1.4, 0.55 }, { 0, 0.7, 0 }, 0.26) },
           { position = { w / 2 - 1.3, h, d / 2 - 0.5 }, rotation = { -14, -10, -5 } }),
  })
end

-- A dressing table with two drawers either side of a kneehole, on turned legs, and a triple
-- mirror on its top: size (default {6.4, 4.2, 2.4}; the top's surface at size[2]), mirror
-- (the middle glass's height, default 4), color, metal, palette. Parts: "Table", "Drawers",
-- "Pulls", "Mirror" (the frames) and "Glass". Things on it go in `children`.
function bedroom.dressingTable(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 6.4, 4.2, 2.4 })
  local mh = t.mirror or 4
  local wood = S.wood(t.color or c.wood)
  local pedW = 1.8
  local table_ = {
    S.box({ w + 0.2, 0.2, d + 0.2 }, { 0, h - 0.1, 0 }, S.bevel.furniture,
          { sharp = { "back" } }),
    S.box({ w - 0.1, 0.5, 0.15 }, { 0, h - 0.45, -d / 2 + 0.1 }, S.bevel.furniture),
  }
  local drawers, pulls = {}, {}
  for _, side in ipairs({ -1, 1 }) do
    local x = side * (w / 2 - pedW / 2)
    table_[#table_ + 1] = S.box({ pedW, 1.8, d }, { x, h - 1.1, 0 }, S.bevel.furniture,
                                { sharp = { "back" } })
    for _, z in ipairs({ -1, 1 }) do
      table_[#table_ + 1] = S.lathe({ { 0, 0 }, { 0.14, 0 }, { 0.2, 0.2 }, { 0.12, 0.5 },
                                      { 0.15, h - 2.3 }, { 0.2, h - 2.1 }, { 0, h - 2.1 } },
                                    { side * (w / 2 - 0.22), 0, z * (d / 2 - 0.22) }, 0.02)
    end
    for i = 0, 1 do
      local y = h - 0.65 - i * 0.85
      drawers[#drawers + 1] = S.box({ pedW - 0.2, 0.72, 0.1 }, { x, y, -d / 2 - 0.03 }, 0.04)
      pulls[#pulls + 1] = S.sphere(0.1, { x, y, -d / 2 - 0.15 })
    end
  end
  -- The mirror: an arched middle glass and two narrower wings turned toward whoever sits.
  local frame, glass = {}, {}
  local function pane(width, height, at, turn)
    frame[#frame + 1] = S.extrude(S.ring(S.archPoints(width, height, width / 3),
                                         S.archPoints(width - 0.36, height - 0.36,
                                                      width / 3 - 0.18), 0.05), 0.16, at,
                                  0.04, { rotation = { 0, turn, 0 } })
    glass[#glass + 1] = S.extrude(S.polygon(S.archPoints(width - 0.3, height - 0.3,
                                                         width / 3 - 0.15)), 0.03,
                                  { at[1], at[2], at[3] + 0.02 }, 0,
                                  { rotation = { 0, turn, 0 } })
  end
  local mz = d / 2 - 0.5
  pane(2.4, mh, { 0, h + 0.3 + mh / 2, mz }, 0)
  pane(1.5, mh * 0.78, { -1.95, h + 0.3 + mh * 0.39, mz - 0.3 }, -28)
  pane(1.5, mh * 0.78, { 1.95, h + 0.3 + mh * 0.39, mz - 0.3 }, 28)
  frame[#frame + 1] = S.box({ 5, 0.3, 0.7 }, { 0, h + 0.15, mz - 0.1 }, S.bevel.furniture)
  return S.prop(t, "DressingTable", d / 2, {
    S.part("Table", wood, table_),
    S.part("Drawers", S.wood(c.woodDark), drawers),
    S.part("Pulls", S.metal(t.metal or c.brass), pulls),
    S.part("Mirror", wood, frame),
    S.part("Glass", S.metal(c.glass, 0.95), glass),
  })
end

-- A jewellery box: a walnut casket with brass corners and a hinged lid, lined in velvet:
-- size (a scale, default 1: 1.3 wide), color, palette. Parts: "Box", "Corners", "Lining" and
-- "Lid" (its origin on the hinge at the back's top: a turn of +angle about local x lifts it).
function bedroom.jewelleryBox(t)
  t = t or {}
  local c = pal(t)
  local k = t.size or 1
  local w, h, d = 1.3 * k, 0.55 * k, 0.85 * k
  local corners = {}
  for _, x in ipairs({ -1, 1 }) do
    for _, z in ipairs({ -1, 1 }) do
      corners[#corners + 1] = S.box({ 0.12 * k, h * 0.9, 0.12 * k },
                                    { x * (w / 2 - 0.03 * k), h * 0.45, z * (d / 2 - 0.03 * k) },
                                    0.02)
    end
  end
  return S.prop(t, "JewelleryBox", 0, {
    S.part("Box", S.wood(t.color or c.woodDark), {
      S.box({ w, h, d }, { 0, h / 2, 0 }, 0.04) }),
    S.part("Corners", S.metal(t.metal or c.brass), corners),
    S.part("Lining", S.cloth(c.velvet), {
      S.box({ w - 0.15 * k, 0.03, d - 0.15 * k }, { 0, h + 0.005, 0 }, 0.01) }),
    S.part("Lid", S.wood(t.color or c.woodDark), {
      S.box({ w + 0.06 * k, 0.2 * k, d + 0.06 * k }, { 0, 0.1 * k, -d / 2 }, 0.05),
    }, { position = { 0, h, d / 2 }, children = {
      S.part("Clasp", S.metal(t.metal or c.brass), {
        S.box({ 0.2 * k, 0.16 * k, 0.05 * k }, { 0, 0.02 * k, -d - 0.03 * k }, 0.02),
        S.extrude(S.star(5, 0.16 * k, 0.07 * k, 0.01), 0.03, { 0, 0.205 * k, -d / 2 }, 0,
                  { rotation = { 90, 0, 0 } }),
      }),
    } }),
  })
end

-- A hairbrush lying on its back, bristles up: size (its length, default 1.6), color.
function bedroom.hairbrush(t)
  t = t or {}
  local c = pal(t)
  local l = t.size or 1.6
  local bristles = {}
  for i = 0, 4 do
    for j = -1, 1 do
      bristles[#bristles + 1] = S.cylinder(0.035, 0.16, { j * 0.14, 0.2, -l * 0.22 + i * 0.13 },
                                           0, { segments = 6 })
    end
  end
  return S.prop(t, "Hairbrush", 0, {
    S.part("Back", S.wood(t.color or c.woodDark), {
      S.ellipsoid({ 0.3, 0.1, l * 0.27 }, { 0, 0.1, -l * 0.05 }),
      S.capsule(0.07, l * 0.45, { 0, 0.08, l * 0.3 }, { rotation = { 90, 0, 0 } }),
    }),
    S.part("Bristles", S.paint(c.cream, 0.2), bristles),
  })
end

-- A cut-glass scent bottle with a bulb atomiser: size (its height, default 1.2), color, palette.
-- Parts: "Bottle", "Atomiser".
function bedroom.perfume(t)
  t = t or {}
  local c = pal(t)
  local k = (t.size or 1.2) / 1.2
  return S.prop(t, "Perfume", 0, {
    S.part("Bottle", { color = t.color or "#C9A6C4", smoothness = 0.95, metalness = 0.3,
                       emission = { 0.04, 0.02, 0.04 } }, {
      S.lathe({ { 0, 0 }, { 0.42 * k, 0 }, { 0.46 * k, 0.2 * k }, { 0.4 * k, 0.7 * k },
                { 0.12 * k, 0.85 * k }, { 0.1 * k, 1.0 * k }, { 0, 1.0 * k } }, { 0, 0, 0 },
              0.02, { segments = 8 }),
    }),
    S.part("Atomiser", S.metal(t.metal or c.brass), {
      S.cylinder(0.13 * k, 0.14 * k, { 0, 1.04 * k, 0 }, 0.02),
      S.tube({ { 0, 1.1 * k, 0 }, { 0.25 * k, 1.15 * k, 0 }, { 0.5 * k, 0.9 * k, 0 } },
             0.025 * k, { smooth = true }),
    }, { children = {
      S.part("Bulb", S.cloth(c.cloth), { S.sphere(0.17 * k, { 0.55 * k, 0.78 * k, 0 }) }),
    } }),
  })
end

-- A round stool on four turned legs with a buttoned velvet top: size (its height, default 2.8),
-- color, cushion, palette. Parts: "Legs", "Top".
function bedroom.stool(t)
  t = t or {}
  local c = pal(t)
  local h = t.size or 2.8
  local legs = {}
  for i = 0, 3 do
    local a = math.rad(45 + 90 * i)
    legs[#legs + 1] = S.lathe({ { 0, 0 }, { 0.12, 0 }, { 0.16, 0.3 }, { 0.1, 0.8 },
                                { 0.14, h - 0.5 }, { 0, h - 0.5 } },
                              { 0.75 * math.cos(a), 0, 0.75 * math.sin(a) }, 0.02)
  end
  legs[#legs + 1] = S.torus(0.78, 0.06, { 0, 0.9, 0 })
  return S.prop(t, "Stool", 0, {
    S.part("Legs", S.wood(t.color or c.wood), legs),
    S.part("Top", S.cloth(t.cushion or c.velvet), {
      S.cylinder(1.15, 0.55, { 0, h - 0.25, 0 }, 0.26) }, { children = {
      S.part("Button", S.cloth(c.mustard), { S.sphere(0.1, { 0, h + 0.03, 0 }) }) } }),
  })
end

-- A little bedroom fireplace: a painted surround and mantel shelf round a cast-iron insert with
-- an arched opening, a basket grate of ash with a last glow in it, and a tiled hearth before it.
-- size {width, the mantel's top, depth} (default {6.4, 6, 1}), color, palette. Parts:
-- "Surround", "Mantel", "Insert", "Opening", "Grate", "Ash", "Embers", "Hearth". Things on the
-- mantel go in `children`, in its frame (the shelf's top at size[2]).
function bedroom.fireplace(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 6.4, 6, 1 })
  local ow, oh = 2.6, 3
  local paint = S.paint(t.color or c.trim, 0.35)
  local grate = {}
  for i = -3, 3 do
    grate[#grate + 1] = S.tube({ { i * 0.3, 0.35, -0.75 }, { i * 0.3, 1.2, -0.8 } }, 0.04)
  end
  S.append(grate, {
    S.tube({ { -1.05, 0.45, -0.8 }, { 1.05, 0.45, -0.8 } }, 0.05),
    S.tube({ { -1.05, 0.9, -0.82 }, { 1.05, 0.9, -0.82 } }, 0.05),
    S.box({ 2.2, 0.12, 1.0 }, { 0, 0.3, -0.4 }, 0.04),
  })
  return S.prop(t, "Fireplace", d / 2, {
    S.part("Surround", paint, {
      S.box({ 1.2, h - 0.3, d }, { -(w - 1.2) / 2, (h - 0.3) / 2, 0 }, S.bevel.trim,
            { sharp = { "back" } }),
      S.box({ 1.2, h - 0.3, d }, { (w - 1.2) / 2, (h - 0.3) / 2, 0 }, S.bevel.trim,
            { sharp = { "back" } }),
      S.box({ w - 2.4, 1.2, d }, { 0, h - 0.9, 0 }, S.bevel.trim, { sharp = { "back" } }),
      S.box({ 1.4, 0.5, d + 0.1 }, { -(w - 1.2) / 2, 0.25, -0.05 }, S.bevel.trim),
      S.box({ 1.4, 0.5, d + 0.1 }, { (w - 1.2) / 2, 0.25, -0.05 }, S.bevel.trim),
    }),
    S.part("Mantel", S.wood(c.wood), {
      S.box({ w + 0.6, 0.28, d + 0.7 }, { 0, h - 0.14, -0.35 }, S.bevel.trim,
            { sharp = { "back" } }),
      S.box({ w + 0.2, 0.22, d + 0.4 }, { 0, h - 0.38, -0.2 }, S.bevel.furniture,
            { sharp = { "back" } }),
    }),
    S.part("Insert", S.metal(c.iron, 0.45), {
      S.extrude(S.ring(S.rectPoints(w - 2.4, h - 1.5), S.archPoints(ow, oh, ow / 2), 0.05),
                0.2, { 0, (h - 1.5) / 2, -d / 2 + 0.3 }, 0.04),
      S.box({ w - 2.2, 0.2, 0.25 }, { 0, h - 1.55, -d / 2 + 0.25 }, 0.05),
    }, { children = {
      S.part("Opening", S.paint("#141113", 0.1), {
        S.extrude(S.polygon(S.archPoints(ow, oh, ow / 2)), 0.1,
                  { 0, oh / 2 - 0.01, d / 2 - 0.1 }, 0) }),
    } }),
    S.part("Grate", S.metal(c.iron, 0.5), grate, { position = { 0, 0, d / 2 } }),
    S.part("Ash", S.paint("#8E8A86", 0.1), {
      S.ellipsoid({ 0.9, 0.22, 0.35 }, { 0, 0.45, d / 2 - 0.4 }) }),
    S.part("Embers", S.glow("#E0643A", { 0.5, 0.12, 0.04 }), {
      S.ellipsoid({ 0.32, 0.1, 0.18 }, { -0.2, 0.58, d / 2 - 0.45 }),
      S.ellipsoid({ 0.2, 0.08, 0.12 }, { 0.35, 0.56, d / 2 - 0.35 }),
    }),
    S.part("Hearth", S.ceramic(t.hearth or "#7E5A50"), {
      S.box({ w + 0.2, 0.14, 1.8 }, { 0, 0.07, -d / 2 - 0.9 }, 0.05) }),
  })
end

-- A folding fireguard of three brass-framed mesh panels, the middle one arched: size (default
-- {4.2, 2.6}), metal, palette. Parts: "Frame", "Mesh".
function bedroom.fireguard(t)
  t = t or {}
  local c = pal(t)
  local w, h = S.size(t, { 4.2, 2.6 })
  local mid, wing = w * 0.5, w * 0.25
  local frame, mesh = {}, {}
  local function panel(width, height, at, turn)
    frame[#frame + 1] = S.extrude(S.ring(S.archPoints(width, height, width * 0.25),
                                         S.archPoints(width - 0.16, height - 0.16,
                                                      width * 0.25 - 0.08), 0.02), 0.06,
                                  at, 0.02, { rotation = { 0, turn, 0 } })
    mesh[#mesh + 1] = S.extrude(S.polygon(S.archPoints(width - 0.12, height - 0.12,
                                                       width * 0.25 - 0.06)), 0.02, at, 0,
                                { rotation = { 0, turn, 0 } })
  end
  panel(mid, h, { 0, h / 2 + 0.1, 0 }, 0)
  local wx = mid / 2 + wing / 2 * math.cos(math.rad(35))
  local wz = wing / 2 * math.sin(math.rad(35))
  panel(wing, h * 0.8, { -wx, h * 0.4 + 0.1, wz }, 35)
  panel(wing, h * 0.8, { wx, h * 0.4 + 0.1, wz }, -35)
  for _, x in ipairs({ -mid / 2, mid / 2 }) do
    frame[#frame + 1] = S.sphere(0.08, { x, 0.08, 0 })
  end
  return S.prop(t, "Fireguard", 0, {
    S.part("Frame", S.metal(t.metal or c.brass), frame),
    S.part("Mesh", { color = "#2A2620", smoothness = 0.3, metalness = 0.6 }, mesh),
  })
end

-- A photograph in a standing frame with a strut behind: size (default {1.1, 1.4}), metal,
-- palette. Parts: "Frame", "Photo" (sepia, two figures under an arch).
function bedroom.photo(t)
  t = t or {}
  local c = pal(t)
  local w, h = S.size(t, { 1.1, 1.4 })
  local lean = { -10, 0, 0 }
  return S.prop(t, "Photo", 0, {
    S.part("Frame", S.metal(t.metal or c.brass), {
      S.extrude(S.ring(S.rectPoints(w, h), S.rectPoints(w - 0.22, h - 0.22), 0.03), 0.08,
                { 0, h / 2, 0 }, 0.02, { rotation = lean }),
      S.box({ 0.08, h * 0.8, 0.05 }, { 0, h * 0.4, 0.3 }, 0.02, { rotation = { 20, 0, 0 } }),
    }),
    S.part("Photo", S.paint("#C9B08A", 0.3), {
      S.box({ w - 0.2, h - 0.2, 0.02 }, { 0, h / 2, 0.01 }, 0, { rotation = lean }) }, {
      children = { S.part("Figures", S.paint("#6E5640", 0.3), {
        S.ellipsoid({ 0.12, 0.3, 0.01 }, { -0.15, h / 2 - 0.15, -0.02 }, { rotation = lean }),
        S.ellipsoid({ 0.1, 0.24, 0.01 }, { 0.16, h / 2 - 0.2, -0.02 }, { rotation = lean }),
        S.sphere(0.08, { -0.15, h / 2 + 0.22, 0.02 }, { scale = { 1, 1, 0.1 } }),
        S.sphere(0.07, { 0.16, h / 2 + 0.1, 0.02 }, { scale = { 1, 1, 0.1 } }),
      }) } }),
  })
end

-- ---- her things -----------------------------------------------------------------------------

-- A folding luggage rack: two crossed pairs of legs under three webbing straps: size (default
-- {4.2, 2.2, 2.2}; the straps at size[2]), color, webbing, palette. Parts: "Frame", "Webbing".
-- A suitcase goes in `children`, on y = size[2].
function bedroom.luggageRack(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 4.2, 2.2, 2.2 })
  local legs = {}
  for _, x in ipairs({ -1, 1 }) do
    local px = x * (w / 2 - 0.3)
    legs[#legs + 1] = S.tube({ { px, 0, -d / 2 }, { px, h, d / 2 - 0.1 } }, 0.09)
    legs[#legs + 1] = S.tube({ { px, 0, d / 2 }, { px, h, -d / 2 + 0.1 } }, 0.09)
  end
  legs[#legs + 1] = S.tube({ { -w / 2 + 0.2, h, -d / 2 + 0.1 }, { w / 2 - 0.2, h, -d / 2 + 0.1 } },
                           0.08)
  legs[#legs + 1] = S.tube({ { -w / 2 + 0.2, h, d / 2 - 0.1 }, { w / 2 - 0.2, h, d / 2 - 0.1 } },
                           0.08)
  local webbing = {}
  for i = -1, 1 do
    webbing[#webbing + 1] = S.box({ 0.45, 0.05, d - 0.1 }, { i * (w / 3), h + 0.05, 0 }, 0.02)
  end
  return S.prop(t, "LuggageRack", d / 2, {
    S.part("Frame", S.wood(t.color or c.wood), legs),
    S.part("Webbing", S.cloth(t.webbing or c.cloth), webbing),
  })
end

-- An open suitcase, half unpacked: a leather case with brass corners and clasps, its lid thrown
-- back against the wall, folded clothes inside and a sleeve over its edge. size (default {3.8,
-- 1.1, 2.2}), color, palette. Parts: "Case", "Lining", "Corners", "Lid", "Clothes", "Tag".
function bedroom.suitcase(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 3.8, 1.1, 2.2 })
  local leather = S.paint(t.color or c.leather, 0.45)
  local corners = {}
  for _, x in ipairs({ -1, 1 }) do
    for _, z in ipairs({ -1, 1 }) do
      corners[#corners + 1] = S.box({ 0.3, h + 0.04, 0.3 },
                                    { x * (w / 2 - 0.12), h / 2, z * (d / 2 - 0.12) }, 0.05)
    end
  end
  corners[#corners + 1] = S.box({ 0.3, 0.2, 0.1 }, { -w / 4, h - 0.15, -d / 2 - 0.04 }, 0.03)
  corners[#corners + 1] = S.box({ 0.3, 0.2, 0.1 }, { w / 4, h - 0.15, -d / 2 - 0.04 }, 0.03)
  local rand = S.random(t.seed or 4)
  local colors = { c.linen, c.cloth, "#9DA9C6", c.mustard }
  local parts = {}
  for i, color in ipairs(colors) do
    local list = {
      S.box({ w * 0.42, 0.32, d * 0.4 }, { (i % 2 == 0 and 1 or -1) * w * 0.22,
                                            h - 0.45 + 0.3 * math.floor((i - 1) / 2),
                                            rand(-0.2, 0.2) }, 0.14,
            { rotation = { 0, rand(-6, 6), 0 } }),
    }
    parts[#parts + 1] = S.part("Clothes" .. i, S.cloth(color), list)
  end
  -- A sleeve hanging over the front edge.
  parts[#parts + 1] = S.part("Sleeve", S.cloth("#9DA9C6"), {
    S.tube({ { w * 0.1, h + 0.2, -d * 0.2 }, { w * 0.15, h + 0.1, -d / 2 - 0.1 },
             { w * 0.2, h - 0.7, -d / 2 - 0.2 } }, 0.16, { smooth = true }) })
  local clothes = S.node("Clothes", { children = parts })
  return S.prop(t, "Suitcase", 0, {
    S.part("Case", leather, {
      S.box({ w, h, d }, { 0, h / 2, 0 }, 0.12),
    }, { children = {
      S.part("Lining", S.cloth(c.cream), {
        S.box({ w - 0.25, 0.05, d - 0.25 }, { 0, h + 0.005, 0 }, 0.02) }),
    } }),
    S.part("Corners", S.metal(t.metal or c.brass), corners),
    S.part("Lid", leather, {
      S.box({ w, 0.35, d }, { 0, 0.17, -d / 2 }, 0.1),
    }, { position = { 0, h, d / 2 }, rotation = { 100, 0, 0 }, children = {
      S.part("LidLining", S.cloth(c.cloth), {
        S.box({ w - 0.3, 0.04, d - 0.3 }, { 0, -0.01, -d / 2 }, 0.02) }),
      S.part("Handle", S.paint(c.woodDark, 0.4), {
        S.tube({ { -0.5, 0.35, -d - 0.05 }, { -0.4, 0.35, -d - 0.3 }, { 0.4, 0.35, -d - 0.3 },
                 { 0.5, 0.35, -d - 0.05 } }, 0.07, { smooth = true }) }),
    } }),
    clothes,
    S.part("Tag", S.paint(c.paper, 0.3), {
      S.box({ 0.5, 0.32, 0.03 }, { w / 2 + 0.15, h - 0.5, -d / 2 + 0.3 }, 0.02,
            { rotation = { 0, -60, -12 } }) }),
  })
end

-- A folded nightdress with a lace hem, lying flat: size (default {1.8, 0.45, 1.4}), color,
-- palette. Parts: "Cloth", "Lace".
function bedroom.folded(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 1.8, 0.45, 1.4 })
  local lace = {}
  for i = 0, 8 do
    lace[#lace + 1] = S.sphere(0.08, { -w / 2 + 0.1 + i * (w - 0.2) / 8, h * 0.45, -d / 2 - 0.02 },
                               { scale = { 1.3, 0.8, 0.5 } })
  end
  return S.prop(t, "Folded", 0, {
    S.part("Cloth", S.cloth(t.color or c.linen), {
      S.box({ w, h * 0.5, d }, { 0, h * 0.25, 0 }, 0.16),
      S.box({ w * 0.96, h * 0.5, d * 0.9 }, { 0.03, h * 0.7, 0.04 }, 0.16),
    }),
    S.part("Lace", S.cloth(c.cream), lace),
  })
end

-- A washstand: a marble top with a splashback on a cupboard stand with a towel rail at the side,
-- a basin and a jug in it. size (default {3.8, 4, 2.2}), color, palette. Parts: "Stand",
-- "Top", "Rail", "Towel", "Bowl", "Jug".
function bedroom.washstand(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 3.8, 4, 2.2 })
  local jug = S.lathe({ { 0, 0 }, { 0.42, 0 }, { 0.5, 0.5 }, { 0.46, 1.1 }, { 0.3, 1.5 },
                        { 0.36, 1.72 }, { 0.3, 1.74 }, { 0, 1.6 } }, { 0.2, h + 0.1, -0.1 },
                      0.02)
  return S.prop(t, "Washstand", d / 2, {
    S.part("Stand", S.wood(t.color or c.wood), {
      S.box({ w - 0.2, h - 0.9, d - 0.2 }, { 0, (h - 0.9) / 2 + 0.6, 0 }, S.bevel.furniture,
            { sharp = { "back" } }),
      S.panel({ w - 0.6, h - 1.6, 0.12 }, { 0, (h - 0.9) / 2 + 0.6, -d / 2 + 0.06 },
              { columns = 2, rows = 1, margin = 0.2, gap = 0.25, relief = 0.04,
                moulding = 0.05, fieldBevel = 0.06 }),
      S.box({ w - 0.3, 0.6, d - 0.3 }, { 0, 0.3, 0 }, S.bevel.furniture),
    }),
    S.part("Top", S.ceramic(c.marble), {
      S.box({ w, 0.25, d }, { 0, h - 0.17, 0 }, S.bevel.furniture, { sharp = { "back" } }),
      S.extrude(S.polygon(S.archPoints(w, 1.4, 0.5), 0.1), 0.15, { 0, h + 0.7, d / 2 - 0.1 },
                0.04),
    }),
    S.part("Rail", S.metal(t.metal or c.brass), {
      S.tube({ { -w / 2 - 0.05, h - 0.6, -d / 2 + 0.3 }, { -w / 2 - 0.4, h - 0.6, -d / 2 + 0.3 },
               { -w / 2 - 0.4, h - 0.6, d / 2 - 0.3 }, { -w / 2 - 0.05, h - 0.6, d / 2 - 0.3 } },
             0.05),
    }),
    S.part("Towel", S.cloth(c.linen), {
      S.box({ 0.12, 1.6, d - 0.8 }, { -w / 2 - 0.45, h - 1.35, 0 }, 0.05) }),
    S.part("Bowl", S.ceramic(t.china or c.cream), {
      S.lathe({ { 0, 0 }, { 0.5, 0 }, { 0.9, 0.3 }, { 1.2, 0.55 }, { 1.12, 0.57 },
                { 0.8, 0.35 }, { 0, 0.12 } }, { 0.2, h - 0.05, -0.1 }, 0.02),
    }),
    S.part("Jug", S.ceramic(t.china or c.cream), {
      jug,
      S.tube({ { 0.58, h + 1.45, -0.1 }, { 1.0, h + 1.35, -0.1 }, { 0.92, h + 0.65, -0.1 },
               { 0.64, h + 0.5, -0.1 } }, 0.07, { smooth = true }),
    }, { children = {
      S.part("Band", S.ceramic(c.cloth), {
        S.torus(0.5, 0.04, { 0.2, h + 0.55, -0.1 }) }),
    } }),
  })
end

return bedroom
