-- The in-play interface: gold counters, the round buttons, the inventory bar, the tap cursor,
-- the room title card, dialogue, narration, the item close-up panel, tips and the ending card.
-- Every function takes `at`, the path of the element's parent from the scene's root, so that the
-- references inside it can be written; sizes are design pixels of the 1080 x 1920 screen.
local ui = require "kit.ui"
local c = ui.colors

local hud = {}

local art = "Image/UI/HUD/"
hud.art = art
local sliced = { 40, 40, 40, 40 }
local pillBorder = { 44, 44, 44, 44 }

local function path(at, name)
  return at .. "/" .. name
end

-- A round navy button with a brass rim and a cream icon (150 across: 14 % of the screen's width).
function hud.roundButton(t)
  return ui.button({
    name = t.name, anchor = t.anchor, at = t.at, size = { t.size or 150, t.size or 150 },
    pivot = t.pivot, active = t.active, sprite = art .. "round", onClick = t.onClick,
    children = {
      ui.image({ name = "Icon", size = { 96, 96 }, at = { 0, 4 }, sprite = art .. t.icon }),
    },
  })
end

-- A gold counter: a coin over a navy pill with the amount. `component` is the counter's own
-- component table (its fields point into this element).
function hud.goldCounter(t)
  local here = path(t.at, t.name)
  local counter = t.component
  counter.tmp_gold = ui.ref(here .. "/Pill/Amount", "Label")
  -- Flying coins spin on the way and land on the counter's own coin, which bumps at each one.
  for _, part in ipairs(t.coins and t.coins.components or {}) do
    if part.type == "ParticleImage" then
      part.spin = part.spin or 1.4
      part.landing = ui.ref(here .. "/Coin", "Transform")
    end
  end
  return ui.node({
    name = t.name, anchor = "topLeft", at = { 36, -44 }, size = { 420, 140 }, pivot = { 0, 1 },
    active = t.active,
    components = { counter },
    children = {
      ui.button({
        name = "Pill", anchor = "left", pivot = { 0, 0.5 }, at = { 56, 0 }, size = { 340, 116 },
        sprite = art .. "pill", border = pillBorder, borderScale = 1,
        onClick = ui.call(here, counter.type, "Click_Shop"),
        children = {
          ui.label({ name = "Amount", anchor = "fill", size = { -120, 0 }, at = { 44, 2 },
                     fontSize = 60, bold = true, color = c.cream, align = 1, text = "",
                     autoSize = true, minSize = 34, maxSize = 60 }),
        },
      }),
      ui.image({ name = "Coin", anchor = "left", pivot = { 0, 0.5 }, at = { 0, 0 },
                 size = { 140, 140 }, sprite = art .. "coin" }),
      t.coins,
    },
  })
end

-- An interface particle burst that flies to this element. spin = turns a second (coins);
-- landing = a reference to an element that bumps as each particle arrives.
function hud.burst(t)
  return ui.node({
    name = t.name, anchor = t.anchor, at = t.at, size = t.size or { 10, 10 }, active = t.active,
    components = {
      { type = "ParticleImage", sprite = t.sprite, count = t.count or 12, size = t.particle or 72,
        duration = t.duration or 1.4, stagger = t.stagger or 0.5, spread = t.spread or 220,
        spin = t.spin, landing = t.landing },
    },
  })
end

-- One slot of the inventory bar.
local function slot(here, index, x)
  local me = path(here, "Slot" .. index)
  return ui.node({
    name = "Slot" .. index, at = { x, 0 }, size = { 150, 150 },
    components = {
      { type = "CanvasGroup", alpha = 0.2 },
      { type = "Animation", playAutomatically = false,
        clips = { "Animations/UI/anim_inventory_getItem",
                  "Animations/UI/anim_inventory_useItem" } },
      ui.imageComponent({ sprite = art .. "slot", raycast = true }),
      { type = "Button", interactable = false,
        onClick = ui.call(me, "UI_Inventory_Slot", "Click_SelectItem") },
      {
        type = "UI_Inventory_Slot",
        inventoryManager = ui.ref(here:match("^(.*)/[^/]+$"), "UI_Inventory"),
        mySlotIdx = index,
        myCanvasGroup = ui.ref(me, "CanvasGroup"),
        myButton = ui.ref(me, "Button"),
        img_item = ui.ref(me .. "/Item", "ImageView"),
        anim = ui.ref(me, "Animation"),
        selectBack = ui.ref(me .. "/SelectBack"),
      },
    },
    children = {
      ui.image({ name = "SelectBack", anchor = "fill", sprite = art .. "slot_back",
                 active = false }),
      ui.image({ name = "Item", size = { 118, 118 }, color = { 0, 0, 0, 0 },
                 preserveAspect = true }),
    },
  })
end

-- The inventory bar of `count` slots at the bottom of the screen, with the selection glow.
function hud.inventory(t)
  local here = path(t.at, t.name)
  local count = t.count or 6
  local step = 168
  local slots = {
    ui.image({ name = "Select", size = { 196, 196 }, sprite = art .. "slot_select",
               active = false, clips = { "Animations/UI/slot_select" } }),
  }
  -- Each slot sits in a well of the tray, which stays when the slot fades out empty.
  local wells = {}
  for i = 0, count - 1 do
    local x = (i - (count - 1) / 2) * step
    wells[#wells + 1] = ui.image({ name = "Well" .. i, at = { x, 0 }, size = { 150, 150 },
                                   sprite = art .. "well" })
    slots[#slots + 1] = slot(here .. "/Slots", i, x)
  end
  return ui.node({
    name = t.name, anchor = "bottom", pivot = { 0.5, 0 }, at = { 0, 36 }, size = { 1040, 210 },
    components = {
      { type = "UI_Inventory", tr_inventorySlotRoot = ui.ref(here .. "/Slots", "Transform"),
        obj_select = ui.ref(here .. "/Slots/Select") },
    },
    children = {
      ui.image({ name = "Tray", anchor = "fill", sprite = art .. "tray", border = sliced,
                 borderScale = 1, raycast = true }),
      ui.node({ name = "Wells", anchor = "fill", children = wells }),
      ui.node({ name = "Slots", anchor = "fill", children = slots }),
    },
  })
end

-- The tap cursor: a layer over the room with the cue root that moves to the touch.
function hud.cursor(t)
  local here = path(t.at, t.name)
  local root = here .. "/Root"
  local function cue(name, clip, children)
    return ui.node({
      name = name, size = { 10, 10 },
      components = { { type = "Animation", playAutomatically = false,
                       clips = { "Animations/UI/" .. clip } } },
      children = children,
    })
  end
  local function faint(name, sprite, size)
    return ui.image({ name = name, size = { size, size }, sprite = art .. sprite,
                      color = { 1, 1, 1, 0 } })
  end
  return ui.node({
    name = t.name, anchor = "fill",
    components = {
      {
        type = "UI_CursorCtrl",
        rect_pocusParent = ui.ref(here, "RectTransform"),
        rect_cursorRoot = ui.ref(root, "RectTransform"),
        cursor_empty = ui.ref(root .. "/Empty", "Animation"),
        cursor_zoom = ui.ref(root .. "/Zoom", "Animation"),
        cursor_interact = ui.ref(root .. "/Interact", "Animation"),
        cursor_useItem = ui.ref(root .. "/Use", "Animation"),
        cursor_getItem = ui.ref(root .. "/Get", "Animation"),
        particle_useItem = ui.ref(root .. "/UseBurst", "ParticleImage"),
        particle_getGold = ui.ref(root .. "/GoldBurst", "ParticleImage"),
        img_item = ui.ref(root .. "/Use/Item", "ImageView"),
      },
    },
    children = {
      ui.node({
        name = "Root", size = { 10, 10 },
        children = {
          cue("Empty", "cursor_empty", { faint("Ring", "ring", 130) }),
          cue("Zoom", "cursor_zoom",
              { faint("Ring", "ring", 150), faint("Glass", "magnifier", 120) }),
          cue("Interact", "cursor_interact",
              { faint("Ring", "ring", 150), faint("Spark", "sparkle", 90) }),
          cue("Use", "cursor_useItem", {
            faint("Ring", "ring", 160),
            ui.image({ name = "Item", size = { 120, 120 }, color = { 1, 1, 1, 0 },
                       preserveAspect = true }),
          }),
          cue("Get", "cursor_getItem", { faint("Spark", "sparkle", 100) }),
          hud.burst({ name = "UseBurst", sprite = art .. "sparkle", count = 8, particle = 44,
                      duration = 0.7, stagger = 0.15, spread = 120 }),
          hud.burst({ name = "GoldBurst", sprite = art .. "coin", count = 8, particle = 60,
                      duration = 0.9, stagger = 0.25, spread = 160, spin = 1.6, active = false }),
        },
      }),
    },
  })
end

-- The room title card: a dim, a brass-edged bar that wipes in from the left, and the title typed
-- in spaced capitals.
function hud.titleCard(t)
  local here = path(t.at, t.name)
  return ui.node({
    name = t.name, anchor = "fill",
    components = {
      { type = "UI_StartPopup", obj_root = ui.ref(here .. "/Root"),
        tmp_text = ui.ref(here .. "/Root/Bar/Title", "Label"),
        img_bar = ui.ref(here .. "/Root/Bar", "ImageView"),
        img_back = ui.ref(here .. "/Root/Back", "ImageView") },
    },
    children = {
      ui.node({
        name = "Root", anchor = "fill", active = false,
        children = {
          ui.image({ name = "Back", anchor = "fill", color = { 0, 0, 0, 0 } }),
          ui.image({
            name = "Bar", anchor = "middleStretch", at = { 0, 260 }, size = { 0, 210 },
            sprite = art .. "banner", fill = 0,
            children = {
              ui.label({ name = "Title", anchor = "fill", at = { 0, 4 }, text = "", font = "serif",
                         fontSize = 100, bold = true, tracking = 0.12, color = c.cream,
                         align = 1, verticalAlign = 1, shadowColor = "#0E151D",
                         shadowOffset = { 0, -5 }, active = false }),
            },
          }),
        },
      }),
    },
  })
end

-- The speech bubble: Tock's portrait and name over a cream box, its tail over the speaker, and a
-- tap anywhere for the next line.
function hud.dialogue(t)
  local here = path(t.at, t.name)
  local root = here .. "/Root"
  return ui.node({
    name = t.name, anchor = "fill",
    components = {
      {
        type = "UI_Dialogue_Event",
        obj_root = ui.ref(root),
        tmp_text = ui.ref(root .. "/Box/Text", "Label"),
        talkBox = ui.ref(root .. "/Box", "ImageView"),
        talkBox_tail = ui.ref(root .. "/Tail", "ImageView"),
        talkBox_parent = ui.ref(root, "RectTransform"),
        cursor = ui.ref(root .. "/Box/Text/Next", "RectTransform"),
        -- Brisk enough that a long line does not keep the player waiting.
        textSpeed = 0.035,
      },
    },
    children = {
      ui.node({
        name = "Root", anchor = "fill", active = false,
        children = {
          ui.button({ name = "Tap", anchor = "fill", color = { 0, 0, 0, 0 },
                      onClick = ui.call(here, "UI_Dialogue_Event", "Click_Next") }),
          ui.image({ name = "Tail", size = { 96, 80 }, pivot = { 0.5, 1 },
                     sprite = art .. "bubble_tail" }),
          ui.image({
            name = "Box", size = { 1040, 270 }, pivot = { 0.5, 0 }, sprite = art .. "bubble",
            border = sliced, borderScale = 1,
            children = {
              ui.image({ name = "Portrait", anchor = "left", pivot = { 0, 0.5 }, at = { -18, 14 },
                         size = { 210, 210 }, sprite = art .. "tock" }),
              ui.image({
                name = "Plate", anchor = "topLeft", pivot = { 0, 0.5 }, at = { 206, 4 },
                size = { 230, 70 }, sprite = art .. "tab", border = { 30, 30, 30, 30 },
                borderScale = 1,
                children = {
                  ui.label({ name = "Name", anchor = "fill", size = { -30, 0 },
                             key = "speaker_tock", text = "Tock", fontSize = 40, bold = true,
                             color = c.brassText, align = 1, autoSize = true, minSize = 26,
                             maxSize = 40 }),
                },
              }),
              -- Its right margin leaves room for the next-line cursor beside the last word.
              ui.label({ name = "Text", anchor = "fill", size = { -340, -84 }, at = { 75, -18 },
                         fontSize = 44, color = c.ink, align = 0, verticalAlign = 0,
                         lineSpacing = 1.12, text = "",
                         children = {
                           ui.image({ name = "Next", size = { 44, 44 }, sprite = art .. "next",
                                      active = false,
                                      clips = { "Animations/UI/dialogue_next" } }),
                         } }),
            },
          }),
        },
      }),
    },
  })
end

-- A narration line in a panel above the inventory; it shows and hides itself.
function hud.narration(t)
  local here = path(t.at, t.name)
  return ui.node({
    name = t.name, anchor = "bottom", pivot = { 0.5, 0 }, at = { 0, 560 }, size = { 960, 170 },
    components = {
      { type = "CanvasGroup", alpha = 0, blocksRaycasts = false },
      { type = "Animation", playAutomatically = false, clips = { "Animations/UI/narration" } },
      { type = "UI_Dialogue_Normal", tmp_text = ui.ref(here .. "/Panel/Text", "Label"),
        anim_text = ui.ref(here, "Animation") },
    },
    children = {
      ui.image({
        name = "Panel", anchor = "fill", sprite = "Image/UI/panel", border = sliced,
        children = {
          ui.label({ name = "Text", anchor = "fill", size = { -90, -40 }, fontSize = 44,
                     color = c.cream, align = 1, autoSize = true, minSize = 28,
                     maxSize = 44, lineSpacing = 1.1 }),
          ui.image({ name = "Ornament", anchor = "top", pivot = { 0.5, 0.5 }, size = { 300, 46 },
                     sprite = art .. "ornament_tab" }),
        },
      }),
    },
  })
end

-- The item close-up's panel: the name on a plate, a drag area that turns the model, a close button.
function hud.itemView(t)
  local here = path(t.at, t.name)
  return ui.node({
    name = t.name, anchor = "fill",
    components = {
      { type = "UI_ItemView", obj_root = ui.ref(here .. "/Panel"),
        tmp_itemName = ui.ref(here .. "/Panel/Plate/Name", "Label") },
    },
    children = {
      ui.node({
        name = "Panel", anchor = "fill", active = false,
        children = {
          ui.image({ name = "Turn", anchor = "fill", color = { 0, 0, 0, 0 }, raycast = true,
                     -- A swipe across half the screen turns an item round to its back.
                     components = { { type = "ItemView_Controller", rotationSpeed = 28 } } }),
          ui.image({
            name = "Plate", anchor = "top", pivot = { 0.5, 1 }, at = { 0, -230 },
            size = { 760, 130 },
            sprite = art .. "pill", border = pillBorder, borderScale = 1,
            children = {
              ui.label({ name = "Name", anchor = "fill", size = { -80, 0 }, fontSize = 54,
                         bold = true, color = c.cream, align = 1, autoSize = true, minSize = 30,
                         maxSize = 54 }),
            },
          }),
          -- Under the name, on its own dark plate with the gesture's picture: over a pale item
          -- or a cream room it must still read, and it must not hide the item.
          ui.image({
            name = "HintPlate", anchor = "top", pivot = { 0.5, 1 }, at = { 0, -392 },
            size = { 700, 92 }, sprite = art .. "pill", border = pillBorder, borderScale = 1,
            children = {
              ui.image({ name = "HintIcon", anchor = "left", pivot = { 0, 0.5 }, at = { 26, 4 },
                         size = { 86, 75 }, sprite = art .. "icon_turn" }),
              ui.label({ name = "Hint", anchor = "fill", at = { 44, 0 }, size = { -150, 0 },
                         key = "itemview_hint", fontSize = 42, bold = true, color = c.cream,
                         align = 1, autoSize = true, minSize = 26, maxSize = 42 }),
            },
          }),
          -- Top right, under the pause button: at the bottom it would lie over the hints.
          hud.roundButton({ name = "Close", anchor = "topRight", pivot = { 1, 1 },
                            at = { -40, -250 }, icon = "icon_close",
                            onClick = ui.call(here, "UI_ItemView", "Click_Close") }),
        },
      }),
    },
  })
end

-- A tip panel over a dim: an illustration of the gesture, a title, a text and a close button.
local function tip(here, k, picture)
  return ui.node({
    name = "Tip" .. k, anchor = "fill", active = false, alpha = 1,
    clips = { "Animations/UI/tip_show" },
    children = {
      ui.image({ name = "Dim", anchor = "fill", color = { 0, 0, 0, 0.66 }, raycast = true }),
      ui.image({
        name = "Window", size = { 920, 1180 }, sprite = "Image/UI/panel", border = sliced,
        raycast = true,
        children = {
          ui.image({ name = "Ornament", anchor = "top", pivot = { 0.5, 1 }, at = { 0, -40 },
                     size = { 520, 78 }, sprite = art .. "ornament" }),
          ui.label({ name = "Title", anchor = "top", pivot = { 0.5, 1 }, at = { 0, -112 },
                     size = { 800, 86 }, key = "tip" .. k .. "_title", fontSize = 60, bold = true,
                     color = c.brassText, autoSize = true, minSize = 36, maxSize = 60 }),
          ui.image({ name = "Picture", anchor = "top", pivot = { 0.5, 1 }, at = { 0, -218 },
                     size = { 800, 474 }, sprite = art .. picture }),
          ui.label({ name = "Text", anchor = "top", pivot = { 0.5, 1 }, at = { 0, -712 },
                     size = { 800, 210 }, key = "tip" .. k .. "_text", fontSize = 46,
                     color = c.cream, lineSpacing = 1.14, autoSize = true, minSize = 28,
                     maxSize = 46 }),
          ui.button({
            name = "OK", anchor = "bottom", at = { 0, 48 }, size = { 340, 150 },
            sprite = "Image/UI/button_brass", border = sliced, borderScale = 1,
            onClick = ui.call(here, "UI_TipCtrl", "Click_Close_Tip" .. k),
            children = {
              ui.label({ name = "Text", anchor = "fill", text = "OK", fontSize = 52, bold = true,
                         color = c.ink }),
            },
          }),
        },
      }),
    },
  })
end

function hud.tips(t)
  local here = path(t.at, t.name)
  -- What each tip teaches, in the order the rooms ask for it: turning the room, the pocket and
  -- using an item, a second tap for the item's close-up, turning an item over, an object close-up.
  local pictures = { "tip_turn", "tip_pocket", "tip_look", "tip_turnitem", "tip_closeup" }
  local component = { type = "UI_TipCtrl" }
  local children = {}
  for k = 1, 5 do
    component["obj_tip" .. k] = ui.ref(here .. "/Tip" .. k)
    children[k] = tip(here, k, pictures[k])
  end
  return ui.node({ name = t.name, anchor = "fill", components = { component },
                   children = children })
end

-- The ending card: a page of the clockmaker's letter on the dark, the text in a written hand,
-- her signature under it, and a button to go on.
function hud.endingCard(t)
  local here = path(t.at, t.name)
  return ui.node({
    name = t.name, anchor = "fill",
    components = {
      { type = "UI_EndingText", canvas_root = ui.ref(here .. "/Card", "CanvasGroup"),
        tmp_text = ui.ref(here .. "/Card/Page/Text", "Label") },
    },
    children = {
      ui.image({
        name = "Card", anchor = "fill", color = c.navyDeep, raycast = true, active = false,
        components = { { type = "CanvasGroup", alpha = 0 } },
        children = {
          ui.image({ name = "Glow", size = { 1400, 1400 }, at = { 0, 120 },
                     sprite = art .. "lamp_glow" }),
          ui.image({
            name = "Page", at = { 0, 110 }, size = { 900, 1320 },
            sprite = art .. "letter",
            children = {
              ui.label({ name = "Text", anchor = "fill", size = { -190, -470 }, at = { 0, 10 },
                         font = "serif", italic = true, fontSize = 50, color = c.ink, align = 0,
                         verticalAlign = 0, lineSpacing = 1.32, autoSize = true, minSize = 30,
                         maxSize = 50 }),
              ui.image({ name = "Signature", anchor = "bottomRight", pivot = { 1, 0 },
                         at = { -70, 96 }, size = { 380, 150 }, sprite = art .. "signature" }),
            },
          }),
          ui.button({
            name = "Close", anchor = "bottom", at = { 0, 130 }, size = { 460, 160 },
            sprite = "Image/UI/button_brass", border = sliced, borderScale = 1,
            onClick = ui.call(here, "UI_EndingText", "Click_Close"),
            children = {
              ui.label({ name = "Text", anchor = "fill", size = { -40, 0 }, key = "ending_continue",
                         text = "Continue", fontSize = 50, bold = true, color = c.ink,
                         autoSize = true, minSize = 30, maxSize = 50 }),
            },
          }),
        },
      }),
    },
  })
end

return hud
