#pragma once
// The game's folders and whole-file storage. Every file the game keeps is replaced whole: the new
// bytes are written beside it, synced, renamed over it and the folder synced, so after a crash or
// a failed write the file holds either its old bytes or its new ones, never a mix.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace hf {

// $XDG_DATA_HOME/halfturn when XDG_DATA_HOME is an absolute path, else ~/.local/share/halfturn.
std::filesystem::path defaultDataFolder();
// The folder of saves, preferences and the log: the one set here, or the default. An empty path
// returns to the default.
std::filesystem::path dataFolder();
void setDataFolder(const std::filesystem::path& folder);
// Creates the data folder (with its parents) when it is missing and checks that a file can be
// written in it. On failure returns false and puts a sentence naming the folder in `error`.
bool prepareDataFolder(std::string& error);

// The resources tree: the one set here, else the first that exists of `resources` beside the
// executable, `../share/halfturn/resources` from it (an installed game), and the source tree's
// resources folder (development builds). Empty when none exists.
std::filesystem::path resourcesFolder();
void setResourcesFolder(const std::filesystem::path& folder);

// Replaces `file` whole with `bytes` (see above). The folder must exist. On failure returns false,
// leaves no temporary file behind when it can, and puts the reason in `error` when given.
bool writeFileAtomic(const std::filesystem::path& file, std::string_view bytes,
                     std::string* error = nullptr);

struct FileRead {
  enum class Status { ok, missing, failed } status = Status::missing;
  std::string bytes;  // the whole file when ok
  std::string error;  // why, when failed
  bool ok() const { return status == Status::ok; }
};
// Reads a whole file. A file longer than maxBytes fails without being read.
FileRead readFile(const std::filesystem::path& file, std::size_t maxBytes = 64u << 20);

// Moves a damaged file out of the way as `<name>.<tag>-<n>` in the same folder, with the first n
// from 1 whose name is free; never overwrites or deletes anything. Returns the new path, or an
// empty path when the file could not be moved (the reason is logged).
std::filesystem::path setFileAside(const std::filesystem::path& file,
                                   std::string_view tag = "damaged");

// Fault injection for tests of the write path. Each step of writeFileAtomic (create, write, sync,
// close, rename, folder sync) counts one; the step numbered `step` (from 0) fails as if the disk
// had refused it, and later calls run normally. A negative step turns injection off.
namespace filesTesting {
void failStep(int step);
// Steps counted since the last failStep call.
int stepsTaken();
}  // namespace filesTesting

}  // namespace hf
