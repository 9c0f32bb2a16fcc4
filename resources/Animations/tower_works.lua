-- The great clock's train (kit/props/tower.lua's works): the great wheel of 36 teeth goes round
-- once in four minutes and drives the pinion of 12 three times as fast the other way; the wheel
-- of 30 on that pinion's arbor drives the pinion of 10, three times faster again. The pinions
-- start a little on, so that teeth meet gaps.
local function turn(path, from, by)
  return { path = path, property = "rotation.z", tangents = "linear",
           keys = { { 0, from }, { 240, from + by } } }
end

return {
  name = "tower_works",
  length = 240,
  wrap = "loop",
  curves = {
    turn("Turn1", 0, 360),
    turn("Turn2", 15, -1080),
    turn("Turn3", 18, 3240),
  },
}
