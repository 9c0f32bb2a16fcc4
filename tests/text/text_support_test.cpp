// UTF-8 walking, tag reading and the glyph atlas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/text/glyph_atlas.h"
#include "render/text/line_break.h"
#include "render/text/rich_text.h"
#include "render/text/utf8.h"

using namespace hf;

TEST(Utf8, DecodesAndRecoversFromBrokenSequences) {
  struct Case {
    std::string text;
    std::u32string want;
  } cases[] = {
      {"a\xC3\xA9\xE3\x81\x82\xF0\x9F\x94\x91", U"a\u00E9\u3042\U0001F511"},
      {"\xE3\x81", U"\uFFFD\uFFFD"},  // cut short: each byte recovers alone
      {"\xC0\xAFx",
       U"\uFFFD\uFFFD"
       U"x"},                                   // overlong
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
      {"\x80z",
       U"\uFFFD"
       U"z"},  // stray continuation
  };
  for (const Case& c : cases) {
    std::u32string got;
    for (std::size_t pos = 0; pos < c.text.size();)
      got += utf8::next(c.text, pos);
    EXPECT_EQ(got, c.want) << c.text;
  }
  std::string round;
  for (char32_t cp : std::u32string(U"Ж한あ\U0001F511"))
    utf8::append(round, cp);
  EXPECT_EQ(round, "Ж한あ\U0001F511");
}

TEST(RichText, TagsStyleTheTextAndUnknownOnesStayText) {
  Color white(1, 1, 1, 1);
  auto chars =
      parseRichText("a<color=#ff0000>b<b>c</b></color><size=72>d</size><br>e<x>", white, 36, false);
  std::u32string text;
  for (const RichChar& c : chars)
    text += c.codePoint;
  EXPECT_EQ(text, U"abcd\ne<x>");
  EXPECT_EQ(chars[0].color, white);
  EXPECT_EQ(chars[1].color, Color(1, 0, 0, 1));
  EXPECT_TRUE(chars[2].bold);
  EXPECT_FALSE(chars[1].bold);
  EXPECT_EQ(chars[2].color, Color(1, 0, 0, 1));
  EXPECT_EQ(chars[3].color, white);
  EXPECT_FLOAT_EQ(chars[3].sizeScale, 2.0f);
  EXPECT_FLOAT_EQ(chars[5].sizeScale, 1.0f);
  EXPECT_EQ(chars[5].source, 54u);  // byte offset of 'e' in the source

  // Malformed values and stray closers: the text survives, nothing crashes.
  auto odd = parseRichText("</b></color><color=red>x<size=abc>y<size=50%>z", white, 36, false);
  std::u32string oddText;
  for (const RichChar& c : odd)
    oddText += c.codePoint;
  EXPECT_EQ(oddText, U"<color=red>x<size=abc>yz");
  EXPECT_FLOAT_EQ(odd.back().sizeScale, 0.5f);
}

TEST(LineBreak, JapaneseRules) {
  using namespace linebreak;
  EXPECT_TRUE(canBreakBetween(U'鍵', U'を'));
  EXPECT_TRUE(canBreakBetween(U'。', U'次'));
  EXPECT_FALSE(canBreakBetween(U'る', U'。'));  // closing punctuation never starts a line
  EXPECT_FALSE(canBreakBetween(U'か', U'っ'));  // nor does a small kana
  EXPECT_FALSE(canBreakBetween(U'コ', U'ー'));  // nor the prolonged sound mark
  EXPECT_FALSE(canBreakBetween(U'「', U'真'));  // an opening bracket never ends one
  EXPECT_FALSE(canBreakBetween(U'a', U'b'));
  EXPECT_FALSE(canBreakBetween(U'한', U'글'));  // Korean breaks at spaces
}

TEST(GlyphAtlas, PacksFlipsRowsUploadsAndStartsAgainWhenFull) {
  GlyphAtlas atlas(AtlasFormat::r8, 64, 2);
  // A 2x3 image whose top row is bright: rows stay top first, texture coordinates count up.
  const std::uint8_t img[] = {255, 255, 0, 0, 0, 0};
  auto r = atlas.add(2, 3, img, 2);
  ASSERT_TRUE(r);
  const AtlasPage& page = atlas.page(r->page);
  EXPECT_EQ(page.pixels[static_cast<std::size_t>(r->rect.y * 64 + r->rect.x)], 255);
  EXPECT_EQ(page.pixels[static_cast<std::size_t>((r->rect.y + 2) * 64 + r->rect.x)], 0);
  EXPECT_FLOAT_EQ(r->uvMin.x * 64, static_cast<float>(r->rect.x));
  EXPECT_FLOAT_EQ(r->uvMax.y * 64, static_cast<float>(64 - r->rect.y));
  EXPECT_FLOAT_EQ(r->uvMin.y * 64, static_cast<float>(64 - r->rect.y - 3));

  std::vector<std::pair<int, PixelRect>> uploads;
  atlas.setUploadHook([&](int p, const AtlasPage&, PixelRect d) { uploads.push_back({p, d}); });
  atlas.flushUploads();
  ASSERT_EQ(uploads.size(), 1u);
  atlas.flushUploads();
  EXPECT_EQ(uploads.size(), 1u);  // nothing changed since

  // Fill both pages of a fresh atlas: 32 x 32 padded cells, four to a page, none overlapping.
  GlyphAtlas full(AtlasFormat::rgba8, 64, 2);
  std::vector<std::uint8_t> block(30 * 30, 7);
  std::vector<AtlasRegion> placed;
  while (auto b = full.add(30, 30, block.data(), 30)) {
    for (const AtlasRegion& o : placed) {
      bool apart = b->page != o.page || b->rect.x >= o.rect.x + o.rect.width ||
                   o.rect.x >= b->rect.x + b->rect.width || b->rect.y >= o.rect.y + o.rect.height ||
                   o.rect.y >= b->rect.y + b->rect.height;
      EXPECT_TRUE(apart);
    }
    placed.push_back(*b);
    ASSERT_LT(placed.size(), 100u);
  }
  EXPECT_EQ(full.pageCount(), 2);
  EXPECT_EQ(placed.size(), 8u);
  EXPECT_EQ(
      full.page(1)
          .pixels[static_cast<std::size_t>(placed.back().rect.y * 64 + placed.back().rect.x) * 4 +
                  3],
      7);
  auto generation = full.generation();
  full.clear();
  EXPECT_GT(full.generation(), generation);
  EXPECT_TRUE(full.add(30, 30, block.data(), 30));
}
