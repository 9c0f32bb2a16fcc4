/*
 * Drives objects from a clip's curves over time and calls the methods its events name. play()
 * resolves each curve once into a Binding, and update() then samples the curves, writes the values
 * to the objects and sends the events that came due. Bindings point into the curves of a clip in
 * clips_, so they must not outlive its contents. plays_ changes with every play() and stop(),
 * which lets code that has just called an event method notice that playback was changed under it.
 */
#include "motion/animation.h"

#include <algorithm>
#include <cmath>

#include "core/clock.h"
#include "core/log.h"
#include "motion/object_tweens.h"
#include "motion/tweenable.h"
#include "scene/object.h"
#include "scene/template.h"
#include "scene/transform.h"

namespace hf {

HF_REGISTER_COMPONENT(Animation);

namespace {

using Kind = Animation::Binding::Kind;

// "rotation.y" -> rotation, 1; "emission.a" -> color, 3; "fill" -> value.
bool parseProperty(const std::string& p, Kind& kind, int& index, std::string& channelName) {
  if (p == "active") return kind = Kind::active, true;
  std::size_t dot = p.find('.');
  if (dot == std::string::npos) {
    kind = Kind::value;
    channelName = p;
    return !p.empty();
  }
  std::string head = p.substr(0, dot), tail = p.substr(dot + 1);
  static const std::string xyz = "xyz", rgba = "rgba";
  if (tail.size() != 1) return false;
  if (head == "position" || head == "rotation" || head == "scale") {
    kind = head == "position" ? Kind::position : head == "rotation" ? Kind::rotation : Kind::scale;
    // find() gives npos for other letters, which turns into -1 as an int, so "rotation.w" is
    // refused by the range check.
    index = int(xyz.find(tail[0]));
    return index >= 0 && index < 3;
  }
  kind = Kind::color;
  channelName = head;
  index = int(rgba.find(tail[0]));
  return index >= 0 && index < 4;
}

// The value of the last key at or before t: a flag switches at its keys.
float heldValue(const Curve& c, float t) {
  const auto& keys = c.keys();
  if (keys.empty()) return 0;
  // Finds the first key after t, so the one before it is current: with keys at 0 and 2, t = 2
  // takes the second and t = 1.9 the first.
  auto it = std::upper_bound(keys.begin(), keys.end(), t,
                             [](float x, const CurveKey& k) { return x < k.time; });
  return it == keys.begin() ? keys.front().value : (it - 1)->value;
}

std::string baseName(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void Animation::describe(Fields& f) {
  f("clips", clipPaths);
  f("clip", defaultClip);
  f("playAutomatically", playAutomatically);
  f.method("Play", [this](const std::string& name) { play(name); });
  f.method("Stop", [this] { stop(); });
}

void Animation::awake() {
  for (const std::string& path : clipPaths) {
    auto t = templates().load(path, nullptr);
    if (!t) {
      log::error("{}: no clip '{}'", displayName(), path);
      continue;
    }
    guarded(path.c_str(), [&] { addClip(Clip::fromJson(t->root, baseName(path))); });
  }
}

void Animation::onEnable() {
  if (playAutomatically && !clips_.empty()) play();
}

void Animation::addClip(Clip c) {
  int i = indexOf(c.name);
  if (i >= 0) {
    // bindings_ holds pointers into this clip's curves, which the assignment below would leave
    // dangling.
    if (i == playing_) stop();
    clips_[std::size_t(i)] = std::move(c);
  } else {
    clips_.push_back(std::move(c));
  }
}

int Animation::indexOf(std::string_view name) const {
  for (std::size_t i = 0; i < clips_.size(); ++i)
    if (clips_[i].name == name) return int(i);
  return -1;
}

const Clip* Animation::clip(std::string_view name) const {
  int i = indexOf(name);
  return i < 0 ? nullptr : &clips_[std::size_t(i)];
}

bool Animation::isPlaying(std::string_view name) const {
  return playing_ >= 0 && clips_[std::size_t(playing_)].name == name;
}

std::string_view Animation::playingName() const {
  return playing_ >= 0 ? std::string_view(clips_[std::size_t(playing_)].name) : std::string_view();
}

bool Animation::play(std::string_view name) {
  if (name.empty()) name = defaultClip.empty() && !clips_.empty() ? clips_[0].name : defaultClip;
  int i = indexOf(name);
  if (i < 0) {
    log::warn("{}: no clip named '{}'", displayName(), name);
    return false;
  }
  playing_ = i;
  ++plays_;
  elapsed_ = 0;
  fired_ = -1;  // events at time 0 are due at the first update
  const Clip& c = clips_[std::size_t(i)];
  bindings_ = bind(c);
  apply(c, bindings_, 0);
  return true;
}

// The objects keep the pose they have, and elapsed() keeps its last value until the next play().
void Animation::stop() {
  playing_ = -1;
  ++plays_;
  bindings_.clear();
}

bool Animation::sample(std::string_view name, float time) {
  const Clip* c = clip(name);
  if (!c) return false;
  // The playing clip's own bindings are reused; another clip gets bindings for this call only.
  // Neither moves elapsed_, so a playing clip poses its objects again at its next update.
  if (isPlaying(name)) {
    apply(*c, bindings_, std::clamp(time, 0.0f, c->length));
  } else {
    auto b = bind(*c);
    apply(*c, b, std::clamp(time, 0.0f, c->length));
  }
  return true;
}

void Animation::update() {
  if (playing_ < 0) return;
  int index = playing_;
  unsigned plays = plays_;
  double from = fired_ < 0 ? -1 : elapsed_;
  elapsed_ += frameTime().delta;
  double now = elapsed_;
  // Set before the events are sent: a method that calls play() resets it to -1, and a later write
  // would lose that.
  fired_ = now;
  const Clip& c = clips_[std::size_t(index)];
  apply(c, bindings_, c.sampleTime(now));
  fireEvents(index, from, now);
  // An event may have stopped this clip or started another (or this one again).
  if (plays_ == plays && clips_[std::size_t(index)].over(now)) stop();
}

std::vector<Animation::Binding> Animation::bind(const Clip& clip) const {
  std::vector<Binding> out;
  for (const ClipCurve& cc : clip.curves) {
    Binding b;
    b.curve = &cc;
    auto fail = [&](const std::string& why) {
      log::error("{}: clip '{}', curve '{}' on '{}': {}", displayName(), clip.name, cc.property,
                 cc.path, why);
    };
    if (!parseProperty(cc.property, b.kind, b.index, b.channelName)) {
      fail("unknown property");
      continue;
    }
    Object* target = object().find(cc.path);
    if (!target) {
      fail("no such object");
      continue;
    }
    b.target = Ref<Object>(target);
    if (b.kind == Kind::color || b.kind == Kind::value) {
      Tweenable* t = b.kind == Kind::color ? tween::findColorChannel(*target, b.channelName)
                                           : tween::findFloatChannel(*target, b.channelName);
      auto* c = dynamic_cast<Component*>(t);
      if (!c) {
        fail("no component has that channel");
        continue;
      }
      b.component = Ref<Component>(c);
    }
    if (b.kind == Kind::rotation) {
      // Rotation curves of one object share the angles held by the first of them. With position.x,
      // rotation.x and rotation.z of one object at indexes 0, 1 and 2, both rotations get group 1.
      for (std::size_t i = 0; i < out.size(); ++i) {
        if (out[i].kind == Kind::rotation && out[i].target == target) {
          b.rotationGroup = out[i].rotationGroup;
          break;
        }
      }
      if (b.rotationGroup < 0) {
        b.rotationGroup = int(out.size());
        // Read once: while these bindings are in use, an axis without a curve is written back with
        // the angle it had here.
        b.euler = target->transform().localEulerAngles();
      }
    }
    out.push_back(std::move(b));
  }
  return out;
}

void Animation::apply(const Clip& clip, std::vector<Binding>& bindings, float time) const {
  std::vector<int> rotated;
  for (Binding& b : bindings) {
    Object* o = b.target.get();
    if (!o) continue;
    Transform& t = o->transform();
    // A flag is held, not interpolated: on a straight line from 0 at 0 s to 1 at 2 s it would
    // switch at 1 s instead of 2 s.
    float v = b.kind == Kind::active ? heldValue(b.curve->curve, time) : b.curve->curve(time);
    switch (b.kind) {
      case Kind::position: {
        // Starts from the live value, so axes without a curve keep what other code gives them.
        Vec3 p = t.localPosition();
        p[b.index] = v;
        t.setLocalPosition(p);
        break;
      }
      case Kind::scale: {
        Vec3 s = t.localScale();
        s[b.index] = v;
        t.setLocalScale(s);
        break;
      }
      case Kind::rotation:
        // Only collected here; the loop at the end sets each object's rotation once, after all its
        // curves have given their angles.
        bindings[std::size_t(b.rotationGroup)].euler[b.index] = v;
        if (std::find(rotated.begin(), rotated.end(), b.rotationGroup) == rotated.end())
          rotated.push_back(b.rotationGroup);
        break;
      case Kind::active:
        if (o->activeSelf() != (v >= 0.5f)) o->setActive(v >= 0.5f);
        break;
      case Kind::color: {
        auto* tw = dynamic_cast<Tweenable*>(b.component.get());
        if (!tw) break;
        auto c = tw->tweenColor(b.channelName);
        if (!c) break;
        Vec4 cv = c->vec();
        cv[b.index] = v;
        tw->setTweenColor(b.channelName, Color::fromVec(cv));
        break;
      }
      case Kind::value:
        if (auto* tw = dynamic_cast<Tweenable*>(b.component.get()))
          tw->setTweenFloat(b.channelName, v);
        break;
    }
  }
  for (int g : rotated) {
    Binding& b = bindings[std::size_t(g)];
    if (Object* o = b.target.get()) o->transform().setLocalEulerAngles(b.euler);
  }
  (void)clip;
}

void Animation::fireEvents(int index, double from, double to) {
  // Copied: a method called here may replace the clip or play another.
  const Clip& clip = clips_[std::size_t(index)];
  std::vector<ClipEvent> events = clip.events;
  double length = clip.length;
  WrapMode wrap = clip.wrap;
  unsigned plays = plays_;
  // A length of 0 would make the period 0 and the division below meaningless, so such a clip takes
  // the single-pass path.
  bool repeats = length > 0 && (wrap == WrapMode::loop || wrap == WrapMode::pingPong);
  double period = wrap == WrapMode::loop ? length : 2 * length;
  // Sends e for each time first + k * period (k >= 0) in (from, to]; false once a method has
  // played or stopped a clip, which ends this pass.
  auto passes = [&](const ClipEvent& e, double first) {
    // Starts near from instead of at k = 0. For a loop of length 2, an event at 0.5 and a step
    // from 3.9 to 4.6, k starts at 1: 2.5 is too early, 4.5 is sent and 6.5 ends the search.
    double k = std::max(0.0, std::floor((from - first) / period));
    for (int n = 0; n < 64; ++n, k += 1) {
      double at = first + k * period;
      if (at > to) break;
      if (at > from) send(e);
      if (plays_ != plays) return false;
    }
    return true;
  };
  for (const ClipEvent& e : events) {
    if (!repeats) {
      if (e.time > from && e.time <= to) send(e);
      if (plays_ != plays) return;
      continue;
    }
    // A loop passes an event once a period; a ping-pong on its way out and on its way back.
    if (!passes(e, e.time)) return;
    // The way back passes at 2 * length - time: with length 2, an event at 0.5 comes at 0.5, 3.5,
    // 4.5 and 7.5. At time 0 or at the full length both ways meet in one moment, and a second
    // search would send the event twice.
    bool back = wrap == WrapMode::pingPong && e.time > 0 && e.time < length;
    if (back && !passes(e, 2 * length - e.time)) return;
  }
}

void Animation::send(const ClipEvent& e) {
  bool found = false;
  // Indexed and read afresh each turn, since a called method may add components. Every component
  // but the transform is asked, even after one has taken the call.
  for (std::size_t i = 0; i < object().components().size(); ++i) {
    Component* c = object().components()[i].get();
    if (c == &transform()) continue;  // declares no methods
    bool ok = false;
    guarded(e.method.c_str(), [&] { ok = c->callMethod(e.method, e.argument); });
    found = found || ok;
  }
  if (!found) log::error("{}: clip event '{}' found no such method", displayName(), e.method);
  for (std::size_t i = 0; i < listeners_.size(); ++i)
    guarded("clip event listener", [&] { listeners_[i](e); });
}

}  // namespace hf
