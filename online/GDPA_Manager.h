#pragma once
// Consent for the ads: at start-up, and again from the settings screen's button, asks the consent
// service whether consent is needed here and shows its form for as long as the service reports
// it required. Each service error is logged and ends that check; the game plays on and ads are
// requested as usual.
#include <memory>

#include "consent/consent.h"
#include "scene/component.h"

class UI_ConsentForm;

class GDPA_Manager : public hf::Component {
  HF_COMPONENT(GDPA_Manager)

 public:
  static hf::Ref<GDPA_Manager> instance;  // the first one made

  hf::Ref<UI_ConsentForm> formScreen;  // the screen the form is drawn on
  std::shared_ptr<hf::consent::ConsentForm> _consentForm;

  // The settings screen's button: forgets the kept answer and asks again.
  void Show_GDPA();
  void OnConsentInfoUpdated(const std::string& error);
  void LoadConsentForm();
  void OnLoadConsentForm(std::shared_ptr<hf::consent::ConsentForm> form, const std::string& error);
  void OnShowForm(const std::string& error);

  hf::consent::ConsentService& service();
  // The service to ask; the device's own unless a test gives another before start-up.
  void setService(std::shared_ptr<hf::consent::ConsentService> service);

  void describe(hf::Fields& f) override;
  void awake() override;
  void onEnable() override;

 private:
  void Request();
  std::shared_ptr<hf::consent::ConsentService> service_;
  bool started_ = false;
};
