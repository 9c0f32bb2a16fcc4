#pragma once
// Pair kerning read from a font's glyph positioning table: the horizontal advance adjustments of
// its "kern" feature (pair lookups, glyph pairs and class pairs, also behind extension lookups).
// Fonts of today keep their kerning there and not in the old kerning table.
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace hf {

class PairKerning {
 public:
  PairKerning() = default;
  // Reads the table's bytes; a table that is missing, malformed or has no kerning gives none.
  explicit PairKerning(std::vector<std::uint8_t> table);

  bool empty() const { return subtables_.empty(); }
  // The change to the left glyph's advance in font units (negative pulls the pair together).
  int adjust(std::uint16_t left, std::uint16_t right) const;

 private:
  int lookup(std::uint16_t left, std::uint16_t right) const;
  void readLookup(std::size_t offset);
  void readSubtable(std::size_t offset, int type);

  std::vector<std::uint8_t> data_;
  // Pair adjustment subtables by offset into data_, in lookup order, grouped by lookup.
  std::vector<std::vector<std::size_t>> subtables_;
  mutable std::unordered_map<std::uint32_t, std::int16_t> cache_;
};

}  // namespace hf
