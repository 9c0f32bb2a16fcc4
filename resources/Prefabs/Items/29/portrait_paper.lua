-- A keeper's portrait as it was found, wrapped in paper and tied crosswise, standing up in the
-- close-up.
local gallery = require "kit.props.gallery"

return {
  name = "portrait_paper",
  children = {
    gallery.parcel { wrap = "paper", rotation = { 0, 20, 0 }, position = { 0, -1.45, 0 } },
  },
}
