-- The clock's brass gear turns slowly under the dial, once in four minutes.
return {
  name = "title_ring",
  length = 240,
  wrap = "loop",
  curves = {
    { path = "", property = "rotation.z", tangents = "linear", keys = { { 0, 0 }, { 240, -360 } } },
  },
}
