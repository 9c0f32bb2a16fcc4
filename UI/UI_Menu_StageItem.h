#pragma once
// One stage button of a chapter page: a picture of its room in one of three looks, its place on
// the page, and a lock that buys the stage with gold.
#include <string>

#include "UI/ParticleImage.h"
#include "scene/component.h"
#include "widgets/image_view.h"
#include "widgets/label.h"

class UI_Menu_StageItem : public hf::Component {
  HF_COMPONENT(UI_Menu_StageItem)

 public:
  enum class MyState { Normal = 0, Lock = 1, Clear = 2 };

  hf::Ref<hf::ImageView> img_room;  // the room's picture, in the look of the state
  hf::Ref<hf::Label> tmp_num;       // the place on the page, 1 to 7
  hf::Ref<hf::Object> obj_icon_clear;
  hf::Ref<hf::Object> obj_icon_lock;  // its button buys the stage
  hf::Ref<hf::Object> obj_edge_clear;
  hf::Ref<hf::Object> obj_edge_normal;
  hf::Ref<ParticleImage> particle_select;  // played as the stage starts; may be empty
  hf::Ref<ParticleImage> particle_unlock;  // played as the stage is bought; may be empty
  MyState myState = MyState::Lock;
  int myStage = 0;  // the stage this button opens
  // The pictures of the three looks are this path followed by "_normal", "_lock" or "_clear".
  std::string mat;

  // Sets the label to position + 1 and the look from the stage's record; clear wins over lock.
  void Set_Stage(int stageNum);
  void Set_Clear();
  void Set_Normal();
  void Set_Lock();
  // Starts the stage unless it is locked.
  void Click();
  // Buys the stage: the menu counter counts the price down, the stage opens at once.
  void Click_Lock();

  void describe(hf::Fields& f) override;

 private:
  void Look(MyState state, const char* picture, bool clear, hf::Color number);
};
