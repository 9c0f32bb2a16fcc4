#pragma once
// One connection to the services' SQLite file. Every statement takes its values as bound
// parameters, never spliced into the text. A connection belongs to the thread that uses it (the
// store's worker), and every failing call throws DatabaseError with SQLite's own words.
//
// Opening never fails. A file that cannot be used is logged once (a warning: the game plays on) and
// replaced by a database in memory, so the services go on working for this run and keep nothing
// afterwards:
// - a damaged file is set aside as `<name>.damaged-<n>` and a fresh one is made in its place;
// - a file another program keeps locked, or one that cannot be written, is left untouched.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace hf::services {

// A column or parameter value: NULL, an integer, a real or text.
using Value = std::variant<std::monostate, std::int64_t, double, std::string>;
using Row = std::vector<Value>;

// Readers that accept what SQLite hands back for the column's declared type; NULL reads as 0 or "".
std::int64_t asInt(const Value& v);
std::string asText(const Value& v);

struct DatabaseError : std::runtime_error {
  DatabaseError(int code, const std::string& what) : std::runtime_error(what), code(code) {}
  int code;  // SQLite's primary result code
};

class Database {
 public:
  enum class Kind { file, memory };

  // Opens `file` (created when missing); see the header comment for what happens when it cannot.
  static std::unique_ptr<Database> open(const std::filesystem::path& file);
  // A database that lives in memory only.
  static std::unique_ptr<Database> openMemory();
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Runs one statement with its parameters bound in order (?1, ?2, ...).
  void exec(std::string_view sql, const std::vector<Value>& params = {});
  // Several statements without parameters, for schemas.
  void script(std::string_view sql);
  std::vector<Row> query(std::string_view sql, const std::vector<Value>& params = {});
  // The first row, if any.
  std::optional<Row> queryOne(std::string_view sql, const std::vector<Value>& params = {});
  std::int64_t lastInsertId() const;
  // Rows changed by the last INSERT, UPDATE or DELETE.
  int changes() const;

  // Runs fn inside one write transaction: all of it is stored, or (when fn or the commit throws)
  // none of it, and the error is thrown on.
  void transaction(const std::function<void()>& fn);

  Kind kind() const { return kind_; }
  const std::filesystem::path& file() const { return file_; }

  // How long a statement waits for another program's lock before it fails, in milliseconds.
  static constexpr int kBusyTimeoutMs = 200;

 private:
  Database(sqlite3* db, Kind kind, std::filesystem::path file);
  sqlite3* db_;
  Kind kind_;
  std::filesystem::path file_;
};

}  // namespace hf::services
