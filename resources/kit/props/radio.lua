-- The radio room's own furniture: the wireless set on its bench (bakelite cabinet, a window of
-- valves, the lit tuning dial), the oscilloscope with its signal lamp and headphone jack, the
-- signal-flag locker, the steel door, the operator's log desk, the chair on its deck rail, the
-- spares chest, the aerial lead down from the deckhead, the radio clock with its silent
-- periods, the accumulators, the telegraph key, the headphones and the spare valve.
--
-- It also adds the set's pictures to the mechanisms' symbol tables: the wave shapes of the
-- tuning rows (waveSine, waveSquare, waveSaw, waveZigzag, waveBlip, waveSteps, waveHump) and
-- the signal flags of the
-- selectors (flagCross, flagSaltire, flagHalf, flagDisc, flagStripes, flagChequer,
-- flagPennant, flagSwallow).
--
--   local radio = require "kit.props.radio"
--   radio.wireless { wall = "right", along = -3, height = 4 }
--   radio.scope { wall = "right", along = 4, height = 4, flags = { "flagDisc", ... } }
local S = require "kit.shape"
local rows = require "kit.puzzles_rows"
local selector = require "kit.puzzles_selector"
local ship = require "kit.props.ship"

local radio = {}

-- Bakelite brown, valve orange, panel grey, dial cream and signal red over the ship's oak and
-- iron: the radio room's colours. Its walls are painted plates, grey-green.
radio.palette = S.with(ship.palette, {
  wall = "#46524F", plate = "#5B6763", plateDark = "#4B5653", frame = "#3A423F",
  beam = "#2F3533", rivet = "#7A8480",
  bakelite = "#4A3326", bakeliteDark = "#33231A", valve = "#E08A3E", panel = "#6E7476",
  panelDark = "#4E5456", dial = "#EDE2C2", signal = "#B23E36", chrome = "#B8BCBE",
  phosphor = "#7CF0A0", screen = "#0B1A14", deck = "#8E7A5E", deckDark = "#7A684E",
  wood = "#6B4630", woodDark = "#4E3222", cloth = "#3F5A4E", paper = "#EFE6CC",
  ink = "#2A2420", leather = "#5A3A2A", glassJar = { 0.75, 0.88, 0.8, 0.25 },
  ring = "#D8D2C4", ringBand = "#B23E36",
})

local function pal(t)
  return t.palette or radio.palette
end

local function bakeless(part)
  for _, c in ipairs(part.components) do
    if c.type == "MeshRenderer" then c.bake = false end
  end
  return part
end

-- ---- the pictures: waves for the tuning rows, flags for the selectors -------------------------

-- A wave as a stroke across a tile, points in units of its half-size r.
local function stroke(points, smooth)
  return function(r)
    local out = {}
    for i, p in ipairs(points) do
      out[i] = { p[1] * r, p[2] * r, 0 }
    end
    return { S.tube(out, math.max(0.014, 0.1 * r), { smooth = smooth }) }
  end
end

local function curve(f, from, to)
  local out = {}
  for i = 0, 20 do
    local x = from + (to - from) * i / 20
    out[#out + 1] = { x, f(x) }
  end
  return out
end

-- Seven shapes that stay apart at a glance, on a tile or pencilled in the log.
radio.waves = {
  waveSine = stroke(curve(function(x) return 0.5 * math.sin(math.pi * (x + 0.8) / 0.8) end,
                          -0.8, 0.8), true),
  waveSquare = stroke({ { -0.85, -0.45 }, { -0.45, -0.45 }, { -0.45, 0.45 }, { 0, 0.45 },
                        { 0, -0.45 }, { 0.45, -0.45 }, { 0.45, 0.45 }, { 0.85, 0.45 } }),
  waveSaw = stroke({ { -0.85, -0.5 }, { -0.05, 0.5 }, { -0.05, -0.5 }, { 0.75, 0.5 },
                     { 0.75, -0.5 } }),
  waveZigzag = stroke({ { -0.85, -0.45 }, { -0.45, 0.45 }, { 0, -0.45 }, { 0.45, 0.45 },
                        { 0.85, -0.45 } }),
  waveBlip = stroke({ { -0.85, -0.35 }, { -0.2, -0.35 }, { 0, 0.55 }, { 0.2, -0.35 },
                      { 0.85, -0.35 } }),
  waveSteps = stroke({ { -0.8, -0.55 }, { -0.8, -0.2 }, { -0.27, -0.2 }, { -0.27, 0.15 },
                       { 0.27, 0.15 }, { 0.27, 0.5 }, { 0.8, 0.5 } }),
  waveHump = stroke(curve(function(x) return -0.4 + 0.9 * math.cos(math.pi * x / 1.6) end,
                          -0.8, 0.8), true),
}
for name, draw in pairs(radio.waves) do
  rows.pictures[name] = draw
end

-- A flag 0.34 by 0.24, drawn in one colour on a key: its outline and its pattern.
local fw, fh, ft = 0.34, 0.24, 0.03
local function outline(depth)
  return S.extrude(S.ring(S.rectPoints(fw, fh), S.rectPoints(fw - 2 * ft, fh - 2 * ft), 0.01),
                   depth, nil, 0.004)
end
local function bar(w, h, x, y, depth, angle)
  return S.box({ w, h, depth }, { x, y, 0 }, 0.004, { rotation = { 0, 0, angle or 0 } })
end
local innerW, innerH = fw - 2 * ft, fh - 2 * ft

radio.flags = {
  flagCross = function(d)
    return { outline(d), bar(innerW, 0.05, 0, 0, d), bar(0.05, innerH, 0, 0, d) }
  end,
  flagSaltire = function(d)
    local len, a = math.sqrt(innerW ^ 2 + innerH ^ 2) - 0.02, math.deg(math.atan(innerH, innerW))
    return { outline(d), bar(len, 0.045, 0, 0, d, a), bar(len, 0.045, 0, 0, d, -a) }
  end,
  flagHalf = function(d)
    return { outline(d), bar(innerW / 2, innerH, -innerW / 4, 0, d) }
  end,
  flagDisc = function(d)
    return { outline(d), S.extrude(S.circle(0.06), d, nil, 0.004) }
  end,
  flagStripes = function(d)
    return { outline(d), bar(innerW, innerH / 3, 0, 0, d) }
  end,
  flagChequer = function(d)
    return { outline(d), bar(innerW / 2, innerH / 2, -innerW / 4, innerH / 4, d),
             bar(innerW / 2, innerH / 2, innerW / 4, -innerH / 4, d) }
  end,
  flagPennant = function(d)
    return { S.extrude(S.polygon({ { -fw / 2, -fh / 2 }, { fw / 2, 0 }, { -fw / 2, fh / 2 } },
                                 0.01), d, nil, 0.004),
             bar(0.03, fh + 0.06, -fw / 2 - 0.02, 0, d) }
  end,
  flagSwallow = function(d)
    return { S.extrude(S.polygon({ { -fw / 2, -fh / 2 }, { fw / 2, -fh / 2 }, { fw / 4, 0 },
                                   { fw / 2, fh / 2 }, { -fw / 2, fh / 2 } }, 0.01), d, nil,
                       0.004) }
  end,
}
for name, draw in pairs(radio.flags) do
  selector.symbols[name] = draw
end

-- ---- the shell --------------------------------------------------------------------------------

-- The painted plates of the radio room's sides, their frames and the deck beams (ship.walls).
function radio.walls(t)
  return ship.walls(S.with(t, { palette = pal(t), kind = "plate" }))
end

-- ---- the wireless set -------------------------------------------------------------------------

radio.setSize = { 8.4, 6.2, 1.9 }
-- Where, on the set's face (from its foot), the tuning rows' board stands, and how far out.
radio.rowsAt = { 0, 2.6 }

-- The operator's bench along the wall: a thick oak top on two iron-bound cupboards, a rail
-- along its front edge. size (default {12, 3.6, 3.4}). Parts: "Top", "Cupboards", "Rail".
function radio.bench(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 12, 3.6, 3.4 })
  local doors, pulls = {}, {}
  for _, x in ipairs({ -w / 2 + 1.6, w / 2 - 1.6 }) do
    doors[#doors + 1] = S.box({ 2.7, h - 0.9, 0.1 }, { x, (h - 0.3) / 2, -d + 0.35 }, 0.05)
    pulls[#pulls + 1] = S.cylinder(0.09, 0.12, { x + 0.9, h / 2, -d + 0.28 }, 0.03,
                                   { rotation = { 90, 0, 0 } })
  end
  return S.prop(t, "Bench", 0, {
    S.part("Top", S.wood(c.wood), { S.box({ w, 0.3, d }, { 0, h - 0.15, -d / 2 }, 0.07) }),
    S.part("Cupboards", S.wood(c.woodDark), {
      S.box({ 3.2, h - 0.3, d - 0.3 }, { -w / 2 + 1.6, (h - 0.3) / 2, -d / 2 + 0.05 }, 0.07),
      S.box({ 3.2, h - 0.3, d - 0.3 }, { w / 2 - 1.6, (h - 0.3) / 2, -d / 2 + 0.05 }, 0.07),
      S.box({ w - 6.4, 0.4, d - 0.6 }, { 0, 0.5, -d / 2 + 0.2 }, 0.05),
    }),
    S.part("Doors", S.wood(c.wood), doors),
    S.part("Rail", S.metal(c.brass, 0.7), S.append({
      S.tube({ { -w / 2 + 0.2, h + 0.1, -d + 0.1 }, { w / 2 - 0.2, h + 0.1, -d + 0.1 } }, 0.05),
    }, pulls)),
  })
end

-- Louvres: slanted slots in a row, for the set's ventilation.
local function louvres(n, x0, y, width, z)
  local out = {}
  for i = 0, n - 1 do
    out[#out + 1] = S.box({ width, 0.07, 0.06 }, { x0, y - i * 0.2, z }, 0.02,
                          { rotation = { 20, 0, 0 } })
  end
  return out
end

-- A knob: a fluted bakelite cap on a chrome skirt, facing -z at `at`.
local function knob(at, r)
  return S.cylinder(r, 0.28, { at[1], at[2], at[3] - 0.14 }, 0.05, { rotation = { 90, 0, 0 } })
end

-- The wireless set, its base at y = 0 (it stands on the bench): a bakelite cabinet with chrome
-- corners, louvres at both ends, knobs below the rows' board, the cream tuning dial on its
-- crown with its needle, and on top a glass-fronted hood with a row of five valves, the middle
-- one missing from its socket. Parts: "Cabinet", "Trim", "Louvres", "Knobs", "Dial",
-- "DialLit" (hidden: the dial's glow once the set warms), "Needle", "Hood", "Valves",
-- "Socket", "FittedValve" (hidden), "ValveGlow" (hidden).
function radio.wireless(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = table.unpack(radio.setSize)
  local bake = S.paint(c.bakelite, 0.55)
  local knobs = {}
  for i, x in ipairs({ -2.6, -0.9, 0.9, 2.6 }) do
    knobs[#knobs + 1] = knob({ x, 0.55, -d }, i % 2 == 0 and 0.26 or 0.22)
  end
  local valveShapes, glow = {}, {}
  local valveX = { -2.4, -1.2, 0, 1.2, 2.4 }
  for i, x in ipairs(valveX) do
    valveShapes[#valveShapes + 1] = S.cylinder(0.26, 0.22, { x, h + 0.11, -d / 2 }, 0.04)
    if i ~= 3 then
      valveShapes[#valveShapes + 1] = S.capsule(0.24, 1.0, { x, h + 0.85, -d / 2 })
      glow[#glow + 1] = S.capsule(0.12, 0.5, { x, h + 0.8, -d / 2 })
    end
  end
  -- The tuning dial: a cream half-moon with ticks on the crown of the cabinet, its needle
  -- pivoting at the middle of its foot.
  local dialY = h - 0.85
  local ticks = {}
  for i = 0, 12 do
    local a = math.rad(180 - i * 15)
    ticks[#ticks + 1] = S.box({ 0.03, i % 3 == 0 and 0.22 or 0.12, 0.02 },
                              { 1.05 * math.cos(a), dialY - 0.65 + 1.05 * math.sin(a),
                                -d - 0.05 }, 0,
                              { rotation = { 0, 0, math.deg(a) - 90 } })
  end
  return S.prop(t, "Wireless", 0, {
    S.part("Cabinet", bake, {
      S.box({ w, h, d }, { 0, h / 2, -d / 2 }, 0.2),
      S.box({ w - 0.4, 0.3, 0.2 }, { 0, h - 0.15, -d - 0.05 }, 0.08),
    }),
    S.part("Trim", S.metal(c.chrome, 0.8), {
      S.box({ 0.16, h - 0.2, 0.12 }, { -w / 2 + 0.1, h / 2, -d - 0.02 }, 0.05),
      S.box({ 0.16, h - 0.2, 0.12 }, { w / 2 - 0.1, h / 2, -d - 0.02 }, 0.05),
      S.box({ w - 0.2, 0.1, 0.1 }, { 0, 0.12, -d - 0.02 }, 0.04),
    }),
    S.part("Louvres", S.paint(c.bakeliteDark, 0.4), S.append(
      louvres(9, -w / 2 + 0.55, h - 0.7, 0.55, -d - 0.02),
      louvres(9, w / 2 - 0.55, h - 0.7, 0.55, -d - 0.02))),
    S.part("Knobs", S.paint(c.bakeliteDark, 0.7), knobs),
    S.part("Dial", S.paint(c.dial, 0.5), {
      S.extrude(S.polygon(S.archPoints(2.6, 1.3, 1.3)), 0.06, { 0, dialY, -d - 0.01 }, 0.02) }),
    bakeless(S.part("DialLit", { color = c.dial, unlit = true, emission = { 1.4, 1.05, 0.55 } },
      { S.extrude(S.polygon(S.archPoints(2.5, 1.22, 1.22)), 0.02, { 0, dialY - 0.04, -d - 0.05 },
                 0) },
      { active = false })),
    S.part("Ticks", S.paint(c.ink, 0.4), ticks),
    bakeless(S.part("Needle", S.paint(c.signal, 0.5), {
      S.box({ 0.05, 1.0, 0.03 }, { 0, 0.5, 0 }, 0.01) },
      { position = { 0, dialY - 0.62, -d - 0.09 }, rotation = { 0, 0, 55 } })),
    S.part("Hood", S.metal(c.chrome, 0.7), {
      S.box({ 6.4, 0.12, d - 0.2 }, { 0, h + 1.72, -d / 2 }, 0.04),
      S.box({ 0.12, 1.72, d - 0.2 }, { -3.2, h + 0.86, -d / 2 }, 0.04),
      S.box({ 0.12, 1.72, d - 0.2 }, { 3.2, h + 0.86, -d / 2 }, 0.04),
    }),
    S.part("HoodGlass", { color = { 0.85, 0.9, 0.88, 0.12 }, blend = 1, smoothness = 0.95,
                          castShadows = false },
           { S.box({ 6.3, 1.6, 0.04 }, { 0, h + 0.88, -d + 0.12 }, 0.01) }),
    S.part("Valves", { color = { 0.8, 0.78, 0.7, 0.45 }, blend = 1, smoothness = 0.95,
                       castShadows = false }, valveShapes),
    S.part("Socket", S.paint(c.ink, 0.4), {
      S.cylinder(0.18, 0.05, { 0, h + 0.24, -d / 2 }, 0.02) }),
    bakeless(S.part("FittedValve", { color = { 0.8, 0.78, 0.7, 0.45 }, blend = 1,
                                     smoothness = 0.95, castShadows = false },
      { S.capsule(0.24, 1.0, { 0, h + 0.85, -d / 2 }) }, { active = false })),
    bakeless(S.part("ValveGlow", { color = c.valve, unlit = true, emission = { 3.2, 1.3, 0.35 } },
      S.append({ S.capsule(0.12, 0.5, { 0, h + 0.8, -d / 2 }) }, glow), { active = false })),
    bakeless(S.part("ColdFilaments", S.paint("#5A4A3C", 0.4), glow)),
  })
end

-- ---- the oscilloscope -------------------------------------------------------------------------

radio.scopeSize = { 3.4, 4.0, 2.0 }
radio.screen = { y = 2.45, r = 1.05 }
-- The signal's timing: each of the six flags shows `show` seconds, one every `every` seconds
-- from `first`, then the screen stays dark until the cycle starts again.
radio.signal = { first = 1.2, every = 1.7, show = 1.3, length = 12.5 }

-- A flag picture on the screen: the selectors' flag, larger, in glowing phosphor, and its place
-- in the message (1..6) beside it.
local function screenFlag(c, name, i)
  local glowing = { color = c.phosphor, unlit = true, emission = { 0.2, 0.85, 0.36 } }
  return S.node("Flag" .. i, { active = false, children = {
    bakeless(S.part("Picture", glowing, radio.flags[name](0.02),
                    { position = { 0.25, 0.05, 0 }, scale = { 3.1, 3.1, 1 } })),
    bakeless(S.part("Place", glowing, S.digits(tostring(i), 0.42, { 0, 0, 0 }, 0.035),
                    { position = { -0.72, 0.05, 0 } })),
  } })
end

-- The scope on the bench: a grey steel case with a round green screen in a chrome bezel, six
-- small pips under it (one lit for each flag in turn), the red signal lamp on its top in a wire
-- cage, the headphone jack and a hook for the phones. `flags` (six names of radio.flags) is
-- the message. Parts: "Case", "Bezel", "Screen", "Live" (hidden until the set wakes: the
-- signal, an Animation that blinks "Lamp" and shows "Pictures/Flag1".."Flag6" and
-- "Pips/Pip1".."Pip6" in turn; "Static", the noisy trace shown without the phones, and
-- "Pictures", shown once the phones are in), "Jack", "Phones" (hidden: the phones on their
-- hook, plugged in).
function radio.scope(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = table.unpack(radio.scopeSize)
  local sy, r = radio.screen.y, radio.screen.r
  local zFace = -d - 0.02
  local pictures = {}
  for i, name in ipairs(t.flags) do
    pictures[i] = screenFlag(c, name, i)
  end
  local pips, pipsLit = {}, {}
  for i = 1, 6 do
    local x = (i - 3.5) * 0.34
    pips[#pips + 1] = S.sphere(0.07, { x, 0.85, zFace - 0.02 })
    pipsLit[i] = bakeless(S.part("Pip" .. i, { color = c.phosphor, unlit = true,
                                               emission = { 0.6, 2.4, 1.0 } },
                                 { S.sphere(0.085, { x, 0.85, zFace - 0.04 }) },
                                 { active = false }))
  end
  -- The trace a set makes with nothing to read it by: a jagged line across the screen.
  local rand = S.random(7)
  local noise = {}
  for i = 0, 20 do
    noise[#noise + 1] = { -0.85 + 1.7 * i / 20, (rand() - 0.5) * 0.35, 0 }
  end
  local grid = {}
  for i = -2, 2 do
    grid[#grid + 1] = S.box({ 1.8, 0.012, 0.01 }, { 0, i * 0.36, 0 }, 0)
    grid[#grid + 1] = S.box({ 0.012, 1.8, 0.01 }, { i * 0.36, 0, 0 }, 0)
  end
  local live = S.node("Live", {
    active = false, position = { 0, 0, 0 },
    components = { { type = "Animation", playAutomatically = true,
                     clips = { "Animations/radio_signal" } } },
    children = {
      bakeless(S.part("Lamp", { color = "#FF6A50", unlit = true, emission = { 6, 1.1, 0.5 } },
                      { S.sphere(0.3, { 0, h + 0.42, -d / 2 }) }, { active = false })),
      bakeless(S.part("Static", { color = c.phosphor, unlit = true,
                                  emission = { 0.4, 1.6, 0.7 } },
                      { S.tube(noise, 0.025) }, { position = { 0, sy, zFace - 0.06 } })),
      S.node("Pictures", { active = false, position = { 0, sy, zFace - 0.06 },
                           children = pictures }),
      S.node("Pips", { children = pipsLit }),
    },
  })
  local phones = radio.headphones({ palette = c, name = "Phones", active = false,
                                    position = { w / 2 - 0.5, 1.55, zFace - 0.25 },
                                    rotation = { 0, 0, 8 }, size = 0.9 })
  return S.prop(t, "Scope", 0, {
    S.part("Case", S.paint(c.panel, 0.45), {
      S.box({ w, h, d }, { 0, h / 2, -d / 2 }, 0.15),
      S.box({ w - 0.5, 0.25, 0.3 }, { 0, h + 0.05, -d / 2 }, 0.06),
    }),
    S.part("Feet", S.paint(c.panelDark, 0.4), {
      S.box({ 0.5, 0.12, d - 0.2 }, { -w / 2 + 0.4, 0.06, -d / 2 }, 0.04),
      S.box({ 0.5, 0.12, d - 0.2 }, { w / 2 - 0.4, 0.06, -d / 2 }, 0.04),
    }),
    S.part("Bezel", S.metal(c.chrome, 0.8), {
      S.torus(r + 0.08, 0.1, { 0, sy, zFace }, { rotation = { 90, 0, 0 } }),
      S.cylinder(0.1, 0.2, { -w / 2 + 0.45, 0.55, zFace - 0.1 }, 0.03,
                 { rotation = { 90, 0, 0 } }),
    }),
    S.part("Screen", S.paint(c.screen, 0.9), {
      S.cylinder(r, 0.06, { 0, sy, zFace + 0.02 }, 0.02, { rotation = { 90, 0, 0 } }) }),
    S.part("Graticule", { color = "#1E4A34", unlit = true }, grid,
           { position = { 0, sy, zFace - 0.03 } }),
    S.part("PipHoles", S.paint(c.screen, 0.6), pips),
    S.part("Cage", S.metal(c.chrome, 0.7), {
      S.cylinder(0.3, 0.12, { 0, h + 0.12, -d / 2 }, 0.03),
      S.torus(0.34, 0.025, { 0, h + 0.42, -d / 2 }),
      S.tube({ { -0.34, h + 0.15, -d / 2 }, { -0.34, h + 0.7, -d / 2 }, { 0, h + 0.82, -d / 2 },
               { 0.34, h + 0.7, -d / 2 }, { 0.34, h + 0.15, -d / 2 } }, 0.025, { smooth = true }),
    }),
    S.part("LampGlass", S.paint("#5A1E18", 0.8), { S.sphere(0.27, { 0, h + 0.42, -d / 2 }) }),
    S.part("Jack", S.paint(c.ink, 0.5), {
      S.cylinder(0.16, 0.1, { w / 2 - 0.55, 0.55, zFace - 0.04 }, 0.02,
                 { rotation = { 90, 0, 0 } }) }),
    S.part("JackRim", S.metal(c.brass, 0.7), {
      S.torus(0.17, 0.035, { w / 2 - 0.55, 0.55, zFace - 0.08 }, { rotation = { 90, 0, 0 } }),
      S.tube({ { w / 2 - 0.2, 1.9, zFace }, { w / 2 - 0.2, 1.9, zFace - 0.35 },
               { w / 2 - 0.2, 2.05, zFace - 0.45 } }, 0.04),
    }),
    live,
    phones,
  })
end

-- ---- small things -----------------------------------------------------------------------------

-- Headphones: two round bakelite cups on a sprung steel band, a cloth-covered cord with its
-- jack plug. size (a scale, default 1, about 1.6 across). Parts: "Band", "Cups", "Cord".
function radio.headphones(t)
  t = t or {}
  local c = pal(t)
  local k = t.size or 1
  local band = {}
  for i = 0, 12 do
    local a = math.pi * i / 12
    band[#band + 1] = { -0.7 * k * math.cos(a), 0.75 * k * math.sin(a), 0 }
  end
  return S.prop(t, "Headphones", 0, {
    S.part("Band", S.metal(c.iron, 0.6), { S.tube(band, 0.045 * k, { smooth = true }) }),
    S.part("Cups", S.paint(c.bakelite, 0.6), {
      S.cylinder(0.3 * k, 0.22 * k, { -0.72 * k, -0.05 * k, 0 }, 0.06 * k,
                 { rotation = { 0, 0, 90 } }),
      S.cylinder(0.3 * k, 0.22 * k, { 0.72 * k, -0.05 * k, 0 }, 0.06 * k,
                 { rotation = { 0, 0, 90 } }),
    }),
    S.part("Pads", S.cloth(c.leather), {
      S.torus(0.22 * k, 0.06 * k, { -0.6 * k, -0.05 * k, 0 }, { rotation = { 0, 0, 90 } }),
      S.torus(0.22 * k, 0.06 * k, { 0.6 * k, -0.05 * k, 0 }, { rotation = { 0, 0, 90 } }),
    }),
    S.part("Cord", S.cloth(c.signal), {
      S.tube({ { -0.72 * k, -0.3 * k, 0 }, { -0.5 * k, -0.9 * k, -0.1 * k },
               { 0.1 * k, -1.1 * k, -0.1 * k }, { 0.6 * k, -0.9 * k, 0 } }, 0.03 * k,
             { smooth = true }),
    }),
    S.part("Plug", S.metal(c.brass, 0.7), {
      S.cylinder(0.06 * k, 0.4 * k, { 0.7 * k, -0.8 * k, 0 }, 0.02 * k,
                 { rotation = { 0, 0, -60 } }) }),
  })
end

-- A spare valve: a glass envelope with its grey anode inside, on a bakelite base with four
-- pins. size (a scale, default 1: 1.6 high). Parts: "Glass", "Anode", "Base", "Pins".
function radio.valve(t)
  t = t or {}
  local c = pal(t)
  local k = t.size or 1
  local pins = {}
  for i = 0, 3 do
    local a = i * math.pi / 2 + 0.4
    pins[#pins + 1] = S.cylinder(0.03 * k, 0.2 * k, { 0.14 * k * math.cos(a), -0.1 * k,
                                                      0.14 * k * math.sin(a) }, 0)
  end
  return S.prop(t, "Valve", 0, {
    S.part("Base", S.paint(c.bakelite, 0.6), {
      S.cylinder(0.3 * k, 0.3 * k, { 0, 0.15 * k, 0 }, 0.05 * k) }),
    S.part("Pins", S.metal(c.brass, 0.7), pins),
    S.part("Anode", S.metal("#6A6E70", 0.5), {
      S.box({ 0.3 * k, 0.7 * k, 0.16 * k }, { 0, 0.75 * k, 0 }, 0.03 * k),
      S.cylinder(0.015 * k, 0.3 * k, { 0, 1.25 * k, 0 }, 0) }),
    S.part("Glass", { color = { 0.82, 0.86, 0.84, 0.35 }, blend = 1, smoothness = 0.95,
                      castShadows = false }, {
      S.capsule(0.28 * k, 1.25 * k, { 0, 0.92 * k, 0 }) }),
    S.part("Getter", S.metal("#8C8F93", 0.9), { S.sphere(0.12 * k, { 0, 1.45 * k, 0 }) }),
  })
end

-- A telegraph key on its oak base: the brass lever on its pivot, the knob at its end.
-- Parts: "Base", "Lever" (origin on the pivot: it dips about local x), "Knob".
function radio.telegraphKey(t)
  t = t or {}
  local c = pal(t)
  return S.prop(S.with(t, { position = t.position or { 0, 0, 0 } }), "TelegraphKey", 0, {
    S.part("Base", S.wood(c.woodDark), { S.box({ 0.9, 0.16, 1.8 }, { 0, 0.08, 0 }, 0.05) }),
    S.part("Posts", S.metal(c.brass, 0.7), {
      S.box({ 0.12, 0.36, 0.12 }, { -0.3, 0.34, 0.3 }, 0.03),
      S.box({ 0.12, 0.36, 0.12 }, { 0.3, 0.34, 0.3 }, 0.03),
      S.cylinder(0.08, 0.1, { 0, 0.2, -0.6 }, 0.02),
    }),
    S.node("Lever", { position = { 0, 0.45, 0.3 }, children = {
      bakeless(S.part("Arm", S.metal(c.brass, 0.75), {
        S.box({ 0.14, 0.08, 1.4 }, { 0, 0, -0.55 }, 0.03),
        S.cylinder(0.04, 0.7, { 0, 0, 0 }, 0, { rotation = { 0, 0, 90 } }) })),
      bakeless(S.part("Knob", S.paint(c.ink, 0.7), {
        S.cylinder(0.22, 0.1, { 0, 0.08, -1.2 }, 0.03) })),
    } }),
  })
end

-- The spare valve's chest of drawers beside the desk: oak, three shallow drawers with brass
-- label frames and cup pulls. Parts: "Carcass", "Drawer1".."Drawer3" (each a node that slides
-- out along local -z: "Front", "Pull", "Inside").
function radio.sparesChest(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 3.6, 3.6, 2.4 })
  local drawers = {}
  for i = 1, 3 do
    local y = h - 0.25 - (i - 0.5) * (h - 0.5) / 3
    drawers[i] = S.node("Drawer" .. i, { position = { 0, y, -d }, children = {
      bakeless(S.part("Front", S.wood(c.wood), { S.box({ w - 0.4, (h - 0.5) / 3 - 0.1, 0.14 },
                                                        { 0, 0, 0 }, 0.05) })),
      bakeless(S.part("Pull", S.metal(c.brass, 0.7), {
        S.box({ 0.7, 0.1, 0.1 }, { 0, -0.12, -0.1 }, 0.03),
        S.extrude(S.ring(S.rectPoints(0.7, 0.34), S.rectPoints(0.58, 0.22), 0.01), 0.03,
                  { 0, 0.18, -0.08 }, 0.01) })),
      bakeless(S.part("Inside", S.wood(c.woodDark), { S.box({ w - 0.6, 0.2, d - 0.4 },
                                                            { 0, -0.25, d / 2 }, 0.03) })),
    } })
  end
  return S.prop(t, "Spares", 0, S.append({
    S.part("Carcass", S.wood(c.woodDark), {
      S.box({ w, h, d }, { 0, h / 2, -d / 2 }, 0.07, { sharp = { "back" } }),
      S.box({ w + 0.2, 0.16, d + 0.1 }, { 0, h + 0.05, -d / 2 }, 0.05),
    }),
  }, drawers))
end

-- The operator's chair, bolted to a slide on a deck rail so that it cannot skate about in a
-- seaway: a round swivel seat in leather on an iron column, a curved back, and the rail with
-- its stop. Parts: "Rail" (the rail, fixed), "Slide" (the chair on its slide: "Column",
-- "Seat", "Back", "Latch").
function radio.railChair(t)
  t = t or {}
  local c = pal(t)
  local length = t.length or 7
  local back = {}
  for i = 0, 10 do
    local a = math.rad(200 + i * 14)
    back[#back + 1] = { 1.0 * math.cos(a), 0, 1.0 * math.sin(a) }
  end
  return S.prop(S.with(t, { position = t.position or { 0, 0, 0 } }), "Chair", 0, {
    S.part("Rail", S.metal(c.iron, 0.5), {
      S.box({ 0.5, 0.16, length }, { 0, 0.08, 0 }, 0.04),
      S.box({ 0.7, 0.3, 0.24 }, { 0, 0.15, length / 2 - 0.12 }, 0.05),
      S.box({ 0.7, 0.3, 0.24 }, { 0, 0.15, -length / 2 + 0.12 }, 0.05),
    }),
    S.node("Slide", { position = { 0, 0, t.at or 0 }, children = {
      bakeless(S.part("Column", S.metal(c.iron, 0.55), {
        S.box({ 0.9, 0.2, 1.2 }, { 0, 0.25, 0 }, 0.05),
        S.cylinder(0.16, 2.4, { 0, 1.45, 0 }, 0.03),
      })),
      bakeless(S.part("Seat", S.cloth(c.leather), {
        S.cylinder(1.05, 0.42, { 0, 2.7, 0 }, 0.18) })),
      bakeless(S.part("Back", S.wood(c.wood), {
        S.tube(back, 0.14, { smooth = true, position = { 0, 3.6, 0 } }),
        S.box({ 0.16, 1.0, 0.16 }, { -0.34, 3.1, -0.94 }, 0.04),
        S.box({ 0.16, 1.0, 0.16 }, { 0.34, 3.1, -0.94 }, 0.04),
      })),
      bakeless(S.part("Latch", S.metal(c.brass, 0.7), {
        S.box({ 0.2, 0.5, 0.2 }, { 0.45, 0.35, 0.55 }, 0.04),
        S.sphere(0.12, { 0.45, 0.65, 0.55 }) })),
    } }),
  })
end

-- The signal-flag locker: a tall oak cabinet of square pigeonholes, each with its flag rolled
-- in it (striped rolls in the code's colours), a sloped top, and below them a blank panel for
-- the flag lock. size (default {5.6, 9.4, 2.2}). Parts: "Carcass", "Holes", "Rolls", "Ends".
function radio.flagLocker(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 5.6, 9.4, 2.2 })
  local holes, rolls, ends = {}, {}, {}
  local colours = { c.signal, "#E2C24A", "#2E4E86", c.dial }
  local rolled = { {}, {}, {}, {} }
  local cols, rowsN, cell = 4, 3, 1.2
  for r = 0, rowsN - 1 do
    for q = 0, cols - 1 do
      local x, y = (q - (cols - 1) / 2) * cell, h - 0.9 - r * cell
      holes[#holes + 1] = S.box({ cell - 0.16, cell - 0.16, 0.1 }, { x, y, -d + 0.02 }, 0.03)
      local k = (r * cols + q) % 4 + 1
      rolled[k][#rolled[k] + 1] = S.cylinder(0.4, d - 0.4, { x, y - 0.1, -d / 2 }, 0.1,
                                             { rotation = { 90, 0, 0 } })
      ends[#ends + 1] = S.torus(0.22, 0.05, { x, y - 0.1, -d + 0.18 },
                                { rotation = { 90, 0, 0 } })
    end
  end
  for k = 1, 4 do
    rolls[k] = S.part("Rolls" .. k, S.cloth(colours[k]), rolled[k])
  end
  return S.prop(t, "FlagLocker", 0, S.append({
    S.part("Carcass", S.wood(c.wood), {
      S.box({ w, h, d }, { 0, h / 2, -d / 2 }, 0.07, { sharp = { "back" } }),
      S.box({ w + 0.3, 0.24, d + 0.3 }, { 0, h + 0.1, -d / 2 - 0.1 }, 0.07),
      S.box({ w + 0.2, 0.4, d + 0.15 }, { 0, 0.2, -d / 2 - 0.05 }, 0.05),
    }),
    S.part("Holes", S.wood(c.woodDark), holes),
    S.part("Ends", S.cloth(c.rope), ends),
    S.part("Plate", S.metal(c.brass, 0.6), {
      S.box({ w - 0.5, 0.05, 0.08 }, { 0, h - 0.9 - rowsN * cell + 0.55, -d - 0.02 }, 0.02) }),
  }, rolls))
end

-- A watertight steel door in its frame: a leaf with rounded corners, rivets round its edge, a
-- small round window, two clamping dogs and a lever handle, on a raised sill. The bolt that
-- the flag locker works runs out of its far jamb. Parts: "Frame", "Sill", "Leaf" (origin on
-- its hinge line, turning about local y: "Plate", "Rivets", "Window", "Handle"), "Bolt".
function radio.steelDoor(t)
  t = t or {}
  local c = pal(t)
  local w, h = 5.2, 11.4
  local lw, lh = w - 1.0, h - 1.4
  local rivets = {}
  for i = 0, 9 do
    local y = 1.2 + i * (lh - 0.8) / 9
    rivets[#rivets + 1] = S.sphere(0.07, { 0.25, y, -0.2 })
    rivets[#rivets + 1] = S.sphere(0.07, { lw - 0.25, y, -0.2 })
  end
  for i = 0, 6 do
    local x = 0.25 + i * (lw - 0.5) / 6
    rivets[#rivets + 1] = S.sphere(0.07, { x, 0.95, -0.2 })
    rivets[#rivets + 1] = S.sphere(0.07, { x, lh + 0.45, -0.2 })
  end
  local leaf = S.node("Leaf", { position = { -lw / 2, 0, -0.3 }, children = {
    bakeless(S.part("Plate", S.paint(c.plateDark, 0.4), {
      S.extrude(S.rect(lw, lh, 0.5), 0.22, { lw / 2, 0.7 + lh / 2, -0.05 }, 0.06) })),
    bakeless(S.part("Rivets", S.metal(c.rivet, 0.5), rivets)),
    bakeless(S.part("Window", S.metal(c.brass, 0.75), {
      S.torus(0.6, 0.1, { lw / 2, 0.7 + lh * 0.72, -0.2 }, { rotation = { 90, 0, 0 } }) })),
    bakeless(S.part("Glass", { color = "#1C2A34", unlit = true }, {
      S.cylinder(0.56, 0.04, { lw / 2, 0.7 + lh * 0.72, -0.14 }, 0, { rotation = { 90, 0, 0 } })
    })),
    bakeless(S.part("Handle", S.metal(c.brass, 0.75), {
      S.cylinder(0.14, 0.3, { lw - 0.55, 0.7 + lh * 0.45, -0.3 }, 0.04,
                 { rotation = { 90, 0, 0 } }),
      S.box({ 0.16, 1.1, 0.12 }, { lw - 0.55, 0.7 + lh * 0.45 - 0.45, -0.46 }, 0.05),
      S.box({ 0.7, 0.16, 0.14 }, { lw - 0.35, 0.7 + lh * 0.2, -0.25 }, 0.05),
      S.box({ 0.7, 0.16, 0.14 }, { lw - 0.35, 0.7 + lh * 0.8, -0.25 }, 0.05),
    })),
  } })
  return S.prop(t, "Door", 0, {
    S.part("Frame", S.paint(c.plate, 0.35), {
      S.extrude(S.ring(S.rectPoints(w, h), S.rectPoints(lw - 0.1, lh - 0.05), 0.5), 0.3,
                { 0, h / 2, -0.15 }, 0.06),
    }),
    S.part("Doorway", { color = "#0E1214", unlit = true }, {
      S.box({ lw - 0.1, lh, 0.05 }, { 0, 0.7 + lh / 2, -0.02 }, 0) }),
    S.part("Sill", S.paint(c.plate, 0.35), { S.box({ w, 0.7, 0.5 }, { 0, 0.35, -0.25 }, 0.08) }),
    leaf,
    S.part("Bolt", S.metal(c.brass, 0.7), {
      S.box({ 0.5, 0.5, 0.3 }, { w / 2 + 0.1, 5.2, -0.2 }, 0.06) }),
  })
end

-- The aerial lead, coming down through the deckhead in a porcelain bush: the copper wire on
-- its stand-off insulators, down the wall to the set's aerial terminal. from and to (heights),
-- drop (along offset of its foot). Parts: "Bush", "Wire", "Insulators", "Bracket".
function radio.aerialLead(t)
  t = t or {}
  local c = pal(t)
  local top, foot, drop = t.from or 19, t.to or 9.6, t.drop or 2.2
  local insulators = {}
  for i, y in ipairs({ top - 3, top - 6.5 }) do
    insulators[i] = S.lathe({ { 0, 0 }, { 0.22, 0 }, { 0.3, 0.12 }, { 0.22, 0.22 }, { 0.3, 0.34 },
                              { 0.2, 0.5 }, { 0, 0.5 } }, { 0, y, -0.55 }, 0.02,
                            { rotation = { 90, 0, 0 } })
  end
  return S.prop(t, "Aerial", 0, {
    S.part("Bush", S.ceramic(c.ring), {
      S.lathe({ { 0, 0 }, { 0.5, 0 }, { 0.5, 0.2 }, { 0.32, 0.3 }, { 0.34, 0.5 }, { 0.26, 0.6 },
                { 0.28, 0.8 }, { 0, 0.8 } }, { 0, top - 0.9, -0.7 }, 0.02,
              { rotation = { 180, 0, 0 } }),
    }),
    S.part("Insulators", S.ceramic(c.ring), insulators),
    S.part("Bracket", S.metal(c.iron, 0.5), {
      S.box({ 0.1, 0.1, 0.5 }, { 0, top - 3, -0.25 }, 0.02),
      S.box({ 0.1, 0.1, 0.5 }, { 0, top - 6.5, -0.25 }, 0.02),
      S.box({ 1.6, 0.16, 1.5 }, { 0, top - 3.35, -0.8 }, 0.04),
    }),
    S.part("Wire", S.metal("#C0703A", 0.7), {
      S.tube({ { 0, top - 0.6, -0.7 }, { 0, top - 3, -0.7 }, { 0, top - 6.5, -0.7 },
               { drop * 0.5, foot + 0.8, -0.7 }, { drop, foot, -0.9 } }, 0.05, { smooth = true }),
    }),
  })
end

-- The radio-room clock: a round face with its two silent periods painted as red sectors (at
-- a quarter past and a quarter to each hour), a seconds ring, in a brass rim. radius (default
-- 1.3). Parts: "Rim", "Face", "Sectors", "Marks", "Hands".
function radio.radioClock(t)
  t = t or {}
  local c = pal(t)
  local r = t.radius or 1.3
  local sectors, marks = {}, {}
  for _, m in ipairs({ 15, 45 }) do
    local points = { { 0, 0 } }
    for i = 0, 6 do
      local a = math.rad(90 - (m + i * 0.5) * 6)
      points[#points + 1] = { 0.92 * r * math.cos(a), 0.92 * r * math.sin(a) }
    end
    sectors[#sectors + 1] = S.extrude(S.polygon(points), 0.02, { 0, 0, -0.14 }, 0)
  end
  for i = 0, 11 do
    local a = math.rad(90 - i * 30)
    marks[#marks + 1] = S.box({ 0.06, 0.22, 0.02 }, { 0.8 * r * math.cos(a),
                                                      0.8 * r * math.sin(a), -0.16 }, 0,
                              { rotation = { 0, 0, -i * 30 } })
  end
  return S.prop(t, "RadioClock", 0, {
    S.part("Rim", S.metal(c.brass, 0.75), {
      S.torus(r, 0.13, { 0, 0, -0.12 }, { rotation = { 90, 0, 0 } }),
      S.cylinder(r, 0.1, { 0, 0, -0.05 }, 0.03, { rotation = { 90, 0, 0 } }) }),
    S.part("Face", S.paint(c.dial, 0.4), {
      S.cylinder(r - 0.05, 0.04, { 0, 0, -0.12 }, 0, { rotation = { 90, 0, 0 } }) }),
    S.part("Sectors", S.paint(c.signal, 0.4), sectors),
    S.part("Marks", S.paint(c.ink, 0.4), marks),
    S.part("Hands", S.paint(c.ink, 0.5), {
      S.box({ 0.09, 0.6 * r, 0.02 }, { 0.18 * r, 0.22 * r, -0.18 }, 0.01,
            { rotation = { 0, 0, -40 } }),
      S.box({ 0.06, 0.85 * r, 0.02 }, { -0.05 * r, -0.38 * r, -0.19 }, 0.01,
            { rotation = { 0, 0, -10 } }),
      S.cylinder(0.08, 0.06, { 0, 0, -0.2 }, 0.02, { rotation = { 90, 0, 0 } }),
    }),
  })
end

-- Accumulators on a shelf with a fiddle rail: square glass jars with their lead plates and
-- terminals, wired in a row. count (default 4). Parts: "Shelf", "Jars", "Plates", "Terminals",
-- "Wires".
function radio.accumulators(t)
  t = t or {}
  local c = pal(t)
  local n = t.count or 4
  local w = n * 1.1 + 0.4
  local jars, plates, terms, wire = {}, {}, {}, {}
  for i = 1, n do
    local x = -w / 2 + 0.2 + (i - 0.5) * 1.1
    jars[#jars + 1] = S.box({ 0.9, 1.3, 0.9 }, { x, 0.85, -0.7 }, 0.05)
    for j = -1, 1 do
      plates[#plates + 1] = S.box({ 0.7, 1.0, 0.05 }, { x, 0.75, -0.7 + j * 0.22 }, 0.01)
    end
    terms[#terms + 1] = S.cylinder(0.07, 0.2, { x - 0.25, 1.6, -0.7 }, 0.02)
    terms[#terms + 1] = S.cylinder(0.07, 0.2, { x + 0.25, 1.6, -0.7 }, 0.02)
    wire[#wire + 1] = { x - 0.25, 1.72, -0.7 }
    wire[#wire + 1] = { x + 0.25, 1.72, -0.7 }
  end
  return S.prop(t, "Accumulators", 0, {
    S.part("Shelf", S.wood(c.wood), {
      S.box({ w, 0.2, 1.5 }, { 0, 0.1, -0.75 }, 0.05),
      S.tube({ { -w / 2, 0.8, -1.45 }, { w / 2, 0.8, -1.45 } }, 0.04),
      S.box({ 0.12, 0.7, 0.12 }, { -w / 2 + 0.06, 0.45, -1.45 }, 0.03),
      S.box({ 0.12, 0.7, 0.12 }, { w / 2 - 0.06, 0.45, -1.45 }, 0.03),
    }),
    S.part("Jars", { color = c.glassJar, blend = 1, smoothness = 0.9, castShadows = false },
           jars),
    S.part("Plates", S.metal("#5C6064", 0.4), plates),
    S.part("Acid", S.paint("#6E8C7A", 0.9), (function()
      local out = {}
      for i = 1, n do
        out[i] = S.box({ 0.84, 0.9, 0.84 }, { -w / 2 + 0.2 + (i - 0.5) * 1.1, 0.65, -0.7 }, 0.03)
      end
      return out
    end)()),
    S.part("Terminals", S.metal(c.brass, 0.7), terms),
    S.part("Wires", S.cloth(c.signal), { S.tube(wire, 0.03) }),
  })
end

-- A wire waste-paper basket with crumpled forms in it. Parts: "Basket", "Paper".
function radio.basket(t)
  t = t or {}
  local c = pal(t)
  local bars = {}
  for i = 0, 11 do
    local a = i / 12 * 2 * math.pi
    bars[#bars + 1] = S.tube({ { 0.55 * math.cos(a), 0.05, 0.55 * math.sin(a) },
                               { 0.72 * math.cos(a), 1.5, 0.72 * math.sin(a) } }, 0.025)
  end
  return S.prop(S.with(t, { position = t.position or { 0, 0, 0 } }), "Basket", 0, {
    S.part("Basket", S.metal(c.iron, 0.5), S.append({
      S.cylinder(0.56, 0.06, { 0, 0.03, 0 }, 0.02),
      S.torus(0.72, 0.04, { 0, 1.5, 0 }),
      S.torus(0.64, 0.03, { 0, 0.8, 0 }),
    }, bars)),
    S.part("Paper", S.paint(c.paper, 0.3), {
      S.sphere(0.32, { -0.2, 1.35, 0.1 }),
      S.sphere(0.26, { 0.25, 1.3, -0.15 }),
    }),
  })
end

-- The operator's log, lying open: on the left page the ruled columns of the watch, on the right
-- the tuning window drawn as the set shows it, three rows of five cells, three of them framed
-- and filled with the wave each row must show. `marks` lists { row, slot, wave }. Parts:
-- "Covers", "Pages", "Lines", "Grid", "Waves".
function radio.logBook(t)
  t = t or {}
  local c = pal(t)
  local top = 0.095
  local lines, grid, waves, frames = {}, {}, {}, {}
  for i = 0, 9 do
    lines[#lines + 1] = S.box({ 1.5, 0.01, 0.025 }, { -0.95, top, 0.85 - i * 0.19 }, 0)
    if i % 3 ~= 2 then
      lines[#lines + 1] = S.box({ 0.9 - (i % 4) * 0.15, 0.01, 0.03 },
                                { -1.2 + (i % 4) * 0.07, top + 0.004, 0.85 - i * 0.19 + 0.07 }, 0)
    end
  end
  local cell = 0.32
  local x0, z0 = 0.95 - 2 * cell, 0.3
  for r = 0, 3 do
    grid[#grid + 1] = S.box({ 5 * cell + 0.03, 0.01, 0.03 },
                            { 0.95, top, z0 + 1.5 * cell - r * cell }, 0)
  end
  for q = 0, 5 do
    grid[#grid + 1] = S.box({ 0.03, 0.01, 3 * cell + 0.03 }, { x0 - cell / 2 + q * cell, top, z0 },
                            0)
  end
  for _, m in ipairs(t.marks or {}) do
    local x, z = x0 + (m[2] - 1) * cell, z0 + cell - (m[1] - 1) * cell
    frames[#frames + 1] = S.extrude(S.ring(S.rectPoints(cell + 0.05, cell + 0.05),
                                           S.rectPoints(cell - 0.05, cell - 0.05)), 0.01,
                                    { x, top + 0.003, z }, 0, { rotation = { 90, 0, 0 } })
    for _, s in ipairs(radio.waves[m[3]](cell * 0.4)) do
      s.radius = 0.018
      for _, p in ipairs(s.points) do
        p[1], p[2], p[3] = p[1] + x, top + 0.01, z + p[2]
      end
      waves[#waves + 1] = s
    end
  end
  return S.prop(S.with(t, { position = t.position or { 0, 0, 0 } }), "LogBook", 0, {
    S.part("Covers", S.cloth(c.cloth), { S.box({ 4.0, 0.06, 2.3 }, { 0, 0.03, 0.15 }, 0.03) }),
    S.part("Pages", S.paint(c.paper, 0.3), {
      S.box({ 1.85, 0.06, 2.1 }, { -0.95, 0.06, 0.15 }, 0.02),
      S.box({ 1.85, 0.06, 2.1 }, { 0.95, 0.06, 0.15 }, 0.02),
    }),
    S.part("Lines", S.paint("#8FA4B8", 0.3), lines),
    S.part("Grid", S.paint(c.ink, 0.3), grid),
    S.part("Frames", S.paint(c.signal, 0.3), frames),
    S.part("Waves", S.paint("#3A3A44", 0.3), waves),
  })
end

-- The locker's bolt rod: a brass rod along the wall from the flag locker to the door's jamb, in
-- guides, at `height` between `from` and `to` (along). Parts: "Rod", "Guides".
function radio.boltRod(t)
  t = t or {}
  local c = pal(t)
  local from, to = t.from or 0, t.to or 2
  local len = to - from
  local guides = {}
  for i = 0, 2 do
    guides[#guides + 1] = S.box({ 0.3, 0.4, 0.4 }, { -len / 2 + 0.4 + i * (len - 0.8) / 2, 0,
                                                     -0.2 }, 0.05)
  end
  return S.prop(S.with(t, { along = (from + to) / 2 }), "BoltRod", 0, {
    bakeless(S.part("Rod", S.metal(c.brass, 0.75), {
      S.cylinder(0.09, len, { 0, 0, -0.3 }, 0.02, { rotation = { 0, 0, 90 } }) })),
    S.part("Guides", S.metal(c.iron, 0.5), guides),
  })
end

-- A cork board of the watch's papers: message forms pinned in a row, a weather chart with its
-- isobars, brass pins. size (default {5, 3.4}). Parts: "Frame", "Cork", "Forms", "Chart",
-- "Lines", "Isobars", "Pins".
function radio.noticeBoard(t)
  t = t or {}
  local c = pal(t)
  local w, h = S.size(t, { 5, 3.4, 0.2 })
  local forms, lines, pins = {}, {}, {}
  for i, f in ipairs({ { -1.6, 0.55, 6 }, { -0.5, 0.7, -4 }, { -1.3, -0.8, 3 } }) do
    forms[i] = S.box({ 0.95, 1.25, 0.02 }, { f[1], f[2], -0.14 }, 0.005,
                     { rotation = { 0, 0, f[3] } })
    for k = 0, 4 do
      lines[#lines + 1] = S.box({ 0.7, 0.025, 0.01 }, { f[1], f[2] + 0.4 - k * 0.2, -0.16 }, 0,
                                { rotation = { 0, 0, f[3] } })
    end
    pins[#pins + 1] = S.sphere(0.06, { f[1], f[2] + 0.55, -0.18 })
  end
  local isobars = {}
  for k = 1, 4 do
    local pts = {}
    for i = 0, 16 do
      local a = i / 16 * 2 * math.pi
      pts[#pts + 1] = { 1.1 + 0.25 * k * math.cos(a) * 1.3, 0.1 + 0.22 * k * math.sin(a), -0.16 }
    end
    isobars[#isobars + 1] = S.tube(pts, 0.012, { smooth = true })
  end
  pins[#pins + 1] = S.sphere(0.06, { 1.1, 1.2, -0.18 })
  return S.prop(t, "Notices", 0, {
    S.part("Frame", S.wood(c.wood), {
      S.extrude(S.ring(S.rectPoints(w, h), S.rectPoints(w - 0.3, h - 0.3), 0.04), 0.16,
                { 0, 0, -0.08 }, 0.03) }),
    S.part("Cork", S.paint("#A07A52", 0.15), { S.box({ w - 0.3, h - 0.3, 0.08 }, { 0, 0, -0.06 },
                                                     0.01) }),
    S.part("Forms", S.paint(c.paper, 0.3), forms),
    S.part("Chart", S.paint("#DCE2D6", 0.3), { S.box({ 2.3, 2.3, 0.02 }, { 1.1, 0.1, -0.14 },
                                                     0.005) }),
    S.part("Lines", S.paint("#6F7F95", 0.3), lines),
    S.part("Isobars", S.paint("#3E5C86", 0.3), isobars),
    S.part("Pins", S.paint(c.signal, 0.5), pins),
  })
end

-- A shelf on a wall: an oak board on two iron brackets with a brass fiddle rail along its front,
-- so that nothing slides off in a seaway. width (default 5), depth (default 1.4). What stands on
-- it goes in `children`, its origin on the board's top at the middle of the wall. Parts:
-- "Board", "Brackets", "Fiddle".
function radio.wallShelf(t)
  t = t or {}
  local c = pal(t)
  local w, d = t.width or 5, t.depth or 1.4
  local brackets, posts = {}, {}
  for _, x in ipairs({ -w / 2 + 0.5, w / 2 - 0.5 }) do
    brackets[#brackets + 1] = S.extrude(S.polygon({ { 0, 0 }, { 0, -1.0 }, { d - 0.2, 0 } }), 0.12,
                                        { x, -0.1, 0 }, 0.02, { rotation = { 0, 90, 0 } })
    posts[#posts + 1] = S.cylinder(0.03, 0.4, { x, 0.2, -d + 0.08 }, 0)
  end
  posts[#posts + 1] = S.tube({ { -w / 2 + 0.1, 0.38, -d + 0.08 },
                               { w / 2 - 0.1, 0.38, -d + 0.08 } }, 0.03)
  return S.prop(S.with(t, { children = nil }), "Shelf", 0, S.append({
    S.part("Board", S.wood(c.wood), { S.box({ w, 0.16, d }, { 0, -0.08, -d / 2 }, 0.05) }),
    S.part("Brackets", S.metal(c.iron, 0.5), brackets),
    S.part("Fiddle", S.metal(c.brass, 0.7), posts),
  }, t.children or {}))
end

-- Cable runs along a wall: `count` lead-covered cables (default 3) between `from` and `to`
-- (along) at `height`, in iron clips, each dropping to `drop` heights at its ends when given.
-- Part "Cables", "Clips".
function radio.cables(t)
  t = t or {}
  local c = pal(t)
  local from, to, n = t.from or -6, t.to or 6, t.count or 3
  local cables, clips = {}, {}
  local mid = (from + to) / 2
  for k = 1, n do
    local y = (k - 1) * 0.22
    local pts = { { from - mid, y, -0.12 }, { to - mid, y, -0.12 } }
    if t.drop then
      table.insert(pts, 1, { from - mid, y - t.drop, -0.12 })
      table.insert(pts, 2, { from - mid, y - 0.3, -0.12 })
    end
    cables[#cables + 1] = S.tube(pts, 0.07, { smooth = true })
  end
  local x = from
  while x <= to do
    clips[#clips + 1] = S.box({ 0.14, n * 0.22 + 0.1, 0.2 }, { x - mid, (n - 1) * 0.11, -0.16 },
                              0.03)
    x = x + 2.2
  end
  return S.prop(S.with(t, { along = mid }), "Cables", 0, {
    S.part("Cables", S.paint("#2E3234", 0.5), cables),
    S.part("Clips", S.metal(c.iron, 0.5), clips),
  })
end

-- The ship's switchboard for the set: a grey steel panel with a round voltmeter (its needle),
-- two knife switches and a row of fuses. Parts: "Panel", "Meter", "Needle", "Switches",
-- "Fuses".
function radio.switchboard(t)
  t = t or {}
  local c = pal(t)
  local fuses = {}
  for i = 0, 4 do
    fuses[#fuses + 1] = S.cylinder(0.12, 0.5, { -0.8 + i * 0.4, -0.9, -0.22 }, 0.03,
                                   { rotation = { 0, 0, 90 } })
  end
  return S.prop(t, "Switchboard", 0, {
    S.part("Panel", S.paint(c.panel, 0.45), { S.box({ 2.6, 3.2, 0.2 }, { 0, 0, -0.1 }, 0.08) }),
    S.part("Bolts", S.metal(c.rivet, 0.5), {
      S.sphere(0.06, { -1.1, 1.4, -0.2 }), S.sphere(0.06, { 1.1, 1.4, -0.2 }),
      S.sphere(0.06, { -1.1, -1.4, -0.2 }), S.sphere(0.06, { 1.1, -1.4, -0.2 }) }),
    S.part("Meter", S.metal(c.brass, 0.75), {
      S.torus(0.55, 0.06, { 0, 0.75, -0.25 }, { rotation = { 90, 0, 0 } }) }),
    S.part("MeterFace", S.paint(c.dial, 0.5), {
      S.cylinder(0.52, 0.04, { 0, 0.75, -0.24 }, 0, { rotation = { 90, 0, 0 } }) }),
    S.part("Needle", S.paint(c.ink, 0.5), {
      S.box({ 0.03, 0.45, 0.02 }, { 0.1, 0.92, -0.28 }, 0, { rotation = { 0, 0, -25 } }) }),
    S.part("Switches", S.metal(c.chrome, 0.8), {
      S.box({ 0.1, 0.7, 0.08 }, { -0.5, -0.15, -0.3 }, 0.02, { rotation = { 20, 0, 0 } }),
      S.box({ 0.1, 0.7, 0.08 }, { 0.5, -0.15, -0.3 }, 0.02, { rotation = { -20, 0, 0 } }),
      S.sphere(0.1, { -0.5, 0.18, -0.42 }), S.sphere(0.1, { 0.5, -0.48, -0.42 }) }),
    S.part("Fuses", S.ceramic(c.ring), fuses),
  })
end

-- A horn loudspeaker on a wall bracket, its bell turned down into the room. Parts: "Bracket",
-- "Horn", "Grille".
function radio.speaker(t)
  t = t or {}
  local c = pal(t)
  return S.prop(t, "Speaker", 0, {
    S.part("Bracket", S.metal(c.iron, 0.5), {
      S.box({ 0.6, 0.8, 0.12 }, { 0, 0, -0.06 }, 0.03),
      S.tube({ { 0, 0, -0.1 }, { 0, 0, -0.8 } }, 0.06) }),
    S.part("Horn", S.paint(c.bakelite, 0.55), {
      S.lathe({ { 0, 0 }, { 0.18, 0 }, { 0.22, 0.5 }, { 0.42, 1.0 }, { 0.8, 1.35 }, { 0.72, 1.4 },
                { 0.34, 1.1 }, { 0, 1.0 } }, { 0, -0.2, -0.9 }, 0.02,
              { rotation = { 160, 0, 0 } }) }),
    S.part("Grille", S.metal(c.brass, 0.7), {
      S.torus(0.78, 0.04, { 0, -1.47, -1.38 }, { rotation = { 70, 0, 0 } }) }),
  })
end

-- An oilskin coat and a sou'wester on a peg, the coat hanging in folds. color (default a
-- weathered yellow). Parts: "Peg", "Coat", "Hat".
function radio.oilskin(t)
  t = t or {}
  local c = pal(t)
  local yellow = t.color or "#C9A23A"
  return S.prop(t, "Oilskin", 0, {
    S.part("Peg", S.wood(c.frame), { S.cylinder(0.1, 0.6, { 0, 0, -0.3 }, 0.03,
                                                { rotation = { 90, 0, 0 } }) }),
    S.part("Coat", S.paint(yellow, 0.7), {
      S.lathe({ { 0, 0 }, { 0.9, 0 }, { 0.85, 1.2 }, { 0.7, 2.6 }, { 0.55, 3.3 }, { 0.2, 3.5 },
                { 0, 3.5 } }, { 0, -3.6, -0.5 }, 0.05, { scale = { 1, 1, 0.5 } }),
      S.capsule(0.22, 2.2, { -0.7, -1.6, -0.55 }, { rotation = { 0, 0, 8 } }),
      S.capsule(0.22, 2.2, { 0.7, -1.6, -0.55 }, { rotation = { 0, 0, -8 } }),
    }),
    S.part("Hat", S.paint(S.mix(yellow, "#000000", 0.12), 0.7), {
      S.lathe({ { 0, 0 }, { 0.75, 0 }, { 0.7, 0.08 }, { 0.4, 0.15 }, { 0.36, 0.5 }, { 0, 0.58 } },
              { 0, 0.15, -0.75 }, 0.03, { rotation = { -70, 0, 0 } }) }),
  })
end

-- A red fire bucket on a wall hook, sand in it. Parts: "Hook", "Bucket", "Sand".
function radio.fireBucket(t)
  t = t or {}
  local c = pal(t)
  return S.prop(t, "FireBucket", 0, {
    S.part("Hook", S.metal(c.iron, 0.5), {
      S.box({ 0.2, 0.5, 0.12 }, { 0, 0.2, -0.06 }, 0.03),
      S.tube({ { 0, 0.3, -0.1 }, { 0, 0.3, -0.5 }, { 0, 0.5, -0.6 } }, 0.04) }),
    S.part("Bucket", S.paint(c.signal, 0.5), {
      S.lathe({ { 0, 0 }, { 0.45, 0 }, { 0.62, 1.1 }, { 0.56, 1.1 }, { 0.4, 0.1 }, { 0, 0.1 } },
              { 0, -1.3, -0.75 }, 0.02),
      S.torus(0.6, 0.025, { 0, -0.22, -0.75 }, { scale = { 1, 1, 1 } }) }),
    S.part("Sand", S.paint("#B8A070", 0.1), { S.cylinder(0.55, 0.05, { 0, -0.35, -0.75 }, 0) }),
  })
end

return radio
