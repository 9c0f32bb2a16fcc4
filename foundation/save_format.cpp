/*
 * Converts the chapter and stage maps to JSON text and back, and builds the maps of a new game.
 * Both readers work alike: they parse the text into an object, check each member's name and value
 * while filling a local map, and replace the caller's map only at the end, so a refused text
 * leaves it as it was. Members are written in the order they are added, which is the map's
 * ascending number order.
 */
#include "foundation/save_format.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace save_format {
namespace {

using Json = nlohmann::ordered_json;

// Member names are decimal stage or chapter numbers.
bool parseKey(const std::string& key, int& out) {
  // Nine digits at most fit an int without overflow, since 999999999 is below 2147483647. Length
  // alone decides, so "0000000001" is refused too.
  if (key.empty() || key.size() > 9) return false;
  auto [p, ec] = std::from_chars(key.data(), key.data() + key.size(), out);
  // "12a" fails because not all of it is used, and "-5" because it is negative. "007" passes and
  // is read as 7.
  return ec == std::errc() && p == key.data() + key.size() && out >= 0;
}

bool parseObject(const std::string& text, Json& j, std::string& error) {
  // The false turns exceptions off: malformed text comes back as a discarded value, which is
  // tested next.
  j = Json::parse(text, nullptr, false);
  if (j.is_discarded()) {
    error = "not JSON";
    return false;
  }
  if (!j.is_object()) {
    error = "not a JSON object";
    return false;
  }
  return true;
}

}  // namespace

std::string writeChapters(const std::map<int, bool>& chapters) {
  Json j = Json::object();
  for (auto& [k, open] : chapters)
    j[std::to_string(k)] = open;
  return j.dump(2) + "\n";
}

std::string writeStages(const std::map<int, SaveData_Stage>& stages) {
  Json j = Json::object();
  for (auto& [k, s] : stages) {
    Json r = Json::object();
    r["stage"] = s.stage;
    r["isUnlock"] = s.isUnlock;
    r["isClear"] = s.isClear;
    r["isRecieveReward"] = s.isRecieveReward;
    r["isHidden"] = s.isHidden;
    r["isHint"] = s.isHint;
    j[std::to_string(k)] = std::move(r);
  }
  return j.dump(2) + "\n";
}

bool readChapters(const std::string& text, std::map<int, bool>& out, std::string& error) {
  Json j;
  if (!parseObject(text, j, error)) return false;
  std::map<int, bool> result;
  for (auto& [key, value] : j.items()) {
    int n = 0;
    // The comma expression first stores the reason in error and then returns false.
    if (!parseKey(key, n)) return error = "member '" + key + "' is not a chapter number", false;
    if (!value.is_boolean()) return error = "chapter " + key + " is not true or false", false;
    // Two names can give the same number, such as "7" and "07"; the one that stands later in the
    // text wins.
    result[n] = value.get<bool>();
  }
  out = std::move(result);
  return true;
}

bool readStages(const std::string& text, std::map<int, SaveData_Stage>& out, std::string& error) {
  Json j;
  if (!parseObject(text, j, error)) return false;
  std::map<int, SaveData_Stage> result;
  for (auto& [key, value] : j.items()) {
    int n = 0;
    if (!parseKey(key, n)) return error = "member '" + key + "' is not a stage number", false;
    // contains is asked before [], because [] on a JSON object that is not const adds a missing
    // member as null.
    if (!value.is_object() || !value.contains("stage") || !value["stage"].is_number_integer()) {
      return error = "stage " + key + " is not a stage record", false;
    }
    SaveData_Stage s;
    s.stage = value["stage"].get<int>();
    // Pairs a flag's name in the text with the field it fills, so that all the flags share one
    // check. Each of them has to be present as true or false; a missing one is not defaulted but
    // refuses the whole text.
    struct Flag {
      const char* name;
      bool* field;
    };
    for (Flag f : {Flag{"isUnlock", &s.isUnlock}, Flag{"isClear", &s.isClear},
                   Flag{"isRecieveReward", &s.isRecieveReward}, Flag{"isHidden", &s.isHidden},
                   Flag{"isHint", &s.isHint}}) {
      if (!value.contains(f.name) || !value[f.name].is_boolean()) {
        return error = "stage " + key + " has no flag " + f.name, false;
      }
      *f.field = value[f.name].get<bool>();
    }
    result[n] = s;
  }
  // From here on nothing can be refused, so the caller's map changes in one step.
  out = std::move(result);
  return true;
}

std::map<int, bool> defaultChapters() {
  std::map<int, bool> m;
  // Makes 21 entries, of which only 0 and 1 are open; chapters 2 to 20 start closed.
  for (int k = 0; k <= 20; ++k)
    m[k] = k < 2;
  return m;
}

std::map<int, SaveData_Stage> defaultStages() {
  std::map<int, SaveData_Stage> m;
  // The second value is true for every seventh stage: 0, 7, 14 and so on up to 98, which is 15 of
  // the 100.
  for (int k = 0; k <= 99; ++k)
    m[k] = SaveData_Stage{k, k % 7 == 0};
  return m;
}

}  // namespace save_format
