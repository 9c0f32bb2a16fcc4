#pragma once
// Loads the room of a stage into the main scene behind a fade to black and starts its reveal;
// removes it on request. A room whose template is missing or faulty is not opened: the error is
// logged and the menu stays.
#include <string>

#include "core/sequence.h"
#include "scene/component.h"
#include "scene/transform.h"

class RoomCtrl : public hf::Component {
  HF_COMPONENT(RoomCtrl)

 public:
  static hf::Ref<RoomCtrl> instance;

  hf::Ref<hf::Transform> tr_roomRoot;  // the parent of the current room; at most one child (scene)
  bool isTweenObject = false;          // a tween step is moving an object; cleared at every load
  std::string obj_prefab;              // the template last loaded
  bool isTestMode = false;             // a room placed in the scene by hand is prepared at start

  static constexpr float kFadeSeconds = 0.5f;
  static constexpr double kSetUpSeconds = 0.5;

  // "Prefabs/rooms/STAGE_<n>".
  static std::string RoomTemplate(int stage);
  // The stage's room is among the resources.
  static bool RoomExists(int stage);

  // Makes the stage current and loads its room. Ignored while a room is loading, so that a
  // second tap on a stage button loads nothing more.
  void Load_Room(int stage);
  // Every way out of a room calls this: it closes the object close-up and its blur, unwinds every
  // zoom level to the world view, stops turning, closes every bubble, tip, card and panel of the
  // room, lifts the input blocker, drops a pending clear and a load under way, then destroys the
  // room. Safe with no room loaded. The screen state's play mode is None afterwards. It leaves
  // the fade, the music and the game state to the caller, which shows what comes next.
  void LeaveRoom();
  // The same as LeaveRoom.
  void DeletRoom();
  bool Loading() const { return loading_.running(); }

  // The clear's delayed follow-up, dropped when the room is left by another way first.
  hf::SequenceHandle pendingClear;

  void awake() override;
  void start() override;
  void describe(hf::Fields& f) override;

 private:
  hf::Sequence LoadSequence(int stage);
  hf::Object* MakeRoom();
  void UnwindCamera();

  hf::SequenceHandle loading_;
};
