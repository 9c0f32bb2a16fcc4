// The desktop's notifications through libnotify, sent from a thread of the sender's own: a
// notification daemon that hangs blocks the call for 25 s, and neither the frame nor the services'
// store may wait for it.
#include <libnotify/notify.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "core/log.h"
#include "notifications/local_notifications.h"

namespace hf::notify {

namespace {

// What the desktop is asked to show, the icons found as files.
struct Shown {
  std::string title, text;
  std::string appIcon, image;  // files, or empty
};

class DesktopThread {
 public:
  DesktopThread() : thread_([this] { loop(); }) {}
  ~DesktopThread() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }
  void post(Shown n) {
    {
      std::lock_guard lock(mutex_);
      waiting_.push_back(std::move(n));
    }
    wake_.notify_one();
  }

 private:
  void loop() {
    bool ready = notify_init("Halfturn");
    if (!ready) log::warn("notifications: the desktop's notification service cannot be reached");
    for (;;) {
      Shown n;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (waiting_.empty()) break;
        n = std::move(waiting_.front());
        waiting_.pop_front();
      }
      if (ready) show(n);
    }
    if (ready) notify_uninit();
  }
  static void show(const Shown& n) {
    NotifyNotification* shown = notify_notification_new(
        n.title.c_str(), n.text.c_str(), n.appIcon.empty() ? nullptr : n.appIcon.c_str());
    notify_notification_set_urgency(shown, NOTIFY_URGENCY_NORMAL);
    if (!n.image.empty()) {
      notify_notification_set_hint(shown, "image-path", g_variant_new_string(n.image.c_str()));
    }
    GError* error = nullptr;
    if (!notify_notification_show(shown, &error)) {
      log::warn("notifications: the desktop did not show \"{}\": {}", n.title,
                error ? error->message : "no reason given");
      if (error) g_error_free(error);
    }
    g_object_unref(G_OBJECT(shown));
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Shown> waiting_;
  bool stopping_ = false;
  std::thread thread_;  // last: it starts once the rest is ready
};

}  // namespace

Sender desktopSender(IconFiles icons) {
  return [icons = std::move(icons)](const Notification& n) {
    static DesktopThread thread;
    // Found here, on the caller's thread, which owns whatever the lookup reads.
    auto file = [&](const std::string& name) {
      return icons && !name.empty() ? icons(name) : std::string();
    };
    thread.post({n.title, n.text, file(n.smallIcon), file(n.largeIcon)});
  };
}

}  // namespace hf::notify
