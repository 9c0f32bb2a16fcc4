-- The clockmaker's mark: a small cog with a five-pointed star in its middle, the stamp she puts
-- on her things. Wherever a clue and its lock belong together, both carry it.
--
--   local marks = require "kit.props.marks"
--   marks.makersMark { position = { 0, -1.55, -0.2 }, size = 0.28 }            -- stamped, brass
--   marks.makersMark { position = { 0, 0.3, 0.06 }, turn = 180, engraved = true } -- cut into metal
--
-- It lies in the xy plane facing -z (turn it to face elsewhere), centred on its position, `size`
-- across the cog's teeth (default 0.3). A stamp stands proud in `metal`; an engraving is cut in,
-- dark in its grooves (`ink`). Parts: "Cog", "Star".
local S = require "kit.shape"
local palettes = require "kit.palettes"

local marks = {}

function marks.makersMark(t)
  t = t or {}
  local c = t.palette or palettes.study
  local r = (t.size or 0.3) / 2
  local depth = r * 0.16
  local engraved = t.engraved
  local cogMaterial = engraved and S.paint(t.ink or "#3A2A14", 0.5) or S.metal(t.metal or c.brass)
  local starMaterial = engraved and S.paint(t.ink or "#3A2A14", 0.5)
    or S.metal(t.starMetal or t.metal or c.brass, 0.85)
  -- A toothed ring round an open middle, so that the star inside it reads as well when both are
  -- the one dark of an engraving.
  local cog = S.extrude(S.gear({ teeth = 10, radius = r, depth = r * 0.2, hole = r * 0.64,
                                 round = r * 0.04 }),
                        depth, { 0, 0, -depth / 2 }, depth * 0.3)
  local star = S.extrude(S.star(5, r * 0.5, r * 0.21, r * 0.03), depth,
                         { 0, 0, -depth / 2 - (engraved and 0 or depth * 0.4) }, depth * 0.3)
  return S.prop({ name = t.name, position = t.position or { 0, 0, 0 }, rotation = t.rotation,
                  turn = t.turn, active = t.active }, "Mark", 0, {
    S.part("Cog", cogMaterial, { cog }),
    S.part("Star", starMaterial, { star }),
  })
end

return marks
