-- A pickup: a sparkle rises from the spot.
return {
  name = "cursor_getItem",
  length = 0.6,
  wrap = "once",
  curves = {
    { path = "Spark", property = "color.a", keys = { { 0, 1 }, { 0.45, 1 }, { 0.6, 0 } } },
    { path = "Spark", property = "position.y", keys = { { 0, 0 }, { 0.6, 120 } } },
    { path = "Spark", property = "rotation.z", keys = { { 0, 0 }, { 0.6, 120 } } },
    { path = "Spark", property = "scale.x", keys = { { 0, 0.3 }, { 0.2, 1.3 }, { 0.6, 0.8 } } },
    { path = "Spark", property = "scale.y", keys = { { 0, 0.3 }, { 0.2, 1.3 }, { 0.6, 0.8 } } },
  },
}
