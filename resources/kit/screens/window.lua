-- The parts of a menu window: a dimmed backdrop and a sliced panel, the ornament and title at
-- its top, its round close button, and text that shrinks to fit the longest of the languages.
-- Sizes are design pixels of the 1080 x 1920 screen.
local ui = require "kit.ui"
local c = ui.colors

local window = {}
window.sliced = { 40, 40, 40, 40 }
local hudArt = "Image/UI/HUD/"

function window.text(t)
  return ui.label({
    name = t.name or "Text", anchor = t.anchor or "fill", at = t.at, size = t.size,
    pivot = t.pivot, key = t.key, text = t.text, fontSize = t.fontSize or 50, bold = t.bold,
    color = t.color or c.cream, align = t.align, verticalAlign = t.verticalAlign,
    wrap = t.wrap, autoSize = true, minSize = t.minSize or 24, maxSize = t.fontSize or 50,
    active = t.active,
  })
end

function window.title(key)
  return {
    ui.image({ name = "Ornament", anchor = "top", pivot = { 0.5, 1 }, at = { 0, -36 },
               size = { 520, 78 }, sprite = hudArt .. "ornament" }),
    window.text({ name = "Title", anchor = "top", pivot = { 0.5, 1 }, at = { 0, -104 },
                  size = { 640, 90 }, key = key, fontSize = 64, bold = true,
                  color = c.brassText }),
  }
end

function window.close(onClick)
  return ui.button({
    name = "Close", anchor = "topRight", pivot = { 1, 1 }, at = { -26, -26 }, size = { 120, 120 },
    sprite = hudArt .. "round", onClick = onClick,
    children = { ui.image({ name = "Icon", size = { 76, 76 }, at = { 0, 3 },
                            sprite = hudArt .. "icon_close" }) },
  })
end

-- The screen's root, hidden: the dim that catches stray touches and the window with `children`.
function window.root(size, children)
  return ui.node({
    name = "Root", anchor = "fill", active = false,
    children = {
      ui.image({ name = "Dim", anchor = "fill", color = { 0, 0, 0, 0.62 }, raycast = true }),
      ui.image({ name = "Window", size = size, sprite = "Image/UI/panel",
                 border = window.sliced, raycast = true, children = children }),
    },
  })
end

-- A scrolled list: a clipped viewport and, in it, a content node that the code fills with rows
-- from the top down. `rows` are the nodes placed in the content (the row template, hidden).
function window.list(t)
  local here = t.at .. "/" .. t.name
  return ui.node({
    name = t.name, anchor = "top", pivot = { 0.5, 1 }, at = t.pos, size = t.size,
    components = {
      { type = "ImageView", color = { 0, 0, 0, 0 }, raycastTarget = true },
      { type = "RectMask" },
      { type = "ScrollList", content = ui.ref(here .. "/Content", "RectTransform"),
        movementType = 2 },
    },
    children = {
      ui.node({ name = "Content", anchor = "topStretch", pivot = { 0.5, 1 }, size = { 0, 0 },
                children = t.rows }),
    },
  })
end

-- A full sum of the parts: an array of nodes joined from several lists.
function window.join(...)
  local out = {}
  for _, list in ipairs({ ... }) do
    for _, v in ipairs(list) do
      out[#out + 1] = v
    end
  end
  return out
end

return window
