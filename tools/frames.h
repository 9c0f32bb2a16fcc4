#pragma once
// `halfturn-tool frames`: a contact sheet of a video, for looking a hint video over without a
// player: one frame every few seconds, shrunk and tiled in rows, its time under each.
#include <iosfwd>
#include <string>

namespace frames {

struct Options {
  std::string video;     // the video to read
  std::string sheet;     // the PNG to write
  double every = 2.0;    // seconds between the frames taken
  int columns = 6;       // frames a row
  int thumbWidth = 180;  // each frame's width on the sheet; its height keeps the video's shape
};

// Writes the sheet; 0 on success, 1 (with the reason on `err`) when the video cannot be read or
// the sheet cannot be written.
int run(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace frames
