/*
 * Gives access by name to a material's properties. Each setter compares the name with the built-in
 * ones and writes the matching field; other names go into a map for that kind of value. The
 * getters repeat the same list of names, so a new built-in has to be added to both sides, or a
 * value would be written to the field and looked up in the map.
 */
#include "render/material.h"

namespace hf {

void Material::setFloat(const std::string& name, float value) {
  if (name == "metalness") {
    metalness = value;
  } else if (name == "smoothness") {
    smoothness = value;
  } else if (name == "dissolve") {
    dissolve = value;
  } else if (name == "dissolveEdgeWidth") {
    dissolveEdgeWidth = value;
  } else if (name == "dissolveHeight") {
    dissolveHeight = value;
  } else if (name == "alpha") {
    // Shares storage with the base colour, so a later setColor("baseColor") replaces this alpha as
    // well.
    baseColor.a = value;
  } else {
    floats[name] = value;
  }
}

float Material::getFloat(const std::string& name, float fallback) const {
  if (name == "metalness") return metalness;
  if (name == "smoothness") return smoothness;
  if (name == "dissolve") return dissolve;
  if (name == "dissolveEdgeWidth") return dissolveEdgeWidth;
  if (name == "dissolveHeight") return dissolveHeight;
  if (name == "alpha") return baseColor.a;
  auto it = floats.find(name);
  // The fallback serves only names absent from the map; a built-in property returns its field
  // whatever the fallback is.
  return it == floats.end() ? fallback : it->second;
}

void Material::setColor(const std::string& name, Color value) {
  if (name == "baseColor") {
    baseColor = value;
  } else if (name == "emission") {
    emission = value;
  } else if (name == "dissolveEdgeColor") {
    dissolveEdgeColor = value;
  } else {
    colors[name] = value;
  }
}

Color Material::getColor(const std::string& name, Color fallback) const {
  if (name == "baseColor") return baseColor;
  if (name == "emission") return emission;
  if (name == "dissolveEdgeColor") return dissolveEdgeColor;
  auto it = colors.find(name);
  return it == colors.end() ? fallback : it->second;
}

void Material::setKeyword(const std::string& name, bool on) {
  if (name == "DISSOLVE_HEIGHT") {
    dissolveByHeight = on;
  } else if (name == "UNLIT") {
    unlit = on;
  } else if (name == "DOUBLE_SIDED") {
    doubleSided = on;
  } else if (name == "TRANSPARENT") {
    // TRANSPARENT and ADDITIVE share one field, so the last call wins, and switching either off
    // gives opaque: ADDITIVE on, then TRANSPARENT off, leaves the material opaque.
    blend = on ? BlendMode::transparent : BlendMode::opaque;
  } else if (name == "ADDITIVE") {
    blend = on ? BlendMode::additive : BlendMode::opaque;
  } else if (name == "NO_SHADOWS") {
    // The keyword is the field's opposite, so it is inverted here and again in hasKeyword.
    castShadows = !on;
  } else {
    keywords[name] = on;
  }
}

bool Material::hasKeyword(const std::string& name) const {
  if (name == "DISSOLVE_HEIGHT") return dissolveByHeight;
  if (name == "UNLIT") return unlit;
  if (name == "DOUBLE_SIDED") return doubleSided;
  if (name == "TRANSPARENT") return blend == BlendMode::transparent;
  if (name == "ADDITIVE") return blend == BlendMode::additive;
  if (name == "NO_SHADOWS") return !castShadows;
  // Uses find because operator[] would insert the name, which a const method cannot do. A keyword
  // stored as off reads the same as one never set.
  auto it = keywords.find(name);
  return it != keywords.end() && it->second;
}

}  // namespace hf
