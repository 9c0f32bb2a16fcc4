/*
 * Connects a VideoPlayback to the scene and to a texture: scene fields set it up, the component's
 * update drives it, and deliver() passes each new picture on. Calls that can change the picture or
 * the target end in deliver(), which compares serials so that a picture goes to the same target
 * once.
 */
#include "media/video_player.h"

#include <filesystem>

#include "core/clock.h"
#include "scene/template.h"

namespace hf {

HF_REGISTER_COMPONENT(VideoPlayer);

namespace {
VideoTargetResolver& resolver() {
  // Built on first use, so setting it does not depend on the order in which statics of different
  // files are initialised.
  static VideoTargetResolver r;
  return r;
}
}  // namespace

void setVideoTargetResolver(VideoTargetResolver r) {
  resolver() = std::move(r);
}

std::shared_ptr<VideoTarget> findVideoTarget(const std::string& name) {
  if (name.empty() || !resolver()) return nullptr;
  return resolver()(name);
}

void VideoPlayer::describe(Fields& f) {
  f("url", url_);
  f("loop", loop_);
  f("playOnAwake", playOnAwake_);
  f("targetTexture", targetName_);
}

std::string VideoPlayer::file() const {
  if (url_.empty()) return {};
  // An absolute url_ replaces the root, as operator/ does for paths.
  return (std::filesystem::path(resourcesRoot()) / url_).string();
}

void VideoPlayer::awake() {
  playback_.setUrl(file());
  playback_.setLoop(loop_);
}

void VideoPlayer::onEnable() {
  if (playOnAwake_) play();
}

void VideoPlayer::setUrl(const std::string& url) {
  url_ = url;
  playback_.setUrl(file());
}

void VideoPlayer::setLoop(bool loop) {
  loop_ = loop;
  playback_.setLoop(loop);
}

bool VideoPlayer::prepare() {
  bool ok = playback_.prepare();
  deliver();
  return ok;
}

void VideoPlayer::play() {
  playback_.play();
  deliver();
}

void VideoPlayer::update() {
  playback_.update(frameTime().unscaledDelta);
  deliver();
}

void VideoPlayer::setTarget(std::shared_ptr<VideoTarget> target) {
  target_ = std::move(target);
  // The first picture shown has serial 1, so 0 makes deliver() hand the current one to the new
  // target.
  delivered_ = 0;
  deliver();
}

void VideoPlayer::deliver() {
  // Found by name when first needed: the texture may be made after this player wakes.
  if (!target_) target_ = findVideoTarget(targetName_);
  if (!target_ || playback_.pixels().empty() || playback_.frameSerial() == delivered_) return;
  delivered_ = playback_.frameSerial();
  target_->showVideoFrame(playback_.width(), playback_.height(), playback_.pixels().data());
}

void VideoPlayer::addEndHandler(std::function<void(VideoPlayer&)> handler) {
  // The list belongs to this player's playback, so it never calls a handler after the player.
  playback_.addEndHandler([this, h = std::move(handler)] { h(*this); });
}

}  // namespace hf
