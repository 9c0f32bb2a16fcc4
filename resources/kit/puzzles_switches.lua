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

function M.lampBoard(t)
  local lamps, wiring = t.lamps or 12, t.wiring
  local cols = t.columns or 4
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
  local lampObjects, conLight = {}, {}
  for s = 1, n do
    conLight[s] = {}
  end
  for i = 1, lamps do
    local x, y = lampAt(i)
    local markers = {}
    for s, set in ipairs(wiring) do
      for _, l in ipairs(set) do
        if l == i then
          markers[#markers + 1] = { name = "W" .. s }
          conLight[s][#conLight[s] + 1] = events.own("Lamps/L" .. i .. "/W" .. s)
        end
      end
    end
    lampObjects[i] = {
      name = "L" .. i, position = { x, y, -0.28 }, active = false,
      components = { S.mesh(S.with(S.glow("#7FE0B0", lit), { bake = false }),
                            { S.sphere(0.12, { 0, 0, 0 }) }) },
      children = markers,
    }
  end

  local switches, lines = {}, {}
  for s = 1, n do
    local y = switchY(s)
    local pulse = {}
    for b = 1, beads do
      pulse[b] = { name = "P" .. b, position = { (b - 1) * 0.22, 0, -0.03 }, active = false,
                   components = { S.mesh(S.with(S.glow("#A8F0C8", lit), { bake = false }),
                                         { S.capsule(0.04, 0.16, nil,
                                                     { rotation = { 0, 0, 90 } }) }) } }
    end
    lines[s] = { name = "S" .. s, position = { wx, y, -0.23 }, children = pulse }
    switches[s] = events.ownedByParent({
      name = "S" .. s, position = { sx, y, -0.3 },
      components = {
        { type = "Puzzle_S10_Locker_Puzzle", manager = events.own("Lock",
                                                                   "Puzzle_S10_Locker_Manager"),
          ConLight = conLight[s], Line = events.own("Wires/S" .. s, "Transform"),
          duration = pulseSeconds, moveX = wireRun - (beads - 1) * 0.22 },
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
    events.ownedByParent({ name = "Lock", components = { {
      type = "Puzzle_S10_Locker_Manager", Light_p = events.own("Lamps", "Transform"),
      myEvent_clear = events.own("Solved", "MyEventCtrl") } } }),
    events.object({ name = "Solved", steps = t.solved }),
  }
  S.append(children, switches)
  return panel.wallSpot(t, "LampBoard", w, h, children)
end

return M
