#pragma once
// The ring sweep: an object turned about one of its own axes by a finger that circles its point
// on the screen. The finger's vectors from that point keep the point's depth (pixels across,
// world units deep), so the swept angle is taken in three dimensions and its sense is the z of
// their normalised cross product: near 1 or -1 for a finger well away from the centre, less
// close in. The stage 8 rings and the stage 17 drag-turn piece share it.
//
// The pointer helpers read the primary pointer as the per-frame code of those pieces and their
// managers does; a press that lands on the interface is none of the room's.
#include <cstdint>

#include "core/math.h"
#include "core/ref.h"
#include "room/Touch_Event.h"

namespace hf {
class Camera;
class Runtime;
class Transform;
}  // namespace hf

namespace puzzle {

// The axis a turning piece turns about, as scene data gives it.
enum class select_vector : std::int32_t { x = 0, y = 1, z = 2 };

// (data, 0, 0) for x, (0, data, 0) for y, (0, 0, data) for z; zero for anything else.
hf::Vec3 spinVector(select_vector spin, float data);
// The turn sense from a normalised normal: n.z for x, -n.z for y and z, 0 otherwise.
float spinSense(select_vector spin, hf::Vec3 n);

}  // namespace puzzle

// A piece turned by the ring sweep. It turns _targetobject (its own transform unless the scene
// names another) from the rest pose my_rot that it takes when it is created, so a turn is always
// measured from there; cud carries the turn from one drag to the next.
class RingSweepPiece : public Touch_Event {
 public:
  using select_vector = puzzle::select_vector;

  hf::Ref<hf::Transform> _targetobject;
  bool isDragging = false;
  float power = 1;       // degrees of turn shown per degree swept
  float rotatedata = 0;  // degrees swept, signed, since the first drag
  float cud = 0;         // where the next drag starts from
  select_vector _spin = select_vector::z;
  hf::Vec3 prevDirection{0};  // the finger minus _targetpos at the last step
  hf::Vec3 _targetpos{0};     // the turned object's screen point, z its depth
  hf::Quat my_rot{1, 0, 0, 0};

  // The signed angle swept from prevDirection to the finger at `_touch` about `_target`, added
  // to rotatedata (and cud); returns rotatedata x power.
  float handleing_spin(hf::Vec3 _touch, hf::Vec3 _target);
  static hf::Vec3 Get_Vector(select_vector spin, float _data) {
    return puzzle::spinVector(spin, _data);
  }
  static float Get_focVector(select_vector spin, hf::Vec3 _data) {
    return puzzle::spinSense(spin, _data);
  }

  void awake() override;
  void describe(hf::Fields& f) override;

 protected:
  // The finger went down at `touch`: the sweep starts from there about the object's screen point.
  void beginSweep(const hf::Camera& camera, hf::Vec3 touch);
  // The object's local rotation to the rest pose's Euler angles plus `degrees` about the axis.
  void turnFromRest(float degrees);
};

namespace puzzle {

// The main camera's screen point of a world position: pixels, z the depth from the camera.
hf::Vec3 screenPointOf(const hf::Camera& camera, hf::Vec3 world);
// The room's camera, or nullptr outside the play scene.
hf::Camera* roomCamera();

// The primary pointer as a screen point (z = 0).
hf::Vec3 pointer();
// The primary pointer went down this frame, and not on the interface.
bool pointerPressedInRoom(hf::Runtime& runtime);
// The first object a ray from the room camera through the pointer meets (default layers).
hf::Transform* objectUnderPointer();

}  // namespace puzzle
