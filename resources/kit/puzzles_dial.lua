-- Digit dials on a wall: a plate of four push buttons, each showing one digit that steps 0..9 and
-- round as it is pressed, and a dial of four digit wheels that turn without moving. Tapped in the
-- room each zooms in; its pieces take taps only then.
--
--   local dial = require "kit.puzzles_dial"
--   dial.dials { kind = 13, wall = "right", along = 3, height = 7, answer = "4821",
--                opens = "Back/Strongbox/Lid" }
--   dial.wheels { wall = "left", along = -4, height = 8, answer = "3371",
--                 solved = { events.zoom_out(), events.clear() } }
--
-- dials: kind is the stage whose lock it is. 13 presses into the wall along the world's axes and
-- opens the lid `opens` (a path from the room's root) by about 90 degrees about its own x; 18
-- presses along the world's z only, so it hangs on the right wall, lights its lamp and swings the
-- door `opens` by about 120 degrees about its own y; 26 presses along its own axes and plays
-- `solved`. answer: four digits; start: the digits shown at first (none on its answer; "0000"
-- shifted by one where it would be). The lock checks at the end of each press, so a dial
-- starting on its answer does not count until it has gone round.
--
-- wheels: the lighthouse's dial; answer: the digits in any order (four), start: what the wheels
-- show first (not already the answer), solved: the steps played once it opens.
--
-- Both take name, wall, along, height (or position and rotation), offset and hint as the keypad
-- does.
local S = require "kit.shape"
local P = require "kit.puzzles"
local events = require "kit.events"

local M = {}

M.dialCount = 4
M.plateSize = { 2.7, 1.9 }

local z = { board = -0.06, plate = -0.14, socket = -0.2, button = -0.3, lamp = -0.22 }
local pitch, buttonSize, buttonDepth, travel = 0.58, { 0.46, 0.58 }, 0.16, 0.07

-- Materials of each stage's dials: the vault is steel and navy, the hall of electricity black
-- and brass, the captain's chest brass on mahogany.
local looks = {
  [13] = { board = S.paint("#2F3A44", 0.35), plate = S.metal("#9AA4AA", 0.55),
           key = S.paint("#E9E2D0", 0.55), ink = "#1E2A36" },
  [18] = { board = S.paint("#1F1C1A", 0.3), plate = P.materials.plate,
           key = S.paint("#F0E4C4", 0.55), ink = "#2A1A10" },
  [26] = { board = P.materials.wood, plate = P.materials.brass,
           key = P.materials.key, ink = P.colors.ink },
}

local function digitsOf(text, what)
  assert(type(text) == "string" and #text == M.dialCount and text:match("^%d+$"),
         what .. " must be " .. M.dialCount .. " digits, not " .. tostring(text))
  local out = {}
  for i = 1, #text do
    out[i] = tonumber(text:sub(i, i))
  end
  return out
end

-- Start digits that differ from the answer everywhere: those given, or the answer moved on by
-- five.
local function startDigits(t, answer)
  local start = t.start and digitsOf(t.start, "start") or {}
  for i, a in ipairs(answer) do
    if not t.start then start[i] = (a + 5) % 10 end
    assert(start[i] ~= a, "dial " .. i .. " starts on its answer " .. a)
  end
  return start
end

-- Into the wall (the plate's +z) in world axes, for the dials that press along the world's.
local function intoWall(t)
  if t.wall == "left" then return { travel, 0, 0 } end
  if t.wall == "right" then return { 0, 0, -travel } end
  local a = math.rad((t.rotation and t.rotation[2]) or t.turn or 0)
  return { travel * math.sin(a), 0, travel * math.cos(a) }
end

local function spot(t, defaultName, size, children)
  local position, rotation = S.place(t, 0)
  return events.spot({
    name = t.name or defaultName, position = position, rotation = rotation, active = t.active,
    size = { S.tap, S.tap, 1.6 }, center = { 0, 0, -0.8 },
    camera = { 0, 0, -size[1] * 2.1 }, target = { 0, 0, 0 },
    hint = t.hint, children = children,
  })
end

-- A plate on a board with four screws, and a socket for each piece.
local function plate(look, size, sockets, extra)
  local w, h = size[1], size[2]
  local screws = {}
  for _, c in ipairs({ { -1, 1 }, { 1, 1 }, { -1, -1 }, { 1, -1 } }) do
    screws[#screws + 1] = S.cylinder(0.05, 0.03, { c[1] * (w / 2 - 0.2), c[2] * (h / 2 - 0.2),
                                                   z.plate - 0.05 }, 0.01,
                                     { rotation = { 90, 0, 0 } })
  end
  local children = {
    S.part("Board", look.board, { S.box({ w + 0.3, h + 0.3, 0.12 }, { 0, 0, z.board },
                                        S.bevel.furniture, { sharp = { "back" } }) }),
    S.part("Plate", look.plate, S.append({ S.box({ w, h, 0.06 }, { 0, 0, z.plate }, 0.04) },
                                         screws)),
    S.part("Sockets", P.materials.socket, sockets),
  }
  return S.node("Body", { children = S.append(children, extra or {}) })
end

-- Small engraved arrows over the buttons: press to step on.
local function arrows(count, y)
  local shapes = {}
  for i = 1, count do
    local x = (i - (count + 1) / 2) * pitch
    shapes[#shapes + 1] = S.extrude(S.polygon({ { -0.07, 0 }, { 0.07, 0 }, { 0, 0.1 } }, 0.01),
                                    0.02, { x, y, z.plate - 0.035 }, 0)
  end
  return shapes
end

local function dialButton(kind, look, i, digit, answer, press)
  local x = (i - (M.dialCount + 1) / 2) * pitch
  local name = "D" .. i
  local piece = { type = kind == 13 and "Puzzle_S13_Locker_Puzzle"
                    or kind == 18 and "Puzzle_S18_Locker_Puzzle2" or "Puzzle_S26_Locke_Puzzle",
                  _count = events.own(name .. "/Label", "TextMesh"), passwordNum = digit,
                  clearNum = answer, duration = 0.1, curve = "OutQuad" }
  if kind == 13 then
    piece.moveX, piece.moveY, piece.moveZ = press[1], press[2], press[3]
  elseif kind == 18 then
    piece.moveZ = press[3]
  else
    piece.moveZ = travel
  end
  local mesh = S.mesh(look.key, { S.box({ buttonSize[1], buttonSize[2], buttonDepth }, nil,
                                        S.bevel.key) })
  mesh.bake = false
  return events.ownedByParent({
    name = name, position = { x, -0.12, z.button },
    components = { piece, mesh, { type = "BoxCollider", size = { pitch, 0.9, 0.3 } } },
    children = {
      { name = "Label", position = { 0, 0.02, -buttonDepth / 2 - 0.004 },
        components = { P.label(tostring(digit), 0.4, look.ink) } },
    },
  })
end

function M.dials(t)
  local kind = t.kind
  assert(kind == 13 or kind == 18 or kind == 26, "digit dials are of stage 13, 18 or 26")
  assert(kind ~= 18 or t.wall == "right",
         "the dials of stage 18 press along world z: hang them on the right wall")
  local look = looks[kind]
  local answer = digitsOf(t.answer, "the answer")
  local start = startDigits(t, answer)
  local press = intoWall(t)

  local sockets, extra = {}, {}
  for i = 1, M.dialCount do
    local x = (i - (M.dialCount + 1) / 2) * pitch
    sockets[i] = S.box({ buttonSize[1] + 0.1, buttonSize[2] + 0.1, 0.06 }, { x, -0.12, z.socket },
                       0.03)
  end
  extra[1] = S.part("Arrows", P.materials.socket, arrows(M.dialCount, 0.5))
  -- The four sit in one dark window with a raised rim, as a combination lock's digits do.
  local ww, wh = M.dialCount * pitch + 0.16, buttonSize[2] + 0.3
  extra[2] = S.part("Window", P.materials.slate, { S.box({ ww, wh, 0.04 }, { 0, -0.12, -0.175 },
                                                         0.02) })
  extra[3] = S.part("Rim", P.materials.darkBrass, { S.extrude(
    S.ring(S.rectPoints(ww + 0.12, wh + 0.12), S.rectPoints(ww, wh), 0.04), 0.06,
    { 0, -0.12, -0.2 }, 0.02) })

  local managers = { [13] = "Puzzle_S13_Locker_Manager", [18] = "Puzzle_S18_Locker_Manager2",
                     [26] = "Puzzle_S26_Locker_Manager" }
  local manager = { type = managers[kind] }
  local children = {}
  if kind == 26 then
    manager.myEvent_clear = events.own("Solved", "MyEventCtrl")
    children[#children + 1] = events.object({ name = "Solved", steps = t.solved })
  else
    assert(type(t.opens) == "string", "the dials of stage " .. kind .. " open `opens`, a path")
    manager.rock = events.ref(t.opens, "Transform")
    manager.curve = "InOutSine"
  end
  if kind == 18 then
    manager.red_led = events.own("Led", "Transform")
    extra[#extra + 1] = S.part("LedRing", P.materials.brass,
                               { S.torus(0.1, 0.022, { 0, 0.74, z.lamp },
                                         { rotation = { 90, 0, 0 } }) })
    children[#children + 1] = {
      name = "Led", position = { 0, 0.74, z.lamp },
      components = { { type = "MeshRenderer", color = "#3A0C08", smoothness = 0.9,
                       emission = { 0.45, 0.03, 0.01 }, bake = false,
                       shape = S.sphere(0.08) } },
    }
  end
  table.insert(children, 1, plate(look, M.plateSize, sockets, extra))
  children[#children + 1] = events.ownedByParent({ name = "Lock", components = { manager } })
  for i = 1, M.dialCount do
    children[#children + 1] = dialButton(kind, look, i, start[i], answer[i], press)
  end
  return spot(t, "Dials", M.plateSize, children)
end

-- ---- the lighthouse's wheels ----------------------------------------------------------------

local wheelRadius, wheelWidth = 0.34, 0.44

local function matchesAnyOrder(shown, answer)
  local remaining = {}
  for i, a in ipairs(answer) do
    remaining[i] = a
  end
  for _, d in ipairs(shown) do
    for j, a in ipairs(remaining) do
      if a == d then
        table.remove(remaining, j)
        break
      end
    end
  end
  return #remaining == 0
end

function M.wheels(t)
  local answer = digitsOf(t.answer, "the answer")
  local start = t.start and digitsOf(t.start, "start") or { 0, 0, 0, 0 }
  assert(not matchesAnyOrder(start, answer), "the wheels would start open")

  local size = { 2.7, 1.6 }
  local windows, rims = {}, {}
  for i = 1, M.dialCount do
    local x = (i - (M.dialCount + 1) / 2) * pitch
    windows[i] = S.box({ wheelWidth + 0.08, 0.62, 0.05 }, { x, 0, z.socket }, 0.02)
    rims[#rims + 1] = S.extrude(S.ring(S.rectPoints(wheelWidth + 0.16, 0.72),
                                       S.rectPoints(wheelWidth + 0.04, 0.6), 0.03),
                                0.05, { x, 0, -0.42 }, 0.02)
  end
  local axle = S.cylinder(0.05, size[1] - 0.3, { 0, 0, -0.26 }, 0.01, { rotation = { 0, 0, 90 } })
  local children = {
    plate({ board = S.paint(P.colors.navy, 0.35), plate = P.materials.plate }, size, windows, {
      S.part("Rims", P.materials.brass, rims),
      S.part("Axle", P.materials.darkBrass, { axle }),
    }),
  }
  local wheelRefs = {}
  for i = 1, M.dialCount do
    local x = (i - (M.dialCount + 1) / 2) * pitch
    local name = "W" .. i
    wheelRefs[i] = events.own(name, "Puzzle_S27_Locker_Button")
    children[#children + 1] = events.ownedByParent({
      name = name, position = { x, 0, -0.26 },
      components = {
        { type = "Puzzle_S27_Locker_Button",
          manager = events.own("Lock", "Puzzle_S27_Locker_Manager_"),
          tmp_num = events.own(name .. "/Label", "TextMesh"), myNum = start[i] },
        S.mesh(S.paint(P.colors.mustard, 0.45),
               { S.cylinder(wheelRadius, wheelWidth, nil, 0.04,
                             { rotation = { 0, 0, 90 }, segments = 48 }) }),
        { type = "BoxCollider", size = { pitch, 0.9, 0.8 } },
      },
      children = {
        { name = "Label", position = { 0, 0, -wheelRadius - 0.005 },
          components = { { type = "TextMesh", text = tostring(start[i]), font = "serif",
                           bold = true, fontSize = 0.42, align = 1, verticalAlign = 1,
                           color = P.colors.ink, lit = false } } },
      },
    })
  end
  children[#children + 1] = events.ownedByParent({ name = "Lock", components = {
    { type = "Puzzle_S27_Locker_Manager_", myEvent_clear = events.own("Solved", "MyEventCtrl"),
      buttons = wheelRefs, answerNums = answer } } })
  children[#children + 1] = events.object({ name = "Solved", steps = t.solved })
  return spot(t, "Wheels", size, children)
end

return M
