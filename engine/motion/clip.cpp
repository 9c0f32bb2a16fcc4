/*
 * Turns clip data into a sorted, measured Clip and maps playing time to a time inside it.
 * Clip::fromJson hands each curve entry to Curve::fromJson through readCurve and each event to
 * readEvent, then derives the length from the results. Each reader throws a short ScriptError, and
 * the callers above it prefix where it happened, so a message reads like "clip toast: curves[2]:
 * needs property".
 */
#include "motion/clip.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "core/error.h"

namespace hf {
namespace {

using Json = nlohmann::ordered_json;

WrapMode readWrap(const Json& j) {
  // A value that is not a string becomes empty text here, so it ends in the same error as an
  // unknown name.
  std::string s = j.is_string() ? j.get<std::string>() : std::string();
  if (s == "once") return WrapMode::once;
  if (s == "loop") return WrapMode::loop;
  if (s == "pingPong") return WrapMode::pingPong;
  if (s == "clamp") return WrapMode::clamp;
  throw ScriptError("wrap must be once, loop, pingPong or clamp");
}

std::string text(const Json& j, const char* key, bool required) {
  if (!j.contains(key)) {
    if (required) throw ScriptError(std::string("needs ") + key);
    return {};
  }
  if (!j[key].is_string()) throw ScriptError(std::string(key) + " must be a text");
  return j[key].get<std::string>();
}

// An empty Lua table arrives as an empty object or an empty list.
bool emptyTable(const Json& j) {
  return (j.is_object() || j.is_array()) && j.empty();
}

ClipCurve readCurve(const Json& j) {
  if (!j.is_object()) throw ScriptError("must be a table");
  ClipCurve c;
  c.path = text(j, "path", false);
  c.property = text(j, "property", true);
  // The whole entry is passed on, so "keys" and "tangents" sit beside "path" and "property" in one
  // table.
  c.curve = Curve::fromJson(j);
  return c;
}

ClipEvent readEvent(const Json& j) {
  if (!j.is_object() || !j.contains("time") || !j["time"].is_number())
    throw ScriptError("an event needs a time");
  ClipEvent e;
  e.time = j["time"].get<float>();
  e.method = text(j, "method", true);
  e.argument = text(j, "argument", false);
  return e;
}

}  // namespace

Clip Clip::fromJson(const Json& data, const std::string& fallbackName) {
  if (!data.is_object()) throw ScriptError("clip " + fallbackName + ": must be a table");
  Clip clip;
  clip.name = fallbackName;
  try {
    // Read first, so that errors from the later fields carry the clip's own name instead of the
    // fallback.
    if (data.contains("name")) clip.name = text(data, "name", true);
    if (data.contains("wrap")) clip.wrap = readWrap(data["wrap"]);
    const Json& curves = data.contains("curves") ? data["curves"] : Json::array();
    if (!curves.is_array() && !emptyTable(curves)) throw ScriptError("curves must be a list");
    for (std::size_t i = 0; i < curves.size(); ++i) {
      try {
        clip.curves.push_back(readCurve(curves[i]));
      } catch (const ScriptError& e) {
        // Counted from 1 as Lua lists are: a fault in curves[0] is reported as curves[1].
        throw ScriptError("curves[" + std::to_string(i + 1) + "]: " + e.what());
      }
    }
    const Json& events = data.contains("events") ? data["events"] : Json::array();
    if (!events.is_array() && !emptyTable(events)) throw ScriptError("events must be a list");
    for (const Json& e : events)
      clip.events.push_back(readEvent(e));
    // The length below takes the last event's time from back(), which relies on this order.
    std::sort(clip.events.begin(), clip.events.end(),
              [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    for (const ClipCurve& c : clip.curves)
      clip.length = std::max(clip.length, c.curve.endTime());
    if (!clip.events.empty()) clip.length = std::max(clip.length, clip.events.back().time);
    if (data.contains("length")) {
      if (!data["length"].is_number() || data["length"].get<float>() < 0)
        throw ScriptError("length must be a number of seconds");
      // A given length replaces the derived one even when it is shorter than the last key or
      // event.
      clip.length = data["length"].get<float>();
    }
  } catch (const ScriptError& e) {
    throw ScriptError("clip " + clip.name + ": " + e.what());
  }
  return clip;
}

float Clip::sampleTime(double elapsed) const {
  if (length <= 0 || elapsed <= 0) return 0;
  switch (wrap) {
    case WrapMode::once:
    case WrapMode::clamp:
      return float(std::min(elapsed, double(length)));
    case WrapMode::loop:
      return float(std::fmod(elapsed, double(length)));
    case WrapMode::pingPong: {
      // One cycle is there and back. With length 2, elapsed 3 gives m = 3 and reads 4 - 3 = 1 on
      // the way back; elapsed 5 wraps to 1 on the way out.
      double m = std::fmod(elapsed, 2.0 * length);
      return float(m > length ? 2.0 * length - m : m);
    }
  }
  return 0;
}

}  // namespace hf
