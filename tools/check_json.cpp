// Every JSON file under the resources must parse.
#include <nlohmann/json.hpp>

#include "device/files.h"
#include "tools/check.h"

void checkJsonFiles(CheckReport& report) {
  for (const std::string& file : filesWithExtension(report, ".json")) {
    report.count("JSON files");
    hf::FileRead read = hf::readFile(report.root / file);
    if (!read.ok()) {
      report.fault(file, "", "", "cannot be read: " + read.error);
      continue;
    }
    // Parsing is done only for the exception it throws on bad text, and the value is dropped. An
    // empty file throws too. Catching inside the loop lets the remaining files be checked.
    try {
      (void)nlohmann::json::parse(read.bytes);
    } catch (const nlohmann::json::exception& e) {
      report.fault(file, "", "", std::string("is not JSON: ") + e.what());
    }
  }
}
