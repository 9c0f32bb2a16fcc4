-- A zoom: the magnifier pops up and fades.
return {
  name = "cursor_zoom",
  length = 0.55,
  wrap = "once",
  curves = {
    { path = "Glass", property = "color.a",
      keys = { { 0, 0 }, { 0.1, 1 }, { 0.4, 1 }, { 0.55, 0 } } },
    { path = "Glass", property = "scale.x", keys = { { 0, 0.5 }, { 0.15, 1.15 }, { 0.3, 1 } } },
    { path = "Glass", property = "scale.y", keys = { { 0, 0.5 }, { 0.15, 1.15 }, { 0.3, 1 } } },
    { path = "Ring", property = "color.a", keys = { { 0, 0.8 }, { 0.55, 0 } } },
    { path = "Ring", property = "scale.x", keys = { { 0, 0.6 }, { 0.55, 1.6 } } },
    { path = "Ring", property = "scale.y", keys = { { 0, 0.6 }, { 0.55, 1.6 } } },
  },
}
