-- A wheel of the great clock on its own, turning the other way: once round in two minutes.
return {
  name = "tower_turn_back",
  length = 120,
  wrap = "loop",
  curves = {
    { path = "Wheel", property = "rotation.z", tangents = "linear",
      keys = { { 0, 0 }, { 120, -360 } } },
  },
}
