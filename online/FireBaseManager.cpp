/*
 * Runs the sign-in as a chain of callbacks and keeps its outcome. Init() picks the game service,
 * then checks the authentication dependencies; when they are available the services are stored,
 * the game service signs in, a sequence waits for the identity token, and the credential made from
 * it signs in to authentication. The anonymous sign-in is a separate way in that also reads and
 * writes the user record. The sign-in callbacks hold a Ref to the controller and test it first,
 * because a reply can arrive after the controller is gone. The LogEvent overloads forward to
 * analytics and use none of this state.
 */
#include "online/FireBaseManager.h"

#include "core/log.h"
#include "hosted.h"
#include "online/BackendManager.h"
#include "online/StaticManager.h"

using hf::services::SignInResult;

hf::Ref<FireBaseManager> FireBaseManager::instance;

namespace {

// Logs a sign-in that was cancelled or failed; true when it did not succeed.
bool Failed(const SignInResult& r, const char* kind) {
  if (r.status == SignInResult::Status::cancelled) {
    hf::log::error("{} sign-in was cancelled", kind);
  } else if (r.status == SignInResult::Status::faulted) {
    hf::log::error("{} sign-in failed: {}", kind, r.error);
  }
  // Cancelled and faulted both count as not signed in, so a caller can return on true without
  // looking at the status.
  return r.status != SignInResult::Status::ok;
}

}  // namespace

void FireBaseManager::awake() {
  if (!instance) instance = this;
}

void FireBaseManager::Init() {
  // The order matters: the chain started by FireBaseInit() reaches GoogleLogin(), which uses
  // social_ without a null test, and GoogleLoginInit() is what sets it.
  GoogleLoginInit();
  FireBaseInit();
  hf::log::info("초기화 시작");
}

// The game service is this device's own; its client asks for the identity token and an e-mail,
// and the leaderboard and achievement reports of the interface go to it.
void FireBaseManager::GoogleLoginInit() {
  social_ = &hf::services::hosted().gameService;
  hf::log::info("game service sign-in is on");
}

void FireBaseManager::FireBaseInit() {
  hf::Ref<FireBaseManager> self(this);
  // When the dependencies are not available the chain ends in this callback: auth is not set and
  // no game service sign-in is tried.
  hf::services::hosted().auth.checkDependencies([self](auto status) {
    if (!self) return;
    if (status == hf::services::Authentication::Dependencies::available) {
      self->InitializeFirebase();
    } else {
      hf::log::error("authentication dependencies are not available: unavailable");
    }
  });
}

void FireBaseManager::InitializeFirebase() {
  auto& services = hf::services::hosted();
  // app and auth point to the same service. auth has to be set before GoogleLogin(), because
  // FirebaseLogin() later uses it without a null test.
  app = &services.auth;
  auth = &services.auth;
  DBreference = &services.database;
  GoogleLogin();
  hf::log::info("----------------------------------------");
}

void FireBaseManager::GoogleLogin() {
  if (social_->authenticated()) return;  // nothing further in this run
  hf::Ref<FireBaseManager> self(this);
  social_->authenticate([self](bool ok) {
    if (!self) return;
    if (!ok) {
      hf::log::info("game service sign-in failed");
      return;
    }
    const auto& player = self->social_->localPlayer();
    hf::log::info("{}님 환영합니다", player.name);
    hf::log::info("당신의 ID는 {}입니다", player.id);
    hf::log::info("game service sign-in succeeded");
    // The identity token may not be there yet when this sign-in succeeds, so the rest runs as a
    // sequence that can wait over several frames.
    self->startSequence(self->FirebaseLogin());
  });
}

hf::Sequence FireBaseManager::FirebaseLogin() {
  // Looks again once a frame, which lets the game run on while the token is empty; an empty token
  // does not reach the credential.
  while (social_->identityToken().empty())
    co_await hf::nextFrame();
  // The token and the credential are secrets: neither is ever written to the log.
  hf::services::GameServiceCredential credential{social_->identityToken()};
  hf::Ref<FireBaseManager> self(this);
  auth->signInWithCredential(credential, [self](SignInResult r) {
    if (!self || Failed(r, "credential")) return;
    self->user = r.user;
    self->myUID = r.user.uid;
    hf::log::info("Success!");
    // user and myUID are stored before this, so the sign-in is kept even when there is no backend
    // controller to log in to.
    if (BackendManager* backend = StaticManager::Backend())
      backend->Backend_Login(r.user.uid, r.user.uid);
  });
}

// Signs in without the game service. It takes the authentication service straight from hosted(),
// so it does not depend on InitializeFirebase() having set auth. The whole reply goes to result,
// while user stays untouched.
void FireBaseManager::FireBaseAnonymousLogin() {
  hf::Ref<FireBaseManager> self(this);
  hf::services::hosted().auth.signInAnonymously([self](SignInResult r) {
    if (!self || Failed(r, "anonymous")) return;
    self->result = r;
    hf::log::info("User signed in successfully: {} ({})", r.user.displayName, r.user.uid);
    if (BackendManager* backend = StaticManager::Backend())
      backend->Backend_Login(r.user.uid, r.user.uid);
    // ReadUserInfos() builds its database path from UserID, so the id has to be in place before
    // the call.
    self->gameData.UserData.UserID = r.user.uid;
    self->gameData.UserData.ReadUserInfos();
    self->myUID = r.user.uid;
  });
}

// ---- The user record ----

void FireBaseManager::UserData::ReadUserInfos() {
  std::string id = UserID;
  hf::services::hosted().database.getValue(
      {"UserData", "UserId", id, "UserInfo"}, [id](hf::services::Outcome<nlohmann::json> r) {
        // The record lives as long as the controller; reach it again through the instance.
        auto& self = FireBaseManager::instance;
        if (!self) return;
        auto& data = self->gameData.UserData;
        // A failed read ends here, before InputData(), so a read error does not lead to a write.
        if (!r.ok) {
          hf::log::info("user record read faulted: {}", r.error);
          return;
        }
        // A record counts as stored when it is an object with a "stage" key; a missing record, or
        // one that holds just an email, does not.
        bool stored = r.value.is_object() && r.value.contains("stage");
        // value() throws on JSON that is not an object, so the type is tested first; for an absent
        // key it gives the default.
        if (r.value.is_object()) {
          data.UserEmail = r.value.value("email", "");
          data.Stage = r.value.value("stage", 0);
        }
        data.UserEmail = data.UserID;
        if (stored) hf::log::info("이미 데이터가 있습니다 : {}", data.Stage);
        data.InputData();
        if (!stored) hf::log::info("새로운 데이터 삽입");
      });
}

void FireBaseManager::UserData::InputData() {
  Stage = 1;
  hf::log::info("데이터 삽입 시작 {} {}", UserID, UserEmail);
  WriteNewUser(UserID, UserEmail, Stage);
}

void FireBaseManager::UserData::WriteNewUser(const std::string& uid, const std::string& email,
                                             int stage) {
  // A flat object sent as text, such as {"email":"a1","stage":1}, to the same path that
  // ReadUserInfos() reads.
  nlohmann::json record = {{"email", email}, {"stage", stage}};
  hf::services::hosted().database.setRawJson({"UserData", "UserId", uid, "UserInfo"},
                                             record.dump());
  hf::log::info("데이터 삽입 완료");
}

// ---- Analytics ----

void FireBaseManager::LogEvent(const std::string& eventName, const std::string& paramName,
                               const std::string& paramValue) {
  hf::services::hosted().analytics.logEvent(eventName, {{paramName, paramValue}});
  hf::log::info("아날리틱스 작동3");
}

void FireBaseManager::LogEvent(const std::string& eventName) {
  hf::services::hosted().analytics.logEvent(eventName);
  hf::log::info("아날리틱스 작동1");
}

void FireBaseManager::LogEvent(const std::string& eventName, const std::string& paramName,
                               int paramValue) {
  hf::services::hosted().analytics.logEvent(eventName, {{paramName, std::int64_t(paramValue)}});
  hf::log::info("아날리틱스 작동2");
}

void FireBaseManager::LogEvent(const std::string& eventName, const std::string& paramName,
                               float paramValue) {
  // Widening to double keeps the float's exact value, so 0.1f is sent as about 0.1000000015, not
  // as 0.1.
  hf::services::hosted().analytics.logEvent(eventName, {{paramName, double(paramValue)}});
}

void FireBaseManager::LogEvent(const std::string& eventName,
                               const std::vector<hf::services::EventParameter>& parameters) {
  hf::services::hosted().analytics.logEvent(eventName, parameters);
}

HF_REGISTER_COMPONENT(FireBaseManager);
