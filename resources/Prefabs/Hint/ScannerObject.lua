-- The search hint's scanner: a brass frame of light just inside the walls, with a soft halo
-- round its bars and a faint sheet of light inside it, that sweeps up through the room and
-- vanishes. (Wider than the walls, its bars would run out past the room to the screen's edges
-- as thin lines.)
local S = require "kit.shape"

local half = 11.7
local edge = S.light("#FFC85A")
local halo = S.light("#4A3614")
local sheet = S.light("#35280D")

local function bars(bar)
  return {
    S.box({ 2 * half, bar, bar }, { 0, 0, -half }, 0),
    S.box({ 2 * half, bar, bar }, { 0, 0, half }, 0),
    S.box({ bar, bar, 2 * half }, { -half, 0, 0 }, 0),
    S.box({ bar, bar, 2 * half }, { half, 0, 0 }, 0),
  }
end

return {
  name = "ScannerObject",
  components = { { type = "ScannerManager", size = 2 * half, speed = 2.2,
                   delay_destory_time = 2.4 } },
  children = {
    S.part("Frame", S.with(edge, { bake = false }), bars(0.2)),
    S.part("Halo", S.with(halo, { bake = false }), bars(0.7)),
    S.part("Sheet", S.with(sheet, { bake = false }),
           { S.box({ 2 * half, 0.02, 2 * half }, { 0, 0, 0 }) }),
  },
}
