-- A small room that exercises the room's machinery. Key (front) -> door (back) -> clear.
-- Back: the door on the right wall, which wants the key and clears the room; a cabinet on the left
-- wall to zoom into, holding a box that lifts into the close-up; a lamp whose list runs three
-- steps in order; a chest whose list gives the key from the prize inside it and clears the room,
-- a pickup that leaves the chest itself to be tapped again. Front: the key, and the hidden gold.
local room = require "kit.room"
local events = require "kit.events"

local function box(name, position, size, color)
  return { name = name, position = position,
           components = { { type = "MeshRenderer", color = color or { 0.6, 0.5, 0.4 },
                            shape = { kind = "box", size = size, bevel = 0.07 } } } }
end

return room.room {
  stage = 2, music = "bgm_2", start = "Intro",
  back = {
    box("LeftWall", { 12.25, 9, 0 }, { 0.5, 18, 24 }, { 0.31, 0.49, 0.49 }),
    box("RightWall", { 0, 9, -12.25 }, { 24, 18, 0.5 }, { 0.31, 0.49, 0.49 }),
    events.object {
      name = "Door", position = { -4, 6.1, -11.6 }, size = { 6, 12.2, 1 }, wants = { 201 },
      children = { box("Panel", { 0, 0, 0 }, { 6, 12.2, 0.4 }, { 0.43, 0.28, 0.2 }) },
      steps = { events.turn_to { target = "Back/Door/Panel", to = { 0, 90, 0 }, seconds = 0.5 },
                events.clear() },
      missing = { events.shake { target = "Back/Door/Panel", by = { 0, 3, 0 }, seconds = 0.05 } },
    },
    events.spot {
      name = "Cabinet", position = { 11, 5, 3 }, size = { 2, 6, 6 },
      camera = { -8, 1, 0 }, target = { 0, 0, 0 },
      children = {
        box("Shell", { 0.5, 0, 0 }, { 1, 6, 6 }, { 0.43, 0.28, 0.2 }),
        events.object {
          name = "Box", position = { -0.5, 0, 0 }, size = { 1.2, 1.2, 1.2 },
          children = { box("Model", { 0, 0, 0 }, { 1, 1, 1 }, { 0.87, 0.67, 0.36 }) },
          steps = { events.view("Back/Cabinet/Box/Model", 6) },
        },
      },
    },
    events.object {
      name = "Lamp", position = { 6, 2, -8 }, size = { 3.6, 4, 3.6 },
      children = {
        box("Shade", { 0, 1, 0 }, { 2, 1.5, 2 }, { 0.82, 0.61, 0.31 }),
        { name = "Glow", active = false },
      },
      steps = {
        events.show { show = { "Back/Lamp/Glow" }, every = 0.5 },
        events.light(false),
        events.move { target = "Back/Lamp/Shade", by = { 0, 1, 0 }, seconds = 0.3 },
      },
    },
    {
      name = "Chest", position = { -7, 1, 7 },
      components = {
        { type = "MyEventCtrl", cusorType = events.cursor.get,
          list_myEvent = { events.ref("Back/Chest/Prize/Give", "MyEvent_GetItem"),
                           events.ref("Back/Chest/Clear", "MyEvent_Clear") } },
        { type = "BoxCollider", size = { 3.6, 2, 3.6 } },
      },
      children = {
        box("Body", { 0, 0, 0 }, { 2.4, 1.6, 1.6 }, { 0.43, 0.28, 0.2 }),
        { name = "Prize", children = { { name = "Give", components = { events.get_item(201) } } } },
        { name = "Clear", components = { events.clear() } },
      },
    },
  },
  front = {
    box("LeftWall", { 12.25, 9, 0 }, { 0.5, 18, 24 }, { 0.4, 0.45, 0.52 }),
    box("RightWall", { 0, 9, -12.25 }, { 24, 18, 0.5 }, { 0.4, 0.45, 0.52 }),
    events.object {
      name = "Key", position = { 4, 1, -4 }, size = { 3.6, 2, 3.6 }, cursor = "get",
      children = { box("Model", { 0, 0, 0 }, { 1.5, 0.3, 0.6 }, { 0.87, 0.67, 0.36 }) },
      steps = { events.get_item(201) },
    },
    room.gold { position = { 6, 1, 6 },
                children = { box("Bag", { 0, 0, 0 }, { 1.2, 1.4, 1.2 }, { 0.82, 0.61, 0.31 }) } },
  },
  shared = {
    box("Floor", { 0, -0.5, 0 }, { 24, 1, 24 }, { 0.68, 0.51, 0.35 }),
    events.object {
      name = "Intro",
      children = { { name = "Flag", active = false } },
      steps = { events.show { show = { "Intro/Flag" } } },
    },
  },
}
