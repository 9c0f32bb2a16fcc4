#pragma once
// One step of an event list. The list player starts PlayEvent() as a sequence of the MyEventCtrl
// that plays the list (not of the step's own object) and waits for it to end.
#include "core/sequence.h"
#include "foundation/AudioData.h"
#include "scene/component.h"

class MyEvents : public hf::Component {
  HF_COMPONENT(MyEvents)

 public:
  AudioData::SFX_data sfx = AudioData::SFX_data::sfx_none;  // played by the kinds that use one

  // Waits one frame; each kind overrides it.
  virtual hf::Sequence PlayEvent();

  void describe(hf::Fields& f) override;

 protected:
  // The object of which this step's object is a direct child; raises ScriptError when none.
  hf::Object& Parent() const;
  // Plays sfx as an object sound (sfx_none plays nothing).
  void PlaySfx() const;
};
