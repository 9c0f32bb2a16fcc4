#pragma once
// The text tables as the check read them, one entry a language, for the checks that hold the
// languages to English, to what the rooms and the code use, and to the fonts.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "foundation/JsonDataGame.h"
#include "tools/check.h"

// One text of a table and where it sits: the file from the resources folder, the row's id and
// the member.
struct TextPlace {
  std::string file, object, field, text;
};

struct LanguageTexts {
  JsonDataGame::MyLang lang;
  std::string folder;  // "TextData/kr/"
  // What each table holds, in a form to compare; empty when the table could not be read.
  std::optional<std::vector<std::string>> uiKeys;  // in table order
  std::optional<std::map<std::pair<std::int64_t, std::int64_t>, std::string>>
      items;                                                    // (stage, id) -> resource_name
  std::optional<std::map<std::string, std::size_t>> dialogues;  // id -> number of lines
  std::optional<std::set<std::string>> narration;
  std::vector<TextPlace> texts;  // every text the player may read
};

// "item 102 of stage 1", as faults name an item row.
std::string itemName(std::int64_t stage, std::int64_t id);

// check_text.cpp reads the tables, reporting their shapes; the others take what it read.
void checkTextsMatchEnglish(CheckReport& report, const std::vector<LanguageTexts>& languages);
void checkTextUses(CheckReport& report, const std::vector<LanguageTexts>& languages);
void checkTextGlyphs(CheckReport& report, const std::vector<LanguageTexts>& languages);
