/*
 * Writes events to a store table as rows of date, name and JSON text, and trims the table with
 * each insert. Names are checked and parameters turned into text before the work is handed to the
 * store, so the work holds its own copies. Writing and reading both create the table first, so
 * either may come first.
 */
#include "analytics/analytics.h"

#include <nlohmann/json.hpp>

#include "core/log.h"
#include "game_service/game_service.h"

namespace hf::services {

namespace {
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS analytics_events(
  id INTEGER PRIMARY KEY AUTOINCREMENT, date TEXT NOT NULL, name TEXT NOT NULL,
  parameters TEXT NOT NULL);
)";
}  // namespace

Analytics::Analytics(Store& store, int maxEvents) : store_(store), maxEvents_(maxEvents) {}

bool Analytics::validName(const std::string& name) {
  if (name.empty() || name.size() > 100) return false;
  // Without the cast, bytes of 0x80 and up could be negative where char is signed and be refused
  // as control characters; UTF-8 names must pass.
  for (char c : name)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
  return true;
}

void Analytics::logEvent(const std::string& name, const std::vector<EventParameter>& parameters) {
  nlohmann::json params = nlohmann::json::object();
  bool valid = validName(name);
  for (const auto& p : parameters) {
    valid = valid && validName(p.name);
    // A parameter name given twice keeps its last value.
    std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
  }
  if (!valid) {
    log::warn("analytics: the event \"{}\" has a name the log does not take; dropped", name);
    return;
  }
  store_.run("analytics event", [name, text = params.dump(), max = maxEvents_](Database& db) {
    db.script(kSchema);
    db.transaction([&] {
      db.exec("INSERT INTO analytics_events(date, name, parameters) VALUES(?1, ?2, ?3)",
              {utcNowText(), name, text});
      // Ids only grow, so this keeps the newest: with a maximum of 5000, inserting id 5001 deletes
      // id 1.
      db.exec("DELETE FROM analytics_events WHERE id <= ?1",
              {db.lastInsertId() - std::int64_t(max)});
    });
  });
}

void Analytics::recent(int count, std::function<void(Outcome<std::vector<LoggedEvent>>)> done) {
  store_.run<std::vector<LoggedEvent>>(
      "analytics read",
      [count](Database& db) {
        db.script(kSchema);
        std::vector<LoggedEvent> list;
        // The inner query picks the newest rows, the outer one turns them round: a count of 2 over
        // ids 7, 8, 9 gives 8, 9.
        for (auto& row : db.query("SELECT * FROM (SELECT id, date, name, parameters FROM"
                                  " analytics_events ORDER BY id DESC LIMIT ?1) ORDER BY id",
                                  {std::int64_t(count)}))
          list.push_back({asInt(row[0]), asText(row[1]), asText(row[2]), asText(row[3])});
        return list;
      },
      std::move(done));
}

}  // namespace hf::services
