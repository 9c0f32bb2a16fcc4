#include "security/keyed_digest.h"

#include <sodium.h>

#include <array>
#include <vector>

namespace hf::security {

std::string keyedDigest(std::string_view key, std::string_view message) {
  static const bool ready = sodium_init() >= 0;
  (void)ready;
  // The generic hash takes keys of 16 to 64 bytes; a key of another length is hashed into one.
  std::array<unsigned char, crypto_generichash_KEYBYTES> k{};
  crypto_generichash(k.data(), k.size(), reinterpret_cast<const unsigned char*>(key.data()),
                     key.size(), nullptr, 0);
  std::array<unsigned char, crypto_generichash_BYTES> out{};
  crypto_generichash(out.data(), out.size(), reinterpret_cast<const unsigned char*>(message.data()),
                     message.size(), k.data(), k.size());
  std::vector<char> hex(out.size() * 2 + 1);
  sodium_bin2hex(hex.data(), hex.size(), out.data(), out.size());
  return std::string(hex.data(), out.size() * 2);
}

}  // namespace hf::security
