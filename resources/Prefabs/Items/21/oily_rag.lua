-- The oily rag from the workbench, as the item close-up shows it: crumpled, its stains up.
local engine = require "kit.props.engineroom"

return {
  name = "oily_rag",
  children = {
    engine.rag { rotation = { -30, 20, 0 }, position = { 0, -0.2, 0 }, scale = { 2.2, 2.2, 2.2 } },
  },
}
