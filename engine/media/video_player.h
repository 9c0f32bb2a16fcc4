#pragma once
// VideoPlayer: a scene component that plays a video file into a texture. It advances by the
// frame's unscaled time while its object is shown, so a paused game clock does not hold it, and
// hands each new picture to its target (see video_target.h); pixels() has it as well.
// Hiding its object stops it (back to the start).
//
// Scene fields: url (a file path; a relative one is under the resources folder), loop (false),
// playOnAwake (false; when true it plays each time it is enabled), targetTexture (the name of the
// texture to play into; empty for none).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "media/video_playback.h"
#include "media/video_target.h"
#include "scene/component.h"

namespace hf {

class VideoPlayer : public Component {
  HF_COMPONENT(VideoPlayer)

 public:
  void describe(Fields& f) override;

  // Giving the address it already has does not restart the video; another one stops it.
  void setUrl(const std::string& url);
  const std::string& url() const { return url_; }
  void setLoop(bool loop);
  bool loop() const { return loop_; }
  bool playOnAwake() const { return playOnAwake_; }
  void setPlayOnAwake(bool on) { playOnAwake_ = on; }

  // See VideoPlayback.
  bool prepare();
  bool isPrepared() const { return playback_.isPrepared(); }
  void play();
  void pause() { playback_.pause(); }
  void stop() { playback_.stop(); }
  bool isPlaying() const { return playback_.isPlaying(); }
  bool isPaused() const { return playback_.isPaused(); }
  double time() const { return playback_.time(); }
  double length() const { return playback_.length(); }
  int width() const { return playback_.width(); }
  int height() const { return playback_.height(); }
  long long frame() const { return playback_.frame(); }
  long long frameCount() const { return playback_.frameCount(); }
  const std::vector<std::uint8_t>& pixels() const { return playback_.pixels(); }
  std::uint64_t frameSerial() const { return playback_.frameSerial(); }

  // The texture it plays into; may be empty. Setting one hands it the current picture.
  void setTarget(std::shared_ptr<VideoTarget> target);
  const std::shared_ptr<VideoTarget>& target() const { return target_; }
  const std::string& targetTexture() const { return targetName_; }

  // Called with this player each time the video reaches its end (each pass when looping).
  // Handlers pile up; each stays until clearEndHandlers().
  void addEndHandler(std::function<void(VideoPlayer&)> handler);
  void clearEndHandlers() { playback_.clearEndHandlers(); }

  void awake() override;
  void onEnable() override;
  void onDisable() override { playback_.stop(); }
  void update() override;

 private:
  void deliver();
  std::string file() const;

  VideoPlayback playback_;
  std::shared_ptr<VideoTarget> target_;
  std::uint64_t delivered_ = 0;  // the frame serial the target last got
  std::string url_;
  std::string targetName_;
  bool loop_ = false;
  bool playOnAwake_ = false;
};

}  // namespace hf
