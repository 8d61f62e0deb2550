// The report pages byte for byte (GBK, CR LF) against golden files: split and one channel,
// one page and two; and the lines that show the number forms of the pages.
#include "backwater/report.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "backwater/help_text.h"
#include "backwater/step.h"
#include "common/textfile.h"
#include "tests/backwater/fixtures.h"

namespace backwater {
namespace {

using testing::Example1;

std::string Golden(const std::string& name) {
  return common::ReadBytes(std::string(TEST_DATA_DIR) + "/" + name).value_or("missing " + name);
}

// BACKWATER_WRITE_GOLDEN=1 writes the pages as they now are (to be looked at before keeping).
void ExpectPage(const common::ReportPage& page, const std::string& name) {
  const std::string bytes = *common::Utf8ToGbk(page.Utf8());
  if (std::getenv("BACKWATER_WRITE_GOLDEN")) {
    std::string error;
    ASSERT_TRUE(common::ReplaceFile(std::string(TEST_DATA_DIR) + "/" + name, bytes, &error));
  }
  EXPECT_EQ(bytes, Golden(name)) << name;
}

// Eleven reaches of one channel (so the result table goes to page 2), with a place name of
// six Chinese characters, one of Latin letters and one empty.
Project ElevenReaches() {
  Project p = testing::Rectangular(11, 100, 0.002, 20, 0.03f, 50, 1.45, 0.2, 1.5);
  for (int i = 0; i <= p.N; ++i)
    for (int j = 0; j <= p.Top(i); ++j) p.Z(i, j) -= 60;
  p.Z0 -= 60;
  p.L0 = 950.4f;
  p.AA2[3] = "六个汉字地点";
  p.AA2[4] = "Bridge 4";
  p.AA2[5] = "";
  return p;
}

Project ExampleOnTwoPages() {
  Project p = Example1();
  const Project tables = p;
  p.MN = 11;  // N·MN = 44: the result table moves to page 2
  p.Dimension();
  p.M = tables.M;
  p.AA2 = tables.AA2;
  p.L = tables.L;
  p.Q = tables.Q;
  p.N0 = tables.N0;
  p.NL = tables.NL;
  for (int i = 0; i <= p.N; ++i) {
    for (int j = 0; j <= 3; ++j) {
      p.Z(i, j) = tables.Z(i, j);
      p.BY(i, j) = tables.BY(i, j);
      p.BL(i, j) = tables.BL(i, j);
    }
    p.Wy(i, 0) = tables.Wy(i, 0);
  }
  return p;
}

TEST(ReportPages, MatchGoldenFiles) {
  struct Case {
    const char* name;
    Project project;
  };
  const std::vector<Case> cases = {{"split_one_page", Example1()},
                                   {"plain_one_page", testing::TwoSections()},
                                   {"split_two_pages", ExampleOnTwoPages()},
                                   {"plain_two_pages", ElevenReaches()}};
  for (const Case& c : cases) {
    const Computation run = Compute(c.project);
    ASSERT_TRUE(run.completed) << c.name << run.refusal << run.stop;
    ExpectPage(run.pages.first, std::string(c.name) + "_HD-2A.out");
    EXPECT_EQ(run.pages.second.has_value(), HasSecondPage(c.project.N, c.project.MN)) << c.name;
    if (run.pages.second) ExpectPage(*run.pages.second, std::string(c.name) + "_HD-2B.out");
  }
}

// The number forms the pages use, line by line.
TEST(ReportPages, NumberForms) {
  const Computation run = Compute(ElevenReaches());
  ASSERT_TRUE(run.completed);
  const std::string page1 = run.pages.first.Utf8(), page2 = run.pages.second->Utf8();
  EXPECT_NE(page1.find("\r\n           局部扩展损失系数  C1= 0 \r\n"), std::string::npos);
  EXPECT_NE(page1.find("\r\n           河口与 0+000 的距 L0= 950.4 \r\n"), std::string::npos);
  // Station 950.4 + 100: 1050.4 m written as a blank, 1, a blank, "+", a blank and 050.
  EXPECT_NE(page2.find("│ 1 + 050"), std::string::npos);
  const std::string example = Compute(Example1()).pages.first.Utf8();
  EXPECT_NE(example.find("\r\n           局部扩展损失系数  C1=-.33 \r\n"), std::string::npos);
  EXPECT_NE(example.find("\r\n┃ 0  │ 34     45     10   │ 35 "), std::string::npos);
}

TEST(ReportPages, SavedInGbkWithCrLf) {
  const auto dir = std::filesystem::temp_directory_path() / "backwater_report_test";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const Computation run = Compute(ExampleOnTwoPages());
  std::string error;
  ASSERT_TRUE(SavePages(dir, run.pages, &error)) << error;
  EXPECT_EQ(common::ReadBytes(dir / "HD-2A.out"), Golden("split_two_pages_HD-2A.out"));
  EXPECT_EQ(common::ReadBytes(dir / "HD-2B.out"), Golden("split_two_pages_HD-2B.out"));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace backwater

namespace backwater {
namespace {

// The help file is written in the Chinese code page: every line of the text must convert.
TEST(UsageText, EveryLineConvertsToGbk) {
  const std::vector<std::string> text = UsageText();
  ASSERT_GT(text.size(), 100u);
  for (const std::string& line : text) EXPECT_TRUE(common::Utf8ToGbk(line)) << line;
  EXPECT_EQ(text[1], "    天然河道水面线计算说明：");
  EXPECT_EQ(text.back(), "");
}

}  // namespace
}  // namespace backwater
