-- Tables and desks.
--
--   desk { wall = "right", along = 2 }            -- drawers "Drawer1".."DrawerN" in its pedestal
--   sideTable { position = {-3, 0, 4} }
--   table { position = {0, 0, 0}, width = 7 }
--
-- A desk's drawers work as a cabinet's (see cabinets.lua): each moves along its local -z.
-- Things put on a table go in `children`, in the table's frame: its top is at y = height.
local S = require "kit.shape"
local palettes = require "kit.palettes"
local cabinets = require "kit.props.cabinets"

local tables = {}

local function turnedLeg(h, at, thick)
  local r = thick or 0.22
  return S.lathe({ { 0, 0 }, { r * 0.7, 0 }, { r * 0.85, 0.15 }, { r * 0.6, h * 0.35 },
                   { r * 1.1, h * 0.62 }, { r * 0.8, h * 0.72 }, { r, h * 0.86 }, { r, h },
                   { 0, h } }, at, 0.05)
end

-- A writing desk: size (default {10.4, 5.2, 4.6}); a pedestal of drawers (default 3)
-- on drawerSide ("right" or "left", as seen from the front), turned legs at the other end; pull
-- (see cabinets), color, metal, leather (the writing surface's colour, or false), palette.
function tables.desk(t)
  t = t or {}
  local c = t.palette or palettes.study
  local width, height, depth = S.size(t, { 10.4, 5.2, 4.6 })
  local top = 0.34
  local side = t.drawerSide == "left" and -1 or 1
  local pedestal = t.pedestalWidth or 3.6
  local px0 = side > 0 and width / 2 - 0.2 - pedestal or -width / 2 + 0.2
  local shapes, recess, drawers = cabinets.stack({
    palette = c, x0 = px0, x1 = px0 + pedestal, y0 = 0.35, y1 = height - top, depth = depth - 0.4,
    drawers = t.drawers or 3, pull = t.pull, color = t.color, metal = t.metal,
    pullKind = t.pullKind,
  })
  S.append(shapes, {
    S.box({ width, top, depth }, { 0, height - top / 2, 0 }, S.bevel.trim),
    S.box({ pedestal + 0.2, 0.35, depth - 0.3 }, { px0 + pedestal / 2, 0.175, 0 },
          S.bevel.furniture, { sharp = { "bottom" } }),
    -- The apron under the top between the pedestal and the legs.
    S.box({ width - pedestal - 0.6, 0.7, 0.16 },
          { -side * (pedestal / 2 + 0.1), height - top - 0.35, -(depth - 0.4) / 2 + 0.08 },
          S.bevel.furniture),
    S.box({ width - pedestal - 0.6, 0.7, 0.16 },
          { -side * (pedestal / 2 + 0.1), height - top - 0.35, (depth - 0.4) / 2 - 0.08 },
          S.bevel.furniture),
    S.box({ 0.16, 0.7, depth - 0.6 }, { -side * (width / 2 - 0.45), height - top - 0.35, 0 },
          S.bevel.furniture),
  })
  for _, z in ipairs({ -1, 1 }) do
    shapes[#shapes + 1] = turnedLeg(height - top, { -side * (width / 2 - 0.45), 0,
                                                     z * ((depth - 0.4) / 2 - 0.1) }, 0.26)
  end
  local children = {
    S.part("Carcass", S.wood(t.color or c.wood), shapes),
    S.part("Recess", S.wood(t.innerColor or c.woodDark), recess),
  }
  if t.leather ~= false then
    children[#children + 1] = S.part("Leather", S.paint(t.leather or c.wainscot, 0.25), {
      S.box({ width * 0.42, 0.04, depth * 0.6 }, { -side * width * 0.08, height + 0.02, -0.1 },
            0.02),
    })
  end
  S.append(children, drawers)
  return S.prop(t, "Desk", depth / 2, children, nil, t.offset or 0.35)
end

-- A small round table on a turned column and three curved feet: size (default {3.2, 2.9, 3.2}),
-- color, palette.
function tables.sideTable(t)
  t = t or {}
  local c = t.palette or palettes.study
  local width, h = S.size(t, { 3.2, 2.9, 3.2 })
  local r = width / 2
  local shapes = {
    S.cylinder(r, 0.2, { 0, h - 0.1, 0 }, 0.09),
    S.cylinder(r * 0.45, 0.12, { 0, h - 0.26, 0 }, 0.04),
    S.lathe({ { 0, 0.3 }, { 0.2, 0.3 }, { 0.28, 0.55 }, { 0.12, 0.9 }, { 0.16, h * 0.6 },
              { 0.11, h - 0.3 }, { 0, h - 0.3 } }, { 0, 0, 0 }, 0.04),
  }
  for i = 0, 2 do
    local a = math.rad(120 * i + (t.footTurn or 30))
    local function at(d, y)
      return { d * math.cos(a), y, d * math.sin(a) }
    end
    shapes[#shapes + 1] = S.tube({ at(0.1, 0.7), at(0.5, 0.45), at(0.95, 0.12), at(1.2, 0.1) },
                                 0.1, { smooth = true })
    shapes[#shapes + 1] = S.sphere(0.12, at(1.22, 0.11))
  end
  return S.prop(t, "SideTable", r, { S.part("Wood", S.wood(t.color or c.wood), shapes) })
end

-- A four-legged table: size (default {7, 4.6, 4}), color, cloth (a runner's colour, or none),
-- palette.
function tables.table(t)
  t = t or {}
  local c = t.palette or palettes.study
  local width, height, depth = S.size(t, { 7, 4.6, 4 })
  local shapes = {
    S.box({ width, 0.3, depth }, { 0, height - 0.15, 0 }, S.bevel.trim),
    S.box({ width - 0.8, 0.55, depth - 0.8 }, { 0, height - 0.55, 0 }, S.bevel.furniture),
  }
  for _, x in ipairs({ -1, 1 }) do
    for _, z in ipairs({ -1, 1 }) do
      shapes[#shapes + 1] = turnedLeg(height - 0.3, { x * (width / 2 - 0.45), 0,
                                                       z * (depth / 2 - 0.45) }, 0.24)
    end
  end
  local children = { S.part("Wood", S.wood(t.color or c.wood), shapes) }
  if t.cloth then
    children[2] = S.part("Runner", S.cloth(t.cloth), {
      S.box({ width * 0.3, 0.04, depth + 0.3 }, { 0, height + 0.02, 0 }, 0.02),
    })
  end
  return S.prop(t, "Table", depth / 2, children)
end

return tables
