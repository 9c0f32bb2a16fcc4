/*
 * Decides whether the player must be asked for ad consent, shows the form and keeps the answer in
 * a one-row table. requestInfoUpdate() has to be answered first: it reads the kept answer and sets
 * the status and formAvailable_, without which loadForm() hands out no form. A loaded form calls
 * back into present(), which records the choice in memory and then in the store. The callbacks
 * hold a shared pointer to the service, so the service must itself be owned by one.
 */
#include "consent/consent.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "device/locale.h"
#include "security/keyed_digest.h"
#include "store/store.h"

namespace hf::consent {

namespace {

// The CHECK admits id 1 alone, so there is at most one answer and INSERT OR REPLACE overwrites it.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS consent_answer (id INTEGER PRIMARY KEY CHECK (id = 1), "
    "choice TEXT NOT NULL)";

// These words are what the table holds. If one changes, answers kept under the old word match
// neither choice and count as not given.
const char* ChoiceText(Choice c) {
  return c == Choice::personalised ? "personalised" : "non-personalised";
}

}  // namespace

// The match is exact and case-sensitive: "DE" is found, while "de" or an empty region is not.
bool ConsentService::AskedIn(std::string_view region) {
  static constexpr std::array<std::string_view, 27> kCodes = {
      "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE",
      "IT", "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE"};
  return std::find(kCodes.begin(), kCodes.end(), region) != kCodes.end();
}

std::string ConsentService::DeviceHashedId() {
  // The id rests on product name and model alone, so devices that agree in both share it.
  std::string id =
      security::keyedDigest("halfturn consent test device", productName() + "\n" + deviceModel());
  id.resize(32);
  for (char& c : id)
    c = char(std::toupper(static_cast<unsigned char>(c)));
  return id;
}

ConsentService::ConsentService(services::Store& store, FormPresenter presenter, std::string region,
                               std::string deviceHashedId)
    : store_(store),
      presenter_(std::move(presenter)),
      region_(std::move(region)),
      deviceHashedId_(std::move(deviceHashedId)) {}

void ConsentService::requestInfoUpdate(const RequestParameters& parameters, Done done) {
  bool asked = AskedIn(region_);
  const auto& ids = parameters.debug.testDeviceHashedIds;
  // Debug geography overrides the region in both directions, but only on a listed device: eea
  // makes a "US" device asked, and notEea makes a "DE" device not asked.
  if (parameters.debug.geography != DebugGeography::disabled &&
      std::find(ids.begin(), ids.end(), deviceHashedId_) != ids.end())
    asked = parameters.debug.geography == DebugGeography::eea;
  bool child = parameters.tagForUnderAgeOfConsent;
  auto self = shared_from_this();
  store_.run<std::string>(
      "reading the consent answer",
      [](services::Database& db) {
        db.exec(kSchema);
        auto row = db.queryOne("SELECT choice FROM consent_answer WHERE id = 1");
        return row ? services::asText(row->at(0)) : std::string();
      },
      [self, asked, child, done](services::Outcome<std::string> kept) {
        if (!kept.ok) {
          self->status_ = Status::unknown;
          self->formAvailable_ = false;
          if (done) done("the consent answer cannot be read: " + kept.error);
          return;
        }
        self->choice_.reset();
        if (kept.value == ChoiceText(Choice::personalised)) self->choice_ = Choice::personalised;
        if (kept.value == ChoiceText(Choice::nonPersonalised))
          self->choice_ = Choice::nonPersonalised;
        // A child's device gets no form even where consent is asked, and its status is then
        // notRequired whatever answer was kept.
        self->formAvailable_ = asked && !child;
        if (!self->formAvailable_) {
          self->status_ = Status::notRequired;
        } else {
          self->status_ = self->choice_ ? Status::obtained : Status::required;
        }
        if (done) done("");
      });
}

void ConsentService::loadForm(
    std::function<void(std::shared_ptr<ConsentForm>, const std::string&)> done) {
  if (!formAvailable_) {
    if (done) done(nullptr, "no consent form for this device");
    return;
  }
  if (done) done(std::make_shared<ConsentForm>(shared_from_this()), "");
}

void ConsentService::reset() {
  choice_.reset();
  status_ = Status::unknown;
  formAvailable_ = false;
  store_.run("forgetting the consent answer", [](services::Database& db) {
    db.exec(kSchema);
    db.exec("DELETE FROM consent_answer");
  });
}

void ConsentForm::show(Done done) {
  owner_->present(std::move(done));
}

void ConsentService::present(Done done) {
  if (!presenter_) {
    if (done) done("the consent form cannot be shown");
    return;
  }
  auto self = shared_from_this();
  presenter_([self, done](Choice choice) {
    // The choice takes effect before it is stored. If storing fails, it still stands in memory and
    // `done` gets the reason.
    self->choice_ = choice;
    self->status_ = Status::obtained;
    std::string text = ChoiceText(choice);
    self->store_.run<bool>(
        "keeping the consent answer",
        [text](services::Database& db) {
          db.exec(kSchema);
          db.exec("INSERT OR REPLACE INTO consent_answer (id, choice) VALUES (1, ?1)", {text});
          return true;
        },
        [done](services::Outcome<bool> kept) {
          if (done) done(kept.ok ? "" : "the consent answer cannot be kept: " + kept.error);
        });
  });
}

}  // namespace hf::consent
