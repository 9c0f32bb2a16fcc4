#pragma once
// HighlightEffect: a glowing edge around an object and every mesh under it while it is selected.
// It draws through each MeshRenderer's outline, so it costs nothing while unselected. Removing
// the effect, disabling it or hiding its object takes the edge off again.
//
// Scene fields: color (the edge's colour, warm brass by default), seeThrough (0..1, the edge's
// strength; 1 by default), selected (false).
#include "core/math.h"
#include "scene/component.h"

namespace hf {

class HighlightEffect : public Component {
  HF_COMPONENT(HighlightEffect)

 public:
  Color color = Color::hex("#FFC85A");

  void setSelected(bool on);
  bool selected() const { return selected_; }
  // 0..1; held to that range.
  void setSeeThrough(float intensity);
  float seeThrough() const { return seeThrough_; }

  void describe(Fields& f) override;
  void onEnable() override { apply(); }
  void onDisable() override { clear(); }
  void onDestroy() override { clear(); }

 private:
  // Sets or clears the outline of every mesh renderer under the object.
  void apply();
  void clear();
  bool selected_ = false;
  float seeThrough_ = 1;
};

}  // namespace hf
