#include "store/store.h"

#include <sqlite3.h>

#include <thread>

#include "../device/temp_folder.h"
#include "core/log.h"
#include "foreign_lock.h"

using namespace hf;
using namespace hf::services;
using hf::test::ForeignLock;

namespace {

class StoreTest : public test::TempFolder {
 protected:
  void SetUp() override {
    TempFolder::SetUp();
    log::setTerminalErrors(false);
    log::resetErrorCount();
    log::setListener([this](log::Level level, std::string_view text) {
      if (level == log::Level::warning) warnings.emplace_back(text);
    });
  }
  void TearDown() override {
    log::setListener({});
    log::setTerminalErrors(true);
    TempFolder::TearDown();
  }
  std::vector<std::string> warnings;
  // Runs a query on the worker and waits for its rows on this thread.
  static Outcome<std::vector<Row>> ask(Store& store, const std::string& sql) {
    Outcome<std::vector<Row>> got;
    store.run<std::vector<Row>>(
        "a query", [sql](Database& db) { return db.query(sql); },
        [&](Outcome<std::vector<Row>> r) { got = std::move(r); });
    store.waitIdle();
    store.deliver();
    return got;
  }
};

}  // namespace

// Work runs off the calling thread; its results come back only when the inbox is drained, on the
// draining thread, in the order asked; values are bound, so quotes in text are stored as they are.
TEST_F(StoreTest, ResultsArriveOnTheDrainingThreadInOrderWithValuesBound) {
  Store store(path("services.db"));
  store.run("schema", [](Database& db) { db.script("CREATE TABLE t(n INTEGER, s TEXT)"); });
  const std::string tricky = "x'); DROP TABLE t; --";
  std::vector<int> order;
  std::thread::id workerThread;
  const auto mainThread = std::this_thread::get_id();
  for (int i = 0; i < 20; ++i) {
    store.run<int>(
        "an insert",
        [&, i](Database& db) {
          workerThread = std::this_thread::get_id();
          db.exec("INSERT INTO t VALUES(?1, ?2)", {std::int64_t(i), tricky});
          return i;
        },
        [&](Outcome<int> r) {
          EXPECT_EQ(std::this_thread::get_id(), mainThread);
          order.push_back(r.value);
        });
  }
  store.waitIdle();
  EXPECT_TRUE(order.empty());  // nothing runs until delivered
  EXPECT_NE(workerThread, std::this_thread::get_id());
  EXPECT_EQ(store.deliver(), 20);
  std::vector<int> expected(20);
  for (int i = 0; i < 20; ++i)
    expected[i] = i;
  EXPECT_EQ(order, expected);
  auto rows = ask(store, "SELECT COUNT(*), MIN(s) FROM t");
  ASSERT_TRUE(rows.ok);
  EXPECT_EQ(asInt(rows.value[0][0]), 20);
  EXPECT_EQ(asText(rows.value[0][1]), tricky);
  EXPECT_TRUE(store.persistent());
}

// What is written survives closing; a failed statement reports itself to its callback, the
// transaction around it stores nothing, and later work goes on.
TEST_F(StoreTest, FailedWorkIsReportedAndStoresNothing) {
  {
    Store store(path("services.db"));
    store.run("schema", [](Database& db) { db.script("CREATE TABLE t(n INTEGER UNIQUE)"); });
    Outcome<bool> failed;
    store.run<bool>(
        "two rows",
        [](Database& db) {
          db.transaction([&] {
            db.exec("INSERT INTO t VALUES(1)");
            db.exec("INSERT INTO t VALUES(1)");  // breaks the UNIQUE constraint
          });
          return true;
        },
        [&](Outcome<bool> r) { failed = r; });
    store.run("one row",
              [](Database& db) { db.exec("INSERT INTO t VALUES(?1)", {std::int64_t(7)}); });
    store.waitIdle();
    store.deliver();
    EXPECT_FALSE(failed.ok);
    EXPECT_NE(failed.error.find("UNIQUE"), std::string::npos);
    EXPECT_EQ(log::errorCount(), 1u);
  }
  Store again(path("services.db"));
  auto rows = ask(again, "SELECT n FROM t");
  ASSERT_TRUE(rows.ok);
  ASSERT_EQ(rows.value.size(), 1u);
  EXPECT_EQ(asInt(rows.value[0][0]), 7);
}

// A file that is not a database is set aside, never deleted, and a fresh one is used in its place.
TEST_F(StoreTest, ADamagedFileIsSetAsideAndReplaced) {
  put("services.db", std::string(4096, 'Z'));
  Store store(path("services.db"));
  auto rows = ask(store, "SELECT 1");
  EXPECT_TRUE(rows.ok);
  EXPECT_TRUE(store.persistent());
  EXPECT_EQ(get("services.db.damaged-1"), std::string(4096, 'Z'));
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("damaged"), std::string::npos);
  EXPECT_EQ(log::errorCount(), 0u);
}

// A file held locked by another program, or one that cannot be made, is logged once and left
// alone; the services work in memory for the run.
TEST_F(StoreTest, ALockedOrUnwritableFileFallsBackToMemory) {
  {
    Store make(path("services.db"));
    make.run("schema", [](Database& db) { db.script("CREATE TABLE t(n)"); });
  }
  put("not-a-folder", "x");
  for (auto file : {path("services.db"), path("not-a-folder") / "services.db"}) {
    warnings.clear();
    std::optional<ForeignLock> lock;
    if (file == path("services.db")) lock.emplace(file);
    Store store(file);
    store.run("schema", [](Database& db) { db.script("CREATE TABLE m(n)"); });
    auto rows = ask(store, "SELECT COUNT(*) FROM m");
    EXPECT_TRUE(rows.ok) << file;
    EXPECT_FALSE(store.persistent()) << file;
    ASSERT_EQ(warnings.size(), 1u) << file;
    EXPECT_NE(warnings[0].find("in memory"), std::string::npos) << warnings[0];
    EXPECT_EQ(log::errorCount(), 0u) << file;
  }
}

// A lock taken after the store opened fails the work that meets it, within the busy timeout,
// with the reason; the work after the lock is gone succeeds.
TEST_F(StoreTest, ALockTakenLaterFailsOnlyTheWorkThatMeetsIt) {
  Store store(path("services.db"));
  store.run("schema", [](Database& db) { db.script("CREATE TABLE t(n)"); });
  store.waitIdle();
  Outcome<bool> during, after;
  auto insert = [](Database& db) {
    db.exec("INSERT INTO t VALUES(1)");
    return true;
  };
  {
    ForeignLock lock(path("services.db"));
    store.run<bool>("insert", insert, [&](Outcome<bool> r) { during = r; });
    store.waitIdle();
  }
  store.run<bool>("insert", insert, [&](Outcome<bool> r) { after = r; });
  store.waitIdle();
  store.deliver();
  EXPECT_FALSE(during.ok);
  EXPECT_NE(during.error.find("locked"), std::string::npos) << during.error;
  EXPECT_TRUE(after.ok);
}
