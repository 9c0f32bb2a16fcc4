// halfturn-tool bake run as a program over a copy of the game's resources in which stage 1 is the
// walkthrough runner's small room (tests/tools/data/solve), with its two items: a key that has
// no model and a "broom" that has the game's broom.
#include "render/image.h"
#include "tool_run.h"

namespace {

namespace fs = std::filesystem;
using tool_run::read;
using tool_run::Result;

class BakeTest : public tool_run::ToolFolderTest {
 protected:
  void SetUp() override {
    ToolFolderTest::SetUp();
    fs::path data = fs::path(HALFTURN_SOURCE_RESOURCES) / ".." / "tests" / "tools" / "data";
    fs::copy(HALFTURN_SOURCE_RESOURCES, root(), fs::copy_options::recursive);
    fs::copy_file(data / "solve" / "room.lua", root() / "Prefabs/rooms/STAGE_1.lua",
                  fs::copy_options::overwrite_existing);
    fs::copy_file(data / "solve" / "Item.json", root() / "TextData/en/Item.json",
                  fs::copy_options::overwrite_existing);
    // The drawing a baked picture replaces.
    tool_run::write(root() / "Image/Items/1/broom.svg",
                    "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'/>");
  }
  fs::path root() const { return dir_ / "resources"; }
  hf::Image picture(const std::string& path) const {
    return hf::readImage((root() / path).string());
  }
};

// Mean brightness and warmth (red over blue) of a picture's opaque pixels.
struct Tone {
  double light = 0, warmth = 0;
};
Tone toneOf(const hf::Image& p) {
  Tone t;
  for (std::size_t i = 0; i < p.rgba.size(); i += 4) {
    t.light += (p.rgba[i] + p.rgba[i + 1] + p.rgba[i + 2]) / 3.0;
    t.warmth += p.rgba[i] - double(p.rgba[i + 2]);
  }
  double n = double(p.rgba.size() / 4);
  return {t.light / n, t.warmth / n};
}

TEST_F(BakeTest, DrawsTheItemsAndTheStageButtonFromTheRoom) {
  std::string stage0 = read(root() / "Image/UI/Menu/stage_00_normal.png");
  Result r = tool("bake 1 --resources resources");
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("stage 1: key has no model; its drawing stays"), std::string::npos) << r.out;

  hf::Image broom = picture("Image/Items/1/broom.png");
  ASSERT_EQ(broom.width, 118);
  ASSERT_EQ(broom.height, 118);
  EXPECT_EQ(broom.at(0, 0)[3], 0) << "the close-up's background is cut away";
  EXPECT_EQ(broom.at(117, 0)[3], 0);
  int solid = 0, top = 117, bottom = 0, leftmost = 117, rightmost = 0;
  for (int y = 0; y < 118; ++y) {
    for (int x = 0; x < 118; ++x) {
      if (broom.at(x, y)[3] < 250) continue;
      ++solid;
      top = std::min(top, y), bottom = std::max(bottom, y);
      leftmost = std::min(leftmost, x), rightmost = std::max(rightmost, x);
    }
  }
  EXPECT_GT(solid, 400) << "the broom itself is opaque";
  EXPECT_GT(std::max(bottom - top, rightmost - leftmost), 100) << "it fills the slot";
  EXPECT_GT(std::min(bottom - top, rightmost - leftmost), 70) << "it lies along the diagonal";
  EXPECT_FALSE(fs::exists(root() / "Image/Items/1/broom.svg")) << "the drawing is removed";

  hf::Image normal = picture("Image/UI/Menu/stage_01_normal.png");
  hf::Image locked = picture("Image/UI/Menu/stage_01_lock.png");
  hf::Image cleared = picture("Image/UI/Menu/stage_01_clear.png");
  for (const hf::Image* p : {&normal, &locked, &cleared}) {
    ASSERT_EQ(p->width, 282);
    ASSERT_EQ(p->height, 272);
    EXPECT_EQ(p->at(140, 200)[3], 255);
  }
  Tone n = toneOf(normal), l = toneOf(locked), c = toneOf(cleared);
  EXPECT_LT(l.light, n.light * 0.8) << "locked is dimmed";
  EXPECT_LT(std::abs(l.warmth), std::abs(n.warmth)) << "and drained of colour";
  EXPECT_GT(c.light, n.light) << "cleared is lit";
  EXPECT_GT(c.warmth, n.warmth) << "and warmed";
  EXPECT_EQ(read(root() / "Image/UI/Menu/stage_00_normal.png"), stage0) << "stage 0 is left be";
}

TEST_F(BakeTest, RefusesAStageWithoutARoom) {
  // Every stage of the game has its room, so the one past the last stands in, with a drawing.
  tool_run::write(root() / "Image/UI/Menu/stage_35_normal.svg",
                  "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'/>");
  Result r = tool("bake 35 --resources resources");
  EXPECT_EQ(r.status, 1) << r.out << r.err;
  EXPECT_NE(r.err.find("stage 35: there is no room template; its drawings stay"), std::string::npos)
      << r.err;
  EXPECT_TRUE(fs::exists(root() / "Image/UI/Menu/stage_35_normal.svg"));
}

}  // namespace
