/*
 * Turns a stage's Lua walkthrough into typed steps, collecting mistakes as messages instead of
 * stopping at the first. readWalkthrough evaluates the file to JSON and, when that gives no
 * errors, passes it to parseWalkthrough, which checks the outer table and calls readStep for each
 * entry. The field readers throw Fault, caught per step, so a bad step is dropped and the later
 * ones are still checked. The table in kinds() sets both the members a step may have and the word
 * it is printed with.
 */
#include "tools/walkthrough.h"

#include <fmt/format.h>

#include <cmath>
#include <set>

namespace {

using Kind = WalkStep::Kind;

struct KindInfo {
  Kind kind;
  const char* word;
  std::set<std::string> extras;  // the other members a step of this kind may have
};

// Built on the first call and shared afterwards. readStep looks for each word as a member of the
// step, so an extra must never share its name with a kind, or the step would seem to have two. A
// new kind needs a row here and a case in readStep.
const std::vector<KindInfo>& kinds() {
  static const std::vector<KindInfo> list = {
      {Kind::look, "look", {"seconds"}},
      {Kind::turn, "turn", {}},
      {Kind::tap, "tap", {"times", "at"}},
      {Kind::zoom, "zoom", {}},
      {Kind::select, "select", {}},
      {Kind::use, "use", {"on"}},
      {Kind::drag, "drag", {"to", "by", "around", "seconds", "at"}},
      {Kind::hold, "hold", {"seconds", "frames", "at"}},
      {Kind::back, "back", {}},
      {Kind::wait, "wait", {}},
      {Kind::slide, "slide", {"to"}},
      {Kind::examine, "examine", {"by", "seconds"}},
  };
  return list;
}

// Reads one step; a fault is thrown as its message.
struct Fault {
  std::string message;
};

std::string path(const hf::Json& v, const char* field) {
  if (!v.is_string() || v.get<std::string>().empty())
    throw Fault{fmt::format("'{}' should be the path of an object, such as \"Back/Door\"", field)};
  std::string p = v.get<std::string>();
  // Empty path segments are refused wherever they fall: "/Door", "Back/" and "Back//Door" all
  // fail, while "Back/Door" passes.
  if (p.front() == '/' || p.back() == '/' || p.find("//") != std::string::npos)
    throw Fault{fmt::format("'{}' is not a path of the room: \"{}\"", field, p)};
  return p;
}

// An item's or a text's id.
int item(const hf::Json& v, const char* field) {
  // Comparing with the floor accepts a whole number stored as floating point: 3.0 passes, 3.5 does
  // not.
  if (!v.is_number() || std::floor(v.get<double>()) != v.get<double>() || v.get<double>() < 0) {
    throw Fault{fmt::format(
        "'{}' should be {} id, a whole number", field,
        std::string(field) == "say" || std::string(field) == "talk" ? "a text's" : "an item")};
  }
  return int(v.get<double>());
}

double seconds(const hf::Json& v, const char* field) {
  if (!v.is_number() || v.get<double>() < 0 || v.get<double>() > 60)
    throw Fault{fmt::format("'{}' should be seconds, 0 to 60", field)};
  return v.get<double>();
}

hf::Vec2 offset(const hf::Json& v) {
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
    throw Fault{"'by' should be { x, y } in screen widths, such as { -0.3, 0 }"};
  hf::Vec2 by{v[0].get<float>(), v[1].get<float>()};
  // The limit holds for each axis by itself, so { 2, -2 } passes. A zero offset is refused because
  // the finger would not move.
  if (std::fabs(by.x) > 2 || std::fabs(by.y) > 2 || (by.x == 0 && by.y == 0))
    throw Fault{"'by' should move the finger, and by at most two screen widths"};
  return by;
}

hf::Vec3 point(const hf::Json& v) {
  if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number())
    throw Fault{"'at' should be { x, y, z } in the target's own units, such as { 0, 1.2, 0 }"};
  return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

WalkStep readStep(const hf::Json& s) {
  if (!s.is_object()) throw Fault{"a step should be a table such as { tap = \"Back/Door\" }"};
  const KindInfo* info = nullptr;
  // The loop goes on after a match so that a second kind is caught: a step with both tap and zoom
  // is refused, naming the two.
  for (const auto& k : kinds()) {
    if (!s.contains(k.word)) continue;
    if (info)
      throw Fault{fmt::format("a step is one of its kinds: both {} and {}", info->word, k.word)};
    info = &k;
  }
  if (!info) {
    throw Fault{
        "a step names its kind: look, turn, tap, zoom, select, use, drag, slide, hold, back "
        "or wait"};
  }
  // Refuses misspelt or misplaced members instead of ignoring them. It runs before the values are
  // read, so the shared reading of "at" below needs no test of the kind: only tap, drag and hold
  // get this far with one.
  for (const auto& [key, value] : s.items()) {
    if (key != info->word && key != "note" && key != "say" && key != "talk" &&
        !info->extras.contains(key))
      throw Fault{fmt::format("a {} step has no '{}'", info->word, key)};
  }
  WalkStep step;
  step.kind = info->kind;
  const hf::Json& v = s[info->word];
  if (s.contains("note")) {
    if (!s["note"].is_string()) throw Fault{"'note' should be text"};
    step.note = s["note"].get<std::string>();
  }
  if (s.contains("say")) step.say = item(s["say"], "say");
  if (s.contains("talk")) step.talk = item(s["talk"], "talk");
  if (s.contains("at")) step.at = point(s["at"]);
  switch (step.kind) {
    case Kind::look:
      step.target = path(v, "look");
      step.seconds =
          s.contains("seconds") ? seconds(s["seconds"], "seconds") : WalkStep::kLookSeconds;
      break;
    case Kind::turn:
      // A value that is not a string equals neither word, so it gets the same message.
      if (v != "front" && v != "back") throw Fault{"'turn' should be \"front\" or \"back\""};
      step.front = v == "front";
      break;
    case Kind::tap:
      step.target = path(v, "tap");
      if (s.contains("times")) {
        const hf::Json& n = s["times"];
        if (!n.is_number() || std::floor(n.get<double>()) != n.get<double>() ||
            n.get<double>() < 1 || n.get<double>() > 20)
          throw Fault{"'times' should be a whole number, 1 to 20"};
        step.times = int(n.get<double>());
      }
      break;
    case Kind::zoom:
      step.target = path(v, "zoom");
      break;
    case Kind::select:
      step.item = item(v, "select");
      break;
    case Kind::use:
      step.item = item(v, "use");
      if (!s.contains("on")) throw Fault{"a use step names what the item is used on: on = \"...\""};
      step.target = path(s["on"], "on");
      break;
    case Kind::drag:
      step.target = path(v, "drag");
      // These two checks leave exactly one way to end a drag: "around" alone, or one of "to" and
      // "by". The second test is true when both are present and also when both are missing.
      if (s.contains("around") && (s.contains("to") || s.contains("by")))
        throw Fault{"a drag round the object (around = degrees) has no 'to' or 'by'"};
      if (!s.contains("around") && s.contains("to") == s.contains("by"))
        throw Fault{
            "a drag step ends either on an object (to = \"...\") or by an offset "
            "(by = { x, y })"};
      if (s.contains("to")) step.to = path(s["to"], "to");
      if (s.contains("by")) step.by = offset(s["by"]);
      if (s.contains("around")) {
        const hf::Json& a = s["around"];
        // Zero is refused because text() reads an `around` of 0 as a drag that does not circle.
        if (!a.is_number() || a.get<double>() == 0 || std::fabs(a.get<double>()) > 720)
          throw Fault{"'around' should be the degrees circled, clockwise, at most 720 either way"};
        step.around = a.get<float>();
      }
      step.seconds =
          s.contains("seconds") ? seconds(s["seconds"], "seconds") : WalkStep::kDragSeconds;
      break;
    case Kind::slide:
      step.target = path(v, "slide");
      if (!s.contains("to"))
        throw Fault{"a slide step names the object the piece is to cover: to = \"...\""};
      step.to = path(s["to"], "to");
      break;
    case Kind::hold:
      step.target = path(v, "hold");
      if (s.contains("seconds") && s.contains("frames"))
        throw Fault{"a hold lasts either seconds or frames"};
      // The default seconds are filled in even when the hold is given in frames. A `frames` above
      // 0 marks a hold counted in frames, as text() reads it, which is why the count starts at 1.
      step.seconds =
          s.contains("seconds") ? seconds(s["seconds"], "seconds") : WalkStep::kHoldSeconds;
      if (s.contains("frames")) {
        const hf::Json& n = s["frames"];
        if (!n.is_number() || std::floor(n.get<double>()) != n.get<double>() ||
            n.get<double>() < 1 || n.get<double>() > 3600)
          throw Fault{"'frames' should be a whole number, 1 to 3600"};
        step.frames = int(n.get<double>());
      }
      break;
    case Kind::back:
      if (v != true) throw Fault{"'back' should be true"};
      break;
    case Kind::wait:
      // The length is the value of the kind's own member, as in { wait = 2 }, so wait lists no
      // "seconds" among its extras.
      step.seconds = seconds(v, "wait");
      break;
    case Kind::examine:
      step.item = item(v, "examine");
      // Unlike in a drag, the offset may be left out; `by` then keeps its default.
      if (s.contains("by")) step.by = offset(s["by"]);
      step.seconds =
          s.contains("seconds") ? seconds(s["seconds"], "seconds") : WalkStep::kLookSeconds;
      break;
  }
  return step;
}

}  // namespace

const char* WalkStep::word() const {
  for (const auto& k : kinds()) {
    if (k.kind == kind) return k.word;
  }
  return "?";
}

// Describes the step in a line for people to read. The cases rely on what readStep enforces: a
// drag with neither `to` nor `around` must have an offset. Look and zoom fall to the default,
// which prints the kind's word and the target.
std::string WalkStep::text() const {
  switch (kind) {
    case Kind::turn:
      return front ? "turn to the front" : "turn to the back";
    case Kind::select:
      return fmt::format("select item {}", item);
    case Kind::examine:
      return fmt::format("examine item {}", item);
    case Kind::use:
      return fmt::format("use item {} on {}", item, target);
    case Kind::drag:
      if (!to.empty()) return fmt::format("drag {} to {}", target, to);
      // The g format drops needless zeros, so 90 prints as "90" and 22.5 as "22.5".
      if (around != 0) return fmt::format("drag {} around {:g} degrees", target, around);
      return fmt::format("drag {} by ({:g}, {:g})", target, by.x, by.y);
    case Kind::slide:
      return fmt::format("slide {} over {}", target, to);
    case Kind::tap:
      return times == 1 ? fmt::format("tap {}", target)
                        : fmt::format("tap {} {} times", target, times);
    case Kind::hold:
      return frames > 0 ? fmt::format("hold {} {} frames", target, frames)
                        : fmt::format("hold {}", target);
    case Kind::back:
      return "back";
    case Kind::wait:
      return fmt::format("wait {:g} s", seconds);
    default:
      return fmt::format("{} {}", word(), target);
  }
}

std::filesystem::path walkthroughFile(const std::filesystem::path& folder, int stage) {
  return folder / fmt::format("STAGE_{}.lua", stage);
}

// Appends faults to `errors` and returns the steps that could be read. Without a usable list of
// steps it returns early with none; an unknown member or a wrong stage is only reported, and
// reading goes on. An empty error list is thus the caller's sign that the result is complete.
Walkthrough parseWalkthrough(const hf::Json& data, int stage, std::vector<std::string>& errors) {
  Walkthrough out;
  out.stage = stage;
  if (!data.is_object() || !data.contains("steps")) {
    errors.push_back("it should return { steps = { ... } }");
    return out;
  }
  for (const auto& [key, value] : data.items()) {
    if (key != "steps" && key != "stage") errors.push_back(fmt::format("no such member '{}'", key));
  }
  // The member is optional. When present it must equal the stage asked for, which catches a file
  // copied to another stage's name.
  if (data.contains("stage") && data["stage"] != stage) {
    errors.push_back(fmt::format("'stage' is {}, but the file is the walkthrough of stage {}",
                                 data["stage"].dump(), stage));
  }
  const hf::Json& steps = data["steps"];
  if (!steps.is_array() || steps.empty()) {
    errors.push_back("'steps' should be a list of steps");
    return out;
  }
  for (std::size_t i = 0; i < steps.size(); ++i) {
    try {
      out.steps.push_back(readStep(steps[i]));
    } catch (const Fault& f) {
      // Steps are counted from 1, as in a Lua list, and by their place in the file, so the number
      // stays right after earlier steps were dropped.
      errors.push_back(fmt::format("step {}: {}", i + 1, f.message));
    }
  }
  return out;
}

// Success means that this call added no errors; entries already in the list do not count against
// it. `out` is left untouched when the file is missing or the Lua fails. When only some steps are
// faulty it receives the good ones, yet the result is false, so the return value must be checked
// before `out` is used.
bool readWalkthrough(const std::filesystem::path& file, int stage,
                     const std::filesystem::path& resources, Walkthrough& out,
                     std::vector<std::string>& errors) {
  std::size_t before = errors.size();
  if (!std::filesystem::is_regular_file(file)) {
    errors.push_back(fmt::format("there is no walkthrough {}", file.string()));
    return false;
  }
  std::vector<hf::TemplateError> luaErrors;
  hf::Json data = hf::Templates::evaluate(file.string(), resources.string(), luaErrors);
  for (const auto& e : luaErrors)
    errors.push_back(e.field.empty() ? e.message : e.field + ": " + e.message);
  if (luaErrors.empty()) out = parseWalkthrough(data, stage, errors);
  return errors.size() == before;
}
