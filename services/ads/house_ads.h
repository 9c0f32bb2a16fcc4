#pragma once
// The house's own rewarded ads: each load takes the next advertisement of the catalogue in turn,
// and a show hands it to the presenter, which the game draws full-screen.
//
// A load fails (no ad, an error text) when the catalogue is empty or the unit id is empty.
#include <functional>
#include <vector>

#include "ads/rewarded_ads.h"

namespace hf::ads {

// Runs `work` away from the caller and then `done` on the main thread, in the order asked.
using Runner = std::function<void(std::function<void()> work, std::function<void()> done)>;

class HouseAdService : public RewardedAdService {
 public:
  // `run` carries each load's work; `next` is the first advertisement's index in the catalogue.
  HouseAdService(std::vector<HouseAd> catalogue, AdPresenter presenter, Runner run,
                 std::size_t next = 0);

  void initialize(std::function<void()> done) override;
  void load(const std::string& unitId, const AdRequest& request, LoadCallback done) override;

  // The index of the advertisement the next load will choose.
  std::size_t nextIndex() const { return next_; }

 private:
  std::vector<HouseAd> catalogue_;
  AdPresenter presenter_;
  Runner run_;
  std::size_t next_;
};

}  // namespace hf::ads
