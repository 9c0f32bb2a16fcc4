#pragma once
// A key of a keypad lock. It types the name of its object (a key named 7 types "7"). Each key has
// its own lock, so several may be pressed in quick succession; pressing one again while it moves
// does nothing. This one presses as the attic's keys do: into the wall along world z and back,
// typing at the bottom of the press.
#include <string>

#include "core/ref.h"
#include "core/sequence.h"
#include "foundation/AudioData.h"
#include "room/Touch_Event.h"

class KeypadManager;

class KeypadButton : public Touch_Event {
 public:
  static constexpr float kPressDepth = 0.1f;  // world units
  static constexpr float kDownSeconds = 0.05f;
  static constexpr double kDownWait = 0.1;
  static constexpr float kUpSeconds = 0.2f;
  static constexpr double kUpWait = 0.2;

  hf::Ref<KeypadManager> manager;
  bool isPress = false;

  using Touch_Event::DoEvent;
  void DoEvent(hf::Vec3 _hit) override;
  virtual hf::Sequence OnPress();

  void describe(hf::Fields& f) override;

 protected:
  explicit KeypadButton(AudioData::SFX_data sound) : sound_(sound) {}
  void Type();
  AudioData::SFX_data sound_;
};
