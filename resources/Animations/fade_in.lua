-- The black that the main scene opens under: it clears in half a second and hides itself.
return {
  name = "fade_in",
  length = 0.5,
  wrap = "once",
  curves = {
    { path = "", property = "color.a", keys = { { 0, 1 }, { 0.5, 0 } } },
    { path = "", property = "active", keys = { { 0, 1 }, { 0.5, 0 } } },
  },
}
