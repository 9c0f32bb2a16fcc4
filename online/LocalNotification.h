#pragma once
// The daily reminder: one local notification at 19:00 every day, with a title and a text in the
// language current when it was scheduled. The settings screen asks for it when it starts and when
// the player switches reminders on, and cancels everything when they are switched off. The
// schedule is kept by the notification service and outlives the app; while the game runs, a
// reminder that falls due is shown on the desktop.
#include <memory>
#include <string>

#include "notifications/local_notifications.h"
#include "scene/component.h"

class LocalNotification : public hf::Component {
  HF_COMPONENT(LocalNotification)

 public:
  static hf::Ref<LocalNotification> instance;  // the first one made

  // Schedules the daily reminder when reminders are on and the settings have been applied.
  void NotificationCheck();
  void CancelAllScheduledNotifications();
  // Registers the channel and schedules one notification a day at hour:min.
  void ScheduleNotificationsForDay(const std::string& title, const std::string& text, int hour,
                                   int min);

  hf::notify::LocalNotifications& service();
  // Where due notifications go: the desktop unless a test gives another before the first use.
  void setSender(hf::notify::Sender sender) { sender_ = std::move(sender); }

  void awake() override;
  void update() override;

 private:
  std::unique_ptr<hf::notify::LocalNotifications> service_;
  hf::notify::Sender sender_;
};
