#pragma once
// The game service: the player of this device, an identity token that proves it to the
// authentication service, a leaderboard and achievements. It keeps everything in the shared store;
// the player is made on the first authentication and kept from then on.
//
// Calls are made and answered on the main thread (answers arrive through the store's inbox);
// the state read back (authenticated(), localPlayer(), identityToken()) is the main thread's.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "store/store.h"

namespace hf::services {

struct LocalPlayer {
  std::string id;    // "player-" and 16 hex digits, the same on every run
  std::string name;  // shown on the leaderboard
};

struct ScoreEntry {
  int rank = 0;  // from 1
  std::string playerId, playerName;
  std::int64_t score = 0;
  std::string date;  // UTC, "YYYY-MM-DD HH:MM:SS", when the score was last raised
};

struct AchievementState {
  std::string id;
  double percent = 0;      // 0 to 100
  std::string unlockedAt;  // UTC date-time once at 100, else empty
  bool unlocked() const { return percent >= 100; }
};

class GameService {
 public:
  explicit GameService(Store& store);

  // Authenticates the player of this device (making one the first time) and issues a fresh identity
  // token. done(true) once authenticated; false when the store failed.
  void authenticate(std::function<void(bool ok)> done);
  bool authenticated() const { return authenticated_; }
  const LocalPlayer& localPlayer() const { return player_; }
  // Empty until authenticated. A secret: never log it.
  const std::string& identityToken() const { return token_; }

  // A leaderboard keeps each player's best score. done may be empty.
  void reportScore(const std::string& board, std::int64_t score,
                   std::function<void(bool ok)> done = {});
  // Progress never goes down; 100 unlocks the achievement.
  void reportProgress(const std::string& achievement, double percent,
                      std::function<void(bool ok)> done = {});
  // The board's entries, best first (ties by who got there first).
  void loadScores(const std::string& board,
                  std::function<void(Outcome<std::vector<ScoreEntry>>)> done);
  // The state of the given achievements, in the order given; one never reported reads as 0.
  void loadAchievements(const std::vector<std::string>& ids,
                        std::function<void(Outcome<std::vector<AchievementState>>)> done);

 private:
  Store& store_;
  bool authenticated_ = false;
  LocalPlayer player_;
  std::string token_;
};

// The current UTC date-time as "YYYY-MM-DD HH:MM:SS", the form the services store.
std::string utcNowText();
// n random bytes as lowercase hex.
std::string randomHex(int bytes);

}  // namespace hf::services
