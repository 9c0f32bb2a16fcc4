#pragma once
// Input from a script, for tools and tests: taps and drags of one finger (finger 0) in screen
// pixels (origin bottom left), timed by the clock the frame loop passes in, so a stepped clock
// gives the same touches on every run.
//
// Actions run one after another, each starting at the first poll after the one before it ended:
//   tap X Y                   down in one frame, up in the next
//   drag X1 Y1 X2 Y2 SECONDS  down at the start, a move every frame along the line by elapsed
//                             time, a last move onto the end point, then up in the next frame
//   back                      the back key
//   scroll DY | scroll DX DY  the wheel (positive DY scrolls up)
#include <deque>
#include <string>
#include <string_view>

#include "device/input.h"

namespace hf {

class ScriptedInput : public InputSource {
 public:
  void tap(Vec2 at);
  void drag(Vec2 from, Vec2 to, double seconds);
  // A drag that the system takes away at its end: the finger is cancelled, never lifted.
  void cancelledDrag(Vec2 from, Vec2 to, double seconds);
  void back();
  void scroll(Vec2 amount);

  enum class Line { queued, unknown, malformed };
  // Queues the action of one script line. `unknown` for a line that starts with another word (the
  // caller may know it); `malformed`, with the reason in `error`, for one of these words with
  // wrong arguments.
  Line parse(std::string_view line, std::string* error = nullptr);

  // Nothing is queued or under way.
  bool idle() const { return actions_.empty(); }

  void poll(double now, std::vector<InputEvent>& out) override;

 private:
  struct Action {
    enum class Kind { tap, drag, back, scroll } kind;
    Vec2 from{0}, to{0};
    double seconds = 0;
    bool started = false;
    bool arrived = false;    // a drag's last move was sent
    bool cancelled = false;  // ends with a cancel instead of a lift
    double start = 0;
  };
  std::deque<Action> actions_;
};

}  // namespace hf
