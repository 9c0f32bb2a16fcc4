// The text tables: four per language, each of a fixed shape and with no empty text. What they
// hold is then held to English, to what the rooms and the code use, and to the fonts.
#include "tools/check_text.h"

#include <nlohmann/json.hpp>

#include "device/files.h"

namespace {

using Json = nlohmann::json;
using Lang = JsonDataGame::MyLang;

constexpr Lang kLanguages[] = {Lang::en, Lang::kr, Lang::jp, Lang::ru};

enum class Kind { text, integer, flag };
struct Member {
  const char* name;
  Kind kind;
};

// One table being checked: its file, where its faults go and where its texts are gathered.
struct Table {
  CheckReport& report;
  std::string file;
  std::vector<TextPlace>& texts;

  void text(const std::string& object, const std::string& field, const std::string& value) {
    texts.push_back({file, object, field, value});
  }

  void fault(const std::string& object, const std::string& field, const std::string& message) {
    report.fault(file, object, field, message);
  }

  // A row must be an object holding exactly these members, each of its kind.
  bool row(const Json& value, const std::string& object, std::initializer_list<Member> members) {
    if (!value.is_object()) {
      fault(object, "", "should be an object");
      return false;
    }
    bool ok = true;
    std::set<std::string> known;
    for (const Member& m : members) {
      known.insert(m.name);
      auto it = value.find(m.name);
      if (it == value.end()) {
        fault(object, m.name, "required but missing");
        ok = false;
      } else if (!fits(*it, m.kind)) {
        fault(object, m.name, wanted(m.kind));
        ok = false;
      }
    }
    for (auto& [key, v] : value.items()) {
      if (!known.count(key)) fault(object, key, "no such field");
    }
    return ok;
  }

  // A member name that must be a decimal id.
  bool id(const std::string& key) {
    std::size_t start = !key.empty() && key[0] == '-' ? 1 : 0;
    bool digits = key.size() > start && key.size() - start <= 9 &&
                  key.find_first_not_of("0123456789", start) == std::string::npos;
    if (!digits) fault(key, "", "should be named by a decimal id");
    return digits;
  }

  static bool fits(const Json& v, Kind kind) {
    switch (kind) {
      case Kind::text:
        return v.is_string();
      case Kind::integer:
        return v.is_number_integer();
      case Kind::flag:
        return v.is_boolean();
    }
    return false;
  }
  static std::string wanted(Kind kind) {
    switch (kind) {
      case Kind::text:
        return "should be a text";
      case Kind::integer:
        return "should be a whole number";
      case Kind::flag:
        return "should be true or false";
    }
    return "";
  }
};

// The table's JSON, or nothing when it is missing (a fault) or does not parse (the JSON check
// reports that).
std::optional<Json> read(Table& table) {
  hf::FileRead r = hf::readFile(table.report.root / table.file);
  if (r.status == hf::FileRead::Status::missing) {
    table.fault("", "", "is missing: every language needs this table");
    return std::nullopt;
  }
  if (!r.ok()) return std::nullopt;
  Json j = Json::parse(r.bytes, nullptr, false);
  if (j.is_discarded()) return std::nullopt;
  return j;
}

bool expect(Table& table, const Json& j, bool array) {
  if (array ? j.is_array() : j.is_object()) return true;
  table.fault("", "", array ? "should be an array of rows" : "should be an object of ids");
  return false;
}

std::string at(std::size_t i) {
  return "[" + std::to_string(i) + "]";
}

// The interface texts by key, in table order.
std::optional<std::vector<std::string>> readUiText(Table table) {
  auto j = read(table);
  if (!j || !expect(table, *j, true)) return std::nullopt;
  std::vector<std::string> keys;
  std::map<std::string, std::size_t> first;
  for (std::size_t i = 0; i < j->size(); ++i) {
    const Json& row = (*j)[i];
    if (!table.row(row, at(i), {{"id", Kind::text}, {"text", Kind::text}})) continue;
    std::string key = row["id"];
    auto [it, fresh] = first.emplace(key, i);
    if (!fresh) {
      table.fault(at(i), "id", "'" + key + "' is already the id of " + at(it->second));
    } else {
      keys.push_back(key);
      table.text(key, "text", row["text"]);
    }
  }
  return keys;
}

// The items by stage and id, with the model each names.
auto readItems(Table table) -> decltype(LanguageTexts::items) {
  auto j = read(table);
  if (!j || !expect(table, *j, true)) return std::nullopt;
  std::map<std::pair<std::int64_t, std::int64_t>, std::string> items;
  std::map<std::pair<std::int64_t, std::int64_t>, std::size_t> first;  // (stage, id) -> row
  for (std::size_t i = 0; i < j->size(); ++i) {
    const Json& row = (*j)[i];
    if (!table.row(row, at(i),
                   {{"stage", Kind::integer},
                    {"id", Kind::integer},
                    {"text_name", Kind::text},
                    {"isHint", Kind::flag},
                    {"resource_name", Kind::text}})) {
      continue;
    }
    std::int64_t stage = row["stage"], id = row["id"];
    auto [it, fresh] = first.emplace(std::pair(stage, id), i);
    if (!fresh) {
      table.fault(at(i), "id", itemName(stage, id) + " is already " + at(it->second));
      continue;
    }
    items[{stage, id}] = row["resource_name"];
    table.text(itemName(stage, id), "text_name", row["text_name"]);
  }
  return items;
}

// The dialogues by id, with their number of lines.
auto readDialogueEvents(Table table) -> decltype(LanguageTexts::dialogues) {
  auto j = read(table);
  if (!j || !expect(table, *j, false)) return std::nullopt;
  std::map<std::string, std::size_t> dialogues;
  for (auto& [key, lines] : j->items()) {
    if (!table.id(key)) continue;
    if (!lines.is_array()) {
      table.fault(key, "", "should be an array of lines");
      continue;
    }
    dialogues[key] = lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (!table.row(lines[i], key + at(i), {{"char_name", Kind::text}, {"text", Kind::text}}))
        continue;
      table.text(key + at(i), "char_name", lines[i]["char_name"]);
      table.text(key + at(i), "text", lines[i]["text"]);
    }
  }
  return dialogues;
}

// The narration ids.
auto readNarration(Table table) -> decltype(LanguageTexts::narration) {
  auto j = read(table);
  if (!j || !expect(table, *j, false)) return std::nullopt;
  std::set<std::string> ids;
  for (auto& [key, entry] : j->items()) {
    if (!table.id(key)) continue;
    ids.insert(key);
    if (table.row(entry, key, {{"text", Kind::text}})) table.text(key, "text", entry["text"]);
  }
  return ids;
}

LanguageTexts readLanguage(CheckReport& report, Lang lang) {
  LanguageTexts l{lang, std::string("TextData/") + JsonDataGame::Code(lang) + "/"};
  l.uiKeys = readUiText({report, l.folder + "ui_text.json", l.texts});
  l.items = readItems({report, l.folder + "Item.json", l.texts});
  l.dialogues = readDialogueEvents({report, l.folder + "Dialogue_Event.json", l.texts});
  l.narration = readNarration({report, l.folder + "Dialogue_Normal.json", l.texts});
  return l;
}

// A text of nothing but spaces shows the player nothing: an empty bubble, a blank button.
void checkNoneEmpty(CheckReport& report, const LanguageTexts& language) {
  for (const TextPlace& t : language.texts) {
    if (t.text.find_first_not_of(" \t\r\n") == std::string::npos)
      report.fault(t.file, t.object, t.field, "is empty");
  }
}

}  // namespace

std::string itemName(std::int64_t stage, std::int64_t id) {
  return "item " + std::to_string(id) + " of stage " + std::to_string(stage);
}

void checkTextTables(CheckReport& report) {
  std::vector<LanguageTexts> languages;
  for (Lang lang : kLanguages) {
    languages.push_back(readLanguage(report, lang));
    checkNoneEmpty(report, languages.back());
    report.count("languages of text tables");
  }
  checkTextsMatchEnglish(report, languages);
  checkTextUses(report, languages);
  checkTextGlyphs(report, languages);
}
