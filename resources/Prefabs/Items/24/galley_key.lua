-- The galley's door key from the roasting tin, as the item close-up shows it: a long iron key
-- with a brass bow, held on a slant.
local galley = require "kit.props.galley"

return {
  name = "galley_key",
  children = {
    galley.key { size = 2.2, position = { 0, 0, 0 }, rotation = { 0, 20, 30 } },
  },
}
