-- The settings screen and, over it, the graphics panel. settings { at = parent path, name = ... }
-- makes one node: the screen's controller and the render-quality controller sit on it, the
-- screen ("Root") and the panel ("Graphics") hang under it, both hidden until opened.
-- Sizes are design pixels of the 1080 x 1920 screen.
local ui = require "kit.ui"
local c = ui.colors

local sliced = { 40, 40, 40, 40 }
local art = "Image/UI/Settings/"
local hudArt = "Image/UI/HUD/"
local rowWidth = 820

-- A text that shrinks to fit its box, for the longest of the four languages.
local function text(t)
  return ui.label({
    name = t.name or "Text", anchor = t.anchor or "fill", at = t.at, size = t.size,
    pivot = t.pivot, key = t.key, text = t.text, fontSize = t.fontSize or 50, bold = t.bold,
    color = t.color or c.cream, align = t.align, wrap = t.wrap, autoSize = true, minSize = 26,
    maxSize = t.fontSize or 50,
  })
end

-- A button of the window: brass for the way on, navy for the rest.
local function button(t)
  local brass = t.brass
  return ui.button({
    name = t.name, anchor = "top", pivot = { 0.5, 1 }, at = t.at,
    size = t.size or { rowWidth, 124 },
    active = t.active, sprite = brass and "Image/UI/button_brass" or "Image/UI/button_navy",
    border = sliced, borderScale = 1, onClick = t.onClick,
    children = { text({ key = t.key, size = { -48, 0 }, fontSize = 48, bold = true, wrap = false,
                        color = brass and c.ink or c.cream }) },
  })
end

-- A switch: the off picture always, the on picture over it while on.
local function switch(here, name, onChange, anchor, at)
  return ui.node({
    name = name, anchor = anchor or "right", pivot = { 1, 0.5 }, at = at or { 0, 0 },
    size = { 168, 96 },
    components = {
      { type = "ImageView", sprite = art .. "switch_off", raycastTarget = true },
      { type = "Toggle", graphic = ui.ref(here .. "/" .. name .. "/On", "ImageView"),
        onValueChanged = onChange },
    },
    children = { ui.image({ name = "On", anchor = "fill", sprite = art .. "switch_on" }) },
  })
end

-- A labelled row with a switch at its right end.
local function switchRow(here, t)
  local path = here .. "/" .. t.name
  return ui.node({
    name = t.name, anchor = "top", pivot = { 0.5, 1 }, at = t.at, size = { rowWidth, 110 },
    children = {
      text({ anchor = "left", pivot = { 0, 0.5 }, size = { 600, 90 }, key = t.key, align = 0 }),
      switch(path, "Switch", t.onChange),
    },
  })
end

local function windowTitle(key)
  return {
    ui.image({ name = "Ornament", anchor = "top", pivot = { 0.5, 1 }, at = { 0, -36 },
               size = { 520, 78 }, sprite = hudArt .. "ornament" }),
    text({ name = "Title", anchor = "top", pivot = { 0.5, 1 }, at = { 0, -104 },
           size = { 640, 90 }, key = key, fontSize = 64, bold = true, color = c.brassText }),
  }
end

local function closeButton(here)
  return ui.button({
    name = "Close", anchor = "topRight", pivot = { 1, 1 }, at = { -26, -26 }, size = { 120, 120 },
    sprite = hudArt .. "round", onClick = ui.call(here, "UI_Menu_Setting", "Click_Close"),
    children = { ui.image({ name = "Icon", size = { 76, 76 }, at = { 0, 3 },
                            sprite = hudArt .. "icon_close" }) },
  })
end

-- The four languages, each named in its own script.
local languages = {
  { "EN", "English" }, { "KR", "한국어" }, { "JP", "日本語" }, { "RU", "Русский" },
}

local function languageRow(here)
  local path = here .. "/Language"
  local children = {}
  local component = { type = "UI_Menu_Setting_Language", color_active = c.brassText,
                      color_inactive = "#A9B5C3" }
  for i, l in ipairs(languages) do
    local name = l[1]
    component["tmp_" .. name:lower()] = ui.ref(path .. "/" .. name .. "/Text", "Label")
    children[i] = ui.button({
      name = name, anchor = "left", pivot = { 0, 0.5 }, at = { (i - 1) * 208, 0 },
      size = { 196, 110 }, sprite = "Image/UI/button_navy", border = sliced, borderScale = 1,
      onClick = ui.call(path, "UI_Menu_Setting_Language", "Click_" .. name),
      children = { text({ text = l[2], size = { -44, 0 }, fontSize = 42, bold = true }) },
    })
  end
  return ui.node({ name = "Language", anchor = "top", pivot = { 0.5, 1 }, at = { 0, -700 },
                   size = { rowWidth, 110 }, components = { component }, children = children })
end

local function screen(here)
  local root = here .. "/Root"
  local win = root .. "/Window"
  local call = function(method) return ui.call(here, "UI_Menu_Setting", method) end
  local children = windowTitle("setting_title")
  local more = {
    closeButton(here),
    switchRow(win, { name = "Music", at = { 0, -230 }, key = "setting_music",
                     onChange = call("Toggle_BGM") }),
    switchRow(win, { name = "Sound", at = { 0, -350 }, key = "setting_sound",
                     onChange = call("Toggle_SFX") }),
    switchRow(win, { name = "Reminder", at = { 0, -470 }, key = "setting_reminder",
                     onChange = call("Toggle_Notification") }),
    text({ name = "LanguageTitle", anchor = "top", pivot = { 0.5, 1 }, at = { 0, -606 },
           size = { rowWidth, 80 }, key = "setting_language", align = 0, color = c.brassText,
           fontSize = 46 }),
    languageRow(win),
    button({ name = "Graphics", at = { 0, -860 }, key = "setting_graphics", brass = true,
             onClick = call("Click_Graphics") }),
    button({ name = "Reset", at = { 0, -1000 }, key = "setting_reset",
             onClick = call("Click_ResetStage") }),
    button({ name = "Mail", at = { 0, -1140 }, key = "setting_mail",
             onClick = call("Click_Mail") }),
    button({ name = "Achievements", at = { -211, -1280 }, size = { 398, 124 },
             key = "setting_achievements", onClick = call("Click_Achivement") }),
    button({ name = "Leaderboard", at = { 211, -1280 }, size = { 398, 124 },
             key = "setting_leaderboard", onClick = call("Click_LeaderBoard") }),
    button({ name = "Privacy", at = { -211, -1420 }, size = { 398, 124 }, active = false,
             key = "setting_privacy", onClick = call("Click_Privacy") }),
    button({ name = "Consent", at = { 211, -1420 }, size = { 398, 124 }, active = false,
             key = "setting_consent", onClick = call("Click_GDPA") }),
    ui.label({ name = "Version", anchor = "bottomLeft", pivot = { 0, 0 }, at = { 60, 40 },
               size = { 400, 60 }, fontSize = 36, align = 0, color = "#A9B5C3" }),
    -- The user id is 28 characters: one line, shrunk to fit beside the version.
    ui.label({ name = "UserId", anchor = "bottomRight", pivot = { 1, 0 }, at = { -60, 40 },
               size = { 560, 60 }, fontSize = 36, align = 2, color = "#A9B5C3", wrap = false,
               autoSize = true, minSize = 18, maxSize = 36 }),
  }
  for _, m in ipairs(more) do
    children[#children + 1] = m
  end
  return ui.node({
    name = "Root", anchor = "fill", active = false,
    children = {
      ui.image({ name = "Dim", anchor = "fill", color = { 0, 0, 0, 0.62 }, raycast = true }),
      ui.image({ name = "Window", size = { 940, 1660 }, sprite = "Image/UI/panel",
                 border = sliced, raycast = true, children = children }),
    },
  })
end

-- ---- The graphics panel: a sheet at the bottom, so that the room above shows each change ----

local scales = { "1.2×", "0.8×", "0.4×" }

local function scaleRow(here)
  local path = here .. "/Scale"
  local children = {
    text({ anchor = "left", pivot = { 0, 0.5 }, size = { 320, 90 }, key = "graphics_scale",
           align = 0 }),
  }
  for i, s in ipairs(scales) do
    local name = "Option" .. i
    children[#children + 1] = ui.node({
      name = name, anchor = "right", pivot = { 1, 0.5 }, at = { -(3 - i) * 162, 0 },
      size = { 150, 100 },
      components = {
        { type = "ImageView", sprite = "Image/UI/button_navy", imageType = 1, border = sliced,
          borderScale = 1, raycastTarget = true },
        { type = "Toggle", isOn = i == 2,
          graphic = ui.ref(path .. "/" .. name .. "/Lit", "ImageView") },
      },
      children = {
        ui.image({ name = "Lit", anchor = "fill", sprite = art .. "option_lit", border = sliced,
                   borderScale = 1 }),
        text({ size = { -30, 0 }, text = s, fontSize = 42, bold = true }),
      },
    })
  end
  return ui.node({ name = "Scale", anchor = "top", pivot = { 0.5, 1 }, at = { 0, -380 },
                   size = { rowWidth, 110 }, children = children })
end

local function qualityRow(here, owner)
  local path = here .. "/Quality"
  local box = path .. "/Choice"
  return ui.node({
    name = "Quality", anchor = "top", pivot = { 0.5, 1 }, at = { 0, -240 },
    size = { rowWidth, 110 },
    children = {
      text({ anchor = "left", pivot = { 0, 0.5 }, size = { 320, 90 }, key = "graphics_quality",
             align = 0 }),
      ui.node({
        name = "Choice", anchor = "right", pivot = { 1, 0.5 }, size = { 474, 100 },
        components = {
          { type = "ImageView", sprite = "Image/UI/button_brass", imageType = 1, border = sliced,
            borderScale = 1, raycastTarget = true },
          { type = "Dropdown", options = { "High", "Medium", "Low" },
            captionText = ui.ref(box .. "/Caption", "Label"),
            listTemplate = ui.ref(box .. "/List"), itemTemplate = ui.ref(box .. "/List/Item"),
            onValueChanged = ui.call(owner, "URPSettingManager", "SetPipeline") },
        },
        children = {
          text({ name = "Caption", size = { -80, 0 }, at = { -20, 0 }, fontSize = 46, bold = true,
                 color = c.ink }),
          ui.label({ name = "Arrow", anchor = "right", at = { -44, 0 }, size = { 60, 60 },
                     text = "▼", fontSize = 34, color = c.ink }),
          ui.image({
            name = "List", anchor = "bottomStretch", pivot = { 0.5, 1 }, size = { 0, 336 },
            active = false, sprite = "Image/UI/panel", border = sliced, raycast = true,
            children = {
              ui.node({
                name = "Item", anchor = "topStretch", pivot = { 0.5, 1 }, at = { 0, -12 },
                size = { -24, 104 },
                components = {
                  { type = "ImageView", color = { 1, 1, 1, 0 }, raycastTarget = true },
                  { type = "Toggle" },
                },
                children = { text({ fontSize = 46, bold = true }) },
              }),
            },
          }),
        },
      }),
    },
  })
end

local function graphics(here)
  local panel = here .. "/Graphics"
  local sheet = panel .. "/Sheet"
  local call = function(method) return ui.call(here, "URPSettingManager", method) end
  local children = windowTitle("graphics_title")
  local more = {
    closeButton(here),
    qualityRow(sheet, here),
    scaleRow(sheet),
    switchRow(sheet, { name = "Anti", at = { 0, -520 }, key = "graphics_antialiasing",
                       onChange = call("ToggleAntiAliasing") }),
    switchRow(sheet, { name = "HDR", at = { 0, -640 }, key = "graphics_hdr",
                       onChange = call("ToggleHDR") }),
    switchRow(sheet, { name = "Shadows", at = { 0, -760 }, key = "graphics_shadows",
                       onChange = call("ToggleMainLightShadows") }),
  }
  for _, m in ipairs(more) do
    children[#children + 1] = m
  end
  return ui.node({
    name = "Graphics", anchor = "fill", active = false,
    children = {
      -- Touches above the sheet go nowhere, but the room stays in sight.
      ui.image({ name = "Catch", anchor = "fill", color = { 0, 0, 0, 0 }, raycast = true }),
      ui.image({ name = "Sheet", anchor = "bottom", pivot = { 0.5, 0 }, at = { 0, 40 },
                 size = { 940, 900 }, sprite = "Image/UI/panel", border = sliced,
                 raycast = true, children = children }),
    },
  })
end

-- The quality levels, best first; the first is the game's own look.
local levels = {
  { name = "High", msaaSampleCount = 1, supportsHDR = true, shadows = 2, bloom = true },
  { name = "Medium", msaaSampleCount = 1, supportsHDR = true, shadows = 1, bloom = false },
  { name = "Low", msaaSampleCount = 1, supportsHDR = false, shadows = 0, bloom = false },
}

return function(t)
  local here = t.at .. "/" .. t.name
  local sheet = here .. "/Graphics/Sheet"
  local levelNodes, levelRefs = {}, {}
  for i, l in ipairs(levels) do
    levelNodes[i] = {
      name = l.name,
      components = { { type = "RenderPipelineAsset", msaaSampleCount = l.msaaSampleCount,
                       supportsHDR = l.supportsHDR, shadows = l.shadows, bloom = l.bloom } },
    }
    levelRefs[i] = ui.ref(here .. "/Levels/" .. l.name, "RenderPipelineAsset")
  end
  local scaleRefs = {}
  for i = 1, 3 do
    scaleRefs[i] = ui.ref(sheet .. "/Scale/Option" .. i, "Toggle")
  end
  local switchOf = function(row) return ui.ref(sheet .. "/" .. row .. "/Switch", "Toggle") end
  local win = here .. "/Root/Window"
  return ui.node({
    name = t.name, anchor = "fill",
    components = {
      {
        type = "UI_Menu_Setting",
        root = ui.ref(here .. "/Root"),
        toggle_bgm = ui.ref(win .. "/Music/Switch", "Toggle"),
        toggle_sfx = ui.ref(win .. "/Sound/Switch", "Toggle"),
        toggle_noti = ui.ref(win .. "/Reminder/Switch", "Toggle"),
        tmp_ver = ui.ref(win .. "/Version", "Label"),
        tmp_uid = ui.ref(win .. "/UserId", "Label"),
        button_privacy = ui.ref(win .. "/Privacy"),
        button_gdpa = ui.ref(win .. "/Consent"),
        obj_graphics = ui.ref(here .. "/Graphics"),
      },
      {
        type = "URPSettingManager",
        RenderPipelineAssets = levelRefs,
        Dropdown = ui.ref(sheet .. "/Quality/Choice", "Dropdown"),
        levelNameKeys = { "graphics_high", "graphics_medium", "graphics_low" },
        Anti = switchOf("Anti"),
        HDR = switchOf("HDR"),
        RenderScale = scaleRefs,
        mainLight = t.mainLight,
        mainLightShadowsToggle = switchOf("Shadows"),
      },
    },
    children = {
      { name = "Levels", children = levelNodes },
      screen(here),
      graphics(here),
    },
  })
end
