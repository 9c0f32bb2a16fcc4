-- The entrance hall, played from entry to the clear: the code on the front door's card, typed on
-- the keypad beside the exit. The steps in order, each a table of one action:
--
--   { look = "Path" }        look at a clue before it is used (brought into view, held a moment)
--   { turn = "front" }       turn the room to that half ("front" or "back"): a sideways drag
--   { tap = "Path" }         tap the object at that path, in the view the room is in; a keypad's
--                            key is its child named by the text it types ("Back/Keypad/7")
--   { zoom = "Path" }        tap a zoom spot and wait until the camera has arrived
--   { back = true }          the back button: leave a zoom
--   { wait = 2 }             let the room run
--
-- with, on any step, note (why it is there), say (the narration it brings up) or talk (the
-- speech bubble). Paths run from the room's root; the room starts on its back half.
-- docs/walkthroughs.md has every kind of step.
return {
  stage = 0,
  steps = {
    { look = "Back/ExitDoor", note = "the way on: a red lamp over it, a brass pipe to a keypad" },
    { tap = "Back/ExitDoor", say = 1, note = "locked: it rattles" },
    { look = "Back/Keypad" },
    { tap = "Back/CoatRack/Tock", talk = 1, note = "the code hangs elsewhere: turn round" },
    { tap = "Back/Gold", note = "the hidden gold, under the bench behind the boots" },
    { turn = "front" },
    { look = "Front/Card", note = "a card pinned on the front door" },
    { zoom = "Front/Card", say = 9 },
    { look = "Front/Card/CodeCard", note = "2704, and the keypad drawn beside it" },
    { back = true },
    { turn = "back" },
    { zoom = "Back/Keypad" },
    { tap = "Back/Keypad/2" },
    { tap = "Back/Keypad/7" },
    { tap = "Back/Keypad/0" },
    { tap = "Back/Keypad/4", say = 12,
      note = "the lamps blink green, the lamp over the door turns green, the door swings open" },
  },
}
