#pragma once
// The hall of planets' orrery maze: circles in a glass case, turned by a left and a right button,
// steer a ball that rolls under gravity to the exit switch, which opens the case. The manager
// watches the primary pointer itself: a press in the room that lands on a circle's marker selects
// that circle for the buttons; the buttons wait for the first press of all. Once the case is open
// the buttons stay locked.
#include <vector>

#include "core/ref.h"
#include "motion/easing_field.h"
#include "scene/component.h"
#include "scene/transform.h"

class Puzzle_S17_Locker_Manager : public hf::Component {
  HF_COMPONENT(Puzzle_S17_Locker_Manager)

 public:
  static constexpr float kGlassDegrees = 90;

  static hf::Ref<Puzzle_S17_Locker_Manager> instance;

  hf::Ref<hf::Transform> Circles;
  std::vector<hf::Ref<hf::Transform>> CirclesInfo;  // Circles' children in sibling order
  hf::Ref<hf::Transform> targetObj;                 // the selected circle
  hf::Ref<hf::Transform> Glass;                     // the case's door
  hf::EasingField curve;
  float duration = 1;
  bool isDragging = false;  // the pointer is held since its last press
  bool isMoving = false;    // a button turns, or the case is open
  bool isStart = false;     // the pointer has been pressed once

  void SetScript();
  void OpenCase();
  bool caseOpen() const { return isOpen_; }
  // Switches the marker highlight of every circle off, and of the selected one on (when on).
  void ShowSelection(bool on);

  void awake() override;
  void onEnable() override;
  void update() override;
  void describe(hf::Fields& f) override;

 private:
  bool isOpen_ = false;
};
