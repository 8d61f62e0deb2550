// Pellisk's report pages byte for byte (GBK, CR LF) against golden files, the page rules,
// and the warning lines of a trial level outside a section's table.
#include "backwater_bridges/report.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "common/textfile.h"
#include "tests/backwater_bridges/fixtures.h"

using namespace backwater_bridges;
using namespace backwater_bridges::testing;

namespace {

namespace fs = std::filesystem;

struct TempDir {
  fs::path path = fs::temp_directory_path() / ("pellisk_report_" + std::to_string(::getpid()));
  TempDir() { fs::create_directories(path); }
  ~TempDir() { fs::remove_all(path); }
};

std::string Golden(const std::string& name) {
  return common::ReadBytes(fs::path(TEST_DATA_DIR) / name).value_or("(missing " + name + ")");
}

// Computes the project, writes its pages into a fresh folder and compares each page that
// should exist with its golden file; a page that should not exist is not written.
void ExpectPages(const Project& p, const std::string& prefix, bool b, bool c) {
  const Computation run = Compute(p);
  ASSERT_TRUE(run.ok) << run.message;
  TempDir dir;
  std::string error;
  ASSERT_TRUE(WritePages(dir.path, MakePages(p, run.results), &error)) << error;
  for (const auto& [name, expected] :
       {std::pair{kPageA, true}, std::pair{kPageB, b}, std::pair{kPageC, c}}) {
    const fs::path path = dir.path / name;
    ASSERT_EQ(fs::exists(path), expected) << name;
    if (expected) {
      EXPECT_EQ(*common::ReadBytes(path), Golden(prefix + name)) << name;
    }
  }
}

}  // namespace

TEST(Pages, WorkedExampleWithStructures) {
  // One page of results (N·MN = 12) and page 3 with the three structures in the order met.
  ExpectPages(ExampleWithStructures(), "structures_", false, true);
}

TEST(Pages, ElevenReachesPutTheResultsOnPageTwo) {
  // No structures: no page 3. A warning line stands before the separator of section 6.
  ExpectPages(ElevenReaches(), "eleven_", true, false);
}

// The result row of section 0 on page 1.
std::string RowOfSectionZero(const Project& p, const Results& r) {
  const std::string a = MakePages(p, r).a;
  const size_t at = a.find("  ┃ 0");
  if (at == std::string::npos) return "(no row of section 0)";
  return a.substr(at, a.find("\r\n", at) - at);
}

TEST(Pages, RowOfSectionZeroShowsTheLevelBelowItsStructures) {
  // The row of a section with structures shows the level below them, its velocity and area:
  // at section 0 the starting level Z0, as in the same river without structures.
  Project river = ExampleWithStructures();
  river.Bridge = backwater::kNo;
  const Computation plain = Compute(river);
  ASSERT_TRUE(plain.ok) << plain.message;
  const std::string expected = RowOfSectionZero(river, plain.results);
  EXPECT_NE(expected.find(" 34.8 "), std::string::npos) << expected;
  for (const std::vector<int>& atMouth : {std::vector<int>{1}, std::vector<int>{1, 3}}) {
    Project p = ExampleWithStructures();
    for (int ix : atMouth) p.N4[ix] = 0;
    const Computation c = Compute(p);
    ASSERT_TRUE(c.ok) << c.message;
    ASSERT_EQ(c.results.runs.size(), 3u);
    EXPECT_GT(c.results.ZC[0], p.Z0);  // raised for the next reach and the drawing
    EXPECT_EQ(RowOfSectionZero(p, c.results), expected) << atMouth.size() << " at section 0";
  }
}

TEST(Pages, WarningLinesAndMessages) {
  // Above the top of section 5, whose top level is 7.
  const RangeWarning above{true, 5, 7};
  EXPECT_EQ(WarningWindowLine(above), "第 5 断面,水位zc( 5 )>z( 5 , 7 )要提高或加密水位; ");
  EXPECT_EQ(WarningMessage(above),
            "水位溢出,须提高计算水位,以后得出结果是不准确，溢出位置见左下角或成果");
  const RangeWarning below{false, 12, 3};
  EXPECT_EQ(WarningWindowLine(below), "第 12 断面,水位:ZC( 12 )<Z( 12 , 0 )要降低0级水位");
  EXPECT_EQ(WarningMessage(below), ",须降低起调水位,见左下角或成果");
}

TEST(Pages, AFolderThatCannotBeWrittenIsSaid) {
  const Project p = ExampleWithStructures();
  const Computation run = Compute(p);
  ASSERT_TRUE(run.ok);
  std::string error;
  EXPECT_FALSE(WritePages("/proc/no-such-folder", MakePages(p, run.results), &error));
  EXPECT_FALSE(error.empty());
}
