/*
 * Lays out the canvases, sends pointer events to the components under them and collects the quads
 * to draw. Input enters through feedDeviceInput(), which stores the screen size that layout()
 * needs and then hands each touch to the pointer methods. These find their targets with
 * handlerAt(), which climbs from the graphic that raycast() hits, and remember them in pointers_
 * until the release or cancel. Hit tests and drawing walk the same tree with the same group and
 * mask rules, in opposite orders, so what is drawn last is hit first.
 */
#include "widgets/widget_system.h"

#include <algorithm>

#include "core/clock.h"
#include "core/error.h"
#include "device/input.h"
#include "scene/object.h"
#include "scene/runtime.h"
#include "widgets/button.h"
#include "widgets/canvas.h"
#include "widgets/canvas_group.h"
#include "widgets/dropdown.h"
#include "widgets/image_view.h"
#include "widgets/label.h"
#include "widgets/rect_transform.h"
#include "widgets/scroll_list.h"
#include "widgets/slider.h"
#include "widgets/toggle.h"

namespace hf {

// The component types of the interface, known to templates whenever the interface is linked in.
HF_REGISTER_COMPONENT(RectTransform);
HF_REGISTER_COMPONENT(Canvas);
HF_REGISTER_COMPONENT(CanvasGroup);
HF_REGISTER_COMPONENT(RectMask);
HF_REGISTER_COMPONENT(ImageView);
HF_REGISTER_COMPONENT(Label);
HF_REGISTER_COMPONENT(Button);
HF_REGISTER_COMPONENT(Toggle);
HF_REGISTER_COMPONENT(Slider);
HF_REGISTER_COMPONENT(Dropdown);
HF_REGISTER_COMPONENT(ScrollList);

namespace {

// The interface reads the device's touches, so its input comes after the device's.
void install(Runtime& runtime) {
  runtime.service<WidgetSystem>();
  runtime.addSystem(Phase::input, "interface input",
                    [](Runtime& r) { WidgetSystem::of(r).feedDeviceInput(); });
}
// The initializer runs at program start and registers install().
[[maybe_unused]] const bool installed = Runtime::addSystemFactory(install);

}  // namespace

// Linking the interface links its painter.
extern const bool interfacePainter;
[[maybe_unused]] static const bool* const painterLinked = &interfacePainter;

namespace {

void findCanvases(Object& o, std::vector<Canvas*>& out) {
  if (!o.activeInHierarchy()) return;
  // A disabled canvas does not stop the search, so an enabled one inside it is still found.
  if (auto* c = o.getComponent<Canvas>(); c && c->enabled()) {
    out.push_back(c);
    return;  // a canvas inside a canvas is part of it
  }
  for (auto& child : o.children())
    findCanvases(*child, out);
}

void layoutChildren(Object& o, const LayoutRect& rect) {
  for (auto& child : o.children()) {
    if (auto* rt = child->getComponent<RectTransform>()) {
      // Parents come before children, since a child is placed inside the rectangle just worked
      // out. An object without a RectTransform passes its parent's rectangle on.
      rt->applyLayout(rect);
      layoutChildren(*child, rt->rect());
    } else {
      layoutChildren(*child, rect);
    }
  }
}

// The screen box of a rectangle, for cutting (masks are meant for unturned panels).
ScreenRect screenBox(const RectTransform& rt) {
  Vec2 c[4];
  rt.screenCorners(c);
  // A turned rectangle gets the upright box around its four corners, which is larger than itself.
  Vec2 lo = glm::min(glm::min(c[0], c[1]), glm::min(c[2], c[3]));
  Vec2 hi = glm::max(glm::max(c[0], c[1]), glm::max(c[2], c[3]));
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool inside(const ScreenRect& r, Vec2 p) {
  return p.x >= r.x && p.y >= r.y && p.x <= r.x + r.width && p.y <= r.y + r.height;
}

// Passed by value down the tree, so what a group or mask changes reaches its own subtree and not
// its siblings.
struct Walk {
  float alpha = 1;
  bool blocks = true;
  std::optional<ScreenRect> clip;
  int clipIndex = -1;  // the clip's entry in the draw list
  bool newClip = false;
};

// What the groups and masks of this object make of what is above it.
Walk enter(const Object& o, Walk w) {
  if (auto* g = o.getComponent<CanvasGroup>(); g && g->enabled()) {
    // Alphas multiply: 0.5 under 0.5 gives 0.25, or 0.5 if this group ignores its parents.
    w.alpha = g->ignoreParentGroups ? g->alpha : w.alpha * g->alpha;
    w.blocks = g->ignoreParentGroups ? g->blocksRaycasts : w.blocks && g->blocksRaycasts;
  }
  if (auto* m = o.getComponent<RectMask>(); m && m->enabled()) {
    if (auto* rt = o.getComponent<RectTransform>()) {
      ScreenRect box = screenBox(*rt);
      // Nested masks keep just their overlap, so an inner mask cannot show more than the outer
      // one.
      w.clip = w.clip ? w.clip->intersect(box) : box;
      w.newClip = true;
    }
  }
  return w;
}

Graphic* hitIn(Object& o, Walk w, Vec2 p) {
  if (!o.activeInHierarchy()) return nullptr;
  w = enter(o, w);
  w.newClip = false;
  // Nothing under a mask is there past its edge.
  if (w.clip && !inside(*w.clip, p)) return nullptr;
  const auto& kids = o.children();
  // Children draw after their parent and later ones over earlier ones, so the search runs
  // backwards and the parent's own graphics come last.
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    if (Graphic* g = hitIn(**it, w, p)) return g;
  }
  // Tested after the children, because a group further down that ignores its parents may still
  // take the touch.
  if (!w.blocks) return nullptr;
  const auto& comps = o.components();
  for (auto it = comps.rbegin(); it != comps.rend(); ++it) {
    auto* g = dynamic_cast<Graphic*>(it->get());
    if (!g || !g->enabled() || !g->raycastTarget) continue;
    RectTransform* rt = g->rectTransform();
    if (rt && rt->containsScreenPoint(p)) return g;
  }
  return nullptr;
}

void drawIn(Object& o, Walk w, WidgetDrawList& out) {
  if (!o.activeInHierarchy()) return;
  w = enter(o, w);
  if (w.alpha <= 0) return;
  if (w.newClip) {
    w.newClip = false;
    // The clip is already cut by the masks above, so one index is enough for each quad. Children
    // without a mask inherit it.
    w.clipIndex = static_cast<int>(out.clips.size());
    out.clips.push_back(*w.clip);
  }
  DrawContext ctx;
  ctx.alpha = w.alpha;
  ctx.clip = w.clipIndex;
  bool placed = false;
  for (auto& c : o.components()) {
    auto* g = dynamic_cast<Graphic*>(c.get());
    if (!g || !g->enabled()) continue;
    // The matrix is fetched once, and not at all for objects with nothing to draw.
    if (!placed) {
      ctx.world = o.transform().localToWorld();
      // The length of the first column is the scale along the element's x axis, whatever its
      // rotation.
      ctx.pixelScale = glm::length(Vec3(ctx.world[0]));
      placed = true;
    }
    guarded(g->typeName(), [&] { g->build(out, ctx); });
  }
  for (auto& child : o.children())
    drawIn(*child, w, out);
}

}  // namespace

PointerHandler* pointerHandler(Component* c) {
  // A cross cast between two unrelated bases; it gives null for a component that takes no pointer
  // events, and for null.
  return dynamic_cast<PointerHandler*>(c);
}

WidgetSystem& WidgetSystem::of(Runtime& runtime) {
  return runtime.service<WidgetSystem>();
}

std::vector<Canvas*> WidgetSystem::canvases() {
  std::vector<Canvas*> out;
  for (auto& root : runtime_->roots())
    findCanvases(*root, out);
  // In order of sortOrder, and of the hierarchy among equals.
  std::vector<std::pair<int, std::size_t>> order;
  for (std::size_t i = 0; i < out.size(); ++i)
    order.push_back({out[i]->sortOrder, i});
  // Pairs compare by sortOrder, then by index, so ties keep the hierarchy's order although
  // std::sort is not stable. Orders 5, 0, 5 sort to indices 1, 0, 2.
  std::sort(order.begin(), order.end());
  std::vector<Canvas*> sorted;
  for (auto& [sort, i] : order)
    sorted.push_back(out[i]);
  out.swap(sorted);
  return out;
}

void WidgetSystem::layout() {
  for (Canvas* c : canvases()) {
    // The canvas must fit the screen first, as its rectangle is what the children are placed in.
    c->fitScreen(screen_);
    layoutChildren(c->object(), c->getComponent<RectTransform>()->rect());
  }
}

Graphic* WidgetSystem::raycast(Vec2 p) {
  // Positions may have changed since the last layout, so a hit test lays everything out again; it
  // costs a full pass.
  layout();
  auto list = canvases();
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    if (Graphic* g = hitIn((*it)->object(), Walk{}, p)) return g;
  }
  return nullptr;
}

Component* WidgetSystem::handlerAt(Vec2 p, bool (PointerHandler::*kind)() const) {
  Graphic* g = raycast(p);
  // Climbs from the topmost graphic until a component accepts this kind of event. For a button
  // inside a list, a press finds the button and a drag finds the list.
  for (Object* o = g ? &g->object() : nullptr; o; o = o->parent()) {
    for (auto& c : o->components()) {
      PointerHandler* h = pointerHandler(c.get());
      if (h && c->isActiveAndEnabled() && (h->*kind)()) return c.get();
    }
    // The canvas's own components have been asked by now; handlers above it are not.
    if (o->getComponent<Canvas>()) break;
  }
  return nullptr;
}

bool WidgetSystem::isPointerOverInterface(int id) {
  auto it = pointers_.find(id);
  // A pointer is known from its press to its release or cancel, so any other id gives false.
  return it != pointers_.end() && raycast(it->second.position) != nullptr;
}

std::optional<Vec2> WidgetSystem::screenToPanel(RectTransform& panel, Vec2 screen) {
  layout();
  return panel.screenToLocal(screen);
}

void WidgetSystem::dispatch(Component* target, const char* what, auto&& call) {
  if (!target) return;
  PointerHandler* h = pointerHandler(target);
  if (!h) return;
  // The label is built before the call, so it stays valid even if the handler destroys the target.
  std::string where = target->displayName() + " " + what;
  guarded(where.c_str(), [&] { call(*h); });
}

void WidgetSystem::pointerDown(int id, Vec2 p) {
  Pointer& st = pointers_[id];
  // Finger ids can come back; nothing of an earlier press may remain.
  st = Pointer{};
  st.position = st.pressPosition = p;
  Component* press = handlerAt(p, &PointerHandler::handlesPress);
  Component* drag = handlerAt(p, &PointerHandler::handlesDrag);
  // Held as Refs, since a handler may be destroyed between two events.
  st.press = Ref<Component>(press);
  st.drag = Ref<Component>(drag);
  st.eligibleForClick = press != nullptr;
  st.inside = true;
  PointerEvent e{id, p, p, Vec2(0), Vec2(0)};
  dispatch(press, "pointer down", [&](PointerHandler& h) { h.onPointerDown(e); });
}

void WidgetSystem::pointerMove(int id, Vec2 p) {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  Pointer& st = it->second;
  // The delta needs the old position, so the event is made before the position is updated.
  PointerEvent e{id, p, st.pressPosition, p - st.position, Vec2(0)};
  st.position = p;
  // Sliding off a pressed control and back switches its pressed look; once a drag runs, this is no
  // longer followed.
  if (Component* press = st.press.get(); press && !st.dragging) {
    bool now = handlerAt(p, &PointerHandler::handlesPress) == press;
    if (now != st.inside) {
      st.inside = now;
      dispatch(press, "press", [&](PointerHandler& h) { h.onPressInside(now); });
    }
  }
  Component* drag = st.drag.get();
  // Measured from the press, not from the last move, so a slow drag of many small steps still
  // counts.
  if (!st.dragging && drag && glm::length(p - st.pressPosition) >= dragThreshold) {
    st.dragging = true;
    // A drag taken by another handler (a list under a button) ends the press without a click.
    if (Component* press = st.press.get(); press && press != drag) {
      st.eligibleForClick = false;
      // With the press forgotten, pointerUp() will not send it a second up. A handler that takes
      // both press and drag, such as a slider, keeps its press.
      st.press.reset();
      dispatch(press, "pointer up", [&](PointerHandler& h) { h.onPointerUp(e); });
    }
    dispatch(drag, "begin drag", [&](PointerHandler& h) { h.onBeginDrag(e); });
  }
  // The move that starts a drag is also its first step. The Ref is read again because the begin
  // handler may have destroyed the target.
  if (st.dragging) dispatch(st.drag.get(), "drag", [&](PointerHandler& h) { h.onDrag(e); });
}

void WidgetSystem::pointerUp(int id, Vec2 p) {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  // A release at a new place counts as a move first, so inside and dragging are up to date, and it
  // may even start a drag.
  if (it->second.position != p) pointerMove(id, p);
  // Copied and erased before any handler runs, so a handler that calls cancelAll() does not end
  // this pointer twice.
  Pointer st = it->second;
  pointers_.erase(it);
  PointerEvent e{id, p, st.pressPosition, Vec2(0), Vec2(0)};
  Component* press = st.press.get();
  // Decided before the up event, whose handler may move or hide things and change what lies under
  // the pointer.
  bool click = press && st.eligibleForClick && handlerAt(p, &PointerHandler::handlesPress) == press;
  dispatch(press, "pointer up", [&](PointerHandler& h) { h.onPointerUp(e); });
  // The press handler may be gone after its own up; the Ref tells.
  if (click) dispatch(st.press.get(), "click", [&](PointerHandler& h) { h.onPointerClick(e); });
  if (st.dragging) dispatch(st.drag.get(), "end drag", [&](PointerHandler& h) { h.onEndDrag(e); });
}

void WidgetSystem::pointerCancel(int id) {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  Pointer st = it->second;
  pointers_.erase(it);
  PointerEvent e{id, st.position, st.pressPosition, Vec2(0), Vec2(0)};
  // The press gets its up so that it does not stay pressed, but no click follows.
  dispatch(st.press.get(), "pointer up", [&](PointerHandler& h) { h.onPointerUp(e); });
  if (st.dragging) dispatch(st.drag.get(), "end drag", [&](PointerHandler& h) { h.onEndDrag(e); });
}

void WidgetSystem::cancelAll() {
  // pointerCancel() erases the entry before it calls handlers, so the map is read afresh each
  // round instead of being iterated.
  while (!pointers_.empty())
    pointerCancel(pointers_.begin()->first);
}

void WidgetSystem::scroll(Vec2 p, Vec2 notches) {
  Component* target = handlerAt(p, &PointerHandler::handlesScroll);
  // The wheel belongs to no finger: the id is 0 and the event leaves pointers_ alone.
  PointerEvent e{0, p, p, Vec2(0), notches};
  dispatch(target, "scroll", [&](PointerHandler& h) { h.onScroll(e); });
}

void WidgetSystem::feedDeviceInput() {
  Input& in = input();
  // Stored before the touches, because their hit tests run layout() with it.
  screen_ = in.screenSize();
  for (const Touch& t : in.touches()) {
    switch (t.phase) {
      case TouchPhase::began:
        pointerDown(t.fingerId, t.position);
        break;
      case TouchPhase::moved:
        pointerMove(t.fingerId, t.position);
        break;
      case TouchPhase::ended:
        pointerUp(t.fingerId, t.position);
        break;
      case TouchPhase::cancelled:
        pointerCancel(t.fingerId);
        break;
      case TouchPhase::stationary:
        break;
    }
  }
  if (in.scrollDelta() != Vec2(0)) scroll(in.pointerPosition(), in.scrollDelta());
}

void WidgetSystem::buildDrawList(WidgetDrawList& out) {
  out.clear();
  layout();
  for (Canvas* c : canvases())
    drawIn(c->object(), Walk{}, out);
}

const WidgetDrawList& WidgetSystem::drawList() {
  std::uint64_t frame = frameTime().frame;
  // Built at the first request in a frame and reused after that, so changes made later in the same
  // frame appear in the next one.
  if (listFrame_ != frame) {
    buildDrawList(list_);
    listFrame_ = frame;
  }
  return list_;
}

}  // namespace hf
