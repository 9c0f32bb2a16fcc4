#pragma once
// One day cell of the daily gift: its gold amount (the `gold` label is the amount's only source),
// its claimed tick, the highlight of the current day, and the claim and the video bonus.
#include "UI/ParticleImage.h"
#include "scene/component.h"
#include "scene/object.h"
#include "widgets/label.h"

class DailyGiftCheck : public hf::Component {
  HF_COMPONENT(DailyGiftCheck)

 public:
  hf::Ref<hf::Object> img_check;              // the claimed tick
  hf::Ref<hf::Object> img_active;             // the current day's highlight
  hf::Ref<ParticleImage> particleImage_gold;  // coins flying to the gold counter at a claim
  hf::Ref<hf::Object> particleImage_active;   // the current day's glow
  hf::Ref<hf::Label> gold;                    // the amount, a plain decimal integer
  bool isReceive = false;                     // the day's gift was claimed
  bool isAdReceive = false;                   // the day's video bonus was paid

  // The claim: once a day (the manager's giftCount), pays the cell's gold through the menu's
  // gold counter.
  void RececieDailyGift();
  void Gold_Charge();
  // The video bonus: the same amount again after a watched video.
  void Ad_RececieDailyGift();
  // Marks the cell as today's, with its claim button.
  void DailyStart();
  // The cell's amount; 0 (with an error in the log) when its label is not a whole number.
  int GoldAmount() const;

  void describe(hf::Fields& f) override;
};
