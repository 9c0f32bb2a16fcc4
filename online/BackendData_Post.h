#pragma once
// The mailbox store: the administrator's posts fetched so far, keyed by each post's creation
// stamp (inDate), and the requests that fetch and receive them. Lives as long as the backend
// controller; nothing of it is saved on the device.
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "backend/backend.h"
#include "online/BackendData_Base.h"

namespace BackendData::Post {

enum class ChartType { PostData_Gold = 0 };

// One reward line of a post.
struct PostChartItem {
  ChartType chartType = ChartType::PostData_Gold;
  int itemID = 0;
  int itemCount = 0;
  int GoldCharge = 0;    // the gold the line is worth
  std::string itemName;  // from the gold chart when it holds itemID
};

class PostItem {
 public:
  using IsReceiveSuccessFunc = std::function<void(bool isSuccess)>;

  // Reads one entry of a post-list reply; throws std::runtime_error, naming what it could not
  // read, for a post that cannot be received as it stands.
  PostItem(hf::services::PostKind kind, const nlohmann::json& entry);

  std::string title, content, inDate;
  std::chrono::sys_seconds expirationDate{};
  hf::services::PostKind PostType = hf::services::PostKind::admin;
  std::vector<PostChartItem> items;

  // Asks the service to hand the post's items over; done(true) once it has, after the post has
  // left the store.
  void ReceiveItem(IsReceiveSuccessFunc done);
};

class PostManager : public Base::Normal, public std::enable_shared_from_this<PostManager> {
 public:
  using AfterGetPostFunc = std::function<void(bool isSuccess, std::string errorInfo)>;

  void GetPostList(hf::services::PostKind kind, AfterGetPostFunc after);
  void RemovePost(const std::string& inDate);
  void BackendLoad(AfterBackendLoadFunc after) override;
  void BackendLoadForRank(AfterBackendLoadFunc after);
  const std::map<std::string, PostItem>& Dictionary() const { return _dictionary; }
  const char* ClassName() const override { return "PostManager"; }

 private:
  std::map<std::string, PostItem> _dictionary;
  std::chrono::system_clock::time_point _rankPostUpdateTime{};
};

}  // namespace BackendData::Post
