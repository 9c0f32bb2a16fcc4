#include "UI/ParticleImage.h"

#include <algorithm>
#include <cmath>

#include "UI/screen_points.h"
#include "core/clock.h"
#include "scene/object.h"
#include "scene/transform.h"
#include "widgets/image_view.h"
#include "widgets/rect_transform.h"
#include "widgets/widget_system.h"

void ParticleImage::describe(hf::Fields& f) {
  f("sprite", sprite);
  f("count", count);
  f("size", size);
  f("duration", duration);
  f("stagger", stagger);
  f("spread", spread);
  f("spin", spin);
  f("landing", landing);
}

void ParticleImage::awake() {
  sprite.reload();
}

void ParticleImage::setStartScreen(hf::Vec2 screen) {
  auto* rect = object().getComponent<hf::RectTransform>();
  if (!rect) return;
  if (auto local = rect->screenToLocal(screen)) start_ = *local;
  // The swing leans toward the middle of the screen, so that a burst by an edge stays on it.
  auto middle = rect->screenToLocal(hf::WidgetSystem::of(runtime()).screenSize() * 0.5f);
  middle_ = middle ? *middle : start_;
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
  landed_ = 0;
  playing_ = true;
  place();
}

void ParticleImage::stop() {
  for (auto* p : particles_)
    hf::destroy(p);
  particles_.clear();
  playing_ = false;
  bump_ = 0;
  if (landing) landing->setLocalScale({1, 1, 1});
}

void ParticleImage::update() {
  if (!playing_) return;
  elapsed_ += hf::frameTime().delta;
  place();
  if (elapsed_ >= duration) stop();
}

// Each particle swings out to the side of its flight on a curve from the start to this element,
// growing as it leaves and shrinking and fading as it lands. The swing of particle i is fixed by
// i, so every burst looks alike and needs no stored randomness. The swing is across the flight,
// so a long flight to a corner fans out beside its path instead of leaving the screen.
void ParticleImage::place() {
  int n = int(particles_.size());
  float flight = std::max(duration - stagger, 0.05f);
  // A burst that starts about where it lands (a find at the tap) rises and falls on both sides;
  // a flight keeps its swing within a fifth of its length.
  float length = glm::length(start_);
  bool hop = length < spread;
  hf::Vec2 across = hop ? hf::Vec2(1, 0) : hf::Vec2(-start_.y, start_.x) / length;
  float reach = hop ? spread : std::min(spread, length * 0.22f);
  float inward = glm::dot(across, middle_ - start_ * 0.5f) < 0 ? -1.0f : 1.0f;
  int landed = 0;
  for (int i = 0; i < n; ++i) {
    float delay = n > 1 ? stagger * float(i) / float(n - 1) : 0;
    float t = std::clamp(float((elapsed_ - delay) / flight), 0.0f, 1.0f);
    float eased = 1 - (1 - t) * (1 - t);
    // Flights all bend inward, each by its own amount; a hop fans out both ways, less outward.
    float wave = std::sin(float(i) * 2.39996f);
    float side =
        hop ? wave * (wave * inward < 0 ? 0.25f : 1.0f) : inward * (0.35f + 0.65f * std::abs(wave));
    side *= reach;
    hf::Vec2 mid =
        start_ * 0.5f + across * side + hf::Vec2(0, std::abs(side) * 0.35f + reach * 0.3f);
    hf::Vec2 at = (1 - eased) * (1 - eased) * start_ + 2 * (1 - eased) * eased * mid;
    auto* rect = particles_[i]->getComponent<hf::RectTransform>();
    auto* image = particles_[i]->getComponent<hf::ImageView>();
    rect->anchoredPosition = at;
    float grow = t < 0.15f ? 0.6f + t / 0.15f * 0.5f : 1.1f - 0.5f * t;
    float turn = float(elapsed_) * spin + float(i) * 0.37f;
    float width = spin > 0 ? 0.35f + 0.65f * std::abs(std::cos(turn * 6.2831853f)) : 1.0f;
    rect->sizeDelta = hf::Vec2(size * grow * width, size * grow);
    image->color.a = elapsed_ < delay ? 0 : (t > 0.85f ? (1 - t) / 0.15f : 1);
    if (t >= 1) ++landed;
  }
  bumpLanding(landed);
}

// The landing element swells by a step for each new arrival and settles back within 0.15 s.
void ParticleImage::bumpLanding(int landed) {
  if (!landing) return;
  if (landed > landed_) bump_ = 1;
  landed_ = landed;
  bump_ = std::max(0.0f, bump_ - float(hf::frameTime().delta) / 0.15f);
  float s = 1 + 0.16f * bump_;
  landing->setLocalScale({s, s, 1});
}

HF_REGISTER_COMPONENT(ParticleImage);
