// Every fuzz target's check over its seed files and over the regression files that earlier
// fuzzing found (tests/fuzz/regressions/<target>/): each must be handled soundly.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/fuzz/fuzz_target.h"

namespace {

namespace fs = std::filesystem;

// The files named and the files in the folders named (relative to the source root), sorted.
std::vector<fs::path> Gather(const std::vector<std::string>& names) {
  std::vector<fs::path> places;
  for (const std::string& s : names) places.push_back(fs::path(SOURCE_ROOT) / s);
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

// The seed files and folders of a target, and its regression folder, as files.
std::vector<fs::path> Inputs(const fuzz::Target& t) {
  std::vector<std::string> places = t.seeds;
  places.push_back("tests/fuzz/regressions/" + t.name);
  return Gather(places);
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
      const std::string finding = fuzz::RunCheck(t, fuzz::FileBytes(f));
      EXPECT_EQ(finding, "") << f;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzInputs, testing::ValuesIn(TargetNames()),
                         [](const testing::TestParamInfo<std::string>& i) { return i.param; });

// The project files of the test fixtures by the reader that wrote them. Quarnel and Pellisk
// share one file (Pellisk appends its structures, Quarnel reads the first records), so their
// files are one family and not foreign to each other.
struct ProgramFiles {
  const char* reader;
  const char* family;
  std::vector<std::string> places;  // files and folders relative to the source root
};

const std::vector<ProgramFiles> kProgramFiles = {
    {"frame", "frame", {"tests/frame/data/example.Txt", "tests/frame/data/larger.Txt"}},
    {"culvert", "culvert", {"tests/fuzz/seeds/culvert"}},
    {"quarnel", "river", {"tests/fuzz/seeds/quarnel"}},
    {"pellisk", "river", {"tests/fuzz/seeds/pellisk"}},
    {"tamsery", "tamsery", {"tests/fuzz/seeds/tamsery"}},
    {"vintrel", "vintrel", {"tests/fuzz/seeds/vintrel", "tests/gravity_wall/data/huge_width.tl"}},
    {"ostrake", "ostrake", {"tests/fuzz/seeds/ostrake", "tests/balance_wall/data/huge_dimension.dat"}},
};

void PrintTo(const ProgramFiles& p, std::ostream* os) { *os << p.reader; }

class ForeignFiles : public testing::TestWithParam<ProgramFiles> {};

// Each reader, with a project of its own in memory, refuses every other program's file and
// changes neither the project nor the file.
TEST_P(ForeignFiles, AreRefusedAndChangeNothing) {
  const ProgramFiles& reader = GetParam();
  const fuzz::Target* target = nullptr;
  for (const auto& t : fuzz::Targets())
    if (t.name == reader.reader) target = &t;
  ASSERT_TRUE(target && target->foreign) << "no foreign-file check for " << reader.reader;
  const auto own = Gather(reader.places);
  ASSERT_FALSE(own.empty());
  for (const ProgramFiles& other : kProgramFiles) {
    if (std::string_view(other.family) == reader.family) continue;
    for (const fs::path& f : Gather(other.places))
      EXPECT_EQ(fuzz::RunForeignCheck(*target, own.front(), f), "")
          << reader.reader << " given " << f.lexically_relative(SOURCE_ROOT);
  }
}

INSTANTIATE_TEST_SUITE_P(Readers, ForeignFiles, testing::ValuesIn(kProgramFiles),
                         [](const testing::TestParamInfo<ProgramFiles>& i) {
                           return std::string(i.param.reader);
                         });

}  // namespace
