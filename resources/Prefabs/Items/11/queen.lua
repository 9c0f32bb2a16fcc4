-- The queen from the sugar bowl, as the item close-up shows it: her crown of points, in ebony.
local S = require "kit.shape"
local seq = require "kit.puzzles_sequence"

return {
  name = "queen",
  children = {
    S.part("Figure", S.paint("#3B2A24", 0.55), seq.figureShapes("queen", 0.95),
           { position = { 0, -0.95, 0 }, rotation = { 0, 20, 0 } }),
  },
}
