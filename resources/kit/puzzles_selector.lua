-- A symbol-selector lock on a wall: ivory keys in a brass plate, each showing one symbol of its
-- ring at a time; a touch shows the next. The lock opens when every key shows its answer.
-- Tapped in the room it zooms in; its keys take taps only then. There is no failure: a wrong
-- symbol simply stays.
--
--   local selector = require("kit.puzzles_selector").selector
--   selector { kind = 22, wall = "right", along = 3, height = 8,
--              symbols = { "sun", "moon", "star", "heart" },
--              answer = { "moon", "moon", "star", "sun" }, solved = { events.clear() } }
--
-- kind: the stage whose lock it is.
--   22: four keys; the symbol changes at the touch, the key presses into the wall; opens when
--       all four show their answer, its lamp turning green.
--   25: six keys that do not move; `start` gives each key's first symbol (names; the first of
--       the ring unless given), and a key that starts on its answer counts only once it has
--       gone round to it; a glowing LED flashes green.
--   16: two rows of four, hearts above and diamonds below; `answer` is { hearts = {...},
--       diamonds = {...} }; each row that shows its answer lights its own lamp and freezes;
--       both done, it opens. `symbols` may give each row its own ring, { hearts = {...},
--       diamonds = {...} }: "hearts1".."hearts4" and "diamonds1".."diamonds4" are card faces
--       of one to four pips (M.pips draws them at any size).
--   21: keys that press in and change their symbol once back; `answer` is a set of symbols, one
--       per key, matched whatever the order; opened, its lamps light along a line, its bolt
--       vanishes and the room turns to its other half, playing `next` after `solved`.
-- Other fields: name ("Selector"), wall, along, height (22 and 16 press along world axes, so
-- they hang on a wall of the half that shows them), symbols (the ring every key steps through,
-- two to eight names of M.symbols), answer (names), solved, next (21), hint.
local S = require "kit.shape"
local P = require "kit.puzzles"
local panel = require "kit.puzzles_panel"
local events = require "kit.events"

local M = {}

M.keyCount = { [22] = 4, [25] = 6, [16] = 8 }

-- The symbols, about 0.34 across, centred: outlines, or functions giving the shapes of one at a
-- depth.
local function circlePoints(r, cx, n, from, to)
  local points = {}
  for i = 0, n do
    local a = math.rad(from + (to - from) * i / n)
    points[#points + 1] = { cx + r * math.cos(a), r * math.sin(a) }
  end
  return points
end

local function heartPoints()
  local points = {}
  for i = 0, 39 do
    local a = 2 * math.pi * i / 40
    points[#points + 1] = { -0.0105 * 16 * math.sin(a) ^ 3,
                            0.0105 * (13 * math.cos(a) - 5 * math.cos(2 * a) - 2 * math.cos(3 * a)
                                      - math.cos(4 * a)) + 0.02 }
  end
  return points
end

local function moonPoints()
  local points = circlePoints(0.16, 0, 24, 40, 320)
  for _, p in ipairs(circlePoints(0.108, 0.087, 16, 290, 70)) do
    points[#points + 1] = p
  end
  return points
end

-- A disc with eight short rays round it.
local function sunShapes(depth)
  local shapes = { S.extrude(S.circle(0.085), depth, nil, 0.006) }
  for i = 0, 7 do
    local a = i * 45
    local x, y = 0.14 * math.cos(math.rad(a)), 0.14 * math.sin(math.rad(a))
    shapes[#shapes + 1] = S.extrude(S.rect(0.07, 0.03, 0.012), depth, { x, y, 0 }, 0.006,
                                    { rotation = { 0, 0, a } })
  end
  return shapes
end

M.symbols = {
  sun = sunShapes,
  moon = S.polygon(moonPoints(), 0.01),
  star = S.star(5, 0.18, 0.075, 0.012),
  heart = S.polygon(heartPoints(), 0.006),
  diamond = S.polygon({ { 0, -0.18 }, { 0.13, 0 }, { 0, 0.18 }, { -0.13, 0 } }, 0.015),
  triangle = S.polygon({ { -0.16, -0.12 }, { 0.16, -0.12 }, { 0, 0.16 } }, 0.02),
  ring = S.ring(circlePoints(0.15, 0, 32, 0, 360), circlePoints(0.085, 0, 32, 360, 0), 0),
  cross = S.polygon({ { -0.05, -0.17 }, { 0.05, -0.17 }, { 0.05, -0.05 }, { 0.17, -0.05 },
                      { 0.17, 0.05 }, { 0.05, 0.05 }, { 0.05, 0.17 }, { -0.05, 0.17 },
                      { -0.05, 0.05 }, { -0.17, 0.05 }, { -0.17, -0.05 }, { -0.05, -0.05 } },
                    0.012),
}

-- Playing-card pips: one to four hearts or diamonds, laid out as on a card's face, so a key
-- reads by its count and its suit's shape. `scale` sizes the whole face (1: a key's symbol).
local pipLayouts = {
  { { 0, 0, 0.9 } },
  { { 0, 0.09, 0.5 }, { 0, -0.09, 0.5 } },
  { { 0, 0.095, 0.46 }, { -0.09, -0.075, 0.46 }, { 0.09, -0.075, 0.46 } },
  { { -0.085, 0.085, 0.42 }, { 0.085, 0.085, 0.42 }, { -0.085, -0.085, 0.42 },
    { 0.085, -0.085, 0.42 } },
}
local pipOutlines = { hearts = heartPoints(),
                      diamonds = { { 0, -0.18 }, { 0.13, 0 }, { 0, 0.18 }, { -0.13, 0 } } }

function M.pips(suit, count, depth, scale)
  local outline = assert(pipOutlines[suit], "pips are hearts or diamonds")
  local layout = assert(pipLayouts[count], "a card face has one to four pips")
  scale = scale or 1
  local shapes = {}
  for _, pip in ipairs(layout) do
    local k = pip[3] * scale
    local points = {}
    for i, p in ipairs(outline) do
      points[i] = { pip[1] * scale + p[1] * k, pip[2] * scale + p[2] * k }
    end
    local round = suit == "hearts" and 0.004 or 0.01 * k
    shapes[#shapes + 1] = S.extrude(S.polygon(points, round), depth, nil, 0.004)
  end
  return shapes
end

for _, suit in ipairs({ "hearts", "diamonds" }) do
  for n = 1, 4 do
    M.symbols[suit .. n] = function(depth) return M.pips(suit, n, depth) end
  end
end

local pitch, keySize, keyDepth, keyZ = 0.66, 0.56, 0.14, -0.3
local pressDepth = 0.07
local ink = S.paint(P.colors.ink, 0.5)
local red = { 0.55, 0.04, 0.02 }

local function indexIn(ring, name, what)
  for i, s in ipairs(ring) do
    if s == name then return i - 1 end
  end
  error(what .. " " .. tostring(name) .. " is not in the lock's symbols")
end

-- A key's symbols, only the one at `shown` (0-based) visible.
local function symbolObjects(ring, shown)
  local out = {}
  for i, name in ipairs(ring) do
    local symbol = M.symbols[name]
    local shapes = type(symbol) == "function" and symbol(0.024)
                   or { S.extrude(symbol, 0.024, nil, 0.006) }
    out[i] = { name = name, position = { 0, 0, -keyDepth / 2 - 0.012 }, active = i - 1 == shown,
               components = { S.mesh(S.with(ink, { bake = false }), shapes) } }
  end
  return out
end

-- Into the wall, in world axes, for the kinds that press so.
local function intoWall(t)
  assert(t.wall == "left" or t.wall == "right",
         "selector " .. t.kind .. " presses along world axes: hang it on a wall")
  if t.wall == "left" then return { pressDepth, 0, 0 } end
  return { 0, 0, -pressDepth }
end

local function key(t, i, x, y, answer, start, ring)
  local kind = t.kind
  ring = ring or t.symbols
  local piece = { clear_count = answer }
  local children
  if kind == 25 then
    piece.type, piece.currentIndex = "Puzzle_S25_Locker_Puzzle", start
    children = symbolObjects(ring, start)
  else
    children = { { name = "Symbols", children = symbolObjects(ring, 0) } }
    piece.duration, piece.curve = 0.08, "OutQuad"
    if kind == 21 then
      piece.type, piece.clear_count = "Puzzle_S21_Locker_Puzzle3", nil
      piece.clear_list_num, piece.moveZ = i - 1, pressDepth
    else
      local by = intoWall(t)
      piece.moveX, piece.moveY, piece.moveZ = by[1], by[2], by[3]
      piece.type = kind == 22 and "Puzzle_S22_Locker_Puzzle" or "Puzzle_S16_Locker_Puzzle2"
      if kind == 22 then piece.num = events.own("Sel" .. i .. "/Symbols", "Transform") end
    end
  end
  return events.ownedByParent({
    name = "Sel" .. i, position = { x, y, keyZ },
    components = {
      piece,
      { type = "BoxCollider", size = { pitch, pitch, 0.24 } },
      S.mesh(S.with(P.materials.key, { bake = false }),
             { S.box({ keySize, keySize, keyDepth }, nil, S.bevel.key) }),
    },
    children = children,
  })
end

-- Brass frames round the keys, on a dark inset in the plate.
local function frames(positions, name)
  local shapes = {}
  local low, high = { 1e9, 1e9 }, { -1e9, -1e9 }
  for _, p in ipairs(positions) do
    shapes[#shapes + 1] = S.box({ pitch - 0.05, pitch - 0.05, 0.05 }, { p[1], p[2], -0.25 },
                                0.025)
    low = { math.min(low[1], p[1]), math.min(low[2], p[2]) }
    high = { math.max(high[1], p[1]), math.max(high[2], p[2]) }
  end
  return S.node(name or "Keyframes", { children = {
    S.part("Inset", P.materials.slate, { panel.inset(high[1] - low[1] + pitch + 0.16,
                                                     high[2] - low[2] + pitch + 0.16,
                                                     { (low[1] + high[1]) / 2,
                                                       (low[2] + high[2]) / 2 }) }),
    S.part("Frames", P.materials.brass, shapes),
  } })
end

local function lamp(name, at, material, more)
  return S.part(name, material, { S.sphere(0.1, { 0, 0, 0 }) },
                S.with({ position = at }, more or {}))
end

-- Positions of n keys in rows of `cols`, centred, the top row at `top`.
local function grid(n, cols, top)
  local out = {}
  local rows = (n + cols - 1) // cols
  for i = 1, n do
    local c, r = (i - 1) % cols, (i - 1) // cols
    local inRow = math.min(cols, n - r * cols)
    out[i] = { (c - (inRow - 1) / 2) * pitch, top - r * pitch }
  end
  return out, rows
end

local function checkAnswer(t, answer, n, what, ring)
  assert(type(answer) == "table" and #answer == n,
         "selector " .. t.kind .. ": " .. what .. " needs " .. n .. " symbols")
  local out = {}
  for i, name in ipairs(answer) do
    out[i] = indexIn(ring or t.symbols, name, what)
  end
  return out
end

function M.selector(t)
  local kind = t.kind
  assert(kind == 22 or kind == 25 or kind == 16 or kind == 21,
         "a selector's kind is its stage: 16, 21, 22 or 25")
  -- Kind 16 may give each set its own ring: symbols = { hearts = {...}, diamonds = {...} }.
  local rings = { t.symbols }
  if kind == 16 and type(t.symbols) == "table" and t.symbols.hearts then
    rings = { t.symbols.hearts, t.symbols.diamonds }
  end
  for _, ring in ipairs(rings) do
    assert(type(ring) == "table" and #ring >= 2 and #ring <= 8,
           "a selector's ring has two to eight symbols")
    for _, s in ipairs(ring) do
      assert(M.symbols[s], "no symbol called " .. tostring(s))
    end
  end

  local children = {}
  local lock
  local positions, answers, starts, rows
  local w, h
  if kind == 16 then
    assert(type(t.answer) == "table", "selector 16: answer = { hearts = {...}, diamonds = {...} }")
    local ringH, ringD = rings[1], rings[2] or rings[1]
    local hearts = checkAnswer(t, t.answer.hearts, 4, "the hearts' answer", ringH)
    local diamonds = checkAnswer(t, t.answer.diamonds, 4, "the diamonds' answer", ringD)
    w, h = 4 * pitch + 1.4, 2 * pitch + 0.9
    local sets = {}
    for s, set in ipairs({ { "Hearts", hearts, true, ringH }, { "Diamonds", diamonds, false,
                                                                   ringD } }) do
      local y = (1.5 - s) * pitch
      local keys = {}
      for i = 1, 4 do
        local k = key(t, i, (i - 2.5) * pitch + 0.25, 0, set[2][i], 0, set[4])
        k.components[1].isHeart = set[3]
        keys[i] = k
      end
      sets[s] = { name = set[1], position = { 0, y, 0 }, children = keys }
      children[#children + 1] = sets[s]
      local ledX = -w / 2 + 0.47
      children[#children + 1] = lamp(set[1]:sub(1, -2) .. "Led", { ledX, y + 0.13, -0.27 },
                                     S.glow("#20100C", { 0.12, 0.008, 0.004 }), {})
      children[#children + 1] = S.part(set[1] .. "Mark", S.paint("#A8322A", 0.5),
        { S.extrude(M.symbols[set[3] and "heart" or "diamond"], 0.03, nil, 0.008) },
        { position = { ledX, y - 0.15, -0.24 }, scale = { 0.6, 0.6, 0.6 } })
      local frame = {}
      for i = 1, 4 do
        frame[i] = { (i - 2.5) * pitch + 0.25, y }
      end
      children[#children + 1] = frames(frame, set[1] .. "Frames")
    end
    lock = { type = "Puzzle_S16_Locker_Manager2",
             h_led = events.own("HeartLed", "Transform"),
             d_led = events.own("DiamondLed", "Transform"),
             h_ojb = events.own("Hearts", "Transform"), d_ojb = events.own("Diamonds", "Transform"),
             myEvent_clear = events.own("Solved", "MyEventCtrl") }
  else
    local n = kind == 21 and #(t.answer or {}) or M.keyCount[kind]
    assert(kind ~= 21 or (n >= 2 and n <= 6), "selector 21: answer names two to six symbols")
    answers = checkAnswer(t, t.answer, n, "the answer")
    starts = {}
    for i = 1, n do
      starts[i] = kind == 25 and t.start and indexIn(t.symbols, t.start[i], "a start") or 0
    end
    local cols = n <= 4 and n or 3
    positions, rows = grid(n, cols, 0)
    w, h = cols * pitch + 0.8, rows * pitch + 1.15
    local top = (rows - 1) * pitch / 2 - 0.22
    for i, p in ipairs(positions) do
      p[2] = p[2] + top
      children[#children + 1] = key(t, i, p[1], p[2], answers[i], starts[i])
    end
    children[#children + 1] = frames(positions)
    local lampY = h / 2 - 0.36
    if kind == 22 then
      children[#children + 1] = lamp("Lamp", { 0, lampY, -0.26 }, S.paint(red, 0.9),
        { components = { { type = "MeshColor", color = red, glow = 2.5 } } })
      lock = { type = "Puzzle_S22_Locker_Manager",
               eventClear = events.own("Solved", "MyEventCtrl"),
               meshRenderer_led = events.own("Lamp", "MeshColor") }
    elseif kind == 25 then
      children[#children + 1] = lamp("Lens", { 0, lampY, -0.24 }, P.materials.glass)
      children[#children + 1] = { name = "Led", position = { 0, lampY, -0.34 },
        components = { { type = "SpriteRenderer", sprite = "Image/Puzzles/led_glow",
                         size = { 0.42, 0.42 }, blend = "additive", lit = false,
                         color = { 0.6, 0.05, 0.02, 1 } } } }
      lock = { type = "Puzzle_S25_Locker_Manager",
               myEvent_clear = events.own("Solved", "MyEventCtrl"),
               sp_led = events.own("Led", "SpriteRenderer") }
    else
      local lit = S.glow("#301010", { 1.1, 0.05, 0.02 })
      local reach = w / 2 - 0.58
      children[#children + 1] = lamp("RedLed", { -reach, lampY, -0.26 }, lit)
      children[#children + 1] = S.part("RedLine", S.glow("#301010", { 0.45, 0.02, 0.01 }),
        { S.box({ 2 * reach - 0.28, 0.045, 0.03 }, nil, 0.012) },
        { position = { 0, lampY, -0.23 } })
      children[#children + 1] = lamp("NextLed", { reach, lampY, -0.26 }, lit)
      children[#children + 1] = S.part("Bolt", S.with(P.materials.darkBrass, { bake = false }),
        { S.box({ w - 0.5, 0.12, 0.08 }, nil, 0.03),
          S.cylinder(0.09, 0.1, { w / 2 - 0.25, 0, 0 }, 0.02, { rotation = { 90, 0, 0 } }) },
        { position = { 0, -h / 2 + 0.2, -0.25 } })
      local info = {}
      for i = 1, n do
        info[i] = 0  -- what the keys show at the start
      end
      lock = { type = "Puzzle_S21_Locker_Manager3", ClearInfo = info, ClearCheck = answers,
               red_led = events.own("RedLed", "Transform"),
               red_line = events.own("RedLine", "Transform"),
               red_led_next = events.own("NextLed", "Transform"),
               Unlock_door = events.own("Bolt", "Transform"),
               myEvent_clear = events.own("Solved", "MyEventCtrl"),
               myEvent_clear_nextStage = events.own("Next", "MyEventCtrl") }
      children[#children + 1] = events.object({ name = "Next", steps = t.next })
    end
    if kind ~= 21 then
      children[#children + 1] = S.part("Bezel", P.materials.brass,
                                       { panel.bezel(0.1, { 0, lampY, -0.24 }) })
      children[#children + 1] = S.part("Socket", P.materials.socket,
        { S.cylinder(0.2, 0.05, { 0, lampY, -0.215 }, 0.02, { rotation = { 90, 0, 0 } }) })
    end
  end

  S.append(children, {
    panel.body(w, h),
    events.ownedByParent({ name = "Lock", components = { lock } }),
    events.object({ name = "Solved", steps = t.solved }),
  })
  return panel.wallSpot(t, "Selector", w, h, children)
end

return M
