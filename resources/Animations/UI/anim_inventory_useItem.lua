-- A used item swells a little and shrinks away.
return {
  name = "anim_inventory_useItem",
  length = 0.45,
  wrap = "once",
  curves = {
    { path = "Item", property = "scale.x", keys = { { 0, 1 }, { 0.12, 1.25 }, { 0.45, 0 } } },
    { path = "Item", property = "scale.y", keys = { { 0, 1 }, { 0.12, 1.25 }, { 0.45, 0 } } },
    { path = "Item", property = "color.a", keys = { { 0, 1 }, { 0.3, 1 }, { 0.45, 0 } } },
  },
}
