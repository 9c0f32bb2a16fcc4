/*
 * Looks up the text by its key and writes it into the label on the same object; an unknown key is
 * logged and leaves the label as placed.
 */
#include "foundation/UIText_Local.h"

#include "core/log.h"
#include "foundation/JsonDataGame.h"
#include "widgets/label.h"

void UIText_Local::onEnable() {
  if (done_) return;
  // Set before the lookup, so a failed lookup is not repeated, and a later enable does not
  // overwrite text that other code has since given the label.
  done_ = true;
  if (myId.empty()) return;
  auto& texts = JsonDataGame::instance->dic_UIText;
  auto it = texts.find(myId);
  if (it == texts.end()) {
    hf::log::error("{}: no interface text '{}'", displayName(), myId);
    return;
  }
  if (auto* label = getComponent<hf::Label>()) label->setText(it->second);
}

void UIText_Local::describe(hf::Fields& f) {
  f("myId", myId);
}

HF_REGISTER_COMPONENT(UIText_Local);
