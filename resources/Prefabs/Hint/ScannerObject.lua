-- The search hint's scanner: a line of light that sweeps up the two walls the player sees, with
-- a soft glow above and below it on the stone or paper, and vanishes. The room turns under a
-- still camera, so the walls in view always stand at x = +12 and z = -12 of the world. Only
-- those two edges are drawn: the open sides of the room would carry bars floating in the air,
-- and a sheet of light across the room reads as a slab, not a scan.
local S = require "kit.shape"

local half = 11.7
local edge = S.light("#FFC85A")

-- Strips along the two walls, `tall` high and nearly flat against them.
local function strips(tall, depth, inset)
  local x, z = half - inset, -half + inset
  return {
    S.box({ depth, tall, 2 * half }, { x, 0, 0 }, 0),
    S.box({ 2 * half, tall, depth }, { 0, 0, z }, 0),
  }
end

-- The glow: strips ever taller and fainter round the line, so it fades out above and below.
local glow = {}
for k, f in ipairs({ 0.5, 0.32, 0.18, 0.09 }) do
  glow[#glow + 1] = S.part("Glow" .. k, S.with(S.light({ 0.9 * f, 0.62 * f, 0.22 * f }),
                                                 { bake = false }),
                           strips(0.5 + 0.9 * k, 0.02, 0.05 + 0.01 * k))
end

return {
  name = "ScannerObject",
  components = { { type = "ScannerManager", size = 2 * half, speed = 2.2,
                   delay_destory_time = 2.4 } },
  children = S.append({ S.part("Line", S.with(edge, { bake = false }), strips(0.12, 0.06, 0)) },
                      glow),
}
