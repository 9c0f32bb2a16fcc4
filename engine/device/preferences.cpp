/*
 * Keeps a typed key-value map in memory and mirrors it to a JSON file. Opening loads the main file
 * or else its backup, the setters only change the map and mark it dirty, and flush passes a dirty
 * map through save to write. The text last read from or written to the main file stays in memory,
 * since the next write turns it into the backup. Two flags steer the writing: one says that the
 * map differs from the file, the other holds back retries after a failure until something changes.
 */
#include "device/preferences.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/log.h"
#include "device/files.h"

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace hf {
namespace {

// 8 shifted left by 20 bits is 8,388,608 bytes (8 MiB), the limit handed to readFile.
constexpr std::size_t kMaxFileBytes = 8u << 20;

// Appends to the whole name, so preferences.json gives preferences.json.bak; the / operator would
// name a file inside a folder instead.
fs::path backupOf(const fs::path& file) {
  fs::path b = file;
  b += ".bak";
  return b;
}

// The float's shortest decimal form, read back as a double, prints short in the file and reads
// back as the same float.
double shortestDouble(float value) {
  // For 0.1f this gives the double 0.1, where a plain widening would print as 0.10000000149011612.
  return std::stod(fmt::format("{}", value));
}

// The JSON number's own form picks the type: 3 becomes an integer and 3.0 a float. Booleans, null,
// arrays and objects are refused, and out is left alone on every refusal.
bool readValue(const std::string& key, const Json& json, Preferences::Value& out,
               std::string& error) {
  if (json.is_number_integer()) {
    // The parser keeps non-negative integers as unsigned, so each signedness is compared in its
    // own 64-bit type before narrowing. 3000000000 is refused here instead of wrapping to a
    // negative number.
    bool fits = json.is_number_unsigned()
                    ? json.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max()
                    : json.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                          json.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
    if (!fits) {
      error = fmt::format("the integer of \"{}\" is out of range", key);
      return false;
    }
    out = static_cast<std::int32_t>(json.get<std::int64_t>());
    return true;
  }
  if (json.is_number_float()) {
    double d = json.get<double>();
    // The largest float's shortest form reads back a little above it, and still means it.
    constexpr double kMax = std::numeric_limits<float>::max();
    // Slightly above the largest float, about 3.40282367e38. The text 3.4028235e38 lies between
    // the two and is accepted, while 3.41e38 is refused.
    constexpr double kRoundsToMax = kMax * (1 + 0x1p-24);
    if (!std::isfinite(d) || std::fabs(d) >= kRoundsToMax) {
      error = fmt::format("the number of \"{}\" is out of range", key);
      return false;
    }
    // Values just over the limit are pinned to the largest float with their sign kept, so the cast
    // never sees a double beyond the float range.
    out = std::fabs(d) > kMax ? static_cast<float>(std::copysign(kMax, d)) : static_cast<float>(d);
    return true;
  }
  if (json.is_string()) {
    out = json.get<std::string>();
    return true;
  }
  error = fmt::format("\"{}\" holds {}, not an integer, float or string", key, json.type_name());
  return false;
}

}  // namespace

Preferences::~Preferences() {
  close();
}

std::string Preferences::serialize(const std::map<std::string, Value, std::less<>>& values) {
  Json json = Json::object();
  for (const auto& [key, value] : values) {
    if (auto* i = std::get_if<std::int32_t>(&value)) json[key] = *i;
    if (auto* f = std::get_if<float>(&value)) json[key] = shortestDouble(*f);
    if (auto* s = std::get_if<std::string>(&value)) json[key] = *s;
  }
  // The replace handler swaps invalid UTF-8 in a string for the replacement character; the default
  // handler would throw and the save would be lost.
  return json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

bool Preferences::parse(std::string_view text, std::map<std::string, Value, std::less<>>& values,
                        std::string& error) {
  Json json;
  try {
    json = Json::parse(text);
  } catch (const Json::exception& e) {
    error = e.what();
    return false;
  }
  if (!json.is_object()) {
    error = fmt::format("it holds {}, not an object", json.type_name());
    return false;
  }
  // Entries gather in a local map, so one bad value in the middle leaves the caller's map exactly
  // as it was.
  std::map<std::string, Value, std::less<>> read;
  for (const auto& [key, item] : json.items()) {
    Value value;
    if (!readValue(key, item, value, error)) return false;
    read.emplace(key, std::move(value));
  }
  values = std::move(read);
  return true;
}

// Fills values_ and text only on success. A missing file is a quiet false, whereas an unreadable
// or malformed one is moved away and logged first.
bool Preferences::load(const fs::path& file, std::string& text) {
  FileRead read = readFile(file, kMaxFileBytes);
  if (read.status == FileRead::Status::missing) return false;
  // Starts with the read error; parse replaces it when the bytes arrived but their content is
  // wrong.
  std::string why = read.error;
  if (read.ok() && parse(read.bytes, values_, why)) {
    text = std::move(read.bytes);
    return true;
  }
  fs::path aside = setFileAside(file);
  log::error("the preferences file {} cannot be read ({}); it was set aside as {}", file.string(),
             why, aside.empty() ? std::string("nothing") : aside.string());
  return false;
}

void Preferences::open(const fs::path& folder) {
  // Must come before file_ changes, because pending values belong to the old folder. It also
  // empties onDisk_, which the backup step in write relies on.
  close();
  file_ = folder / "preferences.json";
  values_.clear();
  if (load(file_, onDisk_)) return;
  std::string backupText;
  // Reached both when the main file is missing and when it was just set aside. The text goes to a
  // local and onDisk_ stays empty, so the save below does not rewrite the backup it came from.
  if (load(backupOf(file_), backupText)) {
    log::warn("the preferences were restored from their backup");
    // Put the backup back in place now, so the main file is good again before anything changes.
    save();
  }
}

void Preferences::close() {
  // Runs while file_ and values_ are still filled; clearing them first would leave nothing to
  // write.
  flush();
  file_.clear();
  onDisk_.clear();
  values_.clear();
  dirty_ = failed_ = false;
}

bool Preferences::hasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

std::int32_t Preferences::getInt(std::string_view key, std::int32_t fallback) const {
  auto it = values_.find(key);
  auto* v = it == values_.end() ? nullptr : std::get_if<std::int32_t>(&it->second);
  return v ? *v : fallback;
}

float Preferences::getFloat(std::string_view key, float fallback) const {
  auto it = values_.find(key);
  auto* v = it == values_.end() ? nullptr : std::get_if<float>(&it->second);
  return v ? *v : fallback;
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(key);
  auto* v = it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
  return v ? *v : std::string(fallback);
}

void Preferences::set(std::string_view key, Value value) {
  auto it = values_.find(key);
  // The comparison covers type and value: storing the same integer again causes no write, but
  // integer 1 over float 1.0 does.
  if (it != values_.end() && it->second == value) return;
  if (it == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
  } else {
    it->second = std::move(value);
  }
  dirty_ = true;
  // A new change earns a new attempt, even if the previous write failed.
  failed_ = false;
}

void Preferences::setInt(std::string_view key, std::int32_t value) {
  set(key, value);
}

void Preferences::setFloat(std::string_view key, float value) {
  if (!std::isfinite(value)) {
    log::error("preference \"{}\" cannot hold {}", key, value);
    return;
  }
  set(key, value);
}

void Preferences::setString(std::string_view key, std::string_view value) {
  set(key, std::string(value));
}

void Preferences::deleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  dirty_ = true;
  failed_ = false;
}

void Preferences::deleteAll() {
  if (values_.empty()) return;
  values_.clear();
  dirty_ = true;
  failed_ = false;
}

bool Preferences::flush() {
  if (!dirty_) return true;
  // Without this stop, a full disk would mean another failing write at every flush.
  if (failed_) return false;
  return save();
}

bool Preferences::save() {
  if (file_.empty()) {
    dirty_ = false;
    return true;
  }
  return write();
}

bool Preferences::write() {
  std::string text = serialize(values_);
  std::string error;
  // The backup comes from the remembered text, not from the new values, so it stays one version
  // behind. If it fails, the main file is still written.
  if (!onDisk_.empty() && !writeFileAtomic(backupOf(file_), onDisk_, &error)) {
    log::warn("the preferences backup was not written: {}", error);
  }
  if (!writeFileAtomic(file_, text, &error)) {
    if (!failed_) log::error("the preferences were not saved: {}", error);
    failed_ = true;
    return false;
  }
  // Updated only after the replace succeeded; after a failure it still describes the file that was
  // there before.
  onDisk_ = std::move(text);
  dirty_ = failed_ = false;
  return true;
}

Preferences& preferences() {
  // Never destroyed: the log may already be gone at exit. The application closes it instead.
  static Preferences* store = new Preferences;
  return *store;
}

}  // namespace hf
