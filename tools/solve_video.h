#pragma once
// Records a walkthrough run as a video: every frame the game draws, with the finger drawn over
// it as a soft cream disc while it touches and a ring that fades as it lifts. Frames that only
// show help or words (tip cards, speech bubbles) can be left out.
#include <memory>
#include <string>

#include "media/video_writer.h"
#include "render/image.h"
#include "tools/solve_finger.h"

class RunRecorder {
 public:
  // False, with a warning in the log, when the file cannot be written.
  bool open(const std::string& path, int width, int height, int gameFps);
  // Takes the game's frame; only every frame that falls on the video's 30 a second is written,
  // and none while `leftOut` (a tip card or speech bubble is up). A touch made while frames
  // were left out leaves no ring behind.
  void frame(const hf::Image& picture, const Finger& finger, bool leftOut = false);
  // True when every frame reached the file.
  bool finish();

 private:
  void drawFinger(hf::Image& picture, const Finger& finger);
  std::unique_ptr<hf::VideoWriter> writer_;
  int every_ = 1;     // game frames per video frame
  long counted_ = 0;  // game frames seen
  float lifted_ = 1;  // seconds since the finger left the screen
  float frameSeconds_ = 1.0f / 30;
  bool ok_ = true;
};
