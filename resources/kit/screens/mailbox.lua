-- The mailbox screen: the administrator's posts as letters in a scrolled list, each with its gold
-- and a receive button, or a quiet line when there are none. mailbox { at = parent path,
-- name = ..., button = path of the main menu's mailbox button } makes one node with the screen's
-- controller on it and the window, hidden, under it.
local ui = require "kit.ui"
local window = require "kit.screens.window"
local c = ui.colors

local art = "Image/UI/Online/"
local rowHeight = 290
-- A row holds two reward lines; each line more makes it this much taller.
local rewardLinesInRow, rewardLineHeight = 2, 54

-- One letter of the list, hidden: the list copies it for each post. The title takes one line, or
-- two when long; the amounts stand one a line under it, beside a coin.
local function row(here)
  local path = here .. "/Row"
  return ui.node({
    name = "Row", active = false, anchor = "topStretch", pivot = { 0.5, 1 },
    size = { 0, rowHeight - 24 },
    components = {
      { type = "InGameUI_PostItem", postTitleText = ui.ref(path .. "/Title", "Label"),
        postRewardText = ui.ref(path .. "/Reward/Amount", "Label"),
        postReceiveButton = ui.ref(path .. "/Receive", "Button") },
    },
    children = {
      ui.image({ name = "Card", anchor = "fill", sprite = "Image/UI/button_navy",
                 border = window.sliced, borderScale = 1 }),
      ui.image({ name = "Letter", anchor = "left", pivot = { 0, 0.5 }, at = { 24, 0 },
                 size = { 150, 150 }, sprite = art .. "letter_sealed", preserveAspect = true }),
      window.text({ name = "Title", anchor = "topLeft", pivot = { 0, 1 }, at = { 196, -22 },
                    size = { 384, 104 }, fontSize = 42, minSize = 28, bold = true, align = 0,
                    verticalAlign = 1, wrap = true, lineSpacing = 0.9 }),
      -- From under the title to the row's foot, however tall the row grows.
      ui.node({
        name = "Reward", anchor = "fill", pivot = { 0, 1 }, at = { 196, -124 },
        size = { -456, -138 },
        children = {
          ui.image({ name = "Coin", anchor = "topLeft", pivot = { 0, 1 }, at = { 0, -2 },
                     size = { 48, 48 }, sprite = "Image/UI/HUD/coin" }),
          window.text({ name = "Amount", anchor = "fill", at = { 32, 0 }, size = { -64, 0 },
                        fontSize = 40, minSize = 28, bold = true, align = 0,
                        verticalAlign = 0, lineSpacing = 0.9, color = c.brassText }),
        },
      }),
      ui.button({
        name = "Receive", anchor = "right", pivot = { 1, 0.5 }, at = { -24, 0 },
        size = { 220, 116 }, sprite = "Image/UI/button_brass", border = window.sliced,
        borderScale = 1,
        children = { window.text({ key = "mail_receive", size = { -30, 0 }, fontSize = 44,
                                   bold = true, color = c.ink }) },
      }),
    },
  })
end

return function(t)
  local here = t.at .. "/" .. t.name
  local win = here .. "/Root/Window"
  local list = win .. "/List"
  local call = function(method) return ui.call(here, "UI_Menu_Mailbox", method) end
  local children = window.join(window.title("mail_title"), {
    window.close(call("Click_Close")),
    ui.node({
      name = "Empty", anchor = "center", at = { 0, 60 }, size = { 760, 520 },
      children = {
        ui.image({ name = "Letter", anchor = "top", pivot = { 0.5, 1 }, size = { 300, 300 },
                   sprite = art .. "letter_open", preserveAspect = true, color = "#B8C2CE" }),
        window.text({ name = "Text", anchor = "bottom", pivot = { 0.5, 0 }, size = { 760, 170 },
                      key = "mail_empty", fontSize = 46, color = "#C9D2DC", wrap = true }),
      },
    }),
    window.list({ at = win, name = "List", pos = { 0, -230 }, size = { 840, 1100 },
                  rows = { row(list .. "/Content") } }),
  })
  local root = window.root({ 940, 1380 }, children)
  -- The list's controller sits on the list itself.
  local listNode = children[#children]
  listNode.components[#listNode.components + 1] = {
    type = "InGameUI_Post", _postItemParentGroup = ui.ref(list .. "/Content", "RectTransform"),
    _postItemPrefab = ui.ref(list .. "/Content/Row"), _noPostAlertText = ui.ref(win .. "/Empty"),
    rowHeight = rowHeight, rewardLinesInRow = rewardLinesInRow,
    rewardLineHeight = rewardLineHeight,
  }
  return ui.node({
    name = t.name, anchor = "fill",
    components = {
      { type = "UI_Menu_Mailbox", obj_root = ui.ref(here .. "/Root"),
        _postUIButton = ui.ref(t.button) },
    },
    children = { root },
  })
end
