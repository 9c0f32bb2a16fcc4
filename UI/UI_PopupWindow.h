#pragma once
// The modal message popup, with one OK button or YES and NO buttons.
#include <functional>
#include <string>

#include "scene/component.h"
#include "scene/object.h"
#include "widgets/label.h"

using OkClickEvent = std::function<void()>;
using YesClickEvent = std::function<void()>;
using NoClickEvent = std::function<void()>;

class UI_PopupWindow : public hf::Component {
  HF_COMPONENT(UI_PopupWindow)

 public:
  static hf::Ref<UI_PopupWindow> instance;

  hf::Ref<hf::Object> obj_root;   // the dimmed backdrop
  hf::Ref<hf::Object> obj_popup;  // the window
  hf::Ref<hf::Object> button_ok;
  hf::Ref<hf::Object> button_yes;
  hf::Ref<hf::Object> button_no;
  hf::Ref<hf::Label> tmp_contents;
  bool isShow = false;

  // An empty callback makes the button only close the popup.
  void Show_Popup_OK(std::string contents, OkClickEvent okCallBack);
  void Show_Popup_YESNO(std::string contents, YesClickEvent yesCallBack, NoClickEvent noCallBack);
  void Click_OK();
  void Click_YES();
  void Click_NO();
  // Closes the popup and forgets the callbacks; also the back key's way to close it.
  void Close_Init();

  void awake() override;
  void describe(hf::Fields& f) override;

 private:
  void Open(std::string contents, bool yesNo);
  // Runs a stored callback while the popup is still open, then closes it.
  void Answer(std::function<void()>& callback);

  OkClickEvent m_okclickEvnet;
  YesClickEvent m_yesclickEvnet;
  NoClickEvent m_noclickEvnet;
};
