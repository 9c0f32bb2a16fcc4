-- The knight from her coat pocket, as the item close-up shows it: a horse's head in ivory.
local S = require "kit.shape"
local seq = require "kit.puzzles_sequence"

return {
  name = "knight",
  children = {
    S.part("Figure", S.paint("#EFE3C8", 0.55), seq.figureShapes("knight", 0.95),
           { position = { 0, -1.0, 0 }, rotation = { 0, -15, 0 } }),
  },
}
