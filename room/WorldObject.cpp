/*
 * Keeps the object's collider in step with ActiveScript, at start and at each flip.
 */
#include "room/WorldObject.h"

HF_REGISTER_COMPONENT(WorldObject);

void WorldObject::awake() {
  _mycollider = getComponent<hf::Collider>();
}

void WorldObject::start() {
  if (_mycollider && ConnetCollider) _mycollider->setEnabled(ActiveScript);
}

void WorldObject::CallActiveTrigger() {
  // Flips even without a connected collider; a flip made before start is what start then applies.
  ActiveScript = !ActiveScript;
  if (_mycollider && ConnetCollider) _mycollider->setEnabled(ActiveScript);
}

void WorldObject::describe(hf::Fields& f) {
  f("ActiveScript", ActiveScript);
  f("ConnetCollider", ConnetCollider);
  f.method("CallActiveTrigger", [this] { CallActiveTrigger(); });
}
