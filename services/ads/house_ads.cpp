/*
 * Picks a house ad for a request and runs its showing. A load takes the first ad that shares a
 * keyword with the request, else the next in a rotation counted per unit in the database. The
 * chosen ad comes back as a RewardedAd, whose show hands it to the presenter and turns the
 * presenter's answer into reward and closing callbacks.
 */
#include "ads/house_ads.h"

#include <algorithm>
#include <memory>

#include "store/store.h"

namespace hf::ads {

void RewardedAd::show(std::function<void(const Reward&)> onReward) {
  if (!canShowAd()) {
    if (handlers.failedToOpen) handlers.failedToOpen("the ad was already shown");
    return;
  }
  // Set before the handlers run, so they already find the ad used up.
  shown_ = true;
  if (handlers.opened) handlers.opened();
  if (handlers.impression) handlers.impression();
  // The handlers may be replaced while the ad plays; the ones of its closing are used.
  auto self = shared_from_this();
  // self keeps the ad alive until the presenter lets go of the callback, so the ad must be owned
  // by a shared_ptr, as load makes it. The reward comes before closed, and an unwatched ad only
  // closes.
  auto reward = std::make_shared<std::function<void(const Reward&)>>(std::move(onReward));
  presenter_(ad_, [self, reward](bool watched) {
    if (watched && *reward) (*reward)(Reward{});
    if (self->handlers.closed) self->handlers.closed();
  });
}

HouseAdService::HouseAdService(std::vector<HouseAd> catalogue, AdPresenter presenter,
                               services::Store& store)
    : state_(std::make_shared<State>(State{std::move(catalogue), std::move(presenter)})),
      store_(store) {}

void HouseAdService::initialize(std::function<void()> done) {
  store_.run<bool>(
      "setting up the house ads",
      [](services::Database& db) {
        db.exec("CREATE TABLE IF NOT EXISTS house_ad_turn (unit TEXT PRIMARY KEY, turn INTEGER)");
        return true;
      },
      [done](services::Outcome<bool>) {
        // Called whatever the outcome; load creates the table again itself, so it does not depend
        // on this having worked.
        if (done) done();
      });
}

void HouseAdService::load(const std::string& unitId, const AdRequest& request, LoadCallback done) {
  if (unitId.empty() || state_->catalogue.empty()) {
    std::string error = unitId.empty() ? "no ad unit" : "no advertisement to show";
    // The job does nothing; it lets the error reach done by the same route as a loaded ad.
    store_.run<bool>(
        "loading a house ad", [](services::Database&) { return true; },
        [done, error](services::Outcome<bool>) { done(nullptr, error); });
    return;
  }
  for (const HouseAd& ad : state_->catalogue) {
    // Catalogue order decides between several matches, and a match leaves the rotation where it
    // was.
    for (const std::string& word : ad.keywords) {
      if (std::find(request.keywords.begin(), request.keywords.end(), word) ==
          request.keywords.end())
        continue;
      auto loaded = std::make_shared<RewardedAd>(ad, state_->presenter);
      store_.run<bool>(
          "loading a house ad", [](services::Database&) { return true; },
          [done, loaded](services::Outcome<bool>) { done(loaded, ""); });
      return;
    }
  }
  // The turn is counted up on the worker, in one statement, so that loads asked for in a row
  // each get their own.
  std::int64_t fallback = state_->turn++;
  store_.run<std::int64_t>(
      "choosing a house ad",
      [unitId](services::Database& db) {
        db.exec("CREATE TABLE IF NOT EXISTS house_ad_turn (unit TEXT PRIMARY KEY, turn INTEGER)");
        // A unit's first load stores turn 0, the next 1, and so on.
        db.exec(
            "INSERT INTO house_ad_turn (unit, turn) VALUES (?1, 0) "
            "ON CONFLICT(unit) DO UPDATE SET turn = turn + 1",
            {unitId});
        return services::asInt(
            db.queryOne("SELECT turn FROM house_ad_turn WHERE unit = ?1", {unitId})->at(0));
      },
      [state = state_, done, fallback](services::Outcome<std::int64_t> turn) {
        std::int64_t n = turn.ok ? turn.value : fallback;
        // Keeps the in-memory turn, shared by all units, just past the last one used: after turn 7
        // a load whose database job fails falls back to 8.
        state->turn = n + 1;
        auto count = std::int64_t(state->catalogue.size());
        // With 3 ads, turn 4 gives index 1; count is not zero, since an empty catalogue returned
        // early.
        const HouseAd& ad = state->catalogue[std::size_t(n % count)];
        done(std::make_shared<RewardedAd>(ad, state->presenter), "");
      });
}

}  // namespace hf::ads
