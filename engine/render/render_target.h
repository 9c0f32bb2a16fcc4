#pragma once
// An offscreen framebuffer: one colour attachment and an optional depth attachment. With more
// than one sample both are multisampled renderbuffers that resolve() copies into a plain colour
// texture; with one sample the colour is a texture that can be sampled directly. Internal to the
// renderer, but plain enough for tools.
namespace hf {

enum class ColorFormat { rgba8, rgba16f, r8, none };

struct RenderTargetDesc {
  int width = 1, height = 1;
  ColorFormat color = ColorFormat::rgba8;
  bool depth = false;
  int samples = 1;            // 1 or 4
  bool smooth = true;         // linear filtering of the colour texture
  bool depthTexture = false;  // depth as a sampleable texture (shadow maps); one sample only
};

class RenderTarget {
 public:
  explicit RenderTarget(const RenderTargetDesc& desc);
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  const RenderTargetDesc& desc() const { return desc_; }
  int width() const { return desc_.width; }
  int height() const { return desc_.height; }
  bool matches(const RenderTargetDesc& d) const;

  // Binds the framebuffer for drawing with a viewport over all of it.
  void bind() const;
  // For a multisampled target: resolves the samples into the colour texture. Otherwise nothing.
  void resolve() const;
  // The colour texture (after resolve() when multisampled) and the depth texture, or 0.
  unsigned colorTexture() const { return colorTexture_; }
  unsigned depthTexture() const { return depthTexture_; }
  unsigned framebuffer() const { return framebuffer_; }

 private:
  RenderTargetDesc desc_;
  unsigned framebuffer_ = 0, resolveFramebuffer_ = 0;
  unsigned colorTexture_ = 0, depthTexture_ = 0;
  unsigned colorBuffer_ = 0, depthBuffer_ = 0;
};

}  // namespace hf
