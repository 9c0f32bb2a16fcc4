// Runs the turning puzzles' checks over every object template under Prefabs/ (their other faults
// are the templates check's).
#include "tools/check_turning.h"

#include "tools/prefab_runtimes.h"

void checkTurningPuzzles(CheckReport& report) {
  forEachPrefab(report, [&](const std::string& file, hf::Runtime& runtime) {
    checkDials(report, file, runtime);
    checkCarrier(report, file, runtime);
    checkMaze(report, file, runtime);
  });
}
