// The culvert's report page: the one-cell example byte for byte against its golden page,
// the layout of long rows, and the Compute command's files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/textfile.h"
#include "culvert/compute.h"
#include "culvert/report.h"
#include "tests/culvert/culvert_builder.h"
#include "tests/frame/frame_builder.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using frametest::Uniform;

culvert::Project ComputedOneCell() {
  culverttest::TestCulvert c = culverttest::Box({3.0}, 2.0, 0.3, 0.4, 0.3);
  c.name = "例一";
  c.topLoads = {{Uniform(2, 3)}};
  c.bottomLoads = {{Uniform(-2, 3)}};
  culvert::Project p = culverttest::MakeProject(c);
  culvert::Analysis a;
  EXPECT_TRUE(culvert::Analyse(p, a).ok);
  return p;
}

using Folder = testsupport::TempFolder;

TEST_F(Folder, OneCellPageMatchesItsGoldenPage) {
  culvert::Project p = ComputedOneCell();
  const culvert::ComputeOutcome r = culvert::ComputeAndReport(p, dir);
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.message, "已运算完毕,可进行浏览或打印");
  const auto page = common::ReadBytes(dir / "QX-1a.out");
  ASSERT_TRUE(page);
  EXPECT_EQ(*page, *common::ReadBytes(fs::path(TEST_DATA_DIR) / "one_cell_QX-1a.out"));
}

// A node number of two digits fills its cell up to the first wall; values too wide for
// their cell move the rest of the row to a new line at that cell's tab stop.
TEST(CulvertReport, LongNumbersKeepTheirColumns) {
  culverttest::TestCulvert c = culverttest::Box({2, 2, 2, 2, 2}, 2.0, 0.3, 0.4, 0.3);
  culvert::Project p = culverttest::MakeProject(c);
  culvert::Analysis a;
  ASSERT_TRUE(culvert::Analyse(p, a).ok);
  p.M(1, culvert::kRight) = -12345.678f;
  const std::string page = culvert::Page(p).Utf8();
  EXPECT_NE(page.find("\r\n    ┃ 10 │ 0.0000   │"), std::string::npos);
  // "- 12345.6780" does not fit in its ten characters: the next wall, due in column 32,
  // starts a new line there.
  EXPECT_NE(page.find("│- 12345.6780\r\n" + std::string(31, ' ') + "│"), std::string::npos);
}

// A box of three cells without its top slab, standing on its inner walls: the page prints
// every row, numbers only.
TEST(CulvertReport, OpenTopPrintsNumbersOnly) {
  culverttest::TestCulvert c = culverttest::Box({2, 2.5, 2}, 2.0, 0, 0.4, 0.3);
  c.walls = {0.3, 0.3, 0, 0.3};
  c.bottomLoads = {{Uniform(-2, 2)}, {Uniform(-2, 2.5)}, {Uniform(-2, 2)}};
  culvert::Project p = culverttest::MakeProject(c);
  culvert::Analysis a;
  ASSERT_TRUE(culvert::Analyse(p, a).ok);
  const std::string page = culvert::Page(p).Utf8();
  for (const char* bad : {"nan", "NAN", "inf", "INF"}) EXPECT_EQ(page.find(bad), std::string::npos) << bad;
}

// A culvert that is refused writes no page, and an earlier page stays as it was.
TEST_F(Folder, RefusedComputeLeavesTheEarlierPage) {
  culvert::Project p = ComputedOneCell();
  ASSERT_TRUE(culvert::ComputeAndReport(p, dir).ok);
  const auto before = common::ReadBytes(dir / "QX-1a.out");
  p.L1(1) = 0;
  const culvert::ComputeOutcome r = culvert::ComputeAndReport(p, dir);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(p.Rounds, 21);
  EXPECT_EQ(common::ReadBytes(dir / "QX-1a.out"), before);
}

TEST_F(Folder, PageThatCannotBeWrittenIsAFailure) {
  culvert::Project p = ComputedOneCell();
  const culvert::ComputeOutcome r = culvert::ComputeAndReport(p, dir / "no such folder" / "deeper");
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("成果文件无法写入"), std::string::npos) << r.message;
  EXPECT_EQ(p.Rounds, 0);
}

}  // namespace
