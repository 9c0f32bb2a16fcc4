// The tile rows and lines. The window's far end is placed by its ring position (6 in the rows, 7
// in the lines), so a row needs 7 tiles and a line 8; a tile shows through its first child; and a
// button that names no row leaves the slide manager driving nothing, or the last row chosen.
#include "puzzles/Stage_013/Puzzle_S13_Locker_Manager2.h"
#include "puzzles/Stage_013/Puzzle_S13_Locker_Puzzle2.h"
#include "puzzles/Stage_016/Puzzle_S16_Locker_Manager.h"
#include "puzzles/Stage_016/Puzzle_S16_Locker_Puzzle.h"
#include "scene/object.h"
#include "scene/transform.h"
#include "tools/check_mechanisms.h"

namespace {

void checkRow(CheckReport& report, const std::string& file, const hf::Component& manager,
              const char* field, const hf::Ref<hf::Transform>& holder, std::size_t least) {
  if (!holder) return;  // the templates check names a missing reference
  const hf::Object& row = holder->object();
  if (row.childCount() < least)
    report.fault(file, manager.object().path(), field,
                 "'" + row.path() + "' holds " + std::to_string(row.childCount()) +
                     " tiles; the window's far end is placed by ring position " +
                     std::to_string(least - 1) + ", so it needs " + std::to_string(least));
  for (auto& tile : row.children()) {
    if (tile->childCount() == 0)
      report.fault(file, tile->path(), "",
                   "a tile shows through its first child, and this one has none");
  }
}

template <class Button>
void checkButtons(CheckReport& report, const std::string& file, hf::Runtime& runtime,
                  bool (*drivesARow)(const Button&)) {
  for (Button* b : componentsOf<Button>(runtime)) {
    if (!drivesARow(*b))
      report.fault(file, b->object().path(), "",
                   "the button names no row, so it slides whatever row was chosen last");
  }
}

}  // namespace

void checkTileRows(CheckReport& report, const std::string& file, hf::Runtime& runtime) {
  for (auto* m : componentsOf<Puzzle_S13_Locker_Manager2>(runtime)) {
    report.count("tile rows");
    checkRow(report, file, *m, "f_Floorobj", m->f_Floorobj, 7);
    checkRow(report, file, *m, "s_Floorobj", m->s_Floorobj, 7);
    checkRow(report, file, *m, "t_Floorobj", m->t_Floorobj, 7);
  }
  for (auto* m : componentsOf<Puzzle_S16_Locker_Manager>(runtime)) {
    report.count("tile rows");
    checkRow(report, file, *m, "f_Lineobj", m->f_Lineobj, 8);
    checkRow(report, file, *m, "s_Lineobj", m->s_Lineobj, 8);
    checkRow(report, file, *m, "t_Lineobj", m->t_Lineobj, 8);
    checkRow(report, file, *m, "fs_Lineobj", m->fs_Lineobj, 8);
  }
  checkButtons<Puzzle_S13_Locker_Puzzle2>(
      report, file, runtime, [](const auto& b) { return b.f_floor || b.s_floor || b.t_floor; });
  checkButtons<Puzzle_S16_Locker_Puzzle>(report, file, runtime, [](const auto& b) {
    return b.f_line || b.s_line || b.t_line || b.fs_line;
  });
}
