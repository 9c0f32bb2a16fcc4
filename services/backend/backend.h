#pragma once
// The game backend: player accounts, the administrator's mailbox posts, charts (data tables kept
// for the game) and per-player game-data tables, all in the shared store.
//
// Every request is placed in one queue with a reply handler. The queue sends requests in the
// order they were placed, and pump() hands each reply to its handler on the calling thread (the
// main thread, once a frame), in that same order. A request placed before initialize() is
// answered "503".
//
// Accounts: an account is made or used only by the user the authentication service has signed in
// (its id must be that user's id), and only a salted hash of its password is kept. Signing up or
// logging in makes the account this run's account; mailbox and game-data requests need one.
//
// Status codes: "200" done, "201" made, "204" changed, "400" a bad argument, "401" no account
// logged in or a wrong password, "403" not the signed-in user, "404" no such account, post or
// row, "409" the account exists, "500" the store failed, "503" not initialised.
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "store/store.h"

namespace hf::services {

struct BackendReply {
  bool success = false;
  std::string statusCode;
  nlohmann::json body = nlohmann::json::object();
  // "StatusCode : 200 / Message : ... / Body : {...}" for the log; holds no secret.
  std::string summary() const;
};
using ReplyHandler = std::function<void(const BackendReply&)>;

enum class PostKind { admin, rank };

// An administrator's post, as the administrator writes it.
struct PostDraft {
  std::string title;               // 1 to 60 characters
  std::string content;             // up to 1000 characters
  std::vector<std::int64_t> gold;  // one reward line each, 1 to 100000 gold; 1 to 10 lines
  int days = 30;                   // how long the post can be received, 1 to 3650 days
};

class Backend {
 public:
  explicit Backend(Store& store);

  struct Options {
    bool asyncPolling = true;  // replies wait for pump() (there is no other way here)
    bool autoAsync = true;     // every call is placed in the queue
  };
  // Readies the service; the returned text says how it went.
  bool initialize(const Options& options, std::string& result);
  bool initialized() const { return initialized_; }

  void customSignUp(const std::string& id, const std::string& password, ReplyHandler done);
  void customLogin(const std::string& id, const std::string& password, ReplyHandler done);
  // Logs in with the token kept on this device by the last login, and replaces it.
  void tokenLogin(ReplyHandler done);
  void updateNickname(const std::string& nickname, ReplyHandler done);
  // Links this run's account to the game service's player of `federationToken` (its identity
  // token).
  void changeCustomToFederation(const std::string& federationToken, ReplyHandler done);

  // Body {"postList": [{"inDate", "title", "content", "expirationDate", "items"}]}: the posts that
  // have not expired and that this account has not received, oldest first.
  void getPostList(PostKind kind, ReplyHandler done);
  // Hands over a post's items once per account: body {"items": [...]}; "404" the second time.
  void receivePost(PostKind kind, const std::string& inDate, ReplyHandler done);

  // Body {"rows": [{"chartName", "selectedChartFileId"}]}.
  void getChartList(ReplyHandler done);
  // Body {"rows": [one object per row of the chart file]}.
  void getChartContents(const std::string& fileId, ReplyHandler done);

  // This account's row of a game-data table: body {"rows": [{"inDate", ...}]} (empty or one).
  void getMyGameData(const std::string& table, ReplyHandler done);
  void insertGameData(const std::string& table, const nlohmann::json& row, ReplyHandler done);
  void updateGameData(const std::string& table, const std::string& inDate,
                      const nlohmann::json& row, ReplyHandler done);

  // Hands the waiting replies to their handlers, in placing order. Returns how many.
  int pump() { return inbox_.deliver(); }
  // Blocks until the requests placed so far have been answered (their replies wait for pump()).
  void waitIdle() { store_.waitIdle(); }

  // The administrator's side, run directly on a database. addPost checks the draft (throwing
  // std::invalid_argument with a sentence for the administrator) and returns the post's inDate.
  static std::string addPost(Database& db, const PostDraft& draft);
  static void addChart(Database& db, const std::string& name, const std::string& fileId,
                       const nlohmann::json& rows);
  static void schema(Database& db);

 private:
  using Work = std::function<BackendReply(Database&)>;
  void place(std::string name, Work work, ReplyHandler done);
  BackendReply login(Database& db, const std::string& id, const std::string& password);

  Store& store_;
  Inbox inbox_;
  bool initialized_ = false;
  std::string account_;  // this run's account; touched on the worker only
};

}  // namespace hf::services
