-- What the kit's mechanisms share beyond kit.shape (shapes, placing on a wall, bevels, tap
-- areas): their materials and the labels on their pieces.
--
-- A mechanism is built in its own frame, as a prop is: its back on the wall at z = 0, its face
-- toward -z, y up; kit.shape's place() hangs it on a wall. Mechanisms go inside room.room, which
-- turns their own references into paths (see kit.events).
local S = require "kit.shape"

local P = {}

-- A mechanism's own colours, the same in every room.
P.colors = {
  brass = "#DEAA5C", plateBrass = "#CC9A52", darkBrass = "#8A6A3A", ivory = "#F4DDB2",
  ink = "#3A271D", mahogany = "#6A3026", slate = "#252E37", glass = "#071318",
  socket = "#2A1C17", navy = "#2C3C4E", mustard = "#D29C4E",
}

P.materials = {
  brass = S.metal(P.colors.brass, 0.5),
  -- Large brass faces a shade deeper and less mirror-like, so the trim on them stands out.
  plate = { color = P.colors.plateBrass, metalness = 0.85, smoothness = 0.4 },
  darkBrass = S.metal(P.colors.darkBrass, 0.5),
  wood = S.wood(P.colors.mahogany),
  slate = S.paint(P.colors.slate, 0.25),
  glass = S.paint(P.colors.glass, 0.9),
  socket = S.paint(P.colors.socket, 0.35),
  key = S.paint(P.colors.ivory, 0.55),
  darkKey = S.paint(P.colors.navy, 0.4),
}

-- A label in the face of a piece (the face toward -z): bold serif type `size` units to the em,
-- centred on its object, lit as the face is.
function P.label(text, size, color)
  return { type = "TextMesh", text = text, font = "serif", bold = true, fontSize = size,
           align = 1, verticalAlign = 1, color = color, lit = true }
end

return P
