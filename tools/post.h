#pragma once
// `halfturn-tool post`: the administrator's side of the mailbox. Adds one post with gold rewards
// to the services' store in a data folder; a running game shows it at its next poll.
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

struct PostCommand {
  std::filesystem::path data;  // the game's data folder, which must exist
  std::string title, content;
  std::vector<std::int64_t> gold;
};

// 0 when stored (the post's stamp is printed), 1 when refused or the store failed (nothing is
// stored; the reason goes to err).
int post(const PostCommand& command, std::ostream& out, std::ostream& err);
