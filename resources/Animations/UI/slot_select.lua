-- The selection ring settles onto its slot.
return {
  name = "slot_select",
  length = 0.22,
  wrap = "once",
  curves = {
    { path = "", property = "scale.x", keys = { { 0, 1.18 }, { 0.14, 0.97 }, { 0.22, 1 } } },
    { path = "", property = "scale.y", keys = { { 0, 1.18 }, { 0.14, 0.97 }, { 0.22, 1 } } },
    { path = "", property = "color.a", keys = { { 0, 0.3 }, { 0.1, 1 } } },
  },
}
