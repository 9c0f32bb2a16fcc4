#pragma once
// A sliding key. Pressed, it follows the finger along its one world axis (key_move), driven by
// the finger's travel along one screen axis (key_touch) times move_power, until it comes within
// KeyMaxDir of what its stop ray met: each time the finger's sense along the drag axis changes, a
// ray from rayObject looks along the key's axis that way for the next obstacle. A pause
// re-anchors the drag. Released, it settles onto the grid cubes it covers. The main key that
// touches the exit rises out of the frame to kExitHeight and the lock is solved.
//
// The key never goes where no stop is known: a stroke whose ray meets nothing leaves it where it
// is, and the stops found on both sides at the press, kept for the whole drag and applied to the
// settling too, hold it between its neighbours however far the finger jumps in a frame.
#include <cstdint>
#include <optional>

#include "core/math.h"
#include "core/ref.h"
#include "core/sequence.h"
#include "room/Touch_Event.h"

class Puzzle_S9_Locker_Manager;

class Puzzle_S9_Locker_Puzzle : public Touch_Event {
  HF_COMPONENT(Puzzle_S9_Locker_Puzzle)

 public:
  enum class select_vector : std::int32_t { x = 0, y = 1, z = 2 };
  static constexpr float kRayLength = 100;
  static constexpr float kExitHeight = 16.74f;  // world y the main key rises to
  static constexpr float kStopOffsetX = 0.1f;   // added to a stop's world x
  static constexpr float kStillSense = 1e-5f;   // a finger motion no longer than this is none

  hf::Ref<Puzzle_S9_Locker_Manager> rhManager;
  hf::Ref<hf::Transform> rayObject;
  bool isDragging = false;
  float _Maxlimit = 1;  // pixels
  float KeyMaxDir = 1;
  float move_power = 0.01f;  // world units per pixel; the sign sets the sense
  std::int32_t MaxKeyCount = 1;
  hf::Vec3 touchpos{0};
  hf::Vec3 dragpos{0};
  select_vector key_move = select_vector::y;
  select_vector key_touch = select_vector::y;
  hf::Vec3 targetPosition{0};
  float moveDuration = 1;
  float moveTimer = 0;

  using Touch_Event::DoEvent;
  void DoEvent(hf::Vec3 _hit) override;
  hf::Sequence DragMove();
  hf::Sequence MoveToTargetPosition();

  hf::Vec3 KeyDirection(float keydir) const;
  float KeyDirectionValue(float keydir) const;
  static float Get_NormalVectorOne(select_vector _spin, hf::Vec3 _data);
  static hf::Vec3 Get_Vector(select_vector _spin, float _data);
  static hf::Vec3 Get_Vector(select_vector _spin, hf::Vec3 _data);
  static float Get_VectorOne(select_vector _spin, hf::Vec3 _data);
  static hf::Vec3 Get_AddVector(select_vector _spin, hf::Vec3 _origin, hf::Vec3 _data);
  void Dotoc_Drag(hf::Vec3 _pos) { dragpos = _pos; }
  void Dotoc_End() { isDragging = false; }

  void awake() override;
  void update() override;
  void fixedUpdate() override { ++fixedSteps_; }
  void onTriggerEnter(hf::Component& other) override;
  void onTriggerExit(hf::Component& other) override;
  void describe(hf::Fields& f) override;

 private:
  // The limits of the key's position along its axis, from the obstacles its rays met: below
  // (sense -1) and above (sense +1). Empty: no stop known that way.
  struct Stops {
    std::optional<float> low, high;
    float clamp(float v) const;
  };
  // Casts the stop ray of `sense` (+1 or -1); the hit point, when it met something.
  std::optional<hf::Vec3> CastStop(float sense);
  void Settle();

  Stops stops_;
  std::uint64_t fixedSteps_ = 0;
  hf::SequenceHandle drag_;
};
