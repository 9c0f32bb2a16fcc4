/*
 * Runs the panel where a stage's hint video is bought and watched. Init reads the stage's record
 * to choose between the buy and play buttons; Click_Unlock charges the wallet, swaps the buttons
 * and saves the record. Click_Play toggles the player, whose picture reaches rawImage through a
 * shared texture. A failed start, the end of the video and closing the panel all go through
 * ShowSurface, which keeps player and surface shown or hidden together.
 */
#include "UI/UI_HintMenual.h"

#include "UI/hint_shared.h"
#include "core/log.h"
#include "foundation/AudioCtrl.h"
#include "foundation/JsonSaveData.h"
#include "foundation/Manager_Gold.h"
#include "room/PlayInterface.h"
#include "scene/fields.h"
#include "widgets/rect_transform.h"

using AudioData::UI_data;

hf::Ref<UI_HintMenual> UI_HintMenual::instance;

void UI_HintMenual::awake() {
  if (!instance) instance = this;
}

void UI_HintMenual::describe(hf::Fields& f) {
  f("obj_root", obj_root, hf::Fields::required);
  f("obj_play", obj_play, hf::Fields::required);
  f("obj_lock", obj_lock, hf::Fields::required);
  f("particle_unlock", particle_unlock);
  f("videoPlayer", videoPlayer, hf::Fields::required);
  f("rawImage", rawImage, hf::Fields::required);
  f("tmp_price", tmp_price);
  f("obj_iconPlay", obj_iconPlay);
  f("obj_iconPause", obj_iconPause);
  f.method("Show", [this] { Show(); });
  f.method("Click_Close", [this] { Click_Close(); });
  f.method("Click_Unlock", [this] { Click_Unlock(); });
  f.method("Click_Play", [this] { Click_Play(); });
}

void UI_HintMenual::start() {
  // The surface shows the texture the player plays into.
  if (!videoPlayer->targetTexture().empty())
    rawImage->sprite.load("video:" + videoPlayer->targetTexture());
  if (tmp_price && Manager_Gold::instance)
    tmp_price->setText(std::to_string(Manager_Gold::instance->useGold_hintMenual));
}

void UI_HintMenual::update() {
  // The icons are polled from the player each frame, so a video that ends by itself needs no extra
  // call to switch them. They work as a pair: if either is unset, neither is touched.
  if (!isShow || !obj_iconPlay || !obj_iconPause) return;
  bool playing = videoPlayer->isPlaying();
  obj_iconPlay->setActive(!playing);
  obj_iconPause->setActive(playing);
}

std::string UI_HintMenual::VideoPath(int stage) {
  return "HintVideo/Video_" + std::to_string(stage) + ".mp4";
}

namespace {
// Looks the stage up with find, so that asking does not create a record. No save data and no
// record for the stage both count as not bought.
bool Bought(int stage) {
  if (!JsonSaveData::instance) return false;
  auto& records = JsonSaveData::instance->dic_stageSaveData;
  auto it = records.find(stage);
  return it != records.end() && it->second.isHint;
}
}  // namespace

// The two buttons are exact opposites, so one is up at a time. Click_Unlock sets them the same way
// by hand, and a later Init reaches that state again from the saved isHint.
void UI_HintMenual::Init() {
  bool bought = Bought(HintStage());
  obj_play->setActive(bought);
  obj_lock->setActive(!bought);
}

void UI_HintMenual::Show() {
  isShow = true;
  if (AudioCtrl::instance) AudioCtrl::instance->Play_UI(UI_data::ui_button_normal);
  obj_root->setActive(true);
  PlayInterface::LogEvent("Stage_" + std::to_string(HintStage()) + "_Hint", "HINT", "done");
}

void UI_HintMenual::ShowSurface(bool shown) {
  videoPlayer->object().setActive(shown);
  rawImage->object().setActive(shown);
}

void UI_HintMenual::Click_Close() {
  isShow = false;
  if (AudioCtrl::instance) AudioCtrl::instance->Play_UI(UI_data::ui_button_light);
  obj_root->setActive(false);
  ShowSurface(false);
}

void UI_HintMenual::Click_Unlock() {
  Manager_Gold& gold = *Manager_Gold::instance;
  int price = gold.useGold_hintMenual;
  // Leaves before the charge, so the lock, the buttons and the record stay as they were.
  if (!gold.IsAvailableGold(price)) {
    ShowGoldShort();
    return;
  }
  gold.UseGold(price);
  if (AudioCtrl::instance) AudioCtrl::instance->Play_EFFECT(AudioData::EFFECT_data::effect_unlock);
  if (particle_unlock) particle_unlock->play();
  obj_lock->setActive(false);
  obj_play->setActive(true);
  int stage = HintStage();
  if (JsonSaveData::instance) {
    // The index creates the record if the stage has none yet, which is why its stage number is
    // filled in as well as the flag.
    SaveData_Stage& record = JsonSaveData::instance->dic_stageSaveData[stage];
    record.stage = stage;
    record.isHint = true;
    JsonSaveData::instance->Save_StageData();
  }
}

void UI_HintMenual::Click_Play() {
  ShowSurface(true);
  hf::VideoPlayer& vp = *videoPlayer;
  vp.setUrl(VideoPath(HintStage()));
  // A press during playback pauses and returns with the surface still up; the next press finds the
  // player not playing and goes on to play below.
  if (vp.isPlaying()) {
    vp.pause();
    return;
  }
  SetAspectFitToTexture();
  // When the player cannot be prepared, the surface shown at the top of this method is taken down
  // again, and the buttons stay usable for another try.
  if (!vp.prepare()) {
    hf::log::error("hint video: {} cannot be played; the panel stays without it", vp.url());
    ShowSurface(false);
    return;
  }
  vp.play();
  // One handler is enough: it only hides the surface.
  if (!listening_) {
    listening_ = true;
    // The handler holds a Ref and tests it when the video ends, instead of relying on a bare this
    // that may be gone by then.
    hf::Ref<UI_HintMenual> self = this;
    vp.addEndHandler([self](hf::VideoPlayer& p) {
      if (self) self->OnVideoEnd(p);
    });
  }
}

void UI_HintMenual::SetAspectFitToTexture() {
  if (!rawImage) {
    hf::log::info("SetAspectFitToTexture: videoImage is null");
    return;
  }
  const hf::Sprite& sprite = rawImage->sprite;
  // The width is a divisor below, so a sprite without a loaded size must stop here; the surface
  // then keeps its present size.
  if (!sprite.texture || sprite.size.x <= 0) {
    hf::log::info("SetAspectFitToTexture: texture is null");
    return;
  }
  auto* rect = rawImage->getComponent<hf::RectTransform>();
  if (!rect) return;
  float w = rect->size().x;
  // A surface 800 wide over a 1600 x 900 texture gives a ratio of 0.5 and a height of 450.
  widthRatio = w / sprite.size.x;
  rectAspectHeight = widthRatio * sprite.size.y;
  rect->setSize(hf::Vec2(rect->size().x, rectAspectHeight));
}

void UI_HintMenual::OnVideoEnd(hf::VideoPlayer& vp) {
  // A negative frame number here means that no picture was shown. It changes only what is logged;
  // the surface is hidden in both cases.
  if (vp.frame() < 0) {
    hf::log::error("hint video: {} holds no picture that can be decoded", vp.url());
  } else {
    hf::log::info("hint video: played to the end");
  }
  ShowSurface(false);
}

HF_REGISTER_COMPONENT(UI_HintMenual);
