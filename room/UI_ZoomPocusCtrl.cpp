/*
 * Moves the focus ring to a screen point and plays it around a camera move, which runs between the
 * appear and hide clips. The move itself is whatever Touch_Control holds in action_zoom.
 */
#include "room/UI_ZoomPocusCtrl.h"

#include "room/PlayInterface.h"
#include "room/Touch_Control.h"
#include "widgets/widget_system.h"

HF_REGISTER_COMPONENT(UI_ZoomPocusCtrl);

hf::Ref<UI_ZoomPocusCtrl> UI_ZoomPocusCtrl::instance;

void UI_ZoomPocusCtrl::awake() {
  if (!instance) instance = this;
}

void UI_ZoomPocusCtrl::Set_ZoomPos(hf::Vec3 pocusPos) {
  auto local =
      hf::WidgetSystem::of(runtime()).screenToPanel(*rect_pocusParent, {pocusPos.x, pocusPos.y});
  // With no panel point for this screen point, the ring stays where it was last placed.
  if (!local) return;
  auto* rect = img_pocus->object().getComponent<hf::RectTransform>();
  if (rect) rect->anchoredPosition = *local;
}

hf::Sequence UI_ZoomPocusCtrl::OnPlayZoom() {
  obj_root->setActive(true);
  anim->play("anim_zoomPocusApear");
  while (anim->isPlaying())
    co_await hf::nextFrame();
  PlayInterface::SetButtonZoom();
  // Read only after the appear clip ends, so a zoom-in stored meanwhile is the one that runs.
  if (Touch_Control::instance && Touch_Control::instance->action_zoom)
    Touch_Control::instance->action_zoom();
  anim->play("anim_zoomPocusHide");
  while (anim->isPlaying())
    co_await hf::nextFrame();
  obj_root->setActive(false);
}

void UI_ZoomPocusCtrl::describe(hf::Fields& f) {
  f("myCamera", myCamera);
  f("rect_pocusParent", rect_pocusParent, hf::Fields::required);
  f("obj_root", obj_root, hf::Fields::required);
  f("anim", anim, hf::Fields::required);
  f("img_pocus", img_pocus, hf::Fields::required);
}
