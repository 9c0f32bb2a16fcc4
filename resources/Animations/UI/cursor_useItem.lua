-- An item is used where the finger lifted: its picture shrinks into the spot.
return {
  name = "cursor_useItem",
  length = 0.6,
  wrap = "once",
  curves = {
    { path = "Item", property = "color.a", keys = { { 0, 1 }, { 0.4, 1 }, { 0.6, 0 } } },
    { path = "Item", property = "scale.x", keys = { { 0, 1.3 }, { 0.6, 0.4 } } },
    { path = "Item", property = "scale.y", keys = { { 0, 1.3 }, { 0.6, 0.4 } } },
    { path = "Ring", property = "color.a", keys = { { 0, 0 }, { 0.3, 0.9 }, { 0.6, 0 } } },
    { path = "Ring", property = "scale.x", keys = { { 0.3, 0.4 }, { 0.6, 1.3 } } },
    { path = "Ring", property = "scale.y", keys = { { 0.3, 0.4 }, { 0.6, 1.3 } } },
  },
}
