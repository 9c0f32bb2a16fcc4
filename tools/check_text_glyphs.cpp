// Every character of every text is in one of the game's fonts, as the text renderer would find
// it: the tags read as a label reads them, then each code point through the "sans" chain (which
// every family ends in) with the CJK faces of the text's language. A character no face has would
// be drawn as a blank.
#include <cstdio>
#include <set>

#include "render/text/font_library.h"
#include "render/text/rich_text.h"
#include "render/text/utf8.h"
#include "tools/check_text.h"
#include "tools/log_capture.h"

namespace {

std::string codePoint(char32_t c) {
  char hex[16];
  std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(c));
  return hex;
}

// The characters of the text that no face has, each once, in the order they come.
std::vector<char32_t> uncovered(hf::FontLibrary& fonts, const char* language,
                                const std::string& text) {
  std::vector<char32_t> out;
  std::set<char32_t> seen;
  for (const hf::RichChar& c : hf::parseRichText(text, hf::Color{}, 1, false)) {
    if (c.codePoint < 0x20) continue;  // line breaks and tabs are layout, not glyphs
    if (fonts.resolve("sans", language, c.bold, c.italic, c.codePoint).glyph != 0) continue;
    if (seen.insert(c.codePoint).second) out.push_back(c.codePoint);
  }
  return out;
}

}  // namespace

void checkTextGlyphs(CheckReport& report, const std::vector<LanguageTexts>& languages) {
  LogCapture quiet;  // a font that is not installed is a warning; its glyphs are the faults
  hf::FontLibrary fonts;
  for (const LanguageTexts& l : languages) {
    const char* language = JsonDataGame::FaceLanguage(l.lang);
    for (const TextPlace& t : l.texts) {
      report.count("texts drawn");
      std::vector<char32_t> missing = uncovered(fonts, language, t.text);
      if (missing.empty()) continue;
      std::string list;
      for (char32_t c : missing) {
        std::string one;
        hf::utf8::append(one, c);
        list += (list.empty() ? "" : ", ") + ("'" + one + "' (" + codePoint(c) + ")");
      }
      report.fault(t.file, t.object, t.field, "has " + list + ", in none of the game's fonts");
    }
  }
}
