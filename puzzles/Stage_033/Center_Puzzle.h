#pragma once
// The prism room's centre switch: each press lights one of two groups of lamps, the green group
// first, then the yellow, and so on, and puts the other group out. It shows the colour buttons'
// answer and is tied to nothing else: it works before and after the solve and changes no
// button's state. Its own lamp (child 0) takes the colour of the group it lit.
#include <vector>

#include "core/math.h"
#include "core/ref.h"
#include "room/Touch_Event.h"

namespace hf {
class MeshRenderer;
class Transform;
}  // namespace hf

class Center_Puzzle : public Touch_Event {
  HF_COMPONENT(Center_Puzzle)

 public:
  hf::Ref<hf::Transform> target;  // its lamp, child 0, taken at start
  hf::Ref<hf::Transform> blue_btn, yellow_btn;
  std::vector<hf::Ref<hf::Transform>> blue_btns, yellow_btns;  // their children, at start
  hf::Ref<hf::MeshRenderer> material;                          // the lamp's renderer
  hf::Color current_color{0, 0, 0, 1};                         // the lamp's emission at start
  hf::Color blue_light{0, 0, 0, 1}, yellow_color{0, 0, 0, 1};
  bool isBlue = false;  // the last press lit the green group
  float duration = 0.5f;
  bool isClick = false;

  using Touch_Event::DoEvent;
  void DoEvent(hf::Vec3 _hit) override;
  // A fade of the lit group has ended: the switch and room turning are free again.
  void OnMoveComplete();

  void start() override;
  void describe(hf::Fields& f) override;

 private:
  // The lamp and the group `lit` to `color`, the other group out.
  void Light(hf::Color color, const std::vector<hf::Ref<hf::Transform>>& lit,
             const std::vector<hf::Ref<hf::Transform>>& dark);
};
