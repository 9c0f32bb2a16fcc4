/*
 * Keeps the first root and its two child controllers in static references, and destroys the object
 * of any later copy before it can touch them.
 */
#include "online/StaticManager.h"

#include "online/BackendManager.h"
#include "online/FireBaseManager.h"

hf::Ref<StaticManager> StaticManager::instance_;
hf::Ref<FireBaseManager> StaticManager::fireBase_;
hf::Ref<BackendManager> StaticManager::backend_;

StaticManager* StaticManager::Instance() {
  return instance_.get();
}
FireBaseManager* StaticManager::FireBase() {
  return fireBase_.get();
}
BackendManager* StaticManager::Backend() {
  return backend_.get();
}

void StaticManager::Init() {
  if (instance_) {
    hf::destroy(&object());
    return;
  }
  // All three references are set before either controller's Init runs, so code called from there
  // can already reach them.
  instance_ = this;
  object().markPersistent();
  fireBase_ = object().getComponentInChildren<FireBaseManager>(true);
  backend_ = object().getComponentInChildren<BackendManager>(true);
  // Both start at once: the mailbox poll does not wait for the sign-in.
  if (fireBase_) fireBase_->Init();
  if (backend_) backend_->Init();
}

HF_REGISTER_COMPONENT(StaticManager);
