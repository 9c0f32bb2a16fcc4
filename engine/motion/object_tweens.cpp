/*
 * Builds the tweens for transforms, components and whole objects. Each one becomes an FnTrack of
 * two functions: begin reads the starting value and apply writes the value for a progress p.
 * Because the start is read in begin and not when the tween is made, it reflects the target's
 * state at that point. The two functions share that state through shared pointers and hold the
 * target by reference, so neither may run once the target is gone. The object overloads pick a
 * transform or component and delegate.
 */
#include "motion/object_tweens.h"

#include <memory>
#include <string>

#include "core/error.h"
#include "scene/object.h"
#include "scene/transform.h"

namespace hf::tween {
namespace {

// A track made of two functions, for the many small kinds below.
class FnTrack : public TweenTrack {
 public:
  // An empty begin is allowed and skipped; apply must be callable.
  FnTrack(std::function<void()> begin, std::function<void(float)> apply)
      : begin_(std::move(begin)), apply_(std::move(apply)) {}
  void begin() override {
    if (begin_) begin_();
  }
  void apply(float p) override { apply_(p); }

 private:
  std::function<void()> begin_;
  std::function<void(float)> apply_;
};

// Exact at both ends.
template <class T>
T mixExact(const T& a, const T& b, float p) {
  // At p = 1 this is a * 0 + b, so finite values land on the target without the rounding that a +
  // (b - a) * p can leave. A p outside 0 to 1, from an overshooting easing, extrapolates.
  return a * (1 - p) + b * p;
}

Tween make(Tracked& target, float seconds, std::function<void()> begin,
           std::function<void(float)> apply) {
  // The target goes along with the track, so the tween is tied to the thing it changes.
  return tween::make(std::make_unique<FnTrack>(std::move(begin), std::move(apply)), seconds,
                     &target);
}

// A getter and setter pair that hides whether world or local values are used, so the builders
// below need no branch on the space.
struct Vec3Access {
  std::function<Vec3()> get;
  std::function<void(Vec3)> set;
};

Vec3Access positionOf(Transform& t, Space space) {
  if (space == Space::world)
    return {[&t] { return t.position(); }, [&t](Vec3 p) { t.setPosition(p); }};
  return {[&t] { return t.localPosition(); }, [&t](Vec3 p) { t.setLocalPosition(p); }};
}

struct QuatAccess {
  std::function<Quat()> get;
  std::function<void(Quat)> set;
};

QuatAccess rotationOf(Transform& t, Space space) {
  if (space == Space::world)
    return {[&t] { return t.rotation(); }, [&t](Quat q) { t.setRotation(q); }};
  return {[&t] { return t.localRotation(); }, [&t](Quat q) { t.setLocalRotation(q); }};
}

Tracked& tracked(Tweenable& target) {
  // A cast across to another base of the same component, which has to be done at run time.
  auto* t = dynamic_cast<Tracked*>(&target);
  if (!t) throw ScriptError("a tweened component must be a scene component");
  return *t;
}

Color colorOf(const Tweenable& target, std::string_view name) {
  auto c = target.tweenColor(name);
  if (!c) {
    auto* t = dynamic_cast<const Tracked*>(&target);
    throw ScriptError((t ? t->displayName() : std::string("a component")) +
                      " has no colour channel '" + std::string(name) + "'");
  }
  return *c;
}

// The target is a function of the start, so absolute and relative moves share this code: move
// ignores its argument, moveBy adds to it. It runs once, in begin, which fixes the end point for
// the whole tween.
Tween vec3Tween(Transform& t, Vec3Access a, std::function<Vec3(Vec3 from)> target, float seconds) {
  auto from = std::make_shared<Vec3>(0), to = std::make_shared<Vec3>(0);
  return make(
      t, seconds,
      [a, from, to, target] {
        *from = a.get();
        *to = target(*from);
      },
      [a, from, to](float p) { a.set(mixExact(*from, *to, p)); });
}

}  // namespace

Tween move(Transform& t, Vec3 target, float seconds, Space space) {
  return vec3Tween(t, positionOf(t, space), [target](Vec3) { return target; }, seconds);
}

Tween moveBy(Transform& t, Vec3 offset, float seconds, Space space) {
  auto along = [&t, offset, space](Vec3 from) {
    if (space == Space::world) return from + offset;
    // With w = 0 the offset is transformed as a direction, so the object's own position is not
    // added in. The result is a world offset, which is why the tween below works on world
    // positions in either case.
    return from + Vec3(t.localToWorld() * Vec4(offset, 0));
  };
  return vec3Tween(t, positionOf(t, Space::world), along, seconds);
}

Tween moveAxis(Transform& t, int axis, float value, float seconds, Space space) {
  if (axis < 0 || axis > 2) throw ScriptError("moveAxis: the axis is 0, 1 or 2");
  Vec3Access a = positionOf(t, space);
  auto from = std::make_shared<float>(0);
  return make(
      t, seconds, [a, from, axis] { *from = a.get()[axis]; },
      [a, from, axis, value](float p) {
        // Reading afresh on every step lets tweens on different axes of one transform run together
        // without undoing each other.
        Vec3 v = a.get();  // the other coordinates as they are now
        v[axis] = mixExact(*from, value, p);
        a.set(v);
      });
}

Tween rotate(Transform& t, Quat target, float seconds, Space space) {
  QuatAccess a = rotationOf(t, space);
  auto from = std::make_shared<Quat>();
  return make(
      t, seconds, [a, from] { *from = a.get(); },
      [a, from, target](float p) {
        // The ends are set directly, since slerp may round or return the negated quaternion of the
        // same rotation.
        if (p == 1) return a.set(target);
        if (p == 0) return a.set(*from);
        a.set(glm::slerp(*from, target, p));
      });
}

Tween rotate(Transform& t, Vec3 degrees, float seconds, RotateMode mode, Space space) {
  // A quaternion target takes the short way round: 270 degrees about one axis from rest turns 90
  // the other way. The modes below interpolate angles instead and can make full turns.
  if (mode == RotateMode::shortest) return rotate(t, eulerToQuat(degrees), seconds, space);
  QuatAccess a = rotationOf(t, space);
  if (mode == RotateMode::addLocal) {
    auto from = std::make_shared<Quat>();
    // The growing turn is multiplied on the right, so it is about the object's own axes as they
    // stood at the start. Scaling the angles and not a quaternion keeps turns over 180 degrees:
    // 720 at p = 0.5 is one whole turn.
    return make(
        t, seconds, [a, from] { *from = a.get(); },
        [a, from, degrees](float p) { a.set(*from * eulerToQuat(degrees * p)); });
  }
  auto from = std::make_shared<Vec3>(0), to = std::make_shared<Vec3>(0);
  bool add = mode == RotateMode::add;
  return make(
      t, seconds,
      [a, from, to, degrees, add] {
        *from = quatToEuler(a.get());
        *to = add ? *from + degrees : degrees;
      },
      [a, from, to](float p) { a.set(eulerToQuat(mixExact(*from, *to, p))); });
}

Tween scale(Transform& t, Vec3 target, float seconds) {
  Vec3Access a{[&t] { return t.localScale(); }, [&t](Vec3 s) { t.setLocalScale(s); }};
  return vec3Tween(t, a, [target](Vec3) { return target; }, seconds);
}

Tween color(Tweenable& target, Color to, float seconds, std::string_view channelName) {
  Tracked& owner = tracked(target);
  // Copied because the caller's string_view may not outlive this call, while the functions use the
  // name later.
  auto name = std::make_shared<std::string>(channelName);
  auto from = std::make_shared<Color>();
  // A missing channel is found by colorOf when begin runs, not when the tween is made.
  return make(
      owner, seconds, [&target, name, from] { *from = colorOf(target, *name); },
      [&target, name, from, to](float p) {
        target.setTweenColor(*name, Color::fromVec(mixExact(from->vec(), to.vec(), p)));
      });
}

// Uses the component's own alpha channel if it has one, otherwise the alpha of its colour. The
// choice is made once in begin and kept in ownAlpha for every step.
Tween fade(Tweenable& target, float alpha, float seconds) {
  Tracked& owner = tracked(target);
  auto from = std::make_shared<float>(0);
  auto ownAlpha = std::make_shared<bool>(false);
  return make(
      owner, seconds,
      [&target, from, ownAlpha] {
        auto a = target.tweenFloat(channel::alpha);
        *ownAlpha = a.has_value();
        *from = a ? *a : colorOf(target, channel::color).a;
      },
      [&target, from, ownAlpha, alpha](float p) {
        float v = mixExact(*from, alpha, p);
        if (*ownAlpha) return target.setTweenFloat(channel::alpha, v);
        // Read on each step so that changes to red, green and blue made during the fade are kept.
        Color c = colorOf(target, channel::color);  // its colour as it is now
        c.a = v;
        target.setTweenColor(channel::color, c);
      });
}

Tween property(Tweenable& target, std::string_view channelName, float to, float seconds) {
  Tracked& owner = tracked(target);
  auto name = std::make_shared<std::string>(channelName);
  auto from = std::make_shared<float>(0);
  return make(
      owner, seconds,
      [&target, name, from] {
        auto v = target.tweenFloat(*name);
        // The check comes in begin, before the first value is read, so apply can write without
        // testing again.
        if (!v) throw ScriptError(tracked(target).displayName() + " has no value '" + *name + "'");
        *from = *v;
      },
      [&target, name, from, to](float p) { target.setTweenFloat(*name, mixExact(*from, to, p)); });
}

// ---- on objects ----------------------------------------------------------------------------

Tweenable* findColorChannel(const Object& o, std::string_view channelName) {
  // The first match in component order wins. The pointer is borrowed from the object, and null
  // means that no component has the channel.
  for (auto& c : o.components()) {
    auto* t = dynamic_cast<Tweenable*>(c.get());
    if (t && t->tweenColor(channelName)) return t;
  }
  return nullptr;
}

Tweenable* findFloatChannel(const Object& o, std::string_view channelName) {
  for (auto& c : o.components()) {
    auto* t = dynamic_cast<Tweenable*>(c.get());
    // Tests that the value is present, not what it is, so an alpha of 0 still matches.
    if (t && t->tweenFloat(channelName)) return t;
  }
  return nullptr;
}

// Goes through the components one by one, adding up what killTweensOf returns for each.
int kill(Object& o, bool complete) {
  int n = 0;
  for (auto& c : o.components())
    n += Tweener::current().killTweensOf(*c, complete);
  return n;
}

Tween move(Object& o, Vec3 target, float seconds, Space space) {
  return move(o.transform(), target, seconds, space);
}

Tween moveBy(Object& o, Vec3 offset, float seconds, Space space) {
  return moveBy(o.transform(), offset, seconds, space);
}

Tween rotate(Object& o, Vec3 degrees, float seconds, RotateMode mode, Space space) {
  return rotate(o.transform(), degrees, seconds, mode, space);
}

Tween turn(Object& o, Vec3 degrees, float seconds) {
  return turn(o.transform(), degrees, seconds);
}

Tween scale(Object& o, Vec3 target, float seconds) {
  return scale(o.transform(), target, seconds);
}

Tween color(Object& o, Color to, float seconds, std::string_view channelName) {
  Tweenable* t = findColorChannel(o, channelName);
  // Looked up at once, so a missing colour throws from this call and not from begin.
  if (!t)
    throw ScriptError(o.path() + " has no component with a colour '" + std::string(channelName) +
                      "'");
  return color(*t, to, seconds, channelName);
}

Tween fade(Object& o, float alpha, float seconds) {
  // The alpha search covers all components before colours are considered, so a component with an
  // alpha is chosen even if one with only a colour comes earlier.
  Tweenable* t = findFloatChannel(o, channel::alpha);
  if (!t) t = findColorChannel(o, channel::color);
  if (!t) throw ScriptError(o.path() + " has no component with an alpha or a colour to fade");
  return fade(*t, alpha, seconds);
}

}  // namespace hf::tween
