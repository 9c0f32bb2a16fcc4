// The swap boards of the kit, played by taps from the zoomed view: the gallery's frames, the nine
// numbered tiles and the moon and sun tiles of the box's lid. Pieces lift, wait lit for a
// partner and change places; the boards' order lists and child orders follow, and each solve
// fires once.
#include "board_touches.h"
#include "puzzles/Puzzle/Puzzle_S29_Locker_Manager02.h"
#include "puzzles/Stage_017/Puzzle_S17_Locker_Manager2.h"
#include "puzzles/Stage_034/Puzzle_S34_Locker_Manager.h"
#include "render/highlight_effect.h"
#include "scene/transform.h"

namespace hf::test {
namespace {

class SwapBoard : public BoardRoom {
 protected:
  // Where each child of `parent` stands now in its parent, by name.
  std::map<std::string, Vec3> places(const std::string& parent) {
    std::map<std::string, Vec3> out;
    for (auto& c : at(parent).children())
      out[c->name()] = c->transform().localPosition();
    return out;
  }
  std::vector<std::string> childNames(const std::string& parent) {
    std::vector<std::string> out;
    for (auto& c : at(parent).children())
      out.push_back(c->name());
    return out;
  }
  static std::vector<std::string> names(const puzzle::Order& order) {
    std::vector<std::string> out;
    for (auto& t : order)
      out.push_back(t->object().name());
    return out;
  }
  // Each piece stands on one of the places the pieces had at the start, and the child order is
  // the order list.
  void expectAtRest(const std::string& parent, const std::map<std::string, Vec3>& start,
                    const puzzle::Order& order) {
    for (auto& [name, p] : places(parent)) {
      bool home = false;
      for (auto& [_, q] : start)
        home = home || glm::distance(p, q) < 1e-3f;
      EXPECT_TRUE(home) << name << " is left off the board's places";
    }
    EXPECT_EQ(childNames(parent), names(order));
  }
  bool lit(const std::string& path) { return at(path).getComponent<HighlightEffect>()->selected(); }
  int plays(const std::string& list) { return component<TestStepCount>(list + "/Step1").plays; }
  // Taps in quick succession, two frames apart, then the time a swap takes.
  void pick(std::initializer_list<std::string> paths, double settle = 1.8) {
    for (const std::string& p : paths)
      tap(p);
    seconds(settle);
  }
};

// ---- frames ----------------------------------------------------------------------------------

const char* kGallery = R"(
  local room = require "kit.room"
  local events = require "kit.events"
  local swaps = require "kit.puzzles_swaps"
  local frames = {}
  for _, n in ipairs({ "Moon", "Flower", "Sunset", "Mountain" }) do
    frames[#frames + 1] = "Back/FrameBoard/Frames/" .. n
  end
  return room.room { stage = 29, back = {
    swaps.frames { wall = "left", along = 0, height = 9,
                   pictures = { "moon", "flower", "sunset", "mountain" },
                   answer = { "sunset", "moon", "mountain", "flower" }, shown = false,
                   opened = { { type = "TestStepCount" } }, solved = { { type = "TestStepCount" } } },
    events.object { name = "Crate", wall = "right", along = 4, height = 2, size = { 4, 4, 4 },
                    steps = { events.show { show = frames } } },
  } }
)";

TEST_F(SwapBoard, FramesOpenWhenShownSwapInPairsAndSolveOnce) {
  ASSERT_NE(loadRoom(kGallery), nullptr);
  auto& board = component<Puzzle_S29_Locker_Manager02>("Back/FrameBoard/Gallery");
  const std::string frames = "Back/FrameBoard/Frames/";
  seconds(2);
  EXPECT_TRUE(board.main_isMoving);
  tap("Back/Crate");
  seconds(3);
  EXPECT_EQ(plays("Back/FrameBoard/Opened"), 1);
  EXPECT_FALSE(board.main_isMoving);
  auto start = places("Back/FrameBoard/Frames");
  zoomInto("Back/FrameBoard");

  // Three in a row: the first two swap, the third waits lifted and lit for a partner.
  pick({frames + "Moon", frames + "Sunset", frames + "Flower"});
  EXPECT_EQ(names(board.frame_cur),
            (std::vector<std::string>{"Sunset", "Flower", "Moon", "Mountain"}));
  EXPECT_EQ(names(board.frameList), std::vector<std::string>{"Flower"});
  EXPECT_TRUE(lit(frames + "Flower/Face"));
  EXPECT_FALSE(lit(frames + "Moon/Face"));
  EXPECT_GT(glm::distance(at(frames + "Flower").transform().localPosition(), start["Flower"]),
            0.4f);

  // Out of the zoom its light goes; the room turned away and back, it comes again.
  zoomOut();
  EXPECT_FALSE(lit(frames + "Flower/Face"));
  turnThereAndBack("Back/FrameBoard");
  seconds(0.5);
  EXPECT_TRUE(lit(frames + "Flower/Face"));

  pick({frames + "Moon"});
  expectAtRest("Back/FrameBoard/Frames", start, board.frame_cur);
  EXPECT_TRUE(board.frameList.empty());
  EXPECT_EQ(plays("Back/FrameBoard/Solved"), 0);

  pick({frames + "Flower", frames + "Mountain"});
  expectAtRest("Back/FrameBoard/Frames", start, board.frame_cur);
  EXPECT_EQ(names(board.frame_cur),
            (std::vector<std::string>{"Sunset", "Moon", "Mountain", "Flower"}));
  EXPECT_EQ(plays("Back/FrameBoard/Solved"), 1);

  // Solved, it stays locked.
  pick({frames + "Moon", frames + "Sunset"});
  expectAtRest("Back/FrameBoard/Frames", start, board.frame_cur);
  EXPECT_EQ(plays("Back/FrameBoard/Solved"), 1);
  EXPECT_EQ(plays("Back/FrameBoard/Opened"), 1);
  EXPECT_EQ(log::errorCount(), errorsBefore);
}

// ---- tiles -----------------------------------------------------------------------------------

TEST_F(SwapBoard, TilesSolveWhenEveryRowAndColumnMakesSix) {
  // Every row makes 6 already; the first column makes 7.
  ASSERT_NE(loadRoom(R"(
    local room = require "kit.room"
    local swaps = require "kit.puzzles_swaps"
    return room.room { stage = 34, shared = {
      swaps.tiles { position = { 2, 3, 2 }, numbers = { 2, 1, 3, 2, 3, 1, 3, 1, 2 },
                    solved = { { type = "TestStepCount" } } },
    } }
  )"),
            nullptr);
  auto& board = component<Puzzle_S34_Locker_Manager>("TileBoard/Grid");
  const std::string tiles = "TileBoard/Tiles/";
  auto start = places("TileBoard/Tiles");
  zoomInto("TileBoard");

  // The same two swapped twice: both back where they were, the order as at the start.
  pick({tiles + "Tile4", tiles + "Tile5"});
  EXPECT_EQ(names(board.clear_objs)[3], "Tile5");
  pick({tiles + "Tile4", tiles + "Tile5"});
  EXPECT_EQ(childNames("TileBoard/Tiles"),
            (std::vector<std::string>{"Tile1", "Tile2", "Tile3", "Tile4", "Tile5", "Tile6", "Tile7",
                                      "Tile8", "Tile9"}));
  for (auto& [name, p] : places("TileBoard/Tiles"))
    EXPECT_LT(glm::distance(p, start[name]), 1e-3f) << name;
  EXPECT_EQ(plays("TileBoard/Solved"), 0);

  turnThereAndBack("TileBoard");
  pick({tiles + "Tile1", tiles + "Tile2"});
  expectAtRest("TileBoard/Tiles", start, board.clear_objs);
  EXPECT_EQ(plays("TileBoard/Solved"), 1);
  pick({tiles + "Tile3", tiles + "Tile6"});
  EXPECT_EQ(names(board.clear_objs)[2], "Tile3");
  EXPECT_EQ(plays("TileBoard/Solved"), 1);
  EXPECT_EQ(log::errorCount(), errorsBefore);
}

// ---- moon and sun tiles ----------------------------------------------------------------------

TEST_F(SwapBoard, MoonAndSunTilesSwapWithinTheirSetAndOpenTheLidOnce) {
  ASSERT_NE(loadRoom(R"(
    local room = require "kit.room"
    local events = require "kit.events"
    local swaps = require "kit.puzzles_swaps"
    return room.room { stage = 17, back = {
      swaps.box { position = { 4, 0, -6 }, moons = { 3, 1, 4, 2 }, suns = { 5, 3, 6, 4 },
                  moonsShown = false, sunsShown = false, opened = { { type = "TestStepCount" } } },
      events.object { name = "Moons", wall = "left", along = 4, height = 2, size = { 4, 4, 4 },
                      steps = { events.show { show = { "Back/TileBox/Lid/Moons" } } } },
      events.object { name = "Suns", wall = "left", along = 9, height = 2, size = { 4, 4, 4 },
                      steps = { events.show { show = { "Back/TileBox/Lid/Suns" } } } },
    } }
  )"),
            nullptr);
  auto& board = component<Puzzle_S17_Locker_Manager2>("Back/TileBox/Lock");
  const std::string moons = "Back/TileBox/Lid/Moons/", suns = "Back/TileBox/Lid/Suns/";
  auto tile = [](const std::string& set, const std::string& name) { return set + name + "/Piece"; };

  tap("Back/Moons");
  seconds(2);
  EXPECT_FALSE(board.isBox);  // one set on show is not enough
  tap("Back/Suns");
  seconds(2);
  EXPECT_TRUE(board.isBox);
  EXPECT_EQ(plays("Back/TileBox/Opened"), 1);
  auto startMoons = places("Back/TileBox/Lid/Moons");
  auto startSuns = places("Back/TileBox/Lid/Suns");
  zoomInto("Back/TileBox");

  // A moon and a sun lifted wait for partners of their own.
  pick({tile(moons, "Moon3"), tile(suns, "Sun5")}, 1);
  EXPECT_EQ(board.MoonList.size(), 1u);
  EXPECT_EQ(board.SunList.size(), 1u);
  EXPECT_FALSE(board.main_isMoving);
  pick({tile(moons, "Moon1")});
  pick({tile(suns, "Sun3")});
  EXPECT_EQ(names(board.MoonList_cur),
            (std::vector<std::string>{"Moon1", "Moon3", "Moon4", "Moon2"}));
  EXPECT_EQ(names(board.SunList_cur), (std::vector<std::string>{"Sun3", "Sun5", "Sun6", "Sun4"}));

  // The moons in order and the suns not: the lid stays shut.
  pick({tile(moons, "Moon3"), tile(moons, "Moon2")});
  pick({tile(moons, "Moon4"), tile(moons, "Moon3")});
  expectAtRest("Back/TileBox/Lid/Moons", startMoons, board.MoonList_cur);
  EXPECT_FALSE(at("Back/TileBox/Key").activeSelf());
  pick({tile(suns, "Sun5"), tile(suns, "Sun4")});
  pick({tile(suns, "Sun6"), tile(suns, "Sun5")});
  expectAtRest("Back/TileBox/Lid/Suns", startSuns, board.SunList_cur);
  EXPECT_TRUE(at("Back/TileBox/Key").activeSelf());
  EXPECT_TRUE(board.main_isMoving);
  Vec3 lid = at("Back/TileBox/Lid").transform().localEulerAngles();
  for (int i = 0; i < 3; ++i)
    EXPECT_LT(std::min(lid[i], 360 - lid[i]), 1.01f) << "the lid opens to its unrotated pose";

  // Opened, the tiles take no more taps and the opening list has run once.
  pick({tile(moons, "Moon1")});
  EXPECT_TRUE(board.MoonList.empty());
  EXPECT_EQ(plays("Back/TileBox/Opened"), 1);
  EXPECT_EQ(log::errorCount(), errorsBefore);
}

}  // namespace
}  // namespace hf::test
