#pragma once
// A room's walkthrough: the steps a player takes to clear it, as data. One file a room,
// STAGE_<n>.lua in the walkthroughs folder, returning
//
//   return { stage = 1, steps = { { tap = "Front/Drawer" }, { use = 101, on = "Back/Door" } } }
//
// Paths are from the room's root ("Back/Door", "Front/Shelf/Box", or a shared object's name).
// docs/walkthroughs.md describes every kind of step.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/math.h"
#include "scene/template.h"

struct WalkStep {
  enum class Kind { look, turn, tap, zoom, select, use, drag, hold, back, wait, slide, examine };

  Kind kind = Kind::tap;
  std::string target;  // look, tap, zoom, drag, hold, slide, and use's `on`: the object's path
  std::string to;      // drag: the object it ends on (empty when `by` is given); slide: the goal
  hf::Vec2 by{0};      // drag, examine: the finger's travel in screen widths, x right, y up
  int item = -1;       // select, use, examine: the item's id
  int times = 1;       // tap: how many taps, each played to its end (a dial turned three steps)
  bool front = false;  // turn: to the front half (else the back)
  double seconds = 0;  // look, examine: the pause; drag, hold: the finger's time; wait: the wait
  // tap, drag, hold: where on the target the finger goes down, in the target's own coordinates,
  // instead of its collider's middle (a ring's band, which the rings inside it do not cover).
  std::optional<hf::Vec3> at;
  float around = 0;  // drag: degrees circled about the target's own point, clockwise (< 0: anti-)
  int frames = 0;    // hold: the finger's time in frames, for what turns a step every frame
  std::string note;  // why the step is there, for readers; may be empty
  int say = -1;      // the narration line the step brings up (-1: not checked)
  int talk = -1;     // the speech bubble (an event dialogue) the step opens (-1: not checked)

  static constexpr double kLookSeconds = 1.5;
  static constexpr double kDragSeconds = 0.5;
  static constexpr double kHoldSeconds = 1.0;

  // The step as a reader would say it: "tap Back/Door", "use 201 on Back/Door".
  std::string text() const;
  // The kind's word, as in the file ("tap").
  const char* word() const;
};

struct Walkthrough {
  int stage = 0;
  std::vector<WalkStep> steps;
};

// The file of a stage's walkthrough in a folder.
std::filesystem::path walkthroughFile(const std::filesystem::path& folder, int stage);

// Reads a walkthrough from what its file returned. Each fault is one line in `errors` naming the
// step ("step 3: ..."); the steps that could be read are kept.
Walkthrough parseWalkthrough(const hf::Json& data, int stage, std::vector<std::string>& errors);

// Runs the file in the data sandbox (modules come from the resources folder) and reads it.
// False when the file is missing or has any fault.
bool readWalkthrough(const std::filesystem::path& file, int stage,
                     const std::filesystem::path& resources, Walkthrough& out,
                     std::vector<std::string>& errors);
