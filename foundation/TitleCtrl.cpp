/*
 * Runs the title screen as one sequence, started on the first enable: it picks the picture, sizes
 * the camera, starts the music, waits for the title animation and then blinks the prompt. The
 * touch button is switched on only after the animation. Its click handler starts a second
 * sequence, which fades out, loads the main scene and moves the game state on to the menu.
 */
#include "foundation/TitleCtrl.h"

#include "UI/UI_FadeCtrl.h"
#include "foundation/AudioCtrl.h"
#include "foundation/JsonDataGame.h"
#include "foundation/Manager_Game.h"
#include "render/camera_component.h"
#include "render/render_system.h"
#include "scene/runtime.h"

using AudioData::BGM_data;
using AudioData::UI_data;

void TitleCtrl::onEnable() {
  if (started_) return;
  started_ = true;
  startSequence(Run());
}

void TitleCtrl::describe(hf::Fields& f) {
  f("anim_title", anim_title, hf::Fields::required);
  f("obj_touchScreen", obj_touchScreen, hf::Fields::required);
  f("obj_button", obj_button, hf::Fields::required);
  f("sp_title_kor", sp_title_kor, hf::Fields::required);
  f("sp_title_eng", sp_title_eng, hf::Fields::required);
  f("img_fade", img_fade, hf::Fields::required);
  f("img_title", img_title, hf::Fields::required);
  f.method("Cilck_Screen", [this] { Cilck_Screen(); });
}

hf::Sequence TitleCtrl::Run() {
  bool korean = JsonDataGame::instance->myLanguage == JsonDataGame::MyLang::kr;
  img_title->sprite = korean ? sp_title_kor : sp_title_eng;
  CameraSetting();
  AudioCtrl::instance->Play_BGM(BGM_data::bgm_3);
  while (anim_title->isPlaying())
    co_await hf::nextFrame();
  obj_button->setActive(true);
  // The loop has no end of its own, so a step placed after it would never run. Each pass flips the
  // prompt once, which makes a full on and off cycle one second long.
  for (;;) {
    obj_touchScreen->setActive(!obj_touchScreen->activeInHierarchy());
    co_await hf::waitSeconds(kBlinkSeconds);
  }
}

void TitleCtrl::CameraSetting() {
  hf::Vec2 screen = hf::RenderSystem::of(runtime()).screenSize();
  // Height over width. A 1080 x 1920 screen gives 1.778, just past the limit, and a size of about
  // 31.1; 1080 x 2400 gives 2.222 and about 38.9. A 3:4 screen gives 1.333 and keeps the size set
  // in the scene.
  float r = screen.y / screen.x;
  if (r < kTallAspect) return;
  if (auto* camera = runtime().findComponent<hf::Camera>()) {
    camera->settings().orthographicSize = r * kSizePerAspect;
  }
}

void TitleCtrl::Cilck_Screen() {
  AudioCtrl::instance->Play_UI(UI_data::ui_button_normal);
  startSequence(FadeOut(0.5f));
}

hf::Sequence TitleCtrl::FadeOut(float fadeTime) {
  co_await fadeImage(img_fade, 0, 1, fadeTime);
  runtime().loadScene("Play");
  // The game state lives in an object kept across scene loads, so the value set here still holds
  // in the new scene.
  Manager_Game::instance->state = Manager_Game::PlayState::Menu;
}

HF_REGISTER_COMPONENT(TitleCtrl);
