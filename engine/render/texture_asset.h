#pragma once
// A texture named in data by its resource path ("Textures/rug" finds Textures/rug.png or .svg
// under the resources folder). Empty path, or a missing file (logged), gives no texture.
#include <memory>
#include <string>

namespace hf {

class Texture;

struct TextureAsset {
  std::string path;
  std::shared_ptr<Texture> texture;
  void reload();
};

}  // namespace hf
