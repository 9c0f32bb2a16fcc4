#pragma once
// The realtime database: one JSON tree, addressed by paths of keys ("UserData/UserId/abc").
// Writing a node replaces it whole; reading returns the node's subtree, null when it is absent.
// The tree is kept in the shared store; calls are answered on the main thread.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "store/store.h"

namespace hf::services {

class RealtimeDatabase {
 public:
  explicit RealtimeDatabase(Store& store);

  // A key may hold any character but '/', '.', '#', '$', '[' and ']', and may not be empty.
  static bool validKey(const std::string& key);

  // Sets the node at `path` to the JSON text `json`. done(false) when the text is not JSON, a key
  // is not valid, or the store failed.
  void setRawJson(const std::vector<std::string>& path, const std::string& json,
                  std::function<void(bool ok)> done = {});
  void getValue(const std::vector<std::string>& path,
                std::function<void(Outcome<nlohmann::json>)> done);

 private:
  Store& store_;
};

}  // namespace hf::services
