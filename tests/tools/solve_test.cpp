// halfturn-tool solve run as a program over a small room of its own (tests/tools/data/solve),
// laid over the game's resources as the template of stage 1, with its item and dialogue rows.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Result {
  int status = -1;
  std::string out, err;
};

class SolveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("halfturn-solve-test-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "walkthroughs");
    overlay();
  }
  void TearDown() override { fs::remove_all(dir_); }

  void walkthrough(const std::string& steps) {
    std::ofstream(dir_ / "walkthroughs" / "STAGE_1.lua")
        << "return { steps = {" << steps << "} }\n";
  }
  Result solve(const std::string& args) {
    std::string command = "cd '" + dir_.string() +
                          "' && '" HALFTURN_TOOL
                          "' solve 1 --resources resources --walkthroughs walkthroughs " +
                          args + " > out.txt 2> err.txt";
    int raw = std::system(command.c_str());
    Result r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = read(dir_ / "out.txt");
    r.err = read(dir_ / "err.txt");
    return r;
  }
  static std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // The walkthrough that clears the room.
  static std::string clearing() { return read(data() / "walkthroughs" / "STAGE_1.lua"); }

  fs::path dir_;

 private:
  static fs::path data() {
    return fs::path(HALFTURN_SOURCE_RESOURCES) / ".." / "tests" / "tools" / "data" / "solve";
  }
  // The game's resources with the test room as stage 1's and the test's own English item and
  // dialogue tables.
  void overlay() {
    fs::path from = HALFTURN_SOURCE_RESOURCES, to = dir_ / "resources";
    auto mirror = [](const fs::path& a, const fs::path& b, std::initializer_list<const char*> own) {
      fs::create_directories(b);
      for (auto& e : fs::directory_iterator(a)) {
        bool mine = false;
        for (const char* name : own)
          mine = mine || e.path().filename() == name;
        if (!mine) fs::create_symlink(e.path(), b / e.path().filename());
      }
    };
    mirror(from, to, {"Prefabs", "TextData"});
    mirror(from / "Prefabs", to / "Prefabs", {"rooms"});
    mirror(from / "TextData", to / "TextData", {"en"});
    mirror(from / "TextData" / "en", to / "TextData" / "en", {"Item.json", "Dialogue_Event.json"});
    fs::path d = fs::canonical(data());
    fs::create_directories(to / "Prefabs" / "rooms");
    fs::create_symlink(d / "room.lua", to / "Prefabs" / "rooms" / "STAGE_1.lua");
    fs::create_symlink(d / "Item.json", to / "TextData" / "en" / "Item.json");
    fs::create_symlink(d / "Dialogue_Event.json", to / "TextData" / "en" / "Dialogue_Event.json");
    std::ofstream(dir_ / "walkthroughs" / "STAGE_1.lua") << clearing();
  }
};

// The walkthrough's own steps, and the touches the runner adds to reach them: it closes the
// speech bubble and the tip, zooms back and turns the room by itself.
TEST_F(SolveTest, ClearsTheRoomThroughTouchesAndRepeatsItselfExactly) {
  Result first = solve("--steps --shots shots");
  ASSERT_EQ(first.status, 0) << first.out << first.err;
  EXPECT_NE(first.out.find("\nstage 1: cleared in 6 steps ("), std::string::npos) << first.out;
  for (const char* touch :
       {"tap (111, 464) Back/Cabinet", "closing the speech bubble", "the zoom back button",
        "turning the room", "closing tip 2", "the inventory slot of item 101", "Back/Door"}) {
    EXPECT_NE(first.out.find(touch), std::string::npos) << touch << " in\n" << first.out;
  }
  EXPECT_EQ(read(dir_ / "shots" / "STAGE_1_06.png").substr(1, 3), "PNG");

  // Rough fingers land elsewhere and clear the room the same, and the same every time.
  Result rough = solve("--steps --rough");
  ASSERT_EQ(rough.status, 0) << rough.out << rough.err;
  EXPECT_NE(rough.out.find("\nstage 1: cleared in 6 steps ("), std::string::npos) << rough.out;
  EXPECT_EQ(rough.out.find("tap (111, 464) Back/Cabinet"), std::string::npos) << rough.out;
  EXPECT_EQ(solve("--steps --rough").out, rough.out);
}

TEST_F(SolveTest, FailsWithTheStepAndWhyItsTargetCannotBeTapped) {
  struct Case {
    const char* steps;
    const char* line;
  } cases[] = {
      // The lever takes taps only while the cabinet is zoomed into.
      {"{ tap = \"Back/Cabinet/Lever\" }",
       "stage 1: step 1 (tap Back/Cabinet/Lever): Back/Cabinet/Lever is covered by Back/Cabinet "
       "at (114, 466) in the world view\n"},
      {"{ look = \"Back/Door\" }, { tap = \"Back/Bell\" }",
       "stage 1: step 2 (tap Back/Bell): Back/Bell is too small to tap in the world view: its "
       "collider is 2.0 x 2.0 units across, under 3.6 each way\n"},
  };
  for (const auto& c : cases) {
    walkthrough(c.steps);
    Result r = solve("");
    EXPECT_EQ(r.status, 1) << c.steps;
    EXPECT_EQ(r.out, c.line);
  }
}

TEST_F(SolveTest, ReportsEveryFaultOfAWalkthroughFile) {
  walkthrough(
      "{ tap = 3 }, { use = 1.5, on = \"Back/Door\" }, { turn = \"left\" }, "
      "{ tap = \"Back/Door\", seconds = 2 }, { drag = \"Back/Door\" }, 7");
  Result r = solve("");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out,
            "stage 1: STAGE_1.lua: step 1: 'tap' should be the path of an object, such as "
            "\"Back/Door\"\n"
            "stage 1: STAGE_1.lua: step 2: 'use' should be an item id, a whole number\n"
            "stage 1: STAGE_1.lua: step 3: 'turn' should be \"front\" or \"back\"\n"
            "stage 1: STAGE_1.lua: step 4: a tap step has no 'seconds'\n"
            "stage 1: STAGE_1.lua: step 5: a drag step ends either on an object (to = \"...\") "
            "or by an offset (by = { x, y })\n"
            "stage 1: STAGE_1.lua: step 6: a step should be a table such as "
            "{ tap = \"Back/Door\" }\n");
}

}  // namespace
