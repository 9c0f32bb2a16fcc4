-- Push-button puzzles whose answer is a set of states: matching pairs of crate fronts, a cabinet
-- of doors, and colour buttons with the centre switch that shows their pattern. Each is a zoom
-- spot hung on a wall; its pieces take taps once zoomed.
--
--   local B = require "kit.puzzles_buttons"
--   B.pairs { wall = "right", along = 3, height = 6,
--             shapes = { "circle", "x", "square", "circle", "triangle", "square", "x",
--                        "triangle" },
--             solved = { events.zoom_out(), events.show { show = { "Back/Hatch" } } } }
--   B.doors { wall = "left", along = -4, height = 5, columns = 3,
--             doors = { { must = "open" }, { must = "closed", open = true }, {}, ... } }
--   B.colours { wall = "right", along = -3, height = 7, columns = 3,
--               green = { 1, 5, 9 }, yellow = { 3, 7 } }
--   B.switch { wall = "right", along = 3, height = 7, columns = 3,
--              green = { 1, 5, 9 }, yellow = { 3, 7 } }
--
-- Shared fields: name, wall, along, height (or position and rotation), solved (the steps played
-- once it opens), hint (paths the search hint shows).
local S = require "kit.shape"
local P = require "kit.puzzles"
local events = require "kit.events"

local M = {}

M.shapes = { circle = "isCircle", square = "isSquare", triangle = "isTriangle", x = "isX_design" }
M.pairCount = 4

local depth = { board = -0.08, face = -0.17 }

-- A board of `w` by `h` in the mechanism's frame: a bevelled back in wood, a brass rim with a
-- screw in each corner and a darker field where the pieces sit.
function M.backing(w, h, wood, field)
  local brass = {
    S.box({ w - 0.1, 0.06, 0.04 }, { 0, h / 2 - 0.12, depth.face }, 0.02),
    S.box({ w - 0.1, 0.06, 0.04 }, { 0, -h / 2 + 0.12, depth.face }, 0.02),
    S.box({ 0.06, h - 0.3, 0.04 }, { w / 2 - 0.12, 0, depth.face }, 0.02),
    S.box({ 0.06, h - 0.3, 0.04 }, { -w / 2 + 0.12, 0, depth.face }, 0.02),
  }
  local slots = {}
  for i, c in ipairs({ { -1, 1, 30 }, { 1, 1, -60 }, { -1, -1, -20 }, { 1, -1, 75 } }) do
    local x, y = c[1] * (w / 2 - 0.06), c[2] * (h / 2 - 0.06)
    brass[#brass + 1] = S.cylinder(0.045, 0.03, { x, y, depth.face - 0.01 }, 0.01,
                                   { rotation = { 90, 0, 0 }, segments = 20 })
    slots[i] = S.box({ 0.075, 0.014, 0.01 }, { x, y, depth.face - 0.026 }, 0.003,
                     { rotation = { 0, 0, c[3] } })
  end
  return S.node("Body", { children = {
    S.part("Board", S.wood(wood or P.colors.mahogany),
           { S.box({ w, h, 0.16 }, { 0, 0, depth.board }, S.bevel.furniture,
                    { sharp = { "back" } }) }),
    S.part("Rim", P.materials.brass, brass),
    S.part("Screws", P.materials.socket, slots),
    S.part("Field", S.paint(field or P.colors.slate, 0.25),
           { S.box({ w - 0.36, h - 0.36, 0.03 }, { 0, 0, depth.face + 0.005 }, 0.02) }),
  } })
end
local backing = M.backing

-- A zoom spot for a mechanism `w` by `h`, its pieces among `children`: the camera stands far
-- enough for the whole face to fit a tall phone between the top bar and the buttons below, and a
-- little low, so that the face stands clear above them.
function M.spot(t, w, h, children)
  local position, rotation = S.place(t, 0)
  local distance = math.max(1.75 * w, 1.5 * h) + 0.6
  local low = -0.08 * distance
  return events.spot({
    name = t.name, position = position, rotation = rotation, active = t.active,
    size = { math.max(S.tap, w), math.max(S.tap, h), 1.8 }, center = { 0, 0, -0.9 },
    camera = { 0, low, -distance }, target = { 0, low, 0 }, hint = t.hint, children = children,
  })
end
local spot = M.spot

local function grid(i, columns, count, pitch)
  local rows = (count + columns - 1) // columns
  local col, row = (i - 1) % columns, (i - 1) // columns
  return (col - (columns - 1) / 2) * pitch[1], ((rows - 1) / 2 - row) * pitch[2]
end

local function set(list)
  local out = {}
  for _, v in ipairs(list or {}) do
    out[v] = true
  end
  return out
end

-- ---- matching pairs -------------------------------------------------------------------------

-- Eight crate fronts in two rows, stencilled 1 to 8, each in an iron frame that glows green while
-- its tile is lit. `shapes` gives each tile's shape (circle, square, triangle or x) in the order
-- of their numbers; four pairs solve it. The fronts are blank: the room's clue says which are
-- alike. Fields: shapes, columns (4), solved.
function M.pairs(t)
  local shapes = t.shapes
  assert(type(shapes) == "table" and #shapes == 2 * M.pairCount,
         "pairs: shapes names the shape of each of the " .. 2 * M.pairCount .. " tiles")
  local counts = {}
  for _, shape in ipairs(shapes) do
    counts[shape] = (counts[shape] or 0) + 1
  end
  for shape, n in pairs(counts) do
    assert(n % 2 == 0, "pairs: " .. n .. " tiles of shape " .. shape .. " leave one without a pair")
  end
  local columns = t.columns or 4
  local pitch = { 1.05, 1.25 }
  local rows = (#shapes + columns - 1) // columns
  local w, h = columns * pitch[1] + 0.5, rows * pitch[2] + 0.5
  local frames = {}
  for i, shape in ipairs(shapes) do
    local flag = M.shapes[shape]
    assert(flag, "pairs: a tile's shape is circle, square, triangle or x, not " .. tostring(shape))
    local x, y = grid(i, columns, #shapes, pitch)
    local tile = { type = "Puzzle_S23_Locker_Puzzle", moveZ = 0.06, duration = 0.18,
                   curve = "OutQuad" }
    tile[flag] = true
    local slats = {}
    for s = -1, 1 do
      slats[#slats + 1] = S.box({ 0.72, 0.27, 0.09 }, { 0, s * 0.29, 0 }, 0.025)
    end
    frames[i] = {
      name = "Tile" .. i, position = { x, y, depth.face - 0.02 },
      components = { S.mesh({ color = "#2E2A27", metalness = 0.6, smoothness = 0.35, bake = false },
                            { S.extrude(S.ring(S.rectPoints(0.96, 1.16), S.rectPoints(0.8, 1.0),
                                               0.03), 0.08, nil, 0.02) }) },
      children = {
        {
          name = "Front", position = { 0, 0, -0.05 },
          components = {
            tile,
            { type = "BoxCollider", size = { 0.9, 1.1, 0.2 } },
            S.mesh(S.with(S.wood("#B08A5A"), { bake = false }), S.append(slats, {
              S.box({ 0.08, 0.86, 0.11 }, { -0.3, 0, -0.01 }, 0.02),
              S.box({ 0.08, 0.86, 0.11 }, { 0.3, 0, -0.01 }, 0.02),
            })),
          },
          children = {
            { name = "Number", position = { 0, 0, -0.075 },
              components = { P.label(tostring(i), 0.23, "#2B1E14") } },
          },
        },
      },
    }
  end
  local manager = { type = "Puzzle_S23_Locker_Manager",
                    myEvent_clear = events.own("Solved", "MyEventCtrl") }
  local children = {
    backing(w, h, "#5B3A22", "#1E1A17"),
    S.node("Tiles", { children = frames }),
    events.ownedByParent({ name = "Lock", components = { manager } }),
    events.object({ name = "Solved", steps = t.solved }),
  }
  t.name = t.name or "Pairs"
  return spot(t, w, h, children)
end

-- ---- cabinet of doors -----------------------------------------------------------------------

-- A cabinet of small doors, hinged on their left, each opening out into the room by `angle`
-- degrees (100). `doors` lists them from the top left, `columns` to a row: must = "open" or
-- "closed" puts a door in the answer (doors with neither do not count); open = true starts it
-- open. Behind each is a lined cubby. Fields: doors, columns (3), angle, solved.
function M.doors(t)
  local doors = t.doors
  assert(type(doors) == "table" and #doors >= 1, "doors: list the cabinet's doors")
  local columns = t.columns or 3
  local angle = t.angle or 100
  local pitch = { 1.1, 1.1 }
  local rows = (#doors + columns - 1) // columns
  local w, h = columns * pitch[1] + 0.4, rows * pitch[2] + 0.4
  local leafW, leafH = 0.98, 0.98
  local open, closed, cells = {}, {}, {}
  for i, d in ipairs(doors) do
    assert(d.must == nil or d.must == "open" or d.must == "closed",
           "doors: a door must be \"open\" or \"closed\", or neither")
    local x, y = grid(i, columns, #doors, pitch)
    local path = "Cabinet/D" .. i .. "/Leaf/Door"
    if d.must == "open" then open[#open + 1] = events.own(path, "Transform") end
    if d.must == "closed" then closed[#closed + 1] = events.own(path, "Transform") end
    cells[i] = {
      name = "D" .. i, position = { x, y, 0 },
      children = {
        -- Lined in red velvet, light enough that an open door shows an empty cubby, not a hole.
        S.part("Cubby", S.cloth("#9A4538"),
               { S.box({ 1.0, 1.0, 0.04 }, { 0, 0, -0.04 }, 0.01) }),
        {
          name = "Leaf", position = { -leafW / 2, 0, -0.24 },
          rotation = d.open and { 0, angle, 0 } or nil,
          children = {
            {
              name = "Door", position = { leafW / 2, 0, 0 },
              components = {
                { type = "Puzzle_S31_Locker_Puzzle", rotY = angle, duration = 0.45,
                  curve_open = "OutBack", curve_close = "OutQuad", isOpen = d.open == true },
                { type = "BoxCollider", size = { leafW, leafH, 0.1 } },
                S.mesh(S.with(S.wood("#8C5A34"), { bake = false }), {
                  S.box({ leafW - 0.02, leafH - 0.02, 0.07 }, nil, 0.025),
                  S.box({ leafW - 0.3, leafH - 0.3, 0.03 }, { 0, 0, -0.045 }, 0.02),
                }),
              },
              children = {
                S.part("Knob", S.with(P.materials.brass, { bake = false }),
                       { S.sphere(0.06, { leafW / 2 - 0.14, 0, -0.09 }, { segments = 24 }) }),
                { name = "Number", position = { 0, 0, -0.062 },
                  components = { P.label(tostring(i), 0.3, P.colors.ivory) } },
              },
            },
          },
        },
      },
    }
  end
  -- The carcass ends flush with its outer dividers, under a cornice and on a plinth.
  local cw, ch = columns * pitch[1] + 0.1, rows * pitch[2] + 0.1
  local carcass = {}
  for c = 0, columns do
    carcass[#carcass + 1] = S.box({ 0.1, ch, 0.5 }, { (c - columns / 2) * pitch[1], 0, -0.2 },
                                  0.03)
  end
  for r = 0, rows do
    carcass[#carcass + 1] = S.box({ cw, 0.1, 0.5 }, { 0, (rows / 2 - r) * pitch[2], -0.2 }, 0.03)
  end
  for _, side in ipairs({ 1, -1 }) do
    carcass[#carcass + 1] = S.box({ cw + 0.16, 0.13, 0.6 }, { 0, side * (ch / 2 + 0.06), -0.25 },
                                  0.04)
  end
  local manager = { type = "Puzzle_S31_Locker_Manager", open_Info = open, close_Info = closed,
                    myEvent_clear = events.own("Solved", "MyEventCtrl") }
  local children = {
    S.part("Carcass", S.wood("#5E3B24"), carcass),
    S.part("Back", S.wood("#4A2E1C"), { S.box({ cw, ch, 0.06 }, { 0, 0, -0.02 }, 0.02) }),
    S.node("Cabinet", { children = cells }),
    events.ownedByParent({ name = "Lock", components = { manager } }),
    events.object({ name = "Solved", steps = t.solved }),
  }
  t.name = t.name or "Cabinet"
  return spot(t, w, h, children)
end

-- ---- colour buttons and the centre switch ---------------------------------------------------

local buttonPitch = { 0.9, 0.9 }

local function buttonGrid(t)
  local count = t.count or 9
  local columns = t.columns or 3
  assert(count >= 1, "colour buttons: at least one button")
  local green, yellow = set(t.green), set(t.yellow)
  for i in pairs(green) do
    assert(not yellow[i], "colour buttons: button " .. i .. " cannot be green and yellow")
  end
  return count, columns, green, yellow
end

-- A panel of glass push buttons that glow green, then yellow, then go dark again. Solved when the
-- buttons numbered in `green` glow green, those in `yellow` glow yellow and the rest are dark.
-- A lamp above them lights up with the solve, and a status LED blinks. Fields: count (9),
-- columns (3), green, yellow, solved.
function M.colours(t)
  local count, columns, green, yellow = buttonGrid(t)
  local rows = (count + columns - 1) // columns
  local w, h = columns * buttonPitch[1] + 0.6, rows * buttonPitch[2] + 1.3
  local groups = { Green = {}, Yellow = {}, Dark = {} }
  for i = 1, count do
    local x, y = grid(i, columns, count, buttonPitch)
    local group = green[i] and "Green" or yellow[i] and "Yellow" or "Dark"
    local list = groups[group]
    list[#list + 1] = {
      name = "B" .. i, position = { x, y - 0.35, depth.face - 0.12 },
      components = {
        { type = "Puzzle_S33_Locker_Puzzle", moveZ = 0.08, duration = 0.15, curve = "OutQuad" },
        { type = "BoxCollider", size = { 0.8, 0.8, 0.24 } },
        S.mesh({ color = "#9FB4B8", smoothness = 0.85, emission = { 0.02, 0.03, 0.035 },
                 bake = false },
               { S.cylinder(0.3, 0.16, nil, 0.06, { rotation = { 90, 0, 0 }, segments = 40 }) }),
      },
    }
  end
  local bezels = {}
  for i = 1, count do
    local x, y = grid(i, columns, count, buttonPitch)
    bezels[#bezels + 1] = S.torus(0.34, 0.05, { x, y - 0.35, depth.face - 0.04 },
                                  { rotation = { 90, 0, 0 } })
  end
  local manager = {
    type = "Puzzle_S33_Locker_Manager", myEvent_clear = events.own("Solved", "MyEventCtrl"),
    sp_led = events.own("Led", "SpriteRenderer"), mid_led = events.own("Lamp", "Transform"),
    blue_btn = events.own("Buttons/Green", "Transform"),
    yellow_btn = events.own("Buttons/Yellow", "Transform"),
    cur_btn = events.own("Buttons/Dark", "Transform"),
  }
  local top = h / 2 - 0.45
  local children = {
    backing(w, h, "#3E2F3A", "#1B1D26"),
    S.part("Bezels", P.materials.brass, S.append(bezels, {
      S.torus(0.2, 0.04, { 0.25, top, depth.face - 0.03 }, { rotation = { 90, 0, 0 } }),
      S.torus(0.1, 0.025, { -0.45, top, depth.face - 0.03 }, { rotation = { 90, 0, 0 } }),
    })),
    S.part("Lamp", { color = "#B9C6C2", smoothness = 0.8, emission = { 0, 0, 0 }, bake = false },
           { S.sphere(0.17, { 0.25, top, depth.face - 0.06 }, { segments = 32 }) }),
    { name = "Led", position = { -0.45, top, depth.face - 0.09 },
      components = { { type = "SpriteRenderer", sprite = "Image/Puzzles/led_dot",
                       size = { 0.3, 0.3 }, blend = "additive", lit = false,
                       color = { 0.5, 0.05, 0.02, 1 } } } },
    S.node("Buttons", { children = {
      S.node("Green", { children = groups.Green }),
      S.node("Yellow", { children = groups.Yellow }),
      S.node("Dark", { children = groups.Dark }),
    } }),
    events.ownedByParent({ name = "Lock", components = { manager } }),
    events.object({ name = "Solved", steps = t.solved }),
  }
  t.name = t.name or "Colours"
  return spot(t, w, h, children)
end

-- The centre switch: a brass push switch under a grid of small lamps laid out as the colour
-- buttons are. Its first press lights the lamps numbered in `green` green, the next those in
-- `yellow` yellow (and puts the green ones out), and so on; the switch's own lamp takes the colour
-- too. Lamps in neither group stay dark. Fields: count (9), columns (3), green, yellow.
function M.switch(t)
  local count, columns, green, yellow = buttonGrid(t)
  assert(next(green) and next(yellow), "centre switch: both groups need a lamp")
  local pitch = { 0.55, 0.55 }
  local rows = (count + columns - 1) // columns
  local w, h = columns * pitch[1] + 0.7, rows * pitch[2] + 1.6
  local lamps, bezels = { Green = {}, Yellow = {}, Plain = {} }, {}
  for i = 1, count do
    local x, y = grid(i, columns, count, pitch)
    bezels[i] = S.torus(0.19, 0.035, { x, y + 0.35, depth.face - 0.04 },
                        { rotation = { 90, 0, 0 } })
    local group = green[i] and "Green" or yellow[i] and "Yellow" or "Plain"
    local list = lamps[group]
    list[#list + 1] = S.part("L" .. i, { color = "#AEB8B4", smoothness = 0.8,
                                         emission = { 0, 0, 0 }, bake = false },
                             { S.sphere(0.16, nil, { segments = 32 }) },
                             { position = { x, y + 0.35, depth.face - 0.1 } })
  end
  local switch = {
    name = "Switch", position = { 0, -h / 2 + 0.6, depth.face - 0.12 },
    components = {
      { type = "Center_Puzzle", blue_btn = events.own("Lamps/Green", "Transform"),
        yellow_btn = events.own("Lamps/Yellow", "Transform"), duration = 0.45 },
      { type = "BoxCollider", size = { 1.0, 0.9, 0.3 } },
      S.mesh(S.with(P.materials.brass, { bake = false }),
             { S.cylinder(0.36, 0.14, nil, 0.04, { rotation = { 90, 0, 0 }, segments = 48 }) }),
    },
    children = {
      S.part("Lamp", { color = "#D8DDD5", smoothness = 0.9, emission = { 0, 0, 0 }, bake = false },
             { S.sphere(0.15, { 0, 0, -0.08 }, { segments = 32 }) }),
    },
  }
  local children = {
    backing(w, h, "#3E2F3A", "#1B1D26"),
    S.part("Bezels", P.materials.brass, bezels),
    S.node("Lamps", { children = {
      S.node("Green", { children = lamps.Green }),
      S.node("Yellow", { children = lamps.Yellow }),
      S.node("Plain", { children = lamps.Plain }),
    } }),
    events.ownedByParent(switch),
  }
  t.name = t.name or "CentreSwitch"
  return spot(t, w, h, children)
end

return M
