#include "tools/solve.h"

#include <fmt/format.h>
#include <stdlib.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <ostream>
#include <set>

#include "UI/UI_Dialogue_Normal.h"
#include "core/log.h"
#include "device/files.h"
#include "foundation/JsonSaveData.h"
#include "render/image.h"
#include "room/RoomCtrl.h"
#include "room/TurnRoom.h"
#include "tools/solve_game.h"
#include "tools/solve_player.h"
#include "tools/solve_taps.h"
#include "tools/solve_video.h"
#include "tools/solve_view.h"
#include "tools/walkthrough.h"
#include "widgets/canvas_group.h"

namespace {

namespace fs = std::filesystem;

// A data folder of its own for one stage, removed afterwards.
class ThrowAwayFolder {
 public:
  ThrowAwayFolder() {
    std::string pattern = (fs::temp_directory_path() / "halfturn-solve-XXXXXX").string();
    if (mkdtemp(pattern.data())) path = pattern;
  }
  ~ThrowAwayFolder() {
    std::error_code ec;
    if (!path.empty()) fs::remove_all(path, ec);
  }
  fs::path path;
};

const char* fingerWord(FingerMark::Kind kind) {
  switch (kind) {
    case FingerMark::Kind::tap:
      return "tap";
    case FingerMark::Kind::drag:
      return "drag";
    case FingerMark::Kind::hold:
      return "hold";
  }
  return "?";
}

// "tap (270, 480) Back/Door", pixels from the top left as in the pictures.
std::string describe(const FingerMark& m, float height) {
  auto at = [&](hf::Vec2 p) { return fmt::format("({:.0f}, {:.0f})", p.x, height - p.y); };
  if (m.kind == FingerMark::Kind::drag)
    return fmt::format("drag {} to {} {}", at(m.from), at(m.to), m.what);
  return fmt::format("{} {} {}", fingerWord(m.kind), at(m.from), m.what);
}

class StageRun {
 public:
  StageRun(int stage, const SolveOptions& options, std::ostream& out)
      : stage_(stage), options_(options), out_(out) {}

  // Prints the stage's line; true when it was cleared.
  bool run(const Walkthrough& walk) {
    ThrowAwayFolder data;
    if (data.path.empty()) return failed("cannot make a data folder");
    std::string firstError;
    hf::log::setListener([&firstError](hf::log::Level level, std::string_view text) {
      if (level == hf::log::Level::error && firstError.empty()) firstError = text;
    });
    std::size_t errorsBefore = hf::log::errorCount();
    bool cleared = play(walk, data.path);
    hf::log::setListener({});
    std::size_t errors = hf::log::errorCount() - errorsBefore;
    if (cleared && errors > 0) {
      return failed(fmt::format("the run logged {} error{}; the first: {}", errors,
                                errors == 1 ? "" : "s", firstError));
    }
    return cleared;
  }

  bool failed(const std::string& why) {
    out_ << fmt::format("stage {}: {}\n", stage_, why) << std::flush;
    return false;
  }

 private:
  bool play(const Walkthrough& walk, const fs::path& data) {
    SolveGameConfig config;
    config.data = data;
    config.width = options_.width;
    config.height = options_.height;
    config.fps = options_.fps;
    config.language = options_.language;
    config.draft = options_.shots.empty() && options_.video.empty();
    config.everyFrame = !options_.video.empty();
    SolveGame game(config);
    std::string error;
    if (!game.boot(error) || !game.enterRoom(stage_, error)) return failed(error);
    RunRecorder recorder;
    if (!options_.video.empty()) {
      std::string file = (options_.video / fmt::format("STAGE_{}.mp4", stage_)).string();
      if (!recorder.open(file, options_.width, options_.height, options_.fps))
        return failed("cannot write " + file);
      // The tip cards are help for a first play and the speech bubbles the story's words in one
      // language; in a hint video both would hide the room, so the frames they are up in are
      // left out. The game itself shows them as ever, and the player closes them as ever.
      game.afterFrame = [&] { recorder.frame(game.picture(), game.finger(), hiddenByWords()); };
    }
    // Each stage's rough player has numbers of its own, so one room's run does not shift with
    // another's.
    std::uint64_t seed = options_.roughSeed.value_or(0) * 1000003ull + std::uint64_t(stage_);
    StepPlayer player(game, {options_.roughSeed.has_value(), seed, !options_.video.empty()});
    std::size_t number = 0;  // of the step being played; 0 as the room opens
    if (!options_.shots.empty()) player.atRest = [&] { shot(game, number); };
    if (!player.settle(error)) return failed("as the room opened, " + error);
    double start = game.now();

    for (const WalkStep& step : walk.steps) {
      ++number;
      StepResult r = player.play(step);
      if (options_.listSteps) list(number, step, r, game);
      if (!r.ok) return failed(fmt::format("step {} ({}): {}", number, step.text(), r.error));
    }
    if (StepResult r = player.finish(); !r.ok)
      return failed(fmt::format("after the last step: {}", r.error));
    const auto& records = JsonSaveData::instance ? JsonSaveData::instance->dic_stageSaveData
                                                 : std::map<int, SaveData_Stage>{};
    auto record = records.find(stage_);
    if (!options_.video.empty()) {
      game.run(1.5);  // the clear's light, before the picture goes
      game.afterFrame = {};
      if (!recorder.finish()) return failed("the video could not be finished");
    }
    if (record == records.end() || !record->second.isClear) {
      return failed(fmt::format("the walkthrough ended after {} steps without clearing the stage",
                                walk.steps.size()));
    }
    out_ << fmt::format("stage {}: cleared in {} touches ({:.1f} s)\n", stage_, player.touches(),
                        game.now() - start)
         << std::flush;
    return true;
  }

  void list(std::size_t number, const WalkStep& step, const StepResult& r, SolveGame& game) {
    out_ << fmt::format("  {:>3} {} [{:.1f} s, {}]\n", number, step.text(), r.end - r.start,
                        viewName(r.view));
    for (const auto& m : r.fingers)
      out_ << "        " << describe(m, game.screen().y) << '\n';
  }

  // The first picture of each half, zoom and close-up, once the game is at rest with nothing
  // over the room: STAGE_0_00_back.png, STAGE_0_08_zoom_Front_Card.png, numbered by the step
  // that reached it. One taken while a narration line was fading in or out is taken again at
  // the next rest where it is not, if the view comes to one.
  void shot(SolveGame& game, std::size_t step) {
    std::string name = sightName(game);
    if (name.empty()) return;
    bool clean = !narrationFading();
    auto [taken, fresh] = taken_.try_emplace(name, Taken{step, clean});
    if (!fresh && (taken->second.clean || !clean)) return;
    taken->second.clean = clean;
    hf::Image picture = game.picture();
    if (picture.empty()) return;
    std::string file = fmt::format("STAGE_{}_{:02}_{}.png", stage_, taken->second.step, name);
    hf::writePng((options_.shots / file).string(), picture);
    if (options_.taps) {
      SolveScreen screen(game.runtime(), game.screen());
      file.insert(file.size() - 4, "_taps");
      hf::writePng((options_.shots / file).string(), tapMap(picture, screen));
    }
  }

  static bool narrationFading() {
    UI_Dialogue_Normal* n = UI_Dialogue_Normal::instance.get();
    auto* group = n ? n->object().getComponent<hf::CanvasGroup>() : nullptr;
    return group && group->alpha > 0.01f && group->alpha < 0.99f;
  }

  // What the screen shows, as a file name; empty while something is over the room.
  static std::string sightName(SolveGame& game) {
    if (overlayShown()) return {};
    SolveScreen screen(game.runtime(), game.screen());
    auto plain = [](std::string path) {
      std::replace(path.begin(), path.end(), '/', '_');
      return path;
    };
    hf::Object* owner = screen.viewOwner();
    switch (screen.view()) {
      case SolveView::zoom:
        return owner ? "zoom_" + plain(roomPath(*owner)) : std::string();
      case SolveView::closeUp:
        return owner ? "closeup_" + plain(owner->name()) : std::string();
      case SolveView::world:
        break;
    }
    TurnRoom* turn = TurnRoom::instance.get();
    return turn && turn->view == TurnRoom::VIEW::Front ? "front" : "back";
  }

  struct Taken {
    std::size_t step;  // the step that first reached the sight
    bool clean;        // no narration line was fading
  };
  std::map<std::string, Taken> taken_;
  int stage_;
  const SolveOptions& options_;
  std::ostream& out_;
};

}  // namespace

fs::path defaultWalkthroughs() {
#ifdef HALFTURN_WALKTHROUGHS
  return HALFTURN_WALKTHROUGHS;
#else
  return {};
#endif
}

namespace {

// The stages of the files named STAGE_<n>.lua in a folder.
void stagesIn(const fs::path& folder, std::set<int>& out) {
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec)) {
    std::string name = e.path().filename().string();
    if (!name.starts_with("STAGE_") || !name.ends_with(".lua")) continue;
    const char *first = name.data() + 6, *last = name.data() + name.size() - 4;
    int stage = -1;
    auto [end, fault] = std::from_chars(first, last, stage);
    if (fault == std::errc() && end == last && stage >= 0) out.insert(stage);
  }
}

}  // namespace

std::vector<int> everyStage(const fs::path& resources, const fs::path& walkthroughs) {
  std::set<int> stages;
  if (!resources.empty()) stagesIn((resources / RoomCtrl::RoomTemplate(0)).parent_path(), stages);
  if (!walkthroughs.empty()) stagesIn(walkthroughs, stages);
  return {stages.begin(), stages.end()};
}

int solve(const SolveOptions& given, std::ostream& out, std::ostream& err) {
  SolveOptions options = given;
  if (!options.resources.empty()) hf::setResourcesFolder(options.resources);
  fs::path resources = hf::resourcesFolder();
  if (options.walkthroughs.empty()) options.walkthroughs = defaultWalkthroughs();
  for (const fs::path& folder : {options.shots, options.video}) {
    if (folder.empty()) continue;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
      err << "halfturn-tool solve: cannot make " << folder.string() << ": " << ec.message() << "\n";
      return 1;
    }
  }
  if (options.stages.empty()) options.stages = everyStage(resources, options.walkthroughs);
  if (options.stages.empty()) {
    err << "halfturn-tool solve: there is no room to play\n";
    return 1;
  }
  bool all = true;
  for (int stage : options.stages) {
    StageRun run(stage, options, out);
    std::vector<std::string> errors;
    Walkthrough walk;
    fs::path file = walkthroughFile(options.walkthroughs, stage);
    if (!fs::is_regular_file(file)) {
      run.failed(fmt::format("there is no walkthrough (no {} in {})", file.filename().string(),
                             options.walkthroughs.string()));
      all = false;
      continue;
    }
    if (!readWalkthrough(file, stage, resources, walk, errors)) {
      for (const auto& e : errors)
        run.failed(fmt::format("{}: {}", file.filename().string(), e));
      all = false;
      continue;
    }
    if (resources.empty() ||
        !fs::is_regular_file(resources / (RoomCtrl::RoomTemplate(stage) + ".lua"))) {
      run.failed(fmt::format("there is no room (no template {} in the resources)",
                             RoomCtrl::RoomTemplate(stage)));
      all = false;
      continue;
    }
    all = run.run(walk) && all;
  }
  return all ? 0 : 1;
}
