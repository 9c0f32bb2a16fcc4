/*
 * Queues database work on the worker, where the first job opens the file and the later ones share
 * that connection, and holds the one store the game shares.
 */
#include "store/store.h"

#include "core/log.h"
#include "device/files.h"

namespace hf::services {

namespace {
// Read and set without a lock, so the functions that use it belong on one thread.
std::unique_ptr<Store> shared;
}  // namespace

void reportFailure(const std::string& what, const std::string& reason) {
  log::error("services: {} failed: {}", what, reason);
}

Store::Store(std::filesystem::path file) : file_(std::move(file)) {
  // Opened on the worker, so a slow or stuck disk never holds up the caller.
  worker_.post([this] { database(); });
}

Store::~Store() {
  worker_.waitIdle();
}

// Needs no lock for `db_`, since it is called only from jobs, which run one at a time.
Database& Store::database() {
  if (!db_) {
    db_ = Database::open(file_);
    persistent_ = db_->kind() == Database::Kind::file;
  }
  return *db_;
}

void Store::run(std::string what, std::function<void(Database&)> work) {
  worker_.post([this, what = std::move(what), work = std::move(work)] {
    try {
      work(database());
    } catch (const std::exception& e) {
      reportFailure(what, e.what());
    }
  });
}

bool Store::persistent() const {
  return persistent_;
}

Store& sharedStore() {
  if (!shared) shared = std::make_unique<Store>(dataFolder() / "services.db");
  return *shared;
}

Store* openSharedStore() {
  return shared.get();
}

void closeSharedStore() {
  // Waits for the store's queued jobs; references from sharedStore() are invalid afterwards.
  shared.reset();
}

}  // namespace hf::services
