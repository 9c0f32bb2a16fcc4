#include "widgets/dropdown.h"

#include <algorithm>

#include "scene/object.h"
#include "scene/template.h"
#include "widgets/button.h"
#include "widgets/canvas.h"
#include "widgets/image_view.h"
#include "widgets/rect_transform.h"
#include "widgets/toggle.h"
#include "widgets/widget_system.h"

namespace hf {
namespace {

// Catches the touches around an open list and closes it.
class DropdownBlocker : public Component, public PointerHandler {
  HF_COMPONENT(DropdownBlocker)

 public:
  Ref<Dropdown> owner;
  bool handlesPress() const override { return true; }
  void onPointerClick(const PointerEvent&) override {
    if (Dropdown* d = owner.get()) d->hide();
  }
};

// The path from an ancestor down to one of its descendants.
std::string pathBelow(const Object& ancestor, const Object& descendant) {
  std::string path;
  for (const Object* o = &descendant; o && o != &ancestor; o = o->parent()) {
    path = path.empty() ? o->name() : o->name() + "/" + path;
  }
  return path;
}

}  // namespace

void Dropdown::describe(Fields& f) {
  Selectable::describe(f);
  f("options", options);
  f("value", value_);
  f("captionText", captionText);
  f("listTemplate", listTemplate);
  f("itemTemplate", itemTemplate);
  f("itemSpacing", itemSpacing);
  f("onValueChanged", onValueChanged);
  f.method("show", [this] { show(); });
  f.method("hide", [this] { hide(); });
}

void Dropdown::awake() {
  Selectable::awake();
  if (Object* t = listTemplate.get()) t->setActive(false);
  setValueWithoutNotify(value_);
}

void Dropdown::onDisable() {
  Selectable::onDisable();
  hide();
}

void Dropdown::refreshCaption() {
  if (Label* l = captionText.get()) {
    l->setText(value_ >= 0 && value_ < static_cast<int>(options.size())
                   ? options[static_cast<std::size_t>(value_)]
                   : std::string());
  }
}

void Dropdown::setValueWithoutNotify(int index) {
  int last = static_cast<int>(options.size()) - 1;
  value_ = last < 0 ? 0 : std::clamp(index, 0, last);
  refreshCaption();
}

void Dropdown::setValue(int index) {
  int old = value_;
  setValueWithoutNotify(index);
  if (value_ != old) onValueChanged.invoke(std::to_string(value_));
}

void Dropdown::addListener(std::function<void(int)> listener) {
  onValueChanged.addListener(
      [fn = std::move(listener)](const std::string& v) { fn(std::stoi(v)); });
}

void Dropdown::onPointerClick(const PointerEvent&) {
  if (!isInteractable()) return;
  if (isOpen()) {
    hide();
  } else {
    show();
  }
}

void Dropdown::choose(int index) {
  hide();
  setValue(index);
}

void Dropdown::hide() {
  if (Object* b = blocker_.get()) destroy(b);
  blocker_.reset();
}

// Puts the opened copy where the template sits on screen, now under the blocker.
void Dropdown::placeList(Object& list) {
  Object* original = listTemplate.get();
  auto* from = original->getComponent<RectTransform>();
  auto* to = list.getComponent<RectTransform>();
  auto* blockerRect = blocker_->getComponent<RectTransform>();
  if (!from || !to || !blockerRect) return;
  Vec3 world = original->transform().position();
  Vec2 local = Vec2(blocker_->transform().inverseTransformPoint(world));
  to->anchorMin = to->anchorMax = Vec2(0);
  to->pivot = from->pivot;
  to->anchoredPosition = local - blockerRect->rect().min;
  to->sizeDelta = from->size();
  to->transform().setLocalRotation(original->transform().localRotation());
  to->transform().setLocalScale(original->transform().localScale());
}

void Dropdown::show() {
  Object* tmpl = listTemplate.get();
  Object* item = itemTemplate.get();
  if (isOpen() || !tmpl || !item || !item->isChildOf(*tmpl)) return;
  auto* canvas = object().getComponentInParent<Canvas>();
  if (!canvas) return;
  WidgetSystem::of(runtime()).layout();  // the template's place on screen, up to date

  // A transparent full-screen catcher as the canvas's last child, over everything else.
  Object* blocker = Object::create(runtime(), "Dropdown List", &canvas->object());
  blocker_ = Ref<Object>(blocker);
  blocker->addComponent<RectTransform>()->stretch();
  auto* shade = blocker->addComponent<ImageView>();
  shade->color = Color(0, 0, 0, 0);
  blocker->addComponent<DropdownBlocker>()->owner = Ref<Dropdown>(this);
  WidgetSystem::of(runtime()).layout();

  std::string itemPath = pathBelow(*tmpl, *item);
  Object* list = instantiateCopy(*tmpl, blocker);
  placeList(*list);
  Object* itemCopy = list->find(itemPath);
  if (!itemCopy) return;
  // Rows step by the template's height (a fresh copy is not laid out yet).
  auto* itemRect = item->getComponent<RectTransform>();
  float step = (itemRect ? itemRect->size().y : 0) + itemSpacing;
  for (std::size_t i = 0; i < options.size(); ++i) {
    Object* row = instantiateCopy(*itemCopy, itemCopy->parent());
    row->setName("Item " + std::to_string(i));
    if (auto* rt = row->getComponent<RectTransform>()) {
      rt->anchoredPosition.y -= step * static_cast<float>(i);
    }
    if (auto* label = row->getComponentInChildren<Label>(true)) label->setText(options[i]);
    int index = static_cast<int>(i);
    Ref<Dropdown> self(this);
    if (auto* toggle = row->getComponent<Toggle>()) {
      toggle->setIsOnWithoutNotify(index == value_);
      toggle->onValueChanged.addListener([self, index](const std::string&) {
        if (Dropdown* d = self.get()) d->choose(index);
      });
    } else if (auto* button = row->getComponent<Button>()) {
      button->onClick.addListener([self, index](const std::string&) {
        if (Dropdown* d = self.get()) d->choose(index);
      });
    }
    row->setActive(true);
  }
  itemCopy->setActive(false);
  // A content panel holding the items grows to hold them all, for a scroll list.
  if (Object* content = itemCopy->parent(); content && content != list) {
    if (auto* rt = content->getComponent<RectTransform>()) {
      rt->sizeDelta.y = step * static_cast<float>(options.size());
    }
  }
  list->setActive(true);
}

}  // namespace hf
