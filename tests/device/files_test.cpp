/*
 * Checks file writing, reading and setting aside, and the choice of the data and resources
 * folders, against real files in a temporary folder. Failures are made to order: a chosen step of
 * the write is refused, a folder is read as a file, or a file stands where a folder is needed. The
 * failure hook, the folder settings and the environment outlast a single call, so the tests put
 * them back when done.
 */
#include "device/files.h"

#include <cstdlib>
#include <optional>

#include "core/log.h"
#include "temp_folder.h"

using namespace hf;

namespace {

class Files : public test::TempFolder {};

// Sets an environment variable for the life of the object.
class ScopedEnv {
 public:
  // A null value removes the variable. Only the pointer to the name is kept, so the name must
  // outlive the object; the tests pass literals.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied, because the pointer from getenv may not survive the setenv that
    // follows.
    if (const char* old = std::getenv(name)) old_ = old;
    value ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  // A variable that was not set before is removed again, not left behind as an empty one.
  ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

}  // namespace

// Fails each step of the write in turn, as a full disk or an I/O error would, and checks that the
// file always holds one whole version and that a refused write leaves nothing beside it.
TEST_F(Files, AFailedWriteLeavesTheOldFileOrTheNewOneAtEveryStep) {
  const std::string before = "old contents\n";
  // Long enough to be written in several pieces, so that a failure can also fall between two of
  // them.
  std::string after(200 * 1024, '\0');
  for (std::size_t i = 0; i < after.size(); ++i)
    after[i] = static_cast<char>('a' + i % 26);

  int keptOld = 0, landedNew = 0;
  // The loop needs no step count. It ends at the first number the write never reaches: with nine
  // steps, 0 to 8 fail in turn and round 9 succeeds.
  for (int step = 0;; ++step) {
    // The old contents are put back each round, since a late failure may have left the new ones in
    // place.
    put("save", before);
    filesTesting::failStep(step);
    std::string error;
    bool ok = writeFileAtomic(path("save"), after, &error);
    int taken = filesTesting::stepsTaken();
    // -1 matches no step, so the failure is off again before anything else is done.
    filesTesting::failStep(-1);
    std::string now = get("save");
    SCOPED_TRACE("failing step " + std::to_string(step) + ": " + error);
    if (step >= taken) {
      EXPECT_TRUE(ok);
      EXPECT_EQ(now, after);
      break;
    }
    EXPECT_FALSE(ok);
    EXPECT_FALSE(error.empty());
    ASSERT_TRUE(now == before || now == after) << "a mixed file of " << now.size() << " bytes";
    (now == before ? keptOld : landedNew)++;
    EXPECT_EQ(names(), std::vector<std::string>{"save"});
  }
  // Create, four pieces, sync and close, rename fail before the rename; the folder sync after it.
  EXPECT_EQ(keptOld, 8);
  // When the folder sync fails, the rename has already happened: the write reports failure
  // although the new contents are in place. A false result therefore does not mean that the old
  // file still stands.
  EXPECT_EQ(landedNew, 1);
}

TEST_F(Files, AWriteIntoAMissingFolderFailsAndSaysWhere) {
  std::string error;
  EXPECT_FALSE(writeFileAtomic(path("nowhere/save"), "x", &error));
  EXPECT_NE(error.find("nowhere"), std::string::npos) << error;
}

TEST_F(Files, ReadingTellsMissingFromUnreadable) {
  put("small", "abc");
  put("large", std::string(100, 'x'));
  std::filesystem::create_directory(path("folder"));
  EXPECT_EQ(readFile(path("small")).bytes, "abc");
  EXPECT_EQ(readFile(path("absent")).status, FileRead::Status::missing);
  EXPECT_EQ(readFile(path("folder")).status, FileRead::Status::failed);
  // 100 bytes against a limit of 99 is a failure with no bytes, not a file cut short.
  FileRead large = readFile(path("large"), 99);
  EXPECT_EQ(large.status, FileRead::Status::failed);
  EXPECT_TRUE(large.bytes.empty());
}

TEST_F(Files, SettingAsideNeverReplacesAnything) {
  put("prefs", "first");
  put("prefs.damaged-1", "there before");
  // Number 1 is taken, so the file moves to 2, and the next one to 3.
  EXPECT_EQ(setFileAside(path("prefs")), path("prefs.damaged-2"));
  put("prefs", "second");
  EXPECT_EQ(setFileAside(path("prefs")), path("prefs.damaged-3"));
  EXPECT_EQ(get("prefs.damaged-1"), "there before");
  EXPECT_EQ(get("prefs.damaged-2"), "first");
  EXPECT_EQ(get("prefs.damaged-3"), "second");
  EXPECT_FALSE(std::filesystem::exists(path("prefs")));
  log::setTerminalErrors(false);
  EXPECT_TRUE(setFileAside(path("prefs")).empty());  // nothing to move
  log::setTerminalErrors(true);
}

TEST_F(Files, TheDataFolderFollowsTheBaseDirectoryRules) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  };
  // A relative XDG_DATA_HOME is passed over, and an empty one counts as unset; both fall back to
  // the folder under HOME.
  const Case cases[] = {
      {"/xdg/data", "/home/p", "/xdg/data/halfturn"},
      {"relative/data", "/home/p", "/home/p/.local/share/halfturn"},
      {nullptr, "/home/p", "/home/p/.local/share/halfturn"},
      {"", "/home/p", "/home/p/.local/share/halfturn"},
  };
  for (const Case& c : cases) {
    // Both variables are restored at the end of each round, so no case sees the values of the one
    // before.
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(defaultDataFolder(), std::filesystem::path(c.expected)) << (c.xdg ? c.xdg : "unset");
  }
}

TEST_F(Files, PreparingTheDataFolderCreatesItOrSaysWhyNot) {
  std::string error;
  // Neither a nor b exists yet, so the parents have to be created too.
  setDataFolder(path("a/b/halfturn"));
  EXPECT_TRUE(prepareDataFolder(error)) << error;
  EXPECT_TRUE(std::filesystem::is_directory(path("a/b/halfturn")));
  EXPECT_TRUE(std::filesystem::is_empty(path("a/b/halfturn")));  // the probe is gone

  put("file", "a file where a folder should be");
  // No folder can be made beneath a plain file. The message must name the folder that was tried
  // and the --data option.
  setDataFolder(path("file/halfturn"));
  EXPECT_FALSE(prepareDataFolder(error));
  EXPECT_NE(error.find(path("file/halfturn").string()), std::string::npos) << error;
  EXPECT_NE(error.find("--data"), std::string::npos) << error;
  setDataFolder({});
}

TEST_F(Files, ADevelopmentBuildFindsTheSourceTreesResources) {
  // Nothing lies beside the test program, and nothing is installed next to it.
  EXPECT_EQ(resourcesFolder(), std::filesystem::path(HALFTURN_SOURCE_RESOURCES));
  // A folder set by hand wins over the one found by searching, and an empty path goes back to the
  // search.
  setResourcesFolder(dir_);
  EXPECT_EQ(resourcesFolder(), dir_);
  setResourcesFolder({});
}
