#pragma once
// The light baked into a stage's room: occlusion and bounce light traced into the vertices of its
// still meshes while the room is set up behind the fade. Each half is lit with the shared part
// (floor, middle furniture) as if it stood alone, since the halves are never seen together; the
// shared meshes carry both lights and show the one of the half in view.
#include "core/ref.h"
#include "render/scene_bake.h"
#include "scene/component.h"

class RoomBake : public hf::Component {
  HF_COMPONENT(RoomBake)

 public:
  // Adds itself to a freshly built room's root and starts tracing on worker threads.
  static hf::Ref<RoomBake> Begin(hf::Object& room);
  // Set by the window's own loop, whose frames follow the system clock: the room then waits for
  // the workers frame by frame, and the window never waits for them. Elsewhere (the tool, tests:
  // frames stepped by their caller) Apply waits for them at a fixed frame, so that a run shows
  // the same frames every time.
  static bool WaitInBackground;
  // The light may be put in now.
  bool Ready() const;
  // Puts the light into the meshes (waiting for the tracing if need be); once.
  void Apply();
  bool Applied() const { return applied_; }

  void lateUpdate() override;

 private:
  hf::SceneBake bake_;
  bool applied_ = false;
  std::size_t shown_ = 0;  // the light set of the shared meshes: 0 the back half, 1 the front
};
