-- The clear title: the banner unrolls from the left as the words drop in large and settle.
return {
  name = "clear_title",
  length = 1.1,
  wrap = "once",
  curves = {
    { path = "", property = "alpha", keys = { { 0, 0 }, { 0.15, 1 } } },
    { path = "Banner", property = "fill", keys = { { 0, 0 }, { 0.4, 1 } } },
    { path = "Text", property = "scale.x", keys = { { 0, 1.7 }, { 0.32, 0.95 }, { 0.45, 1 } } },
    { path = "Text", property = "scale.y", keys = { { 0, 1.7 }, { 0.32, 0.95 }, { 0.45, 1 } } },
  },
}
