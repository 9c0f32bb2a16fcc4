-- The locksmith's, played from entry to the clear. The room starts on its back half.
local lock = "Back/SlidingLock/"
local function slide(key, cell) return { slide = lock .. "Keys/" .. key, to = lock .. cell } end

return { stage = 9, steps = {
  { look = "Back/ExitDoor", note = "the way out: barred, chained and locked" },
  { tap = "Back/ExitDoor", say = 901 },
  { look = "Back/Crest", note = "a lion holding a key, both halves gone" },
  { tap = "Back/CrestLion", say = 902 },
  { tap = "Back/TicketTap", say = 921 },
  { tap = "Back/Magnet" },
  { tap = "Back/Gold" },
  { turn = "front" },
  { tap = "Front/Tock", talk = 901 },
  { tap = "Front/Grate", say = 903 },
  { use = 903, on = "Front/Grate", say = 904 },
  { tap = "Front/KeyHalf" },
  { tap = "Front/ViceHandle", say = 905 },
  { tap = "Front/Lion" },
  { turn = "back" },
  { use = 901, on = "Back/CrestLion" },
  { use = 902, on = "Back/CrestKey", say = 907 },
  { zoom = "Back/SlidingLock" },
  slide("Key4", "Cells/C4_4"), slide("Key5", "Cells/C4_6"), slide("Key2", "Cells/C2_6"),
  slide("Key6", "Cells/C1_1"), slide("Key3", "Cells/C1_3"), slide("MainKey", "Cells/C3_5"),
  slide("Key3", "Cells/C4_3"), slide("Key2", "Cells/C2_3"), slide("Key7", "Cells/C1_3"),
  slide("Key5", "Cells/C1_6"),
  { slide = lock .. "Keys/MainKey", to = lock .. "Exit", say = 911 },
} }
