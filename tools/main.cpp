// halfturn-tool: the developers' and tests' tool. `check` loads every resource and reports its
// faults; `play` runs the game without a window on a stepped clock, driven by lines of input;
// `solve` plays the rooms' walkthroughs through touches; `videos` records the hint videos from
// them; `bake` makes the pictures drawn from the rooms; `post` adds an administrator's mailbox post
// to a data folder.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>

#include "app/options.h"
#include "device/files.h"
#include "device/locale.h"
#include "tools/bake.h"
#include "tools/check.h"
#include "tools/frames.h"
#include "tools/hint_video.h"
#include "tools/monkey.h"
#include "tools/play.h"
#include "tools/post.h"
#include "tools/solve.h"

namespace {

// Returns 0 when there are no faults, 1 when there are and 2 when there is no folder to check. The
// fault lines go to standard output and their total to standard error, so the list can be piped on
// without it.
int runCheck(const std::filesystem::path& given, std::filesystem::path walkthroughs) {
  // The given folder becomes the program's resources folder and is read back, so a given and a
  // default folder take the same path from here.
  if (!given.empty()) hf::setResourcesFolder(given);
  std::filesystem::path root = hf::resourcesFolder();
  if (root.empty() || !std::filesystem::is_directory(root)) {
    std::fprintf(stderr, "halfturn-tool check: there is no resources folder%s%s\n",
                 given.empty() ? "" : " at ", given.string().c_str());
    return 2;
  }
  if (walkthroughs.empty()) walkthroughs = defaultWalkthroughs();
  CheckReport report = checkResources(root, walkthroughs);
  for (const auto& fault : report.faults)
    std::printf("%s\n", fault.text().c_str());
  if (!report.faults.empty()) {
    std::fprintf(stderr, "halfturn-tool check: %zu fault%s in %s\n", report.faults.size(),
                 report.faults.size() == 1 ? "" : "s", root.string().c_str());
    return 1;
  }
  std::printf("check: no faults in %s (%s)\n", root.string().c_str(), report.summary().c_str());
  return 0;
}

}  // namespace

// Declares every subcommand with its options, parses the command line into the local variables,
// then runs the one chosen and returns its result as the exit code. The parser keeps references to
// these variables, so each must stay alive, in this scope, until parse has run.
int main(int argc, char** argv) {
  CLI::App app{"Halfturn's tool for developers and tests."};
  app.name("halfturn-tool");
  app.set_version_flag("--version", hf::productName() + " tool " + hf::applicationVersion());
  // Exactly one subcommand must be named, which is why the end of main can take play for granted
  // once the others are ruled out.
  app.require_subcommand(1);

  std::filesystem::path checkResourcesFolder;
  CLI::App* check = app.add_subcommand(
      "check", "Load every resource; print one line per fault and exit 1 if there is any");
  check->add_option("--resources", checkResourcesFolder, "The resources folder to check")
      ->type_name("DIR");
  std::filesystem::path checkWalkthroughs;
  check->add_option("--walkthroughs", checkWalkthroughs, "The walkthroughs the hint videos follow")
      ->type_name("DIR");

  PlayOptions options;
  // Taken as plain text here and split into numbers after parsing, by parseSize and parseDate.
  std::string size, date;
  // Stays -1 when the option is absent. Stage 0 passes the check below, so 0 could not stand for
  // "not given".
  int stage = -1;
  CLI::App* play = app.add_subcommand(
      "play", "Run the game offscreen on a stepped clock, obeying lines on standard input");
  play->footer(
      "Lines, one at a time (pixels from the top left, as in a picture):\n"
      "  tap X Y | drag X1 Y1 X2 Y2 SECONDS | back | wait SECONDS | shot FILE.png | state\n"
      "Exits 0 at the end of input, 1 if an error was logged, 2 on a line not understood.");
  play->add_option("--data", options.data,
                   "Folder of the saves, preferences and log (default: a throw-away one)")
      ->type_name("DIR");
  play->add_option("--resources", options.resources, "The resources folder to play")
      ->type_name("DIR");
  play->add_option("--stage", stage, "Go straight into this room")
      ->type_name("N")
      ->check(CLI::NonNegativeNumber);
  // A language outside this set is refused while parsing. The solve command has its own copy of
  // the set, so a new language must be added to both.
  play->add_option("--lang", options.language, "The game's language, stored before it boots")
      ->check(CLI::IsMember({"en", "kr", "jp", "ru"}));
  play->add_option("--size", size, "The game's screen in pixels (default 540x960)")
      ->type_name("WxH");
  play->add_option("--date", date, "The local date of the stepped clock (default 2025-01-01)")
      ->type_name("YYYY-MM-DD");

  // ---- solve ----
  SolveOptions solveOptions;
  std::string solveSize;
  CLI::App* solveCommand = app.add_subcommand(
      "solve", "Play each room's walkthrough through touches and check that it is cleared");
  // A positional list: "solve 3 7" gives stages 3 and 7, and naming none leaves it empty.
  solveCommand->add_option("STAGE", solveOptions.stages, "The stages to play (default: every room)")
      ->check(CLI::NonNegativeNumber);
  solveCommand
      ->add_option("--rough", solveOptions.roughSeed,
                   "Mix in an impatient player, whose moves come from this seed")
      ->type_name("SEED");
  solveCommand->add_option("--lang", solveOptions.language, "The game's language (default en)")
      ->check(CLI::IsMember({"en", "kr", "jp", "ru"}));
  solveCommand->add_option("--size", solveSize, "The game's screen in pixels (default 540x960)")
      ->type_name("WxH");
  // Only these two rates are accepted here; the videos command does not use this option, as remake
  // sets its own rate.
  solveCommand->add_option("--fps", solveOptions.fps, "Frames a second (default 60)")
      ->check(CLI::IsMember({30, 60}));
  solveCommand
      ->add_option("--shots", solveOptions.shots,
                   "Write a picture of each half, zoom and close-up here")
      ->type_name("DIR");
  solveCommand->add_flag("--taps", solveOptions.taps,
                         "With --shots, also map where touches go over each picture");
  solveCommand
      ->add_option("--video", solveOptions.video,
                   "Record each stage's run, finger and all, as STAGE_<n>.mp4 here")
      ->type_name("DIR");
  solveCommand->add_option("--resources", solveOptions.resources, "The resources folder to play")
      ->type_name("DIR");
  solveCommand
      ->add_option("--walkthroughs", solveOptions.walkthroughs,
                   "The folder of the walkthroughs (default: assets/walkthroughs)")
      ->type_name("DIR");
  solveCommand->add_flag("--steps", solveOptions.listSteps,
                         "Also print every step and where the finger went");

  // ---- videos ----
  std::vector<int> videoStages;
  // Kept apart from solve's options: remake fills in a SolveOptions of its own for each stage with
  // the fixed size and frame rate, so this command offers neither.
  std::filesystem::path videoResources, videoWalkthroughs;
  CLI::App* videos = app.add_subcommand(
      "videos", "Record the rooms' hint videos into the resources and update their manifest");
  videos->add_option("STAGE", videoStages, "The stages to record (default: every room)")
      ->check(CLI::NonNegativeNumber);
  videos->add_option("--resources", videoResources, "The resources folder to write into")
      ->type_name("DIR");
  videos->add_option("--walkthroughs", videoWalkthroughs, "The walkthroughs to record")
      ->type_name("DIR");

  // ---- bake ----
  bake::Options bakeOptions;
  CLI::App* bakeCommand = app.add_subcommand(
      "bake", "Draw the items' inventory pictures and the stage buttons from the rooms");
  bakeCommand->add_option("STAGE", bakeOptions.stages, "The stages to bake (default: every room)")
      ->check(CLI::NonNegativeNumber);
  bakeCommand
      ->add_option("--resources", bakeOptions.resources, "The resources folder to write into")
      ->type_name("DIR");
  // Naming stages together with --icons is a parse error. The exclusion looks STAGE up by name at
  // once, so that option has to be added before this one.
  bakeCommand
      ->add_flag("--icons", bakeOptions.iconsOnly,
                 "Make only the window's and notifications' icons")
      ->excludes("STAGE");

  // ---- post ----
  PostCommand postCommand;
  CLI::App* postCommandApp = app.add_subcommand(
      "post", "Add an administrator's post with gold rewards to a data folder's mailbox");
  postCommandApp->add_option("--data", postCommand.data, "The game's data folder")
      ->type_name("DIR")
      ->required();
  postCommandApp->add_option("--title", postCommand.title, "The post's title (1 to 60 characters)")
      ->required();
  postCommandApp->add_option("--content", postCommand.content, "The post's text");
  // Each use adds a reward line: "--gold 100 --gold 250" gives two. The parser does not compare
  // the amounts with the range in the help text; they are handed on as typed.
  postCommandApp
      ->add_option("--gold", postCommand.gold, "A reward line of 1 to 100000 gold (repeatable)")
      ->type_name("N")
      ->required()
      ->take_all();

  // ---- monkey ----
  MonkeyOptions monkeyOptions;
  // Again -1 for "not given", copied into the options only when a stage was named.
  int monkeyStage = -1;
  CLI::App* monkeyCommand = app.add_subcommand(
      "monkey", "Send random touches, back presses and pauses and watch for faults");
  monkeyCommand->add_option("--seed", monkeyOptions.seed, "The random seed (default 1)");
  monkeyCommand->add_option("--touches", monkeyOptions.touches, "How many actions (default 1000)")
      ->check(CLI::PositiveNumber);
  monkeyCommand->add_option("--stage", monkeyStage, "Start in this room")
      ->check(CLI::NonNegativeNumber);
  monkeyCommand->add_option("--data", monkeyOptions.data, "The data folder (default: a new one)")
      ->type_name("DIR");

  // ---- frames ----
  frames::Options framesOptions;
  CLI::App* framesCommand =
      app.add_subcommand("frames", "Write a contact sheet of a video: a frame every few seconds");
  framesCommand->add_option("VIDEO", framesOptions.video, "The video to read")->required();
  framesCommand->add_option("SHEET", framesOptions.sheet, "The PNG to write")->required();
  // Must be above zero: frames::run adds it to the time of the next frame to take, and a step of
  // zero would keep every frame of the video.
  framesCommand->add_option("--every", framesOptions.every, "Seconds between frames (default 2)")
      ->check(CLI::PositiveNumber);
  // The lower bound matters because frames::run divides by the number of columns.
  framesCommand->add_option("--columns", framesOptions.columns, "Frames a row (default 6)")
      ->check(CLI::Range(1, 40));

  try {
    app.parse(argc, argv);
    // Sizes and dates are examined inside the try, so that a bad one ends like any other parse
    // error, with one line and exit code 2. An empty string means the option was absent, and the
    // defaults stay.
    if (!solveSize.empty() && !parseSize(solveSize, solveOptions.width, solveOptions.height)) {
      throw CLI::ValidationError("--size", "takes WIDTHxHEIGHT, each 240 to 4096, such as 540x960");
    }
    if (!size.empty() && !parseSize(size, options.width, options.height)) {
      throw CLI::ValidationError("--size", "takes WIDTHxHEIGHT, each 240 to 4096, such as 540x960");
    }
    if (!date.empty() && !parseDate(date, options.date)) {
      throw CLI::ValidationError("--date", "takes a calendar date as YYYY-MM-DD");
    }
  } catch (const CLI::Success& e) {
    // Success is itself a kind of ParseError, so it has to be caught first; otherwise --help would
    // be reported as an error. exit prints the text asked for and gives 0.
    return app.exit(e);  // --help or --version
  } catch (const CLI::ParseError& e) {
    // Every mistake on the command line ends in 2, instead of the library's differing codes, which
    // keeps it apart from the 1 that check returns for faults.
    std::fprintf(stderr, "halfturn-tool: %s (see halfturn-tool --help)\n", e.what());
    return 2;
  }
  if (stage >= 0) options.stage = stage;

  // A subcommand converts to true when it was named on the command line.
  if (*check) return runCheck(checkResourcesFolder, checkWalkthroughs);
  if (*videos) {
    // remake is given whatever hf::resourcesFolder() returns below, so a folder named by the user
    // has to be set before that call.
    if (!videoResources.empty()) hf::setResourcesFolder(videoResources);
    if (videoWalkthroughs.empty()) videoWalkthroughs = defaultWalkthroughs();
    return hint_video::remake(videoStages, hf::resourcesFolder(), videoWalkthroughs, std::cout,
                              std::cerr);
  }
  if (*bakeCommand) return bake::run(bakeOptions, std::cout, std::cerr);
  if (*solveCommand) return solve(solveOptions, std::cout, std::cerr);
  if (*postCommandApp) return post(postCommand, std::cout, std::cerr);
  if (*monkeyCommand) {
    if (monkeyStage >= 0) monkeyOptions.stage = monkeyStage;
    return monkey(monkeyOptions, std::cout, std::cerr);
  }
  if (*framesCommand) return frames::run(framesOptions, std::cout, std::cerr);
  // Only play is left. The leading colons are needed because the local variable `play`, the
  // subcommand, hides the function of that name.
  return ::play(options, std::cin, std::cout, std::cerr);
}
