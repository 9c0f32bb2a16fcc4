#include "UI/UI_ClearPopup.h"

#include <algorithm>

#include "UI/ScreenLinks.h"
#include "UI/ScreenState.h"
#include "UI/UI_Dialogue_Event.h"
#include "UI/UI_FadeCtrl.h"
#include "UI/UI_Gold_InPlay.h"
#include "UI/UI_PopupInfo.h"
#include "UI/UI_StartPopup.h"
#include "UI/image_fade.h"
#include "UI/support_links.h"
#include "core/clock.h"
#include "core/log.h"
#include "foundation/AudioCtrl.h"
#include "foundation/JsonDataGame.h"
#include "foundation/JsonSaveData.h"
#include "foundation/Manager_Game.h"
#include "foundation/Manager_Gold.h"
#include "foundation/ui_text_keys.h"
#include "hosted.h"
#include "online/AdvertingCtrl.h"
#include "room/PlayInterface.h"
#include "room/RoomCtrl.h"
#include "room/StageManager.h"
#include "room/Touch_Control.h"
#include "room/TurnRoom.h"
#include "scene/runtime.h"
#include "scene/template.h"
#include "widgets/rect_transform.h"

hf::Ref<UI_ClearPopup> UI_ClearPopup::instance;

using AudioData::UI_data;

namespace {

float clamp01(double v) {
  return float(std::clamp(v, 0.0, 1.0));
}

int CurrentStage() {
  if (StageManager::instance) return StageManager::instance->myStage;
  return Manager_Game::instance ? Manager_Game::instance->myStage : 0;
}

std::string UIText(const std::string& key) {
  if (!JsonDataGame::instance) return key;
  auto it = JsonDataGame::instance->dic_UIText.find(key);
  return it == JsonDataGame::instance->dic_UIText.end() ? key : it->second;
}

void PlayClick() {
  if (AudioCtrl::instance) AudioCtrl::instance->Play_UI(UI_data::ui_button_light);
}

// ---- The screens the popup leads to. Each is one call here, so that it follows those screens
// as they grow.

// The main menu comes back over the room's place.
void ShowMenu() {
  if (ScreenState::instance) ScreenState::instance->playState = ScreenState::PlayState::None;
  ScreenLinks::ShowMenu();
}

// The stage page closes, so that the chapter list shows.
void CloseStagePage() {
  ScreenLinks::CloseStagePage();
}

// A chapter opens for good: its record, written at once.
void OpenChapter(int chapter) {
  JsonSaveData& save = *JsonSaveData::instance;
  save.dic_chapterSaveData[chapter] = true;
  save.Save_ChapterData();
}

// The chapter whose page the menu shows and the title card names.
void MakeChapterCurrent(int chapter) {
  if (Manager_Game::instance) Manager_Game::instance->myChapter = chapter;
}

// Leaving the room: every zoom level unwound to the world view, then the room removed.
// Every zoom level unwound, the close-up, bubbles, tips and cards closed, then the room removed.
void LeaveRoom() {
  if (RoomCtrl::instance) RoomCtrl::instance->LeaveRoom();
}

// The ad controller pays the doubled reward once the video has been watched, and marks the
// stage's reward as taken then.
void ShowRewardAd_ClearGoldX2() {
  if (!AdvertingCtrl::instance) {
    hf::log::error("clear popup: the scene has no ad controller");
    return;
  }
  AdvertingCtrl::instance->Show_RewardAD(AdvertingCtrl::MyRewardState::Reward_ClearGoldX2);
}

// The game service: a score on the leaderboard, a chapter's achievement. Its identifiers are
// settings; the reports' results are not waited for.
void ReportScore(int score) {
  hf::log::info("game service: score {} to {}", score, supportLinks().leaderboard);
  hf::services::hosted().gameService.reportScore(supportLinks().leaderboard, score);
}

void ReportChapterAchievement(int chapter) {
  const auto& ids = supportLinks().chapterAchievements;
  if (chapter < 1 || chapter > int(ids.size())) return;
  hf::log::info("game service: progress 100 to {}", ids[chapter - 1]);
  hf::services::hosted().gameService.reportProgress(ids[chapter - 1], 100.0);
}

}  // namespace

void UI_ClearPopup::awake() {
  if (!instance) instance = this;
}

void UI_ClearPopup::describe(hf::Fields& f) {
  f("obj_root", obj_root, hf::Fields::required);
  f("obj_rewardButton", obj_rewardButton, hf::Fields::required);
  f("obj_nextStageButton", obj_nextStageButton, hf::Fields::required);
  f("obj_stageButton", obj_stageButton, hf::Fields::required);
  f("obj_chapterButton", obj_chapterButton, hf::Fields::required);
  f("particle_back", particle_back, hf::Fields::required);
  f("particle_clear", particle_clear, hf::Fields::required);
  f("img_back", img_back, hf::Fields::required);
  f("anim_text", anim_text, hf::Fields::required);
  f("canvasGroup_buttons", canvasGroup_buttons, hf::Fields::required);
  f("tr_rewardGold", tr_rewardGold, hf::Fields::required);
  f("tr_rewardGoldX2", tr_rewardGoldX2);
  f("tmp_rewardGold", tmp_rewardGold);
  f("tmp_rewardGoldX2", tmp_rewardGoldX2);
  f("obj_roomPlate", obj_roomPlate);
  f("tmp_roomPlate", tmp_roomPlate);
  f.method("Click_Reward", [this] { Click_Reward(); });
  f.method("Click_RewardDouble_Ad", [this] { Click_RewardDouble_Ad(); });
  f.method("Click_NextStage", [this] { Click_NextStage(); });
  f.method("Click_MainMenu", [this] { Click_MainMenu(); });
  f.method("Click_StageMenu", [this] { Click_StageMenu(); });
}

// ---- the records ------------------------------------------------------------------------------

int UI_ClearPopup::ChapterOfStage(int stage) {
  return stage / kStagesPerPage + 1;
}

// By the records alone: a button's look may be stale after a reset or on a page never shown.
bool UI_ClearPopup::PageCleared(int chapter) {
  const auto& stages = JsonSaveData::instance->dic_stageSaveData;
  int first = (chapter - 1) * kStagesPerPage;
  for (int n = first; n < first + kStagesPerPage; ++n) {
    auto it = stages.find(n);
    if (it == stages.end() || !it->second.isClear) return false;
  }
  return true;
}

bool UI_ClearPopup::ChapterOpen(int chapter) {
  const auto& chapters = JsonSaveData::instance->dic_chapterSaveData;
  auto it = chapters.find(chapter);
  return it != chapters.end() && it->second;
}

bool UI_ClearPopup::NextOffered(int stage, bool nextRoomExists) {
  if (!nextRoomExists) return false;
  bool lastOfPage = stage % kStagesPerPage == kStagesPerPage - 1;
  return !lastOfPage || ChapterOpen(ChapterOfStage(stage + 1));
}

// ---- showing ----------------------------------------------------------------------------------

void UI_ClearPopup::Show_Clear() {
  stage_ = CurrentStage();
  leaving_ = false;
  presenting_ = true;
  auto& record = JsonSaveData::instance->dic_stageSaveData[stage_];
  ShowReward(!record.isRecieveReward);
  if (tmp_roomPlate && Manager_Game::instance) {
    tmp_roomPlate->setText(UI_StartPopup::Title(Manager_Game::instance->myChapter, stage_));
  }
  if (Manager_Gold* wallet = Manager_Gold::instance.get()) {
    if (tmp_rewardGold) tmp_rewardGold->setText("+" + std::to_string(wallet->getGold_clear));
    if (tmp_rewardGoldX2) tmp_rewardGoldX2->setText("+" + std::to_string(wallet->getGold_clearAD));
  }
  std::string n = std::to_string(stage_);
  PlayInterface::LogEvent("Stage_" + n + "_out", "STAGE_OUT", "done");
  startSequence(OnShow());
  if (ScreenState::instance) ScreenState::instance->playState = ScreenState::PlayState::None;
}

hf::Sequence UI_ClearPopup::OnShow() {
  co_await hf::waitSeconds(0.5);
  // A room whose last words are spoken as it clears opens the popup once they are read: the
  // bubble would otherwise lie over the window and take its touches.
  while (UI_Dialogue_Event::instance && UI_Dialogue_Event::instance->obj_root &&
         UI_Dialogue_Event::instance->obj_root->activeSelf())
    co_await hf::nextFrame();
  if (AudioCtrl::instance) AudioCtrl::instance->Play_BGM(AudioData::BGM_data::bgm_clear);
  obj_root->setActive(true);
  anim_text->object().setActive(false);
  canvasGroup_buttons->object().setActive(false);
  canvasGroup_buttons->alpha = 0;
  co_await Fade_Back(0, 0.1f, 0.5f);

  particle_back->play();
  particle_clear->play();
  co_await hf::waitSeconds(0.3);

  anim_text->object().setActive(true);
  anim_text->play();
  while (anim_text->isPlaying())
    co_await hf::nextFrame();

  RecordClear();
  presenting_ = false;

  canvasGroup_buttons->object().setActive(true);
  double elapsed = 0;
  while (elapsed < 0.5) {
    canvasGroup_buttons->alpha = clamp01(elapsed / 0.5);
    elapsed += hf::frameTime().delta;
    co_await hf::nextFrame();
  }
  canvasGroup_buttons->alpha = 1;
}

// Once a clear, in one frame, as the title lands.
void UI_ClearPopup::RecordClear() {
  JsonSaveData& save = *JsonSaveData::instance;
  bool wasCleared = save.dic_stageSaveData[stage_].isClear;
  if (!wasCleared) ReportScore(kLeaderboardScore);
  save.Save_ClearStage();

  int chapter = ChapterOfStage(stage_);
  bool complete = PageCleared(chapter);
  obj_stageButton->setActive(!complete);
  obj_chapterButton->setActive(complete);
  if (complete) {
    // The next chapter opens whenever it is still closed, not only on a first clear: a game
    // stopped between saving the clear and opening the chapter must not leave it shut for good.
    int next = chapter + 1;
    bool opens = save.dic_chapterSaveData.count(next) > 0 && !ChapterOpen(next);
    if (opens) OpenChapter(next);
    if (!wasCleared || opens) {
      if (UI_PopupInfo::instance) UI_PopupInfo::instance->Show(UIText(ui_key::openChapter));
      ReportChapterAchievement(chapter);
    }
  }
  bool next = NextOffered(stage_, RoomCtrl::RoomExists(stage_ + 1));
  obj_nextStageButton->setActive(next);
  PlaceWayBack(next);
}

// The way back sits above the next-stage button; when there is no next stage it moves halfway
// down to where that button would be, into the middle of the space the two share, so the window
// keeps no empty band above or below it.
void UI_ClearPopup::PlaceWayBack(bool nextShown) {
  auto* nextRect = obj_nextStageButton->getComponent<hf::RectTransform>();
  for (hf::Object* way : {obj_stageButton.get(), obj_chapterButton.get()}) {
    auto* rect = way ? way->getComponent<hf::RectTransform>() : nullptr;
    if (!rect || !nextRect) continue;
    if (!wayBackY_) wayBackY_ = rect->anchoredPosition.y;
    rect->anchoredPosition.y =
        nextShown ? *wayBackY_ : (*wayBackY_ + nextRect->anchoredPosition.y) / 2;
  }
}

hf::Sequence UI_ClearPopup::Fade_Back(float start, float end, float fadeTime) {
  return FadeImageAlpha(img_back, start, end, fadeTime);
}

// ---- the reward -------------------------------------------------------------------------------

// The reward buttons, or the room's name plate in their place.
void UI_ClearPopup::ShowReward(bool offered) {
  obj_rewardButton->setActive(offered);
  if (obj_roomPlate) obj_roomPlate->setActive(!offered);
}

void UI_ClearPopup::Click_Reward() {
  if (!obj_rewardButton->activeSelf()) return;
  PlayClick();
  ShowReward(false);
  UI_Gold_InPlay::instance->AddGold(Manager_Gold::instance->getGold_clear, tr_rewardGold, false);
  JsonSaveData::instance->dic_stageSaveData[stage_].isRecieveReward = true;
  JsonSaveData::instance->Save_StageData();
  std::string n = std::to_string(stage_);
  PlayInterface::LogEvent("Stage_" + n + "_clear", "STAGE_CLEAR", "done");
  PlayInterface::LogEvent("Stage_" + n + "_Reward_1", "REWARD_1", "done");
}

// With no video to show this pays nothing, and the record keeps the reward for the next clear.
void UI_ClearPopup::Click_RewardDouble_Ad() {
  if (!obj_rewardButton->activeSelf()) return;
  PlayClick();
  ShowReward(false);
  ShowRewardAd_ClearGoldX2();
}

// ---- the ways out -----------------------------------------------------------------------------

bool UI_ClearPopup::TakeWayOut() {
  if (leaving_ || !isShow()) return false;
  leaving_ = true;
  canvasGroup_buttons->interactable = false;
  PlayClick();
  if (AudioCtrl::instance) AudioCtrl::instance->Stop_BGM();
  return true;
}

void UI_ClearPopup::Click_NextStage() {
  if (!TakeWayOut()) return;
  startSequence(OnNextStage());
}

void UI_ClearPopup::Click_MainMenu() {
  if (!TakeWayOut()) return;
  startSequence(OnHome());
}

void UI_ClearPopup::Click_StageMenu() {
  if (!TakeWayOut()) return;
  if (Manager_Game::instance) Manager_Game::instance->state = Manager_Game::PlayState::Menu;
  startSequence(OnStageMenu());
}

hf::Sequence UI_ClearPopup::OnNextStage() {
  int next = stage_ + 1;
  // Past a page's last stage the next chapter, open by now, becomes the current one.
  if (ChapterOfStage(next) != ChapterOfStage(stage_)) MakeChapterCurrent(ChapterOfStage(next));
  if (UI_FadeCtrl::instance) co_await UI_FadeCtrl::instance->FadeOut(RoomCtrl::kFadeSeconds, {});
  LeaveRoom();
  ShowMenu();
  obj_root->setActive(false);
  canvasGroup_buttons->interactable = true;
  if (AudioCtrl::instance) AudioCtrl::instance->Play_EFFECT(AudioData::EFFECT_data::effect_start);
  RoomCtrl::instance->Load_Room(next);
}

hf::Sequence UI_ClearPopup::OnHome() {
  if (Manager_Game::instance) Manager_Game::instance->state = Manager_Game::PlayState::Menu;
  co_await LeaveTo(true);
}

hf::Sequence UI_ClearPopup::OnStageMenu() {
  co_await LeaveTo(false);
}

// Behind the black: the zoom unwound and the room gone before the menu shows, so that nothing of
// the room is seen again.
hf::Sequence UI_ClearPopup::LeaveTo(bool chapterList) {
  if (UI_FadeCtrl::instance) co_await UI_FadeCtrl::instance->FadeOut(RoomCtrl::kFadeSeconds, {});
  obj_root->setActive(false);
  canvasGroup_buttons->interactable = true;
  LeaveRoom();
  ShowMenu();
  if (chapterList) CloseStagePage();
  if (UI_FadeCtrl::instance)
    startSequence(UI_FadeCtrl::instance->FadeIn(RoomCtrl::kFadeSeconds, {}));
}

HF_REGISTER_COMPONENT(UI_ClearPopup);
