-- The card room's props: its green damask shell and parquet, the card faces of the scoreboard's
-- lines (hearts and diamonds of one to four pips, the joker's cap), the scoreboard's frame with
-- its marks and lamps and its glazed front, the dealer's bureau round the suit keys with its fall
-- front and drawer, the card-shuffling machine, the croupier's cash box, the baize card table
-- with its chips and dealt hands, the roulette wheel under its dust cloth, the bar cabinet, the
-- chandelier, card prints, a humidor, a smoking stand, a chesterfield, and the room's three
-- items.
--
--   local cardroom = require "kit.props.cardroom"
--   cardroom.scoreboard { wall = "left", along = 2, height = 7.6 }
--   cardroom.bureau { wall = "right", along = 2, keysHeight = 7.4 }
--
-- Every prop takes `palette` (default cardroom.palette) and stands as the kit's props do
-- (kit/shape.lua): on a wall with wall, along, height and offset, or freely with position and
-- turn.
local S = require "kit.shape"
local museum = require "kit.props.museum"
local kitchen = require "kit.props.kitchen"
local selector = require "kit.puzzles_selector"
local rows = require "kit.puzzles_rows"

local cardroom = {}

-- The museum's colours (kit/props/museum.lua) under the card room's own.
cardroom.palette = S.with(museum.palette, {
  wall = "#2E5A40", wallPattern = "#386A4C", wainscot = "#4A2228", cap = "#2A1E1C",
  floor = "#6A4630", floorSeam = "#4A3022",
  wood = "#4A2E24", woodDark = "#2A1C18", trim = "#C9A24A",
  cream = "#E9DFC8", paper = "#F2EAD6", ink = "#221C1A",
  brass = "#C9A24A", iron = "#3A3A3E", gilt = "#D4AE56",
  accent = "#6E2A34", accent2 = "#C9A24A",
  baize = "#2E5A40", baizeDark = "#234632", claret = "#6E2A34", claretDark = "#4E1C24",
  ivory = "#E9DFC8", ebony = "#221C1A", leather = "#5A2A22",
  cloth = "#6E2A34", leaf = "#4E7A4A", pot = "#8E5A3A",
  rugInner = "#5A2430", rugOuter = "#22332A", rugMotif = "#3A2A24",
  red = "#9A2230", glassTint = "#DCE8E4",
})

local function pal(t)
  return t.palette or cardroom.palette
end

local clearGlass = { color = { 0.82, 0.9, 0.9, 0.2 }, blend = 1, smoothness = 0.95,
                     castShadows = false }

-- ---- the card faces -----------------------------------------------------------------------

-- The jester's cap of the joker, `k` its half-size, standing `d` out of a face toward -z: over a
-- band, a tall middle point and two horns that curl out and droop, a bell at each tip (upright
-- points would read as a king's crown). The scoreboard's middle mark is the same.
local capHorn = {
  { -0.3, -0.2 }, { -0.5, 0.25 }, { -0.72, 0.58 }, { -0.95, 0.72 }, { -1.12, 0.62 },
  { -1.18, 0.36 }, { -1.05, 0.5 }, { -0.88, 0.5 }, { -0.68, 0.28 }, { -0.5, -0.05 },
  { -0.42, -0.2 },
}
local capPoint = {
  { -0.24, -0.2 }, { 0.24, -0.2 }, { 0.2, 0.35 }, { 0.14, 0.72 }, { 0.06, 0.98 }, { -0.04, 0.74 },
  { -0.16, 0.36 },
}

function cardroom.capShapes(k, d, at)
  at = at or { 0, 0, 0 }
  local function outline(points, mirror)
    local pts = {}
    for i, p in ipairs(points) do
      pts[i] = { (mirror and -p[1] or p[1]) * k, p[2] * k }
    end
    if mirror then
      -- Mirrored, the points run the other way round: turn them back.
      for i = 1, #pts // 2 do
        pts[i], pts[#pts + 1 - i] = pts[#pts + 1 - i], pts[i]
      end
    end
    return S.extrude(S.polygon(pts, 0.01 * k), d, at, 0.004)
  end
  local shapes = { outline(capHorn), outline(capHorn, true), outline(capPoint) }
  for _, b in ipairs({ { 1.2, 0.26 }, { 0.07, 1.08 }, { -1.2, 0.26 } }) do
    shapes[#shapes + 1] = S.extrude(S.circle(0.13 * k), d, { at[1] + b[1] * k,
                                                            at[2] + b[2] * k, at[3] }, 0.004)
  end
  shapes[#shapes + 1] = S.extrude(S.rect(1.1 * k, 0.26 * k, 0.03 * k), d,
                                  { at[1], at[2] - 0.32 * k, at[3] }, 0.004)
  return shapes
end

-- A card of the scoreboard's lines, laid on its side so that its pips run in one row and read
-- as a count: width and height of the card, and its face's shapes standing `d` out of it (the
-- red suits in claret, the joker's cap in ebony) with their colour. name: "H3" three hearts,
-- "D1" one diamond, "J" the joker.
cardroom.card = { width = 0.86, height = 0.42 }
function cardroom.cardFace(name, d)
  if name == "J" then
    return cardroom.capShapes(0.19, d, { 0, -0.03, 0 }), cardroom.palette.ebony
  end
  local suit = name:sub(1, 1) == "H" and "hearts" or "diamonds"
  local n = assert(tonumber(name:sub(2)), "a card is H1..H4, D1..D4 or J")
  local pitch = 0.2
  local shapes = {}
  for i = 1, n do
    for _, shape in ipairs(selector.pips(suit, 1, d, 0.6)) do
      shape.position = { (i - (n + 1) / 2) * pitch, 0, 0 }
      shapes[#shapes + 1] = shape
    end
  end
  return shapes, "#8E1E2C"
end

-- The scoreboard's face: an ebony board, a slate plate and a brass-edged bezel whose window
-- shows the four lines, seven cards high; the bezel runs a card's pitch and more beyond the
-- window's ends, hiding the cards that slide out there. Built in the lines' frame, at the kit's
-- depths (kit/puzzles_rows.lua).
local function scoreFace(c, width, height, window)
  local pitch = cardroom.lines.pitch
  local bw, bh = window[1] + 0.36, window[2] + 2 * (pitch + 0.15)
  return S.node("Body", { children = {
    S.part("Board", S.wood(c.ebony), { S.box({ width, height, 0.14 }, { 0, 0, -0.07 },
                                             S.bevel.furniture, { sharp = { "back" } }) }),
    S.part("Plate", S.paint("#1E2A24", 0.35), { S.box({ width - 0.2, height - 0.2, 0.08 },
                                                      { 0, 0, -0.16 }, 0.05) }),
    S.part("Bezel", S.paint("#16201B", 0.4), {
      S.extrude(S.ring(S.rectPoints(bw, bh), S.rectPoints(window[1], window[2]), 0.03), 0.05,
                { 0, 0, -0.34 }, 0.015) }),
    S.part("Brass", S.metal(c.gilt, 0.7), {
      S.extrude(S.ring(S.rectPoints(window[1] + 0.14, window[2] + 0.14),
                       S.rectPoints(window[1], window[2]), 0.03), 0.05, { 0, 0, -0.37 }, 0.015),
      S.extrude(S.ring(S.rectPoints(width - 0.3, height - 0.3),
                       S.rectPoints(width - 0.42, height - 0.42), 0.03), 0.04, { 0, 0, -0.22 },
                0.01) }),
  } })
end

local function childNamed(o, name)
  for _, ch in ipairs(o.children or {}) do
    if ch.name == name then return ch end
  end
  error("the tile lines have no " .. name)
end

-- The scoreboard's lines: the kit's tile lines (kit/puzzles_rows.lua) dealt as cards. The lines
-- stand `spread` apart, so that their arrow buttons are wide enough for a finger and each tile
-- can be a card on its side; the board and the zoom are widened to match (the slides run along
-- the lines and are not touched). `t` is what tileLines takes, with `cards` in place of its
-- lines: four lists of card names.
function cardroom.cardLines(t)
  local L, card = cardroom.lines, cardroom.card
  local placeholder = {}
  for l, line in ipairs(t.cards) do
    placeholder[l] = {}
    for i = 1, #line do
      placeholder[l][i] = "circle"
    end
  end
  local spot = rows.tileLines(S.with(t, { lines = placeholder, cards = false }))
  local holder = childNamed(spot, "Lines")
  for l, line in ipairs(t.cards) do
    local node = childNamed(holder, "Line" .. l)
    node.position = { cardroom.lineX(l), 0, 0 }
    for i, name in ipairs(line) do
      local face = childNamed(childNamed(node, "T" .. i), "Face")
      local mesh = face.components[1]
      mesh.shape = { S.box({ card.width, card.height, 0.08 }, nil, S.bevel.key) }
      local shapes, color = cardroom.cardFace(name, 0.03)
      childNamed(face, "Symbol").components = {
        S.merge(S.mesh(S.paint(color, 0.45), shapes), { bake = false }) }
    end
    for _, side in ipairs({ "Up", "Down" }) do
      local button = childNamed(spot, "Line" .. l .. side)
      button.position = { cardroom.lineX(l), button.position[2], button.position[3] }
      for _, comp in ipairs(button.components) do
        if comp.type == "BoxCollider" then comp.size = { L.spread, L.spread, comp.size[3] } end
      end
    end
  end
  local c = pal(t)
  for i, ch in ipairs(spot.children) do
    if ch.name == "Body" then
      spot.children[i] = scoreFace(c, L.width, L.height, { 3 * L.spread + card.width + 0.12,
                                                            7 * L.pitch + 0.06 })
    end
  end
  -- The zoom looks a little left of the lines' middle, taking in the marks beside them.
  local camera, target = rows.zoomView(L.width, L.height)
  childNamed(spot, "Camera").position = { L.look, camera[2], camera[3] }
  childNamed(spot, "Target").position = { L.look, target[2], target[3] }
  for _, comp in ipairs(spot.components) do
    if comp.type == "BoxCollider" then
      comp.size = { math.max(S.tap, L.width), comp.size[2], comp.size[3] }
    end
  end
  return spot
end

-- ---- the shell ----------------------------------------------------------------------------

-- The two walls of one half, in baize-green damask.
function cardroom.walls(t)
  t = t or {}
  return kitchen.walls(S.with(t, { palette = pal(t) }))
end

-- The floor: dark oak parquet in squares laid crosswise, with a claret border.
function cardroom.floor(t)
  t = t or {}
  local c = pal(t)
  local a, b, border = {}, {}, {}
  local n, size = 8, 3
  for i = 0, n - 1 do
    for j = 0, n - 1 do
      local x, z = -12 + size * (i + 0.5), -12 + size * (j + 0.5)
      local list = (i + j) % 2 == 0 and a or b
      for s = 0, 3 do
        local off = (s - 1.5) * size / 4
        local edge = i == 0 or j == 0 or i == n - 1 or j == n - 1
        if edge then
          list = border
        end
        local sx = (i + j) % 2 == 0 and size - 0.08 or size / 4 - 0.06
        local sz = (i + j) % 2 == 0 and size / 4 - 0.06 or size - 0.08
        local px = (i + j) % 2 == 0 and x or x + off
        local pz = (i + j) % 2 == 0 and z + off or z
        list[#list + 1] = S.box({ sx, 0.05, sz }, { px, 0.01, pz }, 0.02, { sharp = { "bottom" } })
      end
    end
  end
  return S.node(t.name or "Floor", { children = {
    S.part("Base", S.paint(c.floorSeam, 0.3), {
      S.box({ 24.6, 0.8, 24.6 }, { -0.3, -0.42, 0.3 }, 0.12, { subdivide = 0.55 }) }),
    S.part("OakA", S.wood(c.floor), a),
    S.part("OakB", S.wood("#5C3C28"), b),
    S.part("Border", S.wood(c.claretDark), border),
  } })
end

-- A gilt picture rail high along a wall, with a claret frieze over it and a row of small gilt
-- suit badges (heart, diamond) in the frieze. `height` the rail's foot; from, to along.
function cardroom.frieze(t)
  t = t or {}
  local c = pal(t)
  local from, to = t.from or -12, t.to or 12
  local w, mid = to - from, (from + to) / 2
  local badges = {}
  local i = 0
  for x = from + 1.2, to - 0.6, 2.4 do
    i = i + 1
    local suit = i % 2 == 0 and "hearts" or "diamonds"
    for _, s in ipairs(selector.pips(suit, 1, 0.05, 1.3)) do
      badges[#badges + 1] = S.merge(s, { position = { x - mid, 0.9, -0.22 } })
    end
  end
  return S.prop(S.with(t, { along = mid, height = t.height or 15.2 }), "Frieze", 0, {
    S.part("Band", S.paint(c.claret, 0.3), { S.box({ w, 1.8, 0.16 }, { 0, 0.9, -0.08 }, 0.03,
                                                   { sharp = { "back" } }) }),
    S.part("Gilt", S.metal(c.gilt, 0.6), S.append({
      S.box({ w, 0.16, 0.28 }, { 0, 0.02, -0.14 }, 0.05, { sharp = { "back" } }),
      S.box({ w, 0.12, 0.24 }, { 0, 1.78, -0.12 }, 0.04, { sharp = { "back" } }),
    }, badges)),
  }, nil, 0)
end

-- ---- the scoreboard (back, left wall) -------------------------------------------------------

-- The lines' geometry, as the tile lines lay it out (kit/puzzles_rows.lua): the pitch of a tile,
-- the board's width and height, and the local height of window row s (1 at the top).
cardroom.lines = { pitch = 0.46, spread = 1.0, width = 5.08, height = 6.26, look = -0.45 }
function cardroom.rowY(s)
  return (4 - s) * cardroom.lines.pitch
end
function cardroom.lineX(l)
  return (l - 2.5) * cardroom.lines.spread
end
-- How far in front of the wall the board's tiles stand (local -z).
cardroom.tileZ = -0.26

-- The scoreboard's frame round the lines' board, in the board's own frame (place it with the
-- same wall, along and height): an ebony surround with a gilt fillet, a pediment with the four
-- suits' badges, the three marks beside the window (a heart two rows from the top, the joker's
-- cap in the middle row, a diamond two rows from the bottom) on ivory plaques, and over each line
-- a small lamp, lit behind its dark cap. Parts: "Surround", "Gilt", "Marks", "Plaques",
-- "Lamps".
function cardroom.scoreboard(t)
  t = t or {}
  local c = pal(t)
  local L = cardroom.lines
  local w, h = L.width + 2.2, L.height + 2.4
  local cx = -0.5  -- the surround reaches further left, where the marks stand
  local inner = S.rectPoints(L.width + 0.08, L.height + 0.08)
  local markX = -L.width / 2 - 0.38
  local marks, plaques = {}, {}
  for _, m in ipairs({ { 2, "hearts" }, { 4, "cap" }, { 6, "diamonds" } }) do
    local y = cardroom.rowY(m[1])
    plaques[#plaques + 1] = S.box({ 0.78, 0.62, 0.06 }, { markX, y, -0.2 }, 0.03)
    if m[2] == "cap" then
      S.append(marks, cardroom.capShapes(0.26, 0.05, { markX, y - 0.02, -0.25 }))
    else
      for _, s in ipairs(selector.pips(m[2], 1, 0.05, 1.3)) do
        marks[#marks + 1] = S.merge(s, { position = { markX, y, -0.25 } })
      end
    end
    -- A pointer from the plaque toward the window's row.
    marks[#marks + 1] = S.extrude(S.polygon({ { 0, 0.09 }, { 0.16, 0 }, { 0, -0.09 } }, 0.01),
                                  0.04, { markX + 0.42, y, -0.24 }, 0.005)
  end
  local lampY = L.height / 2 + 0.42
  local sockets = {}
  for l = 1, 4 do
    sockets[#sockets + 1] = S.torus(0.14, 0.03, { cardroom.lineX(l), lampY, -0.22 },
                                    { rotation = { 90, 0, 0 } })
  end
  local suits = {}
  for i, suit in ipairs({ "hearts", "diamonds", "hearts", "diamonds" }) do
    for _, s in ipairs(selector.pips(suit, 1, 0.05, 1.6)) do
      suits[#suits + 1] = S.merge(s, { position = { (i - 2.5) * 0.8, h / 2 + 0.55, -0.3 } })
    end
  end
  return S.prop(t, "Scoreboard", 0, {
    S.part("Surround", S.wood(c.ebony), {
      S.extrude(S.ring(S.rectPoints(w, h), inner, 0.05), 0.55, { cx, 0, 0.08 }, 0.06),
      S.extrude(S.polygon({ { -w / 2, 0 }, { w / 2, 0 }, { w / 2 - 0.3, 0.5 }, { 0.6, 0.9 },
                            { -0.6, 0.9 }, { -w / 2 + 0.3, 0.5 } }, 0.06), 0.2,
                { cx, h / 2 - 0.02, -0.1 }, 0.05),
    }),
    S.part("Gilt", S.metal(c.gilt, 0.65), S.append({
      S.extrude(S.ring(S.rectPoints(w - 0.3, h - 0.3), S.rectPoints(w - 0.46, h - 0.46), 0.03),
                0.06, { cx, 0, -0.22 }, 0.015),
      S.extrude(S.ring(S.rectPoints(L.width + 0.26, L.height + 0.26), inner, 0.03), 0.06,
                { 0, 0, -0.22 }, 0.015),
    }, sockets)),
    S.part("Plaques", S.paint(c.ivory, 0.4), plaques),
    S.part("Marks", S.paint(c.red, 0.45), marks),
    S.part("Suits", S.paint(c.ivory, 0.4), suits),
    S.part("Lamps", S.glow("#FFE7A8", { 1.4, 1.1, 0.55 }), (function()
      local out = {}
      for l = 1, 4 do
        out[l] = S.sphere(0.12, { cardroom.lineX(l), lampY, -0.26 })
      end
      return out
    end)()),
  }, nil, 0)
end

-- The dark cap over one line's lamp (a WallCheck's child): a smoked glass dome.
function cardroom.lampCap(t)
  return S.part(t.name or "Cap", S.paint("#1C1A18", 0.7), { S.sphere(0.15, { 0, 0, 0 }) },
                { position = t.position })
end

-- The scoreboard's glazed front, hinged on its right edge (toward the corner, where it swings
-- clear of the marks): an ebony frame round a pane, a keyhole in a brass escutcheon on its left
-- stile. Built in the board's frame; its "Leaf" turns about local y (- swings it open into the
-- room).
function cardroom.glassFront(t)
  t = t or {}
  local c = pal(t)
  local L = cardroom.lines
  local w, h = L.width + 0.5, L.height + 0.5
  local x = -w / 2  -- the leaf's middle, from its hinge
  return S.node(t.name or "Front", { position = t.position, children = {
    S.node("Leaf", { position = { w / 2, 0, -0.62 }, children = {
      S.part("Frame", S.wood(c.ebony), {
        S.extrude(S.ring(S.rectPoints(w, h), S.rectPoints(w - 0.36, h - 0.36), 0.03), 0.12,
                  { x, 0, 0 }, 0.03),
        S.cylinder(0.08, 0.8, { 0.02, h / 2 - 1, 0 }, 0.02),
        S.cylinder(0.08, 0.8, { 0.02, -h / 2 + 1, 0 }, 0.02),
      }),
      S.part("Gilt", S.metal(c.gilt, 0.7), {
        S.extrude(S.ring(S.rectPoints(w - 0.3, h - 0.3), S.rectPoints(w - 0.38, h - 0.38), 0.02),
                  0.04, { x, 0, -0.07 }, 0.01),
        S.cylinder(0.16, 0.04, { -w + 0.18, -0.2, -0.08 }, 0.01, { rotation = { 90, 0, 0 } }),
      }),
      S.part("Keyhole", S.paint("#120E0C", 0.3), {
        S.cylinder(0.045, 0.03, { -w + 0.18, -0.17, -0.1 }, 0.005, { rotation = { 90, 0, 0 } }),
        S.box({ 0.04, 0.1, 0.03 }, { -w + 0.18, -0.25, -0.1 }, 0.005),
      }),
      S.part("Pane", clearGlass, { S.box({ w - 0.34, h - 0.34, 0.03 }, { x, 0, 0 }, 0.005) }),
      S.part("Shine", { color = { 0.22, 0.24, 0.24 }, unlit = true, blend = 2,
                        castShadows = false }, {
        S.box({ 0.22, h * 0.7, 0.01 }, { x - 0.5, 0.4, -0.03 }, 0, { rotation = { 0, 0, 18 } }),
        S.box({ 0.1, h * 0.55, 0.01 }, { x - 0.1, 0.2, -0.03 }, 0, { rotation = { 0, 0, 18 } }),
      }),
    } }),
  } })
end

-- ---- the dealer's bureau (front, right wall) -------------------------------------------------

-- An ebony secretary: a chest of drawers below (its top drawer, "Drawer", slides out toward the
-- room and carries `drawerChildren`), a shallow cabinet above whose niche frames the suit keys
-- hanging on the wall at keysHeight, and the niche's fall front ("Flap", hinged at its foot:
-- turning it about local x by -95 lays it open) with a card-shaped lock in a brass rim.
-- size: { width, the chest's height, the chest's depth }.
function cardroom.bureau(t)
  t = t or {}
  local c = pal(t)
  local w, ch, d = S.size(t, { 6.2, 4.6, 2.4 })
  local keysY = (t.keysHeight or 7.4)
  local nicheW, nicheH = 4.6, 3.0
  local topY = keysY + nicheH / 2 + 0.5
  local body = S.wood(c.ebony)
  local gilt = S.metal(c.gilt, 0.65)
  local drawers = {}
  for i, y in ipairs({ 1.2, 2.5 }) do
    drawers[i] = S.panel({ w - 0.7, 1.1, 0.12 }, { 0, y, -d - 0.06 }, { relief = 0.05 })
  end
  local pulls = {}
  for _, y in ipairs({ 1.2, 2.5, 3.85 }) do
    for _, x in ipairs({ -1.5, 1.5 }) do
      pulls[#pulls + 1] = S.cylinder(0.12, 0.12, { x, y, -d - 0.22 }, 0.03,
                                     { rotation = { 90, 0, 0 } })
    end
  end
  pulls[#pulls + 1] = nil
  local side = (w - nicheW) / 2
  local flapZ = -0.85
  local slot = S.rectPoints(0.5, 0.72)
  return S.prop(t, "Bureau", 0, {
    S.part("Chest", body, S.append({
      S.box({ w, ch - 0.5, d }, { 0, 0.25 + (ch - 0.5) / 2, -d / 2 }, S.bevel.furniture,
            { sharp = { "back" } }),
      S.box({ w + 0.3, 0.22, d + 0.3 }, { 0, ch - 0.11, -d / 2 - 0.1 }, S.bevel.trim,
            { sharp = { "back" } }),
      S.box({ w - 0.2, 0.3, d - 0.2 }, { 0, 0.15, -d / 2 }, 0.04),
    }, drawers)),
    -- The upper cabinet: two side posts and a cornice round the niche, shallow against the wall.
    S.part("Cabinet", body, {
      S.box({ side, topY - ch, 1.0 }, { -(nicheW + side) / 2, (ch + topY) / 2, -0.5 },
            S.bevel.furniture, { sharp = { "back" } }),
      S.box({ side, topY - ch, 1.0 }, { (nicheW + side) / 2, (ch + topY) / 2, -0.5 },
            S.bevel.furniture, { sharp = { "back" } }),
      S.box({ w + 0.4, 0.7, 1.3 }, { 0, topY + 0.35, -0.65 }, S.bevel.trim,
            { sharp = { "back" } }),
      S.extrude(S.polygon({ { -w / 2, 0 }, { w / 2, 0 }, { 0.9, 1.0 }, { -0.9, 1.0 } }, 0.08),
                0.3, { 0, topY + 0.7, -0.2 }, 0.05),
    }),
    S.part("Gilt", gilt, S.append({
      S.box({ w + 0.34, 0.08, 0.1 }, { 0, topY + 0.02, -1.31 }, 0.02),
      S.box({ w + 0.02, 0.08, 0.1 }, { 0, ch - 0.3, -d - 0.02 }, 0.02),
    }, pulls)),
    S.part("Baize", S.cloth(c.baizeDark), { S.box({ nicheW, nicheH + 0.5, 0.05 },
                                                  { 0, keysY, -0.03 }, 0.02) }),
    {
      name = "Drawer", position = { 0, 3.85, -d + 0.02 }, children = S.append({
        S.part("Box", S.wood(c.woodDark), {
          S.box({ w - 0.8, 0.1, d - 0.5 }, { 0, -0.45, (d - 0.5) / 2 }, 0.02),
          S.box({ 0.1, 0.7, d - 0.5 }, { -(w - 0.9) / 2, -0.15, (d - 0.5) / 2 }, 0.02),
          S.box({ 0.1, 0.7, d - 0.5 }, { (w - 0.9) / 2, -0.15, (d - 0.5) / 2 }, 0.02),
          S.box({ w - 0.8, 0.7, 0.1 }, { 0, -0.15, d - 0.55 }, 0.02),
        }),
        S.part("Lining", S.cloth(c.claret), { S.box({ w - 1.0, 0.04, d - 0.7 },
                                                    { 0, -0.38, (d - 0.5) / 2 }, 0.01) }),
        S.part("Front", body, { S.panel({ w - 0.7, 1.0, 0.14 }, { 0, 0, -0.05 },
                                        { relief = 0.05 }) }),
        S.part("Pull", gilt, { S.cylinder(0.13, 0.12, { 0, 0, -0.2 }, 0.03,
                                          { rotation = { 90, 0, 0 } }),
                               S.box({ 0.5, 0.36, 0.04 }, { 0, 0.02, -0.13 }, 0.02) }),
      }, t.drawerChildren or {}),
    },
    {
      name = "Flap", position = { 0, keysY - nicheH / 2 - 0.2, flapZ }, children = {
        S.part("Leaf", body, { S.panel({ nicheW + 0.1, nicheH + 0.5, 0.16 },
                                       { 0, (nicheH + 0.5) / 2, -0.08 }, { relief = 0.05 }) }),
        S.part("Rim", gilt, {
          S.extrude(S.ring(S.rectPoints(0.74, 0.96), slot, 0.06), 0.05,
                    { 0, (nicheH + 0.5) / 2, -0.2 }, 0.015),
          S.extrude(S.ring(S.rectPoints(nicheW - 0.2, nicheH + 0.2),
                           S.rectPoints(nicheW - 0.32, nicheH + 0.08), 0.03), 0.04,
                    { 0, (nicheH + 0.5) / 2, -0.18 }, 0.01),
        }),
        S.part("Slot", S.paint("#0E0B0A", 0.2), {
          S.extrude(S.polygon(slot, 0.06), 0.03, { 0, (nicheH + 0.5) / 2, -0.19 }, 0.005) }),
        S.part("Pips", S.paint(c.red, 0.45), S.append(
          selector.pips("hearts", 1, 0.04, 1.1),
          selector.pips("diamonds", 1, 0.04, 1.1))),
      },
    },
  }, nil, 0)
end

-- ---- the card-shuffling machine and the cash box (front) -----------------------------------

-- A walnut and brass machine on a stand: a glazed drum of cards, a crank on its right side
-- ("Crank", turning about local x), two decks waiting on top and a delivery tray in front where
-- a dealt fan of cards lies ("Fan"). size: the stand's height.
function cardroom.shuffler(t)
  t = t or {}
  local c = pal(t)
  local h = t.size or 3.4
  local wood, brass = S.wood(c.wood), S.metal(c.brass, 0.7)
  local legs = {}
  for _, x in ipairs({ -1.3, 1.3 }) do
    for _, z in ipairs({ -0.7, 0.7 }) do
      legs[#legs + 1] = S.cylinder(0.12, h - 0.2, { x, (h - 0.2) / 2, z }, 0.03)
    end
  end
  local fan = {}
  for i = -3, 3 do
    fan[#fan + 1] = S.box({ 0.5, 0.02, 0.72 }, { i * 0.1, h + 0.3 + (i + 3) * 0.006, -1.05 },
                          0.01, { rotation = { 0, i * 9, 0 } })
  end
  return S.prop(t, "Shuffler", 0, {
    S.part("Stand", wood, S.append({
      S.box({ 3.2, 0.24, 1.8 }, { 0, h - 0.1, 0 }, S.bevel.furniture),
      S.box({ 2.8, 0.12, 1.4 }, { 0, 0.8, 0 }, 0.03),
    }, legs)),
    S.part("Case", S.wood(c.woodDark), {
      S.box({ 2.6, 1.4, 1.4 }, { 0, h + 0.7, 0.1 }, 0.08),
      S.box({ 2.0, 0.2, 0.9 }, { 0, h + 0.12, -1.0 }, 0.03),
    }),
    S.part("Brass", brass, {
      S.torus(0.62, 0.06, { 0, h + 1.5, 0.1 }, { rotation = { 0, 0, 90 } }),
      S.box({ 2.7, 0.1, 1.5 }, { 0, h + 1.42, 0.1 }, 0.03),
      S.cylinder(0.1, 0.3, { 1.45, h + 0.9, 0.1 }, 0.02, { rotation = { 0, 0, 90 } }),
      S.box({ 2.1, 0.08, 0.1 }, { 0, h + 0.26, -1.45 }, 0.02),
    }),
    S.part("Drum", clearGlass, { S.cylinder(0.58, 1.6, { 0, h + 1.5, 0.1 }, 0.05,
                                            { rotation = { 0, 0, 90 } }) }),
    S.part("Cards", S.paint(c.ivory, 0.4), S.append({
      S.box({ 0.52, 0.4, 0.74 }, { -0.6, h + 1.62, 0.1 }, 0.02),
      S.box({ 0.52, 0.3, 0.74 }, { 0.6, h + 1.6, 0.1 }, 0.02),
    }, fan)),
    S.part("Backs", S.paint(c.claret, 0.4), {
      S.box({ 0.54, 0.04, 0.76 }, { -0.6, h + 1.84, 0.1 }, 0.01),
      S.box({ 0.54, 0.04, 0.76 }, { 0.6, h + 1.77, 0.1 }, 0.01),
    }),
    {
      name = "Crank", position = { 1.6, h + 0.9, 0.1 }, children = {
        S.part("Arm", brass, {
          S.box({ 0.1, 0.9, 0.16 }, { 0, 0.4, 0 }, 0.04),
          S.cylinder(0.08, 0.5, { 0.25, 0.8, 0 }, 0.02, { rotation = { 0, 0, 90 } }),
        }),
        S.part("Knob", S.wood(c.ebony), { S.sphere(0.16, { 0.52, 0.8, 0 }) }),
      },
    },
  }, nil, 0)
end

-- The croupier's cash box: a black japanned tin with gilt lines, its "Lid" hinged at the back
-- (turning about local x by -100 opens it), coins and notes inside.
function cardroom.cashBox(t)
  t = t or {}
  local c = pal(t)
  local k = t.size or 1
  return S.prop(t, "CashBox", 0, {
    S.part("Tin", S.paint(c.ebony, 0.6), {
      S.box({ 1.6 * k, 0.6 * k, 1.1 * k }, { 0, 0.3 * k, 0 }, 0.05 * k) }),
    S.part("Lines", S.metal(c.gilt, 0.7), {
      S.box({ 1.62 * k, 0.05 * k, 1.12 * k }, { 0, 0.45 * k, 0 }, 0.01),
      S.box({ 0.3 * k, 0.12 * k, 0.04 * k }, { 0, 0.35 * k, -0.56 * k }, 0.01) }),
    S.part("Coins", S.metal(c.brass, 0.6), {
      S.cylinder(0.14 * k, 0.05 * k, { -0.4 * k, 0.55 * k, 0.1 * k }, 0.01),
      S.cylinder(0.14 * k, 0.05 * k, { -0.3 * k, 0.58 * k, -0.1 * k }, 0.01) }),
    S.part("Notes", S.paint("#C8D0B8", 0.3), {
      S.box({ 0.7 * k, 0.04 * k, 0.4 * k }, { 0.3 * k, 0.55 * k, 0.1 * k }, 0.01,
            { rotation = { 0, 10, 0 } }) }),
    {
      name = "Lid", position = { 0, 0.6 * k, 0.55 * k }, children = {
        S.part("Top", S.paint(c.ebony, 0.6), {
          S.box({ 1.64 * k, 0.14 * k, 1.14 * k }, { 0, 0.05 * k, -0.57 * k }, 0.04 * k) }),
        S.part("Handle", S.metal(c.gilt, 0.7), {
          S.tube({ { -0.3 * k, 0.12 * k, -0.57 * k }, { -0.3 * k, 0.25 * k, -0.57 * k },
                   { 0.3 * k, 0.25 * k, -0.57 * k }, { 0.3 * k, 0.12 * k, -0.57 * k } },
                 0.03 * k, { smooth = true }) }),
      },
    },
  }, nil, 0)
end

-- ---- furniture and dressing ----------------------------------------------------------------

-- A stack of `n` gaming chips at `at`, each `r` across half, in `material`.
local function chips(list, at, n, r)
  for i = 0, n - 1 do
    list[#list + 1] = S.cylinder(r, 0.06, { at[1], at[2] + 0.035 + i * 0.065, at[3] }, 0.02)
  end
end

-- The baize card table: an oval ebony table with a green cloth and a gilt edge, chips stacked
-- before four places, a hand dealt face down at each, a dealer's deck in the middle and her
-- visitor's ticket by the near place ("Ticket"). size: { width, height, depth }.
function cardroom.cardTable(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 7.4, 4.2, 4.8 })
  local top = h
  local oval = {}
  for i = 0, 47 do
    local a = 2 * math.pi * i / 48
    oval[#oval + 1] = { w / 2 * math.cos(a), d / 2 * math.sin(a) }
  end
  local inner = {}
  for i = 0, 47 do
    local a = 2 * math.pi * i / 48
    inner[#inner + 1] = { (w / 2 - 0.35) * math.cos(a), (d / 2 - 0.35) * math.sin(a) }
  end
  local legs = {}
  for _, x in ipairs({ -1, 1 }) do
    legs[#legs + 1] = S.lathe({ { 0, 0 }, { 0.9, 0 }, { 0.95, 0.15 }, { 0.4, 0.35 }, { 0.22, 0.8 },
                                { 0.3, 1.6 }, { 0.18, h - 0.8 }, { 0.4, h - 0.5 }, { 0, h - 0.5 } },
                              { x * (w / 2 - 1.6), 0, 0 }, 0.04)
  end
  local red, black, ivory, backs, gilt = {}, {}, {}, {}, {}
  local places = { { 0, -d / 2 + 0.9, 0 }, { 0, d / 2 - 0.9, 180 }, { -w / 2 + 1.1, 0, 90 },
                   { w / 2 - 1.1, 0, -90 } }
  for i, p in ipairs(places) do
    chips(i % 2 == 0 and red or black, { p[1] + 0.7, top, p[2] + 0.1 }, 3 + i, 0.16)
    chips(ivory, { p[1] + 1.05, top, p[2] - 0.05 }, 2 + i % 3, 0.16)
    for k = 0, 2 do
      backs[#backs + 1] = S.box({ 0.42, 0.02, 0.6 }, { p[1] - 0.3 + k * 0.14, top + 0.03 + k * 0.01,
                                                       p[2] }, 0.01,
                                { rotation = { 0, p[3] + (k - 1) * 12, 0 } })
    end
  end
  backs[#backs + 1] = S.box({ 0.46, 0.3, 0.64 }, { 0.2, top + 0.16, 0.1 }, 0.02)
  gilt[#gilt + 1] = S.extrude(S.ring(oval, inner, 0), 0.06, { 0, top + 0.03, 0 }, 0.02,
                              { rotation = { 90, 0, 0 } })
  local ticketAt = { -1.0, top + 0.03, -d / 2 + 0.75 }
  return S.prop(t, "CardTable", 0, {
    S.part("Wood", S.wood(c.ebony), S.append({
      S.extrude(S.polygon(oval, 0), 0.35, { 0, top - 0.2, 0 }, 0.08, { rotation = { 90, 0, 0 } }),
    }, legs, { S.box({ w - 3.0, 0.25, 0.5 }, { 0, 0.6, 0 }, 0.05) })),
    S.part("Baize", S.cloth(c.baize), { S.extrude(S.polygon(inner, 0), 0.06, { 0, top, 0 }, 0.01,
                                                  { rotation = { 90, 0, 0 } }) }),
    S.part("Gilt", S.metal(c.gilt, 0.6), gilt),
    S.part("RedChips", S.paint(c.claret, 0.5), red),
    S.part("BlackChips", S.paint(c.ebony, 0.5), black),
    S.part("IvoryChips", S.paint(c.ivory, 0.5), ivory),
    S.part("Backs", S.paint(c.claret, 0.4), backs),
    S.node("Ticket", { position = ticketAt, rotation = { 0, 14, 0 }, children = {
      S.part("Paper", S.paint(c.paper, 0.3), { S.box({ 0.9, 0.03, 0.5 }, nil, 0.01) }),
      S.part("Stripe", S.paint(c.claret, 0.3), { S.box({ 0.9, 0.035, 0.1 }, { 0, 0, -0.16 },
                                                       0.005) }),
      S.part("Mark", S.metal(c.brass, 0.7), { S.extrude(S.gear({ teeth = 10, radius = 0.13,
                                                                   depth = 0.03, hole = 0.08 }),
                                                          0.02, { 0.22, 0.03, 0.06 }, 0.005,
                                                          { rotation = { 90, 0, 0 } }) }),
    } }),
  }, { S.tapBox({ w, h, d }, { 0, h / 2, 0 }) })
end

-- A roulette wheel on its stand under a dust cloth that leaves the rim and the spindle showing:
-- "Cloth" can be lifted. size: the stand's height.
function cardroom.roulette(t)
  t = t or {}
  local c = pal(t)
  local h = t.size or 3.6
  local r = 1.7
  local pockets = {}
  for i = 0, 17 do
    local a = math.rad(i * 20)
    pockets[#pockets + 1] = S.box({ 0.22, 0.06, 0.34 }, { (r - 0.25) * math.cos(a), h + 0.42,
                                                          (r - 0.25) * math.sin(a) }, 0.01,
                                  { rotation = { 0, -i * 20, 0 } })
  end
  return S.prop(t, "Roulette", 0, {
    S.part("Stand", S.wood(c.wood), {
      S.lathe({ { 0, 0 }, { 1.2, 0 }, { 1.2, 0.2 }, { 0.4, 0.5 }, { 0.3, h - 0.6 },
                { 0.9, h - 0.2 }, { 0, h - 0.2 } }, { 0, 0, 0 }, 0.05),
      S.lathe({ { 0, 0 }, { r + 0.1, 0 }, { r + 0.15, 0.35 }, { r - 0.05, 0.45 }, { 0, 0.4 } },
              { 0, h - 0.2, 0 }, 0.04),
    }),
    S.part("Pockets", S.paint(c.claret, 0.5), pockets),
    S.part("Spindle", S.metal(c.gilt, 0.75), {
      S.cylinder(0.12, 0.5, { 0, h + 0.6, 0 }, 0.03),
      S.box({ 1.0, 0.07, 0.07 }, { 0, h + 0.82, 0 }, 0.02),
      S.box({ 0.07, 0.07, 1.0 }, { 0, h + 0.82, 0 }, 0.02),
      S.sphere(0.1, { 0, h + 0.9, 0 }),
    }),
    S.node("Cloth", { children = {
      S.part("Sheet", S.cloth("#C9C0AC"), {
        S.lathe({ { 0, 0.7 }, { 0.9, 0.68 }, { 1.3, 0.5 }, { 1.45, 0.2 }, { 1.5, -0.2 },
                  { 1.42, -0.24 }, { 1.36, 0.18 }, { 0.8, 0.6 }, { 0, 0.62 } },
                { 0.5, h + 0.2, 0.3 }, 0.02, { rotation = { 0, 0, -14 } }),
      }),
    } }),
  }, nil, 0)
end

-- The bar cabinet: an ebony cabinet on a plinth with glazed doors over shelves of crystal
-- decanters and glasses, a silver tray with a decanter on top. size: { width, height, depth }.
function cardroom.barCabinet(t)
  t = t or {}
  local c = pal(t)
  local w, h, d = S.size(t, { 4.6, 6.4, 1.8 })
  local crystal = { color = { 0.85, 0.9, 0.92, 0.35 }, blend = 1, smoothness = 0.95,
                    castShadows = false }
  local bottles, amber = {}, {}
  for _, shelf in ipairs({ { 3.2, 3 }, { 4.8, 4 } }) do
    for i = 1, shelf[2] do
      local x = (i - (shelf[2] + 1) / 2) * (w - 1.2) / shelf[2]
      bottles[#bottles + 1] = S.lathe({ { 0, 0 }, { 0.24, 0 }, { 0.26, 0.5 }, { 0.1, 0.75 },
                                        { 0.08, 0.95 }, { 0.14, 1.0 }, { 0, 1.05 } },
                                      { x, shelf[1], -d / 2 }, 0.02)
      amber[#amber + 1] = S.cylinder(0.2, 0.28, { x, shelf[1] + 0.16, -d / 2 }, 0.02)
    end
  end
  return S.prop(t, "BarCabinet", 0, {
    S.part("Body", S.wood(c.ebony), {
      S.box({ w, h - 0.4, d }, { 0, 0.4 + (h - 0.4) / 2, -d / 2 }, S.bevel.furniture,
            { sharp = { "back" } }),
      S.box({ w + 0.3, 0.3, d + 0.25 }, { 0, h + 0.1, -d / 2 - 0.1 }, S.bevel.trim,
            { sharp = { "back" } }),
      S.box({ w - 0.2, 0.4, d - 0.2 }, { 0, 0.2, -d / 2 }, 0.04),
    }),
    S.part("Inside", S.wood(c.claretDark), { S.box({ w - 0.5, h - 2.6, 0.1 },
                                                  { 0, 2.6 + (h - 2.6) / 2 - 0.2, -0.12 }, 0.02) }),
    S.part("Shelves", S.wood(c.woodDark), {
      S.box({ w - 0.5, 0.1, d - 0.3 }, { 0, 3.15, -d / 2 }, 0.02),
      S.box({ w - 0.5, 0.1, d - 0.3 }, { 0, 4.75, -d / 2 }, 0.02) }),
    S.part("Doors", S.wood(c.wood), {
      S.panel({ w - 0.3, 2.0, 0.12 }, { 0, 1.45, -d - 0.05 }, { columns = 2, relief = 0.05 }) }),
    S.part("Gilt", S.metal(c.gilt, 0.65), {
      S.extrude(S.ring(S.rectPoints(w - 0.3, h - 2.9), S.rectPoints(w - 0.5, h - 3.1), 0.03), 0.08,
                { 0, 2.55 + (h - 2.9) / 2 + 0.05, -d - 0.02 }, 0.02),
      S.box({ 0.06, h - 3.0, 0.08 }, { 0, 2.6 + (h - 2.9) / 2, -d - 0.02 }, 0.02),
      S.cylinder(0.09, 0.12, { -0.3, 1.6, -d - 0.14 }, 0.02, { rotation = { 90, 0, 0 } }),
      S.cylinder(0.09, 0.12, { 0.3, 1.6, -d - 0.14 }, 0.02, { rotation = { 90, 0, 0 } }),
      S.cylinder(0.9, 0.05, { 0.6, h + 0.27, -d / 2 }, 0.02),
    }),
    S.part("Crystal", crystal, S.append(bottles, {
      S.lathe({ { 0, 0 }, { 0.3, 0 }, { 0.32, 0.6 }, { 0.1, 0.95 }, { 0.15, 1.1 }, { 0, 1.15 } },
              { 0.6, h + 0.3, -d / 2 }, 0.02),
      S.box({ w - 0.6, h - 3.2, 0.03 }, { 0, 2.6 + (h - 2.9) / 2, -d - 0.02 }, 0.005),
    })),
    S.part("Amber", S.paint("#8A4A1C", 0.7), amber),
  }, nil, 0)
end

-- A framed print of a playing card: an ace (one large pip) or a court card, whose figure is a
-- crowned bust cut in claret and ebony over the card's ivory. card: "ace-hearts",
-- "ace-diamonds", "king", "queen". size: { width, height }.
function cardroom.cardPrint(t)
  t = t or {}
  local c = pal(t)
  local w, h = (t.size or { 2.6, 3.4 })[1], (t.size or { 2.6, 3.4 })[2]
  local kind = t.card or "king"
  local figure = {}
  local cw, ch = w - 0.9, h - 0.9
  if kind:match("^ace") then
    local suit = kind == "ace-hearts" and "hearts" or "diamonds"
    for _, s in ipairs(selector.pips(suit, 1, 0.05, cw * 2.4)) do
      s.position = { 0, 0, -0.14 }
      figure[#figure + 1] = s
    end
  else
    figure = {
      S.extrude(S.polygon({ { -0.55, -0.9 }, { 0.55, -0.9 }, { 0.4, -0.2 }, { 0.3, 0.1 },
                            { -0.3, 0.1 }, { -0.4, -0.2 } }, 0.05), 0.04, { 0, 0, -0.14 }, 0.01),
      S.extrude(S.circle(0.3), 0.04, { 0, 0.42, -0.14 }, 0.01),
      S.extrude(S.polygon({ { -0.32, 0.7 }, { 0.32, 0.7 }, { 0.36, 1.05 }, { 0.18, 0.86 },
                            { 0, 1.1 }, { -0.18, 0.86 }, { -0.36, 1.05 } }, 0.02), 0.04,
                { 0, kind == "queen" and -0.02 or 0, -0.14 }, 0.01),
    }
  end
  local corners = {}
  for _, p in ipairs({ { -1, 1 }, { 1, -1 } }) do
    for _, s in ipairs(selector.pips(kind == "ace-diamonds" and "diamonds" or "hearts", 1, 0.04,
                                     0.6)) do
      s.position = { p[1] * (cw / 2 - 0.2), p[2] * (ch / 2 - 0.25), -0.14 }
      corners[#corners + 1] = s
    end
  end
  return S.prop(t, "CardPrint", 0, {
    S.part("Frame", S.metal(c.gilt, 0.6), {
      S.extrude(S.ring(S.rectPoints(w, h), S.rectPoints(w - 0.44, h - 0.44), 0.04), 0.2,
                { 0, 0, -0.1 }, 0.06) }),
    S.part("Mount", S.paint(c.ebony, 0.3), { S.box({ w - 0.4, h - 0.4, 0.08 }, { 0, 0, -0.05 },
                                                   0.01) }),
    S.part("Card", S.paint(c.ivory, 0.35), { S.box({ cw, ch, 0.05 }, { 0, 0, -0.1 }, 0.04) }),
    S.part("Figure", S.paint(kind == "king" and c.ebony or c.red, 0.4), figure),
    S.part("Corners", S.paint(c.red, 0.4), corners),
  }, nil, 0)
end

-- A brass chandelier hanging from `height` (its ceiling rose, default 19): a chain, a crown
-- ring of candle bulbs, crystal drops and a boss below, where Tock may sit ("Perch").
function cardroom.chandelier(t)
  t = t or {}
  local c = pal(t)
  local top = t.height or 19
  local y = top - 4.2
  local brass = S.metal(c.gilt, 0.75)
  local arms, cups, drops = {}, {}, {}
  local bulbs = {}
  for i = 0, 7 do
    local a = math.rad(i * 45)
    local x, z = 1.7 * math.cos(a), 1.7 * math.sin(a)
    arms[#arms + 1] = S.tube({ { 0, y, 0 }, { 0.8 * math.cos(a), y - 0.35, 0.8 * math.sin(a) },
                               { x, y - 0.1, z }, { x, y + 0.2, z } }, 0.06, { smooth = true })
    cups[#cups + 1] = S.cylinder(0.16, 0.14, { x, y + 0.27, z }, 0.03)
    bulbs[#bulbs + 1] = S.capsule(0.09, 0.32, { x, y + 0.5, z })
    drops[#drops + 1] = S.ellipsoid({ 0.08, 0.16, 0.08 }, { 1.2 * math.cos(a + 0.4), y - 0.6,
                                                           1.2 * math.sin(a + 0.4) })
  end
  return S.prop(t, "Chandelier", 0, {
    S.part("Brass", brass, S.append({
      S.cylinder(0.4, 0.1, { 0, top - 0.05, 0 }, 0.03),
      S.cylinder(0.04, 3.4, { 0, top - 1.8, 0 }, 0),
      S.lathe({ { 0, -0.9 }, { 0.3, -0.8 }, { 0.42, -0.4 }, { 0.3, 0 }, { 0.2, 0.4 }, { 0, 0.5 } },
              { 0, y, 0 }, 0.03),
      S.torus(1.7, 0.05, { 0, y - 0.1, 0 }),
    }, arms, cups)),
    S.part("Crystal", { color = { 0.9, 0.94, 0.96, 0.5 }, blend = 1, smoothness = 0.95,
                        castShadows = false }, drops),
    S.part("Bulbs", S.glow("#FFE3A0", { 1.6, 1.25, 0.6 }), bulbs),
    S.node("Perch", { position = { 0, y - 0.95, 0 } }),
  }, nil, 0)
end

-- A cedar humidor on a little cabinet: a box with a gilt plate and a brass hygrometer in its lid.
function cardroom.humidor(t)
  t = t or {}
  local c = pal(t)
  return S.prop(t, "Humidor", 0, {
    S.part("Cabinet", S.wood(c.wood), {
      S.box({ 2.4, 3.2, 1.8 }, { 0, 1.6, 0 }, S.bevel.furniture),
      S.panel({ 1.9, 2.3, 0.1 }, { 0, 1.75, -0.93 }, { relief = 0.05 }) }),
    S.part("Box", S.wood("#8A5A3A"), { S.box({ 1.7, 0.7, 1.1 }, { 0, 3.55, 0 }, 0.05) }),
    S.part("Gilt", S.metal(c.gilt, 0.7), {
      S.box({ 0.5, 0.14, 0.03 }, { 0, 3.55, -0.56 }, 0.01),
      S.cylinder(0.22, 0.04, { 0, 3.91, 0 }, 0.01),
      S.cylinder(0.09, 0.12, { 0, 2.0, -1.02 }, 0.02, { rotation = { 90, 0, 0 } }) }),
    S.part("Dial", S.paint(c.ivory, 0.4), { S.cylinder(0.17, 0.05, { 0, 3.92, 0 }, 0.01) }),
  }, nil, 0)
end

-- A smoking stand: a turned brass column on a weighted foot holding a glass ashtray, a pipe
-- resting on it.
function cardroom.smokingStand(t)
  t = t or {}
  local c = pal(t)
  return S.prop(t, "SmokingStand", 0, {
    S.part("Brass", S.metal(c.brass, 0.75), {
      S.lathe({ { 0, 0 }, { 0.7, 0 }, { 0.72, 0.12 }, { 0.2, 0.3 }, { 0.1, 0.5 }, { 0.12, 2.6 },
                { 0.5, 2.8 }, { 0.55, 2.95 }, { 0, 2.95 } }, { 0, 0, 0 }, 0.03) }),
    S.part("Tray", { color = { 0.7, 0.78, 0.78, 0.45 }, blend = 1, smoothness = 0.9,
                     castShadows = false }, {
      S.lathe({ { 0, 0 }, { 0.62, 0 }, { 0.66, 0.16 }, { 0.56, 0.16 }, { 0.5, 0.06 }, { 0, 0.06 } },
              { 0, 2.95, 0 }, 0.02) }),
    S.part("Pipe", S.wood(c.woodDark), {
      S.cylinder(0.1, 0.24, { 0.3, 3.2, 0 }, 0.03),
      S.tube({ { 0.3, 3.12, 0 }, { 0.05, 3.1, 0.05 }, { -0.4, 3.14, 0.1 } }, 0.035,
             { smooth = true }) }),
  }, nil, 0)
end

-- A chesterfield: a buttoned leather sofa with rolled arms as high as its back. size: its width.
function cardroom.chesterfield(t)
  t = t or {}
  local c = pal(t)
  local w = t.size or 7
  local leather = S.paint(c.leather, 0.45)
  local buttons = {}
  for row = 0, 1 do
    for i = 0, math.floor(w) - 2 do
      buttons[#buttons + 1] = S.sphere(0.06, { -w / 2 + 1.2 + i + row * 0.5, 2.6 + row * 0.6,
                                               0.72 })
    end
  end
  return S.prop(t, "Chesterfield", 0, {
    S.part("Leather", leather, {
      S.box({ w - 1.2, 1.2, 2.4 }, { 0, 0.95, 0 }, 0.3),
      S.box({ w - 1.3, 0.5, 1.9 }, { 0, 1.8, -0.15 }, 0.22),
      S.box({ w, 1.8, 0.6 }, { 0, 2.3, 0.9 }, 0.28),
      S.capsule(0.5, 2.3, { -w / 2 + 0.4, 2.2, 0 }, { rotation = { 90, 0, 0 } }),
      S.capsule(0.5, 2.3, { w / 2 - 0.4, 2.2, 0 }, { rotation = { 90, 0, 0 } }),
      S.box({ 0.8, 1.7, 2.4 }, { -w / 2 + 0.4, 1.2, 0 }, 0.2),
      S.box({ 0.8, 1.7, 2.4 }, { w / 2 - 0.4, 1.2, 0 }, 0.2),
    }),
    S.part("Buttons", S.paint(c.claretDark, 0.5), buttons),
    S.part("Feet", S.wood(c.ebony), {
      S.cylinder(0.14, 0.35, { -w / 2 + 0.4, 0.17, -1 }, 0.03),
      S.cylinder(0.14, 0.35, { w / 2 - 0.4, 0.17, -1 }, 0.03),
      S.cylinder(0.14, 0.35, { -w / 2 + 0.4, 0.17, 1 }, 0.03),
      S.cylinder(0.14, 0.35, { w / 2 - 0.4, 0.17, 1 }, 0.03) }),
  }, nil, 0)
end

-- A brass plate of the four suits over a door: heart, diamond, heart, diamond in claret on gilt.
function cardroom.suitsPlate(t)
  t = t or {}
  local c = pal(t)
  local pips = {}
  for i, suit in ipairs({ "hearts", "diamonds", "hearts", "diamonds" }) do
    for _, s in ipairs(selector.pips(suit, 1, 0.05, 1.6)) do
      s.position = { (i - 2.5) * 0.75, 0, -0.14 }
      pips[#pips + 1] = s
    end
  end
  return S.prop(t, "SuitsPlate", 0, {
    S.part("Plate", S.metal(c.gilt, 0.65), { S.box({ 3.4, 0.9, 0.12 }, { 0, 0, -0.06 }, 0.04) }),
    S.part("Pips", S.paint(c.red, 0.45), pips),
  }, nil, 0)
end

-- ---- the items ------------------------------------------------------------------------------

-- The scoreboard's key: a small ebony-bowed key with a gilt heart in its bow.
function cardroom.scoreboardKey(t)
  t = t or {}
  local c = pal(t)
  local k = t.size or 1
  local heart = selector.pips("hearts", 1, 0.05 * k, 0.55 * k)
  for _, s in ipairs(heart) do
    s.position = { -0.42 * k, 0, -0.03 * k }
  end
  return S.prop(t, "ScoreboardKey", 0, {
    S.part("Bow", S.wood(c.ebony), { S.cylinder(0.26 * k, 0.06 * k, { -0.42 * k, 0, 0 },
                                                0.02 * k, { rotation = { 90, 0, 0 } }) }),
    S.part("Blade", S.metal(c.gilt, 0.75), {
      S.cylinder(0.045 * k, 0.85 * k, { 0.18 * k, 0, 0 }, 0.01, { rotation = { 0, 0, 90 } }),
      S.box({ 0.07 * k, 0.18 * k, 0.04 * k }, { 0.5 * k, -0.1 * k, 0 }, 0.01),
      S.box({ 0.07 * k, 0.12 * k, 0.04 * k }, { 0.38 * k, -0.08 * k, 0 }, 0.01),
      S.torus(0.27 * k, 0.025 * k, { -0.42 * k, 0, 0 }, { rotation = { 90, 0, 0 } }),
    }),
    S.part("Heart", S.paint(c.red, 0.5), heart),
  }, nil, 0)
end

-- The brass card that holds the bureau's fall front: a card-sized plate with a diamond and a heart
-- cut in relief and a notched edge.
function cardroom.brassCard(t)
  t = t or {}
  local c = pal(t)
  local k = t.size or 1
  local pips = S.append(selector.pips("hearts", 1, 0.03 * k, 0.7 * k),
                        selector.pips("diamonds", 1, 0.03 * k, 0.7 * k))
  pips[1].position = { 0, 0.16 * k, -0.03 * k }
  pips[2].position = { 0, -0.16 * k, -0.03 * k }
  return S.prop(t, "BrassCard", 0, {
    S.part("Plate", S.metal(c.brass, 0.8), {
      S.extrude(S.rect(0.46 * k, 0.68 * k, 0.05 * k), 0.03 * k, nil, 0.008),
      S.box({ 0.12 * k, 0.06 * k, 0.03 * k }, { 0, 0.37 * k, 0 }, 0.008) }),
    S.part("Pips", S.paint(c.red, 0.5), pips),
  }, nil, 0)
end

-- The gallery key: a long gilt key whose bow is a four-leafed ring of the suits.
function cardroom.galleryKey(t)
  t = t or {}
  local c = pal(t)
  local k = t.size or 1
  local bow = {}
  for i, suit in ipairs({ "hearts", "diamonds", "hearts", "diamonds" }) do
    for _, s in ipairs(selector.pips(suit, 1, 0.06 * k, 0.6 * k)) do
      local a = math.rad(90 * (i - 1))
      s.position = { -0.55 * k + 0.2 * k * math.cos(a), 0.2 * k * math.sin(a), -0.01 }
      s.rotation = { 0, 0, 90 * (i - 1) - 90 }
      bow[#bow + 1] = s
    end
  end
  return S.prop(t, "GalleryKey", 0, {
    S.part("Key", S.metal(c.gilt, 0.8), S.append({
      S.torus(0.34 * k, 0.04 * k, { -0.55 * k, 0, 0 }, { rotation = { 90, 0, 0 } }),
      S.cylinder(0.06 * k, 1.2 * k, { 0.35 * k, 0, 0 }, 0.01, { rotation = { 0, 0, 90 } }),
      S.box({ 0.1 * k, 0.28 * k, 0.05 * k }, { 0.82 * k, -0.16 * k, 0 }, 0.01),
      S.box({ 0.1 * k, 0.2 * k, 0.05 * k }, { 0.64 * k, -0.13 * k, 0 }, 0.01),
    }, {})),
    S.part("Suits", S.paint(c.red, 0.5), bow),
  }, nil, 0)
end

return cardroom
