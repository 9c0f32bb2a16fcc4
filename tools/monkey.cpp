#include "tools/monkey.h"

#include <fmt/format.h>
#include <signal.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <ostream>
#include <random>
#include <string>

#include "UI/UI_Block.h"
#include "device/application.h"
#include "device/preferences.h"
#include "foundation/Manager_Game.h"
#include "render/render_system.h"
#include "room/TurnRoom.h"
#include "tools/play_run.h"
#include "tools/play_state.h"

namespace {

constexpr double kSettleSeconds = 12;  // long enough for any clip, count or fade to end
constexpr long kSettleEvery = 400;     // touches between two settled checks
constexpr float kAskewDegrees = 0.5f;
// Drawing is most of a frame's cost and the checks read only the game's state, so frames are
// drawn only now and then: enough for a fault in drawing what the touches made to show.
constexpr long kDrawEvery = 20;  // touches between two drawn frames

// A crash still names the seed that made it: the handler writes a line prepared beforehand
// (nothing else is safe in a signal handler) and lets the signal take its course.
char crashLine[160];

extern "C" void onCrash(int signal) {
  ssize_t written = write(STDERR_FILENO, crashLine, std::strlen(crashLine));
  (void)written;
  ::signal(signal, SIG_DFL);
  raise(signal);
}

void armCrashLine(std::uint64_t seed, long touches) {
  std::snprintf(crashLine, sizeof crashLine,
                "monkey: crashed; repeat with --seed %llu --touches %ld\n",
                static_cast<unsigned long long>(seed), touches);
  for (int s : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL})
    ::signal(s, onCrash);
}

class Monkey {
 public:
  Monkey(PlayRun& run, const MonkeyOptions& options)
      : run_(run), options_(options), random_(options.seed) {}

  // One random action; false with the fault in `fault` when a check fails after it.
  bool act(std::string& fault);
  // Lets everything settle, closing what waits for a tap, then checks the resting state.
  bool settle(std::string& fault);

 private:
  double uniform(double a, double b) { return std::uniform_real_distribution<>(a, b)(random_); }
  hf::Vec2 anywhere() {
    return run_.screenPoint(uniform(0, options_.width), uniform(0, options_.height));
  }
  void wait(double seconds) {
    for (long f = std::lround(seconds / kFrame); f > 0; --f)
      run_.step();
  }
  void pause();
  void drawOne() {
    hf::RenderSystem& render = hf::RenderSystem::of(run_.host().runtime());
    render.setDrawing(true);
    run_.step();
    render.setDrawing(false);
  }
  bool checkGold(std::string& fault);

  PlayRun& run_;
  const MonkeyOptions& options_;
  std::mt19937_64 random_;
  long acted_ = 0;
};

void Monkey::pause() {
  hf::app::setPaused(true);
  wait(uniform(0.1, 1.5));
  hf::app::setPaused(false);
}

bool Monkey::checkGold(std::string& fault) {
  if (!hf::preferences().hasKey("my.gold")) return true;
  int gold = hf::preferences().getInt("my.gold");
  if (gold >= 0) return true;
  fault = fmt::format("gold is {}", gold);
  return false;
}

bool Monkey::act(std::string& fault) {
  hf::ScriptedInput& script = run_.script();
  double roll = uniform(0, 1);
  if (roll < 0.55) {
    script.tap(anywhere());
  } else if (roll < 0.72) {
    script.drag(anywhere(), anywhere(), uniform(0.05, 0.9));
  } else if (roll < 0.8) {
    script.cancelledDrag(anywhere(), anywhere(), uniform(0.02, 0.6));
  } else if (roll < 0.84) {
    script.back();
  } else if (roll < 0.87) {
    pause();
  } else {
    wait(uniform(0.05, 2.5));
  }
  run_.deliver();
  wait(uniform(0, 0.4));
  if (++acted_ % kDrawEvery == 0) drawOne();
  return checkGold(fault);
}

bool Monkey::settle(std::string& fault) {
  wait(kSettleSeconds);
  // A speech bubble or a tip waits for a tap on purpose; a few taps in the middle close them.
  for (int i = 0; i < 8 && UI_Block::instance && UI_Block::instance->isBlock; ++i) {
    run_.script().tap(run_.screenPoint(options_.width / 2.0, options_.height / 2.0));
    run_.deliver();
    wait(1.5);
  }
  wait(kSettleSeconds);
  drawOne();
  if (!checkGold(fault)) return false;
  if (UI_Block::instance && UI_Block::instance->isBlock) {
    fault = "input is still blocked after everything settled";
    return false;
  }
  Manager_Game* game = Manager_Game::instance.get();
  TurnRoom* turn = TurnRoom::instance.get();
  if (game && game->state == Manager_Game::PlayState::Play && turn && turn->Settled() &&
      turn->AngleFromRest() > kAskewDegrees) {
    fault = fmt::format("the room rests {:.1f} degrees from its rest angle", turn->AngleFromRest());
    return false;
  }
  return true;
}

}  // namespace

int monkey(const MonkeyOptions& given, std::ostream& out, std::ostream& err) {
  MonkeyOptions options = given;
  bool throwAway = options.data.empty();
  if (throwAway) options.data = makeThrowAwayFolder();
  std::string repeat = fmt::format("--seed {} --touches {}{}", options.seed, options.touches,
                                   options.stage ? fmt::format(" --stage {}", *options.stage) : "");
  armCrashLine(options.seed, options.touches);

  hf::log::resetErrorCount();
  std::string firstError;
  hf::log::setListener([&firstError](hf::log::Level level, std::string_view text) {
    if (level == hf::log::Level::error && firstError.empty()) firstError = text;
  });
  PlayOptions play;
  play.data = options.data;
  play.stage = options.stage;
  play.width = options.width;
  play.height = options.height;
  std::string fault;
  long done = 0;
  // A back press on the menu may quit the game: it is started again on the same data, as a
  // player would, and the touches go on.
  for (int starts = 0; fault.empty() && done < options.touches; ++starts) {
    if (starts > 0) out << "monkey: the game quit after " << done << " touches; started again\n";
    hf::app::clearQuit();
    PlayRun run(play, out);
    std::string why;
    if (!run.boot(why)) {
      fault = "the game did not start: " + why;
      break;
    }
    hf::RenderSystem::of(run.host().runtime()).setDrawing(false);
    Monkey m(run, options);
    for (; done < options.touches && fault.empty() && !hf::app::quitRequested(); ++done) {
      if (!m.act(fault)) break;
      if (hf::log::errorCount() > 0) fault = "an error was logged: " + firstError;
      if (fault.empty() && (done + 1) % kSettleEvery == 0) m.settle(fault);
    }
    if (fault.empty() && !hf::app::quitRequested()) m.settle(fault);
    if (fault.empty() && hf::log::errorCount() > 0) fault = "an error was logged: " + firstError;
    if (!fault.empty() || done >= options.touches)
      out << "monkey: ended at " << describeState(run.host().runtime()).dump() << "\n";
  }
  hf::app::clearQuit();
  hf::log::setListener({});
  if (throwAway) {
    std::error_code ec;
    std::filesystem::remove_all(options.data, ec);
  }
  if (!fault.empty()) {
    err << "monkey: after " << done << " touches " << fault << "; repeat with " << repeat << "\n";
    return 1;
  }
  out << "monkey: " << done << " touches, nothing went wrong (" << repeat << ")\n";
  return 0;
}
