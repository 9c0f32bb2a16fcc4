#pragma once
// A tappable object that can be switched live or dead; its collider follows when ConnetCollider
// is set. A callback bound in data may flip it through CallActiveTrigger.
#include "physics/collider.h"
#include "room/Touch_Event.h"

class WorldObject : public Touch_Event {
  HF_COMPONENT(WorldObject)

 public:
  bool ActiveScript = true;
  bool ConnetCollider = true;
  hf::Ref<hf::Collider> _mycollider;  // the object's own collider, found at creation; may be empty

  // Flips ActiveScript; the collider, when there is one and it is connected, is on exactly when
  // the object is live.
  void CallActiveTrigger() override;

  // Creation finds the collider; the first enable applies ActiveScript to it. Subclasses that
  // override either call this one.
  void awake() override;
  void start() override;
  void describe(hf::Fields& f) override;
};
