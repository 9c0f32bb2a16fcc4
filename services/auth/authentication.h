#pragma once
// The authentication service: turns a proof of who the player is into a user id. Two ways in:
// an identity token issued by the game service (the same game-service player always gets the same
// user), or anonymously (one anonymous user per device). The user signed in last is the store's
// current user, which the backend asks for before it lets an account be made or used.
//
// Calls are made on the main thread and answered there, through the store's inbox.
#include <functional>
#include <string>

#include "store/store.h"

namespace hf::services {

struct AuthUser {
  std::string uid;  // 28 characters, letters and digits
  std::string displayName;
};

struct SignInResult {
  enum class Status { ok, cancelled, faulted } status = Status::faulted;
  std::string error;  // when faulted
  AuthUser user;      // when ok
};

// Proof from the game service. The token is a secret: never log it.
struct GameServiceCredential {
  std::string idToken;
};

class Authentication {
 public:
  enum class Dependencies { available, unavailable };

  explicit Authentication(Store& store);

  // Checks that the service can work (its tables can be made); the answer comes on the main thread.
  void checkDependencies(std::function<void(Dependencies)> done);
  void signInWithCredential(const GameServiceCredential& credential,
                            std::function<void(SignInResult)> done);
  void signInAnonymously(std::function<void(SignInResult)> done);
  // The user of the last successful sign-in of this run, on the main thread; empty before.
  const AuthUser& currentUser() const { return current_; }

  // The user signed in last, as the service knows it (on the worker, for the other services);
  // empty when nobody is.
  static std::string signedInUid(Database& db);

 private:
  void finish(SignInResult r, const std::function<void(SignInResult)>& done);
  Store& store_;
  AuthUser current_;
};

}  // namespace hf::services
