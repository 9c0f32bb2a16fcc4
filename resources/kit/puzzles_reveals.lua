-- Mechanisms that answer the items the player has used.
--
--   local reveals = require "kit.puzzles_reveals"
--   reveals.keyBox { wall = "right", along = 2, height = 7, slots = { 1401, 1402, 1403 } }
--   reveals.colorStand { position = { -4, 0, 3 }, missing = { events.say(1502) } }
--
-- keyBox: a wooden box on a wall with a slot for each item id in `slots` (one to four, left to
-- right). Touched after its item was the last one used up, a slot shows its key and lifts it out;
-- once every key has been shown the brass cover on the front swings aside (1.5 s later, with the
-- clear sound) and shows what lies behind it: `inside` (objects, in the box's frame at the niche)
-- or a brass medal. Tapped in the room it zooms in; its slots take taps only then.
--
-- colorStand: a pedestal with a brass dish, and three crystals behind it that light in the colour
-- of the item placed in the dish: ids 1 red, 2 yellow, 3 blue (`wants` lists the ids the dish
-- takes, those three unless given). A touch with a colour selected places it; the next touch takes
-- it back. `missing`: the steps played when the item selected is not one it takes.
--
-- Other fields: name ("KeyBox", "ColorStand"), position and turn (or wall, along, height, offset),
-- hint.
local S = require "kit.shape"
local P = require "kit.puzzles"
local events = require "kit.events"
local rows = require "kit.puzzles_rows"

local M = {}

M.keyLift = 2
M.colorIds = { red = 1, yellow = 2, blue = 3 }

local movingMesh = rows.movingMesh

-- A key standing upright, its bow at the top, `length` long, centred on its origin.
local function keyShapes(length)
  local half = length / 2
  return {
    S.torus(0.22, 0.06, { 0, half - 0.22, 0 }),
    S.cylinder(0.055, length - 0.4, { 0, -0.2, 0 }, 0.01),
    S.box({ 0.26, 0.09, 0.07 }, { 0.13, -half + 0.1, 0 }, 0.015),
    S.box({ 0.18, 0.08, 0.07 }, { 0.09, -half + 0.32, 0 }, 0.015),
    S.cylinder(0.09, 0.05, { 0, half - 0.5, 0 }, 0.01),
  }
end

local width, height, depth = 3.4, 2.4, 1.2
local keyLength = 2.2

function M.keyBox(t)
  local slots = t.slots
  assert(type(slots) == "table" and #slots >= 1 and #slots <= 4, "a key box has 1 to 4 slots")
  local name = t.name or "KeyBox"
  local position, rotation = S.place(t, 0)
  local front = -depth
  local children = {
    S.part("Body", P.materials.wood, {
      S.box({ width, height, depth }, { 0, 0, -depth / 2 }, S.bevel.furniture,
            { sharp = { "back" } }),
    }),
    S.part("Trim", P.materials.darkBrass, {
      S.extrude(S.ring(S.rectPoints(width - 0.16, height - 0.16),
                       S.rectPoints(width - 0.3, height - 0.3), 0.03), 0.03,
                { 0, 0, front - 0.01 }, 0.01),
    }),
    -- The niche behind the cover, dark, with a rim.
    S.part("Niche", P.materials.slate, {
      S.box({ 2.0, 1.1, 0.04 }, { 0, -0.25, front - 0.03 }, 0.03),
    }),
  }
  local keys, top = {}, height / 2
  local brass, sockets = {}, {}
  for i, item in ipairs(slots) do
    assert(math.type(item) == "integer", "a slot's item is an id, not " .. tostring(item))
    local x = (i - (#slots + 1) / 2) * 0.85
    brass[#brass + 1] = S.box({ 0.5, 0.06, 0.5 }, { x, top + 0.03, -depth / 2 }, 0.02)
    sockets[#sockets + 1] = S.box({ 0.14, 0.08, 0.3 }, { x, top + 0.05, -depth / 2 }, 0.02)
    -- On the face below each slot, a keyhole plate: where the player sees a key belongs.
    brass[#brass + 1] = S.cylinder(0.2, 0.04, { x, 0.82, front - 0.02 }, 0.012,
                                   { rotation = { 90, 0, 0 } })
    sockets[#sockets + 1] = S.cylinder(0.055, 0.03, { x, 0.86, front - 0.04 }, 0.008,
                                       { rotation = { 90, 0, 0 } })
    sockets[#sockets + 1] = S.box({ 0.05, 0.14, 0.03 }, { x, 0.78, front - 0.04 }, 0.008)
    -- The key waits inside, its bow just under the slot.
    children[#children + 1] = {
      name = "Key" .. i, active = false, position = { x, top - keyLength / 2 - 0.05, -depth / 2 },
      components = { movingMesh(P.materials.brass, keyShapes(keyLength)) },
    }
    -- The slot's touch area: the slot and the room above it, where its key rises.
    children[#children + 1] = events.ownedByParent({
      name = "Slot" .. i, position = { x, top + 0.2, -depth / 2 },
      components = {
        { type = "Puzzle_S14_Locker_Puzzle", key = events.own("Key" .. i, "Transform"),
          clear_num = item, duration = 0.6 },
        { type = "BoxCollider", size = { 0.8, 2.2, depth + 0.3 }, center = { 0, 0, -0.15 } },
      },
    })
    keys[i] = events.own("Key" .. i, "Transform")
  end
  children[#children + 1] = S.part("SlotTrim", P.materials.brass, brass)
  children[#children + 1] = S.part("Slots", P.materials.socket, sockets)

  -- The cover, pivoting on a pin at its top left corner.
  local cw, ch = 2.3, 1.35
  children[#children + 1] = {
    name = "Cover", position = { -cw / 2 + 0.1, -0.25 + ch / 2 - 0.1, front - 0.09 },
    children = {
      { name = "Leaf", components = { movingMesh(P.materials.brass, {
        S.box({ cw, ch, 0.06 }, { cw / 2 - 0.1, -ch / 2 + 0.1, 0 }, 0.03) }) } },
      { name = "Lines", components = { movingMesh(P.materials.darkBrass, {
        S.extrude(S.ring(S.rectPoints(cw - 0.25, ch - 0.25), S.rectPoints(cw - 0.35, ch - 0.35),
                         0.03), 0.02, { cw / 2 - 0.1, -ch / 2 + 0.1, -0.035 }, 0.006),
        S.cylinder(0.08, 0.05, { 0, 0, -0.04 }, 0.012, { rotation = { 90, 0, 0 } }),
      }) } },
    },
  }
  children[#children + 1] = {
    name = "Inside", active = false, position = { 0, -0.25, front - 0.1 },
    children = t.inside or {
      { name = "Medal", components = { movingMesh(P.materials.brass, {
        S.cylinder(0.34, 0.08, nil, 0.02, { rotation = { 90, 0, 0 } }),
        S.extrude(S.star(8, 0.26, 0.16, 0.01), 0.04, { 0, 0, -0.05 }, 0.01),
      }) } },
    },
  }

  local camera, target = rows.zoomView(width, height + 2.4)
  return events.spot({
    name = name, position = position, rotation = rotation, active = t.active,
    size = { S.tap, S.tap, 1.8 }, center = { 0, 0.4, -0.9 },
    camera = { camera[1], camera[2] + 0.9, camera[3] }, target = { 0, target[2] + 0.9, 0 },
    components = {
      { type = "Puzzle_S14_Locker_Manager", ClearInfo = keys,
        clear_obj = events.own("Cover", "Transform"), key_obj = events.own("Inside", "Transform"),
        curve = "OutBack", duration = 0.8 },
    },
    hint = t.hint, children = children,
  })
end

-- Each colour's glass and its glow (linear, into the bloom).
local crystal = {
  red = { "#C8322A", { 1.4, 0.12, 0.08, 1 } },
  yellow = { "#E7B93A", { 1.3, 0.85, 0.1, 1 } },
  blue = { "#2F6FD0", { 0.12, 0.4, 1.5, 1 } },
}

local function crystalShapes()
  return { S.lathe({ { 0, 0 }, { 0.22, 0.25 }, { 0.2, 0.6 }, { 0, 0.85 } }, nil, 0,
                   { segments = 6 }) }
end

function M.colorStand(t)
  local name = t.name or "ColorStand"
  local position, rotation = S.place(t, 0)
  local wants = t.wants or { 1, 2, 3 }
  local children = {
    S.part("Pedestal", P.materials.wood, {
      S.lathe({ { 0, 0 }, { 0.75, 0 }, { 0.75, 0.18 }, { 0.45, 0.32 }, { 0.38, 2.4 },
                { 0.6, 2.55 }, { 0.6, 2.7 }, { 0, 2.7 } }, nil, 0.04),
    }),
    S.part("Dish", P.materials.brass, {
      S.lathe({ { 0, 2.7 }, { 0.25, 2.7 }, { 0.7, 2.9 }, { 0.74, 2.96 }, { 0.66, 2.95 },
                { 0.22, 2.78 }, { 0, 2.78 } }, nil, 0.01),
    }),
    -- The crystals' bar, behind the dish.
    S.part("Bar", P.materials.darkBrass, {
      S.box({ 2.2, 0.12, 0.3 }, { 0, 3.2, 0.9 }, 0.04),
      S.cylinder(0.07, 0.55, { 0, 2.9, 0.9 }, 0.02),
    }),
  }
  local refs = {}
  for _, colour in ipairs({ "red", "yellow", "blue" }) do
    for k = 1, 3 do
      local objectName = colour:sub(1, 1):upper() .. colour:sub(2) .. k
      children[#children + 1] = {
        name = objectName, active = false, position = { (k - 2) * 0.8, 3.26, 0.9 },
        components = { movingMesh(S.glow(crystal[colour][1], crystal[colour][2]),
                                  crystalShapes()) },
      }
      refs[colour .. "_obj" .. (k == 1 and "" or k)] = events.own(objectName, "Transform")
    end
  end
  children[#children + 1] = events.object({ name = "Use", wants = wants, steps = t.placed,
                                            missing = t.missing })
  local point = { type = "CheckUseItem", use_event = events.own("Use", "MyEventCtrl") }
  for k, v in pairs(refs) do
    point[k] = v
  end
  return {
    name = name, position = position, rotation = rotation, active = t.active,
    scale = t.scale or { 1.4, 1.4, 1.4 },
    components = { point, S.tapBox({ 2.4, 4.2, 2.4 }, { 0, 2.1, 0.3 }) },
    children = children,
  }
end

return M
