#pragma once
// The tap cursor: a short cue played where the last touch was released.
#include "motion/animation.h"
#include "render/camera_component.h"
#include "room/CusorType.h"
#include "scene/component.h"
#include "widgets/image_view.h"
#include "widgets/rect_transform.h"

class ParticleImage;

class UI_CursorCtrl : public hf::Component {
  HF_COMPONENT(UI_CursorCtrl)

 public:
  static hf::Ref<UI_CursorCtrl> instance;

  // The interface camera. The interface canvas is drawn in screen space, so the screen-to-panel
  // conversion needs none; may be empty.
  hf::Ref<hf::Camera> myCamera;
  hf::Ref<hf::RectTransform> rect_pocusParent;  // the panel the cue is placed in
  hf::Ref<hf::RectTransform> rect_cursorRoot;   // moved to the touch point
  hf::Ref<hf::Animation> cursor_empty;
  hf::Ref<hf::Animation> cursor_zoom;
  hf::Ref<hf::Animation> cursor_interact;
  hf::Ref<hf::Animation> cursor_useItem;
  hf::Ref<hf::Animation> cursor_getItem;
  hf::Ref<hf::Animation> _anim;  // the cue chosen last; empty until one is
  hf::Ref<ParticleImage> particle_useItem;
  hf::Ref<ParticleImage> particle_getGold;
  hf::Ref<hf::ImageView> img_item;  // the icon of the use cue

  // At Touch_Control::instance->pos_cusor. useItemId −1 keeps the previous icon.
  void PlayCusor(CusorType _type, int useItemId);
  void PlayGetGoldEffect();

  void awake() override;
  void describe(hf::Fields& f) override;

 private:
  void MoveToCursor();
};
