/*
 * Finds the pair adjustment subtables behind a font's kern features once, then answers glyph pairs
 * from the raw bytes. The constructor walks from the feature list to the lookups; readLookup() and
 * readSubtable() store only byte offsets into data_, grouped by lookup. adjust() serves a pair
 * from cache_ or has lookup() search those subtables through pairValue(). Table reads go through
 * Reader, so an offset past the end yields zeros.
 */
#include "render/text/pair_kerning.h"

#include <algorithm>
#include <bit>

namespace hf {
namespace {

// Bounds-checked big-endian reads: a read past the end gives 0, which every structure below
// treats as "nothing here".
struct Reader {
  const std::vector<std::uint8_t>& d;
  std::uint16_t u16(std::size_t at) const {
    return at + 2 <= d.size() ? static_cast<std::uint16_t>(d[at] << 8 | d[at + 1]) : 0;
  }
  std::int16_t s16(std::size_t at) const { return static_cast<std::int16_t>(u16(at)); }
  std::uint32_t u32(std::size_t at) const {
    return static_cast<std::uint32_t>(u16(at)) << 16 | u16(at + 2);
  }
};

constexpr std::uint32_t tag(const char (&t)[5]) {
  return static_cast<std::uint32_t>(t[0]) << 24 | static_cast<std::uint32_t>(t[1]) << 16 |
         static_cast<std::uint32_t>(t[2]) << 8 | static_cast<std::uint32_t>(t[3]);
}

// Index of the glyph in a coverage table, or -1.
int coverageIndex(const Reader& r, std::size_t at, std::uint16_t glyph) {
  std::uint16_t format = r.u16(at);
  std::uint16_t count = r.u16(at + 2);
  if (format == 1) {
    int lo = 0, hi = count - 1;
    while (lo <= hi) {
      int mid = (lo + hi) / 2;
      std::uint16_t g = r.u16(at + 4 + 2 * static_cast<std::size_t>(mid));
      if (g == glyph) return mid;
      if (g < glyph)
        lo = mid + 1;
      else
        hi = mid - 1;
    }
  } else if (format == 2) {
    int lo = 0, hi = count - 1;
    while (lo <= hi) {
      int mid = (lo + hi) / 2;
      // A record is 6 bytes: first glyph, last glyph, coverage index of the first. A range 40 to
      // 50 that starts at index 7 gives glyph 43 the index 10.
      std::size_t rec = at + 4 + 6 * static_cast<std::size_t>(mid);
      std::uint16_t start = r.u16(rec), end = r.u16(rec + 2);
      if (glyph < start)
        hi = mid - 1;
      else if (glyph > end)
        lo = mid + 1;
      else
        return r.u16(rec + 4) + (glyph - start);
    }
  }
  return -1;
}

// Reads the class from an array that begins at one glyph (format 1) or from sorted ranges (format
// 2). A glyph that is not listed gets 0, which is a real class with its own row and column, so
// there is no failure value.
int glyphClass(const Reader& r, std::size_t at, std::uint16_t glyph) {
  std::uint16_t format = r.u16(at);
  if (format == 1) {
    std::uint16_t start = r.u16(at + 2), count = r.u16(at + 4);
    if (glyph >= start && glyph < start + count) return r.u16(at + 6 + 2 * (glyph - start));
  } else if (format == 2) {
    int lo = 0, hi = r.u16(at + 2) - 1;
    while (lo <= hi) {
      int mid = (lo + hi) / 2;
      std::size_t rec = at + 4 + 6 * static_cast<std::size_t>(mid);
      if (glyph < r.u16(rec))
        hi = mid - 1;
      else if (glyph > r.u16(rec + 2))
        lo = mid + 1;
      else
        return r.u16(rec + 4);
    }
  }
  return 0;
}

// Each set bit of the low byte stands for one 2-byte field: format 0x5 makes 4 bytes, format 0
// none.
std::size_t valueSize(std::uint16_t format) {
  return 2 * std::popcount(format & 0xFFu);
}

// The x-advance field of a value record, when its format has one.
int xAdvance(const Reader& r, std::size_t at, std::uint16_t format) {
  if (!(format & 0x4)) return 0;
  // Fields lie in bit order, so the two placement fields come first when present: with format 0x5
  // the advance starts at byte 2.
  std::size_t skip = 2 * std::popcount(format & 0x3u);
  return r.s16(at + skip);
}

// Looks the pair up in one pair adjustment subtable; false when the subtable does not hold it.
bool pairValue(const Reader& r, std::size_t at, std::uint16_t left, std::uint16_t right,
               int& value) {
  std::uint16_t format = r.u16(at);
  int cov = coverageIndex(r, at + r.u16(at + 2), left);
  // Coverage speaks for the left glyph only; without it no pair of this subtable can match.
  if (cov < 0) return false;
  std::uint16_t vf1 = r.u16(at + 4), vf2 = r.u16(at + 6);
  std::size_t recordSize = 2 + valueSize(vf1) + valueSize(vf2);
  if (format == 1) {
    if (cov >= r.u16(at + 8)) return false;
    std::size_t set = at + r.u16(at + 10 + 2 * static_cast<std::size_t>(cov));
    int lo = 0, hi = r.u16(set) - 1;
    while (lo <= hi) {
      int mid = (lo + hi) / 2;
      std::size_t rec = set + 2 + recordSize * static_cast<std::size_t>(mid);
      std::uint16_t second = r.u16(rec);
      if (second == right) {
        value = xAdvance(r, rec + 2, vf1);
        return true;
      }
      if (second < right)
        lo = mid + 1;
      else
        hi = mid - 1;
    }
    return false;
  }
  if (format == 2) {
    int c1 = glyphClass(r, at + r.u16(at + 8), left);
    int c2 = glyphClass(r, at + r.u16(at + 10), right);
    std::uint16_t n1 = r.u16(at + 12), n2 = r.u16(at + 14);
    if (c1 >= n1 || c2 >= n2) return false;
    // The matrix has n1 rows of n2 cells. With 2-byte cells, n2 = 10, c1 = 2 and c2 = 3, the cell
    // lies 16 + 40 + 6 = 62 bytes in.
    std::size_t rowSize = (valueSize(vf1) + valueSize(vf2)) * n2;
    std::size_t rec = at + 16 + rowSize * static_cast<std::size_t>(c1) +
                      (valueSize(vf1) + valueSize(vf2)) * static_cast<std::size_t>(c2);
    // A cell of 0 still counts as held, which keeps later subtables of the same lookup from being
    // asked.
    value = xAdvance(r, rec, vf1);
    return true;
  }
  return false;
}

}  // namespace

PairKerning::PairKerning(std::vector<std::uint8_t> table) : data_(std::move(table)) {
  Reader r{data_};
  // Both list offsets lie within the first 10 bytes; a table with another major version is not
  // read.
  if (data_.size() < 10 || r.u16(0) != 1) return;
  std::size_t features = r.u16(6), lookups = r.u16(8);
  if (!features || !lookups) return;
  // Every lookup that any script's kern feature names, each once, in lookup-list order.
  std::vector<std::uint16_t> wanted;
  std::uint16_t featureCount = r.u16(features);
  for (std::size_t i = 0; i < featureCount; ++i) {
    std::size_t rec = features + 2 + 6 * i;
    if (r.u32(rec) != tag("kern")) continue;
    std::size_t feature = features + r.u16(rec + 4);
    std::uint16_t n = r.u16(feature + 2);
    for (std::size_t k = 0; k < n; ++k)
      wanted.push_back(r.u16(feature + 4 + 2 * k));
  }
  // Features of several scripts can name the same lookup; kept twice, its kerning would be added
  // twice in lookup().
  std::sort(wanted.begin(), wanted.end());
  wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
  for (std::uint16_t index : wanted) {
    if (index >= r.u16(lookups)) continue;
    readLookup(lookups + r.u16(lookups + 2 + 2 * static_cast<std::size_t>(index)));
  }
}

void PairKerning::readLookup(std::size_t at) {
  Reader r{data_};
  int type = r.u16(at);
  std::uint16_t count = r.u16(at + 4);
  // readSubtable() appends to the last group, so the group must exist first. It is removed again
  // if nothing was added, which lets an empty subtables_ mean no kerning.
  subtables_.emplace_back();
  for (std::size_t i = 0; i < count; ++i)
    readSubtable(at + r.u16(at + 6 + 2 * i), type);
  if (subtables_.back().empty()) subtables_.pop_back();
}

void PairKerning::readSubtable(std::size_t at, int type) {
  Reader r{data_};
  if (type == 9 && r.u16(at) == 1) {  // extension: the real subtable lies further on
    // The 32-bit offset counts from the extension subtable itself, and the wrapped type takes the
    // place of 9.
    readSubtable(at + r.u32(at + 4), r.u16(at + 2));
    return;
  }
  if (type == 2 && at < data_.size()) subtables_.back().push_back(at);
}

int PairKerning::lookup(std::uint16_t left, std::uint16_t right) const {
  Reader r{data_};
  int total = 0;
  for (const auto& lookupTables : subtables_) {
    // Within a lookup the first subtable that holds the pair applies; lookups add up.
    for (std::size_t at : lookupTables) {
      int value = 0;
      if (pairValue(r, at, left, right, value)) {
        total += value;
        break;
      }
    }
  }
  return total;
}

// Writes cache_ although const, so calls on one object must not overlap on several threads. The
// key keeps the order of the pair: glyphs 3 and 5 give 0x00030005, while 5 and 3 are another
// entry.
int PairKerning::adjust(std::uint16_t left, std::uint16_t right) const {
  if (subtables_.empty()) return 0;
  std::uint32_t key = static_cast<std::uint32_t>(left) << 16 | right;
  auto it = cache_.find(key);
  if (it != cache_.end()) return it->second;
  int v = lookup(left, right);
  cache_.emplace(key, static_cast<std::int16_t>(v));
  return v;
}

}  // namespace hf
