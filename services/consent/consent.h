#pragma once
// User consent for the ads, asked where the law asks for it. The game sends a request, and the
// service answers whether consent is required here; when it is and has not been given, the game
// loads the form and shows it. The player's answer is kept in the services' store (table
// consent_answer) until reset() forgets it.
//
// Consent is asked in the regions of the European Union. A request's debug geography holds only
// on the test devices it names by hashed id; every other device is judged by its own region.
//
// Main thread only; the answers of requestInfoUpdate and loadForm come with the store's delivery.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hf::services {
class Store;
}

namespace hf::consent {

enum class Status { unknown, required, notRequired, obtained };
enum class DebugGeography { disabled, eea, notEea };
// What the player chose: ads picked by what they play, or not.
enum class Choice { personalised, nonPersonalised };

struct DebugSettings {
  DebugGeography geography = DebugGeography::disabled;
  std::vector<std::string> testDeviceHashedIds;
};

struct RequestParameters {
  bool tagForUnderAgeOfConsent = false;  // a child's device: no form, no personalised ads
  DebugSettings debug;
};

// Draws the form; calls `answered` once with the player's choice.
using FormPresenter = std::function<void(std::function<void(Choice)> answered)>;
using Done = std::function<void(const std::string& error)>;  // empty error: success

class ConsentService;

class ConsentForm {
 public:
  explicit ConsentForm(std::shared_ptr<ConsentService> owner) : owner_(std::move(owner)) {}
  // Shows the form; `done` runs once the answer has been kept (or with the reason it could not).
  void show(Done done);

 private:
  std::shared_ptr<ConsentService> owner_;
};

class ConsentService : public std::enable_shared_from_this<ConsentService> {
 public:
  // `region`: the device's ISO 3166 code ("DE"), empty when unknown. `deviceHashedId`: this
  // device as the debug settings name test devices.
  ConsentService(services::Store& store, FormPresenter presenter, std::string region,
                 std::string deviceHashedId);

  // Reads the kept answer and decides the status for this device.
  void requestInfoUpdate(const RequestParameters& parameters, Done done);
  Status status() const { return status_; }
  bool isConsentFormAvailable() const { return formAvailable_; }
  void loadForm(std::function<void(std::shared_ptr<ConsentForm>, const std::string& error)> done);
  // Forgets the kept answer; the next request finds consent required again where it is asked.
  void reset();
  std::optional<Choice> choice() const { return choice_; }

  // True for the regions where consent is asked.
  static bool AskedIn(std::string_view region);
  // This device's id as the debug settings name it.
  static std::string DeviceHashedId();

 private:
  friend class ConsentForm;
  void present(Done done);

  services::Store& store_;
  FormPresenter presenter_;
  std::string region_;
  std::string deviceHashedId_;
  Status status_ = Status::unknown;
  bool formAvailable_ = false;
  std::optional<Choice> choice_;
};

}  // namespace hf::consent
