#pragma once
// The focus ring that plays before a zoom: it appears where the zoomed spot was on screen, the
// camera jumps while it is up, then it hides.
#include "core/math.h"
#include "core/sequence.h"
#include "motion/animation.h"
#include "render/camera_component.h"
#include "scene/component.h"
#include "widgets/image_view.h"
#include "widgets/rect_transform.h"

class UI_ZoomPocusCtrl : public hf::Component {
  HF_COMPONENT(UI_ZoomPocusCtrl)

 public:
  static hf::Ref<UI_ZoomPocusCtrl> instance;

  hf::Ref<hf::Camera> myCamera;                 // the interface camera; may be empty
  hf::Ref<hf::RectTransform> rect_pocusParent;  // the panel that holds the ring
  hf::Ref<hf::Object> obj_root;                 // the ring's root
  hf::Ref<hf::Animation> anim;  // clips "anim_zoomPocusApear" and "anim_zoomPocusHide"
  hf::Ref<hf::ImageView> img_pocus;

  // Places the ring at a screen point (pixels from the bottom left).
  void Set_ZoomPos(hf::Vec3 pocusPos);
  // Appear, the camera move of the latest zoom-in, hide. The zoom step waits for it.
  hf::Sequence OnPlayZoom();

  void awake() override;
  void describe(hf::Fields& f) override;
};
