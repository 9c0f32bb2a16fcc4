/*
 * Lights the hint targets through their highlight effects and puts each effect back afterwards.
 * Find_Click records in lit_ every effect it has no record of, Off_Light reads the records to
 * restore the selected state, and DelEfSc drops records and destroys the effects that were added.
 * DelEfSc has to follow Off_Light, because it passes over effects that are still selected. Scanner
 * and ChangeIntensityOverTime do not use the records.
 */
#include "UI/FindHint.h"

#include <algorithm>

#include "core/log.h"
#include "scene/fields.h"
#include "scene/runtime.h"
#include "scene/template.h"
#include "scene/transform.h"

hf::Ref<FindHint> FindHint::instance;

void FindHint::awake() {
  if (!instance) instance = this;
}

void FindHint::start() {
  if (!highlightEffect) highlightEffect = getComponent<hf::HighlightEffect>();
}

void FindHint::describe(hf::Fields& f) {
  f("objectToSelect", objectToSelect);
  f("highlightEffect", highlightEffect);
  f("targetIntensity", targetIntensity);
  f("duration", duration);
  f("finalIntensity", finalIntensity);
}

void FindHint::Scanner() {
  std::vector<hf::TemplateError> errors;
  auto tpl = hf::templates().load(kScannerTemplate, &errors);
  if (!tpl) {
    hf::log::error("search hint: the scanner template {} cannot be loaded{}", kScannerTemplate,
                   errors.empty() ? "" : ": " + errors.front().text());
    return;
  }
  hf::Object* scanner = hf::instantiate(runtime(), tpl->root, nullptr, tpl->path, &errors);
  // Problems are logged even when a scanner was made.
  for (auto& e : errors)
    hf::log::error("{}", e.text());
  if (!scanner) return;
  auto& t = scanner->transform();
  t.setPosition(transform().position());
  t.setRotation(hf::Quat(1, 0, 0, 0));
}

// The pointer leads into lit_, so it holds only until a record is added or erased.
FindHint::Lit* FindHint::litOf(hf::HighlightEffect* effect) {
  auto it =
      std::find_if(lit_.begin(), lit_.end(), [&](Lit& l) { return l.effect.get() == effect; });
  return it == lit_.end() ? nullptr : &*it;
}

void FindHint::Find_Click() {
  for (auto& target : objectToSelect) {
    if (!target || target->destroying()) continue;
    auto* effect = target->getComponent<hf::HighlightEffect>();
    Lit* lit = effect ? litOf(effect) : nullptr;
    if (!effect) {
      effect = target->addComponent<hf::HighlightEffect>();
      lit_.push_back({effect, true, false});
    } else if (!lit) {
      // Recorded on the first press only. A second press during the glow would otherwise store the
      // hint's own selection as the owner's, and Off_Light would leave the effect lit.
      lit_.push_back({effect, false, effect->selected()});
    }
    effect->setSelected(true);
  }
}

void FindHint::Off_Light() {
  for (auto& target : objectToSelect) {
    if (!target || target->destroying()) continue;
    auto* effect = target->getComponent<hf::HighlightEffect>();
    if (!effect) continue;
    Lit* lit = litOf(effect);
    // An added effect was recorded as unselected and goes dark, as does one without a record.
    effect->setSelected(lit && lit->wasSelected);
  }
}

void FindHint::DelEfSc() {
  std::erase_if(lit_, [](Lit& l) {
    if (!l.effect) return true;
    if (l.effect->selected()) return false;  // a later press lit it again; that one removes it
    // An effect the hint did not add loses only its record.
    if (l.added) hf::destroy(l.effect.get());
    return true;
  });
}

hf::Sequence FindHint::ChangeIntensityOverTime(float target, float rampSeconds) {
  float elapsed = 0;
  for (auto& object : objectToSelect) {
    if (!object) continue;
    auto* effect = object->getComponent<hf::HighlightEffect>();
    if (!effect) continue;
    // The effect can be destroyed while the sequence waits, so it is held by reference and tested
    // again after each wait.
    hf::Ref<hf::HighlightEffect> ref = effect;
    while (elapsed < rampSeconds) {
      elapsed += float(hf::frameTime().delta);
      if (!ref) break;
      // With a target of 0.8 and a ramp of 2 seconds, an elapsed time of 0.5 gives 0.2; the min
      // keeps a long last frame from overshooting.
      ref->setSeeThrough(target * std::min(1.0f, elapsed / rampSeconds));
      co_await hf::nextFrame();
    }
    if (!ref) continue;
    ref->setSeeThrough(target);
    co_await hf::waitSeconds(0.5);
    elapsed = 0;
    while (ref && elapsed < 1) {
      elapsed += float(hf::frameTime().delta);
      ref->setSeeThrough(target +
                         (finalIntensity - target) * std::min(1.0f, elapsed / rampSeconds));
      co_await hf::nextFrame();
    }
    if (ref) ref->setSeeThrough(finalIntensity);
  }
}

HF_REGISTER_COMPONENT(FindHint);
