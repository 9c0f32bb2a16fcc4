#pragma once
// The speech bubble over a point of the room: types the lines of one dialogue a character at a
// time (a rich-text tag enters whole) and moves on by a tap. Room turning is locked while it
// talks.
#include <vector>

#include "core/math.h"
#include "core/sequence.h"
#include "foundation/JsonDataGame.h"
#include "render/camera_component.h"
#include "scene/component.h"
#include "scene/object.h"
#include "widgets/image_view.h"
#include "widgets/label.h"
#include "widgets/rect_transform.h"

class UI_Dialogue_Event : public hf::Component {
  HF_COMPONENT(UI_Dialogue_Event)

 public:
  static hf::Ref<UI_Dialogue_Event> instance;

  hf::Ref<hf::Object> obj_root;
  hf::Ref<hf::Label> tmp_text;
  hf::Ref<hf::Transform> npc;  // not used
  hf::Ref<hf::ImageView> talkBox;
  hf::Ref<hf::ImageView> talkBox_tail;  // points at the speaker
  hf::Ref<hf::RectTransform> talkBox_parent;
  // The interface camera; the screen-space canvas needs none for the conversion. May be empty.
  hf::Ref<hf::Camera> uiCamera;
  hf::Ref<hf::RectTransform> uiCanvas;  // not used
  hf::Ref<hf::RectTransform> cursor;    // shown when a line is complete
  float textSpeed = 0.05f;              // seconds after each typed character
  bool isNext = false;
  bool isTalk = false;
  bool isSkip = false;

  // Opens the bubble over the world point charPos and types the lines; returns at once.
  void Show_Talk(std::vector<DialogueEventData> lits_data, hf::Vec3 charPos);
  void Click_Next();
  void TalkBoxPos(hf::Vec3 targetPos);
  hf::Sequence OnTalk(std::vector<DialogueEventData> list);

  void awake() override;
  void describe(hf::Fields& f) override;

 private:
  void PlaceCursor();
};
