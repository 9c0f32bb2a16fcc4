#pragma once
// The search hint's targets and their glow. Every event controller of a room appends its hint
// targets when it starts; the list outlives rooms, and every pass skips targets that are gone.
//
// The glow is each target's HighlightEffect. A target that has none gets one for the hint, and
// only those the hint added are ever destroyed: an effect that a puzzle put on its piece stays,
// and goes back to the state the puzzle left it in once the glow ends.
#include <string>
#include <vector>

#include "core/sequence.h"
#include "render/highlight_effect.h"
#include "scene/component.h"
#include "scene/object.h"

class FindHint : public hf::Component {
  HF_COMPONENT(FindHint)

 public:
  static hf::Ref<FindHint> instance;

  // The scanner's template, made at this object's position by Scanner().
  static constexpr const char* kScannerTemplate = "Prefabs/Hint/ScannerObject";

  std::vector<hf::Ref<hf::Object>> objectToSelect;  // the hint targets; may hold destroyed ones
  hf::Ref<hf::HighlightEffect> highlightEffect;     // this object's own; not used by the hint
  float targetIntensity = 0.8f;                     // peak strength of ChangeIntensityOverTime
  float duration = 2;                               // seconds: its ramp time
  float finalIntensity = 0;                         // its end strength

  // Makes the scanner; a missing template is logged and the hint goes on without it.
  void Scanner();
  // Selects every target's highlight, adding one where a target has none.
  void Find_Click();
  // Unselects every target's highlight; one that a puzzle had selected stays selected.
  void Off_Light();
  // Destroys the highlights the hint added and no pass has selected again since.
  void DelEfSc();
  void ListClearAll() { objectToSelect.clear(); }
  // Ramps the see-through strength of each target's highlight up and down, one after another.
  hf::Sequence ChangeIntensityOverTime(float targetIntensity, float duration);

  void awake() override;
  void start() override;
  void describe(hf::Fields& f) override;

 private:
  struct Lit {
    hf::Ref<hf::HighlightEffect> effect;
    bool added;        // made by the hint, so the hint removes it
    bool wasSelected;  // the owner's own state, given back by Off_Light
  };
  std::vector<Lit> lit_;
  Lit* litOf(hf::HighlightEffect* effect);
};
