// The ball maze's limits: every circle can be selected (its first child, the marker, has a
// collider), the ball is a rigid body the switch's trigger can notice, and the switch is a
// trigger.
#include "physics/collider.h"
#include "physics/rigidbody.h"
#include "puzzles/Stage_017/Puzzle_S17_ClearCkeck.h"
#include "puzzles/Stage_017/Puzzle_S17_Locker_Manager.h"
#include "tools/check_turning.h"

void checkMaze(CheckReport& report, const std::string& file, hf::Runtime& runtime) {
  for (auto* m : allOf<Puzzle_S17_Locker_Manager>(runtime)) {
    report.count("ball mazes");
    if (!m->Circles) continue;
    hf::Object& circles = m->Circles->object();
    if (circles.childCount() == 0)
      report.fault(file, circles.path(), "", "a maze with no circles has nothing to turn");
    for (auto& circle : circles.children()) {
      if (circle->childCount() == 0 || !circle->child(0).getComponent<hf::Collider>())
        report.fault(file, circle->path(), "",
                     "a circle's first child is its marker, with the collider a tap selects");
    }
  }
  for (auto* s : allOf<Puzzle_S17_ClearCkeck>(runtime)) {
    std::string where = s->object().path();
    auto* trigger = s->object().getComponent<hf::Collider>();
    if (!trigger || !trigger->isTrigger())
      report.fault(file, where, "", "the exit switch is a trigger: give it a trigger collider");
    if (!s->ball) continue;
    auto* body = s->ball->getComponent<hf::Rigidbody>();
    auto* collider = s->ball->getComponent<hf::Collider>();
    if (!body || body->isKinematic() || !collider || collider->isTrigger())
      report.fault(file, s->ball->path(), "",
                   "the ball rolls under gravity: it needs a solid collider and a rigid body "
                   "that is not kinematic");
  }
}
