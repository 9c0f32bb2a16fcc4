-- The clock's carved cuckoo from the seed hopper, turned a little to show its profile.
local aviary = require "kit.props.aviary"

return {
  name = "cuckoo",
  children = {
    aviary.bird { name = "Model", kind = "cuckoo", size = 2.4, position = { 0, -1.2, 0 },
                  rotation = { 10, 140, 0 } },
  },
}
