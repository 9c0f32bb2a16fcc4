#include "tools/post.h"

#include <stdexcept>

#include "backend/backend.h"
#include "core/log.h"

int post(const PostCommand& command, std::ostream& out, std::ostream& err) {
  namespace svc = hf::services;
  std::error_code ec;
  if (!std::filesystem::is_directory(command.data, ec)) {
    err << "halfturn-tool post: there is no data folder at " << command.data.string() << "\n";
    return 1;
  }
  // The store's own fallbacks would keep the post in memory; here a file that cannot be used is
  // an error, so the administrator knows the post did not go out.
  hf::log::setTerminalErrors(false);
  auto db = svc::Database::open(command.data / "services.db");
  hf::log::setTerminalErrors(true);
  if (db->kind() != svc::Database::Kind::file) {
    err << "halfturn-tool post: " << (command.data / "services.db").string()
        << " cannot be used (locked, damaged or read-only); nothing was posted\n";
    return 1;
  }
  try {
    std::string inDate = svc::Backend::addPost(*db, {command.title, command.content, command.gold});
    std::int64_t total = 0;
    for (auto g : command.gold)
      total += g;
    out << "posted \"" << command.title << "\" (" << total << " gold) as " << inDate << "\n";
    return 0;
  } catch (const std::invalid_argument& e) {
    err << "halfturn-tool post: " << e.what() << "; nothing was posted\n";
  } catch (const std::exception& e) {
    err << "halfturn-tool post: the store failed (" << e.what() << "); nothing was posted\n";
  }
  return 1;
}
