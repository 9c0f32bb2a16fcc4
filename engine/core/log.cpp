/*
 * Sends each message to a log file, errors also to the terminal, and then to an optional listener.
 * The file, listener and terminal switch live in one shared State, while errors are counted apart
 * in an atomic. Until openFile() succeeds, messages skip the file and the other outputs still
 * work.
 */
#include "core/log.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <cstdio>
#include <mutex>

namespace hf::log {
namespace {

struct State {
  std::mutex mutex;
  std::shared_ptr<spdlog::logger> file;
  std::function<void(Level, std::string_view)> listener;
  bool terminalErrors = true;
};

State& state() {
  static State s;
  return s;
}

std::atomic<std::size_t> errors{0};

spdlog::level::level_enum toSpd(Level level) {
  switch (level) {
    case Level::info:
      return spdlog::level::info;
    case Level::warning:
      return spdlog::level::warn;
    case Level::error:
      return spdlog::level::err;
  }
  return spdlog::level::info;
}

}  // namespace

void openFile(const std::string& path, std::size_t maxBytes) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  try {
    // The 1 keeps one older file beside the current one when maxBytes is reached.
    auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, maxBytes, 1);
    s.file = std::make_shared<spdlog::logger>("halfturn", sink);
    s.file->set_pattern("%Y-%m-%d %H:%M:%S.%e %l %v");
    s.file->set_level(spdlog::level::info);
    s.file->flush_on(spdlog::level::info);  // few lines, and none lost if the game is killed
  } catch (const spdlog::spdlog_ex& e) {
    s.file.reset();
    std::fprintf(stderr, "halfturn: cannot open the log %s: %s\n", path.c_str(), e.what());
  }
}

void setTerminalErrors(bool on) {
  state().terminalErrors = on;
}

void write(Level level, std::string_view text) {
  auto& s = state();
  std::function<void(Level, std::string_view)> listener;
  {
    std::lock_guard lock(s.mutex);
    // The text is passed as an argument, so braces in it are not read as a format.
    if (s.file) s.file->log(toSpd(level), "{}", text);
    if (level == Level::error && s.terminalErrors) {
      // The view need not end in a null character, so its length is given.
      std::fprintf(stderr, "halfturn: error: %.*s\n", int(text.size()), text.data());
    }
    // Copied under the lock and called after its release, so a listener may log or replace itself
    // without deadlocking.
    listener = s.listener;
  }
  if (level == Level::error) ++errors;
  if (listener) listener(level, text);
}

void setListener(std::function<void(Level, std::string_view)> listener) {
  std::lock_guard lock(state().mutex);
  state().listener = std::move(listener);
}

std::size_t errorCount() {
  return errors.load();
}
void resetErrorCount() {
  errors = 0;
}

}  // namespace hf::log
