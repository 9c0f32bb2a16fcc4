/*
 * Finds the picture file behind a resource path, trying .png before .svg, and logs an error when a
 * non-empty path matches neither.
 */
#include "render/texture_asset.h"

#include "core/log.h"
#include "render/texture.h"
#include "scene/template.h"

namespace hf {

void TextureAsset::reload() {
  texture.reset();
  if (path.empty()) return;
  for (const char* extension : {".png", ".svg"}) {
    std::string file = resourceFile(path, extension);
    if (!file.empty()) {
      texture = Texture::load(file);
      return;
    }
  }
  log::error("no picture {} (.png or .svg) under the resources folder", path);
}

}  // namespace hf
