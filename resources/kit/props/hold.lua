-- The cargo hold's own furniture: plank crates with their battens and stencils, the frame of
-- crate bodies behind the stack's eight small crate ends, her own crate with its drop front,
-- a hurricane lantern and the hook it hangs from, the iron ladder and the hatch at its top, the
-- cargo net full of sacks, the cargo hook on its chain, barrels in their chocks, the tally board
-- where the torn manifest is pinned together, the pieces of that manifest, the purser's satchel
-- and a rat at its nest.
--
--   local hold = require "kit.props.hold"
--   hold.crate { position = { 2, 0, -9 }, size = { 4, 4, 3 }, stencil = "anchor" }
--   hold.lantern { position = { 8, 4, 8 }, lit = true }
--   hold.manifestPiece { piece = 2 }
--
-- Wall things stand as the kit's props do (kit/shape.lua): wall, along, height, offset.
local S = require "kit.shape"
local ship = require "kit.props.ship"
local marks = require "kit.props.marks"

local hold = {}

-- Tarred planks, hemp, lantern amber, rust and bilge green over the ship's own colours.
hold.palette = S.with(ship.palette, {
  wall = "#3A3028", plank = "#45382C", plankDark = "#33291F", seam = "#1E1812",
  frame = "#2E241B", beam = "#2A2119",
  deck = "#7E6A50", deckDark = "#6A5842", deckSeam = "#221A13",
  hemp = "#B09A6C", hempDark = "#8C7850", amber = "#E0A04A", rust = "#8A4E32",
  bilge = "#3E5048", crate = "#947650", crateDark = "#735A3C", batten = "#5E4930",
  stencil = "#2A221B", straw = "#C9B072", paper = "#E6DABC", paperEdge = "#C8B894",
  ink = "#2B2520", chalk = "#E4E0D2", cork = "#9A7A56", leather = "#6A4230",
  tar = "#241D17", rat = "#5A5250", ratPink = "#B88A84",
  seaGlow = { 0.004, 0.016, 0.014 },
})

local function pal(t)
  return t.palette or hold.palette
end

-- ---- stencils ---------------------------------------------------------------------------------

-- The cargo marks stencilled on crate sides, as thin shapes in the xy plane facing -z at `at`,
-- `size` across: an anchor, a diamond or crossed arrows. Returns a list of shapes.
local function stencil(kind, at, size)
  local x, y, z = at[1], at[2], at[3]
  local k = size / 2
  if kind == "anchor" then
    return {
      S.box({ 0.12 * k, 1.5 * k, 0.02 }, { x, y + 0.05 * k, z }, 0.01),
      S.box({ 0.8 * k, 0.12 * k, 0.02 }, { x, y + 0.5 * k, z }, 0.01),
      S.torus(0.16 * k, 0.05 * k, { x, y + 0.92 * k, z }, { rotation = { 90, 0, 0 } }),
      S.tube({ { x - 0.75 * k, y - 0.35 * k, z }, { x - 0.5 * k, y - 0.7 * k, z },
               { x, y - 0.8 * k, z }, { x + 0.5 * k, y - 0.7 * k, z },
               { x + 0.75 * k, y - 0.35 * k, z } }, 0.06 * k, { smooth = true }),
    }
  elseif kind == "diamond" then
    local function rhomb(f)
      return { { 0, k * f }, { -k * f, 0 }, { 0, -k * f }, { k * f, 0 } }
    end
    return { S.extrude(S.ring(rhomb(1), rhomb(0.7), 0), 0.02, { x, y, z }),
             S.sphere(0.12 * k, { x, y, z }, { scale = { 1, 1, 0.2 } }) }
  end
  -- Crossed arrows: "this way up" twice.
  local out = {}
  for _, dx in ipairs({ -0.35, 0.35 }) do
    out[#out + 1] = S.box({ 0.1 * k, 1.3 * k, 0.02 }, { x + dx * k, y - 0.1 * k, z }, 0.01)
    out[#out + 1] = S.extrude(S.polygon({ { -0.3 * k, 0 }, { 0.3 * k, 0 }, { 0, 0.4 * k } }),
                              0.02, { x + dx * k, y + 0.55 * k, z })
  end
  out[#out + 1] = S.box({ 1.1 * k, 0.1 * k, 0.02 }, { x, y - 0.75 * k, z }, 0.01)
  return out
end
hold.stencil = stencil

-- ---- crates -----------------------------------------------------------------------------------

-- The planks and battens of a crate `w` x `h` x `d` standing on y = 0, its front toward -z:
-- planks laid across each face with dark gaps, battens round the front's edges and a diagonal
-- brace. Returns planks, battens (lists of shapes).
local function crateShapes(w, h, d, rand)
  local planks, battens = {}, {}
  planks[#planks + 1] = S.box({ w - 0.08, h - 0.08, d - 0.08 }, { 0, h / 2, 0 }, 0.05)
  local n = math.max(2, math.floor(h / 0.9 + 0.5))
  for i = 0, n - 1 do
    local ph = h / n
    local shade = (rand() - 0.5) * 0.04
    planks[#planks + 1] = S.box({ w - 0.1, ph - 0.08, 0.08 },
                                { 0, ph * (i + 0.5), -d / 2 - 0.02 + shade }, 0.03)
  end
  local b = 0.32
  for _, s in ipairs({ -1, 1 }) do
    battens[#battens + 1] = S.box({ b, h, 0.14 }, { s * (w / 2 - b / 2), h / 2, -d / 2 - 0.08 },
                                  0.04)
    battens[#battens + 1] = S.box({ w, b, 0.14 }, { 0, h / 2 + s * (h / 2 - b / 2),
                                                    -d / 2 - 0.08 }, 0.04)
    battens[#battens + 1] = S.box({ b, h, 0.14 }, { s * (w / 2 - b / 2), h / 2, d / 2 + 0.02 },
                                  0.04)
  end
  local diag = math.sqrt((w - 2 * b) ^ 2 + (h - 2 * b) ^ 2)
  battens[#battens + 1] = S.box({ b * 0.8, diag, 0.1 }, { 0, h / 2, -d / 2 - 0.07 }, 0.03,
                                { rotation = { 0, 0, math.deg(math.atan(w - 2 * b, h - 2 * b)) } })
  return planks, battens
end

-- A plank crate `size` (w, h, d; default 4, 3.6, 3), standing on its position or on a wall
-- (its back to it): stencil ("anchor", "diamond", "arrows" or none) on its front's upper
-- corner, rope = true for a lashing round it. Parts: "Planks", "Battens", "Stencil", "Rope".
function hold.crate(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 4, 3.6, 3 })
  local rand = S.random(t.seed or 7)
  local planks, battens = crateShapes(w, h, d, rand)
  local children = {
    S.part("Planks", S.wood(t.color or c.crate), planks),
    S.part("Battens", S.wood(c.batten), battens),
  }
  if t.stencil then
    local s = math.min(w, h) * 0.34
    children[#children + 1] = S.part("Stencil", S.paint(c.stencil, 0.1),
                                     stencil(t.stencil, { w * 0.2, h * 0.62, -d / 2 - 0.17 }, s))
  end
  if t.rope then
    children[#children + 1] = S.part("Rope", S.cloth(c.hemp), {
      S.box({ 0.16, h + 0.1, d + 0.12 }, { -w * 0.28, h / 2, 0 }, 0.07),
      S.box({ 0.16, h + 0.1, d + 0.12 }, { w * 0.28, h / 2, 0 }, 0.07),
    })
  end
  return S.prop(S.with(t, { offset = t.offset or d / 2 + 0.35 }), "Crate", 0, children)
end

-- The bodies behind a grid of small crate ends: `columns` x `rows` crate bodies at `pitch`
-- (x, y), each `depth` deep behind z = `face`, with a batten at its back edge, as the crates the
-- stack's front shows. Parts: "Bodies", "Battens".
function hold.crateBodies(t)
  local c = pal(t)
  local bodies, battens = {}, {}
  local px, py = t.pitch[1], t.pitch[2]
  for r = 0, t.rows - 1 do
    for col = 0, t.columns - 1 do
      local x = (col - (t.columns - 1) / 2) * px
      local y = ((t.rows - 1) / 2 - r) * py
      bodies[#bodies + 1] = S.box({ px - 0.04, py - 0.04, t.depth },
                                  { x, y, t.face + t.depth / 2 }, 0.03)
      battens[#battens + 1] = S.box({ px - 0.02, 0.12, 0.14 },
                                    { x, y - py / 2 + 0.08, t.face + 0.12 }, 0.02)
    end
  end
  return S.node(t.name or "Body", { children = {
    S.part("Bodies", S.wood(c.crateDark), bodies),
    S.part("Battens", S.wood(c.batten), battens),
  } })
end

-- Her crate: a plank crate `size` (default 4.2, 4, 3) whose front is a flap hinged at its foot
-- ("Flap", which an opening turns about x), stencilled with her mark and lashed shut with rope
-- round it; inside, straw and the cast wheel she sent for ("Part"). Parts: "Planks",
-- "Battens", "Flap", "Straw", "Part", "Lashing".
function hold.herCrate(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 4.2, 4, 3 })
  local rand = S.random(t.seed or 19)
  local planks, battens = {}, {}
  -- An open box: the back, sides, floor and lid, and the flap in front.
  planks[#planks + 1] = S.box({ w, h, 0.14 }, { 0, h / 2, d / 2 - 0.07 }, 0.04)
  planks[#planks + 1] = S.box({ 0.14, h, d }, { -w / 2 + 0.07, h / 2, 0 }, 0.04)
  planks[#planks + 1] = S.box({ 0.14, h, d }, { w / 2 - 0.07, h / 2, 0 }, 0.04)
  planks[#planks + 1] = S.box({ w, 0.14, d }, { 0, 0.07, 0 }, 0.04)
  planks[#planks + 1] = S.box({ w, 0.14, d }, { 0, h - 0.07, 0 }, 0.04)
  for _, s in ipairs({ -1, 1 }) do
    battens[#battens + 1] = S.box({ 0.3, h, 0.12 }, { s * (w / 2 - 0.15), h / 2, d / 2 + 0.02 },
                                  0.04)
    battens[#battens + 1] = S.box({ 0.12, h, 0.3 }, { s * (w / 2 + 0.02), h / 2, -d / 2 + 0.2 },
                                  0.04)
  end
  local flapPlanks, flapBattens = {}, {}
  local n = 4
  for i = 0, n - 1 do
    flapPlanks[#flapPlanks + 1] = S.box({ w - 0.1, h / n - 0.08, 0.12 },
                                        { 0, (i + 0.5) * h / n, -0.06 + (rand() - 0.5) * 0.03 },
                                        0.03)
  end
  for _, s in ipairs({ -1, 1 }) do
    flapBattens[#flapBattens + 1] = S.box({ 0.32, h, 0.12 }, { s * (w / 2 - 0.16), h / 2, -0.16 },
                                          0.04)
    flapBattens[#flapBattens + 1] = S.box({ w, 0.32, 0.12 }, { 0, h / 2 + s * (h / 2 - 0.16),
                                                               -0.16 }, 0.04)
  end
  local mark = marks.makersMark { position = { 0, h * 0.52, -0.25 }, size = 1.5, engraved = true,
                                  ink = c.stencil }
  local flap = S.node("Flap", {
    position = { 0, 0, -d / 2 },
    children = {
      S.part("Planks", S.wood(c.crate), flapPlanks),
      S.part("Battens", S.wood(c.batten), flapBattens),
      S.node("Mark", { children = { mark } }),
      S.part("Lashing", S.cloth(c.hemp), {
        S.box({ 0.18, h + 0.1, 0.14 }, { -w * 0.3, h / 2, -0.26 }, 0.07),
        S.box({ 0.18, h + 0.1, 0.14 }, { w * 0.3, h / 2, -0.26 }, 0.07),
        S.torus(0.2, 0.07, { w * 0.3, h * 0.2, -0.34 }),
      }),
    },
  })
  local straw = {}
  for _ = 1, 26 do
    local x, y = (rand() - 0.5) * (w - 0.6), 0.3 + rand() * 0.9
    straw[#straw + 1] = S.capsule(0.04, 0.9 + rand() * 0.6, { x, y, (rand() - 0.5) * (d - 0.6) },
                                  { rotation = { rand() * 180, rand() * 180, 90 } })
  end
  straw[#straw + 1] = S.box({ w - 0.3, 0.7, d - 0.3 }, { 0, 0.5, 0 }, 0.3)
  -- The cast wheel she sent for: a brass crown wheel standing in the straw, her mark on its hub.
  local part = {
    S.extrude(S.gear({ teeth = 24, radius = 1.15, depth = 0.16, hole = 0.3, round = 0.02 }), 0.26,
              { 0, 1.95, 0.35 }, 0.04),
    S.cylinder(0.36, 0.42, { 0, 1.95, 0.35 }, 0.05, { rotation = { 90, 0, 0 } }),
  }
  return S.prop(S.with(t, { offset = t.offset or d / 2 + 0.35 }), "HerCrate", 0, {
    S.part("Planks", S.wood(c.crateDark), planks),
    S.part("Battens", S.wood(c.batten), battens),
    S.part("Straw", S.cloth(c.straw), straw),
    S.part("Part", S.metal(c.brass, 0.8), part),
    flap,
  })
end

-- ---- the lantern and its hook -----------------------------------------------------------------

-- A hurricane lantern, its foot on y = 0: the tin fount, the glass globe in its wire guard, the
-- cap and the bail. lit = true burns its flame and gives a warm "Light" (range, intensity)
-- unless light = false (a lamp whose light stands elsewhere).
-- Parts: "Tin", "Guard", "Globe", "Flame", "Light"; hang = true stands it on its bail's top
-- instead (for hanging from a hook).
function hold.lantern(t)
  t = t or {}
  local c = pal(t)
  local k = t.size or 1
  local lift = t.hang and -2.45 * k or 0
  local function at(x, y, z)
    return { x * k, y * k + lift, z * k }
  end
  local guard = {}
  for i = 0, 3 do
    local a = (i + 0.5) / 4 * 2 * math.pi
    guard[#guard + 1] = S.tube({ at(0.5 * math.cos(a), 0.55, 0.5 * math.sin(a)),
                                 at(0.62 * math.cos(a), 1.1, 0.62 * math.sin(a)),
                                 at(0.42 * math.cos(a), 1.7, 0.42 * math.sin(a)) },
                               0.035 * k, { smooth = true })
  end
  guard[#guard + 1] = S.torus(0.6 * k, 0.035 * k, at(0, 1.1, 0))
  guard[#guard + 1] = S.tube({ at(-0.5, 1.9, 0), at(-0.55, 2.3, 0), at(0, 2.45, 0),
                               at(0.55, 2.3, 0), at(0.5, 1.9, 0) }, 0.04 * k, { smooth = true })
  local children = {
    S.part("Tin", S.metal(t.color or c.rust, 0.45), {
      S.lathe({ { 0, 0 }, { 0.55, 0 }, { 0.62, 0.12 }, { 0.6, 0.42 }, { 0.4, 0.55 }, { 0, 0.55 } },
              at(0, 0, 0), 0.02, { scale = { k, k, k } }),
      S.lathe({ { 0, 0 }, { 0.42, 0 }, { 0.46, 0.1 }, { 0.3, 0.3 }, { 0.12, 0.38 }, { 0, 0.38 } },
              at(0, 1.72, 0), 0.02, { scale = { k, k, k } }),
    }),
    S.part("Guard", S.metal(c.iron, 0.5), guard),
    S.part("Globe", { color = { 0.95, 0.88, 0.7, 0.35 }, blend = 1, smoothness = 0.9,
                      castShadows = false }, {
      S.lathe({ { 0, 0 }, { 0.3, 0 }, { 0.5, 0.4 }, { 0.48, 0.75 }, { 0.3, 1.15 }, { 0, 1.15 } },
              at(0, 0.55, 0), 0.02, { scale = { k, k, k } }) }),
  }
  if t.lit then
    children[#children + 1] = S.part("Flame", { color = "#FFD890", unlit = true,
                                                emission = { 6, 3.6, 1.1 } },
                                     { S.ellipsoid({ 0.1 * k, 0.26 * k, 0.1 * k },
                                                   at(0, 0.95, 0)) })
    children[#children + 1] = S.part("Halo", S.light({ 0.5, 0.3, 0.08 }), {
      S.sphere(0.42 * k, at(0, 1.0, 0)) })
  end
  if t.lit and t.light ~= false then
    children[#children + 1] = {
      name = "Light", position = at(0, 1.2, 0),
      components = { { type = "Light", kind = 1, color = { 1, 0.62, 0.28 },
                       intensity = t.intensity or 40, range = t.range or 16 } },
    }
  end
  for _, part in ipairs(children) do
    local first = part.components and part.components[1]
    if first and first.type == "MeshRenderer" then first.bake = false end
  end
  return S.prop(t, "Lantern", 0, children)
end

-- The iron bracket the lantern hangs from, on a wall: a plate bolted to a frame, an arm out
-- into the room with a knee under it and an open hook at its end, `out` (default 2.2) from the
-- wall. Parts: "Bracket", "Hook".
function hold.lanternHook(t)
  t = t or {}
  local c = pal(t)
  local out = t.out or 2.2
  return S.prop(t, "LanternHook", 0, {
    S.part("Bracket", S.metal(c.iron, 0.45), {
      S.box({ 0.7, 1.6, 0.14 }, { 0, -0.3, -0.07 }, 0.04),
      S.box({ 0.18, 0.2, out }, { 0, 0.3, -out / 2 }, 0.05),
      S.tube({ { 0, -0.9, -0.12 }, { 0, -0.2, -out * 0.45 }, { 0, 0.22, -out * 0.8 } }, 0.07),
      S.sphere(0.09, { 0, 0.3, -0.2 }), S.sphere(0.09, { 0, -0.9, -0.2 }),
    }),
    S.part("Hook", S.metal(c.iron, 0.6), {
      S.tube({ { 0, 0.2, -out + 0.1 }, { 0, -0.15, -out + 0.1 }, { 0.02, -0.42, -out + 0.25 },
               { 0, -0.55, -out + 0.05 }, { 0, -0.4, -out - 0.12 } }, 0.05, { smooth = true }),
    }),
  })
end

-- ---- the ladder and the hatch -----------------------------------------------------------------

-- An iron ladder up a wall, from the deck to `top` (default 16): two flat stiles and round
-- rungs, stayed off the wall. Parts: "Stiles", "Rungs".
function hold.ladder(t)
  t = t or {}
  local c = pal(t)
  local top, w = t.top or 16, t.width or 2.2
  local stiles, rungs = {}, {}
  for _, s in ipairs({ -1, 1 }) do
    stiles[#stiles + 1] = S.box({ 0.14, top, 0.42 }, { s * w / 2, top / 2, -0.75 }, 0.04)
    for y = 3, top - 1, 4 do
      stiles[#stiles + 1] = S.box({ 0.12, 0.16, 0.7 }, { s * w / 2, y, -0.35 }, 0.03)
    end
  end
  for y = 1.1, top - 0.4, 1.15 do
    rungs[#rungs + 1] = S.cylinder(0.08, w, { 0, y, -0.8 }, 0.02, { rotation = { 0, 0, 90 } })
  end
  return S.prop(t, "Ladder", 0, {
    S.part("Stiles", S.metal(c.iron, 0.45), stiles),
    S.part("Rungs", S.metal(c.rivet, 0.55), rungs),
  })
end

-- The hatch at the ladder's top: a heavy oak leaf `size` (w, h; default 3.6, 3.4) in an iron
-- bound coaming, hinged on its left ("Leaf", which opens about y), the hasp shut by a padlock
-- ("Leaf/Padlock", its shackle "Leaf/Padlock/Shackle"), and a thin line of light round the
-- leaf from the deck above ("Seam"). Beyond it, lamplight ("Beyond", shown once open).
-- Parts: "Coaming", "Leaf/Planks", "Leaf/Straps", "Seam", "Beyond".
function hold.hatch(t)
  t = t or {}
  local c = pal(t)
  local w, h = t.size and t.size[1] or 3.6, t.size and t.size[2] or 3.4
  local leafPlanks, straps = {}, {}
  for i = 0, 3 do
    leafPlanks[#leafPlanks + 1] = S.box({ w / 4 - 0.06, h - 0.1, 0.22 },
                                        { (i + 0.5) * w / 4, 0, -0.11 }, 0.04)
  end
  for _, y in ipairs({ h * 0.32, -h * 0.32 }) do
    straps[#straps + 1] = S.box({ w * 0.82, 0.22, 0.06 }, { w * 0.41, y, -0.25 }, 0.02)
    for x = 0.35, w * 0.8, 0.6 do
      straps[#straps + 1] = S.sphere(0.06, { x, y, -0.29 })
    end
    straps[#straps + 1] = S.cylinder(0.12, 0.5, { 0, y, -0.15 }, 0.02)
  end
  -- The hasp on the leaf's free edge and the staple on the coaming, the padlock through both.
  straps[#straps + 1] = S.box({ 0.7, 0.26, 0.06 }, { w - 0.2, 0, -0.26 }, 0.02)
  local padlock = S.node("Padlock", {
    position = { w + 0.2, -0.25, -0.42 },
    children = {
      S.part("Body", S.metal(c.brass, 0.7), { S.box({ 0.6, 0.56, 0.24 }, { 0, -0.2, 0 }, 0.08),
                                              S.cylinder(0.05, 0.05, { 0, -0.25, -0.13 }, 0,
                                                         { rotation = { 90, 0, 0 } }) }),
      S.node("Shackle", { children = {
        S.part("Loop", S.metal(c.iron, 0.7), {
          S.tube({ { -0.18, 0.05, 0 }, { -0.18, 0.28, 0 }, { 0, 0.42, 0 }, { 0.18, 0.28, 0 },
                   { 0.18, 0.05, 0 } }, 0.05, { smooth = true }) }),
      } }),
    },
  })
  local leaf = S.node("Leaf", {
    position = { -w / 2, 0, -0.2 },
    children = {
      S.part("Planks", S.wood(c.plankDark), leafPlanks),
      S.part("Straps", S.metal(c.iron, 0.45), straps),
      padlock,
    },
  })
  local e = { 1.4, 0.85, 0.4 }
  return S.prop(t, "Hatch", 0, {
    S.part("Coaming", S.metal(c.iron, 0.4), {
      S.extrude(S.ring(S.rectPoints(w + 0.9, h + 0.9), S.rectPoints(w + 0.06, h + 0.06), 0.05),
                0.34, { 0, 0, -0.17 }, 0.04),
      S.box({ 0.4, 0.5, 0.2 }, { w / 2 + 0.2, -0.25, -0.38 }, 0.03),
    }),
    S.part("Seam", { color = "#FFD9A0", unlit = true, emission = e }, {
      S.extrude(S.ring(S.rectPoints(w + 0.08, h + 0.08), S.rectPoints(w - 0.04, h - 0.04), 0),
                0.02, { 0, 0, -0.06 }),
    }),
    S.part("Beyond", { color = "#E8C890", unlit = true, emission = { 0.9, 0.6, 0.3 } },
           { S.box({ w, h, 0.04 }, { 0, 0, -0.02 }, 0) }, { active = false }),
    leaf,
  })
end

-- ---- the cargo net, the hook and the sacks ----------------------------------------------------

-- A sack of hemp `size` (default 1) on its side or standing, its neck tied. Returns shapes.
local function sack(x, y, z, k, turn)
  return {
    S.ellipsoid({ 0.9 * k, 0.72 * k, 0.7 * k }, { x, y + 0.62 * k, z },
                { rotation = { 0, turn, 8 } }),
    S.ellipsoid({ 0.26 * k, 0.32 * k, 0.26 * k }, { x + 0.85 * k * math.cos(math.rad(turn)),
                                                     y + 0.78 * k,
                                                     z - 0.85 * k * math.sin(math.rad(turn)) }),
  }
end

-- Sacks heaped on the deck: `count` (default 3) of them. Parts: "Sacks", "Ties".
function hold.sacks(t)
  t = t or {}
  local c = pal(t)
  local rand = S.random(t.seed or 23)
  local shapes, ties = {}, {}
  local spots = { { 0, 0, 0 }, { 1.6, 0, 0.3 }, { 0.8, 1.1, 0.1 }, { -1.4, 0, 0.4 } }
  for i = 1, t.count or 3 do
    local s = spots[i]
    S.append(shapes, sack(s[1], s[2], s[3], 1 + rand() * 0.15, rand() * 60 - 30))
    ties[#ties + 1] = S.torus(0.22, 0.05, { s[1] + 0.8, s[2] + 0.8, s[3] },
                              { rotation = { 0, 0, 90 } })
  end
  return S.prop(t, "Sacks", 0, {
    S.part("Sacks", S.cloth(c.hemp), shapes),
    S.part("Ties", S.cloth(c.hempDark), ties),
  })
end

-- The swaying hang of a rope-borne load: a node whose "Pivot" child turns with the ship's
-- swell (Animations/ship_sway), holding `children`.
local function swaying(name, at, children)
  return S.node(name, {
    position = at,
    components = { { type = "Animation", playAutomatically = true,
                     clips = { "Animations/ship_sway" } } },
    children = { S.node("Pivot", { children = children }) },
  })
end

-- A cargo net full of sacks hung from a deckhead hook on a wall: the rope from `height` down to
-- the gathered mouth, the net (a lattice of rope) round four sacks, swaying a little. Parts:
-- "Swing/Pivot/Rope", "Swing/Pivot/Net", "Swing/Pivot/Sacks"; the pin for what is caught in
-- it is "Swing/Pivot/Catch".
function hold.cargoNet(t)
  t = t or {}
  local c = pal(t)
  local drop = t.drop or 6
  local r = t.radius or 2.2
  local rand = S.random(t.seed or 29)
  local net = {}
  local cy = -drop - r * 0.95
  -- Meridians from the mouth round the load, and rings across them.
  for i = 0, 9 do
    local a = i / 10 * 2 * math.pi
    local points = { { 0, -drop, 0 } }
    for j = 1, 7 do
      local phi = j / 8 * math.pi
      local rr = r * math.sin(phi) * (1 + 0.08 * math.cos(3 * a))
      points[#points + 1] = { rr * math.cos(a), cy + r * 0.95 * math.cos(phi) * 1.0,
                              rr * math.sin(a) * 0.85 }
    end
    points[#points + 1] = { 0, cy - r * 0.95, 0 }
    net[#net + 1] = S.tube(points, 0.05, { smooth = true })
  end
  for j = 2, 6 do
    local phi = j / 8 * math.pi
    local rr = r * math.sin(phi)
    local points = {}
    for i = 0, 20 do
      local a = i / 20 * 2 * math.pi
      points[#points + 1] = { rr * math.cos(a) * 1.01, cy + r * 0.95 * math.cos(phi),
                              rr * math.sin(a) * 0.86 }
    end
    net[#net + 1] = S.tube(points, 0.045, { smooth = true })
  end
  local sacks = {}
  local heap = { { -0.7, -0.5, 0.2 }, { 0.8, -0.6, -0.1 }, { 0, 0.5, 0 }, { -0.2, -1.3, -0.3 } }
  for i, s in ipairs(heap) do
    sacks[#sacks + 1] = S.ellipsoid({ 1.05, 0.8, 0.8 }, { s[1], cy + s[2], s[3] },
                                    { rotation = { 0, 40 * i + rand() * 20, 15 * (i % 2) } })
  end
  local hung = {
    S.part("Rope", S.cloth(c.hemp), {
      S.cylinder(0.11, drop, { 0, -drop / 2, 0 }, 0),
      S.torus(0.32, 0.1, { 0, -drop, 0 }),
    }),
    S.part("Net", S.cloth(c.hempDark), net),
    S.part("Sacks", S.cloth(c.hemp), sacks),
    S.node("Catch", { position = { 0.4, cy + r * 0.55, -r * 0.86 } }),
  }
  return S.prop(t, "CargoNet", 0, {
    S.part("Eye", S.metal(c.iron, 0.5), {
      S.box({ 0.6, 0.6, 0.16 }, { 0, 0.1, -0.08 }, 0.04),
      S.tube({ { 0, 0, -0.1 }, { 0, 0, -t.out + 0.3 }, { 0, -0.2, -t.out } }, 0.08),
    }),
    swaying("Swing", { 0, -0.2, -t.out }, hung),
  })
end

-- The cargo hook's chain, hanging from a bracket on a wall down to `drop` (default 6): iron
-- links, alternately turned, and the eye the hook hung on. Parts: "Bracket", "Chain".
function hold.hookChain(t)
  t = t or {}
  local c = pal(t)
  local drop, out = t.drop or 6, t.out or 2
  local links = {}
  local n = math.floor(drop / 0.42)
  for i = 0, n do
    links[#links + 1] = S.torus(0.16, 0.045, { 0, -i * 0.42, -out },
                                { rotation = { 90, i % 2 == 0 and 0 or 90, 90 },
                                  scale = { 1, 1, 1.6 } })
  end
  return S.prop(t, "HookChain", 0, {
    S.part("Bracket", S.metal(c.iron, 0.45), {
      S.box({ 0.7, 0.7, 0.14 }, { 0, 0.3, -0.07 }, 0.04),
      S.box({ 0.22, 0.22, out + 0.1 }, { 0, 0.3, -out / 2 }, 0.05),
    }),
    S.part("Chain", S.metal(c.iron, 0.55), links),
  })
end

-- The cargo hook itself, its eye at the origin: a heavy iron hook with a swivel eye and a
-- rust-red safety tongue. Parts: "Hook", "Eye".
function hold.cargoHook(t)
  t = t or {}
  local c = pal(t)
  local k = t.size or 1
  return S.prop(t, "CargoHook", 0, {
    S.part("Eye", S.metal(c.iron, 0.6), {
      S.torus(0.22 * k, 0.07 * k, { 0, 0, 0 }, { rotation = { 90, 0, 0 } }),
      S.cylinder(0.12 * k, 0.4 * k, { 0, -0.38 * k, 0 }, 0.03),
    }),
    S.part("Hook", S.metal(c.rust, 0.5), {
      S.tube({ { 0, -0.55 * k, 0 }, { 0, -1.1 * k, 0 }, { -0.15 * k, -1.5 * k, 0 },
               { -0.05 * k, -1.85 * k, 0 }, { 0.35 * k, -1.9 * k, 0 }, { 0.55 * k, -1.6 * k, 0 },
               { 0.5 * k, -1.3 * k, 0 } }, 0.12 * k, { smooth = true }),
      S.sphere(0.14 * k, { 0.5 * k, -1.28 * k, 0 }),
    }),
  })
end

-- ---- barrels ----------------------------------------------------------------------------------

-- A barrel (height 3.2, belly 1.25 by default): staves, four iron hoops and a bung on its
-- belly ("Bung", toward -z). lying = true lays it on its side along x, in two chocks.
-- Parts: "Staves", "Hoops", "Heads", "Bung", "Chocks".
function hold.barrel(t)
  t = t or {}
  local c = pal(t)
  local h, r = t.height or 3.2, t.radius or 1.25
  local profile = { { 0, 0 }, { r * 0.82, 0 }, { r * 0.93, h * 0.25 }, { r, h * 0.5 },
                    { r * 0.93, h * 0.75 }, { r * 0.82, h }, { 0, h } }
  local staves = { S.lathe(profile, { 0, 0, 0 }, 0.05, { segments = 22 }) }
  local hoops = {}
  for _, f in ipairs({ 0.08, 0.3, 0.7, 0.92 }) do
    local rr = r * (f < 0.5 and (0.82 + (0.93 - 0.82) * f / 0.25) or
                     (0.82 + (0.93 - 0.82) * (1 - f) / 0.25))
    hoops[#hoops + 1] = S.torus(math.min(rr, r) + 0.03, 0.06, { 0, h * f, 0 })
  end
  local heads = {
    S.cylinder(r * 0.78, 0.06, { 0, h + 0.01, 0 }, 0.02),
    S.cylinder(r * 0.78, 0.06, { 0, 0.01, 0 }, 0.02),
  }
  local children = {
    S.part("Staves", S.wood(t.color or c.crateDark), staves),
    S.part("Hoops", S.metal(c.iron, 0.4), hoops),
    S.part("Heads", S.wood(c.batten), heads),
    S.part("Bung", S.wood(c.tar), { S.cylinder(0.16, 0.16, { 0, h * 0.5, -r - 0.02 }, 0.03,
                                               { rotation = { 90, 0, 0 } }) }),
  }
  local body = S.node("Body", {
    position = t.lying and { -h / 2, r + 0.3, 0 } or nil,
    rotation = t.lying and { 0, 0, -90 } or nil,
    children = children,
  })
  local out = { body }
  if t.lying then
    out[#out + 1] = S.part("Chocks", S.wood(c.frame), {
      S.extrude(S.polygon({ { -0.9, 0 }, { 0.9, 0 }, { 0.5, 0.55 }, { 0, 0.35 }, { -0.5, 0.55 } }),
                0.6, { -h * 0.3, 0, 0 }, 0.04, { rotation = { 0, 90, 0 } }),
      S.extrude(S.polygon({ { -0.9, 0 }, { 0.9, 0 }, { 0.5, 0.55 }, { 0, 0.35 }, { -0.5, 0.55 } }),
                0.6, { h * 0.3, 0, 0 }, 0.04, { rotation = { 0, 90, 0 } }),
    })
  end
  return S.prop(t, "Barrel", 0, out)
end

-- ---- the manifest -----------------------------------------------------------------------------

-- The stack plan the purser drew: eight crates in two rows of four, each with its number and
-- its stencil. The sheet is 6 wide and 4.4 high, centred, in the xy plane facing -z; the three
-- pieces it was torn into run from its left edge to -0.9, from there to 0.95, and on to its
-- right edge, each tear a zigzag shared by the pieces either side of it.
hold.plan = {
  width = 6, height = 4.4, cuts = { -0.9, 0.95 },
  pitch = { 1.38, 1.7 },
  shapes = { "triangle", "circle", "x", "square", "x", "square", "circle", "triangle" },
}

-- The zigzag of tear `i` at height y.
local function tearX(i, y)
  local base = hold.plan.cuts[i]
  local w = math.sin(y * 5.3 + i * 1.7) * 0.07 + math.sin(y * 11.1 + i) * 0.035
  return base + w
end

-- The outline of piece `n` (1 to 3), counter-clockwise.
local function pieceOutline(n)
  local W, H = hold.plan.width / 2, hold.plan.height / 2
  local points = {}
  local steps = 22
  -- Up its right side, then down its left.
  for s = 0, steps do
    local y = -H + 2 * H * s / steps
    points[#points + 1] = { n < 3 and tearX(n, y) or W, y }
  end
  for s = steps, 0, -1 do
    local y = -H + 2 * H * s / steps
    points[#points + 1] = { n > 1 and tearX(n - 1, y) or -W, y }
  end
  return points
end

-- The ink of the plan, as line segments in sheet coordinates: a frame round each crate, its
-- shape and its number's strokes. Returns a list of { {x1, y1}, {x2, y2} }.
local function planLines()
  local P = hold.plan
  local segs = {}
  local function add(a, b)
    segs[#segs + 1] = { a, b }
  end
  local function loop(points)
    for i = 1, #points do
      add(points[i], points[i % #points + 1])
    end
  end
  for i, shape in ipairs(P.shapes) do
    local col, row = (i - 1) % 4, (i - 1) // 4
    local cx = (col - 1.5) * P.pitch[1]
    local cy = (0.5 - row) * P.pitch[2] - 0.15
    local hw, hh = P.pitch[1] / 2 - 0.1, P.pitch[2] / 2 - 0.1
    loop({ { cx - hw, cy - hh }, { cx + hw, cy - hh }, { cx + hw, cy + hh }, { cx - hw, cy + hh } })
    local s, y = 0.38, cy - 0.2
    if shape == "circle" then
      local pts = {}
      for k = 0, 23 do
        local a = k / 24 * 2 * math.pi
        pts[#pts + 1] = { cx + s * math.cos(a), y + s * math.sin(a) }
      end
      loop(pts)
    elseif shape == "square" then
      loop({ { cx - s * 0.85, y - s * 0.85 }, { cx + s * 0.85, y - s * 0.85 },
             { cx + s * 0.85, y + s * 0.85 }, { cx - s * 0.85, y + s * 0.85 } })
    elseif shape == "triangle" then
      loop({ { cx - s, y - s * 0.8 }, { cx + s, y - s * 0.8 }, { cx, y + s * 0.95 } })
    else
      add({ cx - s * 0.8, y - s * 0.8 }, { cx + s * 0.8, y + s * 0.8 })
      add({ cx - s * 0.8, y + s * 0.8 }, { cx + s * 0.8, y - s * 0.8 })
    end
  end
  return segs
end

-- Clips segment a-b to x in [x0, x1]; returns the part inside, or nil.
local function clip(a, b, x0, x1)
  local t0, t1 = 0, 1
  local dx = b[1] - a[1]
  if math.abs(dx) < 1e-6 then
    if a[1] < x0 or a[1] > x1 then return nil end
  else
    local ta, tb = (x0 - a[1]) / dx, (x1 - a[1]) / dx
    if ta > tb then ta, tb = tb, ta end
    t0, t1 = math.max(t0, ta), math.min(t1, tb)
    if t0 >= t1 then return nil end
  end
  local function at(f)
    return { a[1] + (b[1] - a[1]) * f, a[2] + (b[2] - a[2]) * f }
  end
  return at(t0), at(t1)
end

-- One piece of the torn manifest (piece 1, 2 or 3), at its place in the whole sheet (so the
-- three laid at one origin make the whole plan), in the xy plane facing -z. The crates' numbers
-- are stencilled digits above each crate's shape. Parts: "Paper", "Ink", "Pin".
function hold.manifestPiece(t)
  t = t or {}
  local c = pal(t)
  local n = t.piece or 1
  local P = hold.plan
  local inner = { P.cuts[1], P.cuts[2] }
  local x0 = n == 1 and -P.width / 2 or inner[n - 1] - 0.15
  local x1 = n == 3 and P.width / 2 or inner[n] + 0.15
  -- Whether a point of the sheet lies on this piece, the tears followed exactly.
  local function inside(x, y)
    return (n == 1 or x > tearX(n - 1, y) + 0.02) and (n == 3 or x < tearX(n, y) - 0.02)
  end
  local ink = {}
  local function stroke(a, b)
    local len = math.sqrt((b[1] - a[1]) ^ 2 + (b[2] - a[2]) ^ 2)
    if len < 0.01 then return end
    ink[#ink + 1] = S.box({ len + 0.04, 0.055, 0.01 }, { (a[1] + b[1]) / 2, (a[2] + b[2]) / 2,
                                                         -0.03 }, 0,
                          { rotation = { 0, 0,
                                         math.deg(math.atan(b[2] - a[2], b[1] - a[1])) } })
  end
  for _, seg in ipairs(planLines()) do
    local a, b = clip(seg[1], seg[2], x0, x1)
    if a then
      -- Near a tear the stroke goes in short steps, each kept if its middle is on this piece,
      -- so that the ink stops at the torn edge as the paper does.
      local near = false
      for _, cut in ipairs(inner) do
        if math.min(a[1], b[1]) < cut + 0.15 and math.max(a[1], b[1]) > cut - 0.15 then
          near = true
        end
      end
      if near then
        local len = math.sqrt((b[1] - a[1]) ^ 2 + (b[2] - a[2]) ^ 2)
        local steps = math.max(1, math.ceil(len / 0.05))
        local from
        for k = 0, steps - 1 do
          local f0, f1 = k / steps, (k + 1) / steps
          local p0 = { a[1] + (b[1] - a[1]) * f0, a[2] + (b[2] - a[2]) * f0 }
          local p1 = { a[1] + (b[1] - a[1]) * f1, a[2] + (b[2] - a[2]) * f1 }
          local on = inside((p0[1] + p1[1]) / 2, (p0[2] + p1[2]) / 2)
          if on and not from then from = p0 end
          if not on and from then
            stroke(from, p0)
            from = nil
          end
          if on and k == steps - 1 then stroke(from, p1) end
        end
      else
        stroke(a, b)
      end
    end
  end
  x0 = n == 1 and x0 or inner[n - 1] + 0.11
  x1 = n == 3 and x1 or inner[n] - 0.11
  for i = 1, #P.shapes do
    local col, row = (i - 1) % 4, (i - 1) // 4
    local cx = (col - 1.5) * P.pitch[1]
    if cx > x0 + 0.1 and cx < x1 - 0.1 then
      local cy = (0.5 - row) * P.pitch[2] - 0.15
      S.append(ink, S.digits(tostring(i), 0.26, { cx, cy + 0.46, -0.03 }, 0.028))
    end
  end
  -- The ruled heading across the top: a band and the purser's tally of crates.
  local top = P.height / 2
  for _, y in ipairs({ top - 0.2, top - 0.34 }) do
    local a, b = clip({ -P.width / 2 + 0.2, y }, { P.width / 2 - 0.2, y }, x0, x1)
    if a then
      ink[#ink + 1] = S.box({ b[1] - a[1], 0.035, 0.01 }, { (a[1] + b[1]) / 2, y, -0.03 }, 0)
    end
  end
  local pinX = (math.max(x0, -P.width / 2 + 0.3) + math.min(x1, P.width / 2 - 0.3)) / 2
  return S.prop(t, "Manifest" .. n, 0, {
    S.part("Paper", S.paint(c.paper, 0.15), { S.extrude(S.polygon(pieceOutline(n)), 0.02,
                                                        { 0, 0, -0.01 }) }),
    S.part("Ink", S.paint(c.ink, 0.1), ink),
    S.part("Pin", S.metal(c.brass, 0.7), { S.sphere(0.09, { pinX, top - 0.55, -0.08 }) }),
  })
end

-- ---- the tally board and the satchel ----------------------------------------------------------

-- The tally board on a wall: a cork field `size` (w, h; default 8, 6) in an oak frame, the
-- purser's chalk tallies down its left (rows of five-bar gates), a chalk ledge, and at its
-- right the place of the manifest (a bare patch with pin holes and a corner of torn paper
-- left under a pin). Parts: "Frame", "Cork", "Chalk", "Marks".
function hold.tallyBoard(t)
  t = t or {}
  local c = pal(t)
  local w, h = t.size and t.size[1] or 8, t.size and t.size[2] or 6
  local chalk = {}
  local rand = S.random(t.seed or 31)
  for row = 0, 4 do
    local y = h / 2 - 0.7 - row * 0.75
    local gates = 1 + (row * 3) % 4
    for g = 0, gates - 1 do
      local gx = -w / 2 + 0.6 + g * 0.75
      for k = 0, 3 do
        chalk[#chalk + 1] = S.box({ 0.05, 0.45, 0.01 }, { gx + k * 0.12, y, -0.2 }, 0,
                                  { rotation = { 0, 0, (rand() - 0.5) * 8 } })
      end
      chalk[#chalk + 1] = S.box({ 0.05, 0.62, 0.01 }, { gx + 0.18, y, -0.21 }, 0,
                                { rotation = { 0, 0, 62 } })
    end
  end
  chalk[#chalk + 1] = S.capsule(0.06, 0.5, { -w / 2 + 1.2, -h / 2 - 0.12, -0.35 },
                                { rotation = { 0, 0, 90 } })
  -- Where the manifest hung (sheet = { x, width, height }): cork left paler than the smoked
  -- board round it, and the pins still in it, each with a scrap of the torn paper.
  local patch, scraps = {}, {}
  if t.sheet then
    local x, sw, sh = t.sheet[1], t.sheet[2], t.sheet[3]
    patch[1] = S.box({ sw + 0.1, sh + 0.1, 0.02 }, { x, 0.1, -0.12 }, 0.01)
    for _, px in ipairs(t.pins or {}) do
      scraps[#scraps + 1] = S.extrude(S.polygon({ { -0.18, 0 }, { 0.2, 0.05 }, { 0.12, -0.22 },
                                                  { -0.05, -0.3 } }), 0.01,
                                      { x + px, 0.1 + sh / 2 - 0.5, -0.14 })
    end
  end
  return S.prop(t, "TallyBoard", 0, {
    S.part("Patch", S.paint(S.mix(c.cork, "#FFFFFF", 0.22), 0.1), patch),
    S.part("Scraps", S.paint(c.paper, 0.15), scraps),
    S.part("Frame", S.wood(c.frame), {
      S.extrude(S.ring(S.rectPoints(w, h), S.rectPoints(w - 0.5, h - 0.5), 0.04), 0.24,
                { 0, 0, -0.12 }, 0.05),
      S.box({ w * 0.6, 0.14, 0.5 }, { -w * 0.15, -h / 2 - 0.2, -0.3 }, 0.04),
    }),
    S.part("Cork", S.paint(c.cork, 0.1),
           { S.box({ w - 0.4, h - 0.4, 0.1 }, { 0, 0, -0.06 }, 0.02) }),
    S.part("Chalk", S.paint(c.chalk, 0.1), chalk),
  })
end

-- The purser's satchel on a peg: a leather bag with a flap ("Flap", hinged at its top, which an
-- opening turns about x), a buckled strap, and the peg. Parts: "Peg", "Bag", "Flap", "Strap".
function hold.satchel(t)
  t = t or {}
  local c = pal(t)
  return S.prop(t, "Satchel", 0, {
    S.part("Peg", S.wood(c.frame), { S.cylinder(0.14, 0.9, { 0, 0.6, -0.45 }, 0.03,
                                                { rotation = { 90, 0, 0 } }) }),
    S.part("Strap", S.paint(c.leather, 0.35), {
      S.tube({ { -0.9, -0.6, -0.5 }, { -0.5, 0.55, -0.55 }, { 0, 0.72, -0.6 }, { 0.5, 0.55, -0.55 },
               { 0.9, -0.6, -0.5 } }, 0.07, { smooth = true }),
    }),
    S.part("Bag", S.paint(c.leather, 0.3), { S.box({ 2.2, 1.7, 0.7 }, { 0, -1.3, -0.45 }, 0.25) }),
    S.node("Flap", { position = { 0, -0.5, -0.82 }, children = {
      S.part("Leather", S.paint(S.mix(c.leather, "#000000", 0.15), 0.3),
             { S.box({ 2.24, 1.05, 0.12 }, { 0, -0.5, 0 }, 0.06) }),
      S.part("Buckle", S.metal(c.brass, 0.7), { S.extrude(S.ring(S.rectPoints(0.34, 0.3),
                                                                 S.rectPoints(0.22, 0.18), 0.02),
                                                          0.04, { 0, -0.9, -0.08 }) }),
    } }),
  })
end

-- ---- the rat ----------------------------------------------------------------------------------

-- A rat's nest in a gap at the foot of the barrels: a heap of straw and rag, and the rat
-- ("Rat", which a peek moves out along -z and back) with its nose, ears and tail. Parts:
-- "Nest", "Rag", "Rat".
function hold.ratNest(t)
  t = t or {}
  local c = pal(t)
  local rand = S.random(t.seed or 37)
  local nest = {}
  for _ = 1, 18 do
    local at = { (rand() - 0.5) * 1.6, 0.15 + rand() * 0.3, (rand() - 0.5) * 1.0 }
    nest[#nest + 1] = S.capsule(0.05, 0.8 + rand() * 0.5, at,
                                { rotation = { rand() * 180, rand() * 180, 90 } })
  end
  nest[#nest + 1] = S.ellipsoid({ 0.9, 0.25, 0.6 }, { 0, 0.12, 0 })
  local rat = S.node("Rat", { position = { 0.2, 0, 0.3 }, children = {
    S.part("Fur", S.cloth(c.rat), {
      S.ellipsoid({ 0.32, 0.26, 0.5 }, { 0, 0.3, 0 }),
      S.ellipsoid({ 0.18, 0.17, 0.26 }, { 0, 0.36, -0.5 }, { rotation = { 15, 0, 0 } }),
      S.sphere(0.09, { -0.13, 0.55, -0.48 }), S.sphere(0.09, { 0.13, 0.55, -0.48 }),
    }),
    S.part("Pink", S.cloth(c.ratPink), {
      S.sphere(0.045, { 0, 0.32, -0.75 }),
      S.tube({ { 0, 0.2, 0.45 }, { 0.2, 0.08, 0.9 }, { 0.05, 0.05, 1.4 }, { -0.25, 0.05, 1.7 } },
             0.03, { smooth = true }),
    }),
    S.part("Eyes", { color = "#0A0A0A", smoothness = 0.9 }, {
      S.sphere(0.035, { -0.08, 0.43, -0.68 }), S.sphere(0.035, { 0.08, 0.43, -0.68 }) }),
  } })
  return S.prop(t, "RatNest", 0, {
    S.part("Nest", S.cloth(c.straw), nest),
    S.part("Rag", S.cloth(c.bilge), { S.box({ 0.9, 0.1, 0.6 }, { -0.4, 0.28, 0.2 }, 0.05,
                                            { rotation = { 5, 30, 8 } }) }),
    rat,
  })
end

-- ---- the hatch key ----------------------------------------------------------------------------

-- The hatch's padlock key: a brass key with a round bow, its shank along +x, the bit below, a
-- loop of tarred cord through the bow; lying in the xy plane. size (default 1). Parts: "Key",
-- "Cord".
function hold.hatchKey(t)
  t = t or {}
  local c = pal(t)
  local k = t.size or 1
  return S.prop(t, "HatchKey", 0, {
    S.part("Key", S.metal(c.brass, 0.8), {
      S.torus(0.34 * k, 0.09 * k, { -0.75 * k, 0, 0 }, { rotation = { 90, 0, 0 } }),
      S.cylinder(0.08 * k, 1.5 * k, { 0.3 * k, 0, 0 }, 0.02, { rotation = { 0, 0, 90 } }),
      S.box({ 0.16 * k, 0.42 * k, 0.1 * k }, { 0.85 * k, -0.22 * k, 0 }, 0.02),
      S.box({ 0.14 * k, 0.28 * k, 0.1 * k }, { 0.6 * k, -0.16 * k, 0 }, 0.02),
      S.cylinder(0.14 * k, 0.12 * k, { -0.36 * k, 0, 0 }, 0.02, { rotation = { 0, 0, 90 } }),
    }),
    S.part("Cord", S.cloth(c.tar), {
      S.tube({ { -0.95 * k, 0.1 * k, 0 }, { -1.4 * k, 0.3 * k, 0.05 * k },
               { -1.75 * k, -0.05 * k, 0.02 * k }, { -1.45 * k, -0.35 * k, 0 },
               { -0.95 * k, -0.12 * k, 0 } }, 0.045 * k, { smooth = true }),
    }),
  })
end

-- ---- odds and ends ----------------------------------------------------------------------------

-- A tarpaulin lashed over a load `size` (w, h, d; default 3.4, 2.8, 3): the cover slumped over
-- it with a skirt at the deck, two ropes across it. Parts: "Tarp", "Ropes".
function hold.tarp(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 3.4, 2.8, 3 })
  return S.prop(t, "Tarp", 0, {
    S.part("Tarp", S.cloth(t.color or c.bilge), {
      S.box({ w, h, d }, { 0, h / 2, 0 }, 0.45, { subdivide = 0.5 }),
      S.box({ w + 0.3, 0.4, d + 0.3 }, { 0, 0.2, 0 }, 0.18),
    }),
    S.part("Ropes", S.cloth(c.hemp), {
      S.box({ 0.14, h + 0.12, d + 0.12 }, { -w * 0.25, h / 2 + 0.03, 0 }, 0.06),
      S.box({ 0.14, h + 0.12, d + 0.12 }, { w * 0.25, h / 2 + 0.03, 0 }, 0.06),
    }),
  })
end

-- A three-legged stool, its seat `height` (default 2.2) above the deck. Parts: "Seat", "Legs".
function hold.stool(t)
  t = t or {}
  local c = pal(t)
  local h = t.height or 2.2
  local legs = {}
  for i = 0, 2 do
    local a = i / 3 * 2 * math.pi
    legs[#legs + 1] = S.tube({ { 0.4 * math.cos(a), h - 0.1, 0.4 * math.sin(a) },
                               { 0.75 * math.cos(a), 0, 0.75 * math.sin(a) } }, 0.08)
  end
  legs[#legs + 1] = S.torus(0.55, 0.05, { 0, h * 0.4, 0 })
  return S.prop(t, "Stool", 0, {
    S.part("Seat", S.wood(c.batten), { S.cylinder(0.7, 0.2, { 0, h, 0 }, 0.06) }),
    S.part("Legs", S.wood(c.frame), legs),
  })
end

-- A sack truck leant against a wall or a load: two iron-shod wheels, the frame with its toe
-- plate and two handles, standing tilted back by `lean` degrees (default 18). Parts: "Frame",
-- "Wheels".
function hold.sackTruck(t)
  t = t or {}
  local c = pal(t)
  local frame = {}
  for _, x in ipairs({ -0.6, 0.6 }) do
    frame[#frame + 1] = S.tube({ { x, 0.2, 0 }, { x, 4.2, 0 }, { x * 0.8, 4.7, 0.3 } }, 0.07)
  end
  for y = 1.2, 3.6, 1.2 do
    frame[#frame + 1] = S.cylinder(0.05, 1.2, { 0, y, 0 }, 0, { rotation = { 0, 0, 90 } })
  end
  frame[#frame + 1] = S.box({ 1.4, 0.08, 0.7 }, { 0, 0.12, -0.35 }, 0.02)
  local wheels = {}
  for _, x in ipairs({ -0.85, 0.85 }) do
    wheels[#wheels + 1] = S.cylinder(0.45, 0.18, { x, 0.45, 0.25 }, 0.05,
                                     { rotation = { 0, 0, 90 } })
  end
  local lean = t.lean or 18
  return S.prop(t, "SackTruck", 0, {
    S.node("Tilt", { rotation = { -lean, 0, 0 }, children = {
      S.part("Frame", S.metal(c.rust, 0.4), frame),
      S.part("Wheels", S.metal(c.iron, 0.5), wheels),
    } }),
  })
end

return hold
