#pragma once
// The lights-out grid whose buttons turn blue: a press flips the button and its four
// neighbours, and the grid is solved when every button is blue, checked at the bottom of the
// press and acted on once it is back. Solved, its LED flashes green, a door chime sounds, and
// the panel that holds the manager slides five units along its own x, out of the way.
#include <vector>

#include "core/ref.h"
#include "core/sequence.h"
#include "scene/component.h"

class MyEventCtrl;
namespace hf {
class SpriteRenderer;
class Transform;
}  // namespace hf

class Puzzle_S18_Locker_Manager : public hf::Component {
  HF_COMPONENT(Puzzle_S18_Locker_Manager)

 public:
  static constexpr float kFlashSeconds = 0.5f;
  static constexpr float kSlide = 5;  // along the panel's own x
  static constexpr float kSlideSeconds = 1;

  static hf::Ref<Puzzle_S18_Locker_Manager> instance;

  hf::Ref<hf::SpriteRenderer> sp_led;
  hf::Ref<MyEventCtrl> myEvent_clear;
  std::vector<hf::Ref<hf::Transform>> Btns;  // the button holders, taken at start
  hf::Ref<hf::Transform> btn_obj;
  bool isMoving = false;  // a press or a reset runs, or the grid is solved
  bool allBlue = false;

  // Sets allBlue when every button is on.
  void Clear();
  void StartBlinkEffect();

  void awake() override;
  void start() override;
  void describe(hf::Fields& f) override;

 private:
  hf::Sequence Solved();
};
