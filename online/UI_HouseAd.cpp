/*
 * Plays a poster as a rewarded ad: MakeService wraps this screen in an ad service, whose present
 * callback leads to Play. Play sets the countdown, update runs it down, and Click_Close reports
 * whether it reached zero. left_ holds the state that the display and the reward both depend on.
 */
#include "online/UI_HouseAd.h"

#include <cmath>

#include "core/clock.h"
#include "core/log.h"
#include "foundation/AudioCtrl.h"
#include "store/store.h"

using AudioData::UI_data;

hf::Ref<UI_HouseAd> UI_HouseAd::instance;

void UI_HouseAd::awake() {
  if (!instance) instance = this;
}

void UI_HouseAd::describe(hf::Fields& f) {
  f("obj_root", obj_root, hf::Fields::required);
  f("posters", posters, hf::Fields::required);
  f("chapters", chapters);
  f("tmp_count", tmp_count, hf::Fields::required);
  f("img_progress", img_progress, hf::Fields::required);
  f("obj_counting", obj_counting, hf::Fields::required);
  f("obj_earned", obj_earned, hf::Fields::required);
  f("seconds", seconds);
  f.method("Click_Close", [this] { Click_Close(); });
}

std::vector<hf::ads::HouseAd> UI_HouseAd::Catalogue() const {
  std::vector<hf::ads::HouseAd> ads;
  for (std::size_t i = 0; i < posters.size(); ++i) {
    if (!posters[i]) continue;
    hf::ads::HouseAd ad{posters[i]->name(), seconds, {}};
    // Chapters pair with posters by position, empty slots included: with the second of three
    // posters missing, the third still takes chapters[2]. A poster beyond the list gets no
    // keyword.
    if (i < chapters.size()) ad.keywords.push_back("chapter_" + std::to_string(chapters[i]));
    ads.push_back(ad);
  }
  return ads;
}

std::unique_ptr<hf::ads::RewardedAdService> UI_HouseAd::MakeService() {
  // The service may outlive the screen, so the callback holds a reference it can test; with the
  // screen gone, the ad counts as unwatched.
  hf::Ref<UI_HouseAd> self(this);
  auto present = [self](const hf::ads::HouseAd& ad, std::function<void(bool)> closed) {
    if (!self) {
      closed(false);
      return;
    }
    self->Play(ad, std::move(closed));
  };
  return std::make_unique<hf::ads::HouseAdService>(Catalogue(), present,
                                                   hf::services::sharedStore());
}

void UI_HouseAd::Play(const hf::ads::HouseAd& ad, std::function<void(bool)> closed) {
  // A second ad cannot start over one that plays: the first is closed unwatched.
  if (closed_) {
    auto earlier = std::move(closed_);
    earlier(false);
  }
  closed_ = std::move(closed);
  for (auto& poster : posters) {
    if (poster) poster->setActive(poster->name() == ad.id);
  }
  // The half-second floor keeps length_ above zero, as ShowCount divides by it.
  length_ = std::max(0.5, ad.seconds);
  left_ = length_;
  obj_root->setActive(true);
  // Refreshes at once, so the earned message of an earlier ad is gone before the next update.
  ShowCount();
}

void UI_HouseAd::update() {
  if (!obj_root->activeSelf() || left_ <= 0) return;
  left_ = std::max(0.0, left_ - hf::frameTime().unscaledDelta);
  ShowCount();
}

void UI_HouseAd::ShowCount() {
  // Rounding up keeps the number above zero until the end: with 4.2 of 5 seconds left it shows 5,
  // and the bar stands at 0.16.
  tmp_count->setText(std::to_string(int(std::ceil(left_))));
  img_progress->fillAmount = float(1 - left_ / length_);
  bool done = left_ <= 0;
  obj_counting->setActive(!done);
  obj_earned->setActive(done);
  tmp_count->object().setActive(!done);
}

void UI_HouseAd::Click_Close() {
  if (!obj_root->activeSelf()) return;
  if (AudioCtrl::instance) AudioCtrl::instance->Play_UI(UI_data::ui_button_light);
  bool watched = left_ <= 0;
  obj_root->setActive(false);
  hf::log::info("house advertisement closed {}", watched ? "after its end" : "early");
  // Emptied before the call, so the callback can start another ad and keep its new closed_.
  if (auto closed = std::move(closed_)) {
    closed_ = nullptr;
    closed(watched);
  }
}

HF_REGISTER_COMPONENT(UI_HouseAd);
