#pragma once
// The game's hosted services, all on the shared store (store/store.h): made on first use, in
// the data folder as it is then.
#include "analytics/analytics.h"
#include "auth/authentication.h"
#include "backend/backend.h"
#include "database/realtime_database.h"
#include "game_service/game_service.h"

namespace hf::services {

struct Hosted {
  explicit Hosted(Store& store)
      : gameService(store), auth(store), database(store), analytics(store), backend(store) {}
  GameService gameService;
  Authentication auth;
  RealtimeDatabase database;
  Analytics analytics;
  Backend backend;
};

Hosted& hosted();
// The services when something has made them, else null.
Hosted* hostedIfMade();
// Drops the services and closes the shared store (after its work). For tests and tools.
void closeHosted();

}  // namespace hf::services
