-- The backdrop's gears, on Canvas/Gears: each large gear turns once in two minutes and drives its
-- small neighbour (half the teeth) twice as fast the other way. The small gears start a few
-- degrees on, so that teeth meet gaps.
local function turn(path, from, by)
  return { path = path, property = "rotation.z", tangents = "linear",
           keys = { { 0, from }, { 120, from + by } } }
end

return {
  name = "title_gears",
  length = 120,
  wrap = "loop",
  curves = {
    turn("NorthEast", 0, 360),
    turn("NorthEastSmall", 5.8, -720),
    turn("SouthWest", -0.4, 360),
    turn("SouthWestSmall", -9.7, -720),
  },
}
