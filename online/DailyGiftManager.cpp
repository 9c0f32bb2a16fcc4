/*
 * Turns the stored counts and marks into the state of the daily gift panel and back. start() loads
 * the two counts and the cells' marks, lets ResetValue() settle which cell is current, and then
 * reads that cell to decide whether to open the panel. Show() repeats the day test, so a panel
 * opened after midnight rolls over too, then clears the marks if a cycle ended and redraws. The
 * claim and bonus buttons just pass the press to the current cell, which does the paying.
 */
#include "online/DailyGiftManager.h"

#include <optional>
#include <string>

#include "UI/ScreenState.h"
#include "UI/UI_MenuCtrl.h"
#include "UI/daily_reset.h"
#include "core/error.h"
#include "core/log.h"
#include "device/preferences.h"
#include "foundation/AudioCtrl.h"

using AudioData::UI_data;

hf::Ref<DailyGiftManager> DailyGiftManager::instance;

namespace {

void PlayLight() {
  if (AudioCtrl::instance) AudioCtrl::instance->Play_UI(UI_data::ui_button_light);
}

// The index is zero-based: the first cell's claim is kept under "IsReceive_0", the ninth's under
// "IsReceive_8".
std::string CellKey(const char* prefix, std::size_t i) {
  return prefix + std::to_string(i);
}

// A stored count: missing, empty, not a whole number or out of [0, max] reads as absent.
std::optional<int> LoadCount(const char* key, const char* shownAs, const char* countAs, int max) {
  // Each way out without a number returns nullopt, and the callers then leave their member as it
  // was, 0 at start-up. With max 8, a stored "8" gives 8 while "9" gives nothing.
  auto& prefs = hf::preferences();
  if (!prefs.hasKey(key)) {
    hf::log::warn("저장된 데이터가 없습니다.");
    return std::nullopt;
  }
  std::string text = prefs.getString(key);
  hf::log::info("{}{}", shownAs, text);
  if (text.empty()) {
    hf::log::warn("로드된 JSON 문자열이 비어있습니다.");
    return std::nullopt;
  }
  auto count = DailyReset::ParseCount(text, 0, max);
  if (!count) {
    hf::log::warn("daily gift: the stored {} is unreadable and counts as absent", key);
    return std::nullopt;
  }
  hf::log::info("{}{}", countAs, *count);
  return count;
}

}  // namespace

void DailyGiftManager::describe(hf::Fields& f) {
  f("root", root, hf::Fields::required);
  f("receive_btn", receive_btn, hf::Fields::required);
  f("ad_rceive_btn", ad_rceive_btn, hf::Fields::required);
  f("daily_list", daily_list, hf::Fields::required);
  f.method("Show", [this] { Show(); });
  f.method("Click_Close", [this] { Click_Close(); });
  f.method("Click_Recive", [this] { Click_Recive(); });
  f.method("Click_Ad_Recive", [this] { Click_Ad_Recive(); });
}

void DailyGiftManager::awake() {
  if (!instance) instance = this;
}

void DailyGiftManager::start() {
  if (int(daily_list.size()) != kDays)
    hf::log::error("daily gift: {} day cells, not {}", daily_list.size(), kDays);
  LoadGiftCount();
  LoadDailyCount();
  LoadCheckPoint();
  // ResetValue() tests dailyCount and the current cell's marks, so the loads come first; it may
  // also change dailyCount, so the cell is looked up after it.
  ResetValue();
  DailyGiftCheck& cell = CurrentCell();
  // True while either half is left: a claimed cell with an unpaid bonus still opens the panel and
  // sets the menu's mark.
  bool open = !cell.isReceive || !cell.isAdReceive;
  if (open) Show();
  if (UI_MenuCtrl::instance) UI_MenuCtrl::instance->SetActive_Noti_DailyCheck(open);
  hf::log::info("데일리 타이머 시작 : {}", dailyCount);
}

DailyGiftCheck& DailyGiftManager::CurrentCell() {
  return *hf::at_index(daily_list, dailyCount);
}

void DailyGiftManager::LoadGiftCount() {
  if (auto n = LoadCount(saveGiftKey, "기프트 : ", "일일 보상", 1)) giftCount = *n;
}

void DailyGiftManager::LoadDailyCount() {
  if (auto n = LoadCount(saveDailyKey, "데일리 : ", "날짜 카운트", kDays - 1)) dailyCount = *n;
}

// A key that was never stored reads as 0, so its cell starts unclaimed; a number other than 1
// counts as false too.
void DailyGiftManager::LoadCheckPoint() {
  auto& prefs = hf::preferences();
  for (std::size_t i = 0; i < daily_list.size(); ++i) {
    DailyGiftCheck& cell = *daily_list[i];
    cell.isReceive = prefs.getInt(CellKey("IsReceive_", i), 0) == 1;
    cell.isAdReceive = prefs.getInt(CellKey("IsAdReceive_", i), 0) == 1;
  }
}

void DailyGiftManager::ResetValue() {
  auto& prefs = hf::preferences();
  std::string stored = prefs.getString(saveResetKey);
  // Text that does not parse leaves lastResetTime alone; the day test below goes by the stored
  // text itself, not by this member.
  if (auto last = DailyReset::ParseDateTime(stored)) lastResetTime = *last;
  hf::LocalDateTime now = DailyReset::Now();
  hf::log::info("데일리 타이머 리셋 확인");
  if (!DailyReset::IsNewDay(stored, now)) return;
  hf::log::info("데일리 타이머 리셋 완료");
  ad_rceive_btn->setActive(false);
  giftCount = 0;
  // The day is taken before the wrap below opens the panel, whose own test then finds it done.
  lastResetTime = now;
  prefs.setString(saveGiftKey, "0");
  prefs.setString(saveResetKey, DailyReset::DateTimeText(lastResetTime));
  DailyGiftCheck& cell = CurrentCell();
  // A claimed cell 3 moves on to 4, while an unclaimed cell 3 stays current for the new day. From
  // cell 8 the count goes back to 0.
  if (cell.isReceive && dailyCount != kDays - 1 && !isReset) {
    dailyCount += 1;
    SaveDailyCount();
    hf::log::info("aa12");
  } else if (dailyCount > kDays - 2) {
    dailyCount = 0;
    SaveDailyCount();
    // Must be set before Show(), which reads it to run DailyReset() and clear the old cycle's
    // marks.
    isReset = true;
    hf::log::info("bb12");
    Show();
  }
}

void DailyGiftManager::Show() {
  if (ScreenState::instance) ScreenState::instance->menuState = MenuState::Menu_DailyCheck;
  root->setActive(true);
  // The day test comes before the drawing, since it can move dailyCount and set isReset, and both
  // decide what is shown below.
  ResetValue();
  if (isReset) DailyReset();
  Check_DailyGift();
}

// Starts a cycle: drops the marks in memory and on screen, lights the cell at dailyCount and
// stores the cleared marks, so a restart does not load the old ones. Clearing isReset at the end
// lets later claims advance the count again, as ResetValue() does not step to the next cell while
// it is set.
void DailyGiftManager::DailyReset() {
  for (std::size_t i = 0; i < daily_list.size(); ++i) {
    DailyGiftCheck& cell = *daily_list[i];
    bool current = int(i) == dailyCount;
    cell.isReceive = false;
    cell.isAdReceive = false;
    cell.img_check->setActive(false);
    cell.img_active->setActive(current);
    cell.particleImage_active->setActive(current);
    cell.particleImage_gold->object().setActive(false);
  }
  SaveCheckPoint();
  isReset = false;
}

void DailyGiftManager::Check_DailyGift() {
  for (std::size_t i = 0; i < daily_list.size(); ++i) {
    DailyGiftCheck& cell = *daily_list[i];
    cell.img_check->setActive(cell.isReceive);
    // Only today's cell is lit; the others keep their tick alone.
    if (int(i) != dailyCount) {
      cell.img_active->setActive(false);
      cell.particleImage_active->setActive(false);
    }
  }
  DailyGiftCheck& cell = CurrentCell();
  // Today's cell has three states: unclaimed leaves the buttons to DailyStart(), claimed shows the
  // video button alone, and with both paid neither button is shown.
  if (!cell.isReceive) {
    cell.DailyStart();
  } else if (!cell.isAdReceive) {
    cell.img_active->setActive(true);
    receive_btn->setActive(false);
    ad_rceive_btn->setActive(true);
  } else {
    cell.img_active->setActive(true);
    receive_btn->setActive(false);
    ad_rceive_btn->setActive(false);
  }
}

void DailyGiftManager::Click_Close() {
  PlayLight();
  root->setActive(false);
}

void DailyGiftManager::Click_Recive() {
  PlayLight();
  CurrentCell().RececieDailyGift();
}

void DailyGiftManager::Click_Ad_Recive() {
  PlayLight();
  CurrentCell().Ad_RececieDailyGift();
}

void DailyGiftManager::SaveGiftCount() {
  // Kept as text, the form LoadCount() reads back.
  hf::preferences().setString(saveGiftKey, std::to_string(giftCount));
  hf::preferences().flush();
}

void DailyGiftManager::SaveDailyCount() {
  hf::preferences().setString(saveDailyKey, std::to_string(dailyCount));
  hf::preferences().flush();
}

void DailyGiftManager::SaveCheckPoint() {
  auto& prefs = hf::preferences();
  // The marks are written first and flushed once, as the integers that LoadCheckPoint() compares
  // with 1.
  for (std::size_t i = 0; i < daily_list.size(); ++i) {
    prefs.setInt(CellKey("IsReceive_", i), daily_list[i]->isReceive ? 1 : 0);
    prefs.setInt(CellKey("IsAdReceive_", i), daily_list[i]->isAdReceive ? 1 : 0);
  }
  prefs.flush();
}

HF_REGISTER_COMPONENT(DailyGiftManager);
HF_REGISTER_COMPONENT(UI_DailyGift_Ctrl);
HF_REGISTER_COMPONENT(UI_DailyGift_Item);
