#pragma once
// The services' shared store: one SQLite file, `services.db` in the game's data folder, used by
// every service (game service, authentication, database, analytics, backend, ads, consent,
// notifications). All of its work runs on one background thread; results come back on the main
// thread, in the order the work was asked for, when an inbox is drained.
//
//   store.run<int>(
//       [](Database& db) { return int(asInt(db.queryOne("SELECT COUNT(*) FROM t")->at(0))); },
//       [](Outcome<int> r) { if (r.ok) use(r.value); });   // later, on the main thread
//
// A job that throws (a locked or damaged file, a full disk, a bad statement) is logged as an error
// and its callback gets ok == false with the reason; the game never waits for the file. When the
// file cannot be used at all the store works in memory for the run (see database.h).
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "store/database.h"
#include "store/worker.h"

namespace hf::services {

// Logs a failed piece of work (an error line naming it and the reason).
void reportFailure(const std::string& what, const std::string& reason);

template <class T>
struct Outcome {
  bool ok = false;
  std::string error;  // why, when not ok
  T value{};
};

class Store {
 public:
  // Opens `file` on the worker thread; nothing here waits for the disk.
  explicit Store(std::filesystem::path file);
  // Finishes the work already asked for and closes the file. Results not yet delivered are dropped.
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  // Runs work(db) on the worker; then done(outcome) goes to `inbox` (the store's own when null).
  // `what` names the work in the log when it fails.
  template <class T>
  void run(std::string what, std::function<T(Database&)> work, std::function<void(Outcome<T>)> done,
           Inbox* inbox = nullptr);
  // Work without a result; a failure is logged.
  void run(std::string what, std::function<void(Database&)> work);

  // Runs the results waiting in the store's own inbox. Main thread, once a frame.
  int deliver() { return inbox_.deliver(); }
  // Blocks until the work asked for so far has finished (its results wait in their inboxes).
  void waitIdle() { worker_.waitIdle(); }
  const std::filesystem::path& file() const { return file_; }
  // False when the file could not be used and the store works in memory. Known once the first
  // piece of work has run.
  bool persistent() const;

 private:
  Database& database();  // worker thread only
  std::filesystem::path file_;
  std::unique_ptr<Database> db_;  // opened by the first job
  std::atomic<bool> persistent_{false};
  Inbox inbox_;
  Worker worker_;  // last: its thread stops before the rest goes
};

// The game's store, in the data folder as it is at first use.
Store& sharedStore();
// The game's store when something has opened it, else null.
Store* openSharedStore();
// Closes the game's store (after its work); the next sharedStore() opens the data folder's file
// again. For tests and tools that change the data folder.
void closeSharedStore();

template <class T>
void Store::run(std::string what, std::function<T(Database&)> work,
                std::function<void(Outcome<T>)> done, Inbox* inbox) {
  Inbox* to = inbox ? inbox : &inbox_;
  worker_.post([this, what = std::move(what), work = std::move(work), done = std::move(done), to] {
    Outcome<T> out;
    try {
      out.value = work(database());
      out.ok = true;
    } catch (const std::exception& e) {
      out.error = e.what();
      reportFailure(what, out.error);
    }
    if (done) to->push([done, out = std::move(out)]() mutable { done(std::move(out)); });
  });
}

}  // namespace hf::services
