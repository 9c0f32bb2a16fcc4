-- A tip fades in over the room and its window settles into place.
return {
  name = "tip_show",
  length = 0.28,
  wrap = "once",
  curves = {
    { path = "", property = "alpha", keys = { { 0, 0 }, { 0.16, 1 } } },
    { path = "Window", property = "scale.x", keys = { { 0, 0.9 }, { 0.18, 1.02 }, { 0.28, 1 } } },
    { path = "Window", property = "scale.y", keys = { { 0, 0.9 }, { 0.18, 1.02 }, { 0.28, 1 } } },
  },
}
