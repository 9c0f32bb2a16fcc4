-- The cuckoo clock's pendulum once hung: its rod swings nine degrees each way, a beat a second.
return {
  name = "aviary_pendulum",
  length = 2,
  wrap = "loop",
  curves = {
    { path = "Rod", property = "rotation.z", keys = { { 0, -9 }, { 1, 9 }, { 2, -9 } } },
  },
}
