-- The stoker's shovel, as the item close-up shows it: standing on its blade's heel, turned to
-- the light.
local engine = require "kit.props.engineroom"

return {
  name = "shovel",
  children = {
    engine.shovel { rotation = { 20, 30, 70 }, position = { 0.1, 0, 0 },
                    scale = { 1.2, 1.2, 1.2 } },
  },
}
