/*
 * Runs coroutines as timed sequences. start() takes over a coroutine's frame and resume() runs it
 * until a co_await, whose awaiter writes the wait into the state of the running sequence; tick()
 * later tests that wait through ready() and resumes the sequence. The awaiters find their sequence
 * through the thread's current scheduler, which resume() sets and restores. A frame is destroyed
 * only while its coroutine is suspended, and sweep() then drops the finished states from the list.
 */
#include "core/sequence.h"

#include <algorithm>
#include <exception>

#include "core/error.h"
#include "core/log.h"

namespace hf {
namespace {

thread_local SequenceScheduler* currentScheduler = nullptr;

}  // namespace

// ---- promise -------------------------------------------------------------------------------

std::coroutine_handle<> Sequence::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  // The coroutine stays suspended at its end, so its frame still exists when control returns to
  // resume(), which sees done and destroys it.
  h.promise().state->done = true;
  return std::noop_coroutine();
}

// Logs the exception and lets the coroutine reach its final suspend. A sequence that throws
// therefore counts as done, and a parent that awaits it goes on.
void Sequence::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    log::error("sequence of {} ended: {}", state->ownerName, e.what());
  } catch (...) {
    log::error("sequence of {} ended by an unknown exception", state->ownerName);
  }
}

Sequence& Sequence::operator=(Sequence&& o) noexcept {
  if (this != &o) {
    if (frame_) frame_.destroy();
    frame_ = o.frame_;
    o.frame_ = {};
  }
  return *this;
}

Sequence::~Sequence() {
  if (frame_) frame_.destroy();
}

bool Sequence::await_ready() {
  return !frame_;
}

// Starts the child inside the parent's own resume. The child runs to its first wait here, while
// the parent's wait is still none, so a child that ends at once cannot resume the parent a second
// time; returning false simply lets the parent carry on.
bool Sequence::await_suspend(std::coroutine_handle<>) {
  SequenceState* parent = currentSequence();
  if (!parent) throw ScriptError("a Sequence was awaited outside a running sequence");
  child_ = parent->scheduler->startChild(release(), *parent);
  if (child_->done || child_->stopped) return false;  // ended at once: costs no frame
  parent->wait = SequenceState::Wait::child;
  parent->awaited = child_;
  return true;
}

void SequenceHandle::stop() {
  if (state_ && state_->scheduler) state_->scheduler->stop(state_);
}

// ---- scheduler -----------------------------------------------------------------------------

SequenceScheduler::SequenceScheduler() = default;

SequenceScheduler::~SequenceScheduler() {
  stopAll();
}

SequenceScheduler* SequenceScheduler::current() {
  return currentScheduler;
}

SequenceState* currentSequence() {
  SequenceScheduler* s = currentScheduler;
  return s ? s->runningState() : nullptr;
}

// Runs the sequence before returning, so the handle may already report it as ended. The handle
// shares the state and can be asked even after the scheduler has dropped it.
SequenceHandle SequenceScheduler::start(Sequence sequence, std::uint64_t owner,
                                        std::string ownerName) {
  if (!sequence.valid()) return {};
  auto frame = sequence.release();
  auto state = frame.promise().state;
  state->frame = frame;
  state->owner = owner;
  state->ownerName = std::move(ownerName);
  state->scheduler = this;
  sequences_.push_back(state);
  resume(state);
  return SequenceHandle(state);
}

std::shared_ptr<SequenceState> SequenceScheduler::startChild(
    std::coroutine_handle<Sequence::promise_type> frame, const SequenceState& parent) {
  auto state = frame.promise().state;
  state->frame = frame;
  state->owner = parent.owner;
  state->ownerName = parent.ownerName;
  state->scheduler = this;
  // startChild is called from the awaiting sequence, so running_ is the parent. The link is weak
  // because the parent already holds its child through awaited; two strong links would keep both
  // alive.
  state->parent = running_;
  sequences_.push_back(state);
  resume(state);
  return state;
}

// Calls nest: a sequence may start another or await a child while it runs, so the previous
// scheduler and sequence are kept on the stack and put back afterwards. The old wait is cleared
// before the coroutine continues, since its next co_await fills in a new one.
void SequenceScheduler::resume(const std::shared_ptr<SequenceState>& state) {
  if (!state->frame || state->done || state->stopped) return;
  SequenceScheduler* previousScheduler = currentScheduler;
  std::shared_ptr<SequenceState> previous = running_;
  currentScheduler = this;
  running_ = state;
  state->running = true;
  state->wait = SequenceState::Wait::none;
  state->predicate = nullptr;
  state->awaited.reset();
  state->frame.resume();
  state->running = false;
  running_ = previous;
  currentScheduler = previousScheduler;

  // A stop() during the run only set a flag; the frame can go now that the coroutine is suspended.
  if (state->done || state->stopped) destroy(*state);
  if (state->done && !state->stopped) {
    // A parent that waits on this child goes on in the same frame.
    auto parent = state->parent.lock();
    if (parent && parent->wait == SequenceState::Wait::child && parent->awaited == state &&
        !parent->running) {
      resume(parent);
    }
  }
}

void SequenceScheduler::beginFrame() {
  ++frame_;
}

// Changes the state as it tests: frames and seconds count down here, so it must run once per frame
// for each sequence.
bool SequenceScheduler::ready(SequenceState& s, double dt) {
  if (s.done || s.stopped || s.running) return false;
  // A wait begun in frame 10 is first judged in frame 11, which needs beginFrame() before each
  // tick().
  if (s.suspendedFrame >= frame_) return false;  // waits count from the next frame
  switch (s.wait) {
    case SequenceState::Wait::none:
      return true;
    case SequenceState::Wait::frames:
      return --s.frames <= 0;
    case SequenceState::Wait::seconds:
      s.seconds -= dt;
      // Repeated subtraction can leave a tiny remainder: ten steps of 0.1 taken from 1.0 leave
      // about 1e-16, which would cost one more frame without the tolerance.
      return s.seconds <= 1e-6;
    case SequenceState::Wait::predicate:
      return guardedPredicate(s);
    case SequenceState::Wait::child:
      return false;  // resumed by the child's end
    case SequenceState::Wait::handle:
      return !s.awaited || s.awaited->done || s.awaited->stopped;
  }
  return false;
}

// An exception from the predicate ends this sequence with a log line, and the other sequences
// still get their tick. An empty predicate counts as true.
bool SequenceScheduler::guardedPredicate(SequenceState& s) {
  try {
    return !s.predicate || s.predicate();
  } catch (const std::exception& e) {
    log::error("sequence of {} ended: {}", s.ownerName, e.what());
    s.stopped = true;
    destroy(s);
    return false;
  }
}

void SequenceScheduler::tick(double dt) {
  // Sequences started during this pass ran to their first wait already and are judged next frame.
  std::size_t n = sequences_.size();
  // The list can grow or, through stopAll(), shrink while a sequence runs, so the size is tested
  // again and the state is held by its own pointer.
  for (std::size_t i = 0; i < n && i < sequences_.size(); ++i) {
    auto state = sequences_[i];
    if (ready(*state, dt)) resume(state);
  }
  sweep();
}

// The flag is set before anything is destroyed, so a repeated or nested call returns at once. An
// awaited child is stopped before its parent's frame goes.
void SequenceScheduler::stop(const std::shared_ptr<SequenceState>& state) {
  if (!state || state->done || state->stopped) return;
  state->stopped = true;
  if (state->wait == SequenceState::Wait::child && state->awaited) stop(state->awaited);
  if (!state->running) destroy(*state);
}

void SequenceScheduler::stopOwner(std::uint64_t owner) {
  for (std::size_t i = 0; i < sequences_.size(); ++i) {
    auto state = sequences_[i];
    if (state->owner == owner) stop(state);
  }
}

void SequenceScheduler::stopAll() {
  for (std::size_t i = 0; i < sequences_.size(); ++i)
    stop(sequences_[i]);
  sweep();
}

// Destroying a frame runs the destructors of the coroutine's locals, which may call back in here;
// clearing s.frame first makes such a call do nothing. The frame's promise also holds a reference
// to the state, so the caller must hold another.
void SequenceScheduler::destroy(SequenceState& s) {
  if (s.running || !s.frame) return;
  auto frame = s.frame;
  s.frame = {};
  s.predicate = nullptr;
  frame.destroy();
}

void SequenceScheduler::sweep() {
  std::erase_if(sequences_, [](const std::shared_ptr<SequenceState>& s) {
    return !s->running && (s->done || s->stopped) && !s->frame;
  });
}

// ---- awaitables ----------------------------------------------------------------------------

void WaitAwaiter::await_suspend(std::coroutine_handle<>) {
  SequenceState* s = currentSequence();
  if (!s) throw ScriptError("a wait outside a running sequence");
  s->wait = kind;
  s->seconds = seconds;
  s->frames = frames;
  s->predicate = std::move(predicate);
  s->suspendedFrame = s->scheduler->frame();
}

void HandleAwaiter::await_suspend(std::coroutine_handle<>) {
  SequenceState* s = currentSequence();
  if (!s) throw ScriptError("a wait outside a running sequence");
  s->wait = SequenceState::Wait::handle;
  // Shares the state, so its end can still be read after the scheduler has swept it away.
  s->awaited = handle.state();
  s->suspendedFrame = s->scheduler->frame();
}

WaitAwaiter waitSeconds(double seconds) {
  if (seconds <= 0) return {SequenceState::Wait::frames, 0, 1, {}};
  return {SequenceState::Wait::seconds, seconds, 0, {}};
}

WaitAwaiter nextFrame() {
  return {SequenceState::Wait::frames, 0, 1, {}};
}

WaitAwaiter waitUntil(std::function<bool()> pred) {
  return {SequenceState::Wait::predicate, 0, 0, std::move(pred)};
}

WaitAwaiter waitWhile(std::function<bool()> pred) {
  return {SequenceState::Wait::predicate, 0, 0, [p = std::move(pred)] { return !p(); }};
}

}  // namespace hf
