-- The playroom, played from entry to the clear. The steps and their members are described in
-- docs/walkthroughs.md. The room starts on its back half.
return { stage = 3, steps = {
  { look = "Back/ExitDoor", note = "the way out" },
  { tap = "Back/ExitDoor", say = 301 },
  { look = "Back/CraneSpot", note = "a square block on the crane's hook" },
  { zoom = "Back/CraneSpot", say = 313 },
  { tap = "Back/CraneSpot/Crane", note = "the square swings over and drops into its hole" },
  { wait = 1, note = "the crane swings home" },
  { turn = "front" },
  { look = "Front/Train/Circle", note = "the circle in the last wagon" },
  { tap = "Front/Train/Circle" },
  { tap = "Front/Jack/Crank", say = 303 },
  { look = "Front/Jack/Box/Jack/Hands/Triangle" },
  { tap = "Front/Jack/Box/Jack/Hands/Triangle" },
  { tap = "Front/Gold" },
  { turn = "back" },
  { zoom = "Back/Sorter", say = 302 },
  { look = "Back/Sorter/CircleHole", note = "each hole's outline is its piece's" },
  { use = 301, on = "Back/Sorter/CircleHole" },
  { use = 302, on = "Back/Sorter/TriangleHole", say = 311 },
} }
