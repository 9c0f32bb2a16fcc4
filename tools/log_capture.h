#pragma once
// Collects the lines logged while it lives (errors only, unless asked for warnings too), and keeps
// them off the terminal: the tool reports them its own way.
#include <string>
#include <vector>

#include "core/log.h"

class LogCapture {
 public:
  explicit LogCapture(bool warnings = false) {
    hf::log::setTerminalErrors(false);
    hf::log::setListener([this, warnings](hf::log::Level level, std::string_view text) {
      if (level == hf::log::Level::error || (warnings && level == hf::log::Level::warning)) {
        lines.emplace_back(text);
      }
    });
  }
  ~LogCapture() {
    hf::log::setListener({});
    hf::log::setTerminalErrors(true);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> lines;
};
