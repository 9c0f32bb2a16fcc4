/*
 * Checks which addresses become an opening command, how refusals reach the log, and how text is
 * escaped for addresses. Addresses that would be accepted go just to openCommand, which returns an
 * argument list, so these tests launch no browser or mail program. The refusal test relies on the
 * log's shared error count and sets it to zero before its calls.
 */
#include "device/links.h"

#include <gtest/gtest.h>

#include "core/log.h"

using namespace hf;

TEST(Links, OnlyWebAndMailAddressesGetACommand) {
  struct Case {
    const char* address;
    bool opens;
  };
  const Case cases[] = {
      {"https://example.org/privacy", true},
      {"HTTP://example.org", true},
      {"mailto:help@example.org?subject=&body=%0A", true},
      {"https://", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"-h", false},
      {"--help https://example.org", false},
      {"https://example.org/ a", false},
      {"https://example.org/\n; rm -rf ~", false},
      {"ftp://example.org", false},
      {"example.org", false},
      {"", false},
  };
  for (const Case& c : cases) {
    std::vector<std::string> command = openCommand(c.address);
    if (c.opens) {
      // The address stays one argument and keeps its spelling, capitals included.
      EXPECT_EQ(command, (std::vector<std::string>{"xdg-open", c.address}));
    } else {
      EXPECT_TRUE(command.empty()) << c.address;
    }
  }
}

TEST(Links, ARefusedAddressIsLoggedAndNotOpened) {
  log::setTerminalErrors(false);
  log::resetErrorCount();
  EXPECT_FALSE(openLink("file:///etc/passwd"));
  // In a mailto address a question mark starts the headers, so this recipient would smuggle in a
  // cc.
  EXPECT_FALSE(openMail("a@b.example?cc=c@d.example", "", ""));
  EXPECT_EQ(log::errorCount(), 2u);
  log::setTerminalErrors(true);
}

// The support mail's body: two empty lines, a rule, names with ordinary and no-break spaces.
TEST(Links, AMailIsEscapedWithSpacesAsPercentTwenty) {
  std::string body = "\n\n---\nGame Name : Halfturn\nDevice\u00a0Model\u00a0:\u00a0PC";
  EXPECT_EQ(mailAddress("help@example.org", "", body),
            "mailto:help@example.org?subject=&body=%0A%0A---%0AGame%20Name%20%3A%20Halfturn%0A"
            "Device%C2%A0Model%C2%A0%3A%C2%A0PC");
  // Form encoding turns a space into a plus, so a real plus must become %2B.
  EXPECT_EQ(formEncode("a b+c*-._~/?&=é"), "a+b%2Bc*-._%7E%2F%3F%26%3D%C3%A9");
  EXPECT_EQ(escapeUrl("a b+c"), "a%20b%2Bc");
  // The length 3 + 1 + 3 = 7 keeps the bytes after the NUL, where a plain literal would end.
  EXPECT_EQ(escapeUrl(std::string("nul\0end", 7)), "nul%00end");
}
