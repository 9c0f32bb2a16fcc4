-- The neighbour-move board: six enamel tokens on a grid of sockets, each to be carried home to
-- the socket engraved with its own sign. A tapped token lifts out and the sockets it can reach
-- glow: the nearest free one above or below, and up to two free ones to either side. A tap on a
-- glowing socket carries it there; a tap on another token lifts that one instead.
--
--   local board = require("kit.puzzles_neighbour").board
--   board { wall = "left", along = 2, height = 7, rows = 3, columns = 4,
--           pieces = { { from = { 1, 1 }, to = { 3, 4 } }, ... },   -- six, { row, column }
--           solved = { events.zoom_out(), events.show { show = { "Back/Portrait" } } } }
--
-- The tokens scan along the world's up and sideways axes, so the board hangs on the left wall
-- (or stands, given position and rotation, in the same plane). Rows count from the top, columns
-- from the left as one faces it. Other fields: name ("Board"), hint, signs (six sign names of
-- M.signs, one per piece), colors (six "#rrggbb"), rayLength and raySpread (how far a token's
-- scan reaches, and the step between its origins: a longer reach lets a token jump a neighbour).
local S = require "kit.shape"
local P = require "kit.puzzles"
local events = require "kit.events"
local B = require "kit.puzzles_buttons"

local M = {}

M.pieceCount = 6
M.pitch = 1.0
M.lift = 0.6            -- how far a token lifts out of the board
M.rayLength = 1.0       -- reaches one socket past a neighbour
M.raySpread = 0.5       -- half a socket, so the first scan starts between two sockets
-- A token's collider is smaller than a socket's pitch by more than half a scan step each way, so
-- the first scan origin falls between two sockets; a socket's is smaller again.
local pieceSize, pieceDepth = 0.7, 0.26
local socketSize = 0.6  -- a socket's collider, smaller than a token's so a token hides it
local face = -0.2       -- the board's face, toward the room from the wall
local rest = face - pieceDepth / 2

M.signs = { "circle", "triangle", "square", "diamond", "star", "cross" }
local defaultColors = { "#B5483A", "#3F6E9A", "#4E8A57", "#2B2B33", "#7B4F8E", "#2F8C8C" }

local function signShapes(sign, r, z, thick)
  local outline
  if sign == "circle" then
    outline = S.circle(r)
  elseif sign == "triangle" then
    outline = S.polygon({ { 0, r }, { -0.87 * r, -0.5 * r }, { 0.87 * r, -0.5 * r } }, 0.02)
  elseif sign == "square" then
    outline = S.rect(1.5 * r, 1.5 * r, 0.03)
  elseif sign == "diamond" then
    outline = S.polygon({ { 0, r }, { -0.75 * r, 0 }, { 0, -r }, { 0.75 * r, 0 } }, 0.02)
  elseif sign == "star" then
    outline = S.star(5, r, 0.45 * r, 0.01)
  elseif sign == "cross" then
    return { S.box({ 1.7 * r, 0.5 * r, thick }, { 0, 0, z }, 0.02),
             S.box({ 0.5 * r, 1.7 * r, thick }, { 0, 0, z }, 0.02) }
  else
    error("board: a sign is one of " .. table.concat(M.signs, ", ") .. ", not " .. tostring(sign))
  end
  return { S.extrude(outline, thick, { 0, 0, z }, 0.015) }
end

-- Where a cell's centre lies in the board's frame.
local function cell(rows, columns, rc)
  return (rc[2] - (columns + 1) / 2) * M.pitch, ((rows + 1) / 2 - rc[1]) * M.pitch
end

local function key(rc)
  return rc[1] .. "_" .. rc[2]
end

-- A socket: its object in the lifted plane, where a carried token arrives before it drops; its
-- collider reaches back through the resting plane, so the tokens' scans meet it.
local function socket(name, x, y, sign)
  local back = M.lift + 0.05
  local children = {
    S.part("Cup", S.with(P.materials.darkBrass, { bake = false }),
           { S.extrude(S.ring(S.rectPoints(0.84, 0.84), S.rectPoints(0.7, 0.7), 0.05), 0.04, nil,
                       0.015) },
           { position = { 0, 0, M.lift + pieceDepth / 2 - 0.02 } }),
  }
  if sign then
    children[#children + 1] = S.part("Sign", S.with(S.metal(P.colors.plateBrass, 0.4),
                                                    { bake = false }),
                                     signShapes(sign, 0.2, 0, 0.02),
                                     { position = { 0, 0, M.lift + pieceDepth / 2 - 0.035 } })
  end
  return {
    name = name, position = { x, y, rest - M.lift },
    components = {
      { type = "BoxCollider", size = { socketSize, socketSize, back + 0.05 },
        center = { 0, 0, back / 2 } },
      { type = "HighlightEffect", color = "#FFE7A0" },
    },
    children = children,
  }
end

local function token(i, x, y, home, sign, color, reach)
  -- The token's own x faces the room (it lifts along it); its marker turns back to the board's
  -- frame, so the token is drawn as the board is.
  local enamel = S.with(S.ceramic(color), { bake = false })
  return events.ownedByParent({
    name = "Piece" .. i, position = { x, y, rest }, rotation = { 0, 90, 0 },
    components = {
      { type = "Puzzle_S29_Locker_Puzzle",
        transform_obj = events.own("Slots/" .. home, "Transform"),
        moveZ = M.lift, duration = 0.22, change_duration = 0.38, curve = "InOutSine",
        rayLength = reach[1], raySpread = reach[2] },
      -- Deep enough to reach the resting plane while lifted and past the lifted plane at rest,
      -- so a lifted token still hides its socket and a resting one takes the tap before it.
      { type = "BoxCollider", isTrigger = true,
        size = { 2 * M.lift + 0.35, pieceSize, pieceSize }, center = { 0.05, 0, 0 } },
    },
    children = {
      {
        name = "Marker", rotation = { 0, -90, 0 },
        components = { { type = "HighlightEffect", color = "#FFF1C4" } },
        children = {
          S.part("Rim", S.with(P.materials.brass, { bake = false }),
                 { S.cylinder(0.42, pieceDepth, nil, 0.05, { rotation = { 90, 0, 0 } }) }),
          S.part("Face", enamel,
                 { S.cylinder(0.34, 0.04, { 0, 0, -pieceDepth / 2 - 0.005 }, 0.015,
                              { rotation = { 90, 0, 0 } }) }),
          S.part("Sign", S.with(S.metal(P.colors.ivory, 0.6), { bake = false }),
                 signShapes(sign, 0.19, -pieceDepth / 2 - 0.035, 0.03)),
        },
      },
    },
  })
end

function M.board(t)
  local rows, columns = t.rows or 3, t.columns or 4
  local pieces = t.pieces
  assert(type(pieces) == "table" and #pieces == M.pieceCount,
         "board: " .. M.pieceCount .. " pieces, each { from = { row, column }, to = { ... } }")
  assert(t.position or t.wall == "left",
         "board: its tokens scan along the world's axes, so it hangs on the left wall")
  local signs, colors = t.signs or M.signs, t.colors or defaultColors
  local from, to = {}, {}
  for i, p in ipairs(pieces) do
    for _, rc in ipairs({ p.from, p.to }) do
      assert(type(rc) == "table" and rc[1] >= 1 and rc[1] <= rows and rc[2] >= 1 and
             rc[2] <= columns, "board: piece " .. i .. " stands off the board")
    end
    assert(not from[key(p.from)], "board: two pieces start on " .. key(p.from))
    assert(not to[key(p.to)], "board: two pieces go home to " .. key(p.to))
    from[key(p.from)], to[key(p.to)] = i, i
  end

  local slots, tokens = {}, {}
  for r = 1, rows do
    for c = 1, columns do
      local x, y = cell(rows, columns, { r, c })
      local home = to[key({ r, c })]
      slots[#slots + 1] = socket("S" .. key({ r, c }), x, y, home and signs[home])
    end
  end
  for i, p in ipairs(pieces) do
    local x, y = cell(rows, columns, p.from)
    tokens[i] = token(i, x, y, "S" .. key(p.to), signs[i], colors[i],
                      { t.rayLength or M.rayLength, t.raySpread or M.raySpread })
  end

  local w, h = columns * M.pitch + 0.7, rows * M.pitch + 0.7
  local grooves = {}
  for c = 1, columns - 1 do
    grooves[#grooves + 1] = S.box({ 0.03, h - 0.5, 0.02 },
                                  { (c - columns / 2) * M.pitch, 0, face - 0.005 }, 0.01)
  end
  for r = 1, rows - 1 do
    grooves[#grooves + 1] = S.box({ w - 0.5, 0.03, 0.02 },
                                  { 0, (rows / 2 - r) * M.pitch, face - 0.005 }, 0.01)
  end
  local manager = { type = "Puzzle_S29_Locker_Manager",
                    eventClear = events.own("Solved", "MyEventCtrl"),
                    position_obj = events.own("Slots", "Transform") }
  local children = {
    S.node("Body", { children = {
      S.part("Board", S.wood("#4B2A20"),
             { S.box({ w, h, 0.14 }, { 0, 0, face + 0.07 }, S.bevel.furniture,
                     { sharp = { "back" } }) }),
      S.part("Frame", P.materials.brass, {
        S.extrude(S.ring(S.rectPoints(w + 0.1, h + 0.1), S.rectPoints(w - 0.2, h - 0.2), 0.04),
                  0.1, { 0, 0, face - 0.03 }, 0.03),
      }),
      S.part("Baize", S.cloth("#22392F"),
             { S.box({ w - 0.22, h - 0.22, 0.02 }, { 0, 0, face + 0.002 }, 0.01) }),
      S.part("Grooves", S.paint("#15241D", 0.2), grooves),
    } }),
    S.node("Slots", { children = slots }),
    events.ownedByParent({ name = "Lock", components = { manager } }),
    events.object({ name = "Solved", steps = t.solved }),
  }
  for _, tok in ipairs(tokens) do
    children[#children + 1] = tok
  end

  t.name = t.name or "Board"
  return B.spot(t, w, h, children)
end

return M
