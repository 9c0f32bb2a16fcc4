-- A lights-out grid: push buttons, each on or off; a press flips it and its four neighbours, and
-- the grid is solved when every button is on. Nothing lists the neighbours: each press finds them
-- with short rays along the world's axes, so the buttons stand exactly one pitch apart in rows
-- and columns that follow the room's axes.
--
--   local lightsOut = require("kit.puzzles_lightsout").lightsOut
--   lightsOut { kind = 18, wall = "right", along = 2, height = 7,
--               start = { "x.x", "...", "x.x" }, solved = { events.zoom_out(), ... } }
--   lightsOut { kind = 30, position = { -4, 3.1, 2 }, size = { 4, 4 }, solved = { ... } }
--
-- kind 18: a brass panel of red and blue keys on the right wall, in a cabinet whose right bay
--   takes the panel when the grid is solved: it slides five units to the right, uncovering a
--   niche (`behind` holds what stands in it). `start` gives the rows from the top, "x" for a
--   blue key; a blue key shows a ring and a red one a cross, so the colours need not be told
--   apart (`marks = function(on, z)` gives other faces instead: objects "On" and "Off", one of
--   them shown as `on` says, drawn in front of z, the key's face). Below the grid a reset
--   button puts a fresh panel in, as it started; neither takes presses until `Power` is shown
--   (powered = false leaves it hidden for a step to show).
-- kind 30: a console standing on a table or the floor (position, turn in quarter turns), its
--   keys dark until pressed, when they glow green; a row of `leds` lamps along its back counts
--   the lit keys. Solved while the room shows its front half, the room turns to its back half.
--   `start` (rows from the far edge, "x" for a key lit from the first frame) scrambles it;
--   without it every key starts dark.
-- size: { columns, rows }, 2 to 5 each (kind 18 takes it from `start`). A grid that no presses
-- can turn all on is refused. Other fields: name ("LightsOut"), solved, hint.
local S = require "kit.shape"
local P = require "kit.puzzles"
local panel = require "kit.puzzles_panel"
local events = require "kit.events"

local M = {}

M.pitch = 0.8  -- the rays reach from half a unit to a unit out of a key's centre
M.slide = 5    -- how far a solved panel slides, along its own x
local keySize, keyDepth = 0.56, 0.12

-- Whether presses can turn every key on from `on` (a list of rows of booleans), by elimination
-- over two values: each press is an unknown, each key an equation.
function M.solvable(on)
  local rows, cols = #on, #on[1]
  local n = rows * cols
  local eq = {}
  for r = 1, rows do
    for c = 1, cols do
      local row = {}
      for k = 1, n + 1 do
        row[k] = 0
      end
      for _, d in ipairs({ { 0, 0 }, { 1, 0 }, { -1, 0 }, { 0, 1 }, { 0, -1 } }) do
        local rr, cc = r + d[1], c + d[2]
        if rr >= 1 and rr <= rows and cc >= 1 and cc <= cols then row[(rr - 1) * cols + cc] = 1 end
      end
      row[n + 1] = on[r][c] and 0 or 1
      eq[#eq + 1] = row
    end
  end
  local pivot = 1
  for col = 1, n do
    local found
    for i = pivot, n do
      if eq[i][col] == 1 then
        found = i
        break
      end
    end
    if found then
      eq[pivot], eq[found] = eq[found], eq[pivot]
      for i = 1, n do
        if i ~= pivot and eq[i][col] == 1 then
          for k = col, n + 1 do
            eq[i][k] = eq[i][k] ~ eq[pivot][k]
          end
        end
      end
      pivot = pivot + 1
    end
  end
  for i = pivot, n do
    if eq[i][n + 1] == 1 then return false end
  end
  return true
end

local function readStart(t)
  local start = t.start
  assert(type(start) == "table" and #start >= 2 and #start <= 5,
         "lights-out " .. t.kind .. ": start gives two to five rows")
  local on = {}
  for r, line in ipairs(start) do
    assert(#line == #start[1] and #line >= 2 and #line <= 5 and not line:find("[^x.]"),
           "lights-out " .. t.kind .. ": each row of start is two to five of x and .")
    on[r] = {}
    for c = 1, #line do
      on[r][c] = line:sub(c, c) == "x"
    end
  end
  return on
end

local function dark(cols, rows)
  local on = {}
  for r = 1, rows do
    on[r] = {}
    for c = 1, cols do
      on[r][c] = false
    end
  end
  return on
end

-- Where the key of row r, column c stands, centred on the grid; x to the right, y (or z) up
-- the rows.
local function spot(r, c, rows, cols)
  return (c - (cols + 1) / 2) * M.pitch, ((rows + 1) / 2 - r) * M.pitch
end

-- ---- kind 18 -------------------------------------------------------------------------------

local red, blue = { 0.42, 0.035, 0.025, 1 }, { 0.035, 0.14, 0.62, 1 }

-- Each key's state shows in a shape as well as its colour, inlaid in its face: a ring while it
-- is blue (on), a cross while it is red. The key's piece shows the one of its state.
local markPaint = S.with(S.glow(P.colors.ivory, { 0.16, 0.13, 0.09, 1 }), { bake = false })
local function marks(on)
  local z = -keyDepth / 2 - 0.012
  local arm = { 0.3, 0.065, 0.02 }
  return {
    S.part("On", markPaint, { S.torus(0.15, 0.032, { 0, 0, z }, { rotation = { 90, 0, 0 } }) },
           { active = on }),
    S.part("Off", markPaint, {
      S.box(arm, { 0, 0, z }, 0.01, { rotation = { 0, 0, 45 } }),
      S.box(arm, { 0, 0, z }, 0.01, { rotation = { 0, 0, -45 } }),
    }, { active = not on }),
  }
end

-- A material that keeps no baked light, for what moves for good.
local function moving(material)
  return S.with(material, { bake = false })
end

-- The grid panel as it starts; the reset copies it. `name` is Grid or Template. It slides when
-- solved, so none of it keeps baked light.
local function grid18(t, on, name, active, w, h)
  local rows, cols = #on, #on[1]
  local holders = {}
  for r = 1, rows do
    for c = 1, cols do
      local x, y = spot(r, c, rows, cols)
      holders[#holders + 1] = {
        name = "B" .. r .. c, position = { x, y - 0.18, -0.36 },
        children = { {
          name = "Button",
          components = {
            { type = "Puzzle_S18_Locker_Puzzle", moveZ = 0.06, duration = 0.1, curve = "OutQuad",
              isBlue = on[r][c], redColor = red, blueColor = blue },
            { type = "BoxCollider", size = { 0.56, 0.56, 0.2 } },
            S.mesh(moving(S.paint(on[r][c] and blue or red, 0.75)),
                   { S.box({ keySize, keySize, keyDepth }, nil, 0.06) }),
            { type = "MeshColor", color = on[r][c] and blue or red, glow = 0.35 },
          },
          children = t.marks and t.marks(on[r][c], -keyDepth / 2) or marks(on[r][c]),
        } },
      }
    end
  end
  local sockets = {}
  for r = 1, rows do
    for c = 1, cols do
      local x, y = spot(r, c, rows, cols)
      sockets[#sockets + 1] = S.box({ 0.66, 0.66, 0.04 }, { x, y - 0.18, -0.31 }, 0.02)
    end
  end
  local ledY = h / 2 - 0.3
  local children = {
    S.part("Face", moving(P.materials.plate), { S.box({ w, h, 0.08 }, { 0, 0, -0.26 }, 0.05) }),
    S.part("Sockets", moving(P.materials.socket), sockets),
    S.part("Lens", moving(P.materials.glass), { S.sphere(0.07, { 0, ledY, -0.31 }) }),
    S.part("Bezel", moving(P.materials.brass), { panel.bezel(0.07, { 0, ledY, -0.31 }) }),
    { name = "Led", position = { 0, ledY, -0.39 },
      components = { { type = "SpriteRenderer", sprite = "Image/Puzzles/led_glow",
                       size = { 0.36, 0.36 }, blend = "additive", lit = false,
                       color = { 0.45, 0.04, 0.02, 1 } } } },
    { name = "Buttons", children = holders },
    events.ownedByParent({ name = "Lock", components = { {
      type = "Puzzle_S18_Locker_Manager", sp_led = events.own("Led", "SpriteRenderer"),
      btn_obj = events.own("Buttons", "Transform"),
      myEvent_clear = events.own("Solved", "MyEventCtrl") } } }),
    events.object({ name = "Solved", steps = t.solved }),
  }
  return { name = name, active = active, children = children }
end

local function lightsOut18(t)
  assert(t.wall == "right" or (t.position and not t.wall),
         "lights-out 18 finds neighbours along world x and y: hang it on the right wall")
  local on = readStart(t)
  assert(M.solvable(on), "lights-out 18: no presses turn every key of this start blue")
  local rows, cols = #on, #on[1]
  local gw, gh = cols * M.pitch + 0.5, rows * M.pitch + 0.9
  local bay = M.slide + 0.3            -- the housing the panel slides into
  local w, h = gw + 0.5 + bay, gh + 1.2
  -- Built round the grid's bay, which the spot frames; the housing lies to its right.
  local gx, gy, bx = 0, h / 2 - 0.25 - gh / 2, w / 2 - 0.25 - gw / 2
  local bottom = -h / 2 + 0.48
  local body = panel.body(w, h, {
      S.part("Niche", P.materials.socket, { S.box({ gw - 0.3, gh - 0.3, 0.04 },
                                                  { gx - bx, gy, -0.205 }, 0.02) }),
      S.part("Hood", P.materials.wood,
             { S.panel({ bay, gh + 0.2, 0.34 }, { w / 2 - 0.25 - bay / 2, gy, -0.34 },
                       { columns = 2, rows = 1, margin = 0.3, gap = 0.3 }) }),
      S.part("Trim", P.materials.brass,
             { S.box({ 0.08, gh + 0.24, 0.38 }, { w / 2 - 0.25 - bay, gy, -0.34 }, 0.03) }),
      S.part("ResetRing", P.materials.darkBrass,
             { panel.bezel(0.17, { gx - bx + gw / 2 - 0.45, bottom, -0.2 }) }),
      S.part("PowerRing", P.materials.brass,
             { panel.bezel(0.07, { gx - bx - gw / 2 + 0.45, bottom, -0.2 }) }),
  })
  body.position = { bx, 0, 0 }
  local children = {
    body,
    { name = "Slot", position = { gx, gy, 0 }, children = {
      grid18(t, on, "Grid", true, gw, gh), grid18(t, on, "Template", false, gw, gh) } },
    events.ownedByParent({
      name = "Reset", position = { gx + gw / 2 - 0.45, bottom, -0.26 },
      components = {
        { type = "ResetBtn_Manager", currentTarget = events.own("Slot/Grid"),
          startObj = events.own("Power", "Transform"), parent = events.own("Slot", "Transform"),
          newTargetPrefab = events.own("Slot/Template"), moveZ = 0.08, duration = 0.12,
          curve = "OutQuad" },
        { type = "BoxCollider", size = { 0.5, 0.5, 0.24 } },
        S.mesh(S.with(S.paint("#8E2A22", 0.6), { bake = false }),
               { S.cylinder(0.15, 0.12, nil, 0.04, { rotation = { 90, 0, 0 } }) }),
      },
    }),
    { name = "Power", position = { gx - gw / 2 + 0.45, bottom, -0.22 }, active = t.powered ~= false,
      components = { S.mesh(S.with(S.glow("#5A3A10", { 1.6, 0.75, 0.15 }), { bake = false }),
                            { S.sphere(0.065) }) } },
  }
  S.append(children, t.behind or {})
  local spotT = S.with(t, {})
  spotT.name = t.name or "LightsOut"
  return panel.wallSpot(spotT, "LightsOut", gw + 0.6, h, children)
end

-- ---- kind 30 -------------------------------------------------------------------------------

local offGlow = { 0.012, 0.03, 0.02, 1 }
local ledOff = { 0.18, 0.025, 0.01, 1 }

local function lightsOut30(t)
  local turn = t.turn or 0
  assert(turn % 90 == 0, "lights-out 30 finds neighbours along world x and z: turn it in quarters")
  local on
  if t.start then
    on = readStart(t)
    assert(not t.size or (t.size[1] == #on[1] and t.size[2] == #on),
           "lights-out 30: size and start disagree")
  else
    local size = t.size or { 3, 3 }
    assert(size[1] >= 2 and size[1] <= 5 and size[2] >= 2 and size[2] <= 5,
           "lights-out 30: two to five columns and rows")
    on = dark(size[1], size[2])
  end
  local cols, rows = #on[1], #on
  assert(M.solvable(on), "lights-out 30: no presses light every key of this grid")
  local leds = t.leds or cols * rows
  assert(leds >= 1 and leds <= 12, "lights-out 30: one to twelve LEDs")
  local w, d = cols * M.pitch + 0.7, rows * M.pitch + 1.2
  local top = 0.55
  local buttons, sockets = {}, {}
  for r = 1, rows do
    for c = 1, cols do
      local x, z = spot(r, c, rows, cols)
      z = z - 0.25
      sockets[#sockets + 1] = S.box({ 0.66, 0.04, 0.66 }, { x, top + 0.01, z }, 0.02)
      buttons[#buttons + 1] = {
        name = "B" .. r .. c, position = { x, top + 0.07, z },
        components = {
          { type = "Puzzle_S30_Locker_Puzzle", moveY = -0.05, duration = 0.1, curve = "OutQuad",
            rayLength = 0.5, raySpread = 0.5, isBlue = on[r][c] },
          { type = "BoxCollider", size = { 0.56, 0.16, 0.56 } },
          S.mesh(S.with(P.materials.glass, { bake = false }),
                 { S.box({ keySize, 0.1, keySize }, nil, S.bevel.key) }),
        },
        children = { S.part("Face", S.with(S.glow("#0E1A14", offGlow), { bake = false }),
                            { S.box({ keySize - 0.1, 0.02, keySize - 0.1 }, { 0, 0.05, 0 },
                                    0.008) }) },
      }
    end
  end
  local holders = {}
  local span = math.min(w - 0.5, leds * 0.3)
  for i = 1, leds do
    local x = leds == 1 and 0 or (i - 1) / (leds - 1) * span - span / 2
    holders[i] = {
      name = "L" .. i, position = { x, top + 0.02, d / 2 - 0.32 },
      components = { S.mesh(S.glow("#140806", ledOff),
                            { S.cylinder(0.075, 0.04, nil, 0.012) }) },
      children = { S.part("Led", S.with(S.glow("#1A0A08", ledOff), { bake = false }),
                          { S.sphere(0.055, { 0, 0.03, 0 }) }) },
    }
  end
  local children = {
    S.part("Case", P.materials.wood, { S.box({ w, top, d }, { 0, top / 2, 0 },
                                             S.bevel.furniture, { sharp = { "bottom" } }) }),
    S.part("Top", P.materials.plate, { S.box({ w - 0.14, 0.05, d - 0.14 }, { 0, top, 0 }, 0.02) }),
    S.part("Sockets", P.materials.socket, sockets),
    S.part("Rail", P.materials.brass, { S.box({ span + 0.3, 0.03, 0.22 },
                                              { 0, top + 0.02, d / 2 - 0.32 }, 0.012) }),
    { name = "Buttons", children = buttons },
    { name = "Leds", children = holders },
    events.ownedByParent({ name = "Lock", components = { {
      type = "Puzzle_S30_Locker_Manager", btn_obj = events.own("Buttons", "Transform"),
      led_obj = events.own("Leds", "Transform"),
      myEvent_clear = events.own("Solved", "MyEventCtrl") } } }),
    events.object({ name = "Solved", steps = t.solved }),
  }
  return events.spot({
    name = t.name or "LightsOut", position = t.position or { 0, 0, 0 }, rotation = { 0, turn, 0 },
    active = t.active, size = { math.max(S.tap, w), math.max(1.8, top + 1), math.max(S.tap, d) },
    center = { 0, top / 2 + 0.3, 0 },
    camera = { 0, top + 3.6 + 0.4 * rows, -2.6 - 0.3 * rows }, target = { 0, top, 0.1 },
    hint = t.hint, children = children,
  })
end

function M.lightsOut(t)
  assert(t.kind == 18 or t.kind == 30, "a lights-out grid's kind is its stage: 18 or 30")
  if t.kind == 18 then return lightsOut18(t) end
  return lightsOut30(t)
end

return M
