-- The bedroom: a dark room; the glowing bead of a pull cord lights it, and the door's lost knob
-- shows on top of the wardrobe.
return {
  stage = 2,
  steps = {
    { tap = "Back/Tock", talk = 201 },
    { tap = "Back/ExitDoor", at = { 0, 9.5, -0.7 }, say = 201, note = "the way on has no knob" },
    { zoom = "Back/Spindle", note = "a bare square spindle" },
    { look = "Back/Spindle/Stub" },
    { back = true },
    { tap = "Back/WardrobeTop", say = 203, note = "too dark to see" },
    { zoom = "Back/AlarmClock", note = "luminous hands at ten past ten" },
    { tap = "Back/AlarmClock/Clock", say = 205 },
    { back = true },
    { turn = "front" },
    { look = "Front/PullCord", note = "the one glowing thing" },
    { tap = "Front/PullCord", say = 202 },
    { turn = "back" },
    { tap = "Back/Gold", note = "under the foot of the bed" },
    { look = "Back/Knob", note = "the knob, lit" },
    { tap = "Back/Knob" },
    { zoom = "Back/Spindle" },
    { use = 201, on = "Back/Spindle/Stub", say = 211 },
  },
}
