-- The zoom focus ring closes in on its spot.
return {
  name = "anim_zoomPocusApear",
  length = 0.35,
  wrap = "once",
  curves = {
    { path = "", property = "scale.x", keys = { { 0, 1.8 }, { 0.35, 1 } } },
    { path = "", property = "scale.y", keys = { { 0, 1.8 }, { 0.35, 1 } } },
    { path = "", property = "color.a", keys = { { 0, 0 }, { 0.2, 1 } } },
  },
}
