-- Wall dressing: skirting, a row of wainscot panels under a rail, a printed pattern on the paper
-- above, and a cornice under the ceiling line. It lies on the wall's face (the wall itself is
-- the room's), at most S.dressingDepth out of it.
--
--   dressing { wall = "left", pattern = "fleur", gaps = { { from = -9, to = -3, top = 12.6 } } }
--
-- `gaps` leave room for what stands in the wall: each is an `along` range and, optionally, a
-- height range (bottom, top); a piece of dressing that reaches into that height is cut there.
-- Parts: "Skirting", "Wainscot", "Rail", "Pattern", "Cornice".
local S = require "kit.shape"
local palettes = require "kit.palettes"

local walls = {}

-- The parts of [from, to] outside the gaps that reach into the height [low, high].
local function spans(from, to, gaps, low, high)
  local pieces = { { from, to } }
  for _, g in ipairs(gaps or {}) do
    local bottom, top = g.bottom or -1, g.top or 100
    if bottom < high and top > low then
      local next = {}
      for _, p in ipairs(pieces) do
        if g.to <= p[1] or g.from >= p[2] then
          next[#next + 1] = p
        else
          if g.from > p[1] then next[#next + 1] = { p[1], g.from } end
          if g.to < p[2] then next[#next + 1] = { g.to, p[2] } end
        end
      end
      pieces = next
    end
  end
  return pieces
end

local function inGap(x, y, gaps, margin)
  for _, g in ipairs(gaps or {}) do
    if x > g.from - margin and x < g.to + margin and y > (g.bottom or -1) - margin
        and y < (g.top or 100) + margin then
      return true
    end
  end
  return false
end

-- A run of boxes along the wall: `y` their middle, `h` high, `d` out of the wall.
local function run(list, pieces, y, h, d, bevel)
  for _, p in ipairs(pieces) do
    local w = p[2] - p[1]
    if w > 0.05 then
      list[#list + 1] = S.box({ w, h, d }, { (p[1] + p[2]) / 2, y, -d / 2 }, bevel,
                              { sharp = { "back" } })
    end
  end
  return list
end

local function motif(kind, x, y)
  if kind == "stripes" then return nil end
  -- Printed on the paper: flat and thin, so they need no bevel, and cheap, as there are hundreds.
  if kind == "dots" then
    return S.cylinder(0.09, 0.016, { x, y, -0.008 }, 0, { rotation = { 90, 0, 0 }, segments = 8 })
  end
  if kind == "diamonds" then
    return S.extrude(S.polygon({ { 0, 0.22 }, { 0.14, 0 }, { 0, -0.22 }, { -0.14, 0 } }),
                     0.016, { x, y, -0.008 })
  end
  -- fleur: a small four-pointed flower, tall.
  return S.extrude(S.polygon({ { 0, 0.29 }, { 0.05, 0.05 }, { 0.19, 0 }, { 0.05, -0.05 },
                               { 0, -0.29 }, { -0.05, -0.05 }, { -0.19, 0 }, { -0.05, 0.05 } }),
                   0.016, { x, y, -0.008 })
end

-- Dressing for one wall. Parameters: wall, from and to (the along range, default -12..12),
-- wallHeight (default 19), wainscot (its height, default 4.4; 0 for none), panelWidth,
-- pattern ("fleur", "diamonds", "dots", "stripes" or "none"), gaps, palette.
function walls.dressing(t)
  t = t or {}
  local c = t.palette or palettes.study
  local from, to, height = t.from or -12, t.to or 12, t.wallHeight or 19
  local wainscot = t.wainscot or 4.4
  local gaps = t.gaps
  local trim = S.wood(t.trimColor or c.cap)
  local children = {}

  local skirting = run({}, spans(from, to, gaps, 0, 0.8), 0.35, 0.7, 0.24, S.bevel.trim)
  run(skirting, spans(from, to, gaps, 0, 0.8), 0.78, 0.12, 0.17, 0.05)
  children[#children + 1] = S.part("Skirting", trim, skirting)

  if wainscot > 0 then
    local boards = {}
    local panelWidth = t.panelWidth or 2.7
    for _, p in ipairs(spans(from, to, gaps, 0.7, wainscot)) do
      local w = p[2] - p[1]
      local n = math.max(1, math.floor(w / panelWidth + 0.5))
      local each = w / n
      for i = 0, n - 1 do
        boards[#boards + 1] = S.panel({ each, wainscot - 0.6, 0.12 },
                                      { p[1] + each * (i + 0.5), 0.6 + (wainscot - 0.6) / 2,
                                        -0.06 },
                                      { columns = 1, rows = 1, margin = 0.3, relief = 0.05,
                                        fieldBevel = 0.12, moulding = 0.06,
                                        sharp = { "back" }, subdivide = 0.55 })
      end
    end
    if #boards > 0 then
      children[#children + 1] = S.part("Wainscot", S.paint(t.wainscotColor or c.wainscot, 0.3),
                                       boards)
    end
    local rail = run({}, spans(from, to, gaps, wainscot - 0.2, wainscot + 0.2), wainscot,
                     0.3, 0.26, S.bevel.trim)
    if #rail > 0 then children[#children + 1] = S.part("Rail", trim, rail) end
  end

  local pattern = t.pattern or "fleur"
  if pattern ~= "none" then
    local marks = {}
    local step, rowStep = t.patternStep or 1.5, 1.7
    local low, high = wainscot + 0.9, height - 1.6
    local col = 0
    for x = from + step / 2, to - step / 4, step do
      -- A thin stripe after each column, cut where a gap crosses it.
      local stripeX = x + step / 2
      if stripeX < to - 0.1 then
        local cuts = {}
        for _, g in ipairs(gaps or {}) do
          if stripeX > g.from - 0.1 and stripeX < g.to + 0.1 then
            cuts[#cuts + 1] = { from = g.bottom or -1, to = g.top or 100 }
          end
        end
        for _, q in ipairs(spans(low - 0.6, high + 0.6, cuts, -1e9, 1e9)) do
          if q[2] - q[1] > 0.3 then
            marks[#marks + 1] = S.box({ 0.09, q[2] - q[1], 0.03 },
                                      { stripeX, (q[1] + q[2]) / 2, -0.015 }, 0.012)
          end
        end
      end
      -- The motifs between the stripes, every other column half a row up.
      for y = low, high, rowStep do
        local yy = y + ((col % 2 == 0) and 0 or rowStep / 2)
        if yy < high and not inGap(x, yy, gaps, 0.4) then
          marks[#marks + 1] = motif(pattern, x, yy)
        end
      end
      col = col + 1
    end
    if #marks > 0 then
      children[#children + 1] = S.part("Pattern", S.paint(t.patternColor or c.wallPattern, 0.2),
                                       marks)
    end
  end

  local cornice = run({}, spans(from, to, gaps, height - 1.2, height), height - 0.35, 0.7,
                      0.34, S.bevel.trim)
  run(cornice, spans(from, to, gaps, height - 1.2, height), height - 0.85, 0.3, 0.22, 0.1)
  children[#children + 1] = S.part("Cornice", trim, cornice)

  return S.prop({ name = t.name, wall = t.wall or "left", along = 0, offset = 0,
                  position = t.position, rotation = t.rotation }, "Dressing", 0, children)
end

-- The block the room stands on, under its floor: dark wood with a brass line round its top, as
-- every room has. Its top lies at `top` (default -1, the floor's underside); wood, metal, palette.
function walls.plinth(t)
  t = t or {}
  local c = t.palette or palettes.study
  local half, top = 12.6, t.top or -1
  return S.node(t.name or "Plinth", { children = {
    S.part("Wood", S.wood(t.wood or c.woodDark), {
      S.box({ 2 * half + 0.5, 1.1, 2 * half + 0.5 }, { 0, top - 0.55, 0 }, S.bevel.trim),
    }),
    S.part("Line", S.metal(t.metal or c.brass, 0.6), {
      S.box({ 2 * half + 0.62, 0.14, 2 * half + 0.62 }, { 0, top - 0.05, 0 }, 0.05),
    }),
  } })
end

return walls
