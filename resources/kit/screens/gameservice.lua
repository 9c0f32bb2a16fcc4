-- The game service's two screens, opened from the settings: the leaderboard and the chapters'
-- achievements. gameservice { at = parent path } makes the nodes "Leaderboard" and
-- "Achievements", each with its controller and its hidden window.
local ui = require "kit.ui"
local window = require "kit.screens.window"
local c = ui.colors

local art = "Image/UI/Online/"
local menuArt = "Image/UI/Menu/"
local rowHeight = 150
local CHAPTERS = 5

-- One player's line, hidden: the board copies it for each entry.
local function scoreRow()
  return ui.node({
    name = "Row", active = false, anchor = "topStretch", pivot = { 0.5, 1 },
    size = { 0, rowHeight - 16 },
    children = {
      ui.image({ name = "Card", anchor = "fill", sprite = "Image/UI/button_navy",
                 border = window.sliced, borderScale = 1 }),
      ui.image({ name = "Mine", anchor = "fill", sprite = art .. "frame_mine",
                 border = window.sliced, borderScale = 1, active = false }),
      ui.image({ name = "Medal", anchor = "left", pivot = { 0, 0.5 }, at = { 22, 0 },
                 size = { 100, 100 }, sprite = art .. "rank_medal" }),
      window.text({ name = "Rank", anchor = "left", pivot = { 0.5, 0.5 }, at = { 72, 2 },
                    size = { 80, 60 }, fontSize = 40, bold = true, color = c.ink }),
      window.text({ name = "Name", anchor = "left", pivot = { 0, 0.5 }, at = { 150, 18 },
                    size = { 430, 64 }, fontSize = 44, bold = true, align = 0 }),
      window.text({ name = "Date", anchor = "left", pivot = { 0, 0.5 }, at = { 150, -34 },
                    size = { 430, 44 }, fontSize = 32, align = 0, color = "#A9B5C3" }),
      window.text({ name = "Score", anchor = "right", pivot = { 1, 0.5 }, at = { -36, 0 },
                    size = { 200, 80 }, fontSize = 56, bold = true, align = 2,
                    color = c.brassText }),
    },
  })
end

local function leaderboard(at)
  local here = at .. "/Leaderboard"
  local win = here .. "/Root/Window"
  local list = win .. "/List"
  local call = function(method) return ui.call(here, "UI_Menu_Leaderboard", method) end
  local children = window.join(window.title("setting_leaderboard"), {
    window.close(call("Click_Close")),
    ui.node({
      name = "Empty", anchor = "center", at = { 0, 60 }, size = { 760, 500 }, active = false,
      children = {
        ui.image({ name = "Trophy", anchor = "top", pivot = { 0.5, 1 }, size = { 280, 280 },
                   sprite = art .. "trophy", preserveAspect = true }),
        window.text({ name = "Text", anchor = "bottom", pivot = { 0.5, 0 }, size = { 760, 170 },
                      key = "board_empty", fontSize = 46, color = "#C9D2DC", wrap = true }),
      },
    }),
    window.list({ at = win, name = "List", pos = { 0, -230 }, size = { 840, 1360 },
                  rows = { scoreRow() } }),
  })
  return ui.node({
    name = "Leaderboard", anchor = "fill",
    components = {
      { type = "UI_Menu_Leaderboard", obj_root = ui.ref(here .. "/Root"),
        obj_rows = ui.ref(list .. "/Content", "RectTransform"),
        obj_rowTemplate = ui.ref(list .. "/Content/Row"), obj_empty = ui.ref(win .. "/Empty"),
        rowHeight = rowHeight },
    },
    children = { window.root({ 940, 1660 }, children) },
  })
end

-- A chapter's card: its picture, its name, what it asks, and whether (and when) it was done.
local function card(n)
  return ui.node({
    name = "Card" .. n, anchor = "top", pivot = { 0.5, 1 }, at = { 0, -232 - (n - 1) * 264 },
    size = { 840, 236 },
    children = {
      ui.image({ name = "Back", anchor = "fill", sprite = "Image/UI/button_navy",
                 border = window.sliced, borderScale = 1 }),
      ui.image({ name = "Icon", anchor = "left", pivot = { 0, 0.5 }, at = { 22, 0 },
                 size = { 192, 192 }, sprite = menuArt .. "chapter_" .. n,
                 preserveAspect = true }),
      window.text({ name = "Name", anchor = "topLeft", pivot = { 0, 1 }, at = { 240, -24 },
                    size = { 440, 70 }, key = "chapter_" .. n, fontSize = 48, bold = true,
                    align = 0, color = c.brassText }),
      window.text({ name = "Goal", anchor = "left", pivot = { 0, 0.5 }, at = { 240, -4 },
                    size = { 440, 60 }, key = "achievement_goal", fontSize = 34, align = 0 }),
      window.text({ name = "State", anchor = "bottomLeft", pivot = { 0, 0 }, at = { 240, 22 },
                    size = { 440, 50 }, fontSize = 34, align = 0, color = "#A9B5C3" }),
      ui.image({ name = "Check", anchor = "right", pivot = { 1, 0.5 }, at = { -34, 0 },
                 size = { 110, 110 }, sprite = art .. "seal_done", active = false }),
      ui.image({ name = "Lock", anchor = "right", pivot = { 1, 0.5 }, at = { -44, 0 },
                 size = { 90, 90 }, sprite = menuArt .. "icon_lock" }),
    },
  })
end

local function achievements(at)
  local here = at .. "/Achievements"
  local win = here .. "/Root/Window"
  local call = function(method) return ui.call(here, "UI_Menu_Achievement", method) end
  local cards, refs = {}, {}
  for n = 1, CHAPTERS do
    cards[n] = card(n)
    refs[n] = ui.ref(win .. "/Card" .. n)
  end
  local children = window.join(window.title("setting_achievements"),
                               { window.close(call("Click_Close")) }, cards)
  return ui.node({
    name = "Achievements", anchor = "fill",
    components = {
      { type = "UI_Menu_Achievement", obj_root = ui.ref(here .. "/Root"), obj_cards = refs },
    },
    children = { window.root({ 940, 1660 }, children) },
  })
end

return function(t)
  return { leaderboard(t.at), achievements(t.at) }
end
