#pragma once
// The analytics log: events with a name and a few named parameters, kept in the shared store.
// It keeps the newest kMaxEvents and drops older ones, so it never grows without bound. Logging
// returns at once; nothing waits for the store.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "store/store.h"

namespace hf::services {

struct EventParameter {
  std::string name;
  std::variant<std::string, std::int64_t, double> value;
};

struct LoggedEvent {
  std::int64_t id = 0;
  std::string date;  // UTC
  std::string name;
  std::string parameters;  // a JSON object of the parameters
};

class Analytics {
 public:
  static constexpr int kMaxEvents = 5000;
  explicit Analytics(Store& store, int maxEvents = kMaxEvents);

  // An event name and each parameter name are 1 to 100 bytes with no control character; an event
  // that breaks this is dropped with a warning.
  void logEvent(const std::string& name, const std::vector<EventParameter>& parameters = {});
  // The newest events, oldest first; for tools and tests.
  void recent(int count, std::function<void(Outcome<std::vector<LoggedEvent>>)> done);

  static bool validName(const std::string& name);

 private:
  Store& store_;
  int maxEvents_;
};

}  // namespace hf::services
