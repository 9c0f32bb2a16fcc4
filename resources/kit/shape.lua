-- Small functions for the kit's props: shapes (engine/render/geometry/shape.h has every kind and
-- parameter), materials, objects, tap areas and where a prop stands in a room.
--
-- Room geometry: left-handed, +y up, the floor's top at y = 0. The left wall's face is x = +12,
-- the right wall's z = -12. A prop is built in its own frame with its base at y = 0, its front
-- toward -z and its back toward +z; on a wall its back goes against the wall and `along` runs to
-- the right as one faces the wall (toward the corner on the left wall, away from it on the right).
local S = {}

-- Edge radii from the look: nothing in a room has a sharp edge.
S.bevel = { furniture = 0.07, trim = 0.12, upholstery = 0.4, key = 0.035 }
-- The least tap area in the room view, in world units each way.
S.tap = 3.6
-- The wall faces, and how far the wall dressing stands out of them.
S.wallFace = 12
S.dressingDepth = 0.3

local function copyInto(into, from)
  for k, v in pairs(from or {}) do
    into[k] = v
  end
  return into
end
S.merge = copyInto

-- A table made of `base` with the keys of `more` on top; neither is changed.
function S.with(base, more)
  return copyInto(copyInto({}, base), more)
end

-- Appends every item of each list after the first to the first; returns it.
function S.append(list, ...)
  for _, more in ipairs({ ... }) do
    for _, v in ipairs(more) do
      list[#list + 1] = v
    end
  end
  return list
end

-- A fixed sequence of numbers in 0..1 from a seed: templates are the same on every run, which
-- math.random would not give.
function S.random(seed)
  local state = (seed or 1) * 7919 + 104729
  return function(low, high)
    state = (state * 1103515245 + 12345) % 2147483648
    local x = state / 2147483648
    if low then
      return low + (high - low) * x
    end
    return x
  end
end

-- Picks one item of a list with a random function.
function S.pick(list, rand)
  return list[math.floor(rand() * #list) % #list + 1]
end

function S.clamp(x, low, high)
  return math.max(low, math.min(high, x))
end

-- Shapes. `at` is the position; `more` any other parameters of the kind (rotation, sharp, ...).

function S.box(size, at, bevel, more)
  return copyInto({ kind = "box", size = size, position = at, bevel = bevel or 0.07 }, more)
end

function S.cylinder(radius, height, at, bevel, more)
  return copyInto({ kind = "cylinder", radius = radius, height = height, position = at,
                    bevel = bevel or 0 }, more)
end

function S.sphere(radius, at, more)
  return copyInto({ kind = "sphere", radius = radius, position = at }, more)
end

function S.ellipsoid(radii, at, more)
  return copyInto({ kind = "ellipsoid", radii = radii, position = at }, more)
end

function S.capsule(radius, height, at, more)
  return copyInto({ kind = "capsule", radius = radius, height = height, position = at }, more)
end

function S.torus(radius, thickness, at, more)
  return copyInto({ kind = "torus", radius = radius, thickness = thickness, position = at }, more)
end

-- A lathe: (radius, height) pairs from the axis at the bottom, out, up and back to the axis.
function S.lathe(profile, at, bevel, more)
  return copyInto({ kind = "lathe", profile = profile, position = at, bevel = bevel or 0 }, more)
end

function S.tube(points, radius, more)
  return copyInto({ kind = "tube", points = points, radius = radius }, more)
end

-- An outline given depth along z, centred, its front cap facing -z.
function S.extrude(outline, depth, at, bevel, more)
  return copyInto({ kind = "extrusion", outline = outline, depth = depth, position = at,
                    bevel = bevel or 0 }, more)
end

-- A board with raised fields, its pattern toward -z.
function S.panel(size, at, more)
  return copyInto({ kind = "panel", size = size, position = at }, more)
end

-- Outlines for extrusions.
function S.rect(width, height, radius)
  return { kind = "rect", size = { width, height }, radius = radius or 0 }
end

function S.circle(radius)
  return { kind = "circle", radius = radius }
end

function S.arch(width, height, radius)
  return { kind = "arch", width = width, height = height, radius = radius or 0 }
end

function S.star(points, outer, inner, radius)
  return { kind = "star", points = points, outer = outer, inner = inner, radius = radius or 0 }
end

function S.polygon(points, round, holes)
  return { kind = "polygon", points = points, round = round or 0, holes = holes }
end

function S.gear(t)
  return copyInto({ kind = "gear" }, t)
end

-- The corners of a rectangle centred on the origin, counter-clockwise.
function S.rectPoints(width, height)
  local x, y = width / 2, height / 2
  return { { -x, -y }, { x, -y }, { x, y }, { -x, y } }
end

-- An arch's points: `width` across, `height` tall in all, a half ellipse of `rise` on top (default
-- a half circle), centred on the origin; counter-clockwise.
function S.archPoints(width, height, rise)
  rise = rise or width / 2
  local points = { { -width / 2, -height / 2 }, { width / 2, -height / 2 } }
  local n = 16
  local spring = height / 2 - rise
  for i = 0, n do
    local a = math.pi * i / n
    points[#points + 1] = { width / 2 * math.cos(a), spring + rise * math.sin(a) }
  end
  return points
end

-- Points round a circle of `radius` in the xy plane from angle a0 to a1 (radians), n steps (so
-- n + 1 points, both ends included).
function S.arcPoints(radius, a0, a1, n)
  local points = {}
  for i = 0, n do
    local a = a0 + (a1 - a0) * i / n
    points[#points + 1] = { radius * math.cos(a), radius * math.sin(a) }
  end
  return points
end

-- The n corners of a circle of `radius` in the xy plane, counter-clockwise from the +x axis.
function S.circlePoints(radius, n)
  local points = {}
  for i = 0, n - 1 do
    local a = i / n * 2 * math.pi
    points[#points + 1] = { radius * math.cos(a), radius * math.sin(a) }
  end
  return points
end

-- A frame: an outline with an outline-shaped hole, e.g. S.ring(S.rectPoints(3, 4),
-- S.rectPoints(2.4, 3.4), 0.05).
function S.ring(outer, inner, round)
  return { kind = "polygon", points = outer, holes = { inner }, round = round or 0 }
end

-- Figures drawn as strokes, each in a box one unit wide and 1.6 high from its bottom left:
-- lists of strokes, a stroke a list of points; `true` first makes a stroke a smooth curve.
local figures = {
  ["0"] = { { true, { 0.5, 1.6 }, { 0.1, 1.2 }, { 0.1, 0.4 }, { 0.5, 0 }, { 0.9, 0.4 },
              { 0.9, 1.2 }, { 0.5, 1.6 } } },
  ["1"] = { { { 0.2, 1.25 }, { 0.55, 1.6 }, { 0.55, 0 } }, { { 0.25, 0 }, { 0.85, 0 } } },
  ["2"] = { { true, { 0.1, 1.2 }, { 0.45, 1.58 }, { 0.85, 1.2 }, { 0.55, 0.65 }, { 0.1, 0.02 } },
            { { 0.1, 0 }, { 0.92, 0 } } },
  ["3"] = { { true, { 0.12, 1.4 }, { 0.5, 1.6 }, { 0.85, 1.25 }, { 0.42, 0.85 } },
            { true, { 0.42, 0.85 }, { 0.9, 0.42 }, { 0.5, 0 }, { 0.08, 0.18 } } },
  ["4"] = { { { 0.7, 0 }, { 0.7, 1.6 }, { 0.05, 0.45 }, { 0.95, 0.45 } } },
  ["5"] = { { { 0.85, 1.6 }, { 0.18, 1.6 }, { 0.12, 0.92 } },
            { true, { 0.12, 0.92 }, { 0.55, 1.02 }, { 0.9, 0.55 }, { 0.6, 0.03 }, { 0.1, 0.15 } } },
  ["6"] = { { true, { 0.82, 1.5 }, { 0.42, 1.58 }, { 0.12, 1.05 }, { 0.12, 0.4 }, { 0.48, 0 },
              { 0.86, 0.38 }, { 0.72, 0.82 }, { 0.34, 0.85 }, { 0.12, 0.5 } } },
  ["7"] = { { { 0.08, 1.6 }, { 0.92, 1.6 }, { 0.35, 0 } } },
  ["8"] = { { true, { 0.5, 0.88 }, { 0.16, 1.22 }, { 0.5, 1.6 }, { 0.84, 1.22 }, { 0.5, 0.88 },
              { 0.1, 0.45 }, { 0.5, 0 }, { 0.9, 0.45 }, { 0.5, 0.88 } } },
  ["9"] = { { true, { 0.88, 1.1 }, { 0.66, 0.75 }, { 0.28, 0.78 }, { 0.14, 1.18 }, { 0.52, 1.6 },
              { 0.88, 1.2 }, { 0.88, 0.55 }, { 0.55, 0.02 }, { 0.18, 0.1 } } },
}

-- Tubes that write `text` (digits) in the xy plane, centred on `at`, `height` tall; the strokes
-- stand `radius` thick on the plane, facing -z.
function S.digits(text, height, at, radius)
  local k = height / 1.6
  local advance = 0.78
  local width = (#text - 1) * advance + 1
  local shapes = {}
  for i = 1, #text do
    local strokes = figures[text:sub(i, i)]
    if strokes then
      local ox = at[1] + ((i - 1) * advance - width / 2) * k
      for _, stroke in ipairs(strokes) do
        local points, smooth = {}, false
        for _, p in ipairs(stroke) do
          if p == true then
            smooth = true
          else
            points[#points + 1] = { ox + p[1] * 0.8 * k, at[2] + (p[2] - 0.8) * k, at[3] }
          end
        end
        shapes[#shapes + 1] = S.tube(points, radius, { smooth = smooth })
      end
    end
  end
  return shapes
end

-- Points on a circle in the xy plane (for rings of things), from the top, clockwise as seen from
-- the front (-z).
function S.clockPoint(radius, fraction)
  local a = 2 * math.pi * fraction
  return radius * math.sin(a), radius * math.cos(a)
end

-- Materials: the MeshRenderer fields of a surface. Colours are "#rrggbb" (converted to linear)
-- or linear {r, g, b}; emission is linear and may pass 1 to feed the bloom.

function S.paint(color, smoothness)
  return { color = color, smoothness = smoothness or 0.3 }
end

function S.wood(color)
  return { color = color, smoothness = 0.4 }
end

function S.cloth(color)
  return { color = color, smoothness = 0.12 }
end

-- Metal takes the renderer's reflection gradient; without it brass is yellow plastic.
function S.metal(color, smoothness)
  return { color = color, metalness = 1, smoothness = smoothness or 0.75 }
end

function S.ceramic(color)
  return { color = color, smoothness = 0.6 }
end

function S.glow(color, emission)
  return { color = color, smoothness = 0.2, emission = emission }
end

-- Light laid over a surface: a patch of sun or a lamp's pool. Drawn additively, unlit.
function S.light(emission)
  return { color = emission, unlit = true, blend = 2, castShadows = false,
           receiveShadows = false }
end

-- A colour between two "#rrggbb" colours: f = 0 gives a, 1 gives b.
function S.mix(a, b, f)
  local out = "#"
  for i = 2, 6, 2 do
    local x = tonumber(a:sub(i, i + 1), 16)
    local y = tonumber(b:sub(i, i + 1), 16)
    out = out .. string.format("%02X", math.floor(x + (y - x) * f + 0.5))
  end
  return out
end

-- A MeshRenderer of one or several shapes merged into one mesh.
function S.mesh(material, shapes)
  return copyInto({ type = "MeshRenderer", shape = shapes }, material)
end

-- An object. `more` may hold position, rotation, scale, active, components and children.
function S.node(name, more)
  return copyInto({ name = name }, more)
end

-- An object drawn with one material: name, material, a list of shapes, and position, rotation,
-- children and extra components in `more`.
function S.part(name, material, shapes, more)
  more = more or {}
  local components = { S.mesh(material, shapes) }
  S.append(components, more.components or {})
  return {
    name = name,
    position = more.position,
    rotation = more.rotation,
    scale = more.scale,
    active = more.active,
    components = components,
    children = more.children,
  }
end

-- A box collider for taps, at least S.tap wide and high, and at least `least` deep (a wall
-- thing must not reach far into the room; default S.tap).
-- Parts that sit close together and are used in a close-up (drawers, cupboard doors) take
-- S.exactBox instead, so that their areas do not overlap.
function S.tapBox(size, center, least)
  least = least or S.tap
  return {
    type = "BoxCollider",
    size = { math.max(size[1], S.tap), math.max(size[2], S.tap), math.max(size[3], least) },
    center = center,
  }
end

-- A prop's own extent, t.size (a list {width, height, depth}) or its default: three numbers.
-- (`height` is never a prop's own: on a wall it is how high the prop hangs or stands.)
function S.size(t, default)
  local size = t.size or default
  return size[1] or default[1], size[2] or default[2], size[3] or default[3]
end

function S.exactBox(size, center)
  return { type = "BoxCollider", size = size, center = center }
end

-- Where a prop's root goes. t.position (with t.rotation, or t.turn degrees about y) places it
-- freely; t.wall = "left" or "right" stands it against that wall's face at t.along, t.height up
-- (default 0), its back `back` behind its origin, t.offset (default `gap`) clear of the wall.
function S.place(t, back, gap)
  if t.position or not t.wall then
    return t.position or { 0, 0, 0 }, t.rotation or { 0, t.turn or 0, 0 }
  end
  local out = S.wallFace - (t.offset or gap or S.dressingDepth) - (back or 0)
  local along, height = t.along or 0, t.height or 0
  local turn = t.turn or 0
  if t.wall == "left" then
    return { out, height, -along }, { 0, 90 + turn, 0 }
  elseif t.wall == "right" then
    return { -along, height, -out }, { 0, 180 + turn, 0 }
  end
  error("wall must be \"left\" or \"right\", not " .. tostring(t.wall))
end

-- A prop's root object: placed by S.place, with its children and components.
function S.prop(t, defaultName, back, children, components, gap)
  local position, rotation = S.place(t, back, gap)
  return {
    name = t.name or defaultName,
    active = t.active,
    position = position,
    rotation = rotation,
    scale = t.scale,
    components = S.append(components or {}, t.components or {}),
    children = S.append(children, t.children or {}),
  }
end

return S
