#include "room/DissolveManager.h"

#include <algorithm>

#include "UI/UI_Block.h"
#include "core/clock.h"
#include "core/log.h"
#include "render/mesh_renderer.h"
#include "room/PlayInterface.h"
#include "room/TurnRoom.h"

HF_REGISTER_COMPONENT(DissolveManager);

hf::Ref<DissolveManager> DissolveManager::instance;

namespace {
const hf::Vec3 kBelow{0, -0.1f, 0};
const hf::Vec3 kSunk{0, -1, 0};
const hf::Vec3 kAbove{0, 30, 0};
// Once the pivot is above everything in a room, the materials stop cutting: nothing of a room
// reaches this high, so the picture is the same and no pixel pays for the cut.
constexpr float kCutTop = 29;
const char* const kKeyword = "DISSOLVE_HEIGHT";
}  // namespace

void DissolveManager::awake() {
  if (!instance) instance = this;
}

hf::Sequence DissolveManager::MovePivot(hf::Vec3 from, hf::Vec3 to, float seconds) {
  // A step is taken in the frame the move starts; the pivot keeps the last value short of the end.
  float t = 0;
  do {
    tr_pivot->setLocalPosition(glm::mix(from, to, std::min(t / seconds, 1.0f)));
    ApplyHeight();
    t += float(hf::frameTime().delta);
    co_await hf::nextFrame();
  } while (t < seconds);
}

hf::Sequence DissolveManager::OnShow() {
  if (UI_Block::instance) UI_Block::instance->SetActiveBlock(true);
  if (TurnRoom::instance) TurnRoom::instance->ZoominLockTurn();
  co_await MovePivot(kBelow, kAbove, kRevealSeconds);
  PlayInterface::ShowTitleCard();
}

void DissolveManager::RefleshRoom() {
  startSequence(HideAndShow());
}

hf::Sequence DissolveManager::HideAndShow() {
  co_await MovePivot(kAbove, kSunk, kHideSeconds);
  hf::log::info("스테이지 프리팹 바꿀 것!!");
  co_await MovePivot(kSunk, kAbove, kRevealSeconds);
  PlayInterface::ShowTitleCard();
}

void DissolveManager::ApplyHeight() {
  float height = tr_pivot->position().y;
  bool cut = height < kCutTop;
  for (auto* mesh : object().getComponentsInChildren<hf::MeshRenderer>(true)) {
    const hf::Material& m = mesh->material();
    if (m.dissolveByHeight == cut && (!cut || m.dissolveHeight == height)) continue;
    hf::Material& w = mesh->material();
    w.setKeyword(kKeyword, cut);
    w.dissolveHeight = height;
  }
}

void DissolveManager::describe(hf::Fields& f) {
  f("tr_pivot", tr_pivot, hf::Fields::required);
}
