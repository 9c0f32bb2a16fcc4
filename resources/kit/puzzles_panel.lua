-- What the symbol locks, the lights-out grids and the lamp board have in common: a wooden board
-- with a brass plate screwed to it, lamps in brass bezels, and the zoom spot that frames them.
-- Built in a mechanism's own frame (its back on the wall at z = 0, its face toward -z).
local S = require "kit.shape"
local P = require "kit.puzzles"
local events = require "kit.events"

local M = {}

-- Depths toward the room from the wall (local -z).
M.z = { board = -0.07, plate = -0.16, screw = -0.21, face = -0.2 }

-- The board (`w` by `h`), its plate and four screws; `more` holds further parts of the body.
function M.body(w, h, more)
  local brass, slots = {}, {}
  local sx, sy = w / 2 - 0.24, h / 2 - 0.24
  local turns = { 30, -60, -20, 75 }
  for i, c in ipairs({ { -sx, sy }, { sx, sy }, { -sx, -sy }, { sx, -sy } }) do
    brass[#brass + 1] = S.cylinder(0.06, 0.03, { c[1], c[2], M.z.screw }, 0.012,
                                   { rotation = { 90, 0, 0 } })
    slots[#slots + 1] = S.box({ 0.1, 0.018, 0.012 }, { c[1], c[2], M.z.screw - 0.014 }, 0.004,
                              { rotation = { 0, 0, turns[i] } })
  end
  local children = {
    S.part("Board", P.materials.wood, { S.box({ w, h, 0.14 }, { 0, 0, M.z.board },
                                              S.bevel.furniture, { sharp = { "back" } }) }),
    S.part("Plate", P.materials.plate, { S.box({ w - 0.18, h - 0.18, 0.08 }, { 0, 0, M.z.plate },
                                               0.05) }),
    S.part("Screws", P.materials.brass, brass),
    S.part("Slots", P.materials.socket, slots),
  }
  S.append(children, more or {})
  return S.node("Body", { children = children })
end

-- A dark inset `w` by `h` at `at` in the plate, for keys or lamps to stand in.
function M.inset(w, h, at)
  return S.box({ w, h, 0.05 }, { at[1], at[2], -0.215 }, 0.035)
end

-- A bezel for a lamp of `radius` at `at`, facing -z.
function M.bezel(radius, at)
  return S.torus(radius + 0.02, 0.018, at, { rotation = { 90, 0, 0 } })
end

-- A zoom spot over a wall mechanism `w` by `h`, its camera far enough back to show it all on the
-- portrait screen. `t` holds where it hangs (wall, along, height or position, rotation), name,
-- active and hint.
function M.wallSpot(t, name, w, h, children)
  -- The face stands a little high on the screen, clear of the hint buttons and the inventory.
  local distance = 5.4 * math.max(w / 2.87, h / 3.46, 0.75)
  local low = -0.09 * distance
  local position, rotation = S.place(t, 0)
  return events.spot({
    name = t.name or name, position = position, rotation = rotation, active = t.active,
    size = { math.max(S.tap, w + 0.2), math.max(S.tap, h + 0.2), 1.8 }, center = { 0, 0, -0.9 },
    camera = { 0, low, -distance }, target = { 0, low, 0 },
    hint = t.hint, children = children,
  })
end

return M
