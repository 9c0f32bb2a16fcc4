-- A keypad lock on a wall, 2.15 by 3.6: a brass plate with screws on a wooden board, three
-- status lamps, a dark inset with a glowing four-place display and twelve keys. Tapped in the
-- room it zooms in; its keys take taps only then. Four keys make an attempt.
--
--   local keypad = require("kit.puzzles_keypad").keypad
--   keypad { kind = 6, wall = "right", along = -2, height = 9, answer = "4172",
--            solved = { events.zoom_out(), events.move { target = "Back/Door", ... },
--                       events.clear() } }
--
-- kind: the stage whose lock it is. 0 opens for any four keys without * or # and takes no
-- answer; 4 and 6 open for `answer`, four key texts in a row. 0 and 6 press their keys into the
-- wall along world z, so they hang on the right wall; 4 flashes its keys' labels and may hang
-- anywhere. Other fields: name ("Keypad"), wall, along, height (or position and rotation),
-- offset (from the wall face; clear of its dressing unless given), keys (the texts, three to a
-- row from the top left; 1..9, *, 0, # unless given), solved (the steps played once it opens),
-- hint (paths the search hint shows), lamp (the lamps' colour at rest), marks (four counts, 1 to
-- 4, one for each place of the display: brass studs laid out as on a die under the place, the
-- lock's half of a clue that orders the figures; the display then stands a little higher).
local S = require "kit.shape"
local P = require "kit.puzzles"
local events = require "kit.events"

local M = {}

local defaultKeys = { "1", "2", "3", "4", "5", "6", "7", "8", "9", "*", "0", "#" }
M.codeLength = 4
M.size = { 2.15, 3.6 }

-- Depths of the layers, toward the room from the wall (local -z).
local z = {
  board = -0.07, plate = -0.16, screw = -0.21, socket = -0.22, inset = -0.215, frame = -0.255,
  glass = -0.28, segment = -0.298, lamp = -0.25, key = -0.34,
}
local keyPitch, keySize, keyDepth = 0.5, 0.42, 0.16
local firstRow = 0.3
local lampY = 1.5
-- The display's middle: raised with marks, to leave a row for them above the keys.
local function displayHeight(marks)
  return marks and 1.08 or 0.9
end
local marksY = 0.67

-- Whether `code` is `n` key texts in a row.
local function formable(code, keys, n)
  if n == 0 then return code == "" end
  for _, k in ipairs(keys) do
    if code:sub(1, #k) == k and formable(code:sub(#k + 1), keys, n - 1) then return true end
  end
  return false
end

local function keyPosition(i)
  local col, row = (i - 1) % 3, (i - 1) // 3
  return (col - 1) * keyPitch, firstRow - row * keyPitch
end

-- A die's spots for counts 1 to 4, in units of the spacing between spots.
local dieSpots = {
  { { 0, 0 } },
  { { -1, -1 }, { 1, 1 } },
  { { -1, -1 }, { 0, 0 }, { 1, 1 } },
  { { -1, -1 }, { 1, -1 }, { -1, 1 }, { 1, 1 } },
}

local function placeX(p)
  return (p - 2.5) * 0.3
end

-- Studs under the display's places: `marks[p]` of them under place p.
local function markShapes(marks)
  local shapes = {}
  for p, count in ipairs(marks) do
    for _, s in ipairs(dieSpots[count]) do
      shapes[#shapes + 1] = S.sphere(0.043, { placeX(p) + s[1] * 0.07, marksY + s[2] * 0.045,
                                              z.inset - 0.025 }, { scale = { 1, 1, 0.6 } })
    end
  end
  return shapes
end

local function body(keys, marks)
  local displayY = displayHeight(marks)
  local brass = { S.box({ 1.42, 0.62, 0.05 }, { 0, displayY, z.frame }, 0.03) }
  if marks then S.append(brass, markShapes(marks)) end
  local socket = { S.box({ 0.8, 0.27, 0.06 }, { 0, lampY, z.socket }, 0.03) }
  for i = 1, #keys do
    local x, y = keyPosition(i)
    brass[#brass + 1] = S.box({ 0.48, 0.48, 0.05 }, { x, y, z.frame }, 0.025)
  end
  for _, x in ipairs({ -0.24, 0, 0.24 }) do
    brass[#brass + 1] = S.torus(0.088, 0.017, { x, lampY, z.lamp }, { rotation = { 90, 0, 0 } })
  end
  local screws = { { -0.8, 1.6, 30 }, { 0.8, 1.6, -60 }, { -0.8, -1.62, -20 }, { 0.8, -1.62, 75 } }
  for _, s in ipairs(screws) do
    brass[#brass + 1] = S.cylinder(0.06, 0.03, { s[1], s[2], z.screw }, 0.012,
                                   { rotation = { 90, 0, 0 } })
    socket[#socket + 1] = S.box({ 0.1, 0.018, 0.012 }, { s[1], s[2], z.screw - 0.014 }, 0.004,
                                { rotation = { 0, 0, s[3] } })
  end
  return S.node("Body", { children = {
    S.part("Board", P.materials.wood, { S.box({ M.size[1], M.size[2], 0.14 }, { 0, 0, z.board },
                                              S.bevel.furniture, { sharp = { "back" } }) }),
    S.part("Plate", P.materials.plate, { S.box({ 1.97, 3.42, 0.08 }, { 0, 0, z.plate }, 0.05) }),
    S.part("Brass", P.materials.brass, brass),
    S.part("Inset", P.materials.slate,
           { S.box({ 1.64, 2.84, 0.05 }, { 0, -0.12, z.inset }, 0.035) }),
    S.part("Socket", P.materials.socket, socket),
    S.part("Glass", P.materials.glass,
           { S.box({ 1.3, 0.5, 0.03 }, { 0, displayY, z.glass }, 0.015) }),
  } })
end

-- Four places of seven segments: a top, b top right, c bottom right, d bottom, e bottom left,
-- f top left, g middle.
local function display(displayY)
  local w, h, t = 0.2, 0.34, 0.042
  local across, down = w - 1.3 * t, h / 2 - 1.3 * t
  local sx, sy = w / 2 - t / 2, h / 2 - t / 2
  local bars = {
    { "a", 0, sy, across, t }, { "b", sx, h / 4, t, down }, { "c", sx, -h / 4, t, down },
    { "d", 0, -sy, across, t }, { "e", -sx, -h / 4, t, down }, { "f", -sx, h / 4, t, down },
    { "g", 0, 0, across, t },
  }
  local places, segments = {}, {}
  for p = 1, M.codeLength do
    local children = {}
    for _, b in ipairs(bars) do
      children[#children + 1] = {
        name = b[1], position = { b[2], b[3], 0 },
        components = { S.mesh({ color = { 0.006, 0.022, 0.024 }, unlit = true },
                              { S.box({ b[4], b[5], 0.012 }, nil, 0.01) }) },
      }
      segments[#segments + 1] = events.own("P" .. p .. "/" .. b[1], "MeshRenderer")
    end
    places[p] = { name = "P" .. p, position = { placeX(p), 0, 0 }, children = children }
  end
  return {
    name = "Display", position = { 0, displayY, z.segment },
    components = { { type = "SegmentDisplay", segments = segments } },
    children = places,
  }
end

local function lamps(color)
  local spheres = {}
  for _, x in ipairs({ -0.24, 0, 0.24 }) do
    spheres[#spheres + 1] = S.sphere(0.072, { x, 0, 0 })
  end
  return {
    name = "Lamps", position = { 0, lampY, z.lamp },
    components = { S.mesh(S.paint(color, 0.9), spheres),
                   { type = "MeshColor", color = color, glow = 2.5 } },
  }
end

-- A key types its name, which its label shows. Keys and the lock resolve their references from
-- the keypad's root, as event steps do from the object that holds them.
local function key(kind, text, i)
  local x, y = keyPosition(i)
  local flashing = kind == 4
  local button = { type = "Puzzle_S" .. kind .. "_Locker_Button",
                   manager = events.own("Lock", "Puzzle_S" .. kind .. "_Locker_Manager") }
  if flashing then button.tmp_num = events.own(text .. "/Label", "TextMesh") end
  -- The star sits high and small in the face: larger and lower, it reads as the others do.
  local star = text == "*"
  return events.ownedByParent({
    name = text, position = { x, y, z.key },
    components = {
      button,
      { type = "BoxCollider", size = { keyPitch, keyPitch, 0.24 } },
      S.mesh(flashing and P.materials.darkKey or P.materials.key,
             { S.box({ keySize, keySize, keyDepth }, nil, S.bevel.key) }),
    },
    children = {
      { name = "Label", position = { 0, star and -0.07 or 0.012, -keyDepth / 2 - 0.003 },
        components = { P.label(text, star and 0.42 or 0.27,
                               flashing and P.colors.mustard or P.colors.ink) } },
    },
  })
end

function M.keypad(t)
  local kind = t.kind
  assert(kind == 0 or kind == 4 or kind == 6, "a keypad's kind is its stage: 0, 4 or 6")
  assert(kind == 4 or t.wall ~= "left",
         "keypad " .. kind .. " presses its keys along world z: hang it on the right wall")
  local keys = t.keys or defaultKeys
  assert(#keys >= 1 and #keys <= 12, "a keypad has 1 to 12 keys")
  local seen = {}
  for _, k in ipairs(keys) do
    assert(type(k) == "string" and k ~= "" and not k:find("/"), "a key's text: " .. tostring(k))
    assert(not seen[k], "two keys type " .. k)
    seen[k] = true
  end

  local manager = {
    type = "Puzzle_S" .. kind .. "_Locker_Manager",
    tmp_input = events.own("Display", "SegmentDisplay"),
    sp_led = events.own("Lamps", "MeshColor"),
    myEvent_clear = events.own("Solved", "MyEventCtrl"),
  }
  if kind == 0 then
    assert(t.answer == nil, "the entrance hall's keypad has no answer: any four keys open it")
  else
    assert(type(t.answer) == "string" and formable(t.answer, keys, M.codeLength),
           "keypad " .. kind .. ": the answer must be " .. M.codeLength .. " key texts in a row")
    manager.answerStr = t.answer
  end

  local marks = t.marks
  if marks then
    assert(#marks == M.codeLength, "a keypad's marks: one count for each of its four places")
    for _, n in ipairs(marks) do
      assert(dieSpots[n], "a keypad's mark is a count of 1 to 4, not " .. tostring(n))
    end
  end
  local children = { body(keys, marks), lamps(t.lamp or { 0.05, 0.017, 0.004 }),
                     display(displayHeight(marks)),
                     events.ownedByParent({ name = "Lock", components = { manager } }),
                     events.object({ name = "Solved", steps = t.solved }) }
  for i, k in ipairs(keys) do
    children[#children + 1] = key(kind, k, i)
  end

  local position, rotation = S.place(t, 0)
  return events.spot({
    name = t.name or "Keypad", position = position, rotation = rotation, active = t.active,
    -- A tap wide, and 1.8 out into the room: seen from the corner in the room view that gives it
    -- a tap's width on the screen ((3.6 + 1.8) / sqrt 2) without reaching over a door beside it.
    size = { S.tap, 3.8, 1.8 }, center = { 0, 0, -0.9 },
    -- Zoomed, the face stands a little high on the screen, so that its bottom keys stay clear
    -- of a line of narration still showing.
    camera = { 0, -0.55, -5.4 }, target = { 0, -0.55, 0 },
    hint = t.hint, children = children,
  })
end

return M
