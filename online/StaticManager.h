#pragma once
// The root of the online services: one persistent object that outlives every scene load and
// carries the sign-in controller and the game-backend controller on its children. The boot scene
// makes one each time it runs; every copy after the first destroys itself at once, so the first
// root's sign-in and mailbox poll carry on untouched.
#include "core/ref.h"
#include "scene/component.h"

class FireBaseManager;
class BackendManager;

class StaticManager : public hf::Component {
  HF_COMPONENT(StaticManager)

 public:
  static StaticManager* Instance();
  // The sign-in controller (every analytics event goes through it) and the backend controller;
  // null when there is no root.
  static FireBaseManager* FireBase();
  static BackendManager* Backend();
  // True means the daily reminder is switched off. Written by the settings screen.
  static inline bool isPush = false;

  void Init();
  void start() override { Init(); }

 private:
  static hf::Ref<StaticManager> instance_;
  static hf::Ref<FireBaseManager> fireBase_;
  static hf::Ref<BackendManager> backend_;
};
