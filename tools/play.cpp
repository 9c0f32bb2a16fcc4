/*
 * Plays the game from lines of text and turns the outcome into an exit status. play checks the
 * room and the data folder before a game exists, then boots a PlayRun and feeds it lines until one
 * is refused, the input ends or the game asks to quit. Errors logged along the way do not stop it;
 * they are counted and turn a status of 0 into 1 at the end.
 */
#include "tools/play.h"

#include <cstdio>
#include <ctime>
#include <istream>
#include <ostream>

#include "device/application.h"
#include "device/files.h"
#include "room/RoomCtrl.h"
#include "scene/template.h"
#include "tools/play_run.h"

bool parseDate(const std::string& text, hf::LocalDateTime& date) {
  int y = 0, m = 0, d = 0;
  char tail = 0;
  // tail catches leftovers: "2025-1-1xx" has ten characters too, but its first x fills tail, so
  // sscanf returns 4 and the text is refused.
  if (text.size() != 10 || std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3) {
    return false;
  }
  std::tm tm{};
  tm.tm_year = y - 1900;
  tm.tm_mon = m - 1;
  tm.tm_mday = d;
  tm.tm_hour = 12;
  std::time_t t = timegm(&tm);  // normalises 02-30 to 03-02, which then does not match
  std::tm back{};
  gmtime_r(&t, &back);
  if (y < 1970 || back.tm_year != y - 1900 || back.tm_mon != m - 1 || back.tm_mday != d) {
    return false;
  }
  date = {y, m, d, 12, 0, 0};
  return true;
}

int play(const PlayOptions& given, std::istream& in, std::ostream& out, std::ostream& err) {
  // PlayRun keeps a reference to this copy, so it must outlive the run.
  PlayOptions options = given;
  if (!options.resources.empty()) hf::setResourcesFolder(options.resources);
  if (options.stage) {
    std::filesystem::path root = hf::resourcesFolder();
    if (root.empty() || !std::filesystem::is_regular_file(
                            root / (RoomCtrl::RoomTemplate(*options.stage) + ".lua"))) {
      err << "halfturn-tool play: there is no room " << *options.stage << " (no template "
          << RoomCtrl::RoomTemplate(*options.stage) << " in the resources)\n";
      return 2;
    }
  }
  bool throwAway = options.data.empty();
  if (throwAway) {
    options.data = makeThrowAwayFolder();
    if (options.data.empty()) {
      err << "halfturn-tool play: cannot make a data folder in "
          << std::filesystem::temp_directory_path().string() << "\n";
      return 1;
    }
  }

  hf::log::resetErrorCount();
  std::string firstError;
  hf::log::setListener([&firstError](hf::log::Level level, std::string_view text) {
    if (level == hf::log::Level::error && firstError.empty()) firstError = text;
  });
  int status = 0;
  {
    // The inner block ends the run, and its host with it, before the data folder is removed.
    PlayRun run(options, out);
    std::string error;
    if (!run.boot(error)) {
      err << "halfturn-tool play: " << error << "\n";
      status = 1;
    }
    std::string line;
    for (int number = 1; status == 0 && !hf::app::quitRequested() && std::getline(in, line);
         ++number) {
      std::string why = run.obey(line);
      if (!why.empty()) {
        err << "halfturn-tool play: line " << number << ": " << why << "\n";
        status = 2;
      }
    }
  }
  // The listener refers to firstError, so it must go before play returns.
  hf::log::setListener({});
  if (status == 0 && hf::log::errorCount() > 0) {
    err << "halfturn-tool play: the run logged " << hf::log::errorCount() << " error"
        << (hf::log::errorCount() == 1 ? "" : "s") << "; the first: " << firstError << "\n";
    status = 1;
  }
  if (throwAway) {
    std::error_code ec;
    std::filesystem::remove_all(options.data, ec);
  }
  return status;
}
