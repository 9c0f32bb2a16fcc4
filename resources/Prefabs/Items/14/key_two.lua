-- A key of the cloakroom's key box, as the item close-up shows it: its bow drilled with two
-- holes, the count of its bay, its locker and its token.
local cloak = require "kit.props.cloakroom"

return {
  name = "key_two",
  children = {
    cloak.key { holes = 2, length = 2.2, rotation = { -10, 25, 0 } },
  },
}
