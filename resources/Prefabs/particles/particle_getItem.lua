-- The burst where a picked-up item was: a short warm glow. The pickup step places it and ends it.
return {
  name = "particle_getItem",
  components = {
    { type = "Light", kind = 1, color = { 1, 0.8, 0.45 }, intensity = 20, range = 6 },
  },
}
