/*
 * Loads charts and per-player rows from the hosted backend and reports each outcome through the
 * caller's callback. A chart load finds its file id in the live BackendManager's chart list, so
 * that list has to be filled beforehand. A row load remembers the row's inDate, which Update needs
 * to address the same row. A reply body that cannot be read ends as a failed load.
 */
#include "online/BackendData_Base.h"

#include "core/log.h"
#include "hosted.h"
#include "online/BackendManager.h"

namespace BackendData::Base {

void Normal::BackendLoad(AfterBackendLoadFunc after) {
  after(true, ClassName(), "BackendLoad", "");
}

void Chart::BackendChartDataLoad(AfterBackendLoadFunc after) {
  std::string name = GetChartFileName();
  std::string className = ClassName();
  const char* function = "BackendChartDataLoad";
  BackendManager* manager = BackendManager::Current();
  const auto* list = manager ? &manager->Chart.ChartInfo->Dictionary() : nullptr;
  // With no manager this iterator is only value-initialised; the condition below tests list first,
  // so it is never compared.
  auto found = list ? list->find(name) : decltype(list->end()){};
  // A name missing from the list is reported before this call returns, while a found one is
  // answered from the reply handler.
  if (!list || found == list->end()) {
    after(false, className, function, "차트에 " + name + "에 대한 정보가 존재하지 않습니다.");
    return;
  }
  std::string fileId = found->second;
  hf::services::hosted().backend.getChartContents(
      fileId, [this, after, className, function, fileId](const hf::services::BackendReply& r) {
        hf::log::info("chart {}: {}", fileId, r.summary());
        bool isSuccess = false;
        std::string errorInfo;
        try {
          if (r.success) {
            LoadChartDataTemplate(r.body.at("rows"));
            isSuccess = true;
          } else {
            errorInfo = r.summary();
            hf::log::warn("{}", errorInfo);
          }
        } catch (const std::exception& e) {
          errorInfo = e.what();
          hf::log::warn("{}", errorInfo);
        }
        after(isSuccess, className, function, errorInfo);
      });
}

void GameData::BackendLoad(AfterBackendLoadFunc after) {
  auto& backend = hf::services::hosted().backend;
  std::string className = ClassName();
  backend.getMyGameData(GetTableName(), [this, after, className](const auto& r) {
    try {
      if (!r.success) throw std::runtime_error(r.summary());
      const auto& rows = r.body.at("rows");
      if (rows.empty()) {
        // InitializeData runs first so that GetParam can supply a fresh row's values; the load
        // then succeeds only if the insert does.
        InitializeData();
        hf::services::hosted().backend.insertGameData(
            GetTableName(), GetParam(), [this, after, className](const auto& made) {
              if (made.success) _inDate = made.body.value("inDate", "");
              after(made.success, className, "BackendLoad", made.success ? "" : made.summary());
            });
        return;
      }
      _inDate = rows[0].value("inDate", "");
      std::string column = GetColumName();
      // An empty column name hands over the whole row; otherwise a row without that column throws
      // and the load fails.
      SetServerDataToLocal(column.empty() ? rows[0] : rows[0].at(column));
      after(true, className, "BackendLoad", "");
    } catch (const std::exception& e) {
      after(false, className, "BackendLoad", e.what());
    }
  });
}

void GameData::Update(AfterBackendLoadFunc after) {
  std::string className = ClassName();
  hf::services::hosted().backend.updateGameData(
      GetTableName(), _inDate, GetParam(), [this, after, className](const auto& r) {
        // A failed write leaves the flag set.
        if (r.success) IsChangeData = false;
        after(r.success, className, "Update", r.success ? "" : r.summary());
      });
}

}  // namespace BackendData::Base
