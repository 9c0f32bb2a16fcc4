/*
 * Boots a game on a stepped clock and takes it from the title into an open room. Time passes only
 * through frame(), which run() and the waits in enterRoom() repeat, so the clock, the frame count
 * and the hook advance together. boot() has to succeed first, since it sets the seam that frame()
 * dereferences.
 */
#include "tools/solve_game.h"

#include <stdlib.h>

#include <cmath>

#include "UI/UI_FadeCtrl.h"
#include "device/input.h"
#include "foundation/Manager_Game.h"
#include "foundation/TitleCtrl.h"
#include "render/render_system.h"
#include "room/RoomCtrl.h"
#include "scene/runtime.h"
#include "tools/stepped_host.h"

namespace {
constexpr double kEnterSeconds = 10;  // at most, to reach the title and then to open a room
}  // namespace

SolveGame::~SolveGame() {
  // The source is this object's own finger_, so it is detached before that member is destroyed; a
  // boot that failed early never attached it.
  if (inputInstalled_) hf::input().setSource(nullptr);
}

bool SolveGame::boot(std::string& error) {
  SteppedRun run{config_.data, config_.width, config_.height, config_.language,
                 hf::LocalDateTime{2025, 1, 1, 12, 0, 0}};
  if (!startSteppedHost(host_, run, seam_, error)) return false;
  hf::input().reset();
  hf::input().setScreenSize(host_.window().screenSize());
  hf::input().setSource(&finger_);
  inputInstalled_ = true;
  if (config_.draft) {
    hf::Quality draft;
    draft.renderScale = 0.25f;
    draft.hdr = false;
    draft.shadows = hf::ShadowMode::none;
    draft.bloom = false;
    hf::RenderSystem::of(runtime()).setQuality(draft);
  }
  frame();
  return true;
}

void SolveGame::frame() {
  double dt = frameSeconds();
  seam_->advance(dt);
  // Counted before the increment, so the first frame is drawn, then frames 30, 60 and so on.
  if (config_.draft)
    hf::RenderSystem::of(runtime()).setDrawing(frames_ % kDraftDrawEvery == 0);
  host_.frame(dt);
  ++frames_;
  if (afterFrame) afterFrame();
}

void SolveGame::run(double seconds) {
  // Rounded to whole frames: 0.8 s at 60 fps is 48 frames, and under half a frame runs none.
  for (long n = std::lround(seconds * config_.fps); n > 0; --n)
    frame();
}

bool SolveGame::enterRoom(int stage, std::string& error) {
  hf::Runtime& rt = runtime();
  auto until = [&](auto done) {
    // A condition that already holds costs no frame; at 60 fps the wait gives up after about 600.
    for (double t = 0; t < kEnterSeconds && !done(); t += frameSeconds())
      frame();
    return done();
  };
  // The title takes a tap once its prompt is up, as a player's, and fades into the main scene.
  auto prompt = [&] {
    TitleCtrl* title = rt.sceneName() == "Title" ? rt.findComponent<TitleCtrl>() : nullptr;
    return title && title->obj_button && title->obj_button->activeInHierarchy();
  };
  if (!until(prompt)) {
    error = "the game never reached its title's prompt";
    return false;
  }
  hf::Vec2 middle = screen() * 0.5f;
  finger_.down(middle);
  frame();
  // Only queued here; the first frame of the wait below delivers the release.
  finger_.up(middle);
  // The main scene opens with a fade of its own.
  if (!until([&] {
        return rt.sceneName() == "Play" && UI_FadeCtrl::instance &&
               !UI_FadeCtrl::instance->img_fade->object().activeSelf();
      })) {
    error = "a tap on the title did not open the main scene";
    return false;
  }
  if (!RoomCtrl::instance) {
    error = "the main scene has no room loader";
    return false;
  }
  RoomCtrl::instance->Load_Room(stage);
  if (!until([] {
        return Manager_Game::instance &&
               Manager_Game::instance->state == Manager_Game::PlayState::Play;
      })) {
    error = "the room was never handed to the player";
    return false;
  }
  return true;
}
