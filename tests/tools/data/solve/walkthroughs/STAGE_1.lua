-- The fixture room: the lever in the cabinet shows the key; the key opens the door.
return {
  stage = 1,
  steps = {
    { look = "Back/Door", note = "the way out, locked" },
    { zoom = "Back/Cabinet" },
    { tap = "Back/Cabinet/Lever", talk = 1, note = "the key shows; Tock remarks on it" },
    { turn = "front" },
    { tap = "Front/Key" },
    { tap = "Front/Cup", note = "of no use: the door takes only the key" },
    { use = 101, on = "Back/Door" },
  },
}
