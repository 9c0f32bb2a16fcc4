// Paints every runtime's interface into its renderer's 2D batch, and loads sprites as the
// renderer's textures. The glyph atlas's pages become single-channel textures that follow it.
#include <vector>

#include "render/batch2d.h"
#include "render/render_system.h"
#include "render/renderer.h"
#include "render/text/font_library.h"
#include "render/texture.h"
#include "render/video_texture.h"
#include "scene/runtime.h"
#include "scene/template.h"
#include "widgets/sprite.h"
#include "widgets/widget_system.h"

namespace hf {
namespace {

// The atlas pages as textures, for one renderer. A new renderer (a new GL context) starts with
// fresh textures; the old ones are kept, never deleted, since their context may be gone.
struct AtlasTextures {
  const Renderer* renderer = nullptr;
  std::vector<std::shared_ptr<Texture>> pages;
};

AtlasTextures& atlasTextures() {
  static auto* t = new AtlasTextures;
  return *t;
}

void retire(std::vector<std::shared_ptr<Texture>>& pages) {
  static auto* graveyard = new std::vector<std::shared_ptr<Texture>>;
  for (auto& p : pages)
    graveyard->push_back(std::move(p));
  pages.clear();
}

void uploadAtlas(const Renderer* renderer) {
  AtlasTextures& t = atlasTextures();
  GlyphAtlas& atlas = FontLibrary::shared().atlas();
  if (t.renderer != renderer) {
    retire(t.pages);
    t.renderer = renderer;
    atlas.markAllDirty();
  }
  atlas.setUploadHook([&t, &atlas](int page, const AtlasPage& p, PixelRect dirty) {
    while (static_cast<int>(t.pages.size()) <= page) {
      t.pages.push_back(std::make_shared<Texture>(
          p.width, p.height,
          atlas.format() == AtlasFormat::r8 ? TextureFormat::r8 : TextureFormat::rgba8,
          TextureOptions{false, false, true}));
    }
    // Rows of the changed band, whole width, are contiguous in the page.
    std::size_t row = static_cast<std::size_t>(p.width) * atlas.bytesPerPixel();
    t.pages[static_cast<std::size_t>(page)]->update(0, dirty.y, p.width, dirty.height,
                                                    p.pixels.data() + row * dirty.y);
  });
  atlas.flushUploads();
}

Rect toRect(const ScreenRect& r) {
  return {r.x, r.y, r.width, r.height};
}

void paint(Runtime& runtime, Batch2D& batch) {
  // The interface's screen is the device's (see WidgetSystem::feedDeviceInput); the host gives
  // the renderer the same size.
  const WidgetDrawList& list = WidgetSystem::of(runtime).drawList();
  uploadAtlas(RenderSystem::of(runtime).renderer());
  const auto& pages = atlasTextures().pages;
  int clip = -1;
  for (const WidgetQuad& q : list.quads) {
    if (q.clip != clip) {
      if (clip >= 0) batch.popClip();
      if (q.clip >= 0) batch.pushClip(toRect(list.clips[static_cast<std::size_t>(q.clip)]));
      clip = q.clip;
    }
    std::shared_ptr<Texture> texture = q.texture;
    if (q.glyphPage >= 0) {
      if (q.glyphPage >= static_cast<int>(pages.size())) continue;
      texture = pages[static_cast<std::size_t>(q.glyphPage)];
    }
    batch.quad(q.corners, texture, q.color,
               {q.uvMin.x, q.uvMin.y, q.uvMax.x - q.uvMin.x, q.uvMax.y - q.uvMin.y});
  }
  if (clip >= 0) batch.popClip();
}

SpriteInfo loadSprite(const std::string& path) {
  // "video:Name" shows the named texture a video player plays into.
  if (auto t = videoSprite(path)) return {t, Vec2(float(t->width()), float(t->height()))};
  for (const char* extension : {".png", ".svg"}) {
    std::string file = resourceFile(path, extension);
    if (file.empty()) continue;
    auto texture = Texture::load(file, TextureOptions{true, false, true});
    if (!texture) break;
    Vec2 size(static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    return {std::move(texture), size};
  }
  return {};
}

void install(Runtime& runtime) {
  RenderSystem::of(runtime).addPainter([&runtime](Batch2D& b) { paint(runtime, b); });
}

}  // namespace

// Referenced by widget_system.cpp, so that linking the interface links its painter.
extern const bool interfacePainter =
    Runtime::addSystemFactory(install) && (setSpriteLoader(loadSprite), true);

}  // namespace hf
