/*
 * Runs AudioSource and VideoPlayer as components of scene objects. The tests write media files and
 * scene scripts into the fixture's folder, load them through the runtime, step it with frames()
 * and then read the components' state. Video pictures arrive at a Screen that a resolver finds by
 * name. Video time follows the step passed to frames(), so picture numbers can be checked exactly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../scene/scene_fixture.h"
#include "core/log.h"
#include "media/audio_source.h"
#include "media/audio_system.h"
#include "media/video_player.h"
#include "media/video_writer.h"
#include "media_fixture.h"

using namespace hf;

namespace {

class MediaComponents : public test::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    audio_ = std::make_unique<AudioSystem>();
  }
  void TearDown() override {
    // Drops the resolver's share of the test's screen and keeps later tests from finding it.
    setVideoTargetResolver({});
    // Closed while the base fixture is still up, the reverse of SetUp, so sources left in the
    // scene can outlive the audio system.
    audio_.reset();
    SceneTest::TearDown();
  }
  // The object must exist and carry a T, because both results are dereferenced.
  template <class T>
  T& component(const std::string& path) {
    Object* o = runtime.find(path);
    EXPECT_NE(o, nullptr) << path;
    return *o->getComponent<T>();
  }

  std::unique_ptr<AudioSystem> audio_;
};

// Counts the pictures and keeps the size of the last one; the pixels themselves are ignored.
struct Screen : VideoTarget {
  int frames = 0, width = 0, height = 0;
  void showVideoFrame(int w, int h, const std::uint8_t*) override {
    ++frames;
    width = w;
    height = h;
  }
};

}  // namespace

TEST_F(MediaComponents, MusicOnAPersistentSourcePlaysOnAcrossSceneLoads) {
  test::writeWav(dir_ / "Audio/BGM/bgm_1.wav", test::constantSamples(test::kAudioRate, 100));
  test::writeWav(dir_ / "Audio/UI/ui_popup.wav", test::constantSamples(test::kAudioRate, 100));
  // AudioCtrl and Room leave out playOnAwake and are still expected to play, so it is on by
  // default. The two sources on Quiet stay silent for different reasons: one has a missing clip,
  // the other has playOnAwake turned off.
  write("scenes/Title.lua", R"(return { objects = {
    { name = "AudioCtrl", components = {
        { type = "AudioSource", clip = "Audio/BGM/bgm_1", volume = 0.5, loop = true } } },
    { name = "Room", components = {
        { type = "AudioSource", clip = "Audio/UI/ui_popup", loop = true } } },
    { name = "Quiet", components = {
        { type = "AudioSource", clip = "Audio/UI/ui_missing", playOnAwake = true },
        { type = "AudioSource", clip = "Audio/UI/ui_popup", playOnAwake = false } } } } })");
  write("scenes/Main.lua", "return { objects = {} }");
  // A starting count, so that errors logged earlier do not matter.
  const std::size_t errors = log::errorCount();
  runtime.loadScene("Title");
  frames(1);
  auto& music = component<AudioSource>("AudioCtrl");
  auto& room = component<AudioSource>("Room");
  EXPECT_TRUE(music.isPlaying());
  EXPECT_TRUE(music.loop());
  EXPECT_FLOAT_EQ(music.volume(), 0.5f);
  EXPECT_TRUE(room.isPlaying()) << "two sources at once";
  for (auto* quiet : runtime.find("Quiet")->getComponentsInChildren<AudioSource>()) {
    EXPECT_FALSE(quiet->isPlaying()) << quiet->clipPath();
  }
  EXPECT_EQ(log::errorCount(), errors) << "a missing clip is no error";

  // Must come before the load: it keeps the object alive and the music reference valid. The room
  // reference must not be used after the load, as its object is gone.
  runtime.find("AudioCtrl")->markPersistent();
  runtime.loadScene("Main");
  frames(2);
  EXPECT_EQ(runtime.find("Room"), nullptr);
  EXPECT_TRUE(music.isPlaying());

  // No frame is stepped between the switch and the check, so the change has to take effect at
  // once, both here and when shown again.
  runtime.find("AudioCtrl")->setActive(false);
  EXPECT_FALSE(music.isPlaying()) << "hiding stops it";
  runtime.find("AudioCtrl")->setActive(true);
  EXPECT_TRUE(music.isPlaying()) << "play on awake, again";
}

TEST_F(MediaComponents, AudioSourceLoadsItsClipAtEachPlayByPath) {
  Object* o = Object::create(runtime, "Ctrl");
  auto* s = o->addComponent<AudioSource>();
  frames(1);
  s->setClip("Audio/UI/ui_popup");
  s->play();
  EXPECT_FALSE(s->isPlaying()) << "nothing there yet";
  // The file appears only after a failed play, so the next play has to look for it again and not
  // reuse the earlier miss.
  test::writeWav(dir_ / "Audio/UI/ui_popup.wav", test::constantSamples(test::kAudioRate, 100));
  s->setClip("Audio/UI/ui_popup");
  s->play();
  EXPECT_TRUE(s->isPlaying());
}

TEST_F(MediaComponents, HintVideoPlaysIntoItsTargetPausesResumesAndEnds) {
  {
    std::filesystem::create_directories(dir_ / "HintVideo");
    // Width, height and pictures per second. The writer goes out of scope at the end of this
    // block, before the player opens the file.
    auto w = VideoWriter::open((dir_ / "HintVideo/Video_5.mp4").string(), {64, 96, 30});
    ASSERT_NE(w, nullptr);
    std::vector<std::uint8_t> rgba(64 * 96 * 4, 128);
    // Nine pictures, numbered 0 to 8, make 0.3 s of video.
    for (int i = 0; i < 9; ++i)
      w->write(rgba.data());
  }
  auto screen = std::make_shared<Screen>();
  // Holds its own share of the screen, and any other name finds no target.
  setVideoTargetResolver([screen](const std::string& name) -> std::shared_ptr<VideoTarget> {
    return name == "HintScreen" ? screen : nullptr;
  });
  write("panel.lua", R"(return { name = "Panel", children = {
    { name = "Video", active = false, components = {
        { type = "VideoPlayer", targetTexture = "HintScreen" } } } } })");
  ASSERT_NE(instantiate(runtime, "panel"), nullptr);
  frames(1);
  Object* video = runtime.find("Panel/Video");
  auto& player = *video->getComponent<VideoPlayer>();

  // The play button: show, set the address, then pause if playing, else play.
  int ended = 0;
  auto press = [&] {
    video->setActive(true);
    // Set again at every press, also while playing or paused; the frame checks below show that the
    // same address does not rewind the video.
    player.setUrl("HintVideo/Video_5.mp4");
    if (player.isPlaying()) {
      player.pause();
    } else {
      player.play();
    }
    // Handlers pile up, one more for each press, and a press that pauses adds one too.
    player.addEndHandler([&](VideoPlayer& p) {
      ++ended;
      p.object().setActive(false);
    });
  };
  press();
  EXPECT_TRUE(player.isPlaying());
  EXPECT_EQ(player.target(), screen) << "found by its name";
  EXPECT_EQ(screen->frames, 1) << "the first picture at once";
  EXPECT_EQ(screen->width, 64);
  EXPECT_EQ(screen->height, 96);
  frames(6, 1.0 / 30);
  const long long at = player.frame();
  EXPECT_EQ(at, 6);
  press();
  EXPECT_FALSE(player.isPlaying());
  frames(5, 1.0 / 30);
  EXPECT_EQ(player.frame(), at) << "held while paused";
  press();
  frames(1, 1.0 / 30);
  EXPECT_EQ(player.frame(), at + 1) << "resumed where it paused, not restarted";
  // One picture at the first press, six while playing and one after resuming; the five paused
  // steps add none.
  EXPECT_EQ(screen->frames, 8);

  // From picture 7, ten steps run well past the last one, 8.
  frames(10, 1.0 / 30);
  // The first handler to run already hides the object, yet the other two must still be called.
  EXPECT_EQ(ended, 3) << "each handler added by a press is called";
  EXPECT_FALSE(video->activeSelf());
  EXPECT_FALSE(player.isPlaying());

  press();
  EXPECT_TRUE(player.isPlaying());
  EXPECT_EQ(player.frame(), 0) << "shown again, it plays from the start";
}
