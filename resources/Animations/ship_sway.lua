-- A hanging thing aboard: it sways with the swell, a few degrees each way, slowly, and a little
-- fore and aft out of step with it.
return {
  name = "ship_sway",
  length = 8,
  wrap = "loop",
  curves = {
    { path = "Pivot", property = "rotation.z", keys = { { 0, -5 }, { 4, 5 }, { 8, -5 } } },
    { path = "Pivot", property = "rotation.x", keys = { { 0, 0 }, { 2, 2 }, { 6, -2 }, { 8, 0 } } },
  },
}
