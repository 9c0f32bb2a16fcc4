/*
 * Stores an integer together with a keyed digest of it and checks that digest on the way back.
 * SetInt draws a salt, has Digest compute the record and writes three entries; GetInt computes the
 * digest again with the stored salt number and compares. Both rely on one shared set of secrets,
 * which install has to fill first, since Digest gives an empty text without it.
 */
#include "foundation/SecurePreferences.h"

#include <fstream>
#include <optional>

#include <nlohmann/json.hpp>

#include "core/clock.h"
#include "core/log.h"
#include "device/preferences.h"
#include "scene/template.h"
#include "security/keyed_digest.h"

namespace SecurePreferences {
namespace {

std::optional<Secrets>& secrets() {
  static std::optional<Secrets> s;
  return s;
}

std::string checkKey(std::string_view key) {
  return std::string(key) + "_encryption_check";
}
std::string saltKey(std::string_view key) {
  return std::string(key) + "_used_key";
}

}  // namespace

bool install() {
  std::string file = hf::resourceFile("Settings/wallet", ".json");
  if (file.empty()) {
    hf::log::error("wallet settings Settings/wallet.json are missing");
    return false;
  }
  try {
    // A file that cannot be opened ends in a parse error on the next line, and a missing member or
    // a wrong type throws as well, so the one catch below covers them all.
    std::ifstream in(file);
    auto j = nlohmann::json::parse(in);
    Secrets s;
    s.key = j.at("key").get<std::string>();
    auto salts = j.at("salts");
    if (salts.size() != kSaltCount) throw std::runtime_error("five salts are wanted");
    for (int i = 0; i < kSaltCount; ++i)
      s.salts[i] = salts[i].get<std::string>();
    // Reached only when everything has been read, so a failure part way leaves secrets installed
    // earlier as they were.
    install(std::move(s));
    return true;
  } catch (const std::exception& e) {
    hf::log::error("wallet settings Settings/wallet.json: {}", e.what());
    return false;
  }
}

void install(Secrets s) {
  secrets() = std::move(s);
}

bool installed() {
  return secrets().has_value();
}

std::string Digest(std::string_view type, std::int32_t value, int salt) {
  if (!installed() || salt < 0 || salt >= kSaltCount) return {};
  const Secrets& s = *secrets();
  // For type "int", value 300 and salt number 2 the message is "int:300:" followed by the third
  // salt.
  std::string message = std::string(type) + ":" + std::to_string(value) + ":" + s.salts[salt];
  return hf::security::keyedDigest(s.key, message);
}

void SetInt(std::string_view key, std::int32_t value) {
  int salt = hf::random().range(0, kSaltCount);
  auto& p = hf::preferences();
  // All three entries change in this frame, so they reach the disk together.
  p.setInt(key, value);
  p.setString(checkKey(key), Digest("int", value, salt));
  p.setInt(saltKey(key), salt);
}

std::int32_t GetInt(std::string_view key, std::int32_t fallback) {
  auto& p = hf::preferences();
  if (!p.hasKey(key) || !p.hasKey(checkKey(key)) || !p.hasKey(saltKey(key))) return fallback;
  std::int32_t value = p.getInt(key);
  std::string digest = Digest("int", value, p.getInt(saltKey(key), -1));
  // A salt number out of range gives an empty digest. That is refused by itself, as it would
  // otherwise equal an empty stored check.
  if (digest.empty() || digest != p.getString(checkKey(key))) return fallback;
  return value;
}

bool HasKey(std::string_view key) {
  // Looks at the value entry alone, so this can be true for a key where GetInt still gives the
  // fallback.
  return hf::preferences().hasKey(key);
}

}  // namespace SecurePreferences
