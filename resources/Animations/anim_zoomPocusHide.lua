-- The zoom focus ring shrinks away once the camera has moved.
return {
  name = "anim_zoomPocusHide",
  length = 0.25,
  wrap = "once",
  curves = {
    { path = "", property = "scale.x", keys = { { 0, 1 }, { 0.25, 0.6 } } },
    { path = "", property = "scale.y", keys = { { 0, 1 }, { 0.25, 0.6 } } },
    { path = "", property = "color.a", keys = { { 0, 1 }, { 0.25, 0 } } },
  },
}
