-- Parts the turning mechanisms share (kit.puzzles_dials, _carrier, _maze).
local S = require "kit.shape"
local P = require "kit.puzzles"

local M = {}

-- A mechanism's panel: a mahogany board, a slate inset and a thin brass frame on it, the face
-- toward -z at about -0.19. More parts go into the frame's brass (trim) and the node (children).
function M.board(width, height, trim, children)
  return S.node("Body", { children = S.append({
    S.part("Board", P.materials.wood, { S.box({ width, height, 0.14 }, { 0, 0, -0.07 },
                                              S.bevel.furniture, { sharp = { "back" } }) }),
    S.part("Inset", P.materials.slate,
           { S.box({ width - 0.3, height - 0.3, 0.04 }, { 0, 0, -0.15 }, 0.03) }),
    S.part("Trim", P.materials.plate, S.append({
      S.extrude(S.ring(S.rectPoints(width - 0.16, height - 0.16),
                       S.rectPoints(width - 0.34, height - 0.34), 0.04), 0.05,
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
