#pragma once
// SpriteRenderer: a picture on a quad in the world, for posters, symbols and decals on walls. The
// picture is a PNG or SVG by resource path ("Image/Posters/map"; an SVG is drawn at `resolution`
// texels along its longer side), the named video texture "video:Name" (see video_texture.h), or a
// texture set by code.
//
// The quad lies in its object's x-y plane, its front toward -z (an object whose forward points
// into a wall shows it on the wall); it is `size` world units, 0 on one axis following the
// picture's aspect, placed by `pivot` (0..1 of the quad at the object's origin). A billboard turns
// to face every camera instead. Blend: "alpha" (blended, drawn back to front), "cutout" (texels of
// alpha under alphaCutoff dropped, the rest solid: stencilled symbols), "additive" (glows). Lit
// pictures take the room's light like paint; unlit ones show as they are (screens).
#include <memory>
#include <string>

#include "motion/tweenable.h"
#include "render/render_system.h"

namespace hf {

class Texture;

class SpriteRenderer : public WorldDrawer, public Tweenable {
  HF_COMPONENT(SpriteRenderer)
 public:
  // The picture by path, loaded now; an empty path shows nothing.
  void setSprite(const std::string& path);
  const std::string& sprite() const { return path_; }
  // A picture made by code (no path).
  void setTexture(std::shared_ptr<Texture> texture);
  const std::shared_ptr<Texture>& texture() const { return texture_; }

  Color color{1, 1, 1, 1};  // times the picture, linear
  Vec2 size{1, 1};
  Vec2 pivot{0.5f, 0.5f};
  bool billboard = false;
  std::string blend = "alpha";
  float alphaCutoff = 0.5f;
  bool lit = true;
  bool doubleSided = false;
  int resolution = 512;

  // The quad's size after the picture's aspect is applied (world units, before scale).
  Vec2 quadSize() const;

  std::optional<Color> tweenColor(std::string_view name) const override;
  void setTweenColor(std::string_view name, Color value) override;

  void describe(Fields& f) override;
  void awake() override;
  void onEnable() override { shown_ = true; }
  void onDisable() override { shown_ = false; }
  void onDestroy() override;
  void sync(RenderWorld& world) override;

 private:
  void load();
  SpriteSet makeSet() const;

  std::string path_;
  std::shared_ptr<Texture> texture_;
  float aspect_ = 1;  // width / height of the picture
  RenderId id_ = 0;
  bool shown_ = false;
  // What the set in the world was made from.
  struct Made {
    Color color;
    Vec2 size, pivot;
    bool billboard = false, lit = false, doubleSided = false;
    std::string blend;
    float alphaCutoff = 0;
    const Texture* texture = nullptr;
    bool operator==(const Made&) const = default;
  };
  Made made_;
  Made current() const;
};

}  // namespace hf
