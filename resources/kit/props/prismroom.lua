-- The prism room's props: the great clock face seen from behind (its numerals reversed, the town
-- far below through the glass), the lamp console under it with its wound-down shutter and its
-- drawer, the lamps that light the face, the prisms (on stands, in their velvet case, as the
-- item), the hands' arbor with its motion works and the signal lamp over the centre switch, the
-- stair door, her coat, and the lamp-keeper's things: the bench and her tool roll, the crank,
-- the thermos, the chimney shelf, the straw crate, the chart and the rainbows on the stone.
--
--   local prismroom = require "kit.props.prismroom"
--   prismroom.clockFace { wall = "right", along = 0, height = 12.8 }
--   prismroom.console { wall = "right", along = 0 }
--   prismroom.prismStand { position = { 6, 0, 4 }, turn = 30 }
--
-- Every prop takes `palette` (default prismroom.palette) and stands as the kit's props do
-- (kit/shape.lua): on a wall with wall, along, height and offset, or freely with position and
-- turn.
local S = require "kit.shape"
local tower = require "kit.props.tower"

local prismroom = {}

-- Night in the tower: the opal of the face, emerald and amber, the lamp-keeper's brass, iron and
-- the cold blue stone.
prismroom.palette = S.with(tower.palette, {
  opal = "#E6E2D2", opalWarm = "#F2E4BE", emerald = "#1E8A5A", emeraldDark = "#145E3E",
  amber = "#E0A02A", amberDark = "#9C6A16", brass = "#C29A4A", brassDark = "#7E6232",
  iron = "#26272E", ironLight = "#454852", night = "#111A30", nightLow = "#27355A",
  horizon = "#6E7AA6", roofs = "#0C111E", river = "#32466E", lit = "#F3C56A",
  stone = "#958F8A", stoneLight = "#A29D97", stoneDark = "#7E7974", mortar = "#5E5A58",
  timber = "#4A3524", timberDark = "#2F2218",
  velvet = "#5A1E3A", felt = "#2F5A44", enamel = "#24503F", leather = "#6A4228", cloth = "#8C7A62",
  coat = "#4C5A6E", coatDark = "#33404F", straw = "#C9A95E", paper = "#E6DCC0", ink = "#2A2430",
  wood = "#6B4A2E", woodDark = "#4A321E",
})

local function pal(t)
  return t.palette or prismroom.palette
end

local function unlit(color, emission)
  return { color = color, unlit = true, emission = emission, castShadows = false }
end

local glass = { color = { 0.8, 0.9, 0.92, 0.22 }, blend = 1, smoothness = 0.95 }
prismroom.glass = glass

-- ---- the great clock face, from behind -----------------------------------------------------

-- A Roman numeral's strokes in the face's plane: letters of `h` high set from the left, each a
-- list of bars ({ x, y, length, angle }), with a serif bar top and bottom across the whole.
local letters = {
  I = { width = 0.22, bars = { { 0, 0, 1, 0 } } },
  V = { width = 0.62, bars = { { -0.15, 0.02, 1.02, 17 }, { 0.15, 0.02, 1.02, -17 } } },
  X = { width = 0.66, bars = { { 0, 0, 1.1, 28 }, { 0, 0, 1.1, -28 } } },
}
local romans = { "XII", "I", "II", "III", "IIII", "V", "VI", "VII", "VIII", "IX", "X", "XI" }

-- The strokes of `text`, read from behind: the letters run right to left, centred on `at` and
-- turned `angle` degrees about the face's axis.
local function numeral(text, h, at, angle)
  local width = -0.08
  for i = 1, #text do
    width = width + letters[text:sub(i, i)].width * h + 0.08
  end
  local a = math.rad(angle)
  local ca, sa = math.cos(a), math.sin(a)
  local function place(x, y)
    return { at[1] + x * ca - y * sa, at[2] + x * sa + y * ca, at[3] }
  end
  local shapes = {}
  local x = width / 2
  for i = 1, #text do
    local l = letters[text:sub(i, i)]
    local cx = x - l.width * h / 2
    for _, b in ipairs(l.bars) do
      shapes[#shapes + 1] = S.box({ 0.13 * h, b[3] * h, 0.04 }, place(cx + b[1] * h, b[2] * h),
                                  0.01, { rotation = { 0, 0, angle + b[4] } })
    end
    x = x - l.width * h - 0.08
  end
  for _, y in ipairs({ 0.5 * h, -0.5 * h }) do
    shapes[#shapes + 1] = S.box({ width + 0.14, 0.07 * h, 0.04 }, place(0, y), 0.01,
                                { rotation = { 0, 0, angle } })
  end
  return shapes
end

-- `n` points round a circle of radius `r`, counter-clockwise.
local function circlePoints(r, n)
  local out = {}
  for i = 0, n - 1 do
    local a = 2 * math.pi * i / n
    out[#out + 1] = { r * math.cos(a), r * math.sin(a) }
  end
  return out
end

-- The town far below and the night over it, as seen through a round opening of radius `r`: sky
-- in bands, stars, the hills, two rows of roofs with lit windows and the river under the moon.
local function nightTown(c, r, z)
  local function chord(y)
    return math.sqrt(math.max(0, r * r - y * y))
  end
  local function band(y0, y1)
    local w0, w1 = chord(y0), chord(y1)
    local wm = chord((y0 + y1) / 2)
    if y0 < 0 and y1 > 0 then wm = r end
    return S.polygon({ { -w0, y0 }, { w0, y0 }, { wm, (y0 + y1) / 2 }, { w1, y1 }, { -w1, y1 },
                       { -wm, (y0 + y1) / 2 } })
  end
  local sky = {}
  local steps = { -r, -0.4, 1.4, 3.6, r }
  for i = 1, #steps - 1 do
    local shade = S.mix(c.horizon, c.night, (i - 1) / (#steps - 2))
    sky[i] = S.part("Sky" .. i, unlit(shade), {
      S.extrude(band(steps[i], steps[i + 1]), 0.01, { 0, 0, z }, 0),
    })
  end
  local rand = S.random(33)
  local stars = {}
  for _ = 1, 46 do
    local y = 0.6 + rand() * (r - 0.9)
    local w = chord(y) - 0.3
    local size = 0.03 + rand() * 0.06
    stars[#stars + 1] = S.box({ size, size, 0.01 }, { (rand() * 2 - 1) * w, y, z - 0.02 }, 0)
  end
  -- Far hills, then the roofs in two rows, the nearer lower and darker, and the river.
  local hills = { { -r, -1.6 } }
  for i = 0, 12 do
    local x = -r + 2 * r * i / 12
    hills[#hills + 1] = { x, -0.5 + 0.5 * math.sin(i * 1.3) + 0.25 * math.sin(i * 2.9) }
  end
  hills[#hills + 1] = { r, -1.6 }
  local hillShape = {}
  for i = 2, #hills - 1 do
    local x0, x1 = hills[i][1], hills[i + 1][1]
    if x1 > x0 then
      local b0, b1 = -chord(x0), -chord(x1)
      hillShape[#hillShape + 1] = S.extrude(S.polygon({ { x0, b0 }, { x1, b1 },
                                                        { x1, hills[i + 1][2] },
                                                        { x0, hills[i][2] } }), 0.01,
                                            { 0, 0, z - 0.03 }, 0)
    end
  end
  local roofs, windows = {}, {}
  local function roofRow(top, height, count, dz, seed)
    local rr = S.random(seed)
    local x = -r
    for _ = 1, count do
      local bw = 0.5 + rr() * 0.7
      local bh = height * (0.6 + rr() * 0.5)
      local cx = x + bw / 2
      local low = -chord(cx) - 0.2
      if math.abs(cx) < r - 0.2 then
        local peak = rr() < 0.5 and 0.35 or 0.05
        roofs[#roofs + 1] = S.extrude(S.polygon({ { cx - bw / 2, low }, { cx + bw / 2, low },
                                                  { cx + bw / 2, top - height + bh },
                                                  { cx, top - height + bh + peak },
                                                  { cx - bw / 2, top - height + bh } }), 0.01,
                                      { 0, 0, z - dz }, 0)
        for k = 1, 2 do
          if rr() < 0.8 then
            windows[#windows + 1] = S.box({ 0.2, 0.26, 0.01 },
                                          { cx + (k - 1.5) * bw * 0.45,
                                            top - height + bh * (0.3 + 0.3 * rr()), z - dz - 0.01 },
                                          0)
          end
        end
      end
      x = x + bw + 0.05
    end
  end
  roofRow(-1.3, 1.0, 24, 0.05, 7)
  roofRow(-2.4, 1.5, 18, 0.08, 11)
  return S.node("Town", { children = S.append(sky, {
    S.part("Stars", unlit("#E8E8F0", { 0.5, 0.5, 0.55 }), stars),
    S.part("Hills", unlit(S.mix(c.horizon, c.roofs, 0.45)), hillShape),
    S.part("Roofs", unlit(c.roofs), roofs),
    S.part("Windows", unlit(c.lit, { 1.4, 1.0, 0.4 }), windows),
    S.part("Moon", unlit("#F4EEDA", { 0.6, 0.58, 0.5 }),
           { S.cylinder(0.5, 0.01, { 1.7, 2.5, z - 0.04 }, 0, { rotation = { 90, 0, 0 } }) }),
    S.part("River", unlit(c.river), {
      S.extrude(S.polygon({ { -r, -4.4 }, { -1, -3.9 }, { 1.5, -4.1 }, { r, -3.6 },
                            { r, -4.3 }, { 1.5, -4.7 }, { -1, -4.5 }, { -r, -5.1 } }), 0.01,
                { 0, 0, z - 0.06 }, 0),
    }),
  }) })
end

-- The great clock face as it is seen from inside the tower: an iron skeleton of rings and
-- spokes, opal glass panes, the numerals painted on the outside and so read backwards (III on
-- the left), the hands' silhouettes beyond the glass (ten past ten, mirrored), the arbor's boss
-- in the middle, and the town far below through its clear middle. radius (6.2). Parts: "Town",
-- "Hands", "Clear", "Opal" (the chapter ring), "Numerals", "Glow" (the lit opal, hidden: shown,
-- the face shines), "Iron", "Boss".
function prismroom.clockFace(t)
  t = t or {}
  local c = pal(t)
  local r = t.radius or 6.2
  local band = { r - 1.3, r - 0.3 }
  local numerals = {}
  for h = 0, 11 do
    -- From behind the hours run anticlockwise, twelve at the top.
    local x, y = S.clockPoint((band[1] + band[2]) / 2, -h / 12)
    local shapes = numeral(romans[h + 1], 0.7, { x, y, -0.49 }, h * 30)
    S.append(numerals, shapes)
  end
  local iron = {
    S.torus(r + 0.05, 0.22, { 0, 0, -0.55 }, { rotation = { 90, 0, 0 }, segments = 96 }),
    S.torus(r + 0.36, 0.12, { 0, 0, -0.4 }, { rotation = { 90, 0, 0 }, segments = 96 }),
    S.torus(band[2], 0.08, { 0, 0, -0.52 }, { rotation = { 90, 0, 0 }, segments = 96 }),
    S.torus(band[1], 0.1, { 0, 0, -0.52 }, { rotation = { 90, 0, 0 }, segments = 96 }),
    S.torus(1.3, 0.12, { 0, 0, -0.52 }, { rotation = { 90, 0, 0 }, segments = 48 }),
  }
  -- Spokes between the hours, and the minute marks' bars in the band.
  for i = 0, 11 do
    local a = (i + 0.5) / 12
    local x0, y0 = S.clockPoint(1.3, a)
    local x1, y1 = S.clockPoint(r, a)
    iron[#iron + 1] = S.tube({ { x0, y0, -0.52 }, { x1, y1, -0.52 } }, 0.07)
  end
  local clear = {
    S.cylinder(band[1], 0.03, { 0, 0, -0.45 }, 0, { rotation = { 90, 0, 0 }, segments = 96 }),
  }
  local opal = {
    S.extrude(S.ring(circlePoints(r, 96), circlePoints(band[1], 96), 0), 0.04, { 0, 0, -0.45 },
              0),
  }
  -- The hands outside, dark against the glass: at ten past ten, which from in here reads ten
  -- to two.
  local hands = {}
  local function hand(fraction, length, width)
    local x, y = S.clockPoint(length, fraction)
    local deg = -360 * fraction
    hands[#hands + 1] = S.box({ width, length, 0.05 }, { x / 2, y / 2, -0.3 }, 0.02,
                              { rotation = { 0, 0, deg } })
    local tx, ty = S.clockPoint(length - 0.2, fraction)
    hands[#hands + 1] = S.box({ width * 2.2, width * 2.2, 0.05 }, { tx, ty, -0.3 }, 0.02,
                              { rotation = { 0, 0, deg + 45 } })
  end
  hand(-(10 + 1 / 6) / 12, 3.2, 0.26)
  hand(-2 / 12, 4.5, 0.18)
  local boss = {
    S.cylinder(0.95, 0.5, { 0, 0, -0.75 }, 0.1, { rotation = { 90, 0, 0 }, segments = 48 }),
    S.cylinder(0.45, 0.5, { 0, 0, -1.15 }, 0.08, { rotation = { 90, 0, 0 }, segments = 32 }),
    S.cylinder(0.2, 1.2, { 0, 0, -1.7 }, 0.04, { rotation = { 90, 0, 0 }, segments = 24 }),
  }
  local bolts = {}
  for i = 0, 11 do
    local x, y = S.clockPoint(r + 0.36, i / 12)
    bolts[#bolts + 1] = S.sphere(0.14, { x, y, -0.52 }, { scale = { 1, 1, 0.6 } })
  end
  local children = {
    nightTown(c, r, -0.04),
    S.part("Hands", unlit(c.roofs), hands),
    S.part("Clear", { color = { 0.7, 0.78, 0.9, 0.07 }, blend = 1, smoothness = 0.95,
                      castShadows = false }, clear),
    S.part("Opal", { color = c.opal, smoothness = 0.5, emission = { 0.16, 0.15, 0.13 } }, opal),
    S.part("Numerals", S.paint("#1A1C24", 0.4), numerals),
    S.part("Glow", S.light({ 0.3, 0.24, 0.13 }), {
      S.cylinder(r - 0.05, 0.02, { 0, 0, -0.48 }, 0, { rotation = { 90, 0, 0 }, segments = 96 }),
    }, { active = false }),
    S.part("Iron", S.metal(c.iron, 0.45), S.append(iron, bolts)),
    S.part("Boss", S.metal(c.brass, 0.6), boss),
  }
  return S.prop(t, "ClockFace", 0, children, t.tap and
                { S.tapBox({ 2 * r, 2 * r, 0.8 }, { 0, 0, -0.4 }, 1) }, t.offset or 0.1)
end

-- ---- the lamp console under the face -------------------------------------------------------

-- The lamp-keeper's console that stands under the face: an iron-bound oak cabinet `width` by
-- `tall` (6.4 by 6.8), `depth` out of the wall (2.4), on a deep plinth (`plinth` high, 2.0).
-- Its panel's recess stands between two posts; the brass shutter runs down in front of it in
-- guides and winds down into the plinth (its slats in "Shutter", the winding square on the
-- right post in "Winder", with the fitted "Crank" hidden on it); the plinth's drawer ("Drawer",
-- which slides out along -z, with its brass pull) holds the stair key.
function prismroom.console(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = t.width or 6.4, t.tall or 6.8, t.depth or 2.4
  local low = t.plinth or 2.0
  local pd = d + 0.75
  local inner = w - 1.9
  local oak = S.wood(c.timber)
  local body = {
    S.box({ 1.0, h - low, d }, { -w / 2 + 0.5, (h + low) / 2, -d / 2 }, S.bevel.furniture,
          { sharp = { "back" } }),
    S.box({ 1.0, h - low, d }, { w / 2 - 0.5, (h + low) / 2, -d / 2 }, S.bevel.furniture,
          { sharp = { "back" } }),
    S.box({ w + 0.4, 0.35, d + 0.5 }, { 0, h + 0.17, -d / 2 - 0.15 }, S.bevel.trim,
          { sharp = { "back" } }),
    S.box({ inner, 0.55, d }, { 0, h - 0.27, -d / 2 }, 0.05, { sharp = { "back" } }),
  }
  local plinth = {
    S.box({ w + 0.2, low, pd }, { 0, low / 2, -pd / 2 }, S.bevel.furniture, { sharp = { "back" } }),
    S.box({ w + 0.45, 0.22, pd + 0.2 }, { 0, low - 0.05, -pd / 2 - 0.1 }, S.bevel.trim,
          { sharp = { "back" } }),
    S.box({ w + 0.4, 0.3, pd + 0.15 }, { 0, 0.15, -pd / 2 - 0.07 }, S.bevel.trim,
          { sharp = { "back" } }),
  }
  local recess = S.part("Recess", S.paint(c.ironLight, 0.3), {
    S.box({ inner, h - low - 0.5, 0.1 }, { 0, (h + low - 0.55) / 2, -0.3 }, 0.02),
  })
  local straps, guides = {}, {}
  for _, x in ipairs({ -w / 2 + 0.5, w / 2 - 0.5 }) do
    for _, y in ipairs({ low + 0.5, h - 0.8 }) do
      straps[#straps + 1] = S.box({ 1.08, 0.22, 0.06 }, { x, y, -d - 0.02 }, 0.02)
      straps[#straps + 1] = S.sphere(0.08, { x - 0.3, y, -d - 0.06 })
      straps[#straps + 1] = S.sphere(0.08, { x + 0.3, y, -d - 0.06 })
    end
    for _, y in ipairs({ 0.7, 1.4 }) do
      straps[#straps + 1] = S.sphere(0.08, { x, y, -pd - 0.02 })
    end
  end
  for _, side in ipairs({ -1, 1 }) do
    guides[#guides + 1] = S.box({ 0.16, h - low - 0.55, 0.6 },
                                { side * (inner / 2 + 0.05), (h + low - 0.55) / 2, -d - 0.3 }, 0.03)
  end
  -- The shutter: brass slats down over the panel, in front of the buttons; it winds down into
  -- the plinth through the slot in its top.
  local slats = {}
  local sh = h - low - 0.55
  local n = 15
  for i = 0, n - 1 do
    slats[#slats + 1] = S.box({ inner - 0.05, sh / n - 0.04, 0.08 },
                              { 0, low + (i + 0.5) * sh / n, 0 }, 0.03)
  end
  local shutter = S.part("Shutter", S.with(S.metal(c.brass, 0.55), { bake = false }), slats, {
    position = { 0, 0, -d - 0.35 },
    children = {
      S.part("Handle", S.with(S.metal(c.brassDark, 0.5), { bake = false }), {
        S.tube({ { -0.6, h - 1.2, -0.06 }, { -0.6, h - 1.2, -0.2 }, { 0.6, h - 1.2, -0.2 },
                 { 0.6, h - 1.2, -0.06 } }, 0.05),
      }),
    },
  })
  local ph = prismroom.consolePanel(t)
  local winder = S.part("Winder", S.with(S.metal(c.brass, 0.6), { bake = false }), {
    S.cylinder(0.32, 0.1, nil, 0.03, { rotation = { 90, 0, 0 }, segments = 32 }),
    S.box({ 0.16, 0.16, 0.22 }, { 0, 0, -0.12 }, 0.02),
    S.box({ 0.5, 0.06, 0.04 }, { 0, 0, -0.06 }, 0.01),
  }, { position = { w / 2 - 0.5, ph, -d - 0.05 }, children = {
    -- The crank once fitted: its socket on the square, its grip out toward the room.
    prismroom.crank { palette = c, name = "Crank", active = false, position = { 0.72, 0, -0.3 },
                      rotation = { -90, 0, 0 } },
  } })
  local drawer = S.node("Drawer", {
    position = { 0, low / 2, -pd - 0.02 },
    children = {
      S.part("Front", S.with(S.wood(c.wood), { bake = false }), {
        S.box({ w - 2.1, 1.2, 0.12 }, nil, 0.04),
        S.box({ w - 2.5, 0.85, 0.05 }, { 0, 0, -0.08 }, 0.03),
        S.box({ w - 2.2, 0.08, 1.3 }, { 0, -0.52, 0.7 }, 0.02),
        S.box({ 0.08, 0.8, 1.3 }, { -(w - 2.2) / 2, -0.15, 0.7 }, 0.02),
        S.box({ 0.08, 0.8, 1.3 }, { (w - 2.2) / 2, -0.15, 0.7 }, 0.02),
      }),
      S.part("Pull", S.with(S.metal(c.brass, 0.6), { bake = false }), {
        S.tube({ { -0.45, 0.05, -0.12 }, { -0.45, 0.05, -0.3 }, { 0.45, 0.05, -0.3 },
                 { 0.45, 0.05, -0.12 } }, 0.05),
        S.cylinder(0.09, 0.04, { 0, -0.3, -0.12 }, 0.01, { rotation = { 90, 0, 0 } }),
      }),
      S.part("Felt", S.with(S.cloth(c.velvet), { bake = false }), {
        S.box({ w - 2.4, 0.04, 1.2 }, { 0, -0.46, 0.7 }, 0.01),
      }),
      -- The brass block the key stands in, bow up, to be seen over the drawer's front.
      S.part("Holder", S.with(S.metal(c.brass, 0.6), { bake = false }), {
        S.box({ 0.5, 0.3, 0.4 }, { 0.4, -0.3, 0.7 }, 0.04),
      }),
    },
  })
  local children = {
    S.part("Body", oak, body),
    S.part("Plinth", oak, plinth),
    S.part("Slot", unlit("#0A0A0E"), {
      S.box({ inner, 0.03, 0.2 }, { 0, low + 0.07, -d - 0.35 }, 0),
    }),
    recess,
    S.part("Straps", S.metal(c.iron, 0.4), straps),
    S.part("Guides", S.metal(c.brassDark, 0.5), guides),
    shutter,
    winder,
    drawer,
  }
  return S.prop(t, "Console", 0, children, nil, t.offset or 0)
end

-- The height of the middle of a console's panel recess, for the buttons set in it: tall and
-- plinth as the console takes them.
function prismroom.consolePanel(t)
  local h, low = t.tall or 6.8, t.plinth or 2.0
  return (h + low - 0.55) / 2
end

-- ---- prisms ---------------------------------------------------------------------------------

-- A glass prism `length` long (1.6) lying along x, its triangle `side` across (0.7), with brass
-- caps on its ends; a faint spectrum hangs on its far face.
function prismroom.prism(t)
  t = t or {}
  local c = pal(t)
  local len, side = t.length or 2.0, t.side or 0.9
  local hgt = side * math.sqrt(3) / 2
  local tri = S.polygon({ { -side / 2, -hgt / 3 }, { side / 2, -hgt / 3 }, { 0, 2 * hgt / 3 } },
                        0.03)
  local children = {
    S.part("Glass", { color = { 0.84, 0.95, 1, 0.38 }, blend = 1, smoothness = 0.98,
                      emission = { 0.05, 0.07, 0.08 } },
           { S.extrude(tri, len, nil, 0.02, { rotation = { 0, 90, 0 } }) }),
    S.part("Caps", S.metal(c.brass, 0.65), {
      S.extrude(S.polygon({ { -side / 2 - 0.05, -hgt / 3 - 0.04 }, { side / 2 + 0.05,
                                                                    -hgt / 3 - 0.04 },
                            { 0, 2 * hgt / 3 + 0.06 } }, 0.03), 0.07, { len / 2, 0, 0 }, 0.02,
                { rotation = { 0, 90, 0 } }),
      S.extrude(S.polygon({ { -side / 2 - 0.05, -hgt / 3 - 0.04 }, { side / 2 + 0.05,
                                                                    -hgt / 3 - 0.04 },
                            { 0, 2 * hgt / 3 + 0.06 } }, 0.03), 0.07, { -len / 2, 0, 0 }, 0.02,
                { rotation = { 0, 90, 0 } }),
    }),
    S.part("Fire", S.light({ 0.34, 0.26, 0.42 }), {
      S.box({ len * 0.8, 0.04, side * 0.4 }, { 0, hgt / 6, 0 }, 0, { rotation = { 60, 0, 0 } }),
    }),
  }
  return S.prop(t, "Prism", 0, children)
end

-- A brass stand on a round foot holding a prism at `top` (2.6); `empty` leaves the cradle
-- bare. Parts: "Stand", "Prism" (unless empty).
function prismroom.prismStand(t)
  t = t or {}
  local c = pal(t)
  local top = t.top or 2.6
  local shapes = {
    S.lathe({ { 0, 0 }, { 0.6, 0 }, { 0.62, 0.1 }, { 0.4, 0.22 }, { 0.12, 0.35 },
              { 0.09, top - 0.5 }, { 0.16, top - 0.4 }, { 0, top - 0.4 } }, nil, 0.03),
    S.box({ 1.5, 0.08, 0.12 }, { 0, top - 0.38, 0 }, 0.02),
    S.box({ 0.08, 0.5, 0.12 }, { 0.72, top - 0.15, 0 }, 0.02),
    S.box({ 0.08, 0.5, 0.12 }, { -0.72, top - 0.15, 0 }, 0.02),
    S.sphere(0.09, { 0.72, top + 0.12, 0 }),
    S.sphere(0.09, { -0.72, top + 0.12, 0 }),
  }
  local children = { S.part("Stand", S.metal(c.brass, 0.6), shapes) }
  if not t.empty then
    children[2] = prismroom.prism { palette = c, position = { 0, top, 0 },
                                    rotation = { t.tilt or 20, 0, 0 } }
  end
  return S.prop(t, "PrismStand", 0, children)
end

-- A velvet-lined case on the wall shelf, its lid hinged at the back (turns about its local x:
-- -100 opens it), a prism lying in it. Parts: "Box", "Lining", "Lid", "Prism".
function prismroom.prismCase(t)
  t = t or {}
  local c = pal(t)
  local walnut = S.wood(c.woodDark)
  return S.prop(t, "PrismCase", 0, {
    S.part("Box", walnut, {
      S.box({ 2.4, 0.5, 1.2 }, { 0, 0.25, 0 }, 0.05),
    }),
    S.part("Lining", S.cloth(c.velvet), { S.box({ 2.2, 0.05, 1.0 }, { 0, 0.5, 0 }, 0.02) }),
    prismroom.prism { palette = c, position = { 0, 0.72, 0 }, length = 1.7, side = 0.55 },
    S.node("Lid", {
      position = { 0, 0.5, 0.6 },
      children = {
        S.part("Leaf", S.with(walnut, { bake = false }), {
          S.box({ 2.4, 0.28, 1.2 }, { 0, 0.14, -0.6 }, 0.05),
        }),
        S.part("Clasp", S.with(S.metal(c.brass, 0.6), { bake = false }), {
          S.box({ 0.3, 0.3, 0.06 }, { 0, 0.05, -1.22 }, 0.02),
        }),
      },
    }),
  })
end

-- ---- lamps ----------------------------------------------------------------------------------

-- A lamp that lights the face at night: an iron standard, a drum lamp with a silvered reflector
-- turned up toward the face, its lens dark until shown lit. Parts: "Standard", "Drum", "Lens",
-- "Lit" (hidden: the lens aglow and its light).
function prismroom.faceLamp(t)
  t = t or {}
  local c = pal(t)
  local h = t.stand or 5.5
  local stand = {
    S.lathe({ { 0, 0 }, { 0.9, 0 }, { 0.9, 0.15 }, { 0.45, 0.35 }, { 0.18, 0.6 }, { 0.14, h },
              { 0, h } }, nil, 0.04),
    S.box({ 1.6, 0.12, 0.2 }, { 0, h, 0 }, 0.03),
    S.box({ 0.12, 0.9, 0.2 }, { -0.75, h + 0.4, 0 }, 0.03),
    S.box({ 0.12, 0.9, 0.2 }, { 0.75, h + 0.4, 0 }, 0.03),
  }
  local drum = S.node("Head", {
    position = { 0, h + 0.75, 0 }, rotation = { t.tilt or -30, 0, 0 },
    children = {
      S.part("Drum", S.metal(c.iron, 0.5), {
        S.cylinder(0.62, 1.5, { 0, 0, 0.1 }, 0.06, { rotation = { 90, 0, 0 }, segments = 40 }),
        S.cylinder(0.2, 0.5, { 0, 0.7, 0.4 }, 0.03, { segments = 20 }),
        S.torus(0.66, 0.06, { 0, 0, -0.66 }, { rotation = { 90, 0, 0 }, segments = 40 }),
      }),
      S.part("Lens", { color = "#6E7270", smoothness = 0.95 }, {
        S.cylinder(0.55, 0.06, { 0, 0, -0.66 }, 0.02, { rotation = { 90, 0, 0 }, segments = 40 }),
      }),
      S.node("Lit", { active = false, children = {
        S.part("Glow", unlit("#FFF0C8", { 1.6, 1.3, 0.8 }), {
          S.cylinder(0.54, 0.04, { 0, 0, -0.7 }, 0.01, { rotation = { 90, 0, 0 }, segments = 40 }),
        }),
        { name = "Light", position = { 0, 0, -2 },
          components = { { type = "Light", kind = 1, color = { 1, 0.86, 0.6 }, intensity = 22,
                           range = 16 } } },
      } }),
    },
  })
  return S.prop(t, "FaceLamp", 0, { S.part("Standard", S.metal(c.iron, 0.45), stand), drum })
end

-- A brass signal lamp, burning: a chimney on a drum with a bull's-eye lens toward -z and its
-- warm light. Parts: "Body", "Lens", "Light".
function prismroom.signalLamp(t)
  t = t or {}
  local c = pal(t)
  return S.prop(t, "SignalLamp", 0, {
    S.part("Body", S.metal(c.brass, 0.6), {
      S.cylinder(0.5, 0.12, { 0, 0.06, 0 }, 0.03, { segments = 32 }),
      S.cylinder(0.42, 1.0, { 0, 0.65, 0 }, 0.05, { segments = 32 }),
      S.cylinder(0.22, 0.7, { 0, 1.5, 0 }, 0.03, { segments = 24 }),
      S.lathe({ { 0, 0 }, { 0.34, 0 }, { 0.2, 0.25 }, { 0, 0.3 } }, { 0, 1.85, 0 }, 0.02),
      S.torus(0.3, 0.05, { 0, 0.65, -0.4 }, { rotation = { 90, 0, 0 }, segments = 24 }),
    }),
    S.part("Lens", unlit("#FFE6A8", { 1.4, 1.0, 0.5 }), {
      S.sphere(0.27, { 0, 0.65, -0.38 }, { scale = { 1, 1, 0.45 }, segments = 24 }),
    }),
    { name = "Light", position = { 0, 0.7, -1.2 },
      components = { { type = "Light", kind = 1, color = { 1, 0.78, 0.45 }, intensity = 16,
                       range = 10 } } },
  })
end

-- ---- the hands' arbor -----------------------------------------------------------------------

-- The motion works that turn the face's hands: an iron frame on a stone pedestal, a great wheel
-- and its pinion, the arbor going into the wall through a bearing, and the bevel gear that
-- brings the drive down from the clock above. The pedestal's front (`pedestal` high, 6.4 wide)
-- holds the centre switch. Parts: "Pedestal", "Frame", "Wheel" (turns about its local z),
-- "Pinion", "Arbor", "Bevel".
function prismroom.motionWorks(t)
  t = t or {}
  local c = pal(t)
  local ph = t.pedestal or 6.6
  local pedestal = {
    S.box({ 6.4, ph, 2.6 }, { 0, ph / 2, -1.3 }, S.bevel.trim, { sharp = { "back" } }),
    S.box({ 7.0, 0.4, 3.0 }, { 0, 0.2, -1.5 }, S.bevel.trim, { sharp = { "back" } }),
    S.box({ 7.0, 0.35, 3.0 }, { 0, ph - 0.17, -1.5 }, S.bevel.trim, { sharp = { "back" } }),
  }
  local frame = {
    S.box({ 0.35, 6, 0.35 }, { -2.6, ph + 3, -1.6 }, 0.05),
    S.box({ 0.35, 6, 0.35 }, { 2.6, ph + 3, -1.6 }, 0.05),
    S.box({ 5.6, 0.35, 0.35 }, { 0, ph + 6, -1.6 }, 0.05),
    S.box({ 5.6, 0.3, 0.3 }, { 0, ph + 0.3, -1.6 }, 0.05),
    S.box({ 0.3, 0.3, 1.6 }, { -2.6, ph + 6, -0.8 }, 0.05),
    S.box({ 0.3, 0.3, 1.6 }, { 2.6, ph + 6, -0.8 }, 0.05),
  }
  return S.prop(t, "MotionWorks", 0, {
    S.part("Pedestal", S.paint(c.stoneLight, 0.25), pedestal),
    S.part("Plate", S.metal(c.brassDark, 0.5), {
      S.extrude(S.ring(S.rectPoints(4.6, ph - 1.6), S.rectPoints(4.2, ph - 2.0), 0.04), 0.08,
                { 0, ph / 2 + 0.1, -2.62 }, 0.02),
    }),
    S.part("Field", S.paint(c.enamel, 0.45), {
      S.box({ 4.2, ph - 2.0, 0.04 }, { 0, ph / 2 + 0.1, -2.61 }, 0.01),
    }),
    S.part("Frame", S.metal(c.iron, 0.45), frame),
    S.part("Wheel", S.with(S.metal(c.brass, 0.6), { bake = false }), {
      S.extrude(S.gear { teeth = 48, radius = 2.1, depth = 0.16, hole = 0.2, spokes = 6,
                         spokeWidth = 0.24, rim = 0.28, hub = 0.45, round = 0.03 }, 0.22, nil,
                0.04),
    }, { position = { -0.6, ph + 3.2, -1.6 } }),
    S.part("Pinion", S.metal(c.brassDark, 0.6), {
      S.extrude(S.gear { teeth = 16, radius = 0.8, depth = 0.12, hole = 0.14 }, 0.3, nil, 0.03),
    }, { position = { 1.95, ph + 4.55, -1.6 } }),
    S.part("Arbor", S.metal(c.ironLight, 0.6), {
      S.cylinder(0.16, 2.6, { -0.6, ph + 3.2, -1.2 }, 0.03, { rotation = { 90, 0, 0 } }),
      S.cylinder(0.5, 0.4, { -0.6, ph + 3.2, -0.2 }, 0.05, { rotation = { 90, 0, 0 } }),
      S.cylinder(0.12, 1.9, { 1.95, ph + 4.55, -1.0 }, 0.03, { rotation = { 90, 0, 0 } }),
    }),
    S.part("Bevel", S.metal(c.brass, 0.6), {
      S.cylinder(0.13, 7, { 1.95, ph + 9, -2.3 }, 0.03),
      S.lathe({ { 0, 0 }, { 0.75, 0 }, { 0.45, 0.35 }, { 0, 0.35 } }, { 1.95, ph + 5.5, -2.3 },
              0.03),
      S.lathe({ { 0, 0 }, { 0.75, 0 }, { 0.45, 0.35 }, { 0, 0.35 } }, { 1.95, ph + 4.55, -2.0 },
              0.03, { rotation = { -90, 0, 0 } }),
    }),
  })
end

-- ---- the stair door -------------------------------------------------------------------------

-- The arched oak door to the stair up, strapped in iron, in a stone surround: hinged on its
-- left, its leaf turns about its local y (-100 swings it into the room); its padlocked hasp.
-- Parts: "Surround", "Beyond" (the stair in starlight, hidden until the door opens), "Dark",
-- "Leaf" with "Boards", "Straps" and "Lock" (with "Shackle").
function prismroom.stairDoor(t)
  t = t or {}
  local c = pal(t)
  local w, h = t.width or 4.6, t.height or 8.6
  local outline = S.archPoints(w, h)
  local surround = S.extrude(S.ring(S.archPoints(w + 1.4, h + 0.7), outline, 0.05), 0.5,
                             { 0, h / 2 + 0.35 - 0.35, -0.25 }, S.bevel.trim)
  local steps = {}
  for i = 0, 6 do
    steps[#steps + 1] = S.box({ w - 0.4, 0.12, 0.6 }, { 0, 0.3 + i * 0.9, 1.6 - i * 0.5 }, 0.03)
  end
  local boards, straps = {}, {}
  for i = 0, 5 do
    local x = -w / 2 + 0.05 + (i + 0.5) * (w - 0.1) / 6
    boards[#boards + 1] = S.box({ (w - 0.1) / 6 - 0.04, h - w / 2 - 0.1, 0.22 },
                                { x, (h - w / 2) / 2, 0 }, 0.03)
  end
  local archTop = S.archPoints(w - 0.1, w / 2 + 0.05, w / 2 - 0.05)
  boards[#boards + 1] = S.extrude(S.polygon(archTop, 0.02), 0.22,
                                  { 0, h - w / 2 - 0.05 + (w / 2 + 0.05) / 2 - 0.02, 0 }, 0.03)
  for _, y in ipairs({ 1.2, h / 2, h - w / 2 - 0.3 }) do
    straps[#straps + 1] = S.box({ w - 0.4, 0.26, 0.06 }, { 0, y, -0.14 }, 0.02)
    for k = 0, 6 do
      straps[#straps + 1] = S.sphere(0.07, { -w / 2 + 0.4 + k * (w - 0.8) / 6, y, -0.18 })
    end
  end
  local leaf = S.node("Leaf", {
    position = { -w / 2 + 0.05, 0, -0.2 },
    children = { S.node("Body", { position = { w / 2 - 0.05, 0, 0 }, children = {
      S.part("Boards", S.with(S.wood(c.timber), { bake = false }), boards),
      S.part("Straps", S.with(S.metal(c.iron, 0.4), { bake = false }), straps),
      S.node("Lock", { position = { w / 2 - 0.7, h * 0.45, -0.2 }, children = {
        S.part("Case", S.with(S.metal(c.iron, 0.5), { bake = false }), {
          S.box({ 0.9, 1.2, 0.2 }, nil, 0.04),
          S.cylinder(0.1, 0.1, { 0, -0.2, -0.1 }, 0.01, { rotation = { 90, 0, 0 } }),
        }),
        S.part("Shackle", S.with(S.metal(c.brass, 0.6), { bake = false }), {
          S.box({ 0.45, 0.7, 0.16 }, { 0, 0.05, -0.18 }, 0.05),
          S.torus(0.28, 0.07, { 0, 0.5, -0.18 }, { rotation = { 90, 0, 0 } }),
        }),
      } }),
    } }) },
  })
  return S.prop(t, "StairDoor", 0, {
    S.part("Surround", S.paint(c.stone, 0.25), { surround }),
    S.part("Dark", unlit("#06080E"), { S.extrude(S.polygon(outline), 0.02,
                                                 { 0, h / 2, 0.05 }, 0) }),
    S.node("Beyond", { active = false, children = {
      S.part("Starlight", unlit("#1C2240"), { S.extrude(S.polygon(outline), 0.02,
                                                        { 0, h / 2, 0.02 }, 0) }),
      S.part("Steps", unlit("#5E6480"), steps),
      S.part("Stars", unlit("#E8E8F0", { 0.6, 0.6, 0.7 }), {
        S.box({ 0.08, 0.08, 0.01 }, { -0.8, h - 1.2, 0 }, 0),
        S.box({ 0.06, 0.06, 0.01 }, { 0.9, h - 1.8, 0 }, 0),
        S.box({ 0.1, 0.1, 0.01 }, { 0.2, h - 0.8, 0 }, 0),
      }),
    } }),
    leaf,
  }, nil, t.offset or 0)
end

-- Her coat, hung on an iron peg by its loop: a long coat of blue wool with its collar turned up
-- and a scarf over it. Parts: "Peg", "Coat", "Scarf".
function prismroom.coat(t)
  t = t or {}
  local c = pal(t)
  return S.prop(t, "Coat", 0, {
    S.part("Peg", S.metal(c.iron, 0.5), {
      S.cylinder(0.08, 0.5, { 0, 0, -0.25 }, 0.02, { rotation = { 90, 0, 0 } }),
      S.sphere(0.13, { 0, 0.04, -0.52 }),
    }),
    S.part("Coat", S.cloth(c.coat), {
      S.lathe({ { 0, 0 }, { 0.9, 0 }, { 0.82, 1.8 }, { 0.62, 3.4 }, { 0.55, 3.9 }, { 0.2, 4.15 },
                { 0, 4.15 } }, { 0, -4.3, -0.55 }, 0.05, { scale = { 1, 1, 0.45 } }),
      S.box({ 0.3, 2.6, 0.25 }, { -0.75, -2.4, -0.55 }, 0.1, { rotation = { 0, 0, -4 } }),
      S.box({ 0.3, 2.6, 0.25 }, { 0.75, -2.4, -0.55 }, 0.1, { rotation = { 0, 0, 4 } }),
    }),
    S.part("Collar", S.cloth(c.coatDark), {
      S.torus(0.42, 0.14, { 0, -0.35, -0.58 }, { scale = { 1, 1, 0.55 } }),
    }),
    S.part("Scarf", S.cloth(c.amberDark), {
      S.box({ 0.35, 2.2, 0.1 }, { -0.25, -1.5, -0.95 }, 0.05, { rotation = { 0, 0, 6 } }),
      S.box({ 0.35, 1.8, 0.1 }, { 0.3, -1.3, -0.9 }, 0.05, { rotation = { 0, 0, -8 } }),
    }),
  })
end

-- ---- the lamp-keeper's things ---------------------------------------------------------------

-- A heavy bench against the wall, `size` {6, 3.3, 2.4}: an oak top on trestles, a shelf under.
-- Parts: "Bench".
function prismroom.bench(t)
  t = t or {}
  local c = pal(t)
  local s = t.size or { 6, 3.3, 2.4 }
  local w, h, d = s[1], s[2], s[3]
  return S.prop(t, "Bench", 0, {
    S.part("Bench", S.wood(c.wood), {
      S.box({ w, 0.25, d }, { 0, h - 0.12, -d / 2 }, S.bevel.furniture),
      S.box({ 0.3, h - 0.25, 0.3 }, { -w / 2 + 0.4, (h - 0.25) / 2, -d + 0.35 }, 0.05),
      S.box({ 0.3, h - 0.25, 0.3 }, { w / 2 - 0.4, (h - 0.25) / 2, -d + 0.35 }, 0.05),
      S.box({ 0.3, h - 0.25, 0.3 }, { -w / 2 + 0.4, (h - 0.25) / 2, -0.35 }, 0.05),
      S.box({ 0.3, h - 0.25, 0.3 }, { w / 2 - 0.4, (h - 0.25) / 2, -0.35 }, 0.05),
      S.box({ w - 0.6, 0.15, d - 0.4 }, { 0, 0.9, -d / 2 }, 0.04),
    }),
  })
end

-- Her tool roll, opened out on the bench: green felt in leather, tools in its pockets, and a
-- gap where the crank lay. Parts: "Roll", "Tools".
function prismroom.toolRoll(t)
  t = t or {}
  local c = pal(t)
  local tools = {}
  for i = 0, 4 do
    local x = -1.1 + i * 0.38
    tools[#tools + 1] = S.cylinder(0.05, 0.9, { x, 0.08, -0.1 }, 0.01,
                                   { rotation = { 90, 0, 0 } })
    tools[#tools + 1] = S.cylinder(0.09, 0.4, { x, 0.1, 0.45 }, 0.02, { rotation = { 90, 0, 0 } })
  end
  return S.prop(t, "ToolRoll", 0, {
    S.part("Roll", S.cloth(c.felt), {
      S.box({ 3.0, 0.04, 1.5 }, { 0, 0.02, 0 }, 0.01),
      S.cylinder(0.18, 1.5, { 1.6, 0.18, 0 }, 0.03, { rotation = { 90, 0, 0 } }),
    }),
    S.part("Leather", S.cloth(c.leather), {
      S.box({ 3.0, 0.05, 0.5 }, { 0, 0.04, 0.45 }, 0.01),
    }),
    S.part("Tools", S.metal("#9A9CA4", 0.6), tools),
  })
end

-- The crank that winds the console's shutter: a brass-sleeved iron arm with a socket at one end
-- and a wooden grip at the other, lying flat (its arm along x). Parts: "Arm", "Grip".
function prismroom.crank(t)
  t = t or {}
  local c = pal(t)
  return S.prop(t, "Crank", 0, {
    S.part("Arm", S.metal(c.ironLight, 0.6), {
      S.box({ 1.5, 0.16, 0.1 }, { 0, 0, 0 }, 0.04),
      S.cylinder(0.18, 0.3, { -0.72, 0, 0 }, 0.03, { segments = 24 }),
      S.cylinder(0.06, 0.5, { 0.72, 0.25, 0 }, 0.02, { segments = 16 }),
    }),
    S.part("Grip", S.wood(c.woodDark), {
      S.capsule(0.1, 0.5, { 0.72, 0.6, 0 }),
    }),
    S.part("Sleeve", S.metal(c.brass, 0.65), {
      S.box({ 0.4, 0.2, 0.14 }, { -0.3, 0, 0 }, 0.04),
    }),
  })
end

-- The key to the stair door: a brass key whose bow is a prism's triangle round a bright sun.
-- Parts: "Key", "Sun".
function prismroom.key(t)
  t = t or {}
  local c = pal(t)
  local k = t.size or 1
  local tri = {}
  for i = 0, 2 do
    local a0, a1 = math.rad(90 + 120 * i), math.rad(90 + 120 * (i + 1))
    tri[#tri + 1] = S.tube({ { -0.9 * k + 0.42 * k * math.cos(a0), 0.42 * k * math.sin(a0), 0 },
                             { -0.9 * k + 0.42 * k * math.cos(a1), 0.42 * k * math.sin(a1), 0 } },
                           0.06 * k)
  end
  return S.prop(t, "Key", 0, {
    S.part("Key", S.metal(c.brass, 0.7), S.append(tri, {
      S.cylinder(0.06 * k, 1.5 * k, { 0.15 * k, 0, 0 }, 0.01, { rotation = { 0, 0, 90 } }),
      S.box({ 0.1 * k, 0.36 * k, 0.06 * k }, { 0.75 * k, -0.18 * k, 0 }, 0.01),
      S.box({ 0.1 * k, 0.26 * k, 0.06 * k }, { 0.55 * k, -0.13 * k, 0 }, 0.01),
    })),
    S.part("Sun", { color = c.amber, metalness = 1, smoothness = 0.8,
                    emission = { 0.5, 0.32, 0.08 } }, {
      S.extrude(S.star(8, 0.2 * k, 0.12 * k, 0.01), 0.05 * k, { -0.9 * k, 0.02 * k, 0 }, 0.01),
    }),
  })
end

-- A thermos, its cup beside it still steaming a little. Parts: "Flask", "Cup".
function prismroom.thermos(t)
  t = t or {}
  local c = pal(t)
  return S.prop(t, "Thermos", 0, {
    S.part("Flask", S.paint(c.emeraldDark, 0.5), {
      S.lathe({ { 0, 0 }, { 0.3, 0 }, { 0.32, 0.1 }, { 0.32, 1.25 }, { 0.22, 1.45 }, { 0, 1.45 } },
              nil, 0.03, { segments = 28 }),
    }),
    S.part("Cap", S.metal("#9A9CA4", 0.6), {
      S.cylinder(0.24, 0.3, { 0, 1.55, 0 }, 0.03, { segments = 24 }),
    }),
    S.part("Cup", S.metal("#9A9CA4", 0.6), {
      S.lathe({ { 0, 0 }, { 0.2, 0 }, { 0.26, 0.38 }, { 0.22, 0.38 }, { 0.17, 0.05 }, { 0, 0.05 } },
              { 0.7, 0, 0.1 }, 0.01, { segments = 24 }),
    }),
    S.part("Tea", S.paint("#6A3A1A", 0.8), {
      S.cylinder(0.2, 0.02, { 0.7, 0.3, 0.1 }, 0, { segments = 24 }),
    }),
  })
end

-- A shelf on iron brackets, `width` (5), carrying spare lamp chimneys and an oil can.
-- Parts: "Shelf", "Chimneys", "Can".
function prismroom.chimneyShelf(t)
  t = t or {}
  local c = pal(t)
  local w = t.width or 5
  local chimneys = {}
  for i = 0, (t.chimneys or 3) - 1 do
    local x = -w / 2 + 0.7 + i * 0.85
    chimneys[#chimneys + 1] = S.lathe({ { 0, 0 }, { 0.26, 0 }, { 0.3, 0.3 }, { 0.22, 0.7 },
                                        { 0.14, 1.3 }, { 0, 1.3 } }, { x, 0.1, -0.6 }, 0.02,
                                      { segments = 24 })
  end
  return S.prop(t, "ChimneyShelf", 0, {
    S.part("Shelf", S.wood(c.wood), {
      S.box({ w, 0.16, 1.2 }, { 0, 0, -0.6 }, 0.04, { sharp = { "back" } }),
    }),
    S.part("Brackets", S.metal(c.iron, 0.4), {
      S.box({ 0.1, 0.9, 0.1 }, { -w / 2 + 0.4, -0.5, -0.05 }, 0.02),
      S.tube({ { -w / 2 + 0.4, -0.9, -0.05 }, { -w / 2 + 0.4, -0.1, -0.9 } }, 0.05),
      S.box({ 0.1, 0.9, 0.1 }, { w / 2 - 0.4, -0.5, -0.05 }, 0.02),
      S.tube({ { w / 2 - 0.4, -0.9, -0.05 }, { w / 2 - 0.4, -0.1, -0.9 } }, 0.05),
    }),
    S.part("Chimneys", glass, chimneys),
    S.part("Can", S.metal(c.emeraldDark, 0.5), {
      S.cylinder(0.35, 0.8, { w / 2 - 0.8, 0.48, -0.6 }, 0.05, { segments = 24 }),
      S.tube({ { w / 2 - 0.55, 0.7, -0.6 }, { w / 2 - 0.1, 1.2, -0.6 } }, 0.05),
    }),
  })
end

-- A crate of straw with spare prisms packed in it, its lid leant against it. Parts: "Crate",
-- "Straw", "Prisms", "Lid".
function prismroom.strawCrate(t)
  t = t or {}
  local c = pal(t)
  local s = t.size or { 3, 2, 2.2 }
  local rand = S.random(t.seed or 9)
  local straw = {}
  for _ = 1, 26 do
    straw[#straw + 1] = S.box({ 0.9, 0.04, 0.04 }, { (rand() - 0.5) * (s[1] - 0.5), s[2] - 0.05,
                                                     (rand() - 0.5) * (s[3] - 0.5) }, 0,
                              { rotation = { rand() * 20, rand() * 180, rand() * 20 } })
  end
  local slats = {}
  for i = 0, 2 do
    slats[#slats + 1] = S.box({ s[1], s[2] / 3 - 0.06, s[3] }, { 0, (i + 0.5) * s[2] / 3, 0 }, 0.04)
  end
  return S.prop(t, "StrawCrate", 0, {
    S.part("Crate", S.wood("#8A6A44"), slats),
    S.part("Straw", S.cloth(c.straw), S.append(straw, {
      S.box({ s[1] - 0.2, 0.2, s[3] - 0.2 }, { 0, s[2] - 0.1, 0 }, 0.08),
    })),
    prismroom.prism { palette = c, position = { -0.5, s[2] + 0.1, 0.1 }, rotation = { 0, 30, 0 },
                      length = 1.2, side = 0.5 },
    prismroom.prism { palette = c, position = { 0.6, s[2] + 0.05, -0.3 }, rotation = { 0, -50, 0 },
                      length = 1.0, side = 0.45 },
    S.part("Lid", S.wood("#7A5C3A"), {
      S.box({ s[1], 0.12, s[3] }, { s[1] / 2 + 0.2, s[2] / 2, 0 }, 0.03,
            { rotation = { 0, 0, 75 } }),
    }),
  })
end

-- A framed drawing on the wall: white light into a prism and its colours out, in ink and wash.
-- size ({3.4, 2.6}). Parts: "Frame", "Sheet", "Drawing".
function prismroom.chart(t)
  t = t or {}
  local c = pal(t)
  local s = t.size or { 3.4, 2.6 }
  local colours = { "#C8402E", "#E0A02A", "#E6D040", "#3E9A5A", "#2F6FB0", "#6A4AA0" }
  local rays = {}
  for i, col in ipairs(colours) do
    local a = math.rad(-12 - i * 5)
    rays[i] = S.part("Ray" .. i, S.paint(col, 0.3), {
      S.tube({ { 0.35, 0, -0.06 }, { 0.35 + 1.3 * math.cos(a), 1.3 * math.sin(a) + 0.1, -0.06 } },
             0.025),
    })
  end
  return S.prop(t, "Chart", 0, S.append({
    S.part("Frame", S.wood(c.woodDark), {
      S.extrude(S.ring(S.rectPoints(s[1], s[2]), S.rectPoints(s[1] - 0.3, s[2] - 0.3), 0.02),
                0.12, { 0, 0, -0.06 }, 0.03),
    }),
    S.part("Sheet", S.paint(c.paper, 0.2), { S.box({ s[1] - 0.3, s[2] - 0.3, 0.02 },
                                                   { 0, 0, -0.03 }, 0) }),
    S.part("Drawing", S.paint(c.ink, 0.3), {
      S.tube({ { -0.3, -0.45, -0.05 }, { 0.3, -0.45, -0.05 }, { 0, 0.55, -0.05 },
               { -0.3, -0.45, -0.05 } }, 0.03),
      S.tube({ { -1.5, 0.3, -0.05 }, { -0.15, 0.05, -0.05 } }, 0.03),
    }),
  }, rays))
end

-- Rainbows the prisms throw on the stone: a short band of six colours, drawn as light.
-- length (2.4), width (0.6), angle (degrees in the wall's plane).
function prismroom.spectrum(t)
  t = t or {}
  local len, w = t.length or 2.4, t.width or 0.6
  local colours = { { 0.5, 0.08, 0.06 }, { 0.5, 0.25, 0.04 }, { 0.45, 0.42, 0.06 },
                    { 0.1, 0.4, 0.15 }, { 0.06, 0.18, 0.5 }, { 0.22, 0.08, 0.4 } }
  local bands = {}
  for i, col in ipairs(colours) do
    bands[i] = S.part("Band" .. i, S.light(col), {
      S.box({ len, w / 6, 0.01 }, { 0, (i - 3.5) * w / 6, 0 }, 0,
            { rotation = { 0, 0, 0 } }),
    })
  end
  local node = S.node("Rainbow", { children = bands, rotation = { 0, 0, t.angle or 0 } })
  return S.prop(t, "Spectrum", 0, { node }, nil, t.offset or 0.02)
end

-- The fan of coloured light the cradle's prism throws down over the centre switch: six bands
-- spreading from the prism, drawn as light. Parts: the bands.
function prismroom.fan(t)
  t = t or {}
  local len = t.length or 4
  local colours = { { 0.6, 0.1, 0.08 }, { 0.6, 0.3, 0.05 }, { 0.55, 0.5, 0.08 },
                    { 0.12, 0.5, 0.2 }, { 0.08, 0.22, 0.6 }, { 0.28, 0.1, 0.5 } }
  local bands = {}
  for i, col in ipairs(colours) do
    local a = (i - 3.5) * 5
    bands[i] = S.part("Band" .. i, S.light({ col[1] * 1.4, col[2] * 1.4, col[3] * 1.4 }), {
      S.extrude(S.polygon({ { -0.05, 0 }, { 0.05, 0 }, { 0.34, -len }, { -0.34, -len } }), 0.01,
                nil, 0),
    }, { rotation = { 0, 0, a * 1.3 } })
  end
  return S.prop(t, "Fan", 0, bands, nil, t.offset or 0.02)
end

-- A timber rack against the wall holding spare panes for the face: opal sectors, each a slice of
-- the chapter ring, standing on edge; one leans out. Parts: "Rack", "Panes".
function prismroom.paneRack(t)
  t = t or {}
  local c = pal(t)
  local panes = {}
  for i = 0, 4 do
    local a0, a1 = math.rad(-15), math.rad(15)
    local pts = {}
    for k = 0, 6 do
      local a = a0 + (a1 - a0) * k / 6
      pts[#pts + 1] = { 3.0 * math.sin(a), 3.0 * math.cos(a) - 1.4 }
    end
    for k = 6, 0, -1 do
      local a = a0 + (a1 - a0) * k / 6
      pts[#pts + 1] = { 1.6 * math.sin(a), 1.6 * math.cos(a) - 1.4 }
    end
    panes[#panes + 1] = S.extrude(S.polygon(pts, 0.02), 0.06, { -1.2 + i * 0.5, 0.45, -0.5 }, 0.01,
                                  { rotation = { 0, 90, i == 4 and -12 or 0 } })
  end
  local timber = S.wood(c.timberDark)
  return S.prop(t, "PaneRack", 0, {
    S.part("Rack", timber, {
      S.box({ 3.2, 0.25, 1.4 }, { 0, 0.12, -0.7 }, 0.05),
      S.box({ 0.2, 2.2, 0.2 }, { -1.5, 1.1, -1.3 }, 0.04),
      S.box({ 0.2, 2.2, 0.2 }, { 1.5, 1.1, -1.3 }, 0.04),
      S.box({ 3.2, 0.15, 0.15 }, { 0, 2.1, -1.3 }, 0.04),
    }),
    S.part("Panes", { color = c.opal, smoothness = 0.6, emission = { 0.05, 0.05, 0.045 } }, panes),
  })
end

-- The lamp-trimmer's stepladder: two oak stiles, four treads and a tray at the top with a rag.
-- Parts: "Ladder", "Rag".
function prismroom.stepladder(t)
  t = t or {}
  local c = pal(t)
  local h = t.tall or 5.4
  local shapes = {
    S.box({ 0.18, h, 0.3 }, { -0.8, h / 2, 0 }, 0.04, { rotation = { 12, 0, 0 } }),
    S.box({ 0.18, h, 0.3 }, { 0.8, h / 2, 0 }, 0.04, { rotation = { 12, 0, 0 } }),
    S.box({ 0.14, h, 0.2 }, { -0.75, h / 2, 1.2 }, 0.04, { rotation = { -12, 0, 0 } }),
    S.box({ 0.14, h, 0.2 }, { 0.75, h / 2, 1.2 }, 0.04, { rotation = { -12, 0, 0 } }),
    S.box({ 1.9, 0.16, 1.0 }, { 0, h - 0.05, 0.6 }, 0.04),
  }
  for i = 1, 4 do
    local y = i * h / 5
    shapes[#shapes + 1] = S.box({ 1.6, 0.1, 0.5 }, { 0, y, -0.21 * (h / 2 - y) / 2.5 * 1.1 }, 0.03)
  end
  return S.prop(t, "Stepladder", 0, {
    S.part("Ladder", S.wood(c.wood), shapes),
    S.part("Rag", S.cloth(c.cloth), {
      S.box({ 0.9, 0.12, 0.6 }, { 0.2, h + 0.08, 0.5 }, 0.05, { rotation = { 0, 20, 0 } }),
    }),
  })
end

-- A rack of coloured glass slides for the lamps, on the wall: emerald, amber, rose and clear
-- panes in a brass-cornered oak frame, the light catching each. Parts: "Frame", "Slides".
function prismroom.slideRack(t)
  t = t or {}
  local c = pal(t)
  local tints = { { 0.16, 0.6, 0.4, 0.55 }, { 0.9, 0.62, 0.16, 0.55 }, { 0.8, 0.35, 0.45, 0.5 },
                  { 0.85, 0.92, 0.95, 0.3 } }
  local children = {
    S.part("Frame", S.wood(c.woodDark), {
      S.box({ 3.6, 0.2, 0.5 }, { 0, 0, -0.25 }, 0.04),
      S.box({ 3.6, 0.16, 0.4 }, { 0, 2.2, -0.2 }, 0.04),
      S.box({ 0.16, 2.3, 0.4 }, { -1.75, 1.1, -0.2 }, 0.04),
      S.box({ 0.16, 2.3, 0.4 }, { 1.75, 1.1, -0.2 }, 0.04),
    }),
    S.part("Corners", S.metal(c.brass, 0.6), {
      S.box({ 0.3, 0.3, 0.06 }, { -1.75, 2.2, -0.42 }, 0.02),
      S.box({ 0.3, 0.3, 0.06 }, { 1.75, 2.2, -0.42 }, 0.02),
      S.box({ 0.3, 0.3, 0.06 }, { -1.75, 0, -0.52 }, 0.02),
      S.box({ 0.3, 0.3, 0.06 }, { 1.75, 0, -0.52 }, 0.02),
    }),
  }
  for i, tint in ipairs(tints) do
    children[#children + 1] = S.part("Slide" .. i, { color = tint, blend = 1, smoothness = 0.95,
                                                     emission = { tint[1] * 0.12, tint[2] * 0.12,
                                                                  tint[3] * 0.12 } }, {
      S.box({ 0.7, 1.9, 0.05 }, { -1.25 + (i - 1) * 0.83, 1.08, -0.25 }, 0.02,
            { rotation = { 0, 0, i == 2 and 4 or 0 } }),
    })
  end
  return S.prop(t, "SlideRack", 0, children)
end

-- The glyphs on the centre switch's lamps, so that a group is read by its shape as well as its
-- colour: a leaf for the green lamps, a sun for the yellow, a plain dot for the rest. Each is a
-- flat shape `r` across facing -z.
function prismroom.leafShape(r, at)
  local pts = {}
  for i = 0, 16 do
    local a = math.pi * i / 16
    pts[#pts + 1] = { -r * math.cos(a), 0.5 * r * math.sin(a) }
  end
  for i = 15, 1, -1 do
    local a = math.pi * i / 16
    pts[#pts + 1] = { -r * math.cos(a), -0.5 * r * math.sin(a) }
  end
  return S.extrude(S.polygon(pts, 0.01), 0.08, at, 0.02, { rotation = { 0, 0, 45 } })
end

function prismroom.sunShape(r, at)
  return S.extrude(S.star(8, r, r * 0.62, 0.01), 0.08, at, 0.02)
end

-- Gives the lamps of a centre switch (kit.puzzles_buttons' switch) their glyphs: a leaf for each
-- lamp numbered in `green`, a sun for each in `yellow`, a dot for the rest. The glyph is the lamp
-- itself, dark glass until the switch lights its group.
function prismroom.markLamps(switch, green, yellow)
  local kind = {}
  for _, i in ipairs(green) do
    kind[i] = "leaf"
  end
  for _, i in ipairs(yellow) do
    kind[i] = "sun"
  end
  local function find(node, name)
    for _, child in ipairs(node.children or {}) do
      if child.name == name then return child end
    end
  end
  local lamps = find(switch, "Lamps")
  assert(lamps, "markLamps: a centre switch has its lamps under \"Lamps\"")
  for _, group in ipairs(lamps.children) do
    for _, lamp in ipairs(group.children) do
      local i = tonumber(lamp.name:match("^L(%d+)$"))
      local mesh = lamp.components[1]
      local glyph = kind[i] == "leaf" and prismroom.leafShape(0.17, { 0, 0, -0.02 })
        or kind[i] == "sun" and prismroom.sunShape(0.16, { 0, 0, -0.02 })
        or S.sphere(0.07, { 0, 0, -0.02 }, { segments = 16 })
      mesh.shape = { glyph }
      mesh.color = "#3A4044"
    end
  end
  return switch
end

return prismroom
