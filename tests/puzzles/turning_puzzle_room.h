#pragma once
// A puzzle room that can also be left and turned: the back button leaves a zoom, a sideways drag
// turns the room to its other half. Mechanisms that work in world axes are played again after
// the room has gone round there and back.
#include "puzzle_room_fixture.h"
#include "room/TurnRoom.h"

namespace hf::test {

class TurningPuzzleRoom : public PuzzleRoom {
 protected:
  void backOut() {
    PlayScene::tap("Interface/HUD/ZoomBack");
    for (int i = 0; i < 240 && Touch_Control::instance->myCameraState == MyCameraState::Zoom; ++i)
      frames(1);
    seconds(0.6);
  }
  void dragAcross() {
    drag({420, 140}, {60, 140});
    seconds(1);
  }
  // Out of the zoom, round to the other half and back, and into the spot again.
  void turnThereAndBack(const std::string& spot) {
    // What the room's title card starts as it goes; the fixture's room has none.
    if (!turning_) TurnRoom::instance->StartTurnRoom();
    turning_ = true;
    backOut();
    TurnRoom::VIEW before = TurnRoom::instance->view;
    dragAcross();
    EXPECT_NE(TurnRoom::instance->view, before) << "the drag should have turned the room";
    dragAcross();
    EXPECT_EQ(TurnRoom::instance->view, before);
    zoomInto(spot);
  }

 private:
  bool turning_ = false;
};

}  // namespace hf::test
