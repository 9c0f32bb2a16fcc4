// Every text the in-play screens show, in every language, fits its box whole: the keyed interface
// texts, Tock's lines in the speech bubble, the narration lines, the letter's pages and the item
// names of the close-up, on a tall phone, a taller one and a tablet.
#include <string>
#include <vector>

#include "foundation/JsonDataGame.h"
#include "foundation/UIText_Local.h"
#include "hud_fixture.h"
#include "widgets/label.h"
#include "widgets/widget_system.h"

using hf::test::HudScene;

namespace {

class TextFit : public HudScene {
 protected:
  void SetUp() override {
    HudScene::SetUp();
    // Everything that holds text is shown, so that the layout reaches it.
    for (const char* path :
         {"Interface/Tips/Tip1", "Interface/Tips/Tip2", "Interface/Tips/Tip3",
          "Interface/Tips/Tip4", "Interface/Tips/Tip5", "Interface/HUD/Dialogue/Root",
          "Interface/ItemView/Panel", "Interface/Ending/Card"})
      runtime.find(path)->setActive(true);
  }
  void load(const char* language) {
    auto& data = *JsonDataGame::instance;
    data.myLanguagePath = language;
    data.dic_UIText.clear();
    data.dic_itemDataAll.clear();
    data.Load_UIText();
    data.Load_ItemDataAll();
    data.Load_DialogueEventData();
    data.Load_DialogueNormallData();
  }
  void screen(hf::Vec2 size) {
    hf::WidgetSystem::of(runtime).setScreenSize(size);
    hf::WidgetSystem::of(runtime).layout();
  }
  hf::Label& label(const char* path) { return *runtime.find(path)->getComponent<hf::Label>(); }
  static void keyed(hf::Object& o, std::vector<hf::Label*>& out) {
    if (o.getComponent<UIText_Local>()) out.push_back(o.getComponent<hf::Label>());
    for (const auto& child : o.children())
      keyed(*child, out);
  }
  static void expectFits(hf::Label& label, const std::string& text, const std::string& where) {
    label.setText(text);
    const hf::TextLayout& l = label.layout();
    EXPECT_TRUE(l.fits) << where << ": \"" << text << "\" overflows at size " << l.size;
    EXPECT_EQ(l.missingGlyphs, 0) << where << ": \"" << text << "\"";
  }
};

TEST_F(TextFit, EveryTextOfEveryLanguageFitsItsBoxOnEveryScreenShape) {
  std::vector<hf::Label*> keyedLabels;
  keyed(*runtime.find("Interface"), keyedLabels);
  ASSERT_GT(keyedLabels.size(), 12u);
  for (const char* language : {"en", "kr", "jp", "ru"}) {
    load(language);
    auto& data = *JsonDataGame::instance;
    for (hf::Vec2 size : {hf::Vec2(540, 960), hf::Vec2(540, 1260), hf::Vec2(720, 960)}) {
      screen(size);
      std::string at = std::string(language) + " " + std::to_string(int(size.x)) + "x" +
                       std::to_string(int(size.y));
      for (hf::Label* l : keyedLabels) {
        const std::string& id = l->getComponent<UIText_Local>()->myId;
        expectFits(*l, hf::at(data.dic_UIText, id), at + " " + id);
      }
      for (const auto& [id, lines] : data.dic_dialogueEvent)
        for (const auto& line : lines)
          expectFits(label("Interface/HUD/Dialogue/Root/Box/Text"), line.text,
                     at + " dialogue " + std::to_string(id));
      // A page of her letter, the ending card's, is the one text of several paragraphs.
      for (const auto& [id, line] : data.dic_dialogueNormal) {
        bool page = line.text.find("\n\n") != std::string::npos;
        expectFits(
            label(page ? "Interface/Ending/Card/Page/Text" : "Interface/HUD/Narration/Panel/Text"),
            line.text, at + (page ? " letter " : " narration ") + std::to_string(id));
      }
      for (const auto& [stage, items] : data.dic_itemDataAll)
        for (const auto& item : items)
          expectFits(label("Interface/ItemView/Panel/Plate/Name"), item.text_name,
                     at + " item " + std::to_string(item.id));
    }
  }
}

}  // namespace
