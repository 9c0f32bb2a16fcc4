#include "tools/bake.h"

#include <fmt/format.h>
#include <stdlib.h>

#include <cmath>
#include <ostream>

#include "UI/ItemView_Manager.h"
#include "device/files.h"
#include "foundation/JsonDataGame.h"
#include "render/camera_component.h"
#include "render/render_system.h"
#include "room/RoomCtrl.h"
#include "scene/runtime.h"
#include "tools/bake_icons.h"
#include "tools/bake_pictures.h"
#include "tools/log_capture.h"
#include "tools/solve.h"
#include "tools/solve_game.h"
#include "widgets/canvas.h"

namespace bake {

namespace fs = std::filesystem;

namespace {

// The game's design screen: every picture is made at the size it has there.
constexpr int kScreenWidth = 1080, kScreenHeight = 1920;
// Seconds the room is left to settle once it is the player's (its title card, the first fade).
constexpr double kSettleSeconds = 1.5;
// An item this many times longer than it is wide lies along the slot's diagonal.
constexpr float kLong = 2.2f;

// Drawn at twice the screen, with four samples a pixel, then averaged down: the pictures are
// made once and shown for good, so they are made as well as the renderer can.
hf::Quality finest(bool bloom) {
  hf::Quality q;
  q.renderScale = 2;
  q.samples = 4;
  q.hdr = true;
  q.shadows = hf::ShadowMode::soft;
  q.bloom = bloom;
  return q;
}

// A camera's viewport as pixels of a picture counted from its top.
PixelRect pixelsOf(const hf::ViewportRect& v) {
  int x = int(std::lround(v.x * kScreenWidth)), w = int(std::lround(v.width * kScreenWidth));
  int h = int(std::lround(v.height * kScreenHeight));
  int bottom = int(std::lround(v.y * kScreenHeight));
  return {x, kScreenHeight - bottom - h, w, h};
}

// A viewport `width` x `height` pixels, centred.
hf::ViewportRect centred(int width, int height) {
  return {float(kScreenWidth - width) / 2 / kScreenWidth,
          float(kScreenHeight - height) / 2 / kScreenHeight, float(width) / kScreenWidth,
          float(height) / kScreenHeight};
}

class StageBaker {
 public:
  StageBaker(int stage, const fs::path& data, std::ostream& out, std::ostream& err)
      : stage_(stage),
        game_(SolveGameConfig{data, kScreenWidth, kScreenHeight, 60, "en", false, true}),
        out_(out),
        err_(err) {}

  bool run() {
    std::string why;
    if (!game_.boot(why) || !game_.enterRoom(stage_, why)) return failed(why);
    game_.run(kSettleSeconds);
    hideInterface();
    bool ok = roomPictures();
    for (const ItemData& item : items())
      ok = itemPicture(item) && ok;
    return ok;
  }

 private:
  bool failed(const std::string& why) {
    err_ << fmt::format("stage {}: {}\n", stage_, why);
    return false;
  }

  hf::Runtime& runtime() { return game_.runtime(); }

  // Every canvas goes: the pictures are of the world alone.
  void hideInterface() {
    for (const auto& root : runtime().roots()) {
      if (root->getComponent<hf::Canvas>()) root->setActive(false);
    }
  }

  hf::Image render(const hf::Quality& quality) {
    hf::RenderSystem::of(runtime()).setQuality(quality);
    game_.frame();
    return game_.picture();
  }

  // ---- the stage button ----

  bool roomPictures() {
    hf::Object* cameraObject = runtime().find("MainCamera");
    auto* camera = cameraObject ? cameraObject->getComponent<hf::Camera>() : nullptr;
    if (!camera) return failed("the main scene has no room camera");
    if (hf::Object* backdrop = cameraObject->find("Backdrop")) backdrop->setActive(false);
    frameBackHalf(*camera);
    hf::Image shot = render(finest(true));
    Picture normal =
        resize(opaque(shot, pixelsOf(camera->settings().viewport)), kButtonWidth, kButtonHeight);
    fs::path folder = hf::resourcesFolder() / "Image/UI/Menu";
    std::string name = fmt::format("stage_{:02}_", stage_);
    out_ << fmt::format("stage {}: its button\n", stage_);
    return save(normal, folder / (name + "normal.png"), out_, err_) &&
           save(lockedLook(normal), folder / (name + "lock.png"), out_, err_) &&
           save(clearedLook(normal), folder / (name + "clear.png"), out_, err_);
  }

  // The room camera moved and narrowed onto the back half: both walls from their caps to the
  // floor before them, the near corner of the floor left out, so that the furniture is as large
  // as the button allows.
  void frameBackHalf(hf::Camera& camera) {
    camera.settings().viewport =
        centred(kScreenWidth, int(std::lround(float(kScreenWidth) * kButtonHeight / kButtonWidth)));
    hf::Transform& pose = camera.object().transform();
    // The half's outline: the floor's corners and the tops of the two back walls.
    const float e = 12, top = 20;
    const hf::Vec3 corners[] = {{e, 0, e},   {-e, 0, -e},   {-e, 0, e},  {e, 0, -e},
                                {e, top, e}, {-e, top, -e}, {e, top, -e}};
    hf::Vec3 eye = pose.position(), right = pose.right(), up = pose.up();
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    for (const hf::Vec3& c : corners) {
      float x = glm::dot(c - eye, right), y = glm::dot(c - eye, up);
      x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    // The outline is shown a fifth larger than would fit, its middle raised by an eighth of its
    // height: that crops the floor's near corner and a strip of each side, where the least is.
    const float zoom = 1.2f, lift = 0.12f;
    float aspect = float(kButtonWidth) / float(kButtonHeight);
    float half = std::max(y1 - y0, (x1 - x0) / aspect) / 2 / zoom;
    float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2 + (y1 - y0) * lift;
    pose.setPosition(eye + right * cx + up * cy);
    camera.settings().orthographicSize = half;
  }

  // ---- the items ----

  std::vector<ItemData> items() {
    std::vector<ItemData> out;
    if (!JsonDataGame::instance) return out;
    auto it = JsonDataGame::instance->dic_itemDataAll.find(stage_);
    if (it != JsonDataGame::instance->dic_itemDataAll.end()) out = it->second;
    return out;
  }

  bool itemPicture(const ItemData& item) {
    ItemView_Manager* view = ItemView_Manager::instance.get();
    if (!view) return failed("the main scene has no item close-up");
    if (!view->dic_stageItems.contains(item.id)) {
      out_ << fmt::format("stage {}: {} has no model; its drawing stays\n", stage_,
                          item.resource_name);
      return true;
    }
    // The room stays out of the picture: only the close-up's camera draws.
    if (hf::Object* main = runtime().find("MainCamera"))
      if (auto* c = main->getComponent<hf::Camera>()) c->settings().enabled = false;
    view->Show_ItemView(item.id);
    Picture framed;
    PixelRect seen = frameItem(*view->camera_itemView, framed);
    view->Close_ItemView();
    if (seen.width == 0) return failed(item.resource_name + " cannot be seen in the close-up");

    const float fill = 110.0f / kItemSize;  // a margin of four pixels round the longer side
    float side = float(std::max(seen.width, seen.height)) / fill;
    Picture slot = square(framed, float(seen.x) + float(seen.width) / 2,
                          float(seen.y) + float(seen.height) / 2, side, kItemSize);
    // A soft shade under it, down and to the right, as under the drawn items: it keeps a dark
    // item apart from the slot's navy.
    slot = withShadow(slot, 1.5f, 3, 4, 0.5f, {0.01f, 0.01f, 0.02f});
    out_ << fmt::format("stage {}: {}\n", stage_, item.resource_name);
    fs::path file =
        hf::resourcesFolder() / fmt::format("Image/Items/{}/{}.png", stage_, item.resource_name);
    return save(slot, file, out_, err_);
  }

  // The item in the close-up, cut out in a square view: first as the game frames it, then, for a
  // long thin item, rolled onto the square's diagonal (its longest line), then aimed and
  // narrowed onto it. Returns where it lies in `framed`, empty when it cannot be seen. The
  // camera is left as it was.
  PixelRect frameItem(hf::Camera& camera, Picture& framed) {
    hf::Transform& pose = camera.object().transform();
    const hf::Vec3 home = pose.localPosition();
    const hf::Quat homeTurn = pose.localRotation();
    const hf::CameraDesc settings = camera.settings();
    camera.settings().viewport = centred(kScreenWidth, kScreenWidth);
    const PixelRect frame = pixelsOf(camera.settings().viewport);

    Picture first = cutOut(camera, frame);
    PixelRect seen = coverage(first);
    if (seen.width > 0) {
      Axis axis = longAxis(first);
      if (axis.elongation > kLong) {
        float diagonal = axis.degrees < 0 ? -45.0f : 45.0f;
        pose.rotate({0, 0, diagonal - axis.degrees});
        seen = coverage(cutOut(camera, frame));
      }
    }
    if (seen.width > 0) {
      aimAt(camera, seen, frame.width, settings.fieldOfView);
      framed = cutOut(camera, frame);
      seen = coverage(framed);
    }
    pose.setLocalPosition(home);
    pose.setLocalRotation(homeTurn);
    camera.settings() = settings;
    return seen;
  }

  // The close-up drawn over black and over white, without bloom (a glow has nothing to fall on).
  Picture cutOut(hf::Camera& camera, PixelRect rect) {
    camera.settings().clearColor = hf::Color(0, 0, 0, 1);
    hf::Image overBlack = render(finest(false));
    camera.settings().clearColor = hf::Color(1, 1, 1, 1);
    hf::Image overWhite = render(finest(false));
    return cutout(overBlack, overWhite, rect);
  }

  // Moves the close-up camera sideways so that what it saw is in the middle, and narrows it so
  // that it fills nine tenths of the view.
  void aimAt(hf::Camera& camera, PixelRect seen, int viewSide, float fov) {
    hf::Transform& pose = camera.object().transform();
    hf::Vec3 target = camera.object().parent()->transform().position();
    float distance = glm::length(target - pose.position());
    float unitsPerPixel = 2 * distance * std::tan(glm::radians(fov) / 2) / float(viewSide);
    float dx = (float(seen.x) + float(seen.width) / 2 - float(viewSide) / 2) * unitsPerPixel;
    float dy = (float(seen.y) + float(seen.height) / 2 - float(viewSide) / 2) * unitsPerPixel;
    pose.setPosition(pose.position() + pose.right() * dx - pose.up() * dy);
    float share = float(std::max(seen.width, seen.height)) / float(viewSide) / 0.9f;
    camera.settings().fieldOfView =
        glm::degrees(2 * std::atan(std::tan(glm::radians(fov) / 2) * share));
  }

  int stage_;
  SolveGame game_;
  std::ostream& out_;
  std::ostream& err_;
};

}  // namespace

int run(const Options& options, std::ostream& out, std::ostream& err) {
  if (!options.resources.empty()) hf::setResourcesFolder(options.resources);
  const fs::path resources = hf::resourcesFolder();
  if (options.iconsOnly) return icons(resources, out, err) ? 0 : 1;
  std::vector<int> stages = options.stages;
  bool all = true;
  if (stages.empty()) {
    all = icons(resources, out, err);
    stages = everyStage(resources, {});
  }
  for (int stage : stages) {
    if (!RoomCtrl::RoomExists(stage)) {
      err << fmt::format("stage {}: there is no room template; its drawings stay\n", stage);
      all = false;
      continue;
    }
    std::string data = (fs::temp_directory_path() / "halfturn-bake-XXXXXX").string();
    if (!mkdtemp(data.data())) {
      err << "halfturn-tool bake: cannot make a scratch folder\n";
      return 1;
    }
    LogCapture log;
    bool ok = StageBaker(stage, data, out, err).run();
    for (const std::string& line : log.lines)
      err << fmt::format("stage {}: the game logged: {}\n", stage, line);
    std::error_code ec;
    fs::remove_all(data, ec);
    all = ok && log.lines.empty() && all;
  }
  return all ? 0 : 1;
}

}  // namespace bake
