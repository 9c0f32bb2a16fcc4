#pragma once
// The house's own rewarded ads: each load takes the advertisement that shares a keyword with the
// request, or else the next advertisement of the catalogue in turn,
// and a show hands it to the presenter, which the game draws full-screen. The turn is kept per ad
// unit in the services' store (table house_ad_turn), so that a new run goes on where the last one
// stopped; when the store fails, the turn goes on in memory for the run.
//
// A load fails (no ad, an error text) when the catalogue or the unit id is empty.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "ads/rewarded_ads.h"

namespace hf::services {
class Store;
}

namespace hf::ads {

class HouseAdService : public RewardedAdService {
 public:
  // The store must outlive the service; its worker chooses each load's advertisement.
  HouseAdService(std::vector<HouseAd> catalogue, AdPresenter presenter, services::Store& store);

  void initialize(std::function<void()> done) override;
  void load(const std::string& unitId, const AdRequest& request, LoadCallback done) override;

 private:
  // Shared with the answers on their way, which may arrive after the service is gone.
  struct State {
    std::vector<HouseAd> catalogue;
    AdPresenter presenter;
    std::int64_t turn = 0;  // the count of loads, as far as this run knows
  };
  std::shared_ptr<State> state_;
  services::Store& store_;
};

}  // namespace hf::ads
