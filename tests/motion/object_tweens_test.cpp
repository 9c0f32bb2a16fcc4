/*
 * Runs tweens on live scene objects: moves, turns, scaling, fades and colours, and easings read
 * from data. A test sets a starting pose, makes its tweens, steps a fixed number of frames and
 * compares the result with values worked out for 60 frames a second. Tweens advance in their own
 * phase, after update() and sequences and before lateUpdate(), in the order they were made;
 * several expected numbers rest on that order. Tweens belong to an object, so they can be killed
 * through it and end when it is destroyed.
 */
#include "motion/object_tweens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../scene/scene_fixture.h"
#include "core/log.h"
#include "motion/easing_field.h"
#include "motion/timeline.h"
#include "motion/tween_system.h"
#include "scene/transform.h"
#include "tween_probes.h"

using namespace hf;
using test::Group;
using test::Lamp;

namespace {

// Registration lets data name these types. The pop-up in animation_test.cpp uses both names and
// does not register them itself.
HF_REGISTER_COMPONENT(Lamp);
HF_REGISTER_COMPONENT(Group);

void expectNear(Vec3 a, Vec3 b, float tolerance = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

class ObjectTweens : public test::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    log::resetErrorCount();
  }
  Object* make(const std::string& name, Object* parent = nullptr) {
    return Object::create(runtime, name, parent);
  }
};

}  // namespace

TEST_F(ObjectTweens, OneAxisMoveLeavesTheOtherAxesAlone) {
  Object* o = make("Key");
  o->transform().setPosition({1, 2, 3});
  tween::moveY(o->transform(), 5, 0.5f);
  // Two tweens drive one transform at the same time, and the loop writes z between their steps.
  // Each must therefore read the current position and replace just its own axis.
  tween::moveX(o->transform(), -1, 0.25f).ease(Ease::Linear);
  for (int i = 0; i < 40; ++i) {
    Vec3 p = o->transform().localPosition();
    o->transform().setLocalPosition({p.x, p.y, float(i)});  // someone else drives z
    frames(1);
  }
  Vec3 p = o->transform().position();
  EXPECT_EQ(p.x, -1);
  EXPECT_EQ(p.y, 5);
  // The last value the loop wrote. A tween that put back the whole position it started from would
  // give 3.
  EXPECT_EQ(p.z, 39);
}

TEST_F(ObjectTweens, AWorldMoveUnderATurningParentEndsAtTheWorldTarget) {
  Object* room = make("Room");
  Object* button = make("Button", room);
  button->transform().setLocalPosition({4, 1, 0});
  Vec3 start = button->transform().position();  // the room made first turns first
  Vec3 target{-2, 3, 5};
  // Half a turn is equally short both ways, so the euler mode is used to settle the direction.
  tween::rotate(room->transform(), Vec3(0, 180, 0), 1, RotateMode::euler).ease(Ease::Linear);
  tween::move(*button, target, 1).ease(Ease::Linear);
  frames(30);
  // The move took its start after the room's first step, and keeps to the world line since.
  start = eulerToQuat({0, 3, 0}) * start;
  // 180 degrees in 60 frames is 3 a frame, which is the turn applied to the start above. After 30
  // of 60 frames the button must be halfway along a straight world line, although its parent has
  // turned by 90 degrees.
  expectNear(button->transform().position(), start + (target - start) * 0.5f);
  frames(30);
  expectNear(button->transform().position(), target);
  EXPECT_NEAR(room->transform().eulerAngles().y, 180, 1e-3f);
}

TEST_F(ObjectTweens, MoveByAlongTheObjectsOwnScaledAxes) {
  Object* o = make("Button");
  o->transform().setLocalEulerAngles({0, 90, 0});
  // At scale 2, one unit along the object's own z covers two world units, and the turn points it
  // along x. The second move names no space and goes one world unit up, whatever the scale.
  // Together they give {2, 1, 0}.
  o->transform().setLocalScale(Vec3(2));
  auto press = tween::timeline();
  press
      .append(tween::moveBy(*o, {0, 0, 1}, 0.2f, Space::local))  // its own z is the world's x
      .append(tween::moveBy(*o, {0, 1, 0}, 0.2f));
  frames(25);
  expectNear(o->transform().position(), {2, 1, 0});
}

TEST_F(ObjectTweens, TurnsTheShortWayOrByTheAnglesGiven) {
  // Halfway values: shortest goes to -90, so -45 reads as 315; euler reaches 180 of 360; add gives
  // 90 + 180 = 270; addLocal gives 90 + 135 = 225. The ends are read back within one turn, so 450
  // becomes 90 and 360 becomes 0.
  struct Case {
    const char* what;
    Vec3 from, degrees;
    RotateMode mode;
    float halfwayY, endY;
  } cases[] = {
      {"shortest to 270 goes back by 90", {0, 0, 0}, {0, 270, 0}, RotateMode::shortest, 315, 270},
      {"euler to 360 spins a full turn", {0, 0, 0}, {0, 360, 0}, RotateMode::euler, 180, 0},
      {"add 360 spins from where it is", {0, 90, 0}, {0, 360, 0}, RotateMode::add, 270, 90},
      {"addLocal turns about its own axes", {0, 90, 0}, {0, 270, 0}, RotateMode::addLocal, 225, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Object* dial = make("Dial");
    dial->transform().setLocalEulerAngles(c.from);
    tween::rotate(*dial, c.degrees, 1, c.mode).ease(Ease::Linear);
    frames(30);
    EXPECT_NEAR(dial->transform().localEulerAngles().y, c.halfwayY, 1e-2f);
    frames(30);
    EXPECT_EQ(dial->transform().localEulerAngles().y, c.endY);  // read back whole
  }
}

TEST_F(ObjectTweens, TwoRelativeTurnsAddUp) {
  Object* knob = make("Knob");
  knob->transform().setLocalEulerAngles({0, 0, 30});
  auto twice = tween::timeline();
  // The second turn must take its start when the first has ended, not when it is made; otherwise
  // the knob would finish at 90 degrees instead of 180.
  twice.append(tween::turn(*knob, {0, 90, 0}, 0.2f)).append(tween::turn(*knob, {0, 90, 0}, 0.2f));
  frames(30);
  Quat expected = glm::normalize(eulerToQuat({0, 0, 30}) * eulerToQuat({0, 180, 0}));
  Quat q = knob->transform().localRotation();
  // A quaternion and its negative are the same rotation, so the sign of the dot product is
  // dropped.
  EXPECT_NEAR(std::abs(glm::dot(q, expected)), 1, 1e-6f);
}

TEST_F(ObjectTweens, RunWhileHiddenAndDieSilentlyWithTheirObject) {
  Object* shown = make("Shown");
  Object* hidden = make("Hidden");
  hidden->setActive(false);
  int completions = 0;
  tween::scale(*hidden, 3, 0.2f).onComplete([&] { ++completions; });
  Tween doomed = tween::move(*shown, {9, 9, 9}, 0.5f).onComplete([&] { ++completions; });
  frames(5);
  destroy(shown);  // takes effect at the end of this frame
  frames(40);
  EXPECT_EQ(hidden->transform().localScale(), Vec3(3));
  // The one completion is the hidden object's scaling. The move whose object was destroyed ends
  // without calling its handler or logging an error.
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(doomed.active());
  EXPECT_EQ(tweenerOf(runtime).count(), 0u);
  EXPECT_EQ(log::errorCount(), 0u);
}

namespace {

// Makes a tween in its update and reads the value from a sequence and from lateUpdate.
class PhaseProbe : public Component {
  HF_COMPONENT(PhaseProbe)
 public:
  std::vector<float> seen;
  bool made = false;
  void start() override { startSequence(watch()); }
  void update() override {
    // Made in update(), the tween already takes its first step in the tween phase of the same
    // frame. The flag keeps later frames from adding more.
    if (!made) tween::moveX(transform(), 1, 0.1f).ease(Ease::Linear);
    made = true;
  }
  void lateUpdate() override { seen.push_back(transform().position().x); }
  Sequence watch() {
    for (;;) {
      // Both readers share one list. At x = 0 this stores -10, which can't be mistaken for a
      // position seen by lateUpdate().
      seen.push_back(-transform().position().x - 10);  // marks the sequence's readings
      co_await nextFrame();
    }
  }
};

}  // namespace

TEST_F(ObjectTweens, AdvanceInTheTweenPhaseOnScaledTime) {
  Object* o = make("Probe");
  auto* p = o->addComponent<PhaseProbe>();
  frames(1);
  // Frame 1: the sequence runs before the tweens (x still 0), lateUpdate after them.
  ASSERT_EQ(p->seen.size(), 2u);
  EXPECT_EQ(p->seen[0], -10);
  EXPECT_NEAR(p->seen[1], 1.0f / 6, 1e-5f);
  // The move takes 6 frames at full speed. At half speed the next 5 count as 2.5, so with the
  // first frame it stands at 3.5 of 6.
  frameTime().scale = 0.5;
  frames(5);
  frameTime().scale = 1;
  EXPECT_NEAR(o->transform().position().x, 3.5f / 6, 1e-5f);
}

TEST_F(ObjectTweens, FadesAndColoursThroughChannels) {
  Object* led = make("Led");
  auto* lamp = led->addComponent<Lamp>();
  Object* panel = make("Panel");
  auto* group = panel->addComponent<Group>();
  lamp->color = Color(0, 1, 0, 1);
  // Three yoyo passes run 1 to 0, back to 1 and to 0 again, so an odd count ends on the target.
  // They take 36 frames, within the 43 stepped below.
  tween::fade(*led, 0, 0.2f).loops(3, LoopType::yoyo);
  tween::color(*led, Color(0, 3, 0, 1), 0.2f, channel::emission);
  tween::fade(*panel, 0.25f, 0.2f);
  tween::property(*group, channel::fill, 1, 0.2f);
  frames(3);
  lamp->color.r = 0.5f;  // changed meanwhile: the fade leaves it
  frames(40);
  EXPECT_EQ(lamp->color, Color(0.5f, 1, 0, 0));
  EXPECT_EQ(lamp->emission, Color(0, 3, 0, 1));
  EXPECT_EQ(group->alpha, 0.25f);
  EXPECT_EQ(group->fill, 1);
  // The panel has a Group and no lamp, so there is no colour to drive; that is an error at the
  // call, not a tween that does nothing.
  EXPECT_THROW(tween::color(*panel, Color(), 1), ScriptError);

  tween::move(*led, {1, 1, 1}, 1);
  tween::fade(*led, 1, 1);
  Tween other = tween::fade(*panel, 1, 1);
  // Passing true brings the tweens to their end values before removing them. The result counts the
  // led's move and fade, and the panel's fade goes on.
  EXPECT_EQ(tween::kill(*led, true), 2);
  EXPECT_EQ(led->transform().position(), Vec3(1));
  EXPECT_EQ(lamp->color.a, 1);
  EXPECT_TRUE(other.active());
}

namespace {

class Presser : public Component {
  HF_COMPONENT(Presser)
 public:
  EasingField curve;
  void describe(Fields& f) override { f("curve", curve); }
};
HF_REGISTER_COMPONENT(Presser);

}  // namespace

TEST_F(ObjectTweens, EasingFieldsNameACurveOrACurveFile) {
  write("Curves/slow.lua", "return { keys = { {0, 0}, {1, 1} }, tangents = \"flat\" }");
  // Four cases: a named ease, the path of a curve file, no value, and a name that is neither.
  write("pieces.lua", R"(
    return { name = "Pieces", children = {
      { name = "A", components = { { type = "Presser", curve = "InQuad" } } },
      { name = "B", components = { { type = "Presser", curve = "Curves/slow" } } },
      { name = "C", components = { { type = "Presser" } } },
      { name = "D", components = { { type = "Presser", curve = "Wobbly" } } } } })");
  // The unknown name is expected to log an error, which is kept off the terminal but still
  // counted.
  log::setTerminalErrors(false);
  Object* root = instantiate(runtime, "pieces");
  log::setTerminalErrors(true);
  ASSERT_NE(root, nullptr);
  // Returns a reference into the component, so it is valid only while the pieces exist.
  auto easing = [&](const char* name) -> const Easing& {
    return root->find(name)->getComponent<Presser>()->curve;
  };
  EXPECT_FLOAT_EQ(easing("A")(0.5f), 0.25f);
  EXPECT_FLOAT_EQ(easing("B")(0.25f), 0.15625f);
  EXPECT_EQ(easing("C").named(), kDefaultEase);
  // An unknown name leaves the default easing in place and doesn't stop the object from being
  // built.
  EXPECT_EQ(easing("D").named(), kDefaultEase);
  EXPECT_EQ(log::errorCount(), 1u);  // the unknown name, reported where it is
}
