/*
 * Checks the Animation component and the Clip data it plays. The fixture writes a clip and a
 * pop-up as Lua files; tests build the pop-up and either step frames or sample the clip at a
 * chosen time. Clip events reach the Listener component by method name and are noted in one shared
 * list, which SetUp() empties before each scene test. The last test parses a Clip straight from
 * JSON and needs no scene.
 */
#include "motion/animation.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../scene/scene_fixture.h"
#include "core/log.h"
#include "scene/transform.h"
#include "tween_probes.h"

using namespace hf;
using test::Group;
using test::Lamp;

namespace {

// Shared by the whole file because the lambdas in describe() capture nothing. Without the clear in
// SetUp(), events of one test would show up in the next.
std::vector<std::string> calls;

// Receives clip events by method name.
class Listener : public Component {
  HF_COMPONENT(Listener)
 public:
  void describe(Fields& f) override {
    // The names here must match the "method" texts in the clips. Say receives the event's
    // argument, while OnShown takes none.
    f.method("OnShown", [] { calls.push_back("shown"); });
    f.method("Say", [](const std::string& a) { calls.push_back("say " + a); });
  }
};
HF_REGISTER_COMPONENT(Listener);

class Animations : public test::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    calls.clear();
    // The count belongs to the log and not to a test, so it is zeroed for the exact comparisons
    // below.
    log::resetErrorCount();
    // A pop-up: slides in, turns the badge 270 degrees, shows the badge, fades the panel's group
    // in and the lamp's colour out, fills the bar.
    write("Animations/pop.lua", R"(
      return { length = 1, wrap = "once",
        curves = {
          { path = "", property = "position.x", keys = { {0, -4}, {1, 0} } },
          { path = "Badge", property = "rotation.y", keys = { {0, 0}, {1, 270} } },
          { path = "Badge", property = "active", keys = { {0, 0}, {0.5, 1} } },
          { path = "", property = "alpha", keys = { {0, 0}, {0.5, 1} } },
          { path = "Badge", property = "color.a", keys = { {0, 1}, {1, 0} } },
          { path = "", property = "fill", keys = { {0, 0, 0}, {1, 1, 0} } },
        },
        events = { { time = 0.5, method = "OnShown" }, { time = 1, method = "Say", argument = "end" } } })");
    // Automatic play is off so that a test decides when the clip starts. The badge begins tilted
    // by 30 degrees about x, an axis the clip leaves alone, to show that turning y keeps it.
    write("popup.lua", R"(
      return { name = "Popup",
        components = { { type = "Animation", clips = { "Animations/pop" }, playAutomatically = false },
                       { type = "Group" }, { type = "Listener" } },
        children = { { name = "Badge", rotation = {30, 0, 0}, components = { { type = "Lamp" } } } } })");
  }
  Object* popup() {
    Object* o = instantiate(runtime, "popup");
    EXPECT_NE(o, nullptr);
    return o;
  }
};

}  // namespace

TEST_F(Animations, ReportsPlayingAsSoonAsStartedAndEndsAfterItsLength) {
  Object* o = popup();
  auto* anim = o->getComponent<Animation>();
  ASSERT_NE(anim, nullptr);
  EXPECT_FALSE(anim->isPlaying());
  // The clip is listed as "Animations/pop" and is played by the last part of that path.
  ASSERT_TRUE(anim->play("pop"));
  EXPECT_TRUE(anim->isPlaying());
  EXPECT_TRUE(anim->isPlaying("pop"));
  EXPECT_EQ(o->transform().localPosition().x, -4);  // its start pose at once
  EXPECT_FALSE(o->find("Badge")->activeSelf());
  // At 60 frames a second, 59 frames fall just short of the clip's 1 s and the next one reaches
  // it. The event at time 1 must still be sent on that closing frame.
  frames(59);
  EXPECT_TRUE(anim->isPlaying());
  frames(1);
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_EQ(o->transform().localPosition().x, 0);  // landed on its end pose
  EXPECT_EQ(calls, (std::vector<std::string>{"shown", "say end"}));
  // An unknown clip name is answered with false and is not logged as an error.
  EXPECT_FALSE(anim->play("missing"));
  EXPECT_EQ(log::errorCount(), 0u);
}

TEST_F(Animations, SamplesEveryKindOfPropertyAtATime) {
  Object* o = popup();
  auto* anim = o->getComponent<Animation>();
  Object* badge = o->find("Badge");
  ASSERT_TRUE(anim->sample("pop", 0.75f));
  EXPECT_FALSE(anim->isPlaying());
  // Two keys without slopes make a line: -4 + 4 * 0.75 = -1. The same rule gives 270 * 0.75 =
  // 202.5 for the turn and 1 - 0.75 = 0.25 for the lamp's alpha.
  EXPECT_NEAR(o->transform().localPosition().x, -1, 1e-5f);
  Vec3 e = badge->transform().localEulerAngles();
  EXPECT_NEAR(e.y, 202.5f, 1e-3f);  // past 180, on the way to 270
  EXPECT_NEAR(e.x, 30, 1e-3f);      // the angle no curve drives is kept
  EXPECT_TRUE(badge->activeSelf());
  // The last alpha key is at 0.5 s, and its value holds from there on.
  EXPECT_EQ(o->getComponent<Group>()->alpha, 1);
  EXPECT_NEAR(badge->getComponent<Lamp>()->color.a, 0.25f, 1e-5f);
  EXPECT_EQ(badge->getComponent<Lamp>()->color.r, 1);
  EXPECT_NEAR(o->getComponent<Group>()->fill, 0.84375f, 1e-5f);  // eased by flat tangents
  // Sampling may go back in time: the pose follows from the time given, so the badge shown at 0.75
  // s is hidden again.
  anim->sample("pop", 0.25f);
  EXPECT_FALSE(badge->activeSelf());  // the flag switches at its keys only
  EXPECT_NEAR(o->getComponent<Group>()->alpha, 0.5f, 1e-5f);
}

TEST_F(Animations, WrapModesAndRepeatedEvents) {
  Clip c;
  c.length = 2;
  // With a length of 2, loop takes 4.5 to 4.5 - 4 = 0.5. A pingPong period is 4, so 3.5 is on the
  // way back at 4 - 3.5 = 0.5 and 4.5 is on the way out again at 0.5. Both once and clamp stay at
  // 2, but clamp never counts as over.
  struct Case {
    WrapMode wrap;
    double elapsed;
    float time;
    bool over;
  } cases[] = {
      {WrapMode::once, 3, 2, true},           {WrapMode::clamp, 3, 2, false},
      {WrapMode::loop, 4.5, 0.5f, false},     {WrapMode::pingPong, 3.5, 0.5f, false},
      {WrapMode::pingPong, 4.5, 0.5f, false},
  };
  for (const Case& k : cases) {
    c.wrap = k.wrap;
    EXPECT_FLOAT_EQ(c.sampleTime(k.elapsed), k.time);
    EXPECT_EQ(c.over(k.elapsed), k.over);
  }

  Object* o = Object::create(runtime, "Cursor");
  o->addComponent<Listener>();
  auto* anim = o->addComponent<Animation>();
  Clip blink;
  blink.name = "blink";
  blink.length = 0.5f;
  blink.wrap = WrapMode::pingPong;
  blink.events = {{0.25f, "OnShown", ""}};
  anim->addClip(blink);
  int heard = 0;
  // Events go two ways, to the component method by name and to listeners added in code, so both
  // counts must come to 4.
  anim->addEventListener([&](const ClipEvent& e) { heard += e.method == "OnShown"; });
  anim->play("blink");
  frames(120);  // two periods of out and back, each passing 0.25 s twice
  EXPECT_TRUE(anim->isPlaying());
  EXPECT_EQ(calls.size(), 4u);
  EXPECT_EQ(heard, 4);
}

TEST_F(Animations, PlaysItsDefaultClipWhenShownAndNamesBadData) {
  // This clip is well formed and loads; its unknown property is found when it is played. The next
  // one has an unknown wrap word and fails while loading.
  write("Animations/bad.lua",
        R"(return { curves = { { path = "", property = "wobble.q", keys = { {0, 1} } } } })");
  write("Animations/broken.lua", R"(return { wrap = "sometimes" })");
  write("cursor.lua", R"(
    return { name = "Cursor", active = false,
      components = { { type = "Animation", clips = { "Animations/pop", "Animations/bad", "Animations/broken" }, clip = "bad" } } })");
  // The errors are expected, so they are kept off the terminal; they are counted all the same.
  log::setTerminalErrors(false);
  Object* o = instantiate(runtime, "cursor");
  ASSERT_NE(o, nullptr);
  auto* anim = o->getComponent<Animation>();
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_EQ(log::errorCount(), 0u);  // made hidden: nothing loaded yet
  o->setActive(true);
  log::setTerminalErrors(true);
  // A clip that fails to load is left out without stopping the others.
  EXPECT_EQ(anim->clips().size(), 2u);
  EXPECT_TRUE(anim->isPlaying("bad"));
  EXPECT_EQ(log::errorCount(), 2u);  // the broken clip at load, the unknown property at play
}

TEST(Clip, ReadsDataAndNamesTheFault) {
  using Json = nlohmann::ordered_json;
  // The events are given out of order and must come out sorted by time. No length is given, so it
  // is the later of the last key, 0.4, and the last event, 0.9.
  Clip c = Clip::fromJson(Json::parse(R"({"wrap": "loop", "curves": [
      {"property": "scale.x", "keys": [[0, 1], [0.4, 2]]}],
      "events": [{"time": 0.9, "method": "B"}, {"time": 0.1, "method": "A"}]})"),
                          "Animations/x");
  EXPECT_EQ(c.name, "Animations/x");
  EXPECT_EQ(c.wrap, WrapMode::loop);
  EXPECT_FLOAT_EQ(c.length, 0.9f);  // the last key or event
  EXPECT_EQ(c.events.front().method, "A");
  try {
    // The curve has no keys. The message must use the name in the data, "toast", rather than the
    // fallback "x", and count curves from 1.
    Clip::fromJson(Json::parse(R"({"name": "toast", "curves": [{"property": "alpha"}]})"), "x");
    FAIL();
  } catch (const ScriptError& e) {
    EXPECT_NE(std::string(e.what()).find("clip toast: curves[1]"), std::string::npos) << e.what();
  }
}
