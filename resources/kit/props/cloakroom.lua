-- The museum cloakroom's props: its green shell and its frieze, the key box of three token
-- mouths, the lockers behind the coat rack, the rack on its rail, the attendant's counter with its
-- ticket window, the cloakroom tokens and keys (each drilled with its count of holes), and the
-- small things of a cloakroom: umbrellas, a radiator, pegs with bags, a mirror, the lost-property
-- shelf, a shoe-shine box.
--
--   local cloak = require "kit.props.cloakroom"
--   cloak.keyBox { wall = "left", along = 2, height = 8, tokens = { 1405, 1406, 1407 },
--                  keys = { 1401, 1402, 1403 }, inside = { ... } }
--   cloak.lockers { wall = "right", along = -6, bay = 3.6 }
--
-- Every prop takes `palette` (default cloak.palette) and stands as the kit's props do
-- (kit/shape.lua): on a wall with wall, along, height and offset, or freely with position and
-- turn.
local S = require "kit.shape"
local palettes = require "kit.palettes"
local kitchen = require "kit.props.kitchen"
local events = require "kit.events"
local rows = require "kit.puzzles_rows"

local cloak = {}

cloak.palette = S.with(palettes.hall, {
  wall = "#3C5246", wallPattern = "#465D50", wainscot = "#4E3A2A", cap = "#3A2B1F",
  floor = "#B9B4A4", floorSeam = "#989282",
  wood = "#4E3A2A", woodDark = "#36281D", trim = "#E8DFCB",
  cream = "#E8DFCB", paper = "#EEE6D2", ink = "#24201A",
  brass = "#D2A552", iron = "#3E4246",
  accent = "#5E3A4E", accent2 = "#D2A552",
  cloth = "#5E3A4E", leaf = "#587A55", pot = "#8A5A40",
  rugInner = "#5E3A4E", rugOuter = "#3C5246", rugMotif = "#D2A552",
  sky = "#9FB4C4", skyLow = "#7E94A6", sun = "#F2E6C8",
  plum = "#5E3A4E", plumDark = "#472B3B", stone = "#B9B4A4", stoneDark = "#8F8A7C",
  coats = { "#3B3F4A", "#6A4A36", "#2F3A32", "#7A6A58", "#5E3A4E", "#4A4F5C" },
  socket = "#1C1A18", felt = "#2E4A3C",
  -- The museum's furniture, in the cloakroom's colours.
  floorBorder = "#6E675A", rope = "#5E3A4E", velvet = "#472B3B", leather = "#5E3A4E",
  cushion = "#3C5246", ivory = "#EDE6D4", spot = { 0.3, 0.27, 0.21 },
})

local function pal(t)
  return t.palette or cloak.palette
end

local movingMesh = rows.movingMesh

-- Points of a circle of `n` holes round a middle, from the top, clockwise.
local function holeRing(n, r)
  local out = {}
  for i = 0, n - 1 do
    local x, y = S.clockPoint(r, n == 1 and 0 or (i - (n - 1) / 2) / 8)
    out[#out + 1] = { x, y }
  end
  return out
end

-- ---- the shell --------------------------------------------------------------------------

function cloak.walls(t)
  t = t or {}
  return kitchen.walls(S.with(t, { palette = pal(t) }))
end

-- A cream frieze of brass-studded panels high on a wall: the museum's line. Parts: "Band",
-- "Studs".
function cloak.frieze(t)
  t = t or {}
  local c = pal(t)
  local studs = {}
  for i = 0, 11 do
    local x = -12 + (i + 0.5) * 2
    studs[#studs + 1] = S.cylinder(0.16, 0.08, { x, 0.55, -0.22 }, 0.03,
                                   { rotation = { 90, 0, 0 } })
  end
  return S.prop(S.with(t, { along = 0 }), "Frieze", 0, {
    S.part("Band", S.paint(c.cream, 0.35), {
      S.box({ 24, 1.1, 0.18 }, { 0, 0.55, -0.09 }, 0.03, { sharp = { "back" } }),
      S.box({ 24, 0.14, 0.3 }, { 0, 1.15, -0.15 }, 0.04, { sharp = { "back" } }),
      S.box({ 24, 0.14, 0.3 }, { 0, -0.05, -0.15 }, 0.04, { sharp = { "back" } }),
    }),
    S.part("Studs", S.metal(c.brass), studs),
  }, nil, 0)
end

-- ---- the tokens and the keys ------------------------------------------------------------

-- A cloakroom token: a brass disc `r` across (default 0.45), drilled with `holes` holes, facing
-- -z, the museum's front stamped on its back. Parts: "Disc", "Holes", "Stamp".
function cloak.token(t)
  local c = pal(t)
  local r = t.radius or 0.45
  local holes = {}
  for _, p in ipairs(holeRing(t.holes or 1, r * 0.5)) do
    holes[#holes + 1] = S.cylinder(r * 0.13, 0.14, { p[1], p[2], 0 }, 0,
                                   { rotation = { 90, 0, 0 } })
  end
  return S.prop(t, "Token", 0, {
    S.part("Disc", S.metal(c.brass, 0.8), {
      S.cylinder(r, 0.1, nil, 0.03, { rotation = { 90, 0, 0 } }),
      S.torus(r * 0.86, 0.025, { 0, 0, -0.05 }, { rotation = { 90, 0, 0 } }),
    }),
    S.part("Holes", S.paint(c.socket, 0.3), holes),
    -- The museum's front stamped on the back: a pediment over four columns on a step.
    S.part("Stamp", S.metal(S.mix(c.brass, c.woodDark, 0.3), 0.7), {
      S.extrude(S.polygon({ { -0.42 * r, 0 }, { 0.42 * r, 0 }, { 0, 0.2 * r } }), 0.02,
                { 0, -0.12 * r, 0.06 }, 0.004),
      S.box({ 0.84 * r, 0.05 * r, 0.02 }, { 0, -0.56 * r, 0.06 }, 0.004),
      S.box({ 0.1 * r, 0.36 * r, 0.02 }, { -0.3 * r, -0.35 * r, 0.06 }, 0.004),
      S.box({ 0.1 * r, 0.36 * r, 0.02 }, { -0.1 * r, -0.35 * r, 0.06 }, 0.004),
      S.box({ 0.1 * r, 0.36 * r, 0.02 }, { 0.1 * r, -0.35 * r, 0.06 }, 0.004),
      S.box({ 0.1 * r, 0.36 * r, 0.02 }, { 0.3 * r, -0.35 * r, 0.06 }, 0.004),
      S.torus(r * 0.86, 0.025, { 0, 0, 0.05 }, { rotation = { 90, 0, 0 } }),
    }),
  })
end

-- A key with a round bow drilled with `holes` holes, standing bow up, `length` long (default 1.6),
-- on a plum tag. Parts: "Key", "Holes", "Tag".
function cloak.key(t)
  local c = pal(t)
  local L = t.length or 1.6
  local half = L / 2
  local br = 0.34
  local holes = {}
  for _, p in ipairs(holeRing(t.holes or 1, br * 0.48)) do
    holes[#holes + 1] = S.cylinder(0.05, 0.1, { p[1], half - br + p[2], 0 }, 0,
                                   { rotation = { 90, 0, 0 } })
  end
  return S.prop(t, "Key", 0, {
    S.part("Key", S.metal(t.metal or c.brass, 0.8), {
      S.cylinder(br, 0.07, { 0, half - br, 0 }, 0.02, { rotation = { 90, 0, 0 } }),
      S.torus(br, 0.04, { 0, half - br, 0 }, { rotation = { 90, 0, 0 } }),
      S.cylinder(0.06, L - 0.5, { 0, -0.2, 0 }, 0.01),
      S.box({ 0.3, 0.1, 0.07 }, { 0.14, -half + 0.12, 0 }, 0.015),
      S.box({ 0.2, 0.09, 0.07 }, { 0.1, -half + 0.36, 0 }, 0.015),
      S.cylinder(0.1, 0.06, { 0, half - 2 * br - 0.05, 0 }, 0.01),
    }),
    S.part("Holes", S.paint(c.socket, 0.3), holes),
  })
end

-- The gallery key: long and ornate, with a cog-toothed bow and a green tag on a cord.
function cloak.galleryKey(t)
  local c = pal(t)
  return S.prop(t, "GalleryKey", 0, {
    S.part("Key", S.metal(c.brass, 0.85), {
      S.extrude(S.gear({ teeth = 10, radius = 0.5, depth = 0.1, hole = 0.24 }), 0.09,
                { -1.1, 0, 0 }, 0.015),
      S.cylinder(0.07, 1.9, { 0.25, 0, 0 }, 0.01, { rotation = { 0, 0, 90 } }),
      S.box({ 0.12, 0.42, 0.08 }, { 1.05, -0.2, 0 }, 0.02),
      S.box({ 0.12, 0.3, 0.08 }, { 0.8, -0.14, 0 }, 0.02),
      S.cylinder(0.11, 0.1, { -0.55, 0, 0 }, 0.02, { rotation = { 0, 0, 90 } }),
    }),
    S.part("Tag", S.paint(c.felt, 0.3), {
      S.box({ 0.5, 0.7, 0.05 }, { -1.1, -0.95, 0.02 }, 0.05),
      S.tube({ { -1.1, -0.4, 0 }, { -1.1, -0.62, 0.02 } }, 0.02),
    }),
  })
end

-- ---- the key box ------------------------------------------------------------------------

-- The attendant's key box: a dark oak wall cabinet with a bay for each key. Each bay has a key
-- window above and a brass token mouth below, ringed with as many holes as the bay's number;
-- under the three bays the cabinet's foot holds a niche behind a brass plate, pinned at its top
-- left, where the box keeps what `inside` gives (in the niche's frame).
--
-- The puzzle's objects, by name (n = 1, 2, 3), under the box:
--   "Mouth<n>"  takes token n (tokens[n]); `seated` steps (a function of n) are its list, and
--               `refused` (a function of n) its list for anything else.
--   "Slot<n>"   the token seated proud in its mouth (hidden at first): touched after its token
--               was the item used last, it lifts "Key<n>" into the window.
--   "Key<n>"    the key (hidden behind the front board, under its window) and its pickup
--               "Key<n>/Pick" (keys[n]).
--   "Window<n>" the window's own tap area, behind the key's pickup; `window` (a function of n)
--               gives its steps.
--   "Cover", "Inside" the plate and what it uncovers once every key has shown; "Plate" the
--               plate's tap area while it is shut, with the steps `plate`.
cloak.keyBoxSize = { 7.6, 7.4, 1.5 }

function cloak.keyBox(t)
  local c = pal(t)
  local name = t.name or "KeyBox"
  local W, H, D = cloak.keyBoxSize[1], cloak.keyBoxSize[2], cloak.keyBoxSize[3]
  local front = -D
  local position, rotation = S.place(t, 0)
  local wood, dark = S.wood(c.wood), S.wood(c.woodDark)
  local brass, socket = S.metal(c.brass), S.paint(c.socket, 0.3)
  local bays, bay = #t.tokens, 2.3
  local windowY, mouthY = 1.35, -0.75
  -- The body stops short of the front board, so that each key waits, out of sight, in the gap
  -- behind the board under its window, and rises into the window's opening.
  local gap = 0.45
  local windowHoles = {}
  for i = 1, #t.tokens do
    local x = (i - (#t.tokens + 1) / 2) * 2.3
    local hole = {}
    for _, p in ipairs(S.archPoints(1.5, 2.3)) do
      hole[#hole + 1] = { p[1] + x, p[2] + 1.35 + 0.4 }
    end
    windowHoles[#windowHoles + 1] = hole
  end
  local carcass = {
    S.box({ W, H - 0.8, D - gap }, { 0, -0.4, -(D - gap) / 2 }, S.bevel.furniture,
          { sharp = { "back" } }),
    S.extrude(S.polygon(S.rectPoints(W, H - 0.8), 0, windowHoles), 0.1, { 0, -0.4, front + 0.05 },
              0.03),
    S.box({ 0.12, H - 0.8, gap }, { -W / 2 + 0.06, -0.4, front + gap / 2 }, 0.02),
    S.box({ 0.12, H - 0.8, gap }, { W / 2 - 0.06, -0.4, front + gap / 2 }, 0.02),
    -- The cornice and the crest over it.
    S.box({ W + 0.5, 0.35, D + 0.35 }, { 0, H / 2 - 0.62, -(D + 0.35) / 2 }, 0.08,
          { sharp = { "back" } }),
    S.box({ W + 0.3, 0.25, D + 0.2 }, { 0, -H / 2 + 0.12, -(D + 0.2) / 2 }, 0.06,
          { sharp = { "back" } }),
  }
  local trim = {
    S.extrude(S.arch(3.4, 0.9, 0.02), 0.2, { 0, H / 2 - 0.05, -D / 2 }, 0.03),
  }
  local darkShapes, brassShapes, sockets = {}, {}, {}
  local children = {}
  for i = 1, bays do
    local x = (i - (bays + 1) / 2) * bay
    -- The key window: an arched opening in the front board, dark at the back, in a brass
    -- bezel, a hook at its top.
    sockets[#sockets + 1] = S.extrude(S.arch(1.5, 2.3, 0.02), 0.04,
                                      { x, windowY, front + gap - 0.03 }, 0.01)
    brassShapes[#brassShapes + 1] = S.extrude(S.ring(S.archPoints(1.8, 2.6),
                                                     S.archPoints(1.5, 2.3), 0.02), 0.08,
                                              { x, windowY, front - 0.06 }, 0.02)
    brassShapes[#brassShapes + 1] = S.tube({ { x, windowY + 0.95, front + gap - 0.05 },
                                             { x, windowY + 0.85, front + 0.22 },
                                             { x, windowY + 0.68, front + 0.22 } }, 0.035,
                                           { smooth = true })
    -- The mouth: a brass plate with a round socket, ringed with the bay's count of holes.
    brassShapes[#brassShapes + 1] = S.cylinder(0.78, 0.08, { x, mouthY, front - 0.04 }, 0.03,
                                               { rotation = { 90, 0, 0 } })
    brassShapes[#brassShapes + 1] = S.torus(0.74, 0.04, { x, mouthY, front - 0.09 },
                                            { rotation = { 90, 0, 0 } })
    sockets[#sockets + 1] = S.cylinder(0.42, 0.06, { x, mouthY - 0.1, front - 0.1 }, 0.01,
                                       { rotation = { 90, 0, 0 } })
    for _, p in ipairs(holeRing(i, 0.6)) do
      sockets[#sockets + 1] = S.cylinder(0.07, 0.06, { x + p[1], mouthY - 0.1 + p[2],
                                                       front - 0.1 }, 0,
                                         { rotation = { 90, 0, 0 } })
    end
    -- A raised panel between the bays.
    if i < bays then
      darkShapes[#darkShapes + 1] = S.box({ 0.1, H - 2.2, 0.08 }, { x + bay / 2, 0.1,
                                                                    front - 0.04 }, 0.03)
    end
    local token = t.tokens[i]
    children[#children + 1] = events.object {
      name = "Mouth" .. i, position = { x, mouthY, front - 0.1 }, wants = { token },
      size = { 1.7, 1.7, 0.5 }, center = { 0, 0, -0.25 }, steps = t.seated(i),
      missing = t.refused(i),
    }
    -- The seated token, proud of its socket until its key rises.
    children[#children + 1] = events.ownedByParent({
      name = "Slot" .. i, active = false, position = { x, mouthY - 0.1, front - 0.3 },
      components = {
        { type = "Puzzle_S14_Locker_Puzzle", key = events.own("Key" .. i, "Transform"),
          clear_num = token, duration = 0.7 },
        { type = "BoxCollider", size = { 1.6, 1.6, 0.5 }, center = { 0, 0.1, -0.1 } },
      },
      children = { cloak.token { name = "Token", palette = c, holes = i, radius = 0.4 } },
    })
    -- The window answers while it is empty; the key's pickup stands in front of it.
    children[#children + 1] = events.object {
      name = "Window" .. i, position = { x, windowY, front - 0.05 }, size = { 1.7, 2.5, 0.2 },
      steps = t.window and t.window(i) or nil,
    }
    -- The key waits behind the board below its window and rises into it.
    children[#children + 1] = {
      name = "Key" .. i, active = false, position = { x, windowY - 2.2, front + 0.22 },
      children = {
        events.object {
          name = "Pick", cursor = "get", size = { 1.4, 2.0, 0.6 }, center = { 0, 0, -0.3 },
          children = { cloak.key { name = "Model", palette = c, holes = i, length = 1.8 } },
          steps = { events.get_item(t.keys[i]) },
        },
      },
    }
  end
  -- The foot's niche and the square plate over it, pinned at its top left: swung a quarter
  -- turn it lies beside the niche, under the first mouth, still on the cabinet's face. The plate
  -- is engraved with three little keys, the three that open it.
  local nicheY, cw, ch = -2.62, 1.8, 1.8
  darkShapes[#darkShapes + 1] = S.box({ cw - 0.2, ch - 0.1, 0.1 }, { 0, nicheY, front - 0.02 },
                                      0.03)
  brassShapes[#brassShapes + 1] = S.sphere(0.11, { -cw / 2 + 0.15, nicheY + ch / 2 - 0.15,
                                                   front - 0.2 })
  local engraved = {
    S.extrude(S.ring(S.rectPoints(cw - 0.3, ch - 0.3), S.rectPoints(cw - 0.42, ch - 0.42),
                     0.03), 0.02, { cw / 2 - 0.15, -ch / 2 + 0.15, -0.04 }, 0.006),
  }
  for k = -1, 1 do
    local kx, ky = cw / 2 - 0.15 + k * 0.42, -ch / 2 + 0.15
    engraved[#engraved + 1] = S.torus(0.1, 0.025, { kx, ky + 0.3, -0.045 },
                                      { rotation = { 90, 0, 0 } })
    engraved[#engraved + 1] = S.box({ 0.05, 0.52, 0.02 }, { kx, ky - 0.06, -0.045 }, 0.005)
    engraved[#engraved + 1] = S.box({ 0.14, 0.05, 0.02 }, { kx + 0.08, ky - 0.26, -0.045 },
                                    0.005)
  end
  children[#children + 1] = {
    name = "Cover", position = { -cw / 2 + 0.15, nicheY + ch / 2 - 0.15, front - 0.12 },
    children = {
      { name = "Leaf", components = { movingMesh(brass, {
        S.box({ cw, ch, 0.07 }, { cw / 2 - 0.15, -ch / 2 + 0.15, 0 }, 0.03) }) } },
      { name = "Lines", components = { movingMesh(S.metal(S.mix(c.brass, c.woodDark, 0.35)),
                                                  engraved) } },
    },
  }
  -- The plate answers while it is shut; the room switches this off as it swings aside.
  children[#children + 1] = events.object {
    name = "Plate", position = { 0, nicheY, front - 0.1 }, size = { cw, ch, 0.4 },
    center = { 0, 0, -0.1 }, steps = t.plate,
  }
  children[#children + 1] = {
    name = "Inside", active = false, position = { 0, nicheY, front - 0.1 }, children = t.inside,
  }
  S.append(children, {
    S.part("Carcass", wood, carcass),
    S.part("Trim", dark, S.append(darkShapes, trim)),
    S.part("Brass", brass, brassShapes),
    S.part("Sockets", socket, sockets),
  })
  local keys = {}
  for i = 1, bays do
    keys[i] = events.own("Key" .. i, "Transform")
  end
  local camera, target = rows.zoomView(W, H)
  return events.spot({
    name = name, position = position, rotation = rotation, active = t.active,
    size = { W, H, 1.8 }, center = { 0, 0, -0.9 },
    -- A little higher than the kit's view, so that the crest shows and the radiator under
    -- the box keeps below the inventory.
    camera = { camera[1], camera[2] + 0.6, camera[3] }, target = { 0, target[2] + 0.6, 0 },
    components = {
      { type = "Puzzle_S14_Locker_Manager", ClearInfo = keys,
        clear_obj = events.own("Cover", "Transform"), key_obj = events.own("Inside", "Transform"),
        curve = "OutBack", duration = 0.9 },
    },
    hint = t.hint, children = children,
  })
end

-- ---- the lockers ------------------------------------------------------------------------

-- A row of small oak lockers on a plinth, `count` (default 3) bays `bay` wide (default 3.6),
-- `along` the middle of the row. Each door carries a brass plate drilled with its number of
-- holes and a keyhole; its leaf, "Door<n>/Leaf", swings about its left edge (turn it about its
-- local y by a negative angle to open it). "Inside<n>" is the dark of each locker, where `inside`
-- (a function of n) puts its things. Parts also "Carcass", "Plinth".
cloak.lockerBottom, cloak.lockerHeight, cloak.lockerDepth = 1.0, 5.6, 1.1
cloak.rackOut = 2.0

function cloak.lockers(t)
  local c = pal(t)
  local n, bay = t.count or 3, t.bay or 3.6
  local W, H, D = n * bay, cloak.lockerHeight, cloak.lockerDepth
  local y0 = cloak.lockerBottom
  -- An open carcass: back, top, bottom, the sides and the walls between the bays.
  local carcass = {
    S.box({ W + 0.3, H + 0.3, 0.15 }, { 0, y0 + H / 2, -0.075 }, 0.03),
    S.box({ W + 0.3, 0.15, D }, { 0, y0 + H + 0.075, -D / 2 }, 0.04, { sharp = { "back" } }),
    S.box({ W + 0.3, 0.15, D }, { 0, y0 + 0.075, -D / 2 }, 0.04, { sharp = { "back" } }),
    S.box({ W + 0.6, 0.3, D + 0.3 }, { 0, y0 + H + 0.3, -(D + 0.3) / 2 }, 0.08,
          { sharp = { "back" } }),
  }
  for k = 0, n do
    carcass[#carcass + 1] = S.box({ 0.15, H + 0.3, D }, { -W / 2 + k * bay, y0 + H / 2, -D / 2 },
                                  0.04, { sharp = { "back" } })
  end
  local children = {
    S.part("Carcass", S.wood(c.woodDark), carcass),
    S.part("Plinth", S.wood(c.wood), {
      S.box({ W + 0.4, y0, D + 0.1 }, { 0, y0 / 2, -(D + 0.1) / 2 }, 0.06,
            { sharp = { "back", "bottom" } }),
    }),
  }
  for i = 1, n do
    local x = (i - (n + 1) / 2) * bay
    local lw, lh = bay - 0.2, H
    local plate = {
      S.box({ 1.6, 0.8, 0.05 }, { lw / 2, lh - 1.1, -0.25 }, 0.03),
      S.cylinder(0.17, 0.05, { lw / 2 + 1.0, lh / 2 - 0.3, -0.25 }, 0.02,
                 { rotation = { 90, 0, 0 } }),
    }
    -- The keyhole, and the locker's number as a row of holes across its plate.
    local dark = {
      S.box({ 0.05, 0.2, 0.03 }, { lw / 2 + 1.0, lh / 2 - 0.36, -0.28 }, 0.01),
    }
    for k = 1, i do
      dark[#dark + 1] = S.cylinder(0.14, 0.04, { lw / 2 + (k - (i + 1) / 2) * 0.44, lh - 1.1,
                                                -0.285 }, 0, { rotation = { 90, 0, 0 } })
    end
    children[#children + 1] = S.part("Inside" .. i, S.paint(c.felt, 0.2), {
      S.box({ bay - 0.2, H - 0.2, 0.05 }, { x, y0 + H / 2, -0.18 }, 0.01),
    }, { children = t.inside and t.inside(i, { x, y0 + 0.15, -D / 2 }) or nil })
    children[#children + 1] = {
      name = "Door" .. i, position = { x - bay / 2 + 0.1, y0 + 0.15, -D },
      children = {
        { name = "Leaf", children = {
          { name = "Panel", components = { movingMesh(S.wood(c.wood), {
            S.panel({ lw, lh - 0.3, 0.16 }, { lw / 2, (lh - 0.3) / 2, -0.08 }, {
              columns = 1, rows = 2, rowWeights = { 1, 2.2 }, margin = 0.35, gap = 0.3,
              relief = 0.05, fieldBevel = 0.1, moulding = 0.06, mouldingRelief = 0.04,
              bevel = S.bevel.furniture }),
            -- Louvres for air, low on the door.
            S.box({ lw - 1.2, 0.08, 0.06 }, { lw / 2, 1.1, -0.18 }, 0.02),
            S.box({ lw - 1.2, 0.08, 0.06 }, { lw / 2, 1.4, -0.18 }, 0.02),
            S.box({ lw - 1.2, 0.08, 0.06 }, { lw / 2, 1.7, -0.18 }, 0.02),
          }) } },
          { name = "Plate", components = { movingMesh(S.metal(c.brass), plate) } },
          { name = "Holes", components = { movingMesh(S.paint(c.socket, 0.3), dark) } },
        } },
      },
    }
  end
  return S.prop(t, "Lockers", 0, children)
end

-- ---- the coat rack ----------------------------------------------------------------------

-- The rail the rack runs on, high on a wall from `from` to `to` along it, on brass brackets, with
-- a buffer at each end. Parts: "Rail", "Brackets".
function cloak.rail(t)
  local c = pal(t)
  local from, to, y, out = t.from or -11, t.to or 9, t.railHeight or 10.2, cloak.rackOut
  local brackets = {}
  for _, x in ipairs({ from + 0.4, (from + to) / 2, to - 0.4 }) do
    brackets[#brackets + 1] = S.box({ 0.3, 0.6, 0.2 }, { x, y + 0.5, -0.1 }, 0.04)
    brackets[#brackets + 1] = S.box({ 0.14, 0.14, out }, { x, y + 0.5, -out / 2 }, 0.03)
    brackets[#brackets + 1] = S.cylinder(0.08, 0.5, { x, y + 0.25, -out }, 0.02)
  end
  brackets[#brackets + 1] = S.cylinder(0.22, 0.3, { from, y, -out }, 0.05,
                                       { rotation = { 0, 0, 90 } })
  brackets[#brackets + 1] = S.cylinder(0.22, 0.3, { to, y, -out }, 0.05,
                                       { rotation = { 0, 0, 90 } })
  return S.prop(S.with(t, { along = 0, height = 0 }), "Rail", 0, {
    S.part("Rail", S.metal(c.brass, 0.8), {
      S.cylinder(0.1, to - from, { (from + to) / 2, y, -out }, 0.02, { rotation = { 0, 0, 90 } }),
    }),
    S.part("Brackets", S.metal(S.mix(c.brass, c.iron, 0.5), 0.7), brackets),
  }, nil, 0)
end

-- A coat on a hanger, its shoulders at y = 0, `length` long, in `color`, seen from the front.
local function coatShapes(x, length, lean)
  return {
    S.ellipsoid({ 0.85, 0.35, 0.45 }, { x, -0.25, 0 }, { rotation = { 0, 0, lean } }),
    S.lathe({ { 0, 0 }, { 0.95, 0 }, { 0.9, length * 0.35 }, { 0.78, length * 0.8 },
              { 0.7, length }, { 0, length } }, { x, -0.2 - length, 0 }, 0.05,
            { scale = { 1, 1, 0.45 } }),
  }
end

-- The rack that rolls along the rail: a frame of two posts and a top bar, hung with coats, hats
-- on its shelf and a scarf, `width` across (default 7.2), its base on the floor, the rail's
-- height at `railHeight`. Built at its left post's foot + width / 2. Parts: "Frame", "Coats<k>",
-- "Hats", "Scarf", "Handle" (the brass pull on the right post), "LeftPost" (Tock's perch height).
function cloak.rack(t)
  local c = pal(t)
  local w = t.width or 7.2
  local top = (t.railHeight or 10.2) - 0.3
  local out = cloak.rackOut
  local frame = {
    S.cylinder(0.14, top, { -w / 2 + 0.2, top / 2, -out }, 0.03),
    S.cylinder(0.14, top, { w / 2 - 0.2, top / 2, -out }, 0.03),
    S.cylinder(0.09, w - 0.4, { 0, top - 2.2, -out }, 0.02, { rotation = { 0, 0, 90 } }),
    S.box({ w - 0.2, 0.12, 1.4 }, { 0, top - 1.2, -out }, 0.04),
    -- The wheels' hangers up to the rail.
    S.box({ 0.3, 0.6, 0.2 }, { -w / 2 + 0.6, top + 0.05, -out }, 0.05),
    S.box({ 0.3, 0.6, 0.2 }, { w / 2 - 0.6, top + 0.05, -out }, 0.05),
    S.box({ 1.0, 0.12, 1.2 }, { -w / 2 + 0.2, 0.06, -out }, 0.04),
    S.box({ 1.0, 0.12, 1.2 }, { w / 2 - 0.2, 0.06, -out }, 0.04),
  }
  local brass = {
    S.sphere(0.24, { -w / 2 + 0.2, top + 0.15, -out }),
    S.sphere(0.24, { w / 2 - 0.2, top + 0.15, -out }),
    S.cylinder(0.12, 0.2, { -w / 2 + 0.6, top + 0.3, -out }, 0.03, { rotation = { 0, 0, 90 } }),
    S.cylinder(0.12, 0.2, { w / 2 - 0.6, top + 0.3, -out }, 0.03, { rotation = { 0, 0, 90 } }),
  }
  -- The brass pull on the right post, at the height of a hand.
  local handle = {
    S.tube({ { w / 2 - 0.2, 5.6, -out - 0.1 }, { w / 2 + 0.35, 5.6, -out - 0.35 },
             { w / 2 + 0.35, 3.6, -out - 0.35 }, { w / 2 - 0.2, 3.6, -out - 0.1 } }, 0.07),
    S.cylinder(0.2, 0.12, { w / 2 - 0.2, 5.6, -out - 0.05 }, 0.03, { rotation = { 90, 0, 0 } }),
    S.cylinder(0.2, 0.12, { w / 2 - 0.2, 3.6, -out - 0.05 }, 0.03, { rotation = { 90, 0, 0 } }),
  }
  local children = {
    S.part("Frame", S.wood(c.woodDark), frame),
    S.part("Brass", S.metal(c.brass), brass),
    S.part("Handle", S.metal(c.brass, 0.85), handle),
  }
  local rand = S.random(t.seed or 5)
  local n = t.coats or 6
  for k = 1, n do
    local x = -w / 2 + 0.9 + (k - 1) * (w - 1.8) / (n - 1)
    local color = c.coats[(k - 1) % #c.coats + 1]
    local length = rand(4.2, 5.6)
    children[#children + 1] = {
      name = "Coat" .. k, position = { 0, top - 2.25, -out - 0.1 + (k % 2) * 0.15 },
      children = {
        S.part("Cloth", S.cloth(color), coatShapes(x, length, rand(-6, 6))),
        S.part("Hanger", S.wood(c.wood), {
          S.tube({ { x - 0.7, -0.15, 0 }, { x, 0.05, 0 }, { x + 0.7, -0.15, 0 } }, 0.05),
          S.torus(0.1, 0.025, { x, 0.12, 0 }),
        }),
        S.part("Buttons", S.metal(c.brass), {
          S.sphere(0.07, { x, -1.2, -0.45 }), S.sphere(0.07, { x, -1.9, -0.43 }),
          S.sphere(0.07, { x, -2.6, -0.41 }),
        }),
      },
    }
  end
  children[#children + 1] = S.part("Hats", S.cloth(c.coats[1]), {
    S.lathe({ { 0, 0 }, { 0.75, 0 }, { 0.75, 0.06 }, { 0.45, 0.1 }, { 0.42, 0.6 }, { 0, 0.66 } },
            { -w / 2 + 1.6, top - 1.14, -out }, 0.03),
    S.lathe({ { 0, 0 }, { 0.7, 0 }, { 0.7, 0.05 }, { 0.42, 0.08 }, { 0.4, 0.45 }, { 0, 0.6 } },
            { 0.6, top - 1.14, -out }, 0.03),
  })
  children[#children + 1] = S.part("HatBands", S.cloth(c.plum), {
    S.cylinder(0.44, 0.12, { -w / 2 + 1.6, top - 1.0, -out }, 0.02),
    S.cylinder(0.42, 0.1, { 0.6, top - 0.98, -out }, 0.02),
  })
  children[#children + 1] = S.part("Scarf", S.cloth(c.plum), {
    S.tube({ { 1.9, top - 2.2, -out - 0.2 }, { 2.0, top - 3.2, -out - 0.5 },
             { 2.1, top - 4.6, -out - 0.5 } }, 0.18, { smooth = true }),
    S.tube({ { 2.3, top - 2.2, -out - 0.2 }, { 2.4, top - 3.0, -out - 0.6 },
             { 2.5, top - 3.9, -out - 0.6 } }, 0.18, { smooth = true }),
  })
  return S.prop(t, "Rack", 0, children)
end

-- A long hat shelf of oak slats on brass brackets, from `from` to `to` along a wall at `height`,
-- with hats and hat boxes along it. Parts: "Shelf", "Brackets", "Hats", "Bands", "Boxes".
function cloak.hatShelf(t)
  local c = pal(t)
  local from, to = t.from or -11, t.to or 9
  local mid, w = (from + to) / 2, to - from
  local slats, brackets, hats, bands, boxes = {}, {}, {}, {}, {}
  for k = 0, 2 do
    slats[#slats + 1] = S.box({ w, 0.12, 0.42 }, { mid, 0, -0.35 - k * 0.5 }, 0.04)
  end
  for x = from + 0.6, to - 0.5, 3.2 do
    brackets[#brackets + 1] = S.extrude(S.polygon({ { 0, 0 }, { 1.4, 0 }, { 0, -1.2 } }, 0.05),
                                        0.12, { x, -0.06, -0.02 }, 0.02,
                                        { rotation = { 0, 90, 0 } })
  end
  local rand = S.random(t.seed or 9)
  local x = from + 1.2
  local k = 0
  while x < to - 1.0 do
    k = k + 1
    if k % 3 == 0 then
      local bw = rand(1.1, 1.5)
      boxes[#boxes + 1] = S.cylinder(bw / 2, 0.8, { x, 0.46, -0.85 }, 0.06)
      x = x + bw + 0.5
    else
      local r = rand(0.55, 0.7)
      hats[#hats + 1] = S.lathe({ { 0, 0 }, { r + 0.3, 0 }, { r + 0.3, 0.05 }, { r, 0.1 },
                                  { r - 0.04, 0.55 }, { r * 0.6, 0.7 }, { 0, 0.72 } },
                                { x, 0.06, -0.85 }, 0.03)
      bands[#bands + 1] = S.cylinder(r + 0.01, 0.13, { x, 0.2, -0.85 }, 0.02)
      x = x + 2 * r + 0.9
    end
  end
  return S.prop(S.with(t, { along = 0 }), "HatShelf", 0, {
    S.part("Shelf", S.wood(c.wood), slats),
    S.part("Brackets", S.metal(c.brass), brackets),
    S.part("Hats", S.cloth(c.coats[1]), hats),
    S.part("Bands", S.cloth(c.plum), bands),
    S.part("Boxes", S.paint(S.mix(c.cream, c.plum, 0.25), 0.3), boxes),
  }, nil, 0)
end

-- A free-standing coat tree: a turned oak pole on three splayed feet, brass hooks near its top
-- with a hat, a coat and a scarf hung on them. Parts: "Pole", "Hooks", "Coat", "Hat", "Scarf".
function cloak.coatTree(t)
  local c = pal(t)
  local h = t.poleHeight or 9.5
  local feet, hooks = {}, {}
  for k = 0, 2 do
    local a = math.rad(k * 120 + 30)
    feet[#feet + 1] = S.tube({ { 0, 1.0, 0 }, { 0.9 * math.cos(a), 0.3, 0.9 * math.sin(a) },
                               { 1.3 * math.cos(a), 0.06, 1.3 * math.sin(a) } }, 0.1,
                             { smooth = true })
  end
  for k = 0, 3 do
    local a = math.rad(k * 90 + 45)
    hooks[#hooks + 1] = S.tube({ { 0.1 * math.cos(a), h - 0.9, 0.1 * math.sin(a) },
                                 { 0.6 * math.cos(a), h - 0.7, 0.6 * math.sin(a) },
                                 { 0.7 * math.cos(a), h - 0.35, 0.7 * math.sin(a) } }, 0.05,
                               { smooth = true })
  end
  return S.prop(t, "CoatTree", 0, {
    S.part("Pole", S.wood(c.wood), S.append({
      S.lathe({ { 0, 0.9 }, { 0.2, 0.9 }, { 0.14, 1.3 }, { 0.12, h - 0.4 }, { 0.2, h - 0.2 },
                { 0.08, h + 0.1 }, { 0, h + 0.15 } }, nil, 0.02),
    }, feet)),
    S.part("Hooks", S.metal(c.brass), S.append(hooks, { S.sphere(0.16, { 0, h + 0.2, 0 }) })),
    S.part("Coat", S.cloth(c.coats[4]), coatShapes(0, 5.0, 4),
           { position = { 0.45, h - 0.75, -0.3 }, rotation = { 0, -30, 0 } }),
    S.part("Hat", S.cloth(c.coats[3]), {
      S.lathe({ { 0, 0 }, { 0.75, 0 }, { 0.75, 0.05 }, { 0.45, 0.1 }, { 0.42, 0.6 }, { 0, 0.66 } },
              { -0.55, h - 0.55, 0.3 }, 0.03, { rotation = { 0, 0, 14 } }),
    }),
    S.part("Scarf", S.cloth(c.plum), {
      S.tube({ { -0.3, h - 0.9, -0.5 }, { -0.5, h - 2.4, -0.6 }, { -0.45, h - 3.8, -0.5 } },
             0.17, { smooth = true }),
    }),
  })
end

-- ---- the counter ------------------------------------------------------------------------

-- The attendant's counter against a wall: an oak front of panels under a cream top, `size`
-- {width, height, depth} (default {9, 4.2, 2.8}), and over it a brass-railed ticket window in a
-- framed screen. Parts: "Body", "Top", "Screen", "Rails".
function cloak.counter(t)
  local c = pal(t)
  local w, h, d = S.size(t, { 9, 4.2, 2.8 })
  local rails = {}
  for k = 0, 8 do
    local x = -w / 2 + 1.2 + k * (w - 2.4) / 8
    rails[#rails + 1] = S.cylinder(0.05, 2.6, { x, h + 1.9, -0.6 }, 0.01)
  end
  rails[#rails + 1] = S.cylinder(0.08, w - 2.2, { 0, h + 3.2, -0.6 }, 0.02,
                                 { rotation = { 0, 0, 90 } })
  rails[#rails + 1] = S.cylinder(0.08, w - 2.2, { 0, h + 0.6, -0.6 }, 0.02,
                                 { rotation = { 0, 0, 90 } })
  return S.prop(t, "Counter", 0, {
    S.part("Body", S.wood(c.wood), {
      S.panel({ w, h - 0.25, d }, { 0, (h - 0.25) / 2, -d / 2 }, {
        columns = 3, rows = 1, margin = 0.4, gap = 0.35, relief = 0.05, fieldBevel = 0.12,
        moulding = 0.07, mouldingRelief = 0.05, bevel = S.bevel.furniture, sharp = { "back" } }),
    }),
    S.part("Top", S.paint(c.cream, 0.5), {
      S.box({ w + 0.3, 0.25, d + 0.3 }, { 0, h - 0.12, -(d + 0.3) / 2 }, 0.07,
            { sharp = { "back" } }),
    }),
    S.part("Screen", S.wood(c.woodDark), {
      S.box({ 0.5, 4.2, 0.5 }, { -w / 2 + 0.5, h + 2.1, -0.6 }, 0.06),
      S.box({ 0.5, 4.2, 0.5 }, { w / 2 - 0.5, h + 2.1, -0.6 }, 0.06),
      S.box({ w, 0.6, 0.6 }, { 0, h + 4.4, -0.6 }, 0.08),
    }),
    S.part("Rails", S.metal(c.brass), rails),
  })
end

-- A brass counter bell on a round oak foot.
function cloak.bell(t)
  local c = pal(t)
  return S.prop(t, "Bell", 0, {
    S.part("Foot", S.wood(c.woodDark), { S.cylinder(0.55, 0.18, { 0, 0.09, 0 }, 0.05) }),
    S.part("Dome", S.metal(c.brass, 0.85), {
      S.lathe({ { 0, 0.18 }, { 0.45, 0.18 }, { 0.42, 0.4 }, { 0.28, 0.62 }, { 0, 0.68 } }, nil,
              0.02),
      S.cylinder(0.04, 0.2, { 0, 0.78, 0 }), S.sphere(0.08, { 0, 0.9, 0 }),
    }),
  })
end

-- The attendant's tip saucer, white china with a brass rim.
function cloak.saucer(t)
  local c = pal(t)
  return S.prop(t, "Saucer", 0, {
    S.part("China", S.ceramic(c.cream), {
      S.lathe({ { 0, 0 }, { 0.55, 0 }, { 0.9, 0.14 }, { 0.95, 0.2 }, { 0.85, 0.18 },
                { 0.5, 0.06 }, { 0, 0.06 } }, nil, 0.01),
    }),
    S.part("Rim", S.metal(c.brass), { S.torus(0.92, 0.025, { 0, 0.19, 0 }) }),
  })
end

-- The visitors' book lying open, a ribbon down its middle. Parts: "Covers", "Pages", "Lines".
function cloak.visitorsBook(t)
  local c = pal(t)
  local lines = {}
  for k = 0, 5 do
    lines[#lines + 1] = S.box({ 0.9, 0.01, 0.03 }, { -0.6, 0.2, -0.45 + k * 0.18 }, 0)
    lines[#lines + 1] = S.box({ 0.9, 0.01, 0.03 }, { 0.6, 0.2, -0.45 + k * 0.18 }, 0)
  end
  return S.prop(t, "Book", 0, {
    S.part("Covers", S.cloth(c.plum), { S.box({ 2.7, 0.1, 1.6 }, { 0, 0.05, 0 }, 0.04) }),
    S.part("Pages", S.paint(c.paper, 0.2), {
      S.box({ 1.25, 0.1, 1.45 }, { -0.64, 0.14, 0 }, 0.04, { rotation = { 0, 0, 3 } }),
      S.box({ 1.25, 0.1, 1.45 }, { 0.64, 0.14, 0 }, 0.04, { rotation = { 0, 0, -3 } }),
    }),
    S.part("Lines", S.paint("#6C665A", 0.2), lines),
  })
end

-- ---- the cloakroom's smaller things ---------------------------------------------------------

-- A tall brass-bound umbrella stand holding furled umbrellas, `count` (default 4).
function cloak.umbrellaStand(t)
  local c = pal(t)
  local rand = S.random(t.seed or 2)
  local shades = { c.plum, c.coats[1], c.felt, c.coats[4] }
  local children = {
    S.part("Pot", S.ceramic(S.mix(c.felt, "#000000", 0.2)), {
      S.lathe({ { 0, 0 }, { 0.75, 0 }, { 0.8, 0.2 }, { 0.7, 2.4 }, { 0.78, 2.6 }, { 0.64, 2.6 },
                { 0.6, 0.25 }, { 0, 0.25 } }, nil, 0.03),
    }),
    S.part("Bands", S.metal(c.brass), {
      S.torus(0.77, 0.05, { 0, 0.45, 0 }), S.torus(0.73, 0.05, { 0, 2.3, 0 }),
    }),
  }
  for k = 1, t.count or 4 do
    local a = (k - 1) * 2 * math.pi / (t.count or 4) + 0.4
    local x, z = 0.32 * math.cos(a), 0.32 * math.sin(a)
    local lean = rand(-9, 9)
    children[#children + 1] = S.part("Umbrella" .. k, S.cloth(shades[(k - 1) % #shades + 1]), {
      S.lathe({ { 0, 0 }, { 0.05, 0 }, { 0.26, 1.4 }, { 0.2, 2.6 }, { 0.03, 3.0 }, { 0, 3.0 } },
              { x, 0.3, z }, 0.02, { rotation = { lean, 0, lean * 0.5 } }),
    })
    children[#children + 1] = S.part("Crook" .. k, S.wood(c.wood), {
      S.tube({ { x, 3.3, z }, { x, 3.8, z }, { x + 0.25, 4.0, z }, { x + 0.45, 3.8, z } }, 0.06,
             { smooth = true, rotation = { lean, 0, lean * 0.5 } }),
    })
  end
  return S.prop(t, "UmbrellaStand", 0, children)
end

-- A cast-iron radiator of `sections` columns (default 9) on little feet, painted cream.
function cloak.radiator(t)
  local c = pal(t)
  local n = t.sections or 9
  local cols = {}
  for k = 0, n - 1 do
    local x = (k - (n - 1) / 2) * 0.42
    cols[#cols + 1] = S.box({ 0.34, 2.6, 0.6 }, { x, 1.7, -0.45 }, 0.15)
  end
  cols[#cols + 1] = S.cylinder(0.09, n * 0.42, { 0, 0.6, -0.45 }, 0.02, { rotation = { 0, 0, 90 } })
  cols[#cols + 1] = S.cylinder(0.09, n * 0.42, { 0, 2.8, -0.45 }, 0.02, { rotation = { 0, 0, 90 } })
  return S.prop(t, "Radiator", 0, {
    S.part("Columns", S.paint(S.mix(c.cream, c.wall, 0.25), 0.45), cols),
    S.part("Valve", S.metal(c.brass), {
      S.cylinder(0.12, 0.4, { n * 0.21 + 0.2, 0.6, -0.45 }, 0.03, { rotation = { 0, 0, 90 } }),
      S.cylinder(0.22, 0.08, { n * 0.21 + 0.45, 0.6, -0.45 }, 0.02, { rotation = { 0, 0, 90 } }),
    }),
  })
end

-- A row of brass pegs on an oak board, bags and a hat hung on some. `pegs` (default 5).
function cloak.pegBoard(t)
  local c = pal(t)
  local n = t.pegs or 5
  local w = n * 1.5
  local pegs, bags, straps = {}, {}, {}
  for k = 0, n - 1 do
    local x = (k - (n - 1) / 2) * 1.5
    pegs[#pegs + 1] = S.tube({ { x, 0.3, -0.1 }, { x, 0.3, -0.5 }, { x, 0.5, -0.65 } }, 0.06,
                             { smooth = true })
    pegs[#pegs + 1] = S.sphere(0.1, { x, 0.52, -0.66 })
  end
  local shapes = { [1] = "satchel", [2] = "none", [3] = "bag", [4] = "hat", [5] = "satchel" }
  for k = 0, n - 1 do
    local x = (k - (n - 1) / 2) * 1.5
    local kind = shapes[k + 1] or "none"
    if kind == "satchel" then
      bags[#bags + 1] = S.box({ 1.1, 0.9, 0.35 }, { x, -1.4, -0.45 }, 0.15)
      straps[#straps + 1] = S.tube({ { x - 0.4, -1.0, -0.45 }, { x, 0.25, -0.55 },
                                     { x + 0.4, -1.0, -0.45 } }, 0.035, { smooth = true })
    elseif kind == "bag" then
      bags[#bags + 1] = S.ellipsoid({ 0.6, 0.75, 0.35 }, { x, -1.1, -0.45 })
      straps[#straps + 1] = S.tube({ { x - 0.3, -0.5, -0.45 }, { x, 0.25, -0.55 },
                                     { x + 0.3, -0.5, -0.45 } }, 0.04, { smooth = true })
    elseif kind == "hat" then
      straps[#straps + 1] = S.lathe({ { 0, 0 }, { 0.7, 0 }, { 0.7, 0.05 }, { 0.4, 0.1 },
                                      { 0.38, 0.55 }, { 0, 0.6 } }, { x, 0.3, -0.8 }, 0.03,
                                    { rotation = { -70, 0, 0 } })
    end
  end
  return S.prop(t, "Pegs", 0, {
    S.part("Board", S.wood(c.wood), { S.box({ w, 0.7, 0.2 }, { 0, 0.3, -0.1 }, 0.06) }),
    S.part("Pegs", S.metal(c.brass), pegs),
    S.part("Bags", S.cloth(c.coats[2]), bags),
    S.part("Straps", S.cloth(c.woodDark), straps),
  })
end

-- A tall mirror in a gilt arched frame. size {width, height} (default {2.6, 5}).
function cloak.mirror(t)
  local c = pal(t)
  local w, h = S.size(t, { 2.6, 5, 0 })
  return S.prop(t, "Mirror", 0, {
    S.part("Frame", S.metal(c.brass, 0.7), {
      S.extrude(S.ring(S.archPoints(w, h), S.archPoints(w - 0.4, h - 0.4), 0.03), 0.16,
                { 0, 0, -0.1 }, 0.04),
    }),
    S.part("Glass", S.metal("#8FA4A8", 0.95), {
      S.extrude(S.polygon(S.archPoints(w - 0.36, h - 0.36)), 0.04, { 0, 0, -0.05 }),
    }),
    S.part("Sheen", S.paint("#C9D8DA", 0.9), {
      S.box({ 0.12, h * 0.55, 0.01 }, { -w * 0.2, 0.1, -0.08 }, 0, { rotation = { 0, 0, -20 } }),
      S.box({ 0.06, h * 0.4, 0.01 }, { -w * 0.05, 0.2, -0.08 }, 0, { rotation = { 0, 0, -20 } }),
    }),
  })
end

-- The lost-property shelf: an oak shelf on brackets with a single glove, a toy boat and a
-- lantern on it. Parts: "Shelf", "Glove", "Boat", "Lantern".
function cloak.lostProperty(t)
  local c = pal(t)
  return S.prop(t, "LostProperty", 0, {
    S.part("Shelf", S.wood(c.wood), {
      S.box({ 6, 0.22, 1.5 }, { 0, 0, -0.75 }, 0.05, { sharp = { "back" } }),
      S.box({ 0.2, 0.9, 1.1 }, { -2.4, -0.5, -0.55 }, 0.05),
      S.box({ 0.2, 0.9, 1.1 }, { 2.4, -0.5, -0.55 }, 0.05),
    }),
    S.part("Glove", S.cloth(c.plum), {
      S.box({ 0.7, 0.12, 0.55 }, { -1.9, 0.17, -0.8 }, 0.05, { rotation = { 0, 20, 0 } }),
      S.capsule(0.07, 0.35, { -1.55, 0.17, -1.0 }, { rotation = { 0, 0, 90 } }),
      S.capsule(0.07, 0.35, { -1.5, 0.17, -0.85 }, { rotation = { 0, 0, 90 } }),
    }),
    S.node("Boat", { children = {
      S.part("Hull", S.paint("#A84A3A", 0.4), {
        S.lathe({ { 0, 0 }, { 0.25, 0 }, { 0.4, 0.35 }, { 0, 0.35 } }, { 0, 0.11, -0.75 }, 0.02,
                { scale = { 2.8, 1, 1 } }),
      }),
      S.part("Mast", S.wood(c.wood), { S.cylinder(0.04, 1.4, { 0, 1.1, -0.75 }) }),
      S.part("Sail", S.paint(c.cream, 0.2), {
        S.extrude(S.polygon({ { 0, 0 }, { 0.8, 0 }, { 0, 1.05 } }), 0.02, { 0.06, 0.55, -0.75 }),
      }),
    } }),
    S.node("Lantern", { children = {
      S.part("Cage", S.metal(c.iron, 0.6), {
        S.box({ 0.7, 0.1, 0.7 }, { 1.9, 0.16, -0.75 }, 0.03),
        S.lathe({ { 0, 0 }, { 0.42, 0 }, { 0.2, 0.3 }, { 0, 0.35 } }, { 1.9, 1.25, -0.75 }, 0.02),
        S.torus(0.2, 0.03, { 1.9, 1.7, -0.75 }, { rotation = { 90, 0, 0 } }),
      }),
      S.part("Glass", S.glow("#F0D49A", { 0.5, 0.35, 0.15, 1 }), {
        S.cylinder(0.26, 1.0, { 1.9, 0.72, -0.75 }, 0.03),
      }),
    } }),
  })
end

-- A shoe-shine box: a slanted foot rest on a small oak chest, a tin and two brushes on it.
function cloak.shoeShine(t)
  local c = pal(t)
  return S.prop(t, "ShoeShine", 0, {
    S.part("Box", S.wood(c.wood), {
      S.box({ 2.2, 1.4, 1.4 }, { 0, 0.7, -0.7 }, 0.07),
      S.box({ 0.6, 0.4, 1.0 }, { 0, 1.6, -0.7 }, 0.05, { rotation = { 20, 0, 0 } }),
    }),
    S.part("Brushes", S.cloth(c.woodDark), {
      S.box({ 0.7, 0.22, 0.3 }, { -0.6, 1.52, -0.6 }, 0.08, { rotation = { 0, 15, 0 } }),
      S.box({ 0.7, 0.22, 0.3 }, { 0.65, 1.52, -1.0 }, 0.08, { rotation = { 0, -25, 0 } }),
    }),
    S.part("Tin", S.metal(c.brass), { S.cylinder(0.28, 0.16, { 0.6, 1.48, -0.35 }, 0.04) }),
  })
end

-- A stand of leaflets: a slanted oak rack of three tiers, each holding leaflets of pictures (a
-- column, a vase, a ship). Parts: "Stand", "Leaflets", "Pictures".
function cloak.leafletStand(t)
  local c = pal(t)
  local leaflets, pictures = {}, {}
  local colours = { "#B8A27A", "#8FA08C", "#B08C86" }
  for k = 0, 2 do
    local y = 2.0 + k * 1.1
    for j = -1, 1 do
      leaflets[#leaflets + 1] = S.box({ 0.62, 0.9, 0.04 }, { j * 0.75, y + 0.25, -0.35 - k * 0.1 },
                                      0.01, { rotation = { -12, 0, 0 } })
      pictures[#pictures + 1] = S.box({ 0.4, 0.35, 0.02 },
                                      { j * 0.75, y + 0.38, -0.39 - k * 0.1 }, 0.01,
                                      { rotation = { -12, 0, 0 } })
    end
  end
  local stand = {
    S.box({ 2.6, 0.12, 1.0 }, { 0, 0.06, -0.5 }, 0.04),
    S.box({ 0.12, 5.2, 0.12 }, { -1.2, 2.6, -0.15 }, 0.03),
    S.box({ 0.12, 5.2, 0.12 }, { 1.2, 2.6, -0.15 }, 0.03),
  }
  for k = 0, 2 do
    stand[#stand + 1] = S.box({ 2.4, 0.1, 0.35 }, { 0, 1.95 + k * 1.1, -0.4 - k * 0.1 }, 0.03)
  end
  local pics = S.part("Pictures", S.paint(colours[1], 0.2), pictures)
  return S.prop(t, "Leaflets", 0, {
    S.part("Stand", S.wood(c.wood), stand),
    S.part("Leaflets", S.paint(c.paper, 0.2), leaflets),
    pics,
  })
end

-- A framed drawing of the museum: a pale sheet with the building drawn in ink: steps, columns, a
-- pediment and a dome. size {width, height} (default {4, 3}).
function cloak.museumPoster(t)
  local c = pal(t)
  local w, h = S.size(t, { 4, 3, 0 })
  local ink = {}
  local base = -h / 2 + 0.5
  for k = 0, 2 do
    ink[#ink + 1] = S.box({ w * 0.7 - k * 0.3, 0.07, 0.02 }, { 0, base + k * 0.12, -0.1 }, 0)
  end
  for k = 0, 5 do
    local x = (k - 2.5) * w * 0.11
    ink[#ink + 1] = S.box({ 0.09, h * 0.32, 0.02 }, { x, base + 0.36 + h * 0.16, -0.1 }, 0)
  end
  local top = base + 0.36 + h * 0.32
  ink[#ink + 1] = S.box({ w * 0.7, 0.08, 0.02 }, { 0, top + 0.04, -0.1 }, 0)
  ink[#ink + 1] = S.tube({ { -w * 0.35, top + 0.1, -0.1 }, { 0, top + 0.45, -0.1 },
                           { w * 0.35, top + 0.1, -0.1 } }, 0.035)
  ink[#ink + 1] = S.torus(0.35, 0.035, { 0, top + 0.55, -0.1 }, { rotation = { 90, 0, 0 } })
  return S.prop(t, "Poster", 0, {
    S.part("Frame", S.wood(c.woodDark), {
      S.extrude(S.ring(S.rectPoints(w, h), S.rectPoints(w - 0.36, h - 0.36), 0.02), 0.14,
                { 0, 0, -0.07 }, 0.03),
    }),
    S.part("Sheet", S.paint(c.paper, 0.2), {
      S.box({ w - 0.34, h - 0.34, 0.04 }, { 0, 0, -0.06 }, 0.01),
    }),
    S.part("Ink", S.paint("#3E4A52", 0.3), ink),
  })
end

-- A cloakroom ticket standing on its edge, facing -z: a cream card with a plum band and a row of
-- perforations down its torn side. Parts: "Card", "Band", "Holes".
function cloak.ticket(t)
  local c = pal(t)
  local w, h = S.size(t, { 1.3, 0.8, 0 })
  local holes = {}
  for k = 0, 4 do
    holes[#holes + 1] = S.cylinder(0.03, 0.05, { -w / 2 + 0.12, -h / 2 + 0.12 + k * (h - 0.24) / 4,
                                                 -0.01 }, 0, { rotation = { 90, 0, 0 } })
  end
  return S.prop(t, "Ticket", 0, {
    S.part("Card", S.paint(c.cream, 0.2), { S.box({ w, h, 0.03 }, { 0, 0, 0 }, 0.01) }),
    S.part("Band", S.paint(c.plum, 0.3), {
      S.box({ w - 0.3, 0.12, 0.01 }, { 0.1, h / 2 - 0.14, -0.02 }, 0),
    }),
    S.part("Holes", S.paint(c.socket, 0.3), holes),
  })
end

-- Her umbrella, furled, plum with a brass ferrule and her mark on its crook's collar; lying down.
function cloak.herUmbrella(t)
  local c = pal(t)
  return S.prop(t, "HerUmbrella", 0, {
    S.part("Canopy", S.cloth(c.plum), {
      S.lathe({ { 0, 0 }, { 0.04, 0 }, { 0.22, 1.2 }, { 0.16, 2.2 }, { 0.03, 2.5 }, { 0, 2.5 } },
              { -1.3, 0.22, 0 }, 0.02, { rotation = { 0, 0, -90 } }),
    }),
    S.part("Crook", S.wood(c.wood), {
      S.tube({ { 1.2, 0.22, 0 }, { 1.55, 0.22, 0 }, { 1.75, 0.45, 0 }, { 1.55, 0.7, 0 } }, 0.06,
             { smooth = true }),
    }),
    S.part("Brass", S.metal(c.brass), {
      S.cylinder(0.06, 0.25, { -1.4, 0.22, 0 }, 0.01, { rotation = { 0, 0, 90 } }),
      S.cylinder(0.09, 0.12, { 1.2, 0.22, 0 }, 0.02, { rotation = { 0, 0, 90 } }),
    }),
  })
end

return cloak
