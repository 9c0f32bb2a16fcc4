-- Bookcases and shelves, filled with books that differ (width, height, colour, bands on the
-- spine) and lean, with stacks and vases between them.
--
--   bookcase { wall = "left", along = 2 }
--   books { position = {0, 2.1, 0}, width = 5 }   -- a row on any shelf or table
--
-- A bookcase's parts: "Carcass", "Back", "Shelf1".."ShelfN" (each holding its row of books; its
-- origin is on the board's top at the middle of its front), "LeftDoor" and "RightDoor" of the
-- cupboard under the shelves (each turns about its local y on its hinge: +angle opens the left
-- one, -angle the right one), and a tap area on the root.
local S = require "kit.shape"
local palettes = require "kit.palettes"
local smalls = require "kit.props.smalls"

local shelves = {}

local function bookColors(c)
  return { c.accent, c.wainscot, c.accent2, c.cream, c.leaf, "#2C3C4E", c.woodDark, c.accent,
           "#7D5A4F", c.wainscot }
end

-- Groups shapes by colour into parts, named prefix1, prefix2, ...
local function partsByColor(prefix, byColor, order, material)
  local out = {}
  for i, color in ipairs(order) do
    out[#out + 1] = S.part(prefix .. i, material(color), byColor[color])
  end
  return out
end

local function adder()
  local byColor, order = {}, {}
  return function(color, shape)
    if not byColor[color] then
      byColor[color] = {}
      order[#order + 1] = color
    end
    local list = byColor[color]
    list[#list + 1] = shape
  end, byColor, order
end

-- A row of books standing on y = 0 from x = -width / 2 to width / 2, spines at the front
-- (z = -depth / 2). Parameters: size ({width, the clear height above the row, depth}, default
-- {5, 2.4, 2}), seed, colors, lean (a share of books that lean, default 0.12), stacks
-- (allow a flat stack, default true), vases (allow a vase, default true), keep (a list of
-- {from, to} x ranges to leave empty), palette.
function shelves.books(t)
  t = t or {}
  local c = t.palette or palettes.study
  local rand = S.random(t.seed or 7)
  local colors = t.colors or bookColors(c)
  local width, clear, depth = S.size(t, { 5, 2.4, 2 })
  local lean = t.lean or 0.12
  local add, byColor, order = adder()
  local bands, children = {}, {}
  local x = -width / 2 + 0.05
  local right = width / 2 - 0.05
  local previousHeight = 0
  local used = { stack = t.stacks == false, vase = t.vases == false }
  local function kept(from, to)
    for _, k in ipairs(t.keep or {}) do
      if to > k[1] and from < k[2] then return k[2] end
    end
    return nil
  end
  while x < right - 0.25 do
    local skip = kept(x, x + 0.5)
    if skip then
      x = skip + 0.05
      previousHeight = 0
    else
      local roll = rand()
      local room = right - x
      if not used.stack and roll < 0.1 and room > 2.3 and clear > 1.3 then
        -- A flat stack of books in a gap.
        used.stack = true
        children[#children + 1] = smalls.bookStack({ palette = c, seed = math.floor(rand() * 100),
                                                     count = 2 + math.floor(rand() * 3),
                                                     position = { x + 1.05, 0, rand(-0.2, 0.1) },
                                                     colors = colors })
        x = x + 2.2
        previousHeight = 0
      elseif not used.vase and roll > 0.9 and room > 1.4 and clear > 1.4 then
        used.vase = true
        local h = math.min(clear - 0.3, rand(1.1, 1.7))
        children[#children + 1] = smalls.vase({ palette = c, height = h,
                                                shape = 1 + math.floor(rand() * 3),
                                                color = S.pick({ c.cream, c.wainscot, c.accent2,
                                                                 c.trim }, rand),
                                                position = { x + 0.6, 0, 0 } })
        x = x + 1.3
        previousHeight = 0
      else
        local w = rand(0.3, 0.6)
        local h = clear * rand(0.62, 0.92)
        local d = depth * rand(0.78, 0.95)
        local color = S.pick(colors, rand)
        local shape
        local centre
        local leaning = previousHeight > 0 and rand() < lean and room > 1
        if leaning then
          -- Leans left against the book before it: its upper corner on that book's side.
          local angle = rand(10, 22)
          local a = math.rad(angle)
          h = math.min(h, previousHeight / math.cos(a) - 0.05)
          local px = x + h * math.sin(a)
          centre = { px + (w / 2) * math.cos(a) - (h / 2) * math.sin(a),
                     (w / 2) * math.sin(a) + (h / 2) * math.cos(a), -depth / 2 + d / 2 + 0.05 }
          shape = S.box({ w, h, d }, centre, S.bevel.key, { rotation = { 0, 0, angle } })
          add(color, shape)
          x = px + w * math.cos(a) + 0.03
          previousHeight = 0
        else
          centre = { x + w / 2, h / 2, -depth / 2 + d / 2 + 0.05 }
          shape = S.box({ w, h, d }, centre, S.bevel.key)
          add(color, shape)
          -- Bands on some spines.
          if rand() < 0.45 then
            for _, by in ipairs({ 0.18, 0.82 }) do
              -- Printed gilt: flat, as there are many.
              bands[#bands + 1] = S.box({ w - 0.06, 0.07, 0.02 },
                                        { centre[1], h * by, centre[3] - d / 2 - 0.005 }, 0)
            end
          end
          x = x + w + rand(0.005, 0.03)
          previousHeight = h
        end
      end
    end
  end
  S.append(children, partsByColor("Books", byColor, order, function(color)
    return S.paint(color, 0.32)
  end))
  if #bands > 0 then
    children[#children + 1] = S.part("Bands", S.metal(t.metal or c.brass, 0.6), bands)
  end
  return S.node(t.name or "Books", { position = t.position, rotation = t.rotation,
                                     children = children })
end

-- A cupboard door on its hinge: the node sits on the hinge line at the front.
local function cupboardDoor(name, c, t, hingeX, side, w, h, y, z)
  return {
    name = name,
    position = { hingeX, y, z },
    rotation = { 0, -side * (t.open or 0), 0 },
    components = { S.exactBox({ w, h, 0.16 }, { -side * w / 2, h / 2, 0.08 }) },
    children = {
      S.part("Panel", S.wood(t.color or c.wood), {
        S.panel({ w, h, 0.16 }, { -side * w / 2, h / 2, 0.08 },
                { columns = 1, rows = 1, margin = 0.3, relief = 0.05, moulding = 0.05,
                  fieldBevel = 0.1 }),
      }),
      S.part("Knob", S.metal(t.metal or c.brass), {
        S.sphere(0.13, { -side * (w - 0.35), h * 0.8, -0.1 }),
        S.cylinder(0.06, 0.1, { -side * (w - 0.35), h * 0.8, -0.02 }, 0.02,
                   { rotation = { 90, 0, 0 } }),
      }),
    },
  }
end

-- The usual height of shelf n's top above the floor, for placing things on a bookcase's shelves:
-- the same reckoning the bookcase makes.
function shelves.shelfHeights(t)
  local _, height = S.size(t, { 8.7, 13.7, 2.6 })
  local base = (t.cupboard == false) and 0.6 or (t.cupboardHeight or 3.6)
  local count = t.shelves or 4
  local top = height - 0.7
  local out = {}
  local step = (top - base) / count
  for i = 0, count - 1 do
    out[#out + 1] = base + step * i
  end
  return out, step
end

-- A bookcase: size (default {8.7, 13.7, 2.6}); shelves (open ones, default 4),
-- cupboard (doors under the shelves, default true, cupboardHeight 3.6), fill (books, default
-- true), seed, keep (per shelf, a list of x ranges to leave empty: keep = { [2] = {{-1, 1}} }),
-- color, backColor, metal, palette; open turns the cupboard doors.
function shelves.bookcase(t)
  t = t or {}
  local c = t.palette or palettes.study
  local width, height, depth = S.size(t, { 8.7, 13.7, 2.6 })
  local side = 0.32
  local inner = width - 2 * side
  local wood = S.wood(t.color or c.wood)
  local heights, step = shelves.shelfHeights(t)
  local carcass = {
    S.box({ side, height - 0.6, depth }, { -(width - side) / 2, height / 2 - 0.3 + 0.6, 0 },
          S.bevel.furniture, { sharp = { "back" } }),
    S.box({ side, height - 0.6, depth }, { (width - side) / 2, height / 2 - 0.3 + 0.6, 0 },
          S.bevel.furniture, { sharp = { "back" } }),
    -- Plinth and crown, both a little proud of the carcass.
    S.box({ width + 0.2, 0.6, depth + 0.15 }, { 0, 0.3, -0.075 }, S.bevel.furniture,
          { sharp = { "back", "bottom" } }),
    S.box({ width + 0.5, 0.35, depth + 0.35 }, { 0, height - 0.17, -0.17 }, S.bevel.trim,
          { sharp = { "back" } }),
    S.box({ width + 0.25, 0.3, depth + 0.2 }, { 0, height - 0.48, -0.1 }, S.bevel.furniture,
          { sharp = { "back" } }),
  }
  local children = {
    S.part("Back", S.wood(t.backColor or c.woodDark),
           { S.box({ inner, height - 1.2, 0.14 }, { 0, height / 2, depth / 2 - 0.07 }, 0.04,
                   { sharp = { "back" } }) }),
  }
  for i, y in ipairs(heights) do
    local shelf = {
      name = "Shelf" .. i,
      position = { 0, y, -depth / 2 },
      components = { S.mesh(wood, { S.box({ inner + 0.04, 0.22, depth - 0.1 },
                                          { 0, -0.11, depth / 2 - 0.05 }, S.bevel.furniture) }) },
      children = {},
    }
    if t.fill ~= false then
      shelf.children[1] = shelves.books({
        palette = c, seed = (t.seed or 1) * 31 + i * 7,
        size = { inner - 0.1, step - 0.22, depth - 0.4 },
        keep = t.keep and t.keep[i],
        position = { 0, 0, depth / 2 }, colors = t.colors,
      })
    end
    children[#children + 1] = shelf
  end
  if t.cupboard ~= false then
    local ch = (t.cupboardHeight or 3.6) - 0.6
    local w = inner / 2 - 0.04
    children[#children + 1] = cupboardDoor("LeftDoor", c, t, -inner / 2 + 0.02, -1, w, ch - 0.3,
                                           0.75, -depth / 2 - 0.02)
    children[#children + 1] = cupboardDoor("RightDoor", c, t, inner / 2 - 0.02, 1, w, ch - 0.3,
                                           0.75, -depth / 2 - 0.02)
  end
  table.insert(children, 1, S.part("Carcass", wood, carcass))
  return S.prop(t, "Bookcase", depth / 2, children,
                { S.tapBox({ width, height, depth }, { 0, height / 2, 0 }) })
end

-- A wall shelf on two brackets: size (default {4, 0.2, 1.2}), with a row of books (books = true,
-- booksHeight the tallest) or nothing; height places it on the wall.
function shelves.wallShelf(t)
  t = t or {}
  local c = t.palette or palettes.study
  local width, _, depth = S.size(t, { 4, 0.2, 1.2 })
  local children = {
    S.part("Board", S.wood(t.color or c.wood), {
      S.box({ width, 0.2, depth }, { 0, 0, 0 }, S.bevel.furniture),
    }),
    S.part("Brackets", S.metal(t.metal or c.brass, 0.6), {
      S.extrude(S.polygon({ { 0, 0 }, { 0, -0.9 }, { 0.12, -0.9 }, { depth - 0.15, -0.05 },
                            { depth - 0.15, 0 } }, 0.05), 0.12,
                { -width / 2 + 0.5, -0.1, depth / 2 }, 0.03, { rotation = { 0, 90, 0 } }),
      S.extrude(S.polygon({ { 0, 0 }, { 0, -0.9 }, { 0.12, -0.9 }, { depth - 0.15, -0.05 },
                            { depth - 0.15, 0 } }, 0.05), 0.12,
                { width / 2 - 0.5, -0.1, depth / 2 }, 0.03, { rotation = { 0, 90, 0 } }),
    }),
  }
  if t.books then
    children[#children + 1] = shelves.books({
      palette = c, seed = t.seed or 5, size = { width - 0.3, t.booksHeight or 1.6, depth - 0.1 },
      position = { 0, 0.1, 0 }, stacks = false,
    })
  end
  return S.prop(t, "WallShelf", depth / 2, children)
end

return shelves
