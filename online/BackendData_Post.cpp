/*
 * Turns post-list replies into PostItems and keeps them in a store until they are received.
 * GetPostList passes each entry not yet held to the PostItem constructor, which reads the reward
 * lines through ReadLine and throws if one of them is unreadable, so a stored post carries all its
 * lines. ReceiveItem asks the backend to hand a post over and, on success, has the live manager's
 * store drop it. Fetching only adds posts; they leave through RemovePost.
 */
#include "online/BackendData_Post.h"

#include <ctime>

#include "core/log.h"
#include "hosted.h"
#include "online/BackendManager.h"
#include "online/json_numbers.h"

namespace BackendData::Post {

using hf::services::BackendReply;
using hf::services::PostKind;

namespace {

const char* KindName(PostKind kind) {
  return kind == PostKind::admin ? "Admin" : "Rank";
}

// "YYYY-MM-DD HH:MM:SS" (or with a 'T'), in UTC.
bool ParseDate(const std::string& text, std::chrono::sys_seconds& out) {
  // Seven conversions mean that the date, the separator and the time were all found; a date alone
  // gives three and is refused. Text after the seconds is ignored.
  std::tm tm{};
  char sep = 0;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d", &tm.tm_year, &tm.tm_mon, &tm.tm_mday,
                  &sep, &tm.tm_hour, &tm.tm_min, &tm.tm_sec) != 7 ||
      (sep != ' ' && sep != 'T'))
    return false;
  // The tm structure counts years from 1900 and months from 0, so year 2000, month 5 becomes 100
  // and 4.
  tm.tm_year -= 1900;
  tm.tm_mon -= 1;
  // Unlike mktime, timegm takes the fields as UTC whatever the device's time zone.
  std::time_t t = timegm(&tm);
  if (t == -1) return false;
  out = std::chrono::sys_seconds(std::chrono::seconds(t));
  return true;
}

// A missing key throws a JSON exception, a value of another type a runtime_error.
std::string Text(const nlohmann::json& entry, const char* key) {
  const auto& v = entry.at(key);
  if (!v.is_string()) throw std::runtime_error(std::string("\"") + key + "\" is not text");
  return v.get<std::string>();
}

PostChartItem ReadLine(const nlohmann::json& line) {
  PostChartItem item;
  if (!online::ReadInt(line.at("itemCount"), item.itemCount))
    throw std::runtime_error("\"itemCount\" is not an integer");
  if (line.at("chartName") != "PostData_Gold")
    throw std::runtime_error("지정되지 않은 Post ChartType 입니다.");
  item.chartType = ChartType::PostData_Gold;
  const auto& gold = line.at("item");
  // The charge is what the player is paid: one that cannot be read, or is below 0, makes the
  // whole post unreadable rather than pay something else.
  if (!gold.contains("ItemCharge") || !online::ReadInt(gold["ItemCharge"], item.GoldCharge) ||
      item.GoldCharge < 0)
    throw std::runtime_error("\"ItemCharge\" is not a whole amount of gold");
  // The id serves only to find a display name, so one that is missing, unreadable or not in the
  // gold chart leaves itemName empty without failing the post.
  if (gold.contains("ItemId") && online::ReadInt(gold["ItemId"], item.itemID)) {
    if (BackendManager* manager = BackendManager::Current()) {
      const auto& chart = manager->Chart.Gold->Dictionary();
      if (auto it = chart.find(item.itemID); it != chart.end()) item.itemName = it->second.itemName;
    }
  }
  return item;
}

}  // namespace

PostItem::PostItem(PostKind kind, const nlohmann::json& entry) : PostType(kind) {
  try {
    inDate = Text(entry, "inDate");
    title = Text(entry, "title");
    content = entry.contains("content") ? online::ReadText(entry["content"]) : "";
    if (!ParseDate(Text(entry, "expirationDate"), expirationDate))
      throw std::runtime_error("\"expirationDate\" is not a date");
    const auto& lines = entry.at("items");
    if (!lines.is_array()) throw std::runtime_error("\"items\" is not a list");
    for (const auto& line : lines)
      items.push_back(ReadLine(line));
  } catch (const nlohmann::json::exception& e) {
    // JSON exceptions do not derive from runtime_error, the type the constructor promises its
    // callers.
    throw std::runtime_error(e.what());
  }
  // The store is keyed by inDate and the backend is asked for the post by it, so an empty one is
  // refused.
  if (inDate.empty()) throw std::runtime_error("the post has no \"inDate\"");
}

void PostItem::ReceiveItem(IsReceiveSuccessFunc done) {
  // Copies are taken because the handler must not touch this post: removing it from the store
  // destroys it, inDate included, before done runs.
  PostKind kind = PostType;
  std::string key = inDate;
  hf::services::hosted().backend.receivePost(kind, key, [kind, key, done](const BackendReply& r) {
    bool isSuccess = false;
    try {
      hf::log::info("post receive {} {}: {}", KindName(kind), key, r.statusCode);
      if (r.success) {
        if (BackendManager* manager = BackendManager::Current()) manager->Post->RemovePost(key);
        isSuccess = true;
      }
    } catch (const std::exception& e) {
      hf::log::warn("post receive {}: {}", key, e.what());
    }
    // On failure the post is still in the store and can be asked for again.
    done(isSuccess);
  });
}

void PostManager::GetPostList(PostKind kind, AfterGetPostFunc after) {
  if (kind == PostKind::rank) {
    auto since = std::chrono::system_clock::now() - _rankPostUpdateTime;
    if (std::chrono::duration_cast<std::chrono::minutes>(since).count() % 60 < 10) {
      after(true, "");
      return;
    }
  }
  // InitInGameData can replace the store while a request is under way; the weak pointer then finds
  // nothing and the caller is told of a failure.
  std::weak_ptr<PostManager> weak = weak_from_this();
  hf::services::hosted().backend.getPostList(kind, [weak, kind, after](const BackendReply& r) {
    auto self = weak.lock();
    bool isSuccess = false;
    std::string errorInfo;
    try {
      if (!self) throw std::runtime_error("the mailbox store is gone");
      if (!r.success) throw std::runtime_error(r.summary());
      self->_rankPostUpdateTime = std::chrono::system_clock::now();
      for (const auto& entry : r.body.at("postList")) {
        std::string key = entry.contains("inDate") ? online::ReadText(entry["inDate"]) : "";
        // Posts already held are neither read again nor replaced when a later poll returns them.
        if (self->_dictionary.contains(key)) continue;
        // One post that cannot be read is left out, with a line in the log; the others arrive.
        try {
          PostItem post(kind, entry);
          self->_dictionary.emplace(post.inDate, std::move(post));
        } catch (const std::exception& e) {
          hf::log::warn("mailbox: the post \"{}\" cannot be read and is left out: {}", key,
                        e.what());
        }
      }
      isSuccess = true;
    } catch (const std::exception& e) {
      errorInfo = e.what();
      hf::log::info("에러 : {}", errorInfo);
    }
    after(isSuccess, errorInfo);
  });
}

// References to the removed PostItem end here; an unknown inDate changes nothing.
void PostManager::RemovePost(const std::string& inDate) {
  _dictionary.erase(inDate);
}

// Adapts the loaders' four-argument callback to GetPostList's two, copying the class name so that
// the handler needs nothing from the store.
void PostManager::BackendLoad(AfterBackendLoadFunc after) {
  GetPostList(PostKind::admin, [after, name = std::string(ClassName())](bool ok, std::string e) {
    after(ok, name, "BackendLoad", e);
  });
}

void PostManager::BackendLoadForRank(AfterBackendLoadFunc after) {
  _rankPostUpdateTime = {};  // the earliest time the clock can subtract from now
  GetPostList(PostKind::rank, [after, name = std::string(ClassName())](bool ok, std::string e) {
    after(ok, name, "BackendLoadForRank", e);
  });
}

}  // namespace BackendData::Post
