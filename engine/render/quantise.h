#pragma once
// Reduces a picture to a palette of at most 256 colours, for pictures that are baked once and
// shipped: a median cut of the picture's own colours refined by a few rounds of k-means, then
// error diffusion of the colour, so that smooth light does not fall into bands. Colours are
// compared with their alpha multiplied in, so the faint edge of a cut-out costs few entries.
// Opaque pixels stay opaque and fully transparent ones share one entry; the alpha of the rest
// is not dithered, so edges stay clean.
#include "render/image.h"

namespace hf {

struct QuantiseOptions {
  int colours = 256;    // 4 to 256
  float dither = 0.8f;  // the share of each pixel's error passed on to its neighbours (0: none)
};

IndexedImage quantise(const Image& image, const QuantiseOptions& options = {});

// The indexed picture in full colour again (for comparing, and for tests).
Image expand(const IndexedImage& image);

}  // namespace hf
