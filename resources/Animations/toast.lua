-- The toast drops in from the top, stays two seconds and fades away.
return {
  name = "toast",
  length = 2.6,
  wrap = "once",
  curves = {
    { path = "", property = "alpha", keys = { { 0, 0 }, { 0.25, 1 }, { 2.2, 1 }, { 2.6, 0 } } },
    { path = "Panel", property = "position.y", keys = { { 0, 60 }, { 0.3, 0 } } },
  },
}
