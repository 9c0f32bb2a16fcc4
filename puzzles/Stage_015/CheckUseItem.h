#pragma once
// The colour placement point: a touch with a colour item selected hands it to use_event; if that
// used it up, three objects of its colour appear (1 red, 2 yellow, 3 blue). The next touch takes
// it back: the objects vanish and the item returns to the inventory, unless it is held already.
// After each touch the point rests for a second.
//
// Only an item this touch really used up is placed: an item use_event refuses plays its
// missing-item list and leaves the point empty, whatever was used up last elsewhere.
#include "core/ref.h"
#include "room/Touch_Event.h"

class MyEventCtrl;

class CheckUseItem : public Touch_Event {
  HF_COMPONENT(CheckUseItem)

 public:
  static constexpr double kRestSeconds = 1;

  hf::Ref<MyEventCtrl> use_event;
  int item_num = 0;  // the item placed here last; 0 before any
  hf::Ref<hf::Transform> red_obj, red_obj2, red_obj3;
  hf::Ref<hf::Transform> yellow_obj, yellow_obj2, yellow_obj3;
  hf::Ref<hf::Transform> blue_obj, blue_obj2, blue_obj3;
  bool isGet = false;    // an item is placed
  bool isTouch = false;  // resting after a touch

  using Touch_Event::DoEvent;
  void DoEvent(hf::Vec3 _hit) override;
  void GetItem();
  void Unblock() { isTouch = false; }
  void describe(hf::Fields& f) override;

 private:
  // Shows or hides the three objects of an item's colour; another id has none.
  void ShowColor(int item, bool shown);
};
