-- Boards whose pieces change places in pairs: tap one and it lifts, lit; tap a second and the two
-- swap. Each is a zoom spot; its pieces take taps only when zoomed.
--
--   local swaps = require "kit.puzzles_swaps"
--
--   swaps.frames { wall = "left", along = 2, height = 9, cols = 2,
--                  pictures = { "moon", "flower", "sunset", "mountain" },  -- where they hang
--                  answer = { "sunset", "moon", "mountain", "flower" },
--                  shown = false, opened = { ... }, solved = { ... } }
-- A gallery board of portraits, hung in rows of `cols` from the top left. A frame pulls out from
-- the wall, and two swap out in front of it. The board takes taps once a frame is shown (with
-- shown = false every frame starts hidden, for steps elsewhere to show) and plays `opened` then.
-- Pictures are kit.props.pictures' motifs, each once. It works in world axes, so it hangs
-- straight on the left wall.
--
--   swaps.tiles { position = { 0, 4.2, -6 }, turn = 0,
--                 numbers = { 3, 1, 2, 2, 3, 1, 1, 2, 3 }, solved = { ... } }
-- A tray of nine numbered tiles, 3 by 3, lying flat, three to a row from the far left as the
-- zoom sees them; solved when every row and column adds up to 6. A tile lifts, and two swap
-- over the others.
--
--   swaps.box { position = { 0, 3.1, 4 }, turn = 0, moons = { 3, 1, 4, 2 }, suns = { 5, 3, 6, 4 },
--               moonsShown = false, sunsShown = false, key = { steps = { events.get_item(1701) } },
--               opened = { ... } }
-- A chest whose lid carries a row of moon tiles (a phase each: 1 a thin crescent to 4 full) and
-- a row of sun tiles (the number of rays, 3 to 8), each set swapped within itself. Once both
-- rows are on show `opened` plays and the tiles take taps; phases in rising order from the left
-- and rays likewise open the lid on the key inside. `onLid` adds objects to the lid, in its
-- frame: the tile rows lie across it at y 0.85 (moons) and 2.05 (suns), facing its +z.
--
-- Common fields: name, active, hint, seconds (of each leg of a swap; 0.3).
local S = require "kit.shape"
local P = require "kit.puzzles"
local events = require "kit.events"
local pictures = require "kit.props.pictures"

local M = {}

M.raise = 2        -- how far a swap carries both pieces further out, before they cross
M.curve = "InOutSine"

-- Marks every mesh under a piece that the code moves as unbaked (see kit.room); returns it.
local function unbaked(object)
  for _, c in ipairs(object.components or {}) do
    if c.type == "MeshRenderer" then c.bake = false end
  end
  for _, child in ipairs(object.children or {}) do
    unbaked(child)
  end
  return object
end
M.unbaked = unbaked

local function motion(t, lift)
  return { duration = 0.25, change_duration = t.seconds or 0.3, curve = M.curve,
           [lift[1]] = lift[2] }
end

local function capital(s)
  return s:sub(1, 1):upper() .. s:sub(2)
end

-- ---- frames --------------------------------------------------------------------------------

local frameSize = { 2.2, 2.8 }
local framePitch = { 2.8, 3.4 }

-- A frame: its own x faces the room (the way it pulls out), its picture drawn in the board's
-- frame on its first child, which carries the highlight.
local function frame(t, motif, x, y)
  local picture = pictures.picture { position = { 0, 0, 0 }, motif = motif, size = frameSize,
                                     palette = t.palette, wood = true }
  local piece = motion(t, { "moveX", 0.5 })
  piece.type = "Puzzle_S29_Locker_Puzzle02"
  return unbaked({
    name = capital(motif), position = { x, y, -0.2 }, rotation = { 0, 90, 0 },
    active = t.shown ~= false,
    components = { piece, { type = "BoxCollider", size = { 0.5, frameSize[2], frameSize[1] },
                            center = { 0.25, 0, 0 } } },
    children = { { name = "Face", rotation = { 0, -90, 0 },
                   components = { { type = "HighlightEffect" } }, children = picture.children } },
  })
end

function M.frames(t)
  assert(t.wall == "left" and not t.turn,
         "the frame board swaps in world axes: hang it straight on the left wall")
  local cols = t.cols or 2
  local n = #(t.pictures or {})
  assert(n >= 2 and n <= 8, "a frame board hangs 2 to 8 pictures")
  assert(t.answer and #t.answer == n, "the frame board's answer names each of its pictures once")
  local seen = {}
  for _, m in ipairs(t.pictures) do
    assert(not seen[m], "the picture " .. m .. " hangs twice")
    seen[m] = true
  end
  local rows = (n + cols - 1) // cols
  local frames, hooks, answer = {}, {}, {}
  for i, m in ipairs(t.pictures) do
    local col, row = (i - 1) % cols, (i - 1) // cols
    local x = (col - (cols - 1) / 2) * framePitch[1]
    local y = ((rows - 1) / 2 - row) * framePitch[2]
    frames[i] = frame(t, m, x, y)
    hooks[#hooks + 1] = S.cylinder(0.09, 0.25, { x, y + frameSize[2] / 2 + 0.2, -0.2 }, 0.02,
                                   { rotation = { 90, 0, 0 } })
  end
  for i, m in ipairs(t.answer) do
    assert(seen[m], "the answer names " .. tostring(m) .. ", which is not hung")
    answer[i] = events.own("Frames/" .. capital(m), "Transform")
  end
  local w = cols * framePitch[1] + 0.8
  local h = rows * framePitch[2] + 0.8
  local children = {
    S.node("Board", { children = {
      S.part("Panel", S.wood(t.woodColor or "#5A3A2A"),
             { S.box({ w, h, 0.16 }, { 0, 0, -0.08 }, S.bevel.furniture, { sharp = { "back" } }) }),
      S.part("Rail", P.materials.brass, {
        S.box({ w - 0.3, 0.12, 0.1 }, { 0, h / 2 - 0.25, -0.2 }, 0.04),
      }),
      S.part("Hooks", P.materials.darkBrass, hooks),
    } }),
    S.node("Frames", { children = frames }),
    events.ownedByParent({ name = "Gallery", components = { {
      type = "Puzzle_S29_Locker_Manager02",
      myEvent_start = events.own("Opened", "MyEventCtrl"),
      myEvent_clear = events.own("Solved", "MyEventCtrl"),
      frame_obj_clear = events.own("Frames", "Transform"), frame_clear = answer,
    } } }),
    events.object({ name = "Opened", steps = t.opened }),
    events.object({ name = "Solved", steps = t.solved }),
  }
  local position, rotation = S.place(t, 0)
  local distance = 2 * w + 2
  return events.spot({
    name = t.name or "FrameBoard", position = position, rotation = rotation, active = t.active,
    size = { math.max(S.tap, w), math.max(S.tap, h), 2 }, center = { 0, 0, -1 },
    camera = { 0, -0.6, -distance }, target = { 0, -0.6, 0 }, hint = t.hint, children = children,
  })
end

-- ---- tiles ---------------------------------------------------------------------------------

local tilePitch, tileSide = 1.3, 1.06

-- Tiles lie flat: the marks on their tops are drawn in a frame turned to face up.
local function faceUp(name, material, shapes, y)
  return S.node(name, { position = { 0, y, 0 }, rotation = { 90, 0, 0 },
                        components = { S.mesh(material, shapes) } })
end

local function tile(t, i, n)
  local col, row = (i - 1) % 3, (i - 1) // 3
  local piece = motion(t, { "moveY", 0.45 })
  piece.type, piece.count = "Puzzle_S34_Locker_Puzzle", n
  local top = 0.14
  local stars = {}
  for s = 1, n do
    local a = (s - 1) / n * 2 * math.pi
    local r = 0.37
    stars[s] = S.extrude(S.star(5, 0.09, 0.04, 0.01), 0.02,
                         { r * math.sin(a), r * math.cos(a) + 0.04, 0 })
  end
  return unbaked({
    name = "Tile" .. i, position = { (col - 1) * tilePitch, 0.2, (1 - row) * tilePitch },
    components = { piece, { type = "BoxCollider", center = { 0, 0.15, 0 },
                            size = { tilePitch - 0.05, 0.6, tilePitch - 0.05 } } },
    children = { S.node("Face", {
      components = { { type = "HighlightEffect" } },
      children = {
        S.part("Block", P.materials.darkKey,
               { S.box({ tileSide, 0.28, tileSide }, nil, 0.06) }),
        faceUp("Stars", S.metal(P.colors.brass, 0.5), stars, top + 0.01),
        faceUp("Number", S.paint(P.colors.ivory, 0.5),
               S.digits(tostring(n), 0.26, { 0, -0.01, 0 }, 0.032), top + 0.02),
      },
    }) },
  })
end

function M.tiles(t)
  local numbers = t.numbers or {}
  assert(#numbers == 9, "the tile board holds exactly nine tiles")
  local tiles = {}
  for i, n in ipairs(numbers) do
    assert(math.type(n) == "integer" and n >= 0 and n <= 6, "a tile's number is 0 to 6")
    tiles[i] = tile(t, i, n)
  end
  local w = 3 * tilePitch + 0.7
  local wells = {}
  for i = 1, 9 do
    local col, row = (i - 1) % 3, (i - 1) // 3
    wells[i] = S.box({ tileSide + 0.1, 0.04, tileSide + 0.1 },
                     { (col - 1) * tilePitch, 0.07, (1 - row) * tilePitch }, 0.02)
  end
  local children = {
    S.node("Tray", { children = {
      S.part("Base", P.materials.wood, { S.box({ w, 0.12, w }, { 0, 0.06, 0 }, 0.05) }),
      S.part("Rim", P.materials.plate, {
        S.extrude(S.ring(S.rectPoints(w, w), S.rectPoints(w - 0.3, w - 0.3), 0.05), 0.16,
                  { 0, 0.16, 0 }, 0.04, { rotation = { 90, 0, 0 } }),
      }),
      S.part("Wells", P.materials.slate, wells),
    } }),
    S.node("Tiles", { children = tiles }),
    events.ownedByParent({ name = "Grid", components = { {
      type = "Puzzle_S34_Locker_Manager",
      myEvent_clear = events.own("Solved", "MyEventCtrl"),
      clear_obj = events.own("Tiles", "Transform"),
    } } }),
    events.object({ name = "Solved", steps = t.solved }),
  }
  return events.spot({
    name = t.name or "TileBoard", position = t.position, rotation = { 0, t.turn or 0, 0 },
    active = t.active, size = { math.max(S.tap, w), 1.5, math.max(S.tap, w) },
    center = { 0, 0.5, 0 },
    camera = { 0, 8.2, -4.6 }, target = { 0, 0, 0.3 }, hint = t.hint, children = children,
  })
end

-- ---- moon and sun box ----------------------------------------------------------------------

local box = { w = 4.6, h = 1.7, d = 3.0, lid = 0.22 }
local tileStep = 1.0

-- Moon phase p of 4: an ivory disc, bitten by a disc of the plate's own slate that shrinks and
-- moves aside as the moon waxes (1 a thin crescent, 4 full). Both stay within the plate.
local function moonMarks(p)
  local bite = ({ { 0.26, 0.08 }, { 0.24, 0.17 }, { 0.2, 0.23 } })[p]
  local marks = { { P.colors.ivory, { S.extrude(S.circle(0.27), 0.02, { 0, 0, 0 }) } } }
  if bite then
    marks[2] = { P.colors.slate, { S.extrude(S.circle(bite[1]), 0.02, { -bite[2], 0, -0.01 }) } }
  end
  return marks
end

local function sunMarks(rays)
  return {
    { P.colors.mustard, { S.extrude(S.star(rays, 0.36, 0.2, 0.02), 0.02, { 0, 0, 0 }) } },
    { "#F2C66A", { S.extrude(S.circle(0.15), 0.02, { 0, 0, -0.01 }) } },
  }
end

-- A tile on the lid: the tile object lifts along its own x, which is the lid's outward z; its
-- first child, in the lid's frame again, is the piece with the collider and the highlight.
local function lidTile(t, name, x, y, marks, sun)
  local piece = motion(t, { "moveX", 0.35 })
  piece.type, piece.sun_block = "Puzzle_S17_Locker_Puzzle2", sun
  local parts = { S.part("Plate", P.materials.slate,
                         { S.box({ 0.86, 0.86, 0.12 }, { 0, 0, 0.06 }, 0.04) }) }
  for i, m in ipairs(marks) do
    -- Marks face the lid's outside, +z: drawn toward -z and turned half round.
    parts[#parts + 1] = S.node("Mark" .. i, {
      position = { 0, 0, 0.125 + 0.006 * i }, rotation = { 0, 180, 0 },
      components = { S.mesh(S.paint(m[1], 0.35), m[2]) },
    })
  end
  return unbaked({
    name = name, position = { x, y, box.lid / 2 }, rotation = { 0, -90, 0 },
    children = { {
      name = "Piece", rotation = { 0, 90, 0 },
      components = { piece, { type = "HighlightEffect" },
                     { type = "BoxCollider", size = { tileStep - 0.04, 0.96, 0.4 },
                       center = { 0, 0, 0.15 } } },
      children = parts,
    } },
  })
end

local function tileRow(t, list, sun, y, range)
  local out = {}
  local seen = {}
  for i, v in ipairs(list or {}) do
    assert(math.type(v) == "integer" and v >= range[1] and v <= range[2] and not seen[v],
           (sun and "sun tiles carry 3 to 8 rays" or "moon tiles show phases 1 to 4")
             .. ", each once")
    seen[v] = true
    local x = (i - (#list + 1) / 2) * tileStep
    out[i] = lidTile(t, (sun and "Sun" or "Moon") .. v, x, y,
                     sun and sunMarks(v) or moonMarks(v), sun)
  end
  return out
end

local function sortedRefs(list, prefix, parent)
  local sorted = {}
  for i, v in ipairs(list) do
    sorted[i] = v
  end
  table.sort(sorted)
  local out = {}
  for i, v in ipairs(sorted) do
    out[i] = events.own("Lid/" .. parent .. "/" .. prefix .. v, "Transform")
  end
  return out
end

function M.box(t)
  assert(#(t.moons or {}) >= 2 and #(t.suns or {}) >= 2, "the box needs two or more of each tile")
  local wood = S.wood(t.woodColor or "#6A4A33")
  local moons = tileRow(t, t.moons, false, 0.85, { 1, 4 })
  local suns = tileRow(t, t.suns, true, 2.05, { 3, 8 })
  local key = events.object({
    name = "Key", position = { 0, 0.5, 0 }, active = false, size = { 1.4, 0.6, 0.8 },
    steps = t.key and t.key.steps, cursor = "get",
    children = { unbaked(S.part("Shape", P.materials.brass, {
      S.torus(0.3, 0.08, { -0.6, 0, 0 }, { rotation = { 90, 0, 0 } }),
      S.cylinder(0.07, 1.2, { 0.15, 0, 0 }, 0.015, { rotation = { 0, 0, 90 } }),
      S.box({ 0.1, 0.1, 0.3 }, { 0.65, 0, 0.14 }, 0.025),
      S.box({ 0.1, 0.1, 0.22 }, { 0.45, 0, 0.1 }, 0.025),
    })) },
  })
  local lid = unbaked({
    -- Hinged along the back top edge; shut it lies a quarter turn forward of its open pose.
    name = "Lid", position = { 0, box.h, box.d / 2 }, rotation = { 270, 0, 0 },
    children = {
      S.part("Panel", wood, { S.box({ box.w, box.d, box.lid }, { 0, box.d / 2, 0 }, 0.07) }),
      S.part("Inlay", P.materials.plate, {
        S.box({ box.w - 0.5, box.d - 0.5, 0.04 }, { 0, box.d / 2, box.lid / 2 }, 0.02),
      }),
      S.node("Moons", { active = t.moonsShown ~= false, children = moons }),
      S.node("Suns", { active = t.sunsShown ~= false, children = suns }),
      table.unpack(t.onLid or {}),
    },
  })
  local children = {
    S.node("Chest", { children = {
      S.part("Body", wood, {
        S.box({ box.w, 0.2, box.d }, { 0, 0.1, 0 }, 0.05),
        S.box({ box.w, box.h, 0.2 }, { 0, box.h / 2, -box.d / 2 + 0.1 }, 0.06),
        S.box({ box.w, box.h, 0.2 }, { 0, box.h / 2, box.d / 2 - 0.1 }, 0.06),
        S.box({ 0.2, box.h, box.d }, { -box.w / 2 + 0.1, box.h / 2, 0 }, 0.06),
        S.box({ 0.2, box.h, box.d }, { box.w / 2 - 0.1, box.h / 2, 0 }, 0.06),
      }),
      S.part("Lining", S.cloth("#8A3D4C"),
             { S.box({ box.w - 0.4, 0.06, box.d - 0.4 }, { 0, 0.23, 0 }, 0.02) }),
      S.part("Bands", P.materials.darkBrass, {
        S.box({ box.w + 0.04, 0.14, 0.06 }, { 0, box.h * 0.5, -box.d / 2 - 0.02 }, 0.02),
        S.box({ 0.5, 0.6, 0.06 }, { 0, box.h - 0.35, -box.d / 2 - 0.04 }, 0.03),
      }),
    } }),
    lid, key,
    events.ownedByParent({ name = "Lock", components = { {
      type = "Puzzle_S17_Locker_Manager2", curve = "OutBack", duration = 1,
      myEvent_clear = events.own("Opened", "MyEventCtrl"),
      moonObj_clear = events.own("Lid/Moons", "Transform"),
      sunObj_clear = events.own("Lid/Suns", "Transform"),
      MoonList_clear = sortedRefs(t.moons, "Moon", "Moons"),
      SunList_clear = sortedRefs(t.suns, "Sun", "Suns"),
      box_cover = events.own("Lid", "Transform"), key_obj = events.own("Key", "Transform"),
      moon_block = events.own("Lid/Moons"), sun_block = events.own("Lid/Suns"),
    }, { type = "Puzzle_S17_BoxCheck" } } }),
    events.object({ name = "Opened", steps = t.opened }),
  }
  return events.spot({
    name = t.name or "TileBox", position = t.position, rotation = { 0, t.turn or 0, 0 },
    active = t.active, size = { math.max(S.tap, box.w), box.h + 1, S.tap },
    center = { 0, box.h / 2, 0 },
    -- Far enough for the whole chest, which stands a little high, clear of the buttons.
    camera = { 0, 9.2, -6.6 }, target = { 0, box.h - 0.9, 0 }, hint = t.hint,
    children = children,
  })
end

return M
