-- The orrery's openings turned to the bottom one after another, then the rose window's rings.
local orbit = "Back/Orrery/Circles/Circle"
local ring = "Front/Rose/Circles/Ring"
return {
  stage = 1,
  steps = {
    { zoom = "Back/Orrery" },
    { tap = orbit .. "1/Marker", at = { 0, 0.7, -0.3 }, note = "the inner orbit" },
    { hold = "Back/Orrery/TurnRight", frames = 67, note = "its opening to the bottom" },
    { tap = orbit .. "2/Marker", at = { 0, 1.25, -0.3 } },
    { hold = "Back/Orrery/TurnLeft", frames = 97 },
    { tap = orbit .. "3/Marker", at = { 0, 1.8, -0.3 } },
    { hold = "Back/Orrery/TurnRight", frames = 40 },
    { wait = 3, note = "the ball rolls onto the switch and the glass lifts" },
    { tap = "Back/Orrery/Latch", note = "behind the glass until now" },
    { back = true },
    { turn = "front" },
    { zoom = "Front/Rose" },
    { drag = ring .. "1/Glass", at = { 0, 0.4, 0 }, around = 135, seconds = 1 },
    { drag = ring .. "2/Glass", at = { 0, 0.92, 0 }, around = 225, seconds = 1.5 },
    { drag = ring .. "3/Glass", at = { 0, 1.44, 0 }, around = -270, seconds = 1.5,
      note = "anticlockwise, the long way round to two eighths" },
  },
}
