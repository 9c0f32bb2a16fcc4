/*
 * Brings the game backend up and keeps the mailbox current. Init leads to CreateSendQueueMgr,
 * which adds the pump, makes fresh stores and starts the poll. Replies are then handed out from
 * the pump's update, and AfterPosts sets the mailbox dot from what the store holds. Account
 * replies come through the same pump.
 */
#include "online/BackendManager.h"

#include "UI/UI_Menu_Mailbox.h"
#include "core/log.h"
#include "hosted.h"
#include "online/StaticManager.h"
#include "scene/object.h"

using hf::services::BackendReply;
using hf::services::PostKind;

namespace {

// The dot follows the store after every successful reply, whichever scene is up.
void AfterPosts(bool isSuccess) {
  // The controller is looked up afresh, since the one that asked may be gone when the reply comes.
  // A failed reply leaves the dot as it was.
  BackendManager* manager = BackendManager::Current();
  if (isSuccess && manager)
    UI_Menu_Mailbox::SetPostIconAlertIfShown(!manager->Post->Dictionary().empty());
}

}  // namespace

BackendManager* BackendManager::Current() {
  return StaticManager::Backend();
}

void BackendManager::Init() {
  std::string result;
  if (!hf::services::hosted().backend.initialize({true, true}, result)) {
    hf::log::error("초기화 실패 : {}", result);
    // Without a ready service there is no pump and no poll.
    return;
  }
  CreateSendQueueMgr();
  hf::log::info("game backend initialised: {}", result);
}

// The stores are replaced before LoadPost sends its first request; in the other order the reply
// could find its mailbox store gone.
void BackendManager::CreateSendQueueMgr() {
  hf::Object* pump = hf::Object::create(runtime(), "SendQueueMgr", &object());
  pump->addComponent<SendQueueMgr>();
  InitInGameData();
  NextStep(true, "BackendManager", "CreateSendQueueMgr", "");
  LoadPost();
}

void BackendManager::InitInGameData() {
  Chart = BackendChart();
  Post = std::make_shared<BackendData::Post::PostManager>();
}

void BackendManager::NextStep(bool isSuccess, const std::string&, const std::string&,
                              const std::string&) {
  hf::log::info("{}", isSuccess ? "우편함 로드 완료" : "우편함 로드 실패");
}

void BackendManager::LoadPost() {
  _initializeStep.clear();
  auto next = [this](bool ok, std::string c, std::string f, std::string e) {
    NextStep(ok, c, f, e);
  };
  // Kept for a loading screen that would run them in turn; nothing takes them out.
  _initializeStep.push_back([this, next] { Chart.ChartInfo->BackendLoad(next); });
  _initializeStep.push_back([this, next] { Chart.Gold->BackendChartDataLoad(next); });
  _initializeStep.push_back([this, next] { Post->BackendLoad(next); });
  startSequence(GetAdminPostList());
}

void BackendManager::StartUpdate() {
  startSequence(GetAdminPostList());
}

// A failed reply does not end the loop; the next turn asks again.
hf::Sequence BackendManager::GetAdminPostList() {
  for (;;) {
    if (_isErrorOccured) co_return;
    Start_Get_Post_List();
    // The next request goes 60 s after this one was placed, answered or not.
    co_await hf::waitSeconds(float(kPollSeconds));
  }
}

void BackendManager::Start_Get_Post_List() {
  Post->GetPostList(PostKind::admin,
                    [](bool isSuccess, const std::string&) { AfterPosts(isSuccess); });
}

bool BackendManager::IsBackendError(const BackendReply& reply) {
  if (reply.success) {
    hf::log::info("backend reply {}", reply.statusCode);
    return false;
  }
  hf::log::warn("backend reply {}", reply.statusCode);
  return true;
}

// Sign-up comes first, so one call serves new and returning players: status 409 means that the id
// exists, and the same id and password then go to CustomLogin. Another failure, such as 500, is
// only logged.
void BackendManager::Backend_Login(const std::string& id, const std::string& pw) {
  // The reply is handled on a later pump, so this reference is tested before use.
  hf::Ref<BackendManager> self(this);
  hf::services::hosted().backend.customSignUp(id, pw, [self, id, pw](const BackendReply& r) {
    if (!IsBackendError(r)) {
      hf::log::info("회원가입에 성공했습니다. : {}", r.statusCode);
    } else if (r.statusCode == "409") {
      hf::log::info("이미 회원가입이 되어 있습니다.");
      if (self) self->CustomLogin(id, pw);
    } else {
      hf::log::info("에러 발생");
    }
  });
}

void BackendManager::CustomLogin(const std::string& id, const std::string& pw) {
  hf::services::hosted().backend.customLogin(id, pw, [](const BackendReply& r) {
    hf::log::info("{}", IsBackendError(r) ? "로그인 에러" : "로그인 성공");
  });
}

// The blocking calls of BackendLogin pump the same queue, so handlers can also run outside this
// update.
void SendQueueMgr::update() {
  hf::services::hosted().backend.pump();
}

HF_REGISTER_COMPONENT(BackendManager);
HF_REGISTER_COMPONENT(SendQueueMgr);
