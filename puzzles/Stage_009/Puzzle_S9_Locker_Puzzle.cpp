/*
 * Moves one key along its axis and decides where it stops. DoEvent selects the key in the manager
 * and starts DragMove; update samples the pointer into dragpos and clears isDragging at the
 * release, which ends the drag loop. CastStop fills stops_, which bounds both the drag and the
 * final Settle. Trigger callbacks keep the manager's cube lists current and start the main key's
 * exit, whose isMoving flag then holds off presses and settling.
 */
#include "puzzles/Stage_009/Puzzle_S9_Locker_Puzzle.h"

#include <algorithm>

#include "core/clock.h"
#include "core/log.h"
#include "device/input.h"
#include "physics/physics.h"
#include "puzzles/PuzzleFrame.h"
#include "puzzles/Stage_009/Puzzle_S9_Locker_Manager.h"
#include "scene/object.h"
#include "scene/transform.h"

HF_REGISTER_COMPONENT(Puzzle_S9_Locker_Puzzle);

namespace {

int axisOf(Puzzle_S9_Locker_Puzzle::select_vector v) {
  return int(v);
}
// Guards the indexing of a vector by an axis value read from the fields.
bool isAxis(Puzzle_S9_Locker_Puzzle::select_vector v) {
  return int(v) >= 0 && int(v) <= 2;
}

}  // namespace

void Puzzle_S9_Locker_Puzzle::awake() {
  if (object().childCount() > 0) rayObject = &object().child(0).transform();
}

void Puzzle_S9_Locker_Puzzle::DoEvent(hf::Vec3 _hit) {
  if (rhManager->isMoving) return;
  puzzle::playSfx(AudioData::SFX_data::sfx_button_plastic_normal);
  // Both start at the press point, so the first pass of DragMove sees no travel.
  touchpos = dragpos = _hit;
  isDragging = true;
  rhManager->SelectKey(&object());
  // The previous drag may still be waiting for its physics step; left running, it would settle the
  // key in the middle of the new drag.
  drag_.stop();
  drag_ = startSequence(DragMove());
}

void Puzzle_S9_Locker_Puzzle::update() {
  if (!isDragging) return;
  if (hf::input().pointerHeld()) {
    dragpos = hf::Vec3(hf::input().pointerPosition(), 0);
  } else {
    isDragging = false;
  }
}

// A missing side does not limit. The high stop is applied last, so it wins if the two ever cross.
float Puzzle_S9_Locker_Puzzle::Stops::clamp(float v) const {
  if (low) v = std::max(v, *low);
  if (high) v = std::min(v, *high);
  return v;
}

std::optional<hf::Vec3> Puzzle_S9_Locker_Puzzle::CastStop(float sense) {
  hf::Vec3 direction = KeyDirection(sense);
  if (direction == hf::Vec3(0)) return std::nullopt;
  auto hit = hf::Physics::raycast(rayObject->position(), direction, kRayLength);
  // A miss leaves stops_ untouched, so a stop found earlier in the drag still holds.
  if (!hit) return std::nullopt;
  float h = hit->point[axisOf(key_move)];
  float value = KeyDirectionValue(sense);
  // The stop lies KeyMaxDir short of the obstacle: with KeyMaxDir 1, a hit at -3 sets low to -2
  // and a hit at 5 sets high to 4.
  if (value < 0) stops_.low = h + KeyMaxDir;
  if (value > 0) stops_.high = h - KeyMaxDir;
  return hit->point;
}

// The key's place is an anchor (objpos) plus the finger's travel since the matching anchor
// (touchpos), scaled by move_power. The two anchors must be moved together, or the key would jump
// by the travel between them.
hf::Sequence Puzzle_S9_Locker_Puzzle::DragMove() {
  hf::Transform& t = transform();
  int axis = axisOf(key_move);
  hf::Vec3 objpos = t.position();
  hf::Vec3 nowpos = dragpos;
  hf::Vec3 hitpos(0);
  float dirvalue = 0;
  bool stopKnown = false;  // the last stop ray met something
  hf::log::info("터치 시작");
  // Both neighbours, so that no motion goes unchecked whichever way it runs.
  stops_ = {};
  CastStop(1);
  CastStop(-1);
  while (isDragging) {
    float a = isAxis(key_touch) ? (dragpos - touchpos)[axisOf(key_touch)] : 0;
    float keydir = Get_NormalVectorOne(key_touch, dragpos - nowpos);
    // Caps the travel from the anchor: with a limit of 360 and a move_power of 0.01, one stroke
    // reaches at most 3.6 units.
    float m = std::clamp(a, -_Maxlimit, _Maxlimit);
    float value = KeyDirectionValue(keydir);
    // KeyDirectionValue counts a still finger as the non-positive sense, so a still pass can cast
    // too; the reset of dirvalue at the end of that pass makes the next motion cast for its own
    // sense.
    if (value != dirvalue) {
      dirvalue = value;
      auto hit = CastStop(keydir);
      stopKnown = hit.has_value();
      if (hit) {
        hitpos = *hit;
        hf::Vec3 origin = rayObject->position();
        hf::log::info("({}, {}, {}) / ({}, {}, {})", hitpos.x, hitpos.y, hitpos.z, origin.x,
                      origin.y, origin.z);
      }
    }
    if (keydir != 0) {
      hf::Vec3 v = Get_Vector(key_move, m * move_power);
      float n = (objpos + v)[axis], h = hitpos[axis];
      // Moving down with the hit at 1 and KeyMaxDir 1, a target of 2.5 is free, while 1.8 is not
      // and puts the key at 2.
      bool free = dirvalue < 0 ? n > h + KeyMaxDir : n < h - KeyMaxDir;
      if (dirvalue != 0 && stopKnown) {
        hf::Vec3 p;
        if (free) {
          p = objpos + v;
        } else {
          // The stop becomes the new anchor, so a finger that overshot and turns back moves the
          // key at once, without first retracing the overshoot. The other coordinates come from
          // the hit point as well.
          objpos = hitpos + Get_Vector(key_move, dirvalue < 0 ? KeyMaxDir : -KeyMaxDir) +
                   hf::Vec3(kStopOffsetX, 0, 0);
          p = objpos;
          touchpos = dragpos;
          hf::log::info("{}{}", dirvalue < 0 ? "자동 이동2" : "자동 이동1", objpos[axis]);
        }
        p[axis] = stops_.clamp(p[axis]);
        t.setPosition(p);
      }
    } else {
      // Travel that the limit swallowed is dropped here, and the next stroke counts from where the
      // key really stands.
      objpos = t.position();
      touchpos = dragpos;
      dirvalue = 0;
    }
    nowpos = dragpos;
    co_await hf::nextFrame();
  }
  // The cells a key covers come from its trigger at the physics steps, which a frame may lack:
  // it settles once a step has seen where it was let go.
  std::uint64_t released = fixedSteps_;
  while (fixedSteps_ == released)
    co_await hf::nextFrame();
  Settle();
}

void Puzzle_S9_Locker_Puzzle::Settle() {
  if (rhManager->isMoving) return;  // the main key's rise has taken it over
  hf::Transform& t = transform();
  auto p = rhManager->Last_KeyPosition();
  // Covering too few cubes, the key stays where it was let go.
  if (!p) return;
  int axis = axisOf(key_move);
  hf::Vec3 at = t.position();
  // Only the sliding axis changes, and the cubes' mean may not carry the key past a stop.
  at[axis] = stops_.clamp((*p)[axis]);
  t.setPosition(at);
  hf::log::info("({}, {}, {})", at.x, at.y, at.z);
}

void Puzzle_S9_Locker_Puzzle::onTriggerEnter(hf::Component& other) {
  rhManager->AddCubeInfo(&object(), &other.object());
  if (rhManager->isMoving || object().name() != "MainKey" || other.object().tag() != "Clear")
    return;
  // Ends DragMove's loop; its closing Settle then finds isMoving set and leaves the key to the
  // rise.
  isDragging = false;
  startSequence(MoveToTargetPosition());
}

void Puzzle_S9_Locker_Puzzle::onTriggerExit(hf::Component& other) {
  rhManager->RemoveCubeInfo(&object(), &other.object());
}

hf::Sequence Puzzle_S9_Locker_Puzzle::MoveToTargetPosition() {
  // Set before the first wait, so that a second contact with the exit cannot start another rise.
  rhManager->isMoving = true;
  hf::Transform& t = transform();
  hf::Vec3 startPosition = t.position();
  moveTimer = 0;
  targetPosition = hf::Vec3(startPosition.x, kExitHeight, startPosition.z);
  while (moveTimer < moveDuration) {
    moveTimer += float(hf::frameTime().delta);
    // The last frame usually overshoots: 1.02 s of a 1 s rise is held to 1, so the key ends
    // exactly at the target height.
    float f = moveDuration > 0 ? std::clamp(moveTimer / moveDuration, 0.0f, 1.0f) : 1.0f;
    t.setPosition(glm::mix(startPosition, targetPosition, f));
    co_await hf::nextFrame();
  }
  rhManager->ClearPuzzle();
}

// Must agree with KeyDirectionValue, which gives the same sense as a sign on the world axis; z is
// flipped in both. For x the zero vector tells CastStop there is nothing to probe.
hf::Vec3 Puzzle_S9_Locker_Puzzle::KeyDirection(float keydir) const {
  const hf::Transform& t = transform();
  switch (key_move) {
    case select_vector::y:
      return keydir > 0 ? t.up() : -t.up();
    case select_vector::z:
      return keydir > 0 ? -t.forward() : t.forward();
    default:
      return hf::Vec3(0);
  }
}

float Puzzle_S9_Locker_Puzzle::KeyDirectionValue(float keydir) const {
  switch (key_move) {
    case select_vector::y:
      return keydir > 0 ? 1.0f : -1.0f;
    case select_vector::z:
      return keydir > 0 ? -1.0f : 1.0f;
    default:
      return 0;
  }
}

// Reduces the motion to its sign along one axis: 3 pixels give 1, -3 give -1.
float Puzzle_S9_Locker_Puzzle::Get_NormalVectorOne(select_vector _spin, hf::Vec3 _data) {
  if (!isAxis(_spin)) return 0;
  float c = _data[axisOf(_spin)];
  return std::abs(c) <= kStillSense ? 0.0f : (c > 0 ? 1.0f : -1.0f);
}

hf::Vec3 Puzzle_S9_Locker_Puzzle::Get_Vector(select_vector _spin, float _data) {
  hf::Vec3 v(0);
  if (isAxis(_spin)) v[axisOf(_spin)] = _data;
  return v;
}

hf::Vec3 Puzzle_S9_Locker_Puzzle::Get_Vector(select_vector _spin, hf::Vec3 _data) {
  return isAxis(_spin) ? Get_Vector(_spin, _data[axisOf(_spin)]) : hf::Vec3(0);
}

float Puzzle_S9_Locker_Puzzle::Get_VectorOne(select_vector _spin, hf::Vec3 _data) {
  return isAxis(_spin) ? _data[axisOf(_spin)] : 0;
}

// Replaces the component, it does not sum: for y, (1, 2, 3) with (7, 8, 9) gives (1, 8, 3).
hf::Vec3 Puzzle_S9_Locker_Puzzle::Get_AddVector(select_vector _spin, hf::Vec3 _origin,
                                                hf::Vec3 _data) {
  if (isAxis(_spin)) _origin[axisOf(_spin)] = _data[axisOf(_spin)];
  return _origin;
}

// rhManager and _Maxlimit are absent because the manager's awake sets them.
void Puzzle_S9_Locker_Puzzle::describe(hf::Fields& f) {
  f("KeyMaxDir", KeyMaxDir);
  f("move_power", move_power, hf::Fields::required);
  f("MaxKeyCount", MaxKeyCount, hf::Fields::required);
  f("key_move", key_move, hf::Fields::required);
  f("key_touch", key_touch, hf::Fields::required);
  f("moveDuration", moveDuration);
}
