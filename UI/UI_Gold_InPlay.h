#pragma once
// The in-play gold counter, with coins that fly to it: a gain shows the coins at once and counts
// the label up by 1 a frame from a second later.
#include "core/sequence.h"
#include "scene/component.h"
#include "scene/transform.h"
#include "widgets/label.h"

class ParticleImage;

class UI_Gold_InPlay : public hf::Component {
  HF_COMPONENT(UI_Gold_InPlay)

 public:
  static hf::Ref<UI_Gold_InPlay> instance;

  hf::Ref<hf::Label> tmp_gold;
  // The flying coins; its object is shown only while coins fly. May be empty.
  hf::Ref<ParticleImage> particleImage_gold;

  void RefleshGold();
  // Coins from startTransform (a room object or an interface element), then the count-up; with
  // isHideTrasform the start object is hidden once the coins have landed.
  void AddGold(int addGold, hf::Ref<hf::Transform> startTransform, bool isHideTrasform);
  hf::Sequence OnAddGold_Animation(int addGold, hf::Ref<hf::Transform> startTransform,
                                   bool isHideTrasform);
  void AddGold(int addGold) {}
  // Counts the label down only; the wallet is not touched.
  void UseGold(int useGold);
  hf::Sequence OnUseGold_Animation(int useGold);
  void Click_Shop();

  void awake() override;
  void onEnable() override;
  void describe(hf::Fields& f) override;
};
