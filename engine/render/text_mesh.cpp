/*
 * Turns a label's text into sprite sets in the render world, one for each atlas page its glyphs
 * use. sync drives it: it picks a raster scale from the cameras, lays the text out again if an
 * input changed, rebuilds the sets if layout or look changed, then passes on matrix, visibility
 * and layer. Setters and enable hooks only raise dirty_ or restyle_, so several changes between
 * two syncs cost one rebuild. The glyph atlas is shared by the whole process, while its textures
 * belong to a runtime.
 */
#include "render/text_mesh.h"

#include <algorithm>
#include <cmath>

#include "render/text/font_library.h"
#include "render/texture.h"
#include "scene/object.h"
#include "scene/runtime.h"
#include "scene/transform.h"

namespace hf {

HF_REGISTER_COMPONENT(TextMesh);

namespace {

constexpr float kMaxGlyphPixels = 256;  // larger type is drawn magnified
constexpr float kDefaultPixelsPerUnit = 64;

// The world text's atlas pages as textures of one runtime. A layout copies the rows of the glyphs
// it uses, so runtimes (and the interface, which has an atlas of its own) never miss a change.
struct TextMeshPages {
  std::vector<std::shared_ptr<Texture>> pages;

  // Creates the textures up to index in order, so a texture's place in the vector is its atlas
  // page number. The reference holds only until a later call grows the vector.
  const std::shared_ptr<Texture>& page(int index) {
    const GlyphAtlas& atlas = worldFonts().atlas();
    while (int(pages.size()) <= index) {
      const AtlasPage& p = atlas.page(int(pages.size()));
      pages.push_back(std::make_shared<Texture>(p.width, p.height, TextureFormat::r8,
                                                TextureOptions{false, false, true}));
    }
    return pages[std::size_t(index)];
  }

  void copy(const TextLayout& layout) {
    const GlyphAtlas& atlas = worldFonts().atlas();
    // The start range is empty (bottom below top), so a page no quad touches is skipped in the
    // upload loop.
    std::vector<std::pair<int, int>> rows(std::size_t(atlas.pageCount()), {1 << 30, -1});
    for (const TextQuad& q : layout.quads) {
      const AtlasPage& p = atlas.page(q.page);
      // Texture v runs up from the bottom but atlas rows count down from the top, hence 1 - v, and
      // uvMax gives the top row. On a page 1024 high, v from 0.5 to 0.75 gives rows 255 up to, not
      // including, 513, with one spare row on either side.
      int top = int(std::floor(float(p.height) * (1 - q.uvMax.y))) - 1;
      int bottom = int(std::ceil(float(p.height) * (1 - q.uvMin.y))) + 1;
      auto& r = rows[std::size_t(q.page)];
      r = {std::min(r.first, std::max(top, 0)), std::max(r.second, std::min(bottom, p.height))};
    }
    for (int i = 0; i < atlas.pageCount(); ++i) {
      auto [top, bottom] = rows[std::size_t(i)];
      if (bottom <= top) continue;
      const AtlasPage& p = atlas.page(i);
      // Whole rows are copied, so the atlas memory can be passed as it lies, with the page width
      // as its row length.
      page(i)->update(0, top, p.width, bottom - top,
                      p.pixels.data() + std::size_t(top) * std::size_t(p.width));
    }
  }
};

}  // namespace

FontLibrary& worldFonts() {
  static FontLibrary fonts(AtlasFormat::r8, 1024, 4);
  return fonts;
}

TextMesh::TextMesh() {
  // Sizes are world units here; the default of 36 would make each em 36 units high.
  style_.size = 1;
  style_.align = HorizontalAlign::center;
  style_.verticalAlign = VerticalAlign::middle;
  style_.wrap = true;
}

void TextMesh::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  dirty_ = true;
}

// Colour is multiplied in by build, so a change needs new vertices but no new layout.
void TextMesh::setColor(Color color) {
  if (color == color_) return;
  color_ = color;
  restyle_ = true;
}

std::optional<Color> TextMesh::tweenColor(std::string_view name) const {
  if (name == channel::color) return color_;
  return std::nullopt;
}

void TextMesh::setTweenColor(std::string_view name, Color value) {
  if (name == channel::color) setColor(value);
}

void TextMesh::describe(Fields& f) {
  f("text", text_);
  f("color", color_);
  f("font", style_.font);
  f("language", style_.language);
  f("fontSize", style_.size);
  f("bold", style_.bold);
  f("italic", style_.italic);
  f("align", style_.align);
  f("verticalAlign", style_.verticalAlign);
  f("lineSpacing", style_.lineSpacing);
  f("tracking", style_.tracking);
  f("richText", style_.richText);
  f("box", box);
  f("lit", lit);
  f("doubleSided", doubleSided);
}

void TextMesh::awake() {
  RenderSystem::of(runtime()).track(this);
}

void TextMesh::onEnable() {
  shown_ = true;
  restyle_ = true;
}

// The next sync rebuilds existing sets as invisible ones and keeps them. While hidden, text
// changes wait in dirty_ until the label is enabled again.
void TextMesh::onDisable() {
  shown_ = false;
  restyle_ = true;
}

void TextMesh::onDestroy() {
  removeSets(RenderSystem::of(runtime()).world());
}

void TextMesh::removeSets(RenderWorld& world) {
  for (RenderId id : sets_)
    world.removeSprites(id);
  sets_.clear();
}

// Screen pixels per world unit where the text is, for the camera that shows it largest.
float TextMesh::pixelsPerUnit(const RenderWorld& world) const {
  Vec2 screen = RenderSystem::of(runtime()).screenSize();
  Vec3 at = transform().position();
  float best = 0;
  for (const auto& [id, c] : world.cameras()) {
    if (!c.enabled || !((c.layerMask >> object().layer()) & 1u)) continue;
    float height = viewportPixels(c, screen).w;
    float span;
    if (c.projection == Projection::orthographic) {
      span = 2 * c.orthographicSize;
    } else {
      float depth = glm::dot(at - cameraPosition(c), cameraForward(c));
      if (depth <= c.nearPlane) continue;
      span = 2 * depth * std::tan(glm::radians(c.fieldOfView) / 2);
    }
    if (span > 0) best = std::max(best, height / span);
  }
  return best > 0 ? best : kDefaultPixelsPerUnit;
}

void TextMesh::relayout(float pixelScale) {
  TextStyle style = style_;
  style.color = Color(1, 1, 1, 1);  // the colour is applied per vertex, so a tint keeps the layout
  Vec2 size = box, min = -box * 0.5f;
  // Without a box the text is one unwrapped block placed by its alignment around the origin.
  constexpr float kOpen = 1e5f;
  // Each axis opens on its own: a box of (3, 0) wraps at 3 units with no height limit. The huge
  // box is placed so that its aligned edge or centre falls on 0, for example from -50000 to 50000
  // for centred text.
  if (box.x <= 0) {
    style.wrap = false;
    size.x = kOpen;
    min.x = style.align == HorizontalAlign::left    ? 0
            : style.align == HorizontalAlign::right ? -kOpen
                                                    : -kOpen / 2;
  }
  if (box.y <= 0) {
    size.y = kOpen;
    min.y = style.verticalAlign == VerticalAlign::bottom ? 0
            : style.verticalAlign == VerticalAlign::top  ? -kOpen
                                                         : -kOpen / 2;
  }
  layout_ = layoutText(text_, style, min, size, pixelScale, worldFonts());
  // Must follow layoutText, as the quads it returns say which atlas rows to upload.
  runtime().service<TextMeshPages>().copy(layout_);
  laidOutScale_ = pixelScale;
  laidOutGeneration_ = layout_.atlasGeneration;
  laidOutBox_ = box;
  dirty_ = false;
  restyle_ = true;
}

void TextMesh::build(RenderWorld& world) {
  removeSets(world);
  restyle_ = false;
  // Recorded before the early return, or a label without quads would look changed at each sync.
  lit_ = lit;
  doubleSided_ = doubleSided;
  if (layout_.quads.empty()) return;
  std::vector<SpriteSet> byPage;
  for (const TextQuad& q : layout_.quads) {
    if (int(byPage.size()) <= q.page) byPage.resize(std::size_t(q.page) + 1);
    SpriteSet& s = byPage[std::size_t(q.page)];
    Color c = q.tagColor ? q.color : Color(1, 1, 1, 1);
    // Tag colours are multiplied too, so fading the label's alpha fades tagged words with the
    // rest. A red tag under a half grey label comes out as (0.5, 0, 0).
    c = Color(c.r * color_.r, c.g * color_.g, c.b * color_.b, c.a * color_.a);
    s.vertices.push_back({{q.min.x, q.min.y, 0}, {}, q.uvMin, c});
    s.vertices.push_back({{q.max.x, q.min.y, 0}, {}, {q.uvMax.x, q.uvMin.y}, c});
    s.vertices.push_back({{q.max.x, q.max.y, 0}, {}, q.uvMax, c});
    s.vertices.push_back({{q.min.x, q.max.y, 0}, {}, {q.uvMin.x, q.uvMax.y}, c});
  }
  auto& pages = runtime().service<TextMeshPages>();
  for (std::size_t p = 0; p < byPage.size(); ++p) {
    SpriteSet& s = byPage[p];
    // byPage is indexed by page number, so pages between the used ones have empty entries.
    if (s.vertices.empty()) continue;
    s.material.texture = pages.page(int(p));
    s.material.blend = BlendMode::transparent;
    s.material.unlit = !lit;
    s.material.doubleSided = doubleSided;
    s.material.smoothness = 0.2f;
    s.world = transform().localToWorld();
    s.layer = object().layer();
    s.visible = shown_;
    sets_.push_back(world.addSprites(std::move(s)));
  }
}

void TextMesh::sync(RenderWorld& world) {
  if (!shown_ && sets_.empty()) return;
  if (shown_) {
    // Powers of 2^(1/4), rounded up, so a zoom lays the text out again only now and then.
    float wanted = pixelsPerUnit(world) * glm::length(Vec3(transform().localToWorld()[0]));
    float cap = kMaxGlyphPixels / std::max(style_.size, 1e-3f);
    // 100 wanted pixels become 2^6.75, about 107.6, and stay there until the need passes that
    // step. The cap limits an em to kMaxGlyphPixels: at size 4 the scale stops at 64.
    float scale = std::min(std::exp2(std::ceil(std::log2(std::max(wanted, 1.0f)) * 4) / 4), cap);
    // box is a public field with no setter to raise a flag, so it is compared with its last used
    // value. The generation check catches an atlas that moved on through another label's layout.
    bool stale = dirty_ || scale != laidOutScale_ || box != laidOutBox_ ||
                 laidOutGeneration_ != worldFonts().atlas().generation();
    if (stale) relayout(scale);
  }
  // Comes after relayout, which raises restyle_, so new quads reach the world in the same sync.
  if (restyle_ || lit != lit_ || doubleSided != doubleSided_) build(world);
  const Mat4& matrix = transform().localToWorld();
  for (RenderId id : sets_) {
    world.setSpritesMatrix(id, matrix);
    world.setSpritesVisible(id, shown_);
    world.setSpritesLayer(id, object().layer());
  }
}

}  // namespace hf
