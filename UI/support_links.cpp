/*
 * Loads the support settings on first use and shares one copy for the rest of the run.
 * supportLinks() calls load(), which finds and reads the file and hands its text to
 * parseSupportLinks(). The parser throws on bad text, and load() turns that into a logged error
 * and empty links.
 */
#include "UI/support_links.h"

#include <nlohmann/json.hpp>

#include "core/log.h"
#include "device/files.h"
#include "scene/template.h"

SupportLinks parseSupportLinks(const std::string& json) {
  auto j = nlohmann::json::parse(json);
  SupportLinks links;
  links.supportMail = j.at("supportMail").get<std::string>();
  links.privacyPolicy = j.at("privacyPolicy").get<std::string>();
  const auto& service = j.at("gameService");
  links.achievements = service.at("achievements").get<std::string>();
  links.leaderboard = service.at("leaderboard").get<std::string>();
  return links;
}

namespace {

SupportLinks load() {
  std::string file = hf::resourceFile("Settings/support", ".json");
  if (file.empty()) {
    hf::log::error("support settings Settings/support.json are missing");
    return {};
  }
  hf::FileRead read = hf::readFile(file);
  if (!read.ok()) {
    hf::log::error("support settings Settings/support.json: {}", read.error);
    return {};
  }
  try {
    return parseSupportLinks(read.bytes);
  } catch (const std::exception& e) {
    hf::log::error("support settings Settings/support.json: {}", e.what());
    return {};
  }
}

}  // namespace

const SupportLinks& supportLinks() {
  // The result is kept even when loading failed, so a file repaired later is not seen until the
  // next start.
  static const SupportLinks links = load();
  return links;
}
