#pragma once
// The game-backend controller: readies the backend service and its request pump, signs the
// player up or in with an account named after the signed-in user, owns the mailbox store and the
// chart loaders, and asks for the administrator's posts at once and then every 60 s, lighting the
// mailbox button's dot while posts are waiting.
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "backend/backend.h"
#include "core/sequence.h"
#include "online/BackendData_Chart.h"
#include "online/BackendData_Post.h"
#include "scene/component.h"

class BackendManager : public hf::Component {
  HF_COMPONENT(BackendManager)

 public:
  struct BackendChart {
    std::shared_ptr<BackendData::Chart::AllChart> ChartInfo =
        std::make_shared<BackendData::Chart::AllChart>();
    std::shared_ptr<BackendData::Chart::GoldChart::GoldChartManager> Gold =
        std::make_shared<BackendData::Chart::GoldChart::GoldChartManager>();
  };
  using BackendLoadStep = std::function<void()>;

  // The live controller of the online root, or null.
  static BackendManager* Current();

  std::shared_ptr<BackendData::Post::PostManager> Post =
      std::make_shared<BackendData::Post::PostManager>();
  BackendChart Chart;
  static constexpr double kPollSeconds = 60;

  void Init();
  void Backend_Login(const std::string& id, const std::string& pw);
  void CustomLogin(const std::string& id, const std::string& pw);
  // Logs the reply's status (a warning when it failed); true when it failed.
  static bool IsBackendError(const hf::services::BackendReply& reply);
  // One request for the administrator's posts; the main menu sends it when it starts.
  void Start_Get_Post_List();
  hf::Sequence GetAdminPostList();
  void StartUpdate();
  void CreateSendQueueMgr();
  void InitInGameData();
  void LoadPost();
  void NextStep(bool isSuccess, const std::string& className, const std::string& funcName,
                const std::string& errorInfo);

 private:
  bool _isErrorOccured = false;  // ends the poll at its next turn; nothing sets it
  std::deque<BackendLoadStep> _initializeStep;
};

// The request pump: hands the backend's replies to their handlers once a frame.
class SendQueueMgr : public hf::Component {
  HF_COMPONENT(SendQueueMgr)

 public:
  void update() override;
};
