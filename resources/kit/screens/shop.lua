-- The shop screen: free gold for a watched video, up to eight times a day. shop { at, name }
-- makes one node with the screen's controller; the screen ("Root") hangs under it, hidden until
-- opened. Sizes are design pixels of the 1080 x 1920 screen.
local ui = require "kit.ui"
local window = require "kit.screens.window"
local c = ui.colors

local art = "Image/UI/Rewards/"

return function(t)
  local here = t.at .. "/" .. t.name
  local win = here .. "/Root/Window"
  local offer = win .. "/Offer"
  local call = function(method) return ui.call(here, "UI_Menu_Shop", method) end

  local children = {
    -- The offer: a card with the pile of coins, the amount, what it asks and the button.
    ui.image({
      name = "Offer", anchor = "top", pivot = { 0.5, 1 }, at = { 0, -240 }, size = { 820, 900 },
      sprite = "Image/UI/button_navy", border = window.sliced, borderScale = 1,
      children = {
        window.text({ name = "Heading", anchor = "top", pivot = { 0.5, 1 }, at = { 0, -40 },
                      size = { 720, 80 }, key = "shop_freeGold", fontSize = 58, bold = true,
                      color = c.brassText }),
        ui.image({ name = "Glow", anchor = "top", pivot = { 0.5, 1 }, at = { 0, -120 },
                   size = { 560, 400 }, sprite = "Image/UI/HUD/lamp_glow",
                   color = { 1, 0.86, 0.6, 0.55 } }),
        ui.image({ name = "Coins", anchor = "top", pivot = { 0.5, 1 }, at = { 0, -150 },
                   size = { 420, 300 }, sprite = art .. "coin_pile" }),
        window.text({ name = "Amount", anchor = "top", pivot = { 0.5, 1 }, at = { 0, -445 },
                      size = { 600, 110 }, text = "", fontSize = 96, bold = true,
                      color = c.cream, shadowColor = c.navyDeep, shadowOffset = { 0, -4 } }),
        window.text({ name = "Note", anchor = "top", pivot = { 0.5, 1 }, at = { 0, -560 },
                      size = { 720, 110 }, key = "shop_freeNote", fontSize = 42, wrap = true,
                      color = "#D6CBB5", lineSpacing = 1.1 }),
        window.button({
          name = "Watch", anchor = "bottom", pivot = { 0.5, 0 }, at = { 0, 48 },
          size = { 720, 150 }, key = "clear_rewardAd", brass = true, icon = "icon_play",
          onClick = call("Click_Gold_Free"),
          children = {
            ui.image({ name = "Dot", anchor = "topRight", at = { -10, -10 }, size = { 56, 56 },
                       sprite = "Image/UI/Menu/dot_red" }),
          },
        }),
      },
    }),
    window.text({ name = "Left", anchor = "top", pivot = { 0.5, 1 }, at = { 0, -1170 },
                  size = { 760, 80 }, text = "", fontSize = 50, bold = true,
                  color = c.brassText }),
    window.text({ name = "Daily", anchor = "bottom", pivot = { 0.5, 0 }, at = { 0, 60 },
                  size = { 780, 110 }, key = "shop_limitNote", fontSize = 38, wrap = true,
                  color = "#A9B5C3", lineSpacing = 1.1 }),
  }

  return ui.node({
    name = t.name, anchor = "fill",
    components = {
      {
        type = "UI_Menu_Shop",
        obj_root = ui.ref(here .. "/Root"),
        obj_noti_freeGold = ui.ref(offer .. "/Watch/Dot"),
        tmp_free = ui.ref(win .. "/Left", "Label"),
        tmp_amount = ui.ref(offer .. "/Amount", "Label"),
      },
    },
    children = { window.screen({ title = "menu_shop", onClose = call("Click_Close"),
                                 size = { 940, 1420 }, at = { 0, -30 }, children = children }) },
  })
end
