/*
 * Points the global resources root at a temporary folder for the length of one test, then restores
 * the former root and deletes the folder.
 */
#pragma once
// A runtime on a stepped clock, and a resources folder of Lua files written by the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "scene/object.h"
#include "scene/runtime.h"
#include "scene/template.h"

namespace hf::test {

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name keep tests that run at the same time in separate folders.
    dir_ = std::filesystem::temp_directory_path() /
           ("halfturn-scene-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    previousRoot_ = resourcesRoot();
    setResourcesRoot(dir_.string());
    // Templates are shared across tests, and two tests may use the same name for different text.
    templates().clear();
  }
  void TearDown() override {
    setResourcesRoot(previousRoot_);
    templates().clear();
    std::filesystem::remove_all(dir_);
  }
  void write(const std::string& path, const std::string& text) {
    auto file = dir_ / path;
    // The path may hold folders, as in scenes/One.lua.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  void frames(int n, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i)
      runtime.frame(dt);
  }

  Runtime runtime;
  std::filesystem::path dir_;
  std::string previousRoot_;
};

}  // namespace hf::test
