#include "UI/UI_Dialogue_Event.h"

#include "UI/screen_points.h"
#include "room/Touch_Control.h"
#include "room/TurnRoom.h"
#include "widgets/widget_system.h"

hf::Ref<UI_Dialogue_Event> UI_Dialogue_Event::instance;

namespace {
// Bytes of the UTF-8 character that starts with byte c.
std::size_t CharLength(unsigned char c) {
  if (c < 0x80) return 1;
  if ((c >> 5) == 0x6) return 2;
  if ((c >> 4) == 0xE) return 3;
  if ((c >> 3) == 0x1E) return 4;
  return 1;
}
}  // namespace

void UI_Dialogue_Event::awake() {
  if (!instance) instance = this;
}

void UI_Dialogue_Event::describe(hf::Fields& f) {
  f("obj_root", obj_root, hf::Fields::required);
  f("tmp_text", tmp_text, hf::Fields::required);
  f("npc", npc);
  f("talkBox", talkBox, hf::Fields::required);
  f("talkBox_tail", talkBox_tail, hf::Fields::required);
  f("talkBox_parent", talkBox_parent, hf::Fields::required);
  f("uiCamera", uiCamera);
  f("uiCanvas", uiCanvas);
  f("cursor", cursor, hf::Fields::required);
  f("textSpeed", textSpeed);
  f.method("Click_Next", [this] { Click_Next(); });
}

void UI_Dialogue_Event::Show_Talk(std::vector<DialogueEventData> lits_data, hf::Vec3 charPos) {
  obj_root->setActive(true);
  TalkBoxPos(charPos);
  // Locked before the typing starts, so that an empty list still leaves turning unlocked.
  if (TurnRoom::instance) TurnRoom::instance->ZoominLockTurn();
  startSequence(OnTalk(std::move(lits_data)));
}

void UI_Dialogue_Event::Click_Next() {
  if (isTalk) {
    isSkip = true;
  } else {
    isNext = true;
  }
}

// The box stays centred across the panel, 50 units above the speaker; the tail sits over him.
void UI_Dialogue_Event::TalkBoxPos(hf::Vec3 targetPos) {
  hf::Vec2 screen = WorldToScreen(runtime(), targetPos);
  auto& widgets = hf::WidgetSystem::of(runtime());
  widgets.layout();
  auto p = widgets.screenToPanel(*talkBox_parent, screen);
  if (!p) return;
  talkBox_tail->transform().setLocalPosition({p->x, p->y + 50, 0});
  talkBox->transform().setLocalPosition({0, p->y + 50, 0});
}

hf::Sequence UI_Dialogue_Event::OnTalk(std::vector<DialogueEventData> list) {
  for (const auto& line : list) {
    tmp_text->setText("");
    cursor->object().setActive(false);
    isTalk = true;
    isSkip = false;
    const std::string& text = line.text;
    std::string shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
      std::size_t close = text[i] == '<' ? text.find('>', i) : std::string::npos;
      if (close != std::string::npos) {
        // A tag enters whole and costs no delay. An unclosed "<" is typed as a character.
        shown += text.substr(i, close - i + 1);
        i = close;
        tmp_text->setText(shown);
        continue;
      }
      std::size_t n = std::min(CharLength(static_cast<unsigned char>(text[i])), text.size() - i);
      shown += text.substr(i, n);
      i += n - 1;
      tmp_text->setText(shown);
      if (!isSkip) co_await hf::waitSeconds(textSpeed);
    }
    cursor->object().setActive(true);
    PlaceCursor();
    isNext = false;
    isTalk = false;
    isSkip = false;
    while (!isNext)
      co_await hf::nextFrame();
  }
  obj_root->setActive(false);
  // A zoom or close-up opened before or during the talk keeps its own lock.
  bool zoomed =
      Touch_Control::instance && (Touch_Control::instance->view_check ||
                                  Touch_Control::instance->myCameraState != MyCameraState::World);
  if (TurnRoom::instance && !zoomed) TurnRoom::instance->ZoomoutUnLockTurn();
}

// Beside the bottom-right corner of the last character with ink; at the label's bottom-right
// corner when the line has none.
void UI_Dialogue_Event::PlaceCursor() {
  hf::WidgetSystem::of(runtime()).layout();
  const hf::TextLayout& layout = tmp_text->layout();
  auto* rect = tmp_text->rectTransform();
  hf::Vec2 corner = rect ? hf::Vec2(rect->rect().max().x, rect->rect().min.y) : hf::Vec2(0);
  for (auto it = layout.chars.rbegin(); it != layout.chars.rend(); ++it) {
    if (it->visible) {
      corner = {it->cellMax.x, it->cellMin.y};
      break;
    }
  }
  cursor->anchoredPosition = {corner.x + 55, corner.y + 17.7f};
}

HF_REGISTER_COMPONENT(UI_Dialogue_Event);
