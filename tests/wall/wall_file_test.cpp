// Project files of both wall programs: round trips, the fields each file holds, bad files
// refused with the line named and the block untouched, and saving that never half-writes.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/textfile.h"
#include "tests/wall/wall_test_support.h"
#include "wall/wall_file.h"

namespace wall {
namespace {

namespace fs = std::filesystem;

// The name holds a comma and non-ASCII text, so the writer must quote it and encode it in GBK. 1/3
// as a float needs nine significant digits (0.33333334) to come back exactly, and SameValues
// compares with ==, so any lost bit fails the round trip.
WallData Sample() {
  WallData d;
  d.C = "衡重, 例题";
  d.B0 = 0.1f; d.B1 = 1.0f / 3; d.B2 = 0.5f; d.B3 = 0.6f; d.B4 = 0.8f; d.B5 = 1; d.BD = 3.25f;
  d.H0 = 6; d.H1 = 0.6f; d.H2 = 2; d.H3 = 1.5f; d.H4 = 2.5f;
  d.C0 = 2.2f; d.C1 = 1.8f; d.C2 = 1.9f; d.C3 = 2.4f;
  d.f = 0.45f; d.F1 = 30; d.F2 = 35; d.B = -7.5f;
  return d;
}

// Writes the bytes as given with no GBK conversion; every bad-file content below is plain ASCII.
void Put(const fs::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary) << bytes;
}

// Compares exactly, field by field, and leaves out FilePath, FileOK and RunOK, which the reader is
// not meant to touch.
bool SameValues(const WallData& a, const WallData& b) {
  return a.C == b.C && a.B0 == b.B0 && a.B1 == b.B1 && a.B2 == b.B2 && a.B3 == b.B3 &&
         a.B4 == b.B4 && a.B5 == b.B5 && a.BD == b.BD && a.H0 == b.H0 && a.H1 == b.H1 &&
         a.H2 == b.H2 && a.H3 == b.H3 && a.H4 == b.H4 && a.C0 == b.C0 && a.C1 == b.C1 &&
         a.C2 == b.C2 && a.C3 == b.C3 && a.f == b.f && a.F1 == b.F1 && a.F2 == b.F2 && a.B == b.B;
}

class WallFile : public TempFolderTest {};

TEST_F(WallFile, BalanceProjectRoundTripsAllTwentyValues) {
  const fs::path file = folder_ / "wall.dat";
  ASSERT_TRUE(WriteWallProject(WallProgram::Balance, file, Sample()).ok);
  WallData back;
  // These are filled beforehand so the checks below show that the reader leaves them alone.
  back.FilePath = "kept";
  back.FileOK = 1;
  back.RunOK = 1;
  ASSERT_TRUE(ReadWallProject(WallProgram::Balance, file, back).ok);
  EXPECT_TRUE(SameValues(back, Sample()));
  EXPECT_EQ(back.FilePath, "kept");  // flags and path are the caller's business
  EXPECT_EQ(back.RunOK, 1);
  // Three records of 8, 5 and 8 fields, CR LF.
  const auto text = common::GbkToUtf8(FileBytes(file));
  ASSERT_TRUE(text);
  // The name plus B0–B5 and BD make 8 fields; H0–H4 make 5; C0–C3, f, F1, F2 and B make 8: twenty
  // numbers in all.
  EXPECT_EQ(*text,
            "\"衡重, 例题\",0.1,0.33333334,0.5,0.6,0.8,1,3.25\r\n6,0.6,2,1.5,2.5\r\n"
            "2.2,1.8,1.9,2.4,0.45,30,35,-7.5\r\n");
}

TEST_F(WallFile, GravityProjectHoldsSixteenValuesAndKeepsTheComputedBase) {
  const fs::path file = folder_ / "wall.tl";
  ASSERT_TRUE(WriteWallProject(WallProgram::Gravity, file, Sample()).ok);
  const auto text = common::GbkToUtf8(FileBytes(file));
  ASSERT_TRUE(text);
  // The gravity file leaves out BD, H2, C2 and F2: 7, 4 and 6 fields, sixteen numbers after the
  // name.
  EXPECT_EQ(*text,
            "\"衡重, 例题\",0.1,0.33333334,0.5,0.6,0.8,1\r\n6,0.6,1.5,2.5\r\n"
            "2.2,1.8,2.4,0.45,30,-7.5\r\n");
  WallData back;
  // BD is not in the gravity file, so the reader must keep what the caller held, while H2, C2 and
  // F2 come back as zero.
  back.BD = 4.5f;  // as the last computation left it
  ASSERT_TRUE(ReadWallProject(WallProgram::Gravity, file, back).ok);
  EXPECT_EQ(back.BD, 4.5f);
  EXPECT_EQ(back.H2, 0.0f);
  EXPECT_EQ(back.C2, 0.0f);
  EXPECT_EQ(back.F2, 0.0f);
  WallData expected = Sample();
  expected.BD = 4.5f;
  expected.H2 = expected.C2 = expected.F2 = 0;
  EXPECT_TRUE(SameValues(back, expected));
}

TEST_F(WallFile, FreshRunWithEmptyFormWritesEmptyNameAndZeros) {
  const fs::path file = folder_ / "new.tl";
  ASSERT_TRUE(WriteWallProject(WallProgram::Gravity, file, WallData{}).ok);
  // A default WallData has an empty name, written as two quotes, and every number as 0.
  EXPECT_EQ(FileBytes(file), "\"\",0,0,0,0,0,0\r\n0,0,0,0\r\n0,0,0,0,0,0\r\n");
}

TEST_F(WallFile, BadFilesAreRefusedAndTheBlockKept) {
  struct Case {
    const char* what;
    std::string content;
    const char* line;  // the line the message must name
  } cases[] = {
      {"ends early", "\"a\",1,2,3,4,5,6,7\r\n1,2,3,4,5\r\n", "第 2 行"},
      {"not a number", "\"a\",1,2,3,4,5,6,7\r\n1,x,3,4,5\r\n1,2,3,4,5,6,7,8\r\n", "第 2 行"},
      {"empty", "", "第 1 行"},
      {"value out of range", "\"a\",1,2,3,4,5,6,7\r\n1,2,3,4,5\r\n1,2,3,1e99,5,6,7,8\r\n", "第 3 行"},
      {"quote in the name", "a\"b,1,2,3,4,5,6,7\r\n1,2,3,4,5\r\n1,2,3,4,5,6,7,8\r\n", "第 1 行"},
  };
  // Each case starts from Sample and must fail with the fixed error title and a message naming the
  // offending line, with the data unchanged, so a partly read file never reaches the block.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path file = folder_ / "bad.dat";
    Put(file, c.content);
    WallData d = Sample();
    const WallOutcome out = ReadWallProject(WallProgram::Balance, file, d);
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.title, "出错窗口");
    EXPECT_NE(out.message.find(c.line), std::string::npos) << out.message;
    EXPECT_TRUE(SameValues(d, Sample()));
  }
  WallData d = Sample();
  // A file that does not exist is refused the same way and also leaves the data as it was.
  EXPECT_FALSE(ReadWallProject(WallProgram::Balance, folder_ / "missing.dat", d).ok);
  EXPECT_TRUE(SameValues(d, Sample()));
}

TEST_F(WallFile, FailedSaveLeavesTheOldFile) {
  const fs::path file = folder_ / "wall.dat";
  ASSERT_TRUE(WriteWallProject(WallProgram::Balance, file, Sample()).ok);
  const std::string before = FileBytes(file);
  WallData odd = Sample();
  // The emoji has no GBK encoding, so the save must fail and leave the earlier file's bytes
  // exactly as they were.
  odd.C = "名称\U0001F600";  // not expressible in GBK
  const WallOutcome out = WriteWallProject(WallProgram::Balance, file, odd);
  EXPECT_FALSE(out.ok);
  EXPECT_EQ(out.title, "出错窗口");
  EXPECT_EQ(FileBytes(file), before);

  // A missing folder and an empty path must both come back as a failed outcome.
  EXPECT_FALSE(WriteWallProject(WallProgram::Balance, folder_ / "no" / "such" / "x.dat", Sample()).ok);
  EXPECT_FALSE(WriteWallProject(WallProgram::Balance, fs::path(), Sample()).ok);
}

}  // namespace
}  // namespace wall
