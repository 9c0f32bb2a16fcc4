/*
 * Records the rooms' hint videos and tells which ones no longer match their sources. The remaking
 * path plays a stage into a scratch folder, copies the video into the resources and then stores a
 * digest of the sources in the manifest. The checking path computes the same digest afresh and
 * compares it with the stored one. Both use one digest function, so a change to what it reads, or
 * in which order, makes every stored video count as stale.
 */
#include "tools/hint_video.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>

#include "room/RoomCtrl.h"
#include "tools/solve.h"
#include "tools/walkthrough.h"

namespace hint_video {

namespace fs = std::filesystem;

namespace {

// Bumped whenever the recording's pace or the finger's drawing changes, so that every video is
// made again.
constexpr int kRecordingVersion = 1;

// Part of every digest, so a new size, frame rate or version makes all videos stale at once. With
// the present constants it reads "360x640 30 fps en paced v1".
std::string settings() {
  return fmt::format("{}x{} {} fps en paced v{}", kWidth, kHeight, kFps, kRecordingVersion);
}

bool readFile(const fs::path& file, std::string& bytes) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::stringstream s;
  s << in.rdbuf();
  bytes = s.str();
  return true;
}

// Two 64-bit hashes run over the same bytes with different steps and are joined into 32 hex
// digits. The result depends on the order of the pieces, so callers must add them in a fixed
// order.
struct Digest {
  std::uint64_t a = 0xcbf29ce484222325ull, b = 0x84222325cbf29ce4ull;
  void add(const std::string& bytes) {
    for (unsigned char c : bytes) {
      a = (a ^ c) * 0x100000001b3ull;
      b = (b ^ c) * 0x1000193ull + 0x9e3779b97f4a7c15ull;
    }
    a = (a ^ 0xff) * 0x100000001b3ull;  // ends the piece, so "ab"+"c" differs from "a"+"bc"
  }
  std::string hex() const { return fmt::format("{:016x}{:016x}", a, b); }
};

// The template and every kit module it requires, directly or through another module, in the
// order first required.
std::vector<fs::path> roomSources(const fs::path& resources, int stage) {
  // A plain text search, with or without the parenthesis and with either quote, so a require
  // inside a Lua comment counts too. The dot in the last set lets a name end in one, which marks a
  // name completed at run time.
  static const std::regex kRequire(R"(require\s*\(?\s*["'](kit\.[A-Za-z0-9_.]+)["'])");
  std::vector<fs::path> files{resources / (RoomCtrl::RoomTemplate(stage) + ".lua")};
  std::set<std::string> seen;
  // The list grows while it is walked, hence the index instead of an iterator. Modules found here
  // are searched in their turn, and `seen` stops two modules that require each other from going
  // round for ever.
  for (std::size_t i = 0; i < files.size(); ++i) {
    std::string text;
    // An unreadable file stays in the list, so that digest meets it again and reports it.
    if (!readFile(files[i], text)) continue;
    for (std::sregex_iterator m(text.begin(), text.end(), kRequire), end; m != end; ++m) {
      std::string module = (*m)[1];
      // "kit.props.oven" becomes kit/props/oven, a file, while "kit.props." becomes kit/props/,
      // whose trailing slash tells a folder.
      std::replace(module.begin(), module.end(), '.', '/');
      if (!module.ends_with('/')) {
        fs::path file = resources / (module + ".lua");
        if (seen.insert(file.generic_string()).second) files.push_back(file);
        continue;
      }
      // A name put together at run time ("kit.props." .. family): every module of the folder.
      std::vector<fs::path> family;
      std::error_code ec;
      for (const auto& e : fs::directory_iterator(resources / module, ec))
        if (e.path().extension() == ".lua") family.push_back(e.path());
      // Directory order is unspecified, and the digest depends on order, so the names are sorted.
      std::sort(family.begin(), family.end());
      for (const fs::path& f : family)
        if (seen.insert(f.generic_string()).second) files.push_back(f);
    }
  }
  return files;
}

// A list that is missing, does not parse or is not an object reads as an empty one: the check then
// finds no entries, and record starts a new list.
nlohmann::json readManifest(const fs::path& resources) {
  std::string text;
  if (!readFile(manifest(resources), text)) return nlohmann::json::object();
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  return j.is_object() ? j : nlohmann::json::object();
}

}  // namespace

fs::path folder(const fs::path& resources) {
  return resources / "HintVideo";
}
fs::path manifest(const fs::path& resources) {
  return folder(resources) / "videos.json";
}
fs::path videoFile(const fs::path& resources, int stage) {
  return folder(resources) / fmt::format("Video_{}.mp4", stage);
}

std::string digest(const fs::path& resources, const fs::path& walkthroughs, int stage,
                   std::string& why) {
  Digest d;
  d.add(settings());
  for (const fs::path& file : roomSources(resources, stage)) {
    std::string bytes;
    if (!readFile(file, bytes)) {
      why = fmt::format("{} cannot be read", file.lexically_relative(resources).generic_string());
      return {};
    }
    // The path is added relative to the resources, so the digest is the same wherever that folder
    // lies, yet a renamed module still changes it.
    d.add(file.lexically_relative(resources).generic_string());
    d.add(bytes);
  }
  std::string walk;
  if (!readFile(walkthroughFile(walkthroughs, stage), walk)) {
    why = fmt::format("it has no walkthrough STAGE_{}.lua", stage);
    return {};
  }
  d.add(walk);
  return d.hex();
}

std::vector<std::string> staleness(const fs::path& resources, const fs::path& walkthroughs) {
  std::vector<std::string> out;
  nlohmann::json videos = readManifest(resources).value("videos", nlohmann::json::object());
  for (int stage : everyStage(resources, {})) {
    std::string why;
    std::string now = digest(resources, walkthroughs, stage, why);
    auto entry = videos.find(std::to_string(stage));
    // The tests go from the most basic to the last, and a stage gets only the first sentence that
    // applies. An empty digest must come first, since it would otherwise be compared as if it were
    // a real one.
    if (now.empty()) {
      out.push_back(fmt::format("stage {}: its hint video cannot be checked: {}", stage, why));
    } else if (!fs::is_regular_file(videoFile(resources, stage))) {
      out.push_back(fmt::format("stage {}: the room has no hint video", stage));
    } else if (entry == videos.end() || !entry->is_object()) {
      out.push_back(fmt::format("stage {}: its hint video is not in the manifest", stage));
    } else if (entry->value("digest", "") != now) {
      out.push_back(fmt::format(
          "stage {}: the room or its walkthrough has changed since its hint video was made",
          stage));
    }
  }
  return out;
}

namespace {

// An exclusive lock on the video list, held while it lives. The lock file lies in the temporary
// folder, named after the list's full path, so that the resources hold nothing but the list.
class ManifestLock {
 public:
  explicit ManifestLock(const fs::path& list) {
    // The path is made absolute and normalized first, so that runs naming the same folder
    // differently, say by "res" and "./res", wait for the same lock file.
    std::size_t key = std::hash<std::string>{}(fs::absolute(list).lexically_normal().string());
    fs::path file = fs::temp_directory_path() / fmt::format("halfturn-videos-{:016x}.lock", key);
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // Waits here until another holder lets go.
    if (fd_ >= 0) ::flock(fd_, LOCK_EX);
  }
  ~ManifestLock() {
    if (fd_ >= 0) ::close(fd_);  // closing lets the lock go
  }
  // A copy would close the same descriptor a second time and could end the lock early.
  ManifestLock(const ManifestLock&) = delete;
  ManifestLock& operator=(const ManifestLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace

bool record(const fs::path& resources, const fs::path& walkthroughs, int stage, std::string& why) {
  // The sources are read before the lock is taken, so other runs wait only for the short update of
  // the list.
  std::string now = digest(resources, walkthroughs, stage, why);
  if (now.empty()) return false;
  // Several runs may make videos of different stages at once: each reads, changes and writes the
  // list under a lock, so that none writes over another's entry.
  ManifestLock lock(manifest(resources));
  nlohmann::json j = readManifest(resources);
  j["videos"][std::to_string(stage)] = {{"digest", now}, {"settings", settings()}};
  // Declared after the lock and so destroyed before it: the text is flushed and the file closed
  // while other runs are still kept out.
  std::ofstream file(manifest(resources), std::ios::binary | std::ios::trunc);
  file << j.dump(2) << '\n';
  if (!file) why = "cannot write " + manifest(resources).string();
  return bool(file);
}

int remake(std::vector<int> stages, const fs::path& resources, const fs::path& walkthroughs,
           std::ostream& out, std::ostream& err) {
  if (stages.empty()) stages = everyStage(resources, walkthroughs);
  std::string scratch = (fs::temp_directory_path() / "halfturn-videos-XXXXXX").string();
  // mkdtemp replaces the X's in place, so `scratch` holds the real folder name from here on.
  if (!mkdtemp(scratch.data())) {
    err << "halfturn-tool videos: cannot make a scratch folder\n";
    return 1;
  }
  bool all = true;
  for (int stage : stages) {
    SolveOptions options;
    // One stage for each call of solve, so that a stage that fails is noted in `all` and the
    // others are still made.
    options.stages = {stage};
    options.width = kWidth;
    options.height = kHeight;
    options.fps = kFps;
    options.video = scratch;
    options.resources = resources;
    options.walkthroughs = walkthroughs;
    std::error_code ec;
    fs::create_directories(folder(resources), ec);
    if (solve(options, out, err) != 0) {
      all = false;
      continue;
    }
    fs::path made = fs::path(scratch) / fmt::format("STAGE_{}.mp4", stage);
    // The digest is recorded only after this copy succeeds; a failed copy leaves the stage's
    // manifest entry as it was.
    fs::copy_file(made, videoFile(resources, stage), fs::copy_options::overwrite_existing, ec);
    std::string why;
    if (ec) {
      err << fmt::format("stage {}: cannot write its video: {}\n", stage, ec.message());
      all = false;
    } else if (!record(resources, walkthroughs, stage, why)) {
      err << fmt::format("stage {}: {}\n", stage, why);
      all = false;
    } else {
      out << fmt::format("stage {}: {} ({} KB)\n", stage,
                         videoFile(resources, stage).filename().string(),
                         fs::file_size(videoFile(resources, stage), ec) / 1024);
    }
  }
  // A scratch folder that cannot be removed does not change the result.
  std::error_code ec;
  fs::remove_all(scratch, ec);
  return all ? 0 : 1;
}

}  // namespace hint_video
