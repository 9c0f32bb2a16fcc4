#pragma once
// The puzzle room with a finger that stays down: presses, moves and releases a frame each, drags
// round a point of the screen, and the sideways drag that turns the room to its other half.
#include <cmath>

#include "puzzle_room_fixture.h"
#include "room/TurnRoom.h"

namespace hf::test {

class TurningRoom : public PuzzleRoom {
 protected:
  void press(Vec2 p) {
    input().feed({InputEvent::Kind::down, 0, p});
    frames(1);
  }
  void moveTo(Vec2 p) {
    input().feed({InputEvent::Kind::move, 0, p});
    frames(1);
  }
  void release(Vec2 p) {
    input().feed({InputEvent::Kind::up, 0, p});
    frames(1);
  }
  // A finger that goes down `radius` pixels from `centre` at `from` degrees (anticlockwise from
  // the right) and circles `degrees` (negative: clockwise), 3 degrees a frame, then lifts.
  void circle(Vec2 centre, float radius, float from, float degrees) {
    auto at = [&](float a) {
      float r = glm::radians(a);
      return centre + radius * Vec2(std::cos(r), std::sin(r));
    };
    press(at(from));
    int steps = std::max(1, int(std::abs(degrees) / 3));
    for (int i = 1; i <= steps; ++i)
      moveTo(at(from + degrees * float(i) / float(steps)));
    release(at(from + degrees));
  }
  // What the room's title card does as it goes: the player may turn the room from now on.
  void handOver() {
    TurnRoom::instance->ZoomoutUnLockTurn();
    TurnRoom::instance->StartTurnRoom();
    frames(1);
  }
  // The room turned to its other half by a sideways drag, and the turn played out.
  void turnRoom() {
    drag({420, 140}, {60, 140});
    seconds(0.8);
  }
  TurnRoom::VIEW view() const { return TurnRoom::instance->view; }
};

}  // namespace hf::test
