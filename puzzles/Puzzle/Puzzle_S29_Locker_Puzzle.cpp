/*
 * Takes a piece through lift, scan, carry and drop, with the selection held in the manager so that
 * the pieces share it. A tap enters DoEvent, which starts the lift and scans at once; the end of
 * the lift puts the piece in check_obj, and only then does the manager accept a slot tap.
 * ChangePos runs on the piece in instance but moves the one that is first in check_obj. Trigger
 * contacts keep clear_check up to date on their own, and the solved test follows the drop.
 */
#include "puzzles/Puzzle/Puzzle_S29_Locker_Puzzle.h"

#include <algorithm>

#include "motion/object_tweens.h"
#include "puzzles/Puzzle/Puzzle_S29_Locker_Manager.h"
#include "puzzles/PuzzleFrame.h"
#include "render/highlight_effect.h"
#include "scene/object.h"
#include "scene/transform.h"

HF_REGISTER_COMPONENT(Puzzle_S29_Locker_Puzzle);

hf::Ref<Puzzle_S29_Locker_Puzzle> Puzzle_S29_Locker_Puzzle::instance;

namespace {

using Manager = Puzzle_S29_Locker_Manager;

const hf::Vec3 kUp{0, 1, 0};
const hf::Vec3 kForward{0, 0, 1};

// Distance is part of the comparison, so one collider met from two origins gives two different
// hits: 1.5 away from one ray's start, it is 1.0 away from the next.
bool sameHit(const hf::RaycastHit& a, const hf::RaycastHit& b) {
  return a.collider == b.collider && a.point == b.point && a.normal == b.normal &&
         a.distance == b.distance;
}

bool contains(const std::vector<hf::RaycastHit>& hits, const hf::RaycastHit& hit) {
  return std::any_of(hits.begin(), hits.end(),
                     [&](const hf::RaycastHit& h) { return sameHit(h, hit); });
}

bool isSlot(const hf::RaycastHit& hit) {
  hf::Object* o = hit.object();
  return o && Manager::instance->IsSlot(&o->transform());
}

}  // namespace

void Puzzle_S29_Locker_Puzzle::awake() {
  puzzle::registerInstance(instance, this);
  for (auto* hits : {&hits_up, &hits_down, &hits_forward, &hits_back})
    hits->reserve(kSideHits);
}

void Puzzle_S29_Locker_Puzzle::SetMarker(bool on) {
  if (object().childCount() == 0) return;
  if (auto* effect = object().child(0).getComponent<hf::HighlightEffect>()) effect->setSelected(on);
}

void Puzzle_S29_Locker_Puzzle::DoEvent(hf::Vec3 _hit) {
  Manager& m = *Manager::instance;
  if (!m.isMoving) {
    if (isSelect) return;
    puzzle::playSfx(AudioData::SFX_data::sfx_button_plastic_normal);
    isSelect = true;
    // Set before the lift ends, so a tap on another piece meanwhile takes the switch path and is
    // dropped there, check_obj being still empty.
    m.isMoving = true;
    Lift(&Puzzle_S29_Locker_Puzzle::OnMoveComplete);
    Scan();
    return;
  }
  // Another piece is lifted: switch to this one, once the first lift has ended.
  if (isSelect || m.isMoving_s || m.check_obj.empty()) return;
  // Holds until OnMoveComplete_S. Meanwhile other pieces refuse taps, and since PutBack takes the
  // old piece out of check_obj, the manager reads no slot tap either.
  m.isMoving_s = true;
  // Has to come before Scan: it empties position_objs, which Scan then fills for this piece.
  PutBack(*m.check_obj[0]->getComponent<Puzzle_S29_Locker_Puzzle>());
  isSelect = true;
  puzzle::playSfx(AudioData::SFX_data::sfx_button_plastic_normal);
  Lift(&Puzzle_S29_Locker_Puzzle::OnMoveComplete_S);
  Scan();
}

void Puzzle_S29_Locker_Puzzle::PutBack(Puzzle_S29_Locker_Puzzle& lifted) {
  Manager& m = *Manager::instance;
  // The way back uses the tapped piece's duration and curve, and the position the lifted piece
  // saved in its own Lift.
  hf::tween::move(lifted.transform(), lifted.curPos, duration).ease(curve);
  lifted.isSelect = false;
  lifted.SetMarker(false);
  // Must precede the clear below, since HighlightOffered walks position_objs to find what to
  // switch off.
  m.HighlightOffered(false);
  lifted.ClearHits();
  m.position_objs.clear();
  std::erase(m.check_obj, hf::Ref<hf::Transform>(&lifted.transform()));
}

void Puzzle_S29_Locker_Puzzle::Lift(void (Puzzle_S29_Locker_Puzzle::*done)()) {
  SetMarker(true);
  hf::Transform& t = transform();
  curPos = t.position();
  // A w of 0 applies the piece's rotation and scale but not its position. With moveZ at 0.5 and no
  // rotation or scale, up is (0.5, 0, 0).
  hf::Vec3 up = hf::Vec3(t.localToWorld() * hf::Vec4(moveZ, 0, 0, 0));
  moveTween = hf::tween::move(t, curPos + up, duration).ease(curve).onComplete([this, done] {
    (this->*done)();
  });
}

// check_obj is empty when a lift ends, so the piece lands at index 0, where the manager and
// ChangePos look for it.
void Puzzle_S29_Locker_Puzzle::OnMoveComplete() {
  auto& list = Manager::instance->check_obj;
  hf::Ref<hf::Transform> self = &transform();
  if (std::find(list.begin(), list.end(), self) == list.end()) list.push_back(self);
}

void Puzzle_S29_Locker_Puzzle::OnMoveComplete_S() {
  OnMoveComplete();
  Manager::instance->isMoving_s = false;
}

void Puzzle_S29_Locker_Puzzle::Scan() {
  // A spread of zero or less would never reach the scan's end.
  if (raySpread <= 0) return;
  hf::Vec3 from = transform().position();
  // Up and down offer their nearest recorded hit; forward and back any of their first three, so
  // long as the first is a slot.
  auto along = [&](hf::Vec3 dir, float g, std::vector<hf::RaycastHit>& hits, bool sideways) {
    // The origin moves out with g as well. With the defaults the rays start 0.5, 1, 1.5 and 2 from
    // the piece, and the last one ends 4 away.
    auto hit = hf::Physics::raycast(from + g * dir, dir, rayLength);
    bool room = !sideways || int(hits.size()) < kSideHits;
    if (hit && room && !contains(hits, *hit)) hits.push_back(*hit);
    if (hits.empty()) return;
    if (!sideways) {
      // The front never changes during a scan, so later steps offer the same hit again and
      // AddPosition ignores the repeat.
      AddPosition(hits.front());
    } else if (isSlot(hits.front())) {
      // The back is the newest record: as hits are added, each is offered in turn, and AddPosition
      // drops those that are not slots.
      AddPosition(hits.back());
    }
  };
  for (float g = raySpread; g <= rayLength; g += raySpread) {
    along(kUp, g, hits_up, false);
    along(-kUp, g, hits_down, false);
    along(kForward, g, hits_forward, true);
    along(-kForward, g, hits_back, true);
  }
}

void Puzzle_S29_Locker_Puzzle::AddPosition(const hf::RaycastHit& hit) {
  Manager& m = *Manager::instance;
  if (!isSlot(hit)) return;
  hf::Ref<hf::Transform> slot = &hit.object()->transform();
  if (std::find(m.position_objs.begin(), m.position_objs.end(), slot) == m.position_objs.end())
    m.position_objs.push_back(slot);
  position_objs = &m.position_objs;
  m.HighlightOffered(true);
}

// Needed before the piece scans again: an old first hit would stay at the front and decide what is
// offered from the new position.
void Puzzle_S29_Locker_Puzzle::ClearHits() {
  for (auto* hits : {&hits_up, &hits_down, &hits_forward, &hits_back})
    hits->clear();
}

void Puzzle_S29_Locker_Puzzle::ChangePos() {
  Manager& m = *Manager::instance;
  if (m.check_obj.size() != 2) return;
  hf::Ref<Puzzle_S29_Locker_Puzzle> piece =
      m.check_obj[0]->getComponent<Puzzle_S29_Locker_Puzzle>();
  hf::Vec3 slot = m.check_obj[1]->position();
  puzzle::playSfx(AudioData::SFX_data::sfx_equip_normal);
  piece->SetMarker(false);
  piece->isSelect = false;
  puzzle::block(true);
  // Copied to locals so that the completions hold plain values and the moved piece, not this. A
  // moveZ of 0.5 gives a drop of -0.5 along the moved piece's own x.
  float drop = -moveZ, dropSeconds = duration;
  hf::Easing ease = curve;
  hf::tween::move(piece->transform(), slot, change_duration)
      .ease(ease)
      .onComplete([piece, drop, dropSeconds, ease] {
        hf::tween::moveBy(piece->transform(), {drop, 0, 0}, dropSeconds, hf::Space::local)
            .ease(ease)
            .onComplete([piece] {
              Manager& m = *Manager::instance;
              // Cleared before ClearCheck, which sets it again on a solved board; in the other
              // order the solved board would unlock.
              m.isMoving = false;
              m.position_objs.clear();
              piece->ClearHits();
              m.check_obj.clear();
              puzzle::block(false);
              m.ClearCheck();
            });
      });
}

void Puzzle_S29_Locker_Puzzle::onTriggerEnter(hf::Component& other) {
  // Only a piece's own contact says whether its target is taken: a piece carried over another's
  // target, or brushing it, leaves that target as it is, so six pieces at home always solve.
  if (&other.transform() != transform_obj.get()) return;
  auto& list = Manager::instance->clear_check;
  if (std::find(list.begin(), list.end(), transform_obj) == list.end())
    list.push_back(transform_obj);
}

void Puzzle_S29_Locker_Puzzle::onTriggerExit(hf::Component& other) {
  if (&other.transform() != transform_obj.get()) return;
  std::erase(Manager::instance->clear_check, transform_obj);
}

void Puzzle_S29_Locker_Puzzle::describe(hf::Fields& f) {
  f("curve", curve);
  f("moveZ", moveZ);
  f("duration", duration);
  f("change_duration", change_duration);
  f("transform_obj", transform_obj, hf::Fields::required);
  f("rayLength", rayLength);
  f("raySpread", raySpread);
}
