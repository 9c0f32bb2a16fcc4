-- Two brass wheels that share one slot, each turned a quarter by its lever: the engine room's
-- seven tokens go round until each sits under the plaque of its own shape.
--
--   local carrier = require "kit.puzzles_carrier"
--   carrier.wheels { wall = "left", along = 2, height = 7, start = { 3, 1, 7, 2, 6, 4, 5 },
--                    solved = { events.zoom_out(), events.clear() } }
--
-- The slots, in order: 1 the shared middle one, 2 to 4 round the left wheel (top, far side,
-- bottom), 5 to 7 round the right one (top, far side, bottom). Token n belongs in slot n; start
-- says which token sits in each slot at first (a permutation of 1..7 that is not already the
-- answer). A lever press takes the token in the middle onto its wheel and turns the wheel a
-- quarter, so every token on it moves on one slot. Each slot is a trigger volume that counts
-- the token staying in it; seven in place light the chain of three lamps, remove the bolt
-- (`door`: a path of the room's instead, to hide something else) and play the steps.
--
-- marks (optional) gives the room's own seven in place of the enamelled shapes: a list of
-- { name, outline(r), colour } in slot order, outline(r) an outline reaching r from its middle;
-- each slot's plaque shows its mark, and the token that belongs there carries the same.
--
-- plaque (optional, default 0.19) is the plaques' radius, up to 0.27 before they touch a token.
-- relief (optional, default 0.03) is how far a token's enamel mark stands from its face; up to
-- 0.08 reads as a cast mark with rounded edges rather than a flat inlay.
--
-- Other fields: name, wall, along, height (or position and rotation), offset, hint.
local S = require "kit.shape"
local P = require "kit.puzzles"
local events = require "kit.events"
local Parts = require "kit.puzzles_parts"

local M = {}

M.slotCount = 7
local d = 0.8              -- a wheel's centre from the middle slot
local tokenZ = -0.42       -- the tokens' depth, and their slots'
local plaqueZ = -0.34
local lampRed = { 2.2, 0.12, 0.05, 1 }

-- Slot centres in the mechanism's frame; the wheel each belongs to (the middle one to neither).
local slots = {
  { 0, 0 }, { -d, d }, { -2 * d, 0 }, { -d, -d }, { d, d }, { 2 * d, 0 }, { d, -d },
}
local wheelOf = { nil, "WheelA", "WheelA", "WheelA", "WheelB", "WheelB", "WheelB" }
-- Which way a slot's plaque sits from its token.
local plaqueAt = { { 0, 0.55 }, { 0, 0.55 }, { -0.45, 0 }, { 0, -0.55 }, { 0, 0.55 }, { 0.45, 0 },
                   { 0, -0.55 } }

local function poly(n, radius, turn)
  local points = {}
  for i = 0, n - 1 do
    local x, y = S.clockPoint(radius, (i + (turn or 0)) / n)
    points[#points + 1] = { x, y }
  end
  return points
end

-- The seven marks: a shape and an enamel colour each, told apart by either.
local marks = {
  { "Sun", function(r) return S.star(8, r, r * 0.62, 0.01) end, "#E0A23A" },
  { "Moon", function(r)
      local pts = {}
      for i = 0, 12 do
        local a = math.pi * (0.15 + 0.7 * i / 12) * 2
        pts[#pts + 1] = { r * math.sin(a), r * math.cos(a) }
      end
      for i = 12, 0, -1 do
        local a = math.pi * (0.22 + 0.56 * i / 12) * 2
        pts[#pts + 1] = { 0.35 * r + 0.72 * r * math.sin(a), 0.72 * r * math.cos(a) }
      end
      return S.polygon(pts, 0.01)
    end, "#C9D4E0" },
  { "Star", function(r) return S.star(5, r, r * 0.45, 0.01) end, "#D8C24A" },
  { "Triangle", function(r) return S.polygon(poly(3, r), 0.03) end, "#3E8FC4" },
  { "Square", function(r) return S.polygon(poly(4, r, 0.5), 0.03) end, "#4FA36A" },
  { "Diamond", function(r) return S.polygon({ { 0, r }, { r * 0.65, 0 }, { 0, -r },
                                              { -r * 0.65, 0 } }, 0.02) end, "#B84A6A" },
  { "Hexagon", function(r) return S.polygon(poly(6, r), 0.03) end, "#8A5AB0" },
}

local function token(ms, n, x, y, relief)
  local m = ms[n]
  local round = relief <= 0.03 and 0.008 or math.min(relief * 0.3, 0.025)
  return {
    name = m[1], position = { x, y, tokenZ },
    components = {
      { type = "SphereCollider", radius = 0.22 },
      S.with(S.mesh(S.metal(P.colors.brass, 0.55), {
        S.cylinder(0.27, 0.08, { 0, 0, 0 }, 0.025, { rotation = { 90, 0, 0 } }),
      }), { bake = false }),
    },
    children = {
      S.part("Enamel", S.paint(m[3], 0.6),
             { S.extrude(m[2](0.17), relief, { 0, 0, -0.03 - relief / 2 }, round) }),
    },
  }
end

local function wheel(name, x)
  local cups = {}
  for k = 0, 3 do
    local cx, cy = S.clockPoint(d, k / 4)
    cups[#cups + 1] = S.torus(0.31, 0.04, { cx, cy, -0.07 }, { rotation = { 90, 0, 0 } })
  end
  -- The wheel turns about its own x, which points out of the wall.
  return {
    name = name, position = { x, 0, -0.28 }, rotation = { 0, 90, 0 },
    children = {
      { name = "Disc", rotation = { 0, -90, 0 },
        components = { S.with(S.mesh(P.materials.darkBrass, S.append({
          S.cylinder(1.12, 0.06, { 0, 0, 0 }, 0.02, { rotation = { 90, 0, 0 } }),
          S.cylinder(0.16, 0.12, { 0, 0, -0.06 }, 0.03, { rotation = { 90, 0, 0 } }),
        }, cups)), { bake = false }) } },
    },
  }
end

local function lever(name, x, piece)
  return events.ownedByParent({
    name = name, position = { x, -1.75, -0.45 },
    components = {
      piece,
      { type = "BoxCollider", size = { 0.9, 0.6, 0.4 } },
      S.with(S.mesh(P.materials.key, {
        S.capsule(0.11, 0.62, { 0, 0, 0 }, { rotation = { 0, 0, 90 } }),
      }), { bake = false }),
    },
  })
end

local function lamp(name, x, shapes)
  return { name = name, position = { x, 2.0, -0.2 },
           components = { { type = "MeshRenderer", color = "#5A1A12", smoothness = 0.7,
                            emission = lampRed, bake = false, shape = shapes } } }
end

local function body(width, height, ms, plaque)
  local plaques = {}
  for i, s in ipairs(slots) do
    local px, py = s[1] + plaqueAt[i][1], s[2] + plaqueAt[i][2]
    plaques[#plaques + 1] = S.part("Plaque" .. i, P.materials.slate, {
      S.cylinder(plaque, 0.03, { px, py, plaqueZ }, 0.01, { rotation = { 90, 0, 0 } }),
    }, { children = { S.part("Mark", S.paint(ms[i][3], 0.5),
                             { S.extrude(ms[i][2](plaque * 0.68), 0.02,
                                         { px, py, plaqueZ - 0.025 }, 0.004) }) } })
  end
  return Parts.board(width, height, {
    S.box({ 2.6, 0.06, 0.04 }, { 0, 2.0, -0.18 }, 0.01),
    S.cylinder(0.09, 0.6, { -0.8, -1.75, -0.25 }, 0.02, { rotation = { 90, 0, 0 } }),
    S.cylinder(0.09, 0.6, { 0.8, -1.75, -0.25 }, 0.02, { rotation = { 90, 0, 0 } }),
  }, plaques)
end

function M.wheels(t)
  local start = t.start
  assert(type(start) == "table" and #start == M.slotCount,
         "the wheels need start: which of the 7 tokens sits in each slot")
  local seen, solvedAlready = {}, true
  for i, n in ipairs(start) do
    assert(math.type(n) == "integer" and n >= 1 and n <= M.slotCount and not seen[n],
           "start must hold each token 1..7 once")
    seen[n] = true
    solvedAlready = solvedAlready and n == i
  end
  assert(not solvedAlready, "the tokens must not start in their own slots")
  local ms = t.marks or marks
  assert(#ms == M.slotCount, "the wheels' marks are seven: { name, outline, colour } each")

  local wheels = { A = wheel("WheelA", -d), B = wheel("WheelB", d) }
  local tokens = {}
  for i, n in ipairs(start) do
    tokens[n] = { slot = i, object = token(ms, n, slots[i][1], slots[i][2], t.relief or 0.03) }
  end
  -- Each token rides the wheel of the slot it starts in (the middle one rides the left wheel),
  -- placed in the wheel's frame.
  for n = 1, M.slotCount do
    local tk = tokens[n]
    local w = wheels[(wheelOf[tk.slot] or "WheelA"):sub(-1)]
    local cx = w.position[1]
    local o = tk.object
    -- The wheel is turned 90 about y: its local z is the board's x, its local -x the board's z.
    o.position = { -(tokenZ + 0.28), o.position[2], o.position[1] - cx }
    o.rotation = { 0, -90, 0 }
    w.children[#w.children + 1] = o
  end

  local function tokenPath(n)
    local tk = tokens[n]
    return events.own((wheelOf[tk.slot] or "WheelA") .. "/" .. ms[n][1], "Transform")
  end
  local slotObjects = {}
  for i, s in ipairs(slots) do
    local component
    if i == 1 then
      component = { type = "Puzzle_S21_Locker_MiddlePos", Clear_Obj = tokenPath(1) }
    else
      component = { type = "Puzzle_S21_Locker_CheckPos", Clear_Obj = tokenPath(i),
                    parent_obj = events.own(wheelOf[i], "Transform") }
    end
    slotObjects[#slotObjects + 1] = events.ownedByParent({
      name = "Slot" .. i, position = { s[1], s[2], tokenZ },
      components = { component, { type = "BoxCollider", isTrigger = true,
                                  size = { 0.3, 0.3, 0.3 } } },
    })
  end

  local door = t.door and events.ref(t.door, "Transform") or events.own("Bolt", "Transform")
  local children = {
    body(5.2, 4.6, ms, t.plaque or 0.19),
    wheels.A, wheels.B,
    lamp("Lamp1", -1.3, { S.sphere(0.13, { 0, 0, 0 }) }),
    lamp("Line", 0, { S.box({ 2.2, 0.07, 0.07 }, { 0, 0, -0.02 }, 0.02) }),
    lamp("Lamp2", 1.3, { S.sphere(0.13, { 0, 0, 0 }) }),
    S.part("Bolt", P.materials.brass, { S.box({ 0.7, 0.18, 0.18 }, { 0, 0, 0 }, 0.05) },
           { position = { 0, -1.2, -0.3 } }),
    events.ownedByParent({ name = "Lock", components = { {
      type = "Puzzle_S21_Locker_Manager", myEvent_clear = events.own("Solved", "MyEventCtrl"),
      red_led = events.own("Lamp1", "Transform"), red_line = events.own("Line", "Transform"),
      red_led_next = events.own("Lamp2", "Transform"), Unlock_door = door,
    } } }),
    events.object({ name = "Solved", steps = t.solved }),
    lever("LeverA", -0.8, { type = "Puzzle_S21_Locker_Puzzle",
                            target = events.own("WheelA", "Transform"), moveX = -0.3, rotX = 90,
                            duration = 0.15, curve = "OutQuad" }),
    lever("LeverB", 0.8, { type = "Puzzle_S21_Locker_Puzzle",
                           target = events.own("WheelB", "Transform"), moveX = 0.3, rotX = -90,
                           duration = 0.15, curve = "OutQuad" }),
  }
  S.append(children, slotObjects)
  local position, rotation = S.place(t, 0)
  return events.spot({
    name = t.name or "Wheels", position = position, rotation = rotation, active = t.active,
    -- Out in front of the tokens and slots, so that no slot ever holds the tap area itself.
    size = { 6, 5.5, 1.2 }, center = { 0, 0, -1.6 },
    camera = { 0, 0, -10.4 }, target = { 0, 0, 0 }, hint = t.hint, children = children,
  })
end

return M
