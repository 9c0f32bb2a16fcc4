-- The stage clear popup: a faint dim over the lit room, a brass-edged window under the clear
-- title, bursts of light and stars, the reward (plain or after a video) and the ways on.
-- clear { at = "Interface/HUD", name = "Clear" } returns the popup's element; `at` is its
-- parent's path from the scene's root.
local ui = require "kit.ui"
local fx = require "kit.fx"
local c = ui.colors

local art = "Image/UI/HUD/"
local sliced = { 40, 40, 40, 40 }

local function caption(t)
  return ui.label({ name = t.name, anchor = t.anchor or "fill", at = t.at, size = t.size,
                    key = t.key, text = t.text or "", fontSize = t.fontSize, bold = t.bold,
                    color = t.color, autoSize = true, minSize = t.minSize or 26,
                    maxSize = t.fontSize })
end

-- A reward button: a coin beside the amount, and what taking it means under them.
local function rewardButton(here, t)
  local ink = t.sprite == "Image/UI/button_brass" and c.ink or c.cream
  return ui.button({
    name = t.name, at = t.at, size = { 390, 190 }, sprite = t.sprite, border = sliced,
    borderScale = 1, onClick = ui.call(here, "UI_ClearPopup", t.method),
    children = {
      ui.image({ name = "Coin", anchor = "center", at = { -86, 30 }, size = { 92, 92 },
                 sprite = art .. "coin" }),
      caption({ name = "Amount", anchor = "center", at = { 40, 30 }, size = { 190, 90 },
                fontSize = 64, bold = true, color = ink }),
      caption({ name = "Caption", anchor = "center", at = { 0, -50 }, size = { 330, 54 },
                key = t.key, fontSize = 36, color = ink }),
    },
  })
end

local function wayButton(here, t)
  local ink = t.sprite == "Image/UI/button_brass" and c.ink or c.cream
  return ui.button({
    name = t.name, at = t.at, size = t.size, active = t.active, sprite = t.sprite,
    border = sliced, borderScale = 1, onClick = ui.call(here, "UI_ClearPopup", t.method),
    children = {
      caption({ name = "Text", size = { -70, 0 }, key = t.key, fontSize = t.fontSize or 54,
                bold = true, color = ink }),
    },
  })
end

return function(t)
  local here = t.at .. "/" .. t.name
  local root = here .. "/Root"
  local buttons = root .. "/Window"
  return ui.node({
    name = t.name, anchor = "fill",
    components = {
      {
        type = "UI_ClearPopup",
        obj_root = ui.ref(root),
        obj_rewardButton = ui.ref(buttons .. "/Reward"),
        obj_nextStageButton = ui.ref(buttons .. "/Next"),
        obj_stageButton = ui.ref(buttons .. "/Stages"),
        obj_chapterButton = ui.ref(buttons .. "/Chapters"),
        particle_back = ui.ref(root .. "/Glow", "UIParticles"),
        particle_clear = ui.ref(root .. "/Stars", "UIParticles"),
        img_back = ui.ref(root .. "/Back", "ImageView"),
        anim_text = ui.ref(root .. "/Title", "Animation"),
        canvasGroup_buttons = ui.ref(buttons, "CanvasGroup"),
        tr_rewardGold = ui.ref(buttons .. "/Reward/Take/Coin", "Transform"),
        tr_rewardGoldX2 = ui.ref(buttons .. "/Reward/Video/Coin", "Transform"),
        tmp_rewardGold = ui.ref(buttons .. "/Reward/Take/Amount", "Label"),
        tmp_rewardGoldX2 = ui.ref(buttons .. "/Reward/Video/Amount", "Label"),
        obj_roomPlate = ui.ref(buttons .. "/Plate"),
        tmp_roomPlate = ui.ref(buttons .. "/Plate/Name", "Label"),
      },
    },
    children = {
      ui.node({
        name = "Root", anchor = "fill", active = false,
        children = {
          -- The dim takes every touch, so nothing of the room or the in-play buttons answers.
          ui.image({ name = "Back", anchor = "fill", color = { 0, 0, 0, 0 }, raycast = true }),
          ui.node({
            name = "Glow", at = { 0, 430 }, size = { 10, 10 },
            components = {
              fx.uiBurst({ playOnAwake = false, sprite = "soft", startColors = fx.cream,
                           bursts = { { time = 0, count = 34 } }, lifetime = { 1.6, 2.6 },
                           speed = { 200, 700 }, size = { 220, 460 }, gravity = { 0, 40, 0 },
                           drag = 1.8, shape = { kind = "box", size = { 600, 80, 0 },
                                                 randomDirection = 1 },
                           sizeOverLife = { { 0, 0.4 }, { 0.3, 1 }, { 1, 0.8 } },
                           alphaOverLife = { { 0, 0 }, { 0.15, 0.8 }, { 1, 0 } } }),
            },
          }),
          -- The window and its buttons fade in together once the title has landed.
          ui.image({
            name = "Window", at = { 0, -70 }, size = { 900, 920 }, sprite = "Image/UI/panel",
            border = sliced, raycast = true, active = false,
            components = { { type = "CanvasGroup", alpha = 0 } },
            children = {
              ui.image({ name = "Ornament", anchor = "bottom", pivot = { 0.5, 0.5 },
                         at = { 0, 58 }, size = { 420, 64 }, sprite = art .. "ornament" }),
              ui.node({
                name = "Reward", at = { 0, 180 }, size = { 800, 190 },
                children = {
                  rewardButton(here, { name = "Take", at = { -205, 0 }, key = "clear_reward",
                                       sprite = "Image/UI/button_brass",
                                       method = "Click_Reward" }),
                  rewardButton(here, { name = "Video", at = { 205, 0 }, key = "clear_rewardAd",
                                       sprite = "Image/UI/button_navy",
                                       method = "Click_RewardDouble_Ad" }),
                },
              }),
              -- Once the reward is gone, the room's name stands engraved in its place.
              ui.node({
                name = "Plate", at = { 0, 180 }, size = { 800, 190 }, active = false,
                children = {
                  ui.label({ name = "Name", anchor = "fill", size = { 0, -60 }, at = { 0, 22 },
                             text = "", font = "serif", fontSize = 84, bold = true,
                             tracking = 0.1, wrap = false, color = c.brassText,
                             shadowColor = "#0E151D", shadowOffset = { 0, -4 } }),
                  ui.image({ name = "Rule", anchor = "center", at = { 0, -52 },
                             size = { 420, 64 }, sprite = art .. "ornament" }),
                },
              }),
              -- The way on lies lowest, under the thumb; without a next room only the way back
              -- stays.
              wayButton(here, { name = "Next", at = { 0, -240 }, size = { 800, 160 },
                                key = "clear_next", sprite = "Image/UI/button_brass",
                                method = "Click_NextStage", fontSize = 60 }),
              wayButton(here, { name = "Stages", at = { 0, -50 }, size = { 800, 140 },
                                key = "clear_stages", sprite = "Image/UI/button_navy",
                                method = "Click_StageMenu" }),
              wayButton(here, { name = "Chapters", at = { 0, -50 }, size = { 800, 140 },
                                key = "clear_chapters", sprite = "Image/UI/button_navy",
                                method = "Click_MainMenu", active = false }),
            },
          }),
          -- The title lands on the window's top edge: the banner's lower rule lies along it, so
          -- that the window's border does not show through the banner's cloth.
          ui.node({
            name = "Title", at = { 0, 478 }, size = { 1080, 230 }, alpha = 0,
            components = { { type = "Animation", playAutomatically = false,
                             clips = { "Animations/UI/clear_title" } } },
            children = {
              ui.image({ name = "Banner", anchor = "fill", sprite = art .. "banner", fill = 0 }),
              ui.label({ name = "Text", anchor = "fill", size = { -200, 0 }, at = { 0, 4 },
                         key = "clear_title", font = "serif", fontSize = 96, bold = true,
                         tracking = 0.08, wrap = false, color = c.cream, shadowColor = "#0E151D",
                         shadowOffset = { 0, -5 }, autoSize = true, minSize = 48,
                         maxSize = 96 }),
            },
          }),
          ui.node({
            name = "Stars", at = { 0, 478 }, size = { 10, 10 },
            components = {
              fx.uiBurst({ playOnAwake = false, bursts = { { time = 0, count = 50 },
                                                           { time = 0.2, count = 30 } },
                           shape = { kind = "box", size = { 700, 120, 0 },
                                     randomDirection = 0.6 } }),
            },
          }),
        },
      }),
    },
  })
end
