-- The paid hints: the two round buttons over the inventory (the search hint and the hint
-- video, each with its price under it), the hint video panel, and the search hint's finder in
-- the world. Sizes are design pixels of the 1080 x 1920 screen.
local ui = require "kit.ui"
local hud = require "kit.hud"
local fx = require "kit.fx"
local c = ui.colors

local hints = {}

local art = hud.art
local pillBorder = { 44, 44, 44, 44 }
local panelBorder = { 40, 40, 40, 40 }

-- A small navy pill with a coin and an amount, filled in by code from the wallet's prices.
local function price(name, at, width)
  return ui.image({
    name = name, anchor = "bottom", pivot = { 0.5, 0.5 }, at = at, size = { width, 62 },
    sprite = art .. "pill", border = pillBorder, borderScale = 0.5,
    children = {
      ui.image({ name = "Coin", anchor = "left", pivot = { 0, 0.5 }, at = { -6, 0 },
                 size = { 66, 66 }, sprite = art .. "coin" }),
      ui.label({ name = "Amount", anchor = "fill", size = { -66, 0 }, at = { 28, 1 },
                 fontSize = 38, bold = true, color = c.cream, text = "" }),
    },
  })
end

-- The two hint buttons at the bottom right, above the inventory bar. `at` is the parent's path.
function hints.buttons(at)
  local here = at .. "/Hints"
  local function button(name, icon, x, method)
    return ui.node({
      name = name, anchor = "bottomRight", pivot = { 1, 0 }, at = { x, 300 }, size = { 150, 190 },
      children = {
        hud.roundButton({ name = "Button", anchor = "top", pivot = { 0.5, 1 }, at = { 0, 0 },
                          icon = icon, onClick = ui.call(here, "UI_HintCtrl", method) }),
        price("Price", { 0, 30 }, 148),
      },
    })
  end
  return ui.node({
    name = "Hints", anchor = "fill",
    components = {
      -- The outlines stay long enough to find them on a busy wall.
      { type = "UI_HintCtrl", enddelay = 3.5,
        tmp_priceSearch = ui.ref(here .. "/Search/Price/Amount", "Label"),
        tmp_priceManual = ui.ref(here .. "/Manual/Price/Amount", "Label") },
    },
    children = {
      button("Search", "icon_search", -216, "Click_Search"),
      button("Manual", "icon_bulb", -36, "Click_Manual"),
    },
  })
end

-- The hint video panel over the room: a portrait screen in a brass-rimmed frame, the buy
-- button (lock, coin, price) until the video is bought, then the play button. `at` is the
-- parent's path.
function hints.panel(at)
  local here = at .. "/HintVideo"
  local win = here .. "/Dim/Window"
  local call = function(method) return ui.call(here, "UI_HintMenual", method) end
  return ui.node({
    name = "HintVideo", anchor = "fill",
    components = {
      { type = "UI_HintMenual", obj_root = ui.ref(here .. "/Dim"),
        obj_play = ui.ref(win .. "/Play"), obj_lock = ui.ref(win .. "/Unlock"),
        particle_unlock = ui.ref(win .. "/Burst", "UIParticles"),
        videoPlayer = ui.ref(here .. "/Player", "VideoPlayer"),
        rawImage = ui.ref(win .. "/Screen/Video", "ImageView"),
        tmp_price = ui.ref(win .. "/Unlock/Amount", "Label"),
        obj_iconPlay = ui.ref(win .. "/Play/Icon"), obj_iconPause = ui.ref(win .. "/Play/Pause") },
    },
    children = {
      { name = "Player", active = false,
        components = { { type = "VideoPlayer", targetTexture = "HintScreen" } } },
      ui.image({
        name = "Dim", anchor = "fill", color = { 0.04, 0.06, 0.09, 0.82 }, raycast = true,
        active = false,
        children = {
          ui.image({
            name = "Window", at = { 0, 20 }, size = { 820, 1560 }, sprite = "Image/UI/panel",
            border = panelBorder, borderScale = 1,
            children = {
              ui.image({
                name = "Screen", anchor = "top", pivot = { 0.5, 1 }, at = { 0, -70 },
                size = { 660, 1174 }, color = c.navyDeep,
                children = {
                  ui.image({ name = "Poster", size = { 300, 300 }, at = { 0, 40 },
                             sprite = art .. "icon_bulb", color = { 1, 1, 1, 0.35 } }),
                  ui.image({ name = "Video", anchor = "top", pivot = { 0.5, 1 },
                             size = { 660, 1174 }, active = false }),
                },
              }),
              ui.button({
                name = "Unlock", anchor = "bottom", pivot = { 0.5, 0 }, at = { 0, 70 },
                size = { 420, 150 }, sprite = "Image/UI/button_brass", border = panelBorder,
                borderScale = 1, onClick = call("Click_Unlock"),
                children = {
                  ui.image({ name = "Lock", anchor = "left", pivot = { 0, 0.5 }, at = { 40, 4 },
                             size = { 96, 96 }, sprite = art .. "icon_lock", color = c.ink }),
                  ui.image({ name = "Coin", anchor = "left", pivot = { 0, 0.5 },
                             at = { 160, 0 }, size = { 100, 100 }, sprite = art .. "coin" }),
                  ui.label({ name = "Amount", anchor = "left", pivot = { 0, 0.5 },
                             at = { 270, 2 }, size = { 130, 100 }, fontSize = 60, bold = true,
                             color = c.ink, align = 0, text = "" }),
                },
              }),
              ui.button({
                name = "Play", anchor = "bottom", pivot = { 0.5, 0 }, at = { 0, 70 },
                size = { 420, 150 }, sprite = "Image/UI/button_brass", border = panelBorder,
                borderScale = 1, onClick = call("Click_Play"), active = false,
                children = {
                  ui.image({ name = "Icon", size = { 110, 110 }, sprite = art .. "icon_play",
                             color = c.ink }),
                  ui.image({ name = "Pause", size = { 110, 110 }, sprite = art .. "icon_pause",
                             color = c.ink, active = false }),
                },
              }),
              hud.roundButton({ name = "Close", anchor = "topRight", pivot = { 0.5, 0.5 },
                                at = { -20, -20 }, icon = "icon_close",
                                onClick = call("Click_Close") }),
              ui.node({ name = "Burst", anchor = "bottom", at = { 0, 145 }, size = { 10, 10 },
                        components = { fx.uiBurst({ playOnAwake = false, count = nil }) } }),
            },
          }),
        },
      }),
    },
  })
end

-- The search hint's finder, a root object of the scene: the scanner is made where it stands.
function hints.finder()
  return { name = "Hint", position = { 0, 3.9, 0 }, components = { { type = "FindHint" } } }
end

return hints
