#pragma once
// Rewarded video ads. The game asks for an ad ahead of time (load), shows it when the player asks
// for a reward (show), and pays once the service reports that the ad was watched to the end.
//
// The on-device implementation plays the house's own advertisements: short full-screen posters
// for the game itself, drawn by the game through an AdPresenter. Nothing leaves the device.
//
// Threads: every callback of this header runs on the main thread, in the order its events
// happened. A load's work (choosing the next advertisement) may run elsewhere.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace hf::ads {

// What a load asks for. The keywords tell the service what the game is about and, with the
// player's consent, what they are playing now.
struct AdRequest {
  std::vector<std::string> keywords;
};

// One advertisement of the house: `id` names the poster the presenter draws; it runs for
// `seconds` before it may pay. A request with one of its keywords prefers it.
struct HouseAd {
  std::string id;
  double seconds = 5;
  std::vector<std::string> keywords;
};

// What a watched ad earns: the kind and amount the ad unit is set up with. The game pays by its
// own request and reads neither.
struct Reward {
  std::string type = "reward";
  int amount = 1;
};

// Plays an advertisement full-screen and calls `closed` once when the player closes it: with true
// when it had run to its end first, false when it was left early. Drawn by the game.
using AdPresenter =
    std::function<void(const HouseAd& ad, std::function<void(bool watched)> closed)>;

// A loaded ad. It can be shown once; after that (or after destroy) canShowAd is false.
class RewardedAd : public std::enable_shared_from_this<RewardedAd> {
 public:
  struct Handlers {
    std::function<void()> opened;      // the ad took the screen
    std::function<void()> impression;  // it was seen
    std::function<void()> closed;      // it left the screen, earned or not
    std::function<void(long long micros, const std::string& currency)> paid;  // its value
    std::function<void()> clicked;
    std::function<void(const std::string& error)> failedToOpen;
  };

  RewardedAd(HouseAd ad, AdPresenter presenter) : ad_(std::move(ad)), presenter_(presenter) {}

  const HouseAd& ad() const { return ad_; }
  bool canShowAd() const { return !shown_ && !destroyed_; }
  // Plays the ad; onReward runs once it has been watched to the end and closed, before the
  // closed handler. A second show, or one after destroy, fails to open and pays nothing. The ad
  // is kept alive while it plays, so its owner may drop it in onReward.
  void show(std::function<void(const Reward&)> onReward);
  void destroy() { destroyed_ = true; }

  Handlers handlers;

 private:
  HouseAd ad_;
  AdPresenter presenter_;
  bool shown_ = false;
  bool destroyed_ = false;
};

using LoadCallback = std::function<void(std::shared_ptr<RewardedAd> ad, const std::string& error)>;

class RewardedAdService {
 public:
  virtual ~RewardedAdService() = default;
  // Sets the service up; `done` runs when it is ready to load.
  virtual void initialize(std::function<void()> done) = 0;
  // Loads an ad of the unit. `done` gets the ad, or no ad and an error text.
  virtual void load(const std::string& unitId, const AdRequest& request, LoadCallback done) = 0;
};

}  // namespace hf::ads
