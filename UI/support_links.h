#pragma once
// Where the player reaches the makers: the support address, the privacy-policy page and the game
// service's identifiers (its screens, the leaderboard, each chapter's achievement), all kept in
// resources/Settings/support.json.
#include <string>
#include <vector>

struct SupportLinks {
  std::string supportMail;    // a plain address; empty when the resource is missing
  std::string privacyPolicy;  // an https address; empty when missing
  std::string achievements;   // game service identifiers: the achievements' screen,
  std::string leaderboard;    // the leaderboard the rooms cleared go to,
  std::vector<std::string> chapterAchievements;  // and chapters 1 to 5's achievements
};

// Read once from the resources; a missing or broken file logs an error and gives empty links.
const SupportLinks& supportLinks();
// Reads the settings from JSON text; throws on a missing member or a wrong type.
SupportLinks parseSupportLinks(const std::string& json);
