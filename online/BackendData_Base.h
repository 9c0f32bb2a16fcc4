#pragma once
// The loaders of the game backend's server data. Each reports its end through one callback with
// its outcome, its class name, the loading operation's name and an error text (empty on success).
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace BackendData::Base {

class Normal {
 public:
  using AfterBackendLoadFunc = std::function<void(bool isSuccess, std::string className,
                                                  std::string functionName, std::string errorInfo)>;
  virtual ~Normal() = default;
  // The base version reports success at once.
  virtual void BackendLoad(AfterBackendLoadFunc after);
  virtual const char* ClassName() const { return "Normal"; }
};

// A chart: a data table of the backend, found through the chart list by its name.
class Chart : public Normal {
 public:
  // Turns the chart's rows into the loader's data; throws on a row it cannot take.
  virtual void LoadChartDataTemplate(const nlohmann::json& rows) = 0;
  virtual std::string GetChartFileName() const = 0;
  // Loads the contents of the chart named by GetChartFileName().
  void BackendChartDataLoad(AfterBackendLoadFunc after);
  void BackendLoad(AfterBackendLoadFunc after) override { BackendChartDataLoad(std::move(after)); }
  const char* ClassName() const override { return "Chart"; }
};

// A per-player table of game data. Derived classes say which table and column, what a fresh
// row holds and where a loaded row goes.
class GameData : public Normal {
 public:
  virtual std::string GetTableName() const = 0;
  virtual std::string GetColumName() const = 0;  // empty: the whole row
  virtual nlohmann::json GetParam() const = 0;
  virtual void InitializeData() = 0;
  virtual void SetServerDataToLocal(const nlohmann::json& data) = 0;

  // Reads the player's row (inserting a fresh one when there is none) into SetServerDataToLocal.
  void BackendLoad(AfterBackendLoadFunc after) override;
  // Writes GetParam() over the player's row.
  void Update(AfterBackendLoadFunc after);
  const char* ClassName() const override { return "GameData"; }

  bool IsChangeData = false;

 protected:
  std::string _inDate;
};

}  // namespace BackendData::Base
