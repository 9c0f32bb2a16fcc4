-- Things turned until each stands at its answer: clocks stepped by buttons, and the rings of a
-- rose window dragged round.
--
--   local dials = require "kit.puzzles_dials"
--   dials.clocks { wall = "right", along = 3, height = 8, answers = { 3, 6, 1 },
--                  solved = { events.zoom_out(), events.clear() } }
--   dials.quarters { wall = "left", along = -4, height = 7, answers = { 2, 3, 4, 1 }, ... }
--   dials.rose { wall = "right", along = -3, height = 10, answers = { 3, 5, 2 }, ... }
--   dials.dialLock { solved = { ... } }     -- and three dials anywhere in the room:
--   dials.dial { wall = "right", along = -3, height = 9, answer = 3, shape = "round" }
--   dials.dial { wall = "left", along = 4, height = 9, answer = 2, shape = "arch",
--                asleep = { events.say(502) } }
--
-- clocks: three clocks over three buttons; a press steps a clock's hand one eighth round,
-- clockwise. answers: for each clock the eighths from twelve where its hand must stand (1..7,
-- so none starts at its answer). It hangs on a wall: the buttons press into it along the world
-- axes. A solve from the front half turns the room before the steps play.
-- dialLock and dial: the same lock with its three clocks apart, each a one-hand face of eight
-- marks (kit.props.markfaces' markFace, in its case shape) over a button in a console of its own,
-- so that the clocks can hang on both walls and in furniture. A dial on the right wall reads its
-- hand about z and takes answers 1..7; one on the left wall reads it about x, which tells only
-- 2 and 6 apart. `answer` counts marks clockwise from the top, where every hand starts. With
-- `asleep` (steps), the button starts with its collider off under a stand-in ("Asleep") that
-- plays those steps; a room wakes it by switching the stand-in's collider off and "Button"'s on.
-- dialLock: the manager and its steps; a dial's button finds it as the one lock in the room.
-- quarters: four clocks that step a quarter turn each; answers are positions 1..4, 1 being
-- twelve o'clock (where they start), 2 three o'clock and so on. With `starts` (a position for
-- each hand, 1 by default) the hands start there instead, and an answer may be any position but
-- its hand's start; `radius` and `pitch` size the faces, `decor(i, x, y, r)` adds a room's own
-- nodes round face i (centred at x, y on the board), and `board` ({ width, height }) sizes it.
-- rose: a round window of three glass rings, each dragged about the centre and snapping to
-- eighths. answers: for each ring from the inside out, how many eighths clockwise it must turn
-- from where it starts (1..7) until its golden pane points at the crown of the frame, which
-- makes the window whole.
--
-- Other fields: name, wall, along, height (or position and rotation), offset, solved (the
-- steps played once solved), hint (paths the search hint shows).
local S = require "kit.shape"
local P = require "kit.puzzles"
local events = require "kit.events"
local Parts = require "kit.puzzles_parts"
local Props = require "kit.props.markfaces"

local M = {}

M.clockCount, M.quarterCount, M.ringCount = 3, 4, 3

local faceColor = "#F1E4C8"
local handMaterial = S.metal("#2E2620", 0.6)
local glassMetal = S.metal("#3C3631", 0.45)

local function checkAnswers(answers, count, low, high, what)
  assert(type(answers) == "table" and #answers == count,
         what .. " need " .. count .. " answers")
  for i, a in ipairs(answers) do
    assert(math.type(a) == "integer" and a >= low and a <= high,
           what .. ": answer " .. i .. " must be a whole number from " .. low .. " to " .. high)
  end
end

-- A clock face on the board: brass bezel, ivory face, `marks` ticks from twelve, and the hand
-- on a child of its own that turns ("Hand").
local function clockFace(name, x, y, radius, marks)
  local ticks = {}
  for i = 0, marks - 1 do
    local tx, ty = S.clockPoint(radius * 0.78, i / marks)
    local long = i == 0
    ticks[#ticks + 1] = S.box({ long and 0.07 or 0.05, long and 0.2 or 0.12, 0.02 },
                              { tx, ty, -0.07 }, 0.008, { rotation = { 0, 0, -360 * i / marks } })
  end
  local hand = {
    S.extrude(S.polygon({ { -0.05, -0.12 }, { 0.05, -0.12 }, { 0.018, radius * 0.7 },
                          { 0, radius * 0.78 }, { -0.018, radius * 0.7 } }, 0.01), 0.025,
              { 0, 0, 0 }, 0.006),
    S.cylinder(0.07, 0.04, { 0, 0, 0 }, 0.01, { rotation = { 90, 0, 0 } }),
  }
  return S.node(name, { position = { x, y, -0.18 }, children = {
    S.part("Bezel", P.materials.brass,
           { S.torus(radius + 0.02, 0.06, { 0, 0, -0.06 }, { rotation = { 90, 0, 0 } }) }),
    S.part("Face", S.paint(faceColor, 0.45),
           { S.cylinder(radius, 0.04, { 0, 0, -0.04 }, 0.01, { rotation = { 90, 0, 0 } }) }),
    S.part("Ticks", S.paint(P.colors.ink, 0.3), ticks),
    { name = "Hand", position = { 0, 0, -0.1 },
      components = { S.with(S.mesh(handMaterial, hand), { bake = false }) } },
  } })
end

-- A round button in a brass collar, its face toward -z; it moves, so it is not baked.
local function roundButton(name, x, y, piece)
  return events.ownedByParent({
    name = name, position = { x, y, -0.3 },
    components = {
      piece,
      { type = "BoxCollider", size = { 0.62, 0.62, 0.3 } },
      S.with(S.mesh(P.materials.key, {
        S.cylinder(0.22, 0.12, { 0, 0, 0 }, 0.04, { rotation = { 90, 0, 0 } }),
      }), { bake = false }),
    },
  })
end

local function collar(x, y)
  return S.torus(0.27, 0.045, { x, y, -0.2 }, { rotation = { 90, 0, 0 } })
end

-- The board behind a row of clocks with buttons under them.
local function board(width, height, collars)
  return Parts.board(width, height, nil, { S.part("Collars", P.materials.darkBrass, collars) })
end

-- The world direction into the wall the prop hangs on.
local function intoWall(t, depth)
  if t.press then return t.press end
  assert(t.wall == "right" or t.wall == "left",
         "clocks press along the world axes: hang them on a wall, or give press = { x, y, z }")
  if t.wall == "right" then return { 0, 0, -depth } end
  return { depth, 0, 0 }
end

local function spot(t, defaultName, width, children, camera)
  local position, rotation = S.place(t, 0)
  return events.spot({
    name = t.name or defaultName, position = position, rotation = rotation, active = t.active,
    size = { math.max(S.tap, width), 3.8, 1.8 }, center = { 0, 0, -0.9 },
    camera = { 0, 0, -camera }, target = { 0, 0, 0 }, hint = t.hint, children = children,
  })
end

-- A row of `count` clocks `pitch` apart, each over its button: its manager and buttons of the
-- piece that `button(i)` gives, the faces of `radius` with `marks` ticks, on a board of `width`
-- by `height`, seen from `camera` away.
local function clockRow(t, o)
  local children = {
    events.ownedByParent({ name = "Lock", components = {
      { type = o.manager, myEvent_clear = events.own("Solved", "MyEventCtrl") },
    } }),
    events.object({ name = "Solved", steps = t.solved }),
  }
  local collars = {}
  for i = 1, o.count do
    local x = (i - (o.count + 1) / 2) * o.pitch
    local face = clockFace("Clock" .. i, x, 0.45, o.radius, o.marks)
    if o.handTurn then face.children[#face.children].rotation = { 0, 0, o.handTurn(i) } end
    children[#children + 1] = face
    children[#children + 1] = roundButton("Button" .. i, x, o.buttonY, o.button(i))
    collars[#collars + 1] = collar(x, o.buttonY)
    if o.decor then S.append(children, o.decor(i, x, 0.45, o.radius)) end
  end
  table.insert(children, 1, board(o.width, o.height, collars))
  return spot(t, o.name, o.width, children, o.camera)
end

function M.clocks(t)
  checkAnswers(t.answers, M.clockCount, 1, 7, "the clocks")
  local press = intoWall(t, 0.1)
  return clockRow(t, {
    name = "Clocks", manager = "Puzzle_S5_Locker_Manager", count = M.clockCount, pitch = 1.25,
    radius = 0.52, marks = 8, buttonY = -1.05, width = 4.4, height = 3.3, camera = 8.8,
    -- The hand steps clockwise, which the world's angle about z counts down from eight.
    button = function(i)
      return {
        type = "Puzzle_S5_Locker_Puzzle", Clock = events.own("Clock" .. i .. "/Hand", "Transform"),
        moveX = press[1], moveY = press[2], moveZ = press[3], rotZ = -45, duration = 0.15,
        curve = "OutQuad", clearangle = 8 - t.answers[i], blue_clock = true,
      }
    end,
  })
end

function M.dialLock(t)
  return S.node(t.name or "DialLock", { children = {
    events.ownedByParent({ name = "Lock", components = {
      { type = "Puzzle_S5_Locker_Manager", myEvent_clear = events.own("Solved", "MyEventCtrl") },
    } }),
    events.object({ name = "Solved", steps = t.solved }),
  } })
end

function M.dial(t)
  assert(t.wall == "right" or t.wall == "left", "a dial hangs on a wall: its button presses in")
  local right = t.wall == "right"
  checkAnswers({ t.answer }, 1, 1, 7, "a dial")
  assert(right or t.answer == 2 or t.answer == 6,
         "a dial on the left wall reads its hand about x: its answer is 2 or 6")
  local r = t.radius or 1.3
  local press = intoWall(t, 0.12)
  local buttonY, consoleY = -r - 1.25, -r - 1.2
  local position, rotation = S.place(t, 0, t.offset or 0.02)
  local button = {
    type = "Puzzle_S5_Locker_Puzzle", Clock = events.own("Face/Hand", "Transform"),
    moveX = press[1], moveY = press[2], moveZ = press[3], duration = 0.15, curve = "OutQuad",
    -- The hand steps clockwise, which both readings count down from eight.
    rotX = right and 0 or -45, rotZ = right and -45 or 0, blue_clock = right,
    clearangle = 8 - t.answer,
  }
  local children = {
    Props.markFace { name = "Face", position = { 0, 0, 0 }, radius = r, shape = t.shape,
                     case = t.case, painted = t.painted, palette = t.palette,
                     handTurn = not right and 90 or nil },
    S.part("Console", P.materials.wood, {
      S.box({ 2.5, 1.6, 0.9 }, { 0, consoleY, -0.45 }, S.bevel.furniture),
      S.box({ 2.7, 0.16, 1.0 }, { 0, consoleY + 0.86, -0.5 }, 0.05),
    }),
    S.part("Collar", P.materials.brass, {
      S.torus(0.46, 0.07, { 0, buttonY, -0.93 }, { rotation = { 90, 0, 0 } }),
      S.box({ 2.3, 0.08, 0.05 }, { 0, consoleY - 0.66, -0.92 }, 0.02),
    }),
    events.ownedByParent({
      name = "Button", position = { 0, buttonY, -1.0 },
      components = {
        button,
        { type = "BoxCollider", size = { 1.4, 1.4, 0.5 }, enabled = not t.asleep },
        S.with(S.mesh(P.materials.brass, {
          S.cylinder(0.36, 0.2, { 0, 0, -0.02 }, 0.06, { rotation = { 90, 0, 0 } }),
        }), { bake = false }),
      },
    }),
  }
  if t.asleep then
    children[#children + 1] = events.object({
      name = "Asleep", position = { 0, buttonY, -1.2 }, size = { 1.4, 1.4, 0.4 },
      steps = t.asleep,
    })
  end
  return S.node(t.name or "Dial", { position = position, rotation = rotation, active = t.active,
                                    children = children })
end

function M.quarters(t)
  local starts = t.starts or { 1, 1, 1, 1 }
  checkAnswers(starts, M.quarterCount, 1, 4, "the quarter clocks' starts")
  checkAnswers(t.answers, M.quarterCount, 1, 4, "the quarter clocks")
  for i, a in ipairs(t.answers) do
    assert(a ~= starts[i], "the quarter clocks: clock " .. i .. " starts at its answer")
  end
  local size = t.board or { 4.6, 2.9 }
  return clockRow(t, {
    name = "Quarters", manager = "Puzzle_S28_Locker_Manager2", count = M.quarterCount,
    pitch = t.pitch or 1.0, radius = t.radius or 0.36, marks = 4, buttonY = -0.85,
    width = size[1], height = size[2], camera = t.camera or 9.2, decor = t.decor,
    -- A hand steps clockwise, which the angle about z counts down.
    handTurn = t.starts and function(i) return -90 * (starts[i] - 1) end,
    button = function(i)
      -- The button counts its presses from the start as position 1.
      return {
        type = "Puzzle_S28_Locker_Puzzle2",
        target = events.own("Clock" .. i .. "/Hand", "Transform"), rotZ = -90, moveZ = 0.1,
        duration = 0.15, curve = "OutQuad", clear_check = (t.answers[i] - starts[i]) % 4 + 1,
      }
    end,
  })
end

-- ---- the rose window ------------------------------------------------------------------------

local ringBands = { { 0.16, 0.62 }, { 0.7, 1.14 }, { 1.22, 1.66 } }
-- Inner rings stand nearer the viewer, so that a touch inside a ring's band finds that ring.
local ringDepth = { -0.2, -0.15, -0.1 }
local paneColors = { { "#B8344A", "#2E5FA8" }, { "#2E7FA0", "#7A3A8E" }, { "#C2503A", "#2A6C5A" } }
local gold = "#F2C14E"

-- Stained glass lit from behind: its colour, glowing `k` times its own linear colour.
local function stained(hex, k)
  local e = {}
  for i = 2, 6, 2 do
    e[#e + 1] = (tonumber(hex:sub(i, i + 1), 16) / 255) ^ 2.2 * k
  end
  e[4] = 1
  return { color = hex, smoothness = 0.85, emission = e }
end

-- An annular sector from angle a to b (clockwise from twelve, in eighths), as a polygon.
local function sector(inner, outer, a, b)
  local points, n = {}, 6
  for i = 0, n do
    local x, y = S.clockPoint(outer, (a + (b - a) * i / n) / 8)
    points[#points + 1] = { x, y }
  end
  for i = n, 0, -1 do
    local x, y = S.clockPoint(inner, (a + (b - a) * i / n) / 8)
    points[#points + 1] = { x, y }
  end
  return points
end

-- A ring of eight panes, its golden one `answer` eighths anticlockwise from twelve, so that it
-- reaches twelve after `answer` eighths of turning clockwise.
local function ring(i, answer)
  local inner, outer = ringBands[i][1], ringBands[i][2]
  local glass, key, lead = {}, {}, {}
  for k = 0, 7 do
    local pane = S.extrude(S.polygon(sector(inner + 0.03, outer - 0.03, k - 0.44, k + 0.44), 0.02),
                           0.04, { 0, 0, 0 }, 0.01)
    if k == (8 - answer) % 8 then
      key[#key + 1] = pane
    else
      glass[#glass + 1] = pane
    end
    local x, y = S.clockPoint((inner + outer) / 2, (k + 0.5) / 8)
    lead[#lead + 1] = S.box({ 0.04, outer - inner, 0.06 }, { x, y, 0 }, 0.01,
                            { rotation = { 0, 0, -45 * (k + 0.5) } })
  end
  local panes = {}
  for k, p in ipairs(glass) do
    panes[#panes + 1] = S.part("Pane" .. k, stained(paneColors[i][k % 2 + 1], 0.9), { p })
  end
  panes[#panes + 1] = S.part("Key", stained(gold, 1.6), key)
  panes[#panes + 1] = S.part("Lead", glassMetal, S.append(lead, {
    S.torus(outer, 0.035, { 0, 0, 0 }, { rotation = { 90, 0, 0 } }),
    inner > 0.3 and S.torus(inner, 0.035, { 0, 0, 0 }, { rotation = { 90, 0, 0 } }) or
      S.cylinder(inner, 0.07, { 0, 0, 0 }, 0.02, { rotation = { 90, 0, 0 } }),
  }))
  for _, p in ipairs(panes) do
    p.components[1].bake = false
  end
  return S.node("Ring" .. i, { position = { 0, 0, ringDepth[i] }, children = {
    { name = "Glass",
      components = {
        { type = "Puzzle_S8_Locker_Puzzle", enabled = false, clearCount = answer, maxangle = 8,
          power = 1, _spin = 2 },
        { type = "MeshCollider", points = Parts.disc(outer, 0) },
        { type = "HighlightEffect", enabled = false, selected = true, color = gold },
      },
      children = panes },
  } })
end

local function circlePoints(radius, n)
  local points = {}
  for i = 0, n - 1 do
    local x, y = S.clockPoint(radius, i / n)
    points[#points + 1] = { x, y }
  end
  return points
end

local function roseFrame()
  local crown = S.extrude(S.polygon({ { 0, -0.12 }, { 0.14, 0.1 }, { 0, 0.2 }, { -0.14, 0.1 } },
                                    0.02), 0.06, { 0, 1.86, -0.2 }, 0.01)
  return S.node("Body", { children = {
    S.part("Stone", S.paint("#B9AD9A", 0.2), {
      S.extrude(S.ring(S.rectPoints(3.9, 3.9), circlePoints(1.8, 48), 0.06), 0.2,
                { 0, 0, -0.1 }, 0.04),
    }),
    S.part("Backing", stained("#F6E7C4", 0.5), { S.cylinder(1.74, 0.04, { 0, 0, 0.02 }, 0.01,
                                                            { rotation = { 90, 0, 0 } }) }),
    S.part("Frame", P.materials.brass, {
      S.torus(1.74, 0.07, { 0, 0, -0.12 }, { rotation = { 90, 0, 0 } }), crown,
    }),
  } })
end

function M.rose(t)
  checkAnswers(t.answers, M.ringCount, 1, 7, "the rose window's rings")
  local rings = {}
  for i = 1, M.ringCount do
    rings[i] = ring(i, t.answers[i])
  end
  local children = {
    roseFrame(),
    events.ownedByParent({ name = "Lock", components = {
      { type = "Puzzle_S8_Locker_Manager", eventClear = events.own("Solved", "MyEventCtrl"),
        Circles = events.own("Circles", "Transform") },
    } }),
    events.object({ name = "Solved", steps = t.solved }),
    S.node("Circles", { children = rings }),
  }
  return spot(t, "Rose", 3.9, children, 8)
end

return M
