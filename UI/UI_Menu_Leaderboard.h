#pragma once
// The game service's leaderboard screen, over the settings: each player's best score on the
// board the cleared rooms report to, best first, with the player of this device marked.
#include <vector>

#include "scene/component.h"
#include "scene/object.h"
#include "widgets/rect_transform.h"

class UI_Menu_Leaderboard : public hf::Component {
  HF_COMPONENT(UI_Menu_Leaderboard)

 public:
  static hf::Ref<UI_Menu_Leaderboard> instance;

  hf::Ref<hf::Object> obj_root;
  hf::Ref<hf::RectTransform> obj_rows;  // the list's content
  hf::Ref<hf::Object> obj_rowTemplate;  // a row: Rank, Name and Score labels, Mine highlight
  hf::Ref<hf::Object> obj_empty;        // "clear a room to join the board"
  float rowHeight = 150;

  // Opens the screen; the rows come when the game service answers.
  void Show();
  void Click_Close();
  bool IsOpen() const { return obj_root && obj_root->activeSelf(); }
  std::size_t RowCount() const { return rows_.size(); }

  void describe(hf::Fields& f) override;
  void awake() override;

 private:
  void ClearRows();
  std::vector<hf::Ref<hf::Object>> rows_;
};
