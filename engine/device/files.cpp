/*
 * Finds the data and resources folders and reads, replaces and sets aside files within them.
 * writeFileAtomic builds the new content under a temporary name and renames it over the target, so
 * an interrupted write leaves the old file in place. The system calls report through errno, which
 * the helpers keep intact until a message is made from it. Steps of a write pass through
 * injectedFault, which lets a test make a chosen one fail.
 */
#include "device/files.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <system_error>

#include "core/log.h"

namespace fs = std::filesystem;

namespace hf {
namespace {

// Guards both folder overrides below, which may be read and set from different threads.
std::mutex& folderMutex() {
  static std::mutex m;
  return m;
}
fs::path& dataOverride() {
  static fs::path p;
  return p;
}
fs::path& resourcesOverride() {
  static fs::path p;
  return p;
}

// Steps count from 0, so -1 matches none of them.
std::atomic<int> failAt{-1};
std::atomic<int> steps{0};

// True when this step is the one a test asked to fail; it then looks like an I/O error.
bool injectedFault() {
  int step = steps.fetch_add(1);
  if (step != failAt.load()) return false;
  errno = EIO;
  return true;
}

// Reads errno, so it must run before any other call that could change it.
std::string describeErrno(const char* what, const fs::path& path) {
  return fmt::format("cannot {} {}: {}", what, path.string(), std::strerror(errno));
}

bool fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return false;
}

bool writeAll(int fd, std::string_view bytes) {
  // Large files go down in pieces so that a fault can land between two of them.
  constexpr std::size_t kChunk = 1 << 16;
  while (!bytes.empty()) {
    if (injectedFault()) return false;
    // write may take fewer bytes than offered; the loop goes on from where it stopped. With full
    // writes, 150000 bytes go down as 65536, 65536 and 18928.
    ssize_t n = ::write(fd, bytes.data(), std::min(bytes.size(), kChunk));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// A rename is only durable once the folder that holds the name is synced.
bool syncFolder(const fs::path& folder) {
  if (injectedFault()) return false;
  // A bare file name has an empty parent path, which stands for the current folder.
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  // close can overwrite errno, and the caller's message needs the one from fsync.
  int saved = errno;
  ::close(fd);
  errno = saved;
  return ok;
}

fs::path executableFolder() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : exe.parent_path();
}

bool isFolder(const fs::path& p) {
  std::error_code ec;
  return !p.empty() && fs::is_directory(p, ec);
}

}  // namespace

// Tries XDG_DATA_HOME, then HOME, then the user's password entry. With none of them, the result is
// a folder relative to the working directory.
fs::path defaultDataFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // The base-directory rules ignore a relative XDG_DATA_HOME.
  if (xdg && xdg[0] == '/') return fs::path(xdg) / "halfturn";
  const char* home = std::getenv("HOME");
  if (!home || !home[0]) {
    const passwd* pw = ::getpwuid(::getuid());
    home = pw ? pw->pw_dir : nullptr;
  }
  if (!home || !home[0]) return fs::path("halfturn-data");
  return fs::path(home) / ".local" / "share" / "halfturn";
}

fs::path dataFolder() {
  std::lock_guard lock(folderMutex());
  // An empty override means the default, so setDataFolder with an empty path restores it.
  return dataOverride().empty() ? defaultDataFolder() : dataOverride();
}

void setDataFolder(const fs::path& folder) {
  std::lock_guard lock(folderMutex());
  dataOverride() = folder;
}

bool prepareDataFolder(std::string& error) {
  fs::path folder = dataFolder();
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec || !isFolder(folder)) {
    error = fmt::format(
        "The data folder {} cannot be created ({}). Give a writable folder with "
        "--data, or fix its permissions.",
        folder.string(), ec ? ec.message() : "not a folder");
    return false;
  }
  std::string why;
  // create_directories succeeds on an existing read-only folder, so only a real write shows that
  // files can be saved. The probe takes the same create, sync and rename route as other atomic
  // writes.
  fs::path probe = folder / ".write-test";
  if (!writeFileAtomic(probe, "ok\n", &why)) {
    error = fmt::format(
        "The data folder {} is not writable ({}). Give a writable folder with "
        "--data, or fix its permissions.",
        folder.string(), why);
    return false;
  }
  fs::remove(probe, ec);
  return true;
}

// The first match wins: the override, which is returned unchecked, then a folder beside the
// executable, then the installed layout, then a path set at build time. Empty when none exists.
fs::path resourcesFolder() {
  {
    std::lock_guard lock(folderMutex());
    if (!resourcesOverride().empty()) return resourcesOverride();
  }
  fs::path exe = executableFolder();
  if (!exe.empty()) {
    if (isFolder(exe / "resources")) return exe / "resources";
    // For an executable in /usr/bin this is /usr/share/halfturn/resources once the ".." is
    // resolved.
    fs::path installed = exe / ".." / "share" / "halfturn" / "resources";
    if (isFolder(installed)) return fs::weakly_canonical(installed);
  }
#ifdef HALFTURN_SOURCE_RESOURCES
  if (isFolder(HALFTURN_SOURCE_RESOURCES)) return fs::path(HALFTURN_SOURCE_RESOURCES);
#endif
  return {};
}

void setResourcesFolder(const fs::path& folder) {
  std::lock_guard lock(folderMutex());
  resourcesOverride() = folder;
}

// The order matters: the bytes are synced before the rename, so the name does not come to point at
// content still unwritten. The temporary file sits beside the target because rename cannot cross
// file systems; one left by an earlier crash is truncated and reused. A false result from the
// final folder sync still leaves the new bytes under the name.
bool writeFileAtomic(const fs::path& file, std::string_view bytes, std::string* error) {
  fs::path temp = file;
  temp += ".new";
  int fd =
      injectedFault() ? -1 : ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return fail(error, describeErrno("create", temp));

  auto abandon = [&](const char* what) {
    // Made first, since close and unlink may change errno.
    std::string message = describeErrno(what, temp);
    if (fd >= 0) ::close(fd);
    ::unlink(temp.c_str());
    return fail(error, std::move(message));
  };
  if (!writeAll(fd, bytes)) return abandon("write");
  if (injectedFault() || ::fsync(fd) != 0) return abandon("sync");
  int closed = injectedFault() ? -1 : ::close(fd);
  // The descriptor must not be closed again by abandon: Linux releases it even when close reports
  // an error, and its number may already belong to another file.
  fd = -1;
  if (closed != 0) return abandon("close");
  if (injectedFault() || ::rename(temp.c_str(), file.c_str()) != 0) return abandon("rename");
  // The new bytes are in place; a failed folder sync only means the rename may not survive a
  // power cut, and then the old file is what comes back.
  if (!syncFolder(file.parent_path()))
    return fail(error, describeErrno("sync the folder of", file));
  return true;
}

FileRead readFile(const fs::path& file, std::size_t maxBytes) {
  FileRead result;
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // A file that does not exist is told apart from one that cannot be opened.
    result.status = errno == ENOENT ? FileRead::Status::missing : FileRead::Status::failed;
    if (!result.ok()) result.error = describeErrno("open", file);
    return result;
  }
  // Stays failed until the end of the file is reached, so every early break reports a failure.
  result.status = FileRead::Status::failed;
  char buffer[1 << 14];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      result.error = describeErrno("read", file);
      break;
    }
    if (n == 0) {
      result.status = FileRead::Status::ok;
      break;
    }
    // Tested before appending, so the result never grows past the limit; a file of exactly
    // maxBytes is accepted.
    if (result.bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
      result.error = fmt::format("{} is larger than {} bytes", file.string(), maxBytes);
      break;
    }
    result.bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  if (!result.ok()) result.bytes.clear();
  return result;
}

// Renames the file to the first free numbered name: "a.dat" with tag "bad" becomes "a.dat.bad-1",
// or "a.dat.bad-2" when that is taken. Returns an empty path on failure.
fs::path setFileAside(const fs::path& file, std::string_view tag) {
  for (int n = 1; n < 10000; ++n) {
    fs::path aside = file;
    aside += fmt::format(".{}-{}", tag, n);
    // Never replaces: the kernel refuses when the new name is taken.
    if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
      syncFolder(file.parent_path());
      return aside;
    }
    if (errno == EEXIST) continue;
    if (errno == EINVAL || errno == ENOSYS) {
      // A file system without no-replace renames: a hard link also refuses to replace.
      if (::link(file.c_str(), aside.c_str()) == 0) {
        ::unlink(file.c_str());
        syncFolder(file.parent_path());
        return aside;
      }
      // The name is taken here too, so the next number is tried; other errors end the search.
      if (errno == EEXIST) continue;
    }
    break;
  }
  log::error("cannot set the damaged file {} aside: {}", file.string(), std::strerror(errno));
  return {};
}

namespace filesTesting {
// Restarts the count, so step is relative to this call. Writing a small non-empty file takes six
// steps (create, write, sync, close, rename, folder sync), so failStep(4) fails the rename.
void failStep(int step) {
  failAt = step;
  steps = 0;
}
int stepsTaken() {
  return steps;
}
}  // namespace filesTesting

}  // namespace hf
