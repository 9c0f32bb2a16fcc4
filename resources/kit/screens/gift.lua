-- The daily gift: nine day cells of gold in a three-by-three grid, the claim and the video bonus.
-- gift { at, name, amounts = { nine amounts }, coins = path of the menu counter's coin burst }
-- makes one node with the manager; the panel ("Root") hangs under it, hidden until opened.
-- Sizes are design pixels of the 1080 x 1920 screen.
local ui = require "kit.ui"
local window = require "kit.screens.window"
local c = ui.colors

local art = "Image/UI/Rewards/"

local function cell(t)
  local here = t.at .. "/" .. t.name
  local last = t.day == 9
  return ui.node({
    name = t.name, anchor = "top", at = t.pos, size = { 284, 300 },
    components = {
      { type = "UI_DailyGift_Item" },
      {
        type = "DailyGiftCheck",
        img_check = ui.ref(here .. "/Check"),
        img_active = ui.ref(here .. "/Lit"),
        particleImage_gold = ui.ref(t.coins, "ParticleImage"),
        particleImage_active = ui.ref(here .. "/Glow"),
        gold = ui.ref(here .. "/Amount/Gold", "Label"),
      },
    },
    children = {
      ui.image({ name = "Base", anchor = "fill", sprite = "Image/UI/button_navy",
                 border = window.sliced, borderScale = 1 }),
      ui.image({ name = "Lit", anchor = "fill", active = false, sprite = art .. "cell_lit",
                 border = window.sliced, borderScale = 1 }),
      ui.image({ name = "Glow", anchor = "center", at = { 0, 10 }, size = { 300, 260 },
                 active = false, sprite = "Image/UI/HUD/lamp_glow",
                 color = { 1, 0.86, 0.6, 0.7 } }),
      window.text({ name = "Day", anchor = "top", pivot = { 0.5, 1 }, at = { 0, -14 },
                    size = { 250, 56 }, key = "gift_day_" .. t.day, fontSize = 38, bold = true,
                    color = c.brassText }),
      ui.image({ name = "Picture", anchor = "center", at = { 0, 4 }, size = { 150, 150 },
                 sprite = art .. (last and "gift_chest" or "gift_box") }),
      ui.node({
        name = "Amount", anchor = "bottom", pivot = { 0.5, 0 }, at = { 0, 16 },
        size = { 200, 60 },
        children = {
          ui.image({ name = "Coin", anchor = "left", pivot = { 0, 0.5 }, at = { 8, 0 },
                     size = { 54, 54 }, sprite = "Image/UI/HUD/coin" }),
          ui.label({ name = "Gold", anchor = "left", pivot = { 0, 0.5 }, at = { 70, 2 },
                     size = { 130, 60 }, text = tostring(t.amount), fontSize = 46, bold = true,
                     align = 0, color = c.cream }),
        },
      }),
      ui.image({ name = "Check", anchor = "center", at = { 52, 10 }, size = { 120, 120 },
                 active = false, sprite = "Image/UI/Menu/icon_check" }),
    },
  })
end

return function(t)
  local here = t.at .. "/" .. t.name
  local win = here .. "/Root/Window"
  local grid = win .. "/Days"
  local call = function(method) return ui.call(here, "DailyGiftManager", method) end

  local cells, refs = {}, {}
  for day = 1, 9 do
    local row = (day - 1) // 3
    local col = (day - 1) % 3
    local name = "Day" .. day
    cells[day] = cell({ at = grid, name = name, day = day, amount = t.amounts[day],
                        coins = t.coins, pos = { (col - 1) * 300, -row * 310 } })
    refs[day] = ui.ref(grid .. "/" .. name, "DailyGiftCheck")
  end

  local children = {
    window.text({ name = "Note", anchor = "top", pivot = { 0.5, 1 }, at = { 0, -206 },
                  size = { 820, 100 }, key = "gift_note", fontSize = 40, wrap = true,
                  color = "#D6CBB5", lineSpacing = 1.1 }),
    ui.node({ name = "Days", anchor = "top", pivot = { 0.5, 1 }, at = { 0, -356 },
              size = { 900, 920 }, children = cells }),
    -- Under the two buttons: what shows once both are taken.
    window.text({ name = "Tomorrow", anchor = "bottom", pivot = { 0.5, 0 }, at = { 0, 60 },
                  size = { 800, 150 }, key = "gift_tomorrow", fontSize = 50, bold = true,
                  color = c.brassText }),
    window.button({ name = "Claim", anchor = "bottom", pivot = { 0.5, 0 }, at = { 0, 60 },
                    size = { 800, 150 }, key = "gift_claim", brass = true, active = false,
                    onClick = call("Click_Recive") }),
    window.button({ name = "Bonus", anchor = "bottom", pivot = { 0.5, 0 }, at = { 0, 60 },
                    size = { 800, 150 }, key = "gift_bonus", brass = true, icon = "icon_play",
                    active = false, onClick = call("Click_Ad_Recive") }),
  }

  return ui.node({
    name = t.name, anchor = "fill",
    components = {
      { type = "UI_DailyGift_Ctrl" },
      {
        type = "DailyGiftManager",
        root = ui.ref(here .. "/Root"),
        receive_btn = ui.ref(win .. "/Claim"),
        ad_rceive_btn = ui.ref(win .. "/Bonus"),
        daily_list = refs,
      },
    },
    children = { window.screen({ title = "menu_gift", onClose = call("Click_Close"),
                                 size = { 1000, 1560 }, at = { 0, -60 }, children = children }) },
  })
end
