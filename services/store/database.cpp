/*
 * Wraps an SQLite connection so that values go in and out as variants and failures come back as
 * exceptions. `Database::open` opens the file with openRaw, tries it with probe, and ends with
 * either a usable connection or the one in memory. After that, exec and query each build a
 * short-lived Statement, bind its values, step it until no row is left and pass the last code to
 * check. transaction brackets such calls between BEGIN and COMMIT.
 */
#include "store/database.h"

#include <sqlite3.h>

#include "core/log.h"
#include "device/files.h"

namespace hf::services {

namespace {

// SQLite's text describes the connection's latest call, so it must be taken before another call on
// `db` replaces it. Without a connection only the code's general wording is left.
std::string message(sqlite3* db, int code) {
  return db ? std::string(sqlite3_errmsg(db)) : std::string(sqlite3_errstr(code));
}

// SQLITE_ROW and SQLITE_DONE are normal answers of a step. The mask keeps the primary code in the
// low byte: 2067 (a broken UNIQUE constraint) would give 19 (SQLITE_CONSTRAINT).
void check(sqlite3* db, int code) {
  if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE)
    throw DatabaseError(code & 0xff, message(db, code));
}

// A prepared statement that finalises itself.
struct Statement {
  Statement(sqlite3* db, std::string_view sql) : db(db) {
    // Compiles only the first statement in `sql`. If this throws, the destructor does not run, but
    // a failed prepare leaves `stmt` null, so nothing leaks.
    check(db, sqlite3_prepare_v2(db, sql.data(), int(sql.size()), &stmt, nullptr));
  }
  ~Statement() { sqlite3_finalize(stmt); }
  void bind(const std::vector<Value>& params) {
    // SQLite numbers parameters from 1, hence i + 1. One value too many fails with SQLITE_RANGE; a
    // placeholder left without a value reads as NULL.
    for (int i = 0; i < int(params.size()); ++i) {
      const Value& v = params[i];
      int rc = SQLITE_OK;
      if (std::holds_alternative<std::monostate>(v)) {
        rc = sqlite3_bind_null(stmt, i + 1);
      } else if (auto* n = std::get_if<std::int64_t>(&v)) {
        rc = sqlite3_bind_int64(stmt, i + 1, *n);
      } else if (auto* d = std::get_if<double>(&v)) {
        rc = sqlite3_bind_double(stmt, i + 1, *d);
      } else {
        const auto& s = std::get<std::string>(v);
        // SQLITE_TRANSIENT makes SQLite copy the text at once, so the statement does not depend on
        // how long `params` lives.
        rc = sqlite3_bind_text(stmt, i + 1, s.data(), int(s.size()), SQLITE_TRANSIENT);
      }
      check(db, rc);
    }
  }
  Row row() const {
    Row r;
    int n = sqlite3_column_count(stmt);
    for (int i = 0; i < n; ++i) {
      switch (sqlite3_column_type(stmt, i)) {
        case SQLITE_INTEGER:
          r.emplace_back(std::int64_t(sqlite3_column_int64(stmt, i)));
          break;
        case SQLITE_FLOAT:
          r.emplace_back(sqlite3_column_double(stmt, i));
          break;
        case SQLITE_NULL:
          r.emplace_back(std::monostate{});
          break;
        default: {
          // Blobs land here too and are read as text. The length is asked for after the text,
          // because fetching the text may convert the value.
          auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
          r.emplace_back(std::string(text, std::size_t(sqlite3_column_bytes(stmt, i))));
        }
      }
    }
    return r;
  }
  sqlite3* db;
  sqlite3_stmt* stmt = nullptr;
};

sqlite3* openRaw(const std::filesystem::path& file, int& code) {
  sqlite3* db = nullptr;
  code = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (code != SQLITE_OK) {
    // A failed open usually still hands back a handle, which has to be closed as well.
    sqlite3_close(db);
    return nullptr;
  }
  sqlite3_busy_timeout(db, Database::kBusyTimeoutMs);
  sqlite3_extended_result_codes(db, 0);
  return db;
}

// Reads the file's structure and takes (and gives back) its write lock, so that a damaged,
// locked or read-only file shows itself now and not in the middle of a game. SQLITE_OK when
// the file is fit for use; otherwise `reason` says why, taken before the rollback clears it.
int probe(sqlite3* db, std::string& reason) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
      auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
      // A damaged file can still step successfully and describe its damage in the row, so any text
      // but "ok" is turned into SQLITE_CORRUPT.
      rc = text && std::string_view(text) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
    }
  }
  if (rc != SQLITE_OK) reason = rc == SQLITE_CORRUPT ? "its check failed" : sqlite3_errmsg(db);
  sqlite3_finalize(stmt);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_exec(db,
                    "BEGIN IMMEDIATE; CREATE TABLE IF NOT EXISTS store_probe(x);"
                    " DROP TABLE store_probe; COMMIT;",
                    nullptr, nullptr, nullptr);
  // The batch stops at its first failure, which can leave the transaction open and the write lock
  // held.
  if (rc != SQLITE_OK) {
    reason = sqlite3_errmsg(db);
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  return rc & 0xff;
}

}  // namespace

// A real is cut toward zero (2.9 gives 2); text is read up to its first non-digit ("12ab" gives
// 12, "ab" gives 0).
std::int64_t asInt(const Value& v) {
  if (auto* n = std::get_if<std::int64_t>(&v)) return *n;
  if (auto* d = std::get_if<double>(&v)) return std::int64_t(*d);
  if (auto* s = std::get_if<std::string>(&v)) return std::strtoll(s->c_str(), nullptr, 10);
  return 0;
}

std::string asText(const Value& v) {
  if (auto* s = std::get_if<std::string>(&v)) return *s;
  if (auto* n = std::get_if<std::int64_t>(&v)) return std::to_string(*n);
  if (auto* d = std::get_if<double>(&v)) return fmt::format("{}", *d);
  return {};
}

Database::Database(sqlite3* db, Kind kind, std::filesystem::path file)
    : db_(db), kind_(kind), file_(std::move(file)) {}

Database::~Database() {
  sqlite3_close(db_);
}

std::unique_ptr<Database> Database::openMemory() {
  sqlite3* db = nullptr;
  sqlite3_open(":memory:", &db);
  return std::unique_ptr<Database>(new Database(db, Kind::memory, {}));
}

std::unique_ptr<Database> Database::open(const std::filesystem::path& file) {
  int code = SQLITE_OK;
  std::string why;
  sqlite3* db = openRaw(file, code);
  if (db) code = probe(db, why);
  // Only damage moves the file away. The handle is closed first. If the file cannot be set aside,
  // `db` stays null and `code` still tells of the damage, which leads to the database in memory.
  if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) {
    sqlite3_close(db);
    db = nullptr;
    auto aside = setFileAside(file);
    if (!aside.empty()) {
      log::warn("services: {} was damaged; set aside as {} and started afresh", file.string(),
                aside.filename().string());
      // Drops the damaged file's reason, so that a failure of the fresh one is logged with its
      // own.
      why.clear();
      db = openRaw(file, code);
      if (db) code = probe(db, why);
    }
  }
  if (db && code == SQLITE_OK) return std::unique_ptr<Database>(new Database(db, Kind::file, file));
  // Must come before the close, since the message is read from the connection.
  if (why.empty()) why = message(db, code);
  sqlite3_close(db);
  const char* what = code == SQLITE_BUSY || code == SQLITE_LOCKED ? "is locked by another program"
                     : code == SQLITE_READONLY                    ? "cannot be written"
                                                                  : "cannot be used";
  log::warn("services: {} {} ({}); online data is kept in memory for this run", file.string(), what,
            why);
  return openMemory();
}

void Database::exec(std::string_view sql, const std::vector<Value>& params) {
  Statement s(db_, sql);
  s.bind(params);
  int rc;
  // Rows are stepped over and dropped, so a statement that returns some still runs to its end.
  while ((rc = sqlite3_step(s.stmt)) == SQLITE_ROW) {
  }
  check(db_, rc);
}

// Opens no transaction of its own: when a statement fails, those before it stay in effect unless
// the caller wrapped the script in transaction().
void Database::script(std::string_view sql) {
  char* error = nullptr;
  std::string text(sql);
  int rc = sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &error);
  if (rc != SQLITE_OK) {
    std::string why = error ? error : sqlite3_errstr(rc);
    sqlite3_free(error);
    throw DatabaseError(rc & 0xff, why);
  }
}

std::vector<Row> Database::query(std::string_view sql, const std::vector<Value>& params) {
  Statement s(db_, sql);
  s.bind(params);
  std::vector<Row> rows;
  int rc;
  while ((rc = sqlite3_step(s.stmt)) == SQLITE_ROW)
    rows.push_back(s.row());
  check(db_, rc);
  return rows;
}

std::optional<Row> Database::queryOne(std::string_view sql, const std::vector<Value>& params) {
  // Reads the whole result before taking its first row, so a query that can match many is cheaper
  // with LIMIT 1.
  auto rows = query(sql, params);
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

std::int64_t Database::lastInsertId() const {
  return sqlite3_last_insert_rowid(db_);
}
int Database::changes() const {
  return sqlite3_changes(db_);
}

void Database::transaction(const std::function<void()>& fn) {
  // Stands outside the try: a nested call fails here and leaves the rollback to the outer
  // transaction.
  exec("BEGIN IMMEDIATE");
  try {
    fn();
    exec("COMMIT");
  } catch (...) {
    // Called directly rather than through exec, so that a failing rollback cannot throw in place
    // of the first error.
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

}  // namespace hf::services
