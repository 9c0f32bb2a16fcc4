-- An item drops into its slot: the slot lights up and the picture pops in from below.
return {
  name = "anim_inventory_getItem",
  length = 0.45,
  wrap = "once",
  curves = {
    { path = "", property = "alpha", keys = { { 0, 0.2 }, { 0.2, 1 } } },
    { path = "Item", property = "position.y", keys = { { 0, -70 }, { 0.3, 6 }, { 0.45, 0 } } },
    { path = "Item", property = "scale.x", keys = { { 0, 0.4 }, { 0.25, 1.15 }, { 0.45, 1 } } },
    { path = "Item", property = "scale.y", keys = { { 0, 0.4 }, { 0.25, 1.15 }, { 0.45, 1 } } },
  },
}
