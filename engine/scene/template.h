#pragma once
// Templates: trees of objects written as Lua data under the resources folder and instantiated by
// path ("Prefabs/rooms/STAGE_3" is resources/Prefabs/rooms/STAGE_3.lua). A template returns a tree
// of tables; no Lua runs after loading. One object is:
//
//   { name = "Door", active = true, layer = 0,
//     position = {x, y, z}, rotation = {ex, ey, ez}, scale = {x, y, z},
//     components = { { type = "MeshRenderer", ... fields ... }, ... },
//     children = { ... } }
//
// A reference field is { ["$ref"] = "Back/Door" } (a path from the template's root; "" is the root
// itself), optionally with component = "TypeName"; a scene template returns { objects = { ... } }.
// Errors name the file, the object's path and the field.
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace hf {

class Object;
class Runtime;
using Json = nlohmann::ordered_json;

struct TemplateError {
  std::string file, objectPath, field, message;
  std::string text() const;
};

// The parsed template of a path, cached; nullptr (with errors) when it cannot be loaded.
struct Template {
  std::string path;
  Json root;  // one object, or { objects = [...] } for a scene
};

class Templates {
 public:
  // Reads a template through the sandboxed Lua loader. Thread-safe; results are cached.
  std::shared_ptr<const Template> load(const std::string& path, std::vector<TemplateError>* errors);
  // Forgets cached templates (tools reload after editing).
  void clear();
  // Runs a Lua data file and converts what it returns; for tools and tests.
  static Json evaluate(const std::string& file, const std::string& resourcesRoot,
                       std::vector<TemplateError>& errors);

 private:
  std::mutex mutex_;
  std::vector<std::shared_ptr<const Template>> cache_;
};
Templates& templates();

// Where resources are read from. Set by the application at start.
void setResourcesRoot(const std::string& root);
const std::string& resourcesRoot();
// The file of a resource path with an extension ("Audio/UI/x", ".ogg"), or empty when missing.
std::string resourceFile(const std::string& path, const std::string& extension);

// Builds the objects of a template's object tree under parent. Fields are set and references
// resolved before any awake runs; awakes and enables then run in hierarchy order. Returns the root,
// or nullptr when the data has errors (which are logged and, when given, returned).
Object* instantiate(Runtime& runtime, const Json& objectTree, Object* parent,
                    const std::string& file, std::vector<TemplateError>* errors = nullptr);
// The same for a template by path.
Object* instantiate(Runtime& runtime, const std::string& path, Object* parent = nullptr);
// A copy of a live object and its children: references inside the copy are remapped to the copy,
// those that lead out are kept.
Object* instantiateCopy(const Object& original, Object* parent);
// The object tree of a live object, as a template would give it (for copies and tools).
Json serialize(const Object& object);

}  // namespace hf
