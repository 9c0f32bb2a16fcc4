/*
 * Carries out what follows when a set of selectors is complete: the LED, the chime, the freeze,
 * and the stage clear once both set flags stand. The selectors write H_clear or D_clear themselves
 * and then call ClearSafeRockPassWord.
 */
#include "puzzles/Stage_016/Puzzle_S16_Locker_Manager2.h"

#include "puzzles/PuzzleFrame.h"
#include "puzzles/Stage_016/Puzzle_S16_Locker_Puzzle2.h"
#include "render/mesh_renderer.h"
#include "room/MyEventCtrl.h"
#include "scene/object.h"
#include "scene/transform.h"

HF_REGISTER_COMPONENT(Puzzle_S16_Locker_Manager2);

hf::Ref<Puzzle_S16_Locker_Manager2> Puzzle_S16_Locker_Manager2::instance;

void Puzzle_S16_Locker_Manager2::awake() {
  puzzle::registerInstance(instance, this);
}

void Puzzle_S16_Locker_Manager2::ClearSafeRockPassWord(bool heart) {
  // The glow is set outright and its keyword switched off and on, so the lit material is taken
  // up at once.
  hf::Material& led =
      (heart ? h_led : d_led)->object().getComponent<hf::MeshRenderer>()->material();
  led.emission = kSetLit;
  led.setKeyword("_EMISSION", false);
  led.setKeyword("_EMISSION", true);
  StageClear();
  puzzle::playSfx(AudioData::SFX_data::sfx_scifi_apear);
  for (auto& child : (heart ? h_ojb : d_ojb)->object().children()) {
    // Children without the selector component are skipped. A piece's own isMoving makes its
    // DoEvent return early, whatever the manager's flag of the same name says.
    if (auto* piece = child->getComponent<Puzzle_S16_Locker_Puzzle2>()) piece->isMoving = true;
  }
}

void Puzzle_S16_Locker_Manager2::StageClear() {
  // With the hearts done first, H_clear is true and D_clear false, so that call ends here; the
  // diamonds' call gets through.
  if (!H_clear || !D_clear) return;
  puzzle::playClearSound();
  puzzle::startClearEvent(myEvent_clear);
}

void Puzzle_S16_Locker_Manager2::describe(hf::Fields& f) {
  f("h_led", h_led, hf::Fields::required);
  f("d_led", d_led, hf::Fields::required);
  f("h_ojb", h_ojb, hf::Fields::required);
  f("d_ojb", d_ojb, hf::Fields::required);
  f("myEvent_clear", myEvent_clear, hf::Fields::required);
}
