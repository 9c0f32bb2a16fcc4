// The daily reminder: the kept schedule of the notification service, and the settings screen's
// switch and language deciding what is scheduled.
#include <filesystem>

#include "UI/UI_Menu_Setting.h"
#include "device/preferences.h"
#include "notifications/local_notifications.h"
#include "online/LocalNotification.h"
#include "rewards_fixture.h"
#include "store/store.h"

using hf::LocalDateTime;
using hf::notify::LocalNotifications;
using hf::notify::Notification;

namespace {

// Steps the notification service with times passed in by the test. The sender only records titles,
// and sent lives as long as the fixture, so its size adds up over the runs within a test.
class KeptSchedule : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::remove(file); }
  void TearDown() override { std::filesystem::remove(file); }
  // The store's answers, as the frame delivers them.
  static void settle(hf::services::Store& store) {
    store.waitIdle();
    store.deliver();
  }
  // Repeats every 86400 seconds, one day, counted from first. The channel id has to match a
  // registered channel for schedule to accept it.
  static Notification daily(LocalDateTime first) {
    Notification n;
    n.title = "Tock is waiting";
    n.fireTime = first;
    n.repeatSeconds = 86400;
    n.channelId = "channel_id";
    return n;
  }
  std::filesystem::path file = std::filesystem::temp_directory_path() /
                               ("halfturn-reminders-" + std::to_string(::getpid()) + ".db");
  std::vector<std::string> sent;
  hf::notify::Sender sender = [this](const Notification& n) { sent.push_back(n.title); };
};

TEST_F(KeptSchedule, ADailyNotificationFallsDueOnceADayAndOutlivesTheApp) {
  {
    // The store is declared before the notes that refer to it, so it is destroyed after them.
    hf::services::Store store(file);
    LocalNotifications notes(store, sender);
    settle(store);
    // Refused with 0, as the channel is not registered yet; the same call after registerChannel
    // returns an id other than 0.
    EXPECT_EQ(notes.schedule(daily({2025, 3, 1, 19, 0, 0}), {2025, 3, 1, 12, 0, 0}), 0);
    notes.registerChannel({"channel_id", "Default Channel", hf::notify::Importance::high, ""});
    EXPECT_NE(notes.schedule(daily({2025, 3, 1, 19, 0, 0}), {2025, 3, 1, 12, 0, 0}), 0);
    notes.update({2025, 3, 1, 18, 59, 59});
    EXPECT_TRUE(sent.empty());
    // Due to the second: 18:59:59 sent nothing, 19:00:00 sends. The next time then moves to 2
    // March, so the update at 19:30 adds nothing.
    notes.update({2025, 3, 1, 19, 0, 0});
    notes.update({2025, 3, 1, 19, 30, 0});
    EXPECT_EQ(sent.size(), 1u);
    notes.update({2025, 3, 2, 19, 0, 1});
    EXPECT_EQ(sent.size(), 2u);
    // Lets the store finish writing the schedule before the scope closes it; the next run reads it
    // back.
    settle(store);
  }
  // A new run on the fifth: the days it missed are not shown late, the fifth's evening is.
  hf::setSeam(std::make_unique<hf::SteppedSeam>(LocalDateTime{2025, 3, 5, 20, 0, 0}));
  {
    hf::services::Store store(file);
    LocalNotifications notes(store, sender);
    // The kept schedule arrives through the store's answers, so it has to be settled before
    // scheduled() is looked at.
    settle(store);
    ASSERT_EQ(notes.scheduled().size(), 1u);
    // At 20:00 the 19:00 times of 3, 4 and 5 March have all gone by and none is made up for: the
    // count stays at 2, and the next to be sent is that of 6 March.
    notes.update({2025, 3, 5, 20, 0, 0});
    EXPECT_EQ(sent.size(), 2u);
    notes.update({2025, 3, 6, 19, 0, 0});
    EXPECT_EQ(sent.size(), 3u);
    notes.cancelAll();
    settle(store);
  }
  hf::setSeam(hf::makeSystemSeam());
  // A third opening of the file, to show that cancelAll emptied the kept schedule and not just the
  // list in memory.
  hf::services::Store store(file);
  LocalNotifications notes(store, sender);
  settle(store);
  EXPECT_TRUE(notes.scheduled().empty());
}

TEST_F(KeptSchedule, AFirstTimeAlreadyPastWaitsForTheNextDay) {
  hf::services::Store store(file);
  LocalNotifications notes(store, sender);
  notes.registerChannel({"channel_id", "Default Channel", hf::notify::Importance::high, ""});
  // Scheduled at 21:00 for 19:00 the same day: the first time moves on by one repeat, to 19:00 on
  // 2 March, instead of being sent at once.
  notes.schedule(daily({2025, 3, 1, 19, 0, 0}), {2025, 3, 1, 21, 0, 0});
  notes.update({2025, 3, 1, 21, 0, 0});
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(hf::notify::fromSeconds(notes.scheduled()[0].nextSeconds).dateText(), "2025-03-02");
}

TEST(LocalDates, SecondsRoundTripAcrossMonthsYearsAndLeapDays) {
  for (LocalDateTime t :
       {LocalDateTime{2024, 2, 29, 19, 0, 0}, LocalDateTime{2024, 12, 31, 23, 59, 59},
        LocalDateTime{2025, 3, 1, 0, 0, 0}, LocalDateTime{1, 1, 1, 0, 0, 0}}) {
    LocalDateTime back = hf::notify::fromSeconds(hf::notify::secondsOf(t));
    EXPECT_EQ(back.dateText(), t.dateText());
    // dateText is compared for the date; the time of day is compared here as seconds since
    // midnight.
    EXPECT_EQ(back.hour * 3600 + back.minute * 60 + back.second,
              t.hour * 3600 + t.minute * 60 + t.second);
  }
  // 2025 is no leap year, so 1 March follows 28 February by one day; a wrongly added 29th would
  // give 172800.
  EXPECT_EQ(
      hf::notify::secondsOf({2025, 3, 1, 0, 0, 0}) - hf::notify::secondsOf({2025, 2, 28, 0, 0, 0}),
      86400);
}

class Reminder : public hf::test::RewardsScene {
 protected:
  // Fetched through the instance at each call, because startOn starts the scene again and a
  // reference kept from before might not survive that.
  const std::vector<LocalNotifications::Scheduled>& scheduled() {
    return LocalNotification::instance->service().scheduled();
  }
  // Goes through the settings screen's own toggle, so that its handler changes the schedule, not
  // the test.
  void flip(bool on) {
    UI_Menu_Setting::instance->toggle_noti->setIsOn(on);
    frames(1);
  }
};

TEST_F(Reminder, TheSwitchLeavesOneReminderInTheLanguageOfItsScheduling) {
  ASSERT_EQ(scheduled().size(), 1u);
  EXPECT_EQ(scheduled()[0].notification.title, "Tock is waiting");
  EXPECT_EQ(scheduled()[0].notification.intentData,
            R"({"title": "Notification 1", "data": "200"})");
  EXPECT_EQ(hf::notify::fromSeconds(scheduled()[0].nextSeconds).hour, 19);

  flip(false);
  EXPECT_TRUE(scheduled().empty());
  flip(true);
  // Exactly one: switching on again must not add a second reminder beside an earlier one.
  EXPECT_EQ(scheduled().size(), 1u);

  // Korean chosen, the scene starts again: one reminder, now in Korean.
  hf::preferences().setString("my.language", "kr");
  // The start reads the language from the preferences and has to replace the reminder kept in
  // English, not add to it.
  startOn(2025, 3, 1);
  ASSERT_EQ(scheduled().size(), 1u);
  EXPECT_EQ(scheduled()[0].notification.title, "톡이 기다리고 있어요");

  // Switched off, a new start schedules nothing.
  flip(false);
  // The switch's off state outlives the start, which would otherwise schedule the reminder again.
  startOn(2025, 3, 1);
  EXPECT_TRUE(scheduled().empty());
  EXPECT_EQ(hf::log::errorCount(), errorsBefore);
}

}  // namespace
