#pragma once
// The stage clear popup. The clear step of a room's event list opens it: a short presentation
// (the clear music, a faint dim, two bursts, the animated title), then the bookkeeping of the clear
// (the stage's record, its chapter page, the next chapter), then the buttons: the clear reward
// (plain, or larger after a video), the next stage, and the way back to the stage page or to the
// chapter list. It stays up until one of the three ways out is taken.
#include <optional>
#include <string>

#include "core/sequence.h"
#include "motion/animation.h"
#include "scene/component.h"
#include "scene/object.h"
#include "scene/transform.h"
#include "widgets/canvas_group.h"
#include "widgets/image_view.h"
#include "widgets/label.h"
#include "widgets/ui_particles.h"

class UI_ClearPopup : public hf::Component {
  HF_COMPONENT(UI_ClearPopup)

 public:
  static hf::Ref<UI_ClearPopup> instance;

  // Scene references; all required but the two amount labels.
  hf::Ref<hf::Object> obj_root;             // shown while the popup is up
  hf::Ref<hf::Object> obj_rewardButton;     // holds both reward buttons
  hf::Ref<hf::Object> obj_nextStageButton;  //
  hf::Ref<hf::Object> obj_stageButton;      // back to the stage page, while the page is unfinished
  hf::Ref<hf::Object> obj_chapterButton;    // back to the chapter list, once the page is complete
  hf::Ref<hf::UIParticles> particle_back;
  hf::Ref<hf::UIParticles> particle_clear;
  hf::Ref<hf::ImageView> img_back;               // the dim; only its alpha moves
  hf::Ref<hf::Animation> anim_text;              // the title; its object shows when it plays
  hf::Ref<hf::CanvasGroup> canvasGroup_buttons;  // every button; faded in at the end
  hf::Ref<hf::Transform> tr_rewardGold;          // where the plain reward's coins fly from
  hf::Ref<hf::Transform> tr_rewardGoldX2;        // the video reward's button, for symmetry; unused
  hf::Ref<hf::Label> tmp_rewardGold;             // the plain reward's amount; may be empty
  hf::Ref<hf::Label> tmp_rewardGoldX2;           // the video reward's amount; may be empty
  // The room's name plate, shown where the reward buttons were once they are gone, so the window
  // never holds an empty band; may be empty.
  hf::Ref<hf::Object> obj_roomPlate;
  hf::Ref<hf::Label> tmp_roomPlate;

  static constexpr int kLeaderboardScore = 10;  // reported on the first clear of a stage
  static constexpr int kStagesPerPage = 7;

  // Opens the popup for the current stage. Called by the clear step only.
  void Show_Clear();

  void Click_Reward();
  void Click_RewardDouble_Ad();
  void Click_NextStage();
  void Click_MainMenu();
  void Click_StageMenu();

  hf::Sequence OnShow();
  // The dim's alpha from start to end over fadeTime seconds, landing on end.
  hf::Sequence Fade_Back(float start, float end, float fadeTime);
  hf::Sequence OnNextStage();
  hf::Sequence OnHome();
  hf::Sequence OnStageMenu();

  // The chapter whose page holds a stage: stages 0 to 6 are chapter 1's.
  static int ChapterOfStage(int stage);
  // Every stage of a chapter's page is cleared, by the stage records.
  static bool PageCleared(int chapter);
  static bool ChapterOpen(int chapter);
  // The next stage can be offered: its room exists and, past a page's last stage, its chapter is
  // open.
  static bool NextOffered(int stage, bool nextRoomExists);

  bool isShow() const { return obj_root && obj_root->activeSelf(); }
  // From the clear until its buttons are offered.
  bool isPresenting() const { return presenting_; }

  void awake() override;
  void describe(hf::Fields& f) override;

 private:
  void RecordClear();
  void ShowReward(bool offered);
  void PlaceWayBack(bool nextShown);
  hf::Sequence LeaveTo(bool chapterList);
  // The first way-out button pressed takes the popup; a second tap, on any of them, does nothing.
  bool TakeWayOut();

  int stage_ = 0;
  std::optional<float> wayBackY_;  // where the scene puts the way back
  bool leaving_ = false;
  bool presenting_ = false;
};
