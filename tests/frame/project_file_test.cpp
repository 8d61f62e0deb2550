// The frame project file: the record layout, reading back what was written, and files
// refused with the project in memory unchanged.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "common/textfile.h"
#include "frame/project_file.h"
#include "tests/frame/frame_builder.h"

namespace {

namespace fs = std::filesystem;
using frame::kLeft;
using frame::kRight;

// Counts CRLF pairs only, so a final "\r\n" counts as a line and a bare LF does not: "a\r\nb\r\n"
// gives 2.
int CountLines(const std::string& s) {
  int n = 0;
  for (size_t i = 0; i + 1 < s.size(); ++i)
    if (s[i] == '\r' && s[i + 1] == '\n') ++n;
  return n;
}

// Each test gets its own empty folder in the temp directory, named by process id and test name, so
// concurrent runs and separate tests never share files; TearDown deletes it.
struct ProjectFile : ::testing::Test {
  fs::path dir;
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("frame_file_" + std::to_string(::getpid()) + "_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clearing the folder before creating it removes leftovers from a run that stopped before
    // TearDown.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  // Writes text as a GBK file in the test folder.
  fs::path File(const std::string& name, const std::string& utf8) {
    const fs::path f = dir / name;
    std::string error;
    // The conversion's result is dereferenced, so any text handed to File has to be expressible in
    // GBK.
    EXPECT_TRUE(common::ReplaceFile(f, *common::Utf8ToGbk(utf8), &error)) << error;
    return f;
  }
  // Reads the project back from its own text.
  frame::Project RoundTrip(const frame::Project& p) {
    frame::Project q;
    std::string error;
    // The text goes through ProjectText and ReadProjectText without touching the disk; on a read
    // failure the failure is recorded but q is still returned, so the caller's comparisons also
    // report.
    EXPECT_TRUE(frame::ReadProjectText(frame::ProjectText(p), q, &error)) << error;
    return q;
  }
};

// A golden file opened and saved again must match byte for byte, so the writer's number forms,
// quoting and CRLF line ends are exactly what the reader accepts.
TEST_F(ProjectFile, SavingRightAfterOpenWritesTheSameFile) {
  const fs::path original = fs::path(TEST_DATA_DIR) / "example.Txt";
  frame::Project p;
  std::string error;
  ASSERT_TRUE(frame::OpenProject(original, p, &error)) << error;
  EXPECT_EQ(p.N, 2);
  EXPECT_EQ(p.P, 3);
  EXPECT_EQ(p.ProjectName, "例一");
  EXPECT_EQ(p.FilePath, original.string());
  ASSERT_TRUE(frame::SaveProject(p, dir / "again.Txt", &error)) << error;
  EXPECT_EQ(*common::ReadBytes(dir / "again.Txt"), *common::ReadBytes(original));
}

// 38 lines: 1 header, P−1 = 1 span, N = 1 height, 16 per node for the 2 nodes, N = 1 storey line
// and P = 2 row lines.
TEST_F(ProjectFile, OneStoreyTwoRowsHas38Lines) {
  frametest::TestFrame f = frametest::Regular(1, 2, {6}, {4});
  f.beamLoads[1] = {frametest::Uniform(2, 6)};
  const frame::Project p = frametest::MakeProject(f);
  const std::string text = frame::ProjectText(p);
  EXPECT_EQ(CountLines(text), 38);
  // The header holds the quoted name, the storey count, the row count and the cantilever count.
  EXPECT_TRUE(text.starts_with("\"测试\",1,2,0\r\n6\r\n4\r\n"));
  EXPECT_EQ(frame::ProjectText(RoundTrip(p)), text);
}

TEST_F(ProjectFile, CantileverRecordsAtBothEdgesAndAMiddleNode) {
  frametest::TestFrame f = frametest::Regular(2, 3, {5, 5}, {4, 3});
  f.cantilevers = {{1, true, {0.25, 0.4}, 1.5, {frametest::Uniform(2, 1.5)}},
                   {6, false, {0.2, 0.35}, 1.2, {frametest::Point(3, 1)}},
                   {2, false, {0, 0}, 0, {}}};
  const frame::Project p = frametest::MakeProject(f);
  const std::string text = frame::ProjectText(p);
  // 1 + 2 + 2 + 16·6 + 2 + 3, then 2 + 2 + 1 for the cantilevers.
  EXPECT_EQ(CountLines(text), 106 + 5);
  // Each cantilever is written as its node number, then "b,h,L" on the next line; the zero-sized
  // record at node 2 writes its number alone, which is why the three cantilevers add 5 lines and
  // not 6.
  EXPECT_NE(text.find("\r\n1\r\n0.25,0.4,1.5\r\n6\r\n0.2,0.35,1.2\r\n2\r\n"), std::string::npos);
  const frame::Project q = RoundTrip(p);
  // No is indexed by cantilever record, starting at 1, and gives that record's node.
  EXPECT_EQ(q.No(1), 1);
  EXPECT_EQ(q.No(3), 2);
  EXPECT_EQ(q.L(6, kRight), 1.2f);
  EXPECT_EQ(q.MF(1, kLeft), p.MF(1, kLeft));
  EXPECT_EQ(frame::ProjectText(q), text);
}

// The project is built by hand: with one row there are no spans (the 0 in the count), and the
// single cantilever is on the right edge, so its record ends the text.
TEST_F(ProjectFile, OneRowHasNoSpansAndRightEdgeCantilevers) {
  frame::Project p;
  p.Resize(2, 1, 1);
  p.H1(1) = 3;
  p.H1(2) = 3;
  // Ties cantilever record 1 to node 2, the node whose right-hand dimensions are set next.
  p.No(1) = 2;
  p.B2(2, kRight) = 0.25f;
  p.H2(2, kRight) = 0.4f;
  p.L(2, kRight) = 1.5f;
  const std::string text = frame::ProjectText(p);
  // Header, no spans, 2 heights, 16 for each of 2 nodes, 2 storey lines, 1 row line, then the
  // cantilever's node line and size line.
  EXPECT_EQ(CountLines(text), 1 + 0 + 2 + 32 + 2 + 1 + 2);
  EXPECT_TRUE(text.ends_with("\r\n2\r\n0.25,0.4,1.5\r\n"));
  EXPECT_EQ(frame::ProjectText(RoundTrip(p)), text);
}

// The comma inside the quoted name must not split the header's fields when it is read back.
TEST_F(ProjectFile, NameWithACommaAndChineseReadsBackUnchanged) {
  frame::Project p = frametest::MakeProject(frametest::Regular(1, 2, {6}, {4}));
  p.ProjectName = "东风渠,二号闸";
  std::string why;
  ASSERT_TRUE(frame::SaveProject(p, dir / "a.Txt", &why)) << why;
  frame::Project q;
  std::string error;
  ASSERT_TRUE(frame::OpenProject(dir / "a.Txt", q, &error)) << error;
  EXPECT_EQ(q.ProjectName, "东风渠,二号闸");
  // The file is GBK: the name's bytes are those of code page 936.
  EXPECT_NE(common::ReadBytes(dir / "a.Txt")->find(*common::Utf8ToGbk("东风渠,二号闸")),
            std::string::npos);
}

// Exact equality after the text round trip means the writer prints enough digits to recover each
// float: 1/3 and 0.1 have no exact binary form, and the others test tiny, seven-digit, negative
// and near-maximum magnitudes.
TEST_F(ProjectFile, RealsReadBackToTheSameSingleValue) {
  frame::Project p = frametest::MakeProject(frametest::Regular(1, 2, {6}, {4}));
  const float values[] = {1.0f / 3, 0.1f, 1e-7f, 123456.79f, -2.5e-3f, 3.0e38f};
  // i % 4 cycles through four slots, so values 4 and 5 overwrite slots 0 and 1; the checks then
  // compare the last value written to each slot.
  for (int i = 0; i < 6; ++i) p.MF(1, i % 4) = values[i], p.QF(2, i % 4) = -values[i];
  const frame::Project q = RoundTrip(p);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(q.MF(1, i % 4), p.MF(1, i % 4));
    EXPECT_EQ(q.QF(2, i % 4), p.QF(2, i % 4));
  }
}

// The reader must treat a line end like a comma and accept a leading-dot and an exponent form of
// the same number.
TEST_F(ProjectFile, MovedLineBreaksAndOtherNumberFormsGiveTheSameProject) {
  const frame::Project p = frametest::MakeProject(frametest::HelpExample());
  std::string text = frame::ProjectText(p);
  // Every line end becomes a comma, and 0.4 is written .4 and 4E-1.
  std::string joined;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      joined += ",";
      // Skips the '\n' after each '\r'; this relies on every '\r' in ProjectText being part of a
      // CRLF.
      ++i;
    } else {
      joined += text[i];
    }
  }
  // Drops the comma left by the last line's CRLF.
  joined.pop_back();
  size_t at = joined.find(",0.4,");
  ASSERT_NE(at, std::string::npos);
  // The first ",0.4," is rewritten, so the next find lands on a later one; the help example
  // therefore needs at least two fields equal to 0.4.
  joined.replace(at, 5, ",.4,");
  at = joined.find(",0.4,");
  ASSERT_NE(at, std::string::npos);
  joined.replace(at, 5, ",4E-1,");
  frame::Project q;
  std::string error;
  ASSERT_TRUE(frame::ReadProjectText(joined, q, &error)) << error;
  EXPECT_EQ(frame::ProjectText(q), text);
}

// One refused-file case: a name for the test, a function turning the good file's text into a bad
// one, and a fragment the error message must contain.
struct Spoiled {
  const char* name;
  std::string (*spoil)(std::string);  // the good file's text → a bad one
  const char* says;
};

class RefusedFile : public ProjectFile, public ::testing::WithParamInterface<Spoiled> {};

TEST_P(RefusedFile, LeavesTheProjectInMemoryAsItWas) {
  // The good example is converted to UTF-8 so the spoilers can edit it as plain strings; File
  // converts the result back to GBK.
  std::string good = *common::GbkToUtf8(*common::ReadBytes(fs::path(TEST_DATA_DIR) / "example.Txt"));
  const fs::path bad = File("bad.Txt", GetParam().spoil(good));
  // The project in memory is given values of its own, so any field a refused open changed shows
  // up; FilePath and Rounds are checked separately because ProjectText does not carry them.
  frame::Project p = frametest::MakeProject(frametest::Regular(1, 2, {6}, {4}));
  p.FilePath = "old.Txt";
  p.Rounds = 21;
  p.KC = 6;
  const std::string before = frame::ProjectText(p);
  std::string error;
  EXPECT_FALSE(frame::OpenProject(bad, p, &error));
  EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
  // The whole text form must be unchanged after the refusal, so no field may be left partly
  // overwritten.
  EXPECT_EQ(frame::ProjectText(p), before);
  EXPECT_EQ(p.FilePath, "old.Txt");
  EXPECT_EQ(p.Rounds, 21);
}

// Keeping half the bytes ends the file partway through its records.
std::string Truncate(std::string s) { return s.substr(0, s.size() / 2); }
std::string NonNumeric(std::string s) {
  // line 3 holds H1(1)
  size_t at = 0;
  // Skipping two CRLFs lands at the start of the third line, which is then replaced whole by
  // "abc".
  for (int i = 0; i < 2; ++i) at = s.find("\r\n", at) + 2;
  return s.substr(0, at) + "abc" + s.substr(s.find("\r\n", at));
}
// Replaces the header line and keeps everything from its CRLF on.
std::string Counts(std::string s, const std::string& first) { return first + s.substr(s.find("\r\n")); }

// The example has 2 storeys and 3 rows, so 6 nodes: node 99 is out of range, and 70000 exceeds
// what 16 bits hold; an empty file is reported as ending early, like a truncated one.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedFile,
    ::testing::Values(
        Spoiled{"Truncated", Truncate, "提前结束"},
        Spoiled{"NonNumeric", NonNumeric, "第 3 行"},
        Spoiled{"NegativeStoreys", [](std::string s) { return Counts(s, "\"例一\",-2,3,0"); }, "第 1 行"},
        Spoiled{"TooManyNodes", [](std::string s) { return Counts(s, "\"例一\",200,200,0"); }, "第 1 行"},
        Spoiled{"NegativeCantilevers", [](std::string s) { return Counts(s, "\"例一\",2,3,-1"); }, "第 1 行"},
        Spoiled{"CountBeyond16Bits", [](std::string s) { return Counts(s, "\"例一\",2,70000,0"); }, "第 1 行"},
        Spoiled{"CantileverNodeOutOfRange",
                [](std::string s) { return Counts(s, "\"例一\",2,3,1") + "99\r\n"; }, "节点号 99"},
        Spoiled{"QuoteInTheName", [](std::string s) { return Counts(s, "例\"一,2,3,0"); },
                "第 1 行：工程名称中不能有双引号"},
        Spoiled{"Missing", [](std::string) { return std::string(); }, "提前结束"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProjectFile, MissingFileIsRefused) {
  frame::Project p;
  std::string error;
  // A path that does not exist fails to read, and the empty project keeps N at 0.
  EXPECT_FALSE(frame::OpenProject(dir / "none.Txt", p, &error));
  EXPECT_NE(error.find("无法读取"), std::string::npos);
  EXPECT_EQ(p.N, 0);
}

// KC, KB and B2C survive the open, while Rounds is reset to 0.
TEST_F(ProjectFile, OpenKeepsTheWalksAnswersAndClearsTheComputedFlag) {
  frame::Project p;
  p.KC = 6;
  p.KB = 7;
  p.B2C = 0.3f;
  p.Rounds = 21;
  std::string error;
  ASSERT_TRUE(frame::OpenProject(fs::path(TEST_DATA_DIR) / "example.Txt", p, &error)) << error;
  EXPECT_EQ(p.KC, 6);
  EXPECT_EQ(p.KB, 7);
  EXPECT_EQ(p.B2C, 0.3f);
  EXPECT_EQ(p.Rounds, 0);
}

TEST_F(ProjectFile, SaveWithoutAFileSaysSoAndWritesNothing) {
  frame::Project p = frametest::MakeProject(frametest::Regular(1, 2, {6}, {4}));
  std::string error;
  // An empty path is refused before any file is created, which the empty folder confirms.
  EXPECT_FALSE(frame::SaveProject(p, fs::path(), &error));
  EXPECT_NE(error.find("尚未建立或打开"), std::string::npos);
  EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(ProjectFile, AFailedSaveLeavesTheEarlierFileWhole) {
  frame::Project p = frametest::MakeProject(frametest::Regular(1, 2, {6}, {4}));
  std::string error;
  // The first save puts a known file on disk for the refused save to leave alone.
  ASSERT_TRUE(frame::SaveProject(p, dir / "p.Txt", &error));
  const std::string before = *common::ReadBytes(dir / "p.Txt");
  p.ProjectName = "\xF0\x9F\x98\x80";  // not expressible in GBK
  EXPECT_FALSE(frame::SaveProject(p, dir / "p.Txt", &error));
  // The earlier bytes must survive a save whose name cannot be encoded.
  EXPECT_EQ(*common::ReadBytes(dir / "p.Txt"), before);
}

}  // namespace
