/*
 * Shows a message with either an OK button or a YES and NO pair, and runs the callback of the
 * button pressed. The Show_Popup methods store their callbacks first and then go through Open; the
 * Click methods go through Answer, which ends in Close_Init. Callbacks are kept from the showing
 * until Close_Init drops them.
 */
#include "UI/UI_PopupWindow.h"

#include "foundation/AudioCtrl.h"

using AudioData::UI_data;

hf::Ref<UI_PopupWindow> UI_PopupWindow::instance;

void UI_PopupWindow::awake() {
  if (!instance) instance = this;
  // Starts hidden and without callbacks, whatever the scene has active.
  Close_Init();
}

void UI_PopupWindow::describe(hf::Fields& f) {
  f("obj_root", obj_root, hf::Fields::required);
  f("obj_popup", obj_popup, hf::Fields::required);
  f("button_ok", button_ok, hf::Fields::required);
  f("button_yes", button_yes, hf::Fields::required);
  f("button_no", button_no, hf::Fields::required);
  f("tmp_contents", tmp_contents, hf::Fields::required);
  f.method("Click_OK", [this] { Click_OK(); });
  f.method("Click_YES", [this] { Click_YES(); });
  f.method("Click_NO", [this] { Click_NO(); });
}

void UI_PopupWindow::Show_Popup_OK(std::string contents, OkClickEvent okCallBack) {
  // The default callback clears the very member it is stored in, which works because Answer runs a
  // copy. Answer then calls Close_Init again, and that second call changes nothing.
  m_okclickEvnet = okCallBack ? std::move(okCallBack) : [this] { Close_Init(); };
  Open(std::move(contents), false);
}

void UI_PopupWindow::Show_Popup_YESNO(std::string contents, YesClickEvent yesCallBack,
                                      NoClickEvent noCallBack) {
  m_yesclickEvnet = yesCallBack ? std::move(yesCallBack) : [this] { Close_Init(); };
  m_noclickEvnet = noCallBack ? std::move(noCallBack) : [this] { Close_Init(); };
  Open(std::move(contents), true);
}

void UI_PopupWindow::Open(std::string contents, bool yesNo) {
  isShow = true;
  tmp_contents->setText(std::move(contents));
  button_ok->setActive(!yesNo);
  button_yes->setActive(yesNo);
  button_no->setActive(yesNo);
  obj_root->setActive(true);
  AudioCtrl::instance->Play_UI(UI_data::ui_popup);
  obj_popup->setActive(true);
}

// An empty callback, as after Close_Init, is skipped: the press then only makes its sound and
// closes.
void UI_PopupWindow::Answer(std::function<void()>& callback) {
  AudioCtrl::instance->Play_UI(UI_data::ui_button_light);
  // The callback may replace the stored ones, so it runs from a copy.
  if (auto call = callback) call();
  Close_Init();
}

void UI_PopupWindow::Click_OK() {
  Answer(m_okclickEvnet);
}
void UI_PopupWindow::Click_YES() {
  Answer(m_yesclickEvnet);
}
void UI_PopupWindow::Click_NO() {
  Answer(m_noclickEvnet);
}

// Dropping the callbacks also releases whatever they captured, and keeps one message's answers
// from serving the next.
void UI_PopupWindow::Close_Init() {
  m_okclickEvnet = nullptr;
  m_yesclickEvnet = nullptr;
  m_noclickEvnet = nullptr;
  button_ok->setActive(false);
  button_yes->setActive(false);
  button_no->setActive(false);
  obj_root->setActive(false);
  obj_popup->setActive(false);
  isShow = false;
}

HF_REGISTER_COMPONENT(UI_PopupWindow);
