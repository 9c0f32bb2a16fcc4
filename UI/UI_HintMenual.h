#pragma once
// The hint video panel: each stage's walkthrough video, bought once with gold and watched over
// the room from then on. The purchase lives in the stage's record (isHint). The videos are
// resources: HintVideo/Video_<stage>.mp4.
//
// A video that is missing or cannot be decoded is logged as an error; the surface stays hidden
// and the panel keeps working (close, play again).
#include <string>

#include "core/math.h"
#include "media/video_player.h"
#include "scene/component.h"
#include "scene/object.h"
#include "widgets/image_view.h"
#include "widgets/label.h"
#include "widgets/ui_particles.h"

class UI_HintMenual : public hf::Component {
  HF_COMPONENT(UI_HintMenual)

 public:
  static hf::Ref<UI_HintMenual> instance;

  hf::Ref<hf::Object> obj_root;              // the panel
  hf::Ref<hf::Object> obj_play;              // shown once the video is bought
  hf::Ref<hf::Object> obj_lock;              // the buy button, shown until then
  hf::Ref<hf::UIParticles> particle_unlock;  // may be empty
  hf::Ref<hf::VideoPlayer> videoPlayer;      // its object is shown only while a video is up
  hf::Ref<hf::ImageView> rawImage;           // the video surface
  // The play button's two faces, play and pause, following the player; may be empty.
  hf::Ref<hf::Object> obj_iconPlay, obj_iconPause;
  hf::Ref<hf::Label> tmp_price;  // the buy button's price; may be empty
  bool isShow = false;           // the panel is open; the back key reads it
  float widthRatio = 1;          // surface width / texture width, from the last fit
  float rectAspectHeight = 1;    // surface height from the last fit, design pixels

  // The file of a stage's video, under the resources folder.
  static std::string VideoPath(int stage);

  // Matches the buttons to the current stage's record; at every room start.
  void Init();
  void Show();
  void Click_Close();
  void Click_Unlock();
  // Plays, pauses, or plays on after a pause or the end.
  void Click_Play();
  // Gives the surface the texture's aspect, keeping its width.
  void SetAspectFitToTexture();
  void OnVideoEnd(hf::VideoPlayer& vp);

  void awake() override;
  void start() override;
  void update() override;
  void describe(hf::Fields& f) override;

 private:
  void ShowSurface(bool shown);
  bool listening_ = false;  // the end handler is registered
};
