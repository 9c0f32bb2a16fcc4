-- The kitchen, played from entry to the clear. The steps and their members are described in
-- docs/walkthroughs.md. The room starts on its back half.
return { stage = 1, steps = {
  { tap = "Back/Tock", talk = 101 },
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
} }
