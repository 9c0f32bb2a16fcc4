/*
 * Keeps a schedule of notifications in memory and mirrors each change to the store, so that it
 * survives a restart. The constructor queues a read of the kept schedule, whose reply fills the
 * shared state unless schedule() or cancelAll() has already marked it loaded. From then on
 * update() compares each entry's next time with the clock it is given, sends what is due, and
 * removes or advances the entry. Times are compared as whole seconds since 0001-01-01.
 */
#include "notifications/local_notifications.h"

#include <algorithm>

#include "core/log.h"
#include "store/store.h"

namespace hf::notify {

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS notification_channel (id TEXT PRIMARY KEY, name TEXT, "
    "importance INTEGER, description TEXT);"
    "CREATE TABLE IF NOT EXISTS notification_schedule (id INTEGER PRIMARY KEY, title TEXT, "
    "text TEXT, fire INTEGER, repeat INTEGER, intent TEXT, auto_cancel INTEGER, small_icon TEXT, "
    "large_icon TEXT, channel TEXT, next INTEGER);";

// Days since 0001-01-01 of a proleptic Gregorian date.
std::int64_t daysOf(int y, int m, int d) {
  // January and February count as months of the year before, so a leap day falls at the end of the
  // counted year and needs no special case. The rest counts in 400-year spans of 146097 days. For
  // 0001-01-01 the year becomes 0 and doy 306, and taking off 306 gives 0.
  y -= m <= 2;
  std::int64_t era = y / 400;
  std::int64_t yoe = y - era * 400;
  std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 306;  // 0001-01-01 is day 0
}

struct Loaded {
  std::vector<LocalNotifications::Scheduled> scheduled;
  std::vector<std::string> channels;
};

}  // namespace

// Plain calendar arithmetic with no time zone, so both sides of a comparison must come from the
// same clock.
std::int64_t secondsOf(const LocalDateTime& t) {
  return daysOf(t.year, t.month, t.day) * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
}

// Expects a moment from 0001-01-01 on, so s is not negative. For 90061, days is 1 and rest is
// 3661, which gives 0001-01-02 01:01:01.
LocalDateTime fromSeconds(std::int64_t s) {
  std::int64_t days = s / 86400;
  std::int64_t rest = s % 86400;
  // Inverse of daysOf, after Howard Hinnant's civil-from-days.
  std::int64_t z = days + 306;
  std::int64_t era = z / 146097;
  std::int64_t doe = z - era * 146097;
  // The divisions take out the leap days passed so far, so that dividing by 365 gives the year
  // within the span, 0 to 399.
  std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  std::int64_t mp = (5 * doy + 2) / 153;
  int day = int(doy - (153 * mp + 2) / 5 + 1);
  int month = int(mp < 10 ? mp + 3 : mp - 9);
  int year = int(yoe + era * 400 + (month <= 2));
  return {year, month, day, int(rest / 3600), int(rest % 3600 / 60), int(rest % 60)};
}

// The reply holds the shared state and not `this`, so it can still run after this object is gone.
LocalNotifications::LocalNotifications(services::Store& store, Sender send)
    : state_(std::make_shared<State>()), store_(store), send_(std::move(send)) {
  store_.run<Loaded>(
      "reading the notification schedule",
      [](services::Database& db) {
        db.script(kSchema);
        Loaded out;
        for (auto& row : db.query("SELECT id FROM notification_channel"))
          out.channels.push_back(services::asText(row[0]));
        for (auto& r : db.query("SELECT id, title, text, fire, repeat, intent, auto_cancel, "
                                "small_icon, large_icon, channel, next FROM notification_schedule "
                                "ORDER BY id")) {
          Notification n;
          n.title = services::asText(r[1]);
          n.text = services::asText(r[2]);
          n.fireTime = fromSeconds(services::asInt(r[3]));
          n.repeatSeconds = services::asInt(r[4]);
          n.intentData = services::asText(r[5]);
          n.autoCancel = services::asInt(r[6]) != 0;
          n.smallIcon = services::asText(r[7]);
          n.largeIcon = services::asText(r[8]);
          n.channelId = services::asText(r[9]);
          out.scheduled.push_back({services::asInt(r[0]), n, services::asInt(r[10])});
        }
        return out;
      },
      [state = state_](services::Outcome<Loaded> kept) {
        // The game may have changed the schedule before the kept one arrived; its changes are
        // newer and have been stored after it, so they stand.
        if (state->loaded || !kept.ok) {
          state->loaded = true;
          return;
        }
        state->loaded = true;
        // Channels are merged, not replaced, because registerChannel() may have added some before
        // this reply without marking the state loaded.
        for (auto& c : kept.value.channels) {
          if (std::find(state->channels.begin(), state->channels.end(), c) == state->channels.end())
            state->channels.push_back(c);
        }
        state->scheduled = std::move(kept.value.scheduled);
        // What fell due while the game was not running is not shown late: each waits for its
        // next time to come.
        std::int64_t at = secondsOf(seam().localNow());
        for (auto& s : state->scheduled) {
          // New ids start above the kept ones: after 3 and 7 the next is at least 8. keep()
          // replaces by id, so a repeated id would overwrite a stored notification.
          state->nextId = std::max(state->nextId, s.id + 1);
          std::int64_t step = s.notification.repeatSeconds;
          if (s.nextSeconds <= at && step > 0)
            s.nextSeconds += ((at - s.nextSeconds) / step + 1) * step;
        }
      });
}

LocalNotifications::~LocalNotifications() = default;

void LocalNotifications::registerChannel(const Channel& channel) {
  // The id is listed once in memory, while the stored row is replaced on every call, so
  // registering again updates the name, importance and description.
  if (std::find(state_->channels.begin(), state_->channels.end(), channel.id) ==
      state_->channels.end())
    state_->channels.push_back(channel.id);
  store_.run("keeping a notification channel", [channel](services::Database& db) {
    db.script(kSchema);
    db.exec(
        "INSERT OR REPLACE INTO notification_channel (id, name, importance, description) "
        "VALUES (?1, ?2, ?3, ?4)",
        {channel.id, channel.name, std::int64_t(channel.importance), channel.description});
  });
}

// Returns the new id, or 0 when the channel is not known; channels must therefore be registered
// first. A one-time notification whose moment has passed keeps it, and the next update() sends it.
std::int64_t LocalNotifications::schedule(Notification notification, const LocalDateTime& now) {
  auto& channels = state_->channels;
  if (std::find(channels.begin(), channels.end(), notification.channelId) == channels.end()) {
    log::error("notifications: no channel \"{}\"; the notification is not scheduled",
               notification.channelId);
    return 0;
  }
  std::int64_t next = secondsOf(notification.fireTime);
  std::int64_t at = secondsOf(now);
  // Moves a repeating notification to its first time strictly after now. With next 100, now 250
  // and a repeat of 60, 150 / 60 is 2, so three steps are added and next becomes 280. A next equal
  // to now moves one full step.
  if (next <= at && notification.repeatSeconds > 0)
    next += ((at - next) / notification.repeatSeconds + 1) * notification.repeatSeconds;
  Scheduled s{state_->nextId++, std::move(notification), next};
  state_->loaded = true;
  state_->scheduled.push_back(s);
  keep(s);
  return s.id;
}

// Called for new entries and again after each repeat. The stored fire time stays as given, while
// `next` carries the progress, so a restart resumes from there.
void LocalNotifications::keep(const Scheduled& s) {
  store_.run("keeping a notification", [s](services::Database& db) {
    db.script(kSchema);
    const Notification& n = s.notification;
    db.exec(
        "INSERT OR REPLACE INTO notification_schedule (id, title, text, fire, repeat, intent, "
        "auto_cancel, small_icon, large_icon, channel, next) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)",
        {s.id, n.title, n.text, secondsOf(n.fireTime), n.repeatSeconds, n.intentData,
         std::int64_t(n.autoCancel), n.smallIcon, n.largeIcon, n.channelId, s.nextSeconds});
  });
}

void LocalNotifications::cancelAll() {
  // Marks the state loaded so that a kept schedule still on its way cannot bring the cancelled
  // entries back.
  state_->loaded = true;
  state_->scheduled.clear();
  store_.run("cancelling the notifications", [](services::Database& db) {
    db.script(kSchema);
    db.exec("DELETE FROM notification_schedule");
  });
}

void LocalNotifications::update(const LocalDateTime& now) {
  std::int64_t at = secondsOf(now);
  auto& list = state_->scheduled;
  // The index moves on only when an entry stays; after an erase the following entry has slid into
  // its place.
  for (std::size_t i = 0; i < list.size();) {
    Scheduled& s = list[i];
    if (s.nextSeconds > at) {
      ++i;
      continue;
    }
    if (send_) send_(s.notification);
    if (s.notification.repeatSeconds <= 0) {
      // The id is copied first because `s` refers into the list and no longer names this entry
      // after the erase.
      std::int64_t id = s.id;
      list.erase(list.begin() + std::ptrdiff_t(i));
      store_.run("removing a shown notification", [id](services::Database& db) {
        db.exec("DELETE FROM notification_schedule WHERE id = ?1", {id});
      });
      continue;
    }
    std::int64_t step = s.notification.repeatSeconds;
    // Missed repeats are skipped, not sent one by one: an entry three periods behind is sent once
    // and then waits for its next time after now.
    s.nextSeconds += ((at - s.nextSeconds) / step + 1) * step;
    keep(s);
    ++i;
  }
}

}  // namespace hf::notify
