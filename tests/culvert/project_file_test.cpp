// The culvert project file: its record layout and line count, reading back what was written
// (the tiny bottom level height included), and files that are refused with the project in
// memory unchanged.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/textfile.h"
#include "culvert/project_file.h"
#include "tests/culvert/culvert_builder.h"
#include "tests/frame/frame_builder.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using frametest::Point;
using frametest::Uniform;

int CountLines(const std::string& s) {
  int n = 0;
  for (size_t i = 0; i + 1 < s.size(); ++i)
    if (s[i] == '\r' && s[i + 1] == '\n') ++n;
  return n;
}

culvert::Project TwoCells() {
  culverttest::TestCulvert c = culverttest::Box({3.0, 2.5}, 2.0, 0.3, 0.4, 0.3);
  c.name = "双孔";
  c.topLoads = {{Uniform(2, 3)}, {Point(4, 1.25)}};
  c.bottomLoads = {{Uniform(-2.5, 3)}, {}};
  c.wallLoads = {{Uniform(1.5, 2)}, {}, {Uniform(-1.5, 2)}};
  return culverttest::MakeProject(c);
}

// The text with line `line` (1-based) put in place of what it held.
std::string WithLine(const std::string& text, int line, const std::string& put) {
  size_t at = 0;
  for (int i = 1; i < line; ++i) at = text.find("\r\n", at) + 2;
  return text.substr(0, at) + put + text.substr(text.find("\r\n", at));
}

using ProjectFile = testsupport::TempFolder;

TEST_F(ProjectFile, LayoutHas34PPlus4LinesAndReadsBackTheSame) {
  for (const culvert::Project& p : {TwoCells(), culverttest::MakeProject(culverttest::Box({3}, 2, 0.3, 0.4, 0.3))}) {
    const std::string text = culvert::ProjectText(p);
    EXPECT_EQ(CountLines(text), 34 * p.P + 4);
    culvert::Project q;
    std::string error;
    ASSERT_TRUE(culvert::ReadProjectText(text, q, &error)) << error;
    EXPECT_EQ(culvert::ProjectText(q), text);
    EXPECT_EQ(q.P3, p.P3);
    EXPECT_EQ(q.HHH2, p.HHH2);
    EXPECT_EQ(q.H1(1), p.H1(1));
    EXPECT_EQ(q.L1(q.P), 0.0f);
    for (int k = 1; k <= p.Nodes(); ++k)
      for (int d = 0; d < 4; ++d) {
        EXPECT_EQ(q.MF(k, d), p.MF(k, d));
        EXPECT_EQ(q.QF(k, d), p.QF(k, d));
        EXPECT_EQ(q.KQ(k, d), p.KQ(k, d));
      }
  }
}

TEST_F(ProjectFile, FirstRecordsHoldTheHeaderAndTheTinyBottomLevel) {
  const std::string text = culvert::ProjectText(TwoCells());
  EXPECT_TRUE(text.starts_with("\"双孔\",2,2,3,0,2,0.3,0.4\r\n3\r\n2.5\r\n2E-05\r\n2\r\n")) << text.substr(0, 60);
  // The last record: the foot values of the last wall.
  EXPECT_TRUE(text.ends_with("\r\n0,0\r\n"));
}

// Level heights printed to seven digits, as singles once were, still agree with the axis
// height and are read as they stand: 2.3E-05 is not quite 1e-05 × 2.3 as a single.
TEST_F(ProjectFile, LevelHeightsRoundedLikeASingleAreKeptAsTheyStand) {
  culvert::Project p = TwoCells();
  p.HHH1 = 2.3f;
  culvert::SetLevels(p);
  std::string text = WithLine(culvert::ProjectText(p), 4, "2.3E-05");
  culvert::Project q;
  std::string error;
  ASSERT_TRUE(culvert::ReadProjectText(text, q, &error)) << error;
  EXPECT_EQ(q.H1(1), 2.3E-05f);
  EXPECT_NE(q.H1(1), p.H1(1));
}

TEST_F(ProjectFile, SaveOpenSaveWritesTheSameBytes) {
  const culvert::Project p = TwoCells();
  std::string error;
  ASSERT_TRUE(culvert::SaveProject(p, dir / "a.Txt", &error)) << error;
  culvert::Project q;
  q.Rounds = 21;
  ASSERT_TRUE(culvert::OpenProject(dir / "a.Txt", q, &error)) << error;
  EXPECT_EQ(q.Rounds, 0);
  EXPECT_EQ(q.FilePath, (dir / "a.Txt").string());
  ASSERT_TRUE(culvert::SaveProject(q, dir / "b.Txt", &error)) << error;
  EXPECT_EQ(*common::ReadBytes(dir / "b.Txt"), *common::ReadBytes(dir / "a.Txt"));
}

// A file that is not a whole culvert project is refused with a message saying where, and the
// project in memory stays as it was.
struct BadFile {
  const char* name;
  std::string text;
  const char* says;
};

class BadFiles : public ProjectFile, public ::testing::WithParamInterface<BadFile> {};

void PrintTo(const BadFile& b, std::ostream* os) { *os << b.name; }

TEST_P(BadFiles, AreRefusedAndTheProjectStays) {
  const culvert::Project before = TwoCells();
  culvert::Project p = before;
  std::string error;
  const fs::path f = File("bad.Txt", GetParam().text);
  EXPECT_FALSE(culvert::OpenProject(f, p, &error));
  EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
  EXPECT_EQ(culvert::ProjectText(p), culvert::ProjectText(before));
}

std::string Cut(const std::string& text, int lines) {
  size_t at = 0;
  for (int i = 0; i < lines; ++i) at = text.find("\r\n", at) + 2;
  return text.substr(0, at);
}

INSTANTIATE_TEST_SUITE_P(
    Open, BadFiles,
    ::testing::Values(
        BadFile{"frame_file", "\"例一\",2,3,0\r\n4.5\r\n4.5\r\n3.6\r\n3.3\r\n", "不是箱涵的资料"},
        BadFile{"cells_and_walls_disagree", "\"x\",2,2,4,0,2,0.3,0.4\r\n", "不是箱涵的资料"},
        BadFile{"no_cell", "\"x\",2,0,1,0,2,0.3,0.4\r\n", "不是箱涵的资料"},
        BadFile{"too_many_cells", "\"x\",2,30000,30001,0,2,0.3,0.4\r\n", "P3 为 1 至 16382"},
        BadFile{"ends_early", Cut(culvert::ProjectText(TwoCells()), 50), "提前结束"},
        BadFile{"not_a_number", "\"x\",2,1,2,0,2,0.3,abc\r\n", "第 1 行第 8 项"},
        BadFile{"beyond_a_single", "\"x\",2,1,2,0,2,0.3,1e39\r\n", "超出单精度实数"},
        BadFile{"empty", "", "第 1 行"},
        BadFile{"bottom_level_beyond_the_axis_height", WithLine(culvert::ProjectText(TwoCells()), 4, "1E+38"),
                "第 4 行：底板一层的层高 H1(1)=1E+38 与箱涵孔轴线高 HHH1=2 不符"},
        BadFile{"top_level_not_the_axis_height", WithLine(culvert::ProjectText(TwoCells()), 5, "2.00001"),
                "第 5 行：顶板一层的层高 H1(2)=2.00001 与箱涵孔轴线高 HHH1=2 不符"}),
    [](const ::testing::TestParamInfo<BadFile>& i) { return std::string(i.param.name); });

TEST_F(ProjectFile, MissingFileSaveWithoutPathAndAFailedSaveLoseNothing) {
  culvert::Project p = TwoCells();
  std::string error;
  EXPECT_FALSE(culvert::OpenProject(dir / "none.Txt", p, &error));
  EXPECT_NE(error.find("无法读取"), std::string::npos) << error;
  EXPECT_FALSE(culvert::SaveProject(p, fs::path(), &error));
  EXPECT_NE(error.find("尚未建立或打开"), std::string::npos) << error;
  ASSERT_TRUE(culvert::SaveProject(p, dir / "p.Txt", &error));
  const std::string before = *common::ReadBytes(dir / "p.Txt");
  p.ProjectName = "\xF0\x9F\x98\x80";  // not expressible in GBK: the save fails before the rename
  EXPECT_FALSE(culvert::SaveProject(p, dir / "p.Txt", &error));
  EXPECT_EQ(*common::ReadBytes(dir / "p.Txt"), before);
  EXPECT_EQ(fs::directory_iterator(dir)->path().filename(), "p.Txt");  // no file left beside it
}

}  // namespace
