// Every language's tables hold what English's hold, row for row: the same interface text keys,
// items (naming the same models), dialogues of as many lines, and narration ids. A row that only
// English has would leave a hole on screen; one that only another language has is a typo'd id.
#include <set>

#include "tools/check_text.h"

namespace {

// A table of one language beside English's; faults go to the other language's file.
struct Pair {
  CheckReport& report;
  std::string file;
  std::string english = JsonDataGame::Code(JsonDataGame::MyLang::en);

  void missing(const std::string& object) {
    report.fault(file, object, "", "missing, while " + english + " has it");
  }
  void extra(const std::string& object) { report.fault(file, object, "", "not in " + english); }

  // Keys of two sets, by the name a fault gives each.
  template <class Keys, class Name>
  void compare(const Keys& own, const Keys& reference, Name name) {
    for (const auto& k : reference) {
      if (!own.count(k)) missing(name(k));
    }
    for (const auto& k : own) {
      if (!reference.count(k)) extra(name(k));
    }
  }
};

std::string same(const std::string& key) {
  return key;
}

void matchUiText(Pair p, const std::vector<std::string>& own, const std::vector<std::string>& en) {
  p.compare(std::set<std::string>(own.begin(), own.end()),
            std::set<std::string>(en.begin(), en.end()), same);
}

void matchItems(Pair p, const std::map<std::pair<std::int64_t, std::int64_t>, std::string>& own,
                const std::map<std::pair<std::int64_t, std::int64_t>, std::string>& en) {
  std::set<std::pair<std::int64_t, std::int64_t>> ownIds, enIds;
  for (auto& [k, resource] : own)
    ownIds.insert(k);
  for (auto& [k, resource] : en)
    enIds.insert(k);
  p.compare(ownIds, enIds, [](auto& k) { return itemName(k.first, k.second); });
  for (auto& [k, resource] : own) {
    auto it = en.find(k);
    if (it != en.end() && it->second != resource)
      p.report.fault(p.file, itemName(k.first, k.second), "resource_name",
                     "is '" + resource + "', while " + p.english + " has '" + it->second + "'");
  }
}

void matchDialogues(Pair p, const std::map<std::string, std::size_t>& own,
                    const std::map<std::string, std::size_t>& en) {
  std::set<std::string> ownIds, enIds;
  for (auto& [id, n] : own)
    ownIds.insert(id);
  for (auto& [id, n] : en)
    enIds.insert(id);
  p.compare(ownIds, enIds, same);
  for (auto& [id, n] : own) {
    auto it = en.find(id);
    if (it != en.end() && it->second != n)
      p.report.fault(p.file, id, "",
                     "has " + std::to_string(n) + " lines, while " + p.english + " has " +
                         std::to_string(it->second));
  }
}

}  // namespace

void checkTextsMatchEnglish(CheckReport& report, const std::vector<LanguageTexts>& languages) {
  const LanguageTexts& en = languages.front();  // the English table's own faults say what is off
  for (const LanguageTexts& l : languages) {
    if (&l == &en) continue;
    if (l.uiKeys && en.uiKeys && !en.uiKeys->empty())
      matchUiText({report, l.folder + "ui_text.json"}, *l.uiKeys, *en.uiKeys);
    if (l.items && en.items) matchItems({report, l.folder + "Item.json"}, *l.items, *en.items);
    if (l.dialogues && en.dialogues)
      matchDialogues({report, l.folder + "Dialogue_Event.json"}, *l.dialogues, *en.dialogues);
    if (l.narration && en.narration)
      Pair{report, l.folder + "Dialogue_Normal.json"}.compare(*l.narration, *en.narration, same);
  }
}
