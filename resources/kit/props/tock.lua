-- Tock, the clockmaker's brass owl: 3 high from his toes to his ear tufts, round, with big eyes,
-- a winding key in his back, on a perch. He perches somewhere in every room.
--
--   tock { position = {9, 13.7, -10}, turn = -20 }             -- on a stand, on top of a bookcase
--   tock { position = {0, 5.2, 0}, perch = "none", look = 25 }  -- straight on a desk
--
-- The root stands on y = 0 (the perch's foot). Parts: "Perch", "Owl" (on the perch), and in it
-- "Body", "Head" (turns about its local y: `look` starts it so), "LeftWing" and "RightWing" (each
-- lifts about its local z: + for the left, - for the right), "Lids" (hidden; shown, the eyes
-- close), "Key" (turns about its local z) and a tap area on the root.
local S = require "kit.shape"
local palettes = require "kit.palettes"

local owls = {}

local function perchShapes(kind, height)
  if kind == "none" then return nil end
  local y = height - 0.16
  local shapes = {
    S.tube({ { -0.75, y, 0 }, { 0.75, y, 0 } }, 0.16),
    S.sphere(0.19, { -0.78, y, 0 }),
    S.sphere(0.19, { 0.78, y, 0 }),
  }
  if kind == "stand" then
    S.append(shapes, {
      S.lathe({ { 0, 0 }, { 0.75, 0 }, { 0.78, 0.12 }, { 0.5, 0.22 }, { 0.12, 0.32 },
                { 0.09, y - 0.1 }, { 0.16, y - 0.05 }, { 0, y - 0.05 } }, { 0, 0, 0 }, 0.04),
    })
  end
  return shapes
end

-- Tock: perch ("stand", "bar" or "none"), look (degrees his head is turned), wings (degrees
-- lifted), metal, metalDark, metalLight and metalBreast (his brasses), eyes and pupils (colours),
-- palette.
function owls.tock(t)
  t = t or {}
  local c = t.palette or palettes.study
  local brass = S.metal(t.metal or c.brass, 0.78)
  local dark = S.metal(t.metalDark or "#B07A3E", 0.7)
  local light = S.metal(t.metalLight or "#EFCB8A", 0.7)
  local perch = t.perch or "stand"
  local perchHeight = perch == "stand" and 0.95 or (perch == "bar" and 0.32 or 0)

  -- Body: a round egg, scalloped feathers on the breast, a row of rivets, a tail.
  local breast = {}
  for row = 0, 3 do
    local n = 4 - (row % 2)
    for i = 0, n - 1 do
      local x = (i - (n - 1) / 2) * 0.3
      local y = 1.45 - row * 0.27
      local z = -math.sqrt(math.max(0.05, 1 - (x / 0.92) ^ 2 - ((y - 1.1) / 1.05) ^ 2)) * 0.82
      breast[#breast + 1] = S.ellipsoid({ 0.16, 0.12, 0.04 }, { x, y, z + 0.025 },
                                        { rotation = { -15, -x * 40, 0 } })
    end
  end
  local rivets = {}
  for i = -3, 3 do
    local a = math.rad(i * 22)
    rivets[#rivets + 1] = S.sphere(0.045, { 0.9 * math.sin(a), 1.68, -0.8 * math.cos(a) + 0.05 })
  end
  local body = {
    S.ellipsoid({ 0.92, 1.05, 0.82 }, { 0, 1.1, 0 }),
    S.ellipsoid({ 0.4, 0.5, 0.16 }, { 0, 0.35, 0.72 }, { rotation = { -30, 0, 0 } }),
  }

  -- The feet: three toes each, curled over the perch, and short legs.
  local toes = {}
  for _, x in ipairs({ -0.32, 0.32 }) do
    toes[#toes + 1] = S.cylinder(0.11, 0.3, { x, 0.18, -0.05 }, 0.04)
    for _, dx in ipairs({ -0.12, 0, 0.12 }) do
      toes[#toes + 1] = S.tube({ { x + dx * 0.5, 0.08, 0.02 }, { x + dx, 0.06, -0.18 },
                                 { x + dx * 1.2, -0.05, -0.3 } }, 0.055, { smooth = true })
    end
  end

  -- The head: facial discs, big eyes with brass rims, a beak, ear tufts.
  local hy = 1.98
  local face, eyes, pupils, shine, rims, lids = {}, {}, {}, {}, {}, {}
  for _, side in ipairs({ -1, 1 }) do
    local ex = side * 0.34
    face[#face + 1] = S.ellipsoid({ 0.46, 0.48, 0.14 }, { side * 0.3, hy + 0.01, -0.58 },
                                  { rotation = { 0, -side * 24, 0 } })
    eyes[#eyes + 1] = S.cylinder(0.33, 0.1, { ex, hy + 0.04, -0.7 }, 0.045,
                                 { rotation = { 90, -side * 24, 0 } })
    rims[#rims + 1] = S.torus(0.34, 0.05, { ex, hy + 0.04, -0.73 },
                              { rotation = { 90, -side * 24, 0 } })
    pupils[#pupils + 1] = S.sphere(0.2, { ex + side * 0.015, hy + 0.02, -0.72 },
                                   { scale = { 1, 1, 0.45 } })
    shine[#shine + 1] = S.sphere(0.055, { ex - 0.07, hy + 0.11, -0.81 })
    lids[#lids + 1] = S.ellipsoid({ 0.37, 0.37, 0.16 }, { ex, hy + 0.05, -0.74 },
                                  { rotation = { 0, -side * 24, 0 } })
  end
  local tufts = {}
  for _, side in ipairs({ -1, 1 }) do
    tufts[#tufts + 1] = S.lathe({ { 0, 0 }, { 0.2, 0 }, { 0.14, 0.3 }, { 0, 0.55 } },
                                { side * 0.42, hy + 0.48, -0.05 }, 0.04,
                                { rotation = { 0, 0, -side * 32 } })
  end
  local head = {
    name = "Head",
    position = { 0, 0, 0 },
    rotation = { 0, t.look or 0, 0 },
    components = { S.mesh(brass, S.append({ S.sphere(0.76, { 0, hy, 0 }) }, tufts)) },
    children = {
      S.part("Face", light, face),
      S.part("Rims", dark, rims),
      S.part("Eyes", S.paint(t.eyes or "#F3E2B0", 0.6), eyes),
      S.part("Pupils", S.paint(t.pupils or "#1E1A17", 0.92), pupils),
      S.part("Shine", { color = "#FFFFFF", unlit = true }, shine),
      S.part("Lids", brass, lids, { active = false }),
      S.part("Beak", dark, {
        S.lathe({ { 0, 0 }, { 0.1, 0.05 }, { 0.12, 0.24 }, { 0, 0.3 } },
                { 0, hy - 0.16, -0.76 }, 0.03, { rotation = { 200, 0, 0 } }),
      }),
    },
  }

  local function wing(name, side)
    return S.part(name, dark, {
      S.ellipsoid({ 0.22, 0.8, 0.6 }, { -side * 0.02, -0.6, 0.1 },
                  { rotation = { 8, 0, side * 6 } }),
      S.ellipsoid({ 0.14, 0.42, 0.36 }, { side * 0.02, -1.18, 0.26 },
                  { rotation = { 24, 0, side * 10 } }),
    }, { position = { side * 0.8, 1.72, 0 },
         rotation = { 0, 0, side * (t.wings or 0) } })
  end

  local owl = S.node("Owl", {
    position = { 0, perchHeight, 0 },
    children = {
      S.part("Body", brass, body, { children = {
        S.part("Breast", S.metal(t.metalBreast or "#E6BC74", 0.7), breast),
        S.part("Rivets", dark, rivets),
      } }),
      S.part("Feet", dark, toes),
      head,
      wing("LeftWing", -1),
      wing("RightWing", 1),
      S.part("Key", dark, {
        S.tube({ { 0, 0, 0 }, { 0, 0, 0.35 } }, 0.06),
        S.torus(0.16, 0.05, { -0.17, 0, 0.42 }, { rotation = { 90, 0, 0 } }),
        S.torus(0.16, 0.05, { 0.17, 0, 0.42 }, { rotation = { 90, 0, 0 } }),
      }, { position = { 0, 1.25, 0.76 } }),
    },
  })
  local children = { owl }
  local perchParts = perchShapes(perch, perchHeight)
  if perchParts then
    table.insert(children, 1, S.part("Perch", S.wood(t.perchColor or c.woodDark), perchParts))
  end
  return S.prop(t, "Tock", 0.9, children,
                { S.tapBox({ 2, 3 + perchHeight, 2 }, { 0, (3 + perchHeight) / 2, 0 }) })
end

return owls
