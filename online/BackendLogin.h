#pragma once
// Blocking forms of the account calls, for tools and debugging screens: each places its request,
// waits for the backend to answer, and logs the request and its status (never a password or a
// token). Every reply waiting in the queue is handed out on the way, in order.
#include <string>

#include "backend/backend.h"

class BackendLogin {
 public:
  static BackendLogin& Instance();

  hf::services::BackendReply CustomSignUp(const std::string& id, const std::string& pw);
  hf::services::BackendReply CustomLogin(const std::string& id, const std::string& pw);
  hf::services::BackendReply UpdateNickname(const std::string& nickname);
  // Logs in with the token the last login left on this device, which is replaced on success.
  hf::services::BackendReply TokenLogin();
  hf::services::BackendReply ChangeCustomToFederation();

  // Stands where the game service's federation token belongs; the backend refuses it.
  static constexpr const char* kFederationPlaceholder = "federation-token";
};
