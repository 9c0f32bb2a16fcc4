/*
 * Places its object once, then lifts it every frame until the timer begun in start destroys it.
 */
#include "UI/ScannerManager.h"

#include "core/clock.h"
#include "scene/fields.h"
#include "scene/object.h"
#include "scene/transform.h"

void ScannerManager::start() {
  transform().setPosition(hf::Vec3(0, 3.9f, 0));
  hf::Ref<hf::Object> self = &object();
  // The callback tests its own reference, so an object already destroyed is left alone.
  invoke("destroy", delay_destory_time, [self] {
    if (self) hf::destroy(self.get());
  });
}

void ScannerManager::update() {
  hf::Vec3 p = transform().position();
  // At speed 2, a frame of 0.02 seconds adds 0.08.
  p.y += speed * float(hf::frameTime().delta) * speed;
  transform().setPosition(p);
}

void ScannerManager::describe(hf::Fields& f) {
  f("size", size);
  f("speed", speed);
  f("delay_destory_time", delay_destory_time);
}

HF_REGISTER_COMPONENT(ScannerManager);
