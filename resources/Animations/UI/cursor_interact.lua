-- Something answers the tap: a ring and a sparkle.
return {
  name = "cursor_interact",
  length = 0.5,
  wrap = "once",
  curves = {
    { path = "Ring", property = "color.a", keys = { { 0, 1 }, { 0.5, 0 } } },
    { path = "Ring", property = "scale.x", keys = { { 0, 0.4 }, { 0.5, 1.4 } } },
    { path = "Ring", property = "scale.y", keys = { { 0, 0.4 }, { 0.5, 1.4 } } },
    { path = "Spark", property = "color.a", keys = { { 0, 1 }, { 0.35, 1 }, { 0.5, 0 } } },
    { path = "Spark", property = "rotation.z", keys = { { 0, 0 }, { 0.5, 90 } } },
    { path = "Spark", property = "scale.x", keys = { { 0, 0.2 }, { 0.2, 1.2 }, { 0.5, 0.6 } } },
    { path = "Spark", property = "scale.y", keys = { { 0, 0.2 }, { 0.2, 1.2 }, { 0.5, 0.6 } } },
  },
}
