/*
 * Turns the ball's arrival into the opening of the case, and ties the ball and the selection
 * highlight to the room's zoom. The trigger latches push_switch and SwitchPuch sinks the switch;
 * only when that move completes is OpenCase called. The per-frame update runs independently of
 * this path.
 */
#include "puzzles/Stage_017/Puzzle_S17_ClearCkeck.h"

#include "core/clock.h"
#include "motion/object_tweens.h"
#include "physics/collider.h"
#include "physics/rigidbody.h"
#include "puzzles/PuzzleFrame.h"
#include "puzzles/Stage_017/Puzzle_S17_Locker_Manager.h"
#include "room/TurnRoom.h"
#include "scene/object.h"

HF_REGISTER_COMPONENT(Puzzle_S17_ClearCkeck);

hf::Ref<Puzzle_S17_ClearCkeck> Puzzle_S17_ClearCkeck::instance;

void Puzzle_S17_ClearCkeck::awake() {
  puzzle::registerInstance(instance, this);
}

void Puzzle_S17_ClearCkeck::onTriggerEnter(hf::Component& other) {
  if (!ball || &other.object() != ball.get() || push_switch) return;
  push_switch = true;
  SwitchPuch();
}

void Puzzle_S17_ClearCkeck::SwitchPuch() {
  if (!push_switch) return;
  if (auto* collider = object().getComponent<hf::Collider>()) collider->setEnabled(false);
  hf::tween::moveBy(transform(), {0, moveY, 0}, duration, hf::Space::local).onComplete([] {
    if (auto& manager = Puzzle_S17_Locker_Manager::instance) manager->OpenCase();
  });
}

void Puzzle_S17_ClearCkeck::StartPuzzle() {
  if (auto& manager = Puzzle_S17_Locker_Manager::instance) manager->ShowSelection(true);
}

void Puzzle_S17_ClearCkeck::update() {
  zoom = TurnRoom::instance && TurnRoom::instance->isZoom;
  // Comes before the manager check, so the ball is held outside the zoom even while no circle is
  // selected.
  HoldBall(!zoom);
  auto& manager = Puzzle_S17_Locker_Manager::instance;
  if (!manager || !manager->targetObj) return;
  if (!zoom) {
    manager->ShowSelection(false);
    return;
  }
  delayTimer -= float(hf::frameTime().delta);
  // The timer runs only while zoomed and is not reset on leaving. After 0.3 s of zoom, a later
  // return lights the marker about 0.1 s in.
  if (delayTimer <= 0) {
    manager->ShowSelection(true);
    delayTimer = kHighlightSeconds;
  }
}

void Puzzle_S17_ClearCkeck::HoldBall(bool frozen) {
  auto* body = ball ? ball->getComponent<hf::Rigidbody>() : nullptr;
  // Writes the constraints only when the state changes; starting from a copy keeps the body's
  // other freezes.
  if (!body || body->constraints().freezePositionX == frozen) return;
  hf::Constraints c = body->constraints();
  c.freezePositionX = frozen;
  body->setConstraints(c);
}

void Puzzle_S17_ClearCkeck::describe(hf::Fields& f) {
  f("ball", ball, hf::Fields::required);
  f("moveY", moveY);
  f("duration", duration);
  f.method("StartPuzzle", [this] { StartPuzzle(); });
}
