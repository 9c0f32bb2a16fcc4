-- A narration line fades in, stays three seconds and fades away.
return {
  name = "narration",
  length = 3.7,
  wrap = "once",
  curves = {
    { path = "", property = "alpha", keys = { { 0, 0 }, { 0.3, 1 }, { 3.2, 1 }, { 3.7, 0 } } },
    { path = "Panel", property = "position.y", keys = { { 0, -30 }, { 0.3, 0 } } },
  },
}
