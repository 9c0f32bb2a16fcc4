#pragma once
// The search hint's scanner: it stands at (0, 3.9, 0), rises through the room at speed squared
// world units a second, and destroys itself after delay_destory_time seconds.
#include "scene/component.h"

class ScannerManager : public hf::Component {
  HF_COMPONENT(ScannerManager)

 public:
  float size = 1;                // not used: the scanner's look is its template's
  float speed = 2;               // the rise is speed * speed units a second, always upwards
  float delay_destory_time = 2;  // seconds from its start

  void start() override;
  void update() override;
  void describe(hf::Fields& f) override;
};
