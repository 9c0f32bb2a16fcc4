// The ids that the game looks up in the text tables are in every language's tables: the
// dialogues, narration and items of the rooms' event steps, the interface text keys of the
// scenes' labels and those the code asks for by name. The templates are read as the game has
// them, instantiated, so ids made up by the kit's functions count as the room uses them.
#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "foundation/UIText_Local.h"
#include "foundation/URPSettingManager.h"
#include "foundation/ui_text_keys.h"
#include "room/MyEventCtrl.h"
#include "room/MyEvents/MyEvent_DialogueEvent.h"
#include "room/MyEvents/MyEvent_DialogueNormal.h"
#include "room/MyEvents/MyEvent_EndingText.h"
#include "room/MyEvents/MyEvent_GetItem.h"
#include "room/StageManager.h"
#include "tools/check_text.h"
#include "tools/prefab_runtimes.h"

namespace {

enum class TableOf { ui, item, dialogue, narration };

// An id looked up, and who looks it up ("Prefabs/rooms/STAGE_1.lua, Back/Oven/Step2").
struct TextUse {
  TableOf table;
  std::string id;
  std::int64_t stage = 0;  // items only
  std::string by;
};

// The stage a room template is of: its StageManager says, else its file name "STAGE_<n>".
std::optional<int> stageOf(const std::string& file, hf::Runtime& runtime) {
  for (StageManager* s : componentsOf<StageManager>(runtime))
    return s->myStage;
  std::string stem = std::filesystem::path(file).stem().string();
  if (!stem.starts_with("STAGE_")) return std::nullopt;
  try {
    return std::stoi(stem.substr(6));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

void collectUses(const std::string& file, hf::Runtime& runtime, std::vector<TextUse>& out) {
  auto by = [&](const hf::Component& c, const char* field) {
    return file + ", " + c.object().path() + " " + c.typeName() + "." + field;
  };
  for (auto* c : componentsOf<UIText_Local>(runtime)) {
    if (!c->myId.empty()) out.push_back({TableOf::ui, c->myId, 0, by(*c, "myId")});
  }
  for (auto* c : componentsOf<URPSettingManager>(runtime)) {
    for (const std::string& key : c->levelNameKeys)
      out.push_back({TableOf::ui, key, 0, by(*c, "levelNameKeys")});
  }
  for (auto* c : componentsOf<MyEvent_DialogueEvent>(runtime))
    out.push_back({TableOf::dialogue, std::to_string(c->id), 0, by(*c, "id")});
  for (auto* c : componentsOf<MyEvent_DialogueNormal>(runtime))
    out.push_back({TableOf::narration, std::to_string(c->myTextId), 0, by(*c, "myTextId")});
  for (auto* c : componentsOf<MyEvent_EndingText>(runtime))
    out.push_back({TableOf::narration, std::to_string(c->textId), 0, by(*c, "textId")});
  std::optional<int> stage = stageOf(file, runtime);
  if (!stage) return;  // items belong to a stage: only rooms use them
  for (auto* c : componentsOf<MyEvent_GetItem>(runtime))
    out.push_back({TableOf::item, std::to_string(c->id), *stage, by(*c, "id")});
  for (auto* c : componentsOf<MyEventCtrl>(runtime)) {
    if (!c->useItem) continue;
    for (int id : c->useItemIds)
      out.push_back({TableOf::item, std::to_string(id), *stage, by(*c, "useItemIds")});
  }
}

// Whether the language's table holds the id; true when the table could not be read (its own
// faults say why).
bool holds(const LanguageTexts& l, const TextUse& use) {
  switch (use.table) {
    case TableOf::ui:
      return !l.uiKeys || std::find(l.uiKeys->begin(), l.uiKeys->end(), use.id) != l.uiKeys->end();
    case TableOf::item:
      return !l.items || l.items->count({use.stage, std::stoll(use.id)});
    case TableOf::dialogue:
      return !l.dialogues || l.dialogues->count(use.id);
    case TableOf::narration:
      return !l.narration || l.narration->count(use.id);
  }
  return true;
}

std::string fileOf(const LanguageTexts& l, TableOf table) {
  switch (table) {
    case TableOf::ui:
      return l.folder + "ui_text.json";
    case TableOf::item:
      return l.folder + "Item.json";
    case TableOf::dialogue:
      return l.folder + "Dialogue_Event.json";
    case TableOf::narration:
      return l.folder + "Dialogue_Normal.json";
  }
  return "";
}

}  // namespace

void checkTextUses(CheckReport& report, const std::vector<LanguageTexts>& languages) {
  std::vector<TextUse> uses;
  for (const char* key : ui_key::all)
    uses.push_back({TableOf::ui, key, 0, "the game's code"});
  forEachTemplateIn(
      report, {"Prefabs/", "scenes/"},
      [&](const std::string& file, hf::Runtime& runtime) { collectUses(file, runtime, uses); });
  report.count("text ids used", static_cast<int>(uses.size()));
  for (const LanguageTexts& l : languages) {
    std::set<std::pair<std::string, std::string>> told;  // (file, object): one fault each
    for (const TextUse& use : uses) {
      if (holds(l, use)) continue;
      std::string file = fileOf(l, use.table);
      std::string object =
          use.table == TableOf::item ? itemName(use.stage, std::stoll(use.id)) : use.id;
      if (told.emplace(file, object).second)
        report.fault(file, object, "", "missing, while " + use.by + " uses it");
    }
  }
}
