#pragma once
// A wordmark picture: the text's outlines as embossed brass on a transparent ground, in the small
// part of SVG that the game's picture loader reads (paths, groups, translations and linear
// gradients; colours as #rrggbb, gradient stops in percent).
//
// From the bottom up: a soft shadow (widening strokes of low opacity, since filters are not
// read), the letters' thickness (copies stepping down in dark brass), a dark rim, a light top
// edge, and the face in a brass gradient with a bright band above a darker horizon, which is what
// reads as metal rather than yellow paint.
#include <string>

#include "glyph_paths.h"

namespace wordmark {

struct Emboss {
  float depth = 0.028f;   // thickness of the letters, in em
  float rim = 0.018f;     // width of the dark rim, in em
  float edge = 0.007f;    // the light top edge, in em
  float shadow = 0.045f;  // the shadow's drop, in em
  float blur = 0.05f;     // the shadow's spread, in em
  float margin = 0.09f;   // transparent border around everything, in em
};

// The picture's SVG text. Its size is the ink's box plus the margin, in whole pixels.
std::string wordmarkSvg(const GlyphPaths& glyphs, float size, const Emboss& emboss = {});

}  // namespace wordmark
