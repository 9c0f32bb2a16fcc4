/*
 * Plays the sound, then polls each animation once a frame; one that never stops holds the list
 * here.
 */
#include "room/MyEvents/MyEvent_Animation.h"

HF_REGISTER_COMPONENT(MyEvent_Animation);

hf::Sequence MyEvent_Animation::PlayEvent() {
  PlaySfx();
  for (auto& anim : anims) {
    anim->play();
    while (anim->isPlaying())
      co_await hf::nextFrame();
  }
}

void MyEvent_Animation::describe(hf::Fields& f) {
  MyEvents::describe(f);
  f("anims", anims);
}
