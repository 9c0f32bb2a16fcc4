-- The message popup: a dimmed screen and a navy window with its text and an OK button or YES and
-- NO buttons. make(at) returns its node; `at` is the path of its parent. The main scene and the
-- title (for the back key's quit question) each carry one.
local ui = require "kit.ui"
local c = ui.colors

local panelBorder = { 40, 40, 40, 40 }

return function(at)
  local here = at .. "/Popup"

  local function popupButton(name, key, text, method, x, sprite)
    return ui.button({
      name = name, anchor = "bottom", at = { x, 70 }, size = { 300, 120 },
      sprite = sprite, border = panelBorder, borderScale = 1,
      onClick = ui.call(here, "UI_PopupWindow", method),
      children = {
        ui.label({ name = "Text", anchor = "fill", text = text, key = key, fontSize = 50,
                   bold = true, color = sprite == "Image/UI/button_brass" and c.ink or c.cream }),
      },
    })
  end

  return ui.node({
    name = "Popup", anchor = "fill",
    components = {
      {
        type = "UI_PopupWindow",
        obj_root = ui.ref(here .. "/Dim"),
        obj_popup = ui.ref(here .. "/Window"),
        button_ok = ui.ref(here .. "/Window/OK"),
        button_yes = ui.ref(here .. "/Window/YES"),
        button_no = ui.ref(here .. "/Window/NO"),
        tmp_contents = ui.ref(here .. "/Window/Contents", "Label"),
      },
    },
    children = {
      ui.image({ name = "Dim", anchor = "fill", color = { 0, 0, 0, 0.62 }, raycast = true }),
      ui.image({
        name = "Window", size = { 900, 680 }, sprite = "Image/UI/panel", border = panelBorder,
        raycast = true,
        children = {
          -- Four lines of the longest question fit at the full size; longer texts shrink.
          ui.label({ name = "Contents", at = { 0, 80 }, size = { 800, 380 }, fontSize = 46,
                     color = c.cream, lineSpacing = 1.15, autoSize = true, minSize = 34,
                     maxSize = 46 }),
          popupButton("OK", "popup_ok", "OK", "Click_OK", 0, "Image/UI/button_brass"),
          popupButton("YES", "popup_yes", "YES", "Click_YES", 170, "Image/UI/button_brass"),
          popupButton("NO", "popup_no", "NO", "Click_NO", -170, "Image/UI/button_navy"),
        },
      }),
    },
  })
end
