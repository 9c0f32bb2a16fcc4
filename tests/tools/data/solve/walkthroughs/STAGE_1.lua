-- The fixture room: the lever in the cabinet shows the key; the key opens the door.
return {
  stage = 1,
  steps = {
    { look = "Back/Door", note = "the way out, locked" },
    { zoom = "Back/Cabinet" },
    { tap = "Back/Cabinet/Lever", talk = 1, note = "the key shows; Tock remarks on it" },
    { turn = "front" },
    { tap = "Front/Key" },
    { use = 101, on = "Back/Door" },
  },
}
