/*
 * Converts loosely typed JSON values to int or text, leaving the caller's int untouched on
 * failure.
 */
#include "online/json_numbers.h"

#include <charconv>
#include <limits>

namespace online {

bool ReadInt(const nlohmann::json& value, int& out) {
  long long n = 0;
  if (value.is_number_integer()) {
    // Large unsigned values are refused before the signed conversion, which could wrap 2^64-1 to
    // -1 and let it pass.
    if (value.is_number_unsigned() && value.get<unsigned long long>() > 0x7fffffffULL) return false;
    n = value.get<long long>();
  } else if (value.is_string()) {
    const auto& s = value.get_ref<const std::string&>();
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    // Parsing must consume the whole string: "12a" stops at the letter and fails.
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return false;
  } else {
    return false;
  }
  if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return false;
  out = int(n);
  return true;
}

std::string ReadText(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number() || value.is_boolean()) return value.dump();
  return {};
}

}  // namespace online
