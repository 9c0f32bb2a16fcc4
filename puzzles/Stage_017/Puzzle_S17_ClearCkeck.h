#pragma once
// The orrery's exit switch: a trigger that the ball sets off once. It sinks along its own y and
// then opens the case. Every frame it also holds the ball in its lane while the maze is not
// zoomed into (its rigid body frozen along world x), and refreshes the selected circle's
// highlight every 0.4 s while it is.
#include "core/ref.h"
#include "scene/component.h"

namespace hf {
class Object;
}

class Puzzle_S17_ClearCkeck : public hf::Component {
  HF_COMPONENT(Puzzle_S17_ClearCkeck)

 public:
  static constexpr float kHighlightSeconds = 0.4f;

  static hf::Ref<Puzzle_S17_ClearCkeck> instance;

  hf::Ref<hf::Object> ball;  // carries the rigid body
  bool push_switch = false;
  bool zoom = false;  // the room's zoom flag, this frame
  float moveY = -0.15f;
  float duration = 0.3f;
  float delayTimer = kHighlightSeconds;

  void SwitchPuch();
  // Lights the selected circle's marker.
  void StartPuzzle();

  void awake() override;
  void update() override;
  void onTriggerEnter(hf::Component& other) override;
  void describe(hf::Fields& f) override;

 private:
  void HoldBall(bool frozen);
};
