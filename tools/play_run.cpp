/*
 * Boots the game on a stepped host and turns each text line into scripted input or stepped frames.
 * boot has to succeed first: step goes through seam_, which is null until then, and the game reads
 * script_ only once it is the input source. obey checks the form of a line before acting on it,
 * and touches are stepped until the script is idle, so one line is finished before the next
 * begins.
 */
#include "tools/play_run.h"

#include <fmt/format.h>
#include <stdlib.h>

#include <charconv>
#include <cmath>
#include <ostream>
#include <vector>

#include "UI/UI_FadeCtrl.h"
#include "device/input.h"
#include "foundation/Manager_Game.h"
#include "render/image.h"
#include "room/RoomCtrl.h"
#include "scene/template.h"
#include "tools/play_state.h"
#include "tools/stepped_host.h"

namespace {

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
    // For the last word end is npos: substr then takes what is left, and i = npos ends the loop.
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
    // from_chars stops at the first character that does not fit, so "12px" leaves end short of the
    // word; "inf" and "nan" do parse and are refused by isfinite.
    if (ec != std::errc() || end != w[i].data() + w[i].size() || !std::isfinite(d)) return false;
    out.push_back(d);
  }
  return true;
}

// At 60 frames a second the limit holds one wait to 216000 frames.
bool duration(double seconds) {
  return seconds >= 0 && seconds <= kLongestLine;
}

}  // namespace

PlayRun::~PlayRun() {
  // The source is a member of this object, so the input must let go of it before it is destroyed.
  // A boot that failed earlier never installed it.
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
  // The condition is tested before each frame, so one that already holds costs no time; otherwise
  // the wait stops after 10 s of stepped time, about 600 frames.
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
    // Logged, not returned to obey: play goes on with the next line and its error count makes the
    // exit status 1.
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
    // numbers comes first because n[4] exists only once it has found all five.
    if (!numbers(w, 5, n) || !duration(n[4])) return form("drag X1 Y1 X2 Y2 SECONDS");
    script_.drag(screenPoint(n[0], n[1]), screenPoint(n[2], n[3]), n[4]);
    deliver();
  } else if (word == "back") {
    if (w.size() != 1) return form("back");
    script_.back();
    deliver();
  } else if (word == "wait") {
    if (!numbers(w, 1, n) || !duration(n[0])) return form("wait SECONDS");
    // Rounded to whole frames: 0.5 s is 30 frames, 0.01 s is 1 and 0.005 s is none.
    for (long frames = std::lround(n[0] / kFrame); frames > 0; --frames)
      step();
  } else if (word == "shot") {
    if (w.size() != 2 || !w[1].ends_with(".png")) return form("shot FILE.png");
    shot(w[1]);
  } else if (word == "state") {
    if (w.size() != 1) return form("state");
    // Flushed so that a program driving the game through a pipe can read the answer before it
    // sends another line.
    out_ << describeState(host_.runtime()).dump() << '\n' << std::flush;
  } else {
    return fmt::format("\"{}\": no such command (tap, drag, back, wait, shot, state)", word);
  }
  return {};
}

std::filesystem::path makeThrowAwayFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "halfturn-tool-XXXXXX").string();
  // mkdtemp replaces the X's in place, so pattern then names the folder it made.
  if (!mkdtemp(pattern.data())) return {};
  return pattern;
}
