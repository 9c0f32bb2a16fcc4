/*
 * Gives the text name of a sound by using its enum value as an index into a table of strings, one
 * table per enumeration. The tables must list their names in the order of the enumerations in the
 * header, since a swapped pair would still compile and play the wrong clip.
 */
#include "foundation/AudioData.h"

#include <array>

namespace AudioData {
namespace {

// N comes from the table passed in, so the range check follows the table's declared size. That
// size must equal the number of names: a larger one would leave null pointers at the end, from
// which no string can be built.
template <std::size_t N, class E>
std::string lookup(const std::array<const char*, N>& names, E v) {
  // A negative value turns into a huge unsigned one, so the single test i < N refuses both ends of
  // the range.
  auto i = static_cast<std::size_t>(v);
  return i < N ? names[i] : std::string();
}

constexpr std::array<const char*, 6> kBgm = {"bgm_1", "bgm_2", "bgm_3",
                                             "bgm_4", "bgm_5", "bgm_clear"};
constexpr std::array<const char*, 9> kUi = {
    "ui_button_light", "ui_button_normal", "ui_itemSelect", "ui_popup",     "ui_recieve_gold",
    "ui_searchAbilty", "ui_solution",      "ui_zoomView",   "ui_viewObject"};
constexpr std::array<const char*, 7> kEffect = {
    "effect_start",   "effect_clear", "effect_puzzleClear", "effect_getItem",
    "effect_useItem", "effect_grow",  "effect_unlock"};
// Entry 0 is a name like the others, so name(sfx_none) gives "sfx_none" and not an empty text;
// sfx_swoosh, value 25, is the last of the 26.
constexpr std::array<const char*, 26> kSfx = {"sfx_none",
                                              "sfx_beep",
                                              "sfx_button_metal_heavy",
                                              "sfx_button_metal_normal",
                                              "sfx_button_plastic_light",
                                              "sfx_button_plastic_normal",
                                              "sfx_button_screen",
                                              "sfx_cabinet",
                                              "sfx_cloth",
                                              "sfx_door_electronic",
                                              "sfx_door_metal",
                                              "sfx_door_open",
                                              "sfx_drawer",
                                              "sfx_equip_heavy",
                                              "sfx_equip_normal",
                                              "sfx_error",
                                              "sfx_failed",
                                              "sfx_interactive",
                                              "sfx_lever",
                                              "sfx_locked",
                                              "sfx_pulse",
                                              "sfx_rolling_rough",
                                              "sfx_scifi_apear",
                                              "sfx_scroll",
                                              "sfx_stabilization",
                                              "sfx_swoosh"};

}  // namespace

// The overload picks the table by the argument's type; lookup itself would accept an enum with
// another enum's table.
std::string name(BGM_data v) {
  return lookup(kBgm, v);
}
std::string name(UI_data v) {
  return lookup(kUi, v);
}
std::string name(EFFECT_data v) {
  return lookup(kEffect, v);
}
std::string name(SFX_data v) {
  return lookup(kSfx, v);
}

}  // namespace AudioData
