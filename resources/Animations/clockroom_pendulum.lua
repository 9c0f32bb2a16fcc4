-- The regulator's pendulum once wound: its rod swings four degrees each way, a beat a second.
return {
  name = "clockroom_pendulum",
  length = 2,
  wrap = "loop",
  curves = {
    { path = "Rod", property = "rotation.z", keys = { { 0, -4 }, { 1, 4 }, { 2, -4 } } },
  },
}
