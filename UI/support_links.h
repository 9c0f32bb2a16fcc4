#pragma once
// Where the player reaches the makers: the support address, the privacy-policy page and the game
// service's screen identifiers, all kept in resources/Settings/support.json.
#include <string>

struct SupportLinks {
  std::string supportMail;    // a plain address; empty when the resource is missing
  std::string privacyPolicy;  // an https address; empty when missing
  std::string achievements;   // game service identifiers
  std::string leaderboard;
};

// Read once from the resources; a missing or broken file logs an error and gives empty links.
const SupportLinks& supportLinks();
// Reads the settings from JSON text; throws on a missing member or a wrong type.
SupportLinks parseSupportLinks(const std::string& json);
