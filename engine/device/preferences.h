#pragma once
// The preference store: keys with an integer, float or string value, kept in the data folder as
// one flat JSON object in preferences.json.
//
// Changes are held in memory and written together when the frame ends (flush), so values that
// belong together, such as an amount and its integrity record, reach the disk in the same write
// or not at all. Before each replace the file on disk is kept as preferences.json.bak. A file that
// cannot be read or is not a flat object of such values is set aside (never deleted), logged as
// an error, and the backup is used in its place, or else an empty store: a damaged file never
// stops the game from starting.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace hf {

class Preferences {
 public:
  using Value = std::variant<std::int32_t, float, std::string>;

  // A store in memory only until open() is called.
  Preferences() = default;
  ~Preferences();
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  // Reads the store from `folder`, which must exist; pending changes of an earlier folder are
  // written there first. Never fails (see above).
  void open(const std::filesystem::path& folder);
  // Writes what is pending and goes back to a store in memory only.
  void close();

  bool hasKey(std::string_view key) const;
  // The stored value, or `fallback` when the key is missing or holds another type.
  std::int32_t getInt(std::string_view key, std::int32_t fallback = 0) const;
  float getFloat(std::string_view key, float fallback = 0) const;
  std::string getString(std::string_view key, std::string_view fallback = {}) const;

  void setInt(std::string_view key, std::int32_t value);
  // A value that is not finite cannot be stored as JSON: it is refused with an error in the log.
  void setFloat(std::string_view key, float value);
  void setString(std::string_view key, std::string_view value);
  void deleteKey(std::string_view key);
  void deleteAll();

  // Writes the store if it changed since the last write. The frame loop calls it at the end of
  // every frame. Returns false when the write failed: the changes stay pending, and the write is
  // tried again after the next change. A store in memory only just forgets it was changed.
  bool flush();
  // Writes now, whether or not anything changed.
  bool save();
  bool dirty() const { return dirty_; }

  // The file of the store; empty while in memory only.
  const std::filesystem::path& file() const { return file_; }
  const std::map<std::string, Value, std::less<>>& values() const { return values_; }

  // The store's text as written to disk, and its reading: false (with the reason) when `text` is
  // not a flat object of integers, floats and strings.
  static std::string serialize(const std::map<std::string, Value, std::less<>>& values);
  static bool parse(std::string_view text, std::map<std::string, Value, std::less<>>& values,
                    std::string& error);

 private:
  void set(std::string_view key, Value value);
  bool load(const std::filesystem::path& file, std::string& text);
  bool write();

  std::map<std::string, Value, std::less<>> values_;
  std::filesystem::path file_;
  std::string onDisk_;  // the text the file holds now, or empty when there is no file
  bool dirty_ = false;
  bool failed_ = false;  // the last write failed and nothing changed since
};

// The game's store, opened by the application on its data folder and closed (written) when it
// ends. Used from the main thread only.
Preferences& preferences();

}  // namespace hf
