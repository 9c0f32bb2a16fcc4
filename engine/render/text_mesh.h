#pragma once
// TextMesh: a label in the world (numbers on a clock face, a sign, a name plate), laid out by the
// text engine (see text/text_layout.h, rich text included) and drawn as glyph quads in the 3D view.
//
// The text lies in its object's x-y plane, read from the -z side: an object whose forward points
// into a wall shows it on the wall. Sizes are world units: fontSize is the em. With a box (width,
// height in world units) the text is set into that rectangle centred on the object, wrapping at
// its width; without one (0, 0) it is one block around the object's origin, aligned by `align`
// (0 left: starts there, 1 centre, 2 right: ends there) and `verticalAlign` (0 top, 1 middle,
// 2 bottom). Glyphs are rasterised for the pixels the cameras show them at (in steps of about a
// fifth), so type stays crisp from the room view to a close-up.
//
// Lit text takes the room's light like the surface under it; unlit text shows its colour as it is
// (screens, glowing signs). It follows its object's active state and layer.
#include <string>
#include <vector>

#include "motion/tweenable.h"
#include "render/render_system.h"
#include "render/text/text_layout.h"

namespace hf {

class TextMesh : public WorldDrawer, public Tweenable {
  HF_COMPONENT(TextMesh)
 public:
  TextMesh();

  const std::string& text() const { return text_; }
  void setText(std::string text);
  // The style (its colour is `color`); changes show at the next frame.
  TextStyle& style() {
    dirty_ = true;
    return style_;
  }
  Color color() const { return color_; }
  void setColor(Color color);

  Vec2 box{0, 0};    // world units; 0 by 0: no box
  bool lit = false;  // shaded by the room's lights
  bool doubleSided = false;

  // The layout last drawn, in the object's space (empty before the first draw).
  const TextLayout& layout() const { return layout_; }

  std::optional<Color> tweenColor(std::string_view name) const override;
  void setTweenColor(std::string_view name, Color value) override;

  void describe(Fields& f) override;
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  void sync(RenderWorld& world) override;

 private:
  float pixelsPerUnit(const RenderWorld& world) const;
  void relayout(float pixelScale);
  void build(RenderWorld& world);
  void removeSets(RenderWorld& world);

  std::string text_;
  TextStyle style_;
  Color color_{1, 1, 1, 1};
  TextLayout layout_;
  float laidOutScale_ = 0;
  std::uint64_t laidOutGeneration_ = 0;
  Vec2 laidOutBox_{-1};
  bool lit_ = false, doubleSided_ = false;  // as last built
  std::vector<RenderId> sets_;              // one for each atlas page the text uses
  bool dirty_ = true;                       // the layout must be made again
  bool restyle_ = true;                     // the sets must be built again
  bool shown_ = false;
};

// The fonts of text in the world: a library of their own, so the interface's atlas is not shared.
class FontLibrary;
FontLibrary& worldFonts();

}  // namespace hf
