-- The solvent rag, as the item close-up shows it: a crumpled cloth with a blue stain.
local rs = require "kit.props.restorer"

return {
  name = "solvent_rag",
  children = {
    rs.rag { scale = { 1.6, 1.6, 1.6 }, rotation = { -40, 20, 0 }, position = { 0, -0.3, 0 } },
  },
}
