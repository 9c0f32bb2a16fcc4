/*
 * Answers account, post, chart and game-data calls from tables in the local store, with HTTP-like
 * status codes and JSON bodies. A call wraps its SQL in a work function for place, which creates
 * the tables, runs the work through the store and returns the reply by way of inbox_. Sign-up and
 * the logins set account_; calls that act for an account answer 401 while it is empty. initialize
 * must succeed first, or calls get 503. addPost and addChart stand apart: they work on a Database
 * handed to them and give no BackendReply.
 */
#include "backend/backend.h"

#include <fmt/format.h>
#include <sodium.h>

#include <chrono>
#include <ctime>
#include <stdexcept>

#include "auth/authentication.h"
#include "game_service/game_service.h"

namespace hf::services {

namespace {

// The tables lean on their keys: backend_device_token can hold one row, so the device remembers
// one account at a time, and the key of backend_received lets an account take a post once. An
// in_date is both the creation stamp and the identity of a post or a game-data row.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS backend_accounts(
  id TEXT PRIMARY KEY, password_hash TEXT NOT NULL, nickname TEXT NOT NULL DEFAULT '',
  federation TEXT NOT NULL DEFAULT '', token_hash TEXT NOT NULL DEFAULT '', created TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS backend_device_token(
  id INTEGER PRIMARY KEY CHECK(id = 1), account TEXT NOT NULL, token TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS backend_posts(
  in_date TEXT PRIMARY KEY, title TEXT NOT NULL, content TEXT NOT NULL, expires TEXT NOT NULL,
  items TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS backend_received(
  account TEXT NOT NULL, in_date TEXT NOT NULL, received TEXT NOT NULL,
  PRIMARY KEY(account, in_date));
CREATE TABLE IF NOT EXISTS backend_charts(name TEXT PRIMARY KEY, file_id TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS backend_chart_rows(
  file_id TEXT NOT NULL, row_index INTEGER NOT NULL, row TEXT NOT NULL,
  PRIMARY KEY(file_id, row_index));
CREATE TABLE IF NOT EXISTS backend_game_data(
  in_date TEXT PRIMARY KEY, table_name TEXT NOT NULL, account TEXT NOT NULL, row TEXT NOT NULL);
)";

BackendReply reply(const char* code, nlohmann::json body = nlohmann::json::object()) {
  BackendReply r;
  r.statusCode = code;
  // The first digit decides: "204" is a success, "404" is not. The code must therefore not be an
  // empty string.
  r.success = code[0] == '2';
  r.body = std::move(body);
  return r;
}

BackendReply refuse(const char* code, const std::string& message) {
  return reply(code, {{"message", message}});
}

// UTC with microseconds, "2027-01-04T11:20:00.123456Z": sorts in time order.
std::string stampNow() {
  auto now = std::chrono::system_clock::now();
  auto micros = std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch());
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char text[40];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &tm);
  // Seconds and fraction come from the same clock reading, so they belong together. The fraction
  // is padded to six digits, 1234 microseconds giving ".001234"; without the zeros the text would
  // no longer sort by time.
  return fmt::format("{}.{:06}Z", text, micros.count() % 1000000);
}

// Counts whole days of 24 hours from now: at 2027-01-04 11:20:00, one day gives "2027-01-05
// 11:20:00". The result is compared as text with utcNowText() to tell whether a post has expired,
// so the two layouts must stay alike.
std::string utcInDays(int days) {
  std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now() +
                                                       std::chrono::hours(24) * days);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
  return text;
}

// A stamp no row of `table` holds yet.
std::string freshStamp(Database& db, const char* sql) {
  // The query takes the stamp as ?1 and returns a row when it is taken. Stamps are primary keys,
  // so two rows made in the same microsecond would collide; the loop reads the clock again until
  // it has moved on.
  std::string stamp = stampNow();
  while (db.queryOne(sql, {stamp}))
    stamp = stampNow();
  return stamp;
}

// The text holds its own random salt and cost settings, so hashing the same password twice gives
// different texts. Compare only through passwordMatches, never with ==.
std::string hashPassword(const std::string& password) {
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
    throw std::runtime_error("out of memory while hashing a password");
  return hash;
}

bool passwordMatches(const std::string& hash, const std::string& password) {
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

// Unlike the password hash this one has no salt: the same token always gives the same text, which
// lets tokenLogin compare with a plain !=. The buffer takes two hex digits per byte and the
// closing zero.
std::string tokenHash(const std::string& token) {
  unsigned char out[crypto_generichash_BYTES];
  crypto_generichash(out, sizeof out, reinterpret_cast<const unsigned char*>(token.data()),
                     token.size(), nullptr, 0);
  char hex[sizeof out * 2 + 1];
  sodium_bin2hex(hex, sizeof hex, out, sizeof out);
  return hex;
}

// A new device token for the account: kept in clear on this device, only its hash by the account.
void issueToken(Database& db, const std::string& account) {
  // Each call makes the account's earlier token useless, because its hash is overwritten. Call it
  // inside a transaction: if only one of the two writes were kept, the device's token would not
  // match the account's hash and the next tokenLogin would answer 401.
  std::string token = randomHex(32);
  db.exec("UPDATE backend_accounts SET token_hash = ?1 WHERE id = ?2", {tokenHash(token), account});
  db.exec(
      "INSERT INTO backend_device_token VALUES(1, ?1, ?2) ON CONFLICT(id) DO UPDATE SET"
      " account = ?1, token = ?2",
      {account, token});
}

nlohmann::json itemsOf(const std::string& text) {
  // With exceptions turned off, a failed parse comes back as a discarded value instead of
  // throwing, so one unreadable post cannot spoil the whole list.
  auto items = nlohmann::json::parse(text, nullptr, false);
  // Stored text that is not JSON goes out as it is; the game decides what it can read.
  return items.is_discarded() ? nlohmann::json(text) : items;
}

}  // namespace

std::string BackendReply::summary() const {
  std::string message = body.is_object() && body.contains("message") && body["message"].is_string()
                            ? body["message"].get<std::string>()
                            : "";
  // The replace handler swaps bytes that are not UTF-8 for a substitute character; the default
  // handler would throw, and a summary should be printable for whatever text the body carries.
  return fmt::format("StatusCode : {}\nMessage : {}\nBody : {}", statusCode, message,
                     body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

Backend::Backend(Store& store) : store_(store) {}

void Backend::schema(Database& db) {
  db.script(kSchema);
}

bool Backend::initialize(const Options& options, std::string& result) {
  // sodium_init gives 1 when the library was set up before, which is fine; only a negative value
  // is a failure. initialized_ then stays false and result holds the reason.
  if (sodium_init() < 0) {
    result = "the random source cannot be used";
    return false;
  }
  initialized_ = true;
  result = fmt::format("ready (store {}, replies through the pump{})", store_.file().string(),
                       options.autoAsync ? ", every call queued" : "");
  return true;
}

void Backend::place(std::string name, Work work, ReplyHandler done) {
  // The check is made when the call is placed, not when its work runs. Only the work is swapped
  // for a refusal, so the 503 travels the same way as other replies and the handler is not called
  // from within place.
  if (!initialized_) work = [](Database&) { return refuse("503", "not initialised"); };
  store_.run<BackendReply>(
      std::move(name),
      [work = std::move(work)](Database& db) {
        // The schema script uses IF NOT EXISTS, so running it before each work is harmless and
        // spares the methods any order among themselves.
        schema(db);
        return work(db);
      },
      [done = std::move(done)](Outcome<BackendReply> r) {
        // A work that fails in the store still yields a BackendReply, so handlers have one kind of
        // answer to look at.
        if (!r.ok) r.value = refuse("500", r.error);
        if (done) done(r.value);
      },
      &inbox_);
}

void Backend::customSignUp(const std::string& id, const std::string& password, ReplyHandler done) {
  place(
      "account sign-up",
      [this, id, password](Database& db) {
        // The empty id has to be refused before the next check: signedInUid gives an empty string
        // when nobody is signed in, and the two would be equal.
        if (id.empty() || id.size() > 64 || password.empty())
          return refuse("400", "an id and a password are needed");
        if (Authentication::signedInUid(db) != id)
          return refuse("403", "only the signed-in user can make this account");
        if (db.queryOne("SELECT 1 FROM backend_accounts WHERE id = ?1", {id}))
          return refuse("409", "the account exists");
        db.transaction([&] {
          db.exec("INSERT INTO backend_accounts(id, password_hash, created) VALUES(?1, ?2, ?3)",
                  {id, hashPassword(password), utcNowText()});
          issueToken(db, id);
        });
        // Set after the transaction, so an insert that throws leaves the account that was logged
        // in before.
        account_ = id;
        return reply("201");
      },
      std::move(done));
}

// Runs inside the work of customLogin. The costly password hash comes last, after the checks on
// the input, the signed-in user and the account's existence. Success also replaces the device
// token, so a later tokenLogin needs no password.
BackendReply Backend::login(Database& db, const std::string& id, const std::string& password) {
  if (id.empty() || password.empty()) return refuse("400", "an id and a password are needed");
  if (Authentication::signedInUid(db) != id)
    return refuse("403", "only the signed-in user can use this account");
  auto row = db.queryOne("SELECT password_hash FROM backend_accounts WHERE id = ?1", {id});
  if (!row) return refuse("404", "no such account");
  if (!passwordMatches(asText(row->at(0)), password)) return refuse("401", "wrong password");
  db.transaction([&] { issueToken(db, id); });
  account_ = id;
  return reply("200");
}

void Backend::customLogin(const std::string& id, const std::string& password, ReplyHandler done) {
  place(
      "account login", [this, id, password](Database& db) { return login(db, id, password); },
      std::move(done));
}

void Backend::tokenLogin(ReplyHandler done) {
  place(
      "token login",
      [this](Database& db) {
        auto device = db.queryOne("SELECT account, token FROM backend_device_token WHERE id = 1");
        if (!device) return refuse("401", "no token is kept on this device");
        std::string account = asText(device->at(0));
        auto row = db.queryOne("SELECT token_hash FROM backend_accounts WHERE id = ?1", {account});
        // The device holds the token itself and the account only its hash, so the kept token is
        // hashed before comparing. An account that never had a token has an empty hash, which
        // matches nothing.
        if (!row || asText(row->at(0)) != tokenHash(asText(device->at(1))))
          return refuse("401", "the kept token is no longer valid");
        if (Authentication::signedInUid(db) != account)
          return refuse("403", "only the signed-in user can use this account");
        // The token just used is replaced at once, so each one serves for a single login.
        db.transaction([&] { issueToken(db, account); });
        account_ = account;
        return reply("200");
      },
      std::move(done));
}

void Backend::updateNickname(const std::string& nickname, ReplyHandler done) {
  place(
      "nickname change",
      [this, nickname](Database& db) {
        if (account_.empty()) return refuse("401", "no account has logged in");
        // The limit counts bytes, not characters: with letters of three bytes in UTF-8, 13 fit (39
        // bytes) and 14 do not (42).
        if (nickname.empty() || nickname.size() > 40)
          return refuse("400", "a nickname is 1 to 40 bytes");
        db.exec("UPDATE backend_accounts SET nickname = ?1 WHERE id = ?2", {nickname, account_});
        return reply("204");
      },
      std::move(done));
}

void Backend::changeCustomToFederation(const std::string& federationToken, ReplyHandler done) {
  place(
      "federation change",
      [this, federationToken](Database& db) {
        if (account_.empty()) return refuse("401", "no account has logged in");
        // An empty token is turned away without a query, as it could otherwise match a player
        // whose token column is empty. What gets stored is the player's id, which does not depend
        // on the token.
        auto player =
            federationToken.empty()
                ? std::nullopt
                : db.queryOne("SELECT id FROM game_player WHERE token = ?1", {federationToken});
        if (!player) return refuse("401", "the federation token is not valid");
        db.exec("UPDATE backend_accounts SET federation = ?1 WHERE id = ?2",
                {asText(player->at(0)), account_});
        return reply("204");
      },
      std::move(done));
}

void Backend::getPostList(PostKind kind, ReplyHandler done) {
  place(
      "post list",
      [this, kind](Database& db) {
        if (account_.empty()) return refuse("401", "no account has logged in");
        nlohmann::json list = nlohmann::json::array();
        // Other kinds of post get a 200 with an empty list, not an error. Admin posts are listed
        // oldest first, without those expired or already received by this account.
        if (kind == PostKind::admin) {
          for (auto& row :
               db.query("SELECT in_date, title, content, expires, items FROM backend_posts p"
                        " WHERE expires > ?1 AND NOT EXISTS (SELECT 1 FROM backend_received r"
                        " WHERE r.account = ?2 AND r.in_date = p.in_date) ORDER BY in_date",
                        {utcNowText(), account_})) {
            list.push_back({{"inDate", asText(row[0])},
                            {"title", asText(row[1])},
                            {"content", asText(row[2])},
                            {"expirationDate", asText(row[3])},
                            {"items", itemsOf(asText(row[4]))}});
          }
        }
        return reply("200", {{"postList", list}});
      },
      std::move(done));
}

void Backend::receivePost(PostKind kind, const std::string& inDate, ReplyHandler done) {
  place(
      "post receive",
      [this, kind, inDate](Database& db) {
        if (account_.empty()) return refuse("401", "no account has logged in");
        // The refusal is the starting value; only the full path through the transaction replaces
        // it. Unknown, expired and already received posts thus share one answer.
        BackendReply r = refuse("404", "no such post, or it was received already");
        if (kind != PostKind::admin) return r;
        // The look-up and the receipt belong in one transaction: the items go out only together
        // with the row that stops this account from receiving the post again.
        db.transaction([&] {
          auto post = db.queryOne(
              "SELECT items FROM backend_posts p WHERE in_date = ?1 AND expires > ?2 AND NOT"
              " EXISTS (SELECT 1 FROM backend_received x WHERE x.account = ?3 AND x.in_date = ?1)",
              {inDate, utcNowText(), account_});
          if (!post) return;
          db.exec("INSERT INTO backend_received VALUES(?1, ?2, ?3)",
                  {account_, inDate, utcNowText()});
          r = reply("200", {{"items", itemsOf(asText(post->at(0)))}});
        });
        return r;
      },
      std::move(done));
}

void Backend::getChartList(ReplyHandler done) {
  place(
      "chart list",
      [](Database& db) {
        nlohmann::json rows = nlohmann::json::array();
        for (auto& row : db.query("SELECT name, file_id FROM backend_charts ORDER BY name"))
          rows.push_back({{"chartName", asText(row[0])}, {"selectedChartFileId", asText(row[1])}});
        return reply("200", {{"rows", rows}});
      },
      std::move(done));
}

void Backend::getChartContents(const std::string& fileId, ReplyHandler done) {
  place(
      "chart contents",
      [fileId](Database& db) {
        auto rows = db.query(
            "SELECT row FROM backend_chart_rows WHERE file_id = ?1 ORDER BY row_index", {fileId});
        // A file that was stored with no rows cannot be told from an unknown one; both give 404.
        if (rows.empty()) return refuse("404", "no such chart file");
        nlohmann::json list = nlohmann::json::array();
        for (auto& row : rows)
          list.push_back(nlohmann::json::parse(asText(row[0])));
        return reply("200", {{"rows", list}});
      },
      std::move(done));
}

void Backend::getMyGameData(const std::string& table, ReplyHandler done) {
  place(
      "game data read",
      [this, table](Database& db) {
        if (account_.empty()) return refuse("401", "no account has logged in");
        nlohmann::json rows = nlohmann::json::array();
        // Only the oldest row of the table is returned, in an array of one; an account without a
        // row gets an empty array and still a 200.
        for (auto& row :
             db.query("SELECT in_date, row FROM backend_game_data WHERE table_name = ?1 AND"
                      " account = ?2 ORDER BY in_date LIMIT 1",
                      {table, account_})) {
          auto value = nlohmann::json::parse(asText(row[1]));
          // Needs the stored row to be a JSON object, which insertGameData and updateGameData
          // check before writing. A field of the same name inside the row is overwritten by the
          // real stamp.
          value["inDate"] = asText(row[0]);
          rows.push_back(value);
        }
        return reply("200", {{"rows", rows}});
      },
      std::move(done));
}

void Backend::insertGameData(const std::string& table, const nlohmann::json& row,
                             ReplyHandler done) {
  place(
      "game data insert",
      [this, table, row](Database& db) {
        if (account_.empty()) return refuse("401", "no account has logged in");
        if (table.empty() || !row.is_object()) return refuse("400", "a table and a row are needed");
        // The stamp is the handle that updateGameData asks for later, so the reply hands it back.
        // A second insert adds another row and does not replace the first, which getMyGameData
        // goes on returning.
        std::string inDate = freshStamp(db, "SELECT 1 FROM backend_game_data WHERE in_date = ?1");
        db.exec("INSERT INTO backend_game_data VALUES(?1, ?2, ?3, ?4)",
                {inDate, table, account_, row.dump()});
        return reply("201", {{"inDate", inDate}});
      },
      std::move(done));
}

void Backend::updateGameData(const std::string& table, const std::string& inDate,
                             const nlohmann::json& row, ReplyHandler done) {
  place(
      "game data update",
      [this, table, inDate, row](Database& db) {
        if (account_.empty()) return refuse("401", "no account has logged in");
        if (!row.is_object()) return refuse("400", "a row is needed");
        // The new row replaces the old one whole; fields left out are lost. Matching on table and
        // account as well as the stamp keeps a caller to its own rows: the stamp of another
        // account's row changes nothing and gives 404.
        db.exec(
            "UPDATE backend_game_data SET row = ?1 WHERE in_date = ?2 AND table_name = ?3 AND"
            " account = ?4",
            {row.dump(), inDate, table, account_});
        return db.changes() ? reply("204") : refuse("404", "no such row");
      },
      std::move(done));
}

std::string Backend::addPost(Database& db, const PostDraft& draft) {
  // Counts characters of UTF-8 text by skipping continuation bytes, those of the form 10xxxxxx:
  // "é" is the bytes C3 A9, of which only C3 counts, so its length is 1.
  auto length = [](const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
      n += (c & 0xc0) != 0x80;
    return n;
  };
  // A title of nothing but spaces and tabs counts as empty. All the checks throw before the first
  // write, so a bad draft leaves no trace in the store.
  if (draft.title.find_first_not_of(" \t") == std::string::npos || length(draft.title) > 60)
    throw std::invalid_argument("the title must be 1 to 60 characters");
  if (length(draft.content) > 1000)
    throw std::invalid_argument("the content must be at most 1000 characters");
  if (draft.gold.empty() || draft.gold.size() > 10)
    throw std::invalid_argument("a post needs 1 to 10 gold rewards");
  nlohmann::json items = nlohmann::json::array();
  // Each amount becomes an item of its own: gold of 500 and 20 gives two items, both with
  // itemCount 1 and the amount in ItemCharge.
  for (auto g : draft.gold) {
    if (g < 1 || g > 100000)
      throw std::invalid_argument(fmt::format("a gold reward must be 1 to 100000, not {}", g));
    items.push_back({{"chartName", "PostData_Gold"},
                     {"itemCount", 1},
                     {"item", {{"ItemId", 1}, {"ItemCharge", g}}}});
  }
  if (draft.days < 1 || draft.days > 3650)
    throw std::invalid_argument("a post lasts 1 to 3650 days");
  // The caller brings its own Database and does not pass through place, so the tables have to be
  // made here.
  schema(db);
  std::string inDate;
  db.transaction([&] {
    inDate = freshStamp(db, "SELECT 1 FROM backend_posts WHERE in_date = ?1");
    db.exec("INSERT INTO backend_posts VALUES(?1, ?2, ?3, ?4, ?5)",
            {inDate, draft.title, draft.content, utcInDays(draft.days), items.dump()});
  });
  return inDate;
}

void Backend::addChart(Database& db, const std::string& name, const std::string& fileId,
                       const nlohmann::json& rows) {
  schema(db);
  // One transaction, so that a reader does not find the name pointing at a file whose rows are
  // half written.
  db.transaction([&] {
    db.exec(
        "INSERT INTO backend_charts VALUES(?1, ?2) ON CONFLICT(name) DO UPDATE SET file_id = ?2",
        {name, fileId});
    // The old rows must go first: the same indexes would break the primary key, and a file that
    // shrank from 10 rows to 8 would keep rows 8 and 9. Rows under a different file id stay, even
    // when the name no longer points to them.
    db.exec("DELETE FROM backend_chart_rows WHERE file_id = ?1", {fileId});
    for (std::size_t i = 0; i < rows.size(); ++i)
      db.exec("INSERT INTO backend_chart_rows VALUES(?1, ?2, ?3)",
              {fileId, std::int64_t(i), rows[i].dump()});
  });
}

}  // namespace hf::services
