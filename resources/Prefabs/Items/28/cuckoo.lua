-- The clock's carved cuckoo from the seed hopper, turned a little to show its profile.
local aviary = require "kit.props.aviary"

return {
  name = "cuckoo",
  children = {
    aviary.bird { name = "Model", kind = "cuckoo", size = 1.9, position = { 0.25, -1.0, 0 },
                  rotation = { 10, 120, 0 } },
  },
}
