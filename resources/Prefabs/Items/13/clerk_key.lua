-- The clerk's key, as the item close-up shows it: standing up on its green tag, turned to the
-- light.
local bank = require "kit.props.bank"

return {
  name = "clerk_key",
  children = {
    bank.clerkKey { size = 1.5, rotation = { -80, 20, 0 }, position = { 0.2, 0, 0 } },
  },
}
