-- A cloakroom token, as the item close-up shows it: a brass disc drilled with three holes.
local cloak = require "kit.props.cloakroom"

return {
  name = "token_three",
  children = {
    cloak.token { holes = 3, radius = 0.9, rotation = { -15, 25, 0 } },
  },
}
