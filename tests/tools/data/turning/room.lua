-- The turning fixture: the orrery opens; the latch in it shows the rose window, which, made
-- whole, clears the room.
local room = require "kit.room"
local events = require "kit.events"
local dials = require "kit.puzzles_dials"
local maze = require "kit.puzzles_maze"

return room.room {
  stage = 1,
  back = {
    maze.orrery { wall = "right", along = 1, height = 6, gaps = { 60, 300, 120 }, inside = {
      events.object { name = "Latch", position = { 0, -2.85, -0.5 }, size = { 1.6, 1, 0.6 },
                      steps = { events.show { show = { "Front/Rose" } } },
                      components = { { type = "MeshRenderer", color = "#DEAA5C", metalness = 1,
                                       shape = { kind = "box", size = { 1, 0.3, 0.3 } } } } },
    } },
  },
  front = {
    dials.rose { wall = "right", along = 1, height = 9, answers = { 3, 5, 2 }, active = false,
                 solved = { events.zoom_out(), events.clear() } },
  },
}
