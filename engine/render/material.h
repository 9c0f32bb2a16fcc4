#pragma once
// How a mesh instance looks. A Material is a plain value: every instance holds its own copy, so
// changing one object's colour never changes another's. Colours are linear (Color::hex converts).
#include <map>
#include <memory>
#include <string>

#include "core/math.h"

namespace hf {

class Texture;

enum class BlendMode {
  opaque,       // written to depth, drawn front to back
  transparent,  // alpha blended over what is behind, drawn back to front after opaque
  additive,     // glows: added to what is behind, no depth write
};

struct Material {
  Color baseColor{1, 1, 1, 1};       // multiplied with the texture; alpha is opacity
  std::shared_ptr<Texture> texture;  // optional; sampled with the mesh's uvs
  float metalness = 0;               // 0..1: how much of a faked reflection gradient replaces
                                     // diffuse light (brass, gold, steel)
  float smoothness = 0.3f;           // 0..1: from a broad dull sheen to a tight highlight
  Color emission{0, 0, 0, 1};        // added light, HDR (values above 1 feed the bloom)
  BlendMode blend = BlendMode::opaque;
  bool doubleSided = false;  // draw back faces too (leaves, paper, cloth)
  bool castShadows = true;
  bool receiveShadows = true;
  bool unlit = false;  // base colour and emission only (screens, glows)

  // Dissolve by noise: 0 shows all of the surface, 1 none of it. Pixels near the cut glow with
  // dissolveEdgeColor (HDR) over dissolveEdgeWidth of the noise's range (0..1).
  float dissolve = 0;
  Color dissolveEdgeColor{4, 1.6f, 0.5f, 1};
  float dissolveEdgeWidth = 0.08f;
  // Dissolve by height: with the keyword "DISSOLVE_HEIGHT", only what lies below the world height
  // dissolveHeight shows; the cut is ragged over dissolveEdgeWidth world units and glows. Moving
  // the height up over time reveals an object from the bottom.
  float dissolveHeight = 0;

  // Sets a property by name: "metalness", "smoothness", "dissolve", "dissolveEdgeWidth",
  // "dissolveHeight", "alpha" (the base colour's alpha); any other name is kept for custom use.
  void setFloat(const std::string& name, float value);
  float getFloat(const std::string& name, float fallback = 0) const;
  // "baseColor", "emission", "dissolveEdgeColor"; other names are kept.
  void setColor(const std::string& name, Color value);
  Color getColor(const std::string& name, Color fallback = {}) const;
  // Keywords switch features on: "DISSOLVE_HEIGHT", "UNLIT", "DOUBLE_SIDED", "TRANSPARENT",
  // "ADDITIVE", "NO_SHADOWS" (casts none); other names are kept and readable.
  void setKeyword(const std::string& name, bool on);
  bool hasKeyword(const std::string& name) const;

  bool dissolveByHeight = false;        // the keyword "DISSOLVE_HEIGHT"
  std::map<std::string, float> floats;  // properties without a field of their own
  std::map<std::string, Color> colors;
  std::map<std::string, bool> keywords;

  bool dissolving() const { return dissolveByHeight || dissolve > 0; }
};

}  // namespace hf
