// Every fuzz target's check over its seed files and over the regression files that earlier
// fuzzing found (tests/fuzz/regressions/<target>/): each must be handled soundly.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/fuzz/fuzz_target.h"

namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The seed files and folders of a target, and its regression folder, as files.
std::vector<fs::path> Inputs(const fuzz::Target& t) {
  std::vector<fs::path> places;
  for (const std::string& s : t.seeds) places.push_back(fs::path(SOURCE_ROOT) / s);
  places.push_back(fs::path(SOURCE_ROOT) / "tests/fuzz/regressions" / t.name);
  std::vector<fs::path> files;
  for (const fs::path& p : places) {
    if (fs::is_regular_file(p)) files.push_back(p);
    if (!fs::is_directory(p)) continue;
    for (const auto& e : fs::directory_iterator(p))
      if (e.is_regular_file()) files.push_back(e.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<std::string> TargetNames() {
  std::vector<std::string> names;
  for (const auto& t : fuzz::Targets()) names.push_back(t.name);
  return names;
}

class FuzzInputs : public testing::TestWithParam<std::string> {};

TEST_P(FuzzInputs, AreHandledSoundly) {
  for (const auto& t : fuzz::Targets()) {
    if (t.name != GetParam()) continue;
    const auto files = Inputs(t);
    EXPECT_FALSE(files.empty()) << "no seed files for " << t.name;
    for (const fs::path& f : files) {
      const std::string finding = fuzz::RunCheck(t, Bytes(f));
      EXPECT_EQ(finding, "") << f;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzInputs, testing::ValuesIn(TargetNames()),
                         [](const testing::TestParamInfo<std::string>& i) { return i.param; });

}  // namespace
