#pragma once
// The puzzle room played with more than taps: drags of a piece, the zoom back button, and the
// room turned to its other half and back through the room view.
#include "puzzle_room_fixture.h"
#include "room/TurnRoom.h"

namespace hf::test {

class BoardRoom : public PuzzleRoom {
 protected:
  // A finger from `from` by `by` pixels, moved in `steps` frames, then lifted.
  void dragBy(Vec2 from, Vec2 by, int steps) {
    drag(from, from + by, steps);
    frames(1);
  }
  void dragBy(const std::string& path, Vec2 by, int steps = 20) {
    dragBy(screenPoint(path), by, steps);
  }
  void zoomOut() {
    PlayScene::tap("Interface/HUD/ZoomBack");
    seconds(1.2);
  }
  // Out of the zoom, a sideways drag to the other half and one back, and into the zoom again.
  void turnThereAndBack(const std::string& spot) {
    zoomOut();
    for (int i = 0; i < 2; ++i) {
      dragBy(Vec2(420, 140), Vec2(-360, 0), 20);
      seconds(1);
    }
    ASSERT_EQ(TurnRoom::instance->view, TurnRoom::VIEW::Back);
    zoomInto(spot);
  }
};

}  // namespace hf::test
