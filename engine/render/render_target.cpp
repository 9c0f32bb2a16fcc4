/*
 * Builds GL framebuffers from a description and frees them again. The constructor first corrects
 * the description, then attaches textures or renderbuffers, adding a second framebuffer over the
 * colour texture when there are several samples. Users call bind(), draw, then call resolve()
 * before reading the colour texture. The GL context must be current for construction and
 * destruction as well as for those two calls.
 */
#include "render/render_target.h"

#include "core/log.h"
#include "render/gl.h"

namespace hf {
namespace {

// A format of none also lands on RGBA8, but the constructor makes no colour storage for it, so the
// value goes unused.
GLenum internalFormat(ColorFormat f) {
  switch (f) {
    case ColorFormat::rgba16f:
      return GL_RGBA16F;
    case ColorFormat::r8:
      return GL_R8;
    default:
      return GL_RGBA8;
  }
}

GLuint makeTexture(GLenum format, int w, int h, GLint filter) {
  GLuint t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  // This storage is immutable and has one level: another size needs another texture, and the
  // filters must not ask for mipmaps.
  glTexStorage2D(GL_TEXTURE_2D, 1, format, w, h);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return t;
}

// Checks whichever framebuffer is bound at the moment and only logs; construction goes on.
void checkComplete(const char* what) {
  GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status != GL_FRAMEBUFFER_COMPLETE)
    log::error("{} framebuffer incomplete: {:#x}", what, status);
}

}  // namespace

RenderTarget::RenderTarget(const RenderTargetDesc& desc) : desc_(desc) {
  if (desc_.width < 1) desc_.width = 1;
  if (desc_.height < 1) desc_.height = 1;
  // Any count above 1 becomes 4, so 2 and 8 both give 4, while 0 and below give 1.
  if (desc_.samples > 1) desc_.samples = 4;
  if (desc_.samples < 1) desc_.samples = 1;
  const int w = desc_.width, h = desc_.height;
  GLenum format = internalFormat(desc_.color);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  if (desc_.color == ColorFormat::none) {
    GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
  } else {
    colorTexture_ = makeTexture(format, w, h, desc_.smooth ? GL_LINEAR : GL_NEAREST);
    if (desc_.samples > 1) {
      glGenRenderbuffers(1, &colorBuffer_);
      glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, desc_.samples, format, w, h);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                colorBuffer_);
    } else {
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture_, 0);
    }
  }
  if (desc_.depth && desc_.depthTexture && desc_.samples == 1) {
    depthTexture_ = makeTexture(GL_DEPTH_COMPONENT24, w, h, GL_LINEAR);
    // Sampling now compares the stored depth with a reference value; ES 3.0 allows linear
    // filtering of depth textures only in this mode.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depthTexture_, 0);
  } else if (desc_.depth) {
    glGenRenderbuffers(1, &depthBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
    // A count of 0 means plain single-sampled storage. Colour and depth must agree in their sample
    // count, or the framebuffer is incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, desc_.samples > 1 ? desc_.samples : 0,
                                     GL_DEPTH_COMPONENT24, w, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
  }
  checkComplete("render target");
  if (desc_.samples > 1 && colorTexture_) {
    glGenFramebuffers(1, &resolveFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFramebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture_, 0);
    checkComplete("resolve");
  }
}

RenderTarget::~RenderTarget() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (resolveFramebuffer_) glDeleteFramebuffers(1, &resolveFramebuffer_);
  if (colorTexture_) glDeleteTextures(1, &colorTexture_);
  if (depthTexture_) glDeleteTextures(1, &depthTexture_);
  if (colorBuffer_) glDeleteRenderbuffers(1, &colorBuffer_);
  if (depthBuffer_) glDeleteRenderbuffers(1, &depthBuffer_);
}

bool RenderTarget::matches(const RenderTargetDesc& d) const {
  // Samples are rounded as in the constructor, so a request for 2 matches a target that holds 4.
  return d.width == desc_.width && d.height == desc_.height && d.color == desc_.color &&
         d.depth == desc_.depth && (d.samples > 1 ? 4 : 1) == desc_.samples &&
         d.smooth == desc_.smooth && d.depthTexture == desc_.depthTexture;
}

void RenderTarget::bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, desc_.width, desc_.height);
}

void RenderTarget::resolve() const {
  if (!resolveFramebuffer_) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFramebuffer_);
  // Resolving samples allows no scaling, so both rectangles are equal.
  glBlitFramebuffer(0, 0, desc_.width, desc_.height, 0, 0, desc_.width, desc_.height,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
  // Leaves framebuffer 0 bound, so a caller must bind a target again before drawing into it.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace hf
