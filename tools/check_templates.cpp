// Lua files under the resources. Each object or scene template is instantiated into a throw-away
// runtime, which reports unknown components and fields, wrong types, missing required fields and
// dangling references; hooks that fail while the objects wake are faults too, and so is an asset
// field that names a resource which is not there.
#include <filesystem>
#include <set>
#include <string_view>

#include "motion/clip.h"
#include "motion/ease.h"
#include "motion/easing.h"
#include "scene/object.h"
#include "scene/runtime.h"
#include "tools/check.h"
#include "tools/log_capture.h"

namespace {

enum class LuaKind { object, module, data };

// Folders whose Lua files are not object templates. A module returns the functions that templates
// require; a data file is read by its own reader, which raises ScriptError on a fault.
struct LuaFolder {
  std::string_view prefix;
  LuaKind kind;
  void (*read)(const hf::Json& data, const std::string& name);
};
constexpr LuaFolder kLuaFolders[] = {
    {"kit/", LuaKind::module, nullptr},
    {"Animations/", LuaKind::data,
     [](const hf::Json& data, const std::string& name) { (void)hf::Clip::fromJson(data, name); }},
    {"Curves/", LuaKind::data,
     [](const hf::Json& data, const std::string&) { (void)hf::Easing::fromJson(data); }},
};

const LuaFolder* folderOf(const std::string& file) {
  for (const LuaFolder& f : kLuaFolders) {
    if (file.starts_with(f.prefix)) return &f;
  }
  return nullptr;
}

// What an asset field may name: a resource file of one of these kinds (the path may also carry
// its extension), or a built-in easing curve.
constexpr const char* kAssetExtensions[] = {"", ".png", ".svg", ".ogg", ".wav", ".lua", ".json"};

bool assetExists(const std::string& path) {
  for (const char* extension : kAssetExtensions) {
    if (!hf::resourceFile(path, extension).empty()) return true;
  }
  return hf::easeFromName(path).has_value();
}

struct AssetUse {
  std::string object, field, path;
};

// Finds the asset fields of a component, inside its lists and nested structs too.
class AssetCollector final : public hf::Fields {
 public:
  AssetCollector(std::string object, std::string base, std::vector<AssetUse>& out)
      : object_(std::move(object)), base_(std::move(base)), out_(out) {}

  void value(const char*, bool&, unsigned) override {}
  void value(const char*, std::int64_t&, unsigned) override {}
  void value(const char*, double&, unsigned) override {}
  void value(const char*, std::string&, unsigned) override {}
  void value(const char*, hf::Vec4&, int, unsigned) override {}
  void value(const char*, hf::Quat&, unsigned) override {}
  void reference(const char*, hf::RefSlot, unsigned) override {}
  void data(const char*, nlohmann::ordered_json&, unsigned) override {}
  void asset(const char* name, hf::AssetSlot slot, unsigned) override {
    if (!slot.path->empty()) out_.push_back({object_, at(name), *slot.path});
  }
  void list(const char* name, hf::ListSlot slot, unsigned) override {
    for (std::size_t i = 0; i < slot.size(); ++i) {
      AssetCollector element(object_, at(name) + "[" + std::to_string(i) + "]", out_);
      slot.element(element, i);
    }
  }
  void structure(const char* name, hf::StructSlot slot, unsigned) override {
    AssetCollector inner(object_, at(name), out_);
    slot.describe(inner);
  }

 private:
  // A list element is described under the name "[]", which stands for the element itself.
  std::string at(const char* name) const {
    if (std::string_view(name) == "[]") return base_;
    return base_.empty() ? name : base_ + "." + name;
  }
  std::string object_, base_;
  std::vector<AssetUse>& out_;
};

void collectAssets(const hf::Object& object, std::vector<AssetUse>& out) {
  for (auto& c : object.components()) {
    AssetCollector collector(object.path(), c->typeName(), out);
    c->describe(collector);
  }
  for (auto& child : object.children())
    collectAssets(*child, out);
}

// The engine names the absolute file in Lua's messages; the report names files from the root.
std::string relative(std::string text, const CheckReport& report) {
  const std::string prefix = report.root.string() + "/";
  for (std::size_t at; (at = text.find(prefix)) != std::string::npos;)
    text.erase(at, prefix.size());
  return text;
}

// A line that a guarded asset load logged reads "object|field: message".
void reportLogged(CheckReport& report, const std::string& file, const std::string& line) {
  std::size_t bar = line.find('|'), colon = line.find(": ");
  if (bar != std::string::npos && colon != std::string::npos && bar < colon) {
    report.fault(file, line.substr(0, bar), line.substr(bar + 1, colon - bar - 1),
                 line.substr(colon + 2));
  } else {
    report.fault(file, "", "", relative(line, report));
  }
}

void instantiateTemplate(CheckReport& report, const std::string& file, const hf::Json& tree) {
  LogCapture capture;
  hf::Runtime runtime;
  std::vector<hf::TemplateError> errors;
  hf::instantiate(runtime, tree, nullptr, file, &errors);
  for (auto& e : errors)
    report.faults.push_back(e);

  std::vector<AssetUse> uses;
  for (auto& root : runtime.roots())
    collectAssets(*root, uses);
  std::set<std::string> missing;
  for (const AssetUse& use : uses) {
    report.count("assets named");
    if (assetExists(use.path)) continue;
    missing.insert(use.path);
    report.fault(file, use.object, use.field,
                 "names '" + use.path + "', which is not under the resources");
  }

  // What else went wrong as the objects woke. The template's own errors were logged too, and so
  // were the loads of the missing assets just reported.
  std::set<std::string> known;
  for (auto& e : errors)
    known.insert(e.text());
  for (const std::string& line : capture.lines) {
    if (known.count(line)) continue;
    bool aboutMissing = false;
    for (const std::string& path : missing)
      aboutMissing = aboutMissing || line.find(path) != std::string::npos;
    if (!aboutMissing) reportLogged(report, file, line);
  }
}

bool isObjectTree(const hf::Json& j) {
  static const std::set<std::string> keys = {
      "name", "tag", "active", "layer", "position", "rotation", "scale", "components", "children"};
  if (!j.is_object()) return false;
  if (j.contains("objects")) return true;
  for (auto& [key, v] : j.items()) {
    if (!keys.count(key)) return false;
  }
  return true;
}

void checkLuaFile(CheckReport& report, const std::string& file) {
  const LuaFolder* folder = folderOf(file);
  LuaKind kind = folder ? folder->kind : LuaKind::object;
  std::vector<hf::TemplateError> errors;
  hf::Json result = [&] {
    LogCapture quiet;  // a template's print() goes to the log
    return hf::Templates::evaluate((report.root / file).string(), report.root.string(), errors);
  }();
  for (auto& e : errors) {
    // A module hands functions to the templates that require it; that is not data, and fine.
    if (kind == LuaKind::module && e.message.ends_with(" is not data")) continue;
    report.fault(file, e.objectPath, e.field, relative(e.message, report));
  }
  report.count(kind == LuaKind::object ? "templates" : "modules and data files");
  if (!errors.empty()) return;
  if (kind == LuaKind::data) {
    std::string name = std::filesystem::path(file).stem().string();
    try {
      folder->read(result, name);
    } catch (const std::exception& e) {
      report.fault(file, "", "", e.what());
    }
    return;
  }
  // A module may also be a template of its own, instantiated by path.
  if (kind == LuaKind::module && !isObjectTree(result)) return;
  instantiateTemplate(report, file, result);
}

}  // namespace

void checkTemplates(CheckReport& report) {
  for (const std::string& file : filesWithExtension(report, ".lua"))
    checkLuaFile(report, file);
}
