// A fresh folder for each test, named after the test and the test process (two test runs at
// once never share one) and removed afterwards, with a helper
// that writes a text file into it in GBK.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "common/textfile.h"

namespace testsupport {

struct TempFolder : ::testing::Test {
  std::filesystem::path dir;

  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    dir = std::filesystem::temp_directory_path() /
          ("waterworks_" + std::to_string(::getpid()) + "_" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // Writes UTF-8 text as a GBK file in the folder and returns its path.
  std::filesystem::path File(const std::string& name, const std::string& utf8) {
    const std::filesystem::path f = dir / name;
    std::string error;
    EXPECT_TRUE(common::ReplaceFile(f, *common::Utf8ToGbk(utf8), &error)) << error;
    return f;
  }
};

}  // namespace testsupport
