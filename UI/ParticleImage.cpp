#include "UI/ParticleImage.h"

#include <algorithm>
#include <cmath>

#include "UI/screen_points.h"
#include "core/clock.h"
#include "scene/object.h"
#include "widgets/image_view.h"
#include "widgets/rect_transform.h"

void ParticleImage::describe(hf::Fields& f) {
  f("sprite", sprite);
  f("count", count);
  f("size", size);
  f("duration", duration);
  f("stagger", stagger);
  f("spread", spread);
}

void ParticleImage::awake() {
  sprite.reload();
}

void ParticleImage::setStartScreen(hf::Vec2 screen) {
  auto* rect = object().getComponent<hf::RectTransform>();
  if (!rect) return;
  if (auto local = rect->screenToLocal(screen)) start_ = *local;
}

void ParticleImage::setStart(hf::Transform& from) {
  setStartScreen(ScreenPointOf(from));
}

void ParticleImage::play() {
  stop();
  for (int i = 0; i < std::max(count, 1); ++i) {
    auto* p = hf::Object::create(runtime(), "Particle", &object());
    auto* rect = p->addComponent<hf::RectTransform>();
    rect->sizeDelta = {size, size};
    auto* image = p->addComponent<hf::ImageView>();
    image->sprite = sprite;
    image->raycastTarget = false;
    image->preserveAspect = true;
    particles_.push_back(p);
  }
  elapsed_ = 0;
  playing_ = true;
  place();
}

void ParticleImage::stop() {
  for (auto* p : particles_)
    hf::destroy(p);
  particles_.clear();
  playing_ = false;
}

void ParticleImage::update() {
  if (!playing_) return;
  elapsed_ += hf::frameTime().delta;
  place();
  if (elapsed_ >= duration) stop();
}

// Each particle swings out sideways on a curve from the start to this element, growing as it
// leaves and shrinking and fading as it lands. The swing of particle i is fixed by i, so every
// burst looks alike and needs no stored randomness.
void ParticleImage::place() {
  int n = int(particles_.size());
  float flight = std::max(duration - stagger, 0.05f);
  for (int i = 0; i < n; ++i) {
    float delay = n > 1 ? stagger * float(i) / float(n - 1) : 0;
    float t = std::clamp(float((elapsed_ - delay) / flight), 0.0f, 1.0f);
    float eased = 1 - (1 - t) * (1 - t);
    float side = std::sin(float(i) * 2.39996f) * spread;
    hf::Vec2 mid = start_ * 0.5f + hf::Vec2(side, std::abs(side) * 0.35f + spread * 0.3f);
    hf::Vec2 at = (1 - eased) * (1 - eased) * start_ + 2 * (1 - eased) * eased * mid;
    auto* rect = particles_[i]->getComponent<hf::RectTransform>();
    auto* image = particles_[i]->getComponent<hf::ImageView>();
    rect->anchoredPosition = at;
    float grow = t < 0.15f ? 0.6f + t / 0.15f * 0.5f : 1.1f - 0.5f * t;
    rect->sizeDelta = hf::Vec2(size * grow);
    image->color.a = elapsed_ < delay ? 0 : (t > 0.85f ? (1 - t) / 0.15f : 1);
  }
}

HF_REGISTER_COMPONENT(ParticleImage);
