// The leaderboard and achievement screens: both read the game service when they open and draw
// what it answers; an answer that comes after the screen closed or left is dropped.
#include "UI/UI_Menu_Achievement.h"
#include "UI/UI_Menu_Leaderboard.h"
#include "UI/support_links.h"
#include "foundation/AudioCtrl.h"
#include "foundation/ui_text_keys.h"
#include "foundation/ui_texts.h"
#include "hosted.h"
#include "scene/template.h"
#include "widgets/image_view.h"
#include "widgets/label.h"

// The first component to wake claims this reference, and a later one leaves it as it is. The same
// holds for the achievement screen below.
hf::Ref<UI_Menu_Leaderboard> UI_Menu_Leaderboard::instance;
hf::Ref<UI_Menu_Achievement> UI_Menu_Achievement::instance;

namespace {

void PlayLight() {
  if (AudioCtrl::instance) AudioCtrl::instance->Play_UI(AudioData::UI_data::ui_button_light);
}

// A missing child or a child without a label is passed over, so a row or card laid out without one
// of the named parts still gets the rest filled in.
void SetLabel(hf::Object& parent, const char* path, const std::string& text) {
  if (hf::Object* o = parent.find(path))
    if (auto* label = o->getComponent<hf::Label>()) label->setText(text);
}

void ShowChild(hf::Object& parent, const char* path, bool shown) {
  if (hf::Object* o = parent.find(path)) o->setActive(shown);
}

// "2027-01-04 11:20:00" -> "2027-01-04".
std::string DateOf(const std::string& stamp) {
  // A stamp shorter than ten characters comes back whole, and an empty one stays empty.
  return stamp.substr(0, 10);
}

}  // namespace

// ---- Leaderboard ----

void UI_Menu_Leaderboard::describe(hf::Fields& f) {
  f("obj_root", obj_root, hf::Fields::required);
  f("obj_rows", obj_rows, hf::Fields::required);
  f("obj_rowTemplate", obj_rowTemplate, hf::Fields::required);
  f("obj_empty", obj_empty, hf::Fields::required);
  f("rowHeight", rowHeight);
  f.method("Show", [this] { Show(); });
  f.method("Click_Close", [this] { Click_Close(); });
}

void UI_Menu_Leaderboard::awake() {
  if (!instance) instance = this;
}

void UI_Menu_Leaderboard::ClearRows() {
  // A row may already be gone by now, hence the test on each reference. The list is emptied as
  // well because its size gives the next row its position.
  for (auto& row : rows_)
    if (row) hf::destroy(row.get());
  rows_.clear();
}

void UI_Menu_Leaderboard::Show() {
  obj_root->setActive(true);
  // The empty notice stays hidden until the answer arrives, since no rows at this point only means
  // that none have been loaded.
  obj_empty->setActive(false);
  ClearRows();
  auto& service = hf::services::hosted().gameService;
  // The answer can outlive the screen, so the callback holds this reference and tests it before
  // touching any field.
  hf::Ref<UI_Menu_Leaderboard> self(this);
  service.loadScores(
      supportLinks().leaderboard,
      [self](hf::services::Outcome<std::vector<hf::services::ScoreEntry>> r) {
        if (!self || !self->IsOpen()) return;
        const std::string me = hf::services::hosted().gameService.localPlayer().id;
        // Opening the screen twice before the first answer leaves two callbacks that both pass the
        // test above. Each starts from an empty list, otherwise the scores would appear twice.
        self->ClearRows();
        for (const auto& entry : r.value) {
          hf::Object* row = hf::instantiateCopy(*self->obj_rowTemplate, &self->obj_rows->object());
          row->setActive(true);
          // The list's size is this row's index only because the row is added at the end of the
          // loop. With a rowHeight of 80 the rows sit at 0, -80 and -160.
          if (auto* rect = row->getComponent<hf::RectTransform>())
            rect->anchoredPosition = hf::Vec2(0, -self->rowHeight * float(self->rows_.size()));
          bool mine = entry.playerId == me;
          SetLabel(*row, "Rank", std::to_string(entry.rank));
          SetLabel(*row, "Name", mine ? uiText(ui_key::boardYou) : entry.playerName);
          SetLabel(*row, "Score", std::to_string(entry.score));
          SetLabel(*row, "Date", DateOf(entry.date));
          ShowChild(*row, "Mine", mine);
          self->rows_.push_back(row);
        }
        // The container grows to fit its rows, so three rows of 80 make it 240 high. An answer
        // with no entries makes it 0 and brings up the empty notice.
        self->obj_rows->sizeDelta.y = self->rowHeight * float(self->rows_.size());
        self->obj_empty->setActive(self->rows_.empty());
      });
}

void UI_Menu_Leaderboard::Click_Close() {
  PlayLight();
  obj_root->setActive(false);
}

// ---- Achievements ----

void UI_Menu_Achievement::describe(hf::Fields& f) {
  f("obj_root", obj_root, hf::Fields::required);
  f("obj_cards", obj_cards, hf::Fields::required);
  f.method("Show", [this] { Show(); });
  f.method("Click_Close", [this] { Click_Close(); });
}

void UI_Menu_Achievement::awake() {
  if (!instance) instance = this;
}

void UI_Menu_Achievement::Show() {
  obj_root->setActive(true);
  hf::Ref<UI_Menu_Achievement> self(this);
  hf::services::hosted().gameService.loadAchievements(
      supportLinks().chapterAchievements,
      [self](hf::services::Outcome<std::vector<hf::services::AchievementState>> r) {
        if (!self) return;
        // The loop runs over the cards, and card i shows state i of the answer. With five cards
        // and three states, cards 3 and 4 show as locked; states beyond the last card are ignored.
        // An unset card is skipped without shifting the pairing.
        for (std::size_t i = 0; i < self->obj_cards.size(); ++i) {
          if (!self->obj_cards[i]) continue;
          hf::Object& card = *self->obj_cards[i];
          // The bounds test has to come first. It also covers the unlockedAt read below, which
          // happens only when this is true.
          bool unlocked = i < r.value.size() && r.value[i].unlocked();
          SetLabel(card, "State",
                   unlocked
                       ? uiText(ui_key::achievementUnlocked) + " · " + DateOf(r.value[i].unlockedAt)
                       : uiText(ui_key::achievementLocked));
          ShowChild(card, "Check", unlocked);
          ShowChild(card, "Lock", !unlocked);
          if (hf::Object* icon = card.find("Icon"))
            if (auto* image = icon->getComponent<hf::ImageView>())
              image->color = unlocked ? hf::Color(1, 1, 1, 1) : hf::Color(0.16f, 0.18f, 0.22f, 1);
        }
      });
}

void UI_Menu_Achievement::Click_Close() {
  PlayLight();
  obj_root->setActive(false);
}

HF_REGISTER_COMPONENT(UI_Menu_Leaderboard);
HF_REGISTER_COMPONENT(UI_Menu_Achievement);
