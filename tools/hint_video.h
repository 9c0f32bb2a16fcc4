#pragma once
// The hint videos: resources/HintVideo/Video_<n>.mp4, one per room, recorded from the room's
// walkthrough at a person's pace. videos.json beside them keeps, per stage, a digest of what the
// video was made from: the room's template and the kit modules it requires (which draw it), the
// walkthrough, and the recording's settings. A video whose sources have changed since is stale.
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace hint_video {

constexpr int kWidth = 360, kHeight = 640, kFps = 30;

std::filesystem::path folder(const std::filesystem::path& resources);  // resources/HintVideo
std::filesystem::path manifest(const std::filesystem::path& resources);
std::filesystem::path videoFile(const std::filesystem::path& resources, int stage);

// The digest of stage's sources as hex; empty, with the reason in `why`, when one is missing.
std::string digest(const std::filesystem::path& resources,
                   const std::filesystem::path& walkthroughs, int stage, std::string& why);

// One sentence per stage whose video is missing, was never recorded in the manifest, or was
// made from sources that have changed since, naming the stage.
std::vector<std::string> staleness(const std::filesystem::path& resources,
                                   const std::filesystem::path& walkthroughs);

// Writes the stage's current digest into the manifest. False when it cannot.
bool record(const std::filesystem::path& resources, const std::filesystem::path& walkthroughs,
            int stage, std::string& why);

// Records the stages' videos (every room when none is named) into the resources folder and
// updates the manifest. Returns 0 when every one was made.
int remake(std::vector<int> stages, const std::filesystem::path& resources,
           const std::filesystem::path& walkthroughs, std::ostream& out, std::ostream& err);

}  // namespace hint_video
