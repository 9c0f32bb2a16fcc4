#pragma once
// The names of every sound. A member's name is its clip's resource name, spelled exactly, under the
// folder of its kind; the values are what scene data stores.
#include <string>

namespace AudioData {

enum class BGM_data { bgm_1 = 0, bgm_2, bgm_3, bgm_4, bgm_5, bgm_clear };

enum class UI_data {
  ui_button_light = 0,
  ui_button_normal,
  ui_itemSelect,
  ui_popup,
  ui_recieve_gold,
  ui_searchAbilty,
  ui_solution,
  ui_zoomView,
  ui_viewObject,
};

enum class EFFECT_data {
  effect_start = 0,
  effect_clear,
  effect_puzzleClear,
  effect_getItem,
  effect_useItem,
  effect_grow,
  effect_unlock,
};

enum class SFX_data {
  sfx_none = 0,
  sfx_beep,
  sfx_button_metal_heavy,
  sfx_button_metal_normal,
  sfx_button_plastic_light,
  sfx_button_plastic_normal,
  sfx_button_screen,
  sfx_cabinet,
  sfx_cloth,
  sfx_door_electronic,
  sfx_door_metal,
  sfx_door_open,
  sfx_drawer,
  sfx_equip_heavy,
  sfx_equip_normal,
  sfx_error,
  sfx_failed,
  sfx_interactive,
  sfx_lever,
  sfx_locked,
  sfx_pulse,
  sfx_rolling_rough,
  sfx_scifi_apear,
  sfx_scroll,
  sfx_stabilization,
  sfx_swoosh,
};

// The member's name, or an empty text for a value outside the enumeration.
std::string name(BGM_data v);
std::string name(UI_data v);
std::string name(EFFECT_data v);
std::string name(SFX_data v);

}  // namespace AudioData
