#pragma once
// The base of every object in a room that reacts to a finger. The touch loop (Touch_Control) calls
// DoEvent at touch-down, DoDrag while a room drag runs and the finger is still near where it went
// down, and DoEnd at a release that was not a drag, always with the screen point (x, y, z = 0) in
// pixels from the bottom left. Everything else is a slot that subclasses may fill; the base does
// nothing. A subclass that overrides one DoEvent adds `using Touch_Event::DoEvent;` to keep the
// others visible.
#include "core/math.h"
#include "core/sequence.h"
#include "scene/component.h"

class Touch_Event : public hf::Component {
  HF_COMPONENT(Touch_Event)

 public:
  virtual void CallDoEvnet() {}
  virtual void DoEvent(hf::Vec3 position) {}
  virtual void DoDrag(hf::Vec3 position) {}
  virtual void DoEnd(hf::Vec3 position) {}
  virtual void DoEvent(int value) {}
  virtual void DoEvent(float value) {}
  virtual void DoEvent(bool flag) {}
  virtual void CallDoEvnet(hf::Object* object) {}
  virtual void CallDoEvnet(hf::Object* object, bool flag) {}
  virtual void Set_OutLineData() {}
  virtual void Remove_OutLineData() {}
  virtual void Play_OutLineData(bool flag) {}
  // Both wait one frame and end.
  virtual hf::Sequence CorDoEvnet();
  virtual hf::Sequence CorMyDoEvnet();
  virtual void CallActiveTrigger() {}

  // Disabling the component (not only hiding its object) stops what it started. Subclasses that
  // override it call this one.
  void onDisable() override;
};
