/*
 * Hand-written UTF-8 conversion without tables or stored state: the caller's pos is the only
 * cursor. Each decoding step moves it by at least one byte, so a walk to text.size() ends on
 * malformed input too.
 */
#include "render/text/utf8.h"

namespace hf::utf8 {
namespace {
constexpr char32_t kReplacement = 0xFFFD;
bool continuation(unsigned char c) {
  return (c & 0xC0) == 0x80;
}
}  // namespace

char32_t next(std::string_view text, std::size_t& pos) {
  auto lead = static_cast<unsigned char>(text[pos++]);
  if (lead < 0x80) return lead;
  int extra;
  char32_t cp;
  char32_t least;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1, cp = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, cp = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, cp = lead & 0x07, least = 0x10000;
  } else {
    return kReplacement;
  }
  std::size_t p = pos;
  // p runs ahead while pos stays just past the lead byte, so a failed sequence uses up one byte
  // only. C0 80 decodes to 0, below its least of 0x80, and reads as two U+FFFD: one for each byte.
  for (int i = 0; i < extra; ++i, ++p) {
    if (p >= text.size() || !continuation(static_cast<unsigned char>(text[p]))) {
      return kReplacement;  // a truncated sequence: resume at the byte that broke it
    }
    cp = (cp << 6) | (static_cast<unsigned char>(text[p]) & 0x3F);
  }
  // Overlong forms, surrogates and values past the last plane are not text.
  if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
  pos = p;
  return cp;
}

// U+20AC takes the three-byte branch and gives E2 82 AC.
void append(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Counting through next keeps the number equal to the steps of a decoding walk, malformed bytes
// included.
std::size_t length(std::string_view text) {
  std::size_t n = 0;
  for (std::size_t pos = 0; pos < text.size(); ++n)
    next(text, pos);
  return n;
}

}  // namespace hf::utf8
