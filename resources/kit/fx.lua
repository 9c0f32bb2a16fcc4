-- Particle effects of the rooms and the interface. Each function returns a component table; the
-- fields a caller passes replace the effect's own (a different colour, count or size).
-- Scene effects are in world units (a door is 12 high), interface ones in design pixels.
local fx = {}

local function with(base, fields)
  for k, v in pairs(fields or {}) do base[k] = v end
  return base
end

fx.warm = { "#ffe3a0", "#ffa33a" }  -- candle gold
fx.gold = { "#fff1b8", "#e8a93c" }  -- coins and brass
fx.cream = { "#fff6e0", "#f0e0be" }

-- A quick burst of warm glints that fall and fade: an item picked up.
function fx.pickupBurst(fields)
  return with({
    type = "ParticleSystem", loop = false, duration = 0.2, rate = 0,
    bursts = { { time = 0, count = 40 } },
    lifetime = { 0.5, 0.9 }, speed = { 2, 5.5 }, size = { 0.35, 1.0 }, spin = { -90, 90 },
    startColors = fx.warm, gravity = { 0, -4, 0 }, drag = 2.5,
    shape = { kind = "sphere", radius = 0.3 }, sprite = "sparkle", intensity = 1.6,
    sizeOverLife = { { 0, 0.6 }, { 0.2, 1 }, { 1, 0 } },
    alphaOverLife = { { 0, 1 }, { 0.7, 1 }, { 1, 0 } },
  }, fields)
end

-- A wide rising bloom of soft light and stars: a stage cleared.
function fx.clearBurst(fields)
  return with({
    type = "ParticleSystem", loop = false, duration = 0.6, rate = 0,
    bursts = { { time = 0, count = 70 }, { time = 0.25, count = 40 } },
    lifetime = { 1.0, 1.8 }, speed = { 3, 9 }, size = { 0.5, 1.6 }, spin = { -60, 60 },
    startColors = fx.gold, gravity = { 0, -2.5, 0 }, drag = 1.6,
    shape = { kind = "cone", angle = 55, radius = 1 }, sprite = "star", intensity = 1.8,
    sizeOverLife = { { 0, 0.3 }, { 0.15, 1 }, { 1, 0.2 } },
    alphaOverLife = { { 0, 1 }, { 0.6, 1 }, { 1, 0 } },
  }, fields)
end

-- Slow twinkles over an area, for as long as the object shows: a hidden thing that glints.
function fx.sparkles(fields)
  return with({
    type = "ParticleSystem", rate = 4, lifetime = { 0.8, 1.6 }, speed = { 0.05, 0.3 },
    size = { 0.4, 0.9 }, spin = { -40, 40 }, startColors = fx.warm,
    shape = { kind = "box", size = { 2, 1, 0.2 }, randomDirection = 1 },
    sprite = "star", intensity = 1.8, maxParticles = 40,
    sizeOverLife = { { 0, 0 }, { 0.3, 1 }, { 1, 0 } },
  }, fields)
end

-- Interface: a burst of stars thrown out and falling (the clear popup).
function fx.uiBurst(fields)
  return with({
    type = "UIParticles", loop = false, duration = 0.3, rate = 0,
    bursts = { { time = 0, count = 60 } },
    lifetime = { 0.7, 1.3 }, speed = { 400, 1100 }, size = { 50, 130 }, spin = { -120, 120 },
    startColors = fx.gold, gravity = { 0, -1400, 0 }, drag = 2, sprite = "star",
    sizeOverLife = { { 0, 1 }, { 1, 0.3 } }, alphaOverLife = { { 0, 1 }, { 0.7, 1 }, { 1, 0 } },
  }, fields)
end

-- Interface: a few twinkles around a control, on and on (a button that wants pressing).
function fx.uiSparkle(fields)
  return with({
    type = "UIParticles", rate = 3, lifetime = { 0.6, 1.0 }, speed = { 0, 20 },
    size = { 70, 120 }, spin = { -60, 60 }, startColors = { "#ffffff", "#fff1c8" }, sprite = "star",
    shape = { kind = "box", size = { 200, 80, 0 } }, maxParticles = 8,
    sizeOverLife = { { 0, 0 }, { 0.35, 1 }, { 1, 0 } },
  }, fields)
end

return fx
