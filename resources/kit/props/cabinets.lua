-- Cabinets with working drawers. A drawer is a hollow box (front, sides, back and bottom) behind
-- a front with a brass pull, in a hollow carcass, so a drawer pulled out shows its inside and
-- the dark behind it.
--
--   cabinet { wall = "right", along = 6, drawers = 3 }
--
-- Parts: "Carcass", "Recess", "Drawer1".."DrawerN" from the top, each with a collider the size of
-- its front (drawers are used close up, and 3.6 units each way would overlap).
-- A drawer's origin is the middle of its front face: moving it along its local -z (up to about
-- 0.7 of the cabinet's depth) pulls it out; `pull` (a list, or one number for the top drawer)
-- starts it so.
local S = require "kit.shape"
local palettes = require "kit.palettes"

local cabinets = {}

-- One drawer: width x height front, depth of its body; pull = how far out.
function cabinets.drawer(t)
  local c = t.palette or palettes.study
  local w, h, d = t.width, t.height, t.depth
  local wall = 0.1
  local wood = S.wood(t.color or c.wood)
  local body = {
    S.box({ w - 0.2, h - 0.25, wall }, { 0, 0.02, d - wall / 2 }, 0.03),
    S.box({ wall, h - 0.25, d - 0.14 }, { -(w - 0.2) / 2 + wall / 2, 0.02, d / 2 + 0.07 }, 0.03),
    S.box({ wall, h - 0.25, d - 0.14 }, { (w - 0.2) / 2 - wall / 2, 0.02, d / 2 + 0.07 }, 0.03),
    S.box({ w - 0.2, wall, d - 0.14 }, { 0, -h / 2 + 0.2, d / 2 + 0.07 }, 0.03),
  }
  local front = S.panel({ w, h, 0.16 }, { 0, 0, 0.08 }, {
    columns = 1, rows = 1, margin = math.min(0.22, h * 0.15), relief = 0.03, moulding = 0,
    fieldBevel = 0.06, bevel = S.bevel.furniture,
  })
  local pullShapes
  if (t.pullKind or "bar") == "knob" or w < 1.6 then
    pullShapes = {
      S.sphere(0.14, { 0, 0, -0.16 }),
      S.cylinder(0.07, 0.1, { 0, 0, -0.04 }, 0.02, { rotation = { 90, 0, 0 } }),
    }
  else
    local half = math.min(0.7, w * 0.18)
    pullShapes = {
      S.box({ 2 * half + 0.4, 0.34, 0.05 }, { 0, 0.02, -0.02 }, 0.025),
      S.tube({ { -half, 0.06, -0.05 }, { -half, 0, -0.22 }, { half, 0, -0.22 },
               { half, 0.06, -0.05 } }, 0.05, { smooth = true }),
    }
  end
  return {
    name = t.name,
    position = { t.position[1], t.position[2], t.position[3] - (t.pull or 0) },
    components = {
      S.mesh(wood, S.append({ front }, body)),
      S.exactBox({ w, h, 0.5 }, { 0, 0, 0.1 }),
    },
    children = { S.part("Pull", S.metal(t.metal or c.brass), pullShapes) },
  }
end

local function pullOf(t, i)
  if type(t.pull) == "table" then return t.pull[i] end
  if i == 1 then return t.pull end
  return nil
end

-- A hollow stack of drawers between x0 and x1, y0 and y1, its front at z = -depth / 2. Returns
-- the carcass shapes, the recess shapes and the drawer objects, named first..first+count-1.
function cabinets.stack(t)
  local c = t.palette or palettes.study
  local x0, x1, y0, y1, depth = t.x0, t.x1, t.y0, t.y1, t.depth
  local count = t.drawers or 3
  local side, rail = 0.22, 0.16
  local shapes = {
    S.box({ side, y1 - y0, depth }, { x0 + side / 2, (y0 + y1) / 2, 0 }, S.bevel.furniture,
          { sharp = { "back" } }),
    S.box({ side, y1 - y0, depth }, { x1 - side / 2, (y0 + y1) / 2, 0 }, S.bevel.furniture,
          { sharp = { "back" } }),
  }
  local recess = {
    S.box({ x1 - x0 - 2 * side, y1 - y0, 0.12 }, { (x0 + x1) / 2, (y0 + y1) / 2, depth / 2 - 0.06 },
          0.02, { sharp = { "back" } }),
  }
  local drawers = {}
  local inner = x1 - x0 - 2 * side
  local each = (y1 - y0 - rail * (count + 1)) / count
  for i = 1, count do
    local top = y1 - rail * i - each * (i - 1)
    -- The rail above each drawer, and the floor under it inside.
    shapes[#shapes + 1] = S.box({ inner, rail, depth - 0.1 }, { (x0 + x1) / 2, top + rail / 2,
                                                                  -0.05 }, 0.04)
    recess[#recess + 1] = S.box({ inner, 0.06, depth - 0.2 }, { (x0 + x1) / 2, top - each - 0.03,
                                                                  0 }, 0.02)
    drawers[#drawers + 1] = cabinets.drawer({
      name = "Drawer" .. ((t.first or 1) + i - 1), palette = c, color = t.color, metal = t.metal,
      width = inner - 0.06, height = each - 0.06, depth = depth * 0.8,
      position = { (x0 + x1) / 2, top - each / 2, -depth / 2 - 0.02 }, pull = pullOf(t, i),
      pullKind = t.pullKind,
    })
  end
  shapes[#shapes + 1] = S.box({ inner, rail, depth - 0.1 }, { (x0 + x1) / 2, y0 + rail / 2,
                                                                -0.05 }, 0.04)
  return shapes, recess, drawers
end

-- A chest of drawers on short turned feet: size (default {5.2, 5.4, 2.6}), drawers (default 3),
-- pull, pullKind ("bar" or "knob"), color, metal, palette.
function cabinets.cabinet(t)
  t = t or {}
  local c = t.palette or palettes.study
  local width, height, depth = S.size(t, { 5.2, 5.4, 2.6 })
  local feet = 0.6
  local shapes, recess, drawers = cabinets.stack({
    palette = c, x0 = -width / 2, x1 = width / 2, y0 = feet, y1 = height - 0.3, depth = depth,
    drawers = t.drawers, pull = t.pull, color = t.color, metal = t.metal, pullKind = t.pullKind,
  })
  shapes[#shapes + 1] = S.box({ width + 0.3, 0.3, depth + 0.25 }, { 0, height - 0.15, -0.1 },
                              S.bevel.trim, { sharp = { "back" } })
  shapes[#shapes + 1] = S.box({ width, 0.2, depth }, { 0, feet + 0.1, 0 }, S.bevel.furniture)
  for _, x in ipairs({ -1, 1 }) do
    for _, z in ipairs({ -1, 1 }) do
      shapes[#shapes + 1] = S.lathe({ { 0, 0 }, { 0.18, 0 }, { 0.26, 0.25 }, { 0.2, feet },
                                      { 0, feet } },
                                    { x * (width / 2 - 0.3), 0, z * (depth / 2 - 0.3) }, 0.05)
    end
  end
  local children = {
    S.part("Carcass", S.wood(t.color or c.wood), shapes),
    S.part("Recess", S.wood(t.innerColor or c.woodDark), recess),
  }
  S.append(children, drawers)
  return S.prop(t, "Cabinet", depth / 2, children)
end

return cabinets
