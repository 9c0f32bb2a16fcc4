#pragma once
// Animation: plays clips by name on its object and the object's children.
//
//   { type = "Animation", clips = { "Animations/toast" }, playAutomatically = false }
//
//   anim->play("toast");                       // playing from this moment
//   while (anim->isPlaying()) co_await nextFrame();
//
// A clip plays on scaled frame time from the component's update, so it pauses while its object
// is hidden. play() samples the clip's start at once, and the animation reports playing from the
// moment it is started until a clip that plays once has passed its end (or stop()).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/math.h"
#include "motion/clip.h"
#include "scene/component.h"

namespace hf {

class Animation final : public Component {
  HF_COMPONENT(Animation)

 public:
  // Scene fields.
  std::vector<std::string> clipPaths;  // "clips": resource paths of clip files, loaded at awake
  std::string defaultClip;             // "clip": played automatically; empty for the first clip
  bool playAutomatically = true;       // plays the default clip whenever the object is shown

  void describe(Fields& f) override;
  void awake() override;
  void onEnable() override;
  void update() override;

  // Plays a clip from its start (the default clip when name is empty), replacing the one playing.
  // Returns false, with a warning, for an unknown name.
  bool play(std::string_view name = {});
  void stop();
  bool isPlaying() const { return playing_ >= 0; }
  bool isPlaying(std::string_view name) const;
  // The clip playing; empty when none.
  std::string_view playingName() const;
  // Seconds since the playing clip started.
  double elapsed() const { return elapsed_; }

  // Puts the objects into the pose of a clip at `time` seconds of it (clamped to its length),
  // without playing it. Returns false for an unknown name.
  bool sample(std::string_view name, float time);

  // Adds a clip, replacing one of the same name.
  void addClip(Clip clip);
  // nullptr when there is no clip of that name.
  const Clip* clip(std::string_view name) const;
  const std::vector<Clip>& clips() const { return clips_; }

  // Called for every event that the playing clip passes, after the methods it names.
  void addEventListener(std::function<void(const ClipEvent&)> fn) {
    listeners_.push_back(std::move(fn));
  }

  // One curve bound to the object it drives (internal).
  struct Binding {
    enum class Kind { position, rotation, scale, active, color, value };
    const ClipCurve* curve = nullptr;
    Kind kind = Kind::value;
    int index = 0;  // the axis or colour component
    std::string channelName;
    Ref<Object> target;
    Ref<Component> component;  // the Tweenable of a colour or value channel
    Vec3 euler{0};             // rotation: the angles of the axes no curve drives
    int rotationGroup = -1;    // rotation: the first binding of its object, which holds them
  };

 private:
  int indexOf(std::string_view name) const;
  std::vector<Binding> bind(const Clip& clip) const;
  void apply(const Clip& clip, std::vector<Binding>& bindings, float time) const;
  void fireEvents(int index, double from, double to);
  void send(const ClipEvent& e);

  std::vector<Clip> clips_;
  std::vector<std::function<void(const ClipEvent&)>> listeners_;
  std::vector<Binding> bindings_;  // of the clip playing
  int playing_ = -1;
  unsigned plays_ = 0;  // counts play() and stop() calls, to notice them from inside events
  double elapsed_ = 0;
  double fired_ = 0;  // events up to this time (exclusive of later ones) have been sent
};

}  // namespace hf
