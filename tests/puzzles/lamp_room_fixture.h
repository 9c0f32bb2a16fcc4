#pragma once
// A puzzle room for the symbol locks and the lamp puzzles: what their tests ask of it beyond
// touches, namely the sound a touch made, the clear lists played, and the room turned by hand.
#include <string>

#include "foundation/AudioCtrl.h"
#include "media/audio_source.h"
#include "puzzle_room_fixture.h"
#include "room/TurnRoom.h"

namespace hf::test {

class LampRoom : public PuzzleRoom {
 protected:
  // The object sound a tap made, or "" for none.
  std::string tapSound(const std::string& path) {
    AudioSource& sfx = *AudioCtrl::instance->audioSource_sfx;
    sfx.setClip("");
    tap(path);
    const std::string& clip = sfx.clipPath();
    return clip.empty() ? "" : clip.substr(clip.rfind('/') + 1);
  }
  // A drag across the bottom of the screen, long enough to turn the room to its other half.
  void turnByHand() {
    drag({420, 140}, {60, 140});
    seconds(0.8);
  }
  // The room's turning runs as it does once the stage's start popup has gone.
  void turnThereAndBack() {
    TurnRoom::instance->StartTurnRoom();
    turnByHand();
    ASSERT_EQ(TurnRoom::instance->view, TurnRoom::VIEW::Front);
    turnByHand();
    ASSERT_EQ(TurnRoom::instance->view, TurnRoom::VIEW::Back);
  }
  // The name of the one symbol a key shows, "" for none, "+" for more than one.
  std::string shownSymbol(const std::string& holder) {
    std::string shown;
    for (auto& child : at(holder).children()) {
      if (!child->activeSelf()) continue;
      if (!shown.empty()) return "+";
      shown = child->name();
    }
    return shown;
  }
};

}  // namespace hf::test
