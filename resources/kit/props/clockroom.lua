-- The clock room's props: her workroom at the top of the house. A board floor, the exit door set
-- in a wall of great gears, a cuckoo clock with a cupboard under its dial, the tall regulator she
-- winds on Sundays, her workbench, and the small things of the trade.
--
--   local clockroom = require "kit.props.clockroom"
--   clockroom.gearDoor { wall = "right", along = 1, faces = { ... } }
--   clockroom.gearWall { wall = "right", along = 1 }
--   clockroom.cuckooClock { wall = "right", along = -8, height = 9.6 }
--   clockroom.regulator { wall = "left", along = -4.5 }
--   clockroom.workbench { wall = "left", along = -2 }
--
-- Every prop takes `palette` (default clockroom.palette) and stands as the kit's props do
-- (kit/shape.lua); part names are given with each.
local S = require "kit.shape"
local palettes = require "kit.palettes"
local doors = require "kit.props.doors"
local walls = require "kit.props.walls"
local clocks = require "kit.props.clocks"
local markFaces = require "kit.props.markfaces"

local clockroom = {}

clockroom.palette = S.with(palettes.clockroom, {
  plank = "#A9825C", plank2 = "#9A7552", iron = "#3F3D3C", steel = "#A7ACB0",
  velvet = "#2F4F55", leather = "#6B3A2A", plaster = "#C9B79C", pine = "#6B4A2E",
  leafCarve = "#4D3322", octagon = "#6A4430", teal = "#35595F",
})

local function pal(t)
  return t.palette or clockroom.palette
end

local function flatDisc(r, h, at, bevel)
  return S.cylinder(r, h, at, bevel or 0.03, { rotation = { 90, 0, 0 } })
end

-- ---- the shell ----------------------------------------------------------------------------

-- The floor: 24 by 24 about the origin, its top at y = 0, of long boards running across the
-- room in two tones, their ends staggered, on the kit's plinth.
function clockroom.floor(t)
  t = t or {}
  local c = pal(t)
  local half, width = 12.6, 1.05
  local boards = { {}, {} }
  local rand = S.random(t.seed or 5)
  local row = 0
  for z = -half, half - width / 2, width do
    row = row + 1
    local cut = -half + 3 + rand() * 12
    for k, span in ipairs({ { -half, cut }, { cut, half } }) do
      local len = span[2] - span[1] - 0.05
      local list = boards[(row + k) % 2 + 1]
      list[#list + 1] = S.box({ len, 0.12, width - 0.06 },
                              { (span[1] + span[2]) / 2, -0.06, z + width / 2 }, 0.03,
                              { sharp = { "bottom" } })
    end
  end
  return S.node(t.name or "Floor", { children = {
    S.part("Boards1", S.wood(c.plank), boards[1]),
    S.part("Boards2", S.wood(c.plank2), boards[2]),
    S.part("Seams", S.paint(c.floorSeam, 0.2), {
      S.box({ 2 * half, 0.9, 2 * half }, { 0, -0.55, 0 }, 0.08, { sharp = { "bottom" } }),
    }),
    walls.plinth({ palette = c }),
  } })
end

-- ---- gears --------------------------------------------------------------------------------

-- A gear in the xy plane facing -z, its origin at its middle: it turns about its local z.
function clockroom.gearShapes(radius, teeth, spokes, thick)
  return {
    S.extrude(S.gear({ teeth = teeth, radius = radius, depth = radius * 0.1, hole = radius * 0.08,
                       spokes = spokes or 0, spokeWidth = radius * 0.12, rim = radius * 0.13,
                       hub = radius * 0.22, round = radius * 0.02 }),
              thick or 0.25, { 0, 0, 0 }, 0.05),
    flatDisc(radius * 0.1, (thick or 0.25) + 0.3, { 0, 0, -0.1 }, 0.04),
  }
end

-- The wall of gears round the exit door: four great wheels half sunk in the plaster, each in a
-- dark recess, meshing one into the next. Built about the door's middle foot: along (default
-- 0), palette. Parts: "Recesses", "Gear1".."Gear4" (each turns about its local z; Gear1 is the
-- one that turns: a tooth of it is 360 / 30 degrees, and Gear2 turns 30 / 20 as far back).
clockroom.wallGears = {
  { x = -4.7, y = 15.0, r = 3.3, teeth = 30, spokes = 6, metal = "brass" },
  { x = 0.35, y = 16.2, r = 2.2, teeth = 20, spokes = 5, metal = "iron" },
  { x = 5.1, y = 14.4, r = 2.7, teeth = 24, spokes = 0, metal = "brass" },
  { x = -5.4, y = 4.0, r = 2.0, teeth = 18, spokes = 4, metal = "iron" },
}

function clockroom.gearWall(t)
  t = t or {}
  local c = pal(t)
  local children, recesses = {}, {}
  for i, g in ipairs(clockroom.wallGears) do
    recesses[#recesses + 1] = flatDisc(g.r + 0.35, 0.06, { g.x, g.y, -0.03 }, 0.02)
    local metal = g.metal == "iron" and S.metal(c.iron, 0.45) or S.metal(c.brass, 0.55)
    local part = S.part("Gear" .. i, metal, clockroom.gearShapes(g.r, g.teeth, g.spokes, 0.3), {
      position = { g.x, g.y, -0.2 }, rotation = { 0, 0, (i % 2) * 180 / g.teeth },
    })
    if i == 1 or i == 2 then part.components[1].bake = false end
    children[#children + 1] = part
  end
  table.insert(children, 1, S.part("Recesses", S.paint(S.mix(c.wainscot, "#000000", 0.3), 0.15),
                                   recesses))
  return S.prop(t, "GearWall", 0, children, nil, 0.05)
end

-- ---- the door -----------------------------------------------------------------------------

-- The exit door: a walnut leaf under three painted one-hand faces, held by three brass bolts
-- shot into the frame on the latch side; no handle and no keyhole, only a brass pull ring.
-- size (default {6, 12.2}), hinge ("left", default, or "right"), faces: three tables for
-- clocks.markFace (shape, mark, case, painted), drawn small across the top panel. Parts:
-- "Frame", "Hinges", "Keepers", "Leaf" (its origin on the hinge line: +y opens a left hinge),
-- and on it "Panels", "Faces" ("Face1".."Face3"), "Ring", "Bolts" ("Bolt1".."Bolt3", each
-- slides back toward the hinge along its local x).
function clockroom.gearDoor(t)
  t = t or {}
  local c = pal(t)
  local width, height = S.size(t, { 6, 12.2 })
  local frame, frameDepth = 0.6, 0.72
  local leafW, leafH, leafD = width - 2 * frame + 0.1, height - frame + 0.05, 0.3
  local leafZ = -0.2
  local s = t.hinge == "right" and -1 or 1
  local hx = -s * leafW / 2
  local metal = S.metal(c.brass, 0.6)
  local hinges = {}
  for _, y in ipairs({ 1.6, leafH / 2, leafH - 1.6 }) do
    hinges[#hinges + 1] = S.cylinder(0.13, 1.0, { hx, y, leafZ - leafD - 0.02 }, 0.05)
    hinges[#hinges + 1] = S.sphere(0.12, { hx, y + 0.56, leafZ - leafD - 0.02 })
  end
  -- The bolts, on the leaf's face by its latch edge, shot into keepers on the frame.
  local boltYs = { 2.0, 5.0, 7.4 }
  local bolts, keepers = {}, {}
  local latchX = s * leafW  -- the latch edge, in the leaf's frame
  for i, y in ipairs(boltYs) do
    bolts[#bolts + 1] = S.node("Bolt" .. i, {
      position = { latchX - s * 0.5, y, -0.14 },
      children = { S.part("Rod", metal, {
        S.cylinder(0.1, 1.2, { s * 0.3, 0, 0 }, 0.04, { rotation = { 0, 0, 90 } }),
        S.cylinder(0.06, 0.4, { -s * 0.1, 0.22, -0.05 }, 0.02),
        S.sphere(0.11, { -s * 0.1, 0.44, -0.05 }),
      }) },
    })
    bolts[i].children[1].components[1].bake = false
    keepers[#keepers + 1] = S.box({ 0.36, 0.4, 0.14 }, { -hx + s * 0.2, y, -0.79 }, 0.04)
  end
  local faces = {}
  for i, f in ipairs(t.faces or {}) do
    faces[#faces + 1] = markFaces.markFace(S.with(f, {
      name = "Face" .. i, palette = c, radius = 0.44, rim = 0.27, depth = 0.14,
      position = { s * leafW / 2 + (i - 2) * 1.5, 9.5, -0.08 },
    }))
  end
  local leaf = {
    name = "Leaf",
    position = { hx, 0.02, leafZ - leafD },
    rotation = { 0, s * (t.open or 0), 0 },
    components = {
      S.mesh(S.wood(t.color or c.wood), {
        S.panel({ leafW, leafH, leafD }, { s * leafW / 2, leafH / 2, leafD / 2 }, {
          columns = 2, rows = 3, rowWeights = { 1, 1, 1.05 }, margin = 0.5, gap = 0.4,
          relief = 0.06, fieldBevel = 0.14, moulding = 0.09, mouldingRelief = 0.06,
          bevel = S.bevel.furniture,
        }),
      }),
    },
    children = {
      -- The faces' board: painted cream over the top panels, a brass line round it.
      S.part("Board", S.paint(c.cream, 0.4), {
        S.box({ leafW - 0.4, 2.5, 0.08 }, { s * leafW / 2, 9.3, -0.04 }, 0.04),
      }),
      S.part("BoardRim", metal, {
        S.extrude(S.ring(S.rectPoints(leafW - 0.3, 2.6), S.rectPoints(leafW - 0.5, 2.4), 0.02),
                  0.06, { s * leafW / 2, 9.3, -0.09 }, 0.015),
      }),
      S.node("Faces", { children = faces }),
      S.part("Ring", metal, {
        S.torus(0.32, 0.06, { latchX - s * 0.55, 3.3, -0.1 }),
        S.cylinder(0.12, 0.12, { latchX - s * 0.55, 3.65, -0.06 }, 0.03,
                   { rotation = { 90, 0, 0 } }),
      }),
      S.node("Bolts", { children = bolts }),
    },
  }
  leaf.components[1].bake = false
  local children = {
    S.part("Frame", S.paint(t.frameColor or c.woodDark, 0.35),
           doors.frameShapes(width, height, frame, frameDepth)),
    S.part("Hinges", metal, hinges),
    S.part("Keepers", metal, keepers),
    leaf,
  }
  return S.prop(t, "Door", 0, children, nil, 0)
end

-- ---- the cuckoo clock ---------------------------------------------------------------------

-- A cuckoo clock carved as a little house: a steep roof with carved leaves over the bird's
-- door, the dial at ten past ten, and under it a cupboard; pine-cone weights hang on chains
-- below, with a leaf pendulum. Its origin is the case's foot. Parts: "Case", "Roof", "Carving",
-- "Dial" (with "Figures", "HourHand", "MinuteHand"), "BirdDoor" (turns about its local y on
-- its hinge, +angle opens), "Bird" (moves out along its local -z), "Cupboard" (the dark inside),
-- "CupboardDoor" (turns about its local y, +angle opens; its hinge on the left), "Chains"
-- (moves as one: "Chain1", "Chain2", "LeftWeight", "RightWeight") and "Pendulum".
function clockroom.cuckooClock(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = 2.8, 3.4, 1.3
  local wood = S.wood(c.pine)
  local dark = S.wood(c.leafCarve)
  local metal = S.metal(c.brass, 0.6)
  local r = 0.85
  local dialY = 2.25
  local leaves = {}
  for i = -3, 3 do
    leaves[#leaves + 1] = S.ellipsoid({ 0.42, 0.2, 0.1 },
                                      { i * 0.42, h + 0.15 + (3 - math.abs(i)) * 0.05, -d - 0.05 },
                                      { rotation = { 0, 0, i * 18 } })
  end
  leaves[#leaves + 1] = S.ellipsoid({ 0.22, 0.5, 0.1 }, { -w / 2 - 0.15, 1.6, -d / 2 - 0.2 },
                                    { rotation = { 0, 0, 12 } })
  leaves[#leaves + 1] = S.ellipsoid({ 0.22, 0.5, 0.1 }, { w / 2 + 0.15, 1.6, -d / 2 - 0.2 },
                                    { rotation = { 0, 0, -12 } })
  local chains = {}
  local function chain(name, x, drop)
    local links = {}
    for k = 0, math.floor(drop / 0.22) do
      links[#links + 1] = S.torus(0.07, 0.022, { x, -0.1 - k * 0.22, -d / 2 },
                                  { rotation = { 90, k % 2 * 90, 0 } })
    end
    chains[#chains + 1] = S.part(name, metal, links)
    -- A pine cone: overlapping scales on a long egg.
    local scales = {}
    for row = 0, 6 do
      for k = 0, 5 do
        local a = (k + row * 0.5) / 6 * 2 * math.pi
        local rr = 0.32 * math.sin((row + 0.8) / 7.6 * math.pi)
        scales[#scales + 1] = S.ellipsoid({ 0.12, 0.09, 0.06 },
                                          { x + rr * math.cos(a), -drop - 0.3 - row * 0.24,
                                            -d / 2 + rr * math.sin(a) },
                                          { rotation = { 30, -math.deg(a), 0 } })
      end
    end
    scales[#scales + 1] = S.ellipsoid({ 0.26, 0.85, 0.26 }, { x, -drop - 1.0, -d / 2 })
    chains[#chains + 1] = S.part(x < 0 and "LeftWeight" or "RightWeight", S.wood(c.leafCarve),
                                 scales)
  end
  chain("Chain1", -0.55, 2.6)
  chain("Chain2", 0.55, 3.3)
  local children = {
    S.part("Case", wood, {
      S.box({ w, h, d }, { 0, h / 2, -d / 2 }, S.bevel.furniture, { sharp = { "back" } }),
      S.box({ w + 0.3, 0.2, d + 0.2 }, { 0, 0.1, -d / 2 - 0.05 }, 0.06),
    }),
    S.part("Roof", dark, {
      S.box({ 1.9, 0.22, d + 0.5 }, { -0.78, h + 0.45, -d / 2 - 0.1 }, 0.06,
            { rotation = { 0, 0, 38 } }),
      S.box({ 1.9, 0.22, d + 0.5 }, { 0.78, h + 0.45, -d / 2 - 0.1 }, 0.06,
            { rotation = { 0, 0, -38 } }),
      S.extrude(S.polygon({ { -w / 2, 0 }, { w / 2, 0 }, { 0, 1.1 } }, 0.05), d - 0.1,
                { 0, h, -d / 2 }, 0.04),
    }),
    S.part("Carving", dark, leaves),
    S.part("DoorFrame", dark, {
      S.extrude(S.ring(S.archPoints(0.9, 0.95, 0.45), S.archPoints(0.66, 0.78, 0.33), 0.02), 0.08,
                { 0, h + 0.1, -d - 0.05 }, 0.02),
    }),
    S.part("Nest", S.paint("#1A120D", 0.1), {
      S.box({ 0.66, 0.78, 0.06 }, { 0, h + 0.05, -d - 0.02 }, 0.02) }),
    S.part("BirdDoor", wood, { S.box({ 0.62, 0.74, 0.06 }, { 0.31, 0, 0 }, 0.02) },
           { position = { -0.31, h + 0.05, -d - 0.08 } }),
    S.part("Bird", S.paint("#C9B48A", 0.45), {
      S.ellipsoid({ 0.18, 0.16, 0.26 }, { 0, 0, 0 }),
      S.sphere(0.12, { 0, 0.14, -0.18 }),
      S.extrude(S.polygon({ { 0, 0 }, { 0.08, 0.02 }, { 0, 0.06 } }), 0.04, { 0, 0.14, -0.33 }, 0,
                { rotation = { 0, 90, 0 } }),
    }, { position = { 0, h, -d + 0.2 } }),
    clocks.plateClock { name = "Dial", palette = c, radius = r * 0.9, time = { 10, 10 },
                        figures = "bars", position = { 0, dialY, -d } },
    S.part("Cupboard", S.paint("#1A120D", 0.1), {
      S.box({ 1.5, 0.9, 0.08 }, { 0, 0.78, -d - 0.01 }, 0.02) }),
    S.part("CupboardFrame", dark, {
      S.extrude(S.ring(S.rectPoints(1.8, 1.15), S.rectPoints(1.5, 0.9), 0.03), 0.08,
                { 0, 0.78, -d - 0.04 }, 0.02),
    }),
    S.part("CupboardDoor", wood, {
      S.box({ 1.48, 0.88, 0.08 }, { 0.74, 0, 0 }, 0.03),
      S.sphere(0.07, { 1.3, 0, -0.07 }),
    }, { position = { -0.74, 0.78, -d - 0.1 }, children = {
      S.part("Heart", dark, { S.extrude(S.star(6, 0.2, 0.1, 0.02), 0.03, { 0.74, 0, -0.05 }, 0) }),
    } }),
    S.node("Chains", { children = chains }),
    S.part("Pendulum", dark, {
      S.box({ 0.06, 2.2, 0.04 }, { 0, -1.1, 0 }, 0.01),
      S.ellipsoid({ 0.32, 0.45, 0.06 }, { 0, -2.4, 0 }),
    }, { position = { 0, 0, -d / 2 - 0.3 } }),
  }
  for _, p in ipairs(children) do
    if p.name == "BirdDoor" or p.name == "Bird" or p.name == "CupboardDoor" then
      p.components[1].bake = false
    end
  end
  return S.prop(t, "Cuckoo", 0, children, nil, t.offset or 0.05)
end

-- The winding crank: a square socket on a brass shaft, a flat arm and a turned wooden knob.
-- size (its arm's length, default 1), palette. It lies along +x from its socket at the origin,
-- the knob rising toward -z. Parts: "Brass", "Knob".
function clockroom.crank(t)
  t = t or {}
  local c = pal(t)
  local k = t.size or 1
  return S.prop(t, "Crank", 0, {
    S.part("Brass", S.metal(c.brass, 0.7), {
      S.box({ 0.26 * k, 0.26 * k, 0.5 * k }, { 0, 0, 0 }, 0.05 * k),
      S.box({ 1.05 * k, 0.16 * k, 0.1 * k }, { 0.5 * k, 0, -0.28 * k }, 0.04 * k),
      flatDisc(0.16 * k, 0.12 * k, { 0, 0, -0.28 * k }, 0.03 * k),
      flatDisc(0.12 * k, 0.12 * k, { 1.02 * k, 0, -0.3 * k }, 0.03 * k),
    }),
    S.part("Socket", S.paint("#1A120D", 0.2), {
      S.box({ 0.12 * k, 0.12 * k, 0.06 * k }, { 0, 0, 0.23 * k }, 0.01) }),
    S.part("Knob", S.wood(c.woodDark), {
      S.lathe({ { 0, 0 }, { 0.1, 0 }, { 0.14, 0.1 }, { 0.1, 0.3 }, { 0.15, 0.45 }, { 0, 0.5 } },
              { 1.02 * k, 0, -0.34 * k }, 0.03, { rotation = { -90, 0, 0 }, scale = { k, k, k } }),
    }),
  }, nil, 0)
end

-- ---- the regulator ------------------------------------------------------------------------

-- The great regulator: a tall walnut case on a plinth, its long trunk glazed over a pendulum with
-- a brass bob and two brass weights on cords, a hood with a cream dial (ten past ten) and a bare
-- winding arbor, and a carved crown with finials. About 12.2 high and 3.8 wide. Parts: "Case",
-- "Glass" (the glint on the panes), "Door" (the glazed trunk door, turning about its local y on
-- its left hinge), "Pendulum" (its origin at the pivot, still), "Swinging" (a second pendulum,
-- hidden, whose "Rod" swings for good once shown), "Weights" ("LeftWeight", "RightWeight", each
-- risen by moving up), "Dial", "Arbor", "Crank" (hidden, on the arbor: it turns about its local
-- z) and "Crown". The crown's top is at y = 12.2, where a perch may go.
clockroom.regulatorTop = 12.2

function clockroom.regulator(t)
  t = t or {}
  local c = pal(t)
  local w, d = 3.8, 1.9
  local wood = S.wood(c.wood)
  local dark = S.wood(c.woodDark)
  local metal = S.metal(c.brass, 0.65)
  local trunkLow, trunkHigh = 1.5, 8.3
  local trunkH = trunkHigh - trunkLow
  local dialY, r = 9.75, 1.15
  local pivotY = dialY - 1.0
  local rodLength = 5.6
  local function pendulum(name)
    local p = S.part(name == "Swinging" and "Rod" or name, metal, {
      S.box({ 0.1, rodLength, 0.05 }, { 0, -rodLength / 2, 0 }, 0.02),
      S.lathe({ { 0, -0.12 }, { 0.5, -0.06 }, { 0.58, 0 }, { 0.5, 0.06 }, { 0, 0.12 } },
              { 0, -rodLength, 0 }, 0.03, { rotation = { 90, 0, 0 } }),
    })
    p.components[1].bake = false
    return p
  end
  local swinging = S.node("Swinging", {
    active = false, position = { 0, pivotY, -d / 2 },
    components = { { type = "Animation", playAutomatically = true,
                     clips = { "Animations/clockroom_pendulum" } } },
    children = { pendulum("Swinging") },
  })
  local still = pendulum("Pendulum")
  still.position = { 0, pivotY, -d / 2 }
  local function weight(name, x, top)
    local p = S.part(name, metal, {
      S.tube({ { x, pivotY + 0.5, -d / 2 + 0.25 }, { x, top + 1.6, -d / 2 + 0.25 } }, 0.025),
      S.cylinder(0.3, 1.5, { x, top + 0.75, -d / 2 + 0.25 }, 0.08),
      S.sphere(0.1, { x, top + 1.58, -d / 2 + 0.25 }),
    })
    p.components[1].bake = false
    return p
  end
  -- The trunk: a frame of stiles and rails round two tall panes, on its hinge on the left.
  local doorW = w - 0.7
  local door = S.part("Door", wood, {
    S.extrude(S.ring(S.rectPoints(doorW, trunkH - 0.3), S.rectPoints(doorW - 0.5, trunkH - 0.8),
                     0.04), 0.16, { doorW / 2, 0, 0 }, 0.04),
    S.box({ 0.12, trunkH - 0.8, 0.12 }, { doorW / 2, 0, 0 }, 0.03),
  }, { position = { -doorW / 2, trunkLow + trunkH / 2, -d - 0.1 }, children = {
    S.part("Glass", S.glow("#EDE4D0", { 0.05, 0.05, 0.05 }), {
      S.box({ 0.18, trunkH * 0.55, 0.02 }, { doorW * 0.3, 0.6, 0.02 }, 0.01,
            { rotation = { 0, 0, -14 } }),
      S.box({ 0.08, trunkH * 0.4, 0.02 }, { doorW * 0.72, -0.4, 0.02 }, 0.01,
            { rotation = { 0, 0, -14 } }),
    }),
    S.part("Escutcheon", metal, { flatDisc(0.08, 0.06, { doorW - 0.25, 0, -0.1 }) }),
  } })
  door.components[1].bake = false
  local children = {
    S.part("Case", wood, {
      -- Plinth, trunk sides and back, hood, mouldings between them.
      S.box({ w + 0.5, trunkLow, d + 0.4 }, { 0, trunkLow / 2, -d / 2 - 0.2 }, S.bevel.furniture,
            { sharp = { "back", "bottom" } }),
      S.box({ w + 0.7, 0.25, d + 0.6 }, { 0, trunkLow, -d / 2 - 0.3 }, 0.08),
      S.box({ 0.35, trunkH, d }, { -w / 2 + 0.18, trunkLow + trunkH / 2, -d / 2 }, 0.06),
      S.box({ 0.35, trunkH, d }, { w / 2 - 0.18, trunkLow + trunkH / 2, -d / 2 }, 0.06),
      S.box({ w + 0.7, 0.3, d + 0.6 }, { 0, trunkHigh + 0.15, -d / 2 - 0.3 }, 0.08),
      S.box({ w + 0.2, 3.0, d + 0.2 }, { 0, trunkHigh + 1.8, -d / 2 - 0.1 }, S.bevel.furniture),
      S.box({ w + 0.8, 0.3, d + 0.7 }, { 0, trunkHigh + 3.4, -d / 2 - 0.35 }, 0.08),
    }),
    S.part("Back", dark, { S.box({ w - 0.6, trunkH, 0.1 }, { 0, trunkLow + trunkH / 2, -0.1 },
                                 0.02) }),
    S.part("Columns", metal, {
      S.cylinder(0.14, 2.8, { -w / 2 - 0.02, trunkHigh + 1.8, -d - 0.15 }, 0.04),
      S.cylinder(0.14, 2.8, { w / 2 + 0.02, trunkHigh + 1.8, -d - 0.15 }, 0.04),
    }),
    clocks.plateClock { name = "Dial", palette = c, radius = r, time = { 10, 10 },
                        figures = "digits", position = { 0, dialY, -d - 0.2 } },
    S.part("Arbor", metal, {
      S.box({ 0.13, 0.13, 0.25 }, { 0.5, dialY - 0.5, -d - 0.62 }, 0.02),
      flatDisc(0.13, 0.05, { 0.5, dialY - 0.5, -d - 0.52 }, 0.01),
    }),
    clockroom.crank { name = "Crank", palette = c, size = 0.62, active = false,
                      position = { 0.5, dialY - 0.5, -d - 0.8 } },
    S.part("Crown", dark, {
      S.extrude(S.polygon({ { -w / 2 - 0.2, 0 }, { w / 2 + 0.2, 0 }, { 0.5, 0.55 }, { 0, 0.65 },
                            { -0.5, 0.55 } }, 0.06), d * 0.5, { 0, trunkHigh + 3.55, -d * 0.7 },
                0.05),
      S.box({ 1.8, 0.2, 1.6 }, { 0, clockroom.regulatorTop - 0.1, -d / 2 - 0.1 }, 0.05),
    }),
    S.part("Finials", metal, {
      S.lathe({ { 0, 0 }, { 0.14, 0 }, { 0.16, 0.15 }, { 0.06, 0.3 }, { 0.1, 0.45 }, { 0, 0.62 } },
              { -w / 2, trunkHigh + 3.55, -d - 0.3 }, 0.02),
      S.lathe({ { 0, 0 }, { 0.14, 0 }, { 0.16, 0.15 }, { 0.06, 0.3 }, { 0.1, 0.45 }, { 0, 0.62 } },
              { w / 2, trunkHigh + 3.55, -d - 0.3 }, 0.02),
    }),
    still,
    swinging,
    S.node("Weights", { children = {
      weight("LeftWeight", -0.95, 2.2),
      weight("RightWeight", 0.95, 2.6),
    } }),
    door,
  }
  return S.prop(t, "Regulator", 0, children, nil, t.offset or 0.05)
end

-- ---- the workbench ------------------------------------------------------------------------

-- Her workbench: a long, thick top on square legs with a rail, a leather mat, a back board with
-- a shelf, a vise at the right end, an arm lamp clamped at the back, her loupe, a tray of tiny
-- screws, and a movement on a stand with its gears out. size (default {11, 4.4, 3.4}), palette.
-- Things on the top go in `children` (the top at y = height). Parts: "Bench", "Mat", "Board",
-- "Shelf" (its top at y = shelfTop), "Vise" (its "Handle" turns about its local x), "Lamp"
-- ("Arm", "Shade", "Bulb", "Light"), "Loupe", "Tray", "Movement" (its gears "Wheel1".."Wheel4"
-- turn about their local z).
clockroom.shelfTop = 7.6

function clockroom.workbench(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 11, 4.4, 3.4 })
  local wood = S.wood(c.wood)
  local metal = S.metal(c.brass, 0.6)
  local steel = S.metal(c.steel, 0.55)
  local iron = S.metal(c.iron, 0.4)
  local legs = {}
  for _, x in ipairs({ -w / 2 + 0.4, w / 2 - 0.4 }) do
    for _, z in ipairs({ -d + 0.4, -0.4 }) do
      legs[#legs + 1] = S.box({ 0.5, h - 0.4, 0.5 }, { x, (h - 0.4) / 2, z }, 0.06)
    end
  end
  legs[#legs + 1] = S.box({ w - 1, 0.35, 0.2 }, { 0, 0.7, -d + 0.4 }, 0.05)
  legs[#legs + 1] = S.box({ w - 0.6, 0.12, d - 0.6 }, { 0, 0.95, -d / 2 }, 0.04)
  local screws = {}
  local rand = S.random(t.seed or 3)
  for _ = 1, 26 do
    screws[#screws + 1] = S.cylinder(0.035, 0.05, { -0.55 + rand() * 1.1, h + 0.11,
                                                    -1.0 - rand() * 0.55 }, 0.01)
  end
  local wheels = {}
  for i, g in ipairs({ { 0, 0.9, 0.55, 16 }, { 0.62, 0.55, 0.34, 11 }, { -0.5, 0.45, 0.3, 10 },
                       { 0.25, 1.4, 0.22, 8 } }) do
    local part = S.part("Wheel" .. i, metal, clockroom.gearShapes(g[3], g[4], i == 1 and 4 or 0,
                                                                  0.06),
                        { position = { g[1], g[2], -0.1 - i * 0.02 } })
    part.components[1].bake = false
    wheels[#wheels + 1] = part
  end
  local movementX = t.movementAt or 1.6
  local children = {
    S.part("Bench", wood, S.append({
      S.box({ w, 0.4, d }, { 0, h - 0.2, -d / 2 }, S.bevel.furniture),
    }, legs)),
    S.part("Mat", S.cloth(c.leather), { S.box({ 3.6, 0.05, 2.2 }, { -1.4, h + 0.02, -d / 2 - 0.2 },
                                              0.02) }),
    S.part("Board", S.wood(c.woodDark), {
      S.box({ w, 3.2, 0.2 }, { 0, h + 1.6, -0.1 }, 0.05, { sharp = { "back" } }),
    }),
    S.part("Shelf", wood, {
      S.box({ w, 0.22, 1.2 }, { 0, clockroom.shelfTop - 0.11, -0.6 }, 0.05),
      S.box({ 0.2, 0.8, 1.0 }, { -w / 2 + 0.4, clockroom.shelfTop - 0.6, -0.5 }, 0.04),
      S.box({ 0.2, 0.8, 1.0 }, { w / 2 - 0.4, clockroom.shelfTop - 0.6, -0.5 }, 0.04),
    }),
    S.node("Vise", { position = { w / 2 - 0.9, h, -d + 0.35 }, children = {
      S.part("Jaws", iron, {
        S.box({ 1.2, 0.7, 0.35 }, { 0, 0.35, 0.2 }, 0.05),
        S.box({ 1.2, 0.7, 0.3 }, { 0, 0.35, -0.25 }, 0.05),
        S.box({ 0.7, 0.3, 0.9 }, { 0, 0.15, 0.1 }, 0.05),
        S.cylinder(0.09, 0.8, { 0, 0.3, -0.6 }, 0.02, { rotation = { 90, 0, 0 } }),
      }),
      S.part("Handle", steel, {
        S.cylinder(0.05, 1.4, { 0, 0, 0 }, 0.01, { rotation = { 0, 0, 90 } }),
        S.sphere(0.1, { -0.72, 0, 0 }), S.sphere(0.1, { 0.72, 0, 0 }),
      }, { position = { 0, 0.3, -1.05 } }),
    } }),
    S.node("Lamp", { position = { -w / 2 + 1.6, h, -0.45 }, children = {
      S.part("Arm", iron, {
        S.box({ 0.5, 0.3, 0.5 }, { 0, 0.15, 0 }, 0.05),
        S.tube({ { 0, 0.3, 0 }, { 0.3, 2.6, -0.3 } }, 0.06),
        S.tube({ { 0.3, 2.6, -0.3 }, { 1.6, 2.7, -1.2 } }, 0.06),
        S.sphere(0.12, { 0.3, 2.6, -0.3 }),
      }),
      S.part("Shade", S.metal(c.teal, 0.5), {
        S.lathe({ { 0, 0.5 }, { 0.2, 0.48 }, { 0.55, 0.05 }, { 0.6, 0 }, { 0, 0 } },
                { 1.75, 2.2, -1.3 }, 0.03),
      }),
      S.part("Bulb", { color = "#FFF2D6", unlit = true, emission = { 4, 2.6, 1.2 } },
             { S.sphere(0.2, { 1.75, 2.25, -1.3 }) }),
      { name = "Light", position = { 1.75, 1.8, -1.4 },
        components = { { type = "Light", kind = 1, color = { 1, 0.8, 0.55 }, intensity = 26,
                         range = 12 } } },
    } }),
    S.node("Loupe", { position = { -0.2, h, -d + 0.8 }, children = {
      S.part("Barrel", S.paint("#1F1B18", 0.5), {
        S.cylinder(0.22, 0.36, { 0, 0.18, 0 }, 0.04),
      }),
      S.part("Lens", S.glow("#CFE2E6", { 0.3, 0.36, 0.38 }), {
        S.cylinder(0.17, 0.04, { 0, 0.37, 0 }, 0.01),
      }),
    } }),
    S.part("Tray", metal, {
      S.box({ 1.4, 0.1, 0.8 }, { 0, h + 0.05, -1.3 }, 0.03),
      S.box({ 1.4, 0.14, 0.06 }, { 0, h + 0.12, -0.93 }, 0.02),
      S.box({ 1.4, 0.14, 0.06 }, { 0, h + 0.12, -1.67 }, 0.02),
    }),
    S.part("Screws", S.metal(c.steel, 0.6), screws),
    S.node("Movement", { position = { movementX, h, -1.5 }, children = S.append({
      S.part("Stand", S.wood(c.woodDark), {
        S.box({ 1.9, 0.2, 0.9 }, { 0, 0.1, 0 }, 0.04),
        S.box({ 0.12, 2.0, 0.12 }, { -0.85, 1.1, 0 }, 0.03),
        S.box({ 0.12, 2.0, 0.12 }, { 0.85, 1.1, 0 }, 0.03),
      }),
      S.part("Plates", metal, {
        S.extrude(S.ring(S.rectPoints(1.9, 1.9), S.rectPoints(1.6, 1.6), 0.05), 0.05,
                  { 0, 1.1, 0.05 }, 0.02),
        flatDisc(0.06, 0.3, { 0, 0.9, -0.05 }, 0.01),
      }),
    }, wheels) }),
  }
  return S.prop(t, "Workbench", 0, children, nil, t.offset or 0.05)
end

-- ---- the trade's small things -------------------------------------------------------------

-- A board of winding keys: small butterfly keys on brass pins in three rows. count (default 9),
-- palette. Parts: "Board", "Pins", "Keys".
function clockroom.keyBoard(t)
  t = t or {}
  local c = pal(t)
  local n = t.count or 9
  local keys, pins = {}, {}
  for i = 0, n - 1 do
    local x, y = (i % 3 - 1) * 0.9, 1.0 - math.floor(i / 3) * 1.0
    pins[#pins + 1] = S.cylinder(0.05, 0.3, { x, y + 0.3, -0.3 }, 0.01, { rotation = { 90, 0, 0 } })
    local k = 0.8 + (i % 4) * 0.08
    S.append(keys, {
      S.extrude(S.polygon({ { -0.28 * k, 0.18 }, { 0.28 * k, 0.18 }, { 0.12, 0 }, { -0.12, 0 } },
                          0.06), 0.06, { x, y + 0.3, -0.36 }, 0.02),
      S.cylinder(0.06, 0.5 * k, { x, y - 0.05, -0.36 }, 0.02),
    })
  end
  return S.prop(t, "KeyBoard", 0, {
    S.part("Board", S.wood(c.woodDark), { S.box({ 3.2, 3.4, 0.2 }, { 0, 0.3, -0.1 }, 0.06) }),
    S.part("Pins", S.metal(c.iron, 0.5), pins),
    S.part("Keys", S.metal(c.brass, 0.6), keys),
  }, nil, t.offset or 0.05)
end

-- A rack of tools on a pegboard: pliers, files and screwdrivers hanging in a row. width
-- (default 6), palette. Parts: "Board", "Steel", "Handles".
function clockroom.toolRack(t)
  t = t or {}
  local c = pal(t)
  local w = t.width or 6
  local steel, handles = {}, {}
  local n = math.floor(w / 0.7)
  for i = 0, n - 1 do
    local x = -w / 2 + 0.5 + i * (w - 1) / (n - 1)
    local kind = i % 3
    if kind == 0 then
      -- Pliers: two handles and a nose.
      S.append(steel, {
        S.box({ 0.08, 0.6, 0.06 }, { x, 0.55, -0.3 }, 0.02),
        S.sphere(0.08, { x, 0.2, -0.3 }),
      })
      S.append(handles, {
        S.box({ 0.1, 0.9, 0.07 }, { x - 0.1, -0.35, -0.3 }, 0.03, { rotation = { 0, 0, -6 } }),
        S.box({ 0.1, 0.9, 0.07 }, { x + 0.1, -0.35, -0.3 }, 0.03, { rotation = { 0, 0, 6 } }),
      })
    elseif kind == 1 then
      steel[#steel + 1] = S.box({ 0.12, 1.4, 0.04 }, { x, 0.05, -0.3 }, 0.02)
      handles[#handles + 1] = S.cylinder(0.1, 0.6, { x, 1.0, -0.3 }, 0.04)
    else
      steel[#steel + 1] = S.cylinder(0.03, 1.0, { x, -0.2, -0.3 }, 0.01)
      handles[#handles + 1] = S.cylinder(0.12, 0.6, { x, 0.55, -0.3 }, 0.05)
    end
  end
  local holes = {}
  for i = 0, math.floor(w / 0.4) - 1 do
    for j = 0, 4 do
      holes[#holes + 1] = flatDisc(0.03, 0.02, { -w / 2 + 0.2 + i * 0.4, -1.3 + j * 0.7, -0.11 }, 0)
    end
  end
  return S.prop(t, "ToolRack", 0, {
    S.part("Board", S.wood(c.plank2), { S.box({ w, 3.2, 0.2 }, { 0, 0, -0.1 }, 0.05) }),
    S.part("Holes", S.paint("#2A1E16", 0.2), holes),
    S.part("Steel", S.metal(c.steel, 0.6), steel),
    S.part("Handles", S.wood(c.accent2), handles),
  }, nil, t.offset or 0.05)
end

-- A tall cabinet of small parts drawers, each with a brass label plate and a pull: columns
-- (default 3), rows (default 6), size (default {3, 6, 1.6}), palette. Parts: "Carcass",
-- "Drawers", "Plates".
function clockroom.partsDrawers(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 3, 6, 1.6 })
  local cols, rows = t.columns or 3, t.rows or 6
  local fronts, plates = {}, {}
  local cw, rh = (w - 0.3) / cols, (h - 0.6) / rows
  for i = 0, cols - 1 do
    for j = 0, rows - 1 do
      local x, y = -w / 2 + 0.15 + cw * (i + 0.5), 0.45 + rh * (j + 0.5)
      fronts[#fronts + 1] = S.box({ cw - 0.08, rh - 0.08, 0.12 }, { x, y, -d - 0.02 }, 0.03)
      plates[#plates + 1] = S.box({ cw * 0.45, rh * 0.22, 0.04 }, { x, y + rh * 0.15, -d - 0.1 },
                                  0.01)
      plates[#plates + 1] = flatDisc(0.06, 0.08, { x, y - rh * 0.18, -d - 0.1 }, 0.02)
    end
  end
  return S.prop(t, "PartsDrawers", 0, {
    S.part("Carcass", S.wood(c.woodDark), {
      S.box({ w, h, d }, { 0, h / 2, -d / 2 }, S.bevel.furniture, { sharp = { "back" } }),
    }),
    S.part("Drawers", S.wood(c.wood), fronts),
    S.part("Plates", S.metal(c.brass, 0.6), plates),
  }, nil, t.offset or 0.05)
end

-- An open case of clock hands: a walnut box with its lid up, lined in teal velvet, rows of hands
-- in pairs. size (its width, default 2.4), palette. Parts: "Box", "Lid", "Velvet", "Hands".
function clockroom.handCase(t)
  t = t or {}
  local c = pal(t)
  local w = t.size or 2.4
  local dd = w * 0.6
  local hands = {}
  for i = 0, 5 do
    local x = -w / 2 + 0.3 + i * (w - 0.6) / 5
    local len = 0.45 + (i % 3) * 0.12
    hands[#hands + 1] = S.extrude(S.polygon({ { -0.04, 0 }, { 0.04, 0 }, { 0.015, len },
                                              { 0, len + 0.06 }, { -0.015, len } }), 0.02,
                                  { x, 0.24, -dd * 0.25 }, 0, { rotation = { -90, 0, 0 } })
    hands[#hands + 1] = S.extrude(S.polygon({ { -0.05, 0 }, { 0.05, 0 }, { 0.02, len * 0.7 },
                                              { 0, len * 0.78 }, { -0.02, len * 0.7 } }), 0.02,
                                  { x + 0.08, 0.24, dd * 0.1 }, 0, { rotation = { -90, 0, 0 } })
  end
  return S.prop(t, "HandCase", 0, {
    S.part("Box", S.wood(c.wood), {
      S.box({ w, 0.24, dd }, { 0, 0.12, 0 }, 0.04),
    }),
    S.part("Velvet", S.cloth(c.velvet),
           { S.box({ w - 0.16, 0.04, dd - 0.16 }, { 0, 0.23, 0 }, 0.01) }),
    S.part("Lid", S.wood(c.wood), {
      S.box({ w, dd, 0.1 }, { 0, dd / 2, 0 }, 0.03),
      S.box({ w - 0.16, dd - 0.16, 0.03 }, { 0, dd / 2, -0.05 }, 0.01),
    }, { position = { 0, 0.24, dd / 2 }, rotation = { -15, 0, 0 } }),
    S.part("Hands", S.paint(c.ink, 0.5), hands),
  })
end

-- An oil can: a squat brass can with a long spout and a thumb pump. Parts: "Can".
function clockroom.oilCan(t)
  t = t or {}
  local c = pal(t)
  return S.prop(t, "OilCan", 0, {
    S.part("Can", S.metal(c.brass, 0.6), {
      S.lathe({ { 0, 0 }, { 0.45, 0 }, { 0.5, 0.12 }, { 0.45, 0.5 }, { 0.12, 0.7 }, { 0, 0.72 } },
              { 0, 0, 0 }, 0.03),
      S.tube({ { 0, 0.68, 0 }, { 0.25, 1.0, 0 }, { 0.95, 1.3, 0 } }, 0.04, { smooth = true }),
      S.tube({ { -0.38, 0.35, 0 }, { -0.7, 0.5, 0 }, { -0.45, 0.7, 0 } }, 0.04, { smooth = true }),
    }),
  })
end

-- A carriage clock: a brass case with glass sides, a handle on top and a white dial. size
-- (its height, default 1.4), time, palette. Parts: "Case", "Dial" (with its hands), "Handle".
function clockroom.carriageClock(t)
  t = t or {}
  local c = pal(t)
  local h = t.size or 1.4
  local w = h * 0.66
  local metal = S.metal(c.brass, 0.7)
  return S.prop(t, "CarriageClock", 0, {
    S.part("Case", metal, {
      S.box({ w + 0.12, 0.14, w * 0.8 + 0.12 }, { 0, 0.07, 0 }, 0.03),
      S.box({ w, h - 0.3, w * 0.8 }, { 0, h / 2, 0 }, 0.04),
      S.box({ w + 0.12, 0.14, w * 0.8 + 0.12 }, { 0, h - 0.12, 0 }, 0.03),
    }),
    S.part("Handle", metal, { S.tube({ { -w * 0.35, h - 0.05, 0 }, { -w * 0.3, h + 0.3, 0 },
                                       { w * 0.3, h + 0.3, 0 }, { w * 0.35, h - 0.05, 0 } },
                                     0.035, { smooth = true }) }),
    clocks.plateClock { name = "Dial", palette = c, radius = w * 0.36, time = t.time or { 10, 10 },
                        figures = "bars", position = { 0, h * 0.52, -w * 0.4 } },
  })
end

-- A clock case waiting for its movement: an empty bracket-clock case with its back off, the
-- round hole for the dial dark. size (its height, default 2.4), palette. Parts: "Case", "Hole".
function clockroom.emptyCase(t)
  t = t or {}
  local c = pal(t)
  local h = t.size or 2.4
  local w = h * 0.72
  return S.prop(t, "EmptyCase", 0, {
    S.part("Case", S.wood(c.octagon), {
      S.extrude(S.polygon(S.archPoints(w, h, w * 0.5), 0.06), w * 0.6, { 0, h / 2, 0 },
                S.bevel.furniture),
      S.box({ w + 0.2, 0.16, w * 0.7 }, { 0, 0.08, 0 }, 0.04),
    }),
    S.part("Hole", S.paint("#1A120D", 0.1), { flatDisc(w * 0.32, 0.04, { 0, h * 0.58,
                                                                         -w * 0.3 - 0.01 }) }),
    S.part("Rim", S.metal(c.brass, 0.6), { S.torus(w * 0.33, 0.05, { 0, h * 0.58, -w * 0.3 - 0.03 },
                                                   { rotation = { 90, 0, 0 } }) }),
  })
end

return clockroom
