/*
 * Loads Lua data files as cached JSON trees, looked up by resource path. A load tries the cache,
 * then resolves the path to a file under the resources root and evaluates it; only a load without
 * errors is cached, so a failed one is tried afresh next time.
 */
#include "scene/template.h"

#include <filesystem>

#include "core/log.h"

namespace hf {
namespace {
std::string& rootSlot() {
  static std::string root = HALFTURN_SOURCE_RESOURCES;
  return root;
}
}  // namespace

std::string TemplateError::text() const {
  std::string out = file;
  if (!objectPath.empty()) out += ": object '" + objectPath + "'";
  if (!field.empty()) out += ": field '" + field + "'";
  return out + ": " + message;
}

void setResourcesRoot(const std::string& root) {
  rootSlot() = root;
}
const std::string& resourcesRoot() {
  return rootSlot();
}

std::string resourceFile(const std::string& path, const std::string& extension) {
  // Resource paths are relative and stay inside the resources folder.
  if (path.empty() || path.front() == '/' || path.find("..") != std::string::npos) return {};
  std::string file = resourcesRoot() + "/" + path + extension;
  std::error_code ec;
  return std::filesystem::is_regular_file(file, ec) ? file : std::string();
}

Templates& templates() {
  static Templates t;
  return t;
}

std::shared_ptr<const Template> Templates::load(const std::string& path,
                                                std::vector<TemplateError>* errors) {
  {
    std::lock_guard lock(mutex_);
    for (auto& t : cache_) {
      if (t->path == path) return t;
    }
  }
  // Errors are logged here only when the caller gave no list; with a list, local stays empty and
  // reporting is left to the caller.
  std::vector<TemplateError> local;
  auto& errs = errors ? *errors : local;
  std::string file = resourceFile(path, ".lua");
  if (file.empty()) {
    errs.push_back({path + ".lua", "", "", "no such template in the resources"});
    for (auto& e : local)
      log::error("{}", e.text());
    return nullptr;
  }
  // The caller's list may already hold errors, so only growth counts as failure.
  std::size_t before = errs.size();
  Json root = evaluate(file, resourcesRoot(), errs);
  if (errs.size() > before) {
    for (auto& e : local)
      log::error("{}", e.text());
    return nullptr;
  }
  auto t = std::make_shared<Template>(Template{path, std::move(root)});
  // Evaluation ran unlocked, so a slow file does not hold up other loads.
  std::lock_guard lock(mutex_);
  cache_.push_back(t);
  return t;
}

void Templates::clear() {
  std::lock_guard lock(mutex_);
  cache_.clear();
}

}  // namespace hf
