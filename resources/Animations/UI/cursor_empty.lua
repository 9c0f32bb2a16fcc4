-- An empty tap: a ring opens and fades.
return {
  name = "cursor_empty",
  length = 0.4,
  wrap = "once",
  curves = {
    { path = "Ring", property = "color.a", keys = { { 0, 0.9 }, { 0.4, 0 } } },
    { path = "Ring", property = "scale.x", keys = { { 0, 0.3 }, { 0.4, 1.1 } } },
    { path = "Ring", property = "scale.y", keys = { { 0, 0.3 }, { 0.4, 1.1 } } },
  },
}
