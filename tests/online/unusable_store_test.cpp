// The game started on a services file it cannot use: held locked by another program, damaged, or
// read-only. Each is logged once as a warning with its reason, the online services carry on in
// memory (or on a fresh file), and the player gets from the menu into a room with nothing logged as
// an error.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <fstream>
#include <optional>

#include "../UI/play_scene_fixture.h"
#include "../services/foreign_lock.h"
#include "core/clock.h"
#include "foundation/Manager_Game.h"
#include "hosted.h"
#include "online/BackendManager.h"
#include "online/FireBaseManager.h"
#include "online/StaticManager.h"
#include "room/RoomCtrl.h"
#include "store/database.h"

using namespace hf;

namespace {

enum class Unusable { locked, damaged, readOnly };

struct Case {
  Unusable kind;
  const char* name;
  const char* warning;  // what the log says of the file
  const char* reason;   // and why
};

// Makes a file read-only for this process: its mode, and for a process that ignores modes its
// immutable flag. False when neither holds.
bool makeReadOnly(const std::filesystem::path& file) {
  std::filesystem::permissions(file, std::filesystem::perms::owner_read |
                                         std::filesystem::perms::group_read |
                                         std::filesystem::perms::others_read);
  auto writable = [&] { return ::access(file.c_str(), W_OK) == 0; };
  if (!writable()) return true;
  int fd = ::open(file.c_str(), O_RDONLY);
  if (fd < 0) return false;
  int flags = 0;
  bool set = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 &&
             (flags |= FS_IMMUTABLE_FL, ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0);
  ::close(fd);
  std::ofstream probe(file, std::ios::app);
  return set && !probe;
}

void makeWritable(const std::filesystem::path& file) {
  int fd = ::open(file.c_str(), O_RDONLY);
  if (fd >= 0) {
    int flags = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_IMMUTABLE_FL)) {
      flags &= ~FS_IMMUTABLE_FL;
      ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
    ::close(fd);
  }
  std::filesystem::permissions(file, std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
}

class UnusableStore : public test::PlayScene, public ::testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    setSeam(std::make_unique<SteppedSeam>(LocalDateTime{2027, 1, 4}));
    services::closeHosted();
    log::setTerminalErrors(false);
    log::setListener([this](log::Level level, std::string_view text) {
      if (level == log::Level::warning && text.find("services.db") != std::string_view::npos)
        warnings.emplace_back(text);
    });
    // The file is made before the game starts, in the folder the game is about to use.
    folder =
        std::filesystem::temp_directory_path() / ("halfturn-play-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    file = folder / "services.db";
    if (GetParam().kind == Unusable::damaged) {
      std::ofstream(file, std::ios::binary) << std::string(4096, '\x5a');
    } else {
      services::Database::open(file)->script("CREATE TABLE kept(n)");
      if (GetParam().kind == Unusable::locked) lock.emplace(file);
      if (GetParam().kind == Unusable::readOnly && !makeReadOnly(file)) {
        makeWritable(file);
        GTEST_SKIP() << "this process can write a read-only file";
      }
    }
    root = Object::create(runtime, "Online");
    Object::create(runtime, "SignIn", root)->addComponent<FireBaseManager>();
    Object::create(runtime, "Backend", root)->addComponent<BackendManager>();
    root->addComponent<StaticManager>();
    PlayScene::SetUp();
    frames(30);  // the sign-in chain, the account
  }
  void TearDown() override {
    lock.reset();
    if (std::filesystem::exists(file)) makeWritable(file);
    services::closeHosted();
    log::setListener({});
    log::setTerminalErrors(true);
    setSeam(makeSystemSeam());
    if (data.empty()) {  // skipped before the scene was made
      std::filesystem::remove_all(folder);
      return;
    }
    PlayScene::TearDown();
  }

  std::filesystem::path folder, file;
  std::optional<test::ForeignLock> lock;
  std::vector<std::string> warnings;
  Object* root = nullptr;
};

TEST_P(UnusableStore, IsLoggedOnceAndTheGamePlaysOnIntoARoom) {
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find(GetParam().warning), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[0].find(GetParam().reason), std::string::npos) << warnings[0];
  // The services answer all the same: the sign-in made an account.
  EXPECT_FALSE(FireBaseManager::instance->myUID.empty());

  Manager_Game::instance.reset();
  auto* game = Object::create(runtime, "Game")->addComponent<Manager_Game>();
  game->myChapter = 1;
  frames(2);
  RoomCtrl::instance->Load_Room(0);
  for (int n = 0; game->state != Manager_Game::PlayState::Play && n < 3000; ++n)
    frames(1);
  EXPECT_EQ(game->state, Manager_Game::PlayState::Play);
  EXPECT_EQ(warnings.size(), 1u);
  EXPECT_EQ(log::errorCount(), errorsBefore);
  Manager_Game::instance.reset();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnusableStore,
    ::testing::Values(Case{Unusable::locked, "Locked", "is locked by another program", "locked"},
                      Case{Unusable::damaged, "Damaged", "was damaged; set aside", "damaged-1"},
                      Case{Unusable::readOnly, "ReadOnly", "cannot be written", "readonly"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
