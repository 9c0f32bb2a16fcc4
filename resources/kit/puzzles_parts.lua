-- Parts the turning mechanisms share (kit.puzzles_dials, _carrier, _maze).
local S = require "kit.shape"
local P = require "kit.puzzles"

local M = {}

-- A mechanism's panel: a mahogany board, a slate inset and a thin brass frame on it, the face
-- toward -z at about -0.19. More parts go into the frame's brass (trim) and the node (children).
function M.board(width, height, trim, children)
  local screws, slots = {}, {}
  local sx, sy = width / 2 - 0.25, height / 2 - 0.25
  for i, c in ipairs({ { -sx, sy, 30 }, { sx, sy, -60 }, { -sx, -sy, -20 }, { sx, -sy, 75 } }) do
    screws[i] = S.cylinder(0.06, 0.03, { c[1], c[2], -0.2 }, 0.012, { rotation = { 90, 0, 0 } })
    slots[i] = S.box({ 0.1, 0.018, 0.012 }, { c[1], c[2], -0.214 }, 0.004,
                     { rotation = { 0, 0, c[3] } })
  end
  return S.node("Body", { children = S.append({
    S.part("Screws", P.materials.brass, screws),
    S.part("Slots", P.materials.socket, slots),
    S.part("Board", P.materials.wood, { S.box({ width, height, 0.14 }, { 0, 0, -0.07 },
                                              S.bevel.furniture, { sharp = { "back" } }) }),
    S.part("Inset", P.materials.slate,
           { S.box({ width - 0.4, height - 0.4, 0.04 }, { 0, 0, -0.15 }, 0.03) }),
    S.part("Trim", P.materials.plate, S.append({
      S.extrude(S.ring(S.rectPoints(width - 0.16, height - 0.16),
                       S.rectPoints(width - 0.5, height - 0.5), 0.04), 0.05,
                { 0, 0, -0.17 }, 0.015),
    }, trim or {})),
  }, children or {}) })
end

-- The points of a thin round slab in the xy plane at depth z, for a convex collider that a
-- touch finds anywhere within `radius`.
function M.disc(radius, z)
  local points = {}
  for k = 0, 15 do
    local x, y = S.clockPoint(radius, k / 16)
    points[#points + 1] = { x, y, z - 0.02 }
    points[#points + 1] = { x, y, z + 0.02 }
  end
  return points
end

return M
