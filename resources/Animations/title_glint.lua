-- Light catching the clock's rim: a sparkle swells, turns an eighth and fades, every six seconds,
-- the first just as the title's opening ends.
local swell = { { 0, 0 }, { 2.3, 0, 0, 0 }, { 2.6, 1, 0, 0 }, { 3.2, 0, 0, 0 } }

return {
  name = "title_glint",
  length = 6,
  wrap = "loop",
  curves = {
    { path = "", property = "scale.x", keys = swell },
    { path = "", property = "scale.y", keys = swell },
    { path = "", property = "rotation.z", keys = { { 2.3, 0 }, { 3.2, 45 } } },
  },
}
