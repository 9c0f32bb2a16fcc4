// halfturn-tool solve run as a program over a small room of its own (tests/tools/data/solve),
// laid over the game's resources as the template of stage 1, with its item and dialogue rows.
#include <regex>
#include <set>
#include <vector>

#include "media/video_decoder.h"
#include "tool_run.h"

namespace {

namespace fs = std::filesystem;
using tool_run::read;
using tool_run::Result;

class SolveTest : public tool_run::ToolFolderTest {
 protected:
  void SetUp() override {
    ToolFolderTest::SetUp();
    overlay();
    tipButton(320, 150);
  }

  void walkthrough(const std::string& steps) {
    tool_run::write(dir_ / "walkthroughs" / "STAGE_1.lua", "return { steps = {" + steps + "} }\n");
  }
  // The tips' close button, in design pixels of the 1080 x 1920 screen.
  void tipButton(int width, int height) {
    static const std::regex button(
        R"(name = "OK", anchor = "bottom", at = \{ 0, (\d+) \}, size = \{ \d+, \d+ \})");
    std::string hud = read(fs::path(HALFTURN_SOURCE_RESOURCES) / "kit" / "hud.lua");
    std::smatch found;
    ASSERT_TRUE(std::regex_search(hud, found, button)) << "the tip's button has moved in the kit";
    hud.replace(found.position(), found.length(),
                "name = \"OK\", anchor = \"bottom\", at = { 0, " + found[1].str() +
                    " }, size = { " + std::to_string(width) + ", " + std::to_string(height) + " }");
    fs::remove(dir_ / "resources" / "kit" / "hud.lua");
    tool_run::write(dir_ / "resources" / "kit" / "hud.lua", hud);
  }
  // The tips' dim, made an opaque colour no room has, so that a picture shows whether a tip is up.
  void loudTips() {
    std::string hud = read(dir_ / "resources" / "kit" / "hud.lua");
    const std::string dim = "color = { 0, 0, 0, 0.66 }";
    std::size_t at = hud.find(dim);
    ASSERT_NE(at, std::string::npos) << "the tip's dim has changed in the kit";
    hud.replace(at, dim.size(), "color = { 1, 0, 1, 1 }");
    fs::remove(dir_ / "resources" / "kit" / "hud.lua");
    tool_run::write(dir_ / "resources" / "kit" / "hud.lua", hud);
  }
  Result solve(const std::string& args) {
    return tool("solve --resources resources --walkthroughs walkthroughs " + args);
  }

 private:
  static fs::path data() {
    return fs::path(HALFTURN_SOURCE_RESOURCES) / ".." / "tests" / "tools" / "data" / "solve";
  }
  // The game's resources with the test room as stage 1's (and no other room), the test's own
  // English item and dialogue tables, and a kit whose tip button the test sizes.
  void overlay() {
    fs::path from = HALFTURN_SOURCE_RESOURCES, to = dir_ / "resources";
    using tool_run::mirror;
    mirror(from, to, {"Prefabs", "TextData", "kit", "HintVideo"});
    mirror(from / "kit", to / "kit", {});
    mirror(from / "Prefabs", to / "Prefabs", {"rooms"});
    mirror(from / "TextData", to / "TextData", {"en"});
    mirror(from / "TextData" / "en", to / "TextData" / "en", {"Item.json", "Dialogue_Event.json"});
    fs::path d = fs::canonical(data());
    fs::create_directories(to / "Prefabs" / "rooms");
    fs::create_symlink(d / "room.lua", to / "Prefabs" / "rooms" / "STAGE_1.lua");
    fs::create_symlink(d / "Item.json", to / "TextData" / "en" / "Item.json");
    fs::create_symlink(d / "Dialogue_Event.json", to / "TextData" / "en" / "Dialogue_Event.json");
    tool_run::write(dir_ / "walkthroughs" / "STAGE_1.lua",
                    read(d / "walkthroughs" / "STAGE_1.lua"));
  }
};

// The walkthrough's own steps, and the touches the runner adds to reach them: it closes the
// speech bubble and the tip, zooms back and turns the room by itself. With no stage named it
// plays every room there is, here only stage 1.
TEST_F(SolveTest, ClearsTheRoomThroughTouchesAndRepeatsItselfExactly) {
  Result first = solve("--steps --shots shots");
  ASSERT_EQ(first.status, 0) << first.out << first.err;
  EXPECT_NE(first.out.find("\nstage 1: cleared in 13 touches ("), std::string::npos) << first.out;
  for (const char* touch :
       {"tap (111, 464) Back/Cabinet", "closing the speech bubble", "the zoom back button",
        "turning the room", "closing tip 2", "the inventory slot of item 101", "Back/Door"}) {
    EXPECT_NE(first.out.find(touch), std::string::npos) << touch << " in\n" << first.out;
  }
  // A picture of each half and of the zoom, each the first time it was seen.
  std::set<std::string> shots;
  for (const auto& e : fs::directory_iterator(dir_ / "shots")) {
    shots.insert(e.path().filename().string());
    EXPECT_EQ(read(e.path()).substr(1, 3), "PNG");
  }
  EXPECT_EQ(shots, (std::set<std::string>{"STAGE_1_00_back.png", "STAGE_1_02_zoom_Back_Cabinet.png",
                                          "STAGE_1_04_front.png"}));

  // The impatient player lands elsewhere, swipes and tries the cup on the door, and clears the
  // room the same, the same way every time; its seed is no stage.
  Result rough = solve("--steps --rough 21");
  ASSERT_EQ(rough.status, 0) << rough.out << rough.err;
  EXPECT_NE(rough.out.find("\nstage 1: cleared in 17 touches ("), std::string::npos) << rough.out;
  for (const char* touch : {"a stray swipe", "Back/Door, with the wrong item 102"})
    EXPECT_NE(rough.out.find(touch), std::string::npos) << touch << " in\n" << rough.out;
  EXPECT_EQ(rough.out.find("stage 21"), std::string::npos) << rough.out;
  EXPECT_EQ(rough.out.find("tap (111, 464) Back/Cabinet"), std::string::npos) << rough.out;
  EXPECT_EQ(solve("--steps --rough 21").out, rough.out);
  EXPECT_NE(solve("--steps --rough 4").out, rough.out);
}

// An item is looked at in its close-up: held, tapped again, turned over by a drag across it;
// the runner closes the close-up by itself to reach the next target.
TEST_F(SolveTest, ExaminesAnItemInItsCloseUp) {
  walkthrough(
      "{ zoom = \"Back/Cabinet\" }, { tap = \"Back/Cabinet/Lever\" }, { turn = \"front\" }, "
      "{ tap = \"Front/Key\" }, { examine = 101, by = { 0, 0.3 } }, "
      "{ use = 101, on = \"Back/Door\" }");
  Result r = solve("1 --steps");
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  for (const char* touch :
       {"item 101, held", "turning item 101", "closing the item close-up", "Back/Door"})
    EXPECT_NE(r.out.find(touch), std::string::npos) << touch << " in\n" << r.out;

  // Held but not there to look at: the step names the item.
  walkthrough("{ examine = 102 }");
  Result missing = solve("1");
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.out.find("step 1 (examine item 102): item 102 is not in the inventory"),
            std::string::npos)
      << missing.out;
}

// A chapter's last room shows a page of the letter before its clear, after the walkthrough's last
// step: the runner reads it and closes it, as a player does, and the room is cleared.
TEST_F(SolveTest, ClosesTheEndingCardAfterTheLastStep) {
  fs::path room = dir_ / "resources" / "Prefabs" / "rooms" / "STAGE_1.lua";
  std::string text = read(room);
  const std::string clear = "events.clear() },";
  std::size_t at = text.find(clear);
  ASSERT_NE(at, std::string::npos) << "the test room's door no longer clears";
  text.replace(at, clear.size(), "events.ending(1), events.clear() },");
  fs::remove(room);
  tool_run::write(room, text);
  Result r = solve("1");
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("stage 1: cleared in 14 touches ("), std::string::npos) << r.out;
}

TEST_F(SolveTest, FailsWithTheStepAndWhyItsTargetCannotBeTapped) {
  struct Case {
    const char* steps;
    int tipHeight;  // of the tips' close button
    const char* line;
  } cases[] = {
      // The lever takes taps only while the cabinet is zoomed into.
      {"{ tap = \"Back/Cabinet/Lever\" }", 150,
       "stage 1: step 1 (tap Back/Cabinet/Lever): Back/Cabinet/Lever is covered by Back/Cabinet "
       "at (114, 466) in the world view\n"},
      {"{ look = \"Back/Door\" }, { tap = \"Back/Bell\" }", 150,
       "stage 1: step 2 (tap Back/Bell): Back/Bell is too small to tap in the world view: its "
       "tap area is 7.9 % x 8.7 % of a phone's width, under 10 % each way\n"},
      // The tip on items comes up with the key; 120 of 1920 is 11.1 % of a 540 x 960 screen's
      // width.
      {"{ zoom = \"Back/Cabinet\" }, { tap = \"Back/Cabinet/Lever\" }, { tap = \"Front/Key\" }, "
       "{ turn = \"back\" }",
       120,
       "stage 1: step 4 (turn to the back): closing tip 2 (Interface/Tips/Tip2/Window/OK) is too "
       "small to tap: it is 29.6 % x 11.1 % of a phone's width, under 13 % each way\n"},
  };
  for (const auto& c : cases) {
    walkthrough(c.steps);
    tipButton(320, c.tipHeight);
    Result r = solve("1");
    EXPECT_EQ(r.status, 1) << c.steps;
    EXPECT_EQ(r.out, c.line);
  }
}

TEST_F(SolveTest, ReportsEveryFaultOfAWalkthroughFile) {
  walkthrough(
      "{ tap = 3 }, { use = 1.5, on = \"Back/Door\" }, { turn = \"left\" }, "
      "{ tap = \"Back/Door\", seconds = 2 }, { drag = \"Back/Door\" }, 7");
  Result r = solve("1");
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

// The share of a frame's pixels in the tips' test colour, and the number of frames, of a video.
struct Magenta {
  long frames = 0;
  double most = 0;  // the largest share in any frame
};
Magenta magentaIn(const fs::path& video) {
  Magenta m;
  std::string why;
  auto decoder = hf::VideoDecoder::open(video.string(), why);
  EXPECT_TRUE(decoder) << why;
  if (!decoder) return m;
  std::vector<std::uint8_t> rgba(std::size_t(decoder->width()) * decoder->height() * 4);
  double t = 0;
  while (decoder->peek(t)) {
    decoder->take();
    decoder->convert(rgba.data());
    long hits = 0;
    for (std::size_t i = 0; i < rgba.size(); i += 4)
      hits += rgba[i] > 190 && rgba[i + 1] < 80 && rgba[i + 2] > 190;
    m.most = std::max(m.most, double(hits) / double(rgba.size() / 4));
    ++m.frames;
  }
  return m;
}

// A hint video is recorded at a person's pace with no tip card in it, though the game showed
// one (the player closed it), and the check then knows the video for the room's: until the
// walkthrough changes, or the video goes.
TEST_F(SolveTest, RecordsAHintVideoWithoutTipsAndKnowsWhenItIsStale) {
  loudTips();
  // The tip does come up in the game, in the very colour looked for.
  Result shots = solve("--steps --shots shots --size 360x640");
  ASSERT_EQ(shots.status, 0) << shots.out << shots.err;
  ASSERT_NE(shots.out.find("closing tip 2"), std::string::npos) << shots.out;

  Result made = tool("videos --resources resources --walkthroughs walkthroughs");
  ASSERT_EQ(made.status, 0) << made.out << made.err;
  fs::path video = dir_ / "resources" / "HintVideo" / "Video_1.mp4";
  Magenta m = magentaIn(video);
  EXPECT_GT(m.frames, 30 * 8) << "a paced run of 13 touches lasts well over 8 s";
  EXPECT_LT(m.most, 0.02) << "a tip card is in the picture";

  auto videoFaults = [&] {
    Result r = tool("check --resources resources --walkthroughs walkthroughs");
    std::string lines;
    std::istringstream in(r.out);
    for (std::string line; std::getline(in, line);)
      if (line.starts_with("HintVideo/")) lines += line + "\n";
    return lines;
  };
  EXPECT_EQ(videoFaults(), "");
  std::string walk = read(dir_ / "walkthroughs" / "STAGE_1.lua");
  tool_run::write(dir_ / "walkthroughs" / "STAGE_1.lua", walk + "-- one more word\n");
  EXPECT_NE(videoFaults().find("stage 1: the room or its walkthrough has changed since its hint "
                               "video was made"),
            std::string::npos);
  tool_run::write(dir_ / "walkthroughs" / "STAGE_1.lua", walk);
  EXPECT_EQ(videoFaults(), "");
  fs::remove(video);
  EXPECT_NE(videoFaults().find("stage 1: the room has no hint video"), std::string::npos);
}

}  // namespace
