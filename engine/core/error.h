#pragma once
// A fault in game code or data that ends the current callback or sequence. The engine catches it
// (and any std::exception) around every callback, logs it as an error and goes on with the frame.
#include <stdexcept>
#include <string>

namespace hf {

class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Looks a key up in a map, raising ScriptError (not a silent insert) when it is missing.
template <class Map, class Key>
auto& at(Map& map, const Key& key) {
  auto it = map.find(key);
  if (it == map.end()) throw ScriptError("missing key in a map");
  return it->second;
}

// Bounds-checked element access that raises ScriptError.
template <class Seq>
auto& at_index(Seq& seq, long long index) {
  if (index < 0 || static_cast<unsigned long long>(index) >= seq.size()) {
    throw ScriptError("index " + std::to_string(index) + " out of range 0.." +
                      std::to_string(static_cast<long long>(seq.size()) - 1));
  }
  return seq[static_cast<std::size_t>(index)];
}

// Runs f, logging a ScriptError or other exception as an error naming `where`. Returns false when
// f raised.
bool guarded(const char* where, const auto& f);

}  // namespace hf

#include "core/log.h"

namespace hf {
bool guarded(const char* where, const auto& f) {
  try {
    f();
    return true;
  } catch (const std::exception& e) {
    log::error("{}: {}", where, e.what());
    return false;
  }
}
}  // namespace hf
