-- A board of lamps driven by switches, on a wall: a column of push switches on the left, each
-- with its wire running to a grid of lamp sockets on the right. A press sends a green pulse
-- along the wire; as it arrives every lamp the switch is wired to flips, a dark one growing into
-- view and a lit one shrinking away. A switch's presses alternate between lighting and
-- darkening; the board is solved by a lighting press that leaves exactly nine lamps lit.
--
--   local switches = require("kit.puzzles_switches").lampBoard
--   switches { wall = "left", along = -3, height = 8, lamps = 12,
--              wiring = { { 1, 5, 9 }, { 2, 3 }, ... }, solved = { events.clear() } }
--
-- lamps: how many, 9 to 20, in rows of `columns` (4) from the top left. wiring: for each
-- switch (2 to 7), the lamps it flips, by number; some presses must leave exactly nine lit, or
-- the board is refused. Solved while the room shows its back half, the room turns to its front
-- half first. Other fields: name ("LampBoard"), solved, hint.
--
-- The same circuit laid on a round table (its top at the object's origin): the lamps stand in a
-- ring, the switches along the table's near edge (toward -z), each wire running in from its
-- switch toward the hub in the middle. The room draws each lamp: lamp(i) returns the nodes of
-- the lamp as it stands dark and the glowing nodes that grow into view round its light's middle
-- (`at`, over the lamp's foot) when it is lit.
--
--   local lampTable = require("kit.puzzles_switches").lampTable
--   lampTable { position = { 0, 3.6, 0 }, radius = 3.2, lamps = 12, wiring = { ... },
--               lamp = function(i) return { dark = { ... }, lit = { ... }, at = 0.8 } end,
--               solved = { ... } }
--
-- Fields besides the board's: radius (the table's, default 3.2), ring (the lamps' circle, 0.62
-- of the radius), lampSize (a scale for the lamps, 1), arc (degrees the switches spread over,
-- 110), flexColors (the flex of switch s takes colour s, in turn), seed, camera and target (the
-- zoom's, in the table's frame), active, size and center (the spot's tap area).
local S = require "kit.shape"
local P = require "kit.puzzles"
local panel = require "kit.puzzles_panel"
local events = require "kit.events"

local M = {}

M.litToSolve = 9
local lampPitch, switchPitch = 0.56, 0.66
local wireRun = 1.1
local pulseSeconds = 0.5
local beads = 3
local lit = { 0, 0.6755555 * 2.2, 0.3372549 * 2.2 }

-- Whether some set of switches pressed an odd number of times leaves exactly `n` lit.
function M.reaches(wiring, lamps, n)
  for mask = 1, (1 << #wiring) - 1 do
    local on, count = {}, 0
    for s, set in ipairs(wiring) do
      if mask & (1 << (s - 1)) ~= 0 then
        for _, l in ipairs(set) do
          on[l] = not on[l]
        end
      end
    end
    for l = 1, lamps do
      if on[l] then count = count + 1 end
    end
    if count == n then return true end
  end
  return false
end

-- The board's lamps and wiring, refused unless some presses leave exactly nine lit.
local function checkedWiring(t)
  local lamps, wiring = t.lamps or 12, t.wiring
  assert(lamps >= M.litToSolve and lamps <= 20, "a lamp board has 9 to 20 lamps")
  assert(type(wiring) == "table" and #wiring >= 2 and #wiring <= 7,
         "a lamp board has 2 to 7 switches, each with its lamps")
  for s, set in ipairs(wiring) do
    assert(#set >= 1, "switch " .. s .. " is wired to no lamp")
    for _, l in ipairs(set) do
      assert(math.type(l) == "integer" and l >= 1 and l <= lamps,
             "switch " .. s .. " is wired to lamp " .. tostring(l) .. ", which is not there")
    end
  end
  assert(M.reaches(wiring, lamps, M.litToSolve),
         "no presses of these switches leave exactly nine lamps lit")
  return lamps, wiring
end

-- A switch's manager, wire and lamps, as its component names them.
local function switchComponent(s, conLight, run)
  return { type = "Puzzle_S10_Locker_Puzzle", manager = events.own("Lock",
                                                                    "Puzzle_S10_Locker_Manager"),
           ConLight = conLight, Line = events.own("Wires/S" .. s, "Transform"),
           duration = pulseSeconds, moveX = (run or wireRun) - (beads - 1) * 0.22 }
end

-- For each switch, the markers its lamps hold; and each lamp's markers, by switch.
local function wire(wiring, lamps)
  local conLight, markers = {}, {}
  for s = 1, #wiring do
    conLight[s] = {}
  end
  for i = 1, lamps do
    markers[i] = {}
    for s, set in ipairs(wiring) do
      for _, l in ipairs(set) do
        if l == i then
          markers[i][#markers[i] + 1] = { name = "W" .. s }
          conLight[s][#conLight[s] + 1] = events.own("Lamps/L" .. i .. "/W" .. s)
        end
      end
    end
  end
  return conLight, markers
end

-- The pulse beads a wire's object holds, hidden until a press sends them along its x.
local function pulseBeads()
  local pulse = {}
  for b = 1, beads do
    pulse[b] = { name = "P" .. b, position = { (b - 1) * 0.22, 0, -0.03 }, active = false,
                 components = { S.mesh(S.with(S.glow("#A8F0C8", lit), { bake = false }),
                                       { S.capsule(0.04, 0.16, nil,
                                                   { rotation = { 0, 0, 90 } }) }) } }
  end
  return pulse
end

-- The lock and the list its solve plays.
local function lock(t)
  return {
    events.ownedByParent({ name = "Lock", components = { {
      type = "Puzzle_S10_Locker_Manager", Light_p = events.own("Lamps", "Transform"),
      myEvent_clear = events.own("Solved", "MyEventCtrl") } } }),
    events.object({ name = "Solved", steps = t.solved }),
  }
end

function M.lampBoard(t)
  local lamps, wiring = checkedWiring(t)
  local cols = t.columns or 4

  local rows = (lamps + cols - 1) // cols
  local n = #wiring
  local mw, mh = cols * lampPitch + 0.3, rows * lampPitch + 0.3
  local w = 0.9 + wireRun + mw + 0.5
  local h = math.max(n * switchPitch, mh) + 0.8
  local sx = -w / 2 + 0.25 + 0.4               -- the switches' column
  local wx = sx + 0.32                         -- where the wires leave them
  local mx = wx + wireRun + mw / 2             -- the lamp grid's centre

  local function lampAt(i)
    local c, r = (i - 1) % cols, (i - 1) // cols
    return mx + (c - (cols - 1) / 2) * lampPitch, ((rows - 1) / 2 - r) * lampPitch
  end
  local function switchY(s)
    return ((n - 1) / 2 - (s - 1)) * switchPitch
  end

  local sockets, bezels, wires, studs = {}, {}, {}, {}
  for i = 1, lamps do
    local x, y = lampAt(i)
    sockets[#sockets + 1] = S.cylinder(0.16, 0.04, { x, y, -0.21 }, 0.01,
                                       { rotation = { 90, 0, 0 } })
    bezels[#bezels + 1] = panel.bezel(0.16, { x, y, -0.23 })
  end
  for s = 1, n do
    local y = switchY(s)
    bezels[#bezels + 1] = panel.bezel(0.2, { sx, y, -0.23 })
    wires[#wires + 1] = S.box({ wireRun, 0.05, 0.05 }, { wx + wireRun / 2, y, -0.23 }, 0.02)
    studs[#studs + 1] = S.cylinder(0.05, 0.05, { wx + wireRun, y, -0.23 }, 0.01,
                                   { rotation = { 90, 0, 0 } })
  end
  local body = panel.body(w, h, {
    S.part("Grille", P.materials.slate, { S.box({ mw, mh, 0.05 }, { mx, 0, -0.2 }, 0.03) }),
    S.part("Sockets", P.materials.socket, sockets),
    S.part("Bezels", P.materials.brass, bezels),
    S.part("WireRuns", P.materials.darkBrass, wires),
    S.part("Studs", P.materials.brass, studs),
  })

  -- Each lamp holds a marker for every switch wired to it; a switch lists its markers.
  local conLight, markers = wire(wiring, lamps)
  local lampObjects = {}
  for i = 1, lamps do
    local x, y = lampAt(i)
    lampObjects[i] = {
      name = "L" .. i, position = { x, y, -0.28 }, active = false,
      components = { S.mesh(S.with(S.glow("#7FE0B0", lit), { bake = false }),
                            { S.sphere(0.12, { 0, 0, 0 }) }) },
      children = markers[i],
    }
  end

  local switches, lines = {}, {}
  for s = 1, n do
    local y = switchY(s)
    lines[s] = { name = "S" .. s, position = { wx, y, -0.23 }, children = pulseBeads() }
    switches[s] = events.ownedByParent({
      name = "S" .. s, position = { sx, y, -0.3 },
      components = {
        switchComponent(s, conLight[s]),
        { type = "BoxCollider", size = { 0.5, 0.5, 0.24 } },
        S.mesh(S.with(S.paint("#B23A2C", 0.6), { bake = false }),
               { S.cylinder(0.17, 0.12, nil, 0.045, { rotation = { 90, 0, 0 } }) }),
      },
    })
  end

  local children = {
    body,
    { name = "Lamps", children = lampObjects },
    { name = "Wires", children = lines },
  }
  S.append(children, lock(t))
  S.append(children, switches)
  return panel.wallSpot(t, "LampBoard", w, h, children)
end

-- Where a switch of the table stands and which way its wire leaves it (toward the hub), for
-- switch s of n spread over `arc` degrees of the near edge at radius r.
local function edgeSwitch(s, n, arc, r)
  local a = math.rad(((s - 1) / math.max(n - 1, 1) - 0.5) * arc)
  local x, z = r * math.sin(a), -r * math.cos(a)
  -- The wire's own x points inward: a turn about y of atan2(-cos a, -sin a).
  return x, z, math.deg(math.atan(-math.cos(a), -math.sin(a)))
end

function M.lampTable(t)
  local lamps, wiring = checkedWiring(t)
  local n = #wiring
  local radius = t.radius or 3.2
  local ring = t.ring or radius * 0.62
  local edge = radius - 0.32
  local run = t.run or 0.62
  local k = t.lampSize or 1
  local conLight, markers = wire(wiring, lamps)

  -- The lamps stand round the ring, lamp 1 at the far side, counting clockwise seen from above.
  local stands, lampObjects, tops = {}, {}, {}
  for i = 1, lamps do
    local a = math.rad(180 - (i - 1) * 360 / lamps)
    local x, z = ring * math.sin(a), -ring * math.cos(a)
    local look = t.lamp(i)
    local at = (look.at or 0.6) * k
    tops[i] = { x, at, z }
    stands[i] = S.node("Stand" .. i, { position = { x, 0, z }, scale = { k, k, k },
                                       children = look.dark })
    local glows = {}
    for j, node in ipairs(look.lit or {}) do
      glows[j] = S.node("Glow" .. j, { position = { 0, -at, 0 }, scale = { k, k, k },
                                     children = { node } })
    end
    S.append(glows, markers[i])
    lampObjects[i] = { name = "L" .. i, position = { x, at, z }, active = false,
                       children = glows }
  end

  -- Each switch's trunk runs in from the edge; flex arches from its end to each of its lamps,
  -- over and under its neighbours', so the wiring can be followed only with patience.
  local trunks, flex, caps, switches, lines = {}, {}, {}, {}, {}
  local flexColors = t.flexColors or { "#3A2A22" }
  local rand = S.random(t.seed or 10)
  for s = 1, n do
    local x, z, turn = edgeSwitch(s, n, t.arc or 110, edge)
    local dx, dz = -x / edge, -z / edge
    local ex, ez = x + dx * run, z + dz * run
    trunks[#trunks + 1] = S.tube({ { x, 0.08, z }, { ex, 0.08, ez } }, 0.045)
    local color = (s - 1) % #flexColors + 1
    flex[color] = flex[color] or {}
    for _, l in ipairs(wiring[s]) do
      local top = tops[l]
      local mx, mz = (ex + top[1]) / 2, (ez + top[3]) / 2
      local into = flex[color]
      into[#into + 1] = S.tube({ { ex, 0.08, ez }, { mx + rand(-0.3, 0.3), rand(0.25, 0.6),
                                                     mz + rand(-0.3, 0.3) },
                                 { top[1], 0.1, top[3] } }, 0.022, { smooth = true })
    end
    caps[#caps + 1] = S.cylinder(0.2, 0.16, { x, 0.08, z }, 0.03)
    lines[s] = { name = "S" .. s, position = { x, 0.16, z }, rotation = { 0, turn, 0 },
                 children = pulseBeads() }
    switches[s] = events.ownedByParent({
      name = "S" .. s, position = { x, 0.2, z },
      components = {
        switchComponent(s, conLight[s], run),
        { type = "BoxCollider", size = { 0.62, 0.5, 0.62 }, center = { 0, 0.1, 0 } },
        S.mesh(S.with(S.paint(t.switchColor or "#B23A2C", 0.6), { bake = false }),
               { S.cylinder(0.15, 0.14, { 0, 0.07, 0 }, 0.045) }),
      },
    })
  end

  local children = {
    S.part("Trunks", P.materials.darkBrass, trunks),
    S.part("SwitchPlates", P.materials.brass, caps),
    S.node("Stands", { children = stands }),
    { name = "Lamps", children = lampObjects },
    { name = "Wires", children = lines },
  }
  for i, color in ipairs(flexColors) do
    if flex[i] then children[#children + 1] = S.part("Flex" .. i, S.cloth(color), flex[i]) end
  end
  S.append(children, lock(t), switches, t.children or {})
  local d = 2 * radius + 0.4
  return events.spot({
    name = t.name or "LampTable", position = t.position,
    rotation = t.rotation or { 0, t.turn or 0, 0 }, active = t.active,
    size = t.size or { d, 2.4, d }, center = t.center or { 0, 1.2, 0 },
    camera = t.camera or { 0, 8.4, -7.4 }, target = t.target or { 0, 0, 0.5 }, hint = t.hint,
    children = children,
  })
end

return M
