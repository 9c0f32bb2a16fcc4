#pragma once
// The sign-in controller: signs the player in to the game service, turns its identity token into
// a credential for the authentication service, signs in with it and hands the user id to the
// backend controller as the player's account. The chain runs beside the game and never holds it
// up; a failing step is logged and ends the chain for this run. Every analytics event of the
// game goes through LogEvent here.
#include <cstdint>
#include <string>
#include <vector>

#include "analytics/analytics.h"
#include "auth/authentication.h"
#include "core/sequence.h"
#include "scene/component.h"

namespace hf::services {
class RealtimeDatabase;
class GameService;
}  // namespace hf::services

class FireBaseManager : public hf::Component {
  HF_COMPONENT(FireBaseManager)

 public:
  // The player's record in the realtime database: "UserData/UserId/<id>/UserInfo".
  struct UserData {
    struct User {
      std::string email;
      int stage = 0;
    };
    std::string UserID, UserEmail;
    int Stage = 0;
    void ReadUserInfos();
    void InputData();
    void WriteNewUser(const std::string& uid, const std::string& email, int stage);
  };
  struct GameData {
    UserData UserData;
  };

  static hf::Ref<FireBaseManager> instance;

  hf::services::Authentication* app = nullptr;  // the authentication service
  hf::services::Authentication* auth = nullptr;
  hf::services::RealtimeDatabase* DBreference = nullptr;
  hf::services::AuthUser user;        // set by the credential sign-in only
  hf::services::SignInResult result;  // of the anonymous sign-in
  std::string myUID;                  // empty until a sign-in succeeds
  GameData gameData;

  void Init();
  void GoogleLoginInit();
  void FireBaseInit();
  void InitializeFirebase();
  void GoogleLogin();
  hf::Sequence FirebaseLogin();
  void FireBaseAnonymousLogin();

  // Returns at once; the event is stored off the main thread.
  void LogEvent(const std::string& eventName, const std::string& paramName,
                const std::string& paramValue);
  void LogEvent(const std::string& eventName);
  void LogEvent(const std::string& eventName, const std::string& paramName, int paramValue);
  void LogEvent(const std::string& eventName, const std::string& paramName, float paramValue);
  void LogEvent(const std::string& eventName,
                const std::vector<hf::services::EventParameter>& parameters);

  void awake() override;

 private:
  hf::services::GameService* social_ = nullptr;  // the active social platform
};
