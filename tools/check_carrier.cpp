// The carrier's limits: one middle slot (the levers take from it through its instance), and
// seven slots in all, each a trigger volume owned by a different object that its triggers can
// notice, since the manager solves at exactly seven counted.
#include <set>

#include "physics/collider.h"
#include "puzzles/Stage_021/Puzzle_S21_Locker_CheckPos.h"
#include "puzzles/Stage_021/Puzzle_S21_Locker_Manager.h"
#include "puzzles/Stage_021/Puzzle_S21_Locker_MiddlePos.h"
#include "tools/check_turning.h"

namespace {

bool isTrigger(const hf::Object& o) {
  auto* c = o.getComponent<hf::Collider>();
  return c && c->isTrigger();
}

// The slot's object must be one the trigger volumes notice: a collider that is not a trigger.
void checkSlot(CheckReport& report, const std::string& file, const hf::Component& slot,
               const hf::Ref<hf::Transform>& clear, std::set<const hf::Transform*>& owners) {
  std::string where = slot.object().path();
  if (!isTrigger(slot.object()))
    report.fault(file, where, "", "a slot is a trigger volume: give it a trigger collider");
  if (!clear) return;
  auto* c = clear->object().getComponent<hf::Collider>();
  if (!c || c->isTrigger())
    report.fault(file, where, "Clear_Obj",
                 clear->object().path() + " has no solid collider, so no slot ever notices it");
  if (!owners.insert(clear.get()).second)
    report.fault(file, where, "Clear_Obj",
                 clear->object().path() + " belongs in another slot too, so seven never count");
}

}  // namespace

void checkCarrier(CheckReport& report, const std::string& file, hf::Runtime& runtime) {
  auto managers = allOf<Puzzle_S21_Locker_Manager>(runtime);
  auto middles = allOf<Puzzle_S21_Locker_MiddlePos>(runtime);
  auto slots = allOf<Puzzle_S21_Locker_CheckPos>(runtime);
  if (managers.empty() && middles.empty() && slots.empty()) return;
  report.count("carriers", int(managers.size()));
  std::string where = managers.empty() ? "" : managers[0]->object().path();
  if (middles.size() != 1)
    report.fault(file, where, "",
                 "the carrier needs one middle slot, and has " + std::to_string(middles.size()));
  std::set<const hf::Transform*> owners;
  for (auto* m : middles)
    checkSlot(report, file, *m, m->Clear_Obj, owners);
  for (auto* s : slots)
    checkSlot(report, file, *s, s->Clear_Obj, owners);
  int count = int(middles.size() + slots.size());
  if (count != Puzzle_S21_Locker_Manager::kObjects)
    report.fault(file, where, "",
                 "the carrier counts " + std::to_string(Puzzle_S21_Locker_Manager::kObjects) +
                     " objects home, and has " + std::to_string(count) + " slots");
}
