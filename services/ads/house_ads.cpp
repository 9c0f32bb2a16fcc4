#include "ads/house_ads.h"

#include <memory>

namespace hf::ads {

void RewardedAd::show(std::function<void(const Reward&)> onReward) {
  if (!canShowAd()) {
    if (handlers.failedToOpen) handlers.failedToOpen("the ad was already shown");
    return;
  }
  shown_ = true;
  if (handlers.opened) handlers.opened();
  if (handlers.impression) handlers.impression();
  // The handlers may be replaced while the ad plays; the ones of its closing are used.
  auto self = shared_from_this();
  auto reward = std::make_shared<std::function<void(const Reward&)>>(std::move(onReward));
  presenter_(ad_, [self, reward](bool watched) {
    if (watched && *reward) (*reward)(Reward{});
    if (self->handlers.closed) self->handlers.closed();
  });
}

HouseAdService::HouseAdService(std::vector<HouseAd> catalogue, AdPresenter presenter, Runner run,
                               std::size_t next)
    : catalogue_(std::move(catalogue)),
      presenter_(std::move(presenter)),
      run_(std::move(run)),
      next_(catalogue_.empty() ? 0 : next % catalogue_.size()) {}

void HouseAdService::initialize(std::function<void()> done) {
  run_([] {}, std::move(done));
}

void HouseAdService::load(const std::string& unitId, const AdRequest&, LoadCallback done) {
  if (unitId.empty() || catalogue_.empty()) {
    std::string error = unitId.empty() ? "no ad unit" : "no advertisement to show";
    run_([] {}, [done, error] { done(nullptr, error); });
    return;
  }
  HouseAd ad = catalogue_[next_];
  next_ = (next_ + 1) % catalogue_.size();
  auto loaded = std::make_shared<RewardedAd>(ad, presenter_);
  run_([] {}, [done, loaded] { done(loaded, ""); });
}

}  // namespace hf::ads
