-- A sliding-key lock on the left wall: a walnut case with a brass frame around a grid of slate
-- cells, and keys of one to four cells that slide along their rows (sideways) or columns (up and
-- down). The brass main key has to leave through the gap in the top of the frame; touching the
-- exit there, it rises out and `solved` plays. Tapped in the room it zooms in; its keys take
-- drags only then.
--
--   local sliding = require "kit.puzzles_sliding"
--   sliding.lock { wall = "left", along = 3, height = 9, cols = 4, rows = 5, exit = 2,
--                  keys = { { main = true, col = 2, row = 1, length = 2, up = true },
--                           { col = 1, row = 4, length = 2 }, ... },
--                  solved = { events.zoom_out(), ... } }
--
-- Cells count from 1, columns from the left and rows from the bottom as the player sees them; a
-- key's col and row name its first cell (the bottom one of a key that slides up and down, the
-- left one of one that slides sideways). `exit` is the column of the gap, the main key's own:
-- the main key slides up and down. Other fields: name ("SlidingLock"), active, hint, cell (the
-- side of a cell, 1), seconds (of the main key's rise, 1).
--
-- The lock works in world axes (a key's stop rays and the rise to a fixed height), so it hangs
-- on the left wall, whose face is the world's y-z plane, and its gap stays below the rise's
-- height.
--
--   sliding.rocker { halves = { "Back/Crest/Right", "Back/Crest/Left" }, steps = { ... } }
--
-- The rocker plays its steps once both halves are shown.
local S = require "kit.shape"
local P = require "kit.puzzles"
local events = require "kit.events"
local unbaked = require("kit.puzzles_swaps").unbaked

local M = {}

M.riseHeight = 16.74  -- the world height the main key rises to
M.rayOffset = 0.1     -- a stop takes the hit's world x plus this, so rays start this far out
M.dragLimit = 360     -- pixels of drag that count from an anchor
M.ignoreRays = 2      -- the layer that stop rays pass over: the cells and the exit

-- Depths from the wall (local -z is toward the room).
local z = { case = -0.15, cells = -0.3, key = -0.72, frame = -0.55 }
local cellDepth, keyDepth, frameDepth = 0.25, 0.36, 0.95
-- Colliders stand back from the cell lines by this much (the keys' along their length, the
-- frame's inner faces), so that a key stopped against one rests exactly on its cells.
local inset = 0.1

-- The lock's frame: x across (right on the screen), y up, z into the wall; cells centred on 0.
local function layout(t)
  local cell = t.cell or 1
  local w, h = t.cols * cell, t.rows * cell
  return {
    cell = cell, w = w, h = h,
    x = function(col) return (col - 0.5) * cell - w / 2 end,
    y = function(row) return (row - 0.5) * cell - h / 2 end,
  }
end

local function cubes(g, t)
  local children = {}
  for row = 1, t.rows do
    for col = 1, t.cols do
      children[#children + 1] = {
        name = "C" .. col .. "_" .. row, layer = M.ignoreRays,
        position = { g.x(col), g.y(row), z.cells },
        components = {
          S.mesh(P.materials.slate, { S.box({ g.cell - 0.12, g.cell - 0.12, cellDepth }, nil,
                                            0.04, { sharp = { "back" } }) }),
          -- Narrower than the cell, so that a key touches only the cells of its own lane.
          { type = "BoxCollider", size = { g.cell - 0.3, g.cell - 0.3, cellDepth } },
        },
      }
    end
  end
  return S.node("Cells", { children = children })
end

-- A bar of the frame with its collider, the inner face `inset` beyond the cell lines.
local function bar(name, size, at)
  return {
    name = name, position = at,
    components = { S.mesh(P.materials.plate, { S.box(size, nil, 0.1) }),
                   { type = "BoxCollider", size = size } },
  }
end

local function frame(g, t)
  local b = 0.4  -- the bar's width
  local side = { b, g.h + 2 * b, frameDepth }
  local zc = z.frame
  local half = g.w / 2 + inset + b / 2
  local vertical = g.h / 2 + inset + b / 2
  local gapLeft = g.x(t.exit) - g.cell / 2 - inset
  local gapRight = g.x(t.exit) + g.cell / 2 + inset
  local left, right = -g.w / 2 - inset - b, g.w / 2 + inset + b
  local children = {
    bar("Left", side, { -half, 0, zc }),
    bar("Right", side, { half, 0, zc }),
    bar("Bottom", { g.w + 2 * inset + 2 * b, b, frameDepth }, { 0, -vertical, zc }),
  }
  if gapLeft - left > 0.01 then
    children[#children + 1] = bar("TopLeft", { gapLeft - left, b, frameDepth },
                                  { (left + gapLeft) / 2, vertical, zc })
  end
  if right - gapRight > 0.01 then
    children[#children + 1] = bar("TopRight", { right - gapRight, b, frameDepth },
                                  { (gapRight + right) / 2, vertical, zc })
  end
  return S.node("Frame", { children = children })
end

-- The exit in the gap, and above it the stop that the main key's ray meets: a cell beyond the
-- frame, so that the key reaches into the exit before it stops.
local function exit(g, t)
  local x = g.x(t.exit)
  local top = g.h / 2 + inset
  return {
    {
      name = "Exit", tag = "Clear", layer = M.ignoreRays,
      position = { x, top + 0.1, z.key },
      -- Not a trigger itself: the main key's trigger is what notices it.
      components = { { type = "BoxCollider", size = { g.cell - 0.4, 0.5, keyDepth + 0.3 } } },
    },
    {
      name = "ExitStop", position = { x, top + g.cell + 0.5, z.key },
      components = { { type = "BoxCollider", size = { g.cell, 1, keyDepth + 0.3 } } },
    },
  }
end

-- Above the gap, a brass plate with a keyhole shows where the main key is to go.
local function escutcheon(g, t)
  local x, y = g.x(t.exit), g.h / 2 + 0.55
  return S.node("Escutcheon", { children = {
    S.part("Plate", P.materials.brass,
           { S.box({ 0.62, 0.5, 0.06 }, { x, y + 0.12, -0.33 }, 0.03) }),
    S.part("Hole", P.materials.socket, {
      S.cylinder(0.08, 0.03, { x, y + 0.2, -0.365 }, 0.01, { rotation = { 90, 0, 0 } }),
      S.box({ 0.07, 0.16, 0.03 }, { x, y + 0.08, -0.365 }, 0.01),
    }),
  } })
end

local function case(g)
  local w, h = g.w + 1.8, g.h + 2.2
  local screws = {}
  for _, c in ipairs({ { -1, 1 }, { 1, 1 }, { -1, -1 }, { 1, -1 } }) do
    local at = { c[1] * (w / 2 - 0.3), c[2] * (h / 2 - 0.3), -0.31 }
    screws[#screws + 1] = S.cylinder(0.07, 0.04, at, 0.015, { rotation = { 90, 0, 0 } })
  end
  return S.node("Case", { children = {
    S.part("Board", P.materials.wood, { S.box({ w, h, 0.3 }, { 0, 0, z.case }, S.bevel.furniture,
                                              { sharp = { "back" } }) }),
    S.part("Inset", P.materials.socket,
           { S.box({ g.w + 0.3, g.h + 0.3, 0.06 }, { 0, 0, -0.32 }, 0.03) }),
    S.part("Screws", P.materials.darkBrass, screws),
  } })
end

-- A key's look, in the lock's frame: a block with rounded ends and a groove along the way it
-- slides; the main key is brass with a key's bow on its face.
local function keyBody(g, k)
  local long = k.length * g.cell - 0.14
  local across = g.cell - 0.16
  local size = k.up and { across, long, keyDepth } or { long, across, keyDepth }
  local groove = k.up and { 0.08, long - 0.5, 0.04 } or { long - 0.5, 0.08, 0.04 }
  local face = -keyDepth / 2
  local parts
  if k.main then
    parts = {
      S.part("Block", P.materials.brass, { S.box(size, nil, 0.09) }),
      S.part("Bow", P.materials.darkBrass, {
        S.torus(across * 0.28, 0.06, { 0, g.cell * 0.35, face - 0.02 },
                { rotation = { 90, 0, 0 } }),
        S.box({ 0.12, long * 0.45, 0.05 }, { 0, -g.cell * 0.25, face - 0.02 }, 0.02),
        S.box({ 0.26, 0.1, 0.05 }, { 0.1, -g.cell * 0.6, face - 0.02 }, 0.02),
      }),
    }
  else
    parts = {
      S.part("Block", k.up and P.materials.key or P.materials.darkKey, { S.box(size, nil, 0.09) }),
      S.part("Groove", P.materials.darkBrass, { S.box(groove, { 0, 0, face - 0.005 }, 0.02) }),
    }
  end
  -- The key's own axes are the world's; its look is drawn in the lock's, a quarter turn back.
  return S.node("Body", { rotation = { 0, 90, 0 }, children = parts })
end

local function key(g, t, k, i)
  local rows, cols = k.up and k.length or 1, k.up and 1 or k.length
  assert(k.col >= 1 and k.col + cols - 1 <= t.cols and k.row >= 1 and k.row + rows - 1 <= t.rows,
         "key " .. i .. " lies outside the grid")
  local x = g.x(k.col) + (cols - 1) * g.cell / 2
  local y = g.y(k.row) + (rows - 1) * g.cell / 2
  local long = k.length * g.cell
  -- In the key's own (world) axes: x into the wall, y up, z along the wall to the left.
  local trigger = k.up and { keyDepth + 0.4, long - 2 * inset, g.cell - 0.2 }
    or { keyDepth + 0.4, g.cell - 0.2, long - 2 * inset }
  -- The keys follow the finger: up the screen is up the wall, right on the screen is world -z.
  local power = g.pixel * (k.up and 1 or -1)
  return {
    name = k.main and "MainKey" or ("Key" .. i),
    position = { x, y, z.key }, rotation = { 0, -90, 0 },
    components = {
      { type = "Puzzle_S9_Locker_Puzzle", key_move = k.up and 1 or 2, key_touch = k.up and 1 or 0,
        move_power = power, MaxKeyCount = k.length, KeyMaxDir = long / 2 + inset,
        moveDuration = t.seconds or 1 },
      { type = "BoxCollider", isTrigger = true, size = trigger, center = { 0.2, 0, 0 } },
    },
    children = {
      { name = "Ray", position = { -M.rayOffset, 0, 0 } },
      keyBody(g, k),
    },
  }
end

function M.lock(t)
  assert(t.wall == "left" and not t.turn,
         "the sliding-key lock works in world axes: hang it straight on the left wall")
  assert(t.cols and t.rows and t.cols >= 2 and t.rows >= 2,
         "a sliding-key lock has 2 or more columns and rows")
  assert(t.exit and t.exit >= 1 and t.exit <= t.cols, "the exit is a column of the grid")
  local g = layout(t)
  local mains = 0
  for _, k in ipairs(t.keys or {}) do
    if k.main then
      mains = mains + 1
      assert(k.up and k.col == t.exit, "the main key slides up and down in the exit's column")
    end
  end
  assert(mains == 1, "a sliding-key lock has one main key")
  assert((t.height or 0) + g.h / 2 + 1 < M.riseHeight,
         "the lock's top must stay below the main key's rise to " .. M.riseHeight)

  -- The zoom stands twice the case's width away (a tall phone sees half the distance across),
  -- and the keys follow the finger at a 540 by 960 screen's scale there.
  local distance = 2 * (g.w + 1.8) + 1
  g.pixel = distance * 2 * math.tan(math.rad(30)) / 960

  local keys = {}
  for i, k in ipairs(t.keys) do
    keys[#keys + 1] = unbaked(key(g, t, k, i))
  end
  local children = {
    case(g), escutcheon(g, t), cubes(g, t), frame(g, t),
    S.node("Keys", { children = keys }),
    events.ownedByParent({ name = "Lock", components = { {
      type = "Puzzle_S9_Locker_Manager", MaxLimitpos = M.dragLimit,
      eventClear = events.own("Solved", "MyEventCtrl"),
      key_pos = events.own("Keys", "Transform"), cube_pos = events.own("Cells", "Transform"),
    } } }),
    events.object({ name = "Solved", steps = t.solved }),
  }
  S.append(children, exit(g, t))

  local position, rotation = S.place(t, 0)
  return events.spot({
    name = t.name or "SlidingLock", position = position, rotation = rotation, active = t.active,
    size = { math.max(S.tap, g.w + 1.8), math.max(S.tap, g.h + 1.8), 1.8 }, center = { 0, 0, -0.9 },
    -- The face a little high on the screen, clear of the buttons along the bottom.
    camera = { 0, -0.8, -distance }, target = { 0, -0.8, 0 },
    hint = t.hint, children = children,
  })
end

function M.rocker(t)
  assert(t.halves and #t.halves == 2, "a rocker watches two halves")
  return {
    name = t.name or "Rocker",
    components = { {
      type = "Puzzle_S9_Locker_Rocker_Manager",
      R_obj = events.ref(t.halves[1], "Transform"), L_obj = events.ref(t.halves[2], "Transform"),
      eventClear = events.own("Steps", "MyEventCtrl"),
    } },
    children = { events.object({ name = "Steps", steps = t.steps }) },
  }
end

return M
