#pragma once
// Local notifications: the game registers a channel and schedules notifications that repeat; the
// schedule is kept in the services' store (tables notification_channel and notification_schedule)
// and outlives the app. While the game runs, a notification that falls due is shown on the
// desktop by a Sender.
//
// A first fire time already past when it is scheduled moves on by whole repeats to the next time
// to come, so that scheduling after the hour does not show the notification at once. Times due
// while the game was not running are not shown later: the next one to come is.
//
// Main thread only, apart from the Sender's own work.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/clock.h"

namespace hf::services {
class Store;
}

namespace hf::notify {

enum class Importance { low, normal, high };

struct Channel {
  std::string id;
  std::string name;
  Importance importance = Importance::normal;
  std::string description;
};

struct Notification {
  std::string title;
  std::string text;
  LocalDateTime fireTime;          // the first time it falls due, local
  std::int64_t repeatSeconds = 0;  // 0: once
  std::string intentData;          // handed back to the game when it is tapped
  bool autoCancel = true;          // removed when tapped
  std::string smallIcon, largeIcon;
  std::string channelId;
};

// Shows one notification now. The desktop one sends from a thread of its own, since a frozen
// notification daemon blocks its caller for 25 s.
using Sender = std::function<void(const Notification&)>;
// The file of an icon by the name a notification gives it ("icon_1"); empty when there is none.
using IconFiles = std::function<std::string(const std::string& name)>;
// The desktop's notification service (libnotify); failures are logged and forgotten. The small
// icon is shown as the sender's, the large one as the notification's picture.
Sender desktopSender(IconFiles icons = {});

// Seconds from 0001-01-01 00:00:00 of a local date-time, to compare and step times.
std::int64_t secondsOf(const LocalDateTime& t);
LocalDateTime fromSeconds(std::int64_t s);

class LocalNotifications {
 public:
  // Reads the kept schedule from the store (its answer comes with the store's next delivery).
  LocalNotifications(services::Store& store, Sender send);
  ~LocalNotifications();

  // Registering a channel again replaces it.
  void registerChannel(const Channel& channel);
  // Adds a notification to the schedule and returns its id. Its channel must be registered, else
  // it is refused (id 0) with an error in the log.
  std::int64_t schedule(Notification notification, const LocalDateTime& now);
  void cancelAll();
  // Shows what has fallen due by `now` and moves each repeating one to its next time.
  void update(const LocalDateTime& now);

  struct Scheduled {
    std::int64_t id;
    Notification notification;
    std::int64_t nextSeconds;  // when it falls due next
  };
  const std::vector<Scheduled>& scheduled() const { return state_->scheduled; }

 private:
  struct State {
    std::vector<Scheduled> scheduled;
    std::vector<std::string> channels;
    std::int64_t nextId = 1;
    bool loaded = false;  // the kept schedule has arrived
  };
  void keep(const Scheduled& s);
  std::shared_ptr<State> state_;
  services::Store& store_;
  Sender send_;
};

}  // namespace hf::notify
