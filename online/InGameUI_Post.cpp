/*
 * Lists the posts of the backend's store and pays out those the player receives. Open() asks the
 * store for its posts, and the reply adds a row for each post that has none yet; a row's button
 * claims its post, pays the gold and calls back into the list to drop the row. The list's map,
 * keyed by inDate, ties rows to posts, sets their order and prevents doubles. Replies can come
 * late, so their callbacks hold copies, or a Ref that they test.
 */
#include "online/InGameUI_Post.h"

#include <algorithm>
#include <vector>

#include "UI/UI_Gold_InMenu.h"
#include "UI/UI_Menu_Mailbox.h"
#include "core/log.h"
#include "foundation/Manager_Gold.h"
#include "foundation/SecurePreferences.h"
#include "online/BackendManager.h"
#include "scene/template.h"

namespace InGameScene::UI::PopupUI {

using BackendData::Post::PostItem;

hf::Ref<InGameUI_Post> InGameUI_Post::instance;

namespace {

// Null when there is no current manager or it has no post store; StoreEmpty() counts both as an
// empty mailbox.
BackendData::Post::PostManager* Store() {
  BackendManager* manager = BackendManager::Current();
  return manager ? manager->Post.get() : nullptr;
}

bool StoreEmpty() {
  auto* store = Store();
  return !store || store->Dictionary().empty();
}

}  // namespace

void PayPostGold(int gold) {
  // Just one branch pays. A counter that exists but is hidden is passed over, and the gold goes to
  // Manager_Gold or, without one, to the stored wallet.
  if (auto& counter = UI_Gold_InMenu::instance; counter && counter->object().activeInHierarchy()) {
    counter->AddGold(gold);
  } else if (Manager_Gold::instance) {
    Manager_Gold::instance->AddGold(gold);
  } else {
    if (!SecurePreferences::installed()) SecurePreferences::install();
    const char* key = "my.gold";  // the wallet's key, as Manager_Gold keeps it
    // A wallet that was never stored counts as kStartGold, so a first payment of 50 is added to
    // the starting gold instead of replacing it.
    int now = SecurePreferences::HasKey(key) ? SecurePreferences::GetInt(key, 0)
                                             : Manager_Gold::kStartGold;
    SecurePreferences::SetInt(key, Manager_Gold::Sum(now, gold));
  }
  hf::log::info("mailbox: {} gold received", gold);
}

// ---- The list ----

void InGameUI_Post::describe(hf::Fields& f) {
  f("_postItemParentGroup", _postItemParentGroup, hf::Fields::required);
  f("_postItemPrefab", _postItemPrefab, hf::Fields::required);
  f("_noPostAlertText", _noPostAlertText, hf::Fields::required);
  f("rowHeight", rowHeight);
  f("rewardLinesInRow", rewardLinesInRow);
  f("rewardLineHeight", rewardLineHeight);
}

void InGameUI_Post::awake() {
  if (!instance) instance = this;
}

void InGameUI_Post::ShowEmptyLabel() {
  _noPostAlertText->setActive(StoreEmpty());
}

void InGameUI_Post::Open() {
  ShowEmptyLabel();
  auto* store = Store();
  if (!store) return;  // no online root: nothing to ask
  hf::Ref<InGameUI_Post> self(this);
  // A failed reply changes nothing: the rows and the label stay as they were.
  store->GetPostList(hf::services::PostKind::admin, [self](bool isSuccess, const std::string&) {
    if (!self || !isSuccess) return;
    self->AddRows();
    self->ShowEmptyLabel();
  });
}

void InGameUI_Post::AddRows() {
  auto* store = Store();
  if (!store) return;
  hf::Ref<InGameUI_Post> self(this);
  for (const auto& [inDate, post] : store->Dictionary()) {
    // Open() can run many times; a post that already has a row keeps it.
    if (_postItemDictionary.contains(inDate)) continue;
    hf::Object* row = hf::instantiateCopy(*_postItemPrefab, &_postItemParentGroup->object());
    row->setActive(true);
    row->transform().setLocalScale(hf::Vec3(1));
    auto* item = row->getComponent<InGameUI_PostItem>();
    _postItemDictionary[inDate] = row;
    try {
      if (!item) throw std::runtime_error("the row template has no InGameUI_PostItem");
      item->Init(post, [self](const std::string& key) {
        if (self) self->RemovePost(key);
      });
      // Init() has to run first, because RowStep() counts the reward lines of the post it stored.
      // Just the part above rowHeight is added, as the copy already has the template's own height.
      if (auto* rect = row->getComponent<hf::RectTransform>())
        rect->sizeDelta.y += RowStep(*row) - rowHeight;
    } catch (const std::exception& e) {
      hf::log::error("InGameUI_PostItem : Init : {}", e.what());
      break;  // the rows made so far stay
    }
  }
  Relayout();
}

void InGameUI_Post::RemovePost(const std::string& inDate) {
  auto it = _postItemDictionary.find(inDate);
  if (it == _postItemDictionary.end()) return;
  if (it->second) hf::destroy(it->second.get());
  // Erased before Relayout(), so that the rows below move up into the gap.
  _postItemDictionary.erase(it);
  Relayout();
  ShowEmptyLabel();
}

// Rows stack from the top in the order the posts were made (their stamps sort so), and the
// content grows to hold them, so the list scrolls once they pass the viewport.
void InGameUI_Post::Relayout() {
  // For example, steps of 300 and 420 put the rows at 0 and -300 and make the content 720 high. A
  // row whose object is gone takes no room.
  float y = 0;
  for (auto& [inDate, row] : _postItemDictionary) {
    if (!row) continue;
    if (auto* rect = row->getComponent<hf::RectTransform>())
      rect->anchoredPosition = hf::Vec2(0, -y);
    y += RowStep(*row);
  }
  _postItemParentGroup->sizeDelta.y = y;
}

// A post of many reward lines gets a taller row, so that its amounts keep their size.
float InGameUI_Post::RowStep(const hf::Object& row) const {
  auto* item = row.getComponent<InGameUI_PostItem>();
  int lines = item ? int(item->RewardLines()) : 0;
  // With rowHeight 300, rewardLinesInRow 2 and rewardLineHeight 40, five lines give 300 + 40 * 3 =
  // 420. One line gives 300, as max() keeps the difference from going below 0.
  return rowHeight + rewardLineHeight * float(std::max(0, lines - rewardLinesInRow));
}

// ---- A row ----

void InGameUI_PostItem::describe(hf::Fields& f) {
  f("postTitleText", postTitleText, hf::Fields::required);
  f("postRewardText", postRewardText, hf::Fields::required);
  f("postReceiveButton", postReceiveButton, hf::Fields::required);
}

// Fills the row and keeps its own copy of the post for Receive(). Call it once per row: a second
// call would add a second click listener, and one press would then run Receive() twice.
void InGameUI_PostItem::Init(const PostItem& post, ReceivePostFunc drop) {
  _postItem = post;
  postTitleText->setText(post.title);
  std::string reward;
  for (const auto& line : post.items)
    reward += std::to_string(line.GoldCharge) + "\n";
  postRewardText->setText(reward);
  _receivePostFunc = std::move(drop);
  postReceiveButton->onClick.addListener([this](const std::string&) { Receive(); });
}

void InGameUI_PostItem::Receive() {
  if (!_postItem) return;
  // Starts from 0 on each press, so a retry after a failed reply does not add the amounts again:
  // lines of 100 and 50 give 150 both times.
  charge = 0;
  for (const auto& line : _postItem->items)
    charge += line.GoldCharge;
  // The reply may land after this row, or this whole scene, is gone: it holds what it needs.
  int gold = charge;
  std::string inDate = _postItem->inDate;
  ReceivePostFunc drop = _receivePostFunc;
  _postItem->ReceiveItem([gold, inDate, drop](bool isSuccess) {
    if (!isSuccess) return;  // the row stays and can be pressed again
    // The payment comes first and needs neither the row nor the list. drop then has RemovePost()
    // destroy the row, so nothing here may touch the row's members, and the alert goes by what the
    // store holds at that moment.
    PayPostGold(gold);
    if (drop) drop(inDate);
    UI_Menu_Mailbox::SetPostIconAlertIfShown(!StoreEmpty());
  });
}

HF_REGISTER_COMPONENT(InGameUI_Post);
HF_REGISTER_COMPONENT(InGameUI_PostItem);

}  // namespace InGameScene::UI::PopupUI
