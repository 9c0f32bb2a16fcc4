#include "render/quantise.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>
#include <unordered_map>

namespace hf {
namespace {

// A colour with its alpha multiplied in, each channel 0..255.
using Colour = std::array<float, 4>;

Colour premultiplied(const std::uint8_t* p) {
  float a = float(p[3]) / 255.0f;
  return {float(p[0]) * a, float(p[1]) * a, float(p[2]) * a, float(p[3])};
}

float distance(const Colour& a, const Colour& b) {
  float d = 0;
  for (int i = 0; i < 4; ++i)
    d += (a[i] - b[i]) * (a[i] - b[i]);
  return d;
}

// One distinct colour of the picture and how many pixels have it.
struct Entry {
  Colour colour;
  float count;
};

// A run of entries that will share a palette colour, with its spread along each channel.
struct Box {
  std::size_t first, last;
  Colour mean{};
  Colour error{};  // summed squared distance from the mean, per channel
  float total() const { return error[0] + error[1] + error[2] + error[3]; }
};

Box measure(const std::vector<Entry>& entries, std::size_t first, std::size_t last) {
  Box box{first, last};
  float weight = 0;
  for (std::size_t i = first; i < last; ++i) {
    weight += entries[i].count;
    for (int c = 0; c < 4; ++c)
      box.mean[c] += entries[i].colour[c] * entries[i].count;
  }
  for (float& m : box.mean)
    m /= std::max(weight, 1.0f);
  for (std::size_t i = first; i < last; ++i) {
    for (int c = 0; c < 4; ++c) {
      float d = entries[i].colour[c] - box.mean[c];
      box.error[c] += d * d * entries[i].count;
    }
  }
  return box;
}

bool opaque(const Colour& c) {
  return c[3] >= 254.5f;
}

// Median cut: the box with the largest error is split at the weighted median of its widest
// channel until there are `wanted` boxes or none can be split. Translucent and opaque colours
// start in boxes of their own and never share one, so that an opaque pixel stays opaque.
std::vector<Colour> medianCut(std::vector<Entry>& entries, int wanted) {
  auto firstOpaque = std::partition(entries.begin(), entries.end(),
                                    [](const Entry& e) { return !opaque(e.colour); });
  std::size_t translucent = std::size_t(firstOpaque - entries.begin());
  std::vector<Box> boxes;
  if (translucent > 0) boxes.push_back(measure(entries, 0, translucent));
  if (translucent < entries.size()) boxes.push_back(measure(entries, translucent, entries.size()));
  while (int(boxes.size()) < wanted) {
    auto worst = std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
      bool aSplits = a.last - a.first > 1, bSplits = b.last - b.first > 1;
      if (aSplits != bSplits) return bSplits;
      return a.total() < b.total();
    });
    if (worst->last - worst->first < 2 || worst->total() <= 0) break;
    Box box = *worst;
    int channel = int(std::max_element(box.error.begin(), box.error.end()) - box.error.begin());
    auto first = entries.begin() + std::ptrdiff_t(box.first);
    auto last = entries.begin() + std::ptrdiff_t(box.last);
    std::sort(first, last, [channel](const Entry& a, const Entry& b) {
      return a.colour[channel] < b.colour[channel];
    });
    float half = 0, weight = 0;
    for (auto it = first; it != last; ++it)
      half += it->count;
    half *= 0.5f;
    std::size_t split = box.first + 1;
    for (std::size_t i = box.first; i + 1 < box.last; ++i) {
      weight += entries[i].count;
      split = i + 1;
      if (weight >= half) break;
    }
    *worst = measure(entries, box.first, split);
    boxes.push_back(measure(entries, split, box.last));
  }
  std::vector<Colour> palette;
  for (const Box& b : boxes)
    palette.push_back(b.mean);
  return palette;
}

// The nearest palette colour of the same kind, opaque or not (any, if there is none).
std::size_t nearest(const std::vector<Colour>& palette, const Colour& c) {
  std::size_t best = 0;
  float bestDistance = std::numeric_limits<float>::max();
  bool wantOpaque = opaque(c);
  for (std::size_t i = 0; i < palette.size(); ++i) {
    float d = distance(palette[i], c);
    if (opaque(palette[i]) != wantOpaque) d += 1e7f;
    if (d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  return best;
}

// Moves each palette colour to the mean of the entries nearest to it.
void refine(std::vector<Colour>& palette, const std::vector<Entry>& entries, int rounds) {
  for (int round = 0; round < rounds; ++round) {
    std::vector<Colour> sums(palette.size(), Colour{});
    std::vector<float> weights(palette.size(), 0);
    for (const Entry& e : entries) {
      std::size_t i = nearest(palette, e.colour);
      weights[i] += e.count;
      for (int c = 0; c < 4; ++c)
        sums[i][c] += e.colour[c] * e.count;
    }
    for (std::size_t i = 0; i < palette.size(); ++i) {
      if (weights[i] <= 0) continue;
      for (int c = 0; c < 4; ++c)
        palette[i][c] = sums[i][c] / weights[i];
    }
  }
}

std::array<std::uint8_t, 4> straight(const Colour& c) {
  float a = std::clamp(c[3], 0.0f, 255.0f);
  std::array<std::uint8_t, 4> out{0, 0, 0, std::uint8_t(std::lround(a))};
  if (out[3] == 0) return {0, 0, 0, 0};
  for (int i = 0; i < 3; ++i)
    out[i] = std::uint8_t(std::lround(std::clamp(c[i] * 255.0f / a, 0.0f, 255.0f)));
  return out;
}

}  // namespace

IndexedImage quantise(const Image& image, const QuantiseOptions& options) {
  IndexedImage out;
  out.width = image.width;
  out.height = image.height;
  if (image.empty()) return out;
  const std::size_t count = std::size_t(image.width) * std::size_t(image.height);

  // The picture's distinct colours; fully transparent pixels are left to an entry of their own.
  std::unordered_map<std::uint32_t, std::size_t> seen;
  std::vector<Entry> entries;
  bool anyClear = false;
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t* p = image.rgba.data() + i * 4;
    if (p[3] == 0) {
      anyClear = true;
      continue;
    }
    std::uint32_t key;
    std::memcpy(&key, p, 4);
    auto [it, fresh] = seen.try_emplace(key, entries.size());
    if (fresh) entries.push_back({premultiplied(p), 0});
    entries[it->second].count += 1;
  }
  int wanted = std::clamp(options.colours, 4, 256) - (anyClear ? 1 : 0);
  std::vector<Colour> palette;
  if (!entries.empty()) {
    palette = medianCut(entries, wanted);
    refine(palette, entries, 4);
  }
  if (anyClear) palette.insert(palette.begin(), Colour{0, 0, 0, 0});

  // Error diffusion along rows that turn at each end, so that the error does not drift sideways.
  std::vector<Colour> work(count);
  for (std::size_t i = 0; i < count; ++i)
    work[i] = premultiplied(image.rgba.data() + i * 4);
  out.pixels.assign(count, 0);
  const int w = image.width, h = image.height;
  auto spread = [&](int x, int y, const Colour& error, float share) {
    if (x < 0 || x >= w || y >= h) return;
    std::size_t i = std::size_t(y) * std::size_t(w) + std::size_t(x);
    if (image.rgba[i * 4 + 3] == 0) return;  // the clear background takes no error
    for (int c = 0; c < 4; ++c)
      work[i][c] += error[c] * share;
  };
  for (int y = 0; y < h; ++y) {
    bool forward = y % 2 == 0;
    for (int step = 0; step < w; ++step) {
      int x = forward ? step : w - 1 - step;
      std::size_t i = std::size_t(y) * std::size_t(w) + std::size_t(x);
      if (image.rgba[i * 4 + 3] == 0) {
        out.pixels[i] = 0;
        continue;
      }
      Colour want = work[i];
      for (float& v : want)
        v = std::clamp(v, 0.0f, 255.0f);
      want[3] = float(image.rgba[i * 4 + 3]);  // coverage is not dithered: edges stay clean
      std::size_t index = nearest(palette, want);
      out.pixels[i] = std::uint8_t(index);
      if (options.dither <= 0) continue;
      Colour error{};
      for (int c = 0; c < 3; ++c)
        error[c] = (want[c] - palette[index][c]) * options.dither;
      int ahead = forward ? 1 : -1;
      spread(x + ahead, y, error, 7.0f / 16);
      spread(x - ahead, y + 1, error, 3.0f / 16);
      spread(x, y + 1, error, 5.0f / 16);
      spread(x + ahead, y + 1, error, 1.0f / 16);
    }
  }

  // Translucent entries first, so that the file's transparency list stays short.
  std::vector<std::array<std::uint8_t, 4>> colours;
  for (const Colour& c : palette)
    colours.push_back(straight(c));
  std::vector<std::size_t> order(colours.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return colours[a][3] != colours[b][3] ? colours[a][3] < colours[b][3] : a < b;
  });
  std::vector<std::uint8_t> moved(colours.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    moved[order[i]] = std::uint8_t(i);
    out.palette.push_back(colours[order[i]]);
  }
  for (std::uint8_t& p : out.pixels)
    p = moved[p];
  return out;
}

Image expand(const IndexedImage& image) {
  Image out;
  out.width = image.width;
  out.height = image.height;
  out.rgba.resize(image.pixels.size() * 4);
  for (std::size_t i = 0; i < image.pixels.size(); ++i) {
    const auto& c = image.palette[std::min<std::size_t>(image.pixels[i], image.palette.size() - 1)];
    std::memcpy(out.rgba.data() + i * 4, c.data(), 4);
  }
  return out;
}

}  // namespace hf
