-- The boot scene: a quiet backdrop, the emblem, and a bar while the title loads behind it.
local ui = require "kit.ui"
local c = ui.colors

return { objects = {
  { name = "Texts", components = { { type = "JsonDataGame" } } },
  -- The online services' root: kept across scenes; a second one (the boot scene runs again after
  -- a language change) removes itself.
  {
    name = "Online", components = { { type = "StaticManager" } },
    children = {
      { name = "SignIn", components = { { type = "FireBaseManager" } } },
      { name = "Backend", components = { { type = "BackendManager" } } },
    },
  },
  ui.canvas({
    children = {
      ui.image({
        name = "Backdrop", size = { 1440, 2520 }, sprite = "Image/Title/title_background",
      }),
      ui.image({
        name = "Emblem", at = { 0, 180 }, size = { 520, 520 },
        sprite = "Image/Title/title_emblem", preserveAspect = true,
      }),
      ui.label({
        name = "Loading", key = "loading", at = { 0, -260 }, size = { 900, 90 },
        fontSize = 44, color = c.cream,
      }),
      ui.node({
        name = "Bar", at = { 0, -380 }, size = { 660, 48 },
        components = {
          { type = "Slider", value = 0, fillRect = ui.ref("Canvas/Bar/Fill", "RectTransform") },
          { type = "Loading_Start", slider_loading = ui.ref("Canvas/Bar", "Slider") },
        },
        children = {
          ui.image({ name = "Track", anchor = "fill", sprite = "Image/UI/bar_track",
                     border = { 20, 20, 20, 20 }, borderScale = 1.2 }),
          ui.image({ name = "Fill", anchor = "fill", sprite = "Image/UI/bar_fill",
                     border = { 20, 20, 20, 20 }, borderScale = 1.2 }),
        },
      }),
    },
  }),
} }
