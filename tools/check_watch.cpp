// The watchers' limit: the portrait gallery's watcher looks at exactly four frames (fewer, and
// it never fires; more are never looked at).
#include "puzzles/Puzzle/Puzzle_S29_FrameLocker.h"
#include "scene/object.h"
#include "tools/check.h"
#include "tools/prefab_runtimes.h"

void checkWatchers(CheckReport& report) {
  forEachPrefab(report, [&](const std::string& file, hf::Runtime& runtime) {
    forEachObject(runtime, [&](hf::Object& o) {
      auto* watcher = o.getComponent<Puzzle_S29_FrameLocker>();
      if (!watcher) return;
      report.count("watchers");
      if (watcher->obj_frame.size() != Puzzle_S29_FrameLocker::kFrames)
        report.fault(file, o.path(), "obj_frame",
                     "it watches " + std::to_string(watcher->obj_frame.size()) + " frames, not " +
                         std::to_string(Puzzle_S29_FrameLocker::kFrames));
    });
  });
}
