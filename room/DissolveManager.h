#pragma once
// The reveal of a freshly loaded room: a pivot rises from just below the floor to high above it,
// and the meshes under this component's object show only what lies below the pivot's height. Put
// it on the room root, so that it covers whatever room is loaded.
#include "core/math.h"
#include "core/sequence.h"
#include "scene/component.h"
#include "scene/transform.h"

class DissolveManager : public hf::Component {
  HF_COMPONENT(DissolveManager)

 public:
  static hf::Ref<DissolveManager> instance;

  hf::Ref<hf::Transform> tr_pivot;  // its local position drives the dissolve

  static constexpr float kRevealSeconds = 1;
  static constexpr float kHideSeconds = 0.5f;

  // Blocks input and locks turning, raises the pivot over 1 s, then opens the room title card,
  // which releases both.
  hf::Sequence OnShow();
  // Sinks the room and reveals it again; nothing calls it.
  void RefleshRoom();

  void awake() override;
  void describe(hf::Fields& f) override;

 private:
  hf::Sequence MovePivot(hf::Vec3 from, hf::Vec3 to, float seconds);
  hf::Sequence HideAndShow();
  // Hands the pivot's world height to the room's height-dissolving materials.
  void ApplyHeight();
};
