#pragma once
// Integers in the preference store with an integrity record beside each: under KEY the plain
// value, under KEY + "_encryption_check" a keyed digest of the value's type, the value and one of
// five salts, and under KEY + "_used_key" the number of that salt, drawn anew at every save. A
// value whose record is missing or does not match reads as the fallback, so a hand-edited amount
// is worth nothing.
//
// The private key and the salts are settings of the game (resources/Settings/wallet.json), the
// same for every install; install() reads them once.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace SecurePreferences {

inline constexpr int kSaltCount = 5;

struct Secrets {
  std::string key;                            // the private key, 20 characters
  std::array<std::string, kSaltCount> salts;  // 12 characters each
};

// Reads the secrets from the settings resource "Settings/wallet" (JSON: "key", "salts").
// Returns false, with an error in the log, when that resource is missing or malformed; values
// saved then carry no valid record.
bool install();
// Sets the secrets directly (tests).
void install(Secrets secrets);
bool installed();

// Stores the value and its record; the salt is drawn from the game's random seam.
void SetInt(std::string_view key, std::int32_t value);
// The stored value when its record matches, otherwise the fallback.
std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0);
bool HasKey(std::string_view key);

// The record's digest for a value under a salt (hex text).
std::string Digest(std::string_view type, std::int32_t value, int salt);

}  // namespace SecurePreferences
