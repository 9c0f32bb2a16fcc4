#pragma once
// The full-screen house advertisement a rewarded video plays: one of the posters of the game's
// own rooms, a countdown of a few seconds with a bar under it, and a close button. Closed before
// the countdown ends it pays nothing; after the end the screen says the reward is earned and the
// close button takes it.
//
// It counts on the unscaled clock, so a paused game does not hold it up.
#include <functional>
#include <memory>
#include <vector>

#include "ads/house_ads.h"
#include "scene/component.h"
#include "scene/object.h"
#include "widgets/image_view.h"
#include "widgets/label.h"

class UI_HouseAd : public hf::Component {
  HF_COMPONENT(UI_HouseAd)

 public:
  static hf::Ref<UI_HouseAd> instance;  // the first one made

  hf::Ref<hf::Object> obj_root;
  std::vector<hf::Ref<hf::Object>> posters;  // each an advertisement, named by its id
  std::vector<int> chapters;                 // the chapter each poster shows
  hf::Ref<hf::Label> tmp_count;              // the seconds left
  hf::Ref<hf::ImageView> img_progress;       // a bar filled as the ad runs
  hf::Ref<hf::Object> obj_counting;          // "Reward in ..." while it runs
  hf::Ref<hf::Object> obj_earned;            // "Reward earned" once it has run
  float seconds = 5;                         // how long each advertisement runs

  // The advertisements this screen can play, one per poster.
  std::vector<hf::ads::HouseAd> Catalogue() const;
  // The house's ad service, playing its ads on this screen.
  std::unique_ptr<hf::ads::RewardedAdService> MakeService();
  // Shows the poster of `ad` and starts its countdown; `closed` hears whether it was watched.
  void Play(const hf::ads::HouseAd& ad, std::function<void(bool watched)> closed);
  void Click_Close();

  bool isPlaying() const { return obj_root->activeSelf(); }
  bool isFinished() const { return left_ <= 0; }

  void describe(hf::Fields& f) override;
  void awake() override;
  void update() override;

 private:
  void ShowCount();

  double left_ = 0;
  double length_ = 0;
  std::function<void(bool)> closed_;
};
