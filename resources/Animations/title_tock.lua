-- Tock at rest, on Canvas/Title/Tock: a blink soon after landing, a tilt of the head as if
-- listening to the clock, another blink; every six seconds.
local function blink(at)
  return { { at, 0, 0, 0 }, { at + 0.06, 1, 0, 0 }, { at + 0.14, 1, 0, 0 }, { at + 0.22, 0, 0, 0 } }
end

local lids = {}
for _, key in ipairs(blink(2.6)) do
  lids[#lids + 1] = key
end
for _, key in ipairs(blink(5.3)) do
  lids[#lids + 1] = key
end

return {
  name = "title_tock",
  length = 6,
  wrap = "loop",
  curves = {
    { path = "Lids", property = "scale.y", keys = lids },
    { path = "", property = "rotation.z",
      keys = { { 3.4, 0, 0, 0 }, { 3.7, 8, 0, 0 }, { 4.5, 8, 0, 0 }, { 4.8, 0, 0, 0 } } },
  },
}
