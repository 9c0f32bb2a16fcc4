-- Locks opened by pressing pieces in one order: a panel of buttons that press and come back, a row
-- of buttons that stay in, and chess figures that sink into their plinth.
--
--   local seq = require "kit.puzzles_sequence"
--   seq.panel { kind = 12, wall = "right", along = 2, height = 8, symbols = { "1", "2", "3", "4" },
--               answer = { "2", "4", "4", "1", "3", "2" }, solved = { events.clear() } }
--   seq.row { wall = "left", along = 3, height = 7, symbols = { "A", "B", "C", "D" },
--             answer = { "C", "A", "D", "B" }, solved = { ... } }
--   seq.figures { position = { 0, 0, 0 }, pieces = { "rook", "king", "bishop", "queen" },
--                 answer = { 3, 1, 4, 2 }, solved = { ... } }
--
-- panel: kind is the stage (12, 28 or 32). symbols: the buttons' labels, left to right (2 to 6);
-- answer: labels in the order to press, a button may come again; the attempt is judged at as
-- many presses as the answer has; faces (optional) maps a label to a node drawn on its button in
-- place of the label's type (a picture, its face toward -z). 12 answers with a glow that
-- blinks, 28 with its lamp's own colour, 32 with its lamp's glow.
--
-- row (stage 21): buttons that go 0.15 into the left wall and stay; symbols left to right, answer
-- each of them once, in the order to press. Solved, its lamp, a line of light and the next lamp
-- come on and the bolt across the line vanishes; next and bolt may name the room's own objects
-- instead (paths from the room's root).
--
-- figures (stage 11): chess figures (king, queen, rook, bishop, knight, pawn) on a low plinth,
-- left to right; answer: their places in the order they must go down. It stands in the middle of
-- the room (in `shared`): position and turn; the zoom looks at it from its -z side.
--
-- All take name, hint and solved (the steps played once it opens); panel and row hang on a wall
-- as the keypad does (wall, along, height, offset, or position and rotation).
local S = require "kit.shape"
local P = require "kit.puzzles"
local events = require "kit.events"

local M = {}

local function indexOf(list, value)
  for i, v in ipairs(list) do
    if v == value then return i end
  end
end

local function spot(t, defaultName, width, children, camera)
  local position, rotation = S.place(t, 0)
  return events.spot({
    name = t.name or defaultName, position = position, rotation = rotation, active = t.active,
    size = t.tapSize or { math.max(S.tap, width), S.tap, 1.6 },
    center = t.tapCenter or { 0, 0, -0.8 },
    camera = camera or { 0, 0, -math.max(width, 2.4) * 2.1 }, target = t.target or { 0, 0, 0 },
    hint = t.hint, children = children,
  })
end

local function boardAndPlate(board, plateMaterial, w, h, more)
  local screws = {}
  for _, c in ipairs({ { -1, 1 }, { 1, 1 }, { -1, -1 }, { 1, -1 } }) do
    screws[#screws + 1] = S.cylinder(0.05, 0.03, { c[1] * (w / 2 - 0.18), c[2] * (h / 2 - 0.18),
                                                   -0.19 }, 0.01, { rotation = { 90, 0, 0 } })
  end
  local children = {
    S.part("Board", board, { S.box({ w + 0.3, h + 0.3, 0.12 }, { 0, 0, -0.06 },
                                   S.bevel.furniture, { sharp = { "back" } }) }),
    S.part("Plate", plateMaterial, S.append({ S.box({ w, h, 0.06 }, { 0, 0, -0.14 }, 0.04) },
                                            screws)),
    -- An engraved line round the plate, about the screws.
    S.part("Border", P.materials.darkBrass, { S.extrude(
      S.ring(S.rectPoints(w - 0.14, h - 0.14), S.rectPoints(w - 0.2, h - 0.2), 0.02), 0.02,
      { 0, 0, -0.175 }, 0) }),
  }
  return S.node("Body", { children = S.append(children, more or {}) })
end

-- A round push button, its face toward -z, with its label; `mesh` takes more components.
local function roundButton(material, label, ink, radius)
  local mesh = S.mesh(material,
                      { S.cylinder(radius, 0.16, nil, 0.04,
                                   { rotation = { 90, 0, 0 }, segments = 48 }) })
  mesh.bake = false
  return mesh, { name = "Label", position = { 0, 0.01, -0.084 },
                 components = { P.label(label, radius * 1.1, ink) } }
end

-- ---- panel: stages 12, 28, 32 ----------------------------------------------------------------

local panelLooks = {
  [12] = { board = P.materials.wood, plate = P.materials.plate, key = P.materials.key,
           ink = P.colors.ink },
  [28] = { board = S.paint("#4E5B3A", 0.35), plate = P.materials.brass,
           key = S.paint("#EFE6CF", 0.5), ink = "#2F3A22" },
  [32] = { board = S.paint("#3B2C3F", 0.3), plate = S.metal("#B08D57", 0.5),
           key = S.paint("#E6D3B0", 0.5), ink = "#3A1F16" },
}

-- The lamp that answers: 12 a glow over a glass bulb, its colour and alpha blinked; 28 a bulb of
-- its own colour (unlit, so the colour is the light); 32 a bulb whose glow is tweened.
local function panelLamp(kind, y)
  local bulb = S.sphere(0.11)
  if kind == 12 then
    return { name = "Led", position = { 0, y, -0.26 },
             components = { S.mesh(S.paint("#6A3A14", 0.9), { bulb }) },
             children = { { name = "Glow", position = { 0, 0, -0.12 },
                            components = { { type = "SpriteRenderer",
                                             sprite = "Image/Puzzles/led_glow", size = { 0.7, 0.7 },
                                             blend = "additive", lit = false,
                                             color = { 1, 0.5, 0.15, 0.75 } } } } } }
  end
  local mesh = kind == 28 and { type = "MeshRenderer", color = { 0.16, 0.03, 0.02 }, unlit = true }
    or { type = "MeshRenderer", color = "#3A0C08", smoothness = 0.9,
         emission = { 0.4, 0.03, 0.01 } }
  mesh.shape, mesh.bake = bulb, false
  return { name = "Led", position = { 0, y, -0.26 }, components = { mesh } }
end

function M.panel(t)
  local kind = t.kind
  assert(kind == 12 or kind == 28 or kind == 32, "a press panel is of stage 12, 28 or 32")
  local symbols, answer = t.symbols, t.answer
  assert(type(symbols) == "table" and #symbols >= 2 and #symbols <= 6, "a panel has 2 to 6 buttons")
  assert(type(answer) == "table" and #answer >= 1, "a panel needs its answer")
  local look = panelLooks[kind]
  local pitch, radius = 0.6, 0.22
  local w, h = math.max(#symbols * pitch + 0.4, 1.8), 1.6
  local check = {}
  for i, a in ipairs(answer) do
    assert(indexOf(symbols, a), "the answer's " .. tostring(a) .. " is no button's label")
    check[i] = events.own("B" .. a, "Object")
  end

  local rings, children = {}, {}
  for i = 1, #symbols do
    local x = (i - (#symbols + 1) / 2) * pitch
    rings[#rings + 1] = S.torus(radius + 0.04, 0.03, { x, -0.2, -0.18 },
                                { rotation = { 90, 0, 0 }, segments = 48 })
  end
  rings[#rings + 1] = S.torus(0.14, 0.025, { 0, 0.45, -0.2 },
                              { rotation = { 90, 0, 0 }, segments = 40 })
  children[1] = boardAndPlate(look.board, look.plate, w, h,
                              { S.part("Rings", P.materials.darkBrass, rings) })
  children[2] = panelLamp(kind, 0.45)
  local manager = { type = "Puzzle_S" .. kind .. "_Locker_Manager", ClearCheck = check,
                    CheckClear = #answer }
  manager[kind == 12 and "eventClear" or "myEvent_clear"] = events.own("Solved", "MyEventCtrl")
  if kind == 12 then
    manager.sp_led = events.own("Led/Glow", "SpriteRenderer")
  else
    manager.sp_led = events.own("Led", "Object")
  end
  children[#children + 1] = events.ownedByParent({ name = "Lock", components = { manager } })
  children[#children + 1] = events.object({ name = "Solved", steps = t.solved })

  for i, symbol in ipairs(symbols) do
    local x = (i - (#symbols + 1) / 2) * pitch
    local mesh, label = roundButton(look.key, symbol, look.ink, radius)
    if t.faces and t.faces[symbol] then
      label = S.merge({ name = "Label", position = label.position }, t.faces[symbol])
    end
    local piece = { type = "Puzzle_S" .. kind .. "_Locker_Puzzle", duration = 0.12,
                    curve = "OutQuad" }
    local button = { name = "B" .. symbol, position = { x, -0.2, -0.3 },
                     components = { piece, { type = "BoxCollider", size = { pitch, 1, 0.3 } } } }
    if kind == 28 then
      -- Pressed along its own x: turned so that x points into the wall, its cap turned back.
      piece.moveX = 0.08
      button.rotation = { 0, -90, 0 }
      button.children = { { name = "Cap", rotation = { 0, 90, 0 }, components = { mesh },
                            children = { label } } }
    else
      piece.moveZ = 0.08
      button.components[#button.components + 1] = mesh
      button.children = { label }
    end
    children[#children + 1] = button
  end
  return spot(t, "Panel", w, children)
end

-- ---- row: stage 21 ---------------------------------------------------------------------------

local rowRest = { 1.4, 0.55, 0.12 }  -- the outline's glow at rest, amber
M.rowTravel = 0.15

function M.row(t)
  assert(t.wall == "left" or (t.position and t.rotation and t.rotation[2] == 90),
         "the row's buttons go in along world +x: hang it on the left wall")
  local symbols, answer = t.symbols, t.answer
  assert(type(symbols) == "table" and #symbols >= 2 and #symbols <= 6, "a row has 2 to 6 buttons")
  assert(type(answer) == "table" and #answer == #symbols,
         "the row's answer names each button once")
  local pitch, radius = 0.62, 0.22
  local w, h = #symbols * pitch + 1.6, 1.5
  local left = -w / 2 + 0.45

  local lampMesh = function(emission)
    return { type = "MeshRenderer", color = "#2A0A06", smoothness = 0.9, emission = emission,
             bake = false, shape = S.sphere(0.1) }
  end
  local dark = { 0.5, 0.03, 0.01 }
  local children = {
    boardAndPlate(S.paint("#30383A", 0.3), S.metal("#8E979A", 0.55), w, h, {
      S.part("Sockets", P.materials.socket, (function()
        local out = {}
        for i = 1, #symbols do
          out[i] = S.cylinder(radius + 0.07, 0.05, { left + 0.6 + (i - 1) * pitch, -0.15, -0.18 },
                              0.02, { rotation = { 90, 0, 0 }, segments = 48 })
        end
        return out
      end)()),
      S.part("LampRings", P.materials.brass, {
        S.torus(0.13, 0.025, { left, 0.4, -0.2 }, { rotation = { 90, 0, 0 }, segments = 40 }),
        S.torus(0.13, 0.025, { w / 2 - 0.3, 0.4, -0.2 },
                { rotation = { 90, 0, 0 }, segments = 40 }),
      }),
    }),
    { name = "Led", position = { left, 0.4, -0.24 }, components = { lampMesh(dark) } },
  }
  local manager = { type = "Puzzle_S21_Locker_Manager2",
                    myEvent_clear = events.own("Solved", "MyEventCtrl"),
                    red_led = { ["$own"] = "Led", component = "Transform" } }
  if t.next then
    manager.red_led_next = events.ref(t.next, "Transform")
  else
    manager.red_led_next = events.own("NextLed", "Transform")
    children[#children + 1] = { name = "NextLed", position = { w / 2 - 0.3, 0.4, -0.24 },
                                components = { lampMesh(dark) } }
  end
  local lineLength = w / 2 - 0.3 - left - 0.26
  manager.red_line = events.own("Line", "Transform")
  children[#children + 1] = {
    name = "Line", position = { (left + w / 2 - 0.3) / 2, 0.4, -0.19 },
    components = { { type = "MeshRenderer", color = "#2A0A06", smoothness = 0.8,
                     emission = { 0.25, 0.02, 0.01 }, bake = false,
                     shape = S.box({ lineLength, 0.05, 0.03 }, nil, 0.012) } },
  }
  if t.bolt then
    manager.Unlock_door = events.ref(t.bolt, "Transform")
  else
    manager.Unlock_door = events.own("Bolt", "Transform")
    children[#children + 1] = S.part("Bolt", P.materials.darkBrass, {
      S.box({ 0.14, 0.5, 0.1 }, { 0, 0, 0 }, 0.03),
      S.cylinder(0.05, 0.12, { 0, 0.2, -0.07 }, 0.01, { rotation = { 90, 0, 0 } }),
    }, { position = { (left + w / 2 - 0.3) / 2, 0.4, -0.24 } })
    children[#children].components[1].bake = false
  end

  -- The buttons are the lock's children, in the order to press; each stands at its label's
  -- place, its outline its first child.
  local buttons = {}
  for k, symbol in ipairs(answer) do
    local slot = indexOf(symbols, symbol)
    assert(slot, "the answer's " .. tostring(symbol) .. " is no button's label")
    local mesh, label = roundButton(S.paint("#D9CDB4", 0.5), symbol, "#24211C", radius)
    buttons[k] = {
      name = "B" .. symbol, position = { left + 0.6 + (slot - 1) * pitch, -0.15, -0.3 },
      components = { { type = "Puzzle_S21_Locker_Puzzle2", moveX = M.rowTravel, duration = 0.15,
                       curve = "OutQuad" },
                     mesh, { type = "BoxCollider", size = { pitch, 1, 0.3 } } },
      children = {
        { name = "Outline", position = { 0, 0, 0.02 },
          components = { { type = "MeshRenderer", color = "#3A2410", smoothness = 0.6,
                           emission = rowRest, bake = false,
                           shape = S.torus(radius + 0.02, 0.022, nil,
                                           { rotation = { 90, 0, 0 }, segments = 48 }) } } },
        label,
      },
    }
  end
  children[#children + 1] = events.ownedByParent({ name = "Lock", components = { manager },
                                                   children = buttons })
  children[#children + 1] = events.object({ name = "Solved", steps = t.solved })
  return spot(t, "Row", w, children)
end

-- ---- figures: stage 11 -------------------------------------------------------------------------

M.raised, M.sunk = 2.5, 1.35

-- Lathe profiles of the figures, (radius, height) from the foot up: a shared foot, then each its
-- own body and crown.
local foot = { { 0, 0 }, { 0.36, 0 }, { 0.36, 0.1 }, { 0.3, 0.16 }, { 0.3, 0.22 }, { 0.24, 0.28 } }
local bodies = {
  pawn = { { 0.16, 0.7 }, { 0.24, 0.76 }, { 0.13, 0.82 }, { 0.19, 0.95 }, { 0.17, 1.08 },
           { 0.08, 1.16 }, { 0, 1.18 } },
  rook = { { 0.2, 1.05 }, { 0.28, 1.12 }, { 0.28, 1.38 }, { 0.2, 1.38 }, { 0.2, 1.3 },
           { 0, 1.3 } },
  bishop = { { 0.14, 1.0 }, { 0.24, 1.06 }, { 0.12, 1.12 }, { 0.2, 1.32 }, { 0.16, 1.5 },
             { 0.06, 1.6 }, { 0.07, 1.66 }, { 0, 1.7 } },
  queen = { { 0.15, 1.2 }, { 0.27, 1.27 }, { 0.14, 1.34 }, { 0.24, 1.58 }, { 0.27, 1.66 },
            { 0.14, 1.7 }, { 0.09, 1.78 }, { 0, 1.8 } },
  king = { { 0.16, 1.25 }, { 0.28, 1.32 }, { 0.15, 1.4 }, { 0.25, 1.64 }, { 0.25, 1.72 },
           { 0, 1.72 } },
  knight = { { 0.2, 0.7 }, { 0.28, 0.76 }, { 0, 0.76 } },
}

local function figureShapes(kind)
  local profile = {}
  for _, p in ipairs(foot) do
    profile[#profile + 1] = p
  end
  assert(bodies[kind], "no chess figure " .. tostring(kind))
  for _, p in ipairs(bodies[kind]) do
    profile[#profile + 1] = p
  end
  local shapes = { S.lathe(profile, nil, 0.02) }
  if kind == "king" then
    S.append(shapes, { S.box({ 0.08, 0.34, 0.08 }, { 0, 1.88, 0 }, 0.02),
                       S.box({ 0.26, 0.08, 0.08 }, { 0, 1.9, 0 }, 0.02) })
  elseif kind == "queen" then
    shapes[#shapes + 1] = S.sphere(0.08, { 0, 1.86, 0 })
  elseif kind == "bishop" then
    shapes[#shapes + 1] = S.sphere(0.05, { 0, 1.74, 0 })
  elseif kind == "rook" then
    for i = 0, 3 do
      local a = math.rad(45 + i * 90)
      shapes[#shapes + 1] = S.box({ 0.13, 0.14, 0.13 },
                                  { math.cos(a) * 0.2, 1.44, math.sin(a) * 0.2 }, 0.02,
                                  { rotation = { 0, -45 - i * 90, 0 } })
    end
  elseif kind == "knight" then
    -- A horse's head leaning forward (toward -z), its mane behind.
    S.append(shapes, {
      S.ellipsoid({ 0.2, 0.36, 0.24 }, { 0, 1.06, 0.02 }, { rotation = { -18, 0, 0 } }),
      S.ellipsoid({ 0.15, 0.14, 0.26 }, { 0, 1.3, -0.16 }, { rotation = { 25, 0, 0 } }),
      S.box({ 0.06, 0.5, 0.1 }, { 0, 1.15, 0.2 }, 0.03, { rotation = { -20, 0, 0 } }),
      S.capsule(0.04, 0.12, { 0.07, 1.46, -0.02 }), S.capsule(0.04, 0.12, { -0.07, 1.46, -0.02 }),
    })
  end
  return shapes
end

local figureLooks = { light = S.paint("#EFE3C8", 0.55), dark = S.paint("#3B2A24", 0.55) }

function M.figures(t)
  local pieces, answer = t.pieces, t.answer
  assert(type(pieces) == "table" and #pieces >= 2 and #pieces <= 6, "2 to 6 figures")
  assert(type(answer) == "table" and #answer == #pieces, "the figures' answer has each place once")
  local pitch = 1.3
  local w, d = #pieces * pitch + 0.8, 2.2
  local plinthTop = M.raised
  local holes, trim, squares = {}, {}, { light = {}, dark = {} }
  for i = 1, #pieces do
    local x = (i - (#pieces + 1) / 2) * pitch
    holes[i] = S.cylinder(0.42, 0.02, { x, plinthTop + 0.005, 0 }, 0.005, { segments = 48 })
    trim[i] = S.torus(0.45, 0.035, { x, plinthTop + 0.01, 0 }, { segments = 48 })
    -- A chequered inlay: one square to each figure, and a row of the other colour before it.
    local light, row = i % 2 == 0, { -0.42 * d, 0.42 * d }
    squares[light and "light" or "dark"][#squares[light and "light" or "dark"] + 1] =
      S.box({ pitch - 0.02, 0.02, d * 0.55 }, { x, plinthTop + 0.002, 0 }, 0.005)
    for _, zz in ipairs(row) do
      local other = light and "dark" or "light"
      squares[other][#squares[other] + 1] =
        S.box({ pitch - 0.02, 0.02, d * 0.2 }, { x, plinthTop + 0.002, zz }, 0.005)
    end
  end
  local children = {
    S.part("Plinth", S.wood(t.wood or "#7A4E36"), {
      S.box({ w, plinthTop - 0.25, d }, { 0, (plinthTop - 0.25) / 2, 0 }, S.bevel.furniture),
      S.box({ w + 0.3, 0.25, d + 0.3 }, { 0, plinthTop - 0.125, 0 }, S.bevel.trim),
      S.box({ w + 0.2, 0.16, d + 0.2 }, { 0, 0.08, 0 }, S.bevel.furniture),
    }),
    S.part("Holes", P.materials.socket, holes),
    S.part("LightSquares", S.wood("#C9A77A"), squares.light),
    S.part("DarkSquares", S.wood("#3E2A20"), squares.dark),
    S.part("Trim", P.materials.brass, S.append(trim, {
      S.torus(0.18, 0.03, { 0, 1.35, -d / 2 - 0.01 },
              { rotation = { 90, 0, 0 }, segments = 40 }),
      S.box({ w - 0.4, 0.05, 0.04 }, { 0, 2.05, -d / 2 - 0.02 }, 0.02),
      S.box({ w - 0.4, 0.05, 0.04 }, { 0, 0.45, -d / 2 - 0.02 }, 0.02),
    })),
    { name = "Led", position = { 0, 1.35, -d / 2 - 0.04 },
      components = { { type = "MeshRenderer", color = "#2A0A06", smoothness = 0.9,
                       emission = { 0.5, 0.03, 0.01 }, bake = false, shape = S.sphere(0.14) } } },
  }
  -- The lock sits on Figure itself, the parent of the figures, whose children must all be
  -- figures. A figure's references resolve from Figure's path ("" names it: "<path>/" finds it).
  local figures = {}
  for k, slot in ipairs(answer) do
    assert(pieces[slot], "the figures' answer names place " .. tostring(slot))
    local mesh = S.mesh(slot % 2 == 1 and figureLooks.light or figureLooks.dark,
                        figureShapes(pieces[slot]))
    mesh.bake = false
    figures[k] = events.ownedByParent({
      name = "F" .. slot, position = { (slot - (#pieces + 1) / 2) * pitch, plinthTop, 0 },
      components = {
        { type = "Puzzle_S11_Locker_Puzzle",
          manager = events.own("", "Puzzle_S11_Locker_Manager") },
        mesh, { type = "BoxCollider", size = { pitch, 2.2, 1.2 }, center = { 0, 1.1, 0 } },
      },
    })
  end
  children[#children + 1] = events.ownedByParent({
    name = "Figure", children = figures,
    components = { { type = "Puzzle_S11_Locker_Manager", Figure = events.own("Figure", "Transform"),
                     red_led = events.own("Led", "Transform"),
                     eventClear = events.own("Solved", "MyEventCtrl") } },
  })
  children[#children + 1] = events.object({ name = "Solved", steps = t.solved })
  return spot({ name = t.name, position = t.position or { 0, 0, 0 },
                rotation = { 0, t.turn or 0, 0 }, hint = t.hint,
                tapSize = { w, S.tap, d + 1 }, tapCenter = { 0, plinthTop, 0 },
                target = { 0, plinthTop + 0.6, 0 } },
              "Figures", w, children, { 0, plinthTop + 5.5, -w * 1.75 })
end

return M
