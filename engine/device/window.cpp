/*
 * Opens an SDL window with an OpenGL ES 3.0 context and keeps the letterbox in step with its size.
 * Opening runs in a fixed order: hints, video system, window and context, version check, swap
 * interval, first measurement. A failure on the way returns null with a sentence for the user, and
 * the half-built window releases whatever it had acquired. The other methods work on the window
 * and context that opening left in place.
 */
#include "device/window.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/log.h"

namespace hf {

// Owns the SDL handles. Each is released only if it was obtained, so this also cleans up after an
// open that stopped halfway.
struct Window::Native {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool videoStarted = false;

  ~Native() {
    // The order is the reverse of creation: the context needs its window, and the window needs the
    // video system.
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

namespace {

// A variable that is set but empty counts as unset.
bool envSet(const char* name) {
  const char* v = std::getenv(name);
  return v && v[0];
}

// Must run before the video system starts, since the driver is chosen at that moment.
void setHints(bool offscreen) {
  // Asked for, the offscreen driver wins over SDL_VIDEODRIVER; otherwise the system chooses.
  if (offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  } else {
    // Drops an override left by an earlier offscreen window in the same process.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  }
  // The window's input source makes one finger of the mouse itself; neither kind of event should
  // be copied into the other.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // A click that brings the window forward is also a tap.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // The phone's back button arrives as a key.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  // SDL asks X11 desktops to suspend their compositor by default; 0 leaves it running.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

// As large as fits the display with a margin, and never larger than the screen itself.
void fitToDisplay(int& width, int& height) {
  SDL_Rect usable;
  // When the display cannot be measured, the requested size stays as it is.
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
  // One factor for both sides keeps the proportions. With 1366x728 usable, a 540x960 screen gets
  // 0.92 * 728 / 960, about 0.698, and opens at 377x670.
  double scale = std::min({1.0, 0.92 * usable.h / height, 0.92 * usable.w / width});
  width = std::max(1, static_cast<int>(std::lround(width * scale)));
  height = std::max(1, static_cast<int>(std::lround(height * scale)));
}

// SDL reads these attributes when it creates the window and the context, so they must be set
// before both. The reset clears what an earlier attempt asked for.
void requestContext(int samples) {
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
}

}  // namespace

bool displayAvailable() {
  return envSet("DISPLAY") || envSet("WAYLAND_DISPLAY");
}

Window::Window() : native_(std::make_unique<Native>()) {}

// Defined here, where Native is a complete type; the unique_ptr in the header could not delete it
// there.
Window::~Window() = default;

std::unique_ptr<Window> Window::open(const WindowConfig& config, std::string& error) {
  constexpr const char* kOffscreenAdvice = "run it on a desktop";
  if (!config.offscreen && !displayAvailable()) {
    error = fmt::format("There is no display (DISPLAY and WAYLAND_DISPLAY are unset): {}.",
                        kOffscreenAdvice);
    return nullptr;
  }
  std::unique_ptr<Window> w(new Window);
  setHints(config.offscreen);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = fmt::format("The display cannot be opened ({}): {}.", SDL_GetError(),
                        config.offscreen ? "the offscreen driver is missing" : kOffscreenAdvice);
    return nullptr;
  }
  // Set only after the start succeeded, so that the destructor balances exactly one start.
  w->native_->videoStarted = true;
  const char* driver = SDL_GetCurrentVideoDriver();
  bool headless = driver && (!std::strcmp(driver, "offscreen") || !std::strcmp(driver, "dummy"));
  // With no display the video system quietly picks a driver that shows nothing.
  if (headless && !config.offscreen) {
    error = fmt::format("There is no display (the video system fell back to \"{}\"): {}.", driver,
                        kOffscreenAdvice);
    return nullptr;
  }
  w->offscreen_ = config.offscreen;

  int width = config.screenWidth, height = config.screenHeight;
  if (!config.offscreen) fitToDisplay(width, height);
  Uint32 flags = SDL_WINDOW_OPENGL;
  // Offscreen windows keep the exact screen size: they are not fitted, resizable or scaled for
  // high density.
  flags |= config.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;

  // A request for 8 becomes 4 and a negative one becomes 0.
  int samples = std::clamp(config.samples, 0, 4);
  // Runs at most twice: with the requested samples, then with none. The second pass always leaves
  // the loop, with or without a context.
  for (;;) {
    requestContext(samples);
    w->native_->window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (w->native_->window) w->native_->context = SDL_GL_CreateContext(w->native_->window);
    if (w->native_->context || samples == 0) break;
    log::warn("no context with {} samples per pixel ({}); trying without", samples, SDL_GetError());
    // The window has to go as well, because its pixel format, samples included, is fixed when it
    // is created.
    if (w->native_->window) SDL_DestroyWindow(w->native_->window);
    w->native_->window = nullptr;
    samples = 0;
  }
  if (!w->native_->window) {
    error = fmt::format("The window cannot be opened: {}.", SDL_GetError());
    return nullptr;
  }
  if (!w->native_->context) {
    error = fmt::format(
        "OpenGL ES 3.0 is not available: {}. The game needs a graphics driver "
        "with OpenGL ES 3.0 (Mesa's software one will do).",
        SDL_GetError());
    return nullptr;
  }
  // Needs the context that SDL has just made current. The version is ten times the major number
  // plus the minor, so 3.2 reads as 32 and 3.0 is the lowest accepted.
  if (epoxy_is_desktop_gl() || epoxy_gl_version() < 30) {
    error = fmt::format("OpenGL ES 3.0 is not available: the driver gave {} {}.",
                        epoxy_is_desktop_gl() ? "desktop OpenGL" : "OpenGL ES",
                        epoxy_gl_version() / 10.0);
    return nullptr;
  }
  int granted = 0;
  SDL_GL_GetAttribute(SDL_GL_MULTISAMPLESAMPLES, &granted);
  // The driver may grant another number than was asked for, so the granted one is reported.
  w->samples_ = samples > 0 ? granted : 0;
  // -1 asks for adaptive sync, which shows a late frame at once instead of waiting for the next
  // refresh. Where that is refused, plain sync (1) is used; without vsync the interval is 0.
  if (!config.vsync || SDL_GL_SetSwapInterval(-1) != 0) {
    SDL_GL_SetSwapInterval(config.vsync ? 1 : 0);
  }
  // Must be set before updateSize, which carries this screen size over into each new letterbox.
  w->letterbox_.screen = Vec2(config.screenWidth, config.screenHeight);
  w->updateSize();
  return w;
}

std::string Window::describeContext() const {
  auto text = [](GLenum name) {
    const GLubyte* s = glGetString(name);
    // glGetString can return null, which must not reach the formatter as text.
    return s ? reinterpret_cast<const char*>(s) : "?";
  };
  return fmt::format("{} on {}, {} samples", text(GL_VERSION), text(GL_RENDERER), samples_);
}

void Window::setIcon(int width, int height, const std::uint8_t* rgba) {
  if (width <= 0 || height <= 0 || !rgba) return;
  // The surface borrows the caller's pixels without copying, hence the const_cast. The rows must
  // be packed at 4 bytes per pixel.
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint8_t*>(rgba), width, height, 32, width * 4, SDL_PIXELFORMAT_ABGR8888);
  if (!icon) return;
  SDL_SetWindowIcon(native_->window, icon);  // the window keeps a copy
  SDL_FreeSurface(icon);
}

void Window::present() {
  SDL_GL_SwapWindow(native_->window);
}

void Window::updateSize() {
  int w = 0, h = 0, dw = 0, dh = 0;
  SDL_GetWindowSize(native_->window, &w, &h);
  SDL_GL_GetDrawableSize(native_->window, &dw, &dh);
  // The two sizes differ on high-density displays: a 540x960 window at double scale has a
  // 1080x1920 drawable. Input arrives in the first unit and drawing uses the second.
  letterbox_ = fitLetterbox(letterbox_.screen, Vec2(w, h), Vec2(dw, dh));
}

std::uint32_t Window::id() const {
  return SDL_GetWindowID(native_->window);
}

}  // namespace hf
