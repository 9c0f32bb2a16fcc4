// The pictures the game finds by a path it puts together, which the templates' asset fields do
// not name: each item's inventory picture, from the stage and the item's resource name, for every
// stage that has a room; and each stage button's three looks, from its `mat` and the look.
#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "UI/UI_Menu_StageItem.h"
#include "room/RoomCtrl.h"
#include "scene/template.h"
#include "tools/check.h"
#include "tools/prefab_runtimes.h"

namespace {

constexpr const char* kItems = "TextData/en/Item.json";  // every language names the same pictures

bool pictureExists(const std::string& path) {
  return !hf::resourceFile(path, ".png").empty() || !hf::resourceFile(path, ".svg").empty();
}

void checkItemPictures(CheckReport& report) {
  std::ifstream in(report.root / kItems);
  nlohmann::json rows = nlohmann::json::parse(in, nullptr, false);
  if (!rows.is_array()) return;  // the text tables' check names the fault
  for (const auto& row : rows) {
    if (!row.is_object() || !row.value("stage", nlohmann::json()).is_number_integer() ||
        !row.value("resource_name", nlohmann::json()).is_string()) {
      continue;
    }
    int stage = row["stage"];
    if (!RoomCtrl::RoomExists(stage)) continue;  // a room still to come keeps its drawings
    std::string name = row["resource_name"];
    std::string path = fmt::format("Image/Items/{}/{}", stage, name);
    report.count("item pictures");
    if (!pictureExists(path)) {
      report.fault(kItems, fmt::format("item {} of stage {}", row.value("id", 0), stage),
                   "resource_name",
                   fmt::format("the room exists but its item has no picture {} (.png or .svg); "
                               "halfturn-tool bake {} makes it from the item's model",
                               path, stage));
    }
  }
}

void checkStageButtons(CheckReport& report) {
  forEachTemplateIn(report, {"scenes/"}, [&](const std::string& file, hf::Runtime& runtime) {
    for (UI_Menu_StageItem* button : componentsOf<UI_Menu_StageItem>(runtime)) {
      for (const char* look : {"_normal", "_lock", "_clear"}) {
        report.count("stage button pictures");
        if (pictureExists(button->mat + look)) continue;
        report.fault(file, button->object().path(), "mat",
                     fmt::format("no picture {}{} (.png or .svg) for stage {}'s button",
                                 button->mat, look, button->myStage));
      }
    }
  });
}

}  // namespace

void checkPictures(CheckReport& report) {
  checkItemPictures(report);
  checkStageButtons(report);
}
