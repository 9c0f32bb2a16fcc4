-- The study's own things: a floor of boards, a coat stand with her reading shawl, a brass
-- telescope on a tripod, a map chest of wide shallow drawers, a glass-fronted cabinet of
-- instruments, a wastepaper basket of crumpled sketches, an inkwell with its pen, her pocket
-- watch with its engraved back, and the little steel key Tock wears on a green ribbon.
--
--   local study = require "kit.props.study"
--   study.telescope { position = { -9.4, 0, -8.6 }, turn = 150 }
--   study.pocketWatch { code = "3816", time = { 10, 10 } }
--
-- Every prop takes `palette` (default study.palette) and stands as the kit's props do
-- (kit/shape.lua); part names are given with each.
local S = require "kit.shape"
local palettes = require "kit.palettes"
local cabinets = require "kit.props.cabinets"
local walls = require "kit.props.walls"
local marks = require "kit.props.marks"

local study = {}

study.palette = S.with(palettes.study, {
  gold = "#E2B866", steel = "#AEB6BC", ribbon = "#4E8A4A", ribbonDark = "#356436",
  engraving = "#4A3416", glass = "#BFD8D6", velvet = "#7A2E34", shawl = "#C9853F",
  shawlDark = "#9A5E2C", wicker = "#B98F55", sketch = "#EFE4CC", boards = "#B4895C",
  boards2 = "#A37A50",
})

local function pal(t)
  return t.palette or study.palette
end

local function free(t, name, children, components)
  return S.prop({ name = t.name, position = t.position or { 0, 0, 0 }, rotation = t.rotation,
                  turn = t.turn, scale = t.scale, active = t.active, children = t.children,
                  components = t.components }, name, 0, children, components)
end

-- Sets a finer chord tolerance on every shape under an object, for a thing seen close up.
local function fine(object, tolerance)
  for _, c in ipairs(object.components or {}) do
    for _, shape in ipairs(c.shape or {}) do
      shape.tolerance = tolerance
    end
  end
  for _, child in ipairs(object.children or {}) do
    fine(child, tolerance)
  end
  return object
end

-- ---- the shell ------------------------------------------------------------------------------

-- The floor: 24 by 24 about the origin, its top at y = 0, of long boards running along x in two
-- shades, their ends staggered, on the plinth every room stands on. Parameters: boards (two
-- colours), seam, width (of a board, default 1.5), palette. Parts: "Boards1", "Boards2", "Seams".
function study.floor(t)
  t = t or {}
  local c = pal(t)
  local half = 12.6
  local w = t.width or 1.5
  local rows = math.floor(2 * half / w + 0.5)
  local lists = { {}, {} }
  local rand = S.random(t.seed or 4)
  for r = 0, rows - 1 do
    local z = -half + w * (r + 0.5)
    -- Each row is cut in two or three lengths at staggered joints.
    local x = -half
    local k = 0
    while x < half - 0.01 do
      local len = math.min(half - x, rand(6, 11))
      if half - (x + len) < 2 then len = half - x end
      local list = lists[(r + k) % 2 + 1]
      list[#list + 1] = S.box({ len - 0.06, 0.12, w - 0.06 }, { x + len / 2, -0.06, z }, 0.035,
                              { sharp = { "bottom" } })
      x = x + len
      k = k + 1
    end
  end
  local colors = t.boards or { c.boards, c.boards2 }
  return S.node(t.name or "Floor", { children = {
    S.part("Boards1", S.wood(colors[1]), lists[1]),
    S.part("Boards2", S.wood(colors[2]), lists[2]),
    S.part("Seams", S.paint(t.seam or c.floorSeam, 0.2), {
      S.box({ 2 * half, 0.9, 2 * half }, { 0, -0.55, 0 }, 0.08, { sharp = { "bottom" } }),
    }),
    walls.plinth({ palette = c }),
  } })
end

-- ---- standing things ------------------------------------------------------------------------

-- A turned coat stand with four hooks, her reading shawl hung from one and a hat on another:
-- size (its height, default 10). Parts: "Stand", "Hooks", "Shawl" (sways about its local z from
-- its hook), "Hat".
function study.coatStand(t)
  t = t or {}
  local c = pal(t)
  local h = t.size or 10
  local wood = S.wood(t.color or c.wood)
  local stand = {
    S.lathe({ { 0, 0 }, { 0.2, 0 }, { 0.16, h * 0.2 }, { 0.13, h * 0.85 }, { 0.22, h * 0.9 },
              { 0.2, h * 0.96 }, { 0.1, h }, { 0, h } }, { 0, 0, 0 }, 0.03),
    S.sphere(0.26, { 0, h + 0.1, 0 }),
  }
  for i = 0, 2 do
    local a = math.rad(120 * i + 30)
    stand[#stand + 1] = S.tube({ { 0, 0.9, 0 }, { 0.8 * math.cos(a), 0.35, 0.8 * math.sin(a) },
                                 { 1.35 * math.cos(a), 0.08, 1.35 * math.sin(a) } }, 0.1,
                               { smooth = true })
  end
  local hooks = {}
  for i = 0, 3 do
    local a = math.rad(90 * i)
    local dx, dz = math.cos(a), math.sin(a)
    hooks[#hooks + 1] = S.tube({ { 0.1 * dx, h * 0.9, 0.1 * dz }, { 0.55 * dx, h * 0.9 + 0.05,
                                   0.55 * dz }, { 0.72 * dx, h * 0.9 + 0.35, 0.72 * dz } }, 0.05,
                               { smooth = true })
    hooks[#hooks + 1] = S.sphere(0.08, { 0.72 * dx, h * 0.9 + 0.4, 0.72 * dz })
  end
  -- The shawl is folded over the front hook (-z): a fold on the hook, two falls of cloth in front
  -- of and behind it, a fringe at their feet.
  local fall = S.polygon({ { -0.7, 0 }, { 0.7, 0 }, { 0.85, -2.6 }, { 0.3, -3.2 }, { -0.35, -3.0 },
                           { -0.9, -2.5 } }, 0.25)
  local shawl = {
    S.capsule(0.2, 1.3, { 0, 0, 0 }, { rotation = { 0, 0, 90 } }),
    S.extrude(fall, 0.16, { 0, -0.05, -0.16 }, 0.07, { rotation = { -6, 0, 0 } }),
    S.extrude(fall, 0.16, { 0.05, -0.05, 0.16 }, 0.07,
              { rotation = { 6, 0, 0 }, scale = { 0.95, 0.8, 1 } }),
  }
  local fringe = {}
  for i = 0, 7 do
    local x = -0.8 + i * 0.23
    local y = -2.55 - 0.65 * (1 - math.abs(x + 0.05) / 0.9)
    fringe[#fringe + 1] = S.box({ 0.05, 0.4, 0.05 }, { x, y - 0.18, -0.22 }, 0.02)
  end
  return free(t, "CoatStand", {
    S.part("Stand", wood, stand),
    S.part("Hooks", S.metal(t.metal or c.brass), hooks),
    S.part("Shawl", S.cloth(t.shawl or c.shawl), shawl, {
      position = { 0, h * 0.9 + 0.3, -0.62 },
      children = { S.part("Fringe", S.cloth(c.shawlDark), fringe) },
    }),
    S.part("Hat", S.cloth(t.hat or c.wainscot), {
      S.cylinder(0.95, 0.08, { 0, 0, 0 }, 0.04),
      S.lathe({ { 0, 0 }, { 0.55, 0 }, { 0.5, 0.75 }, { 0, 0.8 } }, { 0, 0, 0 }, 0.12),
    }, { position = { 0.7, h * 0.9 + 0.5, 0.05 }, rotation = { 0, 0, -16 },
         children = { S.part("Band", S.cloth(c.accent), {
           S.cylinder(0.56, 0.16, { 0, 0.14, 0 }, 0.03) }) } }),
  })
end

-- A low footstool: a buttoned, upholstered top on four short turned legs: size (default
-- {2.6, 1.5, 1.9}), color (the cloth), wood. Parts: "Legs", "Top", "Buttons".
function study.footstool(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 2.6, 1.5, 1.9 })
  local legs, buttons = {}, {}
  for _, x in ipairs({ -1, 1 }) do
    for _, z in ipairs({ -1, 1 }) do
      legs[#legs + 1] = S.lathe({ { 0, 0 }, { 0.1, 0 }, { 0.15, 0.25 }, { 0.09, 0.5 },
                                  { 0.13, 0.7 }, { 0, 0.7 } },
                                { x * (w / 2 - 0.25), 0, z * (d / 2 - 0.25) }, 0.03)
    end
  end
  for _, x in ipairs({ -0.5, 0, 0.5 }) do
    buttons[#buttons + 1] = S.sphere(0.07, { x * w * 0.5, h + 0.02, 0 })
  end
  return free(t, "Footstool", {
    S.part("Legs", S.wood(t.wood or c.wood), S.append(legs, {
      S.box({ w, 0.22, d }, { 0, 0.78, 0 }, S.bevel.furniture) })),
    S.part("Top", S.cloth(t.color or c.accent), {
      S.box({ w + 0.1, h - 0.8, d + 0.1 }, { 0, 0.8 + (h - 0.8) / 2, 0 }, 0.3) }),
    S.part("Buttons", S.cloth(c.accent2), buttons),
  })
end

-- A brass telescope on a wooden tripod, its tube tilted up and out: size (the tripod's height,
-- default 5), tilt (degrees up from level, default 22). Parts: "Tripod", "Head", "Tube" (turns
-- about its local x at the head: the telescope tilts), "Trim".
function study.telescope(t)
  t = t or {}
  local c = pal(t)
  local h = t.size or 5
  local brass = S.metal(t.metal or c.brass)
  local legs = {}
  for i = 0, 2 do
    local a = math.rad(120 * i + 90)
    legs[#legs + 1] = S.tube({ { 0.15 * math.cos(a), h, 0.15 * math.sin(a) },
                               { 1.5 * math.cos(a), 0, 1.5 * math.sin(a) } }, 0.1)
    legs[#legs + 1] = S.sphere(0.13, { 1.5 * math.cos(a), 0.06, 1.5 * math.sin(a) })
  end
  local len = 4.4
  local tube = {
    S.cylinder(0.26, len * 0.55, { 0, 0, len * 0.12 }, 0.05, { rotation = { 90, 0, 0 } }),
    S.cylinder(0.2, len * 0.35, { 0, 0, -len * 0.3 }, 0.04, { rotation = { 90, 0, 0 } }),
    S.cylinder(0.15, len * 0.2, { 0, 0, -len * 0.55 }, 0.03, { rotation = { 90, 0, 0 } }),
    S.cylinder(0.33, 0.5, { 0, 0, len * 0.42 }, 0.06, { rotation = { 90, 0, 0 } }),
  }
  local trim = {
    S.torus(0.28, 0.05, { 0, 0, -len * 0.16 }),
    S.torus(0.22, 0.045, { 0, 0, -len * 0.46 }),
    S.torus(0.34, 0.05, { 0, 0, len * 0.17 + 0.01 }),
    S.cylinder(0.08, 0.4, { 0, 0, -len * 0.66 }, 0.02, { rotation = { 90, 0, 0 } }),
  }
  for i, v in ipairs(trim) do
    if v.kind == "torus" then trim[i].rotation = { 90, 0, 0 } end
  end
  return free(t, "Telescope", {
    S.part("Tripod", S.wood(t.color or c.wood), legs),
    S.part("Head", brass, {
      S.cylinder(0.3, 0.3, { 0, h + 0.05, 0 }, 0.06),
      S.box({ 0.12, 0.55, 0.5 }, { -0.3, h + 0.35, 0 }, 0.04),
      S.box({ 0.12, 0.55, 0.5 }, { 0.3, h + 0.35, 0 }, 0.04),
    }),
    S.part("Tube", brass, tube, {
      position = { 0, h + 0.55, 0 }, rotation = { -(t.tilt or 22), 0, 0 },
      children = { S.part("Trim", S.metal(c.woodDark, 0.5), trim) },
    }),
  }, { S.tapBox({ 3.2, h + 2, 3.2 }, { 0, (h + 2) / 2, 0 }) })
end

-- A map chest: a low wide cabinet of shallow drawers with brass label plates, on a plinth; a
-- rolled map and a folded one lie on top. size (default {6.4, 3.8, 2.8}), drawers (default 5).
-- Parts: "Carcass", "Recess", "Drawer1".."DrawerN", "Plates", "Maps".
function study.mapChest(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 6.4, 3.8, 2.8 })
  local count = t.drawers or 5
  local shapes, recess, drawers = cabinets.stack({
    palette = c, x0 = -w / 2, x1 = w / 2, y0 = 0.4, y1 = h - 0.25, depth = d, drawers = count,
    color = t.color, metal = t.metal, pullKind = "knob",
  })
  S.append(shapes, {
    S.box({ w + 0.25, 0.25, d + 0.2 }, { 0, h - 0.125, -0.05 }, S.bevel.trim,
          { sharp = { "back" } }),
    S.box({ w, 0.4, d - 0.1 }, { 0, 0.2, 0 }, S.bevel.furniture, { sharp = { "bottom" } }),
  })
  local plates = {}
  local each = (h - 0.65 - 0.16 * (count + 1)) / count
  for i = 1, count do
    local y = h - 0.25 - 0.16 * i - each * (i - 1) - each / 2
    for _, x in ipairs({ -w * 0.3, w * 0.3 }) do
      plates[#plates + 1] = S.box({ 0.7, each * 0.4, 0.04 }, { x, y + each * 0.05, -d / 2 - 0.2 },
                                  0.015)
    end
  end
  local top = h
  local maps = {
    S.cylinder(0.22, 3.2, { -0.6, top + 0.22, -0.3 }, 0.05, { rotation = { 0, 0, 90 } }),
    S.cylinder(0.18, 2.6, { -0.2, top + 0.62, -0.1 }, 0.05, { rotation = { 0, 8, 90 } }),
    S.box({ 2.2, 0.1, 1.6 }, { 1.7, top + 0.05, 0.1 }, 0.03, { rotation = { 0, -10, 0 } }),
  }
  local children = {
    S.part("Carcass", S.wood(t.color or c.wood), shapes),
    S.part("Recess", S.wood(c.woodDark), recess),
    S.part("Plates", S.metal(t.metal or c.brass), plates),
    S.part("Maps", S.paint(c.paper, 0.2), maps, {
      children = { S.part("Ties", S.cloth(c.accent), {
        S.torus(0.23, 0.035, { -1.4, top + 0.22, -0.3 }, { rotation = { 0, 0, 90 } }),
        S.torus(0.23, 0.035, { 0.2, top + 0.22, -0.3 }, { rotation = { 0, 0, 90 } }),
      }) },
    }),
  }
  S.append(children, drawers)
  return S.prop(t, "MapChest", d / 2, children, nil, t.offset or 0.35)
end

-- A tall glass-fronted cabinet of instruments: two glazed doors in a walnut case, three shelves
-- of brass things (a sextant, a small orrery, dividers, a magnifier, gears) behind them, a
-- cornice and a base with a drawer. size (default {4.6, 9.6, 2.2}). Parts: "Case", "Inside",
-- "Shelves", "Instruments", "Glass" and "Doors" (the glazing bars).
function study.instrumentCabinet(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 4.6, 9.6, 2.2 })
  local wood = S.wood(t.color or c.wood)
  local base = 2.2
  local case = {
    S.box({ 0.3, h - 0.5, d }, { -w / 2 + 0.15, h / 2 - 0.25, 0 }, S.bevel.furniture,
          { sharp = { "back" } }),
    S.box({ 0.3, h - 0.5, d }, { w / 2 - 0.15, h / 2 - 0.25, 0 }, S.bevel.furniture,
          { sharp = { "back" } }),
    S.box({ w, base, d }, { 0, base / 2, 0 }, S.bevel.furniture, { sharp = { "back" } }),
    S.box({ w + 0.4, 0.35, d + 0.3 }, { 0, h - 0.3, -0.15 }, S.bevel.trim, { sharp = { "back" } }),
    S.box({ w + 0.2, 0.25, d + 0.15 }, { 0, h - 0.6, -0.07 }, S.bevel.furniture,
          { sharp = { "back" } }),
    S.box({ w + 0.2, 0.3, d + 0.15 }, { 0, 0.15, -0.07 }, S.bevel.furniture,
          { sharp = { "back", "bottom" } }),
  }
  -- The drawer front in the base, its knob.
  local drawer = { S.panel({ w - 0.8, base - 0.8, 0.1 }, { 0, base / 2 + 0.05, -d / 2 - 0.04 },
                           { columns = 2, rows = 1, margin = 0.15, relief = 0.03, moulding = 0,
                             bevel = S.bevel.furniture }) }
  local innerTop, innerBottom = h - 0.75, base
  local shelves, things, gears = {}, {}, {}
  local step = (innerTop - innerBottom) / 3
  for i = 1, 2 do
    shelves[#shelves + 1] = S.box({ w - 0.6, 0.12, d - 0.4 }, { 0, innerBottom + step * i, 0.1 },
                                  0.03)
  end
  -- Bottom shelf: a small orrery on a turned foot, a magnifier.
  local y1 = innerBottom
  S.append(things, {
    S.lathe({ { 0, 0 }, { 0.4, 0 }, { 0.12, 0.3 }, { 0.06, 1.1 }, { 0, 1.1 } }, { -0.9, y1, 0.2 },
            0.03),
    S.sphere(0.28, { -0.9, y1 + 1.35, 0.2 }),
    S.torus(0.75, 0.03, { -0.9, y1 + 1.35, 0.2 }, { rotation = { 15, 0, 10 } }),
    S.torus(0.55, 0.03, { -0.9, y1 + 1.35, 0.2 }, { rotation = { -20, 0, -12 } }),
    S.sphere(0.1, { -0.2, y1 + 1.5, 0.2 }),
    S.sphere(0.08, { -1.4, y1 + 1.2, 0.3 }),
    S.torus(0.32, 0.05, { 0.95, y1 + 0.9, 0.1 }, { rotation = { 90, 0, 0 } }),
    S.cylinder(0.06, 0.9, { 0.95, y1 + 0.35, 0.1 }, 0.02),
  })
  -- Middle shelf: a sextant's arc and arms, dividers.
  local y2 = innerBottom + step
  S.append(things, {
    S.extrude(S.polygon({ { -0.9, 0 }, { 0.9, 0 }, { 0.7, 0.3 }, { 0, 1.5 }, { -0.7, 0.3 } }, 0.05,
                        { { { -0.6, 0.22 }, { 0.6, 0.22 }, { 0, 1.1 } } }), 0.06,
              { -0.6, y2 + 0.25, 0.45 }, 0.02),
    S.torus(0.16, 0.04, { -0.6, y2 + 1.6, 0.4 }, { rotation = { 90, 0, 0 } }),
    S.tube({ { 0.8, y2 + 0.02, 0.2 }, { 1.05, y2 + 1.3, 0.35 } }, 0.035),
    S.tube({ { 1.4, y2 + 0.02, 0.2 }, { 1.05, y2 + 1.3, 0.35 } }, 0.035),
    S.sphere(0.08, { 1.05, y2 + 1.33, 0.35 }),
  })
  -- Top shelf: a row of brass gears standing on edge, a small clock movement.
  local y3 = innerBottom + 2 * step
  for i, g in ipairs({ { -1.2, 0.5, 12 }, { -0.3, 0.38, 10 }, { 0.5, 0.55, 14 },
                       { 1.3, 0.32, 9 } }) do
    gears[#gears + 1] = S.extrude(S.gear({ teeth = g[3], radius = g[2], depth = g[2] * 0.18,
                                           hole = g[2] * 0.15, spokes = 4, rim = g[2] * 0.18,
                                           hub = g[2] * 0.3, spokeWidth = g[2] * 0.16 }),
                                  0.08, { g[1], y3 + g[2], 0.3 + (i % 2) * 0.2 }, 0.02,
                                  { rotation = { 0, (i - 2) * 12, 0 } })
  end
  local glazing = {}
  local doorW = (w - 0.6) / 2
  for _, x in ipairs({ -doorW / 2, doorW / 2 }) do
    local dx = x
    local gh = innerTop - innerBottom
    local gy = innerBottom + gh / 2
    S.append(glazing, {
      S.box({ doorW, 0.16, 0.1 }, { dx, innerTop - 0.08, -d / 2 }, 0.03),
      S.box({ doorW, 0.16, 0.1 }, { dx, innerBottom + 0.08, -d / 2 }, 0.03),
      S.box({ 0.14, gh, 0.1 }, { dx - doorW / 2 + 0.07, gy, -d / 2 }, 0.03),
      S.box({ 0.14, gh, 0.1 }, { dx + doorW / 2 - 0.07, gy, -d / 2 }, 0.03),
      S.box({ 0.06, gh, 0.06 }, { dx, gy, -d / 2 - 0.01 }, 0.02),
      S.box({ doorW, 0.06, 0.06 }, { dx, innerBottom + gh / 3, -d / 2 - 0.01 }, 0.02),
      S.box({ doorW, 0.06, 0.06 }, { dx, innerBottom + gh * 2 / 3, -d / 2 - 0.01 }, 0.02),
    })
  end
  return S.prop(t, "InstrumentCabinet", d / 2, {
    S.part("Case", wood, case),
    S.part("Drawer", wood, drawer, { children = {
      S.part("Knobs", S.metal(c.brass), {
        S.sphere(0.14, { -(w - 0.8) / 4, base / 2 + 0.05, -d / 2 - 0.2 }),
        S.sphere(0.14, { (w - 0.8) / 4, base / 2 + 0.05, -d / 2 - 0.2 }),
      }) } }),
    S.part("Inside", S.paint(t.inside or c.velvet, 0.15), {
      S.box({ w - 0.6, innerTop - innerBottom, 0.1 }, { 0, (innerTop + innerBottom) / 2,
                                                      d / 2 - 0.05 }, 0.02,
            { sharp = { "back" } }),
    }),
    S.part("Shelves", wood, shelves),
    S.part("Instruments", S.metal(c.brass), things, {
      children = { S.part("Gears", S.metal("#C98E4A"), gears) } }),
    S.part("Doors", wood, glazing),
    S.part("Glass", { color = { 0.78, 0.88, 0.9, 0.22 }, blend = 1, smoothness = 0.95,
                      castShadows = false }, {
      S.box({ w - 0.7, innerTop - innerBottom - 0.2, 0.03 }, { 0, (innerTop + innerBottom) / 2,
                                                            -d / 2 + 0.02 }, 0.01),
    }),
  }, { S.tapBox({ w, h, d }, { 0, h / 2, 0 }, 1) }, t.offset or 0.35)
end

-- A wicker wastepaper basket with crumpled sketches in it and one beside it, unrolled enough to
-- show a great clock's face: size (its height, default 1.9). Parts: "Basket", "Rim",
-- "Crumpled" (the balls of paper, which roll) and "Sketch".
function study.wastebasket(t)
  t = t or {}
  local c = pal(t)
  local h = t.size or 1.9
  local r = h * 0.45
  local weave = {
    S.lathe({ { 0, 0 }, { r * 0.8, 0 }, { r, h }, { r - 0.08, h }, { r * 0.8 - 0.08, 0.1 },
              { 0, 0.1 } }, { 0, 0, 0 }, 0.03),
  }
  for i = 1, 4 do
    weave[#weave + 1] = S.torus(r * (0.8 + 0.2 * i / 5), 0.04, { 0, h * i / 5, 0 })
  end
  local balls = {}
  local rand = S.random(t.seed or 9)
  for _ = 1, 5 do
    local a = rand(0, 2 * math.pi)
    local d = rand(0, r * 0.5)
    balls[#balls + 1] = S.ellipsoid({ rand(0.3, 0.42), rand(0.26, 0.36), rand(0.3, 0.4) },
                                    { d * math.cos(a), h - 0.1 + rand(-0.05, 0.2),
                                      d * math.sin(a) }, { rotation = { rand(0, 90), rand(0, 90),
                                                                      0 } })
  end
  local sketch = {
    S.box({ 1.6, 0.02, 1.2 }, { r + 1.1, 0.01, -0.4 }, 0.008, { rotation = { 0, 25, 0 } }),
    S.cylinder(0.12, 1.2, { r + 0.25, 0.12, -0.75 }, 0.03, { rotation = { 90, 25, 0 } }),
  }
  return free(t, "Wastebasket", {
    S.part("Basket", S.wood(t.color or c.wicker), weave),
    S.part("Rim", S.wood(c.woodDark), { S.torus(r, 0.07, { 0, h, 0 }) }),
    S.part("Crumpled", S.paint(c.sketch, 0.15), balls),
    S.part("Sketch", S.paint(c.sketch, 0.15), sketch, { children = {
      -- A tower clock's face drawn in ink on the flattened sheet.
      S.part("Drawing", S.paint(c.ink, 0.2), {
        S.torus(0.36, 0.025, { r + 1.1, 0.03, -0.4 }),
        S.box({ 0.04, 0.01, 0.26 }, { r + 1.1, 0.03, -0.5 }, 0.005, { rotation = { 0, 25, 0 } }),
        S.box({ 0.2, 0.01, 0.04 }, { r + 1.2, 0.03, -0.4 }, 0.005, { rotation = { 0, 25, 0 } }),
        S.box({ 0.9, 0.01, 0.03 }, { r + 1.1, 0.03, 0.05 }, 0.005, { rotation = { 0, 25, 0 } }),
      }) } }),
  })
end

-- A tall wicker holder of rolled maps and plans, some tied, leaning every way: size (its
-- height, default 2.4), seed. Parts: "Holder", "Rolls", "Ties".
function study.mapRolls(t)
  t = t or {}
  local c = pal(t)
  local h = t.size or 2.4
  local r = h * 0.32
  local rand = S.random(t.seed or 6)
  local holder = { S.lathe({ { 0, 0 }, { r * 0.9, 0 }, { r, h }, { r - 0.08, h },
                             { r * 0.9 - 0.08, 0.1 }, { 0, 0.1 } }, { 0, 0, 0 }, 0.03) }
  for i = 1, 5 do
    holder[#holder + 1] = S.torus(r * (0.9 + 0.1 * i / 6), 0.045, { 0, h * i / 6, 0 })
  end
  local rolls, ties = {}, {}
  for i = 1, 6 do
    local a = math.rad(60 * i + rand(-15, 15))
    local d = r * 0.5
    local len = rand(h * 1.1, h * 1.7)
    local lean = rand(6, 16)
    local x, z = d * math.cos(a), d * math.sin(a)
    local rot = { lean * math.sin(a), 0, -lean * math.cos(a) }
    rolls[#rolls + 1] = S.cylinder(rand(0.13, 0.2), len, { x, 0.1 + len / 2, z }, 0.04,
                                   { rotation = rot })
    if i % 2 == 0 then
      ties[#ties + 1] = S.torus(0.19, 0.03, { x + math.sin(math.rad(lean)) * 0.4, h + 0.3, z },
                                { rotation = rot })
    end
  end
  return free(t, "MapRolls", {
    S.part("Holder", S.wood(t.color or c.wicker), holder),
    S.part("Rolls", S.paint(c.paper, 0.2), rolls),
    S.part("Ties", S.cloth(c.accent), ties),
  })
end

-- An inkwell of dark glass on a brass tray, a pen standing in it. Parts: "Well", "Tray", "Pen".
function study.inkwell(t)
  t = t or {}
  local c = pal(t)
  return free(t, "Inkwell", {
    S.part("Tray", S.metal(t.metal or c.brass), {
      S.cylinder(0.65, 0.08, { 0, 0.04, 0 }, 0.03, { scale = { 1.3, 1, 1 } }),
    }),
    S.part("Well", S.paint("#23303A", 0.85), {
      S.lathe({ { 0, 0 }, { 0.34, 0 }, { 0.38, 0.3 }, { 0.3, 0.5 }, { 0.14, 0.55 }, { 0.14, 0.66 },
                { 0, 0.66 } }, { 0, 0.08, 0 }, 0.04),
    }),
    S.part("Pen", S.paint(c.cream, 0.4), {
      S.tube({ { 0, 0.5, 0 }, { 0.3, 1.9, 0.12 } }, 0.04),
      S.extrude(S.polygon({ { 0, 0 }, { 0.16, 0.4 }, { 0.08, 1.1 }, { -0.02, 1.1 }, { -0.1, 0.5 } },
                          0.05), 0.02, { 0.28, 1.2, 0.11 }, 0, { rotation = { 0, 0, -12 } }),
    }),
  })
end

-- ---- her watch and Tock's key -------------------------------------------------------------

-- Bars round a face of radius r at z: long at the quarters.
local function faceBars(r, z)
  local shapes = {}
  for i = 1, 12 do
    local x, y = S.clockPoint(r * 0.8, i / 12)
    local long = i % 3 == 0
    shapes[#shapes + 1] = S.box({ r * (long and 0.07 or 0.045), r * (long and 0.2 or 0.12), 0.02 },
                                { x, y, z }, 0.008, { rotation = { 0, 0, -30 * i } })
  end
  return shapes
end

local function hand(name, length, width, angle, z, material)
  return S.part(name, material, {
    S.extrude(S.polygon({ { -width / 2, -length * 0.2 }, { width / 2, -length * 0.2 },
                          { width * 0.25, length * 0.8 }, { 0, length },
                          { -width * 0.25, length * 0.8 } }, width * 0.15), 0.02, { 0, 0, 0 },
              0.006),
  }, { position = { 0, 0, z }, rotation = { 0, 0, angle } })
end

-- Figures cut in a row across the back of a case of radius r, spaced apart as an engraver
-- would space them, the row's middle a little under the case's.
local function engraved(code, r)
  local shapes, h, pitch = {}, r * 0.3, r * 0.3
  for i = 1, #code do
    local x = (i - (#code + 1) / 2) * pitch
    S.append(shapes, S.digits(code:sub(i, i), h, { x, -r * 0.24, -0.01 }, r * 0.022))
  end
  return shapes
end

-- Her gold pocket watch, standing in the xy plane: its face toward -z, its back toward +z, the
-- bow on top. radius (of the case, default 0.7), time (default ten past ten), code (the digits
-- engraved in a row on the back, under her mark). Parts: "Case", "Face", "Bars", "HourHand",
-- "MinuteHand", "Crystal", "Bow" and "Back" (its "Engraving": "Mark" and "Digits", facing +z).
function study.pocketWatch(t)
  t = t or {}
  local c = pal(t)
  local r = t.radius or 0.7
  local thick = r * 0.4
  local gold = S.metal(t.metal or c.gold, 0.8)
  local time = t.time or { 10, 10 }
  local front = -thick / 2
  local ink = S.paint(c.ink, 0.4)
  local children = {
    S.part("Case", gold, {
      S.cylinder(r, thick, { 0, 0, 0 }, thick * 0.45, { rotation = { 90, 0, 0 } }),
      S.torus(r * 0.96, r * 0.06, { 0, 0, front - 0.01 }, { rotation = { 90, 0, 0 } }),
      S.torus(r * 0.96, r * 0.05, { 0, 0, -front + 0.01 }, { rotation = { 90, 0, 0 } }),
    }),
    -- Enamel: bright, a little lit from within, as it reads in the hand.
    S.part("Face", { color = t.face or "#FBF1DA", smoothness = 0.5,
                     emission = { 0.1, 0.085, 0.06 } }, {
      S.cylinder(r * 0.86, 0.02, { 0, 0, front - 0.005 }, 0.005, { rotation = { 90, 0, 0 } }),
    }),
    S.part("Bars", ink, S.append(faceBars(r * 0.86, front - 0.02), {
      -- The little seconds dial above six.
      S.torus(r * 0.16, r * 0.015, { 0, -r * 0.42, front - 0.02 }, { rotation = { 90, 0, 0 } }),
    })),
    hand("HourHand", r * 0.45, r * 0.1, -(time[1] % 12 + time[2] / 60) * 30, front - 0.04, ink),
    hand("MinuteHand", r * 0.68, r * 0.08, -time[2] * 6, front - 0.055, ink),
    S.part("Pin", gold, { S.cylinder(r * 0.05, 0.05, { 0, 0, front - 0.06 }, 0.01,
                                     { rotation = { 90, 0, 0 } }) }),
    S.part("Crystal", { color = { 0.9, 0.95, 1, 0.12 }, blend = 1, smoothness = 0.98,
                        castShadows = false }, {
      S.ellipsoid({ r * 0.88, r * 0.88, r * 0.12 }, { 0, 0, front - 0.02 }),
    }),
    S.part("Bow", gold, {
      S.cylinder(r * 0.1, r * 0.22, { 0, r + r * 0.08, 0 }, 0.02),
      S.cylinder(r * 0.16, r * 0.16, { 0, r + r * 0.24, 0 }, 0.03),
      S.torus(r * 0.3, r * 0.055, { 0, r + r * 0.58, 0 }, { rotation = { 90, 0, 0 } }),
    }),
  }
  -- The back, turned to face +z, so that what is cut in it reads rightly from behind.
  local code = t.code or "0000"
  local back = S.node("Back", { position = { 0, 0, -front + 0.02 }, rotation = { 0, 180, 0 },
    children = {
      S.part("Ring", S.metal(c.brass, 0.6), {
        S.torus(r * 0.82, r * 0.012, { 0, 0, -0.005 }, { rotation = { 90, 0, 0 } }),
      }),
      S.node("Engraving", { children = {
        marks.makersMark { name = "Mark", position = { 0, r * 0.38, -0.01 }, size = r * 0.46,
                           engraved = true, ink = c.engraving },
        S.part("Digits", S.paint(c.engraving, 0.5), engraved(code, r)),
        S.part("Line", S.paint(c.engraving, 0.5), {
          S.box({ r * 0.9, r * 0.02, 0.01 }, { 0, r * 0.07, -0.01 }, 0.004),
        }),
      } }),
    } })
  children[#children + 1] = back
  -- It is seen close to, a hand's width across the screen: curves want fine steps.
  return fine(free(t, "PocketWatch", children), t.tolerance or 0.002)
end

-- Tock's little steel key on its green ribbon, lying flat in the xz plane (its bit toward +x),
-- or hanging in the xy plane (hanging = true, bit down, the ribbon's loop up). size (its length,
-- default 0.9). Parts: "Key", "Ribbon".
function study.ribbonKey(t)
  t = t or {}
  local c = pal(t)
  local k = (t.size or 0.9) / 0.9
  local steel = S.metal(t.metal or c.steel, 0.8)
  local key = {
    S.torus(0.16 * k, 0.05 * k, { -0.32 * k, 0, 0 }, { rotation = { 90, 0, 0 } }),
    S.cylinder(0.04 * k, 0.55 * k, { 0.05 * k, 0, 0 }, 0.01, { rotation = { 0, 0, 90 } }),
    S.box({ 0.08 * k, 0.16 * k, 0.05 * k }, { 0.26 * k, -0.08 * k, 0 }, 0.01),
    S.box({ 0.06 * k, 0.1 * k, 0.05 * k }, { 0.16 * k, -0.06 * k, 0 }, 0.01),
  }
  local ribbon = {
    S.tube({ { -0.46 * k, 0, 0 }, { -0.7 * k, 0.2 * k, 0 }, { -0.95 * k, 0.05 * k, 0 },
             { -0.8 * k, -0.2 * k, 0 }, { -0.46 * k, 0, 0 } }, 0.04 * k, { smooth = true }),
    S.tube({ { -0.46 * k, 0, 0 }, { -0.75 * k, -0.35 * k, 0 }, { -0.7 * k, -0.6 * k, 0 } },
           0.04 * k, { smooth = true }),
  }
  local rotation = t.hanging and { 0, 0, -90 } or { 90, 0, 0 }
  return S.prop({ name = t.name, position = t.position or { 0, 0, 0 }, rotation = t.rotation,
                  turn = t.turn, active = t.active, children = t.children }, "RibbonKey", 0, {
    S.node("Lay", { rotation = rotation, children = {
      S.part("Key", steel, key),
      t.loop ~= false and S.part("Ribbon", S.cloth(t.ribbon or c.ribbon), ribbon) or nil,
    } }),
  })
end

-- The key as Tock wears it, in his frame (kit.props.tock): the green ribbon tied round his neck
-- and the key hanging from it on his breast. size (the key's, default 0.8). Part "Ribbon", and
-- the key ("Key", a ribbonKey without its loop).
function study.neckKey(t)
  t = t or {}
  local c = pal(t)
  local y, top = 1.6, 1.22
  return S.node(t.name or "NeckKey", { position = t.position, active = t.active, children = {
    S.part("Ribbon", S.cloth(t.ribbon or c.ribbon), {
      S.torus(0.8, 0.06, { 0, y, 0.02 }, { scale = { 1, 1, 0.9 }, rotation = { -8, 0, 0 } }),
      S.tube({ { -0.18, y - 0.06, -0.72 }, { -0.08, top + 0.12, -0.88 }, { 0, top, -0.9 } },
             0.045, { smooth = true }),
      S.tube({ { 0.18, y - 0.06, -0.72 }, { 0.08, top + 0.12, -0.88 }, { 0, top, -0.9 } },
             0.045, { smooth = true }),
    }),
    study.ribbonKey { name = "Key", palette = c, hanging = true, loop = false,
                      size = t.size or 0.8, position = { 0, top - 0.28 * (t.size or 0.8) / 0.9 -
                                                         0.02, -0.93 } },
  } })
end

-- A book lying open, its two halves a little raised toward the spine, a ribbon marker between
-- them: size (its width open, default 2). Parts: "Cover", "Pages" and "Leaf" (one page, turning
-- about the spine: its local z).
function study.openBook(t)
  t = t or {}
  local c = pal(t)
  local w = (t.size or 2) / 2
  local d = w * 1.3
  local tilt = 8
  local function half(side, lift)
    return S.box({ w, lift, d }, { side * w / 2, lift / 2, 0 }, 0.02,
                 { rotation = { 0, 0, -side * tilt } })
  end
  return free(t, "OpenBook", {
    S.part("Cover", S.paint(t.color or c.accent, 0.3), {
      S.box({ 2 * w + 0.1, 0.05, d + 0.1 }, { 0, 0.025, 0 }, 0.02),
    }),
    S.part("Pages", S.paint(c.paper, 0.2), { half(-1, 0.16), half(1, 0.16) }, { children = {
      S.part("Lines", S.paint(c.ink, 0.2), (function()
        local lines = {}
        for side = -1, 1, 2 do
          for i = 0, 5 do
            lines[#lines + 1] = S.box({ w * 0.7, 0.01, 0.05 },
                                      { side * w * 0.5, 0.2 + 0.005, d * 0.35 - i * d * 0.14 },
                                      0.004, { rotation = { 0, 0, -side * tilt } })
          end
        end
        return lines
      end)()),
      S.part("Marker", S.cloth(c.accent2), {
        S.box({ 0.08, 0.02, 0.8 }, { 0, 0.02, -d / 2 - 0.3 }, 0.01) }),
    } }),
    S.part("Leaf", S.paint(c.paper, 0.2), {
      S.box({ w * 0.96, 0.02, d * 0.96 }, { w * 0.48, 0, 0 }, 0.008),
    }, { position = { 0, 0.2, 0 }, rotation = { 0, 0, -tilt } }),
  })
end

return study
