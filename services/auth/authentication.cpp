/*
 * Maps a proof of identity to a lasting user id and records in the store who is signed in. Both
 * sign-ins settle on a provider and a subject, which signIn looks up or adds to auth_users before
 * it points the session row at that user. The answer then passes through finish, which updates the
 * in-memory current user and calls back.
 */
#include "auth/authentication.h"

#include <sodium.h>

#include "game_service/game_service.h"

namespace hf::services {

namespace {

// The CHECK(id = 1) holds the session and the device to one row each; UNIQUE(provider, subject)
// keeps one proof from ever having two users.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS auth_users(
  uid TEXT PRIMARY KEY, provider TEXT NOT NULL, subject TEXT NOT NULL, display_name TEXT NOT NULL,
  created TEXT NOT NULL, UNIQUE(provider, subject));
CREATE TABLE IF NOT EXISTS auth_session(id INTEGER PRIMARY KEY CHECK(id = 1), uid TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS auth_device(id INTEGER PRIMARY KEY CHECK(id = 1), subject TEXT NOT NULL);
)";

std::string newUid() {
  static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::string uid;
  // sizeof counts the closing zero of the alphabet, so 1 is taken off: the index runs from 0 to 61
  // over 62 characters.
  for (int i = 0; i < 28; ++i)
    uid += kAlphabet[randombytes_uniform(sizeof kAlphabet - 1)];
  return uid;
}

// The user for (provider, subject), made on first sight; the session then names it.
AuthUser signIn(Database& db, const std::string& provider, const std::string& subject,
                const std::string& name) {
  AuthUser user;
  // One transaction covers both writes, so the session is not left naming a user whose row was
  // never added.
  db.transaction([&] {
    auto row =
        db.queryOne("SELECT uid, display_name FROM auth_users WHERE provider = ?1 AND subject = ?2",
                    {provider, subject});
    // A known user keeps the display name stored at first sight; the name passed in counts only
    // for a new one.
    if (row) {
      user = {asText(row->at(0)), asText(row->at(1))};
    } else {
      user = {newUid(), name};
      db.exec("INSERT INTO auth_users VALUES(?1, ?2, ?3, ?4, ?5)",
              {user.uid, provider, subject, name, utcNowText()});
    }
    db.exec("INSERT INTO auth_session VALUES(1, ?1) ON CONFLICT(id) DO UPDATE SET uid = ?1",
            {user.uid});
  });
  return user;
}

}  // namespace

Authentication::Authentication(Store& store) : store_(store) {}

// Creates the tables itself because the backend may ask before any sign-in has run.
std::string Authentication::signedInUid(Database& db) {
  db.script(kSchema);
  auto row = db.queryOne("SELECT uid FROM auth_session WHERE id = 1");
  return row ? asText(row->at(0)) : std::string();
}

void Authentication::checkDependencies(std::function<void(Dependencies)> done) {
  store_.run<bool>(
      "authentication check",
      [](Database& db) {
        if (sodium_init() < 0) throw std::runtime_error("the random source cannot be used");
        db.script(kSchema);
        return true;
      },
      [done = std::move(done)](Outcome<bool> r) {
        done(r.ok ? Dependencies::available : Dependencies::unavailable);
      });
}

void Authentication::finish(SignInResult r, const std::function<void(SignInResult)>& done) {
  // Set before the callback, so done can already read currentUser(). A failed sign-in leaves the
  // earlier user in place.
  if (r.status == SignInResult::Status::ok) current_ = r.user;
  if (done) done(std::move(r));
}

void Authentication::signInWithCredential(const GameServiceCredential& credential,
                                          std::function<void(SignInResult)> done) {
  store_.run<SignInResult>(
      "credential sign-in",
      [token = credential.idToken](Database& db) {
        db.script(kSchema);
        SignInResult r;
        // The token must be the one the game service issued last; it names the player.
        auto player =
            token.empty()
                ? std::nullopt
                : db.queryOne("SELECT id, name FROM game_player WHERE token = ?1", {token});
        if (!player) {
          r.error = "the identity token is not valid";
          return r;
        }
        // The subject is the player's id, not the token, so a newly issued token still leads to
        // the same user.
        r.user = signIn(db, "game", asText(player->at(0)), asText(player->at(1)));
        r.status = SignInResult::Status::ok;
        return r;
      },
      [this, done = std::move(done)](Outcome<SignInResult> r) {
        if (!r.ok) r.value.error = r.error;
        finish(std::move(r.value), done);
      });
}

void Authentication::signInAnonymously(std::function<void(SignInResult)> done) {
  store_.run<SignInResult>(
      "anonymous sign-in",
      [](Database& db) {
        db.script(kSchema);
        SignInResult r;
        // The subject is drawn once and kept; later anonymous sign-ins find it and so get the same
        // uid. This transaction ends before signIn opens its own.
        db.transaction([&] {
          auto device = db.queryOne("SELECT subject FROM auth_device WHERE id = 1");
          std::string subject = device ? asText(device->at(0)) : randomHex(16);
          if (!device) db.exec("INSERT INTO auth_device VALUES(1, ?1)", {subject});
        });
        auto device = db.queryOne("SELECT subject FROM auth_device WHERE id = 1");
        r.user = signIn(db, "anonymous", asText(device->at(0)), "");
        r.status = SignInResult::Status::ok;
        return r;
      },
      [this, done = std::move(done)](Outcome<SignInResult> r) {
        if (!r.ok) r.value.error = r.error;
        finish(std::move(r.value), done);
      });
}

}  // namespace hf::services
