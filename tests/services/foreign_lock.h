#pragma once
// Another program's connection holding a services file's write lock until it is destroyed.
#include <sqlite3.h>

#include <filesystem>

namespace hf::test {

struct ForeignLock {
  explicit ForeignLock(const std::filesystem::path& file) {
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
  }
  ~ForeignLock() { sqlite3_close(db); }
  ForeignLock(const ForeignLock&) = delete;
  ForeignLock& operator=(const ForeignLock&) = delete;
  sqlite3* db = nullptr;
};

}  // namespace hf::test
