/*
 * Passes callbacks between threads through two locked queues: the worker's loop takes jobs one by
 * one, while an inbox hands over all it holds at once.
 */
#include "store/worker.h"

#include <exception>

#include "core/log.h"

namespace hf::services {

void Inbox::push(std::function<void()> fn) {
  std::lock_guard lock(mutex_);
  waiting_.push_back(std::move(fn));
}

int Inbox::deliver() {
  std::deque<std::function<void()>> now;
  {
    std::lock_guard lock(mutex_);
    // Taken out under the lock but run without it, so a callback can push to this inbox without a
    // deadlock.
    now.swap(waiting_);
  }
  for (auto& fn : now) {
    try {
      fn();
    } catch (const std::exception& e) {
      log::error("services: a result's callback failed: {}", e.what());
    }
  }
  return int(now.size());
}

bool Inbox::empty() const {
  std::lock_guard lock(mutex_);
  return waiting_.empty();
}

Worker::Worker() : thread_([this] { loop(); }) {}

Worker::~Worker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void Worker::post(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void Worker::waitIdle() {
  std::unique_lock lock(mutex_);
  // An empty queue is not enough, as the last job leaves it before it runs. A job must not call
  // this: it would wait for itself.
  idle_.wait(lock, [this] { return jobs_.empty() && !running_; });
}

void Worker::loop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    // Checked after the wait, so stopping takes effect only once the queue is drained.
    if (jobs_.empty()) return;  // stopping, and nothing is left to do
    auto job = std::move(jobs_.front());
    jobs_.pop_front();
    running_ = true;
    lock.unlock();
    try {
      job();
    } catch (const std::exception& e) {
      log::error("services: background work failed: {}", e.what());
    }
    lock.lock();
    running_ = false;
    if (jobs_.empty()) idle_.notify_all();
  }
}

}  // namespace hf::services
