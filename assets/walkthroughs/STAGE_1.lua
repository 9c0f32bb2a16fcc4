-- The kitchen, played from entry to the clear, as a list of steps in order. Each step is one
-- table with one action:
--
--   { look = "Path" }          look at a clue (the object at that path from the room's root) before
--                              it is used: a runner brings it into view and may check that it shows
--   { turn = "front" }         turn the room to that half ("front" or "back")
--   { tap = "Path" }           tap the object at that path (the middle of its tap area)
--   { zoom = "Path" }          tap a zoom spot and wait until the camera has arrived
--   { select = 101 }           tap the inventory slot that holds that item
--   { use = 101, on = "Path" } tap the object at that path with that item selected (selecting it
--                              first if it is not: a tap on the selected slot opens its close-up)
--   { drag = "Path", by = { x, y } }   drag across the object (a slider, a dial), in screen units
--   { back = true }            the back key: leave a zoom or a close-up
--
-- `say` on a step is the narration or dialogue id it should bring up, for a runner that checks.
-- The room starts on its back half.
return {
  { tap = "Back/Tock", say = 101 },
  { look = "Back/GardenDoor" },
  { tap = "Back/GardenDoor", say = 101 },
  { look = "Back/Broom" },
  { tap = "Back/Broom" },
  { turn = "front" },
  { look = "Front/Key" },
  { tap = "Front/UnderRange", say = 102 },
  { select = 101 },
  { use = 101, on = "Front/UnderRange", say = 103 },
  { tap = "Front/Key" },
  { tap = "Front/Gold" },
  { turn = "back" },
  { use = 102, on = "Back/GardenDoor", say = 109 },
}
