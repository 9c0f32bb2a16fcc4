-- Rows of ivory tiles behind a brass window, each row a ring slid one tile at a time by its two
-- arrow buttons. Tapped in the room it zooms in; its buttons take taps only then.
--
--   local rows = require "kit.puzzles_rows"
--   rows.tileRows { stage = 13, wall = "right", along = 3, height = 8,
--                   rows = { { "star", "circle", ... }, ... },      -- 3 rows of 7 or more
--                   targets = { { 1, 4 }, { 2, 1 }, { 3, 6 } } }    -- row, tile: where each
--   rows.tileLines { wall = "left", along = -3, height = 8,
--                    lines = { { "star", ... }, ... } }             -- 4 lines of 8 or more
--
-- tileRows: three rows behind a window of five (ring positions 2 to 6 show; a row's first two
-- tiles start hidden to the left of the window's first one, at the ring's end). Each target
-- names a tile by its row and its place in that row's list, and the window slot (1..5) it must
-- come to; when all three stand there at the end of a slide the rows are solved. Stage 13 then
-- shows the key behind a drop-front flap below the window and tips the flap open; stage 25 plays
-- `solved` instead. The rows run along world x, so the board hangs on the right wall (or stands
-- turned 0 or 180 degrees).
--
-- tileLines: four lines behind a window of seven (positions 1 to 7), slid up and down; nothing
-- checks them, they show an arrangement to read. They press along world x, so they hang on the
-- left wall (or stand turned 90 or 270 degrees).
--
-- Symbols: circle, ring, star, square, diamond, triangle, cross, a digit "0".."9", or one of
-- the pictures bell, ship, key, crown, wheat, fish, lamp.
-- Other fields: name ("TileRows", "TileLines"), position and turn (or wall, along, height,
-- offset), colors (the symbols' colour per row or line), hint. tileRows also takes framed (a
-- brass frame round each target's window cell), rise (the rows' spacing, more than a tile's
-- pitch for buttons a finger can find on a phone) and, on stage 13, prize (the children shown
-- in the niche instead of the key).
local S = require "kit.shape"
local P = require "kit.puzzles"
local events = require "kit.events"

local M = {}

M.rowWindow, M.rowFirst, M.rowLeast = 5, 2, 7
M.lineWindow, M.lineFirst, M.lineLeast = 7, 1, 8

-- Tile pitch and size, and the arrow buttons' radius: the lines, seven tiles high, are smaller.
local rowSize = { pitch = 0.56, tile = 0.48, button = 0.22 }
local lineSize = { pitch = 0.46, tile = 0.39, button = 0.19 }
local tileDepth = 0.08
-- Depths toward the room (local -z).
local z = { board = -0.07, plate = -0.16, inset = -0.2, tile = -0.26, bezel = -0.34,
            button = -0.4 }
local moving = { bake = false }
-- A mesh that a puzzle's code moves, turns, lights or shows: it takes no baked light (kit.room).
function M.movingMesh(material, shapes)
  return S.merge(S.mesh(material, shapes), moving)
end
local defaultColors = { "#8E2F25", "#2C3C4E", "#2F5B3A", "#7A4E12" }

-- The pictured symbols (a bank's old signs: bell, ship, key, crown, wheat, fish, lamp), each
-- the shapes of one `r` in half-size, `d` deep.
local function ellipse(cx, cy, rx, ry, n)
  local points = {}
  for i = 0, n - 1 do
    local a = 2 * math.pi * i / n
    points[#points + 1] = { cx + rx * math.cos(a), cy + ry * math.sin(a) }
  end
  return points
end

M.pictures = {
  bell = function(r, d)
    return {
      S.extrude(S.polygon({ { -0.8 * r, -0.5 * r }, { 0.8 * r, -0.5 * r }, { 0.55 * r, -0.3 * r },
                            { 0.45 * r, 0.35 * r }, { 0.22 * r, 0.6 * r }, { -0.22 * r, 0.6 * r },
                            { -0.45 * r, 0.35 * r }, { -0.55 * r, -0.3 * r } }, 0.01), d, nil,
                0.01),
      S.extrude(S.circle(0.15 * r), d, { 0, -0.7 * r, 0 }, 0.01),
      S.extrude(S.rect(0.2 * r, 0.2 * r, 0.02), d, { 0, 0.7 * r, 0 }, 0.01),
    }
  end,
  ship = function(r, d)
    return {
      S.extrude(S.polygon({ { -0.9 * r, -0.3 * r }, { 0.9 * r, -0.3 * r }, { 0.55 * r, -0.72 * r },
                            { -0.6 * r, -0.72 * r } }, 0.01), d, nil, 0.01),
      S.extrude(S.rect(0.1 * r, 1.3 * r, 0.01), d, { 0, 0.3 * r, 0 }, 0.01),
      S.extrude(S.polygon({ { 0.12 * r, -0.18 * r }, { 0.12 * r, 0.88 * r },
                            { 0.75 * r, -0.18 * r } }, 0.01), d, nil, 0.01),
      S.extrude(S.polygon({ { -0.12 * r, -0.18 * r }, { -0.55 * r, -0.18 * r },
                            { -0.12 * r, 0.6 * r } }, 0.01), d, nil, 0.01),
    }
  end,
  key = function(r, d)
    return {
      S.extrude(S.ring(ellipse(0, 0, 0.34 * r, 0.34 * r, 24),
                       ellipse(0, 0, 0.17 * r, 0.17 * r, 24)), d, { -0.52 * r, 0, 0 }, 0.01),
      S.extrude(S.rect(1.15 * r, 0.17 * r, 0.01), d, { 0.3 * r, 0, 0 }, 0.01),
      S.extrude(S.rect(0.15 * r, 0.36 * r, 0.01), d, { 0.58 * r, -0.22 * r, 0 }, 0.01),
      S.extrude(S.rect(0.15 * r, 0.26 * r, 0.01), d, { 0.8 * r, -0.17 * r, 0 }, 0.01),
    }
  end,
  crown = function(r, d)
    return {
      S.extrude(S.polygon({ { -0.8 * r, -0.45 * r }, { 0.8 * r, -0.45 * r }, { 0.85 * r, 0.55 * r },
                            { 0.42 * r, 0.08 * r }, { 0, 0.75 * r }, { -0.42 * r, 0.08 * r },
                            { -0.85 * r, 0.55 * r } }, 0.01), d, nil, 0.01),
      S.extrude(S.rect(1.7 * r, 0.22 * r, 0.02), d, { 0, -0.62 * r, 0 }, 0.01),
    }
  end,
  wheat = function(r, d)
    local grain = S.polygon({ { 0, -0.22 * r }, { 0.11 * r, 0 }, { 0, 0.22 * r },
                              { -0.11 * r, 0 } })
    local shapes = { S.extrude(S.rect(0.09 * r, 1.4 * r, 0.01), d, { 0, -0.2 * r, 0 }, 0.01),
                     S.extrude(grain, d, { 0, 0.78 * r, 0 }, 0.01) }
    for i = 0, 2 do
      for _, side in ipairs({ -1, 1 }) do
        shapes[#shapes + 1] = S.extrude(grain, d, { side * 0.15 * r, (0.05 + 0.26 * i) * r, 0 },
                                        0.01, { rotation = { 0, 0, -side * 35 } })
      end
    end
    return shapes
  end,
  fish = function(r, d)
    return {
      S.extrude(S.polygon(ellipse(-0.15 * r, 0, 0.6 * r, 0.34 * r, 24)), d, nil, 0.01),
      S.extrude(S.polygon({ { 0.3 * r, 0 }, { 0.88 * r, 0.4 * r }, { 0.88 * r, -0.4 * r } }, 0.01),
                d, nil, 0.01),
    }
  end,
  lamp = function(r, d)
    return {
      S.extrude(S.polygon({ { -0.6 * r, -0.28 * r }, { 0.3 * r, -0.28 * r },
                            { 0.78 * r, -0.02 * r }, { 0.3 * r, 0.16 * r }, { -0.6 * r, 0.16 * r },
                            { -0.75 * r, -0.06 * r } }, 0.01), d, nil, 0.01),
      S.extrude(S.rect(0.7 * r, 0.14 * r, 0.01), d, { -0.15 * r, -0.42 * r, 0 }, 0.01),
      S.extrude(S.polygon({ { 0.76 * r, 0.06 * r }, { 0.9 * r, 0.3 * r }, { 0.8 * r, 0.66 * r },
                            { 0.64 * r, 0.3 * r } }, 0.01), d, nil, 0.01),
    }
  end,
}

-- The shapes of a symbol `size` across, standing out of a face toward -z.
function M.symbol(name, size, color)
  local r, d = size / 2, 0.03
  local shapes
  if name == "circle" then
    shapes = { S.extrude(S.circle(r * 0.8), d, nil, 0.01) }
  elseif name == "ring" then
    local outer, inner = {}, {}
    for i = 0, 31 do
      local a = 2 * math.pi * i / 32
      outer[#outer + 1] = { r * 0.85 * math.cos(a), r * 0.85 * math.sin(a) }
      inner[#inner + 1] = { r * 0.5 * math.cos(a), r * 0.5 * math.sin(a) }
    end
    shapes = { S.extrude(S.ring(outer, inner), d, nil, 0.01) }
  elseif name == "star" then
    shapes = { S.extrude(S.star(5, r, r * 0.45, 0.01), d, nil, 0.01) }
  elseif name == "square" then
    shapes = { S.extrude(S.rect(size * 0.66, size * 0.66, 0.03), d, nil, 0.01) }
  elseif name == "diamond" then
    shapes = { S.extrude(S.rect(size * 0.6, size * 0.6, 0.02), d, nil, 0.01,
                         { rotation = { 0, 0, 45 } }) }
  elseif name == "triangle" then
    shapes = { S.extrude(S.polygon({ { -r * 0.85, -r * 0.7 }, { r * 0.85, -r * 0.7 },
                                     { 0, r * 0.8 } }, 0.02), d, nil, 0.01) }
  elseif name == "cross" then
    shapes = { S.box({ size * 0.74, size * 0.2, d }, nil, 0.01),
               S.box({ size * 0.2, size * 0.74, d }, nil, 0.01) }
  elseif M.pictures[name] then
    shapes = M.pictures[name](r, d)
  elseif type(name) == "string" and name:match("^%d$") then
    shapes = S.digits(name, size * 0.8, { 0, 0, 0 }, size * 0.085)
  else
    error("unknown symbol " .. tostring(name))
  end
  return S.merge(S.mesh(S.paint(color, 0.45), shapes), moving)
end

-- A tile: its object carries the collider the target volumes feel (on the layer rays ignore, so
-- that it never takes a tap); its first child is what shows.
local function tile(g, name, symbol, color, at, shown)
  return {
    name = name, position = at, layer = 2,
    components = { { type = "BoxCollider", size = { 0.2, 0.2, 0.1 } } },
    children = {
      { name = "Face", active = shown,
        components = { S.merge(S.mesh(P.materials.key, {
          S.box({ g.tile, g.tile, tileDepth }, nil, S.bevel.key) }), moving) },
        children = { { name = "Symbol", position = { 0, 0, -tileDepth / 2 - 0.012 },
                       components = { M.symbol(symbol, g.tile * 0.7, color) } } } },
    },
  }
end

-- An arrow button, pointing along `dir` (degrees: 0 right, 90 up, as seen from the front).
local function arrowButton(g, name, at, dir, component, tap)
  tap = tap or { g.pitch, g.pitch }
  return events.ownedByParent({
    name = name, position = at,
    components = {
      component,
      { type = "BoxCollider", size = { tap[1], tap[2], 0.24 } },
      S.merge(S.mesh(P.materials.brass, { S.cylinder(g.button, 0.1, nil, 0.03,
                                                     { rotation = { 90, 0, 0 } }) }), moving),
    },
    children = {
      { name = "Arrow", position = { 0, 0, -0.06 }, rotation = { 0, 0, dir },
        components = { S.merge(S.mesh(S.paint(P.colors.ink, 0.5), {
          S.extrude(S.polygon({ { 0.55 * g.button, 0 }, { -0.32 * g.button, 0.5 * g.button },
                                { -0.32 * g.button, -0.5 * g.button } }, 0.015), 0.025,
                    nil, 0.008) }), moving) } },
    },
  })
end

-- A part whose meshes move with the puzzle, and so take no baked light.
local function movingPart(name, material, shapes, more)
  local part = S.part(name, material, shapes, more)
  part.components[1].bake = false
  return part
end

-- The board, the plate, a slate inset (`inset`: width, height and centre height) that the
-- buttons stand on, and a brass bezel with the window cut out of it, the window `size` across
-- and centred `y` up. The bezel runs `margin` beyond the window each way: a tile's pitch along
-- the rows, which hides the tile sliding out at either end.
local function board(width, height, inset, size, y, margin)
  local w, h = size[1], size[2]
  local bw, bh = w + 2 * margin[1], h + 2 * margin[2]
  local screwShapes, slots = {}, {}
  local corners = { { -1, 1, 30 }, { 1, 1, -60 }, { -1, -1, -20 }, { 1, -1, 75 } }
  for _, c in ipairs(corners) do
    local sx, sy = c[1] * (width / 2 - 0.28), c[2] * (height / 2 - 0.28)
    screwShapes[#screwShapes + 1] = S.cylinder(0.06, 0.03, { sx, sy, z.plate - 0.055 }, 0.012,
                                               { rotation = { 90, 0, 0 } })
    slots[#slots + 1] = S.box({ 0.1, 0.018, 0.012 }, { sx, sy, z.plate - 0.07 }, 0.004,
                              { rotation = { 0, 0, c[3] } })
  end
  return S.node("Body", { children = {
    S.part("Board", P.materials.wood, { S.box({ width, height, 0.14 }, { 0, 0, z.board },
                                              S.bevel.furniture, { sharp = { "back" } }) }),
    S.part("Plate", P.materials.plate, { S.box({ width - 0.2, height - 0.2, 0.08 },
                                               { 0, 0, z.plate }, 0.05) }),
    S.part("Inset", P.materials.slate, { S.box({ inset[1], inset[2], 0.05 },
                                               { 0, inset[3], z.inset }, 0.04) }),
    S.part("Trim", P.materials.darkBrass, {
      S.extrude(S.ring(S.rectPoints(inset[1] + 0.12, inset[2] + 0.12),
                       S.rectPoints(inset[1] - 0.02, inset[2] - 0.02), 0.04), 0.04,
                { 0, inset[3], z.inset - 0.02 }, 0.012) }),
    S.part("Bezel", P.materials.slate, {
      S.extrude(S.ring(S.rectPoints(bw, bh), S.rectPoints(w, h), 0.03), 0.05, { 0, y, z.bezel },
                0.015),
    }),
    S.part("Brass", P.materials.brass, S.append({
      S.extrude(S.ring(S.rectPoints(w + 0.14, h + 0.14), S.rectPoints(w, h), 0.03), 0.05,
                { 0, y, z.bezel - 0.03 }, 0.015),
    }, screwShapes)),
    S.part("Slots", P.materials.socket, slots),
  } })
end

-- Where the zoomed camera stands before a face `width` by `height`: far enough to see all of it
-- on the portrait screen (60 degrees high, 9:16) between the interface's bottom bar and its gold
-- counter, which leave the band from 330 to 840 pixels up; and lowered so that the face sits in
-- that band's middle. Returns the camera's and the target's positions in the face's frame.
function M.zoomView(width, height)
  local up = math.tan(math.rad(30))
  local across = up * 9 / 16
  local d = math.max((width / 2 + 0.3) / across * 27 / 26, (height / 2 + 0.2) / up * 480 / 255)
  local lower = 105 * d * up / 480
  return { 0, -lower, -d }, { 0, -lower, 0 }
end

-- World coordinates of a local point of a mechanism turned `yaw` degrees about y at `origin`.
local function toWorld(origin, yaw, p)
  local a = math.rad(yaw)
  local c, s = math.cos(a), math.sin(a)
  return { origin[1] + p[1] * c + p[3] * s, origin[2] + p[2], origin[3] - p[1] * s + p[3] * c }
end

local function yawOf(rotation)
  assert((rotation[1] or 0) == 0 and (rotation[3] or 0) == 0, "tile rows turn about y only")
  return (rotation[2] or 0) % 360
end

local function checkRows(list, count, least, what)
  assert(type(list) == "table" and #list == count, "give " .. count .. " " .. what)
  for i, row in ipairs(list) do
    assert(#row >= least, what .. " " .. i .. " needs " .. least .. " tiles or more")
  end
end

-- Where ring position i of a row shows, along the row's own axis: the window's first tile at
-- `first` and the others on from it. Tiles past the ring's end, and those before the window,
-- sit beyond it (hidden), in ring order.
local function slotOffset(i, first, count)
  return (i - first) - (count - 1) / 2
end

function M.tileRows(t)
  local stage = t.stage or 13
  assert(stage == 13 or stage == 25, "tile rows are of stage 13 or 25")
  checkRows(t.rows, 3, M.rowLeast, "rows")
  assert(type(t.targets) == "table" and #t.targets == 3, "give three targets: { row, tile, slot }")
  local name = t.name or "TileRows"
  local position, rotation = S.place(t, 0)
  local yaw = yawOf(rotation)
  assert(yaw % 180 == 0, "tile rows slide along world x: hang them on the right wall")
  -- Ring positions grow to the right as one faces the board (its own +x), whichever way that
  -- runs in the world.
  local worldRight = toWorld({ 0, 0, 0 }, yaw, { 1, 0, 0 })[1]
  local g = rowSize
  local pitch = g.pitch
  local n, first = M.rowWindow, M.rowFirst
  -- Rows set further apart (rise) leave room for taller buttons, wide enough for a finger.
  local rise = t.rise or pitch
  local tap = t.rise and { 0.84, rise } or nil
  local window = { n * pitch + 0.06, 3 * rise + 0.1 }
  local flapH = stage == 13 and 1.1 or 0
  -- The buttons stand on the slate just beyond the bezel, which runs a pitch past the window.
  local buttonX = window[1] / 2 + pitch + 0.15 + g.button + 0.16
  local width, height = 2 * (buttonX + g.button + 0.42), window[2] + 1.1 + flapH
  local rowY = function(r) return flapH / 2 + (2 - r) * rise end

  local children = { board(width, height, { width - 0.5, window[2] + 0.75, flapH / 2 }, window,
                           flapH / 2, { pitch + 0.15, 0.18 }) }
  local rowsHolder = { name = "Rows", position = { 0, 0, 0 }, children = {} }
  for r, row in ipairs(t.rows) do
    local tiles = {}
    for i, symbol in ipairs(row) do
      local pos = i - 1
      local at = { slotOffset(pos, first, n) * pitch, 0, z.tile }
      tiles[i] = tile(g, "T" .. i, symbol, (t.colors or defaultColors)[r], at,
                      pos >= first and pos < first + n)
    end
    rowsHolder.children[r] = { name = "Row" .. r, position = { 0, rowY(r), 0 }, children = tiles }
  end
  children[#children + 1] = rowsHolder

  -- The window's end tiles, in world x, and a button's slide in world x.
  local function worldX(localX) return toWorld(position, yaw, { localX, 0, 0 })[1] end
  local lp = worldX(slotOffset(first, first, n) * pitch)
  local rp = worldX(slotOffset(first + n - 1, first, n) * pitch)
  for r = 1, 3 do
    for _, side in ipairs({ -1, 1 }) do
      -- The right button steps the ring up: the last tile comes in at the window's left.
      local right = side > 0
      children[#children + 1] = arrowButton(g,
        "Row" .. r .. (side < 0 and "Left" or "Right"), { side * buttonX, rowY(r), z.button },
        side < 0 and 180 or 0, {
          type = "Puzzle_S13_Locker_Puzzle2", isRight = right,
          f_floor = r == 1, s_floor = r == 2, t_floor = r == 3,
          slider = events.own("Rows/Row" .. r, "Transform"),
          slider_moveX = side * worldRight * pitch, slider_duration = 0.3,
          btn_moveZ = toWorld({ 0, 0, 0 }, yaw, { 0, 0, 0.08 })[3], btn_duration = 0.08,
          curve = "OutQuad",
        }, tap)
    end
  end

  -- The volumes sit in the window's slots, apart from the rows, which slide past them.
  for k, target in ipairs(t.targets) do
    local r, i, slot = target[1], target[2], target[3]
    assert(t.rows[r] and t.rows[r][i], "target " .. k .. ": no tile " .. tostring(i) .. " in row "
                                       .. tostring(r))
    assert(slot and slot >= 1 and slot <= n, "target " .. k .. ": a window slot is 1.." .. n)
    children[#children + 1] = events.ownedByParent({
      name = "Target" .. k, layer = 2,
      position = { slotOffset(first + slot - 1, first, n) * pitch, rowY(r), z.tile },
      components = {
        { type = "BoxCollider", isTrigger = true, size = { 0.2, 0.2, 0.2 } },
        { type = "Puzzle_S13_ClearCkeck",
          ClearObj = events.own("Rows/Row" .. r .. "/T" .. i) },
      },
    })
  end

  if t.framed then
    local frames = {}
    for _, target in ipairs(t.targets) do
      local x = slotOffset(first + target[3] - 1, first, n) * pitch
      frames[#frames + 1] = S.extrude(S.ring(S.rectPoints(pitch + 0.02, pitch + 0.02),
                                             S.rectPoints(g.tile + 0.02, g.tile + 0.02), 0.02),
                                      0.03, { x, rowY(target[1]), z.bezel + 0.04 }, 0.008)
    end
    children[#children + 1] = S.part("Frames", P.materials.brass, frames)
  end

  local manager = {
    type = "Puzzle_S13_Locker_Manager2",
    f_Floorobj = events.own("Rows/Row1", "Transform"),
    s_Floorobj = events.own("Rows/Row2", "Transform"),
    t_Floorobj = events.own("Rows/Row3", "Transform"),
    curve = "OutBack",
  }
  if stage == 13 then
    -- Below the window a niche with the key, closed by a flap hinged at its foot.
    local flapY = -height / 2 + 0.35 + flapH / 2 - 0.1
    children[#children + 1] = S.part("Niche", P.materials.socket,
                                     { S.box({ 1.6, 0.8, 0.05 }, { 0, flapY, z.inset }, 0.03) })
    children[#children + 1] = {
      name = "Key", active = false, position = { 0, flapY, z.inset - 0.06 }, children = t.prize,
      components = t.prize and {} or { S.merge(S.mesh(P.materials.brass, {
        S.torus(0.12, 0.035, { -0.36, 0, 0 }, { rotation = { 90, 0, 0 } }),
        S.cylinder(0.03, 0.5, { 0.02, 0, 0 }, 0, { rotation = { 0, 0, 90 } }),
        S.box({ 0.05, 0.14, 0.03 }, { 0.2, -0.06, 0 }, 0.01),
        S.box({ 0.05, 0.1, 0.03 }, { 0.1, -0.05, 0 }, 0.01),
      }), moving) },
    }
    children[#children + 1] = {
      name = "Flap", position = { 0, flapY - 0.42, z.bezel },
      children = {
        movingPart("Leaf", P.materials.wood, { S.box({ 1.8, 0.9, 0.07 }, { 0, 0.45, 0 }, 0.03) }),
        movingPart("Trim", P.materials.brass, {
          S.extrude(S.ring(S.rectPoints(1.66, 0.76), S.rectPoints(1.56, 0.66), 0.02), 0.02,
                    { 0, 0.45, -0.045 }, 0.006),
          S.cylinder(0.09, 0.03, { 0, 0.62, -0.05 }, 0.01, { rotation = { 90, 0, 0 } }) }),
        movingPart("Keyhole", P.materials.socket, {
          S.cylinder(0.03, 0.02, { 0, 0.64, -0.07 }, 0.005, { rotation = { 90, 0, 0 } }),
          S.box({ 0.025, 0.06, 0.02 }, { 0, 0.6, -0.07 }, 0.005) }),
      },
    }
    manager.rock = events.own("Flap", "Transform")
    manager.key = events.own("Key")
  else
    children[#children + 1] = events.object({ name = "Solved", steps = t.solved })
    manager.myEvent_clear = events.own("Solved", "MyEventCtrl")
  end
  local slides = { type = "Puzzle_S13_SlideManager", lp = lp, rp = rp }
  local camera, target = M.zoomView(width, height)

  return events.spot({
    name = name, position = position, rotation = rotation, active = t.active,
    size = { math.max(S.tap, width), math.max(S.tap, height), 1.8 }, center = { 0, 0, -0.9 },
    camera = camera, target = target,
    components = { manager, slides }, hint = t.hint, children = children,
  })
end

function M.tileLines(t)
  checkRows(t.lines, 4, M.lineLeast, "lines")
  local name = t.name or "TileLines"
  local position, rotation = S.place(t, 0)
  local yaw = yawOf(rotation)
  assert(yaw % 180 == 90, "tile lines press along world x: hang them on the left wall")
  local g = lineSize
  local pitch = g.pitch
  local n, first = M.lineWindow, M.lineFirst
  local window = { 4 * pitch + 0.1, n * pitch + 0.06 }
  local buttonY = window[2] / 2 + pitch + 0.15 + g.button + 0.12
  local width, height = window[1] + 1.1, 2 * (buttonY + g.button + 0.38)
  local lineX = function(l) return (l - 2.5) * pitch end

  local children = { board(width, height, { window[1] + 0.75, height - 0.5, 0 }, window, 0,
                           { 0.18, pitch + 0.15 }) }

  local holder = { name = "Lines", children = {} }
  for l, line in ipairs(t.lines) do
    local tiles = {}
    for i, symbol in ipairs(line) do
      local pos = i - 1
      -- Position 1 at the top, growing downward.
      tiles[i] = tile(g, "T" .. i, symbol, (t.colors or defaultColors)[l],
                      { 0, -slotOffset(pos, first, n) * pitch, z.tile },
                      pos >= first and pos < first + n)
    end
    holder.children[l] = { name = "Line" .. l, position = { lineX(l), 0, 0 }, children = tiles }
  end
  children[#children + 1] = holder

  local press = toWorld({ 0, 0, 0 }, yaw, { 0, 0, 0.08 })[1]
  for l = 1, 4 do
    for _, side in ipairs({ 1, -1 }) do
      children[#children + 1] = arrowButton(g,
        "Line" .. l .. (side > 0 and "Up" or "Down"), { lineX(l), side * buttonY, z.button },
        side > 0 and 90 or -90, {
          type = "Puzzle_S16_Locker_Puzzle", isUp = side > 0,
          f_line = l == 1, s_line = l == 2, t_line = l == 3, fs_line = l == 4,
          slider = events.own("Lines/Line" .. l, "Transform"),
          slider_moveY = side * pitch, slider_duration = 0.3,
          btn_moveX = press, btn_duration = 0.08, curve = "OutQuad",
        })
    end
  end

  local camera, target = M.zoomView(width, height)
  local top = position[2] - slotOffset(first, first, n) * pitch
  local bottom = position[2] - slotOffset(first + n - 1, first, n) * pitch
  return events.spot({
    name = name, position = position, rotation = rotation, active = t.active,
    size = { math.max(S.tap, width), math.max(S.tap, height), 1.8 }, center = { 0, 0, -0.9 },
    camera = camera, target = target,
    components = {
      { type = "Puzzle_S16_Locker_Manager",
        f_Lineobj = events.own("Lines/Line1", "Transform"),
        s_Lineobj = events.own("Lines/Line2", "Transform"),
        t_Lineobj = events.own("Lines/Line3", "Transform"),
        fs_Lineobj = events.own("Lines/Line4", "Transform") },
      { type = "Puzzle_S16_SlideManager", up = top, dp = bottom },
    },
    hint = t.hint, children = children,
  })
end

return M
