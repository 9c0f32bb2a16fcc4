-- Interface building blocks. Sizes and positions are design pixels of a 1080 x 1920 portrait
-- screen, from the bottom left of the parent; the canvas scales them to the real screen.
local ui = {}

ui.colors = {
  navy = "#2C3C4E",
  navyDeep = "#1B2633",
  navyLight = "#3A4E64",
  brass = "#DEAA5C",
  brassDark = "#A9783A",
  brassText = "#EBC27A",  -- brass for text on navy: 5:1 and more on every navy of the interface
  cream = "#F0E0BE",
  ink = "#2B2118",
  red = "#A24C42",
  leaf = "#659058",
  black = "#000000",
  white = "#FFFFFF",
}

-- A reference to an object, or to one of its components, by path from the template's root.
function ui.ref(path, component)
  return { ["$ref"] = path, component = component }
end

-- An event binding: calls a component's method by name.
function ui.call(path, component, method, argument)
  return { calls = { { target = ui.ref(path, component), method = method, argument = argument } } }
end

local anchors = {
  fill = { { 0, 0 }, { 1, 1 } },
  center = { { 0.5, 0.5 }, { 0.5, 0.5 } },
  top = { { 0.5, 1 }, { 0.5, 1 } },
  bottom = { { 0.5, 0 }, { 0.5, 0 } },
  left = { { 0, 0.5 }, { 0, 0.5 } },
  right = { { 1, 0.5 }, { 1, 0.5 } },
  topLeft = { { 0, 1 }, { 0, 1 } },
  topRight = { { 1, 1 }, { 1, 1 } },
  bottomLeft = { { 0, 0 }, { 0, 0 } },
  bottomRight = { { 1, 0 }, { 1, 0 } },
  topStretch = { { 0, 1 }, { 1, 1 } },
  bottomStretch = { { 0, 0 }, { 1, 0 } },
  middleStretch = { { 0, 0.5 }, { 1, 0.5 } },
}

-- The rectangle of an element: anchor (a name above), at = offset from the anchor point,
-- size = width and height (along a side that stretches, as with "fill", the size is added to the
-- parent's).
function ui.rect(t)
  local a = anchors[t.anchor or "center"]
  assert(a, "unknown anchor " .. tostring(t.anchor))
  local pivot = t.pivot
  if not pivot then
    pivot = { (a[1][1] + a[2][1]) / 2, (a[1][2] + a[2][2]) / 2 }
  end
  return {
    type = "RectTransform",
    anchorMin = a[1],
    anchorMax = a[2],
    pivot = pivot,
    anchoredPosition = t.at or { 0, 0 },
    sizeDelta = t.size or (t.anchor == "fill" and { 0, 0 } or { 100, 100 }),
  }
end

local function append(list, more)
  for _, v in ipairs(more or {}) do
    list[#list + 1] = v
  end
  return list
end

-- An element: name, rect fields (anchor, at, size, pivot), extra components and children.
-- rotation (degrees about the screen's normal, counter-clockwise) and scale (a number or
-- { x, y }) turn and size it about its pivot; alpha (0..1) fades it with everything under it;
-- clips (a list of clip paths) plays the first of them whenever the element is shown.
function ui.node(t)
  local components = { ui.rect(t) }
  if t.alpha then
    components[#components + 1] = { type = "CanvasGroup", alpha = t.alpha }
  end
  if t.clips then
    components[#components + 1] = { type = "Animation", clips = t.clips }
  end
  append(components, t.components)
  local scale = t.scale
  if type(scale) == "number" then
    scale = { scale, scale, 1 }
  elseif scale then
    scale = { scale[1], scale[2], 1 }
  end
  return {
    name = t.name,
    active = t.active,
    rotation = t.rotation and { 0, 0, t.rotation } or nil,
    scale = scale,
    components = components,
    children = t.children or {},
  }
end

-- The node fields of t, with the components of a particular element in front of its own.
local function element(t, components)
  append(components, t.components)
  return ui.node({
    name = t.name, active = t.active, anchor = t.anchor, at = t.at, size = t.size,
    pivot = t.pivot, rotation = t.rotation, scale = t.scale, alpha = t.alpha, clips = t.clips,
    components = components, children = t.children,
  })
end

function ui.imageComponent(t)
  return {
    type = "ImageView",
    color = t.color or ui.colors.white,
    sprite = t.sprite,
    imageType = t.border and 1 or (t.fill and 2 or 0),
    border = t.border,
    borderScale = t.borderScale,
    fillAmount = t.fill,
    preserveAspect = t.preserveAspect,
    raycastTarget = t.raycast or false,
  }
end

-- A picture or a plain colour.
function ui.image(t)
  return element(t, { ui.imageComponent(t) })
end

-- Text. key = an interface text key (filled in the current language); text = fixed text;
-- tracking = extra space after each character in em; shadowColor and shadowOffset (canvas units)
-- draw a copy of the text under it.
function ui.label(t)
  local components = {
    {
      type = "Label",
      text = t.text or "",
      color = t.color or ui.colors.cream,
      font = t.font or "sans",
      fontSize = t.fontSize or 48,
      bold = t.bold,
      align = t.align or 1,
      verticalAlign = t.verticalAlign or 1,
      wrap = t.wrap,
      autoSize = t.autoSize,
      minSize = t.minSize,
      maxSize = t.maxSize,
      lineSpacing = t.lineSpacing,
      italic = t.italic,
      tracking = t.tracking,
      shadowColor = t.shadowColor,
      shadowOffset = t.shadowOffset,
    },
  }
  if t.key then
    components[#components + 1] = { type = "UIText_Local", myId = t.key }
  end
  return element(t, components)
end

-- A button: a picture that takes taps, with a click bound to a method (ui.call).
function ui.button(t)
  local components = {
    ui.imageComponent({
      color = t.color, sprite = t.sprite, border = t.border, borderScale = t.borderScale,
      raycast = true,
    }),
    { type = "Button", onClick = t.onClick },
  }
  return element(t, components)
end

-- The root of an interface: scales the 1080 x 1920 design to fit the screen whole.
function ui.canvas(t)
  return {
    name = t.name or "Canvas",
    components = append({
      { type = "RectTransform" },
      { type = "Canvas", sortOrder = t.sortOrder or 0, referenceResolution = { 1080, 1920 } },
    }, t.components),
    children = t.children or {},
  }
end

return ui
