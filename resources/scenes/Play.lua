-- The main scene: the menus, the in-play interface and the room of the moment. Its interface
-- services come first: the popup, the toast, the screen fade and the input blocker, which lies
-- above everything else.
local ui = require "kit.ui"
local c = ui.colors

local panelBorder = { 40, 40, 40, 40 }

local function popupButton(name, key, text, method, x, sprite)
  return ui.button({
    name = name, anchor = "bottom", at = { x, 70 }, size = { 300, 120 },
    sprite = sprite, border = panelBorder, borderScale = 1,
    onClick = ui.call("Interface/Popup", "UI_PopupWindow", method),
    children = {
      ui.label({ name = "Text", anchor = "fill", text = text, key = key, fontSize = 50,
                 bold = true, color = sprite == "Image/UI/button_brass" and c.ink or c.cream }),
    },
  })
end

local popup = ui.node({
  name = "Popup", anchor = "fill",
  components = {
    {
      type = "UI_PopupWindow",
      obj_root = ui.ref("Interface/Popup/Dim"),
      obj_popup = ui.ref("Interface/Popup/Window"),
      button_ok = ui.ref("Interface/Popup/Window/OK"),
      button_yes = ui.ref("Interface/Popup/Window/YES"),
      button_no = ui.ref("Interface/Popup/Window/NO"),
      tmp_contents = ui.ref("Interface/Popup/Window/Contents", "Label"),
    },
  },
  children = {
    ui.image({ name = "Dim", anchor = "fill", color = { 0, 0, 0, 0.62 }, raycast = true }),
    ui.image({
      name = "Window", size = { 880, 600 }, sprite = "Image/UI/panel", border = panelBorder,
      raycast = true,
      children = {
        ui.label({ name = "Contents", at = { 0, 70 }, size = { 760, 340 }, fontSize = 52,
                   color = c.cream, lineSpacing = 1.15 }),
        popupButton("OK", nil, "OK", "Click_OK", 0, "Image/UI/button_brass"),
        popupButton("YES", nil, "YES", "Click_YES", 170, "Image/UI/button_brass"),
        popupButton("NO", nil, "NO", "Click_NO", -170, "Image/UI/button_navy"),
      },
    }),
  },
})

local toast = ui.node({
  name = "Toast", anchor = "top", at = { 0, -260 }, size = { 900, 130 },
  components = {
    { type = "CanvasGroup", alpha = 0, blocksRaycasts = false },
    { type = "Animation", clips = { "Animations/toast" }, playAutomatically = false },
    {
      type = "UI_PopupInfo",
      tmp_message = ui.ref("Interface/Toast/Panel/Message", "Label"),
      anim = ui.ref("Interface/Toast", "Animation"),
    },
  },
  children = {
    ui.image({
      name = "Panel", anchor = "fill", sprite = "Image/UI/panel", border = panelBorder,
      children = {
        ui.label({ name = "Message", anchor = "fill", size = { -60, 0 }, fontSize = 44,
                   color = c.cream, autoSize = true, minSize = 28, maxSize = 44 }),
      },
    }),
  },
})

return { objects = {
  { name = "Texts", components = { { type = "JsonDataGame" } } },
  { name = "Progress", components = { { type = "JsonSaveData" } } },
  ui.canvas({
    name = "Menu",
    children = {
      ui.image({
        name = "Backdrop", size = { 1440, 2520 }, sprite = "Image/Title/title_background",
      }),
      ui.image({ name = "Emblem", at = { 0, 220 }, size = { 620, 620 },
                 sprite = "Image/Title/title_emblem", preserveAspect = true }),
    },
  }),
  ui.canvas({
    name = "Interface", sortOrder = 10,
    components = {
      { type = "UI_FadeCtrl", img_fade = ui.ref("Interface/Fade", "ImageView") },
      { type = "UI_Block", obj_block = ui.ref("Interface/Block") },
    },
    children = {
      popup,
      toast,
      ui.image({ name = "Fade", anchor = "fill", color = c.black, active = false, raycast = true }),
      ui.image({
        name = "OpeningFade", anchor = "fill", color = c.black, raycast = true,
        components = { { type = "Animation", clips = { "Animations/fade_in" } } },
      }),
      ui.image({ name = "Block", anchor = "fill", color = { 0, 0, 0, 0 }, active = false,
                 raycast = true }),
    },
  }),
} }
