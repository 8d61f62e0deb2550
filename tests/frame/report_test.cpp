// Report pages 1 and 2: the help example byte for byte against its golden pages, and the
// line forms of the worked numbers (fields, masks, tab stops, empty rows).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/textfile.h"
#include "frame/compute.h"
#include "frame/report.h"
#include "tests/frame/frame_builder.h"

namespace {

namespace fs = std::filesystem;
using frame::kDown;
using frame::kLeft;
using frame::kRight;
using frame::kUp;

std::vector<std::string> Lines(const common::ReportPage& page) {
  std::vector<std::string> out;
  std::string all = page.Utf8(), line;
  for (size_t i = 0; i < all.size(); ++i) {
    if (all[i] == '\r' && i + 1 < all.size() && all[i + 1] == '\n') {
      out.push_back(line);
      line.clear();
      ++i;
    } else {
      line.push_back(all[i]);
    }
  }
  return out;
}

bool Contains(const std::vector<std::string>& lines, const std::string& want) {
  for (const auto& l : lines)
    if (l == want) return true;
  return false;
}

TEST(Report, HelpExamplePagesMatchTheirGoldenFiles) {
  frame::Project p = frametest::MakeProject(frametest::HelpExample());
  const fs::path dir = fs::temp_directory_path() / "frame_report_golden";
  fs::remove_all(dir);
  fs::create_directories(dir);
  const frame::ComputeReport r = frame::ComputeAndReport(p, dir);
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.message, "已运算完毕,可进行浏览或打印");
  for (const char* page : {"QX-1a.out", "QX-1b.out"}) {
    auto got = common::ReadBytes(dir / page);
    auto want = common::ReadBytes(fs::path(TEST_DATA_DIR) / (std::string("example_") + page));
    ASSERT_TRUE(got && want) << page;
    EXPECT_TRUE(*got == *want) << page << " differs from its golden file";
  }
  // A second Compute rewrites both pages the same way.
  ASSERT_TRUE(frame::ComputeAndReport(p, dir).ok);
  EXPECT_EQ(*common::ReadBytes(dir / "QX-1b.out"),
            *common::ReadBytes(fs::path(TEST_DATA_DIR) / "example_QX-1b.out"));
  fs::remove_all(dir);
}

// A frame of 3 storeys and 4 rows with hand-set values for the line forms.
struct Page1Fixture : ::testing::Test {
  frame::Project p;
  frame::Analysis a;
  void SetUp() override {
    p.ProjectName = "某闸";
    p.Resize(3, 4);
    p.L1(1) = 6;
    p.L1(2) = 0.45f;
    p.L1(3) = 4.5f;
    p.H1(1) = 3.6f;
    p.H1(2) = 3.3f;
    p.H1(3) = 3;
    p.MS(1) = 12;
    p.MS(2) = 3.3f;
    a.Stiffness.Resize(12);
    a.Factor.Resize(12);
    a.SFC.Resize(12);
    a.MR.Resize(12);
    a.Stiffness(7, kDown) = 0.0009f;
    a.Factor(7, kUp) = 1;
    a.MR(7, kRight) = -1.23456f;
    p.B2(7, kDown) = 0.3f;
    p.H2(7, kDown) = 0.4f;
    p.H2(7, kRight) = 0.5f;  // node 7 is in row 3: an inner row, full row
    p.H2(5, kRight) = 0;     // node 5 is in row 1 without a right beam: empty factor row
  }
};

TEST_F(Page1Fixture, FieldsMasksAndTabStops) {
  const auto lines = Lines(frame::Page1(p, a));
  EXPECT_TRUE(Contains(lines, "        ***         某闸工程框架结构计算       ***   "));
  EXPECT_TRUE(Contains(lines, "           框架层数      N= 3  层"));
  EXPECT_TRUE(Contains(lines, "               第  1  跨度   L( 1 )= 6  米"));
  EXPECT_TRUE(Contains(lines, "               第  2  跨度   L( 2 )= .45  米"));
  EXPECT_TRUE(Contains(lines, "               第  1  层高   H( 1 )= 3.6  米"));
  // Node 7: the first wall is the tenth character; stiffness 0.0009 → 0.000900.
  EXPECT_TRUE(Contains(lines,
      "    ┃ 7  │  0.300 │  0.400 │  0.000 │  0.500 │0.000900  │0.000000  │  0.000   ┃"));
  // Factor 1 → 1.000, rotation moment −1.23456 → -1.2346.
  EXPECT_TRUE(Contains(lines,
      "    ┃ 7  │1.000   │0.000   │0.000   │0.000   ┃0.0000  │-1.2346 │0.0000  │0.0000  ┃"));
  // A row-1 node without its right beam: an empty row in the factor table.
  EXPECT_TRUE(Contains(lines,
      "    ┃ 5  │        │        │        │        ┃        │        │        │        ┃"));
  // Node 12: no blank from the tab stop.
  EXPECT_TRUE(Contains(lines,
      "    ┃ 12 │  0.000 │  0.000 │  0.000 │  0.000 │0.000000  │0.000000  │  0.000   ┃"));
  // Storey moments 12 and 3.3.
  EXPECT_TRUE(Contains(lines, "    ┃ 1    │ 12.000     │            ┃"));
  EXPECT_TRUE(Contains(lines, "    ┃ 2    │ 3.300      │            ┃"));
}

TEST_F(Page1Fixture, ANodeNumberOfThreeDigitsPushesTheTabStopToTheNextLine) {
  frame::Project q;
  q.Resize(1, 123);
  for (int j = 1; j < 123; ++j) q.L1(j) = 1;
  q.H1(1) = 3;
  frame::Analysis b;
  b.Stiffness.Resize(123);
  b.Factor.Resize(123);
  b.SFC.Resize(123);
  b.MR.Resize(123);
  const auto lines = Lines(frame::Page1(q, b));
  const auto at = std::find(lines.begin(), lines.end(), "    ┃ 123 ");
  ASSERT_NE(at, lines.end());
  EXPECT_EQ(at[1].substr(0, 9), std::string(9, ' '));
}

TEST(Report, Page2EmptyRowsAndMasks) {
  frame::Project p;
  p.Resize(2, 2);
  p.ResizeResults();
  p.H2(1, kRight) = 0.5f;           // node 1 full
  p.H2(2, kLeft) = 0;               // node 2 (row P) without left beam: empty
  p.H2(3, kRight) = 0.5f;
  p.H2(4, kLeft) = 0.5f;
  p.M(1, kUp) = -1.5f;
  p.Q(1, kRight) = 2.25f;
  p.NA(1, kDown) = -12.345f;
  p.MG(1) = 3.21f;
  p.VG(1) = -10;
  const auto lines = Lines(frame::Page2(p));
  EXPECT_TRUE(Contains(lines,
      "    ┃ 1  │- 1.5000  │ 0.0000   │ 0.0000   │ 0.0000   │ 0.0000   │ 0.0000   ┃"));
  EXPECT_TRUE(Contains(lines,
      "    ┃ 2  │          │          │          │          │          │          ┃"));
  EXPECT_TRUE(Contains(lines,
      "    ┃ 1  │0.000   │2.250   │0.000   │0.000   ┃0.00    │0.00    │-12.35  │0.00    ┃"));
  // The base table prints −VG: compression positive.
  EXPECT_TRUE(Contains(lines, "    ┃ 1    │ 3.2100     │ 0.0000     │ 10.0000    ┃"));
}

}  // namespace

namespace {

TEST(Report, PagesThatCannotBeWrittenAreAFailure) {
  frame::Project p = frametest::MakeProject(frametest::HelpExample());
  const frame::ComputeReport r =
      frame::ComputeAndReport(p, fs::temp_directory_path() / "frame_no_such_folder" / "deeper");
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("成果文件无法写入"), std::string::npos) << r.message;
  EXPECT_EQ(p.Rounds, 0);
}

// The two pages are one report: when the second cannot be written the first stays as it was.
TEST(Report, SecondPageThatCannotBeWrittenKeepsTheFirst) {
  frame::Project p = frametest::MakeProject(frametest::HelpExample());
  const fs::path dir = fs::temp_directory_path() / "frame_report_pair";
  fs::remove_all(dir);
  fs::create_directories(dir / "QX-1b.out");
  std::string error;
  ASSERT_TRUE(common::WriteGbkFile(dir / "QX-1a.out", "上次的第一页\n", &error)) << error;
  const frame::ComputeReport r = frame::ComputeAndReport(p, dir);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("QX-1b.out"), std::string::npos) << r.message;
  EXPECT_EQ(common::ReadGbkFile(dir / "QX-1a.out"), "上次的第一页\r\n");
  fs::remove_all(dir);
}

}  // namespace
