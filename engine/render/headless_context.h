#pragma once
// An OpenGL ES 3.0 context with no display, for tests and tools that draw and read the picture
// back: SDL's offscreen video driver, which Mesa serves with its software rasteriser when there is
// no GPU. The context is current from construction to destruction, on the constructing thread.
#include <memory>
#include <string>

namespace hf {

class HeadlessContext {
 public:
  HeadlessContext();
  ~HeadlessContext();
  HeadlessContext(const HeadlessContext&) = delete;
  HeadlessContext& operator=(const HeadlessContext&) = delete;

  // False when no context could be made; error() says why.
  bool valid() const { return context_ != nullptr; }
  const std::string& error() const { return error_; }
  // The GL renderer's name, e.g. the software rasteriser's.
  std::string rendererName() const;

 private:
  void* window_ = nullptr;
  void* context_ = nullptr;
  std::string error_;
};

}  // namespace hf
