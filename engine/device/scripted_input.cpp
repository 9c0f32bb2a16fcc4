/*
 * Turns script lines or direct calls into a queue of actions and plays them back as input events.
 * The parser checks a line's arguments completely before it queues anything, using the same
 * methods that code can call directly. Each poll looks only at the front action and sends at most
 * one event, so a touch is spread over several frames. An action leaves the queue with its last
 * event, and the next one starts at a later poll.
 */
#include "device/scripted_input.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <vector>

namespace hf {
namespace {

constexpr int kFinger = 0;

// The views point into line and live only as long as its text. A carriage return counts as a
// blank, so lines with Windows endings split the same way.
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
      ++i;
    std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
      ++i;
    // Trailing blanks end the outer loop with an empty range, which is not a word.
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

bool number(std::string_view word, double& out) {
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
  // The whole word must be used up, so 12px fails; inf and nan do parse but are refused as not
  // finite.
  return ec == std::errc() && end == word.data() + word.size() && std::isfinite(out);
}

// Reads all words after the first as numbers; false when any is not one or the count is not
// among `counts`.
bool numbers(const std::vector<std::string_view>& w, std::initializer_list<std::size_t> counts,
             std::vector<double>& out) {
  // The command word is counted too: scroll 0 3 has three words and matches a count of 2.
  bool countOk = false;
  for (std::size_t c : counts)
    countOk = countOk || w.size() == c + 1;
  if (!countOk) return false;
  out.resize(w.size() - 1);
  for (std::size_t i = 1; i < w.size(); ++i) {
    if (!number(w[i], out[i - 1])) return false;
  }
  return true;
}

}  // namespace

void ScriptedInput::tap(Vec2 at) {
  actions_.push_back({Action::Kind::tap, at, at});
}

void ScriptedInput::drag(Vec2 from, Vec2 to, double seconds) {
  actions_.push_back({Action::Kind::drag, from, to, std::max(0.0, seconds)});
}

void ScriptedInput::cancelledDrag(Vec2 from, Vec2 to, double seconds) {
  drag(from, to, seconds);
  // Relies on drag having just appended its action at the back.
  actions_.back().cancelled = true;
}

void ScriptedInput::back() {
  actions_.push_back({Action::Kind::back});
}

void ScriptedInput::scroll(Vec2 amount) {
  // The amount travels in the from field, where poll picks it up.
  actions_.push_back({Action::Kind::scroll, amount});
}

ScriptedInput::Line ScriptedInput::parse(std::string_view line, std::string* error) {
  std::vector<std::string_view> w = words(line);
  // A blank line is unknown, not malformed, and sets no error.
  if (w.empty()) return Line::unknown;
  std::vector<double> n;
  auto malformed = [&](const char* form) {
    if (error) *error = fmt::format("\"{}\" should read \"{}\"", line, form);
    return Line::malformed;
  };
  if (w[0] == "tap") {
    if (!numbers(w, {2}, n)) return malformed("tap X Y");
    tap({n[0], n[1]});
  } else if (w[0] == "drag") {
    if (!numbers(w, {5}, n) || n[4] < 0) return malformed("drag X1 Y1 X2 Y2 SECONDS");
    drag({n[0], n[1]}, {n[2], n[3]}, n[4]);
  } else if (w[0] == "back") {
    if (w.size() != 1) return malformed("back");
    back();
  } else if (w[0] == "scroll") {
    if (!numbers(w, {1, 2}, n)) return malformed("scroll DY or scroll DX DY");
    scroll(n.size() == 1 ? Vec2(0, n[0]) : Vec2(n[0], n[1]));
  } else {
    return Line::unknown;
  }
  return Line::queued;
}

void ScriptedInput::poll(double now, std::vector<InputEvent>& out) {
  using Kind = InputEvent::Kind;
  if (actions_.empty()) return;
  Action& a = actions_.front();
  if (!a.started) {
    a.started = true;
    // Time runs from the first poll that sees the action, so waiting in the queue does not shorten
    // a drag.
    a.start = now;
    switch (a.kind) {
      case Action::Kind::tap:
      case Action::Kind::drag:
        out.push_back({Kind::down, kFinger, a.from});
        // Returns without popping: the finger is down and the action still owes its later events.
        return;
      case Action::Kind::back:
        out.push_back({Kind::back});
        break;
      case Action::Kind::scroll:
        out.push_back({Kind::scroll, 0, a.from});
        break;
    }
    actions_.pop_front();
    return;
  }
  // A drag of 1 second started at 10.0 sends down at 10.0, a quarter-way move at 10.25, the end
  // point at 11.0 and the lift one poll later.
  if (a.kind == Action::Kind::tap || a.arrived) {
    out.push_back({a.cancelled ? Kind::cancel : Kind::up, kFinger, a.to});
    actions_.pop_front();
    return;
  }
  // A drag of 0 seconds counts as complete at its second poll, which also avoids dividing by zero;
  // a late poll is capped at the end point.
  double t = a.seconds > 0 ? std::min(1.0, (now - a.start) / a.seconds) : 1.0;
  // A clock stepped by 1/60 s sums to a hair under the whole: that counts as arrived.
  a.arrived = t >= 1.0 - 1e-9;
  Vec2 at = a.arrived ? a.to : glm::mix(a.from, a.to, static_cast<float>(t));
  out.push_back({Kind::move, kFinger, at});
}

}  // namespace hf
