// The hint videos: every room has one, made from its current template, kit and walkthrough. A
// resources folder without a HintVideo folder (a test's few rooms) ships none and is not held
// to it.
#include "tools/check.h"
#include "tools/hint_video.h"
#include "tools/solve.h"

void checkHintVideos(CheckReport& report) {
  if (!std::filesystem::is_directory(hint_video::folder(report.root))) return;
  std::filesystem::path manifest = hint_video::manifest(report.root);
  std::string file = manifest.lexically_relative(report.root).generic_string();
  for (const std::string& fault : hint_video::staleness(report.root, report.walkthroughs))
    report.fault(file, "", "", fault + " (remake it with halfturn-tool videos)");
  report.count("hint videos", int(everyStage(report.root, {}).size()));
}
