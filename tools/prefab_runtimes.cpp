#include "tools/prefab_runtimes.h"

#include <vector>

#include "scene/object.h"
#include "scene/runtime.h"
#include "tools/log_capture.h"

void forEachPrefab(CheckReport& report,
                   const std::function<void(const std::string& file, hf::Runtime& runtime)>& fn) {
  for (const std::string& file : filesWithExtension(report, ".lua")) {
    if (!file.starts_with("Prefabs/")) continue;
    LogCapture quiet;
    std::vector<hf::TemplateError> errors;
    hf::Json tree =
        hf::Templates::evaluate((report.root / file).string(), report.root.string(), errors);
    if (!errors.empty()) continue;
    hf::Runtime runtime;
    if (!hf::instantiate(runtime, tree, nullptr, file, &errors)) continue;
    fn(file, runtime);
  }
}

namespace {
void walk(hf::Object& o, const std::function<void(hf::Object&)>& fn) {
  fn(o);
  for (auto& child : o.children())
    walk(*child, fn);
}
}  // namespace

void forEachObject(hf::Runtime& runtime, const std::function<void(hf::Object&)>& fn) {
  for (auto& root : runtime.roots())
    walk(*root, fn);
}
