-- The great orrery of the hall of planets: its inner planets go round once a minute.
return {
  name = "planets_orrery",
  length = 60,
  wrap = "loop",
  curves = {
    { path = "Spin", property = "rotation.y", tangents = "linear",
      keys = { { 0, 0 }, { 60, 360 } } },
  },
}
