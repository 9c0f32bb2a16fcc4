-- Pieces that turn a fixed step at each touch: knobs, blocks, wheels and dice dials. Each
-- mechanism hangs on a wall in its own frame and zooms in when tapped; its pieces take taps only
-- then. What a piece shows follows its count, so its answer can be read off it.
--
--   local rotary = require "kit.puzzles_rotary"
--   rotary.knobs  { wall = "right", along = 2, height = 8, answer = { 3, 1, 4, 5, 2 },
--                   solved = { ... } }                          -- five knobs, marks 1..5
--   rotary.blocks { ..., answer = { 0, 2, 1, 3 }, start = { 1, 0, 0, 2 },
--                   left = { ... }, right = { ... } }          -- arrows, quarter turns 0..3
--   rotary.wheels { ..., symbols = { "star", "circle", "square", "cross" },
--                   answer = { 2, 4, 1, 3 }, solved = { ... } } -- four wheels, faces 1..4
--   rotary.dice   { ..., answer = { 3, 5, 1, 2 }, solved = { ... } }     -- dials 1..5
--   rotary.diceRows { ..., back = { 2, 6, 4 }, front = { 1, 1, 5 },
--                     backLeft = {...}, backRight = {...}, frontLeft = {...}, frontRight = {...} }
--   rotary.diceRow { wall = "right", along = 2, height = 4, back = true, dials = 4 } -- one row
--   rotary.diceManager { back = { dice = "Back/Case/Dice", answer = { 3, 5, 2, 4 } },
--                        front = { dice = "Front/Case/Dice", answer = { 4, 2, 5, 3 } },
--                        backLeft = {...}, ... }              -- in shared: reads both rows
--   rotary.handle { position = ..., rocks = { "Back/RockTop", "Back/RockLow" }, opened = {...} }
--
-- knobs (stage 24): a knob's count runs 1..5 with its turns from 0 (the top mark, 5), so each
-- answer is 1..5. blocks (stage 15): `answer` and `start` are quarter turns 0..3 of each block's
-- arrow (0 up, then anticlockwise); the solve shows a key in the tray below and plays `left` and
-- `right`; `key` (a path) is shown instead where the room keeps its own, with no tray, and
-- `children` go on the board beside the blocks. wheels (stage 27): four wheels of four faces,
-- each answer a face 1..4. dice (stage 19): dials of faces 1..5 read in a window, as many as the
-- answer has entries (dials = n for more).
-- diceRows (stage 20): two rows of dials 1..6, each solving on its own. handle: the dice room's
-- door handle, which plays `opened` once both rocks are gone.
--
-- Other fields: name, position and turn (or wall, along, height, offset), hint, start counts
-- (`start`), and the steps played on a solve.
local S = require "kit.shape"
local P = require "kit.puzzles"
local events = require "kit.events"
local rows = require "kit.puzzles_rows"

local M = {}

local movingMesh = rows.movingMesh
local inkPaint = S.paint(P.colors.ink, 0.5)

-- A board: wood with a brass plate and a slate field, in the mechanism's frame.
local function board(width, height)
  return S.node("Body", { children = {
    S.part("Board", P.materials.wood, { S.box({ width, height, 0.14 }, { 0, 0, -0.07 },
                                              S.bevel.furniture, { sharp = { "back" } }) }),
    S.part("Plate", P.materials.plate, { S.box({ width - 0.2, height - 0.2, 0.08 },
                                               { 0, 0, -0.16 }, 0.05) }),
    S.part("Field", P.materials.slate, { S.box({ width - 0.55, height - 0.55, 0.05 },
                                               { 0, 0, -0.2 }, 0.04) }),
  } })
end

-- A label (a digit or a symbol) `size` high, its face toward -z.
local function label(name, text, size, color, more)
  local node = { name = name, components = { rows.symbol(text, size, color or P.colors.ink) } }
  return S.merge(node, more or {})
end

-- Labels around a centre, the k-th `(k - 1) * step` degrees clockwise from the top as one faces
-- them, each standing out from the centre. A knob's pointer goes round clockwise, so its marks
-- are met in this order; a dial turned about its own z goes round anticlockwise, so its labels
-- come to the top in this order. Upright labels stay level (marks on a fixed plate); the others
-- turn with the ring, each level when it comes to the top.
local function labelRing(texts, radius, size, step, z, color, upright)
  local out = {}
  for k, text in ipairs(texts) do
    local a = (k - 1) * step
    if upright then
      local x, y = S.clockPoint(radius, a / 360)
      out[k] = label("At" .. k, text, size, color, { position = { x, y, z } })
    else
      out[k] = { name = "At" .. k, rotation = { 0, 0, -a }, children = {
        label("Label", text, size, color, { position = { 0, radius, z } }),
      } }
    end
  end
  return out
end

local function spot(t, defaultName, width, height, components, children)
  local position, rotation = S.place(t, 0)
  local camera, target = rows.zoomView(width, height)
  return events.spot({
    name = t.name or defaultName, position = position, rotation = rotation, active = t.active,
    size = { math.max(S.tap, width), math.max(S.tap, height), 1.8 }, center = { 0, 0, -0.9 },
    camera = camera, target = target, components = components, hint = t.hint,
    children = children,
  })
end

local function checkAnswer(answer, count, low, high, what)
  assert(type(answer) == "table" and (count == nil or #answer == count),
         what .. ": give " .. (count or "one or more") .. " answers")
  for i, a in ipairs(answer) do
    assert(math.type(a) == "integer" and a >= low and a <= high,
           what .. ": answer " .. i .. " must be " .. low .. ".." .. high)
  end
end

-- ---- knobs ----------------------------------------------------------------------------------

M.knobCount, M.knobMarks = 5, 5

function M.knobs(t)
  checkAnswer(t.answer, M.knobCount, 1, M.knobMarks, "knobs")
  -- Three knobs over two, so that the zoomed view comes close enough to read their marks.
  local pitch, width, height = 1.45, 5.0, 3.7
  local children = { board(width, height) }
  local marks = {}
  for m = 1, M.knobMarks do
    marks[m] = tostring(m % M.knobMarks == 0 and M.knobMarks or m)
  end
  -- Mark 5 at the top, 1 a fifth of a turn clockwise: where the pointer stands after each turn.
  local ringTexts = { marks[5], marks[1], marks[2], marks[3], marks[4] }
  for i = 1, M.knobCount do
    local top = i <= 3
    local x = top and (i - 2) * pitch or (i - 4.5) * pitch
    local y = top and 0.72 or -0.78
    local start = t.start and t.start[i] or 0
    children[#children + 1] = { name = "Marks" .. i, position = { x, y, -0.23 },
                                children = labelRing(ringTexts, 0.47, 0.26, 72, 0, P.colors.ivory,
                                                          true) }
    -- The knob turns about its own y, which points out of the board toward the room; a knob that
    -- starts on from 0 has its pointer turned that far.
    children[#children + 1] = {
      name = "Knob" .. i, position = { x, y, -0.24 }, rotation = { -90, 0, 0 },
      components = { movingMesh(P.materials.brass, {
        S.cylinder(0.28, 0.12, { 0, 0.06, 0 }, 0.03),
        S.cylinder(0.2, 0.16, { 0, 0.2, 0 }, 0.04),
      }) },
      children = {
        { name = "Pointer", rotation = { 0, start * 72, 0 },
          components = { movingMesh(inkPaint, {
            S.box({ 0.07, 0.03, 0.22 }, { 0, 0.285, 0.12 }, 0.01) }) } },
        { name = "Grip", components = {
          { type = "Puzzle_S24_Locker_Puzzle", rotZ = 72, duration = 0.3, curve = "OutBack",
            clear_count = start, clear_num = t.answer[i] },
          { type = "BoxCollider", size = { 0.9, 0.5, 0.9 }, center = { 0, 0.2, 0 } },
        } },
      },
    }
  end
  children[#children + 1] = events.object({ name = "Solved", steps = t.solved })
  return spot(t, "Knobs", width, height, {
    { type = "Puzzle_S24_Locker_Manager", myEvent_clear = events.own("Solved", "MyEventCtrl") },
  }, children)
end

-- ---- blocks ---------------------------------------------------------------------------------

function M.blocks(t)
  checkAnswer(t.answer, nil, 0, 3, "blocks")
  local n = #t.answer
  local pitch = 0.95
  local width, height = n * pitch + 0.9, 2.9
  local blocks = {}
  for i = 1, n do
    local start = t.start and t.start[i] or 0
    assert(math.type(start) == "integer" and start >= 0 and start <= 3,
           "blocks: a start is 0..3")
    blocks[i] = {
      name = "Block" .. i, position = { (i - (n + 1) / 2) * pitch, 0.35, -0.3 },
      rotation = { 0, 0, start * 90 },
      components = { movingMesh(P.materials.key, { S.box({ 0.8, 0.8, 0.3 }, nil, 0.05) }) },
      children = {
        { name = "Arrow", position = { 0, 0, -0.16 }, components = { movingMesh(inkPaint, {
          S.extrude(S.polygon({ { 0, 0.3 }, { 0.22, 0.06 }, { 0.08, 0.06 }, { 0.08, -0.28 },
                                { -0.08, -0.28 }, { -0.08, 0.06 }, { -0.22, 0.06 } }, 0.02),
                    0.03, nil, 0.01) }) } },
        { name = "Handle", components = {
          { type = "Puzzle_S15_Locker_Puzzle", rotZ = 90, duration = 0.3, curve = "OutBack",
            clear_count = start, clear_num = t.answer[i] },
          { type = "BoxCollider", size = { 0.9, 0.9, 0.5 } },
        } },
      },
    }
  end
  -- The manager's children are the blocks, in order.
  local holder = events.ownedByParent({ name = "Blocks", children = blocks })
  local children = { board(width, height) }
  if not t.key then
    S.append(children, {
      -- The tray the key is shown in, framed in brass so that it reads as a recess.
      S.part("Tray", P.materials.socket, { S.box({ 1.6, 0.5, 0.08 }, { 0, -0.8, -0.24 }, 0.04) }),
      S.part("TrayRim", P.materials.brass, {
        S.extrude(S.ring(S.rectPoints(1.74, 0.64), S.rectPoints(1.56, 0.46), 0.03), 0.04,
                  { 0, -0.8, -0.28 }, 0.01) }),
      { name = "Key", active = false, position = { 0, -0.8, -0.32 },
        components = { movingMesh(P.materials.brass, {
          S.torus(0.11, 0.03, { -0.35, 0, 0 }, { rotation = { 90, 0, 0 } }),
          S.cylinder(0.028, 0.5, { 0, 0, 0 }, 0, { rotation = { 0, 0, 90 } }),
          S.box({ 0.05, 0.13, 0.03 }, { 0.19, -0.06, 0 }, 0.01),
        }) } },
    })
  end
  S.append(children, {
    holder,
    events.object({ name = "Left", steps = t.left }),
    events.object({ name = "Right", steps = t.right }),
  }, t.children or {})
  holder.components = { {
    type = "Puzzle_S15_Locker_Manager", key_obj = t.key and events.ref(t.key) or events.own("Key"),
    front_left_glass = events.own("Left", "MyEventCtrl"),
    front_right_glass = events.own("Right", "MyEventCtrl"),
  } }
  return spot(t, "Blocks", width, height, nil, children)
end

-- ---- wheels ---------------------------------------------------------------------------------

M.wheelCount, M.wheelFaces = 4, 4

function M.wheels(t)
  checkAnswer(t.answer, M.wheelCount, 1, M.wheelFaces, "wheels")
  local symbols = t.symbols or { "1", "2", "3", "4" }
  assert(#symbols == M.wheelFaces, "wheels: four symbols, one a face")
  local pitch, side = 0.75, 0.62
  local width, height = M.wheelCount * pitch + 1.6, 2.2
  local children = {
    board(width, height),
    S.part("Axle", P.materials.darkBrass, {
      S.cylinder(0.08, M.wheelCount * pitch + 0.6, { 0, 0, -0.55 }, 0.02,
                 { rotation = { 0, 0, 90 } }),
      S.box({ 0.16, 0.7, 0.5 }, { -(M.wheelCount * pitch) / 2 - 0.25, 0, -0.42 }, 0.04),
      S.box({ 0.16, 0.7, 0.5 }, { (M.wheelCount * pitch) / 2 + 0.25, 0, -0.42 }, 0.04),
    }),
  }
  for i = 1, M.wheelCount do
    local start = t.start and t.start[i] or 1
    -- Face k comes to the front after k - 1 quarter turns about x: it starts that far back.
    local faces = {}
    for k, s in ipairs(symbols) do
      faces[k] = { name = "Face" .. k, rotation = { -(k - 1) * 90, 0, 0 }, children = {
        label("Label", s, side * 0.6, nil, { position = { 0, 0, -side / 2 - 0.005 } }),
      } }
    end
    children[#children + 1] = {
      name = "Wheel" .. i, position = { (i - (M.wheelCount + 1) / 2) * pitch, 0, -0.55 },
      components = {
        { type = "Puzzle_S27_Locker_Puzzle", rotX = 90, duration = 0.3, curve = "OutBack",
          current_count = start, clear_count = t.answer[i] },
        { type = "BoxCollider", size = { pitch * 0.95, side + 0.2, side + 0.2 } },
      },
      children = {
        { name = "Prism", rotation = { (start - 1) * 90, 0, 0 },
          components = { movingMesh(P.materials.key, {
            S.box({ side - 0.04, side, side }, nil, 0.05) }) },
          children = faces },
      },
    }
  end
  children[#children + 1] = events.object({ name = "Solved", steps = t.solved })
  return spot(t, "Wheels", width, height, {
    { type = "Puzzle_S27_Locker_Manager", myEvent_clear = events.own("Solved", "MyEventCtrl") },
  }, children)
end

-- ---- dice dials -----------------------------------------------------------------------------

-- A dial of `faces` numbers turned by a step about its own z; the number at the top shows in the
-- housing's window. `turnsItself`: the piece is the wheel (stage 20), else the piece holds a
-- housing first and the wheel second (stage 19).
local function dial(name, x, y, faces, start, piece, turnsItself)
  local step = 360 / faces
  local texts = {}
  for k = 1, faces do
    texts[k] = tostring(k)
  end
  local wheel = {
    name = turnsItself and name or "Wheel", rotation = { 0, 0, (start - 1) * step },
    components = { movingMesh(P.materials.key, {
      S.cylinder(0.46, 0.12, nil, 0.03, { rotation = { 90, 0, 0 } }) }) },
    children = labelRing(texts, 0.3, 0.22, step, -0.07),
  }
  -- The housing: a brass ring and a cover plate over the wheel, with a framed window over the
  -- top number only, so that the numbers turned away are hidden rather than read askew.
  local outline, window = {}, {}
  for i = 40, 1, -1 do
    local px, py = S.clockPoint(0.47, i / 40)
    outline[#outline + 1] = { px, py }
  end
  for _, p in ipairs(S.rectPoints(0.3, 0.26)) do
    table.insert(window, 1, { p[1], p[2] + 0.3 })
  end
  local housing = { name = "Housing", components = { S.mesh(P.materials.brass, {
    S.torus(0.5, 0.05, { 0, 0, -0.09 }, { rotation = { 90, 0, 0 } }),
    S.extrude(S.ring(S.rectPoints(0.42, 0.36), S.rectPoints(0.3, 0.26), 0.03), 0.03,
              { 0, 0.3, -0.12 }, 0.01),
    S.cylinder(0.07, 0.05, { 0, -0.05, -0.12 }, 0.015, { rotation = { 90, 0, 0 } }),
  }) } }
  housing.children = { S.part("Cover", P.materials.darkBrass, {
    S.extrude(S.polygon(outline, 0, { window }), 0.02, { 0, 0, -0.095 }, 0.005),
  }) }
  local collider = { type = "BoxCollider", size = { 1.0, 1.0, 0.4 } }
  if turnsItself then
    wheel.position = { x, y, -0.3 }
    wheel.components[#wheel.components + 1] = piece
    wheel.components[#wheel.components + 1] = collider
    housing.position = { x, y, -0.3 }
    housing.name = name .. "Housing"
    return wheel, housing
  end
  return { name = name, position = { x, y, -0.3 }, components = { piece, collider },
           children = { housing, wheel } }
end

function M.dice(t)
  checkAnswer(t.answer, nil, 1, 5, "dice")
  local n = t.dials or #t.answer
  assert(n >= #t.answer, "dice: more answers than dials")
  local pitch = 1.1
  local width, height = n * pitch + 0.8, 2.0
  local dice = {}
  for i = 1, n do
    local start = t.start and t.start[i] or 1
    dice[i] = dial("Die" .. i, (i - (n + 1) / 2) * pitch, 0, 5, start,
                   { type = "Puzzle_S19_Locker_Puzzle", rotZ = 72, duration = 0.3,
                     curve = "OutBack", num = start }, false)
  end
  local children = { board(width, height), { name = "Dice", children = dice },
                     events.object({ name = "Solved", steps = t.solved }) }
  return spot(t, "Dice", width, height, {
    { type = "Puzzle_S19_Locker_Manager", dic_obj = events.own("Dice", "Transform"),
      dic_num_clear = t.answer, myEvent_clear = events.own("Solved", "MyEventCtrl") },
  }, children)
end

function M.diceRows(t)
  checkAnswer(t.back, nil, 1, 6, "back dice")
  checkAnswer(t.front, nil, 1, 6, "front dice")
  local n = math.max(#t.back, #t.front)
  local pitch = 1.1
  local width, height = n * pitch + 0.8, 3.2
  local children = { board(width, height) }
  for r, row in ipairs({ { "Back", t.back, 0.6, true }, { "Front", t.front, -0.6, false } }) do
    local holder = { name = row[1] .. "Dice", children = {} }
    for i = 1, #row[2] do
      local start = t.start and t.start[r] and t.start[r][i] or 1
      local wheel, housing = dial("Die" .. i, (i - (#row[2] + 1) / 2) * pitch, row[3], 6, start,
                                  { type = "Puzzle_S20_Locker_Puzzle", rotZ = 60, duration = 0.3,
                                    curve = "OutBack", num = start, isBack = row[4] }, true)
      holder.children[i] = wheel
      children[#children + 1] = housing
      housing.name = row[1] .. housing.name
    end
    children[#children + 1] = holder
  end
  for _, list in ipairs({ "backLeft", "backRight", "frontLeft", "frontRight" }) do
    children[#children + 1] = events.object({ name = list:sub(1, 1):upper() .. list:sub(2),
                                              steps = t[list] })
  end
  return spot(t, "DiceRows", width, height, {
    { type = "Puzzle_S20_Locker_Manager",
      back_dic_obj = events.own("BackDice", "Transform"),
      front_dic_obj = events.own("FrontDice", "Transform"),
      back_dic_num_ = t.back, front_dic_num_ = t.front,
      black_left_glass = events.own("BackLeft", "MyEventCtrl"),
      black_right_glass = events.own("BackRight", "MyEventCtrl"),
      front_left_glass = events.own("FrontLeft", "MyEventCtrl"),
      front_right_glass = events.own("FrontRight", "MyEventCtrl") },
  }, children)
end

-- One row of the dice room's dials in a case of its own, for a room whose two rows stand apart
-- (one a half): `back` says which half's answer it is read against. Its dials are the children of
-- "Dice", in order; `children` go on the board beside them (an emblem, a label). diceManager,
-- in `shared`, reads both rows by their paths and plays the four lists.
function M.diceRow(t)
  local n = t.dials or 4
  local pitch = 1.1
  local width, height = n * pitch + 0.8, t.boardHeight or 2.0
  local holder = { name = "Dice", children = {} }
  local children = { board(width, height) }
  for i = 1, n do
    local start = t.start and t.start[i] or 1
    local wheel, housing = dial("Die" .. i, (i - (n + 1) / 2) * pitch, t.rowY or 0, 6, start,
                                { type = "Puzzle_S20_Locker_Puzzle", rotZ = 60, duration = 0.3,
                                  curve = "OutBack", num = start, isBack = t.back or false },
                                true)
    holder.children[i] = wheel
    children[#children + 1] = housing
  end
  children[#children + 1] = holder
  S.append(children, t.children or {})
  return spot(t, "DiceRow", width, height, nil, children)
end

function M.diceManager(t)
  checkAnswer(t.back.answer, nil, 1, 6, "back dice")
  checkAnswer(t.front.answer, nil, 1, 6, "front dice")
  local children = {}
  for _, list in ipairs({ "backLeft", "backRight", "frontLeft", "frontRight" }) do
    children[#children + 1] = events.object({ name = list:sub(1, 1):upper() .. list:sub(2),
                                              steps = t[list] })
  end
  return {
    name = t.name or "DiceCases",
    components = { {
      type = "Puzzle_S20_Locker_Manager",
      back_dic_obj = events.ref(t.back.dice, "Transform"),
      front_dic_obj = events.ref(t.front.dice, "Transform"),
      back_dic_num_ = t.back.answer, front_dic_num_ = t.front.answer,
      black_left_glass = events.own("BackLeft", "MyEventCtrl"),
      black_right_glass = events.own("BackRight", "MyEventCtrl"),
      front_left_glass = events.own("FrontLeft", "MyEventCtrl"),
      front_right_glass = events.own("FrontRight", "MyEventCtrl"),
    } },
    children = children,
  }
end

-- ---- the dice room's door handle ------------------------------------------------------------

function M.handle(t)
  assert(type(t.rocks) == "table" and #t.rocks == 2, "a handle waits for two rocks (paths)")
  local position, rotation = S.place(t, 0)
  return {
    name = t.name or "Handle", position = position, rotation = rotation,
    components = {
      { type = "ClearCheck", myEvent_clear = events.own("Opened", "MyEventCtrl"),
        top_rock = events.ref(t.rocks[1], "Transform"),
        bottom_rock = events.ref(t.rocks[2], "Transform") },
      S.tapBox({ 1, 1, 1 }, { 0, 0, -0.5 }, 1.5),
    },
    children = {
      S.part("Rose", P.materials.brass, { S.cylinder(0.25, 0.06, { 0, 0, -0.03 }, 0.02,
                                                     { rotation = { 90, 0, 0 } }) }),
      S.part("Lever", P.materials.brass, {
        S.cylinder(0.06, 0.3, { 0, 0, -0.18 }, 0.02, { rotation = { 90, 0, 0 } }),
        S.capsule(0.06, 0.8, { 0.35, 0, -0.33 }, { rotation = { 0, 0, 90 } }),
      }),
      events.object({ name = "Opened", steps = t.opened }),
    },
  }
end

return M
