#pragma once
// The lights-out grid that glows green: a press lights or darkens the button and the neighbours
// its rays meet along the world's z and x, and a row of LEDs counts the lit buttons, green from
// the first. Solved, the clear list starts; a grid solved while the room shows its front half
// drops the wall and turns the room to its back half first.
#include <vector>

#include "core/math.h"
#include "core/ref.h"
#include "scene/component.h"

class MyEventCtrl;
namespace hf {
class MeshRenderer;
class Transform;
}  // namespace hf

class Puzzle_S30_Locker_Manager : public hf::Component {
  HF_COMPONENT(Puzzle_S30_Locker_Manager)

 public:
  static constexpr float kLedSeconds = 0.5f;

  static hf::Ref<Puzzle_S30_Locker_Manager> instance;

  hf::Ref<MyEventCtrl> myEvent_clear;
  std::vector<hf::Ref<hf::Transform>> Btns;             // the buttons, taken at start
  std::vector<hf::Ref<hf::Transform>> Btns_clearcheck;  // the buttons lit now
  std::vector<hf::Ref<hf::Transform>> led_info;         // the LED holders, taken at start
  hf::Ref<hf::Transform> led_obj, btn_obj;
  bool isMoving = false;  // a press runs, or the grid is solved
  bool allBlue = false;
  hf::Color current_color{0, 0, 0, 0};  // the LEDs' off glow, from the first holder's own
  hf::Ref<hf::MeshRenderer> material;   // that holder's renderer

  // Sets allBlue when every button is lit.
  void Clear();
  // Lit buttons into Btns_clearcheck, dark ones out.
  void ClearCheck();
  void ChangeLedColor(hf::Transform& led);
  void ResetLedColor(hf::Transform& led);
  void StartBlinkEffect();

  void awake() override;
  void start() override;
  void update() override;
  void describe(hf::Fields& f) override;

 private:
  enum class Led { unset, off, lit };
  std::vector<Led> ledShown_;  // what each LED was last sent to
};
