-- The pickup effect: made where an item was taken, destroyed by the step that made it.
local fx = require "kit.fx"

return { name = "particle_getItem", components = { fx.pickupBurst() } }
