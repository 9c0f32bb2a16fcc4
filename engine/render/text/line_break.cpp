/*
 * Decides from the two characters around a gap whether a line may end there. Two sorted tables
 * list characters that must not start or end a line, and ranges of code points mark the scripts
 * that break without spaces. canBreakBetween() combines them: a prohibition from either side wins
 * over a permission. It does not handle spaces; the caller tests those with isBreakingSpace().
 */
#include "render/text/line_break.h"

#include <algorithm>
#include <iterator>

namespace hf::linebreak {
namespace {

bool in(char32_t c, char32_t lo, char32_t hi) {
  return c >= lo && c <= hi;
}

// Sorted, so a binary search finds them.
constexpr char32_t kClosing[] = {
    U'!',      U'%',      U')',      U',',      U'.',      U':',      U';',      U'?',
    U']',      U'}',      U'\u00BB', U'\u2019', U'\u201D', U'\u2025', U'\u2026', U'\u203A',
    U'\u3001', U'\u3002', U'\u3005', U'\u3009', U'\u300B', U'\u300D', U'\u300F', U'\u3011',
    U'\u3015', U'\u3017', U'\u3019', U'\u301B', U'\u301C', U'\u301E', U'\u301F', U'\u303B',
    U'\u3041', U'\u3043', U'\u3045', U'\u3047', U'\u3049', U'\u3063', U'\u3083', U'\u3085',
    U'\u3087', U'\u308E', U'\u3095', U'\u3096', U'\u309B', U'\u309C', U'\u309D', U'\u309E',
    U'\u30A0', U'\u30A1', U'\u30A3', U'\u30A5', U'\u30A7', U'\u30A9', U'\u30C3', U'\u30E3',
    U'\u30E5', U'\u30E7', U'\u30EE', U'\u30F5', U'\u30F6', U'\u30FB', U'\u30FC', U'\u30FD',
    U'\u30FE', U'\uFF01', U'\uFF05', U'\uFF09', U'\uFF0C', U'\uFF0E', U'\uFF1A', U'\uFF1B',
    U'\uFF1F', U'\uFF3D', U'\uFF5D', U'\uFF5E', U'\uFF60', U'\uFF61', U'\uFF63', U'\uFF64',
    U'\uFF65', U'\uFF67', U'\uFF68', U'\uFF69', U'\uFF6A', U'\uFF6B', U'\uFF6C', U'\uFF6D',
    U'\uFF6E', U'\uFF6F', U'\uFF70', U'\uFF9E', U'\uFF9F',
};

constexpr char32_t kOpening[] = {
    U'(',      U'[',      U'{',      U'\u00AB', U'\u2018', U'\u201C', U'\u2039', U'\u3008',
    U'\u300A', U'\u300C', U'\u300E', U'\u3010', U'\u3014', U'\u3016', U'\u3018', U'\u301A',
    U'\u301D', U'\uFF08', U'\uFF3B', U'\uFF5B', U'\uFF5F', U'\uFF62',
};

// A binary search gives wrong answers on unsorted data, so an entry added out of order stops the
// build here.
static_assert(std::is_sorted(std::begin(kClosing), std::end(kClosing)));
static_assert(std::is_sorted(std::begin(kOpening), std::end(kOpening)));

bool contains(const char32_t* begin, const char32_t* end, char32_t c) {
  return std::binary_search(begin, end, c);
}

}  // namespace

bool isBreakingSpace(char32_t c) {
  // The no-break space U+00A0 is left out, so it does not count as a space to end a line at.
  return c == U' ' || c == U'\t' || c == U'\u200B';
}

bool breaksAnywhere(char32_t c) {
  // Hangul syllables (U+AC00 to U+D7A3) lie in none of these ranges, so Korean words stay whole.
  return in(c, 0x2E80, 0x2FFF) ||  // radicals
         in(c, 0x3000, 0x30FF) ||  // CJK punctuation, hiragana, katakana
         in(c, 0x3100, 0x312F) ||  // bopomofo
         in(c, 0x31C0, 0x31FF) ||  // strokes, small katakana
         in(c, 0x3200, 0x33FF) ||  // enclosed and compatibility forms
         in(c, 0x3400, 0x4DBF) ||  // ideographs, extension A
         in(c, 0x4E00, 0x9FFF) ||  // ideographs
         in(c, 0xF900, 0xFAFF) ||  // compatibility ideographs
         in(c, 0xFE30, 0xFE4F) ||  // vertical and compatibility forms
         in(c, 0xFF00, 0xFFEF) ||  // fullwidth and halfwidth forms
         in(c, 0x20000, 0x3FFFF);  // supplementary ideographs
}

bool noBreakBefore(char32_t c) {
  return contains(std::begin(kClosing), std::end(kClosing), c) || in(c, 0x31F0, 0x31FF);
}

bool noBreakAfter(char32_t c) {
  return contains(std::begin(kOpening), std::end(kOpening), c);
}

bool canBreakBetween(char32_t before, char32_t after) {
  // U+3042 before U+3002 gives false although both are in the ranges, since the full stop may not
  // start a line; U+3042 before U+3044 gives true.
  if (noBreakBefore(after) || noBreakAfter(before)) return false;
  return breaksAnywhere(before) || breaksAnywhere(after);
}

}  // namespace hf::linebreak
