-- The gallery key, as the item close-up shows it: long, with a cog-toothed bow and a green tag.
local cloak = require "kit.props.cloakroom"

return {
  name = "gallery_key",
  children = {
    cloak.galleryKey { rotation = { -10, 25, 0 }, scale = { 1.3, 1.3, 1.3 } },
  },
}
