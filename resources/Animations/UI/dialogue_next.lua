-- The marker that asks for a tap drops into place when a line is complete.
return {
  name = "dialogue_next",
  length = 0.3,
  wrap = "once",
  curves = {
    { path = "", property = "color.a", keys = { { 0, 0 }, { 0.15, 1 } } },
    { path = "", property = "scale.x", keys = { { 0, 0.4 }, { 0.18, 1.2 }, { 0.3, 1 } } },
    { path = "", property = "scale.y", keys = { { 0, 0.4 }, { 0.18, 1.2 }, { 0.3, 1 } } },
  },
}
