-- The portrait gallery's own props: the four keepers' portraits (motifs for the frame board,
-- each with its year on a gilt plaque), the portraits as they are found, wrapped for storage,
-- the velvet drape of the store alcove, the marquetry cabinet that holds the token board behind
-- its doors, busts of keepers on plinths, a packing crate with straw, gilt number plates, an
-- easel, the long gallery bench and her thermos.
--
--   local gallery = require "kit.props.gallery"
--   gallery.parcel { position = { 0, 2, 0 }, wrap = "paper" }
--   gallery.cabinet { wall = "left", along = 0, opening = { 5.4, 4.4 } }
--
-- Every prop takes `palette` (default gallery.palette) and stands as the kit's props do
-- (kit/shape.lua): on a wall with wall, along, height and offset, or freely with position and
-- turn.
local S = require "kit.shape"
local tower = require "kit.props.tower"
local pictures = require "kit.props.pictures"

local gallery = {}

-- Gallery red limewash over the tower's stone, gilt, dark oak and cream; the sunset's amber.
gallery.palette = S.with(tower.palette, {
  plaster = "#7A2E2E", red = "#7A2E2E", redDark = "#5A1F22", velvet = "#6A1E24",
  gilt = "#C9A24A", giltDark = "#8E6E2E", oak = "#3B2A1E", oakLight = "#6A4B31",
  cream = "#EDE3CC", paper = "#EFE6D0", ink = "#2A211C", satin = "#D9C7A0",
  straw = "#D8B868", sacking = "#A88A5E", felt = "#4A5A48", twine = "#C8B07A",
  marble = "#E4DED2", marbleDark = "#B8B0A2", skin = "#E0B894", wood = "#3B2A1E",
  woodDark = "#2A1E15", brass = "#C9A24A", accent = "#7A2E2E", accent2 = "#C9A24A",
  sky = "#E9A36A", skyLow = "#F2C48A", sun = "#FFD08A", wainscot = "#3B2A1E",
  spot = { 0.34, 0.25, 0.15 },
})

local function pal(t)
  return t.palette or gallery.palette
end

-- ---- the keepers --------------------------------------------------------------------------

-- The four keepers as the board's frames show them, and the year on each plaque: a bearded
-- keeper in a dark coat, one in a tall hat, one with spectacles and a cap, one in a bonnet.
gallery.keepers = {
  { motif = "keeperBeard", year = "1712", ground = "#3E4A3C", coat = "#2A2430" },
  { motif = "keeperHat", year = "1768", ground = "#4A3A5A", coat = "#5A2A22" },
  { motif = "keeperSpectacles", year = "1823", ground = "#2F4458", coat = "#3A4A2A" },
  { motif = "keeperBonnet", year = "1879", ground = "#5A4630", coat = "#2E3E5E" },
}

local function flat(points, z, round)
  return S.extrude(S.polygon(points, round or 0.02), 0.02, { 0, 0, z or 0 })
end

-- A keeper's likeness on a canvas w by h: the ground, the shoulders and head, what marks this
-- keeper out, and the gilt plaque across the foot with the year in dark figures, large enough
-- to read from the board's view.
local function keeper(k, feature)
  return function(w, h, c)
    local c2 = c.gilt and c or gallery.palette
    local headY, headR = h * 0.12, w * 0.2
    local layers = {
      { k.ground, { flat(S.rectPoints(w, h)) } },
      { k.coat, { flat({ { -w * 0.44, -h * 0.3 }, { w * 0.44, -h * 0.3 }, { w * 0.3, -h * 0.06 },
                         { w * 0.12, h * 0.0 }, { -w * 0.12, h * 0.0 }, { -w * 0.3, -h * 0.06 } },
                       -0.01, 0.06) } },
      { c2.skin, { S.extrude(S.circle(headR), 0.02, { 0, headY, -0.02 }, 0,
                             { scale = { 1, 1.2, 1 } }) } },
      { "#F2ECDC", { flat({ { -w * 0.08, -h * 0.0 }, { w * 0.08, -h * 0.0 }, { 0, -h * 0.12 } },
                          -0.02, 0.01) } },
    }
    for _, l in ipairs(feature(headY, headR)) do
      layers[#layers + 1] = l
    end
    layers[#layers + 1] = { c2.gilt, { S.box({ w * 0.94, h * 0.25, 0.02 },
                                             { 0, -h * 0.37, -0.03 }, 0.01) } }
    -- The picture family sets each shape's depth, so the strokes are given a position too.
    local figures = S.digits(k.year, h * 0.15, { 0, -h * 0.37, 0 }, 0.028)
    for _, s in ipairs(figures) do
      s.position = { 0, 0, -0.05 }
    end
    layers[#layers + 1] = { c2.ink, figures }
    return layers
  end
end

local features = {
  keeperBeard = function(y, r)
    return {
      { "#6A5A4A", { flat({ { -r, y - r * 0.2 }, { r, y - r * 0.2 }, { r * 0.6, y - r * 1.5 },
                            { 0, y - r * 1.9 }, { -r * 0.6, y - r * 1.5 } }, -0.03, 0.08) } },
      { "#7A6A58", { flat({ { -r * 0.9, y + r * 0.8 }, { r * 0.9, y + r * 0.8 },
                            { r * 0.7, y + r * 1.25 }, { -r * 0.7, y + r * 1.25 } }, -0.03,
                          0.05) } },
    }
  end,
  keeperHat = function(y, r)
    return {
      { "#1E1A1C", { flat({ { -r * 1.5, y + r * 0.9 }, { r * 1.5, y + r * 0.9 },
                            { r * 1.5, y + r * 1.1 }, { r * 0.9, y + r * 1.1 },
                            { r * 0.8, y + r * 2.6 }, { -r * 0.8, y + r * 2.6 },
                            { -r * 0.9, y + r * 1.1 }, { -r * 1.5, y + r * 1.1 } }, -0.03,
                          0.02) } },
      { "#B5483A", { S.box({ r * 1.62, r * 0.28, 0.02 }, { 0, y + r * 1.3, -0.04 }, 0.005) } },
    }
  end,
  keeperSpectacles = function(y, r)
    return {
      { "#3A3430", { S.extrude(S.ring(S.circlePoints(r * 0.34, 20), S.circlePoints(r * 0.24, 20)),
                               0.02, { -r * 0.4, y + r * 0.15, -0.03 }),
                     S.extrude(S.ring(S.circlePoints(r * 0.34, 20), S.circlePoints(r * 0.24, 20)),
                               0.02, { r * 0.4, y + r * 0.15, -0.03 }),
                     S.box({ r * 0.22, r * 0.06, 0.02 }, { 0, y + r * 0.2, -0.03 }, 0.005) } },
      { "#4A5A3A", { flat({ { -r * 1.1, y + r * 0.7 }, { r * 1.1, y + r * 0.7 },
                            { r * 0.9, y + r * 1.4 }, { -r * 0.9, y + r * 1.4 } }, -0.03,
                          0.1) } },
    }
  end,
  keeperBonnet = function(y, r)
    return {
      { "#D9C7A0", { flat({ { -r * 1.35, y - r * 0.6 }, { -r * 1.4, y + r * 0.6 },
                            { -r * 0.8, y + r * 1.5 }, { 0, y + r * 1.7 },
                            { r * 0.8, y + r * 1.5 }, { r * 1.4, y + r * 0.6 },
                            { r * 1.35, y - r * 0.6 }, { r * 1.0, y - r * 0.6 },
                            { r * 0.95, y + r * 0.7 }, { 0, y + r * 1.2 },
                            { -r * 0.95, y + r * 0.7 }, { -r * 1.0, y - r * 0.6 } }, -0.03,
                          0.05) } },
      { "#B5483A", { flat({ { -r * 0.5, y - r * 1.3 }, { 0, y - r * 1.05 },
                            { r * 0.5, y - r * 1.3 }, { 0, y - r * 1.5 } }, -0.03, 0.02) } },
    }
  end,
}

-- The board draws its frames from the picture family's motifs: the keepers join them here, for
-- the rooms that require this family.
for _, k in ipairs(gallery.keepers) do
  pictures.motifs[k.motif] = pictures.motifs[k.motif] or keeper(k, features[k.motif])
end

-- A keeper's portrait on its own, as an item's close-up shows it: the board's frame and likeness.
function gallery.portrait(t)
  return pictures.picture { position = t.position, rotation = t.rotation, name = t.name,
                            motif = gallery.keepers[t.keeper].motif, size = { 2.2, 2.8 },
                            palette = pal(t), wood = true, frameColor = pal(t).oak }
end

-- ---- found about the room -----------------------------------------------------------------

-- A portrait wrapped for the store, lying or leaning: a flat parcel the size of a frame, tied
-- crosswise. wrap: "paper", "sacking", "felt" or "satin"; size (a scale, default 1: 2.3 by 2.9).
-- Parts: "Wrap", "Twine", "Tag".
function gallery.parcel(t)
  t = t or {}
  local c = pal(t)
  local colors = { paper = "#B89468", sacking = c.sacking, felt = c.felt, satin = c.satin }
  local wrap = colors[t.wrap or "paper"]
  local w, h, d = 2.3, 2.9, 0.3
  return S.prop(t, "Parcel", d / 2, {
    S.part("Wrap", t.wrap == "paper" and S.paint(wrap, 0.2) or S.cloth(wrap), {
      S.box({ w, h, d }, { 0, h / 2, 0 }, 0.1),
      S.box({ w * 0.6, 0.04, d + 0.02 }, { -w * 0.1, h * 0.72, 0 }, 0.02),
    }),
    S.part("Twine", S.cloth(c.twine), {
      S.box({ 0.07, h + 0.02, d + 0.04 }, { 0, h / 2, 0 }, 0.02),
      S.box({ w + 0.02, 0.07, d + 0.04 }, { 0, h / 2, 0 }, 0.02),
      S.torus(0.16, 0.035, { 0, h / 2, -d / 2 - 0.03 }, { rotation = { 90, 0, 0 } }),
    }),
    S.part("Tag", S.paint(c.cream, 0.2), {
      S.box({ 0.42, 0.6, 0.02 }, { 0.34, h / 2 - 0.45, -d / 2 - 0.04 }, 0.02) }),
  }, nil, t.offset or 0.02)
end

-- A velvet drape on a gilt rail over the store alcove: deep folds that slide as one along the
-- rail (the "Drape" part's local x). size {width, height}. Parts: "Rail", "Drape", "Tassel".
function gallery.drape(t)
  t = t or {}
  local c = pal(t)
  local w, h = t.size and t.size[1] or 4.4, t.size and t.size[2] or 9
  local folds, dark = {}, {}
  local n = 7
  for i = 1, n do
    local x = -w / 2 + w * (i - 0.5) / n
    local list = i % 2 == 0 and dark or folds
    list[#list + 1] = S.cylinder(w / n * 0.62, h - 0.3, { x, h / 2 - 0.2, -0.35 }, 0.05,
                                 { scale = { 1, 1, 0.6 } })
  end
  return S.prop(t, "Alcove", 0.1, {
    S.part("Rail", S.metal(c.gilt, 0.6), {
      S.cylinder(0.09, w + 0.8, { 0, h, -0.35 }, 0.02, { rotation = { 0, 0, 90 } }),
      S.sphere(0.18, { -w / 2 - 0.45, h, -0.35 }), S.sphere(0.18, { w / 2 + 0.45, h, -0.35 }),
    }),
    S.node("Drape", { children = {
      S.part("Folds", S.cloth(c.velvet), folds),
      S.part("Shadow", S.cloth(S.mix(c.velvet, "#000000", 0.3)), dark),
      S.part("Tassel", S.metal(c.gilt, 0.4), {
        S.cylinder(0.05, 1.2, { w / 2 - 0.2, h * 0.5, -0.75 }, 0.01),
        S.lathe({ { 0, 0 }, { 0.18, 0.05 }, { 0.1, 0.5 }, { 0, 0.55 } },
                { w / 2 - 0.2, h * 0.5 - 1.1, -0.75 }, 0.01),
      }),
    } }),
    -- The alcove's back, in shadow, behind the drape.
    S.part("Recess", S.paint(c.redDark, 0.1), {
      S.box({ w, h - 0.2, 0.05 }, { 0, h / 2 - 0.1, -0.03 }, 0.01) }),
  }, nil, 0.02)
end

-- A marble bust of a keeper on a plinth: shoulders, neck and head, turned a little.
-- height (the plinth's, default 3.6), look ("cap" or "bare"). Parts: "Plinth", "Bust"; a tap area.
function gallery.bust(t)
  t = t or {}
  local c = pal(t)
  local ph = t.plinth or 3.6
  local marble = S.paint(c.marble, 0.55)
  local head = {
    S.lathe({ { 0, 0 }, { 0.9, 0 }, { 0.95, 0.2 }, { 0.7, 0.8 }, { 0.34, 1.1 }, { 0.3, 1.4 },
              { 0, 1.42 } }, { 0, ph + 0.35, 0 }, 0.04, { scale = { 1.2, 1, 0.7 } }),
    S.ellipsoid({ 0.5, 0.62, 0.55 }, { 0, ph + 2.25, 0 }),
    S.ellipsoid({ 0.1, 0.16, 0.14 }, { 0, ph + 2.2, -0.52 }),
  }
  if t.look == "cap" then
    head[#head + 1] = S.ellipsoid({ 0.55, 0.28, 0.58 }, { 0, ph + 2.7, 0.05 })
  else
    head[#head + 1] = S.ellipsoid({ 0.3, 0.45, 0.3 }, { 0, ph + 1.45, -0.3 })
  end
  return S.prop(t, "Bust", 0, {
    S.part("Plinth", S.paint(c.marbleDark, 0.4), {
      S.box({ 1.9, 0.3, 1.9 }, { 0, 0.15, 0 }, 0.05),
      S.box({ 1.5, ph - 0.5, 1.5 }, { 0, ph / 2, 0 }, 0.04),
      S.box({ 1.9, 0.25, 1.9 }, { 0, ph - 0.12, 0 }, 0.05),
    }),
    S.part("Foot", S.paint(c.oak, 0.4), { S.cylinder(0.55, 0.35, { 0, ph + 0.17, 0 }, 0.05) }),
    S.part("Bust", marble, head, { rotation = { 0, t.look == "cap" and 15 or -20, 0 } }),
  }, { S.tapBox({ 2.2, ph + 3.2, 2.2 }, { 0, (ph + 3.2) / 2, 0 }) })
end

-- The marquetry cabinet on the wall that holds the token board in its opening: a dark oak case
-- inlaid with pale lozenges, two doors over the opening (hinged at its sides, "LeafL" turning
-- by -y and "LeafR" by +y to open), four tiny inlaid frames over the keyhole, and a base with a
-- drawer ("Drawer", pulled along its local -z). opening {width, height}, its middle at the
-- prop's origin; base (the base's height below the opening, default 3). Parts: "Case",
-- "Inlay", "LeafL", "LeafR", "Drawer"; no tap area of its own.
function gallery.cabinet(t)
  t = t or {}
  local c = pal(t)
  local ow, oh = t.opening and t.opening[1] or 5.4, t.opening and t.opening[2] or 4.4
  local base = t.base or 3
  local w, top = ow + 1.2, oh / 2 + 0.9
  local bottom = -oh / 2 - base
  local oak, inlay = S.wood(c.oak), S.wood(c.oakLight)
  local function lozenges(x0, x1, y)
    local out = {}
    local n = math.max(1, math.floor((x1 - x0) / 0.9))
    for i = 1, n do
      local x = x0 + (x1 - x0) * (i - 0.5) / n
      out[#out + 1] = S.extrude(S.polygon({ { 0, 0.22 }, { 0.3, 0 }, { 0, -0.22 }, { -0.3, 0 } },
                                          0.01), 0.02, { x, y, -0.02 })
    end
    return out
  end
  local function leaf(name, sign)
    local lw = ow / 2
    local x = -sign * lw / 2
    local shapes = { S.box({ lw - 0.04, oh, 0.18 }, { x, 0, -0.09 }, 0.04) }
    local pale = {
      S.extrude(S.ring(S.rectPoints(lw - 0.5, oh - 0.6), S.rectPoints(lw - 0.7, oh - 0.8), 0.02),
                0.02, { x, 0, -0.19 }),
      S.extrude(S.polygon({ { 0, 1.2 }, { lw * 0.28, 0 }, { 0, -1.2 }, { -lw * 0.28, 0 } }, 0.02),
                0.02, { x, 0, -0.19 }),
      S.extrude(S.star(8, 0.35, 0.14, 0.01), 0.02, { x, 0, -0.21 }),
    }
    return S.node(name, { position = { sign * ow / 2, 0, -0.6 }, children = {
      S.part("Panel", oak, shapes),
      S.part("Inlay", inlay, pale),
      S.part("Knob", S.metal(c.gilt, 0.6), {
        S.sphere(0.13, { -sign * (lw - 0.3), 0, -0.3 }) }),
    } })
  end
  local frames = {}
  for i = 1, 4 do
    local x = (i - 2.5) * 0.55
    frames[#frames + 1] = S.extrude(S.ring(S.rectPoints(0.4, 0.5), S.rectPoints(0.26, 0.36),
                                           0.01), 0.03, { x, oh / 2 + 0.45, -0.64 })
  end
  return S.prop(t, "Cabinet", 0, {
    S.part("Case", oak, {
      -- The case round the opening, its sides, top and the base below.
      S.box({ 0.6, oh + 1.8, 0.7 }, { -ow / 2 - 0.3, 0.05, -0.35 }, 0.05),
      S.box({ 0.6, oh + 1.8, 0.7 }, { ow / 2 + 0.3, 0.05, -0.35 }, 0.05),
      S.box({ w, 0.9, 0.7 }, { 0, oh / 2 + 0.45, -0.35 }, 0.05),
      S.box({ w + 0.4, 0.3, 0.9 }, { 0, top + 0.15, -0.45 }, 0.08),
      S.box({ w, base, 1.6 }, { 0, -oh / 2 - base / 2, -0.8 }, 0.06, { sharp = { "bottom" } }),
      S.box({ w + 0.3, 0.25, 1.8 }, { 0, -oh / 2 - 0.12, -0.9 }, 0.06),
      S.box({ 0.12, 0.12, 0.1 }, { 0, oh / 2 + 0.12, -0.72 }, 0.02),
    }),
    S.part("Inlay", inlay, S.append(lozenges(-w / 2 + 0.3, w / 2 - 0.3, top - 0.3),
                                    lozenges(-w / 2 + 0.4, w / 2 - 0.4, bottom + 0.5))),
    S.part("Frames", S.metal(c.gilt, 0.55), frames),
    S.part("Keyhole", S.paint("#120C08", 0.1), {
      S.cylinder(0.07, 0.04, { 0, oh / 2 + 0.1, -0.71 }, 0.01, { rotation = { 90, 0, 0 } }) }),
    S.node("Drawer", { position = { 0, -oh / 2 - base / 2 - 0.1, -1.6 }, children = {
      S.part("Front", oak, { S.box({ w - 1.2, base - 1.0, 0.16 }, { 0, 0, -0.08 }, 0.04) }),
      S.part("Inlay", inlay, {
        S.extrude(S.ring(S.rectPoints(w - 1.7, base - 1.5), S.rectPoints(w - 1.9, base - 1.7),
                         0.02), 0.02, { 0, 0, -0.17 }) }),
      S.part("Pull", S.metal(c.gilt, 0.6), {
        S.box({ 1.2, 0.14, 0.14 }, { 0, 0, -0.3 }, 0.05),
        S.box({ 0.12, 0.14, 0.2 }, { -0.5, 0, -0.2 }, 0.03),
        S.box({ 0.12, 0.14, 0.2 }, { 0.5, 0, -0.2 }, 0.03),
      }),
      S.part("Inside", S.paint(c.redDark, 0.1), {
        S.box({ w - 1.4, 0.08, 1.3 }, { 0, -base / 2 + 0.6, 0.7 }, 0.01) }),
    } }),
    leaf("LeafL", -1),
    leaf("LeafR", 1),
  }, nil, 0.02)
end

-- A packing crate of rough boards, its lid loose on top ("Lid", lifted along its local y), straw
-- spilling over the rim. size {width, height, depth}. Parts: "Crate", "Lid", "Straw".
function gallery.crate(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 3.4, 2.4, 1.6 })
  local rand = S.random(t.seed or 11)
  local boards, straw = {}, {}
  for i = 0, 2 do
    local y = h * (i + 0.5) / 3
    boards[#boards + 1] = S.box({ w, h / 3 - 0.06, d }, { 0, y, 0 }, 0.03)
  end
  for _, x in ipairs({ -w / 2 + 0.12, w / 2 - 0.12 }) do
    boards[#boards + 1] = S.box({ 0.24, h, d + 0.08 }, { x, h / 2, 0 }, 0.03)
  end
  for _ = 1, 26 do
    local x, z = rand(-w / 2 + 0.2, w / 2 - 0.2), rand(-d / 2 + 0.1, d / 2 - 0.1)
    straw[#straw + 1] = S.tube({ { x, h - 0.05, z }, { x + rand(-0.3, 0.3), h + rand(0.05, 0.3),
                                                        z + rand(-0.3, 0.3) } }, 0.025)
  end
  return S.prop(t, "Crate", d / 2, {
    S.part("Crate", S.wood("#8A6A46"), boards),
    S.part("Straw", S.paint(c.straw, 0.2), straw),
    S.node("Lid", { position = { 0, h, 0 }, children = {
      S.part("Boards", S.wood("#7A5C3C"), {
        S.box({ w + 0.1, 0.14, d + 0.1 }, { 0.08, 0.07, 0.05 }, 0.03, { rotation = { 0, 4, 0 } }),
      }),
    } }),
  }, nil, 0.02)
end

-- A gilt plate with a number on it, to hang under a frame: number (text), size {w, h}.
function gallery.numberPlate(t)
  t = t or {}
  local c = pal(t)
  local w, h = t.size and t.size[1] or 0.9, t.size and t.size[2] or 0.5
  return S.prop(t, "Plate", 0.04, {
    S.part("Plate", S.metal(c.gilt, 0.6), { S.box({ w, h, 0.06 }, { 0, 0, -0.03 }, 0.02) }),
    S.part("Figure", S.paint(c.ink, 0.3), S.digits(t.number or "1", h * 0.62, { 0, 0, -0.07 },
                                                   0.03)),
  }, nil, t.offset or 0.18)
end

-- A painter's easel with a blank, primed canvas: the next keeper's place. Parts: "Easel",
-- "Canvas"; a tap area.
function gallery.easel(t)
  t = t or {}
  local c = pal(t)
  local oak = S.wood(c.oakLight)
  return S.prop(t, "Easel", 0, {
    S.part("Easel", oak, {
      S.box({ 0.16, 6.2, 0.16 }, { -0.9, 3.0, 0 }, 0.03, { rotation = { 0, 0, -8 } }),
      S.box({ 0.16, 6.2, 0.16 }, { 0.9, 3.0, 0 }, 0.03, { rotation = { 0, 0, 8 } }),
      S.box({ 0.14, 5.6, 0.14 }, { 0, 2.7, 0.9 }, 0.03, { rotation = { -18, 0, 0 } }),
      S.box({ 2.4, 0.14, 0.36 }, { 0, 2.6, -0.12 }, 0.03),
      S.box({ 1.6, 0.1, 0.1 }, { 0, 5.6, -0.05 }, 0.02),
    }),
    S.part("Canvas", S.paint(c.cream, 0.15), {
      S.box({ 2.0, 2.6, 0.08 }, { 0, 4.0, -0.2 }, 0.02, { rotation = { -6, 0, 0 } }) }),
    S.part("Sketch", S.paint("#8A7A68", 0.2), {
      S.extrude(S.ring(S.circlePoints(0.38, 24), S.circlePoints(0.34, 24)), 0.01,
                { 0, 4.5, -0.3 }, 0, { rotation = { -6, 0, 0 } }),
      S.tube({ { -0.6, 3.2, -0.2 }, { -0.3, 3.9, -0.26 }, { 0.3, 3.9, -0.26 }, { 0.6, 3.2, -0.2 } },
             0.02, { smooth = true }),
    }),
  }, { S.tapBox({ 2.6, 6.4, 2 }, { 0, 3.2, 0 }) })
end

-- Her thermos, standing where she sat: dented green enamel, its cup on top. Parts: "Flask", "Cup".
function gallery.thermos(t)
  t = t or {}
  local c = pal(t)
  return S.prop(t, "Thermos", 0, {
    S.part("Flask", S.metal("#3E6A52", 0.5), {
      S.lathe({ { 0, 0 }, { 0.3, 0 }, { 0.32, 0.1 }, { 0.32, 1.2 }, { 0.24, 1.4 }, { 0.2, 1.5 },
                { 0, 1.5 } }, { 0, 0, 0 }, 0.02) }),
    S.part("Cup", S.metal(c.steel, 0.6), {
      S.lathe({ { 0, 0 }, { 0.27, 0 }, { 0.3, 0.35 }, { 0, 0.35 } }, { 0, 1.5, 0 }, 0.02) }),
  }, nil, 0)
end

return gallery
