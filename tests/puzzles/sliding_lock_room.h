#pragma once
// The sliding-key lock the tests play, as the text of its room: four columns by five rows on the
// left wall, the main key in column 2 leaving through the top in eight moves (MainKey up one;
// Key3 up one; Key5 left; Key2 down; Key6 right; Key7 down; Key4 right; MainKey up and out).
// `solved` is the Lua list its solve plays, `more` further objects of the back half.
#include <string>

inline std::string slidingLockRoom(const std::string& solved, const std::string& more = "") {
  return R"(
    local room = require "kit.room"
    local events = require "kit.events"
    local sliding = require "kit.puzzles_sliding"
    return room.room { stage = 9, back = { )" +
         more + R"(
      sliding.lock { wall = "left", along = 0, height = 8, cols = 4, rows = 5, exit = 2,
        keys = {
          { main = true, up = true, col = 2, row = 1, length = 2 },
          { up = true, col = 3, row = 2, length = 3 },
          { up = true, col = 1, row = 1, length = 2 },
          { col = 1, row = 4, length = 2 },
          { col = 3, row = 1, length = 2 },
          { col = 1, row = 5, length = 2 },
          { up = true, col = 4, row = 2, length = 3 },
        },
        solved = )" +
         solved + R"( },
    } }
  )";
}
