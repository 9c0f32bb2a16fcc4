-- What the kit's mechanisms share: where a mechanism hangs on a wall, its materials and the labels
-- on its pieces.
--
-- A mechanism is built in its own frame: its back on the wall at z = 0, its face toward -z, y up.
-- On a wall, `along` runs to the right as one faces the wall (toward the corner on the left wall,
-- away from it on the right one) and `height` is the height of its middle. Mechanisms go inside
-- room.room, which turns their own references into paths (see kit.events).
local P = {}

-- The look's palette for mechanisms (colours as the look gives them).
P.colors = {
  brass = "#DEAA5C", darkBrass = "#8A6A3A", cream = "#F0E0BE", ivory = "#F4DDB2", ink = "#3A271D",
  mahogany = "#6A3026", slate = "#252E37", glass = "#071318", socket = "#2A1C17",
  navy = "#2C3C4E", red = "#A24C42", leaf = "#659058", mustard = "#D29C4E",
}
-- Edge radii: keys 0.035, trim 0.12, furniture 0.07.
P.bevel = { key = 0.035, trim = 0.12, furniture = 0.07 }
-- The wall faces, and the least tap area of the room view (10 % of its 36 units).
P.wallFace = 12
P.roomTap = 3.6

-- The root's position and rotation for t.wall ("left" or "right"), t.along and t.height, standing
-- t.offset (default `gap`) clear of the wall face. Without a wall, t.position and t.rotation.
function P.place(t, gap)
  if not t.wall then
    return t.position or { 0, 0, 0 }, t.rotation or { 0, 0, 0 }
  end
  local out = P.wallFace - (t.offset or gap or 0)
  local along, height = t.along or 0, t.height or 0
  if t.wall == "left" then
    return { out, height, -along }, { 0, 90, 0 }
  elseif t.wall == "right" then
    return { -along, height, -out }, { 0, 180, 0 }
  end
  error("wall must be \"left\" or \"right\", not " .. tostring(t.wall))
end

-- A MeshRenderer of one shape or a list of them, in a material: color, and optional metal
-- (0..1), smooth (0..1), emission, unlit.
function P.mesh(shape, m)
  return {
    type = "MeshRenderer", shape = shape, color = m.color, metalness = m.metal or 0,
    smoothness = m.smooth or 0.3, emission = m.emission, unlit = m.unlit,
  }
end

P.materials = {
  brass = { color = P.colors.brass, metal = 1, smooth = 0.5 },
  -- Large brass faces a shade deeper, so the trim on them stands out.
  plate = { color = "#CC9A52", metal = 0.85, smooth = 0.4 },
  darkBrass = { color = P.colors.darkBrass, metal = 1, smooth = 0.5 },
  wood = { color = P.colors.mahogany, smooth = 0.45 },
  slate = { color = P.colors.slate, smooth = 0.25 },
  glass = { color = P.colors.glass, smooth = 0.9 },
  socket = { color = P.colors.socket, smooth = 0.35 },
  key = { color = P.colors.ivory, smooth = 0.55 },
  darkKey = { color = P.colors.navy, smooth = 0.4 },
}

function P.box(size, at, bevel, more)
  local s = { kind = "box", size = size, position = at, bevel = bevel or 0 }
  for k, v in pairs(more or {}) do
    s[k] = v
  end
  return s
end

-- A label in the face of a piece (the face toward -z): bold serif type `size` units to the em,
-- centred on its object, lit as the face is.
function P.label(text, size, color)
  return { type = "TextMesh", text = text, font = "serif", bold = true, fontSize = size,
           align = 1, verticalAlign = 1, color = color, lit = true }
end

return P
