/*
 * Checks how locale names are split into language and region, how the environment and an override
 * choose between them, and how the system's name is taken from os-release text. The parsing cases
 * pass text straight in, while the environment test changes process-wide variables and puts them
 * back at its end.
 */
#include "device/locale.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace hf;

TEST(Locale, NamesAndTagsGiveLanguageAndRegion) {
  struct Case {
    const char* name;
    const char* language;
    const char* region;
  };
  // A script part is skipped, so zh-Hant-TW gives TW, while the numeric region of es-419 gives an
  // empty one.
  const Case cases[] = {
      {"ko_KR.UTF-8", "ko", "KR"},
      {"ja_JP.eucJP", "ja", "JP"},
      {"ru_RU", "ru", "RU"},
      {"de-DE", "de", "DE"},
      {"sr_RS@latin", "sr", "RS"},
      {"zh-Hant-TW", "zh", "TW"},
      {"es-419", "es", ""},
      {"fr", "fr", ""},
      {"C.UTF-8", "", ""},
      {"POSIX", "", ""},
      {"", "", ""},
      {"1x_??", "", ""},
  };
  for (const Case& c : cases) {
    LocaleInfo info = parseLocale(c.name);
    EXPECT_EQ(info.language, c.language) << c.name;
    EXPECT_EQ(info.region, c.region) << c.name;
  }
}

TEST(Locale, TheEnvironmentIsReadInTheSystemsOrder) {
  const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  std::string saved[3];
  bool had[3];
  for (int i = 0; i < 3; ++i) {
    const char* v = std::getenv(names[i]);
    // Unset and empty are different states to restore, so presence is kept apart from the copied
    // text.
    had[i] = v != nullptr;
    if (v) saved[i] = v;
  }
  struct Case {
    const char* all;
    const char* messages;
    const char* lang;
    SystemLanguage language;
    const char* region;
  };
  // An empty LC_ALL counts as unset: the second row falls through to LC_MESSAGES and gives Korean.
  const Case cases[] = {
      {"ja_JP.UTF-8", "ko_KR.UTF-8", "ru_RU.UTF-8", SystemLanguage::japanese, "JP"},
      {"", "ko_KR.UTF-8", "ru_RU.UTF-8", SystemLanguage::korean, "KR"},
      {nullptr, nullptr, "ru_RU.UTF-8", SystemLanguage::russian, "RU"},
      {nullptr, nullptr, "fr_FR.UTF-8", SystemLanguage::other, "FR"},
      {nullptr, nullptr, nullptr, SystemLanguage::other, ""},
  };
  for (const Case& c : cases) {
    const char* values[] = {c.all, c.messages, c.lang};
    for (int i = 0; i < 3; ++i)
      values[i] ? ::setenv(names[i], values[i], 1) : ::unsetenv(names[i]);
    EXPECT_EQ(systemLanguage(), c.language);
    EXPECT_EQ(systemRegion(), c.region);
  }
  // The last case left all three variables unset, so DE can come from the override alone.
  setLocaleOverride("de_DE.UTF-8");
  EXPECT_EQ(systemRegion(), "DE");
  setLocaleOverride(std::nullopt);
  for (int i = 0; i < 3; ++i)
    had[i] ? ::setenv(names[i], saved[i].c_str(), 1) : ::unsetenv(names[i]);
}

TEST(Locale, TheSystemIsNamedFromOsRelease) {
  EXPECT_EQ(osReleaseName("NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 "
                          "(bookworm)\"\n"),
            "Debian GNU/Linux 12 (bookworm)");
  // Without PRETTY_NAME the plain NAME is used, and single quotes are stripped too.
  EXPECT_EQ(osReleaseName("NAME='Some OS'\nID=some\n"), "Some OS");
  EXPECT_EQ(osReleaseName("PRETTY_NAME=\"A \\\"quoted\\\" name\""), "A \"quoted\" name");
  EXPECT_EQ(osReleaseName("ID=x\n"), "");
  // These values depend on the machine, so the test asks just that they are not empty.
  EXPECT_FALSE(operatingSystem().empty());
  EXPECT_FALSE(deviceModel().empty());
  EXPECT_EQ(applicationVersion(), HALFTURN_VERSION);
}
