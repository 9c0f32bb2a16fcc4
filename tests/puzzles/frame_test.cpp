// What the puzzles share: the ordered comparison and the press that returns.
#include <gtest/gtest.h>

#include "../scene/scene_fixture.h"
#include "core/ref.h"
#include "puzzles/AreListsEqual.h"
#include "puzzles/PuzzleFrame.h"
#include "scene/transform.h"

namespace hf::test {
namespace {

TEST(AreListsEqual, ComparesInOrderAndByLength) {
  struct Case {
    std::vector<int> a, b;
    bool equal;
  };
  const Case cases[] = {
      {{}, {}, true},
      {{1, 2, 3}, {1, 2, 3}, true},
      {{1, 2, 3}, {3, 2, 1}, false},
      {{1, 2}, {1, 2, 3}, false},  // a prefix is not the answer
      {{1, 2, 3}, {1, 2}, false},
      {{4}, {5}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AreListsEqual(c.a, c.b), c.equal) << c.a.size() << " against " << c.b.size();

  // Scene objects by identity, not by what they hold.
  Runtime runtime;
  Ref<Object> one = Object::create(runtime, "Piece"), two = Object::create(runtime, "Piece");
  EXPECT_TRUE(AreListsEqual(std::vector{one, two}, std::vector{one, two}));
  EXPECT_FALSE(AreListsEqual(std::vector{one, two}, std::vector{two, one}));
  EXPECT_FALSE(AreListsEqual(std::vector{one}, std::vector{two}));
}

class PressTest : public SceneTest {};

TEST_F(PressTest, PressMovesAlongThePiecesOwnAxesAndComesBackOnce) {
  Object* piece = Object::create(runtime, "Button");
  Transform& t = piece->transform();
  t.setLocalPosition({1, 2, 3});
  t.setLocalEulerAngles({0, 90, 0});  // its own +z is the world's +x
  t.setLocalScale(Vec3(2));
  Vec3 curPos{0};
  Tween moveTween;
  int returned = 0;
  puzzle::pressAndReturn(t, {0, 0, 0.1f}, 0.1f, Easing(), curPos, moveTween, [&] { ++returned; });
  EXPECT_EQ(curPos, Vec3(1, 2, 3));

  // Out to the offset, which it reaches exactly, and back.
  float furthest = 0;
  for (int i = 0; i < 30 && !returned; ++i) {
    frames(1);
    furthest = std::max(furthest, t.position().x);
    EXPECT_NEAR(t.position().z, 3.0f, 1e-4f);
  }
  EXPECT_NEAR(furthest, 1.2f, 1e-4f);
  EXPECT_NEAR(t.position().x, 1.0f, 1e-4f);
  EXPECT_EQ(returned, 1);
  EXPECT_FALSE(moveTween.active());
  frames(10);
  EXPECT_EQ(returned, 1);
}

}  // namespace
}  // namespace hf::test
