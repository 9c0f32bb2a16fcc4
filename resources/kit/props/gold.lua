-- The room's hidden gold: a small cloth bag of coins, tied at the neck, a few coins spilled
-- beside it. Tuck it half behind something so that a sharp eye sees part of it.
--
--   goldBag { position = {-6, 0, 9}, turn = 30 }
--
-- Parts: "Bag", "Cord", "Coins"; the tap area on the root is the least a finger needs, larger
-- than the bag.
local S = require "kit.shape"
local palettes = require "kit.palettes"

local gold = {}

-- A bag: size (a scale, default 1: about 1.1 high), coins (spilled, default 4), color (the
-- cloth), cord, metal (the coins), seed, palette.
function gold.goldBag(t)
  t = t or {}
  local c = t.palette or palettes.study
  local k = t.size or 1
  local rand = S.random(t.seed or 5)
  local bag = {
    S.lathe({ { 0, 0 }, { 0.42, 0.02 }, { 0.58, 0.22 }, { 0.6, 0.45 }, { 0.45, 0.7 },
              { 0.16, 0.84 }, { 0.13, 0.9 }, { 0, 0.9 } }, { 0, 0, 0 }, 0.06,
            { scale = { k, k, k * 0.9 } }),
  }
  -- The ruffled top above the cord.
  for i = 0, 6 do
    local a = math.rad(360 * i / 7)
    bag[#bag + 1] = S.ellipsoid({ 0.1 * k, 0.2 * k, 0.06 * k },
                                { 0.14 * k * math.cos(a), 1.0 * k, 0.14 * k * math.sin(a) },
                                { rotation = { 0, -360 * i / 7, 20 } })
  end
  local coins = {}
  -- Coins showing at the bag's mouth, and spilled on the floor.
  for i = 0, 2 do
    coins[#coins + 1] = S.cylinder(0.13 * k, 0.04 * k, { (i - 1) * 0.1 * k, 1.08 * k,
                                                         0.05 * (i % 2) * k }, 0.015,
                                   { rotation = { 60 + 20 * i, 30 * i, 0 } })
  end
  for _ = 1, t.coins or 4 do
    local a = rand(0, 2 * math.pi)
    local d = rand(0.7, 1.1) * k
    local lean = rand() < 0.3
    coins[#coins + 1] = S.cylinder(0.16 * k, 0.05 * k,
                                   { d * math.cos(a), lean and 0.16 * k or 0.025 * k,
                                     d * math.sin(a) }, 0.02,
                                   { rotation = { lean and 70 or 0, rand(0, 360), 0 } })
  end
  return S.prop(t, "GoldBag", 0.6 * k, {
    S.part("Bag", S.cloth(t.color or "#9B7B55"), bag),
    S.part("Cord", S.cloth(t.cord or c.accent), {
      S.torus(0.16 * k, 0.045 * k, { 0, 0.86 * k, 0 }),
      S.tube({ { 0.15 * k, 0.86 * k, 0 }, { 0.3 * k, 0.7 * k, -0.2 * k },
               { 0.32 * k, 0.45 * k, -0.35 * k } }, 0.035 * k, { smooth = true }),
    }),
    S.part("Coins", S.metal(t.metal or "#E7B54E", 0.8), coins),
  }, { S.tapBox({ 1, 1.2, 1 }, { 0, 0.6, 0 }) })
end

return gold
