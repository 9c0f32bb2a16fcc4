-- The main scene: the menus, the in-play interface and the room of the moment. Its interface
-- services come first: the popup, the toast, the screen fade and the input blocker, which lies
-- above everything else.
local ui = require "kit.ui"
local room_scene = require "kit.room_scene"
local hints = require "kit.screens.hints"
local c = ui.colors

local panelBorder = { 40, 40, 40, 40 }

local popup = require("kit.screens.popup")("Interface")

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

-- ---- In-play interface (gold, buttons, inventory, cursor, title card, dialogue, tips) --------
-- Drawn beneath the interface services above, so that the fade covers it and the blocker stops it.
local hud = require "kit.hud"
local clear = require "kit.screens.clear"
local inPlay = {
  ui.node({
    name = "Services",
    components = {
      { type = "ScreenState" },
      { type = "BackKeyCtrl" },
      { type = "LocalNotification" },
      { type = "AdvertingCtrl", houseAd = ui.ref("Interface/HouseAd", "UI_HouseAd"),
        obj_adBack = ui.ref("Interface/HouseAd/AdBack") },
      { type = "Manager_Gold", useGold_stageUnlock = 50, useGold_hintSearch = 30,
        useGold_hintMenual = 100, getGold_free = 50, getGold_clear = 50, getGold_clearAD = 100 },
    },
  }),
  hud.cursor({ at = "Interface", name = "Cursor" }),
  ui.node({
    name = "HUD", anchor = "fill",
    components = {
      { type = "UI_Control", obj_zoomBackButton = ui.ref("Interface/HUD/ZoomBack"),
        obj_viewBack = ui.ref("Interface/HUD/ViewBack") },
    },
    children = {
      hud.roundButton({ name = "Pause", anchor = "topRight", pivot = { 1, 1 }, at = { -36, -40 },
                        icon = "icon_pause",
                        onClick = ui.call("Interface/HUD", "UI_Control", "Click_Menu") }),
      hud.roundButton({ name = "ZoomBack", anchor = "bottomLeft", pivot = { 0, 0 },
                        at = { 36, 290 }, icon = "icon_back", active = false,
                        onClick = ui.call("Interface/HUD", "UI_Control", "Click_Back") }),
      ui.node({
        name = "ViewBack", anchor = "fill", active = false,
        children = {
          hud.roundButton({ name = "Close", anchor = "bottomLeft", pivot = { 0, 0 },
                            at = { 36, 470 }, icon = "icon_close",
                            onClick = ui.call("Interface/HUD", "UI_Control", "Click_ViewClose") }),
        },
      }),
      hints.buttons("Interface/HUD"),
      hud.inventory({ at = "Interface/HUD", name = "Inventory" }),
      hud.narration({ at = "Interface/HUD", name = "Narration" }),
      clear({ at = "Interface/HUD", name = "Clear" }),
      -- Over the clear popup, so that the reward's coins are seen landing.
      hud.goldCounter({
        at = "Interface/HUD", name = "GoldInPlay",
        component = {
          type = "UI_Gold_InPlay",
          particleImage_gold = ui.ref("Interface/HUD/GoldInPlay/Coins", "ParticleImage"),
        },
        coins = hud.burst({ name = "Coins", anchor = "left", at = { 70, 0 }, active = false,
                            sprite = hud.art .. "coin", count = 12, particle = 76 }),
      }),
      hud.dialogue({ at = "Interface/HUD", name = "Dialogue" }),
    },
  }),
  hud.itemView({ at = "Interface", name = "ItemView" }),
  hud.goldCounter({ at = "Interface", name = "GoldInMenu",
                    component = { type = "UI_Gold_InMenu",
                                  obj_root = ui.ref("Interface/GoldInMenu"),
                                  img_gold = ui.ref("Interface/GoldInMenu/Coin", "ImageView") },
                    -- The daily gift's coins land here.
                    coins = hud.burst({ name = "Coins", anchor = "left", at = { 70, 0 },
                                        active = false, sprite = hud.art .. "coin", count = 12,
                                        particle = 76 }) }),
  hud.titleCard({ at = "Interface", name = "TitleCard" }),
  hud.tips({ at = "Interface", name = "Tips" }),
  hud.endingCard({ at = "Interface", name = "Ending" }),
  hints.panel("Interface"),
}

-- The item close-up's models, camera and lights, far below the room.
local itemView3D = {
  name = "ItemView3D", position = { 0, -500, 0 },
  components = {
    { type = "ItemView_Manager", obj_root = ui.ref("ItemView3D/Root"),
      tr_target = ui.ref("ItemView3D/Root/Turntable", "Transform"),
      camera_itemView = ui.ref("ItemView3D/Root/Camera", "Camera") },
  },
  children = {
    {
      name = "Root", active = false,
      children = {
        { name = "Camera", position = { 0, 0.4, -7 },
          components = { { type = "Camera", orthographic = false, fieldOfView = 38, depth = 5,
                           clearFlags = 0, backgroundColor = "#1B2633", cullingMask = -1 } } },
        { name = "Key", position = { -3, 4, -5 },
          components = { { type = "Light", kind = 1, color = "#FFE2B8", intensity = 60,
                           range = 20 } } },
        { name = "Fill", position = { 4, -1, -4 },
          components = { { type = "Light", kind = 1, color = "#9FB6D6", intensity = 25,
                           range = 20 } } },
        { name = "Turntable" },
      },
    },
  },
}

-- ---- The menu (kit/screens/menu.lua) --------------------------------------------------------
-- It lies over the in-play interface and under the services, so that the fade and the popups
-- still cover it.
local menu = require("kit.screens.menu")({ at = "Interface", name = "Menu", chapters = 5,
                                           price = 50 })

local settings = require "kit.screens.settings"
local mailbox = require "kit.screens.mailbox"
local gameService = require("kit.screens.gameservice")({ at = "Interface" })

-- The daily gift belongs to the menu, and goes with it when a room opens; it lies under the
-- menu's gold counter, so that its coins are seen landing. The shop lies over the pause menu,
-- which opens it; the house advertisement over everything but the fade.
menu.children[#menu.children + 1] = require("kit.screens.gift")({
  at = "Interface/Menu", name = "DailyGift", amounts = { 30, 30, 40, 40, 50, 50, 60, 80, 150 },
  coins = "Interface/GoldInMenu/Coins",
})
local shop = require("kit.screens.shop")({ at = "Interface", name = "Shop" })
local houseAd = require("kit.screens.house_ad")({ at = "Interface", name = "HouseAd" })
local consent = require("kit.screens.consent")({ at = "Interface", name = "Consent" })

local objects = {
  { name = "Texts", components = { { type = "JsonDataGame" } } },
  { name = "Progress", components = { { type = "JsonSaveData" } } },
  ui.canvas({
    name = "Interface", sortOrder = 10,
    components = {
      { type = "UI_FadeCtrl", img_fade = ui.ref("Interface/Fade", "ImageView") },
      { type = "UI_Block", obj_block = ui.ref("Interface/Block") },
    },
    children = {
      inPlay[1], inPlay[2], inPlay[3], menu, inPlay[4], inPlay[5], inPlay[6], inPlay[7],
      inPlay[8], inPlay[9],
      require("kit.screens.pause")("Interface"),
      -- Over the pause menu, which opens it.
      settings({ at = "Interface", name = "Setting", mainLight = ui.ref("Lights/Main", "Light") }),
      -- The game service's screens open over the settings.
      gameService[1], gameService[2],
      mailbox({ at = "Interface", name = "Mailbox", button = "Interface/Menu/Main/Mail/Button" }),
      shop,
      consent,
      popup,
      toast,
      houseAd,
      ui.image({ name = "Fade", anchor = "fill", color = c.black, active = false, raycast = true }),
      ui.image({ name = "Block", anchor = "fill", color = { 0, 0, 0, 0 }, active = false,
                 raycast = true }),
    },
  }),
}

-- The room, its cameras and lights, and the zoom focus ring (kit/room_scene.lua).
for _, o in ipairs(room_scene.objects()) do
  objects[#objects + 1] = o
end
objects[#objects + 1] = itemView3D
objects[#objects + 1] = hints.finder()

return { objects = objects }
