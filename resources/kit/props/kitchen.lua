-- The kitchen's props: the room's shell (a tiled floor and two papered walls), an iron range under
-- a tiled chimney breast, copper pans on a rail, a kettle, a plate dresser, a butler sink, jars,
-- bread, herbs, a broom, a garden door with glass in it, and its key.
--
--   local kitchen = require "kit.props.kitchen"
--   kitchen.range { wall = "left", along = -2 }
--   kitchen.key { position = { 0, 0.1, 0 }, flat = true }
--
-- Every prop takes `palette` (default kitchen.palette: the house's kitchen colours with the tiles,
-- copper and enamel this family needs) and stands as the kit's props do (kit/shape.lua).
local S = require "kit.shape"
local palettes = require "kit.palettes"
local doors = require "kit.props.doors"
local walls = require "kit.props.walls"

local kitchen = {}

kitchen.palette = S.with(palettes.kitchen, {
  tile = "#EDE3CC", tileBlue = "#6F8FA0", tileDark = "#B46A4E", grout = "#C9BC9E",
  floorTile = "#D3BE9A", floorTile2 = "#B18B68",
  copper = "#C77A4E", enamel = "#EFE6D2", enamelRim = "#3F5566", stove = "#3A3B3E",
  straw = "#D2AE6A", plaster = "#D9C9AC",
  garden = "#7FA266", gardenDark = "#557A4A", path = "#CDB58E",
})

local function pal(t)
  return t.palette or kitchen.palette
end

-- ---- the shell ----------------------------------------------------------------------------

-- The two walls of one half, 19.4 high: the left at x = 12 and the right at z = -12 (their faces),
-- each 0.6 thick and carried 0.6 past the floor's outer edge so that the corner closes.
function kitchen.walls(t)
  t = t or {}
  local c = pal(t)
  local h = t.wallHeight or 19.4
  local paint = S.paint(t.color or c.wall, 0.2)
  return S.node(t.name or "Walls", { children = {
    S.part("LeftWall", paint, {
      S.box({ 0.6, h, 24.6 }, { 12.3, h / 2 - 0.4, 0.3 }, 0.12,
            { subdivide = 0.55, sharp = { "bottom" } }) }),
    S.part("RightWall", paint, {
      S.box({ 25.2, h, 0.6 }, { 0, h / 2 - 0.4, -12.3 }, 0.12,
            { subdivide = 0.55, sharp = { "bottom" } }) }),
  } })
end

-- The floor: 24 by 24 about the origin, its top at y = 0, laid with square tiles in a checker
-- of two colours (tile, default 2), with a border of the darker one.
function kitchen.tileFloor(t)
  t = t or {}
  local c = pal(t)
  local size = t.tile or 2
  local n = math.floor(24 / size)
  local dark = {}
  for i = 0, n - 1 do
    for j = 0, n - 1 do
      if (i + j) % 2 == 1 then
        dark[#dark + 1] = S.box({ size - 0.08, 0.03, size - 0.08 },
                                { -12 + size * (i + 0.5), 0.005, -12 + size * (j + 0.5) }, 0.012,
                                { sharp = { "bottom" } })
      end
    end
  end
  return S.node(t.name or "Floor", { children = {
    S.part("Base", S.paint(t.color or c.floorTile, 0.35), {
      S.box({ 24.6, 0.8, 24.6 }, { -0.3, -0.4, 0.3 }, 0.12, { subdivide = 0.55 }) }),
    S.part("Tiles", S.paint(t.color2 or c.floorTile2, 0.35), dark),
    walls.plinth({ palette = c, top = -0.8 }),
  } })
end

-- A field of wall tiles, rows x columns of square tiles (each `tile` across, default 0.9) in
-- a plain colour with an every-other pattern in `accent`, on a grout board; it lies on the wall
-- with its back at z = 0, centred on x, its bottom at y = 0.
function kitchen.tiles(t)
  t = t or {}
  local c = pal(t)
  local cols, rows, size = t.columns or 6, t.rows or 5, t.tile or 0.9
  local w, h = cols * size, rows * size
  local plain, accent = {}, {}
  for i = 0, cols - 1 do
    for j = 0, rows - 1 do
      local list = ((i + j) % 2 == 0 and t.checker ~= false) and accent or plain
      if t.band and j ~= t.band then list = plain end
      list[#list + 1] = S.box({ size - 0.07, size - 0.07, 0.1 },
                              { -w / 2 + size * (i + 0.5), size * (j + 0.5), -0.09 }, 0.03,
                              { sharp = { "back" } })
    end
  end
  local children = {
    S.part("Grout", S.paint(c.grout, 0.2), {
      S.box({ w + 0.04, h + 0.04, 0.06 }, { 0, h / 2, -0.03 }, 0.01, { sharp = { "back" } }) }),
    S.part("Plain", S.ceramic(t.color or c.tile), plain),
  }
  if #accent > 0 then
    children[#children + 1] = S.part("Accent", S.ceramic(t.accent or c.tileBlue), accent)
  end
  return S.prop(t, "Tiles", 0, children, nil, t.offset or 0)
end

-- ---- cooking -------------------------------------------------------------------------------

-- A black iron range on short legs: size (default {7, 5.2, 3.6}); legs (the clear height under
-- it, default 1.3); an oven door and a fire door with brass handles, hotplates on top and a
-- brass rail along the front. Parts: "Body", "Trim" (brass), "Plates", "Under" (the shadow on
-- the floor beneath) and "Glow" (the fire behind its door's vents).
function kitchen.range(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 7, 5.2, 3.6 })
  local legs = t.legs or 1.3
  local iron = S.metal(t.color or c.stove, 0.45)
  local body = {
    S.box({ w, h - legs - 0.3, d }, { 0, legs + (h - legs - 0.3) / 2, 0 }, 0.1,
          { sharp = { "back" } }),
    S.box({ w + 0.3, 0.3, d + 0.2 }, { 0, h - 0.15, -0.1 }, 0.08, { sharp = { "back" } }),
    -- A plinth strip and the splash back at the rear.
    S.box({ w - 0.2, 0.25, d - 0.2 }, { 0, legs + 0.05, 0 }, 0.05),
    S.box({ w, 1.1, 0.3 }, { 0, h + 0.55, d / 2 - 0.15 }, 0.08, { sharp = { "back" } }),
  }
  -- Cabriole-ish legs.
  for _, x in ipairs({ -1, 1 }) do
    for _, z in ipairs({ -1, 1 }) do
      body[#body + 1] = S.lathe({ { 0, 0 }, { 0.28, 0 }, { 0.3, 0.12 }, { 0.17, 0.4 },
                                  { 0.2, legs - 0.2 }, { 0.3, legs + 0.05 }, { 0, legs + 0.05 } },
                                { x * (w / 2 - 0.4), 0, z * (d / 2 - 0.4) }, 0.04)
    end
  end
  -- The doors: the oven on the left (as seen from the front), the fire box on the right.
  local doorY = legs + 0.35 + (h - legs - 0.95) / 2
  local doorH = h - legs - 1.25
  local ow, fw = w * 0.52, w * 0.3
  local ox, fx = -w / 2 + 0.35 + ow / 2, w / 2 - 0.35 - fw / 2
  S.append(body, {
    S.panel({ ow, doorH, 0.2 }, { ox, doorY, -d / 2 - 0.08 },
            { columns = 1, rows = 1, margin = 0.3, relief = 0.05, moulding = 0.06,
              fieldBevel = 0.08 }),
    S.panel({ fw, doorH, 0.2 }, { fx, doorY, -d / 2 - 0.08 },
            { columns = 1, rows = 1, margin = 0.25, relief = 0.05, moulding = 0.05,
              fieldBevel = 0.08 }),
  })
  local trim = {
    -- The towel rail along the front, on two brackets.
    S.tube({ { -w / 2 - 0.1, h - 0.55, -d / 2 - 0.55 }, { w / 2 + 0.1, h - 0.55, -d / 2 - 0.55 } },
           0.08),
    S.sphere(0.14, { -w / 2 - 0.15, h - 0.55, -d / 2 - 0.55 }),
    S.sphere(0.14, { w / 2 + 0.15, h - 0.55, -d / 2 - 0.55 }),
    S.box({ 0.12, 0.2, 0.6 }, { -w / 2 + 0.3, h - 0.55, -d / 2 - 0.25 }, 0.04),
    S.box({ 0.12, 0.2, 0.6 }, { w / 2 - 0.3, h - 0.55, -d / 2 - 0.25 }, 0.04),
    -- Door handles and hinges, the vents of the fire door, a thermometer boss.
    S.tube({ { ox - ow * 0.3, doorY + doorH * 0.36, -d / 2 - 0.25 },
             { ox + ow * 0.3, doorY + doorH * 0.36, -d / 2 - 0.25 } }, 0.07),
    S.box({ 0.14, 0.3, 0.2 }, { ox - ow * 0.3, doorY + doorH * 0.36, -d / 2 - 0.18 }, 0.04),
    S.box({ 0.14, 0.3, 0.2 }, { ox + ow * 0.3, doorY + doorH * 0.36, -d / 2 - 0.18 }, 0.04),
    S.cylinder(0.32, 0.1, { ox, doorY + 0.1, -d / 2 - 0.22 }, 0.04, { rotation = { 90, 0, 0 } }),
    S.sphere(0.12, { fx - fw * 0.3, doorY, -d / 2 - 0.25 }),
    S.cylinder(0.1, 0.2, { fx - fw * 0.3, doorY, -d / 2 - 0.16 }, 0.03,
               { rotation = { 90, 0, 0 } }),
  }
  for i = -1, 1 do
    trim[#trim + 1] = S.box({ fw * 0.5, 0.1, 0.06 }, { fx + 0.1, doorY - 0.6 + i * 0.28,
                                                        -d / 2 - 0.2 }, 0.03)
  end
  -- Hotplates: two rings with lids.
  local plates = {}
  for i, x in ipairs({ -w * 0.22, w * 0.2 }) do
    local r = i == 1 and 1.0 or 0.8
    plates[#plates + 1] = S.cylinder(r, 0.1, { x, h + 0.04, -0.2 }, 0.04)
    plates[#plates + 1] = S.torus(r * 0.62, 0.05, { x, h + 0.1, -0.2 })
    plates[#plates + 1] = S.cylinder(0.12, 0.12, { x, h + 0.14, -0.2 }, 0.04)
  end
  local children = {
    S.part("Body", iron, body),
    S.part("Trim", S.metal(t.metal or c.brass, 0.7), trim),
    S.part("Plates", S.metal("#4E5055", 0.55), plates),
    -- The dark under the range, where things roll.
    S.part("Under", S.paint("#201915", 0.05), {
      S.box({ w - 0.5, 0.02, d - 0.4 }, { 0, 0.02, 0.1 }, 0.01) }),
  }
  if t.fire ~= false then
    children[#children + 1] = S.part("Glow", S.glow("#FF9A4A", { 2.4, 0.9, 0.25 }), {
      S.box({ fw * 0.45, 0.75, 0.04 }, { fx + 0.1, doorY - 0.32, -d / 2 - 0.15 }, 0.01) })
    -- The fire's warmth on the floor and the things in front of it.
    children[#children + 1] = {
      name = "FireLight", position = { fx, doorY - 0.3, -d / 2 - 1.2 },
      components = { { type = "Light", kind = 1, color = { 1, 0.45, 0.16 },
                       intensity = t.fireIntensity or 18, range = 10 } },
    }
  end
  return S.prop(t, "Range", d / 2, children)
end

-- A chimney breast over a range: two piers and a mantel shelf on brackets, an opening lined
-- with tiles, and a hood inside it. size {width, height of the mantel's top, depth}, default
-- {10, 11, 1.6}; opening (its width, default 7.6) over a range of height `bottom` (default 5.2).
-- The breast goes on up to the ceiling line (top, default 19). Parts: "Breast", "Mantel",
-- "Tiles" and "Hood".
function kitchen.chimney(t)
  t = t or {}
  local c = pal(t)
  local w, mantel, d = S.size(t, { 10, 11, 1.6 })
  local open = t.opening or 7.6
  local bottom = t.bottom or 5.2
  local top = t.top or 19
  local pier = (w - open) / 2
  local plaster = S.paint(t.color or c.plaster, 0.25)
  local breast = {
    S.box({ pier, mantel, d }, { -(w - pier) / 2, mantel / 2, 0 }, S.bevel.trim,
          { sharp = { "back", "bottom" } }),
    S.box({ pier, mantel, d }, { (w - pier) / 2, mantel / 2, 0 }, S.bevel.trim,
          { sharp = { "back", "bottom" } }),
    -- The breast above the mantel, narrower, up to the cornice.
    S.box({ w - 0.8, top - mantel, d - 0.3 }, { 0, mantel + (top - mantel) / 2, 0.15 },
          S.bevel.trim, { sharp = { "back" } }),
    -- The lintel over the opening.
    S.box({ open + 0.1, 1.4, d - 0.2 }, { 0, mantel - 0.7 - 0.35, 0.1 }, S.bevel.trim,
          { sharp = { "back" } }),
  }
  local wood = S.wood(t.wood or c.wood)
  local shelf = {
    S.box({ w + 0.8, 0.35, d + 0.9 }, { 0, mantel - 0.17, -0.45 }, S.bevel.trim,
          { sharp = { "back" } }),
    S.box({ w + 0.4, 0.3, d + 0.5 }, { 0, mantel - 0.48, -0.25 }, S.bevel.furniture,
          { sharp = { "back" } }),
  }
  local children = {
    S.part("Breast", plaster, breast),
    S.part("Mantel", wood, shelf),
  }
  local tiles = kitchen.tiles({ palette = c, columns = math.floor(open / 0.95),
                                rows = math.floor((mantel - 1.4 - bottom) / 0.95),
                                tile = 0.95, position = { 0, bottom, d / 2 - 0.02 },
                                checker = true })
  tiles.name = "Tiles"
  children[#children + 1] = tiles
  return S.prop(t, "Chimney", d / 2, children, nil, t.offset or 0)
end

-- A copper saucepan hanging by its handle from a hook: radius (default 0.8), height of the body,
-- its origin at the hole in the handle. Part "Pan" (copper) and "Rim" (tin-lined brass).
function kitchen.pan(t)
  t = t or {}
  local c = pal(t)
  local r = t.radius or 0.8
  local h = t.depth or r * 0.9
  local handle = t.handle or r * 1.7
  -- Hanging: the handle points up, the pan's base faces the room (-z) and its mouth the wall.
  local cy = -handle - r
  local body = S.lathe({ { 0, 0 }, { r * 0.92, 0 }, { r, h * 0.15 }, { r, h }, { r * 0.94, h },
                         { r * 0.92, h * 0.12 }, { 0, h * 0.1 } }, { 0, cy, 0 }, 0.05,
                       { rotation = { -90, 0, 0 } })
  local pan = {
    body,
    S.tube({ { 0, cy + r - 0.05, -h * 0.55 }, { 0, cy + r + handle * 0.5, -h * 0.5 },
             { 0, -0.12, -h * 0.42 } }, 0.09, { smooth = true }),
  }
  return S.prop({ name = t.name, position = t.position, rotation = t.rotation }, "Pan", 0, {
    S.part("Pan", S.metal(t.color or c.copper, 0.72), pan),
    S.part("Rim", S.metal(t.metal or c.brass, 0.6), {
      S.torus(0.13, 0.04, { 0, 0, -h * 0.42 }, { rotation = { 0, 90, 0 } }),
      S.torus(r - 0.02, 0.05, { 0, cy, 0.02 }),
    }),
  })
end

-- A brass rail with S-hooks, pans and utensils hanging from it: width (default 7), items (a list
-- of { kind = "pan" | "ladle" | "whisk" | "spoon", at = x, radius }). Each hanging thing is its
-- own object "Hang1".."HangN" with its origin at its hook, so that it swings about its local x.
function kitchen.panRail(t)
  t = t or {}
  local c = pal(t)
  local w = t.width or 7
  local metal = S.metal(t.metal or c.brass, 0.7)
  local children = {
    S.part("Rail", metal, {
      S.tube({ { -w / 2, 0, -0.7 }, { w / 2, 0, -0.7 } }, 0.08),
      S.sphere(0.15, { -w / 2, 0, -0.7 }),
      S.sphere(0.15, { w / 2, 0, -0.7 }),
      S.tube({ { -w / 2 + 0.3, 0, -0.7 }, { -w / 2 + 0.3, 0, 0 } }, 0.06),
      S.tube({ { w / 2 - 0.3, 0, -0.7 }, { w / 2 - 0.3, 0, 0 } }, 0.06),
      S.cylinder(0.22, 0.08, { -w / 2 + 0.3, 0, -0.04 }, 0.03, { rotation = { 90, 0, 0 } }),
      S.cylinder(0.22, 0.08, { w / 2 - 0.3, 0, -0.04 }, 0.03, { rotation = { 90, 0, 0 } }),
    }),
  }
  local wood = S.wood(c.woodDark)
  for i, item in ipairs(t.items or {}) do
    local hook = {
      S.tube({ { 0, 0.05, -0.7 }, { 0, -0.15, -0.78 }, { 0, -0.32, -0.7 }, { 0, -0.42, -0.6 } },
             0.03, { smooth = true }),
    }
    local inner
    if item.kind == "pan" then
      inner = kitchen.pan({ palette = c, radius = item.radius, position = { 0, -0.42, -0.6 } })
    else
      local shapes, top
      top = -0.42
      local length = item.length or 2.6
      if item.kind == "ladle" then
        shapes = { S.tube({ { 0, top, -0.6 }, { 0, top - length, -0.62 } }, 0.06),
                   S.lathe({ { 0, 0 }, { 0.42, 0.05 }, { 0.5, 0.3 }, { 0.46, 0.34 }, { 0.38, 0.1 },
                             { 0, 0.08 } }, { 0, top - length - 0.25, -0.75 }, 0.02,
                           { rotation = { -60, 0, 0 } }) }
      elseif item.kind == "whisk" then
        shapes = { S.cylinder(0.09, 1.0, { 0, top - 0.55, -0.6 }, 0.03) }
        for k = 0, 5 do
          local a = math.rad(k * 30)
          shapes[#shapes + 1] = S.tube({ { 0, top - 1.0, -0.6 },
                                         { 0.32 * math.cos(a), top - 1.7,
                                           -0.6 + 0.32 * math.sin(a) },
                                         { 0, top - 2.2, -0.6 },
                                         { -0.32 * math.cos(a), top - 1.7,
                                           -0.6 - 0.32 * math.sin(a) },
                                         { 0, top - 1.0, -0.6 } }, 0.018, { smooth = true })
        end
      else
        shapes = { S.tube({ { 0, top, -0.6 }, { 0, top - length, -0.62 } }, 0.07),
                   S.ellipsoid({ 0.26, 0.42, 0.1 }, { 0, top - length - 0.3, -0.64 }) }
      end
      inner = S.part("Utensil", item.kind == "spoon" and wood or metal, shapes)
    end
    children[#children + 1] = S.node("Hang" .. i, {
      position = { item.at or 0, 0, 0 },
      children = { S.part("Hook", metal, hook), inner },
    })
  end
  return S.prop(t, "PanRail", 0, children, nil, t.offset or 0)
end

-- A round copper kettle with a spout, an arched handle and a lid with a knob: size (its height
-- without the handle, default 1.5). Parts: "Body", "Handle" and "Lid" (its own object, so that it
-- can rattle).
function kitchen.kettle(t)
  t = t or {}
  local c = pal(t)
  local k = (t.size or 1.5) / 1.5
  local copper = S.metal(t.color or c.copper, 0.75)
  local brass = S.metal(t.metal or c.brass, 0.7)
  return S.prop({ name = t.name, position = t.position, rotation = t.rotation, turn = t.turn },
                "Kettle", 0, {
    S.part("Body", copper, {
      S.lathe({ { 0, 0 }, { 0.7 * k, 0 }, { 0.95 * k, 0.35 * k }, { 0.92 * k, 0.85 * k },
                { 0.55 * k, 1.25 * k }, { 0.4 * k, 1.3 * k }, { 0, 1.3 * k } }, { 0, 0, 0 },
              0.06),
      S.tube({ { 0, 0.45 * k, -0.75 * k }, { 0, 0.75 * k, -1.15 * k }, { 0, 1.15 * k, -1.5 * k } },
             0.1 * k, { smooth = true }),
    }),
    S.part("Handle", brass, {
      S.tube({ { -0.55 * k, 1.1 * k, 0 }, { -0.5 * k, 1.9 * k, 0 }, { 0.5 * k, 1.9 * k, 0 },
               { 0.55 * k, 1.1 * k, 0 } }, 0.06 * k, { smooth = true }),
      S.capsule(0.12 * k, 0.6 * k, { 0, 1.92 * k, 0 }, { rotation = { 0, 0, 90 } }),
    }),
    S.node("Lid", { position = { 0, 1.3 * k, 0 }, children = {
      S.part("Lid", brass, {
        S.cylinder(0.44 * k, 0.08 * k, { 0, 0.02 * k, 0 }, 0.03),
        S.sphere(0.13 * k, { 0, 0.16 * k, 0 }),
      }),
    } }),
  })
end

-- ---- furniture -----------------------------------------------------------------------------

-- A plate dresser: a base of drawers and cupboard doors, a worktop, and open shelves above with
-- plates standing in a rack, cups on hooks and jugs. size {width, height, depth of the base}
-- (default {8.4, 14.2, 2.8}); baseHeight (default 5). Parts: "Carcass", "Recess", "Drawer1..",
-- "LeftDoor", "RightDoor", "Plates" (and "PlateRims"), "Cups" and the shelves' "Things".
function kitchen.dresser(t)
  t = t or {}
  local c = pal(t)
  local cabinets = require "kit.props.cabinets"
  local w, h, d = S.size(t, { 8.4, 14.2, 2.8 })
  local base = t.baseHeight or 5
  local upperD = 1.3
  local wood = S.wood(t.color or c.wood)
  local shapes, recess = cabinets.stack({
    palette = c, x0 = -w / 2, x1 = w / 2, y0 = base - 1.6, y1 = base - 0.3, depth = d,
    drawers = 1, color = t.color, metal = t.metal,
  })
  -- The drawer row splits into two drawers side by side: made here instead of by the stack.
  local drawers = {}
  local dw = (w - 0.6) / 2
  for i, x in ipairs({ -w / 4 + 0.05, w / 4 - 0.05 }) do
    drawers[i] = cabinets.drawer({ name = "Drawer" .. i, palette = c, color = t.color,
                                   width = dw - 0.08, height = 1.0, depth = d * 0.8,
                                   position = { x, base - 0.95, -d / 2 - 0.02 },
                                   pullKind = "bar" })
  end
  S.append(shapes, {
    S.box({ 0.14, 1.1, d - 0.1 }, { 0, base - 0.95, -0.05 }, 0.04),
    -- The cupboard below: sides, a plinth and the middle stile.
    S.box({ 0.22, base - 1.6, d }, { -w / 2 + 0.11, (base - 1.6) / 2, 0 }, S.bevel.furniture,
          { sharp = { "back", "bottom" } }),
    S.box({ 0.22, base - 1.6, d }, { w / 2 - 0.11, (base - 1.6) / 2, 0 }, S.bevel.furniture,
          { sharp = { "back", "bottom" } }),
    S.box({ w, 0.5, d - 0.1 }, { 0, 0.25, 0.05 }, S.bevel.furniture, { sharp = { "bottom" } }),
    -- The worktop, proud of the base.
    S.box({ w + 0.4, 0.3, d + 0.3 }, { 0, base + 0.15, -0.15 }, S.bevel.trim,
          { sharp = { "back" } }),
    -- The upper part: sides, the back boards, shelves, a shaped crown.
    S.box({ 0.3, h - base - 0.3, upperD }, { -w / 2 + 0.15, base + 0.3 + (h - base - 0.3) / 2,
                                              d / 2 - upperD / 2 }, S.bevel.furniture,
          { sharp = { "back" } }),
    S.box({ 0.3, h - base - 0.3, upperD }, { w / 2 - 0.15, base + 0.3 + (h - base - 0.3) / 2,
                                              d / 2 - upperD / 2 }, S.bevel.furniture,
          { sharp = { "back" } }),
    S.box({ w + 0.5, 0.35, upperD + 0.45 }, { 0, h - 0.17, d / 2 - upperD / 2 - 0.2 },
          S.bevel.trim, { sharp = { "back" } }),
    S.extrude(S.polygon({ { -w / 2, 0 }, { w / 2, 0 }, { w / 2, -0.25 }, { w * 0.3, -0.55 },
                          { 0, -0.4 }, { -w * 0.3, -0.55 }, { -w / 2, -0.25 } }, 0.1), 0.16,
              { 0, h - 0.33, d / 2 - upperD - 0.05 }, 0.05),
  })
  local shelfYs = t.shelves or { base + 3.4, base + 6.3 }
  for _, y in ipairs(shelfYs) do
    shapes[#shapes + 1] = S.box({ w - 0.5, 0.2, upperD }, { 0, y, d / 2 - upperD / 2 - 0.05 },
                                S.bevel.furniture)
    -- The rail that holds the plates upright.
    shapes[#shapes + 1] = S.tube({ { -w / 2 + 0.3, y + 0.75, d / 2 - upperD + 0.05 },
                                   { w / 2 - 0.3, y + 0.75, d / 2 - upperD + 0.05 } }, 0.05)
  end
  local back = { S.box({ w - 0.5, h - base - 0.6, 0.12 }, { 0, base + 0.3 + (h - base - 0.6) / 2,
                                                           d / 2 - 0.06 }, 0.03,
                       { sharp = { "back" } }) }
  -- Grooves on the back boards.
  for i = 1, 6 do
    back[#back + 1] = S.box({ 0.05, h - base - 0.6, 0.04 }, { -w / 2 + 0.25 + i * (w - 0.5) / 7,
                                                             base + 0.3 + (h - base - 0.6) / 2,
                                                             d / 2 - 0.13 }, 0.01)
  end
  -- Plates on the shelves and on the worktop's back, leaning on the rails.
  local plates, rims = {}, {}
  local function plateRow(y, r, count, z)
    local step = (w - 0.9) / count
    for i = 0, count - 1 do
      local x = -w / 2 + 0.45 + step * (i + 0.5)
      plates[#plates + 1] = S.cylinder(r, 0.1, { x, y + r, z }, 0.04,
                                       { rotation = { 78, 0, 0 } })
      rims[#rims + 1] = S.torus(r * 0.8, 0.035, { x, y + r, z - 0.07 },
                                { rotation = { 78, 0, 0 } })
    end
  end
  plateRow(shelfYs[2] + 0.1, 0.95, 4, d / 2 - 0.55)
  plateRow(shelfYs[1] + 0.1, 0.75, 5, d / 2 - 0.5)
  -- Cups hanging on hooks under the top shelf, and jugs on the worktop.
  local cups, hooks = {}, {}
  for i = 0, 4 do
    local x = -w / 2 + 0.9 + i * (w - 1.8) / 4
    local y = shelfYs[2] - 0.55
    hooks[#hooks + 1] = S.tube({ { x, shelfYs[2] - 0.05, d / 2 - 0.7 },
                                 { x, y + 0.1, d / 2 - 0.75 }, { x - 0.08, y, d / 2 - 0.85 } },
                               0.025, { smooth = true })
    cups[#cups + 1] = S.lathe({ { 0, 0 }, { 0.22, 0 }, { 0.32, 0.5 }, { 0.28, 0.5 }, { 0.18, 0.06 },
                                { 0, 0.06 } }, { x, y - 0.7, d / 2 - 0.85 }, 0.02,
                              { rotation = { 0, 0, 0 } })
    cups[#cups + 1] = S.torus(0.12, 0.03, { x + 0.3, y - 0.45, d / 2 - 0.85 },
                              { rotation = { 90, 0, 0 } })
  end
  local children = {
    S.part("Carcass", wood, shapes),
    S.part("Recess", S.wood(t.innerColor or c.woodDark), recess),
    S.part("Back", S.paint(t.backColor or c.cream, 0.3), back),
    S.part("Plates", S.ceramic(t.plateColor or c.enamel), plates),
    S.part("PlateRims", S.ceramic(t.rimColor or c.tileBlue), rims),
    S.part("Cups", S.ceramic(t.cupColor or c.tileBlue), cups),
    S.part("Hooks", S.metal(t.metal or c.brass, 0.6), hooks),
  }
  S.append(children, drawers)
  -- Cupboard doors under the drawers.
  local doorH = base - 2.3
  for _, side in ipairs({ -1, 1 }) do
    local dwid = w / 2 - 0.3
    children[#children + 1] = {
      name = side < 0 and "LeftDoor" or "RightDoor",
      position = { side * (w / 2 - 0.22), 0.55, -d / 2 - 0.02 },
      components = { S.exactBox({ dwid, doorH, 0.16 }, { -side * dwid / 2, doorH / 2, 0.08 }) },
      children = {
        S.part("Panel", wood, {
          S.panel({ dwid, doorH, 0.16 }, { -side * dwid / 2, doorH / 2, 0.08 },
                  { columns = 1, rows = 1, margin = 0.32, relief = 0.05, moulding = 0.05,
                    fieldBevel = 0.1 }),
        }),
        S.part("Knob", S.metal(t.metal or c.brass), {
          S.sphere(0.14, { -side * (dwid - 0.4), doorH * 0.75, -0.1 }),
        }),
      },
    }
  end
  return S.prop(t, "Dresser", d / 2, children)
end

-- A butler sink on a cupboard with a cloth skirt: size {width, height of the rim, depth}
-- (default {6.4, 5, 3}); a white basin, a wooden drainer on the left, a brass tap from the wall.
-- Parts: "Cupboard", "Skirt", "Basin", "Drainer", "Tap" and "Drop" (a drop of water, hidden).
function kitchen.sink(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 6.4, 5, 3 })
  local bw = w * 0.52
  local bx = w / 2 - bw / 2 - 0.25
  local basinH = 1.5
  local wood = S.wood(t.color or c.wood)
  local cupboard = {
    S.box({ w, 0.3, d }, { 0, h - basinH - 0.15, 0 }, S.bevel.trim, { sharp = { "back" } }),
    S.box({ 0.3, h - basinH - 0.3, d - 0.1 }, { -w / 2 + 0.15, (h - basinH - 0.3) / 2, 0.05 },
          S.bevel.furniture, { sharp = { "back", "bottom" } }),
    S.box({ 0.3, h - basinH - 0.3, d - 0.1 }, { w / 2 - 0.15, (h - basinH - 0.3) / 2, 0.05 },
          S.bevel.furniture, { sharp = { "back", "bottom" } }),
    -- The drainer: a grooved board sloping to the basin, on a bracket.
    S.box({ w - bw - 0.6, 0.2, d - 0.3 }, { -w / 2 + (w - bw - 0.6) / 2 + 0.1, h - 0.3, 0 },
          S.bevel.furniture, { rotation = { 0, 0, -3 } }),
    S.box({ w - bw - 0.6, basinH - 0.3, 0.25 }, { -w / 2 + (w - bw - 0.6) / 2 + 0.1,
                                                  h - basinH / 2 - 0.3, -d / 2 + 0.3 },
          S.bevel.furniture),
  }
  local grooves = {}
  for i = 1, 6 do
    grooves[#grooves + 1] = S.box({ 0.06, 0.04, d - 0.6 },
                                  { -w / 2 + 0.35 + i * (w - bw - 0.9) / 7, h - 0.18, 0 }, 0.01,
                                  { rotation = { 0, 0, -3 } })
  end
  local enamel = S.ceramic(t.basin or c.enamel)
  local basin = {
    -- A hollow box: bottom, four walls and a rolled rim.
    S.box({ bw, 0.3, d - 0.2 }, { bx, h - basinH + 0.15, 0 }, 0.12),
    S.box({ bw, basinH, 0.3 }, { bx, h - basinH / 2, -d / 2 + 0.25 }, 0.12),
    S.box({ bw, basinH, 0.3 }, { bx, h - basinH / 2, d / 2 - 0.25 }, 0.12),
    S.box({ 0.3, basinH, d - 0.2 }, { bx - bw / 2 + 0.15, h - basinH / 2, 0 }, 0.12),
    S.box({ 0.3, basinH, d - 0.2 }, { bx + bw / 2 - 0.15, h - basinH / 2, 0 }, 0.12),
  }
  local skirt = {}
  -- The skirt hangs in folds under the drainer and the basin, from a wire.
  local n = 28
  local points = {}
  for i = 0, n do
    local x = -w / 2 + 0.3 + (w - 0.6) * i / n
    points[#points + 1] = { x, 0.14 * math.sin(i / n * 9 * 2 * math.pi) - 0.07 }
  end
  for i = n, 0, -1 do
    local x = -w / 2 + 0.3 + (w - 0.6) * i / n
    points[#points + 1] = { x, 0.14 * math.sin(i / n * 9 * 2 * math.pi) + 0.07 }
  end
  skirt[1] = S.extrude(S.polygon(points), h - basinH - 0.45,
                       { 0, (h - basinH - 0.45) / 2 + 0.05, -d / 2 + 0.25 }, 0.04,
                       { rotation = { 90, 0, 0 } })
  local tapY = h + 1.8
  local tap = {
    S.tube({ { bx, tapY, d / 2 + 0.05 }, { bx, tapY, d / 2 - 0.6 }, { bx, tapY - 0.1, d / 2 - 1.1 },
             { bx, tapY - 0.6, d / 2 - 1.2 } }, 0.1, { smooth = true }),
    S.cylinder(0.25, 0.2, { bx, tapY, d / 2 - 0.05 }, 0.05, { rotation = { 90, 0, 0 } }),
    S.cylinder(0.06, 0.35, { bx, tapY + 0.25, d / 2 - 0.45 }, 0.02),
  }
  for _, dx in ipairs({ -0.28, 0.28 }) do
    tap[#tap + 1] = S.box({ 0.5, 0.08, 0.12 }, { bx + dx, tapY + 0.42, d / 2 - 0.45 }, 0.03)
  end
  tap[#tap + 1] = S.sphere(0.13, { bx, tapY + 0.45, d / 2 - 0.45 })
  return S.prop(t, "Sink", d / 2, {
    S.part("Cupboard", wood, cupboard),
    S.part("Grooves", S.wood(c.woodDark), grooves),
    S.part("Basin", enamel, basin),
    S.part("Skirt", S.cloth(t.cloth or c.accent), skirt),
    S.part("Wire", S.metal(c.iron, 0.5), {
      S.tube({ { -w / 2 + 0.2, h - basinH - 0.35, -d / 2 + 0.25 },
               { w / 2 - 0.2, h - basinH - 0.35, -d / 2 + 0.25 } }, 0.04) }),
    S.part("Tap", S.metal(t.metal or c.brass, 0.8), tap),
    S.part("Drop", { color = { 0.75, 0.88, 0.95 }, smoothness = 0.95,
                     emission = { 0.2, 0.3, 0.4 } },
           { S.ellipsoid({ 0.07, 0.11, 0.07 }, { bx, tapY - 0.75, d / 2 - 1.2 }) },
           { active = false }),
  })
end

-- A wall shelf unit of `shelves` boards (default 3) between two shaped sides, filled with jars:
-- size {width, height, depth} (default {5, 7, 1.4}); height places its bottom on the wall.
-- Parts: "Wood", "Jars" (and their "Contents", "Lids", "Labels").
function kitchen.jarShelf(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 5, 7, 1.4 })
  local count = t.shelves or 3
  local wood = S.wood(t.color or c.wood)
  local shapes = {}
  for _, side in ipairs({ -1, 1 }) do
    shapes[#shapes + 1] = S.box({ 0.22, h, d }, { side * (w / 2 - 0.11), h / 2, -d / 2 },
                                S.bevel.furniture, { sharp = { "back" } })
  end
  local step = (h - 0.5) / count
  for i = 0, count - 1 do
    local y = 0.5 + i * step
    shapes[#shapes + 1] = S.box({ w - 0.3, 0.18, d - 0.05 }, { 0, y, -d / 2 + 0.02 },
                                S.bevel.furniture)
    -- A lip along the front.
    shapes[#shapes + 1] = S.box({ w - 0.3, 0.35, 0.08 }, { 0, y + 0.18, -d + 0.05 }, 0.03)
  end
  shapes[#shapes + 1] = S.box({ w + 0.2, 0.25, d + 0.15 }, { 0, h + 0.12, -d / 2 - 0.05 },
                              S.bevel.trim, { sharp = { "back" } })
  local glass, lids, labels = {}, {}, {}
  local rand = S.random(t.seed or 4)
  local fills = t.fills or { c.cream, c.accent2, "#7A5A3E", c.leaf, c.accent, "#E8D9B0",
                             "#5E4433" }
  local byFill = {}
  for i = 0, count - 1 do
    local y = 0.5 + i * step + 0.09
    local x = -w / 2 + 0.45
    while x < w / 2 - 0.7 do
      local r = rand(0.28, 0.42)
      local jh = math.min(step - 0.5, rand(0.9, 1.6))
      local cx = x + r
      local z = -d / 2
      glass[#glass + 1] = S.lathe({ { 0, 0 }, { r, 0 }, { r, jh * 0.85 }, { r * 0.8, jh * 0.92 },
                                    { r * 0.8, jh }, { 0, jh } }, { cx, y, z }, 0.04)
      local fill = S.pick(fills, rand)
      byFill[fill] = byFill[fill] or {}
      local level = rand(0.45, 0.8)
      local list = byFill[fill]
      list[#list + 1] = S.cylinder(r - 0.05, jh * level, { cx, y + jh * level / 2 + 0.03, z },
                                   0.03)
      lids[#lids + 1] = S.cylinder(r * 0.86, 0.16, { cx, y + jh + 0.06, z }, 0.05)
      labels[#labels + 1] = S.box({ r * 1.1, jh * 0.26, 0.03 }, { cx, y + jh * 0.45, z - r - 0.01 },
                                  0.01)
      x = cx + r + rand(0.08, 0.22)
    end
  end
  local children = {
    S.part("Wood", wood, shapes),
    S.part("Lids", S.metal(t.metal or c.brass, 0.6), lids),
    S.part("Labels", S.paint(c.paper, 0.2), labels),
  }
  local i = 0
  for _, fill in ipairs(fills) do
    if byFill[fill] then
      i = i + 1
      children[#children + 1] = S.part("Contents" .. i, S.paint(fill, 0.3), byFill[fill])
    end
  end
  children[#children + 1] = S.part("Jars", { color = { 0.85, 0.92, 0.9, 0.3 }, blend = 1,
                                             smoothness = 0.9, castShadows = false }, glass)
  return S.prop(t, "JarShelf", 0, children, nil, t.offset or 0)
end

-- A scrubbed work table with a drawer and a shelf below: size (default {8, 5, 3.4}).
function kitchen.workTable(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 8, 5, 3.4 })
  local shapes = {
    S.box({ w, 0.35, d }, { 0, h - 0.17, 0 }, S.bevel.trim),
    S.box({ w - 0.8, 0.7, d - 0.6 }, { 0, h - 0.7, 0 }, S.bevel.furniture),
    S.box({ w - 0.6, 0.2, d - 0.5 }, { 0, 1.1, 0 }, S.bevel.furniture),
  }
  for _, x in ipairs({ -1, 1 }) do
    for _, z in ipairs({ -1, 1 }) do
      shapes[#shapes + 1] = S.box({ 0.4, h - 0.35, 0.4 }, { x * (w / 2 - 0.4), (h - 0.35) / 2,
                                                             z * (d / 2 - 0.35) }, 0.08,
                                  { sharp = { "bottom" } })
    end
  end
  return S.prop(t, "WorkTable", d / 2, {
    S.part("Wood", S.wood(t.color or c.wood), shapes),
    S.part("Top", S.wood(t.top or "#C8A47A"), {
      S.box({ w - 0.1, 0.06, d - 0.1 }, { 0, h + 0.02, 0 }, 0.02) }),
    S.part("Knob", S.metal(c.brass), { S.sphere(0.14, { 0, h - 0.7, -d / 2 + 0.2 }) }),
  })
end

-- A three-legged stool: size (its height, default 3).
function kitchen.stool(t)
  t = t or {}
  local c = pal(t)
  local h = t.size or 3
  local shapes = { S.cylinder(1.0, 0.3, { 0, h - 0.15, 0 }, 0.12) }
  for i = 0, 2 do
    local a = math.rad(120 * i + 30)
    shapes[#shapes + 1] = S.tube({ { 0.55 * math.cos(a), h - 0.2, 0.55 * math.sin(a) },
                                   { 0.85 * math.cos(a), 0.05, 0.85 * math.sin(a) } }, 0.1)
    local b = math.rad(120 * i + 90)
    shapes[#shapes + 1] = S.tube({ { 0.72 * math.cos(a), 1.0, 0.72 * math.sin(a) },
                                   { 0.72 * math.cos(b + math.rad(60)), 1.0,
                                     0.72 * math.sin(b + math.rad(60)) } }, 0.05)
  end
  return S.prop(S.with(t, { position = t.position or { 0, 0, 0 } }), "Stool", 0,
                { S.part("Wood", S.wood(t.color or c.wood), shapes) })
end

-- ---- small things --------------------------------------------------------------------------

-- A loaf on a bread board with a knife: size (the board's length, default 2.6). Parts: "Board",
-- "Loaf", "Crust" (the scored top) and "Knife".
function kitchen.bread(t)
  t = t or {}
  local c = pal(t)
  local k = (t.size or 2.6) / 2.6
  local crust = {}
  for i = -1, 1 do
    crust[#crust + 1] = S.box({ 0.08, 0.05, 0.8 * k }, { i * 0.38 * k, 0.95 * k, 0 }, 0.02,
                              { rotation = { 0, 25, 0 } })
  end
  return S.prop(S.with(t, { position = t.position or { 0, 0, 0 } }), "Bread", 0, {
    S.part("Board", S.wood("#B98D5E"), {
      S.cylinder(1.3 * k, 0.16, { 0, 0.08, 0 }, 0.06, { scale = { 1, 1, 0.72 } }) }),
    S.part("Loaf", S.paint("#C98B4A", 0.3), {
      S.ellipsoid({ 0.95 * k, 0.6 * k, 0.6 * k }, { -0.1 * k, 0.5 * k, 0 }) }),
    S.part("Crust", S.paint("#E2B27A", 0.3), crust),
    S.part("Knife", S.metal("#C9CCCF", 0.8), {
      S.box({ 1.2 * k, 0.03, 0.22 * k }, { 0.55 * k, 0.2, -0.6 * k }, 0.01,
            { rotation = { 0, -15, 0 } }),
    }, { children = { S.part("Handle", S.wood(c.woodDark), {
      S.capsule(0.08 * k, 0.7 * k, { -0.35 * k, 0.22, -0.45 * k },
                { rotation = { 0, -15, 90 } }) }) } }),
  })
end

-- A bunch of herbs hanging head down from a nail, tied with string: size (default 1.6 long),
-- seed. Parts: "String", "Stems", "Leaves1", "Leaves2".
function kitchen.herbs(t)
  t = t or {}
  local c = pal(t)
  local k = (t.size or 1.6) / 1.6
  local rand = S.random(t.seed or 3)
  local stems, a, b = {}, {}, {}
  for i = 0, 8 do
    local ang = math.rad(i * 40 + rand(-10, 10))
    local spread = rand(0.25, 0.5) * k
    local bottom = { spread * math.cos(ang), -1.6 * k * rand(0.8, 1.05), -0.25 + spread * 0.6 *
                     math.sin(ang) }
    stems[#stems + 1] = S.tube({ { 0, -0.25, -0.25 }, bottom }, 0.025)
    for j = 1, 3 do
      local f = 0.35 + j * 0.2
      local at = { bottom[1] * f, -0.25 + (bottom[2] + 0.25) * f, -0.25 + (bottom[3] + 0.25) * f }
      local list = (i + j) % 2 == 0 and a or b
      list[#list + 1] = S.ellipsoid({ 0.2 * k, 0.12 * k, 0.08 * k }, at,
                                    { rotation = { rand(-30, 30), rand(0, 180), rand(-40, 40) },
                                      segments = 8 })
    end
  end
  return S.prop(t, "Herbs", 0, {
    S.part("String", S.cloth(c.cream), {
      S.tube({ { 0, 0.1, -0.05 }, { 0, -0.2, -0.25 } }, 0.03),
      S.torus(0.1, 0.04, { 0, -0.28, -0.25 }),
    }),
    S.part("Nail", S.metal(c.iron, 0.5), { S.sphere(0.08, { 0, 0.1, -0.05 }) }),
    S.part("Stems", S.paint("#6B7F48", 0.2), stems),
    S.part("Leaves1", S.paint(t.leaf or c.leaf, 0.3), a),
    S.part("Leaves2", S.paint(t.leafDark or "#54784A", 0.3), b),
  }, nil, t.offset or 0.02)
end

-- A straw broom: size (its length, default 8). It stands on its head's end at y = 0 along local
-- +y; lean it with rotation. Parts: "Handle", "Head" and "Ties".
function kitchen.broom(t)
  t = t or {}
  local c = pal(t)
  local L = t.size or 8
  local head = L * 0.28
  return S.prop(S.with(t, { position = t.position or { 0, 0, 0 } }), "Broom", 0, {
    S.part("Handle", S.wood(t.color or "#A7794C"), {
      S.cylinder(0.19, L - head * 0.6, { 0, head * 0.6 + (L - head * 0.6) / 2, 0 }, 0.08),
      S.sphere(0.24, { 0, L, 0 }),
    }),
    S.part("Head", S.cloth(t.straw or c.straw), {
      S.lathe({ { 0, 0 }, { 1.15, 0 }, { 1.1, head * 0.3 }, { 0.6, head * 0.75 },
                { 0.3, head }, { 0, head } }, { 0, 0, 0 }, 0.08, { scale = { 1, 1, 0.6 } }),
    }),
    S.part("Ties", S.cloth(t.tie or c.accent), {
      S.torus(0.8, 0.08, { 0, head * 0.55, 0 }, { scale = { 1, 1, 0.62 } }),
      S.torus(0.42, 0.08, { 0, head * 0.85, 0 }, { scale = { 1, 1, 0.66 } }),
    }),
  })
end

-- The garden door's key: a big iron key with a round bow, lying in the xz plane (flat = true,
-- for a floor) or standing in the xy plane facing -z. size (its length, default 1.6).
function kitchen.key(t)
  t = t or {}
  local c = pal(t)
  local L = t.size or 1.6
  local k = L / 1.6
  local shapes = {
    S.torus(0.28 * k, 0.075 * k, { -0.55 * k, 0, 0 }, { rotation = { 90, 0, 0 }, segments = 28 }),
    S.cylinder(0.075 * k, 1.05 * k, { 0.2 * k, 0, 0 }, 0.02, { rotation = { 0, 0, 90 } }),
    S.cylinder(0.11 * k, 0.12 * k, { -0.2 * k, 0, 0 }, 0.03, { rotation = { 0, 0, 90 } }),
    S.box({ 0.16 * k, 0.36 * k, 0.08 * k }, { 0.62 * k, -0.2 * k, 0 }, 0.02),
    S.box({ 0.1 * k, 0.2 * k, 0.08 * k }, { 0.42 * k, -0.12 * k, 0 }, 0.02),
  }
  local rotation = t.rotation or (t.flat and { 90, t.turn or 0, 0 } or { 0, t.turn or 0, 0 })
  return S.prop({ name = t.name, position = t.position or { 0, 0, 0 }, rotation = rotation },
                "Key", 0, {
    S.part("Iron", S.metal(t.metal or c.brass, 0.75), shapes),
    -- A ribbon tied through the bow, its two ends hanging.
    S.part("Ribbon", S.cloth(t.ribbon or c.accent), {
      S.torus(0.12 * k, 0.035 * k, { -0.82 * k, 0, 0 }, { rotation = { 0, 0, 0 }, segments = 12 }),
      S.ellipsoid({ 0.09 * k, 0.07 * k, 0.06 * k }, { -0.92 * k, -0.06 * k, 0 }),
      S.box({ 0.09 * k, 0.34 * k, 0.02 * k }, { -0.97 * k, -0.26 * k, -0.01 * k }, 0.008,
            { rotation = { 0, 0, -12 } }),
      S.box({ 0.09 * k, 0.3 * k, 0.02 * k }, { -1.08 * k, -0.2 * k, 0.01 * k }, 0.008,
            { rotation = { 0, 0, -42 } }),
    }),
  })
end

-- A sack of flour, slumped, its neck tied: size (default 1: about 2.4 high). Parts: "Sack",
-- "Tie", "Flour" (a little spilled).
function kitchen.sack(t)
  t = t or {}
  local c = pal(t)
  local k = t.size or 1
  return S.prop(S.with(t, { position = t.position or { 0, 0, 0 } }), "Sack", 0, {
    S.part("Sack", S.cloth(t.color or "#D9C8A4"), {
      S.lathe({ { 0, 0 }, { 0.95, 0 }, { 1.15, 0.5 }, { 1.1, 1.3 }, { 0.7, 1.85 }, { 0.3, 2.0 },
                { 0, 2.0 } }, { 0, 0, 0 }, 0.15, { scale = { k, k, k * 0.85 } }),
      S.ellipsoid({ 0.36 * k, 0.3 * k, 0.3 * k }, { 0.05 * k, 2.25 * k, 0 }),
    }),
    S.part("Tie", S.cloth(c.accent), { S.torus(0.28 * k, 0.06 * k, { 0, 2.02 * k, 0 }) }),
    S.part("Flour", S.paint("#F3EEE2", 0.1), {
      S.ellipsoid({ 0.7 * k, 0.05, 0.45 * k }, { -0.9 * k, 0.02, -0.8 * k }),
    }),
  })
end

-- A round wicker basket with things in it: size (its radius, default 1), fill ("apples" or
-- "onions"), seed. Parts: "Basket", "Handle", "Fruit".
function kitchen.basket(t)
  t = t or {}
  local r = t.size or 1
  local rand = S.random(t.seed or 2)
  local weave = { S.lathe({ { 0, 0 }, { r * 0.8, 0 }, { r, r * 0.8 }, { r * 0.92, r * 0.8 },
                            { r * 0.72, r * 0.08 }, { 0, r * 0.08 } }, { 0, 0, 0 }, 0.04) }
  for i = 1, 3 do
    weave[#weave + 1] = S.torus(r * (0.82 + i * 0.05), 0.05, { 0, r * 0.2 * i, 0 })
  end
  local fruit = {}
  local fr = t.fill == "onions" and r * 0.3 or r * 0.32
  for i = 0, 6 do
    local a = math.rad(i * 52 + rand(-10, 10))
    local d = i == 0 and 0 or r * 0.5
    fruit[#fruit + 1] = S.sphere(fr, { d * math.cos(a), r * 0.72 + (i == 0 and fr * 0.6 or 0),
                                       d * math.sin(a) }, { scale = { 1, 0.9, 1 } })
  end
  return S.prop(S.with(t, { position = t.position or { 0, 0, 0 } }), "Basket", 0, {
    S.part("Basket", S.wood(t.color or "#B58A56"), weave),
    S.part("Handle", S.wood(t.color or "#B58A56"), {
      S.torus(r * 0.9, 0.07, { 0, r * 0.8, 0 }, { rotation = { 90, 0, 0 }, scale = { 1, 1.1, 1 } }),
    }),
    S.part("Fruit", S.paint(t.fruit or (t.fill == "onions" and "#C98E52" or "#B4483B"), 0.5),
           fruit),
  })
end

-- A pair of garden boots: size (their height, default 2.2), color.
function kitchen.boots(t)
  t = t or {}
  local c = pal(t)
  local h = t.size or 2.2
  local shapes = {}
  for i, x in ipairs({ -0.5, 0.55 }) do
    local lean = i == 2 and 8 or 0
    shapes[#shapes + 1] = S.capsule(0.38, h - 0.5, { x, h / 2 + 0.05, 0.2 },
                                    { rotation = { lean, 0, 0 } })
    shapes[#shapes + 1] = S.box({ 0.75, 0.5, 1.4 }, { x, 0.25, -0.3 }, 0.22)
  end
  return S.prop(S.with(t, { position = t.position or { 0, 0, 0 } }), "Boots", 0, {
    S.part("Rubber", S.paint(t.color or c.gardenDark, 0.5), shapes),
  })
end

-- A watering can: size (its height, default 2). Parts: "Can", "Rose".
function kitchen.wateringCan(t)
  t = t or {}
  local c = pal(t)
  local k = (t.size or 2) / 2
  return S.prop(S.with(t, { position = t.position or { 0, 0, 0 } }), "WateringCan", 0, {
    S.part("Can", S.metal(t.color or "#7E9488", 0.5), {
      S.cylinder(0.8 * k, 1.5 * k, { 0, 0.75 * k, 0 }, 0.08),
      S.tube({ { 0.6 * k, 0.4 * k, 0 }, { 1.3 * k, 1.2 * k, 0 }, { 1.8 * k, 1.8 * k, 0 } },
             0.1 * k, { smooth = true }),
      S.tube({ { -0.7 * k, 0.6 * k, 0 }, { -1.05 * k, 1.3 * k, 0 }, { -0.6 * k, 1.85 * k, 0 },
               { 0.3 * k, 1.75 * k, 0 } }, 0.08 * k, { smooth = true }),
    }),
    S.part("Rose", S.metal(c.brass, 0.6), {
      S.cylinder(0.22 * k, 0.16 * k, { 1.85 * k, 1.88 * k, 0 }, 0.04,
                 { rotation = { 0, 0, -40 } }),
    }),
  })
end

-- A row of wooden pegs on a board, with an apron hanging from one: width (default 4).
function kitchen.pegRail(t)
  t = t or {}
  local c = pal(t)
  local w = t.width or 4
  local pegs = { S.box({ w, 0.5, 0.16 }, { 0, 0, -0.08 }, 0.05, { sharp = { "back" } }) }
  local n = t.pegs or 4
  for i = 0, n - 1 do
    local x = -w / 2 + w * (i + 0.5) / n
    pegs[#pegs + 1] = S.tube({ { x, 0, -0.1 }, { x, 0.1, -0.55 } }, 0.08)
    pegs[#pegs + 1] = S.sphere(0.13, { x, 0.12, -0.6 })
  end
  local children = { S.part("Pegs", S.wood(t.color or c.wood), pegs) }
  if t.apron ~= false then
    local x = -w / 2 + w * 0.5 / n
    children[#children + 1] = S.part("Apron", S.cloth(t.cloth or c.cream), {
      S.tube({ { x - 0.05, 0.05, -0.5 }, { x - 0.55, -0.9, -0.35 } }, 0.04),
      S.tube({ { x + 0.05, 0.05, -0.5 }, { x + 0.55, -0.9, -0.35 } }, 0.04),
      S.box({ 1.4, 1.2, 0.1 }, { x, -1.5, -0.32 }, 0.05, { rotation = { 4, 0, 0 } }),
      S.box({ 2.0, 2.2, 0.1 }, { x, -3.1, -0.26 }, 0.06, { rotation = { 2, 0, 0 } }),
    })
    children[#children + 1] = S.part("Pocket", S.cloth(t.pocket or c.accent), {
      S.box({ 1.1, 0.8, 0.06 }, { x, -3.2, -0.34 }, 0.03),
    })
  end
  return S.prop(t, "PegRail", 0, children, nil, t.offset or 0.02)
end

-- A garden door: a frame, a leaf with a glazed top half (2 x 2 panes) over a raised panel, a
-- brass handle and a big lock plate, and the garden seen through it. size (default {6, 12.2}).
-- Parts: "Frame", "Garden" (unlit: sky, hedge, path), "Leaf" (origin on its hinge line, hinge on
-- the left as seen from the room: a turn of +angle about its local y opens it into the room;
-- in it "Wood", "Glass", "Handle", "Lock" and "KeyInLock", hidden, its origin at the keyhole so
-- that it turns about its local z), and "Patch" (daylight on the floor, hidden until it opens).
function kitchen.gardenDoor(t)
  t = t or {}
  local c = pal(t)
  local width, height = S.size(t, { 6, 12.2 })
  local frame, frameDepth = 0.6, 0.72
  local leafW, leafH, leafD = width - 2 * frame + 0.1, height - frame + 0.05, 0.3
  local leafZ = -0.2
  local trim = S.paint(t.frameColor or c.trim, 0.35)
  local frameShapes = doors.frameShapes(width, height, frame, frameDepth)
  -- The step under the door.
  frameShapes[#frameShapes + 1] = S.box({ width + 0.4, 0.18, 1.0 }, { 0, 0.09, -0.5 }, 0.06,
                                        { sharp = { "back", "bottom" } })
  -- The garden through the doorway: sky, a far hedge, near beds and a path, flat and unlit.
  local gw, gh = leafW + 0.05, leafH
  local garden = {
    S.part("Sky", { color = t.sky or c.sky, unlit = true }, {
      S.box({ gw, gh, 0.05 }, { 0, gh / 2, -0.03 }, 0, { sharp = { "back" } }) }),
    S.part("Hedge", { color = c.gardenDark, unlit = true }, {
      S.extrude(S.polygon({ { -gw / 2, 0 }, { gw / 2, 0 }, { gw / 2, 6.4 }, { 1.8, 7.1 },
                            { 0.6, 6.5 }, { -0.8, 7.3 }, { -gw / 2, 6.6 } }, 0.3), 0.02,
                { 0, 0, -0.07 }) }),
    S.part("Lawn", { color = c.garden, unlit = true }, {
      S.extrude(S.polygon({ { -gw / 2, 0 }, { gw / 2, 0 }, { gw / 2, 4.2 }, { -gw / 2, 4.6 } }),
                0.02, { 0, 0, -0.09 }) }),
    S.part("Path", { color = c.path, unlit = true }, {
      S.extrude(S.polygon({ { -1.3, 0 }, { 1.3, 0 }, { 0.35, 4.3 }, { -0.2, 4.3 } }), 0.02,
                { 0, 0, -0.11 }) }),
    S.part("Flowers", { color = c.accent2, unlit = true }, (function()
      local dots = {}
      for i = 0, 7 do
        local x = -gw / 2 + 0.4 + (i % 4) * 0.35 + (i >= 4 and gw - 1.7 or 0)
        dots[#dots + 1] = S.cylinder(0.16, 0.02, { x, 2.2 + (i % 3) * 0.6, -0.13 }, 0,
                                     { rotation = { 90, 0, 0 }, segments = 10 })
      end
      return dots
    end)()),
  }
  local stile = 0.55
  local midY, railH = 5.4, 0.55
  local wood = {
    S.box({ stile, leafH, leafD }, { stile / 2, leafH / 2, leafD / 2 }, S.bevel.furniture),
    S.box({ stile, leafH, leafD }, { leafW - stile / 2, leafH / 2, leafD / 2 }, S.bevel.furniture),
    S.box({ leafW, 0.9, leafD }, { leafW / 2, 0.45, leafD / 2 }, S.bevel.furniture),
    S.box({ leafW, railH, leafD }, { leafW / 2, midY, leafD / 2 }, S.bevel.furniture),
    S.box({ leafW, railH, leafD }, { leafW / 2, leafH - railH / 2, leafD / 2 }, S.bevel.furniture),
    S.panel({ leafW - 2 * stile + 0.04, midY - 0.9 - railH / 2 + 0.04, leafD * 0.6 },
            { leafW / 2, 0.9 + (midY - 0.9 - railH / 2) / 2, leafD / 2 },
            { columns = 1, rows = 2, margin = 0.35, gap = 0.3, relief = 0.05, moulding = 0.06,
              fieldBevel = 0.1 }),
  }
  local glassTop, glassBottom = leafH - railH, midY + railH / 2
  local gwid = leafW - 2 * stile
  local bars = {
    S.box({ 0.14, glassTop - glassBottom, 0.16 }, { leafW / 2, (glassTop + glassBottom) / 2, 0.1 },
          0.04),
    S.box({ gwid, 0.14, 0.16 }, { leafW / 2, (glassTop + glassBottom) / 2, 0.1 }, 0.04),
  }
  S.append(wood, bars)
  local handleY = 5.0
  local hx = leafW - 0.55
  local leaf = {
    name = "Leaf",
    position = { -leafW / 2, 0.02, leafZ - leafD },
    rotation = { 0, t.open or 0, 0 },
    children = {
      S.part("Wood", S.paint(t.color or c.leaf, 0.35), wood),
      S.part("Glass", { color = { 0.8, 0.9, 0.92, 0.18 }, blend = 1, smoothness = 0.95,
                        castShadows = false }, {
        S.box({ gwid, glassTop - glassBottom, 0.04 }, { leafW / 2, (glassTop + glassBottom) / 2,
                                                         leafD / 2 }, 0) }),
      S.part("Handle", S.metal(t.metal or c.brass, 0.75), {
        S.box({ 0.5, 1.7, 0.1 }, { hx, handleY - 0.35, -0.05 }, 0.04),
        S.cylinder(0.13, 0.22, { hx, handleY + 0.15, -0.18 }, 0.04, { rotation = { 90, 0, 0 } }),
        S.lathe({ { 0, 0 }, { 0.1, 0 }, { 0.08, 0.2 }, { 0.3, 0.38 }, { 0.24, 0.52 }, { 0, 0.54 } },
                { hx, handleY + 0.15, -0.1 }, 0.04, { rotation = { -90, 0, 0 } }),
      }),
      -- The lock plate with its big keyhole, where the key goes.
      S.part("Lock", S.metal(t.metal or c.brass, 0.7), {
        S.extrude(S.polygon(S.archPoints(0.55, 0.9, 0.27), 0.05), 0.08,
                  { hx, handleY - 0.75, -0.08 }, 0.03),
      }, { children = {
        S.part("Keyhole", S.paint("#1A1410", 0.1), {
          S.cylinder(0.09, 0.04, { hx, handleY - 0.65, -0.13 }, 0, { rotation = { 90, 0, 0 } }),
          S.box({ 0.08, 0.22, 0.04 }, { hx, handleY - 0.8, -0.13 }, 0),
        }),
      } }),
      {
        name = "KeyInLock", active = false,
        position = { hx, handleY - 0.7, -0.15 },
        children = { kitchen.key({ palette = c, size = 1.1, rotation = { 0, -90, 0 },
                                   position = { 0, 0, -0.35 } }) },
      },
    },
  }
  local children = {
    S.part("Frame", trim, frameShapes),
    S.node("Garden", { position = { 0, 0, -0.02 }, children = garden }),
    leaf,
  }
  if t.patch ~= false then
    -- Daylight thrown in through the open door, a long trapezium on the floor.
    children[#children + 1] = S.part("Patch", S.light(t.patchColor or { 0.55, 0.45, 0.25 }), {
      S.extrude(S.polygon({ { -leafW / 2, 0 }, { leafW / 2, 0 }, { leafW / 2 + 2.5, -9 },
                            { -leafW / 2 + 1.5, -9 } }, 0.2), 0.01, { 0, 0.03, 0 }, 0,
                { rotation = { 90, 0, 0 } }),
    }, { active = false })
  end
  return S.prop(t, "GardenDoor", 0, children, nil, 0)
end

return kitchen
