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
-- the room (in `shared`): position and turn; the zoom looks at it from its -z side. A figure of a
-- place in `hidden` starts hidden ("<name>/Figure/F<place>", shown by the room's own steps); a
-- `drawer` opens from the plinth's front ("<name>/Drawer"). M.silhouette draws a figure's
-- outline flat, for the clues that name figures by their shape.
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
      -- Its tap area turns with it: the panel's width lies along the button's z.
      button.components[2].size = { 0.3, 1, pitch }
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
M.figurePitch = 1.3

-- Where the figure of place `place` of `count` stands along the plinth (its local x).
function M.figureX(place, count)
  return (place - (count + 1) / 2) * M.figurePitch
end

-- Lathe profiles of the figures, (radius, height) from the foot up: a shared foot, then each its
-- own body. What a lathe cannot turn (the cross, the crown's points, the battlements, the
-- mitre's cut, the horse's head) is added to it, so that each reads by its outline alone.
local foot = { { 0, 0 }, { 0.36, 0 }, { 0.36, 0.1 }, { 0.3, 0.16 }, { 0.3, 0.22 }, { 0.24, 0.28 } }
local bodies = {
  pawn = { { 0.16, 0.7 }, { 0.24, 0.76 }, { 0.13, 0.82 }, { 0.19, 0.95 }, { 0.17, 1.08 },
           { 0.08, 1.16 }, { 0, 1.18 } },
  rook = { { 0.2, 1.05 }, { 0.28, 1.12 }, { 0.28, 1.38 }, { 0.2, 1.38 }, { 0.2, 1.3 },
           { 0, 1.3 } },
  bishop = { { 0.14, 1.0 }, { 0.24, 1.06 }, { 0.12, 1.12 }, { 0.2, 1.28 }, { 0.22, 1.4 },
             { 0.16, 1.56 }, { 0.05, 1.68 }, { 0, 1.7 } },
  queen = { { 0.15, 1.2 }, { 0.27, 1.27 }, { 0.14, 1.34 }, { 0.22, 1.58 }, { 0.3, 1.72 },
            { 0.14, 1.7 }, { 0, 1.74 } },
  king = { { 0.16, 1.25 }, { 0.28, 1.32 }, { 0.15, 1.4 }, { 0.25, 1.64 }, { 0.25, 1.72 },
           { 0, 1.72 } },
  knight = { { 0.2, 0.7 }, { 0.28, 0.76 }, { 0, 0.76 } },
}

-- The horse's head seen from the side, looking toward -x: ears, forehead, muzzle, throat and
-- chest, from the collar at y = 0.74 up.
local horse = { { 0.3, 0.74 }, { 0.33, 1.02 }, { 0.3, 1.3 }, { 0.2, 1.56 }, { 0.08, 1.7 },
                { 0.04, 1.86 }, { -0.04, 1.74 }, { -0.18, 1.62 }, { -0.34, 1.42 },
                { -0.46, 1.26 }, { -0.42, 1.14 }, { -0.26, 1.14 }, { -0.12, 1.08 },
                { -0.1, 0.96 }, { -0.24, 0.8 }, { -0.26, 0.74 } }

-- The queen's crown: points round the rim of her cup.
local function crownPoints(n, radius, y, size)
  local out = {}
  for i = 0, n - 1 do
    local a = 2 * math.pi * i / n
    out[#out + 1] = S.sphere(size, { math.cos(a) * radius, y, math.sin(a) * radius })
  end
  return out
end

-- The figure's solid, and the cut in the other colour (the bishop's mitre, the knight's eye).
local function figureShapes(kind)
  local profile = {}
  for _, p in ipairs(foot) do
    profile[#profile + 1] = p
  end
  assert(bodies[kind], "no chess figure " .. tostring(kind))
  for _, p in ipairs(bodies[kind]) do
    profile[#profile + 1] = p
  end
  local shapes, cut = { S.lathe(profile, nil, 0.02) }, {}
  if kind == "king" then
    S.append(shapes, { S.box({ 0.1, 0.42, 0.1 }, { 0, 1.92, 0 }, 0.025),
                       S.box({ 0.32, 0.1, 0.1 }, { 0, 1.96, 0 }, 0.025) })
  elseif kind == "queen" then
    S.append(shapes, crownPoints(8, 0.27, 1.76, 0.055))
    S.append(shapes, { S.sphere(0.13, { 0, 1.74, 0 }), S.sphere(0.08, { 0, 1.92, 0 }) })
  elseif kind == "bishop" then
    shapes[#shapes + 1] = S.sphere(0.065, { 0, 1.75, 0 })
    cut[1] = S.box({ 0.36, 0.045, 0.46 }, { 0.03, 1.47, 0 }, 0.015,
                   { rotation = { 0, 0, 38 } })
  elseif kind == "rook" then
    for i = 0, 3 do
      local a = math.rad(45 + i * 90)
      shapes[#shapes + 1] = S.box({ 0.13, 0.14, 0.13 },
                                  { math.cos(a) * 0.2, 1.44, math.sin(a) * 0.2 }, 0.02,
                                  { rotation = { 0, -45 - i * 90, 0 } })
    end
  elseif kind == "knight" then
    -- The head stands side-on to the front (-z), where the zoom looks from, its mane behind.
    S.append(shapes, {
      S.extrude(S.polygon(horse, 0.04), 0.36, { 0, 0, 0 }, 0.08),
      S.box({ 0.08, 0.62, 0.22 }, { 0.27, 1.3, 0 }, 0.04, { rotation = { 0, 0, -22 } }),
    })
    cut[1] = S.sphere(0.045, { -0.14, 1.5, -0.17 })
  end
  return shapes, cut
end

-- A figure's shapes `scale` times its size (default 1), its cut merged in, for small boards.
function M.figureShapes(kind, scale)
  local k = scale or 1
  local shapes, cut = figureShapes(kind)
  S.append(shapes, cut)
  for _, s in ipairs(shapes) do
    local p = s.position or { 0, 0, 0 }
    s.position, s.scale = { p[1] * k, p[2] * k, p[3] * k }, { k, k, k }
  end
  return shapes
end

-- A figure's outline in the xy plane, for drawings and plates: extrusions `depth` thick (default
-- 0.02), the foot's middle at `at`, `scale` times the figure's own size (about 2 tall). Returns
-- the outline's shapes, and the cuts to draw over them in the ground's colour (the bishop's
-- mitre, the horse's eye), standing `depth` in front.
function M.silhouette(kind, depth, at, scale)
  assert(bodies[kind], "no chess figure " .. tostring(kind))
  local k, z = scale or 1, depth or 0.02
  at = at or { 0, 0, 0 }
  local function flat(points, round)
    local out = {}
    for i, p in ipairs(points) do
      out[i] = { p[1] * k, p[2] * k }
    end
    return S.extrude(S.polygon(out, round), z, at, 0)
  end
  local function disc(r, x, y)
    return S.extrude(S.circle(r * k), z, { at[1] + x * k, at[2] + y * k, at[3] }, 0)
  end
  local function bar(w, h, x, y)
    return S.extrude(S.rect(w * k, h * k, 0.01), z, { at[1] + x * k, at[2] + y * k, at[3] }, 0)
  end
  -- The turned outline, mirrored about the axis.
  local side = {}
  for _, p in ipairs(foot) do
    side[#side + 1] = p
  end
  for _, p in ipairs(bodies[kind]) do
    side[#side + 1] = p
  end
  local outline = {}
  for _, p in ipairs(side) do
    if p[1] > 0 then outline[#outline + 1] = { p[1], p[2] } end
  end
  for i = #side, 1, -1 do
    if side[i][1] > 0 then outline[#outline + 1] = { -side[i][1], side[i][2] } end
  end
  local shapes, cuts = { flat(outline, 0.01) }, {}
  if kind == "king" then
    S.append(shapes, { bar(0.12, 0.44, 0, 1.92), bar(0.34, 0.12, 0, 1.96) })
  elseif kind == "queen" then
    S.append(shapes, { disc(0.07, -0.3, 1.76), disc(0.07, -0.15, 1.8), disc(0.07, 0.15, 1.8),
                       disc(0.07, 0.3, 1.76), disc(0.13, 0, 1.76), disc(0.09, 0, 1.94) })
  elseif kind == "bishop" then
    shapes[#shapes + 1] = disc(0.08, 0, 1.76)
    cuts[1] = S.extrude(S.rect(0.36 * k, 0.1 * k, 0), z, { at[1] + 0.03 * k, at[2] + 1.46 * k,
                                                          at[3] - z }, 0,
                        { rotation = { 0, 0, 38 } })
  elseif kind == "rook" then
    S.append(shapes, { bar(0.13, 0.16, -0.21, 1.45), bar(0.13, 0.16, 0, 1.45),
                       bar(0.13, 0.16, 0.21, 1.45) })
  elseif kind == "knight" then
    shapes[#shapes + 1] = flat(horse, 0.03)
    cuts[1] = S.extrude(S.circle(0.06 * k), z, { at[1] - 0.14 * k, at[2] + 1.5 * k, at[3] - z },
                        0)
  end
  return shapes, cuts
end

local figureLooks = { light = S.paint("#EFE3C8", 0.55), dark = S.paint("#3B2A24", 0.55) }

-- figures also takes hidden (places whose figure starts hidden, shown by the room's own steps),
-- plates (default true: a brass plate at the front of each place with its figure's outline, so
-- that a missing figure's place is known), drawer ({ width, children }: a drawer in the plinth's
-- front, under the plates), camera (the zoom's, in the plinth's coordinates) and children (more
-- objects in the spot, such as the tap areas of empty places).
function M.figures(t)
  local pieces, answer = t.pieces, t.answer
  assert(type(pieces) == "table" and #pieces >= 2 and #pieces <= 6, "2 to 6 figures")
  assert(type(answer) == "table" and #answer == #pieces, "the figures' answer has each place once")
  local hidden = {}
  for _, place in ipairs(t.hidden or {}) do
    assert(pieces[place], "the figures' hidden names place " .. tostring(place))
    hidden[place] = true
  end
  local pitch = M.figurePitch
  local w, d = #pieces * pitch + 0.8, 2.2
  local plinthTop = M.raised
  local holes, trim, squares = {}, {}, { light = {}, dark = {} }
  local plates, outlines, plateCuts = {}, {}, {}
  for i = 1, #pieces do
    local x = M.figureX(i, #pieces)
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
    plates[#plates + 1] = S.box({ 0.9, 0.92, 0.05 }, { x, 1.45, -d / 2 - 0.035 }, 0.03)
    local outline, cut = M.silhouette(pieces[i], 0.03, { x, 1.06, -d / 2 - 0.07 }, 0.4)
    S.append(outlines, outline)
    S.append(plateCuts, cut)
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
      S.box({ w - 0.4, 0.05, 0.04 }, { 0, t.drawer and 0.2 or 0.45, -d / 2 - 0.02 }, 0.02),
    })),
    { name = "Led", position = { 0, 1.35, -d / 2 - 0.04 },
      components = { { type = "MeshRenderer", color = "#2A0A06", smoothness = 0.9,
                       emission = { 0.5, 0.03, 0.01 }, bake = false, shape = S.sphere(0.14) } } },
  }
  if t.drawer then
    -- A shallow drawer under the plates, its tray inside the plinth: moving "Drawer" along its
    -- local -z opens it; drawer.children lie in its tray (its floor at y = 0.1 of the drawer).
    local dw = t.drawer.width or 4.6
    local depth = d - 0.4
    local drawer = S.node("Drawer", { position = { 0, 0.3, -d / 2 + depth / 2 + 0.02 },
      children = S.append({
        S.part("Tray", S.wood(t.wood or "#7A4E36"), {
          S.box({ dw - 0.2, 0.08, depth }, { 0, 0.04, 0 }, 0.02),
          S.box({ 0.08, 0.45, depth }, { -dw / 2 + 0.14, 0.25, 0 }, 0.02),
          S.box({ 0.08, 0.45, depth }, { dw / 2 - 0.14, 0.25, 0 }, 0.02),
          S.box({ dw - 0.2, 0.45, 0.08 }, { 0, 0.25, depth / 2 - 0.04 }, 0.02),
          S.box({ dw, 0.58, 0.12 }, { 0, 0.29, -depth / 2 - 0.06 }, 0.03),
        }),
        S.part("Baize", S.cloth("#3E6B4E"), {
          S.box({ dw - 0.4, 0.02, depth - 0.15 }, { 0, 0.09, 0 }, 0.005) }),
        S.part("Pull", P.materials.brass, {
          S.box({ 0.9, 0.1, 0.1 }, { 0, 0.3, -depth / 2 - 0.22 }, 0.04),
          S.box({ 0.08, 0.1, 0.14 }, { -0.4, 0.3, -depth / 2 - 0.16 }, 0.03),
          S.box({ 0.08, 0.1, 0.14 }, { 0.4, 0.3, -depth / 2 - 0.16 }, 0.03),
        }),
      }, t.drawer.children or {}),
    })
    for _, part in ipairs(drawer.children) do
      local mesh = part.components and part.components[1]
      if mesh and mesh.type == "MeshRenderer" then mesh.bake = false end
    end
    children[#children + 1] = drawer
  end
  if t.plates ~= false then
    -- The plates sit between the Led's ring and the ends, one under each place.
    S.append(children, {
      S.part("Plates", P.materials.brass, plates),
      S.part("PlateFigures", P.materials.socket, outlines),
      S.part("PlateCuts", P.materials.brass, plateCuts),
    })
  end
  -- The lock sits on Figure itself, the parent of the figures, whose children must all be
  -- figures. A figure's references resolve from Figure's path ("" names it: "<path>/" finds it).
  local figures = {}
  for k, slot in ipairs(answer) do
    assert(pieces[slot], "the figures' answer names place " .. tostring(slot))
    local look = slot % 2 == 1 and figureLooks.light or figureLooks.dark
    local shapes, cut = figureShapes(pieces[slot])
    local mesh = S.mesh(look, shapes)
    mesh.bake = false
    local inner
    if #cut > 0 then
      inner = { S.part("Cut", slot % 2 == 1 and figureLooks.dark or figureLooks.light, cut) }
      inner[1].components[1].bake = false
    end
    figures[k] = events.ownedByParent({
      name = "F" .. slot, position = { M.figureX(slot, #pieces), plinthTop, 0 },
      children = inner,
      components = {
        -- A quick sink: a press that comes while a figure moves is not taken, so the motion
        -- must be over before a player's next tap.
        { type = "Puzzle_S11_Locker_Puzzle", movetime = 0.45,
          manager = events.own("", "Puzzle_S11_Locker_Manager") },
        mesh, { type = "BoxCollider", size = { pitch, 2.2, 1.2 }, center = { 0, 1.1, 0 } },
      },
    })
  end
  for k, slot in ipairs(answer) do
    if hidden[slot] then figures[k].active = false end
  end
  children[#children + 1] = events.ownedByParent({
    name = "Figure", children = figures,
    components = { { type = "Puzzle_S11_Locker_Manager", Figure = events.own("Figure", "Transform"),
                     red_led = events.own("Led", "Transform"),
                     eventClear = events.own("Solved", "MyEventCtrl") } },
  })
  children[#children + 1] = events.object({ name = "Solved", steps = t.solved })
  S.append(children, t.children or {})
  return spot({ name = t.name, position = t.position or { 0, 0, 0 },
                rotation = { 0, t.turn or 0, 0 }, hint = t.hint,
                tapSize = t.tapSize or { w, S.tap, d + 1 },
                tapCenter = t.tapCenter or { 0, plinthTop, 0 },
                target = { 0, plinthTop + 0.6, 0 } },
              "Figures", w, children, t.camera or { 0, plinthTop + 5.5, -w * 1.75 })
end

return M
