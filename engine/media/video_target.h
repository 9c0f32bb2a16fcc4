#pragma once
// Where a VideoPlayer puts its pictures: a texture that the renderer owns and widgets show. The
// renderer implements it; the media module only calls it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace hf {

class VideoTarget {
 public:
  virtual ~VideoTarget() = default;
  // A new picture: width * height RGBA pixels, 8 bits a channel, rows top to bottom, width * 4
  // bytes each. The pixels are valid during the call only: upload or copy them. Called on the main
  // thread, in the frame's updates, so before that frame is drawn.
  virtual void showVideoFrame(int width, int height, const std::uint8_t* rgba) = 0;
};

// Finds the target that data names in a VideoPlayer's targetTexture field; nullptr when none has
// that name. Set by whoever owns the textures (the renderer) at start; empty: no targets by name.
using VideoTargetResolver = std::function<std::shared_ptr<VideoTarget>(const std::string& name)>;
void setVideoTargetResolver(VideoTargetResolver resolver);
std::shared_ptr<VideoTarget> findVideoTarget(const std::string& name);

}  // namespace hf
