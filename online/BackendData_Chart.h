#pragma once
// The chart list (chart name -> the chart file the backend has selected for it) and the gold
// chart, whose rows describe the gold items that mailbox posts refer to.
#include <map>
#include <string>
#include <vector>

#include "online/BackendData_Base.h"

namespace BackendData::Chart {

class AllChart : public Base::Normal {
 public:
  void BackendLoad(AfterBackendLoadFunc after) override;
  const std::map<std::string, std::string>& Dictionary() const { return _chartDictionary; }
  const char* ClassName() const override { return "AllChart"; }

 private:
  std::map<std::string, std::string> _chartDictionary;
};

namespace GoldChart {

struct GoldChart {
  int itemId = 0;
  std::string itemName, itemType;
  int itemCharge = 0;
  std::string itemInfo;
};

class GoldChartManager : public Base::Chart {
 public:
  std::string GetChartFileName() const override { return "PostData_Gold"; }
  void LoadChartDataTemplate(const nlohmann::json& rows) override;
  const std::map<int, GoldChart>& Dictionary() const { return _dictionary; }
  const std::vector<GoldChart>& List() const { return _list; }
  const char* ClassName() const override { return "GoldChartManager"; }

 private:
  std::map<int, GoldChart> _dictionary;
  std::vector<GoldChart> _list;
};

}  // namespace GoldChart

}  // namespace BackendData::Chart
