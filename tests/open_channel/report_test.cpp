// The report: its header, the tables the scheme loop appends, and the rebuild on Open,
// which must give back exactly the report the loop wrote.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "common/textfile.h"
#include "open_channel/project_file.h"
#include "open_channel/report.h"
#include "tests/open_channel/fixtures.h"

namespace open_channel {
namespace {

using testing::Field;
using testing::TempFolder;
using P = Project;

// Reads the report file in the folder. "missing" is returned when the file cannot be read, so
// comparisons with expected bytes fail instead of matching empty text.
std::string ReportBytes(const std::filesystem::path& folder) {
  return common::ReadBytes(common::InFolder(folder, "QDL-4A.OUT")).value_or("missing");
}

// Both sides are optionals, compared as such: the UTF-8 header converted to GBK, and the stored
// golden bytes.
TEST(Report, HeaderMatchesGolden) {
  const auto golden = common::ReadBytes(std::string(TEST_DATA_DIR) + "/header.out");
  EXPECT_EQ(common::Utf8ToGbk(ReportHeader("渠道一号")), golden);
}

// One pass of the scheme loop: the new scheme starts from the values of the one before,
// then takes the answers given.
AddedScheme Add(Project& p, const std::filesystem::path& folder, int kind,
                std::initializer_list<std::pair<Field, Real>> answers) {
  // Works on a copy, so p changes only through AddScheme. The copy takes the next scheme number
  // and carries the previous scheme's eleven inputs forward; for the first scheme they come from
  // index 0.
  Project entry = p;
  const int s = ++entry.NS;
  entry.E[s] = static_cast<Int>(kind);
  for (Field f : {&P::M, &P::Q, &P::J, &P::n, &P::B, &P::B1, &P::B2, &P::H, &P::H1, &P::H2,
                  &P::F})
    (entry.*f)[s] = (entry.*f)[s - 1];
  // The answers are applied last, so they override the carried values.
  for (const auto& [f, v] : answers) (entry.*f)[s] = v;
  return AddScheme(p, entry, folder);
}

// Seven schemes covering kinds 1 to 6 go through the loop. The project is then saved and reopened,
// and RebuildReport must give the exact bytes the loop appended, with no scheme failing.
TEST(Report, OpenRebuildsExactlyWhatTheLoopWrote) {
  TempFolder dir;
  Project p;
  p.Mane = "渠道一号";
  std::string error;
  ASSERT_TRUE(WriteReport(dir.path(), ReportHeader(p.Mane), &error)) << error;
  ASSERT_TRUE(Add(p, dir.path(), 1, {{&P::M, 1.5f}, {&P::Q, 10}, {&P::J, 0.0004f},
                                     {&P::n, 0.025f}}).ok());
  ASSERT_TRUE(Add(p, dir.path(), 2, {{&P::B1, 2}, {&P::B2, 4}, {&P::F, 0.255f}}).ok());
  ASSERT_TRUE(Add(p, dir.path(), 3, {{&P::H1, 1.5f}, {&P::H2, 2}, {&P::F, 0.245f}}).ok());
  ASSERT_TRUE(Add(p, dir.path(), 4, {{&P::M, 0}, {&P::B, 2}, {&P::H, 1}, {&P::n, 0.02f},
                                     {&P::J, 0.001f}}).ok());
  ASSERT_TRUE(Add(p, dir.path(), 5, {{&P::Q, 2}}).ok());
  ASSERT_TRUE(Add(p, dir.path(), 6, {{&P::J, 0.001f}}).ok());
  ASSERT_TRUE(Add(p, dir.path(), 2, {{&P::M, 0.5f}, {&P::B1, 3}, {&P::B2, 2}, {&P::F, 0.5f}}).ok());
  ASSERT_EQ(p.NS, 7);
  const std::string written = ReportBytes(dir.path());

  const auto path = dir.path() / "a.Dat";
  ASSERT_TRUE(SaveProjectFile(path, p, &error)) << error;
  auto opened = LoadProjectFile(path, &error);
  ASSERT_TRUE(opened.has_value()) << error;
  // The rebuild solves each scheme again from the loaded inputs; its UTF-8 text is compared, after
  // GBK conversion, with the file's bytes.
  const RebuiltReport rebuilt = RebuildReport(*opened);
  EXPECT_TRUE(rebuilt.failures.empty());
  EXPECT_EQ(common::Utf8ToGbk(rebuilt.text), written);
  // Nothing computed is taken from the file, and the recomputed values are the loop's.
  EXPECT_EQ(opened->J[5], p.J[5]);
  EXPECT_EQ(opened->n[6], p.n[6]);
  EXPECT_EQ(opened->B1[2], p.B1[2]);
  EXPECT_EQ(ProjectFileBytes(*opened), ProjectFileBytes(p));
}

TEST(Report, LoopTablesFollowOneAnother) {
  TempFolder dir;
  Project p;
  p.Mane = "甲";
  std::string error;
  ASSERT_TRUE(WriteReport(dir.path(), ReportHeader(p.Mane), &error));
  const AddedScheme first = Add(p, dir.path(), 4, {{&P::M, 1}, {&P::B, 2}, {&P::H, 1},
                                                   {&P::n, 0.02f}, {&P::J, 0.001f}});
  ASSERT_TRUE(first.ok());
  EXPECT_EQ(p.NS, 1);
  // The second scheme is offered the first one's values, computed ones included.
  const AddedScheme second = Add(p, dir.path(), 5, {{&P::Q, 5}});
  ASSERT_TRUE(second.ok());
  // The width is 2 because Add carried scheme 1's B forward, and the kind 5 answer set only Q.
  EXPECT_EQ(p.B[2], 2.0f);
  // The report must be the header followed by each scheme's table in the order added.
  EXPECT_EQ(common::Utf8ToGbk(ReportHeader("甲") + SchemeReportText(p, 1, first.rows) +
                              SchemeReportText(p, 2, second.rows)),
            ReportBytes(dir.path()));
  // The window lines are the lead, the title, seven header lines, one row and the bottom rule.
  EXPECT_EQ(second.window.size(), 1 + 1 + 7 + 1 + 1u);
}

// A kind 2 scheme with step F of 0 is refused with StepZero. NS stays 1, E[2] stays as it was and
// the report bytes are unchanged, so a refusal leaves both the project and the file as they were.
TEST(Report, RefusedSchemeIsNotCountedNorWritten) {
  TempFolder dir;
  Project p;
  std::string error;
  ASSERT_TRUE(WriteReport(dir.path(), ReportHeader(""), &error));
  ASSERT_TRUE(Add(p, dir.path(), 4, {{&P::M, 1}, {&P::B, 2}, {&P::H, 1}, {&P::n, 0.02f},
                                     {&P::J, 0.001f}}).ok());
  const std::string before = ReportBytes(dir.path());
  const Project kept = p;
  const AddedScheme refused = Add(p, dir.path(), 2, {{&P::Q, 5}, {&P::B1, 1}, {&P::B2, 2}, {&P::F, 0}});
  EXPECT_EQ(refused.error, SolveError::StepZero);
  EXPECT_FALSE(refused.ok());
  EXPECT_EQ(p.NS, 1);
  EXPECT_EQ(p.E[2], kept.E[2]);
  EXPECT_EQ(ReportBytes(dir.path()), before);
}

// Kind 0 on scheme 1 gives no table and no failure. n of 0 on scheme 2 fails with Roughness and is
// listed. Only scheme 3's table appears, and its expected text comes from solving a copy directly.
TEST(Report, RebuildSkipsOddKindsAndListsSchemesItCannotSolve) {
  Project p;
  p.Mane = "乙";
  p.NS = 3;
  for (int s = 1; s <= 3; ++s) testing::DischargeScheme(p, s);
  p.E[1] = 0;   // no table
  p.n[2] = 0;   // refused
  const RebuiltReport r = RebuildReport(p);
  ASSERT_EQ(r.failures.size(), 1u);
  EXPECT_EQ(r.failures[0].scheme, 2);
  EXPECT_EQ(r.failures[0].error, SolveError::Roughness);
  std::vector<Row> rows;
  Project solved = p;
  ASSERT_EQ(SolveScheme(solved, 3, rows), SolveError::None);
  EXPECT_EQ(r.text, ReportHeader("乙") + SchemeReportText(solved, 3, rows));
}

// Writing the report into a folder that does not exist fails with a message. AddScheme then fails
// with a file error and p keeps NS 0, so a scheme whose table cannot be written is not counted.
TEST(Report, UnwritableFolderIsReported) {
  Project p;
  std::string error;
  EXPECT_FALSE(WriteReport("/nonexistent-folder/x", ReportHeader(""), &error));
  EXPECT_FALSE(error.empty());
  Project entry = p;
  entry.NS = 1;
  testing::DischargeScheme(entry, 1);
  const AddedScheme a = AddScheme(p, entry, "/nonexistent-folder/x");
  EXPECT_FALSE(a.ok());
  EXPECT_FALSE(a.fileError.empty());
  EXPECT_EQ(p.NS, 0);
}

}  // namespace
}  // namespace open_channel
