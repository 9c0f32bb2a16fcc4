#pragma once
// Fades an image's alpha from `start` to `end` over `seconds` of game time, a frame at a time;
// the card and the clear popup dim the room behind them so.
#include <algorithm>

#include "core/clock.h"
#include "core/sequence.h"
#include "widgets/image_view.h"

inline hf::Sequence FadeImageAlpha(hf::Ref<hf::ImageView> image, float start, float end,
                                   float seconds) {
  double elapsed = 0;
  do {
    elapsed += hf::frameTime().delta;
    image->color.a = start + float(std::clamp(elapsed / seconds, 0.0, 1.0)) * (end - start);
    co_await hf::nextFrame();
  } while (elapsed / seconds < 1);
}
