// The text tables: four per language, each of a fixed shape, and every language with the same
// interface text keys as English.
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "device/files.h"
#include "foundation/JsonDataGame.h"
#include "tools/check.h"

namespace {

using Json = nlohmann::json;
using Lang = JsonDataGame::MyLang;

constexpr Lang kLanguages[] = {Lang::en, Lang::kr, Lang::jp, Lang::ru};

enum class Kind { text, integer, flag };
struct Member {
  const char* name;
  Kind kind;
};

// One table being checked: its file and where its faults go.
struct Table {
  CheckReport& report;
  std::string file;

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

// Returns the keys in table order.
std::vector<std::string> checkUiText(Table table) {
  std::vector<std::string> keys;
  auto j = read(table);
  if (!j || !expect(table, *j, true)) return keys;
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
    }
  }
  return keys;
}

void checkItems(Table table) {
  auto j = read(table);
  if (!j || !expect(table, *j, true)) return;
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
      table.fault(at(i), "id",
                  "item " + std::to_string(id) + " of stage " + std::to_string(stage) +
                      " is already " + at(it->second));
    }
  }
}

void checkDialogueEvents(Table table) {
  auto j = read(table);
  if (!j || !expect(table, *j, false)) return;
  for (auto& [key, lines] : j->items()) {
    if (!table.id(key)) continue;
    if (!lines.is_array()) {
      table.fault(key, "", "should be an array of lines");
      continue;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
      table.row(lines[i], key + at(i), {{"char_name", Kind::text}, {"text", Kind::text}});
    }
  }
}

void checkNarration(Table table) {
  auto j = read(table);
  if (!j || !expect(table, *j, false)) return;
  for (auto& [key, entry] : j->items()) {
    if (table.id(key)) table.row(entry, key, {{"text", Kind::text}});
  }
}

}  // namespace

void checkTextTables(CheckReport& report) {
  std::map<Lang, std::vector<std::string>> keys;
  for (Lang lang : kLanguages) {
    std::string folder = std::string("TextData/") + JsonDataGame::Code(lang) + "/";
    keys[lang] = checkUiText({report, folder + "ui_text.json"});
    checkItems({report, folder + "Item.json"});
    checkDialogueEvents({report, folder + "Dialogue_Event.json"});
    checkNarration({report, folder + "Dialogue_Normal.json"});
    report.count("languages of text tables");
  }
  // Every language has the interface texts that English has, and no others.
  const std::string reference = JsonDataGame::Code(Lang::en);
  if (keys[Lang::en].empty()) return;  // the English table's own faults say why
  const std::set<std::string> english(keys[Lang::en].begin(), keys[Lang::en].end());
  for (Lang lang : kLanguages) {
    if (lang == Lang::en) continue;
    std::string file = std::string("TextData/") + JsonDataGame::Code(lang) + "/ui_text.json";
    const std::set<std::string> own(keys[lang].begin(), keys[lang].end());
    for (const std::string& key : keys[Lang::en]) {
      if (!own.count(key)) report.fault(file, key, "", "missing, while " + reference + " has it");
    }
    for (const std::string& key : keys[lang]) {
      if (!english.count(key)) report.fault(file, key, "", "not in " + reference);
    }
  }
}
