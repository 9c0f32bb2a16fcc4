-- Single room objects with a behaviour of their own, and two watchers.
--
--   local props = require "kit.puzzles_props"
--   props.turnSign   { wall = "left", along = 3, height = 9, faces = { "star", "2", ... } }
--   props.slidePanel { wall = "right", along = -4, height = 6, by = { 1.6, 0, 0 } }
--   props.lightButton { wall = "right", along = 0, height = 7, leds = 6, count = 4 }
--   props.lever      { wall = "left", along = -2, height = 6, hatch = { 2, 0, 3 },
--                      pulled = { ... } }
--   props.birdWatch  { watch = { "Back/Perch/Bird", "Front/Nest/Egg" }, lists = { {...}, ... } }
--   props.clock      { wall = "right", along = 5, height = 11,
--                      watch = { "Back/Clock/Key", "Front/Battery" } }
--
-- turnSign: a four-sided sign on a bracket that turns a quarter turn about its horizontal axis at
-- each touch, showing its faces in turn (four symbols). slidePanel: a wooden panel that slides by
-- `by` (along its own axes) at each touch, and again at the next. lightButton: a button beside a
-- row of `leds` lamps; pressed once it stays in and lights the first `count` green. lever: a
-- lever in a zoom spot; pulled once it plays `pulled` after zooming out, parts the two covers of
-- the floor hatch at `hatch` (a room position) and then raises the platform under them. These
-- four take taps in the room view, the lever in its zoom. props.lever returns the lever and the
-- hatch: put both in the half `half` names ("Back" unless given). birdWatch: once both watched
-- objects are shown, the clear sound and up to five lists. clock: a wall clock whose hand goes
-- round while both watched objects are shown, its lamp blinking 2, 3, 4 and 1 times at two,
-- five, eight and eleven o'clock.
local S = require "kit.shape"
local P = require "kit.puzzles"
local events = require "kit.events"
local rows = require "kit.puzzles_rows"

local M = {}

local movingMesh = rows.movingMesh

-- ---- the turning sign -----------------------------------------------------------------------

function M.turnSign(t)
  local faces = t.faces or { "star", "circle", "square", "cross" }
  assert(#faces == 4, "a sign has four faces")
  local side = 1.6
  local position, rotation = S.place(t, 0)
  local faceNodes = {}
  for k, f in ipairs(faces) do
    -- Each touch turns +90 about x: face k comes round after k - 1 of them.
    faceNodes[k] = { name = "Face" .. k, rotation = { -(k - 1) * 90, 0, 0 }, children = {
      { name = "Panel", position = { 0, 0, -side / 2 - 0.01 },
        components = { movingMesh(P.materials.key, { S.box({ side * 1.8, side - 0.2, 0.03 },
                                                           nil, 0.015) }) },
        children = { { name = "Symbol", position = { 0, 0, -0.03 },
                       components = { rows.symbol(f, side * 0.6, P.colors.mahogany) } } } },
    } }
  end
  return {
    name = t.name or "TurnSign", position = position, rotation = rotation, active = t.active,
    components = { { type = "TurnFrame", frame = events.own("Drum", "Transform") },
                   S.tapBox({ side * 2, side, 1 }, { 0, 0, -1.2 }, 2) },
    children = {
      S.part("Brackets", P.materials.darkBrass, {
        S.box({ 0.12, 0.5, 1.2 }, { -side - 0.2, 0, -0.6 }, 0.03),
        S.box({ 0.12, 0.5, 1.2 }, { side + 0.2, 0, -0.6 }, 0.03),
        S.cylinder(0.06, 2 * side + 0.5, { 0, 0, -1.2 }, 0.01, { rotation = { 0, 0, 90 } }),
      }),
      { name = "Drum", position = { 0, 0, -1.2 },
        components = { movingMesh(P.materials.wood, {
          S.box({ side * 1.9, side, side }, nil, 0.06) }) },
        children = faceNodes },
    },
  }
end

-- ---- the sliding panel ----------------------------------------------------------------------

function M.slidePanel(t)
  local by = t.by or { 1.6, 0, 0 }
  local w, h = S.size(t, { 2.6, 3.4, 0.12 })
  local position, rotation = S.place(t, 0)
  return {
    name = t.name or "SlidePanel", position = position, rotation = rotation, active = t.active,
    components = {
      { type = "Test", xoffset = by[1], yoffset = by[2], zOffset = by[3],
        duration = t.seconds or 0.6 },
      S.tapBox({ w, h, 0.3 }, { 0, 0, -0.1 }, 0.6),
      movingMesh(P.materials.wood, { S.panel({ w, h, 0.12 }, { 0, 0, -0.06 }) }),
    },
    children = {
      { name = "Pull", components = { movingMesh(P.materials.brass, {
        S.capsule(0.05, 0.5, { w / 2 - 0.3, 0, -0.2 }),
      }) } },
    },
  }
end

-- ---- the light button -----------------------------------------------------------------------

function M.lightButton(t)
  local leds = t.leds or 5
  local count = t.count or leds
  assert(count >= 0 and count <= leds, "a light button lights at most its " .. leds .. " lamps")
  local pitch = 0.5
  local width = leds * pitch + 1.6
  local position, rotation = S.place(t, 0)
  local lamps = {}
  for i = 1, leds do
    lamps[i] = { name = "Led" .. i, position = { (i - 1) * pitch - width / 2 + 1.5, 0, -0.25 },
                 components = { movingMesh(S.glow("#1E2A22", { 0, 0, 0, 1 }), {
                   S.sphere(0.14) }) } }
  end
  return {
    name = t.name or "LightButton", position = position, rotation = rotation, active = t.active,
    children = {
      S.part("Plate", P.materials.plate, { S.box({ width, 1.1, 0.12 }, { 0, 0, -0.06 }, 0.05) }),
      S.part("Rings", P.materials.darkBrass, (function()
        local out = { S.torus(0.34, 0.05, { -width / 2 + 0.6, 0, -0.13 },
                              { rotation = { 90, 0, 0 } }) }
        for i = 1, leds do
          out[#out + 1] = S.torus(0.17, 0.03, { (i - 1) * pitch - width / 2 + 1.5, 0, -0.14 },
                                  { rotation = { 90, 0, 0 } })
        end
        return out
      end)()),
      { name = "Leds", children = lamps },
      events.ownedByParent({
        name = "Button", position = { -width / 2 + 0.6, 0, -0.2 },
        components = {
          { type = "TurnOn_Light", led_obj = events.own("Leds", "Transform"), count = count,
            moveZ = 0.1, duration = 0.15, curve = "OutQuad" },
          S.tapBox({ 1, 1, 1 }, { 0, 0, -0.3 }, 1.2),
          movingMesh(S.paint("#A8322A", 0.5), {
            S.cylinder(0.28, 0.16, nil, 0.05, { rotation = { 90, 0, 0 } }) }),
        },
      }),
    },
  }
end

-- ---- the lever and the floor hatch ----------------------------------------------------------

function M.lever(t)
  assert(type(t.hatch) == "table", "a lever opens a hatch: give its room position")
  local travel = t.travel or 1.5
  local position, rotation = S.place(t, 0)
  local hatch = {
    name = (t.name or "Lever") .. "Hatch", position = t.hatch,
    children = {
      S.part("Rim", P.materials.darkBrass, {
        S.extrude(S.ring(S.rectPoints(3.4, 3.4), S.rectPoints(3.0, 3.0), 0.05), 0.06,
                  { 0, 0.02, 0 }, 0.02, { rotation = { 90, 0, 0 } }),
      }),
      S.part("Pit", P.materials.socket, { S.box({ 3.0, 0.05, 3.0 }, { 0, 0.005, 0 }, 0.01) }),
      { name = "Ground", position = { 0, -1.2, 0 }, components = { movingMesh(P.materials.wood, {
        S.box({ 2.8, 1.2, 2.8 }, { 0, -0.6, 0 }, 0.05) }) } },
      { name = "LeftCover", position = { -0.75, 0.05, 0 }, components = { movingMesh(
        P.materials.wood, { S.box({ 1.5, 0.08, 3.0 }, nil, 0.03) }) } },
      { name = "RightCover", position = { 0.75, 0.05, 0 }, components = { movingMesh(
        P.materials.wood, { S.box({ 1.5, 0.08, 3.0 }, nil, 0.03) }) } },
    },
  }
  local leverName = t.name or "Lever"
  local hatchPath = function(part) return (t.half or "Back") .. "/" .. hatch.name .. "/" .. part end
  local zoomOut = { events.zoom_out() }
  for _, s in ipairs(t.pulled or {}) do
    zoomOut[#zoomOut + 1] = s
  end
  local camera, target = rows.zoomView(1.6, 3)
  local spot = events.spot({
    name = leverName, position = position, rotation = rotation, active = t.active,
    size = { S.tap, S.tap, 1.8 }, center = { 0, 0, -0.9 }, camera = camera, target = target,
    hint = t.hint,
    children = {
      S.part("Board", P.materials.wood, { S.box({ 1.6, 3.0, 0.12 }, { 0, 0, -0.06 },
                                                S.bevel.furniture, { sharp = { "back" } }) }),
      S.part("Plate", P.materials.plate, { S.box({ 1.1, 2.5, 0.06 }, { 0, 0, -0.15 }, 0.04) }),
      S.part("Slot", P.materials.socket, { S.box({ 0.18, 1.9, 0.04 }, { 0, 0, -0.19 }, 0.02) }),
      -- Which way it goes: an arrow down beside the slot.
      S.part("Arrow", S.paint(P.colors.ink, 0.5), {
        S.extrude(S.polygon({ { 0, -0.22 }, { 0.14, 0 }, { 0.05, 0 }, { 0.05, 0.22 },
                              { -0.05, 0.22 }, { -0.05, 0 }, { -0.14, 0 } }, 0.01), 0.02,
                  { 0.36, -0.5, -0.19 }, 0.006),
      }),
      events.object({ name = "ZoomOut", steps = zoomOut }),
      events.ownedByParent({
        name = "Handle", position = { 0, 0.7, -0.19 },
        components = {
          { type = "UseLever", zoom_out = events.own("ZoomOut", "MyEventCtrl"),
            left_cover = events.ref(hatchPath("LeftCover"), "Transform"),
            right_cover = events.ref(hatchPath("RightCover"), "Transform"),
            ground_obj = events.ref(hatchPath("Ground"), "Transform"),
            moveY = -travel, duration = 0.5, moveX = -1.5, g_moveY = 1.2, g_duration = 1.2,
            curve = "InOutQuad" },
          { type = "BoxCollider", size = { 0.9, 1.1, 1.2 }, center = { 0, 0, -0.5 } },
        },
        children = {
          { name = "Arm", components = { movingMesh(P.materials.darkBrass, {
            S.cylinder(0.06, 0.7, { 0, 0, -0.35 }, 0.02, { rotation = { 90, 0, 0 } }) }) } },
          { name = "Knob", components = { movingMesh(S.paint("#A8322A", 0.6), {
            S.sphere(0.2, { 0, 0, -0.78 }, { segments = 40 }) }) } },
        },
      }),
    },
  })
  return spot, hatch
end

-- ---- the watchers ---------------------------------------------------------------------------

local function watched(t)
  assert(type(t.watch) == "table" and #t.watch == 2, "a watcher watches two objects (paths)")
  return events.ref(t.watch[1]), events.ref(t.watch[2])
end

function M.birdWatch(t)
  local a, b = watched(t)
  local lists = t.lists or {}
  assert(#lists <= 5, "a bird watch plays up to five lists")
  local watcher = { type = "BirdPuzzle", acttive_obj1 = a, acttive_obj2 = b }
  local children = {}
  for i = 1, 5 do
    children[i] = events.object({ name = "List" .. i, steps = lists[i] })
    watcher["myEvent_clear" .. i] = events.own("List" .. i, "MyEventCtrl")
  end
  return { name = t.name or "BirdWatch", components = { watcher }, children = children }
end

function M.clock(t)
  local a, b = watched(t)
  local r = 1.8
  local position, rotation = S.place(t, 0)
  local marks = {}
  for h = 0, 11 do
    local x, y = S.clockPoint(r - 0.22, h / 12)
    local long = h % 3 == 0
    marks[#marks + 1] = S.box({ long and 0.09 or 0.05, long and 0.24 or 0.14, 0.03 },
                              { x, y, -0.19 }, 0.01, { rotation = { 0, 0, -h * 30 } })
  end
  return {
    name = t.name or "Clock", position = position, rotation = rotation, active = t.active,
    children = {
      S.part("Case", P.materials.wood, {
        S.cylinder(r + 0.2, 0.16, { 0, 0, -0.08 }, 0.05, { rotation = { 90, 0, 0 } }) }),
      S.part("Bezel", P.materials.brass, {
        S.torus(r + 0.05, 0.07, { 0, 0, -0.17 }, { rotation = { 90, 0, 0 } }) }),
      S.part("Dial", P.materials.key, {
        S.cylinder(r, 0.02, { 0, 0, -0.17 }, 0, { rotation = { 90, 0, 0 } }) }),
      S.part("Marks", S.paint(P.colors.ink, 0.5), marks),
      { name = "Lamp", position = { 0, -r * 0.45, -0.2 },
        components = { movingMesh(S.glow("#1E2A22", { 0, 0, 0, 1 }), { S.sphere(0.13) }) } },
      S.part("LampRing", P.materials.darkBrass, {
        S.torus(0.16, 0.03, { 0, -r * 0.45, -0.19 }, { rotation = { 90, 0, 0 } }) }),
      -- The hand turns about its own -x, which points into the wall: clockwise as one faces it.
      events.ownedByParent({
        name = "Hand", position = { 0, 0, -0.24 }, rotation = { 0, -90, 0 },
        components = {
          { type = "ClockPuzzle", sp_led = events.own("Lamp", "Transform"),
            acttive_obj1 = a, acttive_obj2 = b, rotationSpeed = t.speed or 30 },
          movingMesh(S.paint(P.colors.ink, 0.5), {
            S.box({ 0.03, r * 0.85, 0.09 }, { 0, r * 0.38, 0 }, 0.01),
            S.cylinder(0.09, 0.04, nil, 0.01, { rotation = { 0, 0, 90 } }),
          }),
        },
      }),
    },
  }
end

return M
