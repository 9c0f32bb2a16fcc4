#pragma once
// The services' background thread, and the inboxes by which its results come back to the main
// thread. Jobs run one at a time in the order posted; a result pushed into an inbox runs when the
// main thread drains that inbox, in the order pushed. So the results of jobs posted in some order
// reach the main thread in that same order.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace hf::services {

// Callbacks waiting for the main thread. push() may be called from any thread.
class Inbox {
 public:
  void push(std::function<void()> fn);
  // Runs, on the calling thread, every callback pushed before the call; one pushed while they run
  // waits for the next call. A callback that throws is logged and the rest still run.
  // Returns how many ran.
  int deliver();
  bool empty() const;

 private:
  mutable std::mutex mutex_;
  std::deque<std::function<void()>> waiting_;
};

class Worker {
 public:
  Worker();
  // Finishes the jobs already posted, then stops the thread.
  ~Worker();
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  void post(std::function<void()> job);
  // Blocks until every job posted so far has finished. For tools and stepped runs, which trade the
  // main thread's freedom for a result that arrives in a known frame.
  void waitIdle();

 private:
  void loop();
  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<std::function<void()>> jobs_;
  bool running_ = false;  // a job is being run
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace hf::services
