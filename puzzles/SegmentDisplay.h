#pragma once
// A display of glowing seven-segment digits, as on a keypad: it shows the last places of its text
// that fit, from the left, and a dim dash on each place still empty. The segments are meshes of
// the display's own children, seven to a place (a top, b top right, c bottom right, d bottom,
// e bottom left, f top left, g middle), places from the left; a lit one glows with `lit`, an unlit
// one shows its own dark base colour. Digits, '-', '*' and '#' have shapes; others show blank.
#include <string>
#include <vector>

#include "core/math.h"
#include "core/ref.h"
#include "scene/component.h"

namespace hf {
class MeshRenderer;
}

class SegmentDisplay : public hf::Component {
  HF_COMPONENT(SegmentDisplay)

 public:
  static constexpr int kSegments = 7;

  std::vector<hf::Ref<hf::MeshRenderer>> segments;  // kSegments per place
  hf::Color lit{0.12f, 1.5f, 1.25f, 1};             // emission of a lit segment, HDR
  float placeholder = 0.3f;  // share of `lit` for the dash of an empty place; 0 for none

  const std::string& text() const { return text_; }
  void setText(std::string text);
  int places() const { return int(segments.size()) / kSegments; }
  // The segments a character lights, bit 0 for a to bit 6 for g.
  static unsigned shape(char c);

  void awake() override { show(); }
  void describe(hf::Fields& f) override;

 private:
  void show();
  std::string text_;
};
