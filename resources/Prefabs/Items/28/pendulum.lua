-- The cuckoo clock's pendulum, as the item close-up shows it: a carved rod and its brass leaf,
-- tilted to the light.
local aviary = require "kit.props.aviary"

return {
  name = "pendulum",
  children = {
    aviary.pendulumModel { name = "Model", position = { 0, 1.7, 0 }, rotation = { -20, 25, 8 } },
  },
}
