#pragma once
// A keyed digest of a message: 32 bytes as 64 lowercase hex characters. The same key and message
// give the same text on every device; without the key it cannot be forged.
#include <string>
#include <string_view>

namespace hf::security {

std::string keyedDigest(std::string_view key, std::string_view message);

}  // namespace hf::security
