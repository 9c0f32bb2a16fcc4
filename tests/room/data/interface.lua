-- The parts of the in-play interface that a room talks to, without pictures: the wallet, the
-- gold counter, the item close-up models, the inventory (no slots) and the tap cursor (cues
-- without clips).
local ui = require "kit.ui"

local function cue(name)
  return ui.node({ name = name,
                   components = { { type = "Animation", playAutomatically = false } } })
end

return ui.canvas({
  name = "TestInterface", sortOrder = 8,
  components = {
    { type = "Manager_Gold" },
    { type = "UI_Gold_InPlay", tmp_gold = ui.ref("Gold", "Label") },
    { type = "ItemView_Manager", obj_root = ui.ref("ItemView"),
      tr_target = ui.ref("ItemView/Turntable", "Transform"),
      camera_itemView = ui.ref("ItemView/Camera", "Camera") },
    { type = "UI_Inventory", tr_inventorySlotRoot = ui.ref("Slots", "Transform"),
      obj_select = ui.ref("Select") },
    {
      type = "UI_CursorCtrl",
      rect_pocusParent = ui.ref("", "RectTransform"),
      rect_cursorRoot = ui.ref("Cursor", "RectTransform"),
      cursor_empty = ui.ref("Cursor/Empty", "Animation"),
      cursor_zoom = ui.ref("Cursor/Zoom", "Animation"),
      cursor_interact = ui.ref("Cursor/Interact", "Animation"),
      cursor_useItem = ui.ref("Cursor/UseItem", "Animation"),
      cursor_getItem = ui.ref("Cursor/GetItem", "Animation"),
      img_item = ui.ref("Cursor/Item", "ImageView"),
    },
  },
  children = {
    ui.label({ name = "Gold", anchor = "topLeft", at = { 120, -80 }, size = { 200, 80 } }),
    { name = "ItemView", active = false, children = {
      { name = "Turntable" },
      { name = "Camera", components = { { type = "Camera", orthographic = false, depth = 2 } } },
    } },
    ui.node({ name = "Slots" }),
    ui.node({ name = "Select", active = false }),
    ui.node({
      name = "Cursor",
      children = { cue("Empty"), cue("Zoom"), cue("Interact"), cue("UseItem"), cue("GetItem"),
                   ui.image({ name = "Item" }) },
    }),
  },
})
