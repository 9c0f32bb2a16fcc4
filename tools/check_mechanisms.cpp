/*
 * Runs three families of checks over the same throw-away runtime of each prefab, sharing one
 * report.
 */
#include "tools/check_mechanisms.h"

#include "tools/prefab_runtimes.h"

void checkMechanisms(CheckReport& report) {
  forEachPrefab(report, [&](const std::string& file, hf::Runtime& runtime) {
    checkTileRows(report, file, runtime);
    checkRotaryPieces(report, file, runtime);
    checkRoomProps(report, file, runtime);
  });
}
