/*
 * Keeps the device's player, its token, the scores and the achievements in three tables. Each call
 * queues a piece of database work on the store, and its result comes back through the reply
 * callback. The work looks the player up in the database and not in player_, so a report can
 * succeed in a run that has not authenticated yet, provided an earlier run made the player. Only
 * authenticate() changes the members, and it does so in its reply.
 */
#include "game_service/game_service.h"

#include <sodium.h>

#include <algorithm>
#include <chrono>
#include <ctime>

#include "core/log.h"

namespace hf::services {

namespace {

constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS game_player(
  id TEXT PRIMARY KEY, name TEXT NOT NULL, token TEXT NOT NULL DEFAULT '');
CREATE TABLE IF NOT EXISTS game_scores(
  board TEXT NOT NULL, player TEXT NOT NULL, score INTEGER NOT NULL, date TEXT NOT NULL,
  PRIMARY KEY(board, player));
CREATE TABLE IF NOT EXISTS game_achievements(
  id TEXT NOT NULL, player TEXT NOT NULL, percent REAL NOT NULL, unlocked_at TEXT NOT NULL,
  PRIMARY KEY(id, player));
)";

struct Session {
  LocalPlayer player;
  std::string token;
};

// The device's player, whoever authenticated last; the schema is made on the way.
std::string playerId(Database& db) {
  // Each operation calls this before it touches the other tables, because the script creates all
  // three. The result is empty until authenticate() has inserted a player; it inserts only when
  // none exists, so LIMIT 1 has one row to find.
  db.script(kSchema);
  auto row = db.queryOne("SELECT id FROM game_player LIMIT 1");
  return row ? asText(row->at(0)) : std::string();
}

}  // namespace

// The fields are fixed in width and run from year to second, so comparing two texts as strings
// also orders them in time. loadScores() relies on this to break ties.
std::string utcNowText() {
  std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  gmtime_r(&t, &tm);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
  return text;
}

std::string randomHex(int bytes) {
  if (sodium_init() < 0) throw std::runtime_error("the random source cannot be used");
  std::string raw(std::size_t(bytes), '\0');
  randombytes_buf(raw.data(), raw.size());
  // sodium_bin2hex writes a closing zero byte, which needs one extra place and is then removed: 8
  // bytes use a buffer of 17 and give 16 digits.
  std::string hex(raw.size() * 2 + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), reinterpret_cast<unsigned char*>(raw.data()), raw.size());
  hex.pop_back();
  return hex;
}

GameService::GameService(Store& store) : store_(store) {}

void GameService::authenticate(std::function<void(bool)> done) {
  store_.run<Session>(
      "game service sign-in",
      [](Database& db) {
        Session s;
        // One transaction covers the lookup, the insert and the token, so a failure cannot leave a
        // new player without its token.
        db.transaction([&] {
          s.player.id = playerId(db);
          if (s.player.id.empty()) {
            s.player.id = "player-" + randomHex(8);
            db.exec("INSERT INTO game_player(id, name) VALUES(?1, ?2)", {s.player.id, "Player"});
          }
          // Each authentication overwrites the stored token, so the one issued before no longer
          // matches the table.
          s.token = randomHex(32);
          db.exec("UPDATE game_player SET token = ?1 WHERE id = ?2", {s.token, s.player.id});
          s.player.name = asText(
              db.queryOne("SELECT name FROM game_player WHERE id = ?1", {s.player.id})->at(0));
        });
        return s;
      },
      [this, done = std::move(done)](Outcome<Session> r) {
        // On failure the members keep their earlier values. The reply uses `this`, so the service
        // must still exist when it is delivered.
        if (r.ok) {
          authenticated_ = true;
          player_ = r.value.player;
          token_ = r.value.token;
        }
        if (done) done(r.ok);
      });
}

void GameService::reportScore(const std::string& board, std::int64_t score,
                              std::function<void(bool)> done) {
  store_.run<bool>(
      "score report",
      [board, score](Database& db) {
        std::string player = playerId(db);
        if (player.empty()) return false;  // nobody to report for: the report is dropped
        // The WHERE lets only a higher score replace the kept one. With 500 kept, another 500
        // changes nothing and leaves the earlier date, while 700 replaces both score and date.
        // Either way the report counts as done.
        db.exec(
            "INSERT INTO game_scores VALUES(?1, ?2, ?3, ?4) ON CONFLICT(board, player) DO UPDATE"
            " SET score = excluded.score, date = excluded.date WHERE excluded.score > score",
            {board, player, score, utcNowText()});
        return true;
      },
      [done = std::move(done)](Outcome<bool> r) {
        if (done) done(r.ok && r.value);
      });
}

void GameService::reportProgress(const std::string& achievement, double percent,
                                 std::function<void(bool)> done) {
  percent = std::clamp(percent, 0.0, 100.0);
  store_.run<bool>(
      "achievement report",
      [achievement, percent](Database& db) {
        std::string player = playerId(db);
        if (player.empty()) return false;
        // The time is set only at 100, after clamping, so a report of 120 unlocks too. Since no
        // later report can exceed 100, the first unlock time stays.
        std::string at = percent >= 100 ? utcNowText() : "";
        db.exec(
            "INSERT INTO game_achievements VALUES(?1, ?2, ?3, ?4) ON CONFLICT(id, player) DO UPDATE"
            " SET percent = excluded.percent, unlocked_at = excluded.unlocked_at"
            " WHERE excluded.percent > percent",
            {achievement, player, percent, at});
        return true;
      },
      [done = std::move(done)](Outcome<bool> r) {
        if (done) done(r.ok && r.value);
      });
}

void GameService::loadScores(const std::string& board,
                             std::function<void(Outcome<std::vector<ScoreEntry>>)> done) {
  store_.run<std::vector<ScoreEntry>>(
      "leaderboard",
      [board](Database& db) {
        // Called only to make the tables; the leaderboard does not depend on who the player is.
        playerId(db);
        std::vector<ScoreEntry> list;
        for (auto& row :
             db.query("SELECT s.player, COALESCE(p.name, ''), s.score, s.date FROM game_scores s"
                      " LEFT JOIN game_player p ON p.id = s.player WHERE s.board = ?1"
                      " ORDER BY s.score DESC, s.date ASC",
                      {board})) {
          // The rank is the position in the sorted rows, so equal scores still get different
          // ranks: 900, 900 and 700 become 1, 2 and 3, the earlier 900 first.
          list.push_back({int(list.size()) + 1, asText(row[0]), asText(row[1]), asInt(row[2]),
                          asText(row[3])});
        }
        return list;
      },
      std::move(done));
}

void GameService::loadAchievements(
    const std::vector<std::string>& ids,
    std::function<void(Outcome<std::vector<AchievementState>>)> done) {
  store_.run<std::vector<AchievementState>>(
      "achievements",
      [ids](Database& db) {
        std::string player = playerId(db);
        std::vector<AchievementState> list;
        for (const auto& id : ids) {
          // Starts at 0 percent and locked, which is what an id without a row returns, so the
          // result has one entry for each id asked.
          AchievementState a{id};
          if (auto row = db.queryOne("SELECT percent, unlocked_at FROM game_achievements WHERE id "
                                     "= ?1 AND player = ?2",
                                     {id, player})) {
            const Value& p = row->at(0);
            // The value is accepted as a floating-point number or an integer, since std::get would
            // throw on the wrong one.
            a.percent = std::holds_alternative<double>(p) ? std::get<double>(p) : double(asInt(p));
            a.unlockedAt = asText(row->at(1));
          }
          list.push_back(a);
        }
        return list;
      },
      std::move(done));
}

}  // namespace hf::services
