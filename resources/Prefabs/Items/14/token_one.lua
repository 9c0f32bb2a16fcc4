-- A cloakroom token, as the item close-up shows it: a brass disc drilled with one hole.
local cloak = require "kit.props.cloakroom"

return {
  name = "token_one",
  children = {
    cloak.token { holes = 1, radius = 0.9, rotation = { -15, 25, 0 } },
  },
}
