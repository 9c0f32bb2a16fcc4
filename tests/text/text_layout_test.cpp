// Laying text out: faces per code point, breaking, alignment, tags, fitting, and the character
// geometry that typing effects read.
#include <gtest/gtest.h>

#include <string>

#include "render/text/font_face.h"
#include "render/text/font_library.h"
#include "render/text/line_break.h"
#include "render/text/text_layout.h"
#include "render/text/utf8.h"

using namespace hf;

namespace {

// Fields other than the size keep TextStyle's defaults, so a test sets just what it is about.
TextStyle style(float size = 40) {
  TextStyle s;
  s.size = size;
  return s;
}

// Characters come in text order, lines in order, each line's pen moving right.
void expectOrdered(const TextLayout& t) {
  // Neighbours are compared, so a layout of no characters or of one passes without a check.
  for (std::size_t i = 1; i < t.chars.size(); ++i) {
    const CharGeometry& a = t.chars[i - 1];
    const CharGeometry& b = t.chars[i];
    // Strict, because two characters cannot start at the same place in the source; tags may leave
    // gaps between them.
    EXPECT_LT(a.source, b.source);
    EXPECT_LE(a.line, b.line);
    if (a.line == b.line) EXPECT_GT(b.origin.x, a.origin.x) << i;
    // y grows upwards, so a lower line has the smaller origin.
    if (a.line < b.line) EXPECT_LT(b.origin.y, a.origin.y) << i;
  }
}

// Reads the line's range of t.chars. The newline that ends a line is part of that range, and a
// line with a count of 0 gives an empty string.
std::u32string lineText(const TextLayout& t, const TextLine& line) {
  std::u32string s;
  for (int i = line.first; i < line.first + line.count; ++i) {
    s += t.chars[static_cast<std::size_t>(i)].codePoint;
  }
  return s;
}

}  // namespace

TEST(TextLayout, EachScriptGetsItsFaceWithNoMissingGlyph) {
  struct Case {
    const char* text;
    const char* language;
    const char* face;  // face of the first non-ASCII character
  } cases[] = {
      {"Find the brass key", "", "Noto Sans"},
      {"Найдите латунный ключ", "", "Noto Sans"},
      {"놋쇠 열쇠를 찾으세요", "ko", "Noto Sans CJK KR"},
      {"真鍮の鍵を探そう。ヒント！", "ja", "Noto Sans CJK JP"},
      {"Ключ: 鍵, 열쇠 and key", "", "Noto Sans"},
  };
  for (const Case& c : cases) {
    TextStyle s = style();
    s.language = c.language;
    TextLayout t = layoutText(c.text, s, {0, 0}, {2000, 200});
    EXPECT_EQ(t.missingGlyphs, 0) << c.text;
    // Spaces have entries too, so untagged text gives one character per code point, not per byte.
    EXPECT_EQ(t.chars.size(), utf8::length(c.text));
    for (const CharGeometry& g : t.chars) {
      // Stops at the first such character because later ones may need another face: the mixed row
      // starts with Cyrillic, which Noto Sans draws, and reaches its ideograph afterwards.
      if (g.codePoint > 0x7F) {
        EXPECT_EQ(g.face, c.face) << c.text;
        break;
      }
    }
    for (const CharGeometry& g : t.chars) {
      // Latin and Cyrillic always come from the Latin face, even amid CJK.
      if (g.codePoint < 0x500) EXPECT_EQ(g.face, "Noto Sans") << c.text;
      EXPECT_EQ(g.visible, g.codePoint != U' ');
    }
    expectOrdered(t);
  }
  // The serif family draws Latin with its own face and falls back for CJK.
  TextStyle serif = style();
  serif.font = "serif";
  TextLayout t = layoutText("ROOM 鍵", serif, {0, 0}, {2000, 200});
  EXPECT_EQ(t.chars[0].face, "Noto Serif");
  // R, O, O, M are 0 to 3 and the space is 4, which puts the ideograph at 5.
  EXPECT_EQ(t.chars[5].face, "Noto Serif CJK JP");
  EXPECT_EQ(t.missingGlyphs, 0);
}

TEST(TextLayout, KoreanHanjaComesFromTheKoreanFaceOfTheCollection) {
  // Both regions share one collection file; only the face index tells them apart, and this
  // ideograph is drawn differently in the two.
  FontLibrary& fonts = FontLibrary::shared();
  ResolvedGlyph ja = fonts.resolve("sans", "ja", false, false, U'化');
  ResolvedGlyph ko = fonts.resolve("sans", "ko", false, false, U'化');
  // Equal files with unequal indices show that the language picked the face within the collection;
  // the differing glyph numbers show that the choice reaches the drawing.
  EXPECT_EQ(ja.face->file(), ko.face->file());
  EXPECT_NE(ja.face->index(), ko.face->index());
  EXPECT_NE(ja.glyph, ko.glyph);
  EXPECT_NE(fonts.resolve("sans", "", true, false, U'A').face,
            fonts.resolve("sans", "", false, false, U'A').face);  // a real bold face
}

TEST(TextLayout, MissingGlyphsAreCounted) {
  // The escape takes exactly eight hex digits, so the b after it is a letter of its own and the
  // text has three characters, with the private-use one at index 1.
  TextLayout t = layoutText("a\U000F0000b", style(), {0, 0}, {500, 100});  // private use
  EXPECT_EQ(t.missingGlyphs, 1);
  EXPECT_TRUE(t.chars[1].missing);
}

TEST(TextLayout, JapaneseWrapsBetweenCharactersButNotBeforeClosingPunctuation) {
  const char* text = "書斎のドアには鍵がかかっている。「真鍮の鍵」を探そう！ゆっくり、じっくり。";
  // Each width moves the breaks to other places in the text, so the punctuation rules are met at
  // different characters.
  for (float width : {200.0f, 260.0f, 330.0f, 410.0f}) {
    TextLayout t = layoutText(text, style(), {0, 0}, {width, 2000});
    EXPECT_GT(t.lines.size(), 2u);
    EXPECT_TRUE(t.fits);
    for (const TextLine& line : t.lines) {
      // The small allowance is for float rounding in the summed advances.
      EXPECT_LE(line.width, width + 0.01f);
      char32_t first = t.chars[static_cast<std::size_t>(line.first)].codePoint;
      // Needs a count of at least 1. A line opened by a final break would have none, but this text
      // holds no explicit break.
      char32_t last = t.chars[static_cast<std::size_t>(line.first + line.count - 1)].codePoint;
      EXPECT_FALSE(linebreak::noBreakBefore(first)) << width;
      EXPECT_FALSE(linebreak::noBreakAfter(last)) << width;
    }
    expectOrdered(t);
  }
}

TEST(TextLayout, LatinWrapsAtSpacesAndCutsOnlyAnOverlongWord) {
  TextLayout t = layoutText("The study door is locked. Find the key.", style(), {0, 0}, {300, 500});
  ASSERT_GT(t.lines.size(), 1u);
  EXPECT_TRUE(t.fits);
  // The space at a break stays as the last character of the line above, so the one just before
  // each later line's start must be a space.
  for (std::size_t k = 1; k < t.lines.size(); ++k) {
    EXPECT_EQ(t.chars[static_cast<std::size_t>(t.lines[k].first - 1)].codePoint, U' ');
  }
  TextLayout cut = layoutText("Supercalifragilistic", style(), {0, 0}, {150, 500});
  EXPECT_GT(cut.lines.size(), 1u);
  // Cutting inside a word counts as not fitting, even though each piece keeps to the width.
  // Fitting is therefore more than a check of the line widths.
  EXPECT_FALSE(cut.fits);
  for (const TextLine& line : cut.lines)
    EXPECT_LE(line.width, 150.01f);

  // Explicit breaks, an empty line among them, and a final one that opens a line of its own.
  TextLayout nl = layoutText("one\n\ntwo<br>three\n", style(), {0, 0}, {1000, 500});
  // The lines are "one", an empty one, "two", "three" and the one after the last newline; the br
  // tag breaks just as a newline does.
  ASSERT_EQ(nl.lines.size(), 5u);
  EXPECT_EQ(lineText(nl, nl.lines[0]), U"one\n");
  EXPECT_EQ(lineText(nl, nl.lines[1]), U"\n");
  EXPECT_EQ(lineText(nl, nl.lines[3]), U"three\n");
  EXPECT_EQ(nl.lines[4].count, 0);
}

TEST(TextLayout, KernsPairsTheFontKerns) {
  TextStyle s = style(100);
  float pair = layoutText("AV", s, {0, 0}, {1000, 200}).lines[0].width;
  // This is the width the pair would have with no kerning: A's full advance, then V laid out
  // alone.
  float apart = layoutText("A", s, {0, 0}, {1000, 200}).chars[0].advance +
                layoutText("V", s, {0, 0}, {1000, 200}).lines[0].width;
  EXPECT_LT(pair, apart - 2);
  // Kerning is given per unit of text size, hence the factor of 100. It moves the second letter's
  // origin, measured here from a box that starts at 0.
  EXPECT_FLOAT_EQ(
      layoutText("AV", s, {0, 0}, {1000, 200}).chars[1].origin.x,
      layoutText("A", s, {0, 0}, {1000, 200}).chars[0].advance +
          FontLibrary::shared()
                  .primary("sans", "", false, false)
                  ->kerning(FontLibrary::shared().resolve("sans", "", false, false, U'A').glyph,
                            FontLibrary::shared().resolve("sans", "", false, false, U'V').glyph) *
              100);
}

TEST(TextLayout, AlignsInTheBox) {
  // The box covers x 100 to 700 and y 50 to 350. A corner away from zero shows up any alignment
  // that leaves out the offset.
  Vec2 boxMin(100, 50), box(600, 300);
  struct Case {
    HorizontalAlign h;
    VerticalAlign v;
  } cases[] = {{HorizontalAlign::left, VerticalAlign::top},
               {HorizontalAlign::center, VerticalAlign::middle},
               {HorizontalAlign::right, VerticalAlign::bottom}};
  for (const Case& c : cases) {
    TextStyle s = style();
    s.align = c.h;
    s.verticalAlign = c.v;
    TextLayout t = layoutText("Key\nBrass key", s, boxMin, box);
    ASSERT_EQ(t.lines.size(), 2u);
    for (const TextLine& line : t.lines) {
      // Each line is placed by its own width: one 200 wide starts at 100, at 100 + (600 - 200) / 2
      // = 300, or at 100 + 600 - 200 = 500.
      float want = c.h == HorizontalAlign::left     ? boxMin.x
                   : c.h == HorizontalAlign::center ? boxMin.x + (box.x - line.width) / 2
                                                    : boxMin.x + box.x - line.width;
      EXPECT_NEAR(line.left, want, 0.5f);
    }
    float top = t.boundsMax.y, bottom = t.boundsMin.y;
    if (c.v == VerticalAlign::top) EXPECT_NEAR(top, boxMin.y + box.y, 0.5f);
    // The middle of the box is at y 200, so top and bottom add up to 2 * 50 + 300 = 400. A sum
    // doubles the error of the midpoint, hence the wider tolerance.
    if (c.v == VerticalAlign::middle) EXPECT_NEAR(top + bottom, 2 * boxMin.y + box.y, 1.0f);
    if (c.v == VerticalAlign::bottom) EXPECT_NEAR(bottom, boxMin.y, 0.5f);
  }
}

TEST(TextLayout, TagsChangeColourAndSize) {
  TextStyle s = style(40);
  s.color = Color(1, 1, 1, 1);
  TextLayout t =
      layoutText("a<color=#DEAA5C>b</color><size=80>c</size>d<b>e</b>", s, {0, 0}, {1000, 300});
  // Tags produce no characters, so a to e are at 0 to 4.
  ASSERT_EQ(t.chars.size(), 5u);
  EXPECT_EQ(t.chars[0].color, s.color);
  EXPECT_EQ(t.chars[1].color, Color::hex("#DEAA5C"));
  EXPECT_EQ(t.chars[3].color, s.color);
  EXPECT_FLOAT_EQ(t.chars[2].size, 80);
  EXPECT_FLOAT_EQ(t.chars[3].size, 40);
  float tall = t.chars[2].quadMax.y - t.chars[2].quadMin.y;
  float small = t.chars[0].quadMax.y - t.chars[0].quadMin.y;
  // Sizes 80 and 40 give a ratio of 2, but c and a are different letters, so their heights match
  // it only roughly.
  EXPECT_NEAR(tall / small, 2.0f, 0.15f);
  // The large character sets the line's ascent.
  EXPECT_NEAR(t.lines[0].ascent, t.chars[2].cellMax.y - t.lines[0].baseline, 0.01f);
  // Quads carry the colour of their characters.
  for (const TextQuad& q : t.quads)
    EXPECT_EQ(q.color, t.chars[static_cast<std::size_t>(q.character)].color);
  // Bold is wider than regular for the same letter.
  TextLayout plain = layoutText("e", s, {0, 0}, {1000, 300});
  // The size tag is closed before the bold e, so both letters are at size 40 and weight alone
  // makes the difference.
  EXPECT_GT(t.chars[4].advance, plain.chars[0].advance);
}

TEST(TextLayout, AutoSizeTakesTheLargestSizeThatFits) {
  TextStyle s = style();
  s.autoSize = true;
  s.minSize = 10;
  s.maxSize = 80;
  Vec2 box(400, 120);
  const char* text = "The study door is locked. Look for the brass key.";
  TextLayout t = layoutText(text, s, {0, 0}, box);
  // A result strictly between the limits shows that the size came from the box and not from either
  // limit.
  EXPECT_GT(t.size, 10);
  EXPECT_LT(t.size, 80);
  EXPECT_TRUE(t.fits);
  TextStyle bigger = s;
  bigger.autoSize = false;
  // With autoSize off the size is used as given. Half a unit more must already overflow, which
  // holds the search to within 0.5 of the largest fitting size.
  bigger.size = t.size + 0.5f;
  EXPECT_FALSE(layoutText(text, bigger, {0, 0}, box).fits);

  EXPECT_FLOAT_EQ(layoutText("Key", s, {0, 0}, box).size, 80);  // short text: the largest
  TextLayout floor = layoutText(text, s, {0, 0}, {40, 10});
  EXPECT_FLOAT_EQ(floor.size, 10);  // nothing fits: the smallest
  EXPECT_FALSE(floor.fits);
}

TEST(TextLayout, MaxVisibleHidesTheRestWithoutMovingIt) {
  TextStyle s = style();
  const char* text = "ROOM 1-1";
  TextLayout all = layoutText(text, s, {0, 0}, {500, 100});
  s.maxVisible = 3;
  TextLayout part = layoutText(text, s, {0, 0}, {500, 100});
  ASSERT_EQ(part.chars.size(), all.chars.size());
  // Hidden characters keep their geometry but get no quad, so an effect can reveal them later
  // without a shift in the text.
  EXPECT_EQ(part.quads.size(), 3u);
  for (std::size_t i = 0; i < all.chars.size(); ++i) {
    EXPECT_EQ(part.chars[i].quadMin, all.chars[i].quadMin);
    // The limit and visibility both count: the space at index 4 would stay unshown even under a
    // higher limit.
    EXPECT_EQ(part.chars[i].shown, i < 3 && all.chars[i].visible);
  }
  // The last character's corner, where a "more" marker goes after a typed line.
  EXPECT_GT(all.chars.back().quadMax.x, all.chars.front().quadMax.x);
}

TEST(TextLayout, QuadsStayValidWhenTheAtlasStartsAgain) {
  // A tiny atlas that one label fills: the next label empties it and must place itself afresh.
  FontLibrary fonts(AtlasFormat::r8, 128, 1);
  TextStyle s = style(30);
  TextLayout first = layoutText("ABCDEFGHIJKLMNOPQRSTUVWXYZ", s, {0, 0}, {2000, 100}, 1, fonts);
  TextLayout second = layoutText("abcdefghij", s, {0, 0}, {2000, 100}, 1, fonts);
  // Texture coordinates hold for one generation of the atlas. After the restart the first label's
  // quads are out of date, and the differing number is how a holder can tell.
  EXPECT_NE(first.atlasGeneration, second.atlasGeneration);
  EXPECT_EQ(second.atlasGeneration, fonts.atlas().generation());
  // One quad per letter, including any placed before the atlas was emptied.
  ASSERT_EQ(second.quads.size(), 10u);
  const AtlasPage& page = fonts.atlas().page(0);
  // The y conversion undoes the flip: a region in rows 10 to 30 has v from 98/128 to 118/128,
  // which gives back y0 = 128 - 118 = 10 and y1 = 128 - 98 = 30.
  for (const TextQuad& q : second.quads) {
    // Some texel of every quad's region carries ink.
    int x0 = static_cast<int>(q.uvMin.x * 128), x1 = static_cast<int>(q.uvMax.x * 128);
    // Rows are stored top first; v counts from the bottom.
    int y0 = 128 - static_cast<int>(q.uvMax.y * 128), y1 = 128 - static_cast<int>(q.uvMin.y * 128);
    int ink = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x)
        ink += page.pixels[static_cast<std::size_t>(y * 128 + x)] > 0;
    }
    // A quad left pointing at a spot that was cleared and not refilled would find no ink here.
    EXPECT_GT(ink, 0);
  }
}
