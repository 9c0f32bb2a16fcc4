-- A cloakroom token, as the item close-up shows it: a brass disc drilled with two holes.
local cloak = require "kit.props.cloakroom"

return {
  name = "token_two",
  children = {
    cloak.token { holes = 2, radius = 0.9, rotation = { -15, 25, 0 } },
  },
}
