/*
 * Brings up SDL video on its offscreen driver, then a small window, then a GL ES 3.0 context, each
 * step depending on the one before. A step that fails stores SDL's message and undoes the earlier
 * steps, leaving context_ null. The destructor and rendererName test that pointer, so a failed
 * object needs no teardown.
 */
#include "render/headless_context.h"

#include <SDL.h>

#include "render/gl.h"

namespace hf {

HeadlessContext::HeadlessContext() {
  // SDL picks its driver while the video subsystem starts, so the hint has to come first.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error_ = SDL_GetError();
    return;
  }
  // These apply to the window and context created afterwards, so they are set before either.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_Window* window = SDL_CreateWindow("offscreen", 0, 0, 16, 16, SDL_WINDOW_OPENGL);
  if (!window) {
    error_ = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return;
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    // Copied before the cleanup, whose own SDL calls could replace the message.
    error_ = SDL_GetError();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return;
  }
  window_ = window;
  context_ = context;
}

HeadlessContext::~HeadlessContext() {
  if (!context_) return;
  SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string HeadlessContext::rendererName() const {
  if (!context_) return {};
  const GLubyte* name = glGetString(GL_RENDERER);
  return name ? reinterpret_cast<const char*>(name) : "";
}

}  // namespace hf
