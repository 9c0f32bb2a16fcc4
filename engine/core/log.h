#pragma once
// The game's log. Every line goes to the size-bounded log file in the data folder; errors also
// reach the terminal. Tests and tools can count errors to fail a run that logged one.
#include <fmt/format.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace hf::log {

enum class Level { info, warning, error };

// Opens the log file (replacing any earlier sink). maxBytes bounds each of the two files kept.
void openFile(const std::string& path, std::size_t maxBytes = 1 << 20);
// Errors always reach standard error; set false to keep the terminal quiet in tests that expect
// them.
void setTerminalErrors(bool on);
void write(Level level, std::string_view text);

// Called for every line, after it is written; empty to remove. For tests and tools.
void setListener(std::function<void(Level, std::string_view)> listener);
std::size_t errorCount();
void resetErrorCount();

template <class... A>
void info(fmt::format_string<A...> f, A&&... a) {
  write(Level::info, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void warn(fmt::format_string<A...> f, A&&... a) {
  write(Level::warning, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void error(fmt::format_string<A...> f, A&&... a) {
  write(Level::error, fmt::format(f, std::forward<A>(a)...));
}

}  // namespace hf::log
