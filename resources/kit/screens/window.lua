-- The parts of a menu window: a dimmed backdrop and a sliced panel, the ornament and title at
-- its top, its round close button, text that shrinks to fit the longest of the languages, brass
-- or navy buttons and a scrolled list. Sizes are design pixels of the 1080 x 1920 screen.
local ui = require "kit.ui"
local c = ui.colors

local window = {}

window.sliced = { 40, 40, 40, 40 }
local hudArt = "Image/UI/HUD/"

function window.text(t)
  return ui.label({
    name = t.name or "Text", anchor = t.anchor or "fill", at = t.at, size = t.size,
    pivot = t.pivot, key = t.key, text = t.text, fontSize = t.fontSize or 48, bold = t.bold,
    color = t.color or c.cream, align = t.align, verticalAlign = t.verticalAlign, wrap = t.wrap,
    lineSpacing = t.lineSpacing,
    active = t.active, font = t.font, tracking = t.tracking, autoSize = true,
    minSize = t.minSize or 24, maxSize = t.fontSize or 48, shadowColor = t.shadowColor,
    shadowOffset = t.shadowOffset,
  })
end

-- The ornament and the title at the window's top.
function window.title(key)
  return {
    ui.image({ name = "Ornament", anchor = "top", pivot = { 0.5, 1 }, at = { 0, -36 },
               size = { 520, 78 }, sprite = hudArt .. "ornament" }),
    window.text({ name = "Title", anchor = "top", pivot = { 0.5, 1 }, at = { 0, -104 },
                  size = { 640, 96 }, key = key, font = "serif", fontSize = 72, bold = true,
                  tracking = 0.04, color = c.brassText }),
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

-- A wide button: brass for the way on, navy for the rest. icon (a HUD picture) sits left of the
-- words; extra children (a red dot) go on top.
function window.button(t)
  local brass = t.brass
  local children = {}
  local inset = 48
  if t.icon then
    children[#children + 1] = ui.image({ name = "Icon", anchor = "left", pivot = { 0, 0.5 },
                                         at = { 36, 2 }, size = { 84, 84 },
                                         sprite = hudArt .. t.icon,
                                         color = brass and c.ink or c.cream })
    inset = 200
  end
  children[#children + 1] = window.text({
    key = t.key, text = t.text, at = { t.icon and 50 or 0, 0 }, size = { -inset, 0 },
    fontSize = t.fontSize or 52, bold = true, wrap = false, color = brass and c.ink or c.cream,
  })
  for _, child in ipairs(t.children or {}) do
    children[#children + 1] = child
  end
  return ui.button({
    name = t.name, anchor = t.anchor or "bottom", pivot = t.pivot, at = t.at,
    size = t.size or { 760, 150 }, active = t.active,
    sprite = brass and "Image/UI/button_brass" or "Image/UI/button_navy",
    border = window.sliced, borderScale = 1, onClick = t.onClick, children = children,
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

-- The lists joined into one, in order.
function window.join(...)
  local out = {}
  for _, list in ipairs({ ... }) do
    for _, v in ipairs(list) do
      out[#out + 1] = v
    end
  end
  return out
end

-- The dimmed screen and the window ("Root/Window"), hidden until the screen opens: the title of
-- `title` (a text key), a close button when `onClose` is given, then `children`.
function window.screen(t)
  local top = window.title(t.title)
  if t.onClose then top[#top + 1] = window.close(t.onClose) end
  return ui.node({
    name = "Root", anchor = "fill", active = false,
    children = {
      ui.image({ name = "Dim", anchor = "fill", color = { 0, 0, 0, 0.62 }, raycast = true }),
      ui.image({ name = "Window", at = t.at, size = t.size, sprite = "Image/UI/panel",
                 border = window.sliced, raycast = true,
                 children = window.join(top, t.children) }),
    },
  })
end

return window
