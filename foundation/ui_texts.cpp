/*
 * Looks the key up in the current language's table; a missing table ends like a missing key, in
 * the log line with the key as the text.
 */
#include "foundation/ui_texts.h"

#include "core/log.h"
#include "foundation/JsonDataGame.h"

std::string uiText(std::string_view key) {
  if (JsonDataGame::instance) {
    auto& texts = JsonDataGame::instance->dic_UIText;
    auto it = texts.find(std::string(key));
    if (it != texts.end()) return it->second;
  }
  hf::log::error("no interface text '{}'", key);
  return std::string(key);
}
