/*
 * Fills two lookup tables from backend replies: chart names with their selected file ids, and gold
 * items by id. The first has to be loaded before the second, because the gold chart's contents are
 * fetched by the file id listed under its name. A row that cannot be taken throws, which the reply
 * handler turns into a failed load.
 */
#include "online/BackendData_Chart.h"

#include "core/log.h"
#include "hosted.h"
#include "online/json_numbers.h"

namespace BackendData::Chart {

void AllChart::BackendLoad(AfterBackendLoadFunc after) {
  hf::services::hosted().backend.getChartList([this, after](const hf::services::BackendReply& r) {
    hf::log::info("chart list: {}", r.summary());
    bool isSuccess = false;
    std::string errorInfo;
    try {
      if (!r.success) throw std::runtime_error(r.summary());
      for (const auto& row : r.body.at("rows")) {
        std::string name = row.at("chartName").get<std::string>();
        std::string fileId = row.at("selectedChartFileId").get<std::string>();
        hf::log::info("chartName : {}", name);
        hf::log::info("selectedChartFileld : {}", fileId);
        // The first file id for a name stands: if one name comes with ids 7 and then 9, 7 is kept
        // and the load still succeeds.
        if (_chartDictionary.contains(name)) {
          hf::log::warn("동일한 차트 키 값이 존재합니다. : {} - {}", name, fileId);
          continue;
        }
        _chartDictionary.emplace(name, fileId);
      }
      isSuccess = true;
    } catch (const std::exception& e) {
      errorInfo = e.what();
    }
    after(isSuccess, ClassName(), "BackendLoad", errorInfo);
  });
}

namespace GoldChart {

void GoldChartManager::LoadChartDataTemplate(const nlohmann::json& rows) {
  for (const auto& row : rows) {
    GoldChart item;
    if (!online::ReadInt(row.at("ItemId"), item.itemId) ||
        !online::ReadInt(row.at("ItemCharge"), item.itemCharge))
      throw std::runtime_error("a gold chart row has an id or a charge that is not an integer");
    // The text fields are optional: a missing one reaches ReadText as a null value, whereas a
    // missing id or charge throws.
    item.itemName = online::ReadText(row.value("ItemName", nlohmann::json()));
    item.itemType = online::ReadText(row.value("ItemType", nlohmann::json()));
    item.itemInfo = online::ReadText(row.value("ItemInfo", nlohmann::json()));
    if (_dictionary.contains(item.itemId))
      throw std::runtime_error("the gold chart has the id " + std::to_string(item.itemId) +
                               " twice");
    // Both containers are filled only once the id has proved new, so they hold the same items.
    _dictionary.emplace(item.itemId, item);
    _list.push_back(item);
  }
}

}  // namespace GoldChart

}  // namespace BackendData::Chart
