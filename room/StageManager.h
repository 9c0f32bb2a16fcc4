#pragma once
// A room's own settings, on the root of its template: stage number, music, start light, ambient
// colour and start events. Child 0 is the front half, child 1 the back half (shown first).
#include "core/math.h"
#include "foundation/AudioData.h"
#include "scene/component.h"
#include "scene/transform.h"

class MyEventCtrl;

class StageManager : public hf::Component {
  HF_COMPONENT(StageManager)

 public:
  // The newest room wins: a new StageManager destroys the older one's object.
  static hf::Ref<StageManager> instance;

  hf::Ref<MyEventCtrl> myEventCtrl;  // played when the room starts; may be empty
  bool isStartLightOn = true;
  hf::Color ambientColor{0, 0, 0, 1};
  int myStage = 0;  // equals the n of its template "Prefabs/rooms/STAGE_<n>"
  AudioData::BGM_data myBGM = AudioData::BGM_data::bgm_1;
  hf::Ref<hf::Transform> tr_front;
  hf::Ref<hf::Transform> tr_back;

  void awake() override;
  void start() override;
  void onApplicationPause(bool paused) override;
  void describe(hf::Fields& f) override;
};
