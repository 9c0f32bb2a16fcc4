-- The study, played from entry to the clear: Tock's key opens the desk drawer, the pocket watch
-- in it is lifted close and turned over, and the figures on its back open the keypad by the door.
-- The steps and their members are described in docs/walkthroughs.md. The room starts on its back
-- half.
return {
  stage = 4,
  steps = {
    { look = "Back/ExitDoor", note = "the way on, and the keypad beside it" },
    { zoom = "Back/Keypad" },
    { look = "Back/Keypad/Mark", note = "her mark, the cog with a star, at the plate's foot" },
    { back = true },
    { tap = "Back/ExitDoor", say = 401, note = "locked: it rattles" },
    { tap = "Back/Chest", say = 413, note = "her letters: nothing locked in it" },
    { tap = "Back/Tock", talk = 401, note = "he shakes the key off his neck" },
    { look = "Back/DrawerKey", note = "it glints on the floor at the bookcase's foot" },
    { tap = "Back/DrawerKey", say = 414, note = "a drawer key, by its size" },
    { tap = "Back/TockAfter", talk = 402, note = "it minds her desk" },
    { tap = "Back/Gold", note = "the hidden gold, between the fallen books by the armchair" },
    { turn = "front" },
    { zoom = "Front/DeskSpot" },
    { look = "Front/DeskSpot/Desk/Drawer1/Keyhole", note = "a keyhole, and a bow of green" },
    { tap = "Front/DeskSpot/Desk/Drawer1", say = 402, note = "the top drawer is locked" },
    { use = 401, on = "Front/DeskSpot/Desk/Drawer1", say = 412, note = "it slides out" },
    { tap = "Front/DeskSpot/Desk/Drawer1/Watch", say = 409, note = "lifted into the close-up" },
    { drag = "Front/DeskSpot/Desk/Drawer1/Watch/Model", by = { -0.3, 0 }, note = "turned over" },
    { wait = 1.5 },
    { look = "Front/DeskSpot/Desk/Drawer1/Watch/Model/Back/Engraving",
      note = "her mark, and 3 8 1 6 under it" },
    { back = true },
    { back = true },
    { turn = "back" },
    { zoom = "Back/Keypad" },
    { tap = "Back/Keypad/3" },
    { tap = "Back/Keypad/8" },
    { tap = "Back/Keypad/1" },
    { tap = "Back/Keypad/6", say = 411,
      note = "the keys flash, the lamp over the door turns green, the door swings open" },
  },
}
