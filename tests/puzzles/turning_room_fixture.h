#pragma once
// A puzzle room that can be turned to its other half and back between touches, for the
// mechanisms that move along the world's axes.
#include "puzzle_room_fixture.h"
#include "room/TurnRoom.h"

namespace hf::test {

class TurningRoom : public PuzzleRoom {
 protected:
  // Out of the zoom, a half turn and back, and into `spot` again.
  void turnThereAndBack(const std::string& spot) {
    Touch_Control::instance->Set_Camera_ZoomOut();
    seconds(1);
    TurnRoom::instance->Rotation_Left();
    seconds(1.5);
    EXPECT_EQ(TurnRoom::instance->view, TurnRoom::VIEW::Front);
    TurnRoom::instance->Rotation_Right();
    seconds(1.5);
    EXPECT_EQ(TurnRoom::instance->view, TurnRoom::VIEW::Back);
    zoomInto(spot);
  }
};

}  // namespace hf::test
