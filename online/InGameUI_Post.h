#pragma once
// The mailbox list under the mailbox screen: one row per post of the store, made from a row
// template, in the order the posts were made; and the row itself, with its title, its reward
// lines and its receive button.
#include <map>
#include <optional>
#include <string>

#include "online/BackendData_Post.h"
#include "scene/component.h"
#include "scene/object.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/rect_transform.h"

namespace InGameScene::UI::PopupUI {

// A popup of the in-game interface; nothing derives from it yet.
class InGamePopupUI : public hf::Component {
 public:
  virtual void Init() = 0;
  virtual void Open() = 0;
};

class InGameUI_PostItem;

class InGameUI_Post : public hf::Component {
  HF_COMPONENT(InGameUI_Post)

 public:
  static hf::Ref<InGameUI_Post> instance;

  hf::Ref<hf::RectTransform> _postItemParentGroup;  // the list's content
  hf::Ref<hf::Object> _postItemPrefab;              // the row template, hidden
  hf::Ref<hf::Object> _noPostAlertText;             // "the mailbox is empty"
  float rowHeight = 300;                            // rows stack down from the top by this much
  // A row holds this many reward lines at its own height; each line more makes it taller.
  int rewardLinesInRow = 2;
  float rewardLineHeight = 0;

  // Refreshes the list: the label at once, the rows when the reply arrives.
  void Open();
  void RemovePost(const std::string& inDate);
  // The empty label follows the store, before and after each reply and each receive.
  void ShowEmptyLabel();
  std::size_t RowCount() const { return _postItemDictionary.size(); }

  void describe(hf::Fields& f) override;
  void awake() override;

 private:
  void AddRows();
  void Relayout();
  float RowStep(const hf::Object& row) const;
  std::map<std::string, hf::Ref<hf::Object>> _postItemDictionary;
};

class InGameUI_PostItem : public hf::Component {
  HF_COMPONENT(InGameUI_PostItem)

 public:
  using ReceivePostFunc = std::function<void(const std::string& inDate)>;

  hf::Ref<hf::Label> postTitleText, postRewardText;
  hf::Ref<hf::Button> postReceiveButton;
  int charge = 0;  // the gold receiving the post pays

  void Init(const BackendData::Post::PostItem& post, ReceivePostFunc drop);
  void Receive();
  std::size_t RewardLines() const { return _postItem ? _postItem->items.size() : 0; }

  void describe(hf::Fields& f) override;

 private:
  std::optional<BackendData::Post::PostItem> _postItem;
  ReceivePostFunc _receivePostFunc;
};

// Pays received gold: counted up on the menu's counter when it is shown, else straight into the
// wallet, so a reply that lands on another screen still pays.
void PayPostGold(int gold);

}  // namespace InGameScene::UI::PopupUI
