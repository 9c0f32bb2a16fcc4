/*
 * Keeps one quad in the RenderWorld in step with a component's fields. awake() checks the blend
 * name, registers with the render system and loads the picture; sync() then compares a snapshot of
 * the fields with the one last sent and rebuilds the sprite set only when they differ. The matrix,
 * visibility and layer go out on every sync, so moving or hiding the object costs no rebuild. id_
 * is 0 while the world holds no set for this component.
 */
#include "render/sprite_renderer.h"

#include <algorithm>

#include "core/error.h"
#include "core/log.h"
#include "render/image.h"
#include "render/texture.h"
#include "render/video_texture.h"
#include "scene/object.h"
#include "scene/template.h"
#include "scene/transform.h"

namespace hf {

HF_REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::describe(Fields& f) {
  f("sprite", path_);
  f("color", color);
  f("size", size);
  f("pivot", pivot);
  f("billboard", billboard);
  f("blend", blend);
  f("alphaCutoff", alphaCutoff);
  f("lit", lit);
  f("doubleSided", doubleSided);
  f("resolution", resolution);
}

void SpriteRenderer::awake() {
  // Checked before track(), so a misspelt blend throws with nothing registered.
  if (blend != "alpha" && blend != "cutout" && blend != "additive") {
    throw ScriptError("sprite blend \"" + blend + "\" is none of alpha, cutout, additive");
  }
  RenderSystem::of(runtime()).track(this);
  load();
}

void SpriteRenderer::setSprite(const std::string& path) {
  path_ = path;
  load();
}

void SpriteRenderer::setTexture(std::shared_ptr<Texture> texture) {
  path_.clear();
  texture_ = std::move(texture);
  aspect_ = texture_ ? float(texture_->width()) / float(texture_->height()) : 1;
}

void SpriteRenderer::load() {
  texture_.reset();
  aspect_ = 1;
  if (path_.empty()) return;
  if (auto video = videoSprite(path_)) {
    texture_ = std::move(video);
    aspect_ = float(texture_->width()) / float(texture_->height());
    return;
  }
  if (std::string png = resourceFile(path_, ".png"); !png.empty()) {
    texture_ = Texture::load(png);
  } else if (std::string svg = resourceFile(path_, ".svg"); !svg.empty()) {
    // Drawn once at its own size for the aspect, then at the resolution asked for.
    Image own = readImage(svg);
    if (!own.empty()) {
      float a = float(own.width) / float(own.height);
      // The longer side gets r texels and the other follows the aspect: 200 by 100 at 512 gives a
      // = 2, w = 512, h = 256. The floor of 1 keeps a very thin picture from rounding to no
      // texels.
      int r = std::clamp(resolution, 16, 4096);
      int w = a >= 1 ? r : std::max(1, int(float(r) * a + 0.5f));
      int h = a >= 1 ? std::max(1, int(float(r) / a + 0.5f)) : r;
      texture_ = Texture::load(svg, {}, w, h);
    }
  } else {
    log::error("{}: no picture {} (.png or .svg) under the resources folder", object().path(),
               path_);
  }
  if (texture_) aspect_ = float(texture_->width()) / float(texture_->height());
}

// An axis of 0 is derived from the other: size (0, 2) with aspect 1.5 gives (3, 2). With both at 0
// or less the size stays as it is.
Vec2 SpriteRenderer::quadSize() const {
  Vec2 s = size;
  if (s.x <= 0 && s.y > 0) s.x = s.y * aspect_;
  if (s.y <= 0 && s.x > 0) s.y = s.x / aspect_;
  return s;
}

std::optional<Color> SpriteRenderer::tweenColor(std::string_view name) const {
  if (name == channel::color) return color;
  return std::nullopt;
}

void SpriteRenderer::setTweenColor(std::string_view name, Color value) {
  if (name == channel::color) color = value;
}

void SpriteRenderer::onDestroy() {
  if (id_) RenderSystem::of(runtime()).world().removeSprites(id_);
  id_ = 0;
}

SpriteRenderer::Made SpriteRenderer::current() const {
  return {color,       quadSize(), pivot,       billboard,     lit,
          doubleSided, blend,      alphaCutoff, texture_.get()};
}

SpriteSet SpriteRenderer::makeSet() const {
  SpriteSet set;
  set.material.texture = texture_;
  set.material.baseColor = color;
  set.material.unlit = !lit;
  set.material.doubleSided = doubleSided;
  set.material.smoothness = 0.15f;
  set.material.blend = blend == "additive" ? BlendMode::additive : BlendMode::transparent;
  // SpritePass knows a cutout by a cutoff above 0, so the floor keeps an alphaCutoff of 0 from
  // turning into plain blending.
  set.alphaCutoff = blend == "cutout" ? std::max(alphaCutoff, 1e-3f) : 0;
  set.billboard = billboard;
  Vec2 s = quadSize();
  // The pivot lands on the origin: size (2, 1) with pivot (0.5, 0) spans x from -1 to 1 and y from
  // 0 to 1.
  Vec2 lo = -pivot * s, hi = (Vec2(1) - pivot) * s;
  const Vec2 corners[4] = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
  const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int k = 0; k < 4; ++k) {
    // A billboard's four vertices share the origin; the corner goes into the offset, which the
    // vertex shader spreads along the camera's axes.
    if (billboard) {
      set.vertices.push_back({Vec3(0), corners[k], uvs[k], Color(1, 1, 1, 1)});
    } else {
      set.vertices.push_back({Vec3(corners[k], 0), Vec2(0), uvs[k], Color(1, 1, 1, 1)});
    }
  }
  return set;
}

void SpriteRenderer::sync(RenderWorld& world) {
  Made now = current();
  if (!id_ || !(now == made_)) {
    SpriteSet set = makeSet();
    set.world = transform().localToWorld();
    set.layer = object().layer();
    set.visible = shown_ && texture_;
    if (id_) {
      world.setSprites(id_, std::move(set));
    } else {
      id_ = world.addSprites(std::move(set));
    }
    made_ = now;
  }
  world.setSpritesMatrix(id_, transform().localToWorld());
  world.setSpritesVisible(id_, shown_ && texture_);
  world.setSpritesLayer(id_, object().layer());
}

}  // namespace hf
