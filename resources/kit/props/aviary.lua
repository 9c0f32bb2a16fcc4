-- The aviary's props, at the tower's foot: the carved cuckoo clock (its dial, its lamp, the hook
-- its pendulum hangs from and the gable door its cuckoo sits in), songbirds of five shapes and
-- their flat pictures, brass cages hung on brackets and one standing on the floor, the perch
-- board with its five numbered perches, the seed hopper and its crank, the potting bench, seed
-- sacks, the cabinet the four hour dials are set in, a birdhouse, a nest, the bird bath, and the
-- items: the pendulum, the cuckoo and the stair key.
--
--   local aviary = require "kit.props.aviary"
--   aviary.cuckooClock { wall = "left", along = 2, height = 7, watch = { "A", "B" } }
--   aviary.bird { kind = "wren", position = { 0, 5, 0 } }
--   aviary.cage { wall = "right", along = -6, height = 9 }
--   aviary.perches { wall = "left", along = -6, height = 9 }
--
-- The five birds differ by shape as well as colour (a round finch, a crested one, a long tail, a
-- wren's cocked tail, a long bill), so that a bird on a perch is found on its button in grey.
-- Every prop takes `palette` (default aviary.palette) and stands as the kit's props do
-- (kit/shape.lua): on a wall with wall, along, height and offset, or freely with position and
-- turn.
local S = require "kit.shape"
local tower = require "kit.props.tower"
local rows = require "kit.puzzles_rows"
local events = require "kit.events"

local aviary = {}

-- Dusk rose limewash over the tower's stone, leaf-green woodwork, cage brass and cream.
aviary.palette = S.with(tower.palette, {
  plaster = "#D6A898", timber = "#566F47", timberDark = "#405636",
  rose = "#C98A7A", roseDark = "#A46A5C", leaf = "#5E7A4E", leafDark = "#445C38",
  leafLight = "#86A26C", cream = "#EFE4CC", paper = "#F2E8D2", ink = "#2A241C",
  brass = "#CFA45A", brassDark = "#8C6A34", wood = "#7A5238", woodDark = "#553624",
  walnut = "#5C3B26", carve = "#43291A", dial = "#F1E6CC",
  seed = "#C9A46A", seedDark = "#9A7440", sack = "#BCA47A", sackDark = "#96805A",
  terracotta = "#B8663E", terracottaDark = "#8E4A2C", soil = "#4A3626",
  water = "#6E98A8", stoneLight = "#BDB3A2",
  lanternGlow = { 0.36, 0.2, 0.1 },
})

local function pal(t)
  return t.palette or aviary.palette
end

-- The point `p` of a prop hung on a wall as S.place hangs it (wall, along, height, offset), in
-- the coordinates of the half it stands in: where a bird leaves its cage or lands on a perch.
function aviary.onWall(t, p)
  local out = S.wallFace - (t.offset or S.dressingDepth)
  local along, height = t.along or 0, t.height or 0
  if t.wall == "left" then return { out + p[3], height + p[2], -(along + p[1]) } end
  return { -(along + p[1]), height + p[2], -out - p[3] }
end

-- ---- birds ------------------------------------------------------------------------------------

-- The five songbirds: colour, breast, wing, and what their shape has of its own.
aviary.birds = {
  finch = { color = "#B24A3E", breast = "#E6B49A", wing = "#7E3028", round = true },
  crest = { color = "#3D6896", breast = "#D6DEE6", wing = "#284A70", crest = true },
  longtail = { color = "#4F8248", breast = "#D4DEA2", wing = "#35602F", tail = 1.15 },
  wren = { color = "#8A6040", breast = "#D8BE98", wing = "#62422A", cocked = true },
  longbill = { color = "#D8AE3A", breast = "#F2E0A0", wing = "#A07C22", bill = 0.26 },
  cuckoo = { color = "#8A5A36", breast = "#C89A6A", wing = "#5C3A22", carved = true },
}

local beakColor, eyeColor = "#D89A3A", "#1E1A16"

-- A bird standing on y = 0 (its toes), facing -z: kind (aviary.birds' keys), size (scale).
-- Parts: "Body", "Breast", "Wings", "Beak", "Eyes", "Legs".
function aviary.bird(t)
  local b = aviary.birds[t.kind or "finch"]
  local k = t.size or 1
  local function v(x, y, z) return { x * k, y * k, z * k } end
  local bodyR = b.round and { 0.3, 0.29, 0.38 } or { 0.24, 0.24, 0.38 }
  local body = {
    S.ellipsoid({ bodyR[1] * k, bodyR[2] * k, bodyR[3] * k }, v(0, 0.42, 0)),
    S.sphere(0.18 * k, v(0, 0.7, -0.24)),
  }
  local tailLength = b.tail or 0.5
  local rise = b.cocked and 0.55 or 0.08
  for _, dx in ipairs({ -0.05, 0.05 }) do
    body[#body + 1] = S.tube({ v(dx * 0.5, 0.42, 0.28),
                               v(dx * 2, 0.42 + rise, 0.28 + tailLength) }, 0.06 * k)
  end
  if b.crest then
    for i, a in ipairs({ -0.06, 0, 0.06 }) do
      body[#body + 1] = S.tube({ v(a * 0.5, 0.84, -0.26), v(a, 1.02 + 0.03 * i, -0.12) },
                               0.03 * k)
    end
  end
  local bill = b.bill or 0.1
  local children = {
    S.part("Body", S.paint(b.color, b.carved and 0.35 or 0.25), body),
    S.part("Breast", S.paint(b.breast, 0.25), {
      S.ellipsoid({ 0.19 * k, 0.2 * k, 0.22 * k }, v(0, 0.38, -0.17)) }),
    S.part("Wings", S.paint(b.wing, 0.3), {
      S.ellipsoid({ 0.07 * k, 0.17 * k, 0.3 * k }, v(-0.21, 0.47, 0.06),
                  { rotation = { -12, 0, 8 } }),
      S.ellipsoid({ 0.07 * k, 0.17 * k, 0.3 * k }, v(0.21, 0.47, 0.06),
                  { rotation = { -12, 0, -8 } }),
    }),
    S.part("Beak", S.paint(beakColor, 0.4), {
      S.ellipsoid({ 0.04 * k, 0.035 * k, bill * k }, v(0, 0.68, -0.38 - bill * 0.85)) }),
    S.part("Eyes", S.paint(eyeColor, 0.8), {
      S.sphere(0.035 * k, v(-0.11, 0.75, -0.36)), S.sphere(0.035 * k, v(0.11, 0.75, -0.36)) }),
    S.part("Legs", S.paint("#4A3A2C", 0.3), {
      S.cylinder(0.022 * k, 0.22 * k, v(-0.08, 0.11, 0)),
      S.cylinder(0.022 * k, 0.22 * k, v(0.08, 0.11, 0)),
    }),
  }
  return S.prop(t, "Bird", 0, children)
end

-- A bird drawn flat in the xy plane, facing the viewer at -z and looking left: the picture on a
-- button. size (its length, default 0.4), kind, z (the depth it stands at).
function aviary.birdPicture(t)
  local b = aviary.birds[t.kind or "finch"]
  local k = (t.size or 0.4) / 0.5
  local z = t.z or 0
  local function v(x, y) return { x * k, y * k, z } end
  local flat = 0.012
  local bodyR = b.round and { 0.15, 0.1 } or { 0.14, 0.08 }
  local tail = (b.tail or 0.5) * 0.28
  local rise = b.cocked and 0.16 or 0.0
  local shapes = {
    S.ellipsoid({ bodyR[1] * k, bodyR[2] * k, flat }, v(0, 0)),
    S.ellipsoid({ 0.065 * k, 0.065 * k, flat }, v(-0.12, 0.07)),
    S.tube({ v(0.1, 0.01), v(0.12 + tail, 0.02 + rise) }, 0.028 * k),
  }
  if b.crest then
    shapes[#shapes + 1] = S.tube({ v(-0.13, 0.12), v(-0.08, 0.2) }, 0.018 * k)
    shapes[#shapes + 1] = S.tube({ v(-0.11, 0.12), v(-0.04, 0.18) }, 0.018 * k)
  end
  local bill = (b.bill or 0.1) * 0.5
  return S.node(t.name or "Picture", { position = t.position, children = {
    S.part("Bird", S.paint(b.color, 0.3), shapes),
    S.part("Beak", S.paint(beakColor, 0.4), {
      S.ellipsoid({ bill * k, 0.02 * k, flat }, { (-0.18 - bill) * k, 0.065 * k, z - 0.004 }) }),
    S.part("Wing", S.paint(b.wing, 0.3), {
      S.ellipsoid({ 0.08 * k, 0.045 * k, flat }, { 0.02 * k, 0.02 * k, z - 0.006 },
                  { rotation = { 0, 0, -12 } }) }),
    S.part("Eye", S.paint(eyeColor, 0.8), { S.sphere(0.018 * k, { -0.135 * k, 0.085 * k,
                                                                  z - 0.014 }) }),
    S.part("Legs", S.paint("#4A3A2C", 0.3), {
      S.tube({ v(-0.02, -0.08), v(-0.03, -0.15) }, 0.01 * k),
      S.tube({ v(0.03, -0.08), v(0.03, -0.15) }, 0.01 * k),
    }),
  } })
end

-- ---- cages ------------------------------------------------------------------------------------

-- A round brass cage with a domed top, a seed cup and a perch, its door toward the room.
-- radius (default 0.72), tall (of its bars, default 1.7); hung (default true) from an iron
-- bracket on the wall, else standing on its own foot. The cage stands `aviary.cageOut` (plus
-- radius) out from the wall. Parts: "Tray", "Bars", "Perch", "Cup", "Bracket", and "Door" (its
-- origin on the hinge: turning it about its local y by +100 swings it open).
aviary.cageOut = 0.3

function aviary.cageCentre(t)
  return (t.radius or 0.72) + aviary.cageOut
end

function aviary.cage(t)
  local c = pal(t)
  local r, h = t.radius or 0.72, t.tall or 1.7
  local d = r + aviary.cageOut
  local brass = S.metal(c.brass, 0.65)
  local bars, door = {}, {}
  local doorHalf = 0.22 * (0.72 / r) -- the door's half-angle, in turns of the circle
  local dw = 2 * r * math.sin(doorHalf * math.pi)
  local doorTop = h * 0.62
  local n = math.floor(r * 22)
  for i = 0, n - 1 do
    local a = i / n
    local x, z = S.clockPoint(r, a)
    local inDoor = math.abs(((a + 0.5) % 1) - 0.5) < doorHalf
    if inDoor then
      bars[#bars + 1] = S.cylinder(0.02, h - doorTop, { x, (h + doorTop) / 2, -d - z }, 0)
    else
      bars[#bars + 1] = S.cylinder(0.02, h, { x, h / 2, -d - z }, 0)
    end
  end
  for _, y in ipairs({ 0.18, h * 0.5, h }) do
    bars[#bars + 1] = S.torus(r, 0.03, { 0, y, -d })
  end
  -- The dome: half hoops over the top, and the ring it hangs by.
  for i = 0, 3 do
    local pts = {}
    for j = 0, 12 do
      local a = math.pi * j / 12
      local x, y = math.cos(a) * r, math.sin(a) * r * 0.7
      local turn = i * math.pi / 4
      pts[#pts + 1] = { x * math.cos(turn), h + y, -d + x * math.sin(turn) }
    end
    bars[#bars + 1] = S.tube(pts, 0.022)
  end
  bars[#bars + 1] = S.torus(0.14, 0.035, { 0, h + r * 0.7 + 0.14, -d }, { rotation = { 90, 0, 0 } })
  -- The door: a little frame of bars, hinged on its left edge as the room sees it.
  local dh = doorTop - 0.2
  for j = 0, 3 do
    door[#door + 1] = S.cylinder(0.02, dh, { dw * j / 3, 0.2 + dh / 2, 0 }, 0)
  end
  door[#door + 1] = S.box({ dw, 0.05, 0.04 }, { dw / 2, doorTop, 0 }, 0.01)
  door[#door + 1] = S.box({ dw, 0.05, 0.04 }, { dw / 2, 0.22, 0 }, 0.01)
  door[#door + 1] = S.torus(0.05, 0.015, { dw - 0.05, doorTop * 0.55, -0.03 },
                            { rotation = { 90, 0, 0 } })
  local hingeZ = -d - r * math.cos(doorHalf * 2 * math.pi) - 0.02
  local children = {
    S.part("Tray", S.metal(c.brassDark, 0.55), {
      S.cylinder(r + 0.08, 0.16, { 0, 0.08, -d }, 0.04),
      S.torus(r + 0.08, 0.04, { 0, 0.16, -d }),
    }),
    S.part("Bars", brass, bars),
    S.part("Perch", S.wood(c.wood), {
      S.cylinder(0.04, r * 1.9, { 0, h * 0.36, -d }, 0.01, { rotation = { 0, 0, 90 } }) }),
    S.part("Cup", S.ceramic(c.cream), {
      S.lathe({ { 0, 0 }, { 0.16, 0 }, { 0.19, 0.16 }, { 0.15, 0.16 }, { 0.12, 0.04 },
                { 0, 0.04 } },
              { r * 0.5, h * 0.2, -d + r * 0.55 }) }),
    S.node("Door", { position = { -dw / 2, 0, hingeZ },
                     children = { S.part("Bars", brass, door) } }),
  }
  if t.hung ~= false then
    local iron = S.metal(c.iron, 0.45)
    local top = h + r * 0.7 + 0.3
    children[#children + 1] = S.part("Bracket", iron, {
      S.box({ 0.3, 0.8, 0.1 }, { 0, top + 0.5, -0.05 }, 0.03),
      S.tube({ { 0, top + 0.8, -0.1 }, { 0, top + 0.9, -d * 0.6 }, { 0, top + 0.75, -d } }, 0.05),
      S.tube({ { 0, top + 0.2, -0.1 }, { 0, top + 0.75, -d * 0.75 } }, 0.035),
      S.tube({ { 0, top + 0.75, -d }, { 0, top - 0.12, -d } }, 0.025),
    })
  else
    children[#children + 1] = S.part("Foot", S.metal(c.brassDark, 0.55), {
      S.lathe({ { 0, 0 }, { 0.6, 0 }, { 0.5, 0.1 }, { 0.12, 0.3 }, { 0.1, 0.9 }, { 0, 0.9 } },
              { 0, -0.9, -d }, 0.02),
    })
  end
  return S.prop(t, "Cage", 0, children)
end

-- ---- the perch board -------------------------------------------------------------------------

-- Where perch k (1..5) is, in the board's frame: a bird landing there stands on this point.
aviary.perchPitch = 1.05

function aviary.perchAt(k)
  return { (k - 3) * aviary.perchPitch, 0.12, -0.95 }
end

-- Pips in a row centred on (x, y) at depth z, `n` of them.
local function pips(n, x, y, z, r)
  local out = {}
  for i = 1, n do
    out[#out + 1] = S.cylinder(r, 0.04, { x + (i - (n + 1) / 2) * r * 2.6, y, z }, 0.01,
                               { rotation = { 90, 0, 0 } })
  end
  return out
end

-- A painted board with a branch along it and five pegs standing out of the branch, each over a
-- brass plaque of one to five pips: where the birds land, counted from the left. Parts:
-- "Board", "Border", "Branch", "Plaques", "Pips".
function aviary.perches(t)
  local c = pal(t)
  local w, h = 5.9, 2.8
  local branch, plaques, pipList = {}, {}, {}
  branch[1] = S.tube({ { -w / 2 + 0.3, -0.15, -0.35 }, { -1.2, -0.05, -0.45 }, { 0.4, -0.1, -0.42 },
                       { w / 2 - 0.3, 0.0, -0.36 } }, 0.12, { smooth = true })
  for k = 1, 5 do
    local p = aviary.perchAt(k)
    branch[#branch + 1] = S.tube({ { p[1], p[2] - 0.18, -0.4 }, { p[1], p[2] - 0.08, p[3] - 0.1 } },
                                 0.06)
    plaques[#plaques + 1] = S.box({ 0.74, 0.42, 0.06 }, { p[1], -0.85, -0.2 }, 0.03)
    S.append(pipList, pips(k, p[1], -0.85, -0.245, 0.055))
  end
  branch[#branch + 1] = S.tube({ { -1.8, -0.08, -0.44 }, { -2.2, 0.5, -0.5 },
                                 { -2.5, 0.8, -0.46 } },
                               0.05, { smooth = true })
  local leaves = {}
  for i, q in ipairs({ { -2.5, 0.85 }, { -2.15, 0.62 }, { 2.55, 0.35 }, { 2.3, 0.6 } }) do
    leaves[i] = S.ellipsoid({ 0.22, 0.1, 0.05 }, { q[1], q[2], -0.46 },
                            { rotation = { 0, 0, 30 * (i % 2 == 0 and 1 or -1) } })
  end
  return S.prop(t, "Perches", 0, {
    S.part("Board", S.paint(c.leaf, 0.3), { S.box({ w, h, 0.16 }, { 0, -0.2, -0.08 }, 0.07) }),
    S.part("Border", S.paint(c.cream, 0.35), {
      S.extrude(S.ring(S.rectPoints(w - 0.12, h - 0.12), S.rectPoints(w - 0.42, h - 0.42), 0.05),
                0.05, { 0, -0.2, -0.18 }, 0.02) }),
    S.part("Branch", S.wood(c.woodDark), branch),
    S.part("Leaves", S.paint(c.leafLight, 0.3), leaves),
    S.part("Plaques", S.metal(c.brass, 0.6), plaques),
    S.part("Pips", S.paint(c.ink, 0.4), pipList),
  })
end

-- ---- the cuckoo clock -------------------------------------------------------------------------

aviary.clock_ = { width = 3.3, case = 3.5, depth = 1.1, dialY = 2.0, dial = 1.12, peak = 5.3,
                  doorY = 4.15, lampY = 0.5 }

-- The clock's hand: it turns about its own -x, which points into the wall, so that it goes
-- clockwise as one faces it; its lamp is the clock's "Lamp".
local function clockHand(t, c, k)
  assert(type(t.watch) == "table" and #t.watch == 2, "the cuckoo clock watches two objects")
  local r = k.dial
  return events.ownedByParent({
    name = "Hand", position = { 0, k.dialY, -k.depth - 0.16 }, rotation = { 0, -90, 0 },
    components = {
      { type = "ClockPuzzle", sp_led = events.own("Lamp", "Transform"),
        acttive_obj1 = events.ref(t.watch[1]), acttive_obj2 = events.ref(t.watch[2]),
        rotationSpeed = t.speed or 30 },
      rows.movingMesh(S.metal(c.carve, 0.5), {
        S.box({ 0.04, r * 0.78, 0.1 }, { 0, r * 0.36, 0 }, 0.015),
        S.ellipsoid({ 0.03, 0.16, 0.16 }, { 0, r * 0.62, 0 }),
        S.box({ 0.04, r * 0.22, 0.08 }, { 0, -r * 0.1, 0 }, 0.015),
        S.cylinder(0.1, 0.06, nil, 0.015, { rotation = { 0, 0, 90 } }),
      }),
    },
  })
end

-- Carved leaves: pointed ellipsoids along a list of { x, y, angle } at depth z.
local function carvedLeaves(list, z, size)
  local out = {}
  for _, q in ipairs(list) do
    out[#out + 1] = S.ellipsoid({ size, size * 0.42, 0.08 }, { q[1], q[2], z },
                                { rotation = { 0, 0, q[3] } })
  end
  return out
end

-- The carved house of the clock with its gable roof, its dial of twelve hours and its lamp,
-- the hand that turns while both `watch` objects are shown (ClockPuzzle), two pine-cone weights,
-- the pendulum ("Pendulum", hidden: shown, it swings) and the cuckoo in the gable door
-- ("Cuckoo", hidden; the door "GableDoor" turns open about its local y by -110). speed: the
-- hand's degrees a second. Parts also "Case", "Roof", "Carving", "Dial", "Numerals", "Ticks",
-- "Lamp", "LampRing", "Hand", "Weights".
function aviary.cuckooClock(t)
  local c = pal(t)
  local k = aviary.clock_
  local w, H, D = k.width, k.case, k.depth
  local front = -D
  local marks, numerals = {}, {}
  for h = 0, 11 do
    local x, y = S.clockPoint(k.dial - 0.1, h / 12)
    local long = h % 3 == 0
    marks[#marks + 1] = S.box({ long and 0.08 or 0.05, long and 0.2 or 0.12, 0.03 },
                              { x, k.dialY + y, front - 0.1 }, 0.01,
                              { rotation = { 0, 0, -h * 30 } })
    local nx, ny = S.clockPoint(k.dial - 0.36, h / 12)
    S.append(numerals, S.digits(tostring(h == 0 and 12 or h), 0.24,
                                { nx, k.dialY + ny, front - 0.1 }, 0.022))
  end
  local roof = {}
  local slope = math.atan(k.peak - H, w / 2 + 0.4)
  local len = math.sqrt((w / 2 + 0.45) ^ 2 + (k.peak - H) ^ 2) + 0.25
  for _, s in ipairs({ -1, 1 }) do
    roof[#roof + 1] = S.box({ len, 0.16, D + 0.7 }, { s * (w / 4 + 0.12), (H + k.peak) / 2 + 0.12,
                                                      -D / 2 - 0.2 }, 0.05,
                            { rotation = { 0, 0, -s * math.deg(slope) } })
  end
  local gable = S.polygon({ { -w / 2, 0 }, { w / 2, 0 }, { 0, k.peak - H } }, 0.02)
  local leavesList = {}
  for i = 0, 5 do
    local f = i / 5
    leavesList[#leavesList + 1] = { -w / 2 - 0.2 + f * (w / 2 + 0.2), H + 0.35 + f * (k.peak - H),
                                    -math.deg(slope) + 20 }
    leavesList[#leavesList + 1] = { w / 2 + 0.2 - f * (w / 2 + 0.2), H + 0.35 + f * (k.peak - H),
                                    math.deg(slope) - 20 }
  end
  for _, y in ipairs({ 0.5, 1.3, 2.1, 2.9 }) do
    leavesList[#leavesList + 1] = { -w / 2 - 0.05, y, 70 }
    leavesList[#leavesList + 1] = { w / 2 + 0.05, y, -70 }
  end
  local weights, chains = {}, {}
  for _, q in ipairs({ { -0.85, -1.5 }, { 0.85, -1.1 } }) do
    chains[#chains + 1] = S.tube({ { q[1], 0, -D * 0.5 }, { q[1], q[2] + 0.7, -D * 0.5 } }, 0.02)
    for j = 0, 4 do
      weights[#weights + 1] = S.ellipsoid({ 0.2 - j * 0.025, 0.16, 0.2 - j * 0.025 },
                                          { q[1], q[2] + j * 0.17, -D * 0.5 })
    end
  end
  local hand = clockHand(t, c, k)
  local children = {
    S.part("Case", S.wood(c.walnut), {
      S.box({ w, H, D }, { 0, H / 2, -D / 2 }, 0.08),
      S.extrude(gable, D - 0.1, { 0, H, -D / 2 }, 0.04),
      S.box({ w + 0.3, 0.2, D + 0.2 }, { 0, 0.1, -D / 2 - 0.05 }, 0.06),
      S.box({ w + 0.2, 0.16, D + 0.15 }, { 0, H, -D / 2 - 0.05 }, 0.05),
    }),
    S.part("Roof", S.wood(c.woodDark), roof),
    S.part("Carving", S.wood(c.carve), S.append(carvedLeaves(leavesList, front - 0.08, 0.3), {
      S.sphere(0.14, { 0, k.peak + 0.2, -D / 2 }),
    })),
    S.part("Dial", S.paint(c.dial, 0.45), {
      S.cylinder(k.dial, 0.06, { 0, k.dialY, front - 0.03 }, 0.02, { rotation = { 90, 0, 0 } }) }),
    S.part("Bezel", S.metal(c.brass, 0.7), {
      S.torus(k.dial + 0.02, 0.06, { 0, k.dialY, front - 0.06 }, { rotation = { 90, 0, 0 } }),
      S.torus(0.28, 0.045, { 0, k.lampY, front - 0.03 }, { rotation = { 90, 0, 0 } }),
      S.torus(0.36, 0.04, { 0, k.doorY, front - 0.02 }, { rotation = { 90, 0, 0 } }),
    }),
    S.part("Ticks", S.paint(c.ink, 0.4), marks),
    S.part("Numerals", S.paint(c.ink, 0.4), numerals),
    S.part("Doorway", S.paint("#1A120C", 0.2), {
      S.cylinder(0.33, 0.04, { 0, k.doorY, front + 0.01 }, 0, { rotation = { 90, 0, 0 } }) }),
    -- The gable door, hinged on its right as the room sees it.
    S.node("GableDoor", { position = { 0.33, k.doorY, front - 0.04 }, children = {
      S.part("Leaf", S.wood(c.wood), {
        S.cylinder(0.32, 0.05, { -0.33, 0, 0 }, 0.02, { rotation = { 90, 0, 0 } }),
        S.sphere(0.045, { -0.55, 0, -0.04 }),
      }) } }),
    { name = "Lamp", position = { 0, k.lampY, front - 0.05 },
      components = { rows.movingMesh(S.glow("#1E2A22", { 0, 0, 0, 1 }), { S.sphere(0.2) }) } },
    S.part("Chains", S.metal(c.brassDark, 0.6), S.append(chains, {
      -- The hook the pendulum hangs from, under the middle of the case.
      S.tube({ { 0, 0.02, -D * 0.62 }, { 0, -0.22, -D * 0.62 }, { 0.1, -0.3, -D * 0.62 },
               { 0.16, -0.2, -D * 0.62 } }, 0.035, { smooth = true }),
    })),
    S.part("Weights", S.metal(c.iron, 0.5), weights),
    hand,
    S.node("Pendulum", { position = { 0, 0.05, -D * 0.62 }, active = false,
                         components = { { type = "Animation", playAutomatically = true,
                                          clips = { "Animations/aviary_pendulum" } } },
                         children = { aviary.pendulumModel { name = "Rod", palette = c,
                                                             position = { 0, 0, 0 } } } }),
    S.node("Cuckoo", { position = { 0, k.doorY - 0.3, front - 0.15 }, active = false, children = {
      aviary.bird { kind = "cuckoo", size = 0.62, position = { 0, 0, 0 } } } }),
  }
  return S.prop(t, "CuckooClock", 0, children)
end

-- The pendulum: a carved rod with a brass leaf for its bob, hanging down from its origin.
function aviary.pendulumModel(t)
  local c = pal(t)
  return S.node(t.name or "Pendulum", { position = t.position, rotation = t.rotation,
                                         children = {
    S.part("RodWood", S.wood(c.walnut), {
      S.box({ 0.09, 2.0, 0.05 }, { 0, -1.05, 0 }, 0.02),
      S.cylinder(0.07, 0.1, { 0, -0.02, 0 }, 0.02, { rotation = { 90, 0, 0 } }),
    }),
    S.part("Bob", S.metal(c.brass, 0.75), {
      S.extrude(S.polygon({ { 0, 0.55 }, { 0.36, 0.28 }, { 0.42, -0.05 }, { 0.22, -0.4 },
                            { 0, -0.55 }, { -0.22, -0.4 }, { -0.42, -0.05 }, { -0.36, 0.28 } },
                          0.12), 0.08, { 0, -2.45, 0 }, 0.03),
    }),
    S.part("Vein", S.metal(c.brassDark, 0.6), {
      S.box({ 0.04, 0.9, 0.03 }, { 0, -2.45, -0.05 }, 0.01),
      S.box({ 0.03, 0.36, 0.03 }, { -0.15, -2.35, -0.05 }, 0.01, { rotation = { 0, 0, 50 } }),
      S.box({ 0.03, 0.36, 0.03 }, { 0.15, -2.35, -0.05 }, 0.01, { rotation = { 0, 0, -50 } }),
    }),
  } })
end

-- ---- the front's furniture --------------------------------------------------------------------

-- A wooden seed hopper on the wall: a box with a sloping lid, a glass front on its seed, the
-- crank on its right side and a brass trough under its chute. Parts: "Box", "Lid", "Glass",
-- "Seed", "Trough", "Spill" (hidden: the seed run out into the trough), "Crank" (turns about its
-- local x).
aviary.hopper_ = { width = 2.8, tall = 3.2, depth = 1.5 }

function aviary.hopper(t)
  local c = pal(t)
  local k = aviary.hopper_
  local w, h, d = k.width, k.tall, k.depth
  local seedHeap = {}
  local rand = S.random(t.seed or 28)
  for _ = 1, 14 do
    seedHeap[#seedHeap + 1] = S.ellipsoid({ 0.35 + rand() * 0.2, 0.2, 0.3 },
                                          { (rand() - 0.5) * (w - 0.8), 0.95 + rand() * 0.5,
                                            -d / 2 })
  end
  return S.prop(t, "Hopper", 0, {
    S.part("Box", S.wood(c.wood), {
      S.box({ 0.14, h, d }, { -w / 2 + 0.07, h / 2, -d / 2 }, 0.04),
      S.box({ 0.14, h, d }, { w / 2 - 0.07, h / 2, -d / 2 }, 0.04),
      S.box({ w, 0.16, d }, { 0, 0.62, -d / 2 }, 0.04),
      S.box({ w, h, 0.1 }, { 0, h / 2, -0.05 }, 0.03),
      S.box({ w, 0.5, 0.12 }, { 0, 0.86, -d + 0.06 }, 0.03),
      S.box({ w, 0.25, 0.12 }, { 0, h - 0.12, -d + 0.06 }, 0.03),
      S.box({ 0.5, 0.5, 0.5 }, { 0, 0.4, -d + 0.1 }, 0.06),
    }),
    S.part("Lid", S.wood(c.leaf), {
      S.box({ w + 0.2, 0.12, d + 0.3 }, { 0, h + 0.12, -d / 2 - 0.05 }, 0.04,
            { rotation = { -10, 0, 0 } }) }),
    S.part("Seed", S.paint(c.seed, 0.2), seedHeap),
    S.part("Glass", { color = { 0.85, 0.92, 0.95, 0.14 }, blend = 1, smoothness = 0.95,
                      castShadows = false }, {
      S.box({ w - 0.3, h - 1.35, 0.03 }, { 0, 0.9 + (h - 1.35) / 2 + 0.1, -d + 0.1 }, 0) }),
    S.part("Trough", S.metal(c.brass, 0.6), {
      S.lathe({ { 0, 0 }, { 0.5, 0 }, { 0.62, 0.3 }, { 0.56, 0.3 }, { 0.45, 0.06 }, { 0, 0.06 } },
              { 0, -0.25, -d - 0.3 }, 0, { scale = { 1.5, 1, 1 } }),
      S.box({ 0.12, 0.5, 0.08 }, { 0, 0.0, -d + 0.05 }, 0.03),
    }),
    S.part("Spill", S.paint(c.seed, 0.2), {
      S.ellipsoid({ 0.62, 0.14, 0.38 }, { 0, 0.0, -d - 0.3 }),
    }, { active = false }),
    S.node("Crank", { position = { w / 2 + 0.05, 1.5, -d / 2 }, children = {
      S.part("Arm", S.metal(c.iron, 0.5), {
        S.cylinder(0.08, 0.3, { 0.12, 0, 0 }, 0.02, { rotation = { 0, 0, 90 } }),
        S.box({ 0.08, 0.7, 0.1 }, { 0.27, -0.3, 0 }, 0.03),
      }),
      S.part("Knob", S.wood(c.woodDark), {
        S.cylinder(0.09, 0.3, { 0.42, -0.6, 0 }, 0.04, { rotation = { 0, 0, 90 } }) }),
    } }),
  })
end

-- Terracotta pots with seedlings, for benches and shelves: size (height, default 0.8), sprouts
-- (how many leaves, default 5; 0 for an empty pot).
function aviary.pot(t)
  local c = pal(t)
  local s = t.size or 0.8
  local leaves, stems = {}, {}
  local n = t.sprouts or 5
  for i = 1, n do
    local a = i / n
    local x, z = S.clockPoint(s * 0.18, a)
    local top = s * (1.05 + 0.25 * ((i * 37) % 5) / 5)
    stems[#stems + 1] = S.tube({ { x * 0.3, s * 0.85, z * 0.3 }, { x, top, z } }, 0.025)
    leaves[#leaves + 1] = S.ellipsoid({ s * 0.16, 0.03, s * 0.08 }, { x * 1.4, top, z * 1.4 },
                                      { rotation = { 0, -a * 360, 15 } })
  end
  local children = {
    S.part("Pot", S.ceramic(c.terracotta), {
      S.lathe({ { 0, 0 }, { s * 0.3, 0 }, { s * 0.4, s * 0.8 }, { s * 0.45, s * 0.82 },
                { s * 0.45, s * 0.95 }, { s * 0.38, s * 0.95 }, { s * 0.36, s * 0.86 },
                { 0, s * 0.86 } }, nil, 0.02) }),
    S.part("Soil", S.paint(c.soil, 0.1), { S.cylinder(s * 0.36, 0.02, { 0, s * 0.86, 0 }) }),
  }
  if n > 0 then
    children[#children + 1] = S.part("Stems", S.paint(c.leafDark, 0.2), stems)
    children[#children + 1] = S.part("Leaves", S.paint(c.leafLight, 0.3), leaves)
  end
  return S.prop(t, "Pot", 0, children)
end

-- The potting bench against a wall: a scrubbed top on legs, a shelf under it and a back board
-- with a shelf on top; things put on it go in `children` (its top at aviary.bench_.top).
aviary.bench_ = { width = 7.2, top = 3.6, depth = 2.6 }

function aviary.pottingBench(t)
  local c = pal(t)
  local k = aviary.bench_
  local w, top, d = t.width or k.width, k.top, k.depth
  local legs = {}
  for _, x in ipairs({ -w / 2 + 0.3, w / 2 - 0.3 }) do
    for _, z in ipairs({ -0.3, -d + 0.3 }) do
      legs[#legs + 1] = S.box({ 0.3, top - 0.1, 0.3 }, { x, (top - 0.1) / 2, z }, 0.05)
    end
  end
  local children = {
    S.part("Top", S.wood("#A88660"), {
      S.box({ w, 0.22, d }, { 0, top - 0.11, -d / 2 }, 0.07),
      S.box({ w, 2.2, 0.14 }, { 0, top + 1.1, -0.08 }, 0.05),
      S.box({ w, 0.14, 0.8 }, { 0, top + 2.25, -0.4 }, 0.05),
      S.box({ w - 0.4, 0.14, d - 0.3 }, { 0, 0.9, -d / 2 }, 0.04),
    }),
    S.part("Legs", S.wood(c.wood), legs),
    S.part("Rail", S.paint(c.leaf, 0.3), {
      S.box({ w, 0.14, 0.12 }, { 0, top + 2.33, -0.78 }, 0.04) }),
  }
  return S.prop(t, "Bench", 0, children)
end

-- A hessian sack of seed with its neck rolled down and a wooden scoop in the seed. size (default
-- 1.9 high). Parts: "Sack", "Rim", "Seed", "Scoop".
function aviary.seedSack(t)
  local c = pal(t)
  local s = t.size or 1.9
  return S.prop(t, "Sack", 0, {
    S.part("Sack", S.cloth(c.sack), {
      S.lathe({ { 0, 0 }, { 0.75 * s / 1.9, 0 }, { 0.95 * s / 1.9, s * 0.3 },
                { 0.9 * s / 1.9, s * 0.75 }, { 0.78 * s / 1.9, s * 0.95 }, { 0, s * 0.95 } },
              nil, 0.05, { segments = 20 }) }),
    S.part("Rim", S.cloth(c.sackDark), { S.torus(0.8 * s / 1.9, 0.1, { 0, s * 0.94, 0 }) }),
    S.part("Seed", S.paint(c.seed, 0.2), {
      S.ellipsoid({ 0.72 * s / 1.9, 0.14, 0.72 * s / 1.9 }, { 0, s * 0.97, 0 }) }),
    S.part("Scoop", S.wood(c.wood), {
      S.ellipsoid({ 0.22, 0.1, 0.3 }, { 0.15, s * 1.02, -0.1 }, { rotation = { 20, 30, 0 } }),
      S.cylinder(0.05, 0.6, { 0.35, s * 1.15, 0.25 }, 0.02, { rotation = { 50, 30, 0 } }),
    }),
  })
end

-- The cabinet the hour dials are set in: leaf-green, a carved bird on its cornice, a window over
-- the dials (its middle `dials` up, default 7.4) behind two glazed doors, and a drawer and two
-- panelled doors below. Parts: "Carcass", "Panels", "Cornice", "Knobs", "LeftDoor" and
-- "RightDoor" (origins on their hinges at the outer edges: turning about the local y by -115 and
-- +115 swings them open), "Drawer" (moves along its local -z), "Well" (the dark inside it).
aviary.cabinet_ = { width = 6.8, tall = 10.2, depth = 1.6, window = { 6.0, 3.9 }, dials = 7.4,
                    drawer = 4.6 }

function aviary.dialCabinet(t)
  local c = pal(t)
  local k = aviary.cabinet_
  local w, h, d = k.width, k.tall, k.depth
  local ww, wh = k.window[1], k.window[2]
  local front = -d
  local glass = { color = { 0.85, 0.92, 0.95, 0.12 }, blend = 1, smoothness = 0.95,
                  castShadows = false }
  local function door(name, s)
    local dw = ww / 2
    return S.node(name, { position = { -s * ww / 2, k.dials, front - 0.08 }, children = {
      S.part("Frame", S.paint(c.leaf, 0.35), {
        S.extrude(S.ring(S.rectPoints(dw, wh), S.rectPoints(dw - 0.3, wh - 0.3), 0.03), 0.1,
                  { s * dw / 2, 0, 0 }, 0.03),
        S.box({ 0.08, wh - 0.3, 0.06 }, { s * dw / 2, 0, -0.02 }, 0.02),
      }),
      S.part("Glass", glass, { S.box({ dw - 0.3, wh - 0.3, 0.02 }, { s * dw / 2, 0, 0 }, 0) }),
      S.part("Knob", S.metal(c.brass, 0.7), { S.sphere(0.1, { s * (dw - 0.25), 0, -0.12 }) }),
    } })
  end
  local lower = {}
  for _, s in ipairs({ -1, 1 }) do
    lower[#lower + 1] = S.panel({ w / 2 - 0.5, 3.0, 0.12 },
                                { s * (w / 4 - 0.05), 2.0, front - 0.06 })
  end
  return S.prop(t, "DialCabinet", 0, {
    S.part("Carcass", S.paint(c.leafDark, 0.3), {
      S.box({ w, k.dials - wh / 2 - 0.1, d }, { 0, (k.dials - wh / 2 - 0.1) / 2, -d / 2 }, 0.07),
      S.box({ w, h - k.dials - wh / 2, d }, { 0, (h + k.dials + wh / 2) / 2, -d / 2 }, 0.07),
      S.box({ (w - ww) / 2, wh + 0.2, d }, { -(w + ww) / 4, k.dials, -d / 2 }, 0.05),
      S.box({ (w - ww) / 2, wh + 0.2, d }, { (w + ww) / 4, k.dials, -d / 2 }, 0.05),
      S.box({ ww, wh, 0.1 }, { 0, k.dials, -0.05 }, 0.02),
    }),
    S.part("Panels", S.paint(c.leaf, 0.35), lower),
    S.part("Cornice", S.wood(c.walnut), {
      S.box({ w + 0.5, 0.35, d + 0.35 }, { 0, h + 0.17, -d / 2 - 0.15 }, 0.08),
      S.box({ w + 0.3, 0.2, d + 0.2 }, { 0, h - 0.1, -d / 2 - 0.1 }, 0.06),
      S.box({ w + 0.3, 0.3, d + 0.2 }, { 0, 0.15, -d / 2 - 0.1 }, 0.06),
    }),
    S.node("Bird", { position = { 0, h + 0.34, -d / 2 }, children = {
      aviary.bird { kind = "cuckoo", size = 1.2, position = { 0, 0, 0 } } } }),
    S.part("Knobs", S.metal(c.brass, 0.7), {
      S.sphere(0.11, { -0.35, 2.0, front - 0.18 }), S.sphere(0.11, { 0.35, 2.0, front - 0.18 }) }),
    S.part("Well", S.paint("#1C140E", 0.1), {
      S.box({ 2.2, 0.6, 0.05 }, { 0, k.drawer, front + 0.02 }, 0) }),
    S.node("Drawer", { position = { 0, k.drawer, front }, children = {
      S.part("Front", S.paint(c.leaf, 0.35), {
        S.box({ 2.3, 0.7, 0.14 }, { 0, 0, -0.07 }, 0.04),
        S.box({ 2.1, 0.08, 1.2 }, { 0, -0.3, 0.6 }, 0.02),
      }),
      S.part("Pull", S.metal(c.brass, 0.7), {
        S.box({ 0.6, 0.1, 0.08 }, { 0, 0.05, -0.2 }, 0.03) }),
      aviary.key { name = "Key", size = 0.4, position = { 0, -0.18, 0.45 },
                   rotation = { 90, 0, 80 } },
    } }),
    door("LeftDoor", 1),
    door("RightDoor", -1),
  })
end

-- A birdhouse on a wall: a little house with a pitched roof, a round hole and a peg under it.
-- Parts: "House", "Roof", "Hole", "Peg".
function aviary.birdhouse(t)
  local c = pal(t)
  return S.prop(t, "Birdhouse", 0, {
    S.part("House", S.paint(c.rose, 0.3), {
      S.box({ 1.6, 1.7, 1.3 }, { 0, 0.85, -0.75 }, 0.06),
      S.extrude(S.polygon({ { -0.8, 0 }, { 0.8, 0 }, { 0, 0.7 } }, 0.02), 1.2,
                { 0, 1.7, -0.75 }, 0.03),
      S.box({ 0.3, 0.9, 0.12 }, { 0, -0.2, -0.06 }, 0.03),
    }),
    S.part("Roof", S.wood(c.leafDark), {
      S.box({ 1.25, 0.1, 1.6 }, { -0.45, 2.1, -0.75 }, 0.03, { rotation = { 0, 0, 42 } }),
      S.box({ 1.25, 0.1, 1.6 }, { 0.45, 2.1, -0.75 }, 0.03, { rotation = { 0, 0, -42 } }),
    }),
    S.part("Hole", S.paint("#1A120C", 0.1), {
      S.cylinder(0.34, 0.03, { 0, 1.05, -1.41 }, 0, { rotation = { 90, 0, 0 } }) }),
    S.part("Peg", S.wood(c.wood), {
      S.cylinder(0.05, 0.4, { 0, 0.55, -1.55 }, 0.01, { rotation = { 90, 0, 0 } }) }),
  })
end

-- A nest of twigs with three speckled eggs, to sit on a shelf or a beam.
function aviary.nest(t)
  local twigs = {}
  for i = 0, 17 do
    local a = i / 18 * 2 * math.pi
    local r = 0.55 + (i % 3) * 0.05
    twigs[#twigs + 1] = S.tube({ { math.cos(a) * r, 0.1 + (i % 2) * 0.1, math.sin(a) * r },
                                 { math.cos(a + 0.9) * r, 0.25 - (i % 2) * 0.1,
                                   math.sin(a + 0.9) * r } }, 0.04)
  end
  return S.prop(t, "Nest", 0, {
    S.part("Twigs", S.wood("#7A6040"), S.append(twigs, {
      S.lathe({ { 0, 0 }, { 0.5, 0.02 }, { 0.62, 0.25 }, { 0.5, 0.25 }, { 0.4, 0.1 }, { 0, 0.1 } },
              nil, 0.02) })),
    S.part("Eggs", S.ceramic("#CFE0DA"), {
      S.ellipsoid({ 0.13, 0.17, 0.13 }, { -0.15, 0.22, 0.05 }, { rotation = { 0, 0, 70 } }),
      S.ellipsoid({ 0.13, 0.17, 0.13 }, { 0.14, 0.22, -0.06 }, { rotation = { 80, 0, 0 } }),
      S.ellipsoid({ 0.13, 0.17, 0.13 }, { 0.02, 0.22, 0.18 }, { rotation = { 0, 0, -60 } }),
    }),
  })
end

-- The bird bath: a stone basin on a turned pedestal, water in it and a stone sparrow on its rim.
function aviary.birdBath(t)
  local c = pal(t)
  return S.prop(t, "BirdBath", 0, {
    S.part("Stone", S.paint(c.stoneLight, 0.15), {
      S.lathe({ { 0, 0 }, { 0.9, 0 }, { 0.9, 0.25 }, { 0.45, 0.4 }, { 0.32, 1.2 }, { 0.42, 2.0 },
                { 0.3, 2.15 }, { 0, 2.15 } }, nil, 0.03),
      S.lathe({ { 0, 2.0 }, { 0.6, 2.05 }, { 1.45, 2.35 }, { 1.55, 2.6 }, { 1.38, 2.62 },
                { 1.2, 2.42 }, { 0, 2.36 } }, nil, 0.03, { segments = 40 }),
    }),
    S.part("Water", { color = c.water, smoothness = 0.95, metalness = 0.2 }, {
      S.cylinder(1.28, 0.02, { 0, 2.5, 0 }, 0, { segments = 40 }) }),
    S.node("Sparrow", { position = { 1.05, 2.55, 0.9 }, rotation = { 0, -130, 0 }, children = {
      S.part("Stone", S.paint(c.stone, 0.15), {
        S.ellipsoid({ 0.22, 0.2, 0.32 }, { 0, 0.32, 0 }),
        S.sphere(0.15, { 0, 0.55, -0.22 }),
        S.tube({ { 0, 0.32, 0.25 }, { 0, 0.38, 0.6 } }, 0.05),
      }) } }),
  })
end

-- A feather dropped on the floor: a vane and its quill. color, turn.
function aviary.feather(t)
  local c = pal(t)
  return S.prop(t, "Feather", 0, {
    S.part("Vane", S.cloth(t.color or c.cream), {
      S.ellipsoid({ 0.16, 0.02, 0.5 }, { 0, 0.03, 0 }) }),
    S.part("Quill", S.paint(c.cream, 0.4), {
      S.tube({ { 0, 0.05, -0.55 }, { 0, 0.05, 0.62 } }, 0.015) }),
  })
end

-- A watering can: a round body, a long spout with its rose and a handle over the top.
function aviary.wateringCan(t)
  local c = pal(t)
  local metal = t.color or c.leafLight
  return S.prop(t, "WateringCan", 0, {
    S.part("Can", S.metal(metal, 0.45), {
      S.cylinder(0.5, 0.9, { 0, 0.45, 0 }, 0.06),
      S.tube({ { 0.35, 0.3, 0 }, { 0.9, 0.8, 0 }, { 1.25, 1.15, 0 } }, 0.06),
      S.cylinder(0.13, 0.12, { 1.3, 1.2, 0 }, 0.02, { rotation = { 0, 0, -40 } }),
      S.tube({ { -0.3, 0.9, 0 }, { -0.2, 1.4, 0 }, { 0.25, 1.4, 0 }, { 0.3, 0.9, 0 } }, 0.05,
             { smooth = true }),
    }),
  })
end

-- A trowel laid on a bench: a steel blade and a wooden handle.
function aviary.trowel(t)
  local c = pal(t)
  return S.prop(t, "Trowel", 0, {
    S.part("Blade", S.metal(c.steel, 0.6), {
      S.ellipsoid({ 0.22, 0.03, 0.42 }, { 0, 0.04, -0.35 }) }),
    S.part("Handle", S.wood(c.wood), {
      S.cylinder(0.07, 0.6, { 0, 0.08, 0.3 }, 0.03, { rotation = { 90, 0, 0 } }) }),
  })
end

-- A row of seed jars on a shelf board with brackets, their lids in brass: length.
function aviary.jarShelf(t)
  local c = pal(t)
  local len = t.length or 4.4
  local jars, lids, seeds = {}, {}, {}
  local fills = { c.seed, "#6E5A3A", "#D8C898", c.seedDark, "#B89060" }
  local n = math.floor(len / 0.9)
  for i = 1, n do
    local x = (i - (n + 1) / 2) * (len / n)
    local hgt = 0.9 + (i % 2) * 0.25
    jars[#jars + 1] = S.cylinder(0.3, hgt, { x, 0.14 + hgt / 2, -0.5 }, 0.06)
    lids[#lids + 1] = S.cylinder(0.31, 0.12, { x, 0.14 + hgt + 0.06, -0.5 }, 0.03)
    seeds[#seeds + 1] = S.part("Seed" .. i, S.paint(fills[(i - 1) % #fills + 1], 0.2), {
      S.cylinder(0.26, hgt * 0.7, { x, 0.16 + hgt * 0.35, -0.5 }, 0.04) })
  end
  local children = {
    S.part("Board", S.wood(c.wood), {
      S.box({ len + 0.4, 0.14, 1.0 }, { 0, 0.07, -0.5 }, 0.04),
      S.box({ 0.12, 0.7, 0.7 }, { -len / 2, -0.3, -0.4 }, 0.03),
      S.box({ 0.12, 0.7, 0.7 }, { len / 2, -0.3, -0.4 }, 0.03),
    }),
    S.part("Jars", { color = { 0.85, 0.92, 0.95, 0.2 }, blend = 1, smoothness = 0.95,
                     castShadows = false }, jars),
    S.part("Lids", S.metal(c.brass, 0.65), lids),
  }
  return S.prop(t, "JarShelf", 0, S.append(children, seeds))
end

-- A trellis of painted laths on a wall, crossed on the diagonal, with ivy climbing it: width,
-- tall (default 4 by 6), leaves (how many, default 40), seed. Parts: "Laths", "Ivy", "IvyDark",
-- "Vine".
function aviary.trellis(t)
  local c = pal(t)
  local w, h = t.width or 4, t.tall or 6
  local laths = {}
  local step = 0.9
  for k = -math.ceil(h / step), math.ceil(w / step) do
    for _, s in ipairs({ 1, -1 }) do
      -- A lath along y = s * (x - x0), clipped to the rectangle.
      local x0 = -w / 2 + k * step
      local pts = {}
      for _, y in ipairs({ 0, h }) do
        local x = x0 + s * y
        pts[#pts + 1] = { x, y }
      end
      local a, b = pts[1], pts[2]
      local function clip(p, q)
        local x = S.clamp(p[1], -w / 2, w / 2)
        local y = p[2] + (x - p[1]) * (q[2] - p[2]) / (q[1] - p[1])
        return { x, y }
      end
      a, b = clip(a, b), clip(b, a)
      local len = math.sqrt((b[1] - a[1]) ^ 2 + (b[2] - a[2]) ^ 2)
      if len > 0.3 then
        laths[#laths + 1] = S.box({ 0.12, len, 0.06 }, { (a[1] + b[1]) / 2, (a[2] + b[2]) / 2,
                                                          s > 0 and -0.08 or -0.15 }, 0.02,
                                  { rotation = { 0, 0, -s * 45 } })
      end
    end
  end
  laths[#laths + 1] = S.box({ w + 0.2, 0.16, 0.12 }, { 0, h, -0.12 }, 0.03)
  laths[#laths + 1] = S.box({ w + 0.2, 0.16, 0.12 }, { 0, 0, -0.12 }, 0.03)
  local rand = S.random(t.seed or 7)
  local ivy, ivyDark, vine = {}, {}, {}
  local x, y = (rand() - 0.5) * w * 0.4, 0
  local path = { { x, y, -0.22 } }
  for i = 1, (t.leaves or 40) do
    x = S.clamp(x + (rand() - 0.5) * 0.9, -w / 2 + 0.3, w / 2 - 0.3)
    y = math.min(h - 0.2, y + h / (t.leaves or 40) * 1.4)
    if i % 3 == 0 then path[#path + 1] = { x, y, -0.22 } end
    local list = rand() > 0.5 and ivy or ivyDark
    list[#list + 1] = S.ellipsoid({ 0.26, 0.2, 0.05 }, { x + (rand() - 0.5) * 0.5,
                                                          y + (rand() - 0.5) * 0.4, -0.27 },
                                  { rotation = { 0, 0, rand() * 360 } })
    if y >= h - 0.2 then y = rand() * h * 0.5 end
  end
  if #path > 1 then vine[1] = S.tube(path, 0.04, { smooth = true }) end
  return S.prop(t, "Trellis", 0, {
    S.part("Laths", S.paint(c.cream, 0.3), laths),
    S.part("Ivy", S.paint(c.leafLight, 0.35), ivy),
    S.part("IvyDark", S.paint(c.leaf, 0.35), ivyDark),
    S.part("Vine", S.wood(c.woodDark), vine),
  })
end

-- A seed feeder hanging from the beam on a cord: a glass tube of seed between a roof and a tray
-- with little perches. drop (the cord's length, default 3). Parts: "Cord", "Roof", "Tube",
-- "Seed", "Tray".
function aviary.feeder(t)
  local c = pal(t)
  local drop = t.drop or 3
  return S.prop(t, "Feeder", 0, {
    S.part("Cord", S.cloth(c.sackDark), { S.cylinder(0.03, drop, { 0, -drop / 2, 0 }, 0) }),
    S.part("Roof", S.metal(c.brass, 0.65), {
      S.lathe({ { 0, 0 }, { 0.55, 0 }, { 0.05, 0.35 }, { 0, 0.35 } }, { 0, -drop - 0.3, 0 }, 0.02),
      S.torus(0.1, 0.025, { 0, -drop + 0.1, 0 }, { rotation = { 90, 0, 0 } }),
    }),
    S.part("Seed", S.paint(c.seed, 0.2), { S.cylinder(0.26, 1.3, { 0, -drop - 1.0, 0 }, 0.03) }),
    S.part("Tube", { color = { 0.85, 0.92, 0.95, 0.18 }, blend = 1, smoothness = 0.95,
                     castShadows = false }, { S.cylinder(0.3, 1.4, { 0, -drop - 1.0, 0 }, 0.04) }),
    S.part("Tray", S.metal(c.brassDark, 0.6), {
      S.cylinder(0.5, 0.1, { 0, -drop - 1.75, 0 }, 0.03),
      S.cylinder(0.025, 1.3, { 0, -drop - 1.55, 0 }, 0, { rotation = { 0, 0, 90 } }),
      S.cylinder(0.025, 1.3, { 0, -drop - 1.55, 0 }, 0, { rotation = { 90, 0, 0 } }),
    }),
  })
end

-- A wicker basket of ivy hanging from the beam on three cords, its strands trailing down:
-- drop (the cords' length, default 2.5), strands (default 7), seed. Parts: "Cords", "Basket",
-- "Strands", "Ivy", "IvyDark".
function aviary.hangingBasket(t)
  local c = pal(t)
  local drop = t.drop or 2.5
  local rand = S.random(t.seed or 3)
  local cords, strands, ivy, ivyDark = {}, {}, {}, {}
  local rim = -drop - 0.2
  for i = 0, 2 do
    local x, z = S.clockPoint(0.75, i / 3)
    cords[#cords + 1] = S.tube({ { 0, 0, 0 }, { x, rim, z } }, 0.02)
  end
  for i = 1, t.strands or 7 do
    local x, z = S.clockPoint(0.7, i / (t.strands or 7))
    local len = 1.0 + rand() * 1.6
    local pts = { { x, rim, z } }
    for j = 1, 4 do
      pts[#pts + 1] = { x * (1 + j * 0.08) + (rand() - 0.5) * 0.2, rim - len * j / 4,
                        z * (1 + j * 0.08) + (rand() - 0.5) * 0.2 }
      local list = rand() > 0.5 and ivy or ivyDark
      list[#list + 1] = S.ellipsoid({ 0.17, 0.05, 0.13 }, pts[#pts],
                                    { rotation = { rand() * 60 - 30, rand() * 360, 70 } })
    end
    strands[#strands + 1] = S.tube(pts, 0.025, { smooth = true })
  end
  for i = 1, 12 do
    local x, z = S.clockPoint(0.4 + rand() * 0.3, i / 12)
    local list = i % 2 == 0 and ivy or ivyDark
    list[#list + 1] = S.ellipsoid({ 0.22, 0.07, 0.16 }, { x, rim + 0.15 + rand() * 0.2, z },
                                  { rotation = { rand() * 40, rand() * 360, 0 } })
  end
  return S.prop(t, "Basket", 0, {
    S.part("Cords", S.cloth(c.sackDark), cords),
    S.part("Basket", S.wood("#9A7A4E"), {
      S.lathe({ { 0, 0 }, { 0.45, 0.02 }, { 0.78, 0.5 }, { 0.7, 0.52 }, { 0.4, 0.12 },
                { 0, 0.1 } }, { 0, rim - 0.5, 0 }, 0.03, { segments = 18 }) }),
    S.part("Strands", S.paint(c.leafDark, 0.2), strands),
    S.part("Ivy", S.paint(c.leafLight, 0.35), ivy),
    S.part("IvyDark", S.paint(c.leaf, 0.35), ivyDark),
  })
end

-- Her tools laid out on a cloth on the floor, for the clock she was mending: a screwdriver,
-- pliers, tweezers, a small oil can and a loupe. Parts: "Cloth", "Steel", "Handles", "Brass".
function aviary.toolRoll(t)
  local c = pal(t)
  return S.prop(t, "Tools", 0, {
    S.part("Cloth", S.cloth(c.roseDark), { S.box({ 2.6, 0.05, 1.4 }, { 0, 0.03, 0 }, 0.02) }),
    S.part("Steel", S.metal(c.steel, 0.7), {
      S.cylinder(0.03, 0.7, { -0.8, 0.1, 0.05 }, 0, { rotation = { 90, 0, 0 } }),
      S.tube({ { -0.2, 0.1, -0.4 }, { 0.0, 0.1, 0.1 }, { 0.1, 0.1, 0.5 } }, 0.035),
      S.tube({ { 0.05, 0.1, -0.4 }, { -0.05, 0.1, 0.1 }, { -0.2, 0.1, 0.5 } }, 0.035),
      S.tube({ { 0.5, 0.09, -0.45 }, { 0.58, 0.09, 0.45 } }, 0.015),
      S.tube({ { 0.56, 0.09, -0.45 }, { 0.6, 0.09, 0.45 } }, 0.015),
    }),
    S.part("Handles", S.wood(c.terracottaDark), {
      S.cylinder(0.08, 0.5, { -0.8, 0.1, 0.6 }, 0.03, { rotation = { 90, 0, 0 } }) }),
    S.part("Brass", S.metal(c.brass, 0.7), {
      S.cylinder(0.18, 0.3, { 1.0, 0.2, -0.2 }, 0.04),
      S.tube({ { 1.0, 0.35, -0.2 }, { 1.0, 0.5, -0.55 } }, 0.03),
      S.torus(0.14, 0.03, { 0.9, 0.08, 0.4 }),
    }),
  })
end

-- A lantern's warm light on the room, as the kit's lamps give it: put beside tower.lantern at
-- the lantern's glass (a room position).
function aviary.lanternLight(position, intensity)
  return { name = "LanternLight", position = position,
           components = { { type = "Light", kind = 1, color = { 1, 0.55, 0.24 },
                            intensity = intensity or 36, range = 18 } } }
end

-- A plate of one to four pips round a dial, and a little clock face with one hand at `hour`:
-- which hour's blinks a dial takes. For the hour dials' board: pipsAround(x, y, r, z) and
-- hourPlaque(x, y, hour, z) return shapes lists keyed by material.
function aviary.pipsAround(x, y, r, z)
  local out = {}
  for n = 1, 4 do
    local px, py = S.clockPoint(r, (n - 1) / 4)
    -- Pips run across the radius: along x at twelve and six, along y at three and nine.
    for i = 1, n do
      local off = (i - (n + 1) / 2) * 0.13
      local qx, qy = px, py
      if n % 2 == 1 then qx = qx + off else qy = qy + off end
      out[#out + 1] = S.cylinder(0.05, 0.03, { x + qx, y + qy, z }, 0.01,
                                 { rotation = { 90, 0, 0 } })
    end
  end
  return out
end

function aviary.hourPlaque(x, y, hour, z, c)
  c = c or aviary.palette
  local r = 0.26
  local ticks = {}
  for h = 0, 11, 3 do
    local tx, ty = S.clockPoint(r * 0.78, h / 12)
    ticks[#ticks + 1] = S.sphere(0.025, { x + tx, y + ty, z - 0.04 })
  end
  local hx, hy = S.clockPoint(r * 0.8, hour / 12)
  return S.node("Plaque" .. hour, { children = {
    S.part("Face", S.glow(c.paper, { 0.12, 0.11, 0.09, 1 }), {
      S.cylinder(r, 0.03, { x, y, z }, 0.01, { rotation = { 90, 0, 0 } }) }),
    S.part("Rim", S.metal(c.brass, 0.7), {
      S.torus(r, 0.025, { x, y, z - 0.02 }, { rotation = { 90, 0, 0 } }) }),
    S.part("Hand", S.paint(c.ink, 0.4), S.append({
      S.tube({ { x, y, z - 0.05 }, { x + hx, y + hy, z - 0.05 } }, 0.035),
      S.sphere(0.04, { x, y, z - 0.05 }),
    }, ticks)),
  } })
end

-- ---- items ------------------------------------------------------------------------------------

-- The stair key: an iron key whose bow is a bird on a ring.
function aviary.key(t)
  local c = pal(t)
  local k = t.size or 1
  return S.node(t.name or "Key", { position = t.position, rotation = t.rotation, children = {
    S.part("Iron", S.metal(c.iron, 0.55), {
      S.torus(0.32 * k, 0.07 * k, { 0, 0.75 * k, 0 }, { rotation = { 90, 0, 0 } }),
      S.cylinder(0.07 * k, 1.6 * k, { 0, -0.4 * k, 0 }, 0.02),
      S.box({ 0.4 * k, 0.26 * k, 0.1 * k }, { 0.2 * k, -1.05 * k, 0 }, 0.02),
      S.box({ 0.22 * k, 0.14 * k, 0.1 * k }, { 0.12 * k, -0.72 * k, 0 }, 0.02),
    }),
    aviary.birdPicture { kind = "wren", size = 0.5 * k, position = { 0, 0.75 * k, -0.02 } },
  } })
end

return aviary
