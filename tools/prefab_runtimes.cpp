/*
 * Builds templates one at a time, each in a runtime of its own, and passes that runtime to the
 * caller's function, which can go through its objects with forEachObject. A template that fails to
 * evaluate or instantiate is skipped without a word to the report.
 */
#include "tools/prefab_runtimes.h"

#include "scene/object.h"
#include "scene/runtime.h"
#include "tools/log_capture.h"

void forEachPrefab(CheckReport& report, const TemplateUse& use) {
  forEachTemplateIn(report, {"Prefabs/"}, use);
}

void forEachTemplateIn(CheckReport& report, const std::vector<std::string>& folders,
                       const TemplateUse& use) {
  for (const std::string& file : filesWithExtension(report, ".lua")) {
    bool wanted = false;
    for (const std::string& folder : folders)
      wanted = wanted || file.starts_with(folder);
    if (!wanted) continue;
    LogCapture quiet;
    std::vector<hf::TemplateError> errors;
    hf::Json tree =
        hf::Templates::evaluate((report.root / file).string(), report.root.string(), errors);
    if (!errors.empty()) continue;
    // Lives for this one pass of the loop, so use must not keep pointers to its objects or
    // components.
    hf::Runtime runtime;
    if (!hf::instantiate(runtime, tree, nullptr, file, &errors)) continue;
    use(file, runtime);
  }
}

namespace {

void walk(hf::Object& o, const std::function<void(hf::Object&)>& use) {
  use(o);
  for (auto& child : o.children())
    walk(*child, use);
}

}  // namespace

void forEachObject(hf::Runtime& runtime, const std::function<void(hf::Object&)>& use) {
  for (auto& root : runtime.roots())
    walk(*root, use);
}
