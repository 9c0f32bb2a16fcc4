/*
 * Decodes a video from start to end, keeps a full-size copy of a frame each time the chosen
 * interval has passed, then draws the copies as thumbnails on one black sheet and saves it as a
 * PNG. The copies wait in memory because the sheet's height depends on how many there are. Each
 * one then gets a cell: the shrunken picture, with a strip below it that shows its time.
 */
#include "tools/frames.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <vector>

#include "media/video_decoder.h"
#include "render/image.h"

namespace frames {
namespace {

// A box-filtered copy of `rgba` (w x h) at `tw` x `th`, pasted into the sheet at (x0, y0).
void paste(const std::vector<std::uint8_t>& rgba, int w, int h, hf::Image& sheet, int x0, int y0,
           int tw, int th) {
  for (int ty = 0; ty < th; ++ty) {
    // The max keeps at least one source row even when the thumbnail is taller than the frame, so n
    // is never zero below. Shrinking 640 rows to 320, ty 1 averages rows 2 and 3.
    int sy0 = ty * h / th, sy1 = std::max(sy0 + 1, (ty + 1) * h / th);
    for (int tx = 0; tx < tw; ++tx) {
      int sx0 = tx * w / tw, sx1 = std::max(sx0 + 1, (tx + 1) * w / tw);
      unsigned sum[3] = {0, 0, 0}, n = 0;
      for (int sy = sy0; sy < sy1; ++sy)
        for (int sx = sx0; sx < sx1; ++sx, ++n)
          for (int c = 0; c < 3; ++c)
            sum[c] += rgba[std::size_t((sy * w + sx) * 4 + c)];
      std::uint8_t* p = sheet.rgba.data() + ((y0 + ty) * sheet.width + x0 + tx) * 4;
      for (int c = 0; c < 3; ++c)
        p[c] = std::uint8_t(sum[c] / n);
      p[3] = 255;
    }
  }
}

// A bar under each frame whose length tells its time: a tick every second, a longer one every
// ten, so the sheet reads without a font.
void timeBar(hf::Image& sheet, int x0, int y0, int width, double seconds) {
  for (int s = 0; s <= int(seconds); ++s) {
    int x = x0 + 2 + s * 3;
    // Cuts the bar at the thumbnail's edge: at 180 pixels wide the last tick is second 58.
    if (x >= x0 + width - 1) break;
    int tall = (s % 10 == 0) ? 8 : 4;
    for (int y = y0 + 2; y < y0 + 2 + tall; ++y) {
      std::uint8_t* p = sheet.rgba.data() + (y * sheet.width + x) * 4;
      p[0] = 230, p[1] = 200, p[2] = 120, p[3] = 255;
    }
  }
}

}  // namespace

int run(const Options& options, std::ostream& out, std::ostream& err) {
  hf::quietCodecLog();
  std::string why;
  auto decoder = hf::VideoDecoder::open(options.video, why);
  if (!decoder) {
    err << options.video << ": " << why << "\n";
    return 1;
  }
  int w = decoder->width(), h = decoder->height();
  int tw = options.thumbWidth, th = int(std::lround(double(tw) * h / w));
  const int bar = 12;
  std::vector<std::vector<std::uint8_t>> taken;
  std::vector<double> times;
  std::vector<std::uint8_t> rgba(std::size_t(w) * h * 4);
  double next = 0, time = 0;
  while (decoder->peek(time)) {
    decoder->take();
    // The small allowance accepts a timestamp that rounding left just under the mark.
    if (time + 1e-6 < next) continue;
    decoder->convert(rgba.data());
    taken.push_back(rgba);
    times.push_back(time);
    // Steps from the previous mark, not from the frame's own time, so lateness does not add up.
    next += options.every;
  }
  if (taken.empty()) {
    err << options.video << ": no frames\n";
    return 1;
  }
  int columns = std::min<int>(options.columns, int(taken.size()));
  // Rounds up: 13 frames in 6 columns need 3 rows.
  int rows = int((taken.size() + std::size_t(columns) - 1) / std::size_t(columns));
  hf::Image sheet;
  sheet.width = columns * (tw + 4) + 4;
  sheet.height = rows * (th + bar + 4) + 4;
  sheet.rgba.assign(std::size_t(sheet.width) * sheet.height * 4, 0);
  for (std::size_t i = 0; i < sheet.rgba.size(); i += 4)
    sheet.rgba[i + 3] = 255;
  for (std::size_t k = 0; k < taken.size(); ++k) {
    int x0 = 4 + int(k % std::size_t(columns)) * (tw + 4);
    int y0 = 4 + int(k / std::size_t(columns)) * (th + bar + 4);
    paste(taken[k], w, h, sheet, x0, y0, tw, th);
    timeBar(sheet, x0, y0 + th, tw, times[k]);
  }
  if (!hf::writePng(options.sheet, sheet)) {
    err << options.sheet << ": cannot be written\n";
    return 1;
  }
  out << options.sheet << ": " << taken.size() << " frames of " << w << "x" << h << ", "
      << times.back() << " s\n";
  return 0;
}

}  // namespace frames
