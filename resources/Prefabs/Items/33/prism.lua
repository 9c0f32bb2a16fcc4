-- The spare prism from its velvet case, turned to show its three faces and brass caps.
local prismroom = require "kit.props.prismroom"

return {
  name = "prism",
  children = {
    prismroom.prism { position = { 0, 1.2, 0 }, rotation = { 25, 30, 10 },
                      scale = { 1.5, 1.5, 1.5 } },
  },
}
