// Object trees from data, and data from live objects. Building happens in two passes: every object
// and component is made and its fields set, then references are resolved; only then are the
// objects shown, so awake sees finished fields.
#include <set>

#include "core/log.h"
#include "scene/object.h"
#include "scene/runtime.h"
#include "scene/template.h"

namespace hf {
namespace {

// A reference found while reading, kept until every object exists. The value is a copy, since a
// list element is read through a temporary wrapper that is gone by then. The slot points into the
// component's field, so a list that holds references must keep its size until finish() has run.
struct PendingRef {
  RefSlot slot;
  Json value;
  std::string objectPath, field;
};

// What one instantiation collects while it builds. A recorded error does not stop the build, so
// one run can report several problems.
struct Context {
  std::string file;
  std::vector<TemplateError> errors;
  std::vector<PendingRef> refs;
  std::vector<std::pair<AssetSlot, std::string>> assets;  // slot, object path
  void fail(const std::string& objectPath, const std::string& field, const std::string& msg) {
    errors.push_back({file, objectPath, field, msg});
  }
};

// Reads fields from one JSON object, reporting wrong types and, at the end, unknown members.
class Reader final : public Fields {
 public:
  // The data is held by reference and must outlive the reader. The prefix goes before each field
  // name in error messages, such as "Button.calls[0]." for the first element of a list.
  Reader(const Json& data, Context& ctx, std::string objectPath, std::string prefix)
      : data_(data), ctx_(ctx), objectPath_(std::move(objectPath)), prefix_(std::move(prefix)) {}

  void value(const char* name, bool& v, unsigned flags) override {
    if (const Json* j = get(name, flags)) {
      if (j->is_boolean())
        v = j->get<bool>();
      else
        bad(name, "true or false");
    }
  }
  void value(const char* name, std::int64_t& v, unsigned flags) override {
    if (const Json* j = get(name, flags)) {
      // A float without a fraction is accepted too: 3.0 reads as 3, while 3.5 is reported and the
      // field keeps its value.
      if (j->is_number_integer())
        v = j->get<std::int64_t>();
      else if (j->is_number_float() && j->get<double>() == double(std::int64_t(j->get<double>())))
        v = std::int64_t(j->get<double>());
      else
        bad(name, "a whole number");
    }
  }
  void value(const char* name, double& v, unsigned flags) override {
    if (const Json* j = get(name, flags)) {
      if (j->is_number())
        v = j->get<double>();
      else
        bad(name, "a number");
    }
  }
  void value(const char* name, std::string& v, unsigned flags) override {
    if (const Json* j = get(name, flags)) {
      if (j->is_string())
        v = j->get<std::string>();
      else
        bad(name, "a text");
    }
  }
  void value(const char* name, Vec4& v, int components, unsigned flags) override {
    const Json* j = get(name, flags);
    if (!j) return;
    if (components == -4 && j->is_string()) {
      std::string s = j->get<std::string>();
      Color c = Color::hex(s.c_str());
      if (s.size() != 7 && s.size() != 9) bad(name, "a colour as \"#rrggbb\"");
      v = c.vec();
      return;
    }
    // The sign marks a colour and the size gives the count: 3 wants exactly three numbers, -4
    // wants four but takes three as well, so [1, 0.5, 0] becomes 1, 0.5, 0 with an alpha of 1.
    std::size_t want = std::size_t(components < 0 ? -components : components);
    bool colour = components < 0;
    if (!j->is_array() || !(j->size() == want || (colour && j->size() == 3))) {
      bad(name, std::to_string(want) + " numbers");
      return;
    }
    for (std::size_t i = 0; i < j->size(); ++i) {
      if (!(*j)[i].is_number()) return bad(name, std::to_string(want) + " numbers");
      v[int(i)] = (*j)[i].get<float>();
    }
    if (colour && j->size() == 3) v.w = 1;
  }
  void value(const char* name, Quat& v, unsigned flags) override {
    Vec4 e(quatToEuler(v), 0);
    const Json* j = get(name, flags);
    if (!j) return;
    if (!j->is_array() || j->size() != 3) return bad(name, "three Euler angles");
    for (int i = 0; i < 3; ++i)
      e[i] = (*j)[std::size_t(i)].get<float>();
    v = eulerToQuat(Vec3(e));
  }
  void reference(const char* name, RefSlot slot, unsigned flags) override {
    const Json* j = get(name, flags);
    // Null and false mean no reference: the field is left as it is, without an error even if it is
    // required.
    if (!j || j->is_null() || (j->is_boolean() && !j->get<bool>())) return;
    if (!j->is_object() || (!j->contains("$ref") && !j->contains("$extern"))) {
      return bad(name, "a reference { [\"$ref\"] = \"path\" }");
    }
    ctx_.refs.push_back({std::move(slot), *j, objectPath_, prefix_ + name});
  }
  void asset(const char* name, AssetSlot slot, unsigned flags) override {
    const Json* j = get(name, flags);
    if (!j || j->is_null()) return;
    if (!j->is_string()) return bad(name, "a resource path");
    *slot.path = j->get<std::string>();
    ctx_.assets.push_back({slot, objectPath_ + "|" + prefix_ + name});
  }
  void list(const char* name, ListSlot slot, unsigned flags) override {
    const Json* j = get(name, flags);
    if (!j) return;
    // An empty table may stand for an empty list, so {} empties the field instead of being
    // reported.
    if (j->is_object() && j->empty()) return slot.resize(0);
    if (!j->is_array()) return bad(name, "a list");
    slot.resize(j->size());
    for (std::size_t i = 0; i < j->size(); ++i) {
      // ListSlot::element describes the element as a field named "[]", so the element is wrapped
      // in an object with that one member. The wrapper lives for this round only.
      Json wrapper = Json::object();
      wrapper["[]"] = (*j)[i];
      Reader element(wrapper, ctx_, objectPath_, prefix_ + name + "[" + std::to_string(i) + "].");
      slot.element(element, i);
    }
  }
  void structure(const char* name, StructSlot slot, unsigned flags) override {
    const Json* j = get(name, flags);
    if (!j) return;
    if (!j->is_object()) return bad(name, "a table of fields");
    Reader inner(*j, ctx_, objectPath_, prefix_ + name + ".");
    slot.describe(inner);
    inner.reportUnknown();
  }

  void data(const char* name, Json& v, unsigned flags) override {
    if (const Json* j = get(name, flags)) v = *j;
  }

  // Set while a component declares its fields, whose names must not be the format's own.
  bool componentLevel = false;

  // Call it after the fields have been described: a member that get() was not asked for counts as
  // unknown, apart from the reserved keys that the template format itself uses.
  void reportUnknown(const std::set<std::string>& reserved = {}) {
    if (!data_.is_object()) return;
    for (auto& [key, v] : data_.items()) {
      if (!seen_.count(key) && !reserved.count(key)) {
        ctx_.fail(objectPath_, prefix_ + key, "no such field");
      }
    }
  }

 private:
  const Json* get(const char* name, unsigned flags) {
    // A component's fields share one JSON object with its "type" and "enabled", so a field of
    // either name would collide with them.
    if (componentLevel &&
        (std::string_view(name) == "type" || std::string_view(name) == "enabled")) {
      ctx_.fail(objectPath_, prefix_ + name, "this name is taken by the template format");
    }
    // Noted whatever the value turns out to be, so a field of the wrong type is not reported a
    // second time as unknown.
    seen_.insert(name);
    if (std::string_view(name) == "[]" && data_.contains("[]")) return &data_["[]"];
    auto it = data_.find(name);
    if (it == data_.end()) {
      if (flags & Fields::required) ctx_.fail(objectPath_, prefix_ + name, "required but missing");
      return nullptr;
    }
    return &*it;
  }
  void bad(const char* name, const std::string& wanted) {
    ctx_.fail(objectPath_, prefix_ + name, "should be " + wanted);
  }

  const Json& data_;
  Context& ctx_;
  std::string objectPath_, prefix_;
  std::set<std::string> seen_;
};

// Writes fields to JSON. References inside `root` become paths; others are kept as they are.
class Writer final : public Fields {
 public:
  Writer(Json& out, const Object& root) : out_(out), root_(root) {}

  void value(const char* name, bool& v, unsigned) override { put(name, v); }
  void value(const char* name, std::int64_t& v, unsigned) override { put(name, v); }
  void value(const char* name, double& v, unsigned) override { put(name, v); }
  void value(const char* name, std::string& v, unsigned) override { put(name, v); }
  void value(const char* name, Vec4& v, int components, unsigned) override {
    Json a = Json::array();
    int n = components < 0 ? -components : components;
    for (int i = 0; i < n; ++i)
      a.push_back(v[i]);
    put(name, a);
  }
  void value(const char* name, Quat& v, unsigned) override {
    Vec3 e = quatToEuler(v);
    put(name, Json::array({e.x, e.y, e.z}));
  }
  void reference(const char* name, RefSlot slot, unsigned) override {
    Tracked* t = slot.get();
    if (!t) return put(name, nullptr);
    const Object* o = dynamic_cast<Object*>(t);
    const Component* c = dynamic_cast<Component*>(t);
    if (c) o = &c->object();
    Json ref = Json::object();
    // A target in the tree gets its path from the root, without the root's own name: a Button in a
    // Panel under the root gives "Panel/Button". The root itself gives an empty path, which
    // resolve() reads as the root again.
    if (o && (o == &root_ || o->isChildOf(root_))) {
      std::string path;
      for (const Object* p = o; p != &root_; p = p->parent()) {
        path = path.empty() ? p->name() : p->name() + "/" + path;
      }
      ref["$ref"] = path;
      if (c) ref["component"] = c->typeName();
    } else {
      // A target outside the tree is named by slot and generation, which resolve() looks up
      // directly. These numbers belong to the running program, so such data means nothing in
      // another run.
      ref["$extern"] = Json::array({t->slot(), t->generation()});
    }
    put(name, ref);
  }
  void asset(const char* name, AssetSlot slot, unsigned) override { put(name, *slot.path); }
  void data(const char* name, Json& v, unsigned) override {
    if (!v.is_null()) put(name, v);
  }
  void list(const char* name, ListSlot slot, unsigned) override {
    Json a = Json::array();
    for (std::size_t i = 0; i < slot.size(); ++i) {
      // The reverse of Reader::list: the element writes itself as "[]" into a holder and is then
      // taken out.
      Json holder = Json::object();
      Writer w(holder, root_);
      slot.element(w, i);
      a.push_back(holder["[]"]);
    }
    put(name, a);
  }
  void structure(const char* name, StructSlot slot, unsigned) override {
    Json inner = Json::object();
    Writer w(inner, root_);
    slot.describe(w);
    put(name, inner);
  }

 private:
  void put(const char* name, Json v) { out_[name] = std::move(v); }
  Json& out_;
  const Object& root_;
};

// Members that belong to an object. "components" and "children" are read by build() itself and not
// through the reader, so without this list reportUnknown() would report them.
const std::set<std::string> kObjectKeys = {"name",     "tag",   "active",     "layer",   "position",
                                           "rotation", "scale", "components", "children"};
const std::set<std::string> kComponentKeys = {"type", "enabled"};

// Makes the object with its components and then its children, depth first. The root must come in
// with "active" false: its tree stays hidden while it is built, so enabling a component runs no
// hooks. Returns null only for data that is not an object; a bad component or child is recorded
// and skipped.
Object* build(Runtime& runtime, const Json& data, Object* parent, Context& ctx,
              const std::string& parentPath) {
  if (!data.is_object()) {
    ctx.fail(parentPath, "", "an object must be a table");
    return nullptr;
  }
  std::string name = data.value("name", std::string("Object"));
  std::string path = parentPath.empty() ? name : parentPath + "/" + name;
  Object* o = Object::create(runtime, name, parent);
  Reader objectFields(data, ctx, path, "");
  std::string nameCopy = name;
  objectFields("name", nameCopy);
  bool active = true;
  objectFields("active", active);
  int layer = 0;
  objectFields("layer", layer);
  o->setLayer(layer);
  std::string tag;
  objectFields("tag", tag);
  o->setTag(tag);
  o->transform().describe(objectFields);
  o->setActive(active);
  // Components and children are built while the object's tree is still hidden (see below).
  if (data.contains("components")) {
    const Json& list = data["components"];
    if (!list.is_array() && !(list.is_object() && list.empty())) {
      ctx.fail(path, "components", "should be a list");
    } else {
      for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& cd = list[i];
        std::string type = cd.is_object() ? cd.value("type", std::string()) : std::string();
        Component* c = o->addComponent(type);
        if (!c) {
          ctx.fail(path, "components[" + std::to_string(i) + "]",
                   type.empty() ? "a component needs a type" : "no component type '" + type + "'");
          continue;
        }
        Reader r(cd, ctx, path, type + ".");
        bool enabled = true;
        r("enabled", enabled);
        c->setEnabled(enabled);
        // Switched on only after "enabled" has been read, since get() reports that name at
        // component level.
        r.componentLevel = true;
        c->describe(r);
        r.reportUnknown(kComponentKeys);
      }
    }
  }
  if (data.contains("children")) {
    const Json& list = data["children"];
    if (!list.is_array() && !(list.is_object() && list.empty())) {
      ctx.fail(path, "children", "should be a list");
    } else {
      for (auto& child : list)
        build(runtime, child, o, ctx, path);
    }
  }
  objectFields.reportUnknown(kObjectKeys);
  return o;
}

// Turns a queued reference into its target. For an object field it returns the object and finish()
// sets the field; for a component field it tries the target's components in turn and returns the
// first that the slot accepts. A "$extern" reference gives whatever the lookup returns, with no
// error recorded here.
Tracked* resolve(const PendingRef& ref, const std::vector<Object*>& roots, bool sceneScope,
                 Context& ctx) {
  const Json& v = ref.value;
  if (v.contains("$extern")) {
    const Json& id = v["$extern"];
    return detail::lookup(id[0].get<std::uint32_t>(), id[1].get<std::uint32_t>());
  }
  std::string path = v["$ref"].is_string() ? v["$ref"].get<std::string>() : "";
  Object* target = nullptr;
  if (sceneScope) {
    // In a scene the first part of the path names a root: "Menu/Title" looks for Title under a
    // root named Menu. If several roots share the name, they are tried in order until one has the
    // rest.
    std::size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (Object* r : roots) {
      if (r->name() != head) continue;
      target = slash == std::string::npos ? r : r->find(path.substr(slash + 1));
      if (target) break;
    }
  } else if (!roots.empty()) {
    target = path.empty() ? roots[0] : roots[0]->find(path);
  }
  if (!target) {
    ctx.fail(ref.objectPath, ref.field, "refers to '" + path + "', which does not exist");
    return nullptr;
  }
  if (ref.slot.wantsObject) return target;
  std::string type = v.value("component", std::string());
  for (auto& c : target->components()) {
    if (!type.empty() && type != c->typeName()) continue;
    if (ref.slot.set(c.get())) return c.get();
  }
  ctx.fail(ref.objectPath, ref.field,
           "'" + path + "' has no " + (type.empty() ? ref.slot.typeName : type));
  return nullptr;
}

// Makes the built trees live: resolves references, loads assets, then shows the roots.
bool finish(std::vector<Object*>& roots, const std::vector<bool>& rootActive, bool sceneScope,
            Context& ctx) {
  // The references of all roots are resolved before the first root is shown, so awake can follow
  // one into a tree that is still hidden.
  for (auto& ref : ctx.refs) {
    Tracked* t = resolve(ref, roots, sceneScope, ctx);
    if (t && !ref.slot.set(t)) {
      ctx.fail(ref.objectPath, ref.field,
               std::string("refers to something that is not a ") + ref.slot.typeName);
    }
  }
  // Comes before anything is shown, so that loading has been tried by the time awake runs.
  for (auto& [slot, where] : ctx.assets) {
    guarded(where.c_str(), [&] { slot.reload(); });
  }
  // Gives each root the active flag its data asked for, which was replaced by false during
  // building. The trees are shown even when errors were recorded.
  for (std::size_t i = 0; i < roots.size(); ++i)
    roots[i]->setActive(rootActive[i]);
  return ctx.errors.empty();
}

Object* instantiateWith(Runtime& runtime, const Json& tree, Object* parent, Context& ctx) {
  // The root is built hidden so that nothing wakes before every field and reference is set.
  bool active = !tree.is_object() || tree.value("active", true);
  Json hidden = tree;
  if (hidden.is_object()) hidden["active"] = false;
  Object* root = build(runtime, hidden, parent, ctx, parent ? parent->path() : "");
  if (!root) return nullptr;
  std::vector<Object*> roots{root};
  finish(roots, {active}, false, ctx);
  return root;
}

void logErrors(const Context& ctx, std::vector<TemplateError>* errors) {
  for (auto& e : ctx.errors) {
    log::error("{}", e.text());
    if (errors) errors->push_back(e);
  }
}

}  // namespace

// Data with an "objects" member is a scene, whose roots are built without a parent and whose
// references begin with a root's name. Anything else is one tree under the given parent, with
// references relative to its root. Returns the first root built, or null when there is none.
Object* instantiate(Runtime& runtime, const Json& tree, Object* parent, const std::string& file,
                    std::vector<TemplateError>* errors) {
  Context ctx{file};
  Object* root = nullptr;
  if (tree.is_object() && tree.contains("objects")) {
    // A scene: several roots, references by path from the scene.
    std::vector<Object*> roots;
    std::vector<bool> active;
    for (auto& o : tree["objects"]) {
      Json hidden = o;
      active.push_back(!o.is_object() || o.value("active", true));
      if (hidden.is_object()) hidden["active"] = false;
      if (Object* r = build(runtime, hidden, nullptr, ctx, "")) roots.push_back(r);
    }
    active.resize(roots.size());
    finish(roots, active, true, ctx);
    root = roots.empty() ? nullptr : roots[0];
  } else {
    root = instantiateWith(runtime, tree, parent, ctx);
  }
  logErrors(ctx, errors);
  return root;
}

Object* instantiate(Runtime& runtime, const std::string& path, Object* parent) {
  std::vector<TemplateError> errors;
  auto tpl = templates().load(path, &errors);
  if (!tpl) return nullptr;
  return instantiate(runtime, tpl->root, parent, tpl->path);
}

namespace {

// Goes down the tree with top unchanged, so that references in deep children are still written as
// paths from the object being copied.
Json serializeUnder(const Object& object, const Object& top) {
  Json out = Json::object();
  out["name"] = object.name();
  // The object's own flag, not whether it is visible: an object hidden only by its parent is
  // written as active.
  out["active"] = object.activeSelf();
  out["layer"] = object.layer();
  if (!object.tag().empty()) out["tag"] = object.tag();
  Writer w(out, top);
  // The transform writes position, rotation and scale at the object's level.
  const_cast<Transform&>(object.transform()).describe(w);
  Json comps = Json::array();
  for (auto& c : object.components()) {
    // Already written at the object's level, where build() reads it; listing it here would make
    // build() try to add it as a component.
    if (c.get() == &object.transform()) continue;
    Json cd = Json::object();
    cd["type"] = c->typeName();
    cd["enabled"] = c->enabled();
    Writer cw(cd, top);
    c->describe(cw);
    comps.push_back(std::move(cd));
  }
  out["components"] = std::move(comps);
  Json children = Json::array();
  for (auto& child : object.children())
    children.push_back(serializeUnder(*child, top));
  out["children"] = std::move(children);
  return out;
}

}  // namespace

Json serialize(const Object& object) {
  return serializeUnder(object, object);
}

// Copies by writing the tree to data and building it again, so just what describe() declares is
// carried over; listeners added to an EventBinding by code are not. References within the original
// are found again by path in the copy, and references out of it keep their target.
Object* instantiateCopy(const Object& original, Object* parent) {
  Json tree = serialize(original);
  return instantiate(original.runtime(), tree, parent, "copy of " + original.path());
}

}  // namespace hf
