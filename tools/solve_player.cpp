#include "tools/solve_player.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "UI/UI_Block.h"
#include "UI/UI_ClearPopup.h"
#include "UI/UI_Control.h"
#include "UI/UI_Dialogue_Event.h"
#include "UI/UI_Dialogue_Normal.h"
#include "UI/UI_EndingText.h"
#include "UI/UI_FadeCtrl.h"
#include "UI/UI_Inventory.h"
#include "UI/UI_Inventory_Slot.h"
#include "UI/UI_ItemView.h"
#include "UI/UI_TipCtrl.h"
#include "foundation/JsonDataGame.h"
#include "motion/tween.h"
#include "motion/tween_system.h"
#include "room/GoldItem.h"
#include "room/MyEventCtrl.h"
#include "room/RoomCtrl.h"
#include "room/StageManager.h"
#include "room/Touch_Control.h"
#include "room/TurnRoom.h"
#include "room/WorldObject.h"
#include "scene/object.h"
#include "scene/runtime.h"
#include "tools/solve_game.h"
#include "tools/solve_ray.h"

namespace {

struct Failure {
  std::string message;
};

[[noreturn]] void fail(std::string message) {
  throw Failure{std::move(message)};
}

constexpr double kTurnSeconds = 0.3;
constexpr float kTurnFrom = 0.85f, kTurnTo = 0.15f;  // of the screen's width
constexpr float kTurnRows[] = {0.5f, 0.58f, 0.42f, 0.66f, 0.34f, 0.74f, 0.26f};  // of its height
constexpr double kReadSeconds = 0.8;  // looking at a tip or a speech bubble before closing it
constexpr int kMostTries = 8;         // turns, zoom-backs and closings on the way to one target

// A point as the pictures count it, from the top left.
std::string pixel(hf::Vec2 p, hf::Vec2 screen) {
  return fmt::format("({:.0f}, {:.0f})", p.x, screen.y - p.y);
}

bool pendingCalls(const hf::Object& o) {
  for (const auto& c : o.components()) {
    if (c->isInvoking()) return true;
  }
  for (const auto& child : o.children()) {
    if (pendingCalls(*child)) return true;
  }
  return false;
}

bool pendingCalls(hf::Runtime& runtime) {
  for (const auto& root : runtime.roots()) {
    if (pendingCalls(*root)) return true;
  }
  return false;
}

// What keeps the game from taking a touch now; empty when nothing does.
std::string busyWith() {
  if (UI_FadeCtrl* fade = UI_FadeCtrl::instance.get();
      fade && fade->img_fade && fade->img_fade->object().activeSelf())
    return "the screen fade";
  if (UI_Block::instance && UI_Block::instance->isBlock) return "the input blocker";
  if (Touch_Control::instance && Touch_Control::instance->isView) return "the close-up's fly-in";
  if (RoomCtrl::instance && RoomCtrl::instance->isTweenObject) return "an object's tween";
  if (UI_ClearPopup::instance && UI_ClearPopup::instance->isPresenting())
    return "the clear popup's presentation";
  if (TurnRoom* turn = TurnRoom::instance.get(); turn && turn->tr_roomRoot) {
    if (std::fabs(std::remainder(turn->tr_roomRoot->eulerAngles().y, 180.0f)) > 0.01f)
      return "the room's turn";
  }
  return {};
}

// Something on the screen that waits for the player's tap, and the element that closes it.
struct Overlay {
  std::string name;
  hf::Object* root = nullptr;
  const char* closer = "";  // a path below the root
};

std::optional<Overlay> shownOverlay() {
  if (UI_EndingText* card = UI_EndingText::instance.get();
      card && card->canvas_root && card->canvas_root->object().activeInHierarchy())
    return Overlay{"the ending card", &card->canvas_root->object(), "Close"};
  if (UI_TipCtrl* tips = UI_TipCtrl::instance.get()) {
    hf::Ref<hf::Object>* all[] = {&tips->obj_tip1, &tips->obj_tip2, &tips->obj_tip3,
                                  &tips->obj_tip4, &tips->obj_tip5};
    for (int k = 0; k < 5; ++k) {
      if (*all[k] && (*all[k])->activeInHierarchy())
        return Overlay{fmt::format("tip {}", k + 1), all[k]->get(), "Window/OK"};
    }
  }
  if (UI_ItemView* view = UI_ItemView::Instance.get();
      view && view->obj_root && view->obj_root->activeInHierarchy())
    return Overlay{"the item close-up", view->obj_root.get(), "Close"};
  if (UI_Dialogue_Event* talk = UI_Dialogue_Event::instance.get();
      talk && talk->obj_root && talk->obj_root->activeInHierarchy())
    return Overlay{"the speech bubble", talk->obj_root.get(), "Tap"};
  return std::nullopt;
}

std::string heldItems() {
  std::string out;
  if (UI_Inventory* inv = UI_Inventory::instance.get()) {
    for (const auto& item : inv->list_getItemData)
      out += (out.empty() ? "" : ", ") + std::to_string(item.id);
  }
  return out.empty() ? "nothing" : out;
}

}  // namespace

StepPlayer::StepPlayer(SolveGame& game, StepPlayerOptions options)
    : game_(game),
      screen_(game.runtime(), game.screen()),
      options_(options),
      random_(options.seed),
      sequencesAtRest_(game.runtime().sequences().count()),
      tweensAtRest_(hf::tweenerOf(game.runtime()).count()) {}

bool overlayShown() {
  return shownOverlay().has_value();
}

bool hiddenByWords() {
  auto overlay = shownOverlay();
  return overlay && (overlay->name.starts_with("tip ") || overlay->name == "the speech bubble");
}

// ---- rest -----------------------------------------------------------------------------------

bool StepPlayer::settle(std::string& error) {
  hf::Runtime& runtime = game_.runtime();
  double start = game_.now();
  game_.frame();
  for (;;) {
    std::string busy = busyWith();
    if (busy.empty()) {
      bool quiet = runtime.sequences().count() <= sequencesAtRest_ &&
                   hf::tweenerOf(runtime).count() <= tweensAtRest_ && !pendingCalls(runtime);
      // Waiting for the player: the rest is measured again once it has been closed, so that a
      // list going on behind it is waited for.
      if (!quiet && shownOverlay()) return true;
      // A list that runs on for good (a watcher, say) is the new rest.
      if (quiet || game_.now() - start > kQuietSeconds) break;
    } else if (UI_ClearPopup::instance && UI_ClearPopup::instance->isPresenting() &&
               shownOverlay()) {
      // The clear window waits for a speech bubble to be read: the player closes it.
      return true;
    } else if (game_.now() - start > kBusySeconds) {
      error = fmt::format("the game stayed busy with {} for {:g} s", busy, kBusySeconds);
      return false;
    }
    game_.frame();
  }
  sequencesAtRest_ = runtime.sequences().count();
  tweensAtRest_ = hf::tweenerOf(runtime).count();
  if (atRest) atRest();
  return true;
}

void StepPlayer::rest() {
  std::string error;
  if (!settle(error)) fail(error);
}

// ---- the finger -----------------------------------------------------------------------------

double StepPlayer::uniform() {
  // splitmix64: the same numbers on every machine.
  std::uint64_t z = (random_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  return double(z >> 11) / double(1ull << 53);
}

void StepPlayer::beforeTouch() {
  if (options_.paced) game_.run(kPacedBeforeTouch);
}

void StepPlayer::tap(hf::Vec2 at, const std::string& what) {
  beforeTouch();
  double start = game_.now();
  game_.finger().down(at);
  game_.frame();
  for (int extra = options_.rough ? int(uniform() * 3) : 0; extra > 0; --extra)
    game_.frame();
  game_.finger().up(at);
  game_.frame();
  ++touches_;
  if (current_)
    current_->fingers.push_back({FingerMark::Kind::tap, at, at, start, game_.now() - start, what});
}

void StepPlayer::drag(hf::Vec2 from, hf::Vec2 to, double seconds, const std::string& what) {
  beforeTouch();
  double start = game_.now();
  game_.finger().down(from);
  game_.frame();
  int moves = std::max(2, int(std::lround(seconds / game_.frameSeconds())));
  hf::Vec2 along = to - from;
  hf::Vec2 side =
      glm::length(along) > 0 ? glm::normalize(hf::Vec2(-along.y, along.x)) : hf::Vec2(0);
  float wander = options_.rough ? float(uniform() * 2 - 1) * 0.015f * game_.screen().x : 0;
  for (int i = 1; i <= moves; ++i) {
    float f = float(i) / float(moves);
    hf::Vec2 p = from + along * f + side * (wander * std::sin(std::numbers::pi_v<float> * f));
    if (options_.rough && i < moves)
      p += hf::Vec2(float(uniform() * 2 - 1), float(uniform() * 2 - 1));
    game_.finger().move(i == moves ? to : p);
    game_.frame();
  }
  game_.finger().up(to);
  game_.frame();
  ++touches_;
  if (current_)
    current_->fingers.push_back(
        {FingerMark::Kind::drag, from, to, start, game_.now() - start, what});
}

// A player sliding a piece watches it, not the finger: the finger goes on toward the goal a few
// pixels a frame until the piece covers the goal's tap box along the way and across, and lifts
// there. Stopping short of the whole box would leave a sliding key over a cell behind it too,
// and it would settle by whichever it met last. A piece that stops following fails the step.
void StepPlayer::slide(hf::Object& piece, hf::Vec2 from, hf::Object& goal,
                       const std::string& what) {
  auto target = screen_.tapBox(goal);
  if (!target)
    fail(fmt::format("{}, which {} is to cover, has no tap area on the screen", roomPath(goal),
                     what));
  auto covers = [&] {
    auto box = screen_.tapBox(piece);
    return box && box->first.x <= target->first.x && box->first.y <= target->first.y &&
           box->second.x >= target->second.x && box->second.y >= target->second.y;
  };
  hf::Vec2 aim = (target->first + target->second) * 0.5f;
  hf::Vec2 along = aim - *screen_.project(piece);
  if (glm::length(along) < 1) along = aim - from;
  hf::Vec2 dir = glm::length(along) > 0 ? glm::normalize(along) : hf::Vec2(0);
  beforeTouch();
  double start = game_.now();
  game_.finger().down(from);
  game_.frame();
  hf::Vec2 p = from, last = *screen_.project(piece);
  int still = 0;
  while (!covers()) {
    p += dir * kSlidePixels;
    if (options_.rough) p += hf::Vec2(float(uniform() * 2 - 1), float(uniform() * 2 - 1));
    if (!screen_.onScreen(p))
      fail(fmt::format("sliding {} would take the finger off the screen", what));
    game_.finger().move(p);
    game_.frame();
    hf::Vec2 now = screen_.project(piece).value_or(last);
    still = glm::length(now - last) < 0.25f ? still + 1 : 0;
    last = now;
    if (still > kSlideStillFrames)
      fail(fmt::format("{} stopped short of {}, held by what is in its way", what, roomPath(goal)));
  }
  game_.finger().up(p);
  game_.frame();
  ++touches_;
  if (current_)
    current_->fingers.push_back(
        {FingerMark::Kind::drag, from, p, start, game_.now() - start, what});
}

void StepPlayer::hold(hf::Vec2 at, double seconds, const std::string& what, int frames) {
  beforeTouch();
  double start = game_.now();
  game_.finger().down(at);
  game_.frame();
  if (frames > 0) {
    for (int i = 1; i < frames; ++i)
      game_.frame();
  } else {
    game_.run(seconds);
  }
  game_.finger().up(at);
  game_.frame();
  ++touches_;
  if (current_)
    current_->fingers.push_back({FingerMark::Kind::hold, at, at, start, game_.now() - start, what});
}

void StepPlayer::circle(hf::Vec2 from, hf::Vec2 centre, float degrees, double seconds,
                        const std::string& what) {
  beforeTouch();
  double start = game_.now();
  game_.finger().down(from);
  game_.frame();
  // At least a frame for every 3 degrees, so the sweep is followed as a circle, not a chord.
  int moves = std::max({2, int(std::lround(seconds / game_.frameSeconds())),
                        int(std::ceil(std::fabs(degrees) / 3))});
  hf::Vec2 arm = from - centre;
  hf::Vec2 to = from;
  for (int i = 1; i <= moves; ++i) {
    float a = -glm::radians(degrees) * float(i) / float(moves);
    to = centre + hf::Vec2(arm.x * std::cos(a) - arm.y * std::sin(a),
                           arm.x * std::sin(a) + arm.y * std::cos(a));
    game_.finger().move(to);
    game_.frame();
  }
  game_.finger().up(to);
  game_.frame();
  ++touches_;
  if (current_)
    current_->fingers.push_back(
        {FingerMark::Kind::drag, from, to, start, game_.now() - start, what});
}

// ---- the game's own controls ----------------------------------------------------------------

// The width tap sizes are shares of: the screen's, or on a screen wider than a phone's 9:16 (a
// tablet) the width a 9:16 screen of its height would have. A finger does not grow with the
// screen, and the interface and the room camera keep that 9:16 frame whole on a wide screen.
float StepPlayer::fingerWidth(hf::Vec2 screen) {
  return std::min(screen.x, screen.y * 9.0f / 16.0f);
}

void StepPlayer::tapElement(hf::Object& element, const std::string& what) {
  auto p = screen_.pointOn(element);
  if (!p) fail(fmt::format("{} cannot be tapped: it is hidden or covered", what));
  hf::Vec2 at = *p;
  if (auto rect = screen_.rectOf(element)) {
    hf::Vec2 across = rect->second - rect->first;
    float width = fingerWidth(game_.screen());
    float least = kButtonTapShare * width * (1 - kTapSlack);
    if (across.x < least || across.y < least) {
      fail(fmt::format(
          "{} ({}) is too small to tap: it is {:.1f} % x {:.1f} % of a phone's width, under "
          "{:g} % each way",
          what, roomPath(element), 100 * across.x / width, 100 * across.y / width,
          100 * kButtonTapShare));
    }
  }
  if (options_.rough) {
    if (auto rect = screen_.rectOf(element)) {
      hf::Vec2 half = (rect->second - rect->first) * 0.5f;
      hf::Vec2 off{float(uniform() * 2 - 1) * 0.3f * half.x,
                   float(uniform() * 2 - 1) * 0.3f * half.y};
      if (screen_.catches(at + off, element)) at += off;
    }
  }
  tap(at, what);
}

void StepPlayer::closeOverlays(bool tipsOnly) {
  for (int i = 0; i < 40; ++i) {
    auto overlay = shownOverlay();
    if (!overlay || (tipsOnly && overlay->name.rfind("tip", 0) != 0)) return;
    hf::Object* closer = overlay->root->find(overlay->closer);
    if (!closer) fail(fmt::format("{} has no {} to close it", overlay->name, overlay->closer));
    // A player reads it first; by then its opening has played out and it stands at full size.
    game_.run(kReadSeconds);
    // One already closed and still fading out when it was seen is gone by now: nothing to tap.
    if (!closer->activeInHierarchy()) continue;
    tapElement(*closer, "closing " + overlay->name);
    rest();
  }
  fail(fmt::format("{} would not close", shownOverlay()->name));
}

void StepPlayer::goBack() {
  UI_Control* ui = UI_Control::instance.get();
  if (!ui) fail("the in-play interface is missing");
  SolveView view = screen_.view();
  int depth = screen_.zoomDepth();
  if (view == SolveView::closeUp) {
    hf::Object* close = ui->obj_viewBack->find("Close");
    if (!close) fail("the close-up has no close button");
    tapElement(*close, "the close-up's close button");
  } else if (view == SolveView::zoom) {
    tapElement(*ui->obj_zoomBackButton, "the zoom back button");
  } else {
    fail("there is nothing to go back from in the world view");
  }
  rest();
  if (screen_.view() == view && screen_.zoomDepth() == depth)
    fail(fmt::format("the back button did nothing in {}", viewName(view)));
}

void StepPlayer::zoomOutFully() {
  for (int i = 0; i < kMostTries && screen_.view() != SolveView::world; ++i)
    goBack();
}

bool StepPlayer::roomUncovered() {
  hf::Vec2 size = game_.screen();
  for (float row : kTurnRows) {
    if (!screen_.landing({kTurnFrom * size.x, row * size.y}).interface) return true;
  }
  return false;
}

void StepPlayer::turnRoom(bool toFront) {
  TurnRoom* turn = TurnRoom::instance.get();
  if (!turn) fail("the room does not turn");
  const char* half = toFront ? "front" : "back";
  if ((turn->view == TurnRoom::VIEW::Front) == toFront)
    fail(fmt::format("the room already shows its {} half", half));
  hf::Vec2 size = game_.screen();
  std::optional<hf::Vec2> from;
  for (float row : kTurnRows) {
    hf::Vec2 p{kTurnFrom * size.x, row * size.y};
    Landing l = screen_.landing(p);
    if (l.interface) continue;
    if (!l.handler) {
      from = p;
      break;
    }
    if (!from) from = p;  // on an object, if nowhere else: the drag passes it by
  }
  if (!from) fail("the interface covers every place the room could be turned from");
  hf::Vec2 start = *from, end{kTurnTo * size.x, from->y};
  if (options_.rough) {
    start.y += float(uniform() * 2 - 1) * 0.02f * size.y;
    end.y = start.y + float(uniform() * 2 - 1) * 0.04f * size.y;
    end.x += float(uniform() * 2 - 1) * 0.05f * size.x;
  }
  drag(start, end, kTurnSeconds, "turning the room");
  rest();
  if ((turn->view == TurnRoom::VIEW::Front) != toFront)
    fail(fmt::format("a sideways drag did not turn the room to its {} half", half));
}

UI_Inventory_Slot& StepPlayer::slotHolding(int item) {
  UI_Inventory* inv = UI_Inventory::instance.get();
  if (!inv) fail("there is no inventory");
  for (auto& s : inv->ui_Inventory_Slots) {
    if (s && s->myItemId == item) return *s;
  }
  fail(fmt::format("item {} is not in the inventory (it holds {})", item, heldItems()));
}

void StepPlayer::selectItem(int item) {
  UI_Inventory* inv = UI_Inventory::instance.get();
  if (!inv) fail("there is no inventory");
  if (inv->selectItemId == item) return;  // a second tap would open its close-up
  std::string what = fmt::format("the inventory slot of item {}", item);
  tapElement(slotHolding(item).object(), what);
  rest();
  if (inv->selectItemId != item) fail(fmt::format("tapping {} did not select it", what));
}

// The item held, tapped once more, opens its close-up; a drag there turns it to show a side.
// Tips that the close-up brings up are read and closed; the close-up itself stays up until the
// next step needs the room.
void StepPlayer::examineItem(const WalkStep& step) {
  closeOverlays();
  selectItem(step.item);
  tapElement(slotHolding(step.item).object(), fmt::format("item {}, held", step.item));
  rest();
  closeOverlays(true);
  UI_ItemView* view = UI_ItemView::Instance.get();
  if (!view || !view->obj_root || !view->obj_root->activeInHierarchy())
    fail(fmt::format("tapping item {} once more did not open its close-up", step.item));
  if (step.by.x != 0 || step.by.y != 0) {
    // Centred on the screen's middle, so that a long drag stays on it.
    hf::Vec2 half = step.by * game_.screen().x * 0.5f;
    hf::Vec2 centre = game_.screen() * 0.5f;
    if (!screen_.onScreen(centre - half) || !screen_.onScreen(centre + half))
      fail("the drag would leave the screen");
    drag(centre - half, centre + half, WalkStep::kDragSeconds,
         fmt::format("turning item {}", step.item));
    rest();
  }
  game_.run(options_.paced ? std::max(step.seconds, kPacedLook) : step.seconds);
}

// ---- the impatient player --------------------------------------------------------------------

namespace {

// A puzzle's own piece (a key, a dial) counts every press, so the impatient player never presses
// one more often than the walkthrough does; a room object's event lists must take a second press
// in their stride.
bool roomObject(const hf::Object& o) {
  return o.getComponent<MyEventCtrl>() || o.getComponent<GoldItem>() ||
         o.getComponent<WorldObject>();
}

}  // namespace

std::vector<hf::Object*> StepPlayer::zoomSpots() const {
  std::vector<hf::Object*> out;
  if (Touch_Control* touch = Touch_Control::instance.get()) {
    for (const auto& zoom : touch->list_zoomInfo)
      out.push_back(zoom.zoomEventCtrl ? &zoom.zoomEventCtrl->object() : nullptr);
  }
  return out;
}

// Zooms in again through the spots a stray back press left, as a player would.
void StepPlayer::rezoom(const std::vector<hf::Object*>& spots) {
  std::vector<hf::Object*> now = zoomSpots();
  if (now.size() >= spots.size() || !std::equal(now.begin(), now.end(), spots.begin())) return;
  // A lock solved meanwhile may have turned the room and put up the clear over it.
  if (!roomUncovered()) return;
  for (std::size_t i = now.size(); i < spots.size(); ++i) {
    if (!spots[i]) fail("a zoom left by a stray back press has no spot to tap again");
    std::string path = roomPath(*spots[i]);
    tap(reachTarget(*spots[i], path), path + ", again after the stray back press");
    rest();
  }
}

// The back button pressed while the game is still busy; what it undid is put back at rest.
void StepPlayer::strayBack() {
  UI_Control* ui = UI_Control::instance.get();
  if (!ui || screen_.view() != SolveView::zoom || !ui->obj_zoomBackButton) return;
  std::vector<hf::Object*> spots = zoomSpots();
  auto p = screen_.pointOn(*ui->obj_zoomBackButton);
  if (!p) return;
  tap(*p, "the zoom back button, pressed too soon");
  rest();
  rezoom(spots);
}

// A short swipe across the room from a place that takes no touch; a half it turned away is
// turned back. A lock solved by the tap before may have turned the room itself and put up the
// clear over it: then there is no room left to turn, and nothing to turn back.
void StepPlayer::straySwipe() {
  TurnRoom* turn = TurnRoom::instance.get();
  bool front = turn && turn->view == TurnRoom::VIEW::Front;
  hf::Vec2 size = game_.screen();
  for (int tries = 0; tries < 6; ++tries) {
    hf::Vec2 from{float(0.2 + 0.6 * uniform()) * size.x, float(0.3 + 0.4 * uniform()) * size.y};
    Landing l = screen_.landing(from);
    if (l.interface || l.answered) continue;
    float angle = float(uniform() * 2 * std::numbers::pi);
    float length = float(0.08 + 0.12 * uniform()) * size.x;
    hf::Vec2 to = from + length * hf::Vec2(std::cos(angle), std::sin(angle));
    if (!screen_.onScreen(to)) continue;
    drag(from, to, 0.1 + 0.2 * uniform(), "a stray swipe");
    rest();
    if (turn && (turn->view == TurnRoom::VIEW::Front) != front && roomUncovered()) turnRoom(front);
    return;
  }
}

void StepPlayer::fidget(hf::Object& target, hf::Vec2 aim, bool piece) {
  game_.run(uniform() * 0.3);
  double r = uniform();
  if (r < 0.3) {
    // A second tap, if it still lands on the same object.
    Landing l = screen_.landing(aim);
    if (!piece && roomObject(target) && l.object == &target && l.handler)
      tap(aim, roomPath(target) + ", tapped twice");
  } else if (r < 0.45) {
    strayBack();
  } else if (r < 0.6) {
    straySwipe();
  } else if (r < 0.75) {
    game_.run(0.2 + 0.6 * uniform());
  }
}

// Another item the player holds, now and then; -1 when none is picked.
int StepPlayer::wrongItem(int item) {
  UI_Inventory* inv = UI_Inventory::instance.get();
  if (!inv || uniform() >= 0.5) return -1;
  std::vector<int> others;
  for (const auto& held : inv->list_getItemData) {
    if (held.id != item) others.push_back(held.id);
  }
  if (others.empty()) return -1;
  return others[std::size_t(uniform() * double(others.size())) % others.size()];
}

void StepPlayer::selectWrongItem(int item) {
  if (int wrong = wrongItem(item); wrong >= 0) selectItem(wrong);
}

// Before the right item, another one the player holds is tried on the target.
void StepPlayer::tryWrongItem(int item, hf::Object& target, const std::string& path) {
  if (!roomObject(target)) return;
  int wrong = wrongItem(item);
  if (wrong < 0) return;
  selectItem(wrong);
  tap(reachTarget(target, path), fmt::format("{}, with the wrong item {}", path, wrong));
  rest();
}

// ---- reaching a target ----------------------------------------------------------------------

hf::Object& StepPlayer::find(const std::string& path) {
  StageManager* stage = StageManager::instance.get();
  if (!stage) fail("there is no room");
  hf::Object* o = stage->object().find(path);
  // An object in the close-up has been lifted out of the room; its path is still the room's.
  Touch_Control* touch = Touch_Control::instance.get();
  if (!o && touch && screen_.view() == SolveView::closeUp) {
    const ObjectViewInfo& info = touch->objectViewInfo;
    if (info.obj_target && info.tr_parent) {
      std::string home = roomPath(info.tr_parent->object()) + "/" + info.obj_target->name();
      if (path == home) o = info.obj_target.get();
      if (path.starts_with(home + "/")) o = info.obj_target->find(path.substr(home.size() + 1));
    }
  }
  if (!o) fail(fmt::format("there is no {} in the room", path));
  return *o;
}

bool StepPlayer::insideView(const hf::Object& target) const {
  hf::Object* owner = screen_.viewOwner();
  return owner && (&target == owner || target.isChildOf(*owner));
}

// Turns the room when the target is on the hidden half; false when it is shown already.
bool StepPlayer::bringHalf(hf::Object& target, const std::string& path) {
  if (target.activeInHierarchy()) return false;
  StageManager* stage = StageManager::instance.get();
  hf::Object* hiddenHalf = nullptr;
  for (auto* half : {stage->tr_front.get(), stage->tr_back.get()}) {
    if (half && target.isChildOf(half->object()) && !half->object().activeSelf())
      hiddenHalf = &half->object();
  }
  for (hf::Object* o = &target; o && o != hiddenHalf; o = o->parent()) {
    if (!o->activeSelf()) fail(fmt::format("{} is not shown ({} is hidden)", path, roomPath(*o)));
  }
  if (!hiddenHalf) fail(fmt::format("{} is not shown", path));
  zoomOutFully();
  turnRoom(hiddenHalf == &stage->tr_front->object());
  return true;
}

std::string StepPlayer::whyNotTappable(hf::Object& target, const std::string& path, hf::Vec2& aim) {
  const char* view = viewName(screen_.view());
  if (!solve_ray::colliderCentre(target))
    return fmt::format("{} has no collider, so no touch reaches it", path);
  if (!target.getComponent<Touch_Event>() && !boardReadsTouch(target))
    return fmt::format("{} takes no taps: nothing on it answers a touch", path);
  if (!solve_ray::colliderOn(target)) return fmt::format("{}'s collider is off in {}", path, view);
  auto p = &target == aimTarget_ && aimAt_
               ? screen_.projectPoint(target.transform().transformPoint(*aimAt_))
               : screen_.project(target);
  if (!p) return fmt::format("{} is behind the camera in {}", path, view);
  hf::Vec2 size = screen_.size();
  if (!screen_.onScreen(*p))
    return fmt::format("{} is off the screen in {}, at {}", path, view, pixel(*p, size));
  Landing l = screen_.landing(*p);
  if (l.interface) {
    return fmt::format("{} is under the interface ({}) at {} in {}", path, roomPath(*l.interface),
                       pixel(*p, size), view);
  }
  if (l.object != &target) {
    if (!l.object)
      return fmt::format("no touch reaches {} at {} in {}", path, pixel(*p, size), view);
    return fmt::format("{} is covered by {} at {} in {}", path, roomPath(*l.object),
                       pixel(*p, size), view);
  }
  if (!l.answered) return fmt::format("{} takes no touches in {}", path, view);
  // The box around the collider as the camera sees it, as far as it is on the screen.
  auto box = screen_.tapBox(target);
  if (!box) return fmt::format("{} is partly behind the camera in {}", path, view);
  hf::Vec2 across = glm::min(box->second, size) - glm::max(box->first, hf::Vec2(0));
  float width = fingerWidth(size);
  float least = kObjectTapShare * width * (1 - kTapSlack);
  if (across.x < least || across.y < least) {
    return fmt::format(
        "{} is too small to tap in {}: its tap area is {:.1f} % x {:.1f} % of a phone's "
        "width, under {:g} % each way",
        path, view, 100 * std::max(across.x, 0.0f) / width, 100 * std::max(across.y, 0.0f) / width,
        100 * kObjectTapShare);
  }
  aim = *p;
  return {};
}

hf::Vec2 StepPlayer::roughen(hf::Vec2 aim, hf::Object& target) {
  if (!options_.rough) return aim;
  TapArea area = screen_.measure(aim, target);
  float fx = float(uniform() * 2 - 1), fy = float(uniform() * 2 - 1);
  hf::Vec2 off{fx * (fx < 0 ? area.left : area.right), fy * (fy < 0 ? area.down : area.up)};
  for (float share = 0.4f; share > 0.04f; share /= 2) {
    if (screen_.reaches(aim + off * share, target)) return aim + off * share;
  }
  return aim;
}

hf::Vec2 StepPlayer::reachTarget(hf::Object& target, const std::string& path) {
  for (int i = 0; i < kMostTries; ++i) {
    closeOverlays();
    if (bringHalf(target, path)) continue;
    hf::Vec2 aim;
    std::string why = whyNotTappable(target, path, aim);
    if (why.empty()) return roughen(aim, target);
    if (screen_.view() != SolveView::world && !insideView(target)) {
      goBack();
      continue;
    }
    fail(why);
  }
  fail(fmt::format("{} could not be reached", path));
}

hf::Vec2 StepPlayer::reachClue(hf::Object& clue, const std::string& path) {
  for (int i = 0; i < kMostTries; ++i) {
    closeOverlays();
    if (bringHalf(clue, path)) continue;
    const char* view = viewName(screen_.view());
    auto p = screen_.project(clue);
    std::string why;
    if (!p || !screen_.onScreen(*p)) {
      why = fmt::format("{} is off the screen in {}", path, view);
    } else if (Landing l = screen_.landing(*p); l.interface) {
      why = fmt::format("{} is under the interface ({}) in {}", path, roomPath(*l.interface), view);
    }
    if (why.empty()) return *p;
    if (screen_.view() != SolveView::world && !insideView(clue)) {
      goBack();
      continue;
    }
    fail(why);
  }
  fail(fmt::format("{} could not be brought into view", path));
}

// ---- what was said ------------------------------------------------------------------------

void StepPlayer::listen(Heard& heard) {
  if (UI_Dialogue_Normal* n = UI_Dialogue_Normal::instance.get(); n && n->tmp_text) {
    bool playing = n->anim_text && n->anim_text->isPlaying();
    const std::string& text = n->tmp_text->text();
    if (playing && (!heard.narrating || text != heard.lastNarration))
      heard.narration.push_back(text);
    heard.narrating = playing;
    heard.lastNarration = text;
  }
  if (UI_Dialogue_Event* t = UI_Dialogue_Event::instance.get();
      t && t->obj_root && t->obj_root->activeInHierarchy() && !t->isTalk && t->tmp_text) {
    const std::string& text = t->tmp_text->text();
    if (heard.talk.empty() || heard.talk.back() != text) heard.talk.push_back(text);
  }
}

void StepPlayer::checkHeard(const WalkStep& step, Heard& heard) {
  JsonDataGame* texts = JsonDataGame::instance.get();
  if (!texts) fail("the game has no texts");
  auto seen = [](const std::vector<std::string>& list, const std::string& text) {
    return std::find(list.begin(), list.end(), text) != list.end();
  };
  if (step.say >= 0) {
    auto row = texts->dic_dialogueNormal.find(step.say);
    if (row == texts->dic_dialogueNormal.end())
      fail(fmt::format("there is no narration line {} in the texts", step.say));
    if (!seen(heard.narration, row->second.text))
      fail(fmt::format("narration line {} (\"{}\") did not come up", step.say, row->second.text));
  }
  if (step.talk >= 0) {
    auto lines = texts->dic_dialogueEvent.find(step.talk);
    if (lines == texts->dic_dialogueEvent.end() || lines->second.empty())
      fail(fmt::format("there is no dialogue {} in the texts", step.talk));
    // A bubble still typing its first line is let finish it.
    UI_Dialogue_Event* bubble = UI_Dialogue_Event::instance.get();
    for (double t = 0; bubble && bubble->isTalk && heard.talk.empty() && t < kQuietSeconds;
         t += game_.frameSeconds())
      game_.frame();
    bool any = false;
    for (const auto& line : lines->second)
      any = any || seen(heard.talk, line.text);
    if (!any) {
      fail(fmt::format("the speech bubble of dialogue {} (\"{}\") did not open", step.talk,
                       lines->second.front().text));
    }
  }
}

// ---- steps ----------------------------------------------------------------------------------

StepResult StepPlayer::finish() {
  StepResult result;
  result.start = game_.now();
  current_ = &result;
  try {
    // A card may come up only once the last step's lists have run on a while, and what it held
    // back (a clear, say) plays out once it is closed.
    for (int i = 0; i < kMostTries; ++i) {
      double until = game_.now() + kQuietSeconds;
      auto clearShown = [] { return UI_ClearPopup::instance && UI_ClearPopup::instance->isShow(); };
      while (!overlayShown() && !clearShown() && game_.now() < until)
        game_.frame();
      if (!overlayShown()) break;
      closeOverlays();
      rest();
    }
  } catch (const Failure& f) {
    result.ok = false;
    result.error = f.message;
  }
  result.end = game_.now();
  result.view = screen_.view();
  current_ = nullptr;
  return result;
}

StepResult StepPlayer::play(const WalkStep& step) {
  StepResult result;
  result.start = game_.now();
  current_ = &result;
  Heard heard;
  std::function<void()> outer = game_.afterFrame;
  if (step.say >= 0 || step.talk >= 0) {
    listen(heard);
    game_.afterFrame = [this, &heard, outer] {
      if (outer) outer();
      listen(heard);
    };
  }
  aimTarget_ = nullptr;
  aimAt_ = step.at;
  try {
    if (step.at) aimTarget_ = &find(step.target);
    // A player stops to think now and then.
    if (options_.rough && uniform() < 0.3) game_.run(0.1 + 0.6 * uniform());
    switch (step.kind) {
      case WalkStep::Kind::look:
        reachClue(find(step.target), step.target);
        game_.run(options_.paced ? std::max(step.seconds, kPacedLook) : step.seconds);
        if (atRest) atRest();  // the clue has been held in view
        break;
      case WalkStep::Kind::turn:
        closeOverlays();
        zoomOutFully();
        turnRoom(step.front);
        break;
      case WalkStep::Kind::tap: {
        hf::Object& target = find(step.target);
        bool piece = step.times > 1 || !roomObject(target);
        for (int i = 0; i < step.times; ++i) {
          hf::Vec2 aim = reachTarget(target, step.target);
          tap(aim, step.target);
          if (options_.rough) fidget(target, aim, piece);
          rest();
        }
        break;
      }
      case WalkStep::Kind::zoom: {
        hf::Object& spot = find(step.target);
        if (screen_.view() == SolveView::zoom && screen_.viewOwner() == &spot)
          fail(fmt::format("the camera is zoomed into {} already", step.target));
        hf::Vec2 aim = reachTarget(spot, step.target);
        int depth = screen_.zoomDepth();
        tap(aim, step.target);
        if (options_.rough) fidget(spot, aim, false);
        rest();
        if (screen_.view() != SolveView::zoom || screen_.zoomDepth() <= depth)
          fail(fmt::format("tapping {} did not zoom in", step.target));
        break;
      }
      case WalkStep::Kind::examine:
        examineItem(step);
        if (atRest) atRest();  // the clue has been held in view
        break;
      case WalkStep::Kind::select:
        closeOverlays();
        if (options_.rough) selectWrongItem(step.item);
        selectItem(step.item);
        break;
      case WalkStep::Kind::use: {
        hf::Object& target = find(step.target);
        reachTarget(target, step.target);
        if (options_.rough) tryWrongItem(step.item, target, step.target);
        selectItem(step.item);
        hf::Vec2 aim = reachTarget(target, step.target);
        tap(aim, step.target);
        if (options_.rough) fidget(target, aim, !roomObject(target));
        rest();
        if (UI_Inventory::instance && UI_Inventory::instance->selectItemId == step.item)
          fail(
              fmt::format("{} did not take item {}: it is still selected", step.target, step.item));
        break;
      }
      case WalkStep::Kind::drag: {
        hf::Object& target = find(step.target);
        // The close-up turns its object by a drag anywhere: the object needs no collider.
        bool orbit = screen_.view() == SolveView::closeUp && insideView(target) &&
                     !(solve_ray::colliderCentre(target) && target.getComponent<Touch_Event>());
        hf::Vec2 from = orbit ? reachClue(target, step.target) : reachTarget(target, step.target);
        if (step.around != 0) {
          auto centre = screen_.projectPoint(target.transform().position());
          if (!centre) fail(fmt::format("{} is behind the camera", step.target));
          circle(from, *centre, step.around, step.seconds, step.target);
          rest();
          break;
        }
        hf::Vec2 to = from + step.by * game_.screen().x;
        if (!step.to.empty()) {
          auto p = screen_.project(find(step.to));
          if (!p || !screen_.onScreen(*p))
            fail(fmt::format("{}, where the drag ends, is off the screen", step.to));
          to = *p;
        }
        if (!screen_.onScreen(to)) fail("the drag would leave the screen");
        drag(from, to, step.seconds, step.target);
        if (options_.rough) fidget(target, to, true);
        rest();
        break;
      }
      case WalkStep::Kind::slide: {
        hf::Object& target = find(step.target);
        hf::Vec2 from = reachTarget(target, step.target);
        slide(target, from, find(step.to), step.target);
        if (options_.rough) fidget(target, from, true);
        rest();
        break;
      }
      case WalkStep::Kind::hold: {
        hf::Object& target = find(step.target);
        hf::Vec2 aim = reachTarget(target, step.target);
        hold(aim, step.seconds, step.target, step.frames);
        if (options_.rough) fidget(target, aim, true);
        rest();
        break;
      }
      case WalkStep::Kind::back:
        closeOverlays();
        goBack();
        break;
      case WalkStep::Kind::wait:
        game_.run(step.seconds);
        rest();
        break;
    }
    if (step.say >= 0 || step.talk >= 0) checkHeard(step, heard);
  } catch (const Failure& f) {
    result.ok = false;
    result.error = f.message;
  }
  game_.afterFrame = outer;
  aimTarget_ = nullptr;
  aimAt_.reset();
  result.end = game_.now();
  result.view = screen_.view();
  current_ = nullptr;
  return result;
}
