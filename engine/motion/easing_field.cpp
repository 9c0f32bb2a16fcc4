/*
 * Resolves a field's text into an easing, trying the built-in names before resource files, so a
 * file that shares a curve's name is not reached.
 */
#include "motion/easing_field.h"

#include "core/error.h"
#include "motion/ease.h"
#include "scene/template.h"

namespace hf {

void EasingField::reload() {
  // Reset first, so that a throw further down leaves the default and not the previous easing.
  easing = Easing();
  if (path.empty()) return;
  if (auto e = easeFromName(path)) {
    easing = *e;
    return;
  }
  std::vector<TemplateError> errors;
  auto t = templates().load(path, &errors);
  if (!t)
    throw ScriptError("easing \"" + path + "\" is neither a curve name (" + easeNames() +
                      ") nor a curve file");
  easing = Easing::fromJson(t->root);
}

}  // namespace hf
