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

  // Makes the stage current and loads its room; the root must be empty.
  void Load_Room(int stage);
  // Destroys the room, if there is one.
  void DeletRoom();

  void awake() override;
  void start() override;
  void describe(hf::Fields& f) override;

 private:
  hf::Sequence LoadSequence(int stage);
  hf::Object* MakeRoom();
};
