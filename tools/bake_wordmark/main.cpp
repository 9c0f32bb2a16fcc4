// bake_wordmark: writes a line of text in an installed font as an embossed brass SVG picture.
//
//   bake_wordmark --text Halfturn --family "Noto Serif Display" --style Bold --size 300 \
//                 --tracking 0.01 --out title_eng.svg
#include <CLI/CLI.hpp>

#include <cstdio>
#include <fstream>

#include "glyph_paths.h"
#include "wordmark_svg.h"

// Options write straight into the three structs, so one left out keeps the default from its
// struct. The edge, shadow and blur of the emboss have no option here and keep theirs.
int main(int argc, char** argv) {
  CLI::App app{"Bakes a brass wordmark picture (SVG) from a text in an installed font."};
  wordmark::FontRequest font;
  wordmark::TextRun run;
  wordmark::Emboss emboss;
  std::string out;
  app.add_option("--text", run.text, "the text, UTF-8")->required();
  app.add_option("--family", font.family, "a fontconfig family")->required();
  app.add_option("--style", font.style, "a style of that family")->capture_default_str();
  app.add_option("--size", run.size, "pixels per em")->capture_default_str();
  app.add_option("--tracking", run.tracking, "extra space after each character, in em");
  app.add_option("--depth", emboss.depth, "thickness of the letters, in em");
  app.add_option("--rim", emboss.rim, "width of the dark rim, in em");
  app.add_option("--margin", emboss.margin, "transparent border, in em");
  app.add_option("--out", out, "the SVG file to write")->required();
  // The macro returns from main by itself on a bad command line or on --help.
  CLI11_PARSE(app, argc, argv);

  wordmark::GlyphPaths glyphs;
  std::string error;
  // Layout comes before the output is opened, so a missing font or character leaves an existing
  // picture untouched.
  if (!wordmark::layoutText(font, run, glyphs, error)) {
    std::fprintf(stderr, "bake_wordmark: %s\n", error.c_str());
    return 1;
  }
  std::ofstream file(out, std::ios::binary);
  // The size must be the one used for layout, since it turns the em measures into pixels: a margin
  // of 0.09 at 300 is 27 pixels.
  file << wordmark::wordmarkSvg(glyphs, run.size, emboss);
  // The stream's state is sticky, so this one test catches a failed open as well as a failed
  // write.
  if (!file.flush()) {
    std::fprintf(stderr, "bake_wordmark: cannot write %s\n", out.c_str());
    return 1;
  }
  std::printf("%s: %s (face %d), %.0f x %.0f px of ink\n", out.c_str(), glyphs.file.c_str(),
              glyphs.faceIndex, glyphs.ink.width(), glyphs.ink.height());
  return 0;
}
