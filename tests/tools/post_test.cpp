// halfturn-tool post, the administrator's side of the mailbox, run as a program beside the game.
#include <sqlite3.h>

#include "tool_run.h"

namespace {

class PostTool : public tool_run::ToolFolderTest {
 protected:
  // Posts stored in the data folder's services file (0 when it has none).
  int storedPosts() {
    sqlite3* db = nullptr;
    int n = 0;
    if (sqlite3_open_v2((dir_ / "data/services.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
      sqlite3_stmt* stmt = nullptr;
      if (sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM backend_posts", -1, &stmt, nullptr) ==
              SQLITE_OK &&
          sqlite3_step(stmt) == SQLITE_ROW)
        n = sqlite3_column_int(stmt, 0);
      sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return n;
  }
};

}  // namespace

// Bad values get a clear error and store nothing.
TEST_F(PostTool, BadValuesAreRefusedAndStoreNothing) {
  std::filesystem::create_directories(dir_ / "data");
  const struct {
    const char* args;
    const char* says;
  } cases[] = {
      {"--data data --title '' --gold 10", "title"},
      {"--data data --title '   ' --gold 10", "title"},
      {"--data data --title T --gold 0", "1 to 100000"},
      {"--data data --title T --gold 100001", "1 to 100000"},
      {"--data data --title T --gold abc", "--gold"},
      {"--data data --title T", "--gold"},
      {"--data missing --title T --gold 10", "no data folder"},
  };
  for (const auto& c : cases) {
    auto r = tool(std::string("post ") + c.args);
    EXPECT_NE(r.status, 0) << c.args;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << ": " << r.err;
  }
  EXPECT_EQ(storedPosts(), 0);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "missing"));
}

// A post of 100 and 50 reaches the game at its next poll: the player closes the daily gift that a
// first start opens, taps the mailbox, taps the receive button three times, and is paid 150 once.
TEST_F(PostTool, APostedGiftIsReceivedOnceInTheGame) {
  std::filesystem::create_directories(dir_ / "data");
  auto posted = tool("post --data data --title 'Welcome' --content 'For you' --gold 100 --gold 50");
  ASSERT_EQ(posted.status, 0) << posted.err;
  EXPECT_NE(posted.out.find("150 gold"), std::string::npos) << posted.out;
  EXPECT_EQ(storedPosts(), 1);
  auto r = tool("play --data data",
                "wait 3\ntap 270 480\nwait 4\ntap 477 162\nwait 1\ntap 375 58\nwait 1\n"
                "tap 412 317\ntap 412 317\ntap 412 317\nwait 4\nstate\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("\"gold\":450"), std::string::npos) << r.out;
}

// With the services' file damaged, or held locked by another program, the game says so in its log
// and plays on: the mailbox opens, and the run logs no error.
TEST_F(PostTool, TheGamePlaysOnWithADamagedOrLockedServicesFile) {
  const std::string taps =
      "wait 3\ntap 270 480\nwait 4\ntap 477 162\nwait 1\ntap 375 58\nwait 1\nstate\n";
  tool_run::write(dir_ / "damaged/services.db", std::string(8192, '#'));
  auto damaged = tool("play --data damaged", taps);
  EXPECT_EQ(damaged.status, 0) << damaged.err;
  EXPECT_NE(tool_run::read(dir_ / "damaged/halfturn.log").find("was damaged"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(dir_ / "damaged/services.db.damaged-1"));

  std::filesystem::create_directories(dir_ / "locked");
  sqlite3* lock = nullptr;
  sqlite3_open((dir_ / "locked/services.db").c_str(), &lock);
  sqlite3_exec(lock, "CREATE TABLE t(x); BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr);
  auto locked = tool("play --data locked", taps);
  sqlite3_close(lock);
  EXPECT_EQ(locked.status, 0) << locked.err;
  EXPECT_NE(tool_run::read(dir_ / "locked/halfturn.log").find("is locked"), std::string::npos);
}
