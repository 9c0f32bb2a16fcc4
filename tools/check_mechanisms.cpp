#include "tools/check_mechanisms.h"

#include "scene/object.h"
#include "tools/log_capture.h"

void checkMechanisms(CheckReport& report) {
  for (const std::string& file : filesWithExtension(report, ".lua")) {
    if (!file.starts_with("Prefabs/")) continue;
    LogCapture quiet;
    std::vector<hf::TemplateError> errors;
    hf::Json tree =
        hf::Templates::evaluate((report.root / file).string(), report.root.string(), errors);
    if (!errors.empty()) continue;
    hf::Runtime runtime;
    if (!hf::instantiate(runtime, tree, nullptr, file, &errors)) continue;
    checkTileRows(report, file, runtime);
    checkRotaryPieces(report, file, runtime);
    checkRoomProps(report, file, runtime);
  }
}
