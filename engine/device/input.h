#pragma once
// The touch model that the game reads once a frame. Positions are pixels of the game's screen
// with the origin at its bottom left (after letterboxing), clamped to the screen.
//
// A source (the window, or a script on a stepped clock) delivers raw events; the model turns them
// into touches with phases. Each finger changes phase at most once a frame: a touch is `began` for
// exactly one frame, and a release that arrives in the same frame as its press waits for the next
// one, so down and up never share a frame. A touch that ended or was cancelled is in the list for
// that one frame. The primary pointer mirrors touch 0.
#include <vector>

#include "core/math.h"

namespace hf {

enum class TouchPhase { began, moved, stationary, ended, cancelled };

struct Touch {
  int fingerId = 0;       // stable from press to release; a new press may reuse the number
  Vec2 position{0};       // pixels, origin bottom left
  Vec2 deltaPosition{0};  // movement since the previous frame
  TouchPhase phase = TouchPhase::began;
};

struct InputEvent {
  enum class Kind {
    down,       // a finger pressed at `position`
    move,       // a pressed finger moved to `position`
    up,         // a pressed finger lifted at `position`
    cancel,     // a pressed finger was taken away (the system took the touch)
    cancelAll,  // every pressed finger is cancelled (the window lost the focus)
    back,       // the back key (Escape)
    scroll,     // the wheel turned by `position` (x right, y up; one notch is 1)
  };
  Kind kind = Kind::down;
  int fingerId = 0;
  Vec2 position{0};
};

// Where raw input comes from: the window, or a script. This is the seam through which a run
// without a window is driven.
class InputSource {
 public:
  virtual ~InputSource() = default;
  // Appends the events that arrived since the last call. `now` is the frame's unscaled time in
  // seconds.
  virtual void poll(double now, std::vector<InputEvent>& out) = 0;
};

class Input {
 public:
  // The game's screen in pixels; positions are clamped to it. 540 x 960 by default.
  void setScreenSize(Vec2 size) { screen_ = size; }
  Vec2 screenSize() const { return screen_; }
  // Not owned; empty for no input. Touches in progress are cancelled when the source changes.
  void setSource(InputSource* source);
  InputSource* source() const { return source_; }

  // The frame's input phase: polls the source and advances the touches by one frame.
  void update(double now);
  // Queues an event as if the source had delivered it; it counts in the next update.
  void feed(const InputEvent& event);

  // The frame's touches, in the order they began.
  const std::vector<Touch>& touches() const { return touches_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  // Raises ScriptError when the index is out of range.
  const Touch& touch(int index) const;

  // When off, only the first finger down is seen (only touch 0 exists) until it lifts; a finger
  // that goes down beside it stays unseen for its whole press. On by default.
  bool multiTouchEnabled() const { return multiTouch_; }
  void setMultiTouchEnabled(bool on);

  // The primary pointer: touch 0, or where it last was.
  Vec2 pointerPosition() const { return pointer_; }
  bool pointerHeld() const;      // touch 0 is down this frame
  bool pointerPressed() const;   // touch 0 began this frame
  bool pointerReleased() const;  // touch 0 ended or was cancelled this frame

  bool backPressed() const { return back_; }    // this frame
  Vec2 scrollDelta() const { return scroll_; }  // this frame

  // Forgets every touch and queued event.
  void reset();

 private:
  struct Pending {
    int fingerId;
    std::vector<InputEvent> events;
  };
  void route(const InputEvent& event);
  void advanceFinger(Pending& pending);
  Touch* find(int fingerId);
  Vec2 clamp(Vec2 p) const;

  Vec2 screen_{540, 960};
  InputSource* source_ = nullptr;
  bool multiTouch_ = true;
  std::vector<Touch> touches_;
  std::vector<Pending> pending_;  // per finger, in the order fingers first sent something
  std::vector<int> unseen_;       // fingers pressed while multi-touch was off and another was down
  std::vector<InputEvent> polled_;
  Vec2 pointer_{0};
  bool back_ = false;
  bool backQueued_ = false;
  Vec2 scroll_{0};
  Vec2 scrollQueued_{0};
};

// The game's input.
Input& input();

}  // namespace hf
