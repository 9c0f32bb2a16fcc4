#pragma once
// The game state: whether the player is on the title, in the menus or in a room, and which chapter
// and stage are current. Made in the title scene and kept across every later scene load; the boot
// scene destroys it so that a fresh one starts after a language change.
#include "scene/component.h"

class Manager_Game : public hf::Component {
  HF_COMPONENT(Manager_Game)

 public:
  enum class PlayState { Title = 0, Menu = 1, Play = 2 };

  static hf::Ref<Manager_Game> instance;

  PlayState state = PlayState::Title;
  int myChapter = 0;  // chapters count from 1; 0 names none
  int myStage = 0;    // stages count from 0

  // Writes a log line and nothing else.
  void Load_Stage(int stageNum);

  void awake() override;
  void onEnable() override;
  void describe(hf::Fields& f) override;

 private:
  bool capped_ = false;
};
