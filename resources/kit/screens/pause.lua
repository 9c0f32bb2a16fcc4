-- The pause menu over a room: a dimmed screen and a navy window with its title and four buttons
-- (resume, shop, settings, home). make(at) returns its node; `at` is the path of its parent.
local ui = require "kit.ui"
local c = ui.colors

local border = { 40, 40, 40, 40 }
local art = "Image/UI/HUD/"

local function button(here, t)
  local brass = t.sprite == "brass"
  return ui.button({
    name = t.name, at = { 0, t.y }, size = { 620, 150 },
    sprite = brass and "Image/UI/button_brass" or "Image/UI/button_navy",
    border = border, borderScale = 1,
    onClick = ui.call(here, "UI_PauseMenu", t.method),
    children = {
      ui.label({ name = "Text", anchor = "fill", size = { -60, 0 }, key = t.key, fontSize = 58,
                 bold = true, color = brass and c.ink or c.cream, autoSize = true, minSize = 34,
                 maxSize = 58 }),
    },
  })
end

return function(at)
  local here = at .. "/Pause"
  return ui.node({
    name = "Pause", anchor = "fill",
    components = { { type = "UI_PauseMenu", root_menu = ui.ref(here .. "/Root") } },
    children = {
      ui.node({
        name = "Root", anchor = "fill", active = false,
        children = {
          ui.image({ name = "Dim", anchor = "fill", color = { 0, 0, 0, 0.62 }, raycast = true }),
          ui.image({
            name = "Window", size = { 820, 1100 }, sprite = "Image/UI/panel", border = border,
            raycast = true,
            children = {
              ui.label({ name = "Title", anchor = "top", at = { 0, -92 }, size = { 700, 116 },
                         key = "pause_title", font = "serif", fontSize = 84, bold = true,
                         tracking = 0.08, color = c.brassText, autoSize = true, minSize = 48,
                         maxSize = 84 }),
              ui.image({ name = "Ornament", anchor = "top", at = { 0, -204 }, size = { 420, 64 },
                         sprite = art .. "ornament", preserveAspect = true }),
              button(here, { name = "Resume", y = 140, key = "pause_resume",
                             method = "Click_Resum", sprite = "brass" }),
              button(here, { name = "Shop", y = -40, key = "pause_shop", method = "Click_Shop" }),
              button(here, { name = "Setting", y = -220, key = "pause_setting",
                             method = "Click_Setting" }),
              button(here, { name = "Home", y = -400, key = "pause_home",
                             method = "Click_Home" }),
            },
          }),
        },
      }),
    },
  })
end
