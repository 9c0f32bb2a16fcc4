#pragma once
// The main scene with a game state (made by the title scene in the game), a stage's items in the
// item table, the opening fade cleared and the menu closed, as entering a room leaves it, so that
// the in-play interface takes taps.
#include <string>

#include "foundation/JsonDataGame.h"
#include "foundation/Manager_Game.h"
#include "play_scene_fixture.h"
#include "widgets/label.h"

namespace hf::test {

class HudScene : public PlayScene {
 protected:
  void SetUp() override {
    Manager_Game::instance.reset();
    PlayScene::SetUp();
    game = Object::create(runtime, "Game")->addComponent<Manager_Game>();
    game->myChapter = 1;
    if (Object* menu = runtime.find("Interface/Menu")) menu->setActive(false);
    frames(35);
  }
  void TearDown() override {
    Manager_Game::instance.reset();
    PlayScene::TearDown();
  }
  // Items 1, 2 and 3 (A, B, C) of a stage, as the item table holds them for the current stage.
  void stock(int stage) {
    game->myStage = stage;
    auto& items = JsonDataGame::instance->dic_itemDataInStage;
    items.clear();
    const char* names[] = {"A", "B", "C"};
    for (int id = 1; id <= 3; ++id)
      items[id] = ItemData{stage, id, std::string("Item ") + names[id - 1], false, names[id - 1]};
  }
  std::string text(const char* path) {
    Object* o = runtime.find(path);
    EXPECT_NE(o, nullptr) << path;
    return o ? o->getComponent<Label>()->text() : "";
  }

  Manager_Game* game = nullptr;
};

}  // namespace hf::test
