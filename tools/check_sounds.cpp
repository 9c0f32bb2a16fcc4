// The sounds: every member of the four sound enumerations has its clip under its kind's folder,
// since the game loads a clip by the member's name only when it first plays it.
#include "foundation/AudioCtrl.h"
#include "foundation/AudioData.h"
#include "scene/template.h"
#include "tools/check.h"

namespace {

bool clipExists(const std::string& path) {
  for (const char* extension : {".ogg", ".wav"}) {
    if (!hf::resourceFile(path, extension).empty()) return true;
  }
  return false;
}

// Walks an enumeration from its first value until the names run out. skip is a member that
// stands for no sound and so has no clip.
template <class E>
void checkKind(CheckReport& report, const char* kind, const std::string& folder,
               const std::string& skip = {}) {
  for (int v = 0;; ++v) {
    std::string name = AudioData::name(static_cast<E>(v));
    if (name.empty()) return;
    if (name == skip) continue;
    report.count("sounds");
    if (!clipExists(folder + name)) {
      report.fault(folder + name, "", "",
                   std::string("no clip for ") + kind + "::" + name + " (an .ogg or a .wav file)");
    }
  }
}

}  // namespace

void checkSounds(CheckReport& report) {
  const AudioCtrl folders;  // where the game looks for each kind
  checkKind<AudioData::BGM_data>(report, "BGM_data", folders.path_bgm);
  checkKind<AudioData::UI_data>(report, "UI_data", folders.path_ui);
  checkKind<AudioData::EFFECT_data>(report, "EFFECT_data", folders.path_effect);
  checkKind<AudioData::SFX_data>(report, "SFX_data", folders.path_sfx,
                                 AudioData::name(AudioData::SFX_data::sfx_none));
}
