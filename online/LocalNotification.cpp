/*
 * Keeps one daily reminder scheduled through a notification service that is built on first use
 * over the shared store. NotificationCheck clears the old schedule and hands title, text and hour
 * to ScheduleNotificationsForDay, and both steps reach the service through service(). The
 * per-frame update passes the local time on, but only once something has built the service.
 */
#include "online/LocalNotification.h"

#include <filesystem>

#include "UI/UI_Menu_Setting.h"
#include "core/clock.h"
#include "core/log.h"
#include "foundation/ui_text_keys.h"
#include "foundation/ui_texts.h"
#include "online/StaticManager.h"
#include "scene/template.h"
#include "store/store.h"

hf::Ref<LocalNotification> LocalNotification::instance;

namespace {

constexpr const char* kChannel = "channel_id";

}  // namespace

void LocalNotification::awake() {
  if (!instance) instance = this;
}

hf::notify::LocalNotifications& LocalNotification::service() {
  // A sender given before the first call is kept; otherwise the desktop one is made here. Both are
  // built once and reused.
  if (!service_) {
    if (!sender_) {
      // The icons the reminder names are the game's own, made by halfturn-tool bake.
      sender_ = hf::notify::desktopSender([](const std::string& name) {
        std::string file = hf::resourceFile("Image/Icon/" + name, ".png");
        // An icon that resolves to no file stays an empty string instead of being made into a
        // path.
        return file.empty() ? file : std::filesystem::absolute(file).string();
      });
    }
    service_ =
        std::make_unique<hf::notify::LocalNotifications>(hf::services::sharedStore(), sender_);
  }
  return *service_;
}

void LocalNotification::update() {
  // Tests service_ directly, since calling service() here would build the service on the first
  // frame.
  if (service_) service_->update(hf::seam().localNow());
}

void LocalNotification::NotificationCheck() {
  auto& settings = UI_Menu_Setting::instance;
  // isPush reads backwards: true stops here, so no reminder is scheduled.
  if (StaticManager::isPush || !settings || !settings->isSet) return;
  // Cancelling first keeps repeated calls from piling up reminders.
  CancelAllScheduledNotifications();
  ScheduleNotificationsForDay(uiText(ui_key::reminderTitle), uiText(ui_key::reminderText), 19, 0);
  hf::log::info("알림 예약");
}

void LocalNotification::CancelAllScheduledNotifications() {
  service().cancelAll();
}

void LocalNotification::ScheduleNotificationsForDay(const std::string& title,
                                                    const std::string& text, int hour, int min) {
  service().registerChannel(
      {kChannel, "Default Channel", hf::notify::Importance::high, "Generic notifications"});
  // Only the clock fields are replaced, so the date stays today's: called at 20:30 for 19:00, the
  // first fire time is 19:00 of the same day, and repeats follow every 86400 seconds.
  hf::LocalDateTime first = hf::seam().localNow();
  first.hour = hour;
  first.minute = min;
  first.second = 0;
  hf::notify::Notification n;
  n.title = title;
  n.text = text;
  n.fireTime = first;
  n.repeatSeconds = 24 * 60 * 60;
  n.intentData = R"({"title": "Notification 1", "data": "200"})";
  n.autoCancel = true;
  n.smallIcon = "icon_0";
  n.largeIcon = "icon_1";
  n.channelId = kChannel;
  service().schedule(n, hf::seam().localNow());
}

HF_REGISTER_COMPONENT(LocalNotification);
