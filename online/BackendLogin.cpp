/*
 * Makes the backend's asynchronous account calls blocking: each method gives Wait a function that
 * places its request, and Wait returns the reply. A refusal comes back as an ordinary reply, so
 * callers have to check its success.
 */
#include "online/BackendLogin.h"

#include <functional>

#include "core/log.h"
#include "hosted.h"

using hf::services::BackendReply;
using hf::services::ReplyHandler;

namespace {

BackendReply Wait(const char* what, const std::function<void(ReplyHandler)>& place) {
  auto& backend = hf::services::hosted().backend;
  hf::log::info("backend: {}", what);
  BackendReply got;
  // The handler writes to a local variable, so it has to run before this function returns.
  place([&got](const BackendReply& r) { got = r; });
  // The answer must have arrived before pump can hand it out; pumping first could find nothing and
  // leave got at its default values.
  backend.waitIdle();
  backend.pump();
  hf::log::info("backend: {} answered {}", what, got.statusCode);
  return got;
}

}  // namespace

BackendLogin& BackendLogin::Instance() {
  // Made on the first call and kept until the program ends.
  static BackendLogin instance;
  return instance;
}

BackendReply BackendLogin::CustomSignUp(const std::string& id, const std::string& pw) {
  return Wait("custom sign-up",
              [&](ReplyHandler h) { hf::services::hosted().backend.customSignUp(id, pw, h); });
}

BackendReply BackendLogin::CustomLogin(const std::string& id, const std::string& pw) {
  return Wait("custom login",
              [&](ReplyHandler h) { hf::services::hosted().backend.customLogin(id, pw, h); });
}

BackendReply BackendLogin::UpdateNickname(const std::string& nickname) {
  return Wait("nickname change",
              [&](ReplyHandler h) { hf::services::hosted().backend.updateNickname(nickname, h); });
}

BackendReply BackendLogin::TokenLogin() {
  return Wait("token login", [](ReplyHandler h) { hf::services::hosted().backend.tokenLogin(h); });
}

BackendReply BackendLogin::ChangeCustomToFederation() {
  return Wait("federation change", [](ReplyHandler h) {
    hf::services::hosted().backend.changeCustomToFederation(kFederationPlaceholder, h);
  });
}
