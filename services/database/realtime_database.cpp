/*
 * Keeps the whole JSON tree as text in a single table row. A write parses its value, then loads,
 * changes and stores the tree inside one transaction, so its cost grows with the whole tree and
 * not with the node. A read loads the tree the same way and copies out one subtree.
 */
#include "database/realtime_database.h"

#include <stdexcept>

namespace hf::services {

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS realtime_tree(id INTEGER PRIMARY KEY CHECK(id = 1), json TEXT)";

// A missing row, unreadable text or a root that is not an object all give an empty object; the
// parse is told not to throw.
nlohmann::json readTree(Database& db) {
  db.script(kSchema);
  auto row = db.queryOne("SELECT json FROM realtime_tree WHERE id = 1");
  if (!row) return nlohmann::json::object();
  auto tree = nlohmann::json::parse(asText(row->at(0)), nullptr, false);
  return tree.is_object() ? tree : nlohmann::json::object();
}

nlohmann::json::json_pointer pointer(const std::vector<std::string>& path) {
  nlohmann::json::json_pointer p;
  for (const auto& key : path) {
    if (!RealtimeDatabase::validKey(key)) throw std::invalid_argument("bad key \"" + key + "\"");
    p /= key;
  }
  return p;
}

}  // namespace

RealtimeDatabase::RealtimeDatabase(Store& store) : store_(store) {}

bool RealtimeDatabase::validKey(const std::string& key) {
  return !key.empty() && key.find_first_of("/.#$[]") == std::string::npos;
}

void RealtimeDatabase::setRawJson(const std::vector<std::string>& path, const std::string& json,
                                  std::function<void(bool)> done) {
  store_.run<bool>(
      "database write",
      [path, json](Database& db) {
        auto value = nlohmann::json::parse(json);  // throws on text that is not JSON
        // The text and the keys are checked before the transaction opens, so bad input leaves the
        // tree untouched.
        auto at = pointer(path);
        db.transaction([&] {
          auto tree = readTree(db);
          // An empty path addresses the root, which has to stay an object: writing 5 there empties
          // the tree.
          if (at.empty()) {
            tree = value.is_object() ? value : nlohmann::json::object();
          } else {
            tree[at] = value;
          }
          db.exec("INSERT INTO realtime_tree VALUES(1, ?1) ON CONFLICT(id) DO UPDATE SET json = ?1",
                  {tree.dump()});
        });
        return true;
      },
      [done = std::move(done)](Outcome<bool> r) {
        if (done) done(r.ok);
      });
}

void RealtimeDatabase::getValue(const std::vector<std::string>& path,
                                std::function<void(Outcome<nlohmann::json>)> done) {
  store_.run<nlohmann::json>(
      "database read",
      [path](Database& db) {
        auto tree = readTree(db);
        auto at = pointer(path);
        // Asking contains() first makes an absent node read as null.
        return tree.contains(at) ? tree[at] : nlohmann::json();
      },
      std::move(done));
}

}  // namespace hf::services
