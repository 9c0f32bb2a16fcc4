// halfturn-tool check on text tables that a translator or a room builder got wrong, in a small
// resources folder of their own: one fault of each kind, each in the one place it is made.
#include <set>
#include <sstream>

#include "foundation/ui_text_keys.h"
#include "tool_run.h"

namespace {

namespace fs = std::filesystem;

class TextCheck : public tool_run::ToolFolderTest {
 protected:
  fs::path root() { return dir_ / "res"; }

  // The four tables of a language, with the keys the code reads, "hello" and "bye"; `line` is
  // the second line of dialogue 1, `item` the model of item 1 and `extra` more narration.
  void language(const std::string& lang, const std::string& hello, const std::string& line,
                const std::string& item = "key", const std::string& extra = "") {
    std::string ui = "[{\"id\": \"bye\", \"text\": \"Bye\"}";
    if (!hello.empty()) ui += ", {\"id\": \"hello\", \"text\": \"" + hello + "\"}";
    for (const char* key : ui_key::all)
      ui += std::string(", {\"id\": \"") + key + "\", \"text\": \"" + lang + "\"}";
    write("ui_text", lang, ui + "]");
    write("Item", lang,
          R"([{"stage": 3, "id": 1, "text_name": "Key", "isHint": false, "resource_name": ")" +
              item + "\"}]");
    write("Dialogue_Event", lang,
          R"({"1": [{"char_name": "Tock", "text": "Hoo."})" +
              (line.empty() ? "" : R"(, {"char_name": "Tock", "text": ")" + line + "\"}") + "]}");
    write("Dialogue_Normal", lang, R"({"2": {"text": "A draught."})" + extra + "}");
  }
  void write(const std::string& table, const std::string& lang, const std::string& json) {
    tool_run::write(root() / "TextData" / lang / (table + ".json"), json);
  }

  // The text faults the check reports, one a line.
  std::set<std::string> textFaults() {
    tool_run::Result r = tool("check --resources res");
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    std::set<std::string> out;
    std::istringstream in(r.out);
    for (std::string line; std::getline(in, line);) {
      if (line.starts_with("TextData/")) out.insert(line);
    }
    return out;
  }
};

TEST_F(TextCheck, NamesFileIdAndFieldOfEachFault) {
  language("en", "Hello", "Turn round.");
  language("kr", "", "돌아봐.");                                       // lacks a key
  language("jp", "こんにちは", "", "key", R"(, "3": {"text": " "})");  // a short dialogue, an extra
  language("ru", "Привет \U0001F989", "Обернись.", "ключ");            // a glyph, a renamed model
  // A room that tells of narration no table has and gives an item its stage lacks, and a
  // scene whose label wants a text that is nowhere.
  tool_run::write(root() / "Prefabs/rooms/STAGE_3.lua", R"(return { name = "STAGE_3", children = {
    { name = "Oven", components = {
      { type = "MyEvent_DialogueNormal", myTextId = 7 },
      { type = "MyEvent_GetItem", id = 1 }, { type = "MyEvent_GetItem", id = 5 } } },
    { name = "Door", components = { { type = "MyEventCtrl", useItem = true, useItemIds = { 1 } } } },
  } })");
  tool_run::write(root() / "Image/Items/3/key.svg",  // the item's picture, which rooms need
                  "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'/>");
  tool_run::write(root() / "scenes/Start.lua", R"(return { objects = {
    { name = "Hi", components = { { type = "UIText_Local", myId = "hello" } } },
    { name = "Lost", components = { { type = "UIText_Local", myId = "nowhere" } } },
  } })");

  const std::string room = "Prefabs/rooms/STAGE_3.lua, STAGE_3/Oven ";
  std::set<std::string> expected;
  for (const char* lang : {"en", "kr", "jp", "ru"}) {
    std::string l = std::string("TextData/") + lang + "/";
    expected.insert(l + "Dialogue_Normal.json: object '7': missing, while " + room +
                    "MyEvent_DialogueNormal.myTextId uses it");
    expected.insert(l + "Item.json: object 'item 5 of stage 3': missing, while " + room +
                    "MyEvent_GetItem.id uses it");
    expected.insert(l +
                    "ui_text.json: object 'nowhere': missing, while scenes/Start.lua, Lost "
                    "UIText_Local.myId uses it");
  }
  expected.insert({
      "TextData/kr/ui_text.json: object 'hello': missing, while en has it",
      "TextData/kr/ui_text.json: object 'hello': missing, while scenes/Start.lua, Hi "
      "UIText_Local.myId uses it",
      "TextData/jp/Dialogue_Event.json: object '1': has 1 lines, while en has 2",
      "TextData/jp/Dialogue_Normal.json: object '3': not in en",
      "TextData/jp/Dialogue_Normal.json: object '3': field 'text': is empty",
      "TextData/ru/Item.json: object 'item 1 of stage 3': field 'resource_name': is 'ключ', "
      "while en has 'key'",
      "TextData/ru/ui_text.json: object 'hello': field 'text': has '\U0001F989' (U+1F989), in "
      "none of the game's fonts",
  });
  std::set<std::string> found = textFaults();
  for (const std::string& line : expected)
    EXPECT_TRUE(found.count(line)) << "missing: " << line;
  for (const std::string& line : found)
    EXPECT_TRUE(expected.count(line)) << "unexpected: " << line;
}

TEST_F(TextCheck, EveryKeyTheCodeReadsIsRequired) {
  for (const char* lang : {"en", "kr", "jp", "ru"})
    language(lang, "Hello", "Turn round.");
  // English loses the first key the code asks for, as if it had been renamed in one place only.
  std::string en = tool_run::read(root() / "TextData/en/ui_text.json");
  std::string row = std::string(", {\"id\": \"") + ui_key::all[0] + "\", \"text\": \"en\"}";
  en.erase(en.find(row), row.size());
  write("ui_text", "en", en);

  std::set<std::string> found = textFaults();
  EXPECT_TRUE(found.count("TextData/en/ui_text.json: object '" + std::string(ui_key::all[0]) +
                          "': missing, while the game's code uses it"));
  EXPECT_TRUE(found.count("TextData/kr/ui_text.json: object '" + std::string(ui_key::all[0]) +
                          "': not in en"));
}

}  // namespace
