#include "tools/play.h"

#include <fmt/format.h>
#include <stdlib.h>

#include <charconv>
#include <cmath>
#include <ctime>
#include <istream>
#include <ostream>
#include <vector>

#include "UI/UI_FadeCtrl.h"
#include "app/host.h"
#include "device/application.h"
#include "device/files.h"
#include "device/input.h"
#include "device/scripted_input.h"
#include "foundation/Manager_Game.h"
#include "render/image.h"
#include "room/RoomCtrl.h"
#include "scene/template.h"
#include "tools/play_state.h"
#include "tools/stepped_host.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr double kLongestLine = 3600;  // seconds of game time that one line may take
constexpr double kEnterSeconds = 10;   // at most, to reach the title and then to open a room

using Words = std::vector<std::string>;

Words split(const std::string& line) {
  Words out;
  std::size_t i = 0;
  while (i < line.size()) {
    i = line.find_first_not_of(" \t\r", i);
    if (i == std::string::npos) break;
    std::size_t end = line.find_first_of(" \t\r", i);
    out.push_back(line.substr(i, end - i));
    i = end;
  }
  return out;
}

// The words after the first as finite numbers, when there are exactly `count` of them.
bool numbers(const Words& w, std::size_t count, std::vector<double>& out) {
  if (w.size() != count + 1) return false;
  out.clear();
  for (std::size_t i = 1; i < w.size(); ++i) {
    double d = 0;
    auto [end, ec] = std::from_chars(w[i].data(), w[i].data() + w[i].size(), d);
    if (ec != std::errc() || end != w[i].data() + w[i].size() || !std::isfinite(d)) return false;
    out.push_back(d);
  }
  return true;
}

bool duration(double seconds) {
  return seconds >= 0 && seconds <= kLongestLine;
}

class PlayRun {
 public:
  PlayRun(const PlayOptions& options, std::ostream& out) : options_(options), out_(out) {}
  ~PlayRun();

  // Starts the game and runs its first frame; false with the reason in `error`.
  bool boot(std::string& error);
  // Obeys one line; returns why it is not understood, or an empty string.
  std::string obey(const std::string& line);

 private:
  void step() {
    seam_->advance(kFrame);
    host_.frame(kFrame);
  }
  // Runs frames until the queued input has been delivered.
  void deliver() {
    while (!script_.idle())
      step();
  }
  hf::Vec2 screenPoint(double x, double y) const {
    return {float(x), float(options_.height - y)};  // pictures count rows from the top
  }
  void shot(const std::string& file);
  void enterRoom(int stage);

  const PlayOptions& options_;
  std::ostream& out_;
  Host host_;
  hf::SteppedSeam* seam_ = nullptr;
  hf::ScriptedInput script_;
  bool inputInstalled_ = false;
};

PlayRun::~PlayRun() {
  if (inputInstalled_) hf::input().setSource(nullptr);
}

bool PlayRun::boot(std::string& error) {
  SteppedRun run{options_.data, options_.width, options_.height, options_.language, options_.date};
  if (!startSteppedHost(host_, run, seam_, error)) return false;
  hf::input().setScreenSize(host_.window().screenSize());
  hf::input().setSource(&script_);
  inputInstalled_ = true;
  step();
  if (options_.stage) enterRoom(*options_.stage);
  return true;
}

// The room is entered as a stage button enters it: from the title into the main scene, then through
// the room loader, until the room is handed to the player.
void PlayRun::enterRoom(int stage) {
  hf::Runtime& runtime = host_.runtime();
  auto until = [&](auto done) {
    for (double t = 0; t < kEnterSeconds && !done(); t += kFrame)
      step();
  };
  until([&] { return runtime.sceneName() == "Title"; });
  runtime.loadScene("Play");
  step();
  if (Manager_Game* game = Manager_Game::instance.get())
    game->state = Manager_Game::PlayState::Menu;
  // The main scene opens with a fade of its own, which a stage button never meets.
  until([] {
    return !UI_FadeCtrl::instance || !UI_FadeCtrl::instance->img_fade->object().activeSelf();
  });
  if (!RoomCtrl::instance) {
    hf::log::error("play --stage {}: the main scene has no room loader", stage);
    return;
  }
  RoomCtrl::instance->Load_Room(stage);
  until([] {
    return Manager_Game::instance && Manager_Game::instance->state == Manager_Game::PlayState::Play;
  });
}

void PlayRun::shot(const std::string& file) {
  hf::Image picture = host_.picture();
  if (picture.empty()) {
    hf::log::error("shot {}: no picture has been drawn", file);
    return;
  }
  hf::writePng(file, picture);
}

std::string PlayRun::obey(const std::string& line) {
  Words w = split(line);
  if (w.empty() || w[0].starts_with("#")) return {};
  auto form = [&](const char* expected) {
    return fmt::format("\"{}\" should read \"{}\"", line, expected);
  };
  std::vector<double> n;
  const std::string& word = w[0];
  if (word == "tap") {
    if (!numbers(w, 2, n)) return form("tap X Y");
    script_.tap(screenPoint(n[0], n[1]));
    deliver();
  } else if (word == "drag") {
    if (!numbers(w, 5, n) || !duration(n[4])) return form("drag X1 Y1 X2 Y2 SECONDS");
    script_.drag(screenPoint(n[0], n[1]), screenPoint(n[2], n[3]), n[4]);
    deliver();
  } else if (word == "back") {
    if (w.size() != 1) return form("back");
    script_.back();
    deliver();
  } else if (word == "wait") {
    if (!numbers(w, 1, n) || !duration(n[0])) return form("wait SECONDS");
    for (long frames = std::lround(n[0] / kFrame); frames > 0; --frames)
      step();
  } else if (word == "shot") {
    if (w.size() != 2 || !w[1].ends_with(".png")) return form("shot FILE.png");
    shot(w[1]);
  } else if (word == "state") {
    if (w.size() != 1) return form("state");
    out_ << describeState(host_.runtime()).dump() << '\n' << std::flush;
  } else {
    return fmt::format("\"{}\": no such command (tap, drag, back, wait, shot, state)", word);
  }
  return {};
}

// A data folder of its own for one run, removed afterwards.
std::filesystem::path makeThrowAwayFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "halfturn-tool-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return {};
  return pattern;
}

}  // namespace

bool parseDate(const std::string& text, hf::LocalDateTime& date) {
  int y = 0, m = 0, d = 0;
  char tail = 0;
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
