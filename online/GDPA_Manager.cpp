/*
 * Drives the consent check as a loop of callbacks: request the information, load a form, show it,
 * and load again after the answer. The loop ends at an error, when no form is available, or when a
 * form has loaded and consent is not required. The steps share one consent service, reached
 * through service().
 */
#include "online/GDPA_Manager.h"

#include "core/log.h"
#include "device/locale.h"
#include "online/UI_ConsentForm.h"
#include "store/store.h"

hf::Ref<GDPA_Manager> GDPA_Manager::instance;

namespace {

// The one test device whose debug geography is the European Economic Area.
constexpr const char* kTestDevice = "6C792A7183331322E9D85CBAD0FD5853";

hf::consent::RequestParameters Parameters() {
  hf::consent::RequestParameters p;
  p.tagForUnderAgeOfConsent = false;
  p.debug.geography = hf::consent::DebugGeography::eea;
  p.debug.testDeviceHashedIds = {kTestDevice};
  return p;
}

}  // namespace

void GDPA_Manager::describe(hf::Fields& f) {
  f("formScreen", formScreen, hf::Fields::required);
}

void GDPA_Manager::awake() {
  if (!instance) instance = this;
}

void GDPA_Manager::setService(std::shared_ptr<hf::consent::ConsentService> service) {
  service_ = std::move(service);
}

hf::consent::ConsentService& GDPA_Manager::service() {
  // Made on first use, so a service given through setService() before that is kept and the
  // device's own is not built.
  if (!service_) {
    hf::Ref<UI_ConsentForm> screen = formScreen;
    auto present = [screen](std::function<void(hf::consent::Choice)> answered) {
      // The service keeps this function after the call returns, so it holds the screen by Ref; if
      // that is empty, no form is drawn and answered is not called.
      if (screen) screen->Open(std::move(answered));
    };
    service_ = std::make_shared<hf::consent::ConsentService>(
        hf::services::sharedStore(), present, hf::systemRegion(),
        hf::consent::ConsentService::DeviceHashedId());
  }
  return *service_;
}

void GDPA_Manager::onEnable() {
  // Turning the component off and on again does not repeat the start-up check.
  if (started_) return;
  started_ = true;
  Request();
}

void GDPA_Manager::Show_GDPA() {
  // reset() comes before the request, so that the request starts without the old answer. started_
  // is not tested here, so the button can ask again and again.
  service().reset();
  Request();
}

void GDPA_Manager::Request() {
  hf::Ref<GDPA_Manager> self(this);
  service().requestInfoUpdate(Parameters(), [self](const std::string& error) {
    if (self) self->OnConsentInfoUpdated(error);
  });
}

void GDPA_Manager::OnConsentInfoUpdated(const std::string& error) {
  if (!error.empty()) {
    hf::log::error("consent: {}", error);
    return;
  }
  if (service().isConsentFormAvailable()) LoadConsentForm();
}

void GDPA_Manager::LoadConsentForm() {
  hf::Ref<GDPA_Manager> self(this);
  service().loadForm(
      [self](std::shared_ptr<hf::consent::ConsentForm> form, const std::string& error) {
        if (self) self->OnLoadConsentForm(std::move(form), error);
      });
}

void GDPA_Manager::OnLoadConsentForm(std::shared_ptr<hf::consent::ConsentForm> form,
                                     const std::string& error) {
  if (!error.empty()) {
    hf::log::error("consent: {}", error);
    return;
  }
  // Kept in the member so that the form lives on while it is shown; the parameter is empty after
  // the move.
  _consentForm = std::move(form);
  // The loop ends here after an answer: OnShowForm() has loaded another form, and once the status
  // is no longer required that form is kept but not shown.
  if (service().status() != hf::consent::Status::required) return;
  hf::Ref<GDPA_Manager> self(this);
  _consentForm->show([self](const std::string& shown) {
    if (self) self->OnShowForm(shown);
  });
}

// A fresh form is loaded after every answer, and shown again while consent is still required.
void GDPA_Manager::OnShowForm(const std::string& error) {
  if (!error.empty()) {
    hf::log::error("consent: {}", error);
    return;
  }
  LoadConsentForm();
}

HF_REGISTER_COMPONENT(GDPA_Manager);
