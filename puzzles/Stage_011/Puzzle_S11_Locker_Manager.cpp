/*
 * Judges the order in which figures were selected and either closes the puzzle or resets it.
 * ClearList fills the answer, ClearCheck, and has to run before Clear compares Figures with it. A
 * wrong attempt raises isMoving, waits, empties the selection in ReStart and lifts the figures in
 * a sequence that lowers the flag at its end.
 */
#include "puzzles/Stage_011/Puzzle_S11_Locker_Manager.h"

#include <algorithm>

#include "physics/box_collider.h"
#include "puzzles/OrderedAttempt.h"
#include "render/mesh_renderer.h"
#include "room/MyEventCtrl.h"
#include "scene/object.h"
#include "scene/transform.h"

HF_REGISTER_COMPONENT(Puzzle_S11_Locker_Manager);

void Puzzle_S11_Locker_Manager::start() {
  if (red_led) material = red_led->getComponent<hf::MeshRenderer>();
}

void Puzzle_S11_Locker_Manager::ClearList() {
  if (!Figure) return;
  for (auto& child : Figure->object().children()) {
    hf::Ref<hf::Object> figure = child.get();
    if (std::find(ClearCheck.begin(), ClearCheck.end(), figure) == ClearCheck.end())
      ClearCheck.push_back(figure);
  }
}

void Puzzle_S11_Locker_Manager::Clear() {
  int selected = int(Figures.size());
  switch (puzzle::judgeAttempt(ClearCheck, Figures, selected, int(ClearCheck.size()))) {
    case puzzle::Verdict::undecided:
      return;
    case puzzle::Verdict::solved:
      puzzle::playClearSound();
      startSequence(puzzle::lightChain({puzzle::LightColor::emission(material.get())},
                                       puzzle::kHdrGreen, kLightSeconds));
      puzzle::startClearEvent(eventClear);
      // Without their colliders the figures take no more touches, so the solved order stays as it
      // is.
      for (auto& figure : Figures) {
        if (auto* box = figure ? figure->getComponent<hf::BoxCollider>() : nullptr)
          box->setEnabled(false);
      }
      return;
    case puzzle::Verdict::failed:
      puzzle::playErrorSound();
      // Held until the figures are all up again.
      isMoving = true;
      // The short wait leaves the wrong arrangement in view before the figures rise.
      invoke("ReStart", kResetDelay, [this] { ReStart(); });
      return;
  }
}

void Puzzle_S11_Locker_Manager::ReStart() {
  Figures.clear();
  puzzle::playSfx(AudioData::SFX_data::sfx_rolling_rough);
  startSequence(MoveAllChildrenToPositionOverTime(kResetSeconds));
}

hf::Sequence Puzzle_S11_Locker_Manager::MoveAllChildrenToPositionOverTime(float duration) {
  isMoving = true;
  // Each figure's own start is kept, so figures at different heights all arrive together. The list
  // lives in the sequence's frame, which keeps the reference captured below valid across the wait.
  std::vector<std::pair<hf::Ref<hf::Transform>, hf::Vec3>> from;
  if (Figure) {
    for (auto& child : Figure->object().children())
      from.emplace_back(&child->transform(), child->transform().position());
  }
  co_await puzzle::fadeOver(duration, [&from](float t) {
    for (auto& [figure, start] : from) {
      // From 1.5, half way gives 1.5 + (2.5 - 1.5) * 0.5 = 2; a figure already at 2.5 does not
      // move.
      if (figure) figure->setPosition({start.x, start.y + (kRaisedHeight - start.y) * t, start.z});
    }
  });
  // Lowered only after the last step, so no tap can move a figure while the reset still writes its
  // position.
  isMoving = false;
}

void Puzzle_S11_Locker_Manager::describe(hf::Fields& f) {
  f("Figure", Figure, hf::Fields::required);
  f("red_led", red_led, hf::Fields::required);
  f("eventClear", eventClear, hf::Fields::required);
}
