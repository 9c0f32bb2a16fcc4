#pragma once
// Sequences: timed behaviour written as C++20 coroutines that return Sequence and wait with
// co_await. A component starts one (Component::startSequence); it runs at once up to its first wait
// and is then resumed by the frame loop, in the order sequences were started.
//
//   Sequence TitleCtrl::blink() {
//     for (;;) { flip(); co_await waitSeconds(0.5f); }
//   }
//
// Waits: waitSeconds(seconds) (0 costs one frame), nextFrame(), waitUntil(pred), waitWhile(pred),
// another Sequence (started as a child; one that ends at once costs no frame) or a SequenceHandle.
// Rules for writers: a coroutine must not be a capturing lambda, and must not take references to
// temporaries; member functions are fine, since a component's sequences stop before it is
// destroyed.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace hf {

class Sequence;
class SequenceScheduler;

// The running state of one started sequence, shared by the scheduler and any handle.
struct SequenceState {
  std::coroutine_handle<> frame;
  std::uint64_t owner = 0;  // opaque key of the owning component (its slot and generation)
  std::string ownerName;    // for error messages
  SequenceScheduler* scheduler = nullptr;

  // What the sequence waits for; checked once a frame.
  enum class Wait { none, frames, seconds, predicate, child, handle } wait = Wait::none;
  int frames = 0;
  double seconds = 0;
  std::function<bool()> predicate;  // resume when it returns true
  std::shared_ptr<SequenceState> awaited;

  std::weak_ptr<SequenceState> parent;  // the sequence that awaits this one as its child
  std::uint64_t suspendedFrame = 0;     // the frame in which it last began to wait
  bool running = false;                 // inside a resume right now
  bool stopped = false;
  bool done = false;
};

// A handle to a started sequence: tells whether it is still running and stops it.
class SequenceHandle {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(std::shared_ptr<SequenceState> s) : state_(std::move(s)) {}
  bool running() const { return state_ && !state_->done && !state_->stopped; }
  void stop();
  const std::shared_ptr<SequenceState>& state() const { return state_; }
  explicit operator bool() const { return state_ != nullptr; }

 private:
  std::shared_ptr<SequenceState> state_;
};

class Sequence {
 public:
  struct promise_type {
    std::shared_ptr<SequenceState> state = std::make_shared<SequenceState>();
    Sequence get_return_object() {
      return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Sequence() = default;
  Sequence(Sequence&& o) noexcept : frame_(o.frame_) { o.frame_ = {}; }
  Sequence& operator=(Sequence&& o) noexcept;
  ~Sequence();

  // Awaiting a Sequence starts it as a child of the awaiting one, with the same owner.
  bool await_ready();
  bool await_suspend(std::coroutine_handle<> parent);
  void await_resume() {}

  // Used by the scheduler: hands over the frame.
  std::coroutine_handle<promise_type> release() {
    auto f = frame_;
    frame_ = {};
    return f;
  }
  bool valid() const { return bool(frame_); }

 private:
  explicit Sequence(std::coroutine_handle<promise_type> f) : frame_(f) {}
  std::coroutine_handle<promise_type> frame_;
  std::shared_ptr<SequenceState> child_;
};

// Runs the sequences of one scene runtime. The frame loop calls tick() once a frame.
class SequenceScheduler {
 public:
  SequenceScheduler();
  ~SequenceScheduler();

  // Starts a sequence for an owner and runs it up to its first wait.
  SequenceHandle start(Sequence sequence, std::uint64_t owner, std::string ownerName);
  // Counts a new frame; call once at the start of every frame, before anything can wait.
  void beginFrame();
  std::uint64_t frame() const { return frame_; }
  // Resumes every sequence whose wait is over, in the order they were started. dt in seconds.
  void tick(double dt);
  // Stops every sequence of an owner. One running right now goes on to its next wait.
  void stopOwner(std::uint64_t owner);
  void stopAll();
  std::size_t count() const { return sequences_.size(); }
  SequenceState* runningState() const { return running_.get(); }

  // The scheduler whose sequence is running now (for the awaitables).
  static SequenceScheduler* current();

  void stop(const std::shared_ptr<SequenceState>& state);
  void resume(const std::shared_ptr<SequenceState>& state);
  std::shared_ptr<SequenceState> startChild(std::coroutine_handle<Sequence::promise_type> frame,
                                            const SequenceState& parent);

 private:
  bool ready(SequenceState& s, double dt);
  bool guardedPredicate(SequenceState& s);
  void destroy(SequenceState& s);
  void sweep();

  std::vector<std::shared_ptr<SequenceState>> sequences_;
  std::shared_ptr<SequenceState> running_;
  std::uint64_t frame_ = 1;
};

// The state of the sequence that is running now; nullptr outside one.
SequenceState* currentSequence();

struct WaitAwaiter {
  SequenceState::Wait kind;
  double seconds = 0;
  int frames = 0;
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<>);
  void await_resume() const noexcept {}
};

// Waits this many seconds of scaled frame time; resumes at the first frame at which they have
// passed. A wait of 0 (or less) costs one frame.
WaitAwaiter waitSeconds(double seconds);
// Waits one frame.
WaitAwaiter nextFrame();
// Waits until pred() is true, testing once a frame from the next frame on.
WaitAwaiter waitUntil(std::function<bool()> pred);
WaitAwaiter waitWhile(std::function<bool()> pred);

struct HandleAwaiter {
  SequenceHandle handle;
  bool await_ready() const noexcept { return !handle.running(); }
  void await_suspend(std::coroutine_handle<>);
  void await_resume() const noexcept {}
};
inline HandleAwaiter operator co_await(SequenceHandle h) {
  return {std::move(h)};
}

}  // namespace hf
