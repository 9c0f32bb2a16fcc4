-- Watchers: objects with no pieces of their own that look every frame at objects the room shows
-- by its other lists and puzzles, and play their steps once all of them are shown. They keep
-- running only while shown, so they go in the room's `shared` part.
--
--   local watch = require "kit.puzzles_watch"
--   watch.shapes { circle = "Back/Sorter/Circle", triangle = "Back/Sorter/Triangle",
--                  square = "Back/Sorter/Square", solved = { events.clear() } }
--   watch.frames { frames = { "Back/Wall/F1", "Back/Wall/F2", "Back/Wall/F3", "Back/Wall/F4" },
--                  solved = { ... } }
--
-- shapes (stage 3): the three shapes count once they and every parent are shown. frames (stage
-- 29): four objects that count by their own active flag, whatever their parents. Paths are from
-- the room's root; name is optional.
local events = require "kit.events"

local M = {}

M.frameCount = 4

local function watcher(name, component, solved)
  return {
    name = name,
    components = { component },
    children = { events.object({ name = "Solved", steps = solved }) },
  }
end

function M.shapes(t)
  for _, k in ipairs({ "circle", "triangle", "square" }) do
    assert(type(t[k]) == "string", "the shape sorter watches a " .. k .. ": give its path")
  end
  return watcher(t.name or "ShapeWatch", {
    type = "Puzzle_S3_Locker_Manager", obj_circle = events.ref(t.circle),
    obj_triangle = events.ref(t.triangle), obj_square = events.ref(t.square),
    myEvent_clear = events.own("Solved", "MyEventCtrl"),
  }, t.solved)
end

function M.frames(t)
  assert(type(t.frames) == "table" and #t.frames == M.frameCount,
         "the frame watcher watches exactly " .. M.frameCount .. " frames")
  local frames = {}
  for i, p in ipairs(t.frames) do
    frames[i] = events.ref(p)
  end
  return watcher(t.name or "FrameWatch", {
    type = "Puzzle_S29_FrameLocker", obj_frame = frames,
    myEvent_clear = events.own("Solved", "MyEventCtrl"),
  }, t.solved)
end

return M
