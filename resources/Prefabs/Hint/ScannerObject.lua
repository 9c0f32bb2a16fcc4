-- The search hint's scanner: a brass frame of light as wide as the room, with a faint sheet of
-- light inside it, that sweeps up through the room and vanishes.
local S = require "kit.shape"

local half, bar = 12.6, 0.16
local edge = S.light("#FFC85A")
local sheet = S.light("#35280D")

local function bars()
  return {
    S.box({ 2 * half, bar, bar }, { 0, 0, -half }),
    S.box({ 2 * half, bar, bar }, { 0, 0, half }),
    S.box({ bar, bar, 2 * half }, { -half, 0, 0 }),
    S.box({ bar, bar, 2 * half }, { half, 0, 0 }),
  }
end

return {
  name = "ScannerObject",
  components = { { type = "ScannerManager", size = 2 * half, speed = 2.2,
                   delay_destory_time = 2.4 } },
  children = {
    S.part("Frame", S.with(edge, { bake = false }), bars()),
    S.part("Sheet", S.with(sheet, { bake = false }),
           { S.box({ 2 * half, 0.02, 2 * half }, { 0, 0, 0 }) }),
  },
}
