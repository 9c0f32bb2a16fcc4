-- The prism room: the spare prism from its case set in the cradle before the signal lamp, so the
-- centre switch can show its two groups (leaves green, then suns yellow); the crank from her tool
-- roll winds the shutter off the colour buttons, which are set as the switch showed them (a leaf
-- pressed once, to green; a sun twice, to yellow); the drawer's key opens the stair door.
return {
  stage = 33,
  steps = {
    { look = "Back/StairDoor", note = "the way on, locked" },
    { tap = "Back/Door", say = 3301 },
    { zoom = "Back/FaceTap", say = 3317, note = "the great face from behind, the town below" },
    { back = true },
    { tap = "Back/Tock", talk = 3301 },
    { tap = "Back/Shutter", say = 3302, note = "the buttons are under a wound-down shutter" },
    { tap = "Back/Case", say = 3304, note = "the spare prism in its velvet case" },
    { turn = "front" },
    { tap = "Front/Crank", say = 3311 },
    { tap = "Front/Gold", note = "the gold bag, half behind the straw crate" },
    { tap = "Front/SwitchDark", say = 3306 },
    { use = 3302, on = "Front/Cradle", say = 3308 },
    { zoom = "Front/CentreSwitch" },
    { tap = "Front/CentreSwitch/Switch", note = "the leaves light green: 1, 5 and 8" },
    { look = "Front/CentreSwitch/Lamps/Green", seconds = 2 },
    { tap = "Front/CentreSwitch/Switch", note = "the suns light yellow: 3, 4 and 9" },
    { look = "Front/CentreSwitch/Lamps/Yellow", seconds = 2 },
    { back = true },
    { turn = "back" },
    { use = 3301, on = "Back/Shutter", say = 3303 },
    { zoom = "Back/Colours" },
    { tap = "Back/Colours/Buttons/Green/B1" },
    { tap = "Back/Colours/Buttons/Green/B5" },
    { tap = "Back/Colours/Buttons/Green/B8" },
    { tap = "Back/Colours/Buttons/Yellow/B3", times = 2 },
    { tap = "Back/Colours/Buttons/Yellow/B4", times = 2 },
    { tap = "Back/Colours/Buttons/Yellow/B9", times = 2, say = 3309 },
    { look = "Back/Face", seconds = 2, note = "the face alight" },
    { tap = "Back/Key", note = "the stair key in the drawer" },
    { use = 3303, on = "Back/Door", say = 3310 },
  },
}
