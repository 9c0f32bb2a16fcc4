/*
 * Converts text to segment masks and writes them into the emission of the segment meshes. Each
 * change of text redraws every place, so no segment keeps a glow from the previous text.
 */
#include "puzzles/SegmentDisplay.h"

#include "render/mesh_renderer.h"

HF_REGISTER_COMPONENT(SegmentDisplay);

namespace {
constexpr unsigned kDash = 1u << 6;
}  // namespace

unsigned SegmentDisplay::shape(char c) {
  //                                0     1     2     3     4     5     6     7     8     9
  static constexpr unsigned kDigits[] = {0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                         0x6D, 0x7D, 0x07, 0x7F, 0x6F};
  // Bit s of a mask is segment s: '7' is 0x07, bits 0 to 2, which lights a, b and c.
  if (c >= '0' && c <= '9') return kDigits[c - '0'];
  switch (c) {
    case '-':
      return kDash;
    case '*':
      return 0x63;  // a small ring at the top: a, b, f, g
    case '#':
      return 0x76;  // an H: b, c, e, f, g
    default:
      return 0;
  }
}

void SegmentDisplay::setText(std::string text) {
  text_ = std::move(text);
  show();
}

void SegmentDisplay::show() {
  int n = places();
  int shown = std::min<int>(n, int(text_.size()));
  // With four places, "12345" shows 2345, while "12" fills the two left places and leaves dashes
  // on the other two.
  std::string tail = text_.substr(text_.size() - shown);
  for (int place = 0; place < n; ++place) {
    bool empty = place >= shown;
    unsigned mask = empty ? kDash : shape(tail[place]);
    float strength = empty ? placeholder : 1.0f;
    for (int s = 0; s < kSegments; ++s) {
      auto& segment = segments[place * kSegments + s];
      if (!segment) continue;
      bool on = (mask >> s) & 1u;
      segment->material().emission =
          on ? hf::Color(lit.r * strength, lit.g * strength, lit.b * strength, 1)
             : hf::Color(0, 0, 0, 1);
    }
  }
}

void SegmentDisplay::describe(hf::Fields& f) {
  f("segments", segments);
  f("lit", lit);
  f("placeholder", placeholder);
  f("text", text_);
}
