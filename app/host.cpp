#include "app/host.h"

#include "core/log.h"
#include "device/application.h"
#include "device/files.h"
#include "device/locale.h"
#include "device/preferences.h"
#include "hosted.h"
#include "render/render_system.h"
#include "render/renderer.h"
#include "scene/template.h"
#include "store/store.h"

namespace {
constexpr std::size_t kLogBytes = 512 * 1024;  // each of the two log files kept
}

Host::~Host() {
  // The renderer's GPU resources go while the window's context is still current.
  if (runtime_) hf::RenderSystem::of(*runtime_).stopDrawing();
  runtime_.reset();
  // The services finish the work asked of them and close their file before the process goes.
  hf::services::closeHosted();
  audio_.reset();
  window_.reset();
  if (preferencesOpen_) hf::preferences().close();
}

bool Host::start(const HostConfig& config, std::string& error) {
  hf::setDataFolder(config.data);
  if (!hf::prepareDataFolder(error)) return false;
  hf::log::openFile((hf::dataFolder() / "halfturn.log").string(), kLogBytes);
  hf::log::info("{} {} starting", hf::productName(), hf::applicationVersion());
  hf::preferences().open(hf::dataFolder());
  preferencesOpen_ = true;

  std::filesystem::path resources = hf::resourcesFolder();
  if (resources.empty()) {
    error = "The game's resources folder cannot be found beside the program.";
    return false;
  }
  hf::setResourcesRoot(resources.string());

  hf::WindowConfig wc;
  wc.screenWidth = config.width;
  wc.screenHeight = config.height;
  wc.offscreen = config.offscreen;
  window_ = hf::Window::open(wc, error);
  if (!window_) return false;
  // The game's icon (made by halfturn-tool bake); without it the desktop shows its own.
  if (std::string icon = hf::resourceFile("Image/Icon/window", ".png"); !icon.empty()) {
    hf::Image picture = hf::readImage(icon);
    window_->setIcon(picture.width, picture.height, picture.rgba.data());
  }
  hf::log::info("graphics: {}", window_->describeContext());

  hf::AudioSettings audio;
  audio.resources = resources;
  audio.recordPath = config.recordAudio;
  if (config.sound) audio_ = std::make_unique<hf::AudioSystem>(audio);

  runtime_ = std::make_unique<hf::Runtime>();
  auto& render = hf::RenderSystem::of(*runtime_);
  render.setScreenSize(config.width, config.height);
  render.startDrawing();
  if (!config.language.empty()) hf::preferences().setString("my.language", config.language);
  runtime_->loadScene("Start");
  return true;
}

void Host::frame(double dt) {
  runtime_->frame(dt);
  if (window_->offscreen()) return;  // nobody sees it: picture() reads the renderer's own
  if (hf::Renderer* renderer = hf::RenderSystem::of(*runtime_).renderer()) {
    const hf::Letterbox& box = window_->letterbox();
    renderer->present(int(box.drawable.x), int(box.drawable.y));
  }
  window_->present();
}

hf::Image Host::picture() const {
  hf::Renderer* renderer = runtime_ ? hf::RenderSystem::of(*runtime_).renderer() : nullptr;
  return renderer ? renderer->readPixels() : hf::Image();
}
