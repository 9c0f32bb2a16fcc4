#pragma once
// An interface particle burst: copies of one picture fly from a start point to this element,
// spread out on the way and fade as they land. The coins of the gold counter are one.
#include <vector>

#include "core/math.h"
#include "core/ref.h"
#include "scene/component.h"
#include "widgets/sprite.h"

namespace hf {
class Transform;
}

class ParticleImage : public hf::Component {
  HF_COMPONENT(ParticleImage)

 public:
  hf::Sprite sprite;      // the particle's picture
  int count = 12;         // particles per burst
  float size = 72;        // canvas units
  float duration = 1.4f;  // seconds from the start point to this element, for the last one
  float stagger = 0.5f;   // seconds between the first particle's start and the last one's
  float spread = 220;     // canvas units of the sideways swing on the way
  float spin = 0;         // turns a second about the vertical: a coin shows its edge twice a turn
  // Optional: an element that bumps in scale as each particle lands on it (the counter's coin).
  hf::Ref<hf::Transform> landing;

  // Where the particles start: a screen point (pixels from the bottom left).
  void setStartScreen(hf::Vec2 screen);
  // From an object: an interface element's centre, or a room object seen by the main camera.
  void setStart(hf::Transform& from);
  void play();
  void stop();
  bool isPlaying() const { return playing_; }

  void awake() override;
  void update() override;
  void describe(hf::Fields& f) override;

 private:
  void place();
  void bumpLanding(int landed);
  hf::Vec2 start_{0};   // in this element's own space
  hf::Vec2 middle_{0};  // the middle of the screen, in the same space
  double elapsed_ = 0;
  bool playing_ = false;
  std::vector<hf::Object*> particles_;
  int landed_ = 0;  // particles that have arrived in this burst
  float bump_ = 0;  // 1 just after an arrival, falling to 0
};
