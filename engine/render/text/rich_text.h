#pragma once
// Rich text: the tags a label understands, read into one styled code point after another.
//
//   <color=#rrggbb> or <color=#rrggbbaa> ... </color>   colour (sRGB text, stored linear)
//   <b> ... </b>   bold          <i> ... </i>   italic
//   <size=N> ... </size>   size in label units; also N% of the label's size, or +N / -N
//   <br>   a line break
//
// Tags nest; a closing tag ends the innermost open one of its kind and a stray one is dropped. A
// "<" that starts no known tag is shown as written, so plain text with angle brackets survives.
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/math.h"

namespace hf {

struct RichChar {
  char32_t codePoint = 0;
  std::uint32_t source = 0;  // byte offset of the code point in the source text
  Color color;               // linear
  bool tagColor = false;     // the colour comes from a tag, not the label
  float sizeScale = 1;       // size relative to the label's size
  bool bold = false;
  bool italic = false;
};

// Reads text into styled code points. baseSize is the label's size in units, against which tag
// sizes are kept as ratios (so shrinking a label to fit shrinks tagged text with it). With tags off
// every byte is text. A <br> gives a '\n'.
std::vector<RichChar> parseRichText(std::string_view text, Color baseColor, float baseSize,
                                    bool baseBold, bool tags = true);

}  // namespace hf
