/*
 * Plays a room's title card as one sequence and then hands over control. Show_Popup starts OnShow,
 * which blocks input and locks turning, wipes the bar in, types the title, wipes the bar out, and
 * only then lifts both locks and sets the play states. Both wipes go through SetFadeAmount, which
 * keeps the material value and the bar's fill in step.
 */
#include "UI/UI_StartPopup.h"

#include <algorithm>

#include "UI/ScreenState.h"
#include "UI/UI_Block.h"
#include "UI/UI_HintMenual.h"
#include "UI/UI_TipCtrl.h"
#include "UI/image_fade.h"
#include "core/clock.h"
#include "foundation/AudioCtrl.h"
#include "foundation/Manager_Game.h"
#include "room/StageManager.h"
#include "room/TurnRoom.h"

hf::Ref<UI_StartPopup> UI_StartPopup::instance;

namespace {
float clamp01(double v) {
  return float(std::clamp(v, 0.0, 1.0));
}
int CurrentStage() {
  // Without a stage manager the game manager supplies the number, so it must exist by then.
  return StageManager::instance ? StageManager::instance->myStage : Manager_Game::instance->myStage;
}
}  // namespace

void UI_StartPopup::awake() {
  if (!instance) instance = this;
}

void UI_StartPopup::start() {
  mat.setFloat("_FadeAmount", 1);
}

void UI_StartPopup::describe(hf::Fields& f) {
  f("obj_root", obj_root, hf::Fields::required);
  f("tmp_text", tmp_text, hf::Fields::required);
  f("img_bar", img_bar, hf::Fields::required);
  f("img_back", img_back, hf::Fields::required);
}

std::string UI_StartPopup::Title(int chapter, int stage) {
  // Stage 0 gives 8 % 7 = 1 and stage 5 gives 6; stage 6 gives 14 % 7 = 0, which becomes 7, and
  // stage 7 starts again at 1.
  int k = (stage + 8) % 7;
  if (k == 0) k = 7;
  return "ROOM " + std::to_string(chapter) + "-" + std::to_string(k);
}

void UI_StartPopup::Show_Popup() {
  startSequence(OnShow());
  if (UI_HintMenual::instance) UI_HintMenual::instance->Init();
}

// The bar's shader: the amount uncovers the bar from its left edge, whole at -0.1.
void UI_StartPopup::SetFadeAmount(float v) {
  mat.setFloat("_FadeAmount", v);
  // An amount of 1 gives a fill of 0, 0.45 gives 0.55 / 1.1 = 0.5, and -0.1 gives 1.
  img_bar->fillAmount = clamp01((1.0 - v) / 1.1);
}

hf::Sequence UI_StartPopup::OnShow() {
  // Read before the first wait, so the title and the stage 0 check at the end use the same stage
  // even if the managers change meanwhile.
  int stage = CurrentStage();
  int chapter = Manager_Game::instance->myChapter;

  UI_Block::instance->SetActiveBlock(true);
  startSequence(Fade_Back(0, 0.05f, 0.2f));
  obj_root->setActive(true);
  if (TurnRoom::instance) TurnRoom::instance->ZoominLockTurn();
  tmp_text->setText("");

  double v = 0;
  do {
    // v grows by twice the frame time, so the wipe lasts about half a second. Capping it at 1
    // makes the last step land on 1 - 1.1 = -0.1.
    v += 2 * hf::frameTime().delta;
    SetFadeAmount(1 - 1.1f * float(std::min(v, 1.0)));
    co_await hf::nextFrame();
  } while (v < 1);

  tmp_text->object().setActive(true);
  std::string title = Title(chapter, stage);
  std::string shown;
  // One more character every 0.1 seconds: "ROOM 1-3" has eight and takes about 0.8 seconds.
  for (char c : title) {
    shown += c;
    tmp_text->setText(shown);
    co_await hf::waitSeconds(0.1);
  }
  co_await hf::waitSeconds(0.5);

  // Started and not awaited, so the backdrop fades during the same 0.2 seconds as the bar.
  startSequence(Fade_Back(0.05f, 0, 0.2f));
  tmp_text->object().setActive(false);
  if (StageManager::instance) AudioCtrl::instance->Play_BGM(StageManager::instance->myBGM);
  co_await Fade_Bar(-0.1f, 1, 0.2f);

  obj_root->setActive(false);
  if (TurnRoom::instance) {
    TurnRoom::instance->ZoomoutUnLockTurn();
    TurnRoom::instance->StartTurnRoom();
  }
  UI_Block::instance->SetActiveBlock(false);
  if (stage == 0 && UI_TipCtrl::instance) UI_TipCtrl::instance->Show_Tip1();
  Manager_Game::instance->state = Manager_Game::PlayState::Play;
  if (ScreenState::instance) ScreenState::instance->playState = ScreenState::PlayState::Play_Search;
}

hf::Sequence UI_StartPopup::Fade_Bar(float start, float end, float duration) {
  double v = 0;
  do {
    v += hf::frameTime().delta / duration;
    // The clamp makes the last step land on end even when a long frame overshoots. From -0.1 to 1,
    // halfway gives 0.45.
    SetFadeAmount(start + (end - start) * clamp01(v));
    co_await hf::nextFrame();
  } while (v < 1);
}

hf::Sequence UI_StartPopup::Fade_Back(float start, float end, float fadeTime) {
  return FadeImageAlpha(img_back, start, end, fadeTime);
}

HF_REGISTER_COMPONENT(UI_StartPopup);
