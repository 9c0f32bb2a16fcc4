-- A small room for the walkthrough runner. Cabinet lever (back, zoomed) -> key (front) -> door
-- (back) -> clear; a cup on the front is the wrong item for the door. The bell is too small to
-- tap in the world view.
local room = require "kit.room"
local events = require "kit.events"

local function box(name, position, size, color)
  return { name = name, position = position,
           components = { { type = "MeshRenderer", color = color or { 0.6, 0.5, 0.4 },
                            shape = { kind = "box", size = size, bevel = 0.07 } } } }
end

local function walls(color)
  return {
    box("LeftWall", { 12.25, 9, 0 }, { 0.5, 18, 24 }, color),
    box("RightWall", { 0, 9, -12.25 }, { 24, 18, 0.5 }, color),
  }
end

local back = walls({ 0.31, 0.49, 0.49 })
back[#back + 1] = events.object {
  name = "Door", position = { -4, 6.1, -11.6 }, size = { 6, 12.2, 1 }, wants = { 101 },
  children = { box("Panel", { 0, 0, 0 }, { 6, 12.2, 0.4 }, { 0.43, 0.28, 0.2 }) },
  steps = { events.turn_to { target = "Back/Door/Panel", to = { 0, 90, 0 }, seconds = 0.5 },
            events.clear() },
  missing = { events.shake { target = "Back/Door/Panel", by = { 0, 3, 0 }, seconds = 0.05 } },
}
back[#back + 1] = events.spot {
  name = "Cabinet", position = { 11, 5, 4 }, size = { 2, 6, 6 },
  camera = { -8, 1, 0 }, target = { 0, 0, 0 },
  children = {
    box("Shell", { 0.5, 0, 0 }, { 1, 6, 6 }, { 0.43, 0.28, 0.2 }),
    events.object {
      name = "Lever", position = { -0.3, 0, 0 }, size = { 1.2, 1.2, 1.2 },
      children = { box("Model", { 0, 0, 0 }, { 1, 1, 1 }, { 0.87, 0.67, 0.36 }) },
      steps = { events.show { show = { "Front/Key" } }, events.talk(1, "Back/Cabinet") },
    },
  },
}
back[#back + 1] = events.object {
  name = "Bell", position = { 4, 1, -8 }, size = { 2, 2, 2 },
  children = { box("Model", { 0, 0, 0 }, { 1.5, 1.5, 1.5 }, { 0.82, 0.61, 0.31 }) },
  steps = { events.shake { target = "Back/Bell/Model", by = { 0, 0, 8 }, seconds = 0.1 } },
}

local front = walls({ 0.4, 0.45, 0.52 })
front[#front + 1] = events.object {
  name = "Cup", position = { -3, 1.8, -8 }, size = { 3.6, 3.6, 3.6 }, cursor = "get",
  children = { box("Model", { 0, 0, 0 }, { 1.2, 1.6, 1.2 }, { 0.9, 0.9, 0.85 }) },
  steps = { events.get_item(102) },
}
front[#front + 1] = events.object {
  name = "Key", position = { 4, 1, -4 }, size = { 3.6, 2, 3.6 }, cursor = "get", active = false,
  children = { box("Model", { 0, 0, 0 }, { 1.5, 0.3, 0.6 }, { 0.87, 0.67, 0.36 }) },
  steps = { events.get_item(101) },
}

return room.room {
  stage = 1, music = "bgm_1",
  back = back,
  front = front,
  shared = { box("Floor", { 0, -0.5, 0 }, { 24, 1, 24 }, { 0.68, 0.51, 0.35 }) },
}
