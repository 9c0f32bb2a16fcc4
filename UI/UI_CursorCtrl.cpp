/*
 * Places one shared root at the last touch release and plays a cue there. PlayCusor moves the
 * root, lets the type choose _anim, then restarts that animation; the use cue also fires particles
 * and may change its icon. _anim outlives the call, so a type that chooses nothing replays the
 * earlier cue. PlayGetGoldEffect shares the placement but leaves _anim alone.
 */
#include "UI/UI_CursorCtrl.h"

#include "UI/ParticleImage.h"
#include "UI/UI_Inventory.h"
#include "foundation/AudioCtrl.h"
#include "room/Touch_Control.h"
#include "widgets/widget_system.h"

using AudioData::UI_data;

hf::Ref<UI_CursorCtrl> UI_CursorCtrl::instance;

void UI_CursorCtrl::awake() {
  if (!instance) instance = this;
}

void UI_CursorCtrl::describe(hf::Fields& f) {
  f("myCamera", myCamera);
  f("rect_pocusParent", rect_pocusParent, hf::Fields::required);
  f("rect_cursorRoot", rect_cursorRoot, hf::Fields::required);
  f("cursor_empty", cursor_empty, hf::Fields::required);
  f("cursor_zoom", cursor_zoom, hf::Fields::required);
  f("cursor_interact", cursor_interact, hf::Fields::required);
  f("cursor_useItem", cursor_useItem, hf::Fields::required);
  f("cursor_getItem", cursor_getItem, hf::Fields::required);
  f("particle_useItem", particle_useItem);
  f("particle_getGold", particle_getGold);
  f("img_item", img_item, hf::Fields::required);
}

namespace {
// Where the last touch was released; the screen's corner before the room's input exists.
hf::Vec2 CursorPoint() {
  return Touch_Control::instance ? hf::Vec2(Touch_Control::instance->pos_cusor) : hf::Vec2(0);
}
}  // namespace

// The cue's root goes to the last release, in the panel's own space.
void UI_CursorCtrl::MoveToCursor() {
  hf::Vec2 screen = CursorPoint();
  auto& widgets = hf::WidgetSystem::of(runtime());
  // Layout runs before the conversion, so that the panel's rectangle is current when the point is
  // mapped into it. If the conversion gives no point, the root stays where the last cue left it.
  widgets.layout();
  if (auto local = widgets.screenToPanel(*rect_pocusParent, screen)) {
    rect_cursorRoot->transform().setLocalPosition({local->x, local->y, 0});
  }
}

void UI_CursorCtrl::PlayCusor(CusorType _type, int useItemId) {
  MoveToCursor();
  switch (_type) {
    case CusorType::empty:
      _anim = cursor_empty;
      break;
    case CusorType::get:
      _anim = cursor_getItem;
      break;
    case CusorType::use:
      _anim = cursor_useItem;
      if (particle_useItem) {
        particle_useItem->setStartScreen(CursorPoint());
        particle_useItem->play();
      }
      // A negative id, or one the stage's item table lacks, leaves the icon as it was. The path
      // combines stage and resource name: stage 3 with the name "key" loads "Image/Items/3/key".
      if (useItemId >= 0) {
        auto& items = JsonDataGame::instance->dic_itemDataInStage;
        auto it = items.find(useItemId);
        if (it != items.end()) {
          img_item->sprite.load("Image/Items/" + std::to_string(UI_Inventory::CurrentStage()) +
                                "/" + it->second.resource_name);
        }
      }
      break;
    case CusorType::interact:
      _anim = cursor_interact;
      break;
    case CusorType::zoom:
      // Inside a close-up the zoom cue is silent and the previous cue plays again.
      if (!Touch_Control::instance || !Touch_Control::instance->view_check) {
        AudioCtrl::instance->Play_UI(UI_data::ui_zoomView);
        _anim = cursor_zoom;
      }
      break;
    case CusorType::dont:
      break;
  }
  // Still empty if no cue has been chosen yet, for instance when the first call is a zoom inside a
  // close-up.
  if (!_anim) return;
  // Stopped first, so that a quick second tap starts the cue anew.
  if (_anim->isPlaying()) _anim->stop();
  _anim->play();
}

// The root moves even when no gold particle is set.
void UI_CursorCtrl::PlayGetGoldEffect() {
  MoveToCursor();
  if (!particle_getGold) return;
  particle_getGold->object().setActive(true);
  // The burst rises from the tap and lands on the cue's root.
  particle_getGold->setStartScreen(CursorPoint() + hf::Vec2(0, 1));
  particle_getGold->play();
}

HF_REGISTER_COMPONENT(UI_CursorCtrl);
